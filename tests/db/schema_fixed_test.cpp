/*
 * Checks the declared fixed tables against a freshly made database: their columns, their seed rows
 * and the order in which values land in them. Column order matters throughout, because the payroll
 * and other writers pass rows with no column list, and a column out of place would take its
 * neighbour's value without an error. Most tests open their own TestEnv, so the rows one writes
 * are not seen by the next. The test of the yearly copies works on a small hand-made list of
 * tables and needs no database.
 */
#include "db/database.h"
#include "db/rows.h"
#include "db/schema.h"
#include "db/schema_fixed.h"
#include "testenv.h"

#include <QMap>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

QStringList storedColumns(QSqlDatabase db, const QString& table)
{
    QStringList out;
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(schema::quoted(table)));
    while (q.next())
        out << q.value(1).toString();
    return out;
}

// Keeps the declared order, so that comparing with storedColumns checks the positions as well as
// the names.
QStringList declaredColumns(const schema::Table& t)
{
    QStringList out;
    for (const schema::Column& c : t.columns)
        out << c.name;
    return out;
}

} // namespace

TEST(FixedTables, SeededDatabaseHoldsEachDeclaredTableOnceWithItsColumns)
{
    TestEnv env;
    QSet<QString> seen;
    for (const schema::Table& t : schema::fixedTables()) {
        // Compared in lower case because SQLite takes "pay" and "PAY" for the same table.
        EXPECT_FALSE(seen.contains(t.name.toLower())) << "declared twice: " << t.name.toStdString();
        seen.insert(t.name.toLower());
        EXPECT_EQ(storedColumns(env.db(), t.name), declaredColumns(t)) << t.name.toStdString();
    }
}

TEST(FixedTables, NewDatabaseComesWithTheirSeedRows)
{
    TestEnv env;
    // These tables must start with exactly one row. For EMPMSAT, temp_esi and TEMP_BONUS it is the
    // row the payroll updates and then copies on, and an UPDATE on an empty table would change
    // nothing.
    for (const char* one : {"tax_mast", "EMPMSAT", "temp_esi", "TEMP_BONUS", "RESULTM", "company", "soft"})
        EXPECT_EQ(env.count(QLatin1String(one)), 1) << one;
    for (const char* filled : {"FRMU", "BNMK", "TMGP", "TNMK"})
        EXPECT_GT(env.count(QLatin1String(filled)), 0) << filled;
    for (const char* empty : {"EMPMAST", "pay", "KOT", "SALES", "COUNTER_SALES", "RESULT", "WTM", "DNMK"})
        EXPECT_EQ(env.count(QLatin1String(empty)), 0) << empty;

    // The switches are read by position and count only as an exact "T".
    QSqlQuery q(env.db());
    // next() runs only if the query succeeded, and it must be called before a value can be read.
    ASSERT_TRUE(q.exec("SELECT * FROM soft") && q.next());
    // Ends the test here if the row is too short, before the loop reads positions 0 to 37.
    ASSERT_GE(q.record().count(), 38);
    for (int k = 0; k < 38; ++k)
        EXPECT_EQ(q.value(k).toString(), "T") << "switch " << k;

    // Every test's group is offered by the group list, and its profile code exists.
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM BNMK WHERE TEST_GROUP NOT IN (SELECT TEST_GROUP FROM TMGP)").toInt(), 0);
    // A TS_CODE of '0' is left out of the check. The others are cast to a number first, so that
    // text and number forms of the same code compare equal.
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM BNMK WHERE TS_CODE <> '0' AND "
                         "CAST(TS_CODE AS REAL) NOT IN (SELECT T_CODE FROM TNMK)")
                  .toInt(),
              0);
    EXPECT_GT(env.scalar("SELECT price FROM BNMK WHERE TEST_NAME = 'haemoglobin'").toDouble(), 0.0);
}

