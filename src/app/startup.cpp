#include "app/startup.h"

#include "common/firm/appstate.h"
#include "common/firm/firmdefaults.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/upgrade.h"
#include "platform/forms/messagebox.h"
#include "settings/settings_store.h"
#include "years/year_store.h"

#include <QCoreApplication>
#include <QVariant>

namespace startup {

const char* const ProductTitle = "HospitalDesk - Hospital Management & Accounts";
const char* const MainCaption = "HospitalDesk  -  Hospital Front Office and Accounts";

void nameApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("HospitalDesk"));
    QCoreApplication::setApplicationName(QStringLiteral("HospitalDesk"));
}

namespace {
const char* const kDefaultTin = "00000000000";

} // namespace

void loadProgramValues(QSqlDatabase db)
{
    AppState& a = app();
    a.PayHead1 = QStringLiteral("HOSPITAL STAFF WELFARE SOCIETY");
    a.PayHead2 = QStringLiteral("UNDER THE HOSPITAL TRUST");
    a.PayFormNo = QStringLiteral("FORM No. 1");
    a.PayInstName = QStringLiteral("HOSPITAL STAFF WELFARE SOCIETY");
    a.PayInstUnit = QStringLiteral("PAY UNIT");
    a.PayPlanCode = QStringLiteral("Major Head 2210 Plan/Non-Plan");
    a.PayOffice = QStringLiteral("H.S.W.S.");
    a.PaySignature = QStringLiteral("Asstt. Comptroller");
    a.PrintOn = -1;
    a.GstMode = 1;
    a.CompName = QLatin1String(firmdefaults::Name);
    a.CompAdd2 = QLatin1String(firmdefaults::Address2);
    a.CompAdd3 = QLatin1String(firmdefaults::Address3);
    a.CompAdd4.clear();
    a.CompAdd5.clear();
    a.CompAdd6.clear();
    a.CompAdd7.clear();
    a.BankLabel = QStringLiteral("Bank Details : ");
    a.PanLabel = a.GstMode >= 1 ? QStringLiteral("PAN") : QStringLiteral("Company's PAN ");
    a.CompAdd10 = QLatin1String(kDefaultTin);
    a.CompAdd8 = QStringLiteral(" Account No : ");
    a.CompAdd9.clear();
    a.BillClause2 = QStringLiteral("2)  In case of Cheque Bouncing Rs 500/- and interest @24% p.a. will be "
                                   "charged till the date of realization of the payment.");
    a.BillClause3 = QStringLiteral("3)  Warranty of all items are covered by the principles or by their authorized "
                                   "service centres. We don't have any legal or financial liability for the same.");
    a.BillClause4 = QStringLiteral("4)  Goods once sold cannot be exchanged or taken back");
    a.DeclLabel = QStringLiteral("Declaration :-");

    // The program opens in the year that holds today (a year made ahead of time waits
    // for its first day, or for Financial Year > Select), else the newest, whatever its
    // record lacks. With no year, or one that cannot be read, the values above stay.
    if (const Result<int> working = years::workingCode(db, QDate::currentDate()); working.ok())
        years::selectYear(db, *working, years::Incomplete::Taken);

    // The settings record, its logo file included, and the window size become the
    // ones in use. One that cannot be read leaves the values above: the settings
    // screens read it again, say so and save nothing over it.
    if (const auto rpt = settingsstore::readStartupSettings(db, a.Rpt); rpt && *rpt)
        a.takeSettings(**rpt);
    a.DataFile = a.Rpt.D_DATA_FL;
    db::setDataFile(a.DataFile);
    // A data file of its own is brought up to this build's layout too (its tables only).
    if (db::data().isOpen() && db::data().databaseName() != db.databaseName()) {
        const Status upgraded = upgrade::run(db::data(), upgrade::thisBuild(false));
        if (!upgraded.ok())
            MessageBox::show(QStringLiteral("THE DATA FILE COULD NOT BE OPENED: ") + upgraded.error());
    }
    if (const auto screen = settingsstore::readScreen(db, a.Screen); screen && *screen)
        a.takeScreen(**screen);
}

} // namespace startup
