// The older purchase and sales return screens typed by keys: a party by its first
// letters, two items with quantities, F2, the discount and the VAT percent, Enter to
// save; the rows written, a reload with F7 and a re-save, the print question and DELETE.
#include "accounts/ledgers/ledger_open.h"
#include "ledgercheck.h"
#include "common/firm/appstate.h"
#include "common/grid/entrygrid.h"
#include "formdriver.h"
#include "printerrecorder.h"
#include "testenv.h"
#include "tradingformtest.h"
#include "tradingscreen.h"
#include "trading/counter/frmprrad.h"
#include "trading/counter/older_return_print.h"
#include "workingyear.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace frmprrad_test {

// The item list out of the way, so Enter in the editor takes its text.
void List1Hidden(FRMPRRAD* f) { f->List1->hide(); }

class OlderReturnScreen : public TradingFormTest
{
protected:
    OlderReturnScreen()
    {
        env.exec("UPDATE RPT SET VATP = 5"); // the VAT box starts with it
        env.exec("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP) VALUES('RAM TRADERS', 'Sundry Debtors')");
        env.exec("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP) VALUES('ACME', 'Sundry Creditors')");
        env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('S1', 'SOAP', 50, 5)");
        env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('O1', 'OIL', 100, 0)");
    }
    // Date and party, then SOAP x 2 (taxable) and OIL x 3, F2, 10 % off, 5 % VAT, Enter.
    static void typeReturn(FRMPRRAD* f)
    {
        ASSERT_TRUE(typeIntoFocus("\n\nra\n"));
        EXPECT_EQ(f->txtname->text(), "RAM TRADERS");
        ASSERT_TRUE(f->MF2->hasFocus());
        ASSERT_TRUE(typeIntoFocus("so\n2\n\n\n\noi\n3\n"));
        EXPECT_EQ(gridTexts(f->MF2).mid(0, 2),
                  (QList<QStringList>{{"SOAP", "2", "50.00", "100.00", "5"}, {"OIL", "3", "100.00", "300.00", "0"}}));
        QTest::keyClick(f->MF2, Qt::Key_F2);
        ASSERT_TRUE(f->TXTDISP->hasFocus());
        ASSERT_TRUE(typeIntoFocus("10\n"));
        ASSERT_TRUE(f->TXTTXP->hasFocus());
        QTest::keyClick(f->TXTTXP, Qt::Key_A, Qt::ControlModifier);
        ASSERT_TRUE(typeIntoFocus("5\n"));
    }
    QList<QStringList> ledger()
    {
        return env.rows(YearEnv::yt("LEDGER"), {"LRDATE", "NAME", "m_group", "DEBIT", "CREDIT", "PRBILL_NO",
                                                "SRBILL_NO", "VOUCHER", "etype", "ac_name1"});
    }
};

TEST_F(OlderReturnScreen, APurchaseReturnByKeysStoresItsLinesAndTwoPostings)
{
    // The report printer is the program's setting, in place before the screen opens.
    PrinterRecorder printers;
    ScopedPrinters guard(&printers);
    printers.addPrinter("PDF");
    env.useSettings({{"D_KOT_PRINTER", "PDF"}});
    auto* f = showActive<FRMPRRAD>();
    EXPECT_EQ(f->windowTitle(), "PURCHASE RETURN ENTRY");
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_FALSE(f->Command5->isVisible());
    // The VAT box starts with the settings' percent, read by this screen itself.
    EXPECT_EQ(f->TXTTXP->text(), "5");
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    typeReturn(f);
    EXPECT_TRUE(env.msgs.shown.empty()) << env.msgs.last().toStdString();
    EXPECT_EQ(env.count("PRR"), 2);
    EXPECT_EQ(env.count("DPRR"), 1);
    // 400 less 10 % is 360; 5 % of the taxable 100 is 5.
    EXPECT_EQ(env.scalar("SELECT NET_AMOUNT FROM DPRR").toInt(), 365);
    EXPECT_EQ(ledger(), (QList<QStringList>{
                            {today, "RAM TRADERS", "Sundry Debtors", "365", "0", "1", "0", "1", "PURC RET",
                             "Purchase Return A/c"},
                            {today, "Purchase Return A/c", "Purchase", "0", "365", "1", "0", "1", "PURC RET",
                             "RAM TRADERS"}}));
    // The screen is cleared for the next return.
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_TRUE(f->txtdt->hasFocus());
    EXPECT_EQ(f->MF2->text(0, 0), "");

    // Return 1 again: F7 takes SOAP out with its tax; the re-save replaces the rows.
    retype(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    EXPECT_EQ(f->txtname->text(), "RAM TRADERS");
    EXPECT_EQ(f->TXTDISP->text(), "10");
    EXPECT_EQ(f->LBLNETAMT->text(), "365.00");
    clickCell(f->MF2, 0, 0);
    QTest::keyClick(f->MF2, Qt::Key_F7);
    EXPECT_EQ(f->MF2->text(0, 0), "OIL");
    EXPECT_EQ(f->LBLNETAMT->text(), "270.00");
    QTest::mouseClick(f->TXTTXP, Qt::LeftButton);
    pressEnter(f->TXTTXP);
    EXPECT_EQ(env.count("PRR"), 1);
    EXPECT_EQ(env.count("DPRR"), 1);
    const QList<QStringList> rows = ledger();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][3], "270");
    EXPECT_EQ(rows[1][4], "270");

    // REPRINT prints the loaded return on the report printer, then readies a new one.
    retype(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(printers.jobs.size(), 1);
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_EQ(f->MF2->text(0, 0), "");
}

