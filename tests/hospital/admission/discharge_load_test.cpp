// Reading a discharge summary back: the stored date rule, the saved summary winning over
// the admission and the bill, each source's header; and on the screen, a patient loaded
// after another showing nothing of the first.
#include "common/firm/appstate.h"
#include "common/grid/entrygrid.h"
#include "common/grid/searchpanel.h"
#include "db/schema.h"
#include "formdriver.h"
#include "hospital/admission/discharge_load.h"
#include "hospital/admission/frmhist.h"
#include "hospital/hospitalforms.h"
#include "platform/forms/datebox.h"
#include "testenv.h"
#include "yearenv.h"
#include "moneyshown.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace hospital;

namespace {

// Admission 12 (SITA DEVI) has a saved summary: sections 1 and 4, two medicines stored
// second line first, and IPD bill 3 of 1,500 with 200 due. Admission 14 (GOPAL) has bill
// 5 of two lines, stored second line first, with its totals, and owes 150.50 after the
// stay's receipts; admission 16 has bill 6 without totals.
class SummaryLoads : public YearTest
{
protected:
    SummaryLoads()
    {
        registerHospitalForms();
        // Age is stored as ' 45' with a leading blank, which the loads must trim.
        const QString agen = QStringLiteral("INSERT INTO %1 (ADNO, ADATE, D_TM, CLASS, NAME, DFCATEG, DBIRTH, DSEX, "
                                            "DR_NAME, DMBN) VALUES (?, '2025-04-01', '10:00', 'ICU', ?, 'CAT1', "
                                            "' 45', 'F', ?, '98300')")
                                 .arg(YearEnv::yt("AGEN"));
        env.exec(agen, {"12", "SITA DEVI", "D1 DR SEN"});
        // Admissions 14 and 16 have a Null doctor, so a doctor shown for them can only have come
        // from the bill.
        env.exec(agen, {"14", "GOPAL", QVariant()});
        env.exec(agen, {"16", "HARI", QVariant()});
        // Each row repeats the header and differs in t_code and test_v. The dates are texts in two
        // styles, '5-6-2024' and '15/06/2024', and lie a year before the admission's own, so the
        // tests can see which source was read.
        const QString perh = QStringLiteral("INSERT INTO %1 (REF_NO, REC_DT, TIME_A, WARD, P_NAME, ADD1, D_MOB, D_DR, "
                                            "dch_DT, dch_time, age, bill_no, amount, due, t_code, test_v) VALUES "
                                            "(12, '5-6-2024', '09:30', 'GENERAL', 'SITA D', 'LAKE ROAD', '98300', "
                                            "'D1 DR SEN', '15/06/2024', '11:00', '45/F', 3, 1500, 200, ?, ?)")
                                 .arg(YearEnv::yt("PERH_DT"));
        // The codes pair up, an odd one for a heading and the next even one for its text: 1 and 2
        // come back as section 1's heading and text, 8 as section 4's text. They are stored out of
        // order so that the code, not the position, must place them.
        for (const auto& [code, text] : {std::pair{8, "Rest"}, {1, "DIAGNOSIS"}, {2, "Fever"}, {7, "CASE"}})
            env.exec(perh, {code, QLatin1String(text)});
        const QString md = QStringLiteral("INSERT INTO %1 (REF_NO, t_code, PRODUCT, D_DOZE, D_DAYS) VALUES (12, ?, ?, ?, ?)")
                               .arg(YearEnv::yt("PERH_MD"));
        env.exec(md, {2, "ORS", "1-1-1", "3"});
        env.exec(md, {1, "PCM", "1-0-1", "5"});
        // Ward, category, age, doctor and dates all differ from the admission's, so a header taken
        // from the wrong table is noticed.
        const QString nfee = QStringLiteral("INSERT INTO %1 (BILL_NO, ADNO, SLNO, NAME, CLASS, CATEGR, d_AGE_sex, "
                                            "D_MOBILE, D_DR, adate, D_TM, D_DT, D_DTM) VALUES (?, ?, ?, ?, 'WARD 2', "
                                            "'CAT2', '60/M', NULL, 'D2 DR BOSE', '2025-04-02', '08:00', ?, '12:30')")
                                 .arg(YearEnv::yt("NFEE"));
        env.exec(nfee, {3, "12", 1, "SITA DEVI", "2025-04-10"});
        env.exec(nfee, {5, "14", 2, "GOPAL (LINE 2)", "2025-04-11"});
        env.exec(nfee, {5, "14", 1, "GOPAL", "2025-04-12"});
        // Bill 6 has a line here but gets no row in FEESALE below, which is the case of a bill
        // without totals.
        env.exec(nfee, {6, "16", 1, "HARI", "2025-04-13"});
        env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, ADNO, net_amount, dues) VALUES (5, '14', 2400, 150.5), "
                                "(3, '12', 1500, 200)")
                     .arg(YearEnv::yt("FEESALE")));
        // GOPAL's stay: the bill of 2,400 and receipts of 2,249.50 leave 150.50 due;
        // SITA DEVI's: 1,300 paid on 1,500.
        receipt(1, "14", 2000);
        receipt(2, "14", 249.5);
        receipt(3, "12", 1300);
    }
    // Runs before the base class is destroyed, so the forms are unloaded while the year's database
    // is still there for them.
    ~SummaryLoads() override { forms().unloadAll(); }

    // The number is the receipt's own. What ties the payment to a stay is ADNO, and the dues are
    // worked out from that.
    void receipt(int number, const char* ipdNo, double amount)
    {
        env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, TIME, payment, PAY_MODE, ADNO) VALUES "
                                "(?, '2025-04-10', '10:00', ?, 'CASH', ?)")
                     .arg(YearEnv::yt("DREC")),
                 {number, amount, QLatin1String(ipdNo)});
    }

    // Unwraps two layers: the result says whether the read worked, the optional inside it whether
    // anything was found. Either one missing is recorded as a failure and gives a default summary,
    // so the remaining checks still run.
    template <class R> static SummaryLoad loaded(const R& r)
    {
        EXPECT_TRUE(r) << r.error().toStdString();
        EXPECT_TRUE(r && r->has_value());
        return r && r->has_value() ? **r : SummaryLoad();
    }
};

