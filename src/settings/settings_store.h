#pragma once

#include "common/firm/rptsettings.h"
#include "core/result.h"
#include "db/sql.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// Reading and writing the one-row settings tables RPTSS and SC of EMPLOYEE.db: the one
// place that reads them. The readers return values; the screens and the start-up hand
// them to the program-wide settings (AppState::takeSettings, takeScreen). The tables
// are read by their first row and written with UPDATEs without a condition (the table
// holds one row; a second row would change with it). Each screen writes only the
// columns it owns, inside the unit of work it opened.
namespace settingsstore {

// Why a save wrote nothing when the table it updates has no row.
inline const QString NoRow = QStringLiteral("the settings table has no row to update");

// Each reader fails with the database's reason when its table cannot be read, and has
// no value when the table has no row.

// The first row of RPTSS. Columns are found by name without regard to case.
Result<std::optional<QSqlRecord>> readSettingsRow(QSqlDatabase db);

// The settings as the start-up takes them: `base` with the columns the start-up reads
// taken from the row. A null column leaves its field as it was, except the discharge
// headings, which a null empties; the detail headings are read only when the row's
// own switch D_DISCH_DET_SHOW is on. No value when there is no row.
Result<std::optional<RptSettings>> readStartupSettings(QSqlDatabase db, RptSettings base);

// `base` with the named columns taken from the row. A missing or null column leaves
// its field as it was, except that a null column of nullGivesEmpty becomes empty text.
// No value when there is no row.
Result<std::optional<RptSettings>> readSettings(QSqlDatabase db, RptSettings base, const QStringList& columns,
                                                const QStringList& nullGivesEmpty = {});

// `base` with the first `fields` columns of SC taken by position (height, width, top,
// left); a null column, or one that does not fit, leaves its field. No value when SC
// has no row.
Result<std::optional<ScreenSize>> readScreen(QSqlDatabase db, ScreenSize base, int fields = 4);

// The value of a settings field as it is written: a single-precision field as the
// number its shortest text shows (0.1, not 0.100000001), a whole number, or text.
QVariant columnValue(const RptSettings& rpt, const QString& column);

// One UPDATE of the named columns of RPTSS. A table without a row is a failure (NoRow);
// a count or a switch out of its range (valuekind::rangeOf) is refused, nothing written.
Status writeSettings(db::Tx& tx, const db::Values& values);
// The named columns of RPTSS from the settings' fields.
Status writeSettings(db::Tx& tx, const RptSettings& rpt, const QStringList& columns);
// The screen's width and height into SC. A table without a row is a failure (NoRow).
Status writeScreen(db::Tx& tx, const ScreenSize& screen);

} // namespace settingsstore
