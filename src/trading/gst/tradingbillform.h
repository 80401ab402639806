#pragma once

#include "common/accounttaker.h"
#include "common/document/billload.h"
#include "common/pickback.h"
#include "common/printout/namedreport.h"
#include "common/sundrytaker.h"
#include "platform/forms/form.h"
#include "platform/report/pagemodel.h"
#include "trading/bill/bill_totals.h"
#include "trading/bill/trading_bill.h"
#include "trading/bill/trading_kind.h"
#include "trading/gst/gst_load.h"
#include "trading/gst/gst_store.h"
#include "trading/gst/line_popups.h"
#include "trading/gst/print_rows.h"

#include <QColor>
#include <QStringList>
#include <cstdint>

namespace billhead {
class BillHead;
}
namespace trading {
struct InvoiceRun;
}
class DateBox;
template <class Doc>
class DocumentScreen;
class EntryGrid;
class FieldChain;
class GridPickSearch;
class PickList;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QRectF;
class QTableWidget;
struct AppState;

// The GST trading bill screen: header (number, date, party code, tax class, party name
// and address), the item grid typed through its editor and item list, the last rates of
// an item, the bill-sundry grid, the tax summary, the totals and the footer (party bill
// number, payment account, payment, dues). The purchase bill and its returns are
// configurations of this one screen. Its working state is its own: the bill value
// (lines, sundries, party), the totals and the line pop-ups' target; the pop-ups and
// the masters write back only into the screen that opened them.
class TradingBillForm : public Form, public AccountTaker, public SundryTaker
{
    Q_OBJECT
public:
    struct Config
    {
        const char* name;
        QString caption;
        // The year's line table the last rates are read from.
        QString lastRatesTable;
        // The word the account and sundry masters hand back by.
        QString callerWord;
        // The RATE cell of a line priced at 0.
        QString zeroRate;
        // The price caption of the price pop-up.
        QString priceCaption;
        // Where the bill is stored and posted, and how its messages name it.
        const trading::TradingKind* kind = nullptr;
        // The screen's back colour and the tax class box's caption.
        QColor back = QColor(255, 232, 221);
        QString classCaption = QStringLiteral("PUR. TYPE");
        // The word F3 in the payment account box hands the account master.
        QString payCallerWord = QStringLiteral("PUURCHASE PAY");
        // After a save that committed, "PRINT INVOICE": Yes prints the saved bill.
        bool asksToPrint = false;
        // The invoice's title on a GST class (empty: the layouts' own) and how the print
        // rows are laid out.
        QString invoiceTitle = {};
        trading::PrintStyle printStyle = {};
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
    };

    explicit TradingBillForm(Config config);

    QLineEdit* TXTKOT;
    DateBox* txtdt;
    QLineEdit* TXTCODE;
    QLineEdit* txtclp;
    QListWidget* LIST2;
    QLineEdit* txtname;
    QListWidget* wlist;
    QLineEdit* TXTAD1;
    QLineEdit* TXTAD2;
    QLineEdit* Txtad3;
    QGroupBox* Frame3;
    QRadioButton* Option3;
    QRadioButton* Option4;
    QGroupBox* Frame2;
    QRadioButton* Option1;
    QRadioButton* Option2;
    EntryGrid* MF2;
    QLineEdit* Text2;
    QListWidget* List1;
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
    QLineEdit* TXTCHQDD;
    QLineEdit* TXTPAYMOD;
    QListWidget* tlist;
    QLineEdit* TXTPAYMENT;
    QLineEdit* TXTDUES;
    QPushButton* Command5; // DELETE
    QPushButton* CMDRP;    // REPRINT

    // The bill as the screen holds it: grid cells gathered with their working lines.
    trading::TradingBill bill() const;
    const trading::ItemTotals& itemTotals() const { return m_items; }
    const trading::SundryTotals& sundryTotals() const { return m_sundries; }
    double NETTOT() const { return m_sundries.NETTOT; }

    // TOTCAL and SUNCAL over the screen: line taxes, summary, subtotal and net total.
    void recompute();
    // The quit question; true when the screen was closed.
    bool ES_CALL2();

    // The line pop-ups' side: the working line of an item row (from 1), and the RATE and
    // AMOUNT cells they priced, which put the grid on AMOUNT with the focus.
    trading::WorkLine& workLine(int row);
    void linePriced(int row, const trading::PricedCells& cells);
    QString taxType() const { return m_taxType; }
    const Config& config() const { return m_config; }

