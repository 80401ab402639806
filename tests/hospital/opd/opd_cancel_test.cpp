// Cancelling a saved OPD bill: who may, what changes in its rows and what does not, and
// a number without a bill.
#include "hospital/opd/opd_cancel.h"
#include "ledgercheck.h"

#include "common/document/billload.h"
#include "common/document/docguard.h"
#include "db/sql.h"
#include "../opdbills.h"
#include "users/rights.h"
#include "workingyear.h"

#include <algorithm>

namespace {

// What a cancel leaves in a row: the listed columns set, every other kept.
QList<QStringList> cancelled(QList<QStringList> rows, const char* base, const QList<QPair<const char*, QString>>& set)
{
    const auto& columns = schema::yearTable(QLatin1String(base))->columns;
    for (QStringList& r : rows)
        for (const auto& [name, value] : set)
            for (int i = 0; i < columns.size(); ++i)
                if (columns[i].name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                    r[i] = value;
    return rows;
}

} // namespace

class OpdCancel : public OpdBills
{
protected:
    Status cancel(qint64 no, const QString& user = "SUPERVISOR")
    {
        db::Tx tx(db::data());
        Status s = hospital::cancelOpdBill(tx, Year, no, db::employee(), user);
        if (s)
            if (Status c = tx.commit(); !c)
                return c;
        return s;
    }
    // Two bills; the first with three lines, owing dues.
    void saveTwo()
    {
        auto first = bill("", QDate(2025, 4, 5), "RAM",
                          {{"ECG", "1", "200", "200.00", ""}, {"X-RAY", "1", "500", "500.00", ""},
                           {"DRESSING", "2", "50", "100.00", ""}});
        first.paid = money::Paise::wholeRupees(300);
        save(first);
        save(bill("", QDate(2025, 4, 5), "SITA", {{"ECG", "1", "200", "200.00", ""}}));
    }
};

TEST_F(OpdCancel, OnlyAStoredSadmTypeMayCancel)
{
    saveTwo();
    env.exec("INSERT INTO USM (USER_NAME, PASS, P_TYPE) VALUES ('small', 'x', 'sadm'), ('blank', 'x', '    ')");
    const auto before = env.rows(YearEnv::yt("SALES"));
    const struct
    {
        const char* user;
        QString type; // empty: no such user
    } refused[] = {{"ADMIN", "SUADM"}, {"MANAGER", "ADM"}, {"small", "sadm"}, {"blank", "    "}, {"NOBODY", {}}};
    for (const auto& c : refused) {
        const Status s = cancel(1, c.user);
        EXPECT_TRUE(s.isRefusal()) << c.user;
        EXPECT_EQ(s.error(), c.type.isNull() ? rights::nobodyText(rights::Step::CancelOpdBill)
                                             : rights::refusalText(rights::Step::CancelOpdBill, c.type))
            << c.user;
    }
    EXPECT_EQ(env.rows(YearEnv::yt("SALES")), before);

    // The type stored now decides, not the one the user signed in with.
    env.exec("UPDATE USM SET P_TYPE = 'SADM' WHERE USER_NAME = 'MANAGER'");
    EXPECT_TRUE(cancel(1, "MANAGER"));
    env.exec("UPDATE USM SET P_TYPE = 'ADM' WHERE USER_NAME = 'SUPERVISOR'");
    EXPECT_EQ(cancel(2).error(), rights::refusalText(rights::Step::CancelOpdBill, "ADM"));
}

TEST_F(OpdCancel, TheBillKeepsItsRowsWithZeroAmountsAndTheMarkItsPostingsReversedAndNothingElseChanges)
{
    saveTwo();
    // A receipt posted under the same number keeps its ledger rows.
    ASSERT_TRUE(putRow(env.db(), db::TableRef::year(Year, "LEDGER"),
                       {1, 0, 0, 0, 0, 0, 0, 0, 0, "2025-04-06", "CASH", " ", 100, 0, 0, " ", "Cash in Hands", " ",
                        " ", " ", "RECEIPT", 1, "RAM", " ", 0, " "}));
    ASSERT_TRUE(putRow(env.db(), db::TableRef::year(Year, "LEDGER"),
                       {1, 0, 0, 0, 0, 0, 0, 0, 0, "2025-04-06", "RAM", " ", 0, 100, 0, " ", "Sundry Debtors", " ",
                        " ", " ", "RECEIPT", 1, "CASH", " ", 0, " "}));
    const auto sales = env.rows(YearEnv::yt("SALES"));
    const auto dsale = env.rows(YearEnv::yt("DSALE"));
    const auto ledger = env.rows(YearEnv::yt("LEDGER"));
    const auto accounts = env.rows(YearEnv::yt("ACCOUNT"));

    const Status s = cancel(1);
    ASSERT_TRUE(s) << s.error().toStdString();
    const QString mark = hospital::CancelledMark;
    auto expectedSales = sales;
    for (int i = 0; i < 3; ++i)
        expectedSales[i] = cancelled({sales[i]}, "SALES", {{"WT_NAME", ""}, {"QTY", "0"}, {"RATE", "0"},
                                                           {"AMOUNT", "0"}, {"BREMARK", mark}})[0];
    EXPECT_EQ(env.rows(YearEnv::yt("SALES")), expectedSales);
    auto expectedDsale = dsale;
    expectedDsale[0] = cancelled({dsale[0]}, "DSALE", {{"WT_NAME", ""}, {"gross", "0"}, {"discp", "0"},
                                                       {"discount", "0"}, {"sv_amt", "0"}, {"net_amount", "0"},
                                                       {"payment", "0"}, {"dues", "0"}, {"BREMARK", mark}})[0];
    EXPECT_EQ(dsale[0][12], "300");
    EXPECT_EQ(env.rows(YearEnv::yt("DSALE")), expectedDsale) << "the bill, out of the books, takes and owes nothing";
    // Every earlier row stays as it was; the cancel's day carries the bill's own five
    // rows reversed (three income rows, the payment and the dues), the receipt's stay.
    const auto after = env.rows(YearEnv::yt("LEDGER"));
    EXPECT_EQ(after.mid(0, ledger.size()), ledger);
    ASSERT_EQ(after.size(), ledger.size() + 5);
    for (const QStringList& r : after.mid(ledger.size()))
        EXPECT_TRUE(r[0] == "1" && r[20] == "OPD" && r[11] == "CANCELLED OPD BILL NO. 1" && r[23] == mark)
            << r.join('|').toStdString();
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), YearEnv::yt("LEDGER"), "BILL_NO = 1 AND etype = 'OPD'"));
    EXPECT_EQ(env.rows(YearEnv::yt("ACCOUNT")), accounts);

    // A second cancel finds the bill and leaves the rows as the first left them.
    const auto once =
        std::tuple{env.rows(YearEnv::yt("SALES")), env.rows(YearEnv::yt("DSALE")), env.rows(YearEnv::yt("LEDGER"))};
    EXPECT_TRUE(cancel(1));
    EXPECT_EQ(
        (std::tuple{env.rows(YearEnv::yt("SALES")), env.rows(YearEnv::yt("DSALE")), env.rows(YearEnv::yt("LEDGER"))}),
        once);
}

