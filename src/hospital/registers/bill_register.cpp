#include "hospital/registers/bill_register.h"

#include "accounts/posting/document_story.h"
#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"
#include "hospital/ipd/ipd_lookup.h"

#include <QHash>
#include <algorithm>
#include <tuple>
#include <QSqlRecord>

namespace hospital {

namespace {

// Where a register reads its bills and heads. Statements are written with {names}
// that stand for the quoted, checked table and column names.
struct Source
{
    RegisterKind kind;
    QString title;
    QString linesTable, headsTable; // the year's tables by their base names
    // Line columns: bill number, bill date, charge name, amount, doctor; the fixed
    // cells after SL, in order, with the headings they stand under.
    QString bill, date, name, amount, doctor;
    QStringList fixedColumns, fixedHeadings;
    QStringList dateColumns; // the fixed columns that hold dates
    // The column every row of a bill shows in the date's cell, its own row's and a later
    // act's (the IPD bill's own discharge, blank for a patient still in the ward); none
    // where that cell shows the bill's date, or the act's day.
    QString shownDate;
    QString headName;        // the heads' name column
    QString remark;          // the lines' cancel mark
    // The bill totals shown after TOTAL: the table holding one row per bill, its
    // columns and their headings; none for a register without them.
    QString totalsTable;
    QStringList totalsColumns, totalsHeadings;
    // Where a cancel or a delete keeps the bill's lines with the act's mark and day, and
    // the fixed column that names the party; none for a register whose cancelled bills
    // stay out. With `changedMark` the act's lines are those of the table that carry
    // that mark and a day (the lines table itself, marked in place); else every line
    // with a mark.
    QString changedTable;
    QString partyColumn;
    QString changedAct, changedDay;
    QString changedMark;
    // The documents' story, which the register reads by act; the totals row's date.
    story::Kind story;
    QString totalsDate = QStringLiteral("BILL_DT");
};

// The marks a cancelled bill's lines carry: "CANCEL" (the IPD bill and the
// other-charges cancellation keep the amounts), "CANCELLED" (the OPD bill's own
// cancellation sets them to 0). The marked lines themselves are not read: an OPD bill
// counts by the lines its act kept (Source::changedTable).
const QStringList CancelMarks{QStringLiteral("CANCEL"), QStringLiteral("CANCELLED")};

Source ipdSource()
{
    return {RegisterKind::Ipd,
            QStringLiteral("IPD REGISTER"),
            QStringLiteral("NFEE"),
            QStringLiteral("FEEN"),
            QStringLiteral("BILL_NO"),
            QStringLiteral("BLDate"),
            QStringLiteral("FEENAME"),
            QStringLiteral("AMOUNT"),
            QString(),
            {QStringLiteral("BLDate"), QStringLiteral("adate"), QStringLiteral("ADNO"), QStringLiteral("NAME"),
             QStringLiteral("BILL_NO")},
            {QStringLiteral("DISCHARGE DATE"), QStringLiteral("ADMISSION DATE"), QStringLiteral("IPD NO"),
             QStringLiteral("PATIENT NAME"), QStringLiteral("BILL NO")},
            {QStringLiteral("BLDate"), QStringLiteral("adate")},
            QStringLiteral("D_DT"),
            QStringLiteral("FEENAME"),
            QStringLiteral("BREMARK"),
            QStringLiteral("FEESALE"),
            {QStringLiteral("discount"), QStringLiteral("net_amount")},
            {QStringLiteral("DISCOUNT"), QStringLiteral("NET AMOUNT")},
            // A cancel marks the lines in place and keeps its day beside the mark; a bill
            // cancelled before the day was kept stays out.
            QStringLiteral("NFEE"),
            QStringLiteral("NAME"),
            QStringLiteral("BREMARK"),
            QLatin1String(IpdCancelDayColumn),
            IpdCancelMark,
            story::ipdKind()};
}

Source opdSource()
{
    return {RegisterKind::Opd,
            QStringLiteral("OPD REGISTER"),
            QStringLiteral("SALES"),
            QStringLiteral("SCHEEM"),
            QStringLiteral("BILL_NO"),
            QStringLiteral("BILL_DT"),
            QStringLiteral("ITEM"),
            QStringLiteral("AMOUNT"),
            QStringLiteral("DCLASS"),
            {QStringLiteral("BILL_DT"), QStringLiteral("WT_NAME"), QStringLiteral("BILL_NO")},
            {QStringLiteral("DATE"), QStringLiteral("NAME"), QStringLiteral("OPD NO")},
            {QStringLiteral("BILL_DT")},
            QString(),
            QStringLiteral("SG_NAME"),
            QStringLiteral("BREMARK"),
            QString(),
            {},
            {},
            QStringLiteral("SALES_CAN"),
            QStringLiteral("WT_NAME"),
            QStringLiteral("CAN_ACT"),
            QStringLiteral("CAN_DT"),
            QString(),
            story::opdKind()};
}

// The statements of one register, its names checked against the schema.
class Statements
{
public:
    Statements(int yearCode, const Source& s, const RegisterPeriod& period) : m_source(s)
    {
        const db::TableRef lines = db::TableRef::year(yearCode, s.linesTable);
        const db::TableRef heads = db::TableRef::year(yearCode, s.headsTable);
        m_names.insert(QStringLiteral("heads"), heads.sqlName());
        QStringList columns;
        for (const QString& c : QStringList{s.bill, s.date, s.name, s.amount, s.doctor, s.remark, s.shownDate} + s.fixedColumns)
            if (!c.isEmpty() && !columns.contains(c)) {
                columns << c;
                take(lines, c, c);
            }
        // Each bill is read by its story: its own day as it stood then, a later change,
        // cancel or delete on the act's day. Every read keeps to the period, so only the
        // period's acts are read: a lines row by its day, a totals row beside the lines
        // row of its act (the same day); a bill without a story has its totals row by
        // its number only, whatever that row's date.
        told(yearCode, QStringLiteral("lines"),
             {s.linesTable, columns, s.date, {s.amount}, s.partyColumn, linesSql(yearCode, lines, columns)}, period);
        take(heads, s.headName, QStringLiteral("head"));
        if (!s.totalsTable.isEmpty()) {
            const db::TableRef totals = db::TableRef::year(yearCode, s.totalsTable);
            const QStringList read = QStringList{s.bill, s.totalsDate} + s.totalsColumns;
            QStringList own;
            for (const QString& c : read)
                take(totals, c, QStringLiteral("totals.") + c);
            for (const QString& c : read)
                own << m_names.value(QStringLiteral("totals.") + c);
            told(yearCode, QStringLiteral("totals"),
                 {s.totalsTable, read, s.totalsDate, s.totalsColumns, QString(),
                  QStringLiteral("(SELECT %1, rowid AS RID, 0 AS ACT, NULL AS ACTW FROM %2)")
                      .arg(own.join(QStringLiteral(", ")), totals.sqlName()),
                  true},
                 period, false);
        }
    }

