// The other-charges cancellation screen driven by keys: a bill opened by its number
// read-only into an emptied screen, CANCELLED and DELETE on the bill on the screen, the
// payment's Enter that stores nothing, and a receipt built afresh for every print.
#include "common/firm/appstate.h"
#include "ledgercheck.h"
#include "common/document/billload.h"
#include "common/billfoot/billfooter.h"
#include "common/grid/entrygrid.h"
#include "formdriver.h"
#include "moneyshown.h"
#include "hospital/opd/frmnkoto.h"
#include "hospital/opd/frmnkotoe.h"
#include "hospital/opd/opd_charge_grid.h"
#include "hospital/hospitalforms.h"
#include "../opdbills.h"
#include "platform/forms/datebox.h"
#include "users/rights.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace hospital;

namespace {

class OtherChargesScreen : public OpdBills
{
protected:
    OtherChargesScreen()
    {
        auto first = bill("", QDate(2025, 4, 5), "RAM",
                          {{"ECG", "1", "200", "200.00", ""}, {"X-RAY", "1", "500", "500.00", ""},
                           {"DRESSING", "2", "12.5", "25.00", ""}});
        first.address1 = "SHYAM";
        first.address2 = "MAIN ROAD";
        first.paid = money::Paise::wholeRupees(300);
        save(first);
        save(bill("", QDate(2025, 4, 6), "SITA", {{"ECG", "1", "200", "200.00", ""}}));
        env.signIn("SUPERVISOR");
        registerHospitalForms();
    }
    ~OtherChargesScreen() override { forms().unloadAll(); }

    FRMNKOTOE* screen()
    {
        FRMNKOTOE* f = showActive<FRMNKOTOE>();
        f->previewer = [this](const namedreport::Request& r) { printed.push_back(r); };
        return f;
    }
    static void open(FRMNKOTOE* f, const QString& number)
    {
        typeOver(f->TXTKOT, number);
        pressEnter(f->TXTKOT);
    }
    static void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    QList<QList<QStringList>> stored() const
    {
        return {env.rows(YearEnv::yt("SALES")), env.rows(YearEnv::yt("DSALE")), env.rows(YearEnv::yt("LEDGER")),
                env.rows(YearEnv::yt("NFEE")), env.rows(YearEnv::yt("FEESALE"))};
    }

    // The screen a cancel or a delete leaves: every box, line and figure of the bill gone,
    // dated today, as the screen opens.
    static void expectFresh(FRMNKOTOE* f)
    {
        EXPECT_EQ(f->loadedNo(), 0);
        EXPECT_TRUE(f->MF2->rows().isEmpty());
        EXPECT_EQ(f->txtdt->date(), QDate::currentDate());
        for (QLineEdit* box : {f->TXTKOT, f->txtclp, f->txtname, f->txtwn, f->TXTVEC, f->TXTBANK, f->TXTBKDT,
                               f->footer->TXTPAYMOD, f->footer->TXTPAYMENT, f->footer->TXTDUES})
            EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
        EXPECT_EQ(f->footer->lbltot->text(), "");
    }

