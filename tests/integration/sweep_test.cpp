// Every registered form, opened as its opener opens it: the menu, the period dialog a menu
// item or a desktop button shows, the desktop, or a button or key of the form that opens
// it, signed in as the user whose opener it is (by name, with the reason, where none
// does); then walked by keys from the focus it gives: Tab along its chain; the edge texts
// in every box it reaches, then in every other box in sight reached by a click, and in
// every cell of the first two lines of its entry and data grids (each question answered
// No); then, with a text typed, Alt+F4, the window's close, Esc and its QUIT or EXIT
// button, answered No; last its first PRINT in sight. Whatever the form does, the program
// stands, the form opens inside the screen and keeps the keyboard, a cell's refusal names
// the text, the column or the line and a figure a cell takes is shown as typed, a number
// box refuses naming itself and the text or reads the figure exactly, a text box takes the
// long text as its own length allows, a box or cell that says something keeps the
// keyboard, no message comes from a form behind, a question whose Yes discards defaults to
// No and No keeps what was typed, a form that closes with a text typed asks first, a text
// that is no number stores nothing, and a preview shows Print and Save as PDF in sight.
//
// Every editable box and every number column of an entry grid declares its kind (or the
// form's row in `kindsOpen` says why not); each input in sight is typed into, and a form
// with an input in sight types into at least one. Each table below gives its rows'
// reasons: the forms not walked (`unwalked`), signed in as another user (`signIns`),
// opened by name (`openedByName`), whose typed text is no work and may close without a
// question (`quietCloses`), where the walk stops (`reachTable`), which inputs in sight
// it does not type into (`reachOpen`) or that it types into nothing (`nothingTyped`),
// and the findings left open (`knownFindings`). Any other finding fails, and so does a
// row a table no longer needs (`openedByName`, `reachOpen`).
#include "allforms.h"
#include "app/frmd.h"
#include "app/frmmm.h"
#include "common/firm/appstate.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "db/database.h"
#include "db/installsettings.h"
#include "formdriver.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "previews.h"
#include "program.h"
#include "moneyshown.h"
#include "stocked.h"
#include "sweepwalk.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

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

// Forms the sweep opens by name because neither a menu item, a period dialog, a desktop
// button nor another form (`followedOpener`) opens them for the user signed in, each
// with the reason. A form opened by name that has no row here is a finding, and so is a
// row whose form its opener opens.
const Reason openedByName[] = {
    {"FRMDTS", "no menu item, button or form of the program shows the one-date dialog"},
    {"MSC", "the second sign-in panel: the program starts on the sign-in screen, and no screen or menu item opens this one"},
};

