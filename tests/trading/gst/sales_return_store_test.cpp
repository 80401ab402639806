// The GST sales return in the trading store: its lines are the rows priced or taxed,
// stored under their grid rows; the totals count the same rows; Sales Return is debited
// with the net and every bill balances; a reload puts each line back on its row and an
// unchanged re-save writes the same rows; a sundries-only return keeps its number.
#include "db/schema.h"
#include "db/tx.h"
#include "common/document/billload.h"
#include "typedgstbill.h"
#include "yearenv.h"
#include "trading/bill/bill_postings.h"
#include "trading/bill/bill_store.h"

#include <gtest/gtest.h>

namespace sales_return_store_test {

using namespace trading;

// Gives the cell text and the matching fields of r.line the same values, so a test bill never
// shows one rate, amount or tax on the grid and holds another in its line.
void setLine(ItemRow& r, const char* item, const char* amount, double igst)
{
    r.cell[Description] = QString::fromLatin1(item);
    // The quantity is one piece throughout, so the single amount argument serves as both RATE and
    // AMOUNT.
    r.cell[Qty] = QStringLiteral("1.00");
    r.cell[Unit] = r.line.IST_UNIT = QStringLiteral("PCS");
    r.cell[Rate] = r.line.BFD_RATE = QString::fromLatin1(amount);
    r.cell[Amount] = r.line.PR_EX_TX_AMT = QString::fromLatin1(amount);
    r.cell[Igst] = r.line.IGST_RATE = QString::number(igst);
}

// An IGST return: rows 1, 2 and 4 priced, row 3 an item without tax or amount, row 6 a
// rate whose item was erased; 500 + 300 + 200 at 12 % and 18 % = 1,000 + 132 tax, less a
// 56.60 discount: net 1,075.40; 1,000 paid from CASH, 75 due.
testbills::TypedGstBill salesReturn()
{
    testbills::TypedGstBill b;
    b.proposedNo = 1;
    b.date = QDate(2025, 6, 2);
    b.time = QStringLiteral("11:00:00");
    b.bill.taxClass = QStringLiteral("IGST SALE");
    // The apostrophes and the ampersand are deliberate: the name and the fax text must come back
    // from the SRR rows and the ledger unchanged, which a name pasted unescaped into SQL would
    // not.
    b.bill.party = Party{"O'HARA STORES", "MAIN ROAD", "TOWN", "", "", "O'HARA & CO", "98300", "", "19AAA", "", ""};
    setLine(b.bill.items[0], "PEN", "500.00", 12);
    setLine(b.bill.items[1], "PAD", "300.00", 12);
    // Neither priced nor taxed, so this row is not stored and leaves a gap: the SL numbers run 1,
    // 2, 4, 6.
    setLine(b.bill.items[2], "CHALK", "0", 0);
    setLine(b.bill.items[3], "INK", "200.00", 18);
    // The 18 % rate alone makes this a stored line; its blank item is written as a single space
    // and its rate and amount as 0.
    setLine(b.bill.items[5], "", "", 18);
    SundryRow& d = b.bill.sundries[0];
    d.cell[SundryName] = d.SUN_NAME = QStringLiteral("DISCOUNT");
    // The amount is typed without a sign. SUN_TYPE makes it a deduction, so DES4 keeps 56.60 while
    // SUN_TOT comes to -56.6.
    d.cell[SundryAmount] = QStringLiteral("56.60");
    d.SUN_TYPE = QStringLiteral("Substractive");
    d.SUN_EF = QStringLiteral("Absolute");
    b.payAccount = QStringLiteral("CASH");
    b.payment = 1000;
    return b;
}

class SalesReturnStore : public YearTest
{
protected:
    // CASH needs its account group before any save, since the payment's ledger row carries that
    // group in m_group.
    SalesReturnStore()
    {
        env.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES ('CASH', 'Cash in Hands')")
                     .arg(YearEnv::yt("ACCOUNT")));
    }
    // Saves in a transaction of its own and commits only when the store accepts the bill, so after
    // an error nothing has been committed. Leave loaded at its default for a new return; pass the
    // stored number to replace that return.
    Result<SavedBill> save(const testbills::TypedGstBill& b, billnumber::LoadedFrom loaded = {})
    {
        db::Tx tx(env.db());
        auto saved = saveTradingBill(tx, Year, testbills::read(b, GstSalesReturn), loaded);
        if (saved) {
            EXPECT_TRUE(tx.commit().ok());
        }
        return saved;
    }
    // Takes a snapshot of the lines, sundries, totals and ledger as text, for comparing before and
    // after a save. Only the listed columns are compared: a change in another one, such as BL_REM,
    // does not show here.
    QList<QStringList> all() const
    {
        const QStringList key{"BILL_NO", "SL", "ITEM", "QTY", "RATE", "AMOUNT", "TAX", "WT_NAME", "fax", "D_SPARE"};
        return env.rows(YearEnv::yt("SRR"), key)
               + env.rows(YearEnv::yt("SRSUND"), {"BILL_NO", "SL", "DES1", "DES4", "DES5", "DES6"})
               + env.rows(YearEnv::yt("DSRR"),
                          {"BILL_NO", "GROSS", "NET_AMOUNT", "PAY_MODE", "PAYMENT", "DUES", "DTX1_ON", "DTX1_PER",
                           "DTX1_AMT", "DTX2_ON", "DTX2_PER", "DTX2_AMT", "SUN_TOT"})
               + env.rows(YearEnv::yt("LEDGER"), {"SRBILL_NO", "PBILL_NO", "VOUCHER", "NAME", "DEBIT", "CREDIT",
                                                  "m_group", "etype", "ac_name1"});
    }
};

