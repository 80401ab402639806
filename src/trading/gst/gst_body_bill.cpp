// The GST body's bill value: its rows and sundries gathered for the save, and a stored
// bill's class, lines and sundries shown again with its figures worked out from them.
#include "trading/gst/gst_body.h"
#include "trading/trading_bill_screen.h"

#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"

#include <QListWidget>

using namespace trading;

BillDocument GstBody::document() const { return documentOf(bill()); }

BillDocument GstBody::documentOf(TradingBill rows) const
{
    const GridReaders read{
        [this](int column, const QString& text) { return cellreader::cellReading(m_screen.MF2, column - 1, text); },
        [this](int column, const QString& text) { return cellreader::cellReading(MF6, column - 1, text); }};
    const TradingKind& kind = m_screen.screenKind().store;
    BillLines lines = readLines(rows, kind, read);
    return BillDocument(kind, std::move(rows), std::move(lines));
}

void GstBody::show(const BillDocument& b)
{
    m_bill = b.bill();
    showClass(b.taxClass());
    for (int r = 0; r < ItemRows; ++r)
        for (int c = Description; c < ItemColumns; ++c)
            m_screen.MF2->setText(r, c - 1, b.items()[size_t(r)].cell[size_t(c)]);
    for (int r = 0; r < SundryRows; ++r)
        for (int c = SundryName; c < SundryColumns; ++c)
            MF6->setText(r, c - 1, b.bill().sundries[size_t(r)].cell[size_t(c)]);
    LIST2->hide();
}

void GstBody::showFigures(const BillDocument& b, bool hasTotals)
{
    recompute();
    if (hasTotals)
        showDues(b.charges().payment);
}
