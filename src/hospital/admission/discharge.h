#pragma once

#include "common/grid/cellread.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>

// A discharge summary as its screen holds it: the patient header, six titled text
// sections and the medicines grid. No widgets, no SQL: the form gathers it, the store
// saves it, the print stages it.
namespace hospital {

inline const QString SummaryIpdOrDateMissing =
    QStringLiteral("IPD NO NO AND DISCHARGE DATE  IS MUST FOR SAVE DATA");
inline const QString SummaryNameMissing = QStringLiteral("NAME IS NOT MENTIONED ");
// A warning only: the summary is saved and printed without a doctor.
inline const QString SummaryDoctorMissing = QStringLiteral("DOCTOR NAME IS NOT MENTIONED");

struct SummarySection
{
    QString title;
    QString text; // the plain text, line breaks kept
    bool operator==(const SummarySection&) const = default;
};

// One row of the medicines grid.
struct Medicine
{
    QString name, dose, days;
    bool operator==(const Medicine&) const = default;
};

struct DischargeSummary
{
    QString ipdNo;
    QDate admitted;     // invalid when the box holds no date
    QString admitTime;
    QDate discharged;
    QString dischargeTime;
    // The bill's number, net amount and the patient's dues, as their boxes' readers took
    // them or a stored row holds them; none given for a box left blank on no bill.
    cellreader::Taken<qint64> billNo;
    cellreader::Taken<money::Paise> billAmount, dues;
    QString ward, section, bed;
    QString doctor;
    QString name, relative, ageSex;
    QString address1, address2, mobile;
    std::array<SummarySection, 6> sections;
    QList<Medicine> medicines; // grid rows from row 1 down
    bool operator==(const DischargeSummary&) const = default;
};

// The refusal of a summary that cannot be saved or printed, or an empty text: an IPD
// number that is not a whole number above 0 in digits ("0", "-5", "12.5" and "1e3" are
// refused), or no discharge date (SummaryIpdOrDateMissing);
// a blank name (SummaryNameMissing).
QString summaryRefusal(const DischargeSummary& summary);

// The summary with the boxes filled as the screen shows them after a save or print:
// a blank relative, address, mobile, ward, section, admission time or discharge time
// becomes one blank; a bill number, amount or dues typed blank, or given none, becomes 0.
DischargeSummary withFills(const DischargeSummary& summary);

// The text a bill box shows of its figure: as typed, or, for one a stored row or a fill
// gave, the bill number as a number ("7") and an amount in the one money text
// ("1,500.00", "1,500.50"); blank for none. The print and the refusals quote it alike.
QString shownFigure(const cellreader::Taken<qint64>& figure);
QString shownFigure(const cellreader::Taken<money::Paise>& figure);

// The dues as a summary shows and prints them: receipts past the net as their excess,
// above 0, under the caption that names it (duesCaption).
cellreader::Taken<money::Paise> shownDues(const cellreader::Taken<money::Paise>& dues);
// The print's caption over the dues: "Dues:", or for receipts past the net the IPD
// bill's words for the excess ("Advance in hand:", "Refund due:" once discharged).
QString summaryDuesCaption(const DischargeSummary& summary);

// The refusal of a summary's bill figures, or an empty text: a figure its box's reader
// refused, a bill number or bill amount below 0, a figure past the largest amount. The
// store refuses by it whatever handed it the summary.
QString billFiguresRefusal(const DischargeSummary& summary);

// Whether a section is stored and printed: its text holds something besides blanks.
bool sectionHasText(const SummarySection& section);

// The medicines stored and printed: the grid rows before the first row whose medicine
// is blank or reads "END", "End" or "end" (blanks around it ignored).
QList<Medicine> listedMedicines(const DischargeSummary& summary);

} // namespace hospital
