// The main window: its load, its menu tree, the user-type checks, the values each
// item hands over, the items of forms not built, Exit and the keyboard shortcuts.
#include "app/frmd.h"
#include "app/frmhl.h"
#include "app/frmmm.h"
#include "app/startup.h"
#include "appstatewatch.h"
#include "common/firm/appstate.h"
#include "common/form/keys/callertag.h"
#include "formdriver.h"
#include "handover.h"
#include "stubforms.h"
#include "testenv.h"
#include "users/rights.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

FRMMM* showMain()
{
    auto* mm = showForm<FRMMM>();
    settle();
    return mm;
}

// Looks an item up by object name, not caption. A missing one is reported by name before the
// caller uses the null result.
QAction* item(FRMMM* mm, const char* name)
{
    QAction* a = mm->menuItem(QLatin1String(name));
    if (!a)
        ADD_FAILURE() << "no menu item " << name;
    return a;
}

// Every form a menu item shows.
const QStringList kMenuTargets = {
    "FRMFNCDT", "FRMFYSL", "FRMCPDT", "FRMACN", "FRMAC_SEARC", "FRMACLISTN", "FRMDBT_LIST", "FRMCBT_LIST2", "FRMAC", "FRMACLIST",
    "FRMCLA", "FRMFNA", "FRMFC", "FRMEXA", "frmuna", "FRMCC", "FRMSC", "FRMNM", "FRMPDLIST",
    "FRMSUBA", "FRMDRE", "FRM_CONFO", "FRMPRINTER", "FRMRESULT", "FRMLIST", "FRMNKOTO",
    "FRMNKOTOE", "FRMNKOTE", "FRMSRR2", "FRMPRR2", "FRMPUR2", "FRMPAY", "FRMNKOTR", "FRMJVNAD", "FRMCNAD",
    "FRMDT", "frmreg", "FRMRPL", "FRMADM", "FRMPRRAD", "r", "ssheet", "frmempmu", "Form3",
    "FRMEM", "FRMMSL", "frmpf", "frm6", "FRMBONUS",
    "FRMKOT", "fmsale",
    "FRMPURN", "FRMSRRN", "FRMPRRN"};

} // namespace

