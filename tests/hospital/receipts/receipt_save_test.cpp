// The receipt's store: lines, header, ledger rows and the bills' payments land whole
// and balanced, also for a line below an empty grid row; a re-save counts each payment
// once; a refusal or a failing statement leaves what was stored before.
#include "hospital/opd/other_charges.h"
#include "accounts/posting/posting.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/tx.h"
#include "hospital/billload_names.h"
#include "hospital/opd/opd_save.h"
#include "hospital/receipts/receipt_lookup.h"
#include "hospital/receipts/receipt_save.h"
#include "yearenv.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace hospital;

namespace {

// Saves receipts into the test's year and reads back what they touch: RECEIVE for the lines, DREC
// for the header, LEDGER for the postings, and the bill tables for payment and dues. The fixture's
// constructor first stores OPD bill 1 with 755 due. The tests then adapt the receipt from twoLines
// and pass it through save, which runs saveReceipt in a transaction and commits only on success.
// Whether save is told that the receipt was loaded decides between replacing the stored number and
// taking a new one.
const QStringList ReceiveColumns{"BILL_NO", "BILL_DT", "TIME",   "TBL_NO", "WT_NAME", "SL",   "ICODE",
                                 "ITEM",    "QTY",     "RATE",   "AMOUNT", "TAX",     "DFNAME", "DAD1",
                                 "DCLASS",  "BREMARK", "DAD3",   "D_SALE_BILL", "ADNO"};
// The order of names here is the order of cells in the expected rows, so a name added or moved
// needs the same change there.
const QStringList DrecColumns{"BILL_NO", "BILL_DT", "TBL_NO",  "TIME",     "WT_NAME", "gross",
                              "discp",   "discount", "sv_amt", "net_amount", "noteS", "PAY_MODE",
                              "payment", "dues",    "BREMARK", "DBANK",    "DBKDT",   "ADNO"};
const QStringList ReceiptLedgerColumns{"BILL_NO", "Rv_no",   "LRDATE", "NAME",    "DESCRIPTION", "DEBIT",
                                       "CREDIT",  "LREF",    "m_group", "etype",  "VOUCHER",     "ac_name1"};
// Keeps a comparison to the receipts' own postings, since the fixture also saves an OPD bill into
// the same year.
const QString ReceiptRowsOnly = QStringLiteral("WHERE etype = 'RECEIVE'");

class ReceiptSave : public YearTest
{
protected:
    ReceiptSave()
    {
        // The accounts must exist before a receipt is saved: a payment account the year lacks is
        // refused, and the group given here is what the debit rows show in m_group.
        env.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES ('CASH', 'Cash in Hands'), "
                                "('STATE BANK', 'Bank Accounts')")
                     .arg(YearEnv::yt("ACCOUNT")));
        // OPD bill 1: net 1,755, 1,000 paid on the bill, 755 due.
        OpdBill bill;
        bill.billNo = 1;
        bill.date = QDate(2025, 4, 2);
        bill.name = "RAM O'NEIL";
        bill.lines = {{"CONSULTATION", "1", "1755", "1,755.00", ""}};
        bill.payMode = "CASH";
        bill.paid = money::Paise::wholeRupees(1000);
        db::Tx tx(db::data());
        const auto saved = saveOpdBill(tx, Year, bill, billnumber::LoadedFrom());
        // gtest's ASSERT macros return from the function and cannot be used in a constructor, so a
        // failed setup is reported this way and the test body still runs.
        if (!saved || !tx.commit())
            ADD_FAILURE() << "OPD bill: " << saved.error().toStdString();
    }

    // 500 and 255 against bill 1, an empty grid row between them.
    static Receipt twoLines()
    {
        Receipt r;
        r.receiptNo = 1;
        r.date = QDate(2025, 4, 5);
        r.payerCode = "12";
        // The same name as on OPD bill 1, which is the condition for paying that bill. Its
        // apostrophe also has to come through the SQL whole.
        r.name = "RAM O'NEIL";
        r.address1 = "MAIN ROAD";
        // The empty rows are not stored and take no serial number. 500 + 255 = 755 has to equal
        // the payment below, and it is just what bill 1 still owes.
        r.lines = {{"CASH", "500.00", "1"}, {"", "", ""}, {"UPI", "255", "1"}, {"", "", ""}};
        r.payMode = "CASH";
        r.payment = money::Paise::fromRupees(755);
        return r;
    }

    // With loaded set, the receipt's own number is given as the one it was loaded from, and the
    // save may replace it. Otherwise 0 marks a new receipt, which may be stored under another
    // number than it proposes, so callers read the number from the result.
    Result<SavedReceipt> save(const Receipt& r, bool loaded = false)
    {
        db::Tx tx(db::data());
        auto saved = saveReceipt(tx, Year, r, billnumber::LoadedFrom(loaded ? r.receiptNo : 0));
        // A refused save skips the commit, and a commit that fails is returned as the error, so a
        // good result means that the rows are stored.
        if (saved)
            if (Status s = tx.commit(); !s)
                return s;
        return saved;
    }

    // Reads the first row of DSALE, which is the fixture's bill 1. With no row, value(0) gives an
    // empty list, and the comparison fails instead of the program.
    QStringList billPayment() const { return env.rows(YearEnv::yt("DSALE"), {"payment", "dues"}).value(0); }
    double ledgerSum(const char* column) const
    {
        // SQLite's TOTAL gives 0.0 where SUM would give NULL for a table without rows.
        return env.scalar(QStringLiteral("SELECT TOTAL(%1) FROM %2").arg(column, YearEnv::yt("LEDGER"))).toDouble();
    }
};

