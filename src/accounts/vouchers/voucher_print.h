#pragma once

#include "accounts/vouchers/voucher.h"

#include <QList>
#include <QString>
#include <QStringList>

// The voucher's text printout: the voucher's number, date, lines and the two totals as
// the screen shows them, laid out in the text printout frame. It prints saved, reloaded
// and unsaved vouchers alike.
namespace accounts {

struct VoucherPrint
{
    QString company;      // the firm's name, as stored
    QString title;        // "PAYMENT VOUCHER"
    QString numberWords;  // "COMPUTTER PAYMENT VOUCHER NO "
    QString number;       // the number box's text
    QString date;         // the date box's text, DD/MM/YYYY
    QStringList headings; // the six captions of the grid's D/C to NARRATION columns
    // Grid lines from the first down; each prints its D/C to NARRATION as the grid shows
    // them (an amount of 0 as an empty cell).
    QList<VoucherLine> lines;
    QString debitTotal, creditTotal; // the total labels as shown
    // The narration column is as wide as the widest account instead of the widest
    // narration; the rules follow it.
    bool narrationAsWideAsAccounts = false;
};

// The widths the layout takes from the grid: the longest account (at least 7) and the
// longest narration (at least 9), trailing blanks ignored, over the captions and the
// rows above the first row without an account.
struct PrintWidths
{
    int account = 7;
    int narration = 9;
};
PrintWidths mic_cal(const VoucherPrint& print);

// The printout's lines: the heading block, three lines per voucher line up to the first
// row without a D/C mark, 25 lines to a page, the TOTAL line and a closing rule.
QStringList voucherPrintout(const VoucherPrint& print);

} // namespace accounts
