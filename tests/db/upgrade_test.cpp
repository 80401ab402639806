#include "db/database.h"
#include "db/paths.h"
#include "db/schema.h"
#include "db/sql.h"
#include "db/upgrade.h"
#include "testenv.h"

#include <gtest/gtest.h>

using schema::Type;

namespace {

// A database as this build makes it, with a year (code 1) and rows in a fixed table
// and a year table; the test then changes the declared layout.
void fillToday(TestEnv& env)
{
    QSqlDatabase db = env.db();
    QString error;
    ASSERT_TRUE(createYearTables(db, 1, &error)) << error.toStdString();
    env.exec("INSERT INTO FFYR (YCODE, REMARKS) VALUES (1, 'FIRST')");
    env.exec("INSERT INTO TBL (TBL_NO, TBL_NAME, BNR) VALUES (5, 'GENERAL', 0)");
    env.exec("INSERT INTO \"1FCAT\" VALUES (1, 'GENERAL')");
}

// The type a table's column is declared with.
QString typeOf(TestEnv& env, const char* table, const char* column)
{
    return env.scalar(QStringLiteral("SELECT type FROM pragma_table_info('%1') WHERE name = '%2'")
                          .arg(QLatin1String(table), QLatin1String(column)))
        .toString();
}

upgrade::Target laterBuild()
{
    upgrade::Target t = upgrade::thisBuild();
    t.version = upgrade::Version + 1;
    for (schema::Table& table : t.fixed)
        if (table.name == "TBL")
            table.columns.append({"BEDS", Type::Long});
    for (schema::Table& table : t.year)
        if (table.name == "FCAT")
            table.columns.append({"REMARK", Type::Text});
    t.fixed.append(schema::Table{"NEW_FIXED", schema::Year::Fixed, {{"A", Type::Text}}});
    t.year.append(schema::Table{"NEWYEAR", schema::Year::Emptied, {{"B", Type::Double}}});
    // A step for what the sync cannot say: every ward starts with one bed.
    t.steps.append({upgrade::Version + 1, [](db::Tx& tx) {
                        auto r = db::exec(tx.db(), "ALTER TABLE TBL ADD COLUMN BEDS INTEGER");
                        if (r.ok())
                            r = db::exec(tx.db(), "UPDATE TBL SET BEDS = 1");
                        return r.ok() ? Status::success() : r.status();
                    }});
    return t;
}

} // namespace

TEST(Upgrade, ANewDatabaseCarriesThisBuildsVersion)
{
    TestEnv env;
    EXPECT_EQ(upgrade::versionOf(env.db()).valueOr(-1), upgrade::Version);
    EXPECT_TRUE(upgrade::run(env.db()).ok());
}

TEST(Upgrade, ALaterLayoutAddsTablesAndColumnsAndKeepsEveryRow)
{
    TestEnv env;
    fillToday(env);
    const int ledgerColumns = db::columnsOf(env.db(), "1LEDGER").valueOr({}).size();

    const Status s = upgrade::run(env.db(), laterBuild());
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    EXPECT_EQ(upgrade::versionOf(env.db()).valueOr(-1), upgrade::Version + 1);
    EXPECT_EQ(env.scalar("SELECT TBL_NAME FROM TBL WHERE TBL_NO = 5").toString(), "GENERAL");
    EXPECT_EQ(env.scalar("SELECT BEDS FROM TBL WHERE TBL_NO = 5").toInt(), 1) << "the step ran";
    EXPECT_EQ(env.scalar("SELECT FC_NAME FROM \"1FCAT\"").toString(), "GENERAL");
    EXPECT_TRUE(env.scalar("SELECT REMARK FROM \"1FCAT\"").isNull());
    EXPECT_TRUE(db::tableExists(env.db(), "NEW_FIXED").valueOr(false));
    EXPECT_TRUE(db::tableExists(env.db(), "1NEWYEAR").valueOr(false));
    EXPECT_EQ(db::columnsOf(env.db(), "1LEDGER").valueOr({}).size(), ledgerColumns);
    EXPECT_EQ(env.count("USM"), 3);

    // Nothing more to do the second time; a newer database is refused by an older build.
    EXPECT_TRUE(upgrade::run(env.db(), laterBuild()).ok());
    EXPECT_FALSE(upgrade::run(env.db()).ok());
}

