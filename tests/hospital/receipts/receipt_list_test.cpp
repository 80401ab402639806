// The receipt list's rows: receipts of 100, of 50 + 70 and of 30 compared row by row
// (the total row of the two-line receipt only, the empty row, the grand total, END),
// one payer's receipts, and a period without receipts.
#include "db/schema.h"
#include "hospital/receipts/receipt_list.h"
#include "yearenv.h"

#include <gtest/gtest.h>

namespace {

// Both ends belong to the period: receipt 1 lies on the first day and receipt 3 on the last, and
// both are listed.
const QDate RcptListFrom(2025, 4, 1), RcptListTo(2026, 3, 31);

} // namespace

// Every test starts from four receipts, of which three fall in the period and add up to 100 + 120
// + 30 = 250. Changing an amount here changes the totals expected below.
class ReceiptList : public YearTest
{
protected:
    ReceiptList()
    {
        // Receipt 2's lines stored bill 12 first; the list orders them by bill.
        line(1, "2025-04-01", "RAM DAS", "CASH", 100, 10);
        line(2, "2025-05-02", "O'NEIL", "CHEQUE", 70, 12);
        line(2, "2025-05-02", "O'NEIL", "CASH", 50, 11);
        // The lower-case spelling makes this a different payer from RAM DAS when the list is
        // narrowed to one name.
        line(3, "2026-03-31", "ram das", "CASH", 30, 13);
        // One day past the period. Were it let in, the grand total would read 1249.00 instead of
        // 250.00.
        line(4, "2026-04-01", "RAM DAS", "CASH", 999, 14);
        // These fields fill the last column on the first line of receipt 2. Receipts without such
        // a row show a single blank there, further lines an empty text.
        env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, PAY_MODE, BREMARK, DBANK, DBKDT) "
                                "VALUES (2, 'CHEQUE', 'PART', 'SBI', '02/05/2025')")
                     .arg(YearEnv::yt("DREC")));
    }
    // Stores one line of a receipt; calls with the same number build up one receipt.
    void line(int no, const char* date, const char* payer, const char* item, double amount, int bill)
    {
        env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, WT_NAME, ITEM, AMOUNT, D_SALE_BILL) "
                                "VALUES (?, ?, ?, ?, ?, ?)")
                     .arg(YearEnv::yt("RECEIVE")),
                 {no, QLatin1String(date), QLatin1String(payer), QLatin1String(item), amount, bill});
    }
};

TEST_F(ReceiptList, EachReceiptOfTwoLinesHasItsTotalAndTheListClosesWithTheGrandTotalAndEnd)
{
    const auto r = receiptlist::report(env.db(), Year, RcptListFrom, RcptListTo);
    // Date, number and payer stand only on a receipt's first line. The grand total adds the lines
    // alone, so the 120.00 of receipt 2 is not counted twice.
    EXPECT_EQ(r.table.cells(), (QList<QStringList>{
                                   {"01-04-2025", "1", "RAM DAS", "CASH", "100.00", "10", " "},
                                   {"02-05-2025", "2", "O'NEIL", "CASH", "50.00", "11", "CHEQUE PART SBI 02/05/2025"},
                                   {"", "", "", "CHEQUE", "70.00", "12", ""},
                                   {"", "", "", "TOTAL", "120.00", "", ""},
                                   {"31-03-2026", "3", "ram das", "CASH", "30.00", "13", " "},
                                   {"", "", "", "", "", "", ""},
                                   {"", "", "", "TOTAL", "250.00", "", ""},
                                   {"END", "", "", "", "", "", ""},
                               }));
    // Both rows read TOTAL, but only a receipt's own total has the kind Total; the grand total is
    // an ordinary Line.
    EXPECT_EQ(r.table.rows.at(3).kind, reporttable::RowKind::Total);
    EXPECT_EQ(r.table.rows.at(6).kind, reporttable::RowKind::Line);
    EXPECT_EQ(r.title, "LIST OF RECEIVING");
    EXPECT_EQ(r.debitTotal, "");
    EXPECT_EQ(r.creditTotal, "");
}

TEST_F(ReceiptList, APayerNarrowsTheListToTheNameAsTypedAndBlanksListEveryPayer)
{
    // Two lines, their total, the empty row, the grand total and END make six; the apostrophe in
    // the name must reach the query intact.
    EXPECT_EQ(receiptlist::report(env.db(), Year, RcptListFrom, RcptListTo, "O'NEIL").table.rows.size(), 6);
    const auto ram = receiptlist::report(env.db(), Year, RcptListFrom, RcptListTo, "RAM DAS").table;
    EXPECT_EQ(ram.rows.size(), 4);
    EXPECT_EQ(ram.text(0, 1), "1");
    EXPECT_EQ(ram.text(2, 4), "100.00");
    EXPECT_EQ(receiptlist::report(env.db(), Year, RcptListFrom, RcptListTo, "   ").table.rows.size(), 8);
}

TEST_F(ReceiptList, APeriodWithoutReceiptsShowsTheEmptyRowAZeroTotalAndEnd)
{
    const auto r = receiptlist::report(env.db(), Year, QDate(2024, 1, 1), QDate(2024, 1, 31));
    EXPECT_EQ(r.table.cells(), (QList<QStringList>{{"", "", "", "", "", "", ""},
                                                   {"", "", "", "TOTAL", "0.00", "", ""},
                                                   {"END", "", "", "", "", "", ""}}));
}

TEST_F(ReceiptList, AReceiptVouchersRowsAreLeftToTheVoucherListAndACancelledReceiptCountsNothing)
{
    // Receipt voucher 5 as its screen writes it: accounts and sides, no AMOUNT.
    env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, ac_NAME, DEBIT, CREDIT) VALUES "
                            "(5, '2025-06-01', 'CASH', 1500, 0), (5, '2025-06-01', 'CANTEEN INCOME', 0, 1500)")
                 .arg(YearEnv::yt("RECEIVE")));
    // Receipt 6, cancelled.
    line(6, "2025-06-02", "SITA DEVI", "ADVANCE", 400, 0);
    // The mark leaves the row and its amount of 400 in the table, so the report itself has to keep
    // it out of the sum.
    env.exec(QStringLiteral("UPDATE %1 SET BREMARK = 'CANCEL' WHERE BILL_NO = 6").arg(YearEnv::yt("RECEIVE")));
    const auto r = receiptlist::report(env.db(), Year, RcptListFrom, RcptListTo);
    QStringList numbers;
    for (int row = 0; row < r.table.rows.size(); ++row)
        numbers << r.table.text(row, 1);
    EXPECT_FALSE(numbers.contains("5")) << "no voucher number reaches the receipt screen";
    ASSERT_TRUE(numbers.contains("6"));
    // END is last, so the grand total is the row before it: still 250.00, not 650.00, though
    // receipt 6 is listed.
    EXPECT_EQ(r.table.rows.at(r.table.rows.size() - 2).cells, (QStringList{"", "", "", "TOTAL", "250.00", "", ""}));
}
