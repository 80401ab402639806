#include "hospital/lab/lab_print.h"

#include "core/numtext.h"
#include "db/recordset.h"
#include "db/sql.h"

#include <QDir>

namespace hospital {

Result<namedreport::Request> labBillRequest(QSqlDatabase db, qint64 billNo, const LabPrintTexts& t,
                                            const FirmTexts& firm)
{
    const auto rows = db::select(db, db::TableRef::fixed(QStringLiteral("SALES")),
                                 {{}, {db::eq(QStringLiteral("BILL_NO"), billNo)}, {QStringLiteral("SL")}});
    if (!rows)
        return rows.status();
    if (rows->isEmpty())
        return Result<namedreport::Request>::failure(QStringLiteral("BILL NO. %1 HAS NO STORED TEST").arg(billNo));
    report::Captions c;
    c[QStringLiteral("LBLHD1")] = firm.CompName;
    c[QStringLiteral("LBLHD2")] = firm.CompAdd2;
    c[QStringLiteral("LBLHD3")] = firm.CompAdd3;
    c[QStringLiteral("LBLHD4")] = firm.CompAdd4;
    c[QStringLiteral("LBLHD5")] = firm.CompAdd5;
    c[QStringLiteral("lblref")] = t.ref.trimmed();
    c[QStringLiteral("lbldt")] = numtext::boxText(t.printed);
    c[QStringLiteral("lblDT")] = t.dateBox;
    c[QStringLiteral("lblN")] = t.name;
    c[QStringLiteral("lblAGE")] = QStringLiteral("AGE : ") + t.age.trimmed() + QLatin1Char(' ') + t.ageSex.trimmed();
    c[QStringLiteral("lblinv")] = t.doctor;
    c[QStringLiteral("lblAMT")] = t.total;
    if (numtext::val(t.discountAmount) > 0) {
        c[QStringLiteral("lbldis")] = QStringLiteral("DISCOUNT");
        c[QStringLiteral("lbldisamt")] = t.discountAmount;
        c[QStringLiteral("lblDist")] = QStringLiteral("TOTAL AFTER DISCOUNT");
        c[QStringLiteral("lblDistot")] = t.net;
    }
    c[QStringLiteral("lblPAY")] = t.paid;
    if (numtext::val(t.due) > 0) {
        c[QStringLiteral("lblDR")] = QStringLiteral("Amount Due");
        c[QStringLiteral("lblDRm")] = t.due;
    } else if (numtext::val(t.refund) > 0) {
        c[QStringLiteral("lblDR")] = QStringLiteral("Amount to be Refund");
        c[QStringLiteral("lblDRm")] = t.refund;
    }
    // A bill without a collection charge prints 0, as the other footer figures print theirs.
    c[QStringLiteral("lbl_col_ch_amt")] = numtext::plainNumber(numtext::val(t.charge));
    QString firmName = firm.CompName;
    while (!firmName.isEmpty() && firmName.front().isSpace())
        firmName.remove(0, 1);
    c[QStringLiteral("LBLFOR")] = QStringLiteral("For ") + firmName;
    return namedreport::Request{QStringLiteral("LABBILL"), db::toRecordSet(*rows), c, 400};
}

QList<namedreport::Picture> labLogo(const SettingsState& settings, const QString& programFolder)
{
    const RptSettings& r = settings.Rpt;
    if (r.D_LOGO_P <= 0 || settings.LogoFile.trimmed().isEmpty())
        return {};
    return {{QStringLiteral("IMG1"), QRect(int(r.D_LOGO_LEFT), int(r.D_LOGO_TOP), int(r.D_LOGO_WD), int(r.D_LOGO_HT)),
             QDir(programFolder).filePath(settings.LogoFile)}};
}

} // namespace hospital