TEST(Upgrade, AFailingStepLeavesTheDatabaseAsItWas)
{
    TestEnv env;
    fillToday(env);
    upgrade::Target t = laterBuild();
    t.steps.append({upgrade::Version + 1, [](db::Tx&) { return Status::failure("refused"); }});
    EXPECT_FALSE(upgrade::run(env.db(), t).ok());
    EXPECT_EQ(upgrade::versionOf(env.db()).valueOr(-1), upgrade::Version);
    EXPECT_FALSE(db::tableExists(env.db(), "NEW_FIXED").valueOr(true));
    EXPECT_EQ(db::columnsOf(env.db(), "TBL").valueOr({}).size(), 3);
}

TEST(Upgrade, ADatabaseFromBeforeVersionsGetsTheTablesItLacks)
{
    TestEnv env;
    fillToday(env);
    env.exec("DROP TABLE WTM");
    env.exec("PRAGMA user_version = 0");
    ASSERT_TRUE(upgrade::run(env.db()).ok());
    EXPECT_TRUE(db::tableExists(env.db(), "WTM").valueOr(false));
    EXPECT_EQ(upgrade::versionOf(env.db()).valueOr(-1), upgrade::Version);
}

// The GST purchase lines' rate and GST columns become numbers: an empty year PUR of the
// older layout is made again; one that holds rows keeps its layout and its rows.
TEST(Upgrade, AnEmptyPurchaseLineTableTakesTheNumberLayout)
{
    TestEnv env;
    QSqlDatabase db = env.db();
    QString error;
    for (const int year : {1, 2}) {
        ASSERT_TRUE(createYearTables(db, year, &error)) << error.toStdString();
        env.exec("INSERT INTO FFYR (YCODE, REMARKS) VALUES (?, 'YEAR')", {year});
    }
    for (const char* year : {"1", "2"}) {
        env.exec(QStringLiteral("DROP TABLE IF EXISTS \"%1PUR\"").arg(QLatin1String(year)));
        env.exec(QStringLiteral("CREATE TABLE \"%1PUR\" (BILL_NO INTEGER, RATE TEXT, D_CGST_AMT TEXT)")
                     .arg(QLatin1String(year)));
    }
    env.exec("INSERT INTO \"2PUR\" (BILL_NO, RATE) VALUES (1, '1,250.00')");
    env.exec("PRAGMA user_version = 4");
    const Status s = upgrade::run(env.db());
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    EXPECT_NE(typeOf(env, "1PUR", "RATE"), "TEXT");
    EXPECT_NE(typeOf(env, "1PUR", "D_CGST_AMT"), "TEXT");
    EXPECT_TRUE(db::columnsOf(env.db(), "1PUR").valueOr({}).contains("d_pty_bill"));
    EXPECT_EQ(typeOf(env, "2PUR", "RATE"), "TEXT");
    EXPECT_EQ(env.scalar("SELECT RATE FROM \"2PUR\"").toString(), "1,250.00");
}

