/*
 * Lists the cancelled bills of a period, for the account chosen in the party box, and exports them
 * as a sheet. Form_Load sets the period and clears the party before the base form loads; takeParty
 * later changes the party and has the report filled again. fill() keeps its result in m_list, from
 * which rowEnter takes the bill to open and Command1_Click the rows to export. The party box keeps
 * its search state in AppState, which other screens share.
 */
#include "trading/frm_list_billcn.h"

#include "accounts/account_store.h"
#include "accounts/ledger_open.h"
#include "common/appstate.h"
#include "common/callertag.h"
#include "common/controls.h"
#include "common/picklist.h"
#include "core/numtext.h"
#include "db/database.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

const QColor BoxFocus(255, 100, 100);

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
    // Columns count from 0, so 3 is BILL NO; a column inserted before it would move the key.
    c.gridOptions.keyColumn = 3;
    c.gridOptions.separator = QColor(239, 228, 170);
    c.debitTotal = {{5160, 8280, 1500, 375}, bold, right, {}};
    c.creditTotal = {{7440, 8280, 1500, 375}, bold, right, {}};
    c.print = {1080, 8520, 1695, 375};
    c.printCaption = QStringLiteral("EXPORT TO EXCEL");
    c.place = [] { return QRectF(100, 600, 20500, 10000); };
    c.fillOnLoad = true;
    // Keeps the keyboard in the party box after a fill, so another account can be typed at once.
    c.fillFocusesGrid = false;
    return c;
}

} // namespace

FRM_LIST_BILLCN::FRM_LIST_BILLCN() : ReportForm(Name, listConfig())
{
    txtname = controls::box(this, "txtname", {13000, 480, 6855, 372}, controls::sansSerif(9.75, true));
    wlist = controls::list(this, "wlist", {13000, 960, 6855, 1740}, controls::sansSerif(9.75, true),
                           QColor(255, 192, 255));
    wlist->setSelectionMode(QAbstractItemView::SingleSelection);
    wlist->hide();
    setTabOrder(txtname, Command1);
    setTabOrder(Command1, MF2);
    wirePartyBox();
}

void FRM_LIST_BILLCN::wirePartyBox()
{
    AppState& a = app();
    PickList::Options o;
    o.match = PickMatch::Anywhere;
    o.refusal = PickList::Refusal::CutToTrimmedLength;
    o.backspaceTrims = true;
    o.typingClearsOpened = true;
    o.down = PickList::Down::AfterLastMatch;
    o.emptyEnter = PickList::EmptyEnter::OpensOnce;
    // The typed text, the match and the open mark live in AppState and outlast this form; only the
    // last match position is the form's own.
    o.typed = &a.SearchText;
    o.matched = &a.SearchPrev;
    o.opened = &a.ListShown;
    o.lastMatch = &m_lastMatch;
    o.enter = [this] {
        // ListShown is -1 while the list is open. With text in the box and the list open, nothing
        // is taken here; an empty box or a closed list goes on to takeParty.
        if (!txtname->text().isEmpty() && app().ListShown == -1)
            return;
        takeParty(false);
    };
    o.take = [this] { takeParty(true); };
    o.escape = [] { return true; };
    m_pick = new PickList(txtname, wlist, o);

    events::onGotFocus(txtname, [this] {
        // Shows the shared search text again, so the box follows AppState and not what it last
        // displayed.
        m_pick->setText(app().SearchText);
        events::setBackColor(txtname, BoxFocus);
    });
    events::onLostFocus(txtname, [this] { events::setBackColor(txtname, Qt::white); });
    events::onKeyPress(txtname, [this](QKeyEvent* e) {
        if (e->key() == Qt::Key_F2) {
            MF2->setCurrentCell(0, 0);
            MF2->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (e->key() == Qt::Key_F3) {
            AppState& s = app();
            // Both values are set before the form is shown, so they are in place when it opens.
            // CallerTag is also the field rowEnter passes on to choose the target of a bill.
            s.MasterKind = masterkind::SALES;
            s.CallerTag = callertag::SALES;
            forms().show(QStringLiteral("FRMACN"));
            return true;
        }
        return false;
    });
    events::onGotFocus(MF2, [this] { wlist->hide(); });
}

void FRM_LIST_BILLCN::Form_Load()
{
    AppState& a = app();
    // The period and kind are the sale register's as the list opens.
    m_period = trading::sharedRegisterFilter();
    // If the names cannot be read, nothing is added to the list and the form still opens.
    wlist->addItems(accounts::accountNames(db::data(), a.YearCode).valueOr({}));
    a.ListShown = 0;
    m_party.clear();
    // The base load fills the report (fillOnLoad), so the period and the emptied m_party must be
    // set before it; otherwise the first list would use the values left from before.
    ReportForm::Form_Load();
    txtname->setFocus(Qt::OtherFocusReason);
}

Result<reporttable::Report> FRM_LIST_BILLCN::fill()
{
    auto list = trading::cancelledBills(db::data(), app().YearCode, m_period.from, m_period.to, m_party);
    if (!list)
        return list.status();
    // Replaced only after a successful read: when the read fails, rowEnter and the export still
    // work on the previous list.
    m_list = std::move(*list);
    wlist->hide();
    reporttable::Report r;
    r.title = QStringLiteral("LIST OF CANCEL BILL");
    r.period = trading::cancelledPeriodLine(m_list);
    r.table = m_list.table;
    return r;
}

// Looks up the highlighted entry as an account and, when the pick comes from the list, falls back
// on the typed text. If neither is an account, the highlighted text itself is used, which is empty
// when nothing is highlighted.
void FRM_LIST_BILLCN::takeParty(bool fromList)
{
    AppState& a = app();
    if (fromList)
        a.ListPicked = -1;
    const QListWidgetItem* entry = wlist->currentItem();
    const QString highlighted = entry ? entry->text() : QString();
    // Returns the name as the account stores it. A failed read counts the same as an unknown name.
    auto accountNamed = [&a](const QString& name) -> std::optional<QString> {
        const auto found = accounts::findAccount(db::data(), a.YearCode, name);
        if (!found || !found->has_value())
            return std::nullopt;
        return (*found)->NAME;
    };
    std::optional<QString> name = accountNamed(highlighted);
    if (!name && fromList)
        name = accountNamed(a.SearchText);
    m_pick->setText(name.value_or(highlighted));
    // Read back from the box so that the filter and the text shown agree, and set before
    // fill_fields, since fill() reads it.
    m_party = txtname->text();
    // Noted beforehand because fill() hides the list, and a hidden widget loses the keyboard.
    const bool listHadFocus = wlist->hasFocus();
    fill_fields();
    if (listHadFocus)
        txtname->setFocus(Qt::OtherFocusReason);
}

void FRM_LIST_BILLCN::rowEnter(int row)
{
    // The grid row is the index into billNos, so the table and the numbers must keep the same
    // order. A row outside the list gives 0.
    const qint64 number = m_list.billNos.value(row);
    app().VchNo = double(number);
    const trading::BillLink link = trading::cancelledBillTarget(app().CallerTag, number);
    if (!link.form.isEmpty())
        accounts::openLedgerDocument(link.form, link.number, link.flag);
}

void FRM_LIST_BILLCN::Command1_Click()
{
    // Exports the list as last filled, without reading the bills again. Only a failure shows a
    // message.
    const auto written = sheetexport::exportSheet(trading::cancelledBillsSheet(
        m_list, app().CompName, numtext::boxText(m_period.from), numtext::boxText(m_period.to)));
    if (!written)
        MessageBox::show(written.error(), MessageBox::OkOnly, MessageBox::Exclamation);
}
