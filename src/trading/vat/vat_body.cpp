// The VAT body: its boxes and the shared ones in the VAT places, the header chain with
// the party, the footer chain with the payment, the footer's figures and a new bill's
// reset.
#include "trading/vat/vat_body.h"
#include "trading/trading_bill_screen.h"

#include "trading/bill/bill_postings.h"
#include "trading/bill/trading_store.h"

#include "common/form/keys/formworking.h"
#include "common/billfoot/billfoot.h"
#include "common/document/billload.h"
#include "common/form/keys/callertag.h"
#include "common/form/keys/controls.h"
#include "common/document/documentscreen.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "common/form/keys/fieldchain.h"
#include "common/grid/gridpicksearch.h"
#include "common/grid/picklist.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/tx.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/wholefigure.h"
#include "trading/bill_grid.h"
#include "trading/bill_head.h"
#include "trading/trading_lookup.h"

#include <QAbstractButton>
#include <algorithm>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace trading;
using billhead::currentText;

VatBody::VatBody(BillScreen& screen, const VatKind& kind) : BillBody(screen), m_kind(kind)
{
    buildHeader();
    buildGrid();
    buildFooter();
    wireHeader();
    wireParty();
    wireFooter();
}

MakeBody VatBody::of(const VatKind& kind)
{
    return [&kind](BillScreen& screen) { return new VatBody(screen, kind); };
}

void VatBody::buildHeader()
{
    const QFont f = controls::sansSerif(9.75, true);
    billhead::numberRow(&m_screen,
                        {{240, 240, 1000, 300}, {1300, 200, 1335, 372}, {3000, 240, 700, 300}, {3700, 195, 1575, 405},
                         "Label3", {5600, 240, 700, 300}, {6300, 200, 1800, 372}},
                        f, {m_screen.TXTKOT, m_screen.txtdt, m_screen.TXTCODE});
    billhead::partyRows(&m_screen,
                        {"Label4", {240, 760, 1000, 300}, {1300, 720, 6855, 372}, "Label5", {240, 1190, 1000, 300},
                         {1300, 1150, 6855, 372}, {1300, 1560, 6855, 372}, {1300, 1970, 6855, 372}},
                        f, {m_screen.txtname, m_screen.TXTAD1, m_screen.TXTAD2, m_screen.Txtad3});
    m_screen.wlist = controls::list(&m_screen, "wlist", {1300, 1100, 6855, 1740}, QFont(), billhead::ListBack);
}

