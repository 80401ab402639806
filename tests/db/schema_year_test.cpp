/*
 * Holds the tables of a year to their expected names, order, marks, columns and indexes. The tests
 * make a year with createYearTables, write rows by position through putRow and read single cells
 * back by column name, so a column moved in the schema shows up as a value under the wrong name.
 * The list test works on year 10, the others on year 4. A year's tables have to be made before a
 * row goes in.
 */
#include "db/database.h"
#include "db/rows.h"
#include "db/schema.h"
#include "testenv.h"

#include <QDate>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// The year-creation list, in its order, with what a new year does to each table.
struct Listed
{
    // Without the year: schema::yearName turns LEDGER in year 10 into 10LEDGER.
    const char* base;
    schema::Year year;
};
using Y = schema::Year;
// Compared with schema::yearTables() position by position, so the order matters as much as the
// names, and it is not alphabetical. A table added to the schema needs its entry here at the same
// place.
const Listed yearList[] = {
    {"ACCOUNT", Y::Emptied}, {"AGEN", Y::Emptied},     {"AGENO", Y::Emptied},   {"CONTRA", Y::Emptied},
    {"DPRR", Y::Emptied},    {"DPUR", Y::Emptied},     {"DREC", Y::Emptied},    {"DSALE", Y::Emptied},
    {"DSRR", Y::Emptied},    {"FCAT", Y::Kept},        {"FEEN", Y::Kept},       {"FEED", Y::Kept},
    {"FEESALE", Y::Emptied}, {"JOURNAL", Y::Emptied},  {"KOT", Y::Emptied},     {"LEDGER", Y::Emptied},
    {"LEDGER_MONTHS", Y::Emptied}, {"NFEE", Y::Emptied},    {"PAY", Y::Emptied},      {"PAYMENT", Y::Emptied}, {"PRR", Y::Emptied},
    {"PRSUND", Y::Emptied},  {"PSUND", Y::Emptied},    {"PUR", Y::Emptied},     {"PURCHASE", Y::Emptied},
    {"RECEIVE", Y::Emptied}, {"SALES", Y::Emptied},    {"SC", Y::Kept},         {"SCHEEM", Y::Kept},
    {"SRR", Y::Emptied},     {"SUND", Y::Emptied},     {"SRSUND", Y::Emptied},  {"SAMPS", Y::Kept},
    {"SUBM", Y::Kept},       {"CCAT", Y::Kept},        {"BILL_INFO", Y::Emptied}, {"PERH_DT", Y::Emptied}, {"LINES_GONE", Y::Emptied},
    {"DOC_STORY", Y::Emptied},
    {"STORY_SALES", Y::Emptied}, {"STORY_DSALE", Y::Emptied}, {"STORY_NFEE", Y::Emptied}, {"STORY_FEESALE", Y::Emptied},
    {"STORY_PUR", Y::Emptied}, {"STORY_DPUR", Y::Emptied}, {"STORY_PRR", Y::Emptied}, {"STORY_DPRR", Y::Emptied},
    {"STORY_SRR", Y::Emptied}, {"STORY_DSRR", Y::Emptied}, {"STORY_FIXED_PRR", Y::Emptied},
    {"STORY_FIXED_DPRR", Y::Emptied}, {"STORY_FIXED_SRR", Y::Emptied}, {"STORY_FIXED_DSRR", Y::Emptied},
    {"PERH_MD", Y::NotCopied}, {"SCHEEM_F", Y::NotCopied}, {"SALES_CAN", Y::NotCopied},
};

// Looks at the start of the name alone: the prefix 10 would also take tables of a year 100, so no
// such year may be present.
QStringList storedTables(QSqlDatabase db, const QString& prefix)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    QStringList out;
    while (q.next())
        if (q.value(0).toString().startsWith(prefix))
            out << q.value(0).toString();
    return out;
}

// One stored row of a year table, read back by column name.
QVariant cell(const TestEnv& env, int year, const QString& base, const QString& column)
{
    // There is no WHERE, so the answer is only definite while the table holds a single row; clear
    // the table before writing another.
    return env.scalar(QStringLiteral("SELECT %1 FROM %2")
                          .arg(schema::quoted(column), schema::quoted(schema::yearName(year, base))));
}

// Values go by position. A failed ASSERT ends only this helper, so the calling test still runs the
// reads that follow.
void insertRow(const TestEnv& env, const QString& base, const QVariantList& values)
{
    QString error;
    ASSERT_TRUE(putRow(env.db(), db::TableRef::year(4, base), values)) << base.toStdString();
}

