// Saved OPD bills on the bill screen, driven by keys: the year's list, the searches
// by number, name and mobile; a saved bill reopened by each of its paths and saved
// again without changing a stored figure; the question before an unsaved bill is
// replaced; the cancel and who may do it; the reprint of what the screen shows; NEW.
#include "common/grid/searchpanel.h"
#include "ledgercheck.h"
#include "hospital/opd/frmnkotoe.h"
#include "hospital/opd/opd_cancel.h"
#include "hospital/opd/other_charges.h"
#include "hospital/opd/opd_load.h"
#include "hospital/opd/opd_search.h"
#include "accounts/posting/posting.h"
#include "../opdbills.h"
#include "opdscreen.h"
#include "looks.h"

#include <QApplication>
#include <QTest>

namespace {

class SavedOpdBills : public OpdBillScreen
{
protected:
    // A bill saved through the bill's own store, as an earlier screen saved it.
    void store(const char* date, const char* name, const char* mobile, const QList<hospital::OpdLine>& lines)
    {
        hospital::OpdBill b = opdTestBill(QString(), QDate::fromString(QLatin1String(date), "dd/MM/yyyy"),
                                          QLatin1String(name), lines);
        b.mobile = QLatin1String(mobile);
        b.doctor = "D1 DR SEN";
        db::Tx tx(db::data());
        ASSERT_TRUE(hospital::saveOpdBill(tx, Year, b, billnumber::LoadedFrom()));
        ASSERT_TRUE(tx.commit());
    }
    // Bill 1 of the 4th with two lines, bills 2 and 3 of the 5th.
    void storeThree()
    {
        store("04/04/2025", "RAM KUMAR", "98300", {{"ECG", "1", "200", "200", "0"}, {"X-RAY", "1", "450", "450", "0"}});
        store("05/04/2025", "SITA", "98400", {{"DRESSING", "2", "150", "300", "0"}});
        store("05/04/2025", "ram lal", "98300", {{"ECG", "1", "200", "200", "0"}});
    }

