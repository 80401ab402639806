// What a clerk types into the purchase bill's number cells: read exactly or refused
// with a message, and a refused cell leaves the bill as it was, so the footer, the
// proposed payment and the stored bill agree.
#include "formdriver.h"
#include "qtprint.h"
#include "testenv.h"
#include "trading/gst/frmcnv.h"
#include "trading/gst/frmdis.h"
#include "trading/gst/frmprr2.h"
#include "trading/gst/frmpur2.h"
#include "trading/gst/frmsrr2.h"
#include "tradingscreen.h"

#include "common/grid/entrygrid.h"
#include "platform/forms/messagebox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace trading;
using tradingscreen::typeInto;

class TypedCells : public ::testing::Test
{
protected:
    TypedCells()
    {
        tradingscreen::seedYear(env);
        env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, DAUN, TAX, DCGSTP, DSGSTP, DHSN, D_PD_TY, OP_BAL) "
                 "VALUES('P1', 'PEN', 100, 0, 'PCS', 'PCS', 18, 9, 9, '9608', 'Y', 7)");
        env.exec("INSERT INTO \"4SUBM\"(SU_NO, SU_NAME, SU_TYPE, SU_EF, SU_AMT) VALUES(1, 'FREIGHT', 'Additive', 'Absolute', 100)");
    }
    // A CGST bill from ACME TRADERS by keys: PEN 1 at the pop-up's price of 100, then
    // F2 and FREIGHT from the sundry list; the sundry grid keeps the keys.
    FRMPUR2* penAndFreight()
    {
        auto* f = showActive<FRMPUR2>();
        EXPECT_TRUE(typeIntoFocus("\n\ncg\nac\npe\n1\n"));
        // Enter on the quantity goes on to UNIT, whose Enter opens the price pop-up.
        EXPECT_EQ(f->MF2->currentColumn(), Unit - 1);
        EXPECT_TRUE(typeIntoFocus("\n"));
        EXPECT_TRUE(forms().isLoaded("FRMDIS"));
        EXPECT_TRUE(typeInto(forms().loaded("FRMDIS"), "\n\n"));
        activate(f);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        EXPECT_TRUE(gst(f)->MF6->hasFocus());
        EXPECT_TRUE(typeIntoFocus("fr\n"));
        EXPECT_EQ(gst(f)->MF6->text(0, SundryAmount - 1), "100.00");
        EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "218.00");
        return f;
    }
    QList<QStringList> stored() const
    {
        QList<QStringList> out;
        out << env.rows(YearEnv::yt("DPUR"), {"GROSS", "SUN_TOT", "NET_AMOUNT", "PAYMENT", "DUES"});
        out << env.rows(YearEnv::yt("PUR"), {"QTY", "RATE", "AMOUNT"});
        out << env.rows(YearEnv::yt("PSUND"), {"DES1", "DES4"});
        out << env.rows(YearEnv::yt("LEDGER"), {"NAME", "DEBIT", "CREDIT"});
        return out;
    }
    // F2 from the sundries to the payment account, CASH, the payment it proposes, Enter and Yes.
    void payProposedAndSave(FRMPUR2* f, const char* proposed)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        ASSERT_TRUE(typeIntoFocus("\nca\n"));
        EXPECT_EQ(f->TXTPAYMENT->text(), QString::fromLatin1(proposed));
        env.msgs.clear();
        env.answer(MessageBox::Yes);
        ASSERT_TRUE(typeIntoFocus("\n"));
        EXPECT_EQ(env.msgs.texts(),
                  (QStringList{"SAVE INVOICE", "PURCHASE BILL NO. 1 SAVED: NET AMOUNT " + QString::fromLatin1(proposed)}));
    }
    YearEnv env;
};