// Lines to the paisa by keys: a refused quantity keeps the line as it was (its amount
// agrees with it), a quantity whose line is past the largest amount is refused there,
// and a line of 0.40 is stored.
TEST_F(OlderReturnScreen, TheGridKeepsEveryLineToThePaisaAndRefusesAQuantityAsAQuantity)
{
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('W1', 'WAX', 50.25, 5)");
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('C1', 'CHALK', 0.40, 0)");
    auto* f = showActive<FRMPRRAD>();
    ASSERT_TRUE(typeIntoFocus("\n\nra\nwa\n"));
    EXPECT_EQ(gridTexts(f->MF2)[0], (QStringList{"WAX", "1", "50.25", "50.25", "5"}));
    for (const char* typed : {"-2", "abc", "99,99,99,99,999"}) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(typeIntoFocus(QString::fromLatin1(typed) + "\n"));
        EXPECT_EQ(gridTexts(f->MF2)[0], (QStringList{"WAX", "1", "50.25", "50.25", "5"}));
        EXPECT_EQ(f->MF2->currentColumn(), int(CounterForm::QTY));
    }
    EXPECT_EQ(env.msgs.texts(), (QStringList{"QTY CANNOT BE BELOW 0: \"-2\" WAS NOT TAKEN",
                                             "QTY \"abc\" IS NOT A QUANTITY THIS PROGRAM CAN HOLD",
                                             "QTY x RATE IS TOO LARGE FOR ONE LINE: \"99,99,99,99,999\" WAS NOT TAKEN"}));
    ASSERT_TRUE(typeIntoFocus("2\n\n\n\nch\n"));
    EXPECT_EQ(gridTexts(f->MF2).mid(0, 2),
              (QList<QStringList>{{"WAX", "2", "50.25", "100.50", "5"}, {"CHALK", "1", "0.40", "0.40", "0"}}));
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("\n"));
    QTest::keyClick(f->TXTTXP, Qt::Key_A, Qt::ControlModifier);
    env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("5\n"));
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.last().toStdString();
    EXPECT_EQ(env.rows("PRR", {"ITEM", "QTY", "RATE", "AMOUNT"}),
              (QList<QStringList>{{"WAX", "2", "50.25", "100.5"}, {"CHALK", "1", "0.4", "0.4"}}));
    // 100.90 with 5 % VAT on 100.50 (5.03): 105.93, a net of 106.
    EXPECT_EQ(env.rows("DPRR", {"gross", "sv_amt", "NET_AMOUNT"}), (QList<QStringList>{{"100.9", "5.03", "106"}}));
}

TEST_F(OlderReturnScreen, AHandedOverNumberIsUsedOnce)
{
    auto* f = forms().show<FRMPRRAD>(HandOver{.number = 12});
    activate(f);
    EXPECT_EQ(f->TXTKOT->text(), "12");
    typeReturn(f);
    EXPECT_EQ(env.scalar("SELECT BILL_NO FROM DPRR").toInt(), 12);
    // The next return is a new number, not the handed-over one again.
    EXPECT_EQ(f->TXTKOT->text(), "13");
}

