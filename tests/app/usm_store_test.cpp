/*
 * Runs the user and report-option stores against a seeded TestEnv database and checks both what
 * they return and what the rows hold afterwards. Users are looked up by name without regard to
 * case, and a password is checked through passwordhash::matches, since the stores write it hashed.
 * Some rows are inserted by plain SQL to set up states such as twin names or an unhashed password.
 * The last test covers a change that spans the user row and the report options.
 */
#include "app/adm_store.h"
#include "app/usm_store.h"
#include "core/passwordhash.h"
#include "qtprint.h"
#include "testenv.h"

#include <gtest/gtest.h>

namespace {
// Stores the password exactly as given, so a caller who wants a hashed one passes the hash. The
// default type is the four blanks that addUser also writes.
void addPlainUser(TestEnv& env, const QString& name, const QString& pass, const QString& type = "    ")
{
    env.exec("INSERT INTO USM (USER_NAME, PASS, P_TYPE) VALUES (?, ?, ?)", {name, pass, type});
}
} // namespace

TEST(UsmStore, FindUserIgnoresCaseTakesTheFirstRowAndReadsEmptyFlagsAsZero)
{
    TestEnv env;
    addPlainUser(env, "TWIN", "first");
    addPlainUser(env, "twin", "second");
    // Only the first twin is changed, so the flags also show which row was read. The columns count
    // from 1 and the array from 0: md3 is md[2], md28 is md[27].
    env.exec("UPDATE USM SET md3 = 5, md28 = NULL WHERE PASS = 'first'");

    const auto u = usm::findUser(env.db(), "Twin");
    ASSERT_TRUE(u);
    EXPECT_EQ(u->USER_NAME, "TWIN");
    EXPECT_EQ(u->PASS, "first");
    EXPECT_EQ(u->md[2], 5);
    EXPECT_EQ(u->md[27], 0);
    // Blanks are part of the name looked up.
    EXPECT_FALSE(usm::findUser(env.db(), " TWIN"));
}

TEST(UsmStore, NewUserIsOrdinaryWithHashedPasswordAndZeroFlags)
{
    TestEnv env;
    ASSERT_TRUE(usm::addUser(env.db(), "NURSE", "ward7"));
    const auto u = usm::findUser(env.db(), "NURSE");
    ASSERT_TRUE(u);
    EXPECT_TRUE(passwordhash::isHashed(u->PASS));
    EXPECT_TRUE(passwordhash::matches(u->PASS, "ward7"));
    EXPECT_EQ(u->P_TYPE, "    ");
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM USM WHERE USER_NAME = 'NURSE' AND md1 = 0 AND md28 = 0").toInt(), 1);
}

TEST(UsmStore, RenameChangesOnlyRowsWhosePasswordMatches)
{
    TestEnv env;
    addPlainUser(env, "TWIN", "first");
    addPlainUser(env, "TWIN", passwordhash::hash("second"));

    // Both rows bear the name, but only the hashed one matches "second", so the count is 1 and the
    // row with "first" keeps its name and password.
    EXPECT_EQ(usm::renameUser(env.db(), "twin", "second", "NEWTWIN", "third"), 1);
    EXPECT_EQ(env.scalar("SELECT PASS FROM USM WHERE USER_NAME = 'TWIN'").toString(), "first");
    const auto renamed = usm::findUser(env.db(), "NEWTWIN");
    ASSERT_TRUE(renamed);
    EXPECT_TRUE(passwordhash::matches(renamed->PASS, "third"));
    EXPECT_EQ(renamed->P_TYPE, "    ");

    EXPECT_EQ(usm::renameUser(env.db(), "TWIN", "wrong", "X", "y"), 0);
    EXPECT_EQ(usm::renameUser(env.db(), "NOBODY", "first", "X", "y"), 0);
}

TEST(UsmStore, ReportOptionsSetEveryRowHashTheSupervisorPasswordAndReadTheFirst)
{
    TestEnv env;
    // The seed already holds one row, so the update below reports 2. VATP 5 here against 0 in the
    // seeded row tells which of them is read.
    env.exec("INSERT INTO RPT (VATP, DDISp, DPASS, RPTS_TY) VALUES (5, 0, 'old', 'second row')");
    usm::ReportOptionChange change;
    change.DPASS = "Boss1";
    change.RPTS_TY = "Thank you";
    EXPECT_EQ(usm::setReportOptions(env.db(), change), 2);
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM RPT WHERE RPTS_TY = 'Thank you'").toInt(), 2);
    const auto o = usm::readReportOptions(env.db());
    ASSERT_TRUE(o);
    EXPECT_EQ(o->VATP, 0);
    EXPECT_TRUE(passwordhash::isHashed(o->DPASS));
    EXPECT_TRUE(passwordhash::matches(o->DPASS, "Boss1"));

    // With no row left, reading gives nothing and setting changes 0 rows; none is inserted.
    env.exec("DELETE FROM RPT");
    EXPECT_FALSE(usm::readReportOptions(env.db()));
    EXPECT_EQ(usm::setReportOptions(env.db(), change), 0);
}

TEST(AdmStore, PasswordChangeWithAWrongPasswordWritesNothingNotEvenTheSupervisorPassword)
{
    TestEnv env;
    const QString dpass = env.scalar("SELECT DPASS FROM RPT").toString();
    adm::PasswordChange change{"MANAGER", "WRONG", "BOSS", "new", true, "FOOT"};
    EXPECT_EQ(adm::changePassword(env.db(), change).status, adm::Status::NoMatch);
    EXPECT_EQ(env.scalar("SELECT DPASS FROM RPT").toString(), dpass);
    EXPECT_TRUE(usm::findUser(env.db(), "MANAGER"));

    // The same change with only this field corrected goes through, which shows that the password
    // alone stopped the first attempt.
    change.password = "HOSPITAL";
    EXPECT_EQ(adm::changePassword(env.db(), change).status, adm::Status::Done);
    EXPECT_TRUE(passwordhash::matches(env.scalar("SELECT DPASS FROM RPT").toString(), "new"));
    EXPECT_EQ(env.scalar("SELECT RPTS_TY FROM RPT").toString(), "FOOT");
}