    std::vector<namedreport::Request> printed;
};

TEST_F(OtherChargesScreen, ABillOpensByNumberReadOnlyAndNothingOfTheOneBeforeStays)
{
    FRMNKOTOE* f = screen();
    EXPECT_EQ(QApplication::focusWidget(), f->TXTKOT);
    open(f, "1");
    EXPECT_EQ(f->loadedNo(), 1);
    EXPECT_EQ((QStringList{f->txtclp->text(), f->txtname->text(), f->txtwn->text(), f->TXTVEC->text(),
                           f->txtdt->text()}),
              (QStringList{"DR SEN", "RAM", "SHYAM", "MAIN ROAD", "05/04/2025"}));
    EXPECT_EQ(f->MF2->rows(), (QList<QStringList>{{"ECG", "1.00", "200.00", "200.00", "0"},
                                                 {"X-RAY", "1.00", "500.00", "500.00", "0"},
                                                 {"DRESSING", "2.00", "12.50", "25.00", "0"}}));
    EXPECT_EQ(f->TOT, money::Paise::wholeRupees(725));
    EXPECT_EQ(f->footer->TXTPAYMOD->text(), "CASH");
    EXPECT_EQ(f->footer->TXTDUES->text(), "425.00");
    EXPECT_EQ(f->TXTBANK->text(), " ");
    for (QWidget* w : std::initializer_list<QWidget*>{f->txtdt, f->txtname, f->MF2, f->footer->TXTPAYMOD,
                                                      f->footer->TXTPAYMENT, f->TXTCHQDD})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(f->TXTKOT->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f->TXTKOT);

    // A shorter bill: the longer one's rows go.
    open(f, "2");
    EXPECT_EQ(f->MF2->rows(), (QList<QStringList>{{"ECG", "1.00", "200.00", "200.00", "0"}}));
    EXPECT_EQ(f->txtwn->text(), " ");

    // No bill of that number: said, and the screen keeps bill 2 under its number.
    open(f, "99");
    EXPECT_EQ(env.msgs.texts(), QStringList{OtherChargesNotFound});
    EXPECT_EQ(f->loadedNo(), 2);
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_EQ(f->MF2->rows(), (QList<QStringList>{{"ECG", "1.00", "200.00", "200.00", "0"}}));
    EXPECT_EQ(f->txtname->text(), "SITA");

    // A number past any bill is said in the clerk's words, never the store's, and the
    // screen keeps bill 2.
    env.msgs.clear();
    open(f, "99999999999");
    EXPECT_EQ(env.msgs.texts(),
              QStringList{"OTHER CHARGES BILL NO. 99999999999 IS TOO LARGE: THE LARGEST OTHER CHARGES BILL NUMBER IS 2147483647"});
    EXPECT_EQ(f->loadedNo(), 2);
    EXPECT_EQ(f->TXTKOT->text(), "2");

    // No number: nothing at all; 0 and a text with no digit, which name no bill, are
    // said so.
    env.msgs.clear();
    for (const char* text : {"", "0", "abc"})
        open(f, text);
    EXPECT_EQ(env.msgs.texts(), (QStringList{OtherChargesNotFound, OtherChargesNotFound}));
    EXPECT_EQ(f->TXTKOT->text(), "2");
}

TEST_F(OtherChargesScreen, CancelAndDeleteChangeTheBillOnTheScreenForAnAuthorisedUserOnly)
{
    const auto before = stored();
    FRMNKOTOE* f = screen();
    // Nothing opened: the buttons say so and ask nothing.
    const QString nothing = billload::nothingLoadedMessage("OTHER CHARGES BILL");
    click(f->Command1);
    click(f->Command7);
    EXPECT_EQ(env.msgs.texts(), (QStringList{nothing, nothing}));
    env.msgs.clear();

    // Another user signs in and opens the screen and bill 1.
    auto signInAndOpen = [&](const char* user) {
        forms().unloadAll();
        settle();
        env.signIn(QLatin1String(user));
        f = screen();
        open(f, "1");
    };
    signInAndOpen("MANAGER");
    click(f->Command1);
    click(f->Command7);
    EXPECT_EQ(env.msgs.texts(), (QStringList{rights::refusalText(rights::Step::CancelOpdBill, "ADM", OtherChargesNotAuthorised),
                                             rights::refusalText(rights::Step::DeleteOpdBill, "ADM", OtherChargesNotAuthorised)}));
    EXPECT_EQ(stored(), before);

    // Another number typed but not opened is not the bill the button acts on: the box
    // names the open bill again and the question names it.
    signInAndOpen("SUPERVISOR");
    env.msgs.clear();
    typeOver(f->TXTKOT, "2");
    env.answer(MessageBox::No);
    click(f->Command1);
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_EQ(stored(), before);
    env.answer(MessageBox::Yes);
    click(f->Command1);
    // The question names what was paid on the bill, and the cancel records its return.
    const QString cancelOne = otherChargesQuestion(OtherChargesCancelQuestion, 1)
                              + "\nOPD BILL NO. 1 OF RAM FOR 725.00"
                                "\nTHE PATIENT PAID 300.00 BY CASH ON THIS BILL: ITS RETURN TO THE PATIENT IS RECORDED (CASH IS "
                                "CREDITED 300.00 TODAY)";
    EXPECT_TRUE(cancelOne.startsWith("CANCEL OTHER CHARGES NO. 1\n"));
    EXPECT_EQ(env.msgs.texts(), (QStringList{cancelOne, cancelOne, OtherChargesCancelDone}));
    EXPECT_EQ(env.scalar(QStringLiteral("SELECT group_concat(BILL_NO || BREMARK) FROM %1 WHERE BREMARK <> ''")
                             .arg(YearEnv::yt("DSALE")))
                  .toString(),
              "1CANCEL");
    // The bill's rows stay on its day; the cancel's day returns the 300 from the cash.
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), YearEnv::yt("LEDGER"), "BILL_NO = 1"));
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"NAME", "DEBIT", "CREDIT", "DESCRIPTION"},
                       "WHERE BILL_NO = 1 AND NAME = 'CASH'"),
              (QList<QStringList>{{"CASH", "300", "0", "OPD BILL NO. 1"}, {"CASH", "0", "300", "CANCELLED OPD BILL NO. 1"}}));
    // Cleared for the next number: nothing of the cancelled bill stays.
    expectFresh(f);
    env.msgs.clear();
    click(f->Command1);
    EXPECT_EQ(env.msgs.texts(), QStringList{nothing});

    env.msgs.clear();
    open(f, "2");
    env.answer(MessageBox::Yes);
    click(f->Command7);
    EXPECT_EQ(env.msgs.texts(),
              (QStringList{otherChargesQuestion(OtherChargesDeleteQuestion, 2)
                               + "\nOPD BILL NO. 2 OF SITA FOR 200.00"
                                 "\nTHE PATIENT PAID 200.00 BY CASH ON THIS BILL: ITS RETURN TO THE PATIENT IS RECORDED (CASH "
                                 "IS CREDITED 200.00 TODAY)",
                           OtherChargesDeleteDone}));
    EXPECT_EQ(env.count(schema::yearName(Year, "SALES")), 3) << "bill 1's lines, cancelled, stay";
    EXPECT_EQ(env.count(schema::yearName(Year, "DSALE")), 1);
    // The deleted bill's reversal says what was done to it.
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), YearEnv::yt("LEDGER"), "BILL_NO = 2"));
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"DESCRIPTION", "DEBIT", "CREDIT"}, "WHERE BILL_NO = 2 AND NAME = 'CASH'"),
              (QList<QStringList>{{"OPD BILL NO. 2", "200", "0"}, {"DELETED OPD BILL NO. 2", "0", "200"}}));
    expectFresh(f);
}