    const Status& status() const { return m_status; }

    // The statement with its {names} put in.
    QString sql(QString text) const
    {
        for (auto it = m_names.cbegin(); it != m_names.cend(); ++it)
            text.replace(QLatin1Char('{') + it.key() + QLatin1Char('}'), it.value());
        return text;
    }

    // The period's lines of bills not cancelled: the condition on the lines table `l`,
    // its values (periodValues, then the doctor) first.
    QString periodCondition(bool byDoctor) const
    {
        QStringList marks;
        for (const QString& m : CancelMarks)
            marks << QLatin1Char('\'') + m + QLatin1Char('\'');
        QString c = QStringLiteral("l.{%1} BETWEEN ? AND ? AND (l.{%2} IS NULL OR l.{%2} NOT IN (%3))")
                        .arg(m_source.date, m_source.remark, marks.join(QStringLiteral(", ")));
        if (byDoctor)
            c += QStringLiteral(" AND l.{%1} = ?").arg(m_source.doctor);
        return sql(c);
    }

private:
    // The lines a register reads, each with RID (the order of the lines as stored), ACT
    // (1 on the line of a cancel or delete, 0 on a bill's own) and ACTW (the act's mark on
    // the lines of a changed bill). An OPD bill cancelled or deleted counts twice: as
    // made, by the lines its act kept, on its own day; and taken off, the same lines
    // with their amounts negated, on the act's day, its party named after the act.
    QString linesSql(int yearCode, const db::TableRef& lines, const QStringList& columns)
    {
        QStringList own;
        for (const QString& c : columns)
            own << m_names.value(c);
        QString sql = QStringLiteral("SELECT %1, rowid AS RID, 0 AS ACT, NULL AS ACTW FROM %2")
                          .arg(own.join(QStringLiteral(", ")), lines.sqlName());
        if (!m_source.changedTable.isEmpty()) {
            const db::TableRef changed = db::TableRef::year(yearCode, m_source.changedTable);
            const auto col = [&](const QString& c) {
                const Result<QString> r = changed.column(c);
                if (!r && m_status.ok())
                    m_status = r.status();
                return r ? *r : QString();
            };
            const QString act = col(m_source.changedAct);
            QStringList made, taken;
            for (const QString& c : columns) {
                const QString as = QStringLiteral(" AS ") + m_names.value(c);
                if (c == m_source.remark) {
                    made << QStringLiteral("NULL") + as;
                    taken << QStringLiteral("NULL") + as;
                } else if (c == m_source.date) {
                    made << col(c) + as;
                    taken << col(m_source.changedDay) + as;
                } else if (c == m_source.amount) {
                    made << col(c) + as;
                    taken << QStringLiteral("-") + col(c) + as;
                } else if (c == m_source.partyColumn) {
                    made << col(c) + as;
                    taken << QStringLiteral("%1 || ' ' || IFNULL(%2, '')").arg(act, col(c)) + as;
                } else {
                    made << col(c) + as;
                    taken << col(c) + as;
                }
            }
            // Each line's place among the kept lines, below every live line's rowid.
            QString from = QStringLiteral(" FROM %1 WHERE %2 IS NOT NULL").arg(changed.sqlName(), act);
            if (!m_source.changedMark.isEmpty()) {
                const QString day = col(m_source.changedDay);
                from += QStringLiteral(" AND TRIM(%1) = '%2' AND TRIM(IFNULL(%3, '')) <> ''")
                            .arg(act, m_source.changedMark, day);
            }
            sql += QStringLiteral(" UNION ALL SELECT %1, 2 * rowid - 4611686018427387904, 0, %2%3")
                       .arg(made.join(QStringLiteral(", ")), act, from);
            sql += QStringLiteral(" UNION ALL SELECT %1, 2 * rowid - 4611686018427387903, 1, %2%3")
                       .arg(taken.join(QStringLiteral(", ")), act, from);
        }
        return QLatin1Char('(') + sql + QLatin1Char(')');
    }

