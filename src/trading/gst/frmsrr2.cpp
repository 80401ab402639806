#include "trading/gst/frmsrr2.h"

#include "common/form/callertag.h"
#include "common/grid/entrygrid.h"
#include "platform/forms/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

void place(QWidget* w, double left, double top, double width, double height)
{
    w->setGeometry(twips::rect(left, top, width, height));
}

} // namespace

FRMSRR2::FRMSRR2()
    : TradingBillForm({.form = QLatin1String(Name),
                       .caption = QStringLiteral("SALES RETURN"),
                       .store = trading::GstSalesReturn,
                       .callerTag = CallerTag::SALES_RETURN,
                       .printTitle = QStringLiteral("SALES RETURN INVOICE"),
                       .asksToPrint = true},
                       {// F6 shows the item's last sales to the party.
                        .lastRatesTable = QStringLiteral("SALES"),
                        .zeroRate = QStringLiteral("0"),
                        .priceCaption = QStringLiteral("SALE PRICE"),
                        .back = QColor(233, 191, 221),
                        .classCaption = QStringLiteral("Sale Ret. Type"),
                        .payCallerWord = CallerTag::SALES_RETURN_PAY,
                        .entryModeShown = false,
                        .proposesNetPayment = false,
                        .printsPartyName = true,
                        .servicePanelShown = false})
{
    // The sales return's own places: the item grid across the window, the sundries
    // under it, the tax summary at the left under the payment boxes with its totals in
    // one row below it, REPRINT and DELETE at the bottom right.
    // The item grid keeps inside the window's 19000 twips.
    place(MF2, 840, 2400, 17900, 2775);
    if (auto* hint = findChild<QLabel*>(QStringLiteral("Label8")))
        place(hint, 10200, 1920, 3255, 375);
    // The sundries stand clear of the summary's four columns at their left.
    place(MF6, 5640, 5640, 8895, 2775);
    place(SUNDLIST, 5700, 6240, 1575, 780);
    place(MF3, 5760, 8400, 5175, 2055);
    place(LBLSTOCK, 4920, 5230, 1935, 375);
    place(LBLSBTOT, 10900, 5280, 2000, 400);
    place(LBLSBNETTOT, 10900, 8520, 2000, 400);
    if (auto* summary = findChild<QGroupBox*>(QStringLiteral("Frame1")))
        place(summary, 120, 7800, 5400, 2400);
    place(LBL_TOT_TX_CP, 240, 10200, 1200, 300);
    place(LBL_TOT_ON_CP, 1440, 10200, 1500, 300);
    place(LBL_TOT_TX_AMT1_CP, 3000, 10200, 1200, 300);
    place(LBL_TOT_TX_AMT2_CP, 4260, 10200, 1200, 300);
    place(LBLTOT, 5640, 10200, 2400, 300);
    place(LBLRATES, 5640, 9840, 5000, 300);
    place(CMDRP, 11280, 9720, 1455, 372);
    place(Command5, 12960, 9720, 1100, 372);
}
