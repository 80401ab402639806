// The entry grid's key rules, driven by real keys: the editor over the cell, Enter
// across the row and on to the next, Up and Down, and the switches a bill configures.
#include "common/grid/entrygrid.h"
#include "formdriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Cell = QPair<int, int>;

Cell cursor(const EntryGrid& g) { return {g.currentRow(), g.currentColumn()}; }

// Types as a user does: the first character on the grid opens the editor, which takes
// the rest.
void type(EntryGrid& g, const QString& text)
{
    QTest::keyClicks(&g, text.left(1));
    QTest::keyClicks(g.editor(), text.mid(1));
}

// Types over what the cell holds: the first character opens the editor on the cell's
// text, Ctrl+A selects it all and the text is typed in its place.
void typeOver(EntryGrid& g, const QString& text)
{
    QTest::keyClicks(&g, text.left(1));
    ASSERT_TRUE(g.editor() && g.editor()->hasFocus());
    QTest::keyClick(g.editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(g.editor(), text);
}

// A window with the grid and one other control to take the focus away.
struct Screen
{
    Screen(QList<EntryGrid::Column> columns, EntryGrid::Options options)
    {
        grid = new EntryGrid(&window, std::move(columns), std::move(options));
        grid->setGeometry(0, 0, 500, 300);
        other = new QLineEdit(&window);
        other->setGeometry(0, 310, 100, 20);
        window.resize(520, 340);
        window.show();
        QApplication::setActiveWindow(&window);
        // The window gives the grid, its first control, the focus.
        EXPECT_TRUE(grid->hasFocus());
        clickCell(grid, 0, 0);
    }
    QWidget window;
    EntryGrid* grid;
    QLineEdit* other;
};

QList<EntryGrid::Column> threeColumns()
{
    return {{.title = "SN"}, {.title = "NAME"}, {.title = "CHARGE", .kind = EntryGrid::Kind::Number}};
}

} // namespace

TEST(EntryGrid, EnterWalksTheRowThenTheNextRowAndOnlyEnterInTheEditorWritesTheCell)
{
    int ups = 0;
    EntryGrid::Options o;
    o.rows = 2;
    o.upFromFirstRow = [&] { ++ups; };
    Screen s(threeColumns(), o);
    EntryGrid& g = *s.grid;

    // A character opens the editor over the cell with it; Enter writes and moves on.
    QTest::keyClicks(&g, "A");
    ASSERT_TRUE(g.editing());
    EXPECT_TRUE(g.editor()->hasFocus());
    EXPECT_EQ(g.editor()->geometry(), g.visualRect(g.model()->index(0, 0)));
    QTest::keyClicks(g.editor(), "BC");
    QTest::keyClick(g.editor(), Qt::Key_Return);
    EXPECT_EQ(g.text(0, 0), "ABC");
    EXPECT_EQ(cursor(g), Cell(0, 1));
    EXPECT_FALSE(g.editing());
    EXPECT_TRUE(g.hasFocus());
    EXPECT_EQ(g.item(0, 0)->background().color(), QColor(255, 255, 255));
    EXPECT_EQ(g.item(0, 1)->background().color(), QColor(255, 100, 100));

    // Enter on the grid moves without writing; from the last column to the next row.
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(cursor(g), Cell(0, 2));
    QTest::keyClicks(&g, "5");
    QTest::keyClick(g.editor(), Qt::Key_Enter);
    EXPECT_EQ(g.text(0, 2), "5");
    EXPECT_EQ(cursor(g), Cell(1, 0));

    // From the last row the grid grows.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(g.rowCount(), 3);
    EXPECT_EQ(cursor(g), Cell(2, 0));

    // An edit left by the mouse is dropped by the next Enter on the grid.
    QTest::keyClicks(&g, "x");
    QTest::mouseClick(s.other, Qt::LeftButton);
    ASSERT_TRUE(s.other->hasFocus());
    QTest::keyClick(s.other, Qt::Key_Tab);
    ASSERT_TRUE(g.hasFocus()) << "Tab from the last control comes round to the grid";
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_FALSE(g.editing());
    EXPECT_EQ(g.text(2, 0), "");
    EXPECT_EQ(cursor(g), Cell(2, 1));

    // Typing on a filled cell continues its text; Up and Down in the editor stay there.
    clickCell(&g, 0, 0);
    QTest::keyClicks(&g, "D");
    EXPECT_EQ(g.editor()->text(), "ABCD");
    EXPECT_EQ(g.editor()->cursorPosition(), 4);
    QTest::keyClick(g.editor(), Qt::Key_Down);
    EXPECT_EQ(cursor(g), Cell(0, 0));
    EXPECT_TRUE(g.editing());
    QTest::keyClick(g.editor(), Qt::Key_Return);

    // Up and Down move between rows on the grid; Up on the first row is the form's.
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(cursor(g), Cell(1, 1));
    QTest::keyClick(&g, Qt::Key_Up);
    EXPECT_EQ(cursor(g), Cell(0, 1));
    QTest::keyClick(&g, Qt::Key_Up);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(cursor(g), Cell(0, 1));

    EXPECT_EQ(g.rows(), (EntryGrid::Rows{{"ABCD", "", "5"}}));
}

