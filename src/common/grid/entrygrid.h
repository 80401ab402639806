#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QTableWidget>
#include <functional>

class QKeyEvent;
class QLineEdit;

// The entry grid of the bills, vouchers and list masters: a grid whose cells are never
// typed into in place. Typing on the current cell lays one text box, the editor, over
// that cell and hands it the character (on a number cell it replaces the figure; Delete
// empties a number cell, through the column's checks and the totals); Enter in the editor writes its text into the
// cell and moves the cursor on; Enter on the grid moves the cursor on without writing.
// A number cell's editor left any other way (a form's key, Tab, Up, Down, a click
// elsewhere) writes its text too, without moving on, so no figure shown goes uncounted;
// left empty, it writes nothing.
// The current cell is painted RGB(255,100,100), a cell left white again.
//
// A form configures the grid with a column table and a few switches; it never
// subclasses or copies it. Columns are counted from 0 in the data (the fixed column of
// line numbers is the grid's row header and holds no data). Values go in and out as
// plain rows of cell texts, so what a form stores never sees a widget.
class EntryGrid : public QTableWidget
{
    Q_OBJECT
public:
    using Rows = QList<QStringList>;

    enum class Kind {
        Text,
        // Shown and edited right-aligned; the text is kept as typed.
        Number,
        // Edited through a DD/MM/YYYY mask; an unfilled mask writes an empty cell.
        Date,
    };

    struct Column
    {
        QString title;
        Kind kind = Kind::Text;
        // Width in twips; 0 leaves the grid's default width.
        int widthTwips = 0;
        // Typing does not open the editor here; Enter still moves on.
        bool readOnly = false;
        // The column Enter moves to in the same row; -1 for the next column (from the
        // last column the cursor goes to the next row, as the grid's switches say).
        int enterTo = -1;
        // Runs after the editor wrote the cell (Enter, or leaving a number cell): a
        // look-up that fills the row, a row recomputation. Returning false keeps the
        // cursor on the cell.
        std::function<bool(int row)> committed = nullptr;
        // Enter on the grid itself (editor hidden): when set and returning true, the key
        // is handled and the cursor stays.
        std::function<bool(int row)> gridEnter = nullptr;
        // A character typed on the grid before the editor opens: returning false
        // refuses it (the hook shows its own message and moves the cursor).
        std::function<bool(int row, const QString& text)> typing = nullptr;
        // Reads what Enter in the editor is about to write: returning false refuses it
        // (the hook shows its own message), the cell keeps what it held and the cursor
        // stays on it; `committed` does not run.
        std::function<bool(int row, const QString& text)> accepts = nullptr;
        // The kind of figure the column's reader reads its cells as (a cellreader::Typed,
        // set with the reader); -1 for a column no number reader reads.
        int readAs = -1;
        // A free text (a narration) left by a key or a click is written as typed, as a
        // number is; other text cells are written by Enter alone.
        bool writtenWhenLeft = false;
        // A number column that holds money: a figure written into it, typed or set, is
        // shown in the one money text (Indian grouping, two decimals); a text that reads
        // no figure stays as it is, for the column's reader to refuse.
        bool money = false;
        // A column the grid holds for what the screen stores and never shows: hidden,
        // and Enter and the arrows pass over it.
        bool hidden = false;
    };

    // Either way a key with Ctrl types nothing, and Ctrl+A opens the editor on the
    // cell's text, all of it selected, as in every box.
    enum class Typing {
        // The editor opens with the cell's text and the character after it (Backspace
        // opens it with the text's last character taken off); caret at the end. A number
        // cell opens with the character alone: a figure is always typed anew.
        AppendToCell,
        // The editor opens with the character alone (Backspace opens it empty).
        CharacterOnly,
    };
    // Enter on the last column of the last row.
    enum class AtLastRow {
        // A row is added (up to maxRows) and the cursor goes to its first column.
        Grow,
        // The cursor goes to the first column of the same row.
        Stay,
    };

    struct Options
    {
        // A grid of a fixed number of lines: the cursor stays on the last one, no line is
        // ever added (the bills' and lists' grids).
        static Options fixedLines(int lines)
        {
            Options o;
            o.rows = lines;
            o.maxRows = lines;
            o.atLastRow = AtLastRow::Stay;
            return o;
        }

