/*
 * Builds the receipt's rows and captions from the bill's grid; the total, date text and words come
 * ready from the caller.
 */
#include "trading/pos_receipt.h"

#include "core/numtext.h"

namespace trading {

PosReceipt posReceipt(const std::vector<ItemRow>& items, LineRule rule, const QString& billNo,
                      const QString& dateText, double TOT, const QString& words)
{
    PosReceipt p;
    for (const char* f : {"SL", "ITEM", "NOD", "RATE", "AMOUNT"})
        p.rows.addField(QLatin1String(f));
    for (int r : lineRows(rule, items)) {
        // lineRows counts rows from 1 and the vector from 0; the uncounted r is also the printed
        // SL.
        const ItemRow& row = items[size_t(r - 1)];
        p.rows.addRow({r, row.cell[Description], row.cell[Qty], row.cell[Rate], row.cell[Amount]});
    }
    p.captions.insert(QStringLiteral("LBLkot"), billNo);
    p.captions.insert(QStringLiteral("LBLDt"), dateText);
    p.captions.insert(QStringLiteral("LBLTOT"), numtext::plainNumber(TOT));
    p.captions.insert(QStringLiteral("LBLnump"), words);
    return p;
}

} // namespace trading
