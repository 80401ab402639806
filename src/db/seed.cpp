#include "db/seed.h"

#include "db/database.h"
#include "db/installsettings.h"
#include "db/paths.h"
#include "db/sql.h"
#include "db/upgrade.h"
#include "db/schema.h"
#include "core/passwordhash.h"

#include <QSqlError>
#include <QStringList>

namespace seed {

bool succeeded(const Status& status, QString* error)
{
    if (!status.ok() && error)
        *error = status.error();
    return status.ok();
}

bool putFixed(db::Tx& tx, const char* table, const db::Values& values, QString* error)
{
    return succeeded(db::insert(tx, db::TableRef::fixed(QLatin1String(table)), values), error);
}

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

bool settingsRows(db::Tx& tx, QString* error)
{
    db::Values values;
    auto set = [&](const char* col, const QVariant& v) { values.append({QLatin1String(col), v}); };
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
    if (!succeeded(db::insert(tx, db::TableRef::fixed(QStringLiteral("RPTSS")), values), error))
        return false;
    // Main window 20400 x 12000 twips (1360 x 800 pixels) at the top left.
    return putFixed(tx, "SC",
                    {{QStringLiteral("s_height"), 12000},
                     {QStringLiteral("s_WIDTH"), 20400},
                     {QStringLiteral("s_top"), 0},
                     {QStringLiteral("s_left"), 0}},
                    error);
}

} // namespace

bool createEmployeeDb(QSqlDatabase db, QString* error)
{
    db::Tx tx(db);
    if (!succeeded(tx.status(), error))
        return false;
    if (!schema::createFixed(db, error))
        return false;
    if (!succeeded(upgrade::stamp(tx), error))
        return false;

    // Each stored password has a salt of its own: one hash text for all would tell that
    // the passwords are the same.
    const QString firstPassword = installsettings::seedPassword();
    for (const SeedUser& u : seedUsers) {
        db::Values v{{QStringLiteral("USER_NAME"), QLatin1String(u.name)},
                     {QStringLiteral("PASS"), passwordhash::hash(firstPassword)},
                     {QStringLiteral("P_TYPE"), QLatin1String(u.type)}};
        for (int i = 1; i <= 28; ++i) // no rights until the administrator gives them
            v.append({QStringLiteral("md%1").arg(i), 0});
        if (!putFixed(tx, "USM", v, error))
            return false;
    }
    // The report percentage starts at 100, so the reports it scales show whole amounts.
    // No supervisor password: its first use sets one (a password every installation
    // shares with its seed users would open the sale register's CLEAR DATA to anyone).
    if (!putFixed(tx, "RPT",
                  {{QStringLiteral("VATP"), 0},
                   {QStringLiteral("DDISp"), 100},
                   {QStringLiteral("DPASS"), QString()},
                   {QStringLiteral("RPTS_TY"), QString()}},
                  error))
        return false;
    if (!settingsRows(tx, error))
        return false;
    for (const auto& g : groups)
        if (!putFixed(tx, "GP",
                      {{QStringLiteral("NAME"), QLatin1String(g[0])}, {QStringLiteral("A_GROUP"), QLatin1String(g[1])}},
                      error))
            return false;
    for (const auto& p : plClasses)
        if (!putFixed(tx, "PL_DATA",
                      {{QStringLiteral("GP_NAME"), QLatin1String(p.group)}, {QStringLiteral("D_GP_SL"), p.cls}}, error))
            return false;
    for (int n = 1; n <= 99; ++n)
        if (!putFixed(tx, "num", {{QStringLiteral("num1"), n}, {QStringLiteral("num2"), numberWord(n)}}, error))
            return false;
    static const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
    for (const char* m : months)
        if (!putFixed(tx, "monthd", {{QStringLiteral("month"), QLatin1String(m)}}, error))
            return false;
    if (!fixedTableRows(tx, error))
        return false;
    return succeeded(tx.commit(), error);
}

} // namespace seed
