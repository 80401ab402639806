// The IPD bill's grid rules without a window: which rows are lines, their values, the
// total and footer figures, the line-date check and the end of a charge period.
#include "hospital/ipd/ipd_lines.h"

#include "qtprint.h"

#include <gtest/gtest.h>

namespace hospital {
void PrintTo(const CountedLine& l, std::ostream* os)
{
    *os << l.row << " " << l.date.toString(Qt::ISODate).toStdString() << " " << l.time.toStdString() << " "
        << l.description.toStdString() << " " << l.qty << " " << l.rate.rupees() << " " << l.amount.rupees() << " "
        << l.deptCode.toStdString() << " " << l.deptName.toStdString();
}
} // namespace hospital

using hospital::CountedLine;
using hospital::IpdLine;

namespace {
money::Paise rs(double rupees) { return money::Paise::fromRupees(rupees); }
} // namespace

TEST(IpdLines, RowsCountByTheirOwnCellsAndCarryDateAndDepartmentFromAbove)
{
    const QList<IpdLine> grid{
        {"02/04/2025", "10:00", "BED CHARGE", "2", "500", "1,000.00", "3", "WARD"},
        {"", "11:00", "DRESSING", "-2", "-5", "150", "", ""},        // date, code, name from above
        {"03/04/2025", "", "NOTE", "1", "", "", "", ""},             // counts not: passed over
        {"junk", "", "DR SEN", "", "", "0", "0", "VISITS"},          // the name alone counts; amount 0
        {"", "", "X-RAY", "1", "300", "300 rupees", "abc", ""},      // a code without a number carries
        {"", "", "REFUND", "1", "", "-300", "", ""},                 // a leading minus is no amount: no line
    };
    const QList<CountedLine> want{
        {1, QDate(2025, 4, 2), "10:00", "BED CHARGE", 2, rs(500), rs(1000), "3", "WARD"},
        {2, QDate(2025, 4, 2), "11:00", "DRESSING", 1, rs(0), rs(150), "3", "WARD"},
        {4, QDate(2025, 4, 3), "", "DR SEN", 0, rs(0), rs(0), "3", "VISITS"},
        {5, QDate(2025, 4, 3), "", "X-RAY", 1, rs(300), rs(300), "3", "VISITS"},
    };
    EXPECT_EQ(hospital::countedLines(grid), want);
    EXPECT_EQ(hospital::ipdTotal(grid), rs(1450));

    // Nothing from above before the first line that had it.
    const auto first = hospital::countedLines({{"", "", "", "", "", "75", "", ""}});
    ASSERT_EQ(first.size(), 1);
    EXPECT_FALSE(first[0].date.isValid());
    EXPECT_EQ(first[0].deptCode, "");
    EXPECT_TRUE(hospital::countedLines({{"01/04/2025", "", "NOTE", "", "", "", "", ""}}).isEmpty());
}

TEST(IpdLines, FooterFiguresComeFromTheCountedLinesExactly)
{
    const auto lines = [](const QString& amount) { return QList<IpdLine>{{"", "", "A", "1", "", amount, "", ""}}; };
    const struct
    {
        QString amount;
        double percent, fine, payment;
        double discount, net, rounding, dues;
    } cases[] = {
        {"10000", 5, 250.50, 6000, 500, 9751, 0.50, 3751},
        {"900", 0, 0.40, 0, 0, 900, -0.40, 900}, // exact: 900.5 goes to the even 900
        {"900", -5, 0.39, 1000, 0, 900, -0.39, -100},
        {"1000.50", 0, 0, 0, 0, 1000, -0.50, 1000},
        {"999", 10, 0, 0, 99.90, 899, -0.10, 899},
    };
    for (const auto& c : cases) {
        const hospital::IpdFigures f = hospital::ipdFigures(lines(c.amount), c.percent, c.fine, rs(c.payment));
        const QString at = c.amount + " fine " + QString::number(c.fine);
        EXPECT_DOUBLE_EQ(f.discount.rupees(), c.discount) << at.toStdString();
        EXPECT_DOUBLE_EQ(f.net.rupees(), c.net) << at.toStdString();
        EXPECT_NEAR(f.rounding.rupees(), c.rounding, 1e-9) << at.toStdString();
        EXPECT_DOUBLE_EQ(f.dues.rupees(), c.dues) << at.toStdString();
        EXPECT_GE(f.discountPercent, 0);
    }
}

TEST(IpdLines, TheLineDateCheckGivesEachRefusalItsMessage)
{
    const struct
    {
        const char* text;
        QString message;
    } cases[] = {
        {"01/01/2001", ""},
        {"29/02/2024", ""},
        {"  /  /    ", hospital::DateHasBlank},
        {"1/04/2025", hospital::DateHasBlank},
        {"15/08/2000", hospital::DateNotTenDigits},
        {"31/02/2025", hospital::DateInvalid},
        {"01-04-2025", hospital::DateInvalid},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hospital::DTCH(c.text), c.message) << c.text;
}

TEST(IpdLines, AChargePeriodEndsOnTheLastDayOfItsLastMonth)
{
    const struct
    {
        QDate start;
        int count;
        const char* mode;
        QDate end;
        double amount;
    } cases[] = {
        {QDate(2025, 4, 15), 1, "M", QDate(2025, 4, 30), 100},
        {QDate(2025, 4, 15), 12, "M", QDate(2026, 3, 31), 1200},
        {QDate(2025, 4, 15), 0, "M", QDate(2025, 4, 14), 0},
        {QDate(2024, 1, 31), 2, "Y", QDate(2024, 2, 29), 100},
    };
    for (const auto& c : cases) {
        const auto p = hospital::dtcalto(c.start, c.count, c.mode, 100);
        EXPECT_EQ(p.end, c.end) << c.count;
        EXPECT_DOUBLE_EQ(p.amount, c.amount) << c.count;
    }
}
