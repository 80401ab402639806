// Creating the next financial year: the year tables under the new code and its FFYR
// row, in one transaction.
#include "years/year_sql.h"
#include "years/year_store.h"

#include "core/numtext.h"
#include "db/database.h"
#include "db/sql.h"
#include "db/schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <limits>

namespace years {

Period financialYearOf(const QDate& day)
{
    const int first = day.month() >= 4 ? day.year() : day.year() - 1;
    return {QDate(first, 4, 1), QDate(first + 1, 3, 31)};
}

std::optional<int> highestCode(QSqlDatabase db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT MAX(YCODE) FROM FFYR")) || !q.next())
        return std::nullopt;
    return q.value(0).isNull() ? 0 : q.value(0).toInt();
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
        return QStringLiteral("table %1 already exists with other columns").arg(target);
    }
    QString error;
    if (!schema::create(db, table, target, &error))
        return QStringLiteral("table %1 could not be made: %2").arg(target, error);
    const QString source = schema::yearName(sourceCode, table.name);
    if (table.year == schema::Year::Kept && db::tableExists(db, source).valueOr(false)) {
        error = copyRows(db, table, source, target);
        if (!error.isEmpty())
            return QStringLiteral("rows of %1 could not be copied: %2").arg(source, error);
    }
    return {};
}

QVariantList ffyrValues(int code, const QDate& start, const QDate& end, const NewYear& year)
{
    const QString blank = QStringLiteral(" ");
    QVariantList v{code,
                   start.year(),
                   end.year(),
                   QStringLiteral("%1 - %2").arg(start.year()).arg(end.year()),
                   start,
                   end,
                   year.startText + QStringLiteral(" - ") + year.endText};
    for (int i = 2; i <= 10; ++i)
        v << blank; // CADD2 to CADD10
    v << year.compName << blank << blank; // COMP_N, COMP_LOGO, D_INV_SER
    return v;
}

QString checkDates(const QDate& start, const QDate& end)
{
    if (!start.isValid() || !end.isValid())
        return QStringLiteral("the dates are not valid");
    if (end < start)
        return QStringLiteral("the ending date is before the starting date");
    return {};
}

// A year above the source exists already: the new code is taken.
QString checkCodeFree(QSqlDatabase db, int sourceCode)
{
    if (sourceCode >= std::numeric_limits<int16_t>::max())
        return QStringLiteral("no year code is left after %1").arg(sourceCode);
    const auto above = db::scalar(db, QStringLiteral("SELECT MAX(YCODE) FROM FFYR WHERE YCODE > ?"), {sourceCode});
    if (!above.ok())
        return QStringLiteral("the financial years could not be read");
    if (above->isValid() && !above->isNull())
        return QStringLiteral("financial year %1 already exists").arg(above->toInt());
    return {};
}

} // namespace

CreateResult createNextYear(QSqlDatabase db, int sourceCode, const NewYear& year)
{
    CreateResult result;
    const QDate start = numtext::fromBoxText(year.startText);
    const QDate end = numtext::fromBoxText(year.endText);
    result.error = checkDates(start, end);
    if (!result.error.isEmpty())
        return result;
    db::Tx tx(db);
    if (!tx.ok()) {
        result.error = QStringLiteral("the database could not be opened: ") + tx.status().error();
        return result;
    }
    // Leaving on an error rolls back every table made so far.
    result.error = checkCodeFree(db, sourceCode);
    const int code = sourceCode + 1;
    for (const schema::Table& table : schema::yearTables()) {
        if (!result.error.isEmpty())
            break;
        result.error = makeTable(db, table, sourceCode, code);
    }
    if (!result.error.isEmpty())
        return result;
    const Status written = db::insertRow(tx, db::TableRef::fixed(QStringLiteral("FFYR")), ffyrValues(code, start, end, year));
    if (!written.ok()) {
        result.error = QStringLiteral("the year's record could not be written: ") + written.error();
        return result;
    }
    if (const Status committed = tx.commit(); !committed.ok()) {
        result.error = QStringLiteral("the new year could not be stored: ") + committed.error();
        return result;
    }
    result.code = code;
    return result;
}

bool createFirstYear(QSqlDatabase db, const QDate& today, const QString& compName, QString* error)
{
    const Period p = financialYearOf(today);
    const CreateResult r =
        createNextYear(db, 0, {numtext::boxText(p.start), numtext::boxText(p.end), compName});
    if (!r.ok() && error)
        *error = QStringLiteral("the first financial year could not be made: ") + r.error;
    return r.ok();
}

} // namespace years
