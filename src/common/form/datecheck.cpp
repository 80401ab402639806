/*
 * Checks date boxes against the calendar and, on request, the working year held in app().
 * problem() picks the message without showing it; the two box checks show it and put the focus
 * back in the box.
 */
#include "common/form/datecheck.h"

#include "common/firm/appstate.h"
#include "core/numtext.h"
#include "platform/forms/datebox.h"
#include "platform/forms/messagebox.h"

namespace datecheck {

QString yearMessage() { return yearMessage(app().YearStart, app().YearEnd); }

QString problem(const QString& boxText, bool yearCheck)
{
    const QDate d = numtext::fromBoxText(boxText);
    if (!d.isValid())
        return QStringLiteral("DATE IS NOT VALIED");
    // The first and last day of the year both pass.
    if (yearCheck && (d < app().YearStart || d > app().YearEnd))
        return yearMessage();
    return {};
}

bool impossibleRefused(DateBox* box)
{
    // An empty or read-only box passes unread; enterCheck makes no such exception.
    if (box->isEmptyBox() || box->isReadOnly())
        return true;
    const QString message = problem(box->Text(), false);
    if (message.isEmpty())
        return true;
    MessageBox::show(message);
    box->setFocus(Qt::OtherFocusReason);
    return false;
}

bool enterCheck(DateBox* box, bool yearCheck)
{
    const QString message = problem(box->Text(), yearCheck);
    if (message.isEmpty())
        return true;
    MessageBox::show(message);
    box->setFocus();
    return false;
}

} // namespace datecheck
