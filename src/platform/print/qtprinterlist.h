#pragma once

#include "platform/print/printerlist.h"

#include <QHash>

class QPrinter;

// The system's printers (CUPS) through Qt's printer information. The orientation of
// the program's jobs is kept per printer for the run; the printer's stored defaults
// are only read.
class QtPrinterList : public PrinterList
{
public:
    QStringList deviceNames() const override;
    QString currentPrinter() const override;
    QString defaultPrinter() const override;
    bool selectPrinter(const QString& name) override;
    int orientation() const override;
    bool setOrientation(int orientation) override;
    std::optional<PrinterDetails> details(const QString& name) const override;
    bool printLine(const QString& text, int pointSize) override;
    bool printPages(const QString& printer, const PrintJob& job) override;

private:
    // Empty until a printer is selected: the current printer follows the system's default.
    QString m_selected;
    QHash<QString, int> m_orientation;
};

// Makes the system's printers the program's printer list (setSystemPrinters); the
// program calls it once at its start.
void useSystemPrinters();

// Points a QPrinter at the program's current printer with the program's orientation,
// for every print job the program starts.
void configurePrinter(QPrinter& printer);
void configurePrinter(QPrinter& printer, const QString& name, int orientation);
