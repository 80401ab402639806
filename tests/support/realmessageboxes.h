#pragma once

#include "platform/forms/messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>

// Enter on an open box as the clerk presses it: the box brought to the front first when
// another window came up over it (the clerk's click on it), then the key to the control
// in the box that holds the focus, its default button.
inline void pressEnterOnBox(QMessageBox* box)
{
    if (QApplication::activeWindow() != box) {
        box->activateWindow();
        QApplication::setActiveWindow(box);
    }
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && box->isAncestorOf(focus) ? focus : box, Qt::Key_Return);
}

// Shows the program's real message boxes while it lives (no script): the next box that
// opens is answered with Enter, a key sent to it, after its text and text format are kept.
class RealMessageBoxes
{
public:
    RealMessageBoxes() : m_script(setMessageBoxScript(nullptr)) {}
    ~RealMessageBoxes() { setMessageBoxScript(m_script); }
    RealMessageBoxes(const RealMessageBoxes&) = delete;
    RealMessageBoxes& operator=(const RealMessageBoxes&) = delete;

    void answerNextWithEnter()
    {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                answerNextWithEnter();
                return;
            }
            texts << box->text();
            formats << box->textFormat();
            pressEnterOnBox(box);
        });
    }

    // The same answer, the Enter typed once the box is the window in front and holds
    // the focus, where the clerk's key goes.
    void answerNextWithEnterInFront()
    {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QWidget* at = QApplication::focusWidget();
            if (!box || !box->isActiveWindow() || !at || !box->isAncestorOf(at)) {
                answerNextWithEnterInFront();
                return;
            }
            texts << box->text();
            formats << box->textFormat();
            QTest::keyClick(at, Qt::Key_Return);
        });
    }

    QStringList texts;
    QList<Qt::TextFormat> formats;

private:
    MessageBoxScript* m_script;
};
