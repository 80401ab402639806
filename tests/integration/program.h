#pragma once

#include "testenv.h"

#include <QDate>
#include <QStringList>

class FRMD;
class FRMMM;
class Form;
class QAction;
class QLineEdit;
class QWidget;
class frmlogin;

// The whole program on a new program folder, driven as a clerk drives it: every form
// registered, the database made by the first start, the login typed in, menu items
// chosen with the mouse on the main window's menu bar.
class FRMSADM;

class Program
{
public:
    // firstPassword, when given, is written into the installation settings before the
    // first start, as an administrator does to seed other passwords. Kept: the database
    // files of a first start made once by this test program today (kept beside it) are
    // copied in, and the first start finds them; for tests that read no first start's
    // own work (the sweep).
    enum class FirstStart { Own, Kept };
    // Where this test program keeps what it made once today for its later tests (a first
    // start): beside the program, under `what`, named by the program's build and the day
    // (the first start makes the current year).
    static QString keptFolder(const QString& what);
    explicit Program(const QString& firstPassword = {}, FirstStart start = FirstStart::Own);

    TestEnv env{TestEnv::Database::None};

    // The seed users of a new installation and their first password.
    static inline const QString Password = QStringLiteral("HOSPITAL");

    // Shows the login as the program's start does.
    frmlogin* start();
    // Types name and password into the login (Enter after each) and presses OK with
    // Enter; returns the main window, or nullptr when it did not open.
    FRMMM* logIn(const QString& name, const QString& password);
    // Ends the session the way a new start begins: every form unloaded, the
    // program-wide values back to their start, the login shown.
    frmlogin* restart();
    // Types a name and password into the login screen as a clerk does (Enter after
    // each) and leaves the screen as the password check left it.
    static void typeLogin(frmlogin* login, const QString& name, const QString& password);

    FRMMM* main() const;
    FRMD* desk() const;

    // Opens the menu bar's menu and clicks down the path of control names
    // ("MAST", "CL", "CLAD"); false when an item on the way cannot be clicked.
    bool choose(const QStringList& path);
    // The path of control names from the menu bar down to a menu item ("BLAD" gives
    // "SAL", "BL", "BLAD"), as choose() takes it.
    static QStringList menuPath(const QString& item);
    QAction* item(const QString& name) const;
    // Chooses the menu item, types the working year's first and last days into the date
    // dialog it shows (FRMDT for the reports, FRMLIST for the lists) and presses OK, all
    // by keys. A failed step fails the test.
    void chooseOverTheYear(const QStringList& path, const char* dialogName);
    // The working year's first and last day typed into the period dialog shown, then OK.
    static void overTheYear(const char* dialogName);
    // Master > PRINTER SETUP: types the report printer's name, saves and closes the
    // screen; the message it shows is taken off the record. A failed step fails the test.
    void setUpReportPrinter(const QString& name);
    // The service panel as the clerk opens it: Ctrl+Shift+S on the main window, the access
    // code typed and Enter. Null (the test failed) when the panel did not show.
    FRMSADM* openServicePanel(const QString& code);

    // Makes the form's window the active one, as the user's click on it does.
    static void activate(QWidget* w);
    static void enter(QWidget* w);
    // Clicks into the box, selects what it holds and types over it.
    static void typeOver(QLineEdit* box, const QString& text);

    // The financial year that holds a day: 1 April to 31 March.
    static QDate yearStartOf(const QDate& day);
    // A year's label as year creation writes it: "01/04/2026 - 31/03/2027".
    static QString yearLabel(const QDate& start);

    // On the working year: the accounts CASH (cash in hand) and RENT, an OPD bill of 500
    // taken in cash and a payment of 300 in cash for rent, both dated `day`, through the
    // real saves.
    static void billAndRentPayment(const QDate& day);
};
