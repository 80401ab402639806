/*
 * Reads the year's master and bill-line tables for the trading bill screens and turns the rows
 * into lists, records and filled bill rows. The single-record finders keep three outcomes apart: a
 * failed read returns its status, no matching row returns an empty optional, and a match returns
 * the record. A master found by findItem or findSundry is what fillItem or fillSundry then writes
 * into a bill row, without touching the database again. No state is kept between calls; each takes
 * its connection and year from the caller.
 */
#include "trading/trading_lookup.h"

#include "common/grid/cellread.h"
#include "accounts/master/account.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/sql.h"
#include "trading/bill/bill_totals.h"

namespace trading {

namespace {

QString text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }
// A null column stays an empty text instead of becoming "0", so a cell can still tell a value
// never entered from a stored zero.
QString number(const QVariant& v) { return v.isNull() ? QString() : numtext::plainNumber(v.toDouble()); }
db::TableRef year(int yearCode, const char* base) { return db::TableRef::year(yearCode, QString::fromLatin1(base)); }

// Adds up QTY for one item over the rows that `dates` admits. No rows give 0, not a failure.
Result<double> sumQty(QSqlDatabase db, int yearCode, const char* base, const QString& item, const db::Where& dates)
{
    // The caller's conditions are copied because STOCK_CAL passes the same period to several
    // tables; the item condition goes into the copy only.
    db::Where where = dates;
    where.prepend(db::eq(QStringLiteral("ITEM"), item));
    const auto rows = db::select(db, year(yearCode, base), {{QStringLiteral("QTY")}, where});
    if (!rows)
        return rows.status();
    // Quantities are summed as whole hundredths, so binary fractions cannot pile up: 0.1 and 0.2
    // become 10 and 20, and 30 returns as 0.3.
    qint64 paise = 0;
    for (const QSqlRecord& r : *rows)
        paise += money::paise(r.value(0).toDouble());
    return double(paise) / 100.0;
}

} // namespace

// All five reads run before any list is filled, and the first failure in the order below is
// returned, so a caller never receives a partly filled set.
Result<PickLists> pickLists(QSqlDatabase db, int yearCode, bool withCodes, PartyAccounts partyAccounts)
{
    PickLists l;
    const auto classes = db::selectTexts(db, year(yearCode, "CCAT"), QStringLiteral("CC_NAME"));
    const auto items = db::select(db, year(yearCode, "SCHEEM"),
                                  {{QStringLiteral("SG_NAME"), QStringLiteral("SG_CODE")}, {}, {QStringLiteral("SG_NAME")}});
    const auto pay = db::select(db, year(yearCode, "ACCOUNT"), {{QStringLiteral("NAME"), QStringLiteral("AC_GROUP")}});
    db::Where partyWhere;
    if (partyAccounts == PartyAccounts::OutsideRevenue)
        partyWhere.append({QStringLiteral("AC_GROUP"), QStringLiteral("<>"), QStringLiteral("Income(Revenue)")});
    const auto parties = db::select(db, year(yearCode, "ACCOUNT"),
                                    {{QStringLiteral("NAME"), QStringLiteral("ENTRY_TY")}, partyWhere, {QStringLiteral("NAME")}});
    const auto sundries = db::selectTexts(db, year(yearCode, "SUBM"), QStringLiteral("SU_NAME"));
    for (const Status& s : {classes.status(), items.status(), pay.status(), parties.status(), sundries.status()})
        if (!s)
            return s;
    l.taxClasses = *classes;
    for (const QSqlRecord& r : *items) {
        l.items << text(r.value(0));
        // With codes the list alternates name, code, name, code: two items give four entries.
        // Sorting or removing single entries later would break the pairs.
        if (withCodes)
            l.items << text(r.value(1));
    }
    // A single entry made of two blanks comes first, ahead of the accounts.
    l.payAccounts << QStringLiteral("  ");
    for (const QSqlRecord& r : *pay) {
        const QString group = text(r.value(1));
        // The group is matched without regard to case, but otherwise the whole text must agree.
        if (group.compare(QLatin1String("Cash in Hands"), Qt::CaseInsensitive) == 0
            || group.compare(QLatin1String("Bank Accounts"), Qt::CaseInsensitive) == 0)
            l.payAccounts << text(r.value(0));
    }
    // The account the item master made for an item is no party; an account of no entry
    // type (an earlier build's) is one.
    for (const QSqlRecord& r : *parties)
        if (text(r.value(1)) != accounts::ItemEntryType)
            l.parties << text(r.value(0));
    l.sundries = *sundries;
    return l;
}

