/*
 * Shows one item's stock ledger. It takes the item, period and opening from the shared ledger
 * item, so the caller must set that before the form is shown. The config fixes the places and
 * columns, fill() reads the ledger and turns it into the table, and rowEnter() goes from a grid
 * row back to its bill. The kept ledger has one line per table row in the same order, and the row
 * lookup depends on this.
 */
#include "trading/stock/frmstled.h"

#include "accounts/ledgers/ledger_open.h"
#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "core/numtext.h"
#include "db/database.h"

#include <QLabel>

namespace {

ReportForm::Config ledgerConfig()
{
    const QFont bold = controls::sansSerif(8.25, true);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    ReportForm::Config c;
    c.caption = QStringLiteral("FR,LEDGER");
    c.title = {{0, 0, 15135, 375}, controls::sansSerif(12, true), Qt::AlignCenter, QColor(0, 64, 0)};
    c.period = {{0, 360, 15135, 375}, bold, Qt::AlignLeft | Qt::AlignVCenter, {}};
    c.firm = ReportForm::LabelPlace{{0, 720, 15135, 375}, bold, right, {}};
    c.grid = {240, 1080, 18000, 6975};
    // The seven columns must match the seven cells stockLedgerTable puts in a row. The last three
    // have no heading here because theirs carry the item's unit, known only at fill time.
    c.gridOptions.columns = {{QStringLiteral("DATE"), 1500},         {QStringLiteral("TYPE"), 1500},
                             {QStringLiteral("VCH/BILL NO"), 1900},  {QStringLiteral("PARTICULAR"), 4300},
                             {QString(), 1900, right}, {QString(), 1900, right}, {QString(), 2800, right}};
    c.gridOptions.searchColumn = -1;
    c.gridOptions.keyColumn = 2;
    c.debitTotal = {{9400, 8280, 1500, 375}, controls::sansSerif(9.75, true), right, {}};
    c.creditTotal = {{10900, 8280, 1500, 375}, controls::sansSerif(9.75, true), right, {}};
    c.place = [] { return QRectF(100, 600, 19000, 10000); };
    return c;
}

} // namespace

FRMSTLED::FRMSTLED() : ReportForm(Name, ledgerConfig())
{
    LBLHD4 = controls::label(this, "LBLHD4", QString(), {0, 8760, 15135, 375}, controls::sansSerif(8.25, true));
    LBLHD4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

Result<reporttable::Report> FRMSTLED::fill()
{
    const Working& a = working(*this);
    const trading::LedgerItem item = trading::sharedLedgerItem();
    const QString& fromBox = item.fromBox;
    const QString& toBox = item.toBox;
    // Every fill starts again from the opening the statement showed.
    auto ledger = trading::stockLedger(db::data(), a.YearCode, numtext::fromBoxText(fromBox),
                                       numtext::fromBoxText(toBox), item.item, trading::sharedStockOptions().unit,
                                       trading::stockTextValue(item.openingText));
    // On failure the ledger kept from the last good fill stays as it was.
    if (!ledger)
        return ledger.status();
    m_ledger = std::move(*ledger);
    reporttable::Report r;
    r.title = QStringLiteral("STOCK LEDGER");
    // The item stands left and the period right of one line; the opening and the
    // closing balance stand right, where runs of blanks once put them.
    r.period = QStringLiteral(" ITEM : ") + item.item + QString(8, QLatin1Char(' ')) + QStringLiteral("FROM ")
               + fromBox + QStringLiteral(" TO ") + toBox;
    // The same text was parsed for the running balance, so the first line continues from the
    // figure shown: "12.50-" starts it at -12.5.
    r.firm = QStringLiteral("OPENING BALANCE ") + item.openingText;
    // The unit is only a label for the headings here; stockLedger has already converted the
    // quantities by the unit choice.
    r.table = trading::stockLedgerTable(m_ledger, item.unit);
    r.debitTotal = reporttable::totalText(m_ledger.totalIn);
    r.creditTotal = reporttable::totalText(m_ledger.totalOut);
    LBLHD4->setText(QStringLiteral("CLOSING BALANCE ")
                    + trading::ledgerClosingText(m_ledger.closing));
    return r;
}

void FRMSTLED::rowEnter(int row)
{
    // Before the first good fill the ledger is empty, so this turns every row away.
    if (row < 0 || row >= m_ledger.lines.size())
        return;
    const trading::LedgerLine& l = m_ledger.lines[row];
    if (!l.link.form.isEmpty())
        accounts::openLedgerDocument(l.link.form, l.link.number, l.link.fromList);
}
