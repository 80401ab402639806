#pragma once

#include <QString>
#include <QVector>
#include <QVariant>
#include <cstdint>

// The program-wide copy of the one-row settings table RPTSS: one field per column,
// under the column's name and of its type (Single, Integer or Text).
struct RptSettings
{
    // Single: page-layout figures and a flag only (margins, body lines, the dues line);
    // no percent or amount belongs here.
    float DTPM = 0, DFTM = 0, DLFM = 0, DRTM = 0, DBDL = 0, D_RPT_DUE_PT = 0;
    // Integer
    int16_t RPT_NO = 0, DTCU = 0, DLIPID = 0, D_LOGO_P = 0, DHECA = 0, D_COL_CR_MOVE = 0,
            D_PRICE_LOCK = 0, D_POS = 0, D_LOGO_TOP = 0, D_LOGO_LEFT = 0, D_LOGO_WD = 0,
            D_LOGO_HT = 0, D_RPT_TY = 0, D_OPD_BTM = 0, D_IPD_BTM = 0, DSTOOL = 0,
            D_MREC_LK = 0, D_DISCH_DET_SHOW = 0, D_DISCH_LK = 0, D_REMI = 0, D_REMI_AUTO = 0;
    // Text
    QString PD_CODE_V_YN, SD_V_PAY_YN, SC_V_REC_YN, D_FY_DT, CP_LOGO_FL_NAME, D_CP_BG_FL_NAME,
        D_DISCH_HD1, D_DISCH_HD2, D_DISCH_HD3, D_DISCH_HD4, D_DISCH_HD5, D_DISCH_DET1,
        D_DISCH_DET2, D_DISCH_DET3, D_DISCH_DET4, D_DISCH_DET5, D_DATA_FL, D_PRINT_FL,
        D_CROM_FL, D_QR_FL, D_QR_LO, DMSDR, D_lbl_prt_bl, D_KOT_PRINTER, D_BILL_PRINTER;

    enum class Kind { Single, Integer, Text };
    struct Field
    {
        const char* name;
        Kind kind;
        float RptSettings::*single = nullptr;
        int16_t RptSettings::*integer = nullptr;
        QString RptSettings::*text = nullptr;
    };
    // Every field, found by column name without regard to case.
    static const QVector<Field>& fields();
    static const Field* field(const QString& name);

    // The field's value as a QVariant (float, int or QString).
    QVariant get(const QString& name) const;
    // Sets a field from a database value converted to the field's type. A null value
    // leaves the field as it was and returns false.
    bool set(const QString& name, const QVariant& value);

    bool operator==(const RptSettings&) const = default;
};

// The program-wide copy of the one-row table SC, in twips.
struct ScreenSize
{
    int16_t height = 0;
    int16_t width = 0;
    int16_t top = 0;
    int16_t left = 0;

    bool operator==(const ScreenSize&) const = default;
};
