/*
 * Reads and replaces a ward's charge rates in the year's FEED table. Both readers ask for the same
 * five columns in the same order and fill a WardRate from them by position, rupees becoming paise.
 * Saving goes the other way: it removes the ward's rows and inserts the grid's rate lines. The
 * save and the check for an empty result share one test of what a rate line is, so they agree on
 * which rows count.
 */
#include "hospital/ipd/ward_rates.h"

#include "core/numtext.h"
#include "db/sql.h"

namespace hospital {

namespace {

db::TableRef feed(int yearCode) { return db::TableRef::year(yearCode, QStringLiteral("FEED")); }

// Tests the cell but returns the prepared text: a mark typed as " O " is stored as "O", an empty
// one as one blank.
QString orBlank(const QString& cell, const QString& stored) { return cell.isEmpty() ? QStringLiteral(" ") : stored; }

} // namespace

bool isRateLine(const WardRate& row)
{
    // The charge name alone does not make a rate line: "BED" with amount 0 and nothing else is
    // left out, while the same row with a fee mode is kept.
    return row.amount.isPositive() || !row.feeMode.isEmpty() || !row.category.isEmpty();
}

// An empty grid counts as leaving the ward empty too, since none_of holds for no rows.
bool leavesWardEmpty(const QList<WardRate>& grid) { return std::none_of(grid.begin(), grid.end(), isRateLine); }

// A ward's rows come in the order they were written: by the table's rows, or by the
// ward's index entries, which hold one ward's rows in that same order.
Result<QList<WardRate>> loadWardRates(QSqlDatabase db, int yearCode, const QString& ward)
{
    const auto rows = db::select(db, feed(yearCode),
                                 {{QStringLiteral("FEENAME"), QStringLiteral("FP"), QStringLiteral("AMOUNT"),
                                   QStringLiteral("FEEREM"), QStringLiteral("FEECATEG")},
                                  {db::eq(QStringLiteral("CCODE"), ward)}});
    if (!rows)
        return rows.status();
    QList<WardRate> out;
    // The values go by position, so the column list above and the field order of WardRate must
    // change together.
    for (const QSqlRecord& r : *rows)
        out.append({r.value(0).toString(), r.value(1).toString(), money::Paise::fromRupees(r.value(2).toDouble()),
                    r.value(3).toString(), r.value(4).toString()});
    return out;
}

Result<std::optional<WardRate>> findWardRate(QSqlDatabase db, int yearCode, const QString& charge,
                                             const QString& ward, const QString& category,
                                             const QString& admissionType)
{
    const auto row = db::selectFirst(db, feed(yearCode),
                                     {{QStringLiteral("FEENAME"), QStringLiteral("FP"), QStringLiteral("AMOUNT"),
                                       QStringLiteral("FEEREM"), QStringLiteral("FEECATEG")},
                                      {db::eq(QStringLiteral("FEENAME"), charge), db::eq(QStringLiteral("CCODE"), ward),
                                       db::eq(QStringLiteral("FEECATEG"), category),
                                       db::eq(QStringLiteral("FP"), admissionType)}});
    if (!row)
        return row.status();
    // No match is a success holding an empty optional, which callers must tell apart from a failed
    // query.
    if (!row->has_value())
        return std::optional<WardRate>{};
    const QSqlRecord& r = **row;
    return std::optional<WardRate>{WardRate{r.value(0).toString(), r.value(1).toString(),
                                            money::Paise::fromRupees(r.value(2).toDouble()), r.value(3).toString(),
                                            r.value(4).toString()}};
}

Status saveWardRates(db::Tx& tx, int yearCode, const QString& ward, const QList<WardRate>& grid)
{
    if (ward.isEmpty())
        return Status::failure(WardNameEmpty);
    // The removal and the inserts share one step, so the old rows do not go without their
    // replacements.
    return db::oneStep(tx, [&](db::Tx& step) -> Status {
        if (Status s = db::remove(step, feed(yearCode), {db::eq(QStringLiteral("CCODE"), ward)}); !s)
            return s;
        int written = 0;
        for (const WardRate& row : grid) {
            // A skipped row does not end the loop. An amount below 0 gets past this test only with
            // a fee mode or category.
            if (!isRateLine(row))
                continue;
            // The rate cell refuses a figure below 0; so does the store, never writing it as 0.
            if (row.amount < money::Paise())
                return Status::refusal(row.charge + QStringLiteral(": ")
                                       + money::belowZeroRefusal(QStringLiteral("AMOUNT"), numtext::moneyText(row.amount)));
            const db::Values values{
                {QStringLiteral("FEENAME"), orBlank(row.charge, row.charge)},
                {QStringLiteral("CCODE"), ward},
                {QStringLiteral("FP"), orBlank(row.mark, row.mark.trimmed())},
                {QStringLiteral("AMOUNT"), row.amount.rupees()},
                {QStringLiteral("FEEREM"), orBlank(row.feeMode, row.feeMode.trimmed())},
                {QStringLiteral("FEECATEG"), orBlank(row.category, row.category)}};
            if (Status s = db::insert(step, feed(yearCode), values); !s)
                return s;
            ++written;
        }
        return Status::success(written);
    });
}

} // namespace hospital
