/*
 * Opens the year list from its text box, takes a row or leaves, and checks that the working year
 * in app() and the labels on the desktop follow. The fixture stores the years, chooses year 5,
 * fills the desktop and shows the form, in that order, so that each test starts from a known year.
 * A small extra screen with a switchable quit question shows what happens to work left open during
 * a change of year. Closing is judged only after settle().
 */
#include "app/frmd.h"
#include "common/firm/appstate.h"
#include "common/form/keys/formworking.h"
#include "common/grid/picklist.h"
#include "formdriver.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "testenv.h"
#include "workingyear.h"
#include "yeartest.h"
#include "years/frmfysl.h"
#include "years/year_store.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace yeartest;

namespace {

// Years 3 to 5, working in 5, with the desktop loaded and showing it.
struct Fixture
{
    explicit Fixture(TestEnv& env)
    {
        makeYear(env, 3, 2023, "THREE");
        makeYear(env, 4, 2024, "FOUR");
        makeYear(env, 5, 2025, "FIVE");
        makeYear(env, 6, 2026, "SIX");
        // The doubled quote is SQL for one apostrophe, so the label reads Year '24. The null
        // address line is there to show that it arrives in app() as an empty text.
        env.exec("UPDATE FFYR SET REMARKS = 'Year ''24', CADD5 = NULL WHERE YCODE = 4");
        // The list is expected to show three rows, so a year whose REMARKS is null is not offered.
        env.exec("UPDATE FFYR SET REMARKS = NULL WHERE YCODE = 6");
        // EXPECT and not ASSERT, because the fatal kind returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(chooseYear(5));
        desk = forms().get<FRMD>();
        desk->fill();
        form = showActive<FRMFYSL>();
    }
    // Plain pointers that delete nothing. Once the form has closed, a test has to show it again
    // and use the new pointer.
    FRMD* desk;
    FRMFYSL* form;
};

QStringList listed(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// A screen that works in the year its opening hands it, and may be closed or not.
class YearScreen : public Form
{
public:
    static constexpr const char* Name = "YEARSCREEN";
    // Static, so that a test can set it before the screen exists; the quit question reads it at
    // the moment of closing, not when the screen is built.
    static inline bool mayGo = true;
    // Keeps the year seen while loading, so a test can tell whether a screen opened again took up
    // the new year.
    static inline int loadedInYear = 0;
    YearScreen() : Form(QString::fromLatin1(Name), Kind::TopLevel)
    {
        setQuitQuestion([] { return mayGo; });
    }

protected:
    void Form_Load() override { loadedInYear = working(*this).YearCode; }
};

bool closed()
{
    // Without this the form could still be registered while its closing is pending, and a test
    // would read the wrong answer.
    settle();
    return forms().loaded("FRMFYSL") == nullptr;
}

} // namespace

TEST(FRMFYSL, ChoosingARowSwitchesTheYearAndTheDesktop)
{
    TestEnv env;
    Fixture x(env);
    FRMFYSL* f = x.form;
    EXPECT_EQ(listed(f->FLIST), (QStringList{labelOf(2023), "Year '24", labelOf(2025)}));
    EXPECT_TRUE(f->FLIST->selectedItems().isEmpty());
    EXPECT_TRUE(f->txtfr->hasFocus());
    EXPECT_EQ(f->txtfr->text(), "");
    // Kept from before the choice, to show later that a change of year leaves this label alone.
    const QString title = x.desk->LABEL3->text();

    // The first key in the empty box opens the list at its first row.
    QTest::keyClick(f->txtfr, Qt::Key_Down);
    EXPECT_TRUE(f->FLIST->hasFocus());
    EXPECT_EQ(f->FLIST->currentRow(), 0);
    // Moves from row 0, year 3, to row 1, year 4, which Enter then takes.
    QTest::keyClick(f->FLIST, Qt::Key_Down);
    pressEnter(f->FLIST);

    const AppState& a = app();
    EXPECT_EQ(a.YearCode, 4);
    EXPECT_EQ(a.YearLabel, "Year '24");
    EXPECT_EQ(a.YearStart, QDate(2024, 4, 1));
    EXPECT_EQ(a.CompName, "FOUR");
    EXPECT_EQ(a.CompAdd5, "");
    EXPECT_EQ(a.LogoFile, "logo4.png");
    // The year taken, the screen closes; the desktop shows the year in force.
    EXPECT_TRUE(closed());
    EXPECT_EQ(x.desk->Label1->text(), "FOUR");
    EXPECT_EQ(x.desk->Label2->text(), "Road 4");
    EXPECT_EQ(x.desk->LBLFY->text(), "Year '24");
    EXPECT_EQ(x.desk->LABEL3->text(), title);
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

TEST(FRMFYSL, EnterInTheEmptyBoxFollowsTheListFlag)
{
    TestEnv env;
    Fixture x(env);
    FRMFYSL* f = x.form;
    pressEnter(f->txtfr);
    // Opening the list leaves the flag at -1, and this value decides what the next Enter in the
    // empty box does.
    EXPECT_EQ(pickListOf(f->txtfr)->opened(), -1);
    EXPECT_TRUE(f->FLIST->hasFocus());
    EXPECT_EQ(f->FLIST->currentRow(), 0);
    EXPECT_FALSE(closed());

    // With the flag left at -1 the empty box's Enter closes without a choice.
    QTest::mouseClick(f->txtfr, Qt::LeftButton);
    pressEnter(f->txtfr);
    EXPECT_TRUE(closed());
    EXPECT_EQ(app().YearCode, 5);
    EXPECT_EQ(x.desk->Label1->text(), "FIVE");
    // Leaving without a choice keeps year 5 and its company name, but the desktop's year label is
    // then empty.
    EXPECT_EQ(x.desk->LBLFY->text(), "");
}

TEST(FRMFYSL, TheNextOpeningsFirstEnterInTheEmptyBoxShowsTheListAgain)
{
    TestEnv env;
    Fixture x(env);
    pressEnter(x.form->txtfr);
    ASSERT_TRUE(x.form->FLIST->hasFocus());
    // Closes while the flag is still -1. If it lasted into the next opening, the first Enter there
    // would close the form instead of showing the list.
    ASSERT_TRUE(closeWindow(x.form));
    ASSERT_TRUE(closed());

    FRMFYSL* f = showActive<FRMFYSL>();
    pressEnter(f->txtfr);
    ASSERT_FALSE(closed());
    EXPECT_TRUE(f->FLIST->hasFocus());
    EXPECT_EQ(f->FLIST->currentRow(), 0);
    EXPECT_EQ(app().YearCode, 5);
}

TEST(FRMFYSL, AYearWithoutItsDatesIsNotChosen)
{
    TestEnv env;
    Fixture x(env);
    // The date is removed after the form has opened, so the record has to be checked when the row
    // is taken.
    env.exec("UPDATE FFYR SET FDATE2 = NULL WHERE YCODE = 3");
    FRMFYSL* f = x.form;
    QTest::keyClick(f->txtfr, Qt::Key_Down);
    pressEnter(f->FLIST);
    EXPECT_EQ(env.msgs.texts(),
              QStringList{"FINANCIAL YEAR NOT SELECTED: the record of financial year 3 has no FDATE2"});
    // Code, company and desktop label must all stay with year 5; a refusal may not leave a
    // half-made switch.
    EXPECT_EQ(app().YearCode, 5);
    EXPECT_EQ(app().CompName, "FIVE");
    EXPECT_EQ(x.desk->LBLFY->text(), labelOf(2025));
    EXPECT_TRUE(f->FLIST->isVisible());
}

TEST(FRMFYSL, AScreenLeftOpenGoesBeforeAnotherYearIsTakenOrKeepsItsYear)
{
    struct Case
    {
        const char* name;
        bool screenMayGo;
        int yearAfter;
    };
    for (const Case& c : {Case{"the screen closes", true, 4}, Case{"the screen stays", false, 5}}) {
        SCOPED_TRACE(c.name);
        TestEnv env;
        // With only two years stored, row 0 is year 4, so the first key and one Enter choose it.
        makeYear(env, 4, 2024, "FOUR");
        makeYear(env, 5, 2025, "FIVE");
        ASSERT_TRUE(chooseYear(5));
        FRMD* desk = forms().get<FRMD>();
        YearScreen::mayGo = c.screenMayGo;
        YearScreen* screen = showForm<YearScreen>();
        EXPECT_EQ(YearScreen::loadedInYear, 5);
        FRMFYSL* f = showActive<FRMFYSL>();

        QTest::keyClick(f->txtfr, Qt::Key_Down);
        pressEnter(f->FLIST);
        settle();
        EXPECT_EQ(app().YearCode, c.yearAfter);
        // The desktop stays and is told the year now in force.
        EXPECT_EQ(working(*desk).YearCode, c.yearAfter);
        if (c.screenMayGo) {
            EXPECT_FALSE(forms().isLoaded(YearScreen::Name));
            // Opened again, it works in the new year.
            showForm<YearScreen>();
            EXPECT_EQ(YearScreen::loadedInYear, 4);
        } else {
            // The same object must still be there, not a new screen under the same name, and it
            // goes on in year 5.
            EXPECT_EQ(forms().loaded(YearScreen::Name), screen);
            EXPECT_EQ(working(*screen).YearCode, 5);
        }
        forms().unloadAll();
        // The flag outlives the case, so it is put back for whatever test runs next.
        YearScreen::mayGo = true;
    }
}
