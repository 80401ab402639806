#pragma once

#include "common/appstate.h"
#include "stubforms.h"
#include "testenv.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>

// What a menu item or a desktop button hands the form it shows, and the program-wide
// values it sets, each at what it holds when the item leaves it alone.
struct Handed
{
    HandOver handOver{};
    QString SelName = "OLD", CallerTag = "OLD";
};

// With no stand-in open and every value at its left-alone state, runs `act` (a click, a
// menu item); then exactly the stand-in `form` is shown and the values are `after`.
inline void expectShownWithHandOver(const StubForms& stubs, const std::function<void()>& act, const char* form,
                                    const Handed& after)
{
    stubs.unloadAll();
    const Handed before;
    AppState& a = app();
    a.SelName = before.SelName;
    a.CallerTag = before.CallerTag;
    act();
    settle();
    EXPECT_EQ(stubs.shown(), QStringList{form});
    // The stand-in is loaded by the action itself: what it holds, the action handed it.
    if (const Form* shown = forms().loaded(QString::fromLatin1(form))) {
        EXPECT_EQ(shown->handOver(), after.handOver);
    }
    EXPECT_EQ(a.SelName, after.SelName);
    EXPECT_EQ(a.CallerTag, after.CallerTag);
}
