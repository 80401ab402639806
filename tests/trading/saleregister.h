#pragma once

// The sale register screen as the menu opens it, its period typed by keys: the period,
// report type and filters that the registers, lists and charts read while it is open.
#include "formdriver.h"
#include "platform/forms/datebox.h"
#include "trading/registers/frmreg.h"

#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace saleregister {

// From and To typed as their digits ("01052025"), Enter after From.
inline FRMREG* openOver(const QString& from, const QString& to)
{
    auto* f = showActive<FRMREG>();
    typeDate(f->txtdt1, from);
    pressEnter(f->txtdt1);
    typeDate(f->TXTDT2, to);
    return f;
}

// The screen's window in front again and a click on one of its buttons; an option is
// clicked on its round mark, as a wide option takes no click right of its caption.
inline void clickOn(Form* f, QWidget* button)
{
    activate(f);
    QPoint at = button->rect().center();
    if (qobject_cast<QRadioButton*>(button)) {
        QStyleOptionButton o;
        o.initFrom(button);
        at = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &o, button).center();
    }
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

} // namespace saleregister
