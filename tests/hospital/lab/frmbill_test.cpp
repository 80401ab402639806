// The lab bill screen driven by keys on a fresh database with a test master and doctors.
#include "common/firm/appstate.h"
#include "common/document/billload.h"
#include "common/document/deletewords.h"
#include "common/document/docguard.h"
#include "common/grid/cellread.h"
#include "common/grid/entrygrid.h"
#include "common/printout/namedreport.h"
#include "core/money.h"
#include "core/passwordhash.h"
#include "platform/report/layout.h"
#include "db/paths.h"
#include "formdriver.h"
#include "stubforms.h"
#include "httprecorder.h"
#include "moneyshown.h"
#include "hospital/lab/frmbill.h"
#include "hospital/hospitalforms.h"
#include "platform/forms/datebox.h"
#include "testenv.h"
#include "workingyear.h"
#include "users/rights.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QSettings>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

class LabBillScreen : public ::testing::Test
{
protected:
    LabBillScreen()
    {
        registerHospitalForms();
        for (const auto& [name, sn] : {std::pair{"DR SEN", "D1"}, {"DR AMAR NATH", "D2"}})
            EXPECT_TRUE(putRow(env.db(), db::TableRef::fixed("DNMK"),
                               {QLatin1String(name), QLatin1String(sn), "", "", "", "", 0, 1, ""}));
        for (const auto& [name, code, general, cgs, place] :
             {std::tuple{"ALBUMIN", "B001", 90.0, 80.0, "INSIDE"}, {"CBC", "B100", 200.0, 150.0, "INSIDE"},
              {"LIPID PROFILE", "B200", 600.0, 500.0, "OUTSIDE"}})
            EXPECT_TRUE(putRow(env.db(), db::TableRef::fixed("BNMK"),
                               {QLatin1String(name), QLatin1String(code), general, cgs, 100.0,
                                QLatin1String(name).left(3), "TS", "GS", "TT", 7, 2, "HEAD", "BLOOD", "3",
                                QLatin1String(place)}));
        storeInYearRecord({{"COMP_N", "CITY LAB"}});
        env.signInAs(QStringLiteral("ADM"));
    }
    ~LabBillScreen() override { forms().unloadAll(); }

    FRMBILL* open()
    {
        FRMBILL* f = showActive<FRMBILL>();
        f->previewer = [this](const namedreport::Request& r) { previewed.push_back(r); };
        typeDate(f->TXTRDT, "05/03/2024");
        return f;
    }
    static QWidget* focused() { return QApplication::focusWidget(); }
    // Esc in `from` asks to quit, and Yes closes the bill.
    void quitsAfterAsking(FRMBILL* f, QWidget* from)
    {
        env.msgs.clear();
        env.answer(MessageBox::Yes);
        QTest::keyClick(from, Qt::Key_Escape);
        EXPECT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
        EXPECT_FALSE(f->isVisible());
    }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // The test master's "NO" row, the marker a clerk types on a line of its own.
    void addNoRow()
    {
        EXPECT_TRUE(putRow(env.db(), db::TableRef::fixed("BNMK"),
                           {"NO", "N000", 999.0, 999.0, 999.0, "NO", "TS", "GS", "TT", 7, 2, "HEAD", "BLOOD", "3",
                            "INSIDE"}));
    }

    // Header by keys: reference as proposed, mobile, patient type by its letter, the
    // salutation from its list, name, age and unit, the doctor by part of his name.
    void typeHeader(FRMBILL* f, const char* typeLetter)
    {
        pressEnter(f->TXTRDT);
        EXPECT_EQ(focused(), f->TXTREF);
        pressEnter(f->TXTREF);
        EXPECT_EQ(focused(), f->TXTMOB);
        QTest::keyClicks(f->TXTMOB, "98300");
        pressEnter(f->TXTMOB);
        QTest::keyClicks(f->TXTSAMP, typeLetter);
        pressEnter(f->TXTSAMP);
        EXPECT_EQ(focused(), f->txtmr);
        // M opens the list on the first salutation it begins.
        QTest::keyClick(f->txtmr, Qt::Key_M);
        EXPECT_EQ(focused(), f->LIST4);
        pressEnter(f->LIST4);
        EXPECT_EQ(f->txtmr->text(), "Mr. ");
        EXPECT_EQ(f->txtyfm->text(), "/M");
        QTest::keyClicks(f->txtname, "ram o'neil");
        pressEnter(f->txtname);
        QTest::keyClicks(f->txtage, "40");
        pressEnter(f->txtage);
        pressEnter(f->List2);
        EXPECT_EQ(f->txtyfm->text(), "Yrs./M");
        pressEnter(f->txtyfm);
        EXPECT_EQ(focused(), f->TXTINV);
        QTest::keyClicks(f->TXTINV, "sen");
        pressEnter(f->TXTINV);
        EXPECT_EQ(f->TXTINV->text(), "D1 DR SEN");
        EXPECT_EQ(focused(), f->MF2);
    }
    // CBC typed by part of its name; the lipid profile picked from the list.
    void typeTests(FRMBILL* f)
    {
        QTest::keyClicks(f->MF2, "b");
        QTest::keyClicks(f->Text2, "c");
        EXPECT_EQ(f->List1->currentItem()->text(), "CBC");
        QTest::keyClick(f->Text2, Qt::Key_Return);
        EXPECT_EQ(f->MF2->currentRow(), 1);
        // Down on the empty line shows the tests (a bare Enter there goes on).
        QTest::keyClick(f->MF2, Qt::Key_Down);
        EXPECT_TRUE(f->List1->isVisible());
        QTest::keyClicks(f->Text2, "prof");
        QTest::keyClick(f->Text2, Qt::Key_Down);
        QTest::keyClick(f->List1, Qt::Key_Up);
        pressEnter(f->List1);
    }

    // Enter from the date down to the patient type (GENERAL), and the name typed.
    void typeToName(FRMBILL* f, const char* name)
    {
        for (QWidget* box : std::initializer_list<QWidget*>{f->TXTRDT, f->TXTREF, f->TXTMOB, f->TXTSAMP})
            pressEnter(box);
        click(f->txtname);
        QTest::keyClicks(f->txtname, name);
    }
    // The referrer by part of his name, the footer's three amounts, then PRINT PREVIEW
    // from the payment, No to the print.
    void typeFooterAndSave(FRMBILL* f, const char* discount, const char* charge, const char* paid)
    {
        click(f->TXT_SALES_PER);
        QTest::keyClicks(f->TXT_SALES_PER, "ama");
        pressEnter(f->TXT_SALES_PER);
        EXPECT_EQ(f->TXT_SALES_PER->text(), "D2 DR AMAR NATH");
        for (QLineEdit* box : {f->TXTDISP, f->TXTCOL_CH, f->txtpay}) {
            EXPECT_EQ(focused(), box);
            QTest::keyClicks(box, box == f->TXTDISP ? discount : box == f->txtpay ? paid : charge);
            pressEnter(box);
        }
        env.answer(MessageBox::No); // PRINT BILL
        pressEnter(f->Command6);
    }

    // The screen over bill 1 saved by keys (CGS, two tests, 45.50 off, a charge of 30, 600
    // paid), with "Boss1" the supervisor password.
    FRMBILL* openOnBillOneSaved()
    {
        env.exec("UPDATE RPT SET DPASS = ?", {passwordhash::hash("Boss1")});
        FRMBILL* f = open();
        typeHeader(f, "c");
        typeTests(f);
        typeFooterAndSave(f, "45.50", "30", "600");
        return f;
    }

    TestEnv env;
    std::vector<namedreport::Request> previewed;
};

