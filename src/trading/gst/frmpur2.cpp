#include "trading/gst/frmpur2.h"

#include "common/form/callertag.h"

FRMPUR2::FRMPUR2()
    : TradingBillForm({.name = Name,
                       .caption = QStringLiteral("PURCHASE ENTRY SYSTEM"),
                       .lastRatesTable = QStringLiteral("PUR"),
                       .callerWord = CallerTag::PURCHASE,
                       .zeroRate = QStringLiteral("0.00"),
                       .priceCaption = QStringLiteral("PUR. PRICE"),
                       .kind = &trading::GstPurchase,
                       // The supplier's bill to the firm: a purchase, which the firm pays.
                       .invoiceTitle = QStringLiteral("PURCHASE INVOICE"),
                       .formCTitle = QStringLiteral("PURCHASE AGAINST FORM C"),
                       .noteWord = QStringLiteral("Purchase"),
                       .asksPartyToPay = false})
{
}
