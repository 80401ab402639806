#include "payroll/sheet/pay_reports.h"

#include "common/firm/working.h"
#include "core/money.h"
#include "db/recordset.h"
#include "db/sql.h"
#include "payroll/company.h"
#include "payroll/sheet/month_fill.h"

#include <QLocale>
#include <QSqlField>
#include <QSqlRecord>

namespace payroll {

namespace {

constexpr int Header = report::Designer::ReportHeader;
constexpr int Page = report::Designer::PageHeader;
constexpr int Detail = report::Designer::Detail;
constexpr int Footer = report::Designer::ReportFooter;

QString previewTitle(PayReport report)
{
    switch (report) {
    case PayReport::Statement:
        return QStringLiteral("SALARY SHEET");
    case PayReport::Payslip:
        return QStringLiteral("PAY SLIP");
    case PayReport::BankSchedule:
        return QStringLiteral("BANK SCHEDULE");
    case PayReport::BankLoan:
        return QStringLiteral("BANK LOAN DEDUCTION");
    case PayReport::Deductions:
        return QStringLiteral("CPF/GPF/GLI DEDUCTION");
    case PayReport::IncomeTax:
        return QStringLiteral("INCOME TAX");
    }
    return {};
}

void setPayslipTexts(report::Designer& d, const FirmTexts& a)
{
    d.setCaption(Page, QStringLiteral("LBLFORMNO"), a.PayFormNo);
    d.setCaption(Page, QStringLiteral("LBLINST"), printedCompany(a.PayInstName));
    d.setCaption(Page, QStringLiteral("LBLUNIT"), a.PayInstUnit);
    d.setCaption(Detail, QStringLiteral("LBLPLAN"), a.PayPlanCode);
    d.setCaption(Detail, QStringLiteral("LBLOFFICE"), a.PayOffice);
}

// Two decimals, grouped in threes, as the payslip's figures print.
QString slipFigure(double value) { return QLocale(QLocale::English).toString(value, 'f', 2); }

double rowFigure(const RecordSet& rows, int r, const char* field)
{
    return rows.value(r, QLatin1String(field)).toDouble();
}

// The days a row was paid for and did not work: its month's days less the days worked
// and the paid leave. The month pays the whole basic whatever they are.
struct PartMonth
{
    int worked = 0;
    int days = 0;
};
std::optional<PartMonth> partMonth(const RecordSet& rows, int r)
{
    const int days = int(rowFigure(rows, r, "days"));
    const double leave =
        rowFigure(rows, r, "el") + rowFigure(rows, r, "cl") + rowFigure(rows, r, "spcl") + rowFigure(rows, r, "med");
    const int worked = int(rowFigure(rows, r, "work_day"));
    if (days <= 0 || worked + leave >= days)
        return std::nullopt;
    return PartMonth{worked, days};
}

// The footer lines of a month's statement: what the net leaves out.
void setSheetNotes(report::Designer& d, const RecordSet& rows)
{
    qint64 pf = 0;
    qint64 esi = 0;
    QStringList part;
    for (int r = 0; r < rows.rowCount(); ++r) {
        pf += money::paise(rowFigure(rows, r, "epf_employe"));
        esi += money::paise(rowFigure(rows, r, "ESI_EMPLOYEE_SHARE"));
        if (const auto p = partMonth(rows, r))
            part << QStringLiteral("%1 %2 of %3 days")
                        .arg(rows.value(r, QStringLiteral("emp_name")).toString())
                        .arg(p->worked)
                        .arg(p->days);
    }
    if (pf > 0 || esi > 0)
        d.setCaption(Footer, QStringLiteral("lblShares"),
                     QStringLiteral("Employees' PF %1 and ESI %2 worked out, not deducted on this sheet")
                         .arg(slipFigure(double(pf) / 100.0), slipFigure(double(esi) / 100.0)));
    if (!part.isEmpty())
        d.setCaption(Footer, QStringLiteral("lblDays"),
                     QStringLiteral("The whole basic is paid for the month, the days not worked are not deducted: ") +
                         part.join(QStringLiteral(", ")) +
                         QStringLiteral(". To pay only the days worked, type the pay of the days not worked in "
                                        "OTHER DEDUCTION on SALARY ENTRY and save the month again"));
}

} // namespace

RecordSet withSharesNote(const RecordSet& rows)
{
    RecordSet out = rows;
    out.addField(QStringLiteral("shares_note"), QMetaType(QMetaType::QString));
    out.addField(QStringLiteral("days_note"), QMetaType(QMetaType::QString));
    for (int r = 0; r < out.rowCount(); ++r) {
        if (const auto p = partMonth(out, r))
            out.setValue(r, QStringLiteral("days_note"),
                         QStringLiteral("Paid for the whole month: %1 of %2 days worked, absent days not deducted")
                             .arg(p->worked)
                             .arg(p->days));
        const double pf = out.value(r, QStringLiteral("epf_employe")).toDouble();
        const double esi = out.value(r, QStringLiteral("ESI_EMPLOYEE_SHARE")).toDouble();
        if (pf > 0 || esi > 0)
            out.setValue(r, QStringLiteral("shares_note"),
                         QStringLiteral("PF %1 and ESI %2 worked out, not deducted on this sheet")
                             .arg(slipFigure(pf), slipFigure(esi)));
    }
    return out;
}

Result<report::Designer> payReport(PayReport which, const RecordSet& rows, const PaySelection& s,
                                   const FirmTexts& a)
{
    auto designer = report::Designer::named(layoutName(which), previewTitle(which));
    if (!designer)
        return designer.status();
    report::Designer& d = *designer;
    if (which == PayReport::Payslip) {
        d.bind(withSharesNote(rows));
        setPayslipTexts(d, a);
        return designer;
    }
    d.bind(rows);
    d.setCaption(Page, QStringLiteral("LBLHD1"), printedCompany(a.PayHead1));
    if (which == PayReport::Statement)
        d.setCaption(Page, QStringLiteral("LBLHD2"), a.PayHead2);
    d.setCaption(Page, QStringLiteral("lblmonth"), monthTitle(which, s.month, s.year));
    d.setCaption(Page, which == PayReport::Statement ? QStringLiteral("LBLSC") : QStringLiteral("LBLsc"),
                 schemeLine(which, s));
    d.setCaption(Footer, QStringLiteral("LBLSIGN"), a.PaySignature);
    if (which == PayReport::Statement)
        setSheetNotes(d, rows);
    return designer;
}

Result<RecordSet> registerRows(QSqlDatabase db, const QString& yearText, const QString& month)
{
    static const QStringList columns{"emp_code",           "emp_name",           "design",
                                     "basic",              "work_day",           "current_basic",
                                     "da_amt",             "DAAR_AMT",           "IN_ARIEAR",
                                     "total",              "medical",            "hra_amt",
                                     "pf_employer",        "grand_total",        "epf_employer",
                                     "epf_employe",        "epf_contri",         "income_tax",
                                     "other_adjust",       "net_amount",         "ESI_EMPLOYER_SHARE",
                                     "ESI_DEMPLOYER_SHARE", "ESI_EMPLOYEE_SHARE", "ESI_CONTRI",
                                     "total_deduct",       "days",               "el",
                                     "cl",                 "spcl",               "med"};
    const db::TableRef pay = db::TableRef::fixed(QStringLiteral("pay"));
    auto rows = db::select(db, pay,
                           {columns,
                            {permanentStaff(), db::eq("syear", yearText), db::eq("smonth", month)},
                            {"emp_code"}});
    if (!rows)
        return rows.status();
    QSqlRecord layout;
    const QSqlRecord all = db.record(pay.name());
    for (const QString& c : columns)
        layout.append(all.field(c));
    RecordSet set = db::toRecordSet(layout, *rows);
    // The PF group's total is the employer's and the employee's share; the deductions
    // the net takes besides income tax and the other adjustment (loans, advances, GPF,
    // CPF, GLI) stand in one column, so every row's figures add up to its net.
    set.addField(QStringLiteral("pf_total"), QMetaType(QMetaType::Double));
    set.addField(QStringLiteral("other_deduct"), QMetaType(QMetaType::Double));
    for (int r = 0; r < set.rowCount(); ++r) {
        auto paise = [&set, r](const char* field) { return money::paise(rowFigure(set, r, field)); };
        set.setValue(r, QStringLiteral("pf_total"), double(paise("epf_employer") + paise("epf_employe")) / 100.0);
        set.setValue(r, QStringLiteral("other_deduct"),
                     double(paise("total_deduct") - paise("income_tax") - paise("other_adjust")) / 100.0);
    }
    return set;
}

Result<report::Designer> registerReport(bool esi, const RecordSet& rows, const QString& yearText,
                                        const QString& month, const FirmTexts& firm)
{
    auto designer = report::Designer::named(esi ? QStringLiteral("PAYRPTES") : QStringLiteral("payrpt"),
                                            QStringLiteral("FORM 3A"));
    if (!designer)
        return designer.status();
    designer->bind(rows);
    designer->setCaption(Header, QStringLiteral("LBLINST"), printedCompany(firm.PayInstName));
    designer->setCaption(Page, QStringLiteral("lblmonth"), month);
    designer->setCaption(Page, QStringLiteral("lblyr"), yearText);
    setSheetNotes(*designer, rows);
    return designer;
}

} // namespace payroll
