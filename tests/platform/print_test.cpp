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
