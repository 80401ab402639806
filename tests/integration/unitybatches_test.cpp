// The program's libraries compile their sources eight at a time as one unit. Two files
// of one unit that keep a file-local helper under the same name in the same namespace
// either fail to build or, worse, build with one file's calls taken by the other's
// overload (a label placed by an alignment read as a point size). This reads the units
// the build wrote and names every such pair, so the second file renames its helper.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTextStream>

namespace {

// Qualified names ("accounts::save") of what a file keeps to itself: the declarations
// at the top level of its anonymous namespaces and its static functions.
QSet<QString> fileLocalNames(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QRegularExpression open(QStringLiteral(R"(^namespace\s*([\w:]*)\s*\{\s*$)"));
    static const QRegularExpression close(QStringLiteral(R"(^\}\s*//\s*namespace)"));
    static const QRegularExpression type(
        QStringLiteral(R"(^(?:static\s+)?(?:inline\s+)?(?:(?:constexpr|const)\s+)*(?:struct|class|enum(?:\s+class)?)\s+(\w+))"));
    static const QRegularExpression alias(QStringLiteral(R"(^using\s+(\w+)\s*=)"));
    static const QRegularExpression named(QStringLiteral(R"(^[^=(]*?\b([A-Za-z_]\w*)\s*[(={\[;])"));
    static const QSet<QString> keywords{QStringLiteral("operator"), QStringLiteral("return"), QStringLiteral("if"),
                                        QStringLiteral("for"), QStringLiteral("while")};
    QSet<QString> out;
    QStringList spaces;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (const auto m = open.match(line); m.hasMatch()) {
            spaces << m.captured(1);
            continue;
        }
        if (!spaces.isEmpty() && close.match(line).hasMatch()) {
            spaces.removeLast();
            continue;
        }
        if (!(spaces.contains(QString()) || line.startsWith(QLatin1String("static "))))
            continue;
        if (line.isEmpty() || QStringLiteral(" \t}/#{").contains(line.front()))
            continue;
        QStringList outer = spaces;
        outer.removeAll(QString());
        const QString prefix = outer.join(QLatin1String("::")) + QLatin1String("::");
        QString name;
        if (const auto m = type.match(line); m.hasMatch())
            name = m.captured(1);
        else if (line.startsWith(QLatin1String("using ")))
            name = alias.match(line).captured(1);
        else if (const auto m = named.match(line); m.hasMatch() && !keywords.contains(m.captured(1)))
            name = m.captured(1);
        if (!name.isEmpty())
            out.insert(prefix + name);
    }
    return out;
}

TEST(UnityBatches, NoTwoFilesOfOneUnitKeepAHelperUnderOneName)
{
    QDirIterator it(QStringLiteral(QT_TESTCASE_BUILDDIR "/../src"), {QStringLiteral("unity_*_cxx.cxx")}, QDir::Files,
                    QDirIterator::Subdirectories);
    static const QRegularExpression included(QStringLiteral(R"re(#include "([^"]+\.cpp)")re"));
    int units = 0;
    QStringList clashes;
    while (it.hasNext()) {
        QFile unit(it.next());
        ASSERT_TRUE(unit.open(QIODevice::ReadOnly | QIODevice::Text));
        ++units;
        QMap<QString, QStringList> files;
        for (const auto& m : included.globalMatch(QString::fromUtf8(unit.readAll()))) {
            const QString source = m.captured(1);
            for (const QString& name : fileLocalNames(source))
                files[name] << source.section(QLatin1String("/src/"), -1);
        }
        for (auto f = files.cbegin(); f != files.cend(); ++f)
            if (f.value().size() > 1)
                clashes << f.key() + QLatin1String(": ") + f.value().join(QLatin1String(", "));
    }
    if (units == 0)
        GTEST_SKIP() << "the libraries are not built in units";
    EXPECT_TRUE(clashes.isEmpty()) << clashes.join(QLatin1Char('\n')).toStdString();
}

} // namespace