TEST_F(OtherChargesScreen, EnterInThePaymentOffersTheReceiptAndStoresNothing)
{
    ASSERT_TRUE(putRow(env.db(), db::TableRef::year(Year, "NFEE"), {41, "2025-04-07", "31"}));
    const auto before = stored();
    FRMNKOTOE* f = screen();
    // F3 on the name opens the patient registration beside the screen; the name stays.
    typeOver(f->txtname, "RAM");
    QTest::keyClick(f->txtname, Qt::Key_F3);
    EXPECT_TRUE(forms().isLoaded("FRMAC"));
    EXPECT_EQ(f->txtname->text(), "RAM");
    // The registration window lies over the screen: the clerk brings the screen back.
    activate(f);
    // The payment mode is picked by type-ahead from the payment accounts.
    QTest::mouseClick(f->footer->TXTPAYMOD, Qt::LeftButton);
    QTest::keyClicks(f->footer->TXTPAYMOD, "c");
    pressEnter(f->footer->TXTPAYMOD);
    EXPECT_EQ(f->footer->TXTPAYMOD->text(), "CASH");
    EXPECT_EQ(f->footer->accountGroup(), "Cash in Hands");
    EXPECT_EQ(QApplication::focusWidget(), f->footer->TXTPAYMENT);

    typeOver(f->TXTKOT, "1");
    for (MessageBox::Answer answer : {MessageBox::No, MessageBox::Yes}) {
        env.answer(answer);
        typeOver(f->footer->TXTPAYMENT, "100");
        pressEnter(f->footer->TXTPAYMENT);
        EXPECT_EQ(env.msgs.texts().last(), OtherChargesPrintQuestion);
        EXPECT_EQ(f->TXTKOT->text(), "42") << "the next IPD bill number";
        EXPECT_EQ(QApplication::focusWidget(), f->txtdt);
        EXPECT_EQ(stored(), before);
    }
    EXPECT_EQ(printed.size(), 1u);
}

