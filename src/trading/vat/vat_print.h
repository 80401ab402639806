#pragma once

#include "common/firm/working.h"
#include "common/document/billdetails.h"
#include "core/record_set.h"
#include "platform/report/report.h"
#include "trading/bill/bill_document.h"
#include "trading/vat/vat_bill.h"

#include <QString>

// The VAT invoice (layout RPTVATINV), shared by the three VAT bills: its lines and its
// captions, worked out from the bill as saved or loaded, never from a screen.
namespace trading {

inline const QString VatInvoiceLayout = QStringLiteral("RPTVATINV");
// The invoice pads its lines to this many.
constexpr int VatInvoiceLines = 15;

// The printed lines: one per stored row (SL, ITEM, QTY, RATE, AMOUNT as the grid shows
// them), a "SL. NO. " line under a row with a serial and an empty line more when the
// serial is longer than 50 characters, then empty lines up to 15.
RecordSet vatInvoiceLines(const BillDocument& bill);

// The amount line: "Rupees ", the words without their outer blanks, " only.".
QString vatWordsLine(const QString& words);

// What the invoice prints around its lines.
struct VatInvoice
{
    const VatKind* kind = nullptr;
    qint64 billNo = 0;
    BillDocument bill;
    QString words; // the net amount in words
    FirmTexts firm;
    BillDetails details;
};
report::Captions vatInvoiceCaptions(const VatInvoice& invoice);

} // namespace trading
