#include "db/recordset.h"

#include <QSqlField>

namespace db {

RecordSet toRecordSet(const QSqlRecord& layout, const QList<QSqlRecord>& rows)
{
    RecordSet set;
    for (int i = 0; i < layout.count(); ++i)
        set.addField(layout.fieldName(i), layout.field(i).metaType());
    for (const QSqlRecord& r : rows) {
        QVariantList values;
        values.reserve(set.fieldCount());
        // By name, so a record whose fields come in another order still lands right.
        for (int i = 0; i < set.fieldCount(); ++i)
            values.append(r.value(set.field(i).name));
        set.addRow(values);
    }
    return set;
}

RecordSet toRecordSet(const QList<QSqlRecord>& rows)
{
    return toRecordSet(rows.isEmpty() ? QSqlRecord() : rows.first(), rows);
}

} // namespace db