TEST_F(ReceiptSave, TwoLinesAgainstAnOpdBillLandWholeBalancedAndRaiseTheBillsPayment)
{
    const auto saved = save(twoLines());
    ASSERT_TRUE(saved) << saved.error().toStdString();
    EXPECT_EQ(saved->receiptNo, 1);
    // The save sets the time itself, so the expected rows take it from the result.
    const QString t = saved->time;

    // SL runs 1, 2 across the empty grid row. The bill a line pays is the cell before the last,
    // the payer's code the last.
    const QList<QStringList> receive{
        {"1", "2025-04-05", t, "1", "RAM O'NEIL", "1", "", "CASH", "0", "0", "500", "0", "MAIN ROAD", " ", " ", " ",
         " ", "1", "12"},
        {"1", "2025-04-05", t, "1", "RAM O'NEIL", "2", "", "UPI", "0", "0", "255", "0", "MAIN ROAD", " ", " ", " ",
         " ", "1", "12"}};
    EXPECT_EQ(env.rows(YearEnv::yt("RECEIVE"), ReceiveColumns), receive);

    const QList<QStringList> drec{{"1", "2025-04-05", "1", t, "RAM O'NEIL", "755", "0", "0", "0", "755", " ", "CASH",
                                   "755", "0", " ", " ", " ", "12"}};
    EXPECT_EQ(env.rows(YearEnv::yt("DREC"), DrecColumns), drec);

    // The debit rows carry the payment account's group, the credit rows the payer's word;
    // money taken without bank details names no cheque but the receipt and the bill.
    const QString chq = QStringLiteral("RECEIPT NO. 1 AGAINST BILL NO. 1");
    // Each line posts a pair, a debit to the payment account and a credit to the payer, and each
    // row names the other side in ac_name1. The UPI line also debits CASH, because the account
    // comes from the receipt's payMode and not from the line's type.
    const QList<QStringList> ledger{
        {"1", "1", "2025-04-05", "CASH", chq, "500", "0", "12", "Cash in Hands", "RECEIVE", "1", "RAM O'NEIL"},
        {"1", "1", "2025-04-05", "RAM O'NEIL", chq, "0", "500", "12", "Sundry Debtors", "RECEIVE", "1", "CASH"},
        {"1", "1", "2025-04-05", "CASH", chq, "255", "0", "12", "Cash in Hands", "RECEIVE", "1", "RAM O'NEIL"},
        {"1", "1", "2025-04-05", "RAM O'NEIL", chq, "0", "255", "12", "Sundry Debtors", "RECEIVE", "1", "CASH"}};
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), ReceiptLedgerColumns, ReceiptRowsOnly), ledger);
    // Summed over the whole ledger without the filter, so postings beside the receipt's must
    // balance too.
    EXPECT_DOUBLE_EQ(ledgerSum("DEBIT"), ledgerSum("CREDIT"));

    EXPECT_EQ(billPayment(), (QStringList{"1755", "0"}));
}

