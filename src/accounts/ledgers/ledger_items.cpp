#include "accounts/ledgers/ledger_items.h"

#include "accounts/ledgers/account_statement.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"

#include <QSqlRecord>
#include <cmath>

namespace accounts {

QString sideBalanceText(double debit, double credit)
{
    return ledgerBalanceText(sideBalanceAmount(debit, credit), debit >= credit);
}

double sideBalanceAmount(double debit, double credit) { return debit >= credit ? debit - credit : credit - debit; }

QString ledgerTotalText(double amount)
{
    QString text = numtext::hashesText(amount);
    const int point = int(text.indexOf(QLatin1Char('.')));
    if (point == 0 || (point == 1 && text.startsWith(QLatin1Char('-'))))
        text.insert(point, QLatin1Char('0'));
    return text;
}

namespace {

constexpr int Cols = int(ItemCol::Count);

// Where a bill of each trading type keeps its lines and totals, and the side its net
// amount goes to.
struct BillTables
{
    db::TableRef lines;
    db::TableRef totals;
    bool debit;
};

std::optional<BillTables> billTables(int yearCode, const QString& type)
{
    // The type words compare exactly: "Sales" or "SALE RET" are plain rows.
    if (type == QLatin1String("SALES"))
        return BillTables{db::TableRef::year(yearCode, "SALES"), db::TableRef::year(yearCode, "DSALE"), true};
    if (type == QLatin1String("PURCHASE"))
        return BillTables{db::TableRef::year(yearCode, "PURCHASE"), db::TableRef::year(yearCode, "DPUR"), false};
    if (type == QLatin1String("SALES RET"))
        return BillTables{db::TableRef::fixed("SRR"), db::TableRef::fixed("DSRR"), false};
    if (type == QLatin1String("PURC RET"))
        return BillTables{db::TableRef::fixed("PRR"), db::TableRef::fixed("DPRR"), true};
    return std::nullopt;
}

// The wanted columns that the table has; the others count as empty.
QStringList present(const db::TableRef& t, const QStringList& wanted)
{
    QStringList out;
    for (const QString& c : wanted)
        if (t.layout() && t.layout()->indexOf(c) >= 0)
            out << c;
    return out;
}

QString dateCell(const QVariant& v) { return numtext::dashText(numtext::fromAnyText(v.toString())); }

// A stored number as its shortest text; an empty value stays empty.
QString plain(const QVariant& v)
{
    if (v.isNull())
        return QString();
    bool isNumber = false;
    const double d = v.toDouble(&isNumber);
    return isNumber ? numtext::plainNumber(d) : v.toString();
}

// A plain row's amount: grouped above 0, "0.00" otherwise; an empty value stays empty.
QString amountCell(const QVariant& v)
{
    if (v.isNull())
        return QString();
    const double d = v.toDouble();
    return d > 0 ? numtext::hashesText(d) : QString::number(d, 'f', 2);
}

class Builder
{
public:
    Builder(QSqlDatabase db, int yearCode, LedgerItems& out) : m_db(db), m_year(yearCode), m_out(out) {}

    Status posting(const QSqlRecord& r)
    {
        const QString type = r.value("etype").toString();
        if (const auto tables = billTables(m_year, type)) {
            const auto lines = billLines(*tables, r.value("VOUCHER"));
            if (!lines)
                return Status::failure(lines.error());
            if (!lines->isEmpty())
                return bill(*tables, type, *lines);
        }
        plainRow(r);
        ++m_row;
        return {};
    }

    void end() { cell(m_row, ItemCol::Date, QStringLiteral("END")); }

private:
    QStringList& row(int r)
    {
        while (m_out.rows.size() <= r)
            m_out.rows << QStringList(Cols);
        return m_out.rows[r];
    }
    void cell(int r, ItemCol c, const QString& text) { row(r)[int(c)] = text; }

