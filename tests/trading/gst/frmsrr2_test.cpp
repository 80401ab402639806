// The GST sales return typed by keys: the trading bill screen in the sales return's
// colour and words, its number over both of its tables, the item's last sales to the
// party on F6, no proposed payment, and the rows priced or taxed as its lines.
#include "common/firm/appstate.h"
#include "ledgercheck.h"
#include "common/form/keys/callertag.h"
#include "db/schema.h"
#include "formdriver.h"
#include "printedpage.h"
#include "stubforms.h"
#include "masters/trading/frmsc.h"
#include "masters/mastersforms.h"
#include "testenv.h"
#include "tradingscreen.h"
#include "trading/gst/frmdis.h"
#include "trading/gst/frmpur2.h"
#include "trading/gst/frmsrr2.h"
#include "platform/forms/twips.h"
#include <QPushButton>
#include "trading/tradingforms.h"
#include "workingyear.h"

#include "common/grid/entrygrid.h"
#include "common/printout/namedreport.h"
#include "core/record_set.h"
#include "platform/forms/datebox.h"
#include "platform/forms/messagebox.h"
#include "users/rights.h"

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
        tradingscreen::seedYear(env);
        // The item list shows each item's code after its name.
        env.useSettings({{"PD_CODE_V_YN", "Y"}});
        for (const char* c : {"CGST SALE", "IGST SALE"})
            env.exec("INSERT INTO \"4CCAT\"(CC_NAME) VALUES(?)", {c});
        env.exec("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP, ADD1, ADD2, ADD3, FAX, LST) "
                 "VALUES('ACME STORES', 'Sundry Debtors', 'MAIN ROAD', 'TOWN', 'STATE', 'ACME & CO', 'GSTIN-ACME')");
        env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, DAUN, TAX, DCGSTP, DSGSTP, DHSN, D_PD_TY, OP_BAL) "
                 "VALUES('P1', 'PEN', 100, 0, 'PCS', 'PCS', 12, 6, 6, '9608', 'Y', 7)");
        env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, DAUN, TAX, DCGSTP, DSGSTP) "
                 "VALUES('C1', 'CHALK', 0, 0, 'BOX', 'BOX', 0, 0, 0)");
        env.exec("INSERT INTO \"4SUBM\"(SU_NO, SU_NAME, SU_TYPE, SU_EF, SU_AMT) VALUES(1, 'PACKING', 'Additive', 'Absolute', 25)");
    }
    FRMSRR2* open()
    {
        auto* f = showActive<FRMSRR2>();
        EXPECT_TRUE(f->txtdt->hasFocus()) << "a new bill takes the keys in its date box";
        return f;
    }
    static bool typeInto(Form* form, const QString& keys) { return tradingscreen::typeInto(form, keys); }
    // The class by its first letters, the party by its first letters: the grid follows.
    static void header()
    {
        ASSERT_TRUE(typeIntoFocus("\n\ncgst s\nac\n"));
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
    // The return typed by keys: PEN by its code, 2 at 100 less 10 % in the price pop-up,
    // PEN again, 3 at 100; PACKING (25) from the sundry list; CASH, 500 typed: 480 + 57.60
    // CGST/SGST + 25 = 562.60.
    void typeReturn(FRMSRR2* f)
    {
        header();
        ASSERT_TRUE(typeIntoFocus("p1\n2\n\n\n"));
        auto* dis = static_cast<FRMDIS*>(forms().loaded("FRMDIS"));
        ASSERT_NE(dis, nullptr);
        ASSERT_TRUE(typeInto(dis, "\n10\n"));
        activate(f);
        ASSERT_TRUE(typeIntoFocus("\n\n\n\n\n"));
        line(f, "pe", "3");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        ASSERT_TRUE(typeIntoFocus("pa\n"));
        QTest::keyClick(gst(f)->MF6, Qt::Key_F2);
        ASSERT_TRUE(typeIntoFocus("ca\n"));
        QTest::keyClick(f->TXTPAYMENT, Qt::Key_A, Qt::ControlModifier);
        ASSERT_TRUE(typeIntoFocus("500"));
    }
    static void load(FRMSRR2* f, const char* number) { tradingscreen::load(f, number); }
    QList<QStringList> stored() const
    {
        const auto rows = [this](const char* base, const QStringList& columns) {
            return env.rows(YearEnv::yt(base), columns);
        };
        return rows("SRR", {"BILL_NO", "SL", "ITEM", "QTY", "RATE", "AMOUNT", "TAX", "WT_NAME", "DCLASS", "fax", "LST",
                            "DAfd_rate", "DDIS_AMT", "D_CGST_P", "D_CGST_AMT", "D_SGST_AMT", "D_HSN_CODE", "DIST_unit"}) +
               rows("SRSUND", {"BILL_NO", "SL", "DES1", "DES2", "DES3", "DES4", "DES5", "DES6"}) +
               rows("DSRR", {"BILL_NO", "WT_NAME", "GROSS", "NET_AMOUNT", "PAY_MODE", "PAYMENT", "DUES", "DTX1_ON",
                             "DTX1_PER", "DTX1_AMT", "DTX1_PER2", "DTX1_AMT2", "DCLASS", "LST", "SUN_TOT"}) +
               rows("LEDGER", {"SRBILL_NO", "NAME", "DEBIT", "CREDIT", "m_group", "etype", "VOUCHER", "ac_name1"});
    }
    YearEnv env;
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
    EXPECT_FALSE(gst(f)->Frame2->isVisible());
    EXPECT_TRUE(gst(f)->Option1->isChecked());
    EXPECT_FALSE(f->TXTCHQDD->isVisible());
    EXPECT_TRUE(f->txtdt->hasFocus());

    header();
    EXPECT_EQ(gst(f)->txtclp->text(), "CGST SALE");
    EXPECT_EQ(f->txtname->text(), "ACME STORES");
    ASSERT_TRUE(f->MF2->hasFocus());
    // F3 on the items opens the item master with the sales return's word.
    QTest::keyClick(f->MF2, Qt::Key_F3);
    Form* sc = forms().loaded("FRMSC");
    ASSERT_TRUE(sc);
    EXPECT_EQ(sc->handOver().caller, CallerTag::SALES_RETURN);
    sc->Unload();
    activate(f);

    line(f, "pe", "2");
    EXPECT_EQ(f->MF2->text(0, 0), "PEN");
    EXPECT_EQ(f->MF2->text(0, 4), "200.00");
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "224.00");

    // F2 on the sundries goes straight to the payment account: no party bill number.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_TRUE(gst(f)->MF6->hasFocus());
    QTest::keyClick(gst(f)->MF6, Qt::Key_F2);
    EXPECT_TRUE(f->TXTPAYMOD->hasFocus());
    // F3 there opens the account master with the payment's word.
    const StubForms accountMaster({"FRMACN"}, Form::Kind::TopLevel);
    QTest::keyClick(f->TXTPAYMOD, Qt::Key_F3);
    Form* acn = forms().loaded("FRMACN");
    ASSERT_TRUE(acn);
    EXPECT_EQ(acn->handOver().caller, CallerTag::SALES_RETURN_PAY);
    acn->Unload();
    activate(f);
    QTest::mouseClick(f->TXTPAYMOD, Qt::LeftButton);
    // Taking the account proposes no payment.
    ASSERT_TRUE(typeIntoFocus("ca\n"));
    EXPECT_EQ(f->TXTPAYMOD->text(), "CASH");
    EXPECT_EQ(f->TXTPAYMENT->text(), "0.00");
    EXPECT_TRUE(f->TXTPAYMENT->hasFocus());
}

