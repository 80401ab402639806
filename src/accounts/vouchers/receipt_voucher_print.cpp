/*
 * Turns the ready-made texts and the amount of one money receipt into a request for a named
 * report: a small record set for the table and a caption list for what stands around it. The
 * caller works out all figures beforehand; here the amount's words only gain their fixed opening
 * and ending.
 */
#include "accounts/vouchers/receipt_voucher_print.h"

#include <QMetaType>

namespace accounts {

namespace {

// Added after the one filled row, so the report gets 14 rows whatever the receipt holds.
constexpr int BlankRows = 13;

} // namespace

QString sumOfRupees(const QString& words)
{
    // Words that are blank still give the frame, "Sum of Rupees " followed directly by " only".
    return QStringLiteral("Sum of Rupees ") + words.trimmed() + QStringLiteral(" only");
}

namedreport::Request moneyReceiptRequest(const MoneyReceipt& r)
{
    RecordSet rows;
    rows.addField(QStringLiteral("SL"), QMetaType(QMetaType::Double));
    rows.addField(QStringLiteral("NAME"), QMetaType(QMetaType::QString));
    rows.addField(QStringLiteral("NRP"), QMetaType(QMetaType::Double));
    // SL stays null even on the filled row. NRP takes the amount as a number in rupees, while the
    // total shown in the captions is the caller's own text, so the two must come from the same
    // voucher.
    rows.addRow({QVariant(), r.partyName, r.amount.rupees()});
    for (int i = 0; i < BlankRows; ++i)
        rows.addRow({QVariant(), QVariant(), QVariant()});
    const report::Captions captions{
        {QStringLiteral("lblkot"), r.number},         {QStringLiteral("lbldt"), r.date},
        {QStringLiteral("lbLN"), r.partyName},        {QStringLiteral("LBLFN"), r.address1},
        {QStringLiteral("lblad1"), r.address2},           {QStringLiteral("lbltot"), r.total},
        {QStringLiteral("lblnump"), sumOfRupees(r.words)}, {QStringLiteral("lblchqdd"), r.narration},
        {QStringLiteral("lblpaymod"), r.debitName},   {QStringLiteral("LBLBANK"), r.bank},
        {QStringLiteral("LBLBKDT"), r.bankDate},      {QStringLiteral("lblpayment"), r.total},
    };
    namedreport::Request request;
    request.name = QStringLiteral("RPTTRT");
    request.rows = rows;
    request.captions = captions;
    return request;
}

} // namespace accounts
