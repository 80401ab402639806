#pragma once

#include "accounts/posting/ledger_sums.h"
#include "core/result.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The ledger statement of one account (or of the rows of one group, as the bank
// reconciliation shows them) between two dates, the opening-balance look-up that its
// openers run, and the document a posting row opens.
namespace accounts {

// An account's opening balance from the year's ACCOUNT, on its side. The look-up of the
// ledger dialog and the one-group trial balance: the first row whose NAME equals the
// name (letter case ignored); OP_BAL goes to `dr` when ADC is exactly "D", to `cr` when
// exactly "C", else to neither; no row leaves both 0 and `name` empty.
struct AccountOpening
{
    bool found = false;
    QString name; // NAME as stored
    double dr = 0;
    double cr = 0;
};
// A read that fails says so: it is never taken for an account without an opening.
Result<AccountOpening> accountOpening(QSqlDatabase db, int yearCode, const QString& name);
// The openings of the accounts of a group (AC_GROUP, letter case ignored), summed by
// side (ADC exactly "D" or "C"): the starting pair of the bank reconciliation.
Result<AccountOpening> groupOpening(QSqlDatabase db, int yearCode, const QString& group);

struct StatementLine
{
    QDate date;          // LRDATE
    QString type;        // etype
    QString voucher;     // VOUCHER as text: a whole number without decimals
    QString particulars; // ac_name1
    QString account;     // NAME (the bank reconciliation's last column)
    QString narration;   // DESCRIPTION
    double debit = 0;    // Null counts 0
    double credit = 0;
    double balance = 0;  // |running debit - running credit| after this row
    bool balanceDebit = true; // the running side: debit when debit >= credit
};

struct AccountStatement
{
    // The opening sides at the start date: the handed-over opening plus every row dated
    // before the start date.
    double openingDr = 0;
    double openingCr = 0;
    QList<StatementLine> lines; // by LRDATE, then the order the rows were written
    // The period's own totals (the labels under the grid).
    double periodDr = 0;
    double periodCr = 0;
    // The TOTAL row: the opening sides plus the period.
    double totalDr = 0;
    double totalCr = 0;

    double openingNet() const;
    bool openingDebit() const; // a tie counts as debit
    double closingNet() const;
    bool closingDebit() const;
};

// An opening or closing balance as the statements show it: the amount in the one money
// text followed by " Dr." or " Cr." (1500 Dr gives "1,500.00 Dr.", 0 gives "0.00 Dr.").
QString ledgerBalanceText(double net, bool debit);

// The statement of the account `name` (NAME, letter case ignored) over `period` (both
// days included), from the opening handed over (`openDr`, `openCr`; normally
// accountOpening's). Sums are worked out to the paisa.
Result<AccountStatement> accountStatement(QSqlDatabase db, int yearCode, const QString& name, double openDr,
                                          double openCr, const LedgerPeriod& period);
// The same over the rows whose m_group is `group` (letter case ignored).
Result<AccountStatement> groupStatement(QSqlDatabase db, int yearCode, const QString& group, double openDr,
                                        double openCr, const LedgerPeriod& period);

// Where Enter on a posting row leads: the form to show, the number to write into its
// TXTKOT, and whether the form is opened for that stored document as from a list.
struct DrillTarget
{
    QString form;
    qint64 number = 0;
    bool fromList = false;
    bool operator==(const DrillTarget&) const = default;
};

enum class DrillFrom {
    AccountLedger, // the account ledger statement
    BankStatement, // the bank reconciliation: an older set of forms, the vouchers loaded
};

// The target of a row of that type word (compared exactly) and VCH/BILL text. Nothing
// for a type outside the statement's table, a number text that is not a whole number,
// and a trading document (returns, the bank statement's SALES) whose bill has no lines
// in the table its form loads from: such a row is a plain row.
std::optional<DrillTarget> drillTarget(QSqlDatabase db, int yearCode, DrillFrom from, const QString& type,
                                       const QString& voucherText);

} // namespace accounts