// The sales return stands in its own places: the tax summary at the left under the
// payment boxes, REPRINT and DELETE at the bottom right of the sundries, the item grid
// across the window and inside it.
TEST_F(SalesReturn, TheScreenHasItsOwnPlaces)
{
    FRMSRR2* f = open();
    const QWidget* summary = f->findChild<QGroupBox*>("Frame1");
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->geometry().topLeft(), twips::rect(120, 7800, 1, 1).topLeft());
    EXPECT_GT(summary->geometry().top(), f->TXTDUES->geometry().bottom());
    EXPECT_LT(summary->geometry().right(), gst(f)->MF6->geometry().left());
    EXPECT_EQ(f->CMDRP->geometry().topLeft(), twips::rect(11280, 9720, 1, 1).topLeft());
    EXPECT_GT(f->CMDRP->geometry().top(), gst(f)->MF6->geometry().bottom());
    EXPECT_GT(gst(f)->Command5->geometry().left(), f->CMDRP->geometry().right());
    EXPECT_EQ(f->MF2->geometry().topLeft(), twips::rect(840, 2400, 1, 1).topLeft());
    EXPECT_LE(f->MF2->geometry().right(), f->width());
    // The purchase bill keeps its own.
    EXPECT_EQ(showActive<FRMPUR2>()->CMDRP->geometry().topLeft(), twips::rect(1500, 7400, 1, 1).topLeft());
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
    ASSERT_TRUE(gst(f)->MF3->isVisible());
    QList<QStringList> shown;
    for (int r = 1; r <= 4; ++r) {
        QStringList cells;
        for (int c = 1; c <= 3; ++c)
            cells << (gst(f)->MF3->item(r, c) ? gst(f)->MF3->item(r, c)->text() : QString());
        shown << cells;
    }
    EXPECT_EQ(shown, (QList<QStringList>{{"9", "01-05-2025", "110"},
                                         {"5", "01-05-2025", "100"},
                                         {"3", "01-05-2025", "95"},
                                         {"", "", ""}}));
    // Enter goes back to the row's quantity.
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_FALSE(gst(f)->MF3->isVisible());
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
    EXPECT_EQ(gst(f)->LBLSBTOT->text(), "600.00");
    EXPECT_EQ(gst(f)->LBLTXP[0]->text(), "6+6%");
    EXPECT_EQ(gst(f)->LBLTX_ON[0]->text(), "600.00");
    EXPECT_FALSE(gst(f)->itemTotals().rates[1].used);
    EXPECT_EQ(gst(f)->netTotal(), money::Paise::wholeRupees(672));

    // The invoice prints the three lines stored, never the unpriced CHALK.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QTest::keyClick(gst(f)->MF6, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("ca\n"));
    QTest::keyClick(f->TXTPAYMENT, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(typeIntoFocus("0"));
    env.msgs.clear();
    env.msgs.answers = {MessageBox::Yes, MessageBox::Yes};
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.count("4SRR"), 3);
    QStringList items;
    const RecordSet& rows = gst(f)->printedInvoice().rows;
    for (int i = 0; i < rows.rowCount(); ++i)
        items << rows.value(i, "ITEM").toString();
    EXPECT_FALSE(items.contains("CHALK"));
    EXPECT_EQ(items.count("PEN"), 3);
    // Goods taken back: the tax note names the return.
    const report::Captions& captions = gst(f)->printedInvoice().captions;
    EXPECT_TRUE(captions.value("LBLTAX").startsWith("Sales return @ ")) << captions.value("LBLTAX").toStdString();
}

