// The masters' stores on a fresh database: numbering, what a save writes, refusals,
// and that a failing statement leaves nothing behind.
#include "masters/trading/item_store.h"
#include "masters/search_store.h"
#include "masters/trading/sundry_store.h"
#include "masters/hospital/ward_store.h"
#include "mastersenv.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace masters;

namespace {

// Gives the first result row as a list in the order the columns were selected, so a test can
// compare a whole row at once. Further rows are ignored. A failing statement is reported with its
// SQL and gives an empty list, as a result without rows does.
QVariantList row(const TestEnv& env, const QString& sql)
{
    QSqlQuery q(env.db());
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
    QVariantList out;
    if (q.next())
        for (int i = 0; i < q.record().count(); ++i)
            out << q.value(i);
    return out;
}

// Runs a writer in a unit of work of its own and commits it when it succeeded, as a
// form does.
template <class Write>
auto committed(const TestEnv& env, Write write)
{
    // When the write fails, tx goes out of scope uncommitted and its work is undone. The tests
    // that expect nothing stored after a refusal rely on this.
    db::Tx tx(env.db());
    // Either a Result or a Status may come back here, since only ok() is asked of it. A write that
    // matched no row is also ok and is committed, with a row count of 0.
    auto done = write(tx);
    if (done.ok()) {
        EXPECT_TRUE(tx.commit().ok());
    }
    return done;
}

// Numbering::AsGiven stores the number even when another ward has it. Only the test of a proposed
// number passes NextWhenTaken.
Result<Saved> addWard(const TestEnv& env, qint64 no, const QString& name,
                      Numbering numbering = Numbering::AsGiven)
{
    return committed(env, [&](db::Tx& tx) { return saveWard(tx, {no, name}, numbering); });
}

Status rename(const TestEnv& env, qint64 no, const QString& name)
{
    return committed(env, [&](db::Tx& tx) { return renameWard(tx, {no, name}); });
}

Status dropWard(const TestEnv& env, qint64 no)
{
    return committed(env, [&](db::Tx& tx) { return deleteWard(tx, no); });
}

// Saves without rates or units, so the tests that need a tax split or a second unit call saveItem
// themselves.
Result<ItemSave> addItem(const TestEnv& env, const Item& item)
{
    return committed(env, [&](db::Tx& tx) { return saveItem(tx, YearEnv::Year, item); });
}

} // namespace

TEST(WardStore, NextNumberIsTheHighestPlusOneEvenAfterGaps)
{
    YearEnv env;
    // The fallback 0 differs from the numbers expected in this test, so a failed read shows up as
    // a wrong number.
    EXPECT_EQ(nextWardNo(env.db()).valueOr(0), 1);
    // The highest number goes in between the others, so a result taken from the last ward added
    // would be 6 and not 8.
    for (qint64 n : {3, 7, 5})
        ASSERT_TRUE(addWard(env, n, QStringLiteral("W%1").arg(n)).ok());
    EXPECT_EQ(nextWardNo(env.db()).valueOr(0), 8);
    ASSERT_EQ(dropWard(env, 3).rows(), 1);
    ASSERT_EQ(dropWard(env, 5).rows(), 1);
    // Only 7 is left. The freed 3 and 5 are not given out again, and neither are 1 and 2, which
    // were never used.
    EXPECT_EQ(nextWardNo(env.db()).valueOr(0), 8);
}

TEST(WardStore, SaveWritesNumberNameAndZeroWithApostrophesIntact)
{
    YearEnv env;
    // An apostrophe would end an SQL text literal if the name were pasted into the statement, so
    // this name comes back whole only when it is passed as a value.
    const Result<Saved> s = addWard(env, 4, QStringLiteral("O'Neil's ward"));
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    EXPECT_EQ(s->rows, 1);
    EXPECT_EQ(s->code, 4);
    EXPECT_EQ(row(env, "SELECT TBL_NO, TBL_NAME, BNR FROM TBL"), (QVariantList{4, "O'Neil's ward", 0}));
    // The outer Result tells whether the read worked, the inner optional whether the ward exists.
    // Each fallback differs from the value expected: a failed read would give no name here and "?"
    // on the next line.
    EXPECT_EQ(wardName(env.db(), 4).valueOr(std::nullopt), std::optional<QString>("O'Neil's ward"));
    EXPECT_EQ(wardName(env.db(), 5).valueOr(QString("?")), std::nullopt);
}

