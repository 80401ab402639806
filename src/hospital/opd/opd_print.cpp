/*
 * Carries an OPD bill to paper in two steps joined only by the TEMP_SALES table. stageOpdBill
 * clears the table and writes one row per printed line, with heading and footer figures repeated
 * on each row; opdPages later reads the rows back and lays them out, and printOpdReport goes
 * through opdPages before it prints. The reading side is never given a bill, so it shows whatever
 * was staged last, and staging has to come first. Which lines count is decided by isStoredLine
 * both in the footer figures and in the staging loop, which keeps the two in step.
 */
#include "hospital/opd/opd_print.h"

#include "common/printout/namedreport.h"
#include "hospital/opd/opd_save.h"
#include "hospital/staged_report.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/recordset.h"
#include "db/sql.h"

namespace hospital {

namespace {

// Shared by the writing in stageOpdBill and the reading in stagedOpdRows, which must name the same
// table.
const QString SalesTable = QStringLiteral("TEMP_SALES");

// An empty box is staged as one blank, so the report's field is never Null.
QString blankIfEmpty(const QString& text) { return text.isEmpty() ? QStringLiteral(" ") : text; }

// A line's figure as staged when above 0, else "0": a quantity as typed (1, 2.5), money
// grouped to the paisa (1,200.00).
QString quantityOrZero(double figure) { return figure > 0 ? numtext::gridCellText(figure, false) : QStringLiteral("0"); }
QString amountOrZero(money::Paise figure)
{
    // A zero or negative amount is staged as "0", without the decimals a positive one gets.
    return figure.isPositive() ? numtext::reloadText(figure.rupees(), false) : QStringLiteral("0");
}

// QString::number drops trailing zeros, so a rate of 18.0 is staged as "18" and 2.5 as "2.5".
QString taxMarker(double rate) { return rate > 0 ? QString::number(rate) : QStringLiteral("0"); }

// The first line a print shows.
int firstPrinted(Consultancy consultancy) { return consultancy == Consultancy::Printed ? 0 : 1; }

} // namespace

OpdPageFigures opdPageFigures(const OpdBill& bill, Consultancy consultancy)
{
    // The payment prints in whole rupees (an exact half to the even rupee), also one that
    // receipts raised by paise.
    const billfoot::Figures figures = bill.figures();
    // 250.50 prints as 250 and 251.50 as 252. The page's dues are worked out from this rounded
    // figure, so "Paid" and dues still add up to the net.
    const money::Paise paid = figures.paid.toWholeRupees();
    if (consultancy == Consultancy::Printed)
        return {figures.net, paid, figures.total, figures.discount, figures.extra, figures.rounding};
    // The bill's discount, extra amount and rounding belong to the whole bill, so a partial page
    // leaves them at zero and its net is simply the sum of its lines.
    money::Paise shown;
    for (int i = firstPrinted(consultancy); i < bill.lines.size(); ++i)
        if (isStoredLine(bill.lines.at(i)))
            shown += bill.lines.at(i).amount;
    // Capping the payment keeps the dues from going below zero. With a consultancy of 500 left
    // out, one other line of 300 and 600 paid, the page shows net 300, paid 300, dues 0; with 200
    // paid it shows paid 200, dues 100.
    return {shown, std::min(paid, shown), shown, {}, {}, {}};
}

Status stageOpdBill(db::Tx& tx, const OpdBill& bill, const StageTexts& texts, Consultancy consultancy)
{
    // Checked before the table is emptied, so a refused bill leaves the rows of the last print in
    // place.
    if (!bill.date.isValid())
        return Status::failure(QStringLiteral("The bill date is not a date: the bill was not printed."));
    const db::TableRef table = db::TableRef::print(SalesTable);
    // Each print shows one bill: the rows of the last print go first.
    Status s = db::remove(tx, table, {});
    if (!s.ok())
        return s;

    const OpdPageFigures figures = opdPageFigures(bill, consultancy);
    // The words are made from the page's net, not the bill's, so they match a print without the
    // consultancy line. The callback takes paise: a net of 300.00 is passed as 30000. Calling an
    // empty std::function would throw, so without one the words stay empty.
    const QString amountWords = texts.amountWords ? texts.amountWords(figures.net.count()) : QString();
    const QString words = QStringLiteral("Rupees ") + amountWords.trimmed() + QStringLiteral(" only");
    const QString signature = QStringLiteral("For ") + texts.compName.trimmed();
    // Every figure of the footer in the one money text, to the paisa.
    const QString netText = numtext::moneyText(figures.net);
    const QString paidText = numtext::moneyText(figures.paid);
    int rows = 0;
    // A bill with nothing beyond grid row 1 runs no pass when the consultancy is left out: the
    // table stays empty and the result is still a success. T_LINE is the grid position, not a
    // running count, so with row 2 empty the staged numbers go 1, 3.
    for (int i = firstPrinted(consultancy); i < bill.lines.size(); ++i) {
        const OpdLine& line = bill.lines.at(i);
        // Every line the save stores is printed, also below a line it passes over.
        if (!isStoredLine(line))
            continue;
        // A bill number of 0 or less is staged as empty text, so an unnumbered bill prints no
        // number.
        s = db::insert(tx, table,
                       {
                           {QStringLiteral("T_BILL_NO"), bill.billNo > 0 ? QString::number(bill.billNo) : QString()},
                           {QStringLiteral("T_BILL_DT"), numtext::dashText(bill.date)},
                           {QStringLiteral("T_TIME"), bill.time},
                           {QStringLiteral("T_TABLE"), QStringLiteral("1")},
                           {QStringLiteral("T_NAME"), blankIfEmpty(bill.name)},
                           {QStringLiteral("T_LINE"), QString::number(i + 1)},
                           {QStringLiteral("T_CODE"), QString()},
                           {QStringLiteral("T_CHARGE"), blankIfEmpty(line.charge)},
                           {QStringLiteral("T_QTY"), quantityOrZero(line.quantity)},
                           {QStringLiteral("T_RATE"), amountOrZero(line.rate)},
                           {QStringLiteral("T_AMOUNT"), amountOrZero(line.amount)},
                           {QStringLiteral("T_TAX"), taxMarker(line.taxRate)},
                           {QStringLiteral("T_ADD1"), blankIfEmpty(bill.address1)},
                           {QStringLiteral("T_ADD2"), blankIfEmpty(bill.address2)},
                           {QStringLiteral("T_DR"), bill.doctor},
                           {QStringLiteral("T_BLANK"), QStringLiteral(" ")},
                           {QStringLiteral("T_ADD3"), blankIfEmpty(bill.address3)},
                           {QStringLiteral("T_MOBILE"), blankIfEmpty(bill.mobile)},
                           {QStringLiteral("T_COMP"), texts.compName},
                           {QStringLiteral("T_COMP_ADD2"), texts.compAdd2},
                           {QStringLiteral("T_COMP_ADD3"), texts.compAdd3},
                           {QStringLiteral("T_COMP_ADD4"), texts.compAdd4},
                           {QStringLiteral("T_PAY_MODE"), bill.payMode},
                           {QStringLiteral("T_NET"), netText},
                           {QStringLiteral("T_PAYMENT"), paidText},
                           {QStringLiteral("T_WORDS"), words},
                           {QStringLiteral("T_FOR"), signature},
                           {QStringLiteral("T_AGE_SEX"), bill.ageSex},
                           {QStringLiteral("T_WEIGHT"), blankIfEmpty(bill.weight)},
                           {QStringLiteral("T_BP"), blankIfEmpty(bill.bloodPressure)},
                           {QStringLiteral("T_TOTAL"), numtext::moneyText(figures.total)},
                           {QStringLiteral("T_DISC"), numtext::moneyText(figures.discount)},
                           {QStringLiteral("T_EXTRA"), numtext::moneyText(figures.extra)},
                           {QStringLiteral("T_ROUND"), numtext::moneyText(figures.rounding)},
                           {QStringLiteral("T_DUES"), numtext::moneyText(figures.dues())}});
        // Nothing is undone here: the emptying and the rows already inserted stand or fall with
        // the caller's tx.
        if (!s.ok())
            return s;
        ++rows;
    }
    // The success carries the number of rows staged, by which a caller can tell an empty print
    // from a filled one.
    return Status::success(rows);
}

QString opdReportName(OpdReport report, int reportType)
{
    const QString base = report == OpdReport::Bill ? QStringLiteral("RPTOPD") : QStringLiteral("RPTSLIP");
    // A setting of 0 or below takes the suffix, so a slip with setting 0 gives "RPTSLIP6".
    return reportType >= 1 ? base : base + QLatin1Char('6');
}

Result<RecordSet> stagedOpdRows(QSqlDatabase printDb) { return stagedRows(printDb, SalesTable); }

// The namespace must stay on the call: the bare name would find this function itself.
report::Captions firmCaptions(const FirmTexts& firm) { return namedreport::firmCaptions(firm); }

namespace {

// The OPD reports print with the settings' OPD bottom margin.
Result<namedreport::Request> opdRequest(const QString& reportName, QSqlDatabase printDb,
                                        const RptSettings& settings, const report::Captions& captions)
{
    // Not const, so that the record set can be moved into the request below instead of copied.
    auto rows = stagedOpdRows(printDb);
    if (!rows.ok())
        return rows.status();
    return namedreport::Request{reportName, std::move(rows).value(), captions, double(settings.D_OPD_BTM)};
}

} // namespace

Result<report::PageModel> opdPages(const QString& reportName, QSqlDatabase printDb, const RptSettings& settings,
                                   const report::Captions& captions)
{
    const auto request = opdRequest(reportName, printDb, settings, captions);
    if (!request.ok())
        return request.status();
    return namedreport::pages(*request, settings);
}

Status printOpdReport(const QString& reportName, QSqlDatabase printDb, const RptSettings& settings,
                      const report::Captions& captions)
{
    // The whole layout is made before the printer is involved, so unreadable rows or a failed
    // layout return their status with nothing printed.
    const auto laidOut = opdPages(reportName, printDb, settings, captions);
    if (!laidOut.ok())
        return laidOut.status();
    return namedreport::printPages(*laidOut, reportName, settings);
}

} // namespace hospital
