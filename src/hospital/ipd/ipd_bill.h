#pragma once

#include "core/paise.h"

#include <QDate>
#include <QList>
#include <QString>

namespace hospital {

// One line of the IPD bill, as its screens read it once from their cells and its load
// from the stored row: the line's date (the edit screen's FROM; invalid for none), the
// time (the time the IPD bill's line was typed; the edit screen's TO, a date, as its
// cell shows it), the description (a charge, or the doctor of a visit), the quantity
// (the edit screen's NO OF DAYS), the rate and the amount in paise, the department code
// and name, and the fee mode (the edit screen's FM: "Y" for a fixed charge). A print
// formats the figures.
struct IpdLine
{
    QDate date;
    QString time;
    QString description;
    double qty = 0;
    money::Paise rate;
    money::Paise amount;
    QString deptCode;
    QString deptName;
    QString feeMode{};
    bool operator==(const IpdLine&) const = default;
};

// One receipt of the admission, as the receipts grid shows it.
struct IpdReceipt
{
    qint64 number = 0;
    QDate date;
    QString time;
    money::Paise amount;
    QString payMode;
    bool operator==(const IpdReceipt&) const = default;
};

// The IPD bill on the screen: the admission header, the dated lines from grid row 1
// down, the footer's inputs and the receipts of the stay. No widgets, no SQL: the form
// gathers it, the store saves it, the print stages it.
struct IpdBill
{
    QString billNo;          // as the bill number box shows it
    QDate date;              // the billing date; invalid when the box holds none
    QDate admissionDate;     // invalid when the box holds none
    QDate dischargeDate;     // invalid when the box holds none: a patient still in the ward

    QString ipdNo;
    QString bed;
    QString ward;
    QString block;
    QString name;
    QString fatherName;
    QString feeCategory;
    QString admissionType;
    QString admissionTime;
    QString dischargeTime;
    QString ageSex;
    QString mobile;
    QString doctor;
    QString address1, address2;

    QList<IpdLine> lines;

    // The footer: "Disc %" (every digit typed; a percent not above 0 is no discount)
    // and "FINE", the extra amount, to the paisa.
    double discountPercent = 0;
    money::Paise fine;
    QString payMode;         // the payment account of a reloaded bill, stored with it
    QString bank;
    QString chequeNo;
    QString chequeDate;

    QList<IpdReceipt> receipts; // the receipts of the stay, for the print
};

// The figures of the footer, worked out from the counted lines, the discount percent,
// the fine and the receipts. Amounts are paise; the net amount is whole rupees. The
// discount percent stays as typed, every digit kept, for the totals row keeps it so.
struct IpdFigures
{
    money::Paise total;         // the counted lines' amounts
    double discountPercent = 0; // "Disc %" when above 0, else 0
    money::Paise discount;      // total times percent over 100
    money::Paise fine;          // "FINE", the extra amount
    money::Paise net;           // whole rupees
    money::Paise rounding;      // what making the net whole added (or, below 0, took off)
    money::Paise payment;       // the receipts of the stay
    money::Paise dues;          // net less payment
};

} // namespace hospital