// What payment vouchers paid on a purchase bill is kept apart from what the bill took
// itself: a year's DPUR gets VCH_PAID, filled with what the vouchers' lines pay against
// each bill of their party (a cancelled line pays 0), never more than the bill's payment.
TEST(Upgrade, PurchaseBillsKeepWhatVouchersPaidOnThem)
{
    TestEnv env;
    QSqlDatabase db = env.db();
    QString error;
    ASSERT_TRUE(createYearTables(db, 1, &error)) << error.toStdString();
    env.exec("INSERT INTO FFYR (YCODE, REMARKS) VALUES (1, 'YEAR')");
    env.exec("DROP TABLE \"1DPUR\"");
    env.exec("CREATE TABLE \"1DPUR\" (BILL_NO INTEGER, WT_NAME TEXT, NET_AMOUNT REAL, PAYMENT INTEGER, DUES INTEGER)");
    env.exec("INSERT INTO \"1DPUR\" VALUES (1, 'ACME', 1794.56, 1500, 295), (2, 'ACME', 300, 300, 0), "
             "(3, 'OTHER', 900, 100, 800)");
    // 500 against bill 1; 200 against bill 2, which had only 300 paid in all (the bill's
    // own payment having been lowered since); a cancelled 50 against bill 1; ACME's line
    // against OTHER's bill pays nothing.
    env.exec("INSERT INTO \"1PAYMENT\" (BILL_NO, ac_NAME, DEBIT, CREDIT, M_VOUCHER) VALUES "
             "(1, 'ACME', 500, 0, 1), (1, 'CASH', 0, 500, 0), (2, 'ACME', 400, 0, 2), (3, 'ACME', 0, 0, 1), "
             "(4, 'ACME', 70, 0, 3)");
    env.exec("PRAGMA user_version = 6");
    const Status s = upgrade::run(env.db());
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    EXPECT_EQ(tableRows(env.db(), "\"1DPUR\"", {"BILL_NO", "PAYMENT", "DUES", "VCH_PAID"}),
              (QList<QStringList>{{"1", "1500", "295", "500"}, {"2", "300", "0", "300"}, {"3", "100", "800", "0"}}));
}

// The monthly ledger totals are stored by their key: a year's table of the older form
// (rows beside a unique index) is made again keyed, with the totals of the year's rows,
// and the triggers go on keeping it.
TEST(Upgrade, LedgerMonthsAreStoredByTheirKeyWithTheSameTotals)
{
    TestEnv env;
    QSqlDatabase db = env.db();
    QString error;
    ASSERT_TRUE(createYearTables(db, 1, &error)) << error.toStdString();
    env.exec("INSERT INTO FFYR (YCODE, REMARKS) VALUES (1, 'YEAR')");
    env.exec("INSERT INTO \"1LEDGER\" (NAME, m_group, LRDATE, DEBIT, CREDIT) VALUES "
             "('CASH', 'Cash-in-hand', '2026-04-02', 100.25, 0), ('cash', 'Cash-in-hand', '2026-04-20', 50, 0), "
             "('FEES', 'Income', '2026-04-20', 0, 150.25)");
    env.exec("DROP TABLE \"1LEDGER_MONTHS\"");
    env.exec("CREATE TABLE \"1LEDGER_MONTHS\" (NAME TEXT COLLATE NOCASE, MGROUP TEXT COLLATE NOCASE, YM TEXT, "
             "DEBIT_P INTEGER, CREDIT_P INTEGER)");
    env.exec("CREATE UNIQUE INDEX \"ix_1LEDGER_MONTHS_1\" ON \"1LEDGER_MONTHS\" (NAME, MGROUP, YM)");
    env.exec("PRAGMA user_version = 8");
    const Status s = upgrade::run(env.db());
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    EXPECT_TRUE(env.scalar("SELECT sql FROM sqlite_master WHERE name = '1LEDGER_MONTHS'")
                    .toString()
                    .contains("WITHOUT ROWID"));
    env.exec("INSERT INTO \"1LEDGER\" (NAME, m_group, LRDATE, DEBIT, CREDIT) VALUES "
             "('FEES', 'Income', '2026-05-03', 0, 10), ('CASH', 'Cash-in-hand', '2026-05-03', 10, 0)");
    EXPECT_EQ(tableRows(env.db(), "\"1LEDGER_MONTHS\"", {"NAME", "MGROUP", "YM", "DEBIT_P", "CREDIT_P"}, {},
                        "NAME, YM"),
              (QList<QStringList>{{"CASH", "Cash-in-hand", "2026-04", "15025", "0"},
                                  {"CASH", "Cash-in-hand", "2026-05", "1000", "0"},
                                  {"FEES", "Income", "2026-04", "0", "15025"},
                                  {"FEES", "Income", "2026-05", "0", "1000"}}));
}

