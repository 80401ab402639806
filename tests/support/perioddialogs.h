#pragma once

#include "common/form/dialogs/perioddialog.h"

// Stand-ins for the program's two date dialogs, for test programs that do not link the
// start-up library: the reports read their period from FRMDT, the lists from FRMLIST,
// each through its boxes txtdt1 and TXTDT2. A test fills a stand-in's boxes with
// setText as the clerk's OK in the real dialog leaves them: the stand-in is the
// opener, not a screen under test.
class StandInPeriodDialog : public PeriodDialog
{
protected:
    explicit StandInPeriodDialog(const char* name) : PeriodDialog(name, config()) {}

private:
    static Config config()
    {
        Config c;
        c.from = {"Label2", "STARTING DATE", {480, 480, 1575, 255}, "txtdt1", {2400, 360, 1575, 405}};
        c.to = {{"Label1", "ENDING DATE", {480, 1440, 1575, 255}, "TXTDT2", {2400, 1320, 1575, 405}}};
        c.ok = {2640, 2160, 1095, 375};
        return c;
    }
};

class TrialPeriodDialog : public StandInPeriodDialog
{
public:
    static constexpr const char* Name = "FRMDT";
    TrialPeriodDialog() : StandInPeriodDialog(Name) {}
};

class ListPeriodDialog : public StandInPeriodDialog
{
public:
    static constexpr const char* Name = "FRMLIST";
    ListPeriodDialog() : StandInPeriodDialog(Name) {}
};
