// The IPD bill edit screen driven by keys: a saved bill opened by its number, a line's
// count changed with its total following, the number box that keeps edits, a charge
// rated for the patient's ward, and the cancel and delete buttons.
#include "common/firm/appstate.h"
#include "ledgercheck.h"
#include "common/billfoot/billfooter.h"
#include "common/grid/entrygrid.h"
#include "core/numtext.h"
#include "formdriver.h"
#include "moneyshown.h"
#include "stubforms.h"
#include "hospital/ipd/frmnkote.h"
#include "hospital/hospitalforms.h"
#include "hospital/ipd/ipd_edit.h"
#include "ipdeditbills.h"
#include "platform/forms/datebox.h"
#include "qtprint.h"
#include "yearenv.h"
#include "wholetexts.h"
#include "users/rights.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace hospital;

namespace {

class IpdEditScreen : public YearTest
{
protected:
    IpdEditScreen()
    {
        putEditBills(env);
        env.exec(QStringLiteral("INSERT INTO %1 (FEENAME, CCODE, FP, AMOUNT, FEEREM, FEECATEG) VALUES "
                                "('NURSING', 'ICU', 'CASH', 900, ' ', 'NORMAL'), "
                                "('NURSING', 'GENERAL', 'CASH', 400, ' ', 'NORMAL')")
                     .arg(YearEnv::yt("FEED")));
        env.exec(QStringLiteral("INSERT INTO %1 (FEENAME) VALUES ('ANNUAL FEE'), ('NURSING'), ('ROOM RENT')")
                     .arg(YearEnv::yt("FEEN")));
        // Signed in as ADMIN, whose stored type may cancel and delete.
        env.signIn("ADMIN");
        registerHospitalForms();
    }
    ~IpdEditScreen() override { forms().unloadAll(); }

