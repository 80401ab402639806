#include "users/usm_store.h"

#include "core/passwordhash.h"
#include "db/database.h"
#include "db/installsettings.h"
#include "db/sql.h"
#include "users/rights.h"

#include <QSqlRecord>
#include <QVariantList>

namespace usm {

namespace {

const db::TableRef Usm = db::TableRef::fixed(QStringLiteral("USM"));
const db::TableRef Rpt = db::TableRef::fixed(QStringLiteral("RPT"));

User userOf(const QSqlRecord& r)
{
    User u;
    u.USER_NAME = r.value(QStringLiteral("USER_NAME")).toString();
    u.PASS = r.value(QStringLiteral("PASS")).toString();
    u.P_TYPE = r.value(QStringLiteral("P_TYPE")).toString();
    for (int i = 0; i < 28; ++i)
        u.md[i] = static_cast<int16_t>(r.value(QStringLiteral("md%1").arg(i + 1)).toInt());
    return u;
}

// The rows holding a name, letter case ignored, in the order they were written.
Result<QList<QSqlRecord>> rowsNamed(QSqlDatabase db, const QString& name, const QString& columns)
{
    // The name is compared without regard to letter case whatever the column was
    // declared with.
    return db::query(db,
                     QStringLiteral("SELECT %1 FROM %2 WHERE USER_NAME = ? COLLATE NOCASE ORDER BY rowid")
                         .arg(columns, Usm.sqlName()),
                     {name});
}

} // namespace

Result<std::optional<User>> findUser(QSqlDatabase db, const QString& name)
{
    const auto rows = rowsNamed(db, name, QStringLiteral("*"));
    if (!rows.ok())
        return rows.status();
    if (rows->isEmpty())
        return std::optional<User>();
    return std::optional<User>(userOf(rows->first()));
}

bool passwordMatches(const User& user, const QString& typed) { return passwordhash::matches(user.PASS, typed); }

Result<User> checkSignIn(QSqlDatabase db, const QString& name, const QString& password)
{
    std::optional<User> user = findUser(db, name).valueOr(std::nullopt);
    if (!user)
        return Result<User>::refusal(UnknownName);
    if (!passwordMatches(*user, password))
        return Result<User>::refusal(WrongPassword);
    if (passwordhash::isHashed(user->PASS))
        return *user;
    // The write takes the rows that still hold the clear text just matched, so a
    // change made meanwhile stays; a sign-in with a hash takes no write lock at all.
    db::Tx tx(db);
    if (tx.ok()) {
        const QString stored = passwordhash::hash(password);
        const auto r = db::exec(db,
                                QStringLiteral("UPDATE %1 SET PASS = ? WHERE USER_NAME = ? COLLATE NOCASE AND PASS = ?")
                                    .arg(Usm.sqlName()),
                                {stored, name, user->PASS});
        if (r.ok() && tx.commit().ok())
            user->PASS = stored;
    }
    return *user;
}

Status setPassword(db::Tx& tx, const QString& name, const QString& password)
{
    const auto r = db::exec(tx, QStringLiteral("UPDATE %1 SET PASS = ? WHERE USER_NAME = ? COLLATE NOCASE").arg(Usm.sqlName()),
                            {passwordhash::hash(password), name});
    return r.ok() ? Status::success(*r) : r.status();
}

Status addUser(db::Tx& tx, const QString& typedName, const QString& password)
{
    // The login trims what is typed: a name stored with outer blanks could never sign in.
    const QString name = typedName.trimmed();
    const auto taken = rowsNamed(tx.db(), name, QStringLiteral("rowid"));
    if (!taken.ok())
        return taken.status();
    if (!taken->isEmpty())
        return Status::refusal(NameTaken);
    db::Values values{{QStringLiteral("USER_NAME"), name},
                      {QStringLiteral("PASS"), passwordhash::hash(password)},
                      {QStringLiteral("P_TYPE"), OrdinaryType}};
    for (int i = 1; i <= 28; ++i)
        values.append({QStringLiteral("md%1").arg(i), 0});
    return db::insert(tx, Usm, values);
}

Status renameUser(db::Tx& tx, const QString& name, const QString& password, const QString& typedNewName,
                  const QString& newPassword)
{
    const QString newName = typedNewName.trimmed();
    // A hash cannot be matched in SQL: read the rows of the name, check each stored
    // password here, and change only the rows that passed.
    const auto rows = rowsNamed(tx.db(), name, QStringLiteral("rowid, PASS"));
    if (!rows.ok())
        return rows.status();
    QVariantList rowids;
    for (const QSqlRecord& r : *rows)
        if (passwordhash::matches(r.value(1).toString(), password))
            rowids << r.value(0);
    if (rowids.isEmpty())
        return Status::success(0);
    // Another user's name would hide one of the two at the login. The user's own name
    // is no clash, even where older data holds it twice.
    if (newName.compare(name, Qt::CaseInsensitive) != 0) {
        const auto holders = rowsNamed(tx.db(), newName, QStringLiteral("rowid"));
        if (!holders.ok())
            return holders.status();
        for (const QSqlRecord& r : *holders)
            if (!rowids.contains(r.value(0)))
                return Status::refusal(NameTaken);
    }
    const QString stored = passwordhash::hash(newPassword);
    for (const QVariant& rowid : rowids) {
        const auto r = db::exec(tx, QStringLiteral("UPDATE %1 SET USER_NAME = ?, PASS = ? WHERE rowid = ?").arg(Usm.sqlName()),
                                {newName, stored, rowid});
        if (!r.ok())
            return r.status();
    }
    return Status::success(static_cast<int>(rowids.size()));
}

Result<std::optional<ReportOptions>> readReportOptions(QSqlDatabase db)
{
    const auto rows =
        db::query(db, QStringLiteral("SELECT VATP, DDISp, DPASS, RPTS_TY FROM %1 ORDER BY rowid LIMIT 1").arg(Rpt.sqlName()));
    if (!rows)
        return rows.status();
    if (rows->isEmpty())
        return std::optional<ReportOptions>();
    const QSqlRecord& r = rows->first();
    ReportOptions o;
    o.VATP = r.value(0).toDouble();
    o.DDISp = r.value(1).toDouble();
    o.DPASS = r.value(2).toString();
    o.RPTS_TY = r.value(3).toString();
    return std::optional<ReportOptions>(o);
}

QString rehashSupervisorPassword(QSqlDatabase db, const QString& stored, const QString& typed)
{
    // An empty password stays empty: its hash would read as a password that is set.
    if (stored.isEmpty() || passwordhash::isHashed(stored) || !passwordhash::matches(stored, typed))
        return stored;
    db::Tx tx(db);
    if (!tx.ok())
        return stored;
    const QString hashed = passwordhash::hash(typed);
    const auto r = db::exec(db, QStringLiteral("UPDATE %1 SET DPASS = ? WHERE DPASS = ?").arg(Rpt.sqlName()), {hashed, stored});
    return r.ok() && tx.commit().ok() ? hashed : stored;
}

bool isSeedPassword(const QString& typed) { return typed == installsettings::seedPassword(); }

bool supervisorOpens(const QString& stored, const QString& typed)
{
    return !stored.isEmpty() && !isSeedPassword(typed) && passwordhash::matches(stored, typed);
}

Status setSupervisorPassword(db::Tx& tx, const QString& byUser, const QString& password)
{
    if (const Status may = rights::check(byUser, rights::Step::SetReportPassword); !may)
        return may;
    if (password.trimmed().isEmpty())
        return Status::refusal(BlankSupervisorPassword);
    if (isSeedPassword(password))
        return Status::refusal(SeedSupervisorPassword);
    ReportOptionChange change;
    change.DPASS = password;
    return setReportOptions(tx, change);
}

Status setReportOptions(db::Tx& tx, const ReportOptionChange& change)
{
    db::Values set;
    if (change.VATP)
        set.append({QStringLiteral("VATP"), *change.VATP});
    if (change.DDISp)
        set.append({QStringLiteral("DDISp"), *change.DDISp});
    if (change.DPASS)
        set.append({QStringLiteral("DPASS"), passwordhash::hash(*change.DPASS)});
    if (change.RPTS_TY)
        set.append({QStringLiteral("RPTS_TY"), *change.RPTS_TY});
    if (set.isEmpty())
        return Status::success(0);
    return db::update(tx, Rpt, set, {});
}

} // namespace usm
