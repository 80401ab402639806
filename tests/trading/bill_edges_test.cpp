// What every trading bill refuses or keeps at its edges, over each kind the shared
// mechanism serves: a GST purchase whose tax rates were typed into its lines comes back,
// reprints and re-saves to the paisa; a typed payment is read whole or refused; a money
// cell keeps its sign and paise; a line's amount multiplies out from what its cells
// show; a net below zero, dues without a party or an amount past the limit are refused
// with nothing written, and so is a figure that is no number, by every store's reader;
// the counter sale's footer counts every line it stores.
#include "typedgstbill.h"
#include "accounts/master/account_store.h"
#include "accounts/posting/income_account.h"
#include "common/billfoot/billfoot.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "db/schema.h"
#include "db/tx.h"
#include "formdriver.h"
#include "testenv.h"
#include "trading/counter/counter_sale.h"
#include "trading/counter/fmsale.h"
#include "trading/gst/frmdis.h"
#include "trading/gst/frmpur2.h"
#include "trading/bill/bill_totals.h"
#include "trading/gst/invoice_print.h"
#include "trading/counter/older_return_store.h"
#include "trading/bill/bill_store.h"
#include "trading/vat/vat_bill.h"
#include "typedvatbill.h"
#include "billparts.h"
#include "trading/vat/frmprrn.h"
#include "trading/vat/frmpurn.h"
#include "trading/vat/frmsrrn.h"
#include "tradingscreen.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace bill_edges_test {

// The bill with its footer's charges changed as `change` says.
template <class Change>
void changeCharges(trading::BillDocument& b, Change change)
{
    trading::BillCharges c = b.charges();
    change(c);
    b.setCharges(c);
}


using namespace trading;

constexpr int Year = 4;

// The box clicked into, its text selected and typed over by keys ("\n" is Enter).
void overType(QLineEdit* box, const QString& keys)
{
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    ASSERT_TRUE(keys.isEmpty() || typeIntoFocus(keys));
}

const QStringList LineColumns{"BILL_NO", "SL",       "ITEM",          "QTY",        "RATE",      "AMOUNT",
                              "TAX",     "D_CGST_P", "D_SGST_P",      "D_CGST_AMT", "D_SGST_AMT", "DPR_EX_TX_AMT"};
const QStringList TotalsColumns{"BILL_NO", "GROSS",   "NET_AMOUNT", "PAYMENT", "DUES",    "DTX1_ON",
                                "DTX1_PER", "DTX1_AMT", "DTX1_AMT2", "DTX2_ON", "DTX2_PER", "DTX2_AMT"};
const QStringList LedgerColumns{"PBILL_NO", "PRBILL_NO", "SRBILL_NO", "NAME", "DEBIT", "CREDIT", "m_group"};

// The year's tables, a supplier and the cash account; bill tables read by name.
class BillEdges : public ::testing::Test
{
protected:
    BillEdges() { tradingscreen::seedYear(env); }
    // Every row a trading save may write, in all the tables the kinds share.
    int written() const
    {
        int n = 0;
        for (const char* t : {"4PUR", "4PSUND", "4DPUR", "4PRR", "4PRSUND", "4DPRR", "4SRR", "4SRSUND", "4DSRR",
                              "4LEDGER", "4ACCOUNT", "PRR", "DPRR", "SRR", "DSRR", "COUNTER_SALES", "COUNTER_DSALE"})
            n += env.count(t);
        return n;
    }
    YearEnv env;
};

// A GST bill of the given lines (amount, IGST, CGST, SGST cells) for ACME TRADERS.
testbills::TypedGstBill gstBill(const QList<std::array<const char*, 4>>& lines, const char* taxClass = "CGST PURCHASE")
{
    testbills::TypedGstBill b;
    b.proposedNo = 1;
    b.date = QDate(2025, 5, 6);
    b.time = QStringLiteral("10:00:00");
    b.bill.taxClass = QString::fromLatin1(taxClass);
    b.bill.party.name = QStringLiteral("ACME TRADERS");
    for (int i = 0; i < lines.size(); ++i) {
        ItemRow& r = b.bill.items[size_t(i)];
        r.cell[Description] = QStringLiteral("ITEM%1").arg(i + 1);
        r.cell[Qty] = QStringLiteral("1");
        // One of it at the amount: a line's amount is its quantity at its rate.
        r.cell[Rate] = r.cell[Amount] = QString::fromLatin1(lines[i][0]);
        r.cell[Igst] = QString::fromLatin1(lines[i][1]);
        r.cell[Cgst] = QString::fromLatin1(lines[i][2]);
        r.cell[Sgst] = QString::fromLatin1(lines[i][3]);
    }
    return b;
}

void addSundry(testbills::TypedGstBill& b, int at, const char* name, const char* amount, const char* type)
{
    SundryRow& s = b.bill.sundries[size_t(at)];
    s.cell[SundryName] = s.SUN_NAME = QString::fromLatin1(name);
    s.cell[SundryAmount] = QString::fromLatin1(amount);
    s.SUN_TYPE = QString::fromLatin1(type);
    s.SUN_EF = QStringLiteral("Absolute");
}