TEST_F(OpdCancel, TheCancelledLinesGoToTheYearsCancelledLinesOnceAndGoBackWithAFailure)
{
    saveTwo();
    ASSERT_TRUE(cancel(1));
    QList<QStringList> can =
        env.rows(YearEnv::yt("SALES_CAN"), {"BILL_NO", "BILL_DT", "WT_NAME", "ITEM", "QTY", "RATE", "AMOUNT"});
    const QList<QStringList> expected{{"1", "2025-04-05", "RAM", "ECG", "1", "200", "200"},
                                      {"1", "2025-04-05", "RAM", "X-RAY", "1", "500", "500"},
                                      {"1", "2025-04-05", "RAM", "DRESSING", "2", "50", "100"}};
    EXPECT_EQ(can, expected);
    EXPECT_FALSE(env.rows(YearEnv::yt("SALES_CAN"), {"CAN_TM"}).value(0).value(0).isEmpty());
    // A second cancel of the same bill adds nothing.
    ASSERT_TRUE(cancel(1));
    EXPECT_EQ(env.count("4SALES_CAN"), 3);

    // A cancel that fails later leaves no cancelled lines behind.
    env.exec(QStringLiteral("DROP TABLE %1").arg(YearEnv::yt("LEDGER")));
    EXPECT_FALSE(cancel(2));
    EXPECT_EQ(env.count("4SALES_CAN"), 3);
}

