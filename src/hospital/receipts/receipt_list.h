#pragma once

#include "common/reportform/reporttable.h"
#include "core/result.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <cstdint>

// The receipt list: every line of a receipt against bills in the year's RECEIVE dated
// within a period, in receipt number and then bill order; the receipt vouchers' rows
// (they name an account) are the voucher list's. A cancelled receipt's lines are listed
// and leave its total and the grand total, as they leave the ledger. A receipt's first line carries its date, number,
// payer and narration (PAY_MODE, BREMARK, DBANK and DBKDT of its DREC row, joined by
// one blank; a single blank when it has none); its further lines the description,
// amount and bill only. A receipt of two or more lines is followed by its "TOTAL" row;
// after the last, an empty row, the grand "TOTAL" and "END".
namespace receiptlist {

// The list for the period, both days included; `payer`, when it holds more than blanks,
// keeps only the receipts whose WT_NAME equals it whole. A statement that cannot run
// lists no receipt: the empty row, "TOTAL" with 0.00 and "END".
reporttable::Report report(QSqlDatabase db, int16_t year, const QDate& from, const QDate& to,
                           const QString& payer = {});

// "FROM <start> TO <end>".
QString periodLine(const QString& fromText, const QString& toText);

} // namespace receiptlist
