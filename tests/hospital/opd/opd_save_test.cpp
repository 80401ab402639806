// The OPD bill's store: lines, totals, ledger rows and the patient's account land
// whole and balanced; a re-save replaces the bill; a new bill never takes a stored
// number; a failing statement or a refusal leaves nothing behind.
#include "core/numtext.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/tx.h"
#include "hospital/opd/opd_save.h"
#include "yearenv.h"

#include <QSqlQuery>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The OPD bill's save is run against a year's tables and read back row by row. A test starts from
// one sample bill, changes what it needs and saves it inside a transaction, as a new bill or as
// one loaded earlier. The column lists here fix the order in which a table is read, so the
// expected rows further down match them by position. Some tests save several times, because a
// re-save, a taken number or a returning patient shows up in what the earlier save stored. The
// last test needs no database: it checks how the text of a line's cells becomes figures.
const QStringList SalesColumns{"BILL_NO", "BILL_DT", "TIME",   "TBL_NO", "WT_NAME", "SL",    "ICODE", "ITEM",  "QTY",
                               "RATE",    "AMOUNT",  "TAX",    "DFNAME", "DAD1",    "DCLASS", "DBLANK", "DAD3", "D_MOB"};
// Expected rows are positional: moving a name here shifts the cells it is compared with. The blood
// pressure of the bill is read back from noteS, the address from DADD1.
const QStringList DsaleColumns{"BILL_NO",  "BILL_DT", "TBL_NO",  "TIME",   "WT_NAME", "gross",  "discp",
                               "discount", "sv_amt",  "net_amount", "noteS", "PAY_MODE", "payment", "dues",
                               "DBLANK",   "DR_NAME", "D_MOB",   "DADD1",  "D_AGE_SEX", "D_WEIGHT"};
// etype tells whose row it is: the OPD bill's rows carry OPD, and another document may use the
// same BILL_NO under its own etype. ac_name1 holds the patient on the charge, discount and money
// rows alike.
const QStringList LedgerColumns{"BILL_NO", "LRDATE", "NAME",  "DESCRIPTION", "DEBIT",   "CREDIT",
                                "m_group", "etype",  "VOUCHER", "ac_name1"};
// The text columns that the bill does not fill are expected as one blank, not as NULL or an empty
// string.
const QStringList AccountColumns{"NAME", "CODE", "AC_GROUP", "OP_BAL", "ADC",     "ADD1",    "ADD2",
                                 "ADD3", "ADD4", "TEL",      "FAX",    "MOBILE",  "EMAIL",   "CP",
                                 "IT_PAN", "LST", "CST",     "TIN",    "ENTRY_TY"};

