#pragma once

#include "common/grid/cellread.h"
#include "core/paise.h"

#include <QDate>
#include <QString>

// An in-patient admission as the registration screen holds it: the year's AGEN row and
// AGENO row of one IPD number, each value the box's text (after the check step's
// defaults), the admission date as a date and the advance as money, read once by the
// cell reader. Each member is named for what it holds; its comment names the column it
// fills. No widgets, no SQL: the form gathers it, the save stores it, the print stages it.
namespace hospital {

struct Admission
{
    // AGEN
    QString ipdNo;               // ADNO: held and compared as text
    QDate date;                  // ADATE; invalid when the box holds no date
    cellreader::Reading bed;     // ROLL: as the bed box's reader read it
    QString ward;                // CLASS
    QString maritalStatus;       // SECTION
    QString name;                // NAME: the patient
    QString fatherName;          // FNAME: father or husband
    QString address1, address2;  // ADD1, ADD2
    QString caste;               // DCAST_CATEG
    QString age;                 // DBIRTH, as typed ("6 MONTHS")
    QString motherName;          // MNAME
    QString discharge;           // DTC
    QString dischargeNo;         // DTCN
    QString dischargeDate;       // DIS_DATE, free text
    QString struck, struckDate;  // TRUNCK, TRUNCKDT
    QString secondWard;          // CLASSP: the second ward box
    QString freeOrHalf;          // HFD: free (F) or half free (H)
    QString chargeCategory;      // DFCATEG
    QString admissionType;       // DAD_TY
    QString bus;                 // Dbrem
    QString reason;              // DREASON
    QString sex;                 // DSEX
    QString opdNo;               // DAL_ADNO
    QString mobile;              // DMBN
    QString finalDiagnosis;      // Dhouners
    money::Paise advance;        // Dhounper: the advance paid at admission
    QString secondDiagnosis;     // Dpg
    QString marks;               // Dpgper
    QString treatment;           // SUB_TAKEN: operation or treatment
    QString time;                // D_TM: time of admission
    QString doctor;              // DR_NAME: serial number, one blank, name
    // AGENO
    QString address3;            // ADD3
    QString nationality;         // ADD4
    QString phone, fax, email;   // DTEL, DFAX, DEMAIL
    QString religion;            // DCP
    // DFOCU, DMOCU, DBRS: the three lines of other details
    QString otherDetails1, otherDetails2, otherDetails3;
    QString remarks;             // DREM
    QString picturePath;         // DPTH: the picture file's path

    bool operator==(const Admission&) const = default;
};

// The entry type of the patients' account rows, by which the delete finds them again.
inline const QString PatientEntryType = QStringLiteral("STUDENT");
inline const QString PatientGroup = QStringLiteral("Sundry Debtors");

} // namespace hospital
