// The account ledger statement: the opening at the start date, the rows of the period
// with their running balance, TOTAL and the closing side; the split of a period into
// whole months and partial ones; the opening look-up; the document a row opens.
#include "accounts/ledgers/account_statement.h"
#include "accounts/posting/ledger_sums_query.h"
#include "db/database.h"
#include "../ledgerenv.h"

using accounts::DrillFrom;
using accounts::DrillTarget;

namespace {

struct ShownLine
{
    QString date, type, voucher;
    double debit, credit, balance;
    bool debitSide;
    bool operator==(const ShownLine&) const = default;
};

void PrintTo(const ShownLine& l, std::ostream* os)
{
    *os << l.date.toStdString() << " " << l.type.toStdString() << " " << l.voucher.toStdString() << " " << l.debit
        << " " << l.credit << " " << l.balance << (l.debitSide ? " Dr" : " Cr");
}

QList<ShownLine> shown(const accounts::AccountStatement& st)
{
    QList<ShownLine> out;
    for (const auto& l : st.lines)
        out.append({l.date.toString(Qt::ISODate), l.type, l.voucher, l.debit, l.credit, l.balance, l.balanceDebit});
    return out;
}

} // namespace

class AccountStatementTest : public ::testing::Test
{
protected:
    LedgerEnv env;
};

TEST_F(AccountStatementTest, OpeningRowsTotalAndClosingFollowThePeriod)
{
    env.account("CASH", "Cash in Hands", 1000, "D");
    env.post({"2024-04-30", "CASH", 200, 0, "", "OPD", 3});      // before the start: in the opening
    env.post({"2024-05-01", "CASH", 0, 1500, "", "PAYMENT", 12}); // on the start date
    env.post({"2024-05-20", "cash", 0.1, 0, "", "OPD", 9});       // same day, in the order written
    env.post({"2024-05-20", "CASH", 0.2, 0, "", "RECEIVE", 4});
    env.post({"2024-06-15", "CASH", 75, 0, "", "JOURNAL", 2});    // on the end date
    env.post({"2024-06-16", "CASH", 999, 0, "", "JOURNAL", 2});   // after it
    env.post({"2024-05-10", "BANK", 5, 0, "", "CONTRA", 1});      // another account

    const auto read = accounts::accountOpening(db::data(), AccountsEnv::Year, "cash");
    ASSERT_TRUE(read.ok()) << read.error().toStdString();
    const accounts::AccountOpening& opening = *read;
    EXPECT_TRUE(opening.found);
    EXPECT_EQ(opening.name, "CASH");
    const auto st = accounts::accountStatement(db::data(), AccountsEnv::Year, opening.name, opening.dr, opening.cr,
                                               {QDate(2024, 5, 1), QDate(2024, 6, 15)});
    ASSERT_TRUE(st.ok()) << st.error().toStdString();
    EXPECT_DOUBLE_EQ(st->openingDr, 1200);
    EXPECT_DOUBLE_EQ(st->openingCr, 0);
    EXPECT_DOUBLE_EQ(st->openingNet(), 1200);
    EXPECT_TRUE(st->openingDebit());
    EXPECT_EQ(shown(*st), (QList<ShownLine>{{"2024-05-01", "PAYMENT", "12", 0, 1500, 300, false},
                                            {"2024-05-20", "OPD", "9", 0.1, 0, 299.9, false},
                                            {"2024-05-20", "RECEIVE", "4", 0.2, 0, 299.7, false},
                                            {"2024-06-15", "JOURNAL", "2", 75, 0, 224.7, false}}));
    // TOTAL carries the opening; the labels the period alone.
    EXPECT_DOUBLE_EQ(st->totalDr, 1275.3);
    EXPECT_DOUBLE_EQ(st->totalCr, 1500);
    EXPECT_DOUBLE_EQ(st->periodDr, 75.3);
    EXPECT_DOUBLE_EQ(st->periodCr, 1500);
    EXPECT_DOUBLE_EQ(st->closingNet(), 224.7);
    EXPECT_FALSE(st->closingDebit());
    EXPECT_EQ(accounts::ledgerBalanceText(st->openingNet(), st->openingDebit()), "1,200.00 Dr.");
    EXPECT_EQ(accounts::ledgerBalanceText(st->closingNet(), st->closingDebit()), "224.70 Cr.");
}

