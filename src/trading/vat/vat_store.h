#pragma once

#include "common/document/billnumber.h"
#include "core/result.h"
#include "db/tx.h"
#include "trading/vat/vat_bill.h"

#include <QDate>
#include <QSqlDatabase>
#include <optional>

// The VAT bills' store. A VAT bill shares its tables and its number series with the GST
// bill of its kind (PUR/DPUR, SRR/DSRR, PRR/DPRR) and writes them by column name. Its
// lines carry the freight sign in `frpm`, which no GST bill writes: a number whose
// lines hold a freight sign is a VAT bill, any other is not, so each form loads,
// replaces and posts only its own numbers.
namespace trading {

// The bill as the screen holds it and hands it to the save: what its boxes hold, and
// the trading bill value (the party and the item rows in the VAT layout) with the
// rows' numbers. The rows are read into lines whenever they are set, and only then, so
// a bill's numbers are always its texts'. The save stores, totals and posts the lines;
// the texts give the rows their descriptions and the print its cells.
class VatBill
{
public:
    qint64 proposedNo = 0;
    QDate date;   // invalid when the date box does not read as a date
    QString time; // the time of saving
    QString cls;  // the hidden class box
    QString partyBill, partyBillDate, bank, narration;
    QString payAccount;
    // What payment vouchers paid on the stored bill (entry.payment is what the bill took
    // itself); the save reads it afresh from the stored totals.
    money::Paise paidByVouchers;

    // The party changes no line: it is set as it stands.
    Party& party() { return m_bill.party; }
    const Party& party() const { return m_bill.party; }
    // The item grid's rows (VatRows of them, in the VAT layout).
    const std::vector<ItemRow>& items() const { return m_bill.items; }
    // The stored rows (VatLineRule), as numbers.
    const std::vector<BillLine>& lines() const { return m_lines; }
    void setItems(std::vector<ItemRow> rows);
    // The footer's charges (discount, CST, freight, payment) as numbers; setEntry reads
    // the boxes' texts into them once (readVatCharges), and keeps no text.
    const BillCharges& charges() const { return m_charges; }
    void setCharges(BillCharges charges) { m_charges = std::move(charges); }
    void setEntry(const VatEntry& entry) { m_charges = readVatCharges(entry); }
    // The figures worked out from the lines and the charges.
    BillFigures figures() const { return vatFigures(m_lines, m_charges, m_bill.party.name); }

    bool operator==(const VatBill&) const = default;

private:
    TradingBill m_bill; // its sundries stay empty: a VAT bill has none
    std::vector<BillLine> m_lines;
    BillCharges m_charges;
};

struct SavedVat
{
    qint64 billNo = 0;
    BillFigures figures;
    int lines = 0;
};

// One more than the highest number the kind's line and totals tables hold (GST and VAT
// bills alike).
Result<qint64> nextVatNumber(db::Tx& tx, int yearCode, const VatKind& kind);

// Saves the bill as one step of `tx`: its lines (every row whose amount or tax reads
// above 0), its totals and its LEDGER rows, or nothing. Refused as it stands: an
// invalid date, no stored line, a payment without its account, a fifth tax rate. A
// bill loaded from storage replaces that number; a new one takes its proposed number
// while free, else the next. The bill's account and a party with dues are added to
// ACCOUNT on first use.
Result<SavedVat> saveVat(db::Tx& tx, int yearCode, const VatKind& kind, const VatBill& bill,
                         billnumber::LoadedFrom loaded);

// The stored VAT bill of that number, as the screen shows it; none when the number has
// no bill or is a GST bill.
Result<std::optional<VatBill>> loadVat(QSqlDatabase db, int yearCode, const VatKind& kind, qint64 billNo);

} // namespace trading
