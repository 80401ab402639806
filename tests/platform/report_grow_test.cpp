// Growing texts and the rules around them: a growing label or field shows every character
// of its text inside its rect, however long its words, drawn smaller (down to half its
// size) before a word is broken, and rules marked to grow follow the grown band.
#include "platform/report/fonts.h"
#include "platform/report/report.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

constexpr int HeadWidth = 600;
constexpr int HeadHeight = 240;
constexpr int HeadTop = 300;
constexpr int HeaderHeight = 900;

// The font a page text is drawn in, in twips as the page is drawn.
QFont drawnFont(const report::Font& f)
{
    QFont font(report::drawnFamily(f.family));
    font.setPixelSize(qMax(1, qRound(f.points * 20)));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    return font;
}

report::Control label(const QString& name, const QString& caption, QRect rect, bool grows)
{
    report::Control c;
    c.kind = report::Control::Label;
    c.name = name;
    c.content = report::Control::Caption;
    c.text = caption;
    c.rect = rect;
    c.grows = grows;
    c.align = report::Align::Center;
    return c;
}

report::Control rule(const QString& name, QRect rect, bool grows)
{
    report::Control c;
    c.kind = report::Control::Line;
    c.name = name;
    c.rect = rect;
    c.grows = grows;
    return c;
}

// A table head in the page header: a growing column head between a top and a bottom
// rule, column rules down to the header's foot, one detail row.
report::Layout tableHead(const QString& heading)
{
    report::Layout l;
    l.pageHeader.height = HeaderHeight;
    l.pageHeader.controls << label("lblTitle", "MARKS", QRect(0, 0, 3000, 240), false)
                          << label("lblHead", heading, QRect(100, HeadTop, HeadWidth, HeadHeight), true)
                          << rule("lineTop", QRect(0, 200, 3000, 0), false)
                          << rule("lineUnder", QRect(0, 700, 3000, 0), true)
                          << rule("lineLeft", QRect(0, 200, 0, 700), true)
                          << rule("lineFixed", QRect(800, 200, 0, 700), false);
    l.detail.height = 300;
    report::Control item;
    item.kind = report::Control::Field;
    item.name = "txtItem";
    item.content = report::Control::FieldValue;
    item.text = "ITEM";
    item.rect = QRect(0, 0, 3000, 300);
    l.detail.controls << item;
    return l;
}

RecordSet oneRow()
{
    RecordSet rows(QList<RecordSet::Field>{{"ITEM", {}}});
    rows.addRow({QStringLiteral("ENGLISH")});
    return rows;
}

} // namespace

TEST(GrowingText, EveryCharacterShowsInsideTheRectAndWordsThatFitKeepThePaintersWrap)
{
    enum Fit { WordsFit, Shrunk, BrokenAtFloor };
    struct Case
    {
        const char* text;
        Fit fit;
        QStringList lines; // where the lines are known: each word whole on its own line
    };
    const Case cases[] = {
        {"TERM", WordsFit, {"TERM"}},
        {"UNIT TEST 25", WordsFit, {}},
        {"A\nB", WordsFit, {"A", "B"}},                     // the text's own line break stands
        {"HALF YEARLY 100", Shrunk, {"HALF", "YEARLY", "100"}}, // "YEARLY" fits only smaller
        {"HALF YEARLY EXAMINATION 100", BrokenAtFloor, {}},  // "EXAMINATION" too wide even at the floor
        {"SUMMATIVEASSESSMENTTWO", BrokenAtFloor, {}},       // a single word wider than the head
        {"", WordsFit, {}},
    };
    const double size = report::Font().points;
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(text.toStdString());
        const report::PageModel model = report::paginate(tableHead(text), oneRow());
        ASSERT_EQ(model.pages.size(), 1);
        const report::PageItem head = model.pages[0].itemsOf("lblHead").value(0);
        EXPECT_EQ(head.text, text);
        ASSERT_FALSE(head.lines.isEmpty());
        QString joined = head.lines.join(QString());
        EXPECT_EQ(joined.remove(' '), QString(text).remove(' ').remove('\n'));
        if (!c.lines.isEmpty()) {
            EXPECT_EQ(head.lines, c.lines);
        }
        switch (c.fit) {
        case WordsFit: EXPECT_EQ(head.font.points, size) << "a text whose words fit keeps its size"; break;
        case Shrunk:
            EXPECT_LT(head.font.points, size);
            EXPECT_GE(head.font.points, size / 2) << "no smaller than half its size";
            // The largest size that fits: a twip larger, the widest word no longer fits.
            {
                report::Font larger = head.font;
                larger.points += 0.05;
                EXPECT_GT(QFontMetricsF(drawnFont(larger)).horizontalAdvance("YEARLY"), HeadWidth);
            }
            break;
        case BrokenAtFloor: EXPECT_EQ(head.font.points, size / 2) << "drawn at the floor before a word breaks"; break;
        }

        const QFont font = drawnFont(head.font);
        const QFontMetricsF metrics(font);
        for (const QString& line : head.lines)
            EXPECT_LE(metrics.horizontalAdvance(line), head.rect.width()) << line.toStdString();
        const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, HeadWidth, 1 << 24),
                                                             int(Qt::AlignLeft | Qt::AlignTop),
                                                             head.lines.join('\n'));
        EXPECT_GE(head.rect.height(), needed.height());
        EXPECT_EQ(head.rect.height(), qMax(HeadHeight, needed.height())) << "it grows no more than it needs";
        if (c.fit == WordsFit) {
            // Words that fit break where the painter's word wrap breaks them: such a
            // text takes the lines and the height it always took.
            const QRect wrapped = QFontMetrics(font).boundingRect(
                QRect(0, 0, HeadWidth, 1 << 24), int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap), text);
            EXPECT_EQ(head.rect.height(), qMax(HeadHeight, wrapped.height()));
        }
    }
}

