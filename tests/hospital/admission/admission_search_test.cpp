// The registration screen's reads: the year's admissions as the search grid lists them,
// the pick lists with their look-ups, and the OPD bill's patient name.
#include "admissionenv.h"
#include "db/sql.h"
#include "hospital/admission/admission_search.h"
#include "hospital/doctor_lookup.h"

using namespace hospital;

// Writes its AGEN rows with plain SQL, past the store, so these tests exercise the reads alone.
// Both the row fixture below and the look-up tests build on it.
class AdmissionSearch : public AdmissionEnv
{
protected:
    // Each row gets the same date, bed 3, address and doctor, so a list ordered by date alone
    // could not tell two admissions apart; the order the tests expect must come from the number. A
    // Null variant as the ward stores a Null CLASS.
    void admit(const QString& adno, const QString& name, const QString& mobile, const QVariant& ward = "ICU")
    {
        env.exec(QStringLiteral("INSERT INTO %1 (ADNO, ADATE, ROLL, CLASS, NAME, ADD1, DR_NAME, DMBN) "
                                "VALUES (?, '2025-05-06', 3, ?, ?, 'MAIN ROAD', 'D1 DR SEN', ?)")
                     .arg(env.yt("AGEN")),
                 {adno, ward, name, mobile});
    }
    // Takes the first cell of each line, the admission number. value(0) turns a line without cells
    // into an empty text, which fails the comparison instead of stopping the program.
    static QStringList numbers(const QList<QStringList>& lines)
    {
        QStringList out;
        for (const QStringList& l : lines)
            out << l.value(0);
        return out;
    }
};

// The year's admissions as every search panel lists them: five admissions, stored in
// the order 9, 10, 2, 3, 9B; admission 9 has two IPD bills, the lower numbered stored
// last, each of two lines stored last line first.
class AdmissionRows : public AdmissionSearch
{
protected:
    AdmissionRows()
    {
        admit("9", "RAM O'NEIL", "98300");
        // The variant is Null but typed as text, so admission 10 has a bed and no ward.
        admit("10", "RAMESH", "98311", QVariant(QMetaType(QMetaType::QString)));
        admit("2", "SITA", "98300");
        admit("3", "100% FIT", "333");
        admit("9B", QString(), "444");
        // The Null is written by SQL so that it does not hang on how an empty QString is bound;
        // the empty prefix search depends on this name being Null.
        env.exec(QStringLiteral("UPDATE %1 SET NAME = NULL WHERE ADNO = '9B'").arg(env.yt("AGEN")));
        const QString nfee = QStringLiteral("INSERT INTO %1 (BILL_NO, BLDate, ADNO, SLNO, D_DT, D_DTM) "
                                            "VALUES (?, ?, '9', ?, ?, ?)")
                                 .arg(env.yt("NFEE"));
        env.exec(nfee, {5, "2025-04-09", 2, "2025-04-09", "10:00"});
        env.exec(nfee, {5, "2025-04-09", 1, "2025-04-09", "10:00"});
        env.exec(nfee, {3, "2025-04-06", 2, "2025-04-07", "12:00"});
        env.exec(nfee, {3, "2025-04-06", 1, "2025-04-06", "11:00"});
    }
    // A failed read is recorded as a test failure and comes back as an empty list, so callers
    // either assert the size before indexing or use value(), which tolerates a missing row.
    QList<QStringList> rows(const AdmissionQuery& q)
    {
        const auto found = admissionRows(env.db(), Year, q);
        EXPECT_TRUE(found) << found.error().toStdString();
        return found ? *found : QList<QStringList>();
    }
};

