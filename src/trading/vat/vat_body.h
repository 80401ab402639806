#pragma once

#include "common/printout/namedreport.h"
#include "trading/bill/bill_document.h"
#include "trading/bill_body.h"
#include "trading/vat/vat_bill.h"

#include <QSize>
#include <QString>
#include <functional>

namespace trading {
struct ItemMaster;
}
class FieldChain;
class QLabel;
class QLineEdit;

// The VAT bill's body: the item grid (description, quantity, rate, amount, VAT %,
// serial) and the footer (total, discount, CST %, freight sign and amount, the party
// bill's date). The VAT purchase, the VAT sale return and the VAT purchase return are
// the one bill screen with this body, configured by their VatKind. Its working state is
// its own: the figures, and what a loaded bill keeps that no box shows.
class VatBody : public BillBody
{
public:
    VatBody(BillScreen& screen, const trading::VatKind& kind);
    // What a VAT screen of `kind` is made with.
    static MakeBody of(const trading::VatKind& kind);

    QLabel* lbltot;
    QLineEdit* TXTDISP;
    QLabel* LBLDISAMT;
    QLineEdit* TXTTXP;
    QLabel* LBLSVAMT;
    QLabel* LBLVATSLABS; // the VAT per slab (and the CST), as the invoice prints them
    QLineEdit* TXTFRPM;
    QLineEdit* TXTFREIGHT;
    QLineEdit* TXTBKDT;

    const trading::VatKind& kind() const { return m_kind; }
    const trading::BillFigures& figures() const { return m_figures; }
    // Where the invoice goes unless a test says otherwise: the report printer.
    std::function<Status(const namedreport::Request&)> sendPrint;

    QSize twips() const override { return {16000, 9000}; }
    trading::BillDocument document() const override;
    // A new bill's body emptied; the freight sign is the one the clerk last typed ("-"
    // until he types one), never the sign a loaded bill showed.
    void clear() override;
    void shownNew() override;
    QList<QLineEdit*> keepsTyped() const override { return {TXTFRPM}; }
    // Each stored figure in its box as the box reads it back.
    void show(const trading::BillDocument& stored) override;
    // The footer worked out afresh from the boxes.
    void showFigures(const trading::BillDocument& stored, bool hasTotals) override;
    // The payment kept: the footer and the dues follow it.
    void paymentKept() override;
    // The footer box a refused save names; a net below 0 goes back to the freight taken
    // off it, else to the discount.
    QWidget* refusedBox(int reason) const override;
    // From the last address line or a party taken: to the item cell.
    void toGrid() override;
    void itemEntered(const QString& entry, int row, bool firstByName) override;
    // The item the item master saved fills the current line with quantity 1.
    void masterItem(const QString& name) override;
    // The bill's invoice printed, from the bill value.
    void print(qint64 number, const trading::BillDocument& bill) override;

private:
    void buildHeader();
    void buildGrid();
    void buildFooter();
    void wireHeader();
    void wireParty();
    void wireFooter();
    void SUNCAL();
    // An entry found neither as a code nor as a name shows `notFound`.
    void takeItem(const QString& entry, int row, bool firstByName, const QString& notFound);
    // A grid row as the bill's item row, and cells `from` to `to` of one shown on it.
    trading::ItemRow gridRow(int row) const;
    void showCells(int row, const trading::ItemRow& cells, int from, int to);
    bool priceEntered(int row, int column);
    // The bill as the screen holds it, with grid row `row` (from 0) as `cells` instead.
    trading::BillDocument documentWith(int row, const trading::ItemRow& cells) const;
    // Row `row` as `cells`, priced: refused, in words, where it would bring a fifth VAT
    // rate into the bill; empty when the bill takes it.
    QString rateRefusal(int row, trading::ItemRow cells) const;
    void rowDelete();
    // The item's name, quantity, price and VAT rate into the row's cells.
    void fillRow(int row, const trading::ItemMaster& item, double quantity);

    const trading::VatKind& m_kind;
    trading::BillFigures m_figures;
    double m_lastDisc = 0;
    QString m_lastSign = QStringLiteral("-");
    // What a loaded bill keeps that no box shows (the class, the bank, the narration):
    // saved again as it was loaded.
    QString m_cls, m_bank, m_narration;
    FieldChain* m_chain = nullptr;
};
