// The IPD bill edit screen's save, print and hand-over by keys: Enter on the payment
// saves the opened bill over its rows and prints it, a wrong date keeps the stored bill
// and the screen, REPRINT prints the opened bill as stored, and a bill handed over by a
// register opens once.
#include "common/firm/appstate.h"
#include "common/billfoot/billfooter.h"
#include "common/grid/entrygrid.h"
#include "db/database.h"
#include "formdriver.h"
#include "hospital/ipd/frmnkote.h"
#include "hospital/ipd/frmnm.h"
#include "hospital/hospitalforms.h"
#include "hospital/ipd/ipd_edit.h"
#include "hospital/ipd/ipd_print.h"
#include "hospital/ipd/ipd_save.h"
#include "hospital/receipts/receipt_save.h"
#include "ipdeditbills.h"
#include "platform/forms/datebox.h"
#include "qtprint.h"
#include "workingyear.h"
#include "yearenv.h"
#include "wholetexts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace hospital;

namespace {

class IpdEditSaving : public YearTest
{
protected:
    IpdEditSaving()
    {
        putEditBills(env);
        env.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES ('CASH', 'Cash in Hands')")
                     .arg(YearEnv::yt("ACCOUNT")));
        storeInYearRecord({{"D_INV_SER", " A/"}});
        env.useSettings({{"D_KOT_PRINTER", "Report Printer"}, {"D_RPT_TY", 0}});
        env.printers.addPrinter("Report Printer");
        registerHospitalForms();
    }
    ~IpdEditSaving() override { forms().unloadAll(); }

    FRMNKOTE* openSaved(const QString& number)
    {
        FRMNKOTE* f = showActive<FRMNKOTE>();
        typeOver(f->TXTKOT, number);
        pressEnter(f->TXTKOT);
        return f;
    }
    // A click on the cell, its text typed through the editor, Enter.
    static void typeInto(FRMNKOTE* f, int row, int column, const QString& text)
    {
        clickCell(f->MF2, row, column);
        ASSERT_EQ(QApplication::focusWidget(), f->MF2);
        QTest::keyClicks(f->MF2, text.left(1));
        QTest::keyClicks(f->Text2, text.mid(1));
        pressEnter(f->Text2);
    }
    QList<QStringList> storedBill7() const
    {
        return env.rows(YearEnv::yt("NFEE"), {"FEENAME", "MONTHNO", "AMOUNT", "SLNO"}, "WHERE BILL_NO = 7")
               + env.rows(YearEnv::yt("FEESALE"), {"gross", "net_amount", "payment", "dues"}, "WHERE BILL_NO = 7")
               + postedOn7();
    }
    // What bill 7's rows come to on each account, by name, on its side: a change on a
    // later day than the bill's leaves its first rows and posts the difference.
    QList<QStringList> postedOn7() const
    {
        return env.rows(YearEnv::yt("LEDGER")
                            + " WHERE FEE_BILL = 7 GROUP BY UPPER(TRIM(NAME)) HAVING ROUND(SUM(DEBIT) - SUM(CREDIT), 2) <> 0",
                        {"MIN(NAME)", "MAX(ROUND(SUM(DEBIT) - SUM(CREDIT), 2), 0)", "MAX(ROUND(SUM(CREDIT) - SUM(DEBIT), 2), 0)"},
                        {}, "MIN(NAME)");
    }
    // A click into the payment and Enter there: the save.
    static void enterInPayment(FRMNKOTE* f)
    {
        QTest::mouseClick(f->footer->TXTPAYMENT, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), f->footer->TXTPAYMENT);
        pressEnter(f->footer->TXTPAYMENT);
    }
    static QStringList stagedFirstColumns()
    {
        QStringList out;
        QSqlQuery q(db::print());
        q.exec("SELECT T_BILL_NO, T_PARTICULARS, T_AMOUNT, T_NET FROM temp_nfee");
        while (q.next())
            out << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                               q.value(3).toString()}
                       .join('|');
        return out;
    }
};

