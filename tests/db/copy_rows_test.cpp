// The whole-row copy by column name, and the payroll's company file.
#include "db/database.h"
#include "db/paths.h"
#include "db/sql.h"
#include "testenv.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(CopyRows, CopiesByNameWhateverTheColumnOrderAndOnlyTheRowsThatMatch)
{
    TestEnv env;
    // A target whose columns stand in another order: a copy by position would put the
    // name into the code.
    env.exec("DROP TABLE temp_pay");
    env.exec("CREATE TABLE temp_pay AS SELECT * FROM pay WHERE 0");
    env.exec("ALTER TABLE temp_pay RENAME COLUMN EMP_CODE TO EMP_CODE_OLD");
    env.exec("ALTER TABLE temp_pay ADD COLUMN EMP_CODE INTEGER");
    env.exec("INSERT INTO pay (EMP_CODE, EMP_NAME, syear, smonth, total) VALUES (7, 'SEVEN', '2024', 'March', 12.5)");
    env.exec("INSERT INTO pay (EMP_CODE, EMP_NAME, syear, smonth, total) VALUES (8, 'EIGHT', '2024', 'April', 1)");
    db::Tx tx(env.db());
    const Status s = db::copyRows(tx, db::TableRef::fixed("pay"), db::TableRef::fixed("temp_pay"),
                                  {db::eq("smonth", "March")});
    ASSERT_TRUE(s) << s.error().toStdString();
    ASSERT_TRUE(tx.commit());
    EXPECT_EQ(s.rows(), 1);
    EXPECT_EQ(tableRows(env.db(), "temp_pay", {"EMP_CODE", "EMP_NAME", "syear", "total", "EMP_CODE_OLD"}),
              (QList<QStringList>{{"7", "SEVEN", "2024", "12.5", "<null>"}}));
}

TEST(CopyRows, ASourceColumnTheTargetLacksFailsBeforeAnythingRuns)
{
    TestEnv env;
    env.exec("INSERT INTO EMPMAST (EMP_CODE, EMP_NAME) VALUES (1, 'A')");
    db::Tx tx(env.db());
    // `pay` has columns the ESI rows do not.
    const Status s = db::copyRows(tx, db::TableRef::fixed("pay"), db::TableRef::fixed("esi"));
    EXPECT_FALSE(s);
    EXPECT_TRUE(s.error().contains("esi", Qt::CaseInsensitive)) << s.error().toStdString();
}

TEST(EmplFile, IsMadeWithItsCompanyTableAndOneEmptyRow)
{
    TestEnv env;
    db::closeAll();
    QFile::remove(paths::emplDb());
    QSqlDatabase empl = db::empl();
    ASSERT_TRUE(empl.isOpen());
    EXPECT_EQ(tableRows(empl, "company", {"comp_name", "compa_code", "group_code", "esi_code"}),
              (QList<QStringList>{{"", "", "", ""}}));
    // Opened again, it keeps what the installation filled in.
    db::exec(empl, "UPDATE company SET comp_name = 'ACME'");
    db::closeAll();
    EXPECT_EQ(tableRows(db::empl(), "company", {"comp_name"}), (QList<QStringList>{{"ACME"}}));
}