// A return dated outside the working year is refused at the save with the keyboard put
// back in the date box; nothing is stored, and the date typed again saves it.
TEST_F(OlderReturnScreen, AReturnDatedOutsideTheYearIsRefusedWithTheKeyboardInTheDate)
{
    setWorkingYear();
    auto* f = showActive<FRMPRRAD>();
    ASSERT_TRUE(typeIntoFocus("\n"));
    ASSERT_TRUE(f->txtdt->hasFocus());
    QTest::keyClick(f->txtdt, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(typeIntoFocus("01-01-2020"));
    typeReturn(f);
    ASSERT_FALSE(env.msgs.texts().isEmpty());
    EXPECT_EQ(env.msgs.last(), "THE PURCHASE RETURN IS DATED 01/01/2020, OUTSIDE THE WORKING YEAR 01/04/2025 TO "
                               "31/03/2026: NOTHING WAS SAVED");
    EXPECT_TRUE(f->txtdt->hasFocus());
    EXPECT_EQ(env.count("PRR") + env.count("DPRR") + env.count("4LEDGER"), 0);
    QTest::keyClick(f->txtdt, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(typeIntoFocus("02-05-2025"));
    QTest::mouseClick(f->TXTTXP, Qt::LeftButton);
    pressEnter(f->TXTTXP);
    EXPECT_EQ(env.count("DPRR"), 1);
}

TEST_F(OlderReturnScreen, NothingIsSavedWithoutALine)
{
    auto* f = showActive<FRMPRRAD>();
    ASSERT_TRUE(typeIntoFocus("\n\nra\n"));
    QTest::mouseClick(f->TXTTXP, Qt::LeftButton);
    pressEnter(f->TXTTXP);
    EXPECT_EQ(env.msgs.last(), "NO BILL LINE TO SAVE");
    EXPECT_EQ(env.count("DPRR"), 0);
}

TEST_F(OlderReturnScreen, ASalesReturnAsksToPrintAndCreditsTheParty)
{
    PrinterRecorder printers;
    ScopedPrinters guard(&printers);
    printers.addPrinter("PDF");
    env.useSettings({{"D_KOT_PRINTER", "PDF"}});
    auto* f = showActive<OlderSalesReturnForm>();
    EXPECT_EQ(f->windowTitle(), "SALES RETURN ENTRY");
    EXPECT_TRUE(f->Command5->isVisible());
    env.answer(MessageBox::Yes);
    typeReturn(f);
    ASSERT_EQ(env.msgs.texts(), QStringList{"PRINT INVOICE"});
    ASSERT_EQ(printers.jobs.size(), 1);
    EXPECT_EQ(printers.jobs[0].printer, "PDF");
    EXPECT_EQ(env.count("SRR"), 2);
    EXPECT_EQ(env.count("DSRR"), 1);
    EXPECT_EQ(env.count("PRR"), 0);
    const QList<QStringList> rows = ledger();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].mid(1), (QStringList{"Sales Return A/c", "Sales", "365", "0", "0", "1", "1", "SALES RET",
                                           "RAM TRADERS"}));
    EXPECT_EQ(rows[1].mid(1), (QStringList{"RAM TRADERS", "Sundry Debtors", "0", "365", "0", "1", "1", "SALES RET",
                                           "Sales Return A/c"}));

    // DELETE acts only on a loaded return; then on return 1.
    env.msgs.clear();
    QTest::mouseClick(f->Command5, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), "NO SAVED RETURN IS ON THE SCREEN: NOTHING WAS CHANGED");
    EXPECT_EQ(env.count("SRR"), 2);
    retype(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    // It asks first: Enter alone answers No, which keeps the return and its postings.
    env.msgs.enterWhenOut = true;
    QTest::mouseClick(f->Command5, Qt::LeftButton);
    env.msgs.enterWhenOut = false;
    EXPECT_EQ(env.msgs.last(), "ARE YOU SURE TO DELETE RETURN NO. 1 OF RAM TRADERS FOR 365.00");
    EXPECT_EQ(env.msgs.shown.back().enterAnswers, MessageBox::No);
    EXPECT_EQ(env.count("SRR"), 2);
    EXPECT_EQ(ledger().size(), 2);
    env.answer(MessageBox::Yes);
    pressEnter(f->Command5);
    EXPECT_EQ(env.msgs.last(), "BILL HASBEEN DELETED SUCCESSFULLY");
    EXPECT_EQ(env.count("SRR") + env.count("DSRR"), 0);
    // Its postings stay on its day and are reversed on the delete's.
    EXPECT_EQ(ledger().size(), 4);
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), YearEnv::yt("LEDGER"), "SRBILL_NO = 1"));
}

