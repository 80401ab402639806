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
#include "app/dialogtargets.h"
#include "app/frmd.h"
#include "app/frmmm.h"
#include "app/picturebutton.h"
#include "app/mainmenu.h"
#include "app/shellaction.h"
#include "common/firm/appstate.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "formdriver.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "previews.h"
#include "program.h"
#include "qtprint.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSqlQuery>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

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

// The edge texts typed into every number cell and number box; the first ones read as no
// number at all (the last of them is past any amount).
const QString longText(300, QLatin1Char('7'));
const QStringList neverNumbers = {QStringLiteral("12x"), QStringLiteral("abc"), QStringLiteral("1,2,,00"), longText};
const QStringList edgeNumbers = {QStringLiteral("-5"), QStringLiteral("99999999999"), QStringLiteral("0.125")};
const QStringList numberTexts = neverNumbers + edgeNumbers;
// What a text box is tried with: a word a number box would refuse (a box that says
// something keeps the keyboard) and the long text.
const QStringList boxWords = {QStringLiteral("12x"), longText};

// The value an edge text reads as where it is read exactly; nothing for a text that
// is no amount the program can hold.
std::optional<double> exactly(const QString& text) { return money::typed(text); }

// The value a cell or box shows; nothing for a text that is no number.
std::optional<double> shownValue(const QString& text) { return numtext::number(text); }

std::string describe(const QWidget* w)
{
    if (!w)
        return "nothing";
    return (w->objectName() + QStringLiteral(" (") + QLatin1String(w->metaObject()->className()) + QLatin1Char(')'))
        .toStdString();
}

// Back to the box Enter left, as the clerk goes back: Shift+Tab a step or two, else Tab
// round the chain.
bool backTo(QWidget* box)
{
    for (int i = 0; i < 3 && QApplication::focusWidget() && QApplication::focusWidget() != box; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    return QApplication::focusWidget() == box || tabTo(box);
}

// Empties the box that holds the keyboard as the clerk does: End, Shift+Home and
// Backspace, else Backspace a character at a time; false when the keyboard goes
// elsewhere on the way.
bool clearByKeys(QLineEdit* box)
{
    if (QApplication::focusWidget() != box)
        return false;
    QTest::keyClick(box, Qt::Key_End);
    if (box->text().size() > 1) {
        QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
        if (QApplication::focusWidget() == box && box->selectedText() == box->text())
            QTest::keyClick(box, Qt::Key_Backspace);
    }
    for (qsizetype n = box->text().size(); n > 0; --n) {
        if (QApplication::focusWidget() != box)
            return false;
        QTest::keyClick(box, Qt::Key_Backspace);
    }
    return QApplication::focusWidget() == box && box->text().isEmpty();
}

// The rows the program's connections have written, inserted or deleted so far: cheap to
// read after every key, and the tables are counted only when it moved.
qint64 changesMade()
{
    qint64 n = 0;
    QSet<QString> files;
    for (QSqlDatabase db : {db::employee(), db::data()}) {
        if (!db.isOpen() || files.contains(db.databaseName()))
            continue;
        files.insert(db.databaseName());
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SELECT total_changes()")) && q.next())
            n += q.value(0).toLongLong();
    }
    return n;
}

// Every table's row count in the program's database files.
QMap<QString, int> rowCounts()
{
    QMap<QString, int> counts;
    QSet<QString> files;
    for (QSqlDatabase db : {db::employee(), db::data()}) {
        if (!db.isOpen() || files.contains(db.databaseName()))
            continue;
        files.insert(db.databaseName());
        for (const QString& table : db.tables()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)) && q.next())
                counts.insert(db.databaseName() + QLatin1Char(':') + table, q.value(0).toInt());
        }
    }
    return counts;
}

// The path of control names down the menu to the first item ADMIN can reach that opens
// the form; empty when none does.
QStringList menuPathTo(Program& p, const QString& form)
{
    QHash<QString, const MenuEntry*> byName;
    for (const MenuEntry& e : mainmenu::entries())
        byName.insert(QLatin1String(e.name), &e);
    for (const MenuEntry& e : mainmenu::entries()) {
        if (e.action.target != form || !shell::userAllowed(e.action, app().UserType))
            continue;
        QStringList path{QLatin1String(e.name)};
        for (const MenuEntry* up = &e; up->parent; up = byName.value(QLatin1String(up->parent)))
            path.prepend(QLatin1String(up->parent));
        const bool reachable = std::all_of(path.begin(), path.end(), [&](const QString& n) {
            return p.item(n) && p.item(n)->isEnabled() && p.item(n)->isVisible();
        });
        if (reachable)
            return path;
    }
    return {};
}

