/*
 * Builds a register in stages and then lays it out as rows of text. A Source names the tables and
 * columns of one kind, and Statements resolves them and puts them into the SQL. markedRegister()
 * marks the heads met in the period and passes on to readRegister(), which reads heads, bills and
 * lines and adds them up; the register of one doctor goes to readRegister() directly. Sums stay in
 * whole paise until the end, so no rounding error builds up. registerGrid() works on the finished
 * value alone and needs no database.
 */
#include "hospital/bill_register.h"

#include "core/money.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"

#include <QHash>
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
    // The two lists run in parallel: heading n stands over column n. The bill column must be among
    // fixedColumns, since readRegister() finds the bill number by its place there.
    QStringList fixedColumns, fixedHeadings;
    // Spelled exactly as in fixedColumns, because the match is by text; a column not listed here
    // shows its stored text unchanged.
    QStringList dateColumns; // the fixed columns that hold dates
    QString headName;        // the heads' name column
};

Source ipdSource()
{
    // The values follow the field order of Source. Neighbouring fields are often plain strings, so
    // two swapped ones still compile. The empty text is the doctor: these bills cannot be narrowed
    // by one.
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
            QStringLiteral("FEENAME")};
}

Source opdSource()
{
    // DCLASS fills the doctor's place that ipdSource() leaves empty, which lets readRegister()
    // narrow these bills to one doctor.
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
            QStringLiteral("SG_NAME")};
}

// The statements of one register, its names checked against the schema.
class Statements
{
public:
    Statements(int yearCode, const Source& s) : m_source(s)
    {
        const db::TableRef lines = db::TableRef::year(yearCode, s.linesTable);
        const db::TableRef heads = db::TableRef::year(yearCode, s.headsTable);
        m_names.insert(QStringLiteral("lines"), lines.sqlName());
        m_names.insert(QStringLiteral("heads"), heads.sqlName());
        // A column is its own key, so {BILL_NO} stands for that column of the lines table. One
        // that comes twice, by its role and again among the fixed columns, just overwrites its own
        // entry. An empty name is a role the register does not have.
        for (const QString& c : QStringList{s.bill, s.date, s.name, s.amount, s.doctor} + s.fixedColumns)
            if (!c.isEmpty())
                take(lines, c, c);
        // The heads' columns get keys by role: in the IPD register both tables have a FEENAME, and
        // under one key the second would overwrite the first.
        take(heads, s.headName, QStringLiteral("head"));
        take(heads, QStringLiteral("RPT_V"), QStringLiteral("mark"));
    }

    const Status& status() const { return m_status; }

    // The statement with its {names} put in.
    QString sql(QString text) const
    {
        // The hash has no fixed order, and none is needed: the braces are part of the search, so
        // {head} is not found inside {heads}. A key that is not in the hash stays in the text as
        // it is.
        for (auto it = m_names.cbegin(); it != m_names.cend(); ++it)
            text.replace(QLatin1Char('{') + it.key() + QLatin1Char('}'), it.value());
        return text;
    }

    // The period's lines: the condition on the lines table `l`, its values first.
    QString periodCondition(bool byDoctor) const
    {
        // The placeholders are from, to and then the doctor, and the bound values must come in
        // that order.
        QString c = QStringLiteral("l.{%1} BETWEEN ? AND ?").arg(m_source.date);
        if (byDoctor)
            c += QStringLiteral(" AND l.{%1} = ?").arg(m_source.doctor);
        return sql(c);
    }

private:
    void take(const db::TableRef& table, const QString& column, const QString& key)
    {
        // A failed column does not stop the constructor, and the first failure is the one kept.
        // Callers check status() before they use sql(), as the key of a failed column would be
        // left in the statement.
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
    // A Null bound keeps BETWEEN from being true for any row, so an invalid day gives an empty
    // result and not an error.
    return {bound(p.from), bound(p.to)};
}

// The heads: one per name as the database compares names, in name order. `marked`
// takes only the heads the register marked.
QString headsQuery(bool marked)
{
    // Spellings that differ only in case, such as "X-Ray" and "X-RAY", fall into one group, and
    // MIN picks the one shown. This grouping has to agree with nocaseKey(), or lines would miss
    // their head.
    return QStringLiteral("SELECT MIN(h.{head}) AS HEAD FROM {heads} h WHERE h.{head} IS NOT NULL%1 "
                          "GROUP BY h.{head} COLLATE NOCASE ORDER BY HEAD COLLATE NOCASE")
        .arg(marked ? QStringLiteral(" AND h.{mark} > 0") : QString());
}

// A name as the database's NOCASE comparison sees it, the comparison the marking and
// the heads' grouping use: the ASCII letters A to Z fold to lower case, every other
// character stays as it is.
QString nocaseKey(QString name)
{
    // QString::toLower() would not do here: it also folds letters such as "Ä", which NOCASE leaves
    // alone, so two heads of the query could end up under one key.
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
        // Text that is no ISO date is shown as it is stored, so the entry stays visible.
        return d.isValid() ? numtext::dashText(d) : text;
    }
    return text;
}

