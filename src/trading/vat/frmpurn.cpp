/*
 * Builds the purchase screen from one shared VatKind and its body.
 */
#include "trading/vat/frmpurn.h"

#include "trading/vat/vat_body.h"

FRMPURN::FRMPURN() : BillScreen(trading::vatPurchase(), VatBody::of(trading::vatPurchase())) {}
