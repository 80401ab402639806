// The OPD bill screen holds one bill under one number, driven by keys: a changed bill
// keeps its number whichever way another number is refused, and its save replaces only
// itself; CANCELLED names the bill it cancels and says when none is open; a cancelled
// bill is not saved over; NEW and Esc ask before typed work goes; a number another form
// left behind opens nothing.
#include "accounts/books/day_book.h"
#include "accounts/books/final_accounts.h"
#include "accounts/books/trial_balance.h"
#include "accounts/posting/income_account.h"
#include "accounts/posting/posting.h"
#include "hospital/opd/opd_cancel.h"
#include "hospital/opd/opd_load.h"
#include "hospital/receipts/receipt_save.h"
#include "common/document/docguard.h"
#include "db/database.h"
#include "../opdbills.h"
#include "opdscreen.h"
#include "common/grid/searchpanel.h"
#include "ledgercheck.h"
#include "previews.h"
#include "core/money.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

class OpdDocument : public OpdBillScreen
{
protected:
    // Bill 1 of RAM KUMAR (ECG 200, X-RAY 450) and bill 2 of SITA (DRESSING 300).
    void storeTwo()
    {
        for (const auto& [name, lines] :
             {std::pair{"RAM KUMAR", QList<hospital::OpdLine>{{"ECG", "1", "200", "200", "0"},
                                                              {"X-RAY", "1", "450", "450", "0"}}},
              std::pair{"SITA", QList<hospital::OpdLine>{{"DRESSING", "2", "150", "300", "0"}}}}) {
            hospital::OpdBill b = opdTestBill(QString(), QDate(2025, 4, 5), QLatin1String(name), lines);
            db::Tx tx(db::data());
            ASSERT_TRUE(hospital::saveOpdBill(tx, Year, b, billnumber::LoadedFrom()));
            ASSERT_TRUE(tx.commit());
        }
    }
    // Bill 1 typed by keys and saved with that payment, both prints declined.
    FRMNKOTO* savedBillPaying(const char* payment)
    {
        FRMNKOTO* f = open();
        env.answer(MessageBox::Yes);
        env.answer(MessageBox::No);
        env.answer(MessageBox::No);
        typeBill(f, QLatin1String(payment));
        return f;
    }
    // Receipt 1 of RAM O'NEIL, in cash, of `amount` against bill 1.
    void receiveOnBill1(const char* amount)
    {
        hospital::Receipt r;
        r.receiptNo = 1;
        r.date = QDate(2025, 4, 6);
        r.name = "RAM O'NEIL";
        r.lines = {{"CASH", QLatin1String(amount), "1"}};
        r.payMode = "CASH";
        r.payment = money::Paise::fromRupees(QString::fromLatin1(amount).toDouble());
        db::Tx tx(db::data());
        ASSERT_TRUE(hospital::saveReceipt(tx, Year, r, {}).ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    QList<QStringList> rowsOf(const char* base, int billNo = 0) const { return storedRows(env, base, billNo); }
    // Enter in the payment box, Yes to the save, No to both prints.
    void saveByKeys(FRMNKOTO* f)
    {
        env.answer(MessageBox::Yes);
        env.answer(MessageBox::No);
        env.answer(MessageBox::No);
        clickInto(f, f->footer->TXTPAYMENT);
        pressEnter(f->footer->TXTPAYMENT);
    }
    // The clerk's click on a button.
    static void pressButton(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    double ledgerBalance() const
    {
        return env.scalar("SELECT TOTAL(DEBIT) - TOTAL(CREDIT) FROM " + YearEnv::yt("LEDGER")).toDouble();
    }
};

// Bill 1 of 5 April reloaded today, a line added, saved: the books of 5 April read as they
// did when that day closed, and today carries the difference.
TEST_F(OpdDocument, ABillChangedOnALaterDayLeavesItsDayAsItClosedAndPostsTheDifferenceOnTheDayOfTheChange)
{
    env.signIn("SUPERVISOR"); // who may cancel it at the end
    FRMNKOTO* f = savedBillPaying("1000");
    const QDate day1(2025, 4, 5);
    const accounts::LedgerPeriod toDay1{QDate(2025, 4, 1), day1};
    struct Books
    {
        accounts::TrialBalance trial, dayBook;
        accounts::ProfitAndLoss pl;
    };
    const auto booksOf = [&](const accounts::LedgerPeriod& period) {
        const auto trial = accounts::stampAndGroupWiseTrialBalance(env.db(), Year, period);
        const auto dayBook = accounts::stampAndDayBookByGroup(env.db(), Year, {period.to, period.to});
        const auto pl = accounts::stampAndProfitAndLoss(env.db(), Year, period);
        EXPECT_TRUE(trial.ok() && dayBook.ok() && pl.ok());
        return Books{trial.valueOr({}), dayBook.valueOr({}), pl.valueOr({})};
    };
    const Books closed = booksOf(toDay1);
    ASSERT_FALSE(closed.trial.lines.isEmpty());

    typeNumber(f, "1");
    pressEnter(f->TXTKOT);
    ASSERT_EQ(f->MF2->text(3, 0), "X-RAY");
    clickLine(f, 4, 0);
    typeCharge(f, "di");
    enterOnGrid(f, 3);
    EXPECT_EQ(f->footer->lbltot->text(), "1,300.00");
    env.msgs.clear();
    saveByKeys(f);
    EXPECT_EQ(env.msgs.texts().value(0), "SAVE INVOICE");

    const Books again = booksOf(toDay1);
    EXPECT_FALSE(again.trial.hasDifference());
    EXPECT_EQ(again.trial.lines, closed.trial.lines);
    EXPECT_EQ(again.dayBook.lines, closed.dayBook.lines);
    EXPECT_EQ(again.pl.classes, closed.pl.classes);
    EXPECT_EQ(again.pl.netProfit, closed.pl.netProfit);
    // The bill keeps its own date; the day of the change carries the line and what the
    // patient owes more.
    EXPECT_EQ(env.rows(YearEnv::yt("DSALE"), {"BILL_DT", "net_amount", "dues"}),
              (QList<QStringList>{{"2025-04-05", "1300", "300"}}));
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"NAME", "DEBIT", "CREDIT", "VCH_rem"}, "WHERE LRDATE = '" + today + "'"),
              (QList<QStringList>{{"DIET CHART", "0", "50", "CHANGED"}, {"RAM O'NEIL", "50", "0", "CHANGED"}}));