    FRMNKOTE* openBill(const QString& number)
    {
        FRMNKOTE* f = showActive<FRMNKOTE>();
        typeOver(f->TXTKOT, number);
        pressEnter(f->TXTKOT);
        return f;
    }
    // Clicks a grid cell, types into it through its editor and presses Enter.
    static void typeCell(FRMNKOTE* f, int row, int column, const QString& text)
    {
        clickCell(f->MF2, row, column);
        ASSERT_EQ(QApplication::focusWidget(), f->MF2);
        ASSERT_EQ(f->MF2->currentRow(), row);
        ASSERT_EQ(f->MF2->currentColumn(), column);
        // The first character opens the editor over the cell; the rest go to it.
        QTest::keyClicks(f->MF2, text.left(1));
        QTest::keyClicks(f->Text2, text.mid(1));
        pressEnter(f->Text2);
    }
};

// A charge of 99,99,99,999.99 typed on an opened bill: the grid's CHARGE and TOTAL and
// the footer show every figure in the one money form, each whole in its box.
TEST_F(IpdEditScreen, EveryFigureShowsWholeInTheOneMoneyForm)
{
    FRMNKOTE* f = openBill("7");
    typeCell(f, 1, hospital::CHARGE, "99,99,99,999.99");
    EXPECT_EQ(f->MF2->rows().value(1).mid(4, 3), (QStringList{"2.5", "99,99,99,999.99", "2,49,99,99,999.98"}));
    EXPECT_EQ(moneyshown::marked(f).filter(QRegularExpression("^(lbltot|LBLNETAMT|TXTDUES)$")).size(), 3);
    EXPECT_EQ(moneyshown::faults(f) + moneyshown::faults({},
                                 {{f->MF2, 0, hospital::CHARGE}, {f->MF2, 0, hospital::TOTAL},
                                  {f->MF2, 1, hospital::CHARGE}, {f->MF2, 1, hospital::TOTAL}}),
              QStringList());
}

TEST_F(IpdEditScreen, EnterOnANumberFillsHeaderGridAndFooter)
{
    // The screen opens with the keyboard on the bill number, not in the grid.
    FRMNKOTE* opened = showActive<FRMNKOTE>();
    EXPECT_EQ(opened->footer->TXTTXP->text(), "0");
    EXPECT_EQ(QApplication::focusWidget(), opened->TXTKOT);
    FRMNKOTE* f = openBill("7");
    EXPECT_EQ(f->loadedNo(), 7);
    EXPECT_EQ(f->txtname->text(), "SITA");
    EXPECT_EQ(f->TXTADMNO->text(), "31");
    EXPECT_EQ(f->TXTCLASS->text(), "GENERAL");
    EXPECT_EQ(f->txtdt->text(), "02/05/2025");
    EXPECT_EQ(f->TXT_ADT->text(), "15/04/2025");
    EXPECT_EQ(f->MF2->rows(), (QList<QStringList>{{"ANNUAL FEE", "01/04/2025", "31/03/2026", "Y", "12", "6,000.00", "6,000.00"},
                                                 {"ROOM RENT", "15/04/2025", "30/06/2025", "", "2.5", "1,500.00", "3,750.00"}}));
    EXPECT_EQ(f->TOT(), money::Paise::wholeRupees(9750));
    EXPECT_EQ(f->footer->TXTDISP->text(), "10");
    EXPECT_EQ(f->footer->TXTTXP->text(), "0.00");
    EXPECT_EQ(f->footer->TXTPAYMOD->text(), "CASH");
    EXPECT_EQ(f->footer->sums().figures.net, money::Paise::wholeRupees(8775));
    EXPECT_EQ(f->findChild<QLabel*>("Label26")->text(), "NET AMOUNT");
    EXPECT_EQ(QApplication::focusWidget(), f->MF2);
    EXPECT_FALSE(f->unsaved());

    // A number without lines says so and leaves the bill on the screen, its number in
    // the box; so does a text that only begins with a stored bill's number.
    for (const char* typed : {"99", "8abc"}) {
        SCOPED_TRACE(typed);
        env.msgs.clear();
        typeOver(f->TXTKOT, QLatin1String(typed));
        pressEnter(f->TXTKOT);
        EXPECT_EQ(env.msgs.texts(), QStringList{"IPD BILL NOT FOUND"});
        EXPECT_EQ(f->loadedNo(), 7);
        EXPECT_EQ(f->TXTKOT->text(), "7");
        EXPECT_EQ(f->txtname->text(), "SITA");
    }
}

TEST_F(IpdEditScreen, AnEditorTheScreenOpenedEmptyWritesNothingWhenTheClerkGoesElsewhere)
{
    FRMNKOTE* f = openBill("7");
    ASSERT_EQ(QApplication::focusWidget(), f->MF2);
    // On to the count, then to the footer and back into the grid by clicks: the screen
    // lays an empty editor over the count for the next figure.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(f->MF2, Qt::Key_Return);
    ASSERT_EQ(f->MF2->currentColumn(), int(NO_OF_DAYS));
    QTest::keyClick(f->MF2, Qt::Key_F2);
    const QRect count = f->MF2->visualRect(f->MF2->model()->index(1, NO_OF_DAYS));
    QTest::mouseClick(f->MF2->viewport(), Qt::LeftButton, {}, count.center());
    QTest::mouseClick(f->footer->TXTDISP, Qt::LeftButton);
    // Left without a figure typed, the count and the total stand.
    EXPECT_EQ(f->MF2->text(0, NO_OF_DAYS), "12");
    EXPECT_EQ(f->MF2->text(1, NO_OF_DAYS), "2.5");
    EXPECT_EQ(f->TOT(), money::Paise::wholeRupees(9750));
    EXPECT_FALSE(f->unsaved());
}

TEST_F(IpdEditScreen, ALinesTotalFollowsItsOwnCountAndTheNumberBoxKeepsTheEdit)
{
    FRMNKOTE* f = openBill("7");
    // The room line: 3 days from 15/04/2025 at its own charge of 1500.
    typeCell(f, 1, NO_OF_DAYS, "3");
    EXPECT_EQ(f->MF2->text(1, TO), "17/04/2025");
    EXPECT_EQ(f->MF2->text(1, TOTAL), "4,500.00");
    EXPECT_EQ(f->TOT(), money::Paise::wholeRupees(10500));
    // The footer follows at once: 10 % off 10,500, the 8,000 paid off the net.
    EXPECT_EQ(f->footer->LBLDISAMT->text(), "1,050.00");
    EXPECT_EQ(f->footer->sums().figures.net, money::Paise::wholeRupees(9450));
    EXPECT_EQ(f->footer->sums().figures.dues, money::Paise::wholeRupees(1450));
    // The yearly line's charge changes: its count of 12 does not multiply it.
    typeCell(f, 0, CHARGE, "100");
    EXPECT_EQ(f->MF2->text(0, TOTAL), "100.00");
    EXPECT_EQ(f->TOT(), money::Paise::wholeRupees(4600));
    EXPECT_TRUE(f->unsaved());

    // Going back into the number box reads nothing over the edit.
    QTest::mouseClick(f->TXTKOT, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), f->TXTKOT);
    EXPECT_EQ(f->MF2->text(1, TOTAL), "4,500.00");
    // Enter on it asks; No keeps the edit.
    env.answer(MessageBox::No);
    pressEnter(f->TXTKOT);
    EXPECT_EQ(f->MF2->text(1, TOTAL), "4,500.00");
    EXPECT_EQ(env.msgs.texts().size(), 1);

    // Another bill after Yes: nothing of bill 7 stays.
    env.answer(MessageBox::Yes);
    typeOver(f->TXTKOT, "8");
    pressEnter(f->TXTKOT);
    EXPECT_EQ(f->loadedNo(), 8);
    EXPECT_EQ(f->MF2->rows(), (QList<QStringList>{{"ROOM RENT", "20/04/2025", "30/04/2025", "", "1", "1,500.00", "1,500.00"}}));
    EXPECT_EQ(f->txtname->text(), "GITA");
}

