/*
 * Builds a plain-text printout as a list of lines and saves it. The Writer puts the first page's
 * heading down on construction; entry() and total() then start a new page when m_count has passed
 * the layout's limit, and finish() hands the lines over for write() to encode and store. m_count
 * moves by the layout's own figures, not by the lines really added, so those figures decide where
 * pages break.
 */
#include "common/printout/textprintout.h"

#include "core/padding.h"
#include "core/cp1252.h"
#include "db/paths.h"

#include <QSaveFile>
#include <cmath>

namespace textprintout {

namespace {

using padding::blanks;

// The text without outer blanks, padded to the width.
QString cell(const QString& text, int width)
{
    const QString t = text.trimmed();
    return t + blanks(width - int(t.size()));
}

} // namespace

Writer::Writer(Layout layout) : m_layout(std::move(layout)) { headingBlock(); }

QString Writer::centred(const QString& text) const
{
    if (text.trimmed().isEmpty() && !m_layout.centreEmpty)
        return QString();
    // Half a blank rounds to the even count: a 13-character name stands after 52.
    const double room = (m_layout.pageWidth - int(text.trimmed().size())) / 2.0;
    return blanks(m_layout.margin) + blanks(int(std::nearbyint(room))) + text;
}

QString Writer::rule() const { return blanks(m_layout.margin) + QString(m_layout.ruleWidth, QLatin1Char('=')); }

// Headings and totals keep their text as given, padded by the width less the text's
// length without outer blanks.
QString Writer::headingStyle(const QStringList& texts, const QString& close, bool firstPage) const
{
    QString line = blanks(m_layout.margin) + QStringLiteral("|  ");
    const auto& columns = m_layout.columns;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const Column& c = columns[i];
        // A negative firstPageWidth means the column has none; 0 is a width like any other.
        const bool own = firstPage && c.firstPageWidth >= 0;
        const QString text = texts.value(i);
        // Outer blanks come on top of the width: " AB " in a column of 10 gets 8 more blanks and
        // takes 12 places.
        line += text + blanks((own ? c.firstPageWidth : c.width) - int(text.trimmed().size()));
        if (i + 1 == columns.size())
            line += close;
        else if (firstPage && !c.firstPageSeparator.isEmpty())
            line += c.firstPageSeparator;
        else
            line += QStringLiteral(" | ");
    }
    return line;
}

void Writer::headingBlock()
{
    const QString sub = m_layout.subTitleAsIs ? blanks(m_layout.margin) + m_layout.subTitle : centred(m_layout.subTitle);
    m_lines << centred(m_layout.company) << QString() << centred(m_layout.title) << QString() << sub << QString();
    if (m_page == 1)
        m_lines << m_layout.firstPageLines;
    if (m_layout.numberLine)
        m_lines << blanks(m_layout.margin) + *m_layout.numberLine;
    m_lines << rule();
    QStringList headings;
    for (const Column& c : m_layout.columns)
        headings << c.heading;
    m_lines << headingStyle(headings, m_layout.headingClose, m_page == 1) << rule();
    // Restarts the page's count, with the first page's extra lines not added to it.
    m_count = m_layout.headingLines;
}

void Writer::breakIfFull()
{
    // A page exactly at the limit still takes one more entry: with 10 heading lines, 3 per entry
    // and a limit of 40, the tenth entry brings the count to 40, the eleventh to 43, and the
    // twelfth opens a new page.
    if (m_count <= m_layout.pageLines)
        return;
    // Raised first, since the continuation line names the coming page and headingBlock tells the
    // first page by this number.
    ++m_page;
    m_lines << rule() << blanks(m_layout.continuedIndent) + QStringLiteral("Cont...on Page ") + QString::number(m_page)
            << QString();
    headingBlock();
}

