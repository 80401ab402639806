#pragma once

// The year's database with 1 April 2025 - 31 March 2026 the working year, and an
// admission with every box filled, for the admission's tests.
#include "common/firm/appstate.h"
#include "db/database.h"
#include "hospital/admission/admission.h"
#include "hospital/admission/admission_store.h"
#include "workingyear.h"
#include "yearenv.h"

#include <gtest/gtest.h>

class AdmissionEnv : public YearTest
{
protected:
    AdmissionEnv() { startInYearFourWithoutDays(); }

    // The rows of one of the year's tables.
    int count(const char* base) const { return env.count(schema::yearName(Year, QLatin1String(base))); }

    // A bed typed into its box, as the box's reader reads it.
    static cellreader::Reading bed(const QString& typed)
    {
        return cellreader::read(typed, hospital::BedBox, cellreader::Typed::Count);
    }
    // An admission with every box filled.
    static hospital::Admission fullAdmission()
    {
        hospital::Admission a;
        a.ipdNo = "7";
        a.date = QDate(2025, 5, 6);
        a.bed = bed("12");
        a.ward = "GENERAL WARD";
        a.maritalStatus = "Married";
        a.name = "RAM O'NEIL";
        a.fatherName = "SHYAM";
        a.address1 = "MAIN ROAD";
        a.address2 = "NEAR TEMPLE";
        a.caste = "OBC";
        a.age = "40";
        a.motherName = "SITA";
        a.discharge = "N";
        a.dischargeNo = "D-1";
        a.dischargeDate = "10/05/2025";
        a.struck = "S";
        a.struckDate = "01/01/2025";
        a.secondWard = "ICU";
        a.freeOrHalf = "F";
        a.chargeCategory = "GENERAL";
        a.admissionType = "N";
        a.bus = "BUS";
        a.reason = "FEVER";
        a.sex = "M";
        a.opdNo = "15";
        a.mobile = "9830012345";
        a.finalDiagnosis = "MALARIA";
        a.advance = money::Paise::wholeRupees(1500);
        a.secondDiagnosis = "ANAEMIA";
        a.marks = "0";
        a.treatment = "NONE";
        a.time = "10:15:00";
        a.doctor = "D1 DR SEN";
        a.address3 = "KOLKATA";
        a.nationality = "INDIAN";
        a.phone = "2345";
        a.fax = "2346";
        a.email = "ram@example.com";
        a.religion = "HINDU";
        a.otherDetails1 = "OTHER";
        a.otherDetails2 = "MORE";
        a.otherDetails3 = "LINE";
        a.remarks = "REMARK";
        a.picturePath = "/pictures/ram.jpg";
        return a;
    }
};
