#pragma once

#include "accounts/vouchers/voucher.h"
#include "common/document/deletewords.h"
#include "core/result.h"

#include <QSqlDatabase>
#include <optional>

// Reopening a stored voucher by its number, through the shared bill load configured
// with the voucher's year table.
namespace accounts {

struct LoadedVoucher
{
    Voucher voucher;        // its date and its lines in their stored order
    bool cancelled = false; // its first line carries the cancel mark
};

// The voucher of that number with its date and lines as stored (an empty narration's
// blank is empty again); nothing when none is stored. Lines come back in the order they
// were saved, without gaps.
Result<std::optional<LoadedVoucher>> loadVoucher(QSqlDatabase db, const VoucherKind& kind, int yearCode,
                                                 qint64 number);

// What a cancelled voucher says when it is opened: the number as the box shows it, a
// blank, the voucher's title and "Is Cancelled".
QString cancelledVoucherMessage(const VoucherKind& kind, const QString& numberText);

// What a delete of the voucher names under its question: its title and number, its
// amount (the sum of its debits), then each line's account, side and figure (the first
// six, and how many more). A cancelled voucher holds no money: it is named as cancelled.
deletewords::Named voucherNamed(const VoucherKind& kind, const Voucher& voucher, bool cancelled = false);
// The stored voucher of that number so named; a number none holds names the number alone.
Result<deletewords::Named> storedVoucherNamed(QSqlDatabase db, const VoucherKind& kind, int yearCode, qint64 number);

} // namespace accounts
