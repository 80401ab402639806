// The IPD bill's store: lines, totals and balanced ledger rows land whole; the stay's
// receipts are the payment and are not posted again; a re-save replaces the bill; a
// refusal or a failing statement leaves the stored bill as it was.
#include "ledgercheck.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/tx.h"
#include "hospital/ipd/ipd_save.h"
#include "qtprint.h"
#include "yearenv.h"

#include <QSqlQuery>
#include <functional>
#include <gtest/gtest.h>

namespace {

money::Paise stayAmount(double rupees) { return money::Paise::fromRupees(rupees); }

// The order matters: the expected rows below are joined from a header part of 10 cells, the line's
// own 7, a middle part of 8 and an end part of 8, which together match these 33 columns one by
// one.
const QStringList NfeeColumns{"BILL_NO", "BLDate",  "ADNO",    "ROLL",   "CLASS",     "SECTION",  "NAME",
                              "FNAME",   "ADD1",    "ADD2",    "FEENAME", "FEEF",     "FEETO",    "FEEMOD",
                              "FEEPM",   "MONTHNO", "AMOUNT",  "CATEGR", "BREMARK",   "DSPARE1",  "DSPARE2",
                              "DMARK",   "adate",   "dad_ty",  "D_TM",   "SLNO",      "D_DT",     "D_DTM",
                              "d_AGE_sex", "D_MOBILE", "D_DR", "DP_CODE", "DP_NAME"};
const QStringList FeesaleColumns{"BILL_NO", "BILL_DT", "TBL_NO", "TIME",  "PAT_NAME", "gross",
                                 "discp",   "discount", "sv_amt", "net_amount", "noteS", "PAY_MODE",
                                 "payment", "dues",    "BREMARK", "DBANK", "DBKDT",    "ADNO"};
const QStringList IpdLedgerColumns{"BILL_NO", "LRDATE", "NAME",   "DESCRIPTION", "DEBIT", "CREDIT",
                                   "m_group", "etype",  "VOUCHER", "ac_name1",   "FEE_BILL"};

// Sets up a year database for each test and gives the tests one standard bill and one way to save
// it. The constructor runs anew for each test, so a bill saved in one is not seen by the next.
class IpdSave : public YearTest
{
protected:
    IpdSave()
    {
        // The group table is emptied and filled with known groups. The ledger rows expected below
        // carry these names in m_group, so the spelling has to stay exactly as it is here.
        env.exec("DELETE FROM GP");
        for (const auto& [name, side] : {std::pair{"Income(Indirect)", "C"}, {"Sundry Debtors", "D"},
                                          {"Expence (Indirect)", "D"}})
            env.exec("INSERT INTO GP (NAME, A_GROUP) VALUES (?, ?)", {QLatin1String(name), QLatin1String(side)});
        // The admission's patient account from registration, and two receipts of the
        // stay (another admission's receipt does not count).
        env.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES ('SITA O''BRIEN', 'Sundry Debtors')")
                     .arg(YearEnv::yt("ACCOUNT")));
        const QString drec = QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, TIME, payment, PAY_MODE, ADNO) "
                                            "VALUES (?, ?, ?, ?, ?, ?)")
                                 .arg(YearEnv::yt("DREC"));
        // Receipt 2 goes in before receipt 1, so that a list in number order cannot come from
        // insertion order alone. Admission 17 has 1,000.50 + 2,000.50 = 3,001; the 700 belongs to
        // admission 18.
        env.exec(drec, {2, "2025-04-03", "10:00", 1000.50, "CASH", "17"});
        env.exec(drec, {1, "2025-04-01", "09:00", 2000.50, "CASH", "17"});
        env.exec(drec, {3, "2025-04-02", "09:30", 700, "CASH", "18"});
    }

    // Admission 17: three lines (a note row without amount or department passed over),
    // 1,500 + 450 + 0 = 1,950, 10 % off, fine 20.40: 1,775.40 and the tenth make
    // 1,775.50, to the even 1,776.
    static hospital::IpdBill stayBill()
    {
        hospital::IpdBill b;
        b.billNo = "1";
        b.date = QDate(2025, 4, 5);
        b.admissionDate = QDate(2025, 4, 1);
        b.dischargeDate = QDate(2025, 4, 5);
        b.ipdNo = "17";
        b.bed = "";
        b.ward = "GENERAL";
        b.block = "A";
        b.name = "SITA O'BRIEN";
        b.fatherName = "";
        b.feeCategory = "CAT1";
        b.admissionType = "EMERGENCY";
        b.admissionTime = "";
        b.dischargeTime = "11:30";
        b.ageSex = "35/F";
        b.mobile = "98300";
        b.doctor = "DR SEN";
        b.address1 = "MAIN ROAD";
        // What an empty cell takes from above is settled cell by cell. DR SEN has no department
        // and gets code 3 and WARD. VISIT has a name but no code, so it keeps OPD and takes code
        // 3, and its date comes from DR SEN. VISIT counts through its department although its
        // amount is 0.
        b.lines = {{QDate(2025, 4, 1), "09:00", "BED CHARGE", 3, stayAmount(500), stayAmount(1500), "3", "WARD"},
                   {QDate(), "10:00", "NOTE", 0, stayAmount(0), stayAmount(0), "", ""},
                   {QDate(2025, 4, 2), "10:00", "DR SEN", 1, stayAmount(450), stayAmount(450), "", ""},
                   {QDate(), "11:00", "VISIT", 0, stayAmount(0), stayAmount(0), "", "OPD"}};
        b.discountPercent = 10;
        b.fine = stayAmount(20.40);
        b.payMode = "CASH";
        b.chequeNo = "";
        b.bank = "SBI";
        b.chequeDate = "";
        return b;
    }

    // Saves in a transaction of its own. With loaded set, the bill's number is passed as the one
    // it was loaded from, which makes the save replace that bill; otherwise 0 is passed and the
    // bill is new.
    Result<hospital::SavedIpdBill> saveStay(const hospital::IpdBill& b, bool loaded = false)
    {
        db::Tx tx(db::data());
        auto saved =
            hospital::saveIpdBill(tx, Year, b, billnumber::LoadedFrom(loaded ? qint64(numtext::val(b.billNo)) : 0));
        // The commit happens only after a successful save, and a failed commit is handed back as
        // the error, so a test cannot take an uncommitted bill for a stored one.
        if (saved)
            if (Status s = tx.commit(); !s)
                return s;
        return saved;
    }

    // TOTAL gives 0.0 for a table without rows, where SUM would give null. The column name goes
    // into the statement as text, so it must be a plain column of the ledger.
    double ledgerSum(const char* column) const
    {
        return env.scalar(QStringLiteral("SELECT TOTAL(%1) FROM %2").arg(column, YearEnv::yt("LEDGER"))).toDouble();
    }
    int ipdCount(const char* base) const { return env.count(schema::yearName(Year, QLatin1String(base))); }
};

