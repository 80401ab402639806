// The GST purchase bill typed by keys: a CGST class and a party by their first
// letters, two items priced through the line pop-ups (one in two units), a 5 % sundry
// from the list and a new sundry made in the sundry master; the summary, the net total
// and the lines follow each key; Enter on the payment asks and saves. A saved bill comes
// back by its number, an unchanged re-save writes the same rows, and DELETE is for an
// "ADM" user and acts on the loaded bill.
#include "moneyshown.h"
#include "printedpage.h"
#include "ledgercheck.h"
#include "typedgstbill.h"
#include "accounts/master/account_handback.h"
#include "common/billfoot/billclause.h"
#include "common/form/keys/callertag.h"
#include "common/printout/namedreport.h"
#include "common/firm/appstate.h"
#include "common/document/billload.h"
#include "db/schema.h"
#include "db/tx.h"
#include "formdriver.h"
#include "stubforms.h"
#include "masters/trading/frmsuba.h"
#include "masters/mastersforms.h"
#include "testenv.h"
#include "trading/gst/frmcnv.h"
#include "trading/gst/frmdis.h"
#include "trading/gst/frmpur2.h"
#include "trading/bill/bill_store.h"
#include "trading/tradingforms.h"
#include "tradingscreen.h"
#include "wholetexts.h"
#include "workingyear.h"
#include "secondyear.h"

#include "common/grid/entrygrid.h"
#include "platform/forms/datebox.h"
#include "platform/forms/messagebox.h"
#include "users/rights.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QListWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace trading;
using tradingscreen::load;
using tradingscreen::typeInto;

class GstBill : public ::testing::Test
{
protected:
    GstBill()
    {
        tradingscreen::seedYear(env);
        env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, DAUN, TAX, DCGSTP, DSGSTP, DHSN, D_PD_TY, OP_BAL) "
                 "VALUES('P1', 'PEN', 100, 0, 'PCS', 'PCS', 18, 9, 9, '9608', 'Y', 7)");
        env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, DAUN, DCNVF, DCNV_TY, TAX, DCGSTP, DSGSTP) "
                 "VALUES('B1', 'BOXED CHALK', 50, 0, 'BOX', 'PCS', 10, 'PCS/BOX', 12, 6, 6)");
        env.exec("INSERT INTO \"4SUBM\"(SU_NO, SU_NAME, SU_TYPE, SU_EF, SU_AMT) VALUES(1, 'PACKING', 'Additive', 'Percentage', 5)");
    }
    // From the line's QTY, Right to RATE and Enter into the price pop-up: the price and
    // the discount typed over what it proposes, and back to the bill.
    bool priceFromRate(FRMPUR2* f, const char* price, const char* percent)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        if (f->MF2->currentColumn() != Rate - 1 || !typeIntoFocus("\n"))
            return false;
        FRMDIS* dis = tradingscreen::typeOverPrice(QString::fromLatin1(price) + QStringLiteral("\n"));
        if (!dis)
            return false;
        QTest::keyClick(dis->TXTDIS, Qt::Key_A, Qt::ControlModifier);
        if (!typeIntoFocus(QString::fromLatin1(percent) + QStringLiteral("\n")))
            return false;
        activate(f);
        return true;
    }
    // F2 to the payment, CASH, and the save asked and answered.
    bool saveForCash()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        if (!typeIntoFocus("\nca\n"))
            return false;
        env.answer(MessageBox::Yes);
        return typeIntoFocus("\n");
    }
    FRMPUR2* open()
    {
        auto* f = showActive<FRMPUR2>();
        EXPECT_TRUE(f->txtdt->hasFocus()) << "a new bill takes the keys in its date box";
        return f;
    }
    // PEN 3 at 100 (less `discount`, as typed into the price pop-up) and PEN 2 at 100, on
    // the class typed by its first letters, for ACME TRADERS.
    void typePens(FRMPUR2* f, const char* cls, const char* discount)
    {
        ASSERT_TRUE(typeIntoFocus(QStringLiteral("\n\n%1\nac\npe\n3\n\n\n").arg(QLatin1String(cls))));
        ASSERT_TRUE(typeInto(forms().loaded("FRMDIS"), QLatin1String(discount)));
        activate(f);
        ASSERT_TRUE(typeIntoFocus("\n\n\n\n\npe\n2\n\n\n"));
        ASSERT_TRUE(typeInto(forms().loaded("FRMDIS"), "\n\n"));
        activate(f);
    }
    static QStringList row(const FRMPUR2* f, int r)
    {
        QStringList cells;
        for (int c = 0; c < 9; ++c)
            cells << f->MF2->text(r, c);
        return cells;
    }
    // Bill 1 of the year stored through the store: two CGST lines and FREIGHT, 1,000 from CASH.
    // The stored bill loaded, its payment account clicked and emptied by keys: the list shows.
    FRMPUR2* emptiedPaymentAccount()
    {
        saveStored();
        FRMPUR2* f = open();
        load(f, "1");
        QTest::mouseClick(f->TXTPAYMOD, Qt::LeftButton);
        QTest::keyClick(f->TXTPAYMOD, Qt::Key_A, Qt::ControlModifier);
        EXPECT_TRUE(typeIntoFocus("\b"));
        EXPECT_TRUE(f->tlist->isVisible());
        return f;
    }
    void saveStored(int year = 4, const char* party = "O'HARA", QDate date = QDate(2025, 5, 6))
    {
        testbills::TypedGstBill b;
        b.proposedNo = 1;
        b.date = date;
        b.time = QStringLiteral("09:15:00");
        b.bill.taxClass = QStringLiteral("CGST PURCHASE");
        b.bill.party = Party{party, "MAIN ROAD", "TOWN", "", "033", "", "98", "", "GSTIN-9", "", ""};
        storedLine(b.bill.items[0], "PEN", "1,000.00", 9);
        storedLine(b.bill.items[1], "PAD", "500.00", 6);
        SundryRow& f = b.bill.sundries[0];
        f.cell[SundryName] = QStringLiteral("FREIGHT");
        f.cell[SundryAmount] = QStringLiteral("54.56");
        f.SUN_TYPE = QStringLiteral("Additive");
        f.SUN_EF = QStringLiteral("Absolute");
        b.partyBill = QStringLiteral("INV-7");
        b.payAccount = QStringLiteral("CASH");
        b.payment = 1000;
        db::Tx tx(env.db());
        const auto saved = saveTradingBill(tx, year, testbills::read(b, GstPurchase), {});
        ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
        ASSERT_TRUE(tx.commit().ok());
    }
    static void storedLine(ItemRow& r, const char* item, const char* amount, double cgst)
    {
        tradingscreen::storedLine(r, item, amount, cgst);
    }
    int billRows() const
    {
        return env.count("4PUR") + env.count("4PSUND") + env.count("4DPUR") + env.count("4LEDGER");
    }
    YearEnv env;
};