// The number proposed after the receipt's print is the next IPD bill's; typed, it opens
// the OPD bill stored under it, as any stored number does.
TEST_F(OtherChargesScreen, TheNumberProposedAfterThePrintOpensTheBillStoredUnderItWhenTyped)
{
    FRMNKOTOE* f = screen();
    env.answer(MessageBox::No);
    typeOver(f->footer->TXTPAYMENT, "100");
    pressEnter(f->footer->TXTPAYMENT);
    ASSERT_EQ(env.msgs.texts().last(), OtherChargesPrintQuestion);
    ASSERT_EQ(f->TXTKOT->text(), "1");
    ASSERT_EQ(f->loadedNo(), 0);
    env.msgs.clear();
    open(f, "1");
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join(" | ").toStdString();
    EXPECT_EQ(f->loadedNo(), 1);
    EXPECT_EQ(f->txtname->text(), "RAM");
}

TEST_F(OtherChargesScreen, ACellLeftByF2CountsInTheTotalAndTheFooterFollows)
{
    ASSERT_TRUE(putRow(env.db(), db::TableRef::year(Year, "FEEN"), {"ECG", "Y", " ", 0, 1, 0, 200.5, 0}));
    FRMNKOTOE* f = screen();
    const QRect first = f->MF2->visualRect(f->MF2->model()->index(0, OpdChargeGrid::DESCRIPTION));
    QTest::mouseClick(f->MF2->viewport(), Qt::LeftButton, {}, first.center());
    QTest::keyClicks(f->MF2, "e");
    QTest::keyClicks(f->Text2, "c");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    EXPECT_EQ(f->MF2->rows().value(0).value(0), "ECG");
    EXPECT_EQ(f->footer->lbltot->text(), "200.50");
    EXPECT_EQ(f->footer->sums().figures.net, money::Paise::wholeRupees(200));
    EXPECT_EQ(f->footer->TXTPAYMENT->text(), "") << "the payment box keeps what it showed";
    // A second charge's amount typed and left by F2.
    const QRect amount = f->MF2->visualRect(f->MF2->model()->index(1, OpdChargeGrid::AMOUNT));
    QTest::mouseClick(f->MF2->viewport(), Qt::LeftButton, {}, amount.center());
    QTest::keyClicks(f->MF2, "9");
    QTest::keyClicks(f->Text2, "9.75");
    QTest::keyClick(f->Text2, Qt::Key_F2);
    EXPECT_EQ(QApplication::focusWidget(), f->footer->TXTPAYMOD);
    EXPECT_EQ(f->footer->lbltot->text(), "300.25");
    EXPECT_EQ(f->footer->sums().figures.net, money::Paise::wholeRupees(300));
    EXPECT_EQ(f->footer->LBLNETAMT->text(), "300.00");
}

