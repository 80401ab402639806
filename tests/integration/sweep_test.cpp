// Every registered form, opened as the menu, the period dialog a menu item shows or the
// desktop opens it (by name, with the reason, where none does), and walked by keys from
// the focus it gives: Tab along its chain; the edge texts in every number cell and every
// box it reaches (each question answered No); then, with a text typed, Alt+F4, the
// window's close, Esc and its QUIT or EXIT button, answered No; last its first PRINT in
// sight. Whatever the form does, the program stands, the form opens inside the screen
// and keeps the keyboard, a cell's refusal names the text or the column and a figure a
// cell takes is shown as typed, a number box (as the program marks it) refuses naming
// itself and the text or reads the figure exactly, a text box takes the long text as its
// own length allows, a box that says something keeps the keyboard, no message comes from
// a form behind, a question whose Yes discards defaults to No and No keeps what was
// typed, a form that closes with a text typed asks first, a text that is no number
// stores nothing, and a preview shows Print and Save as PDF in sight.
//
// Every editable box of a form in `kindsDeclared` declares its kind, and each of its
// boxes in sight is typed into. Each table below gives its rows' reasons: the forms not
// walked (`unwalked`), opened by name (`openedByName`), whose typed text is no work and
// may close without a question (`quietCloses`), where the walk stops (`reachTable`) or
// does not yet reach every box in sight (`reachOpen`), and the findings left open
// (`knownFindings`). Any other finding fails.
#include "allforms.h"
#include "app/frmd.h"
#include "app/frmmm.h"
#include "common/firm/appstate.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "db/database.h"
#include "formdriver.h"
#include "platform/forms/formregistry.h"
#include "previews.h"
#include "program.h"
#include "sweepwalk.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace sweepwalk;

struct Reason
{
    const char* form;
    const char* reason;
};

// Forms no key of the sweep reaches as a form of their own.
const Reason unwalked[] = {
    {"FRMMM", "the main window: each form's sweep closes it (Alt+F4 on a form inside it is its close)"},
    {"frmlogin", "the program's start: each form's sweep signs in through it by keys first"},
};

// Forms the sweep opens by name because neither a menu item, a period dialog nor a
// desktop button in ADMIN's reach opens them, each with the reason. A form opened by name
// that has no row here is a finding.
const Reason openedByName[] = {
    {"FRMBILL_INFO", "another screen opens it by its class or a key; the sweep does not yet follow it there"},
    {"FRMBLTAX", "another screen opens it (a drill-down, a button or a report's choice); the sweep does not yet follow it there"},
    {"FRMCLEAR", "another screen opens it by its class or a key; the sweep does not yet follow it there"},
    {"FRMCNV", "a pop-up of a trading bill's line, opened there by a key; opened bare it has no line"},
    {"FRMDBDET", "another screen opens it (a drill-down, a button or a report's choice); the sweep does not yet follow it there"},
    {"FRMDBEN", "another screen opens it (a drill-down, a button or a report's choice); the sweep does not yet follow it there"},
    {"FRMDIS", "a pop-up of a trading bill's line, opened there by a key; opened bare it has no line"},
    {"FRMDTS", "another screen opens it by its class or a key; the sweep does not yet follow it there"},
    {"FRMFIND", "another screen opens it by its class or a key; the sweep does not yet follow it there"},
    {"FRMFNCDT", "its menu item is not within ADMIN's reach"},
    {"FRMHL", "another screen opens it by its class or a key; the sweep does not yet follow it there"},
    {"FRMLEDGER", "another screen opens it for its caller word; the sweep does not yet follow it there"},
    {"FRMOLED", "another screen opens it for its caller word; the sweep does not yet follow it there"},
    {"FRMREMI", "its desktop button is refused to ADMIN's user type, and no menu item opens it"},
    {"FRMREMINL", "its desktop button is refused to ADMIN's user type, and no menu item opens it"},
    {"FRMREMI_E", "its desktop button is refused to ADMIN's user type, and no menu item opens it"},
    {"FRMRPD", "another screen opens it (a drill-down, a button or a report's choice); the sweep does not yet follow it there"},
    {"FRMSADM", "the service panel opens by Ctrl+Shift+S and its access code"},
    {"FRMSLR", "another screen opens it for its caller word; the sweep does not yet follow it there"},
    {"FRMSLR15", "another screen opens it (a drill-down, a button or a report's choice); the sweep does not yet follow it there"},
    {"FRMSTLED", "another screen opens it (a drill-down, a button or a report's choice); the sweep does not yet follow it there"},
    {"FRMSTOCK", "another screen opens it (a drill-down, a button or a report's choice); the sweep does not yet follow it there"},
    {"FRMSTOCKV", "another screen opens it (a drill-down, a button or a report's choice); the sweep does not yet follow it there"},
    {"FRMST_RP", "another screen opens it by its class or a key; the sweep does not yet follow it there"},
    {"FRMTRIALDET", "another screen opens it (a drill-down, a button or a report's choice); the sweep does not yet follow it there"},
    {"FRMTRIALEN", "another screen opens it (a drill-down, a button or a report's choice); the sweep does not yet follow it there"},
    {"FRM_GRAPH", "another screen opens it (a drill-down, a button or a report's choice); the sweep does not yet follow it there"},
    {"FRM_LIST_BILLCN", "another screen opens it (a drill-down, a button or a report's choice); the sweep does not yet follow it there"},
    {"MSC", "another screen opens it by its class or a key; the sweep does not yet follow it there"},
    {"PRINTER2", "another screen opens it by its class or a key; the sweep does not yet follow it there"},
    {"frmresult2", "another screen opens it by its class or a key; the sweep does not yet follow it there"},
};

