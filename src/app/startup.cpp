#include "app/startup.h"

#include "common/appstate.h"
#include "common/firmdefaults.h"
#include "common/billclause.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/upgrade.h"
#include "platform/forms/messagebox.h"
#include "settings/settings_store.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace startup {

const char* const ProductTitle = "HospitalDesk - Hospital Management & Accounts";
const char* const MainCaption = "HospitalDesk  -  Hospital Front Office and Accounts";


namespace {
const char* const kDefaultTin = "00000000000";

// Assigns a non-null column to a text value.
void take(const QSqlQuery& q, const char* column, QString& target)
{
    const QVariant v = q.value(QLatin1String(column));
    if (v.isValid() && !v.isNull())
        target = v.toString();
}

} // namespace

bool loadYearRow(QSqlDatabase db, int yearCode)
{
    AppState& a = app();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT * FROM FFYR WHERE YCODE = ?"));
    q.addBindValue(yearCode);
    if (!q.exec() || !q.next())
        return false;
    auto v = [&](const char* c) { return q.value(QLatin1String(c)); };
    if (!v("YEAR1").isNull())
        a.Year1 = v("YEAR1").toInt();
    if (!v("YEAR2").isNull())
        a.Year2 = v("YEAR2").toInt();
    if (!v("FDATE1").isNull())
        a.YearStart = numtext::fromAnyText(v("FDATE1").toString());
    if (!v("FDATE2").isNull())
        a.YearEnd = numtext::fromAnyText(v("FDATE2").toString());
    take(q, "REMARKS", a.YearLabel);
    take(q, "COMP_N", a.CompName);
    take(q, "CADD2", a.CompAdd2);
    take(q, "CADD3", a.CompAdd3);
    take(q, "CADD4", a.CompAdd4);
    take(q, "CADD5", a.CompAdd5);
    take(q, "CADD6", a.CompAdd6);
    take(q, "CADD7", a.CompAdd7);
    a.BillClause1 = billClause1(a.CompName);
    a.TaxIdLabel = a.GstMode >= 1 ? QStringLiteral("GSTIN NO.") : QStringLiteral("Company's VAT/TIN");
    take(q, "CADD10", a.CompAdd10);
    take(q, "CADD8", a.CompAdd8);
    take(q, "CADD9", a.CompAdd9);
    take(q, "D_INV_SER", a.InvSeries);
    return true;
}

void loadProgramValues(QSqlDatabase db)
{
    AppState& a = app();
    a.PayHead1 = QStringLiteral("HOSPITAL STAFF WELFARE SOCIETY");
    a.PayHead2 = QStringLiteral("UNDER THE HOSPITAL TRUST");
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
    a.PosMode.clear();

    const QVariant maxCode = db::scalar(db, QStringLiteral("SELECT MAX(YCODE) FROM FFYR")).valueOr(QVariant());
    if (maxCode.isValid() && !maxCode.isNull())
        if (auto code = numtext::toInt16(maxCode.toDouble()))
            a.YearCode = *code;
    loadYearRow(db, a.YearCode);

    // The settings record, its logo file included, and the window size become the
    // ones in use.
    if (auto rpt = settingsstore::readStartupSettings(db, a.Rpt))
        a.takeSettings(*rpt);
    a.DataFile = a.Rpt.D_DATA_FL;
    db::setDataFile(a.DataFile);
    // A data file of its own is brought up to this build's layout too (its tables only).
    if (db::data().isOpen() && db::data().databaseName() != db.databaseName()) {
        const Status upgraded = upgrade::run(db::data(), upgrade::thisBuild(false));
        if (!upgraded.ok())
            MessageBox::show(QStringLiteral("THE DATA FILE COULD NOT BE OPENED: ") + upgraded.error());
    }
    if (auto screen = settingsstore::readScreen(db, a.Screen))
        a.takeScreen(*screen);
}

} // namespace startup