TEST(WardStore, TextThatIsNoWholeNumberNeverReachesAStatement)
{
    // An empty text is refused and not read as 0, and "2.5" is refused and not cut to 2. The error
    // quotes the text as it was typed.
    for (const char* bad : {"", "abc", "1 OR 1=1", "2.5"}) {
        SCOPED_TRACE(bad);
        const Result<qint64> code = parseCode(QLatin1String(bad));
        EXPECT_FALSE(code.ok());
        EXPECT_EQ(code.error(), QStringLiteral("\"%1\" is not a whole number").arg(QLatin1String(bad)));
    }
    // Blanks around the digits are accepted.
    EXPECT_EQ(parseCode(QStringLiteral(" 12 ")).valueOr(0), 12);
}

TEST(WardStore, RenameAndDeleteCountTheRowsTheyChanged)
{
    YearEnv env;
    ASSERT_TRUE(addWard(env, 2, QStringLiteral("A")).ok());
    ASSERT_TRUE(addWard(env, 2, QStringLiteral("B")).ok()); // a number given is stored as given
    // A number no ward has is no error: the statement succeeds and changes 0 rows, so a caller has
    // to look at the count to know that nothing happened.
    EXPECT_EQ(rename(env, 9, QStringLiteral("C")).rows(), 0);
    // Both wards numbered 2 are renamed, because the number alone selects the rows.
    EXPECT_EQ(rename(env, 2, QStringLiteral("C")).rows(), 2);
    EXPECT_EQ(dropWard(env, 9).rows(), 0);
    EXPECT_EQ(dropWard(env, 2).rows(), 2);
}

TEST(WardStore, AProposedNumberTakenMeanwhileGivesWayToTheNextFreeOne)
{
    YearEnv env;
    const qint64 proposed = nextWardNo(env.db()).valueOr(0);
    ASSERT_EQ(proposed, 1);
    // A second workstation saves wards 1 and 2 while this screen shows 1.
    env.exec("INSERT INTO TBL VALUES (1, 'ICU', 0)");
    env.exec("INSERT INTO TBL VALUES (2, 'CCU', 0)");
    // 1 is taken by now and 2 is the highest number, so the ward is stored as 3. The caller must
    // read the number from the result, since it may not be the one proposed.
    const Result<Saved> s = addWard(env, proposed, QStringLiteral("GENERAL"), Numbering::NextWhenTaken);
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    EXPECT_EQ(s->code, 3);
    EXPECT_EQ(env.scalar("SELECT TBL_NAME FROM TBL WHERE TBL_NO = 3").toString(), "GENERAL");
    // Still one row with number 1: the other workstation's ward was neither doubled nor replaced.
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM TBL WHERE TBL_NO = 1").toInt(), 1);
    // A proposal nobody took is kept, also above the highest number.
    EXPECT_EQ(addWard(env, 7, QStringLiteral("NEW"), Numbering::NextWhenTaken).valueOr({}).code, 7);
}

TEST(WardStore, TheCallersRollbackTakesTheWardBack)
{
    YearEnv env;
    {
        // The store functions are called directly here, because committed() would commit the ward
        // before the rollback could be tried.
        db::Tx tx(env.db());
        ASSERT_TRUE(saveWard(tx, {1, QStringLiteral("ICU")}).ok());
        ASSERT_TRUE(renameWard(tx, {1, QStringLiteral("CCU")}).ok());
        EXPECT_EQ(env.count("TBL"), 1); // visible inside the unit of work
        tx.rollback();
    }
    EXPECT_EQ(env.count("TBL"), 0);
    {
        // A second Tx on the same connection nests in this one. The inner commit reports success,
        // yet the ward is gone once this outer Tx ends without a commit of its own.
        db::Tx outer(env.db());
        {
            db::Tx tx(env.db());
            ASSERT_TRUE(saveWard(tx, {1, QStringLiteral("ICU")}).ok());
            ASSERT_TRUE(tx.commit().ok());
        }
        // Not committed by the store nor by the inner level: the outer one decides.
    }
    EXPECT_EQ(env.count("TBL"), 0);
}

