#pragma once

#include "common/form/keys/callertag.h"
#include "common/grid/picklist.h"
#include "core/result.h"
#include "trading/bill/trading_bill.h"
#include "trading/trading_lookup.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>

class DateBox;
class DocumentFlow;
class QLineEdit;
class QListWidget;
class QWidget;
namespace db {
class Tx;
}

// The head of every trading bill: the bill number, date and party code row, the party's
// name and address boxes over the party list, F3 to the account master, and the number
// box that names a stored bill. Each body gives its own places and label names; what the
// boxes do is made here once.
namespace billhead {

// Where a screen puts its first row: each label's place before its box's. The code
// label's object name differs between the screens.
struct NumberRow
{
    QRectF numberLabel, number;
    QRectF dateLabel, date;
    const char* codeLabelName;
    QRectF codeLabel, code;
};

// The screen's members the boxes are put in.
struct NumberBoxes
{
    QLineEdit*& number;
    DateBox*& date;
    QLineEdit*& code;
};

// "Bill No.", "Date" and "Code" with the boxes TXTKOT, txtdt and TXTCODE, made in that
// order (the order the focus takes them by Tab).
void numberRow(QWidget* form, const NumberRow& at, const QFont& font, NumberBoxes into);

// Where a screen puts the party's name and its three address lines.
struct PartyRows
{
    const char* nameLabelName;
    QRectF nameLabel, name;
    const char* addressLabelName;
    QRectF addressLabel, add1, add2, add3;
};

// The party's boxes: name, then the three address lines.
struct PartyBoxes
{
    QLineEdit* name;
    QLineEdit* add1;
    QLineEdit* add2;
    QLineEdit* add3;
};

// "NAME" and "ADDRESS" with the boxes txtname, TXTAD1, TXTAD2 and Txtad3, put in the
// screen's members `into`.
struct PartyMembers
{
    QLineEdit*& name;
    QLineEdit*& add1;
    QLineEdit*& add2;
    QLineEdit*& add3;
};
void partyRows(QWidget* form, const PartyRows& at, const QFont& font, PartyMembers into);

// F11, F2 and Up in the date box open the number box, so that a stored bill can be
// named. Hook it before a field chain over the date box, whose Up would take the key.
void opensNumberBox(DateBox* date, QLineEdit* number);
// Up in the party code box opens the number box the same way (a new bill keeps it
// locked until then). Hook it before the field chain as well.
void upOpensNumberBox(QLineEdit* code, QLineEdit* number);

// F3 in any of `boxes` opens the account master handed `callerTag`; the master hands its
// new account back through the screen's AccountTaker. `opening`, when set, runs first.
void opensAccountMaster(std::initializer_list<QWidget*> boxes, CallerTag callerTag,
                        std::function<void()> opening = {});

// The pick lists' back colour.
inline const QColor ListBack(255, 192, 255);

// The text of the list's current entry; empty when none is current.
QString currentText(const QListWidget* list);

// A box over its list as the bill screens type in it: Backspace trims, Enter on the
// empty box does as `emptyEnter` says (a box that must be filled opens the list once),
// and the box shows its focus colours. `o` brings the rest (refusal and actions).
PickList* boxPick(QLineEdit* box, QListWidget* list, PickList::Options o,
                  PickList::EmptyEnter emptyEnter = PickList::EmptyEnter::OpensOnce);

// The party name box over the party list: a refused character cuts the typed text back
// to the last match, Backspace trims, Enter on the empty box opens the list once. `o`
// brings the screen's actions (enter, take, escape). The box shows its focus colours and
// F3 opens the account master (after `opening`, when set).
PickList* partyPick(const PartyBoxes& boxes, QListWidget* list, PickList::Options o, CallerTag callerTag,
                    std::function<void()> opening = {});

// The payment account box over its list: Enter in the box or in the list hands the
// list's current entry to `taken`; Enter on the empty box with no list shown hands an
// empty name (a bill on credit). `o` brings the refusal and Esc.
PickList* payPick(QLineEdit* box, QListWidget* list, PickList::Options o, std::function<void(const QString&)> taken);

// The party's name and address in the boxes; the name through the pick list once it is
// made, so that its typed text follows.
void showParty(const PartyBoxes& boxes, PickList* pick, const trading::Party& party);
// The name and address as the boxes hold them, over the party's other values.
void readParty(const PartyBoxes& boxes, trading::Party& party);
// A new account the account master handed back: added to the party list, the list
// closed, the focus on the first address line.
void listNewAccount(const PartyBoxes& boxes, QListWidget* list, const QString& name);

// What the GST and the VAT bill screens do with their head, made once: the party (its
// value, its pick list, the code box, the account master's hand-back), the lists every
// bill offers (items, payment accounts, parties), the payment account, the item looked
// up for a line and the next number proposed through the store. Each screen gives its
// boxes and says where the keys go next; what a box does with a party is the same on
// every bill.
class BillHead : public QObject
{
public:
    // The screen's boxes and lists the head works in.
    struct Parts
    {
        PartyBoxes party;
        QListWidget* parties;
        QLineEdit* code;
        QListWidget* payAccounts;
        QLineEdit* payment;
        QListWidget* items;
    };
    BillHead(QWidget* form, Parts parts);

