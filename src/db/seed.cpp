#include "db/seed.h"

#include "db/database.h"
#include "db/installsettings.h"
#include "db/paths.h"
#include "db/rows.h"
#include "db/schema.h"
#include "platform/crypto/passwordhash.h"

#include <QSqlError>
#include <QStringList>

namespace seed {

const SeedUser seedUsers[3] = {
    {"ADMIN", "SUADM"},
    {"MANAGER", "ADM"},
    {"SUPERVISOR", "SADM"},
};

namespace {

QString numberWord(int n)
{
    static const char* ones[] = {"",        "One",     "Two",       "Three",    "Four",
                                 "Five",    "Six",     "Seven",     "Eight",    "Nine",
                                 "Ten",     "Eleven",  "Twelve",    "Thirteen", "Fourteen",
                                 "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
    static const char* tens[] = {"", "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};
    if (n < 20)
        return QLatin1String(ones[n]);
    QString w = QLatin1String(tens[n / 10]);
    if (n % 10)
        w += QLatin1Char(' ') + QLatin1String(ones[n % 10]);
    return w;
}

// Account groups and their usual side. The five groups the bills post to come first.
const char* const groups[][2] = {
    {"Cash in Hands", "D"},          {"Bank Accounts", "D"},
    {"Sundry Debtors", "D"},         {"Sundry Creditors", "C"},
    {"Income(Indirect)", "C"},       {"Capital Account", "C"},
    {"Reserves & Surplus", "C"},     {"Secured Loans", "C"},
    {"Unsecured Loans", "C"},        {"Bank OD A/c", "C"},
    {"Current Liabilities", "C"},    {"Duties & Taxes", "C"},
    {"Provisions", "C"},             {"Fixed Assets", "D"},
    {"Investments", "D"},            {"Current Assets", "D"},
    {"Loans & Advances (Asset)", "D"}, {"Deposits (Asset)", "D"},
    {"Stock-in-hand", "D"},          {"Purchase", "D"},
    {"Sales", "C"},                  {"Expences (Direct/Mfg.)", "D"},
    {"Income (Direct/Oper.)", "C"},  {"Expence (Indirect)", "D"},
    {"Suspense Account", "D"},
};

// Profit-and-loss classes: 1 purchase, 2 sales, 3 direct expenses, 4 direct income,
// 5 indirect expenses, 6 indirect income (where the bills' income lands).
const struct
{
    const char* group;
    int cls;
} plClasses[] = {
    {"Purchase", 1},
    {"Sales", 2},
    {"Expences (Direct/Mfg.)", 3},
    {"Income (Direct/Oper.)", 4},
    {"Expence (Indirect)", 5},
    {"Income(Indirect)", 6},
};

bool settingsRows(QSqlDatabase db, QString* error)
{
    const schema::Table* t = schema::fixedTable(QStringLiteral("RPTSS"));
    QStringList cols;
    QStringList marks;
    QVariantList values;
    auto set = [&](const char* col, const QVariant& v) {
        cols << schema::quoted(QLatin1String(col));
        marks << QStringLiteral("?");
        values << rows::toColumn(v, t->columns[t->indexOf(QLatin1String(col))].type);
    };
    // Working defaults: margins in twips, a plain letterhead, the year's first day as
    // the From date of the report dialogs, the IPD register offered in the menu.
    set("RPT_NO", 1);
    set("D_RPT_DUE_PT", 1);
    set("DBDL", 20);
    set("DTPM", 400);
    set("DFTM", 400);
    set("DLFM", 400);
    set("DRTM", 400);
    set("DLIPID", 30);
    set("D_LOGO_P", 0);
    set("PD_CODE_V_YN", "N");
    set("SD_V_PAY_YN", "A");
    set("SC_V_REC_YN", "A");
    set("CP_LOGO_FL_NAME", "logo.png");
    set("DTCU", 60);
    set("DHECA", 280);
    set("DSTOOL", 1);
    set("D_COL_CR_MOVE", 0);
    set("D_PRICE_LOCK", 0);
    set("D_POS", 10);
    set("D_FY_DT", "Y");
    set("D_CP_BG_FL_NAME", "desktop.png");
    set("D_DATA_FL", "EMPLOYEE.db"); // in the program folder, wherever that is
    set("D_KOT_PRINTER", " ");
    set("D_BILL_PRINTER", " ");
    set("D_PRINT_FL", paths::printDb());
    set("D_MREC_LK", 0);
    set("D_LOGO_TOP", 100);
    set("D_LOGO_LEFT", 100);
    set("D_LOGO_WD", 1200);
    set("D_LOGO_HT", 1200);
    set("D_RPT_TY", 1);
    set("D_OPD_BTM", 400);
    set("D_IPD_BTM", 400);
    set("D_DISCH_HD1", "DIAGNOSIS");
    set("D_DISCH_HD2", "HISTORY");
    set("D_DISCH_HD3", "INVESTIGATIONS");
    set("D_DISCH_HD4", "TREATMENT GIVEN");
    set("D_DISCH_HD5", "ADVICE ON DISCHARGE");
    set("D_DISCH_DET1", " ");
    set("D_DISCH_DET2", " ");
    set("D_DISCH_DET3", " ");
    set("D_DISCH_DET4", " ");
    set("D_DISCH_DET5", " ");
    set("D_CROM_FL", " ");
    set("D_QR_FL", " ");
    set("D_QR_LO", " ");
    set("D_DISCH_DET_SHOW", 0);
    set("D_DISCH_LK", 0);
    set("D_REMI", 0);
    set("D_REMI_AUTO", 0);
    set("DMSDR", " ");
    set("D_lbl_prt_bl", " ");
    const QString sql = QStringLiteral("INSERT INTO RPTSS (%1) VALUES (%2)")
                            .arg(cols.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
    if (!db::exec(db, sql, values, error))
        return false;
    // Main window 20400 x 12000 twips (1360 x 800 pixels) at the top left.
    return rows::insertFixed(db, QStringLiteral("SC"), {12000, 20400, 0, 0}, error);
}

} // namespace

bool createEmployeeDb(QSqlDatabase db, QString* error)
{
    db::Transaction tx(db);
    if (!tx.ok()) {
        if (error)
            *error = QStringLiteral("the database could not be opened");
        return false;
    }
    if (!schema::createFixed(db, error))
        return false;

    const QString firstPassword = passwordhash::hash(installsettings::seedPassword());
    for (const SeedUser& u : seedUsers) {
        QVariantList v{QLatin1String(u.name), firstPassword, QLatin1String(u.type)};
        for (int i = 0; i < 28; ++i)
            v << 0;
        if (!rows::insertFixed(db, QStringLiteral("USM"), v, error))
            return false;
    }
    if (!rows::insertFixed(db, QStringLiteral("RPT"), {0, 0, firstPassword, QString()}, error))
        return false;
    if (!settingsRows(db, error))
        return false;
    for (const auto& g : groups)
        if (!rows::insertFixed(db, QStringLiteral("GP"), {QLatin1String(g[0]), QLatin1String(g[1])}, error))
            return false;
    for (const auto& p : plClasses)
        if (!rows::insertFixed(db, QStringLiteral("PL_DATA"), {QLatin1String(p.group), p.cls}, error))
            return false;
    for (int n = 1; n <= 99; ++n)
        if (!rows::insertFixed(db, QStringLiteral("num"), {n, numberWord(n)}, error))
            return false;
    static const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
    for (const char* m : months)
        if (!rows::insertFixed(db, QStringLiteral("monthd"), {QLatin1String(m)}, error))
            return false;
    if (!fixedTableRows(db, error))
        return false;
    if (!tx.commit()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    return true;
}

} // namespace seed
