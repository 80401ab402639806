// The IPD and OPD registers: the value a period gives, the grid drawn from it and the
// workbook written from it.
#include "db/schema.h"
#include "db/sql.h"
#include "db/tx.h"
#include "hospital/registers/bill_register.h"
#include "hospital/registers/bill_register_export.h"
#include "accounts/books/day_book.h"
#include "accounts/posting/income_account.h"
#include "hospital/ipd/ipd_edit.h"
#include "hospital/opd/opd_cancel.h"
#include "hospital/opd/other_charges.h"
#include "../opdbills.h"
#include "testenv.h"
#include "xlsxreader.h"
#include "yearenv.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace hospital {
// A register as its grid, so that a failed comparison shows it.
void PrintTo(const BillRegister& reg, std::ostream* os)
{
    *os << "\n" << qPrintable(reg.title) << " " << qPrintable(reg.period.fromText) << " - "
        << qPrintable(reg.period.toText) << " [" << qPrintable(reg.doctor) << "] heads "
        << qPrintable(reg.heads.join(QLatin1Char('|'))) << "\n";
    for (const QStringList& row : registerGrid(reg))
        *os << qPrintable(row.join(QLatin1Char('|'))) << "\n";
}
} // namespace hospital

using hospital::BillRegister;
using hospital::RegisterBill;

class BillRegisters : public YearTest
{
protected:
    // April 2025, both days included.
    const hospital::RegisterPeriod April{QDate(2025, 4, 1), QDate(2025, 4, 30), "01/04/2025", "30/04/2025"};

    static constexpr std::nullopt_t None = std::nullopt;

    void put(const char* base, const db::Values& values)
    {
        db::Tx tx(env.db());
        const Status s = db::insert(tx, db::TableRef::year(Year, QLatin1String(base)), values);
        ASSERT_TRUE(s.ok()) << s.error().toStdString();
        ASSERT_TRUE(tx.commit().ok());
    }
    void charge(const QString& name, int mark = 0) { put("FEEN", {{"FEENAME", name}, {"RPT_V", mark}}); }
    void item(const QString& name, int mark = 0) { put("SCHEEM", {{"SG_NAME", name}, {"RPT_V", mark}}); }
    // A cancelled bill's lines carry its cancel mark in BREMARK.
    void ipdLine(qint64 bill, const QDate& date, const QString& name, const QString& charge, double amount,
                 const QString& remark = {})
    {
        put("NFEE", {{"BILL_NO", bill}, {"BLDate", date}, {"adate", date.addDays(-3)}, {"ADNO", QString::number(bill + 100)},
                     {"NAME", name}, {"FEENAME", charge}, {"AMOUNT", amount}, {"BREMARK", remark}});
    }
    void ipdTotals(qint64 bill, double gross, double discount, double net, const QString& remark = {})
    {
        put("FEESALE", {{"BILL_NO", bill}, {"gross", gross}, {"discount", discount}, {"net_amount", net},
                        {"BREMARK", remark}});
    }
    void opdLine(qint64 bill, const QDate& date, const QString& doctor, const QString& item, double amount,
                 const QString& remark = {})
    {
        put("SALES", {{"BILL_NO", bill}, {"BILL_DT", date}, {"WT_NAME", QStringLiteral("PATIENT %1").arg(bill)},
                      {"DCLASS", doctor}, {"ITEM", item}, {"AMOUNT", amount}, {"BREMARK", remark}});
    }
    QVariant mark(const char* base, const char* column, const QString& name)
    {
        return env.scalar(QStringLiteral("SELECT RPT_V FROM %1 WHERE %2 = ?")
                              .arg(schema::quoted(schema::yearName(Year, QLatin1String(base))), QLatin1String(column)),
                          {name});
    }

    Result<BillRegister> ipd(const hospital::RegisterPeriod& period)
    {
        db::Tx tx(env.db());
        auto reg = hospital::ipdRegister(tx, Year, period);
        EXPECT_TRUE(tx.commit().ok());
        return reg;
    }
    Result<BillRegister> opd(const hospital::RegisterPeriod& period)
    {
        db::Tx tx(env.db());
        auto reg = hospital::opdRegister(tx, Year, period);
        EXPECT_TRUE(tx.commit().ok());
        return reg;
    }

