#include "trading/tradingforms.h"

#include "platform/forms/formregistry.h"
#include "trading/frmcnv.h"
#include "trading/frmdis.h"
#include "trading/frmprrad.h"
#include "trading/frmprr2.h"
#include "trading/frmpur2.h"
#include "trading/frmsrr2.h"

void registerTradingForms()
{
    registerForm<FRMPUR2>();
    registerForm<FRMDIS>();
    registerForm<FRMCNV>();
    registerForm<FRMPRRAD>();
    registerForm<r>();
    registerForm<FRMPRR2>();
    registerForm<FRMSRR2>();
}
