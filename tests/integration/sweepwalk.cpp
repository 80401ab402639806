/*
 * Drives one form of the program the way a clerk does, by clicks and key presses, and records as
 * findings what the form does wrong with the keyboard, with typed figures and with stored rows.
 * open() picks a route to the form, from the menu down to showing it by name; typeEverywhere()
 * then tabs round it, types edge texts into grids and boxes, and tries to leave with work typed.
 * The steps share the counts in m_stored and m_changes, which have to be taken again after a
 * legitimate save, and m_before, the forms that count as standing behind. Events are settled after
 * an action before its result is read, and a step may close the form, so later steps check that it
 * is still loaded. A control that cannot be reached is noted through stop() instead of being
 * reported as a finding.
 */
#include "sweepwalk.h"

#include "allforms.h"

#include "accounts/master/account_store.h"
#include "app/dialogtargets.h"
#include "app/frmd.h"
#include "app/frmmm.h"
#include "app/frmrpl.h"
#include "app/mainmenu.h"
#include "app/picturebutton.h"
#include "app/shellaction.h"
#include "common/firm/appstate.h"
#include "common/grid/cellreader.h"
#include "common/grid/datagrid.h"
#include "common/grid/entrygrid.h"
#include "common/grid/searchpanel.h"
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
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScreen>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QToolBar>
#include <cctype>
#include <functional>

namespace sweepwalk {

// A macro as well as a constant, because the followedOpener table joins the code to "\n" by
// putting two string literals side by side, which a const char* does not allow.
#define SWEEP_SERVICE_CODE "DESK-CODE-0042"
const char* const ServiceCode = SWEEP_SERVICE_CODE;

// Who has to be signed in before a form can be reached, whether the service code is needed, and
// why. A form reached through others needs a user who may take the whole chain: FRMSTLED comes
// from FRMSTOCK, that from FRMST_RP and that from FRMRPD, so the four rows name the same user. A
// form without a row gets null from signInFor, and the caller signs in as its own default.
const std::vector<SignIn> signIns{
    {"FRMSLR", "SUPERVISOR", false, "Report > IPD REGISTER is a supervisor's"},
    {"FRMREMI", "SUPERVISOR", false, "the desktop's Schedule is a supervisor's button"},
    {"FRMREMINL", "SUPERVISOR", false, "the desktop's Reminder is a supervisor's button"},
    {"FRMREMI_E", "SUPERVISOR", false, "the desktop's reschedule is a supervisor's button"},
    {"FRMRPD", "SUPERVISOR", false, "the stock chooser comes from the desktop's stock button, a supervisor's"},
    {"FRMST_RP", "SUPERVISOR", false, "the stock options come from the stock chooser, a supervisor's"},
    {"FRMSTOCK", "SUPERVISOR", false, "the stock statement comes from the stock options, a supervisor's"},
    {"FRMSTOCKV", "SUPERVISOR", false, "the stock values come from the stock options, a supervisor's"},
    {"FRMSTLED", "SUPERVISOR", false, "the item's ledger comes from a line of the stock statement, a supervisor's"},
    {"FRMFNCDT", "SUPERVISOR", false, "Financial Year > Create is a supervisor's"},
    {"FRMCLEAR", "SUPERVISOR", true, "the service panel's CLEAR DATA is a supervisor's, behind the service code"},
};

// The names become test parameters, which gtest gathers before a test body runs, so the forms are
// registered here and not in a fixture. Sorting gives the tests a steady order whatever order the
// registry hands its keys out in.
std::vector<std::string> registeredFormNames()
{
    registerAllForms();
    QStringList names = forms().factories().keys();
    names.sort();
    std::vector<std::string> out;
    for (const QString& n : names)
        out.push_back(n.toStdString());
    return out;
}

// gtest takes only letters, digits and underscores in a parameter's name, so other characters
// become '_'. Two forms whose names differ only in such characters would end up with one name,
// which gtest refuses.
std::string testNameOf(std::string form)
{
    // The cast matters: isalnum is undefined for a negative char other than EOF, which a plain
    // char beyond ASCII can be.
    for (char& c : form)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return form;
}

// Compares the name exactly, letter case included. The pointer leads into the constant table
// above, so the caller may keep it but does not own it.
const SignIn* signInFor(const QString& form)
{
    for (const SignIn& r : signIns)
        if (form == QLatin1String(r.form))
            return &r;
    return nullptr;
}

// These lists are built from top to bottom: neverNumbers and boxWords copy longText, and
// numberTexts adds two lists together, so their order in the file has to stay. The texts of
// neverNumbers have to be refused in a number field. Those of edgeNumbers may be refused or taken,
// but a taken one must read back as the same figure. A text cell gets just boxWords.first(),
// "12x".
const QString longText(300, QLatin1Char('7'));
const QStringList neverNumbers = {QStringLiteral("12x"), QStringLiteral("abc"), QStringLiteral("1,2,,00"), longText};
const QStringList edgeNumbers = {QStringLiteral("-5"), QStringLiteral("99999999999"), QStringLiteral("0.125")};
const QStringList numberTexts = neverNumbers + edgeNumbers;
const QStringList boxWords = {QStringLiteral("12x"), longText};

// Reads a typed text by the money rules and gives the figure a number cell of an entry grid is
// expected to hold; no value means the text is no figure.
std::optional<double> exactly(const QString& text) { return money::typed(text); }

// Reads back what a cell or box displays. The judges compare this with the expected figure, so a
// difference in layout alone is not reported while a difference in value is.
std::optional<double> shownValue(const QString& text) { return numtext::number(text); }

// Takes null, so that QApplication::focusWidget() can be passed straight in when nothing holds the
// keyboard.
std::string describe(const QWidget* w)
{
    if (!w)
        return "nothing";
    return (w->objectName() + QStringLiteral(" (") + QLatin1String(w->metaObject()->className()) + QLatin1Char(')'))
        .toStdString();
}

// After Enter the keyboard is usually a box or so further on, so up to three Shift+Tab are tried
// before the longer way round with tabTo. A lost focus ends the loop early and leaves the answer
// to tabTo.
bool backTo(QWidget* box)
{
    for (int i = 0; i < 3 && QApplication::focusWidget() && QApplication::focusWidget() != box; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    return QApplication::focusWidget() == box || tabTo(box);
}

// Empties the box by keys, not by clear(), so that the box's own key handling runs as it does for
// a clerk. It gives false as soon as the keyboard leaves the box, and also when text is left at
// the end.
bool clearByKeys(QLineEdit* box)
{
    if (QApplication::focusWidget() != box)
        return false;
    QTest::keyClick(box, Qt::Key_End);
    // A box whose every key opens its list (a title) hands the keyboard on at End.
    if (QApplication::focusWidget() != box)
        return false;
    // Shift+Home from the end selects the whole text, and one Backspace then removes it. If the
    // box answers Shift+Home in another way the selection differs from the text, nothing is
    // deleted here, and the loop below takes the characters one at a time.
    if (box->text().size() > 1) {
        QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
        if (QApplication::focusWidget() == box && box->selectedText() == box->text())
            QTest::keyClick(box, Qt::Key_Backspace);
    }
    // The count is taken once, before the first Backspace, so a box that does not give up its text
    // cannot keep the loop going; the last line then returns false.
    for (qsizetype n = box->text().size(); n > 0; --n) {
        if (QApplication::focusWidget() != box)
            return false;
        QTest::keyClick(box, Qt::Key_Backspace);
    }
    return QApplication::focusWidget() == box && box->text().isEmpty();
}

// SQLite's total_changes() counts the rows inserted, updated and deleted since the connection was
// opened. It therefore notices a save that writes over as many rows as it finds, which rowCounts()
// cannot see. Only a difference between two calls says something; the number itself does not.
qint64 changesMade()
{
    qint64 n = 0;
    QSet<QString> files;
    for (QSqlDatabase db : {db::employee(), db::data()}) {
        // Both handles may name one database file, and its changes are then added once.
        if (!db.isOpen() || files.contains(db.databaseName()))
            continue;
        files.insert(db.databaseName());
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SELECT total_changes()")) && q.next())
            n += q.value(0).toLongLong();
    }
    return n;
}

// Counts the rows by "file:table", with the database's full name in the key. A table whose query
// fails is left out, so a later lookup of it reads as 0.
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

// Gives the full contents of the files for comparison between two runs. Values are written as
// NAME=value and trimmed, so a difference shows which column it is in and trailing blanks do not
// count.
QMap<QString, QList<QStringList>> everyRow(const QList<QSqlDatabase>& connections)
{
    QMap<QString, QList<QStringList>> all;
    QSet<QString> files;
    for (QSqlDatabase db : connections) {
        if (!db.isOpen() || files.contains(db.databaseName()))
            continue;
        files.insert(db.databaseName());
        for (const QString& table : db.tables()) {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table)))
                continue;
            QList<QStringList> rows;
            while (q.next()) {
                QStringList row;
                const QSqlRecord r = q.record();
                // A column called TIME, in any letter case, is left out, so two rows that differ
                // in that column alone compare as equal.
                for (int i = 0; i < r.count(); ++i)
                    if (r.fieldName(i).compare(QLatin1String("TIME"), Qt::CaseInsensitive) != 0)
                        row << r.fieldName(i) + QLatin1Char('=') + r.value(i).toString().trimmed();
                rows << row;
            }
            // SELECT without ORDER BY promises no order, so the rows are sorted before they are
            // compared. Equal rows stay as separate entries, and a doubled row is still noticed.
            std::sort(rows.begin(), rows.end());
            // The key takes the file's name without its folder, unlike rowCounts(), so copies of a
            // database in two folders can be compared with each other.
            all.insert(QFileInfo(db.databaseName()).fileName() + QLatin1Char(':') + table, rows);
        }
    }
    return all;
}