// Compares whole menus as lists of "name=caption", so a moved, renamed, added or missing entry
// fails as well as a changed caption. Captions are matched to the letter, double blanks and
// spelling included.
TEST(MainMenu, TreeHasTheCaptionsAndFlagsUsersSee)
{
    TestEnv env;
    StubForms stubs(kMenuTargets);
    auto* mm = showMain();
    QStringList bar;
    for (QAction* a : mm->menuBar()->actions())
        bar << a->objectName() + "=" + a->text();
    EXPECT_EQ(bar, QStringList({"fn=Financial Year", "MAST=Master", "SAL=Transaction", "RPT=Report",
                                "PAYR=Payroll", "ADM=Administration", "EX=Exit"}));
    QStringList payroll;
    for (QAction* a : item(mm, "PAYR")->menu()->actions())
        payroll << a->objectName() + "=" + a->text();
    EXPECT_EQ(payroll, QStringList({"SSHEET=Salary Sheet", "EMPMU=EMPLOYEE MASTER UPDATE", "FORM3A=FORM 3A",
                                    "EMPMAST=EMPLOYEE MASTER", "SALENTRY=SALARY ENTRY", "PFDET=PF_Details",
                                    "FORM6=FORM 6", "BONUS=BONUS"}));

    QStringList report;
    // A hidden item is marked in its entry, as in "DAILYO hidden=Product Wise Sale", so one list
    // checks order, caption and visibility together.
    for (QAction* a : item(mm, "RPT")->menu()->actions())
        report << a->objectName() + (a->isVisible() ? "" : " hidden") + "=" + a->text();
    EXPECT_EQ(report, QStringList({"DBK=DAY BOOK", "rptst=DEPARTMENT SUMERY", "EMPM=IPD  REGISTER",
                                   "RDCR=OPD REGISTER", "DAILYO hidden=Product Wise Sale",
                                   "DCRR hidden=DAILY COLLECTION REPORT (RECEIPT)", "rptled=Ledger",
                                   "rptledi=Ledger with Item", "trb=Trail Balance", "APL=P/L ACCOUNT", "ABL=BALANCE SHEET",
                                   "BR=BANK RECONSILLATION"}));

    // Hidden parents are disabled as well; their items keep their handlers.
    for (const char* name : {"FEEADD"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(item(mm, name)->isVisible());
        EXPECT_FALSE(item(mm, name)->isEnabled());
    }
    // What a reader of the Master menu finds, a screen reader included (it walks hidden
    // items too): one FEE DETAILS ENTRY, the shown one that opens the charge details.
    QAccessibleInterface* master = QAccessible::queryAccessibleInterface(item(mm, "MAST")->menu());
    ASSERT_NE(master, nullptr);
    QStringList read;
    // Collects the names the accessibility layer gives for the menu's children, not the actions
    // themselves, as that is what a screen reader gets.
    for (int i = 0; i < master->childCount(); ++i)
        read << master->child(i)->text(QAccessible::Name);
    // Exactly one: a hidden second entry with the same caption would give 2. On failure all names
    // read are printed.
    EXPECT_EQ(read.count("FEE DETAILS ENTRY"), 1) << read.join(", ").toStdString();
    // The other charge and bill sundry masters have no other way in: their menus show.
    for (const char* name : {"CS", "CSAD", "SNDM", "SDMAD", "EF", "och", "PDA", "PDL"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(item(mm, name)->isVisible());
        EXPECT_TRUE(item(mm, name)->isEnabled());
    }
    // Only their visibility is fixed here, not whether they are enabled.
    for (const char* name : {"AFLLIST", "PMFI", "PULIST"})
        EXPECT_FALSE(item(mm, name)->isVisible()) << name;
    // The report card entry has no other way in: its menu and item show.
    for (const char* name : {"MS", "SLAD"})
        EXPECT_TRUE(item(mm, name)->isVisible() && item(mm, name)->isEnabled()) << name;
    // The older return entries have no other way in: their menus show.
    for (const char* name : {"slr", "PR", "SRRAD", "PRRAD"})
        EXPECT_TRUE(item(mm, name)->isVisible()) << name;
    // Kitchen orders and the counter sale have no other way in: their items show.
    for (const char* name : {"KOTE", "CSALE"})
        EXPECT_TRUE(item(mm, name)->isVisible()) << name;
    // The VAT bills have no other way in: their menu shows.
    for (const char* name : {"VATB", "VATPUR", "VATSRR", "VATPRR"})
        EXPECT_TRUE(item(mm, name)->isVisible()) << name;
    EXPECT_EQ(item(mm, "VATB")->text(), "VAT BILL");
    // The other-charges cancellation has no other way in: its menu item shows.
    EXPECT_TRUE(item(mm, "BLLIST")->isVisible());
    // The patient list has no other way in: its menu item shows.
    EXPECT_TRUE(item(mm, "ACLIST")->isVisible());
    // The object parent shows where the item hangs: PDA belongs under och.
    EXPECT_EQ(item(mm, "PDA")->parent()->objectName(), "och");
    // Object names and captions need not agree: "Bill" reads OPD and "PUR" reads IPD. Code and
    // tests find items by the object name.
    EXPECT_EQ(item(mm, "Bill")->text(), "OPD");
    EXPECT_EQ(item(mm, "PUR")->text(), "IPD");
    EXPECT_EQ(item(mm, "FEEDTLIST")->text(), "CHARGE CATEGORY");
}

// Runs each guarded item under several stored user types. A refusal has to give one message and
// load nothing; a permitted click has to show the form without a message.
TEST(MainMenu, GuardedItemsFollowTheExactStoredUserType)
{
    struct Case
    {
        const char* userType;
        const char* item;
        const char* refusal; // nullptr: the form opens
        const char* form;
    };
    // The types are not ranks: SADM opens fnc and EMPM but not ADM, while SUADM and ADM open only
    // ADM. The match is exact, so "sadm" is refused where "SADM" passes, and "SUADM " with a
    // trailing blank is refused where "SUADM" passes.
    const Case cases[] = {
        {"SUADM", "fnc", "You are not Authorised", "FRMFNCDT"},
        {"SUADM", "EMPM", "YOU ARE NOT AUTHORISED", "FRMDT"},
        {"SUADM", "ADM", nullptr, "FRMADM"},
        {"SADM", "fnc", nullptr, "FRMFNCDT"},
        {"SADM", "EMPM", nullptr, "FRMDT"},
        {"SADM", "ADM", "YOU ARE NOT AUTHORISED", "FRMADM"},
        {"ADM", "fnc", "You are not Authorised", "FRMFNCDT"},
        {"ADM", "EMPM", "YOU ARE NOT AUTHORISED", "FRMDT"},
        {"ADM", "ADM", nullptr, "FRMADM"},
        {"    ", "fnc", "You are not Authorised", "FRMFNCDT"},
        {"    ", "EMPM", "YOU ARE NOT AUTHORISED", "FRMDT"},
        {"    ", "ADM", "YOU ARE NOT AUTHORISED", "FRMADM"},
        {"", "ADM", "YOU ARE NOT AUTHORISED", "FRMADM"},
        {"sadm", "fnc", "You are not Authorised", "FRMFNCDT"},
        {"sadm", "EMPM", "YOU ARE NOT AUTHORISED", "FRMDT"},
        {"suadm", "ADM", "YOU ARE NOT AUTHORISED", "FRMADM"},
        {"SUADM ", "ADM", "YOU ARE NOT AUTHORISED", "FRMADM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(c.userType, c.item).toStdString());
        TestEnv env;
        StubForms stubs({"FRMFNCDT", "FRMDT", "FRMADM"});
        // The user of that type signed in, then the main window opens.
        env.signInAs(QLatin1String(c.userType));
        auto* mm = showMain();
        item(mm, c.item)->trigger();
        settle();
        if (c.refusal) {
            // The item's own words first, then who may.
            const rights::Step step = QLatin1String(c.item) == QLatin1String("fnc")    ? rights::Step::CreateYear
                                      : QLatin1String(c.item) == QLatin1String("EMPM") ? rights::Step::IpdRegister
                                                                                       : rights::Step::OpenAdministration;
            // The expected text is built from the step, the user type and the item's own words.
            // For type ADM on "fnc" that is CreateYear, "ADM" and "You are not Authorised". An
            // item other than fnc and EMPM counts as OpenAdministration, so a new guarded item
            // needs its own branch above.
            EXPECT_EQ(env.msgs.texts(),
                      QStringList{rights::refusalText(step, QLatin1String(c.userType), QLatin1String(c.refusal))});
            EXPECT_EQ(env.msgs.shown.front().buttons, MessageBox::OkOnly);
            EXPECT_EQ(env.msgs.shown.front().icon, MessageBox::NoIcon);
            // Nothing may be shown, and the form may not be loaded out of sight either.
            EXPECT_TRUE(stubs.shown().isEmpty());
            EXPECT_FALSE(forms().isLoaded(QLatin1String(c.form)));
        } else {
            EXPECT_TRUE(env.msgs.texts().isEmpty());
            EXPECT_EQ(stubs.shown(), QStringList{c.form});
        }
    }
}

// Goes through the items one by one with a user who passes their checks, and compares both the
// form shown and the values it was handed.
TEST(MainMenu, EachItemSetsItsHandOverValuesAndShowsItsForm)
{
    // An empty `after` is a check too: the form must then receive a default HandOver.
    struct Case
    {
        const char* item;
        const char* form;
        HandOver after;
    };
    // Many items share one form, and only the hand-over tells them apart: DBK and trb both open
    // FRMDT, with the tags FRMDB and FRMTRIAL. Some pairs are meant to match fully, such as SLLIST
    // with SL3 and RDCR with DAILYO. Hidden items such as DCRR are listed because a hidden item
    // keeps its handler.
    const Case cases[] = {
        {"fns", "FRMFYSL", {}},
        {"cpd", "FRMCPDT", {}},
        {"ACADA", "FRMACN", {}},
        {"ME", "FRMAC_SEARC", {.kind = "ACCOUNT"}},
        {"ACLISTA", "FRMACLISTN", {}},
        {"DBTLIST", "FRMDBT_LIST", {}},
        {"CBTLIST", "FRMCBT_LIST2", {}},
        {"ACAD", "FRMAC", {}},
        {"ACLIST", "FRMACLIST", {}},
        {"CLAD", "FRMCLA", {}},
        {"AFADD", "FRMFNA", {}},
        {"CHAD", "FRMFC", {}},
        {"EXAD", "FRMEXA", {}},
        {"SUA", "frmuna", {}},
        {"FCAD", "FRMCC", {}},
        {"CSAD", "FRMSC", {}},
        {"EF", "FRMNM", {}},
        {"PDA", "FRMNM", {.caller = CallerTag::PRODUCT}},
        {"PMFI", "FRMAC_SEARC", {.kind = "PRODUCT"}},
        {"PDL", "FRMPDLIST", {}},
        {"SDMAD", "FRMSUBA", {.caller = CallerTag::SUNDRY}},
        {"FDM", "FRMDRE", {}},
        {"CNFG", "FRM_CONFO", {}},
        {"PRT_SP", "FRMPRINTER", {}},
        {"SLAD", "FRMRESULT", {}},
        {"SLLIST", "FRMLIST", {.caller = CallerTag::FRMSLLIST}},
        {"BLAD", "FRMNKOTO", {}},
        {"BLLIST", "FRMNKOTOE", {}},
        {"SL3", "FRMLIST", {.caller = CallerTag::FRMSLLIST}},
        {"PUADD", "FRMAC", {}},
        {"PULIST", "FRMLIST", {.caller = CallerTag::FRMPULIST}},
        {"BLRPT", "FRMNKOTE", {}},
        {"SRADD", "FRMSRR2", {.caller = CallerTag::FRMSRR2}},
        {"SRLIST", "FRMLIST", {.caller = CallerTag::FRMSRLIST}},
        {"PRADD", "FRMPRR2", {.caller = CallerTag::FRMPRR2}},
        {"PRRAD", "FRMPRRAD", {}},
        {"KOTE", "FRMKOT", {}},
        {"CSALE", "fmsale", {}},
        {"VATPUR", "FRMPURN", {}},
        {"VATSRR", "FRMSRRN", {}},
        {"VATPRR", "FRMPRRN", {}},
        {"SRRAD", "r", {}},
        {"PURADD", "FRMPUR2", {}},
        {"PRLIST", "FRMLIST", {.caller = CallerTag::FRMPRLIST}},
        {"PAY1", "FRMPAY", {}},
        {"PAY2", "FRMLIST", {.caller = CallerTag::FRMPAYLIST}},
        {"RCAD", "FRMNKOTR", {.caller = CallerTag::FRMHST}},
        {"RCLIST", "FRMLIST", {.caller = CallerTag::FRMRECLIST}},
        {"RCJAD", "FRMJVNAD", {}},
        {"JRLIST", "FRMLIST", {.caller = CallerTag::FRMJVMLIST}},
        {"CNAD", "FRMCNAD", {}},
        {"CNLIST", "FRMLIST", {.caller = CallerTag::FRMCNLIST}},
        {"DBK", "FRMDT", {.caller = CallerTag::FRMDB}},
        {"rptst", "frmreg", {.caller = CallerTag::FRMREG}},
        {"EMPM", "FRMDT", {.caller = CallerTag::FRMSLR}},
        {"RDCR", "FRMDT", {.caller = CallerTag::FRMSLR4}},
        {"DAILYO", "FRMDT", {.caller = CallerTag::FRMSLR4}},
        {"DCRR", "FRMDT", {.caller = CallerTag::FRMSLR15}},
        {"rptled", "FRMRPL", {.caller = CallerTag::FRMOLED}},
        {"rptledi", "FRMRPL", {.caller = CallerTag::FRMLEDGER}},
        {"trb", "FRMDT", {.caller = CallerTag::FRMTRIAL}},
        {"APL", "FRMDT", {.caller = CallerTag::PL}},
        {"ABL", "FRMDT", {.caller = CallerTag::BSHEET}},
        {"BR", "FRMDT", {.caller = CallerTag::FRMBK}},
    };
    TestEnv env;
    StubForms stubs(kMenuTargets);
    // EMPM is in the table and opens for SADM; under type ADM, for one, it would be refused.
    env.signInAs(QStringLiteral("SADM"));
    auto* mm = showMain();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        expectShownWithHandOver(stubs, [&] { item(mm, c.item)->trigger(); }, c.form, c.after);
    }
    // Checked once at the end, as the messages are not cleared between the items.
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

TEST(MainMenu, AddOnAnOpenBillBringsItToTheFrontWithoutLoadingAgain)
{
    TestEnv env;
    StubForms stubs({"FRMNKOTO", "FRMSLR"});
    auto* mm = showMain();
    item(mm, "BLAD")->trigger();
    settle();
    // Kept to prove below that the same form object comes back.
    Form* bill = forms().loaded("FRMNKOTO");
    ASSERT_NE(bill, nullptr);
    // A list opened it for a stored bill meanwhile; ADD hands it no number.
    forms().show("FRMNKOTO", HandOver{.number = 12, .fromList = true});
    // Showing another form last takes the bill from the front, so ADD has something to bring back.
    forms().show("FRMSLR");
    item(mm, "BLAD")->trigger();
    settle();
    EXPECT_EQ(forms().loaded("FRMNKOTO"), bill);
    EXPECT_EQ(mm->mdiArea()->activeSubWindow(), bill->subWindow());
    // The earlier number 12 and the fromList flag must be replaced by defaults, or ADD would still
    // point at the stored bill.
    EXPECT_EQ(bill->handOver(), HandOver{});
}

TEST(MainMenu, BalanceTransferDoesNothing)
{
    TestEnv env;
    auto* mm = showMain();
    ASSERT_TRUE(item(mm, "bltrs")->isEnabled());
    item(mm, "bltrs")->trigger();
    settle();
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    // The one window is the desktop form that the main window opens on loading; the item adds
    // none.
    EXPECT_EQ(mm->mdiArea()->subWindowList().size(), 1);
}

TEST(MainMenu, ItemsOfFormsNotBuiltAreGreyedUntilTheFormIsRegistered)
{
    TestEnv env;
    {
        // With only FRMNKOTO registered, BLAD is live, while PAY1, ADM and EMPM are greyed for
        // want of their forms. EX and bltrs open no form and so stay enabled.
        StubForms stubs({"FRMNKOTO"});
        auto* mm = showMain();
        EXPECT_TRUE(item(mm, "BLAD")->isEnabled());
        EXPECT_TRUE(item(mm, "Bill")->isEnabled());
        EXPECT_FALSE(item(mm, "PAY1")->isEnabled());
        EXPECT_FALSE(item(mm, "ADM")->isEnabled());
        EXPECT_FALSE(item(mm, "EMPM")->isEnabled());
        EXPECT_TRUE(item(mm, "EX")->isEnabled());
        EXPECT_TRUE(item(mm, "bltrs")->isEnabled());
        // A greyed item cannot be clicked: it opens nothing.
        ASSERT_FALSE(item(mm, "EMPM")->isEnabled());
        item(mm, "EMPM")->trigger();
        settle();
        EXPECT_FALSE(forms().isLoaded(QStringLiteral("FRMDT")));
        // The main window has to go and be loaded again, because a form registered later does not
        // wake an item that is already greyed.
        forms().unload(FRMMM::Name);
        settle();
    }
    StubForms payment({"FRMPAY", "FRMADM"});
    auto* mm = showMain();
    EXPECT_TRUE(item(mm, "PAY1")->isEnabled());
    EXPECT_TRUE(item(mm, "ADM")->isEnabled());
    EXPECT_FALSE(item(mm, "BLAD")->isEnabled());
    // A parent disabled by design stays disabled whatever its items' forms.
    EXPECT_FALSE(item(mm, "FEEADD")->isEnabled());
}

TEST(MainWindowLoad, FillsTheDesktopFromTheWorkingYearAndSizesItself)
{
    TestEnv env;
    // All rows are written before the main window loads, since its load is what reads them.
    env.exec("INSERT INTO FFYR (YCODE, YEAR1, YEAR2, FDATE1, FDATE2, REMARKS, COMP_N, CADD2) "
             "VALUES (3, 2024, 2025, '2024-04-01', '2025-03-31', 'F.Y. 2024-2025', 'CITY HOSPITAL', 'Station Road')");
    // The stored sizes are 15 to the pixel: 15000 wide and 9000 high become the 1000 by 600
    // checked below.
    env.exec("UPDATE SC SET s_height = 9000, s_WIDTH = 15000");
    env.exec("UPDATE RPTSS SET D_CP_BG_FL_NAME = 'missing.jpg'");
    FRMMM* mm = nullptr;
    {
        // The main window's load is the program's start of a session.
        const appstatewatch::ProgramStep step;
        // Loads the window without showing it, so the checks see what the load alone has set up.
        mm = forms().get<FRMMM>();
    }
    EXPECT_EQ(mm->windowTitle(), startup::MainCaption);
    EXPECT_EQ(mm->size(), QSize(1000, 600));
    // Maximised is only a state flag at this point; size() still gives the size set from the
    // table, as the window is not shown yet.
    EXPECT_TRUE(mm->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(app().YearCode, 3);

    auto* desk = static_cast<FRMD*>(forms().loaded(FRMD::Name));
    ASSERT_NE(desk, nullptr);
    // The desktop form has to sit inside this main window's own area.
    EXPECT_EQ(desk->subWindow()->mdiArea(), mm->mdiArea());
    EXPECT_EQ(desk->Label1->text(), "CITY HOSPITAL");
    EXPECT_EQ(desk->Label2->text(), "Station Road");
    EXPECT_EQ(desk->LABEL3->text(), startup::ProductTitle);
    EXPECT_EQ(desk->LBLFY->text(), "F.Y. 2024-2025");
    // A picture file that is not there leaves the design-time picture.
    EXPECT_FALSE(desk->img1->pixmap().isNull());
}

TEST(MainWindowLoad, IpdRegisterItemFollowsTheSetting)
{
    // Only a value above zero shows the item: 1 and 2 do, 0 and -1 do not.
    const struct
    {
        int dstool;
        bool visible;
    } cases[] = {{0, false}, {-1, false}, {1, true}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dstool);
        TestEnv env;
        // Written before showMain(), because the setting takes effect when the main window loads.
        env.exec("UPDATE RPTSS SET DSTOOL = ?", {c.dstool});
        auto* mm = showMain();
        EXPECT_EQ(item(mm, "EMPM")->isVisible(), c.visible);
    }
    TestEnv env;
    // With no settings row at all the item is hidden, just as for 0.
    env.exec("DELETE FROM RPTSS");
    EXPECT_FALSE(item(showMain(), "EMPM")->isVisible());
}

TEST(Exit, NoLeavesEverythingOpen)
{
    TestEnv env;
    auto* mm = showMain();
    // The answer is set before the click, because the question is put while the item's handler
    // runs.
    env.answer(MessageBox::No);
    item(mm, "EX")->trigger();
    settle();
    ASSERT_EQ(env.msgs.texts(), QStringList{"want to exit"});
    EXPECT_EQ(env.msgs.shown.front().buttons, MessageBox::YesNo);
    EXPECT_EQ(env.msgs.shown.front().icon, MessageBox::NoIcon);
    // The same object must still be loaded: closing and reopening the window would not count as
    // staying open.
    EXPECT_EQ(forms().loaded(FRMMM::Name), mm);
    EXPECT_TRUE(mm->isVisible());
    EXPECT_TRUE(forms().loaded(FRMD::Name)->isVisible());
}

TEST(Exit, YesClosesTheMainWindowItsChildrenAndEveryWindowOfItsOwn)
{
    TestEnv env;
    StubForms inside({"FRMNKOTO"});
    // These two are windows of their own, outside the main window's area, so closing the main
    // window does not take them along as it does its children. Exit has to unload them too.
    StubForms own({"FRMPRINTER", "FRMDT"}, Form::Kind::TopLevel);
    auto* mm = showMain();
    forms().show("FRMNKOTO");
    forms().show("FRMPRINTER");
    forms().show("FRMDT"); // a report's date dialog left open
    settle();
    // Confirms that FRMNKOTO really sits inside the main window; otherwise the test would not
    // cover the child case.
    ASSERT_TRUE(forms().loaded("FRMNKOTO")->subWindow());
    env.answer(MessageBox::Yes);
    item(mm, "EX")->trigger();
    settle();
    // Loaded is the measure, not visible: a form that was merely hidden would still fail.
    for (const char* name : {FRMMM::Name, FRMD::Name, "FRMNKOTO", "FRMPRINTER", "FRMDT"})
        EXPECT_FALSE(forms().isLoaded(name)) << name;
}

// Exit ends the program, whatever windows of its own are open; a form loaded hidden
// keeps nothing alive either.
TEST(Exit, YesEndsTheProgramAlsoWithWindowsOfTheirOwnOpen)
{
    // The run without an own window is the plain case; the second shows that an open window does
    // not hold the program back.
    for (bool ownWindowOpen : {false, true}) {
        SCOPED_TRACE(ownWindowOpen);
        TestEnv env;
        StubForms own({"FRMPRINTER", "FRMHIDDEN"}, Form::Kind::TopLevel);
        // get() loads the form without showing it, which gives the hidden form that must not keep
        // the program alive.
        forms().get("FRMHIDDEN");
        auto* mm = showMain();
        if (ownWindowOpen)
            forms().show("FRMPRINTER");
        env.answer(MessageBox::Yes);
        bool stillRunningAfterExit = false;
        // Timers owned by this iteration, so none fires into a later one.
        QTimer exitItem, closeOwn, giveUp;
        for (QTimer* t : {&exitItem, &closeOwn, &giveUp})
            t->setSingleShot(true);
        // Exit is clicked from a timer so that it happens inside exec(); a quit asked for before
        // the event loop runs would have no effect.
        QObject::connect(&exitItem, &QTimer::timeout, [mm] { mm->menuItem("EX")->trigger(); });
        // Fires only if the loop is still running 300 ms after the start. It notes that and closes
        // the own window, so a program that waited for this window ends but fails the check below.
        QObject::connect(&closeOwn, &QTimer::timeout, [&] {
            stillRunningAfterExit = true;
            if (Form* f = forms().loaded("FRMPRINTER"))
                f->close();
        });
        // Last resort after 5 seconds: a loop that never ends comes back with code 7 and fails the
        // comparison with 0 instead of hanging the test run.
        QObject::connect(&giveUp, &QTimer::timeout, [] { QApplication::exit(7); });
        exitItem.start(0);
        closeOwn.start(300);
        giveUp.start(5000);
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_FALSE(stillRunningAfterExit);
        EXPECT_FALSE(forms().isLoaded("FRMPRINTER"));
        settle();
    }
}

TEST(Shortcuts, OpenTheFormsNoMenuItemOpens)
{
    TestEnv env;
    // Only the help form is real here: the other shell forms are stood in for.
    forms().add(FRMHL::Name, [] { return new FRMHL; });
    auto* mm = showMain();
    mm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mm));
    // The keys go where the main window's focus stands, as the clerk's keyboard sends them.
    const auto press = [mm](Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        // A fatal check here ends only this key press, not the test. Focus in another window is
        // reported, since the key would then not go to the main window.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        ASSERT_EQ(focus->window(), mm);
        QTest::keyClick(focus, key, mods);
    };

    press(Qt::Key_F1);
    settle();
    ASSERT_TRUE(forms().isLoaded("FRMHL"));
    // The help page opens inside the main window's area, not as a window of its own.
    EXPECT_EQ(forms().loaded("FRMHL")->subWindow()->mdiArea(), mm->mdiArea());

    // Not built yet: the keys do nothing.
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    settle();
    EXPECT_TRUE(env.msgs.texts().isEmpty());

    // Unlike the greyed menu items, the shortcuts find forms registered after the main window has
    // loaded, so the same window is used on.
    StubForms settings({"FRMSADM", "PRINTER2"}, Form::Kind::TopLevel);
    mm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mm));
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    settle();
    EXPECT_EQ(settings.shown(), QStringList{"FRMSADM"});
    // FRMSADM is a window of its own and may hold the focus now; press() requires it back in the
    // main window.
    mm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mm));
    press(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    settle();
    // Both are listed in the order opened: the second shortcut leaves the first form open.
    EXPECT_EQ(settings.shown(), QStringList({"FRMSADM", "PRINTER2"}));
}
