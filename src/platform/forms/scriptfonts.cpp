#include "platform/forms/scriptfonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

namespace scriptfonts {

const QStringList& indianFamilies()
{
    static const QStringList families{
        QStringLiteral("Lohit Devanagari"), QStringLiteral("Lohit Bengali"), QStringLiteral("Lohit Gurmukhi"),
        QStringLiteral("Lohit Gujarati"),   QStringLiteral("Lohit Odia"),    QStringLiteral("Lohit Tamil"),
        QStringLiteral("Lohit Telugu"),     QStringLiteral("Lohit Kannada"), QStringLiteral("Lohit Malayalam"),
    };
    return families;
}

const QList<QChar::Script>& indianScripts()
{
    static const QList<QChar::Script> scripts{
        QChar::Script_Devanagari, QChar::Script_Bengali, QChar::Script_Gurmukhi,
        QChar::Script_Gujarati,   QChar::Script_Oriya,   QChar::Script_Tamil,
        QChar::Script_Telugu,     QChar::Script_Kannada, QChar::Script_Malayalam,
    };
    return scripts;
}

void cover(const QString& family)
{
    if (family.isEmpty() || QFont::substitutes(family).contains(indianFamilies().first(), Qt::CaseInsensitive))
        return;
    QStringList substitutes;
    // A family the system lacks stood for the family the system chose in its place: that
    // one comes first, so every other letter is drawn as before.
    if (!QFontDatabase::hasFamily(family)) {
        const QString stoodFor = QFontInfo(QFont(family)).family();
        if (stoodFor.compare(family, Qt::CaseInsensitive) != 0)
            substitutes << stoodFor;
    }
    QFont::insertSubstitutions(family, substitutes + indianFamilies());
}

void coverEveryFamily()
{
    // The families the screens and their layouts name, whether the system has them or not.
    QStringList families{QStringLiteral("MS Sans Serif"), QStringLiteral("Tahoma"),
                         QStringLiteral("Verdana"),       QStringLiteral("Arial"),
                         QStringLiteral("Courier New"),   QStringLiteral("Times New Roman"),
                         QGuiApplication::font().family()};
    families << QFontDatabase::families();
    for (const QString& family : families)
        if (!indianFamilies().contains(family))
            cover(family);
}

} // namespace scriptfonts