TEST_F(OpdCancel, ANumberWithoutABillSaysSoAndChangesNothing)
{
    saveTwo();
    const auto ledger = env.rows(YearEnv::yt("LEDGER"));
    const auto sales = env.rows(YearEnv::yt("SALES"));
    for (qint64 no : {0, 3, 99}) {
        const Status s = cancel(no);
        EXPECT_EQ(s.error(), hospital::CancelNoBill) << no;
    }
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER")), ledger);
    EXPECT_EQ(env.rows(YearEnv::yt("SALES")), sales);
}

TEST_F(OpdCancel, AFailingStatementTakesTheWholeCancelBack)
{
    saveTwo();
    const auto sales = env.rows(YearEnv::yt("SALES"));
    env.exec(QStringLiteral("DROP TABLE %1").arg(YearEnv::yt("LEDGER")));
    const Status s = cancel(1);
    EXPECT_FALSE(s);
    EXPECT_TRUE(s.error().startsWith("THE BILL WAS NOT CANCELLED: ")) << s.error().toStdString();
    EXPECT_EQ(env.rows(YearEnv::yt("SALES")), sales);
}

// A bill paid 1,450 by card and cancelled: the bank keeps the 1,450 received on the bill's
// day and gives it back on the cancel's, so the bank book is what the bank saw and nets to
// nothing; the income is gone. A desk that still shows the bill cannot save it again.
TEST_F(OpdCancel, APaidBillReturnsItsMoneyInTheBooksAndIsNotRevivedByAnotherDesksSave)
{
    startInTodaysYear();
    const QDate today = QDate::currentDate();
    const QDate billed(today.month() >= 4 ? today.year() : today.year() - 1, 4, 1);
    env.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES ('HDFC BANK', 'Bank Accounts')").arg(YearEnv::yt("ACCOUNT")));
    auto b = bill("", billed, "LATA O'NEIL", {{"CONSULTATION", "1", "1450", "1,450.00", ""}});
    b.payMode = "HDFC BANK";
    ASSERT_EQ(save(b), 1);
    EXPECT_EQ(hospital::paidNote(env.db(), Year, 1),
              "\nLATA O'NEIL PAID 1,450.00 BY HDFC BANK ON THIS BILL: ITS RETURN TO THE PATIENT IS RECORDED (HDFC BANK IS "
              "CREDITED 1,450.00 TODAY)");
    const QByteArray shown = docguard::storedMark(env.db(), hospital::opdBillKind(Year), 1).valueOr({});

    ASSERT_TRUE(cancel(1));
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"LRDATE", "NAME", "DEBIT", "CREDIT", "etype", "ac_name1"},
                       "WHERE NAME = 'HDFC BANK'"),
              (QList<QStringList>{{billed.toString(Qt::ISODate), "HDFC BANK", "1450", "0", "OPD", "LATA O'NEIL"},
                                  {today.toString(Qt::ISODate), "HDFC BANK", "0", "1450", "OPD", "LATA O'NEIL"}}));
    EXPECT_EQ(hospital::paidNote(env.db(), Year, 1), "") << "a cancelled bill has nothing more to return";

    const auto before = std::tuple{env.rows(YearEnv::yt("SALES")), env.rows(YearEnv::yt("DSALE")), env.rows(YearEnv::yt("LEDGER"))};
    db::Tx tx(db::data());
    const auto again = hospital::saveOpdBill(tx, Year, b, billnumber::LoadedFrom(1, shown));
    ASSERT_FALSE(again);
    EXPECT_TRUE(again.isRefusal());
    EXPECT_EQ(again.error(), billload::cancelledRefusal("OPD BILL", 1));
    tx.rollback();
    EXPECT_EQ((std::tuple{env.rows(YearEnv::yt("SALES")), env.rows(YearEnv::yt("DSALE")), env.rows(YearEnv::yt("LEDGER"))}),
              before);
    // A second cancel records no second return.
    ASSERT_TRUE(cancel(1));
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM " + YearEnv::yt("LEDGER") + " WHERE NAME = 'HDFC BANK'").toInt(), 2);
}
