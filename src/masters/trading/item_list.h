#pragma once

#include "common/reportform/reporttable.h"
#include "core/result.h"

#include <QSqlDatabase>
#include <QStringList>
#include <cstdint>

// The item list: every item of the working year's item master in name order with its
// HSN code, code, opening stock, price and tax, then an empty row and "END".
namespace itemlist {

// The grid's column headings, from "NAME" on.
QStringList headings();

// The list of the year's SCHEEM under "List of Items". The opening stock shows as its
// plain number (0 when it has none), price and tax in the "#,##,###.00" pattern (0 as
// ".00"; nothing when the item has none). A table that cannot be read fails.
Result<reporttable::Report> report(QSqlDatabase db, int16_t year);

} // namespace itemlist