TEST_F(AccountStatementTest, NoRowsShowsTheOpeningAsClosingAndATieIsDebit)
{
    const auto st = accounts::accountStatement(db::data(), AccountsEnv::Year, "Nobody", 0, 0,
                                               {QDate(2024, 4, 1), QDate(2025, 3, 31)});
    ASSERT_TRUE(st.ok());
    EXPECT_TRUE(st->lines.isEmpty());
    EXPECT_DOUBLE_EQ(st->closingNet(), 0);
    EXPECT_TRUE(st->openingDebit());
    EXPECT_TRUE(st->closingDebit());
    EXPECT_EQ(accounts::ledgerBalanceText(st->closingNet(), st->closingDebit()), "0.00 Dr.");
    // A start date that is no date reads no rows: closing equal to the opening.
    env.post({"2024-05-01", "Nobody", 10, 0});
    const auto bad = accounts::accountStatement(db::data(), AccountsEnv::Year, "Nobody", 0, 40, {QDate(), QDate(2025, 3, 31)});
    ASSERT_TRUE(bad.ok());
    EXPECT_TRUE(bad->lines.isEmpty());
    EXPECT_DOUBLE_EQ(bad->closingNet(), 40);
    EXPECT_FALSE(bad->closingDebit());
}

TEST_F(AccountStatementTest, TotalsBeforeADayMatchAPlainSumAcrossMonthEdges)
{
    // Rows on every side of the month edges, a row without a date and one of another
    // spelling of the name: the kept months and the partial month must add up to the
    // plain sum for every day.
    const char* dates[] = {"2024-03-31", "2024-04-01", "2024-04-15", "2024-04-30", "2024-05-01",
                           "2024-05-31", "2024-06-01", "2025-03-31", ""};
    double amount = 1.01;
    for (const char* d : dates) {
        env.post({d, "Cash", amount, amount / 2, "Cash in Hands"});
        env.post({d, "CASH", 0.07, 0, "Bank Accounts"});
        amount *= 3;
    }
    const QDate days[] = {QDate(2024, 3, 31), QDate(2024, 4, 1),  QDate(2024, 4, 15), QDate(2024, 4, 16), QDate(2024, 4, 30),
                          QDate(2024, 5, 1),  QDate(2024, 5, 31), QDate(2024, 6, 1),  QDate(2025, 4, 1)};
    for (const QDate& day : days) {
        for (const bool inclusive : {false, true}) {
            SCOPED_TRACE(day.toString(Qt::ISODate).toStdString() + (inclusive ? " <=" : " <"));
            const QString cmp = inclusive ? "<=" : "<";
            const auto plain = [&](const QString& where) {
                return env.scalar(QStringLiteral("SELECT coalesce(SUM(CAST(round(DEBIT * 100) AS INTEGER)), 0) || '/' || "
                                                 "coalesce(SUM(CAST(round(CREDIT * 100) AS INTEGER)), 0) FROM %1 "
                                                 "WHERE LRDATE %2 ? AND %3")
                                      .arg(AccountsEnv::yt("LEDGER"), cmp, where),
                                  {day.toString(Qt::ISODate)})
                    .toString();
            };
            // The reports' totals of one key, as the statements read them.
            const auto kept = [&](accounts::LedgerKey key, const QString& value) {
                const auto all = accounts::ledgerTotalsBy(db::data(), AccountsEnv::Year, key, day, inclusive,
                                                          QStringLiteral("{key} = ?"), {value});
                EXPECT_TRUE(all.ok());
                const accounts::LedgerTotals t = all.ok() ? all->value(accounts::nocaseKey(value)) : accounts::LedgerTotals{};
                return QStringLiteral("%1/%2").arg(t.debit).arg(t.credit);
            };
            EXPECT_EQ(kept(accounts::LedgerKey::Name, "cash"), plain("NAME = 'cash'"));
            EXPECT_EQ(kept(accounts::LedgerKey::Group, "bank accounts"), plain("m_group = 'Bank Accounts'"));
        }
    }
}

TEST_F(AccountStatementTest, GroupStatementListsTheGroupsRowsWithTheirAccounts)
{
    env.account("SBI", "Bank Accounts", 100, "D");
    env.account("PNB", "Bank Accounts", 50, "C");
    env.account("PNB", "Sundry Debtors", 999, "D"); // another group: not in the opening
    env.post({"2024-04-30", "SBI", 20, 0, "Bank Accounts", "PAYMENT", 1});
    env.post({"2024-05-02", "PNB", 0, 500, "Bank Accounts", "CONTRA", 5});
    env.post({"2024-05-02", "SBI", 100, 0, "Bank Accounts", "CONTRA", 2});
    env.post({"2024-05-03", "CASH", 7, 0, "Cash in Hands", "PAYMENT", 3});

    const auto read = accounts::groupOpening(db::data(), AccountsEnv::Year, "Bank Accounts");
    ASSERT_TRUE(read.ok()) << read.error().toStdString();
    const accounts::AccountOpening& opening = *read;
    EXPECT_DOUBLE_EQ(opening.dr, 100);
    EXPECT_DOUBLE_EQ(opening.cr, 50);
    const auto st = accounts::groupStatement(db::data(), AccountsEnv::Year, "Bank Accounts", opening.dr, opening.cr,
                                             {QDate(2024, 5, 1), QDate(2024, 5, 31)});
    ASSERT_TRUE(st.ok());
    EXPECT_DOUBLE_EQ(st->openingNet(), 70);
    ASSERT_EQ(st->lines.size(), 2);
    // In the order written, whatever the numbers: contra 5 before contra 2.
    EXPECT_EQ(st->lines.at(0).account, "PNB");
    EXPECT_EQ(st->lines.at(1).account, "SBI");
    EXPECT_DOUBLE_EQ(st->lines.at(1).balance, 330);
    EXPECT_FALSE(st->lines.at(1).balanceDebit);
}

