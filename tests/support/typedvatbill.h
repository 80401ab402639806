#pragma once

#include "trading/bill/bill_document.h"
#include "trading/bill/bill_store.h"
#include "trading/vat/vat_bill.h"

// A VAT bill as the VAT screen holds it: a purchase until it is saved as another kind,
// and the same bill as a bill of another VAT kind (its boxes, rows and charges, its rows
// read again by that kind's rule), as the one screen is configured for each kind.
namespace testbills {

inline trading::BillDocument vatBill() { return trading::BillDocument(trading::vatPurchase().store); }

inline trading::BillDocument ofKind(trading::BillDocument b, const trading::VatKind& kind)
{
    b.setKind(kind.store);
    return b;
}

// The footer's boxes as the screen reads them into the bill's charges.
inline void setEntry(trading::BillDocument& b, const trading::VatEntry& entry)
{
    b.setCharges(trading::readVatCharges(entry));
}

} // namespace testbills
