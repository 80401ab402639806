#include "app/appforms.h"

#include "app/frmadm.h"
#include "app/frmd.h"
#include "app/frmdt.h"
#include "app/frmdts.h"
#include "app/frmhl.h"
#include "app/frmlist.h"
#include "app/frmlogin.h"
#include "app/frmmm.h"
#include "app/frmrpl.h"
#include "app/msc.h"
#include "platform/forms/formregistry.h"

template <class T> static void add()
{
    forms().add(QString::fromLatin1(T::Name), [] { return new T; });
}

void registerAppForms()
{
    add<FRMMM>();
    add<FRMD>();
    add<FRMDT>();
    add<FRMDTS>();
    add<FRMLIST>();
    add<FRMRPL>();
    add<frmlogin>();
    add<MSC>();
    add<FRMADM>();
    add<FRMHL>();
}
