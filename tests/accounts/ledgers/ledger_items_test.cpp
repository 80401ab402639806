// The ledger with item lines: bills opened up into lines and totals, plain rows, the
// running balance and the sides, and its printed report.
#include "accounts/ledgers/ledger_items.h"
#include "accounts/ledgers/ledger_items_report.h"
#include "../accountsenv.h"
#include "db/sql.h"
#include "db/tx.h"
#include "platform/report/pagemodel.h"

#include <gtest/gtest.h>

namespace {

// Each row is committed in a transaction of its own, so the ledger reads it as stored data. The
// ASSERT macros need a void function and leave only this helper: after a failed insert the calling
// test still runs on, with the failure recorded.
void putNamed(QSqlDatabase db, const db::TableRef& t, const db::Values& values)
{
    db::Tx tx(db);
    const Status s = db::insert(tx, t, values);
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    ASSERT_TRUE(tx.commit().ok());
}

struct ItemLedgerEnv : AccountsEnv
{
    db::TableRef ledger = db::TableRef::year(Year, "LEDGER");

    // Writes a document as two rows with the names exchanged and debit and credit swapped. Reading
    // CITY STORES must pick up its own row alone: the BANK row of the same voucher holds the
    // opposite amounts and would cancel it out.
    void post(const char* date, const char* type, int voucher, const char* other, double dr, double cr,
              const char* narration = " ", const char* account = "CITY STORES")
    {
        putNamed(db(), ledger,
                 {{"LRDATE", QDate::fromString(QLatin1String(date), Qt::ISODate)},
                  {"NAME", QString::fromUtf8(account)},
                  {"etype", QLatin1String(type)},
                  {"VOUCHER", voucher},
                  {"ac_name1", QLatin1String(other)},
                  {"DEBIT", dr},
                  {"CREDIT", cr},
                  {"DESCRIPTION", QLatin1String(narration)}});
        // The document's other side.
        putNamed(db(), ledger,
                 {{"LRDATE", QDate::fromString(QLatin1String(date), Qt::ISODate)},
                  {"NAME", QLatin1String(other)},
                  {"etype", QLatin1String(type)},
                  {"VOUCHER", voucher},
                  {"ac_name1", QString::fromUtf8(account)},
                  {"DEBIT", cr},
                  {"CREDIT", dr},
                  {"DESCRIPTION", QLatin1String(narration)}});
    }
    // The bill date is fixed at 2 April whatever date the posting has, which lets a test tell the
    // line's date from the ledger's. Extra columns come in through more and are appended to the
    // common ones.
    void line(const db::TableRef& t, int bill, int sl, const char* item, double qty, double rate, double amount,
              db::Values more = {})
    {
        db::Values v{{"BILL_NO", bill}, {"BILL_DT", QDate(2025, 4, 2)}, {"SL", sl}, {"ITEM", QLatin1String(item)},
                     {"QTY", qty},      {"RATE", rate},                 {"AMOUNT", amount}};
        putNamed(db(), t, v + more);
    }

    // Reads April 2025 with a debit opening of 1000 unless told otherwise. A failed read is
    // recorded by EXPECT and gives back an empty ledger, so the caller's own checks still run.
    accounts::LedgerItems read(const QString& account = "CITY STORES", double openDr = 1000)
    {
        const auto l = accounts::ledgerWithItems(db(), Year, {account, {2025, 4, 1}, {2025, 4, 30}, openDr, 0});
        EXPECT_TRUE(l.ok()) << l.error().toStdString();
        return l.valueOr({});
    }
};

QStringList itemRow(std::initializer_list<const char*> texts)
{
    QStringList r;
    for (const char* c : texts)
        r << QString::fromUtf8(c);
    return r;
}

} // namespace

