/*
 * Reads colours, fonts, alignment and header texts from widget palettes and a grid's model,
 * without rendering anything; the cell readers share one lookup by role.
 */
#include "looks.h"

#include <QAbstractButton>
#include <QBrush>
#include <QTableView>

QColor backColor(const QWidget* w)
{
    if (qobject_cast<const QAbstractButton*>(w))
        return w->palette().color(QPalette::Button);
    return w->palette().color(QPalette::Base);
}

namespace {

QVariant cellData(const QTableView* grid, int row, int column, int role)
{
    return grid->model()->index(row, column).data(role);
}

} // namespace

QColor cellBackground(const QTableView* grid, int row, int column)
{
    // A cell that sets no background gives a default QBrush, whose colour is black, not the view's
    // base colour.
    return cellData(grid, row, column, Qt::BackgroundRole).value<QBrush>().color();
}

QColor cellForeground(const QTableView* grid, int row, int column)
{
    const QVariant v = cellData(grid, row, column, Qt::ForegroundRole);
    return v.isValid() ? v.value<QBrush>().color() : grid->palette().color(QPalette::Text);
}

QFont cellFont(const QTableView* grid, int row, int column)
{
    const QVariant v = cellData(grid, row, column, Qt::FontRole);
    // Attributes the cell's font leaves unset come from the grid's: one setting only bold keeps
    // the grid's family and size.
    return v.isValid() ? v.value<QFont>().resolve(grid->font()) : grid->font();
}

Qt::Alignment cellAlignment(const QTableView* grid, int row, int column)
{
    // With no alignment set, toInt gives 0, so no flags.
    return Qt::Alignment(cellData(grid, row, column, Qt::TextAlignmentRole).toInt());
}

QString headingText(const QTableView* grid, int column)
{
    return grid->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

QString lineNumber(const QTableView* grid, int row)
{
    return grid->model()->headerData(row, Qt::Vertical, Qt::DisplayRole).toString();
}
