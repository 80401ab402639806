/*
 * Sends a message under a wait cursor, reports the outcome and returns it to the caller.
 */
#include "common/form/dialogs/smsbox.h"

#include "platform/forms/messagebox.h"

#include <QApplication>
#include <QCursor>

namespace smsbox {

sms::Outcome send(const QString& mobiles, const QString& text)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const sms::Outcome outcome = sms::send(mobiles, text);
    // Override cursors stack, so this undoes the one set above; it comes before the message box,
    // which would otherwise appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    const QString shown = outcome.message();
    if (!shown.isEmpty())
        MessageBox::show(shown, MessageBox::OkOnly,
                         outcome.kind == sms::Outcome::Failed ? MessageBox::Critical : MessageBox::Information);
    return outcome;
}

} // namespace smsbox
