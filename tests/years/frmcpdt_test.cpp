#include "app/frmd.h"
#include "common/firm/appstate.h"
#include "formdriver.h"
#include "realmessageboxes.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "testenv.h"
#include "workingyear.h"
#include "yeartest.h"
#include "years/frmcpdt.h"
#include "years/year_store.h"
#include "looks.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace yeartest;

namespace {

const QColor kFocus(255, 100, 100);

// Year 4 is the working year, the desktop shows it, the screen is open.
struct Fixture
{
    explicit Fixture(TestEnv& env)
    {
        makeYear(env, 4, 2024, "CITY HOSPITAL");
        // The program's start sets the GST mode and opens in the only year.
        env.startProgram();
        EXPECT_EQ(app().YearCode, 4);
        desk = forms().get<FRMD>();
        desk->fill();
        form = showActive<FRMCPDT>();
    }
    FRMD* desk;
    FRMCPDT* form;
};

// Enter down the boxes from where the focus stands to SAVE, and Enter on it: a click on
// SAVE from the name or the year would only move on to the next box.
void saveByEnter(FRMCPDT* f)
{
    for (int i = 0; i < 20 && !f->Command1->hasFocus(); ++i)
        ASSERT_TRUE(typeIntoFocus("\n"));
    ASSERT_TRUE(f->Command1->hasFocus());
    pressEnter(f->Command1);
}

} // namespace

TEST(FRMCPDT, OpensOnTheWorkingYearsRecord)
{
    TestEnv env;
    Fixture x(env);
    FRMCPDT* f = x.form;
    EXPECT_TRUE(f->TXT_COMP->hasFocus());
    EXPECT_EQ(backColor(f->TXT_COMP), kFocus);
    EXPECT_EQ(f->TXT_COMP->text(), "CITY HOSPITAL");
    EXPECT_EQ(f->TXTAD1->text(), labelOf(2024));
    EXPECT_EQ(f->TXTMOBILE->text(), "90000004");
    EXPECT_EQ(f->TXTTIN->text(), "TIN4");
    EXPECT_EQ(f->TXT_INV_SER->text(), "S4/");
}

TEST(FRMCPDT, TheEnterChainEndsOnSaveAndSaveStoresAndShows)
{
    TestEnv env;
    Fixture x(env);
    FRMCPDT* f = x.form;
    const QString title = x.desk->LABEL3->text();
    typeOver(f->TXT_COMP, "D'SOUZA CLINIC");
    // Enter from the name goes on to the address: the keys typed next are no year label.
    ASSERT_TRUE(typeIntoFocus("\n7"));
    EXPECT_TRUE(f->TXTAD2->hasFocus());
    EXPECT_TRUE(f->TXTAD2->text().endsWith("7")) << f->TXTAD2->text().toStdString();
    EXPECT_EQ(f->TXTAD1->text(), labelOf(2024));
    typeOver(f->TXTAD2, "Road 4");
    // The label is renamed from the address by Up.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    ASSERT_TRUE(f->TXTAD1->hasFocus());
    typeOver(f->TXTAD1, "FY 2024-25");
    QLineEdit* chain[] = {f->TXTAD1, f->TXTAD2, f->TXTAD3, f->TXTAD4, f->TXTMOBILE, f->TXTEMAIL,
                          f->TXTIT,  f->TXTLST, f->TXTCST, f->TXTTIN, f->TXT_LOGO, f->TXT_INV_SER};
    for (QLineEdit* box : chain) {
        if (box == f->TXTEMAIL)
            typeOver(box, "");
        EXPECT_TRUE(box->hasFocus()) << box->objectName().toStdString();
        pressEnter(box);
    }
    EXPECT_TRUE(f->Command1->hasFocus());
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    pressEnter(f->Command1);
    EXPECT_EQ(env.msgs.texts(), QStringList{"Data saved successfully"});

    EXPECT_EQ(env.scalar("SELECT COMP_N FROM FFYR WHERE YCODE = 4").toString(), "D'SOUZA CLINIC");
    EXPECT_EQ(env.scalar("SELECT CADD6 FROM FFYR WHERE YCODE = 4").toString(), " ");
    EXPECT_EQ(f->TXTEMAIL->text(), " ");
    EXPECT_EQ(f->TXT_COMP->text(), "D'SOUZA CLINIC");
    EXPECT_EQ(app().CompName, "D'SOUZA CLINIC");
    EXPECT_EQ(app().CompAdd6, " ");
    EXPECT_EQ(app().YearLabel, "FY 2024-25");
    EXPECT_EQ(x.desk->Label1->text(), "D'SOUZA CLINIC");
    EXPECT_EQ(x.desk->Label2->text(), "Road 4");
    EXPECT_EQ(x.desk->LBLFY->text(), "FY 2024-25");
    EXPECT_EQ(x.desk->LABEL3->text(), title);
    // Year selection now lists the year under its new label.
    EXPECT_EQ(years::listYears(env.db())->first().label, "FY 2024-25");
}

