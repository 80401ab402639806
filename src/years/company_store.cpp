// The company texts of a year's FFYR record: load, save and read-back.
#include "years/year_sql.h"
#include "years/year_store.h"

#include "common/appstate.h"
#include "common/billclause.h"
#include "core/numtext.h"
#include "db/database.h"

#include <QSqlQuery>
#include <QVariant>

namespace years {

namespace {

struct Field
{
    const char* column;
    QString CompanyDetails::*member;
};

// In the order the update writes them.
const Field kFields[] = {
    {"REMARKS", &CompanyDetails::REMARKS}, {"CADD2", &CompanyDetails::CADD2},
    {"CADD3", &CompanyDetails::CADD3},     {"CADD4", &CompanyDetails::CADD4},
    {"CADD5", &CompanyDetails::CADD5},     {"CADD6", &CompanyDetails::CADD6},
    {"CADD7", &CompanyDetails::CADD7},     {"CADD8", &CompanyDetails::CADD8},
    {"CADD9", &CompanyDetails::CADD9},     {"CADD10", &CompanyDetails::CADD10},
    {"COMP_N", &CompanyDetails::COMP_N},   {"COMP_LOGO", &CompanyDetails::COMP_LOGO},
    {"D_INV_SER", &CompanyDetails::D_INV_SER},
};

bool isBlankedWhenNull(const char* column)
{
    return qstrcmp(column, "COMP_LOGO") == 0 || qstrcmp(column, "D_INV_SER") == 0;
}

// Sets target from the column unless it is Null.
void take(const QSqlRecord& row, const QString& column, QString& target)
{
    const QVariant v = row.value(column);
    if (!v.isNull())
        target = v.toString();
}

// The record read back after a save. A Null column leaves its value as it was.
void readBack(const QSqlRecord& row)
{
    AppState& a = app();
    if (!row.value(QStringLiteral("YEAR1")).isNull())
        a.Year1 = row.value(QStringLiteral("YEAR1")).toInt();
    if (!row.value(QStringLiteral("YEAR2")).isNull())
        a.Year2 = row.value(QStringLiteral("YEAR2")).toInt();
    const QDate start = numtext::fromAnyText(row.value(QStringLiteral("FDATE1")).toString());
    const QDate end = numtext::fromAnyText(row.value(QStringLiteral("FDATE2")).toString());
    if (start.isValid())
        a.YearStart = start;
    if (end.isValid())
        a.YearEnd = end;
    take(row, QStringLiteral("REMARKS"), a.YearLabel);
    take(row, QStringLiteral("COMP_N"), a.CompName);
    QString* lines[] = {&a.CompAdd2, &a.CompAdd3, &a.CompAdd4, &a.CompAdd5, &a.CompAdd6,
                        &a.CompAdd7, &a.CompAdd8, &a.CompAdd9, &a.CompAdd10};
    for (int i = 0; i < 9; ++i)
        take(row, QStringLiteral("CADD%1").arg(i + 2), *lines[i]);
    a.TaxIdLabel = a.GstMode > 0 ? QStringLiteral("GSTIN NO.") : QStringLiteral("Company's VAT/TIN");
    take(row, QStringLiteral("COMP_LOGO"), a.LogoFile);
    // The prints read the logo from the settings' copy: it follows the year too.
    take(row, QStringLiteral("COMP_LOGO"), a.Rpt.CP_LOGO_FL_NAME);
    take(row, QStringLiteral("D_INV_SER"), a.InvSeries);
    // The cheque clause names the company: it follows a renamed company at once.
    a.BillClause1 = billClause1(a.CompName);
}

} // namespace

std::optional<CompanyDetails> loadCompany(QSqlDatabase db, int code, QString* error)
{
    const std::optional<QSqlRecord> row = sql::yearRow(db, code, error);
    if (!row)
        return std::nullopt;
    CompanyDetails d;
    for (const Field& f : kFields) {
        const QVariant v = row->value(QLatin1String(f.column));
        if (v.isNull())
            d.*f.member = isBlankedWhenNull(f.column) ? QStringLiteral(" ") : QString();
        else
            d.*f.member = v.toString();
    }
    return d;
}

SaveResult saveCompany(QSqlDatabase db, int code, const CompanyDetails& details)
{
    SaveResult result;
    QStringList sets;
    QVariantList values;
    for (const Field& f : kFields) {
        sets << QLatin1String(f.column) + QStringLiteral(" = ?");
        values << details.*f.member;
    }
    values << code;
    // One statement: the record is written whole or not at all.
    const QString sql = QStringLiteral("UPDATE FFYR SET %1 WHERE YCODE = ?").arg(sets.join(QLatin1String(", ")));
    const auto written = db::exec(db, sql, values);
    if (!written.ok()) {
        result.error = written.error();
        return result;
    }
    result.rows = *written;
    if (result.rows == 0)
        return result;
    QString error;
    if (const std::optional<QSqlRecord> row = sql::yearRow(db, code, &error))
        readBack(*row);
    return result;
}

} // namespace years
