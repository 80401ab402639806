#pragma once

#include "common/grid/picklist.h"

#include <QObject>
#include <QString>
#include <cstdint>

class EntryGrid;
class QKeyEvent;
class QListWidget;

// The pick list of an entry grid's name column: while a name is typed in the grid's
// editor, the list lies under the current cell and keeps the first entry that begins
// with the typed text (letter case ignored) selected. Every character typed stays in the
// text, which the editor always shows; while no entry holds it the last match stays
// selected as Down's starting point. Enter in the editor over the shown list takes only
// an entry the text matches: a text that matches none is refused with the screen's
// not-found text naming it, the cell keeping what it held and the cursor staying on it;
// the highlighted entry is never taken in its place.
class GridPickSearch : public QObject
{
public:
    struct Options
    {
        // How far below the cell's top the list lies, in twips.
        int belowTwips = 350;
        // Where the typed text must stand in an entry, and the first entry searched.
        PickMatch match = PickMatch::Prefix;
        int firstSearched = 0;
        // The screen's not-found text, shown before the refused text as typed.
        QString notFound = QStringLiteral("NOT FOUND");
        // Said after the refusal while the list offers no entry (PickList::Options).
        QString whereAdded = {};
        // Said in place of showing the list, when Enter on an empty name cell would open
        // it with no entry to take (a new installation): what is missing and where it is
        // added. Empty shows the empty list.
        QString noEntries = {};
        // Enter on an empty name cell. OpensOnce (a line that must hold an entry): the list
        // shows with its first entry current, and Enter in it takes the entry shown.
        // GoesOn (a line that may stay empty): the cursor goes on as the grid's F2 takes
        // it (to the footer, or the next grid), the list not shown and no entry taken;
        // typing or Down on the cell shows the list, and Enter in the shown list takes its
        // current entry. Opens and TakesFirst are read as OpensOnce.
        PickList::EmptyEnter emptyEnter = PickList::EmptyEnter::OpensOnce;
        // With GoesOn: the first line of a document keeps OpensOnce, for a document holds
        // at least one line.
        bool firstLineMustHold = false;
        // The name column the list picks for, where Down on its empty cell shows the list;
        // -1 for none.
        int column = -1;
    };

    GridPickSearch(EntryGrid* grid, QListWidget* list, Options options);

    QString typed() const { return m_typed; }
    // The grid, its list and the name column the list picks for (-1 when not given).
    EntryGrid* grid() const { return m_grid; }
    QListWidget* list() const { return m_list; }
    int column() const { return m_options.column; }
    // The typed text as it last matched an entry, without trailing blanks.
    QString kept() const { return m_kept; }
    // The row of the last entry a typed text matched.
    int lastMatch() const { return m_lastMatch; }
    // The typed text as one character typed on the grid opens the editor with it.
    void start(const QString& text);
    // Both texts emptied.
    void clear();
    // A new document: both texts emptied, the last match the first entry.
    void reset();

    // A character typed on the name cell before the editor opens (the grid's typing
    // hook): Backspace shortens the text and opens nothing; any other character starts
    // the text, the editor opening with it and the list following the next one.
    // Returns whether the editor opens.
    bool typedOnGrid(const QString& text);
    // Enter on the grid over an empty name cell: the list lies under it on its first
    // entry and the editor opens with the typed text; on a line that may stay empty the
    // cursor goes on instead (Options::emptyEnter). False for a filled cell, which lets
    // the cursor move on, and for a line that goes on where the grid has no F2.
    bool openOnEmpty(int row, int column);
    // Whether Enter on the empty name cell of `row` goes on rather than show the list.
    bool emptyLineGoesOn(int row) const;

    // Lays the list under the grid's current cell, shows it on its first entry.
    void showFirst();
    void hide();

    // A key in the editor over the name column: Backspace shortens the text, Down goes
    // into the list after the last match, a character searches; a function key the grid
    // acts on (F2 on to the footer) closes the list and acts as on the grid, so the
    // keyboard leaves an open list without taking an entry. True when handled.
    bool editorKey(QKeyEvent* e);
    // Backspace on the grid itself: the text is shortened, nothing shows.
    void shorten();
    // A character typed on the grid itself, the editor open: searched as `match`
    // says, which may differ from the search of the characters typed after it.
    void searchFirst(const QString& c, PickMatch match);

    // Enter in the editor over the shown list: the entry the typed text matches is
    // selected; false, after the refusal, when none does. With nothing typed the entry
    // shown current is taken; a list with none current closes, taking nothing; false too. The grid's own Enter hooks never see a refused or
    // untaken Enter. Esc over the shown list closes it and the editor alone, the
    // cursor waiting on the cell.
    bool enterMatches();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void type(const QString& c, PickMatch match);
    // Down on the grid over the empty name cell of a line that may stay empty: the list
    // shows on its first entry, the editor open and empty. False elsewhere.
    bool downOnEmpty();
    void closeList();
    void showTyped();

    EntryGrid* m_grid;
    // The editor the filter watches, kept apart from the grid: while the grid is torn
    // down its children still send events, and the grid is no grid any more by then.
    QObject* m_editor;
    QListWidget* m_list;
    Options m_options;
    QString m_typed, m_kept;
    int m_lastMatch = 0;
};