    // Every name posted is an account: the group's row of the trial balance is its
    // account list's sum, the consultancy income in it.
    const accounts::LedgerPeriod toToday{QDate(2025, 4, 1), QDate::currentDate()};
    const auto trial = accounts::stampAndGroupWiseTrialBalance(env.db(), Year, toToday);
    const auto income = accounts::groupAccountsTrialBalance(env.db(), Year, accounts::IncomeGroup, toToday);
    ASSERT_TRUE(trial.ok() && income.ok());
    EXPECT_FALSE(trial->hasDifference());
    const auto row = std::find_if(trial->lines.cbegin(), trial->lines.cend(),
                                  [](const accounts::TrialLine& l) { return l.name == accounts::IncomeGroup; });
    ASSERT_NE(row, trial->lines.cend());
    EXPECT_EQ(row->net, (accounts::TrialNet{1300, accounts::TrialSide::Credit}));
    EXPECT_EQ(income->creditTotal - income->debitTotal, 1300);
    EXPECT_TRUE(std::any_of(income->lines.cbegin(), income->lines.cend(),
                            [](const accounts::TrialLine& l) { return l.name == accounts::Consultancy; }));

    // Cancelled after the change, the bill takes out what every day posted of it.
    typeNumber(f, "1");
    pressEnter(f->TXTKOT);
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    pressButton(f->CMD_CANC);
    EXPECT_EQ(env.msgs.texts().value(1), hospital::CancelDone);
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), YearEnv::yt("LEDGER"), "BILL_NO = 1 AND etype = 'OPD'"));
    EXPECT_EQ(booksOf(toDay1).trial.lines, closed.trial.lines);
}

