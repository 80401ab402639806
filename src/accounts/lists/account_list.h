#pragma once

#include "common/reportform/reporttable.h"
#include "core/result.h"

#include <QSqlDatabase>
#include <cstdint>

// The account list: every account of the working year in name order with its code,
// group, opening balance on its side, mobile, e-mail and three address lines, then an
// empty row and "END"; the totals of the debit and of the credit openings.
namespace accountlist {

// The list of the year's ACCOUNT. An opening shows in Indian grouping in the debit
// column when ADC is exactly "D", in the credit column when exactly "C", and counts in
// that side's total; any other side shows and counts nowhere. The totals are grouped in
// threes ("##,#0.00"). A table that cannot be read fails.
Result<reporttable::Report> report(QSqlDatabase db, int16_t year);

} // namespace accountlist
