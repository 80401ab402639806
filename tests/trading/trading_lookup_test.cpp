// What the trading bill reads of the year: the item fill (an empty master column
// brings nothing of the item before), the sundry fill, the stock at the bill date and
// the last rates from a party.
#include "common/firm/appstate.h"
#include "db/schema.h"
#include "trading/trading_lookup.h"
#include "testenv.h"
#include "yearenv.h"

#include <gtest/gtest.h>

namespace {

using namespace trading;

// The helpers insert rows straight into the tables of year 4, so a test fixes what a lookup finds
// and what stands empty in it.
class TradingLookup : public YearTest
{
protected:
    // The ten values go in the order of the columns below; a null QVariant leaves its column NULL.
    void item(const QVariantList& values)
    {
        env.exec(QStringLiteral("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, TAX, DCGSTP, DSGSTP, "
                                "OP_BAL, D_PD_TY) VALUES(?,?,?,?,?,?,?,?,?,?)"),
                 values);
    }
    void line(const char* table, int billNo, const QDate& date, const char* party, const char* item, double qty,
              const char* rate = "10")
    {
        // A table name cannot be a bound parameter, so it is put into the text; the dates go in as
        // ISO text, which sorts in date order.
        env.exec(QStringLiteral("INSERT INTO \"4%1\"(BILL_NO, BILL_DT, WT_NAME, ITEM, QTY, RATE) VALUES(?,?,?,?,?,?)")
                     .arg(QString::fromLatin1(table)),
                 {billNo, date.toString(Qt::ISODate), party, item, qty, rate});
    }
};

TEST_F(TradingLookup, AnEmptyMasterColumnBringsNothingOfTheItemBefore)
{
    item({"P1", "PEN", 100, 10, "PCS", 18, 9, 9, 25, "Y"});
    // Six nulls stand between the price and the mark: every column the first item filled after its
    // price is empty here.
    item({"P2", "PAD", 40, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), "Y"});
    ItemRow row;
    // Set before the fill, to show that filling an item leaves the serial cell alone.
    row.cell[Serial] = QStringLiteral("S1");
    ASSERT_TRUE(fillItem(row, 3, *findItem(env.db(), Year, "P1").valueOr({})).ok());
    EXPECT_EQ(row.cell[Description], QStringLiteral("PEN"));
    // 100 with the item's SDISP of 10 taken off.
    EXPECT_EQ(row.cell[Rate], QStringLiteral("90.00"));
    // No quantity has been entered yet, so the amount reads 0.00, not empty.
    EXPECT_EQ(row.cell[Amount], QStringLiteral("0.00"));
    EXPECT_EQ(row.cell[Igst], QStringLiteral("18"));
    EXPECT_EQ(row.cell[Serial], QStringLiteral("S1"));
    EXPECT_EQ(row.line.SL, 3);
    EXPECT_EQ(row.line.CGST_RATE, QStringLiteral("9"));

    // Found by name as well as by code.
    ASSERT_TRUE(fillItem(row, 3, *findItem(env.db(), Year, "PAD").valueOr({})).ok());
    // The same row is filled again, so PCS, 18 or 9 would still stand here if the fill skipped
    // NULL columns.
    EXPECT_EQ(row.cell[Unit], QString());
    EXPECT_EQ(row.cell[Rate], QStringLiteral("40.00"));
    EXPECT_EQ(row.cell[Igst], QString());
    EXPECT_EQ(row.line.IST_UNIT, QString());
    EXPECT_EQ(row.line.SGST_RATE, QString());
    EXPECT_EQ(row.line.TAXP, QString());
    EXPECT_FALSE(findItem(env.db(), Year, "NONE").valueOr({}).has_value());
}

// The party lists offer accounts, never the account the item master made for an item;
// the GST bills leave out "Income(Revenue)", the VAT bills offer it too.
TEST_F(TradingLookup, ThePartyListsOfferAccountsNotItems)
{
    // PEN and X-RAY share a group and differ in ENTRY_TY, so it is the entry type that keeps PEN
    // out.
    env.exec(QStringLiteral("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP, ENTRY_TY) VALUES('ACME', 'Sundry Creditors', "
                            "'ACCOUNT'), ('PEN', 'Income(Indirect)', 'OTHER CHARGE'), ('RENT RECEIVED', "
                            "'Income(Revenue)', 'ACCOUNT'), ('X-RAY', 'Income(Indirect)', 'FEE NAME')"));
    // This account is given no ENTRY_TY. In SQL a plain <> against NULL is not true, so a filter
    // written that way would drop it.
    env.exec(QStringLiteral("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP) VALUES('OLD PARTY', 'Sundry Debtors')"));
    const auto gst = pickLists(env.db(), Year, false, PartyAccounts::OutsideRevenue);
    ASSERT_TRUE(gst.ok()) << gst.error().toStdString();
    // Sorted by name, as OLD PARTY was inserted last.
    EXPECT_EQ(gst->parties, (QStringList{"ACME", "OLD PARTY", "X-RAY"}));
    const auto vat = pickLists(env.db(), Year, false, PartyAccounts::Every);
    ASSERT_TRUE(vat.ok());
    EXPECT_EQ(vat->parties, (QStringList{"ACME", "OLD PARTY", "RENT RECEIVED", "X-RAY"}));
}

