// The one trading bill screen: the head over its boxes and every step a bill takes the
// same way whatever its kind; its body does the rest.
#include "trading/trading_bill_screen.h"
#include "platform/forms/wholefigure.h"

#include "common/billfoot/billfoot.h"
#include "common/document/billload.h"
#include "common/document/documentscreen.h"
#include "common/form/checks/datecheck.h"
#include "common/form/keys/formworking.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "common/grid/gridpicksearch.h"
#include "common/grid/picklist.h"
#include "core/money.h"
#include "core/numtext.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"
#include "db/database.h"
#include "trading/bill/bill_postings.h"
#include "trading/bill/bill_store.h"
#include "trading/bill/trading_store.h"
#include "trading/bill_grid.h"
#include "trading/bill_head.h"
#include "users/rights.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTime>
#include <utility>

BillBody::BillBody(BillScreen& screen) : QObject(&screen), m_screen(screen) {}

// The VAT bills offer every account as a party.
void BillBody::fillLists() { m_screen.head().fillLists(true, trading::PartyAccounts::Every); }

bool BillBody::typedOnItem(const QString& text) { return m_screen.itemSearch().typedOnGrid(text); }

BillScreen::BillScreen(const trading::ScreenKind& kind, const MakeBody& body)
    : Form(kind.form, Kind::MdiChild), m_screen(kind)
{
    setWindowTitle(m_screen.caption);
    m_body = body(*this);
    paymentKeys();
    makeDocument();
    events::focusColours(TXTKOT);
    events::onEscape(TXTKOT, [this] { escape(); });
    // REPRINT prints a stored bill: an empty screen, or a bill not saved yet, is no
    // bill to print again.
    connect(CMDRP, &QPushButton::clicked, this, [this] { reprint(); });
    // Hooked once the payment list is made: the grid closes it when it takes the focus.
    takesMasterItem();
}

void BillScreen::Form_Load()
{
    m_body->fillLists();
    hideLists();
    BILLGEON();
    m_body->loaded();
}

void BillScreen::Form_Activate()
{
    const QSize twips = m_body->twips();
    setTwipsGeometry(1, 1, twips.width(), twips.height());
    hideLists();
    m_body->fillLists();
    m_body->activated();
    if (m_document->takeHandOver())
        txtdt->setFocus(Qt::TabFocusReason);
    if (QWidget* held = focusWidget(); m_takePicked && held && (held == MF2 || MF2->isAncestorOf(held)))
        m_takePicked();
}

void BillScreen::Form_Unload()
{
    m_fromList = false;
    m_body->unloaded();
}

void BillScreen::BILLGEON()
{
    clearScreen();
    billhead::BillHead::proposeNumber(*m_document, [this](db::Tx& tx) {
        return trading::nextTradingNumber(tx, m_screen.store, working(*this).YearCode);
    });
    TXTKOT->setEnabled(false);
    m_body->shownNew();
    m_shown = document();
}

void BillScreen::clearScreen()
{
    m_head->clearParty();
    m_itemSearch->reset();
    FLAGWI = false;
    m_pay->reset();
    m_head->storedPayAccount(QString());
    m_paymentTyped = false;
    m_paidByVouchers = money::Paise();
    MF2->clearRows();
    for (QLineEdit* b : {TXTCHQDD, TXTPAYMOD, TXTPAYMENT, TXTDUES})
        b->clear();
    m_body->clear();
}

void BillScreen::takeNewAccount(const QString& name, const QStringList& address, const QString& gstin)
{
    m_head->takeNewAccount(name, address, gstin);
}

void BillScreen::addToSundryList(const QString& name)
{
    if (auto* sundries = dynamic_cast<SundryTaker*>(m_body))
        sundries->addToSundryList(name);
}

void BillScreen::DATA_FLEX_SN(const QString& name)
{
    if (auto* sundries = dynamic_cast<SundryTaker*>(m_body))
        sundries->DATA_FLEX_SN(name);
}

