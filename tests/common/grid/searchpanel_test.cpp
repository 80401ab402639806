// The search panel as a user works it: boxes coloured on focus and typing, Enter in a
// box and on the grid handing the form what it needs, the grid's lists replacing each
// other whole.
#include "common/grid/searchpanel.h"

#include "platform/forms/events.h"
#include "formdriver.h"
#include "looks.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QColor Red(255, 100, 100);
const QColor White(255, 255, 255);

// What the panel handed to the form.
struct Calls
{
    QStringList searches; // "box:text"
    QList<QPair<int, QStringList>> picks;
    int news = 0;
};

// A form with a search panel configured as the OPD bill's: number, name (white when
// left too) and mobile (no colours), NEW, nine columns with OPD NO as the key.
struct PanelScreen
{
    explicit PanelScreen(int rows = 5999)
    {
        SearchPanel::Options o;
        o.twips = {240, 1560, 19815, 7215};
        auto search = [this](const char* box) {
            return [this, box](const QString& text) { calls.searches << QString::fromLatin1(box) + ':' + text; };
        };
        o.boxes = {
            {.name = "TXTREF", .label = "OPD NO", .labelTwips = {1200, 360, 1200, 420},
             .twips = {2520, 360, 1935, 420}, .enter = search("TXTREF"), .whiteOnEnter = true},
            {.name = "TXTN", .label = "NAME", .labelTwips = {5000, 360, 900, 420}, .twips = {6000, 360, 3135, 420},
             .enter = search("TXTN"), .whiteOnLeave = true},
            {.name = "TXTMOBILE", .label = "MOBILE NO", .labelTwips = {10000, 360, 1400, 420},
             .twips = {11520, 360, 2655, 420}, .enter = search("TXTMOBILE"), .focusColour = false,
             .whiteOnChange = false},
        };
        o.newTwips = {14640, 360, 855, 495};
        o.onNew = [this] { ++calls.news; };
        o.gridName = "MF4";
        o.gridTwips = {240, 960, 19215, 6015};
        o.rows = rows;
        o.columns = {{"DATE", 1500}, {"OPD NO", 1500}, {"PATIENT NAME", 3500}, {"CHARGES DETAILS", 3500},
                     {"QTY", 1500},  {"UNIT PRICE", 1500}, {"DOCTOR NAME", 3000}, {"MOBILE NO", 1900}};
        o.fixedCells = QColor(192, 255, 192);
        o.keyColumn = 1;
        o.gridEnter = [this](int row, const QStringList& texts) { calls.picks.append({row, texts}); };
        panel = new SearchPanel(&window, o);
        other = new QLineEdit(&window);
        other->setObjectName("other");
        other->setGeometry(0, 0, 80, 20);
        window.resize(1400, 600);
        window.show();
        QApplication::setActiveWindow(&window);
        QTest::mouseClick(other, Qt::LeftButton);
    }
    QLineEdit* box(const char* name) { return panel->findChild<QLineEdit*>(name); }

    QWidget window;
    SearchPanel* panel;
    QLineEdit* other;
    Calls calls;
};

SearchPanel::Rows twoBills()
{
    return {{"05-04-2025", "    9", "RAM", "CONSULTATION", "1.00 ", "300.00", "Dr. A", "98300"},
            {"", "", "", "DRESSING", "2.00 ", "50.00", "", ""},
            {"05-04-2025", "    8", "SITA", "X-RAY", "1.00 ", "400.00", "Dr. B", "98400"}};
}

QColor background(const EntryGrid& g, int row, int column)
{
    const QTableWidgetItem* it = g.item(row, column);
    return it ? it->background().color() : QColor();
}

} // namespace

