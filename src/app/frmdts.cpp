#include "app/frmdts.h"

namespace {

PeriodDialog::Config endDateConfig()
{
    PeriodDialog::Config c;
    c.size = {4560, 3030};
    c.place = QRectF(1, 1, 0, 0);
    c.from = {"Label5", QStringLiteral("AT THE END OF"), {240, 720, 1575, 255}, "txtdt1", {1920, 600, 1575, 405}};
    c.ok = {2280, 1440, 1095, 375};
    // OK comes first in the tab order, so the focus starts on it.
    c.okFirst = true;
    c.start = PeriodDialog::Start::Today;
    c.keep = PeriodDialog::Keep::End;
    c.target = [](CallerTag) { return QLatin1String(FRMDTS::DayBookForm); };
    return c;
}

} // namespace

FRMDTS::FRMDTS() : PeriodDialog(Name, endDateConfig()), Label5(fromLabel()) {}
