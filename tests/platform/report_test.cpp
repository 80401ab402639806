/*
 * Checks the way a report takes from its layout to paper: JSON is read into a Layout, paginate()
 * lays it out with a RecordSet and captions into a PageModel, and the model is drawn, written as a
 * PDF or sent to a printer. The page tests stop at the model and compare texts and rectangles by
 * control name, in twips (1440 an inch). The output tests go on to count pixels, read the PDF's
 * bytes or look at the jobs a recorder took. DAYLIST from the resources is the base many tests
 * share; each changes its own copy. The printer list and the missing-printer path belong to the
 * whole process, so the printing test puts both back.
 */
#include "platform/report/fonts.h"
#include "platform/report/report.h"
#include "pagecheck.h"
#include "previews.h"
#include "printerrecorder.h"
#include "qtprint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

report::Layout dayListLayout()
{
    // A fatal ASSERT_* needs a function that returns void, so a layout that fails to load is
    // reported with EXPECT_TRUE and the caller goes on with an empty one. A test that then indexes
    // its controls should check their number first.
    auto layout = report::loadLayout(":/reports/DAYLIST.json");
    EXPECT_TRUE(layout.ok()) << layout.error().toStdString();
    return layout.valueOr({});
}

// Rows ITEM "ITEM n", AMOUNT n for n = 1..count.
RecordSet dayListRows(int count)
{
    // The amounts run 1..count, so a total can be worked out by hand as count * (count + 1) / 2:
    // 4560 for 95 rows, 3486 for 83. A count of 0 gives the two fields and no row.
    RecordSet rows({{"ITEM", QMetaType::fromType<QString>()}, {"AMOUNT", QMetaType::fromType<double>()}});
    for (int n = 1; n <= count; ++n)
        rows.addRow({QStringLiteral("ITEM %1").arg(n), n});
    return rows;
}

// The number of page objects in the PDF at `path`, or -1 when it cannot be opened, which no page
// count can be mistaken for.
int pdfPageCount(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // Latin-1 turns each byte into one character, so the binary streams in the file cannot upset
    // the decoding.
    const QString text = QString::fromLatin1(f.readAll());
    // The character after "/Page" must not be an "s": the page tree's own node is of type "/Pages"
    // and would otherwise count as one page more.
    return int(text.count(QRegularExpression("/Type\\s*/Page[^s]")));
}

// A control of that kind showing `content` (a caption or a field's name) in `rect`.
report::Control control(report::Control::Kind kind, const QString& name, const QString& content, QRect rect)
{
    report::Control c;
    c.kind = kind;
    c.name = name;
    // A label's text is printed as it stands; for the other kinds it is the name of the field to
    // look up in the row. Font, alignment and growth keep the defaults of Control, so a test sets
    // just what it is about.
    c.content = kind == report::Control::Label ? report::Control::Caption : report::Control::FieldValue;
    c.text = content;
    c.rect = rect;
    return c;
}

} // namespace

TEST(ReportLayout, ReadsPaperMarginsBandsAndControlsFromTheResources)
{
    const report::Layout l = dayListLayout();
    EXPECT_EQ(l.name, "DAYLIST");
    // A4 in twips: 210 mm are 11906 and 297 mm are 16838.
    EXPECT_EQ(l.paperSize(), QSize(11906, 16838));
    EXPECT_EQ(l.marginBottom, 1440);
    EXPECT_EQ(l.detail.height, 300);
    // Fatal, since the next line takes the second control and must not read past a shorter list.
    ASSERT_EQ(l.detail.controls.size(), 3);
    const report::Control& amount = l.detail.controls[1];
    EXPECT_EQ(amount.kind, report::Control::Field);
    EXPECT_EQ(amount.content, report::Control::FieldValue);
    EXPECT_EQ(amount.rect, QRect(6000, 0, 3000, 280));
    EXPECT_EQ(amount.align, report::Align::Right);
    const report::Control& title = l.reportHeader.controls[0];
    EXPECT_EQ(title.font, (report::Font{"Arial", 14, true, false}));
    EXPECT_EQ(title.text, "DAY LIST");
    EXPECT_EQ(l.reportFooter.controls[0].content, report::Control::Sum);
    EXPECT_EQ(l.pageFooter.controls[0].content, report::Control::PageOfPages);
}

