#pragma once

#include "platform/launch/launcher.h"

#include <QList>

// A launcher for tests: nothing is started, every start and open is recorded, and the
// answer each gives is what the test sets.
class LauncherRecorder : public Launcher
{
public:
    struct Started
    {
        QString program;
        QStringList arguments;
        bool operator==(const Started&) const = default;
    };

    bool start(const QString& program, const QStringList& arguments) override
    {
        started.append({program, arguments});
        return succeed;
    }
    bool open(const QString& fileOrLink) override
    {
        opened.append(fileOrLink);
        return succeed;
    }

    bool succeed = true;
    QList<Started> started;
    QStringList opened;
};
