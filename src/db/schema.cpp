/*
 * Holds the declared table layouts and turns them into SQLite tables, indexes and triggers. The
 * layouts are built once and looked up by name without regard to case; year tables are declared by
 * base name and get their year's number in front when created. create() does the whole job for one
 * table, including the tables its triggers write to, and createFixed() repeats it for the fixed
 * ones. The statements say IF NOT EXISTS, so running them on an existing database adds what is
 * absent and changes nothing that is there.
 */
#include "db/schema.h"

#include <QSqlError>
#include <QSqlQuery>

namespace schema {

// Declared in schema_tables.cpp.
QList<Table> declaredFixedTables();
QList<Table> declaredYearTables();

int Table::indexOf(const QString& column) const
{
    // Writers mostly name a column as the layout spells it; the exact comparison is
    // cheap enough to try first on every row a save writes.
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].name == column)
            return i;
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const QList<Table>& fixedTables()
{
    // Built on first use and never changed, so the pointers that fixedTable() hands out stay good
    // for the rest of the run; yearTables() works alike.
    static const QList<Table> tables = declaredFixedTables();
    return tables;
}

const QList<Table>& yearTables()
{
    static const QList<Table> tables = declaredYearTables();
    return tables;
}

const Table* fixedTable(const QString& name)
{
    for (const Table& t : fixedTables())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

const Table* yearTable(const QString& base)
{
    for (const Table& t : yearTables())
        if (t.name.compare(base, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

// Year 12 and "LEDGER" give "12LEDGER". Such a name begins with a digit, so SQL accepts it only in
// quotes.
QString yearName(int yearCode, const QString& base) { return QString::number(yearCode) + base; }

QString quoted(const QString& name)
{
    // Made in one piece: every column a save writes is named through here, on every row.
    const qsizetype quotes = name.count(QLatin1Char('"'));
    // Room for the name, its two outer quotes and one more for each inner quote, which is doubled:
    // a"b has 3 characters and takes 3 + 1 + 2 = 6. The count must match what the loop writes,
    // since the buffer starts uninitialized.
    QString out(name.size() + quotes + 2, Qt::Uninitialized);
    QChar* d = out.data();
    *d++ = QLatin1Char('"');
    for (const QChar c : name) {
        *d++ = c;
        if (c == QLatin1Char('"'))
            *d++ = c;
    }
    *d = QLatin1Char('"');
    return out;
}

namespace {
QString sqlType(Type t)
{
    switch (t) {
    case Type::Text:
    case Type::Memo:
        // NOCASE makes comparisons, sorting and keys on the column ignore the case of ASCII
        // letters. Dates go without it, as ISO text already sorts by day.
        return QStringLiteral("TEXT COLLATE NOCASE");
    case Type::Date:
        return QStringLiteral("TEXT");
    case Type::Integer:
    case Type::Long:
    case Type::Wide:
        return QStringLiteral("INTEGER");
    case Type::Number:
    case Type::Single:
    case Type::Double:
        return QStringLiteral("REAL");
    }
    return QStringLiteral("TEXT");
}
} // namespace

QString columnSql(const Column& column) { return quoted(column.name) + QLatin1Char(' ') + sqlType(column.type); }

QString createSql(const Table& table, const QString& actualName)
{
    QStringList cols;
    for (const Column& c : table.columns)
        cols << columnSql(c);
    if (table.primaryKey.isEmpty())
        return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(quoted(actualName), cols.join(QLatin1String(", ")));
    QStringList key;
    // The key is one comma-separated text: "NAME, YM" becomes ("NAME", "YM"). Such a table has no
    // rowid and SQLite allows no Null in its key columns.
    for (const QString& c : table.primaryKey.split(QLatin1Char(',')))
        key << quoted(c.trimmed());
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2, PRIMARY KEY (%3)) WITHOUT ROWID")
        .arg(quoted(actualName), cols.join(QLatin1String(", ")), key.join(QLatin1String(", ")));
}

bool create(QSqlDatabase& db, const Table& table, const QString& actualName, QString* error)
{
    QSqlQuery q(db);
    if (!q.exec(createSql(table, actualName))) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    // One counter runs through the plain and then the unique indexes, giving ix_12LEDGER_1,
    // ix_12LEDGER_2 and so on. An index put in before others therefore takes a name that an
    // existing database may already use, and IF NOT EXISTS then leaves the old index standing.
    int n = 0;
    auto makeIndex = [&](const QString& index, const char* kind) {
        // The list is cut at every comma, so an expression must not contain one itself.
        QStringList cols;
        // A part with a bracket is an expression ("CAST(DREF AS REAL)"), written as it stands.
        for (const QString& c : index.split(QLatin1Char(',')))
            cols << (c.contains(QLatin1Char('(')) ? c.trimmed() : quoted(c.trimmed()));
        const QString name = QStringLiteral("ix_%1_%2").arg(actualName).arg(++n);
        const QString sql = QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
                                .arg(QLatin1String(kind), quoted(name), quoted(actualName),
                                     cols.join(QLatin1String(", ")));
        if (q.exec(sql))
            return true;
        if (error)
            *error = q.lastError().text();
        return false;
    };
    for (const QString& index : table.indexes)
        if (!makeIndex(index, ""))
            return false;
    for (const QString& index : table.unique)
        if (!makeIndex(index, "UNIQUE "))
            return false;
    // The year is what stands before the base name: "12LEDGER" less "LEDGER" leaves "12". For a
    // fixed table it stays empty.
    const QString year = actualName.endsWith(table.name, Qt::CaseInsensitive) && table.perYear()
                             ? actualName.left(actualName.size() - table.name.size())
                             : QString();
    // The tables the triggers write to are made before the triggers, so no write can fire one
    // whose target is absent. Tables must not name each other here in a circle, or the calls would
    // not end.
    for (const QString& base : table.triggerTables) {
        const Table* written = table.perYear() ? yearTable(base) : fixedTable(base);
        if (!written || !create(db, *written, year + base, error))
            return false;
    }
    // Taken as a copy, because filling in the marks edits the text and the declared layout must
    // keep them for the next year.
    for (QString trigger : table.triggers) {
        trigger.replace(QLatin1String("{table}"), actualName).replace(QLatin1String("{year}"), year);
        if (!q.exec(trigger)) {
            if (error)
                *error = q.lastError().text();
            return false;
        }
    }
    return true;
}

bool createFixed(QSqlDatabase& db, QString* error)
{
    // Stops at the first failure; tables made before it stay unless the caller rolls back.
    for (const Table& t : fixedTables())
        if (!create(db, t, t.name, error))
            return false;
    return true;
}

} // namespace schema