TEST(ItemStore, SaveWritesTheItemAndItsIncomeAccountInOneGo)
{
    YearEnv env;
    // An item's group must be the whole name of a department in WTM, or empty, so SURGERY has to
    // exist before the save.
    env.exec("INSERT INTO WTM (WT_NAME) VALUES ('SURGERY')");
    // The code " " stands for an item without a code. The values after the group are price and
    // tax.
    const Result<ItemSave> s = addItem(env, {" ", "Doctor's visit", "SURGERY", 250.5, 0});
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    EXPECT_FALSE(s->itemExists);
    EXPECT_FALSE(s->accountExists);
    // One row in the item table and one in the account table.
    EXPECT_EQ(s->rows, 2);
    EXPECT_EQ(row(env, "SELECT SG_CODE, SG_NAME, GR_NAME, PRICE, TAX, OP_BAL, RPT_V FROM " + YearEnv::yt("SCHEEM")),
              (QVariantList{" ", "Doctor's visit", "SURGERY", 250.5, 0.0, 0.0, 0.0}));
    // The account takes its name and code from the item, the rest is fixed by the store. ENTRY_TY
    // 'OTHER CHARGE' marks it as an item's account, and deleteItem later leaves an account of
    // another type alone.
    EXPECT_EQ(row(env, "SELECT NAME, CODE, AC_GROUP, OP_BAL, ADC, ADD1, TIN, ENTRY_TY FROM " + YearEnv::yt("ACCOUNT")),
              (QVariantList{"Doctor's visit", " ", "Income(Indirect)", 0.0, "C", " ", " ", "OTHER CHARGE"}));
}

TEST(ItemStore, AnExistingItemWritesNothingAndAnExistingAccountKeepsTheItem)
{
    YearEnv env;
    ASSERT_TRUE(addItem(env, {" ", "X-RAY", "", 100, 0}).ok());
    // The same name in other letters counts as the same item. The result is still ok() and only
    // itemExists tells that the price of 300 was not written, so a caller must check both.
    const Result<ItemSave> again = addItem(env, {" ", "x-ray", "", 300, 0});
    ASSERT_TRUE(again.ok());
    EXPECT_TRUE(again->itemExists);
    EXPECT_TRUE(itemExists(env.db(), YearEnv::Year, "x-RAY").valueOr(false));
    EXPECT_EQ(env.count(schema::yearName(YearEnv::Year, "SCHEEM")), 1);

    // An account of this name but of another type is already there. The item is saved all the same
    // and no second account is added.
    env.exec("INSERT INTO " + YearEnv::yt("ACCOUNT") + " (NAME, ENTRY_TY) VALUES ('ECG', 'SALES')");
    const Result<ItemSave> ecg = addItem(env, {" ", "ECG", "", 150, 0});
    ASSERT_TRUE(ecg.ok());
    EXPECT_TRUE(ecg->accountExists);
    EXPECT_EQ(env.count(schema::yearName(YearEnv::Year, "SCHEEM")), 2);
    // The account made with X-RAY and the SALES account written above; ECG added none.
    EXPECT_EQ(env.count(schema::yearName(YearEnv::Year, "ACCOUNT")), 2);
}

TEST(ItemStore, AFailingAccountWriteTakesTheItemBackToo)
{
    YearEnv env;
    // Without the account table the save cannot be completed, and the item must not remain without
    // its account.
    env.exec("DROP TABLE " + YearEnv::yt("ACCOUNT"));
    const Result<ItemSave> s = addItem(env, {" ", "ECG", "", 150, 0});
    EXPECT_FALSE(s.ok());
    EXPECT_FALSE(s.error().isEmpty());
    EXPECT_EQ(env.count(schema::yearName(YearEnv::Year, "SCHEEM")), 0);
}

