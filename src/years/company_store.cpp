// The company texts of a year's FFYR record: load and save.
#include "years/year_store.h"

#include "db/sql.h"

namespace years {

namespace {

struct Field
{
    const char* column;
    QString CompanyDetails::*member;
    YearRecord::Text YearRecord::*stored;
};

// In the order the update writes them.
const Field kFields[] = {
    {"REMARKS", &CompanyDetails::REMARKS, &YearRecord::REMARKS},
    {"CADD2", &CompanyDetails::CADD2, &YearRecord::CADD2},
    {"CADD3", &CompanyDetails::CADD3, &YearRecord::CADD3},
    {"CADD4", &CompanyDetails::CADD4, &YearRecord::CADD4},
    {"CADD5", &CompanyDetails::CADD5, &YearRecord::CADD5},
    {"CADD6", &CompanyDetails::CADD6, &YearRecord::CADD6},
    {"CADD7", &CompanyDetails::CADD7, &YearRecord::CADD7},
    {"CADD8", &CompanyDetails::CADD8, &YearRecord::CADD8},
    {"CADD9", &CompanyDetails::CADD9, &YearRecord::CADD9},
    {"CADD10", &CompanyDetails::CADD10, &YearRecord::CADD10},
    {"COMP_N", &CompanyDetails::COMP_N, &YearRecord::COMP_N},
    {"COMP_LOGO", &CompanyDetails::COMP_LOGO, &YearRecord::COMP_LOGO},
    {"D_INV_SER", &CompanyDetails::D_INV_SER, &YearRecord::D_INV_SER},
};

// The screen shows a Null logo or invoice series as a single space, the other texts
// as nothing.
bool isBlankedWhenNull(const char* column)
{
    return qstrcmp(column, "COMP_LOGO") == 0 || qstrcmp(column, "D_INV_SER") == 0;
}

} // namespace

Result<std::optional<CompanyDetails>> loadCompany(QSqlDatabase db, int code)
{
    const auto read = readYear(db, code);
    if (!read.ok())
        return read.status();
    if (!read->has_value())
        return std::optional<CompanyDetails>();
    CompanyDetails d;
    for (const Field& f : kFields)
        d.*f.member = ((**read).*f.stored).value_or(isBlankedWhenNull(f.column) ? QStringLiteral(" ") : QString());
    return std::optional<CompanyDetails>(d);
}

Status saveCompany(db::Tx& tx, int code, const CompanyDetails& details)
{
    if (isBlank(details.COMP_N))
        return Status::refusal(CompanyNameBlank, RefusedNameBlank);
    if (isBlank(details.REMARKS))
        return Status::refusal(YearLabelBlank, RefusedYearLabelBlank);
    db::Values values;
    for (const Field& f : kFields)
        values.append({QLatin1String(f.column), details.*f.member});
    // One statement: the record is written whole or not at all.
    return db::update(tx, db::TableRef::fixed(QStringLiteral("FFYR")), values, {db::eq(QStringLiteral("YCODE"), code)});
}

} // namespace years
