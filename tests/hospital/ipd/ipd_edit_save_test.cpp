// The IPD bill edit's save and print staging: the opened bill replaced whole with the
// IPD bill's rows and balanced postings, the chargeable lines wherever they stand, the
// refusals and a failing statement leaving the stored bill, money posted once, the OPD
// bill of the same number left alone, and the staged print rows.
#include "ledgercheck.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/tx.h"
#include "hospital/bill_store.h"
#include "hospital/ipd/ipd_edit.h"
#include "hospital/ipd/ipd_print.h"
#include "hospital/opd/opd_save.h"
#include "ipdeditbills.h"
#include "qtprint.h"
#include "yearenv.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace hospital;

namespace {

class IpdEditSave : public YearTest
{
protected:
    IpdEditSave()
    {
        putEditBills(env);
        // The room line of bill 7 was stored with its department.
        env.exec(QStringLiteral("UPDATE %1 SET DP_CODE = '3', DP_NAME = 'WARD' WHERE BILL_NO = 7 AND SLNO = 2")
                     .arg(YearEnv::yt("NFEE")));
        env.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES ('CASH', 'Cash in Hands'), "
                                "('STATE BANK', 'Bank Accounts')")
                     .arg(YearEnv::yt("ACCOUNT")));
        // An OPD bill of the same number, with its own postings.
        env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, WT_NAME, SL, ITEM, QTY, RATE, AMOUNT) "
                                "VALUES (7, '2025-05-01', 'RAMU', 1, 'X-RAY', 1, 300, 300)")
                     .arg(YearEnv::yt("SALES")));
        env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, gross, net_amount, payment) "
                                "VALUES (7, '2025-05-01', 300, 300, 300)")
                     .arg(YearEnv::yt("DSALE")));
        env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, LRDATE, NAME, DEBIT, CREDIT, etype, VOUCHER, FEE_BILL) "
                                "VALUES (7, '2025-05-01', 'X-RAY', 0, 300, 'OPD', 7, 0), "
                                "(7, '2025-05-01', 'CASH', 300, 0, 'OPD', 7, 0)")
                     .arg(YearEnv::yt("LEDGER")));
    }

    QList<QStringList> everything() const
    {
        QList<QStringList> all;
        for (const char* base : {"NFEE", "FEESALE", "LEDGER", "SALES", "DSALE", "ACCOUNT"})
            all += env.rows(YearEnv::yt(base));
        return all;
    }

    // Bill 7 as the edit screen opens it.
    IpdEditBill opened() const
    {
        const auto view = loadIpdEditBill(env.db(), Year, 7);
        EXPECT_TRUE(view && view->has_value());
        const IpdEditView& v = **view;
        IpdEditBill e;
        e.bill = v.bill;
        e.bill.lines = *editGridLines(v.grid, v.kept);
        e.payment = v.payment;
        e.kept = v.kept;
        return e;
    }

    Result<SavedIpdBill> save(const IpdEditBill& e, qint64 loadedNo = 7)
    {
        db::Tx tx(env.db());
        auto saved = saveIpdEditBill(tx, Year, e, loadedNo);
        if (saved)
            if (Status s = tx.commit(); !s)
                return s;
        return saved;
    }
};

