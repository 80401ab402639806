#pragma once

#include "core/result.h"

#include <QList>
#include <QRect>
#include <QString>

// A report layout as data: the report's paper and margins and five bands of controls,
// every measure in twips (1440 to the inch). Layouts are JSON, read from the program's
// resources or from a file; the format is the one written out at parseLayout below.
// The named reports are src/platform/report/layouts/<NAME>.json, listed in layouts.qrc
// there, and load as ":/reports/<NAME>.json". A caller may change a loaded layout before
// the run (the margins of the settings, say).
namespace report {

struct Font
{
    QString family = QStringLiteral("Arial");
    double points = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

enum class Align { Left, Center, Right };

struct Control
{
    enum Kind { Label, Field, Line, Box, Image };
    // What a label or field shows. A line, box or image takes none (an image's
    // caption is the picture's resource or file path).
    enum Content { None, Caption, FieldValue, RunTimeCaption, PageOfPages, Sum };

    Kind kind = Label;
    QString name;
    QRect rect; // twips, from the top left of the band
    Font font;
    Align align = Align::Left;
    Content content = None;
    QString text;     // the caption, the field name (of FieldValue and Sum) or the run-time caption's name
    // A run-time caption's text when the run gives none for it: the layout's own caption.
    QString designCaption;
    int decimals = -1; // fixed decimals for numbers; -1 shows them as they are
    bool grouped = false; // numbers with thousands separators ("#,##0.00")
    // Money in the one form of the screens: Indian grouping, two decimals (1,05,655.00).
    bool money = false;
    bool visible = true;  // a hidden control puts nothing on the page
    // A label or field that grows downwards until its whole text shows, word-wrapped
    // in its width, and its band with it (the page footer keeps its height). A text whose
    // widest word does not fit is drawn smaller first, down to half its size; a word wider
    // still is broken where it must. A line that grows follows the band's growth
    // with its lower end: a vertical rule stretches down to the grown foot, a horizontal
    // rule moves down (a table head's rules around a grown column head). A label or field
    // that does not grow keeps its box: a text too long for it is drawn smaller, down to
    // half its size, and wrapped at word breaks within the box, never clipped.
    bool grows = false;
    // The text's colour, "#RRGGBB" (a white caption, say); empty: black.
    QString color;
};

struct Section
{
    int height = 0; // twips
    QList<Control> controls;
};

struct Layout
{
    // A roll is a receipt printer's paper: rollWidth twips wide (3 inches is 4320) and as
    // long as an A4 sheet.
    enum Paper { A4, A5, Roll };
    QString name;
    // What it prints, as a clerk names it ("OPD BILL"): the title of its preview and its
    // PDF file. Empty where the layout gives none: the caller's title, else its name.
    QString title;
    QString titleOrName() const { return title.isEmpty() ? name : title; }
    Paper paper = A4;
    int rollWidth = 4320;
    bool landscape = false;
    int marginLeft = 1440, marginTop = 1440, marginRight = 1440, marginBottom = 1440;
    // False: the first page starts with the report header alone, without the page header.
    bool pageHeaderOnFirstPage = true;
    // A layout wider than the paper between the margins is drawn smaller, every measure
    // and font by one factor, so that its widest control just fits.
    bool fitWidth = false;

    Section reportHeader, pageHeader, detail, pageFooter, reportFooter;
    // A group level: where the value of `groupBy` changes from one row to the next, the
    // group footer closes the rows before (its sums add those rows only) and the group
    // header opens the next. Empty: no groups.
    QString groupBy;
    Section groupHeader, groupFooter;

    // The paper in twips, in the layout's orientation.
    QSize paperSize() const;
    // Lays the report out on a roll of that width, with narrow margins, drawn smaller
    // when it is wider than the roll.
    void useRoll(int widthTwips);
};

// Reads a layout:
// {"name": "...", "title": "..." (what it prints; the name where it gives none),
//  "paper": "A4"|"A5"|"roll", "rollWidth": twips (a roll's width),
//  "orientation": "portrait"|"landscape",
//  "margins": {"left":, "top":, "right":, "bottom":}, "pageHeaderOnFirstPage": true,
//  "fitWidth": true, "groupBy": field,
//  "reportHeader"|"pageHeader"|"detail"|"pageFooter"|"reportFooter"|"groupHeader"|"groupFooter":
//     {"height": twips, "controls": [control, ...]}}
// control: {"kind": "label"|"field"|"line"|"box"|"image", "name":, "left":, "top":,
//  "width":, "height":, "font": {"family":, "points":, "bold":, "italic":, "underline":},
//  "color": "#RRGGBB" (the text's colour),
//  "align": "left"|"center"|"right", "decimals": n, "grouped": true, "money": true, "visible": false,
//  "grows": true (a label or field that grows to show its whole text; a line that follows
//  its band's growth),
//  and one content:
//  "caption": text | "field": name | "runtimeCaption": name (with "caption": the text
//  printed when the run gives none) |
//  "expression": "pageOfPages" | "expression": "sum" with "field": name | "picture": path
//  (an image's file or resource; none draws nothing)}
// A missing section is empty; a missing measure is 0. Fails, naming the control, for
// an unknown kind, alignment, paper or expression, a negative size, and for text that
// is not a JSON object.
Result<Layout> parseLayout(const QByteArray& json);
// The layout as it is laid out: a layout that fits its width, or does not ask to, as it
// is; otherwise every control, band height and font scaled by the paper's width between
// the margins over the layout's widest right edge.
Layout fittedToWidth(const Layout& layout);

// Reads the layout at a path: a file, or a resource (":/reports/RPTOPD.json").
Result<Layout> loadLayout(const QString& path);

} // namespace report