TEST_F(OpdDocument, AChangedBillKeepsItsNumberWhicheverWayAnotherIsRefusedAndSavesOverOnlyItself)
{
    struct Case
    {
        const char* what;
        std::function<void(FRMNKOTO*)> leave;
        QStringList shown;
    };
    const QString question = "THE BILL ON THE SCREEN IS NOT SAVED. CLEAR IT AND OPEN OPD NO. 2 ?";
    const QList<Case> cases{
        {"No to the reload by Enter",
         [&](FRMNKOTO* f) {
             env.answer(MessageBox::No);
             typeNumber(f, "2");
             pressEnter(f->TXTKOT);
         },
         {question}},
        {"No to the reload when the box is left",
         [&](FRMNKOTO* f) {
             env.answer(MessageBox::No);
             typeNumber(f, "2");
             QTest::keyClick(f->TXTKOT, Qt::Key_Backtab, Qt::ShiftModifier);
         },
         {question}},
        {"a number without a bill",
         [&](FRMNKOTO* f) {
             typeNumber(f, "9");
             pressEnter(f->TXTKOT);
         },
         {hospital::opdBillNotFound(9)}},
        {"a text with no digit",
         [&](FRMNKOTO* f) {
             typeNumber(f, "abc");
             pressEnter(f->TXTKOT);
         },
         {"OPD BILL NOT FOUND"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        env.exec("DELETE FROM " + YearEnv::yt("SALES"));
        env.exec("DELETE FROM " + YearEnv::yt("DSALE"));
        env.exec("DELETE FROM " + YearEnv::yt("LEDGER"));
        storeTwo();
        const auto sales2 = rowsOf("SALES", 2), totals2 = rowsOf("DSALE", 2), ledger2 = rowsOf("LEDGER", 2);
        FRMNKOTO* f = showActive<FRMNKOTO>();
        typeNumber(f, "1");
        pressEnter(f->TXTKOT);
        ASSERT_EQ(f->txtname->text(), "RAM KUMAR");
        // ECG three times.
        clickLine(f, 0, 1);
        QTest::keyClicks(f->MF2, "3");
        QTest::keyClick(f->Text2, Qt::Key_Return);
        ASSERT_EQ(f->MF2->text(0, 3), "600.00");

        env.msgs.clear();
        c.leave(f);
        EXPECT_EQ(env.msgs.texts(), c.shown);
        EXPECT_EQ(f->TXTKOT->text(), "1");
        EXPECT_EQ(f->txtname->text(), "RAM KUMAR");
        EXPECT_EQ(f->shown().loaded(), 1);

        env.msgs.clear();
        saveByKeys(f);
        EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", "PRINT INVOICE", "PRINT PRISCRIPTION "}));
        EXPECT_EQ(rowsOf("SALES", 2), sales2);
        EXPECT_EQ(rowsOf("DSALE", 2), totals2);
        EXPECT_EQ(rowsOf("LEDGER", 2), ledger2);
        EXPECT_EQ(env.rows(YearEnv::yt("SALES"), {"ITEM", "QTY", "AMOUNT"}, "WHERE BILL_NO = 1", "rowid", Nulls::Empty),
                  (QList<QStringList>{{"ECG", "3", "600"}, {"X-RAY", "1", "450"}}));
        EXPECT_EQ(env.count(schema::yearName(Year, "DSALE")), 2) << "no third bill";
        EXPECT_EQ(ledgerBalance(), 0);
        // Esc where the focus stands leaves the screen.
        ASSERT_NE(focused(), nullptr);
        pressEsc(focused());
        settle();
        ASSERT_FALSE(forms().isLoaded(FRMNKOTO::Name));
    }
}

TEST_F(OpdDocument, CancelNamesTheOpenBillSaysWhenNoneIsAndACancelledBillIsNotSavedOver)
{
    storeTwo();
    env.signIn("SUPERVISOR");
    FRMNKOTO* f = showActive<FRMNKOTO>();
    const auto before = rowsOf("SALES");

    // A new bill, then a number that has no bill: nothing is open to cancel.
    for (const char* number : {"", "9"}) {
        if (*number) {
            typeNumber(f, QLatin1String(number));
            pressEnter(f->TXTKOT);
        }
        env.msgs.clear();
        pressButton(f->CMD_CANC);
        EXPECT_EQ(env.msgs.last(), billload::nothingLoadedMessage("OPD BILL")) << number;
        EXPECT_EQ(rowsOf("SALES"), before) << number;
    }

    // The question names the bill on the screen and what was paid on it.
    typeNumber(f, "2");
    pressEnter(f->TXTKOT);
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    pressButton(f->CMD_CANC);
    EXPECT_EQ(env.msgs.texts(),
              (QStringList{"CANCEL OTHERS BILL NVOICE NO. 2\nSITA PAID 300.00 BY CASH ON THIS BILL: ITS RETURN TO THE "
                           "PATIENT IS RECORDED (CASH IS CREDITED 300.00 TODAY)",
                           hospital::CancelDone}));
    EXPECT_EQ(env.rows(YearEnv::yt("DSALE"), {"BILL_NO", "BREMARK"}, {}, "rowid", Nulls::Empty),
              (QList<QStringList>{{"1", ""}, {"2", "CANCELLED"}}));

    // Reopened, the cancelled bill is marked with the day the books carry its cancel for
    // as long as it is shown, owes nothing (the cancel returned the 300 paid), and takes
    // no keys: the keyboard waits in the number box, and nothing can be typed over it.
    const auto cancelled = rowsOf("SALES", 2);
    const QDate cancelDay = QDate::fromString(
        env.scalar("SELECT LRDATE FROM " + YearEnv::yt("LEDGER") + " WHERE DESCRIPTION = 'CANCELLED OPD BILL NO. 2'")
            .toString()
            .left(10),
        Qt::ISODate);
    ASSERT_TRUE(cancelDay.isValid());
    typeNumber(f, "2");
    env.msgs.clear();
    pressEnter(f->TXTKOT);
    EXPECT_EQ(env.msgs.texts(), QStringList{hospital::OpdShownCancelled});
    EXPECT_TRUE(f->LBLCANCELLED->isVisible());
    EXPECT_EQ(f->LBLCANCELLED->text(), "CANCELLED ON " + cancelDay.toString("dd/MM/yyyy"));
    EXPECT_EQ(f->footer->lbltot->text(), "300.00") << "the bill as it stood";
    // Its payment shows as its row keeps it after the cancel returned it: 0, as README
    // says; its dues nothing.
    EXPECT_EQ(f->footer->TXTPAYMENT->text(), "0.00");
    EXPECT_EQ(env.scalar("SELECT payment FROM " + YearEnv::yt("DSALE") + " WHERE BILL_NO = 2").toDouble(), 0.0);
    EXPECT_EQ(f->footer->TXTDUES->text(), "0.00");
    EXPECT_EQ(focused(), f->TXTKOT);
    for (QWidget* w : std::initializer_list<QWidget*>{f->txtdt, f->txtclp, f->txtname, f->MF2, f->footer->TXTPAYMOD,
                                                      f->footer->TXTPAYMENT})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(f->LBLCANCELLED->isVisible());

    // Another bill in its place: the mark goes and its boxes take keys again.
    f->TXTKOT->setFocus(Qt::OtherFocusReason);
    retype(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    EXPECT_EQ(f->shown().loaded(), 1);
    EXPECT_FALSE(f->LBLCANCELLED->isVisible());
    EXPECT_TRUE(f->txtname->isEnabled());
    EXPECT_TRUE(f->footer->TXTPAYMENT->isEnabled());
    EXPECT_EQ(focused(), f->txtdt);
    EXPECT_EQ(rowsOf("SALES", 2), cancelled);
}

// Bill 1 open on this screen while another desk (a second connection to the same file)
// first saves its own change of it, then cancels it: each SAVE from this screen is
// refused in words, the stored rows stay as the other desk left them, and the typed name
// stays on the screen.
TEST_F(OpdDocument, ABillAnotherDeskChangedOrCancelledSinceItWasOpenedIsNotSavedOver)
{
    storeTwo();
    FRMNKOTO* f = showActive<FRMNKOTO>();
    typeNumber(f, "1");
    pressEnter(f->TXTKOT);
    ASSERT_EQ(f->txtname->text(), "RAM KUMAR");
    retypeBox(f, f->txtname, "RAM KUMAR SEN");

    QSqlDatabase other = db::openConnection(QStringLiteral("otherdesk"), db::dataFilePath());
    const auto atOtherDesk = [&](const std::function<Status(db::Tx&)>& work) {
        db::Tx tx(other);
        ASSERT_TRUE(tx.ok());
        const Status s = work(tx);
        ASSERT_TRUE(s) << s.error().toStdString();
        ASSERT_TRUE(tx.commit());
    };
    atOtherDesk([](db::Tx& tx) {
        hospital::OpdBill theirs = opdTestBill("1", QDate(2025, 4, 5), "RAM KUMAR", {{"ECG", "1", "250", "250", "0"}});
        return hospital::saveOpdBill(tx, Year, theirs, billnumber::LoadedFrom(1)).status();
    });
    const auto theirs = std::tuple{rowsOf("SALES"), rowsOf("DSALE"), rowsOf("LEDGER")};
    env.msgs.clear();
    saveByKeys(f);
    EXPECT_TRUE(env.msgs.texts().contains(docguard::changedRefusal("OPD BILL", 1))) << env.msgs.texts().join(" | ").toStdString();
    EXPECT_EQ((std::tuple{rowsOf("SALES"), rowsOf("DSALE"), rowsOf("LEDGER")}), theirs);
    EXPECT_EQ(f->txtname->text(), "RAM KUMAR SEN");

    // Opened again, then cancelled at the other desk.
    typeNumber(f, "2");
    pressEnter(f->TXTKOT);
    typeNumber(f, "1");
    pressEnter(f->TXTKOT);
    retypeBox(f, f->txtname, "RAM KUMAR SEN");
    atOtherDesk([](db::Tx& tx) { return hospital::cancelOpdBill(tx, Year, 1, db::employee(), "SUPERVISOR"); });
    const auto cancelled = std::tuple{rowsOf("SALES"), rowsOf("DSALE"), rowsOf("LEDGER")};
    env.msgs.clear();
    saveByKeys(f);
    EXPECT_TRUE(env.msgs.texts().contains(billload::cancelledRefusal("OPD BILL", 1))) << env.msgs.texts().join(" | ").toStdString();
    EXPECT_EQ((std::tuple{rowsOf("SALES"), rowsOf("DSALE"), rowsOf("LEDGER")}), cancelled);
    EXPECT_EQ(f->txtname->text(), "RAM KUMAR SEN");
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("otherdesk"));
}

// The screen left open on a new bill while another desk saves bills under the numbers it
// proposed: this bill's save goes under the next free number and says so, never over
// theirs; the number typed opens their bill, asking first over lines typed here.
TEST_F(OpdDocument, ANumberAnotherDeskTookWhileItWasProposedHereOpensTheirBillAndTheSaveHereTakesTheNext)
{
    storeTwo();
    FRMNKOTO* f = open();
    ASSERT_EQ(f->TXTKOT->text(), "3");
    QSqlDatabase other = db::openConnection(QStringLiteral("otherdesk"), db::dataFilePath());
    const auto savedAtOtherDesk = [&](const char* name) {
        db::Tx tx(other);
        ASSERT_TRUE(tx.ok());
        const hospital::OpdBill theirs =
            opdTestBill(QString(), QDate(2025, 4, 5), QLatin1String(name), {{"ECG", "1", "200", "200", "0"}});
        ASSERT_TRUE(hospital::saveOpdBill(tx, Year, theirs, billnumber::LoadedFrom()));
        ASSERT_TRUE(tx.commit());
    };
    savedAtOtherDesk("GITA DAS");
    const auto theirs = rowsOf("SALES", 3);

    env.msgs.clear();
    for (MessageBox::Answer a : {MessageBox::Yes, MessageBox::Ok, MessageBox::No, MessageBox::No})
        env.answer(a);
    typeBill(f, "1250");
    EXPECT_EQ(env.msgs.texts().mid(0, 2), (QStringList{"SAVE INVOICE", "THE BILL WAS SAVED AS OPD NO. 4"}));
    EXPECT_EQ(rowsOf("SALES", 3), theirs);
    ASSERT_FALSE(rowsOf("SALES", 4).isEmpty());
    EXPECT_EQ(env.scalar("SELECT DISTINCT WT_NAME FROM " + YearEnv::yt("SALES") + " WHERE BILL_NO = 4").toString(),
              "RAM O'NEIL");
    ASSERT_EQ(f->TXTKOT->text(), "5");

    // Bill 5 taken at the other desk while a name is typed here: No keeps the name.
    savedAtOtherDesk("SITA DAS");
    retypeBox(f, f->txtname, "NEW PATIENT");
    env.msgs.clear();
    env.answer(MessageBox::No);
    typeNumber(f, "5");
    pressEnter(f->TXTKOT);
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE BILL ON THE SCREEN IS NOT SAVED. CLEAR IT AND OPEN OPD NO. 5 ?"});
    EXPECT_EQ(f->txtname->text(), "NEW PATIENT");
    EXPECT_FALSE(f->shown().isLoaded());
    // Yes opens theirs; with nothing unsaved, bill 3 opens unasked.
    for (const auto& [number, name, asked] : {std::tuple{"5", "SITA DAS", 1}, {"3", "GITA DAS", 0}}) {
        SCOPED_TRACE(number);
        env.msgs.clear();
        env.answer(MessageBox::Yes);
        typeNumber(f, QLatin1String(number));
        pressEnter(f->TXTKOT);
        EXPECT_EQ(env.msgs.texts().size(), asked);
        EXPECT_EQ(f->txtname->text(), name);
        EXPECT_EQ(f->shown().actsOn(), QString::fromLatin1(number).toLongLong());
        env.msgs.clear();
    }
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("otherdesk"));
}

// A loaded bill puts the search panel away; NEW stays in sight beside SEARCH and starts
// the next bill afresh: the proposed number, no patient, line or doctor of the loaded one.
TEST_F(OpdDocument, NewStaysInSightWhileABillIsLoaded)
{
    storeTwo();
    FRMNKOTO* f = showActive<FRMNKOTO>();
    const QString date = f->txtdt->text();
    typeNumber(f, "1");
    pressEnter(f->TXTKOT);
    ASSERT_EQ(f->txtname->text(), "RAM KUMAR");
    ASSERT_FALSE(f->Frame5->isVisible());
    QPushButton* fresh = f->Frame5->newBesideButton();
    ASSERT_NE(fresh, nullptr);
    ASSERT_TRUE(fresh->isVisible());
    EXPECT_EQ(fresh->text(), "NEW");
    env.msgs.clear();
    pressButton(fresh);
    EXPECT_EQ(env.msgs.texts(), QStringList());
    EXPECT_FALSE(f->shown().isLoaded());
    EXPECT_EQ(f->TXTKOT->text(), "3");
    EXPECT_EQ(f->txtname->text(), "");
    EXPECT_EQ(f->txtclp->text(), "");
    EXPECT_EQ(f->MF2->text(0, 0), "");
    EXPECT_EQ(f->txtdt->text(), date);
    EXPECT_EQ(focused(), f->txtclp);
    // SEARCH shows the panel with its own NEW, and the one beside it goes.
    pressButton(f->CMD_LIST);
    EXPECT_TRUE(f->Frame5->isVisible());
    EXPECT_FALSE(fresh->isVisible());
}

TEST_F(OpdDocument, NewAndEscAskBeforeTypedWorkGoesAndAStaleHandOverOpensNothing)
{
    storeTwo();
    // The menu opens the bill handing it no number: the next one is proposed.
    FRMNKOTO* f = showActive<FRMNKOTO>();
    EXPECT_EQ(f->TXTKOT->text(), "3");
    retypeBox(f, f->txtname, "NEW PATIENT");

    // NEW stands on the list that SEARCH shows.
    pressButton(f->CMD_LIST);
    env.answer(MessageBox::No);
    pressButton(f->CMD_QF);
    EXPECT_EQ(env.msgs.last(), "THE BILL ON THE SCREEN IS NOT SAVED. CLEAR IT AND START A NEW BILL ?");
    EXPECT_EQ(f->txtname->text(), "NEW PATIENT");
    env.answer(MessageBox::Yes);
    pressButton(f->CMD_QF);
    EXPECT_EQ(f->txtname->text(), "");
    EXPECT_EQ(f->TXTKOT->text(), "3");

    // Esc in the payment box, in the grid and in a header box asks; No keeps the bill.
    retypeBox(f, f->txtname, "NEW PATIENT");
    for (QWidget* w : std::initializer_list<QWidget*>{f->footer->TXTPAYMENT, f->MF2, f->TXTMOB}) {
        env.msgs.clear();
        env.answer(MessageBox::No);
        if (w == f->MF2)
            clickLine(f, 0, 0);
        else
            clickInto(f, w);
        ASSERT_EQ(focused(), w);
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_EQ(env.msgs.texts(), QStringList{"THE BILL ON THE SCREEN IS NOT SAVED. CLOSE THE OPD SCREEN ?"})
            << w->objectName().toStdString();
        ASSERT_TRUE(forms().isLoaded(FRMNKOTO::Name));
    }
    env.answer(MessageBox::Yes);
    QTest::keyClick(f->TXTMOB, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(forms().isLoaded(FRMNKOTO::Name));

    // A screen holding nothing typed closes at once.
    f = showActive<FRMNKOTO>();
    env.msgs.clear();
    QTest::keyClick(f->txtdt, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_FALSE(forms().isLoaded(FRMNKOTO::Name));
}

TEST_F(OpdDocument, ADiscountOfAThirdIsPostedToThePaisaAndComesBackWithEveryDecimal)
{
    FRMNKOTO* f = open();
    // The discount box is hidden: no clerk reaches it, a bill reloaded may carry one.
    f->footer->TXTDISP->setText("33.333");
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    env.answer(MessageBox::No);
    typeBill(f, "0");
    // 1,250 less 33.333 % is 833.34; the discount is 416.66 to the paisa, the net 833.
    EXPECT_EQ(
        env.rows(YearEnv::yt("DSALE"), {"gross", "discp", "discount", "net_amount", "dues"}, {}, "rowid", Nulls::Empty),
        (QList<QStringList>{{"1250", "33.333", "416.66", "833", "833"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"NAME", "DEBIT", "CREDIT"}, "WHERE CREDIT = 0 AND DEBIT <> 0", "rowid",
                       Nulls::Empty),
              (QList<QStringList>{
                  {"DISCOUNT ALLOWED", "416.66", "0"}, {"ROUND OFF", "0.34", "0"}, {"RAM O'NEIL", "833", "0"}}));
    EXPECT_EQ(money::paise(ledgerBalance()), 0);
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM " + YearEnv::yt("LEDGER") + " WHERE round(DEBIT, 2) <> DEBIT").toInt(),
              0);

    // Reopened: the percent shows every decimal, and an unchanged save writes the same rows.
    const auto totals = rowsOf("DSALE");
    const auto ledger = env.rows(YearEnv::yt("LEDGER"), {"NAME", "DEBIT", "CREDIT"}, {}, "rowid", Nulls::Empty);
    typeNumber(f, "1");
    pressEnter(f->TXTKOT);
    EXPECT_EQ(f->footer->TXTDISP->text(), "33.333");
    EXPECT_EQ(f->footer->LBLDISAMT->text(), "416.66");
    saveByKeys(f);
    EXPECT_EQ(rowsOf("DSALE"), totals);
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"NAME", "DEBIT", "CREDIT"}, {}, "rowid", Nulls::Empty), ledger);
}