TEST(EntryGrid, ABillIsItsColumnTableAndSwitches)
{
    QList<int> rowsDone;
    double total = 0;
    EntryGrid* grid = nullptr;
    auto sum = [&] {
        total = 0;
        for (int r = 0; r < grid->rowCount(); ++r)
            total += grid->text(r, 3).toDouble();
    };
    QList<EntryGrid::Column> columns = {
        {.title = "DESCRIPTION",
         // A look-up fills the row; a line may only follow a filled line.
         .committed =
             [&](int row) {
                 grid->setText(row, 1, "1");
                 return true;
             },
         .typing = [&](int row, const QString&) { return row == 0 || !grid->text(row - 1, 0).isEmpty(); }},
        {.title = "QTY.", .kind = EntryGrid::Kind::Number, .enterTo = 3},
        {.title = "RATE", .kind = EntryGrid::Kind::Number},
        {.title = "AMOUNT", .kind = EntryGrid::Kind::Number},
        {.title = "", .readOnly = true},
    };
    EntryGrid::Options o;
    o.rows = 3;
    o.atLastRow = EntryGrid::AtLastRow::Stay;
    o.typing = EntryGrid::Typing::CharacterOnly;
    o.totals = sum;
    o.rowDone = [&](int row) { rowsDone << row; };
    o.keys.insert(Qt::Key_F7, [&] { grid->removeLine(grid->currentRow()); });
    Screen s(columns, o);
    grid = s.grid;
    EntryGrid& g = *grid;

    auto line = [&](const QString& name, const QString& amount) {
        type(g, name);
        QTest::keyClick(g.editor(), Qt::Key_Return);
        EXPECT_EQ(cursor(g), Cell(g.currentRow(), 1)) << "the look-up moves on to QTY.";
        QTest::keyClick(&g, Qt::Key_Return);
        EXPECT_EQ(cursor(g), Cell(g.currentRow(), 3)) << "QTY. passes RATE over";
        type(g, amount);
        QTest::keyClick(g.editor(), Qt::Key_Return);
        QTest::keyClick(&g, Qt::Key_Return);
    };
    line("X-RAY", "150");
    EXPECT_EQ(g.text(0, 1), "1");
    EXPECT_EQ(total, 150);
    EXPECT_EQ(rowsDone, QList<int>{0});
    EXPECT_EQ(cursor(g), Cell(1, 0));

    // The character alone opens the editor, even on a filled cell; a read-only column
    // takes no typing; a line below an empty one is refused.
    clickCell(&g, 0, 0);
    QTest::keyClicks(&g, "E");
    EXPECT_EQ(g.editor()->text(), "E");
    g.closeEditor();
    clickCell(&g, 0, 4);
    QTest::keyClicks(&g, "9");
    EXPECT_FALSE(g.editing());
    clickCell(&g, 2, 0);
    QTest::keyClicks(&g, "Z");
    EXPECT_FALSE(g.editing());

    clickCell(&g, 1, 0);
    line("ECG", "200");
    EXPECT_EQ(total, 350);
    line("SCAN", "1000");
    // The last row stays the last: Enter goes back to its first column.
    EXPECT_EQ(g.rowCount(), 3);
    EXPECT_EQ(cursor(g), Cell(2, 0));

    // F7 removes a line: the rows below move up and the totals follow.
    clickCell(&g, 0, 2);
    QTest::keyClick(&g, Qt::Key_F7);
    EXPECT_EQ(g.rows(), (EntryGrid::Rows{{"ECG", "1", "", "200", ""}, {"SCAN", "1", "", "1000", ""}}));
    EXPECT_EQ(total, 1200);
}

TEST(EntryGrid, RowsGoInAndOutAsPlainTextsAndDatesAreTypedIntoAMask)
{
    EntryGrid::Options o;
    o.rows = 2;
    o.maxRows = 3;
    Screen s({{.title = "DATE", .kind = EntryGrid::Kind::Date}, {.title = "NOTE"}}, o);
    EntryGrid& g = *s.grid;

    g.setRows({{"01/04/2025", "a"}, {"", ""}, {"", "c"}, {"dropped", "past the last row"}});
    EXPECT_EQ(g.rowCount(), 3);
    EXPECT_EQ(g.rows(), (EntryGrid::Rows{{"01/04/2025", "a"}, {"", ""}, {"", "c"}}));
    g.clearRows();
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_TRUE(g.rows().isEmpty());

    clickCell(&g, 0, 0);
    QTest::keyClicks(&g, "0");
    QTest::keyClicks(g.editor(), "2032025");
    QTest::keyClick(g.editor(), Qt::Key_Return);
    EXPECT_EQ(g.text(0, 0), "02/03/2025");
    // An unfilled mask writes an empty cell.
    clickCell(&g, 1, 0);
    QTest::keyClicks(&g, " ");
    QTest::keyClick(g.editor(), Qt::Key_Return);
    EXPECT_EQ(g.text(1, 0), "");
}