TEST_F(IpdEditSave, TheOpenedBillIsReplacedWholeWithBalancedPostingsAndTheOpdBillStays)
{
    const auto opd = env.rows(YearEnv::yt("SALES")) + env.rows(YearEnv::yt("DSALE"))
                     + env.rows(YearEnv::yt("LEDGER"), {}, "WHERE etype = 'OPD'");
    const auto bill8 = env.rows(YearEnv::yt("NFEE"), {}, "WHERE BILL_NO = 8")
                       + env.rows(YearEnv::yt("FEESALE"), {}, "WHERE BILL_NO = 8")
                       + env.rows(YearEnv::yt("LEDGER"), {}, "WHERE FEE_BILL = 8");

    // The room line runs three months; row 3 keeps a name but no total; a nursing line
    // stands below it on row 4.
    IpdEditBill e = opened();
    const QList<QStringList> grid{{"ANNUAL FEE", "01/04/2025", "31/03/2026", "Y", "12", "6000", "6000"},
                                  {"ROOM RENT", "15/04/2025", "30/06/2025", "", "3", "1500", "4500"},
                                  {"NOTE", "", "", "", "", "", "0"},
                                  {"NURSING", "", "", "", "1", "400", "400"}};
    e.bill.lines = *editGridLines(grid, {{}, {"3", "WARD"}});
    e.bill.name = "SITA O'BRIEN";
    e.bill.fine = money::Paise::fromRupees(10.4);
    const Result<SavedIpdBill> saved = save(e);
    ASSERT_TRUE(saved) << saved.error().toStdString();
    EXPECT_EQ(saved->billNo, 7);
    EXPECT_EQ(saved->lines, 3);

    // No discharge date opened, none stored: the patient is still in the ward.
    const QString noDischarge = "<null>";
    const QStringList head{"7", "2025-05-02", "31", "4", "GENERAL", "A", "SITA O'BRIEN", "HARI", " ", " "};
    const QStringList mid{"NORMAL", " ", " ", " ", "C", "2025-04-15", "CASH", "10:30"};
    const auto line = [&](const QStringList& own, const QString& slno, const QStringList& department) {
        return head + own + mid + QStringList{slno, noDischarge, " ", "<null>", " ", "DR ROY"} + department;
    };
    EXPECT_EQ(
        env.rows(YearEnv::yt("NFEE"), {}, "WHERE BILL_NO = 7"),
        (QList<QStringList>{
            line({"ANNUAL FEE", "2025-04-01", "31/03/2026", "Y", "6000", "12", "6000"}, "1", {"<null>", "<null>"}),
            line({"ROOM RENT", "2025-04-15", "30/06/2025", " ", "1500", "3", "4500"}, "2", {"3", "WARD"}),
            line({"NURSING", "<null>", " ", " ", "400", "1", "400"}, "4", {"<null>", "<null>"})}));

    // 10,900 less 10 % is 9,810; the fine 10.40 and the tenth make 9,820.50, to the even
    // 9,820. The payment 8,000 leaves 1,820 due.
    QList<QStringList> totals = env.rows(YearEnv::yt("FEESALE"), {}, "WHERE BILL_NO = 7");
    ASSERT_EQ(totals.size(), 1);
    totals[0][3] = "time";
    EXPECT_EQ(totals, (QList<QStringList>{{"7", "2025-05-02", "1", "time", "SITA O'BRIEN", "10900", "10", "1090",
                                           "10.4", "9820", " ", "CASH", "8000", "1820", " ", " ", " ", "31",
                                           "8000"}}));

    const auto posting = [](const QString& account, const QString& debit, const QString& credit,
                            const QString& group, const QString& type, const QString& party) {
        return QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0", "2025-05-02", account, " ", debit, credit,
                           "0", " ", group, " ", " ", " ", type, "7", party, " ", "7", " "};
    };
    const QString patient = "SITA O'BRIEN";
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {}, "WHERE FEE_BILL = 7"),
              (QList<QStringList>{posting("ANNUAL FEE", "0", "6000", "Income(Indirect)", "INDOR", patient),
                                  posting("ROOM RENT", "0", "4500", "Income(Indirect)", "INDOR", patient),
                                  posting("NURSING", "0", "400", "Income(Indirect)", "INDOR", patient),
                                  posting("DISCOUNT ALLOWED", "1090", "0", "Expence (Indirect)", "IPD", patient),
                                  posting("EXTRA CHARGES", "0", "10.4", "Income(Indirect)", "IPD", patient),
                                  posting("ROUND OFF", "0.4", "0", "Expence (Indirect)", "IPD", patient),
                                  posting("CASH", "8000", "0", "Cash in Hands", "IPD", patient),
                                  posting(patient, "1820", "0", "Sundry Debtors", "IPD", "IPD BILL ")}));
    EXPECT_DOUBLE_EQ(
        env.scalar("SELECT TOTAL(DEBIT) - TOTAL(CREDIT) FROM " + YearEnv::yt("LEDGER") + " WHERE FEE_BILL = 7")
            .toDouble(),
        0);
    // The patient's account is there for its postings; nothing of the OPD bill 7 or of
    // IPD bill 8 moved.
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM " + YearEnv::yt("ACCOUNT") + " WHERE NAME = 'SITA O''BRIEN'").toInt(),
              1);
    EXPECT_EQ(env.rows(YearEnv::yt("SALES")) + env.rows(YearEnv::yt("DSALE"))
                  + env.rows(YearEnv::yt("LEDGER"), {}, "WHERE etype = 'OPD'"),
              opd);
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE"), {}, "WHERE BILL_NO = 8")
                  + env.rows(YearEnv::yt("FEESALE"), {}, "WHERE BILL_NO = 8")
                  + env.rows(YearEnv::yt("LEDGER"), {}, "WHERE FEE_BILL = 8"),
              bill8);

    // The OPD bill saved again under 7 leaves the IPD bill's rows as they now are.
    const auto ipd = env.rows(YearEnv::yt("NFEE"), {}, "WHERE BILL_NO = 7")
                     + env.rows(YearEnv::yt("FEESALE"), {}, "WHERE BILL_NO = 7")
                     + env.rows(YearEnv::yt("LEDGER"), {}, "WHERE FEE_BILL = 7");
    OpdBill o;
    o.billNo = 7;
    o.date = QDate(2025, 5, 1);
    o.name = "RAMU";
    o.lines = {{"X-RAY", "1", "350", "350", ""}};
    o.payMode = "CASH";
    o.paid = money::Paise::wholeRupees(350);
    {
        db::Tx tx(env.db());
        const auto opdSaved = saveOpdBill(tx, Year, o, billnumber::LoadedFrom(o.billNo));
        ASSERT_TRUE(opdSaved) << opdSaved.error().toStdString();
        ASSERT_TRUE(tx.commit());
    }
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE"), {}, "WHERE BILL_NO = 7")
                  + env.rows(YearEnv::yt("FEESALE"), {}, "WHERE BILL_NO = 7")
                  + env.rows(YearEnv::yt("LEDGER"), {}, "WHERE FEE_BILL = 7"),
              ipd);
    EXPECT_EQ(env.scalar("SELECT TOTAL(CREDIT) FROM " + YearEnv::yt("LEDGER") + " WHERE etype = 'OPD'").toDouble(),
              350);
}

