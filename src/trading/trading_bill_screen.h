#pragma once

#include "common/document/documentscreen.h"
#include "common/form/keys/accounttaker.h"
#include "common/form/keys/pickback.h"
#include "common/form/keys/sundrytaker.h"
#include "common/grid/picklist.h"
#include "core/result.h"
#include "platform/forms/form.h"
#include "trading/bill/bill_document.h"
#include "trading/bill/screen_kind.h"
#include "trading/bill_body.h"

#include <QSize>
#include <functional>

namespace billhead {
class BillHead;
}
namespace db {
class Tx;
}
class DateBox;
class DocumentFlow;
class EntryGrid;
class GridPickSearch;
class QKeyEvent;
class QLineEdit;
class QLabel;
class QListWidget;
class QPushButton;

// The one trading bill screen, of every kind: GST and VAT bills and their returns. It
// holds the boxes every bill shows under the same names (the number row, the party, the
// item grid with its list, the payment footer, the net and its round-off, REPRINT) and
// does what every bill does the same way: the load and the activation, the document
// flow, a new bill, the one unsaved question, the one Esc, QUIT and close, a list's
// hand-over, the save's message or print question, REPRINT, the account master's new
// account, the item master's item and the payment typed. What differs by kind (the item
// grid's columns and rules, the footer and its totals, the print) is its body, made
// from the kind; the body lays the shared boxes out in its own places.
class BillScreen : public Form, public AccountTaker, public SundryTaker
{
public:
    // A screen of `kind`, registered under its form name with its caption, its parts
    // made by `body`.
    BillScreen(const trading::ScreenKind& kind, const MakeBody& body);

    QLineEdit* TXTKOT = nullptr;
    DateBox* txtdt = nullptr;
    QLineEdit* TXTCODE = nullptr;
    QLineEdit* txtname = nullptr;
    QListWidget* wlist = nullptr;
    QLineEdit* TXTAD1 = nullptr;
    QLineEdit* TXTAD2 = nullptr;
    QLineEdit* Txtad3 = nullptr;
    EntryGrid* MF2 = nullptr;
    QLineEdit* Text2 = nullptr;
    QListWidget* List1 = nullptr;
    QLineEdit* TXTCHQDD = nullptr;
    QLineEdit* TXTPAYMOD = nullptr;
    QListWidget* tlist = nullptr;
    QLineEdit* TXTPAYMENT = nullptr;
    QLineEdit* TXTDUES = nullptr;
    // The net as the party is posted (whole rupees) and what the rounding added.
    QLabel* LBLNETAMT = nullptr;
    QLabel* LBLROUND = nullptr;
    QPushButton* CMDRP = nullptr; // REPRINT

    // What the screen's kind tells every part of it: its name, caption, store and words.
    const trading::ScreenKind& screenKind() const { return m_screen; }
    // The bill as the screen holds it, read once into its value: what SAVE stores, the
    // print after it prints and the unsaved question compares.
    trading::BillDocument document() const;
    // The screen's body as its kind made it; null when it is of another kind.
    template <class Part>
    Part* part() const
    {
        return dynamic_cast<Part*>(m_body);
    }

    // The new account goes into the party boxes with its GSTIN.
    void takeNewAccount(const QString& name, const QStringList& address, const QString& gstin) override;
    // A new sundry goes to a body that keeps sundries.
    void addToSundryList(const QString& name) override;
    void DATA_FLEX_SN(const QString& name) override;

    // What the body uses of the screen.
    billhead::BillHead& head() const { return *m_head; }
    PickList& pay() const { return *m_pay; }
    DocumentScreen<trading::BillDocument>& flow() const { return *m_document; }
    GridPickSearch& itemSearch() const { return *m_itemSearch; }
    PickBack& pick() { return m_pick; }
    // What payment vouchers paid on the loaded bill: the dues shown are net of it.
    money::Paise paidByVouchers() const { return m_paidByVouchers; }
    // A list's hand-over still waiting is spent.
    void dropHandOver() { m_fromList = false; }

