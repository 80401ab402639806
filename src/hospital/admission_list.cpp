/*
 * Reads one year's admissions, each joined to its IPD bill, and turns them into rows of display
 * text. The filter chooses a WHERE clause and its bound values, which go into one query shared by
 * all the searches. Columns are then read by position and formatted, with a null date or bill
 * number shown as empty text. A failed query is handed back as its status instead of a list.
 */
#include "hospital/admission_list.h"

#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"

namespace hospital {

namespace {

QString dateText(const QVariant& v)
{
    if (v.isNull())
        return {};
    // Text that does not parse as a date is shown as it is stored, so an odd entry stays visible.
    const QDate d = numtext::fromAnyText(v.toString());
    return d.isValid() ? numtext::dashText(d) : v.toString();
}

QString numberText(const QVariant& v) { return v.isNull() ? QString() : QString::number(v.toLongLong()); }

} // namespace

Result<QList<QStringList>> admissionRows(QSqlDatabase db, int yearCode, const AdmissionFilter& filter)
{
    const db::TableRef agen = db::TableRef::year(yearCode, QStringLiteral("AGEN"));
    const db::TableRef nfee = db::TableRef::year(yearCode, QStringLiteral("NFEE"));
    QString where;
    QVariantList values;
    // Each case sets its condition together with the values for its placeholders, in the same
    // order. All leaves both empty.
    switch (filter.by) {
    case AdmissionFilter::By::All:
        break;
    case AdmissionFilter::By::Number:
        where = QStringLiteral("WHERE a.ADNO = ?");
        values << filter.text;
        break;
    case AdmissionFilter::By::NamePrefix: {
        // Compared as text, so "%" and "_" in a name are themselves.
        QString prefix = filter.text;
        // The length bound below is that of the shortened text: "RAM  " becomes "RAM" with length
        // 3, so it matches "Ramesh".
        while (prefix.endsWith(QLatin1Char(' ')))
            prefix.chop(1);
        where = QStringLiteral("WHERE lower(substr(a.NAME, 1, ?)) = lower(?)");
        values << prefix.size() << prefix;
        break;
    }
    case AdmissionFilter::By::Mobile:
        where = QStringLiteral("WHERE a.DMBN = ?");
        values << filter.text;
        break;
    }
    // An admission's IPD bill: the one bill number its lines carry (the highest, should
    // there be two), with the bill's date and discharge date and time.
    const QString sql =
        QStringLiteral("SELECT a.ADNO, a.ADATE, a.NAME, a.DR_NAME, b.BILL_NO, b.BLDate, b.D_DT, b.D_DTM, a.DMBN "
                       "FROM %1 a LEFT JOIN (SELECT ADNO, MAX(BILL_NO) AS BILL_NO, MAX(BLDate) AS BLDate, "
                       "MAX(D_DT) AS D_DT, MAX(D_DTM) AS D_DTM FROM %2 GROUP BY ADNO) b ON b.ADNO = a.ADNO "
                       "%3 ORDER BY CAST(a.ADNO AS REAL) DESC, a.ADNO DESC")
            .arg(agen.sqlName(), nfee.sqlName(), where);
    // Bill lines are grouped before the join, so a bill of many lines still gives its admission
    // one row. The cast sorts numbers by value, putting "10" above "9", and the text order settles
    // ties.
    const auto rows = db::query(db, sql, values);
    if (!rows)
        return rows.status();
    QList<QStringList> out;
    // The positions follow the SELECT list, and the texts must stay in the order of
    // AdmissionColumns, with the IPD number at AdmissionNumberAt.
    for (const QSqlRecord& r : *rows)
        out.append({r.value(0).toString(), dateText(r.value(1)), r.value(2).toString(), r.value(3).toString(),
                    numberText(r.value(4)), dateText(r.value(5)), dateText(r.value(6)), r.value(7).toString(),
                    r.value(8).toString()});
    return out;
}

} // namespace hospital