Result<SavedBill> saveGst(QSqlDatabase d, const TradingKind& kind, const testbills::TypedGstBill& b,
                              billnumber::LoadedFrom loaded = {})
{
    db::Tx tx(d);
    auto saved = saveTradingBill(tx, Year, testbills::read(b, kind), loaded);
    if (saved) {
        EXPECT_TRUE(tx.commit().ok());
    }
    return saved;
}

// The GST purchase whose rates exist only in its cells (the items carry none): typed on
// the screen, saved, typed back by its number, reprinted and saved again unchanged.
TEST_F(BillEdges, TaxRatesTypedIntoTheLinesComeBackReprintAndReSaveToThePaisa)
{
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, DAUN) "
             "VALUES('N1', 'NOTEBOOK', 123.45, 0, 'PCS', 'PCS')");
    auto* f = showActive<FRMPUR2>();
    ASSERT_TRUE(f->txtdt->hasFocus());
    ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\n"));
    ASSERT_TRUE(f->MF2->hasFocus());
    // NOTEBOOK x 7 at its price (864.15), then 9 % CGST and 9 % SGST typed into the line.
    ASSERT_TRUE(typeIntoFocus("no\n7\n\n\n"));
    auto* dis = static_cast<FRMDIS*>(forms().loaded("FRMDIS"));
    ASSERT_NE(dis, nullptr);
    ASSERT_TRUE(tradingscreen::typeInto(dis, "\n\n"));
    activate(f);
    ASSERT_EQ(f->MF2->currentColumn(), Amount - 1);
    ASSERT_TRUE(typeIntoFocus("\n18\n\n9\n9\n"));
    EXPECT_EQ(gst(f)->LBLTXP[0]->text(), "9+9%");
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "1,019.69"); // 864.15 + 77.77 + 77.77
    QTest::keyClick(f->MF2, Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("\nca\n"));
    ASSERT_TRUE(f->TXTPAYMENT->hasFocus());
    overType(f->TXTPAYMENT, "500");
    env.answer(MessageBox::Yes);
    ASSERT_TRUE(typeIntoFocus("\n"));
    const QList<QStringList> lines = env.rows(YearEnv::yt("PUR"), LineColumns);
    EXPECT_EQ(lines, (QList<QStringList>{
                         {"1", "1", "NOTEBOOK", "7", "123.45", "864.15", "18", "9", "9", "77.77", "77.77", "864.15"}}));
    const QList<QStringList> totals = env.rows(YearEnv::yt("DPUR"), TotalsColumns);
    EXPECT_EQ(totals, (QList<QStringList>{{"1", "864.15", "1019.69", "500", "520", "864.15", "9", "77.77", "77.77",
                                           "0", "0", "0"}}));
    const QList<QStringList> ledger = env.rows(YearEnv::yt("LEDGER"), LedgerColumns);

    // Back by its number: the same rates, summary and net; the reprint's NET AMOUNT and
    // words take the same net.
    tradingscreen::load(f, "1");
    EXPECT_EQ(f->MF2->text(0, Cgst - 1), "9");
    EXPECT_EQ(gst(f)->LBLTXP[0]->text(), "9+9%");
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "1,019.69");
    const QList<SummaryLine> printed =
        summaryLines(gst(f)->bill().sundries, gst(f)->netTotal(), {}, {}, false);
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_EQ(printed.last(), (SummaryLine{"NET AMOUNT", "1,020.00"}));

    // Saved again unchanged: the same rows and the same LEDGER.
    QTest::mouseClick(f->TXTPAYMENT, Qt::LeftButton);
    env.answer(MessageBox::Yes);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.rows(YearEnv::yt("PUR"), LineColumns), lines);
    EXPECT_EQ(env.rows(YearEnv::yt("DPUR"), TotalsColumns), totals);
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), LedgerColumns), ledger);
}

// billfoot::paycal reads a bill's own payment as its box's cell reader does (the OPD
// and IPD footers; the GST and VAT payment boxes read through the same rule): a payment
// is read whole in rupees or refused, never clamped, rounded or stripped of its sign.
TEST(TypedPayment, IsReadWholeOrRefusedNamingTheText)
{
    struct Case
    {
        const char* typed;
        std::optional<int64_t> payment; // none: refused
        bool paise = false;             // refused as a payment with paise
    };
    // Every payment a bill may hold is taken, also past 32 bits; beyond it, refused.
    const Case cases[] = {{"9999999999999", {}},
                          {"-500", {}},
                          {"Rs.500", {}},
                          {"12 50", {}},
                          {"101.5", {}, true},
                          {"1,251.50", {}, true},
                          {"0.125", {}, true},
                          {"99999999999", 99999999999},
                          {"2147483648", 2147483648},
                          {"3000000000", 3000000000},
                          {"1,00,000", 100000},
                          {"1,200", 1200},
                          {"1,200.00", 1200},
                          {"", 0},
                          {"2147483647", 2147483647}};
    for (const Case& c : cases) {
        const billfoot::Paid p = billfoot::paycal(QLatin1String(c.typed));
        EXPECT_EQ(p.refused, !c.payment) << c.typed;
        const cellreader::Reading box = cellreader::read(QLatin1String(c.typed), "PAYMENT", cellreader::Typed::Payment);
        EXPECT_EQ(box.ok(), bool(c.payment)) << "the box and the footer read alike: " << c.typed;
        if (c.payment) {
            EXPECT_EQ(p.payment, *c.payment) << c.typed;
        } else {
            EXPECT_EQ(p.payment, 0) << c.typed;
            EXPECT_EQ(p.refusal, (c.paise ? QStringLiteral("PAYMENT \"%1\" HAS PAISE: THE PAYMENT IS TAKEN IN WHOLE RUPEES")
                                          : QStringLiteral("PAYMENT \"%1\" IS NOT AN AMOUNT THIS PROGRAM CAN HOLD"))
                                     .arg(QLatin1String(c.typed)));
        }
    }
}

