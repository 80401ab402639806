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

// A cheque or bank date box holds a real date as DD/MM/YYYY, or nothing (blanks, the
// empty date box) where the cheque is optional: empty when the text passes, else the
// refusal the box's Enter, the save and the store all give.
QString chequeDateRefusal(const QString& text);
// The text a cheque date is stored as: DD/MM/YYYY, or empty for none.
QString chequeDateText(const QString& text);

} // namespace datecheck
