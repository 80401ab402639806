#include "masters/item_store.h"

#include "db/rows.h"
#include "db/schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace masters {

namespace {

QString scheem(int yearCode) { return schema::quoted(schema::yearName(yearCode, QStringLiteral("SCHEEM"))); }
QString account(int yearCode) { return schema::quoted(schema::yearName(yearCode, QStringLiteral("ACCOUNT"))); }

QVariantList accountRow(const QString& name)
{
    QVariantList row{name, QStringLiteral(" "), ItemAccountGroup, 0, QStringLiteral("C")};
    for (int i = 0; i < 13; ++i) // ADD1 to TIN
        row << QStringLiteral(" ");
    row << ItemAccountEntry;
    return row;
}

} // namespace

ItemSave saveItem(QSqlDatabase db, int yearCode, const Item& item)
{
    ItemSave result;
    result.outcome = inTransaction(db, [&]() -> Outcome {
        bool any = false;
        Outcome read = countsAny(
            db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SG_NAME = ?").arg(scheem(yearCode)), {item.name}, &any);
        if (!read.ok)
            return read;
        if (any) {
            result.itemExists = true;
            return {};
        }
        // SG_CODE, SG_NAME, GR_NAME, PRICE, TAX, OP_BAL, and the seventh column.
        Outcome o = insertInto(db, db::TableRef::year(yearCode, QStringLiteral("SCHEEM")),
                               {item.code, item.name, item.group, item.price, item.tax, 0, 0});
        if (!o.ok)
            return o;
        Outcome written;
        written.rows = 1;
        // An account of that name, of whatever kind, is not made twice; the item stays.
        read = countsAny(db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NAME = ?").arg(account(yearCode)),
                         {item.name}, &any);
        if (!read.ok)
            return read;
        if (any) {
            result.accountExists = true;
            return written;
        }
        o = insertInto(db, db::TableRef::year(yearCode, QStringLiteral("ACCOUNT")), accountRow(item.name));
        if (!o.ok)
            return o;
        written.rows = 2;
        return written;
    });
    if (!result.outcome.ok)
        result.accountExists = false;
    return result;
}

Outcome updateItem(QSqlDatabase db, int yearCode, const QString& loadedName, const ItemChange& change)
{
    QString sets = QStringLiteral("SG_NAME = ?, GR_NAME = ?, PRICE = ?");
    QVariantList values{change.name, change.group, change.price};
    if (change.tax) {
        sets += QStringLiteral(", TAX = ?");
        values << *change.tax;
    }
    if (change.opBal) {
        sets += QStringLiteral(", OP_BAL = ?");
        values << *change.opBal;
    }
    values << loadedName;
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE SG_NAME = ?").arg(scheem(yearCode), sets);
    return inTransaction(db, [&] { return execute(db, sql, values); });
}

Outcome deleteItem(QSqlDatabase db, int yearCode, const QString& name)
{
    return inTransaction(db, [&]() -> Outcome {
        Outcome items = execute(db, QStringLiteral("DELETE FROM %1 WHERE SG_NAME = ?").arg(scheem(yearCode)), {name});
        if (!items.ok)
            return items;
        Outcome accounts = execute(
            db, QStringLiteral("DELETE FROM %1 WHERE NAME = ? AND ENTRY_TY = ?").arg(account(yearCode)),
            {name, ItemAccountEntry});
        if (!accounts.ok)
            return accounts;
        accounts.rows += items.rows;
        return accounts;
    });
}

LoadedItem loadItem(QSqlDatabase db, int yearCode, const QString& name)
{
    LoadedItem item;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT SG_CODE, SG_NAME, GR_NAME, PRICE, TAX, OP_BAL FROM %1 WHERE SG_NAME = ?")
                  .arg(scheem(yearCode)));
    q.addBindValue(name);
    if (!q.exec()) {
        item.outcome = Outcome::failed(q.lastError().text());
        return item;
    }
    if (!q.next())
        return item;
    item.found = true;
    item.code = q.value(0);
    item.name = q.value(1);
    item.group = q.value(2);
    item.price = q.value(3);
    item.tax = q.value(4);
    item.opBal = q.value(5);
    return item;
}

QStringList departments(QSqlDatabase db)
{
    QStringList names;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT WT_NAME FROM WTM ORDER BY WT_NAME")))
        return names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

NameLookup findDepartment(QSqlDatabase db, const QString& name)
{
    return firstName(db, QStringLiteral("SELECT WT_NAME FROM WTM WHERE WT_NAME = ?"), {name});
}

std::optional<double> parseNumber(const QString& text, QString* error)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (ok)
        return d;
    if (error)
        *error = QStringLiteral("\"%1\" is not a number").arg(text);
    return std::nullopt;
}

} // namespace masters
