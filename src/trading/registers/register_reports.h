#pragma once

#include "core/record_set.h"
#include "core/result.h"
#include "db/tx.h"
#include "platform/report/designer.h"

#include <QSqlDatabase>
#include <QString>

// The sale register's reports as queries over plain values and the layouts they fill.
// Each query works through its fixed work tables (TDSALE, TEMP_LEDGER, TDSALE_SUMERY)
// inside the caller's unit of work: it empties them, copies the period's rows in by
// column name, and reads them back. A period binds ISO dates, both days included; a
// period box that holds no date selects nothing.
namespace trading {

// What a run reads of the register screen, as typed.
struct RegisterRun
{
    QString fromText, toText; // the period boxes, DD/MM/YYYY
    QString user;             // a filter when not blank after trimming; compared untrimmed
    QString payMode;          // the same, against the bill's payment account
    QString percentText;      // the report percentage box: its leading number scales
    int vat = 0;              // the tax rate held since the register opened
    QString company;
};

// A named layout bound to `rows`, with the firm's name (LBLHD1) and "<title> FROM
// <From box> TO  <To box>" (LBLHD2) in its page header; `window` titles its preview.
Result<report::Designer> headedReport(const char* layout, const char* window, const RecordSet& rows,
                                      const RegisterRun& run, const char* title);

// The period's bills of the year's DSALE, narrowed by user and payment account,
// copied into TDSALE and read back by bill number.
Result<RecordSet> billWiseRows(db::Tx& tx, int yearCode, const RegisterRun& run);
Result<report::Designer> billWiseReport(const RecordSet& rows, const RegisterRun& run);

// Each cash and bank account with what was debited to it in the period (accounts in
// the order ACCOUNT holds them; those with nothing above 0 left out), through
// TEMP_LEDGER and TDSALE_SUMERY. Fields DESC and NET_AMOUNT.
Result<RecordSet> paymentSummaryRows(db::Tx& tx, int yearCode, const RegisterRun& run);
Result<report::Designer> paymentSummaryReport(const RecordSet& rows, const RegisterRun& run);

// The bill-wise copy with GROSS, DISCOUNT, SV_AMT and NET_AMOUNT scaled in TDSALE (to
// the paisa) by the report percentage; DSALE is never changed. `tax` is the scaled
// tax total.
struct GstRows
{
    RecordSet rows;
    double tax = 0;
};
Result<GstRows> gstRows(db::Tx& tx, int yearCode, const RegisterRun& run);
// The half rate's text: 5 gives "2.5", 18 gives "9".
QString halfRateText(int vat);
Result<report::Designer> gstReport(const GstRows& rows, const RegisterRun& run);

// The department-wise report: per department of WTM (by name), a block of its items'
// OPD sales, then in a second pass a block of its charges' IPD lines, each block with
// a rule and total when its total is above 0. Fields ICODE, ITEM, QTY, RATE, AMOUNT.
struct DepartmentRows
{
    RecordSet rows;
    qint64 total = 0;
    bool anyDepartment = false; // false: there is no report to show
};
DepartmentRows departmentRows(QSqlDatabase db, int yearCode, const RegisterRun& run);
// The grand total as the report shows it: grouped, two decimals, ".00" for 0.
QString departmentTotalText(qint64 total);
Result<report::Designer> departmentReport(const DepartmentRows& rows, const RegisterRun& run);

} // namespace trading
