#pragma once

// A fresh database with the working year's tables (year code 4), the account groups,
// and a way to read a table's rows whole, for the admission's tests.
#include "common/appstate.h"
#include "db/database.h"
#include "db/schema.h"
#include "hospital/admission/admission.h"
#include "testenv.h"
#include "workingyear.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

class AdmissionEnv : public ::testing::Test
{
protected:
    static constexpr int Year = 4;

    AdmissionEnv()
    {
        setWorkingYear();
        QString error;
        QSqlDatabase d = env.db();
        if (!schema::createYear(d, Year, &error))
            ADD_FAILURE() << "year tables: " << error.toStdString();
    }

    static QString table(const char* base) { return schema::quoted(schema::yearName(Year, QLatin1String(base))); }

    // Every column of every row, in row order, as text; Null as "<null>".
    QList<QStringList> rowsOf(const QString& sqlTable, const QString& where = {}) const
    {
        return rowsOf(env.db(), sqlTable, where);
    }
    static QList<QStringList> rowsOf(QSqlDatabase db, const QString& sqlTable, const QString& where = {})
    {
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM %1 %2 ORDER BY rowid").arg(sqlTable, where)))
            << sqlTable.toStdString();
        QList<QStringList> out;
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << (q.isNull(i) ? QStringLiteral("<null>") : q.value(i).toString());
            out << row;
        }
        return out;
    }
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
        a.Dhounper = "1,500";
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

    TestEnv env;
};
