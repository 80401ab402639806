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
// an empty opening balance becomes "0" (one below zero stays, for the save to refuse). Name, group
// and side stay as they are.
Account inStoredForm(Account a);

// The opening balance as stored, read as its box reads it: the side letter carries the
// direction, so the amount is not below zero ("0" and "" store 0). It is read whole,
// digit grouping included ("1,50,000" is 150000), and kept to the paisa (123456.78 is
// stored as 123456.78). Nothing for a text that is not an amount as a whole ("12abc"),
// an amount no account can hold ("1e40"), one below zero ("-250") or one past the paisa
// ("0.125"): the save refuses it with openingBalanceRefusal, in the box's words.
std::optional<double> storedOpeningBalance(const QString& typed);
// The message that refuses such a typed opening balance; it names the text.
QString openingBalanceRefusal(const QString& typed);

// The nineteen columns and their values, the opening balance as stored (0 for one that
// storedOpeningBalance refuses: check it first).
db::Values rowValues(const Account& a);

// A stored row as it stands (no blanks removed); OP_BAL as its single-precision text.
Account fromRecord(const QSqlRecord& r);

} // namespace accounts
