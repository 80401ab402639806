#pragma once

#include "platform/forms/formregistry.h"
#include "platform/forms/handover.h"
#include "stubforms.h"
#include "testenv.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>

// With no stand-in open, runs `act` (a click, a menu item); then exactly the stand-in
// `form` is shown, handed `after`.
inline void expectShownWithHandOver(const StubForms& stubs, const std::function<void()>& act, const char* form,
                                    const HandOver& after)
{
    stubs.unloadAll();
    act();
    settle();
    EXPECT_EQ(stubs.shown(), QStringList{form});
    // The stand-in is loaded by the action itself: what it holds, the action handed it.
    const Form* shown = forms().loaded(QString::fromLatin1(form));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->handOver(), after);
}
