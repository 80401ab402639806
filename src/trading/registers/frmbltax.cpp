#include "trading/registers/frmbltax.h"

#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "core/numtext.h"
#include "db/database.h"
#include "platform/forms/events.h"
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
                             {QStringLiteral("TAX3 %"), 900, right}, {QStringLiteral("TAX3 AMT"), 1200, right},
                             {QStringLiteral("NET AMOUNT"), 1500, right}, {QStringLiteral("PARTY BL. NO"), 1600},
                             {QStringLiteral("TIN NO"), 1500},      {QStringLiteral("TAX4 %"), 900, right},
                             {QStringLiteral("TAX4 AMT"), 1200, right}};
    c.gridOptions.searchColumn = -1;
    // Under the grid, as on the other registers: the printout and the workbook.
    c.print = {240, 7200, 1800, 375};
    c.exportButton = {2280, 7200, 2200, 375};
    c.place = [] { return QRectF(0, 0, 18000, 9000); };
    c.fillOnLoad = true;
    // Opened from the sale register, a child of the main window, it stands beside it there.
    c.kind = Form::Kind::MdiChild;
    return c;
}

} // namespace

FRMBLTAX::FRMBLTAX() : ReportForm(Name, registerConfig())
{
    // Esc on a button closes as Esc on the grid does.
    events::onEscape({Command1, Command2}, [this] { Unload(); });
}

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
    m_title = built->title;
    m_from = numtext::boxText(filter.from);
    m_to = numtext::boxText(filter.to);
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

void FRMBLTAX::Command1_Click()
{
    reportprintout::Print p;
    p.company = working(*this).CompName;
    p.title = QStringLiteral("BILL WISE TAX REGISTER");
    p.period = m_title.isEmpty() ? QString() : m_title + QLatin1Char(' ') + m_from + QStringLiteral(" TO ") + m_to;
    // Every row, the blank ones around the bills too, down to the TOTAL row, which is one
    // of the rows: no closing line of its own.
    p.everyRow = true;
    p.closing = {QString()};
    // All fifteen columns: TAX4 and its amount stand last.
    p.mostColumns = 15;
    printGrid(p);
}

void FRMBLTAX::Command2_Click()
{
    exportGrid(QStringLiteral("BILL_WISE_TAX.xlsx"), {{2, 2, working(*this).CompName},
                                                {3, 2, QStringLiteral("BILL WISE TAX REGISTER")},
                                                {4, 2, m_title + QLatin1Char(' ') + m_from + QStringLiteral(" TO ") + m_to}});
}
