#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace hospital {

// The cells of one line of the lab bill's test grid, as the grid shows them.
enum LabCol {
    TEST_NAME, QTY, RATE, AMOUNT, TS_CODE, GS_CODE, TS_TYPE, T_CODE, DRCP, DLINE, TEST_HEADING, TEST_GROUP,
    T_G_CODE, SHORT_DES, TEST_PLACE, LabColumns
};
using LabLine = QStringList;

// The lab bill on the screen: header boxes as typed, the grid's lines from line 1 down
// (each LabColumns texts), the footer as the footer arithmetic left it. No widgets, no
// SQL: the form gathers it, the store writes it, the print reads the stored rows.
struct LabBill
{
    QString billNo;
    QDate date;
    QDate medDate;
    QString ref;
    QString mobile;
    QString patientType;
    QString salutation;
    QString name;
    QString age;
    QString ageSex;
    QString uhid;
    QString doctor;
    QString referrer;
    QString descriptions; // the short descriptions of the counted lines, each with a comma

    QList<LabLine> lines;

    QString total;        // the total box
    QString discount;     // the discount box, rupees
    double discountAmount = 0; // the discount in rupees, to the paisa
    QString charge;       // the collection charge box
    QString net;          // the net amount label
    QString paid;         // the amount-paid box
    QString due;          // the amount-due label
    QString refund;       // the refund label
    double outsideTotal = 0;

    QString user;
    QString userType;
};

} // namespace hospital
