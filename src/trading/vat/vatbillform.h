#pragma once

#include "common/printout/namedreport.h"
#include "trading/trading_bill_screen.h"
#include "trading/bill/bill_document.h"
#include "trading/vat/vat_bill.h"

#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

namespace trading {
struct ItemMaster;
}
class DateBox;
template <class Doc>
class DocumentScreen;
class EntryGrid;
class FieldChain;
class GridPickSearch;
class PickList;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The VAT bill screen: bill number, date, party code, name and address; the item grid
// (description, quantity, rate, amount, VAT %, serial) typed through its editor and item
// list; the footer (discount, CST %, freight sign and amount, party bill number and
// date, payment account, payment, dues). The VAT purchase, the VAT sale return and the
// VAT purchase return are this one screen configured by their VatKind. Its working
// state is its own: the party values, the slabs and the last printed bill
// belong to this screen, and the masters hand their new records back to it.
class VatBillForm : public BillScreen
{
    Q_OBJECT
public:
    // A register opens the screen for a stored bill whose number it writes into the
    // box; the screen spends that on its next activation, when it takes the number.
    explicit VatBillForm(const trading::VatKind& kind);

    QLabel* lbltot;
    QLineEdit* TXTDISP;
    QLabel* LBLDISAMT;
    QLineEdit* TXTTXP;
    QLabel* LBLSVAMT;
    QLineEdit* TXTFRPM;
    QLineEdit* TXTFREIGHT;
    QLabel* LBLNETAMT;
    // What the whole-rupee net added to or took off the bill's figures.
    QLabel* LBLROUND;
    QLineEdit* TXTBKDT;

    const trading::VatKind& kind() const { return m_kind; }
    trading::BillDocument document() const override;
    const trading::BillFigures& figures() const { return m_figures; }
    // Where the invoice goes unless a test says otherwise: the report printer.
    std::function<Status(const namedreport::Request&)> sendPrint;

private:
    void buildHeader();
    void buildGrid();
    void buildFooter();
    void wireHeader();
    void wireParty();
    void wireFooter();
    // The number box, the load, the save and the quit question through the one document
    // flow.
    void wireDocument();
    // A new bill's screen emptied; the date and the freight sign stay.
    void clearScreen() override;
    Result<qint64> nextNumber(db::Tx& tx) override;
    void newBillShown() override;
    void SUNCAL();
    void paymentKept() override;
    // The bill's invoice printed, from the bill value.
    void print(qint64 number, const trading::BillDocument& bill) override;
    // The stored bill of that number on the screen; false when this kind stores none.
    Result<bool> loadStored(qint64 number) override;
    void showBill(qint64 number, const trading::BillDocument& stored);
    // From the last address line or a party taken: to the item cell.
    void toGrid() override;
    // Grid.
    void itemEntered(const QString& entry, int row, bool firstByName) override;
    // An entry found neither as a code nor as a name shows `notFound`.
    void takeItem(const QString& entry, int row, bool firstByName, const QString& notFound);
    // A grid row as the bill's item row, and cells `from` to `to` of one shown on it.
    trading::ItemRow gridRow(int row) const;
    void showCells(int row, const trading::ItemRow& cells, int from, int to);
    bool priceEntered(int row, int column);
    void rowDelete();
    // The item's name, quantity, price and VAT rate into the row's cells.
    void fillRow(int row, const trading::ItemMaster& item, double quantity);
    // The item the item master saved fills the current line with quantity 1.
    void masterItem(const QString& name);

    const trading::VatKind& m_kind;
    trading::BillFigures m_figures;
    double m_lastDisc = 0;
    QString m_lastSign = QStringLiteral("-");
    // What a loaded bill keeps that no box shows (the class, the bank, the narration):
    // saved again as it was loaded.
    QString m_cls, m_bank, m_narration;
    FieldChain* m_chain = nullptr;
};

// The three VAT bill screens.
class FRMPURN : public VatBillForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMPURN";
    FRMPURN();
};

class FRMSRRN : public VatBillForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMSRRN";
    FRMSRRN();
};

class FRMPRRN : public VatBillForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMPRRN";
    FRMPRRN();
};