TEST_F(GstBill, ABillByKeysShowsItsSummaryAndNetAfterEveryKey)
{
    FRMPUR2* f = open();
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_FALSE(f->TXTKOT->isEnabled());
    // Date, an empty code, the class by its first letters, the party by its first letters.
    ASSERT_TRUE(typeIntoFocus("\n\ncg\n"));
    EXPECT_EQ(gst(f)->txtclp->text(), "CGST PURCHASE");
    EXPECT_TRUE(f->txtname->hasFocus());
    ASSERT_TRUE(typeIntoFocus("ac\n"));
    EXPECT_EQ(f->txtname->text(), "ACME TRADERS");
    EXPECT_EQ(f->TXTAD1->text(), "MAIN ROAD");
    EXPECT_EQ(gst(f)->bill().party.PartyLst, "GSTIN-ACME");
    ASSERT_TRUE(f->MF2->hasFocus());

    // An item by its first letters, quantity 3, priced in the pop-up at 100 less 10 %.
    ASSERT_TRUE(typeIntoFocus("pe\n"));
    EXPECT_EQ(gst(f)->LBLSTOCK->text(), "STOCK   7");
    ASSERT_TRUE(typeIntoFocus("3\n\n\n"));
    auto* dis = forms().loaded("FRMDIS") ? static_cast<FRMDIS*>(forms().loaded("FRMDIS")) : nullptr;
    ASSERT_NE(dis, nullptr);
    EXPECT_EQ(dis->TXTPRICE->text(), "100.00");
    EXPECT_EQ(dis->LBL1->text(), "Price/ PCS");
    ASSERT_TRUE(typeInto(dis, "\n10\n"));
    activate(f);
    EXPECT_FALSE(forms().isLoaded("FRMDIS"));
    EXPECT_EQ(row(f, 0), (QStringList{"PEN", "3.00", "PCS", "90.00", "270.00", "18", "", "9", "9"}));
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "318.60");
    const WorkLine pen = gst(f)->bill().items[0].line;
    EXPECT_EQ(pen.DIS_AMT, "30.00");
    EXPECT_EQ(pen.AFD_RATE, "90.00");
    EXPECT_EQ(pen.PR_EX_TX_AMT, "270.00");
    EXPECT_EQ(pen.CGST_AMOUNT, "24.30");
    EXPECT_EQ(pen.HSN_CODE, "9608");

    // To the next row, then a two-unit item: 2 boxes, 6 a piece, 10 pieces a box.
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n\n"));
    EXPECT_EQ(f->MF2->currentRow(), 1);
    ASSERT_TRUE(typeIntoFocus("bo\n2\n\n\n"));
    auto* cnv = static_cast<FRMCNV*>(forms().loaded("FRMCNV"));
    ASSERT_NE(cnv, nullptr);
    EXPECT_EQ(cnv->TXTAQTY->text(), "20");
    EXPECT_EQ(cnv->LBL1->text(), "No Of PCS per BOX");
    ASSERT_TRUE(typeInto(cnv, "\n\n6\n"));
    dis = static_cast<FRMDIS*>(forms().loaded("FRMDIS"));
    ASSERT_NE(dis, nullptr);
    EXPECT_EQ(dis->TXTPRICE->text(), "60.00");
    ASSERT_TRUE(typeInto(dis, "\n\n"));
    activate(f);
    EXPECT_EQ(row(f, 1), (QStringList{"BOXED CHALK", "2.00", "BOX", "60.00", "120.00", "12", "", "6", "6"}));
    EXPECT_EQ(gst(f)->bill().items[1].line.RATE_2ND_UN, "6");
    EXPECT_EQ(gst(f)->bill().items[1].line.QTY_2ND, "20");
    EXPECT_EQ(gst(f)->LBLTXP[0]->text(), "9+9%");
    EXPECT_EQ(gst(f)->LBLTXP[1]->text(), "6+6%");
    EXPECT_EQ(gst(f)->LBLTX_ON[1]->text(), "120.00");
    EXPECT_EQ(gst(f)->LBLSBTOT->text(), "390.00");
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "453.00");

    // F2 to the sundries: Enter shows the list, the letters pick the 5 % sundry.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_TRUE(gst(f)->MF6->hasFocus());
    ASSERT_TRUE(typeIntoFocus("pa\n"));
    EXPECT_EQ(gst(f)->MF6->text(0, 0), "PACKING");
    EXPECT_EQ(gst(f)->MF6->text(0, 3), "19.50");
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "472.50");

    // F3 on the next row makes FREIGHT in the sundry master, which fills that row.
    clickCell(gst(f)->MF6, 1, 0);
    QTest::keyClick(gst(f)->MF6, Qt::Key_F3);
    auto* suba = static_cast<FRMSUBA*>(forms().loaded("FRMSUBA"));
    ASSERT_NE(suba, nullptr);
    // The code, the name, the type from its list, the effect as it stands, the amount
    // and the save button.
    ASSERT_TRUE(typeInto(suba, "\nFREIGHT\n\n\n\n100\n\n"));
    activate(f);
    EXPECT_FALSE(forms().isLoaded("FRMSUBA"));
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM \"4SUBM\" WHERE SU_NAME = 'FREIGHT'").toInt(), 1);
    EXPECT_EQ(gst(f)->MF6->text(1, 0), "FREIGHT");
    EXPECT_EQ(gst(f)->bill().sundries[1].SUN_TYPE, "Additive");
    const double withFreight = 472.50 + gst(f)->bill().sundries[1].cell[SundryAmount].remove(',').toDouble();
    EXPECT_EQ(gst(f)->netTotal(), money::Paise::fromRupees(withFreight));

    // F7 takes the freight off again; the net follows.
    clickCell(gst(f)->MF6, 1, 0);
    QTest::keyClick(gst(f)->MF6, Qt::Key_F7);
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "472.50");

    // The payment account proposes the net in whole rupees; Enter shows the dues.
    QTest::keyClick(gst(f)->MF6, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("\nca\n"));
    EXPECT_EQ(f->TXTPAYMENT->text(), "472.00");
    // Enter on the payment shows the dues and asks; No keeps the bill and writes nothing.
    env.msgs.clear();
    env.msgs.answers = {MessageBox::No};
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(f->TXTDUES->text(), "0.00");
    EXPECT_EQ(env.msgs.texts(), QStringList{"SAVE INVOICE"});
    EXPECT_TRUE(f->TXTPAYMENT->hasFocus()) << "No gives the keyboard back to the box the question came from";
    EXPECT_EQ(env.count("4PUR"), 0);
    EXPECT_EQ(env.count("4DPUR"), 0);

    // Yes saves it: two lines, one sundry, the totals, balanced postings; the next
    // number shows on an empty screen.
    retype(f->TXTPAYMENT, "400");
    env.msgs.clear();
    env.msgs.answers = {MessageBox::Yes};
    // While the save says so, another desk reads the saved bill.
    QString seenAtAnotherDesk;
    env.msgs.whileShown = [&](const MessageBoxScript::Shown& m) {
        if (m.text.contains("SAVED"))
            seenAtAnotherDesk = env.scalarAtAnotherDesk("SELECT COUNT(*) FROM " + YearEnv::yt("PUR")).toString();
    };
    ASSERT_TRUE(typeIntoFocus("\n"));
    env.msgs.whileShown = nullptr;
    EXPECT_EQ(seenAtAnotherDesk, "2");
    // The save says what it saved.
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", "PURCHASE BILL NO. 1 SAVED: NET AMOUNT 472.00"}));
    EXPECT_EQ(env.count("4PUR"), 2);
    EXPECT_EQ(env.count("4PSUND"), 1);
    EXPECT_EQ(env.rows(YearEnv::yt("DPUR"),
                       {"BILL_NO", "WT_NAME", "GROSS", "NET_AMOUNT", "PAY_MODE", "PAYMENT", "DUES"}),
              (QList<QStringList>{{"1", "ACME TRADERS", "390", "472.5", "CASH", "400", "72"}}));
    // 472.50 rounds to 472 (the even neighbour): ROUND OFF takes 0.50.
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"PBILL_NO", "NAME", "DEBIT", "CREDIT", "m_group"}),
              (QList<QStringList>{{"1", "Purchase Account", "472.5", "0", "Purchase"},
                                  {"1", "CASH", "0", "400", "Cash in Hands"},
                                  {"1", "ACME TRADERS", "0", "72", "Sundry Creditors"},
                                  {"1", "ROUND OFF", "0", "0.5", "Expence (Indirect)"}}));
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_EQ(f->txtname->text(), "");
    EXPECT_EQ(f->MF2->text(0, 0), "");
    EXPECT_TRUE(f->txtdt->hasFocus());
}

// Dues once shown follow the bill: a line deleted after a refused save leaves no stale
// figure in DUES.
// A bill date that is no date is refused however the box is left, by Enter, Tab or a
// click on another box, the keyboard kept there.
TEST_F(GstBill, ADateThatIsNoDateIsRefusedWhereverTheBoxIsLeft)
{
    FRMPUR2* f = open();
    typeDate(f->txtdt, "31022027");
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Enter", [f] { pressEnter(f->txtdt); }},
        {"Tab", [f] { QTest::keyClick(f->txtdt, Qt::Key_Tab); }},
        {"a click", [f] { QTest::mouseClick(f->txtname, Qt::LeftButton); }},
    };
    for (const auto& [way, leave] : ways) {
        env.msgs.clear();
        leave();
        settle();
        EXPECT_EQ(env.msgs.texts(), QStringList{"DATE IS NOT VALIED"}) << way;
        EXPECT_TRUE(f->txtdt->hasFocus()) << way;
    }
    typeDate(f->txtdt, "28022026");
    env.msgs.clear();
    QTest::keyClick(f->txtdt, Qt::Key_Tab);
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_FALSE(f->txtdt->hasFocus());
}

TEST_F(GstBill, DuesFollowEveryChangeOnceShown)
{
    FRMPUR2* f = open();
    typePens(f, "cg", "\n\n");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(gst(f)->LBLSBNETTOT->text(), "590.00");
    EXPECT_EQ(f->TXTDUES->text(), "");
    QTest::keyClick(f->MF2, Qt::Key_F2);
    QTest::keyClick(gst(f)->MF6, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("\nca\n"));
    retype(f->TXTPAYMENT, "100");
    env.answer(MessageBox::No);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(f->TXTDUES->text(), "490.00");
    // F7 from the line's AMOUNT: the cursor goes to the emptied line's DESCRIPTION.
    clickCell(f->MF2, 1, Amount - 1);
    QTest::keyClick(f->MF2, Qt::Key_F7);
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "354.00");
    EXPECT_EQ(f->TXTDUES->text(), "254.00");
    EXPECT_EQ(f->MF2->text(1, Description - 1), "");
    EXPECT_EQ(f->MF2->currentIndex(), f->MF2->model()->index(1, Description - 1));
}

// A line whose amount is not its quantity at its rate (one an earlier build stored at
// 0 for a rate typed into RATE) is refused at SAVE with the keyboard on that line's
// QTY; the quantity typed again works the amount out, and the bill saves with it.
TEST_F(GstBill, ALineWhoseAmountIsNotQtyTimesRateIsRefusedWithTheKeyboardOnItsQty)
{
    saveStored();
    env.exec("UPDATE \"4PUR\" SET QTY = 1250, RATE = 1250, AMOUNT = 0, DPR_EX_TX_AMT = 0 WHERE SL = 2");
    FRMPUR2* f = open();
    load(f, "1");
    ASSERT_EQ(row(f, 1).mid(0, 5), (QStringList{"PAD", "1,250.00", "PCS", "1,250.00", "0.00"}));
    QTest::mouseClick(f->TXTPAYMENT, Qt::LeftButton);
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.msgs.texts(),
              (QStringList{"SAVE INVOICE", "LINE 2: THE AMOUNT 0.00 IS NOT 1250 x 1,250.00 = 15,62,500.00"}));
    EXPECT_EQ(env.rows(YearEnv::yt("PUR"), {"SL", "AMOUNT"}), (QList<QStringList>{{"1", "1000"}, {"2", "0"}}));
    ASSERT_TRUE(f->MF2->hasFocus());
    EXPECT_EQ(f->MF2->currentRow(), 1);
    EXPECT_EQ(f->MF2->currentColumn(), Qty - 1);
    ASSERT_TRUE(typeIntoFocus("1250\n"));
    EXPECT_EQ(f->MF2->text(1, Amount - 1), "15,62,500.00");
    QTest::mouseClick(f->TXTPAYMENT, Qt::LeftButton);
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    ASSERT_TRUE(typeIntoFocus("\n"));
    ASSERT_EQ(env.msgs.texts().size(), 2);
    EXPECT_TRUE(env.msgs.texts()[1].startsWith("PURCHASE BILL NO. 1 SAVED")) << env.msgs.texts()[1].toStdString();
    EXPECT_EQ(env.rows(YearEnv::yt("PUR"), {"SL", "QTY", "RATE", "AMOUNT"}),
              (QList<QStringList>{{"1", "10", "100", "1000"}, {"2", "1250", "1250", "1562500"}}));
}