// The return by keys: Enter on the payment asks, Yes saves the four tables' rows, No to
// the print clears the screen for the next number; the return comes back by its number
// and an unchanged re-save writes the same rows.
TEST_F(SalesReturn, AReturnByKeysLandsWholeAndAReSaveWritesTheSameRows)
{
    FRMSRR2* f = open();
    typeReturn(f);
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "562.60");
    env.msgs.clear();
    env.msgs.answers = {MessageBox::Yes, MessageBox::No};
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", "PRINT INVOICE"}));
    const QList<QStringList> expected{
        {"1", "1", "PEN", "2", "90", "180", "12", "ACME STORES", "CGST SALE", "ACME & CO", "GSTIN-ACME", "90", "20", "6",
         "10.8", "10.8", "9608", "PCS"},
        {"1", "2", "PEN", "3", "100", "300", "12", "ACME STORES", "CGST SALE", "ACME & CO", "GSTIN-ACME", "100", "0", "6",
         "18", "18", "9608", "PCS"},
        {"1", "1", "PACKING", " ", " ", "25.00", "Additive", "Absolute"},
        {"1", "ACME STORES", "480", "562.6", "CASH", "500", "63", "480", "6", "28.8", "6", "28.8", "CGST SALE",
         "GSTIN-ACME", "25"},
        {"1", "Sales Return", "562.6", "0", "Sales", "SALE RET", "1", "ACME STORES"},
        {"1", "CASH", "0", "500", "Cash in Hands", "SALE RET", "1", "ACME STORES"},
        {"1", "ACME STORES", "0", "63", "Sundry Debtors", "SALE RET", "1", "Sales Return"},
        {"1", "ROUND OFF", "0.4", "0", "Expence (Indirect)", "SALE RET", "1", "ACME STORES"}};
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_EQ(f->txtname->text(), "");
    EXPECT_EQ(f->MF2->text(0, 0), "");
    EXPECT_TRUE(f->txtdt->hasFocus());

    load(f, "1");
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_EQ(f->MF2->text(1, 4), "300.00");
    EXPECT_EQ(f->TXTPAYMOD->text(), "CASH");
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "562.60");
    QTest::mouseClick(f->TXTPAYMENT, Qt::LeftButton);
    env.msgs.clear();
    env.msgs.answers = {MessageBox::Yes, MessageBox::No};
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", "PRINT INVOICE"}));
    EXPECT_EQ(stored(), expected);
}

