#include "allforms.h"

#include "app/appforms.h"
#include "settings/settingsforms.h"

void registerAllForms()
{
    registerAppForms();
    registerSettingsForms();
}
