#include "hospital/ipd/ipd_print.h"

#include "common/printout/namedreport.h"
#include "core/money.h"
#include "core/numtext.h"
#include "core/paise.h"
#include "core/words.h"
#include "db/database.h"
#include "db/recordset.h"
#include "db/sql.h"
#include "hospital/bill_store.h"
#include "hospital/ipd/ipd_edit.h"
#include "hospital/ipd/ipd_lines.h"
#include "hospital/ipd/ipd_lookup.h"
#include "hospital/ipd/ipd_save.h"
#include "hospital/staged_report.h"
#include "platform/report/report.h"

namespace hospital {

namespace {

const QString StageTable = QStringLiteral("temp_nfee");

QString amountText(money::Paise amount) { return ipdAmountText(amount); }

QString dateText(const QDate& date, const QDate& fallback = {})
{
    return numtext::dashText(date.isValid() ? date : fallback);
}

} // namespace

QString ipdAmountText(money::Paise amount) { return numtext::indianAmount(amount.rupees()); }

Result<int> receiptDepartmentCode(QSqlDatabase data)
{
    const auto wtm = db::TableRef::fixed(QStringLiteral("WTM"));
    const auto column = wtm.column(QStringLiteral("wt_no"));
    if (!column)
        return column.status();
    const auto highest = db::scalar(data, QStringLiteral("SELECT MAX(%1) FROM %2").arg(*column, wtm.sqlName()));
    if (!highest)
        return highest.status();
    return int(highest->toLongLong()) + 1;
}

namespace {

// The columns a staged row takes from its bill and from its line.
struct StageHead
{
    QString billNo, ipdNo, net, payment;
    QString billDate, admissionDate;
};
struct StageLine
{
    QString particulars, from, to, feeMode, rate, qty, amount;
    int serial = 0;
    QString deptCode, deptName;
};

// The discharge as the bill prints it: its own discharge date; one blank for a patient
// still in the ward, whose bill is one so far.
QString dischargeText(const IpdBill& bill)
{
    return bill.dischargeDate.isValid() ? numtext::dashText(bill.dischargeDate) : QStringLiteral(" ");
}

db::Values stageRow(const IpdBill& bill, const StageHead& head, const IpdFigures& figures,
                    const IpdStageTexts& texts, const StageLine& l, const QStringList& totals)
{
    return db::Values{
        {QStringLiteral("T_BILL_NO"), head.billNo},
        {QStringLiteral("T_BILL_DT"), head.billDate},
        {QStringLiteral("T_ADNO"), head.ipdNo},
        {QStringLiteral("T_BED"), bill.bed},
        {QStringLiteral("T_WARD"), bill.ward},
        {QStringLiteral("T_BLOCK"), bill.block},
        {QStringLiteral("T_NAME"), boxOrBlank(bill.name)},
        {QStringLiteral("T_FNAME"), boxOrBlank(bill.fatherName)},
        {QStringLiteral("T_ADD1"), boxOrBlank(bill.address1)},
        {QStringLiteral("T_ADD2"), boxOrBlank(bill.address2)},
        {QStringLiteral("T_PARTICULARS"), l.particulars},
        {QStringLiteral("T_LINE_DT"), l.from},
        {QStringLiteral("T_LINE_TM"), l.to},
        {QStringLiteral("T_FEEMOD"), l.feeMode},
        {QStringLiteral("T_RATE"), l.rate},
        {QStringLiteral("T_QTY"), l.qty},
        {QStringLiteral("T_AMOUNT"), l.amount},
        {QStringLiteral("T_CATEG"), bill.feeCategory},
        {QStringLiteral("T_BLANK1"), QStringLiteral(" ")},
        {QStringLiteral("T_BLANK2"), QStringLiteral(" ")},
        {QStringLiteral("T_BLANK3"), QStringLiteral(" ")},
        {QStringLiteral("T_MARK"), QStringLiteral("C")},
        {QStringLiteral("T_ADM_DT"), head.admissionDate},
        {QStringLiteral("T_ADM_TY"), boxOrBlank(bill.admissionType)},
        {QStringLiteral("T_ADM_TM"), boxOrBlank(bill.admissionTime)},
        {QStringLiteral("T_COMP"), texts.compName},
        {QStringLiteral("T_COMP_ADD2"), texts.compAdd2},
        {QStringLiteral("T_COMP_ADD3"), texts.compAdd3},
        {QStringLiteral("T_COMP_ADD4"), texts.compAdd4},
        {QStringLiteral("T_ROW"), QString::number(l.serial)},
        {QStringLiteral("T_PAY_MODE"), boxOrBlank(bill.payMode)},
        {QStringLiteral("T_NET"), head.net},
        {QStringLiteral("T_PAYMENT"), head.payment},
        {QStringLiteral("T_WORDS"), words::rupeesOnly(texts.amountWords)},
        {QStringLiteral("T_FOR"), QStringLiteral("For ") + texts.compName.trimmed()},
        {QStringLiteral("T_AGE_SEX"), boxOrBlank(bill.ageSex)},
        {QStringLiteral("T_DR"), boxOrBlank(bill.doctor)},
        {QStringLiteral("T_MOBILE"), boxOrBlank(bill.mobile)},
        {QStringLiteral("T_DCH_DT"), dischargeText(bill)},
        {QStringLiteral("T_DCH_TM"), boxOrBlank(dischargeTimeOf(bill))},
        {QStringLiteral("T_DP_CODE"), l.deptCode},
        {QStringLiteral("T_DP_NAME"), l.deptName},
        {QStringLiteral("T_TOTAL"), totals.value(0)},
        {QStringLiteral("T_DISCP"), totals.value(1)},
        {QStringLiteral("T_DISC"), totals.value(2)},
        {QStringLiteral("T_FINE"), totals.value(3)},
        {QStringLiteral("T_ROUND"), totals.value(4)},
        // Receipts past the net leave nothing due: the excess is printed as such, its
        // caption in words (duesCaption), never as a dues below 0.
        {QStringLiteral("T_DUES"), amountText(figures.dues.isNegative() ? -figures.dues : figures.dues)}};
}

// The gross total, discount percent, discount, fine and round-off as the staged rows
// carry them: the page shows every step from the total to the net, so Total + Fine -
// Discount + Round off adds up to the Net printed below them (a round-off that took
// paise off prints with its minus).
QStringList figureTotals(const IpdFigures& f)
{
    return {amountText(f.total),
            f.discountPercent > 0 ? storedFigureText(f.discountPercent) : QStringLiteral("0"),
            amountText(f.discount), amountText(f.fine), amountText(f.rounding)};
}

StageHead headOf(const IpdBill& bill)
{
    const QDate today = QDate::currentDate();
    StageHead h;
    h.billNo = bill.billNo;
    h.ipdNo = bill.ipdNo;
    h.billDate = dateText(bill.date, today);
    h.admissionDate = dateText(bill.admissionDate, today);
    return h;
}

QString leftTrimmed(QString s)
{
    while (!s.isEmpty() && s.front().isSpace())
        s.remove(0, 1);
    return s;
}

// A FROM or TO cell as the bill prints it: a date as "dd-mm-yyyy", other text as it
// stands, an empty cell one blank.
QString periodText(const QString& cell)
{
    const QDate d = numtext::fromAnyText(cell.trimmed());
    if (d.isValid())
        return numtext::dashText(d);
    return boxOrBlank(cell);
}

} // namespace

namespace {

// The receipt rows after the line rows: one per receipt of the stay that has a pay mode,
// numbered on from the last line's number, dated by the receipt (else by the row
// before), with no rate or quantity (a receipt is no charge), carrying the line rows'
// figures (none when no line was staged).
Status stageReceipts(db::Tx& tx, const db::TableRef& table, const IpdBill& bill, StageHead head,
                     const IpdFigures& figures, const IpdStageTexts& texts, const QStringList& totals,
                     QString lastDate, int lastSerial, int& rows)
{
    const QString blank = QStringLiteral(" ");
    if (totals.isEmpty())
        head.net.clear();
    int serial = lastSerial;
    for (const IpdReceipt& r : bill.receipts) {
        if (r.payMode.isEmpty())
            continue;
        ++serial;
        if (r.date.isValid())
            lastDate = numtext::dashText(r.date);
        const QString particulars =
            QStringLiteral("REC. NO. ") + QString::number(qMax<qint64>(r.number, 0)) + blank + r.payMode;
        const StageLine line{particulars, lastDate, r.time, blank, blank, blank,
                             amountText(std::max(r.amount, money::Paise())), serial,
                             QString::number(texts.receiptDeptCode), QStringLiteral("Payment Received")};
        if (Status s = db::insert(tx, table, stageRow(bill, head, figures, texts, line, totals)); !s)
            return s;
        ++rows;
    }
    return Status::success(rows);
}

} // namespace

Status stageIpdBill(db::Tx& tx, const IpdBill& bill, const IpdFigures& figures, const IpdStageTexts& texts)
{
    const db::TableRef table = db::TableRef::print(StageTable);
    if (Status s = db::remove(tx, table, {}); !s)
        return s;

    StageHead head = headOf(bill);
    head.net = amountText(figures.net);
    head.payment = amountText(figures.payment);
    const QString blank = QStringLiteral(" ");
    int rows = 0;
    // The receipt rows repeat the figures of the line rows; with none they have none.
    QStringList totals;
    QString lastDate;
    for (const CountedLine& l : countedLines(bill.lines)) {
        totals = figureTotals(figures);
        lastDate = l.date.isValid() ? numtext::dashText(l.date) : QString();
        const StageLine line{l.description, lastDate, l.time, blank, amountText(l.rate),
                             storedFigureText(l.qty), amountText(l.amount), ++rows, l.deptCode,
                             l.deptName};
        if (Status s = db::insert(tx, table, stageRow(bill, head, figures, texts, line, totals)); !s)
            return s;
    }
    return stageReceipts(tx, table, bill, head, figures, texts, totals, lastDate, rows, rows);
}

Status stageIpdEditBill(db::Tx& tx, const IpdEditBill& edit, const IpdFigures& figures, const IpdStageTexts& texts,
                        const QString& invSeries)
{
    const db::TableRef table = db::TableRef::print(StageTable);
    if (Status s = db::remove(tx, table, {}); !s)
        return s;

    const IpdBill& bill = edit.bill;
    const QString series = leftTrimmed(invSeries);
    StageHead head = headOf(bill);
    head.billNo = series + leftTrimmed(bill.billNo);
    head.ipdNo = series + leftTrimmed(bill.ipdNo);
    head.net = amountText(figures.net);
    head.payment = amountText(edit.payment);
    const QStringList totals = figureTotals(figures);
    int rows = 0;
    int lastSerial = 0;
    QString lastDate;
    for (const CountedLine& l : chargeableLines(bill.lines)) {
        lastDate = l.date.isValid() ? numtext::dashText(l.date) : lastDate;
        const StageLine line{l.description,
                             l.date.isValid() ? numtext::dashText(l.date) : QStringLiteral(" "),
                             periodText(l.time),
                             bill.lines[l.row - 1].feeMode,
                             amountText(l.rate),
                             l.qty > 0 ? storedFigureText(l.qty) : QStringLiteral(" "),
                             amountText(l.amount),
                             l.row,
                             l.deptCode,
                             l.deptName};
        if (Status s = db::insert(tx, table, stageRow(bill, head, figures, texts, line, totals)); !s)
            return s;
        ++rows;
        lastSerial = l.row;
    }
    return stageReceipts(tx, table, bill, head, figures, texts, totals, lastDate, lastSerial, rows);
}

Result<std::optional<IpdBill>> storedIpdBill(QSqlDatabase data, int yearCode, qint64 number)
{
    auto loaded = loadIpdBill(data, yearCode, number);
    if (!loaded)
        return loaded.status();
    if (!loaded->hasLines())
        return std::optional<IpdBill>();
    IpdBill bill = std::move(loaded->bill);
    bill.billNo = QString::number(number);
    const auto receipts = admissionReceipts(data, yearCode, bill.ipdNo);
    if (!receipts)
        return receipts.status();
    bill.receipts = receipts->receipts;
    return std::optional<IpdBill>(std::move(bill));
}

IpdFigures printedFigures(const IpdBill& bill)
{
    return ipdFigures(bill.lines, bill.discountPercent, bill.fine, receiptsTotal(bill.receipts));
}

QString duesCaption(money::Paise dues, bool discharged)
{
    if (!dues.isNegative())
        return QStringLiteral("Dues");
    return discharged ? QStringLiteral("Refund due") : QStringLiteral("Advance in hand");
}

QString ipdReportName(int reportType) { return reportType >= 1 ? QStringLiteral("RPTBILL") : QStringLiteral("RPTBILL6"); }

namespace {

StagedReport ipdReport(const QString& reportName, const RptSettings& settings)
{
    return StagedReport{reportName, StageTable, double(settings.D_IPD_BTM)};
}

} // namespace

Result<report::PageModel> ipdPages(const QString& reportName, QSqlDatabase printDb, const RptSettings& settings)
{
    // A bill of a patient still in the ward says nothing of a discharge.
    const auto staged = stagedRows(printDb, StageTable);
    if (!staged)
        return staged.status();
    report::Captions captions;
    if (staged->rowCount() > 0) {
        const auto figure = [&](const char* column) { return money::typed(staged->value(0, QLatin1String(column)).toString()); };
        const bool discharged = !staged->value(0, QStringLiteral("T_DCH_DT")).toString().trimmed().isEmpty();
        if (!discharged)
            for (const char* label : {"DchDateLabel", "DchTimeLabel"})
                captions.insert(QLatin1String(label), QString());
        // The staged net and payment are the figures' own texts; the caption keeps its
        // "Dues" unless both read and the payment passes the net.
        const std::optional<double> net = figure("T_NET"), paid = figure("T_PAYMENT");
        if (net && paid)
            captions.insert(QStringLiteral("DuesLabel"),
                            duesCaption(money::Paise::fromRupees(*net) - money::Paise::fromRupees(*paid), discharged));
    }
    return stagedPages(ipdReport(reportName, settings), printDb, settings, captions);
}

Status printIpdReport(const QString& reportName, QSqlDatabase printDb, const RptSettings& settings)
{
    const auto laidOut = ipdPages(reportName, printDb, settings);
    if (!laidOut)
        return laidOut.status();
    return namedreport::printPages(*laidOut, reportName, settings);
}

Status printIpdBill(const std::function<Status(db::Tx&)>& stage, const RptSettings& settings)
{
    {
        db::Tx tx(db::print());
        Status s = tx.ok() ? stage(tx) : tx.status();
        if (s)
            s = tx.commit();
        if (!s)
            return s;
    }
    return printIpdReport(ipdReportName(settings.D_RPT_TY), db::print(), settings);
}

RecordSet reprintRows(const IpdBill& bill)
{
    RecordSet rows;
    for (const char* field : {"SL", "ITEM", "NOD", "RATE", "AMOUNT"})
        rows.addField(QLatin1String(field));
    int sl = 0;
    for (const CountedLine& l : countedLines(bill.lines))
        rows.addRow({++sl, l.description, storedFigureText(l.qty), amountText(l.rate), amountText(l.amount)});
    // The receipts of the stay follow, as on the staged print: each with its number, pay
    // mode and date, and what it paid.
    for (const IpdReceipt& r : bill.receipts) {
        if (r.payMode.isEmpty())
            continue;
        QString item =
            QStringLiteral("REC. NO. ") + QString::number(qMax<qint64>(r.number, 0)) + QLatin1Char(' ') + r.payMode;
        if (r.date.isValid())
            item += QLatin1Char(' ') + numtext::dashText(r.date);
        rows.addRow({QString(), item, QString(), QString(), amountText(std::max(r.amount, money::Paise()))});
    }
    return rows;
}

} // namespace hospital
