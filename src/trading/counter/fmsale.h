#pragma once

#include "platform/report/designer.h"
#include "trading/counter/counter_form.h"
#include "trading/counter/counter_print.h"
#include "trading/counter/counter_sale.h"

#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

// "SALE ENTRY SYSTEM": the counter sale. A bill of item lines for a party, the open
// kitchen orders of its table ("TABLE NO", after the date) billed with it. Enter in "VAT %" saves; REPRINT
// prints the stored bill on the screen, which stays; DELETE removes it and clears the screen. Another screen
// hands a bill over by writing its number into TXTKOT, or by the number it opens the
// screen with: the bill is loaded once, asking first when typed lines would go.
class fmsale : public CounterForm
{
    Q_OBJECT
public:
    static constexpr const char* Name = "fmsale";
    fmsale();

    QLineEdit* TXTTBL;
    QListWidget* tlist;
    QLabel* lblparty; // what the party taken means for the sale (partyNote)
    QLabel* lblorders; // the table's open kitchen orders: their total and lines
    QFrame* Frame2;
    QRadioButton* Option1; // Barcode
    QRadioButton* Option2; // Manual
    // What the print does with its filled bill unless a test says otherwise: its preview
    // window beside the screen.
    std::function<void(const report::Designer&)> showPrint;

protected:
    void Form_Load() override;
    void Form_Shown() override { m_handed = handOver().number; }
    void Form_Activate() override;

private:
    // Controls, lists, the document flow's hooks, the hand-over of a number, print.
    void build();
    DocumentScreen<trading::counter::CounterBill>::Hooks documentHooks();
    void takeHandOver();
    void fillLists();
    void TBLREF();
    void CLEAR_FIELDS();
    void nextDocument();
    void BILLGEON();
    void TOTCAL();
    // The bill as the screen holds it; a cell or a percent box its reader refuses
    // refuses it in the reader's words.
    Result<trading::counter::CounterBill> onScreen() const;
    // The bill's page previewed; false when it could not be made.
    bool PRT(const trading::counter::CounterBill& b);
    bool reprintShown();
    // Lines or grid cells typed since the last load or save (what a load asks about).
    bool linesTyped() const;
    bool unsavedLines() const;
    // The table box: Enter on the date comes to it; typing or Down offers the tables with
    // open kitchen orders; Enter takes an empty box (no table), a table of the list or
    // the loaded bill's own table and goes on to the party.
    void wireTable();
    void showTables();
    // Esc closed the table list: the keys come back to the table box without showing it
    // again.
    bool m_tablesClosed = false;
    void takeTable();
    // The table box's one check, at Enter, when it is left and at SAVE: empty (no
    // table), a table with open kitchen orders or the loaded bill's own table, then
    // shown by its name; false after the refusal, the keyboard back in the box.
    bool tableTaken();
    // The table's kitchen orders the bill may bill, shown beside the table box; at SAVE
    // an order the bill's lines fall short of is named and the clerk asked (false: No).
    Result<QList<trading::kot::OpenOrder>> ordersOfTable(qint64 table) const;
    void showOrders(qint64 table);
    bool ordersLeftOpenTaken(const trading::counter::CounterBill& bill);
    // The grid, the party and the reload of a stored bill.
    void wireGrid();
    void takeItem(const QString& name);
    void takeParty();
    // The party box's word on the party on the screen.
    void showPartyNote();
    // The stored bill of that number on the screen; false when none is stored.
    Result<bool> load(qint64 number);
    void show(const trading::counter::CounterBill& b);

    QList<trading::counter::SaleLine> m_shownLines; // as loaded or saved
    QList<QStringList> m_shownRows;                 // the grid's texts then
    QStringList m_shownBoxes;                       // the table, party and percent boxes then
    // The table, party and percent boxes' texts: a box typed over is unsaved work.
    QStringList boxTexts() const;
    // The bill the screen was last opened for, until it is taken.
    qint64 m_handed = 0;
    QString m_shownTable;                            // the loaded bill's table, as shown
    QList<qint64> m_openTables;                      // the numbers of the tables listed
};
