#include "app/adm_store.h"

#include "app/usm_store.h"
#include "db/database.h"
#include "db/tx.h"
#include "db/schema.h"

#include <QSqlError>

namespace adm {

Result changePassword(QSqlDatabase db, const PasswordChange& change)
{
    Result r;
    db::Tx tx(db);
    if (!tx.ok()) {
        r.error = tx.status().error();
        return r;
    }
    const int changed = usm::renameUser(db, change.name, change.password, change.newName, change.newPassword, &r.error);
    if (changed < 0)
        return r;
    // Without the user's own change nothing else is written, the supervisor password
    // included: the whole save did not happen.
    if (changed == 0) {
        r.status = Status::NoMatch;
        return r;
    }
    if (change.setSupervisor) {
        usm::ReportOptionChange options;
        options.DPASS = change.newPassword;
        options.RPTS_TY = change.footer;
        if (usm::setReportOptions(db, options, &r.error) < 0)
            return r;
    }
    if (const ::Status committed = tx.commit(); !committed.ok()) {
        r.error = committed.error();
        return r;
    }
    r.status = Status::Done;
    return r;
}

QStringList cleanTables(int yearCode)
{
    QStringList names{QStringLiteral("SGP"), QStringLiteral("SCHEEM"), QStringLiteral("EMPMAST"), QStringLiteral("PAY")};
    for (const char* base : {"PAYMENT", "RECEIVE", "LEDGER"})
        names << schema::yearName(yearCode, QLatin1String(base));
    return names;
}

CleanResult cleanData(QSqlDatabase db, int yearCode)
{
    CleanResult r;
    db::Tx tx(db);
    if (!tx.ok()) {
        r.error = tx.status().error();
        return r;
    }
    for (const QString& table : cleanTables(yearCode)) {
        const auto exists = db::tableExists(db, table);
        if (exists.ok() && !*exists)
            continue;
        const auto emptied = exists.ok() ? db::exec(db, QStringLiteral("DELETE FROM ") + schema::quoted(table))
                                         : ::Result<int>(exists.status());
        if (!emptied.ok()) {
            r.error = emptied.error();
            r.failedTable = table;
            r.emptied.clear();
            return r;
        }
        r.emptied << table;
    }
    if (const ::Status committed = tx.commit(); !committed.ok()) {
        r.error = committed.error();
        r.emptied.clear();
        return r;
    }
    r.ok = true;
    return r;
}

} // namespace adm
