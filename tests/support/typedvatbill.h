#pragma once

#include "trading/bill/bill_document.h"
#include "trading/bill/bill_store.h"
#include "trading/vat/vat_bill.h"
#include "typedlines.h"

#include <QDate>

// A VAT bill as the VAT screen holds it: a purchase until it is saved as another kind,
// and the same bill as a bill of another VAT kind (its boxes, rows and charges, its rows
// read again by that kind's rule), as the one screen is configured for each kind.
namespace testbills {

inline trading::BillDocument vatBill() { return trading::BillDocument(trading::vatPurchase().store); }

inline trading::BillDocument ofKind(trading::BillDocument b, const trading::VatKind& kind)
{
    setRows(b, b.bill(), kind.store);
    return b;
}

// The footer's boxes as typed: each number box's text is read by the reader the screen
// declares for it and handed down as the screen hands it.
struct VatTexts
{
    QString disc, cst, freightSign, freight;
    qint64 payment = 0;
    double lastDisc = 0;
    QString lastSign = QStringLiteral("-");
};

inline trading::VatEntry entryOf(const VatTexts& t)
{
    using cellreader::Typed;
    return {cellreader::read(t.disc, QStringLiteral("DISC %"), Typed::Discount),
            cellreader::read(t.cst, QStringLiteral("VAT %"), Typed::Percent),
            t.freightSign,
            cellreader::read(t.freight, QStringLiteral("FREIGHT")),
            t.payment,
            t.lastDisc,
            t.lastSign};
}

// The footer's boxes as the screen reads them into the bill's charges.
inline void setEntry(trading::BillDocument& b, const VatTexts& texts)
{
    b.setCharges(trading::readVatCharges(entryOf(texts)));
}

// A VAT bill of `kind` to `party` (the address MAIN ROAD only): PAINT 2 at 500 (5 %),
// net 1,050, `payment` of it paid from `payAccount`, dated 02/06/2025, proposed as 1.
inline trading::BillDocument paintBill(const trading::VatKind& kind, const char* party, qint64 payment,
                                       const char* payAccount = "CASH")
{
    trading::BillDocument b = ofKind(vatBill(), kind);
    b.proposedNo = 1;
    b.date = QDate(2025, 6, 2);
    b.party() = trading::Party{party, "MAIN ROAD", "", "", "", "", "", "", "", "", ""};
    setItems(b, trading::vatItems({{"PAINT", "2", "500.00", "1,000.00", "5", ""}}));
    setEntry(b, VatTexts{"", "", "+", "", payment, 0});
    b.payAccount = QLatin1String(payAccount);
    return b;
}

} // namespace testbills