// A text refused over a filled cell leaves the cell's value, the footer and the
// proposed payment as they were; the bill stored is the one shown.
TEST_F(TypedCells, ARefusedCellKeepsItsValueAndTheBillAgrees)
{
    struct Case
    {
        bool sundry;
        const char* typed;
        QString message;
    };
    const QList<Case> cases{
        {true, "-100", "AMOUNT CANNOT BE BELOW 0: \"-100\" WAS NOT TAKEN"},
        {true, "abc", "AMOUNT \"abc\" IS NOT AN AMOUNT THIS PROGRAM CAN HOLD"},
        {false, "-250.00", "RATE CANNOT BE BELOW 0: \"-250.00\" WAS NOT TAKEN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        FRMPUR2* f = penAndFreight();
        EntryGrid* grid = c.sundry ? gst(f)->MF6 : f->MF2;
        const int column = c.sundry ? SundryAmount - 1 : Rate - 1;
        clickCell(grid, 0, column);
        env.msgs.clear();
        ASSERT_TRUE(typeIntoFocus(QString::fromLatin1(c.typed) + "\n"));
        EXPECT_EQ(env.msgs.texts(), QStringList{c.message});
        EXPECT_EQ(grid->text(0, column), "100.00");
        EXPECT_TRUE(grid->hasFocus());
        EXPECT_EQ((QPair<int, int>(grid->currentRow(), grid->currentColumn())), (QPair<int, int>(0, column)));
        EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "218.00");
        if (!c.sundry)
            QTest::keyClick(grid, Qt::Key_F2);
        payProposedAndSave(f, "218.00");
        EXPECT_EQ(stored(), (QList<QStringList>{{"100", "100", "218", "218", "0"},
                                                {"1", "100", "100"},
                                                {"FREIGHT", "100.00"},
                                                {"Purchase Account", "218", "0"},
                                                {"CASH", "0", "218"}}));
        for (const char* t : {"DPUR", "PUR", "PSUND", "LEDGER"})
            env.exec("DELETE FROM " + YearEnv::yt(t));
        f->close();
    }
}

// A rate typed over a line's RATE counts as soon as the cursor leaves the cell, by
// whatever key or click: the line's amount, the footer and the proposed payment follow.
TEST_F(TypedCells, AnEditLeftByF2OrAClickCountsInTheFooterAndThePayment)
{
    for (const bool byClick : {false, true}) {
        SCOPED_TRACE(byClick ? "click" : "F2");
        FRMPUR2* f = penAndFreight();
        clickCell(f->MF2, 0, Rate - 1);
        ASSERT_TRUE(typeIntoFocus("250.00"));
        ASSERT_TRUE(f->MF2->editing());
        if (byClick) {
            clickCell(gst(f)->MF6, 1, SundryName - 1);
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        }
        EXPECT_FALSE(f->MF2->editing());
        EXPECT_TRUE(gst(f)->MF6->hasFocus());
        EXPECT_EQ(f->MF2->text(0, Rate - 1), "250.00");
        EXPECT_EQ(f->MF2->text(0, Amount - 1), "250.00");
        // 250 + CGST and SGST 9 % each (45) + FREIGHT 100.
        EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "395.00");
        payProposedAndSave(f, "395.00");
        EXPECT_EQ(env.rows(YearEnv::yt("DPUR"), {"GROSS", "NET_AMOUNT", "PAYMENT", "DUES"}),
                  (QList<QStringList>{{"250", "395", "395", "0"}}));
        for (const char* t : {"DPUR", "PUR", "PSUND", "LEDGER"})
            env.exec("DELETE FROM " + YearEnv::yt(t));
        f->close();
    }
}

