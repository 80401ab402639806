#pragma once

#include "common/grid/cellread.h"

#include "core/paise.h"
#include "core/result.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include <QStringList>

namespace hospital {

// The cells of one line of the lab bill's test grid, as the grid shows them.
enum LabCol {
    TEST_NAME, QTY, RATE, AMOUNT, TS_CODE, GS_CODE, TS_TYPE, T_CODE, DRCP, DLINE, TEST_HEADING, TEST_GROUP,
    T_G_CODE, SHORT_DES, TEST_PLACE, LabColumns
};

// One line of the test grid, its cells read once when the line is made: the texts as
// the grid shows them, the quantity and the line number as numbers, the rate and the
// amount in paise (each cell read whole, digit grouping passed over, none below 0), the
// group code in whole numbers. The store, the total and the print use only these.
struct LabLine
{
    LabLine() = default;
    // The line of those cells (LabColumns texts, in grid order; missing ones empty), each
    // figure read whole by the one cell reader, or the refusal that names the column and
    // the text of a cell that is no figure ("12x", "-5"). The only way a line is made: a
    // text the program wrote into a cell passes the same reader.
    static Result<LabLine> read(const QStringList& cells);

    QString testName;
    double qty = 0;
    money::Paise rate;
    money::Paise amount;
    QString tsCode, gsCode, tsType, tCode, drcp;
    double dline = 0;
    QString heading, group;
    qint64 groupCode = 0;
    QString shortDescription;
    QString place;
    bool operator==(const LabLine&) const = default;
};

// The cells of a line as the grid shows them (LabColumns texts): LabLine::read of them
// gives the line again.
QStringList labLineCells(const LabLine& line);

// The bill's lines end at a test named exactly "END" or "end"; above it a line is a
// test of the bill when it names a test and its amount is above 0. The total, the
// stored lines and the print cover these lines and no others.
// A line's amount worked out from its quantity (to two places) and rate, exactly in
// paise: a tenth of a rupee added, then to whole rupees, an exact half to the even one
// (2.40 gives 2, 1.40 gives 2). None when it lies beyond what paise can
// count, far past the one limit (the caller refuses it by the quantity times the rate).
std::optional<money::Paise> labLineAmount(double qty, money::Paise rate);

bool endsLabLines(const LabLine& line);
bool isLabTestLine(const LabLine& line);
// The tests of the bill: its test lines above the end mark, in grid order.
QList<LabLine> labTests(const QList<LabLine>& lines);
// The refusal of the first test of the bill that has an amount but no quantity (QTY
// empty or 0), naming its line as the grid numbers it ("LINE 2 HAS AN AMOUNT BUT NO
// QUANTITY"); empty when every test holds one. The amount stays the clerk's: a typed
// amount over the quantity at the rate is kept, but never "0 x 325.25 = 325.25".
// `row`, when given, gets the line's index. The screen's save and the store refuse by it.
QString labQuantityRefusal(const QList<LabLine>& lines, int* row = nullptr);
// The short descriptions of the tests, each followed by a comma.
QString labDescriptions(const QList<LabLine>& lines);

// The bill's figures, worked out from its tests and its footer amounts: what the
// footer shows, the store writes and the print prints. The net is money to the paisa:
// the total less the discount, plus the collection charge. With nothing paid the whole
// net is due; a payment above the net leaves a refund and nothing due.
struct LabFigures
{
    money::Paise total;   // the tests' amounts
    money::Paise outside; // the amounts of the tests done outside
    money::Paise discount;
    money::Paise charge;
    money::Paise net;
    money::Paise paid;
    money::Paise due;
    money::Paise refund;
    bool operator==(const LabFigures&) const = default;
};
LabFigures labFigures(const QList<LabLine>& lines, money::Paise discount, money::Paise charge, money::Paise paid);

// The footer's amount boxes read as the footer reads them, each by the cell reader: a
// box read as 0 or less holds none and is to show "0"; a box that is not wholly an
// amount ("12a") holds none, keeps its text and is refused; a discount and a charge
// are money, to the paisa as typed.
struct LabFooterEntry
{
    money::Paise discount, charge, paid;
    bool discountBoxZero = false, chargeBoxZero = false, paidBoxZero = false;
    // The refusal of the first box whose text is no amount ("12x", "-5"), naming the box
    // and the text; empty when every box reads. A save takes no footer with one.
    QString refusal;
};
// The footer boxes as their refusals name them.
inline const QString LabDiscountBox = QStringLiteral("DISCOUNT");
inline const QString LabChargeBox = QStringLiteral("COLLECTION CHARGE");
inline const QString LabPaidBox = QStringLiteral("AMOUNT PAID");
LabFooterEntry readLabFooter(const cellreader::Reading& discount, const cellreader::Reading& charge,
                             const cellreader::Reading& paid);
// The same of the three texts, each read as its box reads it.
LabFooterEntry readLabFooter(const QString& discount, const QString& charge, const QString& paid);

// The age box as its refusals name it. The age is kept as typed, a blank when empty,
// and must be a whole number: the refusal of one that is not ("4x"), naming the box and
// the text, or empty when it reads.
inline const QString LabAgeBox = QStringLiteral("AGE");
QString labAgeRefusal(const QString& age);

// The footer's figures as they stand on the bill: a figure the bill does not show (a
// discount with its box at 0, no collection charge, a due once paid in full) is none.
// `discountShown`: the discount box holds a discount (a box that is not wholly a number
// shows none).
struct LabFooterShown
{
    std::optional<money::Paise> total, discount, charge, net, due, refund;
};
LabFooterShown labFooterShown(const LabFigures& figures, bool discountShown);
// The footer's labels of the figures, on the screen and on the print alike: every
// figure in the one money text, a figure the bill does not show empty.
struct LabFooterTexts
{
    QString total, discount, charge, net, due, refund;
};
LabFooterTexts labFooterTexts(const LabFigures& figures, bool discountShown);

// The lab bill: header boxes as typed, the grid's lines from line 1 down, the footer's
// discount, collection charge and payment. Every other figure is worked out from them
// (figures()). No widgets, no SQL: the form gathers it, the store writes it, the print
// prints it.
struct LabBill
{
    qint64 billNo = 0; // the number box read as a number (billload::typedNumber)
    QDate date;
    QDate medDate;
    // The time of day the bill is stored at, "hh:mm:ss"; the store's own when empty.
    QString time;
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
    QString descriptions; // the short descriptions of the tests, each with a comma

    QList<LabLine> lines;

    money::Paise discount; // the discount box, rupees
    money::Paise charge;   // the collection charge box
    money::Paise paid;     // the amount-paid box

    QString user;
    QString userType;

    LabFigures figures() const { return labFigures(lines, discount, charge, paid); }
};

} // namespace hospital