TEST_F(ReceiptSave, AReSaveTakesTheOldAmountsOffTheBillsFirst)
{
    ASSERT_TRUE(save(twoLines()));
    Receipt changed = twoLines();
    changed.lines = {{"CHEQUE", "300", "1"}};
    changed.payMode = "STATE BANK";
    changed.bank = " SBI ";
    changed.chequeNo = "4711";
    changed.chequeDate = "06/04/2025";
    changed.payment = money::Paise::fromRupees(300);
    const auto saved = save(changed, true);
    ASSERT_TRUE(saved) << saved.error().toStdString();
    EXPECT_EQ(saved->receiptNo, 1);
    // The old 755 comes off 1,755 first, leaving 1,000; the new 300 makes 1,300, and 455 of the
    // net 1,755 is due again. Without the first step the bill would show 2,055.
    EXPECT_EQ(billPayment(), (QStringList{"1300", "455"}));
    EXPECT_EQ(env.rows(YearEnv::yt("RECEIVE"), {"SL", "ITEM", "AMOUNT"}), (QList<QStringList>{{"1", "CHEQUE", "300"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("DREC"), {"gross", "PAY_MODE", "noteS", "DBANK", "DBKDT"}),
              (QList<QStringList>{{"300", "STATE BANK", "4711", " SBI ", "06/04/2025"}}));
    // Changed on a later day than the receipt's: its day keeps its rows, the day of the
    // change carries the difference, and the receipt's rows come to what it took now.
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"NAME", "DESCRIPTION", "DEBIT", "CREDIT", "m_group"},
                       ReceiptRowsOnly + " AND LRDATE > '2025-04-05'"),
              (QList<QStringList>{{"STATE BANK", "SBI  CHQ. 4711 06/04/2025", "300", "0", "Bank Accounts"},
                                  {"RAM O'NEIL", "SBI  CHQ. 4711 06/04/2025", "455", "0", "Sundry Debtors"},
                                  {"CASH", "RECEIPT NO. 1 AGAINST BILL NO. 1", "0", "755", "Cash in Hands"}}));
    // CASH is missing here because its 755 in and 755 out cancel; only accounts with something
    // left are listed.
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"NAME", "ROUND(SUM(DEBIT) - SUM(CREDIT), 2)"},
                       ReceiptRowsOnly + " GROUP BY NAME HAVING ROUND(SUM(DEBIT) - SUM(CREDIT), 2) <> 0", "NAME"),
              (QList<QStringList>{{"RAM O'NEIL", "-300"}, {"STATE BANK", "300"}}));
}

TEST_F(ReceiptSave, ANewReceiptNeverReplacesAStoredOneOfItsProposedNumber)
{
    ASSERT_TRUE(save(twoLines()));
    Receipt stale = twoLines();
    stale.lines = {{"CASH", "100", ""}};
    stale.payment = money::Paise::fromRupees(100);
    // twoLines proposes number 1, which is taken. Not being marked as loaded, the receipt moves on
    // to 2.
    const auto saved = save(stale);
    ASSERT_TRUE(saved) << saved.error().toStdString();
    EXPECT_EQ(saved->receiptNo, 2);
    EXPECT_EQ(env.rows(YearEnv::yt("DREC"), {"BILL_NO", "gross"}), (QList<QStringList>{{"1", "755"}, {"2", "100"}}));
    // A line without a bill number pays no bill.
    EXPECT_EQ(billPayment(), (QStringList{"1755", "0"}));
}