// Typed edge values on the purchase grid: each read exactly or refused with a message
// naming it, the cell keeping its value; the footer follows what was taken.
TEST_F(TypedCells, EdgeValuesAreReadExactlyOrRefusedWhereTyped)
{
    struct Case
    {
        int column;
        const char* typed;
        QString message; // empty: taken
        const char* cell;
        const char* net;
    };
    const QString NotAnAmount = QStringLiteral("%1 \"%2\" IS NOT AN AMOUNT THIS PROGRAM CAN HOLD");
    const QList<Case> cases{
        // One piece at 99,999,999,999 + 18 % + FREIGHT 100.
        {Rate, "99999999999", "", "99,99,99,99,999.00", "1,18,00,00,00,098.82"},
        {Rate, "-500", "RATE CANNOT BE BELOW 0: \"-500\" WAS NOT TAKEN", "100.00", "218.00"},
        {Rate, "1,250", "", "1,250.00", "1,575.00"},
        // A rate typed plain shows as the price pop-up writes one.
        {Rate, "1250", "", "1,250.00", "1,575.00"},
        {Rate, "12x", NotAnAmount.arg("RATE", "12x"), "100.00", "218.00"},
        {Rate, "5%", NotAnAmount.arg("RATE", "5%"), "100.00", "218.00"},
        {Cgst, "5%", "", "5%", "214.00"},
        // Grouped digits are a quantity too: 1,250 at 100 + 18 % + FREIGHT 100.
        {Qty, "1,250", "", "1,250.00", "1,47,600.00"},
        {Qty, "-500", "QTY. CANNOT BE BELOW 0: \"-500\" WAS NOT TAKEN", "1.00", "218.00"},
        // At the line's rate of 100 the line would come to 1e13.
        {Qty, "99999999999", "LINE 1: 99999999999 x 100.00 IS TOO LARGE FOR ONE BILL", "1.00", "218.00"},
        // Past the largest amount by itself.
        {Rate, "99,99,99,99,99,999", NotAnAmount.arg("RATE", "99,99,99,99,99,999"), "100.00", "218.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        FRMPUR2* f = penAndFreight();
        clickCell(f->MF2, 0, c.column - 1);
        env.msgs.clear();
        ASSERT_TRUE(typeIntoFocus(QString::fromLatin1(c.typed) + "\n"));
        EXPECT_EQ(env.msgs.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(f->MF2->text(0, c.column - 1), c.cell);
        EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), c.net);
        f->close();
    }
}

// The largest line goes through to the stored rows and the ledger whole; a quantity
// and price the pop-up would make too large are refused in the pop-up, and a price
// below 0 there is refused too.
TEST_F(TypedCells, TheLimitIsOneForTheGridThePopUpThePaymentAndTheStore)
{
    FRMPUR2* f = penAndFreight();
    clickCell(f->MF2, 0, Rate - 1);
    ASSERT_TRUE(typeIntoFocus("99999999999\n"));
    // A CGST rate past 100 (which would also take the line's tax past the limit) is
    // refused where typed, as no percent.
    clickCell(f->MF2, 0, Cgst - 1);
    env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("5000\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"CGST \"5000\" IS NOT A PERCENT FROM 0 TO 100: IT WAS NOT TAKEN"});
    EXPECT_EQ(f->MF2->text(0, Cgst - 1), "9");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    payProposedAndSave(f, "1,18,00,00,00,099.00");
    EXPECT_EQ(env.rows(YearEnv::yt("DPUR"), {"GROSS", "NET_AMOUNT", "PAYMENT", "DUES"}),
              (QList<QStringList>{{"99999999999", "118000000098.82", "118000000099", "0"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"NAME", "DEBIT", "CREDIT"}),
              (QList<QStringList>{{"Purchase Account", "118000000098.82", "0"},
                                  {"CASH", "0", "118000000099"},
                                  {"ROUND OFF", "0.18", "0"}}));

    // A new bill: quantity 999999999 is taken at the item's rate of 100; the pop-up's
    // price of 99,99,99,999.00 would make the line 9.99e17 and is refused there.
    ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\npe\n999999999\n\n"));
    auto* dis = static_cast<FRMDIS*>(forms().loaded("FRMDIS"));
    ASSERT_NE(dis, nullptr);
    env.msgs.clear();
    activate(dis);
    ASSERT_TRUE(dis->TXTPRICE->hasFocus());
    QTest::keyClick(dis->TXTPRICE, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(typeIntoFocus("99,99,99,999.00\n\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"LINE 1: 999999999 x 99,99,99,999.00 IS TOO LARGE FOR ONE BILL"});
    EXPECT_TRUE(dis->TXTPRICE->hasFocus());
    env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("-47.60\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"Price/ PCS CANNOT BE BELOW 0: \"-47.60\" WAS NOT TAKEN"});
    EXPECT_TRUE(dis->TXTPRICE->hasFocus());
    ASSERT_TRUE(typeIntoFocus("10\n\n"));
    activate(f);
    EXPECT_EQ(f->MF2->text(0, Amount - 1), "9,99,99,99,990.00");
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "11,79,99,99,988.20");
}

// The alternate-unit pop-up reads its boxes exactly: a price below 0 is refused there
// with the keyboard kept in its box, then the price typed goes on to the line.
TEST_F(TypedCells, TheAlternateUnitPopUpRefusesAPriceBelowZero)
{
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, DAUN, DCNVF, DCNV_TY, TAX, DCGSTP, DSGSTP) "
             "VALUES('B1', 'BOXED CHALK', 50, 0, 'BOX', 'PCS', 10, 'PCS/BOX', 12, 6, 6)");
    auto* f = showActive<FRMPUR2>();
    ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\nbo\n2\n\n"));
    auto* cnv = static_cast<FRMCNV*>(forms().loaded("FRMCNV"));
    ASSERT_NE(cnv, nullptr);
    ASSERT_TRUE(typeInto(cnv, "\n\n"));
    ASSERT_TRUE(cnv->TXTAPR->hasFocus());
    env.msgs.clear();
    QTest::keyClick(cnv->TXTAPR, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(typeIntoFocus("-6\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"Price/ PCS CANNOT BE BELOW 0: \"-6\" WAS NOT TAKEN"});
    EXPECT_TRUE(cnv->TXTAPR->hasFocus());
    ASSERT_TRUE(typeIntoFocus("6\n"));
    auto* dis = static_cast<FRMDIS*>(forms().loaded("FRMDIS"));
    ASSERT_NE(dis, nullptr);
    EXPECT_EQ(dis->TXTPRICE->text(), "60.00");
    ASSERT_TRUE(typeInto(dis, "\n\n"));
    activate(f);
    EXPECT_EQ(f->MF2->text(0, Amount - 1), "120.00");
}

