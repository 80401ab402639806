#pragma once

#include "common/firm/rptsettings.h"
#include "common/firm/working.h"

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>

// The program-wide values: one object, so that a test can reset them. The values are
// grouped by the part of the program that sets them. The working year, the firm and the
// user (Working) are set here by the start-up, the sign-in and Financial Year > Select;
// a screen reads them as the value its opening handed it (common/form/keys/formworking.h).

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

struct AppState : Working, SettingsState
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
