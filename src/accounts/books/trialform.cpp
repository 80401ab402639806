#include "accounts/books/trialform.h"

#include "common/form/keys/colours.h"
#include "accounts/ledgers/account_statement.h"
#include "accounts/ledgers/frmoled.h"

#include "common/firm/appstate.h"
#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "common/form/dialogs/perioddialog.h"
#include "db/database.h"
#include "platform/forms/datebox.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/formregistry.h"

#include <QLabel>

using trialreport::View;

namespace {

using colours::DarkGreen;
// The period line carries its dates after some 150 blanks: it spans the form's width,
// so that the dates show whole in the screen's font.
constexpr double PeriodWidth = 17850;

ReportForm::LabelPlace place(QRectF rect, double points, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
                             QColor text = {})
{
    return {rect, controls::sansSerif(points, true), align, text};
}

// The places of each view's labels, grid and buttons; the total labels stand under the
// right edges of the DEBIT and CREDIT columns, wide enough for the largest total a year
// holds (9,99,99,99,99,999.99).
ReportForm::Config trialConfig(View view, const QHash<int, std::function<void()>>& keys)
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    ReportForm::Config c;
    c.caption = view == View::OneGroup ? QStringLiteral("TRAIL BALANCE") : QStringLiteral("TRIAL BALANCE");
    const QStringList heads = trialreport::headings(view);
    c.gridOptions.columns = {{heads.at(0), 7000}, {heads.at(1), 3000, right}, {heads.at(2), 3000, right}};
    c.gridOptions.keys = keys;
    if (view == View::OneGroup) {
        c.title = place({0, 0, 15135, 615}, 12, Qt::AlignCenter, DarkGreen);
        c.period = place({0, 600, PeriodWidth, 495}, 9.75);
        c.grid = {0, 1200, 13935, 5775};
        c.debitTotal = place({7500, 7305, 3000, 375}, 9.75, right);
        c.creditTotal = place({10500, 7305, 3000, 375}, 9.75, right);
        c.print = {360, 7560, 1455, 375};
        c.exportButton = {1920, 7560, 1935, 375};
        c.place = [] { return QRectF(100, 600, 18000, 10000); };
        return c;
    }
    const bool groups = view == View::GroupWise;
    // The firm's line stands at the form's top edge, whole.
    c.firm = place({groups ? 960.0 : 0.0, 0, 15135, 375}, 12, Qt::AlignLeft | Qt::AlignVCenter, DarkGreen);
    c.title = place({-2640, 360, 17775, 375}, 9.75, groups ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter,
                    DarkGreen);
    c.period = place({0, 720, PeriodWidth, 255}, 9.75);
    c.grid = {0, 1080, 13932, 6132};
    c.debitTotal = place({7500, 8040, 3000, 375}, 9.75, right);
    c.creditTotal = place({10500, 8040, 3000, 375}, 9.75, right);
    c.print = groups ? QRectF(240, 7680, 1455, 375) : QRectF(480, 7680, 1455, 375);
    c.exportButton = groups ? QRectF(1800, 7680, 1935, 375) : QRectF(2040, 7680, 1935, 375);
    c.place = [groups] {
        // A screen size never set (no SC row) takes the one-group view's size.
        const ScreenSize& s = app().Screen;
        const double width = groups || s.width <= 0 ? 18000 : s.width;
        return QRectF(s.left, s.top, width, s.height > 0 ? s.height : 10000);
    };
    return c;
}

// Enter on an account of the one-group view: its ledger, handed the stored name (the
// row's text for no such account) and the account's opening balance.
void openLedger(int yearCode, const QString& account)
{
    const Result<accounts::AccountOpening> found = accounts::accountOpening(db::data(), yearCode, account);
    // The ledger takes this view's period, the date dialog's: shown handed no ledger
    // dialog, it reads that dialog's boxes. An opening that cannot be read opens no
    // ledger from 0.
    if (!found)
        MessageBox::show(QStringLiteral("THE ACCOUNT COULD NOT BE READ: ") + found.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
    else if (found->found)
        FRMOLED::openHandedOver(found->name, money::Paise::fromRupees(found->dr), money::Paise::fromRupees(found->cr));
    else
        FRMOLED::openHandedOver(account, {}, {});
}

} // namespace

TrialForm::TrialForm(const char* name, View view, const QHash<int, std::function<void()>>& keys)
    : ReportForm(name, trialConfig(view, keys)), m_view(view)
{
}

void TrialForm::openAccountLedger(int yearCode, const QString& account) { openLedger(yearCode, account); }

trialreport::Period TrialForm::period()
{
    auto* dialog = dynamic_cast<PeriodDialog*>(forms().get(QStringLiteral("FRMDT")));
    if (!dialog)
        return {};
    return {dialog->txtdt1->Text(), dialog->TXTDT2 ? dialog->TXTDT2->Text() : QString()};
}

Result<reporttable::Report> TrialForm::fill()
{
    const Working& a = working(*this);
    // The one-group view lists the group its opener handed it; coming back to it from
    // another window lists the same group.
    m_group = handOver().name;
    auto r = trialreport::report(db::data(), a.YearCode, m_view, a.CompName, period(), m_group);
    // Each view's lines are followed by two rows: a blank one or the difference, and "END".
    m_listed = r ? int(r->table.rows.size()) - 2 : 0;
    return r;
}

void TrialForm::rowEnter(int row)
{
    const QString first = MF2->text(row, 0);
    // The rows under the list (the blank one, the difference, "END") name no account and
    // no group: Enter there opens nothing.
    if (row >= m_listed)
        return;
    if (m_view == View::OneGroup) {
        openLedger(working(*this).YearCode, first);
        return;
    }
    forms().show(QStringLiteral("FRMTRIALEN"), HandOver{.name = first});
}

void TrialForm::Command1_Click()
{
    const QString subHeading = m_view == View::OneGroup ? m_group : QStringLiteral("ALL GROUP");
    printGrid(trialreport::printout(working(*this).CompName, period(), subHeading));
}

// The workbook ends with the totals the screen shows under the grid, after the rows
// and their empty line.
void TrialForm::Command2_Click()
{
    reporttable::Table t = MF2->table();
    qsizetype end = 0;
    while (end < t.rows.size() && t.rows.at(end).cells.value(0).compare(QStringLiteral("END"), Qt::CaseInsensitive) != 0)
        ++end;
    t.rows.insert(end, reporttable::Row{{QStringLiteral("TOTAL"), LBLDBTOT->text(), LBLCBTOT->text()},
                                        reporttable::RowKind::Total});
    exportReportTable(t, QStringLiteral("TRIAL_BALANCE.xlsx"),
                      trialreport::sheetHeadings(m_view, working(*this).CompName, period(), m_group));
}
