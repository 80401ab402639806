#pragma once

#include "core/paise.h"

#include <QSqlDatabase>
#include <QString>

// A trading bill's net amount in words as its invoice prints it.
namespace trading {

// The net total in words (NTOWORD): rounded to whole rupees by the one bill rounding,
// the paise dropped.
QString billWords(QSqlDatabase db, money::Paise net);
// The amount in words as an invoice prints it: "Rupees", a blank, the words, a blank and
// "only.".
QString rupeesOnly(const QString& words);

} // namespace trading
