#pragma once

#include "common/document/documentscreen.h"
#include "core/record_set.h"
#include "platform/forms/form.h"
#include "trading/counter/kot_store.h"

#include <QHash>
#include <QSqlRecord>
#include <functional>
#include <optional>

namespace report {
class Designer;
}

class DataGrid;
class PickList;
class QListWidget;
class QLineEdit;
class QPushButton;

// "KOT ENTRY SYSTEM": kitchen orders by dining table and waiter. The lines are typed in
// a grid bound to the line set KOTLINES, by item code or by name from the item list
// floating over the grid; the newest line with an amount opens the next one.
class FRMKOT : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMKOT";
    FRMKOT();

    enum Col { SL, ICODE, ITEM, QTY, RATE, AMOUNT, TAX };

    QLineEdit* txtkot;
    QLineEdit* txtdt;
    QLineEdit* tcombo; // the table, picked from tlist
    QListWidget* tlist;
    QLineEdit* wcombo; // the waiter, picked from wlist
    QListWidget* wlist;
    QLineEdit* icombo; // the item box over the current line
    QListWidget* ilist; // its list
    DataGrid* DataGrid1;
    QPushButton* Command1; // SAVE
    QPushButton* Command2; // REPRINT
    QPushButton* Command3; // REFRESH
    QPushButton* Command4; // EXIT
    QPushButton* Command5; // CANCEL
    QPushButton* Command6; // UPDATE

    const RecordSet& lines() const { return m_lines; }
    int UPDMODE = 0;
    // Where a ticket goes when a test says so, instead of its printer (the preview when
    // the printer is not installed).
    std::function<void(const report::Designer&)> sendTicket;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void build();
    // The number box, SAVE, CANCEL and EXIT's question are the document flow's.
    DocumentScreen<trading::kot::KotOrder>::Hooks documentHooks();
    void wire();
    void fillLists();
    void BILLGEON();
    void LINEBUF();
    void CLEAR_FIELDS();
    void bindGrid();
    // The order checked and read from the screen for a save; refused after saying why not.
    Result<trading::kot::KotOrder> gather();
    void saved(const trading::kot::KotOrder& order);
    // The order's ticket printed; false after saying why it was not.
    bool PRT(const trading::kot::KotOrder& order);
    // REPRINT: the order on the screen as it is stored, through PRT.
    bool reprintStored();
    // A typed table or waiter that the masters do not hold: said, and the box keeps the
    // keyboard with its text selected for typing over.
    static void refuseBox(QLineEdit* c, const QString& message);
    // Enter in the table or waiter box, or in its list: the entry taken, or refused.
    void tableEntered();
    void waiterEntered();
    void waiterChosen();
    void itemChosen(const QString& name);
    // The grid's reading of a typed cell before the line takes it: a table and a waiter
    // chosen, an item code or name the master holds, a quantity, a line amount within
    // the largest amount. A refused text never reaches the line; the grid says why and
    // keeps the keyboard on the cell, the form in front.
    void readsCells();
    std::optional<QString> refusedLine(int row, std::optional<QSqlRecord> item, std::optional<double> qty) const;
    // A typed edit taken into the line: its name, rate, tax and amount from the master.
    // A code taken sends the keyboard on to the line's quantity, as a pick by name does.
    void cellEdited(int row, int column);
    void cellMoved();
    // The newest line with an amount opens the next line, which becomes current; false
    // when no line was opened (another line, no amount, a shown order held).
    bool nextLineFromNewest();
    // Enter on the quantity of the current line `row`: on to the next line's code, the
    // newest line with an amount opening it.
    void quantityEntered(int row);
    // The grid takes the keyboard on that column of the current line.
    void toCell(int column);
    // The item of a line: by its code, else (no code) by the name picked for it or typed.
    Result<std::optional<QSqlRecord>> itemOf(int row) const;
    Result<std::optional<QSqlRecord>> itemNamed(int row, const QString& typed) const;
    // The stored order of that number on the screen; false when none is stored.
    Result<bool> load(qint64 number);
    bool unsavedLines() const;
    // The line holds nothing typed (no code, item or quantity) and some line before it
    // holds an item.
    bool emptyLineAfterLines(int row) const;
    void setCell(int row, int column, const QVariant& value);

    RecordSet m_lines;
    QList<trading::kot::KotLine> m_shown; // the lines as loaded or saved
    // A cell the clerk typed since the lines were shown: work, even before it makes a line.
    bool m_cellTyped = false;
    // The whole name of the item picked for a line (the line holds 25 characters of it).
    QHash<int, QString> m_picked;
    DocumentScreen<trading::kot::KotOrder>* m_screen = nullptr;
    PickList* m_items = nullptr;
    PickList* m_tables = nullptr;
    PickList* m_waiters = nullptr;
    int KK = 1;
    bool GRIDHOLD = false;
    bool m_busy = false; // a change the screen makes itself raises no grid event
};
