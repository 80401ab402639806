#pragma once

#include "accounts/posting/ledger_sums.h"

#include <QHash>
#include <QVariantList>

// What the report queries share of the ledger's totals (not for the forms).
namespace accounts {

// The key SQLite's NOCASE compares by: the ASCII letters folded to lower case.
QString nocaseKey(const QString& text);

enum class LedgerKey { Name, Group };

// The year's LEDGER totals per account name or per m_group (keyed by nocaseKey), over
// the rows dated before `day`, or on or before it when `inclusive`; an invalid day gives
// none. `filterSql` narrows the rows: a condition in which {key} stands for the key
// column, with its bound values.
Result<QHash<QString, LedgerTotals>> ledgerTotalsBy(QSqlDatabase db, int yearCode, LedgerKey key, const QDate& day,
                                                   bool inclusive, const QString& filterSql = {},
                                                   const QVariantList& filterValues = {});

// The same over every row of the year, a row without a date included.
Result<QHash<QString, LedgerTotals>> yearTotalsBy(QSqlDatabase db, int yearCode, LedgerKey key,
                                                 const QString& filterSql = {}, const QVariantList& filterValues = {});

} // namespace accounts