TEST_F(IpdEditScreen, AChargeTakesItsWardRateAHalfDayCountsAndAPickFillsOnlyItsOwnLineOnce)
{
    FRMNKOTE* f = openBill("7");
    typeCell(f, 2, PARTICULARS, "NUR");
    EXPECT_EQ(f->MF2->text(2, PARTICULARS), "NURSING");
    EXPECT_EQ(f->MF2->text(2, CHARGE), "400.00");
    EXPECT_EQ(f->MF2->text(2, NO_OF_DAYS), "1");
    typeCell(f, 2, NO_OF_DAYS, "2.5");
    typeCell(f, 2, CHARGE, "100");
    EXPECT_EQ(f->MF2->text(2, TOTAL), "250.00");
    EXPECT_EQ(f->TOT(), money::Paise::wholeRupees(10000));

    // The charge master's pick fills the line the cursor is on, once.
    const auto before = f->MF2->rows();
    {
        StubForms master({"FRMSC"});
        ASSERT_EQ(QApplication::focusWidget(), f->MF2);
        ASSERT_EQ(f->MF2->currentRow(), 3);
        QTest::keyClick(f->MF2, Qt::Key_F3);
        ASSERT_TRUE(masterSaves("FRMSC", "NURSING"));
    }
    // Back on this screen the clerk comes into the grid from the number box by Tab,
    // through the bill date and the name.
    const auto backToGrid = [f] {
        QTest::mouseClick(f->TXTKOT, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), f->TXTKOT);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The grid, or the box the line's next step opens over it.
        ASSERT_TRUE(QApplication::focusWidget() == f->MF2 || QApplication::focusWidget() == f->Text2);
    };
    backToGrid();
    EXPECT_EQ(f->MF2->rows().mid(0, 3), before);
    EXPECT_EQ(f->MF2->text(3, PARTICULARS), "NURSING");
    EXPECT_EQ(f->MF2->text(3, CHARGE), "400.00");
    // A click on the next line, out to the number box and back: the pick is not made
    // again.
    clickCell(f->MF2, 4, PARTICULARS);
    ASSERT_EQ(f->MF2->currentRow(), 4);
    backToGrid();
    ASSERT_EQ(f->MF2->currentRow(), 4);
    EXPECT_TRUE(f->MF2->text(4, PARTICULARS).isEmpty());
}

TEST_F(IpdEditScreen, CancelMarksTheLoadedBillAndOnlyTheAdministratorMay)
{
    FRMNKOTE* f = openBill("7");
    // The type stored for the user now counts, not the one read at sign-in.
    env.exec("UPDATE USM SET P_TYPE = 'ADM' WHERE USER_NAME = 'ADMIN'");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), (QStringList{rights::refusalText(rights::Step::CancelIpdBill, "ADM", IpdEditNotAuthorised),
                                             rights::refusalText(rights::Step::DeleteIpdBill, "ADM", IpdEditNotAuthorised)}));
    EXPECT_TRUE(f->Command3->isEnabled()); // REPRINT is every user's

    env.exec("UPDATE USM SET P_TYPE = 'SUADM' WHERE USER_NAME = 'ADMIN'");
    const auto ledger8 = env.rows(YearEnv::yt("LEDGER"), {"NAME", "FEE_BILL"}, "WHERE FEE_BILL = 8");
    const auto earlier = env.rows(YearEnv::yt("LEDGER"));
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::Ok);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    // The question names what the bill took itself, and the cancel records its return.
    EXPECT_EQ(env.msgs.texts(),
              (QStringList{IpdCancelQuestion + "\nIPD BILL NO. 7 OF SITA FOR 8,775.00"
                                               "\nTHE PATIENT PAID 8,000.00 BY CASH ON THIS BILL: ITS RETURN TO THE "
                                               "PATIENT IS RECORDED (CASH IS CREDITED 8,000.00 TODAY)",
                           IpdCancelDone}));
    EXPECT_EQ(env.msgs.shown.front().title, "IPD BILL NO. 7") << "the question names the bill";
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"FEE_BILL", "NAME", "DEBIT", "CREDIT", "DESCRIPTION"},
                       "WHERE FEE_BILL = 7 AND NAME = 'CASH'"),
              (QList<QStringList>{{"7", "CASH", "8000", "0", "<null>"}, {"7", "CASH", "0", "8000", "CANCELLED IPD BILL NO. 7"}}));
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), YearEnv::yt("LEDGER"), "FEE_BILL = 7"));
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER")).mid(0, earlier.size()), earlier) << "every earlier row stays as it was";
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE"), {"FEENAME", "AMOUNT", "BREMARK"}, "WHERE BILL_NO = 7"),
              (QList<QStringList>{{"ROOM RENT", "3750", "CANCEL"}, {"ANNUAL FEE", "6000", "CANCEL"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("FEESALE"), {"net_amount", "BREMARK"}, "WHERE BILL_NO = 7"),
              (QList<QStringList>{{"8775", "CANCEL"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"NAME", "FEE_BILL"}, "WHERE FEE_BILL = 8"), ledger8);
    EXPECT_EQ(f->loadedNo(), 0);
    EXPECT_TRUE(f->MF2->rows().isEmpty());

    // Nothing loaded: the buttons say so and change nothing, whatever the box holds.
    const auto before = env.rows(YearEnv::yt("NFEE")) + env.rows(YearEnv::yt("FEESALE"));
    env.msgs.clear();
    // No key leaves a number in the box of a screen with no bill open (left, the box
    // shows the open bill's number again): the number is written into it.
    f->TXTKOT->setText("8");
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{billload::nothingLoadedMessage("IPD BILL")});
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE")) + env.rows(YearEnv::yt("FEESALE")), before);
}

