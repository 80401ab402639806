#pragma once

#include "core/result.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The admissions that the search panels of the receipt and discharge summary screens
// list: one row per admission of the year, the highest IPD number first, nine columns
// after the line number as texts.
namespace hospital {

struct AdmissionColumn
{
    const char* heading;
    int widthTwips;
};
inline constexpr AdmissionColumn AdmissionColumns[] = {
    {"IPD NO", 1200},    {"DATE", 1300},     {"PATIENT NAME", 3500}, {"DOCTOR NAME", 2500}, {"BILL NO", 1100},
    {"DATE", 1300},      {"DIS. DATE", 1300}, {"TIME", 1100},        {"MOBILE NO", 1600}};
// The column that holds the IPD number.
inline constexpr int AdmissionNumberAt = 0;

// Which admissions a search lists.
struct AdmissionFilter
{
    enum class By { All, Number, NamePrefix, Mobile };
    By by = By::All;
    // The IPD number, the start of the name (trailing blanks ignored, letter case
    // ignored, every character taken as itself) or the whole mobile number.
    QString text;
};

// Each row: the IPD number, the admission date "dd-mm-yyyy", the patient, the doctor,
// the admission's IPD bill number, its date, the discharge date and time (empty when
// the admission has no IPD bill) and the mobile number. A name search with an empty
// box lists every admission.
Result<QList<QStringList>> admissionRows(QSqlDatabase db, int yearCode, const AdmissionFilter& filter);

} // namespace hospital