// The columns are read by position, so their order in the select must stay the order in which
// Party is built below.
Result<std::optional<Party>> findParty(QSqlDatabase db, int yearCode, const QString& name)
{
    const auto row = db::selectFirst(db, year(yearCode, "ACCOUNT"),
                                     {{"NAME", "ADD1", "ADD2", "ADD3", "TEL", "FAX", "MOBILE", "EMAIL", "LST", "CST", "TIN"},
                                      {db::eq(QStringLiteral("NAME"), name)}});
    if (!row)
        return row.status();
    if (!row->has_value())
        return std::optional<Party>();
    const QSqlRecord& r = **row;
    return std::optional<Party>(Party{text(r.value(0)), text(r.value(1)), text(r.value(2)), text(r.value(3)),
                                      text(r.value(4)), text(r.value(5)), text(r.value(6)), text(r.value(7)),
                                      text(r.value(8)), text(r.value(9)), text(r.value(10))});
}

// The name and two address lines must come from AGEN for the admission to count as found. AGENO
// only adds to it: without a row there, add3 stays empty and the party is still returned.
Result<std::optional<Party>> findAdmission(QSqlDatabase db, int yearCode, const QString& code)
{
    const auto row = db::selectFirst(db, year(yearCode, "AGEN"),
                                     {{"NAME", "ADD1", "ADD2"}, {db::eq(QStringLiteral("ADNO"), code)}});
    if (!row)
        return row.status();
    if (!row->has_value())
        return std::optional<Party>();
    Party p;
    p.name = text((**row).value(0));
    p.add1 = text((**row).value(1));
    p.add2 = text((**row).value(2));
    const auto second = db::selectFirst(db, year(yearCode, "AGENO"), {{"ADD3"}, {db::eq(QStringLiteral("ADNO"), code)}});
    if (second && second->has_value())
        p.add3 = text((**second).value(0));
    return std::optional<Party>(p);
}

Result<std::optional<QString>> findTaxClass(QSqlDatabase db, int yearCode, const QString& name)
{
    const auto row = db::selectFirst(db, year(yearCode, "CCAT"), {{"CC_NAME"}, {db::eq(QStringLiteral("CC_NAME"), name)}});
    if (!row)
        return row.status();
    if (!row->has_value())
        return std::optional<QString>();
    return std::optional<QString>(text((**row).value(0)));
}

Result<std::optional<PayAccount>> findPayAccount(QSqlDatabase db, int yearCode, const QString& name)
{
    // The group is returned but not tested, so an account outside the cash and bank groups is
    // found here too.
    const auto row = db::selectFirst(db, year(yearCode, "ACCOUNT"), {{"NAME", "AC_GROUP"}, {db::eq(QStringLiteral("NAME"), name)}});
    if (!row)
        return row.status();
    if (!row->has_value())
        return std::optional<PayAccount>();
    return std::optional<PayAccount>(PayAccount{text((**row).value(0)), text((**row).value(1))});
}

// Tries the entry as a code first and as a name second, stopping at the first match. An entry that
// is one item's code and another item's name therefore gives the item with that code.
Result<std::optional<ItemMaster>> findItem(QSqlDatabase db, int yearCode, const QString& entry, bool byNameOnly)
{
    // ItemMaster is filled from these columns by index, so a column added or moved here needs the
    // same change in the initializer below.
    const QStringList columns{"SG_CODE", "SG_NAME", "PRICE", "TAX",  "OP_BAL", "SDISP",  "DUN",
                              "DAUN",    "DCNVF",   "DCNV_TY", "DALT_OP_BAL", "DCGSTP", "DSGSTP", "DHSN"};
    for (const char* key : {"SG_CODE", "SG_NAME"}) {
        if (byNameOnly && QLatin1String(key) == QLatin1String("SG_CODE"))
            continue;
        const auto row = db::selectFirst(db, year(yearCode, "SCHEEM"), {columns, {db::eq(QString::fromLatin1(key), entry)}});
        if (!row)
            return row.status();
        if (!row->has_value())
            continue;
        const QSqlRecord& r = **row;
        return std::optional<ItemMaster>(ItemMaster{
            text(r.value(0)), text(r.value(1)), number(r.value(2)), number(r.value(3)), number(r.value(4)),
            number(r.value(5)), text(r.value(6)), text(r.value(7)), number(r.value(8)), text(r.value(9)),
            number(r.value(10)), number(r.value(11)), number(r.value(12)), text(r.value(13))});
    }
    return std::optional<ItemMaster>();
}