TEST_F(ReceiptSave, EachRefusalWritesNothing)
{
    // With a receipt already stored, a refusal that came too late would show, either as old rows
    // removed or as new ones added.
    ASSERT_TRUE(save(twoLines()));
    const auto before = env.rows(YearEnv::yt("LEDGER"), ReceiptLedgerColumns);
    struct Case
    {
        const char* why;
        std::function<void(Receipt&)> change;
        QString message;
    };
    const Case cases[] = {
        {"no date", [](Receipt& r) { r.date = {}; }, ReceiptDateNotCorrect},
        // The cheque's date is a day as its date box shows one, or nothing.
        {"a cheque date without its strokes", [](Receipt& r) { r.chequeDate = "30122026"; },
         "CHEQUE DATE \"30122026\" IS NOT VALIED: TYPE IT AS DD/MM/YYYY, OR LEAVE THE BOX EMPTY"},
        {"no counted line", [](Receipt& r) { r.lines = {{"CASH", money::Paise(), 0}, {"", money::Paise(), 0}}; }, NoReceiptLine},
        {"no name", [](Receipt& r) { r.name = "  "; }, ReceiptNameMissing},
        {"the cash account as payer", [](Receipt& r) { r.name = "cash"; }, payerIsPaymentAccount("cash")},
        {"no payment account", [](Receipt& r) { r.payMode.clear(); }, PaymentModeMissing},
        {"a payment account the year lacks", [](Receipt& r) { r.payMode = "PETTY"; }, PaymentModeMissing},
        {"a line without a payment type", [](Receipt& r) { r.lines = {{"CASH", "600", "1"}, {" ", "300", ""}}; },
         paymentTypeMissing(2)},
        {"a payment below the lines", [](Receipt& r) { r.payment = money::Paise::fromRupees(600); }, paymentNotTotal(600, 900)},
        {"a payment a paisa above the lines", [](Receipt& r) { r.payment = money::Paise::fromRupees(900.01); },
         paymentNotTotal(900.01, 900)},
    };
    for (const Case& c : cases) {
        // Starts from a receipt that would save, one line of 900 paid in full, and lets the case
        // break one thing. The change runs last because some cases replace the lines or the
        // payment. The lines of 600 and 300 still come to 900, so that only the blank type is left
        // to refuse.
        Receipt r = twoLines();
        r.lines = {{"CASH", "900", "1"}};
        r.payment = money::Paise::fromRupees(900);
        c.change(r);
        // Saved as loaded, so that it aims at the stored receipt 1 and would replace its rows if
        // it were let through.
        const auto saved = save(r, true);
        EXPECT_FALSE(saved) << c.why;
        EXPECT_EQ(saved.error(), c.message) << c.why;
        EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), ReceiptLedgerColumns), before) << c.why;
        EXPECT_EQ(env.rows(YearEnv::yt("RECEIVE"), {"AMOUNT"}), (QList<QStringList>{{"500"}, {"255"}})) << c.why;
        EXPECT_EQ(billPayment(), (QStringList{"1755", "0"})) << c.why;
    }
}

