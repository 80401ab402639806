/*
 * Turns one account's postings in a period into grid rows, opening trading bills into lines and
 * totals, and finds the document behind a row. ledgerWithItems sums what lies before the period
 * into the opening, then feeds the postings in date and voucher order to one Builder. The Builder
 * writes cells straight into the result and carries the row index and the closing sides from
 * posting to posting, so a balance depends on the postings handled before it. A failed read on
 * that path ends the ledger with its error. itemLedgerDocument stands apart and only probes tables
 * for a number.
 */
#include "accounts/ledgers/ledger_items.h"

#include "accounts/ledgers/account_statement.h"
#include "accounts/posting/document_story.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/sql.h"

#include <QSqlRecord>
#include <algorithm>
#include <cmath>

namespace accounts {

QString sideBalanceText(double debit, double credit)
{
    // Amount and side come from the same >= test, so they cannot disagree: 500 against 200 gives
    // 300 on the debit side, 200 against 500 gives 300 on the credit side.
    return ledgerBalanceText(sideBalanceAmount(debit, credit), debit >= credit);
}

double sideBalanceAmount(double debit, double credit) { return debit >= credit ? debit - credit : credit - debit; }

QString ledgerTotalText(double amount) { return numtext::moneyText(amount); }

namespace {

// Count stands last in ItemCol, so its value is the number of columns before it; a new column has
// to go in ahead of it.
constexpr int Cols = int(ItemCol::Count);

// Where a bill of each trading type keeps its lines and totals, and the side its net
// amount goes to.
struct BillTables
{
    db::TableRef lines;
    db::TableRef totals;
    bool debit;
    // A kind whose story is kept: a posting row lists what the act of its day moved.
    std::optional<story::Kind> told = {};
};

// The answer steers posting(): nullopt leaves a plain row, `debit` picks the side the net amount
// raises, and `told` has the bill read by the day of its posting instead of as it stands.
std::optional<BillTables> billTables(int yearCode, const QString& type)
{
    // The type words compare exactly: "Sales" or "SALE RET" are plain rows.
    if (type == QLatin1String("SALES"))
        return BillTables{db::TableRef::year(yearCode, "SALES"), db::TableRef::year(yearCode, "DSALE"), true};
    if (type == QLatin1String("PURCHASE"))
        return BillTables{db::TableRef::year(yearCode, "PURCHASE"), db::TableRef::year(yearCode, "DPUR"), false};
    // The returns are kept in fixed tables, so the year code plays no part in finding them.
    if (type == QLatin1String("SALES RET"))
        return BillTables{db::TableRef::fixed("SRR"), db::TableRef::fixed("DSRR"), false,
                          story::olderReturnKind("SRR", "DSRR")};
    if (type == QLatin1String("PURC RET"))
        return BillTables{db::TableRef::fixed("PRR"), db::TableRef::fixed("DPRR"), true,
                          story::olderReturnKind("PRR", "DPRR")};
    return std::nullopt;
}

// The wanted columns that the table has; the others count as empty.
QStringList present(const db::TableRef& t, const QStringList& wanted)
{
    QStringList out;
    // Naming a column the table lacks would fail the whole select. Left out here, it later reads
    // from the record as an invalid value, which gives an empty text or 0.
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
    // Text that does not convert, such as "12A", passes through unchanged instead of turning into
    // 0.
    return isNumber ? numtext::plainNumber(d) : v.toString();
}

// A plain row's amount in the one money text; an empty value stays empty.
QString amountCell(const QVariant& v)
{
    // Without this test a NULL would convert to 0 and show as a zero amount.
    if (v.isNull())
        return QString();
    return numtext::moneyText(v.toDouble());
}

// Appends to a LedgerItems that it does not own and that must outlive it. closeDr and closeCr must
// already hold the opening sides, since the balances are built on them. posting() is called for
// one record after another, then end() at most once. Between successful calls m_row is the next
// free row.
class Builder
{
public:
    Builder(QSqlDatabase db, int yearCode, LedgerItems& out) : m_db(db), m_year(yearCode), m_out(out) {}

