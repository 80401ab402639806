// The VAT bill's save, its number box and hand-over, and its invoice print. A save
// stores the bill through the VAT store in one unit of work; the number box and the
// register's hand-over load a stored bill of this kind only, never over unsaved lines
// unasked; REPRINT prints the last bill saved or loaded, whole.
#include "trading/vat/vatbillform.h"

#include "common/amountwords.h"
#include "common/appstate.h"
#include "common/billfoot.h"
#include "common/entrygrid.h"
#include "common/namedreport.h"
#include "common/picklist.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/tx.h"
#include "platform/forms/datebox.h"
#include "platform/forms/messagebox.h"
#include "trading/vat/vat_print.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTime>

using namespace trading;

bool VatBillForm::unsaved() const { return !(bill() == m_shown); }

void VatBillForm::SAVE()
{
    if (MessageBox::show(m_kind.askSave, MessageBox::YesNo, MessageBox::Question) != MessageBox::Yes) {
        txtdt->setFocus(Qt::TabFocusReason);
        return;
    }
    VatBill b = bill();
    b.time = numtext::longTimeText(QTime::currentTime());
    db::Tx tx(db::data());
    Result<SavedVat> saved = tx.ok() ? saveVat(tx, app().YearCode, m_kind, b, m_doc.savesOver())
                                     : Result<SavedVat>::failure(m_kind.store.notSaved + tx.status().error());
    if (saved)
        if (Status c = tx.commit(); !c)
            saved = Result<SavedVat>::failure(m_kind.store.notSaved + c.error());
    if (!saved) {
        MessageBox::show(saved.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        return;
    }
    b.proposedNo = saved->billNo;
    m_printed = std::pair{saved->billNo, b};
    if (MessageBox::show(QStringLiteral("PRINT INVOICE"), MessageBox::YesNo, MessageBox::Question) == MessageBox::Yes)
        PRT1();
    BILLGEON();
    txtdt->setFocus(Qt::TabFocusReason);
}

void VatBillForm::PRT1()
{
    if (!m_printed) {
        MessageBox::show(NoBillToPrint);
        return;
    }
    const AppState& a = app();
    VatInvoice in;
    in.kind = &m_kind;
    in.billNo = m_printed->first;
    in.bill = m_printed->second;
    in.words = words::NTOWORD(db::data(), vatSUNCAL(in.bill.rows, in.bill.entry).NETAMT);
    in.firm = a;
    in.details = a;
    if (m_kind.posReceipt && a.PosMode == QLatin1String("POS")) {
        const auto receipt = vatPosReceipt(in);
        // The default printer, without a dialog.
        if (!receipt)
            MessageBox::show(QStringLiteral("ERROR") + receipt.error());
        else if (!receipt->printAll())
            MessageBox::show(QStringLiteral("ERROR THE BILL WAS NOT PRINTED"));
        return;
    }
    const namedreport::Request request{VatInvoiceLayout, vatInvoiceLines(in.bill), vatInvoiceCaptions(in), a.Rpt.DFTM};
    const auto model = namedreport::pages(request, a.Rpt);
    if (!model) {
        MessageBox::show(QStringLiteral("ERROR") + model.error());
        return;
    }
    // The default printer, without a dialog.
    if (!report::print(*model, QString(), VatInvoiceLayout))
        MessageBox::show(QStringLiteral("ERROR THE INVOICE WAS NOT PRINTED"));
}

void VatBillForm::numberEntered()
{
    const qint64 number = m_doc.toLoad(TXTKOT->text());
    if (number <= 0)
        TXTKOT->setText(m_doc.boxText());
    if (number <= 0 || loadNumber(number))
        txtdt->setFocus(Qt::TabFocusReason);
}

void VatBillForm::openBill(qint64 number)
{
    if (number > 0 && loadNumber(number))
        txtdt->setFocus(Qt::TabFocusReason);
}

void VatBillForm::takeHandOver()
{
    AppState& a = app();
    if (a.*m_openFlag != -1)
        return;
    a.*m_openFlag = 0;
    const qint64 number = billload::billNumberOf(TXTKOT->text());
    TXTKOT->setText(m_doc.boxText());
    openBill(number);
}

bool VatBillForm::loadNumber(qint64 number)
{
    if (unsaved() && MessageBox::show(billload::loadOverUnsavedQuestion(number), MessageBox::YesNo,
                                      MessageBox::Question) != MessageBox::Yes) {
        TXTKOT->setText(m_doc.boxText());
        return false;
    }
    const auto stored = loadVat(db::data(), app().YearCode, m_kind, number);
    if (!stored || !stored->has_value()) {
        MessageBox::show(stored ? m_kind.store.notFound : stored.error());
        TXTKOT->setText(m_doc.boxText());
        return false;
    }
    showBill(number, **stored);
    return true;
}

// The stored bill on the screen: party, lines, footer and payment as saved; the footer
// worked out afresh from them, starting from nothing of the bill shown before.
void VatBillForm::showBill(qint64 number, const VatBill& stored)
{
    clearScreen();
    setParty(stored.party);
    if (stored.date.isValid())
        txtdt->setDate(stored.date);
    QList<QStringList> rows = stored.rows;
    MF2->setRows(rows);
    TXTDISP->setText(stored.entry.disc);
    m_lastDisc = stored.entry.lastDisc;
    TXTTXP->setText(stored.entry.cst);
    TXTFRPM->setText(stored.entry.freightSign);
    TXTFREIGHT->setText(stored.entry.freight);
    TXTCHQDD->setText(stored.partyBill);
    TXTBKDT->setText(stored.partyBillDate);
    m_cls = stored.cls;
    m_bank = stored.bank;
    m_narration = stored.narration;
    m_paidByVouchers = stored.paidByVouchers;
    m_pay->setText(stored.payAccount);
    m_payment = stored.entry.payment;
    TXTPAYMENT->setText(billfoot::PAYGROUP(m_payment).value_or(QString::number(m_payment)));
    SUNCAL();
    m_doc.showLoaded(number, QString::number(number));
    TXTKOT->setText(m_doc.boxText());
    m_shown = bill();
    m_printed = std::pair{number, stored};
}