TEST_F(IpdEditSaving, EnterOnThePaymentSavesTheOpenedBillPrintsItAndProposesTheNextNumber)
{
    FRMNKOTE* f = openSaved("7");
    typeInto(f, 1, NO_OF_DAYS, "3");
    EXPECT_EQ(f->MF2->text(1, TOTAL), "4,500.00");
    env.answer(MessageBox::Yes); // SAVE INVOICE
    env.answer(MessageBox::Yes); // PRINT INVOICE
    // The payment account typed over shows the account list.
    typeOver(f->footer->TXTPAYMOD, "cash");
    ASSERT_TRUE(f->footer->tlist->isVisible());
    typeOver(f->footer->TXTPAYMENT, "9000");
    pressEnter(f->footer->TXTPAYMENT);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", "PRINT INVOICE"}));
    EXPECT_FALSE(f->footer->tlist->isVisible()) << "the account list goes with the saved bill";

    // 10,500 less 10 % nets 9,450; 9,000 was paid.
    EXPECT_EQ(storedBill7(),
              (QList<QStringList>{{"ANNUAL FEE", "12", "6000", "1"},
                                  {"ROOM RENT", "3", "4500", "2"},
                                  {"10500", "9450", "9000", "450"},
                                  {"ANNUAL FEE", "0", "6000"},
                                  {"CASH", "9000", "0"},
                                  {"DISCOUNT ALLOWED", "1050", "0"},
                                  {"ROOM RENT", "0", "4500"},
                                  {"SITA", "450", "0"}}));
    ASSERT_EQ(env.printers.jobs.size(), 1);
    EXPECT_EQ(env.printers.jobs[0].title, "RPTBILL6");
    EXPECT_EQ(stagedFirstColumns(), (QStringList{"A/7|ANNUAL FEE|6,000.00|9,450.00", "A/7|ROOM RENT|4,500.00|9,450.00"}));

    // The screen is empty with the year's next number, the date box in front.
    EXPECT_EQ(f->TXTKOT->text(), "9");
    EXPECT_EQ(f->loadedNo(), 0);
    EXPECT_TRUE(f->MF2->rows().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), f->txtdt);

    // Entering the box on the proposed number, which no IPD bill has yet, points to the
    // other kind of bill and keeps the number. Leaving the date goes to the name first.
    pressEnter(f->txtdt);
    ASSERT_EQ(QApplication::focusWidget(), f->txtname);
    env.msgs.clear();
    QTest::mouseClick(f->TXTKOT, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"BILL NO NOT FOUND IN FEE COLLECT IT IS OTHER CHARGES"});
    EXPECT_EQ(f->TXTKOT->text(), "9");
    EXPECT_EQ(f->loadedNo(), 0);
}

// Disc % takes at most the whole total. Above 100 it is refused by Enter, Tab (on to
// CANCELLED) and a click on another box or on REPRINT, the keyboard kept in it and the net as it stood; a bill stored
// with 150 reopens with it and Enter on the payment refuses it in the same words, the
// keyboard put in Disc % and the stored bill left as it was.
TEST_F(IpdEditSaving, ADiscountAboveTheWholeTotalIsRefusedHoweverItsBoxIsLeftAndAtSave)
{
    const QString above = "Disc % \"150\" IS ABOVE 100: A DISCOUNT TAKES AT MOST THE WHOLE TOTAL";
    FRMNKOTE* f = openSaved("7");
    QLineEdit* disc = f->footer->TXTDISP;
    QTest::mouseClick(disc, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), disc);
    const QString net = f->footer->LBLNETAMT->text();
    const std::function<void()> ways[] = {[disc] { pressEnter(disc); },
                                          [disc] { QTest::keyClick(disc, Qt::Key_Tab); },
                                          [f] { QTest::mouseClick(f->footer->TXTTXP, Qt::LeftButton); },
                                          [f] { QTest::mouseClick(f->Command3, Qt::LeftButton); }};
    for (const auto& leave : ways) {
        retype(disc, "150");
        env.msgs.clear();
        leave();
        EXPECT_EQ(env.msgs.texts(), QStringList{above});
        EXPECT_EQ(QApplication::focusWidget(), disc);
        EXPECT_EQ(disc->text(), "150");
        EXPECT_EQ(f->footer->LBLNETAMT->text(), net);
    }
    forms().unloadAll();

    env.exec("UPDATE " + YearEnv::yt("FEESALE") + " SET discp = 150 WHERE BILL_NO = 7");
    const auto stored = storedBill7();
    f = openSaved("7");
    ASSERT_EQ(f->footer->TXTDISP->text(), "150");
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    enterInPayment(f);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", above}));
    EXPECT_EQ(QApplication::focusWidget(), f->footer->TXTDISP);
    EXPECT_EQ(storedBill7(), stored);
}

