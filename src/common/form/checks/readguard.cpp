/*
 * Remembers whether a screen's last read failed and stops its save while that failure stands. The
 * stored reason doubles as the flag: empty means no failure, which is why took() puts in a text
 * when the database gives none.
 */
#include "common/form/checks/readguard.h"

#include "platform/forms/messagebox.h"

ReadGuard ReadGuard::of(const QString& what)
{
    return ReadGuard(what + QStringLiteral(" COULD NOT BE READ: "),
                     QStringLiteral("NOTHING WAS SAVED: ") + what + QStringLiteral(" COULD NOT BE READ"));
}

bool ReadGuard::took(const Status& read)
{
    if (read.ok()) {
        m_reason.clear();
        return true;
    }
    // A failure without a text still stops the save.
    m_reason = read.error().isEmpty() ? QStringLiteral("the database gave no reason") : read.error();
    MessageBox::show(m_failed + m_reason, MessageBox::OkOnly, MessageBox::Exclamation);
    return false;
}

bool ReadGuard::allowsSave() const
{
    // Leaves the reason in place, so each further save is refused until a read succeeds or
    // forget() is called.
    if (!failed())
        return true;
    MessageBox::show(m_refusal, MessageBox::OkOnly, MessageBox::Exclamation);
    return false;
}
