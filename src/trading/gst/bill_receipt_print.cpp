#include "trading/gst/bill_receipt_print.h"

#include "common/amountwords.h"
#include "core/money.h"
#include "core/numtext.h"

namespace trading {

QString billWords(QSqlDatabase db, double NETTOT)
{
    return words::NTOWORD(db, qint64(money::billNet(NETTOT, 0, 0).net));
}

QString rupeesOnly(const QString& words) { return QStringLiteral("Rupees ") + words.trimmed() + QStringLiteral(" only."); }

namespace {

// "##,###.00" of a box whose text begins with a number above 0; empty otherwise.
QString positive(const QString& box)
{
    const double v = numtext::val(box);
    return v > 0 ? numtext::hashesText(v) : QString();
}

} // namespace

ReceiptLabels PRT(const ReceiptInput& in)
{
    const QString words = QStringLiteral("Rupees ") + in.words + QStringLiteral(" only.");
    if (in.PrintOn == -1) {
        return {QStringLiteral("RPTTRTP"),
                {{2, "LBLkot", in.billNo},
                 {2, "LBLDt", in.date},
                 {2, "LBLN", in.name},
                 {5, "LBLFN", in.add1},
                 {5, "LBLAD1", in.add2},
                 {5, "LBLAD3", in.add3},
                 {5, "LBLTOT", in.totalCaption},
                 {5, "LBLnump", words},
                 {5, "LBLCHQDD", in.partyBillNo},
                 {2, "LBLPAYMOD", in.payMode},
                 {5, "LBLPAYMENT", numtext::val(in.payment) > 0 ? in.payment : QString()}}};
    }
    return {QStringLiteral("RPTTRT"),
            {{2, "LBLBLHD1", in.CompName},
             {2, "LBLBLHD2", in.CompAdd2},
             {2, "LBLBLHD3", in.CompAdd3},
             {2, "LBLBLHD4", in.CompAdd4},
             {2, "LBLkot", in.billNo},
             {2, "LBLDt", in.date},
             {2, "LBLCLASS", in.taxClass},
             {2, "LBLN", in.name},
             {2, "LBLFN", in.add1},
             {2, "LBLAD1", in.add2},
             {5, "LBLTOT", numtext::hashesText(in.TOT)},
             {5, "LBLnump", words},
             {5, "LBLCHQDD", in.partyBillNo},
             {5, "LBLPAYMOD", in.payMode},
             {5, "LBLPAYMENT", positive(in.payment)},
             {5, "LBLDUES", positive(in.dues)},
             {5, "LBLFOR", QStringLiteral("For ") + in.CompName}}};
}

} // namespace trading
