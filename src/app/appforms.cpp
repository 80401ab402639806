#include "app/appforms.h"

#include "app/frmadm.h"
#include "app/frmd.h"
#include "app/frmdt.h"
#include "app/frmdts.h"
#include "app/frmhl.h"
#include "app/frmlist.h"
#include "app/frmlogin.h"
#include "app/frmmm.h"
#include "app/frmrpl.h"
#include "app/msc.h"
#include "platform/forms/formregistry.h"

void registerAppForms()
{
    registerForm<FRMMM>();
    registerForm<FRMD>();
    registerForm<FRMDT>();
    registerForm<FRMDTS>();
    registerForm<FRMLIST>();
    registerForm<FRMRPL>();
    registerForm<frmlogin>();
    registerForm<MSC>();
    registerForm<FRMADM>();
    registerForm<FRMHL>();
}
