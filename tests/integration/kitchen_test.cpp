// The kitchen order from the main menu, with the program's real message boxes: a cell
// refused in the order's grid, or a name the item box does not hold, says so, and after
// OK the order is still the window in front with the keyboard where it was refused and
// the line as it was; the ticket of a save previews in front without a printer.
#include "common/firm/appstate.h"
#include "common/grid/datagrid.h"
#include "db/database.h"
#include "formdriver.h"
#include "moneyshown.h"
#include "platform/forms/formregistry.h"
#include "previews.h"
#include "program.h"
#include "realmessageboxes.h"
#include "trading/counter/frmkot.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Table T2, waiter RAMU and the items given (as SQL values), then the order opened from
// the menu with its table and waiter typed: the keyboard is in the grid.
FRMKOT* openOrder(Program& p, const QString& items)
{
    p.start();
    if (!p.logIn("ADMIN", Program::Password))
        return nullptr;
    QSqlQuery q(db::data());
    if (!q.exec("INSERT INTO TBL(TBL_NO, TBL_NAME, BNR) VALUES(2, 'T2', 0)")
        || !q.exec("INSERT INTO WTM(WT_NO, WT_NAME) VALUES(1, 'RAMU')")
        || !q.exec(QStringLiteral("INSERT INTO \"%1SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES %2")
                       .arg(app().YearCode)
                       .arg(items))
        || !p.choose({"SAL", "KOTE"}))
        return nullptr;
    auto* f = static_cast<FRMKOT*>(forms().loaded("FRMKOT"));
    if (!f)
        return nullptr;
    Program::activate(f);
    return typeIntoFocus("\n\nT2\nRAMU\n") ? f : nullptr;
}

} // namespace

TEST(KitchenOrderMenu, ARefusedCellKeepsTheOrderInFrontWithTheKeyboardOnIt)
{
    Program p;
    FRMKOT* f = openOrder(p, "('11', 'TEA', 412.35, 5)");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->DataGrid1->hasFocus());
    QTest::keyClick(f->DataGrid1, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(typeIntoFocus("TEA\n3\n"));
    settle();
    ASSERT_EQ(f->lines().value(0, "AMOUNT").toDouble(), 1237.05);

    RealMessageBoxes real;
    const struct
    {
        int column;
        const char* typed;
    } cases[] = {{FRMKOT::QTY, "9999999999"}, {FRMKOT::ICODE, "999"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        for (int i = 0; i < 20 && f->DataGrid1->currentIndex() != f->DataGrid1->model()->index(0, c.column); ++i) {
            const QModelIndex at = f->DataGrid1->currentIndex();
            QTest::keyClick(f->DataGrid1, at.row() > 0              ? Qt::Key_Up
                                          : at.column() > c.column ? Qt::Key_Left
                                                                   : Qt::Key_Right);
        }
        real.answerNextWithEnterInFront();
        ASSERT_TRUE(typeIntoFocus(QString::fromLatin1(c.typed) + "\n"));
        settle();
        EXPECT_EQ(QApplication::focusWidget(), f->DataGrid1);
        EXPECT_EQ(f->DataGrid1->currentIndex(), f->DataGrid1->model()->index(0, c.column));
        EXPECT_EQ(forms().mdiArea()->activeSubWindow(), f->subWindow());
        EXPECT_EQ(f->lines().value(0, "QTY").toDouble(), 3);
        EXPECT_EQ(f->lines().value(0, "ICODE").toDouble(), 11);
        EXPECT_EQ(f->lines().value(0, "AMOUNT").toDouble(), 1237.05);
    }
    // A name the item box does not hold: the box keeps the keyboard, the order in front.
    QTest::keyClick(f->DataGrid1, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(f->icombo->hasFocus());
    real.answerNextWithEnterInFront();
    ASSERT_TRUE(typeIntoFocus("NO SUCH DISH\n"));
    settle();
    EXPECT_TRUE(f->icombo->hasFocus());
    EXPECT_EQ(forms().mdiArea()->activeSubWindow(), f->subWindow());
    EXPECT_EQ(real.texts, (QStringList{"THE AMOUNT OF 9999999999 x 412.35 IS TOO LARGE FOR ONE ORDER",
                                       "CODE NOT FOUND", "ITEM  NOT FOUND: \"NO SUCH DISH\" IS NOT IN THE LIST"}));
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(f->icombo, Qt::Key_Backspace);
    ASSERT_EQ(f->icombo->text(), "");
    QTest::keyClick(f->icombo, Qt::Key_Tab);

    // SAVE, and Enter on "PRINT INVOICE" (Yes): with no printer installed the ticket
    // is the window in front, in its preview.
    ASSERT_TRUE(tabTo(f->Command1));
    real.answerNextWithEnterInFront();
    pressEnter(f->Command1);
    settle();
    EXPECT_EQ(real.texts.value(3), "PRINT INVOICE");
    const QList<QPrintPreviewDialog*> previews = openPreviews();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_TRUE(previews[0]->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), previews[0]);
    closePreviews();
}

// The order's grid shows its rates and amounts in the one money form, whole in their
// columns, up to a line of 99,99,99,999.99; the empty line it offers next shows no
// figures at all.
TEST(KitchenOrderMenu, TheGridShowsEveryFigureWholeInTheOneMoneyForm)
{
    Program p;
    FRMKOT* f = openOrder(p, "('11', 'TEA', 12.5, 5), ('12', 'FEAST', 999999999.99, 5)");
    ASSERT_NE(f, nullptr);
    QTest::keyClick(f->DataGrid1, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(typeIntoFocus("TEA\n8500\n"));
    settle();
    const auto shown = [f](int row) {
        QStringList cells;
        for (int c : {FRMKOT::RATE, FRMKOT::AMOUNT})
            cells << f->DataGrid1->model()->index(row, c).data(Qt::DisplayRole).toString();
        return cells;
    };
    EXPECT_EQ(shown(0), (QStringList{"12.50", "1,06,250.00"}));
    EXPECT_EQ(shown(1), (QStringList{"", ""})) << "the next line holds no figures yet";
    QTest::keyClick(f->DataGrid1, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(typeIntoFocus("FEAST\n1\n"));
    settle();
    EXPECT_EQ(shown(1), (QStringList{"99,99,99,999.99", "99,99,99,999.99"}));
    const QTableView* grid = f->DataGrid1;
    EXPECT_EQ(moneyshown::faults({}, {{grid, 0, FRMKOT::RATE}, {grid, 0, FRMKOT::AMOUNT},
                                      {grid, 1, FRMKOT::RATE}, {grid, 1, FRMKOT::AMOUNT}}),
              QStringList());
}
