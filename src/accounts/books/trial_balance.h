#pragma once

#include "accounts/posting/ledger_sums.h"
#include "core/result.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The trial balance in three views: by account group, every account, the accounts of
// one group. Each runs from the opening balances of the year's ACCOUNT and every LEDGER
// row up to the period's end date; the start date enters no figure. Amounts are worked
// out in whole paise and handed back as rupees exact to the paisa.
namespace accounts {

// The grid column a balance goes into (the old NetCol "2" and "3").
enum class TrialSide { Debit, Credit };

inline const QString DifferenceInOb = QStringLiteral("DIFFERENCE IN OB");
// The group-wise line of the accounts whose group is blank.
inline const QString NoGroup = QStringLiteral("NO GROUP");

struct TrialNet
{
    double amount = 0; // the balance: never negative
    TrialSide side = TrialSide::Debit;
    bool operator==(const TrialNet&) const = default;
};

// The group-wise and all-accounts views net a line so: the balance (od + d) - (oc + c)
// goes into DEBIT when positive and, without its sign, into CREDIT when negative; a zero
// balance goes into DEBIT when od >= oc and d >= c, else into CREDIT. od, oc: opening
// sides; d, c: the ledger's debits and credits. The one-group view nets by totals: total
// debit >= total credit gives the difference in DEBIT (a tie included), else in CREDIT.

struct TrialLine
{
    QString name; // the group's NAME (group-wise) or the account's NAME
    TrialNet net;
    bool operator==(const TrialLine&) const = default;
};

struct TrialBalance
{
    QList<TrialLine> lines; // in name order
    double debitTotal = 0;  // the DEBIT column's total, without the difference
    double creditTotal = 0; // the CREDIT column's total

    // The "DIFFERENCE IN OB" row: only when the totals differ by a paisa or more.
    bool hasDifference() const;
    double difference() const; // the larger total less the smaller
    // The column the difference goes into: CREDIT when the debit total is the larger.
    TrialSide differenceSide() const;
    // What the two total labels show: both the larger total when they differ.
    double debitLabel() const;
    double creditLabel() const;
};

// By account group: every group of GP (in NAME order) that has an account in the year's
// ACCOUNT, with its openings (OP_BAL of its accounts by ADC "D" / "C", letter case
// ignored) and the LEDGER rows whose m_group is the group. A group that accounts name
// but GP lacks is a line of its own under the name they give it (NoGroup for a blank
// one), in the same order, so the lines hold every account. Reads only: stamp first.
Result<TrialBalance> groupWiseTrialBalance(QSqlDatabase db, int yearCode, const LedgerPeriod& period);
// The form's one-shot: stamps the groups in its own unit of work, commits, then sums.
Result<TrialBalance> stampAndGroupWiseTrialBalance(QSqlDatabase db, int yearCode, const LedgerPeriod& period);

// Every row of the year's ACCOUNT in NAME order (two rows of one name both listed): its
// own opening (ADC exactly "D" or "C"; any other side counts on neither) and the
// LEDGER rows of its name. An item's account (ItemEntryType) with no opening and no
// LEDGER row is left out: it is an item, not yet an account of the balance.
Result<TrialBalance> allAccountsTrialBalance(QSqlDatabase db, int yearCode, const LedgerPeriod& period);

// The accounts whose AC_GROUP is `group` (letter case ignored) in NAME order: the
// openings of every ACCOUNT row of the name by side ("D" / "C", letter case ignored)
// and the LEDGER rows of the name; the net by totals (above). No difference row is
// shown for this view, though the totals are there.
Result<TrialBalance> groupAccountsTrialBalance(QSqlDatabase db, int yearCode, const QString& group,
                                               const LedgerPeriod& period);

} // namespace accounts
