/*
 * Ties the form registry to the schedule form classes, one registration per class.
 */
#include "schedule/scheduleforms.h"

#include "platform/forms/formregistry.h"
#include "schedule/frmreminl.h"
#include "schedule/frmremi.h"

void registerScheduleForms()
{
    registerForm<FRMREMI>();
    registerForm<FRMREMI_E>();
    registerForm<FRMREMINL>();
}
