#pragma once

// Registers the forms of the shell with the form registry, so the menus can offer them.
void registerAppForms();