// A refused layout must say what is at fault, so each case looks for one telling fragment in the
// message: the paper, the expression or the control's name.
TEST(ReportLayout, RefusesWhatItCannotDrawNamingTheControl)
{
    const struct
    {
        // The layout's source. The first case is valid JSON with an array at its top, so it gets
        // past the JSON syntax and must be turned down for its shape.
        const char* json;
        // A fragment the message has to contain, not the whole message, so its wording may change.
        const char* error;
    } cases[] = {
        {"[1, 2]", "not a JSON object"},
        {R"({"paper": "A3"})", "A3"},
        {R"({"detail": {"controls": [{"kind": "chart", "name": "chtX"}]}})", "chtX"},
        {R"({"detail": {"controls": [{"kind": "label", "name": "lblX", "expression": "Today"}]}})", "Today"},
        {R"({"detail": {"controls": [{"kind": "label", "name": "lblY", "align": "justify"}]}})", "lblY"},
        {R"({"detail": {"controls": [{"kind": "box", "name": "boxZ", "width": -5}]}})", "boxZ"},
    };
    for (const auto& c : cases) {
        const auto l = report::parseLayout(c.json);
        EXPECT_FALSE(l.ok()) << c.json;
        EXPECT_TRUE(l.error().contains(c.error)) << l.error().toStdString();
    }
    // A missing resource is an error too, told by its path, and not an empty layout.
    const auto missing = report::loadLayout(":/reports/NOSUCH.json");
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.error().contains("NOSUCH")) << missing.error().toStdString();
}

// Follows 95 rows over three pages and checks on each which rows it holds, where its bands start
// and which bands appear there.
TEST(ReportPages, DetailsFlowOverPagesWithHeadersAndFootersOnEachAndTheTotalOnce)
{
    const report::PageModel m =
        report::paginate(dayListLayout(), dayListRows(95), {{"HOSPITAL", "CITY HOSPITAL"}});
    // The page footer starts at 16838 - 1440 - 500 = 14898. Page 1 holds the report
    // header (1000) and the page header (400) above (14898 - 2840) / 300 = 40 rows; later
    // pages (14898 - 1840) / 300 = 43.
    ASSERT_EQ(m.pages.size(), 3);
    // 40 + 43 leaves 12 of the 95 rows for the last page.
    const int perPage[] = {40, 43, 12};
    // Number of the row that should open the page; adding each page's count shows that no row is
    // lost or printed twice at a page break (1, 41, 84).
    int first = 1;
    for (int p = 0; p < 3; ++p) {
        const report::Page& page = m.pages[p];
        const QStringList items = page.textsOf("txtItem");
        ASSERT_EQ(items.size(), perPage[p]) << "page " << p + 1;
        EXPECT_EQ(items.first(), QStringLiteral("ITEM %1").arg(first));
        first += perPage[p];
        EXPECT_EQ(page.textsOf("txtHospital"), QStringList{"CITY HOSPITAL"});
        EXPECT_EQ(page.textsOf("lblPage"), QStringList{QStringLiteral("Page %1 of 3").arg(p + 1)});
        // The label lies 100 below the top of its band, and the band stands at the page's foot
        // even on the last page, where 12 rows leave much of the sheet empty.
        EXPECT_EQ(page.itemsOf("lblPage").first().rect.top(), 14898 + 100);
        for (const report::PageItem& row : page.itemsOf("boxRow"))
            EXPECT_LE(row.rect.bottom(), 14898) << "a detail runs into the page footer";
        EXPECT_EQ(page.textsOf("lblTitle").size(), p == 0 ? 1 : 0);
        EXPECT_EQ(page.textsOf("txtTotal").size(), p == 2 ? 1 : 0);
    }
    // 1440 is the left margin, and 2840 is the top margin of 1440 with the report header's 1000
    // and the page header's 400 below it. Later pages lack the report header and start at 1840.
    EXPECT_EQ(m.pages[0].itemsOf("txtItem").first().rect, QRect(1440, 2840, 4000, 280));
    EXPECT_EQ(m.pages[1].itemsOf("txtItem").first().rect.top(), 1840);
    EXPECT_EQ(m.pages[2].textsOf("txtAmount").last(), "95.00");
    EXPECT_EQ(m.pages[2].textsOf("txtTotal"), QStringList{"4560.00"}); // 1 + 2 + ... + 95
}

TEST(ReportPages, AReportFooterThatDoesNotFitGoesOnAPageOfItsOwn)
{
    // 83 rows fill pages 1 and 2 to 14740; the footer of 600 would pass 14898.
    const report::PageModel m = report::paginate(dayListLayout(), dayListRows(83));
    // Page 2 has no row left over to carry along: 1840 + 43 * 300 = 14740, and 14740 + 600 = 15340
    // is past 14898, so the footer alone opens page 3.
    ASSERT_EQ(m.pages.size(), 3);
    EXPECT_TRUE(m.pages[2].itemsOf("txtItem").isEmpty());
    EXPECT_EQ(m.pages[2].textsOf("txtTotal"), QStringList{"3486.00"});
    // The extra page has its page header as well: 1440 + 400 puts the report footer where a first
    // row would stand.
    EXPECT_EQ(m.pages[2].itemsOf("txtTotal").first().rect.top(), 1840);
    EXPECT_EQ(m.pages[2].textsOf("lblPage"), QStringList{"Page 3 of 3"});
    EXPECT_EQ(m.pages[0].textsOf("txtHospital"), QStringList{""}) << "a caption not given shows empty";
}

