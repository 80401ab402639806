// The purchase bill from the main menu: Transaction > Purchase > ADD opens a new bill on
// the next number with the focus in the date box; keys take it to an item of the
// year's master, and Esc answered Yes closes it with nothing stored.
#include "common/appstate.h"
#include "common/grid/entrygrid.h"
#include "db/database.h"
#include "formdriver.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "program.h"
#include "masters/frmsc.h"
#include "trading/gst/frmdis.h"
#include "trading/gst/frmprr2.h"
#include "trading/gst/frmpur2.h"
#include "trading/bill/trading_bill.h"
#include "workingyear.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

TEST(PurchaseMenu, AddOpensANewBillThatTheKeysFill)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    const QString year = QString::number(app().YearCode);
    QSqlQuery q(db::data());
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO \"%1CCAT\"(CC_NAME) VALUES('A'), ('CGST')").arg(year)));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO \"%1SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, DAUN, TAX, DCGSTP, "
                                      "DSGSTP) VALUES('P1', 'PEN', 100, 0, 'PCS', 'PCS', 18, 9, 9)")
                           .arg(year)));
    ASSERT_TRUE(p.choose({"SAL", "PURC", "PURADD"}));
    auto* f = static_cast<FRMPUR2*>(forms().loaded("FRMPUR2"));
    ASSERT_NE(f, nullptr);
    Program::activate(f);
    EXPECT_EQ(f->handOver(), HandOver{});
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_EQ(f->txtdt->Text(), today());
    ASSERT_TRUE(f->txtdt->hasFocus());
    ASSERT_TRUE(typeIntoFocus("\n\ncg\n\n\npe\n2\n"));
    EXPECT_EQ(f->MF2->text(0, 0), "PEN");
    EXPECT_EQ(f->MF2->text(0, 1), "2.00");
    EXPECT_EQ(f->Label6->text(), "CGST");
    p.env.answer(MessageBox::Yes);
    QTest::keyClick(f->MF2, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMPUR2"));
    EXPECT_EQ(p.env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM \"%1PUR\"").arg(year)) && q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
}

// An item typed into the item master with its code, tax, CGST and SGST percent and HSN
// code is stored with them and reaches the purchase grid with its rates.
TEST(PurchaseMenu, AnItemMadeByKeysCarriesItsRatesToThePurchase)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    const QString year = QString::number(app().YearCode);
    QSqlQuery q(db::data());
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO \"%1CCAT\"(CC_NAME) VALUES('A'), ('CGST')").arg(year)));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO WTM(WT_NAME) VALUES('STATIONERY')")));

    ASSERT_TRUE(p.choose({"MAST", "CS", "CSAD"}));
    auto* master = static_cast<FRMSC*>(forms().loaded("FRMSC"));
    ASSERT_NE(master, nullptr);
    Program::activate(master);
    ASSERT_TRUE(master->TXTNAME->hasFocus());
    // Name, price, code, tax, CGST, SGST, HSN, group, SAVE.
    for (const char* keys : {"PENCIL\n", "\b10\n", "41\n", "\b18\n", "\b9\n", "\b9\n", "9609\n", "st\n", "\n"})
        ASSERT_TRUE(typeIntoFocus(keys)) << keys;
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT SG_CODE, TAX, DCGSTP, DSGSTP, DHSN FROM \"%1SCHEEM\" WHERE SG_NAME = "
                                      "'PENCIL'").arg(year))
                && q.next());
    EXPECT_EQ(q.value(0).toString(), "41");
    EXPECT_EQ(q.value(1).toDouble(), 18);
    EXPECT_EQ(q.value(2).toDouble(), 9);
    EXPECT_EQ(q.value(3).toDouble(), 9);
    EXPECT_EQ(q.value(4).toString(), "9609");
    forms().unload(QStringLiteral("FRMSC"));

    ASSERT_TRUE(p.choose({"SAL", "PURC", "PURADD"}));
    auto* f = static_cast<FRMPUR2*>(forms().loaded("FRMPUR2"));
    ASSERT_NE(f, nullptr);
    Program::activate(f);
    QTest::mouseClick(f->txtdt, Qt::LeftButton);
    ASSERT_TRUE(typeIntoFocus("\n\ncg\n\n\npen\n2\n"));
    EXPECT_EQ(f->MF2->text(0, 0), "PENCIL");
    EXPECT_EQ(f->MF2->text(0, trading::Cgst - 1), "9");
    EXPECT_EQ(f->MF2->text(0, trading::Sgst - 1), "9");
    p.env.answer(MessageBox::Yes);
    QTest::keyClick(f->MF2, Qt::Key_Escape);
    settle();
}

// The purchase return as the menu opens it goes by its own name: the price pop-up says
// "PUR. PRICE". Once F3 on the items opened the item master, the screen goes by the
// F3's word and the pop-up says the line's unit price.
TEST(PurchaseMenu, ThePurchaseReturnsPricePopUpSaysPurPriceUntilAnF3)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    const QString year = QString::number(app().YearCode);
    QSqlQuery q(db::data());
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO \"%1CCAT\"(CC_NAME) VALUES('CGST')").arg(year)));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO \"%1SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, DAUN, TAX, DCGSTP, "
                                      "DSGSTP) VALUES('P1', 'PEN', 100, 0, 'PCS', 'PCS', 18, 9, 9)")
                           .arg(year)));
    ASSERT_TRUE(p.choose({"SAL", "PR", "PRADD"}));
    auto* f = static_cast<FRMPRR2*>(forms().loaded("FRMPRR2"));
    ASSERT_NE(f, nullptr);
    Program::activate(f);
    ASSERT_TRUE(f->txtdt->hasFocus());
    ASSERT_TRUE(typeIntoFocus("\n\ncg\n\n\npe\n1\n\n\n"));
    auto* popUp = static_cast<FRMDIS*>(forms().loaded("FRMDIS"));
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->LBL1->text(), "PUR. PRICE");
    Program::activate(popUp);
    ASSERT_TRUE(typeIntoFocus("\n\n"));
    settle();
    ASSERT_EQ(f->MF2->text(0, 0), "PEN");

    Program::activate(f);
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n\n"));
    ASSERT_EQ(f->MF2->currentRow(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    Form* master = forms().loaded("FRMSC");
    ASSERT_NE(master, nullptr);
    master->Unload();
    settle();
    Program::activate(f);
    ASSERT_TRUE(typeIntoFocus("pe\n1\n\n\n"));
    popUp = static_cast<FRMDIS*>(forms().loaded("FRMDIS"));
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->LBL1->text(), "Price/ PCS");
}