// Forms whose first box takes a text that is no work, so that they may close without a
// question and need not keep it: a search text, a period, a number to open (leaving a
// number box puts the shown number back), a sign-in, a print heading.
const Reason quietCloses[] = {
    {"FRMAC", "it opens on the admission search panel: the text is a search text; a typed patient is asked about (the registration's own tests)"},
    {"FRMADM", "a sign-in panel: the user name typed signs the administrator in, it is no work"},
    {"FRMBONUS", "the text is the year of the payroll month to open, a period: it is no work"},
    {"FRMCNAD", "the text is the number of a contra to open; the flow asks when lines are unsaved"},
    {"FRMDT", "a period dialog: its dates are no work, Esc is its cancel"},
    {"FRMEM", "the text is the code of an employee to open; the master asks once a name or a figure is typed"},
    {"FRMFNCDT", "a period dialog: the new year's dates are no work until OK creates the year"},
    {"FRMHIST", "it opens on the admission search panel: the text is a search text"},
    {"FRMJVNAD", "the text is the number of a journal to open; the flow asks when lines are unsaved"},
    {"FRMKOT", "the text is the number of a kitchen order to open; the flow asks when lines are unsaved"},
    {"FRMLIST", "a period dialog: its dates are no work, Esc is its cancel"},
    {"FRMMSL", "the text is the year of the payroll month to open, a period: it is no work"},
    {"FRMNKOT", "it opens on the admission search panel: the text is a search text"},
    {"FRMNKOTOE", "the text is the number of a bill to open; the flow asks when lines are unsaved"},
    {"FRMNKOTR", "it opens on the admission search panel: the text is a search text"},
    {"FRMNM", "the text picks the ward whose rates open; the form asks when the rates are changed"},
    {"FRMPAY", "the text is the number of a payment to open; the flow asks when lines are unsaved"},
    {"FRMPRRAD", "the text is the number of a return to open; the flow asks when lines are unsaved"},
    {"FRMREC", "the text is the number of a receipt to open; the flow asks when lines are unsaved"},
    {"FRMREMINL", "a list of reminders: the mobile number typed is where one message goes now, stored nowhere"},
    {"FRMRESULT", "the text the sweep reaches opens a stored card; typed marks are asked about (the card's own tests)"},
    {"FRMSEARCH", "a search of the stored bills: the text is a search text"},
    {"FRMSLR4", "a register's doctor filter: the text picks a doctor, it is no work"},
    {"Form3", "the text is the year of the payroll month to open, a period: it is no work"},
    {"fmsale", "the text is the number of a counter bill to open; the flow asks when lines are unsaved"},
    {"frm6", "a return's print heading: the employer's name, designation, address and period print on the return and are stored nowhere"},
    {"frmpf", "the text is the year of the payroll month to open, a period: it is no work"},
    {"frmreg", "a register's period: its dates are no work"},
    {"r", "the text is the number of a return to open; the flow asks when lines are unsaved"},
    {"ssheet", "the text is the year of the payroll month to open, a period: it is no work"},
};

