#pragma once

#include <QHash>

#include "core/record_set.h"
#include "core/result.h"
#include "core/words.h"
#include "db/tx.h"
#include "payroll/company.h"
#include "payroll/returns/esi_return.h"

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <optional>

// The PF statement of a month: the month's PF members who worked (copied from `pay`
// into the work table `temp_pay`), one statement row each, the totals row, the challan
// boxes and captions and the one challan record the three challans print. Every figure
// is worked out exactly: a rate of a wages total in decimal, rounded to whole rupees
// with an exact half to the even neighbour, in 32 bits.
namespace payroll {

// The employer's EPF rate and the insurance rate of EMPLOYEE.db's `company`.
struct PfRates
{
    double epf = 0;
    std::optional<double> ins;
};
Result<PfRates> pfRates(QSqlDatabase db);

// Empties `temp_pay` and copies into it the month's `pay` rows, whole: with `membersOnly`
// those whose `pfr` and `work_day` are both above 0 (the statement on the screen),
// otherwise all (the printed statement).
Status copyPfMonth(db::Tx& tx, const QString& year, const QString& month, bool membersOnly);
// The month's `temp_pay` rows in code order.
Result<QList<QSqlRecord>> pfMonthRows(QSqlDatabase db, const QString& year, const QString& month);

// The month's number as two digits, "01" for "January"; empty for another text.
QString pfMonthNumber(const QString& month);

// Empty record sets with their fields in order: the statement rows, the totals row and
// the challan record.
RecordSet pfRowsSet();
RecordSet pfTotalsSet();
// The statement's two grids' headings in the clerk's words, by field.
QHash<QString, QString> pfHeadings();
RecordSet pfChallanSet();

// What the month's calculation is handed besides the rows.
struct PfInput
{
    PfCompany company;
    PfRates rates;
    QString year;  // as typed
    QString month; // as chosen
    QString statu; // the statutory rate box, as typed
    words::NumberWords numberWords; // the challan's amount in words
    // The month's ESI challan (esiChallan): the insured employees' count, wages and
    // stored shares, which the ESI challan prints in place of the PF members'.
    EsiChallan esi = {};
};

// What it gives: the three record sets (the challan with its one row), and the texts of
// the challan boxes and captions by control name.
// A text the printed statement shows in place of a layout's own: its caption with the
// rate in use, or a figure of the month's one calculation.
struct PfPrinted
{
    bool pageHeader = false; // else the report footer
    QString control;
    QString text;
};
struct PfStatement
{
    RecordSet rows;
    RecordSet totals;
    RecordSet challan;
    QList<QPair<QString, QString>> boxes;
    QList<QPair<QString, QString>> captions;
    // What the printed statement of the same rows shows, pfrpt's and PFRPTES's.
    QList<PfPrinted> printed;
    QList<PfPrinted> printedWithEsi;
};
PfStatement pfStatement(const QList<QSqlRecord>& monthRows, const PfInput& in);

// The printed statement's rows: the month's `temp_pay` rows with each row's employer's
// EPF and insurance worked out as the statement works them out, and the wages its
// pension is worked out on (`pension_wages`), in code order, or by
// employee type and then code when `byType` (the statement with ESI, grouped by type).
// Its totals and charges are the statement's own (PfStatement::printed), so the print,
// the screen and the challan show one set of figures.
RecordSet pfPrintRows(const QList<QSqlRecord>& monthRows, const PfRates& rates, bool byType);

} // namespace payroll
