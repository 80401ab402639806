// The employee master update grid's store: what emptied cells store, quotes kept, the
// pay figures untouched, one refused row leaving every row as it was.
#include "payroll/employees/emp_update.h"

#include "db/database.h"
#include "../payrows.h"

namespace {

class EmpUpdate : public PayRows
{
protected:
    EmpUpdate()
    {
        master(1, "2024", "March",
               {{"emp_name", "RAM"}, {"account_number", "PF1"}, {"design", "CLERK"}, {"emp_type", "Teaching"},
                {"basic", 1000}, {"DT_BIRTH", QDate(1980, 5, 6)}, {"DT_JOIN", QDate(2001, 2, 3)}, {"sex", "M"},
                {"TECHQUALI", "A"}, {"insurance_number", "B1"}, {"net_amount", 900}});
        master(2, "2024", "March", {{"emp_name", "SITA"}, {"basic", 2000}});
    }
    RecordSet load()
    {
        auto grid = payroll::loadEmpGrid(db::data());
        EXPECT_TRUE(grid) << grid.error().toStdString();
        return grid ? *grid : RecordSet{};
    }
    Status write(const RecordSet& grid)
    {
        db::Tx tx(db::data());
        Status s = payroll::updateEmployees(tx, grid);
        if (s) {
            EXPECT_TRUE(tx.commit());
        }
        return s;
    }
    QList<QStringList> masterRows() const
    {
        return tableRows(env.db(), "EMPMAST",
                         {"emp_code", "emp_name", "account_number", "design", "emp_type", "basic", "DT_BIRTH",
                          "DT_JOIN", "sex", "father_hus", "TECHQUALI", "insurance_number", "net_amount"});
    }
};

TEST_F(EmpUpdate, LoadsTheMasterAndWritesEmptiedCellsAsBlanksZeroAndNoDate)
{
    RecordSet grid = load();
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.value(0, "DATE OF BIRTH").toDate(), QDate(1980, 5, 6));
    EXPECT_EQ(grid.value(0, "DESIGNATION").toString(), "CLERK");
    EXPECT_TRUE(grid.value(1, "PF A/C").isNull());
    grid.setValue(0, "NAME", "D'SOUZA");
    grid.setValue(0, "PF A/C", "");
    grid.setValue(0, "BASIC", QVariant());
    grid.setValue(0, "DATE OF BIRTH", QVariant());
    grid.setValue(0, "SEX", "  "); // blanks only: not empty, kept
    ASSERT_TRUE(write(grid));
    const QList<QStringList> expected{
        {"1", "D'SOUZA", " ", "CLERK", "Teaching", "0", "<null>", "2001-02-03", "  ", " ", "A", "B1", "900"},
        {"2", "SITA", " ", " ", " ", "2000", "<null>", "<null>", " ", " ", " ", " ", "<null>"}};
    EXPECT_EQ(masterRows(), expected);
    ASSERT_TRUE(write(grid)); // twice: the same values
    EXPECT_EQ(masterRows(), expected);
}

TEST_F(EmpUpdate, ARefusedRowLeavesEveryRowAsItWas)
{
    RecordSet grid = load();
    grid.setValue(0, "NAME", "RAMU");
    grid.setValue(1, "NAME", "SITU");
    const QList<QStringList> before = masterRows();
    env.exec("CREATE TRIGGER refuse BEFORE UPDATE ON EMPMAST WHEN NEW.emp_code = 2 "
             "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const Status s = write(grid);
    EXPECT_FALSE(s);
    EXPECT_TRUE(s.error().startsWith("The employees were not updated")) << s.error().toStdString();
    EXPECT_EQ(masterRows(), before);
}

TEST_F(EmpUpdate, ARowOfNoEmployeeChangesNothing)
{
    RecordSet grid = payroll::empGridRows();
    grid.addRow({7, "NOBODY"});
    const QList<QStringList> before = masterRows();
    EXPECT_TRUE(write(grid));
    EXPECT_EQ(masterRows(), before);
}

// A basic changed in the grid gets its half proposed again and the total follows, as on
// the employee master; an unchanged basic keeps the half the master gave it (0 here).
TEST_F(EmpUpdate, TheTotalBasicFollowsABasicChangedInTheGrid)
{
    env.exec("UPDATE EMPMAST SET DA_amt = 0, TOTAL = 2000 WHERE emp_code = 2");
    RecordSet grid = load();
    grid.setValue(0, "BASIC", 12000);
    const Status s = write(grid);
    ASSERT_TRUE(s) << s.error().toStdString();
    EXPECT_EQ(tableRows(env.db(), "EMPMAST", {"emp_code", "BASIC", "DA_amt", "TOTAL"}),
              (QList<QStringList>{{"1", "12000", "6000", "18000"}, {"2", "2000", "0", "2000"}}));
}

// The basic is held in whole rupees: whoever hands the store one with paise, it refuses
// it in the master's words and writes no row, never rounding it away.
TEST_F(EmpUpdate, ABasicWithPaiseIsRefusedAndNoRowWritten)
{
    RecordSet grid = load();
    grid.setValue(0, "NAME", "RAMU");
    grid.setValue(1, "BASIC", 12000.5);
    const QList<QStringList> before = masterRows();
    const Status s = write(grid);
    EXPECT_FALSE(s);
    EXPECT_EQ(s.error(), "The employees were not updated: BASIC \"12000.5\" HAS PAISE: IT IS HELD IN WHOLE RUPEES");
    EXPECT_EQ(masterRows(), before);
}

} // namespace
