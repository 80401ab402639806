#pragma once

#include <QString>

class QLabel;
class QLineEdit;

// A figure the program writes into a label or a read-only box shows whole: one wider
// than the room it has (a total of twelve digits) is drawn in a font stepped down from
// the control's own until it fits; a shorter one goes back to the control's own font.
namespace wholefigure {

void show(QLabel* label, const QString& text);
void show(QLineEdit* box, const QString& text);

} // namespace wholefigure
