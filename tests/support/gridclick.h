#pragma once

#include <QAbstractItemView>
#include <QTest>

// Clicks the middle of a grid's cell as the clerk's mouse does: the focus and the
// current cell move there, with the checks of whatever held the focus before.
inline void clickCell(QAbstractItemView* grid, int row, int column)
{
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}