class OpdSave : public YearTest
{
protected:
    // The groups named on the bill's ledger rows and the CASH account must stand before a save: a
    // payment to an account that does not exist is refused.
    OpdSave()
    {
        env.exec("DELETE FROM GP");
        // Only the first element spells out std::pair; the list's type is deduced from it and the
        // braces after it convert to that type.
        for (const auto& [name, side] : {std::pair{"Cash in Hands", "D"}, {"Income(Indirect)", "C"},
                                          {"Sundry Debtors", "D"}, {"Expence (Indirect)", "D"}})
            env.exec("INSERT INTO GP (NAME, A_GROUP) VALUES (?, ?)", {QLatin1String(name), QLatin1String(side)});
        env.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES ('CASH', 'Cash in Hands')")
                     .arg(YearEnv::yt("ACCOUNT")));
    }

    // Four grid rows, three stored (the note row has no amount): 300 + 1,200 + 450 =
    // 1,950, 10 % off (195), net 1,755, 1,000 paid in cash, 755 due.
    static hospital::OpdBill threeLineBill()
    {
        hospital::OpdBill b;
        // For a new bill this is a proposal that the save may move on; for a loaded one it names
        // the bill to replace.
        b.billNo = 1;
        b.date = QDate(2025, 4, 2);
        b.name = "RAM O'NEIL";
        b.ageSex = "40/M";
        b.address1 = "MAIN ROAD";
        b.mobile = "98300";
        b.bloodPressure = "120/80";
        b.doctor = "DR SEN";
        // The cells are text as the grid shows them: name, quantity, rate, amount, tax. The amount
        // may hold grouped digits, as in 2 x 600 = "1,200.00".
        b.lines = {{"CONSULTATION", "1", "300", "300.00", ""},
                   {"NOTE", "", "", "", ""},
                   {"DRESSING", "2", "600", "1,200.00", ""},
                   {"X-RAY", "1", "450", "450.00", ""}};
        b.discountPercent = 10;
        b.payMode = "CASH";
        b.paid = money::Paise::wholeRupees(1000);
        return b;
    }

    // With loaded false the save is told 0, meaning a new bill that gets a free number. With
    // loaded true it is told the bill's own number and replaces what is stored under it.
    Result<hospital::SavedBill> saveBill(const hospital::OpdBill& b, bool loaded = false)
    {
        db::Tx tx(db::data());
        auto saved =
            hospital::saveOpdBill(tx, Year, b, billnumber::LoadedFrom(loaded ? b.billNo : 0));
        // The commit is reached only after a successful save, and a commit that fails is handed
        // back as the error in place of the saved bill. After a refusal the transaction ends
        // uncommitted.
        if (saved)
            if (Status s = tx.commit(); !s)
                return s;
        return saved;
    }

    // SQLite's TOTAL gives 0.0 for an empty table where SUM gives NULL. It adds up the whole
    // ledger, so with several bills stored it is no longer one bill's figure.
    double sumOf(const char* column) const
    {
        return env.scalar(QStringLiteral("SELECT TOTAL(%1) FROM %2").arg(column, YearEnv::yt("LEDGER"))).toDouble();
    }
    int rowsOf(const char* base) const { return env.count(schema::yearName(Year, QLatin1String(base))); }
    // Holds only for a test that has saved nothing yet, since it counts whole tables. The ACCOUNT
    // count also catches a patient or discount account left by a refused save.
    void expectNothingStored() const
    {
        EXPECT_EQ(rowsOf("SALES"), 0);
        EXPECT_EQ(rowsOf("DSALE"), 0);
        EXPECT_EQ(rowsOf("LEDGER"), 0);
        EXPECT_EQ(rowsOf("ACCOUNT"), 1); // the cash account only
    }
};

