// The sale register's queries and supervisor work over one small year: the bill-wise
// copy and its filters, the payment summary, the GST report's scaling (on the copy
// only), the department-wise report's figures, the price update, the settings and
// CLEAR DATA, which leaves the OPD bills and the ledger whole.
#include "core/passwordhash.h"
#include "db/installsettings.h"
#include "db/schema.h"
#include "db/tx.h"
#include "pagecheck.h"
#include "qtprint.h"
#include "testenv.h"
#include "trading/counter/counter_sale.h"
#include "trading/counter/kot_store.h"
#include "trading/registers/register_admin.h"
#include "trading/registers/register_reports.h"
#include "trading/registers/sale_register.h"
#include "users/rights.h"
#include "users/usm_store.h"
#include "yearenv.h"

#include <gtest/gtest.h>

namespace sale_register_test {

using namespace trading;

// Shared by the register tests and, through inheritance, by the department tests. The bills it
// seeds come to a gross of 1000 + 500 + 200 = 1700 and a tax of 101.25 + 25 + 10 = 136.25 for
// April; many expected figures below rest on these sums, so a changed bill here shifts them.
class SaleRegister : public YearTest
{
protected:
    SaleRegister()
    {
        // Four OPD bills: two users, two payment accounts, the first and last day of
        // April and one day outside it.
        bill(3, "2025-04-30", "ASHA", "CASH", 1000, 101.25);
        // Bill 3 is inserted before bills 1 and 2, so a query that returned rows in insertion
        // order would fail the bill-order checks.
        bill(1, "2025-04-01", "RAVI", "BANK", 500, 25);
        bill(2, "2025-04-15", "ASHA", "BANK", 200, 10);
        bill(4, "2025-05-01", "ASHA", "CASH", 900, 45);
        // The first element spells out std::pair so that the braced ones after it take the same
        // type. CASH 2 is a cash account that gets no postings, and O'NEIL carries an apostrophe,
        // which would break a statement that pasted names into its text.
        for (const auto& [name, group] : {std::pair{"CASH", "Cash in Hands"}, {"BANK", "Bank Accounts"},
                                           {"O'NEIL", "Sundry Debtors"}, {"CASH 2", "Cash in Hands"}})
            env.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES (?, ?)").arg(YearEnv::yt("ACCOUNT")),
                     {QLatin1String(name), QLatin1String(group)});
    }

    // The bound values follow the column list, not the parameter order: gross goes in twice, as
    // gross and as net_amount, so the discount of 10 and the tax leave the net untouched. That is
    // why the gross and net totals of a run are equal.
    void bill(int no, const char* date, const char* user, const char* pay, double gross, double tax)
    {
        env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, WT_NAME, gross, discount, sv_amt, net_amount, "
                                "TX_PER, DFREIGHT, D_USER, D_PAY_TY) VALUES (?, ?, 'P', ?, 10, ?, ?, 5, 0, ?, ?)")
                     .arg(YearEnv::yt("DSALE")),
                 {no, QLatin1String(date), gross, tax, gross, QLatin1String(user), QLatin1String(pay)});
    }

    // The period boxes are dd/MM/yyyy text and the percent is text as well, just as typed. An
    // empty user or payment account means no filter; the 5 is the GST rate that the footer later
    // halves.
    RegisterRun april(const QString& user = {}, const QString& pay = {}, const QString& percent = "100")
    {
        return {"01/04/2025", "30/04/2025", user, pay, percent, 5, "HOSPITAL"};
    }

    // Keeps the rows' own order, so comparing its result with a list checks the sort as well as
    // the selection.
    QList<int> billNos(const RecordSet& rows)
    {
        QList<int> out;
        for (int r = 0; r < rows.rowCount(); ++r)
            out << rows.value(r, "BILL_NO").toInt();
        return out;
    }

    // The commit follows whatever f returned, even a refusal. A function that wrote something
    // before refusing would therefore leave it in the tables, and the checks for unchanged data
    // after a refusal would catch it.
    template <class F> auto inTx(F f)
    {
        db::Tx tx(env.db());
        auto result = f(tx);
        EXPECT_TRUE(tx.commit().ok());
        return result;
    }
};