// The unit is the item's: a unit typed over it is not taken (the cell shows what the line
// stores). RATE's Enter opens the price pop-up as UNIT's does.
// A quantity changed after the pop-up keeps the line's amount and discount in step: 4 x
// 345.55 less 7.5 % is 1,278.54 with a discount of 103.66 (the gross less the line,
// each to the paisa); 8 of them are 2,557.07 and 207.33, as stored, worked from the
// price before discount and not from the rate 319.63 shown.
TEST_F(GstBill, ThePricePopUpOpensFromRateAndTheLineFollowsItsQuantity)
{
    FRMPUR2* f = open();
    ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\npe\n4\nBTL"));
    EXPECT_EQ(f->MF2->text(0, Unit - 1), "PCS");
    EXPECT_FALSE(forms().isLoaded("FRMDIS"));
    ASSERT_TRUE(priceFromRate(f, "345.55", "7.5"));
    EXPECT_EQ(row(f, 0).mid(1, 4), (QStringList{"4.00", "PCS", "319.63", "1,278.54"}));
    EXPECT_EQ(gst(f)->bill().items[0].line.DIS_AMT, "103.66");

    clickCell(f->MF2, 0, Qty - 1);
    ASSERT_TRUE(typeIntoFocus("8\n"));
    EXPECT_EQ(row(f, 0).mid(1, 4), (QStringList{"8.00", "PCS", "319.63", "2,557.07"}));
    EXPECT_EQ(gst(f)->bill().items[0].line.DIS_AMT, "207.33");
    EXPECT_EQ(gst(f)->LBLSBTOT->text(), "2,557.07");
    ASSERT_TRUE(saveForCash());
    EXPECT_EQ(env.rows(YearEnv::yt("PUR"), {"QTY", "RATE", "AMOUNT", "Dbfd_rate", "Dsdisp", "DDIS_AMT"}),
              (QList<QStringList>{{"8", "319.63", "2557.07", "345.55", "7.5", "207.33"}}));
}

// A large quantity at a discounted price: 10,000 at 2.35 less 3.33 % shows the rate
// 2.27 but comes to 22,717.45, and the tax, the net and the stored line follow that.
TEST_F(GstBill, ADiscountedLineIsWorkedFromThePriceBeforeDiscount)
{
    FRMPUR2* f = open();
    ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\npe\n10000\n"));
    ASSERT_TRUE(priceFromRate(f, "2.35", "3.33"));
    EXPECT_EQ(row(f, 0).mid(1, 4), (QStringList{"10,000.00", "PCS", "2.27", "22,717.45"}));
    EXPECT_EQ(gst(f)->bill().items[0].line.DIS_AMT, "782.55");
    EXPECT_EQ(gst(f)->LBLSBTOT->text(), "22,717.45");
    // CGST and SGST at 9 % each of 22,717.45 are 2,044.57 apiece.
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "26,806.59");
    ASSERT_TRUE(saveForCash());
    EXPECT_EQ(env.rows(YearEnv::yt("PUR"), {"QTY", "RATE", "AMOUNT", "Dbfd_rate", "Dsdisp", "DDIS_AMT"}),
              (QList<QStringList>{{"10000", "2.27", "22717.45", "2.35", "3.33", "782.55"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("DPUR"), {"GROSS", "NET_AMOUNT"}),
              (QList<QStringList>{{"22717.45", "26806.59"}}));
}

TEST_F(GstBill, APopupWritesOnlyIntoTheBillThatOpenedIt)
{
    FRMPUR2* f = open();
    ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\npe\n3\n\n\n"));
    ASSERT_TRUE(forms().isLoaded("FRMDIS"));
    ASSERT_TRUE(typeInto(forms().loaded("FRMDIS"), "\n\n"));
    activate(f);
    EXPECT_EQ(f->MF2->text(0, 4), "300.00");
    EXPECT_FALSE(forms().isLoaded("FRMSRR2"));
    EXPECT_EQ(gst(f)->bill().items[0].line.PR_EX_TX_AMT, "300.00");
}

TEST_F(GstBill, APartySetAnotherWayBringsNoOtherPartysValues)
{
    FRMPUR2* f = open();
    ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\n"));
    EXPECT_EQ(gst(f)->bill().party.PartyLst, "GSTIN-ACME");
    // The account master hands a new party back: only its own values stand.
    ASSERT_TRUE(accounts::handBack(CallerTag::PURCHASE, {QStringLiteral("NEW PARTY"), {"A1", "A2", "A3"},
                                                         QStringLiteral("GSTIN-NEW")}));
    EXPECT_EQ(gst(f)->bill().party.PartyLst, "GSTIN-NEW");
    EXPECT_EQ(gst(f)->bill().party.PartyMobile, "");
    EXPECT_EQ(f->txtname->text(), "NEW PARTY");
    EXPECT_TRUE(f->TXTAD1->hasFocus());
}

// A party taken by its name in the code box goes on to the tax class the new bill has
// not got yet, then to the grid; the party is that bill's: the next new bill's code box
// is empty, so Enter through it goes on to the tax class and takes no party.
TEST_F(GstBill, APartyTakenByItsCodeLeadsToTheTaxClassAndStaysOnItsBill)
{
    FRMPUR2* f = open();
    ASSERT_TRUE(typeIntoFocus("\nACME TRADERS\n"));
    ASSERT_EQ(f->txtname->text(), "ACME TRADERS");
    EXPECT_TRUE(gst(f)->txtclp->hasFocus());
    ASSERT_TRUE(typeIntoFocus("cg\n\n"));
    ASSERT_TRUE(f->MF2->hasFocus());
    ASSERT_TRUE(typeIntoFocus("pe\n3\n\n\n"));
    ASSERT_TRUE(typeInto(forms().loaded("FRMDIS"), "\n\n"));
    activate(f);
    QTest::keyClick(f->MF2, Qt::Key_F2);
    QTest::keyClick(gst(f)->MF6, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("\nca\n"));
    env.msgs.answers = {MessageBox::Yes};
    ASSERT_TRUE(typeIntoFocus("\n"));
    ASSERT_EQ(env.count("4DPUR"), 1);
    EXPECT_EQ(env.rows(YearEnv::yt("PUR"), {"WT_NAME", "DCLASS"}),
              (QList<QStringList>{{"ACME TRADERS", "CGST PURCHASE"}}));
    ASSERT_EQ(f->TXTKOT->text(), "2");

    EXPECT_EQ(f->TXTCODE->text(), "");
    ASSERT_TRUE(f->txtdt->hasFocus());
    ASSERT_TRUE(typeIntoFocus("\n\n"));
    EXPECT_TRUE(gst(f)->txtclp->hasFocus());
    EXPECT_EQ(f->txtname->text(), "");
}

} // namespace

namespace {

TEST_F(GstBill, GridKeysGapCheckLastRatesAndTheItemMastersLine)
{
    for (int n = 1; n <= 6; ++n)
        env.exec("INSERT INTO \"4PUR\"(BILL_NO, BILL_DT, WT_NAME, ITEM, QTY, RATE) VALUES(?, '2025-05-01', 'ACME TRADERS', 'PEN', 1, ?)",
                 {n, QString::number(90 + n)});
    FRMPUR2* f = open();
    ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\npe\n"));
    // F6: the party's five latest rates of the item, highest bill first; Enter goes back
    // to the quantity.
    QTest::keyClick(f->MF2, Qt::Key_F6);
    ASSERT_TRUE(gst(f)->MF3->isVisible());
    EXPECT_TRUE(gst(f)->MF3->hasFocus());
    EXPECT_EQ(gst(f)->MF3->item(1, 1)->text(), "6");
    EXPECT_EQ(gst(f)->MF3->item(1, 3)->text(), "96");
    EXPECT_EQ(gst(f)->MF3->item(5, 1)->text(), "2");
    QTest::keyClick(gst(f)->MF3, Qt::Key_Return);
    EXPECT_FALSE(gst(f)->MF3->isVisible());
    EXPECT_EQ(f->MF2->currentColumn(), 1);

    // A key on row 3's item while row 2 is empty goes back to row 2 with its message.
    clickCell(f->MF2, 2, 0);
    env.answer(MessageBox::Ok);
    QTest::keyClicks(f->MF2, "p");
    EXPECT_EQ(env.msgs.texts().value(0), "INVALID SL.NO1");
    EXPECT_EQ(f->MF2->currentRow(), 1);

    // An item saved in the item master after F3 fills the whole line once.
    QTest::keyClick(f->MF2, Qt::Key_F3);
    ASSERT_TRUE(forms().loaded("FRMSC"));
    EXPECT_EQ(forms().loaded("FRMSC")->handOver().caller, CallerTag::PURCHASE);
    // The master's save hands the name back.
    ASSERT_TRUE(masterSaves("FRMSC", "BOXED CHALK"));
    forms().unload("FRMSC");
    activate(f);
    QTest::mouseClick(f->txtname, Qt::LeftButton);
    clickCell(f->MF2, 1, 0);
    EXPECT_EQ(f->MF2->text(1, 0), "BOXED CHALK");
    EXPECT_EQ(gst(f)->bill().items[1].line.CNVF_TY, "PCS/BOX");

    // F7 on the first line: the second moves up with its working line.
    clickCell(f->MF2, 0, 0);
    QTest::keyClick(f->MF2, Qt::Key_F7);
    EXPECT_EQ(f->MF2->text(0, 0), "BOXED CHALK");
    EXPECT_EQ(gst(f)->bill().items[0].line.UNIT_2ND, "PCS");
    EXPECT_EQ(f->MF2->text(1, 0), "");
}

} // namespace

