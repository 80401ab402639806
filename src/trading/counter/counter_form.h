#pragma once

#include "common/document/documentscreen.h"
#include "platform/forms/form.h"
#include "trading/counter/counter_screen.h"
#include "trading/counter/older_return.h"

#include <QDate>
#include <QHash>
#include <QRectF>
#include <QStringList>
#include <functional>

class QPushButton;
class QSqlRecord;

// What the counter sale and the older return screens are made of and do alike: the
// number, date and party boxes, the item grid with its list, the footer and the three
// buttons, and the Enter chain through them. The number box, save, delete and the quit
// question are the document flow's (DocumentScreen), which each screen configures
// with its own hooks; what differs in the layout it says in its Document.
class CounterForm : public Form
{
    Q_OBJECT
public:
    QLineEdit* TXTKOT = nullptr;
    QLineEdit* txtdt = nullptr;
    QLineEdit* txtname = nullptr;
    QListWidget* wlist = nullptr;
    EntryGrid* MF2 = nullptr;
    QLineEdit* Text2 = nullptr;
    QListWidget* List1 = nullptr;
    QLineEdit* TXTDISP = nullptr;
    QLineEdit* TXTTXP = nullptr;
    QLabel* lbltot = nullptr;
    QLabel* LBLDISAMT = nullptr;
    QLabel* LBLSVAMT = nullptr;
    QLabel* LBLNETAMT = nullptr;
    QLabel* LBLRNDAMT = nullptr; // ROUND OFF, on a screen that shows it
    QPushButton* Command2 = nullptr; // REPRINT
    QPushButton* Command4 = nullptr; // EXIT
    QPushButton* Command5 = nullptr; // DELETE

    enum Col { ITEM, QTY, RATE, AMOUNT, TAX };

protected:
    // What the shared layout does for one screen, and the screen's own steps it calls.
    struct Document
    {
        // The lines' totals worked out again (after each edit of the grid).
        std::function<void()> totals;
        // REPRINT: the stored document loaded again and printed by the same function as
        // the print after a save; false when it did not print.
        std::function<bool()> reprint;
        // The screen made ready for the next document.
        std::function<void()> next;
        // REPRINT readies the screen for the next document once it has printed; false:
        // the reprinted document stays on the screen (to be deleted, say).
        bool reprintClears = true;
    };
    // Where the item list and the grid stand (twips), the grid's headings and widths,
    // the screen's own grid keys beside F2, and what takes an item into the current line.
    struct ItemGridLayout
    {
        QRectF list;
        QRectF grid;
        QStringList titles;
        QList<int> widths;
        QHash<int, std::function<void()>> keys;
        std::function<void(const QString& name)> take;
    };

    CounterForm(const QString& name, Document document);

    // The document flow over the number box, configured by the screen's hooks and what
    // every counter screen shares: Enter in the box takes the typed number and goes on
    // to the date once it is taken (a number refused as not found keeps the keyboard in
    // the box), leaving it takes it as the hooks say, a number without a document is
    // the new document's, a number another screen writes into the box is loaded at
    // once, DELETE says when nothing was stored under the number and that it deleted.
    // Then Enter in the date box and the date rewritten; Esc in either box leaves as
    // EXIT does.
    template <class Doc>
    void wireNumberAndDate(typename DocumentScreen<Doc>::Hooks hooks)
    {
        counterHooks(hooks);
        hooks.numberDone = [this] { txtdt->setFocus(Qt::OtherFocusReason); };
        hooks.dateBox = txtdt;
        // Every new document is dated on the proposed day, never on a loaded one's.
        hooks.showDate = [this](const QDate& day) { txtdt->setText(day.toString(counterscreen::DateForm)); };
        hooks.newDate = DocumentFlow::NewDate::Proposed;
        wireNumberAndDate(new DocumentScreen<Doc>(TXTKOT, std::move(hooks)));
    }
    // The party pick (a name taken goes to `takeParty`; Enter on the empty box as
    // `emptyParty` says), the footer boxes (Enter in
    // "VAT %" saves) and the three buttons: DELETE and EXIT through the document flow.
    void wirePartyAndFooter(std::function<void()> takeParty, PickList::EmptyEnter emptyParty);
    // List1 and the item grid MF2 (with Text2) of 104 fixed lines typed by character:
    // F2 goes to "Disc %", F7 takes the current line off, each edit works the whole
    // footer out (SUNCAL).
    void makeItemGrid(const ItemGridLayout& layout);

