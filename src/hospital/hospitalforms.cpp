#include "hospital/hospitalforms.h"

#include "hospital/frmac.h"
#include "hospital/frmaclist.h"
#include "hospital/frmbill.h"
#include "hospital/frmbill_info.h"
#include "hospital/frmhist.h"
#include "hospital/frmnkot.h"
#include "hospital/frmnkote.h"
#include "hospital/frmnkoto.h"
#include "hospital/frmnkotoe.h"
#include "hospital/frmnkotr.h"
#include "hospital/frmnm.h"
#include "hospital/frmreclist.h"
#include "hospital/frmsearch.h"
#include "hospital/frmslr.h"
#include "hospital/frmslr4.h"
#include "platform/forms/formregistry.h"

void registerHospitalForms()
{
    registerForm<FRMAC>();
    registerForm<FRMBILL_INFO>();
    registerForm<FRMHIST>();
    registerForm<FRMNKOTO>();
    registerForm<FRMNKOTOE>();
    registerForm<FRMACLIST>();
    registerForm<FRMNKOT>();
    registerForm<FRMNKOTE>();
    registerForm<FRMNM>();
    registerForm<FRMNKOTR>();
    registerForm<FRMRECLIST>();
    registerForm<FRMBILL>();
    registerForm<FRMSEARCH>();
    registerForm<FRMSLR>();
    registerForm<FRMSLR4>();
}
