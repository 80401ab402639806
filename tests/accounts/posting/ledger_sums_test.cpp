// The ledger's monthly totals stay equal to a plain sum over LEDGER under every kind of
// write, and the group stamp rewrites only the rows whose group differs.
#include "accounts/master/account_store.h"
#include "accounts/posting/ledger_sums.h"
#include "accounts/posting/posting.h"
#include "db/database.h"
#include "db/ledger_months.h"
#include "db/upgrade.h"
#include "../ledgerenv.h"

#include <QSqlError>
#include <algorithm>

namespace {

Status stampYear()
{
    db::Tx tx(db::data());
    Status s = accounts::stampLedgerGroups(tx, AccountsEnv::Year);
    const Status done = s ? tx.commit() : s;
    return done ? s : done;
}

} // namespace

class LedgerMonths : public ::testing::Test
{
protected:
    LedgerEnv env;
    void expectKeptExact(const char* after)
    {
        SCOPED_TRACE(after);
        EXPECT_EQ(env.keptMonths(), env.monthsFromRows());
    }
};

TEST_F(LedgerMonths, StayEqualToThePlainSumUnderEveryWrite)
{
    // Ten tenths make exactly one rupee here, where doubles would carry a remainder.
    for (int i = 0; i < 10; ++i)
        env.post({"2024-04-30", "CASH", 0.1, 0, "Cash in Hands", "OPD", double(i)});
    env.post({"2024-05-01", "CASH", 0, 250.55, "Cash in Hands", "PAYMENT", 7});
    env.post({"2024-05-01", "Rent", 250.55, 0, "Sundry Creditors", "PAYMENT", 7});
    env.post({"", "Rent", 5, 0, "Sundry Creditors", "PAYMENT", 8}); // no date
    expectKeptExact("inserts");
    EXPECT_EQ(env.scalar(QStringLiteral("SELECT DEBIT_P FROM %1 WHERE NAME = 'CASH' AND YM = '2024-04'")
                             .arg(AccountsEnv::yt("LEDGER_MONTHS")))
                  .toLongLong(),
              100);

    const struct
    {
        const char* what;
        const char* sql;
    } writes[] = {
        {"an amount changed", "UPDATE %1 SET DEBIT = 300.10 WHERE NAME = 'Rent' AND VOUCHER = 7"},
        {"a date moved to another month", "UPDATE %1 SET LRDATE = '2024-06-15' WHERE VOUCHER = 7"},
        {"a date cleared", "UPDATE %1 SET LRDATE = NULL WHERE VOUCHER = 3"},
        {"a group changed", "UPDATE %1 SET m_group = 'Bank Accounts' WHERE VOUCHER = 4"},
        {"a name in another letter case", "UPDATE %1 SET NAME = 'cash' WHERE VOUCHER = 5"},
        {"rows deleted", "DELETE FROM %1 WHERE VOUCHER IN (1, 2)"},
    };
    for (const auto& w : writes) {
        env.exec(QString::fromLatin1(w.sql).arg(AccountsEnv::yt("LEDGER")));
        expectKeptExact(w.what);
    }

    // A cancel posts the reversal on its own day; the account master's rename carries
    // the new name into the ledger.
    env.exec(QStringLiteral("UPDATE %1 SET DEBIT = 250.55 WHERE NAME = 'Rent' AND VOUCHER = 7").arg(AccountsEnv::yt("LEDGER")));
    {
        db::Tx tx(db::data());
        ASSERT_TRUE(accounts::reversePosted(tx, AccountsEnv::Year, {QStringLiteral("VOUCHER"), 7, QStringLiteral("PAYMENT")},
                                            accounts::reversalFor(accounts::LaterAct::Cancel, "PAYMENT", 7)));
        ASSERT_TRUE(tx.commit());
    }
    expectKeptExact("a cancel");
    env.account("Rent", "Sundry Creditors");
    env.account("CASH", "Cash in Hands");
    // A later change posts its difference on its own day; a second change that day
    // replaces it.
    for (const double rent : {90.0, 120.25, 60.5}) {
        accounts::Posting paid;
        paid.date = QDate(2024, 6, 2);
        paid.account = QStringLiteral("Rent");
        paid.group = QStringLiteral("Sundry Creditors");
        paid.debit = money::Paise::fromRupees(rent);
        paid.docNo = 9;
        paid.numberColumn = QStringLiteral("pv_no");
        paid.typeWord = QStringLiteral("PAYMENT");
        accounts::Posting cash = paid;
        cash.account = QStringLiteral("CASH");
        cash.group = QStringLiteral("Cash in Hands");
        std::swap(cash.debit, cash.credit);
        db::Tx tx(db::data());
        ASSERT_TRUE(accounts::repost(tx, AccountsEnv::Year, {QStringLiteral("pv_no"), 9, QStringLiteral("PAYMENT")},
                                     {paid, cash}));
        ASSERT_TRUE(tx.commit());
        expectKeptExact("a change");
    }
    {
        accounts::Account renamed;
        renamed.NAME = QStringLiteral("Office Rent");
        renamed.AC_GROUP = QStringLiteral("Sundry Creditors");
        renamed.ADC = QStringLiteral("C");
        db::Tx tx(db::data());
        ASSERT_TRUE(accounts::saveAccount(tx, AccountsEnv::Year, renamed, QStringLiteral("Rent")));
        ASSERT_TRUE(tx.commit());
    }
    EXPECT_EQ(env.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NAME = 'Office Rent'").arg(AccountsEnv::yt("LEDGER")))
                  .toInt(),
              5) << "voucher 7's row, its reversal, voucher 8's, voucher 9's and its change's";
    expectKeptExact("a rename");
    env.exec(QStringLiteral("DELETE FROM %1").arg(AccountsEnv::yt("LEDGER")));
    EXPECT_TRUE(env.keptMonths().isEmpty());
}