TEST_F(LabBillScreen, TwoTestsForACgsPatientAreSavedAndShownInThePreview)
{
    FRMBILL* f = open();
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_EQ(f->TXTREF->text(), "1");
    typeHeader(f, "c");
    EXPECT_EQ(f->TXTSAMP->text(), "CGS");
    typeTests(f);
    EXPECT_EQ(f->MF2->text(0, 2), "150.00");
    EXPECT_EQ(f->MF2->text(1, 0), "LIPID PROFILE");
    EXPECT_EQ(f->MF2->text(1, 2), "500.00");
    EXPECT_EQ(f->LBLTOT->text(), "650.00");
    EXPECT_EQ(f->TXTINVD->text(), "CBC,LIP,");
    QTest::keyClick(f->MF2, Qt::Key_F2);
    EXPECT_EQ(focused(), f->TXTDISP);
    QTest::keyClicks(f->TXTDISP, "50");
    pressEnter(f->TXTDISP);
    QTest::keyClicks(f->TXTCOL_CH, "30");
    pressEnter(f->TXTCOL_CH);
    EXPECT_EQ(f->LBLDISTOT->text(), "630.00");
    EXPECT_TRUE(f->TXT_MSG->text().endsWith(" RS. 630.00 You will get a message when the report is ready"));
    QTest::keyClicks(f->txtpay, "600");
    pressEnter(f->txtpay);
    EXPECT_EQ(f->lbldue->text(), "30.00");
    // Every figure the footer works out is money, each in the one money text and whole;
    // so are the amounts typed, once read, and the grid's rate and amount.
    EXPECT_EQ((QStringList{f->TXTDISP->text(), f->TXTCOL_CH->text(), f->txtpay->text()}),
              (QStringList{"50.00", "30.00", "600.00"}));
    EXPECT_EQ(moneyshown::marked(f).filter(QRegularExpression("^(LBLTOT|LBLDISAMT|LBLCOL_CH|LBLDISTOT|lbldue|txtdisp|TXTCOL_CH|txtpay|MF2:2|MF2:3)$")).size(), 10);
    EXPECT_EQ(moneyshown::faults(f), QStringList());
    EXPECT_EQ(focused(), f->Command6);
    env.answer(MessageBox::Yes); // PRINT BILL
    pressEnter(f->Command6);
    EXPECT_EQ(env.msgs.texts(), QStringList{"PRINT BILL"});

    EXPECT_EQ(tableRows(env.db(), "SALES",
                        {"BILL_NO", "BILL_DT", "PAT_NAME", "SL", "ITEM", "QTY", "RATE", "AMOUNT", "DR_NAME",
                         "PAID", "DISCP", "PAT_TYPE", "DREF", "SALUTATION", "AGE", "AGE_SEX", "BILL_TOTAL", "DUE",
                         "COL_CHARGE", "D_MOB", "D_USER", "TEST_PLACE"}),
              (QList<QStringList>{{"1", "2024-03-05", "RAM O'NEIL", "1", "CBC", "1", "150", "150", "D1 DR SEN",
                                   "600", "50", "CGS", "1", "Mr. ", "40", "Yrs./M", "650", "30", "30", "98300",
                                   "MANAGER", "INSIDE"},
                                  {"1", "2024-03-05", "RAM O'NEIL", "2", "LIPID PROFILE", "1", "500", "500",
                                   "D1 DR SEN", "600", "50", "CGS", "1", "Mr. ", "40", "Yrs./M", "650", "30", "30",
                                   "98300", "MANAGER", "OUTSIDE"}}));
    EXPECT_EQ(tableRows(env.db(), "DSALE", {"BILL_NO", "TOTAL", "NET_AMOUNT", "PAID", "DUE", "OUTSIDE_TOTAL"}),
              (QList<QStringList>{{"1", "650", "630", "600", "30", "500"}}));
    ASSERT_EQ(previewed.size(), 1u);
    EXPECT_EQ(previewed[0].name, "LABBILL");
    EXPECT_EQ(previewed[0].rows.rowCount(), 2);
    EXPECT_EQ(previewed[0].captions.value("lblN"), "RAM O'NEIL");
    EXPECT_EQ(previewed[0].captions.value("lblDRm"), "30.00");
    EXPECT_EQ(previewed[0].captions.value("lbl_col_ch_amt"), "30.00");
    // The next bill starts at once, its discount and payment proposed as none.
    EXPECT_EQ(f->TXTDISP->text(), "0.00");
    EXPECT_EQ(f->txtpay->text(), "0.00");
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_EQ(f->TXTREF->text(), "2");
    EXPECT_TRUE(f->MF2->text(0, 0).isEmpty());
    EXPECT_EQ(focused(), f->TXTRDT);
}

TEST_F(LabBillScreen, ARefusedSaveKeepsTheBillOnTheScreenAndAsksNoPrint)
{
    FRMBILL* f = open();
    typeHeader(f, "g");
    // No test: the total is 0.
    QTest::keyClick(f->MF2, Qt::Key_F2);
    QTest::keyClick(f->TXTDISP, Qt::Key_F2);
    EXPECT_EQ(env.msgs.texts(), QStringList{"CHECK BILL NO, DATE, NAME,TOTAL AMOUNT"});
    EXPECT_EQ(env.count("SALES"), 0);
    EXPECT_EQ(f->txtname->text(), "RAM O'NEIL");
    EXPECT_EQ(f->TXTKOT->text(), "1");
}

TEST_F(LabBillScreen, AReferenceUsedOnTheSameDateIsRefusedWhenTheBoxIsLeft)
{
    FRMBILL* f = open();
    typeHeader(f, "c");
    typeTests(f);
    env.answer(MessageBox::No);
    click(f->Command3);
    ASSERT_EQ(focused(), f->TXTRDT);
    pressEnter(f->TXTRDT);
    retype(f->TXTREF, "1");
    pressEnter(f->TXTREF);
    EXPECT_EQ(env.msgs.last(), "REF NO ALREADY EXSIST PLEASE ENTER ANOTHER REF NO");
    EXPECT_EQ(focused(), f->TXTREF);
    // A free number lets the clerk go back up to the date; on another date 1 is free.
    retype(f->TXTREF, "2");
    QTest::keyClick(f->TXTREF, Qt::Key_Up);
    ASSERT_EQ(focused(), f->TXTRDT);
    typeDate(f->TXTRDT, "06/03/2024");
    pressEnter(f->TXTRDT);
    retype(f->TXTREF, "1");
    pressEnter(f->TXTREF);
    EXPECT_EQ(focused(), f->TXTMOB);
}

TEST_F(LabBillScreen, TheGridMarksDeletesAndTakesAPickedTestOnce)
{
    FRMBILL* f = open();
    typeHeader(f, "g");
    typeTests(f);
    EXPECT_EQ(f->LBLTOT->text(), "800.00");
    clickCellInSight(f->MF2, 0, 0);
    QTest::keyClick(f->MF2, Qt::Key_F12);
    EXPECT_EQ(f->MF2->text(0, 8), "1");
    QTest::keyClick(f->MF2, Qt::Key_F12);
    EXPECT_EQ(f->MF2->text(0, 8), "0");
    // The outside test moves up with its place.
    clickCellInSight(f->MF2, 0, 0);
    QTest::keyClick(f->MF2, Qt::Key_F7);
    EXPECT_EQ(f->MF2->text(0, 0), "LIPID PROFILE");
    EXPECT_EQ(f->MF2->text(0, 14), "OUTSIDE");
    EXPECT_TRUE(f->MF2->text(1, 14).isEmpty());
    EXPECT_EQ(f->LBLTOT->text(), "600.00");
    // A name saved in the other-charge master comes into the line F3 was pressed on, once,
    // as soon as the bill is in front again with the grid's focus.
    clickCellInSight(f->MF2, 1, 0);
    {
        StubForms master({"FRMSC"});
        ASSERT_EQ(focused(), f->MF2);
        QTest::keyClick(f->MF2, Qt::Key_F3);
        ASSERT_TRUE(masterSaves("FRMSC", "CBC"));
    }
    activate(f);
    settle();
    EXPECT_EQ(f->MF2->text(0, 0), "LIPID PROFILE");
    EXPECT_EQ(f->MF2->text(1, 0), "CBC");
    EXPECT_EQ(f->MF2->text(1, 2), "200.00");
    clickCellInSight(f->MF2, 2, 0);
    click(f->TXTDISP);
    clickCellInSight(f->MF2, 2, 0);
    EXPECT_TRUE(f->MF2->text(2, 0).isEmpty()) << "taken once";
}

// With no salutation to give it, the sex is typed after the age's unit: M or F in either
// case is taken as the sex, never lost to the list of units; Shift pressed on its own
// before a capital opens nothing.
TEST_F(LabBillScreen, TheSexIsTypedAfterTheAgesUnitInEitherCase)
{
    FRMBILL* f = open();
    typeToName(f, "sita");
    pressEnter(f->txtname);
    QTest::keyClicks(f->txtage, "34");
    pressEnter(f->txtage);
    pressEnter(f->List2);
    ASSERT_EQ(focused(), f->txtyfm);
    EXPECT_EQ(f->txtyfm->text(), "Yrs.");
    const struct
    {
        char key;
        Qt::KeyboardModifiers modifiers;
        const char* shown;
    } typed[] = {{'f', Qt::NoModifier, "Yrs./F"},
                 {'M', Qt::ShiftModifier, "Yrs./M"},
                 {'F', Qt::ShiftModifier, "Yrs./F"},
                 {'m', Qt::NoModifier, "Yrs./M"}};
    for (const auto& t : typed) {
        if (t.modifiers & Qt::ShiftModifier)
            QTest::keyClick(f->txtyfm, Qt::Key_Shift);
        QTest::keyClick(f->txtyfm, t.key, t.modifiers);
        EXPECT_EQ(f->txtyfm->text(), t.shown) << t.key;
        EXPECT_EQ(focused(), f->txtyfm) << t.key;
        EXPECT_FALSE(f->List2->isVisible()) << t.key;
    }
    pressEnter(f->txtyfm);
    EXPECT_EQ(focused(), f->TXTINV);
}