TEST(SummaryDates, AStoredDateTextReadsWithOneOrTwoDigitDayAndMonth)
{
    // The day comes first, so "5-12-2024" is 5 December, unless the text starts with the year. An
    // empty text, a day the month does not have and a two-digit year each give the null date, not
    // a guess.
    const std::pair<const char*, QDate> cases[] = {
        {"5-6-2024", {2024, 6, 5}},    {"5-12-2024", {2024, 12, 5}}, {"15-6-2024", {2024, 6, 15}},
        {"15-06-2024", {2024, 6, 15}}, {"15/06/2024", {2024, 6, 15}}, {"2024-06-15", {2024, 6, 15}},
        {"", {}},                      {"31-02-2024", {}},            {"15-06-24", {}},
    };
    for (const auto& [text, date] : cases)
        EXPECT_EQ(storedSummaryDate(QLatin1String(text)), date) << text;
}

TEST_F(SummaryLoads, ASavedSummaryWinsOverTheAdmissionAndTheBill)
{
    // Both ways in, by number and by bill, must end at the same saved summary, so one set of
    // checks runs on each.
    for (const SummaryLoad& l : {loaded(summaryByIpdNumber(env.db(), Year, "12")),
                                 loaded(summaryByBill(env.db(), Year, "12", "3"))}) {
        EXPECT_EQ(l.from, SummaryLoad::From::Saved);
        const DischargeSummary& s = l.summary;
        EXPECT_EQ(s.name, "SITA D");
        // Stored as '5-6-2024' and read as 5 June; the admission itself says 1 April 2025.
        EXPECT_EQ(s.admitted, QDate(2024, 6, 5));
        EXPECT_EQ(s.discharged, QDate(2024, 6, 15));
        // The dues of 200 are both what the summary stored and what the receipts leave, 1,500 less
        // 1,300.
        EXPECT_EQ((QStringList{s.ward, s.doctor, shownFigure(s.billNo), shownFigure(s.billAmount), shownFigure(s.dues)}),
                  (QStringList{"GENERAL", "D1 DR SEN", "3", "1,500.00", "200.00"}));
        EXPECT_EQ(s.sections[0].title, "DIAGNOSIS");
        EXPECT_EQ(s.sections[0].text, "Fever");
        EXPECT_EQ(s.sections[3].text, "Rest");
        EXPECT_EQ(s.sections[1].title, "") << "a section without rows keeps the screen's heading";
        ASSERT_EQ(s.medicines.size(), 2);
        // PCM has t_code 1 and comes first although ORS was stored before it.
        EXPECT_EQ(s.medicines[0].name, "PCM");
        // An unset category tells the caller that this source has none to show, which is different
        // from an empty one.
        EXPECT_FALSE(l.feeCategory.has_value());
    }
}

