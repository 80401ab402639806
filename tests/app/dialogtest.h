#pragma once

#include "platform/forms/form.h"

#include <QDate>
#include <QStringList>

class DateBox;
class QWidget;

// Helpers for driving the period dialogs as a user does.
namespace dialogtest {

// A report form that does not exist yet: registered under a target name, it tells
// which form a dialog's OK showed.
class StubForm : public Form
{
public:
    explicit StubForm(const QString& name) : Form(name, Kind::TopLevel) {}
};

void registerStubs(const QStringList& names);
// The stubs now loaded and visible.
QStringList shownStubs(const QStringList& names);
void unloadStubs(const QStringList& names);

// The working year 1 April 2025 to 31 March 2026, year code 4.
void setWorkingYear();
inline QDate yearStart() { return QDate(2025, 4, 1); }
inline QDate yearEnd() { return QDate(2026, 3, 31); }
inline QString today() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

// Makes the form's window the active one, so focus moves can be seen.
void activate(Form* form);
// Clears the box with keys and types the text's digits.
void typeDate(DateBox* box, const QString& text);
void pressEnter(QWidget* w);
void pressEsc(QWidget* w);

} // namespace dialogtest