    // The list as "number/charge" per filled row: the number on a bill's first line only.
    static QStringList listed(FRMNKOTO* f)
    {
        QStringList out;
        for (int r = 0; r < f->MF4->rowCount(); ++r) {
            const QStringList t = f->Frame5->rowTexts(r);
            if (t.join(QString()).trimmed().isEmpty())
                break;
            const qint64 n = hospital::opdNumberInCell(t[hospital::OpdSearchNumberAt]);
            out << (n > 0 ? QString::number(n) : QString()) + '/' + t[2];
        }
        return out;
    }
    // Enter on the search list's row.
    static void openListed(FRMNKOTO* f, int row)
    {
        clickCellInSight(f->MF4, row, 5);
        QTest::keyClick(f->MF4, Qt::Key_Return);
    }
    // Enter in a box of the search panel, shown by SEARCH first when it is put away.
    static void search(QLineEdit* box, const QString& text)
    {
        if (!box->isVisible())
            pressButton(qobject_cast<FRMNKOTO*>(forms().loaded(FRMNKOTO::Name))->CMD_LIST);
        retype(box, text);
        pressEnter(box);
    }
    // The typed-number path: F2 in the date box, the number typed, Enter.
    static void openByNumber(FRMNKOTO* f, const QString& number)
    {
        typeNumber(f, number);
        pressEnter(f->TXTKOT);
    }
    // The clerk's click on a button.
    static void pressButton(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    static QStringList header(FRMNKOTO* f)
    {
        return {f->txtclp->text(), f->txtname->text(), f->TXTAD1->text(), f->TXTAD2->text(), f->Txtad3->text(),
                f->TXTMOB->text(), f->TXTCODE->text(), f->TXTBANK->text(), f->TXTCHQDD->text()};
    }
    // The user signs in before the screen is opened.
    void loginAs(const char* user)
    {
        env.signIn(QLatin1String(user));
    }
};

TEST_F(SavedOpdBills, TheScreenOpensWithTheBillInViewAndSavingListsTheSavedBillsDay)
{
    storeThree();
    FRMNKOTO* f = showActive<FRMNKOTO>();
    EXPECT_FALSE(f->Frame5->isVisible()) << "the address boxes and the grid are in view";
    EXPECT_EQ(focused(), f->txtdt);
    // The doctor typed after the date lands in the doctor box.
    pressEnter(f->txtdt);
    ASSERT_EQ(focused(), f->txtclp);
    QTest::keyClicks(f->txtclp, "dr");
    EXPECT_EQ(f->txtclp->text(), "dr");
    for (const QLineEdit* box : {f->TXTAD1, f->TXTAD2, f->Txtad3})
        EXPECT_TRUE(box->isVisible() && box->text().isEmpty()) << box->objectName().toStdString();
    // Backspace takes the typed doctor back out.
    QTest::keyClick(f->txtclp, Qt::Key_Backspace);
    QTest::keyClick(f->txtclp, Qt::Key_Backspace);
    EXPECT_EQ(f->txtclp->text(), "");
    // SEARCH lists the year's bills, the newest first, the keyboard in OPD NO.
    pressButton(f->CMD_LIST);
    EXPECT_TRUE(f->Frame5->isVisible());
    EXPECT_EQ(focused(), f->TXTREF);
    EXPECT_EQ(listed(f), (QStringList{"3/ram lal", "2/SITA", "1/RAM KUMAR", "/"}));
    EXPECT_EQ(lineNumber(f->Frame5->grid(), 5998), "5999");

    // A whole bill typed: the panel goes out of the way on the name and comes back after
    // the save with the saved bill's day, the new bill first.
    typeDate(f->txtdt, "05/04/2025");
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    env.answer(MessageBox::No);
    typeBill(f, "1,250");
    ASSERT_EQ(env.count(schema::yearName(Year, "DSALE")), 4);
    EXPECT_TRUE(f->Frame5->isVisible());
    EXPECT_EQ(listed(f), (QStringList{"4/RAM O'NEIL", "/", "/", "/", "3/ram lal", "2/SITA", "1/RAM KUMAR", "/"}));
    EXPECT_EQ(focused(), f->txtdt);
}

TEST_F(SavedOpdBills, TheListFindsBillsByDayNumberNameAndMobile)
{
    storeThree();
    FRMNKOTO* f = showActive<FRMNKOTO>();
    struct Case
    {
        const char* what;
        std::function<void()> run;
        QStringList rows;
    };
    const QList<Case> cases{
        {"the year by SEARCH, whatever the day", [&] {
             typeDate(f->txtdt, "04/04/2025");
             pressButton(f->CMD_LIST);
         },
         {"3/ram lal", "2/SITA", "1/RAM KUMAR", "/"}},
        {"number 2", [&] { search(f->TXTREF, "2"); }, {"2/SITA"}},
        {"a number without a bill", [&] { search(f->TXTREF, "9"); }, {}},
        {"name, any letter case", [&] { search(f->TXTN, "Ra"); }, {"1/RAM KUMAR", "/", "3/ram lal"}},
        {"name with trailing blanks", [&] { search(f->TXTN, "sita  "); }, {"2/SITA"}},
        {"mobile", [&] { search(f->TXTMOBILE, "98300"); }, {"1/RAM KUMAR", "/", "3/ram lal"}},
        {"the first digits of a mobile", [&] { search(f->TXTMOBILE, "983"); }, {"1/RAM KUMAR", "/", "3/ram lal"}},
        {"digits inside a mobile", [&] { search(f->TXTMOBILE, "300"); }, {}},
    };
    for (const Case& c : cases) {
        c.run();
        EXPECT_EQ(listed(f), c.rows) << c.what;
        // SEARCH leaves the keyboard in OPD NO; a search in a box, on the list.
        const QWidget* keys = c.what == std::string_view("the year by SEARCH, whatever the day")
                                  ? static_cast<QWidget*>(f->TXTREF)
                                  : static_cast<QWidget*>(f->MF4);
        EXPECT_EQ(focused(), keys)
            << c.what;
        EXPECT_EQ(f->MF4->currentRow(), 0) << c.what;
    }
    // A number typed at once after SEARCH goes into OPD NO and finds its bill.
    pressButton(f->CMD_LIST);
    QTest::keyClicks(focused(), "2");
    EXPECT_EQ(f->TXTREF->text(), "2");
    pressEnter(focused());
    EXPECT_EQ(listed(f), QStringList{"2/SITA"});
    // A number box without a number lists nothing and keeps the focus.
    search(f->TXTREF, "abc");
    EXPECT_TRUE(listed(f).isEmpty());
    EXPECT_EQ(focused(), f->TXTREF);
    // Nor does an empty name: no name typed is no search.
    search(f->TXTN, "");
    EXPECT_TRUE(listed(f).isEmpty());
    // Enter on a further line of a bill opens nothing.
    search(f->TXTN, "ram");
    openListed(f, 1);
    EXPECT_TRUE(f->Frame5->isVisible());
    EXPECT_EQ(f->txtname->text(), "");
    // SEARCH again starts with empty boxes: a name typed goes into an empty box.
    pressButton(f->CMD_LIST);
    for (const QLineEdit* box : {f->TXTREF, f->TXTN, f->TXTMOBILE})
        EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
    QTest::mouseClick(f->TXTN, Qt::LeftButton);
    QTest::keyClicks(f->TXTN, "sita");
    EXPECT_EQ(f->TXTN->text(), "sita");
}

TEST_F(SavedOpdBills, TabGoesRoundTheShownPanelAndANameTypedThereSearches)
{
    storeThree();
    FRMNKOTO* f = showActive<FRMNKOTO>();
    typeDate(f->txtdt, "05/04/2025");
    pressButton(f->CMD_LIST);
    ASSERT_EQ(focused(), f->TXTREF);
    // Tab from OPD NO goes to the panel's other boxes, NEW, the list and back, never to
    // the bill behind the panel; Shift+Tab goes the other way.
    QStringList walked;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        walked << focused()->objectName();
    }
    EXPECT_EQ(walked, (QStringList{"TXTN", "TXTMOBILE", "CMD_QF", "MF4", "TXTREF"}));
    QTest::keyClick(focused(), Qt::Key_Backtab);
    EXPECT_EQ(focused(), f->MF4);
    // The name typed by keys after Tab lands in the panel's NAME box and searches.
    QTest::keyClick(focused(), Qt::Key_Tab);
    QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused(), f->TXTN);
    QTest::keyClicks(focused(), "SITA");
    pressEnter(focused());
    EXPECT_EQ(listed(f), QStringList{"2/SITA"});
    EXPECT_EQ(f->txtclp->text(), "") << "nothing went into the bill behind the panel";
}

