#pragma once

#include "common/form/keys/callertag.h"
#include "common/document/billload.h"
#include "common/printout/namedreport.h"
#include "common/form/keys/sundrytaker.h"
#include "trading/bill/bill_totals.h"
#include "trading/bill/trading_bill.h"
#include "trading/bill/trading_kind.h"
#include "trading/bill/bill_store.h"
#include "trading/gst/line_popups.h"
#include "trading/gst/print_rows.h"
#include "trading/bill_body.h"

#include <QColor>
#include <QSize>
#include <QStringList>
#include <cstdint>

namespace billhead {
class BillHead;
}
namespace trading {
struct InvoiceRun;
}
class BillScreen;
class EntryGrid;
class FieldChain;
class GridPickSearch;
class PickList;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

// The GST bill's body: the tax class box and its list, the entry mode and the code
// source, the last rates of an item, the item grid with its tax columns and line
// pop-ups, the bill-sundry grid, the tax summary, the totals and its footer places. The
// purchase bill and its returns are the one bill screen with this body. Its working
// state is its own: the bill value (lines, sundries, party), the totals and the line
// pop-ups' target; the pop-ups and the masters write back only into the body that opened
// them.
class GstBody : public BillBody, public SundryTaker
{
public:
    // What only the GST body uses; what every trading bill screen is told comes in its
    // ScreenKind.
    struct Config
    {
        // The year's line table the last rates are read from.
        QString lastRatesTable;
        // The RATE cell of a line priced at 0.
        QString zeroRate;
        // The price caption of the price pop-up.
        QString priceCaption;
        // The screen's back colour and the tax class box's caption.
        QColor back = QColor(255, 232, 221);
        QString classCaption = QStringLiteral("PUR. TYPE");
        // The word F3 in the payment account box hands the account master.
        CallerTag payCallerWord = CallerTag::PUURCHASE_PAY;
        // The invoice's title on a "CST" class, the tax note's first word, whether the
        // firm's clause asking the party to pay the firm prints, and how the print rows
        // are laid out.
        QString formCTitle = QStringLiteral("SALE AGAINST FORM C");
        QString noteWord = QStringLiteral("Sale");
        bool asksPartyToPay = true;
        trading::PrintStyle printStyle = {};
        // The firm's clause that goods sold are not taken back prints.
        bool exchangeTerm = true;
        // The item entry mode ("Barcode" / "Manual") can be chosen; else "Barcode" holds
        // and its frame is hidden.
        bool entryModeShown = true;
        // Taking the payment account proposes the net total as the payment; else 0.00.
        bool proposesNetPayment = true;
        // The GST invoices head the party with its print name (its account's FAX) when
        // it has one.
        bool printsPartyName = false;
        // Up in the payment box goes back to the payment account; else it does nothing.
        bool paymentUpToAccount = true;
        // The second "PRESS F7 TO DELETE ITEMS" and "Service Charge" show under the
        // sundries.
        bool servicePanelShown = true;
        // The sales return's places: the item grid across the window, the sundries under
        // it, the tax summary at the left under the payment boxes, REPRINT and DELETE at
        // the bottom right.
        bool returnPlaces = false;
    };

    // The GST body of `screen`, configured by `config`.
    GstBody(BillScreen& screen, Config config);
    // What a GST screen is made with.
    static MakeBody of(Config config);

    QLineEdit* txtclp;
    QListWidget* LIST2;
    QGroupBox* Frame3;
    QRadioButton* Option3;
    QRadioButton* Option4;
    QGroupBox* Frame2;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QTableWidget* MF3;
    EntryGrid* MF6;
    QLineEdit* TEXT6;
    QListWidget* SUNDLIST;
    QLabel* Label6;
    QLabel* Label4_1;
    QLabel* LBLTXP[trading::TaxSlots];
    QLabel* LBLTX_ON[trading::TaxSlots];
    QLabel* LBLTX_AMT[trading::TaxSlots];
    QLabel* LBLTXX_AMT[trading::TaxSlots];
    QLabel* LBL_TOT_TX_CP;
    QLabel* LBL_TOT_ON_CP;
    QLabel* LBL_TOT_TX_AMT1_CP;
    QLabel* LBL_TOT_TX_AMT2_CP;
    QLabel* LBLTOT;
    QLabel* LBLRATES;
    QLabel* LBLSBTOT;
    QLabel* LBLSBNETTOT;
    QLabel* LBLSTOCK;
    QPushButton* Command5; // DELETE

    // The bill as the screen holds it: grid cells gathered with their working lines.
    trading::TradingBill bill() const;
    const trading::ItemTotals& itemTotals() const { return m_items; }
    const trading::SundryTotals& sundryTotals() const { return m_sundries; }
    money::Paise netTotal() const { return m_sundries.net; }

    // TOTCAL and SUNCAL over the screen: line taxes, summary, subtotal and net total.
    void recompute();

