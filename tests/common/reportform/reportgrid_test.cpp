// The report grid by keys: a fill that starts empty and grows, the one highlighted
// cell, the letter search in capitals and small letters, Enter and the form's keys; the
// look of each kind of row; a long report's rows read only as they are shown or searched.
#include "common/reportform/reportform.h"
#include "common/reportform/reportgrid.h"
#include "platform/forms/twips.h"
#include "formdriver.h"
#include "looks.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QColor Marked(125, 125, 255);
const QColor Plain(255, 255, 255);

// Each name gets the same "1.00", so only the first column tells rows apart; an "END" is an
// ordinary row that the caller adds.
reporttable::Table namesTable(const QStringList& names)
{
    reporttable::Table t{{"ACCOUNT GROUP", "DEBIT"}, {}};
    for (const QString& n : names)
        t.rows << reporttable::Row{{n, "1.00"}};
    return t;
}

struct GridWindow
{
    // The columns are set here over whatever the caller passed, so a test configures everything
    // but them. The grid is a child of the window and is deleted with it.
    explicit GridWindow(ReportGrid::Options o)
    {
        o.columns = {{"ACCOUNT GROUP", 3000}, {"DEBIT", 1500, Qt::AlignRight | Qt::AlignVCenter}};
        grid = new ReportGrid(&window, o);
        grid->setGeometry(0, 0, 400, 300);
        window.resize(420, 320);
        window.show();
        // hasFocus() can only be true in the active window. The check after it is an EXPECT
        // because a fatal assertion returns from its function, which a constructor does not allow.
        QApplication::setActiveWindow(&window);
        // The window gives the grid, its one control, the focus.
        EXPECT_TRUE(grid->hasFocus());
    }
    QColor back(int row, int column) const { return cellBackground(grid, row, column); }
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
    EXPECT_EQ(g.currentIndex().column(), 0);
    EXPECT_EQ(w.back(0, 0), Marked);

    QTest::keyClick(&g, Qt::Key_Down);
    QTest::keyClick(&g, Qt::Key_Right);
    EXPECT_EQ(w.back(1, 1), Marked);
    EXPECT_EQ(w.back(0, 0), Plain);
    EXPECT_EQ(w.back(1, 0), Plain);

    // A shorter fill leaves nothing of the longer one behind.
    g.setTable(namesTable({"Cash", "END"}));
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.text(1, 0), "END");
    EXPECT_EQ(w.back(0, 0), Marked);
    // This cell was current before the second fill and still exists in the shorter table, so its
    // mark has to be taken off rather than vanish with its row.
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
    // "A" stops at "assets" in row 1, before "Assets" in row 2. "c" passes over "Cash" and, like
    // "z", runs out on row 5, the last.
    for (const Case& c : {Case{"A", 1}, Case{"a", 1}, Case{"B", 0}, Case{"c", 5}, Case{"C", 3}, Case{"z", 5}}) {
        // Each key starts from row 2, column 1: "A" and "B" then have their match above the
        // cursor, which shows the search begins at the top, and the move to column 0 is visible.
        clickCell(&g, 2, 1);
        QTest::keyClicks(&g, c.key);
        EXPECT_EQ(g.currentRow(), c.row) << c.key;
        EXPECT_EQ(g.currentIndex().column(), 0) << c.key;
        EXPECT_EQ(w.back(g.currentRow(), 0), Marked) << c.key;
        EXPECT_EQ(w.back(2, 1), Plain) << c.key;
    }
}

TEST(ReportGrid, EnterHandsTheRowOverFromTheFirstColumnAndConfiguredKeysAct)
{
    // Declared before the window, so the counters outlive the grid whose callbacks refer to them.
    QList<int> entered;
    int f2 = 0;
    ReportGrid::Options o;
    o.enter = [&](int row) { entered << row; };
    o.keys.insert(Qt::Key_F2, [&] { ++f2; });
    GridWindow w(o);
    ReportGrid& g = *w.grid;
    g.setTable(namesTable({"Bank", "Cash"}));
    clickCell(&g, 1, 1);
    QTest::keyClick(&g, Qt::Key_Return);
    QTest::keyClick(&g, Qt::Key_F2);
    EXPECT_EQ(entered, QList<int>{1});
    // The click was in column 1; Enter moved the cursor to the first column and still handed over
    // row 1.
    EXPECT_EQ(g.currentIndex().column(), 0);
    EXPECT_EQ(f2, 1);
}