// On the GST and the VAT screens a refused payment says so and writes nothing: the
// loaded bill's rows stay as stored.
TEST_F(BillEdges, APaymentPastTheLimitIsRefusedOnTheGstAndTheVatScreensAndNothingIsWritten)
{
    testbills::TypedGstBill g = gstBill({{"1,000.00", "18", "9", "9"}});
    g.payAccount = QStringLiteral("CASH");
    g.payment = 100;
    ASSERT_TRUE(saveGst(env.db(), GstPurchase, g).ok());
    BillDocument v = testbills::vatBill();
    v.proposedNo = 1;
    v.date = QDate(2025, 5, 6);
    v.party().name = QStringLiteral("ACME TRADERS");
    testbills::setItems(v, vatItems({{"PAINT", "2", "500.00", "1,000.00", "5", ""}}));
    v.payAccount = QStringLiteral("CASH");
    {
        db::Tx tx(env.db());
        ASSERT_TRUE(saveTradingBill(tx, Year, testbills::ofKind(v, vatPurchaseReturn()), {}).ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    const int before = written();
    const QList<QStringList> ledger = env.rows(YearEnv::yt("LEDGER"), LedgerColumns);

    auto* f = showActive<FRMPUR2>();
    tradingscreen::load(f, "1");
    // Past the largest amount or below 0: refused in the box; within it but above the
    // net, refused in the box too, in the words the save refuses it in, before any
    // question.
    const QList<std::pair<const char*, QStringList>> payments{
        {"9999999999999", {"PAYMENT \"9999999999999\" IS NOT AN AMOUNT THIS PROGRAM CAN HOLD"}},
        {"-500", {"PAYMENT CANNOT BE BELOW 0: \"-500\" WAS NOT TAKEN"}},
        {"99999999999", {PaymentAboveNet}},
        {"2147483648", {PaymentAboveNet}},
    };
    for (const auto& [typed, messages] : payments) {
        SCOPED_TRACE(typed);
        env.msgs.clear();
        overType(f->TXTPAYMENT, QString::fromLatin1(typed) + "\n");
        EXPECT_EQ(env.msgs.texts(), messages);
        EXPECT_TRUE(f->TXTPAYMENT->hasFocus());
    }
    env.msgs.answers.clear();
    f->close();

    auto* r = showActive<FRMPRRN>();
    QTest::mouseClick(r->txtdt, Qt::LeftButton);
    QTest::keyClick(r->txtdt, Qt::Key_Up);
    ASSERT_TRUE(r->TXTKOT->hasFocus());
    QTest::keyClick(r->TXTKOT, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(typeIntoFocus("1\n"));
    ASSERT_EQ(r->MF2->text(0, VDesc), "PAINT");
    env.msgs.clear();
    // Leaving the date box leads to the party code first.
    QTest::mouseClick(r->TXTCODE, Qt::LeftButton);
    // The VAT screen reads its payment as the GST one does, in the same words.
    for (const auto& [typed, message] : payments) {
        SCOPED_TRACE(typed);
        env.msgs.clear();
        overType(r->TXTPAYMENT, QString::fromLatin1(typed) + "\n");
        EXPECT_EQ(env.msgs.texts(), message);
        EXPECT_TRUE(r->TXTPAYMENT->hasFocus());
    }
    EXPECT_EQ(written(), before);
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), LedgerColumns), ledger);
}