    // The line pop-ups' side: the working line of an item row (from 1), and the RATE and
    // AMOUNT cells they priced, which put the grid on AMOUNT with the focus.
    trading::WorkLine& workLine(int row);
    void linePriced(int row, const trading::PricedCells& cells);
    // The line's quantity as its QTY cell reads, and a quantity the alternate-unit pop-up
    // worked out put there as if typed (refused, in words, where the cell would refuse it).
    double lineQuantity(int row) const;
    bool quantityFromSecondUnit(int row, double qty);
    // A line pop-up left by Esc: the keys go back to the line's UNIT cell, the line as
    // it was.
    void linePopupLeft(int row);
    // What the whole bill cannot take: the refusal, named by `where` ("LINE 2"), of a
    // changed bill that would hold a fifth tax rate or whose net would pass the one
    // limit; empty when it takes the change. A line priced by a pop-up is checked before
    // it reaches the grid.
    QString changeRefusal(trading::TradingBill changed, const QString& where) const;
    QString pricedRefusal(int row, const trading::PricedCells& cells) const;
    QString taxType() const { return m_taxType; }
    const Config& config() const { return m_config; }
    // The word the screen goes by now: the one its opening handed it, until an F3 hands a
    // master the F3's own word. The price pop-up's caption follows it.
    CallerTag word() const { return m_word; }

    // The invoice the screen last previewed: its layout, rows and captions.
    const namedreport::Request& printedInvoice() const { return m_printed; }

    void addToSundryList(const QString& name) override;
    void DATA_FLEX_SN(const QString& name) override;

    QSize twips() const override { return {19000, 11000}; }
    // The grids are read into lines here, once, each cell by its column's reader: the
    // save works from them.
    trading::BillDocument document() const override;
    // The bill of `rows` (the screen's, or a change weighed before it is made), its
    // lines read from their texts by the grids' own column readers.
    trading::BillDocument documentOf(trading::TradingBill rows) const;
    void loaded() override;
    void activated() override;
    void shown(const HandOver& h) override;
    void unloaded() override;
    // The tax classes and the sundries as well.
    void fillLists() override;
    void hideLists() override;
    bool hideOpenList() override;
    // A new bill's body: the tax class and the payment group carry over.
    void clear() override;
    void shownNew() override;
    void show(const trading::BillDocument& stored) override;
    // The dues worked out from the bill as shown: its net less what it took itself and
    // what vouchers paid on it, to the paisa (the stored DUES keeps whole rupees only).
    // The figures follow them from here on.
    void showFigures(const trading::BillDocument& stored, bool hasTotals) override;
    // The payment kept: the dues shown (net of what vouchers paid on a loaded bill).
    void paymentKept() override;
    // From the last address line or a party taken: to the item cell.
    void toGrid() override;
    // "Manual": a character typed on the item cell opens the editor on the typed text.
    bool typedOnItem(const QString& text) override;
    void itemEntered(const QString& entry, int row, bool firstByName) override;
    void masterItem(const QString& item) override;
    // Previewed in its invoice layout.
    void print(qint64 number, const trading::BillDocument& doc) override;

private:
    void buildHeader();
    void buildSummary();
    void buildFooter();
    void buildItemGrid();
    void buildSundryGrid();
    void wireHeader();
    void wireParty();
    void wireClassAndPayment();
    void placeReturn();
    void showTotals();
    void codeEnter();
    void classTaken(const QString& name, bool fromList);
    void showClass(const QString& name);
    void showDues(money::Paise payment);
    void duesFollow(bool shown = false);
    void overtypeDigit(const QKeyEvent* e);
    // Item grid.
    bool lineEnds(int row, int column);
    // How an item is looked up: its code, else its name; or, at the first Enter on an
    // empty item cell of a bill, the list's first entry by name alone.
    enum class ItemLookup { CodeThenName, FirstByName };
    void takeItem(const QString& entry, ItemLookup how = ItemLookup::CodeThenName);
    bool quantityEntered(int row);
    bool rateEntered(int row);
    bool amountFollows(int row);
    void openLinePopup(int row);
    void lastRates();
    // Sundry grid.
    bool sundryTyping(int row, const QString& text);
    bool sundryGridEnter(int row);
    bool sundryEditorKey(QKeyEvent* e, int row, int column);
    bool sundryEditorEnter(int column);
    void takeSundry(const QString& entry, bool fromList);
    bool percentEntered(int row);
    void newSundry();
    // F3 on the items: the item master, whose new item waits in m_pick for the grid.
    void newItem();

    Config m_config;
    CallerTag m_word{};
    trading::TradingBill m_bill;
    trading::ItemTotals m_items;
    trading::SundryTotals m_sundries;
    QString m_taxType;
    FieldChain* m_chain = nullptr;
    PickList* m_class = nullptr;
    GridPickSearch* m_sundrySearch = nullptr;
    double qt = 0;
    // The item last taken into a line; the sundry row a new sundry fills.
    QString m_lastItem;
    int BSROW = 0;
    int srow = 0;
    // -1 once the tax class or the party was taken from its list.
    int16_t m_gridReady = 0;
    // The bill shows its dues (a payment's Enter or a loaded bill's totals): from then on
    // they follow every change to the lines.
    bool m_duesShown = false;
    namedreport::Request m_printed;
};
