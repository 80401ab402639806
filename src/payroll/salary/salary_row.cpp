#include "payroll/salary/salary_row.h"

#include "common/grid/cellread.h"
#include "core/money.h"
#include "core/numtext.h"
#include "payroll/percent.h"

#include <algorithm>
#include <cmath>

namespace payroll {

namespace {

using money::Paise;

// The working fields a row's value is read from, each with the figure it is held in.
struct RowCount
{
    const char* field;
    std::optional<double> EmployeeMonth::*count;
};
const RowCount RowCounts[] = {{"days", &EmployeeMonth::days},          {"absent", &EmployeeMonth::absent},
                             {"work_day", &EmployeeMonth::workDays},  {"el", &EmployeeMonth::earnedLeave},
                             {"cl", &EmployeeMonth::casualLeave},     {"spcl", &EmployeeMonth::specialLeave},
                             {"med", &EmployeeMonth::medicalLeave},   {"CLA", &EmployeeMonth::claRate},
                             {"HRA", &EmployeeMonth::hraRate}};

struct RowAmount
{
    const char* field;
    std::optional<Paise> EmployeeMonth::*amount;
};
const RowAmount RowAmounts[] = {
    {"basic", &EmployeeMonth::basic},           {"TOTAL_BASIC", &EmployeeMonth::totalBasic},
    {"current_basic", &EmployeeMonth::monthBasic}, {"MA", &EmployeeMonth::medical},
    {"WA", &EmployeeMonth::washing},            {"CA", &EmployeeMonth::conveyance},
    {"OTHERS", &EmployeeMonth::others},         {"CONV", &EmployeeMonth::convAllowance},
    {"PRV_DUES", &EmployeeMonth::previousDues}, {"GPF", &EmployeeMonth::gpf},
    {"CPF", &EmployeeMonth::cpf},               {"GLI", &EmployeeMonth::gli},
    {"HR", &EmployeeMonth::houseRent},          {"WT", &EmployeeMonth::waterTax},
    {"PAY_ADV", &EmployeeMonth::payAdvance},    {"FEST_ADV", &EmployeeMonth::festivalAdvance},
    {"MED_ADV", &EmployeeMonth::medicalAdvance}, {"OTHER_DEDUCT", &EmployeeMonth::otherDeduction},
    {"BANK_LOAN", &EmployeeMonth::bankLoan},    {"I_TAX", &EmployeeMonth::incomeTax},
    {"BASIC_50%", &EmployeeMonth::halfBasic},   {"IR", &EmployeeMonth::interimRelief},
    {"CLA_AMT", &EmployeeMonth::claAmount}};

bool emptyCell(const QVariant& v) { return v.isNull() || !v.isValid(); }

Paise of(const std::optional<Paise>& a) { return a.value_or(Paise()); }
double of(const std::optional<double>& c) { return c.value_or(0); }

// The days worked and on leave, against the days of the month.
bool workDaysExceeded(const EmployeeMonth& e)
{
    const double used = of(e.workDays) + of(e.earnedLeave) + of(e.casualLeave) + of(e.specialLeave)
                        + of(e.medicalLeave);
    return of(e.days) < used;
}

// The same with the absent days: a month holds its work days, its leave and its absence.
bool absenceExceeded(const EmployeeMonth& e)
{
    const double used = of(e.workDays) + of(e.earnedLeave) + of(e.casualLeave) + of(e.specialLeave)
                        + of(e.medicalLeave) + of(e.absent);
    return of(e.days) < used;
}

} // namespace

std::optional<Paise> EmployeeMonth::standing() const
{
    if (!gpf || !cpf || !gli)
        return std::nullopt;
    return *gpf + *cpf + *gli;
}

EmployeeMonth readEmployeeMonth(const RecordSet& rows, int row)
{
    EmployeeMonth e;
    auto cell = [&rows, row](const char* field) { return rows.value(row, QLatin1String(field)); };
    if (const QVariant code = cell("emp_code"); !emptyCell(code) && std::isfinite(code.toDouble())
                                                && std::fabs(code.toDouble()) < 1e15)
        e.code = qint64(std::llround(code.toDouble()));
    e.name = cell("emp_name").toString().trimmed();
    // A figure past the largest amount is read as none, and its field kept to name it.
    auto figure = [&](const char* field) -> std::optional<double> {
        const QVariant v = cell(field);
        if (emptyCell(v))
            return std::nullopt;
        if (!money::fits(v.toDouble())) {
            e.pastLimit = QLatin1String(field);
            return std::nullopt;
        }
        return v.toDouble();
    };
    for (const RowCount& c : RowCounts)
        e.*c.count = figure(c.field);
    for (const RowAmount& a : RowAmounts)
        if (const std::optional<double> v = figure(a.field))
            e.*a.amount = Paise::fromRupees(*v);
    return e;
}

std::optional<SalaryFigures> salaryFigures(const EmployeeMonth& e)
{
    SalaryFigures f;
    // The month is paid on its own basic: the total basic, or the part of it the days
    // paid earn (a joiner's month); its rates are percents of what the month pays.
    const Paise paid = e.paidBasic();
    if (of(e.hraRate) > 0) {
        const std::optional<Paise> hra = wholeShare(*e.hraRate, paid);
        if (!hra)
            return std::nullopt;
        f.hra = *hra;
    }
    // A CLA rate of 0 keeps the amount the row holds (the master's own CLA amount).
    if (of(e.claRate) > 0) {
        const std::optional<Paise> cla = wholeShare(*e.claRate, paid);
        if (!cla)
            return std::nullopt;
        f.cla = *cla;
    } else {
        f.cla = of(e.claAmount).toWholeRupees();
    }
    // Every part is within the limit, so no sum of them leaves 64 bits. The gross and
    // the deductions are the sums of their cells to the paisa; the net is their
    // difference rounded once to the rupee, its rounding shown as ROUND OFF.
    f.gross = paid + f.cla + of(e.previousDues) + f.hra + of(e.conveyance) + of(e.medical)
              + of(e.interimRelief) + of(e.washing) + of(e.others) + of(e.convAllowance);
    f.deductions = of(e.gpf) + of(e.cpf) + of(e.gli) + of(e.houseRent) + of(e.waterTax) + of(e.payAdvance)
                   + of(e.otherDeduction) + of(e.bankLoan) + of(e.incomeTax) + of(e.festivalAdvance)
                   + of(e.medicalAdvance);
    f.net = (f.gross - f.deductions).toWholeRupees();
    for (const Paise p : {f.hra, f.cla, f.gross, f.deductions, f.net})
        if (!p.fits())
            return std::nullopt;
    return f;
}

std::optional<Paise> totalOfParts(const EmployeeMonth& e)
{
    if (!e.basic && !e.halfBasic)
        return std::nullopt;
    return of(e.basic) + of(e.halfBasic);
}

QString employeeWords(const EmployeeMonth& e)
{
    if (!e.name.isEmpty())
        return e.name;
    return QStringLiteral("EMPLOYEE ") + (e.code ? QString::number(*e.code) : QStringLiteral("0"));
}

std::optional<QString> monthRefusal(const EmployeeMonth& e)
{
    const QString who = employeeWords(e);
    if (!e.pastLimit.isEmpty())
        return QStringLiteral("%1: %2 GOES PAST THE LARGEST AMOUNT THIS PROGRAM HOLDS (%3)")
            .arg(who, e.pastLimit, numtext::moneyText(money::MaxAmount));
    // Every figure as its cell reads it, whoever handed the row in: no count of days and
    // no amount below 0, the CLA and HRA rates percents from 0 to 100.
    const std::pair<const char*, std::optional<double>> counts[] = {
        {"DAYS", e.days}, {"ABSENT", e.absent}, {"WORK DAYS", e.workDays}, {"EL", e.earnedLeave},
        {"CL", e.casualLeave}, {"SL", e.specialLeave}, {"ML", e.medicalLeave}};
    for (const auto& [what, count] : counts)
        if (count && !(*count >= 0))
            return who + QStringLiteral(": ") + money::belowZeroRefusal(QLatin1String(what), numtext::everyDigit(*count));
    const std::pair<const char*, std::optional<Paise>> amounts[] = {
        {"BASIC", e.basic}, {"TOTAL BASIC", e.totalBasic}, {"MONTH'S BASIC", e.monthBasic}, {"MEDICAL", e.medical},
        {"WASHING", e.washing}, {"CONVEYANCE", e.conveyance}, {"OTHER ALLOWANCE", e.others},
        {"CONV. ALLOWANCE", e.convAllowance}, {"PREVIOUS DUES", e.previousDues}, {"GPF", e.gpf}, {"CPF", e.cpf},
        {"GLI", e.gli}, {"HOUSE RENT", e.houseRent}, {"WATER TAX", e.waterTax}, {"PAY ADVANCE", e.payAdvance},
        {"FESTIVAL ADVANCE", e.festivalAdvance}, {"MEDICAL ADVANCE", e.medicalAdvance},
        {"OTHER DEDUCTION", e.otherDeduction}, {"BANK LOAN", e.bankLoan}, {"INCOME TAX", e.incomeTax},
        {"50% OF BASIC", e.halfBasic}, {"INTERIM RELIEF", e.interimRelief}, {"CLA", e.claAmount}};
    for (const auto& [what, amount] : amounts)
        if (amount && amount->isNegative())
            return who + QStringLiteral(": ") + money::belowZeroRefusal(QLatin1String(what), numtext::moneyText(*amount));
    for (const auto& [what, rate] : {std::pair{"CLA %", e.claRate}, std::pair{"HRA %", e.hraRate}})
        if (rate)
            if (const QString outside = cellreader::percentRefusal(*rate, QLatin1String(what)); !outside.isEmpty())
                return who + QStringLiteral(": ") + outside;
    if (workDaysExceeded(e))
        return QLatin1String(WorkDaysMessage);
    if (absenceExceeded(e))
        return QStringLiteral("%1: WORK DAYS %2, LEAVE %3 AND ABSENT %4 ARE MORE THAN THE %5 DAYS OF THE MONTH: "
                              "PLEASE CORRECT IT")
            .arg(who, numtext::plainNumber(of(e.workDays)),
                 numtext::plainNumber(of(e.earnedLeave) + of(e.casualLeave) + of(e.specialLeave) + of(e.medicalLeave)),
                 numtext::plainNumber(of(e.absent)), numtext::plainNumber(of(e.days)));
    if (!salaryFigures(e))
        return QStringLiteral("%1: THE MONTH'S PAY WOULD GO PAST THE LARGEST AMOUNT THIS PROGRAM HOLDS (%2)")
            .arg(who, numtext::moneyText(money::MaxAmount));
    const std::optional<Paise> parts = totalOfParts(e);
    if (parts && e.totalBasic != parts)
        return QStringLiteral("%1: TOTAL BASIC %2 IS NOT BASIC %3 + 50% OF BASIC %4 (%5)")
            .arg(who, numtext::moneyText(of(e.totalBasic)), numtext::moneyText(of(e.basic)),
                 numtext::moneyText(of(e.halfBasic)), numtext::moneyText(*parts));
    return std::nullopt;
}

namespace {

double paidDays(const EmployeeMonth& e)
{
    return of(e.workDays) + of(e.earnedLeave) + of(e.casualLeave) + of(e.specialLeave) + of(e.medicalLeave);
}

} // namespace

std::optional<Paise> daysWorkedBasic(const EmployeeMonth& e)
{
    const double days = of(e.days);
    const double paid = paidDays(e);
    if (days <= 0 || paid >= days)
        return std::nullopt;
    const Paise total = of(e.totalBasic);
    return Paise(qint64(std::llround(double(total.count()) * paid / days)));
}

std::optional<QString> daysWorkedQuestion(const EmployeeMonth& e)
{
    const std::optional<Paise> basic = daysWorkedBasic(e);
    if (!basic)
        return std::nullopt;
    EmployeeMonth part = e;
    part.monthBasic = basic;
    EmployeeMonth whole = e;
    whole.monthBasic = e.totalBasic;
    const std::optional<SalaryFigures> paid = salaryFigures(part);
    const std::optional<SalaryFigures> all = salaryFigures(whole);
    if (!paid || !all)
        return std::nullopt;
    return QStringLiteral("%1: WORK DAYS %2 OF THE MONTH'S %3. PAY THE %4 DAYS WORKED AND ON LEAVE: MONTH'S BASIC "
                          "%5 OF THE TOTAL BASIC %6, GROSS %7, NET AMOUNT %8? (NO PAYS THE WHOLE BASIC: GROSS %9, "
                          "NET AMOUNT %10)")
        .arg(employeeWords(e), numtext::plainNumber(of(e.workDays)), numtext::plainNumber(of(e.days)),
             numtext::plainNumber(paidDays(e)), numtext::moneyText(*basic), numtext::moneyText(of(e.totalBasic)),
             numtext::moneyText(paid->gross), numtext::moneyText(paid->net), numtext::moneyText(all->gross))
        .arg(numtext::moneyText(all->net));
}

std::optional<int> writeRowBoxes(RecordSet& rows, int row, const QList<QPair<QString, QString>>& fieldTexts)
{
    if (row < 0 || row >= rows.rowCount())
        return std::nullopt;
    // Every box is checked before any is written: a typing error changes nothing. Days,
    // allowances and deductions are never below 0.
    for (int i = 0; i < fieldTexts.size(); ++i) {
        const QString& text = fieldTexts[i].second;
        if (!text.isEmpty() && !money::typedUnsigned(text))
            return i;
    }
    for (const auto& [field, text] : fieldTexts)
        if (!text.isEmpty())
            rows.setValue(row, field, *money::typedUnsigned(text));
    return std::nullopt;
}

std::optional<QString> refusalWith(const RecordSet& rows, int row, const QString& field, const QVariant& value)
{
    if (row < 0 || row >= rows.rowCount())
        return std::nullopt;
    RecordSet one(rows.fields());
    QVariantList values;
    for (int c = 0; c < rows.fieldCount(); ++c)
        values << rows.value(row, c);
    one.addRow(values);
    one.setValue(0, field, value);
    followDays(one, 0, field);
    // The total basic follows its parts, as the row is worked out once the cell is taken.
    EmployeeMonth e = readEmployeeMonth(one, 0);
    if (const std::optional<Paise> parts = totalOfParts(e))
        e.totalBasic = parts;
    return monthRefusal(e);
}

namespace {

// What the month leaves for the work days: DAYS less ABSENT less the leave (never below
// 0); none for a row outside the rows or without its days.
std::optional<double> workDaysRoom(const RecordSet& rows, int row)
{
    if (row < 0 || row >= rows.rowCount())
        return std::nullopt;
    const EmployeeMonth e = readEmployeeMonth(rows, row);
    if (!e.days)
        return std::nullopt;
    const double leave = of(e.earnedLeave) + of(e.casualLeave) + of(e.specialLeave) + of(e.medicalLeave);
    return std::max(0.0, *e.days - of(e.absent) - leave);
}

} // namespace

void followAbsence(RecordSet& rows, int row)
{
    if (const std::optional<double> room = workDaysRoom(rows, row))
        rows.setValue(row, QStringLiteral("work_day"), *room);
}

void followLeave(RecordSet& rows, int row)
{
    const std::optional<double> room = workDaysRoom(rows, row);
    if (room && of(readEmployeeMonth(rows, row).workDays) > *room)
        rows.setValue(row, QStringLiteral("work_day"), *room);
}

void followDays(RecordSet& rows, int row, const QString& field)
{
    static const QStringList leave{"el", "cl", "spcl", "med"};
    if (field.compare(QLatin1String("absent"), Qt::CaseInsensitive) == 0)
        followAbsence(rows, row);
    else if (leave.contains(field, Qt::CaseInsensitive))
        followLeave(rows, row);
}

void writeFigures(RecordSet& rows, int row, const SalaryFigures& f)
{
    rows.setValue(row, QStringLiteral("HRA_AMT"), f.hra.rupees());
    rows.setValue(row, QStringLiteral("CLA_AMT"), f.cla.rupees());
    rows.setValue(row, QStringLiteral("GROSS"), f.gross.rupees());
    rows.setValue(row, QStringLiteral("TOTAL_DEDUCT"), f.deductions.rupees());
    rows.setValue(row, QStringLiteral("NET_ROUND"), f.rounding().rupees());
    rows.setValue(row, QStringLiteral("NET_AMOUNT"), f.net.rupees());
}

bool recalculateRow(RecordSet& rows, int row)
{
    if (row < 0 || row >= rows.rowCount())
        return false;
    EmployeeMonth e = readEmployeeMonth(rows, row);
    // The month is paid, and its PF and ESI taken, on the total basic: a total left from
    // another basic or half would pay a figure its parts do not give.
    if (const std::optional<Paise> total = totalOfParts(e)) {
        // A month's basic that paid the whole total follows it; one the clerk or a
        // joiner's days made stays as it is.
        if (e.totalBasic != total && (!e.monthBasic || e.monthBasic == e.totalBasic)) {
            rows.setValue(row, QStringLiteral("current_basic"), total->rupees());
            e.monthBasic = total;
        }
        rows.setValue(row, QStringLiteral("TOTAL_BASIC"), total->rupees());
        e.totalBasic = total;
    }
    if (const std::optional<SalaryFigures> f = salaryFigures(e))
        writeFigures(rows, row, *f);
    return workDaysExceeded(e) || absenceExceeded(e);
}

void recalculateRows(RecordSet& rows)
{
    for (int i = 0; i < rows.rowCount(); ++i)
        recalculateRow(rows, i);
}

} // namespace payroll
