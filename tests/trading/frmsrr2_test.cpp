// The GST sales return typed by keys: the trading bill screen in the sales return's
// colour and words, its number over both of its tables, the item's last sales to the
// party on F6, no proposed payment, and the rows priced or taxed as its lines.
#include "common/appstate.h"
#include "db/schema.h"
#include "formdriver.h"
#include "masters/mastersforms.h"
#include "testenv.h"
#include "trading/frmdis.h"
#include "trading/frmsrr2.h"
#include "trading/tradingforms.h"
#include "workingyear.h"

#include "common/entrygrid.h"
#include "platform/forms/datebox.h"
#include "platform/forms/messagebox.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace trading;

class SalesReturn : public ::testing::Test
{
protected:
    SalesReturn()
    {
        QSqlDatabase d = env.db();
        QString error;
        if (!schema::createYear(d, 4, &error))
            ADD_FAILURE() << error.toStdString();
        setWorkingYear();
        registerTradingForms();
        registerMastersForms();
        for (const char* c : {"A-EXEMPT", "CGST SALE", "IGST SALE"})
            env.exec("INSERT INTO \"4CCAT\"(CC_NAME) VALUES(?)", {c});
        env.exec("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP, ADD1, ADD2, ADD3, FAX, LST) "
                 "VALUES('ACME STORES', 'Sundry Debtors', 'MAIN ROAD', 'TOWN', 'STATE', 'ACME & CO', 'GSTIN-ACME')");
        env.exec("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP) VALUES('CASH', 'Cash in Hands')");
        env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, DAUN, TAX, DCGSTP, DSGSTP, DHSN, D_PD_TY, OP_BAL) "
                 "VALUES('P1', 'PEN', 100, 0, 'PCS', 'PCS', 12, 6, 6, '9608', 'Y', 7)");
        env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, DAUN, TAX, DCGSTP, DSGSTP) "
                 "VALUES('C1', 'CHALK', 0, 0, 'BOX', 'BOX', 0, 0, 0)");
        env.exec("INSERT INTO \"4SUBM\"(SU_NO, SU_NAME, SU_TYPE, SU_EF, SU_AMT) VALUES(1, 'PACKING', 'Additive', 'Absolute', 25)");
    }
    FRMSRR2* open()
    {
        app().SrrOpen = 0;
        auto* f = showActive<FRMSRR2>();
        f->txtdt->setFocus(Qt::OtherFocusReason);
        return f;
    }
    static bool typeInto(Form* form, const QString& keys)
    {
        activate(form);
        return typeIntoFocus(keys);
    }
    // The class by its first letters, the party by its first letters: the grid follows.
    static void header()
    {
        ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\n"));
    }
    // An item by its first letters on the current row, its quantity, priced at the
    // pop-up's price.
    void line(FRMSRR2* f, const char* item, const char* qty)
    {
        ASSERT_TRUE(typeIntoFocus(QString::fromLatin1(item) + "\n" + qty + "\n\n\n"));
        auto* dis = static_cast<FRMDIS*>(forms().loaded("FRMDIS"));
        ASSERT_NE(dis, nullptr);
        ASSERT_TRUE(typeInto(dis, "\n\n"));
        activate(f);
    }
    TestEnv env;
};

