// Every screen of the program, opened as the menu (or, for the screens no menu item
// opens, the desktop) opens it: every caption, button and heading shows whole, none runs
// past its frame, no control covers another's caption, and no box is named to a screen
// reader by another box's caption.
#include "app/frmmm.h"
#include "app/mainmenu.h"
#include "app/shellaction.h"
#include "common/firm/appstate.h"
#include "platform/forms/formregistry.h"
#include "program.h"
#include "qtprint.h"
#include "wholetexts.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QSignalBlocker>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

// What a box holds at its longest, by the box's name (or the form's and the box's): an
// amount box of a bill's foot a 12-digit grouped amount, a GST bill's tax class box the
// longest class a year starts with.
const QHash<QString, QString>& longestValues()
{
    static const QHash<QString, QString> values{{QStringLiteral("TXTPAYMENT"), QStringLiteral("9,99,99,99,99,999.00")},
                                                {QStringLiteral("TXTDUES"), QStringLiteral("9,99,99,99,99,999.00")},
                                                {QStringLiteral("FRMPUR2/txtclp"), QStringLiteral("CGST PURCHASE")},
                                                {QStringLiteral("FRMSRR2/txtclp"), QStringLiteral("CGST PURCHASE")},
                                                {QStringLiteral("FRMPRR2/txtclp"), QStringLiteral("CGST PURCHASE")}};
    return values;
}

// A caption's text as a name: letter case, blanks and a closing colon aside.
QString asName(QString text)
{
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed().toUpper();
}

QRect placeIn(const QWidget* w, QWidget* form) { return {w->mapTo(form, QPoint()), w->size()}; }

// Whether a control shows on the form: visible, and not under another control (a
// search panel over a header).
bool inSight(QWidget* w, QWidget* form)
{
    if (!w->isVisibleTo(form) || w->width() <= 0 || w->height() <= 0)
        return false;
    const QWidget* at = form->childAt(placeIn(w, form).center());
    return at == w || (at && w->isAncestorOf(at));
}

// The boxes a caption stands for: the boxes to its right on its row up to the next
// caption there, else the nearest box under it that it overlaps across.
QList<const QLineEdit*> captionedBoxes(const QRect& at, const QList<QLineEdit*>& boxes, const QList<QRect>& captions,
                                       QWidget* form)
{
    const auto sameRow = [&at](const QRect& r) { return r.top() < at.bottom() && r.bottom() > at.top(); };
    int stop = INT_MAX;
    for (const QRect& c : captions)
        if (c != at && sameRow(c) && c.left() > at.center().x())
            stop = std::min(stop, c.left());
    QList<const QLineEdit*> owned;
    const QLineEdit* below = nullptr;
    int belowGap = INT_MAX;
    for (const QLineEdit* box : boxes) {
        const QRect b = placeIn(box, form);
        if (sameRow(b) && b.left() >= at.center().x() && b.left() < stop)
            owned << box;
        const bool across = b.left() < at.right() && b.right() > at.left();
        if (across && b.top() >= at.center().y() && b.top() - at.bottom() < belowGap) {
            belowGap = b.top() - at.bottom();
            below = box;
        }
    }
    if (owned.isEmpty() && below)
        owned << below;
    return owned;
}

// Every box in sight that a screen reader names by the caption of another box in sight
// (its accessible name is that caption's text, and no caption of its own says it).
QStringList misnamedBoxes(QWidget* form)
{
    QList<QLineEdit*> boxes;
    for (QLineEdit* box : form->findChildren<QLineEdit*>())
        if (inSight(box, form))
            boxes << box;
    QList<std::pair<QString, QRect>> labels;
    QList<QRect> places;
    for (QLabel* label : form->findChildren<QLabel*>())
        if (inSight(label, form) && !asName(label->text()).isEmpty()) {
            labels.append({asName(label->text()), placeIn(label, form)});
            places << placeIn(label, form);
        }
    QList<std::pair<QString, QList<const QLineEdit*>>> captions;
    for (const auto& [text, at] : labels)
        captions.append({text, captionedBoxes(at, boxes, places, form)});
    QStringList faults;
    for (QLineEdit* box : boxes) {
        const QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(box);
        const QString name = heard ? asName(heard->text(QAccessible::Name)) : QString();
        if (name.isEmpty())
            continue;
        const QLineEdit* owner = nullptr;
        bool own = false;
        for (const auto& [text, captioned] : captions)
            if (text == name) {
                own = own || captioned.contains(box);
                if (!captioned.isEmpty())
                    owner = captioned.first();
            }
        if (!own && owner)
            faults << QStringLiteral("%1 is named \"%2\" to a screen reader, the caption of %3")
                          .arg(box->objectName(), name, owner->objectName());
    }
    return faults;
}

