/*
 * Checks how a RecordSet finds its fields, types its values and walks its rows. The first three
 * tests start from the same two-row bill, built fresh on each call, so rows or fields added in one
 * test do not reach another. Lookups by row number and name are tested apart from the cursor,
 * which needs moveFirst before the loop reads through it.
 */
#include "core/record_set.h"

#include <gtest/gtest.h>

namespace {
RecordSet billLines()
{
    RecordSet set({{"ITEM", QMetaType::fromType<QString>()}, {"QTY", QMetaType::fromType<int>()},
                   {"AMOUNT", QMetaType::fromType<double>()}});
    set.addRow({"X-RAY", "2", 150.5});
    // Leaves AMOUNT out, so that row 1 has a missing value for the Null checks.
    set.addRow({"ECG", 1});
    return set;
}
} // namespace

TEST(RecordSet, FieldsAreFoundByNameInAnyLetterCaseAndNotAddedTwice)
{
    RecordSet set = billLines();
    EXPECT_EQ(set.indexOf("amount"), 2);
    EXPECT_EQ(set.indexOf("Qty"), 1);
    EXPECT_EQ(set.indexOf("RATE"), -1);
    // Adding a name already held gives back its index, here 0, and the count stays 3.
    EXPECT_EQ(set.addField("item"), 0);
    EXPECT_EQ(set.fieldCount(), 3);
    EXPECT_EQ(set.value(0, "item").toString(), "X-RAY");
    EXPECT_FALSE(set.value(0, "RATE").isValid());
    EXPECT_FALSE(set.value(5, "ITEM").isValid());
}

TEST(RecordSet, ValuesTakeTheirFieldsTypeAndMissingOnesAreNull)
{
    RecordSet set = billLines();
    EXPECT_EQ(set.value(0, "QTY").metaType(), QMetaType::fromType<int>());
    EXPECT_EQ(set.value(0, "QTY").toInt(), 2);
    EXPECT_TRUE(set.value(1, "AMOUNT").isNull());
    EXPECT_EQ(set.value(1, "AMOUNT").metaType(), QMetaType::fromType<double>());
    // A value too many does not keep the row out: it is still found at index 2.
    set.addRow({"BED", "two", 1, "extra"});
    EXPECT_TRUE(set.value(2, "QTY").isNull()) << "a value that does not convert is Null";
    ASSERT_TRUE(set.setValue(1, "amount", "75.25"));
    EXPECT_DOUBLE_EQ(set.value(1, "AMOUNT").toDouble(), 75.25);
    EXPECT_FALSE(set.setValue(9, "AMOUNT", 1));
    // A field added later gives Null to the rows already held.
    set.addField("RATE", QMetaType::fromType<double>());
    EXPECT_TRUE(set.value(0, "RATE").isNull());
}

TEST(RecordSet, TheCursorWalksEveryRowOnceAndStopsAtEof)
{
    RecordSet set = billLines();
    QStringList seen;
    for (set.moveFirst(); !set.eof(); set.moveNext())
        seen << set.value("Item").toString();
    EXPECT_EQ(seen, QStringList({"X-RAY", "ECG"}));
    set.moveNext();
    EXPECT_TRUE(set.eof());
    EXPECT_FALSE(set.value("ITEM").isValid());

    RecordSet empty(QList<RecordSet::Field>{{"ITEM", {}}});
    empty.moveFirst();
    EXPECT_TRUE(empty.eof());
}