TEST_F(SummaryLoads, WithoutASavedSummaryTheAdmissionOrTheBillsFirstLineGivesTheHeader)
{
    const SummaryLoad a = loaded(summaryByIpdNumber(env.db(), Year, "14"));
    EXPECT_EQ(a.from, SummaryLoad::From::Admission);
    // Age and sex are joined as "45/F" with the blank of ' 45' gone, and the Null doctor shows as
    // an empty text.
    EXPECT_EQ((QStringList{a.summary.name, a.summary.ageSex, a.summary.ward, a.summary.doctor, *a.feeCategory}),
              (QStringList{"GOPAL", "45/F", "ICU", "", "CAT1"}));
    EXPECT_FALSE(a.hasDischarge);

    const SummaryLoad b = loaded(summaryByBill(env.db(), Year, "14", "5"));
    EXPECT_EQ(b.from, SummaryLoad::From::Bill);
    const DischargeSummary& s = b.summary;
    // The admission would have given 45/F, ICU and CAT1; these are the bill's values. The Null
    // mobile is empty, and 150.50 is 2,400 less the receipts of 2,249.50.
    EXPECT_EQ((QStringList{s.name, s.ageSex, s.mobile, s.doctor, s.ward, *b.feeCategory, shownFigure(s.billAmount), shownFigure(s.dues)}),
              (QStringList{"GOPAL", "60/M", "", "D2 DR BOSE", "WARD 2", "CAT2", "2,400.00", "150.50"}));
    EXPECT_EQ(s.discharged, QDate(2025, 4, 12)) << "the lowest line's discharge date";
    EXPECT_EQ(s.dischargeTime, "12:30");

    const SummaryLoad noTotals = loaded(summaryByBill(env.db(), Year, "16", "6"));
    // Without a FEESALE row the amount stays unset and shows as nothing, which a reader must not
    // mistake for 0.00.
    EXPECT_EQ(shownFigure(noTotals.summary.billAmount), "");
    // Three outcomes are kept apart here: a number or bill not stored gives an empty optional,
    // while a year without tables makes the read itself fail.
    EXPECT_FALSE(summaryByIpdNumber(env.db(), Year, "99")->has_value());
    EXPECT_FALSE(summaryByBill(env.db(), Year, "99", "99")->has_value());
    EXPECT_FALSE(summaryByIpdNumber(env.db(), 9, "12")) << "a year without tables fails";
}