// A receipt of 100.50 for the stay: the bill counts the stay's receipts to the paisa, so
// its stored payment and dues hold the paise. The bill reopened shows the payment as
// stored and saved unchanged writes the same rows: what the bill took itself stays what
// it took.
TEST_F(IpdEditSaving, ABillAReceiptOfTheStayPaidPaiseOnSavesUnchangedToTheSameRows)
{
    const auto rows = [this] {
        return storedBill7() + env.rows(YearEnv::yt("FEESALE"), {"BILL_PAID"}, "WHERE BILL_NO = 7", "rowid", Nulls::Empty);
    };
    // Saved once as it stands, so it keeps what it took itself (8,000).
    FRMNKOTE* f = openSaved("7");
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    enterInPayment(f);
    hospital::Receipt r;
    r.receiptNo = 1;
    r.date = QDate(2025, 5, 3);
    r.payerCode = "31";
    r.name = "SITA";
    r.lines = {{"CASH", "100.50", ""}};
    r.payMode = "CASH";
    r.payment = money::Paise::fromRupees(100.5);
    {
        db::Tx tx(db::data());
        ASSERT_TRUE(hospital::saveReceipt(tx, Year, r, {}).ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    ASSERT_EQ(env.rows(YearEnv::yt("FEESALE"), {"payment", "dues", "BILL_PAID"}, "WHERE BILL_NO = 7"),
              (QList<QStringList>{{"8100.5", "674.5", "8000"}}));
    const auto before = rows();

    // The screen closed and opened again from the menu on the bill.
    ASSERT_TRUE(closeWindow(f));
    f = openSaved("7");
    EXPECT_EQ(f->footer->TXTPAYMENT->text(), "8,100.50");
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    enterInPayment(f);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", "PRINT INVOICE"}));
    EXPECT_EQ(rows(), before);
}

// A bill the IPD bill stored keeps the time each line was typed in TO; the edit shows
// the end of each period instead. Saved unchanged it writes its rows again as they were,
// even for a line whose days, read as a period, would run past the discharge; a TO the
// clerk changes is written as its date, and no other line's.
TEST_F(IpdEditSaving, ABillTheIpdBillStoredSavesUnchangedToItsRowsAndAChangedToAlone)
{
    hospital::IpdBill b;
    b.billNo = "9";
    b.date = QDate(2025, 4, 25);
    b.admissionDate = QDate(2025, 4, 20);
    b.dischargeDate = QDate(2025, 4, 25);
    b.ipdNo = "33";
    b.ward = "GENERAL";
    b.name = "MIRA";
    b.payMode = "CASH";
    // Empty boxes, as the bill's screen reads them.
    for (QString* box : {&b.bed, &b.block, &b.feeCategory, &b.ageSex})
        *box = "";
    const auto rupees = [](double r) { return money::Paise::fromRupees(r); };
    b.lines = {{QDate(2025, 4, 20), "10:00:21 AM", "BED CHARGE", 3, rupees(500), rupees(1500), "3", "WARD"},
               {QDate(2025, 4, 21), "10:05:40 AM", "MEDICINE", 30, rupees(10), rupees(300), "", ""},
               {QDate(2025, 4, 22), "11:30:00 AM", "X-RAY", 1, rupees(400), rupees(400), "", ""}};
    {
        db::Tx tx(db::data());
        ASSERT_TRUE(hospital::saveIpdBill(tx, Year, b, {}).ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    // Every column but the totals row's TIME, the time of the latest save.
    const auto stored = [this] {
        return env.rows(YearEnv::yt("NFEE"), {}, "WHERE BILL_NO = 9")
               + env.rows(YearEnv::yt("LEDGER"), {}, "WHERE FEE_BILL = 9")
               + env.rows(YearEnv::yt("FEESALE"),
                          {"BILL_NO", "BILL_DT", "TBL_NO", "PAT_NAME", "gross", "discp", "discount", "sv_amt",
                           "net_amount", "noteS", "PAY_MODE", "payment", "dues", "BREMARK", "DBANK", "DBKDT", "ADNO",
                           "BILL_PAID"},
                          "WHERE BILL_NO = 9");
    };
    const auto before = stored();

    FRMNKOTE* f = openSaved("9");
    // By reference: the screen opened again below is another form than this one.
    const auto toColumn = [&f] {
        QStringList to;
        for (int r = 0; r < f->MF2->rows().size(); ++r)
            to << f->MF2->text(r, TO);
        return to;
    };
    ASSERT_EQ(toColumn(), (QStringList{"22/04/2025", "20/05/2025", "22/04/2025"}));
    // The medicine's days, read as a period, run past the discharge: the bill says so as
    // it opens. Its count taken again keeps its time to be stored; a new count is a
    // period, refused past the discharge, and the cell keeps its count.
    EXPECT_EQ(env.msgs.texts(), QStringList{"LINE 2'S TO \"20/05/2025\" ENDS THE CHARGE ON 20/05/2025, AFTER THE "
                                            "DISCHARGE ON 25/04/2025: A CHARGE ENDS WITHIN THE STAY"});
    env.msgs.clear();
    typeInto(f, 1, NO_OF_DAYS, "30");
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    typeInto(f, 1, NO_OF_DAYS, "31");
    EXPECT_EQ(env.msgs.texts(), QStringList{"NO OF DAYS \"31\" ENDS THE CHARGE ON 21/05/2025, AFTER THE DISCHARGE ON "
                                            "25/04/2025: A CHARGE ENDS WITHIN THE STAY"});
    clickCell(f->MF2, 0, PARTICULARS);
    EXPECT_EQ(f->MF2->text(1, NO_OF_DAYS), "30");
    ASSERT_EQ(toColumn(), (QStringList{"22/04/2025", "20/05/2025", "22/04/2025"}));
    env.msgs.clear();
    env.answer(MessageBox::Yes); // SAVE INVOICE
    env.answer(MessageBox::No);  // PRINT INVOICE
    enterInPayment(f);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", "PRINT INVOICE"}));
    EXPECT_EQ(stored(), before);

    // Opened again from the menu, the X-ray for two days: its TO follows, the other
    // lines keep theirs.
    ASSERT_TRUE(closeWindow(f));
    f = openSaved("9");
    ASSERT_EQ(f->loadedNo(), 9);
    typeInto(f, 2, NO_OF_DAYS, "2");
    ASSERT_EQ(toColumn(), (QStringList{"22/04/2025", "20/05/2025", "23/04/2025"}));
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::Yes);
    enterInPayment(f);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", "PRINT INVOICE"}));
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE"), {"FEENAME", "FEETO", "MONTHNO", "AMOUNT"}, "WHERE BILL_NO = 9"),
              (QList<QStringList>{{"BED CHARGE", "10:00:21 AM", "3", "1500"},
                                  {"MEDICINE", "10:05:40 AM", "30", "300"},
                                  {"X-RAY", "23/04/2025", "2", "800"}}));
    // The print shows the TO the screen showed.
    QSqlQuery q(db::print());
    ASSERT_TRUE(q.exec("SELECT T_PARTICULARS, T_LINE_TM FROM temp_nfee"));
    QStringList printed;
    while (q.next())
        printed << q.value(0).toString() + '|' + q.value(1).toString();
    EXPECT_EQ(printed, (QStringList{"BED CHARGE|22-04-2025", "MEDICINE|20-05-2025", "X-RAY|23-04-2025"}));
}

// A discharge typed before a line's end: SAVE refuses the line, naming its TO, and puts
// the cursor on that TO, where the clerk puts the line right; the bill stays as stored.
TEST_F(IpdEditSaving, ALineEndingAfterATypedDischargeIsRefusedAtSaveWithTheCursorOnItsTo)
{
    const auto stored8 = [this] {
        return env.rows(YearEnv::yt("NFEE"), {}, "WHERE BILL_NO = 8") + env.rows(YearEnv::yt("LEDGER"), {}, "WHERE FEE_BILL = 8");
    };
    const auto before = stored8();
    FRMNKOTE* f = openSaved("8");
    ASSERT_EQ(f->MF2->text(0, TO), "30/04/2025");
    QTest::mouseClick(f->txt_d_dt, Qt::LeftButton);
    typeDate(f->txt_d_dt, "25/04/2025");
    env.msgs.clear();
    env.answer(MessageBox::Yes); // SAVE INVOICE
    enterInPayment(f);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", "LINE 1'S TO \"30/04/2025\" ENDS THE CHARGE ON 30/04/2025, "
                                                             "AFTER THE DISCHARGE ON 25/04/2025: A CHARGE ENDS WITHIN THE STAY"}));
    EXPECT_EQ(QApplication::focusWidget(), f->MF2);
    EXPECT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(0, TO)));
    EXPECT_EQ(stored8(), before);
}