    // The invoice the screen last previewed: its layout, rows and captions.
    const namedreport::Request& printedInvoice() const { return m_printed; }
    // The pages of the last point-of-sale receipt, as they were shown.
    const report::PageModel& printedReceipt() const { return m_receipt; }

    void takeNewAccount(const QString& name, const QStringList& address, const QString& gstin) override;
    void addToSundryList(const QString& name) override;
    void DATA_FLEX_SN(const QString& name) override;

protected:
    void Form_Load() override;
    void Form_Shown() override;
    void Form_Activate() override;
    void Form_Unload() override;

private:
    void buildHeader();
    void buildSummary();
    void buildFooter();
    void buildItemGrid();
    void buildSundryGrid();
    void wireHeader();
    void wireParty();
    void wireClassAndPayment();
    void BILLGEON();
    void fillLists();
    void showTotals();
    void toGrid();
    void codeEnter();
    void classTaken(const QString& name, bool fromList);
    void paymentEnter();
    void overtypeDigit(const QKeyEvent* e);
    // The document flow of the number box, SAVE, DELETE and the quit question, with this
    // screen's texts and steps.
    void wireDocument();
    // "SAVE INVOICE": the bill saved with the payment in whole rupees; on success the
    // screen turns to a new bill, on a refusal or failure it keeps the bill.
    void SAVE(qint64 payment);
    // The stored bill of that number onto the screen; false when none is stored.
    Result<bool> loadStored(qint64 number);
    // A bill a list handed over by the open flag and the number box, loaded once.
    void CALL_RP();
    void showStored(qint64 number, const trading::LoadedGstBill& stored);
    bool unsaved() const;
    // REPRINT: the bill on the screen previewed in its invoice layout.
    void PRT1();
    void showReceipt(const trading::InvoiceRun& run);
    // Item grid.
    bool itemTyping(int row, const QString& text);
    bool itemGridEnter(int row);
    bool lineEnds(int row, int column);
    bool itemEditorKey(QKeyEvent* e, int row, int column);
    bool itemEditorEnter(int column);
    // How an item is looked up: its code, else its name; or, at the first Enter on an
    // empty item cell of a bill, the list's first entry by name alone.
    enum class ItemLookup { CodeThenName, FirstByName };
    void takeItem(const QString& entry, ItemLookup how = ItemLookup::CodeThenName);
    bool quantityEntered(int row);
    void openLinePopup(int row);
    void itemFromMaster();
    // The item the item master saves after this screen's F3.
    PickBack m_pick;
    void lastRates();
    // Sundry grid.
    bool sundryTyping(int row, const QString& text);
    bool sundryGridEnter(int row);
    bool sundryEditorKey(QKeyEvent* e, int row, int column);
    bool sundryEditorEnter(int column);
    void takeSundry(const QString& entry, bool fromList);
    bool percentEntered(int row);
    void newSundry();

    Config m_config;
    DocumentScreen<trading::GstBill>* m_document = nullptr;
    // The payment the bill on the screen was given.
    qint64 m_payment = 0;
    trading::TradingBill m_bill;
    // The bill as it was shown new or loaded: the screen holds unsaved changes when it
    // differs.
    trading::TradingBill m_shown;
    trading::ItemTotals m_items;
    trading::SundryTotals m_sundries;
    QString m_taxType;
    // What payment vouchers paid on the loaded bill: the dues shown are net of it.
    double m_paidByVouchers = 0;
    FieldChain* m_chain = nullptr;
    PickList* m_class = nullptr;
    // The party, its list and code box, the payment account and the number proposal.
    billhead::BillHead* m_head = nullptr;
    PickList* m_pay = nullptr;
    GridPickSearch* m_itemSearch = nullptr;
    GridPickSearch* m_sundrySearch = nullptr;
    // The type-ahead texts and the row of the last match, one for all the lists.
    QString ClassBuf, ClassLast, pmd, pmdx, XX, XXX, SN, SNLast;
    int I1 = 0;
    // Set by the first Enter on an empty item cell of a bill; a new bill clears it.
    bool FLAGWI = false;
    int16_t FLAGWP = 0;
    double qt = 0;
    // The item last taken into a line; the sundry row a new sundry fills.
    QString m_lastItem;
    int BSROW = 0;
    int srow = 0;
    // -1 once the tax class or the party was taken from its list.
    int16_t m_gridReady = 0;
    // Opened by a list for the stored bill whose number it wrote into the box; spent
    // when the bill is taken, saved, left or its sundry master hands back.
    bool m_fromList = false;
    namedreport::Request m_printed;
    report::PageModel m_receipt;
};