TEST_F(SummaryLoads, TheNumberBoxTakesAgeNotesAndTheLowestBillOfTheAdmission)
{
    // Two more bills of the same admission, the higher stored first. Bill 5 must still be chosen
    // over 7 and 9.
    env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, ADNO, net_amount, dues) VALUES (9, '14', 99, 9), (7, '14', 700, 70)")
                 .arg(YearEnv::yt("FEESALE")));
    struct Case
    {
        QVariant age, sex, houners, pg, taken;
        const char* ageSex;
        const char* notes;
    };
    const QVariant null;
    // The number box words the age its own way, "45 Yrs/MALE" where the search list gives "45/F",
    // and keeps "Yrs/" even without a value. The notes join three columns, a blank going before
    // the second and the third only when they hold something: A, Null, C gives "A C", and Null, B,
    // C gives " B C" with its leading blank.
    const Case cases[] = {
        {"45", "MALE", "A", null, "C", "45 Yrs/MALE", "A C"},
        {" 7 ", "F", null, "B", "C", "7 Yrs/F", " B C"},
        {null, null, null, null, null, " Yrs/", ""},
    };
    for (const Case& c : cases) {
        env.exec(QStringLiteral("UPDATE %1 SET DBIRTH = ?, DSEX = ?, Dhouners = ?, Dpg = ?, SUB_TAKEN = ? "
                                "WHERE ADNO = '14'")
                     .arg(YearEnv::yt("AGEN")),
                 {c.age, c.sex, c.houners, c.pg, c.taken});
        const SummaryLoad l = loaded(summaryByIpdBox(env.db(), Year, "14"));
        EXPECT_EQ(l.summary.ageSex, c.ageSex);
        // The notes land in the second section, so a text shown there need not come from a saved
        // summary.
        EXPECT_EQ(l.summary.sections[1].text, c.notes);
        EXPECT_EQ((QStringList{shownFigure(l.summary.billNo), shownFigure(l.summary.billAmount), shownFigure(l.summary.dues), l.summary.address1}),
                  (QStringList{"5", "2,400.00", "150.50", " "}))
            << "the lowest bill number; a Null address shows one blank";
    }
    // Bill 6 has a line in NFEE, yet the number box reports no bill, because the totals in FEESALE
    // are missing.
    EXPECT_FALSE(loaded(summaryByIpdBox(env.db(), Year, "16")).billFound);
    EXPECT_EQ(loaded(summaryByIpdBox(env.db(), Year, "12")).from, SummaryLoad::From::Saved);
    // Unlike the age, the number is not trimmed; " 14" is a read that works and finds nothing.
    EXPECT_FALSE(summaryByIpdBox(env.db(), Year, " 14")->has_value()) << "the number as typed";
}

TEST_F(SummaryLoads, EnterInTheNumberBoxLoadsThePatientAndSaysWhenTheBillIsMissing)
{
    FRMHIST* f = showActive<FRMHIST>();
    // Row 2 is admission 12. It is loaded first so that the screen holds a bill, sections and
    // medicines that the next patient must not inherit.
    clickCell(f->MF4, 2, 0);
    pressEnter(f->MF4); // patient 12's saved summary, with its medicines
    typeOver(f->TXTADMNO, "16");
    pressEnter(f->TXTADMNO);
    // The missing bill is only reported: patient 16 is loaded all the same, and the cursor goes on
    // to the doctor's box.
    EXPECT_EQ(env.msgs.texts(), QStringList{"BILL IS NOT PREPARED FOR THIS IPD NO"});
    EXPECT_EQ(f->TXTNAME->text(), "HARI");
    EXPECT_EQ(f->TXT_BILL->text(), "") << "no bill figures of the patient before";
    EXPECT_TRUE(f->MF3->rows().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), f->txtclp);

    // The recorded messages add up, so they are cleared before the next one is compared as a whole
    // list.
    env.msgs.clear();
    typeOver(f->TXTADMNO, "77");
    pressEnter(f->TXTADMNO);
    EXPECT_EQ(env.msgs.texts(), QStringList{"Admission No Not Found"});
    // An unknown number leaves the patient shown before in place.
    EXPECT_EQ(f->TXTNAME->text(), "HARI");
}