// The address has three lines: a fourth line typed on into the mobile box is refused
// there, saying where the address ends, so nothing below it shifts a box down.
TEST(FRMCPDT, AFourthAddressLineIsNotTakenAsTheMobileNumber)
{
    TestEnv env;
    Fixture x(env);
    FRMCPDT* f = x.form;
    typeOver(f->TXTAD1, "FY 2024-25");
    for (QLineEdit* box : {f->TXTAD1, f->TXTAD2, f->TXTAD3}) {
        ASSERT_TRUE(box->hasFocus()) << box->objectName().toStdString();
        pressEnter(box);
    }
    ASSERT_TRUE(f->TXTAD4->hasFocus());
    typeOver(f->TXTAD4, "PUNE 411001");
    pressEnter(f->TXTAD4);
    ASSERT_TRUE(f->TXTMOBILE->hasFocus());
    typeOver(f->TXTMOBILE, "MAHARASHTRA");
    pressEnter(f->TXTMOBILE);
    EXPECT_EQ(env.msgs.texts(),
              QStringList{"MOBILE NO \"MAHARASHTRA\" IS NOT A PHONE NUMBER: THE ADDRESS TAKES THREE LINES, THE BOXES ABOVE"});
    EXPECT_TRUE(f->TXTMOBILE->hasFocus());
    env.msgs.clear();
    typeOver(f->TXTMOBILE, "+91 98111-11111");
    pressEnter(f->TXTMOBILE);
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_TRUE(f->TXTEMAIL->hasFocus());
}

// Esc leaves the screen: at once when nothing was typed (or all of it saved); after a
// change it asks first, Enter alone keeping the change on the screen.
TEST(FRMCPDT, EscLeavesAndAsksFirstWhenATypedChangeIsNotSaved)
{
    TestEnv env;
    Fixture x(env);
    pressEsc(x.form->TXT_COMP);
    settle();
    EXPECT_FALSE(forms().isLoaded(FRMCPDT::Name));
    EXPECT_TRUE(env.msgs.texts().isEmpty());

    FRMCPDT* f = showActive<FRMCPDT>();
    // A click from the filled name sends the focus on to the year: the clerk tabs down.
    ASSERT_TRUE(tabTo(f->TXTMOBILE));
    typeOver(f->TXTMOBILE, "91111");
    ASSERT_TRUE(f->TXTMOBILE->hasFocus());
    env.msgs.enterWhenOut = true;
    pressEsc(f->TXTMOBILE);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
    EXPECT_TRUE(forms().isLoaded(FRMCPDT::Name));
    EXPECT_EQ(f->TXTMOBILE->text(), "91111");
    EXPECT_FALSE(closeWindow(f));
    EXPECT_TRUE(forms().isLoaded(FRMCPDT::Name));

    // Saved, nothing is lost: Esc leaves at once.
    env.msgs.clear();
    saveByEnter(f);
    EXPECT_EQ(env.msgs.texts(), QStringList{"Data saved successfully"});
    pressEsc(f->Command1);
    settle();
    EXPECT_FALSE(forms().isLoaded(FRMCPDT::Name));
    EXPECT_EQ(env.scalar("SELECT CADD5 FROM FFYR WHERE YCODE = 4").toString(), "91111");
}

