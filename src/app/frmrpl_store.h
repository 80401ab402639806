#pragma once

#include "core/result.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// What the report option dialog reads of the working year's accounts and admissions
// (an account's opening balance is accounts::accountOpening, shared with the trial
// balance).
// Every name and number is bound, never pasted into the statement. A read that fails
// on the database says so; it is never taken for "not found".
namespace rplstore {

struct Admission
{
    QString adno;
    QString name;
};

// Every account name of the year, in name order.
Result<QStringList> accountNames(QSqlDatabase db, int yearCode);
// The admission whose ADNO equals the typed text, compared as text.
Result<std::optional<Admission>> admission(QSqlDatabase db, int yearCode, const QString& adno);

} // namespace rplstore
