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

TEST(IpdLines, RowsCountByTheirOwnFiguresAndCarryDateAndDepartmentFromAbove)
{
    const QList<IpdLine> grid{
        {QDate(2025, 4, 2), "10:00", "BED CHARGE", 2, rs(500), rs(1000), "3", "WARD"},
        {QDate(), "11:00", "DRESSING", -2, rs(-5), rs(150), "", ""}, // date, code, name from above
        {QDate(2025, 4, 3), "", "NOTE", 1, rs(0), rs(0), "", ""},    // counts not: passed over
        {QDate(), "", "DR SEN", 0, rs(0), rs(0), "0", "VISITS"},     // the name alone counts; amount 0
        {QDate(), "", "X-RAY", 1, rs(300), rs(300), "3x", ""},       // a code that is no number carries
        {QDate(), "", "REFUND", 1, rs(0), rs(-300), "", ""},         // an amount below 0: no line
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
    const auto first = hospital::countedLines({{QDate(), "", "", 0, rs(0), rs(75), "", ""}});
    ASSERT_EQ(first.size(), 1);
    EXPECT_FALSE(first[0].date.isValid());
    EXPECT_EQ(first[0].deptCode, "");
    EXPECT_TRUE(hospital::countedLines({{QDate(2025, 4, 1), "", "NOTE", 0, rs(0), rs(0), "", ""}}).isEmpty());
}

// A row's cells are read once, exactly: a figure cell that is no number refuses the row
// and names its column and text, never a figure read from its first digits.
TEST(IpdLines, ACellIsReadWholeOrTheRowIsRefusedNamingItsColumn)
{
    const hospital::IpdFigureNames names{"QTY", "RATE", "AMOUNT"};
    const struct
    {
        const char *qty, *rate, *amount;
        double wantQty, wantRate, wantAmount;
        const char* refusedText; // the text the refusal names; "" when the row reads
        const char* refusedColumn;
    } cases[] = {
        {"2", "1,250", "2,500.00", 2, 1250, 2500, "", ""},
        {"", "", "", 0, 0, 0, "", ""},
        {"1.5", "333.33", "500", 1.5, 333.33, 500, "", ""},
        {"2x", "300", "600", 0, 0, 0, "2x", "QTY"},
        {"1", "150x", "150", 0, 0, 0, "150x", "RATE"},
        {"1", "abc", "", 0, 0, 0, "abc", "RATE"},
        {"1", "100", "12 rupees", 0, 0, 0, "12 rupees", "AMOUNT"},
    };
    for (const auto& c : cases) {
        const auto line =
            hospital::readIpdCells({"02/04/2025", "10:00", "OXYGEN", c.qty, c.rate, c.amount, "3", "WARD"}, names);
        if (QString(c.refusedText).isEmpty()) {
            ASSERT_TRUE(line) << c.qty << " " << c.rate << " " << c.amount << ": " << line.error().toStdString();
            EXPECT_EQ(line->date, QDate(2025, 4, 2));
            EXPECT_DOUBLE_EQ(line->qty, c.wantQty);
            EXPECT_EQ(line->rate, rs(c.wantRate));
            EXPECT_EQ(line->amount, rs(c.wantAmount));
        } else {
            ASSERT_FALSE(line) << c.refusedText;
            EXPECT_TRUE(line.error().startsWith(QString("%1 \"%2\"").arg(c.refusedColumn, c.refusedText)))
                << line.error().toStdString();
        }
    }
}

TEST(IpdLines, FooterFiguresComeFromTheCountedLinesExactly)
{
    const auto lines = [](double amount) {
        return QList<IpdLine>{{QDate(), "", "A", 1, rs(0), rs(amount), "", ""}};
    };
    const struct
    {
        double amount;
        double percent, fine, payment;
        double discount, net, rounding, dues;
    } cases[] = {
        {10000, 5, 250.50, 6000, 500, 9751, 0.50, 3751},
        {900, 0, 0.40, 0, 0, 900, -0.40, 900}, // exact: 900.5 goes to the even 900
        {900, -5, 0.39, 1000, 0, 900, -0.39, -100},
        {1000.50, 0, 0, 0, 0, 1000, -0.50, 1000},
        {999, 10, 0, 0, 99.90, 899, -0.10, 899},
    };
    for (const auto& c : cases) {
        const hospital::IpdFigures f = hospital::ipdFigures(lines(c.amount), c.percent, rs(c.fine), rs(c.payment));
        const QString at = QString::number(c.amount) + " fine " + QString::number(c.fine);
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

TEST(IpdLines, AChargePeriodCountsItsDaysFromTheStartDay)
{
    const struct
    {
        QDate start;
        double days;
        QDate end; // invalid: no end worked out
    } cases[] = {
        {QDate(2026, 12, 20), 3, QDate(2026, 12, 22)},
        {QDate(2026, 12, 20), 1, QDate(2026, 12, 20)},
        {QDate(2026, 12, 30), 3, QDate(2027, 1, 1)},
        {QDate(2024, 2, 28), 2, QDate(2024, 2, 29)},
        {QDate(2026, 12, 20), 0, QDate()},
        {QDate(2026, 12, 20), 1.5, QDate(2026, 12, 21)},
        {QDate(), 3, QDate()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hospital::dtcalto(c.start, c.days), c.end) << c.days;
}