TEST(LedgerWithItems, BillsOpenIntoTheirLinesAndTotalsAndOtherPostingsArePlainRows)
{
    ItemLedgerEnv env;
    // Dated before the period, so it gets no row and goes into the opening instead: 1000 debit
    // less 300 credit gives 700.00 Dr.
    env.post("2025-03-31", "PAYMENT", 1, "BANK", 0, 300);
    // A sales bill with two lines and 10 % off.
    env.post("2025-04-02", "SALES", 7, "CASH", 450, 0);
    // The two texts come out trimmed and joined by one space, GATE 2 UP32. The OIL line below has
    // neither, and only the joining space is left in its cell.
    env.line(db::TableRef::year(4, "SALES"), 7, 1, "SOAP", 2, 50, 100,
             {{"SITE_LOCATION", " GATE 2 "}, {"VECH_NO", "UP32"}});
    env.line(db::TableRef::year(4, "SALES"), 7, 2, "OIL", 1, 400, 400);
    // The totals row supplies TOTAL 500, Disc. 10 with 50, and Net Amount 450; the zero sv_amt
    // gets no row. The balance appears on the net row alone: 700 + 450 = 1,150.00 Dr.
    putNamed(env.db(), db::TableRef::year(4, "DSALE"),
             {{"BILL_NO", 7}, {"gross", 500}, {"discp", 10}, {"discount", 50}, {"sv_amt", 0}, {"net_amount", 450}});
    // Takes the balance across to the other side: 1150 - 1500 = -350, shown as 350.00 Cr.
    env.post("2025-04-02", "PAYMENT", 9, "BANK", 0, 1500, "RENT");
    // Type words compare exactly; a return without lines is a plain row.
    env.post("2025-04-03", "Sales", 4, "CASH", 100, 0);
    // With no lines stored for it, this return still counts: the balance goes from 250.00 Cr. to
    // 190.00 Cr.
    env.post("2025-04-04", "PURC RET", 5, "CASH", 60, 0);
    // A return with lines and no totals counts nothing and leaves an empty row; its
    // lines carry their own date.
    env.post("2025-04-05", "SALES RET", 6, "CASH", 0, 80);
    // The return's lines sit in a table without a year in its reference, unlike the sales lines.
    // Its posting of 80 is left out of the balance, which stays at 190.00 Cr. on the line's row.
    env.line(db::TableRef::fixed("SRR"), 6, 1, "SOAP", 1, 80, 80);
    env.post("2025-05-01", "PAYMENT", 2, "BANK", 0, 999);

    const accounts::LedgerItems l = env.read();
    const QList<QStringList> expected{
        itemRow({"02-04-2025", "SALES", "7", "SOAP", "50", "2", "100", "GATE 2 UP32", "", "", "", ""}),
        itemRow({"02-04-2025", "SALES", "7", "OIL", "400", "1", "400", " ", "", "", "", ""}),
        itemRow({"", "", "", "", "", "TOTAL", "500", "", "", "", "", ""}),
        itemRow({"", "", "", "", "", "Disc. 10", "50", "", "", "", "", ""}),
        itemRow({"", "", "", "", "", "Net Amount", "450", "", "450", "", "1,150.00 Dr.", ""}),
        itemRow({"02-04-2025", "PAYMENT", "9", "BANK", "0.00", "1,500.00", "350.00 Cr.", "RENT"}) + QStringList(4),
        itemRow({"03-04-2025", "Sales", "4", "CASH", "100.00", "0.00", "250.00 Cr.", " "}) + QStringList(4),
        itemRow({"04-04-2025", "PURC RET", "5", "CASH", "60.00", "0.00", "190.00 Cr.", " "}) + QStringList(4),
        itemRow({"02-04-2025", "SALES RET", "6", "SOAP", "80", "1", "80", "", "", "", "190.00 Cr.", ""}),
        QStringList(12),
        itemRow({"END", "", "", "", "", "", "", "", "", "", "", ""}),
    };
    // Plain rows put their amounts after the item columns.
    QList<QStringList> shown;
    // Brings the amounts of plain rows from cells 8 to 11 forward to 4 to 7, to keep the expected
    // list short. The cells they replace are therefore not checked here. value(1) gives an empty
    // string on a row too short to have that cell, where r[1] would not be allowed.
    for (QStringList r : l.rows) {
        if (r.value(1) == "PAYMENT" || r.value(1) == "Sales" || r.value(1) == "PURC RET")
            r = QStringList{r[0], r[1], r[2], r[3], r[8], r[9], r[10], r[11]} + QStringList(4);
        shown << r;
    }
    // Has to stop the test on a mismatch, because the loop below uses the same index in both
    // lists.
    ASSERT_EQ(shown.size(), expected.size());
    for (qsizetype i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i].join('|'), expected[i].join('|')) << "row " << i;
    EXPECT_EQ(l.openText, "700.00 Dr.");
    EXPECT_EQ(l.closeText, "190.00 Cr.");
    // 450 + 100 + 60. The return's 80 is absent from the credit total too, which is the 1500
    // payment alone.
    EXPECT_DOUBLE_EQ(l.periodDr, 610);
    EXPECT_DOUBLE_EQ(l.periodCr, 1500);
    // The closing sides are kept gross: 1000 + 610 = 1610 debit, and 300 from before the period +
    // 1500 = 1800 credit. Their difference is the 190.00 Cr. of the closing text.
    EXPECT_DOUBLE_EQ(l.closeDr, 1610);
    EXPECT_DOUBLE_EQ(l.closeCr, 1800);
}

