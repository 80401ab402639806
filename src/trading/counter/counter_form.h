#pragma once

#include "common/billload.h"
#include "core/result.h"
#include "platform/forms/form.h"
#include "trading/counter/counter_screen.h"
#include "trading/counter/older_return.h"

#include <QDate>
#include <QHash>
#include <QRectF>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QPushButton;
class QSqlRecord;

namespace db {
class Tx;
}

// What the counter sale and the older return screens are made of and do alike: the
// number, date and party boxes, the item grid with its list, the footer and the three
// buttons; the number box and the Enter chain through them; the save, delete and
// reprint flow around each screen's own store and print. Each screen says what differs
// in its Document and gives its own steps below.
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
    QPushButton* Command2 = nullptr; // REPRINT
    QPushButton* Command4 = nullptr; // EXIT
    QPushButton* Command5 = nullptr; // DELETE

    enum Col { ITEM, QTY, RATE, AMOUNT, TAX };

protected:
    // What the shared flow says and does for one screen.
    struct Document
    {
        QString what;                    // "BILL", "RETURN": in the questions and messages
        bool asksToPrint = false;        // "PRINT INVOICE" after each save
        bool leavingNumberLoads = false; // else leaving the number box shows the document on screen again
        bool leavingVatWorksOut = false; // leaving "VAT %" works the footer out
        bool marksReprint = false;       // ReprintOn is set while REPRINT prints
        bool asksToDelete = false;       // DELETE asks before it removes the stored document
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

    // The screen's own steps.
    virtual void CLEAR_FIELDS() = 0;
    virtual void TOTCAL() = 0;
    virtual void SAVE() = 0;
    virtual void deleteDocument() = 0;
    // Prints the document last saved or loaded; false when it did not print.
    virtual bool PRT() = 0;
    // false: no such document.
    virtual bool load(qint64 number) = 0;
    // Lines typed since the last load or save.
    virtual bool unsavedLines() const = 0;
    // The screen made ready for the next document.
    virtual void nextDocument() = 0;

    // The number box with Enter and leaving it, Enter in the date box, the date rewritten.
    void wireNumberAndDate();
    // The party pick (a name taken goes to `takeParty`), the footer boxes (Enter in
    // "VAT %" saves) and the three buttons.
    void wirePartyAndFooter(std::function<void()> takeParty);
    // List1 and the item grid MF2 (with Text2) of 104 fixed lines typed by character:
    // F2 goes to "Disc %", each edit works the totals out.
    void makeItemGrid(const ItemGridLayout& layout);

    void SUNCAL();
    // Quantity or rate entered: the line's amount again, then the totals.
    bool quantityEntered(int row);
    // The row filled from the item master: its name, quantity 1, the price as rate and
    // amount, its tax.
    void fillLine(int row, const QSqlRecord& item);
    // A known party taken: the list goes and the cursor goes to the first item.
    void partyTaken(const QString& name);
    // The footer boxes and amounts emptied, "VAT %" back to the year's percent.
    void clearFooter();
    // A stored document's number, date and party in their boxes (while filling).
    void showHeader(qint64 number, const QDate& date, const QString& party);

    // Before a save: false after saying why the date or the lines refuse it.
    bool maySave(const QDate& date, bool noLines);
    // The store run in one unit of work; none after saying why it failed.
    std::optional<qint64> stored(const std::function<Result<qint64>(db::Tx&)>& store);
    // After a save: the print question when the screen asks it, then the next document.
    void printedAndNext();
    // The loaded document deleted in one unit of work, after asking where the screen
    // asks; false after saying that none is loaded, that it failed, or that none is
    // stored under its number, and when the clerk said No.
    bool removed(const std::function<Status(db::Tx&, qint64)>& remove);

    const Document m_document;
    billload::ShownDocument m_doc;
    std::unique_ptr<counterscreen::NumberBox> m_number;
    PickList* m_party = nullptr;
    GridPickSearch* m_items = nullptr;
    trading::older::LineTotals m_totals;
    trading::older::Footer m_footer;
    QString m_itemTyped, m_itemKept;
    int m_itemLastMatch = 0;
    bool m_filling = false;

private:
    void reprint();
};
