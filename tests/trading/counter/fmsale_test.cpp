// The counter sale screen by keys: a party, two items by name (the list's first entry
// among them), "Disc %" 10, Enter in "VAT %" saves; the print question, the rows, the
// number typed back and handed over, REPRINT and DELETE.
#include "moneyshown.h"
#include "common/firm/appstate.h"
#include "common/grid/entrygrid.h"
#include "formdriver.h"
#include "printerrecorder.h"
#include "testenv.h"
#include "tradingformtest.h"
#include "trading/counter/fmsale.h"
#include "trading/counter/frmkot.h"
#include "trading/counter/frmprrad.h"
#include "trading/registers/cancelled_bills.h"
#include "drawnfonts.h"

#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QGlyphRun>
#include <QRawFont>
#include <QScrollBar>
#include <QTest>
#include <QTextLayout>
#include <functional>
#include <gtest/gtest.h>

namespace fmsale_test {

class CounterScreen : public TradingFormTest
{
protected:
    CounterScreen()
    {
        env.exec("UPDATE RPT SET VATP = 5");
        env.exec("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP) VALUES('RAM TRADERS', 'Sundry Debtors')");
        env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('11', 'TEA', 500, 5)");
        env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('13', 'BUN', 5, 0)");
        env.printers.addPrinter("BILLPRN");
        env.printers.setDefault("BILLPRN");
    }
    // Party, TEA x 2 (taxable), BUN x 1, F2, 10 % off, Enter in "VAT %".
    static fmsale* typeBill()
    {
        auto* f = showActive<fmsale>();
        EXPECT_EQ(f->TXTTXP->text(), "5");
        // Number, date, no table, the party.
        EXPECT_TRUE(typeIntoFocus("\n\n\nra\n"));
        EXPECT_EQ(f->txtname->text(), "RAM TRADERS");
        EXPECT_TRUE(f->MF2->hasFocus());
        EXPECT_TRUE(typeIntoFocus("te\n2\n\n\n\nbu\n1\n"));
        EXPECT_EQ(gridTexts(f->MF2).mid(0, 2),
                  (QList<QStringList>{{"TEA", "2", "500.00", "1,000.00", "5"}, {"BUN", "1", "5.00", "5.00", "0"}}));
        QTest::keyClick(f->MF2, Qt::Key_F2);
        EXPECT_TRUE(f->TXTDISP->hasFocus());
        EXPECT_TRUE(typeIntoFocus("10\n"));
        EXPECT_TRUE(f->TXTTXP->hasFocus());
        return f;
    }
    QList<QStringList> totals()
    {
        return tableRows(env.db(), "COUNTER_DSALE",
                         {"BILL_NO", "TBL_NO", "WT_NAME", "gross", "discp", "discount", "sv_amt", "net_amount"});
    }
    // Every stored row of the counter bills but the time of saving.
    QList<QStringList> stored()
    {
        return tableRows(env.db(), "COUNTER_SALES", {"BILL_NO", "BILL_DT", "TBL_NO", "WT_NAME", "SL", "ITEM", "QTY",
                                                     "RATE", "AMOUNT", "TAX"})
               + tableRows(env.db(), "COUNTER_DSALE", {"BILL_NO", "BILL_DT", "TBL_NO", "WT_NAME", "gross", "discp",
                                                       "discount", "sv_amt", "net_amount", "vatp"});
    }
    // The texts of a control on the pages a print showed.
    static QStringList pageTexts(const report::Designer& d, const char* control)
    {
        QStringList texts;
        for (const report::Page& p : d.pages().pages)
            texts << p.textsOf(QLatin1String(control));
        return texts;
    }
};

TEST_F(CounterScreen, ABillByKeysIsSavedByEnterInVatPreviewedAndShownAgainByItsNumber)
{
    fmsale* f = typeBill();
    env.answer(MessageBox::Yes);
    pressEnter(f->TXTTXP);
    EXPECT_EQ(env.msgs.texts(), QStringList{"PRINT INVOICE"});
    EXPECT_EQ(tableRows(env.db(), "COUNTER_SALES", {"BILL_NO", "WT_NAME", "SL", "ICODE", "ITEM", "QTY", "RATE",
                                                     "AMOUNT", "TAX"}),
              (QList<QStringList>{{"1", "RAM TRADERS", "1", "0", "TEA", "2", "500", "1000", "5"},
                                  {"1", "RAM TRADERS", "2", "0", "BUN", "1", "5", "5", "0"}}));
    // 1,005 less 10 % is 904.50, to 904; VAT 5 % of the taxable 1,000 is 50.
    EXPECT_EQ(totals(), (QList<QStringList>{{"1", "<null>", "RAM TRADERS", "1005", "10", "100.5", "50", "954"}}));
    // Previewed, as every bill is: the clerk prints from the preview.
    EXPECT_TRUE(env.printers.jobs.isEmpty());
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_TRUE(gridTexts(f->MF2)[0][0].isEmpty());

    retype(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    EXPECT_EQ(f->txtname->text(), "RAM TRADERS");
    EXPECT_EQ(gridTexts(f->MF2).mid(0, 2),
              (QList<QStringList>{{"TEA", "2", "500.00", "1,000.00", "5"}, {"BUN", "1", "5.00", "5.00", "0"}}));
    EXPECT_EQ(f->TXTDISP->text(), "10");
    EXPECT_EQ(f->LBLNETAMT->text(), "954.00");

    // REPRINT previews the loaded bill whole and keeps it on the screen: DELETE after it
    // deletes that bill.
    QStringList printedLines;
    f->showPrint = [&](const report::Designer& d) { printedLines = pageTexts(d, "Text3"); };
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"PRINT INVOICE"});
    EXPECT_EQ(printedLines, (QStringList{"TEA", "BUN"}));
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_EQ(f->txtname->text(), "RAM TRADERS");
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->Command5, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), "BILL NO. 1 HASBEEN DELETED SUCCESSFULLY");
    EXPECT_EQ(env.count("COUNTER_DSALE"), 0);

    // The screen has no stored bill now: REPRINT prints nothing and says so.
    printedLines = {"none"};
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), "NO SAVED BILL IS ON THE SCREEN: NOTHING WAS PRINTED");
    EXPECT_EQ(printedLines, QStringList{"none"});
}

