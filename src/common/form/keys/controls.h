#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

class DateBox;
class QLabel;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

// The one place that makes a form's label, box, list or button: a name, a place in
// twips, a font and, where given, colours. Labels show their text as plain text, so a
// stored name that looks like markup is shown as typed. A null name leaves the control
// unnamed.
namespace controls {

// "MS Sans Serif", the screens' font, at the given size.
QFont sansSerif(double points = 8.25, bool bold = false);

// A label; `text` colours its caption when valid.
// Controls given QFont() keep the font they inherit.
QLabel* label(QWidget* parent, const char* name, const QString& caption, const QRectF& twips,
              const QFont& font = QFont(), const QColor& text = QColor());
QLineEdit* box(QWidget* parent, const char* name, const QRectF& twips, const QFont& font = QFont());
DateBox* dateBox(QWidget* parent, const char* name, const QRectF& twips, const QFont& font);
// The largest amount a bill's foot shows, grouped: 9,99,99,99,99,999.00.
inline constexpr const char* LongestAmount = "9,99,99,99,99,999.00";
// Widens a box to the right, where it is narrower than `longest` in its font needs, so
// that what it holds shows whole.
void holdsWhole(QLineEdit* box, const QString& longest);
// Gives each of `boxes` left empty one blank: the stored row keeps a blank, never an
// empty text, and the screen shows what is stored.
void blankWhenEmpty(const QList<QLineEdit*>& boxes);
// A list box; `back` colours its background when valid.
QListWidget* list(QWidget* parent, const char* name, const QRectF& twips, const QFont& font,
                  const QColor& back = QColor());
QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QRectF& twips,
                    const QFont& font = QFont());

// A pick list read afresh (a master may have added an entry since it was filled): the
// entries replaced by `entries` when they differ, the current entry kept by its text
// where it still stands, and no signal sent on the way.
void refill(QListWidget* list, const QStringList& entries);
// The same for a combo box; an editable one keeps the text typed in it.
void refill(QComboBox* combo, const QStringList& entries);
// Enter on an empty list box shows its list on the first entry, for the next Enter to
// take: the box takes no entry the clerk has not seen. False for a box with text, or with
// no entry to show, whose Enter is its own.
bool listShownWhenEmpty(QComboBox* combo);

} // namespace controls
