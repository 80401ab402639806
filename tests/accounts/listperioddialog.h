#pragma once

#include "common/perioddialog.h"

// The date dialog FRMLIST as the voucher and bill lists read their period from it.
class ListPeriodDialog : public PeriodDialog
{
public:
    static constexpr const char* Name = "FRMLIST";
    ListPeriodDialog() : PeriodDialog(Name, config()) {}

private:
    static Config config()
    {
        Config c;
        c.from = {"Label5", "FROM", {480, 480, 1575, 255}, "txtdt1", {2400, 360, 1575, 405}};
        c.to = {{"Label1", "TO", {480, 1440, 1575, 255}, "TXTDT2", {2400, 1320, 1575, 405}}};
        c.ok = {2640, 2160, 1095, 375};
        return c;
    }
};
