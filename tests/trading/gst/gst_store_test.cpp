// The GST trading store: the four tables' rows land whole in one unit of work, the
// ledger balances for every payment (ROUND OFF takes the paise), a re-save replaces the
// bill, a refusal or a failing statement leaves nothing behind, a new bill never takes
// a stored number, and DELETE removes every row of the bill. Configured as the purchase
// return, the same bill lands in PRR, PRSUND, DPRR with every posting on the other
// side, and a purchase bill and a purchase return of one number keep to their own rows.
#include "db/schema.h"
#include "db/sql.h"
#include "ledgercheck.h"
#include "db/tx.h"
#include "typedgstbill.h"
#include "yearenv.h"
#include "trading/bill/bill_totals.h"
#include "trading/bill/bill_postings.h"
#include "trading/bill/bill_store.h"
#include "trading/gst/bill_invoice.h"
#include "trading/gst/invoice_print.h"
#include "trading/vat/vat_bill.h"

#include <gtest/gtest.h>

namespace gst_store_test {

using namespace trading;

const QStringList LedgerColumns{"BILL_NO", "PBILL_NO", "PRBILL_NO", "VOUCHER", "LRDATE",   "NAME",
                                "DEBIT",   "CREDIT",   "m_group",   "etype",   "ac_name1", "DESCRIPTION"};

// One line of the item grid as the item fill and the totals leave it.
void setLine(ItemRow& r, const char* item, const char* qty, const char* rate, const char* amount, double cgst)
{
    r.cell[Description] = QString::fromLatin1(item);
    r.cell[Qty] = QString::fromLatin1(qty);
    r.cell[Unit] = QStringLiteral("PCS");
    r.cell[Rate] = QString::fromLatin1(rate);
    r.cell[Amount] = QString::fromLatin1(amount);
    r.cell[Igst] = QString::number(2 * cgst);
    r.cell[Cgst] = QString::number(cgst);
    r.cell[Sgst] = QString::number(cgst);
    r.line.IST_UNIT = QStringLiteral("PCS");
    r.line.BFD_RATE = r.cell[Rate];
    r.line.PR_EX_TX_AMT = r.cell[Amount];
    r.line.CGST_RATE = r.line.SGST_RATE = r.cell[Cgst];
    r.line.HSN_CODE = QStringLiteral("4820");
}

// A CGST bill of two lines and FREIGHT: 1,500 + 240 tax + 54.56 = 1,794.56; 1,000 paid
// from CASH, 795 due, ROUND OFF Dr 0.44.
testbills::TypedGstBill twoLineBill()
{
    testbills::TypedGstBill b;
    b.proposedNo = 1;
    b.date = QDate(2025, 5, 6);
    b.time = QStringLiteral("10:15:00");
    b.bill.taxClass = QStringLiteral("CGST/SGST");
    b.bill.party = Party{"O'HARA TRADERS", "MAIN ROAD", "", "", "033", "", "98300", "", "19AAA", "", "T1"};
    setLine(b.bill.items[0], "PEN", "10", "100.00", "1,000.00", 9);
    setLine(b.bill.items[1], "PAD", "5", "100.00", "500.00", 6);
    SundryRow& f = b.bill.sundries[0];
    f.cell[SundryName] = QStringLiteral("FREIGHT");
    f.cell[SundryAmount] = QStringLiteral("54.56");
    f.SUN_NAME = f.cell[SundryName];
    f.SUN_TYPE = QStringLiteral("Additive");
    f.SUN_EF = QStringLiteral("Absolute");
    b.partyBill = QStringLiteral("INV-7");
    b.payAccount = QStringLiteral("CASH");
    b.payment = 1000;
    return b;
}

class PurchaseStore : public YearTest
{
protected:
    PurchaseStore()
    {
        env.exec("DELETE FROM GP");
        for (const auto& [name, side] : {std::pair{"Cash in Hands", "D"}, {"Purchase", "D"},
                                          {"Sundry Creditors", "C"}, {"Expence (Indirect)", "D"}})
            env.exec("INSERT INTO GP (NAME, A_GROUP) VALUES (?, ?)", {QLatin1String(name), QLatin1String(side)});
        env.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES ('CASH', 'Cash in Hands')")
                     .arg(YearEnv::yt("ACCOUNT")));
    }

    Result<SavedBill> save(const testbills::TypedGstBill& b, billnumber::LoadedFrom loaded = {})
    {
        db::Tx tx(env.db());
        auto saved = saveTradingBill(tx, Year, testbills::read(b, GstPurchase), loaded);
        if (saved) {
            EXPECT_TRUE(tx.commit().ok());
        }
        return saved;
    }
    Result<SavedBill> save(const TradingKind& kind, const testbills::TypedGstBill& b, billnumber::LoadedFrom loaded = {})
    {
        db::Tx tx(env.db());
        auto saved = saveTradingBill(tx, Year, testbills::read(b, kind), loaded);
        if (saved) {
            EXPECT_TRUE(tx.commit().ok());
        }
        return saved;
    }
    Status remove(const TradingKind& kind, qint64 billNo)
    {
        db::Tx tx(env.db());
        Status s = deleteTradingBill(tx, kind, Year, billNo, QStringLiteral("MANAGER"));
        if (s) {
            EXPECT_TRUE(tx.commit().ok());
        }
        return s;
    }
    // Every row of a kind's bills: lines, sundries, totals and their LEDGER rows.
    QList<QStringList> rowsOf(const TradingKind& kind) const
    {
        QList<QStringList> rows;
        for (const QString& t : {kind.linesTable, kind.sundryTable, kind.totalsTable})
            rows << env.rows(schema::quoted(schema::yearName(Year, t)), {"BILL_NO", "BILL_DT", "WT_NAME"});
        rows << env.rows(YearEnv::yt("LEDGER"), LedgerColumns, QStringLiteral("WHERE etype = '%1'").arg(kind.typeWord));
        return rows;
    }
    int count(const char* base, const QString& where = {}) const
    {
        return env.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 %2").arg(YearEnv::yt(base), where)).toInt();
    }
    int billRows() const { return count("PUR") + count("PSUND") + count("DPUR") + count("LEDGER"); }
    QList<QStringList> ledger() const { return env.rows(YearEnv::yt("LEDGER"), LedgerColumns); }
};

