/*
 * Serves admission lists and name look-ups from the database. The admission searches differ in how
 * they choose and order rows, but all build their lines through linesOf, where null texts show as
 * empty in the full list and as one space in the searches. The name lists and the single look-ups
 * each share one helper that is told the table and columns. A database failure comes back as the
 * Result's status, separate from a look-up that found nothing.
 */
#include "hospital/admission_search.h"

#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"

#include <QSqlRecord>
#include <algorithm>

namespace hospital {

namespace {

db::TableRef agenTable(int yearCode) { return db::TableRef::year(yearCode, QStringLiteral("AGEN")); }

enum class NullShows { Empty, Blank };

// Columns are read by name, so the record must carry all of them, whatever their order. The nulls
// choice applies to the plain texts and to a missing date, but not to the ward and bed.
AdmissionLine lineOf(const QSqlRecord& r, NullShows nulls)
{
    auto text = [&](const char* column) {
        const QVariant v = r.value(QLatin1String(column));
        return v.isNull() ? (nulls == NullShows::Blank ? QStringLiteral(" ") : QString()) : v.toString();
    };
    const QVariant date = r.value(QStringLiteral("ADATE"));
    const QString shownDate = date.isNull() ? text("ADATE") : numtext::dashText(numtext::fromAnyText(date.toString()));
    const QVariant ward = r.value(QStringLiteral("CLASS"));
    const QVariant bed = r.value(QStringLiteral("ROLL"));
    // Both parts are needed: with either one null the text is empty in both modes, never a lone
    // slash. "A " and " 12" give "A/12".
    const QString wardBed = ward.isNull() || bed.isNull()
                                ? QString()
                                : ward.toString().trimmed() + QLatin1Char('/') + bed.toString().trimmed();
    return {text("ADNO"), shownDate, text("NAME"), text("ADD1"), text("DR_NAME"), wardBed, text("DMBN")};
}

QList<AdmissionLine> linesOf(const QList<QSqlRecord>& rows, NullShows nulls)
{
    QList<AdmissionLine> lines;
    for (const QSqlRecord& r : rows)
        lines << lineOf(r, nulls);
    return lines;
}

// Finds the rows whose column equals the whole value; RPL and RPL2's mobile counterpart RPL3
// differ only in the column they pass.
Result<QList<AdmissionLine>> matching(QSqlDatabase db, int yearCode, const QString& column, const QString& value)
{
    const auto rows = db::select(db, agenTable(yearCode), {{}, {db::eq(column, value)}});
    if (!rows)
        return rows.status();
    return linesOf(*rows, NullShows::Blank);
}

Result<QStringList> names(QSqlDatabase db, const db::TableRef& table, const QString& column)
{
    const auto rows = db::select(db, table, {{column}, {}, {column}});
    if (!rows)
        return rows.status();
    QStringList out;
    // Rows with a null name are skipped, while a name stored as empty text is kept.
    for (const QSqlRecord& r : *rows)
        if (!r.value(0).isNull())
            out << r.value(0).toString();
    return out;
}

// There are three outcomes to tell apart: an error status, a result with found unset when no row
// has the name, and a result with found set. Only in the last can value be filled.
Result<MasterValue> lookUp(QSqlDatabase db, const db::TableRef& table, const QString& nameColumn,
                           const QStringList& valueColumns, const QString& name)
{
    const auto row = db::selectFirst(db, table, {valueColumns, {db::eq(nameColumn, name)}});
    if (!row)
        return row.status();
    MasterValue found;
    if (!row->has_value())
        return found;
    found.found = true;
    QStringList parts;
    for (int i = 0; i < valueColumns.size(); ++i) {
        // One null column drops the whole value, including parts already gathered, yet found stays
        // set because the row exists.
        if ((*row)->value(i).isNull())
            return found;
        parts << (*row)->value(i).toString();
    }
    // With several columns the parts are joined by a space in the order given, so for a doctor an
    // SN of 7 and the name "RAO" give "7 RAO".
    found.value = parts.join(QLatin1Char(' '));
    return found;
}

} // namespace

Result<QList<AdmissionLine>> IPD_STAT(QSqlDatabase db, int yearCode)
{
    auto rows = db::select(db, agenTable(yearCode), {});
    if (!rows)
        return rows.status();
    QList<QSqlRecord> sorted = *rows;
    // Sorted here by numeric value, highest first, so "10" comes before "9", which a plain text
    // order would reverse. The stable sort keeps rows of equal value in the order they were read.
    std::stable_sort(sorted.begin(), sorted.end(), [](const QSqlRecord& a, const QSqlRecord& b) {
        return numtext::val(a.value(QStringLiteral("ADNO")).toString())
               > numtext::val(b.value(QStringLiteral("ADNO")).toString());
    });
    return linesOf(sorted, NullShows::Empty);
}

Result<QList<AdmissionLine>> RPL(QSqlDatabase db, int yearCode, const QString& adno)
{
    return matching(db, yearCode, QStringLiteral("ADNO"), adno);
}

Result<QList<AdmissionLine>> RPL2(QSqlDatabase db, int yearCode, const QString& namePrefix)
{
    // Trailing white space is cut so that a name typed with a space after it still matches. If
    // nothing remains, the length is 0 and every row with a non-null name is listed.
    QString prefix = namePrefix;
    while (!prefix.isEmpty() && prefix.back().isSpace())
        prefix.chop(1);
    const db::TableRef table = agenTable(yearCode);
    // A column name cannot be a bound value, so it is resolved through the table and placed in the
    // SQL text; if that fails, its status is returned before any query runs.
    const auto name = table.column(QStringLiteral("NAME"));
    if (!name)
        return name.status();
    // A prefix compared as text, so wildcard characters find only themselves.
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 IS NOT NULL AND substr(%2, 1, ?) = ? COLLATE NOCASE "
                                       "ORDER BY rowid")
                            .arg(table.sqlName(), *name);
    // The length is bound first and the text second, as the placeholders stand. Both must come
    // from the shortened prefix, or the compared pieces would differ in length.
    const auto rows = db::query(db, sql, {prefix.size(), prefix});
    if (!rows)
        return rows.status();
    return linesOf(*rows, NullShows::Blank);
}