// The sundry grid's AMOUNT column lies wholly inside the grid, with no scroll bar
// across, on the purchase bill and the sales return alike.
TEST_F(TypedCells, TheSundryAmountShowsWholeWithNoScrollBar)
{
    FRMPUR2* f = penAndFreight();
    const auto check = [](EntryGrid* g) {
        const int amount = SundryAmount - 1;
        EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
        EXPECT_LE(g->columnViewportPosition(amount) + g->columnWidth(amount), g->viewport()->width());
        EXPECT_GT(g->columnWidth(amount), g->fontMetrics().horizontalAdvance("1,00,000.00") + 6);
    };
    check(gst(f)->MF6);
    f->close();
    check(gst(showActive<FRMSRR2>())->MF6);
}

} // namespace

namespace {

// Lines and a sundry that each fit but together would take the bill past the one limit:
// the one that would is refused where it is entered (the price pop-up, the sundry's
// amount), the bill keeps what it had, and the payment proposed is one the box takes.
TEST_F(TypedCells, TheLineOrSundryThatTakesTheBillPastTheLimitIsRefusedWhereEntered)
{
    auto* f = showActive<FRMPUR2>();
    ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\n"));
    const auto line = [&](int row) {
        clickCell(f->MF2, row, Description - 1);
        EXPECT_TRUE(typeIntoFocus("pe\n4000000000\n\n"));
        auto* dis = static_cast<FRMDIS*>(forms().loaded("FRMDIS"));
        EXPECT_NE(dis, nullptr);
        if (!dis)
            return dis;
        activate(dis);
        EXPECT_TRUE(typeIntoFocus("\n\n")); // the item's price of 100
        return forms().isLoaded("FRMDIS") ? dis : nullptr;
    };
    EXPECT_EQ(line(0), nullptr);
    activate(f);
    EXPECT_EQ(line(1), nullptr);
    activate(f);
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "9,44,00,00,00,000.00");
    // A third such line is refused at its quantity, at the item's rate: the cell stays
    // empty and so does the line.
    env.msgs.clear();
    clickCell(f->MF2, 2, Description - 1);
    ASSERT_TRUE(typeIntoFocus("pe\n4000000000\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"LINE 3: THE BILL WOULD COME TO 1416000000000, TOO LARGE FOR ONE BILL"});
    EXPECT_EQ(f->MF2->text(2, Qty - 1), "");
    EXPECT_EQ(f->MF2->text(2, Amount - 1), "0.00") << "an empty line's amount is in the one money form";
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "9,44,00,00,00,000.00");
    // One piece priced in the pop-up past the limit: refused there, the line keeps its
    // item's rate.
    env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("1\n\n"));
    FRMDIS* third = tradingscreen::typeOverPrice("600000000000\n\n");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(env.msgs.texts(), QStringList{"LINE 3: THE BILL WOULD COME TO 1652000000000, TOO LARGE FOR ONE BILL"});
    EXPECT_TRUE(third->TXTPRICE->hasFocus());
    third->Unload();
    settle();
    activate(f);
    EXPECT_EQ(f->MF2->text(2, Amount - 1), "100.00") << "the refused price never reached the line";
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "9,44,00,00,00,118.00");

    // A sundry's amount that would pass it is refused in its cell.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_TRUE(gst(f)->MF6->hasFocus());
    ASSERT_TRUE(typeIntoFocus("fr\n"));
    clickCell(gst(f)->MF6, 0, SundryAmount - 1);
    env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("60000000000\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"SUNDRY 1: THE BILL WOULD COME TO 1004000000118, TOO LARGE FOR ONE BILL"});
    EXPECT_EQ(gst(f)->MF6->text(0, SundryAmount - 1), "100.00");
    payProposedAndSave(f, "9,44,00,00,00,218.00");
}

} // namespace

