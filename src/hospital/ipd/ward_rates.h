#pragma once

#include "core/paise.h"
#include "core/result.h"
#include "db/tx.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The charge rates of each ward in the year's FEED: one row per charge line, the ward
// by its name in CCODE. The charge details screen loads a ward's rows into its grid and
// saves the grid back in their place.
namespace hospital {

inline const QString WardNameEmpty = QStringLiteral("EXAM NAME IS EMPT");

// One grid row as the screen reads it: "FEE NAME", "OLD(O)/NEW (N)", the "AMOUNT" in
// paise (read once by the cell reader), "FEE MODE", "FEE CATEGORY".
struct WardRate
{
    QString charge;
    QString mark;
    money::Paise amount;
    QString feeMode;
    QString category;
    bool operator==(const WardRate&) const = default;
};

// Whether a grid row is a rate line: its amount is above 0, or its fee mode or fee
// category cell is not empty (a cell of blanks is not empty).
bool isRateLine(const WardRate& row);

// Whether saving this grid would leave the ward no row: no row is a rate line. The
// screen asks before such a save, since it removes every rate of the ward.
bool leavesWardEmpty(const QList<WardRate>& grid);

// The ward's stored rows, in the order they were stored; the amount to the paisa (an
// amount not stored is 0).
Result<QList<WardRate>> loadWardRates(QSqlDatabase db, int yearCode, const QString& ward);

// Replaces the ward's rows with the grid's rate lines, as one step of the caller's unit
// of work. Every rate line is stored, also one below a row that is not a rate line.
// Stored: the charge as typed (one blank when empty), the ward as typed, the mark and
// the fee mode trimmed (one blank when the cell is empty), the amount when above 0
// (else 0), the category as typed (one blank when empty). Refuses an empty
// ward name with WardNameEmpty, changing nothing; the status counts the rows written.
Status saveWardRates(db::Tx& tx, int yearCode, const QString& ward, const QList<WardRate>& grid);

} // namespace hospital

namespace hospital {

// The rate of a charge for a ward, fee category and admission type: the first of the
// year's FEED rows that match all four texts as they stand (nothing trimmed), with its
// charge name, amount and fee mode; none when no row matches.
Result<std::optional<WardRate>> findWardRate(QSqlDatabase db, int yearCode, const QString& charge,
                                             const QString& ward, const QString& category,
                                             const QString& admissionType);

} // namespace hospital