    // The party pick over the name box: `o` brings the screen's Enter, pick and Esc; the
    // typed text and the list's state are the head's. F3 opens the account master handed
    // `callerTag`, after `opening` when set.
    void pickParty(PickList::Options o, CallerTag callerTag, std::function<void()> opening = {});
    PickList* partyPick() const { return m_pick; }
    // The name as typed into the name box, and whether its list was opened.
    QString typedName() const { return m_pick ? m_pick->typed() : QString(); }
    bool partyListOpened() const { return m_pick && m_pick->opened() != 0; }

    // The party as the bill keeps it: its values, with the name and the address the boxes
    // hold now.
    trading::Party shownParty() const;
    // The party set another way than by typing: every value of the last one emptied first.
    void setParty(const trading::Party& party);
    // A party of the name alone, with no account's values (typed freely).
    void nameParty(const QString& name);
    // No party and nothing typed: a new bill.
    void clearParty();

    // Enter on a name, or a pick from the list: the account of the list's entry, else of
    // the typed name (then offered in the list). A name found nowhere stays as typed,
    // with its address and no account's values. False when the keys stay in the list
    // (a pick that names no account).
    bool takeParty(const QString& name, bool fromList);
    // What SAVE says of the name the box holds when the box's Enter refuses it: a name
    // no account holds, typed where only the accounts' names are taken, and not the one
    // set with the bill (reloaded, by its code, handed back); empty for a name the bill
    // may carry.
    QString partyRefusal() const;
    // Enter in the code box: the account of that name taken. A failed read is said.
    enum class Code { Taken, NotFound, Failed };
    Code takeCode();
    // An account's party taken by Enter: the party the bill names already stays as the
    // bill holds it.
    void takeAccountParty(const trading::Party& party);
    // A new account the account master handed back.
    void takeNewAccount(const QString& name, const QStringList& address, const QString& lst);

    // The item, payment-account and party lists refilled from the year, the party list of
    // the accounts `parties` names; the lists read are handed back for the screen's own
    // lists, none when the read failed.
    std::optional<trading::PickLists> fillLists(bool withCodes,
                                                trading::PartyAccounts parties = trading::PartyAccounts::Every);

    // The payment account of that name: shown in its box (through its pick `pay`), its
    // list put away. False when the year has no such account.
    bool takePayAccount(PickList* pay, const QString& name);
    // A reloaded bill keeps its stored payment while Enter passes over the account it was
    // stored with (`storedPayAccount`, empty for a new bill); the first other account
    // taken proposes the payment anew. Whether `account`, just taken, proposes one.
    void storedPayAccount(const QString& account) { m_storedPayAccount = account.trimmed(); }
    bool proposesPayment(const QString& account);

    // Enter on the payment: the typed payment read whole (any amount of whole rupees a
    // bill may hold, no sign), the box showing it grouped ("0" for none). None, with the
    // box's refusal shown, when it does not read (a payment with paise among them).
    std::optional<qint64> readPayment();

    // The item an entry names (its code, else its name; by its name alone when
    // `byNameOnly`); none, with `notFound` shown, when it names none.
    std::optional<trading::ItemMaster> findItem(const QString& entry, bool byNameOnly, const QString& notFound);

    // A new bill's number: the store's next (`next`), shown new in the number box. A number
    // that cannot be read is said and the box left empty, never guessed: a guess of 1
    // would propose a number a stored bill holds.
    static void proposeNumber(DocumentFlow& doc, const std::function<Result<qint64>(db::Tx&)>& next);

private:
    Parts m_parts;
    PickList* m_pick = nullptr;
    std::function<bool()> m_typesFreely;
    // The name of the party last set other than by typing (a reloaded bill's, a code's,
    // an admission's, a new account's): the bill may carry it as it stands.
    QString m_setName;
    trading::Party m_party;
    QString m_storedPayAccount;
};

} // namespace billhead
