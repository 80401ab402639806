#pragma once

#include <QDate>
#include <QString>

// The message for a date outside a financial year, shared by the date boxes and the
// stores that refuse such a date.
namespace datecheck {

// "DATE MUST BE" with the year's first and last day as DD/MM/YYYY.
QString yearMessage(const QDate& start, const QDate& end);

} // namespace datecheck