        // Data rows at the start and after clear(); setRows adds rows for longer data.
        int rows = 1;
        // The column of the first line where a new document puts the cursor; -1 for
        // none (no cell current until the clerk comes to the grid).
        int startColumn = -1;
        // The most rows Grow adds up to; -1 for no limit.
        int maxRows = -1;
        AtLastRow atLastRow = AtLastRow::Grow;
        Typing typing = Typing::AppendToCell;
        // Width in twips of the fixed column that shows the line numbers 1, 2, ...
        int lineNumberTwips = 500;
        QColor current{255, 100, 100};
        // The colour a cell takes when the cursor leaves it.
        QColor left{255, 255, 255};
        // The cursor's cell shows `current` only while the grid has the focus: it takes
        // `left` when the grid loses the focus and `current` again when it gets it back.
        bool paintsWithFocus = false;
        // When set, a cell the cursor enters shows `current` only while this returns
        // true (a program-wide flag another grid keeps); else it keeps its colour.
        std::function<bool()> paintsEntered;
        // Keys the grid acts on (F-keys, Del) while it has the focus; the action reads
        // the current cell from the grid.
        QHash<int, std::function<void()>> keys;
        // Esc on the grid, as one of its keys.
        std::function<void()> escape;
        // Reads the line as it would stand with `text` in (row, column), before the cell
        // takes it (by Enter, a key, a click elsewhere, Delete): what is worked out from
        // it (a line's amount, the document's total) checked against the one limit. A
        // refusal it returns is shown, the cell keeps what it held and the cursor stays.
        std::function<QString(int row, int column, const QString& text)> refusesLine;
        // Runs after the editor wrote a cell and after a line was removed.
        std::function<void()> totals;
        // Runs when Enter leaves the last column for the next row (the row it left).
        std::function<void(int row)> rowDone;
        // Up on the first row.
        std::function<void()> upFromFirstRow;
        // Enter and Esc in the editor, first; returning true consumes the key.
        std::function<bool(int row, int column)> editorEnter;
        std::function<bool(int row, int column)> editorEscape;
        // Keys in the editor before the grid's own handling (a search box over a pick
        // list, say); returning true consumes the key.
        std::function<bool(QKeyEvent* e, int row, int column)> editorKey;
    };

    EntryGrid(QWidget* parent, QList<Column> columns, Options options);

    // The editor laid over the current cell (hidden while nobody edits).
    QLineEdit* editor() const { return m_editor; }
    const Column& column(int c) const { return m_columns.at(c); }

    // Every row up to the last one that holds any text, each with one text per column.
    Rows rows() const;
    // Empties the grid to its starting rows, then fills it from row 0; rows are added
    // when the data is longer (never beyond maxRows, where the rest is dropped).
    void setRows(const Rows& rows);
    // The grid as a new document starts it: every cell empty and unpainted, the starting
    // row count, the editor closed and the cursor on the start cell (none without a
    // start column), whatever the lines before left there.
    void clearRows();

    QString text(int row, int column) const;
    void setText(int row, int column, const QString& text);
    // Empties the given columns of a row, in the order given.
    void clearCells(int row, const QList<int>& columns);
    // Removes a line: the rows below move up one, the last row is left empty; the
    // totals run.
    void removeLine(int row);
    // Puts the current cell there; rows are added up to it when allowed.
    void moveTo(int row, int column);

    // The cell Enter moves to from (row, column): the column's enterTo or the next
    // column, else the first column of the next row as AtLastRow says.
    QPair<int, int> nextCell(int row, int column) const;
    // The column Enter moves to in the same row, hidden ones passed over; columnCount()
    // when it leaves the row.
    int nextShown(int column) const;
    // Enter on the grid: the cursor moves on, a shown editor is hidden unwritten.
    void enter();
    // Enter in the editor: its text goes into its cell, then the cursor moves on.
    // Returns false when the column refused the text (the cell kept what it held).
    bool commitEditor();
    // Opens the editor on the current cell with this text, caret at the end.
    void openEditor(const QString& text);
    // Ctrl+A: the editor on the cell's text, all of it selected.
    void selectCell();
    // Hides and empties the editor without writing it.
    void closeEditor();
    // A function key of the grid's own (F2 on to the footer, F7) pressed in a name
    // cell's editor: the editor is closed unwritten and the key acts as on the grid.
    // False when the grid has no action for the key.
    bool actOnFunctionKey(int key);
    bool editing() const;
    // The row check of a name column: a key is taken on the first row and below a line
    // that holds a name. Below an empty line the cursor goes up to that line and
    // "INVALID SL.NO" with the number of the line above it is shown; returns false.
    bool ROWCH(int row, int column);
    // A cell's back colour, for the forms that mark cells beyond the cursor's own
    // painting; a cell outside the grid is passed over.
    void paint(int row, int column, const QColor& colour);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ensureRows(int count);
    void clearFigure();
    QTableWidgetItem* cell(int row, int column);
    void typed(const QString& text);
    void advance(int row, int column);
    void placeEditor();
    bool editorKey(QKeyEvent* e);
    // The editor's text into its cell, the column's committed hook and the totals run;
    // the cursor moves on only when moveOn (Enter) and the hook lets it. Returns false
    // when the column refused the text.
    bool commit(bool moveOn);
    // A number cell's editor left by a key or a click: its text written without moving
    // on, or, left empty, closed unwritten. False when the column refused the text.
    bool leaveEditor();
    bool editingNumber() const;
    // Whether the editor is over a cell written when it is left: a number, or a column
    // that says so (writtenWhenLeft).
    bool editingKeptAsTyped() const;
    // The column's reader and the line's check on `text` for (row, column); on a refusal
    // the cursor is back on the cell. Nothing is written either way.
    bool takes(int row, int column, const QString& text);

    QList<Column> m_columns;
    Options m_options;
    QLineEdit* m_editor;
    // The cell the editor works on.
    int m_editRow = -1;
    int m_editColumn = -1;
    // A commit or a close is under way: the editor's focus leaving is part of it.
    bool m_committing = false;
    bool m_closing = false;
};