// A receipt of 100.50 against the bill raises its stored payment by the paise. The
// bill reopened shows that payment as stored, and saved unchanged writes the same rows:
// the payment keeps its paise, and the receipt's money stays posted once, by the receipt.
// A payment the clerk types over it changes it by whole rupees.
TEST_F(OpdDocument, ABillAReceiptPaidPaiseOnSavesUnchangedToTheSameRows)
{
    FRMNKOTO* f = savedBillPaying("1000");
    ASSERT_EQ(env.rows(YearEnv::yt("DSALE"), {"net_amount", "payment", "dues"}), (QList<QStringList>{{"1250", "1000", "250"}}));
    receiveOnBill1("100.50");
    ASSERT_EQ(env.rows(YearEnv::yt("DSALE"), {"payment", "dues"}), (QList<QStringList>{{"1100.5", "149.5"}}));
    const auto bill = rowsOf("SALES") + rowsOf("DSALE");
    // The ledger in one order whatever order the rows were written in.
    const auto ledgerRows = [this] {
        auto rows = env.rows(YearEnv::yt("LEDGER"), {"NAME", "DEBIT", "CREDIT", "etype"}, {}, "rowid", Nulls::Empty);
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    const auto ledger = ledgerRows();

    typeNumber(f, "1");
    pressEnter(f->TXTKOT);
    EXPECT_EQ(f->footer->TXTPAYMENT->text(), "1,100.50");
    EXPECT_EQ(f->footer->TXTDUES->text(), "149.50");
    env.msgs.clear();
    saveByKeys(f);
    EXPECT_EQ(env.msgs.texts().value(0), "SAVE INVOICE");
    EXPECT_EQ(rowsOf("SALES") + rowsOf("DSALE"), bill);
    EXPECT_EQ(ledgerRows(), ledger);
    EXPECT_EQ(money::paise(ledgerBalance()), 0);

    // Typed over, the payment keeps what was received: what the bill takes now is whole
    // rupees, so a payment that drops the receipt's paise is refused, and the bill itself
    // takes what the payment goes beyond the receipt.
    typeNumber(f, "1");
    pressEnter(f->TXTKOT);
    env.msgs.clear();
    retypeBox(f, f->footer->TXTPAYMENT, "1200");
    pressEnter(f->footer->TXTPAYMENT);
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_TRUE(env.msgs.texts().value(0).startsWith("PAYMENT \"1200\" IS REFUSED: THE BILL HAS RECEIVED 1,100.50"))
        << env.msgs.texts().value(0).toStdString();
    EXPECT_EQ(focused(), f->footer->TXTPAYMENT);
    EXPECT_EQ(rowsOf("DSALE"), bill.mid(rowsOf("SALES").size()));
    env.msgs.clear();
    retype(f->footer->TXTPAYMENT, "1200.50");
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    env.answer(MessageBox::No);
    pressEnter(f->footer->TXTPAYMENT);
    EXPECT_EQ(env.rows(YearEnv::yt("DSALE"), {"payment", "dues"}), (QList<QStringList>{{"1200.5", "49.5"}}));
    // What the bill's rows come to, whichever day carries the change.
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"NAME", "ROUND(SUM(DEBIT) - SUM(CREDIT), 2)"},
                       "WHERE etype = 'OPD' AND NAME IN ('CASH', 'RAM O''NEIL') GROUP BY NAME", "NAME", Nulls::Empty),
              (QList<QStringList>{{"CASH", "1100"}, {"RAM O'NEIL", "150"}}));
    EXPECT_EQ(money::paise(ledgerBalance()), 0);

    // The receipt is known by the bill and the patient's name: the store keeps the bill's
    // patient, whatever the screen hands it.
    const auto before = rowsOf("SALES") + rowsOf("DSALE");
    auto loaded = hospital::loadOpdBill(env.db(), Year, 1);
    ASSERT_TRUE(loaded);
    hospital::OpdBill renamed = loaded->bill;
    renamed.name = "RAM ONEIL";
    const QByteArray shown = docguard::storedMark(env.db(), hospital::opdBillKind(Year), 1).valueOr({});
    db::Tx tx(db::data());
    const auto again = hospital::saveOpdBill(tx, Year, renamed, billnumber::LoadedFrom(1, shown));
    ASSERT_FALSE(again);
    EXPECT_EQ(again.error(), hospital::receiptsKeepPatient("RAM O'NEIL"));
    tx.rollback();
    EXPECT_EQ(rowsOf("SALES") + rowsOf("DSALE"), before);
}

