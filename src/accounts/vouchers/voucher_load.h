#pragma once

#include "accounts/vouchers/voucher.h"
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

} // namespace accounts