TEST_F(SavedOpdBills, YesterdaysBillIsFoundOnTheYearsListOpenedReprintedAndCancelledByKeys)
{
    storeThree();
    loginAs("SUPERVISOR");
    FRMNKOTO* f = showActive<FRMNKOTO>();
    // From the date box back to SEARCH by Shift+Tab.
    ASSERT_EQ(focused(), f->txtdt);
    typeDate(f->txtdt, "04/04/2025");
    for (QWidget* to : std::initializer_list<QWidget*>{f->CMD_QUIT, f->CMD_LIST}) {
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(focused()->objectName().toStdString(), to->objectName().toStdString());
    }
    pressEnter(f->CMD_LIST);
    EXPECT_EQ(listed(f), (QStringList{"3/ram lal", "2/SITA", "1/RAM KUMAR", "/"}));
    // Yesterday's bill is on the year's list: OPD NO takes its number.
    ASSERT_EQ(focused(), f->TXTREF);
    QTest::keyClicks(f->TXTREF, "1");
    pressEnter(f->TXTREF);
    EXPECT_EQ(listed(f), (QStringList{"1/RAM KUMAR", "/"}));
    QTest::keyClick(f->MF4, Qt::Key_Return);
    EXPECT_FALSE(f->Frame5->isVisible());
    EXPECT_EQ(focused(), f->txtdt);
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_EQ(f->txtname->text(), "RAM KUMAR");
    EXPECT_EQ(f->MF2->rows(), (EntryGrid::Rows{{"ECG", "1.00", "200.00", "200.00", "0"},
                                               {"X-RAY", "1.00", "450.00", "450.00", "0"}}));
    EXPECT_EQ(f->footer->lbltot->text(), "650.00");

    pressButton(f->CMDRP);
    ASSERT_EQ(env.printers.jobs.size(), 1);
    EXPECT_EQ(env.printers.jobs[0].title, "RPTOPD");
    EXPECT_EQ(f->TXTKOT->text(), "4") << "a new bill follows the reprint";
    EXPECT_TRUE(f->MF2->rows().isEmpty());

    search(f->TXTN, "ram k");
    openListed(f, 0);
    env.answer(MessageBox::Yes);
    pressButton(f->CMD_CANC);
    EXPECT_EQ(env.msgs.texts(), (QStringList{hospital::cancelQuestion(1) + "\nRAM KUMAR PAID 650.00 BY CASH ON THIS BILL: ITS RETURN TO THE PATIENT IS RECORDED (CASH IS CREDITED 650.00 TODAY)", hospital::CancelDone}));
    EXPECT_EQ(
        env.scalar("SELECT COUNT(*) FROM " + YearEnv::yt("SALES") + " WHERE BILL_NO = 1 AND BREMARK = 'CANCELLED'")
            .toInt(),
        2);
    EXPECT_EQ(f->TXTKOT->text(), "4");
    EXPECT_EQ(f->txtname->text(), "");
}

TEST_F(SavedOpdBills, OnlySadmCancelsAndACancelledBillKeepsItsRowsAndIsReversedOnTheCancelsDay)
{
    storeThree();
    env.exec("INSERT INTO USM (USER_NAME, PASS, P_TYPE) VALUES ('small', 'x', 'sadm'), ('blank', 'x', '')");
    const auto sales = storedRows(env, "SALES");
    const auto totals = storedRows(env, "DSALE");
    const auto ledger = storedRows(env, "LEDGER");
    // Each user signs in, opens the screen and bill 1 from the list.
    FRMNKOTO* f = nullptr;
    auto openAs = [&](const char* user) {
        forms().unloadAll();
        settle();
        loginAs(user);
        f = showActive<FRMNKOTO>();
        search(f->TXTREF, "1");
        openListed(f, 0);
    };

    for (const char* user : {"ADMIN", "MANAGER", "small", "blank"}) {
        openAs(user);
        env.msgs.clear();
        pressButton(f->CMD_CANC);
        // The screen's words, then who may.
        ASSERT_EQ(env.msgs.texts().size(), 1) << user;
        EXPECT_TRUE(env.msgs.last().startsWith("You are not Authorised: A USER OF TYPE ")) << env.msgs.last().toStdString();
        EXPECT_TRUE(env.msgs.last().endsWith(" MAY NOT CANCEL AN OPD BILL (ONLY SADM MAY)")) << env.msgs.last().toStdString();
        EXPECT_EQ(f->txtname->text(), "RAM KUMAR") << user;
    }
    openAs("SUPERVISOR");
    env.msgs.clear();
    env.answer(MessageBox::No);
    pressButton(f->CMD_CANC);
    EXPECT_EQ(env.msgs.texts(), QStringList{hospital::cancelQuestion(1) + "\nRAM KUMAR PAID 650.00 BY CASH ON THIS BILL: ITS RETURN TO THE PATIENT IS RECORDED (CASH IS CREDITED 650.00 TODAY)"});
    EXPECT_EQ(storedRows(env, "SALES"), sales);
    EXPECT_EQ(storedRows(env, "DSALE"), totals);
    EXPECT_EQ(storedRows(env, "LEDGER"), ledger);

    env.msgs.clear();
    env.answer(MessageBox::Yes);
    // While the cancel says it is done, another desk reads the cancelled bill.
    QString seenAtAnotherDesk;
    env.msgs.whileShown = [&](const MessageBoxScript::Shown& m) {
        if (m.text == hospital::CancelDone)
            seenAtAnotherDesk = env.scalarAtAnotherDesk("SELECT BREMARK || ' ' || (SELECT COUNT(*) FROM " + YearEnv::yt("LEDGER")
                                                        + " WHERE BILL_NO = 1) FROM " + YearEnv::yt("DSALE") + " WHERE BILL_NO = 1")
                                    .toString();
    };
    pressButton(f->CMD_CANC);
    env.msgs.whileShown = nullptr;
    EXPECT_EQ(seenAtAnotherDesk, "CANCELLED 6");
    EXPECT_EQ(env.msgs.texts(), (QStringList{hospital::cancelQuestion(1) + "\nRAM KUMAR PAID 650.00 BY CASH ON THIS BILL: ITS RETURN TO THE PATIENT IS RECORDED (CASH IS CREDITED 650.00 TODAY)", hospital::CancelDone}));
    EXPECT_EQ(env.rows(YearEnv::yt("SALES"), {"BILL_NO", "ITEM", "WT_NAME", "QTY", "RATE", "AMOUNT", "BREMARK"},
                       "WHERE BILL_NO = 1", "rowid", Nulls::Empty),
              (QList<QStringList>{{"1", "ECG", "", "0", "0", "0", "CANCELLED"},
                                  {"1", "X-RAY", "", "0", "0", "0", "CANCELLED"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("DSALE"),
                       {"WT_NAME", "gross", "discp", "discount", "sv_amt", "net_amount", "payment", "dues", "BREMARK"},
                       "WHERE BILL_NO = 1", "rowid", Nulls::Empty),
              (QList<QStringList>{{"", "0", "0", "0", "0", "0", "0", "0", "CANCELLED"}}))
        << "the bill, taken out of the books, takes and owes nothing";
    // The bill's rows stay on its day; the cancel's day reverses them: the 650 taken in
    // cash stays received on the bill's day and goes back on the cancel's.
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"DEBIT", "CREDIT", "VCH_rem"}, "WHERE BILL_NO = 1 AND etype = 'OPD'",
                       "rowid", Nulls::Empty).mid(0, 3),
              (QList<QStringList>{{"0", "200", " "}, {"0", "450", " "}, {"650", "0", " "}}));
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), YearEnv::yt("LEDGER"), "BILL_NO = 1 AND etype = 'OPD'"));
    EXPECT_EQ(storedRows(env, "LEDGER").mid(0, ledger.size()), ledger) << "every earlier row stays as it was";
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"NAME", "DEBIT", "CREDIT"}, "WHERE BILL_NO = 1 AND NAME = 'CASH'"),
              (QList<QStringList>{{"CASH", "650", "0"}, {"CASH", "0", "650"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("SALES"), {"AMOUNT"}, "WHERE BILL_NO = 2", "rowid", Nulls::Empty),
              (QList<QStringList>{{"300"}}));
    EXPECT_EQ(f->TXTKOT->text(), "4");
    EXPECT_FALSE(f->TXTKOT->isEnabled());
    EXPECT_EQ(focused(), f->txtdt);

    // The cancelled bill is still listed by its number, with its mark.
    search(f->TXTREF, "1");
    EXPECT_TRUE(f->Frame5->rowTexts(0)[hospital::OpdSearchNumberAt].startsWith("CANCELLED"));

    // With no saved bill on the screen the button says so, asks nothing and cancels
    // nothing: the screen keeps its number. The list lies over the button: NEW puts it away.
    pressButton(f->CMD_QF);
    ASSERT_FALSE(f->Frame5->isVisible());
    env.msgs.clear();
    pressButton(f->CMD_CANC);
    EXPECT_EQ(env.msgs.texts(), QStringList{billload::nothingLoadedMessage("OPD BILL")});
    EXPECT_EQ(f->TXTKOT->text(), "4");
}

