/*
 * Tells numbers written into the box from outside apart from the screen's own: put() raises
 * m_writing around setText, whose textChanged handler runs before setText returns and then ignores
 * the change.
 */
#include "hospital/ipd/ipd_numberbox.h"

#include "hospital/billload.h"

#include <QLineEdit>

namespace hospital {

HandedNumberBox::HandedNumberBox(QLineEdit* box) : QObject(box), m_box(box)
{
    connect(box, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!m_writing && !m_box->hasFocus())
            m_handed = billNumberOf(text);
    });
}

void HandedNumberBox::put(const QString& text)
{
    m_writing = true;
    m_box->setText(text);
    m_writing = false;
}

std::optional<qint64> HandedNumberBox::take()
{
    const std::optional<qint64> handed = m_handed;
    m_handed.reset();
    return handed;
}

} // namespace hospital
