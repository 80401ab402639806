// Creating the next financial year: the year tables under the new code and its FFYR
// row, in one transaction.
#include "years/year_store.h"

#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"
#include "db/schema.h"
#include "users/rights.h"

#include <QSqlRecord>
#include <limits>

namespace years {

Period financialYearOf(const QDate& day)
{
    const int first = day.month() >= 4 ? day.year() : day.year() - 1;
    return {QDate(first, 4, 1), QDate(first + 1, 3, 31)};
}

Result<int> highestCode(QSqlDatabase db)
{
    const auto top = db::selectFirst(db, ffyr(), {{QStringLiteral("YCODE")}, {}, {QStringLiteral("YCODE DESC")}, 1});
    if (!top.ok())
        return top.status().prefixed(QStringLiteral("THE FINANCIAL YEARS COULD NOT BE READ: "));
    return top->has_value() ? (**top).value(0).toInt() : 0;
}

Result<int> workingCode(QSqlDatabase db, const QDate& today)
{
    const db::Where holds{{QStringLiteral("FDATE1"), QStringLiteral("<="), today},
                          {QStringLiteral("FDATE2"), QStringLiteral(">="), today}};
    const auto year = db::selectFirst(db, ffyr(), {{QStringLiteral("YCODE")}, holds, {QStringLiteral("YCODE DESC")}, 1});
    if (!year.ok())
        return year.status().prefixed(QStringLiteral("THE FINANCIAL YEARS COULD NOT BE READ: "));
    if (year->has_value())
        return (**year).value(0).toInt();
    return highestCode(db);
}

namespace {

bool containsAll(const QStringList& have, const schema::Table& table)
{
    for (const schema::Column& c : table.columns)
        if (!have.contains(c.name, Qt::CaseInsensitive))
            return false;
    return true;
}

// Rows of a kept table: the columns the source and the layout share, so that a source
// year made under an older layout still hands over what it holds.
QString copyRows(QSqlDatabase db, const schema::Table& table, const QString& source, const QString& target)
{
    const QStringList have = db::columnsOf(db, source).valueOr({});
    QStringList cols;
    for (const schema::Column& c : table.columns)
        if (have.contains(c.name, Qt::CaseInsensitive))
            cols << schema::quoted(c.name);
    if (cols.isEmpty())
        return {};
    const QString list = cols.join(QLatin1String(", "));
    return db::exec(db, QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
                            .arg(schema::quoted(target), list, schema::quoted(source)))
        .error();
}

// One year table of the new year. A target that exists is kept as it stands when it
// has the layout's columns: a table with other columns under the new year's name is
// a conflict.
QString makeTable(QSqlDatabase db, const schema::Table& table, int sourceCode, int code)
{
    const QString target = schema::yearName(code, table.name);
    const auto exists = db::tableExists(db, target);
    if (!exists.ok())
        return exists.error();
    if (*exists) {
        if (containsAll(db::columnsOf(db, target).valueOr({}), table))
            return {};
        return QStringLiteral("TABLE %1 ALREADY EXISTS WITH OTHER COLUMNS").arg(target);
    }
    QString error;
    if (!schema::create(db, table, target, &error))
        return QStringLiteral("TABLE %1 COULD NOT BE MADE: %2").arg(target, error);
    const QString source = schema::yearName(sourceCode, table.name);
    if (table.year == schema::Year::Kept && db::tableExists(db, source).valueOr(false)) {
        error = copyRows(db, table, source, target);
        if (!error.isEmpty())
            return QStringLiteral("ROWS OF %1 COULD NOT BE COPIED: %2").arg(source, error);
    }
    return {};
}

db::Values ffyrValues(int code, const QDate& start, const QDate& end, const NewYear& year)
{
    const QString blank = QStringLiteral(" ");
    db::Values v{{QStringLiteral("YCODE"), code},
                 {QStringLiteral("YEAR1"), start.year()},
                 {QStringLiteral("YEAR2"), end.year()},
                 {QStringLiteral("YEARS"), QStringLiteral("%1 - %2").arg(start.year()).arg(end.year())},
                 {QStringLiteral("FDATE1"), start},
                 {QStringLiteral("FDATE2"), end},
                 {QStringLiteral("REMARKS"), year.startText + QStringLiteral(" - ") + year.endText}};
    for (int i = 0; i < 9; ++i) { // CADD2 to CADD10
        const QString line = i < year.address.size() ? year.address.at(i) : QString();
        v.append({QStringLiteral("CADD%1").arg(i + 2), line.isEmpty() ? blank : line});
    }
    v << db::Values{{QStringLiteral("COMP_N"), year.compName},
                    {QStringLiteral("COMP_LOGO"), blank},
                    {QStringLiteral("D_INV_SER"), blank}};
    return v;
}

QString checkDates(const QDate& start, const QDate& end)
{
    if (!start.isValid() || !end.isValid())
        return QStringLiteral("THE DATES ARE NOT VALID");
    if (end < start)
        return QStringLiteral("THE ENDING DATE IS BEFORE THE STARTING DATE");
    // Every report of the books runs over one year: a year of another length would
    // leave days in no year, or in two.
    if (end != start.addYears(1).addDays(-1))
        return QStringLiteral("A FINANCIAL YEAR RUNS TWELVE MONTHS: ONE THAT STARTS ON %1 ENDS ON %2")
            .arg(numtext::boxText(start), numtext::boxText(start.addYears(1).addDays(-1)));
    return {};
}

// The new year's code is taken (a year above the source exists already: another
// workstation made it), or a year shares a day with it (the same year made again by a
// second OK, or one that overlaps: a day's bills would belong to two years).
QString checkYearFree(QSqlDatabase db, int sourceCode, const QDate& start, const QDate& end)
{
    if (sourceCode >= std::numeric_limits<int16_t>::max())
        return QStringLiteral("NO YEAR CODE IS LEFT AFTER %1").arg(sourceCode);
    const QString ycode = QStringLiteral("YCODE");
    const db::Where taken{{ycode, QStringLiteral(">"), sourceCode}};
    const auto found = db::selectFirst(db, ffyr(), {{ycode}, taken, {ycode + QStringLiteral(" DESC")}, 1});
    if (!found.ok())
        return QStringLiteral("THE FINANCIAL YEARS COULD NOT BE READ: ") + found.error();
    if (found->has_value())
        return QStringLiteral("FINANCIAL YEAR %1 ALREADY EXISTS").arg((**found).value(0).toInt());
    const db::Where shared{{QStringLiteral("FDATE1"), QStringLiteral("<="), end}, {QStringLiteral("FDATE2"), QStringLiteral(">="), start}};
    const QStringList cols{ycode, QStringLiteral("FDATE1"), QStringLiteral("FDATE2")};
    const auto overlap = db::selectFirst(db, ffyr(), {cols, shared, {ycode}, 1});
    if (!overlap.ok())
        return QStringLiteral("THE FINANCIAL YEARS COULD NOT BE READ: ") + overlap.error();
    if (overlap->has_value()) {
        const QSqlRecord& y = **overlap;
        if (y.value(1).toDate() == start && y.value(2).toDate() == end)
            return QStringLiteral("FINANCIAL YEAR %1 ALREADY EXISTS").arg(y.value(0).toInt());
        return QStringLiteral("FINANCIAL YEAR %1 ALREADY RUNS FROM %2 TO %3, WHICH THIS YEAR OVERLAPS")
            .arg(y.value(0).toInt())
            .arg(numtext::boxText(y.value(1).toDate()), numtext::boxText(y.value(2).toDate()));
    }
    return {};
}

// The year's tables and record, for whoever asked: the first year of a new database is
// made before anybody signs in.
Result<int> makeYear(db::Tx& tx, int sourceCode, const NewYear& year)
{
    const QDate start = numtext::fromBoxText(year.startText);
    const QDate end = numtext::fromBoxText(year.endText);
    if (const QString bad = checkDates(start, end); !bad.isEmpty())
        return Status::failure(bad);
    // A level of its own, so that a failure takes back every table made so far
    // whatever the caller does next.
    // The work words its own failures; only opening and committing the level are led.
    const db::StepLeads leads{QStringLiteral("THE DATABASE COULD NOT BE OPENED: "), QString(),
                              QStringLiteral("THE NEW YEAR COULD NOT BE STORED: ")};
    return db::oneStep(tx, leads, [&](db::Tx& inner) -> Result<int> {
        QSqlDatabase db = inner.db();
        QString error = checkYearFree(db, sourceCode, start, end);
        const int code = sourceCode + 1;
        for (const schema::Table& table : schema::yearTables()) {
            if (!error.isEmpty())
                break;
            error = makeTable(db, table, sourceCode, code);
        }
        if (!error.isEmpty())
            return Status::failure(error);
        const Status written = db::insert(inner, ffyr(), ffyrValues(code, start, end, year));
        if (!written.ok())
            return written.prefixed(QStringLiteral("THE YEAR'S RECORD COULD NOT BE WRITTEN: "));
        return code;
    });
}

} // namespace

Result<int> createNextYear(db::Tx& tx, int sourceCode, const NewYear& year, const QString& userName)
{
    if (const Status may = rights::check(userName, rights::Step::CreateYear); !may)
        return may;
    return makeYear(tx, sourceCode, year);
}

Status createFirstYear(db::Tx& tx, const QDate& today, const QString& compName)
{
    const Period p = financialYearOf(today);
    const Result<int> made = makeYear(tx, 0, {numtext::boxText(p.start), numtext::boxText(p.end), compName, {}});
    return made.status().prefixed(QStringLiteral("the first financial year could not be made: "));
}

} // namespace years
