// The IPD bill edit screen's rules and store: a saved bill read back by its keys, line
// totals and the bill total, and cancelling or deleting a bill as one step that only
// the administrator type may take.
#include "db/schema.h"
#include "ledgercheck.h"
#include "db/sql.h"
#include "db/tx.h"
#include "accounts/posting/posting.h"
#include "core/numtext.h"
#include "hospital/ipd/ipd_edit.h"
#include "ipdeditbills.h"
#include "yearenv.h"
#include "users/rights.h"

#include <gtest/gtest.h>

using namespace hospital;

namespace {

// Column names in schema order. The tests use a name's index here as the cell index into a row
// from env.rows, so both must keep the same column order.
QStringList columnsOf(const char* base)
{
    QStringList names;
    for (const auto& c : schema::yearTable(QLatin1String(base))->columns)
        names << c.name;
    return names;
}

// googletest builds a new fixture object for each test, so putEditBills runs again before each
// test body. The tests count on bill 7 having two NFEE lines, one FEESALE row and five LEDGER
// postings, with bill 8 as the neighbour that must stay untouched.
class IpdEdit : public YearTest
{
protected:
    IpdEdit() { putEditBills(env); }

    // Joins the rows of the three tables a cancel or delete writes into one list, so a single
    // comparison shows whether any of them changed.
    QList<QStringList> all() const
    {
        return env.rows(YearEnv::yt("NFEE")) + env.rows(YearEnv::yt("FEESALE")) + env.rows(YearEnv::yt("LEDGER"));
    }

    using Step = Status (*)(db::Tx&, int, const QString&, qint64);
    // Runs one step in its own transaction. On success the step's own Status is returned, so the
    // caller can still read its row count; a failed commit returns the commit's error instead.
    Status run(Step step, const QString& userName, qint64 billNo)
    {
        db::Tx tx(env.db());
        Status s = step(tx, Year, userName, billNo);
        // A refused or failed step skips the commit, and tx goes out of scope with its work
        // uncommitted. The refusal test relies on this to find the tables unchanged.
        if (s)
            if (Status c = tx.commit(); !c)
                return c;
        return s;
    }
};

TEST_F(IpdEdit, ASavedBillLoadsByItsKeysInLineOrderWithItsFooter)
{
    const auto view = loadIpdEditBill(env.db(), Year, 7);
    ASSERT_TRUE(view) << view.error().toStdString();
    ASSERT_TRUE(view->has_value());
    const IpdEditView& v = **view;
    EXPECT_EQ(v.bill.ipdNo, "31");
    EXPECT_EQ(v.bill.name, "SITA");
    EXPECT_EQ(v.bill.ward, "GENERAL");
    EXPECT_EQ(v.bill.feeCategory, "NORMAL");
    EXPECT_EQ(v.bill.admissionType, "CASH");
    EXPECT_EQ(v.bill.date, QDate(2025, 5, 2));
    EXPECT_EQ(v.bill.admissionDate, QDate(2025, 4, 15));
    // The first line is marked "Y", so its charge of 6,000.00 is the total and the count of 12 is
    // not multiplied in. The second is 2.5 x 1,500.00 = 3,750.00. Together they give the 9,750
    // expected below.
    const QList<QStringList> grid{{"ANNUAL FEE", "01/04/2025", "31/03/2026", "Y", "12", "6,000.00", "6,000.00"},
                                  {"ROOM RENT", "15/04/2025", "30/06/2025", "", "2.5", "1,500.00", "3,750.00"}};
    EXPECT_EQ(v.grid, grid);
    EXPECT_EQ(v.total, money::Paise::wholeRupees(9750));
    EXPECT_DOUBLE_EQ(v.bill.discountPercent, 10);
    EXPECT_EQ(v.bill.payMode, "CASH");
    EXPECT_EQ(v.payment, money::Paise::wholeRupees(8000));
    // 9750 less 10 percent (975) is 8775, and less the payment of 8000 leaves 775.
    EXPECT_EQ(v.dues, money::Paise::wholeRupees(775));

    // A bill number that is not stored is a successful load holding no bill, not an error, so
    // callers have to test both levels.
    const auto none = loadIpdEditBill(env.db(), Year, 9);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->has_value());
}

TEST_F(IpdEdit, ALineTotalIsItsOwnCountTimesItsOwnChargeUnlessFixed)
{
    struct Case
    {
        double count, charge;
        const char* mode;
        // A blank mode counts as not fixed, just like an empty one: 3 x 1500 = 4500. With "Y" the
        // charge stands whatever the count, so even a count of 0 gives 6000.
        double total;
    } cases[] = {{2.5, 100, "", 250}, {3, 1500, " ", 4500}, {0, 1500, "", 0}, {7, 6000, "Y", 6000}, {0, 6000, "Y", 6000}};
    for (const Case& c : cases)
        EXPECT_EQ(editLineTotal(c.count, money::Paise::fromRupees(c.charge), c.mode), money::Paise::fromRupees(c.total))
            << c.count << " x " << c.charge;
}

