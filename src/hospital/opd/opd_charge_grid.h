#pragma once

#include "common/form/keys/pickback.h"
#include "core/paise.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class EntryGrid;
class GridPickSearch;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QWidget;

// A quantity as every line of the OPD grid shows it, typed, picked or reloaded: two
// decimals below one lakh (1.00, 2.50), whole from there (1,00,000).
QString opdQuantityText(double quantity);


// The charge grid of the OPD bill tables' screens: DESCRIPTION typed over the year's
// charge list laid under the cell, QTY., RATE and AMOUNT worked out from each other, and
// the line's tax marker. Enter in the editor or in the list takes the selected charge
// at its price; F3 asks the other-charge master for an item, which fills the current
// line when the grid has the focus again; F7 removes a line. A form places the grid,
// gives the column widths and its own keys, and says what its total and Esc are.
class OpdChargeGrid : public QObject
{
public:
    enum Col { DESCRIPTION, QTY, RATE, AMOUNT, TAX };

    struct Options
    {
        QRectF gridTwips;
        QRectF listTwips;
        // DESCRIPTION, QTY., RATE, AMOUNT and the tax marker, in twips.
        QList<int> widthsTwips;
        int lines = 104;
        // A stored bill of more lines than `lines` is shown whole: the grid grows to it.
        bool growsToLoadedBill = false;
        // The form's own keys on the grid (F2, F6 ...); F3, F7 and Esc are the grid's.
        QHash<int, std::function<void()>> keys;
        std::function<void()> escape;
        // The form's total of the grid: after a cell is written, a line removed or a row
        // left by Enter.
        std::function<void()> totals;
        std::function<void()> upFromFirstRow;
        // Runs first when the grid takes the focus (a footer list put away).
        std::function<void()> gotFocus;
    };

    OpdChargeGrid(QWidget* form, Options options);

    EntryGrid* grid() const { return m_grid; }
    QListWidget* list() const { return m_list; }
    QLineEdit* editor() const;

    // The charges the list offers.
    void setCharges(const QStringList& charges);
    // A new bill: the charge search starts afresh (nothing typed, the last match the
    // first charge).
    void clearSearch();
    void ROWDEL();

private:
    bool typing(int row, const QString& text);
    bool gridEnter(int row);
    bool editorKey(QKeyEvent* e, int row, int column);
    void takeCharge();
    void takeListCharge();
    // The list and the editor put away unwritten, the grid holding the keyboard.
    void leaveSearch();
    bool agrees(int row, int column, const QString& text) const;
    bool totalFits(int row, money::Paise amount) const;
    bool recompute(int row, int column);
    void fromPicker();
    // The item the other charge master saves after the grid's F3.
    PickBack m_pick;
    bool fillLine(int row, const QString& name, const QString& qty, const QString& rate, const QString& amount,
                  const QString& tax);
    void stayOnRefusedLine(int row);

    Options m_options;
    EntryGrid* m_grid = nullptr;
    QListWidget* m_list = nullptr;
    GridPickSearch* m_search = nullptr;
};