// The ASSERT returns from this helper only. Callers wrap the call in ASSERT_NO_FATAL_FAILURE so
// that their own test stops too when the tables are missing.
void makeYear4(const TestEnv& env)
{
    QSqlDatabase db = env.db();
    QString error;
    ASSERT_TRUE(createYearTables(db, 4, &error)) << error.toStdString();
}

} // namespace

TEST(YearSchema, CreateYearMakesEveryTableInListOrderWithTheirMarks)
{
    TestEnv env(TestEnv::Database::None);
    QSqlDatabase db = env.db();
    QString error;
    ASSERT_TRUE(createYearTables(db, 10, &error)) << error.toStdString();

    const QList<schema::Table>& tables = schema::yearTables();
    // Has to stop the test, not just mark it failed: the loop indexes yearList by the schema's
    // positions, and a longer schema list would read past its end.
    ASSERT_EQ(tables.size(), int(std::size(yearList)));
    QStringList expected;
    for (int i = 0; i < tables.size(); ++i) {
        EXPECT_EQ(tables[i].name.toStdString(), yearList[i].base) << "position " << i + 1;
        EXPECT_EQ(tables[i].year, yearList[i].year) << yearList[i].base;
        // Tables marked NotCopied, such as PERH_MD, are expected in the database too: the mark
        // does not keep them from being made.
        expected << schema::yearName(10, QString::fromLatin1(yearList[i].base));
    }
    // storedTables gives SQLite's byte order. For these plain ASCII names sort() gives the same,
    // so the whole lists can be compared and a surplus table shows.
    expected.sort();
    EXPECT_EQ(storedTables(db, QStringLiteral("10")), expected);
    // The code comes first, in decimal without a leading zero.
    EXPECT_EQ(schema::yearName(9, "LEDGER"), "9LEDGER");

    // Making a year again keeps its tables and their rows.
    ASSERT_TRUE(putRow(db, db::TableRef::year(10, "FCAT"), {1, "GENERAL"}));
    // The FCAT row is the proof: had this second call dropped and remade the table, the count
    // below would be 0.
    ASSERT_TRUE(createYearTables(db, 10, &error)) << error.toStdString();
    EXPECT_EQ(env.count("10FCAT"), 1);
}

TEST(YearSchema, YearTableNamesIgnoreLetterCase)
{
    TestEnv env;
    QSqlDatabase db = env.db();
    QString error;
    ASSERT_TRUE(createYearTables(db, 4, &error)) << error.toStdString();
    ASSERT_TRUE(putRow(db, db::TableRef::year(4, "ledger"), {0, 0, 0, 0, 7}));
    for (const char* name : {"4ledger", "4LEDGER", "4Ledger"})
        EXPECT_EQ(env.scalar(QStringLiteral("SELECT pv_no FROM \"%1\"").arg(QLatin1String(name))).toInt(), 7) << name;
    // Checked first because two null pointers would also compare equal on the next line.
    ASSERT_NE(schema::yearTable("Dpur"), nullptr);
    EXPECT_EQ(schema::yearTable("Dpur"), schema::yearTable("DPUR"));
    // Counted from 0, so this column takes the 24th value of a ledger row.
    EXPECT_EQ(schema::yearTable("LEDGER")->indexOf("vch_REM"), 23);
}

TEST(YearSchema, FullLedgerRowLandsInItsColumns)
{
    TestEnv env;
    // Single rows that show where each value lands, no documents.
    env.allowUnbalancedLedger();
    ASSERT_NO_FATAL_FAILURE(makeYear4(env));
    // A payment voucher posting: number 12 in pv_no and VOUCHER, the rest 0 or a blank.
    insertRow(env, "LEDGER",
              {"0", "0", "0", "0", "12", "0", "0", "0", "0", "05-04-2025", "Cash", "PAID RENT", "1,500.00",
               "0", "0", "V-12", "Cash in Hands", " ", " ", " ", "PAYMENT", "12", "Rent A/c", " ", "0",
               "10/04/2025"});
    // Shows the conversions on the way in: the day-first 05-04-2025 is stored as 2025-04-05 and
    // 1,500.00 as the number 1500, while LCL_DT keeps its text with slashes as given.
    const std::pair<const char*, QVariant> expected[] = {
        {"pv_no", 12},         {"LRDATE", "2025-04-05"}, {"NAME", "Cash"},       {"DESCRIPTION", "PAID RENT"},
        {"DEBIT", 1500.0},     {"CREDIT", 0.0},          {"LREF", "V-12"},       {"m_group", "Cash in Hands"},
        {"etype", "PAYMENT"},  {"VOUCHER", 12},          {"ac_name1", "Rent A/c"}, {"VCH_rem", " "},
        {"FEE_BILL", 0},       {"LCL_DT", "10/04/2025"},
    };
    // Both sides are compared as text, so 1500.0 and a stored whole number 1500 both read as 1500.
    for (const auto& [column, value] : expected)
        EXPECT_EQ(cell(env, 4, "LEDGER", column).toString(), value.toString()) << column;

    // The older voucher forms give 25 values: the clearing date stays empty.
    env.exec("DELETE FROM \"4LEDGER\"");
    // One value short of the 26 in the full row above. Index 9 is LRDATE and index 20 is etype;
    // LCL_DT, the 26th, must read NULL.
    QVariantList shortRow(25, QStringLiteral("0"));
    shortRow[9] = "06-04-2025";
    shortRow[20] = "JOURNAL";
    insertRow(env, "LEDGER", shortRow);
    EXPECT_EQ(cell(env, 4, "LEDGER", "etype").toString(), "JOURNAL");
    EXPECT_TRUE(cell(env, 4, "LEDGER", "LCL_DT").isNull());
}