TEST_F(IpdEditScreen, DeleteRemovesTheLoadedBillAndItsQuestionNamesWhatThePatientPaid)
{
    FRMNKOTE* f = openBill("8");
    // Tabbed from the discount to DELETE, Space presses it; No keeps the bill.
    QTest::mouseClick(f->footer->TXTDISP, Qt::LeftButton);
    for (int i = 0; i < 6 && QApplication::focusWidget() != f->Command7; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f->Command7);
    const QString question = IpdDeleteQuestion + "\nIPD BILL NO. 8 OF GITA FOR 1,350.00"
                                                 "\nTHE PATIENT PAID 1,350.00 BY CASH ON THIS BILL: ITS RETURN TO THE "
                                                 "PATIENT IS RECORDED (CASH IS CREDITED 1,350.00 TODAY)";
    const auto before = env.rows(YearEnv::yt("NFEE")) + env.rows(YearEnv::yt("FEESALE")) + env.rows(YearEnv::yt("LEDGER"));
    env.answer(MessageBox::No);
    QTest::keyClick(f->Command7, Qt::Key_Space);
    EXPECT_EQ(env.msgs.texts(), QStringList{question});
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE")) + env.rows(YearEnv::yt("FEESALE")) + env.rows(YearEnv::yt("LEDGER")), before);

    env.msgs.clear();
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::Ok);
    ASSERT_EQ(QApplication::focusWidget(), f->Command7);
    QTest::keyClick(f->Command7, Qt::Key_Space);
    EXPECT_EQ(env.msgs.texts(), (QStringList{question, IpdDeleteDone}));
    EXPECT_EQ(env.msgs.shown.front().title, "IPD BILL NO. 8");
    for (const char* base : {"NFEE", "FEESALE"})
        EXPECT_TRUE(env.rows(YearEnv::yt(base), {"BILL_NO"}, "WHERE BILL_NO = 8").isEmpty());
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), YearEnv::yt("LEDGER"), "FEE_BILL = 8"));
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE"), {"BILL_NO"}).size(), 2);
    // What the question said is recorded: the 1,350 received stays on the bill's day and
    // is paid back on the delete's.
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"NAME", "DEBIT", "CREDIT", "DESCRIPTION"},
                       "WHERE FEE_BILL = 8 AND NAME = 'CASH'"),
              (QList<QStringList>{{"CASH", "1350", "0", "<null>"}, {"CASH", "0", "1350", "DELETED IPD BILL NO. 8"}}));
}

TEST_F(IpdEditScreen, TheNumberBoxNamesTheBillOnTheScreenAfterADeclinedReloadOrWhenLeft)
{
    FRMNKOTE* f = openBill("7");
    typeCell(f, 1, NO_OF_DAYS, "3");
    ASSERT_TRUE(f->unsaved());
    env.answer(MessageBox::No);
    typeOver(f->TXTKOT, "8");
    pressEnter(f->TXTKOT);
    EXPECT_EQ(env.msgs.texts().size(), 1);
    EXPECT_EQ(f->TXTKOT->text(), "7");
    EXPECT_EQ(f->txtname->text(), "SITA");

    // Typed and left without Enter: the box shows 7 again and nothing is read.
    env.msgs.clear();
    typeOver(f->TXTKOT, "8");
    QTest::mouseClick(f->TXTADMNO, Qt::LeftButton);
    EXPECT_EQ(f->TXTKOT->text(), "7");
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_EQ(f->MF2->text(1, TOTAL), "4,500.00");
}

TEST_F(IpdEditScreen, EscInTheFooterFiguresDoesNothingAndLeavingWithEditsAsksFirst)
{
    FRMNKOTE* f = openBill("7");
    typeCell(f, 1, CHARGE, "350");
    for (QLineEdit* box : {f->footer->TXTDISP, f->footer->TXTTXP, f->footer->TXTDUES}) {
        // The dues box is locked: the click on it leaves the focus where it was.
        QTest::mouseClick(box, Qt::LeftButton);
        pressEsc(QApplication::focusWidget());
        EXPECT_TRUE(f->isVisible()) << box->objectName().toStdString();
    }
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    env.answer(MessageBox::No);
    // Tab from "FINE" through the footer to REPRINT, where Esc leaves the screen.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f->Command3);
    pressEsc(f->Command3);
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE BILL ON THE SCREEN IS NOT SAVED. CLOSE THE SCREEN ?"});
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->MF2->text(1, CHARGE), "350.00");
}

