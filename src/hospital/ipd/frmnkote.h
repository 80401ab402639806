#pragma once

#include "common/billfoot/billfooter.h"
#include "common/document/billload.h"
#include "common/document/documentscreen.h"
#include "common/form/keys/pickback.h"
#include "core/result.h"
#include "hospital/ipd/ipd_bill_screen.h"
#include "hospital/ipd/ipd_edit.h"

#include <QStringList>
#include <cstdint>
#include <optional>

class GridPickSearch;
class QKeyEvent;
class QLineEdit;
class QPushButton;

// The IPD bill edit screen "IPD BILL EDIT/MODIFY": a saved IPD bill of the working year
// opened by its number, its dated charge lines changed in the entry grid (rates from
// the ward rates of the patient's ward, fee category and admission type), its discount,
// extra amount and payment changed in the footer; Enter on the payment saves it over the
// stored bill and offers its print. The administrator type cancels or deletes the bill
// as a whole; REPRINT prints the opened bill as it is stored.
class FRMNKOTE : public hospital::IpdBillForm
{
public:
    static constexpr const char* Name = "FRMNKOTE";
    FRMNKOTE();

    // True from the moment this screen's grid takes the focus until it, or the IPD
    // bill's grid, loses it. The IPD bill's grid paints its entered cell red only while
    // this holds, so the mark outlives this screen closed with its grid in the focus.
    static bool& gridFocused();

    static constexpr int Lines = 104;

    // The header's own boxes.
    QLineEdit* txtname;
    QLineEdit* TXTBREM;
    QLineEdit* TXTTBL;
    // The grid's editor and the footer.
    QLineEdit* Text2;
    BillFooter* footer;
    QPushButton* Command7; // DELETE
    QPushButton* Command3; // REPRINT
    QPushButton* Command1; // CANCELLED

    // Empties header, grid and footer back to how the screen opens.
    void CLEAR_FIELDS() override;

    // The number box loads the saved bill it names: on entering it, only another number
    // than the bill on the screen's; on Enter, that bill too, read again. A screen with
    // unsaved edits is replaced only after the user agrees; whenever no bill is opened
    // (declined, not found) the box gets the number of the bill on the screen back.
    bool unsaved() const;
    qint64 loadedNo() const;

    // SAVE asks "SAVE INVOICE", stores the bill opened on the screen over its stored rows
    // and offers the print of the bill saved; then the screen is cleared and the year's
    // next number proposed. A bill stored as cancelled is refused before the question. A
    // refusal or failure keeps the screen as it is.
    // The print: stages the bill and prints it on the report printer.
    void savep(const hospital::IpdEditBill& e);
    // The screen gathered into the value the save and the print take.
    hospital::IpdEditBill bill() const;

protected:
    void Form_Load() override;
    // A bill another screen handed over (its number written into TXTKOT) is opened once.
    void Form_Activate() override;
    // The grid's total; the footer follows it at once.
    money::Paise linesTotal() const override;
    QLabel* totalLabel() const override;
    void totalChanged() override;
    // A removed line takes what its stored line kept with it; the lines below keep theirs.
    void lineRemoved(int row) override;

private:
    // A number without a saved bill, as Enter says it, and as entering the box or a
    // hand-over says it.
    static inline const QString NotFoundOnEnter = QStringLiteral("IPD BILL NOT FOUND");
    static inline const QString NotFoundOnEntry = QStringLiteral("BILL NO NOT FOUND IN FEE COLLECT IT IS OTHER CHARGES");

    void buildHeader();
    void buildFooter();
    BillFooter::Options footerHooks();
    void wireGrid();
    void wireBillNumber();
    DocumentScreen<hospital::IpdEditBill>::Hooks documentHooks();
    void numberEntered(bool byEnter);
    Result<bool> loadBill(qint64 number);
    void afterSave(const hospital::IpdEditBill& saved);
    void Command1_Click();
    void Command3_Click();
    void Command7_Click();
    DocumentFlow::Change deletion() const;
    // The screen as it now is counts as holding nothing unsaved.
    void markClean();
    QStringList snapshot() const;

    // The grid.
    bool typing(int row, const QString& text);
    bool gridEnter(int row);
    bool editorKey(QKeyEvent* e, int row, int column);
    void takeCharge(const QString& name);
    bool fromDate(int row);
    bool lineChanged(int row);
    bool toDate(int row);
    // A count or charge typed that makes the line's total 0.00 (0.01 days at 0.30) is
    // refused with a message naming the cell: true then.
    bool comesToNothing(int row, const QString& what, const QString& text, double count, money::Paise charge);
    // The one check of a line's end wherever FROM, TO or NO OF DAYS sets it, `what` naming
    // the cell and its text: an end past the discharge is refused, one that moves past
    // today is asked about first (No keeps the cell). An end that stays as TO shows it was
    // taken before; it is held to the stay all the same, unless the line keeps the time
    // the IPD bill stored. True when the cell may take its text.
    bool takesEnd(int row, const QString& what, const QDate& end);
    bool chargeEntered(int row);
    void arriveAtCell();
    void fromPicker();
    // The charge the other charge master saves after this screen's F3.
    PickBack m_pick;

    GridPickSearch* m_search = nullptr;
    // The bill-number box and the bill it names; a register's or a ledger's drill-down
    // hands a bill over through it.
    DocumentScreen<hospital::IpdEditBill>* m_doc = nullptr;
    // The row whose FROM step is under way: its TO is worked out from its FROM and count,
    // whatever it held.
    int m_fromStepRow = -1;
    // The row whose count was just typed anew: its TO, a date, follows the new count.
    int m_countTypedRow = -1;
    // The row whose days editor was emptied and left by Enter, and the days it showed:
    // they stay, as Enter without a key keeps them.
    int m_countEmptiedRow = -1;
    QString m_countShown;
    QStringList m_clean;
    // What the opened bill keeps that the screen does not show (beside the patient's
    // address lines): each stored line's department and stored TO, by grid row.
    QList<hospital::KeptLine> m_kept;
};