void BillScreen::Form_Shown()
{
    m_fromList = handOver().fromList;
    m_body->shown(handOver());
}

void BillScreen::numberBoxKeys()
{
    billhead::opensNumberBox(txtdt, TXTKOT);
    billhead::upOpensNumberBox(TXTCODE, TXTKOT);
    // A date that is no date is refused however the box is left for another box (Tab, a
    // click), as Enter refuses it; the number box stays open to it, to load another bill,
    // and a button keeps its press (SAVE refuses the date itself, EXIT asks).
    events::onLostFocusCheck(txtdt, [this] {
        QWidget* to = QApplication::focusWidget();
        return to == TXTKOT || qobject_cast<QAbstractButton*>(to) || datecheck::impossibleRefused(txtdt);
    });
}

void BillScreen::toGrid() { m_body->toGrid(); }

void BillScreen::paymentKeys()
{
    connect(TXTPAYMENT, &QLineEdit::textEdited, this, [this] {
        m_paymentTyped = true;
        m_paymentEdited = true;
    });
    events::onGotFocus(TXTPAYMENT, [this] { m_paymentEdited = false; });
    // A payment that is no payment the bill takes is refused however the box is left for
    // another box (Tab, Up, a click), in the words Enter uses, and the keyboard kept in
    // it; a payment taken that changed has the dues follow it, as at Enter. A button
    // keeps its press (SAVE refuses the payment itself, EXIT asks).
    events::onLostFocusCheck(TXTPAYMENT, [this] {
        if (qobject_cast<QAbstractButton*>(QApplication::focusWidget()))
            return true;
        if (!paymentTaken())
            return false;
        if (std::exchange(m_paymentEdited, false))
            m_body->paymentKept();
        return true;
    });
    // The dues are worked out from the lines and the payment: the box takes no typing.
    TXTDUES->setReadOnly(true);
}

bool BillScreen::paymentTaken()
{
    if (!cellreader::readBox(TXTPAYMENT))
        return false;
    const trading::BillFigures f = document().figures();
    const QString above = trading::paymentRefusal(f.payment, f.dues);
    if (above.isEmpty())
        return true;
    MessageBox::show(above, MessageBox::OkOnly, MessageBox::Exclamation);
    TXTPAYMENT->setFocus(Qt::OtherFocusReason);
    TXTPAYMENT->selectAll();
    return false;
}

void BillScreen::showDues(money::Paise payment, money::Paise dues)
{
    if (!trading::paymentRefusal(payment, dues).isEmpty()) {
        TXTDUES->clear();
        return;
    }
    wholefigure::money(TXTDUES, dues - m_paidByVouchers);
}

void BillScreen::makeHead()
{
    m_head = new billhead::BillHead(this, {{txtname, TXTAD1, TXTAD2, Txtad3}, wlist, TXTCODE, tlist, TXTPAYMENT, List1});
}

bool BillScreen::partyPaidInFull() const
{
    const auto rule = trading::partyDuesOf(db::data(), working(*this).YearCode, m_head->shownParty().name);
    return rule && *rule == trading::PartyDues::PaidInFull;
}

void BillScreen::pickPayment(PickList::Options o, std::function<QString(bool wholeNet)> proposal)
{
    const auto taken = [this, proposal = std::move(proposal)](const QString& picked) {
        // A bill left on credit takes no account; but a cash or bank account as the party
        // pays the whole bill, from itself unless another account is picked.
        const bool inFull = partyPaidInFull();
        const QString name = picked.trimmed().isEmpty() && inFull ? m_head->shownParty().name : picked;
        // A figure proposed is one the payment box takes: a net below 0 proposes none.
        if (m_head->takePayAccount(m_pay, name) && m_head->proposesPayment(TXTPAYMOD->text()) && !m_paymentTyped)
            if (const QString proposed = proposal(inFull);
                cellreader::read(proposed, QStringLiteral("PAYMENT"), cellreader::Typed::Payment).ok())
                TXTPAYMENT->setText(proposed);
        m_body->paymentKept();
        TXTPAYMENT->setFocus(Qt::TabFocusReason);
    };
    m_pay = billhead::payPick(TXTPAYMOD, tlist, std::move(o), taken);
}

