#include "yearenv.h"

#include "common/firm/appstate.h"

YearEnv::YearEnv()
{
    QString error;
    QSqlDatabase d = db();
    if (!createYearTables(d, Year, &error))
        ADD_FAILURE() << "year tables: " << error.toStdString();
    app().YearCode = Year;
}
