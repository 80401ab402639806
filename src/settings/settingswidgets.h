#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The controls the settings screens share: captions in bold 9.75-point MS Sans Serif
// in the tooltip-background colour on the window's colour, plain edit boxes, and
// buttons in RGB(255,255,192). Places and sizes are in twips.
namespace settingswidgets {

inline const QColor FormBlue(128, 128, 255);
inline const QColor ButtonYellow(255, 255, 192);

QLabel* label(QWidget* parent, const QString& caption, int left, int top, int width, int height = 255);
QLineEdit* box(QWidget* parent, const QString& name, int left, int top, int width, int height = 375);
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                    int height = 372);

} // namespace settingswidgets