    // The subquery of the story's rows that stands for a table.
    void told(int yearCode, const QString& key, const story::Read& read, const RegisterPeriod& period,
              bool untoldByDate = true)
    {
        const Result<QString> sql =
            story::readSql(yearCode, m_source.story, read, period.from, period.to, untoldByDate);
        if (!sql && m_status.ok())
            m_status = sql.status();
        m_names.insert(key, sql ? *sql : QString());
    }

    void take(const db::TableRef& table, const QString& column, const QString& key)
    {
        const Result<QString> c = table.column(column);
        if (!c) {
            if (m_status.ok())
                m_status = c.status();
            return;
        }
        m_names.insert(key, *c);
    }

    Source m_source;
    QHash<QString, QString> m_names;
    Status m_status;
};

QVariantList periodValues(const RegisterPeriod& p)
{
    // A day that is no date lists no bill.
    auto bound = [](const QDate& d) { return d.isValid() ? QVariant(numtext::isoText(d)) : QVariant(); };
    return {bound(p.from), bound(p.to)};
}

// The heads: the names met in the period's lines, and with `everyItem` every name of
// the heads table as well; one per name as the database compares names, in name order.
// A line without a name has the blank head, so that every line counts.
QString headsQuery(const Source& source, const Statements& st, bool byDoctor, bool everyItem)
{
    QString names = QStringLiteral("SELECT COALESCE(l.{%1}, '') AS N FROM {lines} l WHERE %2")
                        .arg(source.name, st.periodCondition(byDoctor));
    if (everyItem)
        names += QStringLiteral(" UNION ALL SELECT h.{head} FROM {heads} h WHERE h.{head} IS NOT NULL");
    return st.sql(QStringLiteral("SELECT MIN(N) AS HEAD FROM (%1) GROUP BY N COLLATE NOCASE "
                                 "ORDER BY HEAD COLLATE NOCASE")
                      .arg(names));
}

// A name as the database's NOCASE comparison sees it, the comparison the heads'
// grouping uses: the ASCII letters A to Z fold to lower case, every other character
// stays as it is.
QString nocaseKey(QString name)
{
    for (QChar& c : name)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return name;
}

QString cellText(const QVariant& v, bool isDate)
{
    if (v.isNull())
        return QString();
    const QString text = v.toString();
    if (isDate) {
        const QDate d = QDate::fromString(text, Qt::ISODate);
        return d.isValid() ? numtext::dashText(d) : text;
    }
    return text;
}

// What one read of a register is handed: its source, statements and the bills' filter.
struct Read
{
    const Source& source;
    const Statements& st;
    bool byDoctor = false;
    QVariantList values;
};

// Columns as a statement lists them, by the table's alias and the names' keys:
// "l.{BILL_DT}, l.{WT_NAME}".
QString columnList(const QString& alias, const QStringList& columns, const QString& keyPrefix = QString())
{
    QStringList out;
    for (const QString& c : columns)
        out << alias + QStringLiteral(".{") + keyPrefix + c + QLatin1Char('}');
    return out.join(QStringLiteral(", "));
}

// A register row's place: the bill's number, the day of its act, whether the row is a
// later act and the act's mark.
// A bill has one row of its own, whichever day its totals row names.
QString billKey(const QVariant& billNo, const QVariant& day, const QVariant& act, const QVariant& mark)
{
    const bool own = act.toInt() == 0;
    return QStringList{QString::number(billNo.toLongLong()),
                       own ? QString() : numtext::isoText(numtext::fromAnyText(day.toString())),
                       QString::number(act.toInt()),
                       mark.toString()}
        .join(QLatin1Char('|'));
}

// The bills of the period, each with its fixed cells from its first line; a change,
// cancel or delete of the period is a row of its own. Rows go by the day they count on
// (a bill's own day, a later act's day), then by bill number, a bill's own row before
// its acts: a period's register reads as its days' registers one after another.
Status readBills(QSqlDatabase db, const Read& in, BillRegister& reg, QHash<QString, int>& billIndex)
{
    // MIN(RID) takes the other columns from the bill's first line.
    const QString shownDate = in.source.shownDate.isEmpty()
                                  ? QStringLiteral("NULL")
                                  : QStringLiteral("l.{%1}").arg(in.source.shownDate);
    const auto bills = db::query(
        db,
        in.st.sql(QStringLiteral("SELECT %1, l.ACT, l.ACTW, MIN(l.RID), l.{%3}, l.{%4}, %5 FROM {lines} l WHERE %2 "
                                 "GROUP BY l.{%3}, l.{%4}, l.ACT, l.ACTW ORDER BY l.{%3}, MIN(l.RID)")
                      .arg(columnList(QStringLiteral("l"), in.source.fixedColumns),
                           in.st.periodCondition(in.byDoctor), in.source.bill, in.source.date, shownDate)),
        in.values);
    if (!bills)
        return bills.status();
    const int fixed = int(in.source.fixedColumns.size());
    struct Row
    {
        QDate day;
        qint64 billNo;
        qint64 rid;
        QSqlRecord record;
    };
    QList<Row> rows;
    for (const QSqlRecord& r : *bills)
        rows.append({numtext::fromAnyText(r.value(fixed + 4).toString()), r.value(fixed + 3).toLongLong(),
                     r.value(fixed + 2).toLongLong(), r});
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return std::tie(a.day, a.billNo, a.rid) < std::tie(b.day, b.billNo, b.rid);
    });
    const int billColumn = int(in.source.fixedColumns.indexOf(in.source.bill));
    const int dateColumn = int(in.source.fixedColumns.indexOf(in.source.date));
    for (const Row& row : rows) {
        const QSqlRecord& r = row.record;
        RegisterBill b;
        b.billNo = r.value(billColumn).toLongLong();
        for (int c = 0; c < fixed; ++c)
            b.cells << cellText(r.value(c), in.source.dateColumns.contains(in.source.fixedColumns[c]));
        b.isAct = r.value(fixed).toInt() == 1;
        b.deleted = r.value(fixed + 1).toString() == story::DeletedMark;
        b.changed = r.value(fixed + 1).toString() == story::ChangedMark;
        // A later act counts on its own day, but every row shows the bill's own date where
        // the bill has one of its own to show (the IPD bill's discharge, blank for a bill
        // of a patient still in the ward), its own row as a later act's.
        if (!in.source.shownDate.isEmpty() && dateColumn >= 0)
            b.cells[dateColumn] = cellText(r.value(fixed + 5), true);
        b.amounts.resize(reg.heads.size());
        b.afterTotal.resize(in.source.totalsColumns.size());
        billIndex.insert(billKey(r.value(fixed + 3), r.value(fixed + 4), r.value(fixed), r.value(fixed + 1)),
                         int(reg.bills.size()));
        reg.bills << b;
    }
    return Status::success();
}