TEST_F(SalesReturnStore, TheRowsPricedOrTaxedLandUnderTheirGridRowsAndTheLedgerBalances)
{
    const auto saved = save(salesReturn());
    ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
    EXPECT_EQ(saved->lines, 4);
    // SL is the grid row counted from 1, not a running count of stored lines; INK at index 3
    // therefore has SL 4.
    EXPECT_EQ(env.rows(YearEnv::yt("SRR"),
                       {"BILL_NO", "SL", "ITEM", "QTY", "RATE", "AMOUNT", "TAX", "WT_NAME", "fax", "D_SPARE"}),
              (QList<QStringList>{{"1", "1", "PEN", "1", "500", "500", "12", "O'HARA STORES", "O'HARA & CO", " "},
                                  {"1", "2", "PAD", "1", "300", "300", "12", "O'HARA STORES", "O'HARA & CO", " "},
                                  {"1", "4", "INK", "1", "200", "200", "18", "O'HARA STORES", "O'HARA & CO", " "},
                                  {"1", "6", " ", "1", "0", "0", "18", "O'HARA STORES", "O'HARA & CO", " "}}));
    EXPECT_EQ(env.rows(YearEnv::yt("SRSUND"), {"BILL_NO", "SL", "DES1", "DES4", "DES5", "DES6"}),
              (QList<QStringList>{{"1", "1", "DISCOUNT", "56.60", "Substractive", "Absolute"}}));
    // The totals count the four lines stored: no 0 % slot for CHALK.
    EXPECT_EQ(env.rows(YearEnv::yt("DSRR"),
                       {"BILL_NO", "GROSS", "NET_AMOUNT", "PAY_MODE", "PAYMENT", "DUES", "DTX1_ON", "DTX1_PER",
                        "DTX1_AMT", "DTX2_ON", "DTX2_PER", "DTX2_AMT", "DTX3_PER", "SUN_TOT"}),
              (QList<QStringList>{
                  {"1", "1000", "1075.4", "CASH", "1000", "75", "800", "12", "96", "200", "18", "36", "0", "-56.6"}}));
    // Sales Return Dr the net, CASH Cr the payment, the party Cr the dues, ROUND OFF the
    // 0.40 the whole rupees leave.
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"),
                       {"SRBILL_NO", "PBILL_NO", "VOUCHER", "NAME", "DEBIT", "CREDIT", "m_group", "etype", "ac_name1"}),
              (QList<QStringList>{
                  {"1", "0", "1", "Sales Return", "1075.4", "0", "Sales", "SALE RET", "O'HARA STORES"},
                  {"1", "0", "1", "CASH", "0", "1000", "Cash in Hands", "SALE RET", "O'HARA STORES"},
                  {"1", "0", "1", "O'HARA STORES", "0", "75", "Sundry Debtors", "SALE RET", "Sales Return"},
                  {"1", "0", "1", "ROUND OFF", "0", "0.4", "Expence (Indirect)", "SALE RET", "O'HARA STORES"}}));
    EXPECT_EQ(
        env.scalar(QStringLiteral("SELECT AC_GROUP FROM %1 WHERE NAME = 'Sales Return'").arg(YearEnv::yt("ACCOUNT")))
            .toString(),
        "Sales");
    // Debits of 1,075.40 meet credits of 1,000 + 75 + 0.40. Rounding to two places keeps a tiny
    // binary fraction in the sums from failing the comparison.
    EXPECT_EQ(env.scalar(QStringLiteral("SELECT ROUND(SUM(DEBIT) - SUM(CREDIT), 2) FROM %1").arg(YearEnv::yt("LEDGER")))
                  .toDouble(),
              0);
}

