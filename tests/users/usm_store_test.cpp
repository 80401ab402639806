/*
 * Runs the user and report-option store against a database that each test gets from its own
 * TestEnv, so no rows carry over between tests. Rows are planted or damaged with plain SQL, the
 * usm and adm functions are called, and the outcome is read back through the stores or through SQL
 * where the store's own reading would hide a difference. Writes mostly go through committed(),
 * which commits only after success, so a refused or failed write can be checked for leaving
 * nothing behind. Several tests count on the rows a fresh TestEnv already holds: three users,
 * MANAGER among them, and one RPT row.
 */
#include "core/passwordhash.h"
#include "db/tx.h"
#include "qtprint.h"
#include "testenv.h"
#include "users/adm_store.h"
#include "users/usm_store.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {
// Inserts past usm::addUser, so nothing is trimmed, hashed or checked for a clash. That lets a
// test plant duplicate names and clear-text passwords; a caller wanting a hash passes one in. The
// default type is the four blanks that addUser also stores.
void addPlainUser(TestEnv& env, const QString& name, const QString& pass, const QString& type = "    ")
{
    env.exec("INSERT INTO USM (USER_NAME, PASS, P_TYPE) VALUES (?, ?, ?)", {name, pass, type});
}

// A failed lookup is recorded as a test failure and then looks like a missing user, so a test
// expecting no user still fails when the query itself broke.
std::optional<usm::User> user(TestEnv& env, const QString& name)
{
    const auto found = usm::findUser(env.db(), name);
    EXPECT_TRUE(found.ok()) << found.error().toStdString();
    return found.ok() ? *found : std::nullopt;
}

// Runs one write in its own unit of work and commits it when it succeeded.
template <class Write>
Status committed(TestEnv& env, Write write)
{
    db::Tx tx(env.db());
    if (!tx.ok())
        return tx.status();
    const Status s = write(tx);
    // Leaving here skips the commit, and tx goes out of scope with the write still pending. The
    // tests that expect nothing written after a refusal depend on this path.
    if (!s.ok())
        return s;
    const Status c = tx.commit();
    // The write's own status is handed back on success because callers read its rows(); the
    // commit's status matters only when it failed.
    return c.ok() ? s : c;
}

int usersNamed(TestEnv& env, const QString& name)
{
    // NOCASE makes a clash in another case count too: "nurse" stored beside "NURSE" gives 2.
    return env.scalar("SELECT COUNT(*) FROM USM WHERE USER_NAME = ? COLLATE NOCASE", {name}).toInt();
}
} // namespace

TEST(UsmStore, FindUserIgnoresCaseTakesTheFirstRowAndReadsEmptyFlagsAsZero)
{
    TestEnv env;
    addPlainUser(env, "TWIN", "first");
    addPlainUser(env, "twin", "second");
    // One flag gets a value and one NULL, to tell a real reading from the zero default. Columns
    // count from 1 and the md array from 0, so md3 is md[2] and md28 is md[27].
    env.exec("UPDATE USM SET md3 = 5, md28 = NULL WHERE PASS = 'first'");

    const auto u = user(env, "Twin");
    ASSERT_TRUE(u);
    EXPECT_EQ(u->USER_NAME, "TWIN");
    EXPECT_EQ(u->PASS, "first");
    EXPECT_EQ(u->md[2], 5);
    EXPECT_EQ(u->md[27], 0);
    // Blanks are part of the name looked up.
    EXPECT_FALSE(user(env, " TWIN"));
}

TEST(UsmStore, SignInCheckTakesNameAndPasswordAsTyped)
{
    TestEnv env;
    addPlainUser(env, "NURSE", passwordhash::hash("Ward7"));
    const struct
    {
        const char* name;
        const char* password;
        QString refusal; // empty: signed in
    } cases[] = {
        {"NURSE", "Ward7", QString()},
        {"nurse", "Ward7", QString()},
        {"NURSE", "ward7", usm::WrongPassword},
        {"NURSE", "Ward7 ", usm::WrongPassword},
        {"NURSE ", "Ward7", usm::UnknownName},
        {"NOBODY", "Ward7", usm::UnknownName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.password);
        const auto u = usm::checkSignIn(env.db(), c.name, c.password);
        // A row with an empty refusal must sign in and any other must fail, so this one check
        // covers both kinds.
        EXPECT_EQ(u.ok(), c.refusal.isEmpty());
        if (u.ok())
            EXPECT_EQ(u->USER_NAME, "NURSE");
        else
            EXPECT_EQ(u.error(), c.refusal);
    }
}

