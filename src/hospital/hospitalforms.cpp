/*
 * Enters each hospital form class in the form registry, so that a screen can be opened by its name
 * alone, as the registers do when they hand a bill to FRMNKOTE or FRMNKOTO.
 */
#include "hospital/hospitalforms.h"

#include "hospital/admission/frmac.h"
#include "hospital/registers/frmaclist.h"
#include "hospital/lab/frmbill.h"
#include "hospital/opd/frmbill_info.h"
#include "hospital/admission/frmhist.h"
#include "hospital/ipd/frmnkot.h"
#include "hospital/ipd/frmnkote.h"
#include "hospital/opd/frmnkoto.h"
#include "hospital/opd/frmnkotoe.h"
#include "hospital/receipts/frmnkotr.h"
#include "hospital/ipd/frmnm.h"
#include "hospital/receipts/frmreclist.h"
#include "hospital/registers/frmsearch.h"
#include "hospital/registers/frmslr.h"
#include "hospital/registers/frmslr4.h"
#include "platform/forms/formregistry.h"

void registerHospitalForms()
{
    // The calls must have run before one of these screens is asked for by name; a new form needs
    // both its header above and a line here.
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