// The forms whose every editable box declares its kind: any box of theirs that declares
// none is a finding. A form enters the list once its boxes are declared.
const char* const kindsDeclared[] = {
    "FRMABL", "FRMACLIST", "FRMACN", "FRMAC_SEARC", "FRMADM", "FRMBILL", "FRMBILL_INFO", "FRMCC", "FRMCLA",
    "FRMCNAD", "FRMCNADD", "FRMCPDT", "FRMDBT_LIST", "FRMEM", "FRMEXA", "FRMFC", "FRMFIND", "FRMFNA", "FRMFYSL",
    "FRMHIST", "FRMJVADD", "FRMJVNAD", "FRMKOT", "FRMNKOT", "FRMNKOTE", "FRMNKOTO", "FRMNKOTOE", "FRMNKOTR",
    "FRMNM", "FRMPAY", "FRMPRINTER", "FRMPRR2", "FRMPRRAD", "FRMPRRN", "FRMPUR2", "FRMPURN", "FRMREC", "FRMRECLIST",
    "FRMREMI", "FRMREMINL", "FRMREMI_E", "FRMRPL", "FRMSADM", "FRMSC", "FRMSEARCH", "FRMSLR4", "FRMSRR2", "FRMSRRN",
    "FRMST_RP", "FRMSUBA", "FRM_CONFO", "FRM_LIST_BILLCN", "MSC", "fmsale", "frm6", "frmreg", "frmuna", "r",
    "ssheet",
};

bool declaresKinds(const QString& form)
{
    return std::any_of(std::begin(kindsDeclared), std::end(kindsDeclared),
                       [&](const char* f) { return form == QLatin1String(f); });
}

// A finding of the sweep left open: the form, a part of the finding's text, the reason.
struct Known
{
    const char* form;
    const char* finding;
    const char* reason;
};
// None is open now; the table keeps its place (an entry without a form stands for none).
const Known knownFindings[] = {
    {nullptr, nullptr, nullptr},
};

// Controls the walk reaches and cannot type into, each with the reason: the form, a part
// of the stop's text, the reason. Any other stop is a finding.
const Known reachTable[] = {
    {"FRMBILL", "cannot reach txtmr", "a key in the title box opens its list and the keyboard moves into it: a title is picked"},
    {"FRMFYSL", "cannot reach txtfr", "a key in the year box opens the list of years and the keyboard moves into it"},
    {"FRMNKOTO", "MF2 \"QTY.\"", "a line's figures wait for its charge: a click on an empty line's figure goes to the charge"},
    {"FRMPRRN", "MF2 \"QTY.\"", "a line's figures wait for its item: a click on an empty line's figure goes to the item"},
    {"FRMPURN", "MF2 \"QTY.\"", "a line's figures wait for its item: a click on an empty line's figure goes to the item"},
    {"FRMSRRN", "MF2 \"QTY.\"", "a line's figures wait for its item: a click on an empty line's figure goes to the item"},
};