TEST(UsmStore, AnUnreadableUserTableIsAFailureNotAMissingUser)
{
    TestEnv env;
    // Without the table the query itself fails, which must come back as an error with a text and
    // not as an empty result.
    env.exec("DROP TABLE USM");
    const auto found = usm::findUser(env.db(), "ADMIN");
    EXPECT_FALSE(found.ok());
    EXPECT_FALSE(found.error().isEmpty());
}

TEST(UsmStore, NewUserIsOrdinaryWithHashedPasswordAndZeroFlags)
{
    TestEnv env;
    ASSERT_TRUE(committed(env, [](db::Tx& tx) { return usm::addUser(tx, "NURSE", "ward7"); }).ok());
    const auto u = user(env, "NURSE");
    ASSERT_TRUE(u);
    EXPECT_TRUE(passwordhash::isHashed(u->PASS));
    EXPECT_TRUE(usm::passwordMatches(*u, "ward7"));
    EXPECT_EQ(u->P_TYPE, "    ");
    // Asked in SQL because findUser reads NULL as 0: only here would a flag left NULL show, since
    // NULL = 0 is not true.
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM USM WHERE USER_NAME = 'NURSE' AND md1 = 0 AND md28 = 0").toInt(), 1);
}

// The login trims the typed name: a new or renamed user is stored without outer
// blanks, so the name typed at the login finds him.
TEST(UsmStore, ANameWithOuterBlanksIsStoredTrimmedAndSignsIn)
{
    TestEnv env;
    // Only the outer blanks go; the quote, the inner blank and the angle brackets must be stored
    // unchanged.
    ASSERT_TRUE(committed(env, [](db::Tx& tx) { return usm::addUser(tx, " O'NEIL <B>X</B> ", "PASS1"); }).ok());
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM USM WHERE USER_NAME = 'O''NEIL <B>X</B>'").toInt(), 1);
    EXPECT_TRUE(usm::checkSignIn(env.db(), "O'NEIL <B>X</B>", "PASS1").ok());
    ASSERT_EQ(committed(env, [](db::Tx& tx) { return usm::renameUser(tx, "O'NEIL <B>X</B>", "PASS1", "ONEIL ", "PASS2"); })
                  .rows(),
              1);
    EXPECT_TRUE(usm::checkSignIn(env.db(), "ONEIL", "PASS2").ok());
}

TEST(UsmStore, RenameChangesOnlyRowsWhosePasswordMatches)
{
    TestEnv env;
    addPlainUser(env, "TWIN", "first");
    addPlainUser(env, "TWIN", passwordhash::hash("second"));

    // Both rows match "twin" when case is ignored, but only the hashed one matches "second", so
    // exactly one row may change and the clear-text row keeps its name and password.
    const Status renamed =
        committed(env, [](db::Tx& tx) { return usm::renameUser(tx, "twin", "second", "NEWTWIN", "third"); });
    ASSERT_TRUE(renamed.ok()) << renamed.error().toStdString();
    EXPECT_EQ(renamed.rows(), 1);
    EXPECT_EQ(env.scalar("SELECT PASS FROM USM WHERE USER_NAME = 'TWIN'").toString(), "first");
    const auto u = user(env, "NEWTWIN");
    ASSERT_TRUE(u);
    EXPECT_TRUE(usm::passwordMatches(*u, "third"));
    EXPECT_EQ(u->P_TYPE, "    ");

    db::Tx tx(env.db());
    // A wrong password and an unknown name both show up as zero changed rows. This transaction is
    // never committed.
    EXPECT_EQ(usm::renameUser(tx, "TWIN", "wrong", "X", "y").rows(), 0);
    EXPECT_EQ(usm::renameUser(tx, "NOBODY", "first", "X", "y").rows(), 0);
}