    void plainRow(const QSqlRecord& r)
    {
        const double dr = r.value("DEBIT").toDouble();
        const double cr = r.value("CREDIT").toDouble();
        cell(m_row, ItemCol::Date, dateCell(r.value("LRDATE")));
        cell(m_row, ItemCol::Type, r.value("etype").toString());
        cell(m_row, ItemCol::Number, plain(r.value("VOUCHER")));
        cell(m_row, ItemCol::Item, r.value("ac_name1").toString());
        cell(m_row, ItemCol::Debit, amountCell(r.value("DEBIT")));
        cell(m_row, ItemCol::Credit, amountCell(r.value("CREDIT")));
        m_out.closeDr += dr;
        m_out.closeCr += cr;
        cell(m_row, ItemCol::Balance, sideBalanceText(m_out.closeDr, m_out.closeCr));
        cell(m_row, ItemCol::Narration, r.value("DESCRIPTION").toString());
        m_out.periodDr += dr;
        m_out.periodCr += cr;
    }

    Result<QList<QSqlRecord>> billLines(const BillTables& t, const QVariant& number)
    {
        const QStringList columns = present(t.lines, {"BILL_DT", "BILL_NO", "ITEM", "QTY", "RATE", "AMOUNT",
                                                      "SITE_LOCATION", "VECH_NO"});
        return db::select(m_db, t.lines, {columns, {db::eq("BILL_NO", number)}, {"SL"}});
    }

    Status bill(const BillTables& t, const QString& type, const QList<QSqlRecord>& lines)
    {
        const bool site = !present(t.lines, {"SITE_LOCATION", "VECH_NO"}).isEmpty();
        for (const QSqlRecord& l : lines) {
            cell(m_row, ItemCol::Date, dateCell(l.value("BILL_DT")));
            cell(m_row, ItemCol::Type, type);
            cell(m_row, ItemCol::Number, plain(l.value("BILL_NO")));
            cell(m_row, ItemCol::Item, l.value("ITEM").toString());
            cell(m_row, ItemCol::Rate, plain(l.value("RATE")));
            cell(m_row, ItemCol::Qty, plain(l.value("QTY")));
            cell(m_row, ItemCol::Amount, plain(l.value("AMOUNT")));
            if (site)
                cell(m_row, ItemCol::Site,
                     l.value("SITE_LOCATION").toString().trimmed() + QLatin1Char(' ') + l.value("VECH_NO").toString());
            ++m_row;
        }
        const QStringList columns =
            present(t.totals, {"gross", "discp", "discount", "sv_amt", "NET_AMOUNT", "dfrpm", "dfreight"});
        const auto totals = db::selectFirst(m_db, t.totals,
                                            {columns, {db::eq("BILL_NO", lines.last().value("BILL_NO"))}});
        if (!totals)
            return Status::failure(totals.error());
        if (!totals->has_value()) {
            // No totals: the bill counts 0 and its last line carries the balance.
            cell(m_row - 1, ItemCol::Balance, sideBalanceText(m_out.closeDr, m_out.closeCr));
            ++m_row;
            return {};
        }
        const QSqlRecord& s = **totals;
        auto totalLine = [&](const QString& label, const QVariant& amount) {
            cell(m_row, ItemCol::Qty, label);
            cell(m_row, ItemCol::Amount, plain(amount));
        };
        totalLine(QStringLiteral("TOTAL"), s.value("gross"));
        if (s.value("discount").toDouble() > 0) {
            ++m_row;
            totalLine(QStringLiteral("Disc. ") + plain(s.value("discp")), s.value("discount"));
        }
        if (s.value("sv_amt").toDouble() > 0) {
            ++m_row;
            totalLine(QStringLiteral("Vat"), s.value("sv_amt"));
        }
        if (s.value("dfreight").toDouble() > 0) {
            ++m_row;
            totalLine(QStringLiteral("Freight ") + s.value("dfrpm").toString(), s.value("dfreight"));
        }
        ++m_row;
        const QVariant netValue = s.value("NET_AMOUNT");
        const double net = netValue.toDouble();
        totalLine(QStringLiteral("Net Amount"), netValue);
        cell(m_row, t.debit ? ItemCol::Debit : ItemCol::Credit, plain(netValue));
        (t.debit ? m_out.closeDr : m_out.closeCr) += net;
        (t.debit ? m_out.periodDr : m_out.periodCr) += net;
        cell(m_row, ItemCol::Balance, sideBalanceText(m_out.closeDr, m_out.closeCr));
        ++m_row;
        return {};
    }

