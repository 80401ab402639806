#pragma once

#include "core/record_set.h"
#include "platform/report/report.h"
#include "trading/gst_totals.h"
#include "trading/invoice_print.h"
#include "trading/print_rows.h"

#include <QDate>
#include <QString>

// The fill of the invoice layout RPTTRTM as data: the run-time captions by control name
// and the body rows the detail band binds by field name.
namespace trading {

struct InvoiceInput
{
    QString billNo, partyBill, taxType;
    QDate date;
    Party party;
    QString firmName, firmAdd2, firmAdd3, firmAdd4, firmGstin;
    ItemTotals totals;
    QList<SummaryLine> summary;
    QString words;
    PrintLines body;
    // Settings: body lines, bottom margin, body line height, logo switch.
    double dbDl = 0, dftm = 0;
    int dHECA = 0, logo = 0;
};

// The places of summary lines in RPTTRTM's report footer.
constexpr int SummaryPlaces = 12;

struct InvoiceRun
{
    QString layout;
    report::Captions captions;
    RecordSet rows;
};

// The jurisdiction word: the leading run of ASCII letters of the firm's address line.
QString jurisWord(const QString& address);

// RPTTRTM's fill. The summary lines go into the footer's places; a bill with more lines
// than places prints them all as body rows after its items instead, so none is lost.
InvoiceRun fillRPTTRTM(const InvoiceInput& in);

} // namespace trading