TEST_F(OtherChargesScreen, EveryReprintBuildsItsRowsAfreshFromTheBillOnTheScreen)
{
    FRMNKOTOE* f = screen();
    open(f, "1");
    click(f->Command3);
    click(f->Command3);
    open(f, "2");
    click(f->Command3);
    ASSERT_EQ(printed.size(), 3u);

    auto pageTexts = [](const namedreport::Request& r, const char* control) {
        const auto pages = namedreport::pages(r, app().Rpt);
        EXPECT_TRUE(pages);
        QStringList texts;
        for (const report::Page& p : pages->pages)
            texts << p.textsOf(QLatin1String(control));
        return texts;
    };
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(printed[i].rows.rowCount(), 3);
        EXPECT_EQ(pageTexts(printed[i], "Text2"), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(pageTexts(printed[i], "Text3"), (QStringList{"ECG", "X-RAY", "DRESSING"}));
        EXPECT_EQ(printed[i].captions.value("lbltot"), "725.00");
        EXPECT_EQ(printed[i].captions.value("lblpayment"), "300.00");
        EXPECT_EQ(printed[i].captions.value("lbldt"), "05/04/2025");
    }
    EXPECT_EQ(pageTexts(printed[2], "Text2"), QStringList{"1"});
    EXPECT_EQ(pageTexts(printed[2], "Text3"), QStringList{"ECG"});
    EXPECT_EQ(printed[2].captions.value("lblkot"), "2");
    EXPECT_EQ(printed[2].captions.value("lbLN"), "SITA");
    EXPECT_TRUE(printed[2].captions.value("lblnump").startsWith("Rupees Two Hundred")) <<
        printed[2].captions.value("lblnump").toStdString();
    // Printing leaves the bill on the screen.
    EXPECT_EQ(f->loadedNo(), 2);
}

TEST_F(OtherChargesScreen, ABillOfMoreLinesThanTheGridStartsWithShowsAndPrintsEveryLine)
{
    QList<OpdLine> lines;
    for (int i = 1; i <= 110; ++i)
        lines.append({QStringLiteral("TEST %1").arg(i), "1", "1", "1.00", ""});
    save(bill("", QDate(2025, 4, 7), "GOPAL", lines));
    FRMNKOTOE* f = screen();
    open(f, "3");
    EXPECT_EQ(f->MF2->rows().size(), 110);
    EXPECT_EQ(f->MF2->text(109, 0), "TEST 110");
    EXPECT_EQ(f->TOT, money::Paise::wholeRupees(110));
    // REPRINT by Enter on the button, reached by Tab.
    ASSERT_TRUE(tabTo(f->Command3));
    pressEnter(f->Command3);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].rows.rowCount(), 110);
    // The next bill starts on the grid's own lines again.
    open(f, "2");
    EXPECT_EQ(f->MF2->rowCount(), FRMNKOTOE::Lines);
}

TEST_F(OtherChargesScreen, ABillAboveTenLakhReprintsItsTotalToThePaisa)
{
    // 12,34,567.89 has no exact single-precision neighbour closer than 1234567.875.
    save(bill("", QDate(2025, 4, 8), "GOPAL", {{"SURGERY", "1", "1234000.50", "1234000.50", ""},
                                              {"ROOM", "1", "567.39", "567.39", ""}}));
    FRMNKOTOE* f = screen();
    open(f, "3");
    EXPECT_EQ(f->TOT, money::Paise(123456789));
    // The cells show every digit stored, as the total counts them.
    EXPECT_EQ(f->MF2->text(0, OpdChargeGrid::AMOUNT), "12,34,000.50");
    EXPECT_EQ(f->MF2->text(1, OpdChargeGrid::RATE), "567.39");
    click(f->Command3);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].captions.value("lbltot"), "1,234,567.89");
}

// A bill with a line of 99,99,99,999.99 opened on the cancellation screen: its grid and
// footer show every figure in the one money form, each whole in its box.
TEST_F(OtherChargesScreen, ABillOfTwelveDigitsShowsEveryFigureWholeInTheOneMoneyForm)
{
    save(bill("", QDate(2025, 4, 8), "GOPAL", {{"SURGERY", "1", "999999999.99", "999999999.99", ""}}));
    FRMNKOTOE* f = screen();
    open(f, "3");
    EXPECT_EQ(f->MF2->rows().value(0).mid(1, 3), (QStringList{"1.00", "99,99,99,999.99", "99,99,99,999.99"}));
    EXPECT_EQ(f->footer->lbltot->text(), "99,99,99,999.99");
    EXPECT_EQ(moneyshown::marked(f).filter(QRegularExpression("^(lbltot|TXTPAYMENT|TXTDUES)$")).size(), 3);
    EXPECT_EQ(moneyshown::faults(f) + moneyshown::faults({},
                                 {{f->MF2, 0, OpdChargeGrid::RATE}, {f->MF2, 0, OpdChargeGrid::AMOUNT}}),
              QStringList());
}

