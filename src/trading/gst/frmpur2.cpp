/*
 * Builds the purchase bill screen from settings alone, pairing BillScreen's store, titles and
 * caller word with a GstBody made through GstBody::of().
 */
#include "trading/gst/frmpur2.h"

#include "common/form/keys/callertag.h"
#include "trading/gst/gst_body.h"

// Settings not named here keep the defaults of GstBody::Config: its back colour, the "PUR. TYPE"
// caption, the PUURCHASE_PAY word and the net total proposed as payment.
FRMPUR2::FRMPUR2()
    : BillScreen({.form = QLatin1String(Name),
                  .caption = QStringLiteral("PURCHASE ENTRY SYSTEM"),
                  .store = trading::GstPurchase,
                  .callerTag = CallerTag::PURCHASE,
                  // The supplier's bill to the firm: a purchase, which the firm pays.
                  .printTitle = QStringLiteral("PURCHASE INVOICE"),
                  .quitAlwaysAsks = true},
                 GstBody::of({.lastRatesTable = QStringLiteral("PUR"),
                              .zeroRate = QStringLiteral("0.00"),
                              .priceCaption = QStringLiteral("PUR. PRICE"),
                              .formCTitle = QStringLiteral("PURCHASE AGAINST FORM C"),
                              .noteWord = QStringLiteral("Purchase"),
                              .asksPartyToPay = false}))
{
}
