#include "app/frmlist.h"

#include "app/dialogtargets.h"

namespace {

PeriodDialog::Config listPeriodConfig()
{
    PeriodDialog::Config c;
    c.caption = QStringLiteral("REPORT OPTION");
    c.place = QRectF(100, 600, 4000, 4000);
    c.from = {"Label5", QStringLiteral("STARTING DATE"), {240, 840, 1575, 255}, "txtdt1", {2040, 720, 1575, 405}};
    c.to = {{"Label1", QStringLiteral("ENDING DATE"), {240, 1680, 1575, 255}, "TXTDT2", {2040, 1560, 1575, 405}}};
    c.ok = {1920, 2400, 1095, 375};
    // The list dates may lie outside the working year; validity, year and order of the
    // dates are the list's affair.
    c.yearCheck = false;
    c.escapeLeaves = true;
    c.endEmpty = QStringLiteral("ENDING DATE  IS EMPTY");
    c.keep = PeriodDialog::Keep::Period;
    c.target = &dialogtargets::listPeriod;
    return c;
}

} // namespace

FRMLIST::FRMLIST() : PeriodDialog(Name, listPeriodConfig()), Label5(fromLabel()), Label1(toLabel())
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}
