/*
 * Settles the number a document is stored under: one already fixed is passed through, otherwise
 * db::nextNumber gives the next of the series within the caller's transaction.
 */
#include "common/billnumber.h"

namespace billnumber {

Series yearSeries(int yearCode, const QString& base, const QString& column)
{
    return {db::TableRef::year(yearCode, base), column};
}

Series fixedSeries(const QString& table, const QString& column) { return {db::TableRef::fixed(table), column}; }

Result<qint64> BILLGEON(db::Tx& tx, const Series& series, qint64 handedOver)
{
    if (handedOver != 0)
        return handedOver;
    return db::nextNumber(tx, series.table, series.column, series.where);
}

Result<qint64> numberAtSave(db::Tx& tx, const Series& series, qint64 proposed, bool loadedFromStorage)
{
    if (loadedFromStorage)
        return proposed;
    // A proposal of 0 or less skips the lookup. With 7 proposed and 7 already stored, the lookup
    // finds a row and the next number is taken instead.
    if (proposed > 0) {
        // The copy keeps the series' own row filter, so the same number in another series of the
        // table does not count as taken.
        db::Where mine = series.where;
        mine.append(db::eq(series.column, proposed));
        const auto taken = db::selectFirst(tx.db(), series.table, {{series.column}, mine});
        if (!taken)
            return taken.status();
        if (!taken->has_value())
            return proposed;
    }
    return db::nextNumber(tx, series.table, series.column, series.where);
}

} // namespace billnumber