TEST_F(IpdEdit, CancelKeepsTheAmountsMarksTheRowsAndReversesOnlyThatBillsPostings)
{
    // These snapshots are taken before the cancel and then edited into the expected result, so a
    // change to any other cell or row also fails the comparison.
    QList<QStringList> nfee = env.rows(YearEnv::yt("NFEE"));
    QList<QStringList> feesale = env.rows(YearEnv::yt("FEESALE"));
    QList<QStringList> ledger = env.rows(YearEnv::yt("LEDGER"));
    const int nfeeMark = columnsOf("NFEE").indexOf("BREMARK");
    const int feesaleMark = columnsOf("FEESALE").indexOf("BREMARK");

    const Status s = run(cancelIpdBill, "ADMIN", 7);
    ASSERT_TRUE(s) << s.error().toStdString();
    // The count covers two bill lines, one totals row and five postings.
    EXPECT_EQ(s.rows(), 2 + 1 + 5);
    // The lines keep the cancel's day beside the mark, the day of its reversal.
    const int nfeeDay = columnsOf("NFEE").indexOf(IpdCancelDayColumn);
    const auto cancelDay = accounts::actDay(env.db(), Year, QDate(2025, 5, 2));
    ASSERT_TRUE(cancelDay);
    for (QStringList& r : nfee)
        if (r[0] == "7") {
            r[nfeeMark] = IpdCancelMark;
            r[nfeeDay] = numtext::isoText(*cancelDay);
        }
    // This takes bill 7's totals row to be the first one env.rows returns for FEESALE.
    feesale[0][feesaleMark] = IpdCancelMark;
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE")), nfee);
    EXPECT_EQ(env.rows(YearEnv::yt("FEESALE")), feesale);
    // Every earlier row stays; the cancel's day carries bill 7's five reversed.
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER")).mid(0, ledger.size()), ledger);
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER")).size(), ledger.size() + 5);
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), YearEnv::yt("LEDGER"), "FEE_BILL = 7"));
    // Bill 8 still has a balance, which shows that the reversal was limited to bill 7's postings.
    EXPECT_FALSE(ledgercheck::netsToNothing(env.db(), YearEnv::yt("LEDGER"), "FEE_BILL = 8"));

    // A cancelled bill cancels again (its marks are written anew) and loads as it was.
    EXPECT_TRUE(run(cancelIpdBill, "ADMIN", 7));
    const auto view = loadIpdEditBill(env.db(), Year, 7);
    ASSERT_TRUE(view && view->has_value());
    EXPECT_EQ((*view)->total, money::Paise::wholeRupees(9750));
}

TEST_F(IpdEdit, DeleteRemovesTheBillsRowsReversesItsPostingsAndNoOther)
{
    // Takes the rows by value, so it can drop bill 7's and return what a delete should leave.
    // Cells are compared as text, and the bill number is in column 0 of both tables.
    auto others = [&](QList<QStringList> r, int column) {
        r.removeIf([&](const QStringList& row) { return row[column] == "7"; });
        return r;
    };
    const auto nfee = others(env.rows(YearEnv::yt("NFEE")), 0);
    const auto feesale = others(env.rows(YearEnv::yt("FEESALE")), 0);
    // The ledger is kept whole, without filtering: a delete removes bill rows but only adds
    // reversing postings, so the earlier entries must still lead the table.
    const auto ledger = env.rows(YearEnv::yt("LEDGER"));

    const Status s = run(deleteIpdBill, "ADMIN", 7);
    ASSERT_TRUE(s) << s.error().toStdString();
    EXPECT_EQ(s.rows(), 2 + 1 + 5);
    EXPECT_EQ(env.rows(YearEnv::yt("NFEE")), nfee);
    EXPECT_EQ(env.rows(YearEnv::yt("FEESALE")), feesale);
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER")).mid(0, ledger.size()), ledger);
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), YearEnv::yt("LEDGER"), "FEE_BILL = 7"));
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM " + YearEnv::yt("LEDGER") + " WHERE FEE_BILL = 7 AND DESCRIPTION = 'DELETED IPD BILL NO. 7'").toInt(), 5);
}

TEST_F(IpdEdit, RefusalsAndAFailingStatementLeaveEveryTableAsItWas)
{
    // None of these types is accepted: an empty one, a lower-case one and one with a trailing
    // blank. The type is matched exactly, without trimming or case folding.
    env.exec("INSERT INTO USM (USER_NAME, PASS, P_TYPE) VALUES ('NONE', 'x', ''), ('SMALL', 'x', 'suadm'), "
             "('BLANKED', 'x', 'SUADM ')");
    const auto before = all();
    const struct
    {
        const char* user;
        QString type;
    } refused[] = {{"SUPERVISOR", "SADM"}, {"MANAGER", "ADM"}, {"NONE", ""}, {"SMALL", "suadm"}, {"BLANKED", "SUADM "}};
    for (const auto& c : refused) {
        EXPECT_EQ(run(cancelIpdBill, c.user, 7).error(), rights::refusalText(rights::Step::CancelIpdBill, c.type))
            << c.user;
        EXPECT_EQ(run(deleteIpdBill, c.user, 7).error(), rights::refusalText(rights::Step::DeleteIpdBill, c.type))
            << c.user;
    }
    // A user name with no row gets its own message, different from that for a known user of the
    // wrong type.
    EXPECT_EQ(run(deleteIpdBill, "NOBODY", 7).error(), rights::nobodyText(rights::Step::DeleteIpdBill));
    // A permitted user naming a missing bill gets an error, not a success with zero rows.
    EXPECT_EQ(run(cancelIpdBill, "ADMIN", 99).error(), IpdEditNoBill);
    EXPECT_EQ(run(deleteIpdBill, "ADMIN", 99).error(), IpdEditNoBill);
    EXPECT_EQ(all(), before);

    // The totals row refuses to change after the postings and lines went: all of it
    // comes back.
    for (const char* when : {"UPDATE", "DELETE"})
        env.exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                     .arg(QLatin1String(when), YearEnv::yt("FEESALE")));
    // Cancel marks the FEESALE row and so meets the UPDATE trigger; delete removes it and meets
    // the DELETE trigger. Both fail partway, and the uncommitted transaction takes the earlier
    // changes back.
    EXPECT_FALSE(run(cancelIpdBill, "ADMIN", 7));
    EXPECT_FALSE(run(deleteIpdBill, "ADMIN", 7));
    EXPECT_EQ(all(), before);
}

} // namespace
