/*
 * Builds a print request from a bill value in memory, without reading or writing the database.
 * Rows come from labLineRow, the same function a save inserts with, so a column changed there
 * changes the paper too. Captions carry the header and the figures that bill.figures() works out,
 * while the logo is prepared separately from the settings.
 */
#include "hospital/lab/lab_print.h"

#include "core/numtext.h"
#include "core/money.h"
#include "core/record_set.h"
#include "hospital/lab/lab_store.h"

#include <QDir>

namespace hospital {

Result<namedreport::Request> labBillRequest(const LabBill& bill, const FirmTexts& firm, const QDate& printed)
{
    const qint64 billNo = bill.billNo;
    const QList<LabLine> tests = labTests(bill.lines);
    if (tests.isEmpty())
        return Result<namedreport::Request>::failure(QStringLiteral("BILL NO. %1 HAS NO TEST").arg(billNo));
    RecordSet rows;
    int sl = 0;
    for (const LabLine& l : tests) {
        const db::Values row = labLineRow(bill, billNo, bill.time, ++sl, l);
        // The first row names the fields, and the values of every row are then added by position.
        // This holds because labLineRow returns the same columns in the same order for each line.
        if (sl == 1)
            for (const auto& [column, value] : row)
                rows.addField(column);
        QVariantList values;
        for (const auto& [column, value] : row)
            values << value;
        rows.addRow(values);
    }
    const LabFigures f = bill.figures();
    const LabFooterTexts shown = labFooterTexts(f, f.discount.isPositive());
    report::Captions c;
    c[QStringLiteral("LBLHD1")] = firm.CompName;
    c[QStringLiteral("LBLHD2")] = firm.CompAdd2;
    c[QStringLiteral("LBLHD3")] = firm.CompAdd3;
    c[QStringLiteral("LBLHD4")] = firm.CompAdd4;
    c[QStringLiteral("LBLHD5")] = firm.CompAdd5;
    c[QStringLiteral("lblref")] = bill.ref.trimmed();
    // This key and the bill date's lblDT differ only in letter case, so the two must not be
    // swapped.
    c[QStringLiteral("lbldt")] = numtext::boxText(printed);
    c[QStringLiteral("lblDT")] = bill.date.isValid() ? numtext::boxText(bill.date) : QString();
    c[QStringLiteral("lblN")] = bill.name;
    c[QStringLiteral("lblAGE")] =
        QStringLiteral("AGE : ") + bill.age.trimmed() + QLatin1Char(' ') + bill.ageSex.trimmed();
    c[QStringLiteral("lblinv")] = bill.doctor;
    c[QStringLiteral("lblAMT")] = shown.total;
    // The footer adds up down the paper: the total less the discount, then the collection
    // charge on top of that, is the net the payment and the dues are read against.
    if (f.discount.isPositive()) {
        // With a total of 1000, a discount of 100 and a charge of 50, this block prints 900 and
        // the net below it is 950.
        c[QStringLiteral("lbldis")] = QStringLiteral("DISCOUNT");
        c[QStringLiteral("lbldisamt")] = shown.discount;
        c[QStringLiteral("lblDist")] = QStringLiteral("TOTAL AFTER DISCOUNT");
        c[QStringLiteral("lblDistot")] = numtext::moneyText(f.total - f.discount);
    }
    c[QStringLiteral("lblNET")] = shown.net;
    c[QStringLiteral("lblPAY")] = numtext::moneyText(f.paid);
    // Due and refund share one pair of captions, and a bill settled exactly sets neither.
    if (f.due.isPositive()) {
        c[QStringLiteral("lblDR")] = QStringLiteral("Amount Due");
        c[QStringLiteral("lblDRm")] = shown.due;
    } else if (f.refund.isPositive()) {
        c[QStringLiteral("lblDR")] = QStringLiteral("Amount to be Refund");
        c[QStringLiteral("lblDRm")] = shown.refund;
    }
    // A bill without a collection charge prints 0.00, in the one money text as every
    // other figure of the bill.
    c[QStringLiteral("lbl_col_ch_amt")] = numtext::moneyText(f.charge);
    QString firmName = firm.CompName;
    // The empty test comes first because front() needs at least one character.
    while (!firmName.isEmpty() && firmName.front().isSpace())
        firmName.remove(0, 1);
    c[QStringLiteral("LBLFOR")] = QStringLiteral("For ") + firmName;
    return namedreport::Request{QStringLiteral("LABBILL"), rows, c, 400};
}

QList<namedreport::Picture> labLogo(const SettingsState& settings, const QString& programFolder)
{
    const RptSettings& r = settings.Rpt;
    if (r.D_LOGO_P <= 0 || settings.LogoFile.trimmed().isEmpty())
        return {};
    // filePath joins only a relative name; an absolute LogoFile is used as it stands.
    return {{QStringLiteral("IMG1"), QRect(int(r.D_LOGO_LEFT), int(r.D_LOGO_TOP), int(r.D_LOGO_WD), int(r.D_LOGO_HT)),
             QDir(programFolder).filePath(settings.LogoFile)}};
}

} // namespace hospital
