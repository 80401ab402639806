#include "hospital/admission/discharge.h"

#include "core/numtext.h"

namespace hospital {

namespace {

bool blank(const QString& text) { return text.trimmed().isEmpty(); }

void fillBlank(QString& box)
{
    if (blank(box))
        box = QStringLiteral(" ");
}

// A blank box holds 0; any other text stays as typed, for the store to read by its
// box's rule ("-5" in the bill amount is refused there, never stored as 0).
void fillZero(QString& box)
{
    if (blank(box))
        box = QStringLiteral("0");
}

bool isAdmissionNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    for (const QChar c : t)
        if (!c.isDigit() || c.unicode() > 127)
            return false;
    bool ok = false;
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
    for (QString* box : {&s.billNo, &s.billAmount, &s.dues})
        fillZero(*box);
    return s;
}

bool sectionHasText(const SummarySection& section)
{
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
        if (name.isEmpty() || name == QLatin1String("END") || name == QLatin1String("End")
            || name == QLatin1String("end"))
            break;
        out.append(m);
    }
    return out;
}

} // namespace hospital
