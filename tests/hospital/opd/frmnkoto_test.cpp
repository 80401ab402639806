// The OPD bill screen driven by keys: a whole bill typed and saved in one unit of work
// with balanced postings and its print; the refusals; a failing save that leaves
// nothing and keeps the screen; the grid's walk and the charge search; the recall.
#include "common/document/docguard.h"
#include "db/database.h"
#include "moneyshown.h"
#include "opdscreen.h"

#include "hospital/doctorpick.h"
#include "hospital/opd/opd_print.h"
#include "secondyear.h"
#include "workingyear.h"
#include "years/yearsforms.h"

#include <QPointer>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <functional>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

namespace {

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

TEST_F(OpdBillScreen, ABillTypedByKeysIsStoredWholeBalancedAndPrinted)
{
    FRMNKOTO* f = open();
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_FALSE(f->TXTKOT->isEnabled());
    EXPECT_EQ(f->MF2->rowCount(), 104);
    env.answer(MessageBox::Yes); // SAVE INVOICE
    env.answer(MessageBox::Yes); // PRINT INVOICE
    env.answer(MessageBox::Yes); // ADD DR CONSULTANCY CHARGE
    env.answer(MessageBox::No);  // PRINT PRISCRIPTION
    typeBill(f, "1,000");
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", "PRINT INVOICE", "ADD DR CONSULTANCY CHARGE",
                                             "PRINT PRISCRIPTION "}));

    const QString t = env.scalar("SELECT TIME FROM " + YearEnv::yt("DSALE")).toString();
    auto line = [&](const char* sl, const char* item, const char* qty, const char* rate, const char* amount) {
        return QStringList{"1", "2025-04-05", t, "1", "RAM O'NEIL", sl, "", item, qty, rate, amount, "0",
                           "MAIN ROAD", " ", "D1 DR SEN", " ", " ", "98300"};
    };
    EXPECT_EQ(env.rows(YearEnv::yt("SALES"),
                       {"BILL_NO", "BILL_DT", "TIME", "TBL_NO", "WT_NAME", "SL", "ICODE", "ITEM", "QTY", "RATE",
                        "AMOUNT", "TAX", "DFNAME", "DAD1", "DCLASS", "DBLANK", "DAD3", "D_MOB"},
                       {}, "rowid", Nulls::Empty),
              (QList<QStringList>{line("1", "Dr. Consultancy Charge", "1", "300", "300"),
                                  line("2", "DRESSING", "2", "150", "300"), line("3", "ECG", "1", "200", "200"),
                                  line("4", "X-RAY", "1", "450", "450")}));
    EXPECT_EQ(env.rows(YearEnv::yt("DSALE"),
                       {"BILL_NO", "BILL_DT", "TBL_NO", "WT_NAME", "gross", "discp", "discount", "sv_amt", "net_amount",
                        "noteS", "PAY_MODE", "payment", "dues", "DR_NAME", "D_MOB", "DADD1", "D_AGE_SEX", "D_WEIGHT"},
                       {}, "rowid", Nulls::Empty),
              (QList<QStringList>{{"1", "2025-04-05", "1", "RAM O'NEIL", "1250", "0", "0", "0", "1250", "120/80",
                                   "CASH", "1000", "250", "D1 DR SEN", "98300", "MAIN ROAD", "40/M", "70"}}));
    auto ledger = [](const char* name, const char* desc, const char* debit, const char* credit, const char* group) {
        return QStringList{"1", "2025-04-05", name, desc, debit, credit, group, "OPD", "1", "RAM O'NEIL"};
    };
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"),
                       {"BILL_NO", "LRDATE", "NAME", "DESCRIPTION", "DEBIT", "CREDIT", "m_group", "etype", "VOUCHER",
                        "ac_name1"},
                       {}, "rowid", Nulls::Empty),
              (QList<QStringList>{ledger("Dr. Consultancy Charge", " ", "0", "300", "Income(Indirect)"),
                                  ledger("DRESSING", " ", "0", "300", "Income(Indirect)"),
                                  ledger("ECG", " ", "0", "200", "Income(Indirect)"),
                                  ledger("X-RAY", " ", "0", "450", "Income(Indirect)"),
                                  ledger("CASH", "OPD BILL NO. 1", "1000", "0", "Cash in Hands"),
                                  ledger("RAM O'NEIL", "OPD BILL NO. 1", "250", "0", "Sundry Debtors")}));
    EXPECT_EQ(env.scalar("SELECT TOTAL(DEBIT) - TOTAL(CREDIT) FROM " + YearEnv::yt("LEDGER")).toDouble(), 0);
    // The debtor's account carries the mobile typed on the bill, so the debtor list
    // shows it beside what he owes.
    EXPECT_EQ(env.rows(YearEnv::yt("ACCOUNT"), {"NAME", "AC_GROUP", "ADC", "ADD1", "MOBILE"},
                       "WHERE NAME = 'RAM O''NEIL'", "rowid", Nulls::Empty),
              (QList<QStringList>{{"RAM O'NEIL", "Sundry Debtors", "D", "MAIN ROAD", "98300"}}));

    // The bill printed with its consultancy line on the report printer.
    ASSERT_EQ(env.printers.jobs.size(), 1);
    EXPECT_EQ(env.printers.jobs[0].printer, "OPD PRINTER");
    EXPECT_EQ(env.printers.jobs[0].title, "RPTOPD");
    QSqlQuery staged(db::print());
    ASSERT_TRUE(staged.exec("SELECT COUNT(*) FROM TEMP_SALES") && staged.next());
    EXPECT_EQ(staged.value(0).toInt(), 4);

    // The screen is ready for the next bill: every line gone, the next number, no extra.
    EXPECT_TRUE(f->MF2->rows().isEmpty());
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_EQ(f->txtname->text(), "");
    EXPECT_EQ(f->footer->TXTTXP->text(), "0");
    EXPECT_EQ(focused(), f->txtdt);
}

// The page printed after the save agrees with itself and with the stored rows: with the
// consultancy line it is the whole bill; without it, the net, "Paid" and words are those
// of the lines it prints.
TEST_F(OpdBillScreen, ThePrintAfterTheSaveShowsTheStoredLinesWithFiguresOfTheirOwn)
{
    struct Case
    {
        bool consultancy;
        const char* payment;
        QStringList amounts;
        const char* net;
        const char* paid;
        const char* words;
    };
    // Each case a bill 1 on a screen opened afresh over a year without bills.
    const int no = 1;
    for (const Case& c :
         {Case{true, "1,000", {"300.00", "300.00", "200.00", "450.00"}, "1,250.00", "1,000.00",
               "Rupees One Thousand Two Hundred Fifty only"},
          Case{false, "1250", {"300.00", "200.00", "450.00"}, "950.00", "950.00", "Rupees Nine Hundred Fifty only"},
          Case{false, "500", {"300.00", "200.00", "450.00"}, "950.00", "500.00", "Rupees Nine Hundred Fifty only"}}) {
        FRMNKOTO* f = open();
        ASSERT_EQ(f->TXTKOT->text(), QString::number(no));
        env.printers.jobs.clear();
        env.answer(MessageBox::Yes); // SAVE INVOICE
        env.answer(MessageBox::Yes); // PRINT INVOICE
        env.answer(c.consultancy ? MessageBox::Yes : MessageBox::No); // ADD DR CONSULTANCY CHARGE
        env.answer(MessageBox::No);  // PRINT PRISCRIPTION
        typeBill(f, c.payment);
        ASSERT_EQ(env.printers.jobs.size(), 1) << c.payment;

        const auto pages = hospital::opdPages("RPTOPD", db::print(), app().Rpt, hospital::firmCaptions(app()));
        ASSERT_TRUE(pages.ok()) << pages.error().toStdString();
        ASSERT_EQ(pages->pages.size(), 1);
        const report::Page& page = pages->pages.first();
        const QString firstSl = c.consultancy ? "1" : "2";
        const QList<QStringList> stored = env.rows(YearEnv::yt("SALES"), {"AMOUNT"},
                                                   QStringLiteral("WHERE BILL_NO = %1 AND SL >= %2").arg(no).arg(firstSl), "SL",
                                                   Nulls::Empty);
        QStringList storedAmounts;
        for (const QStringList& r : stored)
            storedAmounts << QString::number(r.value(0).toDouble(), 'f', 2);
        EXPECT_EQ(storedAmounts, c.amounts) << c.payment;
        EXPECT_EQ(page.textsOf("Amount"), c.amounts) << c.payment;
        EXPECT_EQ(page.textsOf("Net"), QStringList{c.net}) << c.payment;
        EXPECT_EQ(page.textsOf("Paid"), QStringList{c.paid}) << c.payment;
        // The page adds up: the lines to their total, the total and round off to the net,
        // the payment and the dues to the net.
        const auto figure = [&page](const char* control) {
            return money::Paise::fromRupees(page.textsOf(QLatin1String(control)).value(0).remove(',').toDouble());
        };
        money::Paise lines;
        for (const QString& a : page.textsOf("Amount"))
            lines += money::Paise::fromRupees(QString(a).remove(',').toDouble());
        EXPECT_EQ(figure("Total"), lines) << c.payment;
        EXPECT_EQ(figure("Total") - figure("Disc") + figure("Extra") + figure("Round"), figure("Net")) << c.payment;
        EXPECT_EQ(figure("Paid") + figure("Dues"), figure("Net")) << c.payment;
        EXPECT_EQ(page.textsOf("Words"), QStringList{c.words}) << c.payment;
        if (c.consultancy) {
            EXPECT_EQ(env.rows(YearEnv::yt("DSALE"), {"net_amount", "payment"}, QStringLiteral("WHERE BILL_NO = %1").arg(no),
                               "rowid", Nulls::Empty),
                      (QList<QStringList>{{QString(c.net).remove(',').chopped(3), QString(c.paid).remove(',').chopped(3)}}));
        }
        forms().unloadAll();
        settle();
        for (const char* table : {"SALES", "DSALE", "LEDGER"})
            env.exec("DELETE FROM " + YearEnv::yt(table));
    }
}