// What a money cell holds, as the totals and the save read it: grouped digits whole,
// a sign kept, paise rounded once, a percent read.
TEST(TypedCell, AmountsKeepTheirSignAndPaiseAndPercentsAreRead)
{
    const std::pair<const char*, double> amounts[] = {
        {"1,250", 1250}, {"1,250.00", 1250}, {"-100", -100}, {"-250.00", -250}, {"0.005", 0.01}, {"", 0}};
    for (const auto& [cell, amount] : amounts) {
        std::vector<SundryRow> one(1);
        one[0].cell[SundryName] = QStringLiteral("FREIGHT");
        one[0].cell[SundryAmount] = QLatin1String(cell);
        EXPECT_EQ(readSundries(one).at(0).amount, money::Paise::fromRupees(amount)) << cell;
    }

    // An "Additive" sundry typed -100 takes 100 off; a "Substractive" -10 adds 10.
    std::vector<ItemRow> items(1);
    items[0].cell[Description] = QStringLiteral("PEN");
    items[0].cell[Amount] = QStringLiteral("1,000.00");
    const ItemTotals t = TOTCAL(items, QStringLiteral("CGST PURCHASE"));
    std::vector<SundryRow> sundries(2);
    sundries[0].cell[SundryName] = QStringLiteral("FREIGHT");
    sundries[0].cell[SundryAmount] = QStringLiteral("-100");
    sundries[0].SUN_TYPE = QStringLiteral("Additive");
    sundries[1].cell[SundryName] = QStringLiteral("REBATE");
    sundries[1].cell[SundryAmount] = QStringLiteral("-10");
    sundries[1].SUN_TYPE = QStringLiteral("Substractive");
    const SundryTotals s = SUNCAL(sundries, t);
    EXPECT_EQ(s.sundriesTotal, money::Paise::fromRupees(-90));
    EXPECT_EQ(s.net, money::Paise::fromRupees(910));

    // The VAT footer's percents read with their sign: 5 % off 1,000, 2 % CST.
    BillDocument vat(vatPurchase().store);
    testbills::setItems(vat, vatItems({{"PAINT", "1", "1,000.00", "1,000.00", "5", ""}}));
    vat.setCharges(readVatCharges(testbills::entryOf({"5%", "2 %", "", "", 0, 20})));
    const BillFigures f = vat.figures();
    EXPECT_DOUBLE_EQ(f.discPercent, 5);
    EXPECT_DOUBLE_EQ(f.cstPercent, 2);
    EXPECT_EQ(f.netRupees(), 950 + 50 + 20); // the VAT on the gross, the CST on the gross
}

// The GST store writes each line as its cells read: paise kept, an amount in AMOUNT and
// in its taxable value alike, "1,250" whole, a rate typed "5%" as 5 in its slot and its
// line.
TEST_F(BillEdges, AStoredGstLineIsWhatItsCellsRead)
{
    const TradingKind* kinds[] = {&GstPurchase, &GstPurchaseReturn, &GstSalesReturn};
    for (const TradingKind* kind : kinds) {
        testbills::TypedGstBill b = gstBill({{"0.01", "0", "0", "0"}, {"250.00", "18", "9", "9"}, {"1,250", "5%", "2.5", "2.5%"}},
                                 "CGST SALE");
        b.payAccount = QStringLiteral("CASH");
        const auto saved = saveGst(env.db(), *kind, b);
        ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
        const QString lines = kind->linesTable;
        EXPECT_EQ(tableRows(env.db(), QStringLiteral("\"4%1\"").arg(lines),
                            {"AMOUNT", "DPR_EX_TX_AMT", "D_CGST_P", "D_SGST_P", "D_CGST_AMT", "D_SGST_AMT"}),
                  (QList<QStringList>{{"0.01", "0.01", "0", "0", "0", "0"},
                                      {"250", "250", "9", "9", "22.5", "22.5"},
                                      {"1250", "1250", "2.5", "2.5", "31.25", "31.25"}}))
            << kind->linesTable.toStdString();
        // 1,500.01 of items, 9 % of 250 and 2.5 % of 1,250 twice: 1,500.01 + 45 + 62.50.
        EXPECT_EQ(env.scalar(QStringLiteral("SELECT NET_AMOUNT FROM \"4%1\"").arg(kind->totalsTable)).toDouble(),
                  1607.51);
    }
}

// A line's amount from the quantity and rate its cells show, to the paisa once: a
// second Enter on the unchanged line changes nothing and the cells multiply out.
TEST(QuantityTimesRate, TheAmountIsTheShownQuantityTimesTheShownRate)
{
    struct Case
    {
        const char *qty, *rate, *shownQty, *shownRate, *amount;
    };
    const Case cases[] = {{"0.125", "100", "0.13", "100.00", "13.00"},
                          {"100", "12.345", "100", "12.35", "1,235.00"},
                          {"2.5", "33.33", "2.5", "33.33", "83.33"},
                          {"3", "1,234.56", "3", "1,234.56", "3,703.68"}};
    for (const Case& c : cases) {
        ItemRow row = vatItemRow({"PAINT", c.qty, c.rate, "", "5", ""});
        ASSERT_TRUE(vatPriceRow(row).ok());
        EXPECT_EQ(vatGridRow(row).mid(VQty, 3), (QStringList{c.shownQty, c.shownRate, c.amount}))
            << c.qty << " x " << c.rate;
        const ItemRow once = row;
        ASSERT_TRUE(vatPriceRow(row).ok());
        EXPECT_EQ(row, once) << c.qty << " x " << c.rate;
        ItemRow filled;
        ASSERT_TRUE(vatFillItem(filled, "PAINT", numtext::number(c.qty).value(), numtext::number(c.rate).value(), 5).ok());
        EXPECT_EQ(vatGridRow(filled).mid(VQty, 3), vatGridRow(once).mid(VQty, 3)) << c.qty << " x " << c.rate;
    }
}

