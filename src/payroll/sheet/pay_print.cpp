/*
 * Supplies the pay reports with their rows, layout names and heading texts. A selection becomes a
 * condition through monthWhere, or through employeeWhere for a single code, and payPrintRows turns
 * that condition into a record set. The remaining functions choose names and wording by the kind
 * of report, so a new kind has to be added to each of them.
 */
#include "payroll/sheet/pay_print.h"

#include "payroll/sheet/pay_table.h"
#include "core/padding.h"
#include "db/recordset.h"

#include <QSqlRecord>

namespace payroll {

namespace {

using padding::blanks;

// The runs of blanks of a statement's line: after "Employee Type : " without a scheme;
// with a scheme, after "Scheme : ", after the scheme and after "Employee Type : ".
struct Spacing
{
    // spacing fills these by position, so their order must match its lists.
    int typeOnly, afterScheme, beforeType, afterType;
};
Spacing spacing(PayReport report)
{
    switch (report) {
    case PayReport::BankSchedule:
        return {1, 1, 8, 3};
    case PayReport::BankLoan:
        return {2, 1, 10, 2};
    case PayReport::Deductions:
        return {2, 1, 10, 1};
    // Statement does not get this far, as schemeLine hands it to statementLine first.
    default:
        return {1, 1, 7, 2};
    }
}

// The statement has its own wording and, unlike the other reports, names the scheme even when all
// types are chosen.
QString statementLine(const PaySelection& s)
{
    if (s.scheme.isEmpty())
        return s.allTypes() ? QStringLiteral(" ") : "Employee Type: " + s.type;
    if (s.allTypes())
        return "SCHEME : " + s.scheme;
    return "SCHEME : " + s.scheme + blanks(8) + "Employee Type : " + blanks(2) + s.type;
}

} // namespace

QString layoutName(PayReport report)
{
    switch (report) {
    case PayReport::Statement:
        return QStringLiteral("PAYLRPT");
    case PayReport::Payslip:
        return QStringLiteral("PAYSLIPRPT");
    case PayReport::BankSchedule:
        return QStringLiteral("RPTOT");
    case PayReport::BankLoan:
        return QStringLiteral("RPTLOAN");
    case PayReport::Deductions:
        return QStringLiteral("RPTLEAVE");
    case PayReport::IncomeTax:
        return QStringLiteral("RPTITAX");
    }
    return {};
}

db::Where monthWhere(const PaySelection& s)
{
    // Year and month always apply; type and scheme narrow the rows only when chosen.
    db::Where where{db::eq("syear", s.year), db::eq("smonth", s.month)};
    if (!s.allTypes())
        where << db::eq("emp_type", s.type);
    if (!s.scheme.isEmpty())
        where << db::eq("TECHQUALI", s.scheme);
    return where;
}

std::optional<db::Where> employeeWhere(const QString& year, const QString& month, const QString& codeText)
{
    bool ok = false;
    // The whole trimmed text has to be a number: " 12 " gives 12, while "12a", an empty text or a
    // number too large for 64 bits gives no condition.
    const qint64 code = codeText.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return db::Where{db::eq("syear", year), db::eq("smonth", month), db::eq("emp_code", code)};
}

Result<RecordSet> payPrintRows(QSqlDatabase db, const std::optional<db::Where>& where)
{
    // No condition means no rows, not all rows. The set still carries the table's fields, just as
    // a query without a match would give.
    if (!where)
        return db::toRecordSet(db.record(payTable().name()), {});
    auto rows = db::select(db, payTable(), {{}, *where, {"emp_code"}});
    if (!rows)
        return rows.status();
    return db::toRecordSet(db.record(payTable().name()), *rows);
}

QString monthTitle(PayReport report, const QString& month, const QString& year)
{
    // Indexed by the numeric value of PayReport, so the texts have to stand in the enum's order.
    // An empty text leaves just the blank, month and year, as in " March 2024".
    static const char* const words[] = {"SALARY STATEMENT FOR THE MONTH OF",
                                        "",
                                        " BANK SCHEDULE FOR THE MONTH OF",
                                        "BANK LOAN DEDUCTION STATEMENT FOR MONTH OF",
                                        "CPF/GPF/GLI DEDUCTION STATEMENT FOR MONTH OF",
                                        "INCOME TAX DEDUCTION STATEMENT FOR MONTH OF"};
    return QLatin1String(words[static_cast<int>(report)]) + ' ' + month + ' ' + year;
}

QString schemeLine(PayReport report, const PaySelection& s)
{
    if (report == PayReport::Statement)
        return statementLine(s);
    // With all types the line is a single blank, even if a scheme is chosen.
    if (s.allTypes())
        return QStringLiteral(" ");
    const Spacing sp = spacing(report);
    if (s.scheme.isEmpty())
        return "Employee Type : " + blanks(sp.typeOnly) + s.type;
    // For BankLoan the scheme is followed by 10 blanks, and the type stands 2 blanks after its
    // label's own.
    return "Scheme : " + blanks(sp.afterScheme) + s.scheme + blanks(sp.beforeType) + "Employee Type : " +
           blanks(sp.afterType) + s.type;
}

} // namespace payroll
