/*
 * Sets up the sales return screen purely as settings: the constructor hands one options value to
 * TradingBillForm and adds no behaviour of its own.
 */
#include "trading/frmsrr2.h"

#include "common/appstate.h"
#include "common/callertag.h"

// The designated initialisers must keep the order in which the options type declares its fields,
// or this no longer compiles; a new setting goes in at its declared place. openFlag is a pointer
// to member, so it picks which AppState field is used without holding a value, and kind passes the
// address of GstSalesReturn, not a copy.
FRMSRR2::FRMSRR2()
    : TradingBillForm({.name = Name,
                       .caption = QStringLiteral("SALES RETURN"),
                       .openFlag = &AppState::SrrOpen,
                       // F6 shows the item's last sales to the party.
                       .linesTable = QStringLiteral("SALES"),
                       .callerWord = QString(callertag::SALES_RETURN),
                       .zeroRate = QStringLiteral("0"),
                       .priceCaption = QStringLiteral("SALE PRICE"),
                       .kind = &trading::GstSalesReturn,
                       .backColor = QColor(233, 191, 221),
                       .classCaption = QStringLiteral("Sale Ret. Type"),
                       .payCallerWord = QString(callertag::SALES_RETURN_PAY),
                       .entryModeShown = false,
                       .partyBillBox = false,
                       .proposesNetPayment = false,
                       .invoiceNaming = {.gstTitle = QStringLiteral("SALES RETURN INVOICE"),
                                         .formCTitle = QStringLiteral("SALE AGAINST FORM C"),
                                         .fullGstTitle = QStringLiteral("SALES RETURN INVOICE"),
                                         .fullFormCTitle = QStringLiteral("SALE AGAINST FORM C"),
                                         .printName = true,
                                         .partyBillNo = false},
                       .offersPrint = true})
{
}