    Status posting(const QSqlRecord& r)
    {
        const QString type = r.value("etype").toString();
        if (const auto tables = billTables(m_year, type)) {
            const QDate day = numtext::fromAnyText(r.value("LRDATE").toString());
            // A bill told by its story lists its day's acts once, under its first row of
            // the day: the rows of a change and of a delete on one day move its figures
            // together, and their net is the day's.
            const QString key = QStringList{type, r.value("VOUCHER").toString(), r.value("LRDATE").toString()}.join('|');
            // Leaving here writes no row and moves no side: the net amount listed under the first
            // row already stands for the day.
            if (tables->told && key == m_toldDay)
                return {};
            m_toldDay = tables->told ? key : QString();
            const auto lines = billLines(*tables, r.value("VOUCHER"), day);
            if (!lines)
                return Status::failure(lines.error());
            // A bill without lines falls through to the plain row, so its posting still moves the
            // balance, with the ledger's own amounts.
            if (!lines->isEmpty())
                return bill(*tables, type, *lines, day);
        }
        plainRow(r);
        ++m_row;
        return {};
    }

    // m_row is still unused here, so the mark gets a row of its own after the last posting.
    void end() { cell(m_row, ItemCol::Date, QStringLiteral("END")); }

private:
    // Rows come into being when a cell is first written. Asking for row r also adds the missing
    // rows before it as blank ones, which is how a row number that was stepped over turns into an
    // empty line. The reference holds only until the list grows again.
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
        // The sides are raised before the balance is made, so a row shows the balance after
        // itself: 1,000 debit carried in and a 300 credit here give 700 on the debit side. A NULL
        // amount counts 0 though its cell stays empty.
        m_out.closeDr += dr;
        m_out.closeCr += cr;
        cell(m_row, ItemCol::Balance, sideBalanceText(m_out.closeDr, m_out.closeCr));
        cell(m_row, ItemCol::Narration, r.value("DESCRIPTION").toString());
        // Kept apart from the closing sides because the period's totals leave the opening out.
        m_out.periodDr += dr;
        m_out.periodCr += cr;
    }

    Result<QList<QSqlRecord>> billLines(const BillTables& t, const QVariant& number, const QDate& day)
    {
        const QStringList columns = present(t.lines, {"BILL_DT", "BILL_NO", "ITEM", "QTY", "RATE", "AMOUNT",
                                                      "SITE_LOCATION", "VECH_NO"});
        // Only quantity and amount are summed. With the rate in the key, 10 pieces changed from
        // rate 5 to rate 6 stay two lines, -10 at 5 and 10 at 6, instead of netting to a quantity
        // of 0.
        if (t.told)
            return toldRows(t, t.lines, columns, {"QTY", "AMOUNT"}, number, day, {"ITEM", "RATE", "SITE_LOCATION", "VECH_NO"});
        // `day` has no effect here: these bills show their present lines whichever posting led to
        // them.
        return db::select(m_db, t.lines, {columns, {db::eq("BILL_NO", number)}, {"SL"}});
    }

