#pragma once

#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <QStringList>

// What a test of drawn text may ask of the fonts: a family is looked for among the
// installed ones before a test leans on it, and a glyph run that found no font (its
// raw font is not valid, which asking its family would crash on) is named as such.
namespace drawnfonts {

inline const QString NoFont = QStringLiteral("(no font)");

// The family a run is drawn in, or NoFont.
inline QString familyOf(const QGlyphRun& run)
{
    const QRawFont font = run.rawFont();
    return font.isValid() ? font.familyName() : NoFont;
}

// Whether a run's font holds the character; a run with no font holds none.
inline bool holds(const QGlyphRun& run, QChar c)
{
    const QRawFont font = run.rawFont();
    return font.isValid() && font.supportsCharacter(c);
}

// The words a test fails in when the families it draws with are not all installed;
// empty when they are.
inline QString missing(const QStringList& families)
{
    const QStringList installed = QFontDatabase::families();
    QStringList absent;
    for (const QString& f : families)
        if (!installed.contains(f, Qt::CaseInsensitive))
            absent << f;
    return absent.isEmpty() ? QString()
                            : QStringLiteral("the font %1 is not installed on this machine: the test cannot draw with it")
                                  .arg(absent.join(QStringLiteral(", ")));
}

} // namespace drawnfonts
