#pragma once

#include "appstatewatch.h"
#include "platform/forms/formregistry.h"

#include <QList>
#include <QString>
#include <QStringList>

class DateBox;
class QAbstractItemView;
class Form;
class PickList;
class QObject;
class QLineEdit;
class QTableView;
class QWidget;

// Driving forms as a user does: windows made active, boxes typed over, keys pressed.

// Makes the form's window the active one, so focus moves can be seen.
void activate(Form* form);
// Shows a form as the menu would, handed what its opener hands it, and makes it the
// active window.
template <class T> T* showActive(const HandOver& handOver = {})
{
    T* f = showForm<T>(handOver);
    activate(f);
    return f;
}

// Shows the form by name, handed what its opener hands it, without making it active:
// what its load does is the program's own.
Form* showForm(const QString& name, const HandOver& handOver = {});
template <class T> T* showForm(const HandOver& handOver = {})
{
    // What the test did before is checked; what the form's load does is the program's.
    const appstatewatch::ProgramStep step;
    return forms().show<T>(handOver);
}

// Opens the form as a list's or a ledger's Enter on a row does: loaded handed the
// number (and fromList), the number written into its box TXTKOT, shown handed the same
// and made the active window.
Form* openFromList(const QString& name, qint64 number, bool fromList = true);
template <class T> T* openFromList(qint64 number, bool fromList = true)
{
    const QString name = QString::fromLatin1(T::Name);
    if (!forms().has(name))
        registerForm<T>();
    return static_cast<T*>(openFromList(name, number, fromList));
}

// The master a screen's F3 opened saves `name`: the hand-back the screen gave it with
// the opening gets the name, as the master's save gives it. False when that master is
// not loaded or was opened with no hand-back.
bool masterSaves(const QString& master, const QString& name);

// Clicks into the box, clears it by keys and types the text.
void typeOver(QLineEdit* box, const QString& text);
// Clicks into the box, selects what it holds and types over it ("" empties it).
void retype(QLineEdit* box, const QString& text);
// Clicks into a date box, clears it with keys and types the text's digits; "" leaves it empty.
void typeDate(DateBox* box, const QString& text);

// The window's own close, as its title bar button or Alt+F4 asks it: the frame of a
// child of the main window, else the form's window. True when the window closed.
bool closeWindow(Form* form);

void pressEnter(QWidget* w);
// Presses Enter in whatever control holds the focus.
void pressEnter();
void pressEsc(QWidget* w);
// Types into whatever holds the focus at each key, as the clerk's fingers do: "\n" is
// Enter, "\b" Backspace, "↑" the Up arrow and "→" the Right arrow; false when no
// control holds the focus.
bool typeIntoFocus(const QString& keys);

// Presses Tab from whatever holds the focus until `target` holds it, as the clerk tabs
// to a control; false when a round of the window's controls never reaches it.
bool tabTo(QWidget* target);
// Clicks into the box; where the screen takes the click elsewhere (leaving a date box
// leads on to the party), goes on by Enter along the chain, with F2 from a grid's lines
// to the footer, until the box holds the keyboard; false when the chain never reaches it.
bool enterAlongTo(QWidget* box);
// The same keys from wherever the focus is now, with no click: every box before `box` on
// the chain is passed by Enter, as the clerk's keys pass it.
bool enterOnTo(QWidget* box);

// A click on a grid's cell, as the clerk's mouse puts the cursor there (and the focus
// into the grid, with the checks of the control it leaves).
void clickCell(QAbstractItemView* grid, int row, int column);
// The same click on a cell first scrolled into sight, as the clerk's scroll bars bring a
// cell the grid has scrolled away.
void clickCellInSight(QAbstractItemView* grid, int row, int column);

// Every cell text of a grid, row by row (an empty cell as "").
QList<QStringList> gridTexts(const QTableView* grid);

// The pick list a screen wired to its box (what the clerk has typed there, whether its
// list was opened), or null for a box without one.
PickList* pickListOf(const QObject* box);
