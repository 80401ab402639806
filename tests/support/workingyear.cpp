/*
 * Puts year 4 into the years' table and makes it the working year for a test. The starters write
 * the record first, through storeYearFour in a committed transaction, and then select it, since
 * the selection works on what is stored. They differ in the days they write and in whether an
 * incomplete record is refused or taken. A failing step marks the running test as failed and lets
 * it go on.
 */
#include "workingyear.h"

#include "appstatewatch.h"
#include "db/database.h"
#include "db/sql.h"
#include "years/year_store.h"

#include <gtest/gtest.h>

namespace {

// A year's label as year creation writes it: "01/04/2025 - 31/03/2026".
QString label(const years::Period& days)
{
    const QString shown = QStringLiteral("dd/MM/yyyy");
    return days.start.toString(shown) + QStringLiteral(" - ") + days.end.toString(shown);
}

// Year 4's record, as a stored file holds it: `days`, when valid, gives it its first and
// last day.
void storeYearFour(QSqlDatabase d, const years::Period& days)
{
    const auto held = db::scalar(d, QStringLiteral("SELECT COUNT(*) FROM FFYR WHERE YCODE = 4"));
    if (!held.ok()) {
        ADD_FAILURE() << "the years' table: " << held.error().toStdString();
        return;
    }
    db::Tx tx(d);
    Status s = Status::success();
    // A row already there is kept, so a second call on the same database adds no duplicate;
    // without valid days it stays as it was.
    if (held->toInt() == 0)
        s = db::insert(tx, years::ffyr(),
                       {{QStringLiteral("YCODE"), 4},
                        {QStringLiteral("YEARS"), QStringLiteral("2025 - 2026")},
                        {QStringLiteral("REMARKS"), QStringLiteral("01/04/2025 - 31/03/2026")},
                        {QStringLiteral("COMP_N"), QStringLiteral("")}});
    // A fresh row and an old one get their days by the same update; a default Period has an
    // invalid start and skips it.
    if (s.ok() && days.start.isValid())
        s = db::update(tx, years::ffyr(),
                       {{QStringLiteral("YEAR1"), days.start.year()},
                        {QStringLiteral("YEAR2"), days.end.year()},
                        {QStringLiteral("FDATE1"), days.start},
                        {QStringLiteral("FDATE2"), days.end},
                        {QStringLiteral("REMARKS"), label(days)}},
                       {db::eq(QStringLiteral("YCODE"), 4)});
    if (s.ok())
        s = tx.commit();
    if (!s.ok())
        ADD_FAILURE() << "the working year's record: " << s.error().toStdString();
}

// The year as the program takes it: Financial Year > Select's own store call, which
// takes only a whole record, or the start's, which takes whatever the record lacks.
void chooseYearFour(QSqlDatabase d, years::Incomplete incomplete)
{
    // Named, so it lives until the function returns and spans the selectYear call; a nameless
    // temporary would be gone before it.
    const appstatewatch::ProgramStep step;
    if (const Status selected = years::selectYear(d, 4, incomplete); !selected.ok())
        ADD_FAILURE() << "the working year was not chosen: " << selected.error().toStdString();
}

} // namespace

bool chooseYear(int code)
{
    const appstatewatch::ProgramStep step;
    const Status selected = years::selectYear(db::employee(), code);
    if (!selected.ok())
        ADD_FAILURE() << "financial year " << code << " was not chosen: " << selected.error().toStdString();
    return selected.ok();
}

void setWorkingYear()
{
    QSqlDatabase d = db::employee();
    storeYearFour(d, {yearStart(), yearEnd()});
    chooseYearFour(d, years::Incomplete::Refused);
}

void startInTodaysYear()
{
    QSqlDatabase d = db::employee();
    storeYearFour(d, years::financialYearOf(QDate::currentDate()));
    chooseYearFour(d, years::Incomplete::Refused);
}

void startInYearFourWithoutDays()
{
    QSqlDatabase d = db::employee();
    storeYearFour(d, {});
    chooseYearFour(d, years::Incomplete::Taken);
}

void keepYearFourOpen()
{
    QSqlDatabase d = db::employee();
    // With today in May 2026 the year runs from 01/04/2025 to 31/03/2027, and YEAR2 becomes 2027.
    storeYearFour(d, {yearStart(), years::financialYearOf(QDate::currentDate()).end});
    chooseYearFour(d, years::Incomplete::Refused);
}

void storeInYearRecord(const QList<QPair<QString, QVariant>>& columns)
{
    QSqlDatabase d = db::employee();
    // Makes sure the row exists, as the update below would otherwise match nothing; days stored
    // earlier are left alone.
    storeYearFour(d, {});
    db::Tx tx(d);
    Status s = db::update(tx, years::ffyr(), columns, {db::eq(QStringLiteral("YCODE"), 4)});
    if (s.ok())
        s = tx.commit();
    if (!s.ok())
        ADD_FAILURE() << "the working year's record: " << s.error().toStdString();
    // Taken, because the row may still have no days.
    chooseYearFour(d, years::Incomplete::Taken);
}
