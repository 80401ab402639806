#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The text printout of a ledger statement (LEDGER.txt): the firm's name and the title
// centred, the account and the period, the opening balance on the first page, the
// statement's rows as the screen shows them, the period's totals and the closing
// balance. The account ledger and the bank reconciliation print it; they differ in
// the title and in the width of the type and number cells.
namespace accounts {

struct LedgerPrintout
{
    QString company;
    QString title;
    QString account;
    // The period as the statement was filled for it, as DD/MM/YYYY texts.
    QString from, to;
    QString openText, closeText;
    // The two total captions under the grid, as shown.
    QString debitTotal, creditTotal;
    // The headings of the grid's columns DATE to NARRATION, and its rows below them as
    // the screen holds them (eight cells a row). The entries end at the first row with
    // an empty date; the narration heading of the first page is as wide as the longest
    // narration above the first row without a particulars text.
    QStringList headings;
    QList<QStringList> rows;
    // The entries' type and number cells (the headings keep 8).
    int typeWidth = 15;
};

// The account ledger's title and widths.
LedgerPrintout accountLedgerPrintout();
// The bank reconciliation's.
LedgerPrintout bankPrintout();

// The file's lines.
QStringList ledgerPrintoutLines(const LedgerPrintout& p);

} // namespace accounts
