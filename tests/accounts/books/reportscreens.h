#pragma once

#include "accounts/accountsforms.h"
#include "../accountsenv.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "stubforms.h"
#include "perioddialogs.h"
#include "workingyear.h"

#include <gtest/gtest.h>
#include <optional>

// The report screens of the accounts over a small year: the forms they drill down to
// are stand-ins that record what was shown, the date dialog holds the period, and the
// fixture writes accounts and postings.
class ReportScreens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fixture writes single accounts' postings for the report to read, not whole
        // documents: its ledger does not balance.
        env.allowUnbalancedLedger();
        registerAccountsForms();
        for (const char* name : {"FRMOLED", "FRMTRIALDET", "FRMTRIALEN"})
            forms().remove(QLatin1String(name));
        stubs.emplace(QStringList{QStringLiteral("FRMTRIALDET"), QStringLiteral("FRMTRIALEN"), QStringLiteral("FRMOLED")});
        setWorkingYear();
        storeInYearRecord({{"COMP_N", "CITY CARE HOSPITAL"}});
        stubs->add<TrialPeriodDialog>();
    }
    void TearDown() override { forms().unloadAll(); }

    void setPeriod(const QString& from, const QString& to)
    {
        auto* dt = forms().get<TrialPeriodDialog>();
        dt->txtdt1->setText(from);
        dt->TXTDT2->setText(to);
    }
    void account(const QString& name, const QString& group, double opening = 0)
    {
        env.exec("INSERT INTO " + AccountsEnv::yt("ACCOUNT") + " (NAME, AC_GROUP, OP_BAL, ADC) VALUES (?, ?, ?, 'D')",
                 {name, group, opening});
    }
    void post(const char* date, const QString& name, double debit, double credit)
    {
        env.exec("INSERT INTO " + AccountsEnv::yt("LEDGER")
                     + " (LRDATE, NAME, DEBIT, CREDIT, etype) VALUES (?, ?, ?, ?, 'OPD')",
                 {QLatin1String(date), name, debit, credit});
    }

    AccountsEnv env;
    std::optional<StubForms> stubs;
};