TEST(LedgerWithItems, AnAccountWithoutPostingsHasNoRowsAndClosesAtItsOpening)
{
    ItemLedgerEnv env;
    // The apostrophe in the name checks that the account is looked up correctly when its name
    // holds a quote character.
    env.post("2025-03-01", "PAYMENT", 1, "BANK", 0, 250, " ", "D'SOUZA");
    const accounts::LedgerItems l = env.read("D'SOUZA", 0);
    EXPECT_TRUE(l.rows.isEmpty());
    EXPECT_EQ(l.openText, "250.00 Cr.");
    EXPECT_EQ(l.closeText, l.openText);
    // An unknown account is no error. It reads as zero, and zero stands on the debit side.
    EXPECT_EQ(env.read("NOBODY", 0).openText, "0.00 Dr.");
}

TEST(LedgerWithItems, TotalsAndBalancesReadAsTheScreenShowsThem)
{
    // The sign of debit less credit picks the side and the figure itself is shown without a sign:
    // 1000 - 1500 gives 500.00 Cr. Digits are grouped the Indian way, the last three and then
    // pairs.
    const struct
    {
        double dr, cr;
        const char* balance;
    } balances[] = {{0, 0, "0.00 Dr."}, {1500, 0, "1,500.00 Dr."}, {1000, 1500, "500.00 Cr."}, {0.5, 0, "0.50 Dr."}, {1234567.5, 0, "12,34,567.50 Dr."}};
    for (const auto& b : balances)
        EXPECT_EQ(accounts::sideBalanceText(b.dr, b.cr), b.balance);
    // A total has no side word, so a negative amount keeps its minus sign, as in -0.40.
    const struct
    {
        double amount;
        const char* text;
    } totals[] = {{0, "0.00"}, {0.5, "0.50"}, {1500, "1,500.00"}, {1234567.5, "12,34,567.50"}, {-0.4, "-0.40"}};
    for (const auto& t : totals)
        EXPECT_EQ(accounts::ledgerTotalText(t.amount), t.text);
}

TEST(LedgerWithItems, TheReportPrintsTheRowsDownToEndWithDatesAndNarrationFed)
{
    accounts::LedgerItemsReport r;
    r.company = "CITY HOSPITAL";
    r.title = "ACCOUNT LEDGER";
    r.account = "CITY STORES";
    r.from = "01/04/2025";
    r.to = "30/04/2025";
    r.openText = "700.00 Dr.";
    r.closeText = "350.00 Cr.";
    r.debitTotal = "0.00";
    r.creditTotal = "1,050.00";
    // The third row stands after END and must not reach the paper. The report takes its texts as
    // given, so the balances and totals set above need not agree with these rows.
    r.rows = {itemRow({"02-04-2025", "PAYMENT", "9", "BANK", "", "", "", "", "0.00", "1,050.00", "350.00 Cr.", "RENT"}),
              itemRow({"END", "", "", "", "", "", "", "", "", "", "", ""}),
              itemRow({"09-04-2025", "PAYMENT", "10", "LEFT OVER", "", "", "", "", "", "", "", ""})};
    auto d = accounts::ledgerItemsReport(r);
    ASSERT_TRUE(d.ok()) << d.error().toStdString();
    // Gathers the text items of every page, leaving out other kinds of item, so the checks below
    // do not depend on where a text is placed. The row's date 02-04-2025 is expected as 02.4.2025.
    QStringList texts;
    for (const auto& page : d->pages().pages)
        for (const auto& item : page.items)
            if (item.kind == report::PageItem::Text)
                texts << item.text;
    for (const char* shown : {"CITY HOSPITAL", "ACCOUNT LEDGER", "02.4.2025", "PAYMENT", "1,050.00", "350.00 Cr.", "RENT",
                              "TOTAL"})
        EXPECT_TRUE(texts.contains(shown)) << shown;
    EXPECT_FALSE(texts.contains("LEFT OVER"));
    EXPECT_FALSE(texts.contains("END"));
    // Only the end of the text is compared, since the closing balance may share its item with text
    // in front of it.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const QString& t) { return t.endsWith("CLOSING BALANCE 350.00 Cr."); }));
}