// Also reads the third connection, db::empl(), which rowCounts() and changesMade() leave aside.
QMap<QString, QList<QStringList>> everyRow() { return everyRow({db::employee(), db::data(), db::empl()}); }

// Finds the first menu entry that targets the form, is allowed to the signed-in user and can be
// clicked down from the top. The names come back outermost first, as Program::choose takes them;
// an empty list means there is no such entry.
QStringList menuPathTo(Program& p, const QString& form)
{
    QHash<QString, const MenuEntry*> byName;
    for (const MenuEntry& e : mainmenu::entries())
        byName.insert(QLatin1String(e.name), &e);
    for (const MenuEntry& e : mainmenu::entries()) {
        if (e.action.target != form || !shell::userAllowed(e.action, app().UserType))
            continue;
        QStringList path{QLatin1String(e.name)};
        // Climbs from the entry to its top menu, putting each parent in front. A parent has to be
        // an entry itself, since byName.value() gives null for an unknown name and the loop reads
        // up->parent next.
        for (const MenuEntry* up = &e; up->parent; up = byName.value(QLatin1String(up->parent)))
            path.prepend(QLatin1String(up->parent));
        // One disabled or hidden step on the way puts the item out of a clerk's reach, so the
        // search goes on to another entry with the same target.
        const bool reachable = std::all_of(path.begin(), path.end(), [&](const QString& n) {
            return p.item(n) && p.item(n)->isEnabled() && p.item(n)->isVisible();
        });
        if (reachable)
            return path;
    }
    return {};
}

// QTest clicks the centre of a widget when no point is given, so the centre is what has to be
// free. isVisible() alone would also pass a button that is scrolled away or lies under another
// widget; the visible region and childAt() tell those apart.
bool inSight(QPushButton* button)
{
    QWidget* window = button->window();
    const QPoint centre = button->rect().center();
    QWidget* at = window->childAt(button->mapTo(window, centre));
    return !button->visibleRegion().isEmpty() && button->visibleRegion().contains(centre)
           && (at == button || button->isAncestorOf(at));
}

// Finds the button by its caption, with the shortcut mark removed, so "&Quit" counts as QUIT.
// text() returns a copy, and the button keeps its caption. Null goes in and comes out, so the
// result of forms().loaded() can be passed unchecked.
QPushButton* quitButton(Form* f)
{
    if (!f)
        return nullptr;
    for (QPushButton* button : f->findChildren<QPushButton*>()) {
        const QString caption = button->text().remove(QLatin1Char('&')).trimmed();
        // Form::of(button) == f leaves out the buttons of another form that stands inside this
        // one, which findChildren also returns.
        if ((caption.compare(QLatin1String("QUIT"), Qt::CaseInsensitive) == 0
             || caption.compare(QLatin1String("EXIT"), Qt::CaseInsensitive) == 0)
            && button->isVisible() && button->isEnabled() && Form::of(button) == f && inSight(button))
            return button;
    }
    return nullptr;
}

// The caption must be SAVE and no more: a longer one that merely begins with the word is not
// taken. Otherwise the same conditions hold as for quitButton.
QPushButton* saveButton(Form* f)
{
    if (!f)
        return nullptr;
    for (QPushButton* button : f->findChildren<QPushButton*>()) {
        const QString caption = button->text().remove(QLatin1Char('&')).trimmed();
        if (caption.compare(QLatin1String("SAVE"), Qt::CaseInsensitive) == 0 && button->isVisible()
            && button->isEnabled() && Form::of(button) == f && inSight(button))
            return button;
    }
    return nullptr;
}

// A combo box, a spin box and an item view contain line edits of their own. Those are parts of the
// control and not boxes of the form, so the parents up to the form are looked through for such a
// control.
bool ownBox(const QLineEdit* box, const Form* f)
{
    for (const QWidget* up = box->parentWidget(); up && up != f; up = up->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(up) || qobject_cast<const QComboBox*>(up)
            || qobject_cast<const QAbstractSpinBox*>(up))
            return false;
    return true;
}

// Lists the boxes that take typing but have no kind declared to the cell reader. Visibility does
// not matter here, so a box on a hidden page is named too.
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

// Unlike undeclaredBoxes this asks for boxes that can be seen now, and it leaves out date boxes,
// which the edge texts are not meant for.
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

namespace {

// The period dialogs and where each one's OK goes for a caller.
struct Dialog
{
    // routes() turns the tag a menu item or button hands to the dialog into the name of the form
    // the dialog's OK opens. This is how a form is traced back to an item whose own target is just
    // the dialog.
    const char* name;
    QString (*routes)(CallerTag);
};
// The searches below go through this table in order, so for a form that several dialogs lead to,
// the earlier row wins.
const Dialog dialogs[] = {{"FRMDT", &dialogtargets::dateRange},
                          {"FRMLIST", &dialogtargets::listPeriod},
                          {"FRMRPL", &dialogtargets::reportOption}};

} // namespace

// Two conditions tie a button to the form: its target is the dialog, and the dialog sends that
// button's caller tag on to the form. Without a match both halves of the pair are null.
std::pair<PictureButton*, const char*> desktopPeriodTo(Program& p, const QString& form)
{
    if (!p.desk())
        return {};
    for (const Dialog& d : dialogs)
        for (const DesktopButton& b : FRMD::buttons())
            if (b.action.target == QLatin1String(d.name) && d.routes(b.action.handOver.caller) == form
                && shell::userAllowed(b.action, app().UserType))
                if (PictureButton* button = p.desk()->button(QLatin1String(b.name)); button && button->isVisible())
                    return {button, d.name};
    return {};
}

// Works as menuPathTo does, but matches the form that the dialog leads to, not the entry's own
// target. With an empty path the dialog's name is null, so a caller has to test the path before it
// uses the name.
std::pair<QStringList, const char*> periodPathTo(Program& p, const QString& form)
{
    QHash<QString, const MenuEntry*> byName;
    for (const MenuEntry& e : mainmenu::entries())
        byName.insert(QLatin1String(e.name), &e);
    for (const Dialog& d : dialogs)
        for (const MenuEntry& e : mainmenu::entries()) {
            if (e.action.target != QLatin1String(d.name) || d.routes(e.action.handOver.caller) != form)
                continue;
            if (!shell::userAllowed(e.action, app().UserType))
                continue;
            QStringList path{QLatin1String(e.name)};
            // The same climb as in menuPathTo, with the same need: each parent's name has to be
            // found in byName.
            for (const MenuEntry* up = &e; up->parent; up = byName.value(QLatin1String(up->parent)))
                path.prepend(QLatin1String(up->parent));
            if (std::all_of(path.begin(), path.end(), [&](const QString& n) {
                    return p.item(n) && p.item(n)->isEnabled() && p.item(n)->isVisible();
                }))
                return {path, d.name};
        }
    return {};
}

// For buttons that open the form directly, with no dialog between. It gives null before the
// desktop exists and when the button is hidden.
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


SweepWalk::Opened SweepWalk::open(Program& p) { return open(p, form()); }

