// The masters' stores on a fresh database: numbering, what a save writes, refusals,
// and that a failing statement leaves nothing behind.
#include "masters/item_store.h"
#include "masters/search_store.h"
#include "masters/sundry_store.h"
#include "masters/ward_store.h"
#include "mastersenv.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace masters;

namespace {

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

} // namespace

TEST(WardStore, NextNumberIsTheHighestPlusOneEvenAfterGaps)
{
    MastersEnv env;
    EXPECT_EQ(nextWardNo(env.db()), 1);
    for (const char* n : {"3", "7", "5"})
        ASSERT_TRUE(saveWard(env.db(), QLatin1String(n), QStringLiteral("W")).ok);
    EXPECT_EQ(nextWardNo(env.db()), 8);
    ASSERT_EQ(deleteWard(env.db(), QStringLiteral("3")).rows, 1);
    ASSERT_EQ(deleteWard(env.db(), QStringLiteral("5")).rows, 1);
    EXPECT_EQ(nextWardNo(env.db()), 8);
}

TEST(WardStore, SaveWritesNumberNameAndZeroWithApostrophesIntact)
{
    MastersEnv env;
    const Outcome o = saveWard(env.db(), QStringLiteral("4"), QStringLiteral("O'Neil's ward"));
    ASSERT_TRUE(o.ok) << o.error.toStdString();
    EXPECT_EQ(o.rows, 1);
    EXPECT_EQ(row(env, "SELECT TBL_NO, TBL_NAME, BNR FROM TBL"), (QVariantList{4, "O'Neil's ward", 0}));
    EXPECT_EQ(wardName(env.db(), QStringLiteral("4")).name, "O'Neil's ward");
}

TEST(WardStore, TextThatIsNoWholeNumberNeverReachesAStatement)
{
    MastersEnv env;
    ASSERT_TRUE(saveWard(env.db(), QStringLiteral("1"), QStringLiteral("GENERAL")).ok);
    for (const char* bad : {"", "abc", "1 OR 1=1", "2.5"}) {
        SCOPED_TRACE(bad);
        const QString code = QLatin1String(bad);
        EXPECT_FALSE(saveWard(env.db(), code, QStringLiteral("X")).ok);
        const Outcome renamed = renameWard(env.db(), code, QStringLiteral("X"));
        EXPECT_FALSE(renamed.ok);
        EXPECT_FALSE(renamed.error.isEmpty());
        EXPECT_FALSE(deleteWard(env.db(), code).ok);
        EXPECT_FALSE(wardName(env.db(), code).outcome.ok);
    }
    EXPECT_EQ(row(env, "SELECT COUNT(*), MIN(TBL_NAME) FROM TBL"), (QVariantList{1, "GENERAL"}));
}

TEST(WardStore, RenameAndDeleteCountTheRowsTheyChanged)
{
    MastersEnv env;
    ASSERT_TRUE(saveWard(env.db(), QStringLiteral("2"), QStringLiteral("A")).ok);
    ASSERT_TRUE(saveWard(env.db(), QStringLiteral("2"), QStringLiteral("B")).ok); // no test for a taken number
    EXPECT_EQ(renameWard(env.db(), QStringLiteral("9"), QStringLiteral("C")).rows, 0);
    EXPECT_EQ(renameWard(env.db(), QStringLiteral("2"), QStringLiteral("C")).rows, 2);
    EXPECT_EQ(deleteWard(env.db(), QStringLiteral("9")).rows, 0);
    EXPECT_EQ(deleteWard(env.db(), QStringLiteral("2")).rows, 2);
}