TEST_F(IpdEditSave, TheStaysReceiptsAreNotPostedAgainAndMoneyTakenOnTheBillNeedsAnAccount)
{
    // Receipts of 5,000 were taken during the stay of admission 31 and posted by the
    // receipts; another admission's receipt does not count.
    env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, payment, PAY_MODE, ADNO) VALUES "
                            "(1, '2025-04-20', 3000, 'CASH', '31'), (2, '2025-04-25', 2000, 'CASH', '31'), "
                            "(3, '2025-04-25', 900, 'CASH', '32')")
                 .arg(YearEnv::yt("DREC")));
    // Bill 7 was stored after them and took nothing itself: its payment is the receipts.
    env.exec(QStringLiteral("UPDATE %1 SET payment = 5000, dues = 3775 WHERE BILL_NO = 7").arg(YearEnv::yt("FEESALE")));
    env.exec(QStringLiteral("DELETE FROM %1 WHERE FEE_BILL = 7 AND NAME = 'CASH'").arg(YearEnv::yt("LEDGER")));
    IpdEditBill e = opened();
    e.payment = money::Paise::wholeRupees(5000);
    e.bill.payMode = "";
    ASSERT_TRUE(save(e));
    // Net 8,775 (9,750 less 10 %): the patient is debited all of it, no payment row.
    EXPECT_EQ(
        env.rows(YearEnv::yt("LEDGER"), {"NAME", "DEBIT", "CREDIT", "m_group"}, "WHERE FEE_BILL = 7 AND etype = 'IPD'"),
        (QList<QStringList>{{"DISCOUNT ALLOWED", "975", "0", "Expence (Indirect)"},
                            {"SITA", "8775", "0", "Sundry Debtors"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("FEESALE"), {"payment", "dues"}, "WHERE BILL_NO = 7"),
              (QList<QStringList>{{"5000", "3775"}}));

    // 6,000 paid: 1,000 of it was taken on the bill, into the bank account picked, with
    // that account's group.
    e.payment = money::Paise::wholeRupees(6000);
    const auto before = everything();
    for (const char* account : {"", "NOBODY"}) {
        e.bill.payMode = account;
        EXPECT_EQ(save(e).error(), NoPaymentAccount) << account;
    }
    EXPECT_EQ(everything(), before);
    e.bill.payMode = "STATE BANK";
    ASSERT_TRUE(save(e));
    // The bill's own day (2 May) is closed now: its rows come to the new figures.
    EXPECT_EQ(ledgercheck::netByAccount(env.db(), YearEnv::yt("LEDGER"), "FEE_BILL = 7 AND etype = 'IPD'"),
              (QList<QStringList>{{"DISCOUNT ALLOWED", "975"}, {"SITA", "7775"}, {"STATE BANK", "1000"}}));
}

TEST_F(IpdEditSave, CashTakenOnTheBillStaysPostedWhenAReceiptOfTheStayComesLater)
{
    const auto cash = [this] {
        return env
            .scalar("SELECT TOTAL(DEBIT) - TOTAL(CREDIT) FROM " + YearEnv::yt("LEDGER")
                    + " WHERE NAME = 'CASH' AND FEE_BILL = 7")
            .toDouble();
    };
    const auto totals = [this] {
        return env.rows(YearEnv::yt("FEESALE"), {"payment", "dues", "BILL_PAID"}, "WHERE BILL_NO = 7");
    };
    // Bill 7 took its 8,000 itself: the stay had no receipt.
    ASSERT_TRUE(save(opened()));
    EXPECT_EQ(cash(), 8000);
    EXPECT_EQ(totals(), (QList<QStringList>{{"8000", "775", "8000"}}));

    // A receipt of 3,000 for the stay, posted by the receipt; the bill opened again shows
    // it paid with what the bill took, and saved unchanged keeps what it took: its dues
    // are the net less its own taking less the receipt (here money owed back).
    env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, payment, PAY_MODE, ADNO) VALUES "
                            "(1, '2025-05-03', 3000, 'CASH', '31')")
                 .arg(YearEnv::yt("DREC")));
    const auto before = env.rows(YearEnv::yt("LEDGER"), {}, "WHERE FEE_BILL = 7");
    EXPECT_EQ(opened().payment, money::Paise::wholeRupees(11000));
    ASSERT_TRUE(save(opened()));
    EXPECT_EQ(cash(), 8000);
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {}, "WHERE FEE_BILL = 7"), before);
    EXPECT_EQ(totals(), (QList<QStringList>{{"11000", "-2225", "8000"}}));

    // A bill stored before BILL_PAID was kept (empty) takes what its own cash posting
    // says it took, whatever receipts the stay had since.
    env.exec("UPDATE " + YearEnv::yt("FEESALE") + " SET BILL_PAID = NULL WHERE BILL_NO = 7");
    env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, payment, PAY_MODE, ADNO) VALUES "
                            "(2, '2025-05-04', 1000, 'CASH', '31')")
                 .arg(YearEnv::yt("DREC")));
    ASSERT_TRUE(save(opened()));
    EXPECT_EQ(cash(), 8000);
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {}, "WHERE FEE_BILL = 7"), before);
    EXPECT_EQ(totals(), (QList<QStringList>{{"12000", "-3225", "8000"}}));

    // Only what the payment box changes is taken on the bill, or given back.
    for (const auto& [payment, taken] : {std::pair{12500.0, 8500.0}, {11000.0, 7000.0}}) {
        IpdEditBill e = opened();
        e.payment = money::Paise::fromRupees(payment);
        ASSERT_TRUE(save(e));
        EXPECT_EQ(cash(), taken) << payment;
        EXPECT_DOUBLE_EQ(
            env.scalar("SELECT TOTAL(DEBIT) - TOTAL(CREDIT) FROM " + YearEnv::yt("LEDGER") + " WHERE FEE_BILL = 7")
                .toDouble(),
            0);
    }
}

