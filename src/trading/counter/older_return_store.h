#pragma once

#include "accounts/posting/posting.h"
#include "common/document/billnumber.h"
#include "common/document/docguard.h"
#include "core/result.h"
#include "db/tx.h"
#include "trading/counter/older_return.h"

#include <QSqlDatabase>
#include <optional>

// The older purchase and sales returns stored: lines and totals in the fixed tables of
// their kind, two postings in the year's LEDGER and the return's story (its lines and
// totals after each save or delete, under the act's day: accounts/posting/document_story.h),
// all in the caller's unit of work.
namespace trading::older {

inline const QString NoLineToSave = QStringLiteral("NO BILL LINE TO SAVE");
inline const QString DateNotCorrect = QStringLiteral("DATE IS NOT CORRECT");
// The code (Status::reason) of a save refused for its date, none or outside the working
// year: the screen puts the keyboard back in the date box.
enum ReturnRefusal { RefusedReturnDate = 1 };

// Whether the year has an account of that name in one of the party groups.
Result<bool> isParty(QSqlDatabase db, int yearCode, const QString& name);
// The names of the accounts of the party groups, in name order: the party list.
QStringList partyNames(QSqlDatabase db, int yearCode);

// The number the screen proposes: the one handed over (not 0), else one more than the
// highest stored in the kind's line table (1 for none).
Result<qint64> proposeNumber(QSqlDatabase db, const ReturnKind& kind, qint64 handedOver = 0);

// The two postings of a return: the party and the return account, each with the net
// amount, on the kind's sides.
QList<accounts::Posting> postingsOf(const ReturnKind& kind, const OlderReturn& r, const QString& partyGroup);

// Stores the return: a return loaded from storage replaces the one of the number it was
// loaded from (its lines and totals; its own LEDGER rows, those of its number column
// and type word, are posted again by accounts::repost, a later day's change as its
// difference on its day), a new one takes its proposed number if free, else the next free one.
// A return without lines or without a valid date is refused before anything changes.
// The result is the number stored under.
// The return of the kind as its store keeps it (lines and totals), for the checks every
// save runs (docguard: the return it replaces as it was loaded, its date in the working
// year, its figures within the one limit) and for its screen's mark.
docguard::Kind returnGuardKind(const ReturnKind& kind);
// The figures' columns of a totals row, as the older returns and the counter sale store
// them: gross, discount percent and amount, VAT amount and percent, net.
db::Values figureColumns(const Figures& f);
// A line's row, as the older returns and the counter sale store it: the bill's number,
// date, time, table and party, then the line's place, item code, item and figures.
struct LineHead
{
    qint64 number = 0;
    QDate date;
    QString time;
    QVariant tableNo;
    QString party;
};
db::Values lineColumns(const LineHead& head, const ReturnLine& line, const QVariant& itemCode);

Result<qint64> saveReturn(db::Tx& tx, int yearCode, const ReturnKind& kind, const OlderReturn& r,
                          billnumber::LoadedFrom loaded);

// Removes the stored return of that number: its lines and its totals go, its own LEDGER
// rows are reversed on the delete's day and its number is retired. The status counts
// the line and total rows removed (0: none was stored, and nothing changes).
Status deleteReturn(db::Tx& tx, int yearCode, const ReturnKind& kind, qint64 number);

// The stored return of that number, or nothing when none is stored.
Result<std::optional<OlderReturn>> loadReturn(QSqlDatabase db, const ReturnKind& kind, qint64 number);

} // namespace trading::older
