// The stock statements and the stock ledger: the quantity rule at the period's bounds,
// the unit conversion, the zero-stock filter and the stock mark, negative figures, the
// priced statement's averages, and the ledger's running balance and bills.
#include "db/schema.h"
#include "yearenv.h"
#include "trading/stock/stock_print.h"
#include "trading/stock/stock_report.h"

#include <gtest/gtest.h>

namespace stock_report_test {

using namespace trading;

constexpr int Year = 4;
const QDate From(2025, 5, 1), To(2025, 5, 31);

class StockReport : public YearTest
{
protected:
    void item(const char* name, double opBal, const char* dun = "PCS", const char* daun = "BOX",
              const char* cnv = "PCS/BOX", double factor = 10, const QVariant& mark = "Y",
              const QVariant& opAmt = QVariant())
    {
        env.exec("INSERT INTO \"4SCHEEM\"(SG_NAME, OP_BAL, DUN, DAUN, DCNV_TY, DCNVF, D_PD_TY, DOP_AMT, GR_NAME) "
                 "VALUES(?,?,?,?,?,?,?,?,'G1')",
                 {name, opBal, dun, daun, cnv, factor, mark, opAmt});
    }
    // A GST line, or with a freight sign a VAT bill's line (of the same class).
    void line(const char* table, int bill, const char* date, const char* item, double qty, double amount = 0,
              const char* freightSign = nullptr)
    {
        env.exec(QStringLiteral("INSERT INTO \"4%1\"(BILL_NO, BILL_DT, WT_NAME, ITEM, QTY, AMOUNT, DCLASS) "
                                "VALUES(?,?,'PARTY',?,?,?,'SGST')")
                     .arg(QLatin1String(table)),
                 {bill, date, item, qty, amount});
        if (freightSign)
            env.exec(QStringLiteral("UPDATE \"4%1\" SET frpm = ? WHERE rowid = last_insert_rowid()")
                         .arg(QLatin1String(table)),
                     {freightSign});
    }
    QList<StockLine> lines(StockOptions o = {}, bool priced = false)
    {
        auto r = stockLines(env.db(), Year, From, To, o, priced);
        EXPECT_TRUE(r.ok()) << r.error().toStdString();
        return r.valueOr({});
    }
};

TEST_F(StockReport, TheQuantityRuleCountsTheBoundsOfThePeriod)
{
    item("PEN", 100);
    line("PUR", 1, "2025-04-30", "PEN", 7);  // before: opening
    line("SRR", 1, "2025-04-10", "PEN", 3);  // a sales return before raises the opening
    line("PRR", 1, "2025-04-11", "PEN", 5);  // a purchase return before lowers it
    line("SALES", 1, "2025-04-12", "PEN", 1);
    line("PUR", 2, "2025-05-01", "PEN", 20); // the start day: in
    line("SALES", 2, "2025-05-31", "PEN", 4); // the end day: out
    line("PRR", 2, "2025-05-15", "PEN", 2);
    line("SRR", 2, "2025-05-15", "pen", 1);   // names compare without case
    line("PUR", 3, "2025-06-01", "PEN", 50); // the next day: nowhere
    const QList<StockLine> l = lines();
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].opening, 104);
    EXPECT_EQ(l[0].in, 21);
    EXPECT_EQ(l[0].out, 6);
    EXPECT_EQ(l[0].closing, 119);
    EXPECT_EQ(l[0].unit, "PCS");
}