// A box of a loaded bill typed over (not its lines) is unsaved work too: another number
// typed into BILL NO asks before it goes, No keeping the bill as typed.
TEST_F(CounterScreen, AnotherNumberAsksBeforeAChangedBoxOfTheLoadedBillGoes)
{
    for (int bill = 0; bill < 2; ++bill) {
        fmsale* f = typeBill();
        env.answer(MessageBox::No);
        pressEnter(f->TXTTXP);
        forms().unloadAll();
    }
    auto* f = showActive<fmsale>();
    retype(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    ASSERT_EQ(f->TXTDISP->text(), "10");
    retype(f->TXTDISP, "20");
    env.msgs.clear();
    env.answer(MessageBox::No);
    retype(f->TXTKOT, "2");
    pressEnter(f->TXTKOT);
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE LINES ON THE SCREEN ARE NOT SAVED. LOAD BILL NO. 2 ?"});
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_EQ(f->TXTDISP->text(), "20");
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    retype(f->TXTKOT, "2");
    pressEnter(f->TXTKOT);
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_EQ(f->TXTDISP->text(), "10");
    // Loaded and left alone, it goes without a question.
    env.msgs.clear();
    retype(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join(" | ").toStdString();
    EXPECT_EQ(f->TXTKOT->text(), "1");
}

// A new bill's party taken, no line yet, is no line the load's question
// names: a saved bill loads over them without it, and a line typed still asks. On the
// loaded bill, whose lines take no typing, Enter on the empty party goes on to Disc %.
TEST_F(CounterScreen, ALoadOverNoTypedLineAsksNothingAndTheLoadedPartyGoesOnToDisc)
{
    fmsale* f = typeBill();
    env.answer(MessageBox::No);
    pressEnter(f->TXTTXP);
    ASSERT_EQ(f->TXTKOT->text(), "2");
    struct Case
    {
        const char* typed; // keys from the table box
        bool asks;
    } const cases[] = {{"\nra\n", false}, {"\nra\nte\n1\n", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        forms().unloadAll();
        f = showActive<fmsale>();
        ASSERT_TRUE(typeIntoFocus("\n\n"));
        ASSERT_TRUE(f->TXTTBL->hasFocus());
        ASSERT_TRUE(typeIntoFocus(QLatin1String(c.typed)));
        env.msgs.clear();
        env.answer(MessageBox::Yes);
        retype(f->TXTKOT, "1");
        pressEnter(f->TXTKOT);
        EXPECT_EQ(env.msgs.texts(), c.asks ? QStringList{"THE LINES ON THE SCREEN ARE NOT SAVED. LOAD BILL NO. 1 ?"}
                                           : QStringList{});
        EXPECT_EQ(f->txtname->text(), "RAM TRADERS") << "bill 1 loaded";
    }
    // The loaded bill: the party emptied, Enter takes no party and goes on past the
    // closed lines to Disc %.
    ASSERT_FALSE(f->MF2->isEnabled());
    retype(f->txtname, "");
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_TRUE(f->TXTDISP->hasFocus());
}

// The page previewed after a save is the saved bill's, and REPRINT previews the bill as
// storage holds it (here changed by another desk after it was loaded), never the
// screen: its figures and words agree with each other and with the stored rows.
TEST_F(CounterScreen, ThePrintIsTheSavedBillAndReprintReadsTheStoredOne)
{
    fmsale* f = typeBill();
    QList<report::PageModel> pages;
    f->showPrint = [&pages](const report::Designer& d) { pages << d.pages(); };
    env.answer(MessageBox::Yes);
    pressEnter(f->TXTTXP);
    ASSERT_EQ(env.msgs.texts(), QStringList{"PRINT INVOICE"});
    ASSERT_EQ(pages.size(), 1);
    const auto footer = [](const report::PageModel& m) {
        QStringList texts;
        for (const char* c : {"lblkot", "LBLWT", "lbltot", "LBLdisp", "LBLdisam", "LBLTxp", "LBLsvm", "LBLnet",
                              "lblnump"})
            texts << m.pages.value(0).textsOf(QLatin1String(c)).join("|");
        return texts;
    };
    // 1,005 less 10 % is 904.50, to 904; VAT 5 % of the taxable 1,000 is 50: 954.
    const QStringList saved{"1",        "RAM TRADERS", "1,005.00", "Disc.  10 %",
                            "100.50",   " Vat 5 %",    "50.00",    "954.00",
                            "Rupees Nine Hundred Fifty Four only."};
    EXPECT_EQ(footer(pages[0]), saved);
    EXPECT_EQ(totals(), (QList<QStringList>{{"1", "<null>", "RAM TRADERS", "1005", "10", "100.5", "50", "954"}}));
    EXPECT_EQ(pages[0].pages.value(0).textsOf("Text3"), (QStringList{"TEA", "BUN"}));

    retype(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    env.exec("UPDATE COUNTER_SALES SET ITEM = 'CHAI' WHERE SL = 1");
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(footer(pages[1]), saved);
    EXPECT_EQ(pages[1].pages.value(0).textsOf("Text3"), (QStringList{"CHAI", "BUN"}));
}

TEST_F(CounterScreen, AHandedOverNumberLoadsItsBillAndDeleteSaysWhenNothingWentOrWhatWent)
{
    fmsale* f = typeBill();
    env.answer(MessageBox::No);
    pressEnter(f->TXTTXP);
    EXPECT_TRUE(env.printers.jobs.isEmpty());
    QTest::mouseClick(f->Command5, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), "NO SAVED BILL IS ON THE SCREEN: NOTHING WAS CHANGED");
    // Another screen hands bill 1 over, as a list's Enter on its row does.
    ASSERT_EQ(openFromList<fmsale>(1), f);
    EXPECT_EQ(f->txtname->text(), "RAM TRADERS");
    // DELETE asks first, naming the bill; No keeps it.
    env.msgs.clear();
    env.answer(MessageBox::No);
    QTest::mouseClick(f->Command5, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"ARE YOU SURE TO DELETE COUNTER BILL NO. 1 OF RAM TRADERS FOR 954.00"});
    EXPECT_EQ(env.msgs.shown.back().enterAnswers, MessageBox::No);
    EXPECT_EQ(env.count("COUNTER_DSALE"), 1);
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->Command5, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), "BILL NO. 1 HASBEEN DELETED SUCCESSFULLY");
    EXPECT_EQ(env.count("COUNTER_SALES"), 0);
    EXPECT_EQ(env.count("COUNTER_DSALE"), 0);
    // The deleted bill leaves the screen, which is ready for the next bill under a new
    // number: the deleted one is never given again; its lines stay in the cancelled
    // bills with its reason, and with what took it from 1,005 to the 954 it billed.
    EXPECT_TRUE(gridTexts(f->MF2)[0][0].isEmpty());
    EXPECT_TRUE(f->txtname->text().isEmpty());
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_EQ(tableRows(env.db(), "\"4SALES_CAN\"", {"BILL_NO", "CAN_DES", "WT_NAME", "ITEM", "QTY", "RATE", "AMOUNT"}),
              (QList<QStringList>{{"1", "COUNTER BILL DELETED", "RAM TRADERS", "TEA", "2", "500", "1000"},
                                  {"1", "COUNTER BILL DELETED", "RAM TRADERS", "BUN", "1", "5", "5"},
                                  {"1", "COUNTER BILL DELETED", "RAM TRADERS", "DISCOUNT", "<null>", "<null>", "-100.5"},
                                  {"1", "COUNTER BILL DELETED", "RAM TRADERS", "VAT", "<null>", "<null>", "50"},
                                  {"1", "COUNTER BILL DELETED", "RAM TRADERS", "ROUND OFF", "<null>", "<null>", "-0.5"}}));
    // Every line of the trace carries the day of the delete.
    EXPECT_EQ(tableRows(env.db(), "\"4SALES_CAN\"", {"CAN_DT"}),
              QList<QStringList>(5, {QDate::currentDate().toString(Qt::ISODate)}));
    // The next bill typed is stored under that new number, beside the deleted one's trace.
    ASSERT_TRUE(typeIntoFocus("\n\nra\nbu\n3\n"));
    QTest::keyClick(f->MF2, Qt::Key_F2);
    env.answer(MessageBox::No);
    ASSERT_TRUE(typeIntoFocus("\n\n"));
    EXPECT_EQ(totals(), (QList<QStringList>{{"2", "<null>", "RAM TRADERS", "15", "0", "0", "0", "15"}}));
}

// The footer says where the net's rounding went: 60 + 90 with VAT 5 % (7.50) is
// 157.50, shown as ROUND OFF 0.50 above the NET AMOUNT of 158.00, the figure the roll
// prints; the next bill starts at 0.00 and the bill loaded again shows it.
TEST_F(CounterScreen, TheFooterShowsTheRoundOffBetweenTheFiguresAndTheNet)
{
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('21', 'IDLI', 60, 5), "
             "('22', 'VADA', 90, 5)");
    auto* f = showActive<fmsale>();
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n"));
    ASSERT_TRUE(f->MF2->hasFocus());
    ASSERT_TRUE(typeIntoFocus("id\n1\n\n\n\nva\n1\n"));
    EXPECT_EQ(f->lbltot->text(), "150.00");
    EXPECT_EQ(f->LBLSVAMT->text(), "7.50");
    EXPECT_EQ(f->LBLRNDAMT->text(), "0.50");
    EXPECT_EQ(f->LBLNETAMT->text(), "158.00");
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("\n"));
    QList<report::PageModel> pages;
    f->showPrint = [&pages](const report::Designer& d) { pages << d.pages(); };
    env.answer(MessageBox::Yes);
    pressEnter(f->TXTTXP);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].pages.value(0).textsOf(QLatin1String("lblpayment")), QStringList{"0.50"});
    EXPECT_EQ(totals(), (QList<QStringList>{{"1", "<null>", "", "150", "0", "0", "7.5", "158"}}));
    // The next bill's footer: nothing rounded yet.
    EXPECT_EQ(f->LBLNETAMT->text(), "0.00");
    EXPECT_EQ(f->LBLRNDAMT->text(), "0.00");
    retype(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    EXPECT_EQ(f->LBLRNDAMT->text(), "0.50");
    EXPECT_EQ(f->LBLNETAMT->text(), "158.00");
}

