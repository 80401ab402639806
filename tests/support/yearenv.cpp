/*
 * Makes year 4's tables in the seeded database, then takes that year.
 */
#include "yearenv.h"

#include "workingyear.h"

YearEnv::YearEnv()
{
    QString error;
    QSqlDatabase d = db();
    if (!createYearTables(d, Year, &error))
        ADD_FAILURE() << "year tables: " << error.toStdString();
    startInYearFourWithoutDays();
}