// Both figures are read before anything is written, and the new row is built apart and assigned
// last, so a refusal leaves `target` exactly as it was.
Status fillItem(ItemRow& target, int row, const ItemMaster& item)
{
    // The master's price and discount as stored, read by the rule the master took them by.
    const Result<double> price = cellreader::writtenFigure(item.PRICE, QStringLiteral("PRICE"));
    if (!price)
        return price.status();
    const Result<double> discount = cellreader::writtenFigure(item.SDISP, QStringLiteral("DISCOUNT"));
    if (!discount)
        return discount.status();
    ItemRow r;
    // The serial cell is the one thing carried over from the old row; everything else starts from
    // a fresh ItemRow.
    r.cell[Serial] = target.cell[Serial];
    r.cell[Description] = item.SG_NAME;
    r.cell[Unit] = item.DUN;
    // The rate shown is the price less its discount percentage, rounded: a price of 200 with a
    // discount of 10 gives 200 - 200 * 10 / 100 = 180.
    r.cell[Rate] = numtext::RT1C(money::round(*price - *price * *discount / 100.0));
    r.cell[Amount] = QStringLiteral("0.00");
    r.cell[Igst] = item.TAX;
    r.cell[Cgst] = item.DCGSTP;
    r.cell[Sgst] = item.DSGSTP;
    WorkLine& l = r.line;
    l.SL = row;
    l.ICODE = item.SG_CODE;
    l.ITEM = item.SG_NAME;
    // The working line keeps the price before discount, while the Rate cell above holds the
    // discounted one.
    l.BFD_RATE = item.PRICE;
    l.IST_UNIT = item.DUN;
    l.UNIT_2ND = item.DAUN;
    l.SDISP = item.SDISP;
    l.STOCK_IST = item.OP_BAL;
    l.STOCK_2ND = item.DALT_OP_BAL;
    l.CNVF = item.DCNVF;
    l.CNVF_TY = item.DCNV_TY;
    l.TAXP = item.TAX;
    l.CGST_RATE = item.DCGSTP;
    l.SGST_RATE = item.DSGSTP;
    l.IGST_RATE = item.TAX;
    l.HSN_CODE = item.DHSN;
    target = r;
    return Status::success();
}

Result<std::optional<SundryMaster>> findSundry(QSqlDatabase db, int yearCode, const QString& name)
{
    const auto row = db::selectFirst(db, year(yearCode, "SUBM"),
                                     {{QStringLiteral("SU_NAME"), QStringLiteral("SU_TYPE"), QStringLiteral("SU_EF"),
                                       QStringLiteral("SU_AMT")},
                                      {db::eq(QStringLiteral("SU_NAME"), name)}});
    if (!row)
        return row.status();
    if (!row->has_value())
        return std::optional<SundryMaster>();
    const QSqlRecord& r = **row;
    return std::optional<SundryMaster>(
        SundryMaster{text(r.value(0)), text(r.value(1)), text(r.value(2)), r.value(3).toDouble()});
}

