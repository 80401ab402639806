#include "platform/report/report.h"

#include "core/money.h"
#include "core/numtext.h"
#include "platform/print/printerlist.h"
#include "platform/report/fonts.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QtMath>
#include <QTextLayout>
#include <utility>

namespace report {

namespace {

// Where each band goes: the page, its top in twips, and the row of a detail band.
struct Placement
{
    const Section* section;
    int page;
    int top;
    int row = -1;
    int height = 0; // the band's height here: more than its own when a label or field grows
    int from = -1;  // a group footer: the first row its sums add (to `row`)
};

QFont qfontOf(const Font& f);

// The lines a growing text is drawn in, in a width: broken at word breaks, and a word wider
// than the width even at the text's smallest size broken where it must, so that no
// character falls outside it. The text's own line breaks stand; the
// blanks a break leaves at a line's end are dropped, so a centred line centres its words.
QStringList linesIn(const QFont& font, int width, const QString& text)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        const qsizetype before = lines.size();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            QString shown = paragraph.mid(line.textStart(), line.textLength());
            while (shown.size() > 1 && shown.back().isSpace())
                shown.chop(1);
            lines << shown;
        }
        layout.endLayout();
        if (lines.size() == before)
            lines << QString();
    }
    return lines;
}

// The smallest size a growing text is shrunk to, as a share of its own size: half its
// size still reads on a printed page (a 9.75 pt column head drawn at about 5 pt), and it
// lets a head's words such as "YEARLY" stand whole in a marks column of 400 twips, where a
// floor of 6 pt would break them again.
constexpr double SmallestShare = 0.5;

// Where a growing text has a word wider than its width, it is drawn smaller first: the
// largest size, down to the floor, at which its widest word fits, so that a narrow column
// head reads "HALF / YEARLY / 100" rather than a word broken into pieces. A text whose
// words fit keeps its font; a word still too wide at the floor is broken by linesIn.
Font fittedFont(const Font& given, int width, const QString& text)
{
    const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (words.isEmpty() || width <= 0)
        return given;
    const auto widest = [&](int pixels) {
        Font f = given;
        f.points = pixels / 20.0;
        const QFontMetricsF metrics(qfontOf(f));
        qreal w = 0;
        for (const QString& word : words)
            w = qMax(w, metrics.horizontalAdvance(word));
        return w;
    };
    const int own = qMax(1, qRound(given.points * 20));
    const qreal ownWidth = widest(own);
    if (ownWidth <= width)
        return given;
    const int floor = qMax(1, qCeil(own * SmallestShare));
    // Widths scale nearly with the size; the glyphs' rounding is settled by steps of a twip.
    int pixels = qBound(floor, int(own * width / ownWidth), own - 1);
    while (pixels > floor && widest(pixels) > width)
        --pixels;
    while (pixels + 1 < own && widest(pixels + 1) <= width)
        ++pixels;
    Font fitted = given;
    fitted.points = pixels / 20.0;
    return fitted;
}

// The height the lines take in a font: as the painter draws them, one under the other.
int linesHeight(const QFont& font, int width, const QStringList& lines)
{
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, width, 1 << 24), int(Qt::AlignLeft | Qt::AlignTop), lines.join(QLatin1Char('\n')))
        .height();
}

// A text that keeps its box (it does not grow) and does not fit it at its own size: the
// largest size, down to the floor, at which its words stand whole and its lines, wrapped at
// word breaks, all fit the box's height, so that no character is clipped. A text that
// fits keeps its font. Empty lines when the text fits on its own, drawn as before.
struct Fitted
{
    Font font;
    QStringList lines;
};
Fitted fittedInBox(const Font& given, const QRect& box, const QString& text)
{
    const QFont own = qfontOf(given);
    if (text.isEmpty() || box.width() <= 0
        || (!text.contains(QLatin1Char('\n')) && QFontMetrics(own).horizontalAdvance(text) <= box.width()))
        return {given, {}};
    Font f = fittedFont(given, box.width(), text);
    const int floor = qMax(1, qCeil(qRound(given.points * 20) * SmallestShare));
    QStringList lines = linesIn(qfontOf(f), box.width(), text);
    for (int pixels = qRound(f.points * 20); pixels > floor && linesHeight(qfontOf(f), box.width(), lines) > box.height();) {
        f.points = --pixels / 20.0;
        lines = linesIn(qfontOf(f), box.width(), text);
    }
    return {f, lines};
}