// Bands outside the detail have no row of their own: headers take the first row of their page,
// footers the last one. The same field is put in all four bands to show it.
TEST(ReportPages, FieldsOutsideTheDetailShowTheRowsAroundThem)
{
    report::Layout l = dayListLayout();
    report::Control first;
    first.kind = report::Control::Field;
    first.name = "txtFirst";
    first.content = report::Control::FieldValue;
    first.text = "ITEM";
    // A copy, so it reads the same field and differs in name alone; the name is what tells the two
    // apart in the results.
    report::Control last = first;
    last.name = "txtLast";
    l.pageHeader.controls.append(first);
    l.reportHeader.controls.append(first);
    l.pageFooter.controls.append(last);
    l.reportFooter.controls.append(last);
    const report::PageModel m = report::paginate(l, dayListRows(95));
    ASSERT_EQ(m.pages.size(), 3);
    // The report header, then the page header of page 1, show the first row.
    EXPECT_EQ(m.pages[0].textsOf("txtFirst"), QStringList({"ITEM 1", "ITEM 1"}));
    // One past the 40 rows of page 1; page 3 opens with 40 + 43 + 1 = 84. A header that ran one
    // row behind would show 40 and 83 here.
    EXPECT_EQ(m.pages[1].textsOf("txtFirst"), QStringList{"ITEM 41"});
    EXPECT_EQ(m.pages[2].textsOf("txtFirst"), QStringList{"ITEM 84"});
    EXPECT_EQ(m.pages[0].textsOf("txtLast"), QStringList{"ITEM 40"});
    EXPECT_EQ(m.pages[1].textsOf("txtLast"), QStringList{"ITEM 83"});
    EXPECT_EQ(m.pages[2].textsOf("txtLast"), QStringList({"ITEM 95", "ITEM 95"}));
}

// Having no rows is no failure: the report still gives one page with its footers, and its sum is
// zero and not blank.
TEST(ReportPages, NoRowsGiveOnePageAndFieldsTheRowsLackShowEmpty)
{
    report::Layout l = dayListLayout();
    // The page header holds txtHospital, so with the header left off page 1 that control must be
    // missing altogether, which is not the same as showing an empty text.
    l.pageHeaderOnFirstPage = false;
    const report::PageModel empty = report::paginate(l, RecordSet(QList<RecordSet::Field>{{"ITEM", {}}}));
    ASSERT_EQ(empty.pages.size(), 1);
    EXPECT_TRUE(empty.pages[0].itemsOf("txtHospital").isEmpty());
    EXPECT_EQ(empty.pages[0].textsOf("txtTotal"), QStringList{"0.00"});
    EXPECT_EQ(empty.pages[0].textsOf("lblPage"), QStringList{"Page 1 of 1"});

    // The odd capitals show that a control's field name finds its column whatever the case. AMOUNT
    // is not among the columns at all, and its control is laid out with an empty text.
    RecordSet rows(QList<RecordSet::Field>{{"iTeM", {}}});
    rows.addRow({"ECG"});
    const report::PageModel one = report::paginate(l, rows);
    EXPECT_EQ(one.pages[0].textsOf("txtItem"), QStringList{"ECG"});
    EXPECT_EQ(one.pages[0].textsOf("txtAmount"), QStringList{""});
}

TEST(ReportOutput, APdfHasOnePagePerLaidOutPageAndLandscapeTurnsThePaper)
{
    // Removed with its contents when the test ends, so the PDFs leave nothing behind.
    QTemporaryDir dir;
    const QString path = dir.filePath("daylist.pdf");
    report::Layout l = dayListLayout();
    const Status written = report::writePdf(l, dayListRows(95), {{"HOSPITAL", "CITY"}}, path);
    ASSERT_TRUE(written.ok()) << written.error().toStdString();
    EXPECT_GT(QFileInfo(path).size(), 1000);
    EXPECT_EQ(pdfPageCount(path), 3);

    // Turning the flag on swaps the two sides of the sheet in paperSize(); margins and bands keep
    // their sizes, so the page footer moves up to 11906 - 1440 - 500 = 9966, and its label is 100
    // below that.
    l.landscape = true;
    EXPECT_EQ(l.paperSize(), QSize(16838, 11906));
    const report::PageModel wide = report::paginate(l, dayListRows(95));
    EXPECT_EQ(wide.pages.first().itemsOf("lblPage").first().rect.top(), 11906 - 1440 - 500 + 100);
    // writePdf does not make missing folders; it gives back a failed Status. This overload takes
    // pages already laid out, and the title besides the path.
    EXPECT_FALSE(report::writePdf(wide, dir.filePath("no/such/folder/x.pdf"), "X").ok());
}

