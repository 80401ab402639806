/*
 * Builds form controls and refreshes their contents. Each maker creates a widget under its parent,
 * which owns it, and passes it through placed() for name, position and font before adding what is
 * special to its kind. The refill functions compare first and leave an unchanged list untouched;
 * otherwise they block its signals, rebuild it and restore the current entry by text, since its
 * row may have moved.
 */
#include "common/form/keys/controls.h"

#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/twips.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStringList>

namespace controls {

namespace {

// Returns the pointer in its own type, so a maker can go on setting up the concrete widget.
template <class W> W* placed(W* w, const char* name, const QRectF& place, const QFont& font)
{
    if (name)
        w->setObjectName(QLatin1String(name));
    w->setGeometry(twips::rect(place.x(), place.y(), place.width(), place.height()));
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
    l->setTextFormat(Qt::PlainText);
    l->setText(caption);
    if (text.isValid()) {
        // A copy of the palette is changed in one role and set back, so the label's other colours
        // stay.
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

void holdsWhole(QLineEdit* box, const QString& longest)
{
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    // The text's width, a frame on both sides and 6 pixels more: a 120-pixel text with a 2-pixel
    // frame needs 130.
    const int needs = box->fontMetrics().horizontalAdvance(longest) + 2 * frame + 6;
    if (box->width() < needs)
        box->resize(needs, box->height());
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

void refill(QListWidget* list, const QStringList& entries)
{
    QStringList now;
    for (int i = 0; i < list->count(); ++i)
        now << list->item(i)->text();
    if (now == entries)
        return;
    const QSignalBlocker quiet(list);
    // Copied before clear(), which deletes the items.
    const QString current = list->currentItem() ? list->currentItem()->text() : QString();
    list->clear();
    list->addItems(entries);
    // Among duplicates the first match becomes current; an entry that is gone sets no row.
    if (const int at = entries.indexOf(current); at >= 0 && !current.isEmpty())
        list->setCurrentRow(at);
}

void refill(QComboBox* combo, const QStringList& entries)
{
    QStringList now;
    for (int i = 0; i < combo->count(); ++i)
        now << combo->itemText(i);
    if (now == entries)
        return;
    const QSignalBlocker quiet(combo);
    const QString typed = combo->currentText();
    const int was = combo->currentIndex();
    combo->clear();
    combo->addItems(entries);
    // Filling an empty combo can select its first entry, so the index is set explicitly. No choice
    // stays no choice; otherwise the text decides: "B" at 1 in A, B moves to 2 in A, AA, B, and a
    // vanished entry gives -1.
    combo->setCurrentIndex(was < 0 ? -1 : int(entries.indexOf(typed)));
    // Changing the index overwrites the edit text, so the typed text is put back last.
    if (combo->isEditable())
        combo->setEditText(typed);
}

void blankWhenEmpty(const QList<QLineEdit*>& boxes)
{
    for (QLineEdit* box : boxes)
        if (box->text().isEmpty())
            box->setText(QStringLiteral(" "));
}

bool listShownWhenEmpty(QComboBox* combo)
{
    // Blanks count as empty, so a box holding the single blank of blankWhenEmpty would open its
    // list too.
    if (!combo->currentText().trimmed().isEmpty() || combo->count() == 0)
        return false;
    combo->showPopup();
    // Only the popup's highlight moves; the combo's own current index stays until the user takes
    // the entry.
    combo->view()->setCurrentIndex(combo->model()->index(0, combo->modelColumn()));
    return true;
}

} // namespace controls
