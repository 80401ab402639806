#pragma once

#include "hospital/ipd/ipd_bill.h"
#include "hospital/ipd/ipd_bill_screen.h"
#include "hospital/ipd/ipd_lookup.h"
#include "platform/report/designer.h"

#include <cstdint>
#include <functional>
#include <optional>

class DateBox;
class FieldChain;
class PickList;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class SearchPanel;
template <class Doc>
class DocumentScreen;

// The IPD bill, titled "IPD BILL": the admission of the bill (by IPD number, by the
// patient's whole name or from the search panel), dated charge lines and doctor visits
// added one at a time from the entry row into the grid, the footer (discount percent,
// "FINE", the stay's receipts as the payment, the dues), the save in one unit of work
// with its print, the reload of a saved bill and its reprint.
class FRMNKOT : public hospital::IpdBillForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMNKOT";
    FRMNKOT();

    // The grid's columns (the row numbers are the grid's own).
    enum Col { DATE, TIME, DESCRIPTION, QTY, RATE, AMOUNT, DP_CODE, DP_NAME };
    static constexpr int Lines = 999;

    // The name box: the typed name, or the admission's.
    QLineEdit* TXTNAME;
    // Doctor visits (the doctor box, TXT_DR, is the bill's doctor too).
    QLineEdit* TXT_DR_AMT;
    QPushButton* DR_ADD;
    QListWidget* DR_LIST;
    QLineEdit* TXT_DR_DP_CODE;
    QLineEdit* TXT_DR_DP_NM;
    // The entry row of a dated charge line.
    DateBox* TXT_EN_DT;
    QLineEdit* TXT_EN_TM;
    QLineEdit* TXT_PRODUCT;
    QLineEdit* TXT_PR;
    QLineEdit* TXT_Q_UN;
    QLineEdit* TXT_AMT;
    QPushButton* Command1;
    QLineEdit* TXT_DP_CODE;
    QLineEdit* TXT_DP_NM;
    // Receipts, search.
    QTableWidget* MF10;
    SearchPanel* Frame5;
    QPushButton* CMD_LIST;
    QPushButton* CMD_QUIT;
    QPushButton* Command2; // "REPRINT"
    // Footer.
    QLabel* lbltot;
    QLineEdit* TXTDISP;
    QLabel* LBLDISAMT;
    QLineEdit* TXTTXP;
    QLabel* LBLSVAMT;
    QLabel* LBLNETAMT;
    QLineEdit* TXTDUES;
    QLineEdit* TXTPAYMENT;
    QLineEdit* TXTPAYMOD;

    // The screen as a bill, and the screen filled from a saved one.
    hospital::IpdBill bill() const;
    void showBill(const hospital::IpdBill& bill);
    // The footer's figures as the last SUNCAL worked them out.
    const hospital::IpdFigures& figures() const { return m_figures; }
    money::Paise RcptTotal() const { return m_rcptTotal; }

    // Lines were added or removed, or a box of the entry row typed into, since the
    // screen was loaded, saved or cleared.
    bool unsaved() const;

    void CLEAR_FIELDS() override;
    void IPD_STAT();
    void IPD_REG();
    void ROWCH_N();
    void SUNCAL();
    // The REPRINT button: the stored bill the screen shows, or on the empty screen a save
    // left, the bill that save stored, read again as it is stored now. A bill typed and
    // not saved is not printed, and stays on the screen.
    void REPRINT();
    // The reprint of a bill: the bill designer's preview; then, as the REPRINT button
    // asks, the screen is cleared for the next bill (lines not saved stay).
    void PRT(const hospital::IpdBill& bill);
    // What the reprint does with its filled designer unless a test says otherwise: its
    // preview window beside the screen.
    std::function<void(const report::Designer&)> showReprint;
    // The designer the reprint shows, filled from the bill and its printed figures; none
    // when its layout cannot be read.
    std::optional<report::Designer> reprint(const hospital::IpdBill& bill) const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    money::Paise linesTotal() const override;
    QLabel* totalLabel() const override { return lbltot; }
    void lineRemoved(int row) override;

private:
    void buildHeader();
    void buildEntry();
    void buildFooter();
    void buildSearch();
    void wireHeader();
    void wireEntry();
    void wireFooter();

    // The admission: the header, then its receipts and the footer.
    bool lookupAdmission(const Result<std::optional<hospital::IpdAdmission>>& found);
    void showAdmission(const hospital::IpdAdmission& a);
    void showReceipts(const QString& ipdNo);
    void toNextLine();
    void hideSearch();
    void admissionEnter();
    void nameKey(QKeyEvent* e, bool& handled);
    void nameEnter();

    // The entry row and the grid.
    void chargeEnter();
    void doctorEnter();
    void showDoctor(const hospital::IpdPick& doctor);
    void quantityEnter();
    bool rateRefused();
    // The entry line's date as Enter or leaving the box takes it: a date after today is
    // refused in words, and the box gets back the date it held when the keyboard came
    // in, so no later Add takes the refused one. True when the date may be left.
    bool entryDateLeaves();
    bool addLine(const hospital::IpdLine& line);
    // A line as the grid shows it, and the grid's lines read back, in grid order (a row
    // left empty between lines as an empty line); a cell that does not read refuses.
    static QStringList lineCells(const hospital::IpdLine& line);
    Result<QList<hospital::IpdLine>> gridLines() const;
    void addCharge();
    // An amount typed over quantity x rate is taken once the clerk says Yes to it.
    bool takesTypedAmount(double qty, double rate);
    void addVisit();

    // The document flow: the number box, the load, the save and the prints.
    void wireDocument();
    Result<bool> loadBill(qint64 number);
    void afterSave(const hospital::IpdBill& saved);
    void savep(const hospital::IpdBill& bill, const hospital::IpdFigures& figures);

    FieldChain* m_entryChain = nullptr;
    FieldChain* m_footChain = nullptr;
    PickList* m_charge = nullptr;
    PickList* m_doctor = nullptr;

    hospital::IpdFigures m_figures;
    money::Paise m_rcptTotal;
    QList<hospital::IpdReceipt> m_receipts;
    int srow = 1;
    // The typed name without its trailing blanks, as the last key left it.
    // The patient's name as typed, or as the admission or the bill gave it; the name
    // box always shows it.
    QString m_name;
    QString m_nameHit;
    // -1 once Enter in the empty name box was taken: a later Enter there looks the name
    // up.
    int16_t m_nameListShown = 0;
    // The bill-number box and the bill it names; a ledger's drill-down hands a bill over
    // through it.
    DocumentScreen<hospital::IpdBill>* m_doc = nullptr;
    // The figures the last save stored, for its print.
    hospital::IpdFigures m_savedFigures;
    // Lines were added or removed since the screen was loaded, saved or cleared.
    bool m_changed = false;
    // A key changed a box of the entry row (a line's date, time or figures, a visit's
    // fee) since the screen was loaded, saved or cleared: a line not yet added.
    bool m_entryTyped = false;
    QString m_entryDateBefore; // the entry line's date as the keyboard found it
    // A key changed the visit's doctor or fee (or moved through the doctor list) since
    // the last visit was added or the screen was loaded, saved or cleared: the clerk
    // asks for a visit, and Enter in the fee goes on to its "Add".
    bool m_visitKeyed = false;
    // The bill's doctor, which a visit's Add gives back to the doctor box.
    QString m_billDoctor;
    // The number the last save on this screen stored its bill under; 0 before any.
    qint64 m_lastSaved = 0;
};
