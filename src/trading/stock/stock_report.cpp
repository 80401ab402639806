#include "trading/stock/stock_report.h"

#include "accounts/books/item_moves.h"
#include "accounts/posting/ledger_sums_query.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/schema.h"
#include "trading/vat/vat_bill.h"

#include <QSqlRecord>
#include <algorithm>
#include <array>

namespace trading {

namespace {

QString yearTable(int yearCode, const char* base)
{
    return schema::quoted(schema::yearName(yearCode, QLatin1String(base)));
}

const QString AltUnit = QStringLiteral("ALT. UNIT");
const QString BothUnits = QStringLiteral("BOTH UNIT");

ItemUnits unitsOf(const QSqlRecord& r)
{
    return {r.value(QStringLiteral("DUN")).toString(), r.value(QStringLiteral("DAUN")).toString(),
            r.value(QStringLiteral("DCNV_TY")).toString(), r.value(QStringLiteral("DCNVF")).toDouble()};
}

// Whether the item counts in a second unit: one named, a factor, and a conversion
// between its two units (the one inUnit converts by).
bool countsInTwoUnits(const ItemUnits& u)
{
    const QString mainAlt = u.main.trimmed() + QLatin1Char('/') + u.alternate.trimmed();
    const QString altMain = u.alternate.trimmed() + QLatin1Char('/') + u.main.trimmed();
    return u.factor != 0 && !u.alternate.trimmed().isEmpty() && (u.conversion == mainAlt || u.conversion == altMain);
}

// The item list's condition by kind; the plain statement also by the stock mark, an
// item without one counting as marked "Y".
QString itemCondition(const StockOptions& o, bool priced, QVariantList& values)
{
    QStringList where;
    if (!priced) {
        where << QStringLiteral("(CASE WHEN TRIM(IFNULL(D_PD_TY, '')) = '' THEN 'Y' ELSE D_PD_TY END) = ? COLLATE NOCASE");
        values << o.stockMark;
    }
    const char* column = o.kind == QLatin1String("PRODUCT") ? "SG_NAME"
                         : o.kind == QLatin1String("BRAND") ? "DBRAND"
                         : o.kind == QLatin1String("GROUP") ? "GR_NAME"
                                                            : nullptr;
    if (column) {
        where << QStringLiteral("%1 = ? COLLATE NOCASE").arg(QLatin1String(column));
        values << o.name;
    }
    return where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
}

// An average price per unit, to the paisa (half a paisa up): the price shown is the
// price the line values its stock at.
double priceOf(double amount, double quantity) { return quantity != 0 ? money::round(amount / quantity) : 0; }

// The figures of one item from its lines' sums (PUR, SALES, PRR, SRR).
StockLine figures(const QSqlRecord& item, const std::array<accounts::ItemMoves, 4>& m, const StockOptions& o)
{
    const auto& [pur, sale, prr, srr] = m;
    const ItemUnits units = unitsOf(item);
    auto conv = [&](double q) { return inUnit(q, units, o.unit); };
    StockLine l;
    l.item = item.value(QStringLiteral("SG_NAME")).toString();
    // The unit the figures are in: only "ALT. UNIT" converts them, and only for an item
    // that counts in a second unit; any other is shown in its one unit.
    l.unit = o.unit == AltUnit && countsInTwoUnits(units) ? units.alternate : units.main;
    const double opBal = item.value(QStringLiteral("OP_BAL")).toDouble();
    l.opening = conv(opBal + pur.qtyBefore + srr.qtyBefore - sale.qtyBefore - prr.qtyBefore);
    l.in = conv(pur.qtyWithin) + conv(srr.qtyWithin);
    l.out = conv(sale.qtyWithin) + conv(prr.qtyWithin);
    l.closing = l.opening + l.in - l.out;

    // Every price is per unit shown, so that the value of the same stock does not change
    // with the unit: the opening quantity that came in is converted like the others.
    // Stock comes in by purchases and by sales returns, each at its amount: both give
    // the opening and the closing prices, so stock that came back on a sales return is
    // valued at what it came back at, never at 0.
    const double cameInQty = conv(opBal + pur.qtyBefore + srr.qtyBefore);
    l.openingAmount = item.value(QStringLiteral("DOP_AMT")).toDouble() + pur.amountBefore + srr.amountBefore;
    l.openingPrice = priceOf(l.openingAmount, cameInQty);
    l.inAmount = pur.amountWithin + srr.amountWithin;
    l.outAmount = sale.amountWithin + prr.amountWithin;
    // The average of what came in: the amounts and the quantities of the same lines
    // (purchases and sales returns on both sides).
    l.inPrice = priceOf(l.inAmount, l.in);
    l.outPrice = priceOf(l.outAmount, l.out);
    // The closing price averages the opening stock and everything that came in within
    // the period; a period where nothing came in keeps the opening price.
    l.closingPrice = priceOf(l.openingAmount + l.inAmount, cameInQty + l.in);
    // The closing stock at the price shown beside it, so the line reads quantity x price.
    l.closingAmount = money::round(l.closing * l.closingPrice);
    return l;
}

QString threesText(double value, bool leadingZero)
{
    const qint64 cents = qRound64(std::abs(value) * 100);
    QString whole = QString::number(cents / 100);
    for (int i = int(whole.size()) - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char(','));
    if (!leadingZero && whole == QLatin1String("0"))
        whole.clear();
    const QString text = whole + QStringLiteral(".%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
    return value < 0 && cents != 0 ? QLatin1Char('-') + text : text;
}

struct LedgerPass
{
    const char* table;
    const char* word;
    bool in;
    RegisterKind kind;
};

const LedgerPass Passes[] = {{"PUR", "PURC", true, RegisterKind::Purchase},
                             {"SRR", "SLRT", true, RegisterKind::SaleReturn},
                             {"SALES", "SALE", false, RegisterKind::Sale},
                             {"PRR", "PRRT", false, RegisterKind::PurchaseReturn}};

StockOptions& options()
{
    static StockOptions value;
    return value;
}

LedgerItem& ledgerItem()
{
    static LedgerItem value;
    return value;
}

} // namespace

StockOptions sharedStockOptions() { return options(); }
void setSharedStockOptions(const StockOptions& o) { options() = o; }
LedgerItem sharedLedgerItem() { return ledgerItem(); }
void setSharedLedgerItem(const LedgerItem& item) { ledgerItem() = item; }

double inUnit(double quantity, const ItemUnits& u, const QString& unitChoice)
{
    if (unitChoice != AltUnit || u.factor == 0)
        return quantity;
    const QString mainAlt = u.main.trimmed() + QLatin1Char('/') + u.alternate.trimmed();
    const QString altMain = u.alternate.trimmed() + QLatin1Char('/') + u.main.trimmed();
    if (u.conversion == mainAlt)
        return quantity / u.factor;
    if (u.conversion == altMain)
        return quantity * u.factor;
    return quantity;
}

Result<QList<StockLine>> stockLines(QSqlDatabase db, int yearCode, const QDate& from, const QDate& to,
                                    const StockOptions& options, bool priced)
{
    if (!from.isValid() || !to.isValid())
        return Result<QList<StockLine>>::failure(QStringLiteral("the stock report needs a starting and an ending date"));
    QVariantList values;
    const QString where = itemCondition(options, priced, values);
    const auto items = db::query(db,
                                 QStringLiteral("SELECT * FROM %1%2 ORDER BY SG_NAME")
                                     .arg(yearTable(yearCode, "SCHEEM"), where),
                                 values);
    if (!items)
        return items.status();
    const accounts::LedgerPeriod period{from, to};
    const char* tables[] = {"PUR", "SALES", "PRR", "SRR"};
    std::array<QHash<QString, accounts::ItemMoves>, 4> moves;
    for (size_t i = 0; i < moves.size(); ++i) {
        auto m = accounts::itemMoves(db, yearCode, tables[i], period, priced);
        if (!m)
            return m.status();
        moves[i] = std::move(*m);
    }
    // "BOTH UNIT" shows an item in its main unit, then, on the line below, in its second
    // unit when it counts in one.
    const bool both = options.unit == BothUnits;
    StockOptions main = options, second = options;
    main.unit = both ? QStringLiteral("MAIN UNIT") : options.unit;
    second.unit = AltUnit;
    QList<StockLine> out;
    for (const QSqlRecord& item : *items) {
        const QString key = accounts::nocaseKey(item.value(QStringLiteral("SG_NAME")).toString());
        const std::array<accounts::ItemMoves, 4> itemMoves{moves[0].value(key), moves[1].value(key),
                                                            moves[2].value(key), moves[3].value(key)};
        const StockLine l = figures(item, itemMoves, main);
        if (!(options.zeroToo || l.closing > 0))
            continue;
        out << l;
        if (both && countsInTwoUnits(unitsOf(item))) {
            StockLine alternate = figures(item, itemMoves, second);
            alternate.secondUnit = true;
            out << alternate;
        }
    }
    return out;
}

QString stockText(double value)
{
    const double whole = std::abs(value);
    if (const auto text = numtext::indComma(whole))
        return value < 0 && *text != QLatin1String("0.00") ? *text + QLatin1Char('-') : *text;
    return numtext::plainNumber(value);
}

double stockTextValue(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    const bool negative = t.endsWith(QLatin1Char('-'));
    if (negative)
        t.chop(1);
    const double v = t.toDouble();
    return negative ? -v : v;
}

reporttable::Table stockTable(const QList<StockLine>& lines, const QString& unitChoice, bool priced)
{
    reporttable::Table t;
    if (priced)
        t.headings = {"ITEM DETAILS", unitChoice, "OP_QTY.", "PRICE",   "OP_AMT",  "QTY IN", "AVG. PRICE",
                      "AMT IN",       "QTY OUT",  "AVG. PRICE", "AMT OUT", "CL. QTY", "PRICE",  "CL. AMT"};
    else
        t.headings = {"ITEM DETAILS", unitChoice, "OP_QTY.", "QTY IN", "QTY OUT", "CL. QTY"};
    for (const StockLine& l : lines) {
        QList<double> figures = priced ? QList<double>{l.opening, l.openingPrice, l.openingAmount, l.in, l.inPrice,
                                                       l.inAmount, l.out, l.outPrice, l.outAmount, l.closing,
                                                       l.closingPrice, l.closingAmount}
                                       : QList<double>{l.opening, l.in, l.out, l.closing};
        QStringList cells{l.item, l.unit};
        for (double f : figures)
            cells << stockText(f);
        t.rows << reporttable::Row{cells};
    }
    QStringList end(t.headings.size());
    end[0] = QStringLiteral("END");
    t.rows << reporttable::Row{end};
    return t;
}

Result<StockLedger> stockLedger(QSqlDatabase db, int yearCode, const QDate& from, const QDate& to,
                                const QString& item, const QString& unitChoice, double opening)
{
    const auto master = db::query(db, QStringLiteral("SELECT * FROM %1 WHERE SG_NAME = ? COLLATE NOCASE LIMIT 1")
                                          .arg(yearTable(yearCode, "SCHEEM")),
                                  {item});
    if (!master)
        return master.status();
    const ItemUnits units = master->isEmpty() ? ItemUnits{} : unitsOf(master->first());
    StockLedger l;
    for (const LedgerPass& p : Passes) {
        const auto rows = db::query(db,
                                    QStringLiteral("SELECT BILL_DT, BILL_NO, WT_NAME, QTY, %2 FROM %1 "
                                                   "WHERE BILL_DT BETWEEN ? AND ? AND ITEM = ? COLLATE NOCASE "
                                                   "ORDER BY BILL_DT, rowid")
                                        .arg(yearTable(yearCode, p.table),
                                             p.kind == RegisterKind::Sale ? QStringLiteral("NULL") : VatMark),
                                    {numtext::isoText(from), numtext::isoText(to), item});
        if (!rows)
            return rows.status();
        for (const QSqlRecord& r : *rows) {
            LedgerLine line;
            line.date = numtext::fromAnyText(r.value(0).toString());
            line.kindWord = QLatin1String(p.word);
            line.billNo = r.value(1).toLongLong();
            line.party = r.value(2).toString();
            const double q = inUnit(r.value(3).toDouble(), units, unitChoice);
            (p.in ? line.in : line.out) = q;
            (p.in ? l.totalIn : l.totalOut) += q;
            const bool vat = p.kind != RegisterKind::Sale && isVatLine(r.value(4));
            line.link = billLinkOf(p.kind, vat, line.billNo);
            l.lines << line;
        }
    }
    // The lines in date order, then by bill number (one day's lines of one number in the
    // order of the kinds above), so that the balance runs from day to day.
    std::stable_sort(l.lines.begin(), l.lines.end(), [](const LedgerLine& a, const LedgerLine& b) {
        return a.date != b.date ? a.date < b.date : a.billNo < b.billNo;
    });
    double balance = opening;
    for (LedgerLine& line : l.lines) {
        balance += line.in - line.out;
        line.balance = balance;
    }
    l.closing = balance;
    return l;
}

reporttable::Table stockLedgerTable(const StockLedger& ledger, const QString& unit)
{
    const QString u = QStringLiteral(" ( ") + unit.trimmed() + QStringLiteral(" ) ");
    reporttable::Table t;
    t.headings = {QStringLiteral("DATE"), QStringLiteral("TYPE"), QStringLiteral("VCH/BILL NO"),
                  QStringLiteral("PARTICULAR"), QStringLiteral("QTY. IN") + u, QStringLiteral("QTY OUT") + u,
                  QStringLiteral("DAILY BALANCE") + u};
    for (const LedgerLine& l : ledger.lines) {
        const bool in = l.kindWord == QLatin1String("PURC") || l.kindWord == QLatin1String("SLRT");
        t.rows << reporttable::Row{{numtext::boxText(l.date), l.kindWord, QString::number(l.billNo), l.party,
                                    in ? stockText(l.in) : QString(), in ? QString() : stockText(l.out),
                                    stockText(l.balance)}};
    }
    return t;
}

QString ledgerClosingText(double value) { return threesText(value, false); }

sheetexport::Sheet stockSheet(const reporttable::Table& table, bool priced, const QString& compName,
                              const QString& fromText, const QString& toText)
{
    sheetexport::Sheet sheet;
    sheet.templateName = priced ? QStringLiteral("ASSTV.xlsX") : QStringLiteral("ASST.xlsX");
    const QString title = QStringLiteral("STOCK STATEMENT FROM  ") + fromText + QStringLiteral(" TO ") + toText;
    sheet.headings = priced ? QList<sheetexport::HeadingText>{{2, 6, compName}, {3, 3, title}}
                            : QList<sheetexport::HeadingText>{{2, 3, compName}, {3, 1, QString(50, QLatin1Char(' ')) + title}};
    QList<QStringList> grid{QStringList{QStringLiteral("SL")} + table.headings};
    for (int i = 0; i < table.rows.size(); ++i)
        grid << (QStringList{QString::number(i + 1)} + table.rows[i].cells);
    QList<int> columns;
    for (int c = 1; c <= table.headings.size(); ++c)
        columns << c;
    sheet.body = sheetexport::copiedRows(grid, columns);
    sheet.columnWidths = {40};
    return sheet;
}

} // namespace trading