TEST_F(OlderReturnScreen, TheNumberBoxAsksBeforeDroppingTypedLinesAndADrillDownLoadsTheReturn)
{
    auto* f = showActive<OlderSalesReturnForm>();
    env.answer(MessageBox::No);
    typeReturn(f);
    EXPECT_EQ(f->TXTKOT->text(), "2");
    // A line typed on the new return, then return 1 asked for: No keeps the line.
    ASSERT_TRUE(typeIntoFocus("\nra\n"));
    ASSERT_TRUE(typeIntoFocus("oi\n"));
    EXPECT_EQ(f->MF2->text(0, 0), "OIL");
    // An item neither named nor coded so is not written.
    clickCell(f->MF2, 1, 0);
    ASSERT_TRUE(typeIntoFocus("s"));
    // The list's search refuses a letter no item continues: no keys reach a name that is
    // no item, so it is put into the cell's editor as a fixture.
    f->Text2->setText("SOAPX");
    List1Hidden(f);
    pressEnter(f->Text2);
    EXPECT_EQ(env.msgs.last(), "BARCODE NOT FOUND");
    EXPECT_EQ(f->MF2->text(1, 0), "");
    env.msgs.clear();
    env.answer(MessageBox::No);
    retype(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE LINES ON THE SCREEN ARE NOT SAVED. LOAD RETURN NO. 1 ?"});
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_EQ(f->MF2->text(0, 0), "OIL");
    // The keyboard stays in the number box; the clerk goes on to the date.
    EXPECT_EQ(QApplication::focusWidget(), f->TXTKOT);
    QTest::keyClick(f->TXTKOT, Qt::Key_Tab);
    EXPECT_EQ(f->TXTKOT->text(), "2");

    // The ledger with item lines hands return 1 over: Yes drops the typed line.
    env.answer(MessageBox::Yes);
    ASSERT_TRUE(accounts::openLedgerDocument("r", 1, ""));
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_EQ(f->MF2->text(0, 0), "SOAP");
    EXPECT_EQ(f->MF2->text(1, 0), "OIL");
    EXPECT_EQ(f->LBLNETAMT->text(), "365.00");
    QTest::mouseClick(f->Command4, Qt::LeftButton);
    EXPECT_FALSE(forms().isLoaded("r"));
}

// The sales return by keys: the first entry of the item and party lists is found by
// typing; a line under an empty one is refused; the footer shows the amounts grouped.
TEST_F(OlderReturnScreen, TheSalesReturnFindsTheFirstEntriesAndShowsTheFooterGrouped)
{
    env.exec("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP) VALUES('ANAND', 'Cash in Hands')");
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('A1', 'ALOE', 600, 5)");
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('B1', 'BRUSH', 400, 0)");
    auto* f = showActive<OlderSalesReturnForm>();
    ASSERT_EQ(f->wlist->item(0)->text(), "ANAND");
    ASSERT_EQ(f->List1->item(0)->text(), "ALOE");
    QStringList headings;
    for (int c = 0; c < f->MF2->columnCount(); ++c)
        headings << f->MF2->horizontalHeaderItem(c)->text();
    EXPECT_EQ(headings, (QStringList{"DESCRIPTION", "QTY.", "RATE", "AMOUNT", ""}));
    ASSERT_TRUE(typeIntoFocus("\n\na\n"));
    EXPECT_EQ(f->txtname->text(), "ANAND");
    ASSERT_TRUE(f->MF2->hasFocus());
    ASSERT_TRUE(typeIntoFocus("a\n1\n\n\n\nb\n1\n"));
    EXPECT_EQ(gridTexts(f->MF2).mid(0, 3), (QList<QStringList>{{"ALOE", "1", "600.00", "600.00", "5"},
                                                               {"BRUSH", "1", "400.00", "400.00", "0"},
                                                               {"", "", "", "", ""}}));

    // Line 5 under the empty line 4: refused, the cursor on line 4.
    clickCell(f->MF2, 4, 0);
    ASSERT_TRUE(typeIntoFocus("s"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"INVALID SL.NO3"});
    EXPECT_EQ(f->MF2->currentRow(), 3);
    EXPECT_EQ(f->MF2->text(3, 0), "");

    // 1000 with 2.5 % off; 5 % VAT on the taxable 600.
    ASSERT_TRUE(f->MF2->hasFocus());
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(f->TXTDISP->hasFocus());
    ASSERT_TRUE(typeIntoFocus("2.5\n"));
    QTest::keyClick(f->TXTTXP, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(typeIntoFocus("5"));
    QTest::mouseClick(f->TXTDISP, Qt::LeftButton);
    EXPECT_EQ((QStringList{f->LBLDISAMT->text(), f->lbltot->text(), f->LBLSVAMT->text(), f->LBLNETAMT->text()}),
              (QStringList{"25.00", "1,000.00", "30.00", "1,005.00"}));
}

// The footer is worked out after every change to the lines: an item picked and left at
// quantity 1, then a new line, each shows TOTAL, VAT and NET at once, before either
// percent box is touched.
TEST_F(OlderReturnScreen, TheFooterFollowsAPickAtOneAndANewLine)
{
    for (const char* form : {"FRMPRRAD", "r"}) {
        SCOPED_TRACE(form);
        auto* f = form == QLatin1String("r") ? static_cast<FRMPRRAD*>(showActive<OlderSalesReturnForm>())
                                             : showActive<FRMPRRAD>();
        ASSERT_TRUE(typeIntoFocus("\n\nra\nso\n"));
        ASSERT_EQ(gridTexts(f->MF2).value(0), (QStringList{"SOAP", "1", "50.00", "50.00", "5"}));
        // 50 with 5 % VAT on it: 52.50, the net 52 (a half goes to the even rupee).
        EXPECT_EQ((QStringList{f->lbltot->text(), f->LBLSVAMT->text(), f->LBLNETAMT->text()}),
                  (QStringList{"50.00", "2.50", "52.00"}));
        clickCell(f->MF2, 1, 0);
        ASSERT_TRUE(typeIntoFocus("oi\n"));
        EXPECT_EQ((QStringList{f->lbltot->text(), f->LBLSVAMT->text(), f->LBLNETAMT->text()}),
                  (QStringList{"150.00", "2.50", "152.00"}));
        // Removing a line takes its figures off the footer as well.
        clickCell(f->MF2, 0, 0);
        QTest::keyClick(f->MF2, Qt::Key_F7);
        EXPECT_EQ((QStringList{f->lbltot->text(), f->LBLSVAMT->text(), f->LBLNETAMT->text()}),
                  (QStringList{"100.00", "0.00", "100.00"}));
        f->Unload();
    }
}

// The page printed after a save is the saved return's, and REPRINT prints the return
// as storage holds it (here changed by another desk after it was loaded), never the
// screen: its figures and words agree with each other and with the stored rows.
TEST_F(OlderReturnScreen, ThePrintIsTheSavedReturnAndReprintReadsTheStoredOne)
{
    auto* f = showActive<OlderSalesReturnForm>();
    QList<report::Page> pages;
    f->sendPrint = [&pages](const namedreport::Request& req) {
        const auto model = namedreport::pages(req, RptSettings{});
        if (!model)
            return model.status();
        pages << model->pages;
        return Status::success();
    };
    env.answer(MessageBox::Yes);
    typeReturn(f);
    ASSERT_EQ(env.msgs.texts(), QStringList{"PRINT INVOICE"});
    ASSERT_EQ(pages.size(), 1);
    const auto footer = [](const report::Page& p) {
        QStringList texts;
        for (const char* c : {"LBLkot", "LBLTOt", "LBLdisp", "LBLdisam", "LBLTxp", "LBLsvm", "LBLnet", "LBLnump"})
            texts << p.textsOf(QLatin1String(c)).join("|");
        return texts;
    };
    const QStringList saved{"1", "400.00", "Disc.  10 %", "40.00", " Vat 5 %", "5.00", "365.00",
                            "Rupees Three Hundred Sixty Five only."};
    EXPECT_EQ(footer(pages[0]), saved);
    EXPECT_EQ(env.rows("DSRR", {"gross", "discount", "sv_amt", "NET_AMOUNT"}),
              (QList<QStringList>{{"400", "40", "5", "365"}}));
    EXPECT_EQ(pages[0].textsOf("Text3"), (QStringList{"SOAP", "OIL"}));

    retype(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    env.exec("UPDATE SRR SET ITEM = 'CHALK' WHERE SL = 1");
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(footer(pages[1]), saved);
    EXPECT_EQ(pages[1].textsOf("Text3"), (QStringList{"CHALK", "OIL"}));
}

TEST(OlderReturnPrint, TheSalesReturnPageCarriesItsHeadingQuantitiesAndWords)
{
    using namespace trading::older;
    OlderReturn ret;
    ret.number = 4;
    ret.date = QDate(2024, 5, 6);
    ret.party = "RAM TRADERS";
    ret.lines = {{1, "SOAP", 2, money::Paise::fromRupees(50), money::Paise::wholeRupees(100), 5}};
    ret.percents = {0, 5};
    const namedreport::Request req = printRequest(salesReturn(), ret, "One Hundred Five", {});
    const auto model = namedreport::pages(req, RptSettings{});
    ASSERT_TRUE(model.ok()) << model.error().toStdString();
    QStringList texts;
    for (const auto& item : model->pages.value(0).items)
        texts << item.text;
    for (const char* t : {"SALES RETURN", "RAM TRADERS", "06-05-2024", "Qty", "SOAP", "2.00", "100.00",
                          "Disc.  0 %", " Vat 5 %", "105.00", "Rupees One Hundred Five only."})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(t))) << t;
}

} // namespace frmprrad_test