TEST_F(OpdBillScreen, TheDiscountInTheHiddenBoxPostsBalancedAndThePrescriptionPrints)
{
    FRMNKOTO* f = open();
    // The discount box is hidden: no clerk reaches it, a bill reloaded may carry one.
    f->footer->TXTDISP->setText("10");
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    env.answer(MessageBox::Yes); // PRINT PRISCRIPTION
    typeBill(f, "0");
    // 1,250 less 10 % is 1,125; nothing paid (no cash row), all of it due.
    EXPECT_EQ(env.rows(YearEnv::yt("DSALE"), {"gross", "discp", "discount", "net_amount", "payment", "dues"}, {},
                       "rowid", Nulls::Empty),
              (QList<QStringList>{{"1250", "10", "125", "1125", "0", "1125"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"NAME", "DEBIT", "CREDIT"}, "WHERE CREDIT = 0", "rowid", Nulls::Empty),
              (QList<QStringList>{{"DISCOUNT ALLOWED", "125", "0"}, {"RAM O'NEIL", "1125", "0"}}));
    EXPECT_EQ(env.scalar("SELECT TOTAL(DEBIT) - TOTAL(CREDIT) FROM " + YearEnv::yt("LEDGER")).toDouble(), 0);
    ASSERT_EQ(env.printers.jobs.size(), 1);
    EXPECT_EQ(env.printers.jobs[0].title, "RPTSLIP");
}

TEST_F(OpdBillScreen, TheDateAndTheAmountAreRefusedFromTheScreenAndNothingIsWritten)
{
    struct Case
    {
        const char* what;
        const char* date;
        bool charges;
        QStringList shown;
    };
    // An impossible date is refused at the box by Enter, the keyboard kept there.
    {
        FRMNKOTO* f = showActive<FRMNKOTO>();
        typeDate(f->txtdt, "31/02/2025");
        env.msgs.clear();
        pressEnter(f->txtdt);
        EXPECT_EQ(env.msgs.texts(), QStringList{"DATE IS NOT VALIED"});
        EXPECT_EQ(focused(), f->txtdt);
        forms().unloadAll();
    }
    const QList<Case> cases{
        {"no date and no amount", "  /  /    ", false, {"SAVE INVOICE", "DATE FIELD IS NOT CORRECT"}},
        {"no amount", "05/04/2025", false, {"SAVE INVOICE", "AMOUNT MUST BE > 0 "}},
    };
    for (const Case& c : cases) {
        FRMNKOTO* f = showActive<FRMNKOTO>();
        typeDate(f->txtdt, QLatin1String(c.date));
        // Leaving the date box goes on to the doctor, whatever the click.
        pressEnter(f->txtdt);
        if (c.charges) {
            clickCellInSight(f->MF2, 0, 0);
            typeCharge(f, "ec");
            QTest::keyClick(f->MF2, Qt::Key_F2);
        }
        click(f->footer->TXTPAYMENT);
        env.msgs.clear();
        env.answer(MessageBox::Yes);
        pressEnter(f->footer->TXTPAYMENT);
        EXPECT_EQ(env.msgs.texts(), c.shown) << c.what;
        EXPECT_EQ(env.count(schema::yearName(Year, "SALES")), 0) << c.what;
        EXPECT_EQ(f->MF2->text(0, 0), c.charges ? "ECG" : "") << c.what;
        // Esc where the focus stands leaves the screen.
        ASSERT_NE(focused(), nullptr);
        pressEsc(focused());
        settle();
        ASSERT_FALSE(forms().isLoaded(FRMNKOTO::Name));
    }
    // No to the save question: nothing, and the keyboard stays on the payment, where the
    // clerk's next try goes.
    FRMNKOTO* f = showActive<FRMNKOTO>();
    const QString date = f->txtdt->Text();
    env.answer(MessageBox::No);
    pressEnter(f->txtdt);
    click(f->footer->TXTPAYMENT);
    pressEnter(f->footer->TXTPAYMENT);
    EXPECT_EQ(focused(), f->footer->TXTPAYMENT);
    QTest::keyClicks(focused(), "0");
    EXPECT_EQ(f->txtdt->Text(), date) << "the date is untouched";
}

TEST_F(OpdBillScreen, ASaveThatFailsMidwayLeavesNothingAndTheScreenKeepsTheBill)
{
    env.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                 .arg(YearEnv::yt("LEDGER")));
    FRMNKOTO* f = open();
    env.answer(MessageBox::Yes);
    typeBill(f, "1,250");
    ASSERT_EQ(env.msgs.texts().size(), 2);
    EXPECT_TRUE(env.msgs.last().startsWith("THE BILL WAS NOT SAVED")) << env.msgs.last().toStdString();
    for (const char* t : {"SALES", "DSALE", "LEDGER"})
        EXPECT_EQ(env.count(schema::yearName(Year, QLatin1String(t))), 0) << t;
    EXPECT_EQ(f->MF2->rows().size(), 4);
    EXPECT_EQ(f->txtname->text(), "RAM O'NEIL");
    // The save reads the screen and writes nothing into it: the boxes left empty stay so.
    EXPECT_EQ(f->TXTAD2->text(), "");
    EXPECT_EQ(f->Txtad3->text(), "");
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_TRUE(env.printers.jobs.isEmpty());
}

