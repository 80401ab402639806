#pragma once

#include "core/result.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// The admissions of the year as the patient search panels list them; the registration
// screen's other reads: the names of its pick lists with their look-ups,
// and the patient's name on an OPD bill. Every value is bound.
namespace hospital {

// The patient search panels' one query: the year's admissions as a search grid lists
// them. Two layouts:
// - Address, seven texts: IPD number, admission date ("dd-mm-yyyy"), patient, first
//   address line, doctor, ward and bed joined by "/" (without their outer blanks; empty
//   when either is Null), mobile;
// - Bill, nine texts: IPD number, admission date, patient, doctor, then the bill number,
//   bill date, discharge date and time of the admission's first IPD bill line (lowest
//   bill number, then line number; all four empty when it has none), mobile.
// The full list comes highest IPD number first (by its leading number, ties in stored
// order); a search comes in the order the admissions were stored.
enum class AdmissionLayout { Address, Bill };
enum class NullShows { Empty, Blank };

struct AdmissionQuery
{
    enum class By { All, Number, NamePrefix, Mobile };
    By by = By::All;
    // The IPD number or mobile number, matched as the whole text (blanks count); or the
    // start of the name, its trailing blanks dropped, letter case ignored, every
    // character itself (an empty start lists every admission with a name).
    QString text;
    AdmissionLayout layout = AdmissionLayout::Address;
    // How a Null column shows: empty text or one blank.
    NullShows nulls = NullShows::Empty;
};

Result<QList<QStringList>> admissionRows(QSqlDatabase db, int yearCode, const AdmissionQuery& query);

// The pick lists' names in name order; a Null name adds no entry, a repeated name one
// entry each. The doctors' names: doctor_lookup.h.
Result<QStringList> casteNames(QSqlDatabase db, int yearCode);
Result<QStringList> chargeCategoryNames(QSqlDatabase db, int yearCode);
Result<QStringList> wardNames(QSqlDatabase db);

// A look-up of a picked or typed name against its master: whether a row of that name
// exists (the first row read counts), and the value it gives the box, none when the
// row's value is Null.
struct MasterValue
{
    bool found = false;
    std::optional<QString> value;
};
// The doctor as the box shows it: serial number, one blank, name. The text looked up is
// his name, or that very text (letter case ignored either way).
Result<MasterValue> doctorValue(QSqlDatabase db, const QString& name);
Result<MasterValue> casteValue(QSqlDatabase db, int yearCode, const QString& name);
Result<MasterValue> chargeCategoryValue(QSqlDatabase db, int yearCode, const QString& name);
Result<MasterValue> wardValue(QSqlDatabase db, const QString& name);

// The patient's name on the OPD bill whose number the text begins with ("12B" is bill
// 12); none when there is no such bill.
Result<std::optional<QString>> opdPatientName(QSqlDatabase db, int yearCode, const QString& opdNo);

} // namespace hospital