// The first save is compared cell by cell in all four tables. Two more bills for the same patient
// then show when the account's mobile is kept and when it is filled.
TEST_F(OpdSave, AThreeLineBillWithDiscountAndPaymentLandsWholeAndBalanced)
{
    const auto saved = saveBill(threeLineBill());
    ASSERT_TRUE(saved) << saved.error().toStdString();
    EXPECT_EQ(saved->billNo, 1);
    // The bill carries no time of its own, so the one the save reports is taken here and must
    // stand in the SALES and DSALE rows alike.
    const QString t = saved->time;
    EXPECT_FALSE(t.isEmpty());

    const QList<QStringList> sales{
        {"1", "2025-04-02", t, "1", "RAM O'NEIL", "1", "", "CONSULTATION", "1", "300", "300", "0", "MAIN ROAD", " ",
         "DR SEN", " ", " ", "98300"},
        // A named line without an amount is kept as typed, never dropped without a word;
        // it posts nothing.
        {"1", "2025-04-02", t, "1", "RAM O'NEIL", "2", "", "NOTE", "0", "0", "0", "0", "MAIN ROAD", " ", "DR SEN",
         " ", " ", "98300"},
        {"1", "2025-04-02", t, "1", "RAM O'NEIL", "3", "", "DRESSING", "2", "600", "1200", "0", "MAIN ROAD", " ",
         "DR SEN", " ", " ", "98300"},
        {"1", "2025-04-02", t, "1", "RAM O'NEIL", "4", "", "X-RAY", "1", "450", "450", "0", "MAIN ROAD", " ", "DR SEN",
         " ", " ", "98300"}};
    EXPECT_EQ(env.rows(YearEnv::yt("SALES"), SalesColumns), sales);

    const QList<QStringList> dsale{{"1", "2025-04-02", "1", t, "RAM O'NEIL", "1950", "10", "195", "0", "1755",
                                    "120/80", "CASH", "1000", "755", " ", "DR SEN", "98300", "MAIN ROAD", "40/M",
                                    " "}};
    EXPECT_EQ(env.rows(YearEnv::yt("DSALE"), DsaleColumns), dsale);

    // Credits are the charges, 300 + 1,200 + 450 = 1,950. Debits are the discount, the cash and
    // the dues, 195 + 1,000 + 755 = 1,950. The NOTE line has no row because it has no amount.
    const QList<QStringList> ledger{
        {"1", "2025-04-02", "CONSULTATION", " ", "0", "300", "Income(Indirect)", "OPD", "1", "RAM O'NEIL"},
        {"1", "2025-04-02", "DRESSING", " ", "0", "1200", "Income(Indirect)", "OPD", "1", "RAM O'NEIL"},
        {"1", "2025-04-02", "X-RAY", " ", "0", "450", "Income(Indirect)", "OPD", "1", "RAM O'NEIL"},
        {"1", "2025-04-02", "DISCOUNT ALLOWED", " ", "195", "0", "Expence (Indirect)", "OPD", "1", "RAM O'NEIL"},
        // The money rows name the bill, not the B.P. box.
        {"1", "2025-04-02", "CASH", "OPD BILL NO. 1", "1000", "0", "Cash in Hands", "OPD", "1", "RAM O'NEIL"},
        {"1", "2025-04-02", "RAM O'NEIL", "OPD BILL NO. 1", "755", "0", "Sundry Debtors", "OPD", "1", "RAM O'NEIL"}};
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), LedgerColumns), ledger);
    EXPECT_DOUBLE_EQ(sumOf("DEBIT"), sumOf("CREDIT"));

    // The bill's mobile goes with the account, for the debtor list.
    const QList<QStringList> patient{{"RAM O'NEIL", " ", "Sundry Debtors", "0", "D", "MAIN ROAD", " ", " ", " ",
                                      " ", " ", "98300", " ", " ", " ", " ", " ", " ", " "}};
    EXPECT_EQ(env.rows(YearEnv::yt("ACCOUNT"), AccountColumns, "WHERE NAME = 'RAM O''NEIL'"), patient);
    // The fixture made no such account, so the save has to open it for the discount row.
    EXPECT_EQ(env.rows(YearEnv::yt("ACCOUNT"), {"NAME"}, "WHERE NAME = 'DISCOUNT ALLOWED'").size(), 1);

    // A returning patient keeps one account, and the mobile it holds.
    hospital::OpdBill again = threeLineBill();
    again.billNo = 2;
    // A different mobile on a later bill must not overwrite the 98300 that the account already
    // holds.
    again.mobile = "70000";
    ASSERT_TRUE(saveBill(again));
    EXPECT_EQ(env.rows(YearEnv::yt("ACCOUNT"), {"NAME", "MOBILE"}, "WHERE NAME = 'RAM O''NEIL'"),
              (QList<QStringList>{{"RAM O'NEIL", "98300"}}));
    // An account made before its mobile was known takes the next bill's.
    env.exec("UPDATE " + YearEnv::yt("ACCOUNT") + " SET MOBILE = ' ' WHERE NAME = 'RAM O''NEIL'");
    // A single blank counts as no mobile, so this bill's 70000 is taken over.
    again.billNo = 3;
    ASSERT_TRUE(saveBill(again));
    EXPECT_EQ(env.rows(YearEnv::yt("ACCOUNT"), {"MOBILE"}, "WHERE NAME = 'RAM O''NEIL'"),
              (QList<QStringList>{{"70000"}}));
}

