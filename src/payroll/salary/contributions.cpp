#include "payroll/salary/contributions.h"

#include "core/money.h"
#include "db/sql.h"
#include "payroll/percent.h"
#include "payroll/returns/pf_statement.h"

#include <QSqlRecord>

namespace payroll {

double esiShare(double rate, double gross) { return gross > 0 && rate > 0 ? percentPaise(rate, gross) : 0; }

Contributions contributions(double pfWages, double gross, const ContributionRates& rates)
{
    Contributions c;
    if (rates.pfMember && pfWages > 0) {
        c.memberPf = percentWhole(rates.employerEpf + rates.pension, pfWages);
        c.pension = percentWhole(rates.pension, pfWages);
        c.employerPf = c.memberPf - c.pension;
        c.employerTotal = c.employerPf + c.pension;
    }
    if (rates.esiMember && gross > 0) {
        c.esiEmployee = esiShare(EsiEmployeeRate, gross);
        c.esiEmployer = esiShare(rates.esiEmployer, gross);
    }
    return c;
}

Status writeContributions(db::Tx& tx, const QString& year, const QString& month)
{
    const auto company = pfRates(tx.db());
    if (!company)
        return company.status();
    const db::TableRef master = db::TableRef::fixed(QStringLiteral("EMPMAST"));
    // The columns read by name are listed, so the select checks each against the table.
    const auto rows = db::select(tx.db(), master,
                                 {{"EMP_CODE", "fpf", "esi_employer", "pfr", "esr", "TOTAL", "grand_total"},
                                  {db::eq("syear", year), db::eq("smonth", month)},
                                  {}});
    if (!rows)
        return rows.status();
    for (const QSqlRecord& r : *rows) {
        auto d = [&r](const char* c) { return r.value(QLatin1String(c)).toDouble(); };
        const ContributionRates rates{company->epf, d("fpf"), d("esi_employer"), d("pfr") > 0, d("esr") > 0};
        const Contributions c = contributions(d("TOTAL"), d("grand_total"), rates);
        const db::Values v{{QStringLiteral("epf_employe"), double(c.memberPf)},
                           {QStringLiteral("fpf_amt"), double(c.pension)},
                           {QStringLiteral("epf_amt"), double(c.employerPf)},
                           {QStringLiteral("epf_employer"), double(c.employerTotal)},
                           {QStringLiteral("pf_employer"), double(c.employerTotal)},
                           {QStringLiteral("ESI_EMPLOYEE_SHARE"), c.esiEmployee},
                           {QStringLiteral("ESI_EMPLOYER_SHARE"), c.esiEmployer},
                           // The register's insurance group prints the employer's share again.
                           {QStringLiteral("ESI_DEMPLOYER_SHARE"), c.esiEmployer},
                           {QStringLiteral("esi_contri"), money::round(c.esiEmployee + c.esiEmployer)}};
        if (const Status s = db::update(tx, master, v, {db::eq("EMP_CODE", r.value(QStringLiteral("EMP_CODE")))}); !s)
            return s;
    }
    return Status::success();
}

} // namespace payroll
