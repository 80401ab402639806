#pragma once

#include <QString>

// First start: when EMPLOYEE.db is missing from the program folder, or is a file of 0
// bytes, it is created with its seed rows (and, through the hook below, the current
// financial year).
namespace firststart {

// Creates the database when it is missing, and brings an existing one up to this
// build's version. Returns false, with a reason, when it could not be created or
// upgraded; its rows are never lost either way.
bool ensureDatabase(QString* error = nullptr);

// Run after the seed rows are written, in the same start (the years set it to create
// the current financial year).
void setNewDatabaseHook(bool (*hook)(QString* error));

} // namespace firststart
