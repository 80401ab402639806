/*
 * Runs the whole application for the integration tests and works it by mouse and keys as a clerk
 * would. Construction registers the forms and prepares the database, from a copy kept by an
 * earlier run where one may be used; after that start shows the login, logIn brings up the main
 * menu, and choose clicks its way to a form. Forms are found again by name in the global registry,
 * and the working year comes from the global app state, so most helpers need a login first.
 * Windows are activated before typing, because keys are meant for the box that has the focus.
 */
#include "program.h"

#include "accounts/vouchers/voucher_store.h"
#include "allforms.h"
#include "appstatewatch.h"
#include "app/frmd.h"
#include "app/frmlogin.h"
#include "app/frmmm.h"
#include "app/mainmenu.h"
#include "common/firm/appstate.h"
#include "common/form/dialogs/perioddialog.h"
#include "db/database.h"
#include "db/firststart.h"
#include "db/schema.h"
#include "db/tx.h"
#include "hospital/opd/opd_save.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "settings/frmprinter.h"
#include "settings/frmsadm.h"
#include "formdriver.h"
#include "typedvoucher.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The database files a first start leaves in the program folder.
const QStringList StartFiles = {QStringLiteral("EMPLOYEE.db"), QStringLiteral("EMPL.db")};

QString keptStartFolder() { return Program::keptFolder(QStringLiteral("kept-first-start")); }

