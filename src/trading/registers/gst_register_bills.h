#pragma once

#include "common/reportform/reporttable.h"
#include "core/result.h"
#include "trading/registers/register_filter.h"

#include <QSqlDatabase>
#include <array>

// The bill-wise tax register: one row per bill of the register's period and kind from
// the kind's bill totals (DSALE, DSRR, DPUR, DPRR), its gross, net and the four tax
// slots a bill holds, each placed by matching its percent against the four rates of
// tax_mast, and a TOTAL row. A slot stands in the pair of columns of the rate it
// matches (TAX1 to TAX3, then TAX4 after TIN NO) and adds to that rate's total; the
// NET AMOUNT total adds the nets alone. Totals are exact to the paisa. Each bill is
// read by its story (accounts/posting/document_story.h): on its own day as it stood
// then; a later day's change on that day, a row of its own ("CHANGED" before the party)
// with by how much the gross, the taxes and the net moved, what did not move blank; a
// delete on its day, the bill's figures negated. PARTY BL. NO and TIN NO stay blank: the
// bill totals hold neither.
namespace trading {

// The four rates of tax_mast's first row (in EMPLOYEE.db); none when it has no row.
Result<std::optional<std::array<double, 4>>> taxMastRates(QSqlDatabase employee);

struct BillTaxRegister
{
    QString title; // "BILL WISE SALE DETAILS FROM " ...; empty for a kind of no documents
    reporttable::Table table; // rows from grid row 1: blank, bills, blank, TOTAL, END
    // GROSS, the tax amounts and NET AMOUNT, in the one money text; the rates stay percents.
    QList<int> moneyColumns = {3, 5, 7, 9, 10, 14};
};

Result<BillTaxRegister> billTaxRegister(QSqlDatabase db, int yearCode, const RegisterFilter& filter,
                                        const std::array<double, 4>& rates);

} // namespace trading
