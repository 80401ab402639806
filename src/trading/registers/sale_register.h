#pragma once

#include "core/result.h"
#include "db/tx.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// What the sale register reads when it opens: its settings from RPT, its four filter
// lists, and the year's price copy of the item master made whole. No widgets.
namespace trading {

// The register's settings as its load takes them from the first RPT row. Without a
// row, or for an empty field, the starting value stays.
struct RegisterSettings
{
    QString reportPercent = QStringLiteral("70"); // DDISp as text: the reports' scale
    QString vatText;                               // VATP as text, for the VAT % box
    QString password;                              // DPASS in its stored (hashed) form
    int vat = 0;                                   // VATP as a whole number, half to even
    bool operator==(const RegisterSettings&) const = default;
};
RegisterSettings loadRegisterSettings(QSqlDatabase db);

// The filter lists, each in the order the table returns its rows unless said.
struct RegisterLists
{
    QStringList parties;  // "  " first, then the Sundry Debtors and Sundry Creditors
    QStringList items;    // the year's SCHEEM names, sorted
    QStringList users;    // USM names, sorted
    QStringList payModes; // the Cash in Hands and Bank Accounts
};
RegisterLists loadRegisterLists(QSqlDatabase db, int yearCode);

// Adds to the year's SCHEEM_F every item of the year's SCHEEM whose name it lacks,
// whole, so that the price and tax updates and the GST register's rates work on a
// filled copy. The status counts the items added.
Status fillPriceCopy(db::Tx& tx, int yearCode);

// The stored name of the year table's row whose `column` equals `name` exactly (the
// party box looks in ACCOUNT by NAME, the item box in SCHEEM by SG_NAME); none when
// there is no such row or the table cannot be read.
std::optional<QString> findName(QSqlDatabase db, int yearCode, const QString& base, const QString& column,
                                const QString& name);

// The From box on Enter.
enum class FromCheck { NotADate, OutsideYear, Accepted };
FromCheck checkFromDate(const QString& boxText, const QDate& yearStart, const QDate& yearEnd);

} // namespace trading