// The net is the exact figure rounded once to the rupee: 128.70 and VAT 5 % (6.44) is
// 135.00 with ROUND OFF -0.14, on the screen and in the rows (rounding the total to 129
// before the VAT went on made it 136.00). The bill reloaded and a figure typed in "VAT %"
// in passing (REPRINT, then Shift+Tab) asks before Enter saves it again, No the default;
// a new bill's Enter saves without a question.
TEST_F(CounterScreen, TheNetIsRoundedOnceAndAReloadedBillAsksBeforeEnterSavesIt)
{
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('31', 'THALI', 64.35, 5)");
    auto* f = showActive<fmsale>();
    ASSERT_TRUE(typeIntoFocus("\n\n\n\nth\n2\n"));
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("\n"));
    ASSERT_TRUE(f->TXTTXP->hasFocus());
    EXPECT_EQ((QStringList{f->lbltot->text(), f->LBLSVAMT->text(), f->LBLRNDAMT->text(), f->LBLNETAMT->text()}),
              (QStringList{"128.70", "6.44", "-0.14", "135.00"}));
    f->showPrint = [](const report::Designer&) {};
    env.answer(MessageBox::No);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"PRINT INVOICE"});
    EXPECT_EQ(totals(), (QList<QStringList>{{"1", "<null>", "", "128.7", "0", "0", "6.44", "135"}}));
    const QList<QStringList> before = stored();

    // Bill 1 back by keys from the date box, REPRINT, then Shift+Tab to "VAT %".
    ASSERT_TRUE(f->txtdt->hasFocus());
    QTest::keyClick(f->txtdt, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(f->TXTKOT->hasFocus());
    ASSERT_TRUE(typeIntoFocus("1\n"));
    ASSERT_FALSE(f->MF2->isEnabled()) << "bill 1 loaded";
    f->Command2->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    ASSERT_TRUE(f->Command2->hasFocus());
    QTest::keyClick(f->Command2, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(f->TXTTXP->hasFocus());
    env.msgs.clear();
    env.msgs.enterWhenOut = true;
    QTest::keyClick(f->TXTTXP, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(typeIntoFocus("3"));
    EXPECT_EQ(f->LBLNETAMT->text(), "133.00");
    ASSERT_TRUE(typeIntoFocus("\n"));
    const QString again = "BILL NO. 1 IS SAVED ALREADY: SAVE IT AGAIN AS THE SCREEN SHOWS IT?";
    ASSERT_EQ(env.msgs.texts(), QStringList{again});
    EXPECT_EQ(env.msgs.shown.back().enterAnswers, MessageBox::No);
    EXPECT_EQ(stored(), before);
    EXPECT_TRUE(f->TXTTXP->hasFocus());
    // Yes saves it at the percent typed.
    env.msgs.clear();
    env.msgs.enterWhenOut = false;
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.msgs.texts(), (QStringList{again, "PRINT INVOICE"}));
    EXPECT_EQ(totals(), (QList<QStringList>{{"1", "<null>", "", "128.7", "0", "0", "3.86", "133"}}));
}

// A bill charged at a VAT percent other than the default comes back at its own: the
// reload, REPRINT and an unchanged re-save give the bill as it was charged. Leaving
// "VAT %" by Tab works the footer out, so the screen shows what Enter saves.
TEST_F(CounterScreen, ABillComesBackPrintsAndSavesAgainAtTheVatPercentItWasChargedAt)
{
    env.exec("UPDATE RPT SET VATP = 4");
    auto* f = showActive<fmsale>();
    EXPECT_EQ(f->TXTTXP->text(), "4");
    ASSERT_TRUE(typeIntoFocus("\n\n\nra\nte\n2\n1,250\n"));
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("\n\b"));
    ASSERT_TRUE(f->TXTTXP->hasFocus());
    EXPECT_EQ(f->LBLNETAMT->text(), "2,500.00");
    // The footer follows the percent at each key: what it shows is what Enter saves.
    ASSERT_TRUE(typeIntoFocus("5"));
    EXPECT_EQ(f->LBLSVAMT->text(), "125.00");
    EXPECT_EQ(f->LBLNETAMT->text(), "2,625.00");
    QTest::keyClick(f->TXTTXP, Qt::Key_Tab);
    EXPECT_FALSE(f->TXTTXP->hasFocus());
    EXPECT_EQ(f->LBLSVAMT->text(), "125.00");
    EXPECT_EQ(f->LBLNETAMT->text(), "2,625.00");
    env.answer(MessageBox::No);
    QTest::mouseClick(f->TXTTXP, Qt::LeftButton);
    pressEnter(f->TXTTXP);
    EXPECT_EQ(totals(), (QList<QStringList>{{"1", "<null>", "RAM TRADERS", "2500", "0", "0", "125", "2625"}}));
    const QList<QStringList> before = stored();
    // The screen is ready for the next bill at the default percent.
    EXPECT_EQ(f->TXTTXP->text(), "4");

    retype(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    EXPECT_EQ(f->TXTTXP->text(), "5");
    EXPECT_EQ(f->LBLSVAMT->text(), "125.00");
    EXPECT_EQ(f->LBLNETAMT->text(), "2,625.00");
    QStringList net, vat, words;
    f->showPrint = [&](const report::Designer& d) {
        net = pageTexts(d, "LBLnet");
        vat = pageTexts(d, "LBLTxp");
        words = pageTexts(d, "lblnump");
    };
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(net, QStringList{"2,625.00"});
    EXPECT_EQ(vat, QStringList{" Vat 5 %"});
    ASSERT_EQ(words.size(), 1);
    EXPECT_TRUE(words[0].contains("Six Hundred Twenty Five", Qt::CaseInsensitive)) << words[0].toStdString();

    retype(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    QTest::mouseClick(f->TXTTXP, Qt::LeftButton);
    pressEnter(f->TXTTXP);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"BILL NO. 1 IS SAVED ALREADY: SAVE IT AGAIN AS THE SCREEN SHOWS IT?",
                                             "PRINT INVOICE"}));
    EXPECT_EQ(stored(), before);
}

// A text that is no table, left in the table box by Tab, is refused when the bill is
// saved, naming it; nothing is stored and the keyboard is back in the box.
// The table box refuses by one check wherever it is left: Enter, Tab and a click on the
// lines say the same words, the keyboard back in the box, and nothing is saved.
TEST_F(CounterScreen, ATextThatIsNoTableIsRefusedByEnterTabAndAClickAlike)
{
    env.exec("INSERT INTO TBL(TBL_NO, TBL_NAME, BNR) VALUES(2, 'T2', 0)");
    auto* f = showActive<fmsale>();
    ASSERT_TRUE(typeIntoFocus("\n\n"));
    ASSERT_TRUE(f->TXTTBL->hasFocus());
    for (const char* typed : {"abc", "T2"}) {
        const QString words = *typed == 'a' ? QStringLiteral("TABLE NO \"abc\" IS NOT A TABLE")
                                            : QStringLiteral("TABLE T2 HAS NO OPEN KITCHEN ORDER");
        for (int way = 0; way < 3; ++way) {
            SCOPED_TRACE(testing::Message() << typed << " way " << way);
            QTest::keyClick(f->TXTTBL, Qt::Key_A, Qt::ControlModifier);
            ASSERT_TRUE(typeIntoFocus(QLatin1String(typed)));
            env.msgs.clear();
            if (way == 0)
                pressEnter(f->TXTTBL);
            else if (way == 1)
                QTest::keyClick(f->TXTTBL, Qt::Key_Tab);
            else
                clickCell(f->MF2, 0, fmsale::ITEM);
            EXPECT_EQ(env.msgs.texts(), QStringList{words});
            EXPECT_TRUE(f->TXTTBL->hasFocus());
        }
    }
    EXPECT_EQ(env.count("COUNTER_SALES") + env.count("COUNTER_DSALE"), 0);
}

