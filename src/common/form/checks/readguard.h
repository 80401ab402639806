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
    // `failed` leads the database's reason when a read fails ("DOCTORS NOT READ: ");
    // `refusal` is said by a save the guard stops.
    ReadGuard(QString failed, QString refusal) : m_failed(std::move(failed)), m_refusal(std::move(refusal)) {}
    // The usual texts for `what` ("THE SETTINGS"): "THE SETTINGS COULD NOT BE READ: " and
    // "NOTHING WAS SAVED: THE SETTINGS COULD NOT BE READ".
    static ReadGuard of(const QString& what);

    // Takes the outcome of the read: a success clears an earlier failure; a failure is
    // shown with the database's reason and kept. True when the read succeeded.
    bool took(const Status& read);
    bool failed() const { return !m_reason.isEmpty(); }
    // The screen no longer shows what failed (it was cleared for a new entry).
    void forget() { m_reason.clear(); }

    // Run first by the save: while a failed read is kept, says that nothing was saved
    // and returns false.
    bool allowsSave() const;

private:
    QString m_failed;
    QString m_refusal;
    QString m_reason;
};