// Fields sum as numbers, exactly to the paisa; a value that is not a number counts as 0.
double sumOf(const RecordSet& rows, const QString& field, int from = 0, int to = -2)
{
    const int index = rows.indexOf(field);
    qint64 paise = 0;
    const int last = to == -2 ? rows.rowCount() - 1 : to;
    for (int r = qMax(from, 0); index >= 0 && r <= last; ++r)
        paise += money::paise(rows.value(r, index).toDouble());
    return static_cast<double>(paise) / 100.0;
}

// Commas between the thousands of a plain number text ("-1234567.50" gives
// "-1,234,567.50").
QString withThousands(QString text)
{
    int end = int(text.indexOf(QLatin1Char('.')));
    if (end < 0)
        end = int(text.size());
    const int first = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    for (int i = end - 3; i > first; i -= 3)
        text.insert(i, QLatin1Char(','));
    return text;
}

QString shown(const QVariant& value, int decimals, bool grouped = false, bool isMoney = false)
{
    if (value.isNull())
        return {};
    if (isMoney) {
        bool isNumber = false;
        const double d = value.toDouble(&isNumber);
        if (isNumber)
            return numtext::moneyText(d);
    }
    if (decimals >= 0) {
        bool isNumber = false;
        const double d = value.toDouble(&isNumber);
        if (isNumber)
            return grouped ? withThousands(QString::number(d, 'f', decimals)) : QString::number(d, 'f', decimals);
    }
    return value.toString();
}

struct Run
{
    const Layout& layout;
    const RecordSet& rows;
    const Captions& captions;
    int pageCount;

    QString textOf(const Control& c, int row, int page, int from = -1) const
    {
        switch (c.content) {
        case Control::None: return {};
        case Control::Caption: return c.text;
        case Control::RunTimeCaption: return captions.value(c.text, c.designCaption);
        case Control::FieldValue: return shown(rows.value(row, c.text), c.decimals, c.grouped, c.money);
        case Control::PageOfPages:
            return QStringLiteral("Page %1 of %2").arg(page + 1).arg(pageCount);
        case Control::Sum:
            return shown(from >= 0 ? sumOf(rows, c.text, from, row) : sumOf(rows, c.text), c.decimals, c.grouped,
                         c.money);
        }
        return {};
    }

    // A band's height where it shows a row: its own, or more where a growing label or
    // field needs more lines to show its whole text.
    int heightFor(const Section& section, int row, int page = 0) const
    {
        int extra = 0;
        for (const Control& c : section.controls) {
            if (!c.visible || !c.grows || (c.kind != Control::Field && c.kind != Control::Label))
                continue;
            const QString text = textOf(c, row, page);
            const QFont font = qfontOf(fittedFont(c.font, c.rect.width(), text));
            const QRect needed = QFontMetrics(font).boundingRect(
                QRect(0, 0, c.rect.width(), 1 << 24), int(Qt::AlignLeft | Qt::AlignTop),
                linesIn(font, c.rect.width(), text).join(QLatin1Char('\n')));
            extra = qMax(extra, needed.height() - c.rect.height());
        }
        return section.height + extra;
    }

    void place(const Placement& p, Page& page) const
    {
        const int grown = qMax(0, p.height - p.section->height);
        const QPoint origin(layout.marginLeft, p.top);
        for (const Control& c : p.section->controls) {
            if (!c.visible)
                continue;
            PageItem item;
            item.control = c.name;
            item.rect = c.rect.translated(origin);
            // A growing line follows the band's growth with its lower end: a vertical rule
            // stretches down to the grown foot, a horizontal rule moves down with it.
            if (c.grows && c.kind == Control::Line && c.rect.height() == 0)
                item.rect.translate(0, grown);
            else if (c.grows)
                item.rect.setHeight(c.rect.height() + grown);
            item.font = c.font;
            item.align = c.align;
            item.color = c.color;
            switch (c.kind) {
            case Control::Label:
            case Control::Field:
                item.kind = PageItem::Text;
                item.text = textOf(c, p.row, p.page, p.from);
                if (c.grows) {
                    item.font = fittedFont(c.font, c.rect.width(), item.text);
                    item.lines = linesIn(qfontOf(item.font), c.rect.width(), item.text);
                } else {
                    Fitted fitted = fittedInBox(c.font, c.rect, item.text);
                    item.font = fitted.font;
                    item.lines = std::move(fitted.lines);
                }
                break;
            case Control::Line: item.kind = PageItem::Line; break;
            case Control::Box: item.kind = PageItem::Box; break;
            case Control::Image:
                item.kind = PageItem::Image;
                item.text = c.text;
                break;
            }
            page.items.append(item);
        }
    }
};

} // namespace