void VatBody::buildFooter()
{
    const QFont f = controls::sansSerif(9.75, true);
    controls::label(&m_screen, "Label10", m_kind.referenceCaption, {240, 5400, 1500, 300});
    m_screen.TXTCHQDD = controls::box(&m_screen, "TXTCHQDD", {1800, 5360, 2000, 372}, f);
    cellreader::marksText(m_screen.TXTCHQDD, cellreader::Plain::Code);
    controls::label(&m_screen, "Label11", QStringLiteral("DATE"), {240, 5850, 1500, 300});
    TXTBKDT = controls::box(&m_screen, "TXTBKDT", {1800, 5810, 2000, 372}, f);
    cellreader::marksText(TXTBKDT, cellreader::Plain::Date);
    controls::label(&m_screen, "Label12", QStringLiteral("PRESS F7 TO DELETE ITEMS"), {240, 6400, 3500, 300})
        ->setVisible(m_kind.showsDeleteHint);
    controls::label(&m_screen, "Label13", QStringLiteral("TOTAL"), {4200, 5400, 1800, 300});
    lbltot = controls::label(&m_screen, "lbltot", QString(), {6000, 5400, 1800, 300}, f);
    controls::label(&m_screen, "Label14", QStringLiteral("PAYMENT MODE"), {4200, 5850, 1800, 300});
    m_screen.TXTPAYMOD = controls::box(&m_screen, "TXTPAYMOD", {6000, 5810, 2200, 372}, f);
    cellreader::marksText(m_screen.TXTPAYMOD, cellreader::Plain::Choice);
    controls::label(&m_screen, "LabelPayment", QStringLiteral("PAYMENT"), {4200, 6300, 1800, 300});
    m_screen.TXTPAYMENT = controls::box(&m_screen, "TXTPAYMENT", {6000, 6260, 2200, 372}, f);
    controls::label(&m_screen, "Label15", QStringLiteral("DUES AMOUNT"), {4200, 6750, 1800, 300});
    m_screen.TXTDUES = controls::box(&m_screen, "TXTDUES", {6000, 6710, 2200, 372}, f);
    for (QLineEdit* amount : {m_screen.TXTPAYMENT, m_screen.TXTDUES}) {
        controls::holdsWhole(amount, QLatin1String(controls::LongestAmount));
        wholefigure::marksMoney(amount);
    }
    m_screen.tlist = controls::list(&m_screen, "tlist", {6000, 6200, 2200, 1500}, QFont(), billhead::ListBack);
    controls::label(&m_screen, "Label16", QStringLiteral("Disc %"), {8700, 5400, 1500, 300});
    TXTDISP = controls::box(&m_screen, "TXTDISP", {10200, 5360, 900, 372}, f);
    LBLDISAMT = controls::label(&m_screen, "LBLDISAMT", QString(), {11200, 5400, 1800, 300}, f);
    controls::label(&m_screen, "Label17", QStringLiteral("VAT %"), {8700, 5850, 1500, 300});
    TXTTXP = controls::box(&m_screen, "TXTTXP", {10200, 5810, 900, 372}, f);
    LBLSVAMT = controls::label(&m_screen, "LBLSVAMT", QString(), {11200, 5850, 1800, 300}, f);
    controls::label(&m_screen, "Label18", QStringLiteral("FREIGHT"), {8700, 6300, 1500, 300});
    TXTFRPM = controls::box(&m_screen, "TXTFRPM", {10200, 6260, 450, 372}, f);
    cellreader::marksText(TXTFRPM, cellreader::Plain::Choice);
    TXTFREIGHT = controls::box(&m_screen, "TXTFREIGHT", {10700, 6260, 1400, 372}, f);
    controls::label(&m_screen, "Label19", QStringLiteral("NET AMOUNT"), {8700, 6750, 1500, 300});
    m_screen.LBLNETAMT = controls::label(&m_screen, "LBLNETAMT", QString(), {10200, 6750, 2000, 300}, f);
    controls::label(&m_screen, "Label20", QStringLiteral("ROUND OFF"), {12700, 6300, 1500, 300});
    m_screen.LBLROUND = controls::label(&m_screen, "LBLROUND", QString(), {14200, 6300, 1500, 300}, f);
    m_screen.CMDRP = controls::button(&m_screen, "CMDRP", QStringLiteral("REPRINT"), {13500, 6700, 1400, 450}, f);
    // The VAT of each slab as the invoice prints it, so the clerk checks the supplier's
    // VAT before saving; the CST of "VAT %" beside it.
    LBLVATSLABS = controls::label(&m_screen, "LBLVATSLABS", QString(), {240, 7300, 15500, 300}, f);
    TXTFRPM->setText(QStringLiteral("-"));
}

void VatBody::wireHeader()
{
    m_screen.numberBoxKeys();
    // Leaving the date box for another box of the screen leads to the party code; F2,
    // F11 and Up, which open the number box, come first, and a button keeps its press.
    events::onLostFocus(m_screen.txtdt, [this] {
        QWidget* to = QApplication::focusWidget();
        if (to && to != m_screen.TXTKOT && to != m_screen.TXTCODE && m_screen.isAncestorOf(to)
            && !qobject_cast<QAbstractButton*>(to))
            m_screen.TXTCODE->setFocus(Qt::TabFocusReason);
    });
    FieldChain::Options o;
    o.up = true;
    o.escape = [this] { m_screen.escape(); };
    const BillScreen& s = m_screen;
    m_chain = new FieldChain(&m_screen,
                             {s.txtdt, s.TXTCODE, s.TXTAD1, s.TXTAD2, s.Txtad3, TXTDISP, TXTTXP, TXTFRPM, TXTFREIGHT,
                              s.TXTCHQDD, TXTBKDT, s.TXTPAYMENT, s.TXTDUES},
                             o);
    m_chain->setEnterAction(m_screen.TXTCODE, [this] { m_screen.takeCode(m_screen.txtname); });
    m_chain->setEnterAction(m_screen.Txtad3, [this] { toGrid(); });
    for (QWidget* w : std::initializer_list<QWidget*>{s.TXTAD1, s.TXTAD2, s.Txtad3})
        m_chain->setUpTarget(w, nullptr);
    // Esc does nothing in the address lines and the footer's four boxes.
    for (QWidget* w : std::initializer_list<QWidget*>{s.TXTAD1, s.TXTAD2, s.Txtad3, TXTDISP, TXTTXP, TXTFRPM, TXTFREIGHT})
        m_chain->setNoEscape(w);
}

