// The lists behind the OPD screen's search panel: which lines each search finds, in
// which order, and how a line becomes a row.
#include "hospital/opd/opd_search.h"

#include "core/numtext.h"
#include "../opdbills.h"

// Saved bills are looked up by day, number, name and mobile, and the rows that come back are
// compared with what the screen's list should show. Bills are saved first, in an order that
// settles their numbers, and the searches then read the same year's tables. A search that finds
// nothing is a success with an empty list, not an error. The last test takes the bill number back
// out of a list cell, which is how a row leads to its bill.
class OpdSearch : public OpdBills
{
protected:
    // Bills 1 to 4: 1 and 3 on the 5th (3 with two lines), 2 on the 6th, 4 on the 5th
    // for a name with a quote.
    void saveFour()
    {
        const QDate fifth(2025, 4, 5), sixth(2025, 4, 6);
        save(bill("", fifth, "RAMESH", {{"ECG", "1", "200", "200.00", ""}}));
        save(bill("", sixth, "rakesh", {{"X-RAY", "1", "1,500", "1,500.00", ""}}));
        auto three = bill("", fifth, "SITA", {{"CONSULTATION", "1", "300", "300.00", ""},
                                             {"DRESSING", "2", "0.5", "1.00", ""}});
        // Bills 1 and 2 keep the helper's mobile, 98300, so the prefix 98 matches three bills and
        // 984 only this one.
        three.mobile = "98400";
        save(three);
        auto four = bill("", fifth, "D'SOUZA", {{"ECG", "1", "200", "200.00", ""}});
        four.mobile = "";
        save(four);
    }
    // Takes the number cell of each row. A bill's second line leaves that cell empty, so bill 3
    // appears as "    3" followed by "".
    static QStringList numbers(const hospital::SearchRows& rows)
    {
        QStringList out;
        for (const QStringList& r : rows)
            out << r[1];
        return out;
    }
};

TEST_F(OpdSearch, TheDayListHoldsOneDayNewestBillFirstEachBillsLinesInOrder)
{
    saveFour();
    const auto day = hospital::opdDayList(env.db(), Year, QDate(2025, 4, 5));
    ASSERT_TRUE(day) << day.error().toStdString();
    // A bill's further lines fill only item, quantity and rate. The sixth cell is the rate, not
    // the amount: DRESSING shows 0.50 although its amount is 1.00. Bill 2, dated the 6th, stays
    // out.
    const hospital::SearchRows expected{
        {"05-04-2025", "    4", "D'SOUZA", "ECG", "1.00 ", "200.00", "DR SEN", " "},
        {"05-04-2025", "    3", "SITA", "CONSULTATION", "1.00 ", "300.00", "DR SEN", "98400"},
        {"", "", "", "DRESSING", "2.00 ", "0.50", "", ""},
        {"05-04-2025", "    1", "RAMESH", "ECG", "1.00 ", "200.00", "DR SEN", "98300"}};
    EXPECT_EQ(*day, expected);

    const auto empty = hospital::opdDayList(env.db(), Year, QDate(2025, 4, 7));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isEmpty());
}

TEST_F(OpdSearch, EachSearchFindsOnlyWhatWasTyped)
{
    saveFour();
    struct Case
    {
        const char* what;
        std::function<Result<hospital::SearchRows>()> search;
        QStringList numbers;
    };
    const auto db = env.db();
    // Name and mobile searches list the lowest number first, unlike the day list. As a LIKE
    // pattern "R_M" would match RAMESH and "%" everything, so both must be taken literally. An
    // empty name lists nothing, while an empty mobile asks for the bills that have none.
    const Case cases[] = {
        {"number", [&] { return hospital::opdByNumber(db, Year, 3); }, {"    3", ""}},
        {"number never saved", [&] { return hospital::opdByNumber(db, Year, 9); }, {}},
        {"number 0", [&] { return hospital::opdByNumber(db, Year, 0); }, {}},
        {"name prefix, any case", [&] { return hospital::opdByName(db, Year, "ra"); }, {"    1", "    2"}},
        {"trailing blanks of the prefix", [&] { return hospital::opdByName(db, Year, "RAM  "); }, {"    1"}},
        {"a quote is a character", [&] { return hospital::opdByName(db, Year, "D'S"); }, {"    4"}},
        {"a percent sign is a character", [&] { return hospital::opdByName(db, Year, "%"); }, {}},
        {"an underscore is a character", [&] { return hospital::opdByName(db, Year, "R_M"); }, {}},
        {"an empty name lists nothing", [&] { return hospital::opdByName(db, Year, ""); }, {}},
        {"blanks alone list nothing", [&] { return hospital::opdByName(db, Year, "   "); }, {}},
        {"mobile", [&] { return hospital::opdByMobile(db, Year, "98400"); }, {"    3", ""}},
        {"the first digits of a mobile", [&] { return hospital::opdByMobile(db, Year, "984"); }, {"    3", ""}},
        {"digits two mobiles begin with", [&] { return hospital::opdByMobile(db, Year, " 98 "); },
         {"    1", "    2", "    3", ""}},
        {"digits inside a mobile", [&] { return hospital::opdByMobile(db, Year, "400"); }, {}},
        {"no mobile finds bills saved without one", [&] { return hospital::opdByMobile(db, Year, ""); },
         {"    4"}},
        {"a quote in the mobile box", [&] { return hospital::opdByMobile(db, Year, "9'8"); }, {}},
    };
    for (const Case& c : cases) {
        const auto found = c.search();
        ASSERT_TRUE(found) << c.what << ": " << found.error().toStdString();
        EXPECT_EQ(numbers(*found), c.numbers) << c.what;
    }
}