    // The footer worked out; FooterOnly leaves the "Disc %" box as typed (while a key
    // is typed there), else an empty one shows 0.
    enum FooterWrite { BoxesToo, FooterOnly };
    void SUNCAL(FooterWrite write = BoxesToo);
    // What Enter on an empty line below an empty one says when no line is typed yet.
    static inline const QString NoItemYet = QStringLiteral("NO ITEM ON THE BILL YET: TYPE AN ITEM ON LINE 1");
    void enterBelowEmpty();
    // Quantity or rate entered (in `column`): the line's amount again, then the totals.
    // The cell refused a quantity or rate whose line would be past the largest amount.
    bool quantityEntered(int row, int column);
    // The row filled from the item master: its name, quantity 1, the price as rate and
    // amount, its tax; the footer follows.
    void fillLine(int row, const QSqlRecord& item);
    // A known party taken: the list goes and the cursor goes to the first item.
    void partyTaken(const QString& name);
    // The default VAT percent of the settings (RPT.VATP), read as the screen opens: 0
    // without a row or when it cannot be read; a Null keeps the one the screen had.
    void readVatPct();
    // The footer boxes and amounts emptied, "VAT %" back to the default percent.
    void clearFooter();
    // A stored document's date and party in their boxes; the number box is the flow's.
    void showHeader(const QDate& date, const QString& party);

    // SAVE's reading: the percent boxes read as typed (a text that is no percent is
    // refused at its box), the screen read by `gather` (the footer already follows every
    // change; a cell its reader refuses is refused in its words), then refused after
    // saying why its date or its lines refuse it.
    template <class Gather>
    auto readForSave(Gather gather) -> decltype(gather())
    {
        if (!percentsRead())
            return DocumentFlow::refusalSaid();
        auto read = gather();
        if (!read) {
            sayRefused(read.status());
            return DocumentFlow::refusalSaid();
        }
        if (!savable(read->date, read->lines.isEmpty()))
            return DocumentFlow::refusalSaid();
        return read;
    }
    // After a save: the print question when the screen asks it (Yes runs `print`, which
    // prints the saved document), then the next document.
    void printedAndNext(bool asksToPrint, const std::function<bool()>& print);

    const Document m_document;
    // Where Enter in the date box goes: the party box unless the screen says otherwise.
    QWidget* m_afterDate = nullptr;
    DocumentFlow* m_screen = nullptr;
    PickList* m_party = nullptr;
    GridPickSearch* m_items = nullptr;
    trading::older::LineTotals m_totals;
    trading::older::Footer m_footer;
    // The percents the footer last took from its boxes (a box left, Enter).
    trading::older::Percents m_taken;
    // The percents the footer boxes read.
    Result<trading::older::Percents> percents() const;
    // The grid's lines and the percents, each figure read by its own reader: the first
    // one refused refuses the document, in the reader's words.
    struct TypedFigures
    {
        QList<trading::older::GridLine> rows;
        trading::older::Percents percents;
    };
    Result<TypedFigures> typedFigures() const;
    // The percent "VAT %" starts each document with.
    double m_vatPct = 0;

private:
    static void counterHooks(DocumentFlow::Hooks& hooks);
    // False after refusing, at its box, a percent box whose text is no percent.
    bool percentsRead();
    bool discountRead();
    void wireNumberAndDate(DocumentFlow* screen);
    void reprint();
    // Says why the screen's reading refused a save.
    static void sayRefused(const Status& refused);
    // False after saying why the date or the lines refuse a save.
    bool savable(const QDate& date, bool noLines);
};
