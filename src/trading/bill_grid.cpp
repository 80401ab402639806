// The trading bill screens' shared item grid parts.
#include "trading/bill_grid.h"

#include "common/appstate.h"
#include "common/controls.h"
#include "core/money.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/events.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/twips.h"
#include "trading/bill_head.h"

#include <QLineEdit>
#include <QListWidget>

namespace billgrid {

EntryGrid::Column number(const char* title, int widthTwips, std::function<bool(int)> committed)
{
    return EntryGrid::Column{.title = QLatin1String(title),
                             .kind = EntryGrid::Kind::Number,
                             .widthTwips = widthTwips,
                             .committed = std::move(committed)};
}

void readsTyped(EntryGrid::Column& c, EntryGrid* const* grid, int column, Typed how)
{
    c.committed = [grid, column, how, then = std::move(c.committed)](int row) {
        EntryGrid* g = *grid;
        const QString text = g->text(row, column);
        const std::optional<double> v = how == Typed::Percent ? money::typedPercent(text) : money::typed(text);
        const bool zeroQuantity = how == Typed::Quantity && v && money::isZero(*v);
        if (text.trimmed().isEmpty() || (v && *v >= 0 && !zeroQuantity))
            return then ? then(row) : true;
        g->setText(row, column, QString());
        const QString title = g->column(column).title;
        MessageBox::show(zeroQuantity ? QStringLiteral("%1 CANNOT BE 0: \"%2\" WAS NOT TAKEN").arg(title, text.trimmed())
                                      : money::refusal(title, text),
                         MessageBox::OkOnly, MessageBox::Exclamation);
        g->setFocus(Qt::OtherFocusReason);
        g->moveTo(row, column);
        return false;
    };
}

void showItemMaster(const QString& callerTag)
{
    app().ScPickFlag = -1;
    app().CallerTag = callerTag;
    forms().show(QStringLiteral("FRMSC"));
}

void opensItemMaster(EntryGrid::Options& o, const QString& callerTag)
{
    o.keys.insert(Qt::Key_F3, [callerTag] { showItemMaster(callerTag); });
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
    billhead::onEscapeAndEnter(list, std::move(escape), std::move(take));
    return list;
}

void onFocus(EntryGrid* grid, int itemColumn, QListWidget* payList, QListWidget* partyList,
             std::function<void()> arrived)
{
    events::onGotFocus(grid, [=] {
        if (grid->currentRow() < 0)
            grid->setCurrentCell(0, itemColumn);
        payList->hide();
        partyList->hide();
        arrived();
    });
}

} // namespace billgrid
