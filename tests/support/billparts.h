#pragma once

// The parts a trading bill screen holds for its kind, reached from the screen as the
// tests hold it: the GST body (tax class, sundries, tax summary) or the VAT body
// (discount, CST, freight). A screen of the other kind fails the test at once.
#include "trading/gst/gst_body.h"
#include "trading/trading_bill_screen.h"
#include "trading/vat/vat_body.h"

#include <gtest/gtest.h>

inline GstBody* gst(const BillScreen* screen)
{
    auto* body = screen->part<GstBody>();
    EXPECT_NE(body, nullptr) << "not a GST bill";
    return body;
}

inline VatBody* vat(const BillScreen* screen)
{
    auto* body = screen->part<VatBody>();
    EXPECT_NE(body, nullptr) << "not a VAT bill";
    return body;
}
