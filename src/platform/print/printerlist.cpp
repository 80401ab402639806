#include "platform/print/printerlist.h"

#include "platform/print/qtprinterlist.h"

#include <QPageLayout>
#include <QPrinter>

namespace {
PrinterList* g_installed = nullptr;

PrinterList& systemPrinters()
{
    static QtPrinterList list;
    return list;
}
} // namespace

PrinterList& printers() { return g_installed ? *g_installed : systemPrinters(); }

PrinterList* setPrinters(PrinterList* list)
{
    PrinterList* old = g_installed;
    g_installed = list;
    return old;
}

void configurePrinter(QPrinter& printer) { configurePrinter(printer, printers().currentPrinter(), printers().orientation()); }

void configurePrinter(QPrinter& printer, const QString& name, int orientation)
{
    if (!name.isEmpty())
        printer.setPrinterName(name);
    printer.setPageOrientation(orientation == PrinterList::Landscape ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait);
}
