// What the receipt and summary screens list and offer: the admissions by number, name
// and mobile, highest IPD number first with the admission's IPD bill; the payer list by
// its setting.
#include "db/schema.h"
#include "hospital/admission_list.h"
#include "hospital/receipt_lookup.h"
#include "testenv.h"

#include <gtest/gtest.h>

using namespace hospital;

namespace {

// The fixture creates this year's tables itself, and the tests pass the same number to the calls
// under test, so both read the rows inserted here.
constexpr int AlYear = 4;

QString alTable(const char* base) { return schema::quoted(schema::yearName(AlYear, QLatin1String(base))); }

// Three admissions chosen to tell the rules apart: as text, highest first, the numbers would run
// 9, 2, 10, but by value 10, 9, 2; two names start with RAM; admissions 9 and 2 share a mobile.
class AdmissionLists : public ::testing::Test
{
protected:
    AdmissionLists()
    {
        QString error;
        QSqlDatabase d = env.db();
        // A constructor cannot use ASSERT, which returns from its function, so a failure is
        // recorded here and the inserts below still run.
        if (!schema::createYear(d, AlYear, &error))
            ADD_FAILURE() << "year tables: " << error.toStdString();
        for (const auto& [adno, name, mobile] : {std::tuple{"9", "RAM 100%", "98300"},
                                                 {"10", "RAMESH", "98311"},
                                                 {"2", "SITA", "98300"}})
            env.exec(QStringLiteral("INSERT INTO %1 (ADNO, NAME, DMBN, ADATE, DR_NAME) VALUES (?, ?, ?, '2025-04-01', "
                                    "'DR SEN')")
                         .arg(alTable("AGEN")),
                     {adno, name, mobile});
        // Admission 10 has an IPD bill of two lines.
        for (const char* fee : {"BED", "DIET"})
            env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BLDate, ADNO, FEENAME, D_DT, D_DTM) VALUES (7, "
                                    "'2025-04-06', '10', ?, '2025-04-06', '11:30')")
                         .arg(alTable("NFEE")),
                     {fee});
    }
    QStringList numbers(const AdmissionFilter& f) const
    {
        QStringList out;
        const auto rows = admissionRows(env.db(), AlYear, f);
        // EXPECT, since ASSERT needs a void function. After an error the loop takes an empty list,
        // and the failure recorded here keeps a case that wants no rows from passing.
        EXPECT_TRUE(rows) << rows.error().toStdString();
        for (const QStringList& r : rows ? *rows : QList<QStringList>())
            out << r.value(AdmissionNumberAt);
        return out;
    }

    TestEnv env;
};

TEST_F(AdmissionLists, EachSearchListsItsAdmissionsHighestNumberFirst)
{
    using By = AdmissionFilter::By;
    struct Case
    {
        const char* name;
        AdmissionFilter filter;
        QStringList want;
    };
    // The default filter lists all. "ram  " loses its blanks and finds both RAM 100% and RAMESH,
    // while a mobile must match in full: 983 begins all three stored numbers and finds none.
    const Case cases[] = {
        {"all, by the number's value", {}, {"10", "9", "2"}},
        {"a number", {By::Number, "9"}, {"9"}},
        {"a name's start, case and trailing blanks ignored", {By::NamePrefix, "ram  "}, {"10", "9"}},
        {"a per cent sign is itself", {By::NamePrefix, "RAM 100%"}, {"9"}},
        {"an empty name lists all", {By::NamePrefix, ""}, {"10", "9", "2"}},
        {"a mobile, whole", {By::Mobile, "98300"}, {"9", "2"}},
        {"part of a mobile finds none", {By::Mobile, "983"}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numbers(c.filter), c.want) << c.name;
}

TEST_F(AdmissionLists, ARowShowsTheAdmissionsIpdBillOnceWhateverItsLines)
{
    const auto rows = admissionRows(env.db(), AlYear, {});
    ASSERT_TRUE(rows);
    // Bill 7 has two lines, BED and DIET; a row for each line would show admission 10 twice and
    // make four.
    ASSERT_EQ(rows->size(), 3);
    EXPECT_EQ(rows->at(0), (QStringList{"10", "01-04-2025", "RAMESH", "DR SEN", "7", "06-04-2025", "06-04-2025",
                                        "11:30", "98311"}));
    // Without a bill the four bill columns stay empty but keep their places, so the mobile is
    // still last.
    EXPECT_EQ(rows->at(1), (QStringList{"9", "01-04-2025", "RAM 100%", "DR SEN", "", "", "", "", "98300"}));
}

TEST_F(AdmissionLists, ThePayerListFollowsItsSetting)
{
    env.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES ('ZEN', 'Sundry Creditors'), "
                            "('CASH', 'Cash in Hands'), ('ABC', 'Sundry Debtors')")
                 .arg(alTable("ACCOUNT")));
    // Inserted as ZEN, CASH, ABC, so this order shows the names are sorted.
    const QStringList all{"ABC", "CASH", "ZEN"};
    const QStringList noCreditors{"ABC", "CASH"};
    // A or a lists every account, N or n leaves out the Sundry Creditors, and a blank or empty
    // setting gives an empty list, not an error.
    for (const auto& [setting, want] : {std::pair{"A", all}, {"a", all}, {"N", noCreditors}, {"n", noCreditors},
                                        {" ", QStringList()}, {"", QStringList()}}) {
        const auto names = payerAccountNames(env.db(), AlYear, QLatin1String(setting));
        ASSERT_TRUE(names);
        EXPECT_EQ(*names, want) << "setting '" << setting << "'";
    }
}

} // namespace
