#include "masters/mastersforms.h"

#include "masters/frmcla.h"
#include "masters/frmdre.h"
#include "masters/frmfind.h"
#include "masters/frmsc.h"
#include "masters/frmsuba.h"
#include "platform/forms/formregistry.h"

void registerMastersForms()
{
    registerForm<FRMCLA>();
    registerForm<FRMDRE>();
    registerForm<FRMFIND>();
    registerForm<FRMSC>();
    registerForm<FRMSUBA>();
}
