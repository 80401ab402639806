#include "payroll/salary/salary_row.h"

#include "core/money.h"
#include "payroll/percent.h"

#include <optional>

namespace payroll {

namespace {

// A field's amount: an empty field holds no money and counts 0.
double amount(const RecordSet& rows, int row, const char* field)
{
    const QVariant v = rows.value(row, QLatin1String(field));
    if (v.isNull() || !v.isValid())
        return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0;
}

// The paise of a sum of fields.
qint64 paiseOf(const RecordSet& rows, int row, std::initializer_list<const char*> fields)
{
    qint64 sum = 0;
    for (const char* f : fields)
        sum += money::paise(amount(rows, row, f));
    return sum;
}

bool workDaysExceeded(const RecordSet& rows, int row)
{
    const double used = amount(rows, row, "work_day") + amount(rows, row, "el") + amount(rows, row, "cl")
                        + amount(rows, row, "spcl") + amount(rows, row, "med");
    return amount(rows, row, "days") < used;
}

} // namespace

SalaryFigures salaryFigures(const RecordSet& rows, int row)
{
    SalaryFigures f;
    const double total = amount(rows, row, "TOTAL_BASIC");
    const double hra = amount(rows, row, "HRA");
    f.hra = hra > 0 ? percentWhole(hra, total) : 0;
    // A CLA rate of 0 keeps the amount the row holds (the master's own CLA amount).
    const double cla = amount(rows, row, "CLA");
    f.cla = cla > 0 ? percentWhole(cla, total) : wholeRupees(amount(rows, row, "CLA_AMT"));
    f.grossPaise = 100 * (wholeRupees(total) + f.cla + wholeRupees(amount(rows, row, "PRV_DUES")) + f.hra)
                   + paiseOf(rows, row, {"CA", "MA", "IR", "WA", "OTHERS", "CONV"});
    f.deductions = wholeRupees(double(paiseOf(rows, row,
                                              {"GPF", "CPF", "GLI", "HR", "WT", "PAY_ADV", "OTHER_DEDUCT", "BANK_LOAN",
                                               "I_TAX", "FEST_ADV", "MED_ADV"}))
                               / 100.0);
    f.net = wholeRupees(double(f.grossPaise) / 100.0) - f.deductions;
    return f;
}

std::optional<money::Paise> totalOfParts(const RecordSet& rows, int row)
{
    const QVariant basic = rows.value(row, QStringLiteral("basic"));
    const QVariant half = rows.value(row, QStringLiteral("BASIC_50%"));
    const auto empty = [](const QVariant& v) { return v.isNull() || !v.isValid(); };
    if (empty(basic) && empty(half))
        return std::nullopt;
    return money::Paise(paiseOf(rows, row, {"basic", "BASIC_50%"}));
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

void writeFigures(RecordSet& rows, int row, const SalaryFigures& f)
{
    rows.setValue(row, QStringLiteral("HRA_AMT"), double(f.hra));
    rows.setValue(row, QStringLiteral("CLA_AMT"), double(f.cla));
    rows.setValue(row, QStringLiteral("GROSS"), double(f.grossPaise) / 100.0);
    rows.setValue(row, QStringLiteral("TOTAL_DEDUCT"), double(f.deductions));
    rows.setValue(row, QStringLiteral("NET_AMOUNT"), double(f.net));
}

bool recalculateRow(RecordSet& rows, int row)
{
    if (row < 0 || row >= rows.rowCount())
        return false;
    // The month is paid, and its PF and ESI taken, on the total basic: a total left from
    // another basic or half would pay a figure its parts do not give.
    if (const std::optional<money::Paise> total = totalOfParts(rows, row))
        rows.setValue(row, QStringLiteral("TOTAL_BASIC"), total->rupees());
    writeFigures(rows, row, salaryFigures(rows, row));
    return workDaysExceeded(rows, row);
}

void recalculateRows(RecordSet& rows)
{
    for (int i = 0; i < rows.rowCount(); ++i)
        recalculateRow(rows, i);
}

} // namespace payroll
