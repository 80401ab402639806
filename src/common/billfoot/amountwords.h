#pragma once

#include "core/words.h"

#include <QSqlDatabase>

// The amount in words with the number words of the data file's table num (num1 the
// number, num2 its words, one row for each of 1 to 99).
namespace words {

// The number words of num, read once. When num cannot be read, every number has no
// word, and the amount gets no words: a print then shows "Rupees  only", as before.
NumberWords numberWords(QSqlDatabase db);

// NTOWORD with the words of num.
QString NTOWORD(QSqlDatabase db, qint64 amount);
// withPaise with the words of num: an amount to the paisa, given in paise.
QString withPaise(QSqlDatabase db, qint64 paise);

} // namespace words
