// The registration screen's reads: the year's admissions as the search grid lists them,
// the pick lists with their look-ups, and the OPD bill's patient name.
#include "admissionenv.h"
#include "db/sql.h"
#include "hospital/admission_search.h"
#include "hospital/opd_lookup.h"

using namespace hospital;

class AdmissionSearch : public AdmissionEnv
{
protected:
    // What a test does not pass is fixed: CLASS takes the ward and ROLL is 3, which the list joins
    // as "ICU/3". The ward is a QVariant so that a test can store Null.
    void admit(const QString& adno, const QString& name, const QString& mobile, const QVariant& ward = "ICU")
    {
        env.exec(QStringLiteral("INSERT INTO %1 (ADNO, ADATE, ROLL, CLASS, NAME, ADD1, DR_NAME, DMBN) "
                                "VALUES (?, '2025-05-06', 3, ?, ?, 'MAIN ROAD', 'D1 DR SEN', ?)")
                     .arg(table("AGEN")),
                 {adno, ward, name, mobile});
    }
    static QStringList numbers(const QList<AdmissionLine>& lines)
    {
        QStringList out;
        for (const AdmissionLine& l : lines)
            out << l.value(0);
        return out;
    }
};

namespace {

} // namespace

TEST_F(AdmissionSearch, TheYearsListShowsEveryAdmissionHighestNumberFirst)
{
    admit("2", "ASHA", "111");
    // A QVariant built from a type alone is Null, so this admission's CLASS is stored as NULL.
    admit("10", "BINA", "222", QVariant(QMetaType(QMetaType::QString)));
    admit("9B", "CHITRA", "333");
    const auto lines = IPD_STAT(env.db(), Year);
    ASSERT_TRUE(lines) << lines.error().toStdString();
    // 9B sorts by its leading digits, between 10 and 2; as text, highest first, it would come
    // before both.
    EXPECT_EQ(numbers(*lines), (QStringList{"10", "9B", "2"}));
    EXPECT_EQ(lines->value(1), (AdmissionLine{"9B", "06-05-2025", "CHITRA", "MAIN ROAD", "D1 DR SEN", "ICU/3", "333"}));
    // The bed number 3 is stored all the same; it is not shown alone as "/3".
    EXPECT_EQ(lines->value(0).value(5), "") << "a ward that is Null leaves ward and bed empty";
}

TEST_F(AdmissionSearch, ANamePrefixFindsOnlyWhatItSays)
{
    admit("1", "RAM O'NEIL", "111");
    admit("2", "RAMESH", "222");
    admit("3", "100% FIT", "333");
    admit("4", "SITA", "444");
    struct Case { const char* prefix; QStringList found; };
    // The prefix is taken literally after its trailing blanks go: "RAM  " still finds RAMESH,
    // while "%" and "_", which as LIKE wildcards would match every name, find none. Matches are
    // expected lowest number first, unlike the year's list.
    const Case cases[] = {
        {"ram", {"1", "2"}},
        {"RAM O'", {"1"}},
        {"RAM  ", {"1", "2"}},
        {"100%", {"3"}},
        {"%", {}},
        {"_", {}},
        {"", {"1", "2", "3", "4"}},
    };
    for (const Case& c : cases) {
        const auto lines = RPL2(env.db(), Year, QString::fromUtf8(c.prefix));
        ASSERT_TRUE(lines) << lines.error().toStdString();
        EXPECT_EQ(numbers(*lines), c.found) << c.prefix;
    }
}

TEST_F(AdmissionSearch, NumberAndMobileMatchAsTextAndNullsShowAsBlanks)
{
    admit("5", "ASHA", "98300");
    env.exec(QStringLiteral("UPDATE %1 SET ADD1 = NULL").arg(table("AGEN")));
    // The number is compared as text: "05" and "5" are equal in value, yet only "5" finds the
    // admission.
    EXPECT_TRUE(RPL(env.db(), Year, "05")->isEmpty());
    const auto byNumber = RPL(env.db(), Year, "5");
    ASSERT_EQ(byNumber->size(), 1);
    // A Null address shows as one blank, whereas a Null ward in the year's list shows as an empty
    // text.
    EXPECT_EQ(byNumber->value(0).value(3), " ");
    EXPECT_EQ(numbers(*RPL3(env.db(), Year, "98300")), QStringList{"5"});
    EXPECT_TRUE(RPL3(env.db(), Year, "9830")->isEmpty());
}

TEST_F(AdmissionSearch, PickListsHoldTheMastersNamesAndLookUpsGiveTheBoxValue)
{
    for (const char* name : {"DR SEN", "DR BOSE", "DR BOSE"})
        env.exec("INSERT INTO DNMK (DR_NAME, SN) VALUES (?, ?)", {QLatin1String(name), QStringLiteral("D1")});
    env.exec("INSERT INTO DNMK (DR_NAME, SN) VALUES ('DR ROY', NULL)");
    // The names come sorted, and the two rows of DR BOSE are both listed: duplicates are not
    // merged.
    EXPECT_EQ(*doctorNames(env.db()), (QStringList{"DR BOSE", "DR BOSE", "DR ROY", "DR SEN"}));
    // The look-up ignores case and returns the serial number, a blank and the name as stored, the
    // form in which an admission keeps its doctor.
    EXPECT_EQ(doctorValue(env.db(), "dr sen")->value, std::optional<QString>("D1 DR SEN"));
    const auto roy = doctorValue(env.db(), "DR ROY");
    // Two outcomes to keep apart: DR ROY is in the master but has no value to give, while DR X is
    // not found at all.
    EXPECT_TRUE(roy->found);
    EXPECT_FALSE(roy->value.has_value()) << "a Null serial number gives no value";
    EXPECT_FALSE(doctorValue(env.db(), "DR X")->found);

    // The doubled quote is SQL's escape, so the stored name is GEN'L; the look-up below must carry
    // that quote through unharmed.
    env.exec(QStringLiteral("INSERT INTO %1 (CC_NAME) VALUES ('OBC'), ('GEN''L')").arg(table("CCAT")));
    EXPECT_EQ(*casteNames(env.db(), Year), (QStringList{"GEN'L", "OBC"}));
    EXPECT_EQ(casteValue(env.db(), Year, "GEN'L")->value, std::optional<QString>("GEN'L"));
    env.exec("INSERT INTO TBL (TBL_NO, TBL_NAME) VALUES (1, 'ICU'), (2, 'GENERAL WARD')");
    EXPECT_EQ(*wardNames(env.db()), (QStringList{"GENERAL WARD", "ICU"}));
    EXPECT_TRUE(wardValue(env.db(), "ICU")->found);
    // A table without rows gives an empty list, a success; the year without tables on the next
    // line gives an error instead.
    EXPECT_TRUE(chargeCategoryNames(env.db(), Year)->isEmpty());
    EXPECT_FALSE(casteNames(env.db(), 9)) << "a year without tables";
}

TEST_F(AdmissionSearch, TheOpdNumberGivesTheNameOfItsBillsFirstLine)
{
    env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, SL, WT_NAME) VALUES (12, 1, 'ASHA'), (12, 2, 'OTHER')")
                 .arg(table("SALES")));
    // "12B" is read by its leading digits as bill 12, and of that bill's two lines the one with SL
    // 1 supplies the name.
    EXPECT_EQ(*opdPatientName(env.db(), Year, "12B"), std::optional<QString>("ASHA"));
    // An unknown number and an empty one are both answered without a name, not as errors.
    EXPECT_FALSE(opdPatientName(env.db(), Year, "13")->has_value());
    EXPECT_FALSE(opdPatientName(env.db(), Year, "")->has_value());
}