// A bill cancelled on the OPD screen reopens as it stood before its cancel, said and
// marked to be cancelled, owing nothing; it is not saved over its cancel.
TEST_F(SavedOpdBills, ACancelledBillReopensAsItStoodMarkedAndIsNotSavedAgain)
{
    storeThree();
    loginAs("SUPERVISOR");
    FRMNKOTO* f = showActive<FRMNKOTO>();
    search(f->TXTREF, "1");
    openListed(f, 0);
    env.answer(MessageBox::Yes);
    pressButton(f->CMD_CANC);
    ASSERT_EQ(env.rows(YearEnv::yt("DSALE"), {"BREMARK"}, "WHERE BILL_NO = 1"), (QList<QStringList>{{"CANCELLED"}}));
    const auto stored = std::tuple{storedRows(env, "SALES"), storedRows(env, "DSALE"), storedRows(env, "LEDGER")};

    for (const bool storyKept : {true, false}) {
        SCOPED_TRACE(storyKept ? "by its story" : "by the lines its cancel kept");
        if (!storyKept)
            env.exec("DELETE FROM " + YearEnv::yt("DOC_STORY") + " WHERE DOC_NO = 1");
        env.msgs.clear();
        search(f->TXTREF, "1");
        openListed(f, 0);
        EXPECT_EQ(env.msgs.texts(), QStringList{"THIS BILL IS CANCELLED"});
        EXPECT_EQ(f->txtname->text(), "RAM KUMAR");
        EXPECT_EQ(f->MF2->rows().mid(0, 2), (QList<QStringList>{{"ECG", "1.00", "200.00", "200.00", "0"},
                                                                {"X-RAY", "1.00", "450.00", "450.00", "0"}}));
        EXPECT_EQ(f->footer->lbltot->text(), "650.00");
        // The 650 it took went back with the cancel: it owes nothing. It stays marked, and
        // its payment takes no keys, so nothing is saved over its cancel.
        EXPECT_EQ(f->footer->TXTDUES->text(), "0.00");
        EXPECT_EQ(f->footer->TXTPAYMENT->text(), "0.00");
        EXPECT_TRUE(f->LBLCANCELLED->text().startsWith("CANCELLED ON "));
        EXPECT_FALSE(f->footer->TXTPAYMENT->isEnabled());
        EXPECT_EQ((std::tuple{storedRows(env, "SALES"), storedRows(env, "DSALE"), storedRows(env, "LEDGER")}), stored);
    }
}