TEST_F(OpdBillScreen, TheGridWalksRefusesGapsDeletesLinesAndSearchesTheChargeList)
{
    FRMNKOTO* f = open();
    EntryGrid* g = f->MF2;
    clickLine(f, 0, 0);
    ASSERT_EQ(focused(), g);

    // Enter on an empty name cell shows the list under the cell, the editor over it.
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_TRUE(f->List1->isVisible());
    EXPECT_TRUE(g->editing());
    EXPECT_EQ(f->List1->currentRow(), 0);
    // The search, key by key: what the editor shows and which charge is selected.
    struct Step
    {
        const char* keys;
        const char* shown;
        const char* selected;
    };
    const QList<Step> steps{
        {"D", "D", "DIET CHART"}, {"R", "DR", "DRESSING"},
        {"x", "DRx", "DRESSING"}, // x continues nothing: it stays, the last match selected
        {"\b", "DR", ""},        {"\b", "D", ""},
        {"\bE", "E", "ECG"},
    };
    for (const Step& s : steps) {
        for (QChar c : QString::fromLatin1(s.keys))
            c == QLatin1Char('\b') ? QTest::keyClick(f->Text2, Qt::Key_Backspace)
                                   : QTest::keyClicks(f->Text2, QString(c));
        EXPECT_EQ(f->Text2->text(), s.shown) << s.keys;
        if (QLatin1String(s.keys) != QLatin1String("\b")) {
            EXPECT_EQ(f->List1->currentItem()->text(), s.selected) << s.keys;
        }
    }
    QTest::keyClick(f->Text2, Qt::Key_Return);
    EXPECT_EQ(g->rows(), (EntryGrid::Rows{{"ECG", "1.00", "200.00", "200.00", "0"}}));
    EXPECT_FALSE(f->List1->isVisible());
    EXPECT_EQ(f->footer->lbltot->text(), "200.00") << "a charge taken counts at once";

    // The walk: QTY. to RATE, RATE to AMOUNT, AMOUNT on to the next line (the tax marker
    // out of sight is passed over).
    struct Walk
    {
        const char* typed; // "" for Enter on the grid
        Cell from, to;
        QStringList row;
    };
    const QList<Walk> walk{
        {"3", {0, 1}, {0, 2}, {"ECG", "3.00", "200.00", "600.00", "0"}},
        {"2.5", {0, 1}, {0, 2}, {"ECG", "2.50", "200.00", "500.00", "0"}},
        {"", {0, 1}, {0, 2}, {"ECG", "2.50", "200.00", "500.00", "0"}},
        {"1,500", {0, 2}, {0, 3}, {"ECG", "2.50", "1,500.00", "3,750.00", "0"}},
        {"99", {0, 3}, {1, 0}, {"ECG", "2.50", "39.60", "99.00", "0"}},
        {"", {0, 3}, {1, 0}, {"ECG", "2.50", "39.60", "99.00", "0"}},
    };
    for (const Walk& w : walk) {
        clickCellInSight(g, w.from.first, w.from.second);
        if (QLatin1String(w.typed).isEmpty()) {
            QTest::keyClick(g, Qt::Key_Return);
        } else {
            QTest::keyClicks(g, QLatin1String(w.typed).left(1));
            QTest::keyClicks(f->Text2, QLatin1String(w.typed).mid(1));
            QTest::keyClick(f->Text2, Qt::Key_Return);
        }
        EXPECT_EQ(cursor(f), w.to) << w.typed;
        EXPECT_EQ(g->rows().value(0), w.row) << w.typed;
    }
    EXPECT_EQ(f->footer->lbltot->text(), "99.00");

    // A line below an empty one is refused with the number of the line above the gap.
    clickCellInSight(g, 3, 0);
    env.msgs.clear();
    QTest::keyClicks(g, "D");
    EXPECT_EQ(env.msgs.texts(), QStringList{"INVALID SL.NO2"});
    EXPECT_EQ(cursor(f), Cell(2, 0));
    EXPECT_FALSE(g->editing());

    // F7 takes a line out, the lines below move up and the total follows every line.
    clickCellInSight(g, 1, 0);
    typeCharge(f, "x-");
    clickCellInSight(g, 2, 0);
    typeCharge(f, "ec");
    EXPECT_EQ(f->gridtot(), money::Paise::wholeRupees(99 + 450 + 200)) << "a charge taken counts at once";
    clickCellInSight(g, 1, 2);
    QTest::keyClick(g, Qt::Key_F7);
    EXPECT_EQ(g->rows().size(), 2);
    EXPECT_EQ(g->text(1, 0), "ECG");
    EXPECT_EQ(f->gridtot(), money::Paise::wholeRupees(99 + 200));

    // Row 104 is the last: Enter on its last column stays on it.
    clickCellInSight(g, 103, FRMNKOTO::AMOUNT);
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(cursor(f), Cell(103, 0));
    EXPECT_EQ(g->rowCount(), 104);
}

TEST_F(OpdBillScreen, ALinesAmountAndRateAgreeAndALineOfNothingIsRefused)
{
    FRMNKOTO* f = open();
    EntryGrid* g = f->MF2;
    clickLine(f, 0, 0);
    typeCharge(f, "ec"); // ECG at 200
    const auto type = [&](int column, const QString& text) {
        clickCellInSight(g, 0, column);
        QTest::keyClicks(g, text.left(1));
        QTest::keyClicks(f->Text2, text.mid(1));
        QTest::keyClick(f->Text2, Qt::Key_Return);
    };
    const QString notARate = QStringLiteral("AMOUNT \"%1\" IS NOT QTY. 3.00 TIMES A RATE TO THE PAISA: TYPE THE RATE");
    struct Step
    {
        int column;
        const char* typed;
        QStringList row;
        QStringList msgs;
    };
    const QList<Step> steps{
        {FRMNKOTO::AMOUNT, "1,250", {"ECG", "1.00", "1,250.00", "1,250.00", "0"}, {}},
        {FRMNKOTO::QTY, "3", {"ECG", "3.00", "1,250.00", "3,750.00", "0"}, {}},
        {FRMNKOTO::AMOUNT, "100", {"ECG", "3.00", "1,250.00", "3,750.00", "0"}, {notARate.arg("100")}},
        {FRMNKOTO::AMOUNT, "100.50", {"ECG", "3.00", "33.50", "100.50", "0"}, {}},
        {FRMNKOTO::AMOUNT,
         "0",
         {"ECG", "3.00", "33.50", "100.50", "0"},
         {"AMOUNT \"0\" IS REFUSED: A LINE MUST HAVE AN AMOUNT ABOVE 0"}},
        {FRMNKOTO::QTY,
         "0",
         {"ECG", "3.00", "33.50", "100.50", "0"},
         {"QTY. \"0\" IS REFUSED: THE LINE'S AMOUNT WOULD BE 0"}},
        {FRMNKOTO::QTY,
         "12x",
         {"ECG", "3.00", "33.50", "100.50", "0"},
         {"QTY. \"12x\" IS NOT A QUANTITY THIS PROGRAM CAN HOLD"}},
        {FRMNKOTO::RATE,
         "0",
         {"ECG", "3.00", "33.50", "100.50", "0"},
         {"RATE \"0\" IS REFUSED: THE LINE'S AMOUNT WOULD BE 0"}},
        {FRMNKOTO::QTY, "1", {"ECG", "1.00", "33.50", "33.50", "0"}, {}},
        // The largest figures show grouped like every other.
        {FRMNKOTO::AMOUNT, "99,99,99,999.99", {"ECG", "1.00", "99,99,99,999.99", "99,99,99,999.99", "0"}, {}},
    };
    for (const Step& s : steps) {
        env.msgs.clear();
        type(s.column, QLatin1String(s.typed));
        EXPECT_EQ(g->rows().value(0), s.row) << s.typed;
        EXPECT_EQ(env.msgs.texts(), s.msgs) << s.typed;
        if (!s.msgs.isEmpty()) {
            EXPECT_EQ(cursor(f), Cell(0, s.column)) << "the keyboard stays on the refused cell";
            EXPECT_EQ(focused(), g);
        }
    }
    EXPECT_EQ(f->footer->lbltot->text(), "99,99,99,999.99");

    // The tax marker is held for the save and never in sight.
    EXPECT_TRUE(g->isColumnHidden(FRMNKOTO::TAX));
    EXPECT_EQ(g->text(0, FRMNKOTO::TAX), "0");

    // A charge of no price comes to nothing: it is not billed, so no line of 0 is stored.
    g->setRows({{"ECG", "1", "200", "200", "0"}, {"ADVICE", "1", "0", "0", "0"}, {"X-RAY", "1", "450", "450", "0"}});
    EXPECT_EQ(f->bill()->lines, (QList<hospital::OpdLine>{{"ECG", "1", "200", "200", "0"}, {}, {"X-RAY", "1", "450", "450", "0"}}));
}

