/*
 * Turns stored salary rows into prints ready to show, and works out the figures they need beside
 * the stored ones. payReport opens the layout of the chosen print, binds the rows to it and sets
 * its captions. FORM 3A takes two steps: registerRows reads and extends the month's rows, then
 * registerReport binds them. The payslip and the register both build on withSheetFigures, so the
 * paid basic and the rounding are worked out in one place. Added fields live in the record set
 * alone; nothing is written back to `pay`.
 */
#include "payroll/sheet/pay_reports.h"

#include "common/firm/working.h"
#include "core/money.h"
#include "db/recordset.h"
#include "db/sql.h"
#include "payroll/company.h"
#include "payroll/sheet/month_fill.h"

#include "core/numtext.h"

#include <cmath>
#include <string_view>
#include <QSqlField>
#include <QSqlRecord>

namespace payroll {

namespace {

constexpr int Header = report::Designer::ReportHeader;
constexpr int Page = report::Designer::PageHeader;
constexpr int Detail = report::Designer::Detail;
constexpr int Footer = report::Designer::ReportFooter;

// The switch has no default, so a compiler that checks enum switches can point out a new report
// without a title.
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

// The payslip has labels of its own: payReport returns right after this call and sets none of the
// month, scheme or signature captions of the other prints.
void setPayslipTexts(report::Designer& d, const FirmTexts& a)
{
    d.setCaption(Page, QStringLiteral("LBLFORMNO"), a.PayFormNo);
    d.setCaption(Page, QStringLiteral("LBLINST"), printedCompany(a.PayInstName));
    d.setCaption(Page, QStringLiteral("LBLUNIT"), a.PayInstUnit);
    d.setCaption(Detail, QStringLiteral("LBLPLAN"), a.PayPlanCode);
    d.setCaption(Detail, QStringLiteral("LBLOFFICE"), a.PayOffice);
}

double rowFigure(const RecordSet& rows, int r, const char* field)
{
    return rows.value(r, QLatin1String(field)).toDouble();
}

// Amounts are added and compared as paise, because sums of rupees in doubles can miss an equal
// amount by a tiny fraction.
money::Paise rowPaise(const RecordSet& rows, int r, const char* field)
{
    return money::Paise::fromRupees(rowFigure(rows, r, field));
}

// The basic a stored month paid: its month's basic, or its total basic where a row
// holds none.
money::Paise paidBasic(const RecordSet& rows, int r)
{
    // Only an empty field falls back to the total. With a total of 30,000.00 an empty month's
    // basic reads as 30,000.00, but a stored 0 as 0.00.
    const QVariant own = rows.value(r, QStringLiteral("current_basic"));
    return own.isNull() ? rowPaise(rows, r, "total") : money::Paise::fromRupees(own.toDouble());
}

// A row whose days worked and on leave fall short of its month: the days, and whether
// its month's basic paid only them or the whole total basic.
struct PartMonth
{
    QString worked;
    int days = 0;
    bool whole = true;
};
// Nothing for a full month or a row without a day count. In a month of 30 days, 20 worked and 2 on
// leave make 22 and give a part month; 28 and 2 make 30 and give none. With a total basic of
// 30,000.00, a month's basic of 20,000.00 leaves `whole` false, while an empty one sets it, as
// paidBasic then returns the total itself.
std::optional<PartMonth> partMonth(const RecordSet& rows, int r)
{
    const int days = int(rowFigure(rows, r, "days"));
    const double leave =
        rowFigure(rows, r, "el") + rowFigure(rows, r, "cl") + rowFigure(rows, r, "spcl") + rowFigure(rows, r, "med");
    const double worked = rowFigure(rows, r, "work_day");
    if (days <= 0 || worked + leave >= days)
        return std::nullopt;
    return PartMonth{numtext::plainNumber(worked), days, paidBasic(rows, r) >= rowPaise(rows, r, "total")};
}

// The footer lines of a month's statement: what the net leaves out.
void setSheetNotes(report::Designer& d, const RecordSet& rows)
{
    // Reads stored columns and none that withSheetFigures adds, so it takes the salary statement's
    // plain rows as well as the register's.
    money::Paise pf;
    money::Paise esi;
    QStringList whole;
    QStringList part;
    for (int r = 0; r < rows.rowCount(); ++r) {
        pf += rowPaise(rows, r, "epf_employe");
        esi += rowPaise(rows, r, "ESI_EMPLOYEE_SHARE");
        // A part month goes into one list or the other: `part` shows the reduced basic against the
        // total, `whole` only the days.
        if (const auto p = partMonth(rows, r)) {
            const QString name = rows.value(r, QStringLiteral("emp_name")).toString();
            if (p->whole)
                whole << QStringLiteral("%1 %2 of %3 days").arg(name, p->worked).arg(p->days);
            else
                part << QStringLiteral("%1 %2 of %3 days, basic %4 of %5")
                            .arg(name, p->worked)
                            .arg(p->days)
                            .arg(numtext::moneyText(paidBasic(rows, r)), numtext::moneyText(rowPaise(rows, r, "total")));
        }
    }
    if (pf.isPositive() || esi.isPositive())
        d.setCaption(Footer, QStringLiteral("lblShares"),
                     QStringLiteral("Employees' PF %1 and ESI %2 worked out, not deducted on this sheet")
                         .arg(numtext::moneyText(pf), numtext::moneyText(esi)));
    QStringList notes;
    if (!part.isEmpty())
        notes << QStringLiteral("Paid for the days worked and on leave: ") + part.join(QStringLiteral(", "));
    if (!whole.isEmpty())
        notes << QStringLiteral("The whole basic is paid for the month, the days not worked are not deducted: ") +
                     whole.join(QStringLiteral(", ")) +
                     QStringLiteral(". To pay only the days worked, type their basic in MONTH'S BASIC on SALARY "
                                    "ENTRY and save the month again");
    if (!notes.isEmpty())
        d.setCaption(Footer, QStringLiteral("lblDays"), notes.join(QStringLiteral(". ")));
}

} // namespace

RecordSet withSheetFigures(const RecordSet& rows)
{
    RecordSet out = rows;
    // The comparison goes through string_view because two const char* would be compared by
    // address, not by text.
    for (const char* field : {"paid_basic", "round_off", "other_allow", "basic_words"})
        out.addField(QLatin1String(field), QMetaType(field == std::string_view("basic_words") ? QMetaType::QString
                                                                                              : QMetaType::Double));
    for (int r = 0; r < out.rowCount(); ++r) {
        const money::Paise basic = paidBasic(out, r);
        out.setValue(r, QStringLiteral("paid_basic"), basic.rupees());
        // With a gross of 14,000.00, deductions of 1,649.60 and a net of 12,350.00, the plain
        // difference is 12,350.40 and the rounding is -0.40.
        const money::Paise net = rowPaise(out, r, "net_amount");
        out.setValue(r, QStringLiteral("round_off"),
                     (net - (rowPaise(out, r, "grand_total") - rowPaise(out, r, "total_deduct"))).rupees());
        // The previous due is counted in here; emptying it below changes no sum, since only a 0 is
        // emptied.
        money::Paise other;
        for (const char* field : {"other_alowance", "special", "ta", "atnam", "PRV_DUE"})
            other += rowPaise(out, r, field);
        out.setValue(r, QStringLiteral("other_allow"), other.rupees());
        // The caption gives the days only where the basic was reduced for them. A short month paid
        // in full keeps the usual caption, and withSharesNote tells of it in `days_note` instead.
        const auto p = partMonth(out, r);
        out.setValue(r, QStringLiteral("basic_words"),
                     p && !p->whole ? QStringLiteral("3.   Basic of %1 of %2 days (total basic %3)")
                                          .arg(p->worked)
                                          .arg(p->days)
                                          .arg(numtext::moneyText(rowPaise(out, r, "total")))
                                    : QStringLiteral("3.   Total Basic "));
        // No previous due prints as none, stored empty or 0 alike.
        if (rowPaise(out, r, "PRV_DUE") == money::Paise())
            out.setValue(r, QStringLiteral("PRV_DUE"), QVariant());
    }
    return out;
}

RecordSet withSharesNote(const RecordSet& rows)
{
    // The payslip binds a single record set, so the notes are added on top of the sheet's figures.
    // Both note fields exist even when no row fills them.
    RecordSet out = withSheetFigures(rows);
    out.addField(QStringLiteral("shares_note"), QMetaType(QMetaType::QString));
    out.addField(QStringLiteral("days_note"), QMetaType(QMetaType::QString));
    for (int r = 0; r < out.rowCount(); ++r) {
        if (const auto p = partMonth(out, r); p && p->whole)
            out.setValue(r, QStringLiteral("days_note"),
                         QStringLiteral("Paid for the whole month: %1 of %2 days worked, absent days not deducted")
                             .arg(p->worked)
                             .arg(p->days));
        const money::Paise pf = rowPaise(out, r, "epf_employe");
        const money::Paise esi = rowPaise(out, r, "ESI_EMPLOYEE_SHARE");
        if (pf.isPositive() || esi.isPositive())
            out.setValue(r, QStringLiteral("shares_note"),
                         QStringLiteral("PF %1 and ESI %2 worked out, not deducted on this sheet")
                             .arg(numtext::moneyText(pf), numtext::moneyText(esi)));
    }
    return out;
}

Result<report::Designer> payReport(PayReport which, const RecordSet& rows, const PaySelection& s,
                                   const FirmTexts& a)
{
    // A layout that cannot be opened ends the call with its status, before the designer is
    // dereferenced.
    auto designer = report::Designer::named(layoutName(which), previewTitle(which));
    if (!designer)
        return designer.status();
    report::Designer& d = *designer;
    if (which == PayReport::Payslip) {
        d.bind(withSharesNote(rows));
        setPayslipTexts(d, a);
        return designer;
    }
    // Only the salary statement needs the added figures here; the bank schedule and the deduction
    // statements are bound to the rows as handed in.
    d.bind(which == PayReport::Statement ? withSheetFigures(rows) : rows);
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
    // withSheetFigures, the sums below and setSheetNotes find their inputs among these columns by
    // name, so a column must stay here while one of them reads it, whether or not the layout shows
    // it.
    static const QStringList columns{"emp_code",           "emp_name",           "design",
                                     "basic",              "work_day",           "current_basic",
                                     "da_amt",             "DAAR_AMT",           "IN_ARIEAR",
                                     "total",              "medical",            "hra_amt",
                                     "pf_employer",        "grand_total",        "epf_employer",
                                     "epf_employe",        "epf_contri",         "income_tax",
                                     "other_adjust",       "net_amount",         "ESI_EMPLOYER_SHARE",
                                     "ESI_DEMPLOYER_SHARE", "ESI_EMPLOYEE_SHARE", "ESI_CONTRI",
                                     "total_deduct",       "days",               "el",
                                     "cl",                 "spcl",               "med",
                                     "other_alowance",     "special",            "ta",
                                     "atnam",              "PRV_DUE"};
    const db::TableRef pay = db::TableRef::fixed(QStringLiteral("pay"));
    auto rows = db::select(db, pay,
                           {columns,
                            {permanentStaff(), db::eq("syear", yearText), db::eq("smonth", month)},
                            {"emp_code"}});
    if (!rows)
        return rows.status();
    // Each field's definition comes from the table, in the order of the select, so the field types
    // do not depend on a row having been found.
    QSqlRecord layout;
    const QSqlRecord all = db.record(pay.name());
    for (const QString& c : columns)
        layout.append(all.field(c));
    RecordSet set = withSheetFigures(db::toRecordSet(layout, *rows));
    // The PF group's total is the employer's and the employee's share; the deductions
    // the net takes besides income tax and the other adjustment (loans, advances, GPF,
    // CPF, GLI) stand in one column, so every row's figures add up to its net. The
    // month's basic stands as its basic and its DA, as the month paid them (a joiner's
    // days share both alike), and with CLA and IR makes the total; the total, the
    // medical allowance, HRA and the other allowances make the grand total.
    for (const char* field : {"pf_total", "other_deduct", "month_basic", "month_da", "basic_total"})
        set.addField(QLatin1String(field), QMetaType(QMetaType::Double));
    for (int r = 0; r < set.rowCount(); ++r) {
        // Reads from `set` and not from the selected rows, because `paid_basic` exists only in the
        // former.
        auto paise = [&set, r](const char* field) { return rowPaise(set, r, field); };
        set.setValue(r, QStringLiteral("pf_total"), (paise("epf_employer") + paise("epf_employe")).rupees());
        // Total deductions of 5,000.00 with 1,200.00 income tax and 300.00 other adjustment leave
        // 3,500.00 for this column.
        set.setValue(r, QStringLiteral("other_deduct"),
                     (paise("total_deduct") - paise("income_tax") - paise("other_adjust")).rupees());
        const money::Paise basic = paise("paid_basic");
        const money::Paise total = paise("total");
        // The DA is scaled by the share of the total that was paid. With a total of 30,000.00, a
        // DA of 10,000.00 and a paid basic of 20,000.00 it becomes 6,666.67. A fully paid month
        // keeps its DA unscaled, and so does a total of 0 or less, which cannot be divided by.
        const money::Paise half = total == basic || !total.isPositive()
                                      ? paise("da_amt")
                                      : money::Paise(qint64(std::llround(double(paise("da_amt").count())
                                                                         * double(basic.count()) / double(total.count()))));
        // Taken as the remainder and not scaled separately, so that the two parts add up to the
        // paid basic to the paisa: 13,333.33 and 6,666.67 make 20,000.00.
        set.setValue(r, QStringLiteral("month_basic"), (basic - half).rupees());
        set.setValue(r, QStringLiteral("month_da"), half.rupees());
        set.setValue(r, QStringLiteral("basic_total"), (basic + paise("DAAR_AMT") + paise("IN_ARIEAR")).rupees());
    }
    return set;
}

Result<report::Designer> registerReport(bool esi, const RecordSet& rows, const QString& yearText,
                                        const QString& month, const FirmTexts& firm)
{
    // `esi` chooses the layout alone; the title, the captions and the notes are the same for both.
    auto designer = report::Designer::named(esi ? QStringLiteral("PAYRPTES") : QStringLiteral("payrpt"),
                                            QStringLiteral("FORM 3A"));
    if (!designer)
        return designer.status();
    // Expects the rows of registerRows, which already hold the sheet's figures, and binds them
    // unchanged.
    designer->bind(rows);
    designer->setCaption(Header, QStringLiteral("LBLINST"), printedCompany(firm.PayInstName));
    designer->setCaption(Page, QStringLiteral("lblmonth"), month);
    designer->setCaption(Page, QStringLiteral("lblyr"), yearText);
    setSheetNotes(*designer, rows);
    return designer;
}

} // namespace payroll
