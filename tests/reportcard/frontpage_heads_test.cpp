// The front page's table head as PRINT shows it, with exam names longer than their
// columns: every head whole on the page, the head's rules around the grown heads, and
// the rest of the page where the layout puts it.
#include "cardfixture.h"
#include "common/grid/entrygrid.h"
#include "formdriver.h"
#include "platform/report/fonts.h"
#include "platform/report/layout.h"
#include "reportcard/frmresult.h"
#include "reportcard/reportcardforms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The font a page text is drawn in, in twips as the page is drawn.
QFont drawnFont(const report::Font& f)
{
    QFont font(report::drawnFamily(f.family));
    font.setPixelSize(qMax(1, qRound(f.points * 20)));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    return font;
}

// A text shows whole when the lines it is drawn in hold every character of it, each line
// fits the rect's width and all of them its height. A text that does not grow is drawn on
// one line.
testing::AssertionResult showsWhole(const report::PageItem& item)
{
    const QStringList lines = item.lines.isEmpty() ? QStringList{item.text} : item.lines;
    const auto withoutBlanks = [](QString s) { return s.remove(QLatin1Char(' ')); };
    if (withoutBlanks(lines.join(QString())) != withoutBlanks(item.text))
        return testing::AssertionFailure() << "the lines " << lines.join('|').toStdString() << " lose some of "
                                           << item.text.toStdString();
    const QFont font = drawnFont(item.font);
    const QFontMetricsF metrics(font);
    for (const QString& line : lines)
        if (metrics.horizontalAdvance(line) > item.rect.width())
            return testing::AssertionFailure() << '"' << line.toStdString() << "\" is wider than "
                                               << item.rect.width();
    const int height = QFontMetrics(font)
                           .boundingRect(QRect(0, 0, item.rect.width(), 1 << 24), int(Qt::AlignLeft | Qt::AlignTop),
                                         lines.join(QLatin1Char('\n')))
                           .height();
    if (height > item.rect.height())
        return testing::AssertionFailure() << lines.size() << " lines need " << height << ", the rect is "
                                           << item.rect.height();
    return testing::AssertionSuccess();
}

// Seven more exams after the fixture's HALF YEARLY and ANNUAL, with their full marks: words
// wider than a marks column, a name of one word wider than any column, and short ones. The
// 4th, 8th and 9th columns hold the term totals, named as a school names them.
const QStringList MoreExams{"FIRST TERMINAL EXAMINATION", "TOTAL (A)", "PRE-BOARD", "SUMMATIVEASSESSMENT",
                            "PERIODIC ASSESSMENT", "TOTAL (B)", "TOTAL (A+B)"};
const QList<int> MoreMarks{80, 300, 100, 80, 20, 200, 500};

// Half its size is the smallest a growing text is drawn in.
double smallest(const report::Layout& layout, const QString& name)
{
    for (const report::Section* s : {&layout.pageHeader, &layout.detail})
        for (const report::Control& c : s->controls)
            if (c.name == name)
                return c.font.points / 2;
    return 0;
}

} // namespace

class FrontPageHeads : public CardFixture
{
protected:
    FrontPageHeads()
    {
        for (int k = 0; k < MoreExams.size(); ++k)
            EXPECT_TRUE(putRow(env.db(), db::TableRef::fixed("WTM"), {k + 3, MoreExams[k], MoreMarks[k], " ", " "}));
        registerReportcardForms();
        admit("A1", "ASHA");
    }
    ~FrontPageHeads() override
    {
        forms().unloadAll();
        forms().remove(QStringLiteral("FRMRESULT"));
    }