// Copies the kept files into the program folder; false when none are kept yet.
bool copyKeptStart()
{
    // Both files are looked for before either is copied, so an incomplete kept folder puts nothing
    // into the program folder.
    const QString kept = keptStartFolder();
    for (const QString& f : StartFiles)
        if (!QFile::exists(kept + QLatin1Char('/') + f))
            return false;
    const QString home = qEnvironmentVariable("HOSPITALDESK_HOME");
    for (const QString& f : StartFiles) {
        const QString to = home + QLatin1Char('/') + f;
        // QFile::copy does not overwrite, so a database already in the program folder makes this
        // return false and stays as it is.
        if (!QFile::copy(kept + QLatin1Char('/') + f, to))
            return false;
        // A copy takes over the permissions of its source; the program must be able to write to
        // its databases whatever the kept files allow.
        QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return true;
}

// Keeps the first start just made: its logs written into the files, the files copied
// to a folder of their own, which is then named the kept one (another test program
// running at once may have kept its own first: that one stands).
void keepStart()
{
    // Only the .db files are copied, so anything still in a write-ahead log would be missing from
    // the kept start.
    for (QSqlDatabase db : {db::employee(), db::empl()})
        if (db.isOpen())
            QSqlQuery(db).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const QString kept = keptStartFolder();
    // The process id keeps two test programs from filling the same folder. It lies beside the kept
    // folder, so the closing rename makes both files appear there together and copyKeptStart
    // cannot meet a half-made set.
    const QString making = kept + QStringLiteral(".making-") + QString::number(QCoreApplication::applicationPid());
    if (!QDir().mkpath(making))
        return;
    const QString home = qEnvironmentVariable("HOSPITALDESK_HOME");
    bool copied = true;
    for (const QString& f : StartFiles)
        copied = copied && QFile::copy(home + QLatin1Char('/') + f, making + QLatin1Char('/') + f);
    if (!copied || !QDir().rename(making, kept)) {
        QDir(making).removeRecursively();
        return;
    }
    // Another build's or day's kept start is of no more use.
    QDir parent = QFileInfo(kept).dir();
    const QString own = QFileInfo(QCoreApplication::applicationFilePath()).fileName() + QLatin1Char('-');
    // Folders still being made are passed over, as another process may be copying into them.
    for (const QString& other : parent.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (other.startsWith(own) && !other.contains(QLatin1String(".making-")) && other != QFileInfo(kept).fileName())
            QDir(parent.filePath(other)).removeRecursively();
}

} // namespace

// The name holds the test program's file name, its modification time and today's date, for example
// tests-1700000000-20231114. A rebuild or a new day therefore gives a new name, and older data is
// no longer found.
QString Program::keptFolder(const QString& what)
{
    const QFileInfo self(QCoreApplication::applicationFilePath());
    return self.absolutePath() + QLatin1Char('/') + what + QLatin1Char('/') + self.fileName() + QLatin1Char('-')
           + QString::number(self.lastModified().toSecsSinceEpoch()) + QLatin1Char('-')
           + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
}

Program::Program(const QString& firstPassword, FirstStart start)
{
    registerAllForms();
    if (!firstPassword.isEmpty()) {
        // The settings object lives only in this block: its destructor writes the file, so the
        // password is on disk before ensureDatabase runs.
        QSettings conf(qEnvironmentVariable("HOSPITALDESK_CONFIG") + QStringLiteral("/hospitaldesk.conf"),
                       QSettings::IniFormat);
        conf.setValue(QStringLiteral("users/firstPassword"), firstPassword);
    }
    // copyKeptStart stands last so that it copies nothing unless a kept start is wanted. A start
    // with its own first password neither uses the kept files nor becomes them.
    const bool fromKept = start == FirstStart::Kept && firstPassword.isEmpty() && copyKeptStart();
    QString error;
    // Runs after a copy as well as on an empty folder; keepStart has to follow it, since it works
    // on the databases opened by then.
    if (!firststart::ensureDatabase(&error))
        ADD_FAILURE() << "first start: " << error.toStdString();
    else if (start == FirstStart::Kept && !fromKept && firstPassword.isEmpty())
        keepStart();
}

frmlogin* Program::start()
{
    auto* login = static_cast<frmlogin*>(forms().show(QStringLiteral("frmlogin")));
    activate(login);
    return login;
}

FRMMM* Program::logIn(const QString& name, const QString& password)
{
    auto* login = static_cast<frmlogin*>(forms().loaded(QStringLiteral("frmlogin")));
    if (!login || !login->TXTUSER->hasFocus()) {
        ADD_FAILURE() << "the login is not waiting for a user name";
        return nullptr;
    }
    typeLogin(login, name, password);
    // If the keyboard did not get to Command1, the entry was not accepted. That gives null without
    // a test failure, so a test can try a refused login; callers expecting success must check the
    // result.
    if (!login->Command1->hasFocus())
        return nullptr;
    enter(login->Command1);
    settle();
    FRMMM* mm = main();
    if (mm)
        activate(mm);
    return mm;
}

// Plays closing the program and starting it again in one process. The forms go first, so code that
// runs as they close still finds the app state, and only then is that state reset. The database is
// not touched, so stored data carries over to the next login.
frmlogin* Program::restart()
{
    forms().unloadAll();
    settle();
    app().reset();
    appstatewatch::settled();
    return start();
}

FRMMM* Program::main() const { return static_cast<FRMMM*>(forms().loaded(QString::fromLatin1(FRMMM::Name))); }

FRMD* Program::desk() const { return static_cast<FRMD*>(forms().loaded(QString::fromLatin1(FRMD::Name))); }

QAction* Program::item(const QString& name) const
{
    FRMMM* mm = main();
    return mm ? mm->menuItem(name) : nullptr;
}

// Climbs from the item to the menu bar by putting each parent in front: FORM6 becomes PAYR, FORM6,
// and the climb stops as PAYR has no parent. A name not in the entries comes back alone, so the
// result does not prove that the item exists.
QStringList Program::menuPath(const QString& item)
{
    QStringList path{item};
    for (bool found = true; found;) {
        found = false;
        for (const MenuEntry& e : mainmenu::entries())
            if (e.parent && QLatin1String(e.name) == path.first()) {
                path.prepend(QLatin1String(e.parent));
                found = true;
                break;
            }
    }
    return path;
}

// Returns false where a clerk could not click the item, so tests can also check that one is hidden
// or disabled. True means the clicks were made, not that a form opened; callers look for the form
// themselves.
bool Program::choose(const QStringList& path)
{
    FRMMM* mm = main();
    if (!mm || path.isEmpty())
        return false;
    activate(mm);
    QMenuBar* bar = mm->menuBar();
    QAction* top = mm->menuItem(path.first());
    if (!top || !top->isVisible() || !top->isEnabled())
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
    for (qsizetype i = 1; i < path.size(); ++i) {
        // The active popup is the menu opened by the click before. The item must be among that
        // menu's own actions, so a path that skips a level fails even if its names exist.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QAction* a = mm->menuItem(path[i]);
        if (!menu || !a || !menu->actions().contains(a) || !a->isVisible() || !a->isEnabled()) {
            // Esc closes whatever menu is open, as the user would leave it.
            while (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            return false;
        }
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
        // A sub-menu opens after the menu's short delay.
        if (a->menu() && !QTest::qWaitFor([a] { return QApplication::activePopupWidget() == a->menu(); }, 2000))
            return false;
    }
    settle();
    return true;
}

// Takes any widget and works on its window. activateWindow only asks the window system, which may
// answer late or not at all, so Qt is also told directly which window is active.
void Program::activate(QWidget* w)
{
    QWidget* window = w->window();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    settle();
}

// Needs a login and an empty message list, because the list is compared whole; it is emptied again
// at the end so that the caller's own checks start clean.
void Program::setUpReportPrinter(const QString& name)
{
    ASSERT_TRUE(choose({"MAST", "PRT_SP"}));
    auto* setup = static_cast<FRMPRINTER*>(forms().loaded("FRMPRINTER"));
    ASSERT_NE(setup, nullptr);
    activate(setup);
    typeOver(setup->TXT_KOT, name);
    QTest::mouseClick(setup->Command1, Qt::LeftButton);
    ASSERT_EQ(env.msgs.texts(), QStringList{"PRINTER SETUP UPDATED"});
    ASSERT_TRUE(closeWindow(setup));
    env.msgs.clear();
}

void Program::enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

// Typing replaces the selected text. With an empty text nothing is typed, so the old contents
// stay, merely selected.
void Program::typeOver(QLineEdit* box, const QString& text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

// The year runs from 1 April: 31/03/2024 gives 01/04/2023, and 01/04/2024 gives itself.
QDate Program::yearStartOf(const QDate& day)
{
    return QDate(day.month() >= 4 ? day.year() : day.year() - 1, 4, 1);
}

// The end is the day before the next start, so 01/04/2023 gives "01/04/2023 - 31/03/2024".
QString Program::yearLabel(const QDate& start)
{
    const QString f = QStringLiteral("dd/MM/yyyy");
    return start.toString(f) + QStringLiteral(" - ") + start.addYears(1).addDays(-1).toString(f);
}

// Stops short of pressing Command1, so a caller can see where the keyboard went. Nothing is
// cleared first: the boxes are expected to be empty.
void Program::typeLogin(frmlogin* login, const QString& name, const QString& password)
{
    QTest::keyClicks(login->TXTUSER, name);
    enter(login->TXTUSER);
    QTest::keyClicks(login->TXTPASS, password);
    enter(login->TXTPASS);
}

void Program::chooseOverTheYear(const QStringList& path, const char* dialogName)
{
    ASSERT_TRUE(choose(path));
    overTheYear(dialogName);
}

void Program::overTheYear(const char* dialogName)
{
    // The cast gives null both when no such form is loaded and when it is not a period dialog.
    auto* dialog = dynamic_cast<PeriodDialog*>(forms().loaded(QLatin1String(dialogName)));
    ASSERT_NE(dialog, nullptr);
    activate(dialog);
    // Dates are typed as digits alone, 1 April 2024 as 01042024, and the Enter after each leaves
    // the box.
    QTest::keyClicks(dialog->txtdt1, app().YearStart.toString("ddMMyyyy"));
    enter(dialog->txtdt1);
    QTest::keyClicks(dialog->TXTDT2, app().YearEnd.toString("ddMMyyyy"));
    enter(dialog->TXTDT2);
    enter(dialog->Command1);
}

// Stores a bill of 500 paid in full by CASH and 300 of rent paid out of CASH, both on the given
// day. It writes straight to the store, without screens, but needs a login for the working year.
void Program::billAndRentPayment(const QDate& day)
{
    const QString accounts = schema::quoted(schema::yearName(app().YearCode, QLatin1String("ACCOUNT")));
    ASSERT_TRUE(db::exec(db::data(), QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES ('CASH', 'Cash in Hands'), "
                                                    "('RENT', 'Expence (Indirect)')")
                                         .arg(accounts))
                    .ok());
    hospital::OpdBill b;
    b.billNo = 1;
    b.date = day;
    b.name = "SITA DEVI";
    b.lines = {{"CONSULTANCY", "1", "500", "500", ""}};
    b.paid = money::Paise::wholeRupees(500);
    b.payMode = "CASH";
    const accounts::Voucher v = typedVoucher(
        accounts::paymentVoucher(),
        {"1", day, {{"D", "RENT", "300", "", "", "APRIL RENT", ""}, {"C", "CASH", "", "300", "", "", ""}}});
    // Bill and voucher share one transaction with the commit last, so a failure in either stores
    // neither. The two accounts were inserted before it and stay.
    db::Tx tx(db::data());
    ASSERT_TRUE(hospital::saveOpdBill(tx, app().YearCode, b, billnumber::LoadedFrom()).ok());
    const auto saved =
        accounts::saveVoucher(tx, accounts::paymentVoucher(), {app().YearCode, app().YearStart, app().YearEnd}, v, billnumber::LoadedFrom());
    ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
    ASSERT_TRUE(tx.commit().ok());
}

// The main menu must be up, and the shortcut goes to whatever has the keyboard there. The panel is
// returned whether or not the code was accepted; null means only that it did not appear.
FRMSADM* Program::openServicePanel(const QString& code)
{
    activate(main());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    settle();
    auto* panel = static_cast<FRMSADM*>(forms().loaded(FRMSADM::Name));
    if (!panel) {
        ADD_FAILURE() << "Ctrl+Shift+S showed no service panel";
        return nullptr;
    }
    activate(panel);
    typeOver(panel->TXTPASS, code);
    enter(panel->TXTPASS);
    return panel;
}
