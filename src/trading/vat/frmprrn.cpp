/*
 * Builds the purchase return screen from one shared VatKind and its body.
 */
#include "trading/vat/frmprrn.h"

#include "trading/vat/vat_body.h"

FRMPRRN::FRMPRRN() : BillScreen(trading::vatPurchaseReturn(), VatBody::of(trading::vatPurchaseReturn())) {}