TEST_F(IpdEditSaving, ALineMovedUpByF7KeepsItsStoredDepartment)
{
    env.exec(QStringLiteral("UPDATE %1 SET DP_CODE = '3', DP_NAME = 'WARD' WHERE BILL_NO = 7 AND SLNO = 2")
                 .arg(YearEnv::yt("NFEE")));
    FRMNKOTE* f = openSaved("7");
    clickCell(f->MF2, 0, PARTICULARS);
    ASSERT_EQ(QApplication::focusWidget(), f->MF2);
    QTest::keyClick(f->MF2, Qt::Key_F7);
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    enterInPayment(f);
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE"), {"FEENAME", "SLNO", "DP_CODE", "DP_NAME"}, "WHERE BILL_NO = 7"),
              (QList<QStringList>{{"ROOM RENT", "1", "3", "WARD"}}));
}

TEST_F(IpdEditSaving, AWrongDateOrAnEmptyScreenKeepsTheStoredBill)
{
    const auto before = storedBill7();
    FRMNKOTE* f = openSaved("7");
    typeInto(f, 0, CHARGE, "100");
    typeDate(f->txtdt, "31/02/2025");
    pressEnter(f->txtdt); // on to the name
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::Ok);
    enterInPayment(f);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", "BILL DATE OR DATE OF ADMISSION IS NOT CORRECT"}));
    EXPECT_EQ(storedBill7(), before);
    EXPECT_EQ(QApplication::focusWidget(), f->txtdt);
    EXPECT_EQ(f->MF2->text(0, TOTAL), "100.00");
    EXPECT_EQ(f->loadedNo(), 7);

    // No at the question: nothing is written, the screen stays.
    env.msgs.clear();
    env.answer(MessageBox::No);
    typeDate(f->txtdt, "02/05/2025");
    pressEnter(f->txtdt);
    enterInPayment(f);
    EXPECT_EQ(env.msgs.texts(), QStringList{"SAVE INVOICE"});
    EXPECT_EQ(storedBill7(), before);

    // A screen that opened no bill replaces none, whatever its number box shows: the
    // screen closed on Yes and opened again from the menu.
    env.answer(MessageBox::Yes);
    ASSERT_TRUE(closeWindow(f));
    f = showActive<FRMNKOTE>();
    ASSERT_EQ(f->loadedNo(), 0);
    // No key leaves a number in the box of a screen with no bill open (left, the box
    // shows the open bill's number again): the number is written into it.
    f->TXTKOT->setText("7");
    typeInto(f, 0, PARTICULARS, "X");
    typeInto(f, 0, TOTAL, "50");
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::Ok);
    enterInPayment(f);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", IpdEditNothingLoaded}));
    EXPECT_EQ(storedBill7(), before);
}