// Sums every line of the listed bills into its head, the row totals, the column
// totals and the grand total.
Status readLines(QSqlDatabase db, const Read& in, const QHash<QString, int>& billIndex, BillRegister& reg)
{
    QHash<QString, int> headIndex;
    for (int h = 0; h < reg.heads.size(); ++h)
        headIndex.insert(nocaseKey(reg.heads[h]), h);
    const auto lines = db::query(
        db,
        in.st.sql(QStringLiteral("SELECT l.{%1}, l.{%2}, l.{%3}, l.ACT, l.{%5}, l.ACTW FROM {lines} l WHERE %4")
                      .arg(in.source.bill, in.source.name, in.source.amount, in.st.periodCondition(in.byDoctor),
                           in.source.date)),
        in.values);
    if (!lines)
        return lines.status();
    QList<QList<qint64>> paise(reg.bills.size(), QList<qint64>(reg.heads.size(), 0));
    QList<QList<bool>> placed(reg.bills.size(), QList<bool>(reg.heads.size(), false));
    for (const QSqlRecord& r : *lines) {
        const auto b = billIndex.constFind(billKey(r.value(0), r.value(4), r.value(3), r.value(5)));
        const auto h = headIndex.constFind(nocaseKey(r.value(1).toString()));
        if (b == billIndex.cend() || h == headIndex.cend())
            continue;
        paise[*b][*h] += money::paise(r.value(2).toDouble());
        placed[*b][*h] = true;
    }

    QList<qint64> columnPaise(reg.heads.size(), 0);
    qint64 grandPaise = 0;
    for (int b = 0; b < reg.bills.size(); ++b) {
        qint64 rowPaise = 0;
        for (int h = 0; h < reg.heads.size(); ++h) {
            // A change's row shows the heads it moved.
            if (!placed[b][h] || (reg.bills[b].changed && paise[b][h] == 0))
                continue;
            reg.bills[b].amounts[h] = double(paise[b][h]) / 100.0;
            rowPaise += paise[b][h];
            columnPaise[h] += paise[b][h];
        }
        reg.bills[b].total = double(rowPaise) / 100.0;
        grandPaise += rowPaise;
    }
    for (qint64 p : columnPaise)
        reg.columnTotals << double(p) / 100.0;
    reg.grandTotal = double(grandPaise) / 100.0;
    return Status::success();
}

