#pragma once

// Registers the forms of the financial years and makes a new database come with its
// first year.
void registerYearsForms();
