#pragma once

#include "core/result.h"
#include "platform/report/designer.h"

#include <QRectF>
#include <QStringList>
#include <functional>
#include <optional>

class DataGrid;
class QComboBox;
class QGroupBox;
class QRadioButton;
class QLineEdit;
class QWidget;

// What the payroll screens share: the year box with its check, the month and scheme
// lists that also take typed text, and showing a print or saying why there is none.
namespace payform {

// The year box: leaving it with a year that is not above 2000 says "Not valied year",
// naming the text typed, and keeps the focus (a figure past four digits is refused by
// name, as yearLeft says); Enter moves to `next` (through the same check). A box left
// empty says so once and then lets the clerk go on to other boxes; leaving for EXIT
// asks nothing.
QLineEdit* yearBox(QWidget* parent, const QRectF& place, QWidget* next);

// Checks a year box as it is left: true when the focus may go. The refusal `message` is
// shown once for an empty box (the clerk may fill the other boxes first) and every time
// for a wrong year; the focus going to the form's EXIT (`CMDEXIT`) is never held.
// A text past a four-digit year is refused in words that name it (yearPastRefusal).
bool yearLeft(QLineEdit* box, const QString& message, bool accepted);
// The refusal of a year text: `message` with the text typed after it in quotes; an empty
// box's refusal is the message alone.
QString yearRefusal(const QString& message, const QString& typed);
// Marks a year box and makes Enter in it refuse a text that is no year above 2000 (the
// message names the text, the box keeps the keyboard and the key); an empty box and a
// year go on as the box's own Enter says. Leaving the box is the screen's own check.
void refusesNoYearAtEnter(QLineEdit* box, const QString& message);
// Refuses, at the box, a year text past four figures (the message names it, the box
// keeps the keyboard); true for any other text.
bool yearNotPast(QLineEdit* box);
// A list that also takes typed text. Enter on a text the list holds (letter case aside)
// picks that entry, as a pick from the list does; `picked` then runs. Enter then goes
// on, by `next` where it is given, else as Tab does, unless `picked` moved the keyboard
// or the text was refused. Enter on the empty box shows the list, its first entry
// current, for the next Enter to take.
QComboBox* combo(QWidget* parent, const char* name, const QRectF& place, std::function<void()> picked = {},
                 std::function<void()> next = {});
// Makes a list take only its own entries: a text that is none of them (letter case
// aside) is refused by Enter and as the box is left, the message naming `what` and the
// text, and the box keeps the keyboard. An empty box, and leaving for EXIT, pass.
void listedOnly(QComboBox* list, const QString& what);
// The entry a list's text names (letter case aside), in the list's spelling; empty when
// it names none.
QString listedEntry(const QComboBox* list);
// Says that the text names no entry of the list and gives the list the keyboard.
void refuseUnlisted(QComboBox* list, const QString& what);

// A frame and an option button placed in twips.
QGroupBox* frame(QWidget* parent, const char* name, const QString& caption, const QRectF& place);
QRadioButton* option(QWidget* parent, const char* name, const QString& caption, const QRectF& place);

// Widens every shown column of a grid that is narrower than its heading or its widest
// figure, so both show whole; wider columns keep their width.
void fitColumns(DataGrid* grid);
// Makes a grid of one row (a totals row) tall enough for its heading, its row and the
// scroll bar under them, so its figures show whole: it grows upwards, into the grid
// `above` it, and keeps its bottom edge; a taller grid keeps its height.
void fitOneRow(DataGrid* grid, QWidget* above);

// Shows a print made ready, keeping it in `shown`; a print that could not be made is
// said with what was not printed, and nothing is shown.
void show(std::optional<report::Designer>& shown, const Result<report::Designer>& print, QWidget* parent);
// Says why a selection was not read; false then.
bool selected(const Status& s);

} // namespace payform
