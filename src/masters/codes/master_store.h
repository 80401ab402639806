#pragma once

#include "core/result.h"
#include "db/sql.h"
#include "db/tx.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

// Storing the simple masters: tables kept by a whole-number code and a name. Writers
// work inside the unit of work they are handed and never commit it; readers report a
// table that cannot be read. No function reads a screen; values are always bound.
namespace masters {

// A master table: a fixed table, or a year table by its base name.
struct MasterTable
{
    QString base;
    bool perYear = false;
    QString codeColumn;
    QString nameColumn;
};

// A row of a code-and-name table.
struct CodeName
{
    qint64 code = 0;
    QString name;
};

// The table in the given year (a fixed table is the same in every year).
db::TableRef tableRef(const MasterTable& t, int yearCode);

// The code a code box holds: a whole number, else the failure saying the text is none.
// Text that is not a whole number never reaches a statement.
Result<qint64> parseCode(const QString& text);

// The code to propose for a new row: the highest code plus 1, 1 for an empty table.
// Nothing is reserved: the save decides (see Numbering).
Result<qint64> nextCode(QSqlDatabase db, const MasterTable& t, int yearCode);

// How a new row's code is taken. A code the user typed or found is stored as given
// (several rows may share it, as they always could); a code the form proposed that
// another save took meanwhile gives way to the next free code, taken inside the save.
enum class Numbering { AsGiven, NextWhenTaken };

// What a save of a new row did.
struct Saved
{
    // The table had the name already (letter case ignored): nothing was written.
    bool nameExists = false;
    // The code the row was stored under.
    qint64 code = 0;
    int rows = 0;
};

// Writes one row: the code in the code column, then the named columns of `rest`,
// converted to the columns' types. With refuseName, a row of that name stops the save.
Result<Saved> insertCoded(db::Tx& tx, const MasterTable& t, int yearCode, qint64 code, Numbering numbering,
                          const db::Values& rest, const std::optional<QString>& refuseName = std::nullopt);
// The reason of a refusal by a master's store: another entry holds the name.
inline constexpr int NameTaken = 1;

// Sets the columns of every row with that code; the status counts them. With refuseName,
// a name a row of another code holds (letter case ignored) is refused (NameTaken) and
// nothing written: a rename never makes a second entry of a name.
Status updateByCode(db::Tx& tx, const MasterTable& t, int yearCode, qint64 code, const db::Values& set,
                    const std::optional<QString>& refuseName = std::nullopt);
// Removes every row with that code; the status counts them.
Status deleteByCode(db::Tx& tx, const MasterTable& t, int yearCode, qint64 code);

// The name of the first row with that code; none when no row has it.
Result<std::optional<QString>> nameByCode(QSqlDatabase db, const MasterTable& t, int yearCode, qint64 code);
// Whether a row has that name, letter case ignored (the table compares so).
Result<bool> nameTaken(QSqlDatabase db, const MasterTable& t, int yearCode, const QString& name);


} // namespace masters
