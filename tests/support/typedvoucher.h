#pragma once

#include "accounts/vouchers/voucher.h"

#include <gtest/gtest.h>

// A voucher typed in, as its screen reads the cells: the texts as a clerk types them,
// read once into the voucher the stores take. A text the screen would refuse fails the
// test where it is read.
inline accounts::Voucher typedVoucher(const accounts::VoucherKind& kind, const accounts::VoucherSheet& sheet)
{
    const auto v = accounts::readVoucher(kind, sheet);
    EXPECT_TRUE(v.ok()) << v.error().toStdString();
    return v ? *v : accounts::Voucher{};
}

#include "accounts/vouchers/receipt_voucher.h"
#include "accounts/vouchers/voucher_store.h"

// The voucher screen's SAVE in short: the sheet read as the screen's gathering reads it,
// then stored; a refusal of the reading is the save's.
inline Result<accounts::SavedVoucher> saveSheet(db::Tx& tx, const accounts::VoucherKind& kind,
                                                const accounts::VoucherYear& year, const accounts::VoucherSheet& sheet,
                                                billnumber::LoadedFrom from)
{
    const auto v = accounts::readVoucher(kind, sheet);
    if (!v)
        return v.status();
    return accounts::saveVoucher(tx, kind, year, *v, from);
}

// The receipt screen as it stands: its voucher's boxes and grid, the bank boxes and the
// paying account's address.
struct ReceiptSheet
{
    accounts::VoucherSheet voucher;
    QString bank, bankDate, add1, add2;
};

inline Result<accounts::SavedReceiptVoucher> saveReceiptSheet(db::Tx& tx, const accounts::VoucherYear& year,
                                                              const ReceiptSheet& sheet, billnumber::LoadedFrom from)
{
    const auto r = accounts::readReceiptVoucher(sheet.voucher, sheet.bank, sheet.bankDate, sheet.add1, sheet.add2);
    if (!r)
        return r.status();
    return accounts::saveReceiptVoucher(tx, year, *r, from);
}

// Print lines from the six cells D/C to NARRATION as the grid shows them.
inline QList<accounts::VoucherLine> printLines(const QList<QStringList>& rows)
{
    QList<accounts::VoucherCells> cells;
    for (const QStringList& r : rows)
        cells.append({r.value(0), r.value(1), r.value(2), r.value(3), r.value(4), r.value(5), QString()});
    return accounts::linesShown(cells).value();
}
