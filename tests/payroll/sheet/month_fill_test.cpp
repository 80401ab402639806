// FORM 3A's month: permanent employees only, code order, column sums with empty values,
// the month test over every type, the grid and totals layouts lining up.
#include "payroll/sheet/month_fill.h"

#include "payroll/sheet/pay_grid.h"
#include "../payrows.h"

namespace {

// The tests check payroll::fillMonth, which puts a month's pay rows into one record set and their
// column sums into another, and the two grid layouts for rows and totals. One fixture helper
// stores an employee's row, the other runs the fill and gives back an empty result when it fails.
// A month can be found while no row qualifies, so monthFound and the row counts are checked apart.
class MonthFill : public PayRows
{
protected:
    payroll::MonthFill fill(const QString& year, const QString& month)
    {
        auto r = payroll::fillMonth(db::data(), year, month);
        EXPECT_TRUE(r) << r.error().toStdString();
        return r ? *r : payroll::MonthFill{};
    }
    // The number 3 goes with every month name, so code 4's April row is kept out of March by the
    // name and not by the number.
    void employee(qint64 code, const char* type, const QString& month, const db::Values& more)
    {
        db::Values v{{"emp_type", type}, {"emp_name", QString("E%1").arg(code)}};
        payRow(code, "2024", month, 3, v + more);
    }
};

TEST(PayGrid, VisibleColumnsOfRowsAndTotalsLineUp)
{
    const RecordSet rows = payroll::payGridRows();
    const RecordSet totals = payroll::payGridTotals();
    // Of the 37 row fields 8 are hidden and of the 31 totals fields 2, which leaves 29 visible
    // columns on each side.
    EXPECT_EQ(rows.fieldCount(), 37);
    EXPECT_EQ(totals.fieldCount(), 31);
    QStringList shownRows, shownTotals;
    for (const auto& f : rows.fields())
        if (!payroll::rowsHidden().contains(f.name))
            shownRows << f.name;
    for (const auto& f : totals.fields())
        if (!payroll::totalsHidden().contains(f.name))
            shownTotals << f.name;
    ASSERT_EQ(shownRows.size(), 29);
    ASSERT_EQ(shownTotals.size(), 29);
    EXPECT_EQ(shownTotals.mid(0, 2), (QStringList{"TOTAL ", "       "}));
    // A sum has to stand at the same visible position as the column it adds up, or it would show
    // under another heading.
    for (const auto& s : payroll::summedFields())
        EXPECT_EQ(shownRows.indexOf(QLatin1String(s.rowField)), shownTotals.indexOf(QLatin1String(s.totalField)))
            << s.rowField;
}

TEST_F(MonthFill, PermanentRowsInCodeOrderWithSumsAndTheSameMonthTwice)
{
    employee(7, "Permanent", "March", {{"basic", 1000.10}, {"net_amount", 900}, {"hra_amt", 10}, {"da", 5}});
    // The master's staff types are permanent; a contract worker is left out.
    employee(3, "None Teaching", "March", {{"basic", 2000.20}, {"net_amount", 1800}, {"hra_amt", QVariant()}});
    employee(5, "Temp/Casual", "March", {{"basic", 99}, {"net_amount", 99}, {"hra_amt", 99}});
    employee(4, "Permanent", "April", {{"basic", 50}, {"net_amount", 50}, {"hra_amt", 50}});
    for (int run = 0; run < 2; ++run) {
        const payroll::MonthFill f = fill("2024", "March");
        EXPECT_TRUE(f.monthFound);
        ASSERT_EQ(f.rows.rowCount(), 2);
        // Code 7 was stored first, so 3 in front shows the sorting.
        EXPECT_EQ(f.rows.value(0, "emp_code").toInt(), 3);
        EXPECT_EQ(f.rows.value(1, "emp_name").toString(), "E7");
        EXPECT_EQ(f.rows.value(1, "da").toDouble(), 5); // copied, not summed
        ASSERT_EQ(f.totals.rowCount(), 1);
        // 1000.10 + 2000.20, compared without tolerance; the 99 of code 5 and the 50 of code 4
        // stay out.
        EXPECT_EQ(f.totals.value(0, "basic_total").toDouble(), 3000.30);
        EXPECT_EQ(f.totals.value(0, "net_total").toDouble(), 2700);
        EXPECT_TRUE(f.totals.value(0, "hra_total").isNull()); // an empty value empties only its sum
        EXPECT_TRUE(f.totals.value(0, "TOTAL ").isNull());
        EXPECT_TRUE(f.totals.value(0, "da").isNull());
    }
}

TEST_F(MonthFill, AMonthOfOtherTypesOnlyIsFoundButEmptyAndAMissingMonthIsNot)
{
    employee(1, "Temp/Casual", "March", {{"basic", 10}});
    const payroll::MonthFill other = fill("2024", "March");
    EXPECT_TRUE(other.monthFound);
    EXPECT_EQ(other.rows.rowCount(), 0);
    // The totals row is there even with nothing to add, its sums empty and not zero; a missing
    // month, below, has no totals row at all.
    ASSERT_EQ(other.totals.rowCount(), 1);
    EXPECT_TRUE(other.totals.value(0, "basic_total").isNull());
    for (const auto& [year, month] : {std::pair{"2024", "May"}, {"2023", "March"}, {"", "March"}}) {
        const payroll::MonthFill none = fill(year, month);
        EXPECT_FALSE(none.monthFound) << year << month;
        EXPECT_EQ(none.rows.rowCount(), 0);
        EXPECT_EQ(none.totals.rowCount(), 0);
    }
}

} // namespace