// Every trading store refuses, before writing anything, a net below zero, a discount
// above the whole total (which would take it there) and dues with no party; no account
// with a blank name is ever added.
TEST_F(BillEdges, ANetBelowZeroOrDuesWithoutAPartyAreRefusedByEveryStoreAndWriteNothing)
{
    const QString above = "DISC % \"150\" IS ABOVE 100: A DISCOUNT TAKES AT MOST THE WHOLE TOTAL";
    const int before = written();
    const auto refusedGst = [&](const TradingKind& kind, const testbills::TypedGstBill& b, const QString& message) {
        const auto saved = saveGst(env.db(), kind, b);
        EXPECT_EQ(saved.ok() ? QString() : saved.error(), message) << kind.linesTable.toStdString();
    };
    for (const TradingKind* kind : {&GstPurchase, &GstPurchaseReturn, &GstSalesReturn}) {
        // 100 of items less a "Substractive" 500: net -400.
        testbills::TypedGstBill below = gstBill({{"100.00", "0", "0", "0"}});
        addSundry(below, 0, "DISCOUNT", "500.00", "Substractive");
        refusedGst(*kind, below, NetBelowZero);
        testbills::TypedGstBill noParty = gstBill({{"100.00", "0", "0", "0"}});
        noParty.bill.party.name.clear();
        refusedGst(*kind, noParty, PartyNotSelected);
        // Paid above the net: refused, party or none.
        noParty.payAccount = QStringLiteral("CASH");
        noParty.payment = 150;
        refusedGst(*kind, noParty, PaymentAboveNet);
        testbills::TypedGstBill above = gstBill({{"100.00", "0", "0", "0"}});
        above.payAccount = QStringLiteral("CASH");
        above.payment = 101;
        refusedGst(*kind, above, PaymentAboveNet);
        // A net of nothing would post its account a row of 0 / 0.
        testbills::TypedGstBill zero = gstBill({{"100.00", "0", "0", "0"}});
        addSundry(zero, 0, "DISCOUNT", "100.00", "Substractive");
        refusedGst(*kind, zero, NetIsZero);
        // An item and an amount but no quantity.
        testbills::TypedGstBill noQty = gstBill({{"100.00", "0", "0", "0"}, {"50.00", "0", "0", "0"}});
        noQty.bill.items[1].cell[Qty].clear();
        refusedGst(*kind, noQty, "LINE 2 HAS AN AMOUNT BUT NO QUANTITY");
        testbills::TypedGstBill huge = gstBill({{"12,34,56,78,90,123.00", "0", "0", "0"}});
        refusedGst(*kind, huge, AmountTooLarge);
    }
    for (const VatKind* kind : {&vatPurchase(), &vatSaleReturn(), &vatPurchaseReturn()}) {
        BillDocument b = testbills::vatBill();
        b.proposedNo = 1;
        b.date = QDate(2025, 5, 6);
        b.party().name = QStringLiteral("ACME TRADERS");
        testbills::setItems(b, vatItems({{"PAINT", "1", "100.00", "100.00", "0", ""}}));
        const auto refused = [&](const BillDocument& v, const QString& message) {
            db::Tx tx(env.db());
            const auto saved = saveTradingBill(tx, Year, testbills::ofKind(v, *kind), {});
            EXPECT_EQ(saved.ok() ? QString() : saved.error(), message) << kind->form.toStdString();
        };
        BillDocument below = b;
        changeCharges(below, [&](BillCharges& c) { c.discPercent = 150; });
        refused(below, above);
        BillDocument freight = b;
        changeCharges(freight, [&](BillCharges& c) { c.freightSign = QStringLiteral("-"); });
        changeCharges(freight, [&](BillCharges& c) { c.freight = money::Paise::wholeRupees(500); });
        refused(freight, NetBelowZero);
        BillDocument noParty = b;
        noParty.party().name.clear();
        refused(noParty, PartyNotSelected);
    }
    for (const older::ReturnKind* kind : {&older::purchaseReturn(), &older::salesReturn()}) {
        older::OlderReturn r;
        r.number = 1;
        r.date = QDate(2025, 5, 6);
        r.party = QStringLiteral("CASH");
        r.lines = older::linesOf({{"PEN", 1, money::Paise(10000), money::Paise(10000), 0}});
        const auto refused = [&](const older::OlderReturn& o, const QString& message) {
            db::Tx tx(env.db());
            const auto saved = older::saveReturn(tx, Year, *kind, o, {});
            EXPECT_EQ(saved.ok() ? QString() : saved.error(), message) << kind->lines.toStdString();
        };
        older::OlderReturn below = r;
        below.percents = {150, 0};
        refused(below, above);
        // A party is an account of the party list's groups: a supplier or the return's
        // own account is none.
        for (const char* party : {"", " ", "NOBODY", "ACME TRADERS", "Purchase Return A/c"}) {
            older::OlderReturn o = r;
            o.party = QString::fromLatin1(party);
            refused(o, PartyNotSelected);
        }
    }
    {
        counter::CounterBill c{0, QDate(2025, 5, 6), "10:00:00", 0, "", counter::linesOf({{"TEA", 1, money::Paise(10000), money::Paise(10000), 0}}), {}};
        c.percents = {150, 0};
        db::Tx tx(env.db());
        const auto saved = counter::saveCounterBill(tx, c, {});
        EXPECT_EQ(saved.ok() ? QString() : saved.error(), above);
    }
    EXPECT_EQ(written(), before);
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM \"4ACCOUNT\" WHERE TRIM(NAME) = '' OR NAME IS NULL").toInt(), 0);

    // The shared account writer refuses a blank name itself.
    db::Tx tx(env.db());
    EXPECT_EQ(accounts::ensureAccount(tx, Year, QStringLiteral(" "), QStringLiteral("Sundry Creditors")).error(),
              accounts::BlankAccountName);
}