// Only a button the clerk sees: one under a panel the form shows is out of reach.
bool inSight(QPushButton* button)
{
    QWidget* window = button->window();
    const QPoint centre = button->rect().center();
    QWidget* at = window->childAt(button->mapTo(window, centre));
    return !button->visibleRegion().isEmpty() && button->visibleRegion().contains(centre)
           && (at == button || button->isAncestorOf(at));
}

// The form's own QUIT or EXIT button, where the clerk sees it; none when it shows none.
QPushButton* quitButton(Form* f)
{
    if (!f)
        return nullptr;
    for (QPushButton* button : f->findChildren<QPushButton*>()) {
        const QString caption = button->text().remove(QLatin1Char('&')).trimmed();
        if ((caption.compare(QLatin1String("QUIT"), Qt::CaseInsensitive) == 0
             || caption.compare(QLatin1String("EXIT"), Qt::CaseInsensitive) == 0)
            && button->isVisible() && button->isEnabled() && Form::of(button) == f && inSight(button))
            return button;
    }
    return nullptr;
}

// A box of the form's own: not the editor of a grid, a list, a combo or a spin box,
// whose kinds their own columns and classes give.
bool ownBox(const QLineEdit* box, const Form* f)
{
    for (const QWidget* up = box->parentWidget(); up && up != f; up = up->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(up) || qobject_cast<const QComboBox*>(up)
            || qobject_cast<const QAbstractSpinBox*>(up))
            return false;
    return true;
}

// The editable boxes of the form that declare no kind (cellreader::declaredKind): every
// box the clerk can type into as the form opens, also those the walk does not reach (a
// disabled box shows a figure); a grid's own editor, a list's or a spin box's are the
// grid's or the list's.
QStringList undeclaredBoxes(Form* f)
{
    QStringList names;
    for (QLineEdit* box : f->findChildren<QLineEdit*>()) {
        if (box->isReadOnly() || !box->isEnabled() || Form::of(box) != f
            || !cellreader::declaredKind(box).isEmpty())
            continue;
        if (ownBox(box, f))
            names << (box->objectName().isEmpty() ? QStringLiteral("a box without a name") : box->objectName());
    }
    names.sort();
    return names;
}

// The editable boxes the clerk sees as the form opens: each is to be typed into by the
// walk, or its row in `reachTable` says why not.
QStringList boxesInSight(Form* f)
{
    QStringList names;
    for (QLineEdit* box : f->findChildren<QLineEdit*>()) {
        if (box->isReadOnly() || !box->isEnabled() || !box->isVisible() || Form::of(box) != f
            || qobject_cast<DateBox*>(box) || box->visibleRegion().isEmpty())
            continue;
        if (ownBox(box, f))
            names << box->objectName();
    }
    return names;
}

// A menu item ADMIN can reach that opens a period dialog whose OK shows the form for the
// item's caller: the path and the dialog's name; an empty path when none does.
std::pair<QStringList, const char*> periodPathTo(Program& p, const QString& form)
{
    struct Dialog
    {
        const char* name;
        QString (*routes)(CallerTag);
    };
    const Dialog dialogs[] = {{"FRMDT", &dialogtargets::dateRange}, {"FRMLIST", &dialogtargets::listPeriod}};
    QHash<QString, const MenuEntry*> byName;
    for (const MenuEntry& e : mainmenu::entries())
        byName.insert(QLatin1String(e.name), &e);
    for (const Dialog& d : dialogs)
        for (const MenuEntry& e : mainmenu::entries()) {
            if (e.action.target != QLatin1String(d.name) || d.routes(e.action.handOver.caller) != form
                || !shell::userAllowed(e.action, app().UserType))
                continue;
            QStringList path{QLatin1String(e.name)};
            for (const MenuEntry* up = &e; up->parent; up = byName.value(QLatin1String(up->parent)))
                path.prepend(QLatin1String(up->parent));
            if (std::all_of(path.begin(), path.end(), [&](const QString& n) {
                    return p.item(n) && p.item(n)->isEnabled() && p.item(n)->isVisible();
                }))
                return {path, d.name};
        }
    return {};
}

