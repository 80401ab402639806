/*
 * Looks up OPD bills and admissions by one key and merges them into text rows for a single grid.
 * reportListRows asks bills() and admissions() in turn, each of which answers with an empty list
 * for a key that does not concern it, and puts a section row above each group that has rows. The
 * bill rows and section rows have seven cells, so a change of columns must be made in both.
 */
#include "hospital/registers/report_list.h"

#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"
#include "hospital/admission/admission_search.h"

#include <QRegularExpression>
#include <QSqlRecord>

namespace hospital {

namespace {

const QString OpdSection = QStringLiteral("OPD DETAILS");
const QString IpdSection = QStringLiteral("IPD ETAILS");

// The heading stands in the third cell, the one that holds the patient's name in a bill row.
QStringList sectionRow(const QString& heading) { return {QString(), QString(), heading, QString(), QString(), QString(), QString()}; }

QStringList billRow(const QSqlRecord& r)
{
    auto text = [&r](const char* column) {
        const QVariant v = r.value(QLatin1String(column));
        // A null shows as one blank, not as an empty text; only the last cell of a bill row starts
        // empty.
        return v.isNull() ? QStringLiteral(" ") : v.toString();
    };
    const QVariant number = r.value(QStringLiteral("BILL_NO"));
    const QVariant date = r.value(QStringLiteral("BILL_DT"));
    return {number.isNull() ? QStringLiteral(" ") : QString::number(number.toLongLong()),
            date.isNull() ? QStringLiteral(" ") : numtext::boxText(numtext::fromAnyText(date.toString())),
            text("WT_NAME"),
            text("DADD1"),
            text("DR_NAME"),
            text("D_MOB"),
            QString()};
}

Result<QList<QSqlRecord>> bills(QSqlDatabase db, int yearCode, ReportKey key, const QString& text)
{
    const db::TableRef dsale = db::TableRef::year(yearCode, QStringLiteral("DSALE"));
    switch (key) {
    case ReportKey::OpdBill: {
        // Bound as a number, never as text; "12abc" or "1e3" is no bill number.
        static const QRegularExpression plainDecimal(QStringLiteral("^[0-9]+(\\.[0-9]*)?$"));
        const QString number = text.trimmed();
        // Text that is no number finds nothing and is not an error. "1045" and "1045.0" both pass
        // and match bill 1045, since the value is bound as a double.
        if (!plainDecimal.match(number).hasMatch())
            return QList<QSqlRecord>();
        return db::query(db, QStringLiteral("SELECT * FROM %1 WHERE BILL_NO = ? ORDER BY rowid").arg(dsale.sqlName()),
                         {number.toDouble()});
    }
    case ReportKey::Name: {
        // Trailing blanks are dropped so that "RAM " still finds "RAMESH": the first 3 characters
        // are compared with "RAM". NOCASE ignores case for ASCII letters only.
        QString prefix = text;
        while (prefix.endsWith(QLatin1Char(' ')))
            prefix.chop(1);
        return db::query(db,
                         QStringLiteral("SELECT * FROM %1 WHERE substr(WT_NAME, 1, ?) = ? COLLATE NOCASE ORDER BY rowid")
                             .arg(dsale.sqlName()),
                         {prefix.size(), prefix});
    }
    // The whole number must match exactly as typed; nothing is trimmed here.
    case ReportKey::Mobile:
        return db::query(db, QStringLiteral("SELECT * FROM %1 WHERE D_MOB = ? ORDER BY rowid").arg(dsale.sqlName()),
                         {text});
    case ReportKey::IpdNumber:
        break;
    }
    return QList<QSqlRecord>();
}

Result<QList<QStringList>> admissions(QSqlDatabase db, int yearCode, ReportKey key, const QString& text)
{
    // Starts as a search by number, which the IpdNumber case keeps; the name and mobile cases
    // change only the field searched.
    AdmissionQuery q{AdmissionQuery::By::Number, text, AdmissionLayout::Address, NullShows::Blank};
    switch (key) {
    case ReportKey::OpdBill:
        return QList<QStringList>();
    case ReportKey::IpdNumber:
        break;
    case ReportKey::Name:
        q.by = AdmissionQuery::By::NamePrefix;
        break;
    case ReportKey::Mobile:
        q.by = AdmissionQuery::By::Mobile;
        break;
    }
    return admissionRows(db, yearCode, q);
}

} // namespace

Result<QList<QStringList>> reportListRows(QSqlDatabase db, int yearCode, ReportKey key, const QString& text)
{
    const auto billRecords = bills(db, yearCode, key, text);
    // Either failure ends the look-up with its status, so bills already read are dropped rather
    // than shown as a complete answer.
    if (!billRecords)
        return billRecords.status();
    const auto admissionLines = admissions(db, yearCode, key, text);
    if (!admissionLines)
        return admissionLines.status();
    QList<QStringList> rows;
    // A section without rows gets no heading, so an empty result means that nothing was found.
    if (!billRecords->isEmpty()) {
        rows << sectionRow(OpdSection);
        for (const QSqlRecord& r : *billRecords)
            rows << billRow(r);
    }
    if (!admissionLines->isEmpty()) {
        rows << sectionRow(IpdSection);
        rows << *admissionLines;
    }
    return rows;
}

} // namespace hospital
