#pragma once

#include "common/firm/rptsettings.h"

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>

// The program-wide values: one object, so that a test can reset them. Names are the
// names every screen reads them by; the values are grouped by the part of the program
// that sets them, and AppState holds every group, so app().YearCode and the others
// read as they always did.

// The working financial year (set at start-up and when another year is selected).
struct YearState
{
    int16_t YearCode = 0;
    int32_t Year1 = 0, Year2 = 0;
    QDate YearStart, YearEnd;
    QString YearLabel;

    bool operator==(const YearState&) const = default;
};

// The firm's texts printed on bills and reports, and the billing switches set with
// them at start-up.
struct FirmTexts
{
    QString CompName, CompAdd2, CompAdd3, CompAdd4, CompAdd5, CompAdd6, CompAdd7, CompAdd8, CompAdd9,
        CompAdd10;
    QString TaxIdLabel, PanLabel, BankLabel, DeclLabel;
    QString BillClause1, BillClause2, BillClause3, BillClause4;
    int16_t GstMode = 0;
    QString InvSeries;
    int16_t PrintOn = 0;
    QString PayHead1, PayHead2;
    // The payroll prints' institution texts: the payslip's form-number caption, name and
    // unit lines, plan code and office abbreviation, and the statements' signature caption.
    QString PayFormNo, PayInstName, PayInstUnit, PayPlanCode, PayOffice, PaySignature;

    bool operator==(const FirmTexts&) const = default;
};

// The settings in use: the settings record, the screen size and the data file.
struct SettingsState
{
    RptSettings Rpt; // RptSettings
    ScreenSize Screen; // ScreenSize
    QString DataFile;
    // The logo printed on the bills: the settings' file, or the working year's. The
    // same fact as Rpt.CP_LOGO_FL_NAME; set both through setLogoFile.
    QString LogoFile;

    // The settings record read or saved becomes the one in use; its logo file is the
    // logo printed from now on.
    void takeSettings(const RptSettings& rpt);
    void takeScreen(const ScreenSize& screen);
    // The logo printed from now on (LogoFile and Rpt.CP_LOGO_FL_NAME together).
    void setLogoFile(const QString& file);

    bool operator==(const SettingsState&) const = default;
};

// The signed-in user. His password (even its hash) and his rights row stay in the
// database: every step reads the stored type through the rights table when it acts.
struct SignedInUser
{
    QString UserName, UserType;

    bool operator==(const SignedInUser&) const = default;
};

struct AppState : YearState, FirmTexts, SettingsState, SignedInUser
{
    // Every value back to its start, with the values each part of the program keeps
    // while it runs (tests).
    void reset();

    // Every value alike (tests: what a step changed).
    bool operator==(const AppState&) const = default;
};

AppState& app();

// The working year's name of a year table, quoted for SQL: yt("LEDGER") is "4LEDGER"
// in double quotes for year code 4.
QString yt(const QString& base);
// The same, unquoted.
QString ytName(const QString& base);
