/*
 * Builds the purchase return screen from settings alone: the first set tells BillScreen its store,
 * titles and caller word, the second goes into the function from GstBody::of() that makes the GST
 * part once the screen exists.
 */
#include "trading/gst/frmprr2.h"

#include "common/form/keys/callertag.h"
#include "trading/gst/gst_body.h"

// Named settings must stand in the order their struct declares them, as C++20 requires. Those left
// out keep the defaults, so taking the payment account still proposes the net total.
FRMPRR2::FRMPRR2()
    : BillScreen({.form = QLatin1String(Name),
                  .caption = QStringLiteral("PURCHASE RETURN ENTRY SYSTEM"),
                  .store = trading::GstPurchaseReturn,
                  .callerTag = CallerTag::PURCHASE_RETURN,
                  .printTitle = QStringLiteral("PURCHASE RETURN INVOICE"),
                  .asksToPrint = true,
                  .quitAlwaysAsks = true},
                 GstBody::of({.lastRatesTable = QStringLiteral("PUR"),
                              .zeroRate = QStringLiteral("0"),
                              .priceCaption = QStringLiteral("PUR. PRICE"),
                              .back = QColor(255, 226, 138),
                              .classCaption = QStringLiteral("Pur. Ret. Type"),
                              .payCallerWord = CallerTag::PUURCHASE_RETURN_PAY,
                              .formCTitle = QStringLiteral("PURCHASE RETURN AGAINST FORM C"),
                              .noteWord = QStringLiteral("Purchase return"),
                              .printStyle = {.blankBeforeLongName = true, .dashedCode = false},
                              .paymentUpToAccount = false}))
{
}