void VatBody::wireParty()
{
    m_screen.makeHead();
    PickList::Options o;
    // The party taken, Enter goes to the grid's first line, as on the GST bills: the
    // address comes with the party, and its lines are reached by Tab or a click.
    o.enter = [this] {
        QListWidget* parties = m_screen.wlist;
        const QString name = parties->isVisible() ? currentText(parties) : m_screen.head().typedName();
        if (m_screen.head().takeParty(name, false)) {
            parties->hide();
            toGrid();
        }
    };
    o.take = [this] { m_screen.takeListedParty(); };
    o.escape = [this] {
        m_screen.escape();
        return false;
    };
    m_screen.head().pickParty(o, m_kind.callerTag);
}

void VatBody::wireFooter()
{
    // The percents and the freight are read as typed ("5%" is 5) through the one cell
    // reader or refused at Enter, so the bill never uses a figure other than the one shown.
    cellreader::readsNumber(TXTDISP, QStringLiteral("DISC %"), cellreader::Typed::Discount);
    cellreader::readsNumber(TXTTXP, QStringLiteral("VAT %"), cellreader::Typed::Percent);
    cellreader::readsNumber(TXTFREIGHT, QStringLiteral("FREIGHT"));
    // Left for another box (Tab, a click), the discount is read as Enter reads it: one
    // above 100 is refused there and the keyboard kept in it. Out by a button it is left
    // as it stands, and SAVE refuses it again.
    events::onLostFocusCheck(TXTDISP, [this] {
        return qobject_cast<QAbstractButton*>(QApplication::focusWidget()) || cellreader::readBox(TXTDISP);
    });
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
    // Up in the discount goes back to the grid's lines, above the footer.
    m_chain->setUpAction(TXTDISP, [this] { toGrid(); });
    m_chain->setEnterCheck(TXTBKDT, [this] {
        const QString refused = partyBillDateRefusal(TXTBKDT->text());
        if (!refused.isEmpty())
            MessageBox::show(refused);
        return refused.isEmpty();
    });
    m_chain->setEnterAction(TXTBKDT, [this] { m_screen.TXTPAYMOD->setFocus(Qt::TabFocusReason); });
    m_chain->setEnterAction(m_screen.TXTPAYMENT, [this] { m_screen.paymentEnter(); });
    m_chain->setEnterAction(m_screen.TXTDUES, [] {});
    m_chain->setUpTarget(m_screen.TXTPAYMENT, nullptr);
    m_chain->setUpTarget(m_screen.TXTDUES, m_screen.TXTPAYMENT);
    PickList::Options p;
    p.refusal = PickList::Refusal::DropCharacter;
    p.escape = [this] {
        m_screen.escape();
        return false;
    };
    // The payment account taken proposes the whole net as the payment.
    m_screen.pickPayment(p, [this](bool) {
        SUNCAL();
        return numtext::moneyText(money::Paise::wholeRupees(m_figures.netRupees()));
    });
    events::onKeyPress(m_screen.TXTPAYMOD, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Up)
            return false;
        TXTBKDT->setFocus(Qt::BacktabFocusReason);
        return true;
    });
}

void VatBody::clear()
{
    m_lastDisc = 0;
    m_cls.clear();
    m_bank.clear();
    m_narration.clear();
    // The CST percent starts empty: the VAT percent another screen keeps is never
    // charged on a bill unasked.
    for (QLineEdit* b : {TXTDISP, TXTTXP, TXTFREIGHT, TXTBKDT})
        b->clear();
}

void VatBody::shownNew() { SUNCAL(); }

BillDocument VatBody::document() const { return documentWith(-1, ItemRow()); }