    QSqlDatabase m_db;
    int m_year;
    LedgerItems& m_out;
    int m_row = 0;
};

} // namespace

Result<LedgerItems> ledgerWithItems(QSqlDatabase db, int yearCode, const LedgerItemsRequest& request)
{
    const db::TableRef ledger = db::TableRef::year(yearCode, "LEDGER");
    const auto before = db::query(db,
                                  QStringLiteral("SELECT SUM(DEBIT), SUM(CREDIT) FROM %1 WHERE LRDATE < ? AND NAME = ?")
                                      .arg(ledger.sqlName()),
                                  {numtext::isoText(request.from), request.account});
    if (!before)
        return Result<LedgerItems>::failure(before.error());
    LedgerItems out;
    out.openDr = request.openDr + (before->isEmpty() ? 0 : before->first().value(0).toDouble());
    out.openCr = request.openCr + (before->isEmpty() ? 0 : before->first().value(1).toDouble());
    out.openText = sideBalanceText(out.openDr, out.openCr);
    out.closeDr = out.openDr;
    out.closeCr = out.openCr;

    const auto postings = db::select(db, ledger,
                                     {{"LRDATE", "etype", "VOUCHER", "ac_name1", "DEBIT", "CREDIT", "DESCRIPTION"},
                                      {db::eq("NAME", request.account),
                                       {"LRDATE", ">=", request.from},
                                       {"LRDATE", "<=", request.to}},
                                      {"LRDATE", "VOUCHER"}});
    if (!postings)
        return Result<LedgerItems>::failure(postings.error());
    Builder b(db, yearCode, out);
    for (const QSqlRecord& r : *postings)
        if (Status s = b.posting(r); !s)
            return Result<LedgerItems>::failure(s.error());
    if (!postings->isEmpty())
        b.end();
    out.closeText = sideBalanceText(out.closeDr, out.closeCr);
    return out;
}

namespace {

bool tableHasRows(QSqlDatabase db, const db::TableRef& t, const QString& column, qint64 number)
{
    const auto rows = db::select(db, t, {{column}, {db::eq(column, number)}, {}, 1});
    return rows && !rows->isEmpty();
}

// A receipt against bills keeps its header in DREC; a receipt voucher has only its
// RECEIVE rows.
bool receiptVoucher(QSqlDatabase db, int yearCode, qint64 number)
{
    return !tableHasRows(db, db::TableRef::year(yearCode, "DREC"), "BILL_NO", number)
           && tableHasRows(db, db::TableRef::year(yearCode, "RECEIVE"), "BILL_NO", number);
}

} // namespace

std::optional<LedgerDocument> itemLedgerDocument(QSqlDatabase db, int yearCode, const QString& type,
                                                 const QString& numberText)
{
    const auto n = numtext::number(numberText);
    if (!n || *n < 1 || *n != std::floor(*n))
        return std::nullopt;
    const qint64 number = qint64(*n);
    if (type == QLatin1String("SALES")) {
        if (!tableHasRows(db, db::TableRef::year(yearCode, "NFEE"), "BILL_NO", number))
            return std::nullopt;
        return LedgerDocument{QStringLiteral("FRMNKOT"), number};
    }
    if (type == QLatin1String("PAYMENT"))
        return LedgerDocument{QStringLiteral("FRMPAY"), number, true};
    if (type == QLatin1String("RECEIVE"))
        return LedgerDocument{receiptVoucher(db, yearCode, number) ? QStringLiteral("FRMREC")
                                                                   : QStringLiteral("FRMNKOTR"),
                              number};
    if (type == QLatin1String("CONTRA"))
        return LedgerDocument{QStringLiteral("FRMCNADD"), number, true};
    if (type == QLatin1String("PURC RET")) {
        if (!tableHasRows(db, db::TableRef::fixed("PRR"), "BILL_NO", number))
            return std::nullopt;
        return LedgerDocument{QStringLiteral("FRMPRRAD"), number};
    }
    if (type == QLatin1String("SALES RET")) {
        if (!tableHasRows(db, db::TableRef::fixed("SRR"), "BILL_NO", number))
            return std::nullopt;
        return LedgerDocument{QStringLiteral("r"), number};
    }
    return std::nullopt;
}

} // namespace accounts
