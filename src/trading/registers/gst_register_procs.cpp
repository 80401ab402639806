/*
 * Queries one year's trading tables for bill listings and an item-by-bill sale grid, measures bill
 * number text in rows already built, and opens a text file from the program folder. The two
 * queries take their period as ISO text bounds, both days included, and hand a failed read back as
 * its status instead of a partial result. The functions share no state, so they can be called in
 * any order.
 */
#include "trading/registers/gst_register_procs.h"

#include "accounts/posting/ledger_sums_query.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/paths.h"
#include "db/schema.h"
#include "platform/launch/launcher.h"

#include <QFileInfo>
#include <QSqlRecord>
#include <algorithm>

namespace trading {

namespace {

QString yearTable(int yearCode, const char* base)
{
    return schema::quoted(schema::yearName(yearCode, QLatin1String(base)));
}

} // namespace

// Reads column 1 from the first row and stops at the first empty cell, so whatever stands below a
// gap is not measured. Trailing spaces do not count: "123  " gives 3. No rows give 0.
int longestBillNumber(const reporttable::Rows& rows)
{
    int longest = 0;
    for (int r = 0; r < rows.count(); ++r) {
        const QString text = rows.text(r, 1);
        if (text.isEmpty())
            break;
        int n = int(text.size());
        while (n > 0 && text[n - 1] == QLatin1Char(' '))
            --n;
        longest = std::max(longest, n);
    }
    return longest;
}

// A sale return is narrowed by party, when one is given, and the purchase kinds by tax class and
// rate. Any other kind returns an empty listing without touching the database.
Result<BillListing> billListing(QSqlDatabase db, int yearCode, const RegisterFilter& filter, const QString& taxClass,
                                double rate)
{
    BillListing out;
    QVariantList values{numtext::isoText(filter.from), numtext::isoText(filter.to)};
    QString sql;
    if (filter.kind == RegisterKind::SaleReturn) {
        out.title = QStringLiteral("BILL WISE SALE RETURN DETAILS FROM  ") + numtext::boxText(filter.from)
                    + QStringLiteral(" TO ") + numtext::boxText(filter.to);
        sql = QStringLiteral("SELECT * FROM %1 WHERE BILL_DT BETWEEN ? AND ?").arg(yearTable(yearCode, "DSRR"));
        if (!filter.party.isEmpty()) {
            sql += QStringLiteral(" AND WT_NAME = ? COLLATE NOCASE");
            values << filter.party;
        }
    } else if (filter.kind == RegisterKind::Purchase || filter.kind == RegisterKind::PurchaseReturn) {
        sql = QStringLiteral("SELECT * FROM %1 WHERE BILL_DT BETWEEN ? AND ? AND upper(substr(DCLASS, 1, 4)) = ? "
                             "AND TAX = ?")
                  .arg(yearTable(yearCode, filter.kind == RegisterKind::Purchase ? "PUR" : "PRR"));
        // Values bind by position, so these two must follow the period's dates in the order of the
        // placeholders. Both sides of the class test are cut to four characters and upper-cased,
        // so "igst" finds "IGST".
        values << taxClass.left(4).toUpper() << rate;
    } else
        return out;
    auto rows = db::query(db, sql + QStringLiteral(" ORDER BY BILL_NO, rowid"), values);
    if (!rows)
        return rows.status();
    out.rows = std::move(*rows);
    return out;
}

Result<reporttable::Table> itemWiseSaleList(QSqlDatabase db, int yearCode, const QDate& from, const QDate& to)
{
    const auto items = db::query(db, QStringLiteral("SELECT SG_NAME FROM %1 ORDER BY SG_NAME").arg(yearTable(yearCode, "SCHEEM_F")));
    if (!items)
        return items.status();
    const auto lines = db::query(db,
                                 QStringLiteral("SELECT BILL_NO, BILL_DT, WT_NAME, ITEM, AMOUNT FROM %1 "
                                                "WHERE BILL_DT BETWEEN ? AND ? ORDER BY BILL_NO, rowid")
                                     .arg(yearTable(yearCode, "SALES")),
                                 {numtext::isoText(from), numtext::isoText(to)});
    if (!lines)
        return lines.status();
    reporttable::Table t;
    t.headings = {QStringLiteral("DATE"), QStringLiteral("PARTY"), QString(), QStringLiteral("BILL NO")};
    QHash<QString, QList<int>> columnsOf; // an item's columns by its name (names may repeat)
    for (const QSqlRecord& it : *items) {
        const QString name = it.value(0).toString();
        // The index is taken before the heading is appended, so the first item gets column 4. The
        // key is the full name, which keeps items apart whose six-letter headings look the same.
        columnsOf[accounts::nocaseKey(name)] << int(t.headings.size());
        t.headings << name.left(6);
    }
    std::optional<qint64> last;
    for (const QSqlRecord& l : *lines) {
        const qint64 no = l.value(0).toLongLong();
        // A new row starts where the number changes, which relies on the query's order by BILL_NO.
        // The empty optional lets the first line open a row even for bill number 0.
        if (!last || *last != no) {
            last = no;
            QStringList cells(t.headings.size());
            cells[0] = numtext::boxText(numtext::fromAnyText(l.value(1).toString()));
            cells[1] = l.value(2).toString();
            cells[3] = QString::number(no);
            t.rows << reporttable::Row{cells};
        }
        // An item without a column in SCHEEM_F yields an empty list here, so its amount is not
        // shown though its bill still has a row.
        for (int c : columnsOf.value(accounts::nocaseKey(l.value(3).toString())))
            t.rows.last().cells[c] = numtext::plainNumber(l.value(4).toDouble());
    }
    return t;
}

Status openBillText()
{
    const QString path = paths::inProgramFolder(QStringLiteral("bill.txt"));
    if (!QFileInfo::exists(path))
        return Status::failure(QStringLiteral("THE FILE %1 IS NOT THERE: NOTHING WAS PRINTED").arg(path));
    if (!launcher().open(path))
        return Status::failure(QStringLiteral("NO PROGRAM OPENED %1").arg(path));
    return Status::success();
}

} // namespace trading
