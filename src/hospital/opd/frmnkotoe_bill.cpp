// The other-charges screen's bill: its load by number into a screen emptied first and
// then locked, the receipt print built afresh from what the screen shows, and the
// payment's Enter that offers the receipt and starts over without storing anything.
#include "hospital/opd/frmnkotoe.h"
#include "platform/forms/wholefigure.h"

#include "common/billfoot/amountwords.h"
#include "common/firm/appstate.h"
#include "common/form/keys/formworking.h"
#include "common/billfoot/billfooter.h"
#include "common/document/billnumber.h"
#include "common/document/documentscreen.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "core/numtext.h"
#include "db/database.h"
#include "hospital/bill_store.h"
#include "hospital/billload_names.h"
#include "hospital/lab/lab_print.h"
#include "hospital/opd/opd_cancel.h"
#include "hospital/opd/opd_charge_grid.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "db/paths.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace hospital;

Result<bool> FRMNKOTOE::loadBill(qint64 n)
{
    events::setBackColor(TXTKOT, Qt::white);
    const auto loaded = loadOtherCharges(db::data(), working(*this).YearCode, n);
    if (!loaded)
        return loaded.status();
    if (!loaded->found())
        return notFoundOrDeleted(db::data(), working(*this).YearCode, n);
    // Nothing of the bill shown before stays: not its header, not its longer grid.
    clearScreen();
    if (!loaded->hasLines)
        MessageBox::show(OtherChargesNotFound);
    showBill(loaded->bill, loaded->hasLines, loaded->hasTotals);
    const bool cancelled = isCancelMark(loaded->bill.remark);
    if (cancelled)
        MessageBox::show(OtherChargesShownCancelled);
    m_doc->shownLoaded(n, cancelled);
    // A number that was opened opens the screen for looking only.
    lock();
    footer->paycal();
    footer->SUNCAL();
    markClean();
    return true;
}

void FRMNKOTOE::clearScreen()
{
    txtdt->setText(QString::fromLatin1(DateBox::Empty));
    txtdt->setDate(QDate::currentDate());
    for (QLineEdit* box : {txtclp, txtname, txtwn, TXTVEC, TXTBREM, TXTTBL, TXTCHQDD, TXTBANK, TXTBKDT})
        box->clear();
    MF2->closeEditor();
    MF2->clearRows();
    m_grid->clearSearch();
    TOT = {};
    footer->clear(QStringLiteral("0"));
    markClean();
}

void FRMNKOTOE::showBill(const OtherChargesBill& b, bool lines, bool totals)
{
    if (lines) {
        const QList<QPair<QLineEdit*, QString>> header{
            {txtclp, b.doctor}, {txtname, b.name}, {txtwn, b.fatherName}, {TXTVEC, b.address}, {TXTBREM, b.remark}};
        for (const auto& [box, text] : header)
            box->setText(text);
        if (b.date.isValid())
            txtdt->setDate(b.date);
        EntryGrid::Rows rows;
        for (const OtherChargesLine& l : b.lines)
            rows << QStringList{l.item, l.qty, l.rate, l.amount, l.tax};
        MF2->setRows(rows);
        TOT = b.total;
    }
    if (totals) {
        footer->TXTDISP->setText(numtext::percentText(b.discountPercent));
        wholefigure::money(footer->TXTTXP, b.extra);
        TXTCHQDD->setText(b.chequeNo);
        footer->showAccount(b.payMode);
        wholefigure::money(footer->TXTPAYMENT, b.payment);
        TXTBANK->setText(b.bank);
        TXTBKDT->setText(b.bankDate);
    }
}

// The entry boxes stay locked while the screen is open: a loaded bill is looked at,
// printed, cancelled or deleted, never typed over.
void FRMNKOTOE::lock()
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtdt, txtclp, txtname, txtwn, TXTVEC, MF2, footer->TXTDISP,
                                                      footer->TXTTXP, TXTCHQDD, footer->TXTPAYMOD,
                                                      footer->TXTPAYMENT, footer->TXTDUES})
        w->setEnabled(false);
    List1->hide();
    footer->tlist->hide();
}

void FRMNKOTOE::BILLGEON()
{
    const billnumber::Series fees = billnumber::yearSeries(working(*this).YearCode, QStringLiteral("NFEE"));
    m_doc->showNew(hospital::proposedNumber(db::data(), fees));
    markClean();
}

QStringList FRMNKOTOE::typedTexts() const
{
    QStringList texts;
    for (const QLineEdit* box : {txtclp, txtname, txtwn, TXTVEC, TXTBREM, TXTTBL, TXTCHQDD, TXTBANK, TXTBKDT,
                                 footer->TXTDISP, footer->TXTTXP, footer->TXTPAYMOD, footer->TXTPAYMENT})
        texts << box->text();
    for (const QStringList& row : MF2->rows())
        texts << row;
    return texts;
}

// The fee receipt of the screen is only offered for print: this screen stores no fee
// bill, so nothing stored under the number in the box is replaced or removed.
void FRMNKOTOE::SAVE()
{
    if (MessageBox::show(OtherChargesPrintQuestion, MessageBox::YesNo, MessageBox::Question) == MessageBox::Yes)
        PRT();
    CLEAR_FIELDS();
    BILLGEON();
    txtdt->setFocus(Qt::OtherFocusReason);
}

std::optional<QList<OtherChargesLine>> FRMNKOTOE::shownLines() const
{
    // Each amount cell holds what its reader took: one that reads no amount is shown,
    // and nothing is printed, rather than printed as 0.
    QList<OtherChargesLine> lines;
    for (const QStringList& r : MF2->rows()) {
        const auto amount =
            cellreader::readHeld(r.value(OpdChargeGrid::AMOUNT), MF2->column(OpdChargeGrid::AMOUNT).title);
        if (!amount)
            return std::nullopt;
        if (r.value(OpdChargeGrid::DESCRIPTION).trimmed().isEmpty() && *amount == 0)
            continue;
        lines.append({r.value(OpdChargeGrid::DESCRIPTION), r.value(OpdChargeGrid::QTY),
                      r.value(OpdChargeGrid::RATE), r.value(OpdChargeGrid::AMOUNT), r.value(OpdChargeGrid::TAX),
                      money::Paise::fromRupees(*amount)});
    }
    return lines;
}

// The receipt shows the screen as it is: its lines, once each and nothing besides, the
// total of the lines and the net amount in words.
void FRMNKOTOE::PRT()
{
    OtherChargesPrint p;
    p.billNo = TXTKOT->text();
    p.date = txtdt->Text();
    p.doctor = txtclp->text();
    p.name = txtname->text();
    p.fatherName = txtwn->text();
    p.address = TXTVEC->text();
    p.payMode = footer->TXTPAYMOD->text();
    p.chequeNo = TXTCHQDD->text();
    p.bank = TXTBANK->text();
    p.bankDate = TXTBKDT->text();
    p.payment = footer->TXTPAYMENT->text();
    const auto lines = shownLines();
    if (!lines)
        return;
    p.lines = *lines;
    p.total = TOT;
    p.netWords = words::NTOWORD(db::data(), footer->sums().figures.net.count() / 100);
    Result<namedreport::Request> r = otherChargesRequest(p, working(*this));
    if (!r) {
        MessageBox::show(r.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        return;
    }
    r->pictures = labLogo(app(), paths::programFolder());
    previewer(*r);
}