TEST_F(SaleRegister, BillWiseTakesBothEndsOfThePeriodInBillOrderAndFiltersUntrimmed)
{
    struct Case
    {
        const char* name;
        RegisterRun run;
        QList<int> bills;
    };
    // Blanks count as no filter when the box holds nothing else, but a filter with text is
    // compared as it stands, so "ASHA " finds none of ASHA's bills. A reversed period or an empty
    // date box gives a successful, empty result, not an error.
    const QList<Case> cases = {
        {"no filter", april(), {1, 2, 3}},
        {"blank filters are none", april("   ", " "), {1, 2, 3}},
        {"one user", april("ASHA"), {2, 3}},
        {"one payment account", april({}, "BANK"), {1, 2}},
        {"both", april("ASHA", "BANK"), {2}},
        {"a trailing blank is compared", april("ASHA "), {}},
        {"From after To", {"30/04/2025", "01/04/2025", {}, {}, "100", 5, {}}, {}},
        {"a box without a date", {"  /  /    ", "30/04/2025", {}, {}, "100", 5, {}}, {}},
    };
    for (const Case& c : cases) {
        // All cases run against the same database, one after the other, so each run has to empty
        // TDSALE first. Without that, the second case would leave 6 rows there instead of 3.
        const auto rows = inTx([&](db::Tx& tx) { return billWiseRows(tx, Year, c.run); });
        ASSERT_TRUE(rows.ok()) << c.name << ": " << rows.status().error().toStdString();
        EXPECT_EQ(billNos(*rows), c.bills) << c.name;
        EXPECT_EQ(env.count("TDSALE"), c.bills.size()) << c.name << ": the work table holds only this run";
    }
}

TEST_F(SaleRegister, BillWiseReportShowsTheRowsAndSumsOnce)
{
    const auto rows = inTx([&](db::Tx& tx) { return billWiseRows(tx, Year, april()); });
    ASSERT_TRUE(rows.ok());
    const auto d = billWiseReport(*rows, april());
    ASSERT_TRUE(d.ok()) << d.status().error().toStdString();
    const report::PageModel pages = d->pages();
    // Must be an ASSERT: the next line takes the first page, which an empty list does not have.
    ASSERT_EQ(pages.pages.size(), 1);
    const report::Page& p = pages.pages.first();
    EXPECT_EQ(p.textsOf("LBLHD2"), QStringList{"BILL WISE DETAILS FROM 01/04/2025 TO  30/04/2025"});
    EXPECT_EQ(p.textsOf("Text2"), QStringList({"1", "2", "3"}));
    // 1,700.00 is 1000 + 500 + 200 over the three April bills. The May bill of 900 would make it
    // 2,600.00, and a total counted twice would show as a second entry in the list.
    EXPECT_EQ(p.textsOf("Function1"), QStringList{"1,700.00"});
    EXPECT_EQ(p.textsOf("Function4"), QStringList{"1,700.00"});
    EXPECT_EQ(p.textsOf("Function5"), QStringList{"136.25"});
    // The "3 INCH" report is laid out on a 3-inch roll, every item within its width.
    EXPECT_EQ(pages.paper.width(), 4320);
    for (const report::PageItem& i : p.items)
        EXPECT_LE(i.rect.right(), 4320) << i.control.toStdString();
}

TEST_F(SaleRegister, PaymentSummarySumsDebitsOfCashAndBankAccountsOnly)
{
    // CASH has debits on the first and last day of April, which checks both ends of the period.
    // BANK has a credit only, O'NEIL has a debit but is a party, and SALES is not among the
    // accounts the fixture adds.
    const char* rows[][4] = {
        {"2025-04-01", "CASH", "1500", "0"},   {"2025-04-30", "CASH", "250.50", "0"},
        {"2025-05-01", "CASH", "999", "0"},    {"2025-04-10", "BANK", "0", "400"},
        {"2025-04-10", "O'NEIL", "700", "0"},  {"2025-04-11", "SALES", "0", "1750.50"},
        {"2025-06-01", "SALES", "0", "1299"},
    };
    for (const auto& r : rows)
        env.exec(QStringLiteral("INSERT INTO %1 (LRDATE, NAME, DEBIT, CREDIT) VALUES (?, ?, ?, ?)").arg(YearEnv::yt("LEDGER")),
                 {QLatin1String(r[0]), QLatin1String(r[1]), QString(r[2]).toDouble(), QString(r[3]).toDouble()});
    const auto sum = inTx([&](db::Tx& tx) { return paymentSummaryRows(tx, Year, april()); });
    ASSERT_TRUE(sum.ok()) << sum.status().error().toStdString();
    // CASH 2 is absent too: a cash account without postings in the period gets no line.
    ASSERT_EQ(sum->rowCount(), 1) << "a credits-only account and a party get no line";
    EXPECT_EQ(sum->value(0, "DESC").toString(), "CASH");
    // 1500 + 250.50; the 999 of 1 May stays out.
    EXPECT_DOUBLE_EQ(sum->value(0, "NET_AMOUNT").toDouble(), 1750.50);
    // The work table takes the period's postings of every account, two for CASH and one each for
    // BANK, O'NEIL and SALES. The choice of cash and bank debits is made after this copy, not
    // while it is filled.
    EXPECT_EQ(env.count("TEMP_LEDGER"), 5);

    const auto d = paymentSummaryReport(*sum, april());
    ASSERT_TRUE(d.ok());
    const report::PageModel pages = d->pages();
    const report::Page& p = pages.pages.first();
    EXPECT_EQ(p.textsOf("Text5"), QStringList{"1,750.50"});
    EXPECT_EQ(p.textsOf("Function1"), QStringList{"1,750.50"});

    // A second run over May holds May's rows only.
    const RegisterRun may{"01/05/2025", "31/05/2025", {}, {}, "100", 5, {}};
    // Reuses the TEMP_LEDGER that still holds April's five rows. They have to go before May's
    // single row is copied, or the count would be 6 and April's cash would be added to the 999.
    const auto second = inTx([&](db::Tx& tx) { return paymentSummaryRows(tx, Year, may); });
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(env.count("TEMP_LEDGER"), 1);
    ASSERT_EQ(second->rowCount(), 1);
    EXPECT_DOUBLE_EQ(second->value(0, "NET_AMOUNT").toDouble(), 999);
}

