#pragma once

#include "db/sql.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "launcherrecorder.h"
#include "printerrecorder.h"

#include <QHash>
#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <gtest/gtest.h>

// A fresh program folder, config folder and EMPLOYEE.db per test, program-wide values
// at their start, no form loaded, message boxes answered from a script with every
// text recorded, and a printer recorder in place of the system's printers (no
// printer installed until the test adds one), and a launcher recorder in place of
// starting programs.
class TestEnv
{
public:
    enum class Database { Seeded, None };
    explicit TestEnv(Database database = Database::Seeded);
    ~TestEnv();

    TestEnv(const TestEnv&) = delete;
    TestEnv& operator=(const TestEnv&) = delete;

    QString folder() const { return m_home.path(); }
    QSqlDatabase db() const;

    // Runs SQL on EMPLOYEE.db; fails the test on error.
    void exec(const QString& sql, const QVariantList& values = {}) const;
    // The first column of the first row.
    QVariant scalar(const QString& sql, const QVariantList& values = {}) const;
    int count(const QString& table) const;
    // The same read at another desk: on a connection of its own to the data file, opened
    // for the read and closed after it, so it sees only what is committed.
    QVariant scalarAtAnotherDesk(const QString& sql, const QVariantList& values = {}) const;
    // The program-wide signed-in user as the login leaves it: the stored user's name and
    // type (a name that has no user fails the test).
    void signIn(const QString& userName) const;
    // Signs in as a user of `userType`, as that user would: the seeded user of the type,
    // else a user of that type added to USM first (as a stored file may hold one).
    void signInAs(const QString& userType) const;

    // The administrator's settings: the named columns of the settings row written through
    // the settings store, then taken into use as the configuration screen takes what it
    // saved (the other settings stay as they were). Fails the test on error.
    void useSettings(const db::Values& columns) const;
    // The program-wide values as the program's start leaves them before the login: its
    // fixed texts and switches, the working year the file holds, the settings row.
    void startProgram() const;

    // The test's fixture writes LEDGER rows that do not balance on purpose (a report or a
    // refusal over a broken ledger): its teardown does not check that every document's
    // rows balance. Say why where it is called.
    void allowUnbalancedLedger() { m_checkLedger = false; }
    // The test provokes the program's own faults on purpose (they are its subject): its
    // teardown does not fail it for the "PROGRAM FAULT" lines they leave in the log.
    void allowProgramFaults();

    // Answers for the next message boxes, in order.
    void answer(MessageBox::Answer a) { msgs.answers.push_back(a); }

    MessageBoxScript msgs;
    PrinterRecorder printers;
    // Emptied for each test.
    static LauncherRecorder& launches();

private:
    QTemporaryDir m_home;
    QTemporaryDir m_config;
    QByteArray m_oldHome;
    QByteArray m_oldConfig;
    MessageBoxScript* m_oldScript;
    PrinterList* m_oldPrinters;
    QHash<QString, FormRegistry::Factory> m_oldForms;
    bool m_checkLedger = true;
    bool m_checkLog = true;
};

// Writes a fixture row as a stored file holds it: the values fill the layout's leading
// columns in order, each named to db::insert, in its own unit of work; the rest keep
// their defaults, more values than columns fail. The failure names the table.
::testing::AssertionResult putRow(QSqlDatabase db, const db::TableRef& table, const QVariantList& values);

// How a Null reads in rows read back: "<null>", or empty text where a test asserts what
// a screen shows, which shows Null and empty alike.
enum class Nulls { Marked, Empty };

// The named columns (every column for none) of a table's rows in the order they were
// written or `orderBy`, each value as text (Null as `nulls` says); `where` is an SQL
// condition ("WHERE etype = 'RECEIVE'").
QList<QStringList> tableRows(QSqlDatabase db, const QString& table, const QStringList& columns,
                             const QString& where = {}, const QString& orderBy = QStringLiteral("rowid"),
                             Nulls nulls = Nulls::Marked);

// Makes every year table of a year, empty, in db: a year's database without going
// through the year's creation. False, saying why in `error`, when a table cannot be made.
bool createYearTables(QSqlDatabase& db, int yearCode, QString* error = nullptr);

// The permission bits of a file or folder as stat gives them (0600, 0755); -1 when it
// is not there.
int fileMode(const QString& path);

// Processes pending events (deferred deletes, queued activations).
void settle();
