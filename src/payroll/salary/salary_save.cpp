#include "payroll/salary/salary_save.h"

#include "db/database.h"
#include "db/sql.h"
#include "payroll/salary/contributions.h"
#include "payroll/salary/salary_row.h"

namespace payroll {

namespace {

// Master column and the working field it takes.
const db::FieldMap& written()
{
    static const db::FieldMap map{
        {"days", "days"},           {"absent", "absent"},         {"work_day", "work_day"},
        {"basic", "basic"},         {"TOTAL", "TOTAL_BASIC"},     {"daar_amt", "CLA_AMT"},
        {"hra_amt", "HRA_AMT"},     {"medical", "MA"},            {"special", "WA"},
        {"ta", "CA"},               {"other_alowance", "OTHERS"}, {"grand_total", "GROSS"},
        {"epf_contri", "GPF"},      {"EMP_CONTRI", "CPF"},        {"lic", "GLI"},
        {"gic", "HR"},              {"adv_deduct", "PAY_ADV"},    {"loan_deduct", "BANK_LOAN"},
        {"income_tax", "I_TAX"},    {"other_adjust", "OTHER_DEDUCT"}, {"total_deduct", "TOTAL_DEDUCT"},
        {"net_amount", "NET_AMOUNT"}, {"el", "el"},               {"cl", "cl"},
        {"spcl", "spcl"},           {"atnam", "CONV"},            {"medl", "med"},
        {"med", "med"},             {"WT", "WT"},                 {"FE_AD", "FEST_ADV"},
        {"ME_AD", "MED_ADV"},       {"PRV_DUE", "PRV_DUES"},
        // The month's basic (basic and half of it), which the bonus statement adds up.
        {"current_basic", "current_basic"}};
    return map;
}

// The written fields and the code that finds each row's master row.
const db::FieldMap& checked()
{
    static const db::FieldMap map = written() + db::FieldMap{{"EMP_CODE", "emp_code"}};
    return map;
}

db::Where monthWhere(const SalaryMonth& m)
{
    db::Where w{db::eq("syear", m.year), db::eq("smonth", m.month)};
    if (m.code > 0)
        w << db::eq("EMP_CODE", m.code);
    return w;
}

Status writeRow(db::Tx& tx, const db::TableRef& master, const RecordSet& rows, int i, const SalaryMonth& m)
{
    db::Values v = db::rowValues(rows, i, written());
    v << qMakePair(QStringLiteral("smonth"), QVariant(m.month)) << qMakePair(QStringLiteral("syear"), QVariant(m.year));
    const int nm = monthNumber(m.month);
    v << qMakePair(QStringLiteral("nm"), nm > 0 ? QVariant(nm) : QVariant());
    return db::update(tx, master, v, {db::eq("EMP_CODE", rows.value(i, QStringLiteral("emp_code")))});
}

} // namespace

Status saveSalaryMonth(db::Tx& tx, RecordSet& rows, const SalaryMonth& m)
{
    if (!tx.ok())
        return tx.status();
    recalculateRows(rows);
    const db::TableRef pay = db::TableRef::fixed(QStringLiteral("pay"));
    const db::TableRef master = db::TableRef::fixed(QStringLiteral("EMPMAST"));
    if (const Status s = db::checkFieldMap(master, rows, checked()); !s)
        return s;
    if (const Status s = db::remove(tx, pay, monthWhere(m)); !s)
        return s;
    for (int i = 0; i < rows.rowCount(); ++i)
        if (const Status s = writeRow(tx, master, rows, i, m); !s)
            return s;
    if (const Status s = writeContributions(tx, m.year, m.month); !s)
        return s;
    const auto penf = db::exec(tx.db(), QStringLiteral("UPDATE EMPMAST SET penf = EPF_CONTRI + EMP_CONTRI + LIC"));
    if (!penf)
        return penf.status();
    return db::copyRows(tx, master, pay, monthWhere(m));
}

} // namespace payroll
