#include "years/yearsforms.h"

#include "db/firststart.h"
#include "common/firm/firmdefaults.h"
#include "db/database.h"
#include "db/sql.h"
#include "db/tx.h"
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
    db::Tx tx(db::employee());
    Status made = tx.ok() ? years::createFirstYear(tx, QDate::currentDate(), QLatin1String(firmdefaults::Name))
                          : tx.status();
    // The first year starts with the default address lines, so the desktop shows a
    // complete heading until the company details are typed in.
    if (made.ok())
        made = db::update(tx, db::TableRef::fixed(QStringLiteral("FFYR")),
                          {{QStringLiteral("CADD2"), QLatin1String(firmdefaults::Address2)},
                           {QStringLiteral("CADD3"), QLatin1String(firmdefaults::Address3)}},
                          {db::eq(QStringLiteral("YCODE"), 1)});
    if (made.ok())
        made = tx.commit();
    if (!made.ok() && error)
        *error = made.error();
    return made.ok();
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
