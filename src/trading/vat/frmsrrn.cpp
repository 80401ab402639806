/*
 * Builds the sale return screen from one shared VatKind and its body.
 */
#include "trading/vat/frmsrrn.h"

#include "trading/vat/vat_body.h"

FRMSRRN::FRMSRRN() : BillScreen(trading::vatSaleReturn(), VatBody::of(trading::vatSaleReturn())) {}
