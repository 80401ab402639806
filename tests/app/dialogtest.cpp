/*
 * Drives the period dialogs through the form registry and simulated keys. A test registers stub
 * forms under report names, sets the working year, activates a dialog and types into it;
 * shownStubs then tells which report opened, and unloadStubs clears the stubs away.
 */
#include "dialogtest.h"

#include "common/appstate.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "testenv.h"

#include <QApplication>
#include <QTest>

namespace dialogtest {

void registerStubs(const QStringList& names)
{
    // Each factory keeps its own copy of the name, since it can run after the loop has ended.
    for (const QString& name : names)
        forms().add(name, [name] { return new StubForm(name); });
}

QStringList shownStubs(const QStringList& names)
{
    QStringList shown;
    for (const QString& name : names)
        if (Form* f = forms().loaded(name); f && f->isVisible())
            shown << name;
    return shown;
}

void unloadStubs(const QStringList& names)
{
    for (const QString& name : names)
        forms().unload(name);
    settle();
}

void setWorkingYear()
{
    app().YearCode = 4;
    app().YearStart = yearStart();
    app().YearEnd = yearEnd();
}

void activate(Form* form)
{
    form->activateWindow();
    QApplication::setActiveWindow(form);
    settle();
}

void typeDate(DateBox* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    box->home(false);
    // Only digits are typed: "01/04/2025" goes in as 01042025, from the start of the emptied box.
    QString digits;
    for (QChar c : text)
        if (c.isDigit())
            digits += c;
    QTest::keyClicks(box, digits);
}

void pressEnter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
void pressEsc(QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }

} // namespace dialogtest