// The footer with a line of 99,99,99,999.99, and with the largest bill there is: TOTAL,
// NET AMOUNT, the payment and DUES in the one money form, each whole in its box.
TEST_F(OpdBillScreen, TheFooterShowsEveryFigureWholeInTheOneMoneyForm)
{
    FRMNKOTO* f = open();
    EntryGrid* g = f->MF2;
    const auto type = [&](int row, int column, const QString& text) {
        clickCellInSight(g, row, column);
        QTest::keyClicks(g, text.left(1));
        QTest::keyClicks(f->Text2, text.mid(1));
        QTest::keyClick(f->Text2, Qt::Key_Return);
    };
    const BillFooter* foot = f->footer;
    const auto shown = [&] {
        return QStringList{foot->lbltot->text(), foot->LBLNETAMT->text(), foot->TXTPAYMENT->text(),
                           foot->TXTDUES->text()};
    };
    const auto faults = [&] {
        return moneyshown::faults(f) + moneyshown::faults({}, {{g, 0, FRMNKOTO::RATE}, {g, 0, FRMNKOTO::AMOUNT}});
    };
    EXPECT_EQ(moneyshown::marked(f).filter(QRegularExpression("^(lbltot|LBLNETAMT|TXTPAYMENT|TXTDUES)$")).size(), 4);
    clickLine(f, 0, 0);
    typeCharge(f, "ec");
    type(0, FRMNKOTO::AMOUNT, "99,99,99,999.99");
    QTest::keyClick(g, Qt::Key_F2);
    ASSERT_EQ(focused(), foot->TXTPAYMOD);
    QTest::keyClicks(foot->TXTPAYMOD, "ca");
    pressEnter(foot->TXTPAYMOD);
    // The account proposes the whole net as the payment.
    EXPECT_EQ(shown(), (QStringList{"99,99,99,999.99", "1,00,00,00,000.00", "1,00,00,00,000.00", "0.00"}));
    EXPECT_EQ(faults(), QStringList());
    QTest::keyClick(foot->TXTPAYMENT, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(foot->TXTPAYMENT, "650");
    env.answer(MessageBox::No); // SAVE INVOICE
    pressEnter(foot->TXTPAYMENT);
    EXPECT_EQ(shown(), (QStringList{"99,99,99,999.99", "1,00,00,00,000.00", "650.00", "99,99,99,350.00"}));
    EXPECT_EQ(faults(), QStringList());

    // Every figure below a thousand crore keeps the footer's own font, and stands a digit
    // clear of the NET AMOUNT caption beside it.
    const auto* caption = f->findChild<QLabel*>(QStringLiteral("LabelNet"));
    ASSERT_NE(caption, nullptr);
    for (const char* total : {"1,23,45,67,890.00", "9,99,99,99,999.99"}) {
        type(0, FRMNKOTO::AMOUNT, QLatin1String(total));
        EXPECT_EQ(foot->lbltot->text(), total);
        EXPECT_EQ(faults(), QStringList());
        EXPECT_EQ(foot->lbltot->font().pointSizeF(), caption->font().pointSizeF()) << total;
        EXPECT_GE(caption->geometry().left() - foot->lbltot->geometry().right(),
                  QFontMetrics(foot->lbltot->font()).horizontalAdvance(QLatin1Char('0')))
            << total;
    }

    // The largest bill the program holds shows whole too.
    type(0, FRMNKOTO::AMOUNT, "10,00,00,00,00,000");
    EXPECT_EQ(foot->lbltot->text(), "10,00,00,00,00,000.00");
    EXPECT_EQ(faults(), QStringList());
}

// The grid's columns in sight stand within its window beside its scroll bar, each under
// its heading: the tax marker the save reads is held out of sight, the keyboard walking a
// line to AMOUNT and back scrolls nothing, and DESCRIPTION reads whole.
TEST_F(OpdBillScreen, TheGridsColumnsStandWithinItsWindowWhereverTheKeyboardIs)
{
    FRMNKOTO* f = open();
    EntryGrid* g = f->MF2;
    clickLine(f, 0, 0);
    typeCharge(f, "dr");
    ASSERT_EQ(g->text(0, FRMNKOTO::DESCRIPTION), "DRESSING");
    const auto shownWhole = [g](int column) {
        const int left = g->columnViewportPosition(column);
        return left >= 0 && left + g->columnWidth(column) <= g->viewport()->width();
    };
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}) {
        QTest::keyClick(g, key);
        SCOPED_TRACE(g->currentColumn());
        EXPECT_EQ(g->horizontalScrollBar()->value(), 0);
        EXPECT_LE(g->currentColumn(), FRMNKOTO::AMOUNT);
        for (int c = FRMNKOTO::DESCRIPTION; c <= FRMNKOTO::AMOUNT; ++c)
            EXPECT_TRUE(shownWhole(c)) << "column " << c;
    }
    for (int c = 0; c < g->columnCount(); ++c) {
        if (!g->isColumnHidden(c)) {
            EXPECT_FALSE(g->horizontalHeaderItem(c)->text().trimmed().isEmpty()) << "column " << c << " has no heading";
        }
    }
    EXPECT_TRUE(g->isColumnHidden(FRMNKOTO::TAX));
}

// No to SAVE INVOICE gives the keyboard back to the payment with its figure selected:
// the payment typed next replaces it, never runs on after it, and the dues follow it.
TEST_F(OpdBillScreen, NoToTheSaveLeavesThePaymentSelectedForTheNextFigure)
{
    FRMNKOTO* f = open();
    env.answer(MessageBox::No);
    typeBill(f, "300");
    ASSERT_EQ(env.msgs.texts().value(0), "SAVE INVOICE");
    ASSERT_EQ(focused(), f->footer->TXTPAYMENT);
    EXPECT_EQ(f->footer->TXTPAYMENT->selectedText(), f->footer->TXTPAYMENT->text());
    QTest::keyClicks(f->footer->TXTPAYMENT, "301");
    EXPECT_EQ(f->footer->TXTPAYMENT->text(), "301");
    EXPECT_EQ(f->footer->TXTDUES->text(), "949.00") << "the dues follow the payment as it is typed";
    // A text that is no payment leaves the dues as they stood, for Enter to refuse it.
    QTest::keyClicks(f->footer->TXTPAYMENT, "x");
    EXPECT_EQ(f->footer->TXTDUES->text(), "949.00");
    EXPECT_EQ(env.count(schema::yearName(Year, "DSALE")), 0);
}

// A key with Ctrl on a grid cell is a command, never a letter: Ctrl+A selects the cell's
// text, so that the figure or name typed next replaces it and is read as typed.
TEST_F(OpdBillScreen, CtrlOnAGridCellTypesNoCharacterAndCtrlASelectsTheCell)
{
    FRMNKOTO* f = open();
    EntryGrid* g = f->MF2;
    clickLine(f, 0, 0);
    typeCharge(f, "ec"); // ECG at 200
    struct Case
    {
        int row, column;
        Qt::Key ctrl;
        const char* typed;
        QStringList line;
    };
    const QList<Case> cases{
        {0, FRMNKOTO::RATE, Qt::Key_A, "100", {"ECG", "1.00", "100.00", "100.00", "0"}},
        {0, FRMNKOTO::RATE, Qt::Key_A, "1,00,000", {"ECG", "1.00", "1,00,000.00", "1,00,000.00", "0"}},
        {0, FRMNKOTO::QTY, Qt::Key_B, "2", {"ECG", "2.00", "1,00,000.00", "2,00,000.00", "0"}},
        {1, FRMNKOTO::DESCRIPTION, Qt::Key_B, "x-", {"X-RAY", "1.00", "450.00", "450.00", "0"}},
    };
    for (const Case& c : cases) {
        env.msgs.clear();
        clickCellInSight(g, c.row, c.column);
        const QString shown = g->text(c.row, c.column);
        QTest::keyClick(g, c.ctrl, Qt::ControlModifier);
        if (c.ctrl == Qt::Key_A) {
            ASSERT_TRUE(g->editing()) << c.typed;
            EXPECT_EQ(f->Text2->selectedText(), shown) << "the cell's text comes up selected";
            QTest::keyClicks(f->Text2, QLatin1String(c.typed));
        } else {
            EXPECT_FALSE(g->editing()) << c.typed;
            QTest::keyClicks(g, QLatin1String(c.typed).left(1));
            QTest::keyClicks(f->Text2, QLatin1String(c.typed).mid(1));
        }
        QTest::keyClick(f->Text2, Qt::Key_Return);
        EXPECT_EQ(env.msgs.texts(), QStringList()) << c.typed;
        EXPECT_EQ(g->rows().value(c.row).mid(0, 5), c.line) << c.typed;
    }
}

// Two lines that each fit may not make a bill past the one limit: the line that would
// take the total past it is refused at its cell, typed or taken from the charge list,
// and the cell keeps what it held.
TEST_F(OpdBillScreen, ALineThatTakesTheTotalPastTheLimitIsRefusedAtTheLine)
{
    FRMNKOTO* f = open();
    EntryGrid* g = f->MF2;
    const auto type = [&](int row, int column, const QString& text) {
        clickCellInSight(g, row, column);
        QTest::keyClicks(g, text.left(1));
        QTest::keyClicks(f->Text2, text.mid(1));
        QTest::keyClick(f->Text2, Qt::Key_Return);
    };
    clickLine(f, 0, 0);
    typeCharge(f, "ec");
    type(0, FRMNKOTO::RATE, "6,00,00,00,00,000");
    clickLine(f, 1, 0);
    typeCharge(f, "x-");
    ASSERT_EQ(g->rows().value(1), (QStringList{"X-RAY", "1.00", "450.00", "450.00", "0"}));
    struct Step
    {
        int row, column;
        const char* typed;
        const char* refusal;
    };
    const QList<Step> steps{
        {1, FRMNKOTO::RATE, "4,00,00,00,00,000.01",
         "LINE 2: THE BILL WOULD COME TO 10,00,00,00,00,000.01, TOO LARGE FOR ONE BILL"},
        {1, FRMNKOTO::AMOUNT, "5,00,00,00,00,000", "LINE 2: THE BILL WOULD COME TO 11,00,00,00,00,000.00, TOO LARGE FOR ONE BILL"},
    };
    for (const Step& s : steps) {
        env.msgs.clear();
        const QStringList before = g->rows().value(s.row);
        type(s.row, s.column, QLatin1String(s.typed));
        EXPECT_EQ(env.msgs.texts(), QStringList{QLatin1String(s.refusal)}) << s.typed;
        EXPECT_EQ(g->rows().value(s.row), before) << "the cell keeps what it held";
        EXPECT_EQ(cursor(f), Cell(s.row, s.column)) << "the keyboard stays on the refused cell";
    }
    EXPECT_EQ(f->footer->lbltot->text(), "6,00,00,00,00,450.00");
    // Up to the limit the line is taken; a charge from the list past it is refused.
    env.msgs.clear();
    type(1, FRMNKOTO::RATE, "3,99,99,99,99,999.99");
    EXPECT_EQ(env.msgs.texts(), QStringList{});
    EXPECT_EQ(f->footer->lbltot->text(), "9,99,99,99,99,999.99");
    clickLine(f, 2, 0);
    typeCharge(f, "ec");
    EXPECT_EQ(env.msgs.texts(), QStringList{"LINE 3: THE BILL WOULD COME TO 10,00,00,00,00,199.99, TOO LARGE FOR ONE BILL"});
    EXPECT_EQ(g->rows().size(), 2) << "the charge is not taken";
}

