#include "trading/registers/frmbltax.h"

#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "core/numtext.h"
#include "db/database.h"
#include "trading/registers/gst_register_bills.h"
#include "trading/registers/register_filter.h"

namespace {

ReportForm::Config registerConfig()
{
    const QFont bold = controls::sansSerif(8.25, true);
    ReportForm::Config c;
    c.caption = QStringLiteral("BILL WISE TAX REGISTER");
    c.title = {{0, 0, 15135, 375}, controls::sansSerif(9.75, true), Qt::AlignCenter, QColor(0, 100, 0)};
    c.period = {{0, 480, 15135, 375}, bold, Qt::AlignCenter, {}};
    c.firm = ReportForm::LabelPlace{{0, 960, 15135, 375}, bold, Qt::AlignLeft | Qt::AlignVCenter, {}};
    c.grid = {240, 1440, 17292, 5532};
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    c.gridOptions.columns = {{QStringLiteral("DATE"), 1500},        {QStringLiteral("NAME"), 3500},
                             {QStringLiteral("BILL NO"), 1000},     {QStringLiteral("GROSS"), 1500, right},
                             {QStringLiteral("TAX1 %"), 900, right}, {QStringLiteral("TAX1 AMT"), 1200, right},
                             {QStringLiteral("TAX2 %"), 900, right}, {QStringLiteral("TAX2 AMT"), 1200, right},
                             {QStringLiteral("TAX3 % %"), 900, right}, {QStringLiteral("TAX3 AMT"), 1200, right},
                             {QStringLiteral("NET AMOUNT"), 1500, right}, {QStringLiteral("PARTY BL. NO"), 1600},
                             {QStringLiteral("TIN NO"), 1500},      {QStringLiteral("TAX4 %"), 900, right},
                             {QStringLiteral("TAX4 AMT"), 1200, right}};
    c.gridOptions.searchColumn = -1;
    c.place = [] { return QRectF(0, 0, 18000, 9000); };
    c.fillOnLoad = true;
    // Opened from the sale register, a child of the main window, it stands beside it there.
    c.kind = Form::Kind::MdiChild;
    return c;
}

} // namespace

FRMBLTAX::FRMBLTAX() : ReportForm(Name, registerConfig()) {}

Result<reporttable::Report> FRMBLTAX::fill()
{
    const Working& a = working(*this);
    const auto rates = trading::taxMastRates(db::employee());
    if (!rates)
        return rates.status();
    if (!rates->has_value())
        return Status::failure(QStringLiteral("THERE ARE NO TAX RATES: tax_mast HAS NO ROW"));
    const trading::RegisterFilter filter = trading::sharedRegisterFilter();
    auto built = trading::billTaxRegister(db::data(), a.YearCode, filter, **rates);
    if (!built)
        return built.status();
    reporttable::Report r;
    if (!built->title.isEmpty()) {
        r.period = a.CompName;
        r.firm = built->title + QLatin1Char(' ') + numtext::boxText(filter.from) + QStringLiteral(" TO ")
                 + numtext::boxText(filter.to);
    }
    r.table = std::move(built->table);
    r.moneyColumns = built->moneyColumns;
    return r;
}
