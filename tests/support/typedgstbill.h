#pragma once

#include "trading/bill/bill_document.h"
#include "trading/bill/bill_store.h"
#include "trading/bill/trading_store.h"
#include "typedlines.h"

#include <QDate>
#include <QString>

// A GST trading bill as its screen holds it before SAVE reads it: what the boxes hold
// and the rows' texts. A test fills it as the clerk's keys would, then hands the save
// what the screen hands it: the bill read from its rows by the kind's rule.
namespace testbills {

struct TypedGstBill
{
    qint64 proposedNo = 0;
    QDate date;
    QString time;
    trading::TradingBill bill;
    QString partyBill;
    QString payAccount;
    qint64 payment = 0; // whole rupees, as the payment box keeps them
};

inline trading::BillDocument read(const TypedGstBill& t, const trading::TradingKind& kind)
{
    trading::BillDocument b = billOf(kind, t.bill, {.payment = money::Paise::wholeRupees(t.payment)});
    b.proposedNo = t.proposedNo;
    b.date = t.date;
    b.time = t.time;
    b.partyBill = t.partyBill;
    b.payAccount = t.payAccount;
    return b;
}

// Bill 1 of 02/06/2025 of `kind` to `party`: PEN 3 at 100 (9 + 9 %), net 354, `payment`
// of it paid from `payAccount`.
inline trading::BillDocument penBill(const trading::TradingKind& kind, const char* taxClass, const char* party,
                                     const char* payAccount, qint64 payment)
{
    using namespace trading;
    TypedGstBill b;
    b.proposedNo = 1;
    b.date = QDate(2025, 6, 2);
    b.bill.taxClass = QLatin1String(taxClass);
    b.bill.party = Party{party, "MAIN ROAD", "TOWN", "", "", "", "", "", "", "", ""};
    ItemRow& r = b.bill.items[0];
    r.cell[Description] = "PEN";
    r.cell[Qty] = "3.00";
    r.cell[Rate] = "100.00";
    r.cell[Amount] = r.line.PR_EX_TX_AMT = "300.00";
    r.cell[Cgst] = r.cell[Sgst] = r.line.CGST_RATE = r.line.SGST_RATE = "9";
    r.cell[Igst] = "18";
    b.payAccount = QLatin1String(payAccount);
    b.payment = payment;
    return read(b, kind);
}

} // namespace testbills