TEST(ItemStore, SaveWritesTheItemAndItsIncomeAccountInOneGo)
{
    MastersEnv env;
    const ItemSave s = saveItem(env.db(), MastersEnv::Year, {" ", "Doctor's visit", "SURGERY", 250.5, 0});
    ASSERT_TRUE(s.outcome.ok) << s.outcome.error.toStdString();
    EXPECT_FALSE(s.itemExists);
    EXPECT_FALSE(s.accountExists);
    EXPECT_EQ(row(env, "SELECT SG_CODE, SG_NAME, GR_NAME, PRICE, TAX, OP_BAL, RPT_V FROM " + MastersEnv::yt("SCHEEM")),
              (QVariantList{" ", "Doctor's visit", "SURGERY", 250.5, 0.0, 0.0, 0.0}));
    EXPECT_EQ(row(env, "SELECT NAME, CODE, AC_GROUP, OP_BAL, ADC, ADD1, TIN, ENTRY_TY FROM " + MastersEnv::yt("ACCOUNT")),
              (QVariantList{"Doctor's visit", " ", "Income(Indirect)", 0.0, "C", " ", " ", "OTHER CHARGE"}));
}

TEST(ItemStore, AnExistingItemWritesNothingAndAnExistingAccountKeepsTheItem)
{
    MastersEnv env;
    ASSERT_TRUE(saveItem(env.db(), MastersEnv::Year, {" ", "X-RAY", "", 100, 0}).outcome.ok);
    const ItemSave again = saveItem(env.db(), MastersEnv::Year, {" ", "x-ray", "", 300, 0});
    EXPECT_TRUE(again.outcome.ok);
    EXPECT_TRUE(again.itemExists);
    EXPECT_EQ(env.count(schema::yearName(MastersEnv::Year, "SCHEEM")), 1);

    env.exec("INSERT INTO " + MastersEnv::yt("ACCOUNT") + " (NAME, ENTRY_TY) VALUES ('ECG', 'SALES')");
    const ItemSave ecg = saveItem(env.db(), MastersEnv::Year, {" ", "ECG", "", 150, 0});
    EXPECT_TRUE(ecg.outcome.ok);
    EXPECT_TRUE(ecg.accountExists);
    EXPECT_EQ(env.count(schema::yearName(MastersEnv::Year, "SCHEEM")), 2);
    EXPECT_EQ(env.count(schema::yearName(MastersEnv::Year, "ACCOUNT")), 2);
}

TEST(ItemStore, AFailingAccountWriteTakesTheItemBackToo)
{
    MastersEnv env;
    env.exec("DROP TABLE " + MastersEnv::yt("ACCOUNT"));
    const ItemSave s = saveItem(env.db(), MastersEnv::Year, {" ", "ECG", "", 150, 0});
    EXPECT_FALSE(s.outcome.ok);
    EXPECT_FALSE(s.outcome.error.isEmpty());
    EXPECT_EQ(env.count(schema::yearName(MastersEnv::Year, "SCHEEM")), 0);
}

TEST(ItemStore, UpdateRewritesTheLoadedItemAndKeepsTaxAndStockUnlessGiven)
{
    MastersEnv env;
    env.exec("INSERT INTO " + MastersEnv::yt("SCHEEM")
             + " (SG_CODE, SG_NAME, GR_NAME, PRICE, TAX, OP_BAL) VALUES ('7', 'ECG', 'CARDIO', 150, 5, 40)");
    ASSERT_TRUE(saveItem(env.db(), MastersEnv::Year, {" ", "OTHER", "", 1, 0}).outcome.ok);
    ItemChange change;
    change.name = "E.C.G.";
    change.group = "CARDIOLOGY";
    change.price = 175;
    EXPECT_EQ(updateItem(env.db(), MastersEnv::Year, "ECG", change).rows, 1);
    EXPECT_EQ(row(env, "SELECT SG_NAME, GR_NAME, PRICE, TAX, OP_BAL FROM " + MastersEnv::yt("SCHEEM") + " WHERE SG_CODE = '7'"),
              (QVariantList{"E.C.G.", "CARDIOLOGY", 175.0, 5.0, 40.0}));
    change.tax = 12;
    change.opBal = 0;
    EXPECT_EQ(updateItem(env.db(), MastersEnv::Year, "E.C.G.", change).rows, 1);
    EXPECT_EQ(row(env, "SELECT TAX, OP_BAL FROM " + MastersEnv::yt("SCHEEM") + " WHERE SG_CODE = '7'"),
              (QVariantList{12.0, 0.0}));
    EXPECT_EQ(updateItem(env.db(), MastersEnv::Year, "NO SUCH ITEM", change).rows, 0);
}

