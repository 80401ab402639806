#pragma once

#include "accounts/accountsforms.h"
#include "accounts/vouchers/frmpay.h"
#include "../accountsenv.h"
#include "formdriver.h"
#include "workingyear.h"

// Shows a voucher screen as the menu does; from its number box, where the keys start,
// Enter, 02/04/2025 and Enter: the cursor stands on the first line's side, ready for a line.
template <class F> F* startVoucherTyping()
{
    auto* f = showActive<F>();
    EXPECT_TRUE(f->TXTKOT->hasFocus()) << "the voucher takes the keys in its number box";
    EXPECT_TRUE(typeIntoFocus("\n02042025\n"));
    EXPECT_TRUE(f->MF2->hasFocus());
    EXPECT_EQ(f->MF2->currentRow(), 0);
    EXPECT_EQ(f->MF2->currentColumn(), VoucherForm::DC);
    return f;
}

// The voucher screens over working year 4 with the accounts Rent, Bank, Cash and
// P Traders of their usual groups, every account listed for a payment's debit lines.
class VoucherScreensTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerAccountsForms();
        setWorkingYear();
        env.useSettings({{"SD_V_PAY_YN", "A"}});
        for (const auto& [name, group] : {std::pair{"Rent", "Expence (Indirect)"}, {"Bank", "Bank Accounts"},
                                          {"Cash", "Cash in Hands"}, {"P Traders", "Sundry Debtors"}})
            env.exec("INSERT INTO " + AccountsEnv::yt("ACCOUNT") + " (NAME, AC_GROUP) VALUES (?, ?)",
                     {QLatin1String(name), QLatin1String(group)});
    }

    AccountsEnv env;
};
