// The VAT bill screen: its controls, load and activation, the header chain with the
// party, the footer chain with the payment, and the screen's resets.
#include "trading/vat/vatbillform.h"

#include "trading/bill/bill_postings.h"
#include "trading/bill/trading_store.h"

#include "common/form/formworking.h"
#include "common/billfoot/billfoot.h"
#include "common/document/billload.h"
#include "common/form/callertag.h"
#include "common/form/controls.h"
#include "common/document/documentscreen.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "common/form/fieldchain.h"
#include "common/grid/gridpicksearch.h"
#include "common/grid/picklist.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/tx.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "trading/bill_grid.h"
#include "trading/bill_head.h"
#include "trading/trading_lookup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace trading;
using billhead::currentText;

VatBillForm::VatBillForm(const VatKind& kind)
    : BillScreen(kind, {16000, 9000}), m_kind(kind)
{
    buildHeader();
    buildGrid();
    buildFooter();
    wireHeader();
    wireParty();
    wireFooter();
    wireDocument();
    // Hooked once the payment list is made: the grid closes it when it takes the focus.
    takesMasterItem([this](const QString& item) { masterItem(item); });
}

void VatBillForm::buildHeader()
{
    const QFont f = controls::sansSerif(9.75, true);
    billhead::numberRow(this,
                        {{240, 240, 1000, 300}, {1300, 200, 1335, 372}, {3000, 240, 700, 300}, {3700, 195, 1575, 405},
                         "Label3", {5600, 240, 700, 300}, {6300, 200, 1800, 372}},
                        f, {TXTKOT, txtdt, TXTCODE});
    billhead::partyRows(this,
                        {"Label4", {240, 760, 1000, 300}, {1300, 720, 6855, 372}, "Label5", {240, 1190, 1000, 300},
                         {1300, 1150, 6855, 372}, {1300, 1560, 6855, 372}, {1300, 1970, 6855, 372}},
                        f, {txtname, TXTAD1, TXTAD2, Txtad3});
    wlist = controls::list(this, "wlist", {1300, 1100, 6855, 1740}, QFont(), billhead::ListBack);
}

void VatBillForm::buildFooter()
{
    const QFont f = controls::sansSerif(9.75, true);
    controls::label(this, "Label10", m_kind.referenceCaption, {240, 5400, 1500, 300});
    TXTCHQDD = controls::box(this, "TXTCHQDD", {1800, 5360, 2000, 372}, f);
    cellreader::marksText(TXTCHQDD, cellreader::Plain::Code);
    controls::label(this, "Label11", QStringLiteral("DATE"), {240, 5850, 1500, 300});
    TXTBKDT = controls::box(this, "TXTBKDT", {1800, 5810, 2000, 372}, f);
    cellreader::marksText(TXTBKDT, cellreader::Plain::Date);
    controls::label(this, "Label12", QStringLiteral("PRESS F7 TO DELETE ITEMS"), {240, 6400, 3500, 300})
        ->setVisible(m_kind.showsDeleteHint);
    controls::label(this, "Label13", QStringLiteral("TOTAL"), {4200, 5400, 1800, 300});
    lbltot = controls::label(this, "lbltot", QString(), {6000, 5400, 1800, 300}, f);
    controls::label(this, "Label14", QStringLiteral("PAYMENT MODE"), {4200, 5850, 1800, 300});
    TXTPAYMOD = controls::box(this, "TXTPAYMOD", {6000, 5810, 2200, 372}, f);
    cellreader::marksText(TXTPAYMOD, cellreader::Plain::Choice);
    TXTPAYMENT = controls::box(this, "TXTPAYMENT", {6000, 6260, 2200, 372}, f);
    controls::label(this, "Label15", QStringLiteral("DUES AMOUNT"), {4200, 6750, 1800, 300});
    TXTDUES = controls::box(this, "TXTDUES", {6000, 6710, 2200, 372}, f);
    for (QLineEdit* amount : {TXTPAYMENT, TXTDUES})
        controls::holdsWhole(amount, QLatin1String(controls::LongestAmount));
    tlist = controls::list(this, "tlist", {6000, 6200, 2200, 1500}, QFont(), billhead::ListBack);
    controls::label(this, "Label16", QStringLiteral("Disc %"), {8700, 5400, 1500, 300});
    TXTDISP = controls::box(this, "TXTDISP", {10200, 5360, 900, 372}, f);
    LBLDISAMT = controls::label(this, "LBLDISAMT", QString(), {11200, 5400, 1800, 300}, f);
    controls::label(this, "Label17", QStringLiteral("VAT %"), {8700, 5850, 1500, 300});
    TXTTXP = controls::box(this, "TXTTXP", {10200, 5810, 900, 372}, f);
    LBLSVAMT = controls::label(this, "LBLSVAMT", QString(), {11200, 5850, 1800, 300}, f);
    controls::label(this, "Label18", QStringLiteral("FREIGHT"), {8700, 6300, 1500, 300});
    TXTFRPM = controls::box(this, "TXTFRPM", {10200, 6260, 450, 372}, f);
    cellreader::marksText(TXTFRPM, cellreader::Plain::Choice);
    TXTFREIGHT = controls::box(this, "TXTFREIGHT", {10700, 6260, 1400, 372}, f);
    controls::label(this, "Label19", QStringLiteral("NET AMOUNT"), {8700, 6750, 1500, 300});
    LBLNETAMT = controls::label(this, "LBLNETAMT", QString(), {10200, 6750, 2000, 300}, f);
    controls::label(this, "Label20", QStringLiteral("ROUND OFF"), {12700, 6300, 1500, 300});
    LBLROUND = controls::label(this, "LBLROUND", QString(), {14200, 6300, 1500, 300}, f);
    CMDRP = controls::button(this, "CMDRP", QStringLiteral("REPRINT"), {13500, 6700, 1400, 450}, f);
    TXTFRPM->setText(QStringLiteral("-"));
}