// The lab bill keeps its discount and payment to the paisa: the fixed SALES and DSALE of
// the older layout (DISCP whole, DSALE's PAID the text " 404") are made again as numbers
// with every row, the paid text read as its number, and a new bill's 45.50 stays 45.50.
TEST(Upgrade, TheLabBillsDiscountAndPaymentBecomeMoneyWithEveryRow)
{
    TestEnv env;
    env.exec("DROP TABLE DSALE");
    env.exec("CREATE TABLE DSALE (BILL_NO REAL, BILL_DT TEXT, TIME TEXT, PAT_NAME TEXT COLLATE NOCASE, TOTAL REAL, "
             "DISCP INTEGER, NET_AMOUNT REAL, PAID TEXT COLLATE NOCASE, DUE TEXT)");
    env.exec("INSERT INTO DSALE (BILL_NO, PAT_NAME, TOTAL, DISCP, NET_AMOUNT, PAID, DUE) VALUES "
             "(1, 'LATA', 450, 46, 404, ' 404', '0'), (2, 'GOPAL', 350, 0, 350, ' ', '350')");
    env.exec("DROP TABLE SALES");
    env.exec("CREATE TABLE SALES (BILL_NO REAL, ITEM TEXT, AMOUNT REAL, PAID INTEGER, DISCP INTEGER)");
    env.exec("INSERT INTO SALES VALUES (1, 'CBC', 350, 404, 46), (1, 'HB', 100, 404, 46)");
    env.exec("PRAGMA user_version = 8");
    const Status s = upgrade::run(env.db());
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    for (const char* table : {"SALES", "DSALE"})
        for (const char* column : {"DISCP", "PAID"})
            EXPECT_EQ(typeOf(env, table, column), "REAL") << table << "." << column;
    EXPECT_EQ(tableRows(env.db(), "DSALE", {"BILL_NO", "PAT_NAME", "DISCP", "NET_AMOUNT", "PAID", "DUE"}),
              (QList<QStringList>{{"1", "LATA", "46", "404", "404", "0"}, {"2", "GOPAL", "0", "350", "<null>", "350"}}));
    EXPECT_EQ(tableRows(env.db(), "SALES", {"ITEM", "PAID"}), (QList<QStringList>{{"CBC", "404"}, {"HB", "404"}}));
    env.exec("UPDATE DSALE SET DISCP = 45.5, PAID = 404.5 WHERE BILL_NO = 1");
    EXPECT_EQ(tableRows(env.db(), "DSALE", {"DISCP", "PAID"}, "WHERE BILL_NO = 1"), (QList<QStringList>{{"45.5", "404.5"}}));
    EXPECT_EQ(upgrade::versionOf(env.db()).valueOr(0), upgrade::Version);
}

// Each stored lab line's bill total was a whole number (976 for 975.50): the column
// becomes money and takes the bill's total with its paise from the totals row.
TEST(Upgrade, TheLabLinesBillTotalTakesItsPaiseFromTheBillsTotals)
{
    TestEnv env;
    env.exec("DROP TABLE SALES");
    env.exec("CREATE TABLE SALES (BILL_NO REAL, ITEM TEXT COLLATE NOCASE, AMOUNT REAL, PAID REAL, DISCP REAL, "
             "BILL_TOTAL INTEGER)");
    env.exec("INSERT INTO SALES VALUES (1, 'HB', 100, 0, 0, 976), (1, 'T3', 875.5, 0, 0, 976), "
             "(2, 'ESR', 80, 80, 0, 80), (3, 'LOST', 10, 0, 0, 10)");
    env.exec("INSERT INTO DSALE (BILL_NO, PAT_NAME, TOTAL) VALUES (1, 'MEERA', 975.5), (2, 'VIKAS', 80)");
    env.exec("PRAGMA user_version = 18");
    const Status s = upgrade::run(env.db());
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    EXPECT_EQ(typeOf(env, "SALES", "BILL_TOTAL"), "REAL");
    EXPECT_EQ(tableRows(env.db(), "SALES", {"BILL_NO", "ITEM", "AMOUNT", "BILL_TOTAL"}),
              (QList<QStringList>{{"1", "HB", "100", "975.5"}, {"1", "T3", "875.5", "975.5"}, {"2", "ESR", "80", "80"},
                                  {"3", "LOST", "10", "10"}}));
    EXPECT_EQ(upgrade::versionOf(env.db()).valueOr(0), upgrade::Version);
}

