#pragma once

#include "core/result.h"
#include "db/tx.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// The ledgers' sums kept ahead and the group stamp of the ledger rows.
//
// Beside each year's LEDGER the year table LEDGER_MONTHS holds, per account name, group
// (m_group) and month of LRDATE, the debit and credit totals in whole paise. Triggers on
// LEDGER keep it exact under every writer: an insert, a delete, and an update of NAME
// (an account rename), LRDATE, DEBIT, CREDIT (a cancel that zeroes the amounts) or
// m_group (the stamp below). Each amount counts as round(amount * 100) paise, so sums
// never carry a binary remainder. The reports read whole months from it and only the
// rows of a period's partial month from LEDGER.
namespace accounts {

// A report period: both days included. The trial balances use only `to` (they run from
// the opening of the year); the statements use both.
struct LedgerPeriod
{
    QDate from;
    QDate to;
};

// Debit and credit totals in whole paise.
struct LedgerTotals
{
    qint64 debit = 0;
    qint64 credit = 0;

    LedgerTotals& operator+=(const LedgerTotals& o)
    {
        debit += o.debit;
        credit += o.credit;
        return *this;
    }
    bool operator==(const LedgerTotals&) const = default;
};

// Rupees of a paise total.
inline double rupees(qint64 paise) { return static_cast<double>(paise) / 100.0; }

// Writes each account's AC_GROUP into m_group of the year's LEDGER rows of that account
// (names compared without regard to letter case), rewriting only the rows whose m_group
// differs from it, letter case ignored. Of two accounts of one name the later row of the
// account master decides. Rows whose NAME belongs to no account keep their m_group. One
// step of the caller's unit of work; the status counts the rows rewritten.
Status stampLedgerGroups(db::Tx& tx, int yearCode);
// The group reports' one-shot: the stamp in a unit of work of its own, committed.
Status stampLedgerGroupsNow(QSqlDatabase db, int yearCode);
// A group report's read after that stamp: the stamp's failure, else what `read` gives.
template <class Read>
auto afterLedgerStamp(QSqlDatabase db, int yearCode, Read read) -> decltype(read())
{
    const Status s = stampLedgerGroupsNow(db, yearCode);
    if (!s.ok())
        return s;
    return read();
}

} // namespace accounts