TEST_F(IpdSave, ABillLandsWholeWithTheStaysReceiptsAsPaymentAndBalancedPostings)
{
    const auto saved = saveStay(stayBill());
    ASSERT_TRUE(saved) << saved.error().toStdString();
    EXPECT_EQ(saved->billNo, 1);
    EXPECT_EQ(saved->lines, 3);
    EXPECT_EQ(saved->figures.payment, money::Paise::fromRupees(3001)); // 1000.50 and 2000.50, to the paisa
    // The stored time is set by the save and cannot be known beforehand, so the value it reports
    // is what the FEESALE row is compared with.
    const QString t = saved->time;

    // The header repeats on every line; the lines carry their own cells, the date and
    // department of the line above where theirs are empty, and SLNO 1, 2, 3.
    const QStringList head{"1", "2025-04-05", "17", "", "GENERAL", "A", "SITA O'BRIEN", " ", "MAIN ROAD", " "};
    const QStringList mid{"CAT1", " ", " ", " ", "C", "2025-04-01", "EMERGENCY", " "};
    const QList<QStringList> own{{"BED CHARGE", "2025-04-01", "09:00", " ", "500", "3", "1500"},
                                 {"DR SEN", "2025-04-02", "10:00", " ", "450", "1", "450"},
                                 {"VISIT", "2025-04-02", "11:00", " ", "0", "0", "0"}};
    const QList<QStringList> end{{"1", "2025-04-05", "11:30", "35/F", "98300", "DR SEN", "3", "WARD"},
                                 {"2", "2025-04-05", "11:30", "35/F", "98300", "DR SEN", "3", "WARD"},
                                 {"3", "2025-04-05", "11:30", "35/F", "98300", "DR SEN", "3", "OPD"}};
    QList<QStringList> nfee;
    // The row number picks the line's own cells and its end cells; the header and middle parts are
    // the same for the three rows.
    for (int i = 0; i < 3; ++i)
        nfee << head + own[i] + mid + end[i];
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE"), NfeeColumns), nfee);

    // The discount is 10 % of 1,950, that is 195, and the dues are 1,776 less the 3,001 received,
    // that is -1,225. The store keeps the minus of an overpaid bill.
    EXPECT_EQ(env.rows(YearEnv::yt("FEESALE"), FeesaleColumns),
              (QList<QStringList>{{"1", "2025-04-05", "1", t, "SITA O'BRIEN", "1950", "10", "195", "20.4", "1776", " ",
                                   "CASH", "3001", "-1225", " ", "SBI", " ", "17"}}));

    // No payment row: the receipts posted their money already. The patient owes the net.
    // The free VISIT line posts nothing.
    const QList<QStringList> ledger{
        {"0", "2025-04-05", "BED CHARGE", " ", "0", "1500", "Income(Indirect)", "INDOR", "1", "SITA O'BRIEN", "1"},
        {"0", "2025-04-05", "DR SEN", " ", "0", "450", "Income(Indirect)", "INDOR", "1", "SITA O'BRIEN", "1"},
        {"0", "2025-04-05", "DISCOUNT ALLOWED", " ", "195", "0", "Expence (Indirect)", "IPD", "1", "SITA O'BRIEN",
         "1"},
        {"0", "2025-04-05", "EXTRA CHARGES", " ", "0", "20.4", "Income(Indirect)", "IPD", "1", "SITA O'BRIEN", "1"},
        {"0", "2025-04-05", "ROUND OFF", " ", "0", "0.6", "Expence (Indirect)", "IPD", "1", "SITA O'BRIEN", "1"},
        {"0", "2025-04-05", "SITA O'BRIEN", " ", "1776", "0", "Sundry Debtors", "IPD", "1", "IPD BILL ", "1"}};
    auto ledgerRows = env.rows(YearEnv::yt("LEDGER"), IpdLedgerColumns);
    // Stops the test if the number of rows differs, because the next lines reach into row 4 by
    // index.
    ASSERT_EQ(ledgerRows.size(), ledger.size());
    // This is the credit of ROUND OFF, 1,776 less 1,775.40. It is checked with a tolerance, since
    // the stored real may differ from 0.6 in its last digits, and is then set to the plain text so
    // that the whole list can be compared exactly.
    EXPECT_NEAR(ledgerRows[4][5].toDouble(), 0.6, 1e-9);
    ledgerRows[4][5] = "0.6";
    EXPECT_EQ(ledgerRows, ledger);
    // Debits are 195 + 1,776 = 1,971 and credits 1,500 + 450 + 20.40 + 0.60 = 1,971. The receipts
    // are not in either sum.
    EXPECT_NEAR(ledgerSum("DEBIT"), ledgerSum("CREDIT"), 1e-9);
    // The registered patient keeps one account.
    EXPECT_EQ(env.rows(YearEnv::yt("ACCOUNT"), {"NAME"}, "WHERE NAME = 'SITA O''BRIEN'").size(), 1);
}

