// What the IPD bill screen reads: the admission header with its rules
// for empty columns.
#include "db/schema.h"
#include "hospital/ipd/ipd_lookup.h"
#include "yearenv.h"

#include <gtest/gtest.h>

namespace {

class IpdLookup : public YearTest
{
protected:
    IpdLookup()
    {
        // The address columns are not named here, so they keep whatever an insert leaves in them;
        // the test below reads them as empty columns.
        const QString agen = QStringLiteral("INSERT INTO %1 (ADNO, ADATE, NAME, DR_NAME, DMBN, DBIRTH, DSEX) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?)")
                                 .arg(YearEnv::yt("AGEN"));
        env.exec(agen, {"9", "2025-04-02", "Sita Devi", "DR SEN", "98300", QVariant(), "F"});
        // The admission with gaps: no doctor and no sex, but an age text of 40.
        env.exec(agen, {"10", "2025-04-03", "Sitaram", QVariant(), "97000", "40", QVariant()});
        env.exec(agen, {"2", "2025-04-01", "Gopal", "DR AMAR", "98300", QVariant(), QVariant()});
        // Admission 9 has two bills, the lower numbered stored last; each bill two lines.
        const QString nfee =
            QStringLiteral("INSERT INTO %1 (BILL_NO, BLDate, ADNO, SLNO, D_DT, D_DTM) VALUES (?, ?, ?, ?, ?, ?)")
                .arg(YearEnv::yt("NFEE"));
        env.exec(nfee, {5, "2025-04-09", "9", 1, "2025-04-09", "10:00"});
        env.exec(nfee, {5, "2025-04-09", "9", 2, "2025-04-09", "10:00"});
        env.exec(nfee, {3, "2025-04-06", "9", 1, "2025-04-06", "11:00"});
        env.exec(nfee, {3, "2025-04-06", "9", 2, "2025-04-06", "11:00"});
    }
};

TEST_F(IpdLookup, AnAdmissionIsFoundByItsExactNumberOrWholeNameWithItsEmptyColumnsShown)
{
    // The number is compared untrimmed, so a leading blank finds nothing. That is still a
    // successful query, with an empty result.
    const auto none = hospital::admissionByNumber(env.db(), Year, " 9");
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->has_value());
    const auto byName = hospital::admissionByName(env.db(), Year, "Sitaram");
    ASSERT_TRUE(byName && byName->has_value());
    const hospital::IpdAdmission& a = **byName;
    EXPECT_EQ(a.ipdNo, "10");
    // The slash stays when the sex is missing, so 40 with no sex reads "40/".
    EXPECT_EQ(a.ageSex, "40/");
    // Empty columns do not all look alike: doctor and address1 become a single blank, ward an
    // empty string, and address3 stays without a value.
    EXPECT_EQ(a.doctor, " ");
    EXPECT_EQ(a.address1, " ");
    EXPECT_EQ(a.ward, "");
    EXPECT_FALSE(a.address3.has_value());
    EXPECT_FALSE(hospital::admissionByName(env.db(), Year, "Sitara")->has_value()) << "the whole name";
    // Letter case is ignored in a name search, though a shortened name finds nothing.
    EXPECT_EQ((*hospital::admissionByName(env.db(), Year, "SITARAM"))->ipdNo, "10");
}

} // namespace
