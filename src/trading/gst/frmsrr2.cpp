#include "trading/gst/frmsrr2.h"

#include "common/form/keys/callertag.h"
#include "trading/gst/gst_body.h"

FRMSRR2::FRMSRR2()
    : BillScreen({.form = QLatin1String(Name),
                  .caption = QStringLiteral("SALES RETURN"),
                  .store = trading::GstSalesReturn,
                  .callerTag = CallerTag::SALES_RETURN,
                  .printTitle = QStringLiteral("SALES RETURN INVOICE"),
                  .asksToPrint = true,
                  .quitAlwaysAsks = true},
                 GstBody::of({// F6 shows the item's last sales to the party.
                              .lastRatesTable = QStringLiteral("SALES"),
                              .zeroRate = QStringLiteral("0"),
                              .priceCaption = QStringLiteral("SALE PRICE"),
                              .back = QColor(233, 191, 221),
                              .classCaption = QStringLiteral("Sale Ret. Type"),
                              .payCallerWord = CallerTag::SALES_RETURN_PAY,
                              // Goods taken back, the money going to the party: no
                              // clause asks the party to pay or says goods are not
                              // taken back.
                              .noteWord = QStringLiteral("Sales return"),
                              .asksPartyToPay = false,
                              .exchangeTerm = false,
                              .entryModeShown = false,
                              .proposesNetPayment = false,
                              .printsPartyName = true,
                              .servicePanelShown = false,
                              .returnPlaces = true}))
{
}