TEST_F(ReceiptSave, ALinePaysOnlyABillOfItsPayer)
{
    // OPD bill 2 is another patient's; IPD bill 3 is the bill of admission 12, the payer's.
    OpdBill other;
    other.billNo = 2;
    other.date = QDate(2025, 4, 3);
    other.name = "SUNITA PATIL";
    other.lines = {{"ECG", "1", "630", "630.00", ""}};
    other.payMode = "CASH";
    other.paid = money::Paise::wholeRupees(630);
    {
        db::Tx tx(db::data());
        ASSERT_TRUE(saveOpdBill(tx, Year, other, billnumber::LoadedFrom()) && tx.commit());
    }
    // An IPD bill belongs to its payer through the admission number: payer code 12 may pay this
    // one, while 14 is refused although the name is the same.
    env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, PAT_NAME, ADNO, net_amount) VALUES (3, 'RAM O''NEIL', '12', 2230)")
                 .arg(YearEnv::yt("FEESALE")));
    // OPD bill 4 was the payer's, and is deleted.
    OpdBill deleted = other;
    deleted.billNo = 4;
    // The deleted bill carries the payer's own name, so its deletion is the only reason left to
    // refuse it.
    deleted.name = "RAM O'NEIL";
    {
        db::Tx tx(db::data());
        ASSERT_TRUE(saveOpdBill(tx, Year, deleted, billnumber::LoadedFrom()) && tx.commit());
        db::Tx del(db::data());
        ASSERT_TRUE(deleteOtherCharges(del, Year, 4, db::employee(), "ADMIN") && del.commit());
    }
    // The refusal names the day of the deletion, which depends on when the test runs, so the
    // expected text is built from actDay and not from a fixed date.
    const auto deletedOn = accounts::actDay(db::data(), Year, {});
    ASSERT_TRUE(deletedOn.ok());
    auto bills = [this] { return env.rows(YearEnv::yt("DSALE"), {"BILL_NO", "payment", "dues"}); };
    const auto before = bills();
    struct Case
    {
        const char* why;
        const char* billNo;
        const char* payerCode;
        QString refusal; // empty: saved
    };
    const Case cases[] = {
        {"another patient's OPD bill", "2", "12", notPayersBill(2, "RAM O'NEIL")},
        {"a number that names no bill", "9", "12", notPayersBill(9, "RAM O'NEIL")},
        {"the IPD bill of another admission", "3", "14", notPayersBill(3, "RAM O'NEIL")},
        {"the payer's deleted OPD bill", "4", "12",
         "OPD BILL NO. 4 WAS DELETED ON " + deletedOn->toString("dd/MM/yyyy") + ": A RECEIPT CANNOT PAY IT"},
        {"the IPD bill of the payer's admission", "3", "12", {}},
    };
    for (const Case& c : cases) {
        Receipt r = twoLines();
        r.payerCode = QLatin1String(c.payerCode);
        r.lines = {{"BILL PAYMENT", "2,230", QLatin1String(c.billNo)}};
        r.payment = money::Paise::fromRupees(2230);
        const auto saved = save(r);
        EXPECT_EQ(saved ? QString() : saved.error(), c.refusal) << c.why;
        // The accepted case has to stand last: RECEIVE is empty until then and holds one row after
        // it, which a refused case placed behind it would find.
        EXPECT_EQ(env.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(YearEnv::yt("RECEIVE"))).toInt(),
                  c.refusal.isEmpty() ? 1 : 0)
            << c.why;
        // No OPD bill moves: not another patient's, and an IPD bill is paid by the stay's receipts.
        EXPECT_EQ(bills(), before) << c.why;
    }
    // The payer's own OPD bill takes the money, its name matched whatever its case.
    Receipt own = twoLines();
    own.name = "ram o'neil";
    own.lines = {{"BILL PAYMENT", "755", "1"}};
    own.payment = money::Paise::fromRupees(755);
    // Replaces receipt 1, which the last case above stored against the IPD bill, and puts its
    // money on OPD bill 1: 1,000 + 755 = 1,755.
    ASSERT_TRUE(save(own, true));
    EXPECT_EQ(billPayment(), (QStringList{"1755", "0"}));
}

TEST_F(ReceiptSave, AStatementFailingMidSaveLeavesTheOldReceipt)
{
    ASSERT_TRUE(save(twoLines()));
    // Stops the save at its header row. Other tables may have been changed by then, so finding the
    // old rows below shows that the save is undone as a whole.
    env.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                 .arg(YearEnv::yt("DREC")));
    Receipt changed = twoLines();
    changed.lines = {{"CASH", "100", "1"}};
    changed.payment = money::Paise::fromRupees(100);
    const auto saved = save(changed, true);
    ASSERT_FALSE(saved);
    EXPECT_TRUE(saved.error().startsWith("THE RECEIPT WAS NOT SAVED: ")) << saved.error().toStdString();
    EXPECT_EQ(env.rows(YearEnv::yt("RECEIVE"), {"AMOUNT"}), (QList<QStringList>{{"500"}, {"255"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("DREC"), {"gross"}), (QList<QStringList>{{"755"}}));
    // Two lines with two postings each, all from the first save; nothing of the 100 was posted.
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"DEBIT"}, ReceiptRowsOnly).size(), 4);
    EXPECT_EQ(billPayment(), (QStringList{"1755", "0"}));
}