TEST_F(IpdEditSave, RefusalsAndAFailingStatementLeaveTheStoredBillAsItWas)
{
    env.exec(QStringLiteral("UPDATE %1 SET BREMARK = 'CANCEL' WHERE BILL_NO = 8").arg(YearEnv::yt("FEESALE")));
    const auto before = everything();
    const IpdEditBill good = opened();
    struct Case
    {
        const char* what;
        IpdEditBill bill;
        qint64 loadedNo;
        QString refusal;
    };
    IpdEditBill badDate = good;
    badDate.bill.date = QDate();
    IpdEditBill noAdmission = good;
    noAdmission.bill.admissionDate = QDate();
    IpdEditBill noCharge = good;
    noCharge.bill.lines =
        *editGridLines({{"ROOM RENT", "", "", "", "3", "1500", "0"}, {"REFUND", "", "", "", "", "", "-50"}}, {});
    // The room runs to 30/06/2025: a stay discharged on 1 June cannot be charged for it.
    IpdEditBill pastDischarge = good;
    pastDischarge.bill.dischargeDate = QDate(2025, 6, 1);
    const QList<Case> cases{{"nothing opened", good, 0, IpdEditNothingLoaded},
                            {"past the discharge", pastDischarge, 7,
                             "LINE 2'S TO \"30/06/2025\" ENDS THE CHARGE ON 30/06/2025, AFTER THE DISCHARGE ON "
                             "01/06/2025: A CHARGE ENDS WITHIN THE STAY"},
                            {"bill date", badDate, 7, BillOrAdmissionDateNotCorrect},
                            {"admission date", noAdmission, 7, BillOrAdmissionDateNotCorrect},
                            {"no chargeable line", noCharge, 7, NoBillLine},
                            {"cancelled", good, 8, IpdEditCancelled},
                            {"gone", good, 9, IpdEditGone}};
    for (const Case& c : cases)
        EXPECT_EQ(save(c.bill, c.loadedNo).error(), c.refusal) << c.what;
    EXPECT_EQ(everything(), before);

    // The ledger refuses the postings after the old rows went and the new lines were
    // written: every row comes back.
    env.exec(
        QStringLiteral("CREATE TRIGGER refuse_posting BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(YearEnv::yt("LEDGER")));
    const Result<SavedIpdBill> failed = save(good);
    ASSERT_FALSE(failed);
    EXPECT_TRUE(failed.error().startsWith(NotSavedPrefix)) << failed.error().toStdString();
    EXPECT_EQ(everything(), before);
}

TEST(IpdEditLines, ARowIsChargeableByItsOwnTotalWhereverItStands)
{
    const QList<QStringList> grid{{"ROOM", "01/04/2025", "30/04/2025", "", "2", "100", "200"},
                                  {"NOTE", "", "", "", "", "", "0"},
                                  {"REFUND", "", "", "", "1", "-50", "-50"},
                                  {"", "", "", "", "", "", "999"},
                                  {"NURSING", "", "", "Y", "0", "1,250.00", "1,250.00"}};
    const QList<CountedLine> lines = chargeableLines(*editGridLines(grid, {{"3", "WARD"}}));
    ASSERT_EQ(lines.size(), 3);
    struct Expected
    {
        int row;
        const char* description;
        QDate date;
        const char* to;
        const char* feeMode;
        double qty, rate, amount;
    } expected[] = {{1, "ROOM", QDate(2025, 4, 1), "30/04/2025", " ", 2, 100, 200},
                    {4, " ", QDate(), " ", " ", 0, 0, 999},
                    {5, "NURSING", QDate(), " ", "Y", 0, 1250, 1250}};
    for (int i = 0; i < 3; ++i) {
        const Expected& x = expected[i];
        EXPECT_EQ(lines[i].row, x.row);
        EXPECT_EQ(lines[i].description, x.description) << x.row;
        EXPECT_EQ(lines[i].date, x.date) << x.row;
        EXPECT_EQ(lines[i].time, x.to) << x.row;
        EXPECT_EQ(lines[i].feeMode, x.feeMode) << x.row;
        EXPECT_DOUBLE_EQ(lines[i].qty, x.qty) << x.row;
        EXPECT_EQ(lines[i].rate, money::Paise::fromRupees(x.rate)) << x.row;
        EXPECT_EQ(lines[i].amount, money::Paise::fromRupees(x.amount)) << x.row;
    }
    EXPECT_EQ(lines[0].deptCode, "3");
    EXPECT_EQ(editTotal(grid), money::Paise::wholeRupees(2449));
}

TEST(IpdEditStaging, EveryChargeableLineIsStagedWithTheSeriesBeforeTheNumbers)
{
    TestEnv env;
    IpdEditBill e;
    IpdBill& b = e.bill;
    b.billNo = "12";
    b.ipdNo = " 31";
    b.date = QDate(2025, 5, 2);
    b.admissionDate = QDate();
    b.ward = "GENERAL";
    b.name = "SITA O'BRIEN";
    b.payMode = "CASH";
    b.address1 = "MAIN ROAD";
    b.lines = *editGridLines({{"ROOM RENT", "15/04/2025", "30/06/2025", "", "3", "1500", "4500"},
                             {"NOTE", "", "", "", "", "", ""},
                             {"", "", "", "Y", "", "", "250"}},
                            {{"3", "WARD"}});
    b.discountPercent = 10;
    // The advance of the stay is listed after the lines, numbered on from them with no
    // rate or count; a receipt without a pay mode is not.
    b.receipts = {{5, QDate(2025, 4, 16), "10:00", money::Paise::wholeRupees(4000), "CASH"},
                  {6, QDate(), "", money::Paise::wholeRupees(50), ""}};
    e.payment = money::Paise::wholeRupees(4000);
    const IpdFigures f = editFigures(e);
    const IpdStageTexts texts{"CITY HOSPITAL ", "Station Road", "Nagpur", "Ph 2345", " Four Thousand Two Hundred ", 1};
    {
        db::Tx tx(db::print());
        const Status s = stageIpdEditBill(tx, e, f, texts, " A/");
        ASSERT_TRUE(s) << s.error().toStdString();
        EXPECT_EQ(s.rows(), 3);
        ASSERT_TRUE(tx.commit());
    }
    QList<QStringList> staged;
    QSqlQuery q(db::print());
    ASSERT_TRUE(q.exec("SELECT * FROM temp_nfee"));
    while (q.next()) {
        QStringList r;
        for (int i = 0; i < q.record().count(); ++i)
            r << q.value(i).toString();
        staged << r;
    }
    const QString today = QDate::currentDate().toString("dd-MM-yyyy");
    // 4,750 less 10 % nets 4,275; 4,000 paid leaves 275 due.
    const QStringList head{"A/12", "02-05-2025", "A/31", "", "GENERAL", "", "SITA O'BRIEN", " ", "MAIN ROAD", " "};
    const QStringList mid{"", " ", " ", " ", "C", today, " ", " ", "CITY HOSPITAL ", "Station Road", "Nagpur",
                          "Ph 2345"};
    // The bill has no discharge date: it prints none, not its own date.
    const QStringList tail{"CASH", "4,275.00", "4,000.00", "Rupees Four Thousand Two Hundred only", "For CITY HOSPITAL",
                           " ", " ", " ", " ", " "};
    const QStringList figures{"4,750.00", "10", "475.00", "275.00", "0.00", "0.00"};
    EXPECT_EQ(staged,
              (QList<QStringList>{head + QStringList{"ROOM RENT", "15-04-2025", "30-06-2025", "", "1,500.00", "3", "4,500.00"}
                                      + mid + QStringList{"1"} + tail + QStringList{"3", "WARD"} + figures,
                                  head + QStringList{" ", " ", " ", "Y", "0.00", " ", "250.00"} + mid + QStringList{"3"}
                                      + tail + QStringList{"", ""} + figures,
                                  head + QStringList{"REC. NO. 5 CASH", "16-04-2025", "10:00", " ", " ", " ", "4,000.00"}
                                      + mid + QStringList{"4"} + tail + QStringList{"1", "Payment Received"}
                                      + figures}));
}

} // namespace
