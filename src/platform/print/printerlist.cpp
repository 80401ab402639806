#include "platform/print/printerlist.h"

namespace {

// No printer installed: nothing to select, nothing printed.
class NoPrinters : public PrinterList
{
public:
    QStringList deviceNames() const override { return {}; }
    QString currentPrinter() const override { return {}; }
    QString defaultPrinter() const override { return {}; }
    bool selectPrinter(const QString&) override { return false; }
    int orientation() const override { return 0; }
    bool setOrientation(int) override { return false; }
    std::optional<PrinterDetails> details(const QString&) const override { return std::nullopt; }
    bool printLine(const QString&, int) override { return false; }
    bool printPages(const QString&, const PrintJob&) override { return false; }
};

PrinterList* g_installed = nullptr;
PrinterList* g_system = nullptr;

PrinterList& fallback()
{
    static NoPrinters none;
    return g_system ? *g_system : none;
}

} // namespace

PrinterList& printers() { return g_installed ? *g_installed : fallback(); }

QString setupPrinter(const QString& named)
{
    return named.trimmed().isEmpty() ? printers().defaultPrinter() : named;
}

PrinterList* setPrinters(PrinterList* list)
{
    PrinterList* old = g_installed;
    g_installed = list;
    return old;
}

void setSystemPrinters(PrinterList* list) { g_system = list; }