QStringList faultsOf(const QString& where, QWidget* form)
{
    QStringList faults;
    QStringList found = cutTexts(form, Boxes::StartShown) + coveredTexts(form);
    // Every grid's headings show whole (a grid may scroll to its further columns).
    for (const QTableWidget* grid : form->findChildren<QTableWidget*>())
        if (grid->isVisibleTo(form) && grid->horizontalHeader()->isVisible())
            for (const QString& f : cutColumns(grid))
                if (f.startsWith(QLatin1String("heading")))
                    found << grid->objectName() + QStringLiteral(": ") + f;
    // The boxes that show a figure show it whole at the longest value they can hold.
    for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
        auto longest = longestValues().constFind(form->objectName() + QLatin1Char('/') + box->objectName());
        if (longest == longestValues().constEnd())
            longest = longestValues().constFind(box->objectName());
        if (longest == longestValues().constEnd() || !box->isVisibleTo(form))
            continue;
        const QString held = box->text();
        const QSignalBlocker quiet(box);
        box->setText(*longest);
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        const int needs = box->fontMetrics().horizontalAdvance(*longest);
        if (needs > box->width() - 2 * frame - 4)
            found << wholetexts::said(box, *longest, needs, box->width() - 2 * frame - 4) + QStringLiteral(" (at its longest)");
        box->setText(held);
    }
    for (const QString& f : found)
        faults << where + QStringLiteral(": ") + f;
    for (const QString& f : misnamedBoxes(form))
        faults << where + QStringLiteral(": ") + f;
    return faults;
}

} // namespace

TEST(EveryScreen, ShowsEachCaptionWholeAndUncovered)
{
    Program p;
    QHash<QString, const MenuEntry*> byName;
    for (const MenuEntry& e : mainmenu::entries())
        byName.insert(QLatin1String(e.name), &e);
    QStringList faults;
    QSet<QString> seen;
    for (const char* user : {"ADMIN", "SUPERVISOR"}) {
        p.restart();
        ASSERT_NE(p.logIn(user, Program::Password), nullptr);
        for (const MenuEntry& e : mainmenu::entries()) {
            if (!e.action.hasTarget() || !shell::userAllowed(e.action, app().UserType) || seen.contains(e.action.target))
                continue;
            QStringList path{QLatin1String(e.name)};
            for (const MenuEntry* up = &e; up->parent; up = byName.value(QLatin1String(up->parent)))
                path.prepend(QLatin1String(up->parent));
            const bool reachable = std::all_of(path.begin(), path.end(), [&](const QString& n) {
                return p.item(n) && p.item(n)->isEnabled() && p.item(n)->isVisible();
            });
            if (!reachable)
                continue;
            p.env.msgs.clear();
            ASSERT_TRUE(p.choose(path));
            settle();
            if (Form* shown = forms().loaded(e.action.target); shown && shown->isVisible()) {
                seen.insert(e.action.target);
                faults << faultsOf(path.join(QStringLiteral(" > ")) + QStringLiteral(" (") + e.action.target + ')', shown);
            }
            forms().unload(e.action.target);
            settle();
        }
    }
    // The screens the desktop's buttons and other screens open.
    const QStringList names = forms().factories().keys();
    for (const QString& name : names) {
        if (seen.contains(name) || name == QLatin1String(FRMMM::Name))
            continue;
        p.env.msgs.clear();
        Form* shown = forms().show(name);
        settle();
        if (shown && shown->isVisible())
            faults << faultsOf(name, shown);
        forms().unload(name);
        settle();
        ASSERT_NE(p.main(), nullptr) << name.toStdString();
    }
    EXPECT_EQ(faults, QStringList()) << faults.join(QLatin1Char('\n')).toStdString();
}
