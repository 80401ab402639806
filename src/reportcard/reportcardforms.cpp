/*
 * Adds the report card's two forms to the registry by type.
 */
#include "reportcard/reportcardforms.h"

#include "platform/forms/formregistry.h"
#include "reportcard/frmresult.h"
#include "reportcard/frmresult2.h"

void registerReportcardForms()
{
    registerForm<FRMRESULT>();
    registerForm<frmresult2>();
}
