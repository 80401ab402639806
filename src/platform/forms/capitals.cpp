/*
 * A key hook puts in the capitals itself and consumes the key; other keys go on to the box.
 */
#include "platform/forms/capitals.h"

#include "platform/forms/events.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace capitals {

void typeInCapitals(QLineEdit* box)
{
    events::onKeyPress(box, [box](QKeyEvent* e) {
        const QString typed = e->text();
        if (typed.isEmpty() || box->isReadOnly()
            || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        const QString upper = typed.toUpper();
        if (upper == typed)
            return false;
        // insert replaces selected text, as typing would.
        box->insert(upper);
        return true;
    });
}

} // namespace capitals
