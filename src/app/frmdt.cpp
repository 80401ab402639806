#include "app/frmdt.h"

#include "app/dialogtargets.h"

namespace {

PeriodDialog::Config dialogConfig()
{
    PeriodDialog::Config c;
    c.size = {4560, 3030};
    c.place = QRectF(600, 600, 0, 0);
    c.from = {"Label2", QStringLiteral("STARTING DATE"), {480, 480, 1575, 255}, "txtdt1", {2400, 360, 1575, 405}};
    c.to = {{"Label1", QStringLiteral("ENDING DATE"), {480, 1440, 1575, 255}, "TXTDT2", {2400, 1320, 1575, 405}}};
    c.ok = {2640, 2160, 1095, 375};
    c.escapeLeaves = true;
    // The dates go unchecked at OK; the report reads them from the boxes.
    c.target = &dialogtargets::dateRange;
    return c;
}

} // namespace

FRMDT::FRMDT() : PeriodDialog(Name, dialogConfig()), Label2(fromLabel()), Label1(toLabel()) {}
