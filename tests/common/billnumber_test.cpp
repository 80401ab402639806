// The next number of a document: proposed from the highest stored, a handed-over one
// shown as it is, and at save a taken number never replacing a stored document.
#include "common/billnumber.h"
#include "db/database.h"
#include "db/schema.h"
#include "testenv.h"

// Runs the numbering calls against a freshly created year's SALES table, since each test gets its
// own fixture and SetUp builds the tables first. Tests store bare numbers, then compare what a
// proposal or a save returns, each asked in its own transaction.
class NextBillNumber : public ::testing::Test
{
protected:
    static constexpr int Year = 4;
    void SetUp() override
    {
        QString error;
        QSqlDatabase d = env.db();
        ASSERT_TRUE(schema::createYear(d, Year, &error)) << error.toStdString();
    }
    void storeBill(qint64 no)
    {
        ASSERT_TRUE(putRow(env.db(), db::TableRef::year(Year, QStringLiteral("SALES")), {no}));
    }
    qint64 proposal(qint64 handedOver = 0)
    {
        db::Tx tx(db::data());
        const auto n = billnumber::BILLGEON(tx, billnumber::yearSeries(Year, QStringLiteral("SALES")), handedOver);
        EXPECT_TRUE(n) << n.error().toStdString();
        // A failed call yields -1, which matches no expected number, so the caller's comparison
        // fails too.
        return n.valueOr(-1);
    }
    qint64 atSave(qint64 proposed, bool loaded)
    {
        db::Tx tx(db::data());
        const auto n = billnumber::numberAtSave(tx, billnumber::yearSeries(Year, QStringLiteral("SALES")), proposed, loaded);
        EXPECT_TRUE(n) << n.error().toStdString();
        return n.valueOr(-1);
    }
    TestEnv env;
};

TEST_F(NextBillNumber, ProposesOneMoreThanTheHighestOrTheNumberHandedOver)
{
    EXPECT_EQ(proposal(), 1);
    storeBill(3);
    storeBill(57);
    // The highest counts, not the gaps: with 3 and 57 stored the answer is 58, not 4.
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
    // Zero proposes no number, so the save takes 57 + 1.
    EXPECT_EQ(atSave(0, false), 58);
}

TEST_F(NextBillNumber, AYearWithoutItsTableIsAFailureNotTheFirstNumber)
{
    db::Tx tx(db::data());
    // SetUp created year 4 only; year 5 must fail, whereas an empty table gives 1.
    const auto n = billnumber::BILLGEON(tx, billnumber::yearSeries(Year + 1, QStringLiteral("SALES")));
    EXPECT_FALSE(n);
}
