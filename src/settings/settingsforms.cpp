#include "settings/settingsforms.h"

#include "platform/forms/formregistry.h"
#include "settings/frm_confo.h"
#include "settings/frmprinter.h"
#include "settings/frmsadm.h"
#include "settings/printer2.h"

namespace {
template <class T> void add()
{
    forms().add(QString::fromLatin1(T::Name), [] { return new T; });
}
} // namespace

void registerSettingsForms()
{
    add<FRM_CONFO>();
    add<FRMSADM>();
    add<FRMPRINTER>();
    add<PRINTER2>();
}
