// The kitchen order screen by keys: table, waiter, two items by name with their
// quantities, SAVE and the print question; the reload of a stored order and CANCEL.
#include "common/firm/appstate.h"
#include "common/grid/datagrid.h"
#include "formdriver.h"
#include "previews.h"
#include "printerrecorder.h"
#include "testenv.h"
#include "tradingformtest.h"
#include "trading/counter/frmkot.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

namespace frmkot_test {

class KotScreen : public TradingFormTest
{
protected:
    KotScreen() : KotScreen(true) {}
    explicit KotScreen(bool withPrinter)
    {
        env.exec("INSERT INTO TBL(TBL_NO, TBL_NAME, BNR) VALUES(3, 'T3', 0)");
        env.exec("INSERT INTO WTM(WT_NO, WT_NAME) VALUES(1, 'RAVI')");
        env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('11', 'TEA', 10, 5)");
        env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('13', 'BUN', 5, 0)");
        if (!withPrinter)
            return;
        env.printers.addPrinter("KOTPRN");
        env.printers.setDefault("KOTPRN");
    }
    // A box emptied by keys, as the clerk empties it.
    static void clearBox(QLineEdit* box)
    {
        QTest::keyClick(box, Qt::Key_End);
        for (int left = box->text().size() + 2; left > 0 && !box->text().isEmpty(); --left)
            QTest::keyClick(box, Qt::Key_Backspace);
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
        EXPECT_TRUE(typeIntoFocus("\n\nT3\nRAVI\n"));
        EXPECT_TRUE(f->DataGrid1->hasFocus());
        typeLine(f, "TEA", "2");
        typeLine(f, "BUN", "3"); // Enter on its quantity opens the next line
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
    EXPECT_EQ(f->tcombo->text(), "");
    EXPECT_EQ(f->lines().rowCount(), 1);
}

// A quantity is shown as it was typed, grouped ("1,250", "2.5"), and stored whole;
// the order reloaded shows it alike.
TEST_F(KotScreen, AQuantityIsShownAsTypedAndStoredWhole)
{
    auto* f = showActive<FRMKOT>();
    ASSERT_TRUE(typeIntoFocus("\n\nT3\nRAVI\n"));
    typeLine(f, "TEA", "1,250");
    typeLine(f, "BUN", "2.5");
    const auto shown = [f](int row) { return f->DataGrid1->model()->index(row, FRMKOT::QTY).data().toString(); };
    EXPECT_EQ(shown(0), "1,250");
    EXPECT_EQ(shown(1), "2.5");
    saveByKeys(f, MessageBox::No);
    EXPECT_EQ(tableRows(env.db(), "KOT", {"ITEM", "QTY", "AMOUNT"}),
              (QList<QStringList>{{"TEA", "1250", "12500"}, {"BUN", "2.5", "12.5"}}));
    retype(f->txtkot, "1");
    pressEnter(f->txtkot);
    EXPECT_EQ(shown(0), "1,250");
}

// The ticket printed after a save is the saved order's, and REPRINT prints the order as
// storage holds it (here changed by another desk after it was loaded), never the screen.
TEST_F(KotScreen, TheTicketIsTheSavedOrderAndReprintReadsTheStoredOne)
{
    FRMKOT* f = typeOrder();
    QList<report::Page> pages;
    f->sendTicket = [&pages](const report::Designer& d) { pages << d.pages().pages.value(0); };
    saveByKeys(f, MessageBox::Yes);
    ASSERT_EQ(pages.size(), 1);
    const auto ticket = [](const report::Page& p) {
        QStringList texts;
        for (const char* c : {"lblkot", "lbldt", "lbltbl", "lblwt", "Text2", "Text3"})
            texts << p.textsOf(QLatin1String(c)).join("|");
        return texts;
    };
    const QString today = QDate::currentDate().toString("dd-MM-yyyy");
    EXPECT_EQ(ticket(pages[0]), (QStringList{"1", today, "3", "RAVI", "TEA|BUN", "2|3"}));
    EXPECT_EQ(tableRows(env.db(), "KOT", {"KOT_NO", "TBL_NO", "WT_NAME", "ITEM", "QTY"}),
              (QList<QStringList>{{"1", "3", "RAVI", "TEA", "2"}, {"1", "3", "RAVI", "BUN", "3"}}));
    EXPECT_TRUE(env.printers.jobs.isEmpty());

    retype(f->txtkot, "1");
    pressEnter(f->txtkot);
    env.exec("UPDATE KOT SET ITEM = 'CHAI' WHERE SL_NO = 1");
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(ticket(pages[1]), (QStringList{"1", today, "3", "RAVI", "CHAI|BUN", "2|3"}));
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

// Esc leaves the screen as EXIT does, from whichever box the keyboard is in: at once
// from an untouched order, over typed lines only after the quit question.
TEST_F(KotScreen, EscLeavesAsExitDoes)
{
    auto* f = showActive<FRMKOT>();
    ASSERT_TRUE(f->txtkot->hasFocus());
    QTest::keyClick(f->txtkot, Qt::Key_Escape);
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_FALSE(forms().isLoaded("FRMKOT"));

    f = typeOrder();
    ASSERT_TRUE(f->DataGrid1->hasFocus());
    env.msgs.clear();
    env.answer(MessageBox::No);
    QTest::keyClick(f->DataGrid1, Qt::Key_Escape);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
    ASSERT_TRUE(forms().isLoaded("FRMKOT"));
    EXPECT_EQ(f->lines().rowCount(), 3);
    // The waiter's box, reached back by Shift+Tab from the lines, leaves the same way.
    QTest::keyClick(f->DataGrid1, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(f->wcombo->hasFocus() || f->wcombo->isAncestorOf(QApplication::focusWidget()));
    env.answer(MessageBox::Yes);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(forms().isLoaded("FRMKOT"));
    EXPECT_EQ(env.count("KOT"), 0);
}

// On a new order a typed date, or a cell typed before it makes a line, is work EXIT
// asks about; an order nothing was typed into goes at once.
TEST_F(KotScreen, ExitAsksOverATypedDateOrCellOfANewOrder)
{
    const QString day = QDate::currentDate().addDays(-1).toString("ddMMyyyy");
    const struct
    {
        const char* name;
        QString keys;   // from the number box, where the order opens
        QString serial; // then typed into the first line's serial number, left of its code
        bool asks;
    } cases[] = {{"nothing typed", "\n\nT3\nRAVI\n", "", false},
                 {"a date typed", "\n" + day + "\n", "", true},
                 {"a serial number typed", "\n\nT3\nRAVI\n", "7\n", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        env.msgs.clear();
        auto* f = showActive<FRMKOT>();
        ASSERT_TRUE(f->txtkot->hasFocus());
        ASSERT_TRUE(typeIntoFocus(c.keys));
        if (!c.serial.isEmpty()) {
            ASSERT_TRUE(f->DataGrid1->hasFocus());
            QTest::keyClick(f->DataGrid1, Qt::Key_Left);
            ASSERT_TRUE(typeIntoFocus(c.serial));
        }
        settle();
        env.answer(MessageBox::No);
        QTest::mouseClick(f->Command4, Qt::LeftButton);
        EXPECT_EQ(env.msgs.texts(), c.asks ? QStringList{"DO WANT TO QUIT "} : QStringList());
        EXPECT_EQ(forms().isLoaded("FRMKOT"), c.asks);
        if (!forms().isLoaded("FRMKOT"))
            continue;
        env.answer(MessageBox::Yes);
        QTest::mouseClick(f->Command4, Qt::LeftButton);
        EXPECT_FALSE(forms().isLoaded("FRMKOT"));
    }
}

TEST_F(KotScreen, AStoredOrderReloadsByItsNumberAndCancelClearsItsTable)
{
    FRMKOT* f = typeOrder();
    saveByKeys(f, MessageBox::No);
    ASSERT_EQ(env.count("KOT"), 2);
    EXPECT_TRUE(env.printers.jobs.isEmpty());
    retype(f->txtkot, "1");
    pressEnter(f->txtkot); // on to the date box: the order is shown
    EXPECT_EQ(f->tcombo->text(), "T3");
    EXPECT_EQ(f->wcombo->text(), "RAVI");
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

// A bare Enter on the empty line after the order's lines goes on to SAVE, on a new order
// and on one reloaded by its number, whose keyboard waits on that line; Enter there saves.
// The reloaded order saved so is stored as it was.
TEST_F(KotScreen, EnterOnTheEmptyLineAfterTheLinesGoesOnToSave)
{
    FRMKOT* f = typeOrder();
    ASSERT_TRUE(f->DataGrid1->hasFocus());
    ASSERT_EQ(f->DataGrid1->currentIndex().row(), 2);
    pressEnter(f->DataGrid1);
    ASSERT_TRUE(f->Command1->hasFocus());
    env.answer(MessageBox::No);
    pressEnter(f->Command1);
    EXPECT_EQ(env.msgs.texts(), QStringList{"PRINT INVOICE"});
    ASSERT_EQ(env.count("KOT"), 2);
    const QList<QStringList> stored = tableRows(env.db(), "KOT", {"KOT_NO", "SL_NO", "ITEM", "QTY", "AMOUNT", "BLR"});

    ASSERT_TRUE(f->txtdt->hasFocus());
    QTest::keyClick(f->txtdt, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(f->txtkot->hasFocus());
    QTest::keyClick(f->txtkot, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(typeIntoFocus("1\n"));
    ASSERT_EQ(f->lines().rowCount(), 3);
    ASSERT_TRUE(f->DataGrid1->hasFocus());
    env.msgs.clear();
    pressEnter(f->DataGrid1);
    ASSERT_TRUE(f->Command1->hasFocus());
    env.answer(MessageBox::No);
    pressEnter(f->Command1);
    EXPECT_EQ(env.msgs.texts(), QStringList{"PRINT INVOICE"});
    EXPECT_EQ(tableRows(env.db(), "KOT", {"KOT_NO", "SL_NO", "ITEM", "QTY", "AMOUNT", "BLR"}), stored);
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
    // A table goes by the name the ward master shows or by its number, as the kitchen
    // slip prints it; a text that is neither is refused.
    for (const char* table : {"abc", "9", "0", "3x"}) {
        env.msgs.clear();
        ASSERT_TRUE(typeIntoFocus(QString::fromLatin1(table) + "\n"));
        EXPECT_EQ(env.msgs.texts(), QStringList{QStringLiteral("TABLE NOT FOUND: \"%1\" IS NOT IN THE LIST").arg(table)});
        EXPECT_TRUE(f->tcombo->hasFocus()) << table;
        clearBox(f->tcombo);
    }
    for (const char* table : {"3", "t3"}) {
        env.msgs.clear();
        ASSERT_TRUE(typeIntoFocus(QString::fromLatin1(table) + "\n"));
        EXPECT_TRUE(env.msgs.texts().isEmpty()) << table;
        EXPECT_EQ(f->tcombo->text(), "T3") << table;
        ASSERT_TRUE(f->wcombo->hasFocus()) << table;
        if (*table == '3') {
            QTest::keyClick(f->wcombo, Qt::Key_Backtab, Qt::ShiftModifier);
            ASSERT_TRUE(f->tcombo->hasFocus());
            clearBox(f->tcombo);
        }
    }
    env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("RAMU\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"WAITER NOT FOUND: \"RAMU\" IS NOT IN THE LIST"});
    ASSERT_TRUE(f->wcombo->hasFocus());
    clearBox(f->wcombo);
    ASSERT_TRUE(typeIntoFocus("RAVI\n"));
    typeLine(f, "TEA", "2");

    // Back to the table by Shift+Tab, 9 typed over it: Tab and a click on the lines
    // refuse it as Enter does, the keyboard staying in the box.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(f->tcombo->hasFocus());
    clearBox(f->tcombo);
    ASSERT_TRUE(typeIntoFocus("9"));
    env.msgs.clear();
    QTest::keyClick(f->tcombo, Qt::Key_Tab);
    const QString nine = "TABLE NOT FOUND: \"9\" IS NOT IN THE LIST";
    EXPECT_EQ(env.msgs.texts(), QStringList{nine});
    EXPECT_TRUE(f->tcombo->hasFocus());
    QTest::mouseClick(f->DataGrid1->viewport(), Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), (QStringList{nine, nine}));
    EXPECT_TRUE(f->tcombo->hasFocus());
    // A waiter typed over the one taken is refused on Tab the same way.
    clearBox(f->tcombo);
    ASSERT_TRUE(typeIntoFocus("t3\n"));
    ASSERT_TRUE(f->wcombo->hasFocus());
    clearBox(f->wcombo);
    ASSERT_TRUE(typeIntoFocus("RAMU"));
    env.msgs.clear();
    QTest::keyClick(f->wcombo, Qt::Key_Tab);
    EXPECT_EQ(env.msgs.texts(), QStringList{"WAITER NOT FOUND: \"RAMU\" IS NOT IN THE LIST"});
    EXPECT_TRUE(f->wcombo->hasFocus());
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
    ASSERT_TRUE(typeIntoFocus("\n\nT3\nRAVI\n"));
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
              (QList<QStringList>{{"1", "11", "TEA", "2", "412.35", "824.7", },
                                  {"2", "0", "PAINT", "2", "125.5", "251"},
                                  {"3", "0", "CHEF'S SPECIAL THALI WITH", "1", "99.99", "99.99"}}));
    EXPECT_EQ(env.scalar("SELECT PRICE FROM KOT WHERE SL_NO = 1").toDouble(), 412.35);

    // Reloaded, the line without a code (25 characters of its item's name) is still its
    // item's: a changed quantity works its amount out again.
    retype(f->txtkot, "1");
    pressEnter(f->txtkot);
    ASSERT_TRUE(f->DataGrid1->hasFocus());
    QTest::keyClick(f->DataGrid1, Qt::Key_Up);
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(f->DataGrid1, Qt::Key_Right);
    ASSERT_EQ(f->DataGrid1->currentIndex(), f->DataGrid1->model()->index(2, FRMKOT::QTY));
    env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("2\n"));
    settle();
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
    EXPECT_EQ(f->lines().value(2, "AMOUNT").toDouble(), 199.98);
}

// A refused text never reaches the line: the quantity, the code and the amount worked
// out from them stay as they were, the keyboard stays on the refused cell, and the
// message names the quantity as a quantity.
TEST_F(KotScreen, ARefusedQuantityOrCodeNeverReachesTheLine)
{
    env.exec("UPDATE \"4SCHEEM\" SET PRICE = 412.35 WHERE SG_NAME = 'TEA'");
    auto* f = showActive<FRMKOT>();
    ASSERT_TRUE(typeIntoFocus("\n\nT3\nRAVI\n"));
    typeLine(f, "TEA", "3");
    ASSERT_EQ(f->lines().value(0, "AMOUNT").toDouble(), 1237.05);
    const QVariantList line{1, 11, "TEA", 3, 412.35, 1237.05, 5};
    const auto lineNow = [f] {
        QVariantList v;
        for (const char* field : {"SL", "ICODE", "ITEM", "QTY", "RATE", "AMOUNT", "TAX"})
            v << f->lines().value(0, QLatin1String(field));
        return v;
    };
    QTest::keyClick(f->DataGrid1, Qt::Key_Up);
    ASSERT_EQ(f->DataGrid1->currentIndex(), f->DataGrid1->model()->index(0, FRMKOT::ICODE));
    const struct
    {
        int column;
        const char* typed;
        const char* said;
    } cases[] = {
        {FRMKOT::QTY, "9999999999", "THE AMOUNT OF 9999999999 x 412.35 IS TOO LARGE FOR ONE ORDER"},
        {FRMKOT::QTY, "abc", "QTY \"abc\" IS NOT A QUANTITY THIS PROGRAM CAN HOLD"},
        {FRMKOT::QTY, "-2", "QTY CANNOT BE BELOW 0: \"-2\" WAS NOT TAKEN"},
        {FRMKOT::ICODE, "999", "CODE NOT FOUND"},
        {FRMKOT::ITEM, "NO SUCH DISH", "ITEM  NOT FOUND"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Leaving the line opens the next one; the arrows bring the cursor back.
        for (int i = 0; i < 20 && f->DataGrid1->currentIndex() != f->DataGrid1->model()->index(0, c.column); ++i) {
            const QModelIndex at = f->DataGrid1->currentIndex();
            QTest::keyClick(f->DataGrid1, at.row() > 0              ? Qt::Key_Up
                                          : at.column() > c.column ? Qt::Key_Left
                                                                   : Qt::Key_Right);
        }
        env.msgs.clear();
        ASSERT_TRUE(typeIntoFocus(QString::fromLatin1(c.typed) + "\n"));
        settle();
        EXPECT_EQ(env.msgs.texts(), QStringList{c.said});
        EXPECT_EQ(lineNow(), line);
        EXPECT_TRUE(f->DataGrid1->hasFocus());
        EXPECT_EQ(f->DataGrid1->currentIndex(), f->DataGrid1->model()->index(0, c.column));
    }
    // A name that is an item, typed over the line's, orders that item, code and all.
    env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("BUN\n"));
    settle();
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
    EXPECT_EQ(lineNow(), (QVariantList{1, 13, "BUN", 3, 5, 15, 0}));
    saveByKeys(f, MessageBox::No);
    EXPECT_EQ(tableRows(env.db(), "KOT", {"ICODE", "ITEM", "QTY", "PRICE", "AMOUNT"}),
              (QList<QStringList>{{"13", "BUN", "3", "5", "15"}}));

    // The next order's grid takes no edit before its table and waiter are chosen.
    env.msgs.clear();
    ASSERT_TRUE(f->txtdt->hasFocus());
    ASSERT_TRUE(tabTo(f->DataGrid1));
    QTest::keyClick(f->DataGrid1, Qt::Key_Right);
    ASSERT_TRUE(typeIntoFocus("11\n"));
    settle();
    EXPECT_EQ(env.msgs.texts(), QStringList{"TABLE NO OR WATER NAME IS EMPTY"});
    EXPECT_TRUE(f->lines().value(0, "ICODE").isNull());
}

// Enter on the empty table and waiter boxes shows their lists on the first name, which
// the next Enter takes; Esc over a shown list puts it away alone, the keys in its box.
TEST_F(KotScreen, EnterOnAnEmptyTableOrWaiterShowsItsListAndTheNextTakesTheNameShown)
{
    env.exec("INSERT INTO WTM(WT_NO, WT_NAME) VALUES(2, 'ANIL')");
    auto* f = showActive<FRMKOT>();
    ASSERT_TRUE(typeIntoFocus("\n\n"));
    ASSERT_EQ(QApplication::focusWidget(), f->tcombo);
    for (const auto& [box, list] : {std::pair{f->tcombo, f->tlist}, std::pair{f->wcombo, f->wlist}}) {
        SCOPED_TRACE(box->objectName().toStdString());
        ASSERT_TRUE(typeIntoFocus("\n"));
        settle();
        ASSERT_TRUE(list->isVisible()) << "the list is not shown";
        EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        settle();
        EXPECT_FALSE(list->isVisible());
        EXPECT_TRUE(forms().isLoaded("FRMKOT"));
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->text(), "");
        ASSERT_TRUE(typeIntoFocus("\n"));
        settle();
        ASSERT_TRUE(list->isVisible());
        ASSERT_NE(list->currentItem(), nullptr);
        const QString shown = list->currentItem()->text();
        EXPECT_EQ(shown, list->item(0)->text());
        ASSERT_TRUE(typeIntoFocus("\n"));
        settle();
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(box->text(), shown);
    }
    EXPECT_EQ(f->wcombo->text(), "ANIL");
    EXPECT_EQ(QApplication::focusWidget(), f->DataGrid1);
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
}

// An item ordered by its code: Enter on the empty item box goes to the code cell, Enter
// on the code fills the line and goes on to its quantity.
TEST_F(KotScreen, AnItemOrderedByCodeGoesOnToItsQuantity)
{
    auto* f = showActive<FRMKOT>();
    ASSERT_TRUE(typeIntoFocus("\n\nT3\nRAVI\n"));
    QTest::keyClick(f->DataGrid1, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(typeIntoFocus("\n"));
    ASSERT_EQ(f->DataGrid1->currentIndex().column(), FRMKOT::ICODE);
    ASSERT_TRUE(typeIntoFocus("13\n"));
    settle();
    EXPECT_EQ(f->DataGrid1->currentIndex(), f->DataGrid1->model()->index(0, FRMKOT::QTY));
    ASSERT_TRUE(typeIntoFocus("3\n"));
    settle();
    EXPECT_EQ(f->lines().value(0, "ITEM").toString(), "BUN");
    EXPECT_EQ(f->lines().value(0, "AMOUNT").toDouble(), 15);
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
}

// The clerk types an order as it is called: the table by its name in the ward master,
// the waiter, then straight into the line's code cell, Enter on the quantity on to the
// next line's code; each amount is rate x quantity to the paisa.
TEST_F(KotScreen, LinesAreTypedFromTheCodeCellAndEnterOnTheQuantityOpensTheNext)
{
    env.exec("INSERT INTO TBL(TBL_NO, TBL_NAME, BNR) VALUES(1, 'TABLE 1', 0)");
    env.exec("UPDATE \"4SCHEEM\" SET PRICE = 12.5 WHERE SG_NAME = 'BUN'");
    auto* f = showActive<FRMKOT>();
    QStringList tables;
    for (int i = 0; i < f->tlist->count(); ++i)
        tables << f->tlist->item(i)->text();
    EXPECT_EQ(tables, (QStringList{"TABLE 1", "T3"}));
    ASSERT_TRUE(typeIntoFocus("\n\ntable 1\nRAVI\n"));
    ASSERT_TRUE(f->DataGrid1->hasFocus());
    EXPECT_EQ(f->DataGrid1->currentIndex(), f->DataGrid1->model()->index(0, FRMKOT::ICODE));
    for (const auto& [row, code, qty] : {std::tuple{0, "11", "2"}, {1, "13", "3"}}) {
        ASSERT_TRUE(typeIntoFocus(QString::fromLatin1(code) + "\n"));
        settle();
        ASSERT_EQ(f->DataGrid1->currentIndex(), f->DataGrid1->model()->index(row, FRMKOT::QTY));
        ASSERT_TRUE(typeIntoFocus(QString::fromLatin1(qty) + "\n"));
        settle();
        ASSERT_EQ(f->DataGrid1->currentIndex(), f->DataGrid1->model()->index(row + 1, FRMKOT::ICODE));
    }
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
    EXPECT_EQ(f->lines().value(0, "SL").toDouble(), 1);
    EXPECT_EQ(f->lines().value(1, "SL").toDouble(), 2);
    saveByKeys(f, MessageBox::No);
    EXPECT_EQ(tableRows(env.db(), "KOT", {"TBL_NO", "SL_NO", "ICODE", "ITEM", "QTY", "PRICE", "AMOUNT"}),
              (QList<QStringList>{{"1", "1", "11", "TEA", "2", "10", "20"}, {"1", "2", "13", "BUN", "3", "12.5", "37.5"}}));
    EXPECT_EQ(env.scalar("SELECT BNR FROM TBL WHERE TBL_NO = 1").toInt(), 1);
    // Reloaded, the order names its table as the list does.
    retype(f->txtkot, "1");
    pressEnter(f->txtkot);
    EXPECT_EQ(f->tcombo->text(), "TABLE 1");
}

// SAVE names a line it cannot store (an item without a code, picked, with no quantity
// yet) and keeps the keyboard on its quantity; a save with no line is refused as the
// counter refuses one, before the print question.
TEST_F(KotScreen, SaveNamesALineItCannotStoreAndRefusesAnOrderWithoutALine)
{
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('p1', 'PAINT', 125.5, 5)");
    auto* f = showActive<FRMKOT>();
    ASSERT_TRUE(typeIntoFocus("\n\nT3\nRAVI\n"));
    saveByKeys(f, MessageBox::Yes);
    EXPECT_EQ(env.msgs.texts(), QStringList{"NO BILL LINE TO SAVE"});
    EXPECT_EQ(env.count("KOT"), 0);
    ASSERT_TRUE(f->DataGrid1->hasFocus());
    typeLine(f, "TEA", "2");
    QTest::keyClick(f->DataGrid1, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(typeIntoFocus("PAINT\n"));
    ASSERT_EQ(f->DataGrid1->currentIndex(), f->DataGrid1->model()->index(1, FRMKOT::QTY));
    env.msgs.clear();
    saveByKeys(f, MessageBox::No);
    EXPECT_EQ(env.msgs.texts(), QStringList{"QTY FIELD IS EMPTY: LINE 2"});
    EXPECT_EQ(env.count("KOT"), 0);
    EXPECT_TRUE(f->DataGrid1->hasFocus());
    EXPECT_EQ(f->DataGrid1->currentIndex(), f->DataGrid1->model()->index(1, FRMKOT::QTY));
    ASSERT_TRUE(typeIntoFocus("1\n"));
    settle();
    env.msgs.clear();
    saveByKeys(f, MessageBox::No);
    EXPECT_EQ(env.msgs.texts(), QStringList{"PRINT INVOICE"});
    EXPECT_EQ(tableRows(env.db(), "KOT", {"ITEM", "QTY", "AMOUNT"}),
              (QList<QStringList>{{"TEA", "2", "20"}, {"PAINT", "1", "125.5"}}));
}

class KotWithoutPrinter : public KotScreen
{
protected:
    KotWithoutPrinter() : KotScreen(false) {}
};

// With no printer installed at all, Yes to "PRINT INVOICE" opens the ticket in the
// preview, as every print does; REPRINT of an order without a line prints nothing and
// says so.
TEST_F(KotWithoutPrinter, YesToPrintOpensTheTicketInThePreview)
{
    auto* empty = showActive<FRMKOT>();
    QTest::mouseClick(empty->Command2, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"No Data Found to Print "});
    EXPECT_TRUE(openPreviews().isEmpty());
    forms().unload("FRMKOT");
    env.msgs.clear();
    FRMKOT* f = typeOrder();
    saveByKeys(f, MessageBox::Yes);
    const QList<QPrintPreviewDialog*> previews = openPreviews();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_TRUE(missingPrinterNote(previews.first()).contains("NO PRINTER IS INSTALLED"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"PRINT INVOICE"});
    closePreviews();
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
