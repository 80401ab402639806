#pragma once

#include "common/form/keys/accounttaker.h"
#include "common/document/billdetails.h"
#include "common/document/billload.h"
#include "hospital/opd/opd_bill.h"
#include "platform/forms/form.h"

#include <QStringList>
#include <cstdint>

class BillFooter;
class DateBox;
template <class Doc>
class DocumentScreen;
class EntryGrid;
class FieldChain;
class OpdChargeGrid;
class PickList;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QGroupBox;
class SearchPanel;

// The OPD bill "OPD": doctor, patient header, the charge grid typed through its
// floating editor and charge list, the footer with the payment; Enter in the payment
// saves the bill in one unit of work and offers its prints. F8 opens the bill details
// dialog. Over the grid lies the search panel: the day's bills, searches by number,
// name and mobile; a saved bill comes back onto the screen from there, from the
// bill-number box or from another form's hand-over, to be reprinted, cancelled or
// saved again.
class FRMNKOTO : public Form, public AccountTaker
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMNKOTO";
    FRMNKOTO();

    // The grid's columns.
    enum Col { DESCRIPTION, QTY, RATE, AMOUNT, TAX };
    static constexpr int Lines = 104;

    QLineEdit* TXTKOT;
    DateBox* txtdt;
    QLineEdit* txtclp;
    QListWidget* List2;
    QLineEdit* TXTMOB;
    QLineEdit* txtname;
    QLineEdit* TXTAD1;
    QLineEdit* TXTAD2;
    QLineEdit* Txtad3;
    QLineEdit* TXTCODE;
    QLineEdit* TXTBANK;
    QLineEdit* TXTCHQDD;
    EntryGrid* MF2;
    QLineEdit* Text2;
    QListWidget* List1;
    QTableWidget* MF3;
    BillFooter* footer;
    QLineEdit* TXTTBL;
    // The lasting mark of a cancelled bill on the screen ("CANCELLED ON 05/01/2027"),
    // hidden while the screen holds any other bill.
    QLabel* LBLCANCELLED;
    QPushButton* CMD_QUIT;
    QGroupBox* Frame2;
    QRadioButton* Option1;
    QRadioButton* Option2;

    // The search panel and its controls.
    SearchPanel* Frame5;
    QLineEdit* TXTREF;
    QLineEdit* TXTN;
    QLineEdit* TXTMOBILE;
    QPushButton* CMD_QF;
    EntryGrid* MF4;
    QPushButton* CMD_LIST;
    QPushButton* CMDRP;
    QPushButton* CMDPV;
    QPushButton* CMD_CANC;

    // The screen as a bill, its lines read by the strict reader (a cell it refuses is
    // named, never read as 0); the screen filled from one (a stored bill's reload).
    Result<hospital::OpdBill> bill() const;
    void showBill(const hospital::OpdBill& bill);

    // The bill total of the grid, the sum of its lines' amounts; recomputed by TOTCAL.
    money::Paise gridtot() const { return m_gridtot; }

    // Esc: closes the screen, after asking when it holds unsaved changes.
    void ES_CALL();
    void BILLGEON();
    void CLEAR_FIELDS();
    void TOTCAL();
    void SAVE();

    // The day list: the panel shown with every line of the bills dated as the date box,
    // the newest bill first, the focus on its grid.
    void OPD_STAT();

    // Where a saved bill's load was started from: Enter on the search grid, the focus
    // entering or leaving the bill-number box, another form's hand-over.
    enum class LoadPath { SearchGrid, BoxEntered, BoxLeft, HandedOver };
    // Puts the saved bill whose number TXTKOT holds on the screen. Nothing happens for a
    // box without a number above 0. A screen with unsaved changes is replaced only
    // after the user agrees; otherwise the box gets the screen's number back. Returns
    // whether the screen was reloaded.
    bool loadSaved(LoadPath path);
    // Whether the screen holds changes made since the last load, save or reset.
    bool unsaved() const;
    // The bill on the screen: loaded from a saved bill, or new.
    const billload::ShownDocument& shown() const;

    void takeNewAccount(const QString& name, const QStringList& address, const QString& gstin) override;