TEST_F(SummaryLoads, APatientLoadedAfterAnotherShowsNothingOfTheFirst)
{
    FRMHIST* f = showActive<FRMHIST>();
    // The list is newest first: 16, 14, 12. Patient 12 from its saved summary.
    ASSERT_EQ(f->MF4->text(2, 0), "12");
    clickCell(f->MF4, 2, 0);
    ASSERT_EQ(QApplication::focusWidget(), f->MF4);
    pressEnter(f->MF4);
    EXPECT_EQ(f->TXTNAME->text(), "SITA D");
    EXPECT_EQ(f->TXTAD1->text(), "LAKE ROAD");
    // The fourth section's box, filled from code 8.
    EXPECT_EQ(f->texts[3]->toPlainText(), "Rest");
    // ORS is in the second grid row although it was stored first.
    EXPECT_EQ(f->MF3->text(1, FRMHIST::MEDICINE), "ORS");
    // The stored '5-6-2024' is shown with two-digit day and month.
    EXPECT_EQ(f->TXT_ADT->text(), "05/06/2024");
    EXPECT_EQ(QApplication::focusWidget(), f->texts[0]);

    // Patient 14 by its bill: its header, address and totals, nothing of patient 12.
    env.exec(QStringLiteral("UPDATE %1 SET ADD1 = 'HILL ROAD' WHERE ADNO = '14'").arg(YearEnv::yt("AGEN")));
    // Loading a patient puts the list away, so it has to be called up again before the next click.
    QTest::mouseClick(f->CMD_LIST, Qt::LeftButton);
    clickCell(f->MF4, 1, 0);
    ASSERT_EQ(QApplication::focusWidget(), f->MF4);
    pressEnter(f->MF4);
    EXPECT_FALSE(f->Frame5->isVisible());
    // CAT2 and D2 DR BOSE show that the row was loaded by its bill; the admission has CAT1 and no
    // doctor.
    EXPECT_EQ((QStringList{f->TXTADMNO->text(), f->TXTNAME->text(), f->TXT_BILL->text(), f->TXT_BILL_AMT->text(),
                           f->TXT_DUES->text(), f->TXTFEECATEG->text(), f->txtclp->text()}),
              (QStringList{"14", "GOPAL", "5", "2,400.00", "150.50", "CAT2", "D2 DR BOSE"}));
    EXPECT_EQ(moneyshown::faults(f), QStringList());
    EXPECT_EQ(f->TXTAD1->text(), "HILL ROAD");
    // Patient 12 had texts in the first and fourth boxes; all six must now be empty.
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(f->texts[n]->toPlainText(), "") << n;
    // The heading goes back to the firm's own setting instead of keeping "DIAGNOSIS" from the
    // saved summary.
    EXPECT_EQ(f->titles[0]->text(), app().Rpt.D_DISCH_HD1);
    EXPECT_TRUE(f->MF3->rows().isEmpty());
    EXPECT_EQ(f->TXT_DDT->text(), "12/04/2025");
    EXPECT_EQ(QApplication::focusWidget(), f->texts[0]);
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

TEST_F(SummaryLoads, ANumberThatFindsNothingSaysSoAndChangesNothing)
{
    // An admission with no bill yet, listed first.
    env.exec(QStringLiteral("INSERT INTO %1 (ADNO, ADATE, NAME) VALUES ('18', '2025-04-01', 'RAVI')")
                 .arg(YearEnv::yt("AGEN")));
    // Opened after the insert, since the grid shows the rows as they were when it was filled.
    FRMHIST* f = showActive<FRMHIST>();
    ASSERT_EQ(f->MF4->text(0, 0), "18");
    // The name typed with the panel put away by NEW, the list shown again by SEARCH.
    QTest::mouseClick(f->Frame5->newButton(), Qt::LeftButton);
    typeOver(f->TXTNAME, "KEPT");
    QTest::mouseClick(f->CMD_LIST, Qt::LeftButton);
    ASSERT_EQ(f->MF4->text(0, 0), "18");
    // Another workstation takes the admission away after the list was shown.
    env.exec(QStringLiteral("DELETE FROM %1 WHERE ADNO = '18'").arg(YearEnv::yt("AGEN")));
    // The replies are queued before the key press, in the order the boxes appear: Ok to the notice
    // that nothing was found, then Yes to the search by name, which is what moves the cursor to
    // the name box.
    env.answer(MessageBox::Ok);
    env.answer(MessageBox::Yes);
    clickCell(f->MF4, 0, 0);
    pressEnter(f->MF4);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"Admission No Not Found", "SEARCH WITH NAME"}));
    EXPECT_EQ(f->TXTNAME->text(), "KEPT");
    EXPECT_EQ(QApplication::focusWidget(), f->TXTNAME);
    env.msgs.clear();
    // So is the bill of a listed row.
    QTest::mouseClick(f->CMD_LIST, Qt::LeftButton);
    // With 18 deleted, 14 has moved up to row 1, which also shows that the list was read afresh.
    ASSERT_EQ(f->MF4->text(1, 0), "14");
    // Both the lines and the totals of bill 5 go, so no trace of it is left to load from.
    for (const char* base : {"NFEE", "FEESALE"})
        env.exec(QStringLiteral("DELETE FROM %1 WHERE BILL_NO = 5").arg(YearEnv::yt(base)));
    clickCell(f->MF4, 1, 0);
    pressEnter(f->MF4);
    // A missing bill gives a single message, without the question about searching by name.
    EXPECT_EQ(env.msgs.texts(), QStringList{"IPD BILL NOT FOUND"});
    EXPECT_EQ(f->TXTNAME->text(), "KEPT");
}

