// The trading bill screens' shared item grid parts.
#include "trading/bill_grid.h"

#include "common/grid/cellreader.h"
#include "common/form/keys/controls.h"
#include "common/form/keys/pickback.h"
#include "core/money.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"
#include "trading/bill_head.h"

#include <QLineEdit>
#include <QListWidget>

namespace billgrid {

// Builds the number columns of an item grid, guards their values, and wires the grid's keys, focus
// and item list for the bodies that use it. The column helpers work on a column's description,
// while the rest act on a grid or form that already exists. Nothing is kept here between calls:
// the closures hold the caller's pointers and references, so what these point to must outlive the
// widgets using them.
EntryGrid::Column number(const char* title, int widthTwips, std::function<bool(int)> committed)
{
    return EntryGrid::Column{.title = QLatin1String(title),
                             .kind = EntryGrid::Kind::Number,
                             .widthTwips = widthTwips,
                             .committed = std::move(committed)};
}

void refusesLinePastLimit(EntryGrid::Column& c, EntryGrid* const* grid, int column, int qtyColumn, int rateColumn,
                          cellreader::Typed how)
{
    // The column's earlier check moves into the new one and still runs first, so it must be set
    // before this call. `grid` points to the caller's pointer, which is followed only when a value
    // is checked, so the grid may be made after its columns.
    c.accepts = [read = std::move(c.accepts), grid, column, qtyColumn, rateColumn, how,
                 title = c.title](int row, const QString& text) {
        if (read && !read(row, text))
            return false;
        const EntryGrid* g = *grid;
        const double typed = *cellreader::read(text, title, how).figure();
        // The same check serves both columns: 5 typed as quantity beside a held rate of 200 tests
        // 1000, and so does 200 typed beside a held 5.
        const int otherColumn = column == qtyColumn ? rateColumn : qtyColumn;
        const auto other =
            cellreader::readHeld(g->text(row, otherColumn), g->column(otherColumn).title, cellreader::Typed::Figure);
        // With no readable figure in the other cell the product can't be tested, so the typed
        // value is refused.
        if (!other)
            return false;
        if (money::fits(typed * *other))
            return true;
        MessageBox::show(QStringLiteral("%1 x %2 IS TOO LARGE FOR ONE LINE: \"%3\" WAS NOT TAKEN")
                             .arg(g->column(qtyColumn).title, g->column(rateColumn).title, text.trimmed()),
                         MessageBox::OkOnly, MessageBox::Exclamation);
        return false;
    };
}

QString missingQuantityRefusal(int line)
{
    return QStringLiteral("LINE %1 HAS NO QTY.: TYPE ITS QUANTITY").arg(line);
}

bool refusesMissingQuantity(EntryGrid* grid, int row, int itemColumn, int qtyColumn)
{
    // Spaces alone count as empty in both cells, but a typed 0 counts as a quantity here.
    if (row < 0 || grid->text(row, itemColumn).trimmed().isEmpty() || !grid->text(row, qtyColumn).trimmed().isEmpty())
        return false;
    MessageBox::show(missingQuantityRefusal(row + 1), MessageBox::OkOnly, MessageBox::Exclamation);
    grid->moveTo(row, qtyColumn);
    grid->setFocus(Qt::OtherFocusReason);
    return true;
}

void showItemMaster(CallerTag callerTag, PickBack& pick, QObject* owner)
{
    pick.expect();
    forms().show(QStringLiteral("FRMSC"), HandOver{.caller = callerTag, .picked = pick.receiver(owner)});
}

void opensItemMaster(EntryGrid::Options& o, CallerTag callerTag, PickBack& pick, QObject* owner)
{
    // `pick` is captured by reference and used at each F3, so it must live as long as the grid's
    // keys.
    o.keys.insert(Qt::Key_F3, [callerTag, &pick, owner] { showItemMaster(callerTag, pick, owner); });
}

QLineEdit* place(EntryGrid* grid, const char* name, const char* editorName, const QRectF& at)
{
    grid->setObjectName(QLatin1String(name));
    grid->setGeometry(twips::rect(at.x(), at.y(), at.width(), at.height()));
    grid->editor()->setObjectName(QLatin1String(editorName));
    return grid->editor();
}

QListWidget* itemList(QWidget* form, double left, std::function<void()> escape, std::function<void()> take)
{
    QListWidget* list = controls::list(form, "List1", {left, 3000, 6000, 1800}, QFont(), billhead::ListBack);
    events::onEscape(list, std::move(escape));
    events::onEnter(list, std::move(take));
    return list;
}

void onFocus(EntryGrid* grid, int itemColumn, QListWidget* payList, QListWidget* partyList,
             std::function<void()> arrived)
{
    events::onGotFocus(grid, [=] {
        // Only a grid with no current cell is moved, so a clerk coming back stays on the cell they
        // left; `arrived` runs last and can count on a current row.
        if (grid->currentRow() < 0)
            grid->setCurrentCell(0, itemColumn);
        payList->hide();
        partyList->hide();
        arrived();
    });
}

} // namespace billgrid