TEST_F(IpdSave, AFineIsStoredAndPostedToThePaisa)
{
    // 1,950 less 195 is 1,755; the fine 20.41 makes 1,775.41 and the tenth 1,775.51, to
    // 1,776: ROUND OFF takes 0.59, and the document balances in whole paise.
    hospital::IpdBill b = stayBill();
    b.fine = stayAmount(20.41);
    ASSERT_TRUE(saveStay(b));
    EXPECT_EQ(env.rows(YearEnv::yt("FEESALE"), {"sv_amt", "net_amount"}), (QList<QStringList>{{"20.41", "1776"}}));
    // The service lines are posted as INDOR and so stay out of this list. The cells are compared
    // as text, so a round-off stored as something like 0.5899999 would fail. With the 1,950 of the
    // lines, both sides come to 1,971.
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"NAME", "DEBIT", "CREDIT"}, "WHERE etype = 'IPD'"),
              (QList<QStringList>{{"DISCOUNT ALLOWED", "195", "0"},
                                  {"EXTRA CHARGES", "0", "20.41"},
                                  {"ROUND OFF", "0", "0.59"},
                                  {"SITA O'BRIEN", "1776", "0"}}));
}

// Covers two empty fields at once. A missing discharge date is stored as null, not as a blank
// text. An empty name is stored as a single space, and the account opened for it has that same
// name.
TEST_F(IpdSave, AnEmptyDischargeDateStoresNoneAndAnUnregisteredPatientGetsAnAccount)
{
    hospital::IpdBill b = stayBill();
    b.dischargeDate = {};
    b.name = "";
    ASSERT_TRUE(saveStay(b));
    // value(0) gives an empty row if nothing was stored, so the comparison fails instead of
    // reading past the end of the list.
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE"), {"D_DT", "NAME"}).value(0),
              (QStringList{"<null>", " "}));
    EXPECT_EQ(env.rows(YearEnv::yt("ACCOUNT"), {"AC_GROUP", "ADD1"}, "WHERE NAME = ' '"),
              (QList<QStringList>{{"Sundry Debtors", "MAIN ROAD"}}));
}

