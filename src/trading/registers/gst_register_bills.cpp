#include "trading/registers/gst_register_bills.h"

#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/schema.h"

#include <QSqlRecord>

namespace trading {

namespace {

struct BillKind
{
    RegisterKind kind;
    const char* table;
    const char* title;
    int blanksAfterTotal;
};

const BillKind BillKinds[] = {{RegisterKind::Sale, "DSALE", "BILL WISE SALE DETAILS FROM ", 0},
                          {RegisterKind::SaleReturn, "DSRR", "BILL WISE SALE RETURN DETAILS FROM ", 0},
                          {RegisterKind::Purchase, "DPUR", "BILL WISE PURCHASE DETAILS FROM ", 0},
                          {RegisterKind::PurchaseReturn, "DPRR", "BILL WISE PURCHASE RETURN  DETAILS FROM ", 2}};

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
                          "TAX3 % %", "TAX3 AMT", "NET AMOUNT", "PARTY BL. NO", "TIN NO", "TAX4 %",   "TAX4 AMT"};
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
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE BILL_DT BETWEEN ? AND ?")
                      .arg(schema::quoted(schema::yearName(yearCode, QLatin1String(k->table))));
    QVariantList values{numtext::isoText(filter.from), numtext::isoText(filter.to)};
    if (!filter.party.isEmpty()) {
        sql += QStringLiteral(" AND WT_NAME = ? COLLATE NOCASE");
        values << filter.party;
    }
    const auto bills = db::query(db, sql + QStringLiteral(" ORDER BY BILL_NO, rowid"), values);
    if (!bills)
        return bills.status();
    row(); // the row under the headings
    qint64 gross = 0;
    std::array<qint64, 4> totals{}; // TAX1 to TAX4
    qint64 netTotal = 0;
    std::optional<qint64> last;
    for (const QSqlRecord& b : *bills) {
        const qint64 no = b.value(QStringLiteral("BILL_NO")).toLongLong();
        if (last && *last == no)
            continue; // a repeated number: the first record stands for the bill
        last = no;
        QStringList cells(BillColumns);
        cells[0] = numtext::boxText(numtext::fromAnyText(b.value(QStringLiteral("BILL_DT")).toString()));
        cells[1] = b.value(QStringLiteral("WT_NAME")).toString();
        cells[2] = QString::number(no);
        cells[3] = numtext::plainNumber(b.value(QStringLiteral("GROSS")).toDouble());
        for (int slot = 0; slot < 4; ++slot) {
            const QString n = QString::number(slot + 1);
            const QVariant per = b.value(QStringLiteral("DTX%1_PER").arg(n));
            if (per.isNull())
                continue;
            // A GST bill keeps a slot's CGST half in _PER and _AMT and its SGST half in
            // _PER2 and _AMT2: the slot stands under its whole rate with its whole tax,
            // as an IGST or VAT slot does (its second half 0 or none).
            const double rate = per.toDouble() + b.value(QStringLiteral("DTX%1_PER2").arg(n)).toDouble();
            const money::Paise amount = money::Paise::fromRupees(b.value(QStringLiteral("DTX%1_AMT").arg(n)).toDouble())
                                        + money::Paise::fromRupees(b.value(QStringLiteral("DTX%1_AMT2").arg(n)).toDouble());
            for (int r = 0; r < 4; ++r) {
                if (money::paise(rate) != money::paise(rates[size_t(r)]))
                    continue;
                cells[RateColumn[r]] = numtext::plainNumber(rate);
                cells[RateColumn[r] + 1] = numtext::plainNumber(amount.rupees());
                totals[size_t(r)] += amount.count();
                break;
            }
        }
        const double net = b.value(QStringLiteral("NET_AMOUNT")).toDouble();
        cells[NetColumn] = numtext::plainNumber(net);
        gross += money::paise(b.value(QStringLiteral("GROSS")).toDouble());
        netTotal += money::paise(net);
        row(cells);
    }
    row();
    auto text = [](qint64 p) { return numtext::plainNumber(double(p) / 100); };
    row({"TOTAL", "", "", text(gross), "", text(totals[0]), "", text(totals[1]), "", text(totals[2]), text(netTotal), "",
         "", "", text(totals[3])},
        reporttable::RowKind::Total);
    for (int i = 0; i < k->blanksAfterTotal; ++i)
        row();
    row({"END"});
    return out;
}

} // namespace trading
