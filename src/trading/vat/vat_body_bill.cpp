// The VAT body's stored bill shown again, and its invoice print: the print after a save
// is the saved bill's, REPRINT's the stored one, each from the bill value alone.
#include "trading/vat/vat_body.h"
#include "platform/forms/wholefigure.h"
#include "trading/trading_bill_screen.h"

#include "common/billfoot/amountwords.h"
#include "common/firm/appstate.h"
#include "common/form/keys/formworking.h"
#include "common/grid/entrygrid.h"
#include "common/printout/namedreport.h"
#include "core/numtext.h"
#include "db/database.h"
#include "platform/forms/messagebox.h"
#include "trading/vat/vat_print.h"

#include <QLineEdit>

using namespace trading;

void VatBody::print(qint64 number, const BillDocument& bill)
{
    const RptSettings& s = app().Rpt;
    VatInvoice in;
    in.kind = &m_kind;
    in.billNo = number;
    in.bill = bill;
    in.words = words::NTOWORD(db::data(), in.bill.figures().netRupees());
    in.firm = working(m_screen);
    // The report printer of the settings, as every bill prints; without it the invoice
    // opens in the print preview.
    const namedreport::Request request{VatInvoiceLayout, vatInvoiceLines(in.bill), vatInvoiceCaptions(in), s.DFTM};
    if (const Status printed = sendPrint ? sendPrint(request) : namedreport::print(request, s); !printed)
        MessageBox::show(QStringLiteral("ERROR THE INVOICE WAS NOT PRINTED: ") + printed.error());
}

void VatBody::show(const BillDocument& stored)
{
    QList<QStringList> rows;
    for (const ItemRow& r : stored.items())
        rows << vatGridRow(r);
    m_screen.MF2->setRows(rows);
    const BillCharges& c = stored.charges();
    TXTDISP->setText(numtext::percentText(c.discPercent));
    m_lastDisc = c.discPercent;
    m_lastSign = c.freightSign;
    TXTTXP->setText(numtext::percentText(c.cstPercent));
    TXTFRPM->setText(c.freightSign);
    wholefigure::money(TXTFREIGHT, c.freight);
    TXTBKDT->setText(stored.partyBillDate);
    m_cls = stored.taxClass();
    m_bank = stored.bank;
    m_narration = stored.narration;
}

void VatBody::showFigures(const BillDocument&, bool) { SUNCAL(); }