    // A head twice in one bill, a name in other letters, halves that make a whole, a
    // doctor's visit and a line named in no master, a head whose lines total 0, a mark
    // left by an earlier register, a cancelled bill, bills on both ends of the period
    // and one after it; discounts from the bills' totals rows.
    void ipdFixture()
    {
        charge("ROOM RENT");
        charge("NURSING");
        charge("OXYGEN", 1); // marked by an earlier register
        charge("X-RAY");
        ipdLine(7, QDate(2025, 4, 1), "O'BRIEN", "ROOM RENT", 1000);
        ipdLine(7, QDate(2025, 4, 1), "O'BRIEN", "nursing", 0.5);
        ipdLine(7, QDate(2025, 4, 1), "O'BRIEN", "DR. MEHTA", 500);
        ipdLine(7, QDate(2025, 4, 1), "O'BRIEN", "ROOM RENT", 500);
        ipdTotals(7, 2000.5, 200.05, 1800);
        ipdLine(3, QDate(2025, 4, 30), "RAM", "NURSING", 0.5);
        ipdLine(3, QDate(2025, 4, 30), "RAM", "PHARMACY", 200);
        ipdLine(3, QDate(2025, 4, 30), "RAM", "X-RAY", 0);
        // RAM left on the 29th, billed on the 30th; O'BRIEN is still in the ward.
        env.exec(QStringLiteral("UPDATE %1 SET D_DT = '2025-04-29' WHERE BILL_NO = 3").arg(YearEnv::yt("NFEE")));
        ipdLine(5, QDate(2025, 4, 10), "GONE", "ROOM RENT", 800, "CANCEL");
        ipdLine(5, QDate(2025, 4, 10), "GONE", "OXYGEN", 99, "CANCEL");
        ipdTotals(5, 899, 0, 899, "CANCEL");
        ipdLine(9, QDate(2025, 5, 1), "SITA", "X-RAY", 300);
    }
};

TEST_F(BillRegisters, IpdRegisterCountsEveryLineShowsTheDiscountLeavesCancelledBillsOutAndWritesNoMark)
{
    ipdFixture();
    const auto reg = ipd(April);
    ASSERT_TRUE(reg.ok()) << reg.error().toStdString();

    BillRegister expected;
    expected.kind = hospital::RegisterKind::Ipd;
    expected.title = "IPD REGISTER";
    expected.period = April;
    expected.fixedHeadings = {"DISCHARGE DATE", "ADMISSION DATE", "IPD NO", "PATIENT NAME", "BILL NO"};
    expected.heads = {"DR. MEHTA", "NURSING", "PHARMACY", "ROOM RENT", "X-RAY"};
    // By day, then by number: bill 7 of the 1st before bill 3 of the 30th. DISCHARGE
    // DATE is the bill's discharge, blank for a patient still in the ward.
    expected.bills = {RegisterBill{7, {"", "29-03-2025", "107", "O'BRIEN", "7"},
                                   {500, 0.5, None, 1500, None}, 2000.5, {200.05, 1800}},
                      RegisterBill{3, {"29-04-2025", "27-04-2025", "103", "RAM", "3"}, {None, 0.5, 200, None, 0},
                                   200.5, {None, None}}};
    expected.columnTotals = {500, 1, 200, 1500, 0};
    expected.grandTotal = 2201;
    expected.afterTotalHeadings = {"DISCOUNT", "NET AMOUNT"};
    expected.afterTotalSums = {200.05, 1800};
    EXPECT_EQ(*reg, expected);

    // Building a register writes nothing into the charge master.
    EXPECT_EQ(mark("FEEN", "FEENAME", "NURSING").toInt(), 0);
    EXPECT_EQ(mark("FEEN", "FEENAME", "ROOM RENT").toInt(), 0);
    EXPECT_EQ(mark("FEEN", "FEENAME", "OXYGEN").toInt(), 1);

    const QList<QStringList> grid{
        {"SL", "DISCHARGE DATE", "ADMISSION DATE", "IPD NO", "PATIENT NAME", "BILL NO", "DR. MEHTA", "NURSING", "PHARMACY",
         "ROOM RENT", "X-RAY", "TOTAL", "DISCOUNT", "NET AMOUNT"},
        {"1", "", "29-03-2025", "107", "O'BRIEN", "7", "500", "0.5", "", "1500", "", "2000.5", "200.05",
         "1800"},
        {"2", "29-04-2025", "27-04-2025", "103", "RAM", "3", "", "0.5", "200", "", "0", "200.5", "", ""},
        {"3", "", "", "", "", "", "", "", "", "", "", "", "", ""},
        {"4", "TOTAL", "", "", "", "", "500", "1", "200", "1500", "0", "2201", "200.05", "1800"},
        {"5", "END", "", "", "", "", "", "", "", "", "", "", "", ""},
    };
    EXPECT_EQ(hospital::registerGrid(*reg), grid);
}

