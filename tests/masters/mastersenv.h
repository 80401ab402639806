#pragma once

#include "common/appstate.h"
#include "formdriver.h"
#include "platform/forms/formregistry.h"
#include "yearenv.h"

#include <QApplication>
#include <QListWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace masterscreen {

// A click on a grid's cell, as the clerk's mouse puts the cursor there; a cell out of
// sight is scrolled to first, as the clerk's scroll bar brings it.
inline void clickCell(QTableView* grid, int row, int column)
{
    const QModelIndex cell = grid->model()->index(row, column);
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
}

} // namespace masterscreen

// A mouse click on a list entry, as the user picks it.
inline void clickEntry(QListWidget* list, int row)
{
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}