void VatBillForm::wireHeader()
{
    billhead::opensNumberBox(txtdt, TXTKOT);
    billhead::upOpensNumberBox(TXTCODE, TXTKOT);
    // Leaving the date box for another box of the screen leads to the party code; F2,
    // F11 and Up, which open the number box, come first, and a button keeps its press.
    events::onLostFocus(txtdt, [this] {
        QWidget* to = QApplication::focusWidget();
        if (to && to != TXTKOT && to != TXTCODE && isAncestorOf(to) && !qobject_cast<QAbstractButton*>(to))
            TXTCODE->setFocus(Qt::TabFocusReason);
    });
    FieldChain::Options o;
    o.up = true;
    o.escape = [this] { escape(); };
    m_chain = new FieldChain(this, {txtdt, TXTCODE, TXTAD1, TXTAD2, Txtad3, TXTDISP, TXTTXP, TXTFRPM, TXTFREIGHT,
                                    TXTCHQDD, TXTBKDT, TXTPAYMENT, TXTDUES},
                             o);
    m_chain->setEnterAction(TXTCODE, [this] { takeCode(txtname); });
    m_chain->setEnterAction(Txtad3, [this] { toGrid(); });
    for (QWidget* w : std::initializer_list<QWidget*>{TXTAD1, TXTAD2, Txtad3})
        m_chain->setUpTarget(w, nullptr);
    // Esc does nothing in the address lines and the footer's four boxes.
    for (QWidget* w : std::initializer_list<QWidget*>{TXTAD1, TXTAD2, Txtad3, TXTDISP, TXTTXP, TXTFRPM, TXTFREIGHT})
        m_chain->setNoEscape(w);
    // Enter and leaving the number box are the document flow's (wireDocument); Esc closes.
    events::focusColours(TXTKOT);
    events::onEscape(TXTKOT, [this] { escape(); });
    connect(CMDRP, &QPushButton::clicked, this, [this] { reprint(); });
}

void VatBillForm::wireParty()
{
    makeHead();
    PickList::Options o;
    // The party taken, Enter goes on through its address lines to the grid, as the
    // clerk reads the screen.
    o.enter = [this] {
        if (m_head->takeParty(wlist->isVisible() ? currentText(wlist) : m_head->typedName(), false)) {
            wlist->hide();
            TXTAD1->setFocus(Qt::TabFocusReason);
        }
    };
    o.take = [this] { takeListedParty(); };
    o.escape = [this] {
        escape();
        return false;
    };
    m_head->pickParty(o, m_kind.callerTag);
}