BillDocument VatBody::documentWith(int row, const ItemRow& cells) const
{
    TradingBill rows;
    rows.taxClass = m_cls;
    rows.party = m_screen.head().shownParty();
    rows.items = vatItems(m_screen.MF2->rows());
    if (row >= 0 && size_t(row) < rows.items.size())
        rows.items[size_t(row)] = cells;
    // The footer's boxes are read once into the bill's charges, the screen's payment
    // beside them.
    BillCharges charges =
        readVatCharges({cellreader::boxReading(TXTDISP), cellreader::boxReading(TXTTXP), cellreader::readText(TXTFRPM),
                        cellreader::boxReading(TXTFREIGHT), 0, m_lastDisc, m_lastSign});
    // The grid is read into lines once, each cell by its column's own reader.
    const GridReaders read{[this](int column, const QString& text) {
        const auto at = std::find(VatLayout.begin(), VatLayout.end(), ItemColumn(column));
        return cellreader::cellReading(m_screen.MF2, int(at - VatLayout.begin()), text);
    }, {}};
    BillLines lines = readLines(rows, m_kind.store, read);
    BillDocument b(m_kind.store, std::move(rows), std::move(lines), std::move(charges));
    b.partyBillDate = cellreader::readText(TXTBKDT);
    b.bank = m_bank;
    b.narration = m_narration;
    return b;
}

void VatBody::SUNCAL()
{
    const BillDocument b = m_screen.document();
    m_figures = b.figures();
    m_lastDisc = m_figures.discPercent;
    m_lastSign = m_figures.freightSign;
    // No discount shows as 0; a text the reader refuses stays for its refusal, never
    // replaced without a word.
    if (!(b.charges().discPercent > 0) && cellreader::boxReading(TXTDISP).ok())
        TXTDISP->setText(QStringLiteral("0"));
    // The screen shows every figure in the one money form; the print keeps its layout's.
    wholefigure::money(lbltot, m_figures.gross);
    wholefigure::money(LBLDISAMT, m_figures.discount);
    // Nothing stands beside a VAT % box left empty.
    if (m_figures.cstPercent > 0)
        wholefigure::money(LBLSVAMT, m_figures.cst);
    else
        wholefigure::clear(LBLSVAMT);
    wholefigure::money(m_screen.LBLNETAMT, m_figures.roundedNet);
    wholefigure::signedMoney(m_screen.LBLROUND, m_figures.roundOff);
    // The VAT of each slab and the CST, as the invoice prints them.
    const VatFooterTexts shown = vatFooterTexts(m_figures);
    QString slabs = shown.CstText.isEmpty() ? shown.VatText : shown.VatText + QStringLiteral("    ") + shown.CstText;
    // A slab past the fourth (a bill the save refuses) stands in the line with the rest,
    // so the footer names every figure the net counts, and the line says why.
    if (m_figures.items.tooManyRates())
        slabs += QStringLiteral("    ") + FifthRateText;
    LBLVATSLABS->setText(slabs);
    // A payment the box does not hold shows as 0; a text it refuses stays for its Enter
    // to name.
    if (!m_figures.payment.isPositive() && b.charges().refusal.isEmpty())
        wholefigure::money(m_screen.TXTPAYMENT, money::Paise());
    m_screen.showDues(m_figures.payment, m_figures.dues);
    m_screen.TXTDUES->setEnabled(false);
}

void VatBody::paymentKept() { SUNCAL(); }

QWidget* VatBody::refusedBox(int reason) const
{
    switch (reason) {
    case RefusedPartyBillDate:
        return TXTBKDT;
    case RefusedDiscount:
        return TXTDISP;
    case RefusedCst:
        return TXTTXP;
    case RefusedFreight:
        return freightSignRefusal(TXTFRPM->text()).isEmpty() ? TXTFREIGHT : TXTFRPM;
    case RefusedNetBelowZero:
        return m_figures.freightSign != QLatin1String("+") && m_figures.freight.isPositive() ? TXTFREIGHT : TXTDISP;
    default:
        return nullptr;
    }
}

void VatBody::toGrid()
{
    m_screen.wlist->hide();
    m_screen.MF2->setFocus(Qt::TabFocusReason);
    m_screen.MF2->moveTo(std::max(m_screen.MF2->currentRow(), 0), VDesc);
}