TEST_F(SavedOpdBills, ABillReopenedByEveryPathAndSavedAgainKeepsEveryStoredFigure)
{
    // A bill with fractions in its quantity, rate, amount, discount and extra amount, and
    // every patient box filled, saved from the screen.
    FRMNKOTO* f = showActive<FRMNKOTO>();
    typeDate(f->txtdt, "05/04/2025");
    // The doctor picked from the list, as the clerk picks one.
    pressEnter(f->txtdt);
    ASSERT_EQ(focused(), f->txtclp);
    pressEnter(f->txtclp);
    QTest::keyClick(f->txtclp, Qt::Key_Down);
    pressEnter(f->List2);
    ASSERT_EQ(f->txtclp->text(), "D1 DR SEN");
    const QStringList typed{"D1 DR SEN", "RAM", "MAIN ROAD", "WARD 2", "PUNE", "98300", "40/M", "70.5", "120/80"};
    QList<QLineEdit*> boxes{f->txtclp, f->txtname, f->TXTAD1,  f->TXTAD2,  f->Txtad3,
                            f->TXTMOB,  f->TXTCODE, f->TXTBANK, f->TXTCHQDD};
    for (int i = 1; i < boxes.size(); ++i)
        retype(boxes[i], typed[i]);
    // The doctor's fee stands on line 1; the charges are typed after it, each figure
    // typed over.
    auto typeCell = [&](int row, int column, const QString& text) {
        clickLine(f, row, column);
        QTest::keyClicks(f->MF2, text.left(1));
        QTest::keyClicks(f->Text2, text.mid(1));
        QTest::keyClick(f->Text2, Qt::Key_Return);
    };
    clickLine(f, 1, 0);
    typeCharge(f, "dr");
    typeCell(1, 1, "2.5");
    typeCell(1, 2, "12.50");
    clickLine(f, 2, 0);
    typeCharge(f, "x-");
    typeCell(2, 2, "1,25,000.50");
    // The tax marker takes no typing: it comes with an item of the item master (F3).
    f->MF2->setText(2, 4, "5");
    ASSERT_EQ(f->MF2->rows().size(), 3);
    // The discount and extra boxes are hidden: no clerk reaches them, a bill reloaded
    // may carry them.
    f->footer->TXTDISP->setText("2.5");
    f->footer->TXTTXP->setText("10.5");
    clickInto(f, f->footer->TXTPAYMOD);
    QTest::keyClicks(f->footer->TXTPAYMOD, "ca");
    pressEnter(f->footer->TXTPAYMOD);
    ASSERT_EQ(f->footer->TXTPAYMOD->text(), "CASH");
    retype(f->footer->TXTPAYMENT, "1,000");
    auto save = [&] {
        env.answer(MessageBox::Yes);
        env.answer(MessageBox::No);
        env.answer(MessageBox::No);
        clickInto(f, f->footer->TXTPAYMENT);
        pressEnter(f->footer->TXTPAYMENT);
    };
    save();
    ASSERT_EQ(env.rows(YearEnv::yt("SALES"), {"QTY", "RATE", "AMOUNT"}, "WHERE SL = 2", "rowid", Nulls::Empty),
              (QList<QStringList>{{"2.5", "12.5", "31.25"}}));
    ASSERT_EQ(
        env.rows(YearEnv::yt("DSALE"), {"gross", "discp", "sv_amt", "payment", "D_WEIGHT"}, {}, "rowid", Nulls::Empty),
        (QList<QStringList>{{"125331.75", "2.5", "10.5", "1000", "70.5"}}));
    const auto sales = storedRows(env, "SALES");
    const auto totals = storedRows(env, "DSALE");
    const auto ledger = storedRows(env, "LEDGER");
    const auto accounts = storedRows(env, "ACCOUNT");

    struct Path
    {
        const char* what;
        std::function<void()> open;
    };
    const QList<Path> paths{
        {"search list", [&] { search(f->TXTREF, "1"), openListed(f, 0); }},
        {"typed number", [&] { openByNumber(f, "1"); }},
        {"handed over",
         [&] {
             // Esc where the focus stands leaves the screen.
             ASSERT_NE(focused(), nullptr);
             pressEsc(focused());
             settle();
             ASSERT_FALSE(forms().isLoaded(FRMNKOTO::Name));
             f = openFromList<FRMNKOTO>(1);
         }},
    };
    for (const Path& p : paths) {
        env.msgs.clear();
        p.open();
        EXPECT_EQ(env.msgs.texts(), QStringList()) << p.what;
        EXPECT_EQ(header(f), typed) << p.what;
        EXPECT_EQ(f->MF2->rows(), (EntryGrid::Rows{{"Dr. Consultancy Charge", "1.00", "300.00", "300.00", "0"},
                                                   {"DRESSING", "2.50", "12.50", "31.25", "0"},
                                                   {"X-RAY", "1.00", "1,25,000.50", "1,25,000.50", "5"}}))
            << p.what;
        EXPECT_EQ(f->footer->TXTPAYMENT->text(), "1,000.00") << p.what;
        save();
        EXPECT_EQ(env.msgs.texts().first(), "SAVE INVOICE") << p.what;
        EXPECT_EQ(env.msgs.texts().size(), 3) << p.what << " " << env.msgs.texts().join('|').toStdString();
        EXPECT_EQ(storedRows(env, "SALES"), sales) << p.what;
        EXPECT_EQ(storedRows(env, "DSALE"), totals) << p.what;
        EXPECT_EQ(storedRows(env, "LEDGER"), ledger) << p.what;
        EXPECT_EQ(storedRows(env, "ACCOUNT"), accounts) << p.what;
    }
}

