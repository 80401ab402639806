#pragma once

#include "core/record_set.h"
#include "core/result.h"
#include "db/schema.h"
#include "db/tx.h"

#include <QList>
#include <QPair>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

// Statements built from the schema. Every column a statement names is checked against
// the table's declared layout before anything runs, so a misspelt column fails the
// first test that runs the statement, never silently in a clerk's save; values are
// converted to their columns' types (db/rows.h) and bound. Writers take the unit of
// work they belong to.
namespace db {

// What the tables hold for an empty text: a single blank, as the older files wrote it.
inline const QString Blank = QStringLiteral(" ");

// A declared table under its actual name: a fixed table, or a year's table.
class TableRef
{
public:
    static TableRef fixed(const QString& name);
    static TableRef year(int yearCode, const QString& base);
    // A print staging table of PRINT.db.
    static TableRef print(const QString& name);
    // The company table of EMPL.db.
    static TableRef emplCompany();
    // A table laid out as `layout` under another name.
    TableRef(const schema::Table* layout, QString actualName);

    // False for a name the schema does not declare: every statement on it fails.
    bool valid() const { return m_layout != nullptr; }
    const schema::Table* layout() const { return m_layout; }
    const QString& name() const { return m_name; }
    // The name quoted for SQL.
    QString sqlName() const;
    // The declared column, quoted for SQL; a failure naming the table when it has none.
    Result<QString> column(const QString& name) const;

private:
    const schema::Table* m_layout = nullptr;
    QString m_name;
};

// Column name and value pairs, in the order given.
using Values = QList<QPair<QString, QVariant>>;

// One condition: column, comparison, value. The comparison is one of =, <>, <, <=, >,
// >=, LIKE; "IS NULL" and "IS NOT NULL" take no value. The value is converted to the
// column's type, so a date compares as the ISO text the column holds.
struct Cond
{
    QString column;
    QString op;
    QVariant value;
};
inline Cond eq(const QString& column, const QVariant& value) { return {column, QStringLiteral("="), value}; }
// All conditions must hold; an empty list matches every row.
using Where = QList<Cond>;

// Columns of a table and the fields of working rows that fill them, column first.
using FieldMap = QList<QPair<QString, QString>>;
// Run by a save that writes working rows by field name, before it writes anything: the
// table must declare every column and the rows must have every field, since a row
// read by a name it lacks gives Null, which would be stored without a word. The
// failure names the first name missing.
Status checkFieldMap(const TableRef& table, const RecordSet& rows, const FieldMap& map);
// One working row's values under their columns (checked first with checkFieldMap).
Values rowValues(const RecordSet& rows, int row, const FieldMap& map);

// INSERT naming its columns: each value goes to the column named beside it, converted
// to that column's type (db/rows.h), and every column not named keeps its default. A
// text that does not read as a number for a number column is refused, naming the
// column, the table and the text: a writer hands numbers as numbers.
Status insert(Tx& tx, const TableRef& table, const Values& values);
// Copies the rows of `from` that match into `to` whole, column by column by name: every
// column of `from`'s layout must be declared in `to` (the copy fails before anything
// runs otherwise), and a column of `to` that `from` lacks keeps its default. The status
// counts the rows copied. Never a copy by position.
Status copyRows(Tx& tx, const TableRef& from, const TableRef& to, const Where& where = {});
// UPDATE of the rows that match; the status counts them.
Status update(Tx& tx, const TableRef& table, const Values& set, const Where& where);
// DELETE of the rows that match; the status counts them.
Status remove(Tx& tx, const TableRef& table, const Where& where);

struct Select
{
    QStringList columns; // empty for every column of the layout
    Where where = {};
    QStringList orderBy = {}; // "NAME" or "NAME DESC"
    int limit = -1;
};
Result<QList<QSqlRecord>> select(QSqlDatabase db, const TableRef& table, const Select& query);
// The texts of one column of the rows that match, in that column's order (a name list
// for a pick list).
Result<QStringList> selectTexts(QSqlDatabase db, const TableRef& table, const QString& column, const Where& where = {});
// The first column of rows as texts, in the rows' order.
QStringList firstColumnTexts(const QList<QSqlRecord>& rows);
// The first row of a select, or none.
Result<std::optional<QSqlRecord>> selectFirst(QSqlDatabase db, const TableRef& table, Select query);

// The next number of a numbered table, taken inside the save that stores it: the
// highest value of `column` among the rows that match, plus 1 (1 for none). The unit of
// work holds the write lock from its first statement, so two saves never take one
// number.
Result<qint64> nextNumber(Tx& tx, const TableRef& table, const QString& column, const Where& where = {});

} // namespace db