TEST_F(LabBillScreen, QuitClosesOnlyWhenPressed)
{
    FRMBILL* f = open();
    // Enter in the payment leads to PRINT PREVIEW; Tab from there reaches QUIT.
    click(f->txtpay);
    pressEnter(f->txtpay);
    ASSERT_EQ(focused(), f->Command6);
    QTest::keyClick(f->Command6, Qt::Key_Tab);
    ASSERT_EQ(focused(), f->Command2);
    EXPECT_TRUE(f->isVisible());
    pressEnter(f->Command2);
    EXPECT_FALSE(f->isVisible());
}

// The character typed on the grid finds a name beginning with it, where a search
// anywhere would take BLOOD SUGAR FASTING for "l" or "a". Every entry is searched, the
// list's first too.
TEST_F(LabBillScreen, TheFirstCharacterOnTheGridSearchesNamesByTheirBeginning)
{
    struct Case
    {
        const char* key;
        const char* editor;
        const char* selected;
    };
    for (const Case& c : {Case{"l", "l", "LIPID PROFILE"}, Case{"C", "C", "CBC"}, Case{"a", "a", "ALBUMIN"}}) {
        SCOPED_TRACE(c.key);
        FRMBILL* f = open();
        clickCellInSight(f->MF2, 0, 0);
        QTest::keyClicks(f->MF2, c.key);
        EXPECT_TRUE(f->List1->isVisible());
        EXPECT_EQ(f->Text2->text(), c.editor);
        ASSERT_TRUE(f->List1->currentItem());
        EXPECT_EQ(f->List1->currentItem()->text(), c.selected);
        forms().unloadAll();
    }
}

TEST_F(LabBillScreen, ATestPickedBeforeThePatientTypeIsRefusedAndTheTypeIsAskedFor)
{
    FRMBILL* f = open();
    clickCellInSight(f->MF2, 0, 0);
    env.msgs.clear();
    QTest::keyClicks(f->MF2, "b");
    QTest::keyClicks(f->Text2, "c");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    const QString first = "PATIENT TYPE IS EMPTY: CHOOSE GENERAL, CGS OR LAB BEFORE A TEST IS PICKED";
    EXPECT_EQ(env.msgs.texts(), QStringList{first});
    EXPECT_TRUE(f->MF2->text(0, 0).isEmpty()) << "no test without its rate";
    EXPECT_EQ(focused(), f->TXTSAMP);

    // With the type the same keys bill the test at its rate.
    pressEnter(f->TXTSAMP); // GENERAL, the list's first
    ASSERT_EQ(f->TXTSAMP->text(), "GENERAL");
    clickCellInSight(f->MF2, 0, 0);
    env.msgs.clear();
    QTest::keyClicks(f->MF2, "b");
    QTest::keyClicks(f->Text2, "c");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    EXPECT_EQ(env.msgs.texts(), QStringList());
    EXPECT_EQ(f->MF2->text(0, 0), "CBC");
    EXPECT_FALSE(f->MF2->text(0, 2).isEmpty());
}

TEST_F(LabBillScreen, AKeyOnTheNoLineSaysSoAndSendsTheFocusToTheTotal)
{
    addNoRow();
    FRMBILL* f = open();
    clickCellInSight(f->MF2, 0, 0);
    QTest::keyClicks(f->MF2, "N");
    QTest::keyClicks(f->Text2, "O");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    ASSERT_EQ(f->MF2->text(0, 0), "NO");
    QTest::keyClick(f->MF2, Qt::Key_Return);
    EXPECT_EQ(env.msgs.texts(), QStringList{"MF2 KEYPRESS"});
    EXPECT_EQ(focused(), f->LBLTOT);
}

TEST_F(LabBillScreen, EnterInAnEmptyReferrerBoxTakesSelfWithoutALookUp)
{
    for (const char* typed : {"", " "}) {
        SCOPED_TRACE(typed);
        FRMBILL* f = open();
        click(f->TXT_SALES_PER);
        QTest::keyClicks(f->TXT_SALES_PER, typed);
        pressEnter(f->TXT_SALES_PER);
        EXPECT_EQ(f->TXT_SALES_PER->text(), " SELF");
        EXPECT_FALSE(f->DLIST->isVisible());
        EXPECT_EQ(focused(), f->TXTDISP);
        EXPECT_TRUE(env.msgs.texts().isEmpty());
        forms().unloadAll();
    }
}

TEST_F(LabBillScreen, F3InThePatientTypeBoxIsRefusedToAnyButAnAdmUser)
{
    for (const char* type : {"SUADM", "USER"}) {
        SCOPED_TRACE(type);
        env.signInAs(QLatin1String(type));
        FRMBILL* f = open();
        click(f->TXTSAMP);
        QTest::keyClick(f->TXTSAMP, Qt::Key_F3);
        EXPECT_EQ(env.msgs.last(),
                  rights::refusalText(rights::Step::PaymentTypeMaster, QLatin1String(type), "You  are not Authorised"));
        EXPECT_TRUE(f->TXTSAMP->text().isEmpty());
        forms().unloadAll();
    }
}

// SEND goes to the gateway with the country code before the mobile number and shows
// how it went.
TEST_F(LabBillScreen, SendPostsTheMessageToTheMobileAndSaysHowItWent)
{
    QSettings s(QDir(paths::configFolder()).filePath(QStringLiteral("hospitaldesk.conf")), QSettings::IniFormat);
    s.setValue(QStringLiteral("sms/gatewayAddress"), QStringLiteral("http://gateway.test"));
    s.setValue(QStringLiteral("sms/gatewayKey"), QStringLiteral("KEY"));
    s.sync();
    HttpRecorder gateway;
    gateway.replies = {HttpRecorder::answer(200, "id1"), HttpRecorder::answer(401, "bad key")};
    FRMBILL* f = open();
    typeOver(f->TXTMOB, " 98300 ");
    typeOver(f->TXT_MSG, "Hi RAM");
    click(f->SEND);
    ASSERT_EQ(gateway.requests.size(), 1u);
    EXPECT_EQ(gateway.requests[0].url, "http://gateway.test/api/sendhttp.php?");
    EXPECT_EQ(gateway.requests[0].body(), "authkey=KEY&mobiles=9198300&message=Hi+RAM&sender=&route=4");
    click(f->SEND);
    EXPECT_EQ(env.msgs.texts(), (QStringList{" MESSAGE SEND SUCCESSFULLY",
                                             "ERROR the gateway refused the message (HTTP 401): bad key"}));
}

// After a bill is cleared the first AMOUNT cell shows as the next to fill; the cell
// under the cursor is painted as left when the grid loses the focus.
TEST_F(LabBillScreen, TheGridPaintsTheNextAmountAfterAClearAndTheCursorCellWhenLeft)
{
    FRMBILL* f = open();
    typeHeader(f, "g");
    typeTests(f);
    env.answer(MessageBox::No);
    click(f->Command3);
    ASSERT_TRUE(f->MF2->text(0, 0).isEmpty());
    EXPECT_EQ(f->MF2->item(0, 3)->background().color(), QColor(255, 100, 100));
    clickCellInSight(f->MF2, 1, 0);
    EXPECT_EQ(f->MF2->item(1, 0)->background().color(), QColor(255, 100, 100));
    click(f->TXTDISP);
    EXPECT_EQ(f->MF2->item(1, 0)->background().color(), QColor(255, 255, 200));
}

// The doctor box moves on as it stands only while it holds an entry of the list (Enter
// in the empty box); Esc over the list closes it and keeps the text; a typed name is looked up, even one spelled as the list
// has it, and takes the master's title; a name the master lacks keeps the focus.
TEST_F(LabBillScreen, TheDoctorBoxTakesTheMastersNameUnlessItHoldsAnEntryOfTheList)
{
    struct Case
    {
        const char* typed;
        bool esc;
        int enters;
        const char* shown;
        bool toGrid;
    };
    for (const Case& c : {Case{"DR SEN", false, 1, "D1 DR SEN", true}, Case{"", false, 1, " SELF", false},
                          Case{"", false, 2, " SELF", true}, Case{"ama", true, 0, "ama", false},
                          Case{"ama", true, 1, "D2 DR AMAR NATH", true}, Case{"sel", false, 1, "sel", false}}) {
        SCOPED_TRACE(std::string(c.typed) + (c.esc ? " Esc " : " ") + std::to_string(c.enters));
        FRMBILL* f = open();
        click(f->TXTINV);
        QTest::keyClicks(f->TXTINV, c.typed);
        if (c.esc) {
            QTest::keyClick(f->TXTINV, Qt::Key_Escape);
            if (c.enters > 0)
                click(f->TXTINV);
        }
        for (int i = 0; i < c.enters; ++i)
            pressEnter(f->TXTINV);
        EXPECT_EQ(f->TXTINV->text(), c.shown);
        EXPECT_EQ(focused() == f->MF2, c.toGrid);
        EXPECT_TRUE(env.msgs.texts().isEmpty());
        forms().unloadAll();
    }
}

