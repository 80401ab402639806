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

} // namespace testbills
