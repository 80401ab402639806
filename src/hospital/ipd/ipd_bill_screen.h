#pragma once

#include "common/document/documentscreen.h"
#include "core/paise.h"
#include "platform/forms/form.h"

#include <QRectF>
#include <QString>
#include <functional>
#include <optional>

class DateBox;
class EntryGrid;
class QFont;
class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

// What the two IPD bill screens (the bill and its edit) lay out and do alike: the
// captions left of their boxes, the document flow, the header of the admission, the
// total of the lines, the line taken out and the next bill after a save.
namespace hospital {

struct IpdBill;
struct IpdStageTexts;

// The place of a caption that stands left of its box, in twips: when its text in that
// font is wider than `at`, it grows to the left, its right edge staying by the box.
QRectF captionPlace(const QRectF& at, const QString& text, const QFont& font);

// What both IPD bill screens' document flow says and does alike: an "IPD BILL"; its save
// asks "SAVE INVOICE", and a No, or a bill date refused as before the admission, puts the
// focus in the bill date, a net refused as below 0 in the discount percent; the store's
// failures say that the bill was not saved; a line refused as ending after the
// discharge runs `toLateLine`, which puts the cursor on it. The screen adds its texts,
// its number box's ways and its steps.
DocumentFlow::Hooks ipdBillHooks(QWidget* billDate, QWidget* discountPercent, std::function<void()> toLateLine = {});

// The boxes of an IPD bill screen, named by the part of the bill each holds.
struct IpdBillBoxes
{
    const QLineEdit *ipdNo, *bed, *ward, *block, *name, *fatherName, *feeCategory, *admissionType, *admissionTime,
        *dischargeTime, *ageSex, *mobile, *doctor;
    const QLineEdit *discountPercent, *fine, *payMode, *bank, *chequeNo, *chequeDate;
};
// What the boxes hold into the bill; a discount percent not above 0 is none, and a
// "Disc %" or "FINE" its reader refuses counts as none.
void readIpdBoxes(const IpdBillBoxes& boxes, IpdBill& bill);
// "Disc %" and "FINE" read as a save takes them: false once the refusal of either was
// shown, the keyboard in its box.
bool readsFooter(QLineEdit* discountPercent, QLineEdit* fine);

// A charge that ends on `end` is taken only when the clerk says so when it runs past
// the discharge or past today (chargeAheadQuestion); No, the answer Enter gives, takes
// nothing. True when the charge is taken.
bool takesChargeAhead(const QString& what, const QDate& end, const QDate& discharged, const QString& feeMode);

// The base of the IPD bill and its edit: the header boxes of the admission, the grid of
// lines and its charge list, the bank boxes of the footer, and the steps both screens
// take alike. Each screen builds the boxes in its own layout, sets its document flow
// and says what differs: the name box, the footer's boxes, the total of its lines and
// where that total shows, what a removed line takes with it and what the next bill
// starts with.
class IpdBillForm : public Form
{
    Q_OBJECT
public:
    // The admission in the header.
    QLineEdit* TXTKOT = nullptr;
    DateBox* txtdt = nullptr;
    QLineEdit* txtadty = nullptr;
    QLineEdit* TXTADMNO = nullptr;
    DateBox* TXT_ADT = nullptr;
    QLineEdit* TXT_TM = nullptr;
    QLineEdit* TXTCLASS = nullptr;
    QLineEdit* TXTROLL = nullptr;
    DateBox* txt_d_dt = nullptr;
    QLineEdit* txt_dt_tm = nullptr;
    QLineEdit* TXTBDT = nullptr;
    QLineEdit* TXTMOBILE = nullptr;
    QLineEdit* TXTFNAME = nullptr;
    QLineEdit* TXTFEECATEG = nullptr;
    QLineEdit* TXTSEC = nullptr;
    QLineEdit* TXT_DR = nullptr;
    // The lines and the list of charges over them.
    EntryGrid* MF2 = nullptr;
    QListWidget* List1 = nullptr;
    // The bank of a cheque or card payment.
    QLineEdit* TXTBANK = nullptr;
    QLineEdit* TXTCHQDD = nullptr;
    // The cheque's date: a date box, a real date or empty.
    DateBox* TXTBKDT = nullptr;

