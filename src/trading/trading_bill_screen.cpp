// The screen the trading bills share: the head over its boxes and the steps both bills
// take the same way.
#include "trading/trading_bill_screen.h"

#include "common/document/billload.h"
#include "common/document/documentscreen.h"
#include "common/firm/appstate.h"
#include "common/grid/entrygrid.h"
#include "common/grid/gridpicksearch.h"
#include "common/grid/picklist.h"
#include "core/numtext.h"
#include "platform/forms/datebox.h"
#include "db/database.h"
#include "trading/bill/bill_store.h"
#include "trading/bill/trading_store.h"
#include "trading/bill_grid.h"
#include "trading/bill_head.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTime>

BillScreen::BillScreen(const trading::ScreenKind& kind, QSize twips)
    : Form(kind.form, Kind::MdiChild), m_screen(kind), m_twips(twips)
{
    setWindowTitle(m_screen.caption);
}

void BillScreen::Form_Load()
{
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
    if (QWidget* held = focusWidget(); m_takePicked && held && (held == MF2 || MF2->isAncestorOf(held)))
        m_takePicked();
}

// The VAT bills offer every account as a party.
void BillScreen::fillLists() { m_head->fillLists(true, trading::PartyAccounts::Every); }

void BillScreen::BILLGEON()
{
    clearScreen();
    // A new bill is dated today, whatever the bill loaded, saved or deleted before it
    // was dated.
    txtdt->setDate(QDate::currentDate());
    billhead::BillHead::proposeNumber(*m_document, [this](db::Tx& tx) { return nextNumber(tx); });
    TXTKOT->setEnabled(false);
    newBillShown();
}

void BillScreen::clearScreen()
{
    m_head->clearParty();
    m_itemSearch->reset();
    FLAGWI = false;
    m_pay->reset();
    m_head->storedPayAccount(QString());
    m_paidByVouchers = money::Paise();
    MF2->clearRows();
    for (QLineEdit* b : {TXTCHQDD, TXTPAYMOD, TXTPAYMENT, TXTDUES})
        b->clear();
}

void BillScreen::takeNewAccount(const QString& name, const QStringList& address, const QString& gstin)
{
    m_head->takeNewAccount(name, address, gstin);
}

void BillScreen::Form_Shown() { m_fromList = handOver().fromList; }

void BillScreen::makeHead()
{
    m_head = new billhead::BillHead(this, {{txtname, TXTAD1, TXTAD2, Txtad3}, wlist, TXTCODE, tlist, TXTPAYMENT, List1});
}

void BillScreen::pickPayment(PickList::Options o, std::function<QString()> proposal)
{
    const auto taken = [this, proposal = std::move(proposal)](const QString& name) {
        if (m_head->takePayAccount(m_pay, name) && m_head->proposesPayment(TXTPAYMOD->text()))
            TXTPAYMENT->setText(proposal());
        TXTPAYMENT->setFocus(Qt::TabFocusReason);
    };
    m_pay = billhead::payPick(TXTPAYMOD, tlist, std::move(o), taken);
}

void BillScreen::takeCode(QWidget* notFound)
{
    switch (m_head->takeCode()) {
    case billhead::BillHead::Code::Taken:
        toGrid();
        break;
    case billhead::BillHead::Code::NotFound:
        notFound->setFocus(Qt::TabFocusReason);
        break;
    case billhead::BillHead::Code::Failed:
        break;
    }
}

void BillScreen::takeListedParty()
{
    if (m_head->takeParty(billhead::currentText(wlist), true))
        toGrid();
}

void BillScreen::hideLists()
{
    for (QWidget* l : std::initializer_list<QWidget*>{wlist, List1, tlist})
        l->hide();
}

void BillScreen::searchItems(int itemColumn, const QString& notFound)
{
    m_itemColumn = itemColumn;
    m_itemSearch = new GridPickSearch(MF2, List1, {.notFound = notFound});
}

void BillScreen::takesMasterItem(std::function<void(const QString& item)> fill)
{
    m_takePicked = [this, fill = std::move(fill)] {
        // The first arrival on the item column takes the saved item, so it fills one
        // line only.
        if (!m_pick.waiting() || MF2->currentColumn() != m_itemColumn)
            return;
        if (const QString picked = m_pick.take(); !picked.isEmpty())
            fill(picked);
    };
    billgrid::onFocus(MF2, m_itemColumn, tlist, wlist, [this] { m_takePicked(); });
}