// A roll has a width of its own in place of a paper name. The three labels do not overlap, so the
// ink of each can be counted apart from the others.
TEST(ReportOutput, ARollLayoutPrintsOnItsWidthWithUnderlinedTitlesAndColouredCaptions)
{
    const auto layout = report::parseLayout(R"({"paper": "roll", "rollWidth": 4320,
        "margins": {"left": 144, "top": 144, "right": 144, "bottom": 144},
        "pageHeader": {"height": 900, "controls": [
        {"kind": "label", "name": "plain", "width": 3000, "height": 400, "caption": "INVOICE",
         "font": {"points": 14, "bold": true}},
        {"kind": "label", "name": "title", "top": 400, "width": 3000, "height": 400, "caption": "INVOICE",
         "font": {"points": 14, "bold": true, "underline": true}},
        {"kind": "label", "name": "white", "top": 0, "left": 3100, "width": 900, "height": 400,
         "caption": "WWW", "color": "#FFFFFF", "font": {"points": 14, "bold": true}}]}})");
    ASSERT_TRUE(layout.ok()) << layout.error().toStdString();
    // 4320 twips are 3 inches. The roll's page is given A4's height.
    EXPECT_EQ(layout->paperSize(), QSize(4320, 16838));
    const report::PageModel model = report::paginate(*layout, RecordSet(QList<RecordSet::Field>{{"ITEM", {}}}));
    EXPECT_EQ(model.paper.width(), 4320);

    // Drawn, the underlined title puts more ink under its text than the plain one, and
    // the white caption none on white paper.
    QImage image(400, 1600, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter ends with this scope, so the drawing is finished before the pixels are read.
        QPainter painter(&image);
        report::drawPage(painter, model, 0);
    }
    // Counts the dark pixels in a control's rect. Items are in twips and the image in pixels, so
    // each edge is scaled by dots an inch over 1440: at 96 dots, 3000 twips are 200 pixels. The
    // loops stop at the image's edge, as a rect may reach past it.
    const auto ink = [&](const QString& control) {
        const report::PageItem item = model.pages[0].itemsOf(control).value(0);
        const double f = image.logicalDpiX() / 1440.0;
        const QRect r(int(item.rect.left() * f), int(item.rect.top() * f), int(item.rect.width() * f),
                      int(item.rect.height() * f));
        int dark = 0;
        for (int y = r.top(); y <= r.bottom() && y < image.height(); ++y)
            for (int x = r.left(); x <= r.right() && x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        return dark;
    };
    EXPECT_GT(ink("title"), ink("plain"));
    // Shows that the count sees text at all; without it, the zero for the white caption would
    // prove nothing.
    EXPECT_GT(ink("plain"), 0);
    EXPECT_EQ(ink("white"), 0);

    // The PDF's page is the roll's width: 3 inches are 216 points.
    QTemporaryDir dir;
    const QString path = dir.filePath("roll.pdf");
    ASSERT_TRUE(report::writePdf(model, path, "ROLL").ok());
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(pdf.readAll());
    // The box is given as left, bottom, right, top in points; with the first two at 0, the third
    // number is the width.
    const QRegularExpressionMatch box = QRegularExpression("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)").match(text);
    ASSERT_TRUE(box.hasMatch());
    // 4320 twips / 20 = 216 points, with one point allowed for rounding.
    EXPECT_NEAR(box.captured(1).toDouble(), 216, 1);

    // A colour name that is not known fails the whole layout; it does not fall back to black.
    EXPECT_FALSE(report::parseLayout(R"({"detail": {"controls": [{"kind": "label", "name": "c", "color": "nocolour"}]}})").ok());
}

// Printing must reach the printer that was asked for or none: an unknown name never falls back to
// the default printer, while an empty name means exactly that printer.
TEST(ReportOutput, PrintsOnTheNamedPrinterOnlyAndDrawsEveryPage)
{
    // Declared before the guard, so it is destroyed after it: the earlier printer list is back in
    // place before the recorder goes.
    PrinterRecorder recorder;
    recorder.addPrinter("LaserJet");
    recorder.addPrinter("Office");
    recorder.setDefault("LaserJet");
    ScopedPrinters scoped(&recorder);
    report::Layout l = dayListLayout();
    l.landscape = true;

    // Without a matching printer the pages open in the preview, which names the printer;
    // with no preview to open (no screens) nothing is printed.
    ASSERT_TRUE(report::print(l, dayListRows(5), {}, "NoSuchPrinter"));
    EXPECT_TRUE(recorder.jobs.isEmpty()) << "nothing is printed without a matching printer";
    ASSERT_EQ(openPreviews().size(), 1);
    EXPECT_TRUE(missingPrinterNote(openPreviews()[0]).contains("\"NoSuchPrinter\" IS NOT INSTALLED"));
    // Previews stay open until they are closed, and the check for none further down would find
    // this one.
    closePreviews();
    // Hands back the path it replaces. It is kept and set again below, since later tests in the
    // same process would otherwise run without a preview.
    const report::MissingPrinterPath shown = report::setMissingPrinterPath({});
    EXPECT_FALSE(report::print(l, dayListRows(5), {}, "NoSuchPrinter"));
    EXPECT_TRUE(openPreviews().isEmpty());
    report::setMissingPrinterPath(shown);

    ASSERT_TRUE(report::print(l, dayListRows(95), {}, "Office"));
    ASSERT_EQ(recorder.jobs.size(), 1);
    EXPECT_EQ(recorder.jobs[0].printer, "Office");
    EXPECT_EQ(recorder.jobs[0].title, "DAYLIST");
    // The job covers the pages of the landscape layout, so the expected number comes from
    // paginate() with the same layout and rows.
    EXPECT_EQ(recorder.jobs[0].pageCount, int(report::paginate(l, dayListRows(95)).pages.size()));
    EXPECT_EQ(recorder.jobs[0].pageLayout.orientation(), QPageLayout::Landscape);
    // The job carries the printer's name itself; selecting "Office" first would leave the user's
    // choice changed after the report.
    EXPECT_EQ(recorder.selections, QStringList()) << "the program's current printer stays";

    ASSERT_TRUE(report::print(l, dayListRows(1), {}, QString()));
    EXPECT_EQ(recorder.jobs.last().printer, "LaserJet");
}

