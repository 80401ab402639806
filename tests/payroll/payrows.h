#pragma once

// Fixture rows of the employee master and the monthly salary rows, written by column
// name, and the figures a test reads back.
#include "db/database.h"
#include "db/sql.h"
#include "testenv.h"

class PayRows : public ::testing::Test
{
protected:
    TestEnv env;

    void put(const char* table, qint64 code, const QString& year, const QString& month, int nm,
             const db::Values& more)
    {
        db::Values v{{"EMP_CODE", code}, {"syear", year}, {"smonth", month}, {"nm", nm}};
        v += more;
        db::Tx tx(db::data());
        ASSERT_TRUE(db::insert(tx, db::TableRef::fixed(table), v)) << table;
        ASSERT_TRUE(tx.commit());
    }
    void payRow(qint64 code, const QString& year, const QString& month, int nm, const db::Values& more = {})
    {
        put("pay", code, year, month, nm, more);
    }
    void master(qint64 code, const QString& year, const QString& month, const db::Values& more = {})
    {
        put("EMPMAST", code, year, month, 0, more);
    }

    // One figure of the rows of a table, as text ("<null>" for an empty value), in the order
    // the rows were written.
    QStringList figures(const char* table, const char* column, const QString& where = {}) const
    {
        QStringList out;
        const auto rows = tableRows(env.db(), table, {column}, where);
        for (const QStringList& r : rows)
            out << r.value(0);
        return out;
    }
};