// Tries the routes in the order a clerk would find them: the menu, a menu item through a period
// dialog, a desktop button, a desktop button through a dialog, the desktop itself, another form
// that opens it, and last the bare name. The result says which route worked, and after NotOpened
// the cause is already recorded as a finding.
SweepWalk::Opened SweepWalk::open(Program& p, const QString& name)
{
    const QStringList path = menuPathTo(p, name);
    const auto [periodPath, dialog] = periodPathTo(p, name);
    if (!path.isEmpty()) {
        if (!p.choose(path)) {
            finding(QStringLiteral("its menu item cannot be clicked: ") + path.join(QStringLiteral(" > ")));
            return Opened::NotOpened;
        }
        return Opened::Menu;
    }
    // FRMRPL stands apart from the other dialogs because its account has to be filled in before
    // the dates.
    if (!periodPath.isEmpty() && QLatin1String(dialog) == QLatin1String(FRMRPL::Name)) {
        // The ledger dialog hands its report an account: a year without one gets it
        // through the account store, and the dialog takes it typed, then the year's period.
        const QString account = QStringLiteral("CASH");
        // !held means that the lookup failed and !*held that there is no such account. In both
        // cases the account is stored, and a failed save or commit ends the opening with a
        // finding.
        if (const auto held = accounts::findAccount(db::data(), app().YearCode, account); !held || !*held) {
            db::Tx tx(db::data());
            accounts::Account a;
            a.NAME = account;
            a.AC_GROUP = QStringLiteral("Cash in Hands");
            if (const Status s = accounts::saveAccount(tx, app().YearCode, a, QString()); !s || !tx.commit()) {
                finding(QStringLiteral("the ledger dialog's account was not stored: ") + s.error());
                return Opened::NotOpened;
            }
        }
        // The counts are taken after the account was stored. Taken earlier, they would make that
        // row look like something the form had written.
        m_stored = rowCounts();
        m_changes = changesMade();
        if (!p.choose(periodPath)) {
            finding(QStringLiteral("its menu item cannot be clicked: ") + periodPath.join(QStringLiteral(" > ")));
            return Opened::NotOpened;
        }
        auto* d = dynamic_cast<FRMRPL*>(forms().loaded(QLatin1String(FRMRPL::Name)));
        if (!d) {
            finding(QStringLiteral("the ledger dialog does not open"));
            return Opened::NotOpened;
        }
        Program::activate(d);
        // The account is typed only when its box is in sight and holds the keyboard. Otherwise the
        // dialog has to be on its first date already, which the next check demands in both cases.
        if (d->TXTNAME->isVisible() && QApplication::focusWidget() == d->TXTNAME) {
            QTest::keyClicks(d->TXTNAME, account);
            Program::enter(d->TXTNAME);
        }
        // The move to the first date is the sign that the account was taken. Typing on without it
        // would put the dates into the wrong box.
        if (QApplication::focusWidget() != d->txtdt1) {
            finding(QStringLiteral("the ledger dialog does not take the account %1 typed").arg(account));
            return Opened::NotOpened;
        }
        // The dates go in as eight digits without separators: 1 April 2024 would be typed as
        // 01042024.
        QTest::keyClicks(d->txtdt1, app().YearStart.toString(QStringLiteral("ddMMyyyy")));
        Program::enter(d->txtdt1);
        QTest::keyClicks(d->TXTDT2, app().YearEnd.toString(QStringLiteral("ddMMyyyy")));
        Program::enter(d->TXTDT2);
        Program::enter(d->Command1);
        // With the dialog out of m_before, keyboardInForm and checkFronts treat it as belonging to
        // the form being opened, and a message in front of it is not reported as coming from
        // behind.
        m_before.remove(QLatin1String(dialog));
        return Opened::PeriodDialog;
    }
    if (!periodPath.isEmpty()) {
        p.chooseOverTheYear(periodPath, dialog);
        m_before.remove(QLatin1String(dialog));
        return Opened::PeriodDialog;
    }
    // A button is clicked on the desktop, which has to be the active window first; otherwise the
    // click would go to a window that does not hold the keyboard.
    if (PictureButton* button = desktopButtonTo(p, name)) {
        Program::activate(p.desk());
        QTest::mouseClick(button, Qt::LeftButton);
        return Opened::Desktop;
    }
    // FRMRPL takes an account first: no desktop button hands it one the walk can type.
    if (const auto [button, dialog] = desktopPeriodTo(p, name);
        button && QLatin1String(dialog) != QLatin1String(FRMRPL::Name)) {
        Program::activate(p.desk());
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
        Program::overTheYear(dialog);
        m_before.remove(QLatin1String(dialog));
        return Opened::PeriodDialog;
    }
    // The desktop is shown by the sign-in.
    if (name == QLatin1String(FRMD::Name))
        return Opened::SignedIn;
    // This comes after the menu and the desktop, so a form listed in the followedOpener table
    // still opens by a direct route when it has one.
    if (const FollowedOpener* by = followedOpener(name))
        return openFrom(p, *by);
    // No route of the clerk's was found. ByName is returned so that the caller can tell this
    // opening from a real one.
    forms().show(name);
    return Opened::ByName;
}

// Opens the opener by open(), which may itself follow another row: FRMDIS needs FRMCNV, and that
// needs FRMPUR2. The rows must therefore not form a circle, as the recursion has no other end.
SweepWalk::Opened SweepWalk::openFrom(Program& p, const FollowedOpener& by)
{
    const QString opener = QLatin1String(by.opener);
    if (open(p, opener) == Opened::NotOpened)
        return Opened::NotOpened;
    settle();
    Form* o = forms().loaded(opener);
    if (!o || !o->isVisible()) {
        finding(QStringLiteral("its opener %1 does not open").arg(opener));
        return Opened::NotOpened;
    }
    // A form inside the main window is no top-level window, so the main window is activated for
    // it; a form with a window of its own is activated itself.
    Program::activate(o->subWindow() ? static_cast<QWidget*>(p.main()) : o->window());
    settle();
    // The text goes in before the button or the key, because it brings the opener to the state in
    // which they lead on, such as a loaded card or a line with its item.
    if (by.typed) {
        typeIntoFocus(QLatin1String(by.typed));
        settle();
    }
    // A row gives either a button to click or a key to press; the key is looked at only when the
    // button is null.
    if (by.button) {
        auto* button = o->findChild<QPushButton*>(QLatin1String(by.button));
        if (!button || !button->isVisible() || !button->isEnabled() || !inSight(button)) {
            finding(QStringLiteral("its opener %1 shows no %2 in sight").arg(opener, QLatin1String(by.button)));
            return Opened::NotOpened;
        }
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        // The main window's keys reach it from the form inside it that holds the keyboard.
        QWidget* at = QApplication::focusWidget();
        // The key has to reach the opener, so the focus must be in it. The main window is the
        // exception: its shortcuts work from whichever form inside it holds the keyboard.
        if (!at || (Form::of(at) != o && o != static_cast<QWidget*>(p.main()))) {
            finding(QStringLiteral("its opener %1 does not hold the keyboard for its key").arg(opener));
            return Opened::NotOpened;
        }
        // The row packs the key and its modifiers into one number, and the mask takes them apart
        // again: Ctrl+Shift+S gives Key_S on one side and Control with Shift on the other.
        QTest::keyClick(at, Qt::Key(by.key & ~int(Qt::KeyboardModifierMask)),
                        Qt::KeyboardModifiers(by.key & int(Qt::KeyboardModifierMask)));
    }
    return Opened::ByOpener;
}

// For each form: its opener, the text typed there first, the button to click, and the key to press
// if there is no button. Names are compared with their letter case, so "frmresult2" has to be
// asked for as it is written. A null result means that the form has no row here.
const FollowedOpener* followedOpener(const QString& form)
{
    static const FollowedOpener table[] = {
        {"FRMBILL_INFO", "FRMNKOTO", nullptr, nullptr, Qt::Key_F8},
        {"FRMBLTAX", "frmreg", nullptr, "CMD_BL_TAX", 0},
        {"FRM_GRAPH", "frmreg", nullptr, "Command6", 0},
        {"FRM_LIST_BILLCN", "frmreg", nullptr, "CMD_CAN_B", 0},
        {"FRMSLR15", "frmreg", nullptr, "Command1", 0},
        // The card's second part follows a card: an admission number typed opens one.
        {"frmresult2", "FRMRESULT", "1\n", "CMDCN", 0},
        {"FRMFIND", "FRMCC", nullptr, "Command5", 0},
        {"FRMDBDET", "FRMDB", nullptr, nullptr, Qt::Key_F2},
        {"FRMTRIALDET", "FRMTRIAL", nullptr, nullptr, Qt::Key_F2},
        // Enter on a report's first line opens its account's or item's own report.
        {"FRMDBEN", "FRMDB", nullptr, nullptr, Qt::Key_Return, true},
        {"FRMTRIALEN", "FRMTRIAL", nullptr, nullptr, Qt::Key_Return, true},
        {"FRMSTLED", "FRMSTOCK", nullptr, nullptr, Qt::Key_Return, true},
        // A purchase line of an item sold by the box: the date, the tax class, no party,
        // the item and its quantity, then Enter on the line's unit opens the pop-up of
        // its second unit, whose price's Enter opens the price pop-up.
        {"FRMCNV", "FRMPUR2", "\n\ncg\n\n\npen\n2\n", nullptr, Qt::Key_Return, true},
        {"FRMDIS", "FRMCNV", "\n\n", nullptr, Qt::Key_Return, true},
        // The stock reports: the chooser's ALL ITEM shows the options, whose OK shows the
        // statement, with the values when STOCK VALUE says "Y".
        {"FRMST_RP", "FRMRPD", nullptr, "Command1", 0},
        {"FRMSTOCK", "FRMST_RP", nullptr, "Command1", 0},
        {"FRMSTOCKV", "FRMST_RP", "\n\n\bY", "Command1", 0},
        // The service panel comes with Ctrl+Shift+S in the main window; it asks its code,
        // and CLEAR DATA past it shows the clearing of a year.
        {"FRMSADM", "FRMMM", nullptr, nullptr, int(Qt::Key_S) | int(Qt::ControlModifier) | int(Qt::ShiftModifier)},
        {"FRMCLEAR", "FRMSADM", SWEEP_SERVICE_CODE "\n", "Command2", 0},
        // The printer orientation comes with Ctrl+Shift+O in the main window.
        {"PRINTER2", "FRMMM", nullptr, nullptr, int(Qt::Key_O) | int(Qt::ControlModifier) | int(Qt::ShiftModifier)},
        // The help page comes with F1 in the main window.
        {"FRMHL", "FRMMM", nullptr, nullptr, Qt::Key_F1},
    };
    for (const FollowedOpener& f : table)
        if (form == QLatin1String(f.form))
            return &f;
    return nullptr;
}