TEST(ReportPages, AGrowingFieldShowsEveryLineOfItsTextAndPushesTheRowsBelowDown)
{
    report::Layout l = dayListLayout();
    // Points into the layout's own list, so the flag can be switched between two runs. It holds as
    // long as no control is added to or removed from that list.
    report::Control* item = nullptr;
    for (report::Control& c : l.detail.controls)
        if (c.name == "txtItem")
            item = &c;
    // Fatal, because the pointer is used from here on and stays null if the layout has no such
    // control.
    ASSERT_NE(item, nullptr);
    item->grows = true;
    RecordSet rows(QList<RecordSet::Field>{{"ITEM", {}}});
    for (const char* text : {"ECG", "Fever\nCough\nHeadache", "X-RAY"})
        rows.addRow({QString::fromUtf8(text)});
    const report::PageModel model = report::paginate(l, rows);
    const QList<report::PageItem> items = model.pages[0].itemsOf("txtItem");
    ASSERT_EQ(items.size(), 3);
    // One line keeps the band as designed; three lines take about three times its field.
    EXPECT_EQ(items[0].rect.height(), item->rect.height());
    EXPECT_GE(items[1].rect.height(), 2 * item->rect.height());
    EXPECT_EQ(items[1].text, "Fever\nCough\nHeadache");
    EXPECT_EQ(items[1].rect.top() - items[0].rect.top(), l.detail.height);
    // The band grows by what its field grew, and the gap below the field is kept. With a band of
    // 300 and a field of 280, a text needing 840 would put the next row 300 + 840 - 280 = 860
    // lower.
    EXPECT_EQ(items[2].rect.top() - items[1].rect.top(), l.detail.height + items[1].rect.height() - item->rect.height());

    // A field that does not grow keeps its height whatever its text.
    item->grows = false;
    const report::PageModel fixed = report::paginate(l, rows);
    EXPECT_EQ(fixed.pages[0].itemsOf("txtItem")[1].rect.height(), item->rect.height());
}

