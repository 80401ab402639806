#pragma once

#include "common/appstate.h"
#include "stubforms.h"
#include "testenv.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>

// The program-wide values a menu item or a desktop button hands over to the form it
// shows, each at what it holds when the item leaves it alone.
struct HandOver
{
    int64_t OpenBillNo = 9;
    int SaleOpen = -1, SrrOpen = -1, PrrOpen = -1, PurOpen = -1;
    QString SelName = "OLD", FoundName = "OLD", CallerTag = "OLD", MasterKind = "OLD";
};

// With no stand-in open and every value at its left-alone state, runs `act` (a click, a
// menu item); then exactly the stand-in `form` is shown and the values are `after`.
inline void expectShownWithHandOver(const StubForms& stubs, const std::function<void()>& act, const char* form,
                                    const HandOver& after)
{
    stubs.unloadAll();
    const HandOver before;
    AppState& a = app();
    a.OpenBillNo = before.OpenBillNo;
    a.SaleOpen = before.SaleOpen;
    a.SrrOpen = before.SrrOpen;
    a.PrrOpen = before.PrrOpen;
    a.PurOpen = before.PurOpen;
    a.SelName = before.SelName;
    a.FoundName = before.FoundName;
    a.CallerTag = before.CallerTag;
    a.MasterKind = before.MasterKind;
    act();
    settle();
    EXPECT_EQ(stubs.shown(), QStringList{form});
    EXPECT_EQ(a.OpenBillNo, after.OpenBillNo);
    EXPECT_EQ(a.SaleOpen, after.SaleOpen);
    EXPECT_EQ(a.SrrOpen, after.SrrOpen);
    EXPECT_EQ(a.PrrOpen, after.PrrOpen);
    EXPECT_EQ(a.PurOpen, after.PurOpen);
    EXPECT_EQ(a.SelName, after.SelName);
    EXPECT_EQ(a.FoundName, after.FoundName);
    EXPECT_EQ(a.CallerTag, after.CallerTag);
    EXPECT_EQ(a.MasterKind, after.MasterKind);
}
