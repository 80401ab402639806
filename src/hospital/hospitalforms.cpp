#include "hospital/hospitalforms.h"

#include "hospital/frmbill_info.h"
#include "hospital/frmhist.h"
#include "hospital/frmnkoto.h"
#include "hospital/frmnkotr.h"
#include "platform/forms/formregistry.h"

void registerHospitalForms()
{
    registerForm<FRMBILL_INFO>();
    registerForm<FRMHIST>();
    registerForm<FRMNKOTO>();
    registerForm<FRMNKOTR>();
}
