#pragma once

#include "common/form/keys/callertag.h"
#include "core/result.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>

// The master search: which table each caller word lists, and what a pick hands over to
// the master that asked.
namespace masters::search {

// The value of a pick a column goes to.
enum class Slot { Code, Name, Text1, Text2, Text3, Text4, Num1, Num2, Num3 };

// What a pick hands the master that asked: the columns its source copies, each in
// its slot; a slot no column fills is empty (0 for a number).
struct Found
{
    QString code{}, name{}, text1{}, text2{}, text3{}, text4{};
    // Stored figures (rates, amounts, percents), every digit they hold.
    double num1 = 0, num2 = 0, num3 = 0;
    bool operator==(const Found&) const = default;
};

struct Copy
{
    QString column;
    Slot slot;
};

struct Source
{
    CallerTag tag;      // the caller word FIND is opened with
    QString table;      // fixed name, or base name of a year table
    bool perYear = false;
    QString nameColumn; // orders the list, fills it, and is what a pick compares
    QString form;       // the master whose FILLFIELDS the pick calls
    QList<Copy> copies; // in the order they are copied
};

// What a caller word lists and hands over; nullptr for a word no master uses.
const Source* sourceFor(CallerTag tag);
const QList<Source>& sources();

// Every row of the word's table in name order, or the failure that kept it from being read.
Result<QList<QSqlRecord>> listRows(QSqlDatabase db, const Source& source, int yearCode);
// The names to list: the rows' name column as text, Null names left out.
QStringList names(const Source& source, const QList<QSqlRecord>& rows);
// The first row whose name equals text exactly (letter case counts); -1 for none.
int findRow(const Source& source, const QList<QSqlRecord>& rows, const QString& text);
// The row's columns as the pick hands them over, in the order of source.copies; a Null
// or unreadable column leaves its slot empty.
Found found(const Source& source, const QSqlRecord& row);

} // namespace masters::search
