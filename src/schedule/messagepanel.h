#pragma once

#include <QRectF>

class QFont;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The message box of the schedule screens with its two buttons: CLEAR MESSAGE BOX
// empties the box and puts the focus in it; SEND SMS sends the box's text to "91" and
// the mobile box's number and says how it went.
namespace messagepanel {

// The box "TXT_MSG", holding "TYPE YOUR MESSAGE" until a message is written.
QPlainTextEdit* box(QWidget* parent, const QRectF& twips, const QFont& font);
void wire(QPlainTextEdit* message, QLineEdit* mobile, QPushButton* send, QPushButton* clear);

} // namespace messagepanel
