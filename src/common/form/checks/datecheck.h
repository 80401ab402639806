#pragma once

#include "common/firm/working.h"
#include "common/form/checks/yearcheck.h"

#include <QDate>
#include <QString>

class DateBox;
class QLineEdit;

// The date-box Enter rule shared by the period dialogs and the entry forms: the text
// must be a real date ("DATE IS NOT VALIED"), and, where asked, inside the working
// year ("DATE MUST BE" with the year's first and last day). Each failure shows its
// message and leaves the focus in the box.
namespace datecheck {

// True when the box holds a valid date (and, with yearCheck, one inside YearStart to
// YearEnd, both ends included). On failure the message is shown and the box keeps
// the focus.
bool enterCheck(DateBox* box, bool yearCheck);

// The same rules without a box, over the given year: "" when the text passes, else the
// message.
QString problem(const YearState& year, const QString& boxText, bool yearCheck);

// The rule of every date box Enter leaves without a check of its form's own: a box that
// holds an impossible date (31/02, a half-typed date) is refused with the message and
// keeps the keyboard; true when the box may be left. An empty box is left to its form.
bool impossibleRefused(DateBox* box);
// The same rule for a plain box that holds a date in its screen's own form: `date` is
// the box's text as that screen reads it (the reading its save takes).
bool impossibleRefused(QLineEdit* box, const QDate& date);

// The Enter rule of a cheque or bank date box (chequeDateRefusal): a box that holds no
// real date and is not empty is refused with the message and keeps the keyboard; true
// when the box may be left.
bool chequeDateRefused(DateBox* box);

} // namespace datecheck