// Bill of 1,250 half paid, a receipt of 200.50 against it, reopened and a line of 50
// added: the payment box shows what was received to the paisa, the account's Enter
// proposes nothing over it, and the save leaves the dues the net less all received and
// the cash book with only what the bill took itself.
TEST_F(OpdDocument, AReopenedBillWithAReceiptInPaiseKeepsWhatWasReceived)
{
    FRMNKOTO* f = savedBillPaying("625");
    receiveOnBill1("200.50");
    const auto cash = [this] {
        return env.scalar("SELECT TOTAL(DEBIT) - TOTAL(CREDIT) FROM " + YearEnv::yt("LEDGER") + " WHERE NAME = 'CASH'")
            .toDouble();
    };
    ASSERT_EQ(money::paise(cash()), 82550);

    typeNumber(f, "1");
    pressEnter(f->TXTKOT);
    EXPECT_EQ(f->footer->TXTPAYMENT->text(), "825.50");
    clickLine(f, 4, 0);
    typeCharge(f, "di");
    enterOnGrid(f, 3);
    EXPECT_EQ(f->footer->lbltot->text(), "1,300.00");
    EXPECT_EQ(f->footer->TXTDUES->text(), "474.50");
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_EQ(focused(), f->footer->TXTPAYMOD);
    env.msgs.clear();
    pressEnter(f->footer->TXTPAYMOD);
    EXPECT_EQ(f->footer->TXTPAYMENT->text(), "825.50") << "nothing is proposed that was not received";
    EXPECT_EQ(focused(), f->footer->TXTPAYMENT);
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    env.answer(MessageBox::No);
    pressEnter(f->footer->TXTPAYMENT);
    EXPECT_EQ(env.msgs.texts().value(0), "SAVE INVOICE");
    EXPECT_EQ(env.rows(YearEnv::yt("DSALE"), {"net_amount", "payment", "dues"}),
              (QList<QStringList>{{"1300", "825.5", "474.5"}}));
    EXPECT_EQ(money::paise(cash()), 82550) << "the cash book holds what was taken, to the paisa";
    EXPECT_EQ(env.scalar("SELECT TOTAL(DEBIT) - TOTAL(CREDIT) FROM " + YearEnv::yt("LEDGER")
                         + " WHERE NAME = 'RAM O''NEIL'")
                  .toDouble(),
              474.5);
    EXPECT_EQ(money::paise(ledgerBalance()), 0);

    // A payment below what the receipt paid cannot be the bill's: the store refuses it.
    const auto stored = rowsOf("DSALE");
    typeNumber(f, "1");
    pressEnter(f->TXTKOT);
    retypeBox(f, f->footer->TXTPAYMENT, "100.50");
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    pressEnter(f->footer->TXTPAYMENT);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", hospital::paymentBelowReceipts(money::Paise(10050),
                                                                                          money::Paise(20050))}));
    EXPECT_EQ(rowsOf("DSALE"), stored);
}