// A line within the one limit a bill holds makes a bill that saves: the payment proposed
// for its net is taken, never refused as a figure the program cannot hold.
TEST_F(OpdBillScreen, ALineWithinTheLimitSavesWithThePaymentProposedForIt)
{
    FRMNKOTO* f = open();
    EntryGrid* g = f->MF2;
    clickLine(f, 0, 0);
    typeCharge(f, "ec");
    for (const auto& [column, text] : {std::pair{int(FRMNKOTO::QTY), QStringLiteral("2")},
                                       std::pair{int(FRMNKOTO::RATE), QStringLiteral("99,99,99,99,999.99")}}) {
        clickCellInSight(g, 0, column);
        QTest::keyClicks(g, text.left(1));
        QTest::keyClicks(f->Text2, text.mid(1));
        QTest::keyClick(f->Text2, Qt::Key_Return);
    }
    EXPECT_EQ(env.msgs.texts(), QStringList{});
    EXPECT_EQ(f->footer->lbltot->text(), "1,99,99,99,99,999.98");
    QTest::keyClick(g, Qt::Key_F2);
    ASSERT_EQ(focused(), f->footer->TXTPAYMOD);
    QTest::keyClicks(f->footer->TXTPAYMOD, "ca");
    pressEnter(f->footer->TXTPAYMOD);
    ASSERT_EQ(focused(), f->footer->TXTPAYMENT);
    EXPECT_EQ(f->footer->TXTPAYMENT->text(), "2,00,00,00,00,000.00");
    env.answer(MessageBox::Yes); // SAVE INVOICE
    env.msgs.questionsAnswerNo = true;
    pressEnter(f->footer->TXTPAYMENT);
    EXPECT_EQ(env.msgs.texts().value(0), "SAVE INVOICE");
    EXPECT_EQ(env.msgs.texts().filter("HOLD"), QStringList{});
    const auto stored = [&](const char* column) {
        return env.scalar(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(column), YearEnv::yt("DSALE"))).toDouble();
    };
    EXPECT_EQ(money::Paise::fromRupees(stored("gross")), money::Paise(19999999999998));
    for (const char* column : {"net_amount", "payment"})
        EXPECT_EQ(money::Paise::fromRupees(stored(column)), money::Paise::wholeRupees(200000000000)) << column;
    EXPECT_EQ(stored("dues"), 0);
}

TEST_F(OpdBillScreen, TheTotalCountsEveryLineTheSaveStores)
{
    FRMNKOTO* f = open();
    // A line without an amount between two that have one: both amounts count. The note
    // line is no charge of the list, so no key writes it; the lines are the fixture.
    f->MF2->setRows({{"ECG", "1", "200", "200", "0"}, {"NOTE", "", "", "0", "0"}, {"X-RAY", "1", "450", "450", "0"}});
    f->TOTCAL();
    EXPECT_EQ(f->gridtot(), money::Paise::wholeRupees(650));
    EXPECT_EQ(f->footer->lbltot->text(), "650.00");
}

TEST_F(OpdBillScreen, TheMobileRecallsTheLastPatientAndListsTheirBills)
{
    auto storeBill = [&](int no, const char* name, double net) {
        EXPECT_TRUE(putRow(env.db(), db::TableRef::year(Year, "SALES"),
                           {no, QDate(2025, 4, no), "10:00", "1", QLatin1String(name), 1, "", "ECG", 1, net, net, 0,
                            "MAIN ROAD", "WARD 2", "D1 DR SEN", " ", " ", "98300"}));
        EXPECT_TRUE(putRow(env.db(), db::TableRef::year(Year, "DSALE"),
                           {no, QDate(2025, 4, no), "1", "10:00", QLatin1String(name), net, 0, 0, 0, net, " ", "CASH",
                            net, 0, " ", "D1 DR SEN", "98300"}));
    };
    storeBill(1, "RAM", 200);
    storeBill(2, "SITA", 300);
    storeBill(3, "RAM", 450);
    // The age and sex are his latest bill's.
    env.exec(QStringLiteral("UPDATE %1 SET D_AGE_SEX = CASE BILL_NO WHEN 1 THEN '33/M' WHEN 3 THEN '34/M' ELSE ' ' END")
                 .arg(YearEnv::yt("DSALE")));
    FRMNKOTO* f = open();
    pressEnter(f->txtdt);
    click(f->TXTMOB);
    QTest::keyClicks(f->TXTMOB, "98300");
    pressEnter(f->TXTMOB);
    EXPECT_EQ(focused(), f->txtname);
    EXPECT_EQ(QStringList({f->txtname->text(), f->TXTAD1->text(), f->TXTAD2->text()}),
              QStringList({"RAM", "MAIN ROAD", "WARD 2"}));
    EXPECT_EQ(f->TXTCODE->text(), "34/M");
    ASSERT_TRUE(f->MF3->isVisible());
    auto cells = [&](int row) {
        QStringList out;
        for (int c = 1; c < 5; ++c)
            out << (f->MF3->item(row, c) ? f->MF3->item(row, c)->text() : QString());
        return out;
    };
    EXPECT_EQ(cells(0), (QStringList{"1", "01-04-2025", "D1 DR SEN", "200.00"}));
    EXPECT_EQ(cells(2), (QStringList{"3", "03-04-2025", "D1 DR SEN", "450.00"}));
    EXPECT_EQ(cells(4), (QStringList{"", "TOTAL", "", "950.00"}));
    // SEARCH empties the list of earlier bills but keeps its headings and line numbers:
    // no strip of bare column numbers is left beside the bill.
    QTest::mouseClick(f->CMD_LIST, Qt::LeftButton);
    EXPECT_EQ(cells(0), (QStringList{"", "", "", ""}));
    EXPECT_EQ(f->MF3->horizontalHeaderItem(4)->text(), "AMOUNT");
    EXPECT_EQ(f->MF3->item(0, 0)->text(), "1");
    click(f->txtname);

    // An unknown mobile keeps what was typed; a blank one looks nothing up.
    for (const char* mobile : {"11111", "   "}) {
        retype(f->txtname, "NEW");
        retype(f->TXTMOB, QLatin1String(mobile));
        pressEnter(f->TXTMOB);
        EXPECT_EQ(f->txtname->text(), "NEW") << mobile;
        EXPECT_EQ(focused(), f->txtname);
    }
}

} // namespace

namespace {

TEST_F(OpdBillScreen, TheDoctorIsTypedAheadAndItsFeeBecomesTheFirstLine)
{
    FRMNKOTO* f = open();
    clickLine(f, 0, 0);
    typeCharge(f, "ec");
    ASSERT_EQ(f->MF2->rows(), (EntryGrid::Rows{{"ECG", "1.00", "200.00", "200.00", "0"}}));
    click(f->txtclp);
    // Letter case is ignored; a text no doctor's name begins with is refused at Enter,
    // naming it, and the highlighted doctor is not billed.
    QTest::keyClicks(f->txtclp, "dr sq");
    EXPECT_EQ(f->txtclp->text(), "dr sq");
    EXPECT_EQ(f->List2->currentItem()->text(), "DR SEN");
    pressEnter(f->txtclp);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DOCTOR NOT FOUND: \"dr sq\" IS NOT IN THE LIST"});
    EXPECT_EQ(focused(), f->txtclp);
    EXPECT_EQ(f->MF2->rows(), (EntryGrid::Rows{{"ECG", "1.00", "200.00", "200.00", "0"}}));
    QTest::keyClick(f->txtclp, Qt::Key_Backspace);
    pressEnter(f->txtclp);
    EXPECT_EQ(f->txtclp->text(), "D1 DR SEN");
    EXPECT_EQ(heldDoctor().text, "D1 DR SEN") << "the doctor the other doctor boxes show";
    EXPECT_EQ(f->MF2->rows(), (EntryGrid::Rows{{"Dr. Consultancy Charge", "1.00", "300.00", "300.00", "0"}}));
    EXPECT_EQ(f->footer->lbltot->text(), "300.00");
    EXPECT_EQ(focused(), f->TXTMOB);

    // The next bill, on the screen opened again: the box starts empty, the letters
    // typed start a new search and Enter bills the doctor they match.
    forms().unloadAll();
    f = open();
    click(f->txtclp);
    EXPECT_EQ(f->txtclp->text(), "");
    QTest::keyClicks(f->txtclp, "dr a");
    EXPECT_EQ(f->txtclp->text(), "dr a");
    EXPECT_EQ(f->List2->currentItem()->text(), "DR AMAR");
    pressEnter(f->txtclp);
    EXPECT_EQ(f->txtclp->text(), "D2 DR AMAR");
    EXPECT_EQ(f->MF2->rows(), (EntryGrid::Rows{{"Dr. Consultancy Charge", "1.00", "500.00", "500.00", ""}}));
}

