// The trading bill screens' shared head: its boxes, the number box, the party pick list
// and F3 to the account master.
#include "trading/bill_head.h"
#include "platform/forms/wholefigure.h"

#include "common/form/keys/formworking.h"
#include "common/billfoot/billfoot.h"
#include "core/numtext.h"
#include "common/form/keys/controls.h"
#include "common/grid/cellreader.h"
#include "common/document/documentscreen.h"
#include "db/database.h"
#include "db/tx.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"

#include <algorithm>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace billhead {

void numberRow(QWidget* form, const NumberRow& at, const QFont& font, NumberBoxes into)
{
    controls::label(form, "Label1", QStringLiteral("Bill No."), at.numberLabel);
    into.number = controls::box(form, "TXTKOT", at.number, font);
    cellreader::marksText(into.number, cellreader::Plain::Code);
    controls::label(form, "Label2", QStringLiteral("Date"), at.dateLabel);
    into.date = controls::dateBox(form, "txtdt", at.date, font);
    controls::label(form, at.codeLabelName, QStringLiteral("Code"), at.codeLabel);
    into.code = controls::box(form, "TXTCODE", at.code, font);
    cellreader::marksText(into.code, cellreader::Plain::Code);
}

void partyRows(QWidget* form, const PartyRows& at, const QFont& font, PartyMembers into)
{
    controls::label(form, at.nameLabelName, QStringLiteral("NAME"), at.nameLabel);
    into.name = controls::box(form, "txtname", at.name, font);
    cellreader::marksText(into.name, cellreader::Plain::Choice);
    controls::label(form, at.addressLabelName, QStringLiteral("ADDRESS"), at.addressLabel);
    into.add1 = controls::box(form, "TXTAD1", at.add1, font);
    cellreader::marksText(into.add1, cellreader::Plain::Text);
    into.add2 = controls::box(form, "TXTAD2", at.add2, font);
    cellreader::marksText(into.add2, cellreader::Plain::Text);
    into.add3 = controls::box(form, "Txtad3", at.add3, font);
    cellreader::marksText(into.add3, cellreader::Plain::Text);
}

namespace {

void unlockAndFocus(QLineEdit* number)
{
    number->setEnabled(true);
    number->setFocus(Qt::BacktabFocusReason);
}

} // namespace

void opensNumberBox(DateBox* date, QLineEdit* number)
{
    events::onKeyPress(date, [number](QKeyEvent* e) {
        if (e->key() != Qt::Key_F11 && e->key() != Qt::Key_F2 && e->key() != Qt::Key_Up)
            return false;
        unlockAndFocus(number);
        return true;
    });
}

void upOpensNumberBox(QLineEdit* code, QLineEdit* number)
{
    events::onKeyPress(code, [number](QKeyEvent* e) {
        if (e->key() != Qt::Key_Up)
            return false;
        unlockAndFocus(number);
        return true;
    });
}

void opensAccountMaster(std::initializer_list<QWidget*> boxes, CallerTag callerTag,
                        std::function<void()> opening)
{
    const auto f3 = [callerTag, opening](QKeyEvent* e) {
        if (e->key() != Qt::Key_F3)
            return false;
        if (opening)
            opening();
        forms().show(QStringLiteral("FRMACN"), HandOver{.caller = callerTag});
        return true;
    };
    for (QWidget* box : boxes)
        events::onKeyPress(box, f3);
}

QString currentText(const QListWidget* list) { return list->currentItem() ? list->currentItem()->text() : QString(); }

PickList* boxPick(QLineEdit* box, QListWidget* list, PickList::Options o, PickList::EmptyEnter emptyEnter)
{
    o.backspaceTrims = true;
    o.emptyEnter = emptyEnter;
    auto* pick = new PickList(box, list, std::move(o));
    events::focusColours(box);
    return pick;
}

PickList* partyPick(const PartyBoxes& boxes, QListWidget* list, PickList::Options o, CallerTag callerTag,
                    std::function<void()> opening)
{
    o.refusal = PickList::Refusal::CutToTrimmedLength;
    o.notFound = QStringLiteral("ACCOUNT NOT FOUND");
    PickList* pick = boxPick(boxes.name, list, std::move(o));
    opensAccountMaster({boxes.name, list}, callerTag, std::move(opening));
    return pick;
}