namespace {

// "Manual": the characters typed on the item cell build the search text, the list shows
// under the cell and every entry is searched, the first included; a text no entry begins
// with is refused at Enter, naming it, and never swapped for the highlighted entry. The first Enter on an empty item cell of a bill takes the list's
// first entry by its name, and says "OTHER CHARGES NOT FOUND HEAR" when it is gone; a
// later one says "ITEM NOT FOUND", as every item grid does.
TEST_F(GstBill, ManualTypingFindsTheFirstEntryAndTheFirstEnterHasItsOwnMessage)
{
    FRMPUR2* f = open();
    ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\n"));
    ASSERT_TRUE(f->MF2->hasFocus());
    ASSERT_EQ(f->List1->item(0)->text(), "BOXED CHALK");
    QTest::mouseClick(gst(f)->Option2, Qt::LeftButton);
    clickCell(f->MF2, 0, 0);
    QTest::keyClicks(f->MF2, "p");
    EXPECT_TRUE(f->List1->isVisible());
    EXPECT_EQ(f->List1->currentRow(), 1);
    EXPECT_EQ(f->Text2->text(), "p");
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(f->MF2->text(0, 0), "PEN");
    clickCell(f->MF2, 1, 0);
    QTest::keyClicks(f->MF2, "b");
    EXPECT_EQ(f->List1->currentRow(), 0);
    EXPECT_EQ(f->Text2->text(), "b");
    ASSERT_TRUE(typeIntoFocus("xo"));
    EXPECT_EQ(f->Text2->text(), "bxo");
    ASSERT_TRUE(typeIntoFocus("\b\bo\n"));
    EXPECT_EQ(f->MF2->text(1, 0), "BOXED CHALK");
    EXPECT_EQ(f->MF2->currentColumn(), 1);
    // "zzz" matches no item: refused where it is typed, the line left empty and the
    // cursor on its item cell, the highlighted item never taken.
    clickCell(f->MF2, 2, 0);
    QTest::keyClicks(f->MF2, "z");
    ASSERT_TRUE(typeIntoFocus("zz"));
    EXPECT_EQ(f->Text2->text(), "zzz");
    EXPECT_TRUE(f->List1->isVisible());
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"ITEM NOT FOUND: \"zzz\" IS NOT IN THE LIST"});
    EXPECT_EQ(f->MF2->text(2, 0), "");
    EXPECT_EQ(f->MF2->currentRow(), 2);
    EXPECT_EQ(f->MF2->currentColumn(), 0);
    EXPECT_TRUE(f->MF2->hasFocus());
    env.msgs.clear();

    // Enter on the empty line after the lines goes on, taking nothing; Down shows the
    // list with its first item current, and Enter takes the item the clerk was shown.
    clickCell(f->MF2, 2, 0);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_FALSE(f->List1->isVisible());
    EXPECT_EQ(f->MF2->text(2, 0), "");
    EXPECT_TRUE(gst(f)->MF6->hasFocus());
    clickCell(f->MF2, 2, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_TRUE(f->List1->isVisible());
    EXPECT_EQ(f->List1->currentRow(), 0);
    const QString shown = f->List1->currentItem()->text();
    EXPECT_EQ(f->MF2->text(2, 0), "");
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(f->MF2->text(2, 0), shown);
    EXPECT_FALSE(f->List1->isVisible());
    EXPECT_EQ(f->MF2->currentRow(), 2);
    EXPECT_EQ(f->MF2->currentColumn(), 1);
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
}

TEST_F(GstBill, OthersTakesATypedNameAndTheLineEndsWhereTheSettingSays)
{
    env.useSettings({{"D_COL_CR_MOVE", 4}});
    FRMPUR2* f = open();
    ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\n"));
    EXPECT_EQ(gst(f)->bill().party.PartyLst, "GSTIN-ACME");
    QTest::mouseClick(gst(f)->Option4, Qt::LeftButton);
    QTest::mouseClick(f->txtname, Qt::LeftButton);
    ASSERT_TRUE(typeIntoFocus("WALK IN\n"));
    EXPECT_EQ(f->txtname->text(), "WALK IN");
    EXPECT_EQ(gst(f)->bill().party.PartyLst, "");
    EXPECT_TRUE(f->TXTAD1->hasFocus());

    // With the setting at 4 Enter leaves the line from the IGST cell.
    clickCell(f->MF2, 0, 0);
    ASSERT_TRUE(typeIntoFocus("pe\n"));
    clickCell(f->MF2, 0, 4);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(f->MF2->currentColumn(), 5);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(f->MF2->currentRow(), 1);
    EXPECT_EQ(f->MF2->currentColumn(), 0);
}

} // namespace

namespace {

// Esc on the open item list (the last empty line opens it at every Enter) puts the
// list away and no more; Esc again asks, and No keeps the bill. The line says F2 goes on.
TEST_F(GstBill, EscPutsTheOpenListAwayThenAsksAndNoKeepsTheBill)
{
    FRMPUR2* f = open();
    EXPECT_TRUE(f->findChild<QLabel*>("LabelF2")->isVisible());
    ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\n\n"));
    ASSERT_TRUE(f->List1->isVisible());
    env.msgs.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(f->List1->isVisible());
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join(" | ").toStdString();
    EXPECT_TRUE(f->MF2->hasFocus());
    env.answer(MessageBox::No);
    QTest::keyClick(f->MF2, Qt::Key_Escape);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
    EXPECT_TRUE(forms().isLoaded("FRMPUR2"));
    env.answer(MessageBox::Yes);
    QTest::keyClick(f->MF2, Qt::Key_Escape);
    EXPECT_FALSE(forms().isLoaded("FRMPUR2"));
}

} // namespace

namespace {

TEST_F(GstBill, TheSundryGridChecksItsOwnRowAbove)
{
    FRMPUR2* f = open();
    clickCell(gst(f)->MF6, 2, 0);
    env.answer(MessageBox::Ok);
    QTest::keyClicks(gst(f)->MF6, "p");
    EXPECT_EQ(env.msgs.texts(), QStringList{"INVALID SL.NO1"});
    EXPECT_EQ(gst(f)->MF6->currentRow(), 1);
    // Row 1 takes a sundry whatever the item grid holds (typed: the list's first entry
    // is never taken untyped).
    clickCell(gst(f)->MF6, 0, 0);
    ASSERT_TRUE(typeIntoFocus("p\n"));
    EXPECT_EQ(gst(f)->MF6->text(0, 0), "PACKING");
    EXPECT_EQ(gst(f)->bill().sundries[0].SUN_EF, "Percentage");
}

// A saved bill walked by Enter alone, from its number to the payment's save, with items
// and sundries in the masters: the empty item line and every empty sundry line go on,
// taking nothing, the footer never changes on the way, and the save writes the same rows.
TEST_F(GstBill, ASavedBillWalkedByEnterToItsSaveWritesTheSameRows)
{
    saveStored();
    // Its lines hold the price before discount a bill typed through the price pop-up
    // stores, which the pop-up proposes again.
    env.exec("UPDATE \"4PUR\" SET Dbfd_rate = RATE");
    FRMPUR2* f = open();
    const std::vector<const char*> tables{"PUR", "DPUR", "PSUND", "LEDGER"};
    const auto stored = [&] {
        QList<QList<QStringList>> rows;
        for (const char* t : tables)
            rows << env.rows(YearEnv::yt(t));
        return rows;
    };
    // The bill loaded by Enter in its number box and walked on by Enter from where that
    // Enter put the keyboard, until SAVE INVOICE asks.
    const auto walk = [&] {
        load(f, "1");
        const QStringList footer{gst(f)->LBLSBNETTOT->text(), f->TXTPAYMENT->text(), f->TXTDUES->text()};
        EXPECT_EQ(footer.value(0), "1,794.56");
        env.msgs.clear();
        env.answer(MessageBox::Yes);
        QStringList walked;
        for (int i = 0; i < 120 && !env.msgs.texts().contains("SAVE INVOICE"); ++i) {
            QWidget* at = QApplication::focusWidget();
            if (!at)
                break;
            walked << at->objectName();
            pressEnter();
            settle();
            if (env.msgs.texts().contains("SAVE INVOICE"))
                break;
            const QStringList now{gst(f)->LBLSBNETTOT->text(), f->TXTPAYMENT->text(), f->TXTDUES->text()};
            if (now != footer) {
                ADD_FAILURE() << "after Enter in " << walked.last().toStdString() << " the footer shows "
                              << now.join(' ').toStdString();
                break;
            }
        }
        EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", "PURCHASE BILL NO. 1 SAVED: NET AMOUNT 1,795.00"}))
            << walked.join(' ').toStdString();
        EXPECT_TRUE(walked.contains("MF6")) << walked.join(' ').toStdString();
    };
    const QList<QList<QStringList>> before = stored();
    walk();
    // The first walk through the price pop-up fills the line's working prices the bill
    // above was stored without; the bill's own figures, sundries and postings stay.
    const QList<QList<QStringList>> once = stored();
    for (size_t i = 1; i < tables.size(); ++i)
        EXPECT_EQ(once[int(i)], before[int(i)]) << tables[i];
    walk();
    const QList<QList<QStringList>> twice = stored();
    for (size_t i = 0; i < tables.size(); ++i)
        EXPECT_EQ(twice[int(i)], once[int(i)]) << tables[i];
}

// A two-unit item picked and its quantity left empty: Enter on the empty QTY. asks for it
// there, Enter on UNIT or RATE opens no pop-up that would propose a quantity of 0, and
// SAVE names the missing quantity before any second-unit figure.
TEST_F(GstBill, ALineWithNoQuantityIsAskedForItBeforeItsPopUpsAndAtSave)
{
    FRMPUR2* f = open();
    ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\nbo\n"));
    ASSERT_EQ(f->MF2->text(0, 0), "BOXED CHALK");
    ASSERT_EQ(f->MF2->currentColumn(), Qty - 1);
    for (int column : {Qty - 1, Unit - 1, Rate - 1}) {
        SCOPED_TRACE(column);
        clickCell(f->MF2, 0, column);
        env.msgs.clear();
        ASSERT_TRUE(typeIntoFocus("\n"));
        EXPECT_EQ(env.msgs.texts(), QStringList{"LINE 1 HAS NO QTY.: TYPE ITS QUANTITY"});
        EXPECT_FALSE(forms().isLoaded("FRMCNV"));
        EXPECT_FALSE(forms().isLoaded("FRMDIS"));
        EXPECT_EQ(f->MF2->currentColumn(), Qty - 1);
        EXPECT_TRUE(f->MF2->hasFocus());
    }
    QTest::keyClick(f->MF2, Qt::Key_F2);
    QTest::keyClick(gst(f)->MF6, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("\nca\n"));
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_TRUE(env.msgs.texts().contains("LINE 1 HAS NO QUANTITY")) << env.msgs.texts().join(" | ").toStdString();
    EXPECT_EQ(env.count("4PUR"), 0);
}

// With no sundry in the master, Enter on the empty sundry line goes on to the party bill
// number, as with sundries to pick from; the sundry grid says F2 goes on, as the item
// grid does.
TEST_F(GstBill, EnterOnAnEmptySundryLineGoesOnWithOrWithoutSundries)
{
    for (const bool sundries : {true, false}) {
        SCOPED_TRACE(sundries);
        if (!sundries)
            env.exec("DELETE FROM \"4SUBM\"");
        FRMPUR2* f = open();
        EXPECT_TRUE(f->findChild<QLabel*>("LabelF2S")->isVisible());
        ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\npe\n1\n"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        ASSERT_TRUE(gst(f)->MF6->hasFocus());
        env.msgs.clear();
        ASSERT_TRUE(typeIntoFocus("\n"));
        EXPECT_TRUE(f->TXTCHQDD->hasFocus());
        EXPECT_FALSE(gst(f)->SUNDLIST->isVisible());
        EXPECT_EQ(gst(f)->MF6->text(0, 0), "");
        EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join(" | ").toStdString();
        forms().unloadAll();
        settle();
    }
}

// A line that holds an item keeps it: a name typed over it is refused with how a line is
// changed, and the line stays as it was.
TEST_F(GstBill, AnItemTypedOverAFilledLineIsRefusedAndTheLineKept)
{
    saveStored();
    FRMPUR2* f = open();
    load(f, "1");
    QStringList line;
    for (int c = 0; c < 9; ++c)
        line << f->MF2->text(1, c);
    clickCell(f->MF2, 1, 0);
    env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("pe\n"));
    EXPECT_EQ(env.msgs.texts().value(0),
              "LINE 2 HOLDS PAD: TO CHANGE ITS ITEM, TAKE THE LINE OFF BY F7 AND TYPE THE ITEM ON THE EMPTY LINE");
    QStringList after;
    for (int c = 0; c < 9; ++c)
        after << f->MF2->text(1, c);
    EXPECT_EQ(after, line);
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "1,794.56");
}