namespace {

// A rate typed straight into RATE (the Right arrow past UNIT, so no pop-up opened)
// makes the line's amount its quantity at that rate at once, on every GST kind: the
// grid, the footer, the stored line and the kind's posting carry 1,250 x 1,250 =
// 15,62,500.00, and CGST and SGST at 9 % each on it.
TEST_F(TypedCells, ARateTypedIntoRateMakesTheAmountOnEveryKind)
{
    struct Kind
    {
        std::function<BillScreen*()> open;
        const char* lines;
        const char* account;
        std::deque<MessageBox::Answer> answers;
    };
    const QList<Kind> kinds{
        {[] { return static_cast<BillScreen*>(showActive<FRMPUR2>()); }, "PUR", "Purchase Account",
         {MessageBox::Yes}},
        {[] { return static_cast<BillScreen*>(showActive<FRMPRR2>()); }, "PRR", "Purchase Return",
         {MessageBox::Yes, MessageBox::No}},
        {[] { return static_cast<BillScreen*>(showActive<FRMSRR2>()); }, "SRR", "Sales Return",
         {MessageBox::Yes, MessageBox::No}},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.lines);
        BillScreen* f = k.open();
        env.msgs.clear();
        ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\npe\n1250\n"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        ASSERT_TRUE(typeIntoFocus("1,250\n"));
        EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.last().toStdString();
        EXPECT_FALSE(forms().isLoaded("FRMDIS"));
        QStringList cells;
        for (int c : {Qty, Unit, Rate, Amount})
            cells << f->MF2->text(0, c - 1);
        EXPECT_EQ(cells, (QStringList{"1,250.00", "PCS", "1,250.00", "15,62,500.00"}));
        EXPECT_EQ(gst(f)->LBLSBTOT->text(), "15,62,500.00");
        EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "18,43,750.00");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        if (f->TXTCHQDD->hasFocus()) {
            ASSERT_TRUE(typeIntoFocus("\n"));
        }
        ASSERT_TRUE(typeIntoFocus("ca\n"));
        ASSERT_TRUE(f->TXTPAYMENT->hasFocus());
        env.msgs.answers = k.answers;
        ASSERT_TRUE(typeIntoFocus("\n"));
        EXPECT_EQ(env.rows(YearEnv::yt(k.lines), {"QTY", "RATE", "AMOUNT", "D_CGST_AMT", "D_SGST_AMT"}),
                  (QList<QStringList>{{"1250", "1250", "1562500", "140625", "140625"}}));
        EXPECT_EQ(env.scalar(QStringLiteral("SELECT DEBIT + CREDIT FROM \"4LEDGER\" WHERE NAME = '%1'").arg(k.account))
                      .toDouble(),
                  1843750);
        f->close();
        settle();
    }
}

} // namespace

