#pragma once

#include "common/billfoot/billfoot.h"
#include "core/paise.h"
#include "core/result.h"

#include <QDate>
#include <QList>
#include <QString>

namespace hospital {

// One line of the OPD bill's charge grid as figures: the charge, the quantity as the
// cell reader reads it, the rate and the amount to the paisa, and the tax rate its
// marker gives. The store, the page's figures and the print use only these; a print or a
// reloaded grid formats them.
struct OpdLine
{
    OpdLine() = default;
    OpdLine(QString charge_, double quantity_, money::Paise rate_, money::Paise amount_, double taxRate_)
        : charge(std::move(charge_)), quantity(quantity_), rate(rate_), amount(amount_), taxRate(taxRate_)
    {
    }
    // The line of a grid row's cells, each read whole as an amount is read ("1,200.50";
    // an empty cell is 0), or the refusal that names the column and the text: "12x" is
    // no quantity, never 12.
    static Result<OpdLine> read(const QString& charge, const QString& qty, const QString& rate, const QString& amount,
                                const QString& tax);
    // The same for a fixed line the program or a test writes out as texts: read by read,
    // and a text it refuses stops the program naming it, as the fault it is; no screen
    // builds its lines this way (it reads them with read and shows the refusal).
    OpdLine(QString charge, const QString& qty, const QString& rate, const QString& amount, const QString& tax);

    QString charge; // the charge's name
    double quantity = 0;
    money::Paise rate;
    money::Paise amount;
    double taxRate = 0; // the tax marker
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
