#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The receipt-style print of a trading bill (PRT) as the label texts it puts into its
// layout, and the bill's net amount in words. Nothing on the trading screens calls the
// receipt print: the bill's own print is the invoice.
namespace trading {

// The net total in words (NTOWORD): rounded to whole rupees by the one bill rounding,
// the paise dropped.
QString billWords(QSqlDatabase db, double NETTOT);
// The amount in words as an invoice prints it: "Rupees", a blank, the words, a blank and
// "only.".
QString rupeesOnly(const QString& words);

// What the receipt print reads of the screen and the firm.
struct ReceiptInput
{
    QString billNo, date, taxClass, name, add1, add2, add3;
    QString totalCaption; // the screen's LBLTOT
    double TOT = 0;
    QString words; // NUMP
    QString partyBillNo, payMode, payment, dues;
    QString CompName, CompAdd2, CompAdd3, CompAdd4;
    // -1: the layout RPTTRTP; otherwise RPTTRT.
    int PrintOn = -1;
};

struct ReceiptLabel
{
    int section; // 2 the page header, 5 the report footer
    QString name;
    QString text;
    bool operator==(const ReceiptLabel&) const = default;
};

struct ReceiptLabels
{
    QString layout; // "RPTTRTP" or "RPTTRT"
    QList<ReceiptLabel> labels;
};
ReceiptLabels PRT(const ReceiptInput& in);

} // namespace trading
