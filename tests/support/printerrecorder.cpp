/*
 * Plays the printer list in memory and keeps what was asked of it in public lists that a test
 * reads afterwards. Selections and orientations are noted before they are checked, so refused
 * values stand in those lists too, while lines and jobs are noted only once accepted. An
 * orientation that is set is kept by printer name, apart from the printer's details, which stay as
 * the test gave them.
 */
#include "printerrecorder.h"

#include <QImage>
#include <QPainter>

PrinterDetails& PrinterRecorder::addPrinter(const QString& name, int orientation)
{
    PrinterDetails d;
    d.deviceName = name;
    d.orientation = orientation;
    d.printQuality = 600;
    d.yResolution = 600;
    d.color = 1;
    d.scale = 100;
    d.copies = 1;
    m_installed.append(d);
    return m_installed.last();
}

QStringList PrinterRecorder::deviceNames() const
{
    QStringList names;
    for (const PrinterDetails& d : m_installed)
        names << d.deviceName;
    return names;
}

bool PrinterRecorder::selectPrinter(const QString& name)
{
    selections << name;
    if (name.isEmpty() || !deviceNames().contains(name, Qt::CaseSensitive))
        return false;
    m_current = name;
    return true;
}

int PrinterRecorder::orientationOf(const QString& name) const
{
    auto it = m_orientation.constFind(name);
    if (it != m_orientation.constEnd())
        return it.value();
    // Nothing was set for this printer, so its own details answer; a name that is not installed
    // gives 0.
    const auto d = details(name);
    return d ? d->orientation : 0;
}

int PrinterRecorder::orientation() const { return m_current.isEmpty() ? 0 : orientationOf(m_current); }

bool PrinterRecorder::setOrientation(int orientation)
{
    orientations << orientation;
    // The current printer is looked up again because setDefault makes a name current without
    // asking whether it is installed.
    if (refuseOrientation || m_current.isEmpty() || (orientation != Portrait && orientation != Landscape)
        || !deviceNames().contains(m_current, Qt::CaseSensitive))
        return false;
    m_orientation.insert(m_current, orientation);
    return true;
}

std::optional<PrinterDetails> PrinterRecorder::details(const QString& name) const
{
    for (const PrinterDetails& d : m_installed)
        if (d.deviceName == name)
            return d;
    return std::nullopt;
}

bool PrinterRecorder::printLine(const QString& text, int pointSize)
{
    if (m_current.isEmpty())
        return false;
    printed.append({m_current, orientation(), text, pointSize});
    return true;
}

bool PrinterRecorder::printPages(const QString& name, const PrintJob& job)
{
    const QString target = name.isEmpty() ? m_current : name;
    if (target.isEmpty() || job.pageCount <= 0 || !deviceNames().contains(target))
        return false;
    // One pixel per point: an A4 page of 595 by 842 points becomes an image of 595 by 842 pixels.
    const QSize size = job.pageLayout.fullRectPoints().size();
    for (int page = 0; page < job.pageCount; ++page) {
        QImage image(size, QImage::Format_RGB32);
        image.setDotsPerMeterX(2835); // 72 dots per inch
        image.setDotsPerMeterY(2835);
        image.fill(Qt::white);
        // Declared after the image, so it is destroyed first in each round: a painter must end
        // before the image it draws on goes.
        QPainter painter(&image);
        job.drawPage(painter, page);
    }
    jobs.append({target, job.title, job.pageLayout, job.pageCount});
    return true;
}