TEST_F(IpdEditScreen, ANewChargeKeepsTheStoredToANewCountMovesItAndEnterOnChargeGoesToTheNextLine)
{
    // The stored TO does not follow FROM and the days: a new charge leaves it, a new
    // count gives the period its days from FROM.
    FRMNKOTE* f = openBill("7");
    typeCell(f, 1, CHARGE, "500");
    EXPECT_EQ(f->MF2->text(1, TO), "30/06/2025");
    typeCell(f, 1, NO_OF_DAYS, "3");
    typeCell(f, 1, CHARGE, "600");
    EXPECT_EQ(f->MF2->text(1, TO), "17/04/2025");
    EXPECT_EQ(f->MF2->text(1, TOTAL), "1,800.00");
    EXPECT_EQ(f->MF2->currentRow(), 2);
    EXPECT_EQ(f->MF2->currentColumn(), PARTICULARS);

    // A new line: the charge, then the date box opens on FROM and the editor on NO OF
    // DAYS as the cursor arrives; the new line's TO follows its FROM and count.
    typeCell(f, 2, PARTICULARS, "NUR");
    EXPECT_EQ(f->MF2->currentColumn(), FROM);
    ASSERT_TRUE(f->MF2->editing());
    QTest::keyClicks(f->Text2, "01052025");
    pressEnter(f->Text2);
    EXPECT_EQ(f->MF2->text(2, FROM), "01/05/2025");
    EXPECT_EQ(f->MF2->currentColumn(), NO_OF_DAYS);
    ASSERT_TRUE(f->MF2->editing());
    QTest::keyClicks(f->Text2, "2");
    pressEnter(f->Text2);
    EXPECT_EQ(f->MF2->text(2, TO), "02/05/2025");
    EXPECT_EQ(f->MF2->text(2, TOTAL), "800.00");

    // Enter in the bill date goes on to the IPD number and the focus ends in the name.
    QTest::mouseClick(f->txtdt, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), f->txtdt);
    pressEnter(f->txtdt);
    EXPECT_EQ(QApplication::focusWidget(), f->txtname);
}

