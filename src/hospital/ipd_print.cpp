/*
 * Turns an IPD bill into rows for printing. Staging empties the print table, then writes one row
 * per counted charge line and one per receipt with a pay mode, each repeating the bill's header
 * and footer. Paging and printing then work from that table, so the bill must be staged first. The
 * reprint rows take another way: they are built in memory from the same counted lines and leave
 * the table alone.
 */
#include "hospital/ipd_print.h"

#include "core/numtext.h"
#include "core/words.h"
#include "db/database.h"
#include "db/recordset.h"
#include "db/sql.h"
#include "hospital/bill_store.h"
#include "hospital/ipd_lines.h"
#include "hospital/staged_report.h"
#include "platform/report/report.h"

namespace hospital {

namespace {

const QString StageTable = QStringLiteral("temp_nfee");

// A footer figure as staged: its "##,###.00" text when that text begins with a number
// above 0, else "0".
QString figureText(double value)
{
    // The test is on the formatted text, not the value: 0.004 rounds to no paise and is staged as
    // "0", and so is a figure below 0.
    const QString text = numtext::hashesText(value);
    return numtext::val(text) > 0 ? text : QStringLiteral("0");
}

QString dateText(const QDate& date, const QDate& fallback = {})
{
    return numtext::dashText(date.isValid() ? date : fallback);
}

} // namespace

Result<int> receiptDepartmentCode(QSqlDatabase data)
{
    const auto wtm = db::TableRef::fixed(QStringLiteral("WTM"));
    const auto column = wtm.column(QStringLiteral("wt_no"));
    if (!column)
        return column.status();
    const auto highest = db::scalar(data, QStringLiteral("SELECT MAX(%1) FROM %2").arg(*column, wtm.sqlName()));
    if (!highest)
        return highest.status();
    // MAX over an empty table is null, which reads as 0 and gives code 1; a highest code of 7
    // gives 8. Nothing is written, so the code is not reserved.
    return int(highest->toLongLong()) + 1;
}

Status stageIpdBill(db::Tx& tx, const IpdBill& bill, const IpdFigures& figures, const IpdStageTexts& texts)
{
    const db::TableRef table = db::TableRef::print(StageTable);
    // The empty condition removes every row, whichever bill it came from; otherwise the last
    // bill's rows would print with this one's.
    if (Status s = db::remove(tx, table, {}); !s)
        return s;

    // Read once, so that rows staged around midnight still carry the same date.
    const QDate today = QDate::currentDate();
    const QString billDate = dateText(bill.date, today);
    const QString blank = QStringLiteral(" ");
    // The columns before and after a row's own: bill, admission and patient; firm, words
    // and the figures.
    const auto row = [&](const QString& particulars, const QString& lineDate, const QString& lineTime,
                         const QString& rate, const QString& qty, const QString& amount, int serial,
                         const QString& deptCode, const QString& deptName, const QStringList& totals) {
        // The values carry no column names, so their order must be that of the table's columns.
        // The four totals are split: the net stands before the payment, while the total, discount
        // percent and discount come near the end.
        return QVariantList{bill.billNo, billDate, bill.ipdNo, bill.bed, bill.ward, bill.block,
                            boxOrBlank(bill.name), boxOrBlank(bill.fatherName), boxOrBlank(bill.address1),
                            boxOrBlank(bill.address2), particulars, lineDate, lineTime, blank, rate, qty, amount,
                            bill.feeCategory, blank, blank, blank, QStringLiteral("C"),
                            dateText(bill.admissionDate, today), boxOrBlank(bill.admissionType),
                            boxOrBlank(bill.admissionTime), texts.compName, texts.compAdd2, texts.compAdd3,
                            texts.compAdd4, QString::number(serial), boxOrBlank(bill.payMode), totals[0],
                            numtext::lbltotText(figures.payment), words::rupeesOnly(texts.amountWords),
                            QStringLiteral("For ") + texts.compName.trimmed(), boxOrBlank(bill.ageSex),
                            boxOrBlank(bill.doctor), boxOrBlank(bill.mobile), billDate,
                            boxOrBlank(bill.dischargeTime), deptCode, deptName, totals[1], totals[2], totals[3],
                            numtext::hashesText(figures.dues)};
    };

    int rows = 0;
    // These stay empty for a bill without counted lines, so its receipt rows then carry no net,
    // total or discount, though payment and dues are still filled in.
    QStringList totals{QString(), QString(), QString(), QString()};
    QString lastDate;
    const QList<CountedLine> lines = countedLines(bill.lines);
    for (const CountedLine& l : lines) {
        totals = {figureText(figures.net), figureText(figures.total),
                  figures.discountPercent > 0 ? numtext::plainNumber(figures.discountPercent) : QStringLiteral("0"),
                  figureText(figures.discount)};
        // A line without a valid date clears the carried date, so a receipt after it cannot take
        // over the date of an earlier line.
        lastDate = l.date.isValid() ? numtext::dashText(l.date) : QString();
        const QVariantList values = row(l.description, lastDate, l.time, numtext::plainNumber(l.rate),
                                        numtext::plainNumber(l.qty), numtext::plainNumber(l.amount), ++rows,
                                        l.deptCode, l.deptName, totals);
        if (Status s = db::insertRow(tx, table, values); !s)
            return s;
    }
    int serial = 0;
    for (const IpdReceipt& r : bill.receipts) {
        // Receipts are numbered from 1 again, and one without a pay mode still uses up its number:
        // CASH, none, CARD are staged as 1 and 3.
        ++serial;
        if (r.payMode.isEmpty())
            continue;
        // A receipt without a valid date keeps the date of the row before it, be that a charge
        // line or another receipt.
        if (r.date.isValid())
            lastDate = numtext::dashText(r.date);
        // Receipt 12 paid in CASH reads "REC. NO. 12 CASH"; a number below 0 shows as 0.
        const QString particulars =
            QStringLiteral("REC. NO. ") + QString::number(qMax<qint64>(r.number, 0)) + blank + r.payMode;
        const QVariantList values =
            row(particulars, lastDate, r.time, QStringLiteral("1"), QStringLiteral("1"),
                numtext::plainNumber(qMax(r.amount, 0.0)), serial, QString::number(texts.receiptDeptCode),
                QStringLiteral("Payment Received"), totals);
        if (Status s = db::insertRow(tx, table, values); !s)
            return s;
        // Counts rows written, not serials: 4 lines and the 2 staged receipts of that example make
        // 6.
        ++rows;
    }
    return Status::success(rows);
}

// Type 0 and anything below it give RPTBILL6.
QString ipdReportName(int reportType) { return reportType >= 1 ? QStringLiteral("RPTBILL") : QStringLiteral("RPTBILL6"); }

Result<RecordSet> stagedIpdRows(QSqlDatabase printDb) { return stagedRows(printDb, StageTable); }

namespace {

// Shared by the pages and the print, so that both use the same table and bottom setting for a
// given report name.
StagedReport ipdReport(const QString& reportName, const RptSettings& settings)
{
    return StagedReport{reportName, StageTable, double(settings.D_IPD_BTM)};
}

} // namespace

Result<report::PageModel> ipdPages(const QString& reportName, QSqlDatabase printDb, const RptSettings& settings)
{
    return stagedPages(ipdReport(reportName, settings), printDb, settings, {});
}

Status printIpdReport(const QString& reportName, QSqlDatabase printDb, const RptSettings& settings)
{
    return printStaged(ipdReport(reportName, settings), printDb, settings, {});
}

RecordSet reprintRows(const IpdBill& bill)
{
    RecordSet rows;
    // The values of each row below follow this field order. Receipts are left out, and the serial
    // counts the counted lines from 1.
    for (const char* field : {"SL", "ITEM", "NOD", "RATE", "AMOUNT"})
        rows.addField(QLatin1String(field));
    int sl = 0;
    for (const CountedLine& l : countedLines(bill.lines))
        rows.addRow({++sl, l.description, numtext::plainNumber(l.qty), numtext::plainNumber(l.rate),
                     numtext::plainNumber(l.amount)});
    return rows;
}

} // namespace hospital