// A reference already used on the bill's date keeps the focus in its box whichever way
// the box is left; a click on PRINT is swallowed with it.
TEST_F(LabBillScreen, AUsedReferenceKeepsTheFocusWhicheverWayTheBoxIsLeft)
{
    FRMBILL* f = open();
    typeHeader(f, "c");
    typeTests(f);
    env.answer(MessageBox::No);
    click(f->Command3);
    retype(f->TXTREF, "1");
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"Up", [f] { QTest::keyClick(f->TXTREF, Qt::Key_Up); }},
        {"click on the mobile", [f] { QTest::mouseClick(f->TXTMOB, Qt::LeftButton); }},
        {"click on PRINT", [f] { QTest::mouseClick(f->Command3, Qt::LeftButton); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        env.msgs.shown.clear();
        leave();
        EXPECT_EQ(env.msgs.texts(), QStringList{"REF NO ALREADY EXSIST PLEASE ENTER ANOTHER REF NO"});
        EXPECT_EQ(focused(), f->TXTREF);
    }
    EXPECT_EQ(env.count("SALES"), 2);
    retype(f->TXTREF, "");
    QTest::mouseClick(f->TXTMOB, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), "REF NO SHOULD NOT EMPTY");
    EXPECT_EQ(focused(), f->TXTREF);
    retype(f->TXTREF, "7");
    QTest::mouseClick(f->TXTMOB, Qt::LeftButton);
    EXPECT_EQ(focused(), f->TXTMOB);
    // Leaving the screen is no leaving of the box.
    retype(f->TXTREF, "1");
    quitsAfterAsking(f, f->TXTREF);
}

// A test on the list's first entry is found by typing; a middle line of quantity 0
// leaves the total, the stored lines and the outside total alike; PRINT PREVIEW works
// the footer out before it saves, so the second bill stores its own figures and none of
// the first bill's discount.
TEST_F(LabBillScreen, TheTotalTheStoredLinesAndTheFooterCoverTheSameTestsWhicheverWayTheBillIsSaved)
{
    FRMBILL* f = open();
    typeHeader(f, "c");
    typeTests(f);
    QTest::keyClicks(f->MF2, "a");
    QTest::keyClicks(f->Text2, "lb");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    EXPECT_EQ(f->MF2->text(2, 0), "ALBUMIN");
    EXPECT_EQ(f->LBLTOT->text(), "730.00");
    clickCellInSight(f->MF2, 1, 1);
    QTest::keyClicks(f->MF2, "0");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    EXPECT_EQ(f->LBLTOT->text(), "230.00");
    EXPECT_EQ(f->TXTINVD->text(), "CBC,ALB,");
    QTest::keyClick(f->MF2, Qt::Key_F2);
    QTest::keyClicks(f->TXTDISP, "50");
    env.answer(MessageBox::No); // PRINT BILL
    QTest::keyClick(f->TXTDISP, Qt::Key_F2);
    EXPECT_EQ(tableRows(env.db(), "SALES", {"BILL_NO", "ITEM", "AMOUNT", "BILL_TOTAL", "DISC_AMT"}),
              (QList<QStringList>{{"1", "CBC", "150", "230", "50"}, {"1", "ALBUMIN", "80", "230", "50"}}));
    EXPECT_EQ(tableRows(env.db(), "DSALE", {"BILL_NO", "TOTAL", "NET_AMOUNT", "DUE", "OUTSIDE_TOTAL"}),
              (QList<QStringList>{{"1", "230", "180", "180", "0"}}));

    // The second bill straight from the grid by PRINT PREVIEW.
    typeHeader(f, "c");
    QTest::keyClicks(f->MF2, "l");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    click(f->Command6);
    EXPECT_EQ(env.msgs.texts(), QStringList{"PRINT BILL"});
    ASSERT_EQ(previewed.size(), 1u);
    EXPECT_EQ(previewed[0].captions.value("lbl_col_ch_amt"), "0.00") << "no collection charge prints 0.00";
    EXPECT_EQ(tableRows(env.db(), "SALES", {"ITEM", "AMOUNT", "BILL_TOTAL", "DISC_AMT", "DISCP"}, "WHERE BILL_NO = 2"),
              (QList<QStringList>{{"LIPID PROFILE", "500", "500", "0", "0"}}));
    EXPECT_EQ(tableRows(env.db(), "DSALE", {"TOTAL", "NET_AMOUNT", "PAID", "DUE", "OUTSIDE_TOTAL"},
                        "WHERE BILL_NO = 2"),
              (QList<QStringList>{{"500", "500", "0", "500", "500"}}));
}

// The page printed after a save is made from the bill saved: its lines are the stored
// lines, its total, discount, net, paid and due the stored figures, and they add up
// (650 - 45.50 + 30 = 634.50; 600 paid leaves 34.50 due, 700 a refund of 65.50).
TEST_F(LabBillScreen, ThePrintedPageShowsTheStoredLinesAndFiguresAndTheyAddUp)
{
    struct Case
    {
        const char* paid;
        const char* dueCaption;
        const char* dueText;
        double due, refund;
    };
    FRMBILL* f = open();
    int billNo = 0;
    for (const Case& c :
         {Case{"600", "Amount Due", "34.50", 34.5, 0}, Case{"700", "Amount to be Refund", "65.50", 0, 65.5}}) {
        SCOPED_TRACE(c.paid);
        ++billNo;
        previewed.clear();
        typeHeader(f, "c");
        typeTests(f);
        QTest::keyClick(f->MF2, Qt::Key_F2);
        QTest::keyClicks(f->TXTDISP, "45.50");
        pressEnter(f->TXTDISP);
        QTest::keyClicks(f->TXTCOL_CH, "30");
        pressEnter(f->TXTCOL_CH);
        QTest::keyClicks(f->txtpay, c.paid);
        pressEnter(f->txtpay);
        env.answer(MessageBox::Yes); // PRINT BILL
        pressEnter(f->Command6);
        ASSERT_EQ(previewed.size(), 1u);
        const auto laidOut = namedreport::pages(previewed[0], app().Rpt);
        ASSERT_TRUE(laidOut.ok()) << laidOut.error().toStdString();
        ASSERT_EQ(laidOut->pages.size(), 1);
        const report::Page& page = laidOut->pages.front();
        auto shown = [&page](const char* control) { return page.textsOf(QLatin1String(control)).join('|'); };

        const QString where = QStringLiteral("WHERE BILL_NO = %1").arg(billNo);
        const QList<QStringList> stored = tableRows(env.db(), "SALES", {"SL", "ITEM", "RATE", "AMOUNT"}, where);
        ASSERT_EQ(stored.size(), 2);
        QStringList sl, item, amount;
        double linesSum = 0;
        for (const QStringList& r : stored) {
            sl << r[0];
            item << r[1];
            amount << QString::number(r[3].toDouble(), 'f', 2);
            linesSum += r[3].toDouble();
        }
        EXPECT_EQ(shown("SL"), sl.join('|'));
        EXPECT_EQ(shown("ITEM"), item.join('|'));
        EXPECT_EQ(shown("AMOUNT"), amount.join('|')) << "each line as the page formats its amount";

        const QStringList totals =
            tableRows(env.db(), "DSALE", {"TOTAL", "DISCP", "NET_AMOUNT", "PAID", "DUE", "REFUND"}, where).value(0);
        ASSERT_EQ(totals.size(), 6);
        EXPECT_EQ(shown("lblAMT"), "650.00") << "every figure in the one money text";
        EXPECT_EQ(shown("lbldisamt"), "45.50");
        EXPECT_EQ(shown("lbl_col_ch_amt"), "30.00");
        EXPECT_EQ(shown("lblDistot"), "604.50") << "the total less the discount, without the charge";
        EXPECT_EQ(shown("lblNET"), "634.50");
        EXPECT_EQ(shown("lblPAY"), QLatin1String(c.paid) + ".00");
        EXPECT_EQ(shown("lblDR"), c.dueCaption);
        EXPECT_EQ(shown("lblDRm"), c.dueText);
        // The page agrees with the stored rows and with itself.
        EXPECT_DOUBLE_EQ(shown("lblAMT").toDouble(), totals[0].toDouble());
        EXPECT_DOUBLE_EQ(shown("lblAMT").toDouble(), linesSum);
        EXPECT_DOUBLE_EQ(shown("lbldisamt").toDouble(), totals[1].toDouble());
        EXPECT_DOUBLE_EQ(shown("lblNET").toDouble(), totals[2].toDouble());
        EXPECT_DOUBLE_EQ(shown("lblAMT").toDouble() - shown("lbldisamt").toDouble(), shown("lblDistot").toDouble());
        EXPECT_DOUBLE_EQ(shown("lblDistot").toDouble() + shown("lbl_col_ch_amt").toDouble(),
                         shown("lblNET").toDouble());
        EXPECT_DOUBLE_EQ(shown("lblPAY").toDouble(), totals[3].toDouble());
        EXPECT_DOUBLE_EQ(totals[4].toDouble(), c.due);
        EXPECT_DOUBLE_EQ(totals[5].toDouble(), c.refund);
        EXPECT_DOUBLE_EQ(shown("lblDRm").toDouble(), c.due + c.refund);
    }
}

