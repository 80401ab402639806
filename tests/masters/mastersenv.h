#pragma once

#include "common/firm/appstate.h"
#include "formdriver.h"
#include "platform/forms/formregistry.h"
#include "yearenv.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

// A mouse click on a list entry, as the user picks it.
inline void clickEntry(QListWidget* list, int row)
{
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}