// A field outside the detail band shows a row as the bands around it do: the report
// header and a page header the row printed next (the first row), a page footer and the
// report footer the last row printed so far. So a bill's header fields, repeated on
// every staged line, print in the headers.
PageModel paginate(const Layout& given, const RecordSet& rows, const Captions& captions)
{
    const Layout fitted = fittedToWidth(given);
    const Layout& layout = fitted;
    const QSize paper = layout.paperSize();
    const int footerTop = paper.height() - layout.marginBottom - layout.pageFooter.height;
    const int lastRow = rows.rowCount() - 1;

    QList<Placement> placements;
    QList<int> footerRows; // per page, the last row printed up to its foot
    int page = 0;
    int y = layout.marginTop;
    const Run measure{layout, rows, captions, 0};
    // Where the body of the page begins: below its page header, grown or not.
    int bodyTop = layout.marginTop;
    const auto startPage = [&](bool first, int nextRow) {
        if (!first) {
            ++page;
            y = layout.marginTop;
        }
        footerRows.append(first ? qMin(0, lastRow) : footerRows.last());
        int height = layout.pageHeader.height;
        if (!first || layout.pageHeaderOnFirstPage) {
            height = measure.heightFor(layout.pageHeader, nextRow, page);
            placements.append({&layout.pageHeader, page, y, nextRow, height});
            y += height;
        }
        bodyTop = layout.marginTop + height;
    };
    // A band moves to a new page when it does not fit above the page footer, unless the
    // page holds nothing below its header yet: then no page would hold it, and it is
    // placed where it stands rather than lost.
    const auto fitOrTurn = [&](int height, int nextRow) {
        if (y + height > footerTop && y > bodyTop)
            startPage(false, nextRow);
    };

    const int headerHeight = measure.heightFor(layout.reportHeader, qMin(0, lastRow));
    placements.append({&layout.reportHeader, page, y, qMin(0, lastRow), headerHeight});
    y += headerHeight;
    startPage(true, qMin(0, lastRow));
    const bool grouped = !layout.groupBy.isEmpty();
    const auto key = [&](int r) { return rows.value(r, layout.groupBy).toString(); };
    int groupStart = 0;
    for (int r = 0; r <= lastRow; ++r) {
        if (grouped && (r == 0 || key(r) != key(r - 1))) {
            groupStart = r;
            fitOrTurn(layout.groupHeader.height + layout.detail.height, r);
            placements.append({&layout.groupHeader, page, y, r});
            y += layout.groupHeader.height;
        }
        const int height = measure.heightFor(layout.detail, r);
        fitOrTurn(height, r);
        placements.append({&layout.detail, page, y, r, height});
        y += height;
        footerRows.last() = r;
        if (grouped && (r == lastRow || key(r) != key(r + 1))) {
            fitOrTurn(layout.groupFooter.height, r);
            placements.append({&layout.groupFooter, page, y, r, 0, groupStart});
            y += layout.groupFooter.height;
        }
    }
    const int footerHeight = measure.heightFor(layout.reportFooter, lastRow, page);
    fitOrTurn(footerHeight, lastRow);
    placements.append({&layout.reportFooter, page, y, lastRow, footerHeight});

    PageModel model;
    model.title = layout.title;
    model.paper = paper;
    model.landscape = layout.landscape;
    model.pages.resize(page + 1);
    const Run run{layout, rows, captions, page + 1};
    for (const Placement& p : placements)
        run.place(p, model.pages[p.page]);
    for (int i = 0; i <= page; ++i)
        run.place({&layout.pageFooter, i, footerTop, footerRows[i]}, model.pages[i]);
    return model;
}

