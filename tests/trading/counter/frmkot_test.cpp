// The kitchen order screen by keys: table, waiter, two items by name with their
// quantities, SAVE and the print question; the reload of a stored order and CANCEL.
#include "common/appstate.h"
#include "common/grid/datagrid.h"
#include "formdriver.h"
#include "previews.h"
#include "printerrecorder.h"
#include "testenv.h"
#include "tradingformtest.h"
#include "trading/counter/frmkot.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace frmkot_test {

class KotScreen : public TradingFormTest
{
protected:
    KotScreen()
    {
        env.exec("INSERT INTO TBL(TBL_NO, TBL_NAME, BNR) VALUES(3, 'T3', 0)");
        env.exec("INSERT INTO WTM(WT_NO, WT_NAME) VALUES(1, 'RAVI')");
        env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('11', 'TEA', 10, 5)");
        env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('13', 'BUN', 5, 0)");
        env.printers.addPrinter("KOTPRN");
        env.printers.setDefault("KOTPRN");
    }
    // From a line of the grid: Shift+Tab to the item box, the item's name and Enter, then
    // its quantity typed into QTY, where the pick leaves the keyboard.
    static void typeLine(FRMKOT* f, const QString& name, const QString& qty)
    {
        ASSERT_TRUE(f->DataGrid1->hasFocus());
        QTest::keyClick(f->DataGrid1, Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_TRUE(f->icombo->hasFocus());
        ASSERT_TRUE(typeIntoFocus(name + "\n"));
        ASSERT_TRUE(f->DataGrid1->hasFocus());
        ASSERT_EQ(f->DataGrid1->currentIndex().column(), FRMKOT::QTY);
        ASSERT_TRUE(typeIntoFocus(qty + "\n"));
        settle(); // the grid takes a cell's edit once the key's events are done
    }
    static FRMKOT* typeOrder()
    {
        auto* f = showActive<FRMKOT>();
        // The order starts in its number box; Enter leads through the date to the table.
        EXPECT_TRUE(f->txtkot->hasFocus());
        EXPECT_TRUE(typeIntoFocus("\n\n3\nRAVI\n"));
        EXPECT_TRUE(f->DataGrid1->hasFocus());
        typeLine(f, "TEA", "2");
        typeLine(f, "BUN", "3");
        QTest::keyClick(f->DataGrid1, Qt::Key_Right); // leaving the line opens the next one
        return f;
    }
    // SAVE by Tab from the lines, and the answer to the print question.
    void saveByKeys(FRMKOT* f, MessageBox::Answer print)
    {
        ASSERT_TRUE(f->DataGrid1->hasFocus());
        QTest::keyClick(f->DataGrid1, Qt::Key_Tab);
        ASSERT_TRUE(f->Command1->hasFocus());
        env.answer(print);
        pressEnter(f->Command1);
    }
};

TEST_F(KotScreen, AnOrderByKeysIsStoredOpenFlagsItsTableAndPrintsItsTicket)
{
    FRMKOT* f = typeOrder();
    ASSERT_EQ(f->lines().rowCount(), 3); // the two lines and the new empty one
    saveByKeys(f, MessageBox::Yes);
    EXPECT_EQ(env.msgs.texts(), QStringList{"PRINT INVOICE"});
    EXPECT_EQ(tableRows(env.db(), "KOT", {"KOT_NO", "TBL_NO", "WT_NAME", "SL_NO", "ICODE", "ITEM", "QTY", "PRICE",
                                           "AMOUNT", "TAX", "BILL_NO", "BLR"}),
              (QList<QStringList>{{"1", "3", "RAVI", "1", "11", "TEA", "2", "10", "20", "5", "0", "0"},
                                  {"1", "3", "RAVI", "2", "13", "BUN", "3", "5", "15", "0", "0", "0"}}));
    EXPECT_EQ(env.scalar("SELECT BNR FROM TBL WHERE TBL_NO = 3").toInt(), 1);
    ASSERT_EQ(env.printers.jobs.size(), 1);
    EXPECT_EQ(env.printers.jobs[0].printer, "KOTPRN");
    // The screen is ready for the next order.
    EXPECT_EQ(f->txtkot->text(), "2");
    EXPECT_EQ(f->tcombo->currentText(), "");
    EXPECT_EQ(f->lines().rowCount(), 1);
}

TEST_F(KotScreen, ExitAsksBeforeTheTypedLinesGo)
{
    FRMKOT* f = typeOrder();
    env.answer(MessageBox::No);
    QTest::mouseClick(f->Command4, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
    ASSERT_TRUE(forms().isLoaded("FRMKOT"));
    EXPECT_EQ(f->lines().rowCount(), 3);
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->Command4, Qt::LeftButton);
    EXPECT_FALSE(forms().isLoaded("FRMKOT"));
    EXPECT_EQ(env.count("KOT"), 0);
}

TEST_F(KotScreen, AStoredOrderReloadsByItsNumberAndCancelClearsItsTable)
{
    FRMKOT* f = typeOrder();
    saveByKeys(f, MessageBox::No);
    ASSERT_EQ(env.count("KOT"), 2);
    EXPECT_TRUE(env.printers.jobs.isEmpty());
    retype(f->txtkot, "1");
    pressEnter(f->txtkot); // on to the date box: the order is shown
    EXPECT_EQ(f->tcombo->currentText(), "3");
    EXPECT_EQ(f->wcombo->currentText(), "RAVI");
    ASSERT_EQ(f->lines().rowCount(), 3);
    EXPECT_EQ(f->lines().value(1, "ITEM").toString(), "BUN");
    QTest::mouseClick(f->Command5, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), "KOT HASBEEN CANCELLED SUCCESFULLY");
    EXPECT_EQ(tableRows(env.db(), "KOT", {"QTY", "AMOUNT", "BLR"}),
              (QList<QStringList>{{"0", "0", "0"}, {"0", "0", "0"}}));
    EXPECT_EQ(env.scalar("SELECT BNR FROM TBL WHERE TBL_NO = 3").toInt(), 0);
    // Nothing loaded any more: CANCEL says so and changes nothing.
    QTest::mouseClick(f->Command5, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), "NO SAVED KOT IS ON THE SCREEN: NOTHING WAS CHANGED");
}

