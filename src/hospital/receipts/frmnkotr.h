#pragma once

#include "common/form/keys/accounttaker.h"
#include "common/billfoot/billfooter.h"
#include "common/form/keys/pickback.h"
#include "core/result.h"
#include "hospital/receipts/receipt.h"
#include "platform/forms/form.h"

#include <cstdint>
#include <optional>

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
class QTableWidget;
class SearchPanel;

// "RECEIVE ENTRY SYSTEM": money received from a patient (by IPD number) or from an
// account (by name) against bills. The search panel lists the year's admissions; the
// lines grid takes payment type, amount and bill number; the footer takes the cash or
// bank account and the payment, whose Enter saves the receipt in one unit of work and
// offers its print. A stored receipt reopens by its number.
class FRMNKOTR : public Form, public AccountTaker
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMNKOTR";
    FRMNKOTR();

    enum Col { DESCRIPTION, AMOUNT, BILL_NO };
    static constexpr int Lines = 104;

    // Top row.
    QLineEdit* TXTKOT;
    DateBox* txtdt;
    QLineEdit* TXTCODE;
    QPushButton* CMD_LIST;
    QPushButton* CMD_QUIT;
    // The search panel.
    SearchPanel* Frame5;
    QLineEdit* TXTREF;
    QLineEdit* TXTN;
    QLineEdit* TXTMOB;
    EntryGrid* MF4;
    // The payer.
    QLineEdit* txtname;
    QLineEdit* TXTAD1;
    QLineEdit* TXTAD2;
    QLineEdit* Txtad3;
    QListWidget* wlist;
    QLineEdit* TXTDUE_AMT;
    QLineEdit* TXTDRCR;
    // Under the lines: which lines name no bill and so pay none, their amount going on the
    // payer's account ("LINE 1 PAYS NO BILL: 88.88 GOES ON THE PATIENT'S ACCOUNT");
    // empty while every line with an amount names its bill.
    QLabel* LBLNOBILL;
    QTableWidget* MF3;
    // The lines and the footer.
    EntryGrid* MF2;
    QLineEdit* Text2;
    QListWidget* List1;
    BillFooter* footer;
    QLineEdit* TXTBANK;
    QLineEdit* TXTCHQDD;
    DateBox* TXTBKDT;
    QPushButton* PRINT_DET;
    // Hidden boxes the receipt still carries.
    QLineEdit* TXTTBL;
    QLineEdit* txtclp;

    // The screen as a receipt; the screen filled from a stored one.
    Result<hospital::Receipt> receipt() const;
    // The payer as the name box holds him, or the name the pick took.
    QString payerName() const;
    void showReceipt(const hospital::Receipt& r);
    // The lines' total, to the paisa; worked out by TOTCAL.
    money::Paise TOT() const { return m_tot; }

    void ES_CALL2();
    void BILLGEON();
    void CLEAR_FIELDS();
    void TOTCAL();
    void markLinesPayingNoBill();
    void ROWDEL();
    void SAVE();
    void IPD_STAT();
    void IPD_REG();
    void DUES_CAL();
    void DUES_FILL();

    void takeNewAccount(const QString& name, const QStringList& address, const QString& gstin) override;

protected:
    void Form_Load() override;
    void Form_Shown() override;
    void Form_Activate() override;

private:
    void buildHeader();
    void buildPanel();
    void buildPayer();
    void buildGrid();
    void buildFooter();
    BillFooter::Options footerHooks();
    void wireKeys();
    void wirePayer();

    // The payer by account name.
    void accountLookup();
    // The grid.
    bool ROWCH(int row);
    bool typing(int row, const QString& text);
    bool gridEnter(int row);
    bool editorKey(QKeyEvent* e, int row, int column);
    void takePaymentType(bool fromList);
    bool amountDone(int row);
    void fromPicker();
    // The name the other charge master saves after this screen's F3.
    PickBack m_pick;
    // The document flow: the number box, the reload of a stored receipt, the unsaved
    // question, the save.
    void wireDocument();
    // The grid's rows as the receipt keeps them.
    QList<hospital::ReceiptLine> shownLines() const;
    Result<bool> showStored(qint64 number);
    void openHandedOver();
    // The number a list or ledger opened the screen for, until the screen takes it.
    std::optional<qint64> m_handed;
    // The screen holds typing that would be lost.
    bool unsaved() const;
    void fillPaymentTypes();
    // The payment as the screen holds it: the lines' total until the user types one.
    void proposePayment();
    std::optional<money::Paise> typedPayment() const;
    // The save's print.
    void savep(const hospital::Receipt& r);
    void exportDetails();

    FieldChain* m_chain = nullptr;
    FieldChain* m_bankChain = nullptr;
    PickList* m_names = nullptr;
    GridPickSearch* m_search = nullptr;

    money::Paise m_tot;
    bool FLAGWI = false;
    QString TM;
    // The receipt on the screen (the number it was loaded from, or a new one), and the
    // receipt as it was shown then, to tell a changed receipt from an unchanged one.
    DocumentScreen<hospital::Receipt>* m_doc = nullptr;
    hospital::Receipt m_asShown;
    // The payment box's text as the user last typed it; none while the box proposes
    // the lines' total.
    std::optional<QString> m_paymentTyped;
};