// A shop's longest heading and figures on the payment summary: a firm's full name, the
// period's last day and an amount of ten digits all stand whole at their own size.
TEST_F(SaleRegister, APaymentSummaryShowsItsWholeHeadingAndATenDigitAmountInTheirBoxes)
{
    // The rows are built by hand, with the column names that paymentSummaryRows delivers, so the
    // layout can be tried with figures the ledger need not hold.
    RecordSet rows({{"DESC", {}}, {"NET_AMOUNT", {}}});
    rows.addRow({"STATE BANK OF INDIA CURRENT ACCOUNT", 9999999999.99});
    rows.addRow({"CASH", 1250.50});
    RegisterRun run{"18/12/2026", "18/12/2026", {}, {}, "100", 5, "SHREE GANESH GENERAL STORES AND SUPPLIERS"};
    const auto d = paymentSummaryReport(rows, run);
    ASSERT_TRUE(d.ok());
    const report::PageModel pages = d->pages();
    // An empty list means that no item's text was cut off at the edge of its box.
    EXPECT_EQ(pagecheck::cutOnPages(pages), QStringList());
    const report::Page& p = pages.pages.first();
    ASSERT_EQ(p.itemsOf("LBLHD2").size(), 1);
    EXPECT_EQ(p.itemsOf("LBLHD2")[0].text, "PAYMENT SUMMERY FROM 18/12/2026 TO  18/12/2026");
    // An item's lines stay empty while its text stands on one line; a heading too long for its box
    // would have been broken into several.
    EXPECT_TRUE(p.itemsOf("LBLHD2")[0].lines.isEmpty()) << "the heading fits on its line at its own size";
    // value(0) yields an empty default when the item is missing, so the comparison fails instead
    // of reading past the list. The [0] above relies on the ASSERT on the size for the same
    // protection.
    EXPECT_EQ(p.textsOf("Text5").value(0), "9,999,999,999.99");
    EXPECT_TRUE(p.itemsOf("Text5").value(0).lines.isEmpty()) << "the amount fits at its own size";
    // 9,999,999,999.99 + 1,250.50, so the total is a digit longer than the longest amount above it
    // and is the tighter fit.
    EXPECT_EQ(p.textsOf("Function1").value(0), "10,000,001,250.49");
    EXPECT_TRUE(p.itemsOf("Function1").value(0).lines.isEmpty());
}

// With the ledger table gone the copy cannot be filled. The failure has to reach the caller as a
// status, because an empty summary would read as a period without receipts.
TEST_F(SaleRegister, APaymentSummaryThatCannotRunSaysSo)
{
    env.exec(QStringLiteral("DROP TABLE %1").arg(YearEnv::yt("LEDGER")));
    const auto sum = inTx([&](db::Tx& tx) { return paymentSummaryRows(tx, Year, april()); });
    EXPECT_FALSE(sum.ok());
}

TEST_F(SaleRegister, GstReportScalesTheCopyNeverTheBills)
{
    struct Case
    {
        const char* percent;
        double gross3, tax;
    };
    // At 50 percent the tax is 136.25 / 2 = 68.125, shown as 68.13, so a half paisa goes up and
    // not to the even digit. At 70 percent it is 95.375, shown as 95.38. A percent that is no
    // number counts as 0: the three bills stay listed, with zero figures.
    for (const Case& c : {Case{"100", 1000, 136.25}, Case{"50", 500, 68.13}, Case{"70", 700, 95.38},
                          Case{"abc", 0, 0}}) {
        const auto rows = inTx([&](db::Tx& tx) { return gstRows(tx, Year, april({}, {}, c.percent)); });
        ASSERT_TRUE(rows.ok()) << rows.status().error().toStdString();
        ASSERT_EQ(rows->rows.rowCount(), 3) << c.percent;
        // Row 2 is bill 3, the last of April in bill order, with a gross of 1000.
        EXPECT_DOUBLE_EQ(rows->rows.value(2, "gross").toDouble(), c.gross3) << c.percent;
        EXPECT_DOUBLE_EQ(rows->tax, c.tax) << c.percent;
    }
    // Read after all four runs. Had one of them scaled the bill itself, the later runs would have
    // started from the reduced figure and this row would no longer read 1000 and 101.25.
    EXPECT_EQ(tableRows(env.db(), YearEnv::yt("DSALE"), {"BILL_NO", "gross", "sv_amt"}, "WHERE BILL_NO = 3"),
              QList<QStringList>({{"3", "1000", "101.25"}}));
}