// Describes the keys that bring a form to the point where a line of its grid can hold text. A row
// with a grid name, as FRMNKOT has with MF2, makes the step add a line itself. A row without one,
// as FRMKOT, only prepares the form, and typeGridCell then looks for a cell again.
const GridStep* gridStepOf(const QString& form)
{
    static const GridStep table[] = {
        // The order's date, its table and its waiter: the keyboard is in the first line.
        {"FRMKOT", nullptr, "\n\nGARDEN\nRAJU\n", nullptr},
        // The line dated on the bill's day, within the stay of a bill loaded or new (a
        // day past the discharge is asked about); a charge picked by a part of its name,
        // its proposed rate, one unit, the amount, then Enter on Add.
        {"FRMNKOT", "TXT_EN_DT", "\n\nDRESS\n\n1\n\n\n", "MF2", "txtdt"},
    };
    for (const GridStep& r : table)
        if (form == QLatin1String(r.form))
            return &r;
    return nullptr;
}

// Notes a control the walk could not try, apart from the findings. Once the form has closed, the
// reason would describe the closing and not the control, so nothing is added.
void SweepWalk::stop(const QString& control, const QString& why)
{
    if (forms().isLoaded(form()))
        m_stops << QStringLiteral("beyond the walk: %1: %2").arg(control, why);
}
// The frame has to lie wholly inside its area; a single pixel outside is a finding. A form in the
// main window is measured against the MDI viewport, whose coordinates its geometry uses, and
// another form against the screen without its task bar.
void SweepWalk::checkPlace(Form* f)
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
    // frameGeometry() includes the title bar and the borders, which geometry() leaves out, so a
    // title bar pushed off the screen is noticed.
    const QRect frame = f->window()->frameGeometry();
    if (!screen.contains(frame))
        finding(QStringLiteral("opens outside the screen: %1,%2 %3x%4")
                    .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height()));
}

// A form that is not in m_before was opened since, for instance a list or pop-up of the form under
// test, and counts as part of it. No focus at all counts as outside.
bool SweepWalk::keyboardInForm(Form* f) const
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    const Form* owner = Form::of(focus);
    return owner == f || (owner && !m_before.contains(owner->formName()));
}

// Looks at the messages shown since `from`, which the caller takes from shown.size() before it
// acts. A message is reported when no form stood in front, or when that form was there before and
// is not the one under test.
void SweepWalk::checkFronts(Program& p, size_t from, const QString& stage)
{
    const auto& shown = p.env.msgs.shown;
    for (size_t i = from; i < shown.size(); ++i) {
        const QString& front = shown[i].front;
        if (front.isEmpty() || (front != form() && m_before.contains(front)))
            finding(QStringLiteral("message from behind (%1, %2 in front): %3")
                        .arg(stage, front.isEmpty() ? QStringLiteral("no form") : front, shown[i].text));
    }
}

// Presses Tab until the keyboard comes back to where it began, and returns the widgets in the
// order reached. They are held by QPointer because a later step may close the form, which would
// leave plain pointers dangling.
QList<QPointer<QWidget>> SweepWalk::walk(Program& p, Form* f)
{
    QList<QPointer<QWidget>> reached;
    QWidget* first = QApplication::focusWidget();
    const size_t asked = p.env.msgs.shown.size();
    // Round the longest chain once (the card's second part holds 90 boxes).
    for (int i = 0; i < 200; ++i) {
        QWidget* at = QApplication::focusWidget();
        if (!at)
            break;
        if (!reached.contains(at))
            reached << at;
        QTest::keyClick(at, Qt::Key_Tab);
        settle();
        // A Tab can land on a button that closes the form. This is checked before the form is used
        // again, as f may be gone by now.
        if (!forms().isLoaded(form()))
            break;
        if (!keyboardInForm(f)) {
            finding(QStringLiteral("Tab from %1 takes the keyboard out of the form, to %2")
                        .arg(QString::fromStdString(describe(at)),
                             QString::fromStdString(describe(QApplication::focusWidget()))));
            break;
        }
        QWidget* next = QApplication::focusWidget();
        // Coming back to the first widget closes the round, and staying on the same one means that
        // the widget keeps Tab for itself. A circle that leaves out the first widget runs until
        // the limit of 200, with its widgets listed once.
        if (next == first || next == at)
            break;
    }
    checkFronts(p, asked, QStringLiteral("Tab"));
    return reached;
}

// Goes through the first CellRows lines and skips columns that are read-only or hidden. The form
// is checked before each cell, because a text typed into the one before may have closed it or
// hidden the grid.
void SweepWalk::edgeTexts(Program& p, EntryGrid* grid)
{
    for (int row = 0; row < CellRows; ++row)
        for (int c = 0; c < grid->columnCount(); ++c) {
            const EntryGrid::Column& col = grid->column(c);
            if (col.readOnly || grid->isColumnHidden(c))
                continue;
            if (!forms().isLoaded(form()) || !grid->isVisible())
                return;
            cellTexts(p, grid, row, c);
        }
}

// Counts lines from 1: row 0 is "row 1". cellsInSight and m_cellsTyped use this same text, so
// changing it in one place would stop the two from matching.
QString cellName(const EntryGrid* grid, int row, int column)
{
    return QStringLiteral("%1 \"%2\" row %3").arg(grid->objectName(), grid->column(column).title).arg(row + 1);
}

namespace {

// The cells of a data grid the walk types into: its first CellRows lines that hold a
// row, in every shown column that takes an edit.
QList<QPair<int, int>> dataCells(const DataGrid* grid)
{
    // Rows are limited to those the model has, so a table with one row gives the cells of that row
    // and an empty table gives none.
    QList<QPair<int, int>> cells;
    const QAbstractItemModel* m = grid->model();
    for (int row = 0; row < std::min(CellRows, m->rowCount()); ++row)
        for (int c = 0; c < m->columnCount(); ++c)
            if (!grid->isColumnHidden(c) && (m->flags(m->index(row, c)) & Qt::ItemIsEditable))
                cells << qMakePair(row, c);
    return cells;
}

// Decides by the type of the database field, not by what the cell shows. A column beyond the
// fields of the set, or a grid without a set, counts as text.
bool numericField(const DataGrid* grid, int column)
{
    if (!grid->set() || column >= grid->set()->fieldCount())
        return false;
    const int id = grid->set()->field(column).type.id();
    return id == QMetaType::Double || id == QMetaType::Int || id == QMetaType::LongLong;
}

// Passes a widget of which some part is visible; it does not ask for the whole of it. The click
// point of a cell is therefore checked separately.
bool shownWhole(const QWidget* w)
{
    return w->isVisible() && w->isEnabled() && !w->visibleRegion().isEmpty();
}

} // namespace

// Lists CellRows lines of an entry grid even when it has fewer, so a line that has yet to appear
// is still named; cellTexts gives the reason when it is not there. A data grid adds only cells of
// rows that exist.
QStringList cellsInSight(Form* f)
{
    QStringList names;
    for (EntryGrid* grid : f->findChildren<EntryGrid*>()) {
        if (!grid->isVisible() || !grid->isEnabled() || Form::of(grid) != f || grid->visibleRegion().isEmpty())
            continue;
        for (int row = 0; row < CellRows; ++row)
            for (int c = 0; c < grid->columnCount(); ++c)
                if (!grid->column(c).readOnly && !grid->isColumnHidden(c))
                    names << cellName(grid, row, c);
    }
    for (DataGrid* grid : f->findChildren<DataGrid*>())
        if (Form::of(grid) == f && shownWhole(grid))
            for (const auto& [row, c] : dataCells(grid))
                names << dataCellName(grid, row, c);
    return names;
}

// Types into a grid over a database table. A number cell gets all of numberTexts and another cell
// only "12x", and for each text the cell is scrolled to, clicked and opened afresh.
void SweepWalk::dataGridTexts(Program& p, DataGrid* grid)
{
    for (const auto& [row, c] : dataCells(grid)) {
        if (!forms().isLoaded(form()) || !shownWhole(grid))
            return;
        const QString cell = dataCellName(grid, row, c);
        const bool number = numericField(grid, c);
        const QModelIndex at = grid->model()->index(row, c);
        for (const QString& text : number ? numberTexts : QStringList{boxWords.first()}) {
            // Checked again for each text, since the text before may have closed the form or left
            // the table with fewer rows.
            if (!forms().isLoaded(form()) || !shownWhole(grid) || row >= grid->model()->rowCount())
                return;
            grid->scrollTo(at);
            const QPoint centre = grid->visualRect(at).center();
            QWidget* window = grid->window();
            // A widget lying over the cell would get the click instead. The grid's viewport, or
            // something inside it, has to be what is found at that point.
            if (QWidget* under = window->childAt(grid->viewport()->mapTo(window, centre));
                under != grid->viewport() && !grid->viewport()->isAncestorOf(under)) {
                stop(cell, QStringLiteral("it lies under %1").arg(QString::fromStdString(describe(under))));
                break;
            }
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
            settle();
            if (grid->currentIndex() != at || QApplication::focusWidget() != grid) {
                stop(cell, QStringLiteral("a click on the cell leaves the keyboard on %1")
                               .arg(QString::fromStdString(describe(QApplication::focusWidget()))));
                break;
            }
            // Kept before the first key, because judgeNumberCell has to know what a refused cell
            // should still show.
            const QString held = at.data().toString();
            // The first character goes to the grid and opens the editor; the editor is a new
            // widget, so the rest has to be sent there by typeRestAndEnter.
            QTest::keyClicks(grid, text.left(1));
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (!editor || !grid->isAncestorOf(editor)) {
                stop(cell, QStringLiteral("a key on the cell opens no text editor"));
                if (QApplication::focusWidget() != grid)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                settle();
                break;
            }
            const size_t asked = typeRestAndEnter(p, editor, cell, text);
            if (!forms().isLoaded(form()))
                return;
            const QString where = QStringLiteral("%1 with \"%2\"").arg(cell, text.left(20));
            // A message shown since Enter is what counts as a refusal here.
            const bool refused = p.env.msgs.shown.size() > asked;
            // A number field that is no money takes every figure its type holds.
            if (number)
                judgeNumberCell(where, text, refused, held, grid->model()->index(row, c).data().toString(),
                                shownValue(text), true);
            if (refused) {
                QWidget* focus = QApplication::focusWidget();
                if (!focus || (focus != grid && !grid->isAncestorOf(focus)))
                    finding(QStringLiteral("after the refusal the keyboard is not on the cell: ") + where
                            + QStringLiteral(", on ") + QString::fromStdString(describe(focus)));
                checkFronts(p, asked, QStringLiteral("refusal"));
            }
            // An editor that stayed open after a refusal is closed by Esc, so that the next text
            // starts from a closed cell.
            if (QWidget* focus = QApplication::focusWidget(); focus && focus != grid && grid->isAncestorOf(focus))
                QTest::keyClick(focus, Qt::Key_Escape);
            settle();
        }
    }
}

