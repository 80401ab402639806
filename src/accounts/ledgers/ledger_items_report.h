#pragma once

#include "core/result.h"
#include "platform/report/designer.h"

#include <QList>
#include <QString>
#include <QStringList>

// The printed ledger with item lines (RPTLEDD): one detail line for each grid row down
// to the "END" row (every row when there is none), the firm, title, account, period
// and opening balance over every page, the period's totals and the closing balance
// after the last line. The dates print as 01.4.2024; the amounts grouped with two
// decimals where they are numbers, as they stand otherwise.
namespace accounts {

struct LedgerItemsReport
{
    QString company, title, account, from, to;
    QString openText, closeText;
    QString debitTotal, creditTotal;
    // The grid's rows, one text per column DATE to NARRATION.
    QList<QStringList> rows;
};

Result<report::Designer> ledgerItemsReport(const LedgerItemsReport& r);

} // namespace accounts
