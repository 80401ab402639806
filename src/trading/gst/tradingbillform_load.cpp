// The trading bill screen's number box and DELETE: a stored bill shown again by its
// number, and the loaded bill removed. The box never drops unsaved lines unasked, and
// DELETE acts on the bill the screen loaded, never on a number merely typed.
#include "trading/gst/tradingbillform.h"

#include "common/appstate.h"
#include "common/billload.h"
#include "common/entrygrid.h"
#include "common/picklist.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/tx.h"
#include "platform/forms/datebox.h"
#include "platform/forms/messagebox.h"
#include "trading/gst/gst_store.h"

#include <QLabel>
#include <QLineEdit>

using namespace trading;

bool TradingBillForm::unsaved() const { return !(bill() == m_shown) && !m_doc.isCancelled(); }

void TradingBillForm::numberEntered()
{
    const QString text = TXTKOT->text();
    const qint64 number = billload::billNumberOf(text);
    if (number <= 0 || m_doc.names(text)) {
        TXTKOT->setText(m_doc.boxText());
        txtdt->setFocus(Qt::TabFocusReason);
        return;
    }
    // A text that is not wholly a number names no bill: "12abc" is not bill 12.
    if (!numtext::number(text)) {
        MessageBox::show(m_config.kind->notFound);
        TXTKOT->setText(m_doc.boxText());
        return;
    }
    if (loadNumber(number))
        txtdt->setFocus(Qt::TabFocusReason);
}

bool TradingBillForm::loadNumber(qint64 number)
{
    if (unsaved() &&
        MessageBox::show(billload::loadOverUnsavedQuestion(number), MessageBox::YesNo, MessageBox::Question) !=
            MessageBox::Yes) {
        TXTKOT->setText(m_doc.boxText());
        return false;
    }
    const auto stored = loadTradingBill(db::data(), *m_config.kind, app().YearCode, number);
    if (!stored) {
        MessageBox::show(stored.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        TXTKOT->setText(m_doc.boxText());
        return false;
    }
    if (!stored->found && !stored->hasTotals) {
        MessageBox::show(m_config.kind->notFound);
        TXTKOT->setText(m_doc.boxText());
        return false;
    }
    if (stored->cancelled)
        MessageBox::show(QStringLiteral("THIS BILL IS CANCELLED"));
    showStored(number, *stored);
    return true;
}

// A list hands a bill over by its flag and the number box: read once, then cleared.
void TradingBillForm::CALL_RP()
{
    AppState& a = app();
    if (a.*m_config.openFlag != -1)
        return;
    a.*m_config.openFlag = 0;
    const qint64 number = billload::billNumberOf(TXTKOT->text());
    if (number > 0 && loadNumber(number))
        txtdt->setFocus(Qt::TabFocusReason);
}

void TradingBillForm::showStored(qint64 number, const LoadedGstBill& stored)
{
    m_bill = stored.bill;
    m_taxType = stored.bill.taxClass;
    app().TaxType = m_taxType;
    m_class->setText(m_taxType);
    setParty(stored.bill.party);
    if (stored.date.isValid())
        txtdt->setDate(stored.date);
    MF2->clearRows();
    MF6->clearRows();
    for (int r = 0; r < ItemRows; ++r)
        for (int c = Description; c < ItemColumns; ++c)
            MF2->setText(r, c - 1, stored.bill.items[size_t(r)].cell[size_t(c)]);
    for (int r = 0; r < SundryRows; ++r)
        for (int c = SundryName; c < SundryColumns; ++c)
            MF6->setText(r, c - 1, stored.bill.sundries[size_t(r)].cell[size_t(c)]);
    TXTCHQDD->setText(stored.partyBill);
    m_pay->setText(stored.payAccount);
    TXTPAYMENT->setText(paymentText(stored.payment));
    TXTDUES->setText(stored.dues);
    m_paidByVouchers = stored.paidByVouchers;
    recompute();
    m_doc.showLoaded(number, QString::number(number), stored.cancelled);
    TXTKOT->setText(m_doc.boxText());
    m_shown = bill();
}

void TradingBillForm::deleteBill()
{
    if (app().UserType != QLatin1String("ADM")) {
        MessageBox::show(QStringLiteral("You are not Autorised"));
        return;
    }
    const qint64 number = m_doc.actsOn();
    if (number <= 0) {
        MessageBox::show(billload::nothingLoadedMessage(m_config.kind->what));
        return;
    }
    const TradingKind& kind = *m_config.kind;
    if (MessageBox::show(kind.deleteQuestion, MessageBox::YesNo, MessageBox::Question) != MessageBox::Yes)
        return;
    db::Tx tx(db::data());
    Status done = tx.ok() ? deleteTradingBill(tx, kind, app().YearCode, number) : tx.status();
    if (done)
        done = tx.commit().prefixed(kind.notDeleted);
    if (!done) {
        MessageBox::show(done.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        return;
    }
    MessageBox::show(kind.deletedMessage);
    BILLGEON();
    txtdt->setFocus(Qt::TabFocusReason);
}