TEST(ItemStore, UpdateRewritesTheLoadedItemAndKeepsTaxAndStockUnlessGiven)
{
    YearEnv env;
    // Written straight into the table, because the store would refuse CARDIO: it is not the whole
    // name of a department.
    env.exec("INSERT INTO " + YearEnv::yt("SCHEEM")
             + " (SG_CODE, SG_NAME, GR_NAME, PRICE, TAX, OP_BAL) VALUES ('7', 'ECG', 'CARDIO', 150, 5, 40)");
    env.exec("INSERT INTO WTM (WT_NAME) VALUES ('CARDIOLOGY')");
    ASSERT_TRUE(addItem(env, {" ", "OTHER", "", 1, 0}).ok());
    // The name in loaded finds the row, while the name in the change is the one to be written.
    // That is how an item is renamed.
    const auto change = [&](const QString& loaded, const ItemChange& c) {
        return committed(env, [&](db::Tx& tx) { return updateItem(tx, YearEnv::Year, loaded, c); }).rows();
    };
    ItemChange c;
    c.name = "E.C.G.";
    c.group = "CARDIOLOGY";
    c.price = 175;
    // Tax and opening stock are left unset in the change, so the stored 5 and 40 stay. The stored
    // tax has no split beside it, and an update that gives neither tax nor split still goes
    // through.
    EXPECT_EQ(change("ECG", c), 1);
    EXPECT_EQ(row(env, "SELECT SG_NAME, GR_NAME, PRICE, TAX, OP_BAL FROM " + YearEnv::yt("SCHEEM") + " WHERE SG_CODE = '7'"),
              (QVariantList{"E.C.G.", "CARDIOLOGY", 175.0, 5.0, 40.0}));
    // A tax whose CGST and SGST, as they will stand, do not add up to it is refused.
    c.tax = 12;
    // An opening stock of 0 that is given is written, unlike one left unset: the stored 40 becomes
    // 0 below.
    c.opBal = 0;
    // Goes through committed() directly, because change() hands back only the row count and the
    // refusal's words are needed here.
    const Status refused = committed(env, [&](db::Tx& tx) { return updateItem(tx, YearEnv::Year, "E.C.G.", c); });
    EXPECT_TRUE(refused.isRefusal());
    EXPECT_EQ(refused.error(), "CGST 0 % AND SGST 0 % DO NOT ADD UP TO THE TAX OF 12 %: THE ITEM WAS NOT SAVED");
    // 6 + 6 makes the tax of 12, so the same change is now taken.
    c.cgst = 6;
    c.sgst = 6;
    EXPECT_EQ(change("E.C.G.", c), 1);
    EXPECT_EQ(row(env, "SELECT TAX, OP_BAL, DCGSTP, DSGSTP FROM " + YearEnv::yt("SCHEEM") + " WHERE SG_CODE = '7'"),
              (QVariantList{12.0, 0.0, 6.0, 6.0}));
    EXPECT_EQ(change("NO SUCH ITEM", c), 0);
}