// The user is stored on the bill's row and on all four of its line rows, the NOTE line included,
// so a filter on either table finds the bill.
TEST_F(OpdSave, TheUserAndPaymentAccountAreStoredForTheRegisterFilters)
{
    hospital::OpdBill b = threeLineBill();
    b.user = "ASHA";
    ASSERT_TRUE(saveBill(b));
    EXPECT_EQ(env.rows(YearEnv::yt("DSALE"), {"D_USER", "D_PAY_TY"}), QList<QStringList>({{"ASHA", "CASH"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("SALES"), {"D_USER"}), QList<QStringList>({{"ASHA"}, {"ASHA"}, {"ASHA"}, {"ASHA"}}));
}

TEST_F(OpdSave, AnExtraAmountAndARoundingBalanceTheLedgerAndOverpaymentIsRefused)
{
    hospital::OpdBill b = threeLineBill();
    // One percent of 1,950 is 19.50, so this percentage gives 195.40 exactly to the paisa. The
    // 0.40 that rounds 1,754.60 up to 1,755 has to be posted as well, or the ledger would not
    // balance.
    b.discountPercent = 195.4 / 19.5; // 195.40 off: after discount 1,754.6 becomes 1,755
    b.extra = money::Paise::wholeRupees(20);
    // An OPD bill takes no advance: a payment above the net amount writes nothing.
    b.paid = money::Paise::wholeRupees(1800);
    const auto over = saveBill(b);
    ASSERT_FALSE(over);
    // The limit is the final net, after the rounding and the extra: 1,755 + 20 = 1,775. A payment
    // of 1,800 is 25 above it.
    EXPECT_EQ(over.error(), hospital::paymentAboveNet(money::Paise::wholeRupees(1800), money::Paise::wholeRupees(1775)));
    EXPECT_EQ(env.count(schema::yearName(Year, "DSALE")) + env.count(schema::yearName(Year, "LEDGER")), 0);

    // A payment equal to the net is the highest one taken. It leaves no dues, hence no row for the
    // patient in the ledger.
    b.paid = money::Paise::wholeRupees(1775);
    const auto saved = saveBill(b);
    ASSERT_TRUE(saved) << saved.error().toStdString();
    EXPECT_EQ(saved->net.rupees(), 1775);
    EXPECT_EQ(saved->dues.rupees(), 0);
    // Both sides come to 1,970.40: 195.40 + 1,775 against 1,950 + 20 + 0.40. They are sums of
    // doubles, so they are compared with a tolerance.
    EXPECT_NEAR(sumOf("DEBIT"), sumOf("CREDIT"), 0.001);
    const QStringList names{"NAME", "DEBIT", "CREDIT"};
    // The first three rows are the charges; the rows of interest follow them.
    const auto tail = env.rows(YearEnv::yt("LEDGER"), names).mid(3);
    // ROUND OFF is left out because its 0.4 needs a tolerance. It stands third in the ledger, so
    // the cash row is want[2] but tail[3].
    const QList<QStringList> want{{"DISCOUNT ALLOWED", "195.4", "0"}, {"EXTRA CHARGES", "0", "20"},
                                  {"CASH", "1775", "0"}};
    ASSERT_EQ(tail.size(), 4);
    EXPECT_EQ(tail[0], want[0]);
    EXPECT_EQ(tail[1], want[1]);
    EXPECT_EQ(tail[2][0], "ROUND OFF");
    EXPECT_NEAR(tail[2][2].toDouble(), 0.4, 1e-9);
    EXPECT_EQ(tail.mid(3), want.mid(2));
}

// The sample bill is dated in the past, so its first re-save counts as a change on a later day.
// The second half repeats the change on a bill dated today.
TEST_F(OpdSave, AReSaveWithFewerLinesLeavesOnlyTheNewRowsAndALaterDayItsDifference)
{
    ASSERT_TRUE(saveBill(threeLineBill()));
    // Taken before the change, to prove that the rows of the bill's own day are not touched by it.
    const QList<QStringList> firstDay = env.rows(YearEnv::yt("LEDGER"), LedgerColumns);
    hospital::OpdBill fewer = threeLineBill();
    fewer.lines = {{"CONSULTATION", "1", "500", "500.00", ""}};
    fewer.discountPercent = 0;
    fewer.paid = money::Paise::wholeRupees(500);
    const auto saved = saveBill(fewer, true);
    ASSERT_TRUE(saved) << saved.error().toStdString();
    EXPECT_EQ(saved->billNo, 1);
    EXPECT_EQ(env.rows(YearEnv::yt("SALES"), {"SL", "ITEM", "AMOUNT"}),
              (QList<QStringList>{{"1", "CONSULTATION", "500"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("DSALE"), {"gross", "net_amount", "dues"}),
              (QList<QStringList>{{"500", "500", "0"}}));
    // Changed on a later day than the bill's: its day keeps what it posted, and the day of
    // the change carries the difference, so the bill's rows come to its new figures.
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), LedgerColumns, "WHERE LRDATE = '2025-04-02'"), firstDay);
    // Per account over both days: CASH 1,000 - 500 = 500, CONSULTATION -300 - 200 = -500.
    // DRESSING, X-RAY, the discount and the patient cancel to 0 and drop out. Rounding keeps a
    // tiny remainder of the doubles from passing as a difference.
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"NAME", "ROUND(SUM(DEBIT) - SUM(CREDIT), 2)"},
                       "GROUP BY NAME HAVING ROUND(SUM(DEBIT) - SUM(CREDIT), 2) <> 0", "NAME"),
              (QList<QStringList>{{"CASH", "500"}, {"CONSULTATION", "-500"}}));

    // On the bill's own day the rows are replaced.
    hospital::OpdBill today = threeLineBill();
    today.billNo = 2;
    today.date = QDate::currentDate();
    ASSERT_TRUE(saveBill(today));
    fewer.billNo = 2;
    fewer.date = today.date;
    ASSERT_TRUE(saveBill(fewer, true));
    // Two rows are left out of the six first posted: with no discount and no dues there is nothing
    // else to post.
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"NAME", "DEBIT", "CREDIT"}, "WHERE BILL_NO = 2"),
              (QList<QStringList>{{"CONSULTATION", "0", "500"}, {"CASH", "500", "0"}}));
}

