#pragma once

#include <QByteArray>
#include <QString>

// The Windows-1252 code page ("ANSI" on the western systems the stored texts were typed
// on): the codes that text printouts are written in and that the SMS encoder escapes.
namespace cp1252 {

// The character's code, or -1 when the code page has none for it.
int code(QChar c);

// The text in Windows-1252; a character the code page cannot show becomes "?" (a pair
// of surrogates, one character, becomes one "?").
QByteArray encode(const QString& text);

} // namespace cp1252
