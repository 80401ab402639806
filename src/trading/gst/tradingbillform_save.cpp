// The trading bill screen's save: the question, the bill handed to the store in one
// unit of work, and the new bill that follows; a refusal or a failure keeps the bill.
#include "trading/gst/tradingbillform.h"

#include "common/appstate.h"
#include "common/billload.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/tx.h"
#include "platform/forms/datebox.h"
#include "platform/forms/messagebox.h"
#include "trading/gst/gst_store.h"

#include <QLineEdit>
#include <QTime>

void TradingBillForm::SAVE(qint64 payment)
{
    if (MessageBox::show(QStringLiteral("SAVE INVOICE"), MessageBox::YesNo, MessageBox::Question) != MessageBox::Yes) {
        txtdt->setFocus(Qt::TabFocusReason);
        return;
    }
    AppState& a = app();
    trading::GstBill b;
    b.proposedNo = billload::billNumberOf(TXTKOT->text());
    b.date = txtdt->date();
    b.time = numtext::longTimeText(QTime::currentTime());
    b.bill = bill();
    b.partyBill = TXTCHQDD->text();
    b.payAccount = TXTPAYMOD->text();
    b.payment = payment;

    db::Tx tx(db::data());
    const trading::TradingKind& kind = *m_config.kind;
    Result<trading::SavedGstBill> saved = tx.ok() ? trading::saveTradingBill(tx, kind, a.YearCode, b, m_doc.savesOver())
                                                   : Result<trading::SavedGstBill>(tx.status());
    if (saved)
        if (Status c = tx.commit(); !c)
            saved = Result<trading::SavedGstBill>::failure(kind.notSaved + c.error());
    if (!saved) {
        // The bill stays on the screen to be put right or saved again.
        MessageBox::show(saved.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        if (saved.isRefusal() && saved.status().reason() == trading::RefusedDate)
            txtdt->setFocus(Qt::TabFocusReason);
        else
            TXTPAYMENT->setFocus(Qt::TabFocusReason);
        return;
    }
    // The bill is still on the screen: printed under the number it was saved by.
    if (m_config.asksToPrint &&
        MessageBox::show(QStringLiteral("PRINT INVOICE"), MessageBox::YesNo, MessageBox::Question) == MessageBox::Yes) {
        TXTKOT->setText(QString::number(saved->billNo));
        PRT1();
    }
    BILLGEON();
    a.*m_config.openFlag = 0;
    txtdt->setFocus(Qt::TabFocusReason);
}
