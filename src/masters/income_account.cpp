#include "masters/income_account.h"

#include "db/sql.h"

namespace masters {

namespace {

db::TableRef accountTable(int yearCode) { return db::TableRef::year(yearCode, QStringLiteral("ACCOUNT")); }

} // namespace

Result<bool> accountExists(QSqlDatabase db, int yearCode, const QString& name)
{
    const auto row = db::selectFirst(db, accountTable(yearCode), {{QStringLiteral("NAME")}, {db::eq(QStringLiteral("NAME"), name)}});
    if (!row)
        return row.status();
    return row->has_value();
}

Status insertIncomeAccount(db::Tx& tx, int yearCode, const QString& name, const QString& entryType)
{
    QVariantList row{name, QStringLiteral(" "), IncomeGroup, 0, QStringLiteral("C")};
    for (int i = 0; i < 13; ++i) // ADD1 to TIN
        row << QStringLiteral(" ");
    row << entryType;
    return db::insertRow(tx, accountTable(yearCode), row);
}

Status ensureIncomeAccount(db::Tx& tx, int yearCode, const QString& name, const QString& entryType)
{
    const Result<bool> named = accountExists(tx.db(), yearCode, name);
    if (!named)
        return named.status();
    if (*named)
        return Status::success(0);
    return insertIncomeAccount(tx, yearCode, name, entryType);
}

} // namespace masters
