/*
 * Reads a year's admissions into display texts and lays out their printout. The two halves meet
 * only through the caller, who turns the Patient records into rows of eight cells in the order of
 * headings() and hands them to printout(). Failed reads come back as a status, while an empty list
 * means that no admission matched.
 */
#include "hospital/registers/patient_list.h"

#include "common/printout/textprintout.h"
#include "db/sql.h"

#include <QSqlRecord>

namespace patientlist {

namespace {

// A stored value as the list shows it: numbers in plain decimal form, null as nothing.
QString shown(const QSqlRecord& r, const char* column)
{
    const QVariant v = r.value(QLatin1String(column));
    if (v.isNull())
        return QString();
    // Up to 15 significant digits without trailing zeros: 12.0 shows as "12" and 2.50 as "2.5".
    // From 1e15 upwards this format turns to exponent form.
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

} // namespace

Result<QList<Patient>> admissions(QSqlDatabase db, int yearCode, const QDate& from, const QDate& to,
                                  const QString& ward, WardColumn wardShown)
{
    db::Where where = {{QStringLiteral("ADATE"), QStringLiteral(">="), from},
                       {QStringLiteral("ADATE"), QStringLiteral("<="), to}};
    // An empty ward adds no condition, so the whole period is listed.
    if (!ward.isEmpty())
        where << db::eq(QStringLiteral("CLASS"), ward);
    const auto rows = db::select(db, db::TableRef::year(yearCode, QStringLiteral("AGEN")),
                                 {{}, where, {QStringLiteral("NAME")}});
    if (!rows)
        return rows.status();
    QList<Patient> out;
    // The registration keeps the marital status in SECTION and takes no block: the
    // BLOCK column stays empty rather than show the marital status under its heading.
    for (const QSqlRecord& r : *rows)
        out << Patient{shown(r, "NAME"),
                       shown(r, "ADNO"),
                       shown(r, "FNAME"),
                       shown(r, wardShown == WardColumn::Class ? "CLASS" : "CLASSP"),
                       QString(),
                       shown(r, "ROLL"),
                       shown(r, "SUB_TAKEN")};
    return out;
}

Result<QStringList> wards(QSqlDatabase db)
{
    return db::selectTexts(db, db::TableRef::fixed(QStringLiteral("TBL")), QStringLiteral("TBL_NAME"));
}

const QStringList& headings()
{
    // Built once and kept for the program's life, so the returned reference stays valid.
    static const QStringList h = {QStringLiteral("SL"),    QStringLiteral("NAME"),
                                  QStringLiteral("ADMISSION NO"), QStringLiteral("FATHER'S NAME"),
                                  QStringLiteral("WARD "), QStringLiteral("BLOCK"),
                                  QStringLiteral("BED"),   QStringLiteral("CASE HISTORY")};
    return h;
}

QString title(int year1, int year2)
{
    return QStringLiteral("LIST OF PATIENT  ( %1 - %2 ) ").arg(year1).arg(year2);
}

QStringList printout(const QString& company, const QString& title, const QList<QStringList>& rows)
{
    textprintout::Layout layout;
    layout.company = company;
    layout.title = title;
    // One width for each heading, in the same order; a new column needs an entry here, in
    // headings() and in the loop bound. Name and father's name, at indexes 1 and 3, break at 20
    // characters inside a width of 21.
    const int widths[] = {4, 21, 12, 21, 10, 5, 4, 21};
    for (int i = 0; i < 8; ++i)
        layout.columns << textprintout::Column{headings().at(i), widths[i], (i == 1 || i == 3) ? 20 : -1};
    textprintout::Writer w(layout);
    for (const QStringList& row : rows) {
        // A name of blanks ends the printout too, and value() gives an empty text for a row too
        // short to have one.
        if (row.value(1).trimmed().isEmpty())
            break;
        w.entry(row);
    }
    return w.finish();
}

} // namespace patientlist
