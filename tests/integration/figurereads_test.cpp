// A screen reads a figure only through a reader that refuses what it cannot read. A
// rule that turns an unreadable text into 0 (an optional figure's `value_or(0)`, the
// leading-digits reader `numtext::val`, a cell's `numtext::cellValue`, a QString's
// `toDouble()` with no check) stores or shows 0 for "12x" without a word, so none of them
// may stand in the sources of a library of screens. The libraries are read from the
// build's own lists, so a new screen file is covered when it is added.
#include "screensources.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

namespace {

struct Rule
{
    const char* name;
    QRegularExpression pattern;
};

const QList<Rule>& zeroRules()
{
    static const QList<Rule> rules{
        {"an optional figure taken as 0", QRegularExpression(QStringLiteral(R"(value_or\(\s*0(\.0*)?\s*\))"))},
        {"the leading-digits reader", QRegularExpression(QStringLiteral(R"(numtext::val\s*\()"))},
        {"a cell's cut-down value", QRegularExpression(QStringLiteral(R"(numtext::cellValue\s*\()"))},
        {"a text converted unchecked",
         QRegularExpression(
             QStringLiteral(R"((->|\.)text\([^()]*\)(\.trimmed\(\))?\.to(Double|Float|Int|UInt|LongLong|ULongLong)\(\s*\))"))},
    };
    return rules;
}

// Every line of `text` that a rule finds, as "file:line: rule: the line".
QStringList zeroReads(const QString& file, const QString& text)
{
    QStringList found;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString code = lines[i].section(QStringLiteral("//"), 0, 0);
        for (const Rule& r : zeroRules())
            if (r.pattern.match(code).hasMatch())
                found << QStringLiteral("%1:%2: %3: %4").arg(file).arg(i + 1).arg(QLatin1String(r.name),
                                                                                 lines[i].trimmed());
    }
    return found;
}

TEST(ScreenSources, TheRulesFindEveryZeroingReadAndPassTheStrictOnes)
{
    const struct
    {
        const char* line;
        bool found;
    } cases[] = {
        {"b.extra = money::typedUnsigned(box->text()).value_or(0);", true},
        {"const double q = number(t).value_or( 0.0 );", true},
        {"if (numtext::val(text) > 0)", true},
        {"texts << numtext::cellValue(box->text());", true},
        {"const double d = TXTQTY->text().toDouble();", true},
        {"const qint64 n = MF2->text(row, 1).trimmed().toLongLong();", true},
        {"const qint64 n = MF2->text(row, 1).trimmed().toLongLong(&whole);", false},
        {"const auto q = cellreader::readBox(TXTQTY);", false},
        {"return billCellNumber(text).value_or(-1);", false},
        {"CHKESI->setChecked(text(\"esr\").toDouble() > 0); // a stored field, no box", false},
        {"// a text that is no figure would be value_or(0) here", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!zeroReads(QStringLiteral("f.cpp"), QLatin1String(c.line)).isEmpty(), c.found) << c.line;
}

TEST(ScreenSources, NoScreenReadsAFigureByARuleThatMakesAnUnreadableTextZero)
{
    const QStringList files = screensources::files();
    // The build's lists name the screens of every folder: an empty or short list means
    // the lists were not read.
    ASSERT_GT(files.size(), 100);
    ASSERT_TRUE(files.contains(QStringLiteral("hospital/opd/frmnkoto.cpp")));
    QStringList found;
    for (const QString& file : files)
        found << zeroReads(file, screensources::readAll(screensources::root().filePath(file)));
    EXPECT_TRUE(found.isEmpty()) << "a screen reads a figure as 0 where it cannot read it:\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}

} // namespace