    // The head over the boxes once they are made.
    void makeHead();
    // F2, F11 and Up in the date box and Up in the code box open the number box.
    void numberBoxKeys();
    // The payment box: the clerk's typing marked his, and a payment that does not read
    // refused when the box is left.
    void paymentKeys();
    // The payment account's pick over TXTPAYMOD and its list (`o`: its refusal and Esc):
    // the account taken proposes `proposal()` as the payment, except where a reloaded
    // bill keeps its stored payment or the clerk typed the payment himself (a typed part
    // payment stays however often the keys pass the account again), and the keys go on
    // to the payment; the dues follow the figure the box then holds. The blank entry
    // names no account: the keys go on and nothing changes.
    // A party that is a cash or bank account: `proposal(true)` is then asked for the whole
    // net, and a bare Enter on the empty box takes the party itself as the account.
    void pickPayment(PickList::Options o, std::function<QString(bool wholeNet)> proposal);
    // Enter in the code box: the account of that code taken, and the keys go on to the
    // grid (to `taken` where one is given); a code no account has goes on to `notFound`;
    // a failed read (said) keeps them.
    void takeCode(QWidget* notFound, QWidget* taken = nullptr);
    // The party picked from the party list; the keys go on to the grid once it names an
    // account.
    void takeListedParty();
    // The item search over the grid's item column and the item list; a typed name no
    // item begins with is refused with notFound. `emptyEnterShowsList`: an empty item
    // cell after the first shows the list before it takes an entry.
    void searchItems(int itemColumn, const QString& notFound, bool emptyEnterShowsList = false);
    // The item column's keys: typing searches the list, Enter on the empty cell opens it,
    // the editor's keys move in it. A row whose item may not change takes none of them.
    bool itemTyping(int row, const QString& text);
    bool itemGridEnter(int row);
    bool itemEditorKey(QKeyEvent* e, int column);
    // Enter in the item editor: the first Enter on an empty item cell of a bill takes the
    // list's first entry by its name alone; after it, an empty cell takes the list's
    // entry (or, where the search says so, shows the list first), a typed one the list's
    // entry while it shows, else the text.
    bool itemEditorEnter(int row, int column);
    // Enter on the payment: the typed payment read (whole rupees, shown grouped), the
    // body's figures follow it, then SAVE. A payment that does not read, or that SAVE
    // would refuse as more than the net, keeps the focus in the box. The bill value reads
    // its payment from the box, as every other figure.
    void paymentEnter();
    // The dues as the footer shows them: `dues` (the whole-rupee net less the bill's own
    // `payment`) less what vouchers paid. No figure while the payment is more than the
    // net, which the payment box and the save refuse (trading::paymentRefusal).
    void showDues(money::Paise payment, money::Paise dues);
    // Esc, QUIT and the close: an open list put away first, then the quit question over
    // a bill not saved; true when the screen was closed.
    bool escape();
    // The keys go on to the item grid.
    void toGrid();

protected:
    // The lists filled and put away, a new bill, then the body's first state.
    void Form_Load() override;
    // The screen at its size, its lists put away and refilled (a party or an item a
    // master added while the bill was open is offered), the body's activation; then a
    // list's hand-over: the number it wrote into the box is loaded once, and the keys go
    // on in the date box.
    void Form_Activate() override;
    // A list opened the screen for a stored bill: kept until the screen takes it.
    void Form_Shown() override;
    // A hand-over not yet taken goes with the screen.
    void Form_Unload() override;

private:
    // The party, item and payment lists, and the body's, put away.
    void hideLists();
    // A new bill: the screen emptied (`clearScreen`) and dated today, the store's next
    // number proposed in the number box, locked until F2, F11 or Up in the date box
    // opens it, then the body's figures and the bill kept as shown new, which is the
    // bill the unsaved question compares with.
    void BILLGEON();
    // The party, the item and payment picks, the lines, the party bill and the payment
    // emptied, nothing vouchers paid, then the body's parts.
    void clearScreen();
    // The screen holds a bill not saved: the bill gathered differs from the one shown
    // new or loaded, and is not a cancelled bill, which is never saved again.
    bool unsaved() const;
    // The document flow: a number loads the stored bill of the kind (`loadStored`), the
    // box checks what is stored under it, the unsaved question is `unsaved`, the keys go
    // back to the date after the number box or a declined save, the save goes through
    // the trading store, and a refusal puts the keyboard where it names (the date, a
    // line's QTY, else the payment). The save gathers `document()`, timed as it is
    // saved; after it, the kind's print question or the saved bill's net said, then a
    // new bill. A list's hand-over is loaded even when it names the bill on the screen.
    void makeDocument();
    // The stored bill of that number onto the screen, from nothing of the bill shown
    // before; false when none is stored. A cancelled bill is shown and said so.
    Result<bool> loadStored(qint64 number);
    // The stored bill of that number is on the screen: the flow names it, the unsaved
    // question compares with it from here on, and REPRINT prints it.
    void shownLoaded(qint64 number, bool cancelled);
    void saved(qint64 number, const trading::BillDocument& bill);
    // REPRINT: the bill last saved or loaded, read again from storage and printed as it
    // is stored, whatever the screen holds since.
    void reprint();
    // The item the item master saved after this screen's F3 goes, once, to the body when
    // the grid takes the focus on its item column or the screen is active again with the
    // grid there (the master left by Esc gives the screen back, not the grid's focus).
    // Taking the focus also puts the payment and the party lists away.
    void takesMasterItem();
    // The payment the box holds, checked as the save checks it: a text its reader
    // refuses, or a payment above the net (trading::paymentRefusal, in its words), is
    // refused and the keyboard kept in the box; false then. Enter and every other way out
    // of the box check by it.
    bool paymentTaken();
    // The party is a cash or bank account, paid in full (trading::partyDues).
    bool partyPaidInFull() const;

    trading::ScreenKind m_screen;
    BillBody* m_body = nullptr;
    billhead::BillHead* m_head = nullptr;
    PickList* m_pay = nullptr;
    DocumentScreen<trading::BillDocument>* m_document = nullptr;
    money::Paise m_paidByVouchers;
    // Opened by a list for the stored bill whose number it wrote into the box, until the
    // bill is taken.
    bool m_fromList = false;
    // The clerk typed into the payment box of the bill on the screen: no account taken
    // proposes a payment over his.
    bool m_paymentTyped = false;
    // The payment box's text changed since the box took the keyboard: leaving it, the
    // dues follow.
    bool m_paymentEdited = false;
    GridPickSearch* m_itemSearch = nullptr;
    // The item the item master saves after this screen's F3.
    PickBack m_pick;
    // Set by the first Enter on an empty item cell of a bill; a new bill clears it.
    bool FLAGWI = false;
    bool m_emptyEnterShowsList = false;
    int m_itemColumn = 0;
    int m_qtyColumn = 0;
    std::function<void()> m_takePicked;
    // The bill as shown new or loaded.
    trading::BillDocument m_shown;
    // The number of the last bill saved or loaded, which REPRINT prints as stored.
    qint64 m_printedNo = 0;
};
