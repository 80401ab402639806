#include "users/adm_store.h"

#include "db/database.h"
#include "db/schema.h"
#include "users/rights.h"
#include "users/usm_store.h"

namespace adm {

Status databaseFailure(const Status& s) { return s.prefixed(QStringLiteral("ERROR")); }

bool passwordFits(const QString& password) { return password == password.trimmed(); }

namespace {

// A refusal keeps its own words; anything else is the database's.
Status shown(const Status& s)
{
    if (s.ok() || s.isRefusal())
        return s;
    return databaseFailure(s);
}

} // namespace

Status createUser(db::Tx& tx, const QString& byUser, const QString& name, const QString& password)
{
    if (const Status may = rights::check(tx.db(), byUser, rights::Step::AddUser); !may)
        return shown(may);
    if (!passwordFits(password))
        return Status::refusal(OuterBlanks);
    return shown(usm::addUser(tx, name, password));
}

Status changePassword(db::Tx& tx, const PasswordChange& change)
{
    if (!passwordFits(change.newPassword))
        return Status::refusal(OuterBlanks);
    // The signed-in user first: without his name and password nothing is written.
    const auto signer = usm::findUser(tx.db(), change.name);
    if (!signer.ok())
        return shown(signer.status());
    if (!signer->has_value() || !usm::passwordMatches(**signer, change.password))
        return Status::refusal(NoMatch);
    const QString type = (*signer)->P_TYPE;
    const bool other = !change.forUser.isEmpty() && change.forUser.compare(change.name, Qt::CaseInsensitive) != 0;
    if (other) {
        if (!rights::allows(rights::Step::SetUserPassword, type))
            return Status::refusal(rights::refusalText(rights::Step::SetUserPassword, type));
        const Status set = usm::setPassword(tx, change.forUser, change.newPassword);
        if (!set.ok())
            return shown(set);
        return set.rows() > 0 ? set : Status::refusal(NoSuchUser);
    }
    if (!rights::allows(rights::Step::ChangeOwnPassword, type))
        return Status::refusal(rights::refusalText(rights::Step::ChangeOwnPassword, type));
    const Status renamed = usm::renameUser(tx, change.name, change.password, change.newName, change.newPassword);
    if (!renamed.ok())
        return shown(renamed);
    // Without the user's own change nothing else is written, the supervisor password
    // included: the whole save did not happen.
    if (renamed.rows() == 0)
        return Status::refusal(NoMatch);
    if (rights::allows(rights::Step::SetReportPassword, type)) {
        usm::ReportOptionChange options;
        options.DPASS = change.newPassword;
        options.RPTS_TY = change.footer;
        if (const Status set = usm::setReportOptions(tx, options); !set.ok())
            return databaseFailure(set);
    }
    return renamed;
}

QStringList cleanTables(int yearCode)
{
    QStringList names{QStringLiteral("SGP"), QStringLiteral("SCHEEM"), QStringLiteral("EMPMAST"), QStringLiteral("PAY")};
    for (const char* base : {"PAYMENT", "RECEIVE", "LEDGER"})
        names << schema::yearName(yearCode, QLatin1String(base));
    return names;
}

Result<QStringList> cleanData(db::Tx& tx, int yearCode, const QString& byUser)
{
    if (const Status may = rights::check(tx.db(), byUser, rights::Step::CleanData); !may)
        return may;
    QStringList emptied;
    for (const QString& table : cleanTables(yearCode)) {
        const auto exists = db::tableExists(tx.db(), table);
        if (exists.ok() && !*exists)
            continue;
        // Some of these are emptied under a bare name that the schema lays out as a
        // year's table, so the statement is built from the name itself.
        const Status deleted = exists.ok()
                                   ? db::exec(tx, QStringLiteral("DELETE FROM ") + schema::quoted(table)).status()
                                   : exists.status();
        if (!deleted.ok())
            return deleted.prefixed(table + QLatin1Char(' '));
        emptied << table;
    }
    return emptied;
}

} // namespace adm