// The bills' year 2025-26 has ended (31/03/2026 is past): a changed bill saved, a cancel
// and a delete are each refused in words naming the year's end and the year to use, the
// cancel and the delete before their questions, and no row of the bill or of the books
// moves.
TEST_F(IpdEditSaving, AChangeCancelOrDeleteAfterTheYearsEndIsRefusedInWordsAndWritesNothing)
{
    setWorkingYear();
    env.signIn("ADMIN"); // whose stored type may cancel and delete
    const QString ended = QStringLiteral("2025-26 ENDED ON 31/03/2026: ITS BILLS, RECEIPTS AND VOUCHERS CAN NO LONGER BE "
                                         "CHANGED, CANCELLED OR DELETED. POST THE CHANGE IN 2026-27");
    const auto stored = [&] {
        return env.rows(YearEnv::yt("NFEE")) + env.rows(YearEnv::yt("FEESALE")) + env.rows(YearEnv::yt("LEDGER"));
    };
    const auto before = stored();
    FRMNKOTE* f = openSaved("7");
    typeInto(f, 1, NO_OF_DAYS, "3");
    env.answer(MessageBox::Yes); // SAVE INVOICE
    env.answer(MessageBox::Ok);
    enterInPayment(f);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", ended}));
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(f->loadedNo(), 7) << "the screen keeps the bill and the edit";

    // A discharge typed past the year's end, no figure moved: the bill as the year closed
    // on it stays too.
    env.answer(MessageBox::Yes); // the unsaved edit of bill 7 goes
    FRMNKOTE* discharged = openSaved("8");
    ASSERT_EQ(discharged->loadedNo(), 8);
    QTest::mouseClick(discharged->txt_d_dt, Qt::LeftButton);
    typeDate(discharged->txt_d_dt, "02/04/2026");
    env.msgs.clear();
    env.answer(MessageBox::Yes); // SAVE INVOICE
    env.answer(MessageBox::Ok);
    enterInPayment(discharged);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", ended}));
    EXPECT_EQ(stored(), before);

    for (QPushButton* act : {f->Command1, f->Command7}) {
        SCOPED_TRACE(act->text().toStdString());
        env.msgs.clear();
        env.answer(MessageBox::Ok);
        QTest::mouseClick(act, Qt::LeftButton);
        EXPECT_EQ(env.msgs.texts(), QStringList{ended});
        EXPECT_EQ(stored(), before);
    }
}

// REPRINT prints the opened bill as it is stored: an edit not saved is not on the page,
// a change another desk stored since is. The page's figures and words agree with the
// stored rows: the line's total, the gross, the discount, the net.
TEST_F(IpdEditSaving, ReprintPrintsTheStoredBillForEveryUser)
{
    FRMNKOTE* f = openSaved("8");
    const auto before = env.rows(YearEnv::yt("NFEE"), {"AMOUNT"}, "WHERE BILL_NO = 8");
    typeInto(f, 0, CHARGE, "1600");
    EXPECT_TRUE(f->Command3->isEnabled());
    const auto staged = []() {
        QSqlQuery q(db::print());
        q.exec("SELECT T_BILL_NO, T_PARTICULARS, T_AMOUNT, T_TOTAL, T_DISC, T_NET, T_WORDS FROM temp_nfee");
        QStringList out;
        while (q.next())
            for (int c = 0; c < 7; ++c)
                out << q.value(c).toString();
        return out;
    };
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    ASSERT_EQ(env.printers.jobs.size(), 1);
    // 1,500 less 10 % nets 1,350, in words on the bill, as bill 8 is stored.
    EXPECT_EQ(staged(), (QStringList{"A/8", "ROOM RENT", "1,500.00", "1,500.00", "150.00", "1,350.00",
                                     "Rupees One Thousand Three Hundred Fifty only"}));
    EXPECT_EQ(env.rows(YearEnv::yt("FEESALE"), {"gross", "discount", "net_amount"}, "WHERE BILL_NO = 8"),
              (QList<QStringList>{{"1500", "150", "1350"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE"), {"AMOUNT"}, "WHERE BILL_NO = 8"), before);
    EXPECT_EQ(f->loadedNo(), 8);
    EXPECT_EQ(f->MF2->text(0, TOTAL), "1,600.00") << "the screen keeps its edit";

    // Another desk stores the bill with its room at 1,800: the reprint shows that.
    env.exec(QStringLiteral("UPDATE %1 SET FEEPM = 1800, AMOUNT = 1800 WHERE BILL_NO = 8").arg(YearEnv::yt("NFEE")));
    env.exec(QStringLiteral("UPDATE %1 SET gross = 1800, discount = 180, net_amount = 1620 WHERE BILL_NO = 8")
                 .arg(YearEnv::yt("FEESALE")));
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    ASSERT_EQ(env.printers.jobs.size(), 2);
    EXPECT_EQ(staged(), (QStringList{"A/8", "ROOM RENT", "1,800.00", "1,800.00", "180.00", "1,620.00",
                                     "Rupees One Thousand Six Hundred Twenty only"}));
}

// The print lists the receipts of the stay after the lines, every amount in one form.
TEST_F(IpdEditSaving, TheReprintListsTheReceiptsOfTheStay)
{
    env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, TIME, payment, PAY_MODE, ADNO) VALUES "
                            "(3, '2025-04-21', '09:00', 200, 'CASH', '32')")
                 .arg(YearEnv::yt("DREC")));
    FRMNKOTE* f = openSaved("8");
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    ASSERT_EQ(env.printers.jobs.size(), 1);
    QSqlQuery q(db::print());
    ASSERT_TRUE(q.exec("SELECT T_PARTICULARS, T_LINE_DT, T_AMOUNT, T_DP_NAME, T_NET, T_PAYMENT FROM temp_nfee"));
    QList<QStringList> rows;
    while (q.next())
        rows << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                            q.value(3).toString(), q.value(4).toString(), q.value(5).toString()};
    // What the bill took itself, 1,350, and the receipt of 200 pay it.
    EXPECT_EQ(rows, (QList<QStringList>{{"ROOM RENT", "20-04-2025", "1,500.00", "", "1,350.00", "1,550.00"},
                                        {"REC. NO. 3 CASH", "21-04-2025", "200.00", "Payment Received", "1,350.00",
                                         "1,550.00"}}));
}