// The IPD register of a day tells the day book's story of that day: a bill cancelled
// on a later day counts on its own day as made, and its cancel on the act's day, taken
// off, as the ledger posts the reversal there. A bill cancelled before the cancel's day
// was kept (bill 5 of the fixture) stays out as it did.
TEST_F(BillRegisters, AnIpdBillCancelledLaterCountsOnItsDayAndItsCancelOnTheActsDay)
{
    ipdFixture();
    const QDate day(2025, 5, 2);
    charge("ANNUAL FEE");
    env.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES ('ROOM RENT', ?), ('ANNUAL FEE', ?)")
                 .arg(YearEnv::yt("ACCOUNT")),
             {accounts::IncomeGroup, accounts::IncomeGroup});
    for (const auto& [bill, charge, amount] : {std::tuple{11, "ROOM RENT", 3750.5}, {11, "ANNUAL FEE", 6000.0},
                                               {12, "ROOM RENT", 1500.0}})
        ipdLine(bill, day, bill == 11 ? "SITA" : "GITA", QLatin1String(charge), amount);
    ipdTotals(11, 9750.5, 975, 8775.5);
    ipdTotals(12, 1500, 0, 1500);
    // Bill 11 discharged SITA on the 1st.
    env.exec(QStringLiteral("UPDATE %1 SET D_DT = '2025-05-01' WHERE BILL_NO = 11").arg(YearEnv::yt("NFEE")));
    const QString ledger = QStringLiteral("INSERT INTO %1 (BILL_NO, LRDATE, NAME, DEBIT, CREDIT, m_group, etype, "
                                          "FEE_BILL) VALUES (?, '2025-05-02', ?, ?, ?, ?, ?, ?)")
                               .arg(YearEnv::yt("LEDGER"));
    env.exec(ledger, {11, "ROOM RENT", 0, 3750.5, accounts::IncomeGroup, "INDOR", 11});
    env.exec(ledger, {11, "ANNUAL FEE", 0, 6000, accounts::IncomeGroup, "INDOR", 11});
    env.exec(ledger, {11, "DISCOUNT ALLOWED", 975, 0, "Expence (Indirect)", "IPD", 11});
    env.exec(ledger, {11, "CASH", 8775.5, 0, "Cash in Hands", "IPD", 11});
    env.exec(ledger, {12, "ROOM RENT", 0, 1500, accounts::IncomeGroup, "INDOR", 12});
    env.exec(ledger, {12, "CASH", 1500, 0, "Cash in Hands", "IPD", 12});
    {
        db::Tx tx(env.db());
        const Status s = hospital::cancelIpdBill(tx, Year, "ADMIN", 11);
        ASSERT_TRUE(s) << s.error().toStdString();
        ASSERT_TRUE(tx.commit());
    }
    const auto actDay = accounts::actDay(env.db(), Year, day);
    ASSERT_TRUE(actDay);
    ASSERT_GT(*actDay, day);

    const auto registerOf = [&](const QDate& from, const QDate& to) {
        const auto reg = ipd({from, to, numtext::boxText(from), numtext::boxText(to)});
        EXPECT_TRUE(reg.ok()) << reg.error().toStdString();
        return reg.ok() ? *reg : BillRegister();
    };

    const BillRegister ofDay = registerOf(day, day);
    ASSERT_EQ(ofDay.bills.size(), 2);
    // The bill's own row shows its discharge, as the cancel's does; GITA's, still in the
    // ward, none.
    EXPECT_EQ(ofDay.bills[0].cells, (QStringList{"01-05-2025", "29-04-2025", "111", "SITA", "11"}));
    EXPECT_EQ(ofDay.bills[1].cells, (QStringList{"", "29-04-2025", "112", "GITA", "12"}));
    EXPECT_FALSE(ofDay.bills[0].isAct);
    EXPECT_EQ(ofDay.bills[0].afterTotal, (QList<std::optional<double>>{975, 8775.5}));
    EXPECT_DOUBLE_EQ(ofDay.grandTotal, 11250.5);
    EXPECT_DOUBLE_EQ(ofDay.grandTotal, incomeOf(env.db(), Year, day));

    const BillRegister ofAct = registerOf(*actDay, *actDay);
    ASSERT_EQ(ofAct.bills.size(), 1);
    // The cancel counts on its own day; its row shows the bill's discharge, not that day.
    EXPECT_EQ(ofAct.bills[0].cells, (QStringList{"01-05-2025", "29-04-2025", "111", "CANCEL SITA", "11"}));
    EXPECT_TRUE(ofAct.bills[0].isAct);
    EXPECT_EQ(ofAct.heads, (QStringList{"ANNUAL FEE", "ROOM RENT"}));
    EXPECT_EQ(ofAct.columnTotals, (QList<double>{-6000, -3750.5}));
    EXPECT_DOUBLE_EQ(ofAct.grandTotal, -9750.5);
    EXPECT_DOUBLE_EQ(ofAct.grandTotal, incomeOf(env.db(), Year, *actDay));

    // The year's register nets the cancel out; bill 5, cancelled with no day kept, is
    // not in it.
    const BillRegister year = registerOf(QDate(2025, 4, 1), *actDay);
    for (const RegisterBill& b : year.bills)
        EXPECT_NE(b.billNo, 5);
    EXPECT_DOUBLE_EQ(year.grandTotal, 2201 + 300 + 1500);
}

