// The next number of a document: proposed from the highest stored, a handed-over one
// shown as it is, and at save a taken number never replacing a stored document.
#include "common/document/billload.h"
#include "common/document/billnumber.h"
#include "db/database.h"
#include "db/schema.h"
#include "testenv.h"
#include "yearenv.h"

class NextBillNumber : public YearTest
{
protected:
    void storeBill(qint64 no)
    {
        ASSERT_TRUE(putRow(env.db(), db::TableRef::year(Year, QStringLiteral("SALES")), {no}));
    }
    qint64 proposal(qint64 handedOver = 0)
    {
        db::Tx tx(db::data());
        const auto n = billnumber::BILLGEON(tx, billnumber::yearSeries(Year, QStringLiteral("SALES")), handedOver);
        EXPECT_TRUE(n) << n.error().toStdString();
        return n.valueOr(-1);
    }
    qint64 atSave(qint64 proposed, bool loaded)
    {
        db::Tx tx(db::data());
        const auto n = billnumber::numberAtSave(tx, billnumber::yearSeries(Year, QStringLiteral("SALES")), proposed, loaded ? billnumber::LoadedFrom(proposed) : billnumber::LoadedFrom());
        EXPECT_TRUE(n) << n.error().toStdString();
        return n.valueOr(-1);
    }
};

TEST_F(NextBillNumber, ProposesOneMoreThanTheHighestOrTheNumberHandedOver)
{
    EXPECT_EQ(proposal(), 1);
    storeBill(3);
    storeBill(57);
    EXPECT_EQ(proposal(), 58);
    EXPECT_EQ(proposal(25), 25);
    storeBill(32767);
    EXPECT_EQ(proposal(), 32768);
}

TEST_F(NextBillNumber, ANewBillWhoseNumberIsTakenMovesOnButAReopenedOneKeepsItsOwn)
{
    storeBill(57);
    EXPECT_EQ(atSave(58, false), 58);
    EXPECT_EQ(atSave(57, false), 58);
    EXPECT_EQ(atSave(57, true), 57);
    EXPECT_EQ(atSave(0, false), 58);
}

TEST_F(NextBillNumber, AYearWithoutItsTableIsAFailureNotTheFirstNumber)
{
    db::Tx tx(db::data());
    const auto n = billnumber::BILLGEON(tx, billnumber::yearSeries(Year + 1, QStringLiteral("SALES")));
    EXPECT_FALSE(n);
}

TEST(ShownDocument, ANewDocumentReplacesNothingAndALoadedOneOnlyItsOwnNumber)
{
    billload::ShownDocument doc;
    doc.showNew(QStringLiteral("8"));
    EXPECT_FALSE(doc.savesOver().any());
    EXPECT_EQ(doc.actsOn(), 0);
    EXPECT_TRUE(doc.names(QStringLiteral(" 8")));
    EXPECT_FALSE(doc.names(QStringLiteral("2")));

    doc.showLoaded(1, QStringLiteral("1"));
    EXPECT_EQ(doc.savesOver().number(), 1);
    EXPECT_EQ(doc.actsOn(), 1);
    EXPECT_EQ(doc.boxText(), QStringLiteral("1"));
    EXPECT_FALSE(doc.isCancelled());
    // Typing another number changes nothing until that one is loaded.
    EXPECT_FALSE(doc.names(QStringLiteral("2")));

    doc.showLoaded(3, QStringLiteral("3"), true);
    EXPECT_TRUE(doc.isCancelled());
    EXPECT_FALSE(billnumber::LoadedFrom(-4).any());

    // A document under a text number is loaded, names its own text only, and hands no
    // whole number to a save, a delete or a cancel.
    doc.showLoadedText(QStringLiteral("A12"));
    EXPECT_TRUE(doc.isLoaded());
    EXPECT_FALSE(doc.isCancelled());
    EXPECT_FALSE(doc.savesOver().any());
    EXPECT_EQ(doc.actsOn(), 0);
    EXPECT_TRUE(doc.names(QStringLiteral("A12 ")));
    EXPECT_FALSE(doc.names(QStringLiteral("12")));
    doc.showNew(QString());
    EXPECT_FALSE(doc.isLoaded());
}

TEST_F(NextBillNumber, ALoadedDocumentIsSavedUnderTheNumberItWasLoadedFromWhateverTheBoxShows)
{
    storeBill(1);
    storeBill(2);
    db::Tx tx(db::data());
    const auto series = billnumber::yearSeries(Year, QStringLiteral("SALES"));
    EXPECT_EQ(billnumber::numberAtSave(tx, series, 2, billnumber::LoadedFrom(1)).valueOr(-1), 1);
    EXPECT_EQ(billnumber::numberAtSave(tx, series, 2, billnumber::LoadedFrom()).valueOr(-1), 3);
}