namespace frmprrad_test {

// A party typed that the list does not hold is refused where it is typed, naming it; the
// list's highlighted account is never taken in its place.
TEST_F(OlderReturnScreen, APartyNoAccountBeginsWithIsRefusedNotSwapped)
{
    auto* f = showActive<FRMPRRAD>();
    ASSERT_TRUE(typeIntoFocus("\n\nzed"));
    EXPECT_EQ(f->txtname->text(), "zed");
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"ACCOUNT NOT FOUND: \"zed\" IS NOT IN THE LIST"});
    EXPECT_TRUE(f->txtname->hasFocus());
    EXPECT_FALSE(f->MF2->hasFocus());
    ASSERT_TRUE(typeIntoFocus("\b\b\bra\n"));
    EXPECT_EQ(f->txtname->text(), "RAM TRADERS");
    EXPECT_TRUE(f->MF2->hasFocus());
}

} // namespace frmprrad_test

namespace frmprrad_test {

// The older returns save at Enter in VAT %, as the counter does, and say so beside their
// buttons in the counter's words, where the note is read whole.
TEST_F(OlderReturnScreen, EachSaysBesideItsButtonsThatEnterInVatSaves)
{
    const auto saysIt = [](Form* f) {
        const QLabel* note = nullptr;
        for (const QLabel* l : f->findChildren<QLabel*>())
            if (l->text() == "ENTER IN VAT % SAVES THE BILL")
                note = l;
        ASSERT_NE(note, nullptr) << f->windowTitle().toStdString();
        EXPECT_TRUE(note->isVisible());
        EXPECT_TRUE(f->rect().contains(note->geometry())) << "the note stands whole on the form";
        EXPECT_GE(note->width(), note->fontMetrics().horizontalAdvance(note->text()));
        for (const QPushButton* b : f->findChildren<QPushButton*>()) {
            if (b->isVisible()) {
                EXPECT_FALSE(b->geometry().intersects(note->geometry())) << b->text().toStdString();
            }
        }
        f->close();
        settle();
    };
    saysIt(showActive<FRMPRRAD>());
    saysIt(showActive<OlderSalesReturnForm>());
}

} // namespace frmprrad_test