// The table box follows the date: it offers the tables with open kitchen orders, takes
// one by keys, and the bill bills the table's orders; a table without open orders or a
// text that is no table is refused there. DELETE opens the orders again.
TEST_F(CounterScreen, ATableWithOpenOrdersIsBilledByKeysAndADeletedBillOpensItsOrdersAgain)
{
    env.exec("INSERT INTO TBL(TBL_NO, TBL_NAME, BNR) VALUES(3, 'T3', 1), (9, 'T9', 0)");
    env.exec("INSERT INTO KOT(KOT_NO, date, TBL_NO, WT_NAME, SL_NO, ITEM, QTY, PRICE, AMOUNT, BILL_NO, BLR) "
             "VALUES(1, '2024-05-06', 3, 'RAVI', 1, 'TEA', 2, 500, 1000, 0, 0)");
    auto* f = showActive<fmsale>();
    ASSERT_TRUE(typeIntoFocus("\n\n"));
    ASSERT_TRUE(f->TXTTBL->hasFocus());
    EXPECT_TRUE(f->tlist->isVisible());
    EXPECT_EQ(f->tlist->count(), 1);
    for (const auto& [typed, said] : {std::pair{"9", "TABLE 9 HAS NO OPEN KITCHEN ORDER"},
                                      std::pair{"abc", "TABLE NO \"abc\" IS NOT A TABLE"}}) {
        env.msgs.clear();
        ASSERT_TRUE(typeIntoFocus(QString::fromLatin1(typed) + "\n"));
        EXPECT_EQ(env.msgs.texts(), QStringList{said});
        EXPECT_TRUE(f->TXTTBL->hasFocus());
        retype(f->TXTTBL, "");
    }
    QTest::keyClick(f->TXTTBL, Qt::Key_Down);
    ASSERT_TRUE(f->tlist->hasFocus());
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(f->TXTTBL->text(), "T3");
    ASSERT_TRUE(typeIntoFocus("\n"));
    ASSERT_TRUE(f->txtname->hasFocus());
    // Up goes back to the table, Enter on again.
    QTest::keyClick(f->txtname, Qt::Key_Up);
    ASSERT_TRUE(f->TXTTBL->hasFocus());
    ASSERT_TRUE(typeIntoFocus("\nra\nte\n2\n"));
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("\n"));
    env.answer(MessageBox::No);
    pressEnter(f->TXTTXP);
    EXPECT_EQ(totals()[0][1], "3");
    EXPECT_EQ(env.rows("KOT", {"BILL_NO", "BLR"}), (QList<QStringList>{{"1", "1"}}));
    EXPECT_EQ(env.scalar("SELECT BNR FROM TBL WHERE TBL_NO = 3").toInt(), 0);
    EXPECT_EQ(f->tlist->count(), 0);

    retype(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    EXPECT_EQ(f->TXTTBL->text(), "T3");
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->Command5, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), "BILL NO. 1 HASBEEN DELETED SUCCESSFULLY");
    EXPECT_EQ(env.rows("KOT", {"BILL_NO", "BLR"}), (QList<QStringList>{{"0", "0"}}));
    EXPECT_EQ(env.scalar("SELECT BNR FROM TBL WHERE TBL_NO = 3").toInt(), 1);
    EXPECT_EQ(f->tlist->count(), 1);
}

// A discount above 100 % is refused in its box however it is left (Enter, Tab, a click
// on another box), and the keyboard stays there; the footer never shows the net below
// nothing it would give. 100 % is taken.
// The footer's boxes show figures the program put there ("0" off, the firm's VAT 5 %):
// the keyboard coming to a box by F2 or Enter takes the clerk's first key as a new
// figure, never run onto the shown one.
TEST_F(CounterScreen, AFigureTheFooterShowsIsTypedOverByTheFirstKey)
{
    auto* f = showActive<fmsale>();
    ASSERT_TRUE(typeIntoFocus("\n\n\nra\n"));
    ASSERT_TRUE(typeIntoFocus("te\n2\n"));
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(f->TXTDISP->hasFocus());
    ASSERT_EQ(f->TXTDISP->text(), "0");
    ASSERT_TRUE(typeIntoFocus("12.5"));
    EXPECT_EQ(f->TXTDISP->text(), "12.5");
    ASSERT_TRUE(typeIntoFocus("\n"));
    ASSERT_TRUE(f->TXTTXP->hasFocus());
    ASSERT_EQ(f->TXTTXP->text(), "5");
    ASSERT_TRUE(typeIntoFocus("12"));
    EXPECT_EQ(f->TXTTXP->text(), "12");
    // Back in Disc % by Shift+Tab, a grouped figure replaces the one typed before: it is
    // refused as itself, not as "012.51,250".
    QTest::keyClick(f->TXTTXP, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(f->TXTDISP->hasFocus());
    ASSERT_TRUE(typeIntoFocus("1,250"));
    EXPECT_EQ(f->TXTDISP->text(), "1,250");
    pressEnter(f->TXTDISP);
    EXPECT_EQ(env.msgs.last(), "Disc % \"1,250\" IS ABOVE 100: A DISCOUNT TAKES AT MOST THE WHOLE TOTAL");
    EXPECT_TRUE(f->TXTDISP->hasFocus());
}

TEST_F(CounterScreen, ADiscountAboveAHundredIsRefusedAtTheBox)
{
    auto* f = showActive<fmsale>();
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n\nte\n2\n"));
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(f->TXTDISP->hasFocus());
    ASSERT_EQ(f->LBLNETAMT->text(), "1,050.00");
    const QString refused = "Disc % \"150\" IS ABOVE 100: A DISCOUNT TAKES AT MOST THE WHOLE TOTAL";
    retype(f->TXTDISP, "150");
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Enter", [f] { pressEnter(f->TXTDISP); }},
        {"Tab", [f] { QTest::keyClick(f->TXTDISP, Qt::Key_Tab); }},
        {"a click on VAT %", [f] { QTest::mouseClick(f->TXTTXP, Qt::LeftButton); }},
        {"a click on the lines", [f] { clickCell(f->MF2, 0, 0); }},
    };
    for (const auto& [way, leave] : ways) {
        env.msgs.clear();
        leave();
        settle();
        EXPECT_EQ(env.msgs.texts(), QStringList{refused}) << way;
        EXPECT_TRUE(f->TXTDISP->hasFocus()) << way;
        EXPECT_EQ(f->LBLDISAMT->text(), "0.00") << way;
        EXPECT_EQ(f->LBLNETAMT->text(), "1,050.00") << way;
    }
    EXPECT_EQ(env.count("COUNTER_SALES"), 0);
    env.msgs.clear();
    retype(f->TXTDISP, "100");
    pressEnter(f->TXTDISP);
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join(" | ").toStdString();
    EXPECT_TRUE(f->TXTTXP->hasFocus());
}

// A bill naming a table shows what the table has on order; when its lines fall short
// of an order the clerk is told before the save, and that order stays open for the
// bill that holds it.
// The note of a table's open orders keeps to its two lines beside TABLE NO: the total,
// then the orders, cut short where they would run past its edge, each quantity shown as
// it was typed; the whole note is the label's tip.
TEST_F(CounterScreen, TheOrdersNoteFitsItsPlaceAndShowsQuantitiesAsTyped)
{
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('12', 'SAMOSA', 12.50, 0)");
    env.exec("INSERT INTO TBL(TBL_NO, TBL_NAME, BNR) VALUES(2, 'T2', 1)");
    env.exec("INSERT INTO KOT(KOT_NO, date, TBL_NO, WT_NAME, SL_NO, ITEM, QTY, PRICE, AMOUNT, BILL_NO, BLR) "
             "VALUES(1, '2024-05-06', 2, 'RAVI', 1, 'TEA', 1250, 12, 15000, 0, 0), "
             "(1, '2024-05-06', 2, 'RAVI', 2, 'SAMOSA', 3, 12.50, 37.50, 0, 0), "
             "(2, '2024-05-06', 2, 'RAVI', 1, 'MASALA DOSA SPECIAL', 2, 421.25, 842.50, 0, 0)");
    auto* f = showActive<fmsale>();
    ASSERT_TRUE(typeIntoFocus("\n\nt2\n"));
    const QStringList lines = f->lblorders->text().split('\n');
    ASSERT_EQ(lines.size(), 2) << f->lblorders->text().toStdString();
    EXPECT_EQ(lines[0], "ON ORDER 15,880.00");
    EXPECT_TRUE(lines[1].startsWith("KOT NO. 1: TEA 1,250")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QChar(0x2026) + QStringLiteral(" F4: ALL"))) << lines[1].toStdString();
    const QFontMetrics metrics(f->lblorders->font());
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), f->lblorders->contentsRect().width()) << line.toStdString();
    EXPECT_GE(f->lblorders->contentsRect().height(), 2 * metrics.height());
    const QString whole = "ON ORDER 15,880.00\nKOT NO. 1: TEA 1,250, SAMOSA 3\nKOT NO. 2: MASALA DOSA SPECIAL 2";
    EXPECT_EQ(f->lblorders->toolTip(), whole);
    // The clerk at the keyboard reads it whole by the key the note names, wherever the
    // keys stand on the bill.
    env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("\nte\n"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    EXPECT_EQ(env.msgs.texts(), QStringList{whole});
}

