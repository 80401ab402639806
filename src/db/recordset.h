#pragma once

#include "core/record_set.h"

#include <QList>
#include <QSqlRecord>

namespace db {

// The rows of a query as a record set: fields in the statement's order, named and typed
// as the driver reports them. With no rows, the set has no fields either, unless a
// layout record (QSqlQuery::record() or QSqlDatabase::record(table)) is given.
RecordSet toRecordSet(const QList<QSqlRecord>& rows);
RecordSet toRecordSet(const QSqlRecord& layout, const QList<QSqlRecord>& rows);

} // namespace db
