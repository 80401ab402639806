// The trading bill screen's document flow: the number box, SAVE, DELETE and the quit
// question run by the shared document screen with this screen's texts, its gathering
// and its store. A refusal or a failure keeps the bill on the screen.
#include "trading/gst/tradingbillform.h"

#include "common/form/formworking.h"
#include "common/document/billload.h"
#include "common/document/documentscreen.h"
#include "common/grid/entrygrid.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "users/rights.h"
#include "trading/bill/trading_store.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

// The rows are read into numbers here, once: the save works from them.
trading::BillDocument TradingBillForm::document() const
{
    trading::BillCharges charges;
    trading::readPayment(charges, TXTPAYMENT->text());
    trading::BillDocument b(screenKind().store, bill(), std::move(charges));
    b.proposedNo = billload::billNumberOf(m_document->shown().boxText());
    b.date = txtdt->date();
    b.partyBill = TXTCHQDD->text();
    b.payAccount = TXTPAYMOD->text();
    b.paidByVouchers = m_paidByVouchers;
    return b;
}

void TradingBillForm::wireDocument()
{
    const trading::TradingKind& kind = screenKind().store;
    DocumentScreen<trading::BillDocument>::Hooks h = billHooks(trading::Qty - 1);
    h.texts.deleteQuestion = kind.deleteQuestion;
    h.texts.notDeleted = kind.notDeleted;
    h.texts.deleted = kind.deletedMessage;
    h.texts.notAuthorised = QStringLiteral("You are not Autorised");
    h.mayDelete = [this] { return rights::may(working(*this).UserName, rights::Step::DeleteTradingBill); };
    h.remove = [this](db::Tx& tx, qint64 number) {
        return trading::deleteTradingBill(tx, screenKind().store, working(*this).YearCode, number, working(*this).UserName);
    };
    h.removed = [this] {
        BILLGEON();
        txtdt->setFocus(Qt::TabFocusReason);
    };
    makeDocument(std::move(h));
    events::focusColours(TXTKOT);
    events::onEscape(TXTKOT, [this] { escape(); });
    connect(Command5, &QPushButton::clicked, this, [this] { m_document->remove(); });
}