// The print numbers the receipts on from the lines, without a rate or a count, and tells
// of the bill's own discharge: none while the patient is still in the ward, whatever
// time an earlier build stored, and the discharge date, not the bill's, once he left.
TEST_F(IpdEditSaving, TheReprintNumbersTheReceiptsOnFromTheLinesAndGivesTheBillsOwnDischarge)
{
    const QString drec = QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, TIME, payment, PAY_MODE, ADNO) VALUES "
                                        "(?, '2025-04-21', '09:00', ?, 'CASH', '31')")
                             .arg(YearEnv::yt("DREC"));
    env.exec(drec, {3, 500});
    env.exec(drec, {4, 250.5});
    env.exec(QStringLiteral("UPDATE %1 SET D_DTM = '10:01:30 AM' WHERE BILL_NO = 7").arg(YearEnv::yt("NFEE")));
    const auto staged = [] {
        QSqlQuery q(db::print());
        EXPECT_TRUE(q.exec("SELECT T_ROW, T_PARTICULARS, T_QTY, T_RATE, T_AMOUNT, T_BILL_DT, T_DCH_DT, T_DCH_TM "
                           "FROM temp_nfee ORDER BY rowid"));
        QList<QStringList> rows;
        while (q.next()) {
            QStringList r;
            for (int c = 0; c < 8; ++c)
                r << q.value(c).toString();
            rows << r;
        }
        return rows;
    };
    const auto dischargeShown = [] {
        const auto pages = ipdPages("RPTBILL6", db::print(), app().Rpt);
        EXPECT_TRUE(pages.ok());
        const report::Page& page = pages->pages.first();
        QStringList out;
        for (const char* c : {"DchDateLabel", "DchDate", "DchTimeLabel", "DchTime"})
            out << page.textsOf(QLatin1String(c)).join(QString()).trimmed();
        return out;
    };
    struct Case
    {
        const char* discharge; // D_DT stored, or none
        QString dateText, timeText;
        QStringList shown;
    };
    for (const Case& c : {Case{nullptr, " ", " ", {"", "", "", ""}},
                          Case{"2025-05-20", "20-05-2025", "10:01:30 AM",
                               {"Discharged on:", "20-05-2025", "Time:", "10:01:30 AM"}}}) {
        SCOPED_TRACE(c.dateText.toStdString());
        env.exec(QStringLiteral("UPDATE %1 SET D_DT = ? WHERE BILL_NO = 7").arg(YearEnv::yt("NFEE")),
                 {c.discharge ? QVariant(QString::fromLatin1(c.discharge)) : QVariant()});
        FRMNKOTE* f = openSaved("7");
        EXPECT_EQ(f->txt_dt_tm->text().trimmed(), c.timeText.trimmed());
        QTest::mouseClick(f->Command3, Qt::LeftButton);
        const auto row = [&c](const char* serial, const char* what, const char* qty, const char* rate,
                              const char* amount) {
            return QStringList{serial, what, qty, rate, amount, "02-05-2025", c.dateText, c.timeText};
        };
        EXPECT_EQ(staged(), (QList<QStringList>{row("1", "ANNUAL FEE", "12", "6,000.00", "6,000.00"),
                                                row("2", "ROOM RENT", "2.5", "1,500.00", "3,750.00"),
                                                row("3", "REC. NO. 3 CASH", " ", " ", "500.00"),
                                                row("4", "REC. NO. 4 CASH", " ", " ", "250.50")}));
        EXPECT_EQ(dischargeShown(), c.shown);
        forms().unloadAll();
    }
}

TEST_F(IpdEditSaving, ABillHandedOverByARegisterOpensOnceAndAStaleNumberOpensNothing)
{
    // A number another drill-down handed its own form, with nothing written into this
    // screen's box.
    forms().show<FRMNM>(HandOver{.number = 8});
    FRMNKOTE* f = showActive<FRMNKOTE>();
    EXPECT_EQ(f->loadedNo(), 0);
    ASSERT_TRUE(closeWindow(f));

    // The register: the number into the box, then the screen shown.
    FRMNKOTE* g = openFromList<FRMNKOTE>(7, false);
    EXPECT_EQ(g->loadedNo(), 7);
    EXPECT_EQ(g->txtname->text(), "SITA");
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    // Taken once: the screen shown again keeps what it shows, asking nothing.
    activate(forms().show<FRMNKOTE>());
    EXPECT_EQ(g->loadedNo(), 7);
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

TEST_F(IpdEditSaving, ThePrintAfterASaveIsOfTheBillSavedNotANumberTypedSince)
{
    FRMNKOTE* f = openSaved("7");
    const auto bill8 = env.rows(YearEnv::yt("NFEE"), {"FEENAME", "AMOUNT"}, "WHERE BILL_NO = 8");
    typeOver(f->TXTKOT, "8"); // typed, never opened
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::Yes);
    enterInPayment(f);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", "PRINT INVOICE"}));
    ASSERT_EQ(env.printers.jobs.size(), 1);
    const QStringList staged = stagedFirstColumns();
    ASSERT_EQ(staged.size(), 2);
    for (const QString& row : staged)
        EXPECT_TRUE(row.startsWith("A/7|")) << row.toStdString();
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE"), {"FEENAME", "AMOUNT"}, "WHERE BILL_NO = 8"), bill8);
}