Result<QList<AdmissionLine>> RPL3(QSqlDatabase db, int yearCode, const QString& mobile)
{
    return matching(db, yearCode, QStringLiteral("DMBN"), mobile);
}

Result<QStringList> casteNames(QSqlDatabase db, int yearCode)
{
    return names(db, db::TableRef::year(yearCode, QStringLiteral("CCAT")), QStringLiteral("CC_NAME"));
}

Result<QStringList> chargeCategoryNames(QSqlDatabase db, int yearCode)
{
    return names(db, db::TableRef::year(yearCode, QStringLiteral("FCAT")), QStringLiteral("FC_NAME"));
}

// Wards, like doctors, are in a fixed table and need no year, unlike the caste and charge category
// names.
Result<QStringList> wardNames(QSqlDatabase db)
{
    return names(db, db::TableRef::fixed(QStringLiteral("TBL")), QStringLiteral("TBL_NAME"));
}

Result<MasterValue> doctorValue(QSqlDatabase db, const QString& name)
{
    return lookUp(db, db::TableRef::fixed(QStringLiteral("DNMK")), QStringLiteral("DR_NAME"),
                  {QStringLiteral("SN"), QStringLiteral("DR_NAME")}, name);
}

Result<MasterValue> casteValue(QSqlDatabase db, int yearCode, const QString& name)
{
    return lookUp(db, db::TableRef::year(yearCode, QStringLiteral("CCAT")), QStringLiteral("CC_NAME"),
                  {QStringLiteral("CC_NAME")}, name);
}

Result<MasterValue> chargeCategoryValue(QSqlDatabase db, int yearCode, const QString& name)
{
    return lookUp(db, db::TableRef::year(yearCode, QStringLiteral("FCAT")), QStringLiteral("FC_NAME"),
                  {QStringLiteral("FC_NAME")}, name);
}

Result<MasterValue> wardValue(QSqlDatabase db, const QString& name)
{
    return lookUp(db, db::TableRef::fixed(QStringLiteral("TBL")), QStringLiteral("TBL_NAME"),
                  {QStringLiteral("TBL_NAME")}, name);
}

Result<std::optional<QString>> opdPatientName(QSqlDatabase db, int yearCode, const QString& opdNo)
{
    // The typed number is converted with numtext::val, so BILL_NO is compared with a number and
    // not with the text of the box.
    const auto row = db::selectFirst(db, db::TableRef::year(yearCode, QStringLiteral("SALES")),
                                     {{QStringLiteral("WT_NAME")},
                                      {db::eq(QStringLiteral("BILL_NO"), numtext::val(opdNo))},
                                      {QStringLiteral("BILL_NO")}});
    if (!row)
        return row.status();
    if (!row->has_value())
        return std::optional<QString>();
    // An empty optional above means no such bill; a bill whose name is null arrives here and gives
    // a present but empty text.
    return std::optional<QString>((*row)->value(0).toString());
}

} // namespace hospital