// The bill totals after TOTAL (the discount, the net amount) from each listed bill's
// totals row, and their sums; a bill without a totals row shows none.
Status readBillTotals(QSqlDatabase db, const Read& in, const QHash<QString, int>& billIndex, BillRegister& reg)
{
    const int count = int(in.source.totalsColumns.size());
    reg.afterTotalSums = QList<double>(count, 0);
    if (count == 0)
        return Status::success();
    const auto rows = db::query(
        db,
        in.st.sql(QStringLiteral("SELECT t.{totals.%4}, t.{totals.%5}, t.ACT, t.ACTW, %1 FROM {totals} t WHERE "
                                 "t.{totals.%4} IN (SELECT l.{%2} FROM {lines} l WHERE %3)")
                      .arg(columnList(QStringLiteral("t"), in.source.totalsColumns, QStringLiteral("totals.")),
                           in.source.bill, in.st.periodCondition(in.byDoctor), in.source.bill, in.source.totalsDate)),
        in.values);
    if (!rows)
        return rows.status();
    QList<qint64> sums(count, 0);
    for (const QSqlRecord& r : *rows) {
        // A bill's totals row stands beside its lines of the same act.
        const auto b = billIndex.constFind(billKey(r.value(0), r.value(1), r.value(2), r.value(3)));
        if (b == billIndex.cend())
            continue;
        for (int c = 0; c < count; ++c) {
            const qint64 p = money::paise(r.value(c + 4).toDouble());
            std::optional<double>& cell = reg.bills[*b].afterTotal[c];
            if (reg.bills[*b].changed && p == 0)
                continue;
            cell = money::round(cell.value_or(0) + double(p) / 100.0);
            sums[c] += p;
        }
    }
    for (int c = 0; c < count; ++c)
        reg.afterTotalSums[c] = double(sums[c]) / 100.0;
    return Status::success();
}