TEST(FRMCPDT, NameAndYearMayNotBeLeftEmpty)
{
    TestEnv env;
    Fixture x(env);
    FRMCPDT* f = x.form;
    typeOver(f->TXT_COMP, "");
    pressEnter(f->TXT_COMP);
    EXPECT_EQ(env.msgs.texts(), QStringList{"COMPANY NAME IS BLANK"});
    EXPECT_EQ(env.msgs.shown.back().icon, MessageBox::Critical);
    EXPECT_TRUE(f->TXT_COMP->hasFocus());

    // Leaving by a click: the message, the focus back, the clicked box untouched.
    env.msgs.clear();
    QTest::mouseClick(f->TXTEMAIL, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"COMPANY NAME IS BLANK"});
    EXPECT_TRUE(f->TXT_COMP->hasFocus());
    EXPECT_EQ(backColor(f->TXT_COMP), kFocus);

    // Both empty: one message, and the focus stays put instead of bouncing.
    // The name's check refuses the click into the year box and keeps the focus; the keys
    // still empty the year, as no clerk's could: the screen as a record stored without
    // both opens.
    typeOver(f->TXTAD1, "");
    ASSERT_TRUE(f->TXT_COMP->hasFocus());
    env.msgs.clear();
    QTest::keyClick(f->TXT_COMP, Qt::Key_Tab);
    settle();
    EXPECT_EQ(env.msgs.texts(), QStringList{"COMPANY NAME IS BLANK"});
    EXPECT_TRUE(f->TXT_COMP->hasFocus());

    // Blanks are blank, at Enter and at a click elsewhere alike.
    env.msgs.clear();
    QTest::keyClicks(f->TXT_COMP, "   ");
    pressEnter(f->TXT_COMP);
    EXPECT_EQ(env.msgs.texts(), QStringList{"COMPANY NAME IS BLANK"});
    env.msgs.clear();
    QTest::mouseClick(f->TXTEMAIL, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"COMPANY NAME IS BLANK"});
    EXPECT_TRUE(f->TXT_COMP->hasFocus());

    // A filled box sends a click elsewhere on to the next box.
    env.msgs.clear();
    QTest::keyClicks(f->TXT_COMP, "X");
    QTest::mouseClick(f->TXTEMAIL, Qt::LeftButton);
    EXPECT_TRUE(f->TXTAD1->hasFocus());
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"FINANCIAL YEAR IS BLANK"});
    EXPECT_TRUE(f->TXTAD1->hasFocus());
    EXPECT_EQ(env.scalar("SELECT COMP_N FROM FFYR WHERE YCODE = 4").toString(), "CITY HOSPITAL");
}

TEST(FRMCPDT, UpOnReleaseAndTheColoursOfEachBox)
{
    TestEnv env;
    Fixture x(env);
    FRMCPDT* f = x.form;
    pressEnter(f->TXT_COMP);
    ASSERT_TRUE(f->TXTAD2->hasFocus());
    QTest::keyPress(f->TXTAD2, Qt::Key_Up);
    EXPECT_TRUE(f->TXTAD2->hasFocus()) << "the press alone does nothing";
    QTest::keyRelease(f->TXTAD2, Qt::Key_Up);
    EXPECT_TRUE(f->TXTAD1->hasFocus());
    EXPECT_EQ(backColor(f->TXTAD1), kFocus);
    EXPECT_EQ(backColor(f->TXTAD2), QColor(Qt::white));
    QTest::keyClick(f->TXTAD1, Qt::Key_Up);
    EXPECT_TRUE(f->TXTAD1->hasFocus());
    pressEnter(f->TXTAD1);
    for (QLineEdit* still : {f->TXT_LOGO, f->TXT_INV_SER}) {
        QTest::mouseClick(still, Qt::LeftButton);
        QTest::keyClick(still, Qt::Key_Up);
        EXPECT_TRUE(still->hasFocus()) << still->objectName().toStdString();
    }

    // The logo box has no colours of its own.
    const QColor logo = backColor(f->TXT_LOGO);
    QTest::mouseClick(f->TXT_LOGO, Qt::LeftButton);
    EXPECT_EQ(backColor(f->TXT_LOGO), logo);
    // A change of text turns the address lines white.
    QTest::mouseClick(f->TXTAD3, Qt::LeftButton);
    EXPECT_EQ(backColor(f->TXTAD3), kFocus);
    QTest::keyClicks(f->TXTAD3, "x");
    EXPECT_EQ(backColor(f->TXTAD3), QColor(Qt::white));

    // Enter and Tab part after the TIN.
    QTest::mouseClick(f->TXTTIN, Qt::LeftButton);
    pressEnter(f->TXTTIN);
    EXPECT_TRUE(f->TXT_LOGO->hasFocus());
    QTest::mouseClick(f->TXTTIN, Qt::LeftButton);
    QTest::keyClick(f->TXTTIN, Qt::Key_Tab);
    EXPECT_TRUE(f->Command1->hasFocus());

    // The name keeps its colour while typed into.
    QTest::mouseClick(f->TXT_COMP, Qt::LeftButton);
    QTest::keyClicks(f->TXT_COMP, "x");
    EXPECT_EQ(backColor(f->TXT_COMP), kFocus);
}

