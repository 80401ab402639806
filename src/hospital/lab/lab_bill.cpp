#include "hospital/lab/lab_bill.h"

#include "common/billfoot/billfoot.h"
#include "common/grid/cellread.h"
#include "core/money.h"
#include "core/numtext.h"

namespace hospital {

namespace {

// A cell's number read whole, digit grouping passed over ("1,250" is 1250); 0 for a
// text that is no number ("12x" is none, never 12): the grid's cell reader takes no
// other text into a number cell, and LabLine::read refuses one.
double cellNumber(const QString& text) { return numtext::number(text).value_or(0); }
money::Paise cellAmount(const QString& text) { return money::Paise::fromRupees(qMax(cellNumber(text), 0.0)); }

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

Result<LabLine> LabLine::read(const QStringList& cells)
{
    for (const auto& [column, what] : {std::pair{QTY, "QTY"}, {RATE, "RATE"}, {AMOUNT, "AMOUNT"}})
        if (!money::typedUnsigned(cells.value(column)))
            return Status::refusal(money::refusal(QLatin1String(what), cells.value(column)));
    return LabLine(cells);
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
    // Each box is read whole by the cell reader: a box whose text is no amount ("12x",
    // "-5") holds none and keeps its text for the refusal, never read as 12 nor shown
    // as "0"; a box read as 0 or less holds none and shows "0".
    LabFooterEntry e;
    const auto box = [&e](const QString& text, const QString& what, money::Paise& amount, bool& zero) {
        const cellreader::Reading r = cellreader::read(text, what);
        if (!r.ok()) {
            if (e.refusal.isEmpty())
                e.refusal = r.refusal;
            return;
        }
        if (r.value > 0)
            amount = money::Paise::fromRupees(r.value);
        zero = !amount.isPositive();
    };
    box(discount, LabDiscountBox, e.discount, e.discountBoxZero);
    box(charge, LabChargeBox, e.charge, e.chargeBoxZero);
    box(paid, LabPaidBox, e.paid, e.paidBoxZero);
    return e;
}

QString labAgeRefusal(const QString& age) { return cellreader::read(age, LabAgeBox, cellreader::Typed::Count).refusal; }

LabFooterTexts labFooterTexts(const LabFigures& f, bool discountShown, LabTextsFor where)
{
    const bool screen = where == LabTextsFor::Screen;
    const auto hashes = [screen](money::Paise p) {
        return screen ? numtext::moneyText(p) : billfoot::hashesPlain(p.rupees());
    };
    const auto plain = [screen](money::Paise p) { return screen ? numtext::moneyText(p) : money::plainText(p); };
    LabFooterTexts t;
    t.total = plain(f.total);
    if (discountShown)
        t.discount = hashes(f.discount);
    if (f.charge.isPositive())
        t.charge = hashes(f.charge);
    t.net = hashes(f.net);
    if (!f.paid.isPositive())
        t.due = plain(f.net);
    else if (f.due.isPositive())
        t.due = hashes(f.due);
    else if (f.refund.isPositive())
        t.refund = hashes(f.refund);
    return t;
}

} // namespace hospital
