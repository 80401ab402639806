#include "accounts/posting/document_story.h"

#include "accounts/posting/posting.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/rowreader.h"
#include "db/sql.h"
#include "db/story_json.h"

#include <QHash>

#include <algorithm>

namespace story {

namespace {

db::TableRef yearTable(int yearCode, const QString& base) { return db::TableRef::year(yearCode, base); }

// One of the kind's own tables: the year's, or the fixed one of that name.
db::TableRef kindTable(int yearCode, const Kind& kind, const QString& base)
{
    return kind.fixedTables ? db::TableRef::fixed(base) : yearTable(yearCode, base);
}

// The story table of one of the kind's tables, in the year: its act, its place, then
// the document's own columns as a snapshot keeps them.
db::TableRef storyTable(int yearCode, const Kind& kind, const QString& base)
{
    return yearTable(yearCode, schema::storyTableName(base, kind.fixedTables));
}

// A story table's own columns (after the act and the place), by their declared names.
QList<schema::Column> keptColumns(const db::TableRef& story)
{
    return story.layout() ? story.layout()->columns.mid(schema::StoryKeyColumns) : QList<schema::Column>{};
}

QString quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

// Each kept column of a document table's row as a snapshot holds it: a text without its
// blanks, and none for an empty one, as every reader takes a blank, empty or missing
// text alike.
QStringList keptValues(const db::TableRef& story)
{
    QStringList out;
    for (const schema::Column& c : keptColumns(story))
        out << (c.type == schema::Type::Text || c.type == schema::Type::Memo
                    ? QStringLiteral("NULLIF(TRIM(%1), '')").arg(quoted(c.name))
                    : quoted(c.name));
    return out;
}

QStringList keptNames(const db::TableRef& story)
{
    QStringList out;
    for (const schema::Column& c : keptColumns(story))
        out << quoted(c.name);
    return out;
}

QString countsCondition(const Kind& kind)
{
    return kind.counts.isEmpty() ? QString() : QStringLiteral(" AND (%1)").arg(kind.counts);
}

Status noStory(const QString& base)
{
    return Status::failure(QStringLiteral("THE TABLE %1 KEEPS NO STORY").arg(base));
}

// A statement's text made once for the shape it is made for: a save takes the same few
// shapes every time, and naming and quoting each of a table's columns cost more than
// running the statement. The shapes follow from the declared layouts alone.
template <class Make>
QString madeOnce(const QString& shape, Make make)
{
    thread_local QHash<QString, QString> made;
    auto found = made.constFind(shape);
    if (found != made.constEnd())
        return found.value();
    // Tables named from a year's values are few; a set grown past all of them starts anew.
    if (made.size() >= 512)
        made.clear();
    return made.insert(shape, make()).value();
}

// What tells one statement's shape from another's: its use, the year, the kind, which
// of the kind's tables.
QString shapeOf(const char* use, int yearCode, const Kind& kind, bool head)
{
    return QStringList{QString::fromLatin1(use), QString::number(yearCode), kind.name(), kind.lines, kind.totals,
                       kind.number, kind.counts, head ? QStringLiteral("H") : QStringLiteral("L")}
        .join(QChar(0x1f));
}

// The document's rows a snapshot takes, as it keeps them: its counted lines in their
// stored order, or its totals row.
QString documentRows(int yearCode, const Kind& kind, bool head)
{
    return madeOnce(shapeOf("rows", yearCode, kind, head), [&] {
        const QString base = head ? kind.totals : kind.lines;
        return QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?%4 ORDER BY rowid%5")
            .arg(keptValues(storyTable(yearCode, kind, base)).join(QStringLiteral(", ")),
                 kindTable(yearCode, kind, base).sqlName(), quoted(kind.number), head ? QString() : countsCondition(kind),
                 head ? QStringLiteral(" LIMIT 1") : QString());
    });
}

// The document's counted lines as a JSON array in their stored order, and its totals
// row as a JSON object (NULL without one), as they stand now: what a document without
// a story held before a store's act, kept until the act is told.
struct Snapshot
{
    QVariant lines, head;
};

// A row of the table as one JSON object of the columns a snapshot keeps. A function
// takes a bounded number of arguments, so the object is made in parts and merged.
QString jsonRow(const db::TableRef& story)
{
    const QStringList names = keptNames(story), values = keptValues(story);
    QStringList parts;
    for (qsizetype at = 0; at < names.size(); at += 40) {
        QStringList pairs;
        for (qsizetype i = at; i < std::min(at + 40, names.size()); ++i)
            pairs << QLatin1Char('\'') + keptColumns(story)[i].name + QStringLiteral("', ") + values[i];
        parts << QStringLiteral("json_object(%1)").arg(pairs.join(QStringLiteral(", ")));
    }
    QString merged = parts.value(0, QStringLiteral("json_object()"));
    for (qsizetype i = 1; i < parts.size(); ++i)
        merged = QStringLiteral("json_patch(%1, %2)").arg(merged, parts[i]);
    return merged;
}

Result<Snapshot> jsonSnapshot(QSqlDatabase db, int yearCode, const Kind& kind, qint64 docNo)
{
    const db::TableRef lines = kindTable(yearCode, kind, kind.lines);
    const db::TableRef totals = kindTable(yearCode, kind, kind.totals);
    const auto row = db::query(
        db,
        QStringLiteral("SELECT (SELECT json_group_array(json(J)) FROM (SELECT %1 AS J FROM %2 WHERE %3 = ?%4 "
                       "ORDER BY rowid)), (SELECT %5 FROM %6 WHERE %3 = ? ORDER BY rowid LIMIT 1)")
            .arg(jsonRow(storyTable(yearCode, kind, kind.lines)), lines.sqlName(), quoted(kind.number), countsCondition(kind),
                 jsonRow(storyTable(yearCode, kind, kind.totals)), totals.sqlName()),
        {docNo, docNo});
    if (!row)
        return row.status();
    Snapshot s;
    if (row->isEmpty())
        return s;
    const QSqlRecord& r = row->first();
    s.lines = r.value(0).isNull() ? QVariant(QStringLiteral("[]")) : r.value(0);
    s.head = r.value(1);
    return s;
}

// Whether the document has a counted line or a totals row.
Result<bool> hasRows(QSqlDatabase db, int yearCode, const Kind& kind, qint64 docNo)
{
    const QString sql = madeOnce(shapeOf("any", yearCode, kind, false), [&] {
        return QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE %2 = ?%3) OR EXISTS (SELECT 1 FROM %4 WHERE %2 = ?)")
            .arg(kindTable(yearCode, kind, kind.lines).sqlName(), quoted(kind.number), countsCondition(kind),
                 kindTable(yearCode, kind, kind.totals).sqlName());
    });
    const auto any = db::scalar(db, sql, {docNo, docNo});
    if (!any)
        return any.status();
    return any->toLongLong() != 0;
}

// The document's own date: its lines' date, else its totals row's.
Result<QDate> documentDate(QSqlDatabase db, int yearCode, const Kind& kind, qint64 docNo)
{
    const QString sql = madeOnce(shapeOf("date", yearCode, kind, false), [&] {
        return QStringLiteral("SELECT COALESCE((SELECT MAX(%1) FROM %2 WHERE %3 = ?), (SELECT MAX(BILL_DT) FROM %4 WHERE "
                              "%3 = ?))")
            .arg(quoted(kind.date), kindTable(yearCode, kind, kind.lines).sqlName(), quoted(kind.number),
                 kindTable(yearCode, kind, kind.totals).sqlName());
    });
    const auto day = db::scalar(db, sql, {docNo, docNo});
    if (!day)
        return day.status();
    return numtext::fromAnyText(day->toString());
}

struct LastAct
{
    qint64 id = 0;
    QDate day;
    QString mark;
};

Result<std::optional<LastAct>> lastAct(QSqlDatabase db, int yearCode, const Kind& kind, qint64 docNo)
{
    const auto rows = db::query(db,
                                QStringLiteral("SELECT rowid, ACT_DT, ACT FROM %1 WHERE KIND = ? AND DOC_NO = ? "
                                               "ORDER BY rowid DESC LIMIT 1")
                                    .arg(yearTable(yearCode, StoryTable).sqlName()),
                                {kind.name(), docNo});
    if (!rows)
        return rows.status();
    if (rows->isEmpty())
        return std::optional<LastAct>{};
    const QSqlRecord& r = rows->first();
    return std::optional<LastAct>{
        LastAct{r.value(0).toLongLong(), numtext::fromAnyText(r.value(1).toString()), r.value(2).toString().trimmed()}};
}

// The rows of a statement of `width` columns.
Result<QList<QVariantList>> rowsRead(QSqlDatabase db, const QString& sql, const QVariantList& values, qsizetype width)
{
    db::RowReader q(db);
    if (Status s = q.prepare(sql, values); !s)
        return s;
    QList<QVariantList> out;
    while (q.next()) {
        QVariantList row;
        for (int c = 0; c < width; ++c)
            row << q.value(c);
        out << row;
    }
    if (Status s = q.status(); !s)
        return s;
    return out;
}

// Whether the document holds now what the act's snapshot holds.
Result<bool> sameAsAct(QSqlDatabase db, int yearCode, const Kind& kind, qint64 docNo, qint64 actId)
{
    for (const bool head : {false, true}) {
        const db::TableRef story = storyTable(yearCode, kind, head ? kind.totals : kind.lines);
        const qsizetype width = keptColumns(story).size();
        const auto now = rowsRead(db, documentRows(yearCode, kind, head), {docNo}, width);
        if (!now)
            return now.status();
        const auto kept = rowsRead(db,
                                   QStringLiteral("SELECT %1 FROM %2 WHERE ACT_ID = ? ORDER BY SEQ")
                                       .arg(keptNames(story).join(QStringLiteral(", ")), story.sqlName()),
                                   {actId}, width);
        if (!kept)
            return kept.status();
        if (*now != *kept)
            return false;
    }
    return true;
}

// The copy of the document's rows as they stand now into an act's snapshot, binding the
// act, then the document's number (twice for the lines). A line's place is the count of the counted
// lines stored before it, found by the number's index: a numbering over the lines
// (ROW_NUMBER) had SQLite buffer every copied row once more. The totals row is the
// snapshot's only one.
QString keepRowsSql(int yearCode, const Kind& kind, bool head)
{
    return madeOnce(shapeOf("keep", yearCode, kind, head), [&] {
        const QString base = head ? kind.totals : kind.lines;
        const db::TableRef story = storyTable(yearCode, kind, base);
        const QString table = kindTable(yearCode, kind, base).sqlName();
        const QString number = quoted(kind.number);
        const QString place =
            head ? QStringLiteral("0")
                 : QStringLiteral("(SELECT COUNT(*) FROM %1 p WHERE p.%2 = ? AND p.rowid < t.rowid%3)")
                       .arg(table, number, countsCondition(kind));
        return QStringLiteral("INSERT INTO %1 (ACT_ID, SEQ, %2) SELECT ?, %3, %4 FROM %5 t WHERE t.%6 = ?%7 ORDER BY "
                              "t.rowid%8")
            .arg(story.sqlName(), keptNames(story).join(QStringLiteral(", ")), place,
                 keptValues(story).join(QStringLiteral(", ")), table, number, head ? QString() : countsCondition(kind),
                 head ? QStringLiteral(" LIMIT 1") : QString());
    });
}

// The document's rows as they stand now into the act's snapshot.
Status keepRows(db::Tx& tx, int yearCode, const Kind& kind, qint64 docNo, qint64 actId)
{
    for (const bool head : {false, true}) {
        const auto put = db::exec(tx, keepRowsSql(yearCode, kind, head),
                                  head ? QVariantList{actId, docNo} : QVariantList{actId, docNo, docNo});
        if (!put)
            return put.status().prefixed(storyTable(yearCode, kind, head ? kind.totals : kind.lines).name() +
                                         QStringLiteral(": "));
    }
    return Status::success();
}

// A snapshot kept as JSON (a document read before its first told act) into the act's.
Status keepJson(db::Tx& tx, int yearCode, const Kind& kind, qint64 actId, const QString& lines, const QString& head)
{
    for (const bool isHead : {false, true}) {
        const db::TableRef story = storyTable(yearCode, kind, isHead ? kind.totals : kind.lines);
        const auto put = db::exec(tx, 
                                  QStringLiteral("INSERT INTO %1 (ACT_ID, SEQ, %2) %3")
                                      .arg(story.sqlName(), keptNames(story).join(QStringLiteral(", ")),
                                           storyjson::rowsOf(*story.layout(), QStringLiteral("?"), QStringLiteral("?"))),
                                  {actId, isHead ? (head.isEmpty() ? QStringLiteral("[]") : QLatin1Char('[') + head + QLatin1Char(']'))
                                                 : (lines.isEmpty() ? QStringLiteral("[]") : lines)});
        if (!put)
            return put.status().prefixed(story.name() + QStringLiteral(": "));
    }
    return Status::success();
}

Status forgetRows(db::Tx& tx, int yearCode, const Kind& kind, qint64 actId)
{
    for (const QString& base : {kind.lines, kind.totals}) {
        const auto gone = db::exec(tx, 
                                   QStringLiteral("DELETE FROM %1 WHERE ACT_ID = ?").arg(storyTable(yearCode, kind, base).sqlName()),
                                   {actId});
        if (!gone)
            return gone.status();
    }
    return Status::success();
}

// A new act of the document on `day`, after the act `prior` (0: its first); its rowid.
Result<qint64> insertAct(db::Tx& tx, int yearCode, const Kind& kind, qint64 docNo, const QDate& day, const QString& mark,
                         qint64 prior = 0)
{
    const auto put = db::exec(tx, 
                              QStringLiteral("INSERT INTO %1 (KIND, DOC_NO, ACT_DT, ACT, PREV_ID) VALUES (?, ?, ?, ?, ?)")
                                  .arg(yearTable(yearCode, StoryTable).sqlName()),
                              {kind.name(), docNo, numtext::isoText(day), mark,
                               prior > 0 ? QVariant(prior) : QVariant(QMetaType::fromType<qint64>())});
    if (!put)
        return put.status();
    const auto id = db::scalar(tx.db(), QStringLiteral("SELECT last_insert_rowid()"));
    if (!id)
        return id.status();
    return id->toLongLong();
}

// Both of the kind's tables keep a story.
Status told(int yearCode, const Kind& kind)
{
    for (const QString& base : {kind.lines, kind.totals})
        if (!storyTable(yearCode, kind, base).valid())
            return noStory(base);
    return Status::success();
}

// The kind's own tables as the document guard reads a document's rows.
docguard::Kind guardKind(int yearCode, const Kind& kind)
{
    docguard::Kind out;
    out.what = kind.name();
    out.parts = {{kindTable(yearCode, kind, kind.lines), kind.number}, {kindTable(yearCode, kind, kind.totals), kind.number}};
    return out;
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
    if (Status s = told(yearCode, kind); !s)
        return s;
    Before before;
    const auto stored = docguard::timedRows(db, guardKind(yearCode, kind), docNo);
    if (!stored)
        return stored.status();
    before.stored = *stored;
    const auto last = lastAct(db, yearCode, kind, docNo);
    if (!last)
        return last.status();
    if (last->has_value())
        return before;
    const auto any = hasRows(db, yearCode, kind, docNo);
    if (!any)
        return any.status();
    if (!*any)
        return before;
    const auto now = jsonSnapshot(db, yearCode, kind, docNo);
    if (!now)
        return now.status();
    const auto day = documentDate(db, yearCode, kind, docNo);
    if (!day)
        return day.status();
    before.untold = true;
    before.lines = now->lines.toString();
    before.head = now->head.toString();
    before.day = *day;
    return before;
}

Status close(db::Tx& tx, int yearCode, const Kind& kind, qint64 docNo, const Before& before, Act act)
{
    if (Status s = told(yearCode, kind); !s)
        return s;
    if (act == Act::Saved)
        if (Status s = docguard::keepTimeWhenUnchanged(tx, guardKind(yearCode, kind), docNo, before.stored); !s)
            return s;
    if (before.untold) {
        if (act == Act::Saved) {
            const auto now = jsonSnapshot(tx.db(), yearCode, kind, docNo);
            if (!now)
                return now.status();
            if (before.lines == now->lines.toString() && before.head == now->head.toString())
                return Status::success();
        }
        const auto stood = insertAct(tx, yearCode, kind, docNo, before.day, QString());
        if (!stood)
            return stood.status();
        if (Status s = keepJson(tx, yearCode, kind, *stood, before.lines, before.head); !s)
            return s;
    }
    const auto last = lastAct(tx.db(), yearCode, kind, docNo);
    if (!last)
        return last.status();
    if (!last->has_value()) {
        // A document never told: a save is its first act, on its own date; a cancel or
        // delete of a document with no story leaves it reading as it stands.
        if (act != Act::Saved)
            return Status::success();
        const auto any = hasRows(tx.db(), yearCode, kind, docNo);
        if (!any)
            return any.status();
        if (!*any)
            return Status::success();
        const auto day = documentDate(tx.db(), yearCode, kind, docNo);
        if (!day)
            return day.status();
        const auto first = insertAct(tx, yearCode, kind, docNo, *day, QString());
        if (!first)
            return first.status();
        return keepRows(tx, yearCode, kind, docNo, *first);
    }
    const LastAct& prior = **last;
    if (act == Act::Saved) {
        const auto same = sameAsAct(tx.db(), yearCode, kind, docNo, prior.id);
        if (!same)
            return same.status();
        if (*same)
            return Status::success();
    }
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
        if (Status s = forgetRows(tx, yearCode, kind, prior.id); !s)
            return s;
        return keepRows(tx, yearCode, kind, docNo, prior.id);
    }
    const QString mark = act == Act::Cancelled ? kind.cancelledMark : act == Act::Deleted ? DeletedMark : ChangedMark;
    const auto next = insertAct(tx, yearCode, kind, docNo, *day, mark, prior.id);
    if (!next)
        return next.status();
    return keepRows(tx, yearCode, kind, docNo, *next);
}

