/*
 * Holds the rules of a discharge summary without touching screen or database: what refuses it, how
 * blank boxes are filled, how bill figures and dues are worded, and which sections and medicines
 * count. The functions keep no state and leave the summary they are given unchanged. Several build
 * on shownFigure, blank or the sign of the dues, so a change to one of these shows in the others.
 */
#include "hospital/admission/discharge.h"

#include "hospital/ipd/ipd_print.h"

#include "core/money.h"
#include "core/numtext.h"

namespace hospital {

namespace {

bool blank(const QString& text) { return text.trimmed().isEmpty(); }

void fillBlank(QString& box)
{
    if (blank(box))
        box = QStringLiteral(" ");
}

// A figure typed blank, or given none, holds 0; any other stays as its reader took it,
// for the store to judge ("-5" in the bill amount is refused there, never stored as 0).
template <class T>
void fillZero(cellreader::Taken<T>& figure, T zero)
{
    // A refused text is left alone so that billFiguresRefusal can still report it.
    if (!figure.refusal.isEmpty() || !blank(figure.typed))
        return;
    // A blank typed text can go with a figure from a stored row: a stored 7 stays 7, and only none
    // or 0 becomes a plain 0.
    if (!figure.value || *figure.value == zero)
        figure = cellreader::Taken<T>::of(zero);
}

bool isAdmissionNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // isDigit also accepts the digits of other scripts, hence the limit to 127. Signs, points and
    // exponents fail here too.
    for (const QChar c : t)
        if (!c.isDigit() || c.unicode() > 127)
            return false;
    bool ok = false;
    // The conversion must stand left of ok, which it sets. A number too long for 64 bits gives 0
    // with ok false; "007" passes as 7.
    return t.toLongLong(&ok) > 0 && ok;
}

} // namespace

QString summaryRefusal(const DischargeSummary& s)
{
    // Only a whole number above 0, in digits, names an admission's rows.
    if (!isAdmissionNumber(s.ipdNo) || !s.discharged.isValid())
        return SummaryIpdOrDateMissing;
    if (blank(s.name))
        return SummaryNameMissing;
    return {};
}

DischargeSummary withFills(const DischargeSummary& summary)
{
    DischargeSummary s = summary;
    for (QString* box : {&s.relative, &s.address1, &s.address2, &s.mobile, &s.ward, &s.section, &s.admitTime,
                         &s.dischargeTime})
        fillBlank(*box);
    fillZero(s.billNo, qint64(0));
    fillZero(s.billAmount, money::Paise());
    fillZero(s.dues, money::Paise());
    return s;
}

QString shownFigure(const cellreader::Taken<qint64>& figure)
{
    // Typed text wins over the value, so a refusal quotes what the user entered.
    if (!blank(figure.typed) || !figure.value)
        return figure.typed;
    return QString::number(*figure.value);
}

QString shownFigure(const cellreader::Taken<money::Paise>& figure)
{
    if (!blank(figure.typed) || !figure.value)
        return figure.typed;
    return numtext::moneyText(*figure.value);
}

cellreader::Taken<money::Paise> shownDues(const cellreader::Taken<money::Paise>& dues)
{
    // Dues of -1500 become 1500 in a fresh figure, without the old typed text. The sign is lost
    // here, so summaryDuesCaption must be given the original summary.
    if (dues.value && dues.value->isNegative())
        return cellreader::Taken<money::Paise>::of(-*dues.value);
    return dues;
}

QString summaryDuesCaption(const DischargeSummary& s)
{
    if (!s.dues.value)
        return QStringLiteral("Dues:");
    return duesCaption(*s.dues.value, s.discharged.isValid()) + QLatin1Char(':');
}

QString billFiguresRefusal(const DischargeSummary& s)
{
    // Reader refusals come first, as such a figure may have no value for the tests below.
    for (const QString* why : {&s.billNo.refusal, &s.billAmount.refusal, &s.dues.refusal})
        if (!why->isEmpty())
            return *why;
    const QString shown[] = {shownFigure(s.billNo), shownFigure(s.billAmount), shownFigure(s.dues)};
    if (s.billNo.value && *s.billNo.value < 0)
        return money::belowZeroRefusal(QStringLiteral("BILL NO"), shown[0]);
    if (s.billAmount.value && s.billAmount.value->isNegative())
        return money::belowZeroRefusal(QStringLiteral("BILL AMOUNT"), shown[1]);
    if (s.billAmount.value && !s.billAmount.value->fits())
        return money::refusal(QStringLiteral("BILL AMOUNT"), shown[1]);
    // Dues below 0 are allowed, being receipts past the net; only their size is tested.
    if (s.dues.value && !s.dues.value->fits())
        return money::refusal(QStringLiteral("DUES"), shown[2]);
    return {};
}

bool sectionHasText(const SummarySection& section)
{
    // Only the space counts as blank, unlike in blank(): a lone line break or tab makes the
    // section count as having text.
    for (const QChar c : section.text)
        if (c != QLatin1Char(' '))
            return true;
    return false;
}

QList<Medicine> listedMedicines(const DischargeSummary& summary)
{
    QList<Medicine> out;
    for (const Medicine& m : summary.medicines) {
        const QString name = m.name.trimmed();
        // The list stops here and does not skip: rows A, blank, B give A alone. Other spellings
        // such as "eND" count as medicines.
        if (name.isEmpty() || name == QLatin1String("END") || name == QLatin1String("End")
            || name == QLatin1String("end"))
            break;
        out.append(m);
    }
    return out;
}

} // namespace hospital