// A deleted OPD bill that receipts still name keeps its number: the step retires it, so
// no later bill takes it and counts those receipts (the numbering reads RETIRED_NO).
TEST(Upgrade, AnOpdBillDeletedEarlierThatReceiptsNameKeepsItsNumber)
{
    TestEnv env;
    QSqlDatabase db = env.db();
    QString error;
    ASSERT_TRUE(createYearTables(db, 1, &error)) << error.toStdString();
    env.exec("INSERT INTO FFYR (YCODE, REMARKS) VALUES (1, 'YEAR')");
    env.exec("DROP TABLE RETIRED_NO");
    env.exec("INSERT INTO \"1SALES\" (BILL_NO, ITEM) VALUES (2000, 'ECG')");
    env.exec("INSERT INTO \"1DSALE\" (BILL_NO) VALUES (2000)");
    // Receipts on stored bill 2000 and on deleted bill 2001; a receipt voucher's line of
    // number 2005 names an account.
    env.exec("INSERT INTO \"1RECEIVE\" (BILL_NO, D_SALE_BILL, ac_NAME, AMOUNT) VALUES "
             "(1, 2000, NULL, 50), (2, 2001, NULL, 100), (3, 2001, NULL, 20), (4, 2005, 'CASH', 10)");
    env.exec("PRAGMA user_version = 10");
    const Status s = upgrade::run(env.db());
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    EXPECT_EQ(tableRows(env.db(), "RETIRED_NO", {"SERIES", "NO"}), (QList<QStringList>{{"1SALES.BILL_NO", "2001"}}));
}

// A year made before its receipt lines were indexed by the bill they pay gets the index,
// its receipts kept.
TEST(Upgrade, AnOlderYearsReceiptsAreIndexedByTheBillTheyPay)
{
    TestEnv env;
    fillToday(env);
    env.exec("INSERT INTO \"1RECEIVE\" (BILL_NO, AMOUNT, D_SALE_BILL) VALUES (1, 50, 7)");
    env.exec("DROP INDEX \"ix_1RECEIVE_5\"");
    env.exec("PRAGMA user_version = 12");
    const Status s = upgrade::run(env.db());
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    EXPECT_EQ(upgrade::versionOf(env.db()).valueOr(-1), upgrade::Version);
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = '1RECEIVE' "
                         "AND sql LIKE '%D_SALE_BILL%'")
                  .toInt(),
              1);
    EXPECT_EQ(env.scalar("SELECT AMOUNT FROM \"1RECEIVE\" WHERE D_SALE_BILL = 7").toDouble(), 50.0);
}

// An older file's lab lines get the index the next reference number is read through, and
// the highest reference is read from it rather than from every line.
TEST(Upgrade, AnOlderFilesLabLinesAreIndexedByTheirReferenceNumber)
{
    TestEnv env;
    env.exec("INSERT INTO SALES (BILL_NO, DREF) VALUES (1, '41'), (2, '7b'), (3, '120x')");
    env.exec("DROP INDEX \"ix_SALES_3\"");
    // A file of version 20 has the index on the bare CAST, which the planner passes over.
    env.exec("CREATE INDEX \"ix_SALES_3\" ON SALES (CAST(DREF AS REAL))");
    for (const int version : {19, 20}) {
        SCOPED_TRACE(version);
        env.exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
        const Status s = upgrade::run(env.db());
        ASSERT_TRUE(s.ok()) << s.error().toStdString();
        EXPECT_EQ(upgrade::versionOf(env.db()).valueOr(-1), upgrade::Version);
        EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = 'SALES' "
                             "AND sql LIKE '%0 + CAST(DREF AS REAL)%'")
                      .toInt(),
                  1);
        // The highest reference is read from that index, not from a scan of every line.
        const auto plan = db::query(env.db(), "EXPLAIN QUERY PLAN SELECT MAX(0 + CAST(DREF AS REAL)) FROM SALES");
        ASSERT_TRUE(plan);
        ASSERT_FALSE(plan->isEmpty());
        EXPECT_TRUE(plan->first().value(3).toString().contains("ix_SALES_3"))
            << plan->first().value(3).toString().toStdString();
    }
}

