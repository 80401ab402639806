#pragma once

#include "common/grid/entrygrid.h"
#include "common/grid/gridpicksearch.h"
#include "core/result.h"
#include "core/numtext.h"
#include "trading/counter/older_return.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

class PickList;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QRect;
class QWidget;

// What the counter sale and the older return screens share: the plain date box, Enter
// on a box, the item grid with its pick list over the description column, the grid's
// rows for the line rules, and the footer as SUNCAL leaves it.
namespace counterscreen {

inline const QString DateForm = QStringLiteral("dd-MM-yyyy");

// The date box is a plain box: "DD-MM-YYYY", also "DD/MM/YYYY" and "DDMMYYYY"; invalid
// otherwise.
QDate dateOf(const QString& text);
// The box takes only the keys of a date, and rewrites a valid date as "DD-MM-YYYY" when
// it is left.
void rewritesDate(QLineEdit* box);

// The counter and the older returns have no SAVE button: Enter in "VAT %" saves at once,
// so a note beside their buttons tells the clerk before he presses it.
QLabel* savesAtVatNote(QWidget* parent, const QRect& twips);

// The columns of the item grid: description, quantity, rate, amount, tax.
enum Col { ITEM, QTY, RATE, AMOUNT, TAX };

// The item grid: the description column opens the item list (Enter on an empty cell,
// or a typed character below a filled line, which finds the first item, the list's
// first entry included, that begins with it; Backspace shortens the search), Enter in
// its editor takes the item selected in the list once a letter is typed (or the typed
// text), a quantity or a rate entered works the line out again.
struct ItemGrid
{
    QStringList titles;   // the five headings
    QList<int> widths;    // twips
    EntryGrid::Options options;
    std::function<void(const QString& name)> take; // an item taken into the current line
    std::function<bool(int row, int column)> quantityEntered;
    // Enter on the description of an empty line below an empty line (the bill's lines
    // are above): where it goes instead of the row check's "INVALID SL.NO".
    std::function<void(int row)> enterBelowEmpty;
};
// Makes the grid (named MF2), its editor (Text2) and the pick search over `list`
// (its texts kept in `search`'s options), which it returns in `search`; Enter in the
// list takes its entry and gives the grid the focus.
EntryGrid* itemGrid(QWidget* parent, const ItemGrid& setup, QListWidget* list,
                    const GridPickSearch::Options& searchOptions, GridPickSearch** search);

// The party pick list under the party box, over the program-wide search texts; a
// name taken (Enter on the box, or from the list) goes to `take`. `emptyEnter` says
// what Enter on the empty box does: a sale that may go without a party goes on at once.
PickList* partyPick(QLineEdit* box, QListWidget* list, std::function<void()> take, PickList::EmptyEnter emptyEnter);

// A number cell of the grid read once by its column's own reader (the quantity as a
// quantity, the tax as a percent, the rate and amount as amounts): 0 for an empty cell
// and a value not above 0; a text the reader refuses is refused in words naming its
// line (from 1) and its column, never counted 0.
Result<double> cellFigure(const EntryGrid* grid, int row, int column);
Result<money::Paise> cellMoney(const EntryGrid* grid, int row, int column);
// The grid's rows, each number cell read once by cellFigure: the first refused cell
// refuses them all.
Result<QList<trading::older::GridLine>> gridLines(const EntryGrid* grid);

// A line's rate or amount as its cell shows it, and every figure of the footer: the one
// money form of every screen.
inline QString moneyCell(money::Paise amount) { return numtext::moneyText(amount); }

// Stored lines as the grid shows them, each line in the next row.
template <class Line>
EntryGrid::Rows rowsOf(const QList<Line>& lines)
{
    EntryGrid::Rows rows;
    for (const Line& l : lines)
        rows << QStringList{l.item, numtext::gridCellText(l.qty, false), moneyCell(l.rate), moneyCell(l.amount),
                            numtext::percentText(l.tax)};
    return rows;
}

// The footer after SUNCAL: "Disc %" shows "0" unless its percent is above 0, the amounts
// as moneyCell shows them.
struct FooterLabels
{
    QLineEdit* disc; // none: the box is left as typed
    QLabel* total;
    QLabel* discAmount;
    QLabel* vatAmount;
    QLabel* net;
    // What the net's whole-rupee rounding added or took off (ROUND OFF), where the
    // screen shows it; none on a screen without that line.
    QLabel* rounding = nullptr;
};
void showFooter(const FooterLabels& at, const trading::older::Figures& figures);
// A document's percents as its footer boxes read, each by the reader its box declares:
// a percent not above 0 is 0, a text the reader refuses is refused in its words.
Result<trading::older::Percents> percentsOf(const QLineEdit* disc, const QLineEdit* vat);

} // namespace counterscreen