TEST_F(BillRegisters, AnEmptyPeriodHasNoHeadsAndNoGrandTotal)
{
    charge("OXYGEN", 1);
    const hospital::RegisterPeriod june{QDate(2025, 6, 1), QDate(2025, 6, 1), "01/06/2025", "01/06/2025"};
    const auto reg = ipd(june);
    ASSERT_TRUE(reg.ok()) << reg.error().toStdString();
    EXPECT_TRUE(reg->heads.isEmpty());
    EXPECT_TRUE(reg->bills.isEmpty());
    EXPECT_EQ(hospital::registerGrid(*reg),
              (QList<QStringList>{{"SL", "DISCHARGE DATE", "ADMISSION DATE", "IPD NO", "PATIENT NAME", "BILL NO",
                                   "TOTAL", "DISCOUNT", "NET AMOUNT"},
                                  {"1", "", "", "", "", "", "", "", ""},
                                  {"2", "TOTAL", "", "", "", "", "", "", ""},
                                  {"3", "END", "", "", "", "", "", "", ""}}));
}

TEST_F(BillRegisters, OpdRegisterCountsTheChargesOfBothMastersLeavesCancelledBillsOutAndNarrowsByTheDoctorText)
{
    item("CONSULTATION");
    item("DRESSING", 1); // marked by the register before, not met now
    item("ECG");
    charge("REGISTRATION FEE"); // a charge of the OPD bill's own charge list
    opdLine(1, QDate(2025, 4, 2), "12 D'SOUZA", "CONSULTATION", 300);
    opdLine(1, QDate(2025, 4, 2), "12 D'SOUZA", "Consultation", 10.5);
    opdLine(2, QDate(2025, 4, 3), "7 SEN", "ECG", 10.5);
    opdLine(2, QDate(2025, 4, 3), "7 SEN", "CONSULTATION", 200);
    opdLine(2, QDate(2025, 4, 3), "7 SEN", "REGISTRATION FEE", 50);
    opdLine(3, QDate(2025, 4, 4), "7 SEN", "DRESSING", 70, "CANCEL");   // other-charges cancellation
    opdLine(4, QDate(2025, 4, 4), "7 SEN", "X-RAY", 0, "CANCELLED");    // the OPD bill's cancellation

    const auto all = opd(April);
    ASSERT_TRUE(all.ok()) << all.error().toStdString();
    EXPECT_EQ(all->heads, (QStringList{"CONSULTATION", "ECG", "REGISTRATION FEE"}));
    EXPECT_EQ(all->bills.size(), 2);
    EXPECT_EQ(all->bills.value(1).amounts, (QList<std::optional<double>>{200, 10.5, 50}));
    EXPECT_DOUBLE_EQ(all->bills.value(1).total, 260.5);
    EXPECT_EQ(all->columnTotals, (QList<double>{510.5, 10.5, 50})); // to the paisa, as the TOTAL column
    EXPECT_DOUBLE_EQ(all->grandTotal, 571);
    // Building it writes no mark into the item master.
    EXPECT_EQ(mark("SCHEEM", "SG_NAME", "DRESSING").toInt(), 1);
    EXPECT_EQ(mark("SCHEEM", "SG_NAME", "ECG").toInt(), 0);

    const auto one = hospital::opdDoctorRegister(env.db(), Year, April, "12 D'SOUZA");
    ASSERT_TRUE(one.ok()) << one.error().toStdString();
    BillRegister expected = hospital::registerFrame(hospital::RegisterKind::Opd, April);
    expected.doctor = "12 D'SOUZA";
    expected.heads = {"CONSULTATION", "DRESSING", "ECG"}; // every item is a head
    expected.bills = {RegisterBill{1, {"02-04-2025", "PATIENT 1", "1"}, {310.5, None, None}, 310.5, {}}};
    expected.columnTotals = {310.5, 0, 0};
    expected.grandTotal = 310.5;
    EXPECT_EQ(*one, expected);

    // A box of blanks narrows nothing; the charges met in the lines are heads beside the items.
    const auto blank = hospital::opdDoctorRegister(env.db(), Year, April, "   ");
    ASSERT_TRUE(blank.ok());
    EXPECT_EQ(blank->heads, (QStringList{"CONSULTATION", "DRESSING", "ECG", "REGISTRATION FEE"}));
    EXPECT_EQ(blank->bills.size(), 2);
    EXPECT_DOUBLE_EQ(blank->grandTotal, 571);
    EXPECT_TRUE(blank->doctor.isEmpty());
}

