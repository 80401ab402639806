#pragma once

#include "common/grid/entrygrid.h"

#include <QColor>
#include <QGroupBox>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>

class QAbstractButton;
class QLineEdit;
class QPushButton;

// The search panel of the bill and registration screens: an opaque frame (caption
// "SEARCH") laid over the form, with up to three labelled search boxes, a "NEW" button and a grid
// of found rows. The form configures the boxes (names, labels, places, colours), the
// grid (row count, headings and widths) and what Enter and NEW do; the panel finds
// nothing itself. The form runs its query and hands the rows in as plain texts.
//
// The grid is an EntryGrid whose cells are never typed into. Its heading row and its
// numbering column are fixed: they never scroll away and are never the current cell.
// Rows and columns are counted from 0 below those, as in EntryGrid: row 0 is the line
// numbered 1 and column 0 the first column after the numbers. The current cell is
// painted RGB(255,100,100) and a cell left turns white.
class SearchPanel : public QGroupBox
{
    Q_OBJECT
public:
    using Rows = EntryGrid::Rows;

    struct Box
    {
        const char* name = nullptr;
        QString label;      // shown to the left of the box
        QRectF labelTwips;  // places inside the frame
        QRectF twips;
        // Enter in the box, with its text as typed. Other keys are typing.
        std::function<void(const QString& text)> enter;
        // Colours: RGB(255,100,100) on getting the focus; white on a change of the text
        // (typed or set), on leaving the box and before the Enter action runs.
        bool focusColour = true;
        bool whiteOnChange = true;
        bool whiteOnLeave = false;
        bool whiteOnEnter = false;
    };

    struct Column
    {
        QString heading;
        int widthTwips = 0;
    };

    struct Options
    {
        QString caption = QStringLiteral("SEARCH");
        QRectF twips; // the frame on its form
        QList<Box> boxes;

        const char* newName = "CMD_QF";
        QString newCaption = QStringLiteral("NEW");
        QRectF newTwips;
        std::function<void()> onNew;
        // A second NEW on the form itself, at this place, shown while the panel is put
        // away (a loaded document hides the panel, and a new one is still one key away);
        // its click is NEW's. Empty: none.
        const char* newBesideName = "CMD_NEW";
        QRectF newBesideTwips;

        const char* gridName = nullptr;
        QRectF gridTwips;
        int rows = 5999; // lines below the heading row
        QString numberHeading = QStringLiteral("SL");
        int numberTwips = 500;
        QList<Column> columns;
        // Background of the heading row and the numbering column; invalid keeps the
        // style's colour.
        QColor fixedCells;
        // Enter on the grid makes this column of the current row the current cell, then
        // hands the row over (its texts, one per column).
        int keyColumn = 0;
        std::function<void(int row, const QStringList& texts)> gridEnter;
        // Tab and Shift+Tab inside the panel go round its own boxes, NEW and the grid,
        // never to the form's controls behind it.
        bool keepsTab = false;
    };

    SearchPanel(QWidget* parent, Options options);

    QLineEdit* box(int index) const { return m_boxes.value(index); }
    QPushButton* newButton() const { return m_new; }
    // NEW beside the panel, or null.
    QPushButton* newBesideButton() const { return m_newBeside; }
    // Shown, the panel puts NEW beside it away; hidden, NEW beside it shows.
    void setVisible(bool visible) override;
    EntryGrid* grid() const { return m_grid; }

    // Clears every cell, numbers the lines 1 to the row count, writes the headings and
    // sets the column widths: the empty list every search starts from.
    void prepare();
    // Empties every cell, the headings and the line numbers included (prepare brings
    // them back).
    void clearAll();
    // Writes rows into the grid from `firstRow` down, over what it holds; rows beyond
    // the grid's last line are dropped. The number of rows written.
    int fill(const Rows& rows, int firstRow = 0);
    // prepare, fill from the first line, then the first cell current and the focus on
    // the grid.
    int list(const Rows& rows);
    // Makes row 0, column 0 the current cell and gives the grid the focus.
    void focusFirstCell();

    // The texts of one row, one per column.
    QStringList rowTexts(int row) const;
    // What the numbering column's heading now shows (a caller that must know whether
    // the list was prepared).
    QString numberHeading() const { return m_numberHeading; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    // The panel is drawn whole over the form, nothing behind it showing through.
    void showEvent(QShowEvent* e) override;

private:
    QLineEdit* makeBox(const Box& b);
    void gridEnter(int row);

    Options m_options;
    QList<QLineEdit*> m_boxes;
    QPushButton* m_new = nullptr;
    QPushButton* m_newBeside = nullptr;
    EntryGrid* m_grid = nullptr;
    QAbstractButton* m_corner = nullptr;
    QString m_numberHeading;
};
