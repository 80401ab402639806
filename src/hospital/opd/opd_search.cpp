#include "hospital/opd/opd_search.h"

#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"
#include "hospital/billload_names.h"

#include <QSqlRecord>

namespace hospital {

namespace {

const QStringList Read{QStringLiteral("BILL_NO"), QStringLiteral("BILL_DT"), QStringLiteral("WT_NAME"),
                       QStringLiteral("ITEM"),    QStringLiteral("QTY"),     QStringLiteral("dist_unit"),
                       QStringLiteral("RATE"),    QStringLiteral("DCLASS"),  QStringLiteral("D_MOB"),
                       QStringLiteral("BL_REM"),  QStringLiteral("BREMARK")};
// A found bill's lines stay together and in their order.
const QStringList ByBill{QStringLiteral("BILL_NO"), QStringLiteral("SL")};

db::TableRef sales(int yearCode) { return db::TableRef::year(yearCode, QStringLiteral("SALES")); }

QString text(const QSqlRecord& r, const char* column) { return storedText(r.value(QLatin1String(column))); }

QString dateText(const QSqlRecord& r)
{
    const QString stored = text(r, "BILL_DT");
    const QDate d = numtext::fromAnyText(stored);
    return d.isValid() ? numtext::dashText(d) : stored;
}

QString remark(const QSqlRecord& r)
{
    for (const char* column : {"BL_REM", "BREMARK"})
        if (!r.value(QLatin1String(column)).isNull())
            return text(r, column);
    return QStringLiteral(" ");
}

SearchRows rowsOf(const QList<QSqlRecord>& lines)
{
    SearchRows out;
    std::optional<qint64> current;
    for (const QSqlRecord& r : lines) {
        const qint64 no = r.value(QStringLiteral("BILL_NO")).toLongLong();
        QStringList row(8);
        row[3] = text(r, "ITEM");
        if (const QVariant qty = r.value(QStringLiteral("QTY")); !qty.isNull())
            row[4] = numtext::hashesText(qty.toDouble()) + QLatin1Char(' ') + text(r, "dist_unit");
        if (const QVariant rate = r.value(QStringLiteral("RATE")); !rate.isNull())
            row[5] = numtext::moneyText(rate.toDouble());
        if (current != no) {
            current = no;
            row[0] = dateText(r);
            row[1] = remark(r) + QStringLiteral("   ") + QString::number(no);
            row[2] = text(r, "WT_NAME");
            row[6] = text(r, "DCLASS");
            row[7] = text(r, "D_MOB");
        }
        out << row;
    }
    return out;
}

Result<SearchRows> selected(QSqlDatabase db, int yearCode, const db::Where& where, const QStringList& order)
{
    auto lines = db::select(db, sales(yearCode), {Read, where, order});
    if (!lines)
        return lines.status();
    return rowsOf(*lines);
}

// A statement the checked builder cannot say (a function of a column, a collation):
// the table and column names still come from the layout.
Result<QList<QSqlRecord>> matchingLines(QSqlDatabase db, int yearCode, const QString& condition,
                                        const QVariantList& values)
{
    const db::TableRef t = sales(yearCode);
    QStringList columns;
    for (const QString& c : Read) {
        auto quoted = t.column(c);
        if (!quoted)
            return quoted.status();
        columns << *quoted;
    }
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY \"BILL_NO\", \"SL\"")
                            .arg(columns.join(QLatin1String(", ")), t.sqlName(), condition);
    return db::query(db, sql, values);
}

Result<SearchRows> matching(QSqlDatabase db, int yearCode, const QString& condition, const QVariantList& values)
{
    auto lines = matchingLines(db, yearCode, condition, values);
    if (!lines)
        return lines.status();
    return rowsOf(*lines);
}

// Whether the name begins with the prefix, counted in characters (an emoji is one) and
// compared case-folded, so every letter matches its other case (é and É).
bool beginsWith(const QString& name, const QList<uint>& foldedPrefix)
{
    const QList<uint> chars = name.toUcs4();
    if (chars.size() < foldedPrefix.size())
        return false;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()), foldedPrefix.size()).toCaseFolded().toUcs4()
           == foldedPrefix;
}

} // namespace

Result<SearchRows> opdDayList(QSqlDatabase db, int yearCode, const QDate& day)
{
    if (!day.isValid())
        return SearchRows{};
    return selected(db, yearCode, {db::eq(QStringLiteral("BILL_DT"), day)},
                    {QStringLiteral("BILL_NO DESC"), QStringLiteral("SL")});
}

Result<SearchRows> opdYearList(QSqlDatabase db, int yearCode, int rows)
{
    if (rows <= 0)
        return SearchRows{};
    // One line more than the list holds tells whether the last bill read is whole.
    auto lines = db::select(db, sales(yearCode),
                            {Read, {}, {QStringLiteral("BILL_NO DESC"), QStringLiteral("SL")}, rows + 1});
    if (!lines)
        return lines.status();
    if (lines->size() > rows) {
        const QVariant cut = lines->at(rows).value(QStringLiteral("BILL_NO"));
        while (!lines->isEmpty() && lines->last().value(QStringLiteral("BILL_NO")) == cut)
            lines->removeLast();
    }
    return rowsOf(*lines);
}

Result<SearchRows> opdByNumber(QSqlDatabase db, int yearCode, qint64 billNo)
{
    if (billNo <= 0)
        return SearchRows{};
    return selected(db, yearCode, {db::eq(QStringLiteral("BILL_NO"), billNo)}, ByBill);
}

Result<SearchRows> opdByName(QSqlDatabase db, int yearCode, const QString& prefix)
{
    QString p = prefix;
    while (p.endsWith(QLatin1Char(' ')))
        p.chop(1);
    // No name typed is no search: the screen lists nothing for it, and so does this.
    if (p.isEmpty())
        return SearchRows{};
    // The name's first characters, as many as the prefix has, compared here rather than
    // by the database, whose letter case rule knows A to Z only: no pattern characters
    // exist in this comparison.
    auto lines = matchingLines(db, yearCode, QStringLiteral("\"WT_NAME\" IS NOT NULL"), {});
    if (!lines)
        return lines.status();
    const QList<uint> folded = p.toCaseFolded().toUcs4();
    QList<QSqlRecord> found;
    for (const QSqlRecord& r : *lines)
        if (beginsWith(r.value(QStringLiteral("WT_NAME")).toString(), folded))
            found << r;
    return rowsOf(found);
}

Result<SearchRows> opdByMobile(QSqlDatabase db, int yearCode, const QString& mobile)
{
    // The save stores a blank for a bill without a mobile; blanks around the number
    // are no part of it. Part of a number finds the numbers it begins with, compared
    // here, so no character typed is a pattern.
    const QString typed = mobile.trimmed();
    if (typed.isEmpty())
        return matching(db, yearCode, QStringLiteral("trim(\"D_MOB\") = ''"), {});
    auto lines = matchingLines(db, yearCode, QStringLiteral("\"D_MOB\" IS NOT NULL"), {});
    if (!lines)
        return lines.status();
    QList<QSqlRecord> found;
    for (const QSqlRecord& r : *lines)
        if (r.value(QStringLiteral("D_MOB")).toString().trimmed().startsWith(typed, Qt::CaseInsensitive))
            found << r;
    return rowsOf(found);
}

qint64 opdNumberInCell(const QString& cell)
{
    const QString t = cell.trimmed();
    const qsizetype blank = t.lastIndexOf(QLatin1Char(' '));
    return billNumberOf(t.mid(blank + 1));
}

} // namespace hospital