TEST(YearSchema, OpdBillRowsLandInTheirColumns)
{
    TestEnv env;
    ASSERT_NO_FATAL_FAILURE(makeYear4(env));
    insertRow(env, "SALES",
              {"101", "05-04-2025", "10:15:00", "1", "RAM KUMAR", "2", "", "X-RAY", "2", "625.00", "1,250.00",
               "0", "VILLAGE ROAD", "TOWN", "DR SEN", " ", "DIST", "9876543210"});
    EXPECT_EQ(cell(env, 4, "SALES", "BILL_NO").toInt(), 101);
    EXPECT_EQ(cell(env, 4, "SALES", "BILL_DT").toString(), "2025-04-05");
    EXPECT_EQ(cell(env, 4, "SALES", "SL").toInt(), 2);
    EXPECT_EQ(cell(env, 4, "SALES", "ITEM").toString(), "X-RAY");
    EXPECT_EQ(cell(env, 4, "SALES", "AMOUNT").toDouble(), 1250.0);
    EXPECT_EQ(cell(env, 4, "SALES", "DCLASS").toString(), "DR SEN");
    EXPECT_EQ(cell(env, 4, "SALES", "DAD3").toString(), "DIST");
    EXPECT_EQ(cell(env, 4, "SALES", "D_MOB").toString(), "9876543210");
    // isNull tells NULL from an empty text; toString() would give an empty string for both.
    EXPECT_TRUE(cell(env, 4, "SALES", "BREMARK").isNull());

    // BILL_DT comes as a QDate here and as text in the SALES row, and both must end as 2025-04-05.
    // The amounts agree: 1250 less 125 is 1125, and 1,000 paid leaves 125.
    insertRow(env, "DSALE",
              {"101", QDate(2025, 4, 5), "1", "10:15:00", "RAM KUMAR", "1250", "10", "125", "0", "1125",
               "120/80", "Cash", "1,000", "125", " ", "DR SEN", "9876543210", "VILLAGE ROAD", "40/M", "62"});
    EXPECT_EQ(cell(env, 4, "DSALE", "BILL_DT").toString(), "2025-04-05");
    EXPECT_EQ(cell(env, 4, "DSALE", "net_amount").toInt(), 1125);
    EXPECT_EQ(cell(env, 4, "DSALE", "noteS").toString(), "120/80");
    EXPECT_EQ(cell(env, 4, "DSALE", "PAY_MODE").toString(), "Cash");
    EXPECT_EQ(cell(env, 4, "DSALE", "payment").toInt(), 1000);
    EXPECT_EQ(cell(env, 4, "DSALE", "dues").toInt(), 125);
    EXPECT_EQ(cell(env, 4, "DSALE", "DR_NAME").toString(), "DR SEN");
    EXPECT_EQ(cell(env, 4, "DSALE", "D_AGE_SEX").toString(), "40/M");
    EXPECT_EQ(cell(env, 4, "DSALE", "D_WEIGHT").toString(), "62");
}

