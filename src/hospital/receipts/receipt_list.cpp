/*
 * Builds the receipt report table from the year's RECEIVE rows in one pass. The rows come sorted
 * by receipt number, so a change of number opens a new receipt and closes the one before, while a
 * receipt total and a grand total run alongside. Opening a receipt costs one more query, for its
 * DREC narration. Query errors are not reported to the caller: they leave a table without receipts
 * or a blank narration.
 */
#include "hospital/receipts/receipt_list.h"

#include "core/money.h"
#include "db/sql.h"

namespace receiptlist {

namespace {

// The rows below are built with this many cells, so the number has to agree with the headings and
// with the grid columns the form configures.
constexpr int Columns = 7;

// A single blank stands both for a receipt without a DREC row and for a failed query. Empty
// columns still add their separator, so a PAY_MODE of CASH alone gives CASH and three blanks.
QString narration(QSqlDatabase db, int16_t year, const QVariant& billNo)
{
    const auto row = db::selectFirst(db, db::TableRef::year(year, QStringLiteral("DREC")),
                                     {{QStringLiteral("PAY_MODE"), QStringLiteral("BREMARK"), QStringLiteral("DBANK"),
                                       QStringLiteral("DBKDT")},
                                      {db::eq(QStringLiteral("BILL_NO"), billNo)}});
    if (!row || !*row)
        return QStringLiteral(" ");
    QStringList parts;
    for (int i = 0; i < 4; ++i)
        parts << (*row)->value(i).toString();
    return parts.join(QLatin1Char(' '));
}

reporttable::Row totalRow(double amount, reporttable::RowKind kind)
{
    QStringList cells(Columns, QString());
    cells[3] = QStringLiteral("TOTAL");
    cells[4] = reporttable::amountText(amount);
    return {cells, kind};
}

} // namespace

QString periodLine(const QString& fromText, const QString& toText)
{
    return QStringLiteral("FROM ") + fromText + QStringLiteral(" TO ") + toText;
}

reporttable::Report report(QSqlDatabase db, int16_t year, const QDate& from, const QDate& to, const QString& payer)
{
    reporttable::Report r;
    r.title = QStringLiteral("LIST OF RECEIVING");
    r.table.headings = {QStringLiteral("DATE"),        QStringLiteral("RECV. VCH NO"),  QStringLiteral("NAME"),
                        QStringLiteral("DESCRIPTION"), QStringLiteral("AMOUNT"),        QStringLiteral("AGAINST BILL "),
                        QStringLiteral("NARRATION ")};
    db::Where where{{QStringLiteral("BILL_DT"), QStringLiteral(">="), from},
                    {QStringLiteral("BILL_DT"), QStringLiteral("<="), to}};
    if (!payer.trimmed().isEmpty())
        where << db::eq(QStringLiteral("WT_NAME"), payer);
    // Receipt vouchers share the table; their rows name an account and belong to the
    // voucher list.
    where << db::Cond{QStringLiteral("ac_NAME"), QStringLiteral("IS NULL"), {}};
    const auto rows = db::select(db, db::TableRef::year(year, QStringLiteral("RECEIVE")),
                                 {{QStringLiteral("BILL_NO"), QStringLiteral("BILL_DT"), QStringLiteral("WT_NAME"),
                                   QStringLiteral("ITEM"), QStringLiteral("AMOUNT"), QStringLiteral("D_SALE_BILL"),
                                   QStringLiteral("BREMARK")},
                                  where,
                                  {QStringLiteral("BILL_NO"), QStringLiteral("D_SALE_BILL")}});
    // Receipt 7 with lines of 100 and 50 gets a TOTAL of 150, receipt 8 with one line of 200 gets
    // none, and the grand total is 350.
    double receiptTotal = 0, grandTotal = 0;
    int further = 0;
    // Unset until the first row, so that even a receipt number read as 0 opens a receipt.
    std::optional<qint64> current;
    const QList<QSqlRecord> records = rows ? *rows : QList<QSqlRecord>{};
    for (const QSqlRecord& rec : records) {
        // The equality of WT_NAME above ignores case; the payer must match as typed.
        if (!payer.trimmed().isEmpty() && rec.value(2).toString() != payer)
            continue;
        const qint64 number = rec.value(0).toLongLong();
        const double amount = rec.value(4).toDouble();
        // A cancelled receipt is listed but, as in the ledger, counts nothing.
        const bool cancelled = rec.value(6).toString().trimmed() == QLatin1String("CANCEL");
        const QString bill = rec.value(5).isNull() ? QString() : rec.value(5).toString();
        QStringList cells(Columns, QString());
        if (!current || *current != number) {
            if (current && further > 0)
                r.table.rows << totalRow(receiptTotal, reporttable::RowKind::Total);
            receiptTotal = 0;
            further = 0;
            current = number;
            const QDate date = rec.value(1).toDate();
            cells[0] = (date.isValid() ? date : QDate::currentDate()).toString(QStringLiteral("dd-MM-yyyy"));
            // The form reads this cell to open a receipt; further lines and total rows leave it
            // empty, so Enter opens nothing there.
            cells[1] = QString::number(number);
            cells[2] = rec.value(2).toString();
            cells[6] = narration(db, year, rec.value(0));
        } else {
            ++further;
        }
        cells[3] = rec.value(3).toString();
        cells[4] = reporttable::amountText(amount);
        cells[5] = bill;
        r.table.rows << reporttable::Row{cells};
        // The remark is tested row by row. A cancelled receipt of two lines still gets its TOTAL
        // row, showing 0.
        if (!cancelled) {
            receiptTotal += money::round(amount);
            grandTotal += money::round(amount);
        }
    }
    // The loop closes a receipt only when another number arrives, so the last one is closed here.
    if (current && further > 0)
        r.table.rows << totalRow(receiptTotal, reporttable::RowKind::Total);
    r.table.rows << reporttable::Row{QStringList(Columns, QString())};
    r.table.rows << totalRow(grandTotal, reporttable::RowKind::Line);
    QStringList end(Columns, QString());
    end[0] = QStringLiteral("END");
    r.table.rows << reporttable::Row{end};
    return r;
}

} // namespace receiptlist
