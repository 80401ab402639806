#pragma once

#include <QString>

// Stored passwords: a salted one-way hash (Argon2id). A stored value that is not in
// that form, written in plain text before, is compared as plain text.
namespace passwordhash {

QString hash(const QString& plain);
// The cheapest parameters from now on, for test runs that seed thousands of databases.
// A stored hash carries its own parameters, so every hash verifies either way.
void useFastHashing();

bool isHashed(const QString& stored);
// Exact comparison, letter case included.
bool matches(const QString& stored, const QString& typed);

} // namespace passwordhash
