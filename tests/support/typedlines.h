#pragma once

#include "trading/bill/bill_document.h"
#include "trading/bill/bill_lines.h"

#include <utility>
#include <vector>

// A trading bill's rows as a screen hands them to the store: the lines read from the
// rows' texts once, as the layouts keep them, and a bill of the kind built from both. A
// test fills the rows as the clerk's keys would.
namespace testbills {

inline trading::BillLines linesOf(const trading::TradingBill& rows, const trading::TradingKind& kind)
{
    return trading::readLines(rows, kind, trading::textReaders(kind.layout));
}

inline trading::BillDocument billOf(const trading::TradingKind& kind, trading::TradingBill rows,
                                    trading::BillCharges charges = {})
{
    trading::BillLines lines = linesOf(rows, kind);
    return trading::BillDocument(kind, std::move(rows), std::move(lines), std::move(charges));
}

// A bill of `kind` with `rows` and `lines`, the boxes and charges of `b` kept.
inline trading::BillDocument rebuilt(const trading::BillDocument& b, const trading::TradingKind& kind,
                                     trading::TradingBill rows, trading::BillLines lines)
{
    trading::BillDocument n(kind, std::move(rows), std::move(lines), b.charges());
    n.proposedNo = b.proposedNo;
    n.date = b.date;
    n.time = b.time;
    n.partyBill = b.partyBill;
    n.payAccount = b.payAccount;
    n.partyBillDate = b.partyBillDate;
    n.bank = b.bank;
    n.narration = b.narration;
    n.paidByVouchers = b.paidByVouchers;
    return n;
}

// The same bill, its boxes and charges kept, holding `rows` as a bill of `kind`.
inline void setRows(trading::BillDocument& b, trading::TradingBill rows, const trading::TradingKind& kind)
{
    trading::BillLines lines = linesOf(rows, kind);
    b = rebuilt(b, kind, std::move(rows), std::move(lines));
}
// The same bill handed with other lines, its rows' texts as they stand.
inline trading::BillDocument withLines(const trading::BillDocument& b, trading::BillLines lines)
{
    return rebuilt(b, b.kind(), b.bill(), std::move(lines));
}
inline void setRows(trading::BillDocument& b, trading::TradingBill rows) { setRows(b, std::move(rows), b.kind()); }

// The same bill with these item rows.
inline void setItems(trading::BillDocument& b, std::vector<trading::ItemRow> items)
{
    trading::TradingBill rows = b.bill();
    rows.items = std::move(items);
    rows.items.resize(trading::ItemRows);
    setRows(b, std::move(rows));
}

} // namespace testbills
