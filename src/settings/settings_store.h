#pragma once

#include "common/rptsettings.h"

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// Reading and writing the one-row settings tables RPTSS and SC of EMPLOYEE.db. The
// tables are read by their first row and written with UPDATEs without a WHERE clause
// (the table holds one row; a second row would change with it). Each screen writes
// only the columns it owns; every value goes in as a bound parameter.
namespace settingsstore {

// The outcome of a save. A save writes nothing unless every table it names had a row
// and every statement succeeded.
struct WriteResult
{
    enum Status { Written, NoRow, Failed };
    Status status = Failed;
    QString error; // the database's description when Failed

    bool written() const { return status == Written; }
    // Why nothing was saved, in words for the message the screen shows.
    QString reason() const;
};

// The first row of RPTSS (or SC); no value when the table has no row or cannot be read.
// Columns are found by name without regard to case.
std::optional<QSqlRecord> readSettingsRow(QSqlDatabase db);
std::optional<QSqlRecord> readScreenRow(QSqlDatabase db);

// Copies the named columns of the row into the settings. A missing or null column
// leaves its field as it was, except that a null column of nullGivesEmpty becomes
// empty text.
void takeColumns(const QSqlRecord& row, const QStringList& columns, RptSettings& rpt,
                 const QStringList& nullGivesEmpty = {});

// The value of a settings field as it is written: a single-precision field as the
// number its shortest text shows (0.1, not 0.100000001), a whole number, or text.
QVariant columnValue(const RptSettings& rpt, const QString& column);

using ColumnValues = QList<QPair<QString, QVariant>>;

// One UPDATE of the named columns of RPTSS in one transaction.
WriteResult writeSettings(QSqlDatabase db, const ColumnValues& values);
// The named columns of RPTSS from the settings' fields.
WriteResult writeSettings(QSqlDatabase db, const RptSettings& rpt, const QStringList& columns);
// The columns of RPTSS from the settings' fields and the screen's width and height into
// SC, together: both tables are written or neither.
WriteResult writeSettingsAndScreen(QSqlDatabase db, const RptSettings& rpt, const QStringList& columns,
                                   const ScreenSize& screen);

} // namespace settingsstore
