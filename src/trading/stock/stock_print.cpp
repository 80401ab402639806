/*
 * Turns the plain statement's grid text into records and lays them out as report pages. The cells
 * are taken by position, so the table must have the six plain columns; in the priced one, cells 3
 * to 5 hold other figures.
 */
#include "trading/stock/stock_print.h"

#include "platform/report/report.h"

namespace trading {

RecordSet stockPrintRows(const reporttable::Table& statement)
{
    RecordSet rows;
    // Every field is text because the cells arrive already formatted, such as "12.50-".
    for (const char* f : {"SL", "ITEM", "OP_BAL", "PUR", "SALE", "STOCK", "STOCK_VALUE", "UNIT"})
        rows.addField(QLatin1String(f), QMetaType(QMetaType::QString));
    for (int r = 0; r < statement.rows.size(); ++r) {
        const QStringList& c = statement.rows[r].cells;
        if (c.value(0) == QLatin1String("END"))
            break;
        // Values follow the field order, not the grid's: the unit, cell 1, goes last and
        // STOCK_VALUE stays blank.
        rows.addRow({QString::number(r + 1), c.value(0), c.value(2), c.value(3), c.value(4), c.value(5), QString(),
                     c.value(1)});
    }
    return rows;
}

Result<report::PageModel> stockPrintPages(const reporttable::Table& statement, const QString& compName,
                                          const QString& heading, const QString& fromBox, const QString& toBox)
{
    const auto layout = report::loadLayout(QStringLiteral(":/reports/rptst.json"));
    if (!layout)
        return layout.status();
    const report::Captions captions{{QStringLiteral("LBLHD1"), compName},
                                    {QStringLiteral("LBLHD2"), heading},
                                    {QStringLiteral("LBLHD3"),
                                     QStringLiteral("From  ") + fromBox + QStringLiteral(" To ") + toBox}};
    return report::paginate(*layout, stockPrintRows(statement), captions);
}

} // namespace trading
