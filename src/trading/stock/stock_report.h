#pragma once

#include "common/reportform/reporttable.h"
#include "core/result.h"
#include "trading/registers/gst_register.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The stock statements: for every item of the year's SCHEEM the options choose, its
// opening quantity on the period's first day (OP_BAL and the year's lines before it),
// the quantity in (purchases, sales returns), out (sales, purchase returns) and the
// closing quantity, in the main or the alternate unit; the priced statement adds the
// average prices and amounts. And the stock ledger of one item: its lines of the period
// with a running balance.
namespace trading {

// What the stock report options hand the reports.
struct StockOptions
{
    QString kind = QStringLiteral("ALL ITEM"); // "GROUP", "BRAND", "PRODUCT", else every item
    QString name;                               // the group, brand or item
    bool zeroToo = false;                       // list items without stock too
    QString unit = QStringLiteral("MAIN UNIT"); // "MAIN UNIT", "ALT. UNIT", "BOTH UNIT"
    QString stockMark = QStringLiteral("Y");    // D_PD_TY the plain statement lists; an empty mark counts "Y"
};

// The options the options form last handed the stock reports (its defaults before).
StockOptions sharedStockOptions();
void setSharedStockOptions(const StockOptions& options);

// The item a stock statement hands its ledger: name, unit shown, opening as shown.
// The item a stock statement hands its ledger, with the statement's own period (as the
// date boxes read when the statement was built): the ledger's opening belongs to that
// period, so the ledger never reads the date dialog again.
struct LedgerItem
{
    QString item, unit, openingText;
    QString fromBox, toBox;
};
LedgerItem sharedLedgerItem();
void setSharedLedgerItem(const LedgerItem& item);

// An item's unit pair and its conversion.
struct ItemUnits
{
    QString main, alternate, conversion; // DUN, DAUN, DCNV_TY
    double factor = 0;                   // DCNVF
};

// A quantity in the chosen unit: under "ALT. UNIT" divided by the factor when the
// conversion reads main/alternate, multiplied when alternate/main; unchanged otherwise,
// and unchanged by a factor of 0.
double inUnit(double quantity, const ItemUnits& units, const QString& unitChoice);

struct StockLine
{
    QString item, unit;
    bool secondUnit = false; // the item's line in its second unit, below its main unit's ("BOTH UNIT")
    double opening = 0, in = 0, out = 0, closing = 0;
    // The priced statement's figures.
    double openingPrice = 0, openingAmount = 0, inPrice = 0, inAmount = 0, outPrice = 0, outAmount = 0,
           closingPrice = 0, closingAmount = 0;
};

// The items the options choose, by SG_NAME, with their figures; `priced` reads every
// item of the kind whatever its stock mark. Fails, saying why, when the tables cannot be
// read.
Result<QList<StockLine>> stockLines(QSqlDatabase db, int yearCode, const QDate& from, const QDate& to,
                                    const StockOptions& options, bool priced);

// A stock figure: Indian grouping, two decimals, a figure below 0 as its amount
// followed by "-" (12.50-); one beyond the grouping as its plain number.
QString stockText(double value);
// That text read back: grouping ignored, a trailing "-" negative; an empty text 0.
double stockTextValue(const QString& text);

// The statement's grid: ITEM DETAILS, the unit choice, OP_QTY., QTY IN, QTY OUT,
// CL. QTY (the priced one the prices and amounts between), then the "END" row.
reporttable::Table stockTable(const QList<StockLine>& lines, const QString& unitChoice, bool priced);

struct LedgerLine
{
    QDate date;
    QString kindWord; // "PURC", "SLRT", "SALE", "PRRT"
    qint64 billNo = 0;
    QString party;
    double in = 0, out = 0, balance = 0;
    BillLink link;
};

struct StockLedger
{
    QList<LedgerLine> lines;
    double totalIn = 0, totalOut = 0, closing = 0;
};

// The item's lines of the period (purchases, sales returns, sales, purchase returns) in
// date order, then by bill number, with the balance running on from `opening`.
Result<StockLedger> stockLedger(QSqlDatabase db, int yearCode, const QDate& from, const QDate& to,
                                const QString& item, const QString& unitChoice, double opening);

// The ledger's grid: DATE, TYPE, VCH/BILL NO, PARTICULAR and the three quantity
// columns headed with the unit.
reporttable::Table stockLedgerTable(const StockLedger& ledger, const QString& unit);
// The closing balance as the ledger shows it: grouped in threes, two decimals, no
// digit forced before the point (.00), a leading minus.
QString ledgerClosingText(double value);

// The workbook of a stock statement after ASST (ASSTV when priced): the firm, the title
// "STOCK STATEMENT FROM ...", the grid from row 6.
sheetexport::Sheet stockSheet(const reporttable::Table& table, bool priced, const QString& compName,
                              const QString& fromText, const QString& toText);

} // namespace trading
