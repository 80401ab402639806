/*
 * Reads the account names and a single admission from the given year's tables, passing database
 * failures back to the dialog as a Result.
 */
#include "app/frmrpl_store.h"

#include "db/sql.h"

#include <QSqlRecord>
#include <QVariant>

namespace rplstore {

Result<QStringList> accountNames(QSqlDatabase db, int yearCode)
{
    return db::selectTexts(db, db::TableRef::year(yearCode, QStringLiteral("ACCOUNT")), QStringLiteral("NAME"));
}

Result<std::optional<Admission>> admission(QSqlDatabase db, int yearCode, const QString& adno)
{
    const auto row = db::selectFirst(db, db::TableRef::year(yearCode, QStringLiteral("AGEN")),
                                     {{QStringLiteral("ADNO"), QStringLiteral("NAME")},
                                      {db::eq(QStringLiteral("ADNO"), adno)}});
    if (!row)
        return row.status();
    // The read worked but matched no row: a successful Result around an empty optional, so
    // txtadno_Enter shows no message and leaves both boxes unchanged.
    if (!*row)
        return std::optional<Admission>();
    // Values are taken by position, 0 for ADNO and 1 for NAME, so this must follow the column
    // order selected above.
    return std::optional<Admission>(Admission{(*row)->value(0).toString(), (*row)->value(1).toString()});
}

} // namespace rplstore