QString dataCellName(const DataGrid* grid, int row, int column)
{
    return QStringLiteral("%1 \"%2\" row %3")
        .arg(grid->objectName(), grid->model()->headerData(column, Qt::Horizontal).toString())
        .arg(row + 1);
}

// Lists the number columns that take typing but have no rule in `accepts` for what may be entered.
QStringList undeclaredColumns(Form* f)
{
    QStringList names;
    for (EntryGrid* grid : f->findChildren<EntryGrid*>()) {
        if (Form::of(grid) != f)
            continue;
        for (int c = 0; c < grid->columnCount(); ++c) {
            const EntryGrid::Column& col = grid->column(c);
            if (col.kind == EntryGrid::Kind::Number && !col.readOnly && !col.accepts)
                names << QStringLiteral("%1 \"%2\"").arg(grid->objectName(), col.title);
        }
    }
    return names;
}

// Types the edge texts into one cell of an entry grid. An attempt ends in one of three ways: the
// text is judged, the cell's own refusal counts as having reached it, or stop() notes why it could
// not be reached.
void SweepWalk::cellTexts(Program& p, EntryGrid* grid, int row, int c)
{
    const EntryGrid::Column& col = grid->column(c);
    const bool number = col.kind == EntryGrid::Kind::Number;
    const QString cell = cellName(grid, row, c);
    for (const QString& text : number ? numberTexts : QStringList{boxWords.first()}) {
        if (!forms().isLoaded(form()) || !grid->isVisible())
            return;
        // An entry grid may add a line only once the one above is finished, so a missing line ends
        // the work on this cell without a finding.
        if (row >= grid->rowCount()) {
            stop(cell, QStringLiteral("the grid shows no such line until the lines above it are done"));
            return;
        }
        // A cell that refuses the click or the first key with a word (a line below an empty
        // one, a letter the column does not take) is reached: the word keeps the keyboard.
        const auto refusedAtCell = [&](size_t asked, const QString& how) {
            if (p.env.msgs.shown.size() == asked)
                return false;
            // The cell is counted as typed into although no text went in, because the clerk got an
            // answer there. The keyboard still has to stay in the form, and the message has to
            // come from it.
            ++m_cells;
            m_cellsTyped.insert(cell);
            QWidget* focus = QApplication::focusWidget();
            if (!focus || Form::of(focus) != Form::of(grid))
                finding(QStringLiteral("after %1 %2 said \"%3\" the keyboard is on %4")
                            .arg(how, cell, p.env.msgs.shown[asked].text, QString::fromStdString(describe(focus))));
            checkFronts(p, asked, QStringLiteral("refusal"));
            return true;
        };
        // Only a cell the clerk sees is clicked: one under a list or a grid shown over it
        // is out of reach until that goes.
        grid->scrollTo(grid->model()->index(row, c));
        const QPoint centre = grid->visualRect(grid->model()->index(row, c)).center();
        QWidget* window = grid->window();
        if (QWidget* at = window->childAt(grid->viewport()->mapTo(window, centre));
            at != grid->viewport() && !grid->viewport()->isAncestorOf(at)) {
            stop(cell, QStringLiteral("it lies under %1").arg(QString::fromStdString(describe(at ? at->parentWidget() : nullptr))));
            return;
        }
        size_t asked = p.env.msgs.shown.size();
        clickCellInSight(grid, row, c);
        settle();
        // The click has to bring both the cursor and the keyboard to the cell. When it does not, a
        // message explains it as a refusal; without one the place is noted as out of reach.
        if (grid->currentRow() != row || grid->currentColumn() != c || !grid->hasFocus()) {
            if (!refusedAtCell(asked, QStringLiteral("a click on")))
                stop(cell, QStringLiteral("a click on the cell sends the cursor elsewhere (line %1, column %2, the keyboard on %3)")
                               .arg(grid->currentRow() + 1)
                               .arg(grid->currentColumn() + 1)
                               .arg(QString::fromStdString(describe(QApplication::focusWidget()))));
            escapeFrom(grid);
            return;
        }
        const QString held = grid->text(row, c);
        // The count is taken again after the click, so that a message caused by the click is not
        // put down to the key that follows.
        asked = p.env.msgs.shown.size();
        QTest::keyClicks(grid, text.left(1));
        settle();
        QLineEdit* editor = grid->editor();
        if (!editor || !editor->isVisible() || !editor->hasFocus()) {
            if (!refusedAtCell(asked, QStringLiteral("a key on")))
                stop(cell, QStringLiteral("a key on the cell opens no editor"));
            escapeFrom(grid);
            return;
        }
        asked = typeRestAndEnter(p, editor, cell, text);
        if (!forms().isLoaded(form()))
            return;
        const QString where = QStringLiteral("%1 with \"%2\"").arg(cell, text.left(20));
        const bool refused = p.env.msgs.shown.size() > asked;
        // A figure taken is read exactly, once the editor has closed.
        if (number)
            judgeNumberCell(where, text, refused, held, grid->text(row, c), exactly(text),
                            !(grid->editor() && grid->editor()->isVisible()));
        if (refused) {
            const QString said = p.env.msgs.shown[asked].text;
            // A refusal of what the line lacks first names the line.
            if (number && !said.contains(text.left(20)) && !said.contains(col.title.trimmed(), Qt::CaseInsensitive)
                && !said.contains(QStringLiteral("LINE %1 ").arg(row + 1)) && !said.contains(QStringLiteral("LINE %1:").arg(row + 1))
                && !said.contains(QStringLiteral("LINE 1 ")) && !said.contains(QStringLiteral("LINE 1:")))
                finding(QStringLiteral("refusal names neither the text nor the column: ") + where
                        + QStringLiteral(": ") + said);
            QWidget* focus = QApplication::focusWidget();
            // After a refusal the keyboard may be on the grid, in its editor, or in another form
            // that opened since, such as a list to choose from. Elsewhere the clerk could not
            // simply correct the cell.
            if (!focus || (focus != grid && focus != grid->editor() && !(Form::of(focus) != Form::of(grid) && keyboardInForm(Form::of(grid)))))
                finding(QStringLiteral("after the refusal the keyboard is not on the cell: ") + where
                        + QStringLiteral(", on ") + QString::fromStdString(describe(focus)));
            checkFronts(p, asked, QStringLiteral("refusal"));
        }
        escapeFrom(grid);
    }
}

// The first character is already in the editor, so of "12x" only "2x" is typed here. The message
// count is taken after the typing and just before Enter, and the caller finds the answer to Enter
// at that index if there is one.
size_t SweepWalk::typeRestAndEnter(Program& p, QLineEdit* editor, const QString& cell, const QString& text)
{
    QTest::keyClicks(editor, text.mid(1));
    const size_t asked = p.env.msgs.shown.size();
    ++m_cells;
    m_cellsTyped.insert(cell);
    pressEnter(editor);
    settle();
    return asked;
}

// Holds three rules: a text that is no number must not pass silently, a refused cell must still
// show what it held, and a taken figure must read back as expected. If a cell held "10", refuses
// "12x" and then shows "12", the second rule reports it. figureShown is false while the editor is
// open, when the cell does not yet show the figure.
void SweepWalk::judgeNumberCell(const QString& where, const QString& text, bool refused, const QString& held,
                                const QString& now, std::optional<double> expected, bool figureShown)
{
    const QString shows = QStringLiteral(" now \"") + now.left(20) + '"';
    if (neverNumbers.contains(text) && !refused)
        finding(QStringLiteral("cell takes no number without a word: ") + where + shows);
    if ((neverNumbers.contains(text) || refused) && now != held)
        finding(QStringLiteral("refused cell changed: ") + where + shows);
    if (figureShown && !refused && !neverNumbers.contains(text) && shownValue(now) != expected)
        finding(QStringLiteral("cell read the text as another figure: ") + where + shows);
}

// Sends one Esc, to the open editor first, or else to a focused widget of the same form. A line
// edit that holds the focus outside the editor is left alone, so its text stays.
void SweepWalk::escapeFrom(EntryGrid* grid)
{
    // What stayed in an open editor, or a list a key or a click opened over the grid,
    // goes as the clerk's Esc takes it back.
    if (grid->editor() && grid->editor()->isVisible())
        QTest::keyClick(grid->editor(), Qt::Key_Escape);
    else if (QWidget* focus = QApplication::focusWidget();
             focus && focus != grid && Form::of(focus) == Form::of(grid) && !qobject_cast<QLineEdit*>(focus))
        QTest::keyClick(focus, Qt::Key_Escape);
    settle();
}