TEST_F(IpdEditSaving, ANumberHandedToAnotherFormOpensNothingOnTheProposedNumber)
{
    FRMNKOTE* f = openSaved("7");
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    enterInPayment(f);
    ASSERT_EQ(f->TXTKOT->text(), "9");
    // Another register's drill-down hands the same number to its own form; the edit
    // screen is shown again from the menu.
    env.msgs.clear();
    activate(forms().show<FRMNM>(HandOver{.number = 9, .fromList = true}));
    f = showActive<FRMNKOTE>();
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_EQ(f->loadedNo(), 0);
    EXPECT_EQ(f->TXTKOT->text(), "9");
}

// The clerk's way through a new line: the bill number first, the charge at the charge
// master's price, FROM and TO as dates and NO OF DAYS as a count, each refusing what is
// none at the cell; then Enter from the bank date on to the payment, which saves.
TEST_F(IpdEditSaving, ANewLineIsPricedDatedAndCountedByKeysAndEnterWalksOnToTheSave)
{
    env.exec(QStringLiteral("INSERT INTO %1 (FEENAME, PRICE) VALUES ('ECG', 250)").arg(YearEnv::yt("FEEN")));
    FRMNKOTE* f = showActive<FRMNKOTE>();
    ASSERT_EQ(QApplication::focusWidget(), f->TXTKOT);
    ASSERT_TRUE(typeIntoFocus("7\n"));
    ASSERT_EQ(f->loadedNo(), 7);
    ASSERT_EQ(QApplication::focusWidget(), f->MF2);
    QTest::keyClick(f->MF2, Qt::Key_Down);
    QTest::keyClick(f->MF2, Qt::Key_Down);
    ASSERT_EQ(f->MF2->currentRow(), 2);
    // ECG has no ward rate: its own price is proposed for one day, and FROM opens.
    ASSERT_TRUE(typeIntoFocus("ECG\n"));
    EXPECT_EQ(f->MF2->text(2, PARTICULARS), "ECG");
    EXPECT_EQ(f->MF2->text(2, CHARGE), "250.00") << "in the one money form at once";
    EXPECT_EQ(f->MF2->text(2, NO_OF_DAYS), "1");
    ASSERT_EQ(f->MF2->currentColumn(), int(FROM));
    ASSERT_TRUE(typeIntoFocus("01052025\n"));
    EXPECT_EQ(f->MF2->text(2, FROM), "01/05/2025");
    ASSERT_EQ(f->MF2->currentColumn(), int(NO_OF_DAYS));

    // A date typed into the count, a figure that is none, an impossible TO: each is
    // refused naming the box and the text, and the cell keeps what it held.
    const struct
    {
        int column;
        const char* typed;
        const char* refusal;
    } refused[] = {
        {NO_OF_DAYS, "19122026", "NO OF DAYS \"19122026\" IS NOT A NUMBER OF DAYS: TYPE AT MOST 3660"},
        {NO_OF_DAYS, "2x", ""},
        {FROM, "31022025", "FROM \"31/02/2025\" IS NOT A DATE: TYPE IT AS DD/MM/YYYY"},
        {TO, "31022025", "TO \"31/02/2025\" IS NOT A DATE: TYPE IT AS DD/MM/YYYY"},
        // A period within the stay, ending on or after its start; figures read whole.
        {FROM, "10042025", "FROM \"10/04/2025\" IS BEFORE THE ADMISSION ON 15/04/2025: A CHARGE STARTS WITHIN THE STAY"},
        {TO, "30042025", "TO \"30/04/2025\" IS BEFORE FROM 01/05/2025: A CHARGE ENDS ON OR AFTER ITS START"},
        {NO_OF_DAYS, "0", "NO OF DAYS CANNOT BE 0: \"0\" WAS NOT TAKEN"},
        {CHARGE, "250x", ""},
        {CHARGE, "0.001", ""},
        {TOTAL, "2x", ""},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.typed);
        env.msgs.clear();
        clickCell(f->MF2, 2, r.column);
        const QString before = f->MF2->text(2, r.column);
        ASSERT_TRUE(typeIntoFocus(QLatin1String(r.typed) + QLatin1Char('\n')));
        ASSERT_EQ(env.msgs.texts().size(), 1);
        if (*r.refusal)
            EXPECT_EQ(env.msgs.texts().front(), QLatin1String(r.refusal));
        else
            EXPECT_TRUE(env.msgs.texts().front().contains(QLatin1String(r.typed)));
        EXPECT_EQ(f->MF2->text(2, r.column), before);
        EXPECT_EQ(f->MF2->currentColumn(), r.column);
    }
    clickCell(f->MF2, 2, NO_OF_DAYS);
    ASSERT_TRUE(typeIntoFocus("2\n"));
    EXPECT_EQ(f->MF2->text(2, TOTAL), "500.00");
    // A TO typed gives the line its days: 1 May to 15 June is 46 days.
    clickCell(f->MF2, 2, TO);
    ASSERT_TRUE(typeIntoFocus("15062025\n"));
    EXPECT_EQ(f->MF2->text(2, TO), "15/06/2025");
    EXPECT_EQ(f->MF2->text(2, NO_OF_DAYS), "46");

    // The bank date is a date box: a day that is none is refused there; Enter on a date
    // goes on to the payment account, and from there to the payment, where Enter saves.
    env.msgs.clear();
    typeDate(f->TXTBKDT, "31122025");
    QTest::keyClick(f->TXTBKDT, Qt::Key_Backspace);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.msgs.texts(),
              QStringList{"CHEQUE DATE \"31/12/202\" IS NOT VALIED: TYPE IT AS DD/MM/YYYY, OR LEAVE THE BOX EMPTY"});
    ASSERT_EQ(QApplication::focusWidget(), f->TXTBKDT);
    typeDate(f->TXTBKDT, "19122025");
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(QApplication::focusWidget(), f->footer->TXTPAYMOD);
    env.msgs.clear();
    env.answer(MessageBox::Yes); // SAVE INVOICE
    env.answer(MessageBox::No);  // PRINT INVOICE
    ASSERT_TRUE(typeIntoFocus("\n"));
    ASSERT_EQ(QApplication::focusWidget(), f->footer->TXTPAYMENT);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", "PRINT INVOICE"}));
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE"), {"FEENAME", "FEEF", "FEETO", "MONTHNO", "FEEPM", "AMOUNT"},
                       "WHERE BILL_NO = 7 AND SLNO = 3"),
              (QList<QStringList>{{"ECG", "2025-05-01", "15/06/2025", "46", "250", "11500"}}));
    EXPECT_EQ(env.scalar("SELECT TRIM(DBKDT) FROM " + YearEnv::yt("FEESALE") + " WHERE BILL_NO = 7").toString(),
              "19/12/2025");
}