TEST_F(SavedOpdBills, TheBillNumberBoxAsksBeforeAnUnsavedBillIsReplaced)
{
    storeThree();
    FRMNKOTO* f = showActive<FRMNKOTO>();
    retypeBox(f, f->txtname, "NEW PATIENT");
    EXPECT_FALSE(f->Frame5->isVisible()) << "typing a name puts the list away";

    // Entering and leaving the box that names the bill on the screen opens nothing and
    // asks nothing: nothing is stored under the new bill's own number.
    QTest::mouseClick(f->txtdt, Qt::LeftButton);
    QTest::keyClick(f->txtdt, Qt::Key_F2);
    pressEnter(f->TXTKOT);
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_EQ(f->txtname->text(), "NEW PATIENT");
    EXPECT_EQ(f->TXTKOT->text(), "4");

    // A typed number: No keeps the bill under its own number, Yes opens the saved one.
    env.msgs.clear();
    env.answer(MessageBox::No);
    openByNumber(f, "2");
    EXPECT_EQ(f->txtname->text(), "NEW PATIENT");
    EXPECT_EQ(f->TXTKOT->text(), "4");
    env.answer(MessageBox::Yes);
    openByNumber(f, "2");
    EXPECT_EQ(env.msgs.texts().size(), 2);
    EXPECT_EQ(env.msgs.last(), "THE BILL ON THE SCREEN IS NOT SAVED. CLEAR IT AND OPEN OPD NO. 2 ?");
    EXPECT_EQ(f->txtname->text(), "SITA");

    // The saved bill as it was loaded is replaced without a question; so is it from the
    // list.
    env.msgs.clear();
    openByNumber(f, "3");
    EXPECT_EQ(f->txtname->text(), "ram lal");
    clickLine(f, 0, 1);
    QTest::keyClicks(f->MF2, "5");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    ASSERT_EQ(f->MF2->text(0, 1), "5.00");
    pressButton(f->CMD_LIST);
    search(f->TXTN, "SITA");
    env.answer(MessageBox::No);
    openListed(f, 0);
    EXPECT_EQ(f->txtname->text(), "ram lal");
    EXPECT_EQ(f->TXTKOT->text(), "3");
    EXPECT_EQ(env.msgs.texts(),
              QStringList{"THE BILL ON THE SCREEN IS NOT SAVED. CLEAR IT AND OPEN OPD NO. 2 ?"});
    // No puts the list away and gives the keyboard back to the bill's lines.
    EXPECT_FALSE(f->Frame5->isVisible());
    EXPECT_EQ(focused(), f->MF2);
    ASSERT_EQ(f->MF2->currentColumn(), 2) << "on the RATE the QTY. went on to";
    QTest::keyClicks(f->MF2, "4");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    EXPECT_EQ(f->MF2->text(0, 2), "4.00") << "the bill takes the keys again";
}

TEST_F(SavedOpdBills, ABoxTextThatIsNotWhollyANumberOpensNoBill)
{
    storeThree();
    FRMNKOTO* f = showActive<FRMNKOTO>();
    for (const char* typed : {"2abc", "2 3", "2,3"}) {
        SCOPED_TRACE(typed);
        env.msgs.clear();
        openByNumber(f, typed);
        clickInto(f, f->txtname);
        EXPECT_EQ(env.msgs.texts(), QStringList{"OPD BILL NOT FOUND"});
        EXPECT_EQ(f->TXTKOT->text(), "4");
        EXPECT_EQ(f->shown().loaded(), 0);
        EXPECT_TRUE(f->txtname->text().isEmpty());
    }
}

TEST_F(SavedOpdBills, AHandedOverNumberWithoutLinesSaysSoOnceAndWaitsNoLonger)
{
    FRMNKOTO* f = openFromList<FRMNKOTO>(7);
    EXPECT_TRUE(f->TXTKOT->isEnabled()) << "a list form's number can be loaded";
    EXPECT_EQ(env.msgs.texts(), QStringList{hospital::OpdLinesNotFound});
    // Nothing opened: the box names the new bill again.
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_EQ(f->shown().loaded(), 0);
    // Spent: the screen's next showing opens nothing again.
    env.msgs.clear();
    activate(forms().show<FRMNKOTO>());
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

TEST_F(SavedOpdBills, TheReprintPrintsTheStoredBillAndSavesNothing)
{
    storeThree();
    const auto sales = storedRows(env, "SALES");
    struct Case
    {
        int reportType;
        const char* report;
    };
    for (const Case& c : {Case{0, "RPTOPD6"}, Case{1, "RPTOPD"}}) {
        // The report type is a setting the program starts with.
        forms().unloadAll();
        settle();
        env.useSettings({{"D_RPT_TY", c.reportType}});
        FRMNKOTO* f = showActive<FRMNKOTO>();
        env.printers.jobs.clear();
        openByNumber(f, "1");
        // Changed on the screen and not saved: the print shows the bill as stored.
        retypeBox(f, f->txtname, "RAM K. SHARMA");
        pressButton(f->CMDRP);
        ASSERT_EQ(env.printers.jobs.size(), 1);
        EXPECT_EQ(env.printers.jobs[0].title, c.report);
        QSqlQuery staged(db::print());
        staged.exec("SELECT T_BILL_NO, T_NAME, T_CHARGE, T_AMOUNT FROM TEMP_SALES ORDER BY rowid");
        QList<QStringList> rows;
        while (staged.next())
            rows << QStringList{staged.value(0).toString(), staged.value(1).toString(), staged.value(2).toString(),
                                staged.value(3).toString()};
        ASSERT_EQ(rows.size(), 2) << c.report;
        EXPECT_EQ(rows[0], (QStringList{"1", "RAM KUMAR", "ECG", "200.00"})) << c.report;
        EXPECT_EQ(rows[1][2], "X-RAY") << c.report;
        EXPECT_EQ(storedRows(env, "SALES"), sales) << c.report;
        EXPECT_EQ(f->TXTKOT->text(), "4") << c.report;
        EXPECT_EQ(f->txtname->text(), "") << c.report;
        EXPECT_EQ(focused(), f->txtdt) << c.report;
    }

    // The screen now empty: REPRINT prints no blank bill and says why.
    FRMNKOTO* f = forms().get<FRMNKOTO>();
    env.printers.jobs.clear();
    env.msgs.clear();
    pressButton(f->CMDRP);
    EXPECT_TRUE(env.printers.jobs.empty());
    EXPECT_EQ(env.msgs.texts(), QStringList{"THERE IS NO BILL ON THE SCREEN TO REPRINT: OPEN IT BY ITS NUMBER"});
}

TEST_F(SavedOpdBills, PreviewShowsTheBillOnTheScreenInAWindowAndKeepsTheBill)
{
    storeThree();
    env.useSettings({{"D_RPT_TY", 1}});
    FRMNKOTO* f = showActive<FRMNKOTO>();
    const auto sales = storedRows(env, "SALES");
    openByNumber(f, "1");
    retypeBox(f, f->txtname, "RAM K. SHARMA");
    pressButton(f->CMDPV);

    QWidget* preview = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "OPD BILL")
            preview = w;
    ASSERT_NE(preview, nullptr);
    preview->close();
    // Staged as shown, printed nowhere, stored rows and the screen as they were.
    QSqlQuery staged(db::print());
    staged.exec("SELECT T_NAME, T_CHARGE FROM TEMP_SALES ORDER BY rowid");
    QStringList charges;
    while (staged.next()) {
        EXPECT_EQ(staged.value(0).toString(), "RAM K. SHARMA");
        charges << staged.value(1).toString();
    }
    EXPECT_EQ(charges, (QStringList{"ECG", "X-RAY"}));
    EXPECT_TRUE(env.printers.jobs.isEmpty());
    EXPECT_EQ(storedRows(env, "SALES"), sales);
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_EQ(f->txtname->text(), "RAM K. SHARMA");
}

