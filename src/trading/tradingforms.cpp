#include "trading/tradingforms.h"

#include "platform/forms/formregistry.h"
#include "trading/frmcnv.h"
#include "trading/frmdis.h"
#include "trading/frmkot.h"
#include "trading/fmsale.h"
#include "trading/frmprrad.h"
#include "trading/frmprr2.h"
#include "trading/frmpur2.h"
#include "trading/frmreg.h"
#include "trading/vatbillform.h"

void registerTradingForms()
{
    registerForm<FRMPUR2>();
    registerForm<FRMDIS>();
    registerForm<FRMCNV>();
    registerForm<FRMPRRAD>();
    registerForm<r>();
    registerForm<FRMPRR2>();
    registerForm<FRMREG>();
    registerForm<FRMKOT>();
    registerForm<fmsale>();
    registerForm<FRMPURN>();
    registerForm<FRMSRRN>();
    registerForm<FRMPRRN>();
}