// Yes to the print previews the invoice of the bill just saved, then the screen clears.
TEST_F(SalesReturn, YesToThePrintPreviewsTheSavedReturnThenTheScreenClears)
{
    // The layout is the program's setting, read at its start: the screen opens after it.
    env.useSettings({{"RPT_NO", 2}});
    FRMSRR2* f = open();
    typeReturn(f);
    const auto before = QApplication::topLevelWidgets().size();
    env.msgs.clear();
    env.msgs.answers = {MessageBox::Yes, MessageBox::Yes};
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", "PRINT INVOICE"}));
    EXPECT_GT(QApplication::topLevelWidgets().size(), before);
    EXPECT_EQ(env.count("4SRR"), 2);
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_EQ(f->MF2->text(0, 0), "");
}

// Yes to the print prints the return the save was handed, REPRINT of the reloaded
// return its stored rows: the same pages, with the stored lines, tax, net, words,
// payment and dues, and the party under its print name.
TEST_F(SalesReturn, ThePrintAtSaveAndTheReprintShowTheStoredReturn)
{
    env.useSettings({{"D_RPT_DUE_PT", 1}});
    FRMSRR2* f = open();
    // PEN 2 at 100 less 10 % and PEN 3 at 100 on IGST: 480 + 57.60 + PACKING 25; 500 paid.
    ASSERT_TRUE(typeIntoFocus("\n\nigst s\nac\n"));
    ASSERT_TRUE(typeIntoFocus("p1\n2\n\n\n"));
    ASSERT_TRUE(typeInto(forms().loaded("FRMDIS"), "\n10\n"));
    activate(f);
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n\n"));
    line(f, "pe", "3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("pa\n"));
    QTest::keyClick(gst(f)->MF6, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("ca\n"));
    QTest::keyClick(f->TXTPAYMENT, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(typeIntoFocus("500"));
    ASSERT_EQ(gst(f)->LBLSBNETTOT->text(), "562.60");
    env.msgs.clear();
    env.msgs.answers = {MessageBox::Yes, MessageBox::Yes};
    ASSERT_TRUE(typeIntoFocus("\n"));
    ASSERT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", "PRINT INVOICE"}));
    ASSERT_EQ(gst(f)->printedInvoice().name, "RPTIGST");
    const report::PageModel atSave = printedpage::laidOut(gst(f)->printedInvoice());
    printedpage::expectStoredFigures(atSave, env.rows(YearEnv::yt("SRR"), printedpage::LineColumns),
                                     env.rows(YearEnv::yt("DSRR"), printedpage::TotalsColumns).value(0),
                                     "Rupees Five Hundred Sixty Three only.");
    EXPECT_EQ(printedpage::of(atSave, "LBLPHD1"), QStringList{"ACME & CO"});

    load(f, "1");
    QTest::mouseClick(f->CMDRP, Qt::LeftButton);
    EXPECT_EQ(printedpage::texts(printedpage::laidOut(gst(f)->printedInvoice())), printedpage::texts(atSave));
}

// DELETE is for "ADM" alone and acts on the loaded return; with none loaded it says so.
TEST_F(SalesReturn, DeleteIsForAdmAndActsOnTheLoadedReturn)
{
    FRMSRR2* f = open();
    typeReturn(f);
    env.msgs.answers = {MessageBox::Yes, MessageBox::No};
    ASSERT_TRUE(typeIntoFocus("\n"));
    ASSERT_EQ(env.count("4SRR"), 2);
    // DELETE clicked, the messages it shows recorded afresh.
    const auto pressDelete = [&](std::initializer_list<MessageBox::Answer> answers) {
        env.msgs.clear();
        env.msgs.answers = answers;
        QTest::mouseClick(gst(f)->Command5, Qt::LeftButton);
    };
    // Each user signs in before opening the screen; the screen is closed in between.
    const auto signIn = [&](const char* type) {
        forms().unload("FRMSRR2");
        env.signInAs(QString::fromLatin1(type));
        f = open();
    };

    signIn("ADM");
    pressDelete({});
    EXPECT_EQ(env.msgs.texts(), QStringList{"NO SAVED SALES RETURN IS ON THE SCREEN: NOTHING WAS CHANGED"});

    signIn("SUADM");
    load(f, "1");
    pressDelete({});
    EXPECT_EQ(env.msgs.texts(),
              QStringList{rights::refusalText(rights::Step::DeleteTradingBill, "SUADM", "You are not Autorised")});
    EXPECT_EQ(env.count("4SRR"), 2);

    signIn("ADM");
    load(f, "1");
    pressDelete({MessageBox::No});
    EXPECT_EQ(env.count("4DSRR"), 1);
    pressDelete({MessageBox::Yes});
    EXPECT_EQ(env.msgs.texts(), (QStringList{"ARE YOU SURE TO DELETE "
                                             "SALES RETURN NO. 1 OF ACME STORES FOR 563.00, PAID 500.00 BY CASH",
                                             "SALES RETURN INVOICE HASBEEN DELETED SUCCESSFULLY"}));
    EXPECT_EQ(env.count("4SRR") + env.count("4SRSUND") + env.count("4DSRR"), 0);
    // Its rows stay on its day, reversed on the delete's; its number is not given again.
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), YearEnv::yt("LEDGER"), "SRBILL_NO = 1"));
    EXPECT_EQ(f->TXTKOT->text(), "2");
}

