#pragma once

#include "common/document/docguard.h"
#include "common/grid/cellread.h"
#include "core/paise.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

// The older purchase and sales return (FRMPRRAD and r): one form configured twice. The
// return as a value, what tells the two kinds apart, and the footer arithmetic.
namespace trading::older {

// What tells the purchase return from the sales return: tables, ledger word and sides,
// headings, whether the screen asks to print after a save and shows DELETE.
struct ReturnKind
{
    QString formName;     // "FRMPRRAD", "r"
    QString heading;      // the screen's caption
    QString printHeading; // the printed return's heading
    QString lines;        // "PRR", "SRR": one row per line (fixed tables)
    QString totals;       // "DPRR", "DSRR": one row per return
    QString numberColumn; // the LEDGER column that holds the number
    QString typeWord;     // LEDGER etype
    QString account;      // the return account
    QString group;        // its group in ACCOUNT
    bool partyDebited = true; // the purchase return debits the party; the sales return credits it
    bool asksToPrint = false; // "PRINT INVOICE" after each save
    bool showsDelete = false;
    // The grid's headings over the quantity and the tax columns.
    QString qtyHeading = QStringLiteral("QTY");
    QString taxHeading = QStringLiteral("TAX");
};
const ReturnKind& purchaseReturn();
const ReturnKind& salesReturn();

// One grid row as the screen's cell reader read it, each number cell once: the item
// name, the quantity, the rate and amount in paise, the item's tax value. A cell not
// above 0 reads 0.
struct GridLine
{
    QString item;
    double qty = 0;
    money::Paise rate;
    money::Paise amount;
    double tax = 0;
};

// One stored line: its rate and amount in paise, the quantity and the item's tax value
// as the numbers typed.
struct ReturnLine
{
    int row = 0; // SL: the grid row number, 1 for the first line
    QString item;
    double qty = 0;
    money::Paise rate;
    money::Paise amount;
    double tax = 0;

    bool operator==(const ReturnLine&) const = default;
};

// The groups whose accounts are the parties of an older return and of the counter
// sale: the debtors and the cash accounts. The party lists offer them and the stores
// take no other account (a return posted to its own return account, or to an item's
// income account, would be absent from the books).
const QStringList& partyGroups();

// The lines of the grid: every row whose amount or tax value is above 0, also a row
// below an empty one (the total, the stored lines, the postings and the print cover the
// same lines). An empty item name is one blank, as stored.
QList<ReturnLine> linesOf(const QList<GridLine>& rows);

// The amount the quantity and the rate give: quantity x rate to the paisa (2 at 50.25
// gives 100.50, 1 at 0.40 gives 0.40). A line picked at quantity 1 and one whose
// quantity was entered get the same amount by it.
money::Paise lineAmount(double qty, money::Paise rate);

// An amount as the counter's screen and roll and the older returns' print show every
// one: the one money text (1,250.00; 12,34,567.50; 0.50; -0.40).
QString amountText(money::Paise amount);

// TOTCAL: the bill total and the taxable total (the amounts of the lines with a tax
// value above 0), both to the paisa.
struct LineTotals
{
    money::Paise total;
    money::Paise taxable; // the total of the lines with a tax above 0
    bool operator==(const LineTotals&) const = default;
};
template <class Line>
LineTotals totalsOf(const QList<Line>& lines)
{
    LineTotals t;
    for (const Line& l : lines) {
        t.total += l.amount;
        if (l.tax > 0)
            t.taxable += l.amount;
    }
    return t;
}
LineTotals TOTCAL(const QList<ReturnLine>& lines);

// The refusal of the first line a store is handed that its grid would refuse: a
// figure below 0, a quantity past two decimals, an amount that is not the quantity at
// the rate (lineAmount, at every rate), a tax value that is no percent from 0 to 100;
// empty when every line holds. The counter's and the older returns' stores judge their
// lines by this.
template <class Line>
QString linesRefusal(const QList<Line>& lines)
{
    for (const Line& l : lines) {
        const QString where = QStringLiteral("LINE %1").arg(l.row);
        if (const QString refused = docguard::lineRefusal(where, l.qty, l.rate, l.amount); !refused.isEmpty())
            return refused;
        if (const QString refused = cellreader::percentRefusal(l.tax, QStringLiteral("TAX")); !refused.isEmpty())
            return where + QStringLiteral(": ") + refused;
    }
    return QString();
}

struct Percents;
// The refusal of a footer's discount or VAT percent outside 0 to 100, as its box reads
// it, before the footer works anything out from it; empty for two that are percents.
QString percentsRefusal(const Percents& p);

// The two percents of a document's footer, as read from its boxes.
struct Percents
{
    double discount = 0; // DISP
    double vat = 0;      // vatp
    bool operator==(const Percents&) const = default;
};

// SUNCAL: the discount on the bill total, the VAT on the taxable total (before the
// discount), the net amount. The discount and the VAT are to the paisa; the net is the
// whole rupee nearest the total less the discount plus the VAT (a half to the even
// rupee), and what that rounding added or took off is kept for ROUND OFF.
struct Footer
{
    double discountPercent = 0;
    money::Paise discount;
    money::Paise afterDiscount; // whole rupees
    double vatPercent = 0;
    money::Paise vat;
    money::Paise net;
    money::Paise rounding;      // net less (total - discount + vat)
    bool operator==(const Footer&) const = default;
};
Footer SUNCAL(const LineTotals& totals, Percents percents);
// A document's figures, worked out from its lines and its percents: what the screen
// shows, the store writes and the print prints.
struct Figures
{
    LineTotals totals;
    Footer footer;
};
template <class Line>
Figures figuresOf(const QList<Line>& lines, Percents percents)
{
    const LineTotals t = totalsOf(lines);
    return {t, SUNCAL(t, percents)};
}

// The return, as the screen hands it to the save and as it is stored: its lines and
// percents; every figure is worked out from them (figures()).
struct OlderReturn
{
    qint64 number = 0;
    QDate date;
    QTime time;
    QString party;
    int tableNo = 1;
    QList<ReturnLine> lines;
    Percents percents;

    Figures figures() const { return figuresOf(lines, percents); }
};

} // namespace trading::older
