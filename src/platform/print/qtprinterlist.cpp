#include "platform/print/qtprinterlist.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <future>
#include <utility>

namespace {

int orientationOf(const QPrinter& p)
{
    return p.pageLayout().orientation() == QPageLayout::Landscape ? PrinterList::Landscape
                                                                   : PrinterList::Portrait;
}

int duplexCode(QPrinter::DuplexMode mode)
{
    switch (mode) {
    case QPrinter::DuplexLongSide:
    case QPrinter::DuplexAuto: return 2;
    case QPrinter::DuplexShortSide: return 3;
    case QPrinter::DuplexNone: break;
    }
    return 1;
}

// The names alone: the printers' own details would cost a look-up each.
QtPrinterList::Installed askSystem() { return {QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName()}; }

QPrinter* newPreviewPrinter()
{
    auto* p = new QPrinter(QPrinter::HighResolution);
    p->setFullPage(true);
    return p;
}

// The system's answers asked for in the background at the start, in one task (the
// print system's plugin is loaded by the first question, so two tasks would race for
// it); the previews' next printers each in a task of its own after it. A printer may be
// made outside the screens' thread; it is used only there once its task is done.
struct StartAnswers
{
    QtPrinterList::Installed installed;
    QPrinter* preview = nullptr;
};
std::shared_future<StartAnswers>& startAnswers()
{
    static std::shared_future<StartAnswers> answers;
    return answers;
}
std::future<QPrinter*>& nextPreviewPrinter()
{
    static std::future<QPrinter*> next;
    return next;
}
bool startsPrinterTaken = false;

// The screens' own questions to the print system wait for the background ones.
void waitForBackground()
{
    if (startAnswers().valid())
        startAnswers().wait();
    if (nextPreviewPrinter().valid())
        nextPreviewPrinter().wait();
}

// The printers made ahead and never taken go with the application.
void dropBackgroundPrinters()
{
    if (nextPreviewPrinter().valid())
        delete nextPreviewPrinter().get();
    if (startAnswers().valid() && !std::exchange(startsPrinterTaken, true))
        delete startAnswers().get().preview;
}

} // namespace

const QtPrinterList::Installed& QtPrinterList::installed() const
{
    // The first read takes the start's answer; a refresh asks the system again.
    if (!m_installed)
        m_installed = std::exchange(m_fromStart, false) && startAnswers().valid() ? startAnswers().get().installed
                                                                                : askSystem();
    return *m_installed;
}

QStringList QtPrinterList::deviceNames() const { return installed().names; }

void QtPrinterList::refresh()
{
    waitForBackground();
    m_fromStart = false;
    m_installed.reset();
}

QString QtPrinterList::currentPrinter() const { return m_selected.isEmpty() ? installed().defaultName : m_selected; }

QString QtPrinterList::defaultPrinter() const { return installed().defaultName; }

bool QtPrinterList::selectPrinter(const QString& name)
{
    if (name.isEmpty() || !deviceNames().contains(name, Qt::CaseSensitive))
        return false;
    m_selected = name;
    return true;
}

int QtPrinterList::orientation() const
{
    const QString name = currentPrinter();
    if (name.isEmpty())
        return 0;
    auto it = m_orientation.constFind(name);
    if (it != m_orientation.constEnd())
        return it.value();
    const auto d = details(name);
    return d && d->orientation ? d->orientation : Portrait;
}

bool QtPrinterList::setOrientation(int orientation)
{
    const QString name = currentPrinter();
    if (name.isEmpty() || (orientation != Portrait && orientation != Landscape)
        || !deviceNames().contains(name, Qt::CaseSensitive))
        return false;
    m_orientation.insert(name, orientation);
    return true;
}

std::optional<PrinterDetails> QtPrinterList::details(const QString& name) const
{
    waitForBackground();
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (name.isEmpty() || info.isNull())
        return std::nullopt;
    QPrinter p(info, QPrinter::HighResolution);
    PrinterDetails d;
    d.deviceName = info.printerName();
    d.orientation = orientationOf(p);
    d.printQuality = p.resolution();
    d.yResolution = p.resolution();
    d.color = info.defaultColorMode() == QPrinter::Color ? 2 : 1;
    d.scale = 100;
    d.collateSupported = p.supportsMultipleCopies();
    d.collate = p.collateCopies() ? 1 : 0;
    d.duplexSupported = info.supportedDuplexModes().size() > 1;
    d.duplex = duplexCode(info.defaultDuplexMode());
    d.copies = p.copyCount();
    return d;
}

bool QtPrinterList::printLine(const QString& text, int pointSize)
{
    const QString name = currentPrinter();
    if (name.isEmpty())
        return false;
    waitForBackground();
    QPrinter printer(QPrinterInfo::printerInfo(name));
    configurePrinter(printer, name, orientation());
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    QFont font = painter.font();
    font.setPointSize(pointSize);
    painter.setFont(font);
    painter.drawText(QPointF(0, painter.fontMetrics().ascent()), text);
    return painter.end();
}

bool QtPrinterList::printPages(const QString& name, const PrintJob& job)
{
    const QString target = name.isEmpty() ? currentPrinter() : name;
    if (target.isEmpty() || job.pageCount <= 0 || !deviceNames().contains(target, Qt::CaseSensitive))
        return false;
    waitForBackground();
    QPrinter printer(QPrinterInfo::printerInfo(target), QPrinter::HighResolution);
    printer.setPrinterName(target);
    printer.setDocName(job.title);
    printer.setFullPage(true);
    printer.setPageLayout(job.pageLayout);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int page = 0; page < job.pageCount; ++page) {
        if (page > 0)
            printer.newPage();
        painter.save();
        job.drawPage(painter, page);
        painter.restore();
    }
    return painter.end();
}

void useSystemPrinters()
{
    static QtPrinterList list;
    setSystemPrinters(&list);
    if (startAnswers().valid())
        return;
    startAnswers() = std::async(std::launch::async, [] { return StartAnswers{askSystem(), newPreviewPrinter()}; });
    qAddPostRoutine(dropBackgroundPrinters);
}

std::unique_ptr<QPrinter> takePreviewPrinter()
{
    QPrinter* printer = nullptr;
    if (nextPreviewPrinter().valid())
        printer = nextPreviewPrinter().get();
    else if (startAnswers().valid() && !std::exchange(startsPrinterTaken, true))
        printer = startAnswers().get().preview;
    else
        printer = newPreviewPrinter();
    if (startAnswers().valid())
        nextPreviewPrinter() = std::async(std::launch::async, newPreviewPrinter);
    return std::unique_ptr<QPrinter>(printer);
}

void configurePrinter(QPrinter& printer) { configurePrinter(printer, printers().currentPrinter(), printers().orientation()); }

void configurePrinter(QPrinter& printer, const QString& name, int orientation)
{
    if (!name.isEmpty())
        printer.setPrinterName(name);
    printer.setPageOrientation(orientation == PrinterList::Landscape ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait);
}
