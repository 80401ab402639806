// The VAT bill's document flow and its invoice print. The number box, the register's
// hand-over, the question before unsaved lines go, the quit question and the save in one
// unit of work are the shared document flow configured here: a number loads a stored
// bill of this kind only, a save stores the bill through the VAT store. The print after
// a save is the saved bill's; REPRINT prints the last bill saved or loaded as storage
// holds it, through the same print.
#include "trading/vat/vatbillform.h"

#include "common/billfoot/amountwords.h"
#include "common/firm/appstate.h"
#include "common/form/formworking.h"
#include "common/billfoot/billfoot.h"
#include "common/document/documentscreen.h"
#include "common/grid/entrygrid.h"
#include "common/printout/namedreport.h"
#include "common/grid/picklist.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/tx.h"
#include "trading/bill/bill_store.h"
#include "trading/bill/trading_store.h"
#include "platform/forms/datebox.h"
#include "platform/forms/messagebox.h"
#include "trading/bill_head.h"
#include "trading/vat/vat_print.h"

#include <QLineEdit>
#include <QListWidget>
#include <utility>

using namespace trading;

void VatBillForm::wireDocument()
{
    DocumentScreen<BillDocument>::Hooks h = billHooks(VQty);
    makeDocument(std::move(h));
}

void VatBillForm::print(qint64 number, const BillDocument& bill)
{
    const RptSettings& s = app().Rpt;
    VatInvoice in;
    in.kind = &m_kind;
    in.billNo = number;
    in.bill = bill;
    in.words = words::NTOWORD(db::data(), in.bill.figures().netRupees());
    in.firm = working(*this);
    // The report printer of the settings, as every bill prints; without it the invoice
    // opens in the print preview.
    const namedreport::Request request{VatInvoiceLayout, vatInvoiceLines(in.bill), vatInvoiceCaptions(in), s.DFTM};
    if (const Status printed = sendPrint ? sendPrint(request) : namedreport::print(request, s); !printed)
        MessageBox::show(QStringLiteral("ERROR THE INVOICE WAS NOT PRINTED: ") + printed.error());
}

Result<bool> VatBillForm::loadStored(qint64 number)
{
    const auto stored = loadTradingBill(db::data(), m_kind.store, working(*this).YearCode, number);
    if (!stored)
        return stored.status();
    if (!stored->found)
        return false;
    showBill(number, stored->bill);
    return true;
}

// The stored bill on the screen: party, lines, footer and payment as saved; the footer
// worked out afresh from them, starting from nothing of the bill shown before.
void VatBillForm::showBill(qint64 number, const BillDocument& stored)
{
    clearScreen();
    m_head->setParty(stored.party());
    if (stored.date.isValid())
        txtdt->setDate(stored.date);
    QList<QStringList> rows;
    for (const ItemRow& r : stored.items())
        rows << vatGridRow(r);
    MF2->setRows(rows);
    // Each stored figure in its box as the box reads it back.
    const BillCharges& c = stored.charges();
    TXTDISP->setText(numtext::plainNumber(c.discPercent));
    m_lastDisc = c.discPercent;
    m_lastSign = c.freightSign;
    TXTTXP->setText(numtext::plainNumber(c.cstPercent));
    TXTFRPM->setText(c.freightSign);
    TXTFREIGHT->setText(numtext::plainNumber(c.freight.rupees()));
    TXTCHQDD->setText(stored.partyBill);
    TXTBKDT->setText(stored.partyBillDate);
    m_cls = stored.taxClass();
    m_bank = stored.bank;
    m_narration = stored.narration;
    m_paidByVouchers = stored.paidByVouchers;
    m_pay->setText(stored.payAccount);
    m_head->storedPayAccount(stored.payAccount);
    const qint64 payment = c.payment.count() / 100;
    TXTPAYMENT->setText(billfoot::PAYGROUP(payment).value_or(QString::number(payment)));
    SUNCAL();
    shownLoaded(number);
}