TEST_F(SummaryLoads, TheSearchRowTakesTheAdmissionsAddressAndTheDuesFollowEveryReceipt)
{
    env.exec(QStringLiteral("UPDATE %1 SET ADD1 = 'HILL ROAD', ADD2 = 'NORTH' WHERE ADNO = '14'").arg(YearEnv::yt("AGEN")));
    const SummaryLoad a = loaded(summaryByIpdNumber(env.db(), Year, "14"));
    // With no saved summary, both address lines come from the admission's row.
    EXPECT_EQ((QStringList{a.summary.address1, a.summary.address2}), (QStringList{"HILL ROAD", "NORTH"}));
    // By its bill, whose lines hold another address: the admission's still.
    env.exec(QStringLiteral("UPDATE %1 SET ADD1 = 'OLD ROAD', ADD2 = 'OLD TOWN'").arg(YearEnv::yt("NFEE")));
    const SummaryLoad b = loaded(summaryByBill(env.db(), Year, "14", "5"));
    EXPECT_EQ((QStringList{b.summary.address1, b.summary.address2}), (QStringList{"HILL ROAD", "NORTH"}));
    // A bill whose admission is no longer stored keeps its own copy.
    env.exec(QStringLiteral("DELETE FROM %1 WHERE ADNO = '16'").arg(YearEnv::yt("AGEN")));
    // Admission 16 is gone, so there is no newer address to prefer and the bill's lines supply
    // theirs.
    const SummaryLoad c = loaded(summaryByBill(env.db(), Year, "16", "6"));
    EXPECT_EQ((QStringList{c.summary.address1, c.summary.address2}), (QStringList{"OLD ROAD", "OLD TOWN"}));

    // The final receipt after the bill: the bill's stored dues stay 150.50, the patient
    // owes nothing.
    receipt(4, "14", 150.5);
    // 2,000, 249.50 and 150.50 make up the full 2,400. FEESALE still says 150.50, so the dues must
    // be worked out from the receipts at each load.
    EXPECT_EQ(shownFigure(loaded(summaryByIpdBox(env.db(), Year, "14")).summary.dues), "0.00");
    EXPECT_EQ(shownFigure(loaded(summaryByBill(env.db(), Year, "14", "5")).summary.dues), "0.00");
    // Receipts past the net: the excess, below 0, as the IPD screens work it out; a
    // receipt of another stay counts nothing here.
    receipt(5, "14", 320.5);
    // If this receipt for admission 16 were counted as well, the dues would be -1,290.50 instead
    // of -320.50.
    receipt(6, "16", 970);
    EXPECT_EQ(shownFigure(loaded(summaryByBill(env.db(), Year, "14", "5")).summary.dues), "-320.50");
    // The load keeps the sign, and shownDues drops it for display. Code that needs to know whether
    // the patient owes or has overpaid must look at the figure before that step.
    EXPECT_EQ(shownFigure(shownDues(loaded(summaryByIpdBox(env.db(), Year, "14")).summary.dues)), "320.50");
}