protected:
    void Form_Load() override;
    void Form_Shown() override { m_fromList = handOver().fromList; }
    void Form_Activate() override;

private:
    void buildHeader();
    void buildGrid();
    void wireHeader();
    // The date box's check on Enter and on every other way out; true when it may be left.
    bool dateLeaves();
    bool leavesForSearchOrQuit() const;
    void wireDoctor();
    bool doctorRefused();
    void wireGrid();
    void buildSearch();
    // REPRINT, PREVIEW and CANCELLED: the buttons that act on the bill on the screen.
    void buildBillButtons();
    void wireBillNumber();
    void setTabOrder();
    void showPanel(bool shown);
    // The boxes, lines and footer the clerk types a bill in: taking no keys while a
    // cancelled bill is shown, which is looked at and reprinted only.
    QList<QWidget*> entryBoxes() const;
    void showCancelled(qint64 number);
    void searchBy(int box, const QString& text);
    void CMDRP_Click();
    void CMD_CANC_Click();
    void CMD_QF_Click();
    // The document flow: the number box, the load of a saved bill, the unsaved
    // question, the save.
    void wireDocument();
    Result<bool> loadBill(qint64 number);
    // A new bill on an emptied screen under the next number.
    void startNew();
    // The screen as it is now counts as holding nothing unsaved.
    void markClean();
    // What unsaved() compares: the bill without its number, date and time, and the
    // footer boxes as typed.
    Result<hospital::OpdBill> comparable() const;
    QStringList footerTexts() const;

    // The grid's lines as the bill keeps them, each cell read by OpdLine::read; a cell it
    // refuses is refused naming its line, whose row goes to `refusedRow`.
    Result<QList<hospital::OpdLine>> lines(int* refusedRow = nullptr) const;
    // The doctor and the patient.
    void doctorEnter(bool fromList);
    bool lookupDoctor(bool& byItem);
    void recall();
    void clearEarlierBills();

    // The prints, each of one bill value: the stored bill after a save and at a
    // reprint, the screen's bill in the preview.
    bool stageBill(const hospital::OpdBill& b, const QString& reportName, bool consultancy);
    void savep(const hospital::OpdBill& b, const QString& reportName, bool consultancy);
    bool printStored(qint64 number, const QString& reportName, bool consultancy);
    void CMDPV_Click();
    // The screen's checks at a save, and the bill to store.
    Result<hospital::OpdBill> gather();
    Status paymentFits();
    void afterSave(qint64 number);

    FieldChain* m_chain = nullptr;
    PickList* m_doctor = nullptr;
    // The doctor the loaded bill was stored with, while the box still shows him.
    QString m_loadedDoctor;
    // What the bill details dialog (F8) recorded for the bill on this screen.
    BillDetails m_details;
    OpdChargeGrid* m_grid = nullptr;

    money::Paise m_gridtot;
    // The time the loaded bill was stored at; the report printed last.
    QString TM;
    QString RptName;
    // F11, F2 or Up in the date box is moving to the bill number.
    bool m_toBillNo = false;
    // The bill on the screen: the saved bill it was loaded from, or a new bill under its
    // proposed number. Only a save of a loaded bill replaces a stored one, and only that
    // one; the box gets its number back when the user keeps the bill.
    DocumentScreen<hospital::OpdBill>* m_doc = nullptr;
    // A number another form handed over is being loaded.
    bool m_handingOver = false;
    // Opened by a list or a ledger for the stored bill in the box, until a load takes it.
    bool m_fromList = false;
    // The screen as last loaded, saved or reset, its number and date aside.
    hospital::OpdBill m_clean;
    QStringList m_cleanTexts;
    QList<QStringList> m_cleanRows; // the grid's texts as markClean found them
};
