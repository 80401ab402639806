/*
 * Creates the message box and connects its two buttons, so that the schedule screens share one
 * behaviour.
 */
#include "schedule/messagepanel.h"

#include "common/firm/sms.h"
#include "common/form/dialogs/smsbox.h"
#include "platform/forms/twips.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace messagepanel {

QPlainTextEdit* box(QWidget* parent, const QRectF& twips, const QFont& font)
{
    auto* b = new QPlainTextEdit(parent);
    b->setObjectName(QStringLiteral("TXT_MSG"));
    b->setGeometry(twips::rect(twips.left(), twips.top(), twips.width(), twips.height()));
    b->setFont(font);
    // Tab moves on to the next control instead of putting a tab character into the message.
    b->setTabChangesFocus(true);
    b->setPlainText(QStringLiteral("TYPE YOUR MESSAGE"));
    return b;
}

void wire(QPlainTextEdit* message, QLineEdit* mobile, QPushButton* send, QPushButton* clear)
{
    // The boxes are read at the click, not at wiring, so both have to live as long as the button.
    QObject::connect(send, &QPushButton::clicked, send, [message, mobile] {
        smsbox::send(sms::recipient(mobile->text()), message->toPlainText());
    });
    QObject::connect(clear, &QPushButton::clicked, clear, [message] {
        message->clear();
        message->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace messagepanel