TEST_F(SummaryLoads, TheSearchRowOfABilledAdmissionShowsItsAddressAndTheSaveKeepsIt)
{
    // Both lines are set on the admission alone; the bill's rows carry no address, so what the
    // screen shows must have been fetched from AGEN.
    env.exec(QStringLiteral("UPDATE %1 SET ADD1 = '7 MILL LANE', ADD2 = 'NORTH' WHERE ADNO = '14'").arg(YearEnv::yt("AGEN")));
    FRMHIST* f = showActive<FRMHIST>();
    ASSERT_EQ(f->MF4->text(1, 0), "14");
    clickCell(f->MF4, 1, 0);
    ASSERT_EQ(QApplication::focusWidget(), f->MF4);
    pressEnter(f->MF4);
    ASSERT_EQ(f->TXT_BILL->text(), "5");
    EXPECT_EQ((QStringList{f->TXTAD1->text(), f->TXTAD2->text()}), (QStringList{"7 MILL LANE", "NORTH"}));

    // A medicine typed after F11 through the six sections, then SAVE by Enter.
    ASSERT_EQ(QApplication::focusWidget(), f->texts[0]);
    QTest::keyClicks(f->texts[0], "Recovered");
    // F11 moves the focus from one section to the next, so the target is asked for again on every
    // press. The sixth press leaves the last section for the medicine grid.
    for (int n = 0; n < 6; ++n)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    ASSERT_EQ(QApplication::focusWidget(), f->MF3);
    // The first letter is typed on the grid itself and opens the edit box Text2; the rest must go
    // to that box. Together they make "PCM", which Return puts into the cell.
    QTest::keyClicks(f->MF3, "P");
    QTest::keyClicks(f->Text2, "CM");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    // F10 from the grid to PRINT, Tab on to SAVE.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    ASSERT_EQ(QApplication::focusWidget(), f->Command1);
    QTest::keyClick(f->Command1, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f->Command2);
    // Saving goes through the button's own key handling, so the test covers the path from the
    // boxes on screen to the tables.
    pressEnter(f->Command2);
    const QStringList address{"14", "7 MILL LANE", "NORTH"};
    const QString mine = QStringLiteral("WHERE REF_NO = 14");
    const auto texts = tableRows(env.db(), YearEnv::yt("PERH_DT"), {"REF_NO", "ADD1", "ADD2"}, mine);
    // Without this check an empty result would pass, as the loop below would have nothing to
    // compare.
    ASSERT_FALSE(texts.isEmpty());
    // The address is repeated on each stored section row, so it has to be right on all of them.
    for (const QStringList& row : texts)
        EXPECT_EQ(row, address);
    // The medicine row carries the same address, and comparing the whole list shows that one
    // medicine typed made exactly one row.
    EXPECT_EQ(tableRows(env.db(), YearEnv::yt("PERH_MD"), {"REF_NO", "ADD1", "ADD2", "PRODUCT"}, mine),
              (QList<QStringList>{address + QStringList{"PCM"}}));
}

} // namespace
