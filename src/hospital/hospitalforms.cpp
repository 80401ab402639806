#include "hospital/hospitalforms.h"

#include "hospital/frmaclist.h"
#include "platform/forms/formregistry.h"

void registerHospitalForms()
{
    registerForm<FRMACLIST>();
}