// Types into the boxes the Tab walk reached. A pointer whose widget is gone reads as null and is
// passed over, and so are date boxes and the editors of entry grids, which are tried as cells.
void SweepWalk::boxTexts(Program& p, Form* f, const QList<QPointer<QWidget>>& reached)
{
    for (const QPointer<QWidget>& w : reached) {
        auto* box = qobject_cast<QLineEdit*>(w.data());
        if (!box || qobject_cast<DateBox*>(box) || !box->isEnabled() || box->isReadOnly()
            || qobject_cast<EntryGrid*>(box->parentWidget()) || Form::of(box) != f)
            continue;
        typeBox(p, f, box, false);
        if (!forms().isLoaded(form()))
            return;
    }
}

// Takes up the boxes that were in sight when the form opened but that Tab did not lead to. Each is
// either typed into or noted with the reason it cannot be, so that none of them drops out silently
// while the form is open.
void SweepWalk::clickedBoxTexts(Program& p, Form* f, const QStringList& inSight)
{
    for (const QString& name : inSight) {
        if (m_typedInto.contains(name) || !forms().isLoaded(form()))
            continue;
        for (QLineEdit* box : f->findChildren<QLineEdit*>(name)) {
            if (Form::of(box) != f || !ownBox(box, f))
                continue;
            if (!box->isVisible())
                stop(name, QStringLiteral("it is out of sight when the walk comes to it"));
            else if (!box->isEnabled() || box->isReadOnly())
                stop(name, QStringLiteral("it takes no typing when the walk comes to it"));
            else
                typeBox(p, f, box, true);
            break;
        }
    }
}

// Clicks the box and tells whether it got the keyboard. It notes the reason itself when it fails,
// so a caller must not call stop() for the same thing again.
bool SweepWalk::clickInto(QLineEdit* box)
{
    const QPoint centre = box->rect().center();
    QWidget* window = box->window();
    if (QWidget* at = window->childAt(box->mapTo(window, centre)); at != box && !box->isAncestorOf(at)) {
        stop(box->objectName(), QStringLiteral("it lies under %1").arg(QString::fromStdString(describe(at))));
        return false;
    }
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, centre);
    settle();
    if (QApplication::focusWidget() == box)
        return true;
    stop(box->objectName(), QStringLiteral("a click on it leaves the keyboard on %1")
                                .arg(QString::fromStdString(describe(QApplication::focusWidget()))));
    return false;
}

void SweepWalk::typeBox(Program& p, Form* f, QLineEdit* box, bool byClick)
{
    {
        const QString held = box->text();
        // A box counts as a number box when a kind was declared for it to the cell reader; it then
        // gets numberTexts, and another box gets boxWords.
        const bool number = box->property(cellreader::KindProperty).isValid();
        const auto holdsKeys = [box] { return QApplication::focusWidget() == box; };
        for (const QString& text : number ? numberTexts : boxWords) {
            if (!forms().isLoaded(form()))
                break;
            if (!box->isVisible()) {
                stop(box->objectName(), QStringLiteral("it is out of sight when the walk comes back to it"));
                break;
            }
            // Enter usually moves the keyboard on, so the box is reached anew for each text, in
            // the way it was first reached. Only the Tab way needs a note here, as clickInto makes
            // its own.
            if (byClick ? !clickInto(box) : !backTo(box)) {
                if (!byClick)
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
            // payment): that save is the clerk's, also where it writes over a loaded
            // document as many rows as it held. A text that is no number saves nothing.
            bool stored = false;
            // The change count is compared and not the row count, so that a save over existing
            // rows is seen. Both counts are then brought up to date, and the later check does not
            // report this save a second time.
            if (const qint64 changes = changesMade(); changes != m_changes) {
                m_changes = changes;
                stored = true;
                if (number && neverNumbers.contains(text))
                    finding(QStringLiteral("stored after ") + where);
                m_stored = rowCounts();
            }
            if (!forms().isLoaded(form()))
                return;
            const bool said = p.env.msgs.shown.size() > asked;
            // A word the box says (a question is no refusal: what Yes does is swept
            // with the ways out).
            const bool refused = said && p.env.msgs.shown[asked].buttons == MessageBox::OkOnly;
            // A refusal has to leave the keyboard on the box, or in another form that the box
            // opened for the clerk to choose from.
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
            // What Enter refused must not get into the file through the SAVE button either. A
            // false result means that the form closed, and f and box may not be used after that.
            if (number && refused && !stored && !saveRefuses(p, f, where))
                return;
        }
        // What the box held goes back by keys, so that the next box is tried on a
        // form as it opened.
        if (forms().isLoaded(form()) && box->isVisible() && box->text() != held
            && (byClick ? QApplication::focusWidget() == box || clickInto(box) : tabTo(box)) && holdsKeys()) {
            // clearByKeys runs first even when the box held nothing, since it still has to be
            // emptied; the old text is typed only when there was one.
            if (clearByKeys(box) && !held.isEmpty())
                typeIntoFocus(held);
        }
    }
}

// True means that the form is still open, not that the save was refused: a save that did store is
// reported as a finding. Without a SAVE button in sight there is nothing to try.
bool SweepWalk::saveRefuses(Program& p, Form* f, const QString& where)
{
    QPushButton* save = saveButton(f);
    if (!save)
        return true;
    // Yes to every question, so that the save goes as far as it would for the clerk.
    clickSaying(p, save);
    if (const qint64 changes = changesMade(); changes != m_changes) {
        finding(QStringLiteral("SAVE stored what Enter refused: ") + where);
        m_changes = changes;
        m_stored = rowCounts();
    }
    return forms().isLoaded(form());
}

// Lets questions be answered with Yes for this one click. The setting goes back to No before the
// previews are closed, so that the steps after it do not agree to something by accident.
void SweepWalk::clickSaying(Program& p, QPushButton* button)
{
    p.env.msgs.questionsAnswerNo = false;
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
    p.env.msgs.questionsAnswerNo = true;
    closePreviews();
    settle();
}

// Judges what a number box made of a text, which the caller has already cut to the box's
// maxLength: with a limit of 10, the 300 sevens arrive as ten. `refusal` is empty when the box
// said nothing.
void SweepWalk::judgeNumber(QLineEdit* box, const QString& text, const QString& where, const QString& refusal, bool stored)
{
    const QString what = box->property(cellreader::WhatProperty).toString().simplified();
    const QString kind = box->property(cellreader::KindProperty).toString();
    std::optional<double> read = exactly(text);
    // A box read through the cell reader takes what the reader takes; a word after a
    // text it takes is the next step's (a save that lacks a party), not the box's.
    bool taken = false;
    // A box without a declared way of reading gives no value here, and the money reading above
    // stands as what is expected.
    if (const std::optional<cellreader::Typed> how = cellreader::typedOf(box)) {
        const cellreader::Reading r = cellreader::read(text, what, *how);
        taken = r.ok();
        read = taken ? std::optional<double>(*r.figure()) : std::nullopt;
        // The reader refuses the text but the box is still there, has said nothing and has stored
        // nothing, so the clerk would not learn that the figure was not taken.
        if (!taken && refusal.isEmpty() && !stored && box->isVisible()) {
            finding(QStringLiteral("number box took without a word what its reader refuses: ") + where
                    + QStringLiteral(" shows \"") + box->text().left(20) + '"');
            return;
        }
    }
    // A refusal has to name the text, by its first 20 characters, and the box if it has a name,
    // and it has to leave the keyboard there. When the reader takes the text, the message belongs
    // to a later step and these rules do not apply.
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
    // The box may lay the figure out in its own way, so the values are compared and not the texts.
    if (shownValue(box->text()) != read)
        finding(QStringLiteral("%1 box read the text as another figure: ").arg(kind) + where + QStringLiteral(" shows \"")
                + box->text().left(20) + '"');
}

// The order matters. The boxes in sight are noted before the walk can change the form, grids and
// boxes are typed into next, and leaving comes last because it may close the form. After each
// stage the form is looked up again, not reused.
QList<QPointer<QWidget>> SweepWalk::typeEverywhere(Program& p, Form* f)
{
    const QStringList inSight = boxesInSight(f);
    QList<QPointer<QWidget>> reached = walk(p, f);
    if (qEnvironmentVariableIsSet("HD_SWEEP_REACHED"))
        for (const QPointer<QWidget>& w : reached)
            std::fprintf(stderr, "REACHED %s: %s\n", qPrintable(form()), describe(w.data()).c_str());
    m_reached = int(reached.size());
    // A form the walk's Tab closed without a question (a QUIT that acts as it gets the
    // focus) is opened again, and its grids are typed into where the clerk clicks.
    if (!forms().isLoaded(form()) && open(p) != Opened::NotOpened) {
        settle();
        // The pointers belong to the form that was closed. With the list empty, the grids of the
        // new form are found among its children instead.
        reached.clear();
    }
    if (Form* now = forms().loaded(form()); now && now->isVisible()) {
        QList<QPointer<EntryGrid>> grids;
        for (const QPointer<QWidget>& w : reached)
            if (auto* grid = qobject_cast<EntryGrid*>(w.data()))
                grids << grid;
        // Grids the walk reached come first, in Tab order, followed by those that can be seen but
        // that Tab passes by.
        for (EntryGrid* grid : now->findChildren<EntryGrid*>())
            if (!grids.contains(grid) && Form::of(grid) == now && grid->isVisible() && !grid->visibleRegion().isEmpty())
                grids << grid;
        for (const QPointer<EntryGrid>& grid : grids)
            if (grid && forms().isLoaded(form()))
                edgeTexts(p, grid);
    }
    if (Form* now = forms().loaded(form()); now && now->isVisible()) {
        QList<QPointer<DataGrid>> dataGrids;
        for (DataGrid* grid : now->findChildren<DataGrid*>())
            if (Form::of(grid) == now)
                dataGrids << grid;
        for (const QPointer<DataGrid>& grid : dataGrids)
            if (grid && forms().isLoaded(form()) && shownWhole(grid))
                dataGridTexts(p, grid);
    }
    if (Form* now = forms().loaded(form()))
        boxTexts(p, now, reached);
    if (Form* now = forms().loaded(form()); now && now->isVisible())
        clickedBoxTexts(p, now, inSight);
    if (Form* now = forms().loaded(form()); now && now->isVisible())
        textsAmongFigures(p, now);
    checkPreviews();
    if (forms().isLoaded(form()))
        leaveWithTypedWork(p, forms().loaded(form()), reached);
    checkPreviews();
    return reached;
}

// Compares the tables known at the last count; one that has gone since reads as 0. A save that
// leaves the number of rows unchanged does not show here, but typeBox and saveRefuses notice it
// through changesMade().
void SweepWalk::checkNothingStored()
{
    const QMap<QString, int> after = rowCounts();
    for (auto it = m_stored.begin(); it != m_stored.end(); ++it)
        if (after.value(it.key()) != it.value())
            finding(QStringLiteral("rows stored: %1 from %2 to %3").arg(it.key()).arg(it.value()).arg(after.value(it.key())));
}

void SweepWalk::leaveWithTypedWork(Program& p, Form* f, const QList<QPointer<QWidget>>& reached)
{
    // The first box that takes the text: one the walk reached, by Tab (else by a click),
    // then one in sight, by a click.
    QList<QPointer<QLineEdit>> candidates;
    for (const QPointer<QWidget>& w : reached)
        if (auto* edit = qobject_cast<QLineEdit*>(w.data()))
            candidates << edit;
    // Marks where the boxes reached by Tab end in the list. With four of them, the candidates from
    // index 4 on are clicked at once, without trying Tab first.
    const int byTab = int(candidates.size());
    for (const QString& name : boxesInSight(f))
        if (auto* edit = f->findChild<QLineEdit*>(name); edit && !candidates.contains(edit))
            candidates << edit;
    QPointer<QLineEdit> typedBox;
    for (int i = 0; i < candidates.size() && !typedBox; ++i) {
        QLineEdit* edit = candidates[i];
        if (!edit || !edit->isVisible() || !edit->isEnabled() || edit->isReadOnly()
            || qobject_cast<EntryGrid*>(edit->parentWidget()) || Form::of(edit) != f || !forms().isLoaded(form()))
            continue;
        if (i >= byTab || !tabTo(edit)) {
            const QPoint centre = edit->rect().center();
            QWidget* window = edit->window();
            // A box that lies under something else is passed over without a note, since one box
            // that takes the text is enough.
            if (QWidget* at = window->childAt(edit->mapTo(window, centre)); at != edit && !edit->isAncestorOf(at))
                continue;
            QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, centre);
            settle();
            if (QApplication::focusWidget() != edit)
                continue;
        }
        if (!typeIntoFocus(QStringLiteral("7")))
            continue;
        settle();
        // Takes the box that holds the keyboard after the typing, which need not be the one aimed
        // at. If it is no line edit the pointer stays null and the next candidate is tried.
        typedBox = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    }
    if (!forms().isLoaded(form()))
        return;
    // What the ways out must keep: the box's text, else a text cell's of a grid in sight
    // (a form whose work is its grid's lines).
    std::function<QString()> current;
    if (typedBox) {
        // Captures a QPointer, so that asking after the form has closed gives an empty text and
        // does not read a deleted box.
        current = [typedBox] { return typedBox ? typedBox->text() : QString(); };
        m_typedBox = typedBox->objectName();
    } else {
        current = typeGridCellAsItOpens(p, f, false);
    }
    if (!forms().isLoaded(form()))
        return;
    if (!current) {
        // With no candidates there was no work to lose, and nothing is noted.
        if (!candidates.isEmpty())
            stop(QStringLiteral("the ways out"), QStringLiteral("no box in sight keeps a text typed into it"));
        return;
    }
    waysOut(p, f, current, closesQuietly());
}

