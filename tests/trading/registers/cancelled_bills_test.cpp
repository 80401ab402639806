// The cancelled bills list: its rows and where they stand (every bill with its TOTAL
// row, the closing band, GRAND TOTAL, the item summary, NET AMOUNT and END), the party
// filter, the texts of its figures, the bill each list word opens and the workbook.
#include "accounts/posting/posting.h"
#include "db/schema.h"
#include "yearenv.h"
#include "db/tx.h"
#include "trading/counter/counter_sale.h"
#include "trading/registers/cancelled_bills.h"

#include <gtest/gtest.h>

namespace cancelled_bills_test {

using namespace trading;

// The year number is also the prefix of the year's tables, as in 4SALES_CAN, so the SQL texts
// below must change with it.
constexpr int Year = 4;
const QDate From(2024, 4, 1), To(2025, 3, 31);

// Each test starts with three items and no cancelled bill, adds lines through line() or its own
// SQL, and reads them back through list().
class CancelledBills : public YearTest
{
protected:
    CancelledBills()
    {
        // ' ECG' has a leading space that the bill rows keep and the item summary drops. UNUSED is
        // on no bill and must stay out of the summary, whose TAX % comes from here.
        env.exec("INSERT INTO \"4SCHEEM_F\"(SG_NAME, TAX) VALUES(' ECG', 5), ('X-RAY', 12), ('UNUSED', 18)");
    }
    // Adds one item line; calls with the same bill number and date build up one bill. CAN_DT and
    // CAN_ACT are left unset, so such a bill is listed by its own date.
    void line(int bill, const char* date, const char* party, const char* item, double qty, double rate)
    {
        env.exec("INSERT INTO \"4SALES_CAN\"(BILL_NO, BILL_DT, TIME, CAN_TM, CAN_DES, D_WAITER, WT_NAME, ITEM, QTY, "
                 "RATE, AMOUNT) VALUES(?,?,'10:00','11:00','WRONG','W1',?,?,?,?,?)",
                 {bill, date, party, item, qty, rate, qty * rate});
    }
    CancelledList list(const QString& party = {})
    {
        auto r = cancelledBills(env.db(), Year, From, To, party);
        // EXPECT is used because ASSERT cannot return from a function with a result; after a
        // failed read the caller gets an empty list.
        EXPECT_TRUE(r.ok()) << r.error().toStdString();
        return r.valueOr({});
    }
};

// Grid rows from 1 with their first non-empty texts, for reading the layout at a glance.
QMap<int, QString> layout(const CancelledList& l)
{
    // Keys are row numbers from 1, one more than the index in table.rows. Rows without text are
    // left out, so gaps in the keys stand for blank or separator rows. As empty cells are dropped
    // too, a text that moved to another column is not noticed here.
    QMap<int, QString> out;
    for (int i = 0; i < l.table.rows.size(); ++i) {
        const QStringList c = l.table.rows[i].cells;
        QStringList filled;
        for (const QString& t : c)
            if (!t.isEmpty())
                filled << t;
        if (!filled.isEmpty())
            out.insert(i + 1, filled.join('|'));
    }
    return out;
}

TEST_F(CancelledBills, BillsComeHighestFirstEachWithItsTotal)
{
    line(9, "2024-05-01", "SITA", "X-RAY", 1, 500);
    line(12, "2024-06-01", "RAM", " ECG", 1, 200.5);
    line(12, "2024-06-01", "RAM", "X-RAY", 2, 1234567.5);
    // One day past To, so its 100 must be missing from the totals and the X-RAY figures below.
    line(13, "2025-04-01", "RAM", "X-RAY", 1, 100); // after the period
    const CancelledList l = list();
    // The bill's own columns stand on its first line alone. Bill 12 adds up to 200.50 + 2 x
    // 1,234,567.50 = 2,469,335.50, and bill 9's 500 brings the grand total to 2,469,835.50. The
    // summary joins X-RAY across both bills: quantity 2 + 1 = 3.
    const QMap<int, QString> expected{
        {1, "01-06-2024|10:00|11:00|12|WRONG|W1| ECG|1 |200.50|200.50"},
        {2, "X-RAY|2 |1,234,567.50|2,469,135.00"},
        {3, "TOTAL|2,469,335.50"},
        {4, "01-05-2024|10:00|11:00|9|WRONG|W1|X-RAY|1 |500.00|500.00"},
        {5, "TOTAL|500.00"},
        {10, "GRAND TOTAL|2,469,835.50"},
        {12, "HSN CODE|PRODUCT|QTY.|AMOUNT|TAX %"},
        {14, "ECG|1|200.50|5"},
        {15, "X-RAY|3|2,469,635.00|12"},
        {17, "TOTAL|2,469,835.50"},
        {18, "NET AMOUNT|2,469,835.50"},
        {19, "END"},
    };
    EXPECT_EQ(layout(l), expected);
    // The band has no text, so layout() cannot show it and its kind is checked instead.
    EXPECT_EQ(l.table.rows[6].kind, reporttable::RowKind::Separator); // the closing band, row 7
    // billNos goes by grid row from 0. A bill's first row holds its number, and its further item
    // lines hold 0.
    EXPECT_EQ(l.billNos.value(0), 12);
    EXPECT_EQ(l.billNos.value(1), 0);
    EXPECT_EQ(l.billNos.value(3), 9);
    EXPECT_EQ(cancelledPeriodLine(l), "FROM 01-Apr-2024 TO 31-Mar-2025");
}

TEST_F(CancelledBills, ABillIsListedOnTheDayOfItsCancelNotItsOwnDay)
{
    line(9, "2024-05-01", "SITA", "X-RAY", 1, 500);
    // The update has no WHERE and touches each line present, so it must run before bill 12 is
    // added; otherwise that bill would get a cancel day as well.
    env.exec("UPDATE \"4SALES_CAN\" SET CAN_DT = '2024-05-03'");
    line(12, "2024-05-02", "RAM", " ECG", 1, 200); // kept before the act's day was stored
    // On 1 May nothing is listed, although bill 9 is dated that day, because its cancel day of 3
    // May counts. Over all three days both come, the higher number first.
    const struct
    {
        QDate from, to;
        QList<qint64> bills;
    } cases[] = {{QDate(2024, 5, 1), QDate(2024, 5, 1), {}},
                 {QDate(2024, 5, 2), QDate(2024, 5, 2), {12}},
                 {QDate(2024, 5, 3), QDate(2024, 5, 3), {9}},
                 {QDate(2024, 5, 1), QDate(2024, 5, 3), {12, 9}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from.toString(Qt::ISODate).toStdString() + " " + c.to.toString(Qt::ISODate).toStdString());
        const auto l = cancelledBills(env.db(), Year, c.from, c.to, {});
        ASSERT_TRUE(l.ok());
        QList<qint64> listed;
        // Rows that open no bill hold 0 and are skipped.
        for (const qint64 no : l->billNos)
            if (no)
                listed << no;
        EXPECT_EQ(listed, c.bills);
    }
    // Its DATE is the cancel's too; a bill kept without the act's day has its own.
    const CancelledList l = list();
    EXPECT_EQ(l.table.rows.value(0).cells.value(0), "02-05-2024");
    // Row 0 is bill 12 and row 1 its TOTAL, so bill 9 starts at row 2.
    EXPECT_EQ(l.table.rows.value(2).cells.value(0), "03-05-2024");
}

// An OPD bill's cancel names itself as the reason, also one kept before it gave one.
TEST_F(CancelledBills, ACancelledOpdBillIsListedWithItsReason)
{
    for (const char* reason : {"OPD BILL CANCELLED", ""}) {
        SCOPED_TRACE(reason);
        // Clears the line of the pass before, which would otherwise be listed under the same bill
        // number.
        env.exec("DELETE FROM \"4SALES_CAN\"");
        // In the second pass the reason is empty, so the text expected below has to come from
        // elsewhere than CAN_DES.
        env.exec("INSERT INTO \"4SALES_CAN\"(BILL_NO, BILL_DT, TIME, CAN_TM, CAN_DES, D_WAITER, WT_NAME, ITEM, QTY, "
                 "RATE, AMOUNT, CAN_DT, CAN_ACT) VALUES(1, '2024-06-01', '10:00', '11:00', ?, '', 'SITA', 'X-RAY', 1, "
                 "500, 500, '2024-06-03', 'CANCELLED')",
                 {QString::fromLatin1(reason)});
        const CancelledList l = list();
        EXPECT_EQ(l.table.rows.value(0).cells.mid(0, 5),
                  (QStringList{"03-06-2024", "10:00", "11:00", "1", "OPD BILL CANCELLED"}));
        EXPECT_EQ(l.billNos.value(0), 1) << "its row opens the bill";
    }
}

TEST_F(CancelledBills, AnEmptyPeriodKeepsTheClosingRowsInPlace)
{
    const CancelledList l = list();
    // Without bill rows the closing part moves up by their number: GRAND TOTAL stands at 5 here,
    // and at 10 where two bills fill five rows. Each item in the summary likewise pushes its TOTAL
    // one row down.
    const QMap<int, QString> expected{{5, "GRAND TOTAL|0.00"},
                                      {7, "HSN CODE|PRODUCT|QTY.|AMOUNT|TAX %"},
                                      {10, "TOTAL|0.00"},
                                      {11, "NET AMOUNT|0.00"},
                                      {12, "END"}};
    EXPECT_EQ(layout(l), expected);
    EXPECT_EQ(l.table.rows[1].kind, reporttable::RowKind::Separator);
}

TEST_F(CancelledBills, APartyNarrowsTheBillsAndTheSummary)
{
    // The apostrophe must get through the query unharmed, and the lower-case filter below must
    // still find this party.
    line(9, "2024-05-01", "O'NEIL", "X-RAY", 1, 500);
    line(12, "2024-06-01", "RAM", " ECG", 1, 200);
    const QMap<int, QString> l = layout(list("o'neil"));
    EXPECT_EQ(l.value(1), "01-05-2024|10:00|11:00|9|WRONG|W1|X-RAY|1 |500.00|500.00");
    EXPECT_EQ(l.value(2), "TOTAL|500.00");
    // One bill line and its TOTAL make two rows, which puts GRAND TOTAL at 5 + 2 = 7.
    EXPECT_EQ(l.value(7), "GRAND TOTAL|500.00");
    EXPECT_EQ(l.value(11), "X-RAY|1|500.00|12");
    EXPECT_EQ(l.value(13), "TOTAL|500.00");
}

TEST_F(CancelledBills, FigureTextsFollowTheirPatterns)
{
    // Halves round away from zero: 0.5 gives 1 and 0.125 gives 0.13. Whole and quantity texts are
    // empty for zero, and 0.125 is empty as a whole number because it rounds to zero, while the
    // decimal text always has its two places.
    const struct
    {
        double value;
        const char* whole;
        const char* decimals;
        const char* quantity;
    } cases[] = {{0, "", "0.00", ""},
                 {0.5, "1", "0.50", "0.5"},
                 {1.5, "2", "1.50", "1.5"},
                 {1234, "1,234", "1,234.00", "1,234"},
                 {1234567.5, "1,234,568", "1,234,567.50", "1,234,567.5"},
                 {0.125, "", "0.13", "0.125"}};
    for (const auto& c : cases) {
        EXPECT_EQ(wholeThreesText(c.value), QLatin1String(c.whole)) << c.value;
        EXPECT_EQ(decimalThreesText(c.value), QLatin1String(c.decimals)) << c.value;
        EXPECT_EQ(quantityThreesText(c.value), QLatin1String(c.quantity)) << c.value;
    }
}

// A counter bill deleted leaves its lines in the list with the reason and the waiter of
// the kitchen order it billed; it and an OPD bill of the same number stay two bills,
// and the deleted counter bill's row opens nothing.
TEST_F(CancelledBills, ADeletedCounterBillIsListedWithItsReasonApartFromAnOpdBillOfItsNumber)
{
    // This OPD line has the number the counter bill gets below, so the list has to tell the two
    // bills apart by more than BILL_NO.
    line(1, "2024-06-01", "SITA", "X-RAY", 1, 500);
    env.exec("INSERT INTO TBL(TBL_NO, TBL_NAME, BNR) VALUES(3, 'T3', 1)");
    env.exec("INSERT INTO WTM(WT_NO, WT_NAME) VALUES(1, 'RAVI')");
    env.exec("INSERT INTO KOT(KOT_NO, date, TBL_NO, WT_NAME, SL_NO, ITEM, QTY, PRICE, AMOUNT, BILL_NO, BLR) "
             "VALUES(1, '2024-06-01', 3, 'RAVI', 1, 'TEA', 2, 12.5, 25, 0, 0)");
    counter::CounterBill b;
    b.date = QDate(2024, 6, 1);
    b.time = "12:00:00";
    b.table = 3;
    b.party = "RAM";
    // 1250 paise is a price of 12.50, and two of them make the 25 rupees.
    b.lines = {{1, "TEA", 2, money::Paise(1250), money::Paise::wholeRupees(25), 0}};
    {
        // Save and delete share one transaction, committed before the list is read.
        db::Tx tx(env.db());
        ASSERT_EQ(counter::saveCounterBill(tx, b, {}).valueOr(0), 1);
        ASSERT_TRUE(counter::deleteCounterBill(tx, 1, Year));
        ASSERT_TRUE(tx.commit());
    }
    // The delete is listed on its own day, not on the bill's.
    const QDate deletedOn = accounts::actDay(env.db(), Year, b.date).valueOr({});
    // If the delete fell on the bill's date, the period ending that day could not show that it is
    // left out.
    ASSERT_GT(deletedOn, b.date);
    const auto onBillDay = cancelledBills(env.db(), Year, From, b.date, {});
    ASSERT_TRUE(onBillDay.ok());
    EXPECT_EQ(layout(*onBillDay).value(2), "TOTAL|500.00");
    EXPECT_EQ(layout(*onBillDay).value(3), "");
    const auto withTheDelete = cancelledBills(env.db(), Year, From, deletedOn, {});
    ASSERT_TRUE(withTheDelete.ok());
    const CancelledList& l = *withTheDelete;
    const QMap<int, QString> rows = layout(l);
    EXPECT_TRUE(rows.value(1).startsWith("01-06-2024|10:00|11:00|1|WRONG|W1|X-RAY")) << rows.value(1).toStdString();
    EXPECT_EQ(rows.value(2), "TOTAL|500.00");
    // Index 2 is grid row 3, after the OPD line and its TOTAL. Cells are read by position here, as
    // layout() would hide the columns.
    const QStringList counterRow = l.table.rows.value(2).cells;
    EXPECT_EQ(counterRow.value(1), "12:00:00");
    EXPECT_EQ(counterRow.value(3), "1");
    EXPECT_EQ(counterRow.value(4), "COUNTER BILL DELETED");
    EXPECT_EQ(counterRow.value(5), "RAVI");
    EXPECT_EQ(counterRow.value(6), "TEA");
    EXPECT_EQ(rows.value(4), "TOTAL|25.00");
    EXPECT_EQ(l.billNos.value(0), 1);
    // Both bills are number 1, yet only the OPD row keeps it to open.
    EXPECT_EQ(l.billNos.value(2), 0);
}

// A deleted OPD bill leaves its lines under the reason its delete gives them; the bill
// is gone, so its row opens nothing.
TEST_F(CancelledBills, ADeletedOpdBillIsListedWithItsReasonAndItsRowOpensNothing)
{
    // CAN_ACT is DELETED here where the cancelled bill above has CANCELLED, and that bill's row
    // does open.
    env.exec("INSERT INTO \"4SALES_CAN\"(BILL_NO, BILL_DT, TIME, CAN_TM, CAN_DES, WT_NAME, ITEM, QTY, RATE, AMOUNT, "
             "CAN_DT, CAN_ACT) VALUES(5, '2024-06-01', '10:00', '11:00', 'OPD BILL DELETED', 'GOPAL', 'X-RAY', 1, 500, "
             "500, '2024-06-03', 'DELETED')");
    const CancelledList l = list();
    EXPECT_EQ(l.table.rows.value(0).cells.value(4), "OPD BILL DELETED");
    EXPECT_EQ(layout(l).value(2), "TOTAL|500.00");
    EXPECT_EQ(l.billNos.value(0), 0);
}

TEST_F(CancelledBills, EnterOpensTheCancelledOpdBillWhateverTheListWord)
{
    EXPECT_EQ(cancelledBillTarget(17), (BillLink{"FRMNKOTO", true, 17}));
    // 0 is what billNos holds for such rows, so its target must name no form.
    EXPECT_TRUE(cancelledBillTarget(0).form.isEmpty()); // a row without a bill
}

TEST_F(CancelledBills, TheWorkbookCopiesTheListUnderTheFirmAndTheBoxesPeriod)
{
    line(9, "2024-05-01", "SITA", "X-RAY", 1, 500);
    // The period texts are passed as the boxes show them and go into the heading unchanged, apart
    // from the dates that list() reads by.
    const sheetexport::Sheet s = cancelledBillsSheet(list(), "ACME", "01/04/2024", "31/03/2025");
    EXPECT_EQ(s.headings.value(1).text, "CANCELLED BILL DETAILS FROM  01/04/2024 TO 31/03/2025");
    ASSERT_GE(s.body.size(), 3);
    // The first body row is the column headings. Texts in the first column get a leading space,
    // while the figures stand without one.
    EXPECT_EQ(s.body[0].first(), " DATE");
    EXPECT_EQ(s.body[1].first(), " 01-05-2024");
    // The copy stops at NET AMOUNT, so the grid's END row is not in the workbook.
    EXPECT_EQ(s.body.last().value(9), "500.00") << "the last row copied is NET AMOUNT's";
    EXPECT_EQ(s.body.last().value(8), "NET AMOUNT");
}

} // namespace cancelled_bills_test
