#pragma once

// The year's database with 1 April 2025 - 31 March 2026 the working year, and an
// admission with every box filled, for the admission's tests.
#include "common/firm/appstate.h"
#include "db/database.h"
#include "hospital/admission/admission.h"
#include "workingyear.h"
#include "yearenv.h"

#include <gtest/gtest.h>

class AdmissionEnv : public YearTest
{
protected:
    AdmissionEnv() { startInYearFourWithoutDays(); }

    // The rows of one of the year's tables.
    int count(const char* base) const { return env.count(schema::yearName(Year, QLatin1String(base))); }

    // An admission with every box filled.
    static hospital::Admission fullAdmission()
    {
        hospital::Admission a;
        a.ADNO = "7";
        a.ADATE = QDate(2025, 5, 6);
        a.ROLL = "12";
        a.CLASS = "GENERAL WARD";
        a.SECTION = "Married";
        a.NAME = "RAM O'NEIL";
        a.FNAME = "SHYAM";
        a.ADD1 = "MAIN ROAD";
        a.ADD2 = "NEAR TEMPLE";
        a.DCAST_CATEG = "OBC";
        a.DBIRTH = "40";
        a.MNAME = "SITA";
        a.DTC = "N";
        a.DTCN = "D-1";
        a.DIS_DATE = "10/05/2025";
        a.TRUNCK = "S";
        a.TRUNCKDT = "01/01/2025";
        a.CLASSP = "ICU";
        a.HFD = "F";
        a.DFCATEG = "GENERAL";
        a.DAD_TY = "N";
        a.Dbrem = "BUS";
        a.DREASON = "FEVER";
        a.DSEX = "M";
        a.DAL_ADNO = "15";
        a.DMBN = "9830012345";
        a.Dhouners = "MALARIA";
        a.advance = money::Paise::wholeRupees(1500);
        a.Dpg = "ANAEMIA";
        a.Dpgper = "0";
        a.SUB_TAKEN = "NONE";
        a.D_TM = "10:15:00";
        a.DR_NAME = "D1 DR SEN";
        a.ADD3 = "KOLKATA";
        a.ADD4 = "INDIAN";
        a.DTEL = "2345";
        a.DFAX = "2346";
        a.DEMAIL = "ram@example.com";
        a.DCP = "HINDU";
        a.DFOCU = "OTHER";
        a.DMOCU = "MORE";
        a.DBRS = "LINE";
        a.DREM = "REMARK";
        a.DPTH = "/pictures/ram.jpg";
        return a;
    }
};
