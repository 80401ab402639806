#pragma once

#include "common/document/billnumber.h"
#include "core/result.h"
#include "db/tx.h"
#include "hospital/admission/admission.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <optional>

namespace docguard {
struct Kind;
}

// The admission's rows: the year's AGEN and AGENO, keyed by the IPD number ADNO (text),
// and the patient's account in the year's ACCOUNT. Reads take the database; writes take
// the unit of work the form opened.
namespace hospital {

// What a refused save or delete says (the screen shows the same texts).
inline const QString AdmissionNoBlank = QStringLiteral("Admission No is Blank");
inline const QString AdmissionDateBlank = QStringLiteral("Admission Date is blank ");
inline const QString WardBlank = QStringLiteral("PRESENT CLASS IS BLANK");
inline const QString DoctorBlank = QStringLiteral("DOCTOR NAME IS BLANK");
inline const QString PatientNameBlank = QStringLiteral("PATIENT NAME IS BLANK");
inline const QString IpdNoNotFound = QStringLiteral("IPD NO Not Found");
// The registration screen's figure boxes, as their refusals name them.
inline const QString BedBox = QStringLiteral("BED");
inline const QString AdvanceBox = QStringLiteral("ADVANCE");
// A hidden number box (the percent carried from a load) whose text is not a number.
inline QString notANumber(const QString& box, const QString& typed)
{
    return QStringLiteral("%1 \"%2\" IS NOT A NUMBER: TYPE ITS NUMBER OR LEAVE IT EMPTY").arg(box, typed.trimmed());
}
inline const QString HasTransactions =
    QStringLiteral("YOU CAN NOT DELETE ADMISSION NO FIRST DELETE ALL TRANSACTION BY THIS ADMISSION NO");

// The IPD numbers of the year: ADNO of its AGEN, text read by its leading number.
billnumber::Series ipdSeries(int yearCode);
// The number proposed for a new admission: one more than the highest stored number
// (12B counts as 12, A7 as 0, 12.5 gives 13.5); "1" for a year without admissions and
// when the year's table cannot be read.
QString proposeIpdNo(QSqlDatabase db, int yearCode);

// The first refusal of the admission: an empty IPD number, no admission date, no ward,
// no doctor, no patient name, in that order; empty when none.
QString refusal(const Admission& a);

// The admission as its store guards it: the AGEN and AGENO rows of its IPD number.
docguard::Kind admissionKind(int yearCode);

// Stores the admission as one unit of work: the AGEN and AGENO rows of its number are
// replaced, and the patient's account row (group "Sundry Debtors", opening balance 0,
// side "D", entry type "STUDENT", the address and contact lines of the admission) is
// written in place of the patient's own row of that name; an account of another kind
// under that name stays as it is. An admission loaded from storage keeps its number; a
// new one whose number a stored admission has meanwhile got takes the next free number.
// Refused (nothing written) as `refusal` says, for a bed or marks text that is no
// number (an empty one, or a number not above 0, is stored as 0), for an admission date
// outside the working year, and for an advance below 0 or beyond the largest amount; and, for an admission loaded
// from storage, when its stored rows are gone or (given the mark taken at loading,
// docguard::storedMark) changed since. Gives the number stored under.
Result<QString> saveAdmission(db::Tx& tx, int yearCode, const Admission& a, bool loadedFromStorage,
                              const QByteArray& loadedMark = {});

// The stored rows of one IPD number, matched as text; either may be missing.
struct StoredAdmission
{
    std::optional<QSqlRecord> agen;
    std::optional<QSqlRecord> ageno;
};
Result<StoredAdmission> readAdmission(QSqlDatabase db, int yearCode, const QString& adno);

// Deletes the stored admission of that number: its AGEN and AGENO rows and the
// patient's account (the "STUDENT" row of the stored patient's name). Refused unless the
// signed-in user of that name may (rights), with IpdNoNotFound when the year has no admission of that number, and with
// HasTransactions while any LEDGER row of the year names the patient. The account
// stays while another admission of the year carries the same name.
struct DeletedAdmission
{
    int admissionRows = 0; // AGEN and AGENO rows removed
    int accountRows = 0;
};
Result<DeletedAdmission> deleteAdmission(db::Tx& tx, int yearCode, const QString& adno, const QString& userName);

} // namespace hospital