TEST_F(TradingLookup, ASundryKeepsItsTypeAndEffect)
{
    env.exec("INSERT INTO \"4SUBM\"(SU_NO, SU_NAME, SU_TYPE, SU_EF, SU_AMT) VALUES(1,'FREIGHT','Additive','Percentage',5)");
    env.exec("INSERT INTO \"4SUBM\"(SU_NO, SU_NAME, SU_TYPE, SU_EF, SU_AMT) VALUES(2,'REBATE','Substractive','Absolute',100)");
    SundryRow row;
    // The name is matched without case and the cell takes the stored spelling; 5 % of 10,000
    // rupees is 500.00.
    fillSundry(row, *findSundry(env.db(), Year, "freight").valueOr({}), money::Paise::wholeRupees(10000));
    EXPECT_EQ(row.cell, (std::array<QString, SundryColumns>{"", "FREIGHT", "5", "%", "500.00"}));
    EXPECT_EQ(row.SUN_TYPE, QStringLiteral("Additive"));
    fillSundry(row, *findSundry(env.db(), Year, "REBATE").valueOr({}), money::Paise::wholeRupees(10000));
    // Taken into the former percentage row, an absolute sundry leaves neither rate nor "%".
    EXPECT_EQ(row.cell, (std::array<QString, SundryColumns>{"", "REBATE", "", "", "100.00"}));
    EXPECT_EQ(row.SUN_EF, QStringLiteral("Absolute"));
}

TEST_F(TradingLookup, StockCountsTheBillDateNotTheNextDay)
{
    item({"P1", "PEN", 100, 0, "PCS", 18, 9, 9, 25, "Y"});
    item({"P3", "SERVICE", 100, 0, "PCS", 18, 9, 9, 5, "N"});
    // No opening balance is given: it counts as 0, and the item still shows a stock text, unlike
    // the one marked N.
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, D_PD_TY) VALUES('P4','INK','Y')");
    const QDate start(2025, 4, 1), bill(2025, 6, 10);
    line("PUR", 1, QDate(2025, 3, 20), "A", "PEN", 4);  // before the year: in the opening
    line("PUR", 2, bill, "A", "PEN", 10);
    line("PUR", 3, bill.addDays(1), "A", "PEN", 100);
    line("SALES", 1, QDate(2025, 5, 1), "A", "PEN", 30);
    line("SRR", 1, QDate(2025, 5, 2), "A", "PEN", 2);
    line("PRR", 1, QDate(2025, 5, 3), "A", "PEN", 1);
    // 25 opening + 4 bought before the start + 10 on the bill date + 2 returned by a customer - 30
    // sold - 1 returned to the supplier = 10. The 100 of the next day stay out.
    EXPECT_EQ(stockText(STOCK_CAL(env.db(), Year, "PEN", start, bill).valueOr({})), QStringLiteral("STOCK   10"));
    EXPECT_EQ(stockText(STOCK_CAL(env.db(), Year, "SERVICE", start, bill).valueOr({})), QString());
    EXPECT_EQ(stockText(STOCK_CAL(env.db(), Year, "INK", start, bill).valueOr({})), QStringLiteral("STOCK   0"));
    // A sale on the bill date counts too: 10 - 14 = -4, shown with its minus and not held at 0.
    line("SALES", 2, bill, "A", "PEN", 14);
    EXPECT_EQ(stockText(STOCK_CAL(env.db(), Year, "PEN", start, bill).valueOr({})), QStringLiteral("STOCK   -4"));
}

TEST_F(TradingLookup, LastRatesAreTheFiveHighestBillsOfTheParty)
{
    // Bills 1 to 7 carry the rates 101 to 107, so a rate tells which bill it came from. The
    // QByteArray temporary lives until the call ends, which keeps its pointer valid.
    for (int n = 1; n <= 7; ++n)
        line("PUR", n, QDate(2025, 5, n), "ACME", "PEN", 1, QByteArray::number(100 + n).constData());
    // Bill 9 is the highest number, so it would head the list if the party were not compared.
    line("PUR", 9, QDate(2025, 5, 9), "OTHER", "PEN", 1);
    line("SALES", 4, QDate(2025, 5, 9), "ACME", "PEN", 1, "55");
    auto rates = KOT_STAT(env.db(), Year, "PUR", "ACME", "PEN").valueOr({});
    ASSERT_EQ(rates.size(), 5);
    EXPECT_EQ(rates[0].billNo, QStringLiteral("7"));
    EXPECT_EQ(rates[0].billDate, QStringLiteral("07-05-2025"));
    EXPECT_EQ(rates[0].rate, QStringLiteral("107"));
    // The list runs downward from bill 7, so the fifth is bill 3, and bills 2 and 1 are cut off.
    EXPECT_EQ(rates[4].billNo, QStringLiteral("3"));
    rates = KOT_STAT(env.db(), Year, "SALES", "ACME", "PEN").valueOr({});
    ASSERT_EQ(rates.size(), 1);
    EXPECT_EQ(rates[0].rate, QStringLiteral("55"));
    // Without an item there are no rates to show, even though the party has bills.
    EXPECT_TRUE(KOT_STAT(env.db(), Year, "PUR", "ACME", "").valueOr({}).isEmpty());
}

} // namespace