TEST_F(GstBill, ASavedBillComesBackAndAnUnchangedReSaveWritesTheSameRows)
{
    saveStored();
    FRMPUR2* f = open();
    EXPECT_EQ(f->TXTKOT->text(), "2");
    load(f, "1");
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.last().toStdString();
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_EQ(f->txtdt->date(), QDate(2025, 5, 6));
    EXPECT_EQ(gst(f)->txtclp->text(), "CGST PURCHASE");
    EXPECT_EQ(f->txtname->text(), "O'HARA");
    EXPECT_EQ(f->TXTAD2->text(), "TOWN");
    EXPECT_EQ(gst(f)->bill().party.PartyTel, "033");
    EXPECT_EQ(gst(f)->bill().party.PartyLst, "GSTIN-9");
    QStringList first;
    for (int c = 0; c < 9; ++c)
        first << f->MF2->text(0, c);
    EXPECT_EQ(first, (QStringList{"PEN", "10.00", "PCS", "100.00", "1,000.00", "18", "", "9", "9"}));
    EXPECT_EQ(f->MF2->text(1, 0), "PAD");
    EXPECT_EQ(gst(f)->MF6->text(0, 0), "FREIGHT");
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "1,794.56");
    EXPECT_EQ(f->TXTCHQDD->text(), "INV-7");
    EXPECT_EQ(f->TXTPAYMOD->text(), "CASH");
    EXPECT_EQ(f->TXTPAYMENT->text(), "1,000.00");
    EXPECT_EQ(f->TXTDUES->text(), "795.00");

    // The time it was made at stays with the bill, as its date does.
    const QStringList lineCols{"BILL_NO", "BILL_DT", "TIME", "WT_NAME", "SL", "ITEM", "QTY", "RATE", "AMOUNT", "TAX",
                               "DFNAME", "DAD1", "DCLASS", "TEL", "LST", "D_CGST_P", "D_CGST_AMT", "d_pty_bill"};
    const auto lines = env.rows(YearEnv::yt("PUR"), lineCols);
    const auto totals =
        env.rows(YearEnv::yt("DPUR"), {"BILL_NO", "GROSS", "NET_AMOUNT", "PAY_MODE", "PAYMENT", "DUES", "SUN_TOT"});
    const QStringList ledgerCols{"PBILL_NO", "NAME", "DEBIT", "CREDIT", "m_group", "etype"};
    const auto ledger = env.rows(YearEnv::yt("LEDGER"), ledgerCols);
    QTest::mouseClick(f->TXTPAYMENT, Qt::LeftButton);
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", "PURCHASE BILL NO. 1 SAVED: NET AMOUNT 1,795.00"}));
    EXPECT_EQ(env.rows(YearEnv::yt("PUR"), lineCols), lines);
    EXPECT_EQ(
        env.rows(YearEnv::yt("DPUR"), {"BILL_NO", "GROSS", "NET_AMOUNT", "PAY_MODE", "PAYMENT", "DUES", "SUN_TOT"}),
        totals);
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), ledgerCols), ledger);
    EXPECT_EQ(f->TXTKOT->text(), "2");
    // The new bill after it is dated today, not on the bill saved.
    EXPECT_EQ(f->txtdt->date(), QDate::currentDate());
}

// The payment list left open is put away when the clerk clicks elsewhere, and stands
// over no bill loaded after it.
TEST_F(GstBill, AReloadPutsAnOpenPaymentListAway)
{
    FRMPUR2* f = emptiedPaymentAccount();
    load(f, "1");
    EXPECT_FALSE(f->tlist->isVisible());
}

// The payment account may stay empty (a bill on credit): a bare Enter on the empty box
// goes on to the payment with nothing taken, however often; Down shows the list, a
// second Down goes into it, and Enter there takes the entry.
TEST_F(GstBill, AnEmptyPaymentAccountGoesOnAtEnterAndDownShowsItsList)
{
    FRMPUR2* f = emptiedPaymentAccount();
    QTest::keyClick(f->TXTPAYMOD, Qt::Key_Escape);
    EXPECT_FALSE(f->tlist->isVisible());
    const QString payment = f->TXTPAYMENT->text();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(f->TXTPAYMOD->hasFocus());
        pressEnter(f->TXTPAYMOD);
        EXPECT_FALSE(f->tlist->isVisible());
        EXPECT_EQ(f->TXTPAYMOD->text(), "");
        EXPECT_EQ(f->TXTPAYMENT->text(), payment) << "nothing proposed";
        ASSERT_TRUE(f->TXTPAYMENT->hasFocus());
        QTest::keyClick(f->TXTPAYMENT, Qt::Key_Up);
    }
    QTest::keyClick(f->TXTPAYMOD, Qt::Key_Down);
    EXPECT_TRUE(f->tlist->isVisible());
    QTest::keyClick(f->TXTPAYMOD, Qt::Key_Down);
    ASSERT_TRUE(f->tlist->hasFocus());
    const QString entry = f->tlist->currentItem()->text();
    EXPECT_FALSE(entry.trimmed().isEmpty());
    pressEnter(f->tlist);
    EXPECT_EQ(f->TXTPAYMOD->text(), entry);
    EXPECT_TRUE(f->TXTPAYMENT->hasFocus());
}

TEST_F(GstBill, ANumberWithoutABillKeepsTheScreenAndUnsavedLinesAreAskedFor)
{
    saveStored();
    FRMPUR2* f = open();
    // A line the lists offer no key for, held on the screen as the unsaved work.
    f->MF2->setText(0, 0, "TYPED ITEM");
    env.answer(MessageBox::No);
    load(f, "1");
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE BILL ON THE SCREEN IS NOT SAVED. LOAD BILL NO 1 IN ITS PLACE?"});
    EXPECT_EQ(f->MF2->text(0, 0), "TYPED ITEM");
    EXPECT_EQ(f->TXTKOT->text(), "2");

    env.msgs.clear();
    env.answer(MessageBox::Yes);
    load(f, "9");
    EXPECT_EQ(env.msgs.last(), "PURCHASE BILL_NO NOT FOUND  ");
    EXPECT_EQ(f->MF2->text(0, 0), "TYPED ITEM");
    EXPECT_EQ(f->TXTKOT->text(), "2");
}

TEST_F(GstBill, DeleteIsForAnAdmUserAndActsOnTheLoadedBill)
{
    saveStored();
    const int stored = billRows();
    // Each user signs in before opening the screen; the screen is closed in between.
    const auto signedInAs = [this](const char* type) {
        forms().unload("FRMPUR2");
        env.signInAs(QString::fromLatin1(type));
        return open();
    };
    FRMPUR2* f = signedInAs("ADM");
    QTest::mouseClick(gst(f)->Command5, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), billload::nothingLoadedMessage("PURCHASE BILL"));
    EXPECT_EQ(billRows(), stored);

    f = signedInAs("SUADM");
    load(f, "1");
    env.msgs.clear();
    QTest::mouseClick(gst(f)->Command5, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(),
              QStringList{rights::refusalText(rights::Step::DeleteTradingBill, "SUADM", "You are not Autorised")});
    EXPECT_EQ(billRows(), stored);

    f = signedInAs("ADM");
    load(f, "1");
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    QString seenAtAnotherDesk;
    env.msgs.whileShown = [&](const MessageBoxScript::Shown& m) {
        if (m.text.contains("DELETED"))
            seenAtAnotherDesk = env.scalarAtAnotherDesk("SELECT COUNT(*) FROM " + YearEnv::yt("PUR")).toString();
    };
    QTest::mouseClick(gst(f)->Command5, Qt::LeftButton);
    env.msgs.whileShown = nullptr;
    EXPECT_EQ(seenAtAnotherDesk, "0") << "the delete is done at every desk when it says so";
    EXPECT_EQ(env.msgs.texts(),
              (QStringList{"ARE YOU SURE TO DELETE "
                           "PURCHASE BILL NO. 1 OF O'HARA FOR 1,795.00, PAID 1,000.00 BY CASH",
                           "PURCHASE INVOICE HASBEEN DELETED SUCCESSFULLY"}));
    EXPECT_EQ(env.count("4PUR") + env.count("4PSUND") + env.count("4DPUR"), 0);
    // Its postings stay on its day, reversed on the delete's; its number is not given again.
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), YearEnv::yt("LEDGER"), "PBILL_NO = 1"));
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_EQ(f->txtname->text(), "");
    EXPECT_EQ(f->txtdt->date(), QDate::currentDate());
}