// The two units and the factor go to the columns the bills' alternate-unit pop-up and
// the stock reports read, the factor's reading with them ("PCS/BOX": PCS per BOX); a
// second unit without the first or without its factor, or a split that does not add up
// to the tax, is refused with nothing written.
TEST(ItemStore, TheUnitsAndTheSplitAreStoredWholeOrRefused)
{
    YearEnv env;
    // Group and price are the same for each item, so a refusal can come only from the tax, the
    // rates or the units.
    const auto save = [&](const char* name, double tax, ItemRates rates, ItemUnits units) {
        return committed(env, [&](db::Tx& tx) {
            return saveItem(tx, YearEnv::Year, {" ", QLatin1String(name), "", 10, tax}, rates, units);
        });
    };
    ASSERT_TRUE(save("CHALK", 12, {6, 6, "9609"}, {"BOX", "PCS", 10}).ok());
    // A factor of 10 with BOX and PCS reads as 10 PCS per BOX. DIGSTP holds the whole tax of 12,
    // of which CGST and SGST are the halves.
    EXPECT_EQ(row(env, "SELECT DUN, DAUN, DCNVF, DCNV_TY, DIGSTP FROM " + YearEnv::yt("SCHEEM") + " WHERE SG_NAME = 'CHALK'"),
              (QVariantList{"BOX", "PCS", 10.0, "PCS/BOX", 12.0}));
    // A null refusal means the item must be stored. SAME UNITS shows that a second unit equal to
    // the first needs no factor. In SPLIT OFF, 6 + 5 makes 11 and not the tax of 12.
    struct Case
    {
        const char* name;
        double tax;
        ItemRates rates;
        ItemUnits units;
        const char* refusal;
    } cases[] = {
        {"ONE UNIT", 5, {2.5, 2.5, ""}, {"PCS", "", 0}, nullptr},
        {"SAME UNITS", 0, {0, 0, ""}, {"PCS", "PCS", 0}, nullptr},
        {"SPLIT OFF", 12, {6, 5, ""}, {}, "CGST 6 % AND SGST 5 % DO NOT ADD UP TO THE TAX OF 12 %: THE ITEM WAS NOT SAVED"},
        {"NO FIRST UNIT", 0, {}, {"", "PCS", 10}, "THE ALT. UNIT PCS NEEDS THE UNIT IT IS COUNTED IN: THE ITEM WAS NOT SAVED"},
        {"NO FACTOR", 0, {}, {"BOX", "PCS", 0},
         "THE ALT. UNIT PCS NEEDS ITS FACTOR, HOW MANY PCS MAKE ONE BOX: THE ITEM WAS NOT SAVED"},
        {"FACTOR ALONE", 0, {}, {"BOX", "", 10}, "A FACTOR NEEDS THE ALT. UNIT IT COUNTS: THE ITEM WAS NOT SAVED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<ItemSave> s = save(c.name, c.tax, c.rates, c.units);
        // Counted by name, so each case needs a name of its own.
        const QVariant stored =
            env.scalar("SELECT COUNT(*) FROM " + YearEnv::yt("SCHEEM") + " WHERE SG_NAME = ?", {QLatin1String(c.name)});
        if (!c.refusal) {
            EXPECT_TRUE(s.ok());
            EXPECT_EQ(stored.toInt(), 1);
            continue;
        }
        ASSERT_FALSE(s.ok());
        EXPECT_EQ(s.error(), QLatin1String(c.refusal));
        EXPECT_EQ(stored.toInt(), 0);
    }
    // CHALK, ONE UNIT and SAME UNITS each made an account; the four refused items left none
    // behind.
    EXPECT_EQ(env.count(schema::yearName(YearEnv::Year, "ACCOUNT")), 3);
}

TEST(ItemStore, DeleteRemovesTheItemAndOnlyItsOwnKindOfAccount)
{
    YearEnv env;
    ASSERT_TRUE(addItem(env, {" ", "ECG", "", 150, 0}).ok());
    env.exec("INSERT INTO " + YearEnv::yt("ACCOUNT") + " (NAME, ENTRY_TY) VALUES ('ECG', 'SALES')");
    const auto drop = [&] {
        return committed(env, [&](db::Tx& tx) { return deleteItem(tx, YearEnv::Year, "ECG"); }).rows();
    };
    // The item and its OTHER CHARGE account. The SALES account has the same name but is not the
    // item's.
    EXPECT_EQ(drop(), 2);
    // With one row left, MIN(ENTRY_TY) is simply that row's type, so a single query shows both how
    // many accounts remain and which one.
    EXPECT_EQ(row(env, "SELECT COUNT(*), MIN(ENTRY_TY) FROM " + YearEnv::yt("ACCOUNT")), (QVariantList{1, "SALES"}));
    EXPECT_EQ(drop(), 0);
}

TEST(SundryStore, ANameTheYearHasInAnyLetterCaseIsRefused)
{
    YearEnv env;
    const auto add = [&](const Sundry& s) {
        return committed(env, [&](db::Tx& tx) { return saveSundry(tx, YearEnv::Year, s); });
    };
    EXPECT_EQ(nextSundryNo(env.db(), YearEnv::Year).valueOr(0), 1);
    ASSERT_EQ(add({1, "Freight", "Additive", "Absolute", 50}).valueOr({}).rows, 1);
    // As with items, a name already there gives an ok() result with nameExists set, not an error,
    // and nothing is written.
    const Result<Saved> again = add({2, "FREIGHT", "Additive", "Absolute", 60});
    ASSERT_TRUE(again.ok());
    EXPECT_TRUE(again->nameExists);
    // The amount is still 50, so the second save did not overwrite the first sundry with its 60.
    EXPECT_EQ(row(env, "SELECT COUNT(*), MAX(SU_AMT) FROM " + YearEnv::yt("SUBM")), (QVariantList{1, 50.0}));
    EXPECT_EQ(nextSundryNo(env.db(), YearEnv::Year).valueOr(0), 2);
}

// The bills read a sundry's type and effect to add or take off a percent or an amount:
// the store takes only the lists' words, and keeps what a stored sundry already holds.
TEST(SundryStore, ATypeOrEffectNotInItsListIsRefusedUnlessStoredSo)
{
    YearEnv env;
    const auto add = [&](const Sundry& s) {
        return committed(env, [&](db::Tx& tx) { return saveSundry(tx, YearEnv::Year, s); });
    };
    const auto change = [&](const Sundry& s) {
        return committed(env, [&](db::Tx& tx) { return updateSundry(tx, YearEnv::Year, s); });
    };
    EXPECT_EQ(add({1, "Octroi", "Plus", "Absolute", 5}).error(),
              "SUNDRY TYPE IS Additive OR Substractive: \"Plus\" WAS NOT TAKEN");
    // An empty effect is refused like a wrong one; it is not replaced by a default.
    EXPECT_EQ(add({1, "Octroi", "Additive", "", 5}).error(),
              "BILL SUNDRY TYPE IS Absolute OR Percentage: \"\" WAS NOT TAKEN");
    EXPECT_EQ(row(env, "SELECT COUNT(*) FROM " + YearEnv::yt("SUBM")), QVariantList{0});
    // ADD is not a word of the type list, so the store would not take it from a new sundry. It is
    // written by SQL to stand for an older row.
    env.exec("INSERT INTO " + YearEnv::yt("SUBM") + " (SU_NO, SU_NAME, SU_TYPE, SU_EF, SU_AMT) VALUES (7, 'Old', 'ADD', 'Absolute', 1)");
    EXPECT_TRUE(change({7, "Old one", "ADD", "Absolute", 2}).ok());
    // ADD passes again because the row holds it, but "Bad" is neither in the effect list nor what
    // this row holds, so the whole change is refused.
    EXPECT_TRUE(change({7, "Old one", "ADD", "Bad", 2}).isRefusal());
}

// What each caller word lists and what a pick of its one row hands over.
TEST(SearchStore, EveryWordListsItsTableAndHandsOverItsColumns)
{
    YearEnv env;
    env.exec("INSERT INTO TBL VALUES (3, 'GENERAL', 0)");
    // TAX is Null on purpose: it must arrive as 0 in num2.
    env.exec("INSERT INTO " + YearEnv::yt("SCHEEM")
             + " (SG_CODE, SG_NAME, GR_NAME, PRICE, TAX, OP_BAL) VALUES (' ', 'BANDAGE', 'DRESSING', 12.5, NULL, 7)");
    env.exec("INSERT INTO " + YearEnv::yt("SUBM") + " VALUES (2, 'FREIGHT', 'Additive', 'Absolute', 50)");
    env.exec("INSERT INTO " + YearEnv::yt("FEEN")
             + " (FEENAME, DFTY, DPNAME, FN_CODE, PRICE, DP_CODE) VALUES ('X-RAY', 'RADIO', 'IMAGING', 12, 300, 4)");
    env.exec("INSERT INTO WTM VALUES (5, 'SURGERY', 80, 'Y', 'OPD')");
    env.exec("INSERT INTO " + YearEnv::yt("FCAT") + " VALUES (6, 'PRIVATE')");
    env.exec("INSERT INTO " + YearEnv::yt("CCAT") + " VALUES (8, 'GENERAL CASTE')");
    env.exec("INSERT INTO " + YearEnv::yt("SAMPS") + " VALUES (9, 'CHEQUE')");

    struct Case
    {
        CallerTag tag;
        // The form's own name, which can differ from the tag: FRMFCAT goes with FRMFC, and FRMUNM
        // with frmuna.
        const char* form;
        const char* name; // the listed name
        // What lands in code and found depends on the source. For FRMFNA the charge's name X-RAY
        // comes as the code and its number 12 as the name, the other way round from the rest.
        QString code, found, text1, text2, text3, text4;
        // Single precision, as the search hands numbers over. The values used here, such as 12.5
        // and 300, are exact in a float, so they compare equal.
        float num1, num2, num3;
    };
    const Case cases[] = {
        {CallerTag::FRMCLA, "FRMCLA", "GENERAL", "3", "GENERAL", "", "", "", "", 0, 0, 0},
        {CallerTag::FRMSC, "FRMSC", "BANDAGE", " ", "BANDAGE", "DRESSING", "", "", "", 12.5f, 0, 7},
        {CallerTag::FRMSUBA, "FRMSUBA", "FREIGHT", "2", "FREIGHT", "Additive", "Absolute", "", "", 50, 0, 0},
        {CallerTag::FRMFNA, "FRMFNA", "X-RAY", "X-RAY", "12", "", "", "RADIO", "IMAGING", 300, 4, 0},
        {CallerTag::FRMEXA, "FRMEXA", "SURGERY", "5", "SURGERY", "", "", "Y", "OPD", 80, 0, 0},
        {CallerTag::FRMFCAT, "FRMFC", "PRIVATE", "6", "PRIVATE", "", "", "", "", 0, 0, 0},
        {CallerTag::FRMCAT, "FRMCC", "GENERAL CASTE", "8", "GENERAL CASTE", "", "", "", "", 0, 0, 0},
        {CallerTag::FRMUNM, "frmuna", "CHEQUE", "9", "CHEQUE", "", "", "", "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(callertag::word(c.tag).data());
        const search::Source* source = search::sourceFor(c.tag);
        // Must stop the test, since the lines below dereference the pointer and a tag without a
        // source gives null.
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->form, QLatin1String(c.form));
        const auto listed = search::listRows(env.db(), *source, YearEnv::Year);
        ASSERT_TRUE(listed.ok());
        const QList<QSqlRecord>& rows = *listed;
        // Once this holds, the name is known to be listed, so findRow below gives a valid index
        // and not -1.
        ASSERT_EQ(search::names(*source, rows), QStringList{QLatin1String(c.name)});
        // A Null column, and every slot the source copies nothing into, is empty (0).
        const search::Found found = search::found(*source, rows[search::findRow(*source, rows, QLatin1String(c.name))]);
        EXPECT_EQ(found.code, c.code);
        EXPECT_EQ(found.name, c.found);
        EXPECT_EQ(found.text1, c.text1);
        EXPECT_EQ(found.text2, c.text2);
        EXPECT_EQ(found.text3, c.text3);
        EXPECT_EQ(found.text4, c.text4);
        EXPECT_DOUBLE_EQ(found.num1, c.num1);
        EXPECT_DOUBLE_EQ(found.num2, c.num2);
        EXPECT_DOUBLE_EQ(found.num3, c.num3);
    }
    // These two tags have no table to search, so a caller must check for null before it lists
    // anything.
    EXPECT_EQ(search::sourceFor(CallerTag::None), nullptr);
    EXPECT_EQ(search::sourceFor(CallerTag::SUNDRY), nullptr);
}

TEST(SearchStore, APickFindsTheFirstOfEqualNamesAndLetterCaseCounts)
{
    YearEnv env;
    // Two wards share a name, and the pick goes by name alone, so the order of the rows decides
    // which number is handed over.
    env.exec("INSERT INTO TBL VALUES (4, 'GENERAL', 0)");
    env.exec("INSERT INTO TBL VALUES (9, 'GENERAL', 0)");
    env.exec("INSERT INTO TBL VALUES (2, 'ICU', 0)");
    env.exec("INSERT INTO TBL VALUES (3, NULL, 0)");
    const search::Source& source = *search::sourceFor(CallerTag::FRMCLA);
    const auto listed = search::listRows(env.db(), source, YearEnv::Year);
    ASSERT_TRUE(listed.ok());
    const QList<QSqlRecord>& rows = *listed;
    // The ward whose name is Null is left out of the list. ICU comes last although its number 2 is
    // the lowest, so the list does not go by number.
    EXPECT_EQ(search::names(source, rows), (QStringList{"GENERAL", "GENERAL", "ICU"}));
    const int hit = search::findRow(source, rows, QStringLiteral("GENERAL"));
    // findRow gives -1 for a name it does not find, which must not be used as an index.
    ASSERT_GE(hit, 0);
    EXPECT_EQ(rows[hit].value("TBL_NO").toInt(), 4);
    EXPECT_EQ(search::findRow(source, rows, QStringLiteral("general")), -1);
    // An empty pick finds nothing, not even the ward stored without a name.
    EXPECT_EQ(search::findRow(source, rows, QString()), -1);
}

TEST(SearchStore, ATableThatCannotBeReadListsNothing)
{
    YearEnv env;
    env.exec("DROP TABLE " + YearEnv::yt("SUBM"));
    const auto rows = search::listRows(env.db(), *search::sourceFor(CallerTag::FRMSUBA), YearEnv::Year);
    // A failed read is an error with a text of its own, so a caller can tell it from a table that
    // has no rows.
    EXPECT_FALSE(rows.ok());
    EXPECT_FALSE(rows.error().isEmpty());
}
