// The admission's store: the AGEN, AGENO and ACCOUNT rows land whole in one unit of
// work; a re-save replaces the admission in place; a refusal or a failing value leaves
// the stored rows as they were; the delete removes only what belongs to the admission.
#include "admissionenv.h"
#include "db/tx.h"
#include "hospital/admission/admission_store.h"

using namespace hospital;

// Each save and delete goes through a helper that opens its own transaction, as a screen's single
// action would, and the tests then read the tables back to see what was really kept.
class AdmissionStore : public AdmissionEnv
{
protected:
    // Commits only after saveAdmission succeeds; a refusal returns without a commit. A failing
    // commit replaces the number with its own error, so a true result means the rows are stored.
    // The flag loaded tells a re-save of a stored admission (true) from a new one (false), which
    // decides whether a number already in use is replaced or passed over.
    Result<QString> save(const Admission& a, bool loaded = false)
    {
        db::Tx tx(db::data());
        auto saved = saveAdmission(tx, Year, a, loaded);
        if (saved)
            if (Status s = tx.commit(); !s)
                return s;
        return saved;
    }

    // Works as save does: the counts of deleted rows are handed back only once the commit has gone
    // through.
    Result<DeletedAdmission> remove(const QString& adno)
    {
        db::Tx tx(db::data());
        auto deleted = deleteAdmission(tx, Year, adno, QStringLiteral("ADMIN"));
        if (deleted)
            if (Status s = tx.commit(); !s)
                return s;
        return deleted;
    }

    // Puts in an account the admission did not make. Its entry type differs from the "STUDENT"
    // that a patient's own row carries, and that type is what the store must go by when names are
    // equal.
    void putAccount(const QString& name, const QString& entryType)
    {
        env.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP, ENTRY_TY) VALUES (?, 'Sundry Creditors', ?)")
                     .arg(env.yt("ACCOUNT")),
                 {name, entryType});
    }
};

namespace {

// The whole AGEN row of fullAdmission in column order, so tests can index it: 2 is the bed, 5 the
// name, 33 the marks. The admission date reads back as 2025-05-06, while the discharge and struck
// dates keep the text typed. Blank cells hold one blank, not an empty text.
const QStringList StoredAgen{"7",        "2025-05-06", "12",      "GENERAL WARD", "Married", "RAM O'NEIL",
                             "SHYAM",    "MAIN ROAD",  "NEAR TEMPLE", "OBC",      "40",      "SITA",
                             "N",        "D-1",        "10/05/2025", "S",         "01/01/2025", "ICU",
                             "F",        "GENERAL",    " ",       " ",            "N",       "BUS",
                             " ",        "0",          "FEVER",   "M",            "15",      "9830012345",
                             "MALARIA",  "1500",       "ANAEMIA", "0",            "NONE",    "10:15:00",
                             "D1 DR SEN"};
// Cell 10 is the remarks, which the re-save test reads by position.
const QStringList StoredAgeno{"7",     "KOLKATA", "INDIAN", "2345", "2346", "ram@example.com",
                              "HINDU", "OTHER",   "MORE",   "LINE", "REMARK", "/pictures/ram.jpg"};
// Cell 5 is the first address line and 18 the entry type; several tests tell rows apart by these
// two.
const QStringList StoredAccount{"RAM O'NEIL", " ",    "Sundry Debtors", "0",    "D",    "MAIN ROAD", "NEAR TEMPLE",
                                "KOLKATA",    "INDIAN", "2345",        "2346", "9830012345", "ram@example.com",
                                "HINDU",      "",     "",              "",     "",     "STUDENT"};

} // namespace

TEST_F(AdmissionStore, AnAdmissionLandsAsOneRowOfEachTableWithThePatientsAccount)
{
    const auto saved = save(fullAdmission());
    ASSERT_TRUE(saved) << saved.error().toStdString();
    EXPECT_EQ(*saved, "7");
    // Comparing the full list of rows also catches a second row, not just a wrong cell.
    EXPECT_EQ(env.rows(env.yt("AGEN")), QList<QStringList>{StoredAgen});
    EXPECT_EQ(env.rows(env.yt("AGENO")), QList<QStringList>{StoredAgeno});
    EXPECT_EQ(env.rows(env.yt("ACCOUNT")), QList<QStringList>{StoredAccount});
}

