#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

// The amount of a bill, receipt or voucher in English words in the Indian units (crore,
// lakh, Thousand, Hundred), whole rupees with no "and" (withPaise adds the paise). The
// words for 1 to 99 are the seed table num's (see common/billfoot/amountwords.h); the unit words
// are the program's.
namespace words {

// The words for a number from 1 to 99; an empty text when there is none, and the part
// of the amount that needed it is then left out.
using NumberWords = std::function<QString(int)>;

// The amount in words, parts largest first, one blank between them: 1,23,456 gives
// "One lakh Twenty Three Thousand Four Hundred Fifty Six"; a part that is 0 is left out
// (1,00,005 gives "One lakh Five"). An amount below 100 is the word of the amount with
// one blank before it (45 gives " Forty Five"); the callers trim the words before they
// print them. 0 gives " Zero". From one crore up the crores come first, themselves in
// words ("Two Hundred Fourteen crore ..."), so every amount a bill can hold has words.
// A negative amount has none (an empty text).
QString NTOWORD(qint64 amount, const NumberWords& wordOf);

// An amount to the paisa in words: the whole rupees as NTOWORD gives them, then, when
// there are paise, " and ", their words and " Paise" (100.50 as 10050 paise gives
// "One Hundred and Fifty Paise", 0.75 " Zero and Seventy Five Paise"); never a rupee
// more than the amount. A negative amount has none.
QString withPaise(qint64 paise, const NumberWords& wordOf);

// The printed line of a bill: "Rupees ", the words without their outer blanks, " only".
QString rupeesOnly(const QString& words);

} // namespace words