TEST_F(StockReport, TheAlternateUnitConvertsByTheConversionType)
{
    const struct
    {
        const char* name;
        const char* dun;
        const char* daun;
        const char* conversion;
        double factor;
        double in;
    } cases[] = {
        {"A1 PCS/BOX", "PCS", "BOX", "PCS/BOX", 10, 2.5}, // main/alternate: divided
        {"A2 BOX/PCS", "BOX", "PCS", "PCS/BOX", 10, 250}, // alternate/main: multiplied
        {"A3 OTHER", "PCS", "BOX", "KG/LTR", 10, 25},     // neither order: unchanged
        {"A4 FACTOR 0", "PCS", "BOX", "PCS/BOX", 0, 25},  // no factor: unchanged
    };
    for (const auto& c : cases) {
        item(c.name, 0, c.dun, c.daun, c.conversion, c.factor);
        line("PUR", 1, "2025-05-02", c.name, 25);
    }
    StockOptions o;
    o.unit = "ALT. UNIT";
    const QList<StockLine> l = lines(o);
    ASSERT_EQ(l.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(l[i].in, cases[i].in) << cases[i].name;
        // An item the statement cannot convert is shown in its one unit.
        EXPECT_EQ(l[i].unit, QLatin1String(i < 2 ? cases[i].daun : cases[i].dun)) << cases[i].name;
    }
    // Each item in its main unit, and below it in its second unit where it has one.
    o.unit = "BOTH UNIT";
    QStringList shown;
    for (const StockLine& b : lines(o))
        shown << QStringLiteral("%1 %2 %3%4").arg(b.item, b.unit).arg(b.in).arg(b.secondUnit ? " (second)" : "");
    EXPECT_EQ(shown, (QStringList{"A1 PCS/BOX PCS 25", "A1 PCS/BOX BOX 2.5 (second)", "A2 BOX/PCS BOX 25",
                                  "A2 BOX/PCS PCS 250 (second)", "A3 OTHER PCS 25", "A4 FACTOR 0 PCS 25"}));
}

TEST_F(StockReport, TheZeroFilterTheKindAndTheStockMarkChooseTheItems)
{
    item("NEG", 0);
    line("SALES", 1, "2025-05-03", "NEG", 12.5);
    item("NIL", 0);
    item("UNMARKED", 5, "PCS", "BOX", "PCS/BOX", 10, QVariant()); // no mark counts "Y"
    item("OTHER MARK", 5, "PCS", "BOX", "PCS/BOX", 10, "N");
    item("O'BRIEN", 5);
    auto names = [](const QList<StockLine>& l) {
        QStringList n;
        for (const StockLine& s : l)
            n << s.item;
        return n;
    };
    EXPECT_EQ(names(lines()), (QStringList{"O'BRIEN", "UNMARKED"}));
    StockOptions all;
    all.zeroToo = true;
    EXPECT_EQ(names(lines(all)), (QStringList{"NEG", "NIL", "O'BRIEN", "UNMARKED"}));
    StockOptions one;
    one.kind = "PRODUCT";
    one.name = "o'brien";
    EXPECT_EQ(names(lines(one)), QStringList{"O'BRIEN"});
    // The priced statement reads every item of the kind whatever its mark.
    EXPECT_EQ(names(lines({}, true)), (QStringList{"O'BRIEN", "OTHER MARK", "UNMARKED"}));

    const reporttable::Table t = stockTable(lines(all), "MAIN UNIT", false);
    EXPECT_EQ(t.headings, (QStringList{"ITEM DETAILS", "MAIN UNIT", "OP_QTY.", "QTY IN", "QTY OUT", "CL. QTY"}));
    EXPECT_EQ(t.rows[0].cells, (QStringList{"NEG", "PCS", "0.00", "0.00", "12.50", "12.50-"}));
    EXPECT_EQ(t.rows.last().cells.first(), "END");
}

TEST_F(StockReport, StockTextsShowAMinusAfterTheFigureAndReadBack)
{
    const struct
    {
        double value;
        const char* text;
    } cases[] = {{0, "0.00"}, {12.5, "12.50"}, {-12.5, "12.50-"}, {-1234.5, "1,234.50-"}, {1234567, "12,34,567.00"}};
    for (const auto& c : cases) {
        EXPECT_EQ(stockText(c.value), QLatin1String(c.text)) << c.value;
        EXPECT_EQ(stockTextValue(QLatin1String(c.text)), c.value) << c.text;
    }
    EXPECT_EQ(stockTextValue(""), 0);
}

