#pragma once

#include "trading/bill/bill_totals.h"
#include "trading/bill/trading_bill.h"

#include <QList>
#include <QString>
#include <vector>

// What an invoice print of a trading bill decides before a layout is filled: the tax
// note, the summary lines under the body, the layout chosen by the tax class and the
// report number, and the blank rows that fill its body.
namespace trading {

// The invoice layouts. The report number 1 chooses an invoice layout of its own: the
// money receipt keeps RPTTRT.
inline const QString InvoiceIgst = QStringLiteral("RPTIGST");
inline const QString InvoiceFull = QStringLiteral("RPTTRTINV");
inline const QString InvoiceM = QStringLiteral("RPTTRTM");
inline const QString InvoiceMW = QStringLiteral("RPTTRTMW");
inline const QString InvoiceA5 = QStringLiteral("RPTTRTA5");

// The layout of a bill: IGST bills their own; any other by the report number (1 the full
// invoice, 2 RPTTRTM, 3 RPTTRTMW, any other RPTTRTA5).
QString invoiceLayout(const QString& taxType, int rptNo);

// The blank rows appended to a body whose last page holds `lastPageRows`: up to and
// including dbDl rows on RPTIGST; below dbDl less the whole part of dftm / dHECA (none
// taken off when dHECA is 0) on RPTTRTM and RPTTRTMW; up to 15 rows on the others.
int paddingRows(const QString& layout, int lastPageRows, double dbDl, double dftm, int dHECA);

// "Sale @ 18 % on 1,000.00 GST = 180.00" and the further slots, for a class beginning
// "IGST" or "SGST", each figure to the paisa; `word` names what the bill is ("Sale",
// "Purchase"). "STOCK TRANSFER", "Sale Against Form C" (CST) or nothing for others.
QString taxNote(const QString& taxType, const ItemTotals& totals, const QString& word = QStringLiteral("Sale"));

struct SummaryLine
{
    QString caption;
    QString amount;
    bool operator==(const SummaryLine&) const = default;
};

// The summary lines: one per named sundry in grid order ("Add"/"less", its name, its
// rate), then the round-off, NET AMOUNT and, when `showDues`, the payment and the dues
// above 0 (the payment in whole rupees). The round-off and NET AMOUNT come from the one
// bill rounding of `net`, so they agree with the amount in words. No line is dropped.
QList<SummaryLine> summaryLines(const std::vector<SundryRow>& sundries, money::Paise net, money::Paise payment,
                                money::Paise dues, bool showDues);

// The net amount the invoice prints and words: the one bill rounding of the net total.
money::Paise invoiceNet(money::Paise net);

} // namespace trading
