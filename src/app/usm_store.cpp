#include "app/usm_store.h"

#include "db/database.h"
#include "core/passwordhash.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

namespace usm {

namespace {

User userOf(const QSqlQuery& q)
{
    User u;
    u.USER_NAME = q.value(QStringLiteral("USER_NAME")).toString();
    u.PASS = q.value(QStringLiteral("PASS")).toString();
    u.P_TYPE = q.value(QStringLiteral("P_TYPE")).toString();
    for (int i = 0; i < 28; ++i)
        u.md[i] = static_cast<int16_t>(q.value(QStringLiteral("md%1").arg(i + 1)).toInt());
    return u;
}

} // namespace

std::optional<User> findUser(QSqlDatabase db, const QString& name, QString* error)
{
    if (error)
        error->clear();
    // The name is compared without regard to letter case whatever the column was
    // declared with; "first" is the first row written.
    QSqlQuery q(db);
    const Status read =
        db::run(q, QStringLiteral("SELECT * FROM USM WHERE USER_NAME = ? COLLATE NOCASE ORDER BY rowid LIMIT 1"), {name});
    if (!read.ok()) {
        if (error)
            *error = read.error();
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    return userOf(q);
}

QStringList listUserNames(QSqlDatabase db)
{
    QStringList names;
    QSqlQuery q(db);
    if (!db::run(q, QStringLiteral("SELECT USER_NAME FROM USM ORDER BY USER_NAME")).ok())
        return names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

bool addUser(QSqlDatabase db, const QString& name, const QString& password, QString* error)
{
    QStringList cols{QStringLiteral("USER_NAME"), QStringLiteral("PASS"), QStringLiteral("P_TYPE")};
    QVariantList values{name, passwordhash::hash(password), OrdinaryType};
    for (int i = 1; i <= 28; ++i) {
        cols << QStringLiteral("md%1").arg(i);
        values << 0;
    }
    QStringList marks;
    for (int i = 0; i < cols.size(); ++i)
        marks << QStringLiteral("?");
    const QString sql =
        QStringLiteral("INSERT INTO USM (%1) VALUES (%2)").arg(cols.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
    const auto result = db::exec(db, sql, values);
    if (!result.ok()) {
        if (error)
            *error = result.error();
        return false;
    }
    const int written = *result;
    if (written != 1 && error)
        error->clear();
    return written == 1;
}

int renameUser(QSqlDatabase db, const QString& name, const QString& password, const QString& newName,
               const QString& newPassword, QString* error)
{
    // A hash cannot be matched in SQL: read the rows of the name, check each stored
    // password here, and change only the rows that passed.
    QSqlQuery q(db);
    const Status read =
        db::run(q, QStringLiteral("SELECT rowid, PASS FROM USM WHERE USER_NAME = ? COLLATE NOCASE ORDER BY rowid"), {name});
    if (!read.ok()) {
        if (error)
            *error = read.error();
        return -1;
    }
    QVariantList rowids;
    while (q.next())
        if (passwordhash::matches(q.value(1).toString(), password))
            rowids << q.value(0);
    q.finish();
    if (rowids.isEmpty())
        return 0;
    const QString stored = passwordhash::hash(newPassword);
    for (const QVariant& rowid : rowids) {
        const auto r = db::exec(db, QStringLiteral("UPDATE USM SET USER_NAME = ?, PASS = ? WHERE rowid = ?"),
                                {newName, stored, rowid});
        if (!r.ok()) {
            if (error)
                *error = r.error();
            return -1;
        }
    }
    return static_cast<int>(rowids.size());
}

std::optional<ReportOptions> readReportOptions(QSqlDatabase db)
{
    QSqlQuery q(db);
    if (!db::run(q, QStringLiteral("SELECT VATP, DDISp, DPASS, RPTS_TY FROM RPT ORDER BY rowid LIMIT 1")).ok()
        || !q.next())
        return std::nullopt;
    ReportOptions o;
    o.VATP = q.value(0).toDouble();
    o.DDISp = q.value(1).toDouble();
    o.DPASS = q.value(2).toString();
    o.RPTS_TY = q.value(3).toString();
    return o;
}

int setReportOptions(QSqlDatabase db, const ReportOptionChange& change, QString* error)
{
    // Column names are fixed here; only the values come from the caller.
    QStringList sets;
    QVariantList values;
    if (change.VATP) {
        sets << QStringLiteral("VATP = ?");
        values << *change.VATP;
    }
    if (change.DDISp) {
        sets << QStringLiteral("DDISp = ?");
        values << *change.DDISp;
    }
    if (change.DPASS) {
        sets << QStringLiteral("DPASS = ?");
        values << passwordhash::hash(*change.DPASS);
    }
    if (change.RPTS_TY) {
        sets << QStringLiteral("RPTS_TY = ?");
        values << *change.RPTS_TY;
    }
    if (sets.isEmpty())
        return 0;
    const auto changed = db::exec(db, QStringLiteral("UPDATE RPT SET ") + sets.join(QLatin1String(", ")), values);
    if (!changed.ok()) {
        if (error)
            *error = changed.error();
        return -1;
    }
    return *changed;
}

} // namespace usm
