#pragma once

#include "common/firm/working.h"
#include "common/document/billdetails.h"
#include "core/record_set.h"
#include "platform/report/report.h"
#include "trading/bill/bill_totals.h"
#include "trading/gst/invoice_print.h"
#include "trading/gst/print_rows.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// The fill of the invoice layouts as data: one fill, configured per layout by the rows it
// writes (control, value, condition), the tax lines it stacks and the places of the
// summary lines in the report footer.
namespace trading {

struct InvoiceInput
{
    QString layout = InvoiceM;
    QString billNo, partyBill, taxType, payMode;
    // The GST layouts print the party's bill number after the bill number; a bill that
    // keeps none prints its number alone.
    bool withPartyBill = true;
    QDate date;
    Party party;
    // The GST layouts head the party with its print name (PartyFax) when it has one.
    bool printName = false;
    FirmTexts firm;
    BillDetails details;
    ItemTotals totals;
    QString itemsTotalText; // the items total as the bill screen shows it
    bool hasSundry = false; // a bill-sundry row is filled
    QList<SummaryLine> summary;
    // The title of a bill that names itself: on a class beginning "IGST" or "SGST" every
    // layout but the A5 one prints it, and a class no title rule names keeps the
    // layout's own title. Empty: the layouts' titles of the purchase bill.
    QString gstTitle;
    // The title of such a bill on a "CST" class.
    QString formCTitle = QStringLiteral("SALE AGAINST FORM C");
    // The tax note's first word: what the bill is to the firm ("Sale", "Purchase").
    QString noteWord = QStringLiteral("Sale");
    // The firm's first clause asks the party to pay the firm: a bill the firm pays
    // itself (a purchase) prints no such clause.
    bool asksPartyToPay = true;
    // The firm's last clause, that goods sold are not taken back, prints: a return of
    // goods sold, which takes them back, prints none.
    bool exchangeTerm = true;
    QString words;
    PrintLines body;
    // Settings: body lines, bottom margin, body line height, logo switch.
    double dbDl = 0, dftm = 0;
    int dHECA = 0, logo = 0;
};

// One caption step: the control and its text; a step whose value is nothing is passed
// over and the layout's own caption stays.
struct FillRow
{
    QString control;
    std::function<std::optional<QString>(const InvoiceInput&)> value;
};

// A tax line of the report footer: its caption and amount labels, the caption printed
// and the amount it carries.
struct TaxLine
{
    QString captionLabel, amountLabel, caption;
    std::function<money::Paise(const InvoiceInput&)> amount;
};

struct InvoiceProfile
{
    QString layout;
    QList<FillRow> rows;
    // Stacked down the report footer in steps of 300 twips when the bill has tax, then the
    // "TOTAL" line when it has sundries, then the first `movedLines` summary lines.
    QList<TaxLine> taxLines;
    int movedLines = 8;
    // Summary lines with a place in the footer. A bill with more prints them all as body
    // rows after its items instead, so none is lost.
    int summaryPlaces = 8;
    bool logo = false; // the logo switch shows image1
    // The layout prints the unit in a column of its own (IST_UNIT): its QTY column then
    // prints the quantity alone.
    bool unitColumn = false;
};

// The profile of an invoice layout (InvoiceFull, InvoiceIgst, InvoiceM, InvoiceMW, InvoiceA5).
const InvoiceProfile& invoiceProfile(const QString& layout);

// The summary lines' place step and the first place of the report footer, in twips.
constexpr int FooterStep = 300;

struct InvoiceRun
{
    QString layout;
    report::Captions captions;
    QHash<QString, int> tops; // report-footer controls moved, by name
    bool logo = false;
    RecordSet rows;
    // The blank rows at the end of `rows` that fill the body's last page.
    int padding = 0;
};

// The jurisdiction word: the leading run of ASCII letters of the firm's address line.
QString jurisWord(const QString& address);

// The fill of in.layout.
InvoiceRun fillInvoice(const InvoiceInput& in);

} // namespace trading
