#pragma once

#include "common/reportform/reporttable.h"
#include "common/reportform/sheetexport.h"
#include "core/result.h"
#include "trading/registers/register_filter.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <memory>

// The HSN-wise GST register: one row per bill line of the register's period and kind
// (the year's SALES, SRR, PUR or PRR, GST and VAT rows alike), the bill's date, number,
// party and GSTIN on a bill's first line only, the line's item and HSN code, and its
// taxable amount and tax under one column pair per GST rate in use: every IGST rate's
// pair first, then for each rate with SGST lines its CGST pair and its SGST pair, in
// ascending rate order, then a VAT bill's pair ("VAT Txbl Amt", "VAT Tax Amt") per VAT
// rate; the last column "PAY MODE". The rates are those the period's
// lines of the kind carry in each class, whatever the item master holds now. The register is built once, as one value, for the
// period and kind it is handed; drill-down and export read that value.
namespace trading {

// The bill behind a register row: the form that shows it, whether it is opened for
// the stored bill as from a list, and the bill's own number. A row without a bill has
// no form.
struct BillLink
{
    QString form;
    bool fromList = false;
    qint64 number = 0;
    bool operator==(const BillLink&) const = default;
};

// The form whose rows hold a bill of that kind: OPD lines FRMNKOTO; GST rows
// FRMPUR2, FRMSRR2, FRMPRR2; VAT rows FRMPURN, FRMSRRN, FRMPRRN.
BillLink billLinkOf(RegisterKind kind, bool vatRow, qint64 number);

class GstRegisterRows;

// A year of bills gives hundreds of thousands of rows, so the register keeps each line's
// amounts in paise and its bill's texts once per bill; a cell's text is made when it is
// read (by the grid, the workbook or a check).
struct GstRegister
{
    RegisterKind kind = RegisterKind::Sale;
    QString fromText, toText; // the period as typed, DD/MM/YYYY
    QString title;            // by kind; empty when the kind is no document kind
    // The headings from DATE on.
    QStringList headings;
    // The rows from grid row 1: a blank row, the lines, a blank row, TOTAL and END (a
    // kind that is no document kind: blank, TOTAL, END). None in a register not built.
    std::shared_ptr<const GstRegisterRows> rows;

    int rowCount() const;
    QString text(int row, int column) const;
    // Every column's text of a row.
    QStringList rowTexts(int row) const;
    BillLink link(int row) const;
    // The rows as a grid reads them (the register's own, shared).
    std::shared_ptr<const reporttable::Rows> gridRows() const;
    // The columns of the rate cells and their totals, which hold money.
    QList<int> moneyColumns() const;
};

// The title of the register of a kind ("HSN CODE WISE SALE DETAILS FROM "); empty for a
// kind that is no document kind.
QString gstRegisterTitle(RegisterKind kind);

// Builds the register. Lines come by bill number, then as stored; each bill is read by
// its story (accounts/posting/document_story.h): on its own day as it stood then, a
// later day's change on that day as a bill of its own, "CHANGED" before the party, with
// by how much each line moved (its lines netted by item, HSN code, class and rate, what
// did not move left out), a delete on its day with the bill's lines negated. An IGST
// line's tax is its taxable amount times its rate / 100, to the paisa; an SGST line's
// CGST tax is its D_CGST_AMT and its SGST tax its D_SGST_AMT; a VAT bill's line stands
// under its TAX rate with its AMOUNT and its share of the bill's tax at that rate (its
// amount at the rate to the paisa, the last line at the rate what is left of the bill's
// tax, the rate's amounts at it to the paisa, as the bill keeps it); a line of another
// class gets no rate cells. A column's total shows when not 0. Fails, saying why, when
// the year's tables cannot be read.
Result<GstRegister> gstRegister(QSqlDatabase db, int yearCode, const RegisterFilter& filter);

// The workbook of the register after AS21: the firm in C2, the title and the period in
// C3, the headings in row 6 and the rows under them down to TOTAL.
sheetexport::Sheet gstRegisterSheet(const GstRegister& reg, const QString& compName);

} // namespace trading
