#pragma once

#include "core/paise.h"

#include <QDate>
#include <QList>
#include <QString>

namespace hospital {

// One row of the IPD bill's grid, cells as the grid shows them: the line date as
// "dd/mm/yyyy", the time, the description (a charge, or the doctor of a visit), the
// quantity, rate and amount texts, the department code and name. On the edit screen
// the date is the line's FROM, the time its TO text and the quantity its count; the
// fee mode is the edit screen's FM ("Y" for a fixed yearly charge).
struct IpdLine
{
    QString date;
    QString time;
    QString description;
    QString qty;
    QString rate;
    QString amount;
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
    QDate dischargeDate;     // invalid when the box holds none: today's date is stored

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

    // The footer: "Disc %" and "FINE" (the extra amount), each the leading number of
    // its box (0 for none; a discount percent not above 0 is no discount).
    double discountPercent = 0;
    double fine = 0;
    QString payMode;         // the payment account of a reloaded bill, stored with it
    QString bank;
    QString chequeNo;
    QString chequeDate;

    QList<IpdReceipt> receipts; // the receipts of the stay, for the print
};

// The figures of the footer, worked out from the counted lines, the discount percent,
// the fine and the receipts. Amounts are paise; the net amount is whole rupees. The
// discount percent and the fine stay as typed, every digit kept, for the totals row
// keeps them so; the net counts the fine to the paisa.
struct IpdFigures
{
    money::Paise total;         // the counted lines' amounts
    double discountPercent = 0; // the leading number of "Disc %" when above 0, else 0
    money::Paise discount;      // total times percent over 100
    double fine = 0;            // the leading number of "FINE"
    money::Paise net;           // whole rupees
    money::Paise rounding;      // what making the net whole added (or, below 0, took off)
    money::Paise payment;       // the receipts of the stay
    money::Paise dues;          // net less payment
};

} // namespace hospital
