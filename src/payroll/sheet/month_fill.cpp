/*
 * Reads one month's salary rows into a grid set and sums its columns on the way. The fields of the
 * empty set from payGridRows decide both the columns selected and the order of each row's values.
 * Every row also feeds one Sum per entry of summedFields, and the results fill the single totals
 * row.
 */
#include "payroll/sheet/month_fill.h"

#include "core/money.h"
#include "db/sql.h"
#include "payroll/sheet/pay_grid.h"

#include <optional>

namespace payroll {

namespace {

// A running sum in paise: empty from the first empty value on.
struct Sum
{
    // Tells a sum not yet begun from one that an empty value has ended, as `paise` is empty in
    // both.
    bool started = false;
    std::optional<qint64> paise;

    void add(const QVariant& v)
    {
        if (started && !paise)
            return;
        // 100.50 and 20.25 make 10050 + 2025 = 12075.
        paise = v.isNull() ? std::nullopt : std::optional<qint64>((started ? *paise : 0) + money::paise(v.toDouble()));
        started = true;
    }
    QVariant value() const { return paise ? QVariant(static_cast<double>(*paise) / 100.0) : QVariant(); }
};

QVariantList gridRow(const QSqlRecord& r, const RecordSet& rows)
{
    QVariantList values;
    for (const RecordSet::Field& f : rows.fields())
        values << r.value(f.name);
    return values;
}

} // namespace

Result<MonthFill> fillMonth(QSqlDatabase db, const QString& yearText, const QString& month)
{
    MonthFill fill{false, payGridRows(), payGridTotals()};
    const db::TableRef pay = db::TableRef::fixed(QStringLiteral("pay"));
    // Asked without the staff filter.
    auto any = db::selectFirst(db, pay, {{"emp_code"}, {db::eq("syear", yearText), db::eq("smonth", month)}});
    if (!any)
        return any.status();
    if (!*any)
        return fill;
    fill.monthFound = true;
    QStringList columns;
    for (const RecordSet::Field& f : fill.rows.fields())
        columns << f.name;
    auto rows = db::select(
        db, pay,
        {columns, {permanentStaff(), db::eq("syear", yearText), db::eq("smonth", month)}, {"emp_code"}});
    if (!rows)
        return rows.status();
    QList<Sum> sums(summedFields().size());
    for (const QSqlRecord& r : *rows) {
        fill.rows.addRow(gridRow(r, fill.rows));
        for (int i = 0; i < sums.size(); ++i)
            sums[i].add(r.value(QLatin1String(summedFields()[i].rowField)));
    }
    // Added even when no employee was read; its sums are then empty, not 0.
    fill.totals.addRow({});
    for (int i = 0; i < sums.size(); ++i)
        fill.totals.setValue(0, QLatin1String(summedFields()[i].totalField), sums[i].value());
    return fill;
}

} // namespace payroll