PickList* payPick(QLineEdit* box, QListWidget* list, PickList::Options o, std::function<void(const QString&)> taken)
{
    // Enter takes the entry the clerk is picking from the open list; with the list put
    // away, the account the box shows (a reloaded bill's), never the entry the list was
    // last left on.
    o.enter = [box, list, taken] { taken(list->isVisible() ? currentText(list) : box->text()); };
    o.take = [list, taken] { taken(currentText(list)); };
    o.notFound = QStringLiteral("ACCOUNT NOT FOUND");
    // A bill may be left on credit: a bare Enter on the empty box goes on with nothing
    // taken. The list shows as the clerk types, or at Down (on its blank entry, the next
    // Down going into it), and Enter in the shown list takes its entry.
    o.down = PickList::Down::AfterLastMatchOrShowFirst;
    return boxPick(box, list, std::move(o), PickList::EmptyEnter::GoesOn);
}

void showParty(const PartyBoxes& boxes, PickList* pick, const trading::Party& party)
{
    if (pick)
        pick->setText(party.name);
    else
        boxes.name->setText(party.name);
    boxes.add1->setText(party.add1);
    boxes.add2->setText(party.add2);
    boxes.add3->setText(party.add3);
}

void readParty(const PartyBoxes& boxes, trading::Party& party)
{
    party.name = boxes.name->text();
    party.add1 = boxes.add1->text();
    party.add2 = boxes.add2->text();
    party.add3 = boxes.add3->text();
}

void listNewAccount(const PartyBoxes& boxes, QListWidget* list, const QString& name)
{
    list->addItem(name);
    list->hide();
    boxes.add1->setFocus(Qt::OtherFocusReason);
}

namespace {

// The working year of the screen the head is on, as its opening handed it.
int headYear(const BillHead* head) { return working(*static_cast<const QWidget*>(head->parent())).YearCode; }

} // namespace

BillHead::BillHead(QWidget* form, Parts parts) : QObject(form), m_parts(parts)
{
    if (m_parts.payment)
        cellreader::readsNumber(m_parts.payment, QStringLiteral("PAYMENT"), cellreader::Typed::Payment);
    // A name typed over the taken party's is a party of that name alone: no other
    // account's values go with it.
    events::onLostFocus(m_parts.party.name, [this] {
        if (m_parts.party.name->text() != m_party.name)
            nameParty(m_parts.party.name->text());
    });
}

void BillHead::pickParty(PickList::Options o, CallerTag callerTag, std::function<void()> opening)
{
    m_typesFreely = o.typesFreely;
    m_pick = billhead::partyPick(m_parts.party, m_parts.parties, std::move(o), callerTag, std::move(opening));
}

QString BillHead::partyRefusal() const
{
    const QString name = m_parts.party.name->text().trimmed();
    if (!m_pick || name.isEmpty() || (m_typesFreely && m_typesFreely()) || name == m_setName)
        return {};
    const auto found = trading::findParty(db::data(), headYear(this), name);
    if (!found)
        return found.error();
    return found->has_value() ? QString() : notInList(QStringLiteral("ACCOUNT NOT FOUND"), name);
}

trading::Party BillHead::shownParty() const
{
    trading::Party p = m_party;
    readParty(m_parts.party, p);
    return p;
}

void BillHead::setParty(const trading::Party& party)
{
    m_party = party;
    m_setName = party.name.trimmed();
    showParty(m_parts.party, m_pick, party);
}

// The party the bill already names (a reloaded bill gone through by Enter) keeps the
// bill's own copy: what it stored (its TIN, its address as typed) is saved again as it
// was, not replaced by the account's.
void BillHead::takeAccountParty(const trading::Party& party)
{
    if (!m_party.name.isEmpty() && party.name == m_party.name) {
        if (m_pick)
            m_pick->setText(m_party.name);
        return;
    }
    setParty(party);
}

void BillHead::nameParty(const QString& name)
{
    m_party = trading::Party{};
    m_party.name = name;
}