Result<QString> readSql(int yearCode, const Kind& kind, const Read& read, const QDate& from, const QDate& to,
                        bool untoldToo)
{
    if (Status s = told(yearCode, kind); !s)
        return s;
    const db::TableRef story = yearTable(yearCode, StoryTable);
    const db::TableRef kept = storyTable(yearCode, kind, read.table);
    if (!kept.valid())
        return noStory(read.table);
    const db::TableRef document = kindTable(yearCode, kind, read.table);
    // Each column by the name its snapshot keeps (the declared spelling); a declared
    // column a snapshot leaves out reads as none.
    QStringList keys;
    for (const QString& c : read.columns) {
        if (!document.layout() || document.layout()->indexOf(c) < 0)
            return Status::failure(QStringLiteral("THE TABLE %1 HAS NO COLUMN %2").arg(read.table, c));
        const int at = kept.layout()->indexOf(c);
        keys << (at < 0 ? QString() : kept.layout()->columns[at].name);
    }
    const auto select = [&](bool negated) {
        QStringList out;
        for (int i = 0; i < keys.size(); ++i) {
            const QString& k = keys[i];
            const QString as = QStringLiteral(" AS ") + quoted(read.columns[i]);
            const QString value = k.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("+l.") + quoted(k);
            if (read.columns[i].compare(read.dateColumn, Qt::CaseInsensitive) == 0)
                out << QStringLiteral("+s.ACT_DT") + as;
            else if (!k.isEmpty() && read.amounts.contains(k, Qt::CaseInsensitive))
                out << (negated ? QStringLiteral("-l.") + quoted(k) : value) + as;
            else if (!read.partyColumn.isEmpty() && read.columns[i].compare(read.partyColumn, Qt::CaseInsensitive) == 0)
                out << QStringLiteral("CASE WHEN s.PID IS NOT NULL THEN s.ACT || ' ' || IFNULL(%1, '') ELSE %1 END")
                               .arg(value)
                           + as;
            else
                out << value + as;
        }
        // The rows of an act come after the acts before it, its own rows before the
        // negated ones of the snapshot it follows.
        out << QStringLiteral("(s.SID * 2 + %1) * 100000 + l.SEQ AS RID").arg(negated ? 1 : 0)
            << QStringLiteral("CASE WHEN s.PID IS NOT NULL THEN 1 ELSE 0 END AS ACT")
            << QStringLiteral("NULLIF(s.ACT, '') AS ACTW");
        return out.join(QStringLiteral(", "));
    };
    // Each act with the act before it, which it names, so that a period's acts are read
    // by the day index alone; each act's rows by its key.
    const bool bounded = from.isValid() && to.isValid();
    const QString between = QStringLiteral(" BETWEEN '%1' AND '%2'").arg(numtext::isoText(from), numtext::isoText(to));
    const QString period = bounded ? QStringLiteral(" AND s0.ACT_DT") + between : QString();
    const QString acts =
        QStringLiteral("(SELECT s0.rowid AS SID, s0.DOC_NO, s0.ACT_DT, s0.ACT, s0.PREV_ID AS PID FROM %1 s0 "
                       "WHERE %4s0.KIND = '%2'%3)")
            .arg(story.sqlName(), kind.name(), period,
                 // Over a period the acts are found by the day index, not by the kind's.
                 bounded ? QStringLiteral("+") : QString());
    // Every column of the untold arm is read without its table column's affinity (the
    // unary plus), as the story's arms read theirs, so that all arms agree and SQLite
    // reads the union as part of the register's own statement, not as a subquery whose
    // every row it copies out first.
    QStringList untoldColumns = read.columns;
    untoldColumns << QStringLiteral("RID") << QStringLiteral("ACT") << QStringLiteral("ACTW");
    QStringList plain;
    for (const QString& c : untoldColumns)
        plain << QStringLiteral("+%1 AS %1").arg(quoted(c));
    const QString untold = QStringLiteral("SELECT %1 FROM %2 t WHERE NOT EXISTS (SELECT 1 FROM %3 WHERE KIND = '%4' "
                                          "AND DOC_NO = t.%5)%6")
                               .arg(plain.join(QStringLiteral(", ")), read.asToday, story.sqlName(), kind.name(),
                                    quoted(kind.number),
                                    bounded && untoldToo ? QStringLiteral(" AND t.") + quoted(read.dateColumn) + between : QString());
    return QStringLiteral("(%1 UNION ALL SELECT %2 FROM %3 s JOIN %4 l ON l.ACT_ID = s.SID UNION ALL SELECT %5 FROM "
                          "%3 s JOIN %4 l ON l.ACT_ID = s.PID)")
        .arg(untold, select(false), acts, kept.sqlName(), select(true));
}

} // namespace story
