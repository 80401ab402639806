// The salary entry's rules over rows: a row worked out again, the month's days, and
// the month's save in one unit of work.
#include "payroll/percent.h"
#include "payroll/salary/salary_month.h"
#include "payroll/salary/salary_row.h"
#include "payroll/salary/salary_save.h"
#include "../payrows.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The worked example's row: 31 days, 30 worked, 1 EL; basic total 10050, HRA 10 %,
// CLA 3 %, CA 500, MA 100; GPF 1000, GLI 60, income tax 200.
RecordSet workedExample(const QList<QPair<QString, QVariant>>& changes)
{
    RecordSet rows = payroll::salaryRows();
    rows.addRow({});
    for (const char* zero : {"cl", "spcl", "med", "IR", "WA", "OTHERS", "PRV_DUES", "CONV", "CPF", "HR", "WT",
                             "PAY_ADV", "FEST_ADV", "MED_ADV", "OTHER_DEDUCT", "BANK_LOAN", "CLA_AMT"})
        rows.setValue(0, zero, 0);
    const QList<QPair<QString, QVariant>> base{{"days", 31},   {"work_day", 30}, {"el", 1},        {"TOTAL_BASIC", 10050},
                                              {"HRA", 10},    {"CLA", 3},       {"CA", 500},      {"MA", 100},
                                              {"GPF", 1000},  {"GLI", 60},      {"I_TAX", 200}};
    for (const auto& [f, v] : base + changes)
        rows.setValue(0, f, v);
    return rows;
}

TEST(RateOfAnAmount, IsExactInDecimalWithAnExactHalfToTheEvenRupee)
{
    const struct
    {
        double rate, amount;
        qint64 whole;
    } cases[] = {{3, 10050, 302},  {10, 12345, 1234}, {15, 10010, 1502}, {5, 10010, 500}, {12, 37.5, 4},
                 {12, 12.5, 2},    {1, 350, 4},       {1, 750, 8},       {3.67, 1000000, 36700}};
    for (const auto& c : cases)
        EXPECT_EQ(payroll::percentWhole(c.rate, c.amount), c.whole) << c.rate << " % of " << c.amount;
    EXPECT_DOUBLE_EQ(payroll::percentPaise(4.75, 123456), 5864.16);
    EXPECT_DOUBLE_EQ(payroll::percentPaise(4.75, 15000), 712.5);
}

TEST(RowRecalculation, WorksTheRowOutToTheRupee)
{
    const struct
    {
        const char* name;
        QList<QPair<QString, QVariant>> changes;
        double hra, cla, gross, deduct, net;
        bool tooManyDays;
    } cases[] = {
        {"worked example", {}, 1005, 302, 11957, 1260, 10697, false},
        {"HRA 10 % of 12345", {{"TOTAL_BASIC", 12345}}, 1234, 370, 14549, 1260, 13289, false},
        {"MA 100.5", {{"MA", 100.5}}, 1005, 302, 11957.5, 1260, 10698, false},
        {"MA 101.5", {{"MA", 101.5}}, 1005, 302, 11958.5, 1260, 10698, false},
        // The dues count to the paisa in the gross; only the net is rounded.
        {"dues 100.50", {{"PRV_DUES", 100.5}}, 1005, 302, 12057.5, 1260, 10798, false},
        {"dues 101.50", {{"PRV_DUES", 101.5}}, 1005, 302, 12058.5, 1260, 10798, false},
        {"a net of -250", {{"GPF", 11947}}, 1005, 302, 11957, 12207, -250, false},
        {"two days of EL", {{"el", 2}}, 1005, 302, 11957, 1260, 10697, true},
        {"no HRA rate", {{"HRA", QVariant()}}, 0, 302, 10952, 1260, 9692, false},
        {"CLA 0 keeps the amount", {{"CLA", 0}, {"CLA_AMT", 77}}, 1005, 77, 11732, 1260, 10472, false},
    };
    for (const auto& c : cases) {
        RecordSet rows = workedExample(c.changes);
        EXPECT_EQ(payroll::recalculateRow(rows, 0), c.tooManyDays) << c.name;
        EXPECT_EQ(rows.value(0, "HRA_AMT").toDouble(), c.hra) << c.name;
        EXPECT_EQ(rows.value(0, "CLA_AMT").toDouble(), c.cla) << c.name;
        EXPECT_EQ(rows.value(0, "GROSS").toDouble(), c.gross) << c.name;
        EXPECT_EQ(rows.value(0, "TOTAL_DEDUCT").toDouble(), c.deduct) << c.name;
        EXPECT_EQ(rows.value(0, "NET_AMOUNT").toDouble(), c.net) << c.name;
    }
}

