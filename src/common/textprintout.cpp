/*
 * Builds a printout as a list of text lines and saves it as a Windows-1252 file. A Writer puts the
 * heading block down when it is made; each entry or total first checks the page count and may
 * start a new page with a fresh heading block. The finish method hands the lines out with a
 * closing rule, and write turns them into bytes and stores them in the program folder.
 */
#include "common/textprintout.h"

#include "core/cp1252.h"
#include "db/paths.h"

#include <QSaveFile>
#include <cmath>

namespace textprintout {

namespace {

QString blanks(int n) { return QString(std::max(0, n), QLatin1Char(' ')); }

// The text without outer blanks, padded to the width.
QString cell(const QString& text, int width)
{
    const QString t = text.trimmed();
    // Text longer than the width is not cut, since blanks takes a negative count as 0; it pushes
    // the rest of the line to the right.
    return t + blanks(width - int(t.size()));
}

} // namespace

Writer::Writer(Layout layout) : m_layout(std::move(layout)) { headingBlock(); }

QString Writer::centred(const QString& text) const
{
    // Unless the layout sets centreEmpty, an empty text gives an empty line instead of a line of
    // blanks.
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
        const bool own = firstPage && c.firstPageWidth >= 0;
        const QString text = texts.value(i);
        // Outer blanks are kept but not counted: " AB " in a width of 15 gets 13 blanks and takes
        // 17 places.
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
    // The count restarts from the layout's own figure, not from the number of lines just added to
    // m_lines.
    m_count = m_layout.headingLines;
}

void Writer::breakIfFull()
{
    // A count equal to pageLines does not break yet. With headingLines 10, entryLines 2 and
    // pageLines 60, the count is 60 after 25 entries, the 26th still goes on the page and the
    // break comes before the 27th. A second call right after a break does nothing as long as
    // headingLines is not above pageLines.
    if (m_count <= m_layout.pageLines)
        return;
    ++m_page;
    m_lines << rule() << blanks(m_layout.continuedIndent) + QStringLiteral("Cont...on Page ") + QString::number(m_page)
            << QString();
    headingBlock();
}

void Writer::entry(const QStringList& cells)
{
    breakIfFull();
    const QString lead = blanks(m_layout.margin) + QStringLiteral("|  ");
    QString line = lead;
    QString more = lead;
    bool wrapped = false;
    const auto& columns = m_layout.columns;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const Column& c = columns[i];
        const int width = c.entryWidth >= 0 ? c.entryWidth : c.width;
        QString text = cells.value(i).trimmed();
        QString rest;
        // Cutting comes before the wrap test, so a cut column carries no text over to the second
        // line.
        if (c.cut)
            text = text.left(width);
        // The limit that triggers a wrap is separate from the width. With width 10 and wrapAbove
        // 12, a text of 11 characters stays whole, while one of 13 splits into 10 and 3. There is
        // one continuation line at most, shared by the columns.
        if (c.wrapAbove >= 0 && text.size() > c.wrapAbove) {
            rest = text.mid(width);
            text = text.left(width);
            wrapped = true;
        }
        const bool last = i + 1 == columns.size();
        line += cell(text, width) + (last ? m_layout.entryClose : QStringLiteral(" | "));
        more += cell(rest, c.continuationWidth >= 0 ? c.continuationWidth : width)
                + (last ? m_layout.continuationClose : QStringLiteral(" | "));
    }
    m_lines << line;
    if (wrapped)
        m_lines << more;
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

// Neither this nor closingLine checks for a full page or adds to the page count.
void Writer::line(const QString& text) { m_lines << blanks(m_layout.margin) + text; }

void Writer::closingLine(const QStringList& cells) { m_lines << headingStyle(cells, QStringLiteral("  |"), false); }

QStringList Writer::finish()
{
    // The closing rule goes on a copy, so m_lines stays as it was and a second call gives the same
    // result.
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
    // QSaveFile replaces the target only on commit, so a failure in an earlier step leaves an
    // existing file of that name as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(fileBytes(lines)) < 0 || !file.commit())
        return Result<QString>::failure(QStringLiteral("THE PRINTOUT WAS NOT WRITTEN: ") + path + QStringLiteral(": ")
                                        + file.errorString());
    return path;
}

} // namespace textprintout