// The doctor's stored charge is money: its consultancy line bills it to the paisa,
// however many digits it has, never cut to a small whole number.
TEST_F(OpdBillScreen, TheDoctorsFeeIsBilledWithEveryDigitItHolds)
{
    EXPECT_TRUE(putRow(env.db(), db::TableRef::fixed("DNMK"),
                       {"DR RAO", "D3", "", "", "", "10:00:00", 123456.78, 1, "VISIT"}));
    FRMNKOTO* f = open();
    pressEnter(f->txtdt);
    ASSERT_EQ(focused(), f->txtclp);
    QTest::keyClicks(f->txtclp, "dr r");
    pressEnter(f->txtclp);
    EXPECT_EQ(f->txtclp->text(), "D3 DR RAO");
    EXPECT_EQ(f->MF2->rows().value(0).mid(0, 4),
              (QStringList{"Dr. Consultancy Charge", "1.00", "1,23,456.78", "1,23,456.78"}));
    EXPECT_EQ(f->footer->lbltot->text(), "1,23,456.78");
}

// Over a doctor's name being typed, the first Esc closes the list alone; the next asks
// to leave as from every other box, and No keeps the text, the list back on its match.
TEST_F(OpdBillScreen, EscOverATypedDoctorClosesTheListThenAsks)
{
    FRMNKOTO* f = open();
    pressEnter(f->txtdt);
    ASSERT_EQ(focused(), f->txtclp);
    QTest::keyClicks(f->txtclp, "dr a");
    ASSERT_TRUE(f->List2->isVisible());
    ASSERT_EQ(f->List2->currentItem()->text(), "DR AMAR");
    env.msgs.clear();
    QTest::keyClick(f->txtclp, Qt::Key_Escape);
    EXPECT_FALSE(f->List2->isVisible());
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join(" | ").toStdString();
    EXPECT_EQ(focused(), f->txtclp);
    env.answer(MessageBox::No);
    QTest::keyClick(f->txtclp, Qt::Key_Escape);
    EXPECT_EQ(env.msgs.texts().size(), 1);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->txtclp->text(), "dr a");
    EXPECT_EQ(f->List2->currentItem()->text(), "DR AMAR");
    EXPECT_EQ(focused(), f->txtclp);
    pressEnter(f->txtclp);
    EXPECT_EQ(f->txtclp->text(), "D2 DR AMAR");
}