    // The bill on the screen: the number it was loaded from, or a new bill under its
    // proposed number.
    const billload::ShownDocument& shown() const;
    // The total of the counted lines, to the paisa, as the last TOTCAL worked it out.
    money::Paise TOT() const { return m_total; }

    // Leaves the screen; with unsaved work only after the user agrees.
    void ES_CALL();
    // Asks "SAVE INVOICE" and stores the bill on the screen (the flow's save).
    void SAVE();
    // A new bill under the year's next number.
    void BILLGEON();
    // The lines' total worked out again and shown, the footer following it.
    void TOTCAL();
    // Takes out the grid's current line; the lines below move up.
    void ROWDEL();
    // Empties the screen for the next bill.
    virtual void CLEAR_FIELDS() = 0;

protected:
    IpdBillForm(const char* name);

    // The screen's document flow, which its number box drives.
    void setFlow(DocumentFlow* flow) { m_flow = flow; }

    // The year's charges into the charge list, hidden; a list that cannot be read stays
    // empty and the screen opens all the same.
    void loadCharges();
    // The header of the admission into the bill: the number the screen shows the bill
    // under, the boxes (the screen's name box and footer boxes among them) and the
    // patient's address lines.
    void readHeader(IpdBill& bill, const QLineEdit* name, const QLineEdit* discount, const QLineEdit* fine,
                    const QLineEdit* payMode) const;
    // The header of a saved bill onto the screen; the name, the doctor and the footer
    // figures are each screen's own.
    void showHeader(const IpdBill& bill);
    // What the admission brought, emptied: nothing of the previous patient stays on the
    // screen for the next bill.
    void clearPatient();
    // After a save: "PRINT INVOICE" and, on Yes, `print`; then the screen emptied under
    // the next number, `ready` for what else the screen starts with, the keyboard in the
    // bill date.
    void nextBillAfterSave(const std::function<void()>& print, const std::function<void()>& ready);
    // What both prints stage beside the bill: the firm's name and address lines, and the
    // net in words.
    IpdStageTexts stageTexts(money::Paise net) const;
    // Prints through `stage` on the report printer; a failure says that the bill was not
    // printed.
    static void printStaged(const std::function<Status(db::Tx&)>& stage);
    // The form's place on every activation, and the number another screen handed over
    // opened once, saying `notFound` when none is stored under it (empty: the flow's
    // text); true when a bill was opened.
    bool placeAndTakeHandOver(double width, const QString& notFound = {});

    // Where the screen shows the bill's dues: the figure in `box`, and `caption` beside
    // it, placed in `at` as captionPlace places a caption left of its box. Called once the
    // discharge date box is made: its date decides the caption of receipts past the net.
    void showsDuesIn(QLabel* caption, const QRectF& at, QLineEdit* box);
    // The dues of the bill on the screen, as both screens show them: "DUES AMOUNT" over a
    // dues of 0 or more; receipts past the net show their excess, above 0, under the
    // print's words for it (duesCaption), "ADVANCE IN HAND" while the patient stays and
    // "REFUND DUE" once the screen shows his discharge. None: the box empty under "DUES
    // AMOUNT". The stored dues are the figures' own, whatever is shown.
    void showDues(std::optional<money::Paise> dues);

    // The total of the lines the bill counts, to the paisa.
    virtual money::Paise linesTotal() const = 0;
    // Where the total shows; the footer's figures follow it first, when the screen's
    // footer works them out from it.
    virtual QLabel* totalLabel() const = 0;
    virtual void totalChanged() {}
    // The grid line `row` is about to go.
    virtual void lineRemoved(int row) = 0;

    // A new bill's number stays locked until the clerk goes back to it.
    bool m_locksNewNumber = false;
    // The patient's first two address lines, from the admission or the stored bill;
    // the bill saves them.
    QString m_address1, m_address2;
    money::Paise m_total;

private:
    DocumentFlow* m_flow = nullptr;
    QLabel* m_duesCaption = nullptr;
    QRectF m_duesAt;
    QLineEdit* m_duesBox = nullptr;
    std::optional<money::Paise> m_dues; // as the last showDues shows them
};

} // namespace hospital
