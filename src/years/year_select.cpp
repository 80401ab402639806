// Selecting the working year: FFYR read into the program-wide values.
#include "years/year_sql.h"
#include "years/year_store.h"

#include "common/appstate.h"
#include "common/billclause.h"
#include "core/numtext.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace years {

QList<YearEntry> listYears(QSqlDatabase db, QString* error)
{
    QList<YearEntry> out;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT YCODE, REMARKS FROM FFYR ORDER BY YCODE"))) {
        if (error)
            *error = q.lastError().text();
        return out;
    }
    while (q.next()) {
        const QString label = q.value(1).toString();
        if (!label.isEmpty())
            out.append({q.value(0).toInt(), label});
    }
    return out;
}

namespace {

QString text(const QSqlRecord& row, const QString& column)
{
    const QVariant v = row.value(column);
    return v.isNull() ? QString() : v.toString();
}

// The year's required values: its calendar years, dates and company name.
QString missing(const QSqlRecord& row)
{
    for (const char* c : {"YEAR1", "YEAR2", "FDATE1", "FDATE2", "COMP_N"})
        if (row.value(QLatin1String(c)).isNull())
            return QLatin1String(c);
    for (const char* c : {"FDATE1", "FDATE2"})
        if (!numtext::fromAnyText(row.value(QLatin1String(c)).toString()).isValid())
            return QLatin1String(c);
    return {};
}

} // namespace

QString selectYear(QSqlDatabase db, int code)
{
    QString error;
    const std::optional<QSqlRecord> row = sql::yearRow(db, code, &error);
    if (!row)
        return error.isEmpty() ? QStringLiteral("financial year %1 has no record").arg(code) : error;
    const QString lacking = missing(*row);
    if (!lacking.isEmpty())
        return QStringLiteral("the record of financial year %1 has no %2").arg(code).arg(lacking);

    // Every value of the working year changes together, so that no screen reads one
    // year's code with another year's dates or company.
    AppState& a = app();
    a.YearCode = static_cast<int16_t>(code);
    a.Year1 = row->value(QStringLiteral("YEAR1")).toInt();
    a.Year2 = row->value(QStringLiteral("YEAR2")).toInt();
    a.YearStart = numtext::fromAnyText(row->value(QStringLiteral("FDATE1")).toString());
    a.YearEnd = numtext::fromAnyText(row->value(QStringLiteral("FDATE2")).toString());
    a.YearLabel = text(*row, QStringLiteral("REMARKS"));
    a.CompName = text(*row, QStringLiteral("COMP_N"));
    QString* lines[] = {&a.CompAdd2, &a.CompAdd3, &a.CompAdd4, &a.CompAdd5, &a.CompAdd6,
                        &a.CompAdd7, &a.CompAdd8, &a.CompAdd9, &a.CompAdd10};
    for (int i = 0; i < 9; ++i)
        *lines[i] = text(*row, QStringLiteral("CADD%1").arg(i + 2));
    a.LogoFile = text(*row, QStringLiteral("COMP_LOGO"));
    // The prints read the logo from the settings' copy: it follows the year too.
    a.Rpt.CP_LOGO_FL_NAME = a.LogoFile;
    a.InvSeries = text(*row, QStringLiteral("D_INV_SER"));
    a.BillClause1 = billClause1(a.CompName);
    return {};
}

} // namespace years
