// Every screen of the program, opened as the menu (or, for the screens no menu item
// opens, the desktop) opens it: every caption, button and heading shows whole, none runs
// past its frame, and no control covers another's caption.
#include "app/frmmm.h"
#include "app/mainmenu.h"
#include "app/shellaction.h"
#include "common/appstate.h"
#include "platform/forms/formregistry.h"
#include "program.h"
#include "qtprint.h"
#include "wholetexts.h"

#include <QApplication>
#include <QSet>
#include <gtest/gtest.h>

namespace {

QStringList faultsOf(const QString& where, const QWidget* form)
{
    QStringList faults;
    for (const QString& f : cutTexts(form, Boxes::StartShown) + coveredTexts(form))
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