void BillScreen::takeCode(QWidget* notFound, QWidget* taken)
{
    switch (m_head->takeCode()) {
    case billhead::BillHead::Code::Taken:
        if (taken)
            taken->setFocus(Qt::TabFocusReason);
        else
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
    m_body->hideLists();
}

void BillScreen::searchItems(int itemColumn, const QString& notFound, bool emptyEnterShowsList)
{
    m_itemColumn = itemColumn;
    // Both grids' quantity follows their item.
    m_qtyColumn = itemColumn + 1;
    m_emptyEnterShowsList = emptyEnterShowsList;
    // The line after the lines may stay empty: Enter there goes on as F2 does; the
    // first line of a bill shows the list first.
    m_itemSearch = new GridPickSearch(MF2, List1,
                                      {.notFound = notFound,
                                       .emptyEnter = PickList::EmptyEnter::GoesOn,
                                       .firstLineMustHold = true,
                                       .column = itemColumn});
}

void BillScreen::takesMasterItem()
{
    m_takePicked = [this] {
        // The first arrival on the item column takes the saved item, so it fills one
        // line only.
        if (!m_pick.waiting() || MF2->currentColumn() != m_itemColumn)
            return;
        if (const QString picked = m_pick.take(); !picked.isEmpty())
            m_body->masterItem(picked);
    };
    billgrid::onFocus(MF2, m_itemColumn, tlist, wlist, [this] { m_takePicked(); });
}

bool BillScreen::unsaved() const { return !(document() == m_shown) && !m_document->shown().isCancelled(); }

void BillScreen::shownLoaded(qint64 number, bool cancelled)
{
    m_document->shownLoaded(number, cancelled);
    m_shown = document();
    m_printedNo = number;
}

bool BillScreen::escape()
{
    // The keys go back to the list's box only from the list or its editor: an Esc typed
    // in another box asks from there.
    if (wlist->isVisible()) {
        const bool held = wlist->hasFocus();
        wlist->hide();
        if (held)
            txtname->setFocus(Qt::OtherFocusReason);
    } else if (List1->isVisible()) {
        // Esc on the item list closes the list and no more: the bill stays, the
        // keyboard on its line (the last empty line opens the list at every Enter).
        const bool held = List1->hasFocus() || Text2->hasFocus() || MF2->hasFocus();
        List1->hide();
        if (held) {
            MF2->setFocus(Qt::OtherFocusReason);
            return false;
        }
    } else if (!m_body->hideOpenList() && tlist->isVisible()) {
        tlist->hide();
    }
    if (!m_document->mayQuit())
        return false;
    m_fromList = false;
    Unload();
    return true;
}

void BillScreen::saved(qint64 number, const trading::BillDocument& bill)
{
    trading::BillDocument printed = bill;
    printed.proposedNo = number;
    m_printedNo = number;
    if (!m_screen.asksToPrint) {
        // The message names the saved bill's own net, worked out from its value.
        const double net = money::billNet(bill.figures().net, {}, {}).net.rupees();
        MessageBox::show(QStringLiteral("%1 NO. %2 SAVED: NET AMOUNT %3")
                             .arg(m_screen.store.what)
                             .arg(number)
                             .arg(numtext::moneyText(net)));
    } else if (MessageBox::show(QStringLiteral("PRINT INVOICE"), MessageBox::YesNo, MessageBox::Question)
               == MessageBox::Yes) {
        m_body->print(number, printed);
    }
    BILLGEON();
    m_fromList = false;
    txtdt->setFocus(Qt::TabFocusReason);
}

void BillScreen::reprint()
{
    const auto stored = m_printedNo > 0
                            ? trading::loadTradingBill(db::data(), m_screen.store, working(*this).YearCode, m_printedNo)
                            : Result<trading::LoadedTradingBill>(trading::LoadedTradingBill{});
    if (!stored) {
        MessageBox::show(QStringLiteral("ERROR THE INVOICE WAS NOT PRINTED: ") + stored.error());
        return;
    }
    // Nothing saved or loaded yet, or deleted at another desk since.
    if (!stored->found && !stored->hasTotals) {
        MessageBox::show(m_screen.nothingToPrintText());
        return;
    }
    m_body->print(m_printedNo, stored->bill);
}

bool BillScreen::itemTyping(int row, const QString& text)
{
    if (!MF2->ROWCH(row, m_itemColumn))
        return false;
    return m_body->typedOnItem(text);
}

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
        m_body->itemEntered(billhead::currentText(List1), row, true);
    } else if (empty && !List1->isVisible() && m_emptyEnterShowsList) {
        m_itemSearch->showFirst();
    } else {
        m_body->itemEntered(List1->isVisible() || empty ? billhead::currentText(List1) : Text2->text(), row, false);
    }
    return true;
}

