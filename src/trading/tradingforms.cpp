/*
 * Enters the trading module's forms in the form registry, one call for each form class. A form
 * added to the module needs both its header here and its own call below.
 */
#include "trading/tradingforms.h"

#include "platform/forms/formregistry.h"
#include "trading/gst/frmcnv.h"
#include "trading/gst/frmdis.h"
#include "trading/counter/frmkot.h"
#include "trading/counter/fmsale.h"
#include "trading/counter/frmprrad.h"
#include "trading/gst/frmprr2.h"
#include "trading/gst/frmpur2.h"
#include "trading/registers/frmreg.h"
#include "trading/vat/frmprrn.h"
#include "trading/vat/frmpurn.h"
#include "trading/vat/frmsrrn.h"
#include "trading/registers/frmslr15.h"
#include "trading/registers/frmbltax.h"
#include "trading/registers/frm_graph.h"
#include "trading/registers/frm_list_billcn.h"
#include "trading/stock/frmrpd.h"
#include "trading/stock/frmstock.h"
#include "trading/stock/frmstled.h"
#include "trading/gst/frmsrr2.h"

void registerTradingForms()
{
    registerForm<FRMPUR2>();
    registerForm<FRMDIS>();
    registerForm<FRMCNV>();
    registerForm<FRMPRRAD>();
    // OlderSalesReturnForm, FRMST_RP and FRMSTOCKV have no header named after them; they come in
    // through the headers above, so an include that seems to match no call may still be needed.
    registerForm<OlderSalesReturnForm>();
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
