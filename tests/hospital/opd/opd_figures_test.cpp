// The OPD bill's figures by keys: whatever key leaves a cell (Enter, F2, Tab, Down, a
// click, F7) and whatever is typed into an AMOUNT cell, the TOTAL label, the proposed
// payment, the stored totals and lines and the LEDGER rows agree, to the paisa, and the
// bill's rows balance; a reload shows the same figures again.
#include "opdscreen.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

namespace {

class OpdFigures : public OpdBillScreen
{
protected:
    OpdFigures()
    {
        EXPECT_TRUE(putRow(env.db(), db::TableRef::year(Year, "FEEN"),
                           {QStringLiteral("ULTRASOUND"), "Y", " ", 0, 1, 0, 1200.5, 0}));
    }

    // From the date box through the doctor (consultancy 300 on line 1) and the patient
    // to the second line's DESCRIPTION.
    void toSecondLine(FRMNKOTO* f)
    {
        pressEnter(f->txtdt);
        ASSERT_EQ(focused(), f->txtclp);
        QTest::keyClicks(f->txtclp, "dr s");
        pressEnter(f->txtclp);
        ASSERT_EQ(f->txtclp->text(), "D1 DR SEN");
        pressEnter(f->TXTMOB); // no mobile: no earlier patient recalled
        for (const char* text : {"RAM", "MAIN ROAD", "", "", "40/M", "70", "120/80"}) {
            QTest::keyClicks(focused(), QLatin1String(text));
            pressEnter();
        }
        ASSERT_EQ(focused(), f->MF2);
        enterOnGrid(f, 4);
        ASSERT_EQ(cursor(f), Cell(1, 0));
    }
    // A charge taken from the list, then Enter on QTY. and RATE to its AMOUNT.
    static void chargeToAmount(FRMNKOTO* f, const QString& prefix)
    {
        typeCharge(f, prefix);
        enterOnGrid(f, 2);
        ASSERT_EQ(cursor(f).second, FRMNKOTO::AMOUNT);
    }
    // Typed into the AMOUNT cell, the editor left open.
    static void typeAmount(FRMNKOTO* f, const QString& text)
    {
        QTest::keyClicks(f->MF2, text.left(1));
        QTest::keyClicks(f->Text2, text.mid(1));
        ASSERT_TRUE(f->MF2->editing());
    }
    // The payment account picked by a click and keys; the payment box's proposal.
    static QString proposal(FRMNKOTO* f)
    {
        QTest::mouseClick(f->footer->TXTPAYMOD, Qt::LeftButton);
        QTest::keyClicks(f->footer->TXTPAYMOD, "ca");
        pressEnter(f->footer->TXTPAYMOD);
        return f->footer->TXTPAYMENT->text();
    }
    QString dsale(qint64 bill, const char* column) const
    {
        return env.rows(YearEnv::yt("DSALE"), {column}, QStringLiteral("WHERE BILL_NO = %1").arg(bill)).value(0).value(0);
    }
    double ledger(qint64 bill, const char* what) const
    {
        return env
            .scalar(QStringLiteral("SELECT TOTAL(%1) FROM %2 WHERE BILL_NO = %3 AND etype = 'OPD'")
                        .arg(QLatin1String(what), YearEnv::yt("LEDGER"))
                        .arg(bill))
            .toDouble();
    }
};

TEST_F(OpdFigures, EveryKeyThatLeavesACellCountsItsLineInTheFooterTheSaveAndTheLedger)
{
    FRMNKOTO* f = open();
    struct Case
    {
        const char* what;
        std::function<void()> keys;
        const char* total;    // the TOTAL label before the save
        const char* proposed; // the payment proposed
        const char* gross;    // stored
        const char* net;
        QStringList messages; // shown while the lines were typed
    };
    const Case cases[] = {
        {"F2 on a taken charge's AMOUNT",
         [&] {
             chargeToAmount(f, "ec");
             QTest::keyClick(f->MF2, Qt::Key_F2);
         },
         "500.00", "500.00", "500", "500", {}},
        {"F2 from an AMOUNT being typed",
         [&] {
             chargeToAmount(f, "ec");
             typeAmount(f, "250.50");
             QTest::keyClick(f->Text2, Qt::Key_F2);
             EXPECT_EQ(focused(), f->footer->TXTPAYMOD);
         },
         "550.50", "550.00", "550.5", "550", {}},
        {"Tab from an AMOUNT being typed",
         [&] {
             chargeToAmount(f, "ec");
             typeAmount(f, "250.50");
             QTest::keyClick(f->Text2, Qt::Key_Tab);
             EXPECT_NE(focused(), f->Text2);
         },
         "550.50", "550.00", "550.5", "550", {}},
        {"Down from an AMOUNT being typed",
         [&] {
             chargeToAmount(f, "ec");
             typeAmount(f, "99");
             QTest::keyClick(f->Text2, Qt::Key_Down);
             EXPECT_EQ(cursor(f), Cell(2, FRMNKOTO::AMOUNT));
         },
         "399.00", "399.00", "399", "399", {}},
        {"a click from an AMOUNT being typed",
         [&] {
             chargeToAmount(f, "ec");
             typeAmount(f, "120");
             const QRect cell = f->MF2->visualRect(f->MF2->model()->index(0, FRMNKOTO::DESCRIPTION));
             QTest::mouseClick(f->MF2->viewport(), Qt::LeftButton, {}, cell.center());
             EXPECT_FALSE(f->MF2->editing());
         },
         "420.00", "420.00", "420", "420", {}},
        {"a refused AMOUNT kept what it held, then F2",
         [&] {
             chargeToAmount(f, "ec");
             typeAmount(f, "12x");
             QTest::keyClick(f->Text2, Qt::Key_Return);
             EXPECT_EQ(cursor(f), Cell(1, FRMNKOTO::AMOUNT));
             QTest::keyClick(f->MF2, Qt::Key_F2);
         },
         "500.00", "500.00", "500", "500", {"AMOUNT \"12x\" IS NOT AN AMOUNT THIS PROGRAM CAN HOLD"}},
        {"a line taken out by F7",
         [&] {
             typeCharge(f, "ec");
             enterOnGrid(f, 3);
             typeCharge(f, "x-");
             QTest::keyClick(f->MF2, Qt::Key_Up);
             QTest::keyClick(f->MF2, Qt::Key_F7);
             QTest::keyClick(f->MF2, Qt::Key_F2);
         },
         "750.00", "750.00", "750", "750", {}},
        {"a price with paise, the net rounded to the rupee",
         [&] {
             chargeToAmount(f, "ul");
             QTest::keyClick(f->MF2, Qt::Key_F2);
         },
         "1,500.50", "1,500.00", "1500.5", "1500", {}},
    };
    qint64 billNo = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        env.msgs.clear();
        billNo = f->TXTKOT->text().toLongLong();
        toSecondLine(f);
        c.keys();
        EXPECT_EQ(env.msgs.texts(), c.messages);
        EXPECT_EQ(f->footer->lbltot->text(), QLatin1String(c.total));
        EXPECT_EQ(proposal(f), QLatin1String(c.proposed));
        env.msgs.clear();
        env.answer(MessageBox::Yes); // SAVE INVOICE
        for (int i = 0; i < 3; ++i)
            env.answer(MessageBox::No); // no print
        pressEnter(f->footer->TXTPAYMENT);
        ASSERT_EQ(env.msgs.texts().value(0), "SAVE INVOICE");

        // Stored: the gross is the lines' sum, the proposal paid it all, nothing is due.
        EXPECT_EQ(dsale(billNo, "gross"), QLatin1String(c.gross));
        EXPECT_EQ(dsale(billNo, "net_amount"), QLatin1String(c.net));
        EXPECT_EQ(dsale(billNo, "payment"), QLatin1String(c.net));
        EXPECT_EQ(dsale(billNo, "dues"), "0");
        const double lines = env.scalar(QStringLiteral("SELECT TOTAL(AMOUNT) FROM %1 WHERE BILL_NO = %2")
                                            .arg(YearEnv::yt("SALES"))
                                            .arg(billNo))
                                 .toDouble();
        EXPECT_DOUBLE_EQ(lines, QString(QLatin1String(c.gross)).toDouble());
        // The ledger: every line credited as stored, the cash debited, no patient owing.
        EXPECT_DOUBLE_EQ(ledger(billNo, "DEBIT"), ledger(billNo, "CREDIT"));
        EXPECT_EQ(env.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BILL_NO = %2 AND NAME = 'RAM'")
                                 .arg(YearEnv::yt("LEDGER"))
                                 .arg(billNo))
                      .toInt(),
                  0);
    }

    // The last bill opened again shows the same figures.
    typeNumber(f, QString::number(billNo));
    pressEnter(f->TXTKOT);
    EXPECT_EQ(f->MF2->text(1, FRMNKOTO::AMOUNT), "1,200.50");
    EXPECT_EQ(f->footer->lbltot->text(), "1,500.50");
    EXPECT_EQ(f->footer->sums().figures.net, money::Paise::wholeRupees(1500));
}

