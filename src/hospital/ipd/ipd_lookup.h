#pragma once

#include "core/result.h"
#include "hospital/billload_names.h"
#include "hospital/ipd/ipd_bill.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// What the IPD bill screen reads: the admission of a bill (by IPD number or by the
// patient's whole name), the charges and doctors it bills, and a saved bill to reopen.
namespace hospital {

// The admission header as the screen shows it. Empty columns come back as the screen
// shows them: one blank for the times, the doctor, the mobile and the address lines,
// empty text for the others; the age and sex as "age/sex" without leading blanks.
struct IpdAdmission
{
    QString ipdNo;
    QDate admissionDate;
    QString admissionTime;
    QString admissionType;
    QString ward;
    // SECTION as stored: the registration keeps the marital status there. No admission
    // records a block.
    QString section;
    QString bed;
    QString name;
    QString fatherName;
    QString feeCategory;
    QString address1, address2;
    QString ageSex;
    QString doctor;
    QString mobile;
    // DIS_DATE read as a date: none while the patient is still in the ward.
    QDate dischargeDate;
    // The third address line from AGENO; none when the admission has no row there.
    std::optional<QString> address3;
    bool operator==(const IpdAdmission&) const = default;
};

// The admission whose IPD number is the text as typed (blanks and leading zeros count:
// "05" is not admission 5), or none.
Result<std::optional<IpdAdmission>> admissionByNumber(QSqlDatabase db, int yearCode, const QString& ipdNo);
// The first admission (in the order they were stored) whose name is the whole text,
// letter case ignored, or none.
Result<std::optional<IpdAdmission>> admissionByName(QSqlDatabase db, int yearCode, const QString& name);

// A charge or a doctor picked on the screen: the rate and the department. A Null
// column comes back as no value, so the box keeps what it showed.
struct IpdPick
{
    QString name;
    std::optional<QString> rate, deptCode, deptName;
};
// The year's charge names in the order the table holds them; doctors by name.
Result<QStringList> ipdChargeNames(QSqlDatabase db, int yearCode);
Result<QStringList> ipdDoctorNames(QSqlDatabase db);
Result<std::optional<IpdPick>> ipdCharge(QSqlDatabase db, int yearCode, const QString& name);
// A name as the admission keeps it, serial and name ("D2 DR BOSE"), is the same doctor.
Result<std::optional<IpdPick>> ipdDoctor(QSqlDatabase db, const QString& name);

// The saved IPD bill of that number: the header from its first line, the lines in the
// order they were stored (the figures as stored, money to the paisa), the footer's
// inputs from its totals row.
Result<LoadedBill<IpdBill>> loadIpdBill(QSqlDatabase db, int yearCode, qint64 number);

// The mark a cancelled bill carries in BREMARK of its rows.
inline const QString IpdCancelMark = QStringLiteral("CANCEL");
// The bill lines' (NFEE) column that holds a cancel's day (ISO text), the day its
// reversal was posted on; blank on a bill cancelled before the day was kept.
inline constexpr const char* IpdCancelDayColumn = "DSPARE1";
// Whether a stored bill is cancelled: its totals row or one of its lines carries the
// mark (letter case and blanks around it ignored).
bool ipdBillCancelled(const StoredBill& rows);
// The same for the bill of that number as stored now; false when it has no rows.
Result<bool> ipdBillCancelled(QSqlDatabase db, int yearCode, qint64 number);

} // namespace hospital
