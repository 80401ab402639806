/*
 * Reads admissions and the master lists around them and returns them as display text.
 * admissionRows builds one statement from the query: the kind of search gives the condition and
 * its bound values, the layout decides whether a bill line is joined, and rowOf then turns each
 * record into cells in the order of the panel's columns. The master functions rest on two helpers,
 * names for whole lists and lookUp for a single entry. Nothing is written here. A failed query
 * comes back as its status, while an entry that is not there is an ordinary result.
 */
#include "hospital/admission/admission_search.h"

#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"

#include <QSqlRecord>
#include <algorithm>

namespace hospital {

namespace {

db::TableRef agenTable(int yearCode) { return db::TableRef::year(yearCode, QStringLiteral("AGEN")); }

QString dashDate(const QVariant& v)
{
    // Text that cannot be read as a date is shown as stored instead of being dropped.
    const QDate d = numtext::fromAnyText(v.toString());
    return d.isValid() ? numtext::dashText(d) : v.toString();
}

// A number as typed: 7, not 7.0.
QString plainNumber(const QVariant& v)
{
    // 7.0 and the text "007" both give 7; 7.5 and a text such as "12A" fail the test below and are
    // shown as stored.
    bool whole = false;
    const double d = v.toDouble(&whole);
    if (whole && d == double(qint64(d)))
        return QString::number(qint64(d));
    return v.toString();
}

QStringList rowOf(const QSqlRecord& r, const AdmissionQuery& q)
{
    // Null is settled before format is called, so the formatters get only real values. Under
    // NullShows::Blank a Null cell holds one blank, so a later test for an empty cell has to trim
    // it first.
    auto shown = [&](const QString& column, QString (*format)(const QVariant&)) {
        const QVariant v = r.value(column);
        if (v.isNull())
            return q.nulls == NullShows::Blank ? QStringLiteral(" ") : QString();
        return format ? format(v) : v.toString();
    };
    auto text = [&](const char* column) { return shown(QLatin1String(column), nullptr); };
    const QString date = shown(QStringLiteral("ADATE"), dashDate);
    if (q.layout == AdmissionLayout::Address) {
        const QVariant ward = r.value(QStringLiteral("CLASS"));
        const QVariant bed = r.value(QStringLiteral("ROLL"));
        // With either part Null the cell is empty under both Null rules. Otherwise the two are
        // trimmed and joined: "GENERAL " and "12" give "GENERAL/12".
        const QString wardBed = ward.isNull() || bed.isNull()
                                    ? QString()
                                    : ward.toString().trimmed() + QLatin1Char('/') + bed.toString().trimmed();
        return {text("ADNO"), date, text("NAME"), text("ADD1"), text("DR_NAME"), wardBed, text("DMBN")};
    }
    // An admission without a bill line shows the four bill cells empty, whatever the
    // rule for Nulls.
    const bool billed = !r.value(QStringLiteral("B_ROW")).isNull();
    // billed rests on B_ROW, the rowid of the joined bill line. A real row has one even when its
    // other columns are Null, so a Null there means that the join found no line. The column is in
    // the statement only for the Bill layout, and the Address layout has returned by now.
    auto bill = [&](const char* column, QString (*format)(const QVariant&)) {
        return billed ? shown(QLatin1String(column), format) : QString();
    };
    // A bill without a discharge date tells of no discharge time, whatever time an
    // earlier build stored beside none.
    const QString discharged = bill("B_D_DT", dashDate);
    // The cells follow the Bill headings of columnsOf in admission_panel.cpp one for one. The
    // discharge date is trimmed before the test because a Null date may be a single blank here,
    // and a plain isEmpty would then let the time through.
    return {text("ADNO"),
            date,
            text("NAME"),
            text("DR_NAME"),
            bill("B_BILL_NO", plainNumber),
            bill("B_BLDATE", dashDate),
            discharged,
            discharged.trimmed().isEmpty() ? QString() : bill("B_D_DTM", nullptr),
            text("DMBN")};
}

Result<QStringList> names(QSqlDatabase db, const db::TableRef& table, const QString& column)
{
    // The list is ordered by the column itself. Nulls are left out below; duplicates and empty
    // texts stay in.
    const auto rows = db::select(db, table, {{column}, {}, {column}});
    if (!rows)
        return rows.status();
    QStringList out;
    for (const QSqlRecord& r : *rows)
        if (!r.value(0).isNull())
            out << r.value(0).toString();
    return out;
}

Result<MasterValue> lookUp(QSqlDatabase db, const db::TableRef& table, const QString& nameColumn,
                           const QStringList& valueColumns, const QString& name)
{
    const auto row = db::selectFirst(db, table, {valueColumns, {db::eq(nameColumn, name)}});
    if (!row)
        return row.status();
    // found and value are separate answers: a row with a Null in one of its value columns counts
    // as found but leaves value empty, even when earlier parts were already read. Several columns
    // are joined by one blank, so 12 and "X" give "12 X".
    MasterValue found;
    if (!row->has_value())
        return found;
    found.found = true;
    QStringList parts;
    for (int i = 0; i < valueColumns.size(); ++i) {
        if ((*row)->value(i).isNull())
            return found;
        parts << (*row)->value(i).toString();
    }
    found.value = parts.join(QLatin1Char(' '));
    return found;
}

} // namespace

Result<QList<QStringList>> admissionRows(QSqlDatabase db, int yearCode, const AdmissionQuery& q)
{
    const db::TableRef agen = agenTable(yearCode);
    QString where;
    QVariantList values;
    // Each case gives a condition and the values for its question marks, in the same order. The
    // typed text travels only as a bound value, so a quote in a name needs no escaping. By::All
    // adds neither and lists the whole year.
    switch (q.by) {
    case AdmissionQuery::By::All:
        break;
    case AdmissionQuery::By::Number:
        where = QStringLiteral("WHERE a.ADNO = ?");
        values << q.text;
        break;
    case AdmissionQuery::By::NamePrefix: {
        // "AN  " is cut to "AN" and bound with its length 2, so the first two characters of each
        // name are compared, with ASCII letters matching in either case. An empty start compares
        // no characters and so finds every name that is not Null. The length is bound before the
        // text, as the condition has them.
        QString prefix = q.text;
        while (prefix.endsWith(QLatin1Char(' ')))
            prefix.chop(1);
        // Compared as text, so "%" and "_" find only themselves; a Null name never
        // matches, not even the empty start.
        where = QStringLiteral("WHERE substr(a.NAME, 1, ?) = ? COLLATE NOCASE");
        values << prefix.size() << prefix;
        break;
    }
    case AdmissionQuery::By::Mobile:
        where = QStringLiteral("WHERE a.DMBN = ?");
        values << q.text;
        break;
    }
    QString bill;
    QString billJoin;
    if (q.layout == AdmissionLayout::Bill) {
        // Each admission once, with the first line of its lowest-numbered bill, in the
        // same statement.
        bill = QStringLiteral(", b.rowid AS B_ROW, b.BILL_NO AS B_BILL_NO, b.BLDate AS B_BLDATE, b.D_DT AS B_D_DT, "
                              "b.D_DTM AS B_D_DTM");
        billJoin = QStringLiteral(" LEFT JOIN %1 b ON b.rowid = (SELECT f.rowid FROM %1 f WHERE f.ADNO = a.ADNO "
                                  "ORDER BY f.BILL_NO, f.SLNO, f.rowid LIMIT 1)")
                       .arg(db::TableRef::year(yearCode, QStringLiteral("NFEE")).sqlName());
    }
    const QString sql = QStringLiteral("SELECT a.*%1 FROM %2 a%3 %4 ORDER BY a.rowid")
                            .arg(bill, agen.sqlName(), billJoin, where);
    const auto found = db::query(db, sql, values);
    if (!found)
        return found.status();
    // A copy, because found is const and the sort works in place. The sort is stable, so equal
    // leading numbers keep the rowid order of the statement: 12 comes first, then "9" and "9B" as
    // they were stored. The other searches stay in rowid order.
    QList<QSqlRecord> records = *found;
    if (q.by == AdmissionQuery::By::All)
        // Newest first by the number a stored IPD number begins with: "9B" stands by 9.
        std::stable_sort(records.begin(), records.end(), [](const QSqlRecord& x, const QSqlRecord& y) {
            return numtext::val(x.value(QStringLiteral("ADNO")).toString())
                   > numtext::val(y.value(QStringLiteral("ADNO")).toString());
        });
    QList<QStringList> rows;
    for (const QSqlRecord& r : records)
        rows << rowOf(r, q);
    return rows;
}

Result<QStringList> casteNames(QSqlDatabase db, int yearCode)
{
    return names(db, db::TableRef::year(yearCode, QStringLiteral("CCAT")), QStringLiteral("CC_NAME"));
}

Result<QStringList> chargeCategoryNames(QSqlDatabase db, int yearCode)
{
    return names(db, db::TableRef::year(yearCode, QStringLiteral("FCAT")), QStringLiteral("FC_NAME"));
}

Result<QStringList> wardNames(QSqlDatabase db)
{
    return names(db, db::TableRef::fixed(QStringLiteral("TBL")), QStringLiteral("TBL_NAME"));
}

Result<MasterValue> doctorValue(QSqlDatabase db, const QString& name)
{
    const db::TableRef dnmk = db::TableRef::fixed(QStringLiteral("DNMK"));
    // A failed query ends here as well as a match. A doctor whose SN is Null is found by name with
    // an empty value, and the second pass is not tried.
    const auto byName = lookUp(db, dnmk, QStringLiteral("DR_NAME"), {QStringLiteral("SN"), QStringLiteral("DR_NAME")}, name);
    if (!byName || byName->found)
        return byName;
    // The text the box writes, serial number and name, names its doctor too: a stored
    // admission shows it so.
    const auto rows = db::select(db, dnmk, {{QStringLiteral("SN"), QStringLiteral("DR_NAME")}, {}, {}});
    if (!rows)
        return rows.status();
    // Case is ignored, and the stored form is returned in place of the typed one: "12 x" finds SN
    // 12 with DR_NAME "X" and gives "12 X". Rows with a Null part have no such joined text and are
    // passed over.
    for (const QSqlRecord& r : *rows) {
        if (r.value(0).isNull() || r.value(1).isNull())
            continue;
        const QString shown = r.value(0).toString() + QLatin1Char(' ') + r.value(1).toString();
        if (shown.compare(name, Qt::CaseInsensitive) == 0)
            return MasterValue{true, shown};
    }
    return MasterValue{};
}

Result<MasterValue> casteValue(QSqlDatabase db, int yearCode, const QString& name)
{
    // The name column is both key and value here, so a match returns the name as the table holds
    // it.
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
    // A look-up for the clerk to see, no figure stored: an OPD number typed with a letter
    // after it ("12B") names the bill its number begins with.
    const auto row = db::selectFirst(db, db::TableRef::year(yearCode, QStringLiteral("SALES")),
                                     {{QStringLiteral("WT_NAME")},
                                      {db::eq(QStringLiteral("BILL_NO"), numtext::val(opdNo))},
                                      {QStringLiteral("BILL_NO")}});
    if (!row)
        return row.status();
    // No matching bill gives an empty optional, while a bill whose WT_NAME is Null gives an empty
    // string, so a caller can tell an unknown number from a bill without a name.
    if (!row->has_value())
        return std::optional<QString>();
    return std::optional<QString>((*row)->value(0).toString());
}

} // namespace hospital
