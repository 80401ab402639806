#pragma once

class Form;
class QMdiArea;
class QMdiSubWindow;
class QWidget;

// Where a shown form stands and where its keys go, decided in one place for every form.
namespace placement {

// A form coming into the main window's area for the first time: its window takes the
// size and place the form set at load; one that set no size covers at least its
// controls, one that set no place stands at the area's top left.
void firstPlace(QMdiSubWindow* sub, Form* form);

// Keeps a form's window inside the visible part of its area: never larger than the
// area, moved back in where it stands out. A maximised or minimised window is left.
void keepInside(QMdiSubWindow* sub);

// From now on the area keeps its windows inside whenever it is shown or resized (the
// main window maximised after its children were placed).
void keepChildrenInside(QMdiArea* area);

// The first box of the form's Tab order that takes typed keys: enabled, shown, taking
// Tab, not a button and not read-only; else nullptr.
QWidget* firstEntryBox(QWidget* form);

// Puts the keyboard on the control the form focused itself, when it can hold it, else
// on the form's first entry box.
void giveFirstFocus(Form* form);

} // namespace placement