TEST_F(OpdFigures, AnAmountCellTakesAWholeNumberOrRefusesTheTextTyped)
{
    FRMNKOTO* f = open();
    toSecondLine(f);
    chargeToAmount(f, "ec");
    struct Case
    {
        const char* typed;
        const char* cell;    // after Enter: a refused text leaves what the cell held
        const char* message; // empty: taken
    };
    const Case cases[] = {
        {"250", "250.00", ""},
        {"1,250.5", "1,250.50", ""},
        {"12x", "1,250.50", "AMOUNT \"12x\" IS NOT AN AMOUNT THIS PROGRAM CAN HOLD"},
        {" 7 ", "7.00", ""},
        {"abc", "7.00", "AMOUNT \"abc\" IS NOT AN AMOUNT THIS PROGRAM CAN HOLD"},
        {"-5", "7.00", "AMOUNT CANNOT BE BELOW 0: \"-5\" WAS NOT TAKEN"},
        {"0.125", "7.00", "AMOUNT \"0.125\" GOES BEYOND THE PAISA: TYPE AT MOST TWO DECIMALS"},
        {"1,00,00,00,00,00,000", "7.00",
         "AMOUNT \"1,00,00,00,00,00,000\" IS NOT AN AMOUNT THIS PROGRAM CAN HOLD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        env.msgs.clear();
        typeAmount(f, QLatin1String(c.typed));
        QTest::keyClick(f->Text2, Qt::Key_Return);
        EXPECT_EQ(f->MF2->text(1, FRMNKOTO::AMOUNT), QLatin1String(c.cell));
        EXPECT_EQ(env.msgs.texts(), *c.message ? QStringList{QLatin1String(c.message)} : QStringList());
        // The total counts the cell as it stands.
        EXPECT_EQ(f->gridtot(), money::Paise::fromRupees(300 + numtext::cellValue(QLatin1String(c.cell))));
        if (!*c.message) {
            EXPECT_EQ(cursor(f), Cell(2, FRMNKOTO::DESCRIPTION));
            clickLine(f, 1, FRMNKOTO::AMOUNT);
        } else {
            EXPECT_EQ(cursor(f), Cell(1, FRMNKOTO::AMOUNT));
        }
    }
}

// A quantity or a rate that would make a line the bill cannot hold is refused before the
// cell takes it: the cell keeps its figure and the line its amount.
TEST_F(OpdFigures, AFigurePastWhatALineHoldsIsRefusedBeforeTheCellTakesIt)
{
    FRMNKOTO* f = open();
    toSecondLine(f);
    typeCharge(f, "ec");
    ASSERT_EQ(cursor(f).second, FRMNKOTO::QTY);
    const QString qty = f->MF2->text(1, FRMNKOTO::QTY);
    const QString amount = f->MF2->text(1, FRMNKOTO::AMOUNT);
    env.msgs.clear();
    QTest::keyClicks(f->MF2, "9");
    QTest::keyClicks(f->Text2, "9999999999");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    EXPECT_EQ(env.msgs.texts(), QStringList{"QTY. \"99999999999\" IS NOT A QUANTITY THIS PROGRAM CAN HOLD"});
    EXPECT_EQ(f->MF2->text(1, FRMNKOTO::QTY), qty);
    EXPECT_EQ(f->MF2->text(1, FRMNKOTO::AMOUNT), amount);
    EXPECT_EQ(cursor(f), Cell(1, FRMNKOTO::QTY));
    EXPECT_EQ(f->footer->lbltot->text(), "500.00");
}

TEST_F(OpdFigures, ARefusedAmountLeftByAClickKeepsTheCellAndTheKeyboard)
{
    FRMNKOTO* f = open();
    toSecondLine(f);
    chargeToAmount(f, "ec");
    typeAmount(f, "12x");
    QTest::mouseClick(f->footer->TXTPAYMOD, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"AMOUNT \"12x\" IS NOT AN AMOUNT THIS PROGRAM CAN HOLD"});
    EXPECT_EQ(f->MF2->text(1, FRMNKOTO::AMOUNT), "200.00") << "the cell keeps the charge's price";
    EXPECT_EQ(cursor(f), Cell(1, FRMNKOTO::AMOUNT));
    EXPECT_EQ(focused(), f->MF2);
    EXPECT_EQ(f->footer->lbltot->text(), "500.00");
}