TEST(ReportGrid, RowKindsKeepTheirLookUnderTheCursorAndColumnsKeepTheirTitlesWidthsAndAlignment)
{
    const QColor separator(112, 146, 150);
    const QColor totalText(100, 0, 0);
    ReportGrid::Options o;
    o.separator = separator;
    o.totalText = totalText;
    GridWindow w(o);
    ReportGrid& g = *w.grid;
    using reporttable::RowKind;
    // Set before the fill, so that the width check further down shows the fill left it alone.
    g.setColumnWidth(1, 77);
    // Headings of the fill over the configured titles, as far as they go.
    g.setTable({{"GROUP"},
                {{{"Assets", ""}, RowKind::Heading},
                 {{"Cash", "5.00"}, RowKind::Line},
                 {{"", ""}, RowKind::Separator},
                 {{"TOTAL", "5.00"}, RowKind::Total}}});
    EXPECT_EQ(headingText(&g, 0), "GROUP");
    // The fill brought a single heading, so the second column falls back on its configured title.
    EXPECT_EQ(headingText(&g, 1), "DEBIT");
    EXPECT_EQ(g.model()->headerData(3, Qt::Vertical).toString(), "4");
    EXPECT_EQ(g.findChild<QLabel*>("corner")->text(), "SL");
    EXPECT_EQ(g.columnWidth(0), twips::toPixels(3000)) << "a fill keeps the configured widths";
    EXPECT_EQ(g.columnWidth(1), 77) << "and the widths the form set";
    EXPECT_EQ(cellAlignment(&g, 1, 1), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(cellAlignment(&g, 1, 0), Qt::AlignLeft | Qt::AlignVCenter);

    // Bold alone does not mean a total: the heading row is bold too, but only the total row takes
    // the total colour.
    const struct
    {
        int row;
        bool bold;
        bool totalColour;
    } kinds[] = {{0, true, false}, {1, false, false}, {2, false, false}, {3, true, true}};
    for (const auto& k : kinds) {
        EXPECT_EQ(cellFont(&g, k.row, 1).bold(), k.bold) << k.row;
        EXPECT_EQ(cellForeground(&g, k.row, 1) == totalText, k.totalColour) << k.row;
    }

    // A separator cell keeps its colour when the cursor enters and leaves it.
    clickCell(&g, 2, 1);
    EXPECT_EQ(w.back(2, 1), separator);
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(w.back(2, 1), separator);
    // Unlike the separator, a total row does give way to the cursor's colour.
    EXPECT_EQ(w.back(3, 1), Marked);
    EXPECT_EQ(w.back(1, 1), Plain);
}

namespace {

// A long report's rows that count the cell texts asked of them. Column 0 of row 123456
// alone begins with "Z"; every thousandth row is a total.
class CountedRows : public reporttable::Rows
{
public:
    explicit CountedRows(int count) : m_count(count) {}
    int count() const override { return m_count; }
    QString text(int row, int column) const override
    {
        // The conditional yields the counter itself, so one increment goes to whichever column
        // group was asked. Searches read column 0 while painting reads them all, and the split
        // tells the two apart.
        ++(column == 0 ? firstColumnAsked : otherColumnsAsked);
        if (row == 123456 && column == 0)
            return QStringLiteral("Zebra");
        return QStringLiteral("r%1c%2").arg(row).arg(column);
    }
    reporttable::RowKind kind(int row) const override
    {
        ++kindsAsked;
        // Counting from 0, the totals are rows 999, 1999 and so on; row 1000 is an ordinary line
        // again.
        return row % 1000 == 999 ? reporttable::RowKind::Total : reporttable::RowKind::Line;
    }
    // Mutable because the grid reads through const methods, which still have to count.
    mutable int firstColumnAsked = 0;
    mutable int otherColumnsAsked = 0;
    mutable int kindsAsked = 0;

private:
    int m_count;
};

QStringList numberedHeadings(int columns)
{
    QStringList out;
    for (int c = 0; c < columns; ++c)
        out << QStringLiteral("H%1").arg(c);
    return out;
}

ReportGrid::Options growing()
{
    ReportGrid::Options o;
    // With this set, 30 headings give 30 columns although GridWindow configures two.
    o.growColumnTwips = 900;
    return o;
}

// A grid whose columns follow the headings, filled with counted rows.
struct LongReport : GridWindow
{
    // The base is built first, so the grid exists when the body fills it. The test keeps its own
    // share of the rows, both to read the counters and to see through use_count() whether the grid
    // still holds them.
    LongReport(int count, int columns) : GridWindow(growing()), rows(std::make_shared<CountedRows>(count))
    {
        grid->setRows(numberedHeadings(columns), rows);
    }
    std::shared_ptr<CountedRows> rows;
};

} // namespace

TEST(ReportGrid, ALongReportsRowsAreAskedOnlyForTheCellsShownOrSearched)
{
    LongReport w(200000, 30);
    ReportGrid& g = *w.grid;
    CountedRows* rows = w.rows.get();
    EXPECT_EQ(g.rowCount(), 200000);
    EXPECT_EQ(g.columnCount(), 30);
    EXPECT_EQ(headingText(&g, 29), "H29");
    // After setRows() the table carries the headings alone; the rows stay with their source and
    // are not copied into it.
    EXPECT_EQ(g.table(), (reporttable::Table{numberedHeadings(30), {}}));
    EXPECT_EQ(g.currentRow(), 0);
    EXPECT_EQ(rows->firstColumnAsked + rows->otherColumnsAsked + rows->kindsAsked, 0) << "a fill makes no cell";

    g.grab(); // paints the cells in view
    const int shown = rows->firstColumnAsked + rows->otherColumnsAsked;
    EXPECT_GT(shown, 0) << "the cells in view were painted";
    // The report has 6,000,000 cells, so a bound of 1000 fails as soon as painting goes far beyond
    // the view.
    EXPECT_LT(shown, 1000);
    EXPECT_LT(rows->kindsAsked, 5000);

    EXPECT_EQ(g.text(150000, 29), "r150000c29");
    EXPECT_EQ(g.text(200000, 0), "") << "no row past the last";
    EXPECT_TRUE(cellFont(&g, 999, 3).bold());
    EXPECT_FALSE(cellFont(&g, 1000, 3).bold());

    // The letter search reads the searched column down to the row it finds.
    const int otherBefore = rows->otherColumnsAsked;
    // Cleared so that the count below belongs to the search alone.
    rows->firstColumnAsked = 0;
    QTest::keyClicks(&g, "Z");
    EXPECT_EQ(g.currentRow(), 123456);
    // Rows 0 to 123456 make 123457 reads: each row once, and none after the match.
    EXPECT_EQ(rows->firstColumnAsked, 123457);
    EXPECT_EQ(rows->otherColumnsAsked, otherBefore);
    EXPECT_EQ(w.back(123456, 0), Marked);
    EXPECT_EQ(w.back(0, 0), Plain);
}

TEST(ReportGrid, ATableAfterALongReportShowsOnlyTheTableAndLetsTheRowsGo)
{
    LongReport w(5000, 5);
    ReportGrid& g = *w.grid;
    // Puts the cursor on a cell the next table does not have, so the fill must bring it back to
    // the first cell.
    clickCellInSight(&g, 4000, 4);
    ASSERT_EQ(g.columnCount(), 5);

    const reporttable::Table table = namesTable({"Cash", "END"});
    g.setTable(table);
    // The one share left is the test's own.
    EXPECT_EQ(w.rows.use_count(), 1) << "the grid holds the long report no longer";
    EXPECT_EQ(g.table(), table);
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.columnCount(), 2);
    EXPECT_EQ(headingText(&g, 1), "DEBIT");
    EXPECT_EQ(g.text(1, 0), "END");
    EXPECT_EQ(g.text(4000, 4), "");
    EXPECT_EQ(g.currentRow(), 0);
    EXPECT_EQ(w.back(0, 0), Marked);

    // An empty fill leaves no cell current.
    g.setRows(numberedHeadings(2), std::make_shared<CountedRows>(0));
    EXPECT_EQ(g.rowCount(), 0);
    EXPECT_EQ(g.currentRow(), -1);
}