TEST_F(AccountStatementTest, TheOpeningLookUpTakesTheFirstRowAndItsExactSide)
{
    env.account("Ravi", "Sundry Debtors", 250.5, "C");
    env.account("RAVI", "Sundry Debtors", 999, "D");
    env.account("Small", "Sundry Debtors", 40, "d");
    const auto ravi = *accounts::accountOpening(db::data(), AccountsEnv::Year, "ravi");
    EXPECT_EQ(ravi.name, "Ravi");
    EXPECT_DOUBLE_EQ(ravi.dr, 0);
    EXPECT_DOUBLE_EQ(ravi.cr, 250.5);
    const auto small = *accounts::accountOpening(db::data(), AccountsEnv::Year, "Small");
    EXPECT_TRUE(small.found);
    EXPECT_DOUBLE_EQ(small.dr + small.cr, 0);
    const auto none = *accounts::accountOpening(db::data(), AccountsEnv::Year, "END");
    EXPECT_FALSE(none.found);
    EXPECT_TRUE(none.name.isEmpty());
    // A year whose accounts cannot be read is a failure, never an account without an
    // opening: the receipt's dues and the ledger would start from 0.
    for (const auto& read : {accounts::accountOpening(db::data(), 97, "Ravi"), accounts::groupOpening(db::data(), 97, "Sundry Debtors")})
        EXPECT_TRUE(read.isFailure()) << (read.ok() ? "read" : read.error().toStdString());
}

TEST_F(AccountStatementTest, DrillDownOpensTheDocumentsFormOrNothing)
{
    // A return bill with lines, a receipt with its header, a receipt voucher without one.
    env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO) VALUES (21)").arg(AccountsEnv::yt("SRR")));
    env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO) VALUES (31)").arg(AccountsEnv::yt("DREC")));
    env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO) VALUES (31), (32)").arg(AccountsEnv::yt("RECEIVE")));
    const struct
    {
        DrillFrom from;
        const char* type;
        const char* number;
        std::optional<DrillTarget> want;
    } cases[] = {
        {DrillFrom::AccountLedger, "PAYMENT", "12", DrillTarget{"FRMPAY", 12, true}},
        {DrillFrom::AccountLedger, "IPD", "7", DrillTarget{"FRMNKOTE", 7, false}},
        {DrillFrom::AccountLedger, "OPD", " 40000 ", DrillTarget{"FRMNKOTO", 40000, true}},
        {DrillFrom::AccountLedger, "SALE RET", "21", DrillTarget{"FRMSRR2", 21, true}},
        {DrillFrom::AccountLedger, "SALE RET", "22", std::nullopt}, // no bill lines: a plain row
        {DrillFrom::AccountLedger, "RECEIVE", "31", DrillTarget{"FRMNKOTR", 31, true}},
        {DrillFrom::AccountLedger, "RECEIVE", "32", DrillTarget{"FRMREC", 32, false}},
        {DrillFrom::AccountLedger, "payment", "12", std::nullopt},  // letter case counts
        {DrillFrom::AccountLedger, "PAYMENT ", "12", std::nullopt}, // no trimming
        {DrillFrom::AccountLedger, "PAYMENT", "", std::nullopt},    // no whole number
        {DrillFrom::AccountLedger, "PAYMENT", "12.5", std::nullopt},
        {DrillFrom::AccountLedger, "PAYMENT", "abc", std::nullopt},
        {DrillFrom::AccountLedger, "TYPE", "1", std::nullopt},
        {DrillFrom::AccountLedger, "SALES", "1", std::nullopt},
        {DrillFrom::BankStatement, "PAYMENT", "12", DrillTarget{"FRMPAY", 12, true}},
        {DrillFrom::BankStatement, "CONTRA", "3", DrillTarget{"FRMCNADD", 3, true}},
        {DrillFrom::BankStatement, "SALES", "5", std::nullopt}, // no IPD bill 5
        {DrillFrom::BankStatement, "OPD", "5", std::nullopt},
        {DrillFrom::BankStatement, "JOURNAL", "5", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.number);
        EXPECT_EQ(accounts::drillTarget(db::data(), AccountsEnv::Year, c.from, c.type, c.number), c.want);
    }
}
