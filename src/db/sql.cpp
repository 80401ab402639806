#include "db/sql.h"

#include "db/database.h"
#include "db/rows.h"

#include <cmath>

namespace db {

TableRef TableRef::fixed(const QString& name)
{
    const schema::Table* t = schema::fixedTable(name);
    return TableRef(t, t ? t->name : name);
}

TableRef TableRef::print(const QString& name)
{
    const schema::Table* t = schema::printTable(name);
    return TableRef(t, t ? t->name : name);
}

TableRef TableRef::emplCompany()
{
    const schema::Table& t = schema::emplCompany();
    return TableRef(&t, t.name);
}

TableRef TableRef::year(int yearCode, const QString& base)
{
    const schema::Table* t = schema::yearTable(base);
    return TableRef(t, schema::yearName(yearCode, t ? t->name : base));
}

TableRef::TableRef(const schema::Table* layout, QString actualName) : m_layout(layout), m_name(std::move(actualName)) {}

QString TableRef::sqlName() const { return schema::quoted(m_name); }

Result<QString> TableRef::column(const QString& name) const
{
    if (!m_layout)
        return Result<QString>::failure(QStringLiteral("no table %1 is declared").arg(m_name));
    const int i = m_layout->indexOf(name);
    if (i < 0)
        return Result<QString>::failure(QStringLiteral("table %1 has no column %2").arg(m_name, name));
    return schema::quoted(m_layout->columns[i].name);
}

namespace {

// A column checked and a value converted for it.
struct Bound
{
    QString column;
    QVariant value;
};

// A value that its column cannot take fails naming the column, the text and the table.
Result<Bound> bind(const TableRef& table, const QString& column, const QVariant& value)
{
    if (!table.valid())
        return table.column(column).status();
    const int i = table.layout()->indexOf(column);
    if (i < 0)
        return table.column(column).status();
    const auto& col = table.layout()->columns[i];
    const auto v = rows::convert(value, col);
    if (!v.ok())
        return Result<Bound>::failure(QStringLiteral("%1 in %2").arg(v.error(), table.name()));
    return Bound{schema::quoted(col.name), *v};
}

bool knownOp(const QString& op)
{
    static const QStringList ops = {QStringLiteral("="),  QStringLiteral("<>"), QStringLiteral("<"),
                                    QStringLiteral("<="), QStringLiteral(">"),  QStringLiteral(">="),
                                    QStringLiteral("LIKE")};
    return ops.contains(op, Qt::CaseInsensitive);
}

bool nullOp(const QString& op)
{
    return op.compare(QLatin1String("IS NULL"), Qt::CaseInsensitive) == 0
        || op.compare(QLatin1String("IS NOT NULL"), Qt::CaseInsensitive) == 0;
}

// " WHERE a = ? AND b < ?" with its values; empty for no condition.
Status whereClause(const TableRef& table, const Where& where, QString* sql, QVariantList* values)
{
    QStringList parts;
    for (const Cond& c : where) {
        if (nullOp(c.op)) {
            const auto name = table.column(c.column);
            if (!name.ok())
                return name.status();
            parts << *name + QLatin1Char(' ') + c.op.toUpper();
            continue;
        }
        if (!knownOp(c.op))
            return Status::failure(QStringLiteral("unknown comparison %1").arg(c.op));
        const auto b = bind(table, c.column, c.value);
        if (!b.ok())
            return b.status();
        parts << b->column + QLatin1Char(' ') + c.op.toUpper() + QStringLiteral(" ?");
        *values << b->value;
    }
    if (!parts.isEmpty())
        *sql += QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
    return Status::success();
}

Status write(Tx& tx, const QString& sql, const QVariantList& values)
{
    const auto n = exec(tx, sql, values);
    if (!n.ok())
        return n.status();
    return Status::success(*n);
}

// The INSERT of a table's columns, by their places in its layout, made once: a save
// writes the same few shapes row after row, and naming and joining the columns cost a
// row more than binding its values.
struct InsertShape
{
    const schema::Table* layout;
    QString table;
    QList<int> columns;
    bool operator==(const InsertShape&) const = default;
};
size_t qHash(const InsertShape& s, size_t seed = 0)
{
    return qHashMulti(seed, s.layout, s.table, s.columns);
}

const QString& insertText(const TableRef& table, const QList<int>& columns)
{
    thread_local QHash<InsertShape, QString> made;
    InsertShape shape{table.layout(), table.name(), columns};
    auto found = made.constFind(shape);
    if (found != made.constEnd())
        return found.value();
    // Tables named from a year's values are few; a set grown past all of them starts anew.
    if (made.size() >= 512)
        made.clear();
    QStringList names, marks;
    for (const int i : columns) {
        names << schema::quoted(table.layout()->columns[i].name);
        marks << QStringLiteral("?");
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table.sqlName(), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    return made.insert(std::move(shape), sql).value();
}

} // namespace

Status insert(Tx& tx, const TableRef& table, const Values& values)
{
    if (!table.valid())
        return bind(table, values.isEmpty() ? QString() : values.first().first, {}).status();
    QList<int> columns;
    QVariantList converted;
    columns.reserve(values.size());
    converted.reserve(values.size());
    for (const auto& [column, value] : values) {
        const int i = table.layout()->indexOf(column);
        if (i < 0)
            return table.column(column).status();
        const auto v = rows::convert(value, table.layout()->columns[i]);
        if (!v.ok())
            return Status::failure(QStringLiteral("%1 in %2").arg(v.error(), table.name()));
        columns << i;
        converted << *v;
    }
    // A copy: the text must outlive a set that starts anew while it runs.
    const QString sql = insertText(table, columns);
    return write(tx, sql, converted);
}

Status update(Tx& tx, const TableRef& table, const Values& set, const Where& where)
{
    QStringList sets;
    QVariantList values;
    for (const auto& [column, value] : set) {
        const auto b = bind(table, column, value);
        if (!b.ok())
            return b.status();
        sets << b->column + QStringLiteral(" = ?");
        values << b->value;
    }
    if (sets.isEmpty())
        return Status::failure(QStringLiteral("nothing to set in %1").arg(table.name()));
    QString sql = QStringLiteral("UPDATE %1 SET %2").arg(table.sqlName(), sets.join(QStringLiteral(", ")));
    const Status w = whereClause(table, where, &sql, &values);
    if (!w.ok())
        return w;
    return write(tx, sql, values);
}

Status checkFieldMap(const TableRef& table, const RecordSet& rows, const FieldMap& map)
{
    for (const auto& [column, field] : map) {
        if (const auto c = table.column(column); !c)
            return c.status();
        if (!rows.hasField(field))
            return Status::failure(
                QStringLiteral("the rows for %1 have no field %2 (for the column %3)").arg(table.name(), field, column));
    }
    return Status::success();
}

Values rowValues(const RecordSet& rows, int row, const FieldMap& map)
{
    Values v;
    v.reserve(map.size());
    for (const auto& [column, field] : map)
        v << qMakePair(column, rows.value(row, field));
    return v;
}

Status copyRows(Tx& tx, const TableRef& from, const TableRef& to, const Where& where)
{
    if (!from.valid() || !to.valid())
        return Status::failure(QStringLiteral("no table %1 is declared").arg(from.valid() ? to.name() : from.name()));
    QStringList cols;
    for (const schema::Column& c : from.layout()->columns) {
        const auto name = to.column(c.name);
        if (!name.ok())
            return name.status();
        cols << *name;
    }
    const QString list = cols.join(QLatin1Char(','));
    QString sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(to.sqlName(), list, from.sqlName());
    QVariantList values;
    const Status w = whereClause(from, where, &sql, &values);
    if (!w.ok())
        return w;
    return write(tx, sql, values);
}

Status remove(Tx& tx, const TableRef& table, const Where& where)
{
    if (!table.valid())
        return Status::failure(QStringLiteral("no table %1 is declared").arg(table.name()));
    QString sql = QStringLiteral("DELETE FROM %1").arg(table.sqlName());
    QVariantList values;
    const Status w = whereClause(table, where, &sql, &values);
    if (!w.ok())
        return w;
    return write(tx, sql, values);
}

Result<QList<QSqlRecord>> select(QSqlDatabase db, const TableRef& table, const Select& query)
{
    if (!table.valid())
        return Result<QList<QSqlRecord>>::failure(QStringLiteral("no table %1 is declared").arg(table.name()));
    QStringList cols;
    for (const QString& c : query.columns) {
        const auto name = table.column(c);
        if (!name.ok())
            return name.status();
        cols << *name;
    }
    if (cols.isEmpty())
        for (const schema::Column& c : table.layout()->columns)
            cols << schema::quoted(c.name);
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(cols.join(QStringLiteral(", ")), table.sqlName());
    QVariantList values;
    const Status w = whereClause(table, query.where, &sql, &values);
    if (!w.ok())
        return w;
    QStringList order;
    for (const QString& o : query.orderBy) {
        const QStringList words = o.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const bool desc = words.size() == 2 && words[1].compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
        const bool asc = words.size() == 2 && words[1].compare(QLatin1String("ASC"), Qt::CaseInsensitive) == 0;
        if (words.isEmpty() || words.size() > 2 || (words.size() == 2 && !desc && !asc))
            return Result<QList<QSqlRecord>>::failure(QStringLiteral("cannot order by %1").arg(o));
        const auto name = table.column(words[0]);
        if (!name.ok())
            return name.status();
        order << *name + (desc ? QStringLiteral(" DESC") : QString());
    }
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    if (query.limit >= 0)
        sql += QStringLiteral(" LIMIT %1").arg(query.limit);
    return db::query(db, sql, values);
}

Result<QStringList> selectTexts(QSqlDatabase db, const TableRef& table, const QString& column, const Where& where)
{
    const auto rows = select(db, table, {{column}, where, {column}});
    if (!rows.ok())
        return rows.status();
    return firstColumnTexts(*rows);
}

QStringList firstColumnTexts(const QList<QSqlRecord>& rows)
{
    QStringList texts;
    for (const QSqlRecord& r : rows)
        texts << r.value(0).toString();
    return texts;
}

Result<std::optional<QSqlRecord>> selectFirst(QSqlDatabase db, const TableRef& table, Select query)
{
    query.limit = 1;
    const auto rows = select(db, table, query);
    if (!rows.ok())
        return rows.status();
    if (rows->isEmpty())
        return std::optional<QSqlRecord>();
    return std::optional<QSqlRecord>(rows->first());
}

Result<qint64> nextNumber(Tx& tx, const TableRef& table, const QString& column, const Where& where)
{
    if (Status s = tx.workable(); !s.ok())
        return s;
    const auto name = table.column(column);
    if (!name.ok())
        return name.status();
    QString sql = QStringLiteral("SELECT MAX(%1) FROM %2").arg(*name, table.sqlName());
    QVariantList values;
    const Status w = whereClause(table, where, &sql, &values);
    if (!w.ok())
        return w;
    const auto max = scalar(tx.db(), sql, values);
    if (!max.ok())
        return max.status();
    if (!max->isValid() || max->isNull())
        return qint64(1);
    return static_cast<qint64>(std::floor(max->toDouble())) + 1;
}

} // namespace db
