#pragma once

#include "common/firm/rptsettings.h"
#include "core/record_set.h"
#include "core/result.h"
#include "db/tx.h"
#include "hospital/ipd/ipd_bill.h"
#include "platform/report/pagemodel.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

// The IPD bill's print: a bill value (the one saved, or a stored one read again) is
// staged in temp_nfee of PRINT.db, then the named report RPTBILL (with the firm's
// heading) or RPTBILL6 (for stationery that carries it) reads the staged rows and prints
// on the report printer of the settings, with the IPD bottom margin.
namespace hospital {

// Every amount the IPD prints show, in one form: Indian grouping, two decimals, a 0
// before the point (4,999.99; 18,725.37; 18,725.00; 0.00), to the paisa as stored.
QString ipdAmountText(money::Paise amount);

// What the staging repeats on every row besides the bill's own.
struct IpdStageTexts
{
    QString compName, compAdd2, compAdd3, compAdd4;
    QString amountWords;     // the net amount in words, without "Rupees" and "only"
    int receiptDeptCode = 1; // the department code of the receipt rows
};

// The department code the receipt rows carry: one above the highest department number
// of WTM, so the receipts sort after every department; 1 when WTM has none.
Result<int> receiptDepartmentCode(QSqlDatabase data);

// Empties temp_nfee and writes, inside tx (a unit of work on db::print()), one row per
// counted line of the bill (the lines the save stores: ipd_lines.h), then one row per
// receipt of the stay that has a pay mode, numbered on from the lines, with no rate or
// quantity, each with the header and the footer's figures. Fails, staging nothing, when a statement is refused; the status counts the
// rows.
Status stageIpdBill(db::Tx& tx, const IpdBill& bill, const IpdFigures& figures, const IpdStageTexts& texts);

// Empties temp_nfee and writes one row per chargeable line of the edit screen's bill
// (ipd_edit.h: every line the save stores, wherever it stands), numbered by its grid
// row, then the receipts of the stay as the IPD bill stages them. The bill and IPD
// numbers carry the year's bill series before them (leading blanks of both dropped:
// " A/" and 12 give "A/12"); FROM and TO are printed as dates "dd-mm-yyyy" where they
// are dates; a count not above 0 is a blank; the payment is the screen's. The figures
// are ipdAmountText's, as on the IPD bill's rows.
struct IpdEditBill;
Status stageIpdEditBill(db::Tx& tx, const IpdEditBill& bill, const IpdFigures& figures, const IpdStageTexts& texts,
                        const QString& invSeries);

// The bill stored under that number in the year as its prints take it: its lines,
// header and footer's inputs as the load reads them, the number as a plain number, and
// the receipts of its stay as they stand; none when no line of it is stored.
Result<std::optional<IpdBill>> storedIpdBill(QSqlDatabase data, int yearCode, qint64 number);
// The figures a print of the bill shows: its counted lines', its discount percent and
// fine, and its receipts (receiptsTotal) as the payment.
IpdFigures printedFigures(const IpdBill& bill);

// The caption over a bill's dues: "Dues"; for receipts past the net, the excess (printed
// as a figure above 0) is "Advance in hand" while the patient stays, "Refund due" once
// he is discharged.
QString duesCaption(money::Paise dues, bool discharged);
// "RPTBILL" when the report type setting is 1 or more, "RPTBILL6" otherwise.
QString ipdReportName(int reportType);

// The detail rows of the reprint on the bill designer RPTSALES: one per counted line of
// the bill (the lines the save stores), numbered from 1: SL, ITEM, NOD (the quantity),
// RATE, AMOUNT; then one per receipt of the stay that has a pay mode, unnumbered, its
// ITEM "REC. NO. ", the number, the pay mode and the date, its AMOUNT what it paid.
RecordSet reprintRows(const IpdBill& bill);

// The named report over the staged rows, with the settings' margins: top, the IPD
// bottom margin, left, right (a fraction of a twip rounded half to even). The staged
// rows carry the bill's own discharge date and time; a bill without one (a patient
// still in the ward) prints no "Discharged on:" and no discharge time.
Result<report::PageModel> ipdPages(const QString& reportName, QSqlDatabase printDb, const RptSettings& settings);

// An IPD bill screen's print: `stage` fills temp_nfee in one unit of work on PRINT.db,
// then the IPD bill report the settings' report type chooses is printed. Nothing is
// printed when the staging fails.
Status printIpdBill(const std::function<Status(db::Tx&)>& stage, const RptSettings& settings);

// Prints the named report on the settings' report printer (D_KOT_PRINTER), matched
// exactly, letter case included; that printer becomes the current printer. With no
// installed printer of that name nothing is printed and the failure says so.
Status printIpdReport(const QString& reportName, QSqlDatabase printDb, const RptSettings& settings);

} // namespace hospital
