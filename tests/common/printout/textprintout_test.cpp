/*
 * Checks the text printout in two halves: a small layout is fed entries and a total through a
 * writer whose finished lines are compared whole, and lines are then turned into bytes and written
 * to disk. The expected lines are spelled out blank by blank, so a change to any width or margin
 * in the layout changes them too.
 */
#include "common/printout/textprintout.h"
#include "testenv.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

textprintout::Layout smallLayout()
{
    textprintout::Layout l;
    l.company = QStringLiteral("ABC");
    l.title = QStringLiteral("LIST");
    l.margin = 2;
    l.pageWidth = 20;
    l.ruleWidth = 12;
    l.pageLines = 8;
    // A setting for the page count, not the heading's real length: headingOf() below returns nine
    // lines.
    l.headingLines = 4;
    l.entryLines = 2;
    l.continuedIndent = 3;
    // A name above 3 letters is cut every 4; the -1 column does not wrap, so "123" prints whole in
    // a field of 2.
    l.columns = {{QStringLiteral("NO"), 2, -1}, {QStringLiteral("NAME"), 4, 3}};
    return l;
}

QStringList headingOf(const QString& company = QStringLiteral("ABC"))
{
    // Centring: (20 - 3) / 2 = 8.5 rounds to 8 blanks; (20 - 4) / 2 = 8.
    return {QStringLiteral("  ") + QString(8, ' ') + company, QString(), QStringLiteral("          LIST"), QString(),
            QString(), QString(), QStringLiteral("  ============"), QStringLiteral("  |  NO | NAME |"),
            QStringLiteral("  ============")};
}

} // namespace

TEST(TextPrintout, EntriesAreBoxedWrappedPagedAndClosedByARule)
{
    textprintout::Writer w(smallLayout());
    w.entry({QStringLiteral("1"), QStringLiteral(" Ram ")});     // not above 3 letters: no wrap
    w.entry({QStringLiteral("2"), QStringLiteral("Shankar")});   // wraps after 4
    w.total({QStringLiteral("TO"), QStringLiteral("SUM")});      // count now 10: next entry breaks
    w.entry({QStringLiteral("123"), QStringLiteral("Anandamayi")}); // a word longer than two lines
    const QStringList framed = {QStringLiteral("  |            |"), QStringLiteral("  |------------|")};
    QStringList expected = headingOf();
    expected << QStringLiteral("  |  1  | Ram  | ") << framed;
    expected << QStringLiteral("  |  2  | Shan | ") << QStringLiteral("  |     | kar  | ") << framed;
    expected << QStringLiteral("  ============") << QStringLiteral("  |  TO | SUM   |") << QStringLiteral("  ============");
    expected << QStringLiteral("  ============") << QStringLiteral("   Cont...on Page 2") << QString() << headingOf();
    expected << QStringLiteral("  |  123 | Anan | ") << QStringLiteral("  |     | dama | ") << QStringLiteral("  |     | yi   | ")
             << framed;
    expected << QStringLiteral("  ============");
    EXPECT_EQ(w.finish(), expected);
    EXPECT_EQ(w.page(), 2);
}

TEST(TextPrintout, TheFileIsWindows1252WithCrLfAndReplacesAnEarlierOne)
{
    TestEnv env;
    const QStringList lines = {QStringLiteral("Café €5"), QString(), QStringLiteral("₹")};
    // The literal is split after \x80 because a hex escape would otherwise take the following 5 as
    // another digit. The rupee sign has no Windows-1252 byte and becomes "?".
    EXPECT_EQ(textprintout::fileBytes(lines), QByteArray("Caf\xE9 \x80" "5\r\n\r\n?\r\n"));

    // Its 29 bytes outnumber the 14 that follow, so any tail left behind would show in readAll().
    ASSERT_TRUE(textprintout::write({QStringLiteral("an earlier, longer printout")}).ok());
    const auto path = textprintout::write(lines);
    ASSERT_TRUE(path.ok()) << path.error().toStdString();
    EXPECT_EQ(*path, env.folder() + QStringLiteral("/TRAIL.txt"));
    QFile f(*path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), textprintout::fileBytes(lines));
}
