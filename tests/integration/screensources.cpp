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
                const QString header = folder.filePath(w.chopped(4) + QStringLiteral(".h"));
                if (w.endsWith(QLatin1String(".cpp")) && QFileInfo::exists(header))
                    out << src.relativeFilePath(header);
            }
        }
    }
    out.removeDuplicates();
    return out;
}

} // namespace screensources
