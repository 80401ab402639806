#include "workingyear.h"

#include "common/firm/appstate.h"

void setWorkingYear()
{
    app().YearCode = 4;
    app().YearStart = yearStart();
    app().YearEnd = yearEnd();
}
