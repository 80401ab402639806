#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The voucher's text printout: the voucher as its screen shows it (number, date, grid
// lines and the two total labels), laid out in the text printout frame. It reads the
// screen only, so it prints saved, reloaded and unsaved vouchers alike.
namespace accounts {

struct VoucherPrint
{
    QString company;      // the firm's name, as stored
    QString title;        // "PAYMENT VOUCHER"
    QString numberWords;  // "COMPUTTER PAYMENT VOUCHER NO "
    QString number;       // the number box's text
    QString date;         // the date box's text, DD/MM/YYYY
    QStringList headings; // the six captions of the grid's D/C to NARRATION columns
    // Grid rows from the first down, each the six cells D/C to NARRATION as shown.
    QList<QStringList> rows;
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
