/*
 * Checks that a query's rows become a RecordSet with the statement's own column order, on an
 * in-memory SQLite database.
 */
#include "db/database.h"
#include "db/recordset.h"

#include <gtest/gtest.h>

TEST(QueryRecordSet, KeepsTheStatementsFieldsOrderAndTypes)
{
    QSqlDatabase mem = QSqlDatabase::addDatabase("QSQLITE", "recordset_test");
    {
        mem.setDatabaseName(":memory:");
        ASSERT_TRUE(mem.open());
        ASSERT_TRUE(db::exec(mem, "CREATE TABLE T (NAME TEXT, AMOUNT DOUBLE, QTY INTEGER)").ok());
        ASSERT_TRUE(db::exec(mem, "INSERT INTO T VALUES ('A', 1.5, 2), ('B', NULL, 3)").ok());
        // The SELECT order differs from the table's, so field 0 is QTY only if the statement's
        // order is kept.
        const auto rows = db::query(mem, "SELECT QTY, NAME, AMOUNT FROM T ORDER BY NAME");
        ASSERT_TRUE(rows.ok()) << rows.error().toStdString();
        const RecordSet set = db::toRecordSet(*rows);
        ASSERT_EQ(set.fieldCount(), 3);
        EXPECT_EQ(set.field(0).name, "QTY");
        EXPECT_EQ(set.rowCount(), 2);
        EXPECT_DOUBLE_EQ(set.value(0, "amount").toDouble(), 1.5);
        EXPECT_EQ(set.value(1, "name").toString(), "B");
        EXPECT_TRUE(set.value(1, "AMOUNT").isNull());

        EXPECT_EQ(db::toRecordSet({}).fieldCount(), 0);
        // With a record and no rows the fields are still known, unlike the empty list above.
        const RecordSet none = db::toRecordSet(mem.record("T"), {});
        EXPECT_EQ(none.fieldCount(), 3);
        EXPECT_EQ(none.rowCount(), 0);
        mem.close();
    }
    // Qt wants no handle on a connection when it is removed; the block has already ended the
    // query's objects.
    mem = QSqlDatabase();
    QSqlDatabase::removeDatabase("recordset_test");
}
