#include "masters/mastersforms.h"

#include "masters/codemaster.h"
#include "masters/frmcla.h"
#include "masters/frmdre.h"
#include "masters/frmexa.h"
#include "masters/frmfind.h"
#include "masters/frmfna.h"
#include "masters/frmpdlist.h"
#include "masters/frmsc.h"
#include "masters/frmsuba.h"
#include "platform/forms/formregistry.h"

void registerMastersForms()
{
    registerForm<FRMCC>();
    registerForm<FRMCLA>();
    registerForm<FRMDRE>();
    registerForm<FRMEXA>();
    registerForm<FRMFC>();
    registerForm<FRMFIND>();
    registerForm<FRMFNA>();
    registerForm<FRMPDLIST>();
    registerForm<FRMSC>();
    registerForm<FRMSUBA>();
    registerForm<frmuna>();
}
