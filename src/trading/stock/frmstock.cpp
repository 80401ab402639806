/*
 * Builds the stock statement grid in a plain and a priced form, told apart by one flag that picks
 * the layout, the query and the workbook. fill() keeps the lines and the period texts, and the
 * later actions rely on them: Enter hands a line to the ledger form, while printing and exporting
 * take the grid's table under the same period. A fill must therefore come before any of them.
 */
#include "trading/stock/frmstock.h"

#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "common/form/dialogs/perioddialog.h"
#include "core/numtext.h"
#include "db/database.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/report/preview.h"
#include "trading/stock/stock_print.h"

namespace {

ReportForm::Config stockConfig(bool priced)
{
    const QFont bold = controls::sansSerif(8.25, true);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    ReportForm::Config c;
    c.caption = priced ? QStringLiteral("STOCK  STATUS WITH  PRICE") : QStringLiteral("STOCK STATEMENTS");
    c.title = {{0, 0, 15135, 375}, controls::sansSerif(priced ? 12 : 9.75, true), Qt::AlignCenter, QColor(0, 64, 0)};
    c.period = {{0, 360, 15135, 375}, bold, Qt::AlignLeft | Qt::AlignVCenter, {}};
    c.grid = {240, 1080, 17000, 6975};
    c.gridOptions.columns = {{QStringLiteral("ITEM DETAILS"), 7000}, {QString(), 1500},
                             {QStringLiteral("OP_QTY."), 1500, right}, {QStringLiteral("QTY IN"), 1500, right},
                             {QStringLiteral("QTY OUT"), 1500, right}, {QStringLiteral("CL. QTY"), 1500, right}};
    // The priced grid has three figures (quantity, price, amount) for each of opening, in, out and
    // closing: 12 columns after the item and unit, which makes the 14 headings of stockTable.
    if (priced) {
        c.gridOptions.columns = {{QStringLiteral("ITEM DETAILS"), 7000}, {QString(), 1500}};
        for (int i = 0; i < 12; ++i)
            c.gridOptions.columns << ReportGrid::Column{QString(), 1500, right};
    }
    c.gridOptions.searchColumn = 0;
    c.gridOptions.keyColumn = 2;
    c.debitTotal = {{9400, 8280, 1500, 375}, controls::sansSerif(9.75, true), right, {}};
    c.creditTotal = {{10900, 8280, 1500, 375}, controls::sansSerif(9.75, true), right, {}};
    c.print = {priced ? 3120.0 : 600.0, 8280, 1455, 375};
    if (!priced)
        c.exportButton = {2280, 8280, 1935, 375};
    // The flag is captured by value because the lambda is called after this function has returned.
    c.place = [priced] { return QRectF(100, 600, priced ? 20000 : 18000, 10000); };
    c.fillOnLoad = true;
    return c;
}

} // namespace

// The base is constructed before m_priced, so the config must take the flag from the argument.
StockForm::StockForm(const char* name, bool priced) : ReportForm(name, stockConfig(priced)), m_priced(priced) {}

Result<reporttable::Report> StockForm::fill()
{
    const Working& a = working(*this);
    const trading::StockOptions options = trading::sharedStockOptions();
    // Kept in members so that the ledger, the print and the workbook name the period these lines
    // were read for, even if the date boxes change later.
    std::tie(m_fromBox, m_toBox) = PeriodDialog::boxTexts(QStringLiteral("FRMLIST"));
    auto lines = trading::stockLines(db::data(), a.YearCode, numtext::fromBoxText(m_fromBox),
                                     numtext::fromBoxText(m_toBox), options, m_priced);
    if (!lines)
        return lines.status();
    m_lines = std::move(*lines);
    reporttable::Report r;
    r.title = QStringLiteral("STOCK STATUS");
    r.period = QStringLiteral("FROM ") + m_fromBox + QStringLiteral(" TO ") + m_toBox;
    r.table = trading::stockTable(m_lines, options.unit, m_priced);
    return r;
}

void StockForm::rowEnter(int row)
{
    // The table has one row more than m_lines, the closing "END" row. With 3 lines that is row 3,
    // and Enter on it does nothing.
    if (row < 0 || row >= m_lines.size())
        return;
    // A line in the item's second unit opens the item's ledger as its main line does.
    const trading::StockLine& l = m_lines[row].secondUnit && row > 0 ? m_lines[row - 1] : m_lines[row];
    // Set before the form is shown, since its fill reads it. Under "BOTH UNIT" the main line is
    // handed over because the ledger leaves quantities unconverted for that choice, so opening and
    // movements share a unit.
    trading::setSharedLedgerItem({l.item, l.unit, trading::stockText(l.opening), m_fromBox, m_toBox});
    forms().show(QStringLiteral("FRMSTLED"));
}

void StockForm::exportStatement()
{
    const auto written = sheetexport::exportSheet(
        trading::stockSheet(MF2->table(), m_priced, working(*this).CompName, m_fromBox, m_toBox));
    if (!written)
        MessageBox::show(written.error(), MessageBox::OkOnly, MessageBox::Exclamation);
}

void FRMSTOCK::Command1_Click()
{
    const auto pages = trading::stockPrintPages(MF2->table(), working(*this).CompName, LBLHD1->text(), m_fromBox, m_toBox);
    // There are no pages to preview after a failure, so the error is shown and the method ends
    // here.
    if (!pages) {
        MessageBox::show(pages.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        return;
    }
    // The preview does not wait; the clerk prints from it.
    const QString heading = LBLHD1->text().trimmed();
    report::showPreview(*pages, heading.isEmpty() ? QStringLiteral("STOCK STATEMENT") : heading, this);
}