TEST(FixedTables, GradeBandsCoverEveryMarkOnceForEachSubjectAndExam)
{
    TestEnv env;
    QSqlQuery q(env.db());
    ASSERT_TRUE(q.exec("SELECT DISTINCT SUBJECT, EXAM FROM FRMU"));
    int pairs = 0;
    while (q.next()) {
        // Counted so that an empty FRMU, for which the loop never runs, fails at the end instead
        // of passing unchecked.
        ++pairs;
        // Subject and exam come first, then the mark, in the order of the three placeholders.
        const QVariantList key{q.value(0), q.value(1)};
        // A count of 0 shows a gap between bands and 2 an overlap. BETWEEN takes in both ends, so
        // bands of 0 to 30 and 30 to 40 would count mark 30 twice; the second has to begin at 31.
        for (int mark = 0; mark <= 100; ++mark)
            EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM FRMU WHERE SUBJECT = ? AND EXAM = ? AND ? BETWEEN DCN1 AND DCN2",
                                 key + QVariantList{mark})
                          .toInt(),
                      1)
                << q.value(0).toString().toStdString() << "/" << q.value(1).toString().toStdString() << " " << mark;
    }
    EXPECT_GT(pairs, 0);
}

// The payroll passes whole rows between these tables without column lists; the rows
// must line up and the staging rows must make a usable employee.
TEST(FixedTables, PayrollRowsPassBetweenTablesByPosition)
{
    TestEnv env;
    // Changes the seeded staging row in place. Code and name are all it sets, so the pfr and esr
    // checked below have to come from the seed.
    env.exec("UPDATE EMPMSAT SET EMP_CODE = 7, EMP_NAME = 'RAMESH'");
    // SELECT * with no column list pairs columns by position, so both tables need the same number
    // of columns in the same order.
    env.exec("INSERT INTO EMPMAST SELECT * FROM EMPMSAT");
    EXPECT_GT(env.scalar("SELECT pfr FROM EMPMAST WHERE EMP_CODE = 7").toDouble(), 0.0);
    EXPECT_GT(env.scalar("SELECT esr FROM EMPMAST WHERE EMP_CODE = 7").toDouble(), 0.0);
    // The staging row still holds code 7, so the same copy run again has to be refused by EMPMAST
    // itself.
    EXPECT_FALSE(db::exec(env.db(), "INSERT INTO EMPMAST SELECT * FROM EMPMSAT").ok())
        << "a second employee 7 must be refused";

    // Must come before the copies: month and year travel with the row through pay into temp_pay,
    // where the lookup finds it by them.
    env.exec("UPDATE EMPMAST SET smonth = 'April', syear = '2025'");
    env.exec("INSERT INTO pay SELECT * FROM EMPMAST");
    env.exec("INSERT INTO temp_pay SELECT * FROM pay");
    EXPECT_EQ(env.scalar("SELECT EMP_NAME FROM temp_pay WHERE syear = '2025' AND smonth = 'April'").toString(),
              "RAMESH");
    // adm was not set by this test either, so a value above 0 in pay shows that it came along from
    // the staging row.
    EXPECT_GT(env.scalar("SELECT adm FROM pay WHERE EMP_CODE = 7").toDouble(), 0.0);

    env.exec("UPDATE temp_esi SET emp_code = 7");
    env.exec("INSERT INTO esi SELECT * FROM temp_esi");
    EXPECT_EQ(env.scalar("SELECT emp_code FROM esi").toInt(), 7);
    env.exec("UPDATE TEMP_BONUS SET emp_code = '7', emp_name = 'RAMESH'");
    env.exec("INSERT INTO BONUS SELECT * FROM TEMP_BONUS");
    EXPECT_EQ(env.scalar("SELECT emp_name FROM BONUS WHERE emp_code = 7").toString(), "RAMESH");
}