TEST_F(CounterScreen, ABillShortOfATablesOrderSaysSoAndLeavesTheOrderOpen)
{
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('12', 'SAMOSA', 12.50, 0)");
    env.exec("INSERT INTO TBL(TBL_NO, TBL_NAME, BNR) VALUES(2, 'T2', 1)");
    env.exec("INSERT INTO KOT(KOT_NO, date, TBL_NO, WT_NAME, SL_NO, ITEM, QTY, PRICE, AMOUNT, BILL_NO, BLR) "
             "VALUES(1, '2024-05-06', 2, 'RAVI', 1, 'TEA', 2, 500, 1000, 0, 0), "
             "(1, '2024-05-06', 2, 'RAVI', 2, 'SAMOSA', 3, 12.50, 37.50, 0, 0)");
    auto* f = showActive<fmsale>();
    ASSERT_TRUE(typeIntoFocus("\n\nt2\n"));
    EXPECT_EQ(f->TXTTBL->text(), "T2");
    EXPECT_EQ(f->lblorders->text(), "ON ORDER 1,037.50\nKOT NO. 1: TEA 2, SAMOSA 3");
    ASSERT_TRUE(typeIntoFocus("\n\nte\n1\n"));
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("\n"));
    const QString question =
        "THE BILL DOES NOT HOLD EVERY LINE OF KOT NO. 1 (1,037.50): IT STAYS OPEN, NOT BILLED. SAVE THE BILL?";

    // No: nothing is stored and the keyboard is back on the lines.
    env.msgs.clear();
    env.answer(MessageBox::No);
    pressEnter(f->TXTTXP);
    EXPECT_EQ(env.msgs.texts(), QStringList{question});
    EXPECT_TRUE(f->MF2->hasFocus());
    EXPECT_EQ(env.count("COUNTER_SALES"), 0);
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("\n"));

    // Yes: the bill of one tea is stored, the order stays open and the table with it.
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    pressEnter(f->TXTTXP);
    EXPECT_EQ(env.msgs.texts(), (QStringList{question, "PRINT INVOICE"}));
    EXPECT_EQ(totals().value(0).value(1), "2");
    EXPECT_EQ(env.rows("KOT", {"BILL_NO", "BLR"}), (QList<QStringList>{{"0", "0"}, {"0", "0"}}));
    EXPECT_EQ(env.scalar("SELECT BNR FROM TBL WHERE TBL_NO = 2").toInt(), 1);

    // The next bill holds the whole order: it is billed without a question.
    ASSERT_TRUE(f->txtdt->hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
    ASSERT_TRUE(typeIntoFocus("\nt2\n\n\nte\n2\n\n\n\nsa\n3\n"));
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("\n"));
    env.msgs.clear();
    env.answer(MessageBox::No);
    pressEnter(f->TXTTXP);
    EXPECT_EQ(env.msgs.texts(), QStringList{"PRINT INVOICE"});
    EXPECT_EQ(env.rows("KOT", {"BILL_NO", "BLR"}), (QList<QStringList>{{"2", "1"}, {"2", "1"}}));
    EXPECT_EQ(env.scalar("SELECT BNR FROM TBL WHERE TBL_NO = 2").toInt(), 0);
}

// The counter as the canteen meets it: a debtor taken as the party is told the sale
// stays off his account, an empty party is a walk-in sale; the tax column is headed;
// the roll prints its round-off between the total and the net (207.50, 0.50, 208.00),
// and the deleted bill is listed among the cancelled bills at the 208.00 it billed.
TEST_F(CounterScreen, TheRollAndTheCancelledListShowTheNetThatWasBilled)
{
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('41', 'DOSA', 85, 0), "
             "('42', 'LASSI', 12.50, 0)");
    env.exec("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP) VALUES('CASH', 'Cash in Hands')");
    auto* f = showActive<fmsale>();
    EXPECT_EQ(f->MF2->horizontalHeaderItem(fmsale::TAX)->text(), "TAX %");
    ASSERT_TRUE(typeIntoFocus("\n\n\nra\n"));
    ASSERT_EQ(f->txtname->text(), "RAM TRADERS");
    EXPECT_EQ(f->lblparty->text(), trading::counter::NotPostedNote);
    ASSERT_TRUE(typeIntoFocus("do\n2\n\n\n\nla\n1.5\n"));
    EXPECT_EQ(gridTexts(f->MF2).mid(0, 2),
              (QList<QStringList>{{"DOSA", "2", "85.00", "170.00", "0"}, {"LASSI", "1.5", "12.50", "18.75", "0"}}));
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(f->LBLNETAMT->text(), "189.00");
    QList<report::PageModel> pages;
    f->showPrint = [&pages](const report::Designer& d) { pages << d.pages(); };
    env.answer(MessageBox::Yes);
    pressEnter(f->TXTTXP);
    ASSERT_EQ(pages.size(), 1);
    QStringList roll;
    for (const char* c : {"Text4", "Text8", "lbltot", "Label1", "lblpayment", "LBLnetc", "LBLnet"})
        roll << pages[0].pages.value(0).textsOf(QLatin1String(c)).join("|");
    EXPECT_EQ(roll, (QStringList{"85.00|12.50", "170.00|18.75", "188.75", "ROUND OFF", "0.25", "NET AMOUNT", "189.00"}));

    retype(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    EXPECT_EQ(f->lblparty->text(), trading::counter::NotPostedNote);
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->Command5, Qt::LeftButton);
    ASSERT_EQ(env.msgs.last(), "BILL NO. 1 HASBEEN DELETED SUCCESSFULLY");
    const auto list = trading::cancelledBills(env.db(), Year, QDate::currentDate(), QDate::currentDate());
    ASSERT_TRUE(list);
    QStringList totals, lines;
    for (const reporttable::Row& r : list->table.rows) {
        if (r.cells.value(8) == "TOTAL" || r.cells.value(8) == "NET AMOUNT" || r.cells.value(6) == "ROUND OFF")
            totals << r.cells.value(6) + r.cells.value(8) + "=" + r.cells.value(9);
        if (r.cells.value(6) == "DOSA" || r.cells.value(6) == "LASSI")
            lines << r.cells.mid(6, 4).join('|');
    }
    // The bill's lines with their quantities as stored, its round-off, its TOTAL at the
    // net billed; the items' summary (none of the price list here) and the NET AMOUNT.
    EXPECT_EQ(lines, (QStringList{"DOSA|2 |85.00|170.00", "LASSI|1.5 |12.50|18.75"}));
    EXPECT_EQ(totals, (QStringList{"ROUND OFF=0.25", "TOTAL=189.00", "TOTAL=0.00", "NET AMOUNT=189.00"}));

    // A bill without a party is a walk-in sale (an empty Enter shows the list, the next
    // goes on without one); a cash account needs no word.
    forms().unload("fmsale");
    f = showActive<fmsale>();
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n"));
    ASSERT_TRUE(f->MF2->hasFocus());
    EXPECT_EQ(f->lblparty->text(), trading::counter::WalkInNote);
    forms().unload("fmsale");
    f = showActive<fmsale>();
    ASSERT_TRUE(typeIntoFocus("\n\n\ncash\n"));
    ASSERT_EQ(f->txtname->text().toUpper(), "CASH");
    EXPECT_EQ(f->lblparty->text(), "");
}

// A rate typed into its cell is read whole or refused: "12x" is no rate, the line keeps
// its figures; "1,250" is 1,250.00 and the amount follows.
TEST_F(CounterScreen, ARateCellReadsWholeOrRefusesAndTheAmountFollows)
{
    auto* f = showActive<fmsale>();
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n\nte\n2\n"));
    ASSERT_EQ(f->MF2->currentColumn(), fmsale::RATE);
    env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("12x\n"));
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_TRUE(env.msgs.last().contains("\"12x\"")) << env.msgs.last().toStdString();
    EXPECT_EQ(gridTexts(f->MF2)[0], (QStringList{"TEA", "2", "500.00", "1,000.00", "5"}));
    EXPECT_EQ(f->MF2->currentColumn(), fmsale::RATE);
    ASSERT_TRUE(typeIntoFocus("1,250\n"));
    EXPECT_EQ(gridTexts(f->MF2)[0], (QStringList{"TEA", "2", "1,250.00", "2,500.00", "5"}));
    EXPECT_EQ(f->lbltot->text(), "2,500.00");
}

