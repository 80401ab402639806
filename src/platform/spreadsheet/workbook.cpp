#include "platform/spreadsheet/workbook.h"

#include "platform/spreadsheet/streamsheet.h"

#include <QFile>
#include <QList>
#include <algorithm>

namespace spreadsheet {

QString nameOf(const Cell& cell)
{
    QString letters;
    for (int c = cell.column + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar('A' + (c - 1) % 26));
    return letters + QString::number(cell.row + 1);
}

namespace {

// Moves the finished file over the old one, or removes it when `why` says it failed.
Status finish(const QString& path, const QString& tempPath, QString why)
{
    if (why.isEmpty()) {
        QFile::remove(path);
        if (!QFile::rename(tempPath, path))
            why = QStringLiteral("it could not replace the file there (is it open in another program?)");
    }
    if (!why.isEmpty()) {
        QFile::remove(tempPath);
        return Status::failure(QStringLiteral("The workbook %1 was not written: %2").arg(path, why));
    }
    return Status::success();
}

} // namespace

struct Workbook::Impl
{
    QString path;
    QString tempPath;
    std::unique_ptr<StreamSheet> stream; // a workbook written row by row
    // The general writer holds its cells until save(), then writes them in row order
    // through the same sheet writer, so both spell every cell alike.
    bool held = false;
    struct Written
    {
        Cell cell;
        bool number = false;
        QString text;
        double value = 0;
        Format format;
    };
    QList<Written> cells;
    struct Width
    {
        int first, last;
        double width;
    };
    QList<Width> widths;
    QString sheetName;
    int sheets = 0;
};

Workbook::Workbook(const QString& path, bool rowByRow) : d(std::make_unique<Impl>())
{
    d->path = path;
    // Written beside the file and moved over it only once complete, so a failed save
    // leaves the previous workbook as it was.
    d->tempPath = path + QStringLiteral(".part");
    if (rowByRow)
        d->stream = std::make_unique<StreamSheet>(d->tempPath);
    else
        d->held = true;
}

Workbook::~Workbook()
{
    if (d->stream) {
        d->stream->close();
        QFile::remove(d->tempPath);
    }
}

void Workbook::addSheet(const QString& name)
{
    if (d->stream)
        return d->stream->addSheet(name);
    ++d->sheets;
    d->sheetName = name;
}

void Workbook::writeText(const Cell& cell, const QString& text, const Format& format)
{
    if (d->stream)
        return d->stream->writeText(cell, text, format);
    d->cells.append({cell, false, text, 0, format});
}

void Workbook::writeNumber(const Cell& cell, double value, const Format& format)
{
    if (d->stream)
        return d->stream->writeNumber(cell, value, format);
    d->cells.append({cell, true, QString(), value, format});
}

void Workbook::setColumnWidth(int first, int last, double width)
{
    if (d->stream)
        return d->stream->setColumnWidth(first, last, width);
    d->widths.append({first, last, width});
}

Status Workbook::save()
{
    if (d->held) {
        d->held = false;
        d->stream = std::make_unique<StreamSheet>(d->tempPath);
        for (int k = 0; k < d->sheets; ++k)
            d->stream->addSheet(d->sheetName);
        for (const Impl::Width& w : d->widths)
            d->stream->setColumnWidth(w.first, w.last, w.width);
        // By row, the cells of a row in the order written: a later write of a cell
        // replaces an earlier one, as it would have in place.
        std::stable_sort(d->cells.begin(), d->cells.end(),
                         [](const Impl::Written& a, const Impl::Written& b) { return a.cell.row < b.cell.row; });
        for (const Impl::Written& c : std::as_const(d->cells)) {
            if (c.number)
                d->stream->writeNumber(c.cell, c.value, c.format);
            else
                d->stream->writeText(c.cell, c.text, c.format);
        }
        d->cells.clear();
    }
    const QString why = d->stream->close();
    d->stream.reset();
    return finish(d->path, d->tempPath, why);
}

} // namespace spreadsheet
