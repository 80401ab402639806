/*
 * Reads the year's SCHEEM rows sorted by SG_NAME and turns each into a row of text cells under
 * fixed headings, closing the table with a blank row and an END row. The selected columns, the
 * headings and the cells share one order, so a column added or moved has to change in all three.
 */
#include "masters/trading/item_list.h"

#include "core/numtext.h"
#include "db/sql.h"

namespace itemlist {

namespace {

// Sizes the two closing rows, so it must equal the number of headings and of cells in an item's
// row.
constexpr int Columns = 6;

QString text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

QString hashesCell(const QVariant& v) { return v.isNull() ? QString() : numtext::hashesText(v.toDouble()); }
// A price is money: the one money text.
QString moneyCell(const QVariant& v) { return v.isNull() ? QString() : numtext::moneyText(v.toDouble()); }

} // namespace

QStringList headings()
{
    return {QStringLiteral("NAME"),     QStringLiteral("HSN CODE"), QStringLiteral("ALIAS/CODE"),
            QStringLiteral("OP_STOCK"), QStringLiteral("PRICE"),    QStringLiteral("TAX")};
}

Result<reporttable::Report> report(QSqlDatabase db, int16_t year)
{
    const auto rows = db::select(db, db::TableRef::year(year, QStringLiteral("SCHEEM")),
                                 {{QStringLiteral("SG_NAME"), QStringLiteral("DHSN"), QStringLiteral("SG_CODE"),
                                   QStringLiteral("OP_BAL"), QStringLiteral("PRICE"), QStringLiteral("TAX")},
                                  {},
                                  {QStringLiteral("SG_NAME")}});
    if (!rows)
        return rows.status();
    reporttable::Report r;
    r.title = QStringLiteral("List of Items");
    r.table.headings = headings();
    // Cells are read by position in the select: 3 is OP_BAL, 4 PRICE, 5 TAX. OP_BAL has no null
    // test, so a NULL stock prints as 0.
    for (const QSqlRecord& item : *rows)
        r.table.rows << reporttable::Row{{text(item.value(0)), text(item.value(1)), text(item.value(2)),
                                          numtext::plainNumber(item.value(3).toDouble()),
                                          moneyCell(item.value(4)), hashesCell(item.value(5))}};
    r.table.rows << reporttable::Row{QStringList(Columns, QString())};
    QStringList end(Columns, QString());
    end[0] = QStringLiteral("END");
    r.table.rows << reporttable::Row{end};
    return r;
}

} // namespace itemlist