// A line of 99,99,99,999.99: the grid and the footer show every figure in the one money
// form, Indian grouping as on every other screen, each whole in its box.
TEST_F(CounterScreen, EveryFigureShowsWholeInTheOneMoneyForm)
{
    auto* f = showActive<fmsale>();
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n\nte\n1\n"));
    ASSERT_EQ(f->MF2->currentColumn(), fmsale::RATE);
    ASSERT_TRUE(typeIntoFocus("99,99,99,999.99\n"));
    EXPECT_EQ(gridTexts(f->MF2)[0], (QStringList{"TEA", "1", "99,99,99,999.99", "99,99,99,999.99", "5"}));
    EXPECT_EQ((QStringList{f->lbltot->text(), f->LBLSVAMT->text(), f->LBLNETAMT->text()}),
              (QStringList{"99,99,99,999.99", "5,00,00,000.00", "1,05,00,00,000.00"}));
    for (const char* figure : {"lbltot", "LBLDISAMT", "LBLSVAMT", "LBLNETAMT"})
        EXPECT_TRUE(moneyshown::marked(f).contains(QLatin1String(figure))) << figure;
    EXPECT_EQ(moneyshown::faults(f) + moneyshown::faults({}, {{f->MF2, 0, fmsale::RATE}, {f->MF2, 0, fmsale::AMOUNT}}),
              QStringList());
}

// A line's amount is quantity x rate to the paisa whether it was picked at quantity 1
// or its quantity was entered; a line of 0.40 is a line like any other.
TEST_F(CounterScreen, ALineHasOneAmountHoweverItWasFilled)
{
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('21', 'CHAI', 12.345, 0), "
             "('22', 'CANDY', 0.40, 0)");
    auto* f = showActive<fmsale>();
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n\nchai\n\n\n\n\nchai\n1\n\n\n\ncan\n"));
    EXPECT_EQ(gridTexts(f->MF2).mid(0, 3), (QList<QStringList>{{"CHAI", "1", "12.35", "12.35", "0"},
                                                               {"CHAI", "1", "12.35", "12.35", "0"},
                                                               {"CANDY", "1", "0.40", "0.40", "0"}}));
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("\n"));
    env.answer(MessageBox::No);
    pressEnter(f->TXTTXP);
    EXPECT_EQ(tableRows(env.db(), "COUNTER_SALES", {"ITEM", "AMOUNT"}),
              (QList<QStringList>{{"CHAI", "12.35"}, {"CHAI", "12.35"}, {"CANDY", "0.4"}}));
    // 25.10 is 25.
    EXPECT_EQ(totals()[0].mid(3), (QStringList{"25.1", "0", "0", "0", "25"}));
}

// The footer follows every change of the lines, as SAVE works it out: a pick left at
// quantity 1 shows its total, and the VAT and NET follow a new line at once.
TEST_F(CounterScreen, TheFooterFollowsEveryChangeOfTheLines)
{
    auto* f = showActive<fmsale>();
    ASSERT_TRUE(typeIntoFocus("\n\n\nra\nte\n"));
    ASSERT_EQ(gridTexts(f->MF2)[0], (QStringList{"TEA", "1", "500.00", "500.00", "5"}));
    const auto footer = [f] {
        return QStringList{f->lbltot->text(), f->LBLSVAMT->text(), f->LBLNETAMT->text()};
    };
    EXPECT_EQ(footer(), (QStringList{"500.00", "25.00", "525.00"}));
    ASSERT_TRUE(typeIntoFocus("\n\n\n\nbu\n2\n"));
    EXPECT_EQ(footer(), (QStringList{"510.00", "25.00", "535.00"}));
    // A quantity changed on the first line.
    QTest::keyClick(f->MF2, Qt::Key_Up);
    QTest::keyClick(f->MF2, Qt::Key_Left);
    ASSERT_EQ(f->MF2->currentColumn(), fmsale::QTY);
    ASSERT_TRUE(typeIntoFocus("3\n"));
    EXPECT_EQ(footer(), (QStringList{"1,510.00", "75.00", "1,585.00"}));
}

// An item named in Devanagari is offered in the item list as it is stored, every letter
// drawn by a font the program installs, and bills under that name.
TEST_F(CounterScreen, AnItemNamedInHindiIsListedAndBilledAsStored)
{
    const QString name = QStringLiteral("चाय स्पेशल");
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('31', ?, 15, 0)", {name});
    const QString absent = drawnfonts::missing({QStringLiteral("Lohit Devanagari")});
    ASSERT_TRUE(absent.isEmpty()) << absent.toStdString();
    auto* f = showActive<fmsale>();
    ASSERT_EQ(f->List1->findItems(name, Qt::MatchExactly).size(), 1);
    QTextLayout layout(name, f->List1->font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QStringList installed = QFontDatabase::families();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        // Families are named in either case: a fallback is named as the screens ask for it.
        const QString family = drawnfonts::familyOf(run);
        EXPECT_TRUE(installed.contains(family, Qt::CaseInsensitive)) << family.toStdString();
        for (const quint32 glyph : run.glyphIndexes())
            EXPECT_NE(glyph, 0u) << family.toStdString();
    }
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n"));
    ASSERT_TRUE(f->MF2->hasFocus());
    // The first letter as a Hindi keyboard gives it, then Enter on the list's match.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, name.left(1));
    QApplication::sendEvent(QApplication::focusWidget(), &letter);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(gridTexts(f->MF2)[0].mid(0, 4), (QStringList{name, "1", "15.00", "15.00"}));
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("\n"));
    env.answer(MessageBox::No);
    pressEnter(f->TXTTXP);
    EXPECT_EQ(tableRows(env.db(), "COUNTER_SALES", {"ITEM"}), (QList<QStringList>{{name}}));
}

// The item grid shows its five columns whole inside its frame: no column is cut and no
// horizontal scroll bar is needed.
TEST_F(CounterScreen, TheItemGridShowsEveryColumnWhole)
{
    auto* f = showActive<fmsale>();
    settle();
    EXPECT_EQ(f->MF2->horizontalScrollBar()->maximum(), 0);
    const int right = f->MF2->columnViewportPosition(fmsale::TAX) + f->MF2->columnWidth(fmsale::TAX);
    EXPECT_LE(right, f->MF2->viewport()->width());
}

// The party list offers the parties (debtors and cash), not an item's income account.
TEST_F(CounterScreen, ThePartyListOffersOnlyParties)
{
    env.exec("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP) VALUES('VEG THALI', 'Income(Indirect)'), "
             "('CASH', 'Cash in Hands'), ('ACME TRADERS', 'Sundry Creditors')");
    auto* f = showActive<fmsale>();
    QStringList offered;
    for (int i = 0; i < f->wlist->count(); ++i)
        offered << f->wlist->item(i)->text();
    EXPECT_EQ(offered, (QStringList{"CASH", "RAM TRADERS"}));
    // Typed whole, the item's name is not taken as the party.
    ASSERT_TRUE(typeIntoFocus("\n\n\nveg thali\n"));
    EXPECT_NE(f->txtname->text(), "VEG THALI");
}

