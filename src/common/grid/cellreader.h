#pragma once

#include "common/grid/cellread.h"
#include "common/grid/entrygrid.h"

#include <QString>
#include <optional>

class QLineEdit;

// The cell reader on the screen: the grid's columns and the number boxes read through
// cellreader::read (cellread.h), so a cell or a box refuses what a store refuses.
namespace cellreader {

// The column reads what Enter writes into it before the cell takes it: a refused text
// is shown in a message, the cell keeps the value it held (so whatever was worked out
// from it still agrees) and the cursor stays on it. An empty cell passes.
void readsTyped(EntryGrid::Column& c, Typed how = Typed::Unsigned);

// The mark every number box carries, set where the box is made one: the property
// KindProperty names its kind ("amount", "percent", "quantity", "signed amount", "payment", or the
// kind a box of its own reader gives, "year"), WhatProperty the box as its refusals name
// it. Whoever walks a form by keys tells number boxes from text boxes by it.
inline constexpr const char* KindProperty = "numberKind";
inline constexpr const char* WhatProperty = "numberWhat";
QString kindName(Typed how);

// Makes `box` a number box read as `how`, its refusals naming `what`: Enter in it reads
// it first (a refused text keeps the key and the keyboard in the box), and readBox(box)
// reads it as the screen takes it; the keyboard coming to it selects what it shows, so
// the first key starts a new figure. Called again, it renames the box.
void readsNumber(QLineEdit* box, const QString& what, Typed how = Typed::Unsigned);
// Makes leaving a box readsNumber made (Tab, Shift+Tab, a click elsewhere on the form)
// refuse what Enter refuses: the message is shown, the keyboard stays in the box and the
// click that moved it does nothing. Leaving for `exit` (the form's EXIT) passes.
void refusesWhenLeft(QLineEdit* box, QWidget* exit = nullptr);
// Marks a box whose figure a reader of its own checks (a year box) with its kind.
void marksNumber(QLineEdit* box, const QString& kind, const QString& what);
// How a box readsNumber made reads; nothing for any other box.
std::optional<Typed> typedOf(const QLineEdit* box);

// What a box that holds no number holds, declared where the box is made, as readsNumber
// declares a number box: every editable box of a screen declares its kind, so whoever
// walks the screen knows what each must take and keep. A date box (`DateBox`) is a date
// box by its class.
enum class Plain {
    Text,   // words kept as typed (a name, an address, a narration)
    Code,   // a code or a document's number, taken as a key to look up
    Choice, // a text that picks an entry of a list (a pick box, a yes/no letter)
    Date,   // a date in a box of its own reading (a DD/MM/YYYY text, not a DateBox)
};
void marksText(QLineEdit* box, Plain kind);
// The kind a box declares: a number kind (KindProperty), "date", "text", "code" or
// "choice"; empty for a box that declares none.
QString declaredKind(const QLineEdit* box);

// The text of a box that holds no number (marksText, a DateBox, a combo's box), as a
// form's gathering takes it into the value its store takes. A box that declares a number,
// or nothing, read so is the program's own fault: it is shown (ProgramFault, naming the
// form and the box) and noted in the log, and the reading is empty.
QString readText(const QLineEdit* box);
// A number box read by the reader it declares, as its screen hands it down to the value
// code: the figure, the text as typed (for the words that quote it) and the refusal.
// Nothing is shown: whoever takes the reading says its refusal where it applies. A box
// of its own reader (marksNumber, a year box) is read as a figure that keeps its sign
// and every digit. A box that declares no number read so is the program's own fault, as
// above, and reads as refused.
Reading boxReading(const QLineEdit* box);
// What the message of such a fault begins with.
inline constexpr const char* ProgramFault = "PROGRAM FAULT: ";

// A number box read as readsNumber made it: its value, or nothing after the message
// that refuses its text was shown; the keyboard is back in the box with its text
// selected. The second form reads a box whose name changes with the screen (the box is
// marked as it is read).
std::optional<double> readBox(QLineEdit* box);
std::optional<double> readBox(QLineEdit* box, const QString& what, Typed how = Typed::Unsigned);

// A grid cell's text as its column's reader took it at Enter, for the line's own strict
// reader (a bill line's read): a gathering takes a cell only so, never by the grid's text.
QString cellText(const EntryGrid* grid, int row, int column);
// A grid cell's figure read by its column's own reader (readsTyped), its refusal naming
// the column: what the cell would refuse at Enter is refused here. A column no number
// reader reads is the program's own fault, and reads as refused.
Reading cellReading(const EntryGrid* grid, int row, int column);
// A text for a cell of the grid's column (what an edit would write there, weighed before
// it is), read as cellReading reads the cell.
Reading cellReading(const EntryGrid* grid, int column, const QString& text);

// A figure the screen holds already read (a cell its reader took, a text the program
// wrote), read again by the same rule: its value, or nothing after the refusal naming
// `what` was shown. Such a text that reads no figure is the program's own fault, so it
// is shown, never taken as 0.
std::optional<double> readHeld(const QString& text, const QString& what, Typed how = Typed::Unsigned);

} // namespace cellreader
