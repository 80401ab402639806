#include "hospital/lab/lab_bill.h"

#include "common/billfoot/billfoot.h"
#include "core/money.h"
#include "core/numtext.h"

namespace hospital {

namespace {

// The number a cell's text begins with, digit grouping passed over ("1,250" is 1250):
// the grid's cell reader took no other text into a number cell. 0 for none.
double cellNumber(const QString& text)
{
    const auto n = numtext::scanNumber(text, numtext::Reading::Grouped);
    return n ? n->value : 0;
}
money::Paise cellAmount(const QString& text) { return money::Paise::fromRupees(qMax(cellNumber(text), 0.0)); }

// A footer box's number: the number its text begins with.
money::Paise boxAmount(double value) { return value > 0 ? money::Paise::fromRupees(value) : money::Paise(); }

} // namespace

LabLine::LabLine(const QStringList& c)
    : testName(c.value(TEST_NAME)),
      qty(cellNumber(c.value(QTY))),
      rate(cellAmount(c.value(RATE))),
      amount(cellAmount(c.value(AMOUNT))),
      tsCode(c.value(TS_CODE)),
      gsCode(c.value(GS_CODE)),
      tsType(c.value(TS_TYPE)),
      tCode(c.value(T_CODE)),
      drcp(c.value(DRCP)),
      dline(cellNumber(c.value(DLINE))),
      heading(c.value(TEST_HEADING)),
      group(c.value(TEST_GROUP)),
      groupCode(qint64(numtext::roundHalfEven(cellNumber(c.value(T_G_CODE))))),
      shortDescription(c.value(SHORT_DES)),
      place(c.value(TEST_PLACE))
{
}

bool endsLabLines(const LabLine& line)
{
    return line.testName == QLatin1String("END") || line.testName == QLatin1String("end");
}

bool isLabTestLine(const LabLine& line)
{
    // A name of one blank is how the store keeps an empty one: no test either.
    return line.amount.isPositive() && !line.testName.isEmpty() && line.testName != QLatin1String(" ");
}

QList<LabLine> labTests(const QList<LabLine>& lines)
{
    QList<LabLine> out;
    for (const LabLine& l : lines) {
        if (endsLabLines(l))
            break;
        if (isLabTestLine(l))
            out.append(l);
    }
    return out;
}

QString labDescriptions(const QList<LabLine>& lines)
{
    QString out;
    for (const LabLine& l : labTests(lines))
        out += l.shortDescription + QLatin1Char(',');
    return out;
}

LabFigures labFigures(const QList<LabLine>& lines, money::Paise discount, money::Paise charge, money::Paise paid)
{
    LabFigures f;
    for (const LabLine& l : labTests(lines)) {
        f.total += l.amount;
        if (l.place.trimmed() == QLatin1String("OUTSIDE"))
            f.outside += l.amount;
    }
    f.discount = discount;
    f.charge = charge;
    f.paid = paid;
    f.net = f.total - discount + charge;
    if (!paid.isPositive())
        f.due = f.net;
    else if (paid < f.net)
        f.due = f.net - paid;
    else
        f.refund = paid - f.net;
    return f;
}

LabFooterEntry readLabFooter(const QString& discount, const QString& charge, const QString& paid)
{
    LabFooterEntry e;
    if (numtext::val(discount) > 0)
        // "12a" passes the test but holds no discount.
        e.discount = money::Paise::fromRupees(qMax(numtext::number(discount).value_or(0), 0.0));
    else
        e.discountBoxZero = true;
    e.charge = boxAmount(numtext::val(charge));
    e.chargeBoxZero = e.charge.isZero();
    // Read whole, as the box's reader reads it ("1,000" is 1000); a text the reader
    // refuses pays nothing.
    e.paid = boxAmount(money::typed(paid).value_or(0));
    e.paidBoxZero = e.paid.isZero();
    return e;
}

LabFooterTexts labFooterTexts(const LabFigures& f, bool discountShown)
{
    const auto hashes = [](money::Paise p) { return billfoot::hashesPlain(p.rupees()); };
    LabFooterTexts t;
    t.total = money::plainText(f.total);
    if (discountShown)
        t.LBLDISAMT = hashes(f.discount);
    if (f.charge.isPositive())
        t.LBLCOL_CH = hashes(f.charge);
    t.LBLDISTOT = hashes(f.net);
    if (!f.paid.isPositive())
        t.lbldue = money::plainText(f.net);
    else if (f.due.isPositive())
        t.lbldue = hashes(f.due);
    else if (f.refund.isPositive())
        t.lblrefund = hashes(f.refund);
    return t;
}

} // namespace hospital
