#pragma once

#include "common/reportform/reporttable.h"
#include "core/result.h"

#include <QSqlDatabase>
#include <cstdint>

// The balance lists of the sundry debtors and the sundry creditors: the year's accounts
// of the group in name order, each with its year's debit and credit totals (every LEDGER
// row of the name, whatever its date, and the opening on the side ADC names exactly,
// "D" or "C"). The grid's table holds the listed accounts (name, mobile, amount, side,
// one more column), two empty rows, TOTAL with the group's net (the "Dr." amounts less
// the "Cr." ones) on its side, and END. Amounts are the report cells' text with two
// decimals ("1,500.00", "1,250.50"), exact to the paisa.
namespace partybalances {

enum class Party {
    // Listed when the debit total exceeds the credit total, as "Dr." with the excess;
    // after them, those whose credits exceed their debits, as "Cr.": what is owed back
    // to them (a cancelled bill they had paid on).
    Debtors,
    // Listed when the totals differ, on the larger side: "Dr." (an advance) or "Cr."
    // with the difference.
    Creditors,
};

// Columns of the table (the grid's row numbers are not part of it).
enum Column { NameColumn, MobileColumn, AmountColumn, SideColumn, MessageColumn };

struct PartyList
{
    reporttable::Table table;
    // Rows 0 to listed - 1 are the listed accounts, in the table's order: for the
    // debtors, those who owe (the rows a message may go to); the rows owedBack after
    // them are the debtors owed back.
    int listed = 0;
    int owedBack = 0;
};

// The group's list. A table that cannot be read fails, saying which.
Result<PartyList> partyList(QSqlDatabase db, int16_t year, Party party);

} // namespace partybalances