// A stored order corrected by keys: the item picked is added after the stored lines,
// and SAVE replaces the order's rows under its number.
TEST_F(KotScreen, ACorrectionAddsThePickedItemAfterTheStoredLines)
{
    FRMKOT* f = typeOrder();
    saveByKeys(f, MessageBox::No);
    ASSERT_EQ(env.count("KOT"), 2);
    retype(f->txtkot, "1");
    pressEnter(f->txtkot);
    ASSERT_EQ(f->lines().rowCount(), 3);
    typeLine(f, "TEA", "1");
    EXPECT_EQ(f->lines().value(0, "QTY").toDouble(), 2);
    saveByKeys(f, MessageBox::No);
    EXPECT_EQ(tableRows(env.db(), "KOT", {"KOT_NO", "SL_NO", "ITEM", "QTY", "AMOUNT"}),
              (QList<QStringList>{{"1", "1", "TEA", "2", "20"}, {"1", "2", "BUN", "3", "15"},
                                  {"1", "3", "TEA", "1", "10"}}));
}

// A table or waiter typed that the masters do not hold: Enter says so and keeps the
// box; carried on by Tab, SAVE refuses it with the keyboard back on the box, and
// nothing is written.
TEST_F(KotScreen, ATableOrWaiterNotInTheMastersIsRefusedByEnterAndBySave)
{
    auto* f = showActive<FRMKOT>();
    ASSERT_TRUE(typeIntoFocus("\n\n"));
    ASSERT_TRUE(f->tcombo->hasFocus());
    for (const char* table : {"abc", "9", "0"}) {
        env.msgs.clear();
        ASSERT_TRUE(typeIntoFocus(QString::fromLatin1(table) + "\n"));
        EXPECT_EQ(env.msgs.texts(), QStringList{"TABLE NOT FOUND"}) << table;
        EXPECT_TRUE(f->tcombo->hasFocus()) << table;
    }
    ASSERT_TRUE(typeIntoFocus("3\n"));
    ASSERT_TRUE(f->wcombo->hasFocus());
    env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("RAMU\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"WAITER NOT FOUND"});
    ASSERT_TRUE(f->wcombo->hasFocus());
    ASSERT_TRUE(typeIntoFocus("RAVI\n"));
    typeLine(f, "TEA", "2");

    // Back to the table by Shift+Tab, 9 typed over it and left by Tab.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(f->tcombo->hasFocus());
    f->tcombo->lineEdit()->selectAll();
    ASSERT_TRUE(typeIntoFocus("9"));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    saveByKeys(f, MessageBox::No);
    EXPECT_EQ(env.msgs.last(), "TABLE NOT FOUND");
    EXPECT_TRUE(f->tcombo->hasFocus());
    EXPECT_EQ(env.count("KOT"), 0);
}

// An item's price is stored as the master holds it; an item whose code is not a number
// (or that has none) is ordered by the name picked; a code with letters typed into the
// code cell is refused naming the box as the clerk knows it.
TEST_F(KotScreen, PricesAreStoredExactlyAndAnItemWithoutANumberCodeIsOrderedByName)
{
    env.exec("UPDATE \"4SCHEEM\" SET PRICE = 412.35 WHERE SG_NAME = 'TEA'");
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('p1', 'PAINT', 125.5, 5), "
             "(' ', 'CHEF''S SPECIAL THALI WITH SWEET', 99.99, 0)");
    auto* f = showActive<FRMKOT>();
    ASSERT_TRUE(typeIntoFocus("\n\n3\nRAVI\n"));
    typeLine(f, "TEA", "2");
    typeLine(f, "PAINT", "2");
    typeLine(f, "CHEF'S SPECIAL THALI WITH SWEET", "1");
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();

    // A code typed into the next line's code cell.
    QTest::keyClick(f->DataGrid1, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(typeIntoFocus("\n")); // an empty item box: on to the code cell
    ASSERT_EQ(f->DataGrid1->currentIndex().column(), FRMKOT::ICODE);
    ASSERT_TRUE(typeIntoFocus("MT1\n"));
    settle();
    EXPECT_EQ(env.msgs.texts(), QStringList{"ITEM CODE TAKES A NUMBER: \"MT1\" WAS NOT TAKEN"});
    // A quantity below 0 is refused at its cell.
    QTest::keyClick(f->DataGrid1, Qt::Key_Right);
    QTest::keyClick(f->DataGrid1, Qt::Key_Right);
    ASSERT_EQ(f->DataGrid1->currentIndex().column(), FRMKOT::QTY);
    ASSERT_TRUE(typeIntoFocus("-2\n"));
    settle();
    EXPECT_EQ(env.msgs.last(), "QTY CANNOT BE BELOW 0: \"-2\" WAS NOT TAKEN");

    saveByKeys(f, MessageBox::No);
    EXPECT_EQ(tableRows(env.db(), "KOT", {"SL_NO", "ICODE", "ITEM", "QTY", "PRICE", "AMOUNT"}),
              (QList<QStringList>{{"1", "11", "TEA", "2", "412.35", "825", },
                                  {"2", "0", "PAINT", "2", "125.5", "251"},
                                  {"3", "0", "CHEF'S SPECIAL THALI WITH", "1", "99.99", "100"}}));
    EXPECT_EQ(env.scalar("SELECT PRICE FROM KOT WHERE SL_NO = 1").toDouble(), 412.35);

    // Reloaded, the line without a code (25 characters of its item's name) is still its
    // item's: a changed quantity works its amount out again.
    retype(f->txtkot, "1");
    pressEnter(f->txtkot);
    ASSERT_TRUE(f->DataGrid1->hasFocus());
    QTest::keyClick(f->DataGrid1, Qt::Key_Up);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(f->DataGrid1, Qt::Key_Right);
    ASSERT_EQ(f->DataGrid1->currentIndex(), f->DataGrid1->model()->index(2, FRMKOT::QTY));
    env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("2\n"));
    settle();
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
    EXPECT_EQ(f->lines().value(2, "AMOUNT").toDouble(), 200);
}

// A ticket for a printer since removed is not lost: it opens in the preview, which names
// the printer and can print elsewhere or save a PDF; the order is kept.
TEST_F(KotScreen, ATicketForAPrinterSinceRemovedOpensInThePreview)
{
    FRMKOT* f = typeOrder();
    env.printers.setDefault("GONE");
    saveByKeys(f, MessageBox::Yes);
    const QList<QPrintPreviewDialog*> previews = openPreviews();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_TRUE(missingPrinterNote(previews.first()).contains("GONE"));
    EXPECT_FALSE(env.msgs.texts().join('|').contains("NOT PRINTED"));
    closePreviews();
    EXPECT_EQ(env.count("KOT"), 2);
}

} // namespace frmkot_test
