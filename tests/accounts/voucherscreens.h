#pragma once

#include "accounts/accountsforms.h"
#include "accounts/frmpay.h"
#include "accountsenv.h"
#include "formdriver.h"
#include "workingyear.h"

// Shows a voucher screen dated 02/04/2025 with the cursor on the first line's side and
// the grid holding the focus, ready for the keys of a line.
template <class F> F* startVoucherTyping()
{
    auto* f = showActive<F>();
    f->txtdt->setText("02/04/2025");
    f->MF2->moveTo(0, VoucherForm::DC);
    f->MF2->setFocus();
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
        app().YearCode = AccountsEnv::Year;
        app().Rpt.SD_V_PAY_YN = "A";
        for (const auto& [name, group] : {std::pair{"Rent", "Expence (Indirect)"}, {"Bank", "Bank Accounts"},
                                          {"Cash", "Cash in Hands"}, {"P Traders", "Sundry Debtors"}})
            env.exec("INSERT INTO " + AccountsEnv::yt("ACCOUNT") + " (NAME, AC_GROUP) VALUES (?, ?)",
                     {QLatin1String(name), QLatin1String(group)});
    }

    AccountsEnv env;
};