void BillScreen::paymentEnter()
{
    if (!paymentTaken() || !m_head->readPayment())
        return;
    // Checked at Enter alone: the clerk may still go up to the payment account.
    const trading::BillFigures f = document().figures();
    if (const QString refused = trading::paidInFullRefusal(
            partyPaidInFull() ? trading::PartyDues::PaidInFull : trading::PartyDues::MayStand, f.party, f.payment, f.dues);
        !refused.isEmpty()) {
        MessageBox::show(refused, MessageBox::OkOnly, MessageBox::Exclamation);
        TXTPAYMENT->selectAll();
        return;
    }
    m_paymentEdited = false;
    m_body->paymentKept();
    m_document->save();
}

trading::BillDocument BillScreen::document() const
{
    trading::BillDocument b = m_body->document();
    trading::BillCharges charges = b.charges();
    trading::readPayment(charges, cellreader::boxReading(TXTPAYMENT));
    b.setCharges(std::move(charges));
    b.proposedNo = billload::billNumberOf(m_document->shown().boxText());
    b.date = txtdt->date();
    b.partyBill = cellreader::readText(TXTCHQDD);
    b.payAccount = cellreader::readText(TXTPAYMOD);
    b.paidByVouchers = m_paidByVouchers;
    return b;
}

Result<bool> BillScreen::loadStored(qint64 number)
{
    const auto stored = trading::loadTradingBill(db::data(), m_screen.store, working(*this).YearCode, number);
    if (!stored)
        return stored.status();
    if (!stored->found && !stored->hasTotals)
        return false;
    if (stored->cancelled)
        MessageBox::show(QStringLiteral("THIS BILL IS CANCELLED"));
    const trading::BillDocument& b = stored->bill;
    clearScreen();
    m_head->setParty(b.party());
    if (b.date.isValid())
        txtdt->setDate(b.date);
    m_body->show(b);
    TXTCHQDD->setText(b.partyBill);
    m_paidByVouchers = b.paidByVouchers;
    m_pay->setText(b.payAccount);
    m_head->storedPayAccount(b.payAccount);
    const qint64 payment = b.charges().payment.count() / 100;
    wholefigure::money(TXTPAYMENT, money::Paise::wholeRupees(payment));
    // A pick list left open stands over no bill loaded after it.
    hideLists();
    m_body->showFigures(b, stored->hasTotals);
    shownLoaded(number, stored->cancelled);
    return true;
}

