#pragma once

#include "platform/print/printerlist.h"

#include <QHash>
#include <QStringList>
#include <memory>
#include <optional>

class QPrinter;

// The system's printers (CUPS) through Qt's printer information. The orientation of
// the program's jobs is kept per printer for the run; the printer's stored defaults
// are only read. The names and the default printer are read from the system once (in
// the background from the program's start, see useSystemPrinters) and kept until
// refresh(): a print system that looks for network printers can take a good part of a
// second for every look-up, and one print asks for the names several times.
class QtPrinterList : public PrinterList
{
public:
    QStringList deviceNames() const override;
    void refresh() override;
    QString currentPrinter() const override;
    QString defaultPrinter() const override;
    bool selectPrinter(const QString& name) override;
    int orientation() const override;
    bool setOrientation(int orientation) override;
    std::optional<PrinterDetails> details(const QString& name) const override;
    bool printLine(const QString& text, int pointSize) override;
    bool printPages(const QString& printer, const PrintJob& job) override;

    // What the system says: its printers' names and its default printer.
    struct Installed
    {
        QStringList names;
        QString defaultName;
    };

private:
    const Installed& installed() const;

    mutable std::optional<Installed> m_installed;
    mutable bool m_fromStart = true;
    // Empty until a printer is selected: the current printer follows the system's default.
    QString m_selected;
    QHash<QString, int> m_orientation;
};

// Makes the system's printers the program's printer list (setSystemPrinters); the
// program calls it once at its start. It starts asking the system, in the background,
// for its printers and for the first preview's printer, so that the first print does
// not wait for the print system.
void useSystemPrinters();

// Points a QPrinter at the program's current printer with the program's orientation,
// for every print job the program starts.
void configurePrinter(QPrinter& printer);
void configurePrinter(QPrinter& printer, const QString& name, int orientation);

// A printer for one print preview to draw on and print from (high resolution, the
// whole paper), the preview's own. Making a printer asks the print system for its
// printers and its default, so once useSystemPrinters has started, the next one is
// always made in the background while the clerk looks at the last; before, it is made
// here.
std::unique_ptr<QPrinter> takePreviewPrinter();
