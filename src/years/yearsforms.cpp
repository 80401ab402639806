#include "years/yearsforms.h"

#include "app/firststart.h"
#include "app/startup.h"
#include "db/database.h"
#include "platform/forms/formregistry.h"
#include "years/frmclear.h"
#include "years/frmcpdt.h"
#include "years/frmfncdt.h"
#include "years/frmfysl.h"
#include "years/year_store.h"

#include <QDate>

namespace {

template <class T> void add()
{
    forms().add(QString::fromLatin1(T::Name), [] { return new T; });
}

// A new database opens in the financial year of today, so a new user can work at once.
bool makeFirstYear(QString* error)
{
    return years::createFirstYear(db::employee(), QDate::currentDate(), QLatin1String(startup::DefaultFirm), error);
}

} // namespace

void registerYearsForms()
{
    add<FRMFNCDT>();
    add<FRMFYSL>();
    add<FRMCLEAR>();
    add<FRMCPDT>();
    firststart::setNewDatabaseHook(&makeFirstYear);
}