// A text too long for a box that keeps its size is drawn smaller, at the largest size at
// which it stands whole in the box, wrapped at word breaks where the box has the height;
// never below half its size. A text that fits keeps its font and is drawn as it is.
TEST(ReportPages, ATextTooLongForItsFixedBoxIsDrawnSmallerWholeInsideIt)
{
    // One text in one box and how it must come out. The two heights tried with "SOCIAL SCIENCE"
    // show the choice: two lines take about 460, so a box of 500 wraps it at full size, while 240
    // holds a single line and the text has to shrink.
    struct Case
    {
        const char* text;
        QRect box;
        int lines;           // the lines it is drawn in; 0: as it is, at its own size
        bool smaller;        // drawn below its own size
    };
    // 10 pt Arial: a line is about 230 twips high.
    const Case cases[] = {
        {"ENGLISH", {0, 0, 1366, 240}, 0, false},
        {"SOCIAL SCIENCE", {0, 0, 1000, 240}, 1, true},      // one line high: smaller, on one line
        {"SOCIAL SCIENCE", {0, 0, 1000, 500}, 2, false},     // two lines high: wrapped at its own size
        {"PAYMENT SUMMERY FROM 18/12/2026 TO 18/12/2026", {0, 0, 3800, 285}, 1, true},
        {"9,999,999,999.99", {0, 0, 1167, 288}, 1, true},
        {"Physical and Health Education", {0, 0, 1815, 300}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        report::Layout l;
        // Without margins, and with the detail as the first band, the box's place on the page
        // equals its place in the layout, so the two rects can be compared directly.
        l.marginLeft = l.marginTop = 0;
        report::Control label = control(report::Control::Label, "box", QLatin1String(c.text), c.box);
        label.font.points = 10;
        l.detail.height = c.box.height();
        l.detail.controls = {label};
        RecordSet one(QList<RecordSet::Field>{{"X", {}}});
        // The value is not shown anywhere; a detail band is laid out once for each row, so the
        // label needs one row to appear.
        one.addRow({1});
        const report::PageModel model = report::paginate(l, one);
        const report::PageItem item = model.pages[0].itemsOf("box").value(0);
        EXPECT_EQ(item.rect, c.box) << "the box keeps its size";
        EXPECT_EQ(item.lines.size(), c.lines) << item.lines.join('|').toStdString();
        EXPECT_EQ(item.font.points < 10, c.smaller) << item.font.points;
        // Half of the 10 points set above, the floor for shrinking.
        EXPECT_GE(item.font.points, 5);
        EXPECT_EQ(pagecheck::cutOnPages(model), QStringList());
    }
}

TEST(ReportPages, AGrowingLabelShowsItsWholeCaptionAndPushesItsBandsFollowersDown)
{
    // A heading label over a narrow column in the page header, a detail row, and a
    // label in the report footer; enough rows for a second page.
    report::Layout l;
    // The label ends at 300 + 240 = 540, so 60 twips of the band lie below it. They are kept when
    // it grows, which is why the rows move by exactly the label's growth.
    l.pageHeader.height = 600;
    l.pageHeader.controls << control(report::Control::Label, "lblHead", QString(), QRect(0, 300, 600, 240));
    l.detail.height = 300;
    l.detail.controls << control(report::Control::Field, "txtItem", "ITEM", QRect(0, 0, 3000, 300));
    l.reportFooter.height = 300;
    l.reportFooter.controls << control(report::Control::Label, "lblWords", QString(), QRect(0, 0, 600, 240));
    RecordSet rows(QList<RecordSet::Field>{{"ITEM", {}}});
    // 60 rows of 300 are 18000 twips, more than the 16838 of an A4 sheet, so there is a second
    // page to look at.
    for (int n = 1; n <= 60; ++n)
        rows.addRow({QStringLiteral("ITEM %1").arg(n)});
    // Works on a copy and leaves the base layout as it was, so the runs differ in heading and flag
    // alone. The same text goes into the page header and the report footer, to test growth at both
    // ends of the report.
    const auto layoutWith = [&](const QString& heading, bool grows) {
        report::Layout out = l;
        out.pageHeader.controls[0].text = heading;
        out.pageHeader.controls[0].grows = grows;
        out.reportFooter.controls[0].text = heading;
        out.reportFooter.controls[0].grows = grows;
        return out;
    };

    // One line keeps every band as designed, growing or not.
    const report::PageModel oneLine = report::paginate(layoutWith("TERM", true), rows);
    EXPECT_EQ(oneLine.pages[0].itemsOf("lblHead")[0].rect.height(), 240);
    EXPECT_EQ(oneLine.pages[0].itemsOf("txtItem")[0].rect.top(), l.marginTop + 600);

    const QString longHead = "HALF YEARLY EXAMINATION 100";
    const report::PageModel fixed = report::paginate(layoutWith(longHead, false), rows);
    const report::PageModel grown = report::paginate(layoutWith(longHead, true), rows);
    ASSERT_GE(grown.pages.size(), 2);
    EXPECT_EQ(fixed.pages[0].itemsOf("lblHead")[0].rect.height(), 240) << "without the flag the label keeps its height";
    // The page header is laid out again on each page, so its growth has to push the rows down on
    // page 2 as well as on page 1.
    for (int page : {0, 1}) {
        const report::PageItem heading = grown.pages[page].itemsOf("lblHead")[0];
        EXPECT_EQ(heading.text, longHead);
        // Drawn smaller (5 pt: lines of over 100 twips) and broken, in three lines or more.
        EXPECT_GE(heading.lines.size(), 3) << page;
        // 5 points are 100 twips, so each line needs at least that much: three lines take 300 or
        // more, against the 240 designed.
        EXPECT_GE(heading.rect.height(), int(heading.lines.size()) * 100) << "a line for each line it is broken in, page " << page;
        // The first row of each page starts below the grown header by the header's growth.
        const int growth = heading.rect.height() - 240;
        EXPECT_EQ(grown.pages[page].itemsOf("txtItem")[0].rect.top(), l.marginTop + 600 + growth) << page;
    }
    // The grown header leaves less room: fewer rows a page, the same rows in all.
    EXPECT_LT(grown.pages[0].itemsOf("txtItem").size(), fixed.pages[0].itemsOf("txtItem").size());
    // Fewer rows on each page must mean more pages and not lost rows.
    int printed = 0;
    for (const report::Page& page : grown.pages)
        printed += int(page.itemsOf("txtItem").size());
    EXPECT_EQ(printed, 60);
    // The report footer's label grows too.
    const report::PageItem footer = grown.pages.last().itemsOf("lblWords")[0];
    EXPECT_GE(footer.lines.size(), 3);
    EXPECT_GE(footer.rect.height(), int(footer.lines.size()) * 100);
    // The room for the footer has to be judged by its grown height; the designed 300 could let it
    // run into the bottom margin.
    EXPECT_LE(footer.rect.bottom(), grown.paper.height() - l.marginBottom) << "the grown footer fits above the margin";
}

TEST(ReportPages, AWideLayoutThatAsksToFitIsScaledToThePaperAndSumsAreExact)
{
    // The field ends at 720 + 22000 = 22720 on a landscape sheet 16838 wide. Without the flag it
    // simply runs off the paper; with it, the whole layout is scaled down to the room between the
    // margins.
    report::Layout l;
    l.landscape = true;
    l.marginLeft = l.marginRight = 720;
    l.detail.height = 300;
    // Ends at 22000 twips, wider than the paper.
    report::Control amount = control(report::Control::Field, "txtAmt", "AMT", QRect(20000, 0, 2000, 300));
    l.detail.controls << amount;
    report::Control total = amount;
    total.name = "txtSum";
    total.content = report::Control::Sum;
    l.reportFooter.height = 300;
    l.reportFooter.controls << total;
    RecordSet rows(QList<RecordSet::Field>{{"AMT", QMetaType(QMetaType::Double)}});
    for (double v : {0.1, 0.2, 1000.05})
        rows.addRow({v});

    // 16838 less the two margins of 720 leaves 15398, so 22000 twips shrink to about 0.7 of their
    // width.
    const int room = l.paperSize().width() - 1440;
    EXPECT_GT(report::paginate(l, rows).pages[0].itemsOf("txtAmt")[0].rect.right(), l.paperSize().width());
    l.fitWidth = true;
    const report::PageModel model = report::paginate(l, rows);
    const report::PageItem first = model.pages[0].itemsOf("txtAmt")[0];
    // QRect's right() is left + width - 1, so 1 is added to get the true edge. The edge may fall
    // up to 2 twips short through rounding, but never beyond the margin.
    EXPECT_LE(first.rect.right() + 1, 720 + room);
    EXPECT_GE(first.rect.right() + 1, 720 + room - 2);
    // The text is scaled with its box; at its old size it would no longer fit.
    EXPECT_LT(first.font.points, 10);
    // 0.1 and 0.2 have no exact binary form, so the printed sum must not show any trace of their
    // rounding.
    EXPECT_EQ(model.pages[0].textsOf("txtSum"), QStringList{"1000.35"});
    const auto parsed = report::parseLayout(R"({"fitWidth": true})");
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(parsed->fitWidth);
}

// A group is a run of neighbouring rows with the same value. The group's sum starts afresh with
// each run, while the report's total goes on over all of them.
TEST(ReportPages, AGroupLevelOpensEachRunOfAValueAndSumsThatRunOnly)
{
    report::Layout l = dayListLayout();
    l.groupBy = QStringLiteral("WARD");
    report::Control name;
    name.kind = report::Control::Field;
    name.name = QStringLiteral("grpWard");
    name.rect = QRect(0, 0, 2000, 240);
    name.content = report::Control::FieldValue;
    name.text = QStringLiteral("WARD");
    report::Control sum = name;
    sum.name = QStringLiteral("grpSum");
    sum.content = report::Control::Sum;
    sum.text = QStringLiteral("AMOUNT");
    // The group sums print as whole numbers, which also tells them apart from the report's total
    // with its two decimals.
    sum.decimals = 0;
    l.groupHeader = {240, {name}};
    l.groupFooter = {240, {sum}};
    RecordSet rows({{"WARD", QMetaType::fromType<QString>()},
                    {"ITEM", QMetaType::fromType<QString>()},
                    {"AMOUNT", QMetaType::fromType<double>()}});
    // The runs are A (1 + 2 = 3), B (4) and A again (8). Sorting or merging by value would give A
    // a sum of 11.
    for (const auto& [ward, amount] : {std::pair{"A", 1}, {"A", 2}, {"B", 4}, {"A", 8}})
        rows.addRow({QString::fromLatin1(ward), QStringLiteral("ITEM"), amount});
    const report::PageModel m = report::paginate(l, rows);
    ASSERT_EQ(m.pages.size(), 1);
    // Rows come as given: a value that comes back opens a group of its own.
    EXPECT_EQ(m.pages[0].textsOf("grpWard"), (QStringList{"A", "B", "A"}));
    EXPECT_EQ(m.pages[0].textsOf("grpSum"), (QStringList{"3", "4", "8"}));
    EXPECT_EQ(m.pages[0].textsOf("txtTotal"), QStringList{"15.00"});
}

// What counts is whether the run gives the caption, not whether it has any text: a missing key
// falls back to the layout's caption, or to nothing where the layout has none.
TEST(ReportPages, ARunTimeCaptionTheRunLeavesUnsetPrintsTheLayoutsOwn)
{
    const auto layout = report::parseLayout(R"({"pageHeader": {"height": 300, "controls": [
        {"kind": "label", "name": "title", "width": 3000, "height": 300, "runtimeCaption": "TITLE",
         "caption": "TAX INVOICE"},
        {"kind": "label", "name": "note", "top": 0, "left": 3000, "width": 3000, "height": 300,
         "runtimeCaption": "NOTE"}]}})");
    ASSERT_TRUE(layout.ok()) << layout.error().toStdString();
    const RecordSet none(QList<RecordSet::Field>{{"ITEM", {}}});
    const struct
    {
        // Keyed by the layout's runtimeCaption, not by the control's name.
        report::Captions captions;
        QString title, note;
    } cases[] = {
        {{}, "TAX INVOICE", ""},
        {{{"TITLE", "STOCK TRANSFER"}, {"NOTE", "N"}}, "STOCK TRANSFER", "N"},
        {{{"TITLE", ""}}, "", ""}, // a text the run gives, even an empty one, is printed
    };
    for (const auto& c : cases) {
        // value(0) gives an empty page if there is none, so a failure shows up as a wrong text and
        // not as an index out of range.
        const report::Page page = report::paginate(*layout, none, c.captions).pages.value(0);
        EXPECT_EQ(page.textsOf("title"), QStringList{c.title});
        EXPECT_EQ(page.textsOf("note"), QStringList{c.note});
    }
}

