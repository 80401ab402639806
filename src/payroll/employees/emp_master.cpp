/*
 * Turns the employee screen's entry into column values and writes them to the master, or refuses
 * with the reason. Adding and changing share one path: the code is read first, then every pay
 * figure is judged, then the total is held against its parts, and only after that does a write
 * begin. The add goes through a staging table, while the change and the removal act on the master
 * directly and take zero rows touched as an unknown code. The last functions work out the basic
 * box's proposals without the database.
 */
#include "payroll/employees/emp_master.h"

#include "core/money.h"
#include "core/numtext.h"
#include "db/sql.h"
#include "payroll/percent.h"

#include <cmath>
#include <limits>

namespace payroll {

namespace {

const db::TableRef& master()
{
    static const db::TableRef t = db::TableRef::fixed(QStringLiteral("EMPMAST"));
    return t;
}

QString notANumber(const QString& column, const QString& text)
{
    return QStringLiteral("%1 \"%2\" is not a number").arg(column, text);
}

// The total basic is the basic and its half, each as stored (whole rupees): a total
// typed or left over from another basic would pay the month on a figure its parts do
// not give.
Status totalOfItsParts(const db::Values& v)
{
    // Finds a column whatever its letter case. The cast drops any fraction, which loses nothing
    // here: typedValues has already refused paise in these three columns.
    auto stored = [&v](const char* column) -> std::optional<qint64> {
        for (const auto& [c, value] : v)
            if (c.compare(QLatin1String(column), Qt::CaseInsensitive) == 0)
                return qint64(value.toDouble());
        return std::nullopt;
    };
    const auto basic = stored("BASIC");
    const auto half = stored("DA_amt");
    const auto total = stored("TOTAL");
    // The rule holds only when all three figures are present; an entry lacking one passes. With
    // basic 1001 and half 500, a total of 1501 is taken and 1502 is refused. DAAR has no part in
    // the sum.
    if (!basic || !half || !total || *total == *basic + *half)
        return Status();
    return Status::refusal(QStringLiteral("TOTAL BASIC %1 IS NOT BASIC %2 + 50% OF BASIC %3 (%4): NOTHING WAS SAVED")
                               .arg(*total)
                               .arg(*basic)
                               .arg(*half)
                               .arg(*basic + *half));
}

// The columns both the add and the change write, numbers read strictly.
Result<db::Values> typedValues(const EmployeeEntry& e)
{
    db::Values v{{"EMP_NAME", e.name}, {"emp_type", e.type}};
    // Each figure as its box's reader took it (an empty box is 0); the store judges it
    // too, whoever handed it in: a refused figure, one below 0 (pay figures never are)
    // or one past the largest amount saves nothing.
    for (const auto& [column, figure] : e.numbers) {
        // The order matters: the reader's own refusal carries the most exact reason, the value may
        // be used only once it is known to exist, and it is turned into rupees only after it is
        // known to fit.
        if (!figure.refusal.isEmpty())
            return Result<db::Values>::refusal(figure.refusal);
        if (!figure.value)
            return Result<db::Values>::refusal(notANumber(column, figure.typed));
        const QString shown = money::plainText(*figure.value);
        if (figure.value->isNegative())
            return Result<db::Values>::refusal(money::belowZeroRefusal(column, shown));
        if (!figure.value->fits())
            return Result<db::Values>::refusal(notANumber(column, shown));
        if (const QString paise = paiseRefusal(column, figure.value->rupees(), shown); !paise.isEmpty())
            return Result<db::Values>::refusal(paise);
        v << qMakePair(column, QVariant(figure.value->rupees()));
    }
    // Must follow the loop, which has by now collected the figures and refused paise in them.
    if (const Status s = totalOfItsParts(v); !s)
        return s;
    v << qMakePair(QStringLiteral("ACCOUNT_NUMBER"), QVariant(e.pfAccount))
      << qMakePair(QStringLiteral("INSURANCE_NUMBER"), QVariant(e.bankAccount))
      << qMakePair(QStringLiteral("ESI_NO"), QVariant(e.esiNumber))
      << qMakePair(QStringLiteral("TECHQUALI"), QVariant(e.scheme))
      << qMakePair(QStringLiteral("design"), QVariant(e.designation))
      << qMakePair(QStringLiteral("esr"), QVariant(e.esiMember ? 1 : 0));
    return v;
}

Result<qint64> codeOf(const QString& text)
{
    if (const auto c = employeeCode(text))
        return *c;
    return Result<qint64>::refusal(QStringLiteral("EMPLOYEE CODE \"%1\" is not a whole number from 1 to %2")
                                       .arg(text)
                                       .arg(std::numeric_limits<qint32>::max()));
}

// The code and the typed columns, or why the entry cannot be stored.
struct Parsed
{
    qint64 code = 0;
    db::Values values;
};
Result<Parsed> parsed(const EmployeeEntry& e)
{
    const Result<qint64> code = codeOf(e.codeText);
    if (!code)
        return code.status();
    const Result<db::Values> v = typedValues(e);
    if (!v)
        return v.status();
    return Parsed{*code, *v};
}

Status unknown(qint64 code) { return Status::refusal(QStringLiteral("EMPLOYEE CODE %1 IS NOT IN THE MASTER").arg(code)); }

} // namespace

Result<qint64> nextEmployeeCode(QSqlDatabase db)
{
    // Sorting downwards puts the highest code first, so gaps are not filled again: codes 1, 2 and
    // 5 give 6.
    const auto top = db::selectFirst(db, master(), {{"EMP_CODE"}, {}, {"EMP_CODE DESC"}, 1});
    if (!top)
        return top.status();
    return *top ? (*top)->value(0).toLongLong() + 1 : 1;
}

Result<std::optional<QSqlRecord>> employeeRow(QSqlDatabase db, qint64 code)
{
    return db::selectFirst(db, master(), {{}, {db::eq("EMP_CODE", code)}});
}

std::optional<qint64> employeeCode(const QString& text)
{
    const std::optional<double> n = numtext::number(text);
    // 12.5 fails the floor test, and so does NaN, which equals nothing. The range is tested before
    // the cast, since casting a double too large for the integer type is undefined.
    if (!n || *n != std::floor(*n) || *n < 1 || *n > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint64(*n);
}

Status addEmployee(db::Tx& tx, const EmployeeEntry& e)
{
    const Result<Parsed> p = parsed(e);
    if (!p)
        return p.status();
    // Looked up inside the transaction, so a code added earlier in the same unit of work counts as
    // taken.
    const auto taken = db::selectFirst(tx.db(), master(), {{"EMP_CODE"}, {db::eq("EMP_CODE", p->code)}});
    if (!taken)
        return taken.status();
    if (*taken)
        return Status::refusal(QStringLiteral("EMPLOYEE CODE %1 IS IN THE MASTER ALREADY").arg(p->code));
    const db::TableRef staging = db::TableRef::fixed(QStringLiteral("EMPMSAT"));
    db::Values all{{"EMP_CODE", p->code}};
    all += p->values;
    // Written without a condition, so it applies to whatever the staging table holds. It must come
    // before the copy, or the master would receive the values left by the previous add.
    if (const Status s = db::update(tx, staging, all, {}); !s)
        return s;
    return db::copyRows(tx, staging, master());
}

Status updateEmployee(db::Tx& tx, const EmployeeEntry& e)
{
    const Result<Parsed> p = parsed(e);
    if (!p)
        return p.status();
    // The values hold no EMP_CODE, so a change never renumbers an employee; the code serves only
    // to find the row.
    const Status s = db::update(tx, master(), p->values, {db::eq("EMP_CODE", p->code)});
    // The row count says something only after a successful update, so a database error is returned
    // as it is and not reported as an unknown code.
    if (s && s.rows() == 0)
        return unknown(p->code);
    return s;
}

Status deleteEmployee(db::Tx& tx, qint64 code)
{
    const Status s = db::remove(tx, master(), {db::eq("EMP_CODE", code)});
    if (s && s.rows() == 0)
        return unknown(code);
    return s;
}

bool heldInRupees(const QString& column)
{
    for (const char* c : {"BASIC", "DA_amt", "DAAR", "TOTAL"})
        if (column.compare(QLatin1String(c), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString paiseRefusal(const QString& column, double rupees, const QString& shown)
{
    return heldInRupees(column) && money::hasPaise(rupees) ? money::heldInRupeesRefusal(column, shown) : QString();
}

PayFigures typedPayFigures(const QList<QPair<QString, QString>>& texts)
{
    PayFigures out;
    // Each text gives one entry in the same order, even one that cannot be read: its refusal
    // travels with the entry until typedValues returns it.
    for (const auto& [column, text] : texts)
        out.append({column, cellreader::takenMoney(cellreader::read(text, column), column)});
    return out;
}

std::optional<QString> halfBasicText(const QString& basicText)
{
    const std::optional<double> basic = numtext::number(basicText);
    // A basic with paise gets no proposal, because the store would refuse that basic anyway.
    if (!basic || *basic <= 0 || money::hasPaise(*basic))
        return std::nullopt;
    // Half of the whole basic, itself whole: the figure DA_amt stores, so the box shows
    // what is saved and the total adds up to the stored parts.
    return QString::number(wholeRupees(double(wholeRupees(*basic)) / 2.0));
}

std::optional<QString> totalBasicText(const QString& basicText, const QString& halfText)
{
    // An empty box counts as 0, but a text that is no number stays without a value, so it stops
    // the total instead of adding nothing to it.
    auto read = [](const QString& text) {
        return text.trimmed().isEmpty() ? std::optional<double>(0) : numtext::number(text);
    };
    const std::optional<double> basic = read(basicText);
    const std::optional<double> half = read(halfText);
    // "1001" with an empty half gives "1001", while "1001" with "500.50" gives nothing, as the
    // half has paise.
    if (!basic || !half || money::hasPaise(*basic) || money::hasPaise(*half))
        return std::nullopt;
    return QString::number(wholeRupees(*basic) + wholeRupees(*half));
}

} // namespace payroll