TEST_F(LabBillScreen, TheSupervisorPasswordIsCheckedAgainstItsStoredHash)
{
    env.exec("UPDATE RPT SET DPASS = ?", {passwordhash::hash("Boss1")});
    const QString stored = env.scalar("SELECT DPASS FROM RPT").toString();
    struct Case
    {
        QString typed;
        bool unlocks;
    };
    for (const Case& c : {Case{"boss1", false}, Case{stored, false}, Case{"Boss1", true}}) {
        SCOPED_TRACE(c.typed.toStdString());
        FRMBILL* f = open();
        env.msgs.clear();
        click(f->txtname);
        QTest::keyClick(f->txtname, Qt::Key_F10);
        ASSERT_EQ(focused(), f->TXTPASS);
        QTest::keyClicks(f->TXTPASS, c.typed);
        pressEnter(f->TXTPASS);
        EXPECT_EQ(f->TXTKOT->isEnabled(), c.unlocks);
        EXPECT_EQ(env.msgs.texts(), c.unlocks ? QStringList() : QStringList{"YOUR ARE NOT AUTHORISED"});
        if (c.unlocks) {
            // A number typed and taken with Enter is the bill's; one left without Enter
            // gives the box its number back.
            EXPECT_EQ(focused(), f->TXTKOT);
            retype(f->TXTKOT, "7");
            pressEnter(f->TXTKOT);
            EXPECT_EQ(f->TXTKOT->text(), "7");
            retype(f->TXTKOT, "9");
            click(f->TXTRDT);
            EXPECT_EQ(f->TXTKOT->text(), "7");
        }
        forms().unloadAll();
    }
}

TEST_F(LabBillScreen, ASupervisorPasswordStillInClearTextIsHashedAtItsFirstGoodMatch)
{
    env.exec("UPDATE RPT SET DPASS = 'Boss1'");
    const auto unlockWith = [&](const QString& typed) {
        FRMBILL* f = open();
        click(f->txtname);
        QTest::keyClick(f->txtname, Qt::Key_F10);
        EXPECT_EQ(focused(), f->TXTPASS);
        QTest::keyClicks(f->TXTPASS, typed);
        pressEnter(f->TXTPASS);
        const bool unlocked = f->TXTKOT->isEnabled();
        forms().unloadAll();
        return unlocked;
    };
    EXPECT_FALSE(unlockWith("boss1"));
    EXPECT_EQ(env.scalar("SELECT DPASS FROM RPT").toString(), "Boss1") << "a wrong password changes nothing";
    EXPECT_TRUE(unlockWith("Boss1"));
    const QString stored = env.scalar("SELECT DPASS FROM RPT").toString();
    EXPECT_TRUE(passwordhash::isHashed(stored)) << stored.toStdString();
    EXPECT_TRUE(passwordhash::matches(stored, "Boss1"));
    // The hash opens as the password did; its text is no password.
    EXPECT_TRUE(unlockWith("Boss1"));
    EXPECT_FALSE(unlockWith(stored));
    EXPECT_EQ(env.scalar("SELECT DPASS FROM RPT").toString(), stored);
}

// The supervisor's password opens the bill number box (F10 in Name).
void unlockNumber(FRMBILL* f, const char* password = "Boss1")
{
    QTest::mouseClick(f->txtname, Qt::LeftButton);
    QTest::keyClick(f->txtname, Qt::Key_F10);
    QTest::keyClicks(f->TXTPASS, password);
    pressEnter(f->TXTPASS);
}

// A number none holds typed into the opened box is the new bill's; when another desk
// stores a bill under it meanwhile, the save replaces that bill only after the clerk
// agrees.
TEST_F(LabBillScreen, ATypedNumberAnotherDeskStoredMeanwhileIsReplacedOnlyAfterTheClerkAgrees)
{
    env.exec("UPDATE RPT SET DPASS = ?", {passwordhash::hash("Boss1")});
    FRMBILL* f = open();
    unlockNumber(f);
    ASSERT_EQ(focused(), f->TXTKOT);
    retype(f->TXTKOT, "5");
    pressEnter(f->TXTKOT);
    EXPECT_EQ(focused(), f->TXTRDT);
    EXPECT_EQ(f->TXTKOT->text(), "5");
    typeHeader(f, "g");
    typeTests(f);
    {
        hospital::LabBill other = f->bill({}, {});
        other.billNo = 5;
        other.ref = "77";
        other.name = "AT ANOTHER DESK";
        other.lines = {*hospital::LabLine::read({"ECG", "1", "90", "90"})};
        db::Tx tx(db::data());
        ASSERT_TRUE(hospital::saveLabBill(tx, other, hospital::LabNumber::Typed));
        ASSERT_TRUE(tx.commit());
    }
    QTest::keyClick(f->MF2, Qt::Key_F2);
    const auto first = tableRows(env.db(), "SALES", {"BILL_NO", "ITEM", "AMOUNT", "PAT_TYPE"});
    env.msgs.clear();
    env.answer(MessageBox::No); // REPLACE IT
    QTest::keyClick(f->TXTDISP, Qt::Key_F2);
    EXPECT_EQ(env.msgs.texts(), QStringList{"BILL NO. 5 IS ALREADY SAVED. REPLACE IT"});
    EXPECT_EQ(tableRows(env.db(), "SALES", {"BILL_NO", "ITEM", "AMOUNT", "PAT_TYPE"}), first);
    EXPECT_EQ(f->txtname->text(), "RAM O'NEIL");

    env.msgs.clear();
    env.answer(MessageBox::Yes); // REPLACE IT
    env.answer(MessageBox::No);  // PRINT BILL
    QTest::keyClick(f->TXTDISP, Qt::Key_F2);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"BILL NO. 5 IS ALREADY SAVED. REPLACE IT", "PRINT BILL"}));
    EXPECT_EQ(tableRows(env.db(), "SALES", {"BILL_NO", "ITEM", "AMOUNT", "PAT_TYPE"}),
              (QList<QStringList>{{"5", "CBC", "200", "GENERAL"}, {"5", "LIPID PROFILE", "600", "GENERAL"}}));
    EXPECT_EQ(env.count("DSALE"), 1);
}

