#include "trading/registers/frmslr15.h"

#include "accounts/ledgers/ledger_open.h"
#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "db/database.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

ReportForm::Config saleRegisterConfig()
{
    const QFont bold = controls::sansSerif(8.25, true);
    ReportForm::Config c;
    c.caption = QStringLiteral("HSN CODE WISE SALE REGISTER");
    c.title = {{0, 0, 15135, 375}, controls::sansSerif(9.75, true), Qt::AlignCenter, QColor(0, 100, 0)};
    c.period = {{0, 480, 15135, 375}, bold, Qt::AlignCenter, {}};
    c.firm = ReportForm::LabelPlace{{0, 960, 15135, 375}, bold, Qt::AlignLeft | Qt::AlignVCenter, {}};
    c.grid = {240, 1440, 17292, 5532};
    c.gridOptions.columns = {{QStringLiteral("DATE"), 1500},  {QStringLiteral("BILL_NO "), 1500},
                             {QStringLiteral("PARTY NAMEE"), 3500}, {QStringLiteral("GSTIN"), 1500},
                             {QStringLiteral("ITEM"), 4000}, {QStringLiteral("HSN CODE"), 1500}};
    c.gridOptions.growColumnTwips = 2400;
    c.gridOptions.searchColumn = -1;
    c.gridOptions.keyColumn = 1;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    c.debitTotal = {{9400, 7300, 1500, 375}, controls::sansSerif(9.75, true), right, {}};
    c.creditTotal = {{10700, 7300, 1500, 375}, controls::sansSerif(9.75, true), right, {}};
    // The one button writes the register's workbook, to be printed from the spreadsheet
    // program: it is named for what it does.
    c.print = {1920, 7800, 1855, 375};
    // Opened from the sale register, a child of the main window, it stands beside it there.
    c.kind = Form::Kind::MdiChild;
    c.printCaption = QStringLiteral("EXPORT TO EXCEL");
    c.place = [] { return QRectF(0, 0, 18000, 9000); };
    c.fillOnLoad = true;
    return c;
}

} // namespace

FRMSLR15::FRMSLR15() : ReportForm(Name, saleRegisterConfig())
{
    // Esc on the button closes as Esc on the grid does.
    events::onEscape(Command1, [this] { Unload(); });
}

Result<reporttable::Report> FRMSLR15::fill()
{
    const Working& a = working(*this);
    // Each line shows its item and its HSN code.
    auto built = trading::gstRegister(db::data(), a.YearCode, trading::sharedRegisterFilter());
    if (!built)
        return built.status();
    m_register = std::move(*built);
    MF2->setColumnWidth(4, twips::toPixels(4000));
    reporttable::Report r;
    r.period = m_register.title.isEmpty() ? QString() : a.CompName;
    r.firm = m_register.title.isEmpty() ? QString()
                                        : m_register.title + QLatin1Char(' ') + m_register.fromText
                                              + QStringLiteral(" TO ") + m_register.toText;
    // A year's register can hold hundreds of thousands of lines: the grid reads its cells
    // from the register's own rows as it shows them.
    r.table.headings = m_register.headings;
    r.rows = m_register.gridRows();
    r.moneyColumns = m_register.moneyColumns();
    return r;
}

void FRMSLR15::rowEnter(int row)
{
    const trading::BillLink link = m_register.link(row);
    if (link.form.isEmpty())
        return;
    if (!accounts::openLedgerDocument(link.form, link.number, link.fromList))
        MessageBox::show(QStringLiteral("THE BILL FORM %1 IS NOT AVAILABLE").arg(link.form), MessageBox::OkOnly,
                         MessageBox::Exclamation);
}

void FRMSLR15::Command1_Click()
{
    const auto written = sheetexport::exportSheet(trading::gstRegisterSheet(m_register, working(*this).CompName));
    if (!written)
        MessageBox::show(written.error(), MessageBox::OkOnly, MessageBox::Exclamation);
}
