#pragma once

// Registers the forms of the masters folder with the form registry.
void registerMastersForms();
