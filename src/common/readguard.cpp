/*
 * Keeps one reason text as its state, where empty means that no failed read stands, so a guard
 * that was handed no outcome yet lets the save through.
 */
#include "common/readguard.h"

#include "platform/forms/messagebox.h"

bool ReadGuard::took(const Status& read)
{
    if (read.ok()) {
        m_reason.clear();
        return true;
    }
    // A failure without a text still blocks the save.
    m_reason = read.error().isEmpty() ? QStringLiteral("the database gave no reason") : read.error();
    MessageBox::show(m_what + QStringLiteral(" COULD NOT BE READ: ") + m_reason, MessageBox::OkOnly,
                     MessageBox::Exclamation, m_caption);
    return false;
}

bool ReadGuard::allowsSave() const
{
    // Asking does not clear the reason; only a successful read does.
    if (!failed())
        return true;
    MessageBox::show(QStringLiteral("NOTHING WAS SAVED: ") + m_what + QStringLiteral(" COULD NOT BE READ"),
                     MessageBox::OkOnly, MessageBox::Exclamation, m_caption);
    return false;
}