// AVG. PRICE in is AMT IN over QTY IN: the purchase of 20 for 180 and the sales return
// of 5 for 40 come in as 25 for 220; the closing price averages them with the opening
// 20 for 120: 340 over 45, 7.5556 shown to the paisa as 7.56, and the closing 15 valued
// at that price, 113.40, so the line reads quantity x price.
TEST_F(StockReport, ThePricedStatementAveragesWhatCameInOverWhatCameIn)
{
    item("PEN", 10, "PCS", "BOX", "PCS/BOX", 10, "Y", 50);
    line("PUR", 1, "2025-04-02", "PEN", 10, 70);
    line("SALES", 1, "2025-04-03", "PEN", 15, 150);
    line("PUR", 2, "2025-05-02", "PEN", 20, 180);
    line("SRR", 2, "2025-05-03", "PEN", 5, 40);
    line("SALES", 2, "2025-05-04", "PEN", 12, 120);
    line("PRR", 2, "2025-05-05", "PEN", 3, 27);
    const QList<StockLine> l = lines({}, true);
    ASSERT_EQ(l.size(), 1);
    const reporttable::Table t = stockTable(l, "MAIN UNIT", true);
    EXPECT_EQ(t.rows[0].cells, (QStringList{"PEN", "PCS", "5.00", "6.00", "120.00", "25.00", "8.80", "220.00",
                                            "15.00", "9.80", "147.00", "15.00", "7.56", "113.40"}));
}

TEST_F(StockReport, ThePricedStatementValuesTheSameStockAlikeInEitherUnit)
{
    // 1 PCS opening worth 10 and 2 PCS bought for 20: 3 PCS worth 30 in either unit.
    item("O'NEIL", 1, "PCS", "BOX", "PCS/BOX", 10, "Y", 10);
    line("PUR", 1, "2025-05-02", "O'NEIL", 2, 20);
    StockOptions alt;
    alt.unit = "ALT. UNIT";
    for (const auto& [o, unit, shown] :
         {std::tuple{StockOptions{}, "MAIN UNIT",
                     QStringList{"O'NEIL", "PCS", "1.00", "10.00", "10.00", "2.00", "10.00", "20.00", "0.00", "0.00", "0.00",
                                 "3.00", "10.00", "30.00"}},
          std::tuple{alt, "ALT. UNIT",
                     QStringList{"O'NEIL", "BOX", "0.10", "100.00", "10.00", "0.20", "100.00", "20.00", "0.00", "0.00", "0.00",
                                 "0.30", "100.00", "30.00"}}}) {
        const QList<StockLine> l = lines(o, true);
        ASSERT_EQ(l.size(), 1) << unit;
        EXPECT_EQ(stockTable(l, QLatin1String(unit), true).rows[0].cells, shown)
            << unit << ": " << stockTable(l, QLatin1String(unit), true).rows[0].cells.join('|').toStdString();
    }
}

// Stock that came in by a sales return alone is valued at what it came back at, with
// an opening stock (2 for 100 and 4 for 40: 140 over 6, 23.33, and 6 at 23.33 is
// 139.98) or without one (3 for 266.40).
TEST_F(StockReport, ASalesReturnGivesTheClosingPriceAsAPurchaseDoes)
{
    item("INK", 2, "PCS", "BOX", "PCS/BOX", 10, "Y", 100);
    line("SRR", 1, "2025-05-02", "INK", 4, 40);
    item("COTTON ROLL 500G", 0, "PCS", "PCS", "", 0, "Y", 0);
    line("SRR", 2, "2025-05-03", "COTTON ROLL 500G", 3, 266.40);
    const QList<StockLine> l = lines({}, true);
    ASSERT_EQ(l.size(), 2);
    const reporttable::Table t = stockTable(l, "MAIN UNIT", true);
    EXPECT_EQ(t.rows[0].cells, (QStringList{"COTTON ROLL 500G", "PCS", "0.00", "0.00", "0.00", "3.00", "88.80",
                                            "266.40", "0.00", "0.00", "0.00", "3.00", "88.80", "266.40"}));
    EXPECT_EQ(t.rows[1].cells, (QStringList{"INK", "PCS", "2.00", "50.00", "100.00", "4.00", "10.00", "40.00", "0.00",
                                            "0.00", "0.00", "6.00", "23.33", "139.98"}));
}

