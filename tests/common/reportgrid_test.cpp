// The report grid by keys: a fill that starts empty and grows, the one highlighted
// cell, the letter search in capitals and small letters, Enter and the form's keys.
#include "common/reportgrid.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The tests compare these two background colours exactly, so a cell in any other shade fails
// whether it was meant to be marked or plain.
const QColor Marked(125, 125, 255);
const QColor Plain(255, 255, 255);

// Gives each row the same debit of "1.00", so rows differ only in their first column and a letter
// search can be judged by that alone.
reporttable::Table namesTable(const QStringList& names)
{
    reporttable::Table t{{"ACCOUNT GROUP", "DEBIT"}, {}};
    for (const QString& n : names)
        t.rows << reporttable::Row{{n, "1.00"}};
    return t;
}

struct GridWindow
{
    // The options come by value, so the columns are replaced here without touching the caller's
    // copy, while its Enter handler and keys still reach the grid.
    explicit GridWindow(ReportGrid::Options o)
    {
        o.columns = {{"ACCOUNT GROUP", 3000}, {"DEBIT", 1500, Qt::AlignRight | Qt::AlignVCenter}};
        grid = new ReportGrid(&window, o);
        grid->setGeometry(0, 0, 400, 300);
        window.resize(420, 320);
        window.show();
        // A widget takes the focus at once only in an active window, so the activation comes
        // before setFocus.
        QApplication::setActiveWindow(&window);
        grid->setFocus();
    }
    QColor back(int row, int column) const { return grid->item(row, column)->background().color(); }
    QWidget window;
    ReportGrid* grid;
};

} // namespace

TEST(ReportGrid, EachFillStartsEmptyGrowsToItsRowsAndMarksOnlyTheCurrentCell)
{
    GridWindow w({});
    ReportGrid& g = *w.grid;
    g.setTable(namesTable({"Assets", "Bank", "Cash", "Debtors", "END"}));
    EXPECT_EQ(g.rowCount(), 5);
    EXPECT_EQ(g.currentRow(), 0);
    EXPECT_EQ(g.currentColumn(), 0);
    EXPECT_EQ(w.back(0, 0), Marked);

    // Down and Right lead from (0, 0) through (1, 0) to (1, 1), so both cells left behind must be
    // plain again.
    QTest::keyClick(&g, Qt::Key_Down);
    QTest::keyClick(&g, Qt::Key_Right);
    EXPECT_EQ(w.back(1, 1), Marked);
    EXPECT_EQ(w.back(0, 0), Plain);
    EXPECT_EQ(w.back(1, 0), Plain);

    // A shorter fill leaves nothing of the longer one behind.
    g.setTable(namesTable({"Cash", "END"}));
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.item(1, 0)->text(), "END");
    EXPECT_EQ(w.back(0, 0), Marked);
    EXPECT_EQ(w.back(1, 1), Plain);
}

TEST(ReportGrid, ACapitalFindsEitherCaseASmallLetterOnlySmallAndNoMatchEndsOnTheLastRow)
{
    GridWindow w({});
    ReportGrid& g = *w.grid;
    g.setTable(namesTable({"bank", "assets", "Assets", "Cash", "", "END"}));
    struct Case
    {
        const char* key;
        int row;
    };
    // "a" and "A" stop at "assets" in row 1, "B" at "bank" in row 0. "c" passes over "Cash" and,
    // like "z", ends on row 5.
    for (const Case& c : {Case{"A", 1}, Case{"a", 1}, Case{"B", 0}, Case{"c", 5}, Case{"C", 3}, Case{"z", 5}}) {
        g.setCurrentCell(2, 1);
        QTest::keyClicks(&g, c.key);
        EXPECT_EQ(g.currentRow(), c.row) << c.key;
        EXPECT_EQ(g.currentColumn(), 0) << c.key;
        EXPECT_EQ(w.back(g.currentRow(), 0), Marked) << c.key;
        EXPECT_EQ(w.back(2, 1), Plain) << c.key;
    }
}

TEST(ReportGrid, EnterHandsTheRowOverFromTheFirstColumnAndConfiguredKeysAct)
{
    QList<int> entered;
    int f2 = 0;
    ReportGrid::Options o;
    o.enter = [&](int row) { entered << row; };
    o.keys.insert(Qt::Key_F2, [&] { ++f2; });
    GridWindow w(o);
    ReportGrid& g = *w.grid;
    g.setTable(namesTable({"Bank", "Cash"}));
    // Starting in column 1 makes the move to the first column visible.
    g.setCurrentCell(1, 1);
    QTest::keyClick(&g, Qt::Key_Return);
    QTest::keyClick(&g, Qt::Key_F2);
    EXPECT_EQ(entered, QList<int>{1});
    EXPECT_EQ(g.currentColumn(), 0);
    EXPECT_EQ(f2, 1);
}
