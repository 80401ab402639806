// The kitchen order screen by keys: table, waiter, two items by name with their
// quantities, SAVE and the print question; the reload of a stored order and CANCEL.
#include "common/appstate.h"
#include "common/datagrid.h"
#include "formdriver.h"
#include "printerrecorder.h"
#include "testenv.h"
#include "tradingformtest.h"
#include "trading/counter/frmkot.h"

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
    // An item by name from the list over the grid, then its quantity typed into QTY.
    static void typeLine(FRMKOT* f, const QString& name, const QString& qty)
    {
        f->icombo->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(typeIntoFocus(name + "\n"));
        ASSERT_TRUE(f->DataGrid1->hasFocus());
        const int row = f->DataGrid1->currentIndex().row();
        f->DataGrid1->setCurrentIndex(f->DataGrid1->model()->index(row, FRMKOT::QTY));
        ASSERT_TRUE(typeIntoFocus(qty + "\n"));
        QTest::keyClick(f->DataGrid1, Qt::Key_Right); // leaving the line opens the next one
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
        return f;
    }
};

TEST_F(KotScreen, AnOrderByKeysIsStoredOpenFlagsItsTableAndPrintsItsTicket)
{
    FRMKOT* f = typeOrder();
    ASSERT_EQ(f->lines().rowCount(), 3); // the two lines and the new empty one
    env.answer(MessageBox::Yes);
    f->Command1->setFocus(Qt::OtherFocusReason);
    pressEnter(f->Command1);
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
    f->Command4->click();
    EXPECT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
    ASSERT_TRUE(forms().isLoaded("FRMKOT"));
    EXPECT_EQ(f->lines().rowCount(), 3);
    env.answer(MessageBox::Yes);
    f->Command4->click();
    EXPECT_FALSE(forms().isLoaded("FRMKOT"));
    EXPECT_EQ(env.count("KOT"), 0);
}

TEST_F(KotScreen, AStoredOrderReloadsByItsNumberAndCancelClearsItsTable)
{
    FRMKOT* f = typeOrder();
    env.answer(MessageBox::No);
    f->Command1->click();
    ASSERT_EQ(env.count("KOT"), 2);
    EXPECT_TRUE(env.printers.jobs.isEmpty());
    retype(f->txtkot, "1");
    pressEnter(f->txtkot); // on to the date box: the order is shown
    EXPECT_EQ(f->tcombo->currentText(), "3");
    EXPECT_EQ(f->wcombo->currentText(), "RAVI");
    ASSERT_EQ(f->lines().rowCount(), 3);
    EXPECT_EQ(f->lines().value(1, "ITEM").toString(), "BUN");
    f->Command5->click();
    EXPECT_EQ(env.msgs.last(), "KOT HASBEEN CANCELLED SUCCESFULLY");
    EXPECT_EQ(tableRows(env.db(), "KOT", {"QTY", "AMOUNT", "BLR"}),
              (QList<QStringList>{{"0", "0", "0"}, {"0", "0", "0"}}));
    EXPECT_EQ(env.scalar("SELECT BNR FROM TBL WHERE TBL_NO = 3").toInt(), 0);
    // Nothing loaded any more: CANCEL says so and changes nothing.
    f->Command5->click();
    EXPECT_EQ(env.msgs.last(), "NO SAVED KOT IS ON THE SCREEN: NOTHING WAS CHANGED");
}

} // namespace frmkot_test