TEST_F(SaleRegister, GstFooterSplitsTheTaxInHalves)
{
    // Both filters together leave bill 3 alone, with its tax of 101.25.
    const auto rows = inTx([&](db::Tx& tx) { return gstRows(tx, Year, april("ASHA", "CASH")); });
    ASSERT_TRUE(rows.ok());
    EXPECT_DOUBLE_EQ(rows->tax, 101.25);
    const auto d = gstReport(*rows, april("ASHA", "CASH"));
    ASSERT_TRUE(d.ok()) << d.status().error().toStdString();
    const report::PageModel pages = d->pages();
    const report::Page& p = pages.pages.last();
    EXPECT_EQ(p.textsOf("LBLGR1_C"), QStringList{"CGST @ 2.5  %"});
    // Half of 101.25 is 50.625, and each half is rounded by itself to 50.63. The total below is
    // printed from the whole tax, not added up from the two rounded halves.
    EXPECT_EQ(p.textsOf("LBL_TOT1_GR"), QStringList{"50.63"});
    EXPECT_EQ(p.textsOf("LBL_TOT2_GR"), QStringList{"50.63"});
    EXPECT_EQ(p.textsOf("LBLGR3_C"), QStringList{"TOTAL GST @ 5  %"});
    EXPECT_EQ(p.textsOf("LBL_TOT3_GR"), QStringList{"101.25"});
    EXPECT_EQ(pages.pages.first().textsOf("LBLUSER"), QStringList{"USER : ASHA"});
    EXPECT_EQ(pages.paper.width(), 4320);
    // A whole half rate is written without decimals, while 5 gives 2.5 as in the footer above.
    EXPECT_EQ(halfRateText(18), "9");
    EXPECT_EQ(halfRateText(0), "0");
}

// The base constructor runs first, so the four bills of the sale register stand here as well. The
// expected department figures come from the item lines and the charge added below, not from those
// bills.
class DepartmentReport : public SaleRegister
{
protected:
    DepartmentReport()
    {
        // EMPTY gets neither items nor charges, and the full row list expected at 70 percent shows
        // that such a department has no heading and no total.
        env.exec("INSERT INTO WTM (WT_NAME) VALUES ('KITCHEN'), ('LAB'), ('EMPTY')");
        // RICE and Rice 5kg share price, quantity and amount, so any difference between their rows
        // in the report comes from the name alone.
        const char* items[][4] = {{"1", "THALI", "KITCHEN", "100"}, {"2", "TEA", "KITCHEN", "40"},
                                  {"3", "RICE", "KITCHEN", "50"},   {"4", "Rice 5kg", "KITCHEN", "50"}};
        for (const auto& i : items)
            env.exec(QStringLiteral("INSERT INTO %1 (SG_CODE, SG_NAME, GR_NAME, PRICE) VALUES (?, ?, ?, ?)")
                         .arg(YearEnv::yt("SCHEEM")),
                     {QLatin1String(i[0]), QLatin1String(i[1]), QLatin1String(i[2]), QString(i[3]).toDouble()});
        // April's THALI is 1 + 2 = 3 units for 90 + 200 = 290. The amount differs from 3 at the
        // price of 100, which tells a billed amount from a priced one; the 5 units of 1 May must
        // stay out.
        line("THALI", "2025-04-01", 1, 90);
        line("THALI", "2025-04-30", 2, 200);
        line("THALI", "2025-05-01", 5, 500);
        line("TEA", "2025-04-10", 0.5, 20);
        line("RICE", "2025-04-10", 2.5, 125);
        line("Rice 5kg", "2025-04-10", 2.5, 125);
        // LAB sells no items and appears only through this charge. MONTHNO is taken as the
        // quantity of a charge, so 3 becomes 2.1 at 70 percent and shows as 2.
        env.exec(QStringLiteral("INSERT INTO %1 (FEENAME, DPNAME, FN_CODE) VALUES ('X-RAY', 'LAB', 9)").arg(YearEnv::yt("FEEN")));
        env.exec(QStringLiteral("INSERT INTO %1 (FEENAME, BLDate, MONTHNO, AMOUNT) VALUES ('X-RAY', '2025-04-05', 3, 300)")
                     .arg(YearEnv::yt("NFEE")));
    }
    // Every line carries bill 1 and user ASHA, so a filter on another user finds no sale at all.
    void line(const char* item, const char* date, double qty, double amount)
    {
        env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, ITEM, QTY, AMOUNT, D_USER) VALUES (1, ?, ?, ?, ?, 'ASHA')")
                     .arg(YearEnv::yt("SALES")),
                 {QLatin1String(date), QLatin1String(item), qty, amount});
    }
    // Turns each row into text, headings and rules included, so that whole reports compare as
    // lists. A missing rate comes out as an empty string.
    QList<QStringList> rows(const DepartmentRows& d)
    {
        QList<QStringList> out;
        for (int r = 0; r < d.rows.rowCount(); ++r)
            out << QStringList{d.rows.value(r, "ITEM").toString(), d.rows.value(r, "QTY").toString(),
                               d.rows.value(r, "RATE").toString(), d.rows.value(r, "AMOUNT").toString()};
        return out;
    }
};

