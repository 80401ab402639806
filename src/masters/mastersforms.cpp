#include "masters/mastersforms.h"

#include "masters/frmcla.h"
#include "masters/frmfind.h"
#include "masters/frmsc.h"
#include "masters/frmsuba.h"
#include "platform/forms/formregistry.h"

template <class T> static void add()
{
    forms().add(QString::fromLatin1(T::Name), [] { return new T; });
}

void registerMastersForms()
{
    add<FRMCLA>();
    add<FRMFIND>();
    add<FRMSC>();
    add<FRMSUBA>();
}