TEST_F(SavedOpdBills, NewClearsEveryLinePutsTheListAwayAndStartsOnTheDoctor)
{
    storeThree();
    FRMNKOTO* f = showActive<FRMNKOTO>();
    openByNumber(f, "1");
    // A line below an empty one goes too. The grid refuses such a gap when it is typed:
    // the line stands for one some other way left there.
    f->MF2->setText(5, 0, "DIET CHART");
    pressButton(f->CMD_LIST);
    ASSERT_TRUE(f->Frame5->isVisible());
    pressButton(f->CMD_QF);
    EXPECT_FALSE(f->Frame5->isVisible());
    EXPECT_TRUE(f->MF2->rows().isEmpty());
    EXPECT_EQ(f->txtname->text(), "");
    EXPECT_EQ(f->TXTKOT->text(), "4");
    EXPECT_FALSE(f->TXTKOT->isEnabled());
    EXPECT_EQ(focused(), f->txtclp);
}


// A deleted bill's number is not given out again: the patient's next bill takes the next
// one, so its reload and unchanged re-save count no receipt of the deleted bill, and the
// cash book and the patient's account stay as they were.
TEST_F(SavedOpdBills, ADeletedBillsNumberIsNotGivenAgainSoItsReceiptMovesNoMoneyOnALaterBill)
{
    FRMNKOTO* f = open();
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    env.answer(MessageBox::No);
    typeBill(f, "600");
    ASSERT_EQ(env.scalar("SELECT COUNT(*) FROM " + YearEnv::yt("DSALE") + " WHERE BILL_NO = 1").toInt(), 1);
    // A receipt of 100 against bill 1.
    ASSERT_TRUE(saveCashReceipt(Year, "RAM O'NEIL", 1, "100", QDate(2025, 4, 6)).ok());
    forms().unloadAll();

    // ADMIN deletes bill 1 on the cancellation screen.
    env.signIn("ADMIN");
    auto* c = showActive<FRMNKOTOE>();
    retype(c->TXTKOT, "1");
    pressEnter(c->TXTKOT);
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    QTest::mouseClick(c->Command7, Qt::LeftButton);
    ASSERT_EQ(env.msgs.last(), hospital::OtherChargesDeleteDone);
    forms().unloadAll();

    // The patient's next bill takes number 2.
    f = open();
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    env.answer(MessageBox::No);
    typeBill(f, "600");
    EXPECT_EQ(env.scalar("SELECT GROUP_CONCAT(BILL_NO) FROM " + YearEnv::yt("DSALE")).toString(), "2");
    const auto cashBook = [&] {
        return env.scalar("SELECT SUM(DEBIT) - SUM(CREDIT) FROM " + YearEnv::yt("LEDGER") + " WHERE NAME = 'CASH'").toDouble();
    };
    const auto patient = [&] {
        return env.scalar("SELECT SUM(DEBIT) - SUM(CREDIT) FROM " + YearEnv::yt("LEDGER") + " WHERE NAME = 'RAM O''NEIL'")
            .toDouble();
    };
    const double cash = cashBook();
    const double owed = patient();
    EXPECT_EQ(cash, 100 + 600) << "bill 1's 600 returned, the receipt's 100 kept, bill 2's 600";
    EXPECT_EQ(owed, (1250 - 600) - 100) << "bill 2's dues less the 100 owed back on the deleted bill";

    // Reloaded and saved again unchanged, bill 2 moves no money.
    openByNumber(f, "2");
    ASSERT_EQ(f->footer->TXTPAYMENT->text(), "600.00");
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    env.answer(MessageBox::No);
    clickInto(f, f->footer->TXTPAYMENT);
    pressEnter(f->footer->TXTPAYMENT);
    EXPECT_EQ(cashBook(), cash);
    EXPECT_EQ(patient(), owed);
    EXPECT_EQ(env.scalar("SELECT payment FROM " + YearEnv::yt("DSALE") + " WHERE BILL_NO = 2").toDouble(), 600);
}

} // namespace