TEST_F(SalesReturn, TheScreenIsTheTradingBillInTheSalesReturnsColourAndWords)
{
    // A sundries-only return stands in the totals table alone: its number is taken.
    env.exec("INSERT INTO \"4SRR\"(BILL_NO, SL, ITEM) VALUES(3, 1, 'PEN')");
    env.exec("INSERT INTO \"4DSRR\"(BILL_NO) VALUES(4)");
    FRMSRR2* f = open();
    EXPECT_EQ(f->windowTitle(), "SALES RETURN");
    EXPECT_EQ(f->palette().color(QPalette::Window), QColor(233, 191, 221));
    EXPECT_EQ(f->TXTKOT->text(), "5");
    EXPECT_EQ(f->findChild<QLabel*>("Label22")->text(), "Sale Ret. Type");
    EXPECT_FALSE(f->Frame2->isVisible());
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_FALSE(f->TXTCHQDD->isVisible());
    EXPECT_TRUE(f->txtdt->hasFocus());

    header();
    EXPECT_EQ(f->txtclp->text(), "CGST SALE");
    EXPECT_EQ(f->txtname->text(), "ACME STORES");
    ASSERT_TRUE(f->MF2->hasFocus());
    // F3 on the items opens the item master with the sales return's word.
    QTest::keyClick(f->MF2, Qt::Key_F3);
    EXPECT_EQ(app().CallerTag, "SALES RETURN");
    if (Form* sc = forms().loaded("FRMSC"))
        sc->Unload();
    activate(f);
    app().ScPickFlag = 0;

    line(f, "pe", "2");
    EXPECT_EQ(f->MF2->text(0, 0), "PEN");
    EXPECT_EQ(f->MF2->text(0, 4), "200.00");
    EXPECT_EQ(f->LBLSBNETTOT->text(), "224.00");

    // F2 on the sundries goes straight to the payment account: no party bill number.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_TRUE(f->MF6->hasFocus());
    QTest::keyClick(f->MF6, Qt::Key_F2);
    EXPECT_TRUE(f->TXTPAYMOD->hasFocus());
    // F3 there opens the account master with the payment's word.
    QTest::keyClick(f->TXTPAYMOD, Qt::Key_F3);
    EXPECT_EQ(app().CallerTag, "SALES RETURN PAY");
    if (Form* acn = forms().loaded("FRMACN"))
        acn->Unload();
    activate(f);
    f->TXTPAYMOD->setFocus(Qt::OtherFocusReason);
    // Taking the account proposes no payment.
    ASSERT_TRUE(typeIntoFocus("\nca\n"));
    EXPECT_EQ(f->TXTPAYMOD->text(), "CASH");
    EXPECT_EQ(f->TXTPAYMENT->text(), "0.00");
    EXPECT_TRUE(f->TXTPAYMENT->hasFocus());
}

// F6 reads the OPD sales of the item last taken to the party, newest bill first; the
// purchases of the item and the sales to another party do not show.
TEST_F(SalesReturn, F6ShowsTheItemsLastSalesToTheParty)
{
    for (const auto& [bill, party, rate] : std::initializer_list<std::tuple<int, const char*, double>>{
             {3, "ACME STORES", 95}, {9, "ACME STORES", 110}, {5, "ACME STORES", 100}, {7, "OTHER", 80}})
        env.exec("INSERT INTO \"4SALES\"(BILL_NO, BILL_DT, WT_NAME, ITEM, QTY, RATE) VALUES(?, '2025-05-01', ?, 'PEN', 1, ?)",
                 {bill, party, rate});
    env.exec("INSERT INTO \"4PUR\"(BILL_NO, BILL_DT, WT_NAME, ITEM, QTY, RATE) VALUES(12, '2025-05-01', 'ACME STORES', 'PEN', 1, 70)");
    FRMSRR2* f = open();
    header();
    ASSERT_TRUE(typeIntoFocus("pe\n"));
    QTest::keyClick(f->MF2, Qt::Key_F6);
    ASSERT_TRUE(f->MF3->isVisible());
    QList<QStringList> shown;
    for (int r = 1; r <= 4; ++r) {
        QStringList cells;
        for (int c = 1; c <= 3; ++c)
            cells << (f->MF3->item(r, c) ? f->MF3->item(r, c)->text() : QString());
        shown << cells;
    }
    EXPECT_EQ(shown, (QList<QStringList>{{"9", "01-05-2025", "110"},
                                         {"5", "01-05-2025", "100"},
                                         {"3", "01-05-2025", "95"},
                                         {"", "", ""}}));
    // Enter goes back to the row's quantity.
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_FALSE(f->MF3->isVisible());
    EXPECT_EQ(f->MF2->currentColumn(), 1);
}

// Row 3 holds an item without tax or amount: it is no line of the return, so the
// summary shows no 0 % slot for it and the total counts rows 1, 2 and 4.
TEST_F(SalesReturn, AnItemWithoutTaxOrAmountIsNoLineOfTheTotals)
{
    FRMSRR2* f = open();
    header();
    line(f, "pe", "1");
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n\n"));
    line(f, "pe", "2");
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n\n"));
    line(f, "ch", "1");
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n\n"));
    EXPECT_EQ(f->MF2->text(2, 0), "CHALK");
    line(f, "pe", "3");
    EXPECT_EQ(f->MF2->text(3, 4), "300.00");
    EXPECT_EQ(f->LBLSBTOT->text(), "600.00");
    EXPECT_EQ(f->LBLTXP[0]->text(), "6+6%");
    EXPECT_EQ(f->LBLTX_ON[0]->text(), "600.");
    EXPECT_FALSE(f->itemTotals().rates[1].used);
    EXPECT_DOUBLE_EQ(f->NETTOT(), 672);
}

} // namespace
