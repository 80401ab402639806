#include "common/form/keys/callertag.h"

#include <QSet>
#include <QString>
#include <gtest/gtest.h>

// The word a caller tag stands for is the text other screens were written against: a form
// of the tag's own name is opened by it, so a word that drifts opens nothing.
TEST(CallerTag, EachTagStandsForItsOwnWordSpacesIncluded)
{
    const struct
    {
        CallerTag tag;
        const char* word;
    } cases[] = {{CallerTag::None, ""},
                 {CallerTag::FRMSLR, "FRMSLR"},
                 {CallerTag::PL, "PL"},
                 {CallerTag::SALES_RETURN, "SALES RETURN"},
                 {CallerTag::VAT_PURCHASE_RETURN, "VAT PURCHASE RETURN"},
                 {CallerTag::PUURCHASE_PAY, "PUURCHASE PAY"},
                 {CallerTag::FRMREG, "FRMREG"}};
    for (const auto& c : cases)
        EXPECT_EQ(QString(callertag::word(c.tag)), QLatin1String(c.word)) << c.word;

    // No two tags share a word, and only None has none.
    QSet<QString> words;
    for (int t = int(CallerTag::None) + 1; t <= int(CallerTag::FRMREG); ++t) {
        const QString word = callertag::word(CallerTag(t));
        EXPECT_FALSE(word.isEmpty()) << t;
        EXPECT_FALSE(words.contains(word)) << word.toStdString();
        words.insert(word);
    }
}
