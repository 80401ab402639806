#pragma once

#include "common/firm/appstate.h"
#include "yearenv.h"

#include <QSqlQuery>
#include <QSqlRecord>

// The year's database signed in as the seeded super-administrator, with the five
// account groups the tests pick from.
class AccountsEnv : public YearEnv
{
public:
    // Every column of a voucher table's line and of a LEDGER row, in layout order, as the
    // tests compare stored rows whole.
    static inline const QStringList VoucherLineColumns{"BILL_NO", "BILL_DT", "ac_NAME",   "DEBIT", "CREDIT", "rem",
                                                       "sh_nar",  "BL_REM",  "M_VOUCHER", "dsl",   "DCL_DT"};
    static inline const QStringList LedgerColumns{
        "BILL_NO", "PBILL_NO", "PRBILL_NO", "SRBILL_NO", "pv_no",  "Rv_no",   "Jv_no",   "CRv_no",  "SPARE_NO",
        "LRDATE",  "NAME",     "DESCRIPTION", "DEBIT",   "CREDIT", "SPARE_AMT", "LREF",  "m_group", "SPARE1",
        "SPARE2",  "SPARE3",   "etype",     "VOUCHER",   "ac_name1", "VCH_rem", "FEE_BILL", "LCL_DT"};
    AccountsEnv()
    {
        signIn(QStringLiteral("ADMIN"));
        exec(QStringLiteral("DELETE FROM GP"));
        for (const auto& [name, side] : {std::pair{"Bank Accounts", "D"}, {"Cash in Hands", "D"},
                                          {"Income(Indirect)", "C"}, {"Sundry Creditors", "C"},
                                          {"Sundry Debtors", "D"}})
            exec(QStringLiteral("INSERT INTO GP (NAME, A_GROUP) VALUES (?, ?)"),
                 {QLatin1String(name), QLatin1String(side)});
    }
    // A table the year does not have reads as no rows, as any table it cannot read: a
    // test drops one to make a change fail part way, and the snapshots walk every table
    // name. `table` may go on with a condition ("\"4LEDGER\" WHERE ...").
    QList<QStringList> rows(const QString& table, const QStringList& columns) const
    {
        QSqlQuery probe(db());
        if (!probe.exec(QStringLiteral("SELECT 1 FROM %1 LIMIT 0").arg(table)))
            return {};
        return YearEnv::rows(table, columns);
    }
};
