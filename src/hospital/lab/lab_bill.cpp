#include "hospital/lab/lab_bill.h"

#include "common/grid/cellread.h"
#include "core/money.h"
#include "core/numtext.h"

#include <cmath>
#include <limits>

namespace hospital {

Result<LabLine> LabLine::read(const QStringList& c)
{
    LabLine l;
    // QTY, RATE and AMOUNT are amounts; the line number and the group code are figures
    // the charge master's pick writes. An empty cell reads 0.
    // Each by the one cell reader, as the grid's columns read them: "0.001" goes beyond
    // the paisa, "-5" is below 0, never rounded or cut.
    double amounts[3] = {};
    for (int i = 0; const auto& [column, what] : {std::pair{QTY, "QTY"}, {RATE, "RATE"}, {AMOUNT, "AMOUNT"}}) {
        const cellreader::Reading r = cellreader::read(c.value(column), QLatin1String(what));
        if (!r.ok())
            return Status::refusal(r.refusal);
        amounts[i++] = *r.figure();
    }
    const cellreader::Reading dline = cellreader::readFigure(c.value(DLINE), QStringLiteral("DLINE"));
    const cellreader::Reading group = cellreader::readFigure(c.value(T_G_CODE), QStringLiteral("T_G_CODE"));
    for (const cellreader::Reading* r : {&dline, &group})
        if (!r->ok())
            return Status::refusal(r->refusal);
    l.testName = c.value(TEST_NAME);
    l.qty = amounts[0];
    l.rate = money::Paise::fromRupees(amounts[1]);
    l.amount = money::Paise::fromRupees(amounts[2]);
    l.tsCode = c.value(TS_CODE);
    l.gsCode = c.value(GS_CODE);
    l.tsType = c.value(TS_TYPE);
    l.tCode = c.value(T_CODE);
    l.drcp = c.value(DRCP);
    l.dline = *dline.figure();
    l.heading = c.value(TEST_HEADING);
    l.group = c.value(TEST_GROUP);
    l.groupCode = qint64(numtext::roundHalfEven(*group.figure()));
    l.shortDescription = c.value(SHORT_DES);
    l.place = c.value(TEST_PLACE);
    return l;
}

QStringList labLineCells(const LabLine& l)
{
    QStringList c(LabColumns);
    c[TEST_NAME] = l.testName;
    c[QTY] = numtext::plainNumber(l.qty);
    c[RATE] = numtext::moneyText(l.rate);
    c[AMOUNT] = numtext::moneyText(l.amount);
    c[TS_CODE] = l.tsCode;
    c[GS_CODE] = l.gsCode;
    c[TS_TYPE] = l.tsType;
    c[T_CODE] = l.tCode;
    c[DRCP] = l.drcp;
    c[DLINE] = numtext::plainNumber(l.dline);
    c[TEST_HEADING] = l.heading;
    c[TEST_GROUP] = l.group;
    c[T_G_CODE] = QString::number(l.groupCode);
    c[SHORT_DES] = l.shortDescription;
    c[TEST_PLACE] = l.place;
    return c;
}

std::optional<money::Paise> labLineAmount(double qty, money::Paise rate)
{
    // The quantity in hundredths (the cell reader takes no more places), times the rate
    // in paise: the amount in hundredths of a paisa, with no double in between.
    const __int128 hundredths = std::llround(qty * 100.0);
    const __int128 product = hundredths * __int128(rate.count());
    // A tenth of a rupee added, then to the whole rupee, an exact half to the even one.
    const __int128 size = (product < 0 ? -product : product) + 1000;
    __int128 rupees = size / 10000;
    if (const __int128 rest = size % 10000; rest > 5000 || (rest == 5000 && rupees % 2 != 0))
        ++rupees;
    if (rupees > __int128(std::numeric_limits<qint64>::max() / 100))
        return std::nullopt;
    return money::Paise::wholeRupees(qint64(product < 0 ? -rupees : rupees));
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

QString labQuantityRefusal(const QList<LabLine>& lines, int* row)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (endsLabLines(lines[i]))
            break;
        if (isLabTestLine(lines[i]) && !(lines[i].qty > 0)) {
            if (row)
                *row = i;
            return QStringLiteral("LINE %1 HAS AN AMOUNT BUT NO QUANTITY").arg(i + 1);
        }
    }
    return {};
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
    return readLabFooter(cellreader::read(discount, LabDiscountBox), cellreader::read(charge, LabChargeBox),
                         cellreader::read(paid, LabPaidBox));
}

LabFooterEntry readLabFooter(const cellreader::Reading& discount, const cellreader::Reading& charge,
                             const cellreader::Reading& paid)
{
    // Each box is read whole by the cell reader: a box whose text is no amount ("12x",
    // "-5") holds none and keeps its text for the refusal, never read as 12 nor shown
    // as "0"; a box read as 0 or less holds none and shows "0".
    LabFooterEntry e;
    const auto box = [&e](const cellreader::Reading& r, money::Paise& amount, bool& zero) {
        if (!r.ok()) {
            if (e.refusal.isEmpty())
                e.refusal = r.refusal;
            return;
        }
        if (*r.figure() > 0)
            amount = money::Paise::fromRupees(*r.figure());
        zero = !amount.isPositive();
    };
    box(discount, e.discount, e.discountBoxZero);
    box(charge, e.charge, e.chargeBoxZero);
    box(paid, e.paid, e.paidBoxZero);
    return e;
}

QString labAgeRefusal(const QString& age) { return cellreader::read(age, LabAgeBox, cellreader::Typed::Count).refusal; }

LabFooterShown labFooterShown(const LabFigures& f, bool discountShown)
{
    LabFooterShown s;
    s.total = f.total;
    if (discountShown)
        s.discount = f.discount;
    if (f.charge.isPositive())
        s.charge = f.charge;
    s.net = f.net;
    if (!f.paid.isPositive())
        s.due = f.net;
    else if (f.due.isPositive())
        s.due = f.due;
    else if (f.refund.isPositive())
        s.refund = f.refund;
    return s;
}

LabFooterTexts labFooterTexts(const LabFigures& f, bool discountShown)
{
    const auto text = [](const std::optional<money::Paise>& p) { return p ? numtext::moneyText(*p) : QString(); };
    const LabFooterShown s = labFooterShown(f, discountShown);
    return {text(s.total), text(s.discount), text(s.charge), text(s.net), text(s.due), text(s.refund)};
}

} // namespace hospital
