#pragma once

#include "db/schema.h"
#include "testenv.h"

#include <gtest/gtest.h>

// A seeded database with the tables of working year 4, that year's record stored and
// taken as the program's start takes it (startInYearFourWithoutDays); what every test of a
// year's documents, masters and books starts from. A folder adds what only its tests
// need (accounts, charges, forms) on top.
class YearEnv : public TestEnv
{
public:
    static constexpr int Year = 4;
    YearEnv();

    // A year's name of a table, quoted for SQL: yt("LEDGER") is "4LEDGER".
    static QString yt(const char* base, int year = Year)
    {
        return schema::quoted(schema::yearName(year, QLatin1String(base)));
    }
    // The named columns (every column for none) of a table's rows, each value as text
    // ("<null>" for Null, or empty text for Nulls::Empty), in the order written or
    // `orderBy`; `where` is an SQL condition.
    QList<QStringList> rows(const QString& table, const QStringList& columns = {}, const QString& where = {},
                            const QString& orderBy = QStringLiteral("rowid"), Nulls nulls = Nulls::Marked) const
    {
        return tableRows(db(), table, columns, where, orderBy, nulls);
    }
};

// A test of its own that starts from the year's database (public, as the helpers a
// test's table of cases carries reach it too).
class YearTest : public ::testing::Test
{
public:
    static constexpr int Year = YearEnv::Year;
    YearEnv env;
};
