#pragma once

#include "common/reportform/reporttable.h"
#include "core/record_set.h"
#include "core/result.h"
#include "platform/report/pagemodel.h"

// The stock statement's printed report rptst: one record per item row of the
// statement's grid, down to the row before "END" (SL the grid row, the item, its unit
// and the four quantities as the grid shows them), under the firm, the statement's
// heading and the period "From  ... To ...".
namespace trading {

RecordSet stockPrintRows(const reporttable::Table& statement);

// The report's pages; fails when the layout cannot be read.
Result<report::PageModel> stockPrintPages(const reporttable::Table& statement, const QString& compName,
                                          const QString& heading, const QString& fromBox, const QString& toBox);

} // namespace trading