// A figure the row does not hold is no money: the row is still worked out whole, never
// left with the gross or net it had before (a new month's row holds none).
TEST(RowRecalculation, AnEmptyFigureCountsAsNothing)
{
    RecordSet rows = workedExample({{"CA", QVariant()}, {"GROSS", 5000}, {"BANK_LOAN", QVariant()},
                                    {"HRA_AMT", QVariant()}});
    rows.setValue(0, "TOTAL_DEDUCT", 40);
    payroll::recalculateRow(rows, 0);
    EXPECT_EQ(rows.value(0, "GROSS").toDouble(), 11457);
    EXPECT_EQ(rows.value(0, "TOTAL_DEDUCT").toDouble(), 1260);
    EXPECT_EQ(rows.value(0, "NET_AMOUNT").toDouble(), 10197);
}

TEST(MonthDays, FollowTheMonthNameAndTheYearWithoutACenturyRule)
{
    const struct
    {
        const char* month;
        const char* year;
        std::optional<int> days;
    } cases[] = {{"January", "2024", 31},   {"April", "2024", 30},     {"February", "2023", 28},
                 {"February", "2024", 29},  {"February", "2100", 29},  {"February", "2023.5", 29},
                 {"February", "abc", 29},   {"march", "2024", std::nullopt}, {"March ", "2024", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(payroll::daysInMonth(c.month, c.year), c.days) << c.month << " " << c.year;
}

TEST(ColumnSwitches, AreOnOnlyForExactlyACapitalT)
{
    TestEnv env;
    EXPECT_EQ(payroll::columnSwitches(env.db())[35], true); // the seeded row has every switch on
    env.exec("UPDATE soft SET SW0 = 't', SW1 = 'T ', SW2 = 'Y', SW3 = NULL, SW4 = '', SW33 = 'N'");
    env.exec("INSERT INTO soft (SW0) VALUES ('T')"); // only the first row counts
    const auto on = payroll::columnSwitches(env.db());
    for (int k : {0, 1, 2, 3, 4, 33})
        EXPECT_FALSE(on[size_t(k)]) << k;
    EXPECT_TRUE(on[5]);
    EXPECT_TRUE(on[35]);
    EXPECT_EQ(payroll::switchedWidth(35), 1200);
    env.exec("DELETE FROM soft");
    EXPECT_TRUE(payroll::columnSwitches(env.db())[0]); // no row: every column shown
}

class SalarySave : public PayRows
{
protected:
    // Employees 1, 7 and 9 in the master, each with standing deductions.
    SalarySave()
    {
        for (qint64 code : {1, 7, 9})
            master(code, "2024", "February",
                   {{"emp_name", QString("E%1").arg(code)}, {"EPF_CONTRI", 100 * code}, {"EMP_CONTRI", 10},
                    {"LIC", 1}, {"total", 1000 * code}, {"medl", 0}, {"med", 0}});
    }
    // The month's working rows as the load builds them, with 2 days of medical leave.
    RecordSet loaded(const payroll::SalaryMonth& m)
    {
        const auto source = payroll::monthSource(env.db(), m);
        EXPECT_TRUE(source);
        RecordSet rows = payroll::salaryRows();
        payroll::fillSalaryRows(rows, source->rows, payroll::daysInMonth(m.month, payroll::yearKey(m)));
        for (int i = 0; i < rows.rowCount(); ++i) {
            rows.setValue(i, "med", 2);
            rows.setValue(i, "work_day", rows.value(i, "days").toDouble() - 2);
        }
        return rows;
    }
    Result<QList<payroll::SalaryFigures>> saved(db::Tx& tx, const RecordSet& rows, const payroll::SalaryMonth& m)
    {
        const Result<payroll::SalaryMonthSave> month = payroll::readSalaryMonth(rows, m);
        if (!month)
            return month.status();
        return payroll::saveSalaryMonth(tx, *month);
    }
    Status save(const RecordSet& rows, const payroll::SalaryMonth& m)
    {
        db::Tx tx(env.db());
        Status s = saved(tx, rows, m).status();
        return s ? tx.commit() : s;
    }
};

TEST_F(SalarySave, SavingTwiceLeavesOneRowPerEmployeeWithTheMonthNumberAndLeave)
{
    const payroll::SalaryMonth march{cellreader::Taken<qint64>::of(2024), "March", 0};
    for (int run = 0; run < 2; ++run)
        ASSERT_TRUE(save(loaded(march), march));
    EXPECT_EQ(tableRows(env.db(), "pay", {"EMP_CODE", "syear", "smonth", "nm", "days", "medl", "med", "penf"}),
              (QList<QStringList>{{"1", "2024", "March", "3", "31", "2", "2", "111"},
                                  {"7", "2024", "March", "3", "31", "2", "2", "711"},
                                  {"9", "2024", "March", "3", "31", "2", "2", "911"}}));
}

// The month's year keys its rows: the store judges the year it is handed, whoever hands
// it, and saves nothing under one its box refused or one past four digits; a year typed
// with grouped digits keys the rows as its number.
TEST_F(SalarySave, AYearThatCannotKeyTheRowsSavesNothing)
{
    const payroll::SalaryMonth march{cellreader::Taken<qint64>::of(2024), "March", 0};
    const RecordSet rows = loaded(march);
    const auto typedYear = [](const char* text) {
        return cellreader::takenWhole(cellreader::read(text, "YEAR", cellreader::Typed::Count), "YEAR");
    };
    const struct
    {
        cellreader::Taken<qint64> year;
        QString refusal;
    } cases[] = {
        {typedYear("2024x"), "YEAR \"2024x\" IS NOT A NUMBER"},
        {typedYear("2024.5"), "YEAR \"2024.5\" IS NOT A WHOLE NUMBER"},
        {cellreader::Taken<qint64>::of(99999), "YEAR \"99999\" IS NO YEAR A MONTH CAN BE SAVED UNDER"},
        {cellreader::Taken<qint64>::of(-2024), "YEAR \"-2024\" IS NO YEAR A MONTH CAN BE SAVED UNDER"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(save(rows, {c.year, "March", 0}).error(), c.refusal);
        EXPECT_EQ(env.count("pay"), 0);
        payroll::SalaryMonthSave handed{{c.year, "March", 0}, {}};
        db::Tx tx(env.db());
        EXPECT_EQ(payroll::saveSalaryMonth(tx, handed).error(), c.refusal);
    }
    ASSERT_TRUE(save(rows, {typedYear("2,024"), "March", 0}));
    EXPECT_EQ(tableRows(env.db(), "pay", {"syear"}).value(0), QStringList{"2024"});
}

// Every column of a table's rows in code order, as "column=value" for each value that is
// not Null: the stored rows whole, in a form a test can state.
QList<QStringList> wholeRows(QSqlDatabase db, const QString& table)
{
    QSqlRecord columns = db.record(table);
    QStringList names;
    for (int k = 0; k < columns.count(); ++k)
        names << columns.fieldName(k);
    QList<QStringList> out;
    for (const QStringList& r : tableRows(db, table, names, {}, QStringLiteral("EMP_CODE, rowid"))) {
        QStringList set;
        for (int k = 0; k < names.size(); ++k)
            if (r.value(k) != QLatin1String("<null>"))
                set << names[k] + QLatin1Char('=') + r.value(k);
        out << set;
    }
    return out;
}

// A month saved for everyone, then again for one code after the master changed under the
// others (a rate, a standing deduction): the master and the month's rows, every column.
TEST_F(SalarySave, TheStoredRowsAreWholeAfterAMonthAndOneCodeSavedAgain)
{
    env.exec("UPDATE EMPMAST SET pfr = 1, fpf = 8.33, esr = 1, esi_employer = 3.25 WHERE EMP_CODE = 1");
    env.exec("UPDATE EMPMAST SET pfr = 1, fpf = 8.33, esr = 0, esi_employer = 3.25 WHERE EMP_CODE = 7");
    const payroll::SalaryMonth march{cellreader::Taken<qint64>::of(2024), "March", 0};
    RecordSet rows = loaded(march);
    rows.setValue(0, "HRA", 10);
    rows.setValue(0, "MA", 125.5);
    rows.setValue(1, "PAY_ADV", 40);
    rows.setValue(2, "work_day", 20);
    ASSERT_TRUE(save(rows, march));
    env.exec("UPDATE EMPMAST SET esi_employer = 4.75 WHERE EMP_CODE = 1");
    env.exec("UPDATE EMPMAST SET EPF_CONTRI = 300, LIC = 5 WHERE EMP_CODE = 9");
    const payroll::SalaryMonth seven{cellreader::Taken<qint64>::of(2024), "March", 7};
    RecordSet one = loaded(seven);
    one.setValue(0, "TOTAL_BASIC", 7700);
    one.setValue(0, "current_basic", 7700); // the month pays its new total
    db::Tx tx(env.db());
    const auto figures = saved(tx, one, seven);
    ASSERT_TRUE(figures && tx.commit());
    ASSERT_EQ(figures->size(), 1); // the one row's figures, as stored
    EXPECT_EQ(figures->at(0).gross, money::Paise(770000));
    EXPECT_EQ(figures->at(0).net, money::Paise::wholeRupees(6949));

    // Employee 1 was not on the screen: its master row takes the shares at its new ESI
    // rate while its March row keeps those it was saved with, and the HRA rate its
    // house rent was worked out with (its master has none); employee 9's `penf` follows
    // its master's standing deductions. E1 nets 1,114: 1,225.50 less 111 rounded once,
    // the exact half to the even rupee.
    const QStringList master{
        "EMP_CODE=1 EMP_NAME=E1 TOTAL=1000 MEDICAL=125.5 EPF_CONTRI=100 EMP_CONTRI=10 LIC=1 wt=0 "
        "days=31 work_day=29 daar_amt=0 hra_amt=100 grand_total=1225.5 total_deduct=111 "
        "net_amount=1114 smonth=March syear=2024 el=0 cl=0 spcl=0 medl=2 penf=111 "
        "current_basic=1000 pf_employer=120 epf_employer=120 epf_employe=120 "
        "ESI_EMPLOYER_SHARE=58.21 ESI_DEMPLOYER_SHARE=58.21 ESI_EMPLOYEE_SHARE=9.19 fpf=8.33 "
        "ESI_EMPLOYER=4.75 med=2 pfr=1 esr=1 nm=3 esi_contri=67.4 epf_amt=37 fpf_amt=83",
        "EMP_CODE=7 EMP_NAME=E7 TOTAL=7700 EPF_CONTRI=700 EMP_CONTRI=10 LIC=1 adv_deduct=40 wt=0 "
        "days=31 work_day=29 daar_amt=0 hra_amt=0 grand_total=7700 total_deduct=751 "
        "net_amount=6949 smonth=March syear=2024 el=0 cl=0 spcl=0 medl=2 penf=711 "
        "current_basic=7700 pf_employer=924 epf_employer=924 epf_employe=924 ESI_EMPLOYER_SHARE=0 "
        "ESI_DEMPLOYER_SHARE=0 ESI_EMPLOYEE_SHARE=0 fpf=8.33 ESI_EMPLOYER=3.25 med=2 pfr=1 esr=0 "
        "nm=3 esi_contri=0 epf_amt=283 fpf_amt=641",
        "EMP_CODE=9 EMP_NAME=E9 TOTAL=9000 EPF_CONTRI=300 EMP_CONTRI=10 LIC=5 wt=0 days=31 "
        "work_day=20 daar_amt=0 hra_amt=0 grand_total=9000 total_deduct=911 net_amount=8089 "
        "smonth=March syear=2024 el=0 cl=0 spcl=0 medl=2 penf=315 current_basic=9000 "
        "pf_employer=0 epf_employer=0 epf_employe=0 ESI_EMPLOYER_SHARE=0 ESI_DEMPLOYER_SHARE=0 "
        "ESI_EMPLOYEE_SHARE=0 med=2 nm=3 esi_contri=0 epf_amt=0 fpf_amt=0",
    };
    const QStringList month{
        "EMP_CODE=1 EMP_NAME=E1 TOTAL=1000 HRA=10 MEDICAL=125.5 EPF_CONTRI=100 EMP_CONTRI=10 LIC=1 wt=0 "
        "days=31 work_day=29 daar_amt=0 hra_amt=100 grand_total=1225.5 total_deduct=111 "
        "net_amount=1114 smonth=March syear=2024 el=0 cl=0 spcl=0 medl=2 penf=111 "
        "current_basic=1000 pf_employer=120 epf_employer=120 epf_employe=120 "
        "ESI_EMPLOYER_SHARE=39.83 ESI_DEMPLOYER_SHARE=39.83 ESI_EMPLOYEE_SHARE=9.19 fpf=8.33 "
        "ESI_EMPLOYER=3.25 med=2 pfr=1 esr=1 nm=3 esi_contri=49.02 epf_amt=37 fpf_amt=83",
        "EMP_CODE=7 EMP_NAME=E7 TOTAL=7700 EPF_CONTRI=700 EMP_CONTRI=10 LIC=1 adv_deduct=40 wt=0 "
        "days=31 work_day=29 daar_amt=0 hra_amt=0 grand_total=7700 total_deduct=751 "
        "net_amount=6949 smonth=March syear=2024 el=0 cl=0 spcl=0 medl=2 penf=711 "
        "current_basic=7700 pf_employer=924 epf_employer=924 epf_employe=924 ESI_EMPLOYER_SHARE=0 "
        "ESI_DEMPLOYER_SHARE=0 ESI_EMPLOYEE_SHARE=0 fpf=8.33 ESI_EMPLOYER=3.25 med=2 pfr=1 esr=0 "
        "nm=3 esi_contri=0 epf_amt=283 fpf_amt=641",
        "EMP_CODE=9 EMP_NAME=E9 TOTAL=9000 EPF_CONTRI=900 EMP_CONTRI=10 LIC=1 wt=0 days=31 "
        "work_day=20 daar_amt=0 hra_amt=0 grand_total=9000 total_deduct=911 net_amount=8089 "
        "smonth=March syear=2024 el=0 cl=0 spcl=0 medl=2 penf=911 current_basic=9000 "
        "pf_employer=0 epf_employer=0 epf_employe=0 ESI_EMPLOYER_SHARE=0 ESI_DEMPLOYER_SHARE=0 "
        "ESI_EMPLOYEE_SHARE=0 med=2 nm=3 esi_contri=0 epf_amt=0 fpf_amt=0",
    };
    for (const auto& [table, expected] : {std::pair{"EMPMAST", master}, std::pair{"pay", month}}) {
        QStringList stored;
        for (const QStringList& r : wholeRows(env.db(), table))
            stored << r.join(QLatin1Char(' '));
        EXPECT_EQ(stored, expected) << table;
    }
}

// `penf` adds up GPF, CPF and GLI; with one of them empty it is empty, whether the row
// is on the screen (1) or only in the master (9).
TEST_F(SalarySave, AnEmptyStandingDeductionLeavesPenfEmpty)
{
    env.exec("UPDATE EMPMAST SET LIC = NULL WHERE EMP_CODE = 9");
    const payroll::SalaryMonth one{cellreader::Taken<qint64>::of(2024), "March", 1};
    RecordSet rows = loaded(one);
    rows.setValue(0, "GLI", QVariant());
    ASSERT_TRUE(save(rows, one));
    EXPECT_EQ(figures("EMPMAST", "penf"), (QStringList{"<null>", "711", "<null>"}));
    EXPECT_EQ(figures("pay", "penf"), QStringList{"<null>"});
}

TEST_F(SalarySave, ACodeReplacesOnlyThatEmployeesRows)
{
    const payroll::SalaryMonth march{cellreader::Taken<qint64>::of(2024), "March", 0};
    ASSERT_TRUE(save(loaded(march), march));
    env.exec("UPDATE EMPMAST SET total = 5 WHERE EMP_CODE = 1");
    const payroll::SalaryMonth seven{cellreader::Taken<qint64>::of(2024), "March", 7};
    RecordSet rows = loaded(seven);
    ASSERT_EQ(rows.rowCount(), 1);
    rows.setValue(0, "TOTAL_BASIC", 77);
    ASSERT_TRUE(save(rows, seven));
    EXPECT_EQ(figures("pay", "total"), (QStringList{"1000", "9000", "77"})); // 7 written again last
    EXPECT_EQ(env.count("pay"), 3);
}

TEST_F(SalarySave, AFailingStatementChangesNothing)
{
    const payroll::SalaryMonth march{cellreader::Taken<qint64>::of(2024), "March", 0};
    ASSERT_TRUE(save(loaded(march), march));
    env.exec("ALTER TABLE pay RENAME COLUMN op_bal TO op_bal_away");
    const payroll::SalaryMonth april{cellreader::Taken<qint64>::of(2024), "April", 0};
    EXPECT_FALSE(save(loaded(april), april));
    EXPECT_EQ(figures("EMPMAST", "smonth"), (QStringList{"March", "March", "March"}));
    EXPECT_EQ(figures("pay", "smonth"), (QStringList{"March", "March", "March"}));
}

// The rows with one field under another name (a misspelt field of a screen's rows).
RecordSet renamed(const RecordSet& rows, const QString& from, const QString& to)
{
    QList<RecordSet::Field> fields = rows.fields();
    for (RecordSet::Field& f : fields)
        if (f.name == from)
            f.name = to;
    RecordSet out(fields);
    for (int i = 0; i < rows.rowCount(); ++i) {
        QVariantList values;
        for (int k = 0; k < rows.fieldCount(); ++k)
            values << rows.value(i, k);
        out.addRow(values);
    }
    return out;
}

TEST_F(SalarySave, ARowFieldTheSaveDoesNotFindFailsNamingItAndWritesNothing)
{
    const payroll::SalaryMonth march{cellreader::Taken<qint64>::of(2024), "March", 0};
    ASSERT_TRUE(save(loaded(march), march));
    const payroll::SalaryMonth april{cellreader::Taken<qint64>::of(2024), "April", 0};
    for (const char* field : {"TOTAL_BASIC", "current_basic", "emp_code", "NET_AMOUNT"}) {
        const Status s = save(renamed(loaded(april), field, QString(field) + "X"), april);
        EXPECT_TRUE(s.isFailure()) << field;
        EXPECT_TRUE(s.error().contains(QString(" %1 ").arg(field))) << s.error().toStdString();
        EXPECT_EQ(figures("EMPMAST", "smonth"), (QStringList{"March", "March", "March"})) << field;
        EXPECT_EQ(figures("pay", "smonth"), (QStringList{"March", "March", "March"})) << field;
    }
    ASSERT_TRUE(save(loaded(april), april)); // the rows as the screen builds them still save
    EXPECT_EQ(figures("pay", "smonth"), (QStringList{"March", "March", "March", "April", "April", "April"}));
}

// The total basic is what the basic and its half give: worked out again with the row,
// and a row that holds another total refused by the save naming its employee, with
// nothing written. A row holding neither part keeps its total.
TEST_F(SalarySave, ATotalBasicThatIsNotItsPartsIsWorkedOutAgainOrRefusedByName)
{
    const payroll::SalaryMonth march{cellreader::Taken<qint64>::of(2024), "March", 0};
    const struct
    {
        QVariant basic, half, total;
        double worked; // TOTAL_BASIC after the row is worked out
        const char* refusal; // of the save of the row as it was; empty: saved
    } cases[] = {
        {12000, 0, 18000, 12000,
         "E1: TOTAL BASIC 18,000.00 IS NOT BASIC 12,000.00 + 50% OF BASIC 0.00 (12,000.00): NOTHING WAS SAVED"},
        {12000.5, 6000.25, QVariant(), 18000.75,
         "E1: TOTAL BASIC 0.00 IS NOT BASIC 12,000.50 + 50% OF BASIC 6,000.25 (18,000.75): NOTHING WAS SAVED"},
        {QVariant(), 500, 1000, 500, "E1: TOTAL BASIC 1,000.00 IS NOT BASIC 0.00 + 50% OF BASIC 500.00 (500.00): NOTHING WAS SAVED"},
        {12000, 6000, 18000, 18000, ""},
        {QVariant(), QVariant(), 1000, 1000, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.worked);
        env.exec("DELETE FROM pay");
        RecordSet rows = loaded(march);
        rows.setValue(0, "basic", c.basic);
        rows.setValue(0, "BASIC_50%", c.half);
        rows.setValue(0, "TOTAL_BASIC", c.total);
        rows.setValue(0, "current_basic", c.total); // the month pays the whole total
        const Status s = save(rows, march);
        EXPECT_EQ(s.error(), QString::fromLatin1(c.refusal));
        EXPECT_EQ(env.count("pay"), *c.refusal ? 0 : 3);
        payroll::recalculateRow(rows, 0);
        EXPECT_EQ(rows.value(0, "TOTAL_BASIC").toDouble(), c.worked);
        EXPECT_EQ(payroll::salaryFigures(payroll::readEmployeeMonth(rows, 0))->gross,
                  money::Paise::fromRupees(c.worked)); // the sum of its cells, to the paisa
        ASSERT_TRUE(save(rows, march));
        EXPECT_EQ(figures("pay", "total", "WHERE EMP_CODE = 1"), QStringList{QString::number(c.worked, 'g', 10)});
    }
}

// The store checks each employee's month itself, by the check the grid refuses with:
// days worked and on leave above the month's, a figure past the largest amount or below
// 0, or a rate that is no percent refuse the whole month naming the employee, and
// nothing is written.
TEST_F(SalarySave, AMonthTheGridWouldRefuseIsRefusedByTheStoreByName)
{
    const payroll::SalaryMonth march{cellreader::Taken<qint64>::of(2024), "March", 0};
    const struct
    {
        const char* field;
        QVariant value;
        const char* refusal;
    } cases[] = {
        {"work_day", 30, "E7: work days +leave is more than dys of month please correct it: NOTHING WAS SAVED"},
        {"OTHERS", 2e12, "E7: OTHERS GOES PAST THE LARGEST AMOUNT THIS PROGRAM HOLDS (10,00,00,00,00,000.00): NOTHING WAS SAVED"},
        // A rate is a percent from 0 to 100, as its cell reads it.
        {"HRA", 1e11, "E7: HRA % \"100000000000\" IS NOT A PERCENT FROM 0 TO 100: IT WAS NOT TAKEN: NOTHING WAS SAVED"},
        {"OTHERS", -50.25, "E7: OTHER ALLOWANCE CANNOT BE BELOW 0: \"-50.25\" WAS NOT TAKEN: NOTHING WAS SAVED"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        RecordSet rows = loaded(march);
        rows.setValue(1, c.field, c.value); // 2 days of medical leave beside it
        EXPECT_EQ(save(rows, march).error(), QString::fromLatin1(c.refusal));
        EXPECT_EQ(env.count("pay"), 0);
    }
    EXPECT_EQ(figures("EMPMAST", "smonth"), (QStringList{"February", "February", "February"}));
}

TEST_F(SalarySave, AStoredMonthReloadsItsDaysAndLeave)
{
    const payroll::SalaryMonth feb{cellreader::Taken<qint64>::of(2024), "February", 0};
    RecordSet rows = loaded(feb);
    rows.setValue(0, "days", 28);
    rows.setValue(0, "work_day", 24);
    ASSERT_TRUE(save(rows, feb));
    const auto source = payroll::monthSource(env.db(), feb);
    ASSERT_TRUE(source && source->stored);
    RecordSet again = payroll::salaryRows();
    payroll::fillSalaryRows(again, source->rows, std::nullopt);
    EXPECT_EQ(again.value(0, "days").toInt(), 28);
    EXPECT_EQ(again.value(0, "work_day").toInt(), 24);
    EXPECT_EQ(again.value(0, "med").toInt(), 2); // the medical leave it was saved with
    EXPECT_EQ(again.value(0, "el").toInt(), 0);
    EXPECT_EQ(again.value(0, "current_basic").toDouble(), again.value(0, "TOTAL_BASIC").toDouble());
}

// Every figure a clerk can type into a month's grid row, each its own, saved; the month
// reloaded as the screen reloads it and saved unchanged writes the same rows, and the
// reloaded row shows every figure typed. The master keeps its own CLA and HRA rates.
TEST_F(SalarySave, AStoredMonthReloadedAndSavedUnchangedWritesTheSameRows)
{
    const payroll::SalaryMonth march{cellreader::Taken<qint64>::of(2024), "March", 0};
    env.exec("UPDATE EMPMAST SET daar = 10, hra = 5, basic = total - 500, da_amt = 500, in_ariear = 20");
    RecordSet rows = loaded(march);
    const QList<QPair<const char*, double>> typed{
        {"absent", 1},         {"work_day", 25},   {"el", 1},          {"cl", 1},        {"spcl", 1},
        {"med", 1},            {"basic", 6000},    {"BASIC_50%", 2500}, {"TOTAL_BASIC", 8500},
        {"current_basic", 8000}, {"CLA", 3},       {"HRA", 12.5},      {"MA", 125.5},    {"CA", 40},
        {"IR", 75},            {"CONV", 60},       {"WA", 30},         {"OTHERS", 20},   {"PRV_DUES", 150},
        {"GPF", 300},          {"CPF", 10},        {"GLI", 5},         {"HR", 7},        {"WT", 8},
        {"PAY_ADV", 40},       {"FEST_ADV", 50},   {"MED_ADV", 60},    {"OTHER_DEDUCT", 70},
        {"BANK_LOAN", 80},     {"I_TAX", 90}};
    for (const auto& [field, value] : typed)
        rows.setValue(0, field, value);
    ASSERT_TRUE(save(rows, march));
    const QList<QStringList> first = wholeRows(env.db(), "pay");

    const auto source = payroll::monthSource(env.db(), march);
    ASSERT_TRUE(source && source->stored);
    RecordSet again = payroll::salaryRows();
    payroll::fillSalaryRows(again, source->rows, std::nullopt);
    payroll::recalculateRows(again);
    for (const auto& [field, value] : typed)
        EXPECT_EQ(again.value(0, field).toDouble(), value) << field;
    // The rates are percents of what the month pays, its own basic.
    EXPECT_EQ(again.value(0, "CLA_AMT").toDouble(), 240);  // 3 % of 8,000
    EXPECT_EQ(again.value(0, "HRA_AMT").toDouble(), 1000); // 12.5 % of 8,000
    ASSERT_TRUE(save(again, march));
    EXPECT_EQ(wholeRows(env.db(), "pay"), first);
    EXPECT_EQ(tableRows(env.db(), "EMPMAST", {"daar", "hra", "da_amt", "in_ariear"}, "WHERE EMP_CODE = 1"),
              (QList<QStringList>{{"10", "5", "500", "20"}}));
}

} // namespace
