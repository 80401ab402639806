#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// What the report option dialog reads of the working year's accounts and admissions.
// Every name and number is bound, never pasted into the statement. A read that fails
// on the database gives the same as "not found".
namespace rplstore {

struct Account
{
    QString name;
    QString adc;      // side of the opening balance: "D" or "C"
    double opBal = 0; // null reads as 0
};

struct Opening
{
    double dr = 0;
    double cr = 0;
};

struct Admission
{
    QString adno;
    QString name;
};

// Every account name of the year, in name order.
QStringList accountNames(QSqlDatabase db);
// The account whose NAME equals `name` (the whole name).
std::optional<Account> account(QSqlDatabase db, const QString& name);
// The admission whose ADNO equals the typed text, compared as text.
std::optional<Admission> admission(QSqlDatabase db, const QString& adno);

// The opening balance on its side: "D" to debit, "C" to credit, compared exactly; any
// other side leaves both at 0.
Opening opening(const Account& account);

} // namespace rplstore
