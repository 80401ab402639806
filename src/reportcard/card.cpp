/*
 * Turns the card's screen values into what is printed and what may be saved: it lays the marks
 * grid out as printable rows, reads and judges the roll number, and checks the header boxes and
 * term figures. The two name lists fix the order of the term and co-scholastic columns for the
 * code that reads the stored card. The checks gather their failures in a list instead of stopping
 * at the first, and CHECK_FIELDS also changes the header it is given.
 */
#include "reportcard/card.h"

#include "common/grid/cellread.h"

#include <QMetaType>

namespace reportcard {

const QStringList& termColumns()
{
    // Position matters: readCard puts the value of the column at place t into terms[t], so another
    // order here would move stored figures into the wrong boxes.
    static const QStringList c{QStringLiteral("hwk"), QStringLiteral("hatn"), QStringLiteral("hg1"),
                               QStringLiteral("hr1"), QStringLiteral("awk"),  QStringLiteral("aatn"),
                               QStringLiteral("ag1"), QStringLiteral("ar1")};
    return c;
}

const QStringList& coScholNames()
{
    // Built on the first call and then shared: 2 letters by 15 numbers by 2 endings give the 60
    // names.
    static const QStringList names = [] {
        QStringList n;
        for (const char* kind : {"G", "D"})
            for (int i = 1; i <= 15; ++i)
                for (int t = 1; t <= 2; ++t)
                    n << QStringLiteral("W%1_%2%3").arg(i).arg(QLatin1String(kind)).arg(t);
        return n;
    }();
    return names;
}

RecordSet emptyCardRows()
{
    RecordSet rows;
    rows.addField(QStringLiteral("SL"), QMetaType(QMetaType::Int));
    rows.addField(QStringLiteral("subject"), QMetaType(QMetaType::QString));
    for (int k = 1; k <= 9; ++k) {
        rows.addField(QStringLiteral("EXAM%1").arg(k), QMetaType(QMetaType::QString));
        rows.addField(QStringLiteral("GRADE%1").arg(k), QMetaType(QMetaType::QString));
    }
    return rows;
}

RecordSet cardRowsOf(const MarksGrid& grid)
{
    RecordSet rows = emptyCardRows();
    const int n = grid.subjectRows();
    for (int r = 1; r <= n; ++r) {
        // The values must follow the field order of emptyCardRows, since they are added by
        // position: SL, subject, then the grid's columns.
        QVariantList values{r, grid.text(r, 0)};
        for (int c = 1; c <= CardColumns; ++c) {
            const QString t = grid.text(r, c);
            values << (t.isEmpty() ? QStringLiteral(" ") : t);
        }
        rows.addRow(values);
    }
    return rows;
}

cellreader::Taken<qint64> rollTyped(const QString& text)
{
    return cellreader::takenWhole(cellreader::read(text, RollBox, cellreader::Typed::Single), RollBox);
}

QString rollText(const cellreader::Taken<qint64>& roll)
{
    // What was typed wins even when it was read as a number, so "007" stays "007". The number is
    // spelled out only when the typed text is blank.
    if (!roll.typed.trimmed().isEmpty() || !roll.value)
        return roll.typed;
    return QString::number(*roll.value);
}

// The reader's own refusal comes first, so that "12x" is not reported as a missing roll. Single
// precision shows its limit at 16777217, which a float would turn into 16777216.
QString rollRefusal(const cellreader::Taken<qint64>& roll)
{
    if (!roll.refusal.isEmpty())
        return roll.refusal;
    if (!roll.value || *roll.value < 1)
        return RollMissing;
    // The card's column holds a single-precision figure: a roll it would store as another
    // number is refused, never stored changed.
    return cellreader::singleRefusal(double(*roll.value), RollBox, rollText(roll));
}

QList<FieldFailure> CHECK_FIELDS(CardHeader& h)
{
    // The header changes even when the check fails: optional boxes get their blank whether or not
    // a mandatory one is empty.
    QList<FieldFailure> failures;
    const auto mandatory = [&](const QString& text, const char* message, const char* box) {
        if (text.isEmpty())
            failures.append({QLatin1String(message), QLatin1String(box)});
    };
    const auto optional = [](QString& text) {
        if (text.isEmpty())
            text = QStringLiteral(" ");
    };
    mandatory(h.admissionNo, "Admission No is Blank", "TXTCODE");
    mandatory(h.admissionDate, "Admission Date is blank ", "TXTDTA");
    optional(h.admittedClass);
    optional(h.altAdmissionNo);
    optional(h.admissionType);
    optional(h.birthDate);
    optional(h.sex);
    mandatory(h.presentClass, "PRESENT CLASS IS BLANK", "txtclp");
    mandatory(h.section, "SECTION IS BLANK", "TXTSECTION");
    // The roll number is read whole as the box reads it: "12x" is refused naming the text.
    if (const QString refusal = rollRefusal(h.roll); !refusal.isEmpty())
        failures.append({refusal, QStringLiteral("TXTROLL")});
    mandatory(h.name, "STUDENT NAME IS BLANK", "txtname");
    optional(h.fatherName);
    optional(h.motherName);
    return failures;
}

QList<FieldFailure> termFailures(const TermTexts& terms)
{
    struct Term
    {
        const char* name;
        int days, attendance; // their places in TermTexts
        const char *daysBox, *attendanceBox;
    };
    static const Term both[] = {{"HALF YEARLY EXAM", 0, 1, "txthwk", "txthatn"},
                                {"ANNUAL EXAM", 4, 5, "txtawk", "txtaatn"}};
    QList<FieldFailure> failures;
    for (const Term& t : both) {
        // Trimmed because an empty box is stored as a single blank, which must count as not typed
        // when it comes back.
        const QString daysText = terms[size_t(t.days)].trimmed();
        const QString attendanceText = terms[size_t(t.attendance)].trimmed();
        const cellreader::Reading days = cellreader::read(daysText, TermDaysBox, cellreader::Typed::Count);
        const cellreader::Reading attendance =
            cellreader::read(attendanceText, AttendanceBox, cellreader::Typed::Count);
        if (!days.ok())
            failures.append({days.refusal, QLatin1String(t.daysBox)});
        if (!attendance.ok())
            failures.append({attendance.refusal, QLatin1String(t.attendanceBox)});
        // Both figures must be typed and read before they are dereferenced and compared.
        // Attendance equal to the working days passes.
        if (days.ok() && attendance.ok() && !daysText.isEmpty() && !attendanceText.isEmpty() &&
            *attendance.figure() > *days.figure())
            failures.append({QStringLiteral("ATTENDANCE OF %1 DAYS IS MORE THAN THE %2 TOTAL WORKING DAYS OF THE %3")
                                 .arg(qint64(*attendance.figure()))
                                 .arg(qint64(*days.figure()))
                                 .arg(QLatin1String(t.name)),
                             QLatin1String(t.attendanceBox)});
    }
    return failures;
}

} // namespace reportcard
