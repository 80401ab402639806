#include "masters/search_store.h"

#include "common/form/keys/callertag.h"
#include "db/sql.h"

#include <QVariant>

namespace masters::search {

namespace {

using S = Slot;

QList<Source> declared()
{
    return {
        {CallerTag::FRMCLA, "TBL", false, "TBL_NAME", "FRMCLA", {{"TBL_NO", S::Code}, {"TBL_NAME", S::Name}}},
        {CallerTag::FRMSC,
         "SCHEEM",
         true,
         "SG_NAME",
         "FRMSC",
         {{"SG_CODE", S::Code},
          {"SG_NAME", S::Name},
          {"PRICE", S::Num1},
          {"TAX", S::Num2},
          {"GR_NAME", S::Text1},
          {"OP_BAL", S::Num3}}},
        {CallerTag::FRMSUBA,
         "SUBM",
         true,
         "SU_NAME",
         "FRMSUBA",
         {{"SU_NO", S::Code}, {"SU_NAME", S::Name}, {"SU_TYPE", S::Text1}, {"SU_EF", S::Text2}, {"SU_AMT", S::Num1}}},
        // The charge name master's name travels as the code and its code as the name.
        {CallerTag::FRMFNA,
         "FEEN",
         true,
         "FEENAME",
         "FRMFNA",
         {{"FEENAME", S::Code},
          {"DFTY", S::Text3},
          {"DPNAME", S::Text4},
          {"FN_CODE", S::Name},
          {"PRICE", S::Num1},
          {"DP_CODE", S::Num2}}},
        {CallerTag::FRMEXA,
         "WTM",
         false,
         "WT_NAME",
         "FRMEXA",
         {{"WT_NO", S::Code}, {"WT_NAME", S::Name}, {"PRIM_GP", S::Text3}, {"UND_GP", S::Text4}, {"DMARKS", S::Num1}}},
        {CallerTag::FRMFCAT, "FCAT", true, "FC_NAME", "FRMFC", {{"FC_NO", S::Code}, {"FC_NAME", S::Name}}},
        {CallerTag::FRMCAT, "CCAT", true, "CC_NAME", "FRMCC", {{"CC_NO", S::Code}, {"CC_NAME", S::Name}}},
        {CallerTag::FRMUNM, "SAMPS", true, "UN_NAME", "frmuna", {{"UN_NO", S::Code}, {"UN_NAME", S::Name}}},
    };
}

QString* textSlot(Slot slot, Found& s)
{
    switch (slot) {
    case S::Code: return &s.code;
    case S::Name: return &s.name;
    case S::Text1: return &s.text1;
    case S::Text2: return &s.text2;
    case S::Text3: return &s.text3;
    case S::Text4: return &s.text4;
    default: return nullptr;
    }
}

double* numberSlot(Slot slot, Found& s)
{
    switch (slot) {
    case S::Num1: return &s.num1;
    case S::Num2: return &s.num2;
    case S::Num3: return &s.num3;
    default: return nullptr;
    }
}

// A column as text: a whole number without a decimal part, other values as they read.
QString asText(const QVariant& v)
{
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        if (d == static_cast<double>(static_cast<qint64>(d)))
            return QString::number(static_cast<qint64>(d));
    }
    return v.toString();
}

} // namespace

const QList<Source>& sources()
{
    static const QList<Source> all = declared();
    return all;
}

const Source* sourceFor(CallerTag tag)
{
    for (const Source& s : sources())
        if (s.tag == tag)
            return &s;
    return nullptr;
}

Result<QList<QSqlRecord>> listRows(QSqlDatabase db, const Source& source, int yearCode)
{
    const db::TableRef table =
        source.perYear ? db::TableRef::year(yearCode, source.table) : db::TableRef::fixed(source.table);
    return db::select(db, table, {{}, {}, {source.nameColumn}});
}

QStringList names(const Source& source, const QList<QSqlRecord>& rows)
{
    QStringList out;
    for (const QSqlRecord& r : rows)
        if (!r.isNull(source.nameColumn))
            out << asText(r.value(source.nameColumn));
    return out;
}

int findRow(const Source& source, const QList<QSqlRecord>& rows, const QString& text)
{
    for (int i = 0; i < rows.size(); ++i)
        if (!rows[i].isNull(source.nameColumn) && asText(rows[i].value(source.nameColumn)) == text)
            return i;
    return -1;
}

Found found(const Source& source, const QSqlRecord& row)
{
    Found out;
    for (const Copy& c : source.copies) {
        const int i = row.indexOf(c.column);
        if (i < 0 || row.isNull(i))
            continue;
        if (QString* text = textSlot(c.slot, out))
            *text = asText(row.value(i));
        else if (double* number = numberSlot(c.slot, out))
            *number = row.value(i).toDouble();
    }
    return out;
}

} // namespace masters::search