TEST_F(LedgerMonths, AnOlderYearGetsItsTotalsFromItsRowsOnUpgrade)
{
    // A year of the previous version: rows, but no totals table and no triggers.
    const QString ledger = schema::yearName(AccountsEnv::Year, QStringLiteral("LEDGER"));
    for (const char* kind : {"ins", "del", "upd"})
        env.exec(QStringLiteral("DROP TRIGGER \"%1_months_%2\"").arg(ledger, QLatin1String(kind)));
    env.exec(QStringLiteral("DROP TABLE %1").arg(AccountsEnv::yt("LEDGER_MONTHS")));
    env.exec(QStringLiteral("INSERT INTO FFYR (YCODE) VALUES (?)"), {AccountsEnv::Year});
    env.post({"2024-04-02", "CASH", 120.25, 0, "Cash in Hands"});
    env.post({"2024-04-09", "Cash", 0, 20.25, "Cash in Hands"});
    env.post({"2024-07-09", "Rent", 99.99, 0, "Sundry Creditors"});
    // Its name and group indexes were of one column.
    for (const auto& [n, column] : {std::pair{1, "NAME"}, {4, "m_group"}}) {
        env.exec(QStringLiteral("DROP INDEX \"ix_%1_%2\"").arg(ledger).arg(n));
        env.exec(QStringLiteral("CREATE INDEX \"ix_%1_%2\" ON \"%1\" (%3)").arg(ledger).arg(n).arg(QLatin1String(column)));
    }
    env.exec(QStringLiteral("PRAGMA user_version = 1"));

    ASSERT_TRUE(upgrade::run(env.db()));
    expectKeptExact("the upgrade");
    EXPECT_EQ(env.keptMonths().size(), 2); // both spellings of CASH share one key
    for (const int n : {1, 4})
        EXPECT_EQ(env.scalar(QStringLiteral("SELECT group_concat(name) FROM pragma_index_info('ix_%1_%2')").arg(ledger).arg(n))
                      .toString(),
                  n == 1 ? "NAME,LRDATE" : "m_group,LRDATE");
    env.post({"2024-07-10", "Rent", 0.01, 0, "Sundry Creditors"});
    expectKeptExact("a write after the upgrade"); // the triggers are in place
}

class LedgerStamp : public ::testing::Test
{
protected:
    LedgerEnv env;
    QStringList groups() const
    {
        QStringList out;
        for (const QStringList& r : env.rows(AccountsEnv::yt("LEDGER"), {"NAME", "m_group"}))
            out << r.join(QLatin1Char('='));
        return out;
    }
};

TEST_F(LedgerStamp, RewritesOnlyTheRowsWhoseGroupDiffers)
{
    env.account("CASH", "Cash in Hands");
    env.account("SBI", "Sundry Debtors");
    env.account("SBI", "Bank Accounts"); // the later row of a name decides
    env.account("O'Brien", "Sundry Creditors");
    env.post({"2024-04-01", "CASH", 10, 0, "Cash in Hands"});
    env.post({"2024-04-02", "cash", 10, 0, "CASH IN HANDS"}); // differs only in letter case
    env.post({"2024-04-03", "SBI", 0, 10, "Sundry Debtors"});
    env.post({"2024-05-03", "SBI", 0, 10, ""});
    env.post({"2024-04-04", "O'Brien", 0, 5, "Capital"});
    env.post({"2024-04-05", "Nobody", 5, 0, "Capital"}); // no such account

    // Every other row is left alone, so a trigger-fed total moves only for these.
    env.exec(QStringLiteral("CREATE TEMP TABLE touched (NAME TEXT)"));
    env.exec(QStringLiteral("CREATE TEMP TRIGGER seen AFTER UPDATE ON %1 BEGIN INSERT INTO touched VALUES (NEW.NAME); END")
                 .arg(AccountsEnv::yt("LEDGER")));
    const Status s = stampYear();
    ASSERT_TRUE(s) << s.error().toStdString();
    EXPECT_EQ(s.rows(), 3);
    QList<QStringList> touched = env.rows("touched", {"NAME"});
    std::sort(touched.begin(), touched.end());
    EXPECT_EQ(touched, (QList<QStringList>{{"O'Brien"}, {"SBI"}, {"SBI"}}));
    EXPECT_EQ(groups(), (QStringList{"CASH=Cash in Hands", "cash=CASH IN HANDS", "SBI=Bank Accounts",
                                     "SBI=Bank Accounts", "O'Brien=Sundry Creditors", "Nobody=Capital"}));
    EXPECT_EQ(env.keptMonths(), env.monthsFromRows());

    // Every row with an account now carries its account's group: a second stamp finds
    // nothing to do.
    EXPECT_EQ(env.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 l WHERE EXISTS (SELECT 1 FROM %2 a WHERE a.NAME = l.NAME "
                                        "AND a.rowid = (SELECT max(rowid) FROM %2 b WHERE b.NAME = a.NAME) "
                                        "AND a.AC_GROUP <> l.m_group)")
                             .arg(AccountsEnv::yt("LEDGER"), AccountsEnv::yt("ACCOUNT")))
                  .toInt(),
              0);
    EXPECT_EQ(stampYear().rows(), 0);

    // An account moved to another group takes its whole ledger along.
    env.exec(QStringLiteral("UPDATE %1 SET AC_GROUP = 'Sundry Debtors' WHERE NAME = 'CASH'").arg(AccountsEnv::yt("ACCOUNT")));
    EXPECT_EQ(stampYear().rows(), 2);
}