// A head under which no row of the register has an amount: one met only in the lines of
// later changes that left it as it was. It has no column, as it has nothing to show.
void dropHeadsWithoutAmounts(BillRegister& reg)
{
    for (qsizetype h = reg.heads.size() - 1; h >= 0; --h) {
        if (std::any_of(reg.bills.cbegin(), reg.bills.cend(),
                        [h](const RegisterBill& b) { return b.amounts.value(h).has_value(); }))
            continue;
        reg.heads.removeAt(h);
        reg.columnTotals.removeAt(h);
        for (RegisterBill& b : reg.bills)
            b.amounts.removeAt(h);
    }
}

// Reads the heads, the bills and their amounts of the period; with `everyItem` every
// name of the heads table is a head as well.
Result<BillRegister> readRegister(QSqlDatabase db, const Source& source, int yearCode, const RegisterPeriod& period,
                                  bool everyItem, const QString& doctor)
{
    const Statements st(yearCode, source, period);
    if (!st.status())
        return st.status();
    const bool byDoctor = !doctor.trimmed().isEmpty();
    Read in{source, st, byDoctor, periodValues(period)};
    if (byDoctor)
        in.values << doctor;

    BillRegister reg = registerFrame(source.kind, period);
    reg.doctor = byDoctor ? doctor : QString();
    const auto heads = db::query(db, headsQuery(source, st, byDoctor, everyItem), in.values);
    if (!heads)
        return heads.status();
    for (const QSqlRecord& r : *heads)
        reg.heads << r.value(0).toString();

    QHash<QString, int> billIndex;
    if (Status s = readBills(db, in, reg, billIndex); !s)
        return s;
    if (Status s = readLines(db, in, billIndex, reg); !s)
        return s;
    if (Status s = readBillTotals(db, in, billIndex, reg); !s)
        return s;
    // A re-save that moved no figure has no row.
    reg.bills.removeIf([](const RegisterBill& b) {
        const auto moved = [](const std::optional<double>& a) { return a && *a != 0; };
        return b.changed && std::none_of(b.amounts.cbegin(), b.amounts.cend(), moved)
               && std::none_of(b.afterTotal.cbegin(), b.afterTotal.cend(), moved);
    });
    if (!everyItem)
        dropHeadsWithoutAmounts(reg);
    return reg;
}

} // namespace

