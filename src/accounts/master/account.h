#pragma once

#include "common/grid/cellread.h"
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

// The nineteen columns in their stored order. OP_BAL holds the opening balance as its
// box's reader took it (openingBalanceTyped) or a stored row holds it; the other texts
// as they stand in the boxes.
struct Account
{
    QString NAME, CODE, AC_GROUP;
    cellreader::Taken<money::Paise> OP_BAL = cellreader::Taken<money::Paise>::of(money::Paise());
    QString ADC;
    QString ADD1, ADD2, ADD3, ADD4, TEL, FAX, MOBILE, EMAIL, CP, IT_PAN, LST, CST, TIN;
    QString ENTRY_TY = EntryType;

    bool operator==(const Account&) const = default;
};

// The boxes brought into their stored form: an empty code and empty address, contact
// and tax lines become one blank, so a reader looking for a missing value finds " ";
// an empty opening balance shows "0" (one refused stays, for the save to refuse). Name,
// group and side stay as they are.
Account inStoredForm(Account a);

// The opening balance box's text as its reader takes it: the side letter carries the
// direction, so the amount is not below zero ("0" and "" are 0). It is read whole, digit
// grouping included ("1,50,000" is 150000), and kept to the paisa (123456.78). Refused,
// in the box's words: a text that is not an amount as a whole ("12abc"), an amount no
// account can hold ("1e40"), one below zero ("-250"), one past the paisa ("0.125").
cellreader::Taken<money::Paise> openingBalanceTyped(const QString& text);
// The refusal of an opening balance, or an empty text: one its reader refused, one below
// zero or past the largest amount however it was handed in. The save refuses by it.
QString openingBalanceRefusal(const cellreader::Taken<money::Paise>& balance);
// The text the box shows of it: as typed, or the stored figure as a plain number.
QString openingBalanceText(const cellreader::Taken<money::Paise>& balance);

// The nineteen columns and their values, the opening balance as stored (check it with
// openingBalanceRefusal first).
db::Values rowValues(const Account& a);

// A stored row as it stands (no blanks removed); OP_BAL to the paisa.
Account fromRecord(const QSqlRecord& r);

} // namespace accounts