bool BillScreen::unsaved() const { return changed() && !m_document->shown().isCancelled(); }

bool BillScreen::itemTyping(int row, const QString& text)
{
    if (!MF2->ROWCH(row, m_itemColumn))
        return false;
    return typedOnItem(text);
}

bool BillScreen::typedOnItem(const QString& text) { return m_itemSearch->typedOnGrid(text); }

bool BillScreen::itemGridEnter(int row)
{
    if (!MF2->ROWCH(row, m_itemColumn))
        return true;
    return m_itemSearch->openOnEmpty(row, m_itemColumn);
}

bool BillScreen::itemEditorKey(QKeyEvent* e, int column)
{
    if (column != m_itemColumn)
        return false;
    return m_itemSearch->editorKey(e);
}

bool BillScreen::itemEditorEnter(int row, int column)
{
    if (column != m_itemColumn)
        return false;
    const bool empty = Text2->text().isEmpty();
    if (empty && !FLAGWI) {
        FLAGWI = true;
        if (List1->count() > 0)
            List1->setCurrentRow(0);
        itemEntered(billhead::currentText(List1), row, true);
    } else if (empty && !List1->isVisible() && m_emptyEnterShowsList) {
        m_itemSearch->showFirst();
    } else {
        itemEntered(List1->isVisible() || empty ? billhead::currentText(List1) : Text2->text(), row, false);
    }
    return true;
}

void BillScreen::paymentEnter()
{
    if (!m_head->readPayment())
        return;
    paymentKept();
}

DocumentScreen<trading::BillDocument>::Hooks BillScreen::billHooks(int qtyColumn)
{
    const trading::TradingKind& kind = m_screen.store;
    DocumentScreen<trading::BillDocument>::Hooks h;
    h.texts.notFound = kind.notFound;
    h.texts.loadOverUnsaved = billload::LoadOverUnsaved;
    h.texts.notSaved = kind.notSaved;
    // The store prefixes its own failures with the kind's texts.
    h.storeNamesFailures = true;
    h.load = [this](qint64 number) { return loadStored(number); };
    h.storedMark = [&kind](qint64 number) {
        return docguard::storedMark(db::data(), trading::tradingGuardKind(kind, app().YearCode), number);
    };
    h.unsaved = [this] { return unsaved(); };
    h.gather = [this]() -> Result<trading::BillDocument> {
        // A party the name box refused is refused again here, in its own words.
        if (const QString refused = m_head->partyRefusal(); !refused.isEmpty())
            return Result<trading::BillDocument>::refusal(refused);
        trading::BillDocument b = document();
        b.time = numtext::longTimeText(QTime::currentTime());
        return b;
    };
    h.numberDone = [this] { txtdt->setFocus(Qt::TabFocusReason); };
    h.saveDeclined = [this] { txtdt->setFocus(Qt::TabFocusReason); };
    h.save = [](db::Tx& tx, const trading::BillDocument& b, billnumber::LoadedFrom from) -> Result<qint64> {
        const auto saved = trading::saveTradingBill(tx, app().YearCode, b, from);
        if (!saved)
            return saved.status();
        return saved->billNo;
    };
    h.notSaved = [this, qtyColumn](const Status& s) {
        const int line = s.isRefusal() ? trading::lineOfRefusal(s.reason()) : 0;
        if (s.isRefusal() && s.reason() == trading::RefusedDate) {
            txtdt->setFocus(Qt::TabFocusReason);
        } else if (line > 0 && line <= trading::ItemRows) {
            MF2->setFocus(Qt::OtherFocusReason);
            MF2->moveTo(line - 1, qtyColumn);
        } else {
            TXTPAYMENT->setFocus(Qt::TabFocusReason);
        }
    };
    return h;
}

void BillScreen::makeDocument(DocumentScreen<trading::BillDocument>::Hooks hooks)
{
    m_document = new DocumentScreen<trading::BillDocument>(TXTKOT, std::move(hooks));
}