TEST_F(ReceiptSave, AFigurePastThePaisaIsRefusedWhereTheLineIsReadAndPaiseArePostedStoredAndPaidAsReceived)
{
    // The line reads its amount as the AMOUNT cell does: a third decimal is refused,
    // never rounded to a paisa nobody typed.
    const auto past = hospital::ReceiptLine::read("CASH", "1,000.505", "1");
    ASSERT_FALSE(past);
    EXPECT_EQ(past.error(), "AMOUNT \"1,000.505\" GOES BEYOND THE PAISA: TYPE AT MOST TWO DECIMALS");
    Receipt r = twoLines();
    // Only the first line names a bill. The receipt comes to 1,000.76, but bill 1 gets just
    // 1,000.51 of it.
    r.lines = {{"CASH", "1,000.51", "1"}, {"UPI", "0.25", ""}};
    r.payment = money::Paise::fromRupees(1000.76);
    const auto saved = save(r);
    ASSERT_TRUE(saved) << saved.error().toStdString();
    EXPECT_EQ(env.rows(YearEnv::yt("RECEIVE"), {"AMOUNT"}), (QList<QStringList>{{"1000.51"}, {"0.25"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("DREC"), {"gross", "net_amount", "payment", "dues"}),
              (QList<QStringList>{{"1000.76", "1000.76", "1000.76", "0"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"NAME", "DEBIT", "CREDIT"}, ReceiptRowsOnly),
              (QList<QStringList>{{"CASH", "1000.51", "0"},
                                  {"RAM O'NEIL", "0", "1000.51"},
                                  {"CASH", "0.25", "0"},
                                  {"RAM O'NEIL", "0", "0.25"}}));
    // The bill's payment moves by the amount posted against it.
    EXPECT_EQ(billPayment(), (QStringList{"2000.51", "-245.51"}));
    // A re-save takes the paise off again first.
    r.lines = {{"CASH", "755", "1"}};
    r.payment = money::Paise::fromRupees(755);
    // 2,000.51 less the old 1,000.51 plus the new 755 comes to 1,755 exactly, with no paisa left
    // over.
    ASSERT_TRUE(save(r, true));
    EXPECT_EQ(billPayment(), (QStringList{"1755", "0"}));
}

TEST_F(ReceiptSave, TheNetIsTheLinesLessTheDiscountToThePaisa)
{
    // A receipt's net is the money its lines come to: an exact half rupee after the
    // discount stays as it is.
    const struct
    {
        const char* amount;
        double percent;
        QStringList drec; // gross, discount, net_amount, dues
    } cases[] = {
        {"4,399.44", 10, {"4399.44", "439.94", "3959.5", "-439.94"}},
        {"2,123.68", 5, {"2123.68", "106.18", "2017.5", "-106.18"}},
        {"1,001.00", 50, {"1001", "500.5", "500.5", "-500.5"}},
    };
    int no = 0;
    // 10 percent of 4,399.44 is 439.944, stored as 439.94, and the net is 3,959.50. The payment is
    // the full gross, so the dues are the net less that: 3,959.50 - 4,399.44 = -439.94.
    for (const auto& c : cases) {
        Receipt r = twoLines();
        // A number of its own for each case keeps the receipts apart, and the WHERE below picks
        // out the one just saved.
        r.receiptNo = ++no;
        r.lines = {{"CASH", QLatin1String(c.amount), ""}};
        r.discountPercent = c.percent;
        // The payment has to match the sum of the lines before the discount, or the save refuses
        // it, so it is taken from the same text with the commas removed.
        r.payment = money::Paise::fromRupees(numtext::val(QString(QLatin1String(c.amount)).remove(QLatin1Char(','))));
        ASSERT_TRUE(save(r)) << c.amount;
        EXPECT_EQ(env.rows(YearEnv::yt("DREC"), {"gross", "discount", "net_amount", "dues"},
                           QStringLiteral("WHERE BILL_NO = %1").arg(no)),
                  (QList<QStringList>{c.drec}))
            << c.amount;
    }
}

TEST_F(ReceiptSave, ANumberHoldingAReceiptVoucherOrACancelledReceiptIsNeverReplaced)
{
    ASSERT_TRUE(save(twoLines()));
    // Receipt voucher 2: its rows name accounts.
    env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, ac_NAME, DEBIT, CREDIT) VALUES "
                            "(2, '2025-04-06', 'CASH', 700, 0), (2, '2025-04-06', 'RAJ TRADERS', 0, 700)")
                 .arg(YearEnv::yt("RECEIVE")));
    const auto voucherRows =
        env.rows(YearEnv::yt("RECEIVE"), {"BILL_NO", "ac_NAME", "DEBIT", "CREDIT"}, "WHERE BILL_NO = 2");
    Receipt r = twoLines();
    r.receiptNo = 2;
    // Being marked as loaded is not enough to replace a number: the rows found under 2 belong to a
    // voucher, and they must come through unchanged.
    auto refused = save(r, true);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), voucherOwnNumber(2));
    EXPECT_EQ(env.rows(YearEnv::yt("RECEIVE"), {"BILL_NO", "ac_NAME", "DEBIT", "CREDIT"}, "WHERE BILL_NO = 2"),
              voucherRows);
    EXPECT_EQ(receiptNumberState(env.db(), Year, 2).value(), ReceiptNumber::Voucher);

    // The mark is set in RECEIVE alone, so the cancelled state is read from the lines' BREMARK and
    // needs no change in the header or the ledger.
    env.exec(QStringLiteral("UPDATE %1 SET BREMARK = 'CANCEL' WHERE BILL_NO = 1").arg(YearEnv::yt("RECEIVE")));
    EXPECT_EQ(receiptNumberState(env.db(), Year, 1).value(), ReceiptNumber::Cancelled);
    refused = save(twoLines(), true);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), cancelledRefusal("RECEIPT", 1));
    // The refusal comes before the old amounts are taken off, so bill 1 still holds the 755 of the
    // first save.
    EXPECT_EQ(billPayment(), (QStringList{"1755", "0"}));
    // No row carries number 3, so it is free to take.
    EXPECT_EQ(receiptNumberState(env.db(), Year, 3).value(), ReceiptNumber::Free);
}

