#pragma once

#include "core/result.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// The registration screen's reads besides the admission itself: the admissions of the
// year as its search grid lists them, the names of its pick lists with their look-ups,
// and the patient's name on an OPD bill. Every value is bound.
namespace hospital {

// One admission as the search grid shows it, seven texts: IPD number, admission date
// ("dd-mm-yyyy"), patient, first address line, doctor, ward and bed joined by "/",
// mobile.
using AdmissionLine = QStringList;

// Every admission of the year, the highest IPD number (by its leading number) first. A
// Null shows as an empty text; ward and bed without their outer blanks, the pair empty
// when either is Null.
Result<QList<AdmissionLine>> IPD_STAT(QSqlDatabase db, int yearCode);
// The admissions of that IPD number, matched as text. A Null shows as one blank.
Result<QList<AdmissionLine>> RPL(QSqlDatabase db, int yearCode, const QString& adno);
// The admissions whose patient's name begins with the text without its trailing blanks
// (letter case ignored; "%", "_" and apostrophes are plain characters), in the order
// they were stored; an empty text lists every admission with a name.
Result<QList<AdmissionLine>> RPL2(QSqlDatabase db, int yearCode, const QString& namePrefix);
// The admissions of that mobile number.
Result<QList<AdmissionLine>> RPL3(QSqlDatabase db, int yearCode, const QString& mobile);

// The pick lists' names in name order; a Null name adds no entry, a repeated name one
// entry each. The doctors' names: opd_lookup.h.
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
// The doctor as the box shows it: serial number, one blank, name.
Result<MasterValue> doctorValue(QSqlDatabase db, const QString& name);
Result<MasterValue> casteValue(QSqlDatabase db, int yearCode, const QString& name);
Result<MasterValue> chargeCategoryValue(QSqlDatabase db, int yearCode, const QString& name);
Result<MasterValue> wardValue(QSqlDatabase db, const QString& name);

// The patient's name on the OPD bill whose number the text begins with ("12B" is bill
// 12); none when there is no such bill.
Result<std::optional<QString>> opdPatientName(QSqlDatabase db, int yearCode, const QString& opdNo);

} // namespace hospital
