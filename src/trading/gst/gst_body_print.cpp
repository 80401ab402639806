// The GST invoice of a bill, printed from its value alone (the one a save was handed,
// or the stored one REPRINT read back): the layout is chosen by the tax class and the
// report number, previewed without waiting.
#include "trading/gst/gst_body.h"
#include "trading/trading_bill_screen.h"

#include "common/firm/appstate.h"
#include "common/form/keys/formworking.h"
#include "common/printout/namedreportview.h"
#include "db/database.h"
#include "platform/forms/messagebox.h"
#include "trading/gst/bill_invoice.h"

using namespace trading;

void GstBody::print(qint64 number, const BillDocument& doc)
{
    const RptSettings& s = app().Rpt;
    const Config& c = m_config;
    const InvoiceLook look{c.printsPartyName, m_screen.screenKind().printTitle, c.formCTitle, c.noteWord,
                           c.asksPartyToPay,  c.printStyle,                      c.exchangeTerm};
    const Result<BillPrint> p = billPrint(number, doc, look, working(m_screen), s, db::data());
    if (!p) {
        MessageBox::show(p.error(), MessageBox::OkOnly, MessageBox::Exclamation);
        return;
    }
    m_printed = p->request;
    if (const Status shown = namedreport::showPreview(p->request, s, &m_screen); !shown)
        MessageBox::show(shown.error(), MessageBox::OkOnly, MessageBox::Exclamation);
}