// A receipt of an admission brings its IPD bill's stored payment and dues up to date,
// as one against an OPD bill does: bill 4 of admission 12, net 2,160, took nothing
// itself; 2,000 was received before it, the final 160 after. A re-save counts the
// receipt once, and the bill of another admission does not move.
TEST_F(ReceiptSave, AReceiptOfAnAdmissionBringsItsIpdBillsPaymentAndDuesUpToDate)
{
    // Bill 5 of admission 14 is there for comparison: its figures must stay the same through all
    // three saves.
    env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, PAT_NAME, ADNO, net_amount, payment, dues, BILL_PAID) VALUES "
                            "(4, 'RAM O''NEIL', '12', 2160, 0, 2160, 0), (5, 'SITA', '14', 900, 0, 900, 0)")
                 .arg(YearEnv::yt("FEESALE")));
    const auto ipdBills = [this] { return env.rows(YearEnv::yt("FEESALE"), {"BILL_NO", "payment", "dues"}); };
    // The advance names no bill at all. The payer's code 12 alone ties it to bill 4, whose dues
    // fall to 2,160 - 2,000 = 160.
    Receipt advance = twoLines();
    advance.lines = {{"CASH", "2,000", ""}};
    advance.payment = money::Paise::fromRupees(2000);
    ASSERT_TRUE(save(advance));
    EXPECT_EQ(ipdBills(), (QList<QStringList>{{"4", "2000", "160"}, {"5", "0", "900"}}));
    Receipt last = twoLines();
    last.receiptNo = 2;
    // This line does name IPD bill 4. Its 160 must count once, not once for the bill and again for
    // the admission: 2,000 + 160 = 2,160.
    last.lines = {{"CASH", "160", "4"}};
    last.payment = money::Paise::fromRupees(160);
    ASSERT_TRUE(save(last));
    EXPECT_EQ(ipdBills(), (QList<QStringList>{{"4", "2160", "0"}, {"5", "0", "900"}}));
    // Saving the same receipt again must leave 2,160; adding it without taking the stored one off
    // would give 2,320.
    ASSERT_TRUE(save(last, true));
    EXPECT_EQ(ipdBills(), (QList<QStringList>{{"4", "2160", "0"}, {"5", "0", "900"}}));
    EXPECT_EQ(billPayment(), (QStringList{"1000", "755"})) << "the OPD bill of the same payer is not named";
}

} // namespace
