#pragma once

#include <QDate>
#include <QString>

// The message for a date outside a financial year, shared by the date boxes and the
// stores that refuse such a date.
namespace datecheck {

// "DATE MUST BE" with the year's first and last day as DD/MM/YYYY.
QString yearMessage(const QDate& start, const QDate& end);

// The day a new document proposes: today, or, when today lies outside the working year
// (a year selected ahead of or behind today), the year's first or last day, whichever
// is nearer, so that Enter takes the proposal. A year without days proposes today.
QDate proposedDay(const QDate& start, const QDate& end, const QDate& today = QDate::currentDate());

} // namespace datecheck
