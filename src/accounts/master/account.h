#pragma once

#include "db/sql.h"

#include <QSqlRecord>
#include <QString>
#include <QVariantList>
#include <optional>

// One ledger account of a financial year: one row of the year's ACCOUNT. Every other
// table names the account by NAME alone.
namespace accounts {

// The entry type of the accounts the account master writes; patients' accounts are
// "STUDENT", charges' "FEE NAME", items' "OTHER CHARGE".
inline const QString EntryType = QStringLiteral("ACCOUNT");
// The entry type of the account the item master makes for each item it saves.
inline const QString ItemEntryType = QStringLiteral("OTHER CHARGE");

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

// The opening balance as stored. An amount not above zero ("0", "-250", "") stores 0:
// the side letter carries the direction. Any other amount is
// read whole, digit grouping included ("1,50,000" is 150000), and kept to the paisa
// (123456.78 is stored as 123456.78: money keeps every digit). Nothing for a text that is not an amount as a whole ("12abc") or an amount
// no account can hold ("1e40"), nor for one that is no amount at all ("abc"): the save
// refuses it with openingBalanceRefusal.
std::optional<double> storedOpeningBalance(const QString& typed);
// The message that refuses such a typed opening balance; it names the text.
QString openingBalanceRefusal(const QString& typed);

// The nineteen columns and their values, the opening balance as stored (0 for one that
// storedOpeningBalance refuses: check it first).
db::Values rowValues(const Account& a);

// A stored row as it stands (no blanks removed); OP_BAL as its single-precision text.
Account fromRecord(const QSqlRecord& r);

} // namespace accounts