// Forms whose first box takes a text that is no work, so that they may close without a
// question and need not keep it: a search text, a period, a number to open (leaving a
// number box puts the shown number back), a sign-in, a print heading.
const Reason quietCloses[] = {
    {"FRMAC", "it opens on the admission search panel: the text is a search text; a typed patient is asked about (the registration's own tests)"},
    {"FRMADM", "a sign-in panel: the user name typed signs the administrator in, it is no work"},
    {"FRMBONUS", "the text is the year of the payroll month to open, a period: it is no work"},
    {"FRMCNAD", "the text is the number of a contra to open; the flow asks when lines are unsaved"},
    {"FRMCNADD", "the text is the number of a contra to open; No puts the shown number back, the flow asks when lines are unsaved"},
    {"FRMACLIST", "a list of admissions: the text filters the list, it is no work"},
    {"FRMCLEAR", "the year's clearing: the groups ticked and the word typed act only at its button, they are no work"},
    {"FRMDBT_LIST", "a list of debtors: the message and its font are for a send now, stored nowhere"},
    {"FRMDT", "a period dialog: its dates are no work, Esc is its cancel"},
    {"FRMDTS", "a one-date dialog: its date is no work, Esc is its cancel"},
    {"FRMFIND", "a master search: the text is a search text"},
    {"FRMEM", "the text is the code of an employee to open; the master asks once a name or a figure is typed"},
    {"FRMFNCDT", "a period dialog: the new year's dates are no work until OK creates the year"},
    {"FRMHIST", "it opens on the admission search panel: the text is a search text"},
    {"FRMJVADD", "the text is the number of a journal to open; No puts the shown number back, the flow asks when lines are unsaved"},
    {"FRMJVNAD", "the text is the number of a journal to open; the flow asks when lines are unsaved"},
    {"FRMKOT", "the text is the number of a kitchen order to open; the flow asks when lines are unsaved"},
    {"FRMLIST", "a period dialog: its dates are no work, Esc is its cancel"},
    {"FRMMSL", "the text is the year of the payroll month to open, a period: it is no work"},
    {"FRMNKOTOE", "the text is the number of a bill to open; the flow asks when lines are unsaved"},
    {"FRMNKOTR", "it opens on the admission search panel: the text is a search text"},
    {"FRMPAY", "the text is the number of a payment to open; the flow asks when lines are unsaved"},
    {"FRMPRRAD", "the text is the number of a return to open; the flow asks when lines are unsaved"},
    {"FRMREC", "the text is the number of a receipt to open; the flow asks when lines are unsaved"},
    {"FRMREMINL", "a list of reminders: the mobile number typed is where one message goes now, stored nowhere"},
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

// Every editable box and grid column of every form declares its kind: any that declares
// none is a finding. The forms whose kinds are still open, each with the reason (an entry
// without a form stands for none).
const Reason kindsOpen[] = {
    {nullptr, nullptr},
};

bool declaresKinds(const QString& form)
{
    return !std::any_of(std::begin(kindsOpen), std::end(kindsOpen),
                        [&](const Reason& r) { return r.form && form == QLatin1String(r.form); });
}

// A finding of the sweep left open: the form, a part of the finding's text, the reason.
struct Known
{
    const char* form;
    const char* finding;
    const char* reason;
};
const Known knownFindings[] = {
    {nullptr, nullptr, nullptr}, // none open
};

// Controls the walk reaches and cannot type into, each with the reason: the form, a part
// of the stop's text, the reason. Any other stop is a finding.
const Known reachTable[] = {
    {"FRMRESULT", "MF2 \"MARKS\"", "a column of an exam not made takes no marks, and a fresh year's card has no exam made"},
    {"FRMAC", "beyond the walk: TXTREF:", "a box of the search panel, which hides once the walk's Tab takes the keyboard on to the admission"},
    {"FRMAC", "beyond the walk: TXTN:", "a box of the search panel, which hides once the walk's Tab takes the keyboard on to the admission"},
    {"FRMAC", "beyond the walk: TXTMOB:", "a box of the search panel, which hides once the walk's Tab takes the keyboard on to the admission"},
    {"FRMACLIST", "beyond the walk: MF2 \"", "a list of admissions: a key on a line moves to the first name it begins, no cell is typed into"},
    {"FRMCNAD", "MF2 \"D/C\" row 1", "the side takes only D or C: a figure typed on it is no key of its"},
    {"FRMCNADD", "MF2 \"D/C\" row 1", "the side takes only D or C: a figure typed on it is no key of its"},
    {"FRMJVADD", "MF2 \"D/C\" row 1", "the side takes only D or C: a figure typed on it is no key of its"},
    {"FRMJVNAD", "MF2 \"D/C\" row 1", "the side takes only D or C: a figure typed on it is no key of its"},
    {"FRMPAY", "MF2 \"D/C\" row 1", "the side takes only D or C: a figure typed on it is no key of its"},
    {"FRMREC", "MF2 \"D/C\" row 1", "the side takes only D or C: a figure typed on it is no key of its"},
    {"FRMPRRN", "MF2 \"DESCRIPTION\" row 1", "the first line waits for the party: a click on it puts the keyboard in the party's code"},
    {"FRMPURN", "MF2 \"DESCRIPTION\" row 1", "the first line waits for the party: a click on it puts the keyboard in the party's code"},
    {"FRMSRRN", "MF2 \"DESCRIPTION\" row 1", "the first line waits for the party: a click on it puts the keyboard in the party's code"},
    {"FRMFYSL", "beyond the walk: the ways out", "its one box is the year box, whose key opens the list of years: no text typed stays in it"},
    {"FRMFYSL", "beyond the walk: txtfr", "a key in the year box opens the list of years and the keyboard moves into it"},
};

// Boxes and cells in sight as the form opens that the walk (by Tab, else by a click on
// each) does not type into, each form's with the reason: the form, its inputs by the
// names the STOP lines give them (separated by ", "), the reason. Any other input in
// sight that is not typed into is a finding, and so is a listed one the walk types into.
const Known reachOpen[] = {
    {"FRMACN", "TXTDC",
     "the side takes only a D or a C typed and puts its letter back as it is emptied, and the group list the walk's group "
     "box opens lies over it"},
    {"FRMBILL", "txtmr, txtyfm, TXTINV, MF2 \"TEST NAME\" row 1, MF2 \"TS_CODE\" row 1, MF2 \"TEST NAME\" row 2, MF2 \"TS_CODE\" row 2",
     "a key in the title or the age's unit opens its list and the keyboard moves into it; the lists lie over the investigation and the grid"},
    {"FRMHIST", "MF3 \"MEDICINE\" row 1, MF3 \"DOSE\" row 1, MF3 \"NO OF DAYS\" row 1, MF3 \"MEDICINE\" row 2, MF3 \"DOSE\" row 2, MF3 \"NO OF DAYS\" row 2",
     "it opens on the admission search panel, whose grid lies over the medicines until an admission is picked"},
    {"FRMNKOTO", "TXTDUES", "the dues box shows the dues the footer works out and takes no typing once it has"},
    {"FRMNKOTE", "TXTDUES", "the dues box shows the dues the footer works out and takes no typing once it has"},
    {"FRMNKOTOE", "TXTDUES", "the dues box shows the dues the footer works out and takes no typing once it has"},
};

// The reason of the form's row in `reachOpen`, or none.
const char* reachOpenReason(const QString& form)
{
    for (const Known& k : reachOpen)
        if (form == QLatin1String(k.form))
            return k.reason;
    return nullptr;
}

// The inputs of the form's row in `reachOpen`.
QStringList reachOpenInputs(const QString& form)
{
    for (const Known& k : reachOpen)
        if (form == QLatin1String(k.form))
            return QString::fromLatin1(k.finding).split(QStringLiteral(", "));
    return {};
}

// Forms whose walk starts after the clerk's first step, typed where the form puts the
// keyboard: the form, the keys, the reason.
struct FirstStep
{
    const char* form;
    const char* keys;
    const char* reason;
};
const FirstStep firstSteps[] = {
    {"FRMACN", "SWEEP\n\nsundry d\n", "the account's boxes follow its name and group: a name and a group picked close the group list"},
    {"FRMRESULT", "1\n", "the particulars and the marks follow an admission number: 1 opens an empty card under it"},
};

const FirstStep* firstStepFor(const QString& form)
{
    for (const FirstStep& r : firstSteps)
        if (form == QLatin1String(r.form))
            return &r;
    return nullptr;
}

// Forms the walk types nothing into, each with the reason: any other form that the walk
// types into no box and no cell of is a finding.
const Reason nothingTyped[] = {
    {"FRMDT", "a period dialog: its only boxes are date boxes, which take a date through their mask"},
    {"FRMDTS", "a date dialog: its only box is a date box, which takes a date through its mask"},
    {"FRMFNCDT", "a period dialog: its only boxes are date boxes, which take a date through their mask"},
    {"FRMFYSL", "a key in the year box opens the list of years and the keyboard moves into it: a year is picked"},
    {"FRMLIST", "a period dialog: its only boxes are date boxes, which take a date through their mask"},
};

// The reason a table gives the form, or none when it has no row for it.
template <size_t N> const char* reasonIn(const Reason (&table)[N], const QString& form)
{
    for (const Reason& r : table)
        if (r.form && form == QLatin1String(r.form))
            return r.reason;
    return nullptr;
}

const char* nothingTypedReason(const QString& form) { return reasonIn(nothingTyped, form); }

const char* unwalkedReason(const QString& form) { return reasonIn(unwalked, form); }

// Forms whose grid lines, typed over, are no work and may close without a question (an
// entry without a form stands for none). Any other form that drops a typed cell without
// a question fails, and so does a row no way out needs.
const Reason gridQuietCloses[] = {
    {nullptr, nullptr},
};

// Forms with grid cells in sight none of which keeps a typed text as the form opens, so
// that the ways out are not tried over a line there, each with the reason; a row for a
// form whose cell takes the text fails, and so does a form without a row.
const Reason gridCellsOpen[] = {
    {"FRMACLIST", "a list: a key on a cell jumps to the patient whose name starts with it, nothing is typed into a cell"},
    {"FRMHIST", "it opens on the admission search panel, which keeps the keyboard; the medicine grid of a patient opened is typed by the loaded sweep"},
};

const char* gridCellsOpenReason(const QString& form)
{
    for (const Reason& r : gridCellsOpen)
        if (form == QLatin1String(r.form))
            return r.reason;
    return nullptr;
}

const char* gridQuietCloseReason(const QString& form)
{
    for (const Reason& r : gridQuietCloses)
        if (r.form && form == QLatin1String(r.form))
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

// The date boxes and the editable lists the clerk sees as the form opens: inputs the
// walk types no edge texts into (a date box takes a date through its mask, a list picks
// an entry), counted so that a form showing them is not taken for one without inputs.
QStringList datesAndListsInSight(Form* f)
{
    QStringList names;
    const auto shown = [f](QWidget* w) {
        return w->isVisible() && w->isEnabled() && Form::of(w) == f && !w->visibleRegion().isEmpty();
    };
    for (DateBox* box : f->findChildren<DateBox*>())
        if (shown(box) && !box->isReadOnly())
            names << box->objectName();
    for (QComboBox* list : f->findChildren<QComboBox*>())
        if (shown(list))
            names << list->objectName();
    return names;
}

class Sweep : public ::testing::TestWithParam<std::string>, protected SweepWalk
{
protected:
    QString form() const override { return QString::fromStdString(GetParam()); }
    bool closesQuietly() const override { return quietCloseReason(form()) != nullptr; }
    bool m_opened = false;
    // The reason of the reachTable row that explains the stop, or none.
    const char* stopExplained(const QString& stopText) const
    {
        for (const Known& k : reachTable)
            if (form() == QLatin1String(k.form) && stopText.contains(QLatin1String(k.finding)))
                return k.reason;
        return nullptr;
    }
    // Starts the program and signs in as the user whose opener the form is; the forms
    // the sign-in shows are those before the sweep's. Null when the sign-in fails.
    FRMMM* signIn(Program& p)
    {
        const SignIn* as = signInFor(form());
        // The service panel's own steps follow the installation's service code, which
        // the administrator sets.
        if (as && as->serviceCode && !installsettings::setServiceCode(QLatin1String(sweepwalk::ServiceCode)).ok())
            return nullptr;
        p.start();
        FRMMM* mm = p.logIn(as ? QLatin1String(as->user) : QStringLiteral("ADMIN"), Program::Password);
        noteShown();
        return mm;
    }
    // The program on the stocked year, signed in as the user whose opener the form is.
    std::unique_ptr<Stocked> stockedSignIn()
    {
        const SignIn* as = signInFor(form());
        auto s = std::make_unique<Stocked>(as ? QLatin1String(as->user) : QStringLiteral("ADMIN"), Stocked::Dated::Earlier,
                                           as && as->serviceCode);
        noteShown();
        return s;
    }
    // The forms shown before the sweep's own.
    void noteShown()
    {
        settle();
        for (const QString& name : forms().factories().keys())
            if (forms().isLoaded(name))
                m_before.insert(name);
    }
    // The form opened as the sweep opens it, in front, and its first step typed, on the
    // program signed in on the stocked year: the form, or null after a failure that says
    // why.
    Form* openInFront(Stocked& s)
    {
        Program& p = s.p;
        FRMMM* mm = s.mm;
        if (!mm) {
            ADD_FAILURE() << "the sign-in failed";
            return nullptr;
        }
        p.env.msgs.clear();
        p.env.msgs.questionsAnswerNo = true;
        open(p);
        settle();
        Form* f = forms().loaded(form());
        if (!f || !f->isVisible()) {
            ADD_FAILURE() << "not opened: " << p.env.msgs.texts().join(QStringLiteral(" | ")).toStdString();
            return nullptr;
        }
        if (f->subWindow() || f->isWindow())
            Program::activate(f->subWindow() ? static_cast<QWidget*>(mm) : f);
        settle();
        if (const FirstStep* first = firstStepFor(form())) {
            typeIntoFocus(QLatin1String(first->keys));
            settle();
        }
        return f;
    }
};

TEST_P(Sweep, WalkedByKeysKeepsTheClerksWorkAndRefusesAtTheBox)
{
    if (const char* reason = unwalkedReason(form())) {
        GTEST_SKIP() << reason;
    }
    // Walked on a first start, or on the stocked year where its opener shows it only for
    // an entry of the year's work.
    const FollowedOpener* by = followedOpener(form());
    const std::unique_ptr<Stocked> stocked = by && by->onStockedYear ? stockedSignIn() : nullptr;
    const std::unique_ptr<Program> fresh = stocked ? nullptr : std::make_unique<Program>(QString(), Program::FirstStart::Kept);
    Program& p = stocked ? stocked->p : *fresh;
    FRMMM* mm = stocked ? stocked->mm : signIn(p);
    ASSERT_NE(mm, nullptr);
    m_stored = rowCounts();
    m_changes = changesMade();
    p.env.msgs.clear();
    // Every question the sweep meets is answered No: nothing it types is to be kept.
    p.env.msgs.questionsAnswerNo = true;

    // Opened as the menu opens it, else as its opener does: the period dialog a menu
    // item shows, with the working year typed and OK, or the desktop's button; by name
    // only where neither opens it.
    const bool byNameListed = std::any_of(std::begin(openedByName), std::end(openedByName),
                                          [&](const Reason& r) { return form() == QLatin1String(r.form); });
    if (const Opened how = open(p); how == Opened::ByName && !byNameListed)
        finding(QStringLiteral("no menu item, period dialog, desktop button or other form opens it: opened by name"));
    else if (how != Opened::ByName && byNameListed)
        finding(QStringLiteral("its row in openedByName is stale: its opener opens it"));
    settle();
    Form* f = forms().loaded(form());
    QStringList inSight;
    QStringList otherInputs;
    if (!f || !f->isVisible()) {
        finding(QStringLiteral("does not open: ") + p.env.msgs.texts().join(QStringLiteral(" | ")));
    } else {
        m_before.remove(form());
        m_opened = true;
        if (f->subWindow() || f->isWindow())
            Program::activate(f->subWindow() ? static_cast<QWidget*>(mm) : f);
        settle();
        checkPlace(f);
        inSight = boxesInSight(f) + cellsInSight(f);
        otherInputs = datesAndListsInSight(f);
        if (const QStringList undeclared = undeclaredBoxes(f) + undeclaredColumns(f); !undeclared.isEmpty()) {
            std::fprintf(stderr, "UNDECLARED %s: %s\n", qPrintable(form()), qPrintable(undeclared.join(QLatin1Char(' '))));
            if (declaresKinds(form()))
                finding(QStringLiteral("boxes that declare no kind: ") + undeclared.join(QStringLiteral(", ")));
        }
        if (!keyboardInForm(f))
            finding(QStringLiteral("opens with the keyboard on ") + QString::fromStdString(describe(QApplication::focusWidget())));
        if (const FirstStep* first = firstStepFor(form())) {
            typeIntoFocus(QLatin1String(first->keys));
            settle();
            m_stored = rowCounts();
            m_changes = changesMade();
        }
        typeEverywhere(p, f);
        if (Form* still = forms().loaded(form()); still && still->isVisible())
            print(p, still);
    }
    if (!p.main())
        finding(QStringLiteral("the program ended"));

    checkNothingStored();

    // Every input in sight is typed into, unless the form's row in `reachOpen` lists it;
    // a listed one the walk types into is a stale row.
    const QStringList open = reachOpenInputs(form());
    for (const QString& name : inSight) {
        const bool typed = m_typedInto.contains(name) || m_cellsTyped.contains(name);
        if (!typed)
            m_stops << QStringLiteral("beyond the walk: %1: in sight as the form opens, the walk never types into it").arg(name);
        else if (open.contains(name))
            finding(QStringLiteral("its row in reachOpen is stale: the walk types into %1").arg(name));
    }
    // A stop its form's row names is printed with the row's reason; any other fails.
    for (const QString& s : m_stops) {
        const QString input = s.section(QStringLiteral("beyond the walk: "), 1).section(QStringLiteral(": "), 0, 0);
        const char* why = open.contains(input) ? reachOpenReason(form()) : stopExplained(s);
        std::fprintf(stderr, "STOP %s: %s%s%s\n", qPrintable(form()), qPrintable(s), why ? " -- named, because " : "",
                     why ? why : "");
        if (!why)
            finding(s);
    }
    // A row of `reachTable` that explains no stop of the walk is stale.
    for (const Known& k : reachTable)
        if (m_opened && form() == QLatin1String(k.form)
            && std::none_of(m_stops.begin(), m_stops.end(), [&](const QString& s) { return s.contains(QLatin1String(k.finding)); }))
            finding(QStringLiteral("its row in reachTable is stale: no stop of the walk is \"%1\"").arg(QLatin1String(k.finding)));
    // A form that types into nothing by its row in `nothingTyped` types into nothing.
    if (m_opened && nothingTypedReason(form()) && m_cells + m_boxes > 0)
        finding(QStringLiteral("its row in nothingTyped is stale: the walk types into %1 inputs").arg(m_cells + m_boxes));
    // A form that may close quietly is one that did, with a text typed.
    if (quietCloseReason(form()) && !m_typedBox.isEmpty() && !m_closedQuietly)
        finding(QStringLiteral("its row in quietCloses is stale: no way out closed it quietly with %1 typed").arg(m_typedBox));
    // A form with an input in sight is typed into: one whose walk types into no box and
    // no cell says why in its row.
    if (m_opened && (!otherInputs.isEmpty() || !inSight.isEmpty()) && m_cells + m_boxes == 0 && !nothingTypedReason(form()))
        finding(QStringLiteral("the walk types into no box and no cell of those in sight: ")
                + (inSight + otherInputs).join(QStringLiteral(", ")));
    QStringList left;
    for (const QString& fnd : m_findings)
        if (!isKnown(form(), fnd))
            left << fnd;
    std::fprintf(stderr, "SWEPT %s: %d inputs in sight, %d controls, %d cells typed, %d boxes (%d number), printed by %s (%d previews), typed into %s, %d questions\n",
                 qPrintable(form()), int(inSight.size() + otherInputs.size()), m_reached, m_cells, m_boxes, m_numberBoxes, m_printed.isEmpty() ? "none" : qPrintable(m_printed), m_previews, m_typedBox.isEmpty() ? "no box" : qPrintable(m_typedBox), m_questions);
    for (const QString& fnd : m_findings)
        std::fprintf(stderr, "SWEEP %s: %s\n", qPrintable(form()), qPrintable(fnd));
    if (qEnvironmentVariableIsSet("HD_SWEEP_MESSAGES"))
        for (const auto& m : p.env.msgs.shown)
            std::fprintf(stderr, "SAID %s: %s\n", qPrintable(m.front), qPrintable(m.text));
    EXPECT_EQ(left, QStringList()) << left.join(QLatin1Char('\n')).toStdString();
}

// Boxes in sight as the form opens on the stocked year that Enter from its first focus
// never reaches, each form's with the reason: the form, the boxes (separated by ", "),
// the reason. Any other box Enter never reaches is a finding, and so is a listed one it
// reaches; an empty list excuses nothing, since the stocked year holds an entry of each.
const Known enterOpen[] = {
    {"FRMAC",
     "TXTREF, TXTN, TXTMOB",
     "boxes of the admission search panel, which hides once Enter on its list opens the stored admission"},
    {"FRMACLIST",
     "txtstu",
     "a list of admissions opened on its lines; the filter box is typed by a click"},
    {"FRMACN",
     "TXTCNAME, TXTCODE, TXTGROUP",
     "the walk's first step types the name, the code and the group, so the walk starts past them"},
    {"FRMADM",
     "TXTRPT",
     "the report name follows a user name of the stored users, and the walk's word is none"},
    {"FRMBILL",
     "txtname, txtage, txtyfm, TXTINV, TXTINVD, LBLTOT, txtdisp, TXTCOL_CH, txtpay, TXT_SALES_PER, TXT_MSG",
     "a key in the title opens its list of salutations and the keyboard moves into it: a salutation is picked"},
    {"FRMCLEAR",
     "TEXTB",
     "Enter on the check box does nothing, the clerk ticks it with Space and goes on by Tab"},
    {"FRMCPDT",
     "TXTAD1",
     "the year's label: Enter from the name goes on to the address, so the keys typed next never rename the year; Up from the address and Tab reach it"},
    {"FRMDBT_LIST",
     "TXT_MSG, TXT_FNT",
     "it opens on SELECT ALL, a button: the message and its font are reached by Tab"},
    {"FRMFNA",
     "TXT_DP_CODE",
     "the department follows a PRIMARY GROUP of N; the walk types Y there, a charge of no department"},
    {"FRMHIST",
     "Text5, Text6, TXTREF, TXTN, TXTMOBILE",
     "Enter in the summary's text RT1 is a new line of the text; the boxes past it are reached by Tab, and the search panel's hide once the admission opens"},
    {"FRMMSL",
     "TXTEMP_CODE, TXTEMPNAME, TXTWORK, TXTEL, TXTCL, TXTSPC, TXTMED, TXTOTHERS, TXTPDUE, TXTGPF, TXTCPF, TXTGLI, "
     "TXTHR, TXTWT, TXTADVANCE, TXTFE_AD, TXTMED_AD, TXTITAX, TXTBANK, TXTOTHER, TXT_ECODE",
     "Enter on the empty month shows its list and the next Enter takes the month shown; a month with rows takes the "
     "keys into its grid, and the row's boxes are reached by FIRST or a click. The pay slip's employee code stands "
     "past ENTRY CONFIRMED; Tab reaches it and its Enter goes on to PRINT"},
    {"FRMNKOT",
     "txtadty, TXTADMNO, TXT_TM, TXTCLASS, TXTROLL, txt_dt_tm, TXTNAME, TXTBDT, TXTMOBILE, TXTFNAME, TXTFEECATEG, TXT_PR, TXT_Q_UN, TXT_AMT, TXTREF, TXTN, TXTMOB",
     "Enter on the search list opens the stored admission, whose boxes it fills, and puts the keyboard on the entry row; an empty charge goes on to the visit and the footer, and the price, quantity and amount follow a charge picked from its list, which the walk guesses none of; the search panel's boxes hide"},
    {"FRMNKOTE",
     "TXTBANK, TXTDUES",
     "the bank's boxes follow a bank payment, which the walk's payment box does not pick; the dues are worked out"},
    {"FRMNKOTO",
     "TXTDUES",
     "the dues box shows the dues the footer works out and takes no typing once it has"},
    {"FRMNKOTOE",
     "txtclp, txtname, txtwn, TXTVEC, TXTBANK, TXTCHQDD, TXTBKDT, TXTPAYMOD, TXTPAYMENT, TXTDUES",
     "Enter on the bill's number opens the stored bill and keeps the keyboard in the number box; the clerk goes on by Tab or a click"},
    {"FRMNKOTR",
     "TXTREF, TXTN, TXTMOB",
     "boxes of the admission search panel, which hides once Enter on its list opens the admission's receipt"},
    {"FRMPRINTER",
     "TXT_BILL",
     "the printers are picked from the machine's list, and the test machine lists none"},
    {"FRMPRR2",
     "TXTAD1, TXTAD2, Txtad3",
     "Enter on the party goes on to the lines (its address lines show the party's and are reached by Tab)"},
    {"FRMPRRN",
     "TXTAD1, TXTAD2, Txtad3",
     "Enter from the party goes to the grid's first line, as on the GST bills: the address comes with the party, "
     "and its lines are reached by Tab or a click"},
    {"FRMPUR2",
     "TXTAD1, TXTAD2, Txtad3",
     "Enter on the party goes on to the lines (its address lines show the party's and are reached by Tab)"},
    {"FRMPURN",
     "TXTAD1, TXTAD2, Txtad3",
     "Enter from the party goes to the grid's first line, as on the GST bills: the address comes with the party, "
     "and its lines are reached by Tab or a click"},
    {"FRMREC",
     "txtadno, TXTNAME",
     "the admission number follows a bank typed in BANK, which the walk leaves empty, and the name shows the admission's"},
    {"FRMREMI",
     "TXT_REP, TXTDES",
     "the walk keeps the mobile number empty, a code it has no entry for, and the name goes back to it"},
    {"FRMREMINL",
     "TXTMOB",
     "a list of reminders opened on its lines; the mobile box is typed by a click"},
    {"FRMREMI_E",
     "TXT_REP, TXTDES",
     "the walk keeps the mobile number empty, a code it has no entry for, and the name goes back to it"},
    {"FRMRESULT",
     "TXTCODE, txthwk, txthatn, txthg1, txthr1, txtawk, txtaatn, txtag1, txtar1",
     "the walk's first step types the admission number; Enter goes from the particulars into the marks grid, and the "
     "health and attendance boxes past it are reached by Tab"},
    {"FRMRPL",
     "txtadno",
     "the dates follow an account of the year picked by name, and the walk guesses no entry"},
    {"FRMSEARCH",
     "TXTREF, TXTN, TXTMOB",
     "a search of the stored bills by one box at a time: Enter in the bill's number searches by it and stays; the other boxes are reached by a click"},
    {"FRMSLR4",
     "txtclp",
     "it opens on its OK button; the doctor filter is reached by Tab"},
    {"FRMSRR2",
     "TXTAD1, TXTAD2, Txtad3",
     "Enter on the party goes on to the lines (its address lines show the party's and are reached by Tab)"},
    {"FRMSRRN",
     "TXTAD1, TXTAD2, Txtad3",
     "Enter from the party goes to the grid's first line, as on the GST bills: the address comes with the party, "
     "and its lines are reached by Tab or a click"},
    {"frmreg",
     "TXTUSER, TXTPAYMOD, ITNAME, Rtxtname",
     "Enter on the period's OK shows the register: the filters are reached by Tab"},
};

QStringList enterOpenBoxes(const QString& form)
{
    for (const Known& k : enterOpen)
        if (k.form && form == QLatin1String(k.form))
            return QString::fromLatin1(k.finding).split(QStringLiteral(", "));
    return {};
}

// The form opened as the sweep opens it on the stocked year, then walked by Enter from
// the focus it gives: every box in sight is on the chain, and a text that is no figure
// changes no figure.
TEST_P(Sweep, EnterFromTheFirstFocusReachesEveryBoxInSight)
{
    if (const char* reason = unwalkedReason(form())) {
        GTEST_SKIP() << reason;
    }
    const std::unique_ptr<Stocked> s = stockedSignIn();
    Program& p = s->p;
    Form* f = openInFront(*s);
    ASSERT_NE(f, nullptr);
    m_before.remove(form());
    const QStringList inSight = boxesInSight(f);
    const EnterWalk w = enterChain(p, f);
    if (forms().isLoaded(form()))
        savesAfterRefusals(p, f);
    if (Form* now = forms().loaded(form()); now && now->isVisible())
        savesWhatEnterTook(p, now);
    const QStringList open = enterOpenBoxes(form());
    QStringList missed;
    for (const QString& name : inSight) {
        if (!w.reached.contains(name) && !open.contains(name))
            missed << name;
        else if (w.reached.contains(name) && open.contains(name))
            finding(QStringLiteral("its row in enterOpen is stale: Enter reaches %1").arg(name));
    }
    for (const QString& name : open)
        if (!inSight.contains(name))
            finding(QStringLiteral("its row in enterOpen names %1, which is not in sight as the form opens").arg(name));
    if (!missed.isEmpty())
        finding(QStringLiteral("Enter from the first focus never reaches %1 (it ends %2)")
                    .arg(missed.join(QStringLiteral(", ")), w.end));
    std::fprintf(stderr, "ENTER %s: %d of %d boxes in sight, ends %s; %d saves over a refused figure; %d figures compared after %d valid saves\n",
                 qPrintable(form()), int(inSight.size() - missed.size()), int(inSight.size()), qPrintable(w.end),
                 m_refusedSaves, m_figuresCompared, m_validSaves);
    QStringList left;
    for (const QString& fnd : m_findings)
        if (!isKnown(form(), fnd))
            left << fnd;
    EXPECT_EQ(left, QStringList()) << left.join(QLatin1Char('\n')).toStdString();
}

// The form opened as the sweep opens it on the stocked year: every figure it marks as
// money is in the one money text and whole, and no label, box or grid cell in sight
// shows money written plainly, marked or not.
TEST_P(Sweep, EveryFigureInSightAsItOpensIsInTheOneMoneyText)
{
    if (const char* reason = unwalkedReason(form())) {
        GTEST_SKIP() << reason;
    }
    const std::unique_ptr<Stocked> s = stockedSignIn();
    Form* f = openInFront(*s);
    ASSERT_NE(f, nullptr);
    m_before.remove(form());
    EXPECT_EQ(moneyshown::faults(f) + moneyshown::plainFigures(f), QStringList());
}

// The form opened as the sweep opens it on the stocked year, "7" typed into the first
// line of an entry grid in sight (a text column, else a number column), then every way out answered as keeps the
// work: each asks before the line goes, and No keeps it.
TEST_P(Sweep, EveryWayOutAsksOverATypedGridCell)
{
    if (const char* reason = unwalkedReason(form())) {
        GTEST_SKIP() << reason;
    }
    const std::unique_ptr<Stocked> s = stockedSignIn();
    Program& p = s->p;
    Form* f = openInFront(*s);
    ASSERT_NE(f, nullptr);
    const QStringList cells = cellsInSight(f);
    const std::function<QString()> cell = typeGridCell(p, f, true);
    const bool quietOk = gridQuietCloseReason(form()) != nullptr;
    if (!cell && !cells.isEmpty() && !gridCellsOpenReason(form()))
        finding(QStringLiteral("no grid cell in sight keeps a typed \"7\", so no way out is tried over a line: ")
                + cells.join(QStringLiteral(", ")));
    checkGridStepTook(bool(cell));
    if (cell && gridCellsOpenReason(form()))
        finding(QStringLiteral("its row in gridCellsOpen is stale: %1 keeps a typed text").arg(m_typedBox));
    if (cell)
        waysOut(p, f, cell, quietOk);
    if (quietOk && !m_closedQuietly)
        finding(QStringLiteral("its row in gridQuietCloses is stale: no way out closed it quietly over %1")
                    .arg(cell ? m_typedBox : QStringLiteral("a cell, since no cell took a text")));
    // A form that shows no grid has no line to leave; one whose cells take no text says why in gridCellsOpen.
    const QString over = cell ? m_typedBox
                              : cells.isEmpty() ? QStringLiteral("the form shows no grid")
                                                : QStringLiteral("its cells take no text, as gridCellsOpen says");
    std::fprintf(stderr, "GRID WAYS OUT %s: %s, %d questions\n", qPrintable(form()), qPrintable(over), m_questions);
    QStringList left;
    for (const QString& fnd : m_findings)
        if (!isKnown(form(), fnd))
            left << fnd;
    EXPECT_EQ(left, QStringList()) << left.join(QLatin1Char('\n')).toStdString();
}

// Forms whose Esc does nothing by their screens, or that are no window to close by keys,
// each with the reason; every other form closes by Esc and by Alt+F4.
const Reason escapeKept[] = {
    {"FRMD", "the desktop: the main window's ground, no window of its own; its keys go on to the main window"},
    {"FRM_CONFO", "CONFIGURATION: Esc does nothing there; its close box, Ctrl+F4 and Alt+F4 leave"},
    {"FRMSADM", "the service panel: Esc does nothing there; its close box, Ctrl+F4 and Alt+F4 leave"},
    {"MSC", "a sign-in panel: Esc does not end the program from it; Alt+F4 closes it"},
    {"FRMREC", "the receipt voucher: Esc means nothing there, as its Part gives it; QUIT, its close box and Alt+F4 leave"},
    {"FRMPRINTER", "the printer settings: typed settings are work it keeps, and Esc does nothing there; its close box, Ctrl+F4 and Alt+F4 leave"},
};

// Forms that ask their quit question at every leaving, typed work or none, as their
// Parts give it, each with the reason: Esc and Alt+F4 ask it, and Yes closes the form.
const Reason asksOverNothing[] = {
    {"FRMPRR2", "a GST bill asks DO WANT TO QUIT at Esc even with nothing typed, as its Part gives it"},
    {"FRMPUR2", "a GST bill asks DO WANT TO QUIT at Esc even with nothing typed, as its Part gives it"},
    {"FRMSRR2", "a GST bill asks DO WANT TO QUIT at Esc even with nothing typed, as its Part gives it"},
    {"FRMST_RP", "the stock report's options ask DO WANT TO QUIT at Esc, as their Part gives it"},
};


// The form opened as the sweep opens it, in front with nothing typed, then Esc from the
// focus it gives (a second Esc where the first closed a list of its own), and again
// opened, Alt+F4: each closes the form without a question, and the keyboard goes back to
// a box of the window behind (the form that opened it, where one did), never nowhere.
TEST_P(Sweep, EscAndAltF4CloseTheFormInFrontAndTheKeysGoBehind)
{
    if (const char* reason = unwalkedReason(form())) {
        GTEST_SKIP() << reason;
    }
    const char* kept = reasonIn(escapeKept, form());
    if (form() == QLatin1String("FRMD")) {
        GTEST_SKIP() << kept;
    }
    const FollowedOpener* by = followedOpener(form());
    for (const bool altF4 : {false, true}) {
        SCOPED_TRACE(altF4 ? "Alt+F4" : "Esc");
        const std::unique_ptr<Stocked> s = stockedSignIn();
        Program& p = s->p;
        ASSERT_NE(s->mm, nullptr);
        p.env.msgs.clear();
        p.env.msgs.questionsAnswerNo = true;
        open(p);
        settle();
        QPointer<Form> f = forms().loaded(form());
        ASSERT_TRUE(f && f->isVisible()) << "not opened: " << p.env.msgs.texts().join(QStringLiteral(" | ")).toStdString();
        Program::activate(f->subWindow() ? static_cast<QWidget*>(s->mm) : f.data());
        settle();
        const size_t asked = p.env.msgs.shown.size();
        const bool asks = reasonIn(asksOverNothing, form()) != nullptr;
        if (asks)
            p.env.msgs.answers.push_back(MessageBox::Yes);
        QStringList pressedIn;
        for (int press = 0; press < (altF4 ? 1 : 2) && f && forms().isLoaded(form()); ++press) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr) << "the keyboard is nowhere on the form";
            pressedIn << focus->objectName() + QLatin1Char(' ') + QLatin1String(focus->metaObject()->className());
            if (altF4)
                QTest::keyClick(focus, Qt::Key_F4, Qt::AltModifier);
            else
                QTest::keyClick(focus, Qt::Key_Escape);
            settle();
        }
        QStringList said;
        for (size_t i = asked; i < p.env.msgs.shown.size(); ++i)
            said << p.env.msgs.shown[i].text;
        if (kept && !altF4) {
            EXPECT_TRUE(forms().isLoaded(form())) << "Esc closed it";
            continue;
        }
        EXPECT_FALSE(forms().isLoaded(form())) << "still open after the key in " << pressedIn.join(", ").toStdString()
                                               << "; said: " << said.join(QStringLiteral(" | ")).toStdString();
        if (asks) {
            EXPECT_TRUE(said.isEmpty() || said == QStringList{"DO WANT TO QUIT "}) << said.join(" | ").toStdString();
        } else {
            EXPECT_EQ(said, QStringList()) << "asked over nothing typed";
        }
        ASSERT_NE(p.main(), nullptr) << "the program ended";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
        QWidget* behind = QApplication::focusWidget();
        ASSERT_NE(behind, nullptr) << "the keyboard is nowhere after the close";
        const Form* at = Form::of(behind);
        ASSERT_NE(at, nullptr) << behind->objectName().toStdString();
        EXPECT_NE(at->formName(), form());
        EXPECT_TRUE(behind->isVisible() && behind->isEnabled()) << behind->objectName().toStdString();
        // Behind a form the main window opened is the main window's desktop.
        const bool byMain = by && by->opener && QLatin1String(by->opener) == QLatin1String("FRMMM");
        if (by && by->opener && !byMain && forms().isLoaded(QLatin1String(by->opener))) {
            EXPECT_EQ(at->formName(), QLatin1String(by->opener)) << "the keys go to " << behind->objectName().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryForm, Sweep, ::testing::ValuesIn(registeredFormNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return testNameOf(info.param); });

// Every form the sweep leaves unwalked is one the registry lists, with its reason.
TEST(SweepTables, NameRegisteredFormsWithTheirReasons)
{
    registerAllForms();
    for (const Reason& r : unwalked) {
        EXPECT_TRUE(forms().has(QLatin1String(r.form))) << r.form;
        EXPECT_GT(std::strlen(r.reason), 20u) << r.form;
    }
    for (const Reason& r : kindsOpen)
        if (r.form) {
            EXPECT_TRUE(forms().has(QLatin1String(r.form))) << r.form;
            EXPECT_GT(std::strlen(r.reason), 20u) << r.form;
        }
    for (const Reason& r : openedByName) {
        EXPECT_TRUE(forms().has(QLatin1String(r.form))) << r.form;
        EXPECT_GT(std::strlen(r.reason), 20u) << r.form;
    }
    for (const SignIn& r : signIns) {
        EXPECT_TRUE(forms().has(QLatin1String(r.form))) << r.form;
        EXPECT_GT(std::strlen(r.reason), 20u) << r.form;
    }
    for (const Known& k : reachOpen) {
        EXPECT_TRUE(forms().has(QLatin1String(k.form))) << k.form;
        EXPECT_GT(std::strlen(k.reason), 20u) << k.form;
    }
    for (const Known& k : reachTable) {
        EXPECT_TRUE(forms().has(QLatin1String(k.form))) << k.form;
        EXPECT_GT(std::strlen(k.reason), 20u) << k.form;
    }
    for (const Reason& r : quietCloses) {
        EXPECT_TRUE(forms().has(QLatin1String(r.form))) << r.form;
        EXPECT_GT(std::strlen(r.reason), 20u) << r.form;
    }
    for (const Reason& r : gridCellsOpen) {
        EXPECT_TRUE(forms().has(QLatin1String(r.form))) << r.form;
        EXPECT_GT(std::strlen(r.reason), 20u) << r.form;
    }
    for (const Reason& r : gridQuietCloses)
        if (r.form) {
            EXPECT_TRUE(forms().has(QLatin1String(r.form))) << r.form;
            EXPECT_GT(std::strlen(r.reason), 20u) << r.form;
        }
    for (const FirstStep& r : firstSteps) {
        EXPECT_TRUE(forms().has(QLatin1String(r.form))) << r.form;
        EXPECT_GT(std::strlen(r.reason), 20u) << r.form;
    }
    for (const Reason& r : nothingTyped)
        if (r.form) {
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