// A number typed into the editor is written before any key or click takes the cursor
// off its cell, and the totals count it; a text the column refuses keeps the cell's
// value and the cursor; a name cell's editor stays a search.
TEST(EntryGrid, ANumberIsWrittenBeforeTheCursorLeavesItsCell)
{
    int totals = 0;
    int f2 = 0;
    QList<EntryGrid::Column> columns = threeColumns();
    columns[2].accepts = [](int, const QString& text) { return text != "X"; };
    EntryGrid::Options o;
    o.rows = 3;
    o.totals = [&] { ++totals; };
    o.keys.insert(Qt::Key_F2, [&] { ++f2; });
    Screen s(columns, o);
    EntryGrid& g = *s.grid;

    struct Case
    {
        const char* typed;
        Qt::Key key;
        QString written;
        Cell after;
    };
    const QList<Case> cases{{"5", Qt::Key_F2, "5", Cell(0, 2)},
                            {"6", Qt::Key_Down, "6", Cell(1, 2)},
                            {"7", Qt::Key_Up, "7", Cell(0, 2)},
                            {"X", Qt::Key_Down, "6", Cell(0, 2)}};
    clickCell(&g, 0, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const int row = g.currentRow();
        const int before = totals;
        typeOver(g, c.typed);
        QTest::keyClick(g.editor(), c.key);
        EXPECT_FALSE(g.editing());
        EXPECT_EQ(g.text(row, 2), c.written);
        EXPECT_EQ(cursor(g), c.after);
        EXPECT_EQ(totals, before + (QString(c.typed) == "X" ? 0 : 1));
    }
    EXPECT_EQ(f2, 1);

    // Tab writes and goes on to the next control; a click outside the grid likewise.
    typeOver(g, "8");
    QTest::keyClick(g.editor(), Qt::Key_Tab);
    EXPECT_EQ(g.text(0, 2), "8");
    EXPECT_TRUE(s.other->hasFocus());
    clickCell(&g, 0, 2);
    ASSERT_TRUE(g.hasFocus());
    typeOver(g, "9");
    QTest::mouseClick(s.other, Qt::LeftButton);
    EXPECT_EQ(g.text(0, 2), "9");
    EXPECT_TRUE(s.other->hasFocus());

    // A name cell's editor is a search: Down leaves it open and unwritten.
    clickCell(&g, 0, 1);
    ASSERT_TRUE(g.hasFocus());
    type(g, "AB");
    QTest::keyClick(g.editor(), Qt::Key_Down);
    EXPECT_TRUE(g.editing());
    EXPECT_EQ(g.text(0, 1), "");
}

// Backspace on a cell that is not being edited takes a character off what it holds, or
// empties a figure typed anew; neither it nor Esc ever stands in the cell as a control
// character, which no reader would see and every reader would refuse.
TEST(EntryGrid, BackspaceOnACellTakesACharacterOffAndNoControlCharacterIsWritten)
{
    struct Case
    {
        const char* what;
        EntryGrid::Typing typing;
        int column;
        QString written;
    };
    const Case cases[] = {
        {"a name typed on", EntryGrid::Typing::AppendToCell, 1, "12"},
        {"a name typed anew", EntryGrid::Typing::CharacterOnly, 1, ""},
        {"a figure", EntryGrid::Typing::AppendToCell, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EntryGrid::Options o;
        o.rows = 2;
        o.typing = c.typing;
        Screen s(threeColumns(), o);
        EntryGrid& g = *s.grid;
        g.setRows({{"1", "12x", "120"}});
        const QString held = g.text(0, c.column);

        clickCell(&g, 0, c.column);
        QTest::keyClick(&g, Qt::Key_Escape);
        EXPECT_FALSE(g.editing());
        EXPECT_EQ(g.text(0, c.column), held);

        QTest::keyClick(&g, Qt::Key_Backspace);
        ASSERT_TRUE(g.editing());
        EXPECT_EQ(g.editor()->text(), c.written);
        QTest::keyClick(g.editor(), Qt::Key_Return);
        EXPECT_EQ(g.text(0, c.column), c.written);
    }
}