TEST(GrowingText, RulesMarkedToGrowFollowTheGrownHeadAndNothingElseMoves)
{
    const report::Layout l = tableHead("HALF YEARLY EXAMINATION 100");
    const report::PageModel model = report::paginate(l, oneRow());
    const report::Page& page = model.pages[0];
    const QPoint origin(l.marginLeft, l.marginTop);
    const report::PageItem head = page.itemsOf("lblHead").value(0);
    const int growth = head.rect.height() - HeadHeight;
    ASSERT_GT(growth, 0);

    // The rule under the head moves down by the growth and stays under it; the column
    // rule that grows reaches the first row, which starts below the grown header.
    const int firstRow = page.itemsOf("txtItem").value(0).rect.top();
    EXPECT_EQ(firstRow, l.marginTop + HeaderHeight + growth);
    const QRect under = page.itemsOf("lineUnder").value(0).rect;
    EXPECT_EQ(under, QRect(0, 700, 3000, 0).translated(origin).translated(0, growth)) << "a horizontal rule moves";
    EXPECT_GT(under.top(), head.rect.bottom());
    EXPECT_EQ(page.itemsOf("lineLeft").value(0).rect, QRect(0, 200, 0, 700 + growth).translated(origin));
    EXPECT_EQ(page.itemsOf("lineLeft").value(0).rect.bottom() + 1, firstRow);
    // Rules and labels that do not grow stay as laid out.
    EXPECT_EQ(page.itemsOf("lineFixed").value(0).rect, QRect(800, 200, 0, 700).translated(origin));
    EXPECT_EQ(page.itemsOf("lineTop").value(0).rect, QRect(0, 200, 3000, 0).translated(origin));
    EXPECT_EQ(page.itemsOf("lblTitle").value(0).rect, QRect(0, 0, 3000, 240).translated(origin));
    EXPECT_TRUE(page.itemsOf("lblTitle").value(0).lines.isEmpty()) << "a text that does not grow is wrapped as drawn";
}

TEST(GrowingText, IsDrawnLineByLineInsideItsRect)
{
    // A head whose last line ("100") is reached only when its long word is broken.
    const report::PageModel model = report::paginate(tableHead("SUMMATIVEASSESSMENT 100"), oneRow());
    const report::PageItem head = model.pages[0].itemsOf("lblHead").value(0);
    ASSERT_GE(head.lines.size(), 3);

    // A tenth of a twip a pixel: 144 dots an inch.
    QImage image(model.paper / 10, QImage::Format_RGB32);
    image.setDotsPerMeterX(5669);
    image.setDotsPerMeterY(5669);
    image.fill(Qt::white);
    QPainter painter(&image);
    report::drawPage(painter, model, 0);
    painter.end();
    const QRect r(head.rect.topLeft() / 10, head.rect.size() / 10);
    const auto inkIn = [&](int left, int right, int top, int bottom) {
        for (int y = qMax(0, top); y <= qMin(image.height() - 1, bottom); ++y)
            for (int x = qMax(0, left); x <= qMin(image.width() - 1, right); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    const int lineHeight = QFontMetrics(drawnFont(head.font)).lineSpacing() / 10;
    EXPECT_TRUE(inkIn(r.left(), r.right(), r.top() + (int(head.lines.size()) - 1) * lineHeight,
                      r.top() + int(head.lines.size()) * lineHeight))
        << "the last line is drawn";
    // Nothing of the text spills beside its rect (the column rules stand further out).
    EXPECT_FALSE(inkIn(r.left() - 5, r.left() - 2, r.top(), r.bottom()));
    EXPECT_FALSE(inkIn(r.right() + 2, r.right() + 5, r.top(), r.bottom()));
}
