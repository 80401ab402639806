#include "hospital/hospitalforms.h"

#include "platform/forms/formregistry.h"

void registerHospitalForms()
{
}