TEST_F(AdmissionStore, AReSaveReplacesTheAdmissionUnderItsOwnNumber)
{
    ASSERT_TRUE(save(fullAdmission()));
    Admission changed = fullAdmission();
    // The bed is a number, so "007" must come back as "7".
    changed.bed = bed("007");
    changed.remarks = "MOVED";
    changed.address1 = "NEW ROAD";
    // With loaded true, number 7 is meant to be in use already; the save keeps it and replaces the
    // rows of all three tables.
    const auto saved = save(changed, true);
    ASSERT_TRUE(saved) << saved.error().toStdString();
    EXPECT_EQ(*saved, "7");
    const auto agen = env.rows(env.yt("AGEN"));
    ASSERT_EQ(agen.size(), 1);
    EXPECT_EQ(agen[0][2], "7");
    EXPECT_EQ(env.rows(env.yt("AGENO")).value(0).value(10), "MOVED");
    const auto accounts = env.rows(env.yt("ACCOUNT"));
    ASSERT_EQ(accounts.size(), 1) << "the patient's own row is replaced, not doubled";
    EXPECT_EQ(accounts[0][5], "NEW ROAD");
}

TEST_F(AdmissionStore, ANewAdmissionNeverReplacesAStoredOne)
{
    ASSERT_TRUE(save(fullAdmission()));
    Admission other = fullAdmission();
    other.name = "SITA DEVI";
    // The form still says 7, but a new admission finds that number taken and is stored as 8. The
    // caller has to use the returned number, not the one it sent.
    const auto saved = save(other);
    ASSERT_TRUE(saved) << saved.error().toStdString();
    EXPECT_EQ(*saved, "8");
    EXPECT_EQ(env.rows(env.yt("AGEN"), {}, "WHERE ADNO = '7'").value(0).value(5), "RAM O'NEIL");
    EXPECT_EQ(env.rows(env.yt("AGEN"), {}, "WHERE ADNO = '8'").value(0).value(5), "SITA DEVI");
    EXPECT_EQ(env.rows(env.yt("AGENO"), {}, "WHERE ADNO = '8'").size(), 1);
}

TEST_F(AdmissionStore, AnAdmissionMissingARequiredBoxIsRefusedAndNothingIsWritten)
{
    // The lambdas capture nothing, so each converts to the plain function pointer that empties one
    // box.
    struct Case { const char* what; void (*clear)(Admission&); QString message; };
    const Case cases[] = {
        {"IPD number", [](Admission& a) { a.ipdNo.clear(); }, AdmissionNoBlank},
        {"date", [](Admission& a) { a.date = {}; }, AdmissionDateBlank},
        {"ward", [](Admission& a) { a.ward.clear(); }, WardBlank},
        {"doctor", [](Admission& a) { a.doctor.clear(); }, DoctorBlank},
        {"name", [](Admission& a) { a.name.clear(); }, PatientNameBlank},
    };
    for (const Case& c : cases) {
        Admission a = fullAdmission();
        c.clear(a);
        const auto saved = save(a);
        ASSERT_FALSE(saved) << c.what;
        // One box is cleared at a time from a full admission, so the message can only come from
        // that box.
        EXPECT_EQ(saved.error(), c.message) << c.what;
    }
    // Counted after the loop: one row left by any of the five refusals would show here.
    EXPECT_EQ(count("AGEN"), 0);
    EXPECT_EQ(count("AGENO"), 0);
    EXPECT_EQ(count("ACCOUNT"), 0);
}