// With nothing typed in it, Esc in the doctor box leaves the empty new bill as Esc in
// any other box does.
TEST_F(OpdBillScreen, EscInTheEmptyDoctorBoxOfAnEmptyBillLeavesTheScreen)
{
    FRMNKOTO* f = open();
    pressEnter(f->txtdt);
    ASSERT_EQ(focused(), f->txtclp);
    ASSERT_TRUE(f->txtclp->text().isEmpty());
    // The registry deletes the closed screen later: a guarded pointer reads it as gone.
    const QPointer<FRMNKOTO> shown(f);
    QTest::keyClick(f->txtclp, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(!shown || !shown->isVisible());
}

TEST_F(OpdBillScreen, F8OpensTheBillDetailsWhoseLastEnterGoesBackToTheGrid)
{
    FRMNKOTO* f = open();
    QTest::keyClick(f->txtdt, Qt::Key_F8);
    auto* info = qobject_cast<FRMBILL_INFO*>(forms().loaded("FRMBILL_INFO"));
    ASSERT_NE(info, nullptr);
    activate(info);
    ASSERT_EQ(QApplication::focusWidget(), info->TXTCHALLAN);
    for (const char* text : {"C-7", "RAVI", "01/04/2025", "O-9", "30/04/2025", "VRL", "D-5", "02/04/2025", "PUNE"}) {
        QTest::keyClicks(QApplication::focusWidget(), QLatin1String(text));
        pressEnter();
    }
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMBILL_INFO"));
    EXPECT_EQ(cursor(f), Cell(0, 0));

    // F8 again shows what was recorded for this bill.
    activate(f);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    info = qobject_cast<FRMBILL_INFO*>(forms().loaded("FRMBILL_INFO"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(QStringList({info->TXTCHALLAN->text(), info->TXTCH_DT->text(), info->TXT_TRPT->text(),
                           info->TXT_PLACE->text()}),
              QStringList({"C-7", "RAVI", "VRL", "PUNE"}));
}

// The doctor's list and the payment account's list each open on their own first Enter:
// a doctor taken from his list leaves the account list to be offered, never skipped
// with no account shown.
TEST_F(OpdBillScreen, TheAccountListOpensOnItsOwnFirstEnterAfterTheDoctorsList)
{
    FRMNKOTO* f = open();
    pressEnter(f->txtdt);
    ASSERT_EQ(focused(), f->txtclp);
    pressEnter(f->txtclp);
    ASSERT_TRUE(f->List2->isVisible());
    QTest::keyClick(f->txtclp, Qt::Key_Down);
    pressEnter(f->List2);
    ASSERT_EQ(f->txtclp->text(), "D1 DR SEN");
    ASSERT_EQ(focused(), f->TXTMOB);
    for (int i = 0; i < 8 && focused() != f->MF2; ++i)
        pressEnter();
    ASSERT_EQ(focused(), f->MF2);
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_EQ(focused(), f->footer->TXTPAYMOD);

    // The list opens on its first account and holds no blank entry; the second Enter
    // takes the account shown and the list goes with the keyboard.
    pressEnter(f->footer->TXTPAYMOD);
    EXPECT_TRUE(f->footer->tlist->isVisible());
    EXPECT_EQ(f->footer->tlist->currentRow(), 0);
    const QString shown = f->footer->tlist->currentItem()->text();
    EXPECT_FALSE(shown.trimmed().isEmpty());
    EXPECT_EQ(focused(), f->footer->TXTPAYMOD);
    EXPECT_EQ(f->footer->TXTPAYMENT->text(), "");
    pressEnter(f->footer->TXTPAYMOD);
    EXPECT_EQ(f->footer->TXTPAYMOD->text(), shown);
    EXPECT_EQ(focused(), f->footer->TXTPAYMENT);
    EXPECT_FALSE(f->footer->tlist->isVisible());
}

// Every bill screen whose payment box offers the accounts lists the accounts alone: no
// blank entry above CASH.
TEST_F(OpdBillScreen, NoPaymentAccountListDrawsABlankEntry)
{
    const auto listed = [](Form* f) {
        QStringList texts;
        if (const auto* list = f->findChild<QListWidget*>(QStringLiteral("tlist")))
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
        return texts;
    };
    const std::pair<const char*, std::function<Form*()>> screens[] = {
        {"FRMNKOTO", [] { return showActive<FRMNKOTO>(); }},
        {"FRMNKOTOE", [] { return static_cast<Form*>(forms().show(QStringLiteral("FRMNKOTOE"))); }},
        {"FRMNKOTE", [] { return static_cast<Form*>(forms().show(QStringLiteral("FRMNKOTE"))); }},
        {"FRMNKOTR", [] { return static_cast<Form*>(forms().show(QStringLiteral("FRMNKOTR"))); }},
    };
    for (const auto& [name, open] : screens) {
        Form* f = open();
        ASSERT_NE(f, nullptr) << name;
        const QStringList accounts = listed(f);
        EXPECT_FALSE(accounts.isEmpty()) << name;
        for (const QString& a : accounts)
            EXPECT_FALSE(a.trimmed().isEmpty()) << name << ": a blank entry among " << accounts.join('|').toStdString();
        forms().unloadAll();
    }
}

// The total an account picked from the list proposes comes up selected, whichever way the
// keyboard reached the payment: the figure typed next replaces it.
TEST_F(OpdBillScreen, ThePaymentProposedByAPickFromTheListIsTypedOver)
{
    FRMNKOTO* f = open();
    walkToLines(f);
    enterOnGrid(f, 4); // across the consultancy line to the next one
    typeCharge(f, "dr");
    enterOnGrid(f, 3);
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_EQ(focused(), f->footer->TXTPAYMOD);
    pressEnter(f->footer->TXTPAYMOD);
    ASSERT_TRUE(f->footer->tlist->isVisible());
    QTest::keyClick(f->footer->TXTPAYMOD, Qt::Key_Down);
    while (f->footer->tlist->currentItem() && f->footer->tlist->currentItem()->text() != "CASH")
        QTest::keyClick(focused(), Qt::Key_Down);
    pressEnter(focused());
    ASSERT_EQ(f->footer->TXTPAYMOD->text(), "CASH");
    ASSERT_EQ(focused(), f->footer->TXTPAYMENT);
    ASSERT_EQ(f->footer->TXTPAYMENT->text(), "450.00") << "the total is proposed";
    QTest::keyClicks(f->footer->TXTPAYMENT, "400");
    EXPECT_EQ(f->footer->TXTPAYMENT->text(), "400");
    EXPECT_EQ(f->footer->TXTDUES->text(), "50.00");
}

// The TOTAL label shows the lines' total in one format whatever refigured the footer:
// a picked account on an empty bill shows "0.00", and a whole lakh keeps the label's
// short form after the payment is typed, as it showed when the line was made.
TEST_F(OpdBillScreen, TheTotalLabelKeepsOneFormatOnEveryRefigure)
{
    EXPECT_TRUE(putRow(env.db(), db::TableRef::fixed("DNMK"),
                       {"DR LAKH", "D9", "", "", "", "10:00:00", 100000.0, 1, "VISIT"}));
    FRMNKOTO* f = open();
    clickLine(f, 0, 0);
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_EQ(focused(), f->footer->TXTPAYMOD);
    QTest::keyClicks(f->footer->TXTPAYMOD, "ca");
    pressEnter(f->footer->TXTPAYMOD);
    EXPECT_EQ(f->footer->lbltot->text(), "0.00");

    clickInto(f, f->txtclp);
    ASSERT_EQ(focused(), f->txtclp);
    QTest::keyClicks(f->txtclp, "dr l");
    pressEnter(f->txtclp);
    ASSERT_EQ(f->txtclp->text(), "D9 DR LAKH");
    EXPECT_EQ(f->footer->lbltot->text(), "1,00,000.00");
    clickInto(f, f->footer->TXTPAYMENT);
    QTest::keyClicks(f->footer->TXTPAYMENT, "500");
    EXPECT_EQ(f->footer->lbltot->text(), "1,00,000.00");
    EXPECT_EQ(f->footer->LBLNETAMT->text(), "1,00,000.00") << "the net keeps its own format";
}

// A date outside the working year is refused at the date box's Enter, before any line
// or question; one left another way is refused at the save, and the keyboard goes back
// to the date box: nothing is stored.
TEST_F(OpdBillScreen, ABillDatedOutsideTheYearPutsTheKeyboardBackInTheDate)
{
    setWorkingYear();
    FRMNKOTO* f = showActive<FRMNKOTO>();
    const auto year = docguard::yearPeriod(db::data(), Year);
    ASSERT_TRUE(year.ok() && year->known());
    for (const char* date : {"01/01/2020", "15/04/2030"}) {
        env.msgs.clear();
        typeDate(f->txtdt, date);
        pressEnter(f->txtdt);
        EXPECT_EQ(env.msgs.texts(), QStringList{QStringLiteral("DATE %1 IS OUTSIDE THE WORKING YEAR %2 TO %3")
                                                    .arg(QLatin1String(date), year->start.toString("dd/MM/yyyy"),
                                                         year->end.toString("dd/MM/yyyy"))});
        EXPECT_EQ(focused(), f->txtdt);
    }
    // A click elsewhere refuses it as Enter does: the keyboard stays in the date box.
    for (QWidget* to : QList<QWidget*>{f->txtclp, f->MF2, f->TXTMOB}) {
        env.msgs.clear();
        typeDate(f->txtdt, "01/01/2020");
        ASSERT_EQ(focused(), f->txtdt);
        click(to);
        ASSERT_EQ(env.msgs.texts().size(), 1) << to->objectName().toStdString();
        EXPECT_TRUE(env.msgs.last().contains("01/01/2020")) << env.msgs.last().toStdString();
        EXPECT_EQ(focused(), f->txtdt) << to->objectName().toStdString();
    }
    EXPECT_EQ(env.count(schema::yearName(Year, "SALES")) + env.count(schema::yearName(Year, "DSALE")), 0);
}

// A click from the date box of a reloaded bill puts the keyboard where it was clicked:
// the letters typed there go to the grid, and the doctor box keeps the bill's doctor.
TEST_F(OpdBillScreen, AClickFromTheDateBoxOfALoadedBillGoesWhereItWasClicked)
{
    FRMNKOTO* f = open();
    answerSaveWithoutPrint();
    typeBill(f, "1,000");
    ASSERT_EQ(env.count(schema::yearName(Year, "DSALE")), 1);
    forms().unloadAll();
    f = openFromList<FRMNKOTO>(1);
    ASSERT_EQ(f->txtclp->text(), "D1 DR SEN");
    // Coming into the doctor box keeps the loaded doctor, and Enter takes it as shown.
    click(f->txtclp);
    EXPECT_EQ(f->txtclp->text(), "D1 DR SEN");
    pressEnter(f->txtclp);
    EXPECT_EQ(f->txtclp->text(), "D1 DR SEN");
    EXPECT_EQ(focused(), f->TXTMOB);

    click(f->txtdt);
    ASSERT_EQ(focused(), f->txtdt);
    clickCellInSight(f->MF2, 4, 0);
    EXPECT_EQ(focused(), f->MF2);
    EXPECT_EQ(cursor(f), Cell(4, 0));
    QTest::keyClicks(f->MF2, "d");
    QTest::keyClicks(focused(), "r");
    EXPECT_EQ(focused(), f->Text2) << "the letters search the charges of the clicked line";
    EXPECT_EQ(f->Text2->text(), "dr");
    EXPECT_EQ(f->txtclp->text(), "D1 DR SEN");
}

// The doctor box takes only a doctor, on every way out: a text no Enter took is refused
// naming it at a click elsewhere (Tab goes on into the doctors' list), the keyboard back
// in the box and nothing stored; a new bill after a saved one starts the box empty.
TEST_F(OpdBillScreen, TheDoctorBoxRefusesATextNoEnterTookOnEveryPath)
{
    FRMNKOTO* f = open();
    const QString refused = "DOCTOR NOT FOUND: \"zz\" IS NOT IN THE LIST";
    const struct
    {
        const char* path;
        std::function<void()> leave;
    } paths[] = {
        {"a click on the mobile", [&] { click(f->TXTMOB); }},
        {"a click on the grid", [&] { clickCellInSight(f->MF2, 0, 0); }},
    };
    pressEnter(f->txtdt);
    ASSERT_EQ(focused(), f->txtclp);
    QTest::keyClicks(f->txtclp, "zz");
    for (const auto& p : paths) {
        env.msgs.clear();
        ASSERT_EQ(focused(), f->txtclp) << p.path;
        p.leave();
        EXPECT_EQ(env.msgs.texts(), QStringList{refused}) << p.path;
        EXPECT_EQ(focused(), f->txtclp) << p.path;
        EXPECT_EQ(f->txtclp->text(), "zz") << p.path;
    }
    // A doctor typed but not taken by Enter is no doctor either.
    env.msgs.clear();
    QTest::keyClick(f->txtclp, Qt::Key_Backspace);
    QTest::keyClick(f->txtclp, Qt::Key_Backspace);
    ASSERT_EQ(f->txtclp->text(), "");
    QTest::keyClicks(f->txtclp, "dr s");
    click(f->TXTAD1);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DOCTOR NOT FOUND: \"dr s\" IS NOT IN THE LIST"});
    EXPECT_EQ(focused(), f->txtclp);
    EXPECT_EQ(env.count(schema::yearName(Year, "SALES")) + env.count(schema::yearName(Year, "DSALE")), 0);

    // Taken by Enter, the doctor leaves the box; the bill saves, and the next bill's
    // box is empty.
    pressEnter(f->txtclp);
    ASSERT_EQ(f->txtclp->text(), "D1 DR SEN");
    env.msgs.clear();
    answerSaveWithoutPrint();
    clickLine(f, 1, 0);
    typeCharge(f, "ec");
    QTest::keyClick(f->MF2, Qt::Key_F2);
    QTest::keyClicks(f->footer->TXTPAYMOD, "ca");
    pressEnter(f->footer->TXTPAYMOD);
    pressEnter(f->footer->TXTPAYMENT);
    ASSERT_EQ(env.count(schema::yearName(Year, "DSALE")), 1) << env.msgs.texts().join("|").toStdString();
    EXPECT_EQ(f->txtclp->text(), "");
    click(f->txtclp);
    EXPECT_EQ(f->txtclp->text(), "");
}

// A fee with paise: TOTAL keeps the paisa and the net beside it shows the rupee the
// payment and dues are worked on. The patient's earlier bills, listed by the mobile
// number, stand clear of the charge grid and the footer, inside the window.
TEST_F(OpdBillScreen, TheNetShowsItsRoundingBesideTheTotalAndEarlierBillsStandClearOfTheBill)
{
    EXPECT_TRUE(putRow(env.db(), db::TableRef::fixed("DNMK"),
                       {"DR RAO", "D3", "", "", "", "10:00:00", 1666.50, 1, "VISIT"}));
    EXPECT_TRUE(putRow(env.db(), db::TableRef::year(Year, "SALES"),
                       {1, QDate(2025, 4, 1), "10:00", "1", "RAM", 1, "", "ECG", 1, 200, 200, 0, "MAIN ROAD", "WARD 2",
                        "D1 DR SEN", " ", " ", "98300"}));
    EXPECT_TRUE(putRow(env.db(), db::TableRef::year(Year, "DSALE"),
                       {1, QDate(2025, 4, 1), "1", "10:00", "RAM", 200, 0, 0, 0, 200, " ", "CASH", 200, 0, " ",
                        "D1 DR SEN", "98300"}));
    FRMNKOTO* f = open();
    pressEnter(f->txtdt);
    ASSERT_EQ(focused(), f->txtclp);
    QTest::keyClicks(f->txtclp, "dr r");
    pressEnter(f->txtclp);
    ASSERT_EQ(focused(), f->TXTMOB);
    QTest::keyClicks(f->TXTMOB, "98300");
    pressEnter(f->TXTMOB);
    ASSERT_TRUE(f->MF3->isVisible());
    EXPECT_EQ(f->footer->lbltot->text(), "1,666.50");
    ASSERT_TRUE(f->footer->LBLNETAMT->isVisible());
    EXPECT_EQ(f->footer->LBLNETAMT->text(), "1,666.00");

    const QRect earlier = f->MF3->geometry();
    EXPECT_TRUE(f->rect().contains(earlier)) << "the earlier bills lie inside the window";
    for (QWidget* w : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == f->MF3 || !w->isVisible())
            continue;
        EXPECT_FALSE(earlier.intersects(w->geometry())) << w->objectName().toStdString() << " is under them";
    }
}

