#include "trading/registers/frm_list_billcn.h"

#include "accounts/ledgers/ledger_open.h"
#include "accounts/master/partyfilterbox.h"
#include "common/form/keys/controls.h"
#include "common/form/keys/formworking.h"
#include "common/grid/cellreader.h"
#include "common/grid/picklist.h"
#include "core/numtext.h"
#include "db/database.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

ReportForm::Config listConfig()
{
    const QFont bold = controls::sansSerif(9.75, true);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    ReportForm::Config c;
    c.caption = QStringLiteral("CANCEL BILL DETAILS");
    c.title = {{0, 0, 15135, 615}, bold, Qt::AlignCenter, QColor(0, 64, 0)};
    c.period = {{0, 600, 12900, 495}, bold, Qt::AlignCenter, {}};
    c.grid = {120, 1200, 19500, 6975};
    c.gridOptions.columns = {{QStringLiteral("DATE"), 1300},          {QStringLiteral("TIME"), 1200},
                             {QStringLiteral("C TIME"), 1300},        {QStringLiteral("BILL NO"), 1200, right},
                             {QStringLiteral("REASON"), 2400},        {QStringLiteral("WAITER"), 2400},
                             {QStringLiteral("ITEM DETAILS"), 4200},  {QStringLiteral("QTY."), 1100, right},
                             {QStringLiteral("UNIT RATE"), 1500, right}, {QStringLiteral("AMOUNT"), 1600, right}};
    c.gridOptions.searchColumn = -1;
    c.gridOptions.keyColumn = 3;
    c.gridOptions.separator = QColor(239, 228, 170);
    c.debitTotal = {{5160, 8280, 1500, 375}, bold, right, {}};
    c.creditTotal = {{7440, 8280, 1500, 375}, bold, right, {}};
    c.print = {1080, 8520, 1800, 375};
    c.printCaption = QStringLiteral("EXPORT TO EXCEL");
    c.place = [] { return QRectF(100, 600, 20500, 10000); };
    c.fillOnLoad = true;
    c.fillFocusesGrid = false;
    return c;
}

} // namespace

namespace {

PickList::Options partyPick()
{
    PickList::Options o;
    o.match = PickMatch::Anywhere;
    // A character that makes the text match no account is taken off again and the
    // account last matched stays highlighted.
    o.refusal = PickList::Refusal::CutToTrimmedLength;
    o.backspaceTrims = true;
    o.typingClearsOpened = true;
    o.down = PickList::Down::AfterLastMatch;
    o.emptyEnter = PickList::EmptyEnter::OpensOnce;
    return o;
}

} // namespace

FRM_LIST_BILLCN::FRM_LIST_BILLCN()
    : PartyListForm(Name, listConfig(),
                    {.boxTop = 480, .listTop = 960, .pick = partyPick(), .newAccount = PartyFilterBox::NewAccount::Typed})
{
    setTabOrder(txtname, Command1);
    setTabOrder(Command1, MF2);
    // Esc leaves the list as it does from the grid: from the button, the party list and
    // the party box while nothing is typed in it (a party typed there is the clerk's
    // work, and its Esc stays the pick's). The step comes before the pick's own keys.
    events::onEscape({wlist, Command1}, [this] { Unload(); });
    events::onEscapeIf(txtname, [this] {
        if (!txtname->text().isEmpty())
            return false;
        Unload();
        return true;
    });
}

void FRM_LIST_BILLCN::Form_Load()
{
    // The period and kind are the sale register's as the list opens.
    m_period = trading::sharedRegisterFilter();
    PartyListForm::Form_Load();
}

Result<reporttable::Report> FRM_LIST_BILLCN::fill()
{
    auto list = trading::cancelledBills(db::data(), working(*this).YearCode, m_period.from, m_period.to, party());
    if (!list)
        return list.status();
    m_list = std::move(*list);
    wlist->hide();
    reporttable::Report r;
    r.title = QStringLiteral("LIST OF CANCEL BILL");
    r.period = trading::cancelledPeriodLine(m_list);
    r.table = m_list.table;
    return r;
}

void FRM_LIST_BILLCN::rowEnter(int row)
{
    const qint64 number = m_list.billNos.value(row);
    const trading::BillLink link = trading::cancelledBillTarget(number);
    if (!link.form.isEmpty())
        accounts::openLedgerDocument(link.form, link.number, link.fromList);
}

void FRM_LIST_BILLCN::Command1_Click()
{
    const auto written = sheetexport::exportSheet(trading::cancelledBillsSheet(
        m_list, working(*this).CompName, numtext::boxText(m_period.from), numtext::boxText(m_period.to)));
    if (!written)
        MessageBox::show(written.error(), MessageBox::OkOnly, MessageBox::Exclamation);
}