namespace {

// The price pop-up reopened on a line whose rate was typed into RATE proposes the price
// that rate comes from, so Enter through it, from RATE or from UNIT, leaves the line's
// rate, amount and the footer as they were: on a tax-inclusive class the rate with the
// line's 18 % put back (1,250 from 1,475.00; 99.99 from 117.99), which the pop-up takes
// out again; on any other class the rate itself. The stored line keeps both.
TEST_F(TypedCells, ThePricePopUpAfterATypedRateGivesTheSameRate)
{
    env.exec("INSERT INTO \"4CCAT\"(CC_NAME) VALUES('SGST-TAXINCL.')");
    struct Case
    {
        const char* cls;
        const char* qty;
        const char* rate;
        const char* proposed;
        const char* rateCell;
        const char* amount;
        const char *storedRate, *storedAmount, *storedPrice;
    };
    const Case cases[] = {
        {"cg", "1250", "1,250", "1,250.00", "1,250.00", "15,62,500.00", "1250", "1562500", "1250"},
        {"sg", "1250", "1,250", "1,475.00", "1,250.00", "15,62,500.00", "1250", "1562500", "1475"},
        {"sg", "3", "99.99", "117.99", "99.99", "299.97", "99.99", "299.97", "117.99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + c.rate);
        auto* f = showActive<FRMPUR2>();
        ASSERT_TRUE(typeIntoFocus(QStringLiteral("\n\n%1\nac\npe\n%2\n")
                                      .arg(QString::fromLatin1(c.cls), QString::fromLatin1(c.qty))));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        ASSERT_TRUE(typeIntoFocus(QString::fromLatin1(c.rate) + "\n"));
        ASSERT_FALSE(forms().isLoaded("FRMDIS"));
        EXPECT_EQ(f->MF2->text(0, Amount - 1), c.amount);
        const QString total = gst(f)->LBLSBTOT->text();
        const QString net = gst(f)->LBLSBNETTOT->text();
        for (const int from : {Rate, Unit}) {
            SCOPED_TRACE(from == Rate ? "from RATE" : "from UNIT");
            clickCell(f->MF2, 0, from - 1);
            ASSERT_TRUE(typeIntoFocus("\n"));
            auto* dis = static_cast<FRMDIS*>(forms().loaded("FRMDIS"));
            ASSERT_NE(dis, nullptr);
            EXPECT_EQ(dis->TXTPRICE->text(), c.proposed);
            EXPECT_EQ(dis->TXTDIS->text(), "0");
            ASSERT_TRUE(typeInto(dis, "\n\n"));
            activate(f);
            EXPECT_FALSE(forms().isLoaded("FRMDIS"));
            EXPECT_EQ(f->MF2->text(0, Rate - 1), c.rateCell);
            EXPECT_EQ(f->MF2->text(0, Amount - 1), c.amount);
            EXPECT_EQ(gst(f)->LBLSBTOT->text(), total);
            EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), net);
        }
        // Saved, the line keeps its rate and the price it comes from.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        ASSERT_TRUE(typeIntoFocus("\nca\n"));
        env.msgs.answers = {MessageBox::Yes};
        ASSERT_TRUE(typeIntoFocus("\n"));
        EXPECT_EQ(env.rows(YearEnv::yt("PUR"), {"RATE", "AMOUNT", "Dbfd_rate", "Dsdisp"}),
                  (QList<QStringList>{{c.storedRate, c.storedAmount, c.storedPrice, "0"}}));
        for (const char* t : {"DPUR", "PUR", "PSUND", "LEDGER"})
            env.exec("DELETE FROM " + YearEnv::yt(t));
        f->close();
        settle();
    }
}

} // namespace