TEST_F(SalesReturnStore, AReloadPutsEachLineBackOnItsRowAndAReSaveWritesTheSameRows)
{
    ASSERT_TRUE(save(salesReturn()).ok());
    const auto before = all();
    const auto stored = loadTradingBill(env.db(), GstSalesReturn, Year, 1);
    ASSERT_TRUE(stored.ok()) << stored.error().toStdString();
    // A load can succeed without finding a bill, so found is checked apart from ok before the bill
    // is read.
    ASSERT_TRUE(stored->found);
    EXPECT_EQ(stored->bill.items()[3].cell[Description], "INK");
    EXPECT_EQ(stored->bill.items()[3].line.SL, 4);
    EXPECT_EQ(stored->bill.items()[5].cell[Igst], "18");
    // CHALK was never stored, so its row comes back empty instead of the later lines moving up to
    // fill it.
    EXPECT_TRUE(stored->bill.items()[2].cell[Description].isEmpty());
    testbills::TypedGstBill again;
    again.date = stored->bill.date;
    again.time = QStringLiteral("11:00:00");
    again.bill = stored->bill.bill();
    again.payAccount = stored->bill.payAccount;
    // The loaded payment is counted in paise and the typed one in rupees: 100,000 / 100 = 1,000.
    again.payment = stored->bill.charges().payment.count() / 100;
    // Passing the loaded number makes this a replacement of return 1. Without it the save would
    // count as a new return and be stored under number 2.
    ASSERT_TRUE(save(again, billnumber::LoadedFrom(1)).ok());
    EXPECT_EQ(all(), before);
}

TEST_F(SalesReturnStore, ASundriesOnlyReturnKeepsItsNumberAndTheNextIsProposedAfterIt)
{
    testbills::TypedGstBill b;
    b.proposedNo = 1;
    b.date = QDate(2025, 6, 2);
    b.bill.party.name = QStringLiteral("WALK IN");
    SundryRow& s = b.bill.sundries[0];
    s.cell[SundryName] = QStringLiteral("HANDLING");
    s.cell[SundryAmount] = QStringLiteral("40");
    s.SUN_TYPE = QStringLiteral("Additive");
    s.SUN_EF = QStringLiteral("Absolute");
    ASSERT_TRUE(save(b).ok());
    // No line row carries number 1, so the next number has to take account of the totals row as
    // well.
    EXPECT_EQ(env.rows(YearEnv::yt("SRR"), {"BILL_NO"}).size(), 0);
    EXPECT_EQ(env.rows(YearEnv::yt("DSRR"), {"BILL_NO", "GROSS", "NET_AMOUNT", "DUES"}),
              (QList<QStringList>{{"1", "0", "40", "40"}}));
    db::Tx tx(env.db());
    // A failed lookup gives 0 here, which cannot be mistaken for the expected 2.
    EXPECT_EQ(nextTradingNumber(tx, GstSalesReturn, Year).valueOr(0), 2);
    // A new return proposed under the taken number is stored under the next one.
    const auto next = save(salesReturn());
    ASSERT_TRUE(next.ok());
    EXPECT_EQ(next->billNo, 2);
}

TEST_F(SalesReturnStore, AStatementFailingMidSaveKeepsTheOldReturn)
{
    ASSERT_TRUE(save(salesReturn()).ok());
    const auto before = all();
    // The trigger is created after the first save, so only the second one meets it. The return has
    // a discount row, and writing that row to SRSUND aborts the save.
    env.exec(QStringLiteral("CREATE TRIGGER nosundry BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                 .arg(YearEnv::yt("SRSUND")));
    testbills::TypedGstBill again = salesReturn();
    // The changed payment makes the second return differ from the stored one, so a partly kept
    // save would show in the totals and the ledger.
    again.payment = 0;
    const auto saved = save(again, billnumber::LoadedFrom(1));
    ASSERT_FALSE(saved.ok());
    // Only the start of the message is fixed by the bill kind, so the rest is left unchecked.
    EXPECT_TRUE(saved.error().startsWith(GstSalesReturn.notSaved)) << saved.error().toStdString();
    EXPECT_EQ(all(), before);
}

// The shared refusals name the sales return and write nothing.
TEST_F(SalesReturnStore, RefusalsWriteNothing)
{
    ASSERT_TRUE(save(salesReturn()).ok());
    const auto before = all();
    testbills::TypedGstBill undated = salesReturn();
    undated.date = QDate();
    EXPECT_EQ(save(undated).error(), DateNotCorrect);
    // Dated but with neither line nor sundry; a sundry alone would be enough for the save to be
    // accepted.
    testbills::TypedGstBill empty;
    empty.date = QDate(2025, 6, 2);
    EXPECT_EQ(save(empty).error(), NoBillLine);
    // The cancel mark is set directly in the line rows, and the re-save of return 1 must then be
    // refused because of it.
    env.exec(QStringLiteral("UPDATE %1 SET BL_REM = 'CANCEL'").arg(YearEnv::yt("SRR")));
    EXPECT_EQ(save(salesReturn(), billnumber::LoadedFrom(1)).error(), billload::cancelledRefusal("SALES RETURN", 1));
    db::Tx tx(env.db());
    EXPECT_EQ(deleteTradingBill(tx, GstSalesReturn, Year, 7, QStringLiteral("MANAGER")).error(), "SALE RETURN BILL_NO NOT FOUND  ");
    // Ends this transaction before the mark is cleared and the tables are read again.
    tx.rollback();
    env.exec(QStringLiteral("UPDATE %1 SET BL_REM = ' '").arg(YearEnv::yt("SRR")));
    EXPECT_EQ(all(), before);
}

} // namespace sales_return_store_test
