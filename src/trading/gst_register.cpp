#include "trading/gst_register.h"

#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/schema.h"
#include "trading/vat_bill.h"

#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <optional>

namespace trading {

namespace {

struct KindTables
{
    RegisterKind kind;
    const char* lines;
    const char* title;
    const char* gstForm;
    const char* vatForm;
    const char* flag;
};

const KindTables Kinds[] = {
    {RegisterKind::Sale, "SALES", "HSN CODE WISE SALE DETAILS FROM ", "FRMNKOTO", "FRMNKOTO", "SaleOpen"},
    {RegisterKind::SaleReturn, "SRR", "HSN CODE WISE SALE RETURN DETAILS FROM ", "FRMSRR2", "FRMSRRN", "SrrOpen"},
    {RegisterKind::Purchase, "PUR", "HSN CODE WISE PURCHASE DETAILS FROM ", "FRMPUR2", "FRMPURN", "PurOpen"},
    {RegisterKind::PurchaseReturn, "PRR", "HSN CODE WISE PURCHASE RETURN DETAILS FROM ", "FRMPRR2", "FRMPRRN",
     "PrrOpen"},
};

const KindTables* tablesOf(RegisterKind kind)
{
    for (const KindTables& k : Kinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

// Rates compare to a ten-thousandth of a percent.
qint64 rateKey(double rate) { return qRound64(rate * 10000); }

// The fields of the line a forward-only query stands on, found once by name without
// regard to letter case; a field the table does not have reads as nothing.
enum class F { BillNo, BillDate, PartyBill, Party, Gstin, PayMode, FreightSign, Item, Hsn, Class, Tax, StateRate,
               Taxable, StateTax, CentralTax, Count };

const char* const FieldNames[] = {"BILL_NO", "BILL_DT", "d_pty_bill", "WT_NAME", "LST",
                                  "D_NAME", "frpm", "ITEM", "D_HSN_CODE", "DCLASS",
                                  "TAX", "D_SGST_P", "DPR_EX_TX_AMT", "D_SGST_AMT", "D_CGST_AMT"};

// The select list of the fields the table has (of `table`'s record), so that a line
// reads only what the register shows.
QString selectedFields(const QSqlRecord& table)
{
    QStringList names;
    for (const char* name : FieldNames)
        if (const int i = table.indexOf(QLatin1String(name)); i >= 0)
            names << schema::quoted(table.fieldName(i));
    return names.isEmpty() ? QStringLiteral("BILL_NO") : names.join(QLatin1Char(','));
}

class LineFields
{
public:
    explicit LineFields(const QSqlQuery& q) : m_q(q)
    {
        const QSqlRecord r = q.record();
        for (int f = 0; f < int(F::Count); ++f)
            m_index[f] = r.indexOf(QLatin1String(FieldNames[f])); // without regard to case
    }
    QVariant value(F f) const
    {
        const int i = m_index[int(f)];
        return i < 0 ? QVariant() : m_q.value(i);
    }
    double number(F f) const { return value(f).toDouble(); }

private:
    const QSqlQuery& m_q;
    int m_index[int(F::Count)];
};

QString classOf(const LineFields& r) { return r.value(F::Class).toString().left(4).toUpper(); }

// One rate of the price list: the total percent, the state percent, as stored.
struct Rate
{
    QVariant igst, sgst;
    bool igstUsed = false, sgstUsed = false;
};

Result<QList<Rate>> rateList(QSqlDatabase db, int yearCode)
{
    const auto rows = db::query(db, QStringLiteral("SELECT TAX, DSGSTP FROM %1 ORDER BY TAX, rowid")
                                        .arg(schema::quoted(schema::yearName(yearCode, QStringLiteral("SCHEEM_F")))));
    if (!rows)
        return rows.status();
    QList<Rate> rates;
    std::optional<qint64> last;
    for (const QSqlRecord& r : *rows) {
        // Each distinct total percent once, its state percent from its first item; an
        // item without a percent lists no IGST rate of its own.
        const QVariant tax = r.value(0);
        if (!tax.isNull() && last && *last == rateKey(tax.toDouble()))
            continue;
        if (!tax.isNull())
            last = rateKey(tax.toDouble());
        rates.append({tax, r.value(1)});
    }
    return rates;
}

QString rateText(const QVariant& v) { return numtext::plainNumber(v.toDouble()); }

// The columns of the rates in use, and where a line of each class and rate goes.
struct Layout
{
    QStringList rateHeadings;
    QHash<qint64, int> igstColumn; // by TAX: the taxable column (from 0 among the rates)
    QHash<qint64, int> sgstColumn; // by D_SGST_P: the CGST taxable column
};

Layout layoutOf(QList<Rate> rates, const QSet<qint64>& igstRates, const QSet<qint64>& sgstRates)
{
    Layout l;
    for (Rate& rate : rates) {
        rate.igstUsed = !rate.igst.isNull() && igstRates.contains(rateKey(rate.igst.toDouble()));
        rate.sgstUsed = !rate.sgst.isNull() && sgstRates.contains(rateKey(rate.sgst.toDouble()));
    }
    for (const Rate& rate : rates)
        if (rate.igstUsed) {
            l.igstColumn.insert(rateKey(rate.igst.toDouble()), int(l.rateHeadings.size()));
            const QString pc = rateText(rate.igst) + QLatin1Char('%');
            l.rateHeadings << QStringLiteral("IGST Txbl Amt @ ") + pc << QStringLiteral("IGST Tax Amt @ ") + pc;
        }
    for (const Rate& rate : rates)
        if (rate.sgstUsed) {
            l.sgstColumn.insert(rateKey(rate.sgst.toDouble()), int(l.rateHeadings.size()));
            const QString pc = rateText(rate.sgst) + QLatin1Char('%');
            l.rateHeadings << QStringLiteral("CGST Txbl Amt @ ") + pc << QStringLiteral("CGST Tax Amt @ ") + pc
                           << QStringLiteral("SGST Txbl Amt @ ") + pc << QStringLiteral("SGST Tax Amt @ ") + pc;
        }
    return l;
}

constexpr int FixedColumns = 5; // DATE, BILL_NO, PARTY, GSTIN, ITEM

// Places a line's taxable amounts and taxes in its row and adds them to the sums.
void placeTaxes(const Layout& l, const LineFields& r, QStringList& cells, QList<qint64>& sums)
{
    const QString cls = classOf(r);
    const double taxable = r.number(F::Taxable);
    auto put = [&](int rateColumn, double amount) {
        cells[FixedColumns + rateColumn] = numtext::plainNumber(amount);
        sums[rateColumn] += money::paise(amount);
    };
    if (cls == QLatin1String("IGST")) {
        const double rate = r.number(F::Tax);
        const auto at = l.igstColumn.constFind(rateKey(rate));
        if (at == l.igstColumn.cend() || taxable <= 0)
            return;
        put(*at, taxable);
        // The lines hold no IGST amount: the tax is the taxable amount at the rate.
        if (const double tax = money::round(taxable * rate / 100); tax > 0)
            put(*at + 1, tax);
    } else if (cls == QLatin1String("SGST")) {
        const auto at = l.sgstColumn.constFind(rateKey(r.number(F::StateRate)));
        if (at == l.sgstColumn.cend() || taxable <= 0)
            return;
        put(*at, taxable);
        put(*at + 1, r.number(F::CentralTax));
        put(*at + 2, taxable);
        put(*at + 3, r.number(F::StateTax));
    }
}

void addClosingRows(GstRegister& reg, const QList<qint64>& sums, std::optional<double> payTotal, int columns)
{
    using reporttable::Row;
    using reporttable::RowKind;
    QStringList blank(columns);
    reg.table.rows.append(Row{blank});
    QStringList total = blank;
    total[0] = QStringLiteral("TOTAL");
    for (int k = 0; k < sums.size(); ++k)
        if (sums[k] > 0)
            total[FixedColumns + k] = numtext::plainNumber(double(sums[k]) / 100);
    if (payTotal && *payTotal != 0)
        total[columns - 1] = numtext::plainNumber(*payTotal);
    reg.table.rows.append(Row{total, RowKind::Total});
    QStringList end = blank;
    end[0] = QStringLiteral("END");
    reg.table.rows.append(Row{end});
    reg.links.resize(reg.table.rows.size());
}

} // namespace

BillLink billLinkOf(RegisterKind kind, bool vatRow, qint64 number)
{
    const KindTables* k = tablesOf(kind);
    if (!k || number <= 0)
        return {};
    return {QLatin1String(vatRow ? k->vatForm : k->gstForm), QLatin1String(k->flag), number};
}

QString gstRegisterTitle(RegisterKind kind)
{
    const KindTables* k = tablesOf(kind);
    return k ? QLatin1String(k->title) : QString();
}

Result<GstRegister> gstRegister(QSqlDatabase db, int yearCode, const RegisterFilter& filter, bool hsnCodes)
{
    GstRegister reg;
    reg.kind = filter.kind;
    reg.fromText = numtext::boxText(filter.from);
    reg.toText = numtext::boxText(filter.to);
    reg.title = gstRegisterTitle(filter.kind);
    const KindTables* k = tablesOf(filter.kind);

    // The rates in use first (the columns depend on them), then the lines one by one.
    QSqlQuery q(db);
    q.setForwardOnly(true);
    QSet<qint64> igstRates, sgstRates;
    if (k) {
        const QString table = schema::quoted(schema::yearName(yearCode, QLatin1String(k->lines)));
        QString where = QStringLiteral(" WHERE BILL_DT BETWEEN ? AND ?");
        QVariantList values{numtext::isoText(filter.from), numtext::isoText(filter.to)};
        if (!filter.party.isEmpty()) {
            where += QStringLiteral(" AND WT_NAME = ? COLLATE NOCASE");
            values << filter.party;
        }
        const auto used = db::query(db,
                                    QStringLiteral("SELECT DISTINCT upper(substr(DCLASS, 1, 4)), TAX, D_SGST_P FROM %1%2")
                                        .arg(table, where),
                                    values);
        if (!used)
            return used.status();
        for (const QSqlRecord& u : *used) {
            if (u.value(0).toString() == QLatin1String("IGST"))
                igstRates.insert(rateKey(u.value(1).toDouble()));
            else if (u.value(0).toString() == QLatin1String("SGST"))
                sgstRates.insert(rateKey(u.value(2).toDouble()));
        }
        if (Status s = db::run(q, QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(table)); !s)
            return s;
        const QString fields = selectedFields(q.record());
        if (Status s = db::run(q, QStringLiteral("SELECT %1 FROM %2%3 ORDER BY BILL_NO, rowid").arg(fields, table, where),
                               values);
            !s)
            return s;
    }
    const auto rates = rateList(db, yearCode);
    if (!rates)
        return rates.status();
    const Layout layout = layoutOf(*rates, igstRates, sgstRates);

    reg.table.headings = {QStringLiteral("DATE"), QStringLiteral("BILL_NO "), QStringLiteral("PARTY NAMEE"),
                          QStringLiteral("GSTIN"), hsnCodes ? QStringLiteral("HSN CODE") : QStringLiteral("ITEM")};
    reg.table.headings << layout.rateHeadings << QStringLiteral("PAY MODE");
    const int columns = int(reg.table.headings.size());
    if (k) { // the row under the headings stays blank
        reg.table.rows.append(reporttable::Row{QStringList(columns)});
        reg.links.append(BillLink{});
    }

    QList<qint64> sums(layout.rateHeadings.size(), 0);
    std::optional<double> payTotal;
    std::optional<qint64> lastBill;
    QString billPay;
    const LineFields r(q);
    while (k && q.next()) {
        QStringList cells(columns);
        const qint64 billNo = r.value(F::BillNo).toLongLong();
        BillLink link;
        if (!lastBill || *lastBill != billNo) {
            lastBill = billNo;
            cells[0] = numtext::boxText(numtext::fromAnyText(r.value(F::BillDate).toString()));
            cells[1] = filter.kind == RegisterKind::Purchase ? r.value(F::PartyBill).toString()
                                                             : r.value(F::BillNo).toString();
            cells[2] = r.value(F::Party).toString();
            cells[3] = r.value(F::Gstin).toString();
            billPay = r.value(F::PayMode).toString();
            const bool vat = filter.kind != RegisterKind::Sale && isVatLine(r.value(F::FreightSign));
            link = billLinkOf(filter.kind, vat, billNo);
        }
        cells[4] = r.value(hsnCodes ? F::Hsn : F::Item).toString();
        placeTaxes(layout, r, cells, sums);
        // The pay mode column repeats the bill's first line; a number in it is added up.
        cells[columns - 1] = billPay;
        if (const auto n = numtext::number(billPay))
            payTotal = payTotal.value_or(0) + *n;
        reg.table.rows.append(reporttable::Row{cells});
        reg.links.append(link);
    }
    addClosingRows(reg, sums, payTotal, columns);
    return reg;
}

sheetexport::Sheet gstRegisterSheet(const GstRegister& reg, const QString& compName)
{
    sheetexport::Sheet sheet;
    sheet.templateName = QStringLiteral("AS21.xls");
    if (!reg.title.isEmpty())
        sheet.headings = {{2, 3, compName},
                          {3, 3, reg.title + QLatin1Char(' ') + reg.fromText + QStringLiteral(" TO ") + reg.toText}};
    // The rows as an export copies a grid (its first column as one blank and its text,
    // down to the row before END), made one by one as the workbook is written; the
    // register's lists are shared, not copied.
    const reporttable::Table table = reg.table;
    qsizetype count = 0;
    while (count < table.rows.size() && table.rows[count].cells.value(0) != QLatin1String("END")
           && table.rows[count].cells.value(0) != QLatin1String("End"))
        ++count;
    sheet.rowCount = count + 1;
    sheet.rowAt = [table](qsizetype i) {
        QStringList row = i == 0 ? table.headings : table.rows[i - 1].cells;
        if (!row.isEmpty())
            row[0] = QLatin1Char(' ') + row[0].trimmed();
        return row;
    };
    sheet.columnWidths = {12, 12, 30, 18, 30};
    // Most of a line's rate cells are empty: they are left unwritten.
    sheet.writesEmptyCells = false;
    return sheet;
}

} // namespace trading
