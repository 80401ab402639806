#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace hospital {

// One line of the OPD bill's charge grid, as the grid shows it: the number cells keep
// their shown text ("1,200.00"), which is what a print shows; the save reads them as
// numbers (numtext::number).
struct OpdLine
{
    QString charge; // the charge's name
    QString qty;
    QString rate;
    QString amount;
    QString tax;    // the tax marker
    bool operator==(const OpdLine&) const = default;
};

// The OPD bill on the screen: header boxes, the charge lines from grid row 1 (the
// doctor's consultancy line) down, and the footer's totals. No widgets, no SQL: the
// form gathers it, the save stores it, the print stages it.
struct OpdBill
{
    QString billNo;
    QDate date;
    // The time of day of the last save made on this screen; empty until one is made.
    QString time;

    QString name;
    QString ageSex;
    QString address1, address2, address3;
    QString mobile;
    QString weight;
    QString bloodPressure;
    QString doctor;

    QList<OpdLine> lines;

    double total = 0;          // sum of the line amounts
    double discountPercent = 0;
    double discount = 0;
    double extra = 0;          // extra amount added after the discount
    double net = 0;            // whole rupees
    QString payMode;           // the payment account
    double paid = 0;
    double dues = 0;
    QString remarks;
    // The signed-in user who saves the bill, stored with it so the registers can filter by it.
    QString user;
    bool operator==(const OpdBill&) const = default;
};

} // namespace hospital