// Once the box is open, a saved bill's number and Enter reopen it as it was saved (asking
// first over a bill being typed); walked by Enter from its date to PRINT PREVIEW and saved
// unchanged it writes the very rows it was read from; a change is stored over it under
// its number; the bill after it is a fresh one of today.
TEST_F(LabBillScreen, ASavedBillIsReopenedByItsNumberAndSavedUnchangedWritesItsRowsAgain)
{
    FRMBILL* f = openOnBillOneSaved();
    ASSERT_EQ(env.count("DSALE"), 1);
    const auto rows = [this] {
        return QList<QList<QStringList>>{tableRows(env.db(), "SALES", {}, {}, "BILL_NO, SL"),
                                         tableRows(env.db(), "DSALE", {}, {}, "BILL_NO")};
    };
    const auto saved = rows();

    // A bill begun, then the saved one asked for.
    click(f->TXTMOB);
    QTest::keyClicks(f->TXTMOB, "9");
    unlockNumber(f);
    ASSERT_EQ(focused(), f->TXTKOT);
    retype(f->TXTKOT, "1");
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    pressEnter(f->TXTKOT);
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE LINES ON THE SCREEN ARE NOT SAVED. LOAD BILL NO. 1 ?"});
    EXPECT_EQ(focused(), f->TXTRDT);
    const QStringList shown{f->TXTRDT->text(), f->TXTREF->text(), f->TXTMOB->text(), f->TXTSAMP->text(),
                            f->txtmr->text(),  f->txtname->text(), f->txtage->text(), f->txtyfm->text(),
                            f->TXTINV->text(), f->TXT_SALES_PER->text(), f->MF2->text(1, 0), f->LBLTOT->text(),
                            f->TXTDISP->text(), f->TXTCOL_CH->text(), f->LBLDISTOT->text(), f->txtpay->text(),
                            f->lbldue->text()};
    EXPECT_EQ(shown, (QStringList{"05/03/2024", "1", "98300", "CGS", "Mr. ", "RAM O'NEIL", "40", "Yrs./M",
                                  "D1 DR SEN", "D2 DR AMAR NATH", "LIPID PROFILE", "650.00", "45.50", "30.00",
                                  "634.50", "600.00", "34.50"}));

    // Nothing typed on it: Esc would close at once; Enter along its boxes changes nothing.
    env.msgs.clear();
    for (QWidget* from : std::initializer_list<QWidget*>{f->TXTRDT, f->TXTREF, f->TXTMOB, f->TXTSAMP, f->txtmr,
                                                          f->txtname, f->txtage, f->List2, f->txtyfm, f->TXTINV}) {
        ASSERT_EQ(focused(), from) << from->objectName().toStdString();
        pressEnter(from);
    }
    // Enter alone across the grid: over each test's cells, then the bare Enter on the
    // empty line after them goes on to the DISCOUNT, taking no test.
    ASSERT_EQ(focused(), f->MF2);
    for (int i = 0; i < 60 && focused() == f->MF2; ++i) {
        ASSERT_FALSE(f->List1->isVisible()) << "Enter " << i << " opened the test list";
        pressEnter(focused());
    }
    EXPECT_EQ(f->MF2->text(2, 0), "") << "no test was taken that nobody chose";
    for (QWidget* from : std::initializer_list<QWidget*>{f->TXTDISP, f->TXTCOL_CH, f->txtpay}) {
        ASSERT_EQ(focused(), from) << from->objectName().toStdString();
        pressEnter(from);
    }
    ASSERT_EQ(focused(), f->Command6);
    EXPECT_EQ(env.msgs.texts(), QStringList());
    env.answer(MessageBox::No); // PRINT BILL
    pressEnter(f->Command6);
    EXPECT_EQ(env.msgs.texts(), QStringList{"PRINT BILL"});
    EXPECT_EQ(rows(), saved);
    EXPECT_EQ(f->TXTRDT->date(), QDate::currentDate()) << "the next bill is today's";
    EXPECT_EQ(f->TXTKOT->text(), "2");

    // Reopened again and paid up: stored over bill 1, the due said as 0.00.
    retype(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    ASSERT_EQ(f->txtname->text(), "RAM O'NEIL");
    click(f->txtpay);
    retype(f->txtpay, "634.50");
    pressEnter(f->txtpay);
    EXPECT_EQ(f->lbldue->text(), "0.00");
    EXPECT_TRUE(f->lblrefund->text().isEmpty());
    env.answer(MessageBox::No); // PRINT BILL
    pressEnter(f->Command6);
    EXPECT_EQ(tableRows(env.db(), "DSALE", {"BILL_NO", "BILL_DT", "PAID", "DUE", "REFUND"}),
              (QList<QStringList>{{"1", "2024-03-05", "634.5", "0", "0"}}));
    EXPECT_EQ(tableRows(env.db(), "SALES", {"BILL_NO", "ITEM", "D_USER"}),
              (QList<QStringList>{{"1", "CBC", "MANAGER"}, {"1", "LIPID PROFILE", "MANAGER"}}));
}

// DELETE acts on a bill the supervisor's password reopened, by the rights table: MANAGER
// is told who may; SUPERVISOR is asked about the bill by name, No by default keeps it,
// Yes takes its lines and totals and its number is not proposed again.
TEST_F(LabBillScreen, AReopenedBillIsDeletedByWhoMayAfterAQuestionNamingIt)
{
    FRMBILL* f = openOnBillOneSaved();
    ASSERT_EQ(env.count("DSALE"), 1);
    const auto stored = [this] { return std::pair{env.count("SALES"), env.count("DSALE")}; };

    unlockNumber(f);
    retype(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    ASSERT_EQ(f->txtname->text(), "RAM O'NEIL");
    env.msgs.clear();
    click(f->CMDDEL);
    EXPECT_EQ(env.msgs.texts(), QStringList{rights::refusalText(rights::Step::DeleteLabBill, "ADM")});
    EXPECT_EQ(stored(), std::pair(2, 1));

    env.signInAs(rights::Supervisor);
    const QString question = deletewords::question(hospital::LabDeleteQuestion.arg(1), *hospital::labBillNamed(env.db(), 1));
    EXPECT_TRUE(question.contains("RAM O'NEIL") && question.contains("634.50")) << question.toStdString();
    env.msgs.clear();
    env.answer(MessageBox::No);
    click(f->CMDDEL);
    EXPECT_EQ(env.msgs.texts(), QStringList{question});
    EXPECT_EQ(stored(), std::pair(2, 1));
    EXPECT_EQ(f->txtname->text(), "RAM O'NEIL");

    env.msgs.clear();
    env.answer(MessageBox::Yes);
    click(f->CMDDEL);
    EXPECT_EQ(env.msgs.texts(), (QStringList{question, hospital::LabDeleted.arg(1)}));
    EXPECT_EQ(stored(), std::pair(0, 0));
    EXPECT_EQ(f->txtname->text(), "");
    EXPECT_EQ(f->TXTKOT->text(), "2") << "the deleted bill's number is not proposed again";
    EXPECT_EQ(f->TXTREF->text(), "2") << "nor its reference, the patient's lab id";
    env.msgs.clear();
    click(f->CMDDEL);
    EXPECT_EQ(env.msgs.texts(), QStringList{billload::nothingLoadedMessage("BILL")}) << "a new bill is no stored one";
}

// The amount cell is the clerk's, but a test with an amount has a quantity: SAVE refuses
// one whose QTY was made 0, in the store's words, the cursor on that QTY.
TEST_F(LabBillScreen, ATestWithAnAmountAndNoQuantityIsRefusedAtSave)
{
    FRMBILL* f = open();
    typeHeader(f, "g");
    typeTests(f);
    clickCellInSight(f->MF2, 1, hospital::QTY);
    QTest::keyClicks(f->MF2, "0");
    pressEnter(f->Text2);
    clickCellInSight(f->MF2, 1, hospital::AMOUNT);
    QTest::keyClicks(f->MF2, "3");
    QTest::keyClicks(f->Text2, "25.25");
    pressEnter(f->Text2);
    ASSERT_EQ(f->MF2->text(1, hospital::QTY), "0");
    ASSERT_EQ(f->MF2->text(1, hospital::AMOUNT), "325.25");
    env.msgs.clear();
    QTest::keyClick(f->MF2, Qt::Key_F2);
    env.answer(MessageBox::No); // PRINT BILL, were it saved
    QTest::keyClick(f->TXTDISP, Qt::Key_F2);
    EXPECT_EQ(env.msgs.texts(), QStringList{"LINE 2 HAS AN AMOUNT BUT NO QUANTITY"});
    EXPECT_EQ(env.count("SALES"), 0);
    EXPECT_EQ(focused(), f->MF2);
    EXPECT_EQ(f->MF2->currentRow(), 1);
    EXPECT_EQ(f->MF2->currentColumn(), int(hospital::QTY));
}

// A new installation has no supervisor password: F10 says who sets one and where, and
// opens nothing; once it is set, F10 opens the box on the screen already open.
TEST_F(LabBillScreen, WithoutASupervisorPasswordF10SaysWhereOneIsSet)
{
    env.exec("UPDATE RPT SET DPASS = ''");
    FRMBILL* f = open();
    EXPECT_FALSE(f->TXTKOT->isEnabled());
    EXPECT_EQ(f->findChild<QLabel*>("LockNote")->text(), hospital::LabNumberLock);
    click(f->txtname);
    QTest::keyClick(f->txtname, Qt::Key_F10);
    EXPECT_EQ(env.msgs.texts(), QStringList{hospital::LabNoSupervisorPassword});
    EXPECT_FALSE(f->Frame1->isVisible());
    EXPECT_EQ(focused(), f->txtname);
    env.exec("UPDATE RPT SET DPASS = ?", {passwordhash::hash("Boss1")});
    unlockNumber(f);
    EXPECT_TRUE(f->TXTKOT->isEnabled());
    EXPECT_EQ(focused(), f->TXTKOT);
}

TEST_F(LabBillScreen, TheMessageBoxClearsToEmptyAndForgetsADeletedTestAndTheNoRowIsAMarkerOnly)
{
    addNoRow();
    FRMBILL* f = open();
    typeHeader(f, "c");
    typeTests(f);
    const QString before = f->TXT_MSG->text();
    ASSERT_TRUE(before.endsWith("CBC, LIP")) << before.toStdString();
    clickCellInSight(f->MF2, 1, 0);
    QTest::keyClick(f->MF2, Qt::Key_F7);
    EXPECT_EQ(f->TXT_MSG->text(), before.chopped(5));
    clickCellInSight(f->MF2, 0, 0);
    QTest::keyClick(f->MF2, Qt::Key_F7);
    EXPECT_FALSE(f->TXT_MSG->text().contains("CBC")) << f->TXT_MSG->text().toStdString();

    // The editor's Enter on the master's "NO" row writes "NO" alone.
    clickCellInSight(f->MF2, 0, 0);
    QTest::keyClicks(f->MF2, "N");
    QTest::keyClicks(f->Text2, "O");
    ASSERT_EQ(f->List1->currentItem()->text(), "NO");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    QStringList line;
    for (int c = 0; c < 4; ++c)
        line << f->MF2->text(0, c);
    EXPECT_EQ(line, (QStringList{"NO", "", "", ""}));
    EXPECT_EQ(f->LBLTOT->text(), "0.00");

    click(f->cmd_clear);
    EXPECT_EQ(f->TXT_MSG->text(), "");
    EXPECT_EQ(focused(), f->TXT_MSG);
}

TEST(LabLayout, EveryControlOfTheLayoutsLiesWithinThePrintableWidth)
{
    QDirIterator it(QStringLiteral(":/reports"), {QStringLiteral("*.json")});
    int checked = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        const auto loaded = report::loadLayout(path);
        ASSERT_TRUE(loaded) << path.toStdString();
        // A wide layout that asks to fit is checked as it is laid out, scaled to the paper.
        const report::Layout fitted = report::fittedToWidth(*loaded);
        const report::Layout* layout = &fitted;
        const int width = layout->paperSize().width() - layout->marginLeft - layout->marginRight;
        for (const report::Section* s : {&layout->reportHeader, &layout->pageHeader, &layout->detail,
                                         &layout->pageFooter, &layout->reportFooter})
            for (const report::Control& c : s->controls)
                EXPECT_LE(c.rect.right() + 1, width) << layout->name.toStdString() << " " << c.name.toStdString();
        ++checked;
    }
    EXPECT_GE(checked, 17);
}

} // namespace