    // A1's card opened from the menu, a mark typed, saved and recalled.
    FRMRESULT* savedCard()
    {
        auto* f = showActive<FRMRESULT>();
        const auto recall = [&] {
            typeOver(f->TXTCODE, "A1");
            pressEnter(f->TXTCODE);
            settle();
        };
        recall();
        // Into the first marks cell, as the clerk clicks it.
        activate(f);
        QTest::mouseClick(f->MF2->viewport(), Qt::LeftButton, {},
                          f->MF2->visualRect(f->MF2->model()->index(0, 0)).center());
        EXPECT_TRUE(typeIntoFocus("78\n"));
        click(f, f->Command1);
        EXPECT_EQ(env.msgs.last(), "Data saved successfully");
        recall();
        return f;
    }
    void click(FRMRESULT* f, QAbstractButton* b)
    {
        activate(f);
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    // The front page PRINT shows, the card chosen by a click on its option.
    report::PageModel printed(FRMRESULT* f, bool withMarks)
    {
        QRadioButton* option = withMarks ? f->Option3 : f->Option2;
        click(f, option);
        EXPECT_TRUE(option->isChecked());
        click(f, f->Command2);
        if (!f->ShownReport)
            return {};
        layout = report::fittedToWidth(f->ShownReport->layout());
        return f->ShownReport->pages();
    }
    // Where the layout puts a page header control on the first page.
    QRect designed(const QString& name) const
    {
        for (const report::Control& c : layout.pageHeader.controls)
            if (c.name == name)
                return c.rect.translated(layout.marginLeft, layout.marginTop);
        return {};
    }

    report::Layout layout; // as laid out: fitted to the paper
};

TEST_F(FrontPageHeads, EveryExamHeadShowsWholeInsideThePageWithoutOverlapOnBothCards)
{
    const QStringList names = QStringList{"HALF YEARLY", "ANNUAL"} + MoreExams;
    QStringList marks{"100", "100"};
    for (int m : MoreMarks)
        marks << QString::number(m);
    FRMRESULT* f = savedCard();
    for (const bool withMarks : {true, false}) {
        SCOPED_TRACE(withMarks ? "marks card" : "grades-only card");
        const report::PageModel model = printed(f, withMarks);
        ASSERT_EQ(model.pages.size(), 1);
        const report::Page& page = model.pages[0];
        const QRect paper(QPoint(0, 0), model.paper);

        QList<report::PageItem> heads = page.itemsOf("Label11");
        for (int k = 1; k <= 9; ++k) {
            const QString exam = k <= 4 ? QStringLiteral("lblex%1").arg(k) : QStringLiteral("LBLEX%1").arg(k);
            ASSERT_EQ(page.itemsOf(exam).size(), 1) << exam.toStdString();
            const report::PageItem head = page.itemsOf(exam)[0];
            EXPECT_EQ(head.text, names[k - 1] + ' ' + marks[k - 1]) << k;
            heads << head;
            const QString grade = k <= 4 ? QStringLiteral("lblg%1").arg(k) : QStringLiteral("LBLG%1").arg(k);
            EXPECT_EQ(page.itemsOf(grade).size(), withMarks ? 1 : 0) << grade.toStdString();
            heads << page.itemsOf(grade);
        }
        if (!withMarks)
            heads << page.itemsOf("Label25");
        // Drawn smaller, the first head reads word by word; a word too wide even at half
        // the size is broken, and nothing is drawn below half its size.
        EXPECT_EQ(page.itemsOf("lblex1").value(0).lines, QStringList({"HALF", "YEARLY", "100"}));
        EXPECT_EQ(page.itemsOf("lblex2").value(0).lines, QStringList({"ANNUAL", "100"}));
        for (int i = 0; i < heads.size(); ++i) {
            const report::PageItem& h = heads[i];
            EXPECT_GE(h.font.points, smallest(layout, h.control)) << h.control.toStdString();
            EXPECT_TRUE(showsWhole(h)) << h.control.toStdString();
            EXPECT_TRUE(paper.contains(h.rect)) << h.control.toStdString();
            for (int j = i + 1; j < heads.size(); ++j)
                EXPECT_FALSE(h.rect.intersects(heads[j].rect))
                    << h.control.toStdString() << " and " << heads[j].control.toStdString();
        }

        // The heads grew: the head's bottom rule goes down with them, its column rules
        // reach the first subject row, and the rows follow the grown header.
        const report::PageItem bottomRule = page.itemsOf("Line1").value(0);
        const int growth = bottomRule.rect.top() - designed("Line1").top();
        EXPECT_GT(growth, 0);
        for (const report::PageItem& h : heads)
            EXPECT_LT(h.rect.bottom(), bottomRule.rect.top()) << h.control.toStdString();
        const int firstRow = page.itemsOf("Text3").value(0).rect.top();
        EXPECT_EQ(firstRow, layout.marginTop + layout.pageHeader.height + growth);
        for (const report::PageItem& item : page.items) {
            if (item.kind == report::PageItem::Line && item.rect.width() == 0 && designed(item.control).isValid()) {
                EXPECT_EQ(item.rect.bottom() + 1, firstRow) << item.control.toStdString();
            }
        }
        // Nothing above the head row moves or changes its size: titles, particulars and
        // the head's top rule stand where the layout puts them.
        const int headTop = designed("Line2").top();
        for (const report::Control& c : layout.pageHeader.controls) {
            if (c.rect.top() + layout.marginTop <= headTop) {
                EXPECT_EQ(page.itemsOf(c.name).value(0).rect, designed(c.name)) << c.name.toStdString();
            }
        }
    }
}

// The mark typed under HALF YEARLY prints once in its own column, whole in its box, and
// again only as total (A), the sum of the first three exams that the 4th column holds,
// and as total (A+B), which SAVE worked out from the terms.
TEST_F(FrontPageHeads, AMarkPrintsWholeInItsBoxAndAgainOnlyAsTheTermTotal)
{
    FRMRESULT* f = savedCard();
    const report::PageModel model = printed(f, true);
    ASSERT_EQ(model.pages.size(), 1);
    const report::Page& page = model.pages[0];
    ASSERT_EQ(page.itemsOf("Text3").value(0).text, "ENGLISH");
    const QStringList marksBoxes{"Text5", "Text2", "Text6", "Text8", "Text10", "Text12", "Text14", "Text16", "Text18"};
    for (int k = 1; k <= 9; ++k) {
        const report::PageItem box = page.itemsOf(marksBoxes[k - 1]).value(0);
        SCOPED_TRACE(box.control.toStdString());
        EXPECT_EQ(box.text.trimmed(), k == 1 || k == 4 || k == 9 ? "78" : "") << k;
        EXPECT_TRUE(showsWhole(box));
        EXPECT_GE(box.font.points, smallest(layout, box.control));
    }
    // A whole mark fits the 400-twip box at its own size, as the wider total column.
    const report::PageItem typed = page.itemsOf("Text5").value(0);
    EXPECT_EQ(typed.lines, QStringList{"78"});
    EXPECT_EQ(typed.font.points, smallest(layout, "Text5") * 2);
    EXPECT_EQ(page.itemsOf("Text8").value(0).font.points, smallest(layout, "Text8") * 2);
    // The row keeps its height: the smaller figure stands on one line.
    EXPECT_EQ(page.itemsOf("Text3").value(1).rect.top() - page.itemsOf("Text3").value(0).rect.top(),
              layout.detail.height);
    EXPECT_TRUE(showsWhole(page.itemsOf("Text1").value(0))) << "its grade";
}