TEST(YearSchema, PatientRowsLandInTheirColumns)
{
    TestEnv env;
    ASSERT_NO_FATAL_FAILURE(makeYear4(env));
    insertRow(env, "ACCOUNT",
              {"RAM KUMAR", " ", "Sundry Debtors", "0", "D", "VILLAGE ROAD", "TOWN", "DIST", "INDIAN", "0361",
               "FAX", "9876543210", "ram@example.org", "HINDU", "", "", "", "", "STUDENT"});
    EXPECT_EQ(cell(env, 4, "ACCOUNT", "AC_GROUP").toString(), "Sundry Debtors");
    EXPECT_EQ(cell(env, 4, "ACCOUNT", "ADC").toString(), "D");
    EXPECT_EQ(cell(env, 4, "ACCOUNT", "ADD4").toString(), "INDIAN");
    EXPECT_EQ(cell(env, 4, "ACCOUNT", "MOBILE").toString(), "9876543210");
    EXPECT_EQ(cell(env, 4, "ACCOUNT", "CP").toString(), "HINDU");
    EXPECT_EQ(cell(env, 4, "ACCOUNT", "ENTRY_TY").toString(), "STUDENT");

    // Every admission value arrives as text; column n holds "v<n>" except where a
    // number or a date is meant.
    QVariantList agen;
    for (int i = 1; i <= 37; ++i)
        agen << QStringLiteral("v%1").arg(i);
    // Indexes count from 0, so agen[31] is column 32, Dhounper, where 5,000 becomes the number
    // 5000.
    agen[0] = "12B";
    agen[1] = "05-04-2025";
    agen[2] = "7";
    // Column 15, DIS_DATE, keeps the date as typed, unlike ADATE in column 2, which becomes
    // 2025-04-05.
    agen[14] = "10-04-2025";
    agen[25] = "0";
    agen[31] = "5,000";
    agen[33] = "0";
    insertRow(env, "AGEN", agen);
    const std::pair<const char*, QVariant> expected[] = {
        {"ADNO", "12B"},      {"ADATE", "2025-04-05"}, {"ROLL", 7.0},          {"CLASS", "v4"},
        {"NAME", "v6"},       {"DTCN", "v14"},         {"DIS_DATE", "10-04-2025"}, {"DFCATEG", "v20"},
        {"DAD_TY", "v23"},    {"Dbrem", "v24"},        {"dspcat", "v25"},      {"DREASON", "v27"},
        {"DSEX", "v28"},      {"DMBN", "v30"},         {"Dhounper", 5000.0},   {"Dpg", "v33"},
        {"SUB_TAKEN", "v35"}, {"D_TM", "v36"},         {"DR_NAME", "v37"},
    };
    for (const auto& [column, value] : expected)
        EXPECT_EQ(cell(env, 4, "AGEN", column).toString(), value.toString()) << column;
}

TEST(YearSchema, LookupsOfBillsAndLedgersUseAnIndex)
{
    TestEnv env;
    ASSERT_NO_FATAL_FAILURE(makeYear4(env));
    const char* lookups[] = {
        "SELECT * FROM \"4LEDGER\" WHERE NAME = 'Cash'",
        "SELECT * FROM \"4LEDGER\" WHERE LRDATE BETWEEN '2025-04-01' AND '2025-04-30'",
        "SELECT * FROM \"4LEDGER\" WHERE FEE_BILL = 3",
        "SELECT * FROM \"4ACCOUNT\" WHERE NAME = 'Cash'",
        "SELECT * FROM \"4SALES\" WHERE BILL_NO = 3",
        "SELECT * FROM \"4DSALE\" WHERE BILL_DT BETWEEN '2025-04-01' AND '2025-04-30'",
        "SELECT * FROM \"4NFEE\" WHERE ADNO = '12'",
        "SELECT * FROM \"4AGEN\" WHERE ADNO = '12'",
        "SELECT * FROM \"4FEEN\" WHERE FEENAME = 'BED'",
        "SELECT * FROM \"4SCHEEM\" WHERE SG_NAME = 'X-RAY'",
        "SELECT * FROM \"4RECEIVE\" WHERE BILL_NO = 3",
        "SELECT * FROM \"4RECEIVE\" WHERE D_SALE_BILL = 3",
    };
    for (const char* sql : lookups) {
        QSqlQuery q(env.db());
        ASSERT_TRUE(q.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + QLatin1String(sql))) << sql;
        // The fourth column of EXPLAIN QUERY PLAN is the readable detail, one row per step. A
        // plain table scan names no index, and a search by rowid says INTEGER PRIMARY KEY, so
        // neither passes the check below.
        QString plan;
        while (q.next())
            plan += q.value(3).toString() + QLatin1Char(';');
        EXPECT_TRUE(plan.contains(QLatin1String("INDEX"))) << sql << " -> " << plan.toStdString();
    }
}