// A bill stored as cancelled comes back marked; Enter on its payment says it cannot be
// saved again, before any question, and writes nothing.
TEST_F(GstBill, ACancelledBillComesBackMarkedAndIsNotSavedAgain)
{
    saveStored();
    env.exec("UPDATE \"4PUR\" SET BL_REM = 'CANCEL'");
    const QStringList columns{"SL", "ITEM", "AMOUNT", "BL_REM"};
    const QList<QStringList> before = env.rows(YearEnv::yt("PUR"), columns);
    const int stored = billRows();
    FRMPUR2* f = open();
    load(f, "1");
    EXPECT_EQ(env.msgs.texts(), QStringList{"THIS BILL IS CANCELLED"});
    EXPECT_EQ(f->txtname->text(), "O'HARA");

    env.msgs.clear();
    QTest::mouseClick(f->TXTPAYMENT, Qt::LeftButton);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"PURCHASE BILL NO. 1 IS CANCELLED: IT CANNOT BE SAVED AGAIN"});
    EXPECT_EQ(env.rows(YearEnv::yt("PUR"), columns), before);
    EXPECT_EQ(billRows(), stored);
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_TRUE(f->TXTPAYMENT->hasFocus());
}

TEST_F(GstBill, AListRowOpensItsBillOnce)
{
    saveStored();
    // As the purchase list does: the number in the box, the form shown opened for it.
    auto* f = openFromList<FRMPUR2>(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_EQ(f->txtname->text(), "O'HARA");
    EXPECT_EQ(f->MF2->text(1, 0), "PAD");
    // Once: a number put into the box since opens nothing when the screen comes up again.
    QTest::mouseClick(f->txtdt, Qt::LeftButton);
    QTest::keyClick(f->txtdt, Qt::Key_Up);
    ASSERT_TRUE(f->TXTKOT->hasFocus());
    QTest::keyClick(f->TXTKOT, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(typeIntoFocus("9"));
    env.msgs.clear();
    activate(forms().show<FRMPUR2>());
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.last().toStdString();
    EXPECT_EQ(f->txtname->text(), "O'HARA");
}

TEST_F(GstBill, ReprintPreviewsTheLoadedBillInItsLayout)
{
    saveStored();
    // The layout is the program's setting, read at its start: the screen opens after it.
    env.useSettings({{"RPT_NO", 2}});
    FRMPUR2* f = open();
    load(f, "1");
    const auto before = QApplication::topLevelWidgets().size();
    env.msgs.clear();
    QTest::mouseClick(f->CMDRP, Qt::LeftButton);
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.last().toStdString();
    EXPECT_GT(QApplication::topLevelWidgets().size(), before);

    // Every report number has its layout: any other number previews the A5 invoice.
    forms().unload("FRMPUR2");
    env.useSettings({{"RPT_NO", 0}});
    f = open();
    load(f, "1");
    const int shown = QApplication::topLevelWidgets().size();
    QTest::mouseClick(f->CMDRP, Qt::LeftButton);
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.last().toStdString();
    EXPECT_GT(QApplication::topLevelWidgets().size(), shown);
}

// The purchase prints as the supplier's bill on every layout: titled a purchase, the
// supplier's GSTIN under its name, the slabs as amounts, and no clause asking the
// supplier to pay the firm.
TEST_F(GstBill, ThePurchasePrintsAsAPurchaseOnEveryLayout)
{
    saveStored();
    storeInYearRecord({{"COMP_N", "CITY HOSPITAL"}});
    const struct
    {
        int rptNo;
        const char* taxClass;
        const char* layout;
    } cases[] = {{0, "CGST PURCHASE", "RPTTRTA5"},
                 {1, "CGST PURCHASE", "RPTTRTINV"},
                 {2, "CGST PURCHASE", "RPTTRTM"},
                 {2, "IGST PURCHASE", "RPTIGST"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        env.exec("UPDATE \"4PUR\" SET DCLASS = ?", {c.taxClass});
        forms().unload("FRMPUR2");
        env.useSettings({{"RPT_NO", c.rptNo}});
        FRMPUR2* f = open();
        load(f, "1");
        QTest::mouseClick(f->CMDRP, Qt::LeftButton);
        ASSERT_EQ(gst(f)->printedInvoice().name, c.layout);
        const auto laid = namedreport::pages(gst(f)->printedInvoice(), app().Rpt);
        ASSERT_TRUE(laid.ok()) << laid.error().toStdString();
        const report::Page& first = laid->pages.first();
        EXPECT_EQ(first.textsOf("LBLBLHD"), QStringList{"PURCHASE INVOICE"});
        EXPECT_EQ(first.textsOf("LBLPHD5"), QStringList{"GSTIN : GSTIN-9"});
        QStringList all;
        for (const report::Page& page : laid->pages)
            for (const report::PageItem& i : page.items)
                all << i.text;
        EXPECT_FALSE(all.join('|').contains("in favour of", Qt::CaseInsensitive));
        const QString note = laid->pages.last().textsOf("LBLTAX").value(0);
        if (QString(c.taxClass).startsWith("CGST")) {
            EXPECT_EQ(note, "Purchase @ 18 % on 1,000.00 GST = 180.00, @ 12 % on 500.00 GST = 60.00");
        }
    }
}

// REPRINT prints the bill as it is stored: its lines, tax, net, words, payment and dues
// are the stored rows', and a change made on the screen since it was loaded prints
// nothing of itself.
TEST_F(GstBill, ReprintPrintsTheStoredBillWhateverTheScreenHoldsSince)
{
    env.useSettings({{"D_RPT_DUE_PT", 1}});
    FRMPUR2* f = open();
    // PEN 3 at 100 less 10 % and PEN 2 at 100, IGST 18 %: 470 + 84.60; 100 from CASH.
    typePens(f, "ig", "\n10\n");
    ASSERT_FALSE(HasFatalFailure());
    // An IGST bill shows no state and central halves beside its IGST rate.
    EXPECT_TRUE(f->MF2->isColumnHidden(Cgst - 1));
    EXPECT_TRUE(f->MF2->isColumnHidden(Sgst - 1));
    QTest::keyClick(f->MF2, Qt::Key_F2);
    QTest::keyClick(gst(f)->MF6, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("INV-7\nca\n"));
    retype(f->TXTPAYMENT, "100");
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    ASSERT_TRUE(typeIntoFocus("\n"));
    ASSERT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", "PURCHASE BILL NO. 1 SAVED: NET AMOUNT 555.00"}));
    EXPECT_TRUE(gst(f)->printedInvoice().name.isEmpty());

    load(f, "1");
    QTest::mouseClick(f->CMDRP, Qt::LeftButton);
    ASSERT_EQ(gst(f)->printedInvoice().name, "RPTIGST");
    const report::PageModel stored = printedpage::laidOut(gst(f)->printedInvoice());
    printedpage::expectStoredFigures(stored, env.rows(YearEnv::yt("PUR"), printedpage::LineColumns),
                                     env.rows(YearEnv::yt("DPUR"), printedpage::TotalsColumns).value(0),
                                     "Rupees Five Hundred Fifty Five only.");
    EXPECT_TRUE(printedpage::texts(stored).join('|').contains("INV-7")) << "the supplier's bill number";

    // The second line deleted and the payment retyped, nothing saved: the same pages.
    clickCell(f->MF2, 1, 0);
    QTest::keyClick(f->MF2, Qt::Key_F7);
    retype(f->TXTPAYMENT, "300");
    ASSERT_NE(gst(f)->LBLSBNETTOT->text(), "554.60");
    env.msgs.clear();
    QTest::mouseClick(f->CMDRP, Qt::LeftButton);
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.last().toStdString();
    EXPECT_EQ(printedpage::texts(printedpage::laidOut(gst(f)->printedInvoice())), printedpage::texts(stored));
}

// REPRINT prints a stored bill: on an empty screen, and on a bill not saved yet, it
// says so and prints nothing.
TEST_F(GstBill, ReprintWithNoStoredBillOnTheScreenPrintsNothing)
{
    FRMPUR2* f = open();
    const auto before = QApplication::topLevelWidgets().size();
    QTest::mouseClick(f->CMDRP, Qt::LeftButton);
    QTest::mouseClick(f->txtdt, Qt::LeftButton);
    ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\npe\n"));
    QTest::mouseClick(f->CMDRP, Qt::LeftButton);
    const QString said = "NO SAVED PURCHASE BILL IS ON THE SCREEN: NOTHING WAS PRINTED";
    EXPECT_EQ(env.msgs.texts(), (QStringList{said, said}));
    EXPECT_TRUE(gst(f)->printedInvoice().name.isEmpty());
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
}

// REPRINT after a save prints the bill just saved, as it is stored, though the screen
// has gone on to a new bill.
TEST_F(GstBill, ReprintAfterASavePrintsTheBillJustSaved)
{
    env.startProgram(); // the firm's terms as the start gives them, numbered 1) to 4)
    env.useSettings({{"D_RPT_DUE_PT", 1}});
    FRMPUR2* f = open();
    // PEN 3 at 100, IGST 18 %: 354.00, all of it paid from CASH.
    ASSERT_TRUE(typeIntoFocus("\n\nig\nac\npe\n3\n\n"));
    ASSERT_TRUE(typeInto(forms().loaded("FRMDIS"), "\n\n"));
    activate(f);
    QTest::keyClick(f->MF2, Qt::Key_F2);
    QTest::keyClick(gst(f)->MF6, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("INV-9\nca\n"));
    env.answer(MessageBox::Yes);
    ASSERT_TRUE(typeIntoFocus("\n"));
    ASSERT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", "PURCHASE BILL NO. 1 SAVED: NET AMOUNT 354.00"}));
    ASSERT_EQ(f->TXTKOT->text(), "2");
    ASSERT_TRUE(gst(f)->printedInvoice().name.isEmpty());

    env.msgs.clear();
    QTest::mouseClick(f->CMDRP, Qt::LeftButton);
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.last().toStdString();
    const report::PageModel printed = printedpage::laidOut(gst(f)->printedInvoice());
    printedpage::expectStoredFigures(printed, env.rows(YearEnv::yt("PUR"), printedpage::LineColumns),
                                     env.rows(YearEnv::yt("DPUR"), printedpage::TotalsColumns).value(0),
                                     "Rupees Three Hundred Fifty Four only.");
    EXPECT_TRUE(printedpage::texts(printed).join('|').contains("INV-9")) << "the supplier's bill number";
    // A purchase asks the party for no cheque: its declaration's terms are numbered from 1
    // all the same, in the order they print.
    QStringList terms;
    for (int k = 1; k <= 4; ++k)
        terms << printedpage::of(printed, QStringLiteral("LBLTM%1").arg(k)).value(0).left(3);
    EXPECT_EQ(terms, (QStringList{"1) ", "2) ", "3) ", ""}));
    EXPECT_TRUE(printedpage::of(printed, "LBLTM1").value(0).startsWith("1)  In case of Cheque Bouncing"));
}

TEST_F(GstBill, ANumberHandedToAnotherFormNeverNamesAStoredBill)
{
    saveStored();
    // The voucher list handed its number to its own form: the new bill still proposes
    // the next free number.
    StubForms list({"FRMSTUB"});
    forms().show("FRMSTUB", HandOver{.number = 1, .fromList = true});
    FRMPUR2* f = open();
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_EQ(f->txtname->text(), "");
}

TEST_F(GstBill, ANextNumberThatCannotBeReadIsSaidAndNotGuessed)
{
    // The year's bill tables cannot be read: a guess of 1 could name a stored bill.
    env.exec("DROP TABLE \"4PUR\"");
    env.exec("DROP TABLE \"4DPUR\"");
    env.msgs.clear();
    FRMPUR2* f = showActive<FRMPUR2>();
    ASSERT_EQ(env.msgs.texts().size(), 1) << env.msgs.texts().join(" | ").toStdString();
    const QString shown = env.msgs.texts().first();
    EXPECT_TRUE(shown.startsWith("THE NEXT BILL NUMBER COULD NOT BE READ: ")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("4PUR")) << "the database's reason names the table: " << shown.toStdString();
    EXPECT_EQ(f->TXTKOT->text(), "");
}

// An item sold by the piece and boxed at 20 a box: a count typed in boxes in the
// alternate-unit pop-up is the line's quantity in boxes, so 10 boxes make the line 200
// pieces once the price is taken; Esc before it leaves the line as it was. An item with
// no second unit goes straight to the price.
TEST_F(GstBill, TheAlternateUnitPopUpTakesAQuantityTypedInEitherUnit)
{
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, DAUN, DCNVF, DCNV_TY, TAX, DCGSTP, DSGSTP) "
             "VALUES('T1', 'TAPE ROLL', 9, 0, 'PCS', 'BOX', 0.05, 'BOX/PCS', 12, 6, 6)");
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, TAX, DCGSTP, DSGSTP) "
             "VALUES('S1', 'SOAP', 20, 0, 'PCS', 12, 6, 6)");
    FRMPUR2* f = open();
    ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\n"));
    ASSERT_TRUE(f->MF2->hasFocus());

    // 10 pieces; the pop-up proposes half a box and takes 10 boxes; Esc at the price
    // leaves it and the line is untouched.
    ASSERT_TRUE(typeIntoFocus("ta\n10\n\n\n"));
    auto* cnv = static_cast<FRMCNV*>(forms().loaded("FRMCNV"));
    ASSERT_NE(cnv, nullptr);
    EXPECT_EQ(cnv->LBL1->text(), "No Of BOX per PCS");
    EXPECT_EQ(cnv->TXTAQTY->text(), "0.5");
    env.msgs.clear();
    ASSERT_TRUE(typeInto(cnv, "\n10\n"));
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join(" | ").toStdString();
    EXPECT_TRUE(cnv->TXTAPR->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(forms().isLoaded("FRMCNV"));
    EXPECT_FALSE(forms().isLoaded("FRMDIS"));
    activate(f);
    EXPECT_TRUE(f->MF2->hasFocus());
    EXPECT_EQ(f->MF2->currentColumn(), 2);
    EXPECT_EQ(row(f, 0).mid(0, 2), (QStringList{"TAPE ROLL", "10.00"}));

    // Enter on UNIT again: 10 boxes at 180 a box are 200 pieces at 9.00.
    ASSERT_TRUE(typeIntoFocus("\n"));
    cnv = static_cast<FRMCNV*>(forms().loaded("FRMCNV"));
    ASSERT_NE(cnv, nullptr);
    ASSERT_TRUE(typeInto(cnv, "\n10\n180\n"));
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join(" | ").toStdString();
    auto* dis = static_cast<FRMDIS*>(forms().loaded("FRMDIS"));
    ASSERT_NE(dis, nullptr);
    EXPECT_EQ(dis->TXTPRICE->text(), "9.00");
    ASSERT_TRUE(typeInto(dis, "\n\n"));
    activate(f);
    EXPECT_EQ(row(f, 0).mid(0, 5), (QStringList{"TAPE ROLL", "200.00", "PCS", "9.00", "1,800.00"}));
    EXPECT_EQ(gst(f)->bill().items[0].line.QTY_2ND, "10");

    // SOAP has one unit: Enter on UNIT opens the price pop-up at once.
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n\nso\n2\n\n\n"));
    EXPECT_FALSE(forms().isLoaded("FRMCNV"));
    dis = static_cast<FRMDIS*>(forms().loaded("FRMDIS"));
    ASSERT_NE(dis, nullptr);
    EXPECT_EQ(dis->LBL1->text(), "Price/ PCS");
    ASSERT_TRUE(typeInto(dis, "\n\n"));
    activate(f);
    EXPECT_EQ(row(f, 1).mid(0, 5), (QStringList{"SOAP", "2.00", "PCS", "20.00", "40.00"}));
}

} // namespace