// A bed that is no number, or one its single-precision column would hold as another
// figure, is refused naming the text, and the stored admission stays.
TEST_F(AdmissionStore, AReSaveWithABedThatIsNoNumberKeepsTheStoredAdmission)
{
    ASSERT_TRUE(save(fullAdmission()));
    // A single-precision value has 24 bits for its digits, so 16777217 (2 to the 24th, plus 1)
    // would be held as 16777216, and 99999999999 as 99999997952. "12A" is no number at all.
    for (const char* bed : {"12A", "99999999999", "16777217"}) {
        SCOPED_TRACE(bed);
        Admission bad = fullAdmission();
        // The loop variable hides the helper of the same name, hence the qualified call.
        bad.bed = AdmissionStore::bed(QLatin1String(bed));
        // The changed name would show in AGEN if the old rows were replaced before the bed was
        // refused.
        bad.name = "CHANGED";
        const auto saved = save(bad, true);
        ASSERT_FALSE(saved);
        EXPECT_TRUE(saved.error().contains(QLatin1String(bed))) << saved.error().toStdString();
        EXPECT_EQ(env.rows(env.yt("AGEN")), QList<QStringList>{StoredAgen});
        EXPECT_EQ(env.rows(env.yt("AGENO")), QList<QStringList>{StoredAgeno});
        EXPECT_EQ(env.rows(env.yt("ACCOUNT")), QList<QStringList>{StoredAccount});
    }
}

TEST_F(AdmissionStore, NumbersNotAboveZeroAreStoredAsZeroAndATextThatIsNoNumberIsRefused)
{
    Admission a = fullAdmission();
    // A blank bed and blank marks are accepted and both stored as "0", unlike "abc" further down.
    a.bed = bed(" ");
    a.marks = " ";
    ASSERT_TRUE(save(a));
    const QStringList row = env.rows(env.yt("AGEN")).value(0);
    EXPECT_EQ(row.value(2), "0");
    EXPECT_EQ(row.value(33), "0");
    // A text that is no number is refused, never stored as 0.
    a.marks = "abc";
    const auto refused = save(a, true);
    ASSERT_FALSE(refused);
    // The message quotes the refused text, so the user can see which entry is meant.
    EXPECT_TRUE(refused.error().contains("\"abc\"")) << refused.error().toStdString();
}

// The advance is money: kept to the paisa, and refused below 0 or past the one limit
// whatever the screen let through, the stored admission staying as it was.
TEST_F(AdmissionStore, AnAdvanceIsStoredToThePaisaAndRefusedBelowZeroOrPastTheLimit)
{
    Admission a = fullAdmission();
    // 150050 paise are 1,500.50 rupees, which the column reads back as "1500.5".
    a.advance = money::Paise(150050);
    ASSERT_TRUE(save(a));
    EXPECT_EQ(env.rows(env.yt("AGEN"), {"Dhounper"}), QList<QStringList>{{"1500.5"}});
    // Kept from the table instead of using StoredAgen, whose advance is 1500.
    const QList<QStringList> stored = env.rows(env.yt("AGEN"));
    // The two values lie just outside the range or clearly below it: 50 rupees under zero, and one
    // paisa over the limit.
    for (const money::Paise bad : {money::Paise(-5000), money::Paise::fromRupees(money::MaxAmount) + money::Paise(1)}) {
        SCOPED_TRACE(bad.count());
        Admission changed = fullAdmission();
        changed.advance = bad;
        changed.name = "CHANGED";
        EXPECT_FALSE(save(changed, true));
        EXPECT_EQ(env.rows(env.yt("AGEN")), stored);
    }
}

TEST_F(AdmissionStore, OnlyThePatientsOwnAccountRowIsEverReplaced)
{
    // A supplier of the same name keeps its row, and no second row of the name appears.
    putAccount("RAM O'NEIL", "ACCOUNT");
    // The admission itself is saved; it merely goes without an account row of its own, because the
    // name is already held by an account of another type.
    ASSERT_TRUE(save(fullAdmission()));
    const auto rows = env.rows(env.yt("ACCOUNT"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][2], "Sundry Creditors");
    EXPECT_EQ(rows[0][18], "ACCOUNT");
}

TEST_F(AdmissionStore, TwoAdmissionsOfOneNameShareTheAccountAndARenameAddsOne)
{
    ASSERT_TRUE(save(fullAdmission()));
    Admission second = fullAdmission();
    second.ipdNo = "8";
    second.address1 = "SECOND ROAD";
    // Same name, other number: the one account is written again and takes the address saved last.
    ASSERT_TRUE(save(second));
    auto rows = env.rows(env.yt("ACCOUNT"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][5], "SECOND ROAD");

    Admission renamed = second;
    renamed.name = "RAM ONEIL";
    // Admission 7 still has the old name, so its account stays and the new name gets a second row.
    ASSERT_TRUE(save(renamed, true));
    rows = env.rows(env.yt("ACCOUNT"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1][0], "RAM ONEIL");
}