// Every GST kind stores a bill past the 32-bit range and below the largest amount
// whole: its net, payment and dues, and its ledger rows.
// Every GST store judges a line's figures by the readers of the cells they stand in,
// whoever hands the line in: a rate below 0 or past the paisa, an amount below 0 and a
// line with no quantity are refused in words naming the line, never stored as 0 or kept
// with their sign, and nothing is written; the same line with sound figures is stored.
TEST_F(BillEdges, EveryGstStoreRefusesALineFigureItsCellWouldRefuse)
{
    const struct
    {
        const char* qty;
        const char* rate;
        const char* amount;
        QString refusal;
    } cases[] = {
        {"2", "-50.25", "-100.50", QStringLiteral("LINE 1: ") + money::belowZeroRefusal("RATE", "-50.25")},
        {"2", "0.001", "0", QStringLiteral("LINE 1: ") + money::beyondThePaisaRefusal("RATE", "0.001")},
        {"2", "", "-100.50", QStringLiteral("LINE 1: ") + money::belowZeroRefusal("AMOUNT", "-100.50")},
        {"1", "", "0.005", QStringLiteral("LINE 1: ") + money::beyondThePaisaRefusal("AMOUNT", "0.005")},
        // A described line of no figures is a line where the description makes one.
        {"", "", "", QStringLiteral("LINE 1 HAS NO QUANTITY")},
        {"2", "50.25", "100.50", QString()},
    };
    for (const TradingKind* kind : {&GstPurchase, &GstPurchaseReturn, &GstSalesReturn}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(kind->linesTable.toStdString() + " " + c.rate + " " + c.amount);
            testbills::TypedGstBill b = gstBill({{"100.00", "0", "0", "0"}});
            ItemRow& line = b.bill.items[0];
            line.cell[Qty] = QLatin1String(c.qty);
            line.cell[Rate] = QLatin1String(c.rate);
            line.cell[Amount] = QLatin1String(c.amount);
            const int before = written();
            const auto saved = saveGst(env.db(), *kind, b);
            // Where the priced rows are the lines, a row of no amount is none.
            const QString amount = QLatin1String(c.amount);
            const bool noLine = kind->lineRule != LineRule::Described && (amount.isEmpty() || amount == "0");
            EXPECT_EQ(saved.ok() ? QString() : saved.error(), noLine ? QString(NoBillLine) : c.refusal);
            if (!c.refusal.isEmpty()) {
                EXPECT_EQ(written(), before);
                continue;
            }
            EXPECT_EQ(tableRows(env.db(), QStringLiteral("\"4%1\"").arg(kind->linesTable), {"QTY", "RATE", "AMOUNT"}),
                      (QList<QStringList>{{"2", "50.25", "100.5"}}));
        }
    }
}

TEST_F(BillEdges, ABillPastTwoCroreOfCroresIsStoredWholeByEveryKind)
{
    for (const TradingKind* kind : {&GstPurchase, &GstPurchaseReturn, &GstSalesReturn}) {
        SCOPED_TRACE(kind->totalsTable.toStdString());
        // 1,00,00,00,000 x 100 = 1e11, and 18 % on it: 118000000000 owed to the party.
        testbills::TypedGstBill b = gstBill({{"1,00,00,00,00,000.00", "18", "9", "9"}});
        b.payAccount = QStringLiteral("CASH");
        b.payment = 18000000000;
        const auto saved = saveGst(env.db(), *kind, b);
        ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
        const QString totals = QStringLiteral("\"4%1\"").arg(kind->totalsTable);
        EXPECT_EQ(env.scalar("SELECT NET_AMOUNT FROM " + totals).toDouble(), 118000000000.0);
        EXPECT_EQ(env.scalar("SELECT PAYMENT FROM " + totals).toDouble(), 18000000000.0);
        EXPECT_EQ(env.scalar("SELECT DUES FROM " + totals).toDouble(), 100000000000.0);
        EXPECT_EQ(env.scalar("SELECT TOTAL(DEBIT) - TOTAL(CREDIT) FROM \"4LEDGER\"").toDouble(), 0.0);
        EXPECT_EQ(env.scalar("SELECT MAX(DEBIT, CREDIT) FROM \"4LEDGER\" WHERE NAME = 'ACME TRADERS'").toDouble(),
                  100000000000.0);
        env.exec("DELETE FROM \"4LEDGER\"");
    }
}

// By keys on the purchase screen: a "Substractive" sundry larger than the items, then
// dues with the party's name emptied, are refused at SAVE and the stored bill stays.
TEST_F(BillEdges, ThePurchaseScreenRefusesANegativeNetAndDuesWithoutAParty)
{
    env.exec("INSERT INTO \"4SUBM\"(SU_NO, SU_NAME, SU_TYPE, SU_EF, SU_AMT) "
             "VALUES(1, 'DISCOUNT', 'Substractive', 'Absolute', 5000)");
    testbills::TypedGstBill g = gstBill({{"1,000.00", "18", "9", "9"}});
    ASSERT_TRUE(saveGst(env.db(), GstPurchase, g).ok());
    const int before = written();
    auto* f = showActive<FRMPUR2>();
    tradingscreen::load(f, "1");
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "1,180.00");

    // A sundry cell typed with a sign is refused where it is typed.
    clickCell(gst(f)->MF6, 0, SundryAmount - 1);
    env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("-100\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"AMOUNT CANNOT BE BELOW 0: \"-100\" WAS NOT TAKEN"});
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "1,180.00");

    clickCell(gst(f)->MF6, 0, SundryName - 1);
    ASSERT_TRUE(typeIntoFocus("di\n"));
    ASSERT_EQ(gst(f)->MF6->text(0, 0), "DISCOUNT");
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "-3,820.00");
    QTest::mouseClick(f->TXTPAYMENT, Qt::LeftButton);
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", NetBelowZero}));

    clickCell(gst(f)->MF6, 0, 0);
    QTest::keyClick(gst(f)->MF6, Qt::Key_F7);
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), "1,180.00");
    // "Others" with no name typed: the bill has no party.
    QTest::mouseClick(gst(f)->Option4, Qt::LeftButton);
    EXPECT_EQ(f->txtname->text(), "");
    QTest::mouseClick(f->TXTPAYMENT, Qt::LeftButton);
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", PartyNotSelected}));
    EXPECT_EQ(written(), before);
}

// The counter sale by keys: an item picked by name and left at quantity 1 counts in the
// footer the screen shows and in the totals it stores; a grouped rate is read whole; an
// empty party stays empty.
TEST_F(BillEdges, TheCounterSaleCountsAnItemLeftAtQuantityOne)
{
    env.exec("UPDATE RPT SET VATP = 5");
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('11', 'TEA', 500, 5)");
    env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('13', 'ZINC BRUSH', 1234.56, 0)");
    env.printers.addPrinter("BILLPRN");
    env.printers.setDefault("BILLPRN");
    auto* f = showActive<fmsale>();
    // Number, date, no table, Enter on the empty party: on to the grid with no party.
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n"));
    EXPECT_EQ(f->txtname->text(), "");
    ASSERT_TRUE(f->MF2->hasFocus());
    // TEA x 2 at a rate typed "1,250"; ZINC BRUSH by name, left at quantity 1.
    ASSERT_TRUE(typeIntoFocus("te\n2\n1,250\n\n\nzi\n"));
    EXPECT_EQ(gridTexts(f->MF2).mid(0, 2),
              (QList<QStringList>{{"TEA", "2", "1,250.00", "2,500.00", "5"}, {"ZINC BRUSH", "1", "1,234.56", "1,234.56", "0"}}));
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("10\n"));
    // 3,734.56 less 10 % (373.46) is 3,361; VAT 5 % of the taxable 2,500 is 125.
    EXPECT_EQ(f->lbltot->text(), "3,734.56");
    EXPECT_EQ(f->LBLNETAMT->text(), "3,486.00");
    env.answer(MessageBox::No);
    pressEnter(f->TXTTXP);
    EXPECT_EQ(tableRows(env.db(), "COUNTER_DSALE", {"WT_NAME", "gross", "discp", "discount", "sv_amt", "net_amount"}),
              (QList<QStringList>{{"", "3734.56", "10", "373.46", "125", "3486"}}));
    EXPECT_EQ(tableRows(env.db(), "COUNTER_SALES", {"WT_NAME", "ITEM", "QTY", "RATE", "AMOUNT"}),
              (QList<QStringList>{{"", "TEA", "2", "1250", "2500"}, {"", "ZINC BRUSH", "1", "1234.56", "1234.56"}}));
}

// A line's quantity of 0 is refused where it is typed, on every GST screen's grid.
TEST_F(BillEdges, AQuantityOf0IsRefusedWhereItIsTyped)
{
    auto* f = showActive<FRMPUR2>();
    clickCell(f->MF2, 0, Qty - 1);
    env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("0\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"QTY. CANNOT BE 0: \"0\" WAS NOT TAKEN"});
    EXPECT_EQ(f->MF2->text(0, Qty - 1), "");
    EXPECT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(0, Qty - 1)));
}