// A bill opened by its number, then a remark or a bank typed for its receipt or its
// cancel: Esc and the window's close ask before that goes, and No keeps it; a bill only
// opened goes without a question.
TEST_F(OtherChargesScreen, EveryWayOutAsksOverWhatWasTypedOnAnOpenedBill)
{
    FRMNKOTOE* f = screen();
    open(f, "1");
    const struct
    {
        const char* way;
        std::function<void()> take;
    } ways[] = {
        {"Esc", [&] { pressEsc(f->TXTBANK); }},
        {"the window's close", [&] { closeWindow(f); }},
    };
    typeOver(f->TXTBANK, "SBI");
    for (const auto& w : ways) {
        env.msgs.clear();
        env.answer(MessageBox::No);
        w.take();
        EXPECT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "}) << w.way;
        ASSERT_TRUE(forms().isLoaded("FRMNKOTOE")) << w.way;
        EXPECT_EQ(f->TXTBANK->text(), "SBI") << w.way;
        EXPECT_EQ(f->loadedNo(), 1) << w.way;
    }
    env.msgs.clear();
    open(f, "2");
    env.msgs.clear();
    pressEsc(f->TXTKOT);
    EXPECT_EQ(env.msgs.texts(), QStringList());
    EXPECT_FALSE(forms().isLoaded("FRMNKOTOE"));
}

} // namespace

