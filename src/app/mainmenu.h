#pragma once

#include "app/shellaction.h"

#include <vector>

// The main window's menu tree, in display order. Each entry is one item: its control
// name (the QAction's objectName), its caption exactly as shown, whether it is
// visible and enabled at design time, and what a click does. An entry that other
// entries name as their parent is a sub-menu.
struct MenuEntry
{
    enum Flag { None = 0, Hidden = 1, Disabled = 2 };

    const char* parent; // nullptr: on the menu bar
    const char* name;
    const char* caption;
    int flags;
    ShellAction action; // no target: the item does nothing
};

namespace mainmenu {

const std::vector<MenuEntry>& entries();

// Control names the main window handles itself.
inline const char* const ExitItem = "EX";
inline const char* const IpdRegisterItem = "EMPM";

} // namespace mainmenu
