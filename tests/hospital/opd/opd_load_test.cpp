// Reopening a saved OPD bill: the value the screen shows, and that saving it again as a
// bill loaded from storage stores the same rows.
#include "hospital/opd/opd_load.h"

#include "core/numtext.h"
#include "../opdbills.h"

#include <QSqlError>
#include <QSqlRecord>

namespace {

// The rows with the bill's number (first column) get `time` as their time of saving.
QList<QStringList> withTime(QList<QStringList> rows, const char* base, qint64 billNo, const QString& time)
{
    const auto& columns = schema::yearTable(QLatin1String(base))->columns;
    int at = -1;
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].name == "TIME")
            at = i;
    for (QStringList& r : rows)
        if (r[0] == QString::number(billNo))
            r[at] = time;
    return rows;
}

} // namespace

class OpdLoad : public OpdBills
{
protected:
    // Fractions, a lakh-sized quantity at a rate with paise, a tax-marked line, a discount, an extra
    // amount, every header box, dues owed.
    hospital::OpdBill fullBill() const
    {
        hospital::OpdBill b = bill("1", QDate(2025, 4, 5), "D'SOUZA",
                                   {{"Dr. Consultancy Charge", "1", "300", "300.00", ""},
                                    {"X-RAY", "1,00,000", "1.25", "1,25,000.00", "5"},
                                    {"DRESSING", "2.5", "12.5", "31.25", ""}});
        b.ageSex = "40/F";
        b.address1 = "MAIN ROAD";
        b.address2 = "WARD 3";
        b.address3 = "TOWN";
        b.weight = "60";
        b.bloodPressure = "120/80";
        b.discountPercent = 10;
        b.extra = money::Paise::wholeRupees(50);
        b.paid = money::Paise::wholeRupees(100000);
        return b;
    }
};

TEST_F(OpdLoad, ALoadedBillShowsWhatWasSavedAndItsNumbersReadBackExactly)
{
    const qint64 no = save(fullBill());
    ASSERT_EQ(no, 1);
    const auto loaded = hospital::loadOpdBill(env.db(), Year, no);
    ASSERT_TRUE(loaded) << loaded.error().toStdString();
    ASSERT_TRUE(loaded->found());
    EXPECT_TRUE(loaded->hasLines);
    EXPECT_TRUE(loaded->hasTotals);
    const hospital::OpdBill& b = loaded->bill;

    EXPECT_EQ(b.billNo, 1);
    EXPECT_EQ(b.date, QDate(2025, 4, 5));
    EXPECT_FALSE(b.time.isEmpty());
    EXPECT_EQ(QStringList({b.doctor, b.name, b.address1, b.address2, b.address3, b.mobile, b.ageSex, b.weight,
                           b.bloodPressure, b.payMode}),
              QStringList({"DR SEN", "D'SOUZA", "MAIN ROAD", "WARD 3", "TOWN", "98300", "40/F", "60", "120/80",
                           "CASH"}));
    const QList<hospital::OpdLine> lines{{"Dr. Consultancy Charge", "1.00", "300.00", "300.00", "0"},
                                         {"X-RAY", "1,00,000", "1.25", "1,25,000.00", "5"},
                                         {"DRESSING", "2.50", "12.50", "31.25", "0"}};
    EXPECT_EQ(b.lines, lines);
    // The figures the loaded lines and footer come to are those the save stored.
    const billfoot::Figures f = b.figures();
    EXPECT_EQ(f.total, money::Paise(12533125));
    EXPECT_EQ(loaded->taxable, money::Paise::wholeRupees(125000));
    EXPECT_DOUBLE_EQ(b.discountPercent, 10);
    EXPECT_EQ(f.discount, money::Paise(1253313));
    EXPECT_EQ(b.extra, money::Paise::wholeRupees(50));
    EXPECT_EQ(f.net, money::Paise::wholeRupees(112848));
    EXPECT_EQ(b.paid, money::Paise::wholeRupees(100000));
    EXPECT_EQ(f.dues, money::Paise::wholeRupees(12848));
    EXPECT_TRUE(b.remarks.isEmpty());
}

