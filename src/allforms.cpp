#include "allforms.h"

#include "app/appforms.h"

void registerAllForms()
{
    registerAppForms();
}