// Each store's reader of a typed figure, fed the same texts: "12x" and "1,2x" are refused
// in words naming the cell or box and the text, with no row written; an empty cell
// reads 0 and "0.125" is kept as its layout keeps it (a rate every digit, an amount
// rounded once to the paisa, a freight box past the paisa refused).
TEST_F(BillEdges, EveryStoreRefusesAFigureThatIsNoNumberNamingItsBoxAndWritesNothing)
{
    env.exec("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP) VALUES('CASH', 'Cash in Hands')");
    const auto gstWith = [](const QString& text, bool sundry) {
        testbills::TypedGstBill b = gstBill({{"100.00", "0", "9", "9"}});
        if (!sundry) {
            b.bill.items[0].cell[Cgst] = text;
            return b;
        }
        addSundry(b, 0, "FREIGHT", "", "Additive");
        b.bill.sundries[0].cell[SundryAmount] = text;
        return b;
    };
    const auto vatWith = [](const QString& text, bool footer) {
        BillDocument b = testbills::vatBill();
        b.proposedNo = 1;
        b.date = QDate(2025, 5, 6);
        b.party().name = QStringLiteral("ACME TRADERS");
        testbills::setItems(b, vatItems({{"PAINT", "2", "500.00", "1,000.00", footer ? "5" : text, ""}}));
        testbills::setEntry(b, testbills::VatTexts{"", "", "+", footer ? text : QString(), 0, 0});
        return b;
    };
    const auto saved = [&](const BillDocument& b) {
        db::Tx tx(env.db());
        const auto s = saveTradingBill(tx, Year, b, {});
        if (s) {
            EXPECT_TRUE(tx.commit().ok());
        }
        return s.ok() ? QString() : s.error();
    };
    const auto account = [&](const QString& text) {
        accounts::Account a;
        a.NAME = QStringLiteral("PARTY ") + QString::number(env.count("4ACCOUNT"));
        a.AC_GROUP = QStringLiteral("Sundry Debtors");
        a.OP_BAL = accounts::openingBalanceTyped(text);
        db::Tx tx(env.db());
        const Status s = accounts::saveAccount(tx, Year, a, QString());
        if (s) {
            EXPECT_TRUE(tx.commit().ok());
        }
        return s.ok() ? QString() : s.error();
    };
    const struct Store
    {
        const char* name;
        std::function<QString(const QString&)> save;
        QString what;       // the refusal's words before the quoted text
        QString pastPaisa;  // what "0.125" gives: nothing when it is taken
    } stores[] = {
        {"GST item rate", [&](const QString& t) { return saved(testbills::read(gstWith(t, false), GstPurchase)); },
         "LINE 1: CGST", {}},
        {"GST sundry amount", [&](const QString& t) { return saved(testbills::read(gstWith(t, true), GstPurchase)); },
         "BILL SUNDRY 1: AMOUNT", {}},
        {"VAT line rate", [&](const QString& t) { return saved(vatWith(t, false)); }, "LINE 1: TAX", {}},
        {"VAT freight box", [&](const QString& t) { return saved(vatWith(t, true)); }, "FREIGHT",
         money::beyondThePaisaRefusal(QStringLiteral("FREIGHT"), QStringLiteral("0.125"))},
        {"account opening balance", account, "OPENING BALANCE",
         money::beyondThePaisaRefusal(QStringLiteral("OPENING BALANCE"), QStringLiteral("0.125"))},
    };
    for (const Store& s : stores) {
        SCOPED_TRACE(s.name);
        for (const char* refused : {"12x", "1,2x"}) {
            const int before = written();
            const QString words = s.save(QLatin1String(refused));
            EXPECT_TRUE(words.startsWith(s.what + QStringLiteral(" \"") + QLatin1String(refused) + QLatin1Char('"')))
                << words.toStdString();
            EXPECT_EQ(written(), before) << refused;
        }
        EXPECT_EQ(s.save(QString()), QString());
        EXPECT_EQ(s.save(QStringLiteral("0.125")), s.pastPaisa);
    }
}

// The store judges the footer's figures it is handed, whoever hands them: a payment
// below 0 or with paise, a freight or a percent below 0, is refused naming the figure,
// never counted as 0 or rounded, and nothing is written; a whole payment is taken.
TEST_F(BillEdges, TheStoreRefusesAFooterFigureNoBoxWouldTake)
{
    env.exec("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP) VALUES('CASH', 'Cash in Hands')");
    const struct
    {
        qint64 paise;
        QString refusal;
        qint64 freight = 0;
        double disc = 0;
    } cases[] = {
        {-50000, money::belowZeroRefusal("PAYMENT", "-500")},
        {12345, money::wholeRupeesRefusal("PAYMENT", "123.45")},
        {0, money::belowZeroRefusal("FREIGHT", "-50"), -5000},
        {0, money::belowZeroRefusal("DISC %", "-5"), 0, -5},
        {50000, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal.toStdString());
        BillDocument b = testbills::vatBill();
        b.proposedNo = 1;
        b.date = QDate(2025, 5, 6);
        b.party().name = QStringLiteral("ACME TRADERS");
        testbills::setItems(b, vatItems({{"PAINT", "2", "500.00", "1,000.00", "5", ""}}));
        testbills::setEntry(b, testbills::VatTexts{"", "", "+", QString(), 0, 0});
        BillCharges charges = b.charges();
        charges.payment = money::Paise(c.paise);
        charges.freight = money::Paise(c.freight);
        charges.freightSign = QStringLiteral("+");
        charges.discPercent = c.disc;
        b.setCharges(charges);
        b.payAccount = QStringLiteral("CASH");
        const int before = written();
        db::Tx tx(env.db());
        const auto s = saveTradingBill(tx, Year, b, {});
        EXPECT_EQ(s.ok() ? QString() : s.error(), c.refusal);
        if (c.refusal.isEmpty()) {
            EXPECT_GT(written(), before);
        } else {
            EXPECT_EQ(written(), before);
        }
    }
}

} // namespace bill_edges_test