void VatBillForm::wireFooter()
{
    // The percents and the freight are read as typed ("5%" is 5) through the one cell
    // reader or refused at Enter, so the bill never uses a figure other than the one shown.
    cellreader::readsNumber(TXTDISP, QStringLiteral("DISC %"), cellreader::Typed::Percent);
    cellreader::readsNumber(TXTTXP, QStringLiteral("VAT %"), cellreader::Typed::Percent);
    cellreader::readsNumber(TXTFREIGHT, QStringLiteral("FREIGHT"));
    for (QLineEdit* box : {TXTDISP, TXTTXP, TXTFRPM, TXTFREIGHT}) {
        events::onLostFocus(box, [this] { SUNCAL(); });
        m_chain->setEnterCheck(box, [this, box] {
            if (box != TXTFRPM && !cellreader::readBox(box))
                return false;
            if (const QString refused = freightSignRefusal(TXTFRPM->text()); box == TXTFRPM && !refused.isEmpty()) {
                MessageBox::show(refused);
                return false;
            }
            SUNCAL();
            return true;
        });
    }
    events::onKeyPress(TXTDISP, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Up)
            return false;
        toGrid();
        return true;
    });
    m_chain->setEnterCheck(TXTBKDT, [this] {
        const QString refused = partyBillDateRefusal(TXTBKDT->text());
        if (!refused.isEmpty())
            MessageBox::show(refused);
        return refused.isEmpty();
    });
    m_chain->setEnterAction(TXTBKDT, [this] { TXTPAYMOD->setFocus(Qt::TabFocusReason); });
    m_chain->setEnterAction(TXTPAYMENT, [this] { paymentEnter(); });
    m_chain->setEnterAction(TXTDUES, [] {});
    m_chain->setUpTarget(TXTPAYMENT, nullptr);
    m_chain->setUpTarget(TXTDUES, TXTPAYMENT);
    PickList::Options p;
    p.refusal = PickList::Refusal::DropCharacter;
    p.escape = [this] {
        escape();
        return false;
    };
    // The payment account taken proposes the whole net as the payment.
    pickPayment(p, [this] {
        SUNCAL();
        return billfoot::PAYGROUP(m_figures.netRupees()).value_or(TXTPAYMENT->text());
    });
    events::onKeyPress(TXTPAYMOD, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Up)
            return false;
        TXTBKDT->setFocus(Qt::BacktabFocusReason);
        return true;
    });
}

void VatBillForm::clearScreen()
{
    BillScreen::clearScreen();
    m_lastDisc = 0;
    m_cls.clear();
    m_bank.clear();
    m_narration.clear();
    // The CST percent starts empty: the VAT percent another screen keeps is never
    // charged on a bill unasked.
    for (QLineEdit* b : {TXTDISP, TXTTXP, TXTFREIGHT, TXTBKDT})
        b->clear();
}

Result<qint64> VatBillForm::nextNumber(db::Tx& tx) { return nextTradingNumber(tx, m_kind.store, working(*this).YearCode); }

void VatBillForm::newBillShown()
{
    SUNCAL();
}

BillDocument VatBillForm::document() const
{
    TradingBill rows;
    rows.taxClass = m_cls;
    rows.party = m_head->shownParty();
    rows.items = vatItems(MF2->rows());
    // The footer's boxes, the payment among them, are read once into the bill's charges.
    BillCharges charges =
        readVatCharges({TXTDISP->text(), TXTTXP->text(), TXTFRPM->text(), TXTFREIGHT->text(), 0, m_lastDisc, m_lastSign});
    readPayment(charges, TXTPAYMENT->text());
    BillDocument b(m_kind.store, std::move(rows), std::move(charges));
    b.proposedNo = billload::billNumberOf(m_document->shown().boxText());
    b.date = txtdt->date();
    b.partyBill = TXTCHQDD->text();
    b.partyBillDate = TXTBKDT->text();
    b.payAccount = TXTPAYMOD->text();
    b.bank = m_bank;
    b.narration = m_narration;
    b.paidByVouchers = m_paidByVouchers;
    return b;
}

void VatBillForm::SUNCAL()
{
    const BillDocument b = document();
    m_figures = b.figures();
    m_lastDisc = m_figures.discPercent;
    m_lastSign = m_figures.freightSign;
    if (!(b.charges().discPercent > 0))
        TXTDISP->setText(QStringLiteral("0"));
    const VatFooterTexts shown = vatFooterTexts(m_figures);
    lbltot->setText(shown.lbltot);
    LBLDISAMT->setText(shown.LBLDISAMT);
    LBLSVAMT->setText(shown.LBLSVAMT);
    LBLNETAMT->setText(shown.LBLNETAMT);
    LBLROUND->setText(shown.LBLROUND);
    // A payment the box does not hold shows as 0; a text it refuses stays for its Enter
    // to name.
    if (!m_figures.payment.isPositive() && b.charges().refusal.isEmpty())
        TXTPAYMENT->setText(QStringLiteral("0"));
    TXTDUES->setText(trading::duesText(m_figures.dues - m_paidByVouchers));
    TXTDUES->setEnabled(false);
}

// The payment kept: the footer and the dues follow it, then the save.
void VatBillForm::paymentKept()
{
    SUNCAL();
    m_document->save();
}

void VatBillForm::toGrid()
{
    wlist->hide();
    MF2->setFocus(Qt::TabFocusReason);
    MF2->moveTo(std::max(MF2->currentRow(), 0), VDesc);
}

FRMPURN::FRMPURN() : VatBillForm(vatPurchase()) {}
FRMSRRN::FRMSRRN() : VatBillForm(vatSaleReturn()) {}
FRMPRRN::FRMPRRN() : VatBillForm(vatPurchaseReturn()) {}