TEST(SearchPanel, TheFormsLayoutIsWhereItSaysWithTheGridPreparedAndNumbered)
{
    PanelScreen s;
    EXPECT_EQ(s.panel->title(), "SEARCH");
    EXPECT_EQ(s.panel->geometry(), QRect(16, 104, 1321, 481));
    ASSERT_NE(s.box("TXTREF"), nullptr);
    EXPECT_EQ(s.box("TXTREF")->geometry(), QRect(168, 24, 129, 28));
    // The boxes' labels are the panel's first labels, in the boxes' order.
    const QList<QLabel*> labels = s.panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    ASSERT_GE(labels.size(), 3);
    EXPECT_EQ(labels[2]->text(), "MOBILE NO");
    EXPECT_EQ(s.panel->newButton()->objectName(), "CMD_QF");
    EXPECT_EQ(s.panel->newButton()->text(), "NEW");

    EntryGrid* g = s.panel->grid();
    EXPECT_EQ(g->objectName(), "MF4");
    EXPECT_EQ(g->rowCount(), 5999);
    EXPECT_EQ(g->columnCount(), 8);
    EXPECT_EQ(s.panel->numberHeading(), "SL");
    EXPECT_EQ(headingText(s.panel->grid(), 1), "OPD NO");
    EXPECT_EQ(headingText(s.panel->grid(), 7), "MOBILE NO");
    EXPECT_EQ(lineNumber(s.panel->grid(), 0), "1");
    EXPECT_EQ(lineNumber(s.panel->grid(), 5998), "5999");
    EXPECT_EQ(g->columnWidth(2), 3500 / 15);
    EXPECT_EQ(g->verticalHeader()->width(), 500 / 15);
}

TEST(SearchPanel, BoxesTakeTheFocusColourAndTurnWhiteAsConfigured)
{
    PanelScreen s;
    QLineEdit* ref = s.box("TXTREF");
    QLineEdit* name = s.box("TXTN");
    QLineEdit* mobile = s.box("TXTMOBILE");
    const QColor mobileBefore = backColor(mobile);

    QTest::mouseClick(ref, Qt::LeftButton);
    EXPECT_EQ(backColor(ref), Red);
    ASSERT_TRUE(ref->hasFocus());
    QTest::keyClicks(ref, "1");
    EXPECT_EQ(backColor(ref), White) << "typing turns the box white";

    // Leaving the number box keeps its colour; leaving the name box turns it white.
    QTest::mouseClick(s.other, Qt::LeftButton);
    QTest::mouseClick(ref, Qt::LeftButton);
    QTest::mouseClick(name, Qt::LeftButton);
    EXPECT_EQ(backColor(ref), Red);
    EXPECT_EQ(backColor(name), Red);
    QTest::mouseClick(mobile, Qt::LeftButton);
    EXPECT_EQ(backColor(name), White);
    EXPECT_EQ(backColor(mobile), mobileBefore) << "the mobile box has no colours";

    // Enter in the number box paints it white before its search runs.
    QTest::mouseClick(s.other, Qt::LeftButton);
    QTest::mouseClick(ref, Qt::LeftButton);
    ASSERT_EQ(backColor(ref), Red);
    ASSERT_TRUE(ref->hasFocus());
    QTest::keyClick(ref, Qt::Key_Return);
    EXPECT_EQ(backColor(ref), White);
}

TEST(SearchPanel, EnterInEachBoxSearchesByItsOwnTextAndOtherKeysAreTyping)
{
    PanelScreen s;
    // The clerk clicks into each box before typing there.
    const auto into = [&s](const char* name) {
        QLineEdit* box = s.box(name);
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_TRUE(box->hasFocus()) << name;
        return box;
    };
    QLineEdit* ref = into("TXTREF");
    QTest::keyClicks(ref, "12");
    QTest::keyClick(ref, Qt::Key_Enter);
    QLineEdit* name = into("TXTN");
    QTest::keyClicks(name, "D'SOUZA");
    QTest::keyClick(name, Qt::Key_Return);
    QTest::keyClick(into("TXTMOBILE"), Qt::Key_Return);
    EXPECT_EQ(s.calls.searches, QStringList({"TXTREF:12", "TXTN:D'SOUZA", "TXTMOBILE:"}));
    EXPECT_EQ(s.box("TXTN")->text(), "D'SOUZA");

    QTest::mouseClick(s.panel->newButton(), Qt::LeftButton);
    EXPECT_EQ(s.calls.news, 1);
}