void BillScreen::makeDocument()
{
    const trading::TradingKind& kind = m_screen.store;
    DocumentScreen<trading::BillDocument>::Hooks h;
    h.what = m_screen.documentWord();
    h.texts.saveQuestion = m_screen.askSave;
    // The save is asked from the payment's Enter: No gives the keyboard back to it.
    h.saveDeclined = [this] { TXTPAYMENT->setFocus(Qt::TabFocusReason); };
    h.texts.notFound = kind.notFound;
    h.texts.loadOverUnsaved = billload::LoadOverUnsaved;
    h.texts.notSaved = kind.notSaved;
    // The store prefixes its own failures with the kind's texts.
    h.storeNamesFailures = true;
    h.load = [this](qint64 number) { return loadStored(number); };
    h.storedMark = [this, &kind](qint64 number) {
        return docguard::storedMark(db::data(), trading::tradingGuardKind(kind, working(*this).YearCode), number);
    };
    h.unsaved = [this] { return unsaved(); };
    h.quitAlwaysAsks = m_screen.quitAlwaysAsks;
    h.gather = [this]() -> Result<trading::BillDocument> {
        // A party the name box refused is refused again here, in its own words.
        if (const QString refused = m_head->partyRefusal(); !refused.isEmpty())
            return Result<trading::BillDocument>::refusal(refused);
        trading::BillDocument b = document();
        b.time = numtext::longTimeText(QTime::currentTime());
        return b;
    };
    h.numberDone = [this] { txtdt->setFocus(Qt::TabFocusReason); };
    // A new bill is dated on the proposed day, whatever the bill loaded, saved or deleted
    // before it was dated.
    h.showDate = [this](const QDate& day) { txtdt->setDate(day); };
    h.newDate = DocumentFlow::NewDate::Proposed;
    h.keepsTyped = m_body->keepsTyped();
    // A bill date that is no date is refused before the save question is asked.
    h.maySave = [this] {
        if (txtdt->date().isValid())
            return true;
        MessageBox::show(trading::DateNotCorrect);
        txtdt->setFocus(Qt::TabFocusReason);
        return false;
    };
    h.save = [this](db::Tx& tx, const trading::BillDocument& b, billnumber::LoadedFrom from) -> Result<qint64> {
        const auto saved = trading::saveTradingBill(tx, working(*this).YearCode, b, from);
        if (!saved)
            return saved.status();
        return saved->billNo;
    };
    h.saved = [this](qint64 number, const trading::BillDocument& b) { saved(number, b); };
    // A list opens the screen for the number it writes into the box; that is spent
    // when the screen takes it.
    h.handOverMarked = [this] { return std::exchange(m_fromList, false); };
    h.notSaved = [this](const Status& s) {
        const int line = s.isRefusal() ? trading::lineOfRefusal(s.reason()) : 0;
        if (s.isRefusal() && s.reason() == trading::RefusedDate) {
            txtdt->setFocus(Qt::TabFocusReason);
        } else if (QWidget* box = s.isRefusal() ? m_body->refusedBox(s.reason()) : nullptr) {
            box->setFocus(Qt::TabFocusReason);
        } else if (line > 0 && line <= trading::ItemRows) {
            MF2->setFocus(Qt::OtherFocusReason);
            MF2->moveTo(line - 1, m_qtyColumn);
        } else {
            TXTPAYMENT->setFocus(Qt::TabFocusReason);
        }
    };
    h.texts.deleteQuestion = kind.deleteQuestion;
    h.texts.deleteLead = QStringLiteral("ARE YOU SURE TO DELETE");
    h.texts.notDeleted = kind.notDeleted;
    h.texts.deleted = kind.deletedMessage;
    h.texts.notAuthorised = QStringLiteral("You are not Autorised");
    h.mayDelete = [this] { return rights::may(working(*this).UserName, rights::Step::DeleteTradingBill); };
    h.deleteRight = rights::Step::DeleteTradingBill;
    h.deleteNamed = [this](qint64 number) {
        return trading::tradingBillNamed(db::data(), m_screen.store, working(*this).YearCode, number);
    };
    h.remove = [this](db::Tx& tx, qint64 number) {
        return trading::deleteTradingBill(tx, m_screen.store, working(*this).YearCode, number, working(*this).UserName);
    };
    h.removed = [this] {
        BILLGEON();
        txtdt->setFocus(Qt::TabFocusReason);
    };
    m_document = new DocumentScreen<trading::BillDocument>(TXTKOT, std::move(h));
}
