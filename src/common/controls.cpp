/*
 * Builds the labels, edit boxes, date boxes, lists and buttons of a form, each placed by a
 * rectangle given in twips. Every builder creates its widget under the given parent and passes it
 * through one template that sets name, place and font. By Qt's rules a parent then owns the
 * widget, so the returned pointer is for further setup, not for deleting.
 */
#include "common/controls.h"

#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/twips.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace controls {

namespace {

template <class W> W* placed(W* w, const char* name, const QRectF& place, const QFont& font)
{
    if (name)
        w->setObjectName(QLatin1String(name));
    w->setGeometry(twips::rect(place.x(), place.y(), place.width(), place.height()));
    // A font equal to the default one is not set, so the widget goes on inheriting its parent's
    // font.
    if (font != QFont())
        w->setFont(font);
    return w;
}

} // namespace

QFont sansSerif(double points, bool bold)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, const QRectF& twips, const QFont& font,
              const QColor& text)
{
    auto* l = placed(new QLabel(parent), name, twips, font);
    // QLabel guesses the format by default; with plain text a caption such as "<b>A</b>" shows its
    // tags instead of turning bold.
    l->setTextFormat(Qt::PlainText);
    l->setText(caption);
    // An invalid colour means none was asked for, and the label keeps the inherited palette.
    if (text.isValid()) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, text);
        l->setPalette(p);
    }
    return l;
}

QLineEdit* box(QWidget* parent, const char* name, const QRectF& twips, const QFont& font)
{
    return placed(new QLineEdit(parent), name, twips, font);
}

DateBox* dateBox(QWidget* parent, const char* name, const QRectF& twips, const QFont& font)
{
    return placed(new DateBox(parent), name, twips, font);
}

QListWidget* list(QWidget* parent, const char* name, const QRectF& twips, const QFont& font, const QColor& back)
{
    auto* l = placed(new QListWidget(parent), name, twips, font);
    if (back.isValid())
        events::setBackColor(l, back);
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QRectF& twips,
                    const QFont& font)
{
    return placed(new QPushButton(caption, parent), name, twips, font);
}

} // namespace controls