// A payment above the net amount is refused at its box and by the store; the bill
// keeps the keyboard on the payment and nothing is written.
TEST_F(OpdDocument, APaymentAboveTheNetIsRefusedAtTheBoxAndByTheStore)
{
    FRMNKOTO* f = open();
    typeBill(f, "1,300");
    EXPECT_EQ(env.msgs.texts(),
              QStringList{"PAYMENT \"1,300\" IS MORE THAN THE NET AMOUNT OF 1,250.00: THE BILL TAKES AT MOST ITS NET "
                          "AMOUNT"});
    EXPECT_EQ(focused(), f->footer->TXTPAYMENT);
    EXPECT_EQ(env.count(schema::yearName(Year, "DSALE")), 0);

    hospital::OpdBill over = opdTestBill(QString(), QDate(2025, 4, 5), "SITA", {{"ECG", "1", "200", "200", "0"}});
    over.payMode = "CASH";
    over.paid = money::Paise::wholeRupees(250);
    db::Tx tx(db::data());
    const auto saved = hospital::saveOpdBill(tx, Year, over, billnumber::LoadedFrom());
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error(), hospital::paymentAboveNet(money::Paise::wholeRupees(250), money::Paise::wholeRupees(200)));
}

// A new database holds no cash account: the payment account typed is refused with
// words that say where one is added.
TEST_F(OpdDocument, WithoutACashAccountThePaymentModeSaysWhereOneIsAdded)
{
    env.exec("DELETE FROM " + YearEnv::yt("ACCOUNT"));
    FRMNKOTO* f = open();
    clickLine(f, 0, 0);
    typeCharge(f, "ec");
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_EQ(focused(), f->footer->TXTPAYMOD);
    QTest::keyClicks(f->footer->TXTPAYMOD, "cash");
    env.msgs.clear();
    pressEnter(f->footer->TXTPAYMOD);
    EXPECT_EQ(env.msgs.texts(), QStringList{"ACCOUNT NOT FOUND: \"cash\" IS NOT IN THE LIST\nCASH AND BANK ACCOUNTS "
                                            "ARE ADDED IN MASTER > ACCOUNT > ADD"});
    EXPECT_EQ(focused(), f->footer->TXTPAYMOD);
}

