#include "trading/registers/gst_register_bills.h"

#include "accounts/posting/document_story.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/sql.h"

#include <QSqlRecord>
#include <algorithm>

namespace trading {

namespace {

struct BillKind
{
    RegisterKind kind;
    const char* lines; // the bills' lines table, which names their story
    const char* table;
    const char* title;
    int blanksAfterTotal;
};

const BillKind BillKinds[] = {{RegisterKind::Sale, "SALES", "DSALE", "BILL WISE SALE DETAILS FROM ", 0},
                          {RegisterKind::SaleReturn, "SRR", "DSRR", "BILL WISE SALE RETURN DETAILS FROM ", 0},
                          {RegisterKind::Purchase, "PUR", "DPUR", "BILL WISE PURCHASE DETAILS FROM ", 0},
                          {RegisterKind::PurchaseReturn, "PRR", "DPRR", "BILL WISE PURCHASE RETURN  DETAILS FROM ", 2}};

// The totals columns the register reads that the kind's table has, and the amounts among
// them.
QStringList readColumns(int yearCode, const BillKind& k, QStringList* amounts)
{
    QStringList wanted{QStringLiteral("BILL_NO"), QStringLiteral("BILL_DT"), QStringLiteral("WT_NAME"),
                       QStringLiteral("GROSS"), QStringLiteral("NET_AMOUNT")};
    *amounts = QStringList{QStringLiteral("GROSS"), QStringLiteral("NET_AMOUNT")};
    for (int slot = 1; slot <= 4; ++slot)
        for (const char* f : {"DTX%1_PER", "DTX%1_AMT", "DTX%1_PER2", "DTX%1_AMT2"}) {
            const QString c = QString::fromLatin1(f).arg(slot);
            wanted << c;
            if (c.contains(QLatin1String("AMT")))
                *amounts << c;
        }
    const db::TableRef table = db::TableRef::year(yearCode, QLatin1String(k.table));
    QStringList out;
    for (const QString& c : wanted)
        if (table.column(c))
            out << c;
    return out;
}

constexpr int BillColumns = 15;
constexpr int NetColumn = 10;

// The first column (from 0) of each rate's pair: TAX1 to TAX3 beside GROSS, TAX4 at the
// end, so the columns before it stay where they were.
constexpr int RateColumn[4] = {4, 6, 8, 13};

} // namespace

Result<std::optional<std::array<double, 4>>> taxMastRates(QSqlDatabase employee)
{
    const auto rows = db::query(employee, QStringLiteral("SELECT dtx1_per, dtx2_per, dtx3_per, DTx4_PER FROM tax_mast "
                                                         "ORDER BY rowid LIMIT 1"));
    if (!rows)
        return rows.status();
    if (rows->isEmpty())
        return std::optional<std::array<double, 4>>{};
    const QSqlRecord& r = rows->first();
    return std::optional<std::array<double, 4>>{
        {r.value(0).toDouble(), r.value(1).toDouble(), r.value(2).toDouble(), r.value(3).toDouble()}};
}

Result<BillTaxRegister> billTaxRegister(QSqlDatabase db, int yearCode, const RegisterFilter& filter,
                                        const std::array<double, 4>& rates)
{
    BillTaxRegister out;
    out.table.headings = {"DATE",     "NAME",   "BILL NO",    "GROSS",        "TAX1 %", "TAX1 AMT", "TAX2 %", "TAX2 AMT",
                          "TAX3 %", "TAX3 AMT", "NET AMOUNT", "PARTY BL. NO", "TIN NO", "TAX4 %",   "TAX4 AMT"};
    auto row = [&](QStringList cells = QStringList(BillColumns), reporttable::RowKind kind = reporttable::RowKind::Line) {
        cells.resize(BillColumns);
        out.table.rows << reporttable::Row{cells, kind};
    };
    const BillKind* k = nullptr;
    for (const BillKind& b : BillKinds)
        if (b.kind == filter.kind)
            k = &b;
    if (!k) {
        row();
        row({"END"});
        return out;
    }
    out.title = QLatin1String(k->title);
    // The bills are read by their story: each on its own day as it stood then, a later
    // change or delete on the act's day, a bill of its own carrying what moved.
    QStringList amounts;
    const QStringList columns = readColumns(yearCode, *k, &amounts);
    QStringList plain;
    for (const QString& c : columns)
        plain << schema::quoted(c);
    const QString name = schema::quoted(schema::yearName(yearCode, QLatin1String(k->table)));
    const auto told = story::readSql(
        yearCode, story::tradingKind(QLatin1String(k->lines), QLatin1String(k->table)),
        {QLatin1String(k->table), columns, QStringLiteral("BILL_DT"), amounts, QStringLiteral("WT_NAME"),
         QStringLiteral("(SELECT %1, rowid AS RID, 0 AS ACT, NULL AS ACTW FROM %2)").arg(plain.join(QStringLiteral(", ")), name),
         true},
        filter.from, filter.to);
    if (!told)
        return told.status();
    QString sql = QStringLiteral("SELECT * FROM %1 AS t WHERE BILL_DT BETWEEN ? AND ?").arg(*told);
    QVariantList values{numtext::isoText(filter.from), numtext::isoText(filter.to)};
    if (!filter.party.isEmpty()) {
        sql += QStringLiteral(" AND WT_NAME = ? COLLATE NOCASE");
        values << filter.party;
    }
    const auto bills = db::query(db, sql + QStringLiteral(" ORDER BY BILL_NO, RID"), values);
    if (!bills)
        return bills.status();
    row(); // the row under the headings
    qint64 gross = 0;
    std::array<qint64, 4> totals{}; // TAX1 to TAX4
    qint64 netTotal = 0;
    // One row per bill and act: a later act's totals row as it stands after the act and
    // the one before it negated add up to what the act moved, each tax by its rate (a
    // line that moved from 5% to 12% takes its tax off the 5% column and onto the 12%
    // one, whichever slot either rate sat in); otherwise a repeated number's first record
    // stands for the bill.
    struct Act
    {
        QVariantMap fields;
        std::array<money::Paise, 4> tax{}; // by the register's rate columns
        std::array<bool, 4> shown{};
    };
    const auto addTaxes = [&](Act& a, const QSqlRecord& r) {
        for (int slot = 0; slot < 4; ++slot) {
            const QString n = QString::number(slot + 1);
            const QVariant per = r.value(QStringLiteral("DTX%1_PER").arg(n));
            if (per.isNull())
                continue;
            // A GST bill keeps a slot's CGST half in _PER and _AMT and its SGST half in
            // _PER2 and _AMT2: the slot stands under its whole rate with its whole tax,
            // as an IGST or VAT slot does (its second half 0 or none).
            const double rate = per.toDouble() + r.value(QStringLiteral("DTX%1_PER2").arg(n)).toDouble();
            const money::Paise amount = money::Paise::fromRupees(r.value(QStringLiteral("DTX%1_AMT").arg(n)).toDouble())
                                        + money::Paise::fromRupees(r.value(QStringLiteral("DTX%1_AMT2").arg(n)).toDouble());
            for (size_t c = 0; c < rates.size(); ++c)
                if (money::paise(rate) == money::paise(rates[c])) {
                    a.tax[c] += amount;
                    a.shown[c] = true;
                    break;
                }
        }
    };
    QList<Act> acts;
    std::optional<QString> last;
    for (const QSqlRecord& r : *bills) {
        const QString act = QStringList{r.value(QStringLiteral("BILL_NO")).toString(),
                                        r.value(QStringLiteral("BILL_DT")).toString(),
                                        r.value(QStringLiteral("ACT")).toString(), r.value(QStringLiteral("ACTW")).toString()}
                                .join(QLatin1Char('|'));
        if (last && *last == act) {
            if (r.value(QStringLiteral("ACT")).toInt() == 1) {
                for (const QString& c : {QStringLiteral("GROSS"), QStringLiteral("NET_AMOUNT")})
                    acts.last().fields[c] = (money::Paise::fromRupees(acts.last().fields.value(c).toDouble())
                                             + money::Paise::fromRupees(r.value(c).toDouble()))
                                                .rupees();
                addTaxes(acts.last(), r);
            }
            continue;
        }
        last = act;
        Act a;
        for (int i = 0; i < r.count(); ++i)
            a.fields.insert(r.fieldName(i), r.value(i));
        addTaxes(a, r);
        acts << a;
    }
    for (const Act& a : acts) {
        const QVariantMap& b = a.fields;
        const qint64 no = b.value(QStringLiteral("BILL_NO")).toLongLong();
        const money::Paise grossMoved = money::Paise::fromRupees(b.value(QStringLiteral("GROSS")).toDouble());
        const money::Paise net = money::Paise::fromRupees(b.value(QStringLiteral("NET_AMOUNT")).toDouble());
        // A change's row shows by how much each figure moved, what did not move blank; a
        // change that moved no figure has no row.
        const bool changed = b.value(QStringLiteral("ACTW")).toString() == story::ChangedMark;
        const auto moved = [changed](money::Paise p) { return !changed || p.count() != 0; };
        if (changed && !moved(grossMoved) && !moved(net) && std::none_of(a.tax.cbegin(), a.tax.cend(), moved))
            continue;
        QStringList cells(BillColumns);
        cells[0] = numtext::boxText(numtext::fromAnyText(b.value(QStringLiteral("BILL_DT")).toString()));
        cells[1] = b.value(QStringLiteral("WT_NAME")).toString();
        cells[2] = QString::number(no);
        if (moved(grossMoved))
            cells[3] = numtext::moneyText(grossMoved);
        for (size_t c = 0; c < rates.size(); ++c) {
            if (!a.shown[c] || !moved(a.tax[c]))
                continue;
            cells[RateColumn[c]] = numtext::plainNumber(rates[c]);
            cells[RateColumn[c] + 1] = numtext::moneyText(a.tax[c]);
            totals[c] += a.tax[c].count();
        }
        if (moved(net))
            cells[NetColumn] = numtext::moneyText(net);
        gross += grossMoved.count();
        netTotal += net.count();
        row(cells);
    }
    row();
    auto text = [](qint64 p) { return numtext::moneyText(money::Paise(p)); };
    row({"TOTAL", "", "", text(gross), "", text(totals[0]), "", text(totals[1]), "", text(totals[2]), text(netTotal), "",
         "", "", text(totals[3])},
        reporttable::RowKind::Total);
    for (int i = 0; i < k->blanksAfterTotal; ++i)
        row();
    row({"END"});
    return out;
}

} // namespace trading
