#include "hospital/hospitalforms.h"

#include "hospital/frmac.h"

#include "platform/forms/formregistry.h"

void registerHospitalForms()
{
    registerForm<FRMAC>();
}