// The IPD bill keeps the time a line was typed where the edit keeps the end of its
// period: such a line shows the end its FROM and days give, by the rule a FROM and days
// typed here follow; a TO stored as a date shows as that date, whether or not it follows.
TEST_F(IpdEditScreen, ATimeTheIpdBillKeptShowsTheEndOfThePeriodAndADateShowsAsStored)
{
    const struct
    {
        const char* charge;
        QVariant from;
        const char* stored;
        const char* feeMode;
        double days;
        const char* shown;
    } lines[] = {
        {"BED CHARGE", "2025-04-20", "10:00:21 AM", " ", 3, "22/04/2025"},
        {"X-RAY", "2025-04-21", "10:15:00 AM", " ", 0.5, "21/04/2025"}, // a part of a day is a day
        {"NURSING", "2025-04-20", "05/05/2025", " ", 16, "05/05/2025"},  // a date an edit stored
        {"ROOM RENT", "2025-04-20", "30/04/2025", " ", 1, "30/04/2025"}, // a date that does not follow
        {"OXYGEN", "2025-04-22", "25-04-2025", " ", 4, "25/04/2025"},    // in the stored date form
        {"ANNUAL FEE", "2025-04-01", "09:00:00 AM", "Y", 12, "31/03/2026"},
        {"DIET", QVariant(), "11:00:00 AM", " ", 2, ""}, // no FROM, no end to show
    };
    const QString nfee = QStringLiteral("INSERT INTO %1 (BILL_NO, BLDate, ADNO, CLASS, NAME, FEENAME, FEEF, FEETO, "
                                        "FEEMOD, FEEPM, MONTHNO, AMOUNT, BREMARK, adate, D_DT, SLNO) VALUES (9, "
                                        "'2025-04-25', '33', 'GENERAL', 'MIRA', ?, ?, ?, ?, 100, ?, ?, ' ', "
                                        "'2025-04-20', '2025-04-30', ?)")
                             .arg(YearEnv::yt("NFEE"));
    int slno = 0;
    for (const auto& l : lines)
        env.exec(nfee, {QLatin1String(l.charge), l.from, QLatin1String(l.stored), QLatin1String(l.feeMode), l.days,
                        100 * l.days, ++slno});
    FRMNKOTE* f = openBill("9");
    ASSERT_EQ(f->MF2->rows().size(), int(std::size(lines)));
    for (int r = 0; r < f->MF2->rows().size(); ++r)
        EXPECT_EQ(f->MF2->text(r, TO), QLatin1String(lines[r].shown)) << lines[r].charge;
    EXPECT_FALSE(f->unsaved());
    // The nursing ends after the discharge on 30/04: named as the bill opens.
    EXPECT_EQ(env.msgs.texts(), QStringList{"LINE 3'S TO \"05/05/2025\" ENDS THE CHARGE ON 05/05/2025, AFTER THE "
                                            "DISCHARGE ON 30/04/2025: A CHARGE ENDS WITHIN THE STAY"});
    env.msgs.clear();

    // A new count moves the end shown for a time as it moves any date.
    typeCell(f, 0, NO_OF_DAYS, "5");
    EXPECT_EQ(f->MF2->text(0, TO), "24/04/2025");
    EXPECT_EQ(f->MF2->text(0, TOTAL), "500.00");
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

// NO OF DAYS counts days: TO is FROM and the days less one, shown as soon as FROM is
// taken; Enter on the days the editor shows keeps them.
TEST_F(IpdEditScreen, ThreeDaysFromTheTwentiethEndOnTheTwentySecondAndEnterKeepsTheDaysShown)
{
    FRMNKOTE* f = openBill("7");
    typeCell(f, 2, PARTICULARS, "NUR");
    ASSERT_EQ(f->MF2->text(2, NO_OF_DAYS), "1");
    ASSERT_TRUE(typeIntoFocus("20122026\n"));
    EXPECT_EQ(f->MF2->text(2, TO), "20/12/2026") << "one day from FROM, shown at once";
    ASSERT_EQ(f->MF2->currentColumn(), int(NO_OF_DAYS));
    ASSERT_TRUE(f->MF2->editing());
    EXPECT_EQ(f->Text2->text(), "1") << "the editor opens over the days shown";
    ASSERT_TRUE(typeIntoFocus("3\n"));
    EXPECT_EQ(f->MF2->text(2, TO), "22/12/2026");
    EXPECT_EQ(f->MF2->text(2, TOTAL), "1,200.00");
    EXPECT_EQ(f->TOT(), money::Paise::wholeRupees(10950));

    // A new FROM moves TO by the days the line has; Enter on them keeps them.
    clickCell(f->MF2, 2, FROM);
    ASSERT_TRUE(typeIntoFocus("21122026\n"));
    EXPECT_EQ(f->MF2->text(2, TO), "23/12/2026");
    ASSERT_TRUE(f->MF2->editing());
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(f->MF2->text(2, NO_OF_DAYS), "3");
    EXPECT_EQ(f->MF2->text(2, TO), "23/12/2026");
    EXPECT_EQ(f->MF2->text(2, TOTAL), "1,200.00");

    // The days erased in the editor and Enter: the days shown stay, and the total.
    clickCell(f->MF2, 2, FROM);
    ASSERT_TRUE(typeIntoFocus("21122026\n"));
    ASSERT_TRUE(f->MF2->editing());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    ASSERT_TRUE(f->Text2->text().isEmpty());
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(f->MF2->text(2, NO_OF_DAYS), "3");
    EXPECT_EQ(f->MF2->text(2, TO), "23/12/2026");
    EXPECT_EQ(f->MF2->text(2, TOTAL), "1,200.00");
    EXPECT_EQ(f->TOT(), money::Paise::wholeRupees(10950));
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

// Enter over the name of an empty line opens the charge list on its first charge; Esc
// puts it away with the line still empty; shown again, a second Enter with nothing typed
// takes the charge shown current.
// Enter on the empty line after the bill's lines goes on to the footer, taking nothing;
// Down there shows the charges, Esc closes the list alone, and Enter in the shown list
// takes the charge shown.
TEST_F(IpdEditScreen, EnterOnAnEmptyNewLineGoesOnAndDownShowsTheChargesTheNextEnterTakes)
{
    FRMNKOTE* f = openBill("7");
    clickCell(f->MF2, 2, PARTICULARS);
    pressEnter(f->MF2);
    EXPECT_FALSE(f->List1->isVisible());
    EXPECT_TRUE(f->footer->TXTDISP->hasFocus());
    EXPECT_TRUE(f->MF2->text(2, PARTICULARS).isEmpty());
    EXPECT_FALSE(f->unsaved());
    clickCell(f->MF2, 2, PARTICULARS);
    QTest::keyClick(f->MF2, Qt::Key_Down);
    ASSERT_TRUE(f->List1->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(f->List1->isVisible());
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->MF2->text(2, PARTICULARS).isEmpty());
    EXPECT_EQ(f->MF2->rows().size(), 2);
    EXPECT_FALSE(f->unsaved());
    QTest::keyClick(f->MF2, Qt::Key_Down);
    ASSERT_TRUE(f->List1->isVisible());
    ASSERT_EQ(f->List1->currentRow(), 0);
    const QString shown = f->List1->currentItem()->text();
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(f->MF2->text(2, PARTICULARS), shown);
    EXPECT_FALSE(f->List1->isVisible());
    EXPECT_EQ(f->MF2->rows().size(), 3);
}

TEST_F(IpdEditScreen, TabWalksAsTheClerkReadsTheGridTotalIsGroupedAndEveryCaptionShowsWhole)
{
    FRMNKOTE* f = openBill("7");
    EXPECT_EQ(cutTexts(f), QStringList());

    // From the first footer box, Tab walks the footer, the buttons and the header from
    // the bottom up (the dues box is locked and passed over); leaving the bill date ends
    // in the name, and the name leads back to the grid.
    const auto walk = [](QWidget* from, int steps) {
        QTest::mouseClick(from, Qt::LeftButton);
        std::string walked = from->objectName().toStdString();
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked += " " + QApplication::focusWidget()->objectName().toStdString();
        }
        return walked;
    };
    EXPECT_EQ(walk(f->footer->TXTTXP, 19),
              "TXTTXP TXTPAYMOD TXTPAYMENT TXTDISP Command1 Command3 Command7 TXTBKDT TXTBANK TXTCHQDD txt_dt_tm "
              "TXT_TM txtadty TXTROLL TXTCLASS TXTADMNO TXTKOT txtdt txtname MF2");
    EXPECT_EQ(walk(f->TXT_ADT, 7), "TXT_ADT txt_d_dt TXT_DR TXTMOBILE TXTBDT TXTFNAME TXTFEECATEG txtname");

    // The grid's total with the Indian groups, and the footer worked out with it.
    typeCell(f, 1, NO_OF_DAYS, "100");
    EXPECT_EQ(f->TOT(), money::Paise::wholeRupees(156000));
    EXPECT_EQ(f->footer->lbltot->text(), "1,56,000.00");
}

} // namespace

