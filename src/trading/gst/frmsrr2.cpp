#include "trading/gst/frmsrr2.h"

#include "common/appstate.h"
#include "common/callertag.h"

FRMSRR2::FRMSRR2()
    : TradingBillForm({.name = Name,
                       .caption = QStringLiteral("SALES RETURN"),
                       .openFlag = &AppState::SrrOpen,
                       // F6 shows the item's last sales to the party.
                       .lastRatesTable = QStringLiteral("SALES"),
                       .callerWord = QString(callertag::SALES_RETURN),
                       .zeroRate = QStringLiteral("0"),
                       .priceCaption = QStringLiteral("SALE PRICE"),
                       .kind = &trading::GstSalesReturn,
                       .back = QColor(233, 191, 221),
                       .classCaption = QStringLiteral("Sale Ret. Type"),
                       .payCallerWord = QString(callertag::SALES_RETURN_PAY),
                       .asksToPrint = true,
                       .invoiceTitle = QStringLiteral("SALES RETURN INVOICE"),
                       .entryModeShown = false,
                       .proposesNetPayment = false,
                       .printsPartyName = true,
                       .servicePanelShown = false})
{
}
