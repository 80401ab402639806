#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// Every table of the program, declared once: name, columns in order, types. First
// start, year creation and tests build tables from here; nothing else writes CREATE
// TABLE. Text columns compare without regard to letter case (COLLATE NOCASE); dates
// are ISO text yyyy-mm-dd.
namespace schema {

enum class Type {
    Text,    // short text
    Memo,    // long text
    Number,  // a number whose kind the layout leaves open (stored as REAL)
    Single,  // 4-byte floating point as the screens use it (stored as REAL)
    Double,  // 8-byte floating point
    Integer, // 16-bit whole number
    Long,    // 32-bit whole number
    Wide,    // 64-bit whole number: a whole-rupee amount, as large as a bill may hold
    Date,    // ISO date text
};

struct Column
{
    QString name;
    Type type;
};

// What year creation does with a per-year table.
enum class Year {
    Fixed,     // not a year table
    Kept,      // copied into the new year with its rows
    Emptied,   // made empty in the new year
    NotCopied, // a year table that year creation does not make
};

struct Table
{
    QString name; // base name for a year table
    Year year = Year::Fixed;
    QList<Column> columns;
    // Indexes to make: each entry a comma-separated column list.
    QStringList indexes = {};
    // Unique indexes (a key the database itself refuses to repeat), in the same form.
    QStringList unique = {};
    // The table's key, in the same form: when set, the rows are stored in the key's order
    // (WITHOUT ROWID), so a read in that order finds every column in the key's own pages.
    QString primaryKey = {};
    // Triggers to make with the table: CREATE TRIGGER IF NOT EXISTS statements in which
    // {table} stands for the table's actual name and {year} for the year code that
    // prefixes it (empty for a fixed table); neither is quoted there.
    QStringList triggers = {};
    // The tables (base names, of the same year) the triggers write: made first, since a
    // trigger that names a missing table breaks every later ALTER TABLE of the file.
    QStringList triggerTables = {};

    bool perYear() const { return year != Year::Fixed; }
    int indexOf(const QString& column) const; // case-insensitive; -1 when absent
};

// Fixed tables of EMPLOYEE.db (no year code).
const QList<Table>& fixedTables();
// Year tables, in the order year creation makes them (Kept and Emptied), then those
// it does not make (NotCopied).
const QList<Table>& yearTables();

// The print staging tables of PRINT.db (no year code): each print empties its table
// and writes the rows of one document for the named report to read.
const QList<Table>& printTables();
const Table* printTable(const QString& name);

// The table of EMPL.db, the payroll's company file: `company`, whose first row gives
// the company's name and its PF, group and ESI codes. No screen writes it.
const Table& emplCompany();
// Creates `company` in EMPL.db when missing, with one row of empty texts.
bool createEmpl(QSqlDatabase& db, QString* error = nullptr);

// The kinds of document whose story DOC_STORY keeps (its lines and its totals table, by
// their base names, year tables or, `fixed`, fixed ones). Each of the two tables has a
// story table of its own in the year (`storyTableName`): per act, the rows the document
// held after it, in their stored order, as the document table's columns (less the time
// of day and what was paid on it since), after ACT_ID (the act's rowid in DOC_STORY)
// and SEQ (the row's place among the act's rows, from 0).
struct StoryKind
{
    QString lines, totals;
    bool fixed = false;
    // What DOC_STORY's KIND holds for it: the lines table's name, a fixed one told apart
    // from the year's table of that name.
    QString name() const { return fixed ? QStringLiteral("FIXED ") + lines : lines; }
};
QList<StoryKind> storyKinds();
QString storyTableName(const QString& base, bool fixed = false);
// The columns before a story table's own figures (ACT_ID, SEQ).
constexpr int StoryKeyColumns = 2;

// A fixed table, or a year table by its base name; nullptr when unknown.
const Table* fixedTable(const QString& name);
const Table* yearTable(const QString& base);

// The per-year name: year code in decimal followed by the base name ("4LEDGER").
QString yearName(int yearCode, const QString& base);
// The name quoted for SQL ("\"4LEDGER\"").
QString quoted(const QString& name);

// A column's definition for CREATE TABLE and ALTER TABLE ADD COLUMN.
QString columnSql(const Column& column);
QString createSql(const Table& table, const QString& actualName);
// Creates the table (and its indexes) under actualName when it does not exist.
bool create(QSqlDatabase& db, const Table& table, const QString& actualName, QString* error = nullptr);
// Creates every fixed table.
bool createFixed(QSqlDatabase& db, QString* error = nullptr);
// Creates every print staging table that PRINT.db does not hold yet.
bool createPrint(QSqlDatabase& db, QString* error = nullptr);

} // namespace schema
