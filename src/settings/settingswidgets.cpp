/*
 * Builds the controls of the settings screens. Each function creates one widget as a child of
 * `parent`, which then owns and deletes it, places it through twips::rect and returns the pointer
 * for the caller to use.
 */
#include "settings/settingswidgets.h"

#include "platform/forms/events.h"
#include "platform/forms/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace settingswidgets {

QLabel* label(QWidget* parent, const QString& caption, int left, int top, int width, int height)
{
    auto* l = new QLabel(caption, parent);
    QFont f(QStringLiteral("MS Sans Serif"));
    // A size of 9.75 needs the floating-point setter; setPointSize takes whole points only.
    f.setPointSizeF(9.75);
    f.setBold(true);
    l->setFont(f);
    // The widget's palette is read-only here, so the colour is changed in a copy that takes effect
    // once setPalette hands it back.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::ToolTipBase));
    l->setPalette(p);
    l->setGeometry(twips::rect(left, top, width, height));
    return l;
}

QLineEdit* box(QWidget* parent, const QString& name, int left, int top, int width, int height)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    b->setGeometry(twips::rect(left, top, width, height));
    return b;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                    int height)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(twips::rect(left, top, width, height));
    events::setBackColor(b, ButtonYellow);
    return b;
}

} // namespace settingswidgets