TEST_F(OpdDocument, APaymentTheBillCannotHoldIsRefusedAndALargeTotalIsStillProposed)
{
    FRMNKOTO* f = open();
    typeBill(f, "9999999999999");
    EXPECT_EQ(env.msgs.texts(), (QStringList{money::refusal("PAYMENT", "9999999999999")}));
    EXPECT_EQ(env.count(schema::yearName(Year, "DSALE")), 0);
    EXPECT_EQ(focused(), f->footer->TXTPAYMENT);

    // A total of a hundred crore gets its proposal like a small one: the lines taken out
    // by F7 but the X-RAY, whose rate is typed over.
    clickLine(f, 0, 0);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(f->MF2, Qt::Key_F7);
    ASSERT_EQ(f->MF2->text(0, 0), "X-RAY");
    clickLine(f, 0, 2);
    QTest::keyClicks(f->MF2, "1");
    QTest::keyClicks(f->Text2, "000000499.99");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    ASSERT_EQ(f->MF2->rows().size(), 1);
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_EQ(focused(), f->footer->TXTPAYMOD);
    retype(f->footer->TXTPAYMOD, "ca");
    pressEnter(f->footer->TXTPAYMOD);
    EXPECT_EQ(f->footer->TXTPAYMENT->text(), "1,00,00,00,500.00");
}

