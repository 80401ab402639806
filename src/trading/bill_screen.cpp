// The screen the trading bills share: the head over its boxes and the steps both bills
// take the same way.
#include "trading/bill_screen.h"

#include "common/appstate.h"
#include "common/document/documentscreen.h"
#include "common/grid/entrygrid.h"
#include "platform/forms/datebox.h"
#include "trading/bill_grid.h"
#include "trading/bill_head.h"

#include <QLineEdit>
#include <QListWidget>

BillScreen::BillScreen(const QString& name, QSize twips) : Form(name, Kind::MdiChild), m_twips(twips) {}

void BillScreen::Form_Load()
{
    txtdt->setDate(QDate::currentDate());
    fillLists();
    hideLists();
    BILLGEON();
    loaded();
}

void BillScreen::Form_Activate()
{
    setTwipsGeometry(1, 1, m_twips.width(), m_twips.height());
    hideLists();
    fillLists();
    activated();
}

void BillScreen::fillLists() { m_head->fillLists(true); }

void BillScreen::BILLGEON()
{
    clearScreen();
    billhead::BillHead::proposeNumber(*m_flow, [this](db::Tx& tx) { return nextNumber(tx); });
    TXTKOT->setEnabled(false);
    newBillShown();
}

void BillScreen::takeNewAccount(const QString& name, const QStringList& address)
{
    m_head->takeNewAccount(name, address, app().PartyGstin);
}

void BillScreen::Form_Shown() { m_fromList = handOver().fromList; }

void BillScreen::makeHead()
{
    m_head = new billhead::BillHead(this, {{txtname, TXTAD1, TXTAD2, Txtad3}, wlist, TXTCODE, tlist, TXTPAYMENT, List1});
}

void BillScreen::hideLists()
{
    for (QWidget* l : std::initializer_list<QWidget*>{wlist, List1, tlist})
        l->hide();
}

void BillScreen::takesMasterItem(int itemColumn, std::function<void(const QString& item)> fill)
{
    billgrid::onFocus(MF2, itemColumn, tlist, wlist, [this, itemColumn, fill = std::move(fill)] {
        // The master leaves its flag up with the item's name; the first arrival on the
        // item column takes it down, so the item fills one line only.
        AppState& a = app();
        if (a.ScPickFlag != -1 || MF2->currentColumn() != itemColumn)
            return;
        a.ScPickFlag = 0;
        if (!a.ScPickText.isEmpty())
            fill(a.ScPickText);
    });
}

void BillScreen::paymentEnter()
{
    const std::optional<qint64> payment = m_head->readPayment();
    if (!payment)
        return;
    m_payment = *payment;
    paymentKept();
}
