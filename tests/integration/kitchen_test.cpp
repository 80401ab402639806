// The kitchen order from the main menu, with the program's real message boxes: a cell
// refused in the order's grid, or a name the item box does not hold, says so, and after
// OK the order is still the window in front with the keyboard where it was refused and
// the line as it was; the ticket of a save previews in front without a printer.
#include "common/firm/appstate.h"
#include "common/grid/datagrid.h"
#include "db/database.h"
#include "formdriver.h"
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

TEST(KitchenOrderMenu, ARefusedCellKeepsTheOrderInFrontWithTheKeyboardOnIt)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    QSqlQuery q(db::data());
    ASSERT_TRUE(q.exec("INSERT INTO TBL(TBL_NO, TBL_NAME, BNR) VALUES(2, 'T2', 0)"));
    ASSERT_TRUE(q.exec("INSERT INTO WTM(WT_NO, WT_NAME) VALUES(1, 'RAMU')"));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO \"%1SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('11', 'TEA', "
                                      "412.35, 5)")
                           .arg(app().YearCode)));
    ASSERT_TRUE(p.choose({"SAL", "KOTE"}));
    auto* f = static_cast<FRMKOT*>(forms().loaded("FRMKOT"));
    ASSERT_NE(f, nullptr);
    Program::activate(f);
    ASSERT_TRUE(typeIntoFocus("\n\nT2\nRAMU\n"));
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
                                       "CODE NOT FOUND", "ITEM  NOT FOUND"}));
    f->icombo->clearEditText();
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
