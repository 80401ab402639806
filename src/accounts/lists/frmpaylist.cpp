/*
 * Lists one kind of voucher for a period and opens the voucher behind a row. The fill method
 * settles the kind from the caller tag, reads the lines and lets voucherlist build the report;
 * rowEnter later uses the same m_kind to choose the entry form. The grid's rows and m_kind thus
 * belong together and have to come from the same fill.
 */
#include "accounts/lists/frmpaylist.h"

#include "common/form/keys/colours.h"
#include "accounts/ledgers/ledger_open.h"
#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "common/form/dialogs/perioddialog.h"
#include "core/numtext.h"
#include "db/database.h"
#include "platform/forms/messagebox.h"

namespace {

using colours::DarkGreen;

ReportForm::LabelPlace listPlace(QRectF rect, Qt::Alignment align, QColor text = {})
{
    return {rect, controls::sansSerif(9.75, true), align, text};
}

ReportForm::Config payListConfig()
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const QStringList h = voucherlist::headings();
    ReportForm::Config c;
    c.caption = QStringLiteral("REPORT");
    c.title = listPlace({0, 120, 15135, 615}, Qt::AlignCenter, DarkGreen);
    c.period = listPlace({0, 720, 15135, 495}, Qt::AlignCenter);
    c.period.font.setBold(false);
    c.grid = {240, 1200, 13935, 6975};
    // The seven widths pair with the seven headings by position. VOUCHER NO has width 0 but keeps
    // its place, so the narration stays at index 6.
    c.gridOptions.columns = {{h[0], 1500}, {h[1], 1500}, {h[2], 4300},        {h[3], 1500, right},
                             {h[4], 1500, right}, {h[5], 0}, {h[6], 2500}};
    c.gridOptions.current = QColor(255, 100, 100);
    c.gridOptions.separator = QColor(112, 146, 150);
    c.gridOptions.searchColumn = -1;
    // Column 1 is VCH/BILL NO, the column rowVoucherNumber reads as well.
    c.gridOptions.keyColumn = 1;
    // The totals stand under the debit and credit columns.
    c.debitTotal = listPlace({7900, 8400, 1500, 375}, right);
    c.creditTotal = listPlace({9400, 8400, 1500, 375}, right);
    c.place = [] { return QRectF(100, 600, 15000, 10000); };
    return c;
}

} // namespace

FRMPAYLIST::FRMPAYLIST() : ReportForm(Name, payListConfig()) {}

Result<reporttable::Report> FRMPAYLIST::fill()
{
    const Working& a = working(*this);
    m_kind = voucherlist::kindFor(handOver().caller);
    // A tag that names no voucher kind falls back to payments, so m_kind holds a value from here
    // on and can be dereferenced below.
    if (!m_kind)
        m_kind = voucherlist::kindFor(CallerTag::FRMPAYLIST);
    const auto [from, to] = PeriodDialog::boxTexts(QStringLiteral("FRMLIST"));
    // The query needs dates, so the box texts are converted here, while the report heading prints
    // the texts themselves.
    const auto found = voucherlist::lines(db::data(), a.YearCode, m_kind->kind, numtext::fromBoxText(from),
                                          numtext::fromBoxText(to));
    if (!found)
        return found.status();
    return voucherlist::report(*m_kind, *found, from, to);
}

void FRMPAYLIST::rowEnter(int row)
{
    const Result<qint64> number = voucherlist::rowVoucherNumber(MF2->table(), row);
    if (!number) {
        MessageBox::show(number.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        return;
    }
    // A number of 0 means a separator or a voucher's later line, and m_kind is empty until the
    // first fill.
    if (*number <= 0 || !m_kind)
        return;
    // The receipt voucher takes the number from its box alone.
    accounts::openLedgerDocument(m_kind->target, *number, m_kind->kind != voucherlist::Kind::Receive);
}