TEST_F(IpdSave, AReSaveReplacesTheBillAndANewBillNeverTakesAStoredNumber)
{
    ASSERT_TRUE(saveStay(stayBill()));
    hospital::IpdBill fewer = stayBill();
    // The new version has one line, no discount and no fine, so the rows of DR SEN, VISIT, the
    // discount and the fine have to stop counting. What remains in the ledger is 500 owed by the
    // patient, shown as positive, against 500 of income, shown as negative.
    fewer.lines = {{QDate(2025, 4, 1), "09:00", "BED CHARGE", 1, stayAmount(500), stayAmount(500), "", ""}};
    fewer.discountPercent = 0;
    fewer.fine = {};
    // Saved as a loaded bill, so it keeps number 1. The same bill saved as new further down also
    // proposes 1, but must get 2 and leave the stored one alone.
    const auto resaved = saveStay(fewer, true);
    ASSERT_TRUE(resaved) << resaved.error().toStdString();
    EXPECT_EQ(resaved->billNo, 1);
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE"), {"SLNO", "FEENAME", "AMOUNT"}),
              (QList<QStringList>{{"1", "BED CHARGE", "500"}}));
    // The receipts of the stay still count in full after the change: 500 less 3,001 is -2,501.
    EXPECT_EQ(env.rows(YearEnv::yt("FEESALE"), {"gross", "net_amount", "dues"}),
              (QList<QStringList>{{"500", "500", "-2501"}}));
    // Changed on a later day than its own, the bill's rows come to its new figures.
    EXPECT_EQ(ledgercheck::netByAccount(env.db(), YearEnv::yt("LEDGER")),
              (QList<QStringList>{{"BED CHARGE", "-500"}, {"SITA O'BRIEN", "500"}}));

    // Proposed 1 on another screen, stored meanwhile: the next free number.
    const auto other = saveStay(stayBill());
    ASSERT_TRUE(other) << other.error().toStdString();
    EXPECT_EQ(other->billNo, 2);
    EXPECT_EQ(env.rows(YearEnv::yt("FEESALE"), {"BILL_NO"}), (QList<QStringList>{{"1"}, {"2"}}));
    // The four IPD rows of bill 2 are the discount, the fine, the round-off and the patient. They
    // are found by FEE_BILL, which ties a posting to its bill.
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"FEE_BILL"}, "WHERE etype = 'IPD' AND FEE_BILL = 2").size(), 4);

    // With 1 and 2 stored the series offers 3. This transaction is only for asking and is not
    // committed.
    db::Tx tx(db::data());
    EXPECT_EQ(billnumber::BILLGEON(tx, hospital::ipdBillSeries(Year)).valueOr(0), 3);
}

