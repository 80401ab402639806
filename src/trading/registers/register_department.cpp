// The department-wise report: items of the OPD bill lines, then charges of the IPD bill
// lines, department by department, every figure scaled by the report percentage.
#include "trading/registers/register_reports.h"
#include "trading/registers/register_admin.h"
#include "trading/registers/register_story.h"

#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"

#include <QLocale>
#include <QSqlRecord>

namespace trading {

namespace {

struct Source
{
    story::Kind (*kind)(); // the bills' story
    const char* master;   // the year's list of names in a department
    const char* dept;     // its department column
    const char* code;     // its code column
    const char* name;     // its name column
    const char* lines;    // the year's bill lines
    const char* line;     // the lines' name column
    const char* date;     // the lines' date column
    const char* qty;      // the lines' quantity column
    bool priced;          // items carry a rate; charges none
};

const Source Items{story::opdKind, "SCHEEM", "GR_NAME", "SG_CODE", "SG_NAME", "SALES", "ITEM", "BILL_DT", "QTY", true};
const Source Charges{story::ipdKind, "FEEN", "DPNAME", "FN_CODE", "FEENAME", "NFEE", "FEENAME", "BLDate", "MONTHNO", false};

struct Context
{
    QSqlDatabase db;
    int yearCode;
    QString from, to; // ISO; empty when a box holds no date
    QString user;     // untrimmed; empty when the filter is off
    double p;         // the report percentage
    QString lines;    // the pass's lines as the books tell them; empty when they cannot be read
};

QString table(const Context& c, const char* base)
{
    return db::TableRef::year(c.yearCode, QLatin1String(base)).sqlName();
}

// The pass's lines of the period by the bills' story: each bill on its own day as it
// stood then, a later change, cancel or delete on the act's day by how much it moved the
// quantities and amounts. A user filter reads lines that name their user.
QString toldLines(const Context& c, const Source& s)
{
    const QDate from = QDate::fromString(c.from, Qt::ISODate);
    const QDate to = QDate::fromString(c.to, Qt::ISODate);
    if (!from.isValid() || !to.isValid())
        return {};
    QStringList columns{QStringLiteral("BILL_NO"), QLatin1String(s.date), QLatin1String(s.line),
                        QLatin1String(s.qty), QStringLiteral("AMOUNT")};
    if (!c.user.isEmpty())
        columns << QStringLiteral("D_USER");
    const auto told = toldTable(c.yearCode,
                                {s.kind(), QLatin1String(s.lines), columns, QLatin1String(s.date),
                                 {QLatin1String(s.qty), QStringLiteral("AMOUNT")}},
                                from, to);
    return told ? *told : QString();
}

// The summed quantity and amount of one name's lines in the period; none when nothing
// matched or the query failed.
std::optional<std::pair<double, double>> sums(const Context& c, const Source& s, const QString& name)
{
    if (c.lines.isEmpty())
        return std::nullopt;
    QString sql = QStringLiteral("SELECT SUM(%1), SUM(AMOUNT) FROM %2 AS t WHERE %3 BETWEEN ? AND ? AND %4 = ?")
                      .arg(QLatin1String(s.qty), c.lines, QLatin1String(s.date), QLatin1String(s.line));
    QVariantList values{c.from, c.to, name};
    if (!c.user.isEmpty()) {
        sql += QStringLiteral(" AND D_USER = ?");
        values << c.user;
    }
    const auto rows = db::query(c.db, sql, values);
    if (!rows || rows->isEmpty() || rows->first().isNull(0) || rows->first().isNull(1))
        return std::nullopt;
    return std::make_pair(rows->first().value(0).toDouble(), rows->first().value(1).toDouble());
}

bool isRice(const QString& name)
{
    return name == QLatin1String("RICE") || name == QLatin1String("Rice") || name == QLatin1String("rice");
}

// One department's block of one pass; its total goes to the grand total.
void departmentBlock(const Context& c, const Source& s, const QString& dept, DepartmentRows& out)
{
    const auto members = db::query(c.db, QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = ? ORDER BY %2")
                                             .arg(QLatin1String(s.code), QLatin1String(s.name),
                                                  s.priced ? QStringLiteral("PRICE") : QStringLiteral("NULL"),
                                                  table(c, s.master), QLatin1String(s.dept)),
                                   {dept});
    if (!members)
        return;
    const QString dash = QStringLiteral("-----");
    qint64 deptTotal = 0;
    bool headed = false;
    for (const QSqlRecord& m : *members) {
        const QString name = m.value(1).toString();
        const auto sum = sums(c, s, name);
        if (!sum)
            continue;
        const double q = sum->first * c.p / 100;
        const double a = numtext::roundHalfEven(sum->second * c.p / 100);
        if (!(a > 0 && q > 0))
            continue;
        const bool exact = c.p == 100;
        const double shownQty = exact && isRice(name) ? double(float(q)) : numtext::roundHalfEven(q);
        const double rate = m.value(2).toDouble(); // money: every digit stored
        const double amount = !s.priced || exact ? a : numtext::roundHalfEven(rate * shownQty);
        if (!headed)
            out.rows.addRow({QVariant(), dept, dash, QStringLiteral("----"), dash});
        headed = true;
        out.rows.addRow({m.value(0), name, numtext::plainNumber(shownQty),
                         s.priced ? numtext::everyDigit(rate) : QString(), numtext::plainNumber(amount)});
        deptTotal += qint64(amount);
    }
    if (deptTotal > 0) {
        out.rows.addRow({QVariant(), QStringLiteral("------------"), dash, QStringLiteral("----"), dash});
        out.rows.addRow({QVariant(), QStringLiteral("TOTAL"), dash, QStringLiteral("----"), QString::number(deptTotal)});
        out.total += deptTotal;
    }
}

} // namespace

DepartmentRows departmentRows(QSqlDatabase db, int yearCode, const RegisterRun& run)
{
    DepartmentRows out;
    for (const char* f : {"ICODE", "ITEM", "QTY", "RATE", "AMOUNT"})
        out.rows.addField(QLatin1String(f));
    const QDate from = numtext::fromBoxText(run.fromText);
    const QDate to = numtext::fromBoxText(run.toText);
    Context c{db, yearCode, from.isValid() ? numtext::isoText(from) : QString(),
              to.isValid() ? numtext::isoText(to) : QString(),
              run.user.trimmed().isEmpty() ? QString() : run.user, reportPercent(run.percentText).value_or(0), {}};
    const auto depts = db::query(db, QStringLiteral("SELECT WT_NAME FROM %1 ORDER BY WT_NAME")
                                         .arg(db::TableRef::fixed(QStringLiteral("WTM")).sqlName()));
    if (!depts || depts->isEmpty())
        return out;
    out.anyDepartment = true;
    for (const Source* s : {&Items, &Charges}) {
        c.lines = toldLines(c, *s);
        for (const QSqlRecord& d : *depts)
            departmentBlock(c, *s, d.value(0).toString(), out);
    }
    return out;
}

QString departmentTotalText(qint64 total)
{
    if (total == 0)
        return QStringLiteral(".00");
    return QLocale(QLocale::English).toString(double(total), 'f', 2);
}

Result<report::Designer> departmentReport(const DepartmentRows& rows, const RegisterRun& run)
{
    auto d = headedReport("RPTITEM", "ITEM WISE DETAILS", rows.rows, run, "DEPARTMENT WISE SALE DETAILS");
    if (!d)
        return d;
    d->setCaption(report::Designer::PageHeader, QStringLiteral("LBLUSER"), QStringLiteral("USER : ") + run.user);
    d->setCaption(report::Designer::ReportFooter, QStringLiteral("LBLTOT"), departmentTotalText(rows.total));
    return d;
}

} // namespace trading
