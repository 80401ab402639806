#include "platform/spreadsheet/workbook.h"

#include "platform/spreadsheet/streamsheet.h"

#include <QFile>
#include <QList>
#include <xlsxwriter.h>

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
    lxw_workbook* book = nullptr;
    std::unique_ptr<StreamSheet> stream; // a workbook written row by row
    lxw_worksheet* sheet = nullptr;
    QList<QPair<Format, lxw_format*>> formats;
    QString failure;

    lxw_format* formatOf(const Format& f)
    {
        if (f == Format{})
            return nullptr;
        for (const auto& [known, made] : formats)
            if (known == f)
                return made;
        lxw_format* made = workbook_add_format(book);
        if (!f.font.isEmpty())
            format_set_font_name(made, f.font.toUtf8().constData());
        if (f.points > 0)
            format_set_font_size(made, f.points);
        if (f.bold)
            format_set_bold(made);
        if (f.italic)
            format_set_italic(made);
        switch (f.align) {
        case Align::General: break;
        case Align::Left: format_set_align(made, LXW_ALIGN_LEFT); break;
        case Align::Center: format_set_align(made, LXW_ALIGN_CENTER); break;
        case Align::Right: format_set_align(made, LXW_ALIGN_RIGHT); break;
        }
        if (!f.numberFormat.isEmpty())
            format_set_num_format(made, f.numberFormat.toUtf8().constData());
        if (f.border)
            format_set_border(made, LXW_BORDER_THIN);
        formats.append({f, made});
        return made;
    }

    lxw_worksheet* current()
    {
        if (!sheet && book)
            sheet = workbook_add_worksheet(book, nullptr);
        return sheet;
    }

    void note(lxw_error error, const Cell& cell)
    {
        if (error != LXW_NO_ERROR && failure.isEmpty())
            failure = QStringLiteral("cell %1: %2").arg(nameOf(cell), QString::fromUtf8(lxw_strerror(error)));
    }
};

Workbook::Workbook(const QString& path, bool rowByRow) : d(std::make_unique<Impl>())
{
    d->path = path;
    // Written beside the file and moved over it only once complete, so a failed save
    // leaves the previous workbook as it was.
    d->tempPath = path + QStringLiteral(".part");
    if (rowByRow) {
        d->stream = std::make_unique<StreamSheet>(d->tempPath);
        return;
    }
    d->book = workbook_new_opt(QFile::encodeName(d->tempPath).constData(), nullptr);
    if (!d->book)
        d->failure = QStringLiteral("the workbook could not be started");
}

Workbook::~Workbook()
{
    if (d->stream) {
        d->stream->close();
        QFile::remove(d->tempPath);
    }
    if (d->book) {
        workbook_close(d->book);
        QFile::remove(d->tempPath);
    }
}

void Workbook::addSheet(const QString& name)
{
    if (d->stream)
        return d->stream->addSheet(name);
    if (!d->book)
        return;
    const QByteArray utf8 = name.toUtf8();
    lxw_worksheet* added = workbook_add_worksheet(d->book, name.isEmpty() ? nullptr : utf8.constData());
    if (!added) {
        if (d->failure.isEmpty())
            d->failure = QStringLiteral("the sheet \"%1\" could not be added").arg(name);
        return;
    }
    d->sheet = added;
}

void Workbook::writeText(const Cell& cell, const QString& text, const Format& format)
{
    if (d->stream)
        return d->stream->writeText(cell, text, format);
    if (lxw_worksheet* s = d->current())
        d->note(worksheet_write_string(s, lxw_row_t(cell.row), lxw_col_t(cell.column), text.toUtf8().constData(),
                                       d->formatOf(format)),
                cell);
}

void Workbook::writeNumber(const Cell& cell, double value, const Format& format)
{
    if (d->stream)
        return d->stream->writeNumber(cell, value, format);
    if (lxw_worksheet* s = d->current())
        d->note(worksheet_write_number(s, lxw_row_t(cell.row), lxw_col_t(cell.column), value, d->formatOf(format)),
                cell);
}

void Workbook::setColumnWidth(int first, int last, double width)
{
    if (d->stream)
        return d->stream->setColumnWidth(first, last, width);
    if (lxw_worksheet* s = d->current())
        worksheet_set_column(s, lxw_col_t(first), lxw_col_t(last), width, nullptr);
}

Status Workbook::save()
{
    if (d->stream) {
        const QString why = d->stream->close();
        d->stream.reset();
        return finish(d->path, d->tempPath, why);
    }
    if (!d->book)
        return Status::failure(QStringLiteral("The workbook %1 was not written: %2").arg(d->path, d->failure));
    d->current();
    const lxw_error closed = workbook_close(d->book);
    d->book = nullptr;
    QString why = d->failure;
    if (closed != LXW_NO_ERROR)
        why = QString::fromUtf8(lxw_strerror(closed));
    return finish(d->path, d->tempPath, why);
}

} // namespace spreadsheet