qint64 wholeRupees(qint64 paise)
{
    // 250 paise are 2.5 rupees and give 2; 350 paise are 3.5 and give 4.
    return qint64(numtext::roundHalfEven(double(paise) / 100.0));
}

// Reads the heads and the bills of the period; the marks are set before.
Result<BillRegister> readRegister(QSqlDatabase db, const Source& source, const Statements& st,
                                  const RegisterPeriod& period, bool marked, const QString& doctor)
{
    const bool byDoctor = !doctor.trimmed().isEmpty();
    QVariantList values = periodValues(period);
    // Bound as given, outer blanks included; the trimming above only decides whether there is a
    // doctor to narrow by.
    if (byDoctor)
        values << doctor;

    BillRegister reg = registerFrame(source.kind, period);
    reg.doctor = byDoctor ? doctor : QString();

    const auto heads = db::query(db, st.sql(headsQuery(marked)));
    if (!heads)
        return heads.status();
    QHash<QString, int> headIndex;
    for (const QSqlRecord& r : *heads) {
        // The size before the append is the position the head is about to take in reg.heads.
        headIndex.insert(nocaseKey(r.value(0).toString()), int(reg.heads.size()));
        reg.heads << r.value(0).toString();
    }

    // Each bill's fixed cells come from its first line.
    QStringList fixed;
    for (const QString& c : source.fixedColumns)
        fixed << QStringLiteral("l.{%1}").arg(c);
    // The inner SELECT takes the lowest rowid of each bill among the lines that meet the period
    // and the doctor, so a bill comes once. The conditions stand in the inner SELECT alone, so the
    // values are bound once.
    const auto bills = db::query(
        db,
        st.sql(QStringLiteral("SELECT %1 FROM {lines} l WHERE l.rowid IN (SELECT MIN(l.rowid) FROM {lines} l WHERE %2 "
                              "GROUP BY l.{%3}) ORDER BY l.{%3}")
                   .arg(fixed.join(QStringLiteral(", ")), st.periodCondition(byDoctor), source.bill)),
        values);
    if (!bills)
        return bills.status();
    const int billColumn = int(source.fixedColumns.indexOf(source.bill));
    QHash<qint64, int> billIndex;
    for (const QSqlRecord& r : *bills) {
        RegisterBill b;
        b.billNo = r.value(billColumn).toLongLong();
        for (int c = 0; c < source.fixedColumns.size(); ++c)
            b.cells << cellText(r.value(c), source.dateColumns.contains(source.fixedColumns[c]));
        // The new entries are empty optionals; they stay so for heads under which the bill has no
        // line.
        b.amounts.resize(reg.heads.size());
        billIndex.insert(b.billNo, int(reg.bills.size()));
        reg.bills << b;
    }

    // A line goes to the head its name matches as the marking compared it.
    const auto lines = db::query(
        db,
        st.sql(QStringLiteral("SELECT l.{%1}, l.{%2}, l.{%3} FROM {lines} l WHERE %4")
                   .arg(source.bill, source.name, source.amount, st.periodCondition(byDoctor))),
        values);
    if (!lines)
        return lines.status();
    QList<QList<qint64>> paise(reg.bills.size(), QList<qint64>(reg.heads.size(), 0));
    // Tells a sum of zero from no line at all: lines of 100 and -100 under one head show "0",
    // while a head without lines stays blank.
    QList<QList<bool>> placed(reg.bills.size(), QList<bool>(reg.heads.size(), false));
    for (const QSqlRecord& r : *lines) {
        const auto b = billIndex.constFind(r.value(0).toLongLong());
        const auto h = headIndex.constFind(nocaseKey(r.value(1).toString()));
        // A line whose name has no head is left out of the row, column and grand totals alike.
        if (b == billIndex.cend() || h == headIndex.cend())
            continue;
        // Converted line by line, so the adding is done in integers.
        paise[*b][*h] += money::paise(r.value(2).toDouble());
        placed[*b][*h] = true;
    }

    QList<qint64> columnPaise(reg.heads.size(), 0);
    qint64 grandPaise = 0;
    for (int b = 0; b < reg.bills.size(); ++b) {
        qint64 rowPaise = 0;
        for (int h = 0; h < reg.heads.size(); ++h) {
            if (!placed[b][h])
                continue;
            reg.bills[b].amounts[h] = double(paise[b][h]) / 100.0;
            rowPaise += paise[b][h];
            columnPaise[h] += paise[b][h];
        }
        reg.bills[b].total = double(rowPaise) / 100.0;
        grandPaise += rowPaise;
    }
    // Rounding comes after the adding, so the shown columns need not add up to the grand total:
    // two columns of 2.50 show 2 and 2 beside a grand total of 5.
    for (qint64 p : columnPaise)
        reg.columnTotals << wholeRupees(p);
    reg.grandTotal = double(grandPaise) / 100.0;
    return reg;
}