TEST(SearchPanel, ArrowsPaintTheCurrentCellAndEnterHandsOverTheRowFromTheKeyColumn)
{
    PanelScreen s;
    EntryGrid* g = s.panel->grid();
    EXPECT_EQ(s.panel->list(twoBills()), 3);
    EXPECT_TRUE(g->hasFocus());
    EXPECT_EQ(g->currentRow(), 0);
    EXPECT_EQ(g->currentColumn(), 0);
    EXPECT_EQ(background(*g, 0, 0), Red);

    QTest::keyClick(g, Qt::Key_Down);
    QTest::keyClick(g, Qt::Key_Down);
    QTest::keyClick(g, Qt::Key_Right);
    QTest::keyClick(g, Qt::Key_Right);
    EXPECT_EQ(background(*g, 0, 0), White);
    EXPECT_EQ(background(*g, 2, 0), White);
    EXPECT_EQ(background(*g, 2, 2), Red);
    // Left from the first column stays there: the numbering column is never current.
    QTest::keyClick(g, Qt::Key_Home);
    QTest::keyClick(g, Qt::Key_Left);
    EXPECT_EQ(g->currentColumn(), 0);

    // Typing does not open the editor over a found row.
    QTest::keyClicks(g, "x");
    EXPECT_FALSE(g->editing());
    EXPECT_EQ(g->text(2, 0), "05-04-2025");

    QTest::keyClick(g, Qt::Key_Return);
    ASSERT_EQ(s.calls.picks.size(), 1);
    EXPECT_EQ(s.calls.picks[0].first, 2);
    EXPECT_EQ(s.calls.picks[0].second, twoBills()[2]);
    EXPECT_EQ(g->currentColumn(), 1) << "Enter makes the key column current";
    EXPECT_EQ(background(*g, 2, 1), Red);
    EXPECT_EQ(background(*g, 2, 0), White);

    // An empty line below the list is handed over too: the form decides what it means.
    clickCellInSight(g, 10, 4);
    ASSERT_TRUE(g->hasFocus());
    QTest::keyClick(g, Qt::Key_Return);
    ASSERT_EQ(s.calls.picks.size(), 2);
    EXPECT_EQ(s.calls.picks[1].second, QStringList(8, QString()));
}

TEST(SearchPanel, ASecondListReplacesTheFirstWholeAndAClearedGridLosesItsHeadingsUntilPrepared)
{
    PanelScreen s(20);
    EntryGrid* g = s.panel->grid();
    s.panel->list(twoBills());
    clickCell(g, 2, 3);
    s.panel->list({twoBills()[1]});
    EXPECT_EQ(g->text(0, 3), "DRESSING");
    EXPECT_TRUE(g->text(1, 3).isEmpty());
    EXPECT_TRUE(g->text(2, 3).isEmpty());
    EXPECT_EQ(background(*g, 2, 3), QColor()) << "the colour of the old list's cell goes with it";

    // The registration's searches clear everything, then write from the second line.
    s.panel->clearAll();
    EXPECT_EQ(s.panel->fill({{"", "", "IPD ETAILS"}, {"57", "01-04-2025", "RAM"}}), 2);
    EXPECT_EQ(headingText(s.panel->grid(), 0), "");
    EXPECT_EQ(s.panel->numberHeading(), "");
    EXPECT_EQ(lineNumber(s.panel->grid(), 0), "");
    EXPECT_EQ(lineNumber(s.panel->grid(), 19), "");
    EXPECT_EQ(g->text(0, 2), "IPD ETAILS");
    EXPECT_EQ(s.panel->rowTexts(1).first(), "57");

    s.panel->prepare();
    EXPECT_EQ(headingText(s.panel->grid(), 0), "DATE");
    EXPECT_EQ(s.panel->numberHeading(), "SL");
    EXPECT_EQ(lineNumber(s.panel->grid(), 19), "20");
    EXPECT_TRUE(g->text(1, 0).isEmpty());

    // Rows past the grid's last line are dropped.
    SearchPanel::Rows many(25, QStringList{"x"});
    EXPECT_EQ(s.panel->list(many), 20);
    EXPECT_EQ(g->rowCount(), 20);
}
