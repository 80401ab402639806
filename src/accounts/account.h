#pragma once

#include <QSqlRecord>
#include <QString>
#include <QVariantList>

// One ledger account of a financial year: one row of the year's ACCOUNT. Every other
// table names the account by NAME alone.
namespace accounts {

// The entry type of the accounts the account master writes; patients' accounts are
// "STUDENT", charges' "FEE NAME", items' "OTHER CHARGE".
inline const QString EntryType = QStringLiteral("ACCOUNT");

// The nineteen columns in their stored order. OP_BAL holds the opening balance as
// typed; the other texts as they stand in the boxes.
struct Account
{
    QString NAME, CODE, AC_GROUP, OP_BAL, ADC;
    QString ADD1, ADD2, ADD3, ADD4, TEL, FAX, MOBILE, EMAIL, CP, IT_PAN, LST, CST, TIN;
    QString ENTRY_TY = EntryType;

    bool operator==(const Account&) const = default;
};

// The boxes brought into their stored form: an empty code and empty address, contact
// and tax lines become one blank, so a reader looking for a missing value finds " ";
// an opening balance whose leading number is not above zero becomes "0". Name, group
// and side stay as they are.
Account inStoredForm(Account a);

// The opening balance as stored: the number the text begins with when it is above zero
// (so "12abc" keeps its 12 rather than losing the account), else 0; then rounded to
// single precision, as its text of at most seven significant digits (123456.78 is
// stored as 123456.8). Never negative: the side letter carries the direction.
double storedOpeningBalance(const QString& typed);

// The nineteen values in column order, the opening balance as stored.
QVariantList rowValues(const Account& a);

// A stored row as it stands (no blanks removed); OP_BAL as its single-precision text.
Account fromRecord(const QSqlRecord& r);

} // namespace accounts
