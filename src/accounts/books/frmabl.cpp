/*
 * Shows one group's balances as a two-sided sheet and prints or exports it. Picking a group in the
 * side list stores its name and starts a refill; fill then reads the balances for that group and
 * the date dialog's period, and report turns them into rows and totals. Until a group is picked,
 * fill hands back an empty sheet and sends the focus to the group box. The stored group and period
 * also head the printout and the workbook.
 */
#include "accounts/books/frmabl.h"

#include "accounts/master/account_store.h"
#include "accounts/books/trialform.h"
#include "common/form/keys/formworking.h"
#include "common/grid/cellreader.h"
#include "common/grid/picklist.h"
#include "common/form/keys/controls.h"
#include "core/numtext.h"
#include "db/database.h"

#include <QLineEdit>
#include <QListWidget>

namespace {

const QString SheetTitle = QStringLiteral("BALANCE  SHEET");

ReportForm::Config balanceSheetConfig()
{
    const auto label = [](QRectF rect, double points, Qt::Alignment align, QColor text = {}) {
        return ReportForm::LabelPlace{rect, controls::sansSerif(points, true), align, text};
    };
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    ReportForm::Config c;
    c.caption = QStringLiteral("BALANCE SHEEET");
    c.title = label({0, 0, 15135, 615}, 12, Qt::AlignCenter, QColor(0, 64, 0));
    c.period = label({0, 600, 15135, 495}, 9.75, Qt::AlignCenter);
    c.grid = {0, 1200, 13935, 5775};
    // Each balance stands on its own side: a credit balance under the liabilities, a
    // debit balance under the assets, each side's total under its column.
    c.gridOptions.columns = {{QString(), 5000}, {QString(), 4400}, {QString(), 4400}};
    c.creditTotal = label({7900, 7305, 1500, 375}, 9.75, right);
    c.debitTotal = label({12300, 7305, 1500, 375}, 9.75, right);
    c.print = {360, 7560, 1455, 375};
    c.exportButton = {1920, 7560, 1935, 375};
    c.place = [] { return QRectF(100, 600, 18000, 10000); };
    // The fill puts the focus in the group box while no group is picked.
    c.fillFocusesGrid = false;
    return c;
}

} // namespace

namespace balancesheetreport {

// Gives each line one row with its amount in one column and the other left empty: a net of 250 on
// the credit side lands in column 1, the same net on the debit side in column 2. A sheet without
// lines still gets the blank row and END.
reporttable::Report report(const accounts::TrialBalance& sheet, const trialreport::Period& period)
{
    reporttable::Report r;
    r.title = SheetTitle;
    r.period = QStringLiteral("At the End of ") + period.to;
    r.table.headings = {QStringLiteral("PARTICULARS"), QStringLiteral("L I A B I L I T I E S    (Rs.)"),
                        QStringLiteral("A S S E T S   (Rs.)")};
    for (const accounts::TrialLine& line : sheet.lines) {
        const QString amount = accounts::finalAmountText(line.net.amount);
        const bool credit = line.net.side == accounts::TrialSide::Credit;
        r.table.rows << reporttable::Row{{line.name, credit ? amount : QString(), credit ? QString() : amount}};
    }
    r.table.rows << reporttable::Row{{QString(), QString(), QString()}};
    r.table.rows << reporttable::Row{{QStringLiteral("END"), QString(), QString()}};
    r.debitTotal = reporttable::totalText(sheet.debitTotal);
    r.creditTotal = reporttable::totalText(sheet.creditTotal);
    return r;
}

} // namespace balancesheetreport