namespace {

QFont qfontOf(const Font& f)
{
    QFont font(drawnFamily(f.family));
    // A point is 20 twips; the painter draws in twips.
    font.setPixelSize(qMax(1, qRound(f.points * 20)));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    return font;
}

Qt::Alignment qalignOf(Align a)
{
    switch (a) {
    case Align::Left: return Qt::AlignLeft;
    case Align::Center: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

} // namespace

QPageLayout pageLayoutOf(const PageModel& model)
{
    const QSize portrait = model.landscape ? model.paper.transposed() : model.paper;
    const QPageSize size(QSizeF(portrait.width() / 20.0, portrait.height() / 20.0), QPageSize::Point,
                         QString(), QPageSize::FuzzyMatch);
    return QPageLayout(size, model.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF());
}

void drawPage(QPainter& painter, const PageModel& model, int page)
{
    if (page < 0 || page >= model.pages.size())
        return;
    painter.save();
    const double scale = painter.device()->logicalDpiX() / 1440.0;
    painter.scale(scale, painter.device()->logicalDpiY() / 1440.0);
    QPen pen(Qt::black);
    pen.setWidth(15); // three quarters of a point
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const PageItem& item : model.pages[page].items) {
        switch (item.kind) {
        case PageItem::Text:
        {
            // The font's face comes from qfontOf; its underline and the text's colour
            // are the control's own.
            QFont font = qfontOf(item.font);
            font.setUnderline(item.font.underline);
            painter.setFont(font);
            if (!item.color.isEmpty())
                painter.setPen(QColor(item.color));
            // A growing text comes broken into lines that fit its width; it is not clipped,
            // so a device's own rounding of the glyphs shaves nothing off them.
            if (!item.lines.isEmpty())
                painter.drawText(item.rect, int(qalignOf(item.align) | Qt::AlignTop | Qt::TextDontClip),
                                 item.lines.join(QLatin1Char('\n')));
            else
                painter.drawText(item.rect, int(qalignOf(item.align) | Qt::AlignTop | Qt::TextWordWrap),
                                 item.text);
            painter.setPen(pen);
            break;
        }
        case PageItem::Line: painter.drawLine(item.rect.topLeft(), item.rect.bottomRight()); break;
        case PageItem::Box: painter.drawRect(item.rect); break;
        case PageItem::Image: {
            const QImage image(item.text);
            if (!image.isNull())
                painter.drawImage(QRectF(item.rect), image);
            break;
        }
        }
    }
    painter.restore();
}

namespace {

MissingPrinterPath& missingPrinterPath()
{
    static MissingPrinterPath path;
    return path;
}

} // namespace

MissingPrinterPath setMissingPrinterPath(MissingPrinterPath path)
{
    return std::exchange(missingPrinterPath(), std::move(path));
}

QString titleOf(const PageModel& model, const QString& given) { return model.title.isEmpty() ? given : model.title; }

bool showWithoutPrinter(const PageModel& model, const QString& title, const QString& printer)
{
    const MissingPrinterPath& path = missingPrinterPath();
    return path && !model.pages.isEmpty() && path(model, titleOf(model, title), printer);
}

bool print(const PageModel& model, const QString& printer, const QString& title)
{
    const QString target = printer.trimmed().isEmpty() ? printers().currentPrinter() : printer;
    if (target.isEmpty() || !printers().deviceNames().contains(target, Qt::CaseSensitive))
        return showWithoutPrinter(model, title, target);
    PrintJob job;
    job.title = title;
    job.pageLayout = pageLayoutOf(model);
    job.pageCount = int(model.pages.size());
    job.drawPage = [&model](QPainter& painter, int page) { drawPage(painter, model, page); };
    return printers().printPages(printer.trimmed().isEmpty() ? QString() : printer, job);
}

Status writePdf(const PageModel& model, const QString& path, const QString& title)
{
    QPdfWriter writer(path);
    writer.setTitle(titleOf(model, title));
    writer.setResolution(1200);
    writer.setPageLayout(pageLayoutOf(model));
    QPainter painter;
    if (!painter.begin(&writer))
        return Status::failure(QStringLiteral("%1 cannot be written").arg(path));
    for (int page = 0; page < model.pages.size(); ++page) {
        if (page > 0)
            writer.newPage();
        drawPage(painter, model, page);
    }
    if (!painter.end())
        return Status::failure(QStringLiteral("%1 cannot be written").arg(path));
    return Status::success();
}

} // namespace report
