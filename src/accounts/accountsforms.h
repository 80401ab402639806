#pragma once

// Registers the forms of the accounts folder with the form registry.
void registerAccountsForms();
