#pragma once

// A fresh program folder with the working year 4, its admissions and the report card's
// exams: what every report card test starts from.
#include "common/firm/appstate.h"
#include "db/sql.h"
#include "workingyear.h"
#include "yearenv.h"

#include <QDate>

class CardFixture : public YearTest
{
protected:
    CardFixture()
    {
        setWorkingYear();
        int n = 1;
        for (const char* exam : {"HALF YEARLY", "ANNUAL"})
            EXPECT_TRUE(putRow(env.db(), db::TableRef::fixed("WTM"), {n++, exam, 100, " ", " "}));
    }

    // A patient admitted this year: ward, bed, marital status and the rest filled.
    void admit(const QString& adno, const QString& name, const QString& ward = "V", const QString& fname = "RAM")
    {
        db::Tx tx(env.db());
        const Status s = db::insert(tx, db::TableRef::year(Year, "AGEN"),
                                    {{"ADNO", adno}, {"ADATE", QDate(2025, 6, 2)}, {"ROLL", 12}, {"CLASS", ward},
                                     {"SECTION", "MARRIED"}, {"NAME", name}, {"FNAME", fname}, {"MNAME", "SITA"},
                                     {"DBIRTH", "35"}});
        EXPECT_TRUE(s.ok()) << s.error().toStdString();
        EXPECT_TRUE(tx.commit().ok());
    }

};
