// The FFYR record of a year: read into a value, and applied to the program-wide values
// in one place, so that start-up, the year selection and the company details screen
// agree on what the working year's values are.
#include "years/year_store.h"

#include "common/firm/appstate.h"
#include "common/billfoot/billclause.h"
#include "core/numtext.h"
#include "db/sql.h"

#include <QSqlRecord>
#include <QVariant>

namespace years {

const db::TableRef& ffyr()
{
    static const db::TableRef t = db::TableRef::fixed(QStringLiteral("FFYR"));
    return t;
}

namespace {

YearRecord::Text text(const QSqlRecord& row, const QString& column)
{
    const QVariant v = row.value(column);
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

std::optional<int> number(const QSqlRecord& row, const QString& column)
{
    const QVariant v = row.value(column);
    if (v.isNull())
        return std::nullopt;
    return v.toInt();
}

QDate date(const QSqlRecord& row, const QString& column)
{
    const QVariant v = row.value(column);
    return v.isNull() ? QDate() : numtext::fromAnyText(v.toString());
}

// The address lines in the order of their numbers, 2 to 10.
struct Line
{
    YearRecord::Text YearRecord::*column;
    QString AppState::*value;
};
const Line kLines[] = {
    {&YearRecord::CADD2, &AppState::CompAdd2}, {&YearRecord::CADD3, &AppState::CompAdd3},
    {&YearRecord::CADD4, &AppState::CompAdd4}, {&YearRecord::CADD5, &AppState::CompAdd5},
    {&YearRecord::CADD6, &AppState::CompAdd6}, {&YearRecord::CADD7, &AppState::CompAdd7},
    {&YearRecord::CADD8, &AppState::CompAdd8}, {&YearRecord::CADD9, &AppState::CompAdd9},
    {&YearRecord::CADD10, &AppState::CompAdd10},
};

} // namespace

QString YearRecord::lacking() const
{
    if (!YEAR1)
        return QStringLiteral("YEAR1");
    if (!YEAR2)
        return QStringLiteral("YEAR2");
    if (!FDATE1.isValid())
        return QStringLiteral("FDATE1");
    if (!FDATE2.isValid())
        return QStringLiteral("FDATE2");
    if (!COMP_N)
        return QStringLiteral("COMP_N");
    return {};
}

Result<std::optional<YearRecord>> readYear(QSqlDatabase db, int code)
{
    const auto found = db::selectFirst(db, ffyr(), {{}, {db::eq(QStringLiteral("YCODE"), code)}});
    if (!found.ok())
        return found.status().prefixed(QStringLiteral("the record of financial year %1 could not be read: ").arg(code));
    if (!found->has_value())
        return std::optional<YearRecord>();
    const QSqlRecord& row = **found;
    YearRecord y;
    y.YCODE = row.value(QStringLiteral("YCODE")).toInt();
    y.YEAR1 = number(row, QStringLiteral("YEAR1"));
    y.YEAR2 = number(row, QStringLiteral("YEAR2"));
    y.YEARS = text(row, QStringLiteral("YEARS"));
    y.FDATE1 = date(row, QStringLiteral("FDATE1"));
    y.FDATE2 = date(row, QStringLiteral("FDATE2"));
    y.REMARKS = text(row, QStringLiteral("REMARKS"));
    for (int i = 0; i < 9; ++i)
        y.*kLines[i].column = text(row, QStringLiteral("CADD%1").arg(i + 2));
    y.COMP_N = text(row, QStringLiteral("COMP_N"));
    y.COMP_LOGO = text(row, QStringLiteral("COMP_LOGO"));
    y.D_INV_SER = text(row, QStringLiteral("D_INV_SER"));
    return std::optional<YearRecord>(std::move(y));
}

void applyYear(AppState& a, const YearRecord& y)
{
    // Every value of the working year changes together, so that no screen reads one
    // year's code with another year's dates or company.
    a.YearCode = static_cast<int16_t>(y.YCODE);
    a.Year1 = y.YEAR1.value_or(0);
    a.Year2 = y.YEAR2.value_or(0);
    a.YearStart = y.FDATE1;
    a.YearEnd = y.FDATE2;
    a.YearLabel = y.REMARKS.value_or(QString());
    a.CompName = y.COMP_N.value_or(QString());
    for (const Line& l : kLines)
        a.*l.value = (y.*l.column).value_or(QString());
    // The year's logo is the one the prints use.
    a.setLogoFile(y.COMP_LOGO.value_or(QString()));
    a.InvSeries = y.D_INV_SER.value_or(QString());
    // The cheque clause names the company: it follows a renamed company at once.
    a.BillClause1 = billClause1(a.CompName);
    a.TaxIdLabel = a.GstMode >= 1 ? QStringLiteral("GSTIN NO.") : QStringLiteral("Company's VAT/TIN");
}

Status selectYear(QSqlDatabase db, int code, Incomplete incomplete)
{
    const auto read = readYear(db, code);
    if (!read.ok())
        return read.status();
    if (!read->has_value())
        return Status::failure(QStringLiteral("financial year %1 has no record").arg(code));
    const YearRecord& y = **read;
    if (incomplete == Incomplete::Refused) {
        if (const QString lacking = y.lacking(); !lacking.isEmpty())
            return Status::failure(QStringLiteral("the record of financial year %1 has no %2").arg(code).arg(lacking));
    }
    applyYear(app(), y);
    return Status::success();
}

} // namespace years
