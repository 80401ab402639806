#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <functional>

class DateBox;
class FieldChain;
class QLabel;
class QPushButton;
class QWidget;

// The parts the period dialogs share: their look, the load defaults of the two date
// boxes and the date-box keys (Enter checks the date and moves on, Esc leaves).
namespace perioddialog {

inline const QColor BackColour(128, 128, 255);

// A bold "MS Sans Serif" label in the system's 3D-light colour; place in twips.
QLabel* label(QWidget* parent, const char* name, const QString& caption, double left, double top,
              double width, double height, double points = 8.25);
DateBox* dateBox(QWidget* parent, const char* name, double left, double top, double width, double height);
QPushButton* okButton(QWidget* parent, double left, double top, double width, double height);

// The start of a report period: the working year's first day when the setting D_FY_DT
// is exactly "Y", else today.
QDate startDefault();
// Load defaults: both boxes emptied, then the start default and today.
void setDefaults(DateBox* from, DateBox* to);

// The keys of a dialog's date boxes and OK button, in Enter order. Enter in a date box
// passes only a real date (and, with yearCheck, one inside the working year), then moves
// to the next control; Enter on the button clicks it. Esc anywhere runs `escape` when
// given, and does nothing otherwise.
FieldChain* dateKeys(QWidget* owner, const QList<QWidget*>& chain, bool yearCheck,
                     std::function<void()> escape = {});

// The check at OK: an empty start box shows "STARTING DATE IS EMPTY", an empty end box
// shows endEmpty (each dialog spells it its own way); the empty box takes the focus and
// the result is false. Whether the dates are valid is left to the report.
bool datesFilled(DateBox* from, DateBox* to, const QString& endEmpty);

} // namespace perioddialog
