// The GST purchase return typed by keys: an IGST class, the party and two items priced
// through the price pop-up, a 5 % sundry, a payment; Yes saves into PRR, PRSUND, DPRR and
// LEDGER (Purchase Return Cr, the payment and the party Dr), "PRINT INVOICE" follows only
// a save that committed and prints the saved bill. The return comes back by its number
// and re-saves to the same rows; DELETE is for an "ADM" user; the print lays its rows out
// as the return does.
#include "printedpage.h"
#include "ledgercheck.h"
#include "typedgstbill.h"
#include "common/firm/appstate.h"
#include "common/document/billload.h"
#include "db/schema.h"
#include "db/database.h"
#include "db/tx.h"
#include "formdriver.h"
#include "masters/mastersforms.h"
#include "qtprint.h"
#include "testenv.h"
#include "trading/gst/frmdis.h"
#include "trading/gst/frmprr2.h"
#include "trading/bill/bill_store.h"
#include "trading/tradingforms.h"
#include "tradingscreen.h"
#include "workingyear.h"

#include "common/grid/entrygrid.h"
#include "platform/forms/datebox.h"
#include "platform/forms/messagebox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include "platform/report/pagemodel.h"
#include "users/rights.h"

#include <gtest/gtest.h>

namespace {

using namespace trading;
using tradingscreen::load;
using tradingscreen::typeInto;

class PurchaseReturn : public ::testing::Test
{
protected:
    PurchaseReturn()
    {
        tradingscreen::seedYear(env);
        env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, DAUN, TAX, DCGSTP, DSGSTP, DIGSTP, DHSN, "
                 "D_PD_TY, OP_BAL) VALUES('P1', 'PEN', 100, 0, 'PCS', 'PCS', 18, 9, 9, 18, '9608', 'Y', 7)");
        env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, DAUN, TAX, DCGSTP, DSGSTP, DIGSTP, DHSN) "
                 "VALUES('P2', 'PAD', 40, 0, 'PCS', 'PCS', 12, 6, 6, 12, '4820')");
        env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, DAUN, TAX, DCGSTP, DSGSTP, DIGSTP) "
                 "VALUES('P3', 'SALT', 20, 0, 'KG', 'KG', 0, 0, 0, 0)");
        env.exec("INSERT INTO \"4SUBM\"(SU_NO, SU_NAME, SU_TYPE, SU_EF, SU_AMT) VALUES(1, 'PACKING', 'Additive', 'Percentage', 5)");
        env.exec("INSERT INTO \"4SUBM\"(SU_NO, SU_NAME, SU_TYPE, SU_EF, SU_AMT) VALUES(2, 'POSTAGE', 'Additive', 'Absolute', 30)");
    }
    FRMPRR2* open()
    {
        auto* f = showActive<FRMPRR2>();
        EXPECT_TRUE(f->txtdt->hasFocus()) << "a new bill takes the keys in its date box";
        return f;
    }
    // An item by its first letters and a quantity, priced in the price pop-up as the
    // master gives it; the grid then moves on to the next row.
    static void line(FRMPRR2* f, const char* letters, const char* qty)
    {
        ASSERT_TRUE(typeIntoFocus(QString::fromLatin1(letters) + "\n" + QString::fromLatin1(qty) + "\n\n\n"));
        ASSERT_TRUE(forms().isLoaded("FRMDIS"));
        ASSERT_TRUE(typeInto(forms().loaded("FRMDIS"), "\n\n"));
        activate(f);
        ASSERT_TRUE(typeIntoFocus("\n\n\n\n\n"));
    }
    // The header by keys: the date, no code, the class and the party by their letters.
    static void header(const char* classLetters)
    {
        ASSERT_TRUE(typeIntoFocus(QStringLiteral("\n\n%1\nac\n").arg(QLatin1String(classLetters))));
    }
    // Enter on the payment, the save and print questions answered.
    void pay(FRMPRR2* f, const char* payment, MessageBox::Answer save, MessageBox::Answer print)
    {
        retype(f->TXTPAYMENT, QString::fromLatin1(payment));
        env.msgs.clear();
        env.answer(save);
        env.answer(print);
        ASSERT_TRUE(typeIntoFocus("\n"));
    }
    // The return's rows in its four tables, compared whole.
    QList<QList<QStringList>> returnRows() const
    {
        return {env.rows(YearEnv::yt("PRR"), LineColumns), env.rows(YearEnv::yt("PRSUND"), SundryColumns),
                env.rows(YearEnv::yt("DPRR"), TotalsColumns), env.rows(YearEnv::yt("LEDGER"), LedgerColumns)};
    }
    int billRows() const
    {
        return env.count("4PRR") + env.count("4PRSUND") + env.count("4DPRR") + env.count("4LEDGER");
    }

    const QStringList LineColumns{"BILL_NO", "BILL_DT", "TBL_NO", "WT_NAME", "SL",       "ICODE",   "ITEM",
                                  "QTY",     "RATE",    "AMOUNT", "TAX",     "DFNAME",   "DAD1",    "DCLASS",
                                  "BL_REM",  "DAD3",    "MOBILE", "LST",     "DREM",     "DIT_SL",  "Dbfd_rate",
                                  "DAfd_rate", "DIST_unit", "DTAX_AMT", "DPR_EX_TX_AMT", "D_CGST_P", "D_CGST_AMT",
                                  "D_HSN_CODE"};
    const QStringList SundryColumns{"BILL_NO", "WT_NAME", "SL", "DES1", "DES2", "DES3", "DES4", "DES5", "DES6"};
    const QStringList TotalsColumns{"BILL_NO",  "WT_NAME",  "GROSS",   "NET_AMOUNT", "PAY_MODE",
                                    "PAYMENT",  "DUES",     "BL_REM",  "DTX1_ON",    "DTX1_PER",
                                    "DTX1_AMT", "DTX2_ON",  "DTX2_PER", "DTX2_AMT",  "DCLASS",
                                    "LST",      "SUN_TOT"};
    const QStringList LedgerColumns{"PBILL_NO", "PRBILL_NO", "VOUCHER", "NAME", "DEBIT", "CREDIT", "m_group", "etype",
                                    "ac_name1"};
    YearEnv env;
};

