#pragma once

#include "common/reporttable.h"
#include "core/result.h"
#include "trading/registers/register_filter.h"

#include <QSqlDatabase>
#include <array>

// The bill-wise tax register: one row per bill of the register's period and kind from
// the kind's bill totals (DSALE, DSRR, DPUR, DPRR), its gross, net and three tax slots
// placed by matching each slot's percent against the four rates of tax_mast, and a
// TOTAL row. A slot matching rate 1, 2 or 3 stands in that rate's pair of columns and
// adds to its total; one matching rate 4 stands in the TAX2 pair (first slot) or the
// TAX3 pair (second slot; the third slot brings DTX4_PER and DTX4_AMT there) and adds
// to the NET AMOUNT total. Totals are exact to the paisa.
namespace trading {

// The four rates of tax_mast's first row (in EMPLOYEE.db); none when it has no row.
Result<std::optional<std::array<double, 4>>> taxMastRates(QSqlDatabase employee);

struct BillTaxRegister
{
    QString title; // "BILL WISE SALE DETAILS FROM " ...; empty for a kind of no documents
    reporttable::Table table; // rows from grid row 1: blank, bills, blank, TOTAL, END
};

Result<BillTaxRegister> billTaxRegister(QSqlDatabase db, int yearCode, const RegisterFilter& filter,
                                        const std::array<double, 4>& rates);

} // namespace trading