// Any effect other than the exact text "Absolute" is taken as a percentage of `itemsTotal`. The
// amount is worked out once from the total passed in, so it does not follow later changes to the
// items by itself.
void fillSundry(SundryRow& target, const SundryMaster& sundry, money::Paise itemsTotal)
{
    target.cell[SundryName] = sundry.SU_NAME;
    // A row that held a percentage keeps neither its rate nor its "%".
    target.cell[SundryPercent] = sundryMark(sundry.SU_EF);
    if (sundry.SU_EF == QLatin1String("Absolute")) {
        target.cell[SundryAt].clear();
        target.cell[SundryAmount] = grouped(sundry.SU_AMT);
    } else {
        target.cell[SundryAt] = numtext::plainNumber(sundry.SU_AMT);
        // 5 percent of an item total of 1240 gives 62. A zero or negative percentage gives an
        // amount of 0, though the "@" cell still shows the stored figure.
        target.cell[SundryAmount] = grouped(sundry.SU_AMT > 0 ? money::round(sundry.SU_AMT * itemsTotal.rupees() / 100.0) : 0);
    }
    target.SUN_NAME = sundry.SU_NAME;
    target.SUN_TYPE = sundry.SU_TYPE;
    target.SUN_EF = sundry.SU_EF;
}

// An item that is missing and one not marked "Y" both give an empty optional; only a failed read
// gives a failure status.
Result<std::optional<double>> STOCK_CAL(QSqlDatabase db, int yearCode, const QString& item, const QDate& yearStart,
                                        const QDate& billDate)
{
    const auto row = db::selectFirst(db, year(yearCode, "SCHEEM"),
                                     {{QStringLiteral("SG_NAME"), QStringLiteral("OP_BAL")},
                                      {db::eq(QStringLiteral("SG_NAME"), item), db::eq(QStringLiteral("D_PD_TY"), QStringLiteral("Y"))}});
    if (!row)
        return row.status();
    if (!row->has_value())
        return std::optional<double>();
    const QString name = text((**row).value(0));
    const QString date = QStringLiteral("BILL_DT");
    // The two periods meet at `yearStart` without overlapping, so a line dated on that day counts
    // once, in the second. The bill date itself is included.
    const db::Where before{{date, QStringLiteral("<"), yearStart}};
    const db::Where within{{date, QStringLiteral(">="), yearStart}, {date, QStringLiteral("<="), billDate}};
    // The balance is kept in whole hundredths like the sums. Opening 10, purchases 5 and sales 3
    // run 1000 + 500 - 300 = 1200, returned as 12.
    qint64 stock = money::paise((**row).value(1).toDouble());
    for (const db::Where& period : {before, within})
        for (const auto& [base, sign] : {std::pair{"PUR", 1}, {"SRR", 1}, {"SALES", -1}, {"PRR", -1}}) {
            const auto sum = sumQty(db, yearCode, base, name, period);
            if (!sum)
                return sum.status();
            stock += sign * money::paise(*sum);
        }
    return std::optional<double>(double(stock) / 100.0);
}

QString stockText(const std::optional<double>& stock)
{
    // The test is whether a stock is present, not its value, so a stock of 0 still shows its
    // label.
    return stock ? QStringLiteral("STOCK   ") + numtext::plainNumber(*stock) : QString();
}

Result<QList<LastRate>> KOT_STAT(QSqlDatabase db, int yearCode, const QString& table, const QString& party,
                                 const QString& item)
{
    const auto rows = db::select(db, db::TableRef::year(yearCode, table),
                                 {{QStringLiteral("BILL_NO"), QStringLiteral("BILL_DT"), QStringLiteral("RATE")},
                                  {db::eq(QStringLiteral("WT_NAME"), party), db::eq(QStringLiteral("ITEM"), item)},
                                  {QStringLiteral("BILL_NO DESC")},
                                  5});
    if (!rows)
        return rows.status();
    QList<LastRate> out;
    for (const QSqlRecord& r : *rows) {
        // A date text that cannot be read is passed on as stored, so the line is still listed.
        const QDate d = numtext::fromAnyText(text(r.value(1)));
        out << LastRate{number(r.value(0)), d.isValid() ? numtext::dashText(d) : text(r.value(1)), text(r.value(2))};
    }
    return out;
}

Party newAccountParty(const QString& name, const QStringList& address, const QString& lst)
{
    Party p;
    p.name = name;
    // QStringList::value gives an empty string past the end, so an address of fewer than three
    // lines is accepted.
    p.add1 = address.value(0);
    p.add2 = address.value(1);
    p.add3 = address.value(2);
    p.PartyLst = lst;
    return p;
}

} // namespace trading
