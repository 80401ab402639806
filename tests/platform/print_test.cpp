#include "platform/print/printerlist.h"
#include "platform/print/qtprinterlist.h"
#include "printerrecorder.h"

#include <QPageLayout>
#include <QPrinter>
#include <gtest/gtest.h>

TEST(QtPrinterList, UnknownPrinterOrOrientationChangesNothing)
{
    QtPrinterList list;
    const QString before = list.currentPrinter();
    const int orientation = list.orientation();
    EXPECT_FALSE(list.selectPrinter(QStringLiteral("No Such Printer 7f3a")));
    EXPECT_FALSE(list.selectPrinter(QString()));
    EXPECT_EQ(list.currentPrinter(), before);
    EXPECT_FALSE(list.setOrientation(3));
    EXPECT_EQ(list.orientation(), orientation);
    EXPECT_FALSE(list.details(QStringLiteral("No Such Printer 7f3a")).has_value());
}

TEST(PrinterList, ProgramJobsTakeTheCurrentPrinterAndItsOrientation)
{
    PrinterRecorder recorder;
    recorder.addPrinter(QStringLiteral("Ward PDF"));
    ScopedPrinters guard(&recorder);
    ASSERT_TRUE(printers().selectPrinter(QStringLiteral("Ward PDF")));
    ASSERT_TRUE(printers().setOrientation(PrinterList::Landscape));

    QPrinter printer;
    configurePrinter(printer);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);

    printers().setOrientation(PrinterList::Portrait);
    configurePrinter(printer);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
}

TEST(PrinterList, InstalledListIsRestored)
{
    PrinterList* system = &printers();
    {
        PrinterRecorder recorder;
        ScopedPrinters guard(&recorder);
        EXPECT_EQ(&printers(), &recorder);
    }
    EXPECT_EQ(&printers(), system);
}

// The system's printers are given by the program at its start; before that, and in a
// program without screens, the list has no printer and a job prints nothing. A list a
// test installs stands in front of the system's and gives way to it again.
TEST(PrinterList, FallsBackToTheSystemsListElseToNoPrinters)
{
    PrinterRecorder system;
    system.addPrinter(QStringLiteral("Front Desk"));
    PrinterList* before = setPrinters(nullptr);
    setSystemPrinters(nullptr);

    PrintJob job;
    job.pageCount = 1;
    job.drawPage = [](QPainter&, int) {};
    EXPECT_TRUE(printers().deviceNames().isEmpty());
    EXPECT_TRUE(printers().currentPrinter().isEmpty());
    EXPECT_FALSE(printers().selectPrinter(QStringLiteral("Front Desk")));
    EXPECT_FALSE(printers().printPages(QString(), job));
    EXPECT_FALSE(printers().printLine(QStringLiteral("X"), 10));

    setSystemPrinters(&system);
    EXPECT_EQ(&printers(), &system);
    {
        PrinterRecorder recorder;
        ScopedPrinters guard(&recorder);
        EXPECT_EQ(&printers(), &recorder);
    }
    EXPECT_EQ(&printers(), &system);
    EXPECT_EQ(printers().deviceNames(), QStringList{QStringLiteral("Front Desk")});

    // The program's own: the system's printers through Qt.
    useSystemPrinters();
    EXPECT_NE(dynamic_cast<QtPrinterList*>(&printers()), nullptr);
    setSystemPrinters(nullptr);
    setPrinters(before);
}