TEST_F(PurchaseStore, ABillLandsWholeInTheFourTablesAndBalances)
{
    const auto saved = save(twoLineBill());
    ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
    EXPECT_EQ(saved->billNo, 1);
    EXPECT_DOUBLE_EQ(saved->figures.net.rupees(), 1794.56);
    EXPECT_EQ(saved->figures.dues.rupees(), 795);

    const QStringList purCols{"BILL_NO", "BILL_DT", "TIME",   "TBL_NO", "WT_NAME", "SL",      "ICODE",  "ITEM",
                              "QTY",     "RATE",    "AMOUNT", "TAX",    "DFNAME",  "DAD1",    "DCLASS", "BL_REM",
                              "MOBILE",  "LST",     "TIN",    "DIT_SL", "DIST_unit", "D_CGST_P", "D_SGST_AMT",
                              "D_CGST_AMT", "D_HSN_CODE", "d_pty_bill"};
    EXPECT_EQ(env.rows(YearEnv::yt("PUR"), purCols),
              (QList<QStringList>{
                  {"1", "2025-05-06", "10:15:00", "1", "O'HARA TRADERS", "1", "", "PEN", "10", "100", "1000", "18",
                   "MAIN ROAD", " ", "CGST/SGST", " ", "98300", "19AAA", "T1", " ", "PCS", "9", "90", "90", "4820",
                   "INV-7"},
                  {"1", "2025-05-06", "10:15:00", "1", "O'HARA TRADERS", "2", "", "PAD", "5", "100", "500", "12",
                   "MAIN ROAD", " ", "CGST/SGST", " ", "98300", "19AAA", "T1", " ", "PCS", "6", "30", "30", "4820",
                   "INV-7"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("PSUND"),
                       {"BILL_NO", "BILL_DT", "WT_NAME", "SL", "DES1", "DES2", "DES3", "DES4", "DES5", "DES6"}),
              (QList<QStringList>{
                  {"1", "2025-05-06", "O'HARA TRADERS", "1", "FREIGHT", " ", " ", "54.56", "Additive", "Absolute"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("DPUR"),
                        {"BILL_NO", "BILL_DT", "WT_NAME", "GROSS", "NET_AMOUNT", "PAY_MODE", "PAYMENT", "DUES",
                         "DTX1_ON", "DTX1_PER", "DTX1_AMT", "DTX1_PER2", "DTX1_AMT2", "DTX2_ON", "DTX2_PER",
                         "DTX2_AMT", "d_pty_bill", "DCLASS", "LST", "SUN_TOT"}),
              (QList<QStringList>{{"1", "2025-05-06", "O'HARA TRADERS", "1500", "1794.56", "CASH", "1000", "795",
                                   "1000", "9", "90", "9", "90", "500", "6", "30", "INV-7", "CGST/SGST", "19AAA",
                                   "54.56"}}));
    EXPECT_EQ(ledger(),
              (QList<QStringList>{
                  {"0", "1", "0", "1", "2025-05-06", "Purchase Account", "1794.56", "0", "Purchase", "PURCHASE",
                   "O'HARA TRADERS", " "},
                  {"0", "1", "0", "1", "2025-05-06", "CASH", "0", "1000", "Cash in Hands", "PURCHASE", "O'HARA TRADERS",
                   " "},
                  {"0", "1", "0", "1", "2025-05-06", "O'HARA TRADERS", "0", "795", "Sundry Creditors", "PURCHASE",
                   "Purchase Account", " "},
                  {"0", "1", "0", "1", "2025-05-06", "ROUND OFF", "0.44", "0", "Expence (Indirect)", "PURCHASE",
                   "O'HARA TRADERS", " "}}));
    // The purchase account and the party came into ACCOUNT on first use.
    EXPECT_EQ(env.rows(YearEnv::yt("ACCOUNT"), {"NAME", "AC_GROUP"}, "WHERE NAME <> 'CASH'"),
              (QList<QStringList>{{"Purchase Account", "Purchase"},
                                  {"O'HARA TRADERS", "Sundry Creditors"},
                                  {"ROUND OFF", "Expence (Indirect)"}}));
}

// The postings of every GST kind as one table: the purchase's account debited, the
// returns' turned over to their side; each bill's debits equal its credits, under the
// kind's number column and type word.
TEST(TradingPostings, EveryPaymentBalancesOnItsKindsSide)
{
    const QString P = PurchaseAccount, PR = GstPurchaseReturn.account, SR = GstSalesReturn.account,
                  R = QStringLiteral("ROUND OFF"), C = QStringLiteral("CASH"), S = QStringLiteral("SUPPLIER"),
                  D = QStringLiteral("CUSTOMER");
    const struct
    {
        const TradingKind* kind;
        const char* name;
        double net;
        qint64 payment;
        QList<std::tuple<QString, double, double>> rows; // account, debit, credit
        const char *numberColumn, *typeWord;
    } cases[] = {
        {&GstPurchase, "no payment", 1234.50, 0, {{P, 1234.50, 0}, {S, 0, 1234}, {R, 0, 0.50}}, "PBILL_NO", "PURCHASE"},
        {&GstPurchase, "full payment", 1500, 1500, {{P, 1500, 0}, {C, 0, 1500}}, "PBILL_NO", "PURCHASE"},
        {&GstPurchase, "1,000 on 1,234.56", 1234.56, 1000, {{P, 1234.56, 0}, {C, 0, 1000}, {S, 0, 235}, {R, 0.44, 0}},
         "PBILL_NO", "PURCHASE"},
        {&GstPurchase, "above the net", 1000, 1200, {{P, 1000, 0}, {C, 0, 1200}, {S, 200, 0}}, "PBILL_NO", "PURCHASE"},
        {&GstPurchase, "above a net with paise", 1000.30, 1200, {{P, 1000.30, 0}, {C, 0, 1200}, {S, 200, 0}, {R, 0, 0.30}},
         "PBILL_NO", "PURCHASE"},
        {&GstPurchase, "a net of 0", 0, 0, {{P, 0, 0}}, "PBILL_NO", "PURCHASE"},
        {&GstPurchaseReturn, "no payment", 1234.50, 0, {{PR, 0, 1234.50}, {S, 1234, 0}, {R, 0.50, 0}}, "PRBILL_NO",
         "PUR. RET."},
        {&GstPurchaseReturn, "1,000 on 1,234.56", 1234.56, 1000, {{PR, 0, 1234.56}, {C, 1000, 0}, {S, 235, 0}, {R, 0, 0.44}},
         "PRBILL_NO", "PUR. RET."},
        {&GstPurchaseReturn, "above the net", 1000, 1200, {{PR, 0, 1000}, {C, 1200, 0}, {S, 0, 200}}, "PRBILL_NO",
         "PUR. RET."},
        {&GstSalesReturn, "1,000 on 1,000.40", 1000.40, 1000, {{SR, 1000.40, 0}, {C, 0, 1000}, {R, 0, 0.40}}, "SRBILL_NO",
         "SALE RET"},
        {&GstSalesReturn, "1,000 on 1,000.60", 1000.60, 1000, {{SR, 1000.60, 0}, {C, 0, 1000}, {D, 0, 1}, {R, 0.40, 0}},
         "SRBILL_NO", "SALE RET"},
        {&GstSalesReturn, "no payment", 1234.50, 0, {{SR, 1234.50, 0}, {D, 0, 1234}, {R, 0, 0.50}}, "SRBILL_NO", "SALE RET"},
        {&GstSalesReturn, "above the net", 1000, 1200, {{SR, 1000, 0}, {C, 0, 1200}, {D, 200, 0}}, "SRBILL_NO", "SALE RET"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typeWord) + ": " + c.name);
        const bool sale = c.kind == &GstSalesReturn;
        BillMoney m{QDate(2025, 5, 6), 9, sale ? D : S, sale ? GstSalesReturn.partyGroup : CreditorsGroup,
                    money::Paise::fromRupees(c.net), money::Paise::wholeRupees(c.payment), C,
                    QStringLiteral("Cash in Hands")};
        const auto rows = tradingPostings(*c.kind, m);
        QList<std::tuple<QString, double, double>> got;
        double debits = 0, credits = 0;
        for (const auto& p : rows) {
            got << std::tuple{p.account, p.debit.rupees(), p.credit.rupees()};
            debits += p.debit.rupees();
            credits += p.credit.rupees();
            EXPECT_EQ(p.docNo, 9);
            EXPECT_EQ(p.numberColumn, QLatin1String(c.numberColumn));
            EXPECT_EQ(p.typeWord, QLatin1String(c.typeWord));
        }
        ASSERT_EQ(got.size(), c.rows.size());
        for (int i = 0; i < got.size(); ++i) {
            EXPECT_EQ(std::get<0>(got[i]), std::get<0>(c.rows[i]));
            EXPECT_NEAR(std::get<1>(got[i]), std::get<1>(c.rows[i]), 1e-9);
            EXPECT_NEAR(std::get<2>(got[i]), std::get<2>(c.rows[i]), 1e-9);
        }
        EXPECT_NEAR(debits, credits, 1e-9);
    }
}

// The bill a screen hands over is read from its rows when it is made, by its kind's
// rule and layout: a full bill always carries its lines, and the save never finds it
// empty.
TEST(BillDocumentValue, TheRowsAreReadIntoLinesByTheKindsRule)
{
    TradingBill rows;
    setLine(rows.items[0], "PEN", "10", "100.00", "1,000.00", 9);
    setLine(rows.items[2], "", "", "", "250.00", 0); // priced, its item erased
    SundryRow& f = rows.sundries[1];
    f.cell[SundryName] = QStringLiteral("FREIGHT");
    f.cell[SundryAmount] = QStringLiteral("54.56");
    struct Case
    {
        const TradingKind* kind;
        std::vector<int> lineRows;
        size_t sundries; // the VAT layout keeps none
    };
    for (const Case& c : {Case{&GstPurchase, {1}, 1}, Case{&GstPurchaseReturn, {1}, 1}, Case{&GstSalesReturn, {1, 3}, 1},
                          Case{&vatPurchase().store, {1, 3}, 0}}) {
        SCOPED_TRACE(c.kind->what.toStdString());
        const trading::BillDocument b = testbills::billOf(*c.kind, rows);
        std::vector<int> got;
        for (const BillLine& l : b.lines().items)
            got.push_back(l.row);
        EXPECT_EQ(got, c.lineRows);
        EXPECT_EQ(b.lines().items[0].amount, money::Paise(100000));
        ASSERT_EQ(b.lines().sundries.size(), c.sundries);
        if (c.sundries > 0) {
            EXPECT_EQ(b.lines().sundries[0].amount, money::Paise(5456));
        }
        EXPECT_EQ(b.bill(), rows); // the texts stay for the rows and the print
    }
}

TEST_F(PurchaseStore, AReSaveWithALineFewerLeavesOneSet)
{
    const testbills::TypedGstBill first = twoLineBill();
    ASSERT_TRUE(save(first).ok());
    testbills::TypedGstBill again = first;
    again.bill.items[1] = ItemRow{};
    again.proposedNo = 7; // the box shows another number: the loaded one is replaced
    const auto saved = save(again, billnumber::LoadedFrom(1));
    ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
    EXPECT_EQ(saved->billNo, 1);
    EXPECT_EQ(count("PUR"), 1);
    EXPECT_EQ(count("PSUND"), 1);
    EXPECT_EQ(count("DPUR"), 1);
    // 1,000 + 180 + 54.56 = 1,234.56: Purchase, CASH, party 235, ROUND OFF 0.44.
    // Changed on a later day than its own, the bill's rows come to its new figures.
    EXPECT_EQ(ledgercheck::netByAccount(env.db(), YearEnv::yt("LEDGER")).size(), 4);
    EXPECT_DOUBLE_EQ(
        env.scalar(QStringLiteral("SELECT SUM(DEBIT) - SUM(CREDIT) FROM %1").arg(YearEnv::yt("LEDGER"))).toDouble(), 0);
    EXPECT_EQ(
        env.scalar(QStringLiteral("SELECT SUM(CREDIT) - SUM(DEBIT) FROM %1 WHERE NAME = 'O''HARA TRADERS'").arg(YearEnv::yt("LEDGER")))
            .toInt(),
        235);
}

// Four rates on one bill: the fourth slot is stored whole, as the first three are.
TEST_F(PurchaseStore, TheFourthRateIsStoredWhole)
{
    testbills::TypedGstBill b = twoLineBill();
    setLine(b.bill.items[2], "INK", "1", "100.00", "100.00", 2.5);
    setLine(b.bill.items[3], "CASE", "1", "100.00", "100.00", 14);
    ASSERT_TRUE(save(b).ok());
    EXPECT_EQ(env.rows(YearEnv::yt("DPUR"), {"DTX3_ON", "DTX3_PER", "DTX3_AMT", "DTX3_PER2", "DTX3_AMT2", "DTX4_ON",
                                             "DTX4_PER", "DTX4_AMT", "DTX4_PER2", "DTX4_AMT2"}),
              (QList<QStringList>{{"100", "2.5", "2.5", "2.5", "2.5", "100", "14", "14", "14", "14"}}));
}

TEST_F(PurchaseStore, ANewBillNeverTakesAStoredNumber)
{
    ASSERT_TRUE(save(twoLineBill()).ok());
    // A stale proposal (a number left from another form) takes the next free number.
    testbills::TypedGstBill stale = twoLineBill();
    stale.proposedNo = 1;
    const auto saved = save(stale);
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved->billNo, 2);
    // A totals row alone holds a number too.
    env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT) VALUES (5, '2025-05-06')").arg(YearEnv::yt("DPUR")));
    db::Tx tx(env.db());
    EXPECT_EQ(nextTradingNumber(tx, GstPurchase, Year).valueOr(0), 6);
    stale.proposedNo = 5;
    tx.rollback();
    EXPECT_EQ(save(stale)->billNo, 6);
}

// A line of an item counted in a second unit, 10 of it a first unit.
WorkLine& inTwoUnits(WorkLine& w, const char* first, const char* second)
{
    w.IST_UNIT = QString::fromLatin1(first);
    w.UNIT_2ND = QString::fromLatin1(second);
    w.CNVF = QStringLiteral("10");
    w.CNVF_TY = w.UNIT_2ND + QLatin1Char('/') + w.IST_UNIT;
    return w;
}

TEST_F(PurchaseStore, EachRefusalWritesNothing)
{
    ASSERT_TRUE(save(twoLineBill()).ok());
    const int before = billRows();
    struct Case
    {
        const char* name;
        std::function<void(testbills::TypedGstBill&)> change;
        QString message;
    };
    const Case cases[] = {
        {"not a date", [](testbills::TypedGstBill& b) { b.date = QDate(); }, DateNotCorrect},
        {"no line, no sundry",
         [](testbills::TypedGstBill& b) {
             b.bill.items = std::vector<ItemRow>(ItemRows);
             b.bill.sundries = std::vector<SundryRow>(SundryRows);
         },
         NoBillLine},
        {"a payment without an account", [](testbills::TypedGstBill& b) { b.payAccount = QStringLiteral(" "); }, NoPaymentMode},
        {"a payment from no account", [](testbills::TypedGstBill& b) { b.payAccount = QStringLiteral("NOWHERE"); }, NoPaymentMode},
        {"a fifth rate",
         [](testbills::TypedGstBill& b) {
             setLine(b.bill.items[2], "A", "1", "1.00", "1.00", 2.5);
             setLine(b.bill.items[3], "B", "1", "1.00", "1.00", 14);
             setLine(b.bill.items[4], "C", "1", "1.00", "1.00", 1.5);
         },
         trading::FifthRateText},
        // 2 pens at 900, 10 boxes a pen: the box price that goes with them is 90.
        {"second-unit figures another price left",
         [](testbills::TypedGstBill& b) {
             setLine(b.bill.items[2], "INSULIN PEN", "2", "900.00", "1,800.00", 6);
             WorkLine& w = inTwoUnits(b.bill.items[2].line, "PEN", "BOX");
             w.AFD_RATE = QStringLiteral("900.00");
             w.QTY_2ND = QStringLiteral("20");
             w.RATE_2ND_UN = w.RAFD_2ND_UN = QStringLiteral("80");
         },
         QStringLiteral("LINE 3: ITS PRICE PER BOX BEFORE DISCOUNT IS 90, NOT 80")},
        {"a second-unit quantity another quantity left",
         [](testbills::TypedGstBill& b) {
             setLine(b.bill.items[2], "TABLETS", "4", "10.00", "40.00", 6);
             WorkLine& w = inTwoUnits(b.bill.items[2].line, "STRIP", "TABLET");
             w.QTY_2ND = QStringLiteral("400");
             w.RATE_2ND_UN = QStringLiteral("1");
         },
         QStringLiteral("LINE 3: ITS QTY. IN TABLET IS 40, NOT 400")},
        // 10 tablets a strip at 10.01: a tablet's price is 1.001, to the fourth place,
        // which a price to the paisa leaves out.
        {"a price per second unit short of its fourth place",
         [](testbills::TypedGstBill& b) {
             setLine(b.bill.items[2], "TABLETS", "4", "10.01", "40.04", 6);
             WorkLine& w = inTwoUnits(b.bill.items[2].line, "STRIP", "TABLET");
             w.QTY_2ND = QStringLiteral("40");
             w.RATE_2ND_UN = QStringLiteral("1.00");
         },
         QStringLiteral("LINE 3: ITS PRICE PER TABLET BEFORE DISCOUNT IS 1.001, NOT 1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testbills::TypedGstBill b = twoLineBill();
        b.proposedNo = 2;
        c.change(b);
        const auto saved = save(b);
        ASSERT_FALSE(saved.ok());
        EXPECT_EQ(saved.error(), c.message);
        EXPECT_EQ(billRows(), before);
    }
    // A bill stored as cancelled is not saved over.
    env.exec(QStringLiteral("UPDATE %1 SET BL_REM = 'CANCEL'").arg(YearEnv::yt("PUR")));
    const auto saved = save(twoLineBill(), billnumber::LoadedFrom(1));
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error(), QStringLiteral("PURCHASE BILL NO. 1 IS CANCELLED: IT CANNOT BE SAVED AGAIN"));
    EXPECT_EQ(billRows(), before);
}

// The store takes the lines as the screen handed them and judges their figures itself,
// for a screen is not the only way in: a line handed with a rate or an amount below 0,
// with no quantity, or on no row of the bill is refused in words and nothing is written;
// the rows' texts are never read again, so what is stored is the handed line.
TEST_F(PurchaseStore, TheStoreJudgesTheLinesItIsHandedNotTheirTexts)
{
    const BillDocument typed = testbills::read(twoLineBill(), GstPurchase);
    const auto handed = [&](const std::function<void(BillLine&)>& change) {
        BillLines lines = typed.lines();
        change(lines.items.at(0));
        return testbills::withLines(typed, std::move(lines));
    };
    const auto saved = [&](const BillDocument& b) {
        db::Tx tx(env.db());
        auto s = saveTradingBill(tx, Year, b, {});
        if (s) {
            EXPECT_TRUE(tx.commit().ok());
        }
        return s;
    };
    const struct
    {
        const char* name;
        std::function<void(BillLine&)> change;
        QString message;
    } cases[] = {
        {"a rate below 0",
         [](BillLine& l) {
             l.rate = money::Paise::fromRupees(-100);
             l.amount = money::Paise::fromRupees(-1000);
         },
         QStringLiteral("LINE 1: RATE CANNOT BE BELOW 0: \"-100.00\" WAS NOT TAKEN")},
        {"an amount below 0", [](BillLine& l) { l.amount = money::Paise::fromRupees(-1000); },
         QStringLiteral("LINE 1: AMOUNT CANNOT BE BELOW 0: \"-1,000.00\" WAS NOT TAKEN")},
        {"an amount with no quantity", [](BillLine& l) { l.qty = 0; },
         QStringLiteral("LINE 1 HAS AN AMOUNT BUT NO QUANTITY")},
        {"no quantity and no amount",
         [](BillLine& l) {
             l.qty = 0;
             l.rate = l.amount = money::Paise();
         },
         QStringLiteral("LINE 1 HAS NO QUANTITY")},
        {"a quantity no line may hold",
         [](BillLine& l) {
             l.qty = 1e13;
             l.rate = l.amount = money::Paise();
         },
         QStringLiteral("LINE 1: QTY. \"10000000000000\" IS NOT A QUANTITY THIS PROGRAM CAN HOLD")},
        {"an amount that is not the quantity at the rate", [](BillLine& l) { l.qty = 4; },
         QStringLiteral("LINE 1: THE AMOUNT 1,000.00 IS NOT 4 x 100.00 = 400.00")},
        // A discounted line is worked from its price before discount and its discount,
        // never from the rate after discount rounded to the paisa.
        {"a discounted line at quantity x its rounded rate",
         [](BillLine& l) {
             l.qty = 10000;
             l.beforeDiscount = 2.35;
             l.discountPercent = 3.33;
             l.rate = l.afterDiscount = money::Paise::fromRupees(2.27);
             l.amount = money::Paise::fromRupees(22700);
         },
         QStringLiteral("LINE 1: THE AMOUNT 22,700.00 IS NOT 10000 x 2.35 LESS 3.33 % = 22,717.45")},
        // The line is in one unit: it keeps no quantity in another, whatever its working
        // line's texts say.
        {"a second-unit quantity on a line of one unit", [](BillLine& l) { l.qty2nd = 3; },
         QStringLiteral("LINE 1: ITS QTY. IN PCS IS 0, NOT 3")},
        {"before the first row", [](BillLine& l) { l.row = 0; }, QStringLiteral("LINE 0 IS NO ROW OF THE BILL")},
        {"past the last row", [](BillLine& l) { l.row = ItemRows + 1; },
         QStringLiteral("LINE 105 IS NO ROW OF THE BILL")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = saved(handed(c.change));
        ASSERT_FALSE(s.ok());
        EXPECT_EQ(s.error(), c.message);
        EXPECT_EQ(billRows(), 0);
    }

    // The first line's texts say "12x" and 10 pieces; it was handed as 4 at 100.
    testbills::TypedGstBill texts = twoLineBill();
    texts.bill.items[0].cell[Qty] = QStringLiteral("12x");
    BillDocument b = testbills::read(texts, GstPurchase);
    ASSERT_TRUE(b.refusal().refused());
    BillLines lines = typed.lines();
    lines.items.at(0).qty = 4;
    lines.items.at(0).amount = money::Paise::fromRupees(400);
    const auto s = saved(testbills::withLines(b, std::move(lines)));
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    EXPECT_EQ(env.rows(YearEnv::yt("PUR"), {"SL", "ITEM", "QTY", "RATE", "AMOUNT", "DPR_EX_TX_AMT"}),
              (QList<QStringList>{{"1", "PEN", "4", "100", "400", "400"}, {"2", "PAD", "5", "100", "500", "500"}}));
}

// A load builds the bill's lines from the stored numbers: they are the lines the save was
// handed, second-unit figures and sundries with them, and saving the loaded bill unchanged
// writes the same rows.
TEST_F(PurchaseStore, ALoadedBillHoldsTheLinesItWasHandedAndSavesTheSameRows)
{
    testbills::TypedGstBill t = twoLineBill();
    // 2 pens at 900, 10 boxes a pen: 20 boxes at 90.
    setLine(t.bill.items[2], "INSULIN PEN", "2", "900.00", "1,800.00", 6);
    WorkLine& w = inTwoUnits(t.bill.items[2].line, "PEN", "BOX");
    w.AFD_RATE = QStringLiteral("900.00");
    w.QTY_2ND = QStringLiteral("20");
    w.RATE_2ND_UN = w.RAFD_2ND_UN = QStringLiteral("90");
    const BillDocument handed = testbills::read(t, GstPurchase);
    ASSERT_TRUE(save(t).ok());
    const auto all = [this] {
        QList<QList<QStringList>> out;
        for (const char* base : {"PUR", "PSUND", "DPUR", "LEDGER"}) {
            QStringList names;
            for (const schema::Column& c : db::TableRef::year(Year, QLatin1String(base)).layout()->columns)
                names << schema::quoted(c.name);
            out << env.rows(YearEnv::yt(base), names);
        }
        return out;
    };
    const auto before = all();
    const auto stored = loadTradingBill(env.db(), GstPurchase, Year, 1);
    ASSERT_TRUE(stored.ok() && stored->found);
    EXPECT_EQ(stored->bill.lines(), handed.lines());
    EXPECT_EQ(stored->bill.lines().items.at(2).qty2nd, 20);
    db::Tx tx(env.db());
    const auto again = saveTradingBill(tx, Year, stored->bill, billnumber::LoadedFrom(1));
    ASSERT_TRUE(again.ok()) << again.error().toStdString();
    ASSERT_TRUE(tx.commit().ok());
    EXPECT_EQ(all(), before);
}

TEST_F(PurchaseStore, AStatementFailingMidSaveKeepsTheOldBill)
{
    ASSERT_TRUE(save(twoLineBill()).ok());
    const auto before = ledger();
    env.exec(QStringLiteral("CREATE TRIGGER nosundry BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                 .arg(YearEnv::yt("PSUND")));
    testbills::TypedGstBill again = twoLineBill();
    again.payment = 0;
    const auto saved = save(again, billnumber::LoadedFrom(1));
    ASSERT_FALSE(saved.ok());
    EXPECT_TRUE(saved.error().startsWith(PurchaseNotSaved)) << saved.error().toStdString();
    EXPECT_EQ(count("PUR"), 2);
    EXPECT_EQ(count("PSUND"), 1);
    EXPECT_EQ(count("DPUR"), 1);
    EXPECT_EQ(ledger(), before);
}

TEST_F(PurchaseStore, TheScreenTellsARefusalFromAFailureByItsKind)
{
    ASSERT_TRUE(save(twoLineBill()).ok());
    struct Case
    {
        const char* name;
        std::function<void(testbills::TypedGstBill&)> change;
        bool refused;
        int reason;
    };
    const Case cases[] = {
        {"not a date: the date box is put right", [](testbills::TypedGstBill& b) { b.date = QDate(); }, true, trading::RefusedDate},
        {"a payment from no account", [](testbills::TypedGstBill& b) { b.payAccount = QStringLiteral("NOWHERE"); }, true, 0},
        {"a statement failing", [](testbills::TypedGstBill& b) { b.payment = 0; }, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testbills::TypedGstBill b = twoLineBill();
        c.change(b);
        if (!c.refused)
            env.exec(QStringLiteral(
                         "CREATE TRIGGER nosundry BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                         .arg(YearEnv::yt("PSUND")));
        const auto saved = save(b, billnumber::LoadedFrom(1));
        ASSERT_FALSE(saved.ok());
        EXPECT_EQ(saved.isRefusal(), c.refused);
        EXPECT_EQ(saved.isFailure(), !c.refused);
        EXPECT_EQ(saved.status().reason(), c.reason);
    }
    env.exec(QStringLiteral("UPDATE %1 SET BL_REM = 'CANCEL'").arg(YearEnv::yt("PUR")));
    EXPECT_TRUE(save(twoLineBill(), billnumber::LoadedFrom(1)).isRefusal());
}

TEST_F(PurchaseStore, DeleteRemovesTheBillAndOnlyIt)
{
    ASSERT_TRUE(save(twoLineBill()).ok());
    testbills::TypedGstBill second = twoLineBill();
    second.proposedNo = 2;
    ASSERT_TRUE(save(second).ok());
    // Another kind of document with the same number keeps its ledger row.
    env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, PBILL_NO, NAME, DEBIT, CREDIT, etype) VALUES (1, 0, 'X', 5, 0, 'OPD'), "
                            "(1, 0, 'CASH', 0, 5, 'OPD')")
                 .arg(YearEnv::yt("LEDGER")));
    {
        db::Tx tx(env.db());
        const Status s = deleteTradingBill(tx, GstPurchase, Year, 1, QStringLiteral("MANAGER"));
        ASSERT_TRUE(s.ok()) << s.error().toStdString();
        ASSERT_TRUE(tx.commit().ok());
    }
    EXPECT_EQ(count("PUR", "WHERE BILL_NO = 1") + count("PSUND", "WHERE BILL_NO = 1") +
                  count("DPUR", "WHERE BILL_NO = 1"),
              0);
    // Its postings stay on its day and are reversed on the delete's.
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), YearEnv::yt("LEDGER"), "PBILL_NO = 1 AND etype = 'PURCHASE'"));
    EXPECT_EQ(count("PUR", "WHERE BILL_NO = 2"), 2);
    EXPECT_EQ(count("LEDGER", "WHERE etype = 'OPD'"), 2);

    const int before = billRows();
    db::Tx tx(env.db());
    const Status none = deleteTradingBill(tx, GstPurchase, Year, 1, QStringLiteral("MANAGER"));
    EXPECT_EQ(none.error(), PurchaseNotFound);
    tx.rollback();
    EXPECT_EQ(billRows(), before);
}

// The purchase return of the same bill: its rows in PRR, PRSUND and DPRR (no party
// bill number), Purchase Return Cr the net, CASH Dr the payment, the party Dr the dues,
// ROUND OFF Cr the paise the whole rupees added.
TEST_F(PurchaseStore, AReturnLandsWholeInItsOwnTablesWithEveryPostingTurnedOver)
{
    const auto saved = save(GstPurchaseReturn, twoLineBill());
    ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
    EXPECT_EQ(saved->billNo, 1);
    EXPECT_EQ(saved->figures.dues.rupees(), 795);

    EXPECT_EQ(env.rows(YearEnv::yt("PRR"),
                       {"BILL_NO", "BILL_DT", "TIME", "WT_NAME", "SL", "ITEM", "QTY", "RATE", "AMOUNT", "TAX", "DFNAME",
                        "DAD1", "DCLASS", "BL_REM", "LST", "DREM", "DIT_SL", "D_CGST_AMT", "D_HSN_CODE"}),
              (QList<QStringList>{{"1", "2025-05-06", "10:15:00", "O'HARA TRADERS", "1", "PEN", "10", "100", "1000",
                                   "18", "MAIN ROAD", " ", "CGST/SGST", " ", "19AAA", " ", " ", "90", "4820"},
                                  {"1", "2025-05-06", "10:15:00", "O'HARA TRADERS", "2", "PAD", "5", "100", "500", "12",
                                   "MAIN ROAD", " ", "CGST/SGST", " ", "19AAA", " ", " ", "30", "4820"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("PRSUND"), {"BILL_NO", "SL", "DES1", "DES4", "DES5", "DES6"}),
              (QList<QStringList>{{"1", "1", "FREIGHT", "54.56", "Additive", "Absolute"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("DPRR"),
                       {"BILL_NO", "BILL_DT", "WT_NAME", "GROSS", "NET_AMOUNT", "PAY_MODE", "PAYMENT", "DUES", "BL_REM",
                        "DTX1_ON", "DTX1_PER", "DTX1_AMT", "DTX1_AMT2", "DCLASS", "LST", "SUN_TOT"}),
              (QList<QStringList>{{"1", "2025-05-06", "O'HARA TRADERS", "1500", "1794.56", "CASH", "1000", "795", " ",
                                   "1000", "9", "90", "90", "CGST/SGST", "19AAA", "54.56"}}));
    EXPECT_EQ(ledger(),
              (QList<QStringList>{
                  {"0", "0", "1", "1", "2025-05-06", "Purchase Return", "0", "1794.56", "Purchase", "PUR. RET.",
                   "O'HARA TRADERS", " "},
                  {"0", "0", "1", "1", "2025-05-06", "CASH", "1000", "0", "Cash in Hands", "PUR. RET.", "O'HARA TRADERS",
                   " "},
                  {"0", "0", "1", "1", "2025-05-06", "O'HARA TRADERS", "795", "0", "Sundry Creditors", "PUR. RET.",
                   "Purchase Return", " "},
                  {"0", "0", "1", "1", "2025-05-06", "ROUND OFF", "0", "0.44", "Expence (Indirect)", "PUR. RET.",
                   "O'HARA TRADERS", " "}}));
    EXPECT_EQ(env.rows(YearEnv::yt("ACCOUNT"), {"NAME", "AC_GROUP"}, "WHERE NAME = 'Purchase Return'"),
              (QList<QStringList>{{"Purchase Return", "Purchase"}}));

    // Read back and saved again under its number, it gives the same rows.
    const auto before = rowsOf(GstPurchaseReturn);
    const auto stored = loadTradingBill(env.db(), GstPurchaseReturn, Year, 1);
    ASSERT_TRUE(stored.ok() && stored->found && stored->hasTotals);
    EXPECT_EQ(stored->bill.party(), twoLineBill().bill.party);
    EXPECT_EQ(stored->bill.partyBill, QString());
    EXPECT_EQ(stored->bill.charges().payment.count() / 100, 1000);
    testbills::TypedGstBill again{0, stored->bill.date, QStringLiteral("10:15:00"), stored->bill.bill(),
                                  {}, stored->bill.payAccount, stored->bill.charges().payment.count() / 100};
    ASSERT_TRUE(save(GstPurchaseReturn, again, billnumber::LoadedFrom(1)).ok());
    EXPECT_EQ(rowsOf(GstPurchaseReturn), before);
}

TEST_F(PurchaseStore, APurchaseAndAReturnOfOneNumberKeepToTheirOwnRows)
{
    testbills::TypedGstBill bill = twoLineBill();
    ASSERT_TRUE(save(GstPurchase, bill).ok());
    ASSERT_TRUE(save(GstPurchaseReturn, bill).ok());
    const auto returnRows = rowsOf(GstPurchaseReturn);
    ASSERT_EQ(returnRows.size(), 8);

    // Saving the one again, then deleting it, leaves the other's rows as they were.
    bill.payment = 0;
    ASSERT_TRUE(save(GstPurchase, bill, billnumber::LoadedFrom(1)).ok());
    const auto purchaseRows = rowsOf(GstPurchase);
    EXPECT_EQ(rowsOf(GstPurchaseReturn), returnRows);
    ASSERT_TRUE(remove(GstPurchaseReturn, 1).ok());
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), YearEnv::yt("LEDGER"), "PRBILL_NO = 1"));
    EXPECT_EQ(rowsOf(GstPurchase), purchaseRows);
    // The deleted return's number is not given again: the next return is 2.
    ASSERT_TRUE(save(GstPurchaseReturn, twoLineBill()).ok());
    const auto secondReturn = env.rows(YearEnv::yt("LEDGER"), {}, "WHERE PRBILL_NO = 2");
    ASSERT_FALSE(secondReturn.isEmpty());
    ASSERT_TRUE(remove(GstPurchase, 1).ok());
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {}, "WHERE PRBILL_NO = 2"), secondReturn);
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), YearEnv::yt("LEDGER"), "PBILL_NO = 1 AND etype = 'PURCHASE'"));

    // Each kind numbers from its own tables and its own deleted numbers, and names
    // itself in its refusals.
    db::Tx tx(env.db());
    EXPECT_EQ(nextTradingNumber(tx, GstPurchaseReturn, Year).valueOr(0), 3);
    EXPECT_EQ(nextTradingNumber(tx, GstPurchase, Year).valueOr(0), 2);
    tx.rollback();
    EXPECT_EQ(remove(GstPurchaseReturn, 5).error(), QStringLiteral("PURCHASE RETURN BILL_NO NOT FOUND  "));
    env.exec(QStringLiteral("UPDATE %1 SET BL_REM = 'CANCEL'").arg(YearEnv::yt("PRR")));
    EXPECT_EQ(save(GstPurchaseReturn, twoLineBill(), billnumber::LoadedFrom(2)).error(),
              QStringLiteral("PURCHASE RETURN NO. 2 IS CANCELLED: IT CANNOT BE SAVED AGAIN"));
}

