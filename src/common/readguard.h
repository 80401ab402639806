#pragma once

#include "core/result.h"

#include <QString>

// The reads a screen's save would write over. A screen that shows what it read and
// then saves what it shows must not save after a failed read: the empty or default
// values on the screen would replace what is stored. The screen hands each such read's
// outcome to its guard; a failure is said at once, and the save asks the guard first.
class ReadGuard
{
public:
    // `what` names what was read, as the messages say it ("THE SETTINGS").
    explicit ReadGuard(QString what, QString caption = {}) : m_what(std::move(what)), m_caption(std::move(caption)) {}

    // Takes the outcome of the read: a success clears an earlier failure; a failure is
    // shown with the database's reason ("THE SETTINGS COULD NOT BE READ: ...") and kept.
    // True when the read succeeded.
    bool took(const Status& read);
    bool failed() const { return !m_reason.isEmpty(); }
    const QString& reason() const { return m_reason; }

    // Run first by the save: while a failed read is kept, says that nothing was saved
    // ("NOTHING WAS SAVED: THE SETTINGS COULD NOT BE READ") and returns false.
    bool allowsSave() const;

private:
    QString m_what;
    QString m_caption;
    QString m_reason;
};