    // The rows of a bill's table as the act of that day left them: the bill on its own
    // day as it stood then; a later act by how much it moved each figure, its rows and
    // the negated ones before it netted by `key` (a key that did not move left out). A
    // bill without a story reads as it stands.
    Result<QList<QSqlRecord>> toldRows(const BillTables& t, const db::TableRef& table, QStringList columns,
                                       const QStringList& amounts, const QVariant& number, const QDate& day,
                                       const QStringList& key)
    {
        // The query filters on BILL_NO and the story is given BILL_DT as its date column, so both
        // are needed even when the caller did not ask for them, as with the totals.
        if (!columns.contains(QStringLiteral("BILL_NO")))
            columns << QStringLiteral("BILL_NO");
        if (!columns.contains(QStringLiteral("BILL_DT")))
            columns << QStringLiteral("BILL_DT");
        QStringList quoted;
        for (const QString& c : columns)
            quoted << schema::quoted(c);
        QStringList moved;
        for (const QString& a : amounts)
            if (columns.contains(a))
                moved << a;
        // Lines and totals both come through this function; the table's name tells which of the
        // two is being read.
        const bool heads = table.name() == t.totals.name();
        const auto sql = story::readSql(m_year, *t.told,
                                        {table.name(), columns, QStringLiteral("BILL_DT"), moved, QString(),
                                         QStringLiteral("(SELECT %1, rowid AS RID, 0 AS ACT, NULL AS ACTW FROM %2)")
                                             .arg(quoted.join(QStringLiteral(", ")), table.sqlName()),
                                         heads},
                                        // A bill without a story is read whatever its date.
                                        day, day, false);
        if (!sql)
            return sql.status();
        // Row order matters below: the first row of a key is the one that stays and takes up the
        // others.
        const auto rows = db::query(m_db, QStringLiteral("SELECT * FROM %1 AS t WHERE BILL_NO = ? ORDER BY RID").arg(*sql),
                                    {number});
        if (!rows)
            return rows;
        // Without a later act the rows go back as read, so two identical lines of one bill remain
        // two lines and are not merged.
        const bool later = std::any_of(rows->cbegin(), rows->cend(), [](const QSqlRecord& r) { return r.value("ACT").toInt() == 1; });
        if (!later)
            return rows;
        QList<QSqlRecord> netted;
        QStringList keys;
        for (const QSqlRecord& r : *rows) {
            QStringList k;
            for (const QString& c : key)
                if (columns.contains(c))
                    k << r.value(c).toString();
            // An empty `key` joins to the same empty text for every row, so the totals collapse
            // into a single row.
            const QString joined = k.join(QLatin1Char('|'));
            // `keys` and `netted` grow together, so a position in one is the position in the
            // other.
            const qsizetype at = keys.indexOf(joined);
            if (at < 0) {
                keys << joined;
                // Columns that are not summed, such as the bill date or the discount rate, keep
                // the values of this first row.
                netted << r;
                continue;
            }
            // Both figures pass through paise before they are added, so binary fractions do not
            // pile up: -50.00 and 60.00 leave 10.00.
            for (const QString& a : moved)
                netted[at].setValue(a, money::paise(netted[at].value(a).toDouble()) / 100.0
                                           + money::paise(r.value(a).toDouble()) / 100.0);
        }
        // A row goes only when every summed figure is zero in paise; one that moved keeps it. For
        // the totals this can leave nothing, which bill() treats as a bill without totals.
        netted.removeIf([&](const QSqlRecord& r) {
            return std::all_of(moved.cbegin(), moved.cend(), [&](const QString& a) { return money::paise(r.value(a).toDouble()) == 0; });
        });
        return netted;
    }