// Receipts of the stay past the bill's net are no dues below 0: the edit shows the
// excess under words a clerk reads, an advance while the patient stays and a refund once
// a discharge is typed, whole beside its box; a bill saved unchanged keeps the dues it
// stores, and a line that takes the net past the receipts shows its dues again.
TEST_F(IpdEditSaving, ReceiptsPastTheNetShowTheExcessInWordsAndTheBillKeepsItsDues)
{
    // Bill 7 nets 8,775.00 and took 8,000.00 itself (saved once as it stands, so it
    // keeps that); then a receipt of 1,000.50 for the stay.
    FRMNKOTE* f = openSaved("7");
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    enterInPayment(f);
    ASSERT_TRUE(closeWindow(f));
    hospital::Receipt r;
    r.receiptNo = 1;
    r.date = QDate(2025, 5, 3);
    r.payerCode = "31";
    r.name = "SITA";
    r.lines = {{"CASH", "1000.50", ""}};
    r.payMode = "CASH";
    r.payment = money::Paise::fromRupees(1000.5);
    {
        db::Tx tx(db::data());
        ASSERT_TRUE(hospital::saveReceipt(tx, Year, r, {}).ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    const auto stored = [this] { return env.rows(YearEnv::yt("FEESALE"), {"payment", "dues"}, "WHERE BILL_NO = 7"); };
    ASSERT_EQ(stored(), (QList<QStringList>{{"9000.5", "-225.5"}}));

    f = openSaved("7");
    const QLabel* caption = f->findChild<QLabel*>("Label17");
    ASSERT_TRUE(caption);
    const auto shown = [&] { return QStringList{caption->text(), f->footer->TXTDUES->text()}; };
    EXPECT_EQ(shown(), (QStringList{"ADVANCE IN HAND", "225.50"}));
    EXPECT_EQ(cutTexts(f), QStringList());

    env.answer(MessageBox::Yes); // SAVE INVOICE
    env.answer(MessageBox::No);  // PRINT INVOICE
    enterInPayment(f);
    EXPECT_EQ(stored(), (QList<QStringList>{{"9000.5", "-225.5"}})) << "the stored dues stay as they are";
    EXPECT_EQ(shown(), (QStringList{"DUES AMOUNT", ""})) << "the next bill owes nothing yet";

    ASSERT_TRUE(closeWindow(f));
    f = openSaved("7");
    caption = f->findChild<QLabel*>("Label17");
    EXPECT_EQ(shown(), (QStringList{"ADVANCE IN HAND", "225.50"})) << "opened again";
    QTest::mouseClick(f->txt_d_dt, Qt::LeftButton);
    typeDate(f->txt_d_dt, "31/03/2026");
    EXPECT_EQ(shown(), (QStringList{"REFUND DUE", "225.50"}));
    EXPECT_EQ(cutTexts(f), QStringList());
    // Three months of room rent: 10,500.00 less 10 % nets 9,450.00, 449.50 past the receipts.
    typeInto(f, 1, NO_OF_DAYS, "3");
    EXPECT_EQ(shown(), (QStringList{"DUES AMOUNT", "449.50"}));
}

} // namespace