// The number box: a text not wholly a number names no bill, and entering and leaving the
// box unchanged keeps the lines typed.
TEST_F(SalesReturn, TheNumberBoxLoadsOnlyAWholeNumberAndKeepsTypedLines)
{
    FRMSRR2* f = open();
    typeReturn(f);
    env.msgs.answers = {MessageBox::Yes, MessageBox::No};
    ASSERT_TRUE(typeIntoFocus("\n"));
    // Return 2 is typed, not saved.
    header();
    line(f, "pe", "1");
    env.msgs.clear();
    load(f, "1abc");
    EXPECT_EQ(env.msgs.texts(), QStringList{"SALE RETURN BILL_NO NOT FOUND  "});
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_EQ(f->MF2->text(0, 4), "100.00");

    env.msgs.clear();
    load(f, "2");
    QTest::mouseClick(f->txtdt, Qt::LeftButton);
    QTest::keyClick(f->txtdt, Qt::Key_Up);
    ASSERT_TRUE(f->TXTKOT->hasFocus());
    QTest::mouseClick(f->txtdt, Qt::LeftButton);
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.last().toStdString();
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_EQ(f->MF2->text(0, 0), "PEN");
}

// A list hands a return over by the flag and the number box: the form loads it once and
// clears the flag.
TEST_F(SalesReturn, AListHandsAReturnOverOnce)
{
    FRMSRR2* f = open();
    typeReturn(f);
    env.msgs.answers = {MessageBox::Yes, MessageBox::No};
    ASSERT_TRUE(typeIntoFocus("\n"));
    f->Unload();
    // As a bill list does: the number in the box, the form shown opened for it.
    f = openFromList<FRMSRR2>(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_EQ(f->txtname->text(), "ACME STORES");
    EXPECT_EQ(f->MF2->text(1, 0), "PEN");
}

// A return of 1 x 12.30: the party is given back 12 whole rupees and ROUND OFF the 0.30,
// and the screen shows both beside the exact net, the dues following the rounded net.
TEST_F(SalesReturn, TheScreenShowsTheRoundedNetAndItsRoundOffAsPosted)
{
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, DAUN, TAX, DCGSTP, DSGSTP) "
             "VALUES('R1', 'RIBBON', 12.3, 0, 'PCS', 'PCS', 0, 0, 0)");
    FRMSRR2* f = open();
    header();
    line(f, "ri", "1");
    EXPECT_EQ(f->MF2->text(0, 4), "12.30");
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "12.30");
    EXPECT_EQ(f->LBLROUND->text(), "-0.30");
    EXPECT_EQ(f->LBLNETAMT->text(), "12.00");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QTest::keyClick(gst(f)->MF6, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("ca\n"));
    QTest::keyClick(f->TXTPAYMENT, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(typeIntoFocus("0"));
    env.msgs.clear();
    env.msgs.answers = {MessageBox::Yes, MessageBox::No};
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.rows(YearEnv::yt("DSRR"), {"NET_AMOUNT", "DUES"}), (QList<QStringList>{{"12.3", "12"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"NAME", "DEBIT", "CREDIT"}),
              (QList<QStringList>{{"Sales Return", "12.3", "0"}, {"ACME STORES", "0", "12"}, {"ROUND OFF", "0", "0.3"}}));
}