namespace {

// A charge of the stay ends within it: a TO, or a count of days from FROM, that runs past
// the discharge is refused at its cell, naming it; a period that ends on the discharge
// day is taken.
TEST_F(IpdEditScreen, DaysThatRunPastTheDischargeAreRefusedAtTheirCell)
{
    env.exec(QStringLiteral("UPDATE %1 SET D_DT = '2025-04-25' WHERE BILL_NO = 8").arg(YearEnv::yt("NFEE")));
    FRMNKOTE* f = openBill("8");
    ASSERT_EQ(f->txt_d_dt->date(), QDate(2025, 4, 25));
    typeCell(f, 1, PARTICULARS, "NUR");
    ASSERT_TRUE(typeIntoFocus("24042025\n"));
    ASSERT_EQ(f->MF2->currentColumn(), int(NO_OF_DAYS));
    const struct
    {
        int column;
        const char* typed;
        const char* refusal;
    } refused[] = {
        {NO_OF_DAYS, "3", "NO OF DAYS \"3\" ENDS THE CHARGE ON 26/04/2025, AFTER THE DISCHARGE ON 25/04/2025: A CHARGE "
                          "ENDS WITHIN THE STAY"},
        {TO, "26042025", "TO \"26/04/2025\" ENDS THE CHARGE ON 26/04/2025, AFTER THE DISCHARGE ON 25/04/2025: A CHARGE "
                         "ENDS WITHIN THE STAY"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.typed);
        env.msgs.clear();
        clickCell(f->MF2, 1, r.column);
        const QString before = f->MF2->text(1, r.column);
        ASSERT_TRUE(typeIntoFocus(QLatin1String(r.typed) + QLatin1Char('\n')));
        EXPECT_EQ(env.msgs.texts(), QStringList{QLatin1String(r.refusal)});
        EXPECT_EQ(f->MF2->text(1, r.column), before);
        EXPECT_EQ(f->MF2->text(1, TO), "24/04/2025");
    }
    env.msgs.clear();
    clickCell(f->MF2, 1, NO_OF_DAYS);
    ASSERT_TRUE(typeIntoFocus("2\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList());
    EXPECT_EQ(f->MF2->text(1, TO), "25/04/2025");

    // A FROM a day later, within the stay, carries the two days past the discharge: refused
    // the same way, the line as it was.
    clickCell(f->MF2, 1, FROM);
    ASSERT_TRUE(typeIntoFocus("25042025\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"FROM \"25/04/2025\" ENDS THE CHARGE ON 26/04/2025, AFTER THE DISCHARGE "
                                            "ON 25/04/2025: A CHARGE ENDS WITHIN THE STAY"});
    EXPECT_EQ(f->MF2->rows().value(1).mid(FROM, 2), (QStringList{"24/04/2025", "25/04/2025"}));
}

// A stored line whose period as the edit shows it runs past the discharge is named when
// the bill opens, by the words a line typed so would be refused with; a count typed anew
// is held to the stay.
TEST_F(IpdEditScreen, AStoredLineRunningPastTheDischargeIsNamedWhenTheBillOpens)
{
    env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BLDate, ADNO, CLASS, NAME, FEENAME, FEEF, FEETO, FEEMOD, FEEPM, "
                            "MONTHNO, AMOUNT, BREMARK, adate, D_DT, SLNO) VALUES (9, '2025-04-20', '33', 'GENERAL', "
                            "'MIRA', ?, '2025-04-20', ?, ' ', 1000.25, ?, ?, ' ', '2025-04-20', '2025-04-20', ?)")
                 .arg(YearEnv::yt("NFEE")),
             {"ROOM RENT", "10:00:21 AM", 2, 2000.5, 1});
    env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BLDate, ADNO, CLASS, NAME, FEENAME, FEEF, FEETO, FEEMOD, FEEPM, "
                            "MONTHNO, AMOUNT, BREMARK, adate, D_DT, SLNO) VALUES (9, '2025-04-20', '33', 'GENERAL', "
                            "'MIRA', 'OXYGEN', '2025-04-20', '20/04/2025', ' ', 300, 1, 300, ' ', '2025-04-20', "
                            "'2025-04-20', 2)")
                 .arg(YearEnv::yt("NFEE")));
    FRMNKOTE* f = openBill("9");
    ASSERT_EQ(f->MF2->text(0, TO), "21/04/2025");
    EXPECT_EQ(env.msgs.texts(), QStringList{"LINE 1'S TO \"21/04/2025\" ENDS THE CHARGE ON 21/04/2025, AFTER THE "
                                            "DISCHARGE ON 20/04/2025: A CHARGE ENDS WITHIN THE STAY"});
    env.msgs.clear();
    clickCell(f->MF2, 0, NO_OF_DAYS);
    ASSERT_TRUE(typeIntoFocus("3\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"NO OF DAYS \"3\" ENDS THE CHARGE ON 22/04/2025, AFTER THE DISCHARGE ON "
                                            "20/04/2025: A CHARGE ENDS WITHIN THE STAY"});
    env.msgs.clear();
    clickCell(f->MF2, 0, NO_OF_DAYS);
    ASSERT_TRUE(typeIntoFocus("1\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList());
    EXPECT_EQ(f->MF2->text(0, TO), "20/04/2025");
}

} // namespace

