#pragma once

#include "accounts/posting/ledger_sums.h"
#include "core/result.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>

namespace accounts {

// The quantities and amounts of one item's lines in one line table before a period and
// within it.
struct ItemMoves
{
    double qtyBefore = 0;
    double qtyWithin = 0;
    double amountBefore = 0;
    double amountWithin = 0;
};

// The sums of one year line table (PUR, SALES, PRR, SRR) per item of the year's SCHEEM,
// keyed by nocaseKey of ITEM, over the lines dated up to the period's end: those before
// its start and those within it (both days included). Amounts are summed only when
// `withAmount`. Lines of names that are no items (OPD charges) are passed over. A line
// a later delete or change took out (LINES_GONE; an OPD bill's cancel or delete keeps
// its lines in SALES_CAN) counts on its bill's day and is taken off on the act's day:
// stock to a date is what stood on that date.
Result<QHash<QString, ItemMoves>> itemMoves(QSqlDatabase db, int yearCode, const char* base,
                                             const LedgerPeriod& period, bool withAmount);

} // namespace accounts
