#include "accounts/books/final_accounts.h"

#include "accounts/books/item_moves.h"

#include "accounts/posting/ledger_sums_query.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/schema.h"

#include <QHash>
#include <QSqlRecord>
#include <algorithm>

namespace accounts {

namespace {

QString yearTable(int yearCode, const char* base)
{
    return schema::quoted(schema::yearName(yearCode, QLatin1String(base)));
}

// A price: the amount over the quantity, 0 unless the amount is above 0 and the
// quantity is not 0.
double priceOf(double amount, double quantity)
{
    return amount > 0 && quantity != 0 ? amount / quantity : 0;
}

const QString DashLine = QStringLiteral("- - - - - - - - - - - - - - - - - ");

// A statement cell: the label, its own run of blanks, a second run that grows as the
// amount text shrinks ((12 - its length) * 1.5 blanks, a half to the even number), the
// amount.
QString plCell(const char* label, int run, qint64 paise)
{
    const QString amount = finalAmountText(rupees(paise));
    const int second = std::max(0, int(numtext::roundHalfEven((12 - amount.trimmed().size()) * 1.5)));
    return QLatin1String(label) + QString(run + second, QLatin1Char(' ')) + amount;
}

} // namespace

Result<double> closingStockValue(QSqlDatabase db, int yearCode, const LedgerPeriod& period)
{
    if (!period.from.isValid() || !period.to.isValid())
        return Result<double>::failure(QStringLiteral("the closing stock needs a starting and an ending date"));
    const auto items =
        db::query(db, QStringLiteral("SELECT SG_NAME, OP_BAL FROM %1 ORDER BY SG_NAME").arg(yearTable(yearCode, "SCHEEM")));
    if (!items.ok())
        return items.status();
    // The line tables, purchases first: their amounts price the stock.
    const struct
    {
        const char* base;
        bool withAmount;
    } lineTables[] = {{"PUR", true}, {"SALES", false}, {"PRR", false}, {"SRR", false}};
    std::array<QHash<QString, ItemMoves>, 4> moves;
    for (size_t i = 0; i < moves.size(); ++i) {
        auto m = itemMoves(db, yearCode, lineTables[i].base, period, lineTables[i].withAmount);
        if (!m.ok())
            return m.status();
        moves[i] = std::move(*m);
    }

    qint64 total = 0;
    for (const QSqlRecord& item : *items) {
        if (item.value(1).isNull()) // no opening quantity: no closing quantity either
            continue;
        const QString key = nocaseKey(item.value(0).toString());
        const double opBal = item.value(1).toDouble();
        const ItemMoves p = moves[0].value(key);
        const ItemMoves s = moves[1].value(key);
        const ItemMoves pr = moves[2].value(key);
        const ItemMoves sr = moves[3].value(key);
        const double opening = opBal + p.qtyBefore + sr.qtyBefore - s.qtyBefore - pr.qtyBefore;
        const double closingQty = opening + (p.qtyWithin + sr.qtyWithin) - (s.qtyWithin + pr.qtyWithin);

        const double openingPrice = priceOf(p.amountBefore, opBal + p.qtyBefore);
        const double periodPrice = priceOf(p.amountWithin, p.qtyWithin + sr.qtyWithin);
        // Sales and returns move quantities only; the price spreads the purchase
        // amounts up to the end over the opening and every quantity bought.
        const double closingPrice = periodPrice == 0 ? openingPrice
                                                     : priceOf(p.amountBefore + p.amountWithin,
                                                               opBal + p.qtyBefore + p.qtyWithin);
        if (closingQty > 0 && closingPrice > 0)
            total += money::paise(closingQty * closingPrice);
    }
    return rupees(total);
}

QString finalAmountText(double amount)
{
    const qint64 paise = money::paise(amount);
    if (paise == 0)
        return QStringLiteral("0.00");
    if (const auto text = numtext::indComma(rupees(paise < 0 ? -paise : paise)))
        return paise < 0 ? QLatin1Char('-') + *text : *text;
    return numtext::plainNumber(amount);
}

Result<ProfitAndLoss> profitAndLoss(QSqlDatabase db, int yearCode, const LedgerPeriod& period)
{
    ProfitAndLoss pl;
    const auto stock = closingStockValue(db, yearCode, period);
    if (!stock.ok())
        return stock.status().prefixed(QStringLiteral("the closing stock could not be valued: "));
    const qint64 closing = money::paise(*stock);

    // The class sums count the postings up to the period's end, as the closing stock.
    const auto ledger = ledgerTotalsBy(db, yearCode, LedgerKey::Group, period.to, true);
    if (!ledger.ok())
        return ledger.status();
    const auto classes = db::query(db, QStringLiteral("SELECT GP_NAME, D_GP_SL FROM PL_DATA ORDER BY D_GP_SL, rowid"));
    if (!classes.ok())
        return classes.status();
    std::array<qint64, 6> c{};
    for (const QSqlRecord& r : *classes) {
        const int cls = r.value(1).toInt();
        if (cls < 1 || cls > 6)
            continue;
        const LedgerTotals t = ledger->value(nocaseKey(r.value(0).toString()));
        // Purchase and the expenses are debit classes, sales and the incomes credit ones.
        c[cls - 1] = cls % 2 == 1 ? t.debit - t.credit : t.credit - t.debit;
    }

    const qint64 tradingDebit = c[0] + c[2];
    const qint64 tradingCredit = closing + c[1] + c[3];
    const qint64 grossProfit = tradingCredit >= tradingDebit ? tradingCredit - tradingDebit : 0;
    const qint64 grossLoss = tradingCredit >= tradingDebit ? 0 : tradingDebit - tradingCredit;
    const qint64 plDebit = c[4] + grossLoss;
    const qint64 plCredit = c[5] + grossProfit;
    const qint64 netProfit = plCredit > plDebit ? plCredit - plDebit : 0;
    const qint64 netLoss = plCredit > plDebit ? 0 : plDebit - plCredit;

    for (int i = 0; i < 6; ++i)
        pl.classes[i] = rupees(c[i]);
    pl.closingStock = rupees(closing);
    pl.tradingDebit = rupees(tradingDebit);
    pl.tradingCredit = rupees(tradingCredit);
    pl.grossProfit = rupees(grossProfit);
    pl.grossLoss = rupees(grossLoss);
    pl.plDebit = rupees(plDebit);
    pl.plCredit = rupees(plCredit);
    pl.netProfit = rupees(netProfit);
    pl.netLoss = rupees(netLoss);

    const bool profitSide = tradingCredit >= tradingDebit;
    const QString total = plCell("Total", 75, std::max(plDebit, plCredit));
    pl.lines = {{
        {plCell("Opening Stock", 61, 0), plCell("Closing Stock", 62, closing)},
        {plCell("Purchase", 69, c[0]), plCell("Sales", 75, c[1])},
        {plCell("Expences (Direct/Mfg.)", 46, c[2]), plCell("Income (Direct/Oper.)", 47, c[3])},
        profitSide ? PlLine{plCell("Gross Profit", 65, grossProfit), {}} : PlLine{{}, plCell("Gross Loss", 65, grossLoss)},
        {DashLine, DashLine},
        {plCell("Total", 75, tradingDebit + grossProfit), plCell("Total", 74, tradingCredit + grossLoss)},
        {DashLine, DashLine},
        grossProfit > 0 ? PlLine{{}, plCell("Gross Profit (b/f)", 56, grossProfit)}
                        : PlLine{plCell("Gross Loss (b/d)", 56, grossLoss), {}},
        {plCell("Expence (Indirect) ", 53, c[4]), plCell("Income (indirect)", 55, c[5])},
        plCredit > plDebit ? PlLine{plCell("Nett Profit", 68, netProfit), {}}
                          : PlLine{{}, plCell("Nett Loss", 68, netLoss)},
        {DashLine, DashLine},
        {total, total},
        {DashLine, DashLine},
    }};
    return pl;
}

Result<ProfitAndLoss> stampAndProfitAndLoss(QSqlDatabase db, int yearCode, const LedgerPeriod& period)
{
    return afterLedgerStamp(db, yearCode, [&] { return profitAndLoss(db, yearCode, period); });
}

Result<TrialBalance> balanceSheet(QSqlDatabase db, int yearCode, const QString& group, const LedgerPeriod& period)
{
    // The one-group trial balance lists and nets the accounts exactly so.
    return groupAccountsTrialBalance(db, yearCode, group, period);
}

} // namespace accounts