namespace {

// Every figure the line pop-ups propose is one their readers take: Enter on each of
// them, from the alternate-unit pop-up through the price pop-up, goes on without a
// word on every GST bill and leaves the line's rate and amount as they were, whether
// the second unit's price or quantity falls on the paisa or not (0.85 a strip of 15
// is 0.0567 a tablet, 12.30 a carton of 24 is 0.5125 a pack; a price not on the paisa
// is not proposed).
TEST_F(TypedCells, EnterOnEveryFigureThePopUpsProposeGoesOn)
{
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, DAUN, DCNVF, DCNV_TY, TAX, DCGSTP, DSGSTP) "
             "VALUES('T1', 'TABLETS', 0.85, 0, 'STRIP', 'TABLET', 15, 'TABLET/STRIP', 12, 6, 6), "
             "('J1', 'JUICE', 12.30, 0, 'CARTON', 'PACK', 24, 'PACK/CARTON', 12, 6, 6), "
             "('R1', 'RICE', 10, 0, 'BAG', 'KG', 3, 'BAG/KG', 12, 6, 6), "
             "('Z1', 'ZINC CHALK', 9, 0, 'PCS', 'BOX', 0.05, 'BOX/PCS', 12, 6, 6)");
    const struct
    {
        std::function<BillScreen*()> open;
        const char* kind;
    } kinds[] = {
        {[] { return static_cast<BillScreen*>(showActive<FRMPUR2>()); }, "purchase"},
        {[] { return static_cast<BillScreen*>(showActive<FRMPRR2>()); }, "purchase return"},
        {[] { return static_cast<BillScreen*>(showActive<FRMSRR2>()); }, "sales return"},
    };
    const struct
    {
        const char* typed;
        const char* rate;
        const char* amount;
        const char* proposedQty;
        const char* proposedPrice;
    } items[] = {
        {"ta\n2\n", "0.85", "1.70", "30", ""},
        {"ju\n2\n", "12.30", "24.60", "48", ""},
        {"ri\n2\n", "10.00", "20.00", "0.67", "30.00"},
        {"zi\n10\n", "9.00", "90.00", "0.5", "180.00"},
    };
    for (const auto& k : kinds) {
        for (const auto& item : items) {
            SCOPED_TRACE(std::string(k.kind) + " " + item.typed);
            BillScreen* f = k.open();
            ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\n"));
            ASSERT_TRUE(typeIntoFocus(QString::fromLatin1(item.typed) + "\n"));
            auto* cnv = static_cast<FRMCNV*>(forms().loaded("FRMCNV"));
            ASSERT_NE(cnv, nullptr);
            EXPECT_EQ(cnv->TXTAQTY->text(), item.proposedQty);
            EXPECT_EQ(cnv->TXTAPR->text(), item.proposedPrice);
            env.msgs.clear();
            ASSERT_TRUE(typeInto(cnv, "\n\n\n"));
            EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join(" | ").toStdString();
            auto* dis = static_cast<FRMDIS*>(forms().loaded("FRMDIS"));
            ASSERT_NE(dis, nullptr);
            ASSERT_TRUE(typeInto(dis, "\n\n"));
            EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join(" | ").toStdString();
            EXPECT_FALSE(forms().isLoaded("FRMCNV"));
            EXPECT_FALSE(forms().isLoaded("FRMDIS"));
            activate(f);
            EXPECT_EQ(f->MF2->text(0, Rate - 1), item.rate);
            EXPECT_EQ(f->MF2->text(0, Amount - 1), item.amount);
            env.answer(MessageBox::Yes);
            f->close();
            settle();
        }
    }
}

