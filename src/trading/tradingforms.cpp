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
#include "trading/frmslr15.h"
#include "trading/frmbltax.h"
#include "trading/frm_graph.h"
#include "trading/frm_list_billcn.h"
#include "trading/frmrpd.h"
#include "trading/frmstock.h"
#include "trading/frmstled.h"
#include "trading/frmsrr2.h"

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
    registerForm<FRMSLR15>();
    registerForm<FRMBLTAX>();
    registerForm<FRM_GRAPH>();
    registerForm<FRM_LIST_BILLCN>();
    registerForm<FRMRPD>();
    registerForm<FRMST_RP>();
    registerForm<FRMSTOCK>();
    registerForm<FRMSTOCKV>();
    registerForm<FRMSTLED>();
    registerForm<FRMSRR2>();
}
