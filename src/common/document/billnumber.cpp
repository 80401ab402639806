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

Result<qint64> BILLGEON(db::Tx& tx, const Series& series, qint64 handedOver)
{
    if (handedOver != 0)
        return handedOver;
    return db::nextNumber(tx, series.table, series.column, series.where);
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
        if (!taken->has_value())
            return proposed;
    }
    return db::nextNumber(tx, series.table, series.column, series.where);
}

Result<QString> nextTextNumber(QSqlDatabase db, const Series& series)
{
    const auto stored = db::selectTexts(db, series.table, series.column, series.where);
    if (!stored)
        return stored.status();
    double highest = 0;
    for (const QString& text : *stored)
        highest = std::max(highest, numtext::val(text));
    const double next = highest + 1;
    if (next == std::floor(next) && std::abs(next) < 1e15)
        return QString::number(qint64(next));
    return QString::number(next, 'g', 15);
}

Result<QString> textNumberAtSave(db::Tx& tx, const Series& series, const QString& proposed, bool loadedFromStorage)
{
    if (loadedFromStorage)
        return proposed;
    db::Where mine = series.where;
    mine.append(db::eq(series.column, proposed));
    const auto taken = db::selectFirst(tx.db(), series.table, {{series.column}, mine});
    if (!taken)
        return taken.status();
    if (!taken->has_value())
        return proposed;
    return nextTextNumber(tx.db(), series);
}

} // namespace billnumber