// The bills' payment and dues keep their paise: a year whose trading and IPD totals
// declared them whole numbers has those tables made again with the columns REAL, every
// row and every other column as stored (a text keeps comparing without regard to case),
// their indexes made again, and a payment of 0.49 then stays 0.49.
TEST(Upgrade, TheBillsPaymentAndDuesBecomeMoneyWithEveryRow)
{
    TestEnv env;
    fillToday(env);
    env.exec("DROP TABLE \"1DPUR\"");
    env.exec("CREATE TABLE \"1DPUR\" (BILL_NO REAL, WT_NAME TEXT COLLATE NOCASE, NET_AMOUNT REAL, PAYMENT INTEGER, "
             "DUES INTEGER, VCH_PAID REAL, OLD_NOTE TEXT)");
    env.exec("INSERT INTO \"1DPUR\" VALUES (1, 'ACME', 3709.65, 3112, 598, 3112.5, 'KEPT'), (2, 'OTHER', 900, 0, 900, NULL, NULL)");
    env.exec("DROP TABLE \"1FEESALE\"");
    env.exec("CREATE TABLE \"1FEESALE\" (BILL_NO INTEGER, ADNO TEXT COLLATE NOCASE, net_amount REAL, payment INTEGER, "
             "dues INTEGER)");
    env.exec("INSERT INTO \"1FEESALE\" VALUES (1, '17', 10130, 7500, 2630)");
    env.exec("PRAGMA user_version = 14");
    const Status s = upgrade::run(env.db());
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    for (const auto& [table, column] : {std::pair{"1DPUR", "PAYMENT"}, {"1DPUR", "DUES"}, {"1FEESALE", "payment"},
                                        {"1FEESALE", "dues"}, {"1DPRR", "PAYMENT"}, {"1DREC", "payment"}})
        EXPECT_EQ(typeOf(env, table, column), "REAL") << table << "." << column;
    EXPECT_EQ(typeOf(env, "1DPUR", "OLD_NOTE"), "TEXT");
    EXPECT_EQ(tableRows(env.db(), "\"1DPUR\"", {"BILL_NO", "WT_NAME", "PAYMENT", "DUES", "VCH_PAID", "OLD_NOTE"}),
              (QList<QStringList>{{"1", "ACME", "3112", "598", "3112.5", "KEPT"}, {"2", "OTHER", "0", "900", "<null>", "<null>"}}));
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM \"1DPUR\" WHERE WT_NAME = 'acme'").toInt(), 1);
    EXPECT_EQ(tableRows(env.db(), "\"1FEESALE\"", {"BILL_NO", "ADNO", "payment", "dues"}),
              (QList<QStringList>{{"1", "17", "7500", "2630"}}));
    EXPECT_GT(env.scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = '1DPUR'").toInt(), 0);
    env.exec("UPDATE \"1DPUR\" SET PAYMENT = 0.49 WHERE BILL_NO = 2");
    EXPECT_EQ(tableRows(env.db(), "\"1DPUR\"", {"PAYMENT"}, "WHERE BILL_NO = 2"), (QList<QStringList>{{"0.49"}}));
    EXPECT_EQ(upgrade::versionOf(env.db()).valueOr(0), upgrade::Version);
}