// Admission 9 has four bill lines, so a join in the bill layout that did not narrow them to one
// would list it repeatedly. The number lists catch that as well as a wrong match.
TEST_F(AdmissionRows, EverySearchFindsTheSameAdmissionsInEitherLayoutTheListNewestFirstSearchesAsStored)
{
    using By = AdmissionQuery::By;
    struct Case
    {
        By by;
        const char* text;
        QStringList found;
    };
    // Numbers compare as text, so "09" misses 9. Trailing blanks of a name are dropped and leading
    // ones count. "%" and "_" stand for themselves: "100%" finds admission 3, while "%" alone
    // finds nothing. An empty prefix finds every admission with a name, leaving out 9B, whose name
    // is Null. A mobile must match whole, so "983" misses 98300.
    const Case cases[] = {
        {By::All, "", {"10", "9", "9B", "3", "2"}},
        {By::Number, "9", {"9"}},
        {By::Number, "09", {}},
        {By::Number, " 9", {}},
        {By::NamePrefix, "ram", {"9", "10"}},
        {By::NamePrefix, "RAM  ", {"9", "10"}},
        {By::NamePrefix, "RAM O'", {"9"}},
        {By::NamePrefix, " RAM", {}},
        {By::NamePrefix, "100%", {"3"}},
        {By::NamePrefix, "%", {}},
        {By::NamePrefix, "_", {}},
        {By::NamePrefix, "", {"9", "10", "2", "3"}},
        {By::NamePrefix, "   ", {"9", "10", "2", "3"}},
        {By::Mobile, "98300", {"9", "2"}},
        {By::Mobile, "983", {}},
    };
    for (AdmissionLayout layout : {AdmissionLayout::Address, AdmissionLayout::Bill})
        for (const Case& c : cases)
            EXPECT_EQ(numbers(rows({c.by, QLatin1String(c.text), layout})), c.found)
                << int(c.by) << " '" << c.text << "' layout " << int(layout);
}

TEST_F(AdmissionRows, TheBillLayoutShowsTheFirstLineOfTheLowestBillAndEmptyCellsWithoutOne)
{
    const QList<QStringList> all = rows({AdmissionQuery::By::All, {}, AdmissionLayout::Bill});
    // The size is asserted because the next checks index the list directly.
    ASSERT_EQ(all.size(), 5);
    EXPECT_EQ(all[0], (QStringList{"10", "06-05-2025", "RAMESH", "D1 DR SEN", "", "", "", "", "98311"}));
    EXPECT_EQ(all[1], (QStringList{"9", "06-05-2025", "RAM O'NEIL", "D1 DR SEN", "3", "06-04-2025", "06-04-2025",
                                   "11:00", "98300"}));
    // With the doctor Null, one row holds both kinds of nothing: a Null column of a stored row,
    // shown as one blank, and the columns of a bill that does not exist, shown empty.
    env.exec(QStringLiteral("UPDATE %1 SET DR_NAME = NULL").arg(env.yt("AGEN")));
    const QList<QStringList> blanks =
        rows({AdmissionQuery::By::Mobile, "98311", AdmissionLayout::Bill, NullShows::Blank});
    EXPECT_EQ(blanks.value(0), (QStringList{"10", "06-05-2025", "RAMESH", " ", "", "", "", "", "98311"}))
        << "a missing bill leaves its cells empty even where a Null shows as a blank";
}

TEST_F(AdmissionRows, TheAddressLayoutShowsWardAndBedAndNullsAsAsked)
{
    env.exec(QStringLiteral("UPDATE %1 SET ADD1 = NULL WHERE ADNO = '9'").arg(env.yt("AGEN")));
    // Ward and bed share one cell, CLASS "ICU" and ROLL 3 giving "ICU/3". With no choice given for
    // Nulls, the missing address comes out empty.
    EXPECT_EQ(rows({AdmissionQuery::By::Number, "9"}).value(0),
              (QStringList{"9", "06-05-2025", "RAM O'NEIL", "", "D1 DR SEN", "ICU/3", "98300"}));
    EXPECT_EQ(rows({AdmissionQuery::By::Number, "9", AdmissionLayout::Address, NullShows::Blank}).value(0).value(3),
              " ");
    // Bed 3 is stored for admission 10 too, but without a ward the cell must not read "/3".
    EXPECT_EQ(rows({AdmissionQuery::By::Number, "10"}).value(0).value(5), "")
        << "a ward that is Null leaves ward and bed empty";
}

