#include "app/appforms.h"

#include "app/frmd.h"
#include "app/frmmm.h"
#include "platform/forms/formregistry.h"

template <class T> static void add()
{
    forms().add(QString::fromLatin1(T::Name), [] { return new T; });
}

void registerAppForms()
{
    add<FRMMM>();
    add<FRMD>();
}
