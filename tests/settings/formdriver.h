#pragma once

#include "platform/forms/formregistry.h"
#include "testenv.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

// Shows a form as the active window, as the menu would.
template <class T> T* openForm()
{
    T* f = forms().show<T>();
    f->activateWindow();
    QApplication::setActiveWindow(f);
    settle();
    return f;
}

// Clicks into a box, selects what it holds and types over it ("" empties it).
inline void retype(QLineEdit* box, const QString& text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Presses Enter in whatever control holds the focus.
inline void pressEnter()
{
    QWidget* w = QApplication::focusWidget();
    if (w)
        QTest::keyClick(w, Qt::Key_Return);
}
