#pragma once

#include "core/result.h"
#include "db/tx.h"

#include <QString>

// The year table LEDGER_MONTHS: per account name, m_group and month of LRDATE, the
// debit and credit totals of the year's LEDGER in whole paise, kept by triggers on
// LEDGER (declared with LEDGER in the schema). The expressions here are the one
// definition of a row's key and amounts, shared by the triggers, the refill and the
// reports that add a partial month from LEDGER itself.
namespace ledgermonths {

inline const QString Base = QStringLiteral("LEDGER_MONTHS");

// A LEDGER amount column as whole paise: round(amount * 100), Null as 0.
QString paiseSql(const QString& column);
// The month key of a LEDGER date column: the first seven characters ("2025-04") of the
// ISO date; a Null date gets "~", which sorts after every month, so it never counts as
// before any day (as a Null date never compares).
QString monthSql(const QString& column);
// A text key column: Null as the empty text.
QString keySql(const QString& column);

// The CREATE TRIGGER statements of LEDGER ({table}, {year} as schema::Table::triggers).
QStringList ledgerTriggers();

// Works the year's totals out again from its LEDGER rows (the upgrade of a year made
// before the totals were kept). A year without LEDGER is left alone.
Status refill(db::Tx& tx, int yearCode);

} // namespace ledgermonths