TEST_F(IpdSave, RefusalsAndAFailingStatementLeaveTheStoredBillAsItWas)
{
    ASSERT_TRUE(saveStay(stayBill()));
    // Snapshots of the three tables, taken after the first save. The lambda below compares the
    // tables with them after each refusal, so even a changed name or time on one row would be
    // noticed.
    const auto nfee = env.rows(YearEnv::yt("NFEE"), NfeeColumns);
    const auto feesale = env.rows(YearEnv::yt("FEESALE"), FeesaleColumns);
    const auto ledger = env.rows(YearEnv::yt("LEDGER"), IpdLedgerColumns);
    const auto unchanged = [&] {
        EXPECT_EQ(env.rows(YearEnv::yt("NFEE"), NfeeColumns), nfee);
        EXPECT_EQ(env.rows(YearEnv::yt("FEESALE"), FeesaleColumns), feesale);
        EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), IpdLedgerColumns), ledger);
    };

    struct Case
    {
        const char* what;
        std::function<void(hospital::IpdBill&)> change;
        QString message;
    };
    // Each case spoils one thing in an otherwise good bill and names the exact message expected.
    // The NOTE case has a quantity of 1 but no amount and no department, which shows that a
    // quantity alone does not make a line count.
    const QList<Case> cases{
        {"no bill date", [](hospital::IpdBill& b) { b.date = {}; }, hospital::BillOrAdmissionDateNotCorrect},
        {"a cheque date that is no day", [](hospital::IpdBill& b) { b.chequeDate = "30122026"; },
         "CHEQUE DATE \"30122026\" IS NOT VALIED: TYPE IT AS DD/MM/YYYY, OR LEAVE THE BOX EMPTY"},
        {"no admission date", [](hospital::IpdBill& b) { b.admissionDate = {}; },
         hospital::BillOrAdmissionDateNotCorrect},
        {"no counted line", [](hospital::IpdBill& b) { b.lines = {{QDate(2025, 4, 1), "", "NOTE", 1, {}, {}, "", ""}}; },
         hospital::NoBillLine},
        // A line read from 0.001 holds nothing: its department alone makes it a line.
        {"a bill of nothing",
         [](hospital::IpdBill& b) {
             b.lines = {{QDate(2025, 4, 1), "", "OXYGEN", 1, stayAmount(0.001), stayAmount(0.001), "3", "WARD"}};
         },
         hospital::NoBillAmount},
        {"a bill number with letters", [](hospital::IpdBill& b) { b.billNo = "1a"; }, hospital::BillNoNotANumber},
        {"an empty bill number", [](hospital::IpdBill& b) { b.billNo = ""; }, hospital::BillNoNotANumber},
        {"a fraction", [](hospital::IpdBill& b) { b.billNo = "1.5"; }, hospital::BillNoNotANumber},
        // A fine over the discount keeps the net above 0: the percent alone is refused.
        {"a discount above 100",
         [](hospital::IpdBill& b) {
             // 150 % of 1,950 is 2,925; with the fine of 5,000 the net would still be 4,025. A
             // check on the net alone would let this bill pass.
             b.discountPercent = 150;
             b.fine = stayAmount(5000);
         },
         "Disc % \"150\" IS ABOVE 100: A DISCOUNT TAKES AT MOST THE WHOLE TOTAL"},
        {"a discount a fraction above 100", [](hospital::IpdBill& b) { b.discountPercent = 100.005; },
         "Disc % \"100.005\" IS ABOVE 100: A DISCOUNT TAKES AT MOST THE WHOLE TOTAL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hospital::IpdBill b = stayBill();
        // The name is changed in each case, so that anything a refused save wrote would differ
        // from the snapshots.
        b.name = "CHANGED";
        c.change(b);
        // Saved as a loaded bill, because that is the path that replaces stored rows and could
        // lose them if the refusal came too late.
        const auto saved = saveStay(b, true);
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.error(), c.message);
        unchanged();
    }

    // The last posting is refused by the database after the lines and totals went in.
    env.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 WHEN NEW.m_group = 'Sundry Debtors' "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                 .arg(YearEnv::yt("LEDGER")));
    hospital::IpdBill changed = stayBill();
    changed.name = "CHANGED";
    // The save is called directly here, without saveStay, so that the test keeps the transaction
    // and can commit it after the failure. The trigger's ABORT undoes only the statement that
    // failed; the rows written before it would remain in the transaction.
    db::Tx outer(db::data());
    const auto saved =
        hospital::saveIpdBill(outer, Year, changed, billnumber::LoadedFrom(qint64(numtext::val(changed.billNo))));
    ASSERT_FALSE(saved);
    EXPECT_TRUE(saved.error().startsWith("THE BILL WAS NOT SAVED: ")) << saved.error().toStdString();
    // The commit must succeed and still bring no change. So a failing save has to take back its
    // own writes before it returns, and a caller that commits afterwards keeps the old bill whole.
    ASSERT_TRUE(outer.commit());
    unchanged();
    // The account opened for the new name is one of the writes to be taken back; it is checked
    // apart because the snapshots do not cover that table.
    EXPECT_TRUE(env.rows(YearEnv::yt("ACCOUNT"), {"NAME"}, "WHERE NAME = 'CHANGED'").isEmpty());
}

