#pragma once

#include "core/paise.h"

#include <QDate>
#include <QString>

// An in-patient admission as the registration screen holds it: the year's AGEN row and
// AGENO row of one IPD number, each value the box's text (after the check step's
// defaults), the admission date as a date and the advance as money, read once by the
// cell reader. Members are named after the columns they
// fill. No widgets, no SQL: the form gathers it, the save stores it, the print stages it.
namespace hospital {

struct Admission
{
    // AGEN
    QString ADNO;        // the IPD number, held and compared as text
    QDate ADATE;         // invalid when the box holds no date
    QString ROLL;        // bed
    QString CLASS;       // ward
    QString SECTION;     // marital status
    QString NAME;        // patient
    QString FNAME;       // father or husband
    QString ADD1, ADD2;
    QString DCAST_CATEG; // caste
    QString DBIRTH;      // age
    QString MNAME;       // mother's name
    QString DTC;         // discharge
    QString DTCN;        // discharge number
    QString DIS_DATE;    // discharge date, free text
    QString TRUNCK, TRUNCKDT;
    QString CLASSP;      // the second ward box
    QString HFD;         // free or half free
    QString DFCATEG;     // charge category
    QString DAD_TY;      // admission type
    QString Dbrem;
    QString DREASON;
    QString DSEX;
    QString DAL_ADNO;    // OPD number
    QString DMBN;        // mobile
    QString Dhouners;    // final diagnosis
    money::Paise advance; // the advance paid at admission
    QString Dpg;         // second diagnosis
    QString Dpgper;
    QString SUB_TAKEN;   // operation or treatment
    QString D_TM;        // time of admission
    QString DR_NAME;     // doctor: serial number, one blank, name
    // AGENO
    QString ADD3;
    QString ADD4;        // nationality
    QString DTEL, DFAX, DEMAIL;
    QString DCP;         // religion
    QString DFOCU, DMOCU, DBRS;
    QString DREM;        // remarks
    QString DPTH;        // the picture file's path

    bool operator==(const Admission&) const = default;
};

// The entry type of the patients' account rows, by which the delete finds them again.
inline const QString PatientEntryType = QStringLiteral("STUDENT");
inline const QString PatientGroup = QStringLiteral("Sundry Debtors");

} // namespace hospital
