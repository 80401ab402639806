#include "masters/master_store.h"

#include "db/database.h"
#include "db/sql.h"
#include "db/schema.h"

#include <QSqlError>
#include <QSqlQuery>

namespace masters {

Outcome Outcome::failed(const QString& error)
{
    Outcome o;
    o.ok = false;
    o.error = error;
    return o;
}

QString actualName(const MasterTable& t, int yearCode)
{
    return t.perYear ? schema::yearName(yearCode, t.base) : t.base;
}

QString sqlName(const MasterTable& t, int yearCode) { return schema::quoted(actualName(t, yearCode)); }

std::optional<qint64> parseCode(const QString& text, QString* error)
{
    bool ok = false;
    const qint64 code = text.trimmed().toLongLong(&ok);
    if (ok)
        return code;
    if (error)
        *error = QStringLiteral("\"%1\" is not a whole number").arg(text);
    return std::nullopt;
}

qint64 nextCode(QSqlDatabase db, const MasterTable& t, int yearCode)
{
    // Only proposed: nothing is reserved, and a failed read proposes 1.
    const QVariant max = db::scalar(db, QStringLiteral("SELECT MAX(%1) FROM %2")
                                            .arg(schema::quoted(t.codeColumn), sqlName(t, yearCode)))
                             .valueOr(QVariant());
    if (!max.isValid() || max.isNull())
        return 1;
    return max.toLongLong() + 1;
}

Outcome execute(QSqlDatabase db, const QString& sql, const QVariantList& values)
{
    const auto changed = db::exec(db, sql, values);
    if (!changed.ok())
        return Outcome::failed(changed.error());
    Outcome o;
    o.rows = *changed;
    return o;
}

Outcome countsAny(QSqlDatabase db, const QString& sql, const QVariantList& values, bool* any)
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec() || !q.next())
        return Outcome::failed(q.lastError().text());
    *any = q.value(0).toInt() > 0;
    return {};
}

NameLookup firstName(QSqlDatabase db, const QString& sql, const QVariantList& values)
{
    NameLookup r;
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        r.outcome = Outcome::failed(q.lastError().text());
        return r;
    }
    if (q.next()) {
        r.found = true;
        r.name = q.value(0).toString();
    }
    return r;
}

Outcome inTransaction(QSqlDatabase db, const std::function<Outcome()>& fn)
{
    if (!db.isOpen())
        return Outcome::failed(db.lastError().text().isEmpty() ? QStringLiteral("the database is not open")
                                                                 : db.lastError().text());
    db::Tx tx(db);
    if (!tx.ok())
        return Outcome::failed(tx.status().error());
    Outcome o = fn();
    if (!o.ok)
        return o;
    if (const Status committed = tx.commit(); !committed.ok())
        return Outcome::failed(committed.error());
    return o;
}

Outcome insertInto(QSqlDatabase db, const db::TableRef& table, const QVariantList& values)
{
    db::Tx tx(db);
    const Status written = db::insertRow(tx, table, values);
    if (!written.ok())
        return Outcome::failed(written.error());
    if (const Status committed = tx.commit(); !committed.ok())
        return Outcome::failed(committed.error());
    Outcome o;
    o.rows = 1;
    return o;
}

namespace {

const schema::Table* layoutOf(const MasterTable& t)
{
    return t.perYear ? schema::yearTable(t.base) : schema::fixedTable(t.base);
}

// Whether a row of the table has this name; a failed read is reported.
Outcome nameTaken(QSqlDatabase db, const MasterTable& t, int yearCode, const QString& name, bool* taken)
{
    return countsAny(db,
                     QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                         .arg(sqlName(t, yearCode), schema::quoted(t.nameColumn)),
                     {name}, taken);
}

} // namespace

Outcome insertRow(QSqlDatabase db, const MasterTable& t, int yearCode, const QVariantList& values,
                  bool refuseExistingName, const QString& name)
{
    const schema::Table* layout = layoutOf(t);
    if (!layout)
        return Outcome::failed(QStringLiteral("no table %1").arg(t.base));
    return inTransaction(db, [&]() -> Outcome {
        if (refuseExistingName) {
            bool taken = false;
            Outcome read = nameTaken(db, t, yearCode, name, &taken);
            if (!read.ok)
                return read;
            if (taken) {
                Outcome o;
                o.exists = true;
                return o;
            }
        }
        return insertInto(db, db::TableRef(layout, actualName(t, yearCode)), values);
    });
}

Outcome insertCoded(QSqlDatabase db, const MasterTable& t, int yearCode, const QString& code,
                    const QVariantList& rest, bool refuseExistingName, const QString& name)
{
    QString error;
    const auto number = parseCode(code, &error);
    if (!number)
        return Outcome::failed(error);
    return insertRow(db, t, yearCode, QVariantList{*number} + rest, refuseExistingName, name);
}

Outcome updateByCode(QSqlDatabase db, const MasterTable& t, int yearCode, const QString& code,
                     const QList<Assign>& set)
{
    QString error;
    const auto number = parseCode(code, &error);
    if (!number)
        return Outcome::failed(error);
    QStringList sets;
    QVariantList values;
    for (const Assign& a : set) {
        sets << schema::quoted(a.column) + QStringLiteral(" = ?");
        values << a.value;
    }
    values << *number;
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                            .arg(sqlName(t, yearCode), sets.join(QLatin1String(", ")), schema::quoted(t.codeColumn));
    return inTransaction(db, [&] { return execute(db, sql, values); });
}

Outcome deleteByCode(QSqlDatabase db, const MasterTable& t, int yearCode, const QString& code)
{
    QString error;
    const auto number = parseCode(code, &error);
    if (!number)
        return Outcome::failed(error);
    const QString sql =
        QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(sqlName(t, yearCode), schema::quoted(t.codeColumn));
    return inTransaction(db, [&] { return execute(db, sql, {*number}); });
}

NameLookup nameByCode(QSqlDatabase db, const MasterTable& t, int yearCode, const QString& code)
{
    NameLookup r;
    QString error;
    const auto number = parseCode(code, &error);
    if (!number) {
        r.outcome = Outcome::failed(error);
        return r;
    }
    return firstName(db,
                     QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                         .arg(schema::quoted(t.nameColumn), sqlName(t, yearCode), schema::quoted(t.codeColumn)),
                     {*number});
}

} // namespace masters
