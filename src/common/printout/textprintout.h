#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The text printout: a report laid out in fixed-width lines, written to a text file of
// the program folder in Windows-1252 with CR LF line ends, then opened by the caller.
//
// Its frame: every line but the page-continuation line starts with the left margin; the
// firm's name, the title and a sub-heading stand centred over the page width; rules of
// "="; a heading line of the column headings between "|" separators; each entry is its
// line (and continuation lines for wrapped texts) boxed by a framed blank line and a
// dashed line; once more than `pageLines` lines are counted, the next entry goes on a
// new page, marked by a rule, "Cont...on Page <n>" and the heading block again; a
// closing rule ends the report. The file holds no form feeds: the lines alone mark the
// pages.
namespace textprintout {

struct Column
{
    QString heading;
    int width = 0;
    // A text longer than this (without outer blanks) is wrapped: each line holds what
    // fits its cell (`width`, then the continuation width), broken at word breaks (a
    // word longer than the cell where the cell ends), on as many continuation lines as
    // the text needs, and always at least one; -1 never wraps.
    int wrapAbove = -1;
    // A longer text keeps its first `width` characters and loses the rest.
    bool cut = false;
    // The entries' width where it differs from the heading's (-1: width); a wrapped
    // text keeps this many characters on the entry line.
    int entryWidth = -1;
    // The width of the cell on a continuation line (-1: the entries' width).
    int continuationWidth = -1;
    // The first page's heading cell: its width and the separator after it, where they
    // differ from the later pages' (-1, empty: the same).
    int firstPageWidth = -1;
    QString firstPageSeparator = {};
};

struct Layout
{
    QString company;
    QString title;
    // The heading's third line, centred like the title; empty leaves the line empty,
    // unless centreEmpty keeps its centring blanks.
    QString subTitle;
    bool centreEmpty = false;
    // A document's own line (its number and date), or a report's sub-heading, after the
    // sub-heading's empty line, before the rule over the column headings; none writes
    // none (an empty text still writes its margin).
    std::optional<QString> numberLine;
    // What follows the last column heading, and the last cell of an entry.
    QString headingClose = QStringLiteral(" |");
    // The sub-heading written as it stands after the margin instead of centred.
    bool subTitleAsIs = false;
    // Lines of the first page's heading block alone, written as they stand (no margin)
    // after the sub-heading's empty line.
    QStringList firstPageLines = {};
    // What follows the last cell of an entry line and of a continuation line.
    QString entryClose = QStringLiteral(" | ");
    QString continuationClose = QStringLiteral(" | ");
    // Blanks or "-" between the two "|" of the framed blank and dashed lines; -1: as
    // many as the rule has "=".
    int frameWidth = -1;
    QList<Column> columns;
    int margin = 10;
    // The width the firm's name and the title are centred over.
    int pageWidth = 118;
    // "=" in a rule.
    int ruleWidth = 121;
    // A page takes entries while its count is not above this.
    int pageLines = 83;
    // The count after a heading block, and what an entry or a total line adds to it
    // (continuation lines are not counted).
    int headingLines = 10;
    int entryLines = 3;
    // Blanks before "Cont...on Page ".
    int continuedIndent = 60;
};

// Lays a report out line by line. Cells are laid out without their outer blanks and
// padded to the column's width, so the separators stand in line; a text longer than
// its column prints whole and pushes the rest of its line to the right.
class Writer
{
public:
    explicit Writer(Layout layout);

    // One entry: its line, the continuation lines a wrapped text needs, the
    // framed blank line and the dashed line. Missing cells are empty.
    void entry(const QStringList& cells);
    // A total line between two rules, laid out as the heading line.
    void total(const QStringList& cells);
    // A line of the report's own after the margin, not counted.
    void line(const QString& text);
    // A closing line laid out as a total line, without its rules, not counted.
    void closingLine(const QStringList& cells);
    // Starts a new page when the page is full; entry() and total() do this first. A
    // report whose end counts as an entry calls it there itself.
    void breakIfFull();
    // The report's lines with the closing rule.
    QStringList finish();

    int page() const { return m_page; }

private:
    void headingBlock();
    QString centred(const QString& text) const;
    QString rule() const;
    QString headingStyle(const QStringList& texts, const QString& close, bool firstPage) const;

    Layout m_layout;
    QStringList m_lines;
    int m_page = 1;
    int m_count = 0;
};

// The lines as the file holds them: Windows-1252, each line ended by CR LF.
QByteArray fileBytes(const QStringList& lines);

// Writes the lines to `fileName` in the program folder, replacing an earlier file;
// returns the file's path, or why it could not be written.
Result<QString> write(const QStringList& lines, const QString& fileName = QStringLiteral("TRAIL.txt"));

} // namespace textprintout
