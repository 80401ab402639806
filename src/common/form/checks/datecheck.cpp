/*
 * Checks dates typed into boxes when Enter is pressed. problem() decides on the text alone and
 * returns a message; the box functions show it, put the focus back and return false, or return
 * true when the box may be left.
 */
#include "common/form/checks/datecheck.h"

#include "common/form/keys/formworking.h"
#include "core/numtext.h"
#include "platform/forms/datebox.h"
#include "platform/forms/messagebox.h"

namespace datecheck {

namespace {

const QString NotADate = QStringLiteral("DATE IS NOT VALIED");

} // namespace

QString problem(const YearState& year, const QString& boxText, bool yearCheck)
{
    const QDate d = numtext::fromBoxText(boxText);
    // Tested before the range, since comparing an invalid date with the year's ends would mean
    // nothing.
    if (!d.isValid())
        return NotADate;
    // Both ends pass: in a year from 1 April 2024 to 31 March 2025, 31 March 2025 is accepted and
    // 1 April 2025 is not.
    if (yearCheck && (d < year.YearStart || d > year.YearEnd))
        return yearMessage(year.YearStart, year.YearEnd);
    return {};
}

bool impossibleRefused(DateBox* box)
{
    // A read-only box passes because the user could not correct it there.
    if (box->isEmptyBox() || box->isReadOnly())
        return true;
    const QString message = problem(working(*box), box->Text(), false);
    if (message.isEmpty())
        return true;
    MessageBox::show(message);
    box->setFocus(Qt::OtherFocusReason);
    return false;
}

bool impossibleRefused(QLineEdit* box, const QDate& date)
{
    if (box->text().trimmed().isEmpty() || box->isReadOnly() || date.isValid())
        return true;
    MessageBox::show(NotADate);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    return false;
}

bool chequeDateRefused(DateBox* box)
{
    const QString message = box->isReadOnly() ? QString() : chequeDateRefusal(box->Text());
    if (message.isEmpty())
        return true;
    MessageBox::show(message);
    box->setFocus(Qt::OtherFocusReason);
    return false;
}

// Unlike impossibleRefused, this has no early exit for an empty or read-only box: the text goes to
// problem() either way.
bool enterCheck(DateBox* box, bool yearCheck)
{
    // The year of the box's own screen, as its opening handed it.
    const QString message = problem(working(*box), box->Text(), yearCheck);
    if (message.isEmpty())
        return true;
    MessageBox::show(message);
    box->setFocus();
    return false;
}

} // namespace datecheck
