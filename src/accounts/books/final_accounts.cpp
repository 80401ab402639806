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

    // Each side shows what stands on it: an expense class with a net credit (a round-off
    // credit alone in "Expence (Indirect)") is an income and goes to the credit side of
    // its pair, as an income class with a net debit goes to the debit side; the result
    // is the same. Purchase and sales keep their sign (sales returns above the sales
    // are negative sales, not a purchase).
    std::array<qint64, 6> shown = c;
    for (int d = 2; d < 6; d += 2) {
        if (shown[d] < 0) {
            shown[d + 1] -= shown[d];
            shown[d] = 0;
        }
        if (shown[d + 1] < 0) {
            shown[d] -= shown[d + 1];
            shown[d + 1] = 0;
        }
    }
    const qint64 tradingDebit = shown[0] + shown[2];
    const qint64 tradingCredit = closing + shown[1] + shown[3];
    const qint64 grossProfit = tradingCredit >= tradingDebit ? tradingCredit - tradingDebit : 0;
    const qint64 grossLoss = tradingCredit >= tradingDebit ? 0 : tradingDebit - tradingCredit;
    const qint64 plDebit = shown[4] + grossLoss;
    const qint64 plCredit = shown[5] + grossProfit;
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
    // A side: the grid's cell, and the label and amount the workbook writes apart.
    struct Side
    {
        QString cell;
        PlLine::Figure figure;
    };
    const auto side = [](const char* label, int run, qint64 paise) {
        return Side{plCell(label, run, paise), {QString::fromLatin1(label).trimmed(), rupees(paise)}};
    };
    const Side none;
    const Side dash{DashLine, {DashLine.trimmed(), std::nullopt}};
    const auto line = [](const Side& debit, const Side& credit) {
        return PlLine{debit.cell, credit.cell, debit.figure, credit.figure};
    };
    const Side total = side("Total", 75, std::max(plDebit, plCredit));
    pl.lines = {{
        line(side("Opening Stock", 61, 0), side("Closing Stock", 62, closing)),
        line(side("Purchase", 69, shown[0]), side("Sales", 75, shown[1])),
        line(side("Expences (Direct/Mfg.)", 46, shown[2]), side("Income (Direct/Oper.)", 47, shown[3])),
        profitSide ? line(side("Gross Profit", 65, grossProfit), none) : line(none, side("Gross Loss", 65, grossLoss)),
        line(dash, dash),
        line(side("Total", 75, tradingDebit + grossProfit), side("Total", 74, tradingCredit + grossLoss)),
        line(dash, dash),
        grossProfit > 0 ? line(none, side("Gross Profit (b/f)", 56, grossProfit))
                        : line(side("Gross Loss (b/d)", 56, grossLoss), none),
        line(side("Expence (Indirect) ", 53, shown[4]), side("Income (indirect)", 55, shown[5])),
        plCredit > plDebit ? line(side("Nett Profit", 68, netProfit), none) : line(none, side("Nett Loss", 68, netLoss)),
        line(dash, dash),
        line(total, total),
        line(dash, dash),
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