TEST_F(OpdLoad, SavingALoadedBillAgainLeavesEveryStoredRowAsItWas)
{
    save(bill("1", QDate(2025, 4, 5), "OTHER", {{"ECG", "1", "200", "200.00", ""}}));
    const qint64 no = save(fullBill());
    ASSERT_EQ(no, 2);
    const auto sales = env.rows(YearEnv::yt("SALES"));
    const auto dsale = env.rows(YearEnv::yt("DSALE"));
    const auto ledger = env.rows(YearEnv::yt("LEDGER"), {}, {}, "BILL_NO, NAME, DEBIT, CREDIT");
    const auto accounts = env.rows(YearEnv::yt("ACCOUNT"));

    const auto loaded = hospital::loadOpdBill(env.db(), Year, no);
    ASSERT_TRUE(loaded && loaded->found());
    db::Tx tx(db::data());
    const auto saved = hospital::saveOpdBill(tx, Year, loaded->bill, billnumber::LoadedFrom(no));
    ASSERT_TRUE(saved) << saved.error().toStdString();
    ASSERT_TRUE(tx.commit());
    EXPECT_EQ(saved->billNo, no);

    // The re-save stamps its own time of saving on the bill's rows; every other value,
    // and the other bill's rows, are as they were.
    EXPECT_EQ(env.rows(YearEnv::yt("SALES")), withTime(sales, "SALES", no, saved->time));
    EXPECT_EQ(env.rows(YearEnv::yt("DSALE")), withTime(dsale, "DSALE", no, saved->time));
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {}, {}, "BILL_NO, NAME, DEBIT, CREDIT"), ledger);
    EXPECT_EQ(env.rows(YearEnv::yt("ACCOUNT")), accounts);
}

// Figures where paise matter: each is stored to the paisa, the net in whole rupees with
// the rest in ROUND OFF, the ledger balances in paise, and the reloaded bill works out
// the same figures and stores the same rows again.
TEST_F(OpdLoad, PaiseFiguresAreStoredPostedAndReloadedExactly)
{
    struct Case
    {
        const char* what;
        QList<hospital::OpdLine> lines;
        double percent;
        qint64 extraPaise, paidPaise;
        QStringList dsale; // gross, discp, discount, sv_amt, net_amount, payment, dues
        const char* roundOff; // the ROUND OFF row's debit less credit: what the net took off
    };
    const Case cases[] = {
        // 12.5 % of 1,999.99 is 249.99875: 250.00 off; 1,749.99 is 1,750; the extra box's
        // 0.125 reads as 0.13 and stays below the next rupee.
        {"12.5 % of 1,999.99 with an extra 0.125",
         {{"X-RAY", "1", "1,000.00", "1,000.00", ""}, {"ECG", "1", "999.99", "999.99", ""}},
         12.5, 13, 175000, {"1999.99", "12.5", "250", "0.13", "1750", "1750", "0"}, "0.12"},
        // 33.333 % of 100.01 is 33.3366...: 33.34 off; 66.67 is 67; a payment of 50.50 (as
        // a receipt leaves one on a reloaded bill) is kept to the paisa.
        {"a percent of every digit and half a rupee paid", {{"DRESSING", "1", "100.01", "100.01", ""}}, 33.333, 0,
         5050, {"100.01", "33.333", "33.34", "0", "67", "50.5", "16.5"}, "-0.33"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        env.exec(QStringLiteral("DELETE FROM %1").arg(YearEnv::yt("SALES")));
        env.exec(QStringLiteral("DELETE FROM %1").arg(YearEnv::yt("DSALE")));
        env.exec(QStringLiteral("DELETE FROM %1").arg(YearEnv::yt("LEDGER")));
        hospital::OpdBill b = bill("1", QDate(2025, 4, 5), "D'SOUZA", c.lines);
        b.discountPercent = c.percent;
        b.extra = money::Paise(c.extraPaise);
        b.paid = money::Paise(c.paidPaise);
        const qint64 no = save(b);
        ASSERT_EQ(no, 1);
        const QStringList figureColumns{"gross", "discp", "discount", "sv_amt", "net_amount", "payment", "dues"};
        EXPECT_EQ(env.rows(YearEnv::yt("DSALE"), figureColumns), QList<QStringList>{c.dsale});
        EXPECT_EQ(env.scalar(QStringLiteral("SELECT SUM(ROUND(DEBIT * 100)) - SUM(ROUND(CREDIT * 100)) FROM %1")
                                 .arg(YearEnv::yt("LEDGER")))
                      .toLongLong(),
                  0);
        EXPECT_EQ(env.scalar(QStringLiteral("SELECT DEBIT - CREDIT FROM %1 WHERE NAME = 'ROUND OFF'")
                                 .arg(YearEnv::yt("LEDGER")))
                      .toString(),
                  QLatin1String(c.roundOff));

        const auto sales = env.rows(YearEnv::yt("SALES"));
        const auto dsale = env.rows(YearEnv::yt("DSALE"));
        const auto ledger = env.rows(YearEnv::yt("LEDGER"), {}, {}, "BILL_NO, NAME, DEBIT, CREDIT");
        const auto loaded = hospital::loadOpdBill(env.db(), Year, no);
        ASSERT_TRUE(loaded && loaded->found());
        EXPECT_EQ(loaded->bill.figures(), b.figures());
        db::Tx tx(db::data());
        const auto saved = hospital::saveOpdBill(tx, Year, loaded->bill, billnumber::LoadedFrom(no));
        ASSERT_TRUE(saved) << saved.error().toStdString();
        ASSERT_TRUE(tx.commit());
        EXPECT_EQ(env.rows(YearEnv::yt("SALES")), withTime(sales, "SALES", no, saved->time));
        EXPECT_EQ(env.rows(YearEnv::yt("DSALE")), withTime(dsale, "DSALE", no, saved->time));
        EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {}, {}, "BILL_NO, NAME, DEBIT, CREDIT"), ledger);
    }
}

