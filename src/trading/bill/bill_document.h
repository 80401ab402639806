#pragma once

#include "core/paise.h"
#include "trading/bill/bill_figures.h"
#include "trading/bill/bill_lines.h"
#include "trading/bill/trading_bill.h"
#include "trading/bill/trading_kind.h"

#include <QDate>
#include <QString>
#include <vector>

// A trading bill as its screen hands it to the save and a load gives it back, of every
// kind: what its boxes hold, its rows' texts, its lines as numbers, and the footer's
// charges as numbers. A GST and a VAT bill differ only by their kind, whose layout says
// how the lines are stored; the figures are one function of the lines and the charges
// (billFigures). The lines come as they are handed: a screen reads its grids into them
// once by its cells' own readers (readLines), a load builds them from the stored
// numbers, and nothing here reads a text as a figure. The texts give the stored rows
// their descriptions, units and codes and the print its cells; no label text stands here.
namespace trading {

// The refusal of a party bill date that is no day of the calendar (31/02/2027, a date
// half typed), or empty; an empty box is no date and passes. The box's Enter and the
// save refuse by it.
QString partyBillDateRefusal(const QString& text);

class BillDocument
{
public:
    // A bill of no kind and no rows: nothing to save.
    BillDocument() = default;
    // A bill of the kind with no rows and no lines. The kind is one of the program's
    // constants and outlives the bill.
    explicit BillDocument(const TradingKind& kind);
    // The rows are kept as the kind's rows (ItemRows and SundryRows of them); `lines`
    // are their figures, one BillLine for each row of the kind's rule and one BillSundry
    // for each named sundry, each naming its row.
    BillDocument(const TradingKind& kind, TradingBill rows, BillLines lines, BillCharges charges = {});

    qint64 proposedNo = 0; // the number box
    QDate date;            // invalid when the date box does not read as a date
    QString time;          // the time of saving, as the rows keep it
    QString partyBill;     // PARTY BILL NO (CHQ/DD NO on the VAT sale return)
    QString payAccount;    // the payment account
    // What the VAT layout's totals keep that no GST bill has: the party bill's date,
    // the bank and the narration, saved again as they were loaded.
    QString partyBillDate, bank, narration;
    // What payment vouchers paid on the stored bill (charges().payment is what the bill
    // took itself): the dues shown and printed are net of it. The save reads it afresh.
    money::Paise paidByVouchers;

    bool hasKind() const { return m_kind != nullptr; }
    const TradingKind& kind() const;

    // The party and the tax class change no line: they are set as they stand.
    Party& party() { return m_bill.party; }
    const Party& party() const { return m_bill.party; }
    const QString& taxClass() const { return m_bill.taxClass; }
    void setTaxClass(const QString& taxClass) { m_bill.taxClass = taxClass; }

    // Party, tax class, item and sundry rows, as typed.
    const TradingBill& bill() const { return m_bill; }
    const std::vector<ItemRow>& items() const { return m_bill.items; }
    // The rows of the kind's rule and the named sundries, as numbers.
    const BillLines& lines() const { return m_lines; }

    // The footer's charges: a VAT bill's discount, CST and freight, and every bill's own
    // payment in whole rupees.
    const BillCharges& charges() const { return m_charges; }
    void setCharges(BillCharges charges) { m_charges = std::move(charges); }
    // The first cell or footer box the reader refused, with the item line it stands on
    // (0 for none), else a party bill date that is no date; nothing refused when its text
    // is empty.
    CellRefusal refusal() const;

    // How the lines are taxed: the VAT slabs on the VAT layout, else IGST alone on an
    // IGST class and the CGST and SGST pair on any other.
    TaxRule taxRule() const;
    // The figures worked out from the lines and the charges. `worked`, when given,
    // receives the lines with each line's taxes and each sundry's amount written in, as
    // the store writes them.
    BillFigures figures(BillLines* worked = nullptr) const;

    bool operator==(const BillDocument&) const = default;

private:
    const TradingKind* m_kind = nullptr;
    TradingBill m_bill;
    BillLines m_lines;
    BillCharges m_charges;
};

} // namespace trading
