#include "accounts/posting/document_story.h"

#include "accounts/posting/posting.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"

#include <algorithm>

namespace story {

namespace {

db::TableRef yearTable(int yearCode, const QString& base) { return db::TableRef::year(yearCode, base); }

// One of the kind's own tables: the year's, or the fixed one of that name.
db::TableRef kindTable(int yearCode, const Kind& kind, const QString& base)
{
    return kind.fixedTables ? db::TableRef::fixed(base) : yearTable(yearCode, base);
}

// The declared columns of a year table, by their declared names.
QStringList declaredColumns(const db::TableRef& table)
{
    QStringList out;
    if (table.layout())
        for (const auto& c : table.layout()->columns)
            out << c.name;
    return out;
}

// The columns a snapshot leaves out: the time of day a save stamps, and what receipts
// and vouchers paid on the document since, which they write on its row in place. No
// register reads them from a snapshot, and they would make an unchanged re-save look
// like a change.
const char* const NotKept[] = {"TIME", "payment", "dues", "VCH_PAID", "BILL_PAID"};

// Each kept column as a snapshot holds it: a text without its blanks, and none for an
// empty one, as every reader takes a blank, empty or missing text alike.
QStringList keptColumns(const db::TableRef& table)
{
    QStringList out;
    if (!table.layout())
        return out;
    for (const auto& c : table.layout()->columns) {
        if (std::any_of(std::begin(NotKept), std::end(NotKept),
                        [&](const char* n) { return c.name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; }))
            continue;
        out << c.name;
    }
    return out;
}

bool isText(const db::TableRef& table, const QString& column)
{
    if (table.layout())
        for (const auto& c : table.layout()->columns)
            if (c.name == column)
                return c.type == schema::Type::Text || c.type == schema::Type::Memo;
    return false;
}

QString quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

// A row of the table as one JSON object of its declared columns. A function takes a
// bounded number of arguments, so the object is made in parts and merged.
QString jsonRow(const db::TableRef& table)
{
    const QStringList columns = keptColumns(table);
    QStringList parts;
    for (qsizetype at = 0; at < columns.size(); at += 40) {
        QStringList pairs;
        for (const QString& c : columns.mid(at, 40))
            pairs << QLatin1Char('\'') + c + QStringLiteral("', ")
                         + (isText(table, c) ? QStringLiteral("NULLIF(TRIM(%1), '')").arg(quoted(c)) : quoted(c));
        parts << QStringLiteral("json_object(%1)").arg(pairs.join(QStringLiteral(", ")));
    }
    QString merged = parts.value(0, QStringLiteral("json_object()"));
    for (qsizetype i = 1; i < parts.size(); ++i)
        merged = QStringLiteral("json_patch(%1, %2)").arg(merged, parts[i]);
    return merged;
}

QString countsCondition(const Kind& kind)
{
    return kind.counts.isEmpty() ? QString() : QStringLiteral(" AND (%1)").arg(kind.counts);
}

// The document's counted lines as a JSON array in their stored order, and its totals
// row as a JSON object (NULL without one), as they stand now.
struct Snapshot
{
    QVariant lines, head;
    bool any = false; // whether the document has a counted line or a totals row
};

Result<Snapshot> snapshotOf(QSqlDatabase db, int yearCode, const Kind& kind, qint64 docNo)
{
    const db::TableRef lines = kindTable(yearCode, kind, kind.lines);
    const db::TableRef totals = kindTable(yearCode, kind, kind.totals);
    const auto row = db::query(
        db,
        QStringLiteral("SELECT (SELECT json_group_array(json(J)) FROM (SELECT %1 AS J FROM %2 WHERE %3 = ?%4 "
                       "ORDER BY rowid)), (SELECT %5 FROM %6 WHERE %3 = ?%4 ORDER BY rowid LIMIT 1), "
                       "(SELECT COUNT(*) FROM %2 WHERE %3 = ?%4)")
            .arg(jsonRow(lines), lines.sqlName(), quoted(kind.number), countsCondition(kind), jsonRow(totals),
                 totals.sqlName()),
        {docNo, docNo, docNo});
    if (!row)
        return row.status();
    Snapshot s;
    if (row->isEmpty())
        return s;
    const QSqlRecord& r = row->first();
    s.lines = r.value(0).isNull() ? QVariant(QStringLiteral("[]")) : r.value(0);
    s.head = r.value(1);
    s.any = r.value(2).toLongLong() > 0 || !s.head.isNull();
    return s;
}

// The document's own date: its lines' date, else its totals row's.
Result<QDate> documentDate(QSqlDatabase db, int yearCode, const Kind& kind, qint64 docNo)
{
    const auto day = db::scalar(db,
                                QStringLiteral("SELECT COALESCE((SELECT MAX(%1) FROM %2 WHERE %3 = ?), "
                                               "(SELECT MAX(BILL_DT) FROM %4 WHERE %3 = ?))")
                                    .arg(quoted(kind.date), kindTable(yearCode, kind, kind.lines).sqlName(),
                                         quoted(kind.number), kindTable(yearCode, kind, kind.totals).sqlName()),
                                {docNo, docNo});
    if (!day)
        return day.status();
    return numtext::fromAnyText(day->toString());
}

struct LastAct
{
    qint64 id = 0;
    QDate day;
    QString mark;
    QString lines, head;
};

Result<std::optional<LastAct>> lastAct(QSqlDatabase db, int yearCode, const Kind& kind, qint64 docNo)
{
    const auto rows = db::query(db,
                                QStringLiteral("SELECT rowid, ACT_DT, ACT, LINES, HEAD FROM %1 WHERE KIND = ? AND "
                                               "DOC_NO = ? ORDER BY rowid DESC LIMIT 1")
                                    .arg(yearTable(yearCode, StoryTable).sqlName()),
                                {kind.name(), docNo});
    if (!rows)
        return rows.status();
    if (rows->isEmpty())
        return std::optional<LastAct>{};
    const QSqlRecord& r = rows->first();
    return std::optional<LastAct>{LastAct{r.value(0).toLongLong(), numtext::fromAnyText(r.value(1).toString()),
                                          r.value(2).toString().trimmed(), r.value(3).toString(),
                                          r.value(4).toString()}};
}

Status insertAct(db::Tx& tx, int yearCode, const Kind& kind, qint64 docNo, const QDate& day, const QString& mark,
                 const Snapshot& s)
{
    const auto put = db::exec(tx.db(),
                              QStringLiteral("INSERT INTO %1 (KIND, DOC_NO, ACT_DT, ACT, LINES, HEAD) VALUES "
                                             "(?, ?, ?, ?, ?, ?)")
                                  .arg(yearTable(yearCode, StoryTable).sqlName()),
                              {kind.name(), docNo, numtext::isoText(day), mark, s.lines, s.head});
    return put ? Status::success(*put) : put.status();
}

} // namespace

Kind opdKind()
{
    return {QStringLiteral("SALES"), QStringLiteral("DSALE"), QStringLiteral("BILL_NO"), QStringLiteral("BILL_DT"),
            QStringLiteral("TRIM(IFNULL(BREMARK, '')) NOT IN ('CANCEL', 'CANCELLED')")};
}

Kind ipdKind()
{
    return {QStringLiteral("NFEE"), QStringLiteral("FEESALE"), QStringLiteral("BILL_NO"), QStringLiteral("BLDate"),
            QStringLiteral("TRIM(IFNULL(BREMARK, '')) NOT IN ('CANCEL', 'CANCELLED')"), QStringLiteral("CANCEL")};
}

Kind tradingKind(const QString& lines, const QString& totals) { return {lines, totals}; }

Kind olderReturnKind(const QString& lines, const QString& totals)
{
    Kind k{lines, totals};
    k.fixedTables = true;
    return k;
}

QString Kind::name() const { return fixedTables ? QStringLiteral("FIXED ") + lines : lines; }

Result<Before> open(QSqlDatabase db, int yearCode, const Kind& kind, qint64 docNo)
{
    const auto last = lastAct(db, yearCode, kind, docNo);
    if (!last)
        return last.status();
    if (last->has_value())
        return Before{};
    const auto now = snapshotOf(db, yearCode, kind, docNo);
    if (!now)
        return now.status();
    if (!now->any)
        return Before{};
    const auto day = documentDate(db, yearCode, kind, docNo);
    if (!day)
        return day.status();
    return Before{true, now->lines.toString(), now->head.toString(), *day};
}

Status close(db::Tx& tx, int yearCode, const Kind& kind, qint64 docNo, const Before& before, Act act)
{
    auto now = snapshotOf(tx.db(), yearCode, kind, docNo);
    if (!now)
        return now.status();
    if (before.untold) {
        if (act == Act::Saved && before.lines == now->lines.toString() && before.head == now->head.toString())
            return Status::success();
        Snapshot stood;
        stood.lines = before.lines;
        stood.head = before.head.isEmpty() ? QVariant() : QVariant(before.head);
        if (Status s = insertAct(tx, yearCode, kind, docNo, before.day, QString(), stood); !s)
            return s;
    }
    const auto last = lastAct(tx.db(), yearCode, kind, docNo);
    if (!last)
        return last.status();
    if (!last->has_value()) {
        // A document never told: a save is its first act, on its own date; a cancel or
        // delete of a document with no story leaves it reading as it stands.
        if (act != Act::Saved || !now->any)
            return Status::success();
        const auto day = documentDate(tx.db(), yearCode, kind, docNo);
        if (!day)
            return day.status();
        return insertAct(tx, yearCode, kind, docNo, *day, QString(), *now);
    }
    const LastAct& prior = **last;
    if (act == Act::Saved && prior.lines == now->lines.toString() && prior.head == now->head.toString())
        return Status::success();
    const auto own = documentDate(tx.db(), yearCode, kind, docNo);
    if (!own)
        return own.status();
    const QDate notBefore = own->isValid() && *own > prior.day ? *own : prior.day;
    const auto day = accounts::actDay(tx.db(), yearCode, notBefore);
    if (!day)
        return day.status();
    const bool saveAct = prior.mark.isEmpty() || prior.mark == ChangedMark;
    if (act == Act::Saved && saveAct && *day == prior.day) {
        // The same day's change replaces what that day's snapshot held.
        const auto put = db::exec(tx.db(),
                                  QStringLiteral("UPDATE %1 SET LINES = ?, HEAD = ? WHERE rowid = ?")
                                      .arg(yearTable(yearCode, StoryTable).sqlName()),
                                  {now->lines, now->head, prior.id});
        return put ? Status::success(*put) : put.status();
    }
    const QString mark = act == Act::Cancelled ? kind.cancelledMark : act == Act::Deleted ? DeletedMark : ChangedMark;
    return insertAct(tx, yearCode, kind, docNo, *day, mark, *now);
}

Result<QString> readSql(int yearCode, const Kind& kind, const Read& read, const QDate& from, const QDate& to,
                        bool untoldToo)
{
    const db::TableRef story = yearTable(yearCode, StoryTable);
    const QStringList declared = declaredColumns(kindTable(yearCode, kind, read.table));
    // Each column by the name its snapshot keeps (the declared spelling).
    QStringList keys;
    for (const QString& c : read.columns) {
        const auto at = std::find_if(declared.cbegin(), declared.cend(),
                                     [&](const QString& d) { return d.compare(c, Qt::CaseInsensitive) == 0; });
        if (at == declared.cend())
            return Status::failure(QStringLiteral("THE TABLE %1 HAS NO COLUMN %2").arg(read.table, c));
        keys << *at;
    }
    const auto select = [&](bool negated) {
        QStringList out;
        for (int i = 0; i < keys.size(); ++i) {
            const QString& k = keys[i];
            const QString as = QStringLiteral(" AS ") + quoted(read.columns[i]);
            const QString value = QStringLiteral("json_extract(j.value, '$.\"%1\"')").arg(k);
            if (k.compare(read.dateColumn, Qt::CaseInsensitive) == 0)
                out << QStringLiteral("s.ACT_DT") + as;
            else if (read.amounts.contains(k, Qt::CaseInsensitive))
                out << (negated ? QStringLiteral("-") : QString()) + value + as;
            else if (!read.partyColumn.isEmpty() && k.compare(read.partyColumn, Qt::CaseInsensitive) == 0)
                out << QStringLiteral("CASE WHEN s.N > 1 THEN s.ACT || ' ' || IFNULL(%1, '') ELSE %1 END").arg(value)
                           + as;
            else
                out << value + as;
        }
        // The rows of an act come after the acts before it, its own rows before the
        // negated ones of the snapshot it follows.
        out << QStringLiteral("(s.SID * 2 + %1) * 100000 + j.key AS RID").arg(negated ? 1 : 0)
            << QStringLiteral("CASE WHEN s.N > 1 THEN 1 ELSE 0 END AS ACT")
            << QStringLiteral("NULLIF(s.ACT, '') AS ACTW");
        return out.join(QStringLiteral(", "));
    };
    const QString lines = read.heads ? QStringLiteral("HEAD") : QStringLiteral("LINES");
    const QString each = read.heads
                             ? QStringLiteral("json_each(CASE WHEN %1 IS NULL THEN '[]' ELSE json_array(json(%1)) END) j")
                             : QStringLiteral("json_each(%1) j");
    // Each act with the snapshot before it, found through the (KIND, DOC_NO) index, so
    // that a period's acts are read by the day index alone.
    const bool bounded = from.isValid() && to.isValid();
    const QString between = QStringLiteral(" BETWEEN '%1' AND '%2'").arg(numtext::isoText(from), numtext::isoText(to));
    const QString period = bounded ? QStringLiteral(" AND s0.ACT_DT") + between : QString();
    const QString acts =
        QStringLiteral("(SELECT s0.rowid AS SID, s0.DOC_NO, s0.ACT_DT, s0.ACT, s0.%1 AS NOW, p.%1 AS PREV, CASE WHEN "
                       "p.rowid IS NULL THEN 1 ELSE 2 END AS N FROM %2 s0 LEFT JOIN %2 p ON p.rowid = (SELECT "
                       "MAX(q.rowid) FROM %2 q WHERE q.KIND = s0.KIND AND q.DOC_NO = s0.DOC_NO AND q.rowid < s0.rowid) "
                       "WHERE %5s0.KIND = '%3'%4)")
            .arg(lines, story.sqlName(), kind.name(), period,
                 // Over a period the acts are found by the day index, not by the kind's.
                 bounded ? QStringLiteral("+") : QString());
    QStringList plain;
    for (const QString& c : read.columns)
        plain << quoted(c);
    plain << QStringLiteral("RID") << QStringLiteral("ACT") << QStringLiteral("ACTW");
    const QString untold = QStringLiteral("SELECT %1 FROM %2 t WHERE NOT EXISTS (SELECT 1 FROM %3 WHERE KIND = '%4' "
                                          "AND DOC_NO = t.%5)%6")
                               .arg(plain.join(QStringLiteral(", ")), read.asToday, story.sqlName(), kind.name(),
                                    quoted(kind.number),
                                    bounded && untoldToo ? QStringLiteral(" AND t.") + quoted(read.dateColumn) + between : QString());
    return QStringLiteral("(%1 UNION ALL SELECT %2 FROM %3 s, %4 UNION ALL SELECT %5 FROM %3 s, %6 WHERE s.N > 1)")
        .arg(untold, select(false), acts, each.arg(QStringLiteral("s.NOW")), select(true),
             each.arg(QStringLiteral("s.PREV")));
}

} // namespace story
