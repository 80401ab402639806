/*
 * Fills the test database with years and rows, and reads back which tables a year owns. makeYear
 * creates a year's tables and then its FFYR row, so it has to run before addRow can write to that
 * year. The ASSERT checks in these helpers end only the helper on failure; the calling test
 * carries on.
 */
#include "yeartest.h"

#include "db/rows.h"
#include "db/schema.h"
#include "testenv.h"

#include <QDate>
#include <QRegularExpression>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace yeartest {

QString labelOf(int firstYear)
{
    return QStringLiteral("01/04/%1 - 31/03/%2").arg(firstYear).arg(firstYear + 1);
}

void makeYear(TestEnv& env, int code, int firstYear, const QString& company)
{
    QSqlDatabase db = env.db();
    QString error;
    ASSERT_TRUE(createYearTables(db, code, &error)) << error.toStdString();
    // Values go in by position, so their order has to follow the columns of FFYR. Code 4 with
    // first year 2024 gives the dates 2024-04-01 and 2025-03-31, "Road 4", "90000004" and "S4/".
    const QVariantList row{code,
                           firstYear,
                           firstYear + 1,
                           QStringLiteral("%1 - %2").arg(firstYear).arg(firstYear + 1),
                           QDate(firstYear, 4, 1),
                           QDate(firstYear + 1, 3, 31),
                           labelOf(firstYear),
                           QStringLiteral("Road %1").arg(code),
                           QStringLiteral("Town %1").arg(code),
                           QStringLiteral("State %1").arg(code),
                           QStringLiteral("9000000%1").arg(code),
                           QStringLiteral("y%1@example.org").arg(code),
                           QStringLiteral("PAN%1").arg(code),
                           QStringLiteral("GSTIN%1").arg(code),
                           QStringLiteral("BANK%1").arg(code),
                           QStringLiteral("TIN%1").arg(code),
                           company,
                           QStringLiteral("logo%1.png").arg(code),
                           QStringLiteral("S%1/").arg(code)};
    ASSERT_TRUE(putRow(db, db::TableRef::fixed(QStringLiteral("FFYR")), row));
}

QStringList tablesOfYear(TestEnv& env, int code)
{
    QStringList out;
    QSqlQuery q(env.db());
    q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    // The letter or underscore after the digits keeps codes apart: for code 1, a name starting
    // "1B" matches, but one starting "12B" does not.
    const QRegularExpression own(QStringLiteral("^%1[A-Za-z_]").arg(code));
    while (q.next())
        if (own.match(q.value(0).toString()).hasMatch())
            out << q.value(0).toString().toUpper();
    // Sorted after upper-casing, so the result doesn't depend on the order in which the tables
    // were created.
    out.sort();
    return out;
}

void addRow(TestEnv& env, int code, const QString& base, const QVariantList& values)
{
    QString error;
    ASSERT_TRUE(putRow(env.db(), db::TableRef::year(code, base), values));
}

void fillBillg(TestEnv& env, const QList<int>& numbers)
{
    // Each row sets BILL_NO alone, and an empty list inserts nothing.
    for (int n : numbers)
        env.exec(QStringLiteral("INSERT INTO BILLG (BILL_NO) VALUES (?)"), {n});
}

} // namespace yeartest