// Year 9 has no tables. The result itself must be false in both layouts, so that a screen can tell
// a failed read from a year without admissions.
TEST_F(AdmissionRows, AYearWithoutTablesIsAFailureNotAnEmptyList)
{
    EXPECT_FALSE(admissionRows(env.db(), 9, {}));
    EXPECT_FALSE(admissionRows(env.db(), 9, {AdmissionQuery::By::NamePrefix, "R", AdmissionLayout::Bill}));
}

TEST_F(AdmissionSearch, PickListsHoldTheMastersNamesAndLookUpsGiveTheBoxValue)
{
    // DR BOSE is stored twice to show that the list is sorted but keeps duplicates.
    for (const char* name : {"DR SEN", "DR BOSE", "DR BOSE"})
        env.exec("INSERT INTO DNMK (DR_NAME, SN) VALUES (?, ?)", {QLatin1String(name), QStringLiteral("D1")});
    env.exec("INSERT INTO DNMK (DR_NAME, SN) VALUES ('DR ROY', NULL)");
    EXPECT_EQ(*doctorNames(env.db()), (QStringList{"DR BOSE", "DR BOSE", "DR ROY", "DR SEN"}));
    // The look-up ignores case and builds the value from the stored row, serial number first: "dr
    // sen" gives "D1 DR SEN".
    EXPECT_EQ(doctorValue(env.db(), "dr sen")->value, std::optional<QString>("D1 DR SEN"));
    // Found and value are separate answers: DR ROY exists, yet has no serial number to build a
    // value from.
    const auto roy = doctorValue(env.db(), "DR ROY");
    EXPECT_TRUE(roy->found);
    EXPECT_FALSE(roy->value.has_value()) << "a Null serial number gives no value";
    EXPECT_FALSE(doctorValue(env.db(), "DR X")->found);
    // The box's own text, serial number and name, names the doctor too; another serial does not.
    EXPECT_EQ(doctorValue(env.db(), "d1 dr bose")->value, std::optional<QString>("D1 DR BOSE"));
    EXPECT_FALSE(doctorValue(env.db(), "D2 DR SEN")->found);

    // The doubled quote stores GEN'L; the look-up below then shows that a name with an apostrophe
    // can be searched for.
    env.exec(QStringLiteral("INSERT INTO %1 (CC_NAME) VALUES ('OBC'), ('GEN''L')").arg(env.yt("CCAT")));
    EXPECT_EQ(*casteNames(env.db(), Year), (QStringList{"GEN'L", "OBC"}));
    EXPECT_EQ(casteValue(env.db(), Year, "GEN'L")->value, std::optional<QString>("GEN'L"));
    env.exec("INSERT INTO TBL (TBL_NO, TBL_NAME) VALUES (1, 'ICU'), (2, 'GENERAL WARD')");
    EXPECT_EQ(*wardNames(env.db()), (QStringList{"GENERAL WARD", "ICU"}));
    EXPECT_TRUE(wardValue(env.db(), "ICU")->found);
    // This year's charge category table exists without rows, so the read succeeds with an empty
    // list, unlike the year without tables below.
    EXPECT_TRUE(chargeCategoryNames(env.db(), Year)->isEmpty());
    EXPECT_FALSE(casteNames(env.db(), 9)) << "a year without tables";
}

TEST_F(AdmissionSearch, TheOpdNumberGivesTheNameOfItsBillsFirstLine)
{
    env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, SL, WT_NAME) VALUES (12, 1, 'ASHA'), (12, 2, 'OTHER')")
                 .arg(env.yt("SALES")));
    // The number typed is read by its leading digits, so "12B" reaches bill 12, and SL 1 decides
    // the name over SL 2.
    EXPECT_EQ(*opdPatientName(env.db(), Year, "12B"), std::optional<QString>("ASHA"));
    // An unknown or empty number is a read that worked and found no name, not a failure.
    EXPECT_FALSE(opdPatientName(env.db(), Year, "13")->has_value());
    EXPECT_FALSE(opdPatientName(env.db(), Year, "")->has_value());
}