namespace {

// A text in pieces of at most `first` characters, then `next`, each broken at the last
// blank that lets it fit; a word longer than its piece is broken where the piece ends.
QStringList wrapped(QString text, int first, int next)
{
    QStringList pieces;
    // At least 1, here and below, so that every round takes something off the text and the loop
    // ends.
    int width = std::max(1, first);
    while (text.size() > width) {
        // The search starts at index width, so a blank just after a full piece counts: "ABC DEF
        // GH" at 7 gives "ABC DEF" and "GH". Without a blank, "ABCDEFGH" at 5 gives "ABCDE" and
        // "FGH".
        const qsizetype blank = text.lastIndexOf(QLatin1Char(' '), width);
        const qsizetype cut = blank > 0 ? blank : width;
        pieces << text.left(cut).trimmed();
        text = text.mid(cut).trimmed();
        width = std::max(1, next);
    }
    pieces << text;
    return pieces;
}

} // namespace

void Writer::entry(const QStringList& cells)
{
    breakIfFull();
    const QString lead = blanks(m_layout.margin) + QStringLiteral("|  ");
    const auto& columns = m_layout.columns;
    // Each column's text in the pieces its lines hold: one piece, or as many as a
    // wrapped text needs, each inside its cell.
    QList<QStringList> pieces;
    qsizetype lines = 1;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const Column& c = columns[i];
        const int width = c.entryWidth >= 0 ? c.entryWidth : c.width;
        QString text = cells.value(i).trimmed();
        if (c.cut)
            text = text.left(width);
        // A negative wrapAbove never wraps. A text neither cut nor wrapped stays whole, even when
        // longer than its cell.
        if (c.wrapAbove >= 0 && text.size() > c.wrapAbove) {
            pieces << wrapped(text, width, c.continuationWidth >= 0 ? c.continuationWidth : width);
            // A wrapped text has its continuation line, though it be empty.
            lines = std::max<qsizetype>({lines, pieces.last().size(), 2});
        } else {
            pieces << QStringList{text};
        }
    }
    for (qsizetype n = 0; n < lines; ++n) {
        QString line = lead;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const Column& c = columns[i];
            const int entryWidth = c.entryWidth >= 0 ? c.entryWidth : c.width;
            // These must be the widths the pieces were broken to above, or the separators would
            // not line up. Columns with fewer pieces get blank cells.
            const int width = n == 0 ? entryWidth : (c.continuationWidth >= 0 ? c.continuationWidth : entryWidth);
            const bool last = i + 1 == columns.size();
            const QString close = n == 0 ? m_layout.entryClose : m_layout.continuationClose;
            line += cell(pieces[i].value(n), width) + (last ? close : QStringLiteral(" | "));
        }
        m_lines << line;
    }
    const int frame = m_layout.frameWidth >= 0 ? m_layout.frameWidth : m_layout.ruleWidth;
    m_lines << blanks(m_layout.margin) + QLatin1Char('|') + blanks(frame) + QLatin1Char('|')
            << blanks(m_layout.margin) + QLatin1Char('|') + QString(frame, QLatin1Char('-')) + QLatin1Char('|');
    m_count += m_layout.entryLines;
}

void Writer::total(const QStringList& cells)
{
    breakIfFull();
    m_lines << rule() << headingStyle(cells, QStringLiteral("  |"), false) << rule();
    m_count += m_layout.entryLines;
}

// Neither this nor closingLine counts towards the page or can start a new one.
void Writer::line(const QString& text) { m_lines << blanks(m_layout.margin) + text; }

void Writer::closingLine(const QStringList& cells) { m_lines << headingStyle(cells, QStringLiteral("  |"), false); }

QStringList Writer::finish()
{
    // The closing rule goes on a copy, so the Writer's own lines stay as they are.
    QStringList out = m_lines;
    out << rule();
    return out;
}

QByteArray fileBytes(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines)
        out += cp1252::encode(line) + "\r\n";
    return out;
}

Result<QString> write(const QStringList& lines, const QString& fileName)
{
    const QString path = paths::inProgramFolder(fileName);
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a failure in any of these steps leaves an
    // earlier printout of that name in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(fileBytes(lines)) < 0 || !file.commit())
        return Result<QString>::failure(QStringLiteral("THE PRINTOUT WAS NOT WRITTEN: ") + path + QStringLiteral(": ")
                                        + file.errorString());
    return path;
}

} // namespace textprintout
