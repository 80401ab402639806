#include "trading/gst/frmprr2.h"

#include "common/form/callertag.h"

FRMPRR2::FRMPRR2()
    : TradingBillForm({.name = Name,
                       .caption = QStringLiteral("PURCHASE RETURN ENTRY SYSTEM"),
                       .lastRatesTable = QStringLiteral("PUR"),
                       .callerWord = CallerTag::PURCHASE_RETURN,
                       .zeroRate = QStringLiteral("0"),
                       .priceCaption = QStringLiteral("PUR. PRICE"),
                       .kind = &trading::GstPurchaseReturn,
                       .back = QColor(255, 226, 138),
                       .classCaption = QStringLiteral("Pur. Ret. Type"),
                       .payCallerWord = CallerTag::PUURCHASE_RETURN_PAY,
                       .asksToPrint = true,
                       .invoiceTitle = QStringLiteral("PURCHASE RETURN INVOICE"),
                       .formCTitle = QStringLiteral("PURCHASE RETURN AGAINST FORM C"),
                       .noteWord = QStringLiteral("Purchase return"),
                       .printStyle = {.blankBeforeLongName = true, .dashedCode = false},
                       .paymentUpToAccount = false})
{
}