TEST_F(PurchaseStore, AStatementFailingMidSaveKeepsTheOldReturn)
{
    ASSERT_TRUE(save(GstPurchaseReturn, twoLineBill()).ok());
    const auto before = rowsOf(GstPurchaseReturn);
    env.exec(QStringLiteral("CREATE TRIGGER nototals BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                 .arg(YearEnv::yt("DPRR")));
    testbills::TypedGstBill again = twoLineBill();
    again.payment = 0;
    const auto saved = save(GstPurchaseReturn, again, billnumber::LoadedFrom(1));
    ASSERT_FALSE(saved.ok());
    EXPECT_TRUE(saved.error().startsWith(QStringLiteral("THE PURCHASE RETURN WAS NOT SAVED: "))) << saved.error().toStdString();
    EXPECT_EQ(rowsOf(GstPurchaseReturn), before);
}

// The invoice is made from the values its screen hands it: the firm's texts head and
// close it, and the print settings handed choose its layout.
TEST_F(PurchaseStore, TheInvoiceIsMadeFromTheFirmAndTheSettingsItIsHanded)
{
    ASSERT_TRUE(save(twoLineBill()).ok());
    const auto stored = loadTradingBill(env.db(), GstPurchase, Year, 1);
    ASSERT_TRUE(stored.ok() && stored->found);
    FirmTexts firm;
    firm.CompName = QStringLiteral("ACME HOSPITAL STORES");
    for (const auto& [rptNo, layout] : {std::pair{1, InvoiceFull}, {3, InvoiceMW}}) {
        SCOPED_TRACE(rptNo);
        RptSettings settings;
        settings.RPT_NO = int16_t(rptNo);
        const BillPrint p = billPrint(1, stored->bill, InvoiceLook{}, firm, settings, env.db()).value();
        EXPECT_EQ(p.request.name, layout);
        EXPECT_EQ(p.run.captions.value(QStringLiteral("LBLCHD1")), firm.CompName);
        EXPECT_EQ(p.run.captions.value(QStringLiteral("LBLFOR")), QStringLiteral("FOR ACME HOSPITAL STORES"));
    }
}

// The mark beside "@" is the sundry's effect's, whatever text the row handed in holds
// there: "%" for a percentage sundry, a blank for an absolute one; a stored row that
// kept another text loads with its effect's mark.
TEST_F(PurchaseStore, TheSundrysMarkIsStoredAndLoadedAsItsEffectGivesIt)
{
    testbills::TypedGstBill t = twoLineBill();
    t.bill.sundries[0].cell[SundryPercent] = QStringLiteral("12x");
    SundryRow& packing = t.bill.sundries[1];
    packing.cell[SundryName] = packing.SUN_NAME = QStringLiteral("PACKING");
    packing.cell[SundryAt] = QStringLiteral("5");
    packing.cell[SundryPercent] = QStringLiteral("12x");
    packing.cell[SundryAmount] = QStringLiteral("75.00");
    packing.SUN_TYPE = QStringLiteral("Additive");
    packing.SUN_EF = QStringLiteral("Percentage");
    const auto saved = save(t);
    ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
    EXPECT_EQ(env.rows(YearEnv::yt("PSUND"), {"DES1", "DES3", "DES6"}),
              (QList<QStringList>{{"FREIGHT", " ", "Absolute"}, {"PACKING", "%", "Percentage"}}));
    env.exec(QStringLiteral("UPDATE %1 SET DES3 = '12x'").arg(YearEnv::yt("PSUND")));
    const auto stored = loadTradingBill(env.db(), GstPurchase, Year, 1);
    ASSERT_TRUE(stored.ok() && stored->found);
    EXPECT_EQ(stored->bill.bill().sundries[0].cell[SundryPercent], "");
    EXPECT_EQ(stored->bill.bill().sundries[1].cell[SundryPercent], "%");
}

} // namespace gst_store_test
