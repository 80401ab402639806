#pragma once

#include <QDate>
#include <QString>

// The working year the period dialogs are tried in: 1 April 2025 to 31 March 2026,
// year code 4.
void setWorkingYear();
inline QDate yearStart() { return QDate(2025, 4, 1); }
inline QDate yearEnd() { return QDate(2026, 3, 31); }
// Today as a date box shows it.
inline QString today() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }
