// The older purchase and sales returns without a window: the lines the grid gives, the
// footer arithmetic, and the store (numbering, save with its postings, reload, delete).
#include "accounts/ledgers/ledger_items.h"
#include "accounts/posting/posting.h"
#include "core/numtext.h"
#include "ledgercheck.h"
#include "db/schema.h"
#include "db/tx.h"
#include "gridlines.h"
#include "yearenv.h"
#include "trading/counter/older_return.h"
#include "trading/counter/older_return_store.h"
#include "trading/bill/bill_postings.h"

#include <gtest/gtest.h>
#include <tuple>

namespace older_return_test {

using namespace trading::older;

TEST(OlderReturnFooter, SUNCALDiscountsTheTotalAndTaxesTheTaxableTotal)
{
    struct Case
    {
        qint64 tot, vaton; // paise
        const char *disc, *vat;
        qint64 dispam, afterDisc, vatam, net, rounding; // paise
    };
    // The discount and the VAT to the paisa; only the net is whole rupees, rounded once
    // from the exact figure (94.5 goes to the even 94). Rounding the total after the
    // discount first and the VAT on top again charges a rupee too much (128.70 + 6.44
    // is 135, not 136; 31.50 - 0.79 + 1.58 is 32, not 33). A percent box reads the
    // number its text begins with; not above 0 is 0.
    const Case cases[] = {
        {10500, 25000, "10", "5", 1050, 9400, 1250, 10700, 0},
        {10500, 27000, "10", "5", 1050, 9400, 1350, 10800, 0},
        {10500, 25000, "", "5", 0, 10500, 1250, 11800, 50},
        {10500, 25000, "-3", "5", 0, 10500, 1250, 11800, 50},
        {10500, 0, "10", "", 1050, 9400, 0, 9400, -50},
        {99999, 10000, "0.5", "abc", 500, 99500, 0, 99500, 1},
        {3150, 3150, "2.5", "5", 79, 3100, 158, 3200, -29},
        {12870, 12870, "", "5", 0, 12900, 644, 13500, -14},
        {100500, 100500, "10", "5", 10050, 90400, 5025, 95500, 25},
    };
    using money::Paise;
    for (const Case& c : cases) {
        // The boxes as the cell reader reads a percent; a text it refuses, or one not
        // above 0, is no percent.
        const auto percent = [](const char* text) {
            const std::optional<double> v = money::typedPercent(QString::fromLatin1(text));
            return v && *v > 0 ? *v : 0.0;
        };
        const Percents p{percent(c.disc), percent(c.vat)};
        const Footer f = SUNCAL({Paise(c.tot), Paise(c.vaton)}, p);
        SCOPED_TRACE(c.tot);
        SCOPED_TRACE(c.disc);
        EXPECT_EQ(f.discount, Paise(c.dispam));
        EXPECT_EQ(f.afterDiscount, Paise(c.afterDisc));
        EXPECT_EQ(f.vat, Paise(c.vatam));
        EXPECT_EQ(f.net, Paise(c.net));
        EXPECT_EQ(f.rounding, Paise(c.rounding));
        EXPECT_EQ(f.net - f.rounding, Paise(c.tot) - f.discount + f.vat);
    }
}

TEST(OlderReturnLines, EveryRowWithAnAmountOrATaxCountsAlsoBelowAGap)
{
    const QList<GridLine> rows{gridLine("SOAP", 2, 1.2, 2.4, 5),
                              gridLine("", 0, 0, 0),
                              gridLine("", 1, 10, 10),
                              gridLine("OIL", 0, 0, 0, 5), // "x" and "-1" read as 0 by the cell reader
                              gridLine("PEN", 1, 3, -3),
                              gridLine("CHALK", 1, 0.40, 0.4)};
    const QList<ReturnLine> lines = linesOf(rows);
    ASSERT_EQ(lines.size(), 4);
    using money::Paise;
    EXPECT_EQ(lines[0], (ReturnLine{1, "SOAP", 2, money::Paise::fromRupees(1.2), Paise(240), 5}));
    EXPECT_EQ(lines[1], (ReturnLine{3, " ", 1, money::Paise::fromRupees(10), Paise(1000), 0}));
    EXPECT_EQ(lines[2], (ReturnLine{4, "OIL", 0, money::Paise::fromRupees(0), Paise(0), 5}));
    // A small untaxed line is a line like any other.
    EXPECT_EQ(lines[3], (ReturnLine{6, "CHALK", 1, money::Paise::fromRupees(0.4), Paise(40), 0}));
    EXPECT_EQ(TOTCAL(lines), (LineTotals{Paise(1280), Paise(240)}));

    // Quantity x rate to the paisa, the decimal product meant.
    for (const auto& [qty, rate, amount] : {std::tuple{2.0, 1.2, 2.4}, {1.0, 12.5, 12.5}, {3.0, 1.3, 3.9},
                                            {1.0, 0.40, 0.4}, {2.0, 33.33, 66.66}, {2.0, 50.25, 100.5},
                                            {0.125, 100.0, 12.5}, {3.0, 0.33, 0.99}, {1.5, 0.33, 0.5}})
        EXPECT_EQ(lineAmount(qty, money::Paise::fromRupees(rate)), money::Paise::fromRupees(amount)) << qty << " x " << rate;
}

class OlderReturnStore : public YearTest
{
protected:
    OlderReturnStore()
    {
        env.exec(QStringLiteral("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP) VALUES('RAM TRADERS', 'Sundry Debtors')"));
    }

    // A return of `n` lines of 100 each, the first taxable, 10 % off, 5 % VAT.
    OlderReturn sample(qint64 number, int n, const char* party = "RAM TRADERS")
    {
        OlderReturn r;
        r.number = number;
        r.date = QDate(2024, 5, 6);
        r.time = QTime(10, 30);
        r.party = QString::fromLatin1(party);
        QList<GridLine> rows;
        for (int i = 0; i < n; ++i)
            rows << gridLine(QStringLiteral("ITEM%1").arg(i + 1), 1, 100, 100, i == 0 ? 5 : 0);
        r.lines = linesOf(rows);
        r.percents = {10, 5};
        return r;
    }
    Result<qint64> save(const ReturnKind& k, const OlderReturn& r, qint64 loaded = 0)
    {
        db::Tx tx(env.db());
        const auto n = saveReturn(tx, Year, k, r, billnumber::LoadedFrom(loaded));
        if (n) {
            EXPECT_TRUE(tx.commit().ok());
        }
        return n;
    }
    // The LEDGER rows, whole as a reader sees them, in order of writing.
    QList<QStringList> ledger()
    {
        return env.rows(YearEnv::yt("LEDGER"), {"LRDATE", "NAME", "m_group", "DEBIT", "CREDIT", "PRBILL_NO",
                                                "SRBILL_NO", "BILL_NO", "VOUCHER", "etype", "ac_name1", "DESCRIPTION"});
    }
    double sum(const char* column)
    {
        return env.scalar(QStringLiteral("SELECT TOTAL(%1) FROM \"4LEDGER\"").arg(QString::fromLatin1(column))).toDouble();
    }
};

TEST_F(OlderReturnStore, APurchaseReturnStoresLinesTotalsAndTwoBalancedPostings)
{
    const auto n = save(purchaseReturn(), sample(1, 2));
    ASSERT_TRUE(n.ok()) << n.error().toStdString();
    EXPECT_EQ(*n, 1);
    EXPECT_EQ(env.count("PRR"), 2);
    EXPECT_EQ(env.count("DPRR"), 1);
    // 200 less 10 % is 180; 5 % of the taxable 100 is 5.
    EXPECT_EQ(env.scalar("SELECT NET_AMOUNT FROM DPRR").toInt(), 185);
    EXPECT_EQ(env.scalar("SELECT gross || '/' || discp || '/' || discount || '/' || sv_amt FROM DPRR").toString(),
              QStringLiteral("200.0/10.0/20.0/5.0"));
    EXPECT_EQ(ledger(), (QList<QStringList>{
                            {"2024-05-06", "RAM TRADERS", "Sundry Debtors", "185", "0", "1", "0", "0", "1",
                             "PURC RET", "Purchase Return A/c", " "},
                            {"2024-05-06", "Purchase Return A/c", "Purchase", "0", "185", "1", "0", "0", "1",
                             "PURC RET", "RAM TRADERS", " "}}));
    EXPECT_EQ(env.scalar("SELECT AC_GROUP FROM \"4ACCOUNT\" WHERE NAME = 'Purchase Return A/c'").toString(),
              QStringLiteral("Purchase"));
}

// Lines to the paisa: 2 x 50.25 and 1 x 0.40 with 5 % VAT on the first give 105.93,
// a net of 106; the party takes the net, the return account the goods and ROUND OFF
// the rest, on each kind's sides. Only a party of the list's groups is taken.
TEST_F(OlderReturnStore, AReturnToThePaisaPostsItsRoundingToRoundOff)
{
    OlderReturn r = sample(1, 0);
    r.lines = linesOf({gridLine("WAX", 2, 50.25, 100.5, 5), gridLine("CHALK", 1, 0.40, 0.4)});
    r.percents = {0, 5};
    ASSERT_TRUE(save(purchaseReturn(), r).ok());
    ASSERT_TRUE(save(salesReturn(), r).ok());
    EXPECT_EQ(env.rows("PRR", {"ITEM", "QTY", "RATE", "AMOUNT"}),
              (QList<QStringList>{{"WAX", "2", "50.25", "100.5"}, {"CHALK", "1", "0.4", "0.4"}}));
    EXPECT_EQ(env.rows("DPRR", {"gross", "sv_amt", "NET_AMOUNT", "vatp"}),
              (QList<QStringList>{{"100.9", "5.03", "106", "5"}}));
    const auto rows = [this](const char* type) {
        return env.rows(YearEnv::yt("LEDGER"), {"NAME", "m_group", "DEBIT", "CREDIT"},
                        QStringLiteral("WHERE etype = '%1'").arg(QString::fromLatin1(type)));
    };
    EXPECT_EQ(rows("PURC RET"), (QList<QStringList>{{"RAM TRADERS", "Sundry Debtors", "106", "0"},
                                                    {"Purchase Return A/c", "Purchase", "0", "105.93"},
                                                    {"ROUND OFF", "Expence (Indirect)", "0", "0.07"}}));
    EXPECT_EQ(rows("SALES RET"), (QList<QStringList>{{"Sales Return A/c", "Sales", "105.93", "0"},
                                                     {"RAM TRADERS", "Sundry Debtors", "0", "106"},
                                                     {"ROUND OFF", "Expence (Indirect)", "0.07", "0"}}));
    EXPECT_NEAR(sum("DEBIT"), sum("CREDIT"), 0.001);

    env.exec("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP) VALUES('WAX', 'Income(Indirect)')");
    for (const char* party : {"WAX", "Purchase Return A/c", "NOBODY"}) {
        const auto refused = save(purchaseReturn(), sample(5, 1, party));
        EXPECT_EQ(refused.ok() ? QString() : refused.error(), trading::PartyNotSelected) << party;
    }
}

TEST_F(OlderReturnStore, ThePartysLedgerWithItemLinesShowsTheReturnsLinesAndOpensItsForm)
{
    ASSERT_TRUE(save(purchaseReturn(), sample(1, 2)).ok());
    const auto l = accounts::ledgerWithItems(env.db(), Year, {"RAM TRADERS", {2024, 4, 1}, {2025, 3, 31}});
    ASSERT_TRUE(l.ok()) << l.error().toStdString();
    QStringList items;
    for (const QStringList& row : l->rows)
        items << row.value(int(accounts::ItemCol::Item)) + "/" + row.value(int(accounts::ItemCol::Amount));
    EXPECT_TRUE(items.contains("ITEM1/100") && items.contains("ITEM2/100")) << items.join(", ").toStdString();
    EXPECT_DOUBLE_EQ(l->periodDr, 185);
    const auto opened = accounts::itemLedgerDocument(env.db(), Year, "PURC RET", "1");
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->form, "FRMPRRAD");
}

// The party's ledger with item lines lists under the return's rows of a day what that
// day's acts moved: on the return's own day the return as it stood then, on a later
// change's day the line it added and by how much the totals moved, on a day with a
// change and a delete what the two moved together; so each period's Net Amounts add up
// to its postings.
TEST_F(OlderReturnStore, ThePartysLedgerWithItemLinesListsWhatEachDayMoved)
{
    ASSERT_TRUE(save(purchaseReturn(), sample(1, 1)).ok());
    ASSERT_TRUE(save(purchaseReturn(), sample(1, 2), 1).ok());
    const auto later = accounts::actDay(env.db(), Year, QDate(2024, 5, 6));
    ASSERT_TRUE(later.ok() && *later > QDate(2024, 5, 6));
    const QString laterText = numtext::dashText(*later);
    const auto shown = [&](const QDate& from, const QDate& to) {
        const auto l = accounts::ledgerWithItems(env.db(), Year, {"RAM TRADERS", from, to});
        EXPECT_TRUE(l.ok()) << l.error().toStdString();
        QList<QStringList> rows;
        for (const QStringList& row : l.valueOr({}).rows) {
            using C = accounts::ItemCol;
            rows << QStringList{row.value(int(C::Date)), row.value(int(C::Item)), row.value(int(C::Qty)),
                                row.value(int(C::Amount)), row.value(int(C::Debit))};
        }
        // The Net Amounts add up to what the books debited the party.
        const auto books = env.scalar(QStringLiteral("SELECT TOTAL(DEBIT) - TOTAL(CREDIT) FROM \"4LEDGER\" WHERE NAME = "
                                                     "'RAM TRADERS' AND LRDATE BETWEEN '%1' AND '%2'")
                                          .arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate)));
        EXPECT_DOUBLE_EQ(l.valueOr({}).periodDr - l.valueOr({}).periodCr, books.toDouble());
        return rows;
    };
    const QDate own(2024, 5, 6);
    EXPECT_EQ(shown(own, own), (QList<QStringList>{{"06-05-2024", "ITEM1", "1", "100", ""},
                                                   {"", "", "TOTAL", "100", ""},
                                                   {"", "", "Disc. 10", "10", ""},
                                                   {"", "", "Vat", "5", ""},
                                                   {"", "", "Net Amount", "95", "95"},
                                                   {"END", "", "", "", ""}}));
    EXPECT_EQ(shown(*later, *later), (QList<QStringList>{{laterText, "ITEM2", "1", "100", ""},
                                                         {"", "", "TOTAL", "100", ""},
                                                         {"", "", "Disc. 10", "10", ""},
                                                         {"", "", "Net Amount", "90", "90"},
                                                         {"END", "", "", "", ""}}));

    db::Tx tx(env.db());
    ASSERT_TRUE(deleteReturn(tx, Year, purchaseReturn(), 1).ok() && tx.commit().ok());
    EXPECT_EQ(shown(own, own).value(4), (QStringList{"", "", "Net Amount", "95", "95"})) << "its own day as it closed";
    // The change and the delete of one day: together they took off the return's first
    // line and what it stood for.
    EXPECT_EQ(shown(*later, *later), (QList<QStringList>{{laterText, "ITEM1", "-1", "-100", ""},
                                                         {"", "", "TOTAL", "-100", ""},
                                                         {"", "", "Disc. 10", "-10", ""},
                                                         {"", "", "Vat", "-5", ""},
                                                         {"", "", "Net Amount", "-95", "-95"},
                                                         {"END", "", "", "", ""}}));
}

TEST_F(OlderReturnStore, ASalesReturnDebitsTheReturnAccountAndLeavesAGstReturnOfTheNumber)
{
    // A GST sales return posted under the same number keeps its rows.
    env.exec(QStringLiteral("INSERT INTO \"4LEDGER\"(NAME, DEBIT, CREDIT, SRBILL_NO, VOUCHER, etype) "
                            "VALUES('Sales Return', 50, 0, 1, 1, 'SALE RET'), ('SHYAM', 0, 50, 1, 1, 'SALE RET')"));
    ASSERT_TRUE(save(salesReturn(), sample(1, 1)).ok());
    ASSERT_TRUE(save(salesReturn(), sample(1, 2), 1).ok());
    // The GST return's rows stay; the older return's, changed on a later day than its
    // own, come to its new figures: the return account debited, the party credited.
    EXPECT_EQ(ledgercheck::netByAccount(env.db(), YearEnv::yt("LEDGER"), "etype = 'SALE RET'"),
              (QList<QStringList>{{"SHYAM", "-50"}, {"Sales Return", "50"}}));
    EXPECT_EQ(ledgercheck::netByAccount(env.db(), YearEnv::yt("LEDGER"), "etype = 'SALES RET'"),
              (QList<QStringList>{{"RAM TRADERS", "-185"}, {"Sales Return A/c", "185"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"LRDATE", "NAME", "m_group", "etype"}, "WHERE etype = 'SALES RET'").value(0),
              (QStringList{"2024-05-06", "Sales Return A/c", "Sales", "SALES RET"}));
    EXPECT_EQ(env.count("SRR"), 2);
    EXPECT_EQ(env.count("DSRR"), 1);
    EXPECT_EQ(env.count("PRR"), 0);

    db::Tx tx(env.db());
    const Status gone = deleteReturn(tx, Year, salesReturn(), 1);
    ASSERT_TRUE(gone.ok() && tx.commit().ok());
    EXPECT_EQ(gone.rows(), 3);
    // Its rows stay on its day, reversed on the delete's; the GST return's stand.
    EXPECT_EQ(ledgercheck::netByAccount(env.db(), YearEnv::yt("LEDGER"), "etype = 'SALE RET'").size(), 2);
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), YearEnv::yt("LEDGER"),
                                           "SRBILL_NO = 1 AND etype = '" + salesReturn().typeWord + "'"));
    EXPECT_EQ(env.count("SRR") + env.count("DSRR"), 0);
}

