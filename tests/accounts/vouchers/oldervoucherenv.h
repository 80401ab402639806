#pragma once

#include "accounts/accountsforms.h"
#include "../accountsenv.h"
#include "platform/forms/formregistry.h"
#include "workingyear.h"

#include <gtest/gtest.h>

// The older voucher screens' tests: the working year 2025-26 with the cash and bank
// accounts they list and a rent account.
class OlderVoucherEnv : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerAccountsForms();
        startInYearFourWithoutDays();
        for (const auto& [name, group] : {std::pair{"Bank", "Bank Accounts"}, {"Cash", "Cash in Hands"},
                                          {"Rent", "Expence (Indirect)"}, {"SBI Bank", "Bank Accounts"},
                                          {"Petty Cash", "Cash in Hands"}})
            env.exec("INSERT INTO " + AccountsEnv::yt("ACCOUNT") + " (NAME, AC_GROUP) VALUES (?, ?)",
                     {QLatin1String(name), QLatin1String(group)});
    }
    void TearDown() override { forms().unloadAll(); }

    AccountsEnv env;
};
