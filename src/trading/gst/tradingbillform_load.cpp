// The trading bill screen's load: a stored bill shown again by its number, and a bill a
// list handed over. The number box itself, the question before unsaved lines go and
// DELETE are the document flow's (tradingbillform_save.cpp).
#include "trading/gst/tradingbillform.h"

#include "common/form/formworking.h"
#include "common/document/documentscreen.h"
#include "common/grid/entrygrid.h"
#include "common/grid/picklist.h"
#include "db/database.h"
#include "platform/forms/datebox.h"
#include "platform/forms/messagebox.h"
#include "trading/bill/bill_store.h"
#include "trading/bill_head.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <utility>

using namespace trading;

Result<bool> TradingBillForm::loadStored(qint64 number)
{
    const auto stored = loadTradingBill(db::data(), screenKind().store, working(*this).YearCode, number);
    if (!stored)
        return stored.status();
    if (!stored->found && !stored->hasTotals)
        return false;
    if (stored->cancelled)
        MessageBox::show(QStringLiteral("THIS BILL IS CANCELLED"));
    showStored(number, *stored);
    return true;
}

void TradingBillForm::showStored(qint64 number, const LoadedTradingBill& stored)
{
    const BillDocument& b = stored.bill;
    m_bill = b.bill();
    showClass(b.taxClass());
    m_head->setParty(b.party());
    if (b.date.isValid())
        txtdt->setDate(b.date);
    MF2->clearRows();
    MF6->clearRows();
    for (int r = 0; r < ItemRows; ++r)
        for (int c = Description; c < ItemColumns; ++c)
            MF2->setText(r, c - 1, b.items()[size_t(r)].cell[size_t(c)]);
    for (int r = 0; r < SundryRows; ++r)
        for (int c = SundryName; c < SundryColumns; ++c)
            MF6->setText(r, c - 1, b.bill().sundries[size_t(r)].cell[size_t(c)]);
    TXTCHQDD->setText(b.partyBill);
    m_pay->setText(b.payAccount);
    m_head->storedPayAccount(b.payAccount);
    const qint64 payment = b.charges().payment.count() / 100;
    TXTPAYMENT->setText(paymentText(payment));
    TXTDUES->clear();
    m_paidByVouchers = b.paidByVouchers;
    // A pick list left open stands over no bill loaded after it.
    for (QWidget* list : std::initializer_list<QWidget*>{wlist, List1, tlist, SUNDLIST, LIST2})
        list->hide();
    recompute();
    // The dues worked out from the bill as shown: its net less what it took itself and
    // what vouchers paid on it, to the paisa (the stored DUES keeps whole rupees only).
    // The figures follow them from here on.
    if (stored.hasTotals)
        showDues(b.charges().payment);
    shownLoaded(number, stored.cancelled);
}
