#pragma once

#include "db/sql.h"

namespace payroll {

// The salary sheet's working table, which the month's fill, its round-off, the loan
// balances and the prints read and write.
inline const db::TableRef& payTable()
{
    static const db::TableRef t = db::TableRef::fixed(QStringLiteral("pay"));
    return t;
}

} // namespace payroll
