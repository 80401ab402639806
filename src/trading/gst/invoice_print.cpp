/*
 * Decides what an invoice prints around its item rows: the layout, the blank rows that fill the
 * last page, the tax note and the summary lines under the items. The functions keep no state and
 * take totals already worked out. The summary's net and round-off both come from invoiceNet, so
 * the two lines agree.
 */
#include "trading/gst/invoice_print.h"

#include "common/document/bodylines.h"
#include "core/money.h"
#include "core/numtext.h"
#include "trading/bill/bill_postings.h"

#include <algorithm>
#include <cmath>

namespace trading {

// The tax class outranks the report number: an IGST bill ignores rptNo, and an unlisted number
// gets the A5 layout.
QString invoiceLayout(const QString& taxType, int rptNo)
{
    if (isIgst(taxType))
        return InvoiceIgst;
    switch (rptNo) {
    case 1:
        return InvoiceFull;
    case 2:
        return InvoiceM;
    case 3:
        return InvoiceMW;
    default:
        return InvoiceA5;
    }
}

// Counts the blank rows still to add, none when the page is already past its limit. The limit
// itself is filled except on the M layouts, which stop one short. With dbDl 20, dftm 600 and dHECA
// 240 the M limit is 20 - 2 = 18, so 15 rows get 3 more.
int paddingRows(const QString& layout, int lastPageRows, double dbDl, double dftm, int dHECA)
{
    double upTo = 14; // rows while the page holds this many or fewer
    bool below = false;
    if (layout == InvoiceIgst) {
        upTo = dbDl;
    } else if (layout == InvoiceM || layout == InvoiceMW) {
        // A zero line height takes nothing off, which also avoids dividing by zero.
        upTo = dbDl - (dHECA != 0 ? std::floor(dftm / dHECA) : 0);
        below = true;
    }
    // A figure stored before the settings screen bounded it pads no further.
    upTo = std::min(upTo, double(MaxBodyLines));
    int rows = 0;
    for (int n = lastPageRows; below ? n < upTo : n <= upTo; ++n)
        ++rows;
    return rows;
}

namespace {

QString summaryAmount(double v) { return numtext::indComma(v).value_or(numtext::plainNumber(v)); }

} // namespace

QString taxNote(const QString& taxType, const ItemTotals& t, const QString& word)
{
    if (isGstClass(taxType)) {
        QString note;
        for (int k = 0; k < TaxSlots; ++k) {
            const TaxSlot& s = t.rates[size_t(k)];
            // The first slot needs only a rate above zero; later ones also need a positive first
            // tax.
            if (s.rate <= 0 || (k > 0 && !s.tax.isPositive()))
                continue;
            // The bill's word opens the note, before its first taxed slab wherever
            // that stands (an untaxed first line leaves slot 1 out).
            note += note.isEmpty() ? word : QStringLiteral(",");
            // The slab's figures print as amounts ("1,000.00", "84.00"), never as a
            // bare "84.".
            note += QStringLiteral(" @ ") + numtext::plainNumber(s.rate + s.sgstRate) + QStringLiteral(" % on ") +
                    summaryAmount(s.taxable.rupees()) + QStringLiteral(" GST = ") +
                    summaryAmount((s.tax + s.sgstTax).rupees());
        }
        return note;
    }
    if (taxType == QLatin1String("STOCK TRANSFER"))
        return taxType;
    if (taxType == QLatin1String("CST"))
        return QStringLiteral("Sale Against Form C");
    return QString();
}

money::Paise invoiceNet(money::Paise net) { return money::billNet(net, money::Paise(), money::Paise()).net; }

namespace {

SummaryLine sundryLine(const SundryRow& s)
{
    const QString name = s.cell[SundryName].trimmed();
    const QString at = s.cell[SundryAt].trimmed();
    // The same "Additive" test gives the amount its sign in SUNCAL, so caption and net agree.
    QString caption = (s.SUN_TYPE == QLatin1String("Additive") ? QStringLiteral("Add ") : QStringLiteral("less ")) +
                      name + QLatin1Char(' ');
    caption += s.cell[SundryPercent].trimmed() == QLatin1String("%") ? QStringLiteral(" @ ") + at + QStringLiteral(" % ")
                                                                      : at + QLatin1Char(' ');
    return {caption, s.cell[SundryAmount].trimmed()};
}

} // namespace

// The order here is the printed order: named sundries, round-off, net, then payment and dues when
// shown. Round-off and net are always present, and fillInvoice compares the number of lines with
// the footer's places.
QList<SummaryLine> summaryLines(const std::vector<SundryRow>& sundries, money::Paise net, money::Paise payment,
                                money::Paise dues, bool showDues)
{
    QList<SummaryLine> lines;
    for (const SundryRow& s : sundries)
        if (s.named())
            lines << sundryLine(s);
    const money::Paise whole = invoiceNet(net);
    const qint64 off = (whole - net).count(); // above 0: the rounding added
    // If 1234.60 becomes 1235.00, off is 40 and prints as ".40" under (+). No rounding prints
    // ".00" under (-).
    const QString paise = QStringLiteral(".%1").arg(qAbs(off), 2, 10, QLatin1Char('0'));
    lines << SummaryLine{off > 0 ? QStringLiteral("Round off (+)") : QStringLiteral("Round off (-)"), paise};
    lines << SummaryLine{QStringLiteral("NET AMOUNT"), summaryAmount(whole.rupees())};
    // Dividing the paise by 100 drops any part of a rupee.
    if (showDues && payment.isPositive())
        lines << SummaryLine{QStringLiteral("Payment"), QStringLiteral(" ") + paymentText(payment.count() / 100)};
    if (showDues && dues.isPositive())
        lines << SummaryLine{QStringLiteral("Dues"), summaryAmount(dues.rupees())};
    return lines;
}

} // namespace trading