void BillHead::clearParty()
{
    setParty({});
    // The code box named the last bill's party: left there, Enter through it on the
    // next bill would take that party again and skip the tax class.
    m_parts.code->clear();
    // A new bill's first Enter on the empty name opens the list again: no party of the
    // last bill is taken from a list the clerk has not seen.
    if (m_pick)
        m_pick->reset();
}

bool BillHead::takeParty(const QString& name, bool fromList)
{
    const int year = headYear(this);
    const QString typed = typedName();
    auto found = trading::findParty(db::data(), year, name);
    if (found && !found->has_value() && !typed.isEmpty()) {
        // A name in the accounts that the list did not show: taken all the same.
        found = trading::findParty(db::data(), year, typed);
        if (found && found->has_value())
            m_parts.parties->addItem((**found).name);
    }
    if (found && found->has_value()) {
        takeAccountParty(**found);
    } else {
        m_party = trading::Party{};
        m_party.name = typed;
        m_party.add1 = m_parts.party.add1->text();
        m_party.add2 = m_parts.party.add2->text();
        m_party.add3 = m_parts.party.add3->text();
        if (fromList)
            return false;
    }
    m_parts.parties->hide();
    return true;
}

BillHead::Code BillHead::takeCode()
{
    const QString code = m_parts.code->text();
    const auto party = trading::findParty(db::data(), headYear(this), code);
    if (!party) {
        MessageBox::show(QStringLiteral("ERROR ") + party.error());
        return Code::Failed;
    }
    if (code.isEmpty() || !party->has_value())
        return Code::NotFound;
    takeAccountParty(**party);
    return Code::Taken;
}

void BillHead::takeNewAccount(const QString& name, const QStringList& address, const QString& lst)
{
    setParty(trading::newAccountParty(name, address, lst));
    listNewAccount(m_parts.party, m_parts.parties, name);
}

std::optional<trading::PickLists> BillHead::fillLists(bool withCodes, trading::PartyAccounts parties)
{
    const auto lists = trading::pickLists(db::data(), headYear(this), withCodes, parties);
    if (!lists)
        return std::nullopt;
    controls::refill(m_parts.items, lists->items);
    controls::refill(m_parts.payAccounts, lists->payAccounts);
    controls::refill(m_parts.parties, lists->parties);
    return *lists;
}

bool BillHead::takePayAccount(PickList* pay, const QString& name)
{
    const auto found = trading::findPayAccount(db::data(), headYear(this), name);
    if (!found || !found->has_value())
        return false;
    pay->setText((**found).NAME);
    m_parts.payAccounts->hide();
    return true;
}

bool BillHead::proposesPayment(const QString& account)
{
    if (account.trimmed().compare(m_storedPayAccount, Qt::CaseInsensitive) == 0)
        return false;
    m_storedPayAccount.clear();
    return true;
}

std::optional<qint64> BillHead::readPayment()
{
    QLineEdit* box = m_parts.payment;
    const std::optional<double> typed = cellreader::readBox(box);
    if (!typed)
        return std::nullopt;
    // The reader took whole rupees only: the payment is the figure typed.
    const qint64 payment = money::Paise::fromRupees(*typed).count() / 100;
    wholefigure::money(box, money::Paise::wholeRupees(std::max<qint64>(payment, 0)));
    return payment;
}

std::optional<trading::ItemMaster> BillHead::findItem(const QString& entry, bool byNameOnly, const QString& notFound)
{
    const auto found = trading::findItem(db::data(), headYear(this), entry, byNameOnly);
    if (found && found->has_value())
        return **found;
    MessageBox::show(notFound);
    return std::nullopt;
}

void BillHead::proposeNumber(DocumentFlow& doc, const std::function<Result<qint64>(db::Tx&)>& next)
{
    Result<qint64> number = Status::failure(QString());
    {
        db::Tx tx(db::data());
        number = tx.ok() ? next(tx) : Result<qint64>(tx.status());
    }
    if (number) {
        doc.showNew(*number);
        return;
    }
    doc.showNewText(QString());
    MessageBox::show(QStringLiteral("THE NEXT BILL NUMBER COULD NOT BE READ: ") + number.error(), MessageBox::OkOnly,
                     MessageBox::Exclamation);
}

} // namespace billhead
