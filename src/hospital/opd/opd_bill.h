#pragma once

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
// doctor's consultancy line) down, and the footer's totals. No widgets, no SQL: the
// form gathers it, the save stores it, the print stages it.
struct OpdBill
{
    QString billNo;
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
