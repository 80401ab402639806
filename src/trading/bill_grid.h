#pragma once

#include "common/form/keys/callertag.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"

#include <QRectF>
#include <QString>
#include <functional>

class QLineEdit;
class QListWidget;
class QWidget;

// The item grid parts the GST and the VAT bill bodies share: number columns, F3 to the
// item master, the grid's place, the item list under it and what the grid does when it
// takes the focus. Each body keeps its own columns and item rules.
class PickBack;
class QObject;

namespace billgrid {

// A number column: its title, its width in twips and what runs once Enter wrote it.
EntryGrid::Column number(const char* title, int widthTwips, std::function<bool(int)> committed = nullptr);

// The quantity or rate column `column` of the grid `*grid` (its quantity and rate at
// `qtyColumn` and `rateColumn`) refuses, before the cell takes it, a value whose line
// (quantity x rate) would be past the largest amount a line holds (money::MaxAmount),
// with a message naming the text; the cell keeps what it held. The column's reader
// (`how`, set first by cellreader::readsTyped) refuses what it refuses before that.
void refusesLinePastLimit(EntryGrid::Column& c, EntryGrid* const* grid, int column, int qtyColumn, int rateColumn,
                          cellreader::Typed how);

// A described line whose quantity cell is empty: said with the line's number, the cursor
// put on that quantity; false for a line that holds one, or no item. The grids' Enter on
// an empty QTY. and the pop-ups a line's figures open ask it first.
bool refusesMissingQuantity(EntryGrid* grid, int row, int itemColumn, int qtyColumn);
QString missingQuantityRefusal(int line);

// F3 on the grid opens the item master under `callerTag`; the item the master saves
// waits in `pick` (a member of `owner`, the bill screen) until the grid takes the focus
// again.
void opensItemMaster(EntryGrid::Options& o, CallerTag callerTag, PickBack& pick, QObject* owner);
// The same master by F3 from the grid's editor or its item list.
void showItemMaster(CallerTag callerTag, PickBack& pick, QObject* owner);

// The grid and its editor named and placed (twips); returns the editor.
QLineEdit* place(EntryGrid* grid, const char* name, const char* editorName, const QRectF& at);

// The item list "List1" under the grid, 6000 twips wide from `left`: Esc in it runs
// `escape`, Enter runs `take`.
QListWidget* itemList(QWidget* form, double left, std::function<void()> escape, std::function<void()> take);

// The grid taking the focus: on the first row's item cell when no cell is current, the
// payment and party lists closed, then `arrived` (the item master's hand-back).
void onFocus(EntryGrid* grid, int itemColumn, QListWidget* payList, QListWidget* partyList,
             std::function<void()> arrived);

} // namespace billgrid
