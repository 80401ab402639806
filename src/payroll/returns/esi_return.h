#pragma once

#include "core/paise.h"
#include "core/record_set.h"
#include "core/result.h"
#include "db/tx.h"
#include "payroll/company.h"

#include <QSqlDatabase>

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <array>

// The half-yearly ESI return (FORM 6): one `esi` row per insured employee (`esr` above
// 0) with his six months' days, wages and contributions, and the front page.
namespace payroll {

// The half year: April to September of the typed year, or October to March across it
// (January to March in the next year).
struct EsiHalf
{
    QString year; // as typed
    bool aprilToSeptember = false;
};
struct EsiMonth
{
    QString month;
    QString year;
};
std::array<EsiMonth, 6> esiMonths(const EsiHalf& h);

// Writes the return's `esi` rows afresh in the unit of work: numbered 1, 2, ... in the
// order of the numeric value of their insurance numbers (none for a worker without one),
// each copied whole from the staging row `temp_esi`, then each month's days (worked days
// and leave), wages (`grand_total`), the employee's and the employer's shares as the
// month's save stored them, the half year's totals and the average daily
// wages. Gives the half year's wages of all employees.
Result<double> writeEsiReturn(db::Tx& tx, const EsiHalf& h);

// One insured employee's month as the return files it, from his month's `pay` row: the
// days paid (worked and on leave, never more than the month has), the wages
// (`grand_total`) and the two shares the month's save stored (a row saved without the
// employer's share takes the same share of its wages).
struct EsiMonthShares
{
    double days = 0;
    money::Paise wages, employee, employer;
};
EsiMonthShares esiMonthShares(const QSqlRecord& payRow);

// The ESI challan of a month, the return's month: the insured employees (those the
// return lists, `esr` above 0) paid wages in the month, their wages and their stored
// shares, and the amount paid, the two shares together to the paisa: what is deposited
// is what the shares owe, and the printed total is the sum of the printed shares.
struct EsiChallan
{
    int persons = 0;
    money::Paise wages, employee, employer;
    money::Paise total() const;
};
Result<EsiChallan> esiChallan(QSqlDatabase db, const QString& year, const QString& month);

// The `esi` rows in code order.
Result<QList<QSqlRecord>> esiRows(QSqlDatabase db);

// The front page's typed texts.
struct EsiFrontTexts
{
    QString employerName, designation, address, from, to;
    std::array<QString, 6> dates;
};
// The empty front-page record set with its fields.
RecordSet esiFrontSet();
// The front page's one row: each month's challan (the employees' and the employers'
// shares of that month the saves stored, to the paisa, as the month's ESI challan
// prints it), the employees' and the employers' shares over the same months, and the
// total contribution, the challans' sum and so the two shares' sum. No row when `esi`
// has none.
RecordSet esiFront(const QList<QSqlRecord>& esi, const PfCompany& company, const EsiFrontTexts& t);

} // namespace payroll
