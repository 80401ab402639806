#pragma once

#include "common/document/documentscreen.h"
#include "common/form/accounttaker.h"
#include "common/form/pickback.h"
#include "common/grid/picklist.h"
#include "core/result.h"
#include "platform/forms/form.h"
#include "trading/bill/bill_document.h"
#include "trading/bill/screen_kind.h"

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
class QListWidget;
class QPushButton;

// The screen under the GST and the VAT trading bills: the boxes both show under the same
// names (the number row, the party, the item grid with its list, the payment footer and
// REPRINT), the bill head over them, and what both do with them the same way: the load
// and the activation, a new bill, the account master's new account, a list's hand-over,
// the item master's item, the payment typed. Each bill screen lays these out in its own
// places and keeps its own grid's columns, totals, store and print.
class BillScreen : public Form, public AccountTaker
{
public:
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
    QPushButton* CMDRP = nullptr; // REPRINT

    // What the screen's kind tells every part of it: its name, caption, store and words.
    const trading::ScreenKind& screenKind() const { return m_screen; }
    // The bill as the screen holds it, read once into its value: what SAVE stores, the
    // print after it prints and the unsaved question compares.
    virtual trading::BillDocument document() const = 0;

    // The new account goes into the party boxes with its GSTIN.
    void takeNewAccount(const QString& name, const QStringList& address, const QString& gstin) override;

protected:
    // A screen of `kind`, registered under its form name with its caption; `twips`: the
    // screen's size, set on every activation.
    BillScreen(const trading::ScreenKind& kind, QSize twips);

    // The lists filled and put away, a new bill, then the screen's own first state
    // (`loaded`).
    void Form_Load() override;
    // The screen at its size, its lists put away and refilled (a party or an item a
    // master added while the bill was open is offered), then `activated`; then a list's
    // hand-over: the number it wrote into the box is loaded once, and the keys go on in
    // the date box.
    void Form_Activate() override;
    // A hand-over not yet taken goes with the screen.
    void Form_Unload() override;
    virtual void loaded() {}
    virtual void activated() {}
    // The lists every bill offers, refilled from the year.
    virtual void fillLists();
    // The party, item and payment lists put away.
    virtual void hideLists();

    // A new bill: the screen emptied (`clearScreen`) and dated today, the store's next
    // number (`nextNumber`) proposed in the number box, locked until F2, F11 or Up in the
    // date box opens it, then the screen's totals and the bill kept as shown new
    // (`newBillShown`), which is the bill the unsaved question compares with.
    void BILLGEON();
    // The party, the item and payment picks, the lines, the party bill and the payment
    // emptied, and nothing vouchers paid; each screen empties its own parts after them.
    virtual void clearScreen();
    virtual Result<qint64> nextNumber(db::Tx& tx) = 0;
    virtual void newBillShown() = 0;

    // The screen holds a bill not saved: the bill gathered differs from the one shown
    // new or loaded (`changed`), and is not a cancelled bill, which is never saved again.
    bool unsaved() const;
    bool changed() const;
    // The stored bill of that number is on the screen: the flow names it, the unsaved
    // question compares with it from here on, and REPRINT prints it.
    void shownLoaded(qint64 number, bool cancelled = false);

    // Esc, QUIT and the close: an open list put away first (`hideOwnList` for the
    // screen's own), then the quit question over a bill not saved; true when the screen
    // was closed.
    bool escape();
    virtual bool hideOwnList() { return false; }

    // The bill stored under `number`, printed from its value alone.
    virtual void print(qint64 number, const trading::BillDocument& bill) = 0;
    // REPRINT: the bill last saved or loaded, read again from storage and printed as it
    // is stored, whatever the screen holds since.
    void reprint();

    // A list opened the screen for a stored bill: kept until the screen takes it.
    void Form_Shown() override;