TEST_F(BillRegisters, TheIpdWorkbookDropsHeadsWithoutATotalAndStopsBeforeTheEndRow)
{
    ipdFixture();
    const auto reg = ipd(April);
    ASSERT_TRUE(reg.ok());
    const auto path = hospital::exportRegister(*reg, "CITY HOSPITAL");
    ASSERT_TRUE(path.ok()) << path.error().toStdString();
    EXPECT_TRUE(path->endsWith("/IPD_REGISTER.xlsx"));
    EXPECT_EQ(TestEnv::launches().opened, QStringList{*path});

    const auto cells = readFirstSheet(*path);
    EXPECT_EQ(cells.value("D2"), QString(35, ' ') + "CITY HOSPITAL");
    EXPECT_EQ(cells.value("D3"), "IPD REGISTER FROM 01/04/2025 TO 30/04/2025");
    // X-RAY's total is 0: the other heads close up, TOTAL and the bill totals follow them.
    const QStringList heading{"DISCHARGE DATE", "ADMISSION DATE", "IPD NO", "PATIENT NAME", "BILL NO",
                              "DR. MEHTA", "NURSING", "PHARMACY", "ROOM RENT", "TOTAL", "DISCOUNT", "NET AMOUNT"};
    const QStringList sheetColumns{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"};
    auto row = [&](int r) {
        QStringList out;
        for (const QString& c : sheetColumns)
            out << cells.value(c + QString::number(r));
        return out;
    };
    EXPECT_EQ(row(6), heading);
    // The dates are date cells (days from 30/12/1899) shown dd-mm-yyyy, every amount in
    // one two-decimal form.
    EXPECT_EQ(row(8), (QStringList{"45776", "45774", "103", "RAM", "3", "", "0.5", "200", "", "200.5", "", ""}));
    const auto formats = readFirstSheetFormats(*path);
    EXPECT_EQ((QStringList{formats.value("A8"), formats.value("B8"), formats.value("G8"), formats.value("H8"),
                           formats.value("J10")}),
              (QStringList{"dd-mm-yyyy", "dd-mm-yyyy", "#,##0.00", "#,##0.00", "#,##0.00"}));
    EXPECT_EQ(row(9), (QStringList{"", "", "", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(row(10), (QStringList{"TOTAL", "", "", "", "", "500", "1", "200", "1500", "2201", "200.05", "1800"}));
    EXPECT_EQ(row(11), QStringList(12));
    EXPECT_FALSE(cells.contains("M6"));

    // A second export is a new file; the first stays as it was.
    const auto again = hospital::exportRegister(*reg, "CITY HOSPITAL");
    ASSERT_TRUE(again.ok());
    EXPECT_NE(*again, *path);
    EXPECT_EQ(readFirstSheet(*path), cells);
}

TEST_F(BillRegisters, TheOpdWorkbookOfOneDoctorNamesTheDoctorInItsTitle)
{
    item("CONSULTATION");
    item("ECG");
    opdLine(1, QDate(2025, 4, 2), "12 D'SOUZA", "CONSULTATION", 300);
    const auto one = hospital::opdDoctorRegister(env.db(), Year, April, "12 D'SOUZA");
    ASSERT_TRUE(one.ok());
    const auto path = hospital::exportRegister(*one, "CITY HOSPITAL");
    ASSERT_TRUE(path.ok()) << path.error().toStdString();
    EXPECT_TRUE(path->endsWith("/OPD_REGISTER.xlsx"));
    const auto cells = readFirstSheet(*path);
    EXPECT_EQ(cells.value("C2"), QString(35, ' ') + "CITY HOSPITAL");
    EXPECT_EQ(cells.value("C3"), "OPD REGISTER FROM 01/04/2025 TO 30/04/2025 OF DOCTOR : 12 D'SOUZA");
    EXPECT_EQ((QStringList{cells.value("A6"), cells.value("B6"), cells.value("C6"), cells.value("D6"),
                           cells.value("E6")}),
              (QStringList{"DATE", "NAME", "OPD NO", "CONSULTATION", "TOTAL"}));
    EXPECT_EQ(cells.value("E9"), "300");
    // The date a date cell shown as it reads, 02-04-2025; the amounts with two decimals.
    EXPECT_EQ(cells.value("A7"), "45749");
    const auto formats = readFirstSheetFormats(*path);
    EXPECT_EQ((QStringList{formats.value("A7"), formats.value("D7"), formats.value("E9")}),
              (QStringList{"dd-mm-yyyy", "#,##0.00", "#,##0.00"}));
    EXPECT_EQ(cells.value("A9"), "TOTAL");
    EXPECT_FALSE(cells.contains("F6")); // ECG has no total

    const auto all = hospital::opdDoctorRegister(env.db(), Year, April, "  ");
    ASSERT_TRUE(all.ok());
    const auto second = hospital::exportRegister(*all, "CITY HOSPITAL");
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(readFirstSheet(*second).value("C3"), "OPD REGISTER FROM 01/04/2025 TO 30/04/2025");
}

TEST_F(BillRegisters, AYearWithoutTablesIsAFailureNotAnEmptyRegister)
{
    db::Tx tx(env.db());
    const auto ipdReg = hospital::ipdRegister(tx, 9, April);
    EXPECT_FALSE(ipdReg.ok());
    const auto opdReg = hospital::opdRegister(tx, 9, April);
    EXPECT_FALSE(opdReg.ok());
    EXPECT_FALSE(hospital::opdDoctorRegister(env.db(), 9, April, "12 D'SOUZA").ok());
}

// Bills saved through the OPD bill's own store: a charge of the charge list (FEEN) and
// an item of the other-charge list (SCHEEM) both count in the register.
class OpdRegisterOfSavedBills : public OpdBills
{
};

TEST_F(OpdRegisterOfSavedBills, EveryLineOfAnOrdinaryOpdBillCounts)
{
    env.exec(QStringLiteral("INSERT INTO %1 (FEENAME) VALUES ('CONSULTATION')").arg(YearEnv::yt("FEEN")));
    env.exec(QStringLiteral("INSERT INTO %1 (SG_NAME) VALUES ('DRESSING')").arg(YearEnv::yt("SCHEEM")));
    const QDate day(2025, 4, 5);
    save(bill("1", day, "RAM", {{"CONSULTATION", "1", "200", "200", "0"}, {"DRESSING", "1", "100", "100", "0"}}));
    save(bill("2", day, "SITA", {{"CONSULTATION", "1", "150", "150", "0"}}));

    db::Tx tx(env.db());
    const auto reg = hospital::opdRegister(tx, Year, {day, day, "05/04/2025", "05/04/2025"});
    ASSERT_TRUE(reg.ok()) << reg.error().toStdString();
    EXPECT_EQ(reg->heads, (QStringList{"CONSULTATION", "DRESSING"}));
    ASSERT_EQ(reg->bills.size(), 2);
    EXPECT_DOUBLE_EQ(reg->bills[0].total, 300);
    EXPECT_DOUBLE_EQ(reg->bills[1].total, 150);
    EXPECT_EQ(reg->columnTotals, (QList<double>{350, 100}));
    EXPECT_DOUBLE_EQ(reg->grandTotal, 450);
}

// The register of a day tells the books' story of that day: a bill cancelled and one
// deleted on a later day count on their own day as made, so the day's TOTAL is the day
// book's income; the acts count on their own day, a row each taken off, as the ledger
// posts their reversals there. A register over both days nets them.
TEST_F(OpdRegisterOfSavedBills, ABillCancelledOrDeletedLaterCountsOnItsDayAndItsActOnTheActsDay)
{
    env.exec(QStringLiteral("INSERT INTO %1 (SG_NAME) VALUES ('DRESSING'), ('ECG')").arg(YearEnv::yt("SCHEEM")));
    // The day book lists a group that has an account.
    env.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES ('ECG', ?)").arg(YearEnv::yt("ACCOUNT")),
             {accounts::IncomeGroup});
    const QDate day(2025, 4, 5);
    save(bill("1", day, "RAM", {{"ECG", "1", "200", "200", "0"}, {"DRESSING", "1", "100", "100", "0"}}));
    save(bill("2", day, "SITA", {{"ECG", "1", "150", "150", "0"}}));
    save(bill("3", day, "GOPAL", {{"DRESSING", "2", "60", "120", "0"}}));
    const auto act = [&](Status (*step)(db::Tx&, int, qint64, QSqlDatabase, const QString&), qint64 no) {
        db::Tx tx(db::data());
        const Status s = step(tx, Year, no, db::employee(), QStringLiteral("SUPERVISOR"));
        ASSERT_TRUE(s) << s.error().toStdString();
        ASSERT_TRUE(tx.commit());
    };
    act(hospital::cancelOpdBill, 2);
    act(hospital::deleteOtherCharges, 3);
    const auto actDay = accounts::actDay(env.db(), Year, day);
    ASSERT_TRUE(actDay);
    ASSERT_GT(*actDay, day);

    const auto registerOf = [&](const QDate& from, const QDate& to) {
        db::Tx tx(env.db());
        auto reg = hospital::opdRegister(tx, Year, {from, to, numtext::boxText(from), numtext::boxText(to)});
        EXPECT_TRUE(reg.ok()) << reg.error().toStdString();
        return reg.ok() ? *reg : BillRegister();
    };

    const BillRegister ofDay = registerOf(day, day);
    ASSERT_EQ(ofDay.bills.size(), 3);
    EXPECT_EQ(ofDay.bills[1].cells, (QStringList{"05-04-2025", "SITA", "2"}));
    EXPECT_EQ(ofDay.bills[2].cells, (QStringList{"05-04-2025", "GOPAL", "3"}));
    EXPECT_DOUBLE_EQ(ofDay.grandTotal, 570);
    EXPECT_DOUBLE_EQ(ofDay.grandTotal, incomeOf(env.db(), Year, day));

    const BillRegister ofAct = registerOf(*actDay, *actDay);
    ASSERT_EQ(ofAct.bills.size(), 2);
    const QString on = numtext::dashText(*actDay);
    EXPECT_EQ(ofAct.bills[0].cells, (QStringList{on, "CANCELLED SITA", "2"}));
    EXPECT_EQ(ofAct.bills[1].cells, (QStringList{on, "DELETED GOPAL", "3"}));
    EXPECT_TRUE(ofAct.bills[0].isAct && !ofAct.bills[0].deleted && ofAct.bills[1].deleted);
    EXPECT_EQ(ofAct.columnTotals, (QList<double>{-120, -150}));
    EXPECT_DOUBLE_EQ(ofAct.grandTotal, -270);
    EXPECT_DOUBLE_EQ(ofAct.grandTotal, incomeOf(env.db(), Year, *actDay));

    const BillRegister both = registerOf(day, *actDay);
    EXPECT_EQ(both.bills.size(), 5);
    EXPECT_DOUBLE_EQ(both.grandTotal, 300);

    // The cancelled and the deleted bill leave their lines in the cancelled lines, each
    // under its reason.
    EXPECT_EQ(env.rows(YearEnv::yt("SALES_CAN"), {"BILL_NO", "CAN_DES", "CAN_ACT", "ITEM", "AMOUNT"}),
              (QList<QStringList>{{"2", "OPD BILL CANCELLED", "CANCELLED", "ECG", "150"},
                                  {"3", "OPD BILL DELETED", "DELETED", "DRESSING", "120"}}));
}