namespace {

// The second-unit figures follow the line after any edit: 2 pens priced at 80 a box (10
// boxes a pen) are 2 x 800; RATE 900 typed then makes the box price 90, and 4 pens 40
// boxes. A one-unit line priced in the pop-up keeps its price after discount in step
// with a RATE typed after it.
TEST_F(GstBill, SecondUnitFiguresFollowTheLinesRateAndQuantity)
{
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, DAUN, DCNVF, DCNV_TY, TAX, DCGSTP, DSGSTP) "
             "VALUES('I1', 'INSULIN PEN 3ML', 800, 0, 'PEN', 'BOX', 10, 'BOX/PEN', 12, 6, 6)");
    FRMPUR2* f = open();
    ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\nin\n2\n\n"));
    auto* cnv = static_cast<FRMCNV*>(forms().loaded("FRMCNV"));
    ASSERT_NE(cnv, nullptr);
    EXPECT_EQ(cnv->TXTAQTY->text(), "20");
    ASSERT_TRUE(typeInto(cnv, "\n\n80\n"));
    auto* dis = static_cast<FRMDIS*>(forms().loaded("FRMDIS"));
    ASSERT_NE(dis, nullptr);
    EXPECT_EQ(dis->TXTPRICE->text(), "800.00");
    ASSERT_TRUE(typeInto(dis, "\n\n"));
    activate(f);
    EXPECT_EQ(row(f, 0).mid(1, 4), (QStringList{"2.00", "PEN", "800.00", "1,600.00"}));

    clickCell(f->MF2, 0, Rate - 1);
    ASSERT_TRUE(typeIntoFocus("900\n"));
    clickCell(f->MF2, 0, Qty - 1);
    ASSERT_TRUE(typeIntoFocus("4\n"));
    EXPECT_EQ(row(f, 0).mid(1, 4), (QStringList{"4.00", "PEN", "900.00", "3,600.00"}));

    // PEN has one unit: priced at 999 in the pop-up, then 19.50 typed in RATE.
    clickCell(f->MF2, 1, Description - 1);
    ASSERT_TRUE(typeIntoFocus("pe\n1\n\n"));
    ASSERT_NE(tradingscreen::typeOverPrice("999\n\n"), nullptr);
    activate(f);
    clickCell(f->MF2, 1, Rate - 1);
    ASSERT_TRUE(typeIntoFocus("19.50\n"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("\nca\n"));
    env.answer(MessageBox::Yes);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.rows(YearEnv::yt("PUR"), {"QTY", "RATE", "AMOUNT", "dQTY_2ND_UN", "DRATE_2ND_UN", "RAFD_2ND_UN"}),
              (QList<QStringList>{{"4", "900", "3600", "40", "90", "90"}, {"1", "19.5", "19.5", "0", "0", "19.5"}}));
}

// 100 pens at 99,99,99,999.99 from the price pop-up: the rate is grouped as a typed one
// is, and the 12-digit totals of the footer and the tax summary show whole.
TEST_F(GstBill, TwelveDigitFiguresShowWholeAndGrouped)
{
    FRMPUR2* f = open();
    ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\npe\n100\n\n"));
    ASSERT_NE(tradingscreen::typeOverPrice("999999999.99\n\n"), nullptr);
    activate(f);
    EXPECT_EQ(row(f, 0).mid(3, 2), (QStringList{"99,99,99,999.99", "99,99,99,99,999.00"}));
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "1,17,99,99,99,998.82");
    QStringList cut;
    for (const QString& c : cutTexts(f))
        if (c.startsWith("LBL"))
            cut << c;
    EXPECT_TRUE(cut.isEmpty()) << cut.join(" | ").toStdString();
    // The grid's RATE and AMOUNT show their figures whole in their columns.
    EXPECT_EQ(moneyshown::faults({}, {{f->MF2, 0, Rate - 1}, {f->MF2, 0, Amount - 1}}), QStringList());
}

// A purchase of lakhs reloaded with nothing paid: the dues show in the amount format,
// grouped and to the paisa, as a new bill shows them.
TEST_F(GstBill, ALargeReloadedBillShowsItsDuesToThePaisa)
{
    testbills::TypedGstBill b;
    b.proposedNo = 1;
    b.date = QDate(2025, 5, 6);
    b.bill.taxClass = QStringLiteral("CGST PURCHASE");
    b.bill.party = Party{"O'HARA", "MAIN ROAD", "TOWN", "", "033", "", "98", "", "GSTIN-9", "", ""};
    storedLine(b.bill.items[0], "PEN", "17,52,940.00", 0);
    b.payAccount = QStringLiteral("CASH");
    b.payment = 0;
    {
        db::Tx tx(env.db());
        const auto saved = saveTradingBill(tx, 4, testbills::read(b, GstPurchase), {});
        ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
        ASSERT_TRUE(tx.commit().ok());
    }
    FRMPUR2* f = open();
    load(f, "1");
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "17,52,940.00");
    EXPECT_EQ(f->TXTDUES->text(), "17,52,940.00");
}

} // namespace

