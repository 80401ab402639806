#include "platform/forms/wholefigure.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace wholefigure {

namespace {

// The control's own font, kept the first time a figure is shown in it.
QFont ownFont(QWidget* w)
{
    QVariant own = w->property("hdOwnFont");
    if (!own.isValid()) {
        own = w->font();
        w->setProperty("hdOwnFont", own);
    }
    return own.value<QFont>();
}

void fit(QWidget* w, const QString& text, int room)
{
    QFont f = ownFont(w);
    while (f.pointSizeF() > 5 && QFontMetrics(f).horizontalAdvance(text) > room)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    w->setFont(f);
}

} // namespace

void show(QLabel* label, const QString& text)
{
    fit(label, text, label->contentsRect().width());
    label->setText(text);
}

void show(QLineEdit* box, const QString& text)
{
    // The box's frame, and the two pixels a line edit keeps free on each side.
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    fit(box, text, box->width() - 2 * frame - 4);
    box->setText(text);
}

} // namespace wholefigure