TEST_F(DepartmentReport, At70PercentQuantitiesAreRoundedAndItemsPricedAtTheirRate)
{
    // Needs only the connection, not a transaction as the bill-wise and GST queries do.
    const DepartmentRows d = departmentRows(env.db(), Year, april({}, {}, "70"));
    ASSERT_TRUE(d.anyDepartment);
    // THALI: 3 units for 290 give q 2.1 and a 203: 2 at 100 is 200. TEA: 0.35 units show
    // 0 at 0. RICE: 1.75 units, 2 at 50. The X-RAY charge: 2 units, 210, no rate.
    EXPECT_EQ(rows(d), QList<QStringList>({{"KITCHEN", "-----", "----", "-----"},
                                           {"RICE", "2", "50", "100"},
                                           {"Rice 5kg", "2", "50", "100"},
                                           {"TEA", "0", "40", "0"},
                                           {"THALI", "2", "100", "200"},
                                           {"------------", "-----", "----", "-----"},
                                           {"TOTAL", "-----", "----", "400"},
                                           {"LAB", "-----", "----", "-----"},
                                           {"X-RAY", "2", "", "210"},
                                           {"------------", "-----", "----", "-----"},
                                           {"TOTAL", "-----", "----", "210"}}));
    // The sum of the department totals, 400 + 210. TEA adds nothing because its quantity rounds to
    // 0, although its rate of 40 is still shown.
    EXPECT_EQ(d.total, 610);
    const auto r = departmentReport(d, april({}, {}, "70"));
    ASSERT_TRUE(r.ok()) << r.status().error().toStdString();
    const report::PageModel pages = r->pages();
    const report::Page& p = pages.pages.last();
    EXPECT_EQ(p.textsOf("LBLTOT"), QStringList{"610.00"});
    // Among these rows only a quantity can print as 2.00, so this shows that whole quantities get
    // two decimals on paper.
    EXPECT_TRUE(p.textsOf("Text3").contains("2.00"));
}

TEST_F(DepartmentReport, At100PercentOnlyRiceKeepsItsFractionAndAmountsAreBilled)
{
    const DepartmentRows d = departmentRows(env.db(), Year, april());
    const QList<QStringList> r = rows(d);
    // Only the exact name RICE keeps its fraction. Rice 5kg goes from 2.5 to 2, the even
    // neighbour, yet its amount stays the billed 125 and is not recomputed as 2 x 50.
    EXPECT_TRUE(r.contains(QStringList({"RICE", "2.5", "50", "125"})));
    EXPECT_TRUE(r.contains(QStringList({"Rice 5kg", "2", "50", "125"})));
    EXPECT_TRUE(r.contains(QStringList({"THALI", "3", "100", "290"})));
}

TEST_F(DepartmentReport, AUserFilterOnChargesWithoutAUserColumnCountsNothing)
{
    const DepartmentRows d = departmentRows(env.db(), Year, april("ASHA", {}, "100"));
    // The charges record no user, so a run for one user leaves them out altogether instead of
    // crediting them to that user.
    EXPECT_FALSE(rows(d).contains(QStringList({"X-RAY", "3", "", "300"})));
    EXPECT_TRUE(rows(d).contains(QStringList({"THALI", "3", "100", "290"})));
    // RAVI does have an April bill in DSALE, but no item line, and so the result lacks even the
    // department headings.
    EXPECT_TRUE(rows(departmentRows(env.db(), Year, april("RAVI"))).isEmpty());
    // Zero is written without a digit before the point, whereas other totals are grouped in
    // thousands.
    EXPECT_EQ(departmentTotalText(0), ".00");
    EXPECT_EQ(departmentTotalText(123456), "123,456.00");
}

