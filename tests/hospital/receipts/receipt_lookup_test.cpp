// What the receipt screen offers: the payer list by its setting.
#include "db/schema.h"
#include "hospital/receipts/receipt_lookup.h"
#include "testenv.h"

#include <gtest/gtest.h>

using namespace hospital;

namespace {

constexpr int AlYear = 4;

QString alTable(const char* base) { return schema::quoted(schema::yearName(AlYear, QLatin1String(base))); }

class ReceiptLookup : public ::testing::Test
{
protected:
    ReceiptLookup()
    {
        QString error;
        QSqlDatabase d = env.db();
        if (!schema::createYear(d, AlYear, &error))
            ADD_FAILURE() << "year tables: " << error.toStdString();
    }
    TestEnv env;
};

TEST_F(ReceiptLookup, ThePayerListFollowsItsSetting)
{
    env.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES ('ZEN', 'Sundry Creditors'), "
                            "('CASH', 'Cash in Hands'), ('ABC', 'Sundry Debtors')")
                 .arg(alTable("ACCOUNT")));
    const QStringList all{"ABC", "CASH", "ZEN"};
    const QStringList noCreditors{"ABC", "CASH"};
    for (const auto& [setting, want] : {std::pair{"A", all}, {"a", all}, {"N", noCreditors}, {"n", noCreditors},
                                        {" ", QStringList()}, {"", QStringList()}}) {
        const auto names = payerAccountNames(env.db(), AlYear, QLatin1String(setting));
        ASSERT_TRUE(names);
        EXPECT_EQ(*names, want) << "setting '" << setting << "'";
    }
}

} // namespace
