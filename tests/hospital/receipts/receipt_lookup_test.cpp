// What the receipt screen offers: the payer list by its setting.
#include "db/schema.h"
#include "hospital/receipts/receipt_lookup.h"
#include "yearenv.h"

#include <gtest/gtest.h>

using namespace hospital;

namespace {

// Seeds one year's accounts in five groups and asks payerAccountNames for the list under
// upper-case, lower-case and blank settings. The fixture adds nothing of its own to YearTest.
class ReceiptLookup : public YearTest
{};

TEST_F(ReceiptLookup, ThePayerListFollowsItsSettingAndLeavesOutCashAndBank)
{
    // The rows go in out of name order and with one group in small letters, so the lists below
    // also show that names come back sorted and that 'bank accounts' is left out whatever its
    // case.
    env.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES ('ZEN', 'Sundry Creditors'), "
                            "('CASH', 'Cash in Hands'), ('ABC', 'Sundry Debtors'), ('HDFC', 'bank accounts'), "
                            "('BOB', 'Income(Indirect)')")
                 .arg(YearEnv::yt("ACCOUNT")));
    const QStringList all{"ABC", "BOB", "ZEN"};
    const QStringList noCreditors{"ABC", "BOB"};
    for (const auto& [setting, want] : {std::pair{"A", all}, {"a", all}, {"N", noCreditors}, {"n", noCreditors},
                                        {" ", QStringList()}, {"", QStringList()}}) {
        // A blank setting is answered with a list of no names, not with an error.
        const auto names = payerAccountNames(env.db(), Year, QLatin1String(setting));
        ASSERT_TRUE(names);
        EXPECT_EQ(*names, want) << "setting '" << setting << "'";
    }
}

} // namespace
