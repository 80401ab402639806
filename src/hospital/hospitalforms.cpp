#include "hospital/hospitalforms.h"

#include "hospital/frmac.h"
#include "hospital/frmaclist.h"
#include "hospital/frmbill.h"
#include "hospital/frmbill_info.h"
#include "hospital/frmnkoto.h"
#include "platform/forms/formregistry.h"

void registerHospitalForms()
{
    registerForm<FRMAC>();
    registerForm<FRMBILL_INFO>();
    registerForm<FRMNKOTO>();
    registerForm<FRMACLIST>();
    registerForm<FRMBILL>();
}
