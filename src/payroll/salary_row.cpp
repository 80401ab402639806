/*
 * Writes typed amounts into a salary row and works out its derived figures in place. The stages of
 * a recalculation pass nothing to each other but what stands in the row: allowances stores HRA_AMT
 * and CLA_AMT, gross reads them back, and deductionsAndNet reads GROSS back, so their order is
 * fixed. A stage with a missing operand leaves its field alone, and the next stage then works with
 * the value stored earlier.
 */
#include "payroll/salary_row.h"

#include "core/money.h"
#include "core/numtext.h"
#include "payroll/percent.h"

#include <optional>

namespace payroll {

namespace {

// A field read strictly: nothing when it holds no number.
std::optional<double> strict(const RecordSet& rows, int row, const char* field)
{
    const QVariant v = rows.value(row, QLatin1String(field));
    // Tested before the conversion because a null value of a numeric type converts to 0 and would
    // pass for a real figure.
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

// A field read leniently: 0 when it holds no number.
double lenient(const RecordSet& rows, int row, const char* field) { return strict(rows, row, field).value_or(0); }

// The paise of a sum of fields, or nothing when one is missing.
std::optional<qint64> paiseOf(const RecordSet& rows, int row, std::initializer_list<const char*> fields)
{
    qint64 sum = 0;
    for (const char* f : fields) {
        const auto v = strict(rows, row, f);
        if (!v)
            return std::nullopt;
        // Each field becomes whole paise before it is added, so binary fractions cannot pile up:
        // 0.10 and 0.20 add as 10 + 20 = 30.
        sum += money::paise(*v);
    }
    return sum;
}

void setWhole(RecordSet& rows, int row, const char* field, qint64 rupees)
{
    rows.setValue(row, QLatin1String(field), double(rupees));
}

bool workDaysExceeded(const RecordSet& rows, int row)
{
    const double used = lenient(rows, row, "work_day") + lenient(rows, row, "el") + lenient(rows, row, "cl")
                        + lenient(rows, row, "spcl") + lenient(rows, row, "med");
    // Equality is allowed: 26 worked and 4 on leave fit 30 days, 26 and 4.5 do not. A missing
    // `days` counts as 0, so one day worked exceeds it.
    return lenient(rows, row, "days") < used;
}

void allowances(RecordSet& rows, int row)
{
    const auto total = strict(rows, row, "TOTAL_BASIC");
    // A missing, zero or negative rate clears the amount; a positive rate without TOTAL_BASIC
    // leaves it. A rate of 5 on 10010 gives 500.5, stored as 500.
    if (lenient(rows, row, "HRA") > 0) {
        if (const auto hra = strict(rows, row, "HRA"); hra && total)
            setWhole(rows, row, "HRA_AMT", percentWhole(*hra, *total));
    } else {
        setWhole(rows, row, "HRA_AMT", 0);
    }
    if (const auto cla = strict(rows, row, "CLA"); cla && *cla > 0 && total)
        setWhole(rows, row, "CLA_AMT", percentWhole(*cla, *total));
}

void gross(RecordSet& rows, int row)
{
    const auto total = strict(rows, row, "TOTAL_BASIC");
    const auto cla = strict(rows, row, "CLA_AMT");
    const auto dues = strict(rows, row, "PRV_DUES");
    const auto rest = paiseOf(rows, row, {"HRA_AMT", "CA", "MA", "IR", "WA", "OTHERS", "CONV"});
    if (!total || !cla || !dues || !rest)
        return;
    // The first three are rounded to rupees one by one, the rest keep their paise: 10000, 500 and
    // 0 with a rest of 1250.50 give 1050000 + 125050 = 1175050 paise, or 11750.50.
    const qint64 paise = 100 * (wholeRupees(*total) + wholeRupees(*cla) + wholeRupees(*dues)) + *rest;
    rows.setValue(row, QStringLiteral("GROSS"), double(paise) / 100.0);
}

void deductionsAndNet(RecordSet& rows, int row)
{
    const auto strictPart = paiseOf(rows, row, {"CPF", "GLI", "HR", "WT", "BANK_LOAN", "I_TAX", "FEST_ADV", "MED_ADV"});
    if (strictPart) {
        // GPF, PAY_ADV and OTHER_DEDUCT count as 0 when missing, while one gap among the eight
        // strict fields keeps the old TOTAL_DEDUCT.
        const qint64 paise = money::paise(lenient(rows, row, "GPF")) + money::paise(lenient(rows, row, "PAY_ADV"))
                             + money::paise(lenient(rows, row, "OTHER_DEDUCT")) + *strictPart;
        setWhole(rows, row, "TOTAL_DEDUCT", wholeRupees(double(paise) / 100.0));
    }
    // Read back from the row, so a figure kept from before still yields a net. A gross of 11750.75
    // less 1235 gives 11751 - 1235 = 10516.
    const auto g = strict(rows, row, "GROSS");
    const auto d = strict(rows, row, "TOTAL_DEDUCT");
    if (g && d)
        setWhole(rows, row, "NET_AMOUNT", wholeRupees(*g) - wholeRupees(*d));
}

} // namespace

QString rowBoxRefusal(const QString& caption, const QString& text)
{
    // One arg call fills both places at once; with chained calls a %2 inside the caption would be
    // taken for a place to fill.
    return QStringLiteral("THE %1 BOX HOLDS \"%2\", WHICH IS NOT AN AMOUNT: THE ROW WAS NOT CHANGED").arg(caption, text);
}

std::optional<int> writeRowBoxes(RecordSet& rows, int row, const QList<QPair<QString, QString>>& fieldTexts)
{
    // A row out of range gives the same empty answer as success, so the caller has to pass a row
    // that exists.
    if (row < 0 || row >= rows.rowCount())
        return std::nullopt;
    // Every box is checked before any is written: a typing error changes nothing.
    for (int i = 0; i < fieldTexts.size(); ++i) {
        const QString& text = fieldTexts[i].second;
        if (text.isEmpty())
            continue;
        const std::optional<double> n = numtext::number(text);
        if (!n || !money::fits(*n))
            return i;
    }
    // Past the check above, a text that gives no number can only be an empty one.
    for (const auto& [field, text] : fieldTexts)
        if (const std::optional<double> n = numtext::number(text))
            rows.setValue(row, field, *n);
    return std::nullopt;
}

bool recalculateRow(RecordSet& rows, int row)
{
    if (row < 0 || row >= rows.rowCount())
        return false;
    const bool exceeded = workDaysExceeded(rows, row);
    allowances(rows, row);
    gross(rows, row);
    deductionsAndNet(rows, row);
    return exceeded;
}

} // namespace payroll
