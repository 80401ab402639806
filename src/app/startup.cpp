#include "app/startup.h"

#include "common/appstate.h"
#include "common/firmdefaults.h"
#include "common/billclause.h"
#include "common/numtext.h"
#include "db/database.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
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

// Assigns a non-null column to a text value.
void take(const QSqlQuery& q, const char* column, QString& target)
{
    const QVariant v = q.value(QLatin1String(column));
    if (v.isValid() && !v.isNull())
        target = v.toString();
}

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

    const QVariant maxCode = db::scalar(db, QStringLiteral("SELECT MAX(YCODE) FROM FFYR"));
    if (maxCode.isValid() && !maxCode.isNull())
        if (auto code = numtext::toInt16(maxCode.toDouble()))
            a.YearCode = *code;
    loadYearRow(db, a.YearCode);

    loadSettingsRow(db);
    a.DataFile = a.Rpt.D_DATA_FL;
    db::setDataFile(a.DataFile);
    a.LogoFile = a.Rpt.CP_LOGO_FL_NAME;
    loadScreenRow(db);
}

} // namespace startup