TEST(FRMCPDT, SaveWritesTheYearInForceAtTheClick)
{
    TestEnv env;
    Fixture x(env);
    makeYear(env, 5, 2025, "FIVE");
    ASSERT_TRUE(chooseYear(5));
    FRMCPDT* f = x.form;
    saveByEnter(f);
    EXPECT_EQ(env.msgs.texts(), QStringList{"Data saved successfully"});
    EXPECT_EQ(env.scalar("SELECT COMP_N FROM FFYR WHERE YCODE = 5").toString(), "CITY HOSPITAL");
    EXPECT_EQ(env.scalar("SELECT COMP_N FROM FFYR WHERE YCODE = 4").toString(), "CITY HOSPITAL");
    EXPECT_EQ(app().YearCode, 5);
    EXPECT_EQ(app().YearStart, QDate(2025, 4, 1));

    // A working year whose record went after it was selected (another desk deleted it):
    // nothing is saved and the screen says so.
    makeYear(env, 9, 2029, "NINE");
    ASSERT_TRUE(chooseYear(9));
    env.exec("DELETE FROM FFYR WHERE YCODE = 9");
    env.msgs.clear();
    saveByEnter(f);
    EXPECT_EQ(env.msgs.texts(), QStringList{"NOTHING SAVED: FINANCIAL YEAR 9 HAS NO RECORD"});
}

TEST(FRMCPDT, DetailsThatCannotBeReadAreSaidSoAndNeverSavedOver)
{
    TestEnv env;
    makeYear(env, 4, 2024, "CITY HOSPITAL");
    ASSERT_TRUE(chooseYear(4));
    env.exec("ALTER TABLE FFYR RENAME TO AWAY");
    FRMCPDT* f = showActive<FRMCPDT>();
    env.exec("ALTER TABLE AWAY RENAME TO FFYR");
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_TRUE(env.msgs.last().startsWith("COMPANY DETAILS NOT READ: ")) << env.msgs.last().toStdString();
    EXPECT_EQ(f->TXT_COMP->text(), "");
    typeOver(f->TXT_COMP, "OVERWRITTEN");
    typeOver(f->TXTAD1, "FY 2024-25");
    saveByEnter(f);
    EXPECT_EQ(env.msgs.last(), "DATA NOT SAVED: THE COMPANY DETAILS COULD NOT BE READ");
    EXPECT_EQ(env.scalar("SELECT COMP_N FROM FFYR WHERE YCODE = 4").toString(), "CITY HOSPITAL");
    EXPECT_EQ(env.scalar("SELECT CADD5 FROM FFYR WHERE YCODE = 4").toString(), "90000004");
}

TEST(FRMCPDT, MarkupTypedAsTheCompanyNameIsShownAsTypedOnTheDesktopAndInAMessage)
{
    TestEnv env;
    Fixture x(env);
    FRMCPDT* f = x.form;
    const QString name = "<B>CITY</B> &AMP; <FONT COLOR=RED>CO</FONT>";
    const QString year = "<H1>FY</H1>";
    typeOver(f->TXT_COMP, name);
    typeOver(f->TXTAD1, year);
    saveByEnter(f);
    ASSERT_EQ(env.msgs.texts(), QStringList{"Data saved successfully"});
    for (QLabel* label : {x.desk->Label1, x.desk->LBLFY}) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
        EXPECT_FALSE(label->text().isEmpty());
    }
    EXPECT_EQ(x.desk->Label1->text(), name);
    EXPECT_EQ(x.desk->LBLFY->text(), year);

    RealMessageBoxes boxes;
    boxes.answerNextWithEnter();
    MessageBox::show(app().CompName);
    EXPECT_EQ(boxes.texts, QStringList{name});
    EXPECT_EQ(boxes.formats, QList<Qt::TextFormat>{Qt::PlainText});
}