// A second row of a name hides the later one at the login: the name's owner would
// be locked out by a rename, a new user by a creation.
TEST(UsmStore, ANameAnotherUserHasIsRefusedAndNothingIsWritten)
{
    TestEnv env;
    addPlainUser(env, "NURSE", passwordhash::hash("ward7"));
    addPlainUser(env, "CLERK", passwordhash::hash("desk1"));
    const struct
    {
        const char* what;
        // Each lambda has a type of its own; std::function lets them share one array.
        std::function<Status(db::Tx&)> write;
    } refused[] = {
        {"create", [](db::Tx& tx) { return usm::addUser(tx, "NURSE", "x"); }},
        {"create, other case", [](db::Tx& tx) { return usm::addUser(tx, "nurse", "x"); }},
        {"rename", [](db::Tx& tx) { return usm::renameUser(tx, "CLERK", "desk1", "NURSE", "x"); }},
        {"rename, other case", [](db::Tx& tx) { return usm::renameUser(tx, "CLERK", "desk1", "Nurse", "x"); }},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        const Status s = committed(env, c.write);
        EXPECT_FALSE(s.ok());
        EXPECT_EQ(s.error(), usm::NameTaken);
        // Both counts stay at 1: a creation that slipped through would make NURSE 2, a rename
        // would also drop CLERK to 0.
        EXPECT_EQ(usersNamed(env, "NURSE"), 1);
        EXPECT_EQ(usersNamed(env, "CLERK"), 1);
        EXPECT_TRUE(usm::passwordMatches(*user(env, "NURSE"), "ward7"));
    }

    // One's own name, in any case, is no clash: only the password changes.
    const Status own = committed(env, [](db::Tx& tx) { return usm::renameUser(tx, "CLERK", "desk1", "clerk", "desk2"); });
    ASSERT_TRUE(own.ok()) << own.error().toStdString();
    EXPECT_TRUE(usm::passwordMatches(*user(env, "CLERK"), "desk2"));
    EXPECT_EQ(usersNamed(env, "CLERK"), 1);
}

TEST(UsmStore, ReportOptionsSetEveryRowHashTheSupervisorPasswordAndReadTheFirst)
{
    TestEnv env;
    // Joins the row already in RPT. Its VATP of 5 marks it, so reading 0 below proves that the
    // first row was taken.
    env.exec("INSERT INTO RPT (VATP, DDISp, DPASS, RPTS_TY) VALUES (5, 0, 'old', 'second row')");
    usm::ReportOptionChange change;
    change.DPASS = "Boss1";
    change.RPTS_TY = "Thank you";
    EXPECT_EQ(committed(env, [&](db::Tx& tx) { return usm::setReportOptions(tx, change); }).rows(), 2);
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM RPT WHERE RPTS_TY = 'Thank you'").toInt(), 2);
    const auto read = usm::readReportOptions(env.db());
    // Two layers are checked: whether the read worked, and whether there was a row. With RPT
    // emptied below, the read still works but holds no value.
    ASSERT_TRUE(read && read->has_value());
    const auto& o = *read;
    EXPECT_EQ(o->VATP, 0);
    EXPECT_TRUE(passwordhash::isHashed(o->DPASS));
    EXPECT_TRUE(passwordhash::matches(o->DPASS, "Boss1"));

    env.exec("DELETE FROM RPT");
    EXPECT_FALSE(usm::readReportOptions(env.db())->has_value());
    const Status none = committed(env, [&](db::Tx& tx) { return usm::setReportOptions(tx, change); });
    EXPECT_TRUE(none.ok());
    // An empty table is no error for the write: it succeeds with zero rows and inserts none.
    EXPECT_EQ(none.rows(), 0);
}

TEST(AdmStore, PasswordChangeWithAWrongPasswordWritesNothingNotEvenTheSupervisorPassword)
{
    TestEnv env;
    // Kept to compare after the refusal, since the stored text must be exactly the same.
    const QString dpass = env.scalar("SELECT DPASS FROM RPT").toString();
    adm::PasswordChange change{"MANAGER", "WRONG", "BOSS", "new", {}, "FOOT"};
    const Status refused = committed(env, [&](db::Tx& tx) { return adm::changePassword(tx, change); });
    EXPECT_EQ(refused.error(), adm::NoMatch);
    EXPECT_EQ(env.scalar("SELECT DPASS FROM RPT").toString(), dpass);
    EXPECT_TRUE(user(env, "MANAGER"));

    // The same change is sent again with only the password corrected, so the wrong password alone
    // explains the first refusal.
    change.password = "HOSPITAL";
    EXPECT_TRUE(committed(env, [&](db::Tx& tx) { return adm::changePassword(tx, change); }).ok());
    EXPECT_TRUE(passwordhash::matches(env.scalar("SELECT DPASS FROM RPT").toString(), "new"));
    EXPECT_EQ(env.scalar("SELECT RPTS_TY FROM RPT").toString(), "FOOT");
}

