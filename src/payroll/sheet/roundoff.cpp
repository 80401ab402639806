/*
 * Settles a month's pay row by row inside the caller's transaction. roundOff first lets carry
 * bring in the opening balances, then reads the month's rows and hands each to settle, which
 * stores the payable amount and, through payment, what is paid and what is left over. Amounts are
 * worked out in whole paise and stored in rupees. The first failing step ends the run with its
 * status, and nothing here commits.
 */
#include "payroll/sheet/roundoff.h"

#include "payroll/sheet/pay_table.h"
#include "core/money.h"
#include "db/sql.h"
#include "payroll/months.h"

namespace payroll {

namespace {

db::Where monthRows(const QString& yearText, const QString& month)
{
    return {db::eq("syear", yearText), db::eq("smonth", month)};
}

QVariant rupees(qint64 paise) { return static_cast<double>(paise) / 100.0; }

// Each employee's closing balance of the previous month becomes his opening balance of
// the month; an employee without one keeps what his row holds.
Status carry(db::Tx& tx, const QString& yearText, const QString& month)
{
    const MonthOf before = previousMonth(yearText, month);
    auto rows = db::select(tx.db(), payTable(),
                           {{"emp_code", "closing_balance"}, monthRows(before.year, before.month), {"emp_code"}});
    if (!rows)
        return rows.status();
    for (const QSqlRecord& r : *rows) {
        if (r.value(1).isNull())
            continue;
        // The balance is assigned, not added, so a second run does not count it twice.
        db::Where where = monthRows(yearText, month);
        where << db::eq("emp_code", r.value(0));
        if (Status s = db::update(tx, payTable(), {{"op_bal", r.value(1)}}, where); !s)
            return s;
    }
    return Status::success();
}

std::optional<qint64> netPaise(const QSqlRecord& r)
{
    // Columns 1 to 3 are NET_AMOUNT, OTAMT and op_bal in the order roundOff selects them. One
    // empty figure leaves the whole amount unknown.
    for (int i = 1; i <= 3; ++i)
        if (r.value(i).isNull())
            return std::nullopt;
    return money::paise(r.value(1).toDouble()) + money::paise(r.value(2).toDouble()) +
           money::paise(r.value(3).toDouble());
}

// The payable amount of one row and, when it is above 0, its payment; the master row
// that stands at the month takes the closing balance.
Status settle(db::Tx& tx, const QSqlRecord& r, const QString& yearText, const QString& month)
{
    db::Where where = monthRows(yearText, month);
    where << db::eq("emp_code", r.value(0));
    const std::optional<qint64> net = netPaise(r);
    // An unknown amount is stored as empty, replacing an earlier figure.
    if (Status s = db::update(tx, payTable(), {{"NET_OT", net ? rupees(*net) : QVariant()}}, where); !s)
        return s;
    const std::optional<Payment> paid = net ? payment(static_cast<double>(*net) / 100.0) : std::nullopt;
    if (!paid)
        return Status::success();
    const QVariant closing = rupees(paid->closingPaise);
    if (Status s = db::update(tx, payTable(), {{"amount_paid", rupees(paid->paidPaise)}, {"closing_balance", closing}},
                              where);
        !s)
        return s;
    return db::update(tx, db::TableRef::fixed(QStringLiteral("EMPMAST")), {{"op_bal", closing}}, where);
}

} // namespace

std::optional<Payment> payment(double netOt)
{
    const qint64 net = money::paise(netOt);
    if (net <= 0)
        return std::nullopt;
    constexpr qint64 fifty = 5000;
    // For 12,460.25 the division gives 249, so 250 fifties or 12,500.00 are paid and -39.75 is
    // left; 12,500.00 itself pays 12,550.00 and leaves -50.00.
    const qint64 paid = (net / fifty + 1) * fifty;
    return Payment{paid, net - paid};
}

Status roundOff(db::Tx& tx, const QString& yearText, const QString& month)
{
    if (!tx.ok())
        return tx.status();
    // Must come before the select, which reads the op_bal written here.
    if (Status s = carry(tx, yearText, month); !s)
        return s;
    auto rows = db::select(tx.db(), payTable(),
                           {{"emp_code", "NET_AMOUNT", "OTAMT", "op_bal"}, monthRows(yearText, month), {"emp_code"}});
    if (!rows)
        return rows.status();
    for (const QSqlRecord& r : *rows)
        if (Status s = settle(tx, r, yearText, month); !s)
            return s;
    return Status::success();
}

} // namespace payroll
