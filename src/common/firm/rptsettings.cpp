/*
 * Reaches the settings fields by column name through a table of member pointers, so callers can
 * read and write a record without naming each member. field() searches the table, and get() and
 * set() use the entry's kind to pick which of its three pointers to follow.
 */
#include "common/firm/rptsettings.h"

#include "core/numtext.h"

// The member's name is also turned into the column text, so the two cannot differ. Each macro
// fills the one pointer that matches its kind and leaves the others null, so a pointer may be
// followed only after the kind is checked.
#define SGL(n) RptSettings::Field{#n, RptSettings::Kind::Single, &RptSettings::n, nullptr, nullptr}
#define INT(n) RptSettings::Field{#n, RptSettings::Kind::Integer, nullptr, &RptSettings::n, nullptr}
#define TXT(n) RptSettings::Field{#n, RptSettings::Kind::Text, nullptr, nullptr, &RptSettings::n}

const QVector<RptSettings::Field>& RptSettings::fields()
{
    // Built once, on the first call. A new member of the struct needs an entry here too, or get()
    // and set() will not find it.
    static const QVector<Field> f = {
        SGL(DTPM), SGL(DFTM), SGL(DLFM), SGL(DRTM), SGL(DBDL), SGL(D_RPT_DUE_PT),
        INT(RPT_NO), INT(DTCU), INT(DLIPID), INT(D_LOGO_P), INT(DHECA), INT(D_COL_CR_MOVE),
        INT(D_PRICE_LOCK), INT(D_POS), INT(D_LOGO_TOP), INT(D_LOGO_LEFT), INT(D_LOGO_WD),
        INT(D_LOGO_HT), INT(D_RPT_TY), INT(D_OPD_BTM), INT(D_IPD_BTM), INT(DSTOOL),
        INT(D_MREC_LK), INT(D_DISCH_DET_SHOW), INT(D_DISCH_LK), INT(D_REMI), INT(D_REMI_AUTO),
        TXT(PD_CODE_V_YN), TXT(SD_V_PAY_YN), TXT(SC_V_REC_YN), TXT(D_FY_DT), TXT(CP_LOGO_FL_NAME),
        TXT(D_CP_BG_FL_NAME), TXT(D_DISCH_HD1), TXT(D_DISCH_HD2), TXT(D_DISCH_HD3),
        TXT(D_DISCH_HD4), TXT(D_DISCH_HD5), TXT(D_DISCH_DET1), TXT(D_DISCH_DET2),
        TXT(D_DISCH_DET3), TXT(D_DISCH_DET4), TXT(D_DISCH_DET5), TXT(D_DATA_FL), TXT(D_PRINT_FL),
        TXT(D_CROM_FL), TXT(D_QR_FL), TXT(D_QR_LO), TXT(DMSDR), TXT(D_lbl_prt_bl),
        TXT(D_KOT_PRINTER), TXT(D_BILL_PRINTER),
    };
    return f;
}

const RptSettings::Field* RptSettings::field(const QString& name)
{
    for (const Field& f : fields())
        if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

QVariant RptSettings::get(const QString& name) const
{
    const Field* f = field(name);
    if (!f)
        return {};
    switch (f->kind) {
    case Kind::Single: return this->*(f->single);
    // Widened from int16_t so that the QVariant holds a plain int.
    case Kind::Integer: return int(this->*(f->integer));
    case Kind::Text: return this->*(f->text);
    }
    return {};
}

bool RptSettings::set(const QString& name, const QVariant& value)
{
    const Field* f = field(name);
    // An unknown column and a null value both end here with false and nothing changed.
    if (!f || !value.isValid() || value.isNull())
        return false;
    switch (f->kind) {
    case Kind::Single:
        this->*(f->single) = static_cast<float>(value.toDouble());
        return true;
    case Kind::Integer: {
        // A number the field cannot hold is not taken, as the old conversion refused it.
        auto v = numtext::toInt16(value.toDouble());
        // Returning before the assignment keeps the old value: 40000 is over the int16_t limit of
        // 32767, so the field stays as it was.
        if (!v)
            return false;
        this->*(f->integer) = *v;
        return true;
    }
    case Kind::Text:
        this->*(f->text) = value.toString();
        return true;
    }
    return false;
}
