#pragma once

#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QPainter;

// What a settings listing of one printer shows, in the usual printer-settings codes,
// so a listing reads the same whatever the driver:
// orientation 1 portrait / 2 landscape, 0 unknown; printQuality in dots per inch, or
// -4 high, -3 medium, -2 low, -1 draft; color 1 monochrome / 2 colour, 0 unknown;
// duplex 1 off, 2 long edge (vertical), 3 short edge (horizontal).
struct PrinterDetails
{
    QString deviceName;
    int orientation = 0;
    int printQuality = 0;
    int trueTypeOption = 0; // no driver here offers one: always 0 (undefined)
    int color = 0;
    int scale = 0;          // percent; 0 when the driver does not scale
    bool collateSupported = false;
    int collate = 0;        // 0 off, 1 on
    bool duplexSupported = false;
    int duplex = 1;
    int yResolution = 0;    // dots per inch
    int copies = 1;
};

// A print job of pages the caller draws. Each page is drawn on the whole paper: the
// painter's device has no margins of its own, and its resolution is the device's.
struct PrintJob
{
    QString title;
    QPageLayout pageLayout; // paper size and orientation; its margins are not used
    int pageCount = 0;
    std::function<void(QPainter& painter, int page)> drawPage;
};

// The installed printers and the program's current printer. Printing goes through
// this one interface, so tests replace it with a recorder. The orientation set here
// applies to the program's own print jobs only: the system's printer defaults are
// never rewritten.
class PrinterList
{
public:
    enum Orientation { Portrait = 1, Landscape = 2 };

    virtual ~PrinterList() = default;

    // Device names of the installed printers, in the system's order.
    virtual QStringList deviceNames() const = 0;
    // Reads the installed printers again where a list keeps what it read (the printer
    // setup does, so a printer installed while the program runs is seen there).
    virtual void refresh() {}

    // The program's current printer: the system's default printer until a printer is
    // selected; empty when there is none.
    virtual QString currentPrinter() const = 0;
    // The system's default printer, whatever the program selected; empty when the system
    // has none.
    virtual QString defaultPrinter() const = 0;
    // Makes the first installed printer whose device name equals name exactly (case
    // included) the current printer. False, and the current printer stays, when no
    // printer has that name (an empty name, an empty list).
    virtual bool selectPrinter(const QString& name) = 0;

    // Orientation of the program's print jobs on the current printer (Portrait or
    // Landscape): the printer's own default until set; 0 without a current printer.
    virtual int orientation() const = 0;
    // Sets it for the current printer. False when there is no current printer, the
    // printer is no longer installed, or the value is neither Portrait nor Landscape.
    virtual bool setOrientation(int orientation) = 0;

    // The settings of one installed printer; no value when it is not installed.
    virtual std::optional<PrinterDetails> details(const QString& name) const = 0;

    // Prints one line of text in the given point size on the current printer, in the
    // program's orientation, as a job of one page. False when nothing was printed.
    virtual bool printLine(const QString& text, int pointSize) = 0;

    // Prints a job on the named printer (empty: the current printer) in the job's paper
    // and orientation. False, and nothing printed, when no installed printer has that
    // name, or the job has no pages.
    virtual bool printPages(const QString& printer, const PrintJob& job) = 0;
};

// The printer a print setup's name stands for: the name itself, or, for a setup that
// names no printer (empty or blanks, as a new installation's), the system's default
// printer; empty when it names none and the system has no default.
QString setupPrinter(const QString& named);

// The program-wide printer list: the one a test installed, else the system's printers
// as the program gave them at its start (useSystemPrinters, with the screens), else a
// list of no printers on which nothing prints. The system's list prints through
// QPrinter, which brings the widget libraries with it; the libraries of data and rules
// print through this interface only, so they link no widgets.
PrinterList& printers();
// Installs a printer list (nullptr restores the system's); returns the one it replaced,
// nullptr when that was the system's.
PrinterList* setPrinters(PrinterList* list);
// The list printers() falls back to; nullptr leaves the list of no printers.
void setSystemPrinters(PrinterList* list);
