#include "masters/mastersforms.h"

#include "masters/codes/codemaster.h"
#include "masters/hospital/frmcla.h"
#include "masters/hospital/frmdre.h"
#include "masters/hospital/frmexa.h"
#include "masters/frmfind.h"
#include "masters/hospital/frmfna.h"
#include "masters/trading/frmpdlist.h"
#include "masters/trading/frmsc.h"
#include "masters/trading/frmsuba.h"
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