TEST(AdmStore, AFailingSupervisorWriteTakesTheRenameBackAndSaysErrorWithTheDatabasesText)
{
    TestEnv env;
    // Blocks updates of RPT while USM stays writable, so the change fails only at its supervisor
    // part. The trigger fires per row, so RPT must not be empty.
    env.exec("CREATE TRIGGER keep_rpt BEFORE UPDATE ON RPT BEGIN SELECT RAISE(ABORT, 'rpt is locked'); END");
    adm::PasswordChange change{"MANAGER", "HOSPITAL", "BOSS", "new", {}, "FOOT"};
    const Status s = committed(env, [&](db::Tx& tx) { return adm::changePassword(tx, change); });
    ASSERT_FALSE(s.ok());
    // The database's text follows ERROR with no separator. Only the start is compared, which
    // leaves room for text the driver may add.
    EXPECT_TRUE(s.error().startsWith("ERRORrpt is locked")) << s.error().toStdString();
    // The old name is still found and the new one is not, so the rename did not outlive the
    // failure.
    EXPECT_TRUE(user(env, "MANAGER"));
    EXPECT_FALSE(user(env, "BOSS"));
}

// A password stored in clear text (older data, a row typed in by hand) is stored as its
// hash by the first good sign-in; a wrong password leaves it as it was.
TEST(UsmStore, AClearTextPasswordIsHashedAtTheFirstGoodSignIn)
{
    TestEnv env;
    addPlainUser(env, "CLERK", "clerk1");
    EXPECT_EQ(usm::checkSignIn(env.db(), "CLERK", "wrong").error(), usm::WrongPassword);
    EXPECT_EQ(env.scalar("SELECT PASS FROM USM WHERE USER_NAME = 'CLERK'").toString(), "clerk1");

    const auto signedIn = usm::checkSignIn(env.db(), "clerk", "clerk1");
    ASSERT_TRUE(signedIn.ok()) << signedIn.error().toStdString();
    const QString stored = env.scalar("SELECT PASS FROM USM WHERE USER_NAME = 'CLERK'").toString();
    EXPECT_TRUE(passwordhash::isHashed(stored));
    EXPECT_TRUE(passwordhash::matches(stored, "clerk1"));
    // The returned user carries the new hash, not the clear text that was read before the sign-in
    // replaced it.
    EXPECT_EQ(signedIn->PASS, stored);
    // It signs in with the same password from then on, and the hash stays as it is.
    EXPECT_TRUE(usm::checkSignIn(env.db(), "CLERK", "clerk1").ok());
    // Hashing again would use a new salt and give a different string, so equality shows that the
    // second sign-in rewrote nothing.
    EXPECT_EQ(env.scalar("SELECT PASS FROM USM WHERE USER_NAME = 'CLERK'").toString(), stored);
}

// The seed users' first passwords are alike, but each is stored with a salt of its own.
TEST(UsmStore, EachSeedUserHasASaltOfItsOwn)
{
    TestEnv env;
    const QList<QStringList> rows = tableRows(env.db(), "USM", {"PASS"});
    ASSERT_EQ(rows.size(), 3);
    QSet<QString> hashes;
    for (const QStringList& r : rows) {
        EXPECT_TRUE(passwordhash::matches(r[0], "HOSPITAL"));
        hashes.insert(r[0]);
    }
    hashes.insert(env.scalar("SELECT DPASS FROM RPT").toString());
    // Three user hashes plus the supervisor's make 4. The set drops duplicates, so two users
    // sharing a salt for the same password would bring it down to 3.
    EXPECT_EQ(hashes.size(), 4);
}