// Tries the form as it opened first, then after its step from gridStepOf. It returns a function
// that reads the typed cell again later, or an empty one when no cell kept a text.
std::function<QString()> SweepWalk::typeGridCell(Program& p, Form* f, bool figuresToo)
{
    if (std::function<QString()> typed = typeGridCellAsItOpens(p, f, figuresToo))
        return typed;
    const GridStep* step = gridStepOf(form());
    if (!step || !forms().isLoaded(form()))
        return {};
    // A step meant to add a line settles the matter even when it returns nothing, so that
    // checkGridStepTook can report the failure; looking for another cell would hide it.
    if (std::function<QString()> added = takeGridStep(p, f, *step); added || step->addsTo)
        return added;
    return forms().isLoaded(form()) ? typeGridCellAsItOpens(p, f, figuresToo) : std::function<QString()>();
}

std::function<QString()> SweepWalk::typeGridCellAsItOpens(Program& p, Form* f, bool figuresToo)
{
    // A text column first (a form whose work is its lines' names), else a number column,
    // which takes "7" as a figure.
    for (const bool text : {true, false}) {
        // Without figuresToo the second round is left out, and only text columns of entry grids
        // are tried.
        if (!text && !figuresToo)
            break;
        for (EntryGrid* grid : f->findChildren<EntryGrid*>()) {
            if (Form::of(grid) != f || !grid->isVisible() || grid->visibleRegion().isEmpty() || !grid->isEnabled())
                continue;
            for (int c = 0; c < grid->columnCount(); ++c) {
                const EntryGrid::Column& col = grid->column(c);
                if (col.readOnly || (col.kind == EntryGrid::Kind::Text) != text || grid->isColumnHidden(c)
                    || grid->rowCount() == 0)
                    continue;
                grid->scrollTo(grid->model()->index(0, c));
                const QPoint centre = grid->visualRect(grid->model()->index(0, c)).center();
                QWidget* window = grid->window();
                if (QWidget* at = window->childAt(grid->viewport()->mapTo(window, centre));
                    at != grid->viewport() && !grid->viewport()->isAncestorOf(at))
                    continue;
                // A message at the click or at Enter means that the cell did not simply take the
                // text, so the next column is tried.
                const size_t asked = p.env.msgs.shown.size();
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
                settle();
                if (grid->currentRow() != 0 || grid->currentColumn() != c || !grid->hasFocus()
                    || p.env.msgs.shown.size() != asked)
                    continue;
                QTest::keyClicks(grid, QStringLiteral("7"));
                if (!grid->editor() || !grid->editor()->isVisible())
                    continue;
                pressEnter(grid->editor());
                settle();
                // The "7" has to be found in the cell after Enter. A cell that dropped or replaced
                // it has no work for the ways out to keep.
                if (!forms().isLoaded(form()) || p.env.msgs.shown.size() != asked
                    || !grid->text(0, c).contains(QLatin1Char('7')))
                    continue;
                const QPointer<EntryGrid> held = grid;
                m_typedBox = cellName(grid, 0, c);
                return [held, c] { return held ? held->text(0, c) : QString(); };
            }
        }
    }
    // A data grid's first editable cell that takes "7" (a form whose lines are its
    // table's rows).
    for (DataGrid* grid : f->findChildren<DataGrid*>()) {
        if (Form::of(grid) != f || !shownWhole(grid))
            continue;
        for (const auto& [row, c] : dataCells(grid)) {
            // Only the first row is tried, and number fields only with figuresToo, to match the
            // rule for entry grids above.
            if (row != 0 || (!figuresToo && numericField(grid, c)))
                continue;
            const QModelIndex at = grid->model()->index(row, c);
            grid->scrollTo(at);
            const QPoint centre = grid->visualRect(at).center();
            QWidget* window = grid->window();
            if (QWidget* under = window->childAt(grid->viewport()->mapTo(window, centre));
                under != grid->viewport() && !grid->viewport()->isAncestorOf(under))
                continue;
            const size_t asked = p.env.msgs.shown.size();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
            settle();
            if (grid->currentIndex() != at || QApplication::focusWidget() != grid)
                continue;
            QTest::keyClicks(grid, QStringLiteral("7"));
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (!editor || !grid->isAncestorOf(editor))
                continue;
            pressEnter(editor);
            settle();
            if (!forms().isLoaded(form()) || p.env.msgs.shown.size() != asked
                || !grid->model()->index(row, c).data().toString().contains(QLatin1Char('7')))
                continue;
            const QPointer<DataGrid> held = grid;
            m_typedBox = dataCellName(grid, row, c);
            return [held, row, c] { return held ? held->model()->index(row, c).data().toString() : QString(); };
        }
    }
    return {};
}