// The desktop button ADMIN may press that opens the form; none when no button does.
PictureButton* desktopButtonTo(Program& p, const QString& form)
{
    if (!p.desk())
        return nullptr;
    for (const DesktopButton& b : FRMD::buttons())
        if (b.action.target == form && shell::userAllowed(b.action, app().UserType))
            if (PictureButton* button = p.desk()->button(QLatin1String(b.name)); button && button->isVisible())
                return button;
    return nullptr;
}

class Sweep : public ::testing::TestWithParam<std::string>
{
protected:
    QString form() const { return QString::fromStdString(GetParam()); }

    void finding(const QString& text) { m_findings << text; }
    // A control the walk reached but could not type into: a finding unless the form's
    // row in `reachTable` says why.
    void stop(const QString& control, const QString& why)
    {
        if (forms().isLoaded(form()))
            m_stops << QStringLiteral("cannot reach %1: %2").arg(control, why);
    }
    bool stopExplained(const QString& stopText) const
    {
        for (const Known& k : reachTable)
            if (form() == QLatin1String(k.form) && stopText.contains(QLatin1String(k.finding)))
                return true;
        return false;
    }

    // The form's window lies inside the screen (a child of the main window inside the
    // main window's area).
    void checkPlace(Form* f)
    {
        if (QMdiSubWindow* sub = f->subWindow()) {
            const QRect area = sub->mdiArea()->viewport()->rect();
            if (!area.contains(sub->geometry()))
                finding(QStringLiteral("opens outside the main window's area: %1,%2 %3x%4 in %5x%6")
                            .arg(sub->x()).arg(sub->y()).arg(sub->width()).arg(sub->height())
                            .arg(area.width()).arg(area.height()));
            return;
        }
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = f->window()->frameGeometry();
        if (!screen.contains(frame))
            finding(QStringLiteral("opens outside the screen: %1,%2 %3x%4")
                        .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height()));
    }

    // The keyboard is on a control of the form or of a window it opened.
    bool keyboardInForm(Form* f) const
    {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            return false;
        const Form* owner = Form::of(focus);
        return owner == f || (owner && !m_before.contains(owner->formName()));
    }

    // Every message shown since `from` was asked while the form (or one it opened) was in
    // front.
    void checkFronts(Program& p, size_t from, const QString& stage)
    {
        const auto& shown = p.env.msgs.shown;
        for (size_t i = from; i < shown.size(); ++i) {
            const QString& front = shown[i].front;
            if (front.isEmpty() || (front != form() && m_before.contains(front)))
                finding(QStringLiteral("message from behind (%1, %2 in front): %3")
                            .arg(stage, front.isEmpty() ? QStringLiteral("no form") : front, shown[i].text));
        }
    }

    // Tab from the focus the form gave, round its chain once: the controls reached.
    QList<QPointer<QWidget>> walk(Program& p, Form* f)
    {
        QList<QPointer<QWidget>> reached;
        QWidget* first = QApplication::focusWidget();
        const size_t asked = p.env.msgs.shown.size();
        for (int i = 0; i < 60; ++i) {
            QWidget* at = QApplication::focusWidget();
            if (!at)
                break;
            if (!reached.contains(at))
                reached << at;
            QTest::keyClick(at, Qt::Key_Tab);
            settle();
            if (!forms().isLoaded(form()))
                break;
            if (!keyboardInForm(f)) {
                finding(QStringLiteral("Tab from %1 takes the keyboard out of the form, to %2")
                            .arg(QString::fromStdString(describe(at)),
                                 QString::fromStdString(describe(QApplication::focusWidget()))));
                break;
            }
            QWidget* next = QApplication::focusWidget();
            if (next == first || next == at)
                break;
        }
        checkFronts(p, asked, QStringLiteral("Tab"));
        return reached;
    }

    // The edge texts in each number cell of the grid's first row, typed after a click on
    // the cell.
    void edgeTexts(Program& p, EntryGrid* grid)
    {
        for (int c = 0; c < grid->columnCount(); ++c) {
            const EntryGrid::Column& col = grid->column(c);
            if (col.kind != EntryGrid::Kind::Number || col.readOnly || grid->isColumnHidden(c))
                continue;
            for (const QString& text : numberTexts) {
                if (!forms().isLoaded(form()) || !grid->isVisible())
                    return;
                clickCellInSight(grid, 0, c);
                settle();
                if (grid->currentRow() != 0 || grid->currentColumn() != c || !grid->hasFocus()) {
                    stop(QStringLiteral("%1 \"%2\"").arg(grid->objectName(), col.title),
                         QStringLiteral("a click on the cell sends the cursor elsewhere"));
                    break;
                }
                const QString held = grid->text(0, c);
                QTest::keyClicks(grid, text.left(1));
                QLineEdit* editor = grid->editor();
                if (!editor || !editor->isVisible() || !editor->hasFocus()) {
                    stop(QStringLiteral("%1 \"%2\"").arg(grid->objectName(), col.title),
                         QStringLiteral("a key on the cell opens no editor"));
                    break;
                }
                QTest::keyClicks(editor, text.mid(1));
                const size_t asked = p.env.msgs.shown.size();
                ++m_cells;
                pressEnter(editor);
                settle();
                if (!forms().isLoaded(form()))
                    return;
                const QString where = QStringLiteral("%1 \"%2\" with \"%3\"").arg(grid->objectName(), col.title, text.left(20));
                const bool refused = p.env.msgs.shown.size() > asked;
                if (neverNumbers.contains(text) && !refused)
                    finding(QStringLiteral("cell takes no number without a word: ") + where + QStringLiteral(" now \"")
                            + grid->text(0, c).left(20) + '"');
                if ((neverNumbers.contains(text) || refused) && grid->text(0, c) != held)
                    finding(QStringLiteral("refused cell changed: ") + where + QStringLiteral(" now \"")
                            + grid->text(0, c).left(20) + '"');
                // A figure taken is read exactly: the cell shows the value typed.
                const bool stillEditing = grid->editor() && grid->editor()->isVisible();
                if (!refused && !neverNumbers.contains(text) && !stillEditing
                    && shownValue(grid->text(0, c)) != exactly(text))
                    finding(QStringLiteral("cell read the text as another figure: ") + where + QStringLiteral(" now \"")
                            + grid->text(0, c).left(20) + '"');
                if (refused) {
                    const QString said = p.env.msgs.shown[asked].text;
                    // A refusal of what the line lacks first names the line.
                    if (!said.contains(text.left(20)) && !said.contains(col.title.trimmed(), Qt::CaseInsensitive)
                        && !said.contains(QStringLiteral("LINE 1 ")))
                        finding(QStringLiteral("refusal names neither the text nor the column: ") + where
                                + QStringLiteral(": ") + said);
                    QWidget* focus = QApplication::focusWidget();
                    if (!focus || (focus != grid && focus != grid->editor()))
                        finding(QStringLiteral("after the refusal the keyboard is not on the cell: ") + where
                                + QStringLiteral(", on ") + QString::fromStdString(describe(focus)));
                    checkFronts(p, asked, QStringLiteral("refusal"));
                }
                // What stayed in an open editor goes as the clerk's Esc takes it back.
                if (grid->editor() && grid->editor()->isVisible())
                    QTest::keyClick(grid->editor(), Qt::Key_Escape);
                settle();
            }
        }
    }

    // The texts in each box the walk reached, typed over what it held from the keys' way
    // to it, then Enter. A number box (one the program marks so, cellreader::KindProperty)
    // gets every edge text: each is refused at the box, by a message naming the box and
    // the text, with the keyboard kept and nothing stored, or read exactly and shown as
    // read. A text box gets a word and the long text (its own max length cuts what it
    // shows, and what it shows is what it holds). Either box that says something keeps
    // the keyboard, in the form in front, and the program stands whatever Enter saves.
    void boxTexts(Program& p, Form* f, const QList<QPointer<QWidget>>& reached)
    {
        for (const QPointer<QWidget>& w : reached) {
            auto* box = qobject_cast<QLineEdit*>(w.data());
            if (!box || qobject_cast<DateBox*>(box) || !box->isEnabled() || box->isReadOnly()
                || qobject_cast<EntryGrid*>(box->parentWidget()) || Form::of(box) != f)
                continue;
            const QString held = box->text();
            const bool number = box->property(cellreader::KindProperty).isValid();
            const auto holdsKeys = [box] { return QApplication::focusWidget() == box; };
            for (const QString& text : number ? numberTexts : boxWords) {
                if (!forms().isLoaded(form()) || !box->isVisible())
                    break;
                if (!backTo(box)) {
                    stop(box->objectName(), QStringLiteral("Tab does not bring the keyboard back to it"));
                    break;
                }
                settle();
                // A box that hands the keyboard on as it gets it (to its list) is left.
                if (!holdsKeys()) {
                    stop(box->objectName(), QStringLiteral("it hands the keyboard on as it gets it"));
                    break;
                }
                if (!clearByKeys(box) || !typeIntoFocus(text) || !holdsKeys()) {
                    stop(box->objectName(), QStringLiteral("emptying or typing it by keys takes the keyboard away"));
                    break;
                }
                ++m_boxes;
                m_typedInto.insert(box->objectName());
                if (number)
                    ++m_numberBoxes;
                const QString where = QStringLiteral("\"%1\" in %2").arg(text.left(20), box->objectName());
                const size_t asked = p.env.msgs.shown.size();
                pressEnter(box);
                settle();
                // Enter on a figure the box takes may save the document (a counter sale's
                // payment): that save is the clerk's. A text that is no number saves nothing.
                bool stored = false;
                if (const qint64 changes = changesMade(); changes != m_changes) {
                    m_changes = changes;
                    if (const QMap<QString, int> now = rowCounts(); now != m_stored) {
                        stored = true;
                        if (number && neverNumbers.contains(text))
                            finding(QStringLiteral("stored after ") + where);
                        m_stored = now;
                    }
                }
                if (!forms().isLoaded(form()))
                    return;
                const bool said = p.env.msgs.shown.size() > asked;
                // A word the box says (a question is no refusal: what Yes does is swept
                // with the ways out).
                const bool refused = said && p.env.msgs.shown[asked].buttons == MessageBox::OkOnly;
                if (refused) {
                    QWidget* focus = QApplication::focusWidget();
                    if (focus != box && !(focus && Form::of(focus) != f && keyboardInForm(f)))
                        finding(QStringLiteral("after \"%1\" in %2 said \"%3\" the keyboard is on %4")
                                    .arg(text.left(20), box->objectName(), p.env.msgs.shown[asked].text,
                                         QString::fromStdString(describe(focus))));
                    checkFronts(p, asked, QStringLiteral("a box's word"));
                }
                // A box that holds at most so many characters is judged by what it holds.
                if (number)
                    judgeNumber(box, text.left(box->maxLength()), where, refused ? p.env.msgs.shown[asked].text : QString(),
                                stored);
            }
            // What the box held goes back by keys, so that the next box is tried on a
            // form as it opened.
            if (forms().isLoaded(form()) && box->isVisible() && box->text() != held && tabTo(box) && holdsKeys()) {
                if (clearByKeys(box) && !held.isEmpty())
                    typeIntoFocus(held);
            }
        }
    }

    // An edge text after Enter in a number box: refused naming the box and the text, or
    // read exactly and shown as read.
    void judgeNumber(QLineEdit* box, const QString& text, const QString& where, const QString& refusal, bool stored)
    {
        const QString what = box->property(cellreader::WhatProperty).toString().simplified();
        const QString kind = box->property(cellreader::KindProperty).toString();
        std::optional<double> read = exactly(text);
        // A box read through the cell reader takes what the reader takes; a word after a
        // text it takes is the next step's (a save that lacks a party), not the box's.
        bool taken = false;
        if (const std::optional<cellreader::Typed> how = cellreader::typedOf(box)) {
            const cellreader::Reading r = cellreader::read(text, what, *how);
            taken = r.ok();
            read = taken ? std::optional<double>(r.value) : std::nullopt;
            if (!taken && refusal.isEmpty() && !stored && box->isVisible()) {
                finding(QStringLiteral("number box took without a word what its reader refuses: ") + where
                        + QStringLiteral(" shows \"") + box->text().left(20) + '"');
                return;
            }
        }
        if (!refusal.isEmpty() && !taken) {
            if (!refusal.contains(text.trimmed().left(20)))
                finding(QStringLiteral("number box's refusal does not name the text: ") + where + QStringLiteral(": ") + refusal);
            if (!what.isEmpty() && !refusal.simplified().contains(what, Qt::CaseInsensitive))
                finding(QStringLiteral("number box's refusal does not name the box (%1): ").arg(what) + where
                        + QStringLiteral(": ") + refusal);
            if (QApplication::focusWidget() != box)
                finding(QStringLiteral("number box's refusal left the keyboard elsewhere: ") + where);
            if (stored)
                finding(QStringLiteral("stored after a refusal: ") + where);
            return;
        }
        if (stored || !box->isVisible())
            return; // the clerk's save took what the box read; the form went on
        if (!read) {
            finding(QStringLiteral("%1 box took no number without a word: ").arg(kind) + where + QStringLiteral(" shows \"")
                    + box->text().left(20) + '"');
            return;
        }
        if (shownValue(box->text()) != read)
            finding(QStringLiteral("%1 box read the text as another figure: ").arg(kind) + where + QStringLiteral(" shows \"")
                    + box->text().left(20) + '"');
    }

    // Typed work, then a way out answered No at every question.
    void leaveWithTypedWork(Program& p, Form* f, const QList<QPointer<QWidget>>& reached)
    {
        QLineEdit* box = nullptr;
        for (const QPointer<QWidget>& w : reached) {
            auto* edit = qobject_cast<QLineEdit*>(w.data());
            if (edit && edit->isVisible() && edit->isEnabled() && !edit->isReadOnly()
                && !qobject_cast<EntryGrid*>(edit->parentWidget()) && Form::of(edit) == f) {
                box = edit;
                break;
            }
        }
        if (!box || !tabTo(box) || !typeIntoFocus(QStringLiteral("7")))
            return;
        settle();
        const QPointer<QLineEdit> typedBox = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!typedBox)
            return;
        const QString typed = typedBox->text();
        m_typedBox = typedBox->objectName();

        struct Way
        {
            const char* name;
            std::function<void()> take;
        };
        const QPointer<Form> self = f;
        const Way ways[] = {
            {"Alt+F4", [&] { closeWindow(static_cast<Form*>(self->window())); }},
            {"the window's close", [&] { closeWindow(self); }},
            {"Esc", [&] { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : self.data(), Qt::Key_Escape); }},
            {"QUIT", [&] { QTest::mouseClick(quitButton(self), Qt::LeftButton); }},
        };
        for (const Way& way : ways) {
            if (!self || !forms().isLoaded(form()))
                return;
            // A window of its own: Alt+F4 is its close.
            if (QLatin1String(way.name) == QLatin1String("the window's close") && !self->subWindow())
                continue;
            if (QLatin1String(way.name) == QLatin1String("QUIT") && !quitButton(self))
                continue;
            if (QLatin1String(way.name) == QLatin1String("Alt+F4") && !self->subWindow()
                && static_cast<QWidget*>(self->window()) != p.main())
                continue;
            const size_t asked = p.env.msgs.shown.size();
            p.env.msgs.answers.assign(8, MessageBox::No);
            way.take();
            settle();
            p.env.msgs.answers.clear();
            const auto& shown = p.env.msgs.shown;
            bool questioned = false;
            for (size_t i = asked; i < shown.size(); ++i)
                if (shown[i].buttons == MessageBox::YesNo || shown[i].buttons == MessageBox::YesNoCancel) {
                    questioned = true;
                    ++m_questions;
                    if (shown[i].enterAnswers != MessageBox::No)
                        finding(QStringLiteral("%1: the question's Enter is not No: %2").arg(way.name, shown[i].text));
                }
            checkFronts(p, asked, QLatin1String(way.name));
            if (!p.main()) {
                finding(QStringLiteral("%1 ended the program after No").arg(way.name));
                return;
            }
            if (!self || !forms().isLoaded(form())) {
                if (questioned)
                    finding(QStringLiteral("%1: the form closed after No").arg(way.name));
                else if (!quietCloseReason(form()))
                    finding(QStringLiteral("%1 closed the form without a question, dropping the text typed in %2")
                                .arg(way.name, m_typedBox));
                return;
            }
            if (questioned && (!typedBox || typedBox->text() != typed) && !quietCloseReason(form()))
                finding(QStringLiteral("%1: No lost the typed text of %2").arg(way.name, typedBox ? typedBox->objectName() : QStringLiteral("a box")));
        }
    }

    // The form's first PRINT button, pressed with Yes to its questions (a print that
    // saves first may store): what it shows is a preview with Print and Save as PDF.
    void print(Program& p, Form* f)
    {
        for (QPushButton* button : f->findChildren<QPushButton*>()) {
            if (!button->isVisible() || !button->isEnabled() || Form::of(button) != f
                || !button->text().contains(QLatin1String("PRINT"), Qt::CaseInsensitive))
                continue;
            if (!inSight(button))
                continue;
            const size_t asked = p.env.msgs.shown.size();
            p.env.msgs.questionsAnswerNo = false;
            QTest::mouseClick(button, Qt::LeftButton);
            settle();
            p.env.msgs.questionsAnswerNo = true;
            m_printed = button->objectName();
            m_previews += int(openPreviews().size());
            checkFronts(p, asked, QStringLiteral("PRINT"));
            checkPreviews();
            closePreviews();
            settle();
            m_stored = rowCounts();
            m_changes = changesMade();
            return;
        }
    }

    // A preview on the screen shows its Print and Save as PDF in sight, inside the screen.
    void checkPreviews()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        for (QPrintPreviewDialog* preview : openPreviews()) {
            if (!screen.contains(preview->frameGeometry()))
                finding(QStringLiteral("a preview opens outside the screen"));
            auto* bar = preview->findChild<QToolBar*>();
            for (const char* wanted : {"Print", "Save as PDF"}) {
                bool inSight = false;
                if (bar)
                    for (QAction* a : bar->actions())
                        if (a->text().remove(QLatin1Char('&')).startsWith(QLatin1String(wanted))) {
                            QWidget* button = bar->widgetForAction(a);
                            inSight = button && button->isVisible() && bar->rect().contains(button->geometry());
                        }
                if (!inSight)
                    finding(QStringLiteral("a preview does not show ") + QLatin1String(wanted));
            }
        }
    }

    QSet<QString> m_before;
    QStringList m_findings;
    QStringList m_stops;
    QSet<QString> m_typedInto;
    // The rows stored when the form opened, or after a save the clerk's keys made.
    QMap<QString, int> m_stored;
    qint64 m_changes = 0;
    // What the walk reached, said on the test's output: controls, number cells typed
    // into, the box typed into before the ways out, the questions they asked.
    int m_reached = 0;
    int m_cells = 0;
    int m_boxes = 0;
    int m_numberBoxes = 0;
    QString m_printed;
    int m_previews = 0;
    QString m_typedBox;
    int m_questions = 0;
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
    const QStringList path = menuPathTo(p, form());
    const auto [periodPath, dialog] = periodPathTo(p, form());
    if (!path.isEmpty()) {
        ASSERT_TRUE(p.choose(path)) << path.join(" > ").toStdString();
    } else if (!periodPath.isEmpty()) {
        p.chooseOverTheYear(periodPath, dialog);
        m_before.remove(QLatin1String(dialog));
    } else if (PictureButton* button = desktopButtonTo(p, form())) {
        Program::activate(p.desk());
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (form() != QLatin1String("FRMD")) {
        if (!std::any_of(std::begin(openedByName), std::end(openedByName),
                         [&](const Reason& r) { return form() == QLatin1String(r.form); }))
            finding(QStringLiteral("no menu item, period dialog or desktop button opens it: opened by name"));
        forms().show(form());
    }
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
        const QList<QPointer<QWidget>> reached = walk(p, f);
        m_reached = int(reached.size());
        for (const QPointer<QWidget>& w : reached)
            if (auto* grid = qobject_cast<EntryGrid*>(w.data()); grid && forms().isLoaded(form()))
                edgeTexts(p, grid);
        if (forms().isLoaded(form()))
            boxTexts(p, f, reached);
        checkPreviews();
        if (forms().isLoaded(form()))
            leaveWithTypedWork(p, forms().loaded(form()), reached);
        checkPreviews();
        if (Form* still = forms().loaded(form()); still && still->isVisible())
            print(p, still);
    }
    if (!p.main())
        finding(QStringLiteral("the program ended"));

    const QMap<QString, int> after = rowCounts();
    for (auto it = m_stored.begin(); it != m_stored.end(); ++it)
        if (after.value(it.key()) != it.value())
            finding(QStringLiteral("rows stored: %1 from %2 to %3").arg(it.key()).arg(it.value()).arg(after.value(it.key())));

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