TEST_F(IpdSave, TheStaysReceiptsAreListedInNumberOrderAndTotalledToThePaisa)
{
    // A receipt with only a number and an admission has null in its other columns. It is still
    // listed, with an invalid date, empty texts and an amount of zero, and the total stays at
    // 3,001.
    env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, ADNO) VALUES (4, '17')").arg(YearEnv::yt("DREC")));
    const auto r = hospital::admissionReceipts(env.db(), Year, "17");
    ASSERT_TRUE(r) << r.error().toStdString();
    EXPECT_EQ(r->total, money::Paise::fromRupees(3001));
    ASSERT_EQ(r->receipts.size(), 3);
    EXPECT_EQ(r->receipts[0],
              (hospital::IpdReceipt{1, QDate(2025, 4, 1), "09:00", money::Paise::fromRupees(2000.50), "CASH"}));
    // The list runs 1, 2, 4: receipt 3 is left out because it belongs to admission 18.
    EXPECT_EQ(r->receipts[1].number, 2);
    EXPECT_EQ(r->receipts[2], (hospital::IpdReceipt{4, QDate(), "", money::Paise(), ""}));
    // An admission without receipts is not an error: the result holds a value, and its total is
    // zero.
    EXPECT_TRUE(hospital::admissionReceipts(env.db(), Year, "99")->total.isZero());
}

} // namespace
