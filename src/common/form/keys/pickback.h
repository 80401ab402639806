#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

// A name a master saves for the screen whose F3 opened it (the other charge master for
// a bill grid), waiting there until the screen takes it, once, when its grid has the
// focus again. The screen hands the master receiver() with the opening; only a name
// saved after the last F3 comes back, and none reaches a screen that has gone.
class PickBack
{
public:
    // F3: a name saved for an earlier F3 is not this one's.
    void expect() { m_name.reset(); }
    // What the master calls with each name it saves, while `owner` (the screen holding
    // this value) lives.
    std::function<void(const QString&)> receiver(QObject* owner)
    {
        return [guard = QPointer<QObject>(owner), this](const QString& name) {
            if (guard)
                m_name = name;
        };
    }
    bool waiting() const { return m_name.has_value(); }
    // The saved name, after which nothing waits.
    QString take() { return std::exchange(m_name, std::nullopt).value_or(QString()); }

private:
    std::optional<QString> m_name;
};