TEST_F(OpdFigures, TheChargeListHoldsNoKeyAndTakesOnlyTheChargeItShows)
{
    FRMNKOTO* f = open();
    toSecondLine(f);
    // Enter on the empty second line goes on to the footer, taking nothing.
    QTest::keyClick(f->MF2, Qt::Key_Return);
    EXPECT_FALSE(f->List1->isVisible());
    EXPECT_EQ(focused(), f->footer->TXTPAYMOD);
    EXPECT_EQ(f->MF2->rows().size(), 1);
    // Down on it shows the list; Up from the list goes to the line above.
    QTest::mouseClick(f->MF2->viewport(), Qt::LeftButton, {},
                      f->MF2->visualRect(f->MF2->model()->index(1, FRMNKOTO::DESCRIPTION)).center());
    QTest::keyClick(f->MF2, Qt::Key_Down);
    ASSERT_TRUE(f->List1->isVisible());
    QTest::keyClick(f->Text2, Qt::Key_Up);
    EXPECT_FALSE(f->List1->isVisible());
    EXPECT_EQ(cursor(f), Cell(0, FRMNKOTO::DESCRIPTION));
    // F2 from the list, and from inside it, goes to the footer.
    QTest::keyClick(f->MF2, Qt::Key_Down);
    QTest::keyClick(f->MF2, Qt::Key_Down);
    ASSERT_TRUE(f->List1->isVisible());
    QTest::keyClick(f->Text2, Qt::Key_F2);
    EXPECT_EQ(focused(), f->footer->TXTPAYMOD);
    EXPECT_FALSE(f->List1->isVisible());
    QTest::mouseClick(f->MF2->viewport(), Qt::LeftButton, {},
                      f->MF2->visualRect(f->MF2->model()->index(1, FRMNKOTO::DESCRIPTION)).center());
    QTest::keyClick(f->MF2, Qt::Key_Down);
    QTest::keyClick(f->Text2, Qt::Key_Down);
    ASSERT_EQ(focused(), f->List1);
    QTest::keyClick(f->List1, Qt::Key_F2);
    EXPECT_EQ(focused(), f->footer->TXTPAYMOD);
    EXPECT_FALSE(f->List1->isVisible());
    EXPECT_EQ(f->MF2->rows().size(), 1) << "no line added";
    EXPECT_EQ(f->footer->lbltot->text(), "300.00");

    // Down on the empty DESCRIPTION shows the list on its first charge; Esc puts it
    // away alone; Down again shows it, and Enter takes the charge shown.
    QTest::mouseClick(f->MF2->viewport(), Qt::LeftButton, {},
                      f->MF2->visualRect(f->MF2->model()->index(1, FRMNKOTO::DESCRIPTION)).center());
    QTest::keyClick(f->MF2, Qt::Key_Down);
    ASSERT_TRUE(f->List1->isVisible());
    QTest::keyClick(f->Text2, Qt::Key_Escape);
    EXPECT_FALSE(f->List1->isVisible());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(focused(), f->MF2);
    EXPECT_EQ(cursor(f), Cell(1, FRMNKOTO::DESCRIPTION));
    QTest::keyClick(f->MF2, Qt::Key_Down);
    ASSERT_TRUE(f->List1->isVisible());
    ASSERT_EQ(f->List1->currentRow(), 0);
    const QString shown = f->List1->currentItem()->text();
    QTest::keyClick(f->Text2, Qt::Key_Return);
    EXPECT_FALSE(f->List1->isVisible());
    EXPECT_EQ(f->MF2->text(1, FRMNKOTO::DESCRIPTION), shown);
    EXPECT_EQ(cursor(f), Cell(1, FRMNKOTO::QTY));
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
}

