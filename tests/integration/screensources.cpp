/*
 * Works out which files make up the program's libraries by reading the CMake lists under src/, and
 * prepares their text for pattern searches. Paths come out relative to the source root, the form
 * in which an excused read's file is compared. Blanked code has the same length and line breaks as
 * its source, so an offset matched in one points to the same place in the other.
 */
#include "screensources.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace screensources {

QDir root() { return QDir(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../src")); }

QString readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QTextStream(&file).readAll();
}

QStringList files(Libraries which)
{
    QStringList out;
    const QDir src = root();
    // Capture 1 is the library's name; capture 2 is everything up to the first closing
    // parenthesis, split below into words.
    static const QRegularExpression library(QStringLiteral(R"(hd_add_library\(\s*(\w+)([^)]*)\))"));
    QDirIterator lists(src.path(), {QStringLiteral("CMakeLists.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (lists.hasNext()) {
        const QString list = lists.next();
        const QDir folder = QFileInfo(list).dir();
        for (const auto& m : library.globalMatch(readAll(list))) {
            const QStringList words = m.captured(2).split(QRegularExpression(QStringLiteral(R"(\s+)")),
                                                          Qt::SkipEmptyParts);
            if (which == Libraries::Screens && !words.contains(QStringLiteral("UI")))
                continue;
            for (const QString& w : words) {
                if (!w.endsWith(QLatin1String(".cpp")) && !w.endsWith(QLatin1String(".h")))
                    continue;
                out << src.relativeFilePath(folder.filePath(w));
                // Cutting four characters turns "bill.cpp" into "bill.h". For a listed header the
                // result is meaningless, which is why the .cpp test comes before the lookup.
                const QString header = folder.filePath(w.chopped(4) + QStringLiteral(".h"));
                if (w.endsWith(QLatin1String(".cpp")) && QFileInfo::exists(header))
                    out << src.relativeFilePath(header);
            }
        }
    }
    // A header that is both listed and found beside its .cpp was added twice.
    out.removeDuplicates();
    return out;
}

// The code of a source with comments, strings, characters and preprocessor lines
// blanked, every offset and line kept.
QString codeOnly(const QString& text)
{
    // Blanks go into the copy while the scan reads the untouched text, so earlier blanking cannot
    // change how later characters are read.
    QString out = text;
    const qsizetype n = text.size();
    auto blank = [&](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to && k < n; ++k)
            if (out[k] != QLatin1Char('\n'))
                out[k] = QLatin1Char(' ');
    };
    for (qsizetype i = 0; i < n;) {
        const QChar c = text[i];
        const bool lineStart = i == 0 || text[i - 1] == QLatin1Char('\n');
        if (text.mid(i, 2) == QLatin1String("//") || (c == QLatin1Char('#') && lineStart)) {
            const qsizetype end = text.indexOf(QLatin1Char('\n'), i);
            blank(i, end < 0 ? n : end);
            i = end < 0 ? n : end;
        } else if (text.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
            blank(i, end < 0 ? n : end + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == QLatin1Char('"') && i > 0 && text[i - 1] == QLatin1Char('R')) {
            // Raw strings are handled before plain quotes because they may hold quotes and
            // backslashes. In R"x(a)x" the delimiter is x, so the closing text sought is )x" and a
            // bare quote inside does not end the string.
            const qsizetype open = text.indexOf(QLatin1Char('('), i);
            const QString close = QLatin1Char(')') + text.mid(i + 1, open - i - 1) + QLatin1Char('"');
            const qsizetype end = text.indexOf(close, open);
            blank(i + 1, end < 0 ? n : end + close.size() - 1);
            i = end < 0 ? n : end + close.size();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            qsizetype j = i + 1;
            // A backslash skips the character after it, so \" does not close the string. The jump
            // past the closing quote also keeps "a//b" from starting a comment.
            while (j < n && text[j] != c)
                j += text[j] == QLatin1Char('\\') ? 2 : 1;
            blank(i + 1, j);
            i = j + 1;
        } else {
            ++i;
        }
    }
    return out;
}

// The file must match exactly, the read only as part of the line, and the first matching row wins.
// The pointer leads into `rows`, so it is valid only while that list lives unchanged.
const ExcusedRead* excusedBy(const QList<ExcusedRead>& rows, const QString& file, const QString& line)
{
    for (const ExcusedRead& r : rows)
        if (file == QLatin1String(r.file) && line.contains(QString::fromUtf8(r.read)))
            return &r;
    return nullptr;
}

} // namespace screensources