namespace {

// The lines of the grid that hold a text.
QList<int> filledLines(const EntryGrid* grid)
{
    // A line of blanks counts as empty. The break keeps a line with several filled cells from
    // being listed more than once.
    QList<int> rows;
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            if (!grid->text(r, c).trimmed().isEmpty()) {
                rows << r;
                break;
            }
    return rows;
}

} // namespace

// Applies only to forms that have a step; for others an empty result may just mean that they have
// no grid to type into.
void SweepWalk::checkGridStepTook(bool typed)
{
    if (const GridStep* step = gridStepOf(form()); step && !typed)
        finding(QStringLiteral("after the clerk's step \"%1\" no line of its grid holds a typed text, so no way out is tried over a line")
                    .arg(QString::fromLatin1(step->keys).replace(QLatin1Char('\n'), QStringLiteral("\\n"))));
}

// Types the step's keys and returns a reader for the line they added. It also returns an empty
// function when the step names no grid, and the caller then looks for a cell itself.
std::function<QString()> SweepWalk::takeGridStep(Program& p, Form* f, const GridStep& step)
{
    auto* grid = step.addsTo ? f->findChild<EntryGrid*>(QLatin1String(step.addsTo)) : nullptr;
    auto* box = step.box ? f->findChild<QLineEdit*>(QLatin1String(step.box)) : nullptr;
    if ((step.addsTo && !grid) || (step.box && !box))
        return {};
    // A screen that opens on its search panel's list: Enter there opens the entry the
    // list shows first, as the clerk opens it.
    for (QWidget* at = QApplication::focusWidget(); at; at = at->parentWidget())
        if (qobject_cast<SearchPanel*>(at)) {
            pressEnter(QApplication::focusWidget());
            settle();
            break;
        }
    // The lines are noted after the search panel has opened an entry, because that entry brings
    // lines of its own. Noted earlier, they would pass for the line added by the step.
    const QList<int> before = grid ? filledLines(grid) : QList<int>();
    if (!forms().isLoaded(form()) || (box && (!box->isVisible() || !clickInto(box))))
        return {};
    const size_t asked = p.env.msgs.shown.size();
    // The date is taken from the other date box of the form, so the line falls on the document's
    // own day whatever that day is.
    if (step.datedBy) {
        auto* dated = f->findChild<DateBox*>(QLatin1String(step.datedBy));
        auto* into = qobject_cast<DateBox*>(box);
        if (!dated || !into)
            return {};
        typeDate(into, dated->Text());
    }
    typeIntoFocus(QLatin1String(step.keys));
    settle();
    // A message during the step means that it did not go through cleanly, so no line is taken from
    // it.
    if (!grid || !forms().isLoaded(form()) || p.env.msgs.shown.size() != asked)
        return {};
    for (const int r : filledLines(grid)) {
        if (before.contains(r))
            continue;
        // Finds the first filled cell of the new line. The search ends inside the row, since
        // filledLines lists a line only when some cell in it has text.
        int c = 0;
        while (c < grid->columnCount() && grid->text(r, c).trimmed().isEmpty())
            ++c;
        const QPointer<EntryGrid> held = grid;
        m_typedBox = cellName(grid, r, c);
        return [held, r, c] { return held ? held->text(r, c) : QString(); };
    }
    return {};
}

// Tries the ways to leave one after another, answering each question so that the work is kept. The
// form must then still be open with its text unchanged. With quietOk, a closing without a question
// or a lost text is only noted in m_closedQuietly.
void SweepWalk::waysOut(Program& p, Form* f, const std::function<QString()>& current, bool quietOk)
{
    const QString typed = current();

    struct Way
    {
        const char* name;
        std::function<void()> take;
    };
    // A way out may delete the form, so the lambdas and the checks after them use this pointer and
    // not f.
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
        // Each question is answered as keeps the work: No to a Yes/No question (whose Yes
        // discards), Cancel to a Yes/No/Cancel one (whose No discards, Yes saves).
        const auto harness = p.env.msgs.whileShown;
        // Answers left from an earlier step would be used up by this question, so the list is
        // emptied before the way is taken and again after it.
        p.env.msgs.answers.clear();
        // The handler already in place is kept and called first, then put back once the way is
        // done. The answer is added while the question is up because its kind, which decides the
        // answer, is not known before.
        p.env.msgs.whileShown = [&p, harness](const MessageBoxScript::Shown& m) {
            if (harness)
                harness(m);
            if (m.buttons == MessageBox::YesNo || m.buttons == MessageBox::YesNoCancel)
                p.env.msgs.answers.push_back(m.buttons == MessageBox::YesNo ? MessageBox::No : MessageBox::Cancel);
        };
        way.take();
        settle();
        p.env.msgs.whileShown = harness;
        p.env.msgs.answers.clear();
        const auto& shown = p.env.msgs.shown;
        bool questioned = false;
        for (size_t i = asked; i < shown.size(); ++i)
            if (shown[i].buttons == MessageBox::YesNo || shown[i].buttons == MessageBox::YesNoCancel) {
                questioned = true;
                ++m_questions;
                // Enter is what a clerk presses without reading. For Yes/No it has to mean No,
                // which keeps the work; for Yes/No/Cancel it must not mean No, which would discard
                // it.
                if (shown[i].buttons == MessageBox::YesNo && shown[i].enterAnswers != MessageBox::No)
                    finding(QStringLiteral("%1: the question's Enter is not No: %2").arg(way.name, shown[i].text));
                if (shown[i].buttons == MessageBox::YesNoCancel && shown[i].enterAnswers == MessageBox::No)
                    finding(QStringLiteral("%1: the question's Enter discards: %2").arg(way.name, shown[i].text));
            }
        checkFronts(p, asked, QLatin1String(way.name));
        // Checked before the form is, because closing the main window takes its forms with it and
        // the cause would be reported wrongly.
        if (!p.main()) {
            finding(QStringLiteral("%1 ended the program after the answer that keeps the work").arg(way.name));
            return;
        }
        if (!self || !forms().isLoaded(form())) {
            if (questioned)
                finding(QStringLiteral("%1: the form closed after the answer that keeps the work").arg(way.name));
            else if (!quietOk)
                finding(QStringLiteral("%1 closed the form without a question, dropping the text typed in %2")
                            .arg(way.name, m_typedBox));
            else
                m_closedQuietly = true;
            // With the form gone, the ways that are left have nothing to close, so the loop ends
            // here whether or not there was a finding.
            return;
        }
        if (questioned && current() != typed) {
            if (!quietOk)
                finding(QStringLiteral("%1: No lost the typed text of %2 (\"%3\", now \"%4\")")
                            .arg(way.name, m_typedBox, typed.left(20), current().left(20)));
            else
                m_closedQuietly = true;
        }
    }
}

// Clicks the first usable button with PRINT somewhere in its caption and then stops; further print
// buttons are not tried. Questions are answered with Yes so that the printing goes through.
void SweepWalk::print(Program& p, Form* f)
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
        // Printing may store rows of its own, so both counts are taken afresh and those rows are
        // not reported later.
        m_stored = rowCounts();
        m_changes = changesMade();
        return;
    }
}

// Each open preview has to lie on the screen and show its buttons for printing and for saving as
// PDF. A preview without a tool bar is reported for both.
void SweepWalk::checkPreviews()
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
                        // An action can be in the tool bar and still have no visible button, as Qt
                        // moves those that do not fit behind an extension arrow. The button's own
                        // place is therefore compared with the bar's.
                        QWidget* button = bar->widgetForAction(a);
                        inSight = button && button->isVisible() && bar->rect().contains(button->geometry());
                    }
            if (!inSight)
                finding(QStringLiteral("a preview does not show ") + QLatin1String(wanted));
        }
    }
}

// Brings the keyboard to the box by a click, then by way of the document's date box, then by
// Shift+Tab, at most 20 times. Each way runs only if the one before did not get there, and the
// result tells whether the box has the keyboard.
bool reachNumberBox(QLineEdit* box)
{
    // A list the save left open is put away first, as the clerk's Esc does.
    for (int i = 0; i < 3 && QApplication::activePopupWidget(); ++i)
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    const auto held = [box] { return QApplication::focusWidget() == box; };
    if (box->isEnabled() && !held())
        QTest::mouseClick(box, Qt::LeftButton);
    if (!held()) {
        // The document's date box: the one named so, else the first in sight.
        DateBox* date = nullptr;
        // The first visible date box of the same form is kept until one named txtdt, in any letter
        // case, takes its place.
        for (DateBox* d : box->window()->findChildren<DateBox*>())
            if (d->isVisible() && d->isEnabled() && Form::of(d) == Form::of(box)
                && (!date || d->objectName().compare(QLatin1String("txtdt"), Qt::CaseInsensitive) == 0))
                date = d;
        if (date) {
            QTest::mouseClick(date, Qt::LeftButton);
            // F2 is pressed only if Up left the keyboard on the date. Once Up has moved it,
            // another key would go to a different control.
            for (Qt::Key key : {Qt::Key_Up, Qt::Key_F2})
                if (!held() && QApplication::focusWidget() == date)
                    QTest::keyClick(date, key);
        }
    }
    for (int i = 0; i < 20 && QApplication::focusWidget() && !held(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    return held();
}

} // namespace sweepwalk