// The first unit's caption follows a count typed in the second unit: 45 tablets are
// 3 strips of 15, and Esc leaves the line at its 2 strips.
TEST_F(TypedCells, TheAlternateUnitCaptionFollowsTheCountTyped)
{
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, DAUN, DCNVF, DCNV_TY, TAX, DCGSTP, DSGSTP) "
             "VALUES('T1', 'TABLETS', 0.85, 0, 'STRIP', 'TABLET', 15, 'TABLET/STRIP', 12, 6, 6)");
    auto* f = showActive<FRMPUR2>();
    ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\nta\n2\n\n"));
    auto* cnv = static_cast<FRMCNV*>(forms().loaded("FRMCNV"));
    ASSERT_NE(cnv, nullptr);
    EXPECT_EQ(cnv->LBL3->text(), "Qty. in STRIP = 2.00");
    ASSERT_TRUE(typeInto(cnv, "\n"));
    QTest::keyClick(cnv->TXTAQTY, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(typeIntoFocus("45"));
    EXPECT_EQ(cnv->LBL3->text(), "Qty. in STRIP = 3.00");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    activate(f);
    EXPECT_EQ(f->MF2->text(0, Qty - 1), "2.00");
}

} // namespace

namespace {

// A saved bill whose line was typed in two units (0.85 a strip of 15 tablets, 12.30 a
// carton of 24 packs), reloaded and walked again by Enter: each pop-up takes what it
// proposes without a word, and the line keeps its rate and amount.
TEST_F(TypedCells, AReloadedLineInTwoUnitsIsWalkedByEnterWithoutAStop)
{
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, DAUN, DCNVF, DCNV_TY, TAX, DCGSTP, DSGSTP) "
             "VALUES('T1', 'TABLETS', 0.85, 0, 'STRIP', 'TABLET', 15, 'TABLET/STRIP', 12, 6, 6), "
             "('J1', 'JUICE', 12.30, 0, 'CARTON', 'PACK', 24, 'PACK/CARTON', 12, 6, 6)");
    const struct
    {
        std::function<BillScreen*()> open;
        const char* typed;
    } kinds[] = {
        {[] { return static_cast<BillScreen*>(showActive<FRMPUR2>()); }, "ta\n2\n\n"},
        {[] { return static_cast<BillScreen*>(showActive<FRMSRR2>()); }, "ju\n2\n\n"},
    };
    // Enter through the alternate-unit pop-up, then the price pop-up, on what they propose.
    const auto throughThePopUps = [this] {
        auto* cnv = static_cast<FRMCNV*>(forms().loaded("FRMCNV"));
        ASSERT_NE(cnv, nullptr);
        ASSERT_TRUE(typeInto(cnv, "\n\n\n"));
        auto* dis = static_cast<FRMDIS*>(forms().loaded("FRMDIS"));
        ASSERT_NE(dis, nullptr);
        ASSERT_TRUE(typeInto(dis, "\n\n"));
        EXPECT_FALSE(forms().isLoaded("FRMCNV"));
        EXPECT_FALSE(forms().isLoaded("FRMDIS"));
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.typed);
        BillScreen* f = k.open();
        ASSERT_TRUE(typeIntoFocus(QStringLiteral("\n\ncg\nac\n") + QString::fromLatin1(k.typed)));
        throughThePopUps();
        activate(f);
        const QStringList line{f->MF2->text(0, Rate - 1), f->MF2->text(0, Amount - 1)};
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        if (f->TXTCHQDD->hasFocus()) {
            ASSERT_TRUE(typeIntoFocus("\n"));
        }
        ASSERT_TRUE(typeIntoFocus("ca\n"));
        env.answer(MessageBox::Yes);
        env.answer(MessageBox::No);
        ASSERT_TRUE(typeIntoFocus("\n"));
        ASSERT_EQ(env.count(QStringLiteral("4") + f->screenKind().store.linesTable), 1)
            << env.msgs.texts().join(" | ").toStdString();

        tradingscreen::load(f, "1");
        env.msgs.clear();
        QTest::mouseClick(f->txtdt, Qt::LeftButton);
        // The date, the code, the tax class, the party, then the line's item, quantity
        // and unit, which opens the pop-ups.
        ASSERT_TRUE(typeIntoFocus("\n\n\n\n\n\n\n"));
        throughThePopUps();
        activate(f);
        EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join(" | ").toStdString();
        EXPECT_EQ((QStringList{f->MF2->text(0, Rate - 1), f->MF2->text(0, Amount - 1)}), line);
        env.answer(MessageBox::Yes);
        f->close();
        settle();
    }
}

} // namespace