namespace {

// A bill reloaded after another party's bill and gone through by Enter, box by box, keeps
// its own party and payment account: saved again, its rows stay as they were.
TEST_F(GstBill, AReloadedBillWalkedByEnterAfterAnotherKeepsItsPartyAndAccount)
{
    env.exec("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP, ADD1) VALUES('BHARAT STORES', 'Sundry Creditors', 'HILL ROAD')");
    env.exec("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP) VALUES('HDFC BANK', 'Bank Accounts')");
    const auto store = [&](int number, const char* party, const char* account) {
        testbills::TypedGstBill b;
        b.proposedNo = number;
        b.date = QDate(2025, 5, 6);
        b.bill.taxClass = QStringLiteral("CGST PURCHASE");
        b.bill.party = Party{QLatin1String(party), "MAIN ROAD", "TOWN", "", "", "", "", "", "", "", ""};
        storedLine(b.bill.items[0], "PEN", "1,000.00", 9);
        b.payAccount = QLatin1String(account);
        b.payment = 500;
        db::Tx tx(env.db());
        const auto saved = saveTradingBill(tx, 4, testbills::read(b, GstPurchase), {});
        ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
        ASSERT_TRUE(tx.commit().ok());
    };
    store(1, "ACME TRADERS", "CASH");
    store(2, "BHARAT STORES", "HDFC BANK");
    const auto rows = [&](int number) {
        const QString mine = QStringLiteral("WHERE BILL_NO = %1").arg(number);
        return env.rows(YearEnv::yt("PUR"), {"BILL_NO", "WT_NAME", "ITEM", "AMOUNT", "DFNAME", "DAD1"}, mine)
               + env.rows(YearEnv::yt("DPUR"), {"BILL_NO", "NET_AMOUNT", "PAY_MODE", "PAYMENT", "DUES"}, mine)
               + env.rows(YearEnv::yt("LEDGER"), {"PBILL_NO", "NAME", "DEBIT", "CREDIT"},
                          QStringLiteral("WHERE PBILL_NO = %1").arg(number));
    };
    const auto first = rows(1);
    const auto second = rows(2);

    FRMPUR2* f = open();
    // Each bill by Enter from its date to the payment, F2 on from the grids.
    const auto walk = [&](const char* number, const char* party, const char* account) {
        load(f, number);
        for (int i = 0; i < 12 && QApplication::focusWidget() != f->TXTPAYMENT; ++i) {
            QWidget* at = QApplication::focusWidget();
            if (at == f->MF2 || at == gst(f)->MF6)
                QTest::keyClick(at, Qt::Key_F2);
            else
                pressEnter(at);
        }
        ASSERT_EQ(QApplication::focusWidget(), f->TXTPAYMENT) << number;
        EXPECT_EQ(f->txtname->text(), party) << number;
        EXPECT_EQ(f->TXTPAYMOD->text(), account) << number;
        env.msgs.clear();
        env.answer(MessageBox::Yes);
        pressEnter(f->TXTPAYMENT);
        EXPECT_EQ(env.msgs.texts().value(0), "SAVE INVOICE") << number;
    };
    walk("2", "BHARAT STORES", "HDFC BANK");
    walk("1", "ACME TRADERS", "CASH");
    EXPECT_EQ(rows(1), first);
    EXPECT_EQ(rows(2), second);
}

// Financial Year > Select takes another year: the bill screen opened after it numbers
// and loads in that year's tables, not in the year it was first opened in.
TEST_F(GstBill, AfterAnotherYearIsSelectedTheBillScreenWorksInThatYear)
{
    saveStored();
    secondyear::make(env);
    env.exec("INSERT INTO \"5CCAT\"(CC_NAME) VALUES('CGST PURCHASE')");
    env.exec("INSERT INTO \"5ACCOUNT\"(NAME, AC_GROUP) VALUES('CASH', 'Cash in Hands')");
    FRMPUR2* f = open();
    EXPECT_EQ(f->TXTKOT->text(), "2");

    auto* years = secondyear::choose();
    ASSERT_EQ(app().YearCode, 5);
    EXPECT_EQ(years, nullptr) << "the year window closes once the year is taken";

    env.msgs.clear();
    f = open();
    EXPECT_EQ(f->TXTKOT->text(), "1") << "year 5 has no bill yet";
    env.answer(MessageBox::Yes);
    closeWindow(f);
    saveStored(5, "FIVE STORES", QDate(2026, 5, 6));
    env.msgs.clear();
    f = open();
    EXPECT_EQ(f->TXTKOT->text(), "2");
    load(f, "1");
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.last().toStdString();
    EXPECT_EQ(f->txtname->text(), "FIVE STORES");
    EXPECT_EQ(f->txtdt->date(), QDate(2026, 5, 6));
}

} // namespace

namespace {

// A part payment the clerk typed stays his when the keys come back to the footer and pass
// the payment account again (after a line taken off), and the dues are the new net less
// it; only a payment the box proposed follows the net.
TEST_F(GstBill, ATypedPartPaymentStaysWhenTheKeysComeBackThroughTheAccount)
{
    FRMPUR2* f = open();
    // PEN 3 at 100 less 10 % and PEN 2 at 100, IGST 18 %: 555.00.
    typePens(f, "ig", "\n10\n");
    ASSERT_FALSE(HasFatalFailure());
    const auto toPayment = [&] {
        QTest::keyClick(f->MF2, Qt::Key_F2);
        QTest::keyClick(gst(f)->MF6, Qt::Key_F2);
        for (int i = 0; i < 4 && !f->TXTPAYMENT->hasFocus(); ++i)
            EXPECT_TRUE(typeIntoFocus(i == 1 && f->TXTPAYMOD->text().isEmpty() ? "ca\n" : "\n"));
        EXPECT_TRUE(f->TXTPAYMENT->hasFocus());
    };
    toPayment();
    EXPECT_EQ(f->TXTPAYMENT->text(), "555.00") << "a new bill's account proposes its net";
    EXPECT_EQ(f->TXTDUES->text(), "0.00");
    retype(f->TXTPAYMENT, "100\t");
    // The second line taken off: 318.60, rounded 319.
    clickCell(f->MF2, 1, 0);
    QTest::keyClick(f->MF2, Qt::Key_F7);
    toPayment();
    EXPECT_EQ(f->TXTPAYMENT->text(), "100");
    EXPECT_EQ(f->TXTDUES->text(), "219.00");
    env.answer(MessageBox::Yes);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.rows(YearEnv::yt("DPUR"), {"PAYMENT", "DUES"}), (QList<QStringList>{{"100", "219"}}));
}

// A payment that is no payment the bill takes is refused when Tab leaves its box, in the
// words Enter uses, and the keyboard stays in it; a figure it takes passes.
TEST_F(GstBill, ARefusedPaymentIsRefusedAtTabAsAtEnter)
{
    FRMPUR2* f = open();
    ASSERT_TRUE(typeIntoFocus("\n\nig\nac\npe\n3\n\n"));
    ASSERT_TRUE(typeInto(forms().loaded("FRMDIS"), "\n\n"));
    activate(f);
    QTest::keyClick(f->MF2, Qt::Key_F2);
    QTest::keyClick(gst(f)->MF6, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("\nca\n"));
    ASSERT_TRUE(f->TXTPAYMENT->hasFocus());
    struct Case
    {
        const char* typed;
        bool refused;
    } const cases[] = {{"12x", true}, {"5.25", true}, {"-5", true}, {"300", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        env.msgs.clear();
        retype(f->TXTPAYMENT, QString::fromLatin1(c.typed));
        QTest::keyClick(f->TXTPAYMENT, Qt::Key_Tab);
        EXPECT_EQ(f->TXTPAYMENT->hasFocus(), c.refused);
        EXPECT_EQ(env.msgs.texts().size(), c.refused ? 1 : 0) << env.msgs.texts().join('|').toStdString();
        if (!c.refused)
            continue;
        const QString atTab = env.msgs.last();
        env.msgs.clear();
        ASSERT_TRUE(typeIntoFocus("\n"));
        EXPECT_EQ(env.msgs.texts(), QStringList{atTab}) << "the words Enter uses";
        EXPECT_TRUE(f->TXTPAYMENT->hasFocus());
    }
    EXPECT_EQ(env.count("4DPUR"), 0);
}

} // namespace

namespace {

// A bill holds four tax rates: the item that would bring a fifth is refused at its line
// when it is picked, in the words the save uses, and the line stays empty; the summary
// and the net count the same four rates.
TEST_F(GstBill, TheItemOfAFifthTaxRateIsRefusedAtItsLine)
{
    for (const char* item : {"('G1', 'GAUZE', 100, 'PCS', 'PCS', 5, 2.5, 2.5)", "('C1', 'COTTON', 100, 'PCS', 'PCS', 12, 6, 6)",
                             "('E1', 'ENERGY', 100, 'PCS', 'PCS', 28, 14, 14)", "('L1', 'BLOOD BAG', 100, 'PCS', 'PCS', 0, 0, 0)"})
        env.exec(QStringLiteral("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, DUN, DAUN, TAX, DCGSTP, DSGSTP) VALUES")
                 + QLatin1String(item));
    FRMPUR2* f = open();
    ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\n"));
    const char* const four[] = {"pe", "ga", "co", "en"};
    for (const char* letters : four) {
        SCOPED_TRACE(letters);
        ASSERT_TRUE(typeIntoFocus(QLatin1String(letters) + QStringLiteral("\n1\n\n")));
        ASSERT_TRUE(typeInto(forms().loaded("FRMDIS"), "\n\n"));
        activate(f);
        ASSERT_TRUE(typeIntoFocus("\n\n\n\n\n"));
    }
    ASSERT_EQ(f->MF2->currentRow(), 4);
    // 400 and the tax at 9+9, 2.5+2.5, 6+6 and 14+14 %: 63.00.
    const QString net = gst(f)->LBLSBNETTOT->text();
    EXPECT_EQ(net, "463.00");
    env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("bl\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"LINE 5: ONLY FOUR TAX RATES IN ONE BILL"});
    EXPECT_EQ(f->MF2->text(4, Description - 1), "");
    EXPECT_EQ(f->MF2->currentRow(), 4);
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), net);
    EXPECT_EQ(gst(f)->LBLRATES->text(), "") << "the summary holds every rate the net counts";
    QStringList rates;
    for (QLabel* l : gst(f)->LBLTXP)
        rates << l->text();
    EXPECT_EQ(rates, (QStringList{"9+9%", "2.5+2.5%", "6+6%", "14+14%"}));
}

} // namespace