    // `lines` must not be empty, because the bill number is taken from its last record; posting()
    // checks that first. Of the rows written here only the net amount row changes the sides.
    Status bill(const BillTables& t, const QString& type, const QList<QSqlRecord>& lines, const QDate& day)
    {
        // For a table with neither column the cell stays empty; joining two missing values would
        // put a lone blank into it.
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
        const QVariant number = lines.last().value("BILL_NO");
        // Two different outcomes are kept apart: the Result carries a failed read, which stops the
        // ledger, and the empty optional inside it a missing totals row, which does not.
        Result<std::optional<QSqlRecord>> totals = std::optional<QSqlRecord>();
        if (t.told) {
            // The act's totals: every row of the act's day netted into one.
            const auto told = toldRows(t, t.totals, columns, {"gross", "discount", "sv_amt", "NET_AMOUNT", "dfreight"},
                                       number, day, {});
            if (!told)
                return Status::failure(told.error());
            totals = told->isEmpty() ? std::optional<QSqlRecord>() : std::optional<QSqlRecord>(told->first());
        } else {
            totals = db::selectFirst(m_db, t.totals, {columns, {db::eq("BILL_NO", number)}});
        }
        if (!totals)
            return Status::failure(totals.error());
        // m_row already points past the last item line, hence the step back by one for the
        // balance.
        if (!totals->has_value()) {
            // No totals: the bill counts 0 and its last line carries the balance.
            cell(m_row - 1, ItemCol::Balance, sideBalanceText(m_out.closeDr, m_out.closeCr));
            // Stepping on without writing leaves a blank row, which appears once a later row or
            // the END mark is written.
            ++m_row;
            return {};
        }
        const QSqlRecord& s = **totals;
        // Writes at m_row without moving it. The optional lines step down before they write, so a
        // line left out makes no gap: with a discount but no tax or freight, the rows are TOTAL,
        // Disc. and Net Amount.
        auto totalLine = [&](const QString& label, const QVariant& amount) {
            cell(m_row, ItemCol::Qty, label);
            cell(m_row, ItemCol::Amount, plain(amount));
        };
        totalLine(QStringLiteral("TOTAL"), s.value("gross"));
        // A later act's totals move either way: what moved is listed, up or down.
        if (s.value("discount").toDouble() != 0) {
            ++m_row;
            totalLine(QStringLiteral("Disc. ") + plain(s.value("discp")), s.value("discount"));
        }
        if (s.value("sv_amt").toDouble() != 0) {
            ++m_row;
            totalLine(QStringLiteral("Vat"), s.value("sv_amt"));
        }
        if (s.value("dfreight").toDouble() != 0) {
            ++m_row;
            totalLine(QStringLiteral("Freight ") + s.value("dfrpm").toString(), s.value("dfreight"));
        }
        ++m_row;
        // The stored value is kept beside the number so that a NULL net shows as an empty cell
        // while counting 0.
        const QVariant netValue = s.value("NET_AMOUNT");
        const double net = netValue.toDouble();
        totalLine(QStringLiteral("Net Amount"), netValue);
        // The balance moves by the bill's net amount, not by the DEBIT or CREDIT of the posting. A
        // negative net stays on the bill's own side and lowers it: -50 on a "SALES RET" takes 50
        // off the credit side.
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
    QString m_toldDay; // the told bill and day listed last
};

} // namespace

Result<LedgerItems> ledgerWithItems(QSqlDatabase db, int yearCode, const LedgerItemsRequest& request)
{
    const db::TableRef ledger = db::TableRef::year(yearCode, "LEDGER");
    // Strictly before `from`, while the period's select starts at `from` itself, so a posting on
    // the first day counts once.
    const auto before = db::query(db,
                                  QStringLiteral("SELECT SUM(DEBIT), SUM(CREDIT) FROM %1 WHERE LRDATE < ? AND NAME = ?")
                                      .arg(ledger.sqlName()),
                                  {numtext::isoText(request.from), request.account});
    if (!before)
        return Result<LedgerItems>::failure(before.error());
    LedgerItems out;
    // A SUM over no rows gives one row holding NULL, which converts to 0 and leaves the opening as
    // it was handed in.
    out.openDr = request.openDr + (before->isEmpty() ? 0 : before->first().value(0).toDouble());
    out.openCr = request.openCr + (before->isEmpty() ? 0 : before->first().value(1).toDouble());
    out.openText = sideBalanceText(out.openDr, out.openCr);
    // Must come before the first posting. With no postings the closing balance then equals the
    // opening one.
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

// A limit of one row is enough to tell whether the number exists. A failed read answers false, the
// same as no rows.
bool tableHasRows(QSqlDatabase db, const db::TableRef& t, const QString& column, qint64 number)
{
    const auto rows = db::select(db, t, {{column}, {db::eq(column, number)}, {}, 1});
    return rows && !rows->isEmpty();
}

// A receipt against bills keeps its header in DREC; a receipt voucher has only its
// RECEIVE rows.
bool receiptVoucher(QSqlDatabase db, int yearCode, qint64 number)
{
    // A number found in neither table is false as well and so opens the same form as a receipt
    // against bills.
    return !tableHasRows(db, db::TableRef::year(yearCode, "DREC"), "BILL_NO", number)
           && tableHasRows(db, db::TableRef::year(yearCode, "RECEIVE"), "BILL_NO", number);
}

} // namespace

std::optional<LedgerDocument> itemLedgerDocument(QSqlDatabase db, int yearCode, const QString& type,
                                                 const QString& numberText)
{
    const auto n = numtext::number(numberText);
    // "12" passes; "0", "-3" and "12.5" give nothing. The whole-number test comes before the cast,
    // which would cut 12.5 down to 12.
    if (!n || *n < 1 || *n != std::floor(*n))
        return std::nullopt;
    const qint64 number = qint64(*n);
    if (type == QLatin1String("SALES")) {
        if (!tableHasRows(db, db::TableRef::year(yearCode, "NFEE"), "BILL_NO", number))
            return std::nullopt;
        return LedgerDocument{QStringLiteral("FRMNKOT"), number};
    }
    // Answered from the type and number alone, without looking whether the voucher is stored.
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
    // Every other type word ends here, "PURCHASE" among them.
    return std::nullopt;
}

} // namespace accounts