TEST_F(OpdDocument, ANegativeChargeIsRefusedAndALineOfNothingIsNeitherStoredNorPrinted)
{
    FRMNKOTO* f = open();
    // A free consultation the grid cannot be typed to: a doctor's line of fee 0.
    f->MF2->setRows({{"Dr. Consultancy Charge", "1", "0", "0", "0"}, {"DRESSING", "1", "150", "150.00", "0"}});
    f->TOTCAL();
    const QStringList held{"DRESSING", "1", "150", "150.00"};
    for (int column : {1, 2, 3}) {
        env.msgs.clear();
        clickLine(f, 1, column);
        QTest::keyClicks(f->MF2, "-");
        QTest::keyClicks(f->Text2, "100");
        QTest::keyClick(f->Text2, Qt::Key_Return);
        EXPECT_EQ(env.msgs.texts().size(), 1) << column;
        EXPECT_TRUE(env.msgs.last().contains("\"-100\" WAS NOT TAKEN")) << env.msgs.last().toStdString();
        // The refused cell keeps what it held.
        EXPECT_EQ(f->MF2->text(1, column), held[column]) << column;
        EXPECT_EQ(cursor(f), Cell(1, column));
        f->MF2->setRows({{"Dr. Consultancy Charge", "1", "0", "0", "0"}, {"DRESSING", "1", "150", "150.00", "0"}});
        f->TOTCAL();
    }
    EXPECT_EQ(f->gridtot(), money::Paise::wholeRupees(150));

    // The free consultation comes to nothing: no line of 0 is stored, printed or posted.
    retype(f->txtname, "RAM");
    clickInto(f, f->footer->TXTPAYMOD);
    QTest::keyClicks(f->footer->TXTPAYMOD, "ca");
    pressEnter(f->footer->TXTPAYMOD);
    ASSERT_EQ(f->footer->TXTPAYMOD->text(), "CASH");
    retype(f->footer->TXTPAYMENT, "150");
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    pressEnter(f->footer->TXTPAYMENT);
    EXPECT_EQ(env.rows(YearEnv::yt("SALES"), {"SL", "ITEM", "AMOUNT"}, {}, "rowid", Nulls::Empty),
              (QList<QStringList>{{"2", "DRESSING", "150"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"NAME", "DEBIT", "CREDIT"}, {}, "rowid", Nulls::Empty),
              (QList<QStringList>{{"DRESSING", "0", "150"}, {"CASH", "150", "0"}}));
    QSqlQuery staged(db::print());
    staged.exec("SELECT T_CHARGE FROM TEMP_SALES ORDER BY rowid");
    QStringList printed;
    while (staged.next())
        printed << staged.value(0).toString();
    EXPECT_EQ(printed, (QStringList{"DRESSING"}));
}

TEST_F(OpdDocument, AReprintWithoutItsPrinterOpensThePreviewThatNamesIt)
{
    storeTwo();
    env.printers.jobs.clear();
    env.useSettings({{"D_KOT_PRINTER", "NO SUCH PRINTER"}});
    FRMNKOTO* f = showActive<FRMNKOTO>();
    typeNumber(f, "1");
    pressEnter(f->TXTKOT);
    env.msgs.clear();
    pressButton(f->CMDRP);
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.last().toStdString();
    EXPECT_TRUE(env.printers.jobs.isEmpty());
    ASSERT_EQ(openPreviews().size(), 1);
    EXPECT_TRUE(missingPrinterNote(openPreviews()[0]).contains("\"NO SUCH PRINTER\" IS NOT INSTALLED"));
}

} // namespace