// Declared forms whose boxes in sight the walk by Tab does not yet all type into (it
// names them on its output as STOP lines); every other declared form's boxes in sight
// are each typed into, or the form fails.
const Reason reachOpen[] = {
    {"FRMACN", "Tab stays on the name: the account master walks its boxes by Enter from a name typed"},
    {"FRMBILL", "the patient's name, age and investigation are reached by Enter after a title is picked"},
    {"FRMHIST", "the last two section titles follow their sections by F11, not by Tab"},
    {"FRMNKOT", "it opens on the admission search panel: the bill behind it is reached through an admission"},
    {"FRMNKOTE", "the patient's boxes are filled from the admission, reached by Enter from the IPD number"},
    {"FRMNKOTO", "the dues box is reached by Enter after the payment"},
    {"FRMNKOTOE", "the dues box is reached by Enter after the payment"},
    {"FRMNKOTR", "the payer's code is reached by Enter from the payer's name"},
};

const char* unwalkedReason(const QString& form)
{
    for (const Reason& r : unwalked)
        if (form == QLatin1String(r.form))
            return r.reason;
    return nullptr;
}

const char* quietCloseReason(const QString& form)
{
    for (const Reason& r : quietCloses)
        if (form == QLatin1String(r.form))
            return r.reason;
    return nullptr;
}

bool isKnown(const QString& form, const QString& finding)
{
    for (const Known& k : knownFindings)
        if (k.form && form == QLatin1String(k.form) && finding.contains(QLatin1String(k.finding)))
            return true;
    return false;
}

class Sweep : public ::testing::TestWithParam<std::string>, protected SweepWalk
{
protected:
    QString form() const override { return QString::fromStdString(GetParam()); }
    bool closesQuietly() const override { return quietCloseReason(form()) != nullptr; }
    bool stopExplained(const QString& stopText) const
    {
        for (const Known& k : reachTable)
            if (form() == QLatin1String(k.form) && stopText.contains(QLatin1String(k.finding)))
                return true;
        return false;
    }
};

TEST_P(Sweep, WalkedByKeysKeepsTheClerksWorkAndRefusesAtTheBox)
{
    if (const char* reason = unwalkedReason(form())) {
        GTEST_SKIP() << reason;
    }
    Program p({}, Program::FirstStart::Kept);
    p.start();
    FRMMM* mm = p.logIn("ADMIN", Program::Password);
    ASSERT_NE(mm, nullptr);
    settle();
    for (const QString& name : forms().factories().keys())
        if (forms().isLoaded(name))
            m_before.insert(name);
    m_stored = rowCounts();
    m_changes = changesMade();
    p.env.msgs.clear();
    // Every question the sweep meets is answered No: nothing it types is to be kept.
    p.env.msgs.questionsAnswerNo = true;

    // Opened as the menu opens it, else as its opener does: the period dialog a menu
    // item shows, with the working year typed and OK, or the desktop's button; by name
    // only where neither opens it.
    if (open(p) == Opened::ByName
        && !std::any_of(std::begin(openedByName), std::end(openedByName),
                        [&](const Reason& r) { return form() == QLatin1String(r.form); }))
        finding(QStringLiteral("no menu item, period dialog or desktop button opens it: opened by name"));
    settle();
    Form* f = forms().loaded(form());
    QStringList inSight;
    if (!f || !f->isVisible()) {
        finding(QStringLiteral("does not open: ") + p.env.msgs.texts().join(QStringLiteral(" | ")));
    } else {
        m_before.remove(form());
        if (f->subWindow() || f->isWindow())
            Program::activate(f->subWindow() ? static_cast<QWidget*>(mm) : f);
        settle();
        checkPlace(f);
        inSight = boxesInSight(f);
        if (const QStringList undeclared = undeclaredBoxes(f); !undeclared.isEmpty()) {
            std::fprintf(stderr, "UNDECLARED %s: %s\n", qPrintable(form()), qPrintable(undeclared.join(QLatin1Char(' '))));
            if (declaresKinds(form()))
                finding(QStringLiteral("boxes that declare no kind: ") + undeclared.join(QStringLiteral(", ")));
        }
        if (!keyboardInForm(f))
            finding(QStringLiteral("opens with the keyboard on ") + QString::fromStdString(describe(QApplication::focusWidget())));
        typeEverywhere(p, f);
        if (Form* still = forms().loaded(form()); still && still->isVisible())
            print(p, still);
    }
    if (!p.main())
        finding(QStringLiteral("the program ended"));

    checkNothingStored();

    // Every box in sight of a declared form is typed into, unless the form's reach is
    // still open (its row says why).
    const bool reachAsserted = declaresKinds(form()) && !std::any_of(std::begin(reachOpen), std::end(reachOpen),
                                                                    [&](const Reason& r) { return form() == QLatin1String(r.form); });
    for (const QString& name : inSight)
        if (!m_typedInto.contains(name)) {
            const QString s = QStringLiteral("cannot reach %1: in sight as the form opens, the walk never types into it").arg(name);
            m_stops << s;
            if (reachAsserted && !stopExplained(s))
                finding(s);
        }
    for (const QString& s : m_stops) {
        std::fprintf(stderr, "STOP %s: %s\n", qPrintable(form()), qPrintable(s));
        if (!s.contains(QLatin1String("in sight as the form opens")) && !stopExplained(s))
            finding(s);
    }
    QStringList open;
    for (const QString& fnd : m_findings)
        if (!isKnown(form(), fnd))
            open << fnd;
    std::fprintf(stderr, "SWEPT %s: %d controls, %d cells typed, %d boxes (%d number), printed by %s (%d previews), typed into %s, %d questions\n",
                 qPrintable(form()), m_reached, m_cells, m_boxes, m_numberBoxes, m_printed.isEmpty() ? "none" : qPrintable(m_printed), m_previews, m_typedBox.isEmpty() ? "no box" : qPrintable(m_typedBox), m_questions);
    for (const QString& fnd : m_findings)
        std::fprintf(stderr, "SWEEP %s: %s\n", qPrintable(form()), qPrintable(fnd));
    if (qEnvironmentVariableIsSet("HD_SWEEP_MESSAGES"))
        for (const auto& m : p.env.msgs.shown)
            std::fprintf(stderr, "SAID %s: %s\n", qPrintable(m.front), qPrintable(m.text));
    EXPECT_EQ(open, QStringList()) << open.join(QLatin1Char('\n')).toStdString();
}