namespace {

// F2 in the discount box saves: a footer text that is no amount is refused first, in its
// box, naming it and the text, and nothing is stored; a grouped charge is read whole.
TEST_F(LabBillScreen, AFooterTextThatIsNoAmountIsRefusedBeforeTheSaveAndAGroupedOneReadWhole)
{
    FRMBILL* f = open();
    typeHeader(f, "c");
    QTest::keyClicks(f->MF2, "a");
    QTest::keyClicks(f->Text2, "lb");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    ASSERT_EQ(f->LBLTOT->text(), "80.00");
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_EQ(focused(), f->TXTDISP);
    QTest::keyClicks(f->TXTDISP, "12x");
    env.msgs.clear();
    QTest::keyClick(f->TXTDISP, Qt::Key_F2);
    EXPECT_EQ(env.msgs.texts(), QStringList{money::refusal("DISCOUNT", "12x")});
    EXPECT_EQ(focused(), f->TXTDISP);
    EXPECT_EQ(f->TXTDISP->selectedText(), "12x");
    EXPECT_EQ(env.count("DSALE"), 0);

    retype(f->TXTDISP, "0");
    pressEnter(f->TXTDISP);
    ASSERT_EQ(focused(), f->TXTCOL_CH);
    QTest::keyClicks(f->TXTCOL_CH, "1,250");
    pressEnter(f->TXTCOL_CH);
    EXPECT_EQ(f->LBLDISTOT->text(), "1,330.00");
    env.answer(MessageBox::No); // PRINT BILL
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    EXPECT_EQ(tableRows(env.db(), "DSALE", {"BILL_NO", "TOTAL", "NET_AMOUNT"}),
              (QList<QStringList>{{"1", "80", "1330"}}));
}

} // namespace

namespace {

TEST_F(LabBillScreen, AnAgeThatIsNoNumberIsNeverStoredAsTyped)
{
    FRMBILL* f = open();
    typeHeader(f, "c");
    typeTests(f);
    // The age typed over and left by a click, never by its Enter.
    click(f->txtage);
    retype(f->txtage, "4x");
    click(f->txtname);
    env.msgs.clear();
    click(f->Command3);
    EXPECT_EQ(env.msgs.texts(), QStringList{hospital::labAgeRefusal("4x")});
    EXPECT_EQ(env.count("SALES"), 0);
    EXPECT_EQ(focused(), f->txtage);
    EXPECT_EQ(f->txtage->selectedText(), "4x");

    retype(f->txtage, "41");
    env.answer(MessageBox::No); // PRINT BILL
    click(f->Command3);
    EXPECT_EQ(tableRows(env.db(), "SALES", {"AGE"}), (QList<QStringList>{{"41"}, {"41"}}));
}

} // namespace

namespace {

// A quantity, rate or amount cell refuses a text that is no amount, one past the largest,
// and a figure that works the line or the bill out past the one limit, whether it is
// left by Enter or by a click elsewhere: the refusal names the cell or the line, the cell
// keeps its figure, the total stands, and SAVE stores the figures the cells kept.
TEST_F(LabBillScreen, ALineFigureCellRefusesWhatItCannotHoldByEnterAndByAClick)
{
    FRMBILL* f = open();
    typeHeader(f, "c");
    typeTests(f);
    const QStringList before{f->MF2->text(0, hospital::QTY), f->MF2->text(0, hospital::RATE),
                             f->MF2->text(0, hospital::AMOUNT)};
    ASSERT_EQ(before, (QStringList{"1", "150.00", "150.00"}));
    struct Case
    {
        int column;
        const char* typed;
        QString refusal;
    };
    const auto reader = [f](int column, const char* typed) {
        return cellreader::read(typed, f->MF2->column(column).title).refusal;
    };
    const auto past = [](double total) { return docguard::totalRefusal(QStringLiteral("LINE 1"), total); };
    QList<Case> cases;
    for (const int column : {hospital::QTY, hospital::RATE, hospital::AMOUNT})
        for (const char* typed : {"12x", "9999999999999"})
            cases.push_back({column, typed, reader(column, typed)});
    cases.push_back({hospital::QTY, "99999999999", past(99999999999.0 * 150 + 500)});
    cases.push_back({hospital::RATE, "999999999999", past(999999999999.0 + 500)});
    cases.push_back({hospital::AMOUNT, "999999999999", past(999999999999.0 + 500)});
    for (const Case& c : cases)
        for (const bool byClick : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.column).arg(c.typed, byClick ? "click" : "Enter").toStdString());
            ASSERT_FALSE(c.refusal.isEmpty());
            clickCellInSight(f->MF2, 0, c.column);
            QTest::keyClicks(f->MF2, QString(c.typed).left(1));
            ASSERT_TRUE(f->MF2->editing());
            QTest::keyClicks(f->Text2, QString(c.typed).mid(1));
            env.msgs.clear();
            if (byClick)
                click(f->TXTDISP);
            else
                QTest::keyClick(f->Text2, Qt::Key_Return);
            EXPECT_EQ(env.msgs.texts(), QStringList{c.refusal});
            EXPECT_FALSE(f->MF2->editing());
            EXPECT_EQ(f->MF2->text(0, c.column), before[c.column - hospital::QTY]);
            EXPECT_EQ(focused(), f->MF2);
            EXPECT_EQ(f->LBLTOT->text(), "650.00");
        }
    // A figure that fits is taken as before: the amount worked out, the total with it.
    clickCellInSight(f->MF2, 0, hospital::QTY);
    QTest::keyClicks(f->MF2, "2");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    EXPECT_EQ(f->MF2->text(0, hospital::AMOUNT), "300.00");
    EXPECT_EQ(f->LBLTOT->text(), "800.00");
    env.answer(MessageBox::No); // PRINT BILL
    click(f->Command3);
    EXPECT_EQ(tableRows(env.db(), "SALES", {"ITEM", "QTY", "RATE", "AMOUNT"}),
              (QList<QStringList>{{"CBC", "2", "150", "300"}, {"LIPID PROFILE", "1", "500", "500"}}));
}

} // namespace

