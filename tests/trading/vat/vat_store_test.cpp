// The VAT bills' store: rows written whole by name, balanced postings for every payment,
// a re-save from the reload writing the same rows, a GST bill's number never loaded or
// replaced, and a failing statement keeping the stored bill.
#include "db/schema.h"
#include "db/sql.h"
#include "db/tx.h"
#include "typedgstbill.h"
#include "yearenv.h"
#include "trading/bill/bill_store.h"
#include "common/printout/namedreport.h"
#include "core/numtext.h"
#include "trading/vat/vat_print.h"
#include "typedvatbill.h"

#include <gtest/gtest.h>

namespace vat_store_test {

// The bill with its footer's charges changed as `change` says.
template <class Change>
void changeCharges(trading::BillDocument& b, Change change)
{
    // Changes a copy and sets it back, which lets a test store a payment or sign without typing
    // the whole footer again.
    trading::BillCharges c = b.charges();
    change(c);
    b.setCharges(c);
}


using namespace trading;

// Expected ledger rows below are written in this order, so a column added or moved here shifts the
// values of those lists.
const QStringList LedgerColumns{"PBILL_NO", "PRBILL_NO", "SRBILL_NO", "VOUCHER", "LRDATE", "NAME", "DESCRIPTION",
                                "DEBIT",    "CREDIT",    "m_group",   "etype",   "ac_name1"};

// Two items at 5 % and 12.5 %, 10 % discount, CST 2, freight + 50, 1,000 paid from CASH.
// Gross 3,000, less 300 = 2,700; VAT 50 + 250; CST 60; net 3,110; dues 2,110.
BillDocument twoItems()
{
    BillDocument b = testbills::vatBill();
    b.proposedNo = 1;
    b.date = QDate(2024, 3, 5);
    b.time = QStringLiteral("10:15:00");
    b.party() = Party{"FARMER'S DEPOT", "MAIN ROAD", "KOLKATA", "", "033", "", "98300", "", "LST1", "CST1", "TIN9"};
    // The empty second row is there on purpose: a purchase stores BRUSH with serial 3, its row,
    // while a return closes the gap and stores 2.
    testbills::setItems(b, vatItems({{"PAINT", "2", "500.00", "1,000.00", "5", ""},
                         QStringList(VatColumns),
                         {"BRUSH", "4", "500.00", "2,000.00", "12.5", "SN-1"}}));
    // In order: discount percent, CST percent, freight sign, freight, payment. The VAT is taken on
    // the line amounts before the discount, 5 % of 1,000 and 12.5 % of 2,000, and CST on the gross
    // 3,000, so 2,700 + 300 + 60 + 50 = 3,110.
    testbills::setEntry(b, testbills::VatTexts{"10", "2", "+", "50", 1000, 0});
    b.partyBill = QStringLiteral("INV-7");
    b.partyBillDate = QStringLiteral("01/03/2024");
    b.payAccount = QStringLiteral("CASH");
    return b;
}

// Saves go through one helper that owns the transaction, and the checks read the tables back with
// plain queries, so what is compared is what was committed.
class VatStore : public YearTest
{
protected:
    VatStore()
    {
        // The payment account has to be there with its group, which the CASH posting carries as
        // m_group. The party and the purchase account are left out, because the save is expected
        // to create them.
        env.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES ('CASH', 'Cash in Hands')")
                     .arg(YearEnv::yt("ACCOUNT")));
    }

    // Saves the bill as one of the given kind and commits only on success; after a refusal the
    // transaction ends uncommitted. With the default `loaded` the bill counts as new and may be
    // given another number than proposed, while LoadedFrom(n) saves over stored bill n.
    Result<SavedBill> save(const VatKind& k, const BillDocument& b, billnumber::LoadedFrom loaded = {})
    {
        db::Tx tx(env.db());
        auto saved = saveTradingBill(tx, Year, testbills::ofKind(b, k), loaded);
        if (saved) {
            EXPECT_TRUE(tx.commit().ok());
        }
        return saved;
    }
    QList<QStringList> ledger() const { return env.rows(YearEnv::yt("LEDGER"), LedgerColumns); }
    // Sums the whole ledger table, not one bill, so rows left by an earlier bill of the same test
    // are part of the check.
    void expectBalanced() const
    {
        EXPECT_EQ(
            env.scalar(QStringLiteral("SELECT SUM(DEBIT) - SUM(CREDIT) FROM %1").arg(YearEnv::yt("LEDGER"))).toDouble(),
            0);
    }
};

TEST_F(VatStore, APurchaseLandsWholeByNameAndBalances)
{
    const auto saved = save(vatPurchase(), twoItems());
    ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
    EXPECT_EQ(saved->billNo, 1);
    EXPECT_EQ(saved->figures.roundedNet, money::Paise::wholeRupees(3110));

    // Party and footer values are repeated on both line rows. An empty text is stored as a single
    // blank, as DAD3 and the serials of PAINT show, and numbers lose their commas and trailing
    // zeros.
    EXPECT_EQ(env.rows(YearEnv::yt("PUR"),
                       {"BILL_NO", "BILL_DT", "TIME", "TBL_NO", "WT_NAME", "SL", "ITEM", "QTY", "RATE", "AMOUNT", "TAX",
                        "DFNAME", "DAD1", "DAD3", "TEL", "MOBILE", "LST", "CST", "TIN", "frpm", "framt", "Dsdisp",
                        "DIT_SL", "d_pty_bill"}),
              (QList<QStringList>{{"1", "2024-03-05", "10:15:00", "1", "FARMER'S DEPOT", "1", "PAINT", "2", "500",
                                   "1000", "5", "MAIN ROAD", "KOLKATA", " ", "033", "98300", "LST1", "CST1", "TIN9",
                                   "+", "50", "10", " ", "INV-7"},
                                  {"1", "2024-03-05", "10:15:00", "1", "FARMER'S DEPOT", "3", "BRUSH", "4", "500",
                                   "2000", "12.5", "MAIN ROAD", "KOLKATA", " ", "033", "98300", "LST1", "CST1", "TIN9",
                                   "+", "50", "10", "SN-1", "INV-7"}}));
    // The slabs keep the order of the lines: 1,000 at 5 % gives 50 and 2,000 at 12.5 % gives 250.
    // The unused third slab holds 0. DUES is the net less the payment, 3,110 - 1,000 = 2,110.
    EXPECT_EQ(env.rows(YearEnv::yt("DPUR"),
                       {"BILL_NO", "GROSS", "discp", "discount", "sv_amt", "TX_PER", "NET_AMOUNT", "PAY_MODE",
                        "PAYMENT", "DUES", "d_pty_bill", "DBKDT", "TIN", "framt", "DTX1_ON", "DTX1_PER", "DTX1_AMT",
                        "DTX2_ON", "DTX2_PER", "DTX2_AMT", "DTX3_PER", "TIME"}),
              (QList<QStringList>{{"1", "3000", "10", "300", "60", "2", "3110", "CASH", "1000", "2110", "INV-7",
                                   "01/03/2024", "TIN9", "50", "1000", "5", "50", "2000", "12.5", "250", "0",
                                   "10:15:00"}}));
    // One debit of 3,110 stands against credits of 1,000 and 2,110. The bill's number goes in
    // PBILL_NO and the other two number columns stay 0. ac_name1 names the other side of the
    // posting: the party for the first two rows, the purchase account for the party's own.
    EXPECT_EQ(ledger(), (QList<QStringList>{
                            {"1", "0", "0", "1", "2024-03-05", "Purchase Account", " ", "3110", "0", "Purchase",
                             "PURCHASE", "FARMER'S DEPOT"},
                            {"1", "0", "0", "1", "2024-03-05", "CASH", "INV-7", "0", "1000", "Cash in Hands",
                             "PURCHASE", "FARMER'S DEPOT"},
                            {"1", "0", "0", "1", "2024-03-05", "FARMER'S DEPOT", "INV-7", "0", "2110",
                             "Sundry Creditors", "PURCHASE", "Purchase Account"}}));
    // Both accounts were missing before the save and now exist in the group that their ledger rows
    // carry.
    EXPECT_EQ(env.rows(YearEnv::yt("ACCOUNT"), {"NAME", "AC_GROUP"}, "WHERE NAME <> 'CASH'"),
              (QList<QStringList>{{"Purchase Account", "Purchase"}, {"FARMER'S DEPOT", "Sundry Creditors"}}));
}

// Bill 12: Paint, 2 at 1,500.00, 5 %; 1,000 paid of 3,150.
TEST_F(VatStore, BillTwelveIsStoredUnderItsNumber)
{
    BillDocument b = testbills::vatBill();
    b.proposedNo = 12;
    b.date = QDate(2024, 3, 5);
    b.party().name = QStringLiteral("PAINT HOUSE");
    testbills::setItems(b, vatItems({{"Paint", "2", "1,500.00", "3,000.00", "5", ""}}));
    // Only the payment is set, so the footer keeps the blank bill's defaults: the stored freight
    // is 0 with the sign "-", and there is no discount or CST in the net of 3,150.
    changeCharges(b, [&](BillCharges& e) { e.payment = money::Paise::wholeRupees(1000); });
    b.payAccount = QStringLiteral("CASH");
    const auto saved = save(vatPurchase(), b);
    ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
    EXPECT_EQ(saved->billNo, 12);
    EXPECT_EQ(
        env.rows(YearEnv::yt("PUR"), {"BILL_NO", "BILL_DT", "SL", "QTY", "RATE", "AMOUNT", "TAX", "frpm", "framt"}),
        (QList<QStringList>{{"12", "2024-03-05", "1", "2", "1500", "3000", "5", "-", "0"}}));
    EXPECT_EQ(
        env.rows(YearEnv::yt("DPUR"), {"GROSS", "NET_AMOUNT", "PAYMENT", "DUES", "DTX1_ON", "DTX1_PER", "DTX1_AMT"}),
        (QList<QStringList>{{"3000", "3150", "1000", "2150", "3000", "5", "150"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"PBILL_NO", "NAME", "DEBIT", "CREDIT", "m_group"}),
              (QList<QStringList>{{"12", "Purchase Account", "3150", "0", "Purchase"},
                                  {"12", "CASH", "0", "1000", "Cash in Hands"},
                                  {"12", "PAINT HOUSE", "0", "2150", "Sundry Creditors"}}));
}

TEST_F(VatStore, EachKindPostsOnItsOwnSidesAndBalancesForEveryPayment)
{
    struct Case
    {
        const VatKind* kind;
        qint64 payment;
        QList<std::tuple<QString, double, double>> rows; // account, debit, credit
    };
    const QString P = QStringLiteral("FARMER'S DEPOT"), C = QStringLiteral("CASH");
    // A side with nothing to post gets no row: with nothing paid there is no CASH row, and with
    // the full 3,110 paid there is none for the party. The purchase return has the sides of the
    // others turned round.
    const Case cases[] = {
        {&vatPurchase(), 0, {{"Purchase Account", 3110, 0}, {P, 0, 3110}}},
        {&vatPurchase(), 3110, {{"Purchase Account", 3110, 0}, {C, 0, 3110}}},
        {&vatSaleReturn(), 1000, {{"Sales Return", 3110, 0}, {C, 0, 1000}, {P, 0, 2110}}},
        {&vatPurchaseReturn(), 1000, {{"Purchase Return", 0, 3110}, {C, 1000, 0}, {P, 2110, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind->form.toStdString() + " paid " + std::to_string(c.payment));
        // Emptying the ledger and both of the kind's tables frees number 1 again, which the check
        // on the number column relies on, and leaves just this case's postings to compare.
        for (const QString& base : {QStringLiteral("LEDGER"), c.kind->store.linesTable, c.kind->store.totalsTable})
            env.exec(QStringLiteral("DELETE FROM %1").arg(YearEnv::yt(base.toLatin1().constData())));
        BillDocument b = twoItems();
        changeCharges(b, [&](BillCharges& e) { e.payment = money::Paise::wholeRupees(c.payment); });
        const auto saved = save(*c.kind, b, {});
        ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
        QList<std::tuple<QString, double, double>> got;
        for (const QStringList& r :
             env.rows(YearEnv::yt("LEDGER"), {"NAME", "DEBIT", "CREDIT", "etype", c.kind->store.numberColumn})) {
            got << std::tuple{r[0], r[1].toDouble(), r[2].toDouble()};
            EXPECT_EQ(r[3], c.kind->store.typeWord);
            EXPECT_EQ(r[4], QStringLiteral("1"));
        }
        EXPECT_EQ(got, c.rows);
        expectBalanced();
    }
    // A payment above the net is refused by every kind, with nothing written.
    for (const VatKind* kind : {&vatPurchase(), &vatPurchaseReturn()}) {
        // Bill 1 of both kinds is still stored from the loop above, so this is a refused re-save.
        // With the ledger emptied first, a single posting written for the 3,500 against a net of
        // 3,110 would show.
        env.exec(QStringLiteral("DELETE FROM %1").arg(YearEnv::yt("LEDGER")));
        BillDocument b = twoItems();
        changeCharges(b, [&](BillCharges& e) { e.payment = money::Paise::wholeRupees(3500); });
        const auto saved = save(*kind, b, billnumber::LoadedFrom(1));
        EXPECT_EQ(saved.ok() ? QString() : saved.error(), PaymentAboveNet);
        EXPECT_EQ(ledger().size(), 0);
    }
}

TEST_F(VatStore, TheReloadGivesTheBillBackAndAReSaveTheSameRows)
{
    const BillDocument b = twoItems();
    ASSERT_TRUE(save(vatSaleReturn(), b).ok());
    // Takes the column names from the table's layout instead of a fixed list, so a column added to
    // the layout later is compared too.
    const auto all = [this](const char* base) {
        QStringList names;
        for (const schema::Column& c : db::TableRef::year(Year, QLatin1String(base)).layout()->columns)
            names << schema::quoted(c.name);
        return env.rows(YearEnv::yt(base), names);
    };
    const auto dump = [&] { return QList<QList<QStringList>>{all("SRR"), all("DSRR"), ledger()}; };
    const auto before = dump();
    // A return numbers its lines from 1: the row left empty between them leaves no gap.
    EXPECT_EQ(env.rows(YearEnv::yt("SRR"), {"SL", "ITEM"}), (QList<QStringList>{{"1", "PAINT"}, {"2", "BRUSH"}}));
    const auto loaded = loadTradingBill(env.db(), vatSaleReturn().store, Year, 1);
    ASSERT_TRUE(loaded.ok() && loaded->found);
    const BillDocument& back = loaded->bill;
    EXPECT_EQ(back.party(), b.party());
    // The reloaded bill has two items next to each other: the empty row between them was not
    // stored and does not come back.
    EXPECT_EQ(back.items(), vatItems({{"PAINT", "2", "500.00", "1,000.00", "5", ""},
                                       {"BRUSH", "4", "500.00", "2,000.00", "12.5", "SN-1"}}));
    EXPECT_DOUBLE_EQ(back.charges().cstPercent, 2);
    EXPECT_EQ(back.charges().freightSign, QStringLiteral("+"));
    EXPECT_EQ(back.charges().freight, money::Paise::wholeRupees(50));
    EXPECT_EQ(back.charges().payment, money::Paise::wholeRupees(1000));
    EXPECT_EQ(back.partyBill, b.partyBill);
    // LoadedFrom(1) makes this a replacement. Saved as a new bill it would be given a number of
    // its own, and the dump would hold two bills.
    ASSERT_TRUE(save(vatSaleReturn(), back, billnumber::LoadedFrom(1)).ok());
    EXPECT_EQ(dump(), before);
}

TEST_F(VatStore, AGstBillsNumberIsNeverLoadedOrTaken)
{
    // A GST purchase is stored in the same PUR table as the VAT purchases, so the two kinds share
    // one run of numbers, and a number alone does not tell whose bill it is.
    testbills::TypedGstBill gst;
    gst.proposedNo = 1;
    gst.date = QDate(2024, 3, 1);
    gst.bill.party.name = QStringLiteral("FARMER'S DEPOT");
    gst.bill.items[0].cell[Description] = QStringLiteral("GST ITEM");
    gst.bill.items[0].cell[Qty] = QStringLiteral("1");
    gst.bill.items[0].cell[Rate] = gst.bill.items[0].cell[Amount] = QStringLiteral("100");
    {
        db::Tx tx(env.db());
        ASSERT_TRUE(saveTradingBill(tx, Year, testbills::read(gst, GstPurchase), {}).ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    const auto gstLedger = ledger();
    // A number held by the other kind is no error: the load succeeds and says that nothing was
    // found.
    const auto none = loadTradingBill(env.db(), vatPurchase().store, Year, 1);
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(none->found);
    // A new VAT bill proposed under the GST bill's number takes the next one.
    const auto saved = save(vatPurchase(), twoItems());
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved->billNo, 2);
    EXPECT_EQ(env.rows(YearEnv::yt("PUR"), {"ITEM"}, "WHERE BILL_NO = 1"), (QList<QStringList>{{"GST ITEM"}}));
    // The VAT bill's postings come after those of the GST bill, so the start of the ledger must be
    // unchanged, row for row.
    EXPECT_EQ(ledger().mid(0, gstLedger.size()), gstLedger);
    // Nor does the GST screen's loader take the VAT bill's number.
    const auto gstView = loadTradingBill(env.db(), GstPurchase, Year, 2);
    // Neither the lines nor the totals of the VAT bill may be picked up, so both flags have to be
    // false.
    ASSERT_TRUE(gstView.ok());
    EXPECT_FALSE(gstView->found || gstView->hasTotals);
}

// A bill's numbers are its rows': rows set again are read again, so the save and the
// footer never work from lines of rows the bill no longer holds.
TEST(VatBillValue, TheLinesFollowTheRowsTheyWereReadFrom)
{
    BillDocument b = twoItems();
    ASSERT_EQ(b.lines().items.size(), 2u);
    // `row` counts from 1 and includes the empty row, hence 3 for the second item. The amount is
    // in paise: 200000 is 2,000.00 rupees.
    EXPECT_EQ(b.lines().items[1].row, 3);
    EXPECT_EQ(b.lines().items[1].amount, money::Paise(200000));
    // The lines were read just above, so a result kept from that reading would still show two
    // items and a gross of 3,000.
    testbills::setItems(b, vatItems({{"PAINT", "2", "500.00", "1,000.00", "5", ""}}));
    ASSERT_EQ(b.lines().items.size(), 1u);
    EXPECT_EQ(b.figures().gross, money::Paise::wholeRupees(1000));
    // The other bill is built alike, but without the earlier calls to lines() and figures(). Being
    // equal means that having read a bill's numbers does not make it a different bill.
    EXPECT_EQ(b, [] {
        BillDocument same = twoItems();
        testbills::setItems(same, vatItems({{"PAINT", "2", "500.00", "1,000.00", "5", ""}}));
        return same;
    }());
}

// A line's rate is read once: the TAX it is stored with is the rate its slab took, so
// the reloaded bill totals as it did and its unchanged re-save writes the same rows.
TEST_F(VatStore, TheRateStoredIsTheRateTheSlabTook)
{
    // Both texts read as a number but are not written as it is stored: "12.5%" has to become 12.5
    // and "100.00" has to become 100, in the line's TAX as well as in the slab's percent.
    const struct
    {
        const char* typed;
        QString stored;
    } cases[] = {{"12.5%", "12.5"}, {"100.00", "100"}};
    qint64 number = 0;
    for (const auto& c : cases) {
        BillDocument b = twoItems();
        // Each case gets its own number, since the bill of the case before stays stored. At 12.5 %
        // the net is 1,000 - 100 + 125 + 20 + 50 = 1,095, so the 1,000 paid is still within it.
        b.proposedNo = ++number;
        testbills::setItems(b, vatItems({{"PAINT", "2", "500.00", "1,000.00", c.typed, ""}}));
        ASSERT_TRUE(save(vatPurchase(), b).ok()) << c.typed;
        const QString where = QStringLiteral(" WHERE BILL_NO = %1").arg(number);
        // Called before and after the re-save with the same filter, so the two results differ only
        // if the re-save changed this bill's rows.
        const auto stored = [&] {
            return QList<QList<QStringList>>{
                env.rows(YearEnv::yt("PUR"), {"TAX", "AMOUNT"}, where),
                env.rows(YearEnv::yt("DPUR"), {"DTX1_PER", "DTX1_AMT", "NET_AMOUNT"}, where)};
        };
        const auto first = stored();
        EXPECT_EQ(first[0], (QList<QStringList>{{c.stored, "1000"}})) << c.typed;
        ASSERT_EQ(first[1].size(), 1) << c.typed;
        EXPECT_EQ(first[1][0][0], c.stored) << c.typed;
        const auto back = loadTradingBill(env.db(), vatPurchase().store, Year, number);
        ASSERT_TRUE(back.ok() && back->found) << c.typed;
        ASSERT_TRUE(save(vatPurchase(), back->bill, billnumber::LoadedFrom(number)).ok()) << c.typed;
        EXPECT_EQ(stored(), first) << c.typed;
    }
    expectBalanced();
}

TEST_F(VatStore, RefusalsAndAFailingInsertKeepTheStoredBill)
{
    // Bill 1 is stored first, and the attempts below all try to replace it. A refusal that came
    // after the old rows were removed would then show in the final counts.
    ASSERT_TRUE(save(vatPurchase(), twoItems()).ok());
    const auto before = ledger();
    BillDocument empty = twoItems();
    // An item without an amount does not count as a bill line, so a bill that has nothing else is
    // refused as empty.
    testbills::setItems(empty, vatItems({{"NO AMOUNT", "1", "", "", "", ""}}));
    EXPECT_EQ(save(vatPurchase(), empty, billnumber::LoadedFrom(1)).error(), NoBillLine);
    // 1,000 is paid on this bill, and without an account there is nowhere to post it.
    BillDocument noMode = twoItems();
    noMode.payAccount.clear();
    EXPECT_EQ(save(vatPurchase(), noMode, billnumber::LoadedFrom(1)).error(), NoPaymentMode);
    BillDocument noDate = twoItems();
    noDate.date = QDate();
    EXPECT_EQ(save(vatPurchase(), noDate, billnumber::LoadedFrom(1)).error(), DateNotCorrect);
    // A discount above the whole total, handed in by no screen, in the words of the box.
    BillDocument tooMuch = twoItems();
    testbills::setEntry(tooMuch, testbills::VatTexts{"150", "2", "+", "50", 1000, 0});
    EXPECT_EQ(save(vatPurchase(), tooMuch, billnumber::LoadedFrom(1)).error(),
              "DISC % \"150\" IS ABOVE 100: A DISCOUNT TAKES AT MOST THE WHOLE TOTAL");

    // The trigger lets the lines table alone and stops the insert into the totals. In SQLite,
    // RAISE(ABORT) undoes just the failing statement, so the rest of the old bill survives only
    // because the whole transaction is given up.
    env.exec(QStringLiteral("CREATE TRIGGER nototals BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                 .arg(YearEnv::yt("DPUR")));
    const auto failed = save(vatPurchase(), twoItems(), billnumber::LoadedFrom(1));
    ASSERT_FALSE(failed.ok());
    // The message has to begin with the kind's own words; the database's reason may follow.
    EXPECT_TRUE(failed.error().startsWith(vatPurchase().store.notSaved)) << failed.error().toStdString();
    // The counts are those of the first save: two lines and one totals row, neither lost nor
    // doubled.
    EXPECT_EQ(env.rows(YearEnv::yt("PUR"), {"SL"}).size(), 2);
    EXPECT_EQ(env.rows(YearEnv::yt("DPUR"), {"BILL_NO"}).size(), 1);
    EXPECT_EQ(ledger(), before);
}


namespace {

// 234.50 at 5 % and 1,382.68 at 18 % with 5 % off: VAT 11.73 and 248.88 to the paisa on
// the line amounts, 1,617.18 - 80.86 + 260.61 = 1,796.93, net 1,797; 1,000 paid.
BillDocument paiseBill(bool zeroLine)
{
    // Starts from twoItems for the number, date, party and CASH account, then replaces the rows
    // and the footer. No CST and no freight are left, so the net is made of the lines, the
    // discount, the VAT and the rounding.
    BillDocument b = twoItems();
    QList<QStringList> rows{{"INSULIN", "1", "234.50", "234.50", "5", ""},
                            {"GLOVES", "2", "691.34", "1,382.68", "18", ""}};
    // Adds 50.00 to the gross and nothing to the VAT. The discount rises with it: 5 % of 1,667.18
    // is 83.36.
    if (zeroLine)
        rows << QStringList{"COTTON", "1", "50.00", "50.00", "0", ""};
    testbills::setItems(b, vatItems(rows));
    // 5 % of 234.50 is 11.725, which goes up to 11.73. 18 % of 1,382.68 is 248.8824, which goes
    // down to 248.88. The discount of 80.859 becomes 80.86.
    testbills::setEntry(b, testbills::VatTexts{"5", "", "-", "", 1000, 0});
    return b;
}

} // namespace

// Every VAT kind: tax per slab to the paisa, only the net whole rupees, ROUND OFF posted
// on the side that balances, a 0 % line in a slab of its own; the reload and an
// unchanged re-save write the same rows.
TEST_F(VatStore, TaxToThePaisaAndTheRoundOffBalanceEveryKind)
{
    using Rows = QList<QStringList>;
    const QString P = QStringLiteral("FARMER'S DEPOT");
    struct Case
    {
        const VatKind* kind;
        bool zeroLine;
        QStringList totals; // GROSS, discount, DTX1..3 ON/PER/AMT, NET_AMOUNT, PAYMENT, DUES
        Rows ledger;        // NAME, DEBIT, CREDIT
    };
    const QStringList slabs{"234.5", "5", "11.73", "1382.68", "18", "248.88"};
    // NET_AMOUNT keeps the paise, 1,796.93, while DUES is what remains of the rounded net: 1,797 -
    // 1,000 = 797. The whole net is therefore stored only as PAYMENT plus DUES.
    const QStringList purchase = QStringList{"1617.18", "80.86"} + slabs +
                                 QStringList{"0", "0", "0", "1796.93", "1000", "797"};
    // The main account takes the exact net, and CASH and the party share the rounded one. ROUND
    // OFF fills the difference: 1,796.93 + 0.07 = 1,000 + 797 for the purchase, the same with
    // sides changed for its return, and 1,844.43 = 1,000 + 844 + 0.43 for the sale return.
    const Case cases[] = {
        {&vatPurchase(),
         false,
         purchase,
         {{"Purchase Account", "1796.93", "0"}, {"CASH", "0", "1000"}, {P, "0", "797"}, {"ROUND OFF", "0.07", "0"}}},
        {&vatPurchaseReturn(),
         false,
         purchase,
         {{"Purchase Return", "0", "1796.93"}, {"CASH", "1000", "0"}, {P, "797", "0"}, {"ROUND OFF", "0", "0.07"}}},
        // 1,667.18 - 83.36 + 260.61 = 1,844.43: 0.43 taken off.
        {&vatSaleReturn(),
         true,
         QStringList{"1667.18", "83.36"} + slabs + QStringList{"50", "0", "0", "1844.43", "1000", "844"},
         {{"Sales Return", "1844.43", "0"}, {"CASH", "0", "1000"}, {P, "0", "844"}, {"ROUND OFF", "0", "0.43"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind->form.toStdString());
        // The tables of all three kinds are emptied, so the bill is number 1 in each case and the
        // totals table holds a single row, which the queries without a WHERE below need.
        for (const char* t : {"LEDGER", "PUR", "DPUR", "SRR", "DSRR", "PRR", "DPRR"})
            env.exec(QStringLiteral("DELETE FROM %1").arg(YearEnv::yt(t)));
        const auto saved = save(*c.kind, paiseBill(c.zeroLine));
        ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
        const auto yt = [](const QString& base) { return YearEnv::yt(base.toLatin1().constData()); };
        const QString totalsTable = yt(c.kind->store.totalsTable);
        EXPECT_EQ(env.rows(totalsTable, {"GROSS", "discount", "DTX1_ON", "DTX1_PER", "DTX1_AMT", "DTX2_ON", "DTX2_PER",
                                         "DTX2_AMT", "DTX3_ON", "DTX3_PER", "DTX3_AMT", "NET_AMOUNT", "PAYMENT", "DUES"}),
                  Rows{c.totals});
        EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"NAME", "DEBIT", "CREDIT"}), c.ledger);
        expectBalanced();

        const auto all = [&](const QString& base) {
            QStringList names;
            for (const schema::Column& col : db::TableRef::year(Year, base).layout()->columns)
                names << schema::quoted(col.name);
            return env.rows(yt(base), names);
        };
        const auto dump = [&] {
            return QList<Rows>{all(c.kind->store.linesTable), all(c.kind->store.totalsTable), ledger()};
        };
        const auto before = dump();
        const auto loaded = loadTradingBill(env.db(), c.kind->store, Year, 1);
        ASSERT_TRUE(loaded.ok() && loaded->found);
        // Tax and round-off are worked out again from the reloaded bill. If a stored rate or
        // amount had lost precision, the rows written now would differ from the first dump.
        ASSERT_TRUE(save(*c.kind, loaded->bill, billnumber::LoadedFrom(1)).ok());
        EXPECT_EQ(dump(), before);

        // The invoice of the loaded bill prints the stored figures: the total, the
        // discount, the slabs' VAT, the round-off and the whole net they add up to.
        VatInvoice in;
        in.kind = c.kind;
        in.billNo = 1;
        in.bill = loaded->bill;
        const auto model =
            namedreport::pages({VatInvoiceLayout, vatInvoiceLines(in.bill), vatInvoiceCaptions(in)}, RptSettings{});
        ASSERT_TRUE(model.ok()) << model.error().toStdString();
        // Collects the text of each footer caption from whichever page shows it. Two texts of one
        // name on a page are joined with "|", so a doubled caption does not pass for a single one.
        QHash<QString, QString> page;
        for (const report::Page& pg : model->pages)
            for (const char* name : {"LBLTOt", "LBLdisam", "LBLTxp", "LBLsvm", "LBLRND", "LBLnet"})
                if (const QStringList t = pg.textsOf(QLatin1String(name)); !t.isEmpty())
                    page.insert(QLatin1String(name), t.join(QLatin1Char('|')));
        // The column is read as a double and turned into paise at once, so the sums and
        // comparisons below are exact.
        const auto stored = [&](const char* column) {
            const QVariant v = env.scalar(QStringLiteral("SELECT %1 FROM %2").arg(column, totalsTable));
            return money::Paise::fromRupees(v.toDouble());
        };
        // The thousands commas have to go before the text is read as a number: "1,797.00" is read
        // as 1797.00.
        const auto printed = [&](const char* name) {
            return money::Paise::fromRupees(numtext::cellValue(QString(page.value(QLatin1String(name))).remove(',')));
        };
        EXPECT_FALSE(page.value("LBLTxp").contains("on on")) << page.value("LBLTxp").toStdString();
        EXPECT_EQ(printed("LBLTOt"), stored("GROSS"));
        EXPECT_EQ(printed("LBLdisam"), stored("discount"));
        EXPECT_EQ(printed("LBLsvm"), stored("DTX1_AMT") + stored("DTX2_AMT") + stored("DTX3_AMT"));
        // Compared with payment plus dues and not with NET_AMOUNT, which holds the net before
        // rounding.
        EXPECT_EQ(printed("LBLnet"), stored("PAYMENT") + stored("DUES"));
        // The rounded net less the exact one: 1,797 - 1,796.93 = 0.07 for the purchase, and 1,844
        // - 1,844.43 = -0.43 for the sale return. Its sign tells whether the rounding added or
        // took off.
        const money::Paise off = stored("PAYMENT") + stored("DUES") - stored("NET_AMOUNT");
        EXPECT_EQ(page.value("LBLRND"), roundOffText(off));
        // The printed column must add up by itself: 1,617.18 - 80.86 + 260.61 + 0.07 = 1,797.00.
        // That holds without further terms because this bill has neither freight nor CST.
        EXPECT_EQ(printed("LBLTOt") - printed("LBLdisam") + printed("LBLsvm") + off, printed("LBLnet"));
    }
}

} // namespace vat_store_test
