/*
 * Holds the one program-wide state object, its reset, and the table names built from its current
 * year code.
 */
#include "common/firm/appstate.h"

#include "core/runvalue.h"
#include "db/schema.h"

AppState& app()
{
    static AppState state;
    return state;
}

void AppState::reset()
{
    *this = AppState();
    // Run values live outside AppState, so the assignment above does not reach them.
    resetRunValues();
}

void SettingsState::takeSettings(const RptSettings& rpt)
{
    Rpt = rpt;
    setLogoFile(rpt.CP_LOGO_FL_NAME);
}

void SettingsState::takeScreen(const ScreenSize& screen) { Screen = screen; }

void SettingsState::setLogoFile(const QString& file)
{
    LogoFile = file;
    Rpt.CP_LOGO_FL_NAME = file;
}

// Reads the year code at each call, so a name kept across a change of year still points to the old
// year's table.
QString ytName(const QString& base) { return schema::yearName(app().YearCode, base); }

QString yt(const QString& base) { return schema::quoted(ytName(base)); }