// Two roundings take place: the increase first, then the new price. For 25 at 10 percent the
// increase of 2.5 becomes 2 and the price 27, where a single rounding of 27.5 would give 28. For
// 99.5 at 5 percent, 4.975 becomes 5, and 104.5 then becomes 104.
TEST(PriceUpdate, IncreaseAndPriceAreEachRoundedHalfToEven)
{
    const struct
    {
        double price, percent, raised;
    } cases[] = {{100, 10, 110}, {25, 10, 27}, {35, 10, 39}, {4, 10, 4}, {10.5, 10, 12}, {99.5, 5, 104}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(raisedPrice(c.price, c.percent), c.raised) << c.price << " at " << c.percent;
}

TEST_F(SaleRegister, PricesRiseInThePriceCopyWhichTheLoadFillsByName)
{
    env.exec(QStringLiteral("INSERT INTO %1 (SG_NAME, PRICE) VALUES ('A', 100), ('B', 25), ('C', 10.5)").arg(YearEnv::yt("SCHEEM")));
    // A is already in the copy at a price of its own. The load matches by name and adds only B and
    // C, leaving A at 200 and not resetting it to 100.
    env.exec(QStringLiteral("INSERT INTO %1 (SG_NAME, PRICE) VALUES ('A', 200)").arg(YearEnv::yt("SCHEEM_F")));
    const Status filled = inTx([&](db::Tx& tx) { return fillPriceCopy(tx, Year); });
    EXPECT_EQ(filled.rows(), 2);
    EXPECT_EQ(inTx([&](db::Tx& tx) { return fillPriceCopy(tx, Year); }).rows(), 0) << "a second load adds nothing";
    const Status raised = inTx([&](db::Tx& tx) { return raisePrices(tx, Year, 10); });
    EXPECT_EQ(raised.rows(), 3);
    // A rises from the copy's 200 to 220. C goes from 10.5 by a rounded increase of 1 to 11.5, and
    // then to 12.
    EXPECT_EQ(tableRows(env.db(), YearEnv::yt("SCHEEM_F"), {"SG_NAME", "PRICE"}),
              QList<QStringList>({{"A", "220"}, {"B", "27"}, {"C", "12"}}));
    EXPECT_EQ(tableRows(env.db(), YearEnv::yt("SCHEEM"), {"PRICE"}),
              QList<QStringList>({{"100"}, {"25"}, {"10.5"}}));
}

TEST_F(SaleRegister, SettingsStoreThePasswordHashedAndRefuseATaxThatIsNoNumber)
{
    env.exec(QStringLiteral("INSERT INTO %1 (SG_NAME, TAX) VALUES ('A', 0)").arg(YearEnv::yt("SCHEEM_F")));
    // The tax text is checked before anything is stored, and a percent sign is enough to refuse
    // it. The 55 sent along must not reach RPT either.
    const Status refused = inTx([&](db::Tx& tx) { return saveRegisterSettings(tx, Year, "55", "Boss", "5%"); });
    EXPECT_EQ(refused.error(), vatNotANumber("5%"));
    EXPECT_EQ(env.scalar("SELECT DDISp FROM RPT").toDouble(), 100) << "nothing written";

    const Status saved = inTx([&](db::Tx& tx) { return saveRegisterSettings(tx, Year, "55", "Boss", "5"); });
    ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
    // The count is that of the settings row, not of the items given the new tax: at the end of
    // this test, with RPT emptied, the same save reports 0 although item A is still there.
    EXPECT_EQ(saved.rows(), 1);
    const RegisterSettings s = loadRegisterSettings(env.db());
    EXPECT_EQ(s.reportPercent, "55");
    EXPECT_EQ(s.vatText, "5");
    EXPECT_EQ(s.vat, 5);
    EXPECT_TRUE(passwordhash::isHashed(s.password));
    EXPECT_TRUE(supervisorMatches(s.password, "Boss"));
    // The match is exact in case and in trailing blanks, and an empty entry does not match a
    // stored password.
    for (const char* wrong : {"boss", "Boss ", ""})
        EXPECT_FALSE(supervisorMatches(s.password, wrong)) << wrong;
    // The saved tax is also written to the items of the price copy, replacing the 0 that A started
    // with.
    EXPECT_EQ(env.scalar(QStringLiteral("SELECT TAX FROM %1").arg(YearEnv::yt("SCHEEM_F"))).toDouble(), 5);

    // An emptied password box is refused: the stored password keeps guarding the frame.
    for (const char* empty : {"", "   "}) {
        const Status blank = inTx([&](db::Tx& tx) { return saveRegisterSettings(tx, Year, "70", empty, "5"); });
        EXPECT_EQ(blank.error(), EmptySupervisorPassword);
    }
    // Nor is the seed users' first password, which every user knows.
    const Status seed = inTx(
        [&](db::Tx& tx) { return saveRegisterSettings(tx, Year, "70", installsettings::seedPassword(), "5"); });
    EXPECT_EQ(seed.error(), usm::SeedSupervisorPassword);
    // Read once after all the refusals. Each of them came with 70 as the percent, so the 55 below
    // shows that a refused password holds back the other settings too.
    const QString stored = loadRegisterSettings(env.db()).password;
    EXPECT_TRUE(supervisorMatches(stored, "Boss"));
    EXPECT_FALSE(supervisorMatches(stored, ""));
    EXPECT_EQ(loadRegisterSettings(env.db()).reportPercent, "55");

    env.exec("DELETE FROM RPT");
    EXPECT_EQ(loadRegisterSettings(env.db()), RegisterSettings{}) << "no row: 70, no password, no tax";
    // With no password stored, an empty entry still does not match, so an absent settings row does
    // not count as an agreed password.
    EXPECT_FALSE(supervisorMatches(QString(), QString()));
    EXPECT_EQ(inTx([&](db::Tx& tx) { return saveRegisterSettings(tx, Year, "55", "Boss", "5"); }).rows(), 0);
}

// A new database has its settings row with 100. That differs from the 70 assumed when the row is
// missing, so the two cases must not be merged.
TEST_F(SaleRegister, ANewDatabaseScalesTheReportsByAHundred)
{
    EXPECT_EQ(loadRegisterSettings(env.db()).reportPercent, "100");
}

TEST_F(SaleRegister, ClearDataDeletesThePeriodsCounterBillsAndOrdersButNoOpdBillOrPosting)
{
    for (const auto& [no, date] : {std::pair{1, "2025-04-01"}, {2, "2025-04-30"}, {3, "2025-05-01"}}) {
        env.exec("INSERT INTO COUNTER_SALES (BILL_NO, BILL_DT, ITEM) VALUES (?, ?, 'TEA')", {no, QLatin1String(date)});
        env.exec("INSERT INTO COUNTER_DSALE (BILL_NO, BILL_DT) VALUES (?, ?)", {no, QLatin1String(date)});
    }
    // Table 4's only open line was cancelled (amount 0): the table is free.
    env.exec("INSERT INTO KOT (KOT_NO, date, TBL_NO, BLR, AMOUNT) VALUES (1, '2025-04-10', 1, 0, 50), "
             "(2, '2025-05-02', 2, 0, 40), (3, '2025-04-11', 3, 1, 30), (4, '2025-05-03', 4, 0, 0)");
    // Order 1 falls in the period and order 2 a day before it, which checks the lower end on the
    // year's own order table.
    env.exec(QStringLiteral("INSERT INTO %1 (KOT_NO, BILL_DT) VALUES (1, '2025-04-10'), (2, '2025-03-31')").arg(YearEnv::yt("KOT")));
    env.exec("DELETE FROM TBL");
    // Tables 1, 2 and 3 start with the flag opposite to what their orders call for after the
    // clearing. Table 2 has only a May order, so its change from 0 to 1 shows that the flags are
    // worked out afresh for tables outside the period as well.
    env.exec("INSERT INTO TBL (TBL_NO, BNR) VALUES (1, 1), (2, 0), (3, 1), (4, 0)");
    env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, LRDATE, NAME, DEBIT, CREDIT) VALUES (1, '2025-04-01', 'CASH', 500, 0), "
                            "(1, '2025-04-01', 'THALI', 0, 500)")
                 .arg(YearEnv::yt("LEDGER")));
    env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, ITEM) VALUES (1, '2025-04-01', 'THALI')").arg(YearEnv::yt("SALES")));
    // Taken before both attempts, so that one comparison at the end covers the refused run and the
    // completed one.
    const auto ledgerBefore = tableRows(env.db(), YearEnv::yt("LEDGER"), {"BILL_NO", "LRDATE", "NAME", "DEBIT"});

    // The store checks the user's stored type itself: MANAGER may not, and nothing goes.
    const Status refused =
        inTx([&](db::Tx& tx) { return clearPeriod(tx, Year, QDate(2025, 4, 1), QDate(2025, 4, 30), "MANAGER"); });
    // A refusal is told apart from a database failure, so the caller can show its text as an
    // answer to the user.
    EXPECT_TRUE(refused.isRefusal());
    EXPECT_EQ(refused.error(), rights::refusalText(rights::Step::ClearCounterPeriod, rights::Manager));
    EXPECT_EQ(env.count("COUNTER_SALES"), 3);
    EXPECT_EQ(env.count("KOT"), 4);

    const Status s = inTx(
        [&](db::Tx& tx) { return clearPeriod(tx, Year, QDate(2025, 4, 1), QDate(2025, 4, 30), "SUPERVISOR"); });
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    // Two COUNTER_SALES rows, two COUNTER_DSALE rows, orders 1 and 3 in KOT and one in the year's
    // KOT. The rows added to SALES_CAN and the changed table flags are not counted.
    EXPECT_EQ(s.rows(), 7);
    // Each bill leaves the trace a single delete leaves.
    EXPECT_EQ(tableRows(env.db(), YearEnv::yt("SALES_CAN"), {"BILL_NO", "BILL_DT", "ITEM", "CAN_DES"}),
              QList<QStringList>({{"1", "2025-04-01", "TEA", "COUNTER BILL DELETED"},
                                  {"2", "2025-04-30", "TEA", "COUNTER BILL DELETED"}}));
    EXPECT_EQ(tableRows(env.db(), "COUNTER_SALES", {"BILL_NO"}), QList<QStringList>{{"3"}});
    EXPECT_EQ(tableRows(env.db(), "COUNTER_DSALE", {"BILL_NO"}), QList<QStringList>{{"3"}});
    // Order 3 goes although it is already billed, and order 4 stays although its amount is 0: the
    // date alone decides.
    EXPECT_EQ(tableRows(env.db(), "KOT", {"KOT_NO"}), QList<QStringList>({{"2"}, {"4"}}));
    EXPECT_EQ(tableRows(env.db(), YearEnv::yt("KOT"), {"KOT_NO"}), QList<QStringList>{{"2"}});
    // A table is open exactly while it keeps an open order line with an amount.
    EXPECT_EQ(tableRows(env.db(), "TBL", {"TBL_NO", "BNR"}),
              QList<QStringList>({{"1", "0"}, {"2", "1"}, {"3", "0"}, {"4", "0"}}));
    // Three of these four OPD bills are dated in the cleared April, so their survival is no matter
    // of dates.
    EXPECT_EQ(env.count(schema::yearName(Year, "DSALE")), 4);
    EXPECT_EQ(env.count(schema::yearName(Year, "SALES")), 1);
    EXPECT_EQ(tableRows(env.db(), YearEnv::yt("LEDGER"), {"BILL_NO", "LRDATE", "NAME", "DEBIT"}), ledgerBefore);

    const Status again = inTx(
        [&](db::Tx& tx) { return clearPeriod(tx, Year, QDate(2025, 4, 1), QDate(2025, 4, 30), "SUPERVISOR"); });
    EXPECT_EQ(again.rows(), 0) << "the same period cleared twice deletes nothing the second time";
}

