#pragma once

#include "common/form/keys/callertag.h"
#include "common/reportform/reporttable.h"
#include "core/result.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <cstdint>
#include <optional>

// The voucher list: the lines of one kind of voucher dated within a period, one row per
// line, each voucher's date and number on its first line only, a separator row between
// two vouchers, and the period's debit and credit totals.
namespace voucherlist {

enum class Kind { Payment, Receive, Journal, Contra };

struct KindInfo
{
    Kind kind;
    CallerTag callerTag; // the caller tag that asks for this kind
    QString title;     // the list's title
    QString table;     // the year table's base name
    QString target;    // the entry form Enter opens
};

// The kind a caller tag asks for; none for another tag.
std::optional<KindInfo> kindFor(CallerTag callerTag);

struct Line
{
    qint64 billNo = 0;
    QDate date;
    QString account;
    double debit = 0, credit = 0;
    QString reference; // M_VOUCHER; null when the line has none
    QString narration;
    bool operator==(const Line&) const = default;
};

// The lines of the kind's year table dated from `from` to `to`, both days included, in
// voucher number order; within a voucher, payment, journal and contra lines come in
// ascending credit (debit lines first), receive lines as stored. The receive kind lists
// the receipt vouchers' lines only (those with an account), not the receipts against
// bills that share the table. A missing table or a failing statement fails.
Result<QList<Line>> lines(QSqlDatabase db, int16_t year, Kind kind, const QDate& from, const QDate& to);

// The grid's column headings, from "DATE" on.
QStringList headings();

// The list as its form shows it: the title, "FROM <start> TO <end>" with the two box
// texts as they stand, the rows, and the debit and credit totals, every amount in the
// one money text (12,34,567.50; 0.50; 0.00); a line without a reference shows " ".
reporttable::Report report(const KindInfo& kind, const QList<Line>& lines, const QString& fromText,
                           const QString& toText, double* debitTotal = nullptr, double* creditTotal = nullptr);

// The voucher number a row hands over: the number in its number column when above 0
// (a voucher's first line), else 0 (a later line, a separator row, no row); a number
// cell that reads no figure is refused.
Result<qint64> rowVoucherNumber(const reporttable::Table& table, int row);

} // namespace voucherlist