BillRegister registerFrame(RegisterKind kind, const RegisterPeriod& period)
{
    const Source source = kind == RegisterKind::Ipd ? ipdSource() : opdSource();
    BillRegister reg;
    reg.kind = kind;
    reg.title = source.title;
    reg.period = period;
    reg.fixedHeadings = source.fixedHeadings;
    reg.afterTotalHeadings = source.totalsHeadings;
    reg.afterTotalSums = QList<double>(source.totalsHeadings.size(), 0);
    return reg;
}

Result<BillRegister> ipdRegister(db::Tx& tx, int yearCode, const RegisterPeriod& period)
{
    if (!tx.ok())
        return tx.status();
    return readRegister(tx.db(), ipdSource(), yearCode, period, false, QString());
}

Result<BillRegister> opdRegister(db::Tx& tx, int yearCode, const RegisterPeriod& period)
{
    if (!tx.ok())
        return tx.status();
    return readRegister(tx.db(), opdSource(), yearCode, period, false, QString());
}

Result<BillRegister> opdDoctorRegister(QSqlDatabase db, int yearCode, const RegisterPeriod& period,
                                       const QString& doctor)
{
    return readRegister(db, opdSource(), yearCode, period, true, doctor);
}

QString registerAmountText(double amount)
{
    QString text = QString::number(money::round(amount), 'f', 2);
    if (text.endsWith(QLatin1String(".00")))
        text.chop(3);
    else if (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QList<QStringList> registerGrid(const BillRegister& reg)
{
    QList<QStringList> rows;
    QStringList heading{QStringLiteral("SL")};
    heading << reg.fixedHeadings;
    // Each head reads whole ("DRESSING", not "DRESSI"): the grid and the workbook widen
    // their columns to it.
    heading << reg.heads;
    heading << QStringLiteral("TOTAL") << reg.afterTotalHeadings;
    rows << heading;

    const int width = int(heading.size());
    auto emptyRow = [&] {
        QStringList row;
        row.reserve(width);
        row << QString::number(rows.size());
        while (row.size() < width)
            row << QString();
        return row;
    };
    for (const RegisterBill& b : reg.bills) {
        QStringList row{QString::number(rows.size())};
        row.reserve(width);
        row << b.cells;
        for (const std::optional<double>& a : b.amounts)
            row << (a ? registerAmountText(*a) : QString());
        row << registerAmountText(b.total);
        for (const std::optional<double>& a : b.afterTotal)
            row << (a ? registerAmountText(*a) : QString());
        rows << row;
    }
    rows << emptyRow();
    QStringList total = emptyRow();
    total[1] = QStringLiteral("TOTAL");
    const int firstHead = 1 + int(reg.fixedHeadings.size());
    for (int h = 0; h < reg.columnTotals.size(); ++h)
        total[firstHead + h] = registerAmountText(reg.columnTotals[h]);
    const int totalColumn = firstHead + int(reg.heads.size());
    if (!reg.bills.isEmpty()) {
        total[totalColumn] = registerAmountText(reg.grandTotal);
        for (int c = 0; c < reg.afterTotalSums.size(); ++c)
            total[totalColumn + 1 + c] = registerAmountText(reg.afterTotalSums[c]);
    }
    rows << total;
    QStringList end = emptyRow();
    end[1] = QStringLiteral("END");
    rows << end;
    return rows;
}

} // namespace hospital