namespace {

// Everything the clerk reads on the bill but its numbers: every box and label in sight
// (the bill and reference numbers aside) and the grid's cells.
QStringList screenShown(FRMBILL* f)
{
    QStringList out;
    for (QLineEdit* box : f->findChildren<QLineEdit*>())
        if (box->isVisible() && box != f->TXTKOT && box != f->TXTREF && box != f->TXTRDT)
            out << box->objectName() + "=" + box->text();
    for (QLabel* l : f->findChildren<QLabel*>())
        if (l->isVisible() && l != f->lblrefpp)
            out << l->objectName() + "=" + l->text();
    for (QWidget* w : f->findChildren<QWidget*>())
        if (w->isVisible() && qobject_cast<QListWidget*>(w))
            out << w->objectName() + " shown";
    for (const QStringList& row : f->MF2->rows())
        out << row.join('|');
    return out;
}

// The bill a save leaves is the bill the screen opens on: nothing of the last patient
// stays, his age, sex, salutation, referrer and collection charge among them, and the
// next bill stores none of them.
TEST_F(LabBillScreen, TheBillASaveLeavesIsTheOneTheScreenOpensOn)
{
    FRMBILL* f = open();
    const QStringList opened = screenShown(f);
    typeHeader(f, "c");
    typeTests(f);
    typeFooterAndSave(f, "10", "20", "");
    ASSERT_EQ(tableRows(env.db(), "SALES", {"COL_CHARGE", "AGE", "REFERRER"}, "WHERE SL = 1"),
              (QList<QStringList>{{"20", "40", "D2 DR AMAR NATH"}}));
    EXPECT_EQ(screenShown(f), opened);
    EXPECT_EQ(f->TXTDISP->text(), "0.00");
    EXPECT_EQ(f->txtpay->text(), "0.00");
    EXPECT_TRUE(f->TXTCOL_CH->text().isEmpty());

    // The next patient's bill, typed without age, salutation or charge, stores none.
    typeToName(f, "sita");
    clickCellInSight(f->MF2, 0, 0);
    QTest::keyClicks(f->MF2, "a");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    env.answer(MessageBox::No); // PRINT BILL
    click(f->Command3);
    EXPECT_EQ(tableRows(env.db(), "SALES", {"SALUTATION", "AGE", "AGE_SEX", "REFERRER", "COL_CHARGE", "DISC_AMT"},
                        "WHERE BILL_NO = 2"),
              (QList<QStringList>{{" ", " ", " ", " ", "0", "0"}}));
    EXPECT_EQ(tableRows(env.db(), "DSALE", {"NET_AMOUNT", "DUE"}, "WHERE BILL_NO = 2"),
              (QList<QStringList>{{"90", "90"}}));
}

// Esc on a bill with nothing typed closes it at once, opened or after a save; anything
// typed in any box or cell is asked about first, and No keeps it.
TEST_F(LabBillScreen, EscClosesABillWithNothingTypedAtOnceAndAsksOverAnythingTyped)
{
    {
        FRMBILL* f = showActive<FRMBILL>();
        QTest::keyClick(f->TXTRDT, Qt::Key_Escape);
        EXPECT_EQ(env.msgs.texts(), QStringList());
        EXPECT_FALSE(f->isVisible());
    }
    {
        FRMBILL* f = open();
        typeHeader(f, "g");
        typeTests(f);
        env.answer(MessageBox::No); // PRINT BILL
        click(f->Command3);
        ASSERT_EQ(env.count("DSALE"), 1);
        env.msgs.clear();
        QTest::keyClick(f->TXTRDT, Qt::Key_Escape);
        EXPECT_EQ(env.msgs.texts(), QStringList());
        EXPECT_FALSE(f->isVisible());
    }
    struct Case
    {
        const char* box;
        const char* typed;
    };
    for (const Case& c : {Case{"TXTMOB", "9"}, Case{"txtname", "R"}, Case{"txtage", "4"}, Case{"TXTCOL_CH", "5"},
                          Case{"txtpay", "7"}, Case{"txtdisp", "1"}}) {
        SCOPED_TRACE(c.box);
        FRMBILL* f = showActive<FRMBILL>();
        auto* box = f->findChild<QLineEdit*>(c.box);
        ASSERT_NE(box, nullptr);
        // Brought there as by Tab: a figure shown is selected, the key types over it.
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box, c.typed);
        env.msgs.clear();
        env.answer(MessageBox::No);
        QTest::keyClick(box, Qt::Key_Escape);
        EXPECT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(box->text(), c.typed);
        forms().unloadAll();
    }
    // A test on the grid alone.
    FRMBILL* f = showActive<FRMBILL>();
    click(f->TXTSAMP);
    pressEnter(f->TXTSAMP);
    clickCellInSight(f->MF2, 0, 0);
    QTest::keyClicks(f->MF2, "a");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    ASSERT_EQ(f->MF2->text(0, 0), "ALBUMIN");
    quitsAfterAsking(f, f->MF2);
}

// One Esc over the doctor list, opened from the doctor box or the referrer box, by Enter
// or by typing, closes the list alone: the keyboard stays in the box, which keeps its
// text; the quit question comes at the next Esc.
TEST_F(LabBillScreen, OneEscOverTheDoctorListClosesItAloneAndTheNextAsksToQuit)
{
    struct Case
    {
        const char* box;
        const char* typed; // empty: Enter on the empty box shows the list
        bool down;         // then Down into the list
        const char* kept;
    };
    for (const Case& c : {Case{"TXTINV", "", true, " SELF"}, Case{"TXTINV", "", false, " SELF"},
                          Case{"TXTINV", "ama", false, "ama"}, Case{"TXT_SALES_PER", "d", true, "d"},
                          Case{"TXT_SALES_PER", "se", false, "se"}}) {
        SCOPED_TRACE(std::string(c.box) + " \"" + c.typed + (c.down ? "\" Down" : "\""));
        FRMBILL* f = open();
        auto* box = f->findChild<QLineEdit*>(c.box);
        click(box);
        if (*c.typed)
            QTest::keyClicks(box, c.typed);
        else
            pressEnter(box);
        ASSERT_TRUE(f->DLIST->isVisible());
        if (c.down) {
            QTest::keyClick(box, Qt::Key_Down);
            ASSERT_EQ(focused(), f->DLIST);
        }
        env.msgs.clear();
        QTest::keyClick(focused(), Qt::Key_Escape);
        EXPECT_EQ(env.msgs.texts(), QStringList());
        EXPECT_FALSE(f->DLIST->isVisible());
        EXPECT_EQ(focused(), box);
        EXPECT_EQ(box->text(), c.kept);
        quitsAfterAsking(f, box); // a date was typed
        forms().unloadAll();
    }
}

// A discount above the tests' total is refused at its Enter, and at the save once the
// total fell below it after it was taken, in words naming both; nothing is stored.
TEST_F(LabBillScreen, ADiscountAboveTheTotalIsRefusedAtItsBoxAndAtTheSave)
{
    FRMBILL* f = open();
    typeHeader(f, "c");
    typeTests(f);
    ASSERT_EQ(f->LBLTOT->text(), "650.00");
    QTest::keyClick(f->MF2, Qt::Key_F2);
    const auto above = [](const char* discount, const char* total) {
        return QStringLiteral("THE DISCOUNT %1 IS MORE THAN THE TOTAL %2 OF THE TESTS: TYPE A DISCOUNT UP TO %2")
            .arg(QLatin1String(discount), QLatin1String(total));
    };
    for (const char* typed : {"1234567890", "650.01"}) {
        SCOPED_TRACE(typed);
        retype(f->TXTDISP, typed);
        env.msgs.clear();
        pressEnter(f->TXTDISP);
        EXPECT_EQ(env.msgs.texts(),
                  QStringList{above(typed == QLatin1String("650.01") ? "650.01" : "1,23,45,67,890.00", "650.00")});
        EXPECT_EQ(focused(), f->TXTDISP);
        EXPECT_EQ(f->TXTDISP->selectedText(), typed);
        EXPECT_TRUE(f->LBLDISTOT->text().isEmpty()) << "the footer is not worked out from it";
    }
    retype(f->TXTDISP, "650");
    pressEnter(f->TXTDISP);
    EXPECT_EQ(focused(), f->TXTCOL_CH);
    EXPECT_EQ(f->LBLDISTOT->text(), "0.00");
    // The lipid profile deleted: the discount now passes the total.
    clickCellInSight(f->MF2, 1, 0);
    QTest::keyClick(f->MF2, Qt::Key_F7);
    ASSERT_EQ(f->LBLTOT->text(), "150.00");
    env.msgs.clear();
    click(f->Command3);
    EXPECT_EQ(env.msgs.texts(), QStringList{above("650.00", "150.00")});
    EXPECT_EQ(focused(), f->TXTDISP);
    EXPECT_EQ(env.count("SALES"), 0);
}

} // namespace