TEST_F(PurchaseReturn, AReturnByKeysIsSavedPostedReloadedAndSavedAgainAlike)
{
    // The stock counts from the year's first day to the return's: today's year.
    startInTodaysYear();
    FRMPRR2* f = open();
    EXPECT_EQ(f->windowTitle(), "PURCHASE RETURN ENTRY SYSTEM");
    EXPECT_EQ(f->findChild<QLabel*>("Label22")->text(), "Pur. Ret. Type");
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_FALSE(f->TXTKOT->isEnabled());
    header("ig");
    EXPECT_EQ(gst(f)->txtclp->text(), "IGST PURCHASE");
    EXPECT_EQ(f->txtname->text(), "ACME TRADERS");
    ASSERT_TRUE(f->MF2->hasFocus());
    line(f, "pe", "3");
    line(f, "pa", "2");
    // 300 + 80 and IGST 54 + 9.60.
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "443.60");

    // F2 to the sundries, the 5 % sundry by its letters, F2 on to the payment account.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("pa\n"));
    EXPECT_EQ(gst(f)->MF6->text(0, 3), "19.00");
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "462.60");
    EXPECT_FALSE(f->TXTCHQDD->isVisible());
    QTest::keyClick(gst(f)->MF6, Qt::Key_F2);
    ASSERT_TRUE(f->TXTPAYMOD->hasFocus());
    ASSERT_TRUE(typeIntoFocus("ca\n"));
    EXPECT_EQ(f->TXTPAYMOD->text(), "CASH");

    // The price pop-up has been used: a digit typed before the end replaces the next one.
    retype(f->TXTPAYMENT, "1500");
    QTest::keyClick(f->TXTPAYMENT, Qt::Key_Home);
    QTest::keyClick(f->TXTPAYMENT, Qt::Key_Right);
    QTest::keyClicks(f->TXTPAYMENT, "7");
    EXPECT_EQ(f->TXTPAYMENT->text(), "1700");

    // 400 back in cash: the party owes 63 of the 463; Yes saves, No prints nothing.
    pay(f, "400", MessageBox::Yes, MessageBox::No);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", "PRINT INVOICE"}));
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_EQ(f->txtname->text(), "");
    EXPECT_TRUE(f->txtdt->hasFocus());

    EXPECT_EQ(env.rows(YearEnv::yt("PRR"), LineColumns),
              (QList<QStringList>{{"1", QDate::currentDate().toString(Qt::ISODate), "1", "ACME TRADERS", "1", "", "PEN",
                                   "3", "100", "300", "18", "MAIN ROAD", "TOWN", "IGST PURCHASE", " ", "STATE", "98",
                                   "GSTIN-ACME", " ", " ", "100", "100", "PCS", "0", "300", "9", "0", "9608"},
                                  {"1", QDate::currentDate().toString(Qt::ISODate), "1", "ACME TRADERS", "2", "", "PAD",
                                   "2", "40", "80", "12", "MAIN ROAD", "TOWN", "IGST PURCHASE", " ", "STATE", "98",
                                   "GSTIN-ACME", " ", " ", "40", "40", "PCS", "0", "80", "6", "0", "4820"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("PRSUND"), SundryColumns),
              (QList<QStringList>{{"1", "ACME TRADERS", "1", "PACKING", "5", "%", "19.00", "Additive", "Percentage"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("DPRR"), TotalsColumns),
              (QList<QStringList>{{"1", "ACME TRADERS", "380", "462.6", "CASH", "400", "63", " ", "300", "18", "54",
                                   "80", "12", "9.6", "IGST PURCHASE", "GSTIN-ACME", "19"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), LedgerColumns),
              (QList<QStringList>{
                  {"0", "1", "1", "Purchase Return", "0", "462.6", "Purchase", "PUR. RET.", "ACME TRADERS"},
                  {"0", "1", "1", "CASH", "400", "0", "Cash in Hands", "PUR. RET.", "ACME TRADERS"},
                  {"0", "1", "1", "ACME TRADERS", "63", "0", "Sundry Creditors", "PUR. RET.", "Purchase Return"},
                  {"0", "1", "1", "ROUND OFF", "0", "0.4", "Expence (Indirect)", "PUR. RET.", "ACME TRADERS"}}));

    // Back by its number: the screen shows it; an unchanged re-save writes the same rows.
    const auto saved = returnRows();
    load(f, "1");
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_EQ(f->txtname->text(), "ACME TRADERS");
    EXPECT_EQ(f->MF2->text(1, 0), "PAD");
    EXPECT_EQ(gst(f)->MF6->text(0, 0), "PACKING");
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "462.60");
    EXPECT_EQ(f->TXTPAYMENT->text(), "400.00");
    pay(f, "400.00", MessageBox::Yes, MessageBox::No);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", "PRINT INVOICE"}));
    EXPECT_EQ(returnRows(), saved);
    EXPECT_EQ(env.count("4PUR") + env.count("4DPUR"), 0);

    // The item picked again shows its stock lowered by the 3 returned (7 opening).
    ASSERT_TRUE(f->txtdt->hasFocus());
    header("ig");
    ASSERT_TRUE(typeIntoFocus("pe\n"));
    EXPECT_EQ(gst(f)->LBLSTOCK->text(), "STOCK   4");
}

// A return stored through the store: two lines taxed 9 + 9 % and 6 + 6 % and FREIGHT,
// 1,000 into CASH.
void storeReturn(int billNo, const char* party, const char* taxClass = "CGST PURCHASE")
{
    testbills::TypedGstBill b;
    b.proposedNo = billNo;
    b.date = QDate(2025, 5, 6);
    b.bill.taxClass = QString::fromLatin1(taxClass);
    b.bill.party = Party{party, "MAIN ROAD", "TOWN", "", "", "", "98", "", "GSTIN-9", "", ""};
    for (auto [i, item, amount, cgst] : {std::tuple{0, "PEN", "1,000.00", 9}, {1, "PAD", "500.00", 6}}) {
        ItemRow& r = b.bill.items[size_t(i)];
        tradingscreen::storedLine(r, item, amount, cgst);
        r.line.ITEM = QString::fromLatin1(item);
    }
    SundryRow& f = b.bill.sundries[0];
    f.cell[SundryName] = QStringLiteral("FREIGHT");
    f.cell[SundryAmount] = QStringLiteral("54.56");
    f.SUN_TYPE = QStringLiteral("Additive");
    f.SUN_EF = QStringLiteral("Absolute");
    b.payAccount = QStringLiteral("CASH");
    b.payment = 1000;
    db::Tx tx(db::data());
    const auto saved = saveTradingBill(tx, 4, testbills::read(b, GstPurchaseReturn), {});
    ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
    ASSERT_TRUE(tx.commit().ok());
}

// A new bill after a save starts its party afresh: Enter on the empty name opens the
// party list, and no party of the bill before is taken from a list the clerk has not seen.
TEST_F(PurchaseReturn, ANewBillAfterASaveTakesNoPartyOfTheLastOne)
{
    FRMPRR2* f = open();
    // The party from the list that Enter on the empty name opened.
    ASSERT_TRUE(typeIntoFocus("\n\nig\n\n"));
    ASSERT_TRUE(f->wlist->isVisible());
    ASSERT_TRUE(typeIntoFocus("ac\n"));
    ASSERT_EQ(f->txtname->text(), "ACME TRADERS");
    line(f, "pe", "3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QTest::keyClick(gst(f)->MF6, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("ca\n"));
    pay(f, "100", MessageBox::Yes, MessageBox::No);
    ASSERT_EQ(f->TXTKOT->text(), "2");
    ASSERT_TRUE(f->txtdt->hasFocus());
    ASSERT_TRUE(typeIntoFocus("\n\nig\n"));
    ASSERT_TRUE(f->txtname->hasFocus());
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_TRUE(f->wlist->isVisible());
    EXPECT_EQ(f->txtname->text(), "");
    EXPECT_TRUE(gst(f)->bill().party.name.isEmpty());
    EXPECT_FALSE(f->MF2->hasFocus());
}

TEST_F(PurchaseReturn, PrintInvoiceFollowsACommittedSaveAndPrintsTheSavedBill)
{
    FRMPRR2* f = open();
    header("ig");
    line(f, "pe", "1");
    // A refused save writes nothing, keeps the bill and asks nothing about printing; a
    // bill with no date is refused before the save question is asked.
    const struct
    {
        const char* name;
        const char* payment;
        QString date;
        QStringList said;
    } refusals[] = {
        {"a payment with no account", "100", QDate::currentDate().toString("dd/MM/yyyy"), {"SAVE INVOICE", NoPaymentMode}},
        {"no date", "0", QString(), {DateNotCorrect}},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.name);
        typeDate(f->txtdt, r.date);
        pay(f, r.payment, MessageBox::Yes, MessageBox::Yes);
        EXPECT_EQ(env.msgs.texts(), r.said);
        EXPECT_EQ(billRows(), 0);
        EXPECT_EQ(f->MF2->text(0, 0), "PEN");
        EXPECT_TRUE(gst(f)->printedInvoice().name.isEmpty());
    }
    typeDate(f->txtdt, QDate::currentDate().toString("dd/MM/yyyy"));

    // Saved with no payment, Yes prints the bill saved, under its number, then the
    // screen turns to the next bill.
    pay(f, "0", MessageBox::Yes, MessageBox::Yes);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", "PRINT INVOICE"}));
    const namedreport::Request& printed = gst(f)->printedInvoice();
    EXPECT_EQ(printed.name, "RPTIGST");
    EXPECT_EQ(printed.captions.value("LBLBLHD"), "PURCHASE RETURN INVOICE");
    EXPECT_EQ(printed.captions.value("LBLkot"), "1");
    EXPECT_EQ(printed.captions.value("LBLPHD1"), "ACME TRADERS");
    EXPECT_EQ(printed.rows.value(0, "ITEM").toString(), "PEN");
    EXPECT_EQ(env.count("4PRR"), 1);
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_EQ(f->txtname->text(), "");
}

// The print at save is made from the return the save was handed, and REPRINT of the
// reloaded return from its stored rows: the two give the same pages, whose lines, tax,
// net, words, payment and dues are the stored ones. Typed "3" and the price pop-up's
// "100.00" are read back as 3 and 100: the page shows the figures, not the texts.
TEST_F(PurchaseReturn, ThePrintAtSaveAndTheReprintShowTheStoredReturn)
{
    env.useSettings({{"D_RPT_DUE_PT", 1}});
    FRMPRR2* f = open();
    header("ig");
    line(f, "pe", "3");
    line(f, "pa", "2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("pa\n"));
    QTest::keyClick(gst(f)->MF6, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("ca\n"));
    pay(f, "400", MessageBox::Yes, MessageBox::Yes);
    ASSERT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", "PRINT INVOICE"}));
    ASSERT_EQ(gst(f)->printedInvoice().name, "RPTIGST");
    const report::PageModel atSave = printedpage::laidOut(gst(f)->printedInvoice());
    // 300 + 80, IGST 54 + 9.60, PACKING 19: 462.60, 400 paid and 63 due.
    printedpage::expectStoredFigures(atSave, env.rows(YearEnv::yt("PRR"), printedpage::LineColumns),
                                     env.rows(YearEnv::yt("DPRR"), printedpage::TotalsColumns).value(0),
                                     "Rupees Four Hundred Sixty Three only.");
    load(f, "1");
    QTest::mouseClick(f->CMDRP, Qt::LeftButton);
    EXPECT_EQ(printedpage::texts(printedpage::laidOut(gst(f)->printedInvoice())), printedpage::texts(atSave));
}

// A one-line IGST return with the new installation's 20 body lines prints on one page:
// the blank rows that fill the body stop where the totals would leave the page.
TEST_F(PurchaseReturn, AOneLineIgstReturnPrintsOnOnePage)
{
    env.useSettings({{"DBDL", 20}, {"D_RPT_DUE_PT", 1}});
    FRMPRR2* f = open();
    header("ig");
    line(f, "pe", "1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QTest::keyClick(gst(f)->MF6, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("ca\n"));
    pay(f, "0", MessageBox::Yes, MessageBox::Yes);
    ASSERT_EQ(gst(f)->printedInvoice().name, "RPTIGST");
    const report::PageModel laid = printedpage::laidOut(gst(f)->printedInvoice());
    ASSERT_EQ(laid.pages.size(), 1);
    printedpage::expectStoredFigures(laid, env.rows(YearEnv::yt("PRR"), printedpage::LineColumns),
                                     env.rows(YearEnv::yt("DPRR"), printedpage::TotalsColumns).value(0),
                                     "Rupees One Hundred Eighteen only.");
    // Blank rows still fill the body below the line.
    EXPECT_GT(gst(f)->printedInvoice().rows.rowCount(), 5);
}

TEST_F(PurchaseReturn, LayoutTwoPrintedTwiceKeepsItsBodyLinesAndTheA5PairsTheFirmsNumbers)
{
    storeReturn(1, "O'HARA", "SGST PURCHASE");
    // The captions beside the firm's numbers are the program's own, set at its start.
    env.startProgram();
    storeInYearRecord({{"CADD7", "PAN-7"}, {"CADD8", "GSTIN-8"}, {"CADD9", "BANK-9"}});
    env.useSettings({{"DBDL", 30}, {"DFTM", 1440}, {"DHECA", 300}, {"RPT_NO", 2}});
    const AppState& a = app();
    FRMPRR2* f = open();
    load(f, "1");
    QTest::mouseClick(f->CMDRP, Qt::LeftButton);
    const namedreport::Request first = gst(f)->printedInvoice();
    pressEnter(f->CMDRP);
    const namedreport::Request& second = gst(f)->printedInvoice();
    EXPECT_EQ(first.name, "RPTTRTM");
    EXPECT_EQ(first.captions.value("LBLBLHD"), "PURCHASE RETURN INVOICE");
    EXPECT_EQ(first.captions.value("LBLkot"), "1");
    // 1,794.56: the round-off, NET AMOUNT and the words agree on 1,795.
    EXPECT_EQ(first.captions.value("LBLSUND2"), "Round off (+)");
    EXPECT_EQ(first.captions.value("LBLSUND22"), ".44");
    EXPECT_EQ(first.captions.value("LBLSUND3"), "NET AMOUNT");
    EXPECT_EQ(first.captions.value("LBLSUND33"), "1,795.00");
    EXPECT_TRUE(first.captions.value("LBLnump").contains("NINETY FIVE", Qt::CaseInsensitive))
        << first.captions.value("LBLnump").toStdString();
    // 30 body lines less 1440 / 300 = 4 would be two lines and 24 blank rows; the page,
    // with the installation's margins, its due lines and the program's clauses, holds its
    // totals under two lines and 3 of them, both times.
    EXPECT_EQ(first.rows.rowCount(), 5);
    EXPECT_EQ(printedpage::laidOut(first).pages.size(), 1);
    EXPECT_EQ(second.rows.rowCount(), first.rows.rowCount());
    EXPECT_EQ(a.Rpt.DBDL, 30);

    // The layout and the point-of-sale mode are the program's settings, read at its
    // start: each is set with the screen closed, and the return loaded again.
    const auto reopenWith = [&](const auto& set) {
        forms().unload("FRMPRR2");
        set();
        f = open();
        load(f, "1");
        QTest::mouseClick(f->CMDRP, Qt::LeftButton);
    };
    reopenWith([&] { env.useSettings({{"RPT_NO", 7}}); });
    const namedreport::Request& a5 = gst(f)->printedInvoice();
    EXPECT_EQ(a5.name, "RPTTRTA5");
    const QStringList labels{"LBLPANC", "LBLPAN", "LBLCSTC", "LBLCST", "LBLCHD7"};
    QStringList got;
    for (const QString& l : labels)
        got << a5.captions.value(l);
    // The firm's GSTIN under its address; the PAN once, in the footer.
    EXPECT_EQ(got, (QStringList{"PAN", "PAN-7", "Bank Details : ", "BANK-9", "GSTIN NO : GSTIN-8"}));
    // The return names itself on the A5 layout too, and the supplier by its GSTIN; its
    // slab note says what it is, with the figures as amounts.
    EXPECT_EQ(a5.captions.value("LBLBLHD"), "PURCHASE RETURN INVOICE");
    EXPECT_EQ(a5.captions.value("LBLPHD5"), "GSTIN : GSTIN-9");
    EXPECT_EQ(a5.captions.value("LBLTAX"), "Purchase return @ 18 % on 1,000.00 GST = 180.00, @ 12 % on 500.00 GST = 60.00");
}

TEST_F(PurchaseReturn, AnUntaxedLineKeepsItsSlotAndAnAbsoluteSundryClearsAFormerPercentage)
{
    FRMPRR2* f = open();
    header("ig");
    line(f, "sa", "5");
    line(f, "pa", "2");
    EXPECT_EQ(gst(f)->LBLTXP[0]->text(), "0");
    EXPECT_EQ(gst(f)->LBLTX_ON[0]->text(), "100.00");
    EXPECT_EQ(gst(f)->LBLTXP[1]->text(), "12");
    EXPECT_EQ(gst(f)->LBLTX_ON[1]->text(), "80.00");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("pa\n"));
    EXPECT_EQ(gst(f)->MF6->text(0, 2), "%");
    EXPECT_EQ(gst(f)->MF6->text(0, 3), "9.00");
    // POSTAGE (30, absolute) typed over the same row: no rate and no "%" stay behind,
    // so the totals count 30 and not 5 % again.
    clickCell(gst(f)->MF6, 0, 0);
    ASSERT_TRUE(typeIntoFocus("po\n"));
    EXPECT_EQ((QStringList{gst(f)->MF6->text(0, 0), gst(f)->MF6->text(0, 1), gst(f)->MF6->text(0, 2), gst(f)->MF6->text(0, 3)}),
              (QStringList{"POSTAGE", "", "", "30.00"}));
    // 100 + 80 + 9.60 IGST + 30.
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "219.60");

    QTest::keyClick(gst(f)->MF6, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("ca\n"));
    pay(f, "0", MessageBox::Yes, MessageBox::No);
    EXPECT_EQ(env.rows(YearEnv::yt("DPRR"),
                       {"DTX1_ON", "DTX1_PER", "DTX1_AMT", "DTX2_ON", "DTX2_PER", "DTX2_AMT", "SUN_TOT"}),
              (QList<QStringList>{{"100", "0", "0", "80", "12", "9.6", "30"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("PRSUND"), {"DES1", "DES2", "DES3", "DES4", "DES6"}),
              (QList<QStringList>{{"POSTAGE", " ", " ", "30.00", "Absolute"}}));
}

// The tax summary shows a 0 % slab's figures with their paise; F7 on its line leaves no
// row of it behind, and a slot no line uses shows nothing.
TEST_F(PurchaseReturn, AnUntaxedSlabShowsItsPaiseAndF7LeavesNoRowOfIt)
{
    FRMPRR2* f = open();
    header("ig");
    line(f, "sa", "5");
    line(f, "pa", "2");
    const auto slot = [f](int i) {
        return QStringList{gst(f)->LBLTXP[i]->text(), gst(f)->LBLTX_ON[i]->text(), gst(f)->LBLTX_AMT[i]->text()};
    };
    EXPECT_EQ(slot(0), (QStringList{"0", "100.00", "0.00"}));
    EXPECT_EQ(slot(1), (QStringList{"12", "80.00", "9.60"}));
    EXPECT_EQ(slot(2), (QStringList{"", "", ""}));
    clickCell(f->MF2, 0, Description - 1);
    QTest::keyClick(f->MF2, Qt::Key_F7);
    EXPECT_EQ(slot(0), (QStringList{"12", "80.00", "9.60"}));
    EXPECT_EQ(slot(1), (QStringList{"", "", ""}));
    EXPECT_EQ(gst(f)->LBL_TOT_ON_CP->text(), "80.00");
    EXPECT_EQ(gst(f)->LBLTOT->text(), "89.60");
}

// A return whose first line is untaxed: the invoice's slab note still opens with what
// the bill is and names only the taxed slab.
TEST_F(PurchaseReturn, TheSlabNoteOfABillWhoseFirstLineIsUntaxedOpensWithItsWord)
{
    FRMPRR2* f = open();
    header("cg");
    line(f, "sa", "5");
    line(f, "pa", "2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QTest::keyClick(gst(f)->MF6, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("ca\n"));
    pay(f, "189", MessageBox::Yes, MessageBox::Yes);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", "PRINT INVOICE"}));
    EXPECT_EQ(gst(f)->printedInvoice().captions.value("LBLTAX"), "Purchase return @ 12 % on 80.00 GST = 9.60");
}

TEST_F(PurchaseReturn, DeleteIsForAnAdmUserAndTouchesNoPurchaseBill)
{
    storeReturn(1, "O'HARA");
    // A purchase bill of the same number.
    {
        testbills::TypedGstBill p;
        p.proposedNo = 1;
        p.date = QDate(2025, 5, 6);
        p.bill.party.name = QStringLiteral("O'HARA");
        p.bill.items[0].cell[Description] = QStringLiteral("PEN");
        p.bill.items[0].cell[Qty] = QStringLiteral("1");
        p.bill.items[0].cell[Rate] = p.bill.items[0].cell[Amount] = QStringLiteral("100.00");
        db::Tx tx(db::data());
        ASSERT_TRUE(saveTradingBill(tx, 4, testbills::read(p, GstPurchase), {}).ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    const auto purchase = env.rows(YearEnv::yt("LEDGER"), LedgerColumns, "WHERE etype = 'PURCHASE'");
    const int stored = billRows();
    // Each user signs in before opening the screen; the screen is closed in between.
    const auto signedInAs = [this](const char* type) {
        forms().unload("FRMPRR2");
        env.signInAs(QString::fromLatin1(type));
        return open();
    };
    FRMPRR2* f = signedInAs("ADM");
    QTest::mouseClick(gst(f)->Command5, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), billload::nothingLoadedMessage("PURCHASE RETURN"));

    for (const char* user : {"SUADM", "SADM"}) {
        f = signedInAs(user);
        load(f, "1");
        env.msgs.clear();
        QTest::mouseClick(gst(f)->Command5, Qt::LeftButton);
        EXPECT_EQ(env.msgs.texts(),
                  QStringList{rights::refusalText(rights::Step::DeleteTradingBill, QLatin1String(user), "You are not Autorised")});
    }
    f = signedInAs("ADM");
    load(f, "1");
    env.msgs.clear();
    env.answer(MessageBox::No);
    QTest::mouseClick(gst(f)->Command5, Qt::LeftButton);
    EXPECT_EQ(billRows(), stored);

    env.msgs.clear();
    env.answer(MessageBox::Yes);
    QTest::mouseClick(gst(f)->Command5, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"ARE YOU SURE TO DELETE "
                                             "PURCHASE RETURN NO. 1 OF O'HARA FOR 1,795.00, PAID 1,000.00 BY CASH",
                                             "PURCHASE RETURN INVOICE HASBEEN DELETED SUCCESSFULLY"}));
    EXPECT_EQ(env.count("4PRR") + env.count("4PRSUND") + env.count("4DPRR"), 0);
    // The return's rows stay on its day, reversed on the delete's; the purchase's stand.
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), LedgerColumns, "WHERE PBILL_NO = 1"), purchase);
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), YearEnv::yt("LEDGER"), "PRBILL_NO = 1"));
    EXPECT_EQ(env.count("4PUR"), 1);
    EXPECT_EQ(f->TXTKOT->text(), "2");
}

TEST_F(PurchaseReturn, AListRowOpensItsReturnWhenTheFormComesUp)
{
    storeReturn(1, "O'HARA");
    storeReturn(2, "ZETA");
    auto* f = openFromList<FRMPRR2>(2);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_EQ(f->txtname->text(), "ZETA");
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "1,794.56");
    // A number without a return says so in the return's words.
    env.msgs.clear();
    activate(f);
    load(f, "9");
    EXPECT_EQ(env.msgs.last(), "PURCHASE RETURN BILL_NO NOT FOUND  ");
}

} // namespace