TEST_F(OpdSave, AnotherDocumentsLedgerRowsOfTheSameNumberStay)
{
    // A balanced receipt under the same number 1. Clearing the ledger by BILL_NO alone would take
    // these two rows along with the bill's.
    env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, NAME, DEBIT, CREDIT, etype) VALUES (1, 'CASH', 40, 0, 'RECEIPT'), "
                            "(1, 'RAM', 0, 40, 'RECEIPT')")
                 .arg(YearEnv::yt("LEDGER")));
    ASSERT_TRUE(saveBill(threeLineBill()));
    // The re-save is the step that replaces ledger rows, so the receipt has to outlast this one
    // too.
    ASSERT_TRUE(saveBill(threeLineBill(), true));
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"etype"}, "WHERE etype = 'RECEIPT'").size(), 2);
}

TEST_F(OpdSave, AProposedNumberTakenMeanwhileMovesToTheNextFreeOne)
{
    ASSERT_TRUE(saveBill(threeLineBill()));
    const auto second = saveBill(threeLineBill()); // proposed 1, stored meanwhile
    ASSERT_TRUE(second) << second.error().toStdString();
    EXPECT_EQ(second->billNo, 2);
    EXPECT_EQ(env.rows(YearEnv::yt("DSALE"), {"BILL_NO"}), (QList<QStringList>{{"1"}, {"2"}}));
    // The ledger must follow the number finally given, not the proposed one: one cash row under 1
    // and one under 2.
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"BILL_NO"}, "WHERE NAME = 'CASH'"), (QList<QStringList>{{"1"}, {"2"}}));
}

// 32767 is the largest signed 16-bit integer, so a 16-bit number anywhere on the way would fail at
// the next bill.
TEST_F(OpdSave, ABusyYearNumbersItsBillsPast32767)
{
    hospital::OpdBill b = threeLineBill();
    b.billNo = 32767;
    ASSERT_TRUE(saveBill(b));
    const auto next = saveBill(b); // proposed 32767, taken: the next is 32768
    ASSERT_TRUE(next) << next.error().toStdString();
    EXPECT_EQ(next->billNo, 32768);
    for (const char* base : {"SALES", "DSALE", "LEDGER"})
        EXPECT_FALSE(env.rows(YearEnv::yt(base), {"BILL_NO"}, "WHERE BILL_NO = 32768").isEmpty()) << base;
}

TEST_F(OpdSave, AFailingStatementMidSaveLeavesNothingOfTheSaveBehind)
{
    ASSERT_TRUE(saveBill(threeLineBill()));
    const auto before = env.rows(YearEnv::yt("LEDGER"), LedgerColumns);
    // The trigger makes the insert of the bill's total row fail, whatever the save has written
    // before it.
    env.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                 .arg(YearEnv::yt("DSALE")));

    hospital::OpdBill other = threeLineBill();
    other.name = "NEW PATIENT";
    // The test holds the transaction itself, since saveBill would not commit after a failure.
    // Committing it below would make any leftover permanent, so the save must have undone its own
    // work.
    db::Tx outer(db::data());
    const auto saved =
        hospital::saveOpdBill(outer, Year, other, billnumber::LoadedFrom(other.billNo));
    ASSERT_FALSE(saved);
    EXPECT_TRUE(saved.error().startsWith("THE BILL WAS NOT SAVED: ")) << saved.error().toStdString();
    ASSERT_TRUE(outer.commit());

    EXPECT_EQ(rowsOf("SALES"), 4);
    EXPECT_EQ(rowsOf("DSALE"), 1);
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), LedgerColumns), before);
    EXPECT_TRUE(env.rows(YearEnv::yt("ACCOUNT"), {"NAME"}, "WHERE NAME = 'NEW PATIENT'").isEmpty());
}