// The period's last counter bill and kitchen order cleared: the next of each takes a
// new number, never the cleared one that CANCEL BILL DETAILS or the kitchen's slip shows.
TEST_F(SaleRegister, ClearDataGivesNoClearedNumberAgain)
{
    env.exec("INSERT INTO COUNTER_SALES (BILL_NO, BILL_DT, ITEM) VALUES (1, '2025-04-02', 'TEA'), "
             "(2, '2025-04-03', 'TEA')");
    env.exec("INSERT INTO COUNTER_DSALE (BILL_NO, BILL_DT) VALUES (1, '2025-04-02'), (2, '2025-04-03')");
    // Order 2 has two lines under one number, so the next number must follow from the highest
    // order and not from the count of lines.
    env.exec("INSERT INTO KOT (KOT_NO, date, TBL_NO, BLR, AMOUNT) VALUES (1, '2025-04-02', 1, 1, 50), "
             "(2, '2025-04-03', 1, 0, 40), (2, '2025-04-03', 1, 0, 10)");
    const Status s = inTx(
        [&](db::Tx& tx) { return clearPeriod(tx, Year, QDate(2025, 4, 1), QDate(2025, 4, 30), "SUPERVISOR"); });
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    // Both tables are empty now, so a next number worked out from them alone would start again at
    // 1.
    EXPECT_EQ(env.count("COUNTER_SALES") + env.count("KOT"), 0);
    // valueOr(0) turns a failed lookup into 0, which then fails the comparison with 3.
    EXPECT_EQ(trading::counter::nextNumber(env.db()).valueOr(0), 3);
    EXPECT_EQ(trading::kot::nextNumber(env.db()).valueOr(0), 3);
}

TEST(SaleRegisterPeriod, FromIsAcceptedWithinTheYearBothEndsIncluded)
{
    const QDate start(2025, 4, 1), end(2026, 3, 31);
    const struct
    {
        const char* text;
        FromCheck check;
    } cases[] = {{"01/04/2025", FromCheck::Accepted},   {"31/03/2026", FromCheck::Accepted},
                 {"31/03/2025", FromCheck::OutsideYear}, {"01/04/2026", FromCheck::OutsideYear},
                 {"  /  /    ", FromCheck::NotADate},   {"12/0 /    ", FromCheck::NotADate},
                 {"31/02/2026", FromCheck::NotADate}};
    for (const auto& c : cases)
        EXPECT_EQ(checkFromDate(QLatin1String(c.text), start, end), c.check) << c.text;
}

} // namespace sale_register_test