// The lines of all four kinds in date order, one day's by bill number, so the balance
// runs from day to day; each opens its own bill.
TEST_F(StockReport, TheLedgerRunsTheBalanceInDateOrderAndOpensEachBill)
{
    item("PEN", 0);
    line("PUR", 11, "2025-05-05", "PEN", 10);
    line("PUR", 12, "2025-05-02", "PEN", 5, 0, "-"); // a VAT bill
    line("SRR", 3, "2025-05-04", "PEN", 2);
    line("PRR", 2, "2025-05-05", "PEN", 1);
    line("SALES", 13, "2025-05-01", "PEN", 3);
    line("SALES", 14, "2025-06-01", "PEN", 99); // after the period
    auto r = stockLedger(env.db(), Year, From, To, "PEN", "MAIN UNIT", 100);
    ASSERT_TRUE(r.ok());
    const reporttable::Table t = stockLedgerTable(*r, "PCS  ");
    EXPECT_EQ(t.headings.last(), "DAILY BALANCE ( PCS ) ");
    QStringList shown;
    for (const reporttable::Row& row : t.rows)
        shown << row.cells.join('|');
    EXPECT_EQ(shown, (QStringList{"01/05/2025|SALE|13|PARTY||3.00|97.00", "02/05/2025|PURC|12|PARTY|5.00||102.00",
                                  "04/05/2025|SLRT|3|PARTY|2.00||104.00", "05/05/2025|PRRT|2|PARTY||1.00|103.00",
                                  "05/05/2025|PURC|11|PARTY|10.00||113.00"}));
    EXPECT_EQ(r->totalIn, 17);
    EXPECT_EQ(r->totalOut, 4);
    EXPECT_EQ(ledgerClosingText(r->closing), "113.00");
    EXPECT_EQ(r->lines[0].link, (BillLink{"FRMNKOTO", true, 13}));
    EXPECT_EQ(r->lines[1].link, (BillLink{"FRMPURN", true, 12}));
    EXPECT_EQ(r->lines[4].link, (BillLink{"FRMPUR2", true, 11}));
}

TEST_F(StockReport, TheLedgerShowsAShortfallWithItsMinusAndGrowsPastAHundredLines)
{
    item("PAD", 0);
    line("PUR", 1, "2025-05-02", "PAD", 2);
    line("SALES", 2, "2025-05-03", "PAD", 5);
    auto r = stockLedger(env.db(), Year, From, To, "PAD", "MAIN UNIT", 0);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(stockLedgerTable(*r, "PCS").rows[1].cells.last(), "3.00-");
    EXPECT_EQ(ledgerClosingText(r->closing), "-3.00");
    EXPECT_EQ(ledgerClosingText(0), ".00");
    EXPECT_EQ(ledgerClosingText(-1234.5), "-1,234.50");

    for (int i = 0; i < 120; ++i)
        line("PUR", 100 + i, "2025-05-10", "PAD", 1);
    auto many = stockLedger(env.db(), Year, From, To, "PAD", "MAIN UNIT", 0);
    ASSERT_TRUE(many.ok());
    EXPECT_EQ(many->lines.size(), 122);
    EXPECT_EQ(many->closing, 117);
}

TEST_F(StockReport, ThePrintedStatementListsTheItemRowsUnderItsHeadings)
{
    item("PEN", 10);
    item("NEG", 0);
    line("SALES", 1, "2025-05-03", "NEG", 12.5);
    StockOptions all;
    all.zeroToo = true;
    const reporttable::Table t = stockTable(lines(all), "MAIN UNIT", false);
    const RecordSet rows = stockPrintRows(t);
    ASSERT_EQ(rows.rowCount(), 2); // the END row is not printed
    EXPECT_EQ(rows.value(0, "SL").toString(), "1");
    EXPECT_EQ(rows.value(0, "STOCK").toString(), "12.50-");
    EXPECT_EQ(rows.value(1, "ITEM").toString(), "PEN");
    EXPECT_EQ(rows.value(1, "UNIT").toString(), "PCS");
    EXPECT_TRUE(rows.value(1, "STOCK_VALUE").toString().isEmpty());

    const auto pages = stockPrintPages(t, "CITY HOSPITAL", "STOCK STATUS", "01/05/2025", "31/05/2025");
    ASSERT_TRUE(pages.ok()) << pages.error().toStdString();
    ASSERT_EQ(pages->pages.size(), 1);
    const report::Page& p = pages->pages[0];
    EXPECT_EQ(p.textsOf("LBLHD1"), QStringList{"CITY HOSPITAL"});
    EXPECT_EQ(p.textsOf("LBLHD3"), QStringList{"From  01/05/2025 To 31/05/2025"});
    EXPECT_EQ(p.textsOf("Text2"), (QStringList{"NEG", "PEN"}));
    EXPECT_EQ(p.textsOf("Text5"), (QStringList{"12.50-", "10.00"}));
}

} // namespace stock_report_test