// The number box of every counter screen: a text that is not wholly a number names no
// document (not "5abc" as number 5) and the keyboard stays in the box to retype it, a
// number past the kitchen order's number column is refused in the clerk's words, and a
// read that failed says why and leaves the box on the screen's own number (the number
// is not taken as a new document's).
TEST_F(CounterScreen, TheNumberBoxesTakeOnlyAWholeNumberAndSayWhenTheReadFailed)
{
    struct Case
    {
        const char* form;
        std::function<QLineEdit*()> open;
        QStringList onPartNumber;
        QStringList tables;
        QString notRead;
        // Said for a number past the number column; empty: the column holds it.
        QString tooLarge;
    } cases[] = {
        {"fmsale", [] { return showActive<fmsale>()->TXTKOT; }, {"BILL NOT FOUND"},
         {"COUNTER_SALES", "COUNTER_DSALE"}, "THE BILL WAS NOT READ: ", ""},
        {"r", [] { return showActive<OlderSalesReturnForm>()->TXTKOT; }, {"RETURN NOT FOUND"}, {"SRR", "DSRR"},
         "THE RETURN WAS NOT READ: ", "RETURN NO. 99999999999 IS TOO LARGE: THE LARGEST RETURN NUMBER IS 2147483647"},
        // Leaving the kitchen order's box by Enter reads it as Enter does: a text that is not
        // wholly a number is said to name no order.
        {"FRMKOT", [] { return showActive<FRMKOT>()->txtkot; }, {"KOT NOT FOUND"}, {"KOT"}, "ERROR",
         "KOT NO. 99999999999 IS TOO LARGE: THE LARGEST KOT NUMBER IS 2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        QLineEdit* box = c.open();
        ASSERT_EQ(box->text(), "1");
        env.msgs.clear();
        retype(box, "5abc");
        pressEnter(box);
        EXPECT_EQ(env.msgs.texts(), c.onPartNumber);
        EXPECT_EQ(box->text(), "1");
        if (!c.onPartNumber.isEmpty()) {
            EXPECT_EQ(QApplication::focusWidget(), box);
        }

        env.msgs.clear();
        retype(box, "99999999999");
        pressEnter(box);
        if (!c.tooLarge.isEmpty()) {
            EXPECT_EQ(env.msgs.texts(), QStringList{c.tooLarge});
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(box->text(), "1");
        }
        for (const QString& m : env.msgs.texts())
            EXPECT_FALSE(m.contains("column")) << m.toStdString();
        retype(box, "1");
        pressEnter(box);

        for (const QString& t : c.tables)
            env.exec("DROP TABLE " + t);
        env.msgs.clear();
        retype(box, "5");
        pressEnter(box);
        ASSERT_EQ(env.msgs.texts().size(), 1);
        EXPECT_TRUE(env.msgs.last().startsWith(c.notRead)) << env.msgs.last().toStdString();
        EXPECT_EQ(box->text(), "1");
        forms().unload(QString::fromLatin1(c.form));
    }
}

// "Disc %" and "VAT %" are read as typed: a text that is no percent is refused at its
// box in words that name it, and Enter in "VAT %" then saves nothing.
// A date typed with a key past its year is no date: leaving the box keeps it as typed,
// and the save refuses it, storing nothing; a date typed whole is written back in the
// box's own form.
TEST_F(CounterScreen, ADateTypedPastItsYearIsNoDateAndIsNeverReadAsAnother)
{
    fmsale* f = typeBill();
    retype(f->txtdt, "28/12/2025");
    QTest::mouseClick(f->TXTTXP, Qt::LeftButton);
    EXPECT_EQ(f->txtdt->text(), "28-12-2025");
    // A text that is no date is refused where it is typed, as the other bills refuse
    // one: at Enter, at Tab and at a click elsewhere, the keyboard kept in the box.
    for (const char* typed : {"1", "28-12-202", "31-02-2025"}) {
        SCOPED_TRACE(typed);
        const std::function<void()> ways[] = {[f] { pressEnter(f->txtdt); },
                                              [f] { QTest::keyClick(f->txtdt, Qt::Key_Tab); },
                                              [f] { QTest::mouseClick(f->TXTTXP, Qt::LeftButton); }};
        for (const auto& leave : ways) {
            retype(f->txtdt, typed);
            env.msgs.clear();
            leave();
            EXPECT_EQ(env.msgs.texts(), QStringList{"DATE IS NOT VALIED"});
            EXPECT_EQ(QApplication::focusWidget(), f->txtdt);
            EXPECT_EQ(f->txtdt->text(), typed);
        }
    }
    EXPECT_EQ(env.count("COUNTER_DSALE"), 0);
    retype(f->txtdt, "28/12/2025");
    pressEnter(f->txtdt);
    EXPECT_EQ(f->txtdt->text(), "28-12-2025");
    EXPECT_NE(QApplication::focusWidget(), f->txtdt);
    // The box takes the keys of a date only: nothing past the year, no letter; eight
    // digits are a date without its dashes, written with them when the box is left.
    struct Keys
    {
        const char *typed, *shown, *left;
    } const keys[] = {{"28-12-2025T2", "28-12-2025", "28-12-2025"},
                      {"28-12-20257", "28-12-2025", "28-12-2025"},
                      {"2a8/1b2/2025", "28/12/2025", "28-12-2025"},
                      {"28122025", "28122025", "28-12-2025"}};
    for (const Keys& k : keys) {
        SCOPED_TRACE(k.typed);
        retype(f->txtdt, QLatin1String(k.typed));
        EXPECT_EQ(f->txtdt->text(), QLatin1String(k.shown));
        env.msgs.clear();
        QTest::keyClick(f->txtdt, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), f->TXTKOT);
        EXPECT_EQ(f->txtdt->text(), QLatin1String(k.left));
        EXPECT_EQ(env.msgs.texts(), QStringList{});
    }
}

TEST_F(CounterScreen, APercentBoxRefusesATextThatIsNoPercentAndNothingIsSaved)
{
    for (const char* box : {"TXTDISP", "TXTTXP"}) {
        SCOPED_TRACE(box);
        fmsale* f = typeBill();
        QLineEdit* bad = QLatin1String(box) == QLatin1String("TXTDISP") ? f->TXTDISP : f->TXTTXP;
        env.msgs.clear();
        // Back to "Disc %" by keys when it is the one typed wrong.
        if (bad == f->TXTDISP)
            QTest::keyClick(f->TXTTXP, Qt::Key_Backtab);
        ASSERT_EQ(QApplication::focusWidget(), bad);
        retype(bad, "1,2,,00");
        pressEnter(bad);
        if (bad == f->TXTDISP) {
            // Enter in "Disc %" refuses it before going on; Enter in "VAT %" then too.
            ASSERT_EQ(env.msgs.texts().size(), 1);
            EXPECT_TRUE(env.msgs.last().contains("1,2,,00")) << env.msgs.last().toStdString();
            EXPECT_EQ(QApplication::focusWidget(), f->TXTDISP);
            QTest::keyClick(f->TXTDISP, Qt::Key_Tab);
            pressEnter(QApplication::focusWidget());
        }
        ASSERT_FALSE(env.msgs.texts().isEmpty());
        EXPECT_TRUE(env.msgs.last().contains("1,2,,00")) << env.msgs.last().toStdString();
        EXPECT_FALSE(env.msgs.texts().contains("PRINT INVOICE"));
        EXPECT_EQ(QApplication::focusWidget(), bad);
        EXPECT_EQ(env.count("COUNTER_SALES"), 0);
        EXPECT_EQ(env.count("COUNTER_DSALE"), 0);
        // Put right, the same Enter saves.
        retype(bad, "5");
        if (bad == f->TXTDISP)
            QTest::keyClick(f->TXTDISP, Qt::Key_Tab);
        env.answer(MessageBox::No);
        pressEnter(QApplication::focusWidget());
        EXPECT_EQ(env.count("COUNTER_DSALE"), 1);
        env.exec("DELETE FROM COUNTER_SALES");
        env.exec("DELETE FROM COUNTER_DSALE");
        forms().unload("fmsale");
    }
}

} // namespace fmsale_test

namespace fmsale_test {

// Enter on an empty line below an empty one: with the bill's lines typed it goes on to
// the footer, as F2 does; with no line yet it says what is missing and goes to line 1,
// never "INVALID SL.NO".
TEST_F(CounterScreen, EnterOnAnEmptyLineGoesOnToTheFooterOrSaysWhatIsMissing)
{
    auto* f = showActive<fmsale>();
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n"));
    ASSERT_TRUE(f->MF2->hasFocus());
    QTest::keyClick(f->MF2, Qt::Key_Down);
    ASSERT_EQ(f->MF2->currentRow(), 1);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"NO ITEM ON THE BILL YET: TYPE AN ITEM ON LINE 1"});
    EXPECT_TRUE(f->MF2->hasFocus());
    EXPECT_EQ(f->MF2->currentRow(), 0);
    EXPECT_EQ(f->MF2->currentColumn(), fmsale::ITEM);

    ASSERT_TRUE(typeIntoFocus("te\n2\n\n\n\nbu\n1\n\n\n\n"));
    ASSERT_EQ(f->MF2->currentRow(), 2);
    clickCell(f->MF2, 3, fmsale::ITEM);
    ASSERT_EQ(f->MF2->currentRow(), 3);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_TRUE(f->TXTDISP->hasFocus());
    EXPECT_EQ(env.msgs.texts().size(), 1);
    EXPECT_EQ(f->LBLNETAMT->text(), "1,055.00");
    // The footer's Enter chain goes on to the save as ever.
    env.answer(MessageBox::No);
    ASSERT_TRUE(typeIntoFocus("\n\n"));
    EXPECT_EQ(totals(), (QList<QStringList>{{"1", "<null>", "", "1005", "0", "0", "50", "1055"}}));
}

