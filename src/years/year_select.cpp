// The years offered for selection.
#include "years/year_store.h"

#include "db/sql.h"

#include <QSqlRecord>
#include <QVariant>

namespace years {

Result<QList<YearEntry>> listYears(QSqlDatabase db)
{
    // The order of the columns here fixes the positions read below: 0 is YCODE, 1 is REMARKS.
    const auto rows = db::select(db, db::TableRef::fixed(QStringLiteral("FFYR")),
                                 {{QStringLiteral("YCODE"), QStringLiteral("REMARKS")}, {}, {QStringLiteral("YCODE")}});
    if (!rows.ok())
        return rows.status().prefixed(QStringLiteral("the financial years could not be read: "));
    QList<YearEntry> out;
    for (const QSqlRecord& row : *rows) {
        const QString label = row.value(1).toString();
        // A Null REMARKS also turns into an empty text, so that year is left out; a label of one
        // space is not empty and stays.
        if (!label.isEmpty())
            out.append({row.value(0).toInt(), label});
    }
    return out;
}

} // namespace years