// F3 on a line, a new item saved in the item master, Esc: the item fills the line F3 was
// pressed on at once, as the sundry master's new sundry does.
TEST_F(SalesReturn, ANewItemFromF3FillsItsLineWhenTheMasterIsLeft)
{
    env.exec("INSERT INTO WTM (WT_NAME) VALUES ('PHARMACY')");
    FRMSRR2* f = open();
    header();
    line(f, "pe", "2");
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n\n"));
    ASSERT_EQ(f->MF2->currentRow(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    auto* sc = static_cast<FRMSC*>(forms().loaded("FRMSC"));
    ASSERT_NE(sc, nullptr);
    activate(sc);
    ASSERT_TRUE(sc->TXTNAME->hasFocus());
    ASSERT_TRUE(typeIntoFocus("GAUZE ROLL\n"));
    ASSERT_TRUE(sc->txtpr->hasFocus());
    QTest::keyClick(sc->txtpr, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(typeIntoFocus("40\n\n\n"));
    for (int i = 0; i < 12 && !sc->Command1->hasFocus(); ++i)
        ASSERT_TRUE(typeIntoFocus("\n"));
    ASSERT_TRUE(sc->Command1->hasFocus());
    ASSERT_TRUE(typeIntoFocus("\n"));
    ASSERT_EQ(env.msgs.last(), "OTHER CHARGES SAVED: GAUZE ROLL");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMSC"));
    activate(f);
    EXPECT_EQ(f->MF2->text(1, 0), "GAUZE ROLL");
    EXPECT_EQ(f->MF2->text(0, 0), "PEN");
}

} // namespace