Result<BillRegister> markedRegister(db::Tx& tx, const Source& source, int yearCode, const RegisterPeriod& period,
                                    bool clearFirst)
{
    // The steps build on each other: old marks are cleared before new ones are set, and the heads
    // are read last. All run on the caller's transaction, and nothing here commits it, so after a
    // failure the caller decides what becomes of the marks.
    if (!tx.ok())
        return tx.status();
    const Statements st(yearCode, source);
    if (!st.status())
        return st.status();
    if (clearFirst) {
        if (const auto cleared = db::exec(tx.db(), st.sql(QStringLiteral("UPDATE {heads} SET {mark} = 0"))); !cleared)
            return cleared.status();
    }
    // Marks by name as the database compares names, the heads' own comparison.
    const auto marked = db::exec(
        tx.db(),
        st.sql(QStringLiteral("UPDATE {heads} SET {mark} = 1 WHERE {head} COLLATE NOCASE IN "
                              "(SELECT l.{%1} FROM {lines} l WHERE %2)")
                   .arg(source.name, st.periodCondition(false))),
        periodValues(period));
    if (!marked)
        return marked.status();
    // Read through the same transaction, so that the marks just set are seen.
    return readRegister(tx.db(), source, st, period, true, QString());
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
    return reg;
}

Result<BillRegister> ipdRegister(db::Tx& tx, int yearCode, const RegisterPeriod& period)
{
    return markedRegister(tx, ipdSource(), yearCode, period, false);
}

Result<BillRegister> opdRegister(db::Tx& tx, int yearCode, const RegisterPeriod& period)
{
    return markedRegister(tx, opdSource(), yearCode, period, true);
}

Result<BillRegister> opdDoctorRegister(QSqlDatabase db, int yearCode, const RegisterPeriod& period,
                                       const QString& doctor)
{
    const Source source = opdSource();
    const Statements st(yearCode, source);
    if (!st.status())
        return st.status();
    // Without the mark condition the heads do not depend on what an earlier register marked.
    return readRegister(db, source, st, period, false, doctor);
}

QString registerAmountText(double amount)
{
    QString text = QString::number(money::round(amount), 'f', 2);
    // The order of the tests matters: "250.00" loses three characters and becomes "250", "1234.50"
    // loses one and becomes "1234.5", and "0.05" stays.
    if (text.endsWith(QLatin1String(".00")))
        text.chop(3);
    else if (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    // A negative zero prints as "-0.00" and would be left as "-0".
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QList<QStringList> registerGrid(const BillRegister& reg)
{
    QList<QStringList> rows;
    QStringList heading{QStringLiteral("SL")};
    heading << reg.fixedHeadings;
    for (const QString& h : reg.heads)
        heading << h.left(6);
    heading << QStringLiteral("TOTAL");
    rows << heading;

    const int width = int(heading.size());
    // The row number is the count of rows so far, so each row must be appended before the next is
    // made. With three bills the blank row is 4, TOTAL 5 and END 6.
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
        rows << row;
    }
    rows << emptyRow();
    QStringList total = emptyRow();
    total[1] = QStringLiteral("TOTAL");
    // Column 0 is SL, so the heads begin at column 6 in the IPD register (five fixed columns) and
    // at column 4 in the OPD register (three).
    const int firstHead = 1 + int(reg.fixedHeadings.size());
    for (int h = 0; h < reg.columnTotals.size(); ++h)
        total[firstHead + h] = QString::number(reg.columnTotals[h]);
    // Without bills this cell is blank, though heads that were read still show a column total of
    // 0.
    total[width - 1] = reg.bills.isEmpty() ? QString() : registerAmountText(reg.grandTotal);
    rows << total;
    QStringList end = emptyRow();
    end[1] = QStringLiteral("END");
    rows << end;
    return rows;
}

} // namespace hospital
