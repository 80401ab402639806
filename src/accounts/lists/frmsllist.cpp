#include "accounts/lists/frmsllist.h"

#include "accounts/ledgers/ledger_open.h"
#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "common/form/dialogs/perioddialog.h"
#include "db/database.h"

namespace {

ReportForm::Config billListConfig()
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const auto bold = controls::sansSerif(9.75, true);
    const QStringList h = billlist::headings();
    ReportForm::Config c;
    c.caption = QStringLiteral("REPORT");
    c.title = {{0, 0, 15135, 615}, bold, Qt::AlignCenter, QColor(0, 64, 0)};
    c.period = {{0, 600, 15135, 495}, controls::sansSerif(9.75, false), Qt::AlignCenter, {}};
    c.grid = {480, 1080, 15615, 6975};
    c.gridOptions.columns = {{h[0], 1500}, {h[1], 1500}, {h[2], 4000},
                             {h[3], 4000}, {h[4], 1500, right}, {h[5], 1500, right}};
    c.gridOptions.current = QColor(255, 100, 100);
    c.gridOptions.separator = QColor(112, 146, 150);
    c.gridOptions.searchColumn = -1;
    c.gridOptions.keyColumn = 1;
    // This list shows no totals: its two labels stay empty.
    c.debitTotal = {{5160, 8280, 1500, 375}, bold, right, {}};
    c.creditTotal = {{7440, 8280, 1500, 375}, bold, right, {}};
    c.place = [] { return QRectF(100, 600, 19000, 10000); };
    return c;
}

} // namespace

FRMSLLIST::FRMSLLIST() : ReportForm(Name, billListConfig()) {}

Result<reporttable::Report> FRMSLLIST::fill()
{
    const Working& a = working(*this);
    m_kind = billlist::kindFor(handOver().caller);
    const auto [from, to] = PeriodDialog::boxTexts(QStringLiteral("FRMLIST"));
    auto listed = billlist::report(db::data(), a.YearCode, m_kind, from, to);
    if (!listed) {
        // A list that could not be read shows no lines rather than an earlier period's.
        MF2->setTable({billlist::headings(m_kind), {}});
        m_kind.reset();
    }
    return listed;
}

void FRMSLLIST::rowEnter(int row)
{
    const qint64 number = billlist::rowBillNumber(MF2->table(), row);
    if (number <= 0 || !m_kind)
        return;
    // The number goes through the bill form's own box, the form opened for it.
    accounts::openLedgerDocument(m_kind->target, number, true);
}
