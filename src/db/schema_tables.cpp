// The layouts of the fixed tables. The year tables are in schema_year.cpp.
#include "db/schema_types.h"
#include "db/schema.h"
#include "db/schema_fixed.h"

namespace schema {

namespace {
using namespace types;

QList<Column> numberedColumns(const QString& prefix, int from, int to, Type type)
{
    QList<Column> out;
    for (int i = from; i <= to; ++i)
        out.append({prefix + QString::number(i), type});
    return out;
}

Table usm()
{
    Table t{QStringLiteral("USM"), Year::Fixed, {{"USER_NAME", T}, {"PASS", T}, {"P_TYPE", T}}};
    t.columns += numberedColumns(QStringLiteral("md"), 1, 28, I);
    return t;
}

// The settings record. Its columns are reached by name; the order here is the order
// in which start-up reads them, then the columns it does not read.
Table rptss()
{
    return Table{QStringLiteral("RPTSS"), Year::Fixed,
                 {{"RPT_NO", I},          {"D_RPT_DUE_PT", S},   {"DBDL", S},
                  {"DTPM", S},            {"DFTM", S},           {"DLFM", S},
                  {"DRTM", S},            {"DLIPID", I},         {"D_LOGO_P", I},
                  {"PD_CODE_V_YN", T},    {"SD_V_PAY_YN", T},    {"SC_V_REC_YN", T},
                  {"CP_LOGO_FL_NAME", T}, {"DTCU", I},           {"DHECA", I},
                  {"DSTOOL", I},          {"D_COL_CR_MOVE", I},  {"D_PRICE_LOCK", I},
                  {"D_POS", I},           {"D_FY_DT", T},        {"D_CP_BG_FL_NAME", T},
                  {"D_DATA_FL", T},       {"D_KOT_PRINTER", T},  {"D_BILL_PRINTER", T},
                  {"D_PRINT_FL", T},      {"D_MREC_LK", I},      {"D_LOGO_TOP", I},
                  {"D_LOGO_LEFT", I},     {"D_LOGO_WD", I},      {"D_LOGO_HT", I},
                  {"D_RPT_TY", I},        {"D_OPD_BTM", I},      {"D_IPD_BTM", I},
                  {"D_DISCH_HD1", T},     {"D_DISCH_HD2", T},    {"D_DISCH_HD3", T},
                  {"D_DISCH_HD4", T},     {"D_DISCH_HD5", T},    {"D_DISCH_DET1", T},
                  {"D_DISCH_DET2", T},    {"D_DISCH_DET3", T},   {"D_DISCH_DET4", T},
                  {"D_DISCH_DET5", T},    {"D_CROM_FL", T},      {"D_QR_FL", T},
                  {"D_QR_LO", T},         {"D_DISCH_DET_SHOW", I}, {"D_DISCH_LK", I},
                  {"D_REMI", I},          {"D_REMI_AUTO", I},    {"DMSDR", T},
                  {"D_lbl_prt_bl", T}}};
}

} // namespace

QList<Table> declaredFixedTables()
{
    QList<Table> t;
    t << usm();
    // Report options; reached by name only.
    t << Table{QStringLiteral("RPT"), Year::Fixed, {{"VATP", S}, {"DDISp", S}, {"DPASS", T}, {"RPTS_TY", T}}};
    t << rptss();
    // Screen size, read by position: height, width, top, left (twips).
    t << Table{QStringLiteral("SC"), Year::Fixed, {{"s_height", I}, {"s_WIDTH", I}, {"s_top", I}, {"s_left", I}}};
    t << Table{QStringLiteral("FFYR"), Year::Fixed,
               {{"YCODE", I},  {"YEAR1", L},  {"YEAR2", L},  {"YEARS", T},  {"FDATE1", Dt},
                {"FDATE2", Dt}, {"REMARKS", T}, {"CADD2", T},  {"CADD3", T},  {"CADD4", T},
                {"CADD5", T},  {"CADD6", T},  {"CADD7", T},  {"CADD8", T},  {"CADD9", T},
                {"CADD10", T}, {"COMP_N", T}, {"COMP_LOGO", T}, {"D_INV_SER", T}}};
    // Account groups with their usual side ("D" or "C").
    t << Table{QStringLiteral("GP"), Year::Fixed, {{"NAME", T}, {"A_GROUP", T}}, {"NAME"}};
    // Emptied by the administration's CLEAN DATA; nothing else uses it.
    t << Table{QStringLiteral("SGP"), Year::Fixed, {{"NAME", T}}};
    t << Table{QStringLiteral("PL_DATA"), Year::Fixed, {{"GP_NAME", T}, {"D_GP_SL", I}}};
    t << Table{QStringLiteral("num"), Year::Fixed, {{"num1", I}, {"num2", T}}};
    t << Table{QStringLiteral("monthd"), Year::Fixed, {{"month", T}}};
    t += declaredBusinessFixedTables();
    return t;
}

} // namespace schema