// A year posted before every name posted was an account: the consultancy income, a
// doctor's visit and a receipt's payer come into ACCOUNT with the group their rows carry
// (a payer as a patient), once each; a receipt's payer row takes its account's group; no
// figure moves.
TEST(Upgrade, EveryNamePostedInAnOlderYearBecomesAnAccountAndThePayerRowTakesItsGroup)
{
    TestEnv env;
    fillToday(env);
    env.exec("DELETE FROM GP");
    env.exec("INSERT INTO GP (NAME, A_GROUP) VALUES ('Income(Indirect)', 'C'), ('Sundry Debtors', 'D'), "
             "('Cash in Hands', 'D')");
    env.exec("INSERT INTO \"1ACCOUNT\" (NAME, AC_GROUP, ADC) VALUES ('CASH', 'Cash in Hands', 'D'), "
             "('SITA DEVI', 'Sundry Debtors', 'D')");
    env.exec("INSERT INTO \"1LEDGER\" (BILL_NO, VOUCHER, FEE_BILL, LRDATE, NAME, DEBIT, CREDIT, m_group, etype) VALUES "
             "(1, 1, 0, '2025-04-02', 'Dr. Consultancy Charge', 0, 300, 'Income(Indirect)', 'OPD'), "
             "(1, 1, 0, '2025-04-02', 'CASH', 300, 0, 'Cash in Hands', 'OPD'), "
             "(2, 2, 0, '2025-04-03', 'dr. consultancy charge', 0, 200, 'Income(Indirect)', 'OPD'), "
             "(2, 2, 0, '2025-04-03', 'CASH', 200, 0, 'Cash in Hands', 'OPD'), "
             "(0, 3, 3, '2025-04-04', 'VIKRAM RAO', 0, 500, 'Income(Indirect)', 'INDOR'), "
             "(0, 3, 3, '2025-04-04', 'SITA DEVI', 500, 0, 'Sundry Debtors', 'IPD'), "
             "(1, 1, 0, '2025-04-05', 'CASH', 150, 0, 'Cash in Hands', 'RECEIVE'), "
             "(1, 1, 0, '2025-04-05', 'SITA DEVI', 0, 150, 'Income(Revenue)', 'RECEIVE'), "
             "(2, 2, 0, '2025-04-06', 'CASH', 80, 0, 'Cash in Hands', 'RECEIVE'), "
             "(2, 2, 0, '2025-04-06', 'RAM LAL', 0, 80, 'Income(Revenue)', 'RECEIVE')");
    const auto sums = [&] {
        return tableRows(env.db(), "\"1LEDGER\"", {"SUM(DEBIT)", "SUM(CREDIT)", "COUNT(*)"}, {}, "1");
    };
    const auto before = sums();
    env.exec("PRAGMA user_version = 14");
    const Status s = upgrade::run(env.db());
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    EXPECT_EQ(tableRows(env.db(), "\"1ACCOUNT\"", {"NAME", "CODE", "AC_GROUP", "OP_BAL", "ADC", "ADD1", "ENTRY_TY"}, {},
                        "NAME"),
              (QList<QStringList>{{"CASH", "<null>", "Cash in Hands", "<null>", "D", "<null>", "<null>"},
                                  {"Dr. Consultancy Charge", " ", "Income(Indirect)", "0", "C", " ", "ACCOUNT"},
                                  {"RAM LAL", " ", "Sundry Debtors", "0", "D", " ", "ACCOUNT"},
                                  {"SITA DEVI", "<null>", "Sundry Debtors", "<null>", "D", "<null>", "<null>"},
                                  {"VIKRAM RAO", " ", "Income(Indirect)", "0", "C", " ", "ACCOUNT"}}));
    EXPECT_EQ(tableRows(env.db(), "\"1LEDGER\"", {"NAME", "m_group"}, "WHERE etype = 'RECEIVE' AND CREDIT > 0", "rowid"),
              (QList<QStringList>{{"SITA DEVI", "Sundry Debtors"}, {"RAM LAL", "Sundry Debtors"}}));
    EXPECT_EQ(sums(), before);
}
