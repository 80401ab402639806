// Test entry point around GoogleTest: a QApplication on the offscreen platform for tests
// of screens, a QCoreApplication for tests without widgets.
#ifdef HD_TEST_CORE
#include <QCoreApplication>
using Application = QCoreApplication;
#else
#include "appstatewatch.h"
#include "inputwatch.h"
#include "platform/forms/scriptfonts.h"
#include "platform/report/preview.h"

#include <QApplication>
#include <QThread>

// Every event goes through here: around each outermost one, the watch of the
// program-wide values tells the program's own changes from a test's writes.
class Application : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        // Events of other threads (the local HTTP gateway's server) come here too: only
        // the main thread's count, or the depth would race between the two.
        if (QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        if (m_depth++ == 0)
            appstatewatch::beforeEvent();
        const bool done = QApplication::notify(receiver, event);
        if (--m_depth == 0)
            appstatewatch::afterEvent();
        return done;
    }

private:
    int m_depth = 0;
};
#endif
#include "core/passwordhash.h"

#include <gtest/gtest.h>

#ifndef HD_TEST_CORE
#include <QDir>
#include <QFile>

namespace {

// The offscreen platform's own screen is 800 x 600, smaller than any desk the program
// runs on: the main window's desktop and the wide bill screens would stand partly out of
// sight there, and a click on what stands outside reaches nothing. The tests run on the
// screen the program's run script gives its virtual display, 1600 x 1000.
QString offscreenScreen()
{
    const QString path = QDir::tempPath() + QStringLiteral("/hospitaldesk-test-screen-%1.json")
                                                 .arg(QCoreApplication::applicationPid());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    f.write(R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1600, "height": 1000,
                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    return path;
}

} // namespace
#endif

int main(int argc, char** argv)
{
#ifndef HD_TEST_CORE
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform says so each time a form is raised; nothing to read.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    QString screenFile;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        screenFile = offscreenScreen();
        if (!screenFile.isEmpty())
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screenFile));
    }
#endif
    Application app(argc, argv);
#ifndef HD_TEST_CORE
    // The platform has read its screen; what the tests start finds the plain platform.
    if (!screenFile.isEmpty()) {
        QFile::remove(screenFile);
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#endif
#ifndef HD_TEST_CORE
    // As the program does at its start: a print without its printer opens the preview.
    report::previewWithoutPrinter();
    scriptfonts::coverEveryFamily();
    installInputWatch();
#endif
    passwordhash::useFastHashing();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