TEST(ReportFonts, EveryFamilyTheLayoutsNameIsDrawnWithItsMetricTwinWhateverTheMachineHas)
{
    // The twins come with the program's dependencies (scripts/install-deps.sh); left
    // to the machine, "Arial" became whatever font it had and the pages differed.
    const struct
    {
        // The family as a layout writes it.
        const char* layout;
        // The family it must be drawn with.
        const char* drawn;
    } cases[] = {
        {"Arial", "Liberation Sans"},           {"Arial Narrow", "Liberation Sans Narrow"},
        {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"},
        {"MS Sans Serif", "Liberation Sans"},   {"Calibri", "Carlito"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(report::drawnFamily(c.layout), c.drawn) << c.layout;
        // QFont keeps the family that was asked for, whether the machine has it or not; QFontInfo
        // tells which font was really found. The check above covers the mapping, this one that the
        // twin is installed.
        EXPECT_EQ(QFontInfo(QFont(report::drawnFamily(c.layout))).family(), c.drawn)
            << c.layout << ": the font the system resolved";
    }
    EXPECT_EQ(report::drawnFamily("DejaVu Sans"), "DejaVu Sans") << "a family of no layout goes to the system as it is";

    // No layout names a family left to the machine.
    for (const QFileInfo& file : QDir(":/reports").entryInfoList({"*.json"})) {
        const auto layout = report::loadLayout(file.filePath());
        ASSERT_TRUE(layout.ok()) << file.fileName().toStdString();
        // Pointers, so the sections are not copied. A new kind of band in Layout has to be added
        // here, or its fonts go unchecked.
        for (const report::Section* s : {&layout->reportHeader, &layout->pageHeader, &layout->detail,
                                          &layout->pageFooter, &layout->reportFooter, &layout->groupHeader,
                                          &layout->groupFooter})
            for (const report::Control& c : s->controls) {
                if (c.kind == report::Control::Label || c.kind == report::Control::Field) {
                    // A family without a twin comes back unchanged, as "DejaVu Sans" does above,
                    // so an equal name means that the layout's font would depend on the machine.
                    EXPECT_NE(report::drawnFamily(c.font.family), c.font.family)
                        << file.fileName().toStdString() << " " << c.name.toStdString();
                }
            }
    }
}

// Every named layout's table rules, laid out over a row: none runs past the frame its
// outermost column rules make, and a rule across the table reaches both sides of it.
TEST(ReportLayouts, EveryLayoutsRulesMeetItsFrame)
{
    const QStringList names = QDir(":/reports").entryList({"*.json"});
    // With the resources absent the loop would run over nothing and the test would pass, so a fair
    // number of layouts is required first.
    ASSERT_GT(names.size(), 40);
    // Gathered over all layouts and compared once at the end, so a single run lists each fault
    // with its file.
    QStringList faults;
    for (const QString& name : names) {
        const auto layout = report::loadLayout(":/reports/" + name);
        ASSERT_TRUE(layout.ok()) << name.toStdString();
        // One row is enough to have the detail's rules laid out. Its field is a stopgap: fields
        // that the rows lack show empty, and here just the lines matter.
        RecordSet rows(QList<RecordSet::Field>{{"X", {}}});
        rows.addRow({1});
        for (const QString& fault : pagecheck::rulesOffTheFrame(report::paginate(*layout, rows)))
            faults << name + ": " + fault;
    }
    EXPECT_EQ(faults, QStringList());
}
