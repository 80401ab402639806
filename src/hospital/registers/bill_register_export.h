#pragma once

#include "common/reportform/sheetexport.h"
#include "hospital/registers/bill_register.h"

// A register handed to the spreadsheet program in its template's layout: the IPD
// register as "IPD_REGISTER.xlsX" (the firm's name in D2, the title and period in D3,
// the grid's DISCHARGE DATE to BILL NO in A to E), the OPD register as "REZUR_GST.xlsX"
// (C2, C3 with the doctor when the register is one doctor's, DATE to OPD NO in A to C).
// From row 6: the heading row, the bills, the blank row and the TOTAL row; only the
// heads whose column total is above 0, closed up to the left, then TOTAL and the
// bill totals after it (the IPD register's DISCOUNT and NET AMOUNT). The title and
// the doctor are the register's own, whatever the dialogs hold now.
namespace hospital {

sheetexport::Sheet registerSheet(const BillRegister& reg, const QString& compName);

// Writes the register's workbook as a new file of the program folder and opens it;
// gives the path, or what failed.
Result<QString> exportRegister(const BillRegister& reg, const QString& compName);

} // namespace hospital