TEST_F(OpdSave, RefusalsWriteNothing)
{
    struct Case
    {
        const char* what;
        std::function<void(hospital::OpdBill&)> change;
        QString message;
    };
    // Each change breaks the sample bill in a known way. Where two rules are broken, as with no
    // date and no lines, the expected message shows which is checked first.
    const QList<Case> cases{
        {"no date", [](hospital::OpdBill& b) { b.date = {}; }, hospital::DateNotCorrect},
        {"no date, no amount",
         [](hospital::OpdBill& b) {
             b.date = {};
             b.lines.clear();
         },
         hospital::DateNotCorrect},
        {"net 0",
         [](hospital::OpdBill& b) {
             b.lines.clear();
             b.discountPercent = 0;
             b.paid = {};
         },
         hospital::AmountNotAboveZero},
        {"discount of the whole", [](hospital::OpdBill& b) { b.discountPercent = 100; }, hospital::AmountNotAboveZero},
        // An extra amount over the discount keeps the net above 0: the percent alone is refused.
        {"a discount above 100",
         [](hospital::OpdBill& b) {
             // 150 % of 1,950 is 2,925, and 1,950 - 2,925 + 5,000 = 4,025 is above 0, so the check
             // on the net would let this through.
             b.discountPercent = 150;
             b.extra = money::Paise::wholeRupees(5000);
         },
         "DISCOUNT % \"150\" IS ABOVE 100: A DISCOUNT TAKES AT MOST THE WHOLE TOTAL"},
        {"an extra amount but no stored line",
         [](hospital::OpdBill& b) {
             // The extra gives a net of 50, yet no line carries an amount, so there is no charge
             // to post it with.
             b.lines = {{"NOTE", "", "", "", ""}};
             b.discountPercent = 0;
             b.extra = money::Paise::wholeRupees(50);
             b.paid = {};
         },
         hospital::NoChargeLine},
        {"paid without an account", [](hospital::OpdBill& b) { b.payMode.clear(); }, hospital::NoPaymentAccount},
        {"paid to an unknown account", [](hospital::OpdBill& b) { b.payMode = "NO SUCH"; },
         hospital::NoPaymentAccount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hospital::OpdBill b = threeLineBill();
        c.change(b);
        const auto saved = saveBill(b);
        // Stops at the first case that is accepted, because its rows would spoil the counts of the
        // cases after it.
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.error(), c.message);
        expectNothingStored();
    }
    // Pins the exact wording, the blank at the end included.
    EXPECT_EQ(hospital::AmountNotAboveZero, QStringLiteral("AMOUNT MUST BE > 0 "));
}

} // namespace

namespace {

// A line is read from its cells once, whole, into figures: grouped digits and paise are
// read exactly, and a text that is no figure is refused naming its column, never read
// as the number it starts with.
TEST(OpdLineRead, EveryCellIsReadWholeOrRefusedNamingIt)
{
    struct Case
    {
        const char *qty, *rate, *amount, *tax;
        hospital::OpdLine line;
        // Null means the line must be read; otherwise it is the column that the refusal has to
        // name first.
        const char* refusal;
    };
    // Figures are held in paise: "1,250.50" is 125050. Empty cells read as 0. In the later rows
    // one cell is wrong and the others are good, so the column named can only be that one.
    const Case cases[] = {
        {"2", "1,250.50", "2,501.00", "5", {"ECG", 2, money::Paise(125050), money::Paise(250100), 5}, nullptr},
        {"", "", "", "", {"ECG", 0, {}, {}, 0}, nullptr},
        {"12x", "200", "2,400", "0", {}, "QTY."},
        {"1", "150x", "150", "0", {}, "RATE"},
        {"1", "150", "abc", "0", {}, "AMOUNT"},
        {"1", "150", "150", "-5", {}, "TAX"},
        // A figure past the paisa is refused as its grid column refuses it, never rounded.
        {"1", "0.001", "0.00", "0", {}, "RATE"},
        {"1", "100", "0.001", "0", {}, "AMOUNT"},
        {"0.001", "100", "0.10", "0", {}, "QTY."},
        {"-1", "100", "100", "0", {}, "QTY."},
    };
    for (const Case& c : cases) {
        const auto read = hospital::OpdLine::read("ECG", c.qty, c.rate, c.amount, c.tax);
        if (!c.refusal) {
            ASSERT_TRUE(read) << c.qty << " " << c.rate;
            EXPECT_EQ(*read, c.line) << c.qty << " " << c.rate;
            continue;
        }
        ASSERT_FALSE(read) << c.refusal;
        EXPECT_TRUE(read.error().startsWith(QStringLiteral("%1 ").arg(QLatin1String(c.refusal))))
            << read.error().toStdString();
    }
}

} // namespace
