#include "years/yearsforms.h"

#include "db/firststart.h"
#include "common/firmdefaults.h"
#include "db/database.h"
#include "platform/forms/formregistry.h"
#include "years/frmclear.h"
#include "years/frmcpdt.h"
#include "years/frmfncdt.h"
#include "years/frmfysl.h"
#include "years/year_store.h"

#include <QDate>

namespace {

// A new database opens in the financial year of today, so a new user can work at once.
bool makeFirstYear(QString* error)
{
    if (!years::createFirstYear(db::employee(), QDate::currentDate(), QLatin1String(firmdefaults::Name), error))
        return false;
    // The first year starts with the default address lines, so the desktop shows a
    // complete heading until the company details are typed in.
    const auto written = db::exec(db::employee(), QStringLiteral("UPDATE FFYR SET CADD2 = ?, CADD3 = ? WHERE YCODE = 1"),
                                  {QLatin1String(firmdefaults::Address2), QLatin1String(firmdefaults::Address3)});
    if (!written.ok() && error)
        *error = written.error();
    return written.ok();
}

} // namespace

void registerYearsForms()
{
    registerForm<FRMFNCDT>();
    registerForm<FRMFYSL>();
    registerForm<FRMCLEAR>();
    registerForm<FRMCPDT>();
    firststart::setNewDatabaseHook(&makeFirstYear);
}
