#include "app/startup.h"

#include "common/appstate.h"
#include "common/firmdefaults.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/upgrade.h"
#include "platform/forms/messagebox.h"
#include "years/year_store.h"

#include <QCoreApplication>
#include <QSqlQuery>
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

// The columns start-up reads, in its order. The discharge headings follow with their
// own null rule.
const char* const kSettingsOrder[] = {
    "RPT_NO", "D_RPT_DUE_PT", "DBDL", "DTPM", "DFTM", "DLFM", "DRTM", "DLIPID", "D_LOGO_P",
    "PD_CODE_V_YN", "SD_V_PAY_YN", "SC_V_REC_YN", "CP_LOGO_FL_NAME", "DTCU", "DHECA", "DSTOOL",
    "D_COL_CR_MOVE", "D_PRICE_LOCK", "D_POS", "D_FY_DT", "D_CP_BG_FL_NAME", "D_DATA_FL",
    "D_KOT_PRINTER", "D_BILL_PRINTER", "D_PRINT_FL", "D_MREC_LK", "D_LOGO_TOP", "D_LOGO_LEFT",
    "D_LOGO_WD", "D_LOGO_HT", "D_RPT_TY", "D_OPD_BTM", "D_IPD_BTM",
};
} // namespace

bool loadSettingsRow(QSqlDatabase db)
{
    AppState& a = app();
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT * FROM RPTSS")) || !q.next())
        return false;
    for (const char* col : kSettingsOrder)
        a.Rpt.set(QLatin1String(col), q.value(QLatin1String(col)));
    QString* heads[] = {&a.Rpt.D_DISCH_HD1, &a.Rpt.D_DISCH_HD2, &a.Rpt.D_DISCH_HD3, &a.Rpt.D_DISCH_HD4,
                        &a.Rpt.D_DISCH_HD5};
    for (int i = 0; i < 5; ++i) {
        const QVariant v = q.value(QStringLiteral("D_DISCH_HD%1").arg(i + 1));
        *heads[i] = v.isNull() ? QString() : v.toString();
    }
    // The switch of the detail headings is copied before it is tested, so that a
    // switched-on installation loads them at start as well.
    a.Rpt.set(QStringLiteral("D_DISCH_DET_SHOW"), q.value(QStringLiteral("D_DISCH_DET_SHOW")));
    if (a.Rpt.D_DISCH_DET_SHOW > 0) {
        QString* dets[] = {&a.Rpt.D_DISCH_DET1, &a.Rpt.D_DISCH_DET2, &a.Rpt.D_DISCH_DET3, &a.Rpt.D_DISCH_DET4,
                           &a.Rpt.D_DISCH_DET5};
        for (int i = 0; i < 5; ++i) {
            const QVariant v = q.value(QStringLiteral("D_DISCH_DET%1").arg(i + 1));
            *dets[i] = v.isNull() ? QString() : v.toString();
        }
    }
    for (const char* col : {"D_CROM_FL", "D_QR_FL", "D_QR_LO"})
        a.Rpt.set(QLatin1String(col), q.value(QLatin1String(col)));
    return true;
}

bool loadScreenRow(QSqlDatabase db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT * FROM SC")) || !q.next())
        return false;
    ScreenSize& s = app().Screen;
    int16_t* fields[] = {&s.height, &s.width, &s.top, &s.left};
    for (int i = 0; i < 4; ++i) {
        const QVariant v = q.value(i);
        if (v.isNull())
            continue;
        if (auto n = numtext::toInt16(v.toDouble()))
            *fields[i] = *n;
    }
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

    // The program opens in the newest year, whatever its record lacks. With no year, or
    // one that cannot be read, the values above stay.
    if (const Result<int> newest = years::highestCode(db); newest.ok())
        years::selectYear(db, *newest, years::Incomplete::Taken);

    loadSettingsRow(db);
    a.DataFile = a.Rpt.D_DATA_FL;
    db::setDataFile(a.DataFile);
    // A data file of its own is brought up to this build's layout too (its tables only).
    if (db::data().isOpen() && db::data().databaseName() != db.databaseName()) {
        const Status upgraded = upgrade::run(db::data(), upgrade::thisBuild(false));
        if (!upgraded.ok())
            MessageBox::show(QStringLiteral("THE DATA FILE COULD NOT BE OPENED: ") + upgraded.error());
    }
    a.LogoFile = a.Rpt.CP_LOGO_FL_NAME;
    loadScreenRow(db);
}

} // namespace startup