TEST_F(AdmissionStore, TheProposedNumberFollowsTheHighestLeadingNumber)
{
    struct Case { QStringList stored; const char* proposal; };
    // Numbers are compared by value, so 10 beats "2" and gives 11. "12B" counts as 12 and gives
    // 13, "A7" has no leading number and counts for nothing, and 12.5 plus 1 gives 13.5.
    const Case cases[] = {
        {{}, "1"},
        {{"2", "10"}, "11"},
        {{"12B", "3"}, "13"},
        {{"A7"}, "1"},
        {{"12.5"}, "13.5"},
    };
    for (const Case& c : cases) {
        // Emptied before each case, or the highest number of an earlier case would decide the
        // later ones.
        env.exec(QStringLiteral("DELETE FROM %1").arg(env.yt("AGEN")));
        for (const QString& n : c.stored)
            env.exec(QStringLiteral("INSERT INTO %1 (ADNO) VALUES (?)").arg(env.yt("AGEN")), {n});
        EXPECT_EQ(proposeIpdNo(env.db(), Year), c.proposal) << c.stored.join(',').toStdString();
    }
    // A failed read also ends in "1", so the proposal alone does not tell an empty year from a
    // missing one.
    EXPECT_EQ(proposeIpdNo(env.db(), 9), "1") << "a year without tables";
}

TEST_F(AdmissionStore, DeletingRemovesTheAdmissionAndThePatientsAccountOnly)
{
    ASSERT_TRUE(save(fullAdmission()));
    // An account of another kind that came under the same name later.
    putAccount("RAM O'NEIL", "ACCOUNT");
    // The supplier's row had to come after the save: had it been there first, the patient would
    // have had no account to delete.
    const auto deleted = remove("7");
    ASSERT_TRUE(deleted) << deleted.error().toStdString();
    // One row each from AGEN and AGENO.
    EXPECT_EQ(deleted->admissionRows, 2);
    EXPECT_EQ(deleted->accountRows, 1);
    EXPECT_EQ(count("AGEN"), 0);
    EXPECT_EQ(count("AGENO"), 0);
    const auto rows = env.rows(env.yt("ACCOUNT"));
    ASSERT_EQ(rows.size(), 1) << "the account of another kind stays";
    EXPECT_EQ(rows[0][18], "ACCOUNT");
}

TEST_F(AdmissionStore, DeletingIsRefusedWithoutTheAdmissionOrWhileTheLedgerNamesThePatient)
{
    // On empty tables the delete reports the unknown number as an error, not as a success with
    // zero rows.
    EXPECT_EQ(remove("7").error(), IpdNoNotFound);
    ASSERT_TRUE(save(fullAdmission()));
    // The ledger refers to the patient by name, not by admission number; one entry is enough to
    // refuse the delete.
    env.exec(QStringLiteral("INSERT INTO %1 (NAME, DEBIT, CREDIT) VALUES ('RAM O''NEIL', 100, 0), ('CASH', 0, 100)")
                 .arg(env.yt("LEDGER")));
    EXPECT_EQ(remove("7").error(), HasTransactions);
    // The refusal must hold for every table, the admission's two as well as the account.
    EXPECT_EQ(count("AGEN"), 1);
    EXPECT_EQ(count("AGENO"), 1);
    EXPECT_EQ(count("ACCOUNT"), 1);
}

TEST_F(AdmissionStore, TheSharedAccountStaysWhileAnotherAdmissionCarriesTheName)
{
    ASSERT_TRUE(save(fullAdmission()));
    Admission second = fullAdmission();
    second.ipdNo = "8";
    ASSERT_TRUE(save(second));
    const auto deleted = remove("7");
    ASSERT_TRUE(deleted);
    // Admission 8 has the same name, so deleting 7 leaves the account alone. Deleting 8, the last
    // to use it, takes the account along.
    EXPECT_EQ(deleted->accountRows, 0);
    EXPECT_EQ(count("ACCOUNT"), 1);
    EXPECT_EQ(count("AGEN"), 1);
    ASSERT_TRUE(remove("8"));
    EXPECT_EQ(count("ACCOUNT"), 0);
}
