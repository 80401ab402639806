/*
 * Turns the year's ACCOUNT records into ten-cell report rows in one pass, adding each opening
 * balance to the debit or credit total as its row is built. The totals become text only after the
 * last account. A failed read returns its status before any report is started.
 */
#include "accounts/lists/account_list.h"

#include "db/sql.h"

namespace accountlist {

Result<reporttable::Report> report(QSqlDatabase db, int16_t year)
{
    // The indices below count in this order. OP_BAL (3) and ADC (4) do not map one to one to the
    // cells: together they decide which of the debit and credit cells is filled.
    const QStringList columns{QStringLiteral("NAME"),   QStringLiteral("CODE"),  QStringLiteral("AC_GROUP"),
                              QStringLiteral("OP_BAL"), QStringLiteral("ADC"),   QStringLiteral("MOBILE"),
                              QStringLiteral("EMAIL"),  QStringLiteral("ADD1"),  QStringLiteral("ADD2"),
                              QStringLiteral("ADD3")};
    const auto rows = db::select(db, db::TableRef::year(year, QStringLiteral("ACCOUNT")),
                                 {columns, {}, {QStringLiteral("NAME")}});
    if (!rows)
        return rows.status();
    reporttable::Report r;
    r.title = QStringLiteral("LIST OF ACCOUNTS");
    r.table.headings = {QStringLiteral("NAME"),        QStringLiteral("ALIAS/CODE"), QStringLiteral("GROUP"),
                        QStringLiteral("OP BAL(Dr.)"), QStringLiteral("OP BAL(Cr.)"), QStringLiteral("MOBILE NO."),
                        QStringLiteral("EMAIL ID"),    QStringLiteral("ADDRESS1"),   QStringLiteral("ADDRESS2"),
                        QStringLiteral("ADDRESS3")};
    double dr = 0, cr = 0;
    for (const QSqlRecord& a : *rows) {
        auto text = [&a](int i) { return a.value(i).isNull() ? QString() : a.value(i).toString(); };
        const double opening = a.value(3).toDouble();
        // The side is compared exactly: a small "d" is no side.
        const QString side = a.value(4).toString();
        QString debit, credit;
        // An opening of 1500 with "D" fills the debit cell, adds 1500 to dr and leaves the credit
        // cell empty.
        if (side == QLatin1String("D")) {
            debit = reporttable::amountText(opening);
            dr += opening;
        } else if (side == QLatin1String("C")) {
            credit = reporttable::amountText(opening);
            cr += opening;
        }
        r.table.rows << reporttable::Row{{text(0), text(1), text(2), debit, credit, text(5), text(6), text(7), text(8),
                                          text(9)}};
    }
    // These two rows are added even when the table holds no account.
    r.table.rows << reporttable::Row{QStringList(10, QString())};
    QStringList end(10, QString());
    end[0] = QStringLiteral("END");
    r.table.rows << reporttable::Row{end};
    r.debitTotal = reporttable::totalText(dr);
    r.creditTotal = reporttable::totalText(cr);
    return r;
}

} // namespace accountlist