    // The head over the boxes once they are made.
    void makeHead();
    // The payment account's pick over TXTPAYMOD and its list (`o`: its refusal and Esc):
    // the account taken proposes `proposal()` as the payment, except where a reloaded
    // bill keeps its stored payment, and the keys go on to the payment. The blank entry
    // names no account: the keys go on and nothing changes.
    void pickPayment(PickList::Options o, std::function<QString()> proposal);
    // Enter in the code box: the account of that code taken, and the keys go on to the
    // grid; a code no account has goes on to `notFound`; a failed read (said) keeps them.
    void takeCode(QWidget* notFound);
    // The party picked from the party list; the keys go on to the grid once it names an
    // account.
    void takeListedParty();
    // The keys go on to the item grid.
    virtual void toGrid() = 0;

    // The item search over the grid's item column and the item list; a typed name no
    // item begins with is refused with notFound.
    void searchItems(int itemColumn, const QString& notFound);
    // The item the item master saved after this screen's F3 (`m_pick`) goes, once, to
    // `fill` when the grid takes the focus on its item column or the screen is active
    // again with the grid there (the master left by Esc gives the screen back, not the
    // grid's focus). Taking the focus also puts the payment and the party lists away.
    void takesMasterItem(std::function<void(const QString& item)> fill);
    // The item column's keys: typing searches the list, Enter on the empty cell opens it,
    // the editor's keys move in it. A row whose item may not change takes none of them.
    bool itemTyping(int row, const QString& text);
    virtual bool typedOnItem(const QString& text);
    bool itemGridEnter(int row);
    bool itemEditorKey(QKeyEvent* e, int column);
    // Enter in the item editor: the first Enter on an empty item cell of a bill takes the
    // list's first entry by its name alone; after it, an empty cell takes the list's
    // entry (or, where `m_emptyEnterShowsList`, shows the list first), a typed one the
    // list's entry while it shows, else the text.
    bool itemEditorEnter(int row, int column);
    // The entry taken for the editor's row.
    virtual void itemEntered(const QString& entry, int row, bool firstByName) = 0;

    // Enter on the payment: the typed payment read (whole rupees, shown grouped), then the
    // screen's own step. A payment that does not read keeps the focus in the box. The bill
    // value reads its payment from the box, as every other figure.
    void paymentEnter();
    // The payment kept: the screen shows its dues and saves the bill.
    virtual void paymentKept() = 0;

    // The document flow as every trading bill takes it, for bills of the screen's kind: a
    // number loads the stored bill of the kind (`loadStored`), the box checks what is stored
    // under it, the unsaved question is `unsaved`, the keys go back to the date after the
    // number box or a declined save, the save goes through the trading store, and a
    // refusal puts the keyboard where it names (the date, a line's QTY at `qtyColumn`,
    // else the payment). The save gathers `document()`, timed as it is saved; after it,
    // the kind's print question or the saved bill's net said, then a new bill. A list's
    // hand-over is loaded even when it names the bill on the screen. Each screen adds
    // its texts, then makes its flow (`makeDocument`).
    DocumentScreen<trading::BillDocument>::Hooks billHooks(int qtyColumn);
    void makeDocument(DocumentScreen<trading::BillDocument>::Hooks hooks);
    // The stored bill of that number onto the screen; false when none is stored.
    virtual Result<bool> loadStored(qint64 number) = 0;

    billhead::BillHead* m_head = nullptr;
    // The payment account's pick over TXTPAYMOD and its list.
    PickList* m_pay = nullptr;
    // The screen's document flow: its number box, load, save and quit question.
    DocumentScreen<trading::BillDocument>* m_document = nullptr;
    // What payment vouchers paid on the loaded bill: the dues shown are net of it.
    money::Paise m_paidByVouchers;
    // Opened by a list for the stored bill whose number it wrote into the box, until the
    // bill is taken.
    bool m_fromList = false;
    GridPickSearch* m_itemSearch = nullptr;
    // The item the item master saves after this screen's F3.
    PickBack m_pick;
    // Set by the first Enter on an empty item cell of a bill; a new bill clears it.
    bool FLAGWI = false;
    bool m_emptyEnterShowsList = false;

private:
    void saved(qint64 number, const trading::BillDocument& bill);

    trading::ScreenKind m_screen;
    // The bill as shown new or loaded.
    trading::BillDocument m_shown;
    // The number of the last bill saved or loaded, which REPRINT prints as stored.
    qint64 m_printedNo = 0;
    QSize m_twips;
    int m_itemColumn = 0;
    std::function<void()> m_takePicked;
};