FRMABL::FRMABL() : ReportForm(Name, balanceSheetConfig())
{
    const QFont f = controls::sansSerif(9.75, true);
    groupLabel = controls::label(this, "groupLabel", QStringLiteral("Group"), {14100, 1200, 3600, 375}, f);
    groupBox = controls::box(this, "groupBox", {14100, 1560, 3600, 375}, f);
    cellreader::marksText(groupBox, cellreader::Plain::Choice);
    groupList = controls::list(this, "groupList", {14100, 1980, 3600, 3000}, f);
    groupList->hide();
    PickList::Options o;
    o.refusal = PickList::Refusal::BackToMatchKeepsSelection;
    o.emptyEnter = PickList::EmptyEnter::Opens;
    // Enter in the box and taking an entry from the list both end in pickGroup, so the two ways
    // treat the selection alike.
    o.enter = [this] { pickGroup(); };
    o.take = [this] { pickGroup(); };
    m_groupPick = new PickList(groupBox, groupList, o);
    setTabOrder(groupBox, MF2);
}

void FRMABL::Form_Load()
{
    // The old group is dropped before the base load, so a fill that follows asks for a group again
    // instead of reusing the last one.
    m_group.clear();
    groupList->clear();
    // When the groups can't be read, the list is simply left empty.
    groupList->addItems(accounts::groupNames(db::data()).valueOr({}));
    m_groupPick->clear();
    ReportForm::Form_Load();
}

void FRMABL::askForGroup()
{
    groupBox->setFocus(Qt::OtherFocusReason);
    m_groupPick->showList();
}

void FRMABL::pickGroup()
{
    // With nothing selected, m_group and the sheet on show stay as they are and the list is
    // offered again.
    const QList<QListWidgetItem*> selected = groupList->selectedItems();
    if (selected.isEmpty()) {
        askForGroup();
        return;
    }
    // fill reads m_group, so it has to be set before fill_fields runs.
    m_group = selected.first()->text();
    m_groupPick->setText(m_group);
    m_groupPick->hideList();
    fill_fields();
}

Result<reporttable::Report> FRMABL::fill()
{
    const Working& a = working(*this);
    const trialreport::Period period = TrialForm::period();
    // Having no group is not an error: the period is still kept for the headings and a report
    // without accounts is returned.
    if (m_group.isEmpty()) {
        m_period = period;
        askForGroup();
        return balancesheetreport::report(accounts::TrialBalance{}, period);
    }
    // An end box that holds no date counts no posting: the openings alone.
    const QDate end = period.end().isValid() ? period.end() : QDate(1, 1, 1);
    const auto sheet =
        accounts::balanceSheet(db::data(), a.YearCode, m_group, {numtext::fromBoxText(period.from), end});
    if (!sheet)
        return sheet.status();
    // Reached only after a successful read, so a failed one leaves the earlier period in place.
    m_period = period;
    // The config turns the automatic grid focus off, so the move to the grid has to be made here
    // once a group is listed.
    MF2->setFocus(Qt::OtherFocusReason);
    return balancesheetreport::report(*sheet, period);
}

// Column 0 holds the account name that report put there.
void FRMABL::rowEnter(int row) { TrialForm::openAccountLedger(working(*this).YearCode, MF2->text(row, 0)); }

void FRMABL::Command1_Click()
{
    reportprintout::Print p;
    p.company = working(*this).CompName;
    p.title = SheetTitle;
    // Taken from m_period, not from the dialog's current dates, so the heading keeps the period of
    // the last fill even if the dialog has changed since.
    p.period = QStringLiteral("From ") + m_period.from + QStringLiteral(" to ") + m_period.to;
    p.subHeading = m_group;
    // The liabilities' total stands first, under its column.
    p.closing = {QStringLiteral("TOTAL"), LBLCBTOT->text(), LBLDBTOT->text()};
    printGrid(p);
}

void FRMABL::Command2_Click()
{
    exportGrid(QStringLiteral("BALANCE_SHEET.xlsx"), {{2, 2, working(*this).CompName},
                                                {3, 1, SheetTitle},
                                                {3, 2, QStringLiteral("FROM ") + m_period.from},
                                                {3, 3, QStringLiteral(" TO ") + m_period.to},
                                                {4, 1, QStringLiteral("GROUP : ") + m_group}});
}