// A stored bill of an earlier day, reloaded and saved, leaves the screen to a new bill
// dated as new bills were before it came (today here), not on the stored bill's day;
// a date the clerk typed for his new bills stays with them.
TEST_F(OpdBillScreen, ANewBillAfterAStoredOneIsNotDatedOnTheStoredBillsDay)
{
    FRMNKOTO* f = open();
    answerSaveWithoutPrint();
    typeDate(f->txtdt, "05/04/2025");
    typeBill(f, "1,000");
    ASSERT_EQ(env.count(schema::yearName(Year, "DSALE")), 1);
    EXPECT_EQ(f->txtdt->date(), QDate(2025, 4, 5)) << "the clerk's date stays for his next new bill";
    forms().unloadAll();

    f = openFromList<FRMNKOTO>(1);
    ASSERT_EQ(f->txtdt->date(), QDate(2025, 4, 5));
    env.msgs.clear();
    answerSaveWithoutPrint();
    clickCellInSight(f->MF2, 0, 0);
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_EQ(focused(), f->footer->TXTPAYMOD);
    pressEnter(f->footer->TXTPAYMOD);
    pressEnter(f->footer->TXTPAYMENT);
    ASSERT_TRUE(env.msgs.texts().contains("SAVE INVOICE")) << env.msgs.texts().join(" | ").toStdString();
    EXPECT_EQ(f->txtdt->date(), QDate::currentDate());
    EXPECT_EQ(env.count(schema::yearName(Year, "DSALE")), 1) << "the stored bill was saved again, not a new one";
}

// Financial Year > Select taken by keys between two openings of the screen: the second
// opening proposes, lists and saves in the year now selected. Year 4 holds bill 1 and
// a bank account that year 5 does not have.
TEST_F(OpdBillScreen, OpenedAfterAnotherYearIsSelectedTheBillIsSavedInThatYear)
{
    registerYearsForms();
    FRMNKOTO* f = open();
    answerSaveWithoutPrint();
    typeBill(f, "1,250");
    ASSERT_EQ(env.count(schema::yearName(Year, "DSALE")), 1);
    ASSERT_TRUE(closeWindow(f));

    secondyear::make(env);
    storeCharges(5);
    env.exec("INSERT INTO " + YearEnv::yt("ACCOUNT", 5) + " (NAME, AC_GROUP) VALUES ('CASH', 'Cash in Hands')");
    FRMFYSL* years = secondyear::choose();
    ASSERT_EQ(app().YearCode, 5);
    EXPECT_EQ(years, nullptr) << "the year window closes once the year is taken";

    f = showActive<FRMNKOTO>();
    EXPECT_EQ(f->TXTKOT->text(), "1") << "year 5 has no bill yet";
    QStringList accounts;
    for (int i = 0; i < f->footer->tlist->count(); ++i)
        accounts << f->footer->tlist->item(i)->text().trimmed();
    EXPECT_EQ(accounts, (QStringList{"CASH"})) << "the payment accounts are year 5's";
    typeDate(f->txtdt, "05/04/2026");
    env.msgs.clear();
    answerSaveWithoutPrint();
    typeBill(f, "1,250");
    EXPECT_EQ(env.msgs.texts().value(0), "SAVE INVOICE");

    EXPECT_EQ(env.rows(YearEnv::yt("DSALE", 5), {"BILL_NO", "BILL_DT", "WT_NAME", "net_amount", "PAY_MODE"}),
              (QList<QStringList>{{"1", "2026-04-05", "RAM O'NEIL", "1250", "CASH"}}));
    EXPECT_EQ(env.count(schema::yearName(5, "SALES")), 4);
    EXPECT_EQ(env.scalar("SELECT TOTAL(DEBIT) FROM " + YearEnv::yt("LEDGER", 5)).toDouble(), 1250);
    EXPECT_EQ(env.count(schema::yearName(Year, "DSALE")), 1) << "year 4 keeps its one bill";
    EXPECT_EQ(env.count(schema::yearName(Year, "SALES")), 4);
}


// Esc on a fresh bill closes it at once when nothing on it changed, whatever keys its
// boxes refused; a date the clerk did change is work the screen asks about.
TEST_F(OpdBillScreen, AKeyTheDateRefusedIsNoWorkAndEscStillClosesAtOnce)
{
    for (const auto& [keys, asks] : {std::pair{"Z", false}, {"Zx/", false}, {"1", true}}) {
        SCOPED_TRACE(keys);
        FRMNKOTO* f = showActive<FRMNKOTO>();
        ASSERT_EQ(focused(), f->txtdt);
        const QString shown = f->txtdt->text();
        f->txtdt->setCursorPosition(0);
        QTest::keyClicks(f->txtdt, QLatin1String(keys));
        EXPECT_EQ(f->txtdt->text() == shown, !asks);
        env.msgs.clear();
        env.answer(MessageBox::No);
        const QPointer<FRMNKOTO> open(f);
        QTest::keyClick(f->txtdt, Qt::Key_Escape);
        settle();
        EXPECT_EQ(env.msgs.texts(),
                  asks ? QStringList{"THE BILL ON THE SCREEN IS NOT SAVED. CLOSE THE OPD SCREEN ?"} : QStringList{});
        EXPECT_EQ(open && open->isVisible(), asks);
        forms().unloadAll();
        settle();
    }
}

// The payment accounts are read when the payment box uses them: one added to the books
// while the screen is open (at another desk, or in its master) is found at once.
TEST_F(OpdBillScreen, AnAccountAddedWhileTheScreenIsOpenIsFoundByThePaymentMode)
{
    FRMNKOTO* f = open();
    walkToLines(f);
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_EQ(focused(), f->footer->TXTPAYMOD);
    QTest::keyClicks(f->footer->TXTPAYMOD, "UNION");
    pressEnter(f->footer->TXTPAYMOD);
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_TRUE(env.msgs.last().startsWith("ACCOUNT NOT FOUND")) << env.msgs.last().toStdString();
    EXPECT_EQ(focused(), f->footer->TXTPAYMOD);

    env.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES ('UNION SAVINGS', 'Bank Accounts')")
                 .arg(YearEnv::yt("ACCOUNT")));
    env.msgs.clear();
    pressEnter(f->footer->TXTPAYMOD);
    EXPECT_EQ(env.msgs.texts(), QStringList{});
    EXPECT_EQ(f->footer->TXTPAYMOD->text(), "UNION SAVINGS");
    EXPECT_EQ(f->footer->accountGroup(), "Bank Accounts");
    EXPECT_EQ(focused(), f->footer->TXTPAYMENT);
}

} // namespace
