/*
 * Adds the four settings form types to the form registry, one registerForm instantiation for each,
 * in one call.
 */
#include "settings/settingsforms.h"

#include "platform/forms/formregistry.h"
#include "settings/frm_confo.h"
#include "settings/frmprinter.h"
#include "settings/frmsadm.h"
#include "settings/printer2.h"

void registerSettingsForms()
{
    registerForm<FRM_CONFO>();
    registerForm<FRMSADM>();
    registerForm<FRMPRINTER>();
    registerForm<PRINTER2>();
}