// SQLite's own case folding covers ASCII letters only, so É and ö show whether the search folds
// the others too.
TEST_F(OpdSearch, ANameIsFoundWithoutRegardToTheCaseOfAnyLetterAndItsPrefixCountedInCharacters)
{
    const QDate day(2025, 4, 5);
    for (const char* name : {"ÉMILE", "😀 RAM", "STRASSE", "ÖZIL"})
        save(bill("", day, QString::fromUtf8(name), {{"ECG", "1", "200", "200.00", ""}}));
    struct Case
    {
        const char* prefix;
        QStringList numbers;
    };
    // "😀 r" is four UTF-16 units but three characters. Cutting the stored name to four characters
    // would give "😀 RA" and miss it. "e" finds nothing, since É is another letter.
    for (const Case& c : {Case{"ém", {"    1"}}, Case{"ÉM", {"    1"}}, Case{"😀", {"    2"}},
                          Case{"😀 r", {"    2"}}, Case{"öz", {"    4"}}, Case{"e", {}}, Case{"😀X", {}}}) {
        const auto found = hospital::opdByName(env.db(), Year, QString::fromUtf8(c.prefix));
        ASSERT_TRUE(found) << c.prefix;
        EXPECT_EQ(numbers(*found), c.numbers) << c.prefix;
    }
}

TEST_F(OpdSearch, ALineFillsWhatItHoldsAndAMissingValueLeavesItsCellEmpty)
{
    saveFour();
    // The remark goes in front of the number and the unit behind the quantity, each in the same
    // cell.
    env.exec(QStringLiteral("UPDATE %1 SET BL_REM = 'REFUND', dist_unit = 'NOS' WHERE BILL_NO = 1").arg(YearEnv::yt("SALES")));
    // A NULL quantity or rate must show as an empty cell, not as 0.00, which would read as a
    // figure someone entered.
    env.exec(QStringLiteral("UPDATE %1 SET QTY = NULL, RATE = NULL, BILL_DT = 'SOON' WHERE BILL_NO = 2").arg(YearEnv::yt("SALES")));
    const auto one = hospital::opdByNumber(env.db(), Year, 1);
    // The size is checked before the first row is read.
    ASSERT_TRUE(one && one->size() == 1);
    EXPECT_EQ((*one)[0][1], "REFUND   1");
    EXPECT_EQ((*one)[0][4], "1.00 NOS");
    EXPECT_EQ(hospital::opdNumberInCell((*one)[0][1]), 1);

    const auto two = hospital::opdByNumber(env.db(), Year, 2);
    ASSERT_TRUE(two && two->size() == 1);
    EXPECT_EQ((*two)[0][0], "SOON") << "a stored text that is no date shows as it stands";
    EXPECT_EQ((*two)[0][4], "");
    EXPECT_EQ((*two)[0][5], "");
}

TEST(OpdNumberInCell, TheNumberAfterTheRemark)
{
    // The number is what follows the last blank, so a remark may hold blanks itself, as in "A B
    // 7". A cell without a number gives 0, and a search for number 0 finds no bill.
    const QPair<const char*, qint64> cases[] = {
        {"    12", 12}, {"   12", 12}, {"CANCELLED   12", 12}, {"A B   7", 7}, {"", 0}, {"   ", 0}, {"CANCELLED", 0}};
    for (const auto& [cell, no] : cases)
        EXPECT_EQ(hospital::opdNumberInCell(cell), no) << cell;
}
