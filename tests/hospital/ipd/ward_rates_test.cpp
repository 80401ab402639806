// A ward's charge rates: the round trip through FEED keeps every rate line, also one
// below a row that is not a rate line; saving replaces the ward's rows and no other's.
#include "db/database.h"
#include "db/schema.h"
#include "db/tx.h"
#include "hospital/ipd/ward_rates.h"
#include "qtprint.h"
#include "yearenv.h"

#include <gtest/gtest.h>

namespace hospital {
// Exercises saving, loading, checking and looking up ward charge rates against a test year's
// database. The fixture writes through one committed transaction and reads back through the
// environment's connection, so a test compares what was stored with whole expected rows. Amounts
// are given in rupees and held as Paise. PrintTo stands in the namespace of WardRate so that
// GoogleTest finds it by argument-dependent lookup and prints a mismatch field by field.
void PrintTo(const WardRate& r, std::ostream* os)
{
    *os << "{" << r.charge.toStdString() << "|" << r.mark.toStdString() << "|" << r.amount.rupees() << "|"
        << r.feeMode.toStdString() << "|" << r.category.toStdString() << "}";
}
} // namespace hospital

namespace {

money::Paise inRupees(double rupees) { return money::Paise::fromRupees(rupees); }

class WardRates : public YearTest
{
protected:
    // Passes on the save's own status, so callers can check its row count or error; a save that
    // fails returns before any commit.
    Status saveRates(const QString& ward, const QList<hospital::WardRate>& grid)
    {
        db::Tx tx(db::data());
        Status s = hospital::saveWardRates(tx, Year, ward, grid);
        return s ? (tx.commit() ? s : Status::failure("commit")) : s;
    }
    // A failed load comes back as an empty list, just like a ward without rows.
    QList<hospital::WardRate> loadRates(const QString& ward)
    {
        return hospital::loadWardRates(env.db(), Year, ward).valueOr({});
    }
};

TEST_F(WardRates, TheRoundTripKeepsEveryRateLineAlsoBelowAGapRow)
{
    // The mark alone does not make a line: OXYGEN has "O" but no amount, fee mode or category, so
    // four of the five rows are stored.
    const QList<hospital::WardRate> grid{
        {"BED CHARGE", " N ", inRupees(500), " DAILY ", "GENERAL"},
        {"OXYGEN", "O", inRupees(0), "", ""},      // not a rate line: passed over
        {"", "", inRupees(12), "", ""},            // stored with a blank charge name
        {"DIET", "  ", inRupees(0), "  ", ""},     // a fee mode of blanks makes a line
        {"VISIT", "", inRupees(0), "", "CAT 'A'"},
    };
    ASSERT_TRUE(saveRates("GENERAL WARD", grid));
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM \"4FEED\" WHERE CCODE = 'GENERAL WARD'").toInt(), 4);
    // Text is trimmed, but an empty text returns as one blank: " N " gives "N", "" gives " ",
    // while "  " gives "".
    const QList<hospital::WardRate> stored{{"BED CHARGE", "N", inRupees(500), "DAILY", "GENERAL"},
                                           {" ", " ", inRupees(12), " ", " "},
                                           {"DIET", "", inRupees(0), "", " "},
                                           {"VISIT", " ", inRupees(0), " ", "CAT 'A'"}};
    EXPECT_EQ(loadRates("GENERAL WARD"), stored);
    EXPECT_FALSE(hospital::leavesWardEmpty(grid));
}

TEST_F(WardRates, ASaveReplacesOnlyItsWardAndAnEmptyGridIsDetectableBeforeIt)
{
    ASSERT_TRUE(saveRates("ICU", {{"MONITOR", "N", inRupees(900), "", ""}}));
    ASSERT_TRUE(saveRates("GENERAL", {{"BED", "N", inRupees(300), "", ""}, {"FAN", "N", inRupees(50), "", ""}}));
    ASSERT_TRUE(saveRates("GENERAL", {{"BED", "N", inRupees(350), "", ""}}));
    EXPECT_EQ(loadRates("GENERAL"), (QList<hospital::WardRate>{{"BED", "N", inRupees(350), " ", " "}}));
    EXPECT_EQ(loadRates("ICU").size(), 1);

    // A name and a mark with a zero amount still count as nothing, so this save succeeds with 0
    // rows and clears the ward.
    const QList<hospital::WardRate> nothing{{"BED", "N", inRupees(0), "", ""}, {}};
    EXPECT_TRUE(hospital::leavesWardEmpty(nothing));
    const Status s = saveRates("GENERAL", nothing);
    ASSERT_TRUE(s);
    EXPECT_EQ(s.rows(), 0);
    EXPECT_TRUE(loadRates("GENERAL").isEmpty());

    EXPECT_EQ(saveRates("", {{"BED", "N", inRupees(1), "", ""}}).error(), hospital::WardNameEmpty);
    EXPECT_EQ(loadRates("ICU").size(), 1);
}

TEST_F(WardRates, RatesKeepEveryDigitThroughALoadAnUnchangedSaveAndTheLookUp)
{
    // Inserted directly, so the load meets amounts no save has formatted; at six significant
    // digits 1234567 would become 1.23457e+06.
    env.exec("INSERT INTO \"4FEED\" (FEENAME, CCODE, FP, AMOUNT, FEEREM, FEECATEG) VALUES "
             "('BED', 'ICU', 'CASH', 15000.25, 'D', 'CAT1'), ('SUITE', 'ICU', 'CASH', 1234567, 'D', 'CAT1'), "
             "('OXYGEN', 'ICU', 'CASH', 150000.5, 'D', 'CAT1')");
    const QList<hospital::WardRate> shown = loadRates("ICU");
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].amount, inRupees(15000.25));
    EXPECT_EQ(shown[1].amount, inRupees(1234567));
    EXPECT_EQ(shown[2].amount, inRupees(150000.5));

    ASSERT_TRUE(saveRates("ICU", shown));
    EXPECT_EQ(loadRates("ICU"), shown);
    // Exact comparison works because .25 and .5 are exact in binary: the sum is 1399567.75.
    EXPECT_EQ(env.scalar("SELECT TOTAL(AMOUNT) FROM \"4FEED\"").toDouble(), 15000.25 + 1234567 + 150000.5);

    const auto rate = hospital::findWardRate(env.db(), Year, "BED", "ICU", "CAT1", "CASH");
    // The outer check covers a failed query, the inner one a rate not found.
    ASSERT_TRUE(rate && rate->has_value());
    EXPECT_EQ((*rate)->amount, inRupees(15000.25));
}

} // namespace