TEST_F(OpdLoad, ANumberWithoutRowsIsNotFoundAndTotalsAloneStillLoad)
{
    save(fullBill());
    for (qint64 no : {0, 2, 99}) {
        const auto loaded = hospital::loadOpdBill(env.db(), Year, no);
        ASSERT_TRUE(loaded);
        EXPECT_FALSE(loaded->found()) << no;
        EXPECT_TRUE(loaded->bill.lines.isEmpty());
    }

    // A totals row whose lines were removed: the footer comes back, no line, no date.
    env.exec(QStringLiteral("DELETE FROM %1").arg(YearEnv::yt("SALES")));
    const auto loaded = hospital::loadOpdBill(env.db(), Year, 1);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->found());
    EXPECT_FALSE(loaded->hasLines);
    EXPECT_TRUE(loaded->bill.lines.isEmpty());
    EXPECT_FALSE(loaded->bill.date.isValid());
    EXPECT_EQ(loaded->bill.discountPercent, 10);
    EXPECT_EQ(loaded->bill.extra, money::Paise::wholeRupees(50));
    EXPECT_EQ(loaded->bill.paid, money::Paise::wholeRupees(100000));
    EXPECT_EQ(loaded->bill.figures().total, money::Paise());

    // Null mobile, age/sex and weight give empty boxes.
    env.exec(QStringLiteral("UPDATE %1 SET D_MOB = NULL, D_AGE_SEX = NULL, D_WEIGHT = NULL").arg(YearEnv::yt("DSALE")));
    const auto nulls = hospital::loadOpdBill(env.db(), Year, 1);
    ASSERT_TRUE(nulls);
    EXPECT_EQ(QStringList({nulls->bill.mobile, nulls->bill.ageSex, nulls->bill.weight}), QStringList({"", "", ""}));
}

TEST_F(OpdLoad, LinesComeBackInTheirStoredOrderWhateverOrderTheyWereWrittenIn)
{
    save(fullBill());
    // Rewrite the lines so the table holds them last line first.
    const auto lines = env.rows(YearEnv::yt("SALES"));
    env.exec(QStringLiteral("DELETE FROM %1").arg(YearEnv::yt("SALES")));
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        QVariantList values;
        for (const QString& v : lines[i])
            values << (v == "<null>" ? QVariant() : QVariant(v));
        ASSERT_TRUE(putRow(env.db(), db::TableRef::year(Year, "SALES"), values));
    }
    const auto loaded = hospital::loadOpdBill(env.db(), Year, 1);
    ASSERT_TRUE(loaded && loaded->bill.lines.size() == 3);
    EXPECT_EQ(loaded->bill.lines[0].charge, "Dr. Consultancy Charge");
    EXPECT_EQ(loaded->bill.lines[2].charge, "DRESSING");
}

TEST(OpdBillNumber, TheNumberABoxOrCellHoldsWhole)
{
    const QPair<const char*, qint64> cases[] = {
        {"12", 12},   {" 12", 12},    {"12abc", 0}, {"", 0},     {"0", 0},        {"-3", 0},
        {"abc", 0},   {"12.5", 0},    {"3,250", 3250}, {"3,25", 0}, {"1,00,000", 100000}, {"1e3", 0},
        {"2 3", 0},   {"12.00", 12}};
    for (const auto& [text, no] : cases)
        EXPECT_EQ(hospital::billNumberOf(text), no) << text;
}
