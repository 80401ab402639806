#pragma once

#include "common/billfoot/billfoot.h"
#include "core/paise.h"

#include <QDate>
#include <QList>
#include <QString>

namespace hospital {

// One line of the OPD bill's charge grid: the cells as the grid shows them ("1,200.00"),
// which is what a print shows, and their figures, read from those texts once when the
// line is made (by the screen or the load). The store and the page's figures use only
// the figures.
struct OpdLine
{
    OpdLine() = default;
    // The line of those cells: each figure the number its text starts with (digit
    // grouping passed over), none below 0; the rate and the amount to the paisa.
    OpdLine(QString charge, QString qty, QString rate, QString amount, QString tax);

    QString charge; // the charge's name
    QString qty;
    QString rate;
    QString amount;
    QString tax;    // the tax marker

    double quantity = 0;
    money::Paise ratePaise;
    money::Paise amountPaise;
    double taxRate = 0;
    bool operator==(const OpdLine&) const = default;
};

// The OPD bill on the screen: header boxes, the charge lines from grid row 1 (the
// doctor's consultancy line) down, and the footer's values. No widgets, no SQL: the
// form gathers it, the save stores it, the print stages it.
struct OpdBill
{
    qint64 billNo = 0; // the number box read as a number (billload::typedNumber)
    QDate date;
    // The time of day the bill was stored at; empty for a bill not saved yet.
    QString time;

    QString name;
    QString ageSex;
    QString address1, address2, address3;
    QString mobile;
    QString weight;
    QString bloodPressure;
    QString doctor;

    QList<OpdLine> lines;

    // The footer as typed or stored; every other figure is worked out from the lines
    // and these (figures()).
    double discountPercent = 0; // every digit
    money::Paise extra;         // added after the discount, to the paisa
    QString payMode;            // the payment account
    money::Paise paid;          // as typed; the figures take it in whole rupees
    QString remarks;
    // The signed-in user who saves the bill, stored with it so the registers can filter by it.
    QString user;

    // The bill's figures: the total of its lines' amounts, the discount, the net amount in
    // whole rupees with its rounding, the payment taken and the dues. The screen's footer,
    // the store and the print show these.
    billfoot::Figures figures() const;
    // The sum of the lines' amounts to the paisa: the lines the save stores (a line it
    // passes over has no amount).
    static money::Paise linesTotal(const QList<OpdLine>& lines);
    bool operator==(const OpdBill&) const = default;
};

} // namespace hospital
