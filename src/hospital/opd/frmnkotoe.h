#pragma once

#include "common/billfoot/billfooter.h"
#include "common/printout/namedreport.h"
#include "hospital/opd/other_charges.h"
#include "platform/forms/form.h"
#include "users/rights.h"

#include <functional>

class DateBox;
template <class Doc>
class DocumentScreen;
class EntryGrid;
class OpdChargeGrid;
class QLineEdit;
class QListWidget;
class QPushButton;

// The other-charges cancellation "OTHER CHARGES  CANCELLATION": Enter on a number in
// the bill-number box opens that saved bill of the OPD bill tables read-only (header,
// lines, footer); REPRINT shows it on the receipt RPTTRTP; CANCELLED and DELETE change
// the bill on the screen as a whole, each for the user types the table of rights gives
// (these are OPD bills: CANCELLED takes the OPD bill's cancel right). Before a bill is opened the screen takes charges in its grid and a payment
// in its footer, and Enter in the payment offers the fee receipt's print, clears the
// screen and proposes the next IPD bill number; it stores nothing.
class FRMNKOTOE : public Form
{
public:
    static constexpr const char* Name = "FRMNKOTOE";
    FRMNKOTOE();

    static constexpr int Lines = 104;

    QLineEdit* TXTKOT;
    DateBox* txtdt;
    QLineEdit* txtclp;
    QLineEdit* txtname;
    QLineEdit* txtwn;
    QLineEdit* TXTVEC;
    QLineEdit* TXTBREM;
    QLineEdit* TXTTBL;
    EntryGrid* MF2;
    QLineEdit* Text2;
    QListWidget* List1;
    BillFooter* footer;
    QLineEdit* TXTCHQDD;
    QLineEdit* TXTBANK;
    QLineEdit* TXTBKDT;
    QPushButton* Command1; // CANCELLED
    QPushButton* Command7; // DELETE
    QPushButton* Command3; // REPRINT

    // The bill total of the grid, to the paisa.
    money::Paise TOT;
    void TOTCAL();
    void ES_CALL();
    // After the payment's Enter: the number box shows "0", the name, the total and the
    // lines go; the other header and payment boxes keep what they show.
    void CLEAR_FIELDS();
    // After a cancel or a delete: the screen as it opens, every box, line and figure of
    // the bill it took out gone, the date today's and the number box empty.
    void startFresh();
    // The next IPD bill number into the number box.
    void BILLGEON();
    // Enter in the payment box.
    void SAVE();
    // The receipt of what the screen shows, built afresh each time.
    void PRT();

    // Enter in the number box: the screen is emptied, then filled with the saved bill
    // of that number, and its entry boxes locked until the screen is opened again. A
    // number without a saved bill says so and the screen keeps what it shows, its
    // number back in the box; so does a box left without Enter. Nothing happens for a
    // box without a number above 0. Returns whether a bill was opened; false when none
    // is stored under it.
    Result<bool> loadBill(qint64 number);
    // The number of the bill on the screen; 0 when none is.
    qint64 loadedNo() const;

    // What the print does with its request: shown in a preview window that leaves the
    // screen usable; a test may look at the request instead.
    std::function<void(const namedreport::Request&)> previewer;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void buildHeader();
    void buildGrid();
    void buildFooter();
    BillFooter::Options footerHooks();
    void wireKeys();
    void clearScreen();
    void showBill(const hospital::OtherChargesBill& bill, bool lines, bool totals);
    void lock();
    void Command1_Click();
    void Command7_Click();
    void changeBill(const QString& question, const QString& done,
                    Status (*step)(db::Tx&, int, qint64, QSqlDatabase, const QString&),
                    Result<bool> (*may)(QSqlDatabase, const QString&), rights::Step right,
                    QString (*whenCancelled)(qint64));
    void wireDocument();
    std::optional<QList<hospital::OtherChargesLine>> shownLines() const;
    // What the clerk may type besides the number: the boxes and the grid's lines, as the
    // last load or new bill left them (m_clean); the quit question asks when they differ.
    QStringList typedTexts() const;
    void markClean() { m_clean = typedTexts(); }
    QStringList m_clean;

    OpdChargeGrid* m_grid = nullptr;
    // The number box and the bill on the screen: a saved bill opened by its number, or
    // none (the screen's own entry under the number its box shows).
    DocumentScreen<void>* m_doc = nullptr;
};