TEST(ItemStore, DeleteRemovesTheItemAndOnlyItsOwnKindOfAccount)
{
    MastersEnv env;
    ASSERT_TRUE(saveItem(env.db(), MastersEnv::Year, {" ", "ECG", "", 150, 0}).outcome.ok);
    env.exec("INSERT INTO " + MastersEnv::yt("ACCOUNT") + " (NAME, ENTRY_TY) VALUES ('ECG', 'SALES')");
    EXPECT_EQ(deleteItem(env.db(), MastersEnv::Year, "ECG").rows, 2);
    EXPECT_EQ(row(env, "SELECT COUNT(*), MIN(ENTRY_TY) FROM " + MastersEnv::yt("ACCOUNT")), (QVariantList{1, "SALES"}));
    EXPECT_EQ(deleteItem(env.db(), MastersEnv::Year, "ECG").rows, 0);
}

TEST(SundryStore, ANameTheYearHasInAnyLetterCaseIsRefused)
{
    MastersEnv env;
    EXPECT_EQ(nextSundryNo(env.db(), MastersEnv::Year), 1);
    ASSERT_EQ(saveSundry(env.db(), MastersEnv::Year, {"1", "Freight", "Additive", "Absolute", 50}).rows, 1);
    const Outcome again = saveSundry(env.db(), MastersEnv::Year, {"2", "FREIGHT", "Additive", "Absolute", 60});
    EXPECT_TRUE(again.ok);
    EXPECT_TRUE(again.exists);
    EXPECT_EQ(row(env, "SELECT COUNT(*), MAX(SU_AMT) FROM " + MastersEnv::yt("SUBM")), (QVariantList{1, 50.0}));
    EXPECT_EQ(nextSundryNo(env.db(), MastersEnv::Year), 2);
}

