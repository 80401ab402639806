#include "platform/print/qtprinterlist.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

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

} // namespace

QStringList QtPrinterList::deviceNames() const { return QPrinterInfo::availablePrinterNames(); }

QString QtPrinterList::currentPrinter() const
{
    return m_selected.isEmpty() ? QPrinterInfo::defaultPrinterName() : m_selected;
}

QString QtPrinterList::defaultPrinter() const { return QPrinterInfo::defaultPrinterName(); }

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
}

void configurePrinter(QPrinter& printer) { configurePrinter(printer, printers().currentPrinter(), printers().orientation()); }

void configurePrinter(QPrinter& printer, const QString& name, int orientation)
{
    if (!name.isEmpty())
        printer.setPrinterName(name);
    printer.setPageOrientation(orientation == PrinterList::Landscape ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait);
}
