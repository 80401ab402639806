#pragma once

#include "common/accounttaker.h"
#include "common/appstate.h"
#include "common/pickback.h"
#include "platform/forms/form.h"
#include "trading/vat/vat_store.h"

#include <QStringList>
#include <cstdint>
#include <optional>

namespace billhead {
class BillHead;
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
// state is its own: the party values, the payment, the slabs and the last printed bill
// belong to this screen, and the masters hand their new records back to it.
class VatBillForm : public Form, public AccountTaker
{
    Q_OBJECT
public:
    // A register opens the screen for a stored bill whose number it writes into the
    // box; the screen spends that on its next activation, when it takes the number.
    explicit VatBillForm(const trading::VatKind& kind);

    QLineEdit* TXTKOT;
    DateBox* txtdt;
    QLineEdit* TXTCODE;
    QLineEdit* txtname;
    QListWidget* wlist;
    QLineEdit* TXTAD1;
    QLineEdit* TXTAD2;
    QLineEdit* Txtad3;
    EntryGrid* MF2;
    QLineEdit* Text2;
    QListWidget* List1;
    QLabel* lbltot;
    QLineEdit* TXTDISP;
    QLabel* LBLDISAMT;
    QLineEdit* TXTTXP;
    QLabel* LBLSVAMT;
    QLineEdit* TXTFRPM;
    QLineEdit* TXTFREIGHT;
    QLabel* LBLNETAMT;
    QLineEdit* TXTCHQDD;
    QLineEdit* TXTBKDT;
    QLineEdit* TXTPAYMOD;
    QListWidget* tlist;
    QLineEdit* TXTPAYMENT;
    QLineEdit* TXTDUES;
    QPushButton* CMDRP; // REPRINT

    const trading::VatKind& kind() const { return m_kind; }
    // The bill as the screen holds it.
    trading::VatBill bill() const;
    const trading::VatFooter& footer() const { return m_footer; }

    void takeNewAccount(const QString& name, const QStringList& address, const QString& gstin) override;

protected:
    void Form_Load() override;
    void Form_Shown() override { m_fromList = handOver().fromList; }
    void Form_Activate() override;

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
    // A new bill: the screen emptied (the date and the freight sign stay), the next
    // number proposed.
    void BILLGEON();
    void clearScreen();
    void SUNCAL();
    void paymentEnter();
    // After a save: the print question, then a new bill under the next number.
    void saved(qint64 number, const trading::VatBill& bill);
    void PRT1();
    // The stored bill of that number on the screen; false when this kind stores none.
    Result<bool> loadBill(qint64 number);
    void showBill(qint64 number, const trading::VatBill& stored);
    bool unsaved() const;
    // Esc: the screen closes, after asking when it holds a typed bill not saved.
    void ES_CALL();
    void toGrid();
    // Grid.
    bool itemTyping(int row, const QString& text);
    bool itemGridEnter(int row);
    bool itemEditorKey(QKeyEvent* e, int row, int column);
    bool itemEditorEnter(int row, int column);
    // An entry found neither as a code nor as a name shows `notFound`.
    void takeItem(const QString& entry, int row, bool firstByName, const QString& notFound);
    bool priceEntered(int row, int column);
    bool amountEntered(int row);
    void rowDelete();
    void itemFromMaster();
    // The item the item master saves after this screen's F3.
    PickBack m_pick;

    const trading::VatKind& m_kind;
    // Opened by a register for the stored bill in the box, until taken.
    bool m_fromList = false;
    DocumentScreen<trading::VatBill>* m_doc = nullptr;
    trading::VatFooter m_footer;
    qint64 m_payment = 0;
    double m_lastDisc = 0;
    // What a loaded bill keeps that no box shows (the class, the bank, the narration):
    // saved again as it was loaded.
    QString m_cls, m_bank, m_narration;
    // What payment vouchers paid on the loaded bill: the dues shown are net of it.
    double m_paidByVouchers = 0;
    // The bill as shown new or loaded: the screen holds unsaved changes when it differs.
    trading::VatBill m_shown;
    // The last bill saved or loaded, as REPRINT prints it.
    std::optional<std::pair<qint64, trading::VatBill>> m_printed;
    FieldChain* m_chain = nullptr;
    // The party, its list and code box, the payment account and the number proposal.
    billhead::BillHead* m_head = nullptr;
    PickList* m_pay = nullptr;
    GridPickSearch* m_itemSearch = nullptr;
    QString pmd, pmdx, XX, XXX;
    int I2 = 0, I3 = 0;
    int16_t FLAGWP = 0;
    bool FLAGWI = false;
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