// The footer follows every change of a line at once, on a new bill and on a reloaded
// one: the total, the net and the dues are worked out again, while the payment box keeps
// what it shows (empty on a new bill, the account pick's proposal, the stored payment)
// until Enter there takes it.
TEST_F(OpdFigures, TheFooterFollowsEveryLineChangeAndThePaymentBoxKeepsWhatItShows)
{
    FRMNKOTO* f = open();
    struct Shown
    {
        const char* total;
        const char* net;
        const char* dues;
        const char* payment;
    };
    const auto footer = [f](const Shown& want) {
        EXPECT_EQ(f->footer->lbltot->text(), QLatin1String(want.total));
        EXPECT_EQ(f->footer->LBLNETAMT->text(), QLatin1String(want.net));
        EXPECT_EQ(f->footer->TXTDUES->text(), QLatin1String(want.dues));
        EXPECT_EQ(f->footer->TXTPAYMENT->text(), QLatin1String(want.payment));
    };

    // A new bill: the consultancy line, then ECG at 250; the payment box stays empty.
    toSecondLine(f);
    footer({"300.00", "300.00", "300.00", ""});
    chargeToAmount(f, "ec");
    footer({"500.00", "500.00", "500.00", ""});
    typeAmount(f, "250");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    footer({"550.00", "550.00", "550.00", ""});
    // The account pick proposes the total; a line changed after it leaves the proposal.
    EXPECT_EQ(proposal(f), "550.00");
    footer({"550.00", "550.00", "0.00", "550.00"});
    clickLine(f, 1, FRMNKOTO::AMOUNT);
    typeAmount(f, "200");
    QTest::keyClick(f->Text2, Qt::Key_Tab);
    footer({"500.00", "500.00", "-50.00", "550.00"});
    clickLine(f, 1, FRMNKOTO::AMOUNT);
    typeAmount(f, "300");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    footer({"600.00", "600.00", "50.00", "550.00"});
    env.msgs.clear();
    env.answer(MessageBox::Yes); // SAVE INVOICE
    for (int i = 0; i < 2; ++i)
        env.answer(MessageBox::No); // no print
    clickInto(f, f->footer->TXTPAYMENT);
    pressEnter(f->footer->TXTPAYMENT);
    ASSERT_EQ(env.msgs.texts().value(0), "SAVE INVOICE");
    EXPECT_EQ(dsale(1, "gross"), "600");
    EXPECT_EQ(dsale(1, "payment"), "550");
    EXPECT_EQ(dsale(1, "dues"), "50");

    // The bill reloaded: each change of a line, by any key, shows in the footer at once,
    // and the stored payment stands in its box.
    typeNumber(f, "1");
    pressEnter(f->TXTKOT);
    ASSERT_EQ(f->txtname->text(), "RAM");
    const QString paid = f->footer->TXTPAYMENT->text();
    const QByteArray p = paid.toLatin1();
    footer({"600.00", "600.00", "50.00", p.constData()});
    struct Change
    {
        const char* what;
        std::function<void()> keys;
        Shown shown;
    };
    const Change changes[] = {
        {"a quantity by Enter",
         [&] {
             clickLine(f, 1, FRMNKOTO::QTY);
             QTest::keyClicks(f->MF2, "2");
             QTest::keyClick(f->Text2, Qt::Key_Return);
             // The line's rate became 300 with its amount: two make 600.
             EXPECT_EQ(f->MF2->text(1, FRMNKOTO::AMOUNT), "600.00");
         },
         {"900.00", "900.00", "350.00", p.constData()}},
        {"an amount left by a click",
         [&] {
             clickLine(f, 0, FRMNKOTO::AMOUNT);
             typeAmount(f, "350");
             clickLine(f, 1, FRMNKOTO::DESCRIPTION);
         },
         {"950.00", "950.00", "400.00", p.constData()}},
        {"a refused amount",
         [&] {
             clickLine(f, 0, FRMNKOTO::AMOUNT);
             typeAmount(f, "3x");
             QTest::keyClick(f->Text2, Qt::Key_Return);
         },
         {"950.00", "950.00", "400.00", p.constData()}},
        {"a line added",
         [&] {
             clickLine(f, 2, FRMNKOTO::DESCRIPTION);
             typeCharge(f, "x-");
         },
         {"1,400.00", "1,400.00", "850.00", p.constData()}},
        {"a line taken out by F7",
         [&] { QTest::keyClick(f->MF2, Qt::Key_F7); },
         {"950.00", "950.00", "400.00", p.constData()}},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.keys();
        footer(c.shown);
    }
    env.msgs.clear();
    env.answer(MessageBox::Yes); // SAVE INVOICE
    for (int i = 0; i < 2; ++i)
        env.answer(MessageBox::No);
    clickInto(f, f->footer->TXTPAYMENT);
    pressEnter(f->footer->TXTPAYMENT);
    ASSERT_EQ(env.msgs.texts().value(0), "SAVE INVOICE");
    EXPECT_EQ(dsale(1, "gross"), "950");
    EXPECT_EQ(dsale(1, "payment"), "550");
    EXPECT_EQ(dsale(1, "dues"), "400");
}

} // namespace
