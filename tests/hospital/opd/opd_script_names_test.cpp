// A patient's name typed in an Indian script shows in the OPD grid as its letters: the
// fonts installed with the program cover each script the grid may be given, so no
// character is drawn as an empty box.
#include "opdscreen.h"
#include "qtprint.h"
#include "drawnfonts.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

namespace {

class OpdScriptNames : public OpdBillScreen
{};

// The characters of the text that the fonts the grid draws with have no glyph for.
QString withoutGlyphs(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QString missing;
    for (const QGlyphRun& run : layout.glyphRuns())
        for (const quint32 glyph : run.glyphIndexes())
            if (glyph == 0)
                missing += QStringLiteral("[%1]").arg(drawnfonts::familyOf(run));
    for (const QChar c : text) {
        if (c.isSpace() || c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_SpacingCombining)
            continue;
        bool covered = false;
        for (const QGlyphRun& run : layout.glyphRuns())
            covered = covered || drawnfonts::holds(run, c);
        if (!covered)
            missing += c;
    }
    return missing;
}

TEST_F(OpdScriptNames, ANameInEachIndianScriptShowsInTheGridAsItsLetters)
{
    FRMNKOTO* f = open();
    const QFont font = f->MF2->font();
    const QStringList names{
        QStringLiteral("सुनीता शर्मा"),   // Devanagari
        QStringLiteral("সুনীতা দাস"),      // Bengali
        QStringLiteral("સુનીતા પટેલ"),     // Gujarati
        QStringLiteral("ਸੁਨੀਤਾ ਕੌਰ"),      // Gurmukhi
        QStringLiteral("ಸುನೀತಾ ರಾವ್"),     // Kannada
        QStringLiteral("സുനിത നായർ"),     // Malayalam
        QStringLiteral("ସୁନୀତା ଦାସ"),      // Odia
        QStringLiteral("சுனிதா ராஜ்"),     // Tamil
        QStringLiteral("సునీత రెడ్డి"),     // Telugu
    };
    for (const QString& name : names)
        EXPECT_EQ(withoutGlyphs(font, name), QString()) << name.toStdString();
}

} // namespace