// What each caller word lists and what a pick of its one row hands over.
TEST(SearchStore, EveryWordListsItsTableAndHandsOverItsColumns)
{
    MastersEnv env;
    env.exec("INSERT INTO TBL VALUES (3, 'GENERAL', 0)");
    env.exec("INSERT INTO " + MastersEnv::yt("SCHEEM")
             + " (SG_CODE, SG_NAME, GR_NAME, PRICE, TAX, OP_BAL) VALUES (' ', 'BANDAGE', 'DRESSING', 12.5, NULL, 7)");
    env.exec("INSERT INTO " + MastersEnv::yt("SUBM") + " VALUES (2, 'FREIGHT', 'Additive', 'Absolute', 50)");
    env.exec("INSERT INTO " + MastersEnv::yt("FEEN")
             + " (FEENAME, DFTY, DPNAME, FN_CODE, PRICE, DP_CODE) VALUES ('X-RAY', 'RADIO', 'IMAGING', 12, 300, 4)");
    env.exec("INSERT INTO WTM VALUES (5, 'SURGERY', 80, 'Y', 'OPD')");
    env.exec("INSERT INTO " + MastersEnv::yt("FCAT") + " VALUES (6, 'PRIVATE')");
    env.exec("INSERT INTO " + MastersEnv::yt("CCAT") + " VALUES (8, 'GENERAL CASTE')");
    env.exec("INSERT INTO " + MastersEnv::yt("SAMPS") + " VALUES (9, 'CHEQUE')");

    struct Case
    {
        const char* tag;
        const char* form;
        const char* name; // the listed name
        QString code, found, text1, text2, text3, text4;
        float num1, num2, num3;
    };
    const Case cases[] = {
        {"FRMCLA", "FRMCLA", "GENERAL", "3", "GENERAL", "", "", "", "", 0, 0, 0},
        {"FRMSC", "FRMSC", "BANDAGE", " ", "BANDAGE", "DRESSING", "", "", "", 12.5f, 0, 7},
        {"FRMSUBA", "FRMSUBA", "FREIGHT", "2", "FREIGHT", "Additive", "Absolute", "", "", 50, 0, 0},
        {"FRMFNA", "FRMFNA", "X-RAY", "X-RAY", "12", "", "", "RADIO", "IMAGING", 300, 4, 0},
        {"FRMEXA", "FRMEXA", "SURGERY", "5", "SURGERY", "", "", "Y", "OPD", 80, 0, 0},
        {"FRMFCAT", "FRMFC", "PRIVATE", "6", "PRIVATE", "", "", "", "", 0, 0, 0},
        {"FRMCAT", "FRMCC", "GENERAL CASTE", "8", "GENERAL CASTE", "", "", "", "", 0, 0, 0},
        {"FRMUNM", "frmuna", "CHEQUE", "9", "CHEQUE", "", "", "", "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const search::Source* source = search::sourceFor(QLatin1String(c.tag));
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->form, QLatin1String(c.form));
        QList<QSqlRecord> rows;
        ASSERT_TRUE(search::listRows(env.db(), *source, MastersEnv::Year, &rows));
        ASSERT_EQ(search::names(*source, rows), QStringList{QLatin1String(c.name)});
        app().reset();
        app().FoundNum2 = 99; // a Null TAX gives 0; other columns not copied keep their value
        search::handOver(*source, rows[search::findRow(*source, rows, QLatin1String(c.name))], app());
        EXPECT_EQ(app().FoundCode, c.code);
        EXPECT_EQ(app().FoundName, c.found);
        EXPECT_EQ(app().FoundText1, c.text1);
        EXPECT_EQ(app().FoundText2, c.text2);
        EXPECT_EQ(app().FoundText3, c.text3);
        EXPECT_EQ(app().FoundText4, c.text4);
        EXPECT_FLOAT_EQ(app().FoundNum1, c.num1);
        const bool copiesNum2 = QLatin1String(c.tag) == "FRMSC" || QLatin1String(c.tag) == "FRMFNA";
        EXPECT_FLOAT_EQ(app().FoundNum2, copiesNum2 ? c.num2 : 99.0f);
        EXPECT_FLOAT_EQ(app().FoundNum3, c.num3);
    }
    EXPECT_EQ(search::sourceFor(QStringLiteral("frmcla")), nullptr);
    EXPECT_EQ(search::sourceFor(QStringLiteral("SUNDRY")), nullptr);
}

TEST(SearchStore, APickFindsTheFirstOfEqualNamesAndLetterCaseCounts)
{
    MastersEnv env;
    env.exec("INSERT INTO TBL VALUES (4, 'GENERAL', 0)");
    env.exec("INSERT INTO TBL VALUES (9, 'GENERAL', 0)");
    env.exec("INSERT INTO TBL VALUES (2, 'ICU', 0)");
    env.exec("INSERT INTO TBL VALUES (3, NULL, 0)");
    const search::Source& source = *search::sourceFor(QStringLiteral("FRMCLA"));
    QList<QSqlRecord> rows;
    ASSERT_TRUE(search::listRows(env.db(), source, MastersEnv::Year, &rows));
    EXPECT_EQ(search::names(source, rows), (QStringList{"GENERAL", "GENERAL", "ICU"}));
    const int hit = search::findRow(source, rows, QStringLiteral("GENERAL"));
    ASSERT_GE(hit, 0);
    EXPECT_EQ(rows[hit].value("TBL_NO").toInt(), 4);
    EXPECT_EQ(search::findRow(source, rows, QStringLiteral("general")), -1);
    EXPECT_EQ(search::findRow(source, rows, QString()), -1);
}

TEST(SearchStore, ATableThatCannotBeReadListsNothing)
{
    MastersEnv env;
    env.exec("DROP TABLE " + MastersEnv::yt("SUBM"));
    QList<QSqlRecord> rows;
    EXPECT_FALSE(search::listRows(env.db(), *search::sourceFor(QStringLiteral("FRMSUBA")), MastersEnv::Year, &rows));
    EXPECT_TRUE(rows.isEmpty());
}