// Enter on the empty line after the last one goes on to the footer; Down there shows the
// item list; Esc closes it with the line left empty, and F2 goes on to the footer from
// the open list as from the grid. None takes the list's first item onto the bill.
TEST_F(CounterScreen, TheItemListOpenOnAnEmptyLineIsLeftByEscOrF2WithoutAnItem)
{
    auto* f = showActive<fmsale>();
    ASSERT_TRUE(typeIntoFocus("\n\n\nra\nte\n2\n\n\n\n"));
    ASSERT_EQ(f->MF2->currentRow(), 1);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_TRUE(f->TXTDISP->hasFocus());
    EXPECT_FALSE(f->List1->isVisible());
    EXPECT_TRUE(f->MF2->text(1, fmsale::ITEM).isEmpty());
    clickCell(f->MF2, 1, fmsale::ITEM);
    QTest::keyClick(f->MF2, Qt::Key_Down);
    ASSERT_TRUE(f->List1->isVisible());
    ASSERT_TRUE(f->Text2->hasFocus());
    QTest::keyClick(f->Text2, Qt::Key_Escape);
    EXPECT_FALSE(f->List1->isVisible());
    EXPECT_TRUE(f->MF2->hasFocus());
    EXPECT_EQ(f->MF2->currentRow(), 1);
    EXPECT_TRUE(f->MF2->text(1, fmsale::ITEM).isEmpty());

    QTest::keyClick(f->MF2, Qt::Key_Down);
    ASSERT_TRUE(f->List1->isVisible());
    QTest::keyClick(f->Text2, Qt::Key_F2);
    EXPECT_FALSE(f->List1->isVisible());
    EXPECT_TRUE(f->TXTDISP->hasFocus());
    EXPECT_TRUE(f->MF2->text(1, fmsale::ITEM).isEmpty());
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
    env.answer(MessageBox::No);
    ASSERT_TRUE(typeIntoFocus("\n\n"));
    EXPECT_EQ(env.rows("COUNTER_SALES", {"BILL_NO", "ITEM", "QTY"}), (QList<QStringList>{{"1", "TEA", "2"}}));
}

// Enter on the empty line after the last one goes on to the footer: the list takes an
// item only after a typed letter or Down, so the net is what the typed lines make. A
// line picked by mistake is taken off by F7, the footer following.
TEST_F(CounterScreen, TwoEntersOnAnEmptyLineBillNothingAndF7TakesALineOff)
{
    auto* f = showActive<fmsale>();
    ASSERT_TRUE(typeIntoFocus("\n\n\nra\nte\n2\n\n\n\n"));
    ASSERT_EQ(f->LBLNETAMT->text(), "1,050.00");
    ASSERT_TRUE(typeIntoFocus("bu\n"));
    ASSERT_EQ(f->MF2->text(1, fmsale::ITEM), "BUN");
    ASSERT_EQ(f->LBLNETAMT->text(), "1,055.00");
    QTest::keyClick(f->MF2, Qt::Key_F7);
    EXPECT_TRUE(f->MF2->text(1, fmsale::ITEM).isEmpty());
    EXPECT_EQ(f->LBLNETAMT->text(), "1,050.00");
    EXPECT_EQ(f->lbltot->text(), "1,000.00");
    // A text no item begins is refused by the list's own name.
    QTest::keyClick(f->MF2, Qt::Key_Left);
    ASSERT_TRUE(typeIntoFocus("1\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"ITEM NOT FOUND: \"1\" IS NOT IN THE LIST"});
    env.msgs.clear();
    EXPECT_TRUE(f->MF2->text(1, fmsale::ITEM).isEmpty());

    ASSERT_EQ(f->MF2->currentColumn(), fmsale::ITEM);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_FALSE(f->List1->isVisible());
    EXPECT_TRUE(f->TXTDISP->hasFocus());
    EXPECT_TRUE(f->MF2->text(1, fmsale::ITEM).isEmpty());
    EXPECT_EQ(f->LBLNETAMT->text(), "1,050.00");
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
    env.answer(MessageBox::No);
    ASSERT_TRUE(typeIntoFocus("\n\n"));
    EXPECT_EQ(env.rows("COUNTER_SALES", {"BILL_NO", "ITEM", "QTY"}), (QList<QStringList>{{"1", "TEA", "2"}}));
}

// Esc in the number or the date box leaves the screen as EXIT does: at once with
// nothing typed, after asking over typed lines (No keeps them).
TEST_F(CounterScreen, EscInTheNumberOrDateBoxLeavesAskingOverTypedLines)
{
    auto* f = showActive<fmsale>();
    ASSERT_TRUE(typeIntoFocus("\n"));
    ASSERT_TRUE(f->txtdt->hasFocus());
    QTest::keyClick(f->txtdt, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(forms().isLoaded("fmsale"));
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();

    f = showActive<fmsale>();
    ASSERT_TRUE(typeIntoFocus("\n\n\nra\nte\n2\n"));
    QTest::mouseClick(f->txtdt, Qt::LeftButton);
    ASSERT_TRUE(f->txtdt->hasFocus());
    env.answer(MessageBox::No);
    QTest::keyClick(f->txtdt, Qt::Key_Escape);
    EXPECT_EQ(env.msgs.texts().size(), 1);
    EXPECT_TRUE(forms().isLoaded("fmsale"));
    EXPECT_EQ(f->MF2->text(0, fmsale::ITEM), "TEA");
}

// A walk-in by keys: one Enter on the empty party box leaves the party empty and goes
// on to the lines, the parties unshown; CASH is never taken untyped.
TEST_F(CounterScreen, OneEnterOnAnEmptyPartyLeavesItEmptyForAWalkIn)
{
    env.exec("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP) VALUES('CASH', 'Cash in Hands')");
    auto* f = showActive<fmsale>();
    ASSERT_TRUE(typeIntoFocus("\n\n\n"));
    ASSERT_TRUE(f->txtname->hasFocus());
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_TRUE(f->txtname->text().isEmpty());
    EXPECT_FALSE(f->wlist->isVisible());
    EXPECT_TRUE(f->MF2->hasFocus());
    ASSERT_TRUE(typeIntoFocus("te\n1\n"));
    QTest::keyClick(f->MF2, Qt::Key_F2);
    env.answer(MessageBox::No);
    ASSERT_TRUE(typeIntoFocus("\n\n"));
    EXPECT_EQ(totals(), (QList<QStringList>{{"1", "<null>", "", "500", "0", "0", "25", "525"}}));
}

// The table box names the tables as the ward master and the kitchen orders do, and
// takes a table by its name or its number; an order saved at the kitchen while the
// counter is open is offered and billed at once.
TEST_F(CounterScreen, ATableIsTakenByItsNameAndAnOrderSavedMeanwhileIsOffered)
{
    env.exec("INSERT INTO TBL(TBL_NO, TBL_NAME, BNR) VALUES(1, 'TABLE 1', 0), (2, 'TABLE 2', 0)");
    auto* f = showActive<fmsale>();
    ASSERT_TRUE(typeIntoFocus("\n\n"));
    ASSERT_TRUE(f->TXTTBL->hasFocus());
    EXPECT_EQ(f->tlist->count(), 0);
    // The kitchen saves an order for table 1 while the counter stands open.
    env.exec("INSERT INTO KOT(KOT_NO, date, TBL_NO, WT_NAME, SL_NO, ITEM, QTY, PRICE, AMOUNT, BILL_NO, BLR) "
             "VALUES(1, '2024-05-06', 1, 'RAVI', 1, 'TEA', 2, 500, 1000, 0, 0)");
    env.exec("UPDATE TBL SET BNR = 1 WHERE TBL_NO = 1");
    ASSERT_TRUE(typeIntoFocus("table 1\n"));
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
    EXPECT_EQ(f->TXTTBL->text(), "TABLE 1");
    ASSERT_TRUE(f->txtname->hasFocus());
    EXPECT_EQ(f->tlist->count(), 1);
    EXPECT_EQ(f->tlist->item(0)->text(), "TABLE 1");
    // Back to the box: the number is taken too, and shown by the name.
    QTest::keyClick(f->txtname, Qt::Key_Up);
    retype(f->TXTTBL, "1");
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(f->TXTTBL->text(), "TABLE 1");
    ASSERT_TRUE(typeIntoFocus("ra\nte\n2\n"));
    QTest::keyClick(f->MF2, Qt::Key_F2);
    env.answer(MessageBox::No);
    ASSERT_TRUE(typeIntoFocus("\n\n"));
    EXPECT_EQ(totals()[0][1], "1");
    EXPECT_EQ(env.rows("KOT", {"BILL_NO", "BLR"}), (QList<QStringList>{{"1", "1"}}));
    // Loaded again, the bill shows its table by the name.
    retype(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    EXPECT_EQ(f->TXTTBL->text(), "TABLE 1");
}

} // namespace fmsale_test