namespace {

class LoadedOpdBill : public SavedOpdBills
{
protected:
    void answerSave()
    {
        env.answer(MessageBox::Yes);
        env.answer(MessageBox::No);
        env.answer(MessageBox::No);
    }
    // A second bill by keys with the other doctor and the bank: the lists are left on
    // DR AMAR and BANK OF X.
    void typeOtherBill(FRMNKOTO* f)
    {
        ASSERT_EQ(focused(), f->txtdt);
        pressEnter(f->txtdt);
        QTest::keyClicks(f->txtclp, "dr a");
        pressEnter(f->txtclp);
        ASSERT_EQ(f->txtclp->text(), "D2 DR AMAR");
        QTest::keyClicks(f->TXTMOB, "98400");
        pressEnter(f->TXTMOB);
        QTest::keyClicks(f->txtname, "SITA");
        while (focused() != f->MF2)
            pressEnter();
        QTest::keyClick(f->MF2, Qt::Key_F2);
        QTest::keyClicks(f->footer->TXTPAYMOD, "ba");
        pressEnter(f->footer->TXTPAYMOD);
        ASSERT_EQ(f->footer->TXTPAYMOD->text(), "BANK OF X");
        answerSave();
        pressEnter(f->footer->TXTPAYMENT);
        ASSERT_EQ(env.msgs.texts().value(0), "SAVE INVOICE");
    }
};

// A bill reloaded after another bill and gone through by Enter, box by box, keeps its own
// doctor, consultancy line and payment account: saved again, every row stays as it was.
TEST_F(LoadedOpdBill, EnterThroughEveryBoxAfterAnotherBillSavesTheBillsOwnDoctorAndAccount)
{
    FRMNKOTO* f = open();
    answerSave();
    typeBill(f, "600");
    const auto sales = storedRows(env, "SALES");
    const auto totals = storedRows(env, "DSALE", 1);
    const auto ledger = storedRows(env, "LEDGER", 1);
    typeOtherBill(f);
    ASSERT_EQ(storedRows(env, "DSALE").size(), 2);

    search(f->TXTREF, "1");
    openListed(f, 0);
    ASSERT_EQ(f->txtclp->text(), "D1 DR SEN");
    ASSERT_EQ(f->footer->TXTPAYMOD->text(), "CASH");
    clickInto(f, f->txtdt);
    while (focused() != f->MF2)
        pressEnter();
    EXPECT_EQ(f->txtclp->text(), "D1 DR SEN");
    EXPECT_EQ(f->MF2->text(0, FRMNKOTO::RATE), "300.00");
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_EQ(focused(), f->footer->TXTPAYMOD);
    pressEnter(f->footer->TXTPAYMOD);
    EXPECT_EQ(f->footer->TXTPAYMOD->text(), "CASH");
    ASSERT_EQ(focused(), f->footer->TXTPAYMENT);
    env.msgs.clear();
    answerSave();
    pressEnter(f->footer->TXTPAYMENT);
    EXPECT_EQ(env.msgs.texts().value(0), "SAVE INVOICE");
    EXPECT_EQ(storedRows(env, "SALES", 1), sales);
    EXPECT_EQ(storedRows(env, "DSALE", 1), totals);
    EXPECT_EQ(storedRows(env, "LEDGER", 1), ledger);
}

} // namespace

namespace {

// A deleted bill's number is explained wherever it is asked for: the search by number,
// the bill-number box and the cancellation screen each name the day of the delete. An
// empty search filter lists nothing, so Enter there opens no bill; Esc puts the search
// panel away.
TEST_F(SavedOpdBills, ADeletedNumberIsNamedWithItsDayAndAnEmptyFilterOpensNothing)
{
    storeThree();
    {
        db::Tx tx(db::data());
        ASSERT_TRUE(hospital::deleteOtherCharges(tx, Year, 2, db::employee(), "ADMIN").ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    const auto day = accounts::actDay(db::data(), Year, {});
    ASSERT_TRUE(day.ok());
    const QString deleted = "OPD BILL NO. 2 WAS DELETED ON " + day->toString("dd/MM/yyyy");

    FRMNKOTO* f = showActive<FRMNKOTO>();
    search(f->TXTREF, "2");
    EXPECT_EQ(env.msgs.texts(), QStringList{deleted});
    EXPECT_TRUE(listed(f).isEmpty());
    env.msgs.clear();
    pressEsc(focused());
    EXPECT_FALSE(f->Frame5->isVisible());
    EXPECT_EQ(focused(), f->txtdt);
    openByNumber(f, "2");
    EXPECT_EQ(env.msgs.texts(), QStringList{deleted});
    EXPECT_EQ(f->shown().loaded(), 0);

    // Enter in each empty filter, then Enter again where the keyboard is: no bill opens.
    for (QLineEdit* box : {f->TXTREF, f->TXTN, f->TXTMOBILE}) {
        env.msgs.clear();
        search(box, "");
        EXPECT_EQ(focused(), box) << box->objectName().toStdString();
        EXPECT_TRUE(listed(f).isEmpty()) << box->objectName().toStdString();
        pressEnter(focused());
        EXPECT_EQ(f->shown().loaded(), 0) << box->objectName().toStdString();
        EXPECT_EQ(env.msgs.texts(), QStringList()) << box->objectName().toStdString();
    }
    forms().unloadAll();

    env.signIn("ADMIN");
    auto* c = showActive<FRMNKOTOE>();
    env.msgs.clear();
    retype(c->TXTKOT, "2");
    pressEnter(c->TXTKOT);
    EXPECT_EQ(env.msgs.texts(), QStringList{deleted});
}

} // namespace