namespace {

// A report form whose next fill is the report the test puts in `next`.
class OneReportForm : public ReportForm
{
public:
    // config() is static because it runs before the base class, and so before any member of this
    // form, is constructed.
    OneReportForm() : ReportForm("ONEREPORT", config()) {}
    reporttable::Report next;

protected:
    // Returns a copy, so `next` keeps its own share of any long rows until the test replaces it.
    Result<reporttable::Report> fill() override { return next; }

private:
    static Config config()
    {
        Config c;
        c.grid = QRectF(0, 0, 6000, 4000);
        c.gridOptions.columns = {{"NAME", 3000}, {"AMOUNT", 1500}};
        return c;
    }
};

} // namespace

TEST(ReportGrid, AReportFormShowsALongReportsRowsAndAFillOfATableReplacesThem)
{
    OneReportForm f;
    auto rows = std::make_shared<CountedRows>(200000);
    f.next.table.headings = {"PARTY", "NET"};
    f.next.rows = rows;
    f.fill_fields();
    EXPECT_EQ(f.MF2->rowCount(), 200000);
    EXPECT_EQ(f.MF2->text(123456, 0), "Zebra");
    EXPECT_EQ(headingText(f.MF2, 1), "NET");

    // Emptying the whole report drops the form's share of the rows. The next fill must drop the
    // grid's, which leaves only the local pointer for the use_count() check at the end.
    f.next = {};
    f.next.table = namesTable({"Cash"});
    f.fill_fields();
    EXPECT_EQ(f.MF2->table(), f.next.table);
    EXPECT_EQ(f.MF2->rowCount(), 1);
    EXPECT_EQ(f.MF2->text(0, 0), "Cash");
    EXPECT_EQ(rows.use_count(), 1);
}
