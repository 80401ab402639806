#pragma once

#include "db/sql.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

// Storing the simple masters: tables kept by a whole-number code and a name. Every
// function is one transaction over values; none reads a screen. Values are always bound.
namespace masters {

// What an operation did: ok with the number of rows written or removed, or the
// database's description of the statement that failed (nothing was changed then).
struct Outcome
{
    bool ok = true;
    QString error;
    int rows = 0;
    // The name was there already: nothing was written.
    bool exists = false;

    static Outcome failed(const QString& error);
};

// A master table: a fixed table, or a year table by its base name.
struct MasterTable
{
    QString base;
    bool perYear = false;
    QString codeColumn;
    QString nameColumn;
};

// The table's name in the given year, quoted for SQL.
QString sqlName(const MasterTable& t, int yearCode);
// The same, unquoted.
QString actualName(const MasterTable& t, int yearCode);

// The code a code box holds: a whole number, else no value and the reason in *error.
// Text that is not a whole number never reaches a statement.
std::optional<qint64> parseCode(const QString& text, QString* error);

// The highest code plus 1; 1 for an empty table or a table that cannot be read.
qint64 nextCode(QSqlDatabase db, const MasterTable& t, int yearCode);

// Writes one row by position (values in the layout's order, converted to the columns'
// types). With refuseExistingName, a row whose name equals `name` (letter case ignored,
// as the table compares) stops the save: Outcome.exists, nothing written.
Outcome insertRow(QSqlDatabase db, const MasterTable& t, int yearCode, const QVariantList& values,
                  bool refuseExistingName = false, const QString& name = QString());

// The same for a row that begins with the code box's number: `code` must be a whole
// number, `rest` holds the values after it.
Outcome insertCoded(QSqlDatabase db, const MasterTable& t, int yearCode, const QString& code,
                    const QVariantList& rest, bool refuseExistingName = false, const QString& name = QString());

struct Assign
{
    QString column;
    QVariant value;
};

// Sets the columns of every row whose code equals `code`; Outcome.rows says how many.
Outcome updateByCode(QSqlDatabase db, const MasterTable& t, int yearCode, const QString& code,
                     const QList<Assign>& set);
// Removes every row whose code equals `code`.
Outcome deleteByCode(QSqlDatabase db, const MasterTable& t, int yearCode, const QString& code);

struct NameLookup
{
    Outcome outcome;
    bool found = false;
    QString name;
};
// The name of the first row whose code equals `code`.
NameLookup nameByCode(QSqlDatabase db, const MasterTable& t, int yearCode, const QString& code);

// Runs fn inside one transaction; commits when it returns ok, else rolls back.
Outcome inTransaction(QSqlDatabase db, const std::function<Outcome()>& fn);
// One row written by position, inside the unit of work open on db (or its own).
Outcome insertInto(QSqlDatabase db, const db::TableRef& table, const QVariantList& values);
// One statement with bound values, rows affected counted into the outcome.
Outcome execute(QSqlDatabase db, const QString& sql, const QVariantList& values);
// Runs a SELECT COUNT(*) with bound values: *any says whether it counted a row; a failed
// read is reported and leaves *any as it was.
Outcome countsAny(QSqlDatabase db, const QString& sql, const QVariantList& values, bool* any);
// Runs a query with bound values: the first column of its first row is the name found.
NameLookup firstName(QSqlDatabase db, const QString& sql, const QVariantList& values);

} // namespace masters
