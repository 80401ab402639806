// Test entry point around GoogleTest: a QApplication on the offscreen platform for tests
// of screens, a QCoreApplication for tests without widgets.
#ifdef HD_TEST_CORE
#include <QCoreApplication>
using Application = QCoreApplication;
#else
#include "inputwatch.h"
#include "platform/report/preview.h"

#include <QApplication>
using Application = QApplication;
#endif
#include "core/passwordhash.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
#ifndef HD_TEST_CORE
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    Application app(argc, argv);
#ifndef HD_TEST_CORE
    // As the program does at its start: a print without its printer opens the preview.
    report::previewWithoutPrinter();
    installInputWatch();
#endif
    passwordhash::useFastHashing();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
