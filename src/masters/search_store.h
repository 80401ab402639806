#pragma once

#include "core/result.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>

struct AppState;

// The master search: which table each caller word lists, and what a pick hands over to
// the master that asked.
namespace masters::search {

// The program-wide hand-over value a column goes to.
enum class Slot { Code, Name, Text1, Text2, Text3, Text4, Num1, Num2, Num3 };

struct Copy
{
    QString column;
    Slot slot;
    // Null gives 0 (else a Null column leaves its value as it was).
    bool zeroWhenNull = false;
};

struct Source
{
    QString tag;        // the CallerTag word, compared exactly
    QString table;      // fixed name, or base name of a year table
    bool perYear = false;
    QString nameColumn; // orders the list, fills it, and is what a pick compares
    QString form;       // the master whose FILLFIELDS the pick calls
    QList<Copy> copies; // in the order they are copied
};

// What a caller word lists and hands over; nullptr for a word no master uses.
const Source* sourceFor(const QString& tag);
const QList<Source>& sources();

// Every row of the word's table in name order, or the failure that kept it from being read.
Result<QList<QSqlRecord>> listRows(QSqlDatabase db, const Source& source, int yearCode);
// The names to list: the rows' name column as text, Null names left out.
QStringList names(const Source& source, const QList<QSqlRecord>& rows);
// The first row whose name equals text exactly (letter case counts); -1 for none.
int findRow(const Source& source, const QList<QSqlRecord>& rows, const QString& text);
// Copies the row's columns into the hand-over values, in the order of source.copies.
void handOver(const Source& source, const QSqlRecord& row, AppState& state);

} // namespace masters::search