namespace {

// The delete question names all the money the patient is owed back: what the bill took
// and what receipts paid on it, which stay and are owed on his account.
TEST_F(OtherChargesScreen, TheDeleteQuestionNamesWhatReceiptsPaidBesideTheBillsOwnPayment)
{
    ASSERT_TRUE(saveCashReceipt(Year, "RAM", 1, "200.50", QDate(2025, 4, 7)).ok());
    FRMNKOTOE* f = screen();
    open(f, "1");
    EXPECT_EQ(f->footer->TXTPAYMENT->text(), "500.50");
    EXPECT_EQ(f->footer->TXTDUES->text(), "224.50") << "the dues with their paise, as the payment shows";
    const auto before = stored();
    env.msgs.clear();
    env.answer(MessageBox::No);
    click(f->Command7);
    EXPECT_EQ(env.msgs.texts(),
              QStringList{otherChargesQuestion(OtherChargesDeleteQuestion, 1)
                          + "\nOPD BILL NO. 1 OF RAM FOR 725.00"
                            "\nTHE PATIENT PAID 300.00 BY CASH ON THIS BILL: ITS RETURN TO THE PATIENT IS RECORDED (CASH IS "
                            "CREDITED 300.00 TODAY)"
                            "\nTHE PATIENT ALSO PAID 200.50 ON RECEIPTS AGAINST THIS BILL: THE RECEIPTS STAY, AND THEIR 200.50 "
                            "IS OWED BACK TO THE PATIENT ON THE PATIENT'S ACCOUNT"});
    EXPECT_EQ(stored(), before);
}

// A bill that took no money is named all the same: its number, its patient and its
// amount, so the clerk sees which bill goes before he answers.
TEST_F(OtherChargesScreen, TheDeleteQuestionOfABillThatTookNoMoneyNamesItsPatientAndAmount)
{
    auto unpaid = bill("", QDate(2025, 4, 6), "GOPAL", {{"ECHO", "1", "2240", "2240.00", ""}});
    unpaid.paid = money::Paise();
    save(unpaid);
    FRMNKOTOE* f = screen();
    open(f, "3");
    ASSERT_EQ(f->loadedNo(), 3);
    const auto before = stored();
    env.msgs.clear();
    env.answer(MessageBox::No);
    click(f->Command7);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DELETE OTHER CHARGES NO. 3\nOPD BILL NO. 3 OF GOPAL FOR 2,240.00"});
    EXPECT_EQ(stored(), before);
}

// A bill another desk cancelled while this screen had it open is not cancelled or
// deleted again: the clerk is told so, never that he did it.
TEST_F(OtherChargesScreen, ABillCancelledAtAnotherDeskIsRefusedInWords)
{
    FRMNKOTOE* f = screen();
    open(f, "1");
    {
        db::Tx tx(db::data());
        ASSERT_TRUE(cancelOtherCharges(tx, Year, 1, db::employee(), "SUPERVISOR").ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    const auto cancelled = stored();
    struct Act
    {
        QPushButton* button;
        QString refusal;
    };
    for (const Act& a : {Act{f->Command1, "OPD BILL NO. 1 IS ALREADY CANCELLED: NOTHING WAS CHANGED"},
                         Act{f->Command7, "OPD BILL NO. 1 IS CANCELLED: A CANCELLED BILL IS KEPT AS IT STANDS, "
                                          "NOTHING WAS DELETED"}}) {
        if (f->loadedNo() != 1)
            open(f, "1");
        env.msgs.clear();
        env.answer(MessageBox::Yes);
        click(a.button);
        EXPECT_EQ(env.msgs.texts().value(1), a.refusal) << env.msgs.texts().join('|').toStdString();
        EXPECT_FALSE(env.msgs.texts().contains(OtherChargesCancelDone));
        EXPECT_FALSE(env.msgs.texts().contains(OtherChargesDeleteDone));
        EXPECT_EQ(stored(), cancelled);
    }
}

// A bill opened as cancelled says so, and CANCELLED and DELETE refuse it before they ask.
TEST_F(OtherChargesScreen, ACancelledBillSaysSoWhenItOpensAndIsRefusedBeforeAnyQuestion)
{
    {
        db::Tx tx(db::data());
        ASSERT_TRUE(cancelOtherCharges(tx, Year, 1, db::employee(), "SUPERVISOR").ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    const auto cancelled = stored();
    FRMNKOTOE* f = screen();
    open(f, "1");
    EXPECT_EQ(env.msgs.texts(), QStringList{OtherChargesShownCancelled});
    ASSERT_EQ(f->loadedNo(), 1);
    for (const auto& [button, refusal] : {std::pair{f->Command1, otherChargesAlreadyCancelled(1)},
                                          std::pair{f->Command7, otherChargesCancelledNotDeleted(1)}}) {
        env.msgs.clear();
        click(button);
        EXPECT_EQ(env.msgs.texts(), QStringList{refusal});
        EXPECT_EQ(stored(), cancelled);
    }
}

// The cancellation screen's cancel keeps the bill's rows, its payment among them, marked:
// reopened on the OPD screen the bill shows what it owes after the cancel returned the
// 300 it took, a payment of 0 and dues of 0, as a bill the OPD screen cancelled does.
TEST_F(OtherChargesScreen, ABillCancelledHereReopensOnTheOpdScreenWithNoPaymentAndNoDues)
{
    FRMNKOTOE* f = screen();
    open(f, "1");
    env.answer(MessageBox::Yes);
    click(f->Command1);
    ASSERT_EQ(env.rows(YearEnv::yt("DSALE"), {"payment"}, "WHERE BILL_NO = 1"), (QList<QStringList>{{"300"}}));
    forms().unloadAll();
    settle();
    FRMNKOTO* opd = showActive<FRMNKOTO>();
    env.msgs.clear();
    // F2 from the date box, where the screen opens, to the number box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    settle();
    ASSERT_EQ(QApplication::focusWidget(), opd->TXTKOT);
    typeOver(opd->TXTKOT, "1");
    pressEnter(opd->TXTKOT);
    EXPECT_EQ(env.msgs.texts(), QStringList{"THIS BILL IS CANCELLED"});
    EXPECT_EQ(opd->footer->TXTDUES->text(), "0.00");
    EXPECT_EQ(opd->footer->TXTPAYMENT->text(), "0.00");
}

} // namespace