// A writer gives its values in its own order with no column list; value i is "i", so
// every column named must read back its position.
TEST(FixedTables, PositionalRowLandsEachValueInItsColumn)
{
    // Each list is the order in which a writer gives its values, which need not be the order a
    // reader would expect. In DNMK, for example, CPER stands seventh, so it must read back 7. A
    // column added to or moved in a table has to be matched by its writer and by the list here.
    const struct
    {
        const char* table;
        QStringList writerOrder;
    } cases[] = {
        {"TBL", {"TBL_NO", "TBL_NAME", "BNR"}},
        {"WTM", {"WT_NO", "WT_NAME", "DMARKS", "PRIM_GP", "UND_GP"}},
        {"DNMK", {"DR_NAME", "SN", "DR_TEXT1", "DR_TEXT2", "DR_TEXT3", "SAVE_TM", "CPER", "DP_CODE", "DP_NAME"}},
        {"REMIN", {"REMI_NO", "RDATE", "DES", "CP", "DTIME", "ITIME", "D_MOB", "D_REP"}},
        {"KOT",
         {"KOT_NO", "date", "TBL_NO", "WT_NAME", "TIME", "SL_NO", "ICODE", "ITEM", "QTY", "PRICE", "AMOUNT", "TAX",
          "BILL_NO", "BLR"}},
        {"EMPMAST",
         {"EMP_CODE",    "EMP_NAME",     "emp_type",       "design",         "TECHQUALI",    "ACCOUNT_NUMBER",
          "INSURANCE_NUMBER", "SEX",     "DT_BIRTH",       "DT_JOIN",        "FATHER_HUS",   "ADDRESS",
          "QUALIFICATION", "BASIC",      "DA_amt",         "TOTAL",          "DAAR",         "IN_ARIEAR",
          "HRA",         "MEDICAL",      "SPECIAL",        "TA",             "OTHER_ALOWANCE", "atnam",
          "prv_due",     "EPF_CONTRI",   "EMP_CONTRI",     "LIC",            "GIC",          "adv_deduct",
          "loan_deduct", "income_tax",   "other_adjust",   "wt",             "fe_ad",        "me_ad",
          "days",        "absent",       "work_day",       "daar_amt",       "hra_amt",      "grand_total",
          "total_deduct", "net_amount",  "smonth",         "syear",          "el",           "cl",
          "spcl",        "medl",         "penf",           "current_basic",  "da",           "pf_employer",
          "epf_employer", "epf_employe", "ESI_EMPLOYER_SHARE", "ESI_DEMPLOYER_SHARE", "ESI_EMPLOYEE_SHARE",
          "emplrbar",    "emplybar",     "pf",             "epf",            "fpf",          "ESI_EMPLOYER",
          "ot_rem",      "med",          "pfr",            "esr",            "loan_balance", "op_bal"}},
    };
    for (const auto& c : cases) {
        // A new database for each table, so the one row put in is the one read back.
        TestEnv env;
        const QString table = QLatin1String(c.table);
        QVariantList values;
        for (int i = 1; i <= c.writerOrder.size(); ++i)
            values << QString::number(i);
        QString error;
        ASSERT_TRUE(putRow(env.db(), db::TableRef::fixed(table), values)) << c.table;
        // Read back as a number, since "7" in a text column and 7 in a number column then compare
        // equal. If the table lacked the column, SQLite might take the quoted name for plain text,
        // which reads as 0 and still fails.
        for (int i = 1; i <= c.writerOrder.size(); ++i)
            EXPECT_EQ(env.scalar(QStringLiteral("SELECT %1 FROM %2").arg(schema::quoted(c.writerOrder[i - 1]),
                                                                         schema::quoted(table)))
                          .toDouble(),
                      i)
                << c.table << "." << c.writerOrder[i - 1].toStdString();
    }
}

TEST(FixedTables, StoredFormsOfTheWrittenTexts)
{
    TestEnv env;
    QString error;
    // A schedule's date arrives as "dd-mm-yyyy" and is kept as a date.
    ASSERT_TRUE(putRow(env.db(), db::TableRef::fixed("REMIN"), {"3", "05-06-2025", "CHECK UP", "ASHA", "10:00", "09:00", " ", " "}));
    // The day comes first in the given text: 05-06-2025 is the 5th of June.
    EXPECT_EQ(env.scalar("SELECT RDATE FROM REMIN WHERE REMI_NO = 3").toString(), "2025-06-05");
    // The lab bill's totals row keeps the paid amount as a number, to the paisa, and an
    // empty due amount as written.
    QVariantList totals{"12", "05-06-2025", "10:15:00", "ASHA", "450", "0", "450", " 500.50", "", "50", "7"};
    ASSERT_TRUE(putRow(env.db(), db::TableRef::fixed("DSALE"), totals));
    // The value was written as " 500.50", so the leading space must not spoil the number.
    EXPECT_EQ(env.scalar("SELECT PAID FROM DSALE WHERE BILL_NO = 12").toDouble(), 500.5);
    // The empty text must not turn into 0, as it does in a Number column.
    EXPECT_EQ(env.scalar("SELECT DUE FROM DSALE WHERE BILL_NO = 12").toString(), "");
    // A counter bill of the same number lives apart from the lab bill.
    ASSERT_TRUE(putRow(env.db(), db::TableRef::fixed("COUNTER_DSALE"), {"12", "05-06-2025", "3", "12:00:00", "TABLE 3", "200"}));
    // Both tables hold a bill 12 at this point; deleting the lab one must leave the counter one in
    // place.
    env.exec("DELETE FROM DSALE WHERE BILL_NO = 12");
    EXPECT_EQ(env.count("COUNTER_DSALE"), 1);
}