TEST_F(OlderReturnStore, AReloadedReturnSavedWithFewerLinesLeavesOneSetOfRows)
{
    ASSERT_TRUE(save(purchaseReturn(), sample(3, 5)).ok());
    const auto loaded = loadReturn(env.db(), purchaseReturn(), 3);
    ASSERT_TRUE(loaded.ok() && loaded->has_value());
    const OlderReturn& old = **loaded;
    EXPECT_EQ(old.lines.size(), 5);
    EXPECT_EQ(old.party, QStringLiteral("RAM TRADERS"));
    EXPECT_EQ(old.percents, (Percents{10, 5}));
    EXPECT_EQ(old.figures().footer.net, money::Paise::wholeRupees(455));

    ASSERT_TRUE(save(purchaseReturn(), sample(3, 2), 3).ok());
    EXPECT_EQ(env.count("PRR"), 2);
    EXPECT_EQ(env.count("DPRR"), 1);
    EXPECT_EQ(ledgercheck::netByAccount(env.db(), YearEnv::yt("LEDGER")).size(), 2);
    EXPECT_EQ(env.scalar("SELECT discp FROM DPRR").toDouble(), 10);
    EXPECT_DOUBLE_EQ(sum("DEBIT"), sum("CREDIT"));
}

TEST_F(OlderReturnStore, AFailingSaveKeepsTheStoredReturn)
{
    ASSERT_TRUE(save(purchaseReturn(), sample(3, 5)).ok());
    env.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON DPRR BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    const auto failed = save(purchaseReturn(), sample(3, 2), 3);
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(env.count("PRR"), 5);
    EXPECT_EQ(ledger().size(), 2);
}

TEST_F(OlderReturnStore, NothingIsSavedWithoutALineOrADate)
{
    ASSERT_TRUE(save(purchaseReturn(), sample(1, 2)).ok());
    OlderReturn empty = sample(1, 0);
    OlderReturn undated = sample(1, 1);
    undated.date = QDate();
    // Refusals of the clerk's input: nothing was tried.
    for (const auto& [r, said] : {std::pair{empty, NoLineToSave}, std::pair{undated, DateNotCorrect}}) {
        const auto refused = save(purchaseReturn(), r, 1);
        EXPECT_EQ(refused.error(), said);
        EXPECT_TRUE(refused.status().isRefusal()) << said.toStdString();
    }
    EXPECT_EQ(env.count("PRR"), 2);
    EXPECT_EQ(ledger().size(), 2);
}

TEST_F(OlderReturnStore, NumbersComeFromTheKindsOwnLinesAndANewReturnNeverReplacesAStoredOne)
{
    EXPECT_EQ(*proposeNumber(env.db(), purchaseReturn()), 1);
    EXPECT_EQ(*proposeNumber(env.db(), purchaseReturn(), 12), 12);
    ASSERT_TRUE(save(purchaseReturn(), sample(7, 1)).ok());
    EXPECT_EQ(*proposeNumber(env.db(), purchaseReturn()), 8);
    EXPECT_EQ(*proposeNumber(env.db(), salesReturn()), 1);
    // A stale number handed over (7, stored) gives the next free one.
    const auto n = save(purchaseReturn(), sample(7, 2));
    ASSERT_TRUE(n.ok());
    EXPECT_EQ(*n, 8);
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM PRR WHERE BILL_NO = 7").toInt(), 1);
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM \"4LEDGER\" WHERE PRBILL_NO = 8").toInt(), 2);
    // Numbers beyond 16 bits.
    ASSERT_TRUE(save(purchaseReturn(), sample(40000, 1)).ok());
    EXPECT_EQ(*proposeNumber(env.db(), purchaseReturn()), 40001);
}

TEST_F(OlderReturnStore, DeleteSaysWhetherAnythingWasStored)
{
    db::Tx tx(env.db());
    const Status none = deleteReturn(tx, Year, purchaseReturn(), 5);
    ASSERT_TRUE(none.ok());
    EXPECT_EQ(none.rows(), 0);
}

} // namespace older_return_test
