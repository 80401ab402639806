/*
 * Holds one bill's rows, lines and charges, and derives the rest on request: the first refusal,
 * the tax rule and the figures. No result is cached, so a call to figures follows the charges and
 * tax class set just before it.
 */
#include "trading/bill/bill_document.h"

#include "core/numtext.h"

namespace trading {

namespace {

// What a bill of no kind stands under: no table, nothing stored.
const TradingKind NoKind{};

} // namespace

BillDocument::BillDocument(const TradingKind& kind) : m_kind(&kind) {}

BillDocument::BillDocument(const TradingKind& kind, TradingBill rows, BillLines lines, BillCharges charges)
    : m_kind(&kind), m_bill(std::move(rows)), m_lines(std::move(lines)), m_charges(std::move(charges))
{
    m_bill.items.resize(ItemRows);
    m_bill.sundries.resize(SundryRows);
}

const TradingKind& BillDocument::kind() const { return m_kind ? *m_kind : NoKind; }

QString partyBillDateRefusal(const QString& text)
{
    if (text.trimmed().isEmpty() || numtext::fromBoxText(text.trimmed()).isValid())
        return {};
    return QStringLiteral("DATE IS NOT VALIED");
}

CellRefusal BillDocument::refusal() const
{
    if (m_lines.refusal.refused())
        return m_lines.refusal;
    if (!m_charges.refusal.isEmpty())
        return {m_charges.refusal, 0, m_charges.refusalBox};
    // A good date gives an empty text, which counts as no refusal although the box is still named.
    return {partyBillDateRefusal(partyBillDate), 0, RefusedPartyBillDate};
}

TaxRule BillDocument::taxRule() const
{
    if (kind().layout == BillLayout::Vat)
        return TaxRule::VatSlabs;
    return isIgst(m_bill.taxClass) ? TaxRule::Igst : TaxRule::Gst;
}

BillFigures BillDocument::figures(BillLines* worked) const
{
    // billFigures writes taxes and sundry amounts into the lines it is given, so it gets a copy
    // and m_lines stays as handed in.
    BillLines lines = m_lines;
    BillFigures f = billFigures(lines, taxRule(), m_charges, m_bill.party.name);
    if (worked)
        *worked = std::move(lines);
    return f;
}

} // namespace trading