TEST(FixedTables, CopiesOfYearMastersTakeTheYearLayout)
{
    using schema::Column;
    using schema::Table;
    using schema::Type;
    using schema::Year;
    // Five yearly tables, of which three have fixed copies: ACCOUNT and DSALE one each, LEDGER
    // two. SAMPS and SALES are there to show that other tables get none, whether their rows are
    // kept or emptied for a new year.
    const QList<Table> years{
        Table{"ACCOUNT", Year::Emptied, {{"NAME", Type::Text}, {"OP_BAL", Type::Single}}, {"NAME"}},
        Table{"LEDGER", Year::Emptied, {{"BILL_NO", Type::Number}, {"LRDATE", Type::Date}}},
        Table{"DSALE", Year::Emptied, {{"BILL_NO", Type::Long}, {"BILL_DT", Type::Date}}},
        Table{"SAMPS", Year::Kept, {{"UN_NO", Type::Long}, {"UN_NAME", Type::Text}}},
        Table{"SALES", Year::Emptied, {{"BILL_NO", Type::Long}}},
    };
    // Holds pointers into the list of copies below, so that list must stay alive and unchanged
    // while the map is read.
    QMap<QString, const Table*> byName;
    const QList<Table> copies = schema::fixedCopiesOf(years);
    for (const Table& t : copies)
        byName.insert(t.name, &t);
    // QMap gives its keys in sorted order, with capitals before small letters, which is why
    // "ledger" comes last. Comparing the whole list catches a missing copy as well as one too
    // many.
    EXPECT_EQ(QStringList(byName.keys()), (QStringList{"ACCOUNT", "TDSALE", "TEMP_LEDGER", "ledger"}));
    for (const Table* t : byName) {
        // A copy of a yearly table is itself a single table, not one for each year.
        EXPECT_FALSE(t->perYear()) << t->name.toStdString();
        // Leads a copy's name back to its master: TDSALE to DSALE, ACCOUNT to itself, and both
        // TEMP_LEDGER and ledger to LEDGER.
        const QString base = t->name == "TDSALE" ? "DSALE" : t->name == "ACCOUNT" ? "ACCOUNT" : "LEDGER";
        // The search cannot come up empty, as the three possible base names all stand in the list
        // above; y is used without a check for that reason.
        const auto y = std::find_if(years.begin(), years.end(), [&](const Table& x) { return x.name == base; });
        EXPECT_EQ(declaredColumns(*t), declaredColumns(*y)) << t->name.toStdString();
        EXPECT_EQ(t->indexes, y->indexes);
    }
}

// A name is one SQL identifier whatever it holds: its own quotes doubled, so a name
// cannot end the identifier and go on as SQL.
TEST(FixedSchema, ANameIsQuotedAsOneIdentifier)
{
    // A name that begins with a digit is not a valid SQL name without quotes.
    EXPECT_EQ(schema::quoted(QStringLiteral("4LEDGER")), QStringLiteral("\"4LEDGER\""));
    EXPECT_EQ(schema::quoted(QString()), QStringLiteral("\"\""));
    // Both inner quotes are doubled and one pair is put around the whole, so 4 characters become
    // 8.
    EXPECT_EQ(schema::quoted(QStringLiteral("A\"B\"")), QStringLiteral("\"A\"\"B\"\"\""));
    TestEnv env;
    // Holds a quote and a space and serves as table and column name at once, so SQLite itself has
    // to read the quoted form back as the same name in three statements.
    const QString odd = QStringLiteral("odd\" name");
    env.exec(QStringLiteral("CREATE TABLE %1 (%2 TEXT)").arg(schema::quoted(odd), schema::quoted(odd)));
    env.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES ('x')").arg(schema::quoted(odd), schema::quoted(odd)));
    EXPECT_EQ(env.scalar(QStringLiteral("SELECT %1 FROM %2").arg(schema::quoted(odd), schema::quoted(odd))).toString(),
              QStringLiteral("x"));
}