std::vector<std::string> registeredForms()
{
    registerAllForms();
    QStringList names = forms().factories().keys();
    names.sort();
    std::vector<std::string> out;
    for (const QString& n : names)
        out.push_back(n.toStdString());
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryForm, Sweep, ::testing::ValuesIn(registeredForms()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// Every form the sweep leaves unwalked is one the registry lists, with its reason.
TEST(SweepTables, NameRegisteredFormsWithTheirReasons)
{
    registerAllForms();
    for (const Reason& r : unwalked) {
        EXPECT_TRUE(forms().has(QLatin1String(r.form))) << r.form;
        EXPECT_GT(std::strlen(r.reason), 20u) << r.form;
    }
    for (const char* f : kindsDeclared)
        EXPECT_TRUE(forms().has(QLatin1String(f))) << f;
    for (const Reason& r : openedByName) {
        EXPECT_TRUE(forms().has(QLatin1String(r.form))) << r.form;
        EXPECT_GT(std::strlen(r.reason), 20u) << r.form;
    }
    for (const Reason& r : reachOpen) {
        EXPECT_TRUE(forms().has(QLatin1String(r.form))) << r.form;
        EXPECT_GT(std::strlen(r.reason), 20u) << r.form;
    }
    for (const Known& k : reachTable) {
        EXPECT_TRUE(forms().has(QLatin1String(k.form))) << k.form;
        EXPECT_GT(std::strlen(k.reason), 20u) << k.form;
    }
    for (const Reason& r : quietCloses) {
        EXPECT_TRUE(forms().has(QLatin1String(r.form))) << r.form;
        EXPECT_GT(std::strlen(r.reason), 20u) << r.form;
    }
    for (const Known& k : knownFindings)
        if (k.form) {
            EXPECT_TRUE(forms().has(QLatin1String(k.form))) << k.form;
            EXPECT_GT(std::strlen(k.reason), 20u) << k.form;
        }
}

} // namespace
