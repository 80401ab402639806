/*
 * Matches a counter bill's items against a table's open kitchen orders and marks the covered ones
 * billed. tableOrders reads the orders, coverOf splits them into covered and not covered without
 * touching the database, notCoveredText words the remainder, and billOrders writes the bill number
 * to the KOT rows. The order numbers given to billOrders are meant to be the covered list of
 * coverOf.
 */
#include "trading/counter/kot_cover.h"

#include "db/database.h"
#include "db/sql.h"
#include "trading/counter/kot_store.h"

#include <QHash>
#include <QSqlRecord>
#include <QStringList>
#include <cmath>

namespace trading::kot {

namespace {

db::TableRef orderLines() { return db::TableRef::fixed(QStringLiteral("KOT")); }

// Items are matched by name as the order stores it (25 letters), letter case and the
// blanks around it aside; quantities in hundredths, as both screens hold them.
QString itemKey(const QString& item) { return item.trimmed().left(25).toUpper(); }
// Rounding is needed because a product such as 0.29 * 100 comes out just under 29; cut to a whole
// number it would be 28, and an order could fall short of its own quantity.
qint64 hundredths(double qty) { return std::llround(qty * 100.0); }

} // namespace

Result<QList<OpenOrder>> tableOrders(QSqlDatabase db, qint64 table, qint64 billedUnder)
{
    // The bill number is bound twice. The "? > 0" test keeps a new bill, passed as 0, from picking
    // up billed rows whose BILL_NO happens to be 0.
    const auto rows = db::query(db,
                               QStringLiteral("SELECT KOT_NO, ITEM, QTY, AMOUNT FROM %1 WHERE TBL_NO = ? AND "
                                              "(BLR = 0 OR (BLR = 1 AND BILL_NO = ? AND ? > 0)) ORDER BY KOT_NO, SL_NO")
                                   .arg(orderLines().sqlName()),
                               {table, billedUnder, billedUnder});
    if (!rows)
        return rows.status();
    QList<OpenOrder> out;
    for (const QSqlRecord& r : *rows) {
        const qint64 number = r.value(0).toLongLong();
        // The rows come sorted by KOT_NO, so a change of number starts the next order. This runs
        // before the amount test below, so an order whose rows are all zeroed still appears, with
        // no lines.
        if (out.isEmpty() || out.last().number != number)
            out << OpenOrder{number, {}, {}};
        const money::Paise amount = money::Paise::fromRupees(r.value(3).toDouble());
        if (!amount.isPositive())
            continue;
        out.last().lines << OpenOrder::Line{r.value(1).toString(), r.value(2).toDouble(), amount};
        out.last().total += amount;
    }
    return out;
}

Cover coverOf(const QList<OpenOrder>& orders, const QList<BilledItem>& billed)
{
    QHash<QString, qint64> left;
    for (const auto& [item, qty] : billed)
        left[itemKey(item)] += hundredths(qty);
    Cover cover;
    for (const OpenOrder& order : orders) {
        // Lines of one item are added up first: two lines of 1 need 2 from the bill, where testing
        // them one by one would accept a bill of 1.
        QHash<QString, qint64> wanted;
        for (const OpenOrder::Line& l : order.lines)
            wanted[itemKey(l.item)] += hundredths(l.qty);
        // The whole order is tested before anything is taken, so an order that falls short uses up
        // nothing. With 3 billed and orders wanting 2, 2 and 1, the first and third are covered
        // and the second stays open. An order with no lines is always covered.
        bool held = true;
        for (auto it = wanted.cbegin(); it != wanted.cend() && held; ++it)
            held = left.value(it.key()) >= it.value();
        if (!held) {
            cover.notCovered << order;
            continue;
        }
        for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
            left[it.key()] -= it.value();
        cover.covered << order.number;
    }
    return cover;
}

QString notCoveredText(const QList<OpenOrder>& orders, const std::function<QString(money::Paise)>& money)
{
    QStringList named;
    for (const OpenOrder& o : orders)
        named << QStringLiteral("KOT NO. %1 (%2)").arg(o.number).arg(money(o.total));
    return named.join(QStringLiteral(", "));
}

Status billOrders(db::Tx& tx, qint64 table, const QList<qint64>& orders, qint64 billNo)
{
    return db::oneStep(tx, [&](db::Tx& step) -> Status {
        int changed = 0;
        for (const qint64 order : orders) {
            // The BLR 0 condition leaves rows already billed with their bill number and out of the
            // count, which is of KOT rows, not of orders.
            const Status billed = db::update(step, orderLines(),
                                             {{QStringLiteral("BILL_NO"), billNo}, {QStringLiteral("BLR"), 1}},
                                             {db::eq(QStringLiteral("KOT_NO"), order),
                                              db::eq(QStringLiteral("TBL_NO"), table), db::eq(QStringLiteral("BLR"), 0)});
            if (!billed)
                return billed;
            changed += billed.rows();
        }
        // The flag is worked out from the rows still open, so it must come after the updates
        // above.
        if (const Status s = refreshTableFlag(step, table); !s)
            return s;
        return Status::success(changed);
    });
}

} // namespace trading::kot