namespace {

// Days of a bill "so far" typed past today are asked about first, whichever cell moves
// the line's end (its days, its TO, or a FROM that carries its days along): No, Enter's
// answer, keeps the cell as it was; Yes takes them, once. Days to today ask nothing.
TEST_F(IpdEditScreen, DaysPastTodayAreAskedAboutAndNoKeepsTheCell)
{
    FRMNKOTE* f = openBill("8");
    ASSERT_FALSE(f->txt_d_dt->date().isValid()) << "the patient is still in the ward";
    const QDate from(2025, 4, 20);
    const QDate today = QDate::currentDate();
    const QString tomorrow = numtext::boxText(today.addDays(1));
    const QString toTomorrow = QString::number(from.daysTo(today) + 2);
    const QString question = QStringLiteral("%1 ENDS THE CHARGE ON %2, AFTER TODAY %3: ITS LAST DAYS HAVE NOT YET "
                                            "PASSED. TAKE IT ALL THE SAME ?");
    const struct
    {
        int column;
        QString typed, what;
    } ahead[] = {{NO_OF_DAYS, toTomorrow, QStringLiteral("NO OF DAYS \"%1\"").arg(toTomorrow)},
                 {TO, QString(tomorrow).remove('/'), QStringLiteral("TO \"%1\"").arg(tomorrow)},
                 {FROM, QString(tomorrow).remove('/'), QStringLiteral("FROM \"%1\"").arg(tomorrow)}};
    for (const auto& a : ahead) {
        SCOPED_TRACE(a.what.toStdString());
        env.msgs.clear();
        env.answer(MessageBox::No);
        clickCell(f->MF2, 0, a.column);
        const QString before = f->MF2->text(0, a.column);
        ASSERT_TRUE(typeIntoFocus(a.typed + QLatin1Char('\n')));
        ASSERT_EQ(env.msgs.shown.size(), 1u);
        EXPECT_EQ(env.msgs.shown[0].text, question.arg(a.what, tomorrow, numtext::boxText(today)));
        EXPECT_EQ(env.msgs.shown[0].enterAnswers, MessageBox::No);
        EXPECT_EQ(f->MF2->text(0, a.column), before);
        EXPECT_EQ(f->MF2->text(0, TO), "30/04/2025");
        EXPECT_EQ(f->MF2->text(0, TOTAL), "1,500.00");
    }
    // To today: no question.
    env.msgs.clear();
    clickCell(f->MF2, 0, NO_OF_DAYS);
    ASSERT_TRUE(typeIntoFocus(QString::number(from.daysTo(today) + 1) + QLatin1Char('\n')));
    EXPECT_EQ(env.msgs.texts(), QStringList());
    EXPECT_EQ(f->MF2->text(0, TO), numtext::boxText(today));
    // Yes takes the day ahead.
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    clickCell(f->MF2, 0, NO_OF_DAYS);
    ASSERT_TRUE(typeIntoFocus(toTomorrow + QLatin1Char('\n')));
    EXPECT_EQ(env.msgs.texts().size(), 1);
    EXPECT_EQ(f->MF2->text(0, TO), tomorrow);
    EXPECT_EQ(f->MF2->text(0, NO_OF_DAYS), toTomorrow);

    // A FROM a day later carries those days a day further: asked, Yes takes it, and
    // Enter on the days the editor then shows asks nothing more.
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    clickCell(f->MF2, 0, FROM);
    ASSERT_TRUE(typeIntoFocus(QStringLiteral("21042025\n")));
    const QString later = numtext::boxText(today.addDays(2));
    EXPECT_EQ(env.msgs.texts(), QStringList{question.arg("FROM \"21/04/2025\"", later, numtext::boxText(today))});
    EXPECT_EQ(f->MF2->text(0, TO), later);
    ASSERT_EQ(f->MF2->currentColumn(), int(NO_OF_DAYS));
    ASSERT_TRUE(f->MF2->editing());
    ASSERT_TRUE(typeIntoFocus(QStringLiteral("\n")));
    EXPECT_EQ(env.msgs.texts().size(), 1);
    EXPECT_EQ(f->MF2->text(0, NO_OF_DAYS), toTomorrow);
    EXPECT_EQ(f->MF2->text(0, TO), later);
}

} // namespace

namespace {

// A TOTAL typed over NO OF DAYS x CHARGE is the clerk's, asked about once: No keeps the
// worked-out total, Yes takes the typed one.
TEST_F(IpdEditScreen, ATotalTypedOverDaysTimesChargeIsAskedAboutOnce)
{
    FRMNKOTE* f = openBill("7");
    typeCell(f, 1, NO_OF_DAYS, "3");
    ASSERT_EQ(f->MF2->text(1, TOTAL), "4,500.00");
    const QString asked = QStringLiteral("TOTAL \"10\" IS NOT 3 x 1,500.00 = 4,500.00: TAKE IT?");
    env.msgs.clear();
    env.answer(MessageBox::No);
    typeCell(f, 1, TOTAL, "10");
    EXPECT_EQ(env.msgs.texts(), QStringList{asked});
    EXPECT_EQ(env.msgs.shown.back().enterAnswers, MessageBox::No);
    EXPECT_EQ(f->MF2->text(1, TOTAL), "4,500.00");
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    typeCell(f, 1, TOTAL, "10");
    EXPECT_EQ(env.msgs.texts(), QStringList{asked});
    EXPECT_EQ(f->MF2->text(1, TOTAL), "10") << "the figure as typed";
}

} // namespace
