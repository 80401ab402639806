/*
 * Gives documents their numbers and keeps the numbers of deleted ones from being given out again.
 * The next whole number comes from two places, the series' own table and the table of retired
 * numbers, and the higher answer wins. A save keeps the number a document was loaded from, else a
 * proposal that is neither stored nor retired, else takes the next one. Series with text numbers
 * have their own pair of functions, which work from the stored texts.
 */
#include "common/document/billnumber.h"

#include "core/numtext.h"

#include <algorithm>
#include <cmath>

namespace billnumber {

Series yearSeries(int yearCode, const QString& base, const QString& column)
{
    return {db::TableRef::year(yearCode, base), column};
}

Series fixedSeries(const QString& table, const QString& column) { return {db::TableRef::fixed(table), column}; }

namespace {

db::TableRef retiredTable() { return db::TableRef::fixed(QStringLiteral("RETIRED_NO")); }

// The row filter is not part of the key: where two series share a table and column, retiring 7 in
// one bars 7 in the other.
QString seriesKey(const Series& series) { return series.table.name() + QLatin1Char('.') + series.column; }

} // namespace

Status retire(db::Tx& tx, const Series& series, qint64 number)
{
    const auto known = isRetired(tx.db(), series, number);
    if (!known)
        return known.status();
    // Retiring a number again succeeds without adding a second row.
    if (*known)
        return Status::success(0);
    return db::insert(tx, retiredTable(), {{QStringLiteral("SERIES"), seriesKey(series)}, {QStringLiteral("NO"), number}});
}

Result<bool> isRetired(QSqlDatabase db, const Series& series, qint64 number)
{
    const auto row = db::selectFirst(
        db, retiredTable(), {{QStringLiteral("NO")}, {db::eq(QStringLiteral("SERIES"), seriesKey(series)), db::eq(QStringLiteral("NO"), number)}});
    if (!row)
        return row.status();
    return row->has_value();
}

Result<qint64> next(db::Tx& tx, const Series& series)
{
    const auto stored = db::nextNumber(tx, series.table, series.column, series.where);
    if (!stored)
        return stored;
    const auto retired = db::nextNumber(tx, retiredTable(), QStringLiteral("NO"),
                                        {db::eq(QStringLiteral("SERIES"), seriesKey(series))});
    if (!retired)
        return retired;
    // Both sides are already one past their highest: with 12 stored and 15 retired they are 13 and
    // 16, and 16 is given.
    return std::max(*stored, *retired);
}

Result<qint64> BILLGEON(db::Tx& tx, const Series& series, qint64 handedOver)
{
    // A number handed over is returned unchecked; numberAtSave() finds out later whether it is
    // taken.
    if (handedOver != 0)
        return handedOver;
    return next(tx, series);
}

Result<qint64> numberAtSave(db::Tx& tx, const Series& series, qint64 proposed, LoadedFrom loaded)
{
    if (loaded.any())
        return loaded.number();
    if (proposed > 0) {
        db::Where mine = series.where;
        mine.append(db::eq(series.column, proposed));
        const auto taken = db::selectFirst(tx.db(), series.table, {{series.column}, mine});
        if (!taken)
            return taken.status();
        if (!taken->has_value()) {
            // Having no stored row is not enough: a deleted 15 has none, yet it is retired, so a
            // proposal of 15 falls through to next().
            const auto retired = isRetired(tx.db(), series, proposed);
            if (!retired)
                return retired.status();
            if (!*retired)
                return proposed;
        }
    }
    return next(tx, series);
}

Result<QString> nextTextNumber(QSqlDatabase db, const Series& series)
{
    const auto stored = db::selectTexts(db, series.table, series.column, series.where);
    if (!stored)
        return stored.status();
    // Starting from 0 makes an empty series give "1".
    double highest = 0;
    for (const QString& text : *stored)
        highest = std::max(highest, numtext::val(text));
    const double next = highest + 1;
    // Whole results print as plain digits, such as "13", and the bound keeps the cast in range. A
    // fraction such as 13.5 is printed below with up to 15 significant digits.
    if (next == std::floor(next) && std::abs(next) < 1e15)
        return QString::number(qint64(next));
    return QString::number(next, 'g', 15);
}

Result<QString> textNumberAtSave(db::Tx& tx, const Series& series, const QString& proposed, bool loadedFromStorage)
{
    // The proposal itself comes back here, so for a loaded document the caller must pass the
    // number it is stored under.
    if (loadedFromStorage)
        return proposed;
    db::Where mine = series.where;
    // The whole text is compared, not its value: a stored "12B" does not take "12".
    mine.append(db::eq(series.column, proposed));
    const auto taken = db::selectFirst(tx.db(), series.table, {{series.column}, mine});
    if (!taken)
        return taken.status();
    if (!taken->has_value())
        return proposed;
    return nextTextNumber(tx.db(), series);
}

} // namespace billnumber
