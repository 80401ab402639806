// A stored document stays what it was: each kind of document is stored, reloaded by its
// number and saved again unchanged, as a clerk does on its screen (or through its
// loader and store where the screen adds nothing to them), and its own rows and every
// LEDGER row are the same before and after. The cases are the documents whose reload
// used to lose something: a sales return of sundries only, an older sales return with
// VAT and a discount, a VAT bill with a bank and a class, a purchase bill paid in part
// by a payment voucher (and, by the keys alone, bills paid in part by their account),
// and an IPD bill stored before it kept what it took itself,
// reopened after a receipt of the stay. The voucher's money is followed through reload,
// re-save and the voucher's delete. An OPD bill a receipt paid paise on keeps them.
#include "accounts/vouchers/receipt_voucher.h"
#include "accounts/vouchers/voucher_load.h"
#include "accounts/vouchers/voucher_store.h"
#include "common/firm/appstate.h"
#include "common/grid/entrygrid.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/tx.h"
#include "formdriver.h"
#include "hospital/ipd/ipd_edit.h"
#include "hospital/opd/opd_load.h"
#include "hospital/opd/opd_save.h"
#include "hospital/receipts/receipt_lookup.h"
#include "hospital/receipts/receipt_save.h"
#include "masters/mastersforms.h"
#include "platform/forms/datebox.h"
#include "testenv.h"
#include "trading/gst/frmprr2.h"
#include "trading/counter/counter_sale.h"
#include "trading/counter/fmsale.h"
#include "trading/counter/frmkot.h"
#include "trading/counter/frmprrad.h"
#include "trading/counter/kot_store.h"
#include "trading/gst/frmpur2.h"
#include "trading/gst/frmsrr2.h"
#include "trading/counter/older_return_store.h"
#include "trading/bill/bill_store.h"
#include "trading/gst/line_popups.h"
#include "trading/tradingforms.h"
#include "typedvatbill.h"
#include "billparts.h"
#include "trading/vat/frmprrn.h"
#include "trading/vat/frmpurn.h"
#include "trading/vat/frmsrrn.h"
#include "workingyear.h"
#include "typedgstbill.h"
#include "yearenv.h"
#include "typedvoucher.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace reload_test {

using namespace trading;

constexpr int Year = 4;
QString ytab(const QString& base) { return schema::quoted(schema::yearName(Year, base)); }

class Documents;

struct Case
{
    const char* name;
    std::function<void(Documents&)> store;  // the document and what touches it, stored
    std::function<void(Documents&)> resave; // reloaded by its number and saved unchanged
    QStringList tables;                  // its year tables; a leading "=" names a fixed one
    QStringList ignored = {};            // columns a save fills that were empty before
};

class Documents : public YearTest
{
public:
    Documents()
    {
        keepYearFourOpen();
        registerTradingForms();
        registerMastersForms();
        for (const char* c : {"CGST PURCHASE", "CGST SALE"})
            env.exec("INSERT INTO \"4CCAT\"(CC_NAME) VALUES(?)", {c});
        env.exec("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP, ADD1, ADD2) VALUES('ACME TRADERS', 'Sundry Creditors', "
                 "'MAIN ROAD', 'TOWN'), ('ACME STORES', 'Sundry Debtors', 'MAIN ROAD', ''), ('RAVI & SONS', "
                 "'Sundry Debtors', '', ''), ('CASH', 'Cash in Hands', '', ''), ('STATE BANK', 'Bank Accounts', '', '')");
        env.printers.addPrinter("PDF");
        env.printers.setDefault("PDF");
    }

    static QString tableName(const QString& t) { return t.startsWith('=') ? schema::quoted(t.mid(1)) : ytab(t); }
    // The document as saved earlier in the day: every TIME its tables keep set back to
    // 01:02:03, so that a re-save that stamped the time again would show.
    void savedEarlier(const Case& c)
    {
        for (const QString& t : c.tables) {
            QSqlQuery q(env.db());
            EXPECT_TRUE(q.exec("SELECT * FROM " + tableName(t) + " LIMIT 0")) << t.toStdString();
            for (int i = 0; i < q.record().count(); ++i)
                if (q.record().fieldName(i).compare("TIME", Qt::CaseInsensitive) == 0)
                    env.exec("UPDATE " + tableName(t) + " SET " + q.record().fieldName(i) + " = '01:02:03' WHERE "
                             + q.record().fieldName(i) + " IS NOT NULL");
        }
    }
    // Every row of the document's tables and of the year's LEDGER, each table's rows in
    // order; the ignored columns left out, and the time of saving where `withTime` is
    // not set.
    QList<QStringList> rows(const Case& c, bool withTime = false) const
    {
        QList<QStringList> all;
        for (const QString& t : c.tables + QStringList{"LEDGER"}) {
            const QString name = tableName(t);
            QSqlQuery q(env.db());
            EXPECT_TRUE(q.exec("SELECT * FROM " + name)) << t.toStdString();
            QList<QStringList> table;
            while (q.next()) {
                QStringList row{t};
                const QSqlRecord r = q.record();
                for (int i = 0; i < r.count(); ++i) {
                    const QString column = r.fieldName(i);
                    if ((!withTime && column.compare("TIME", Qt::CaseInsensitive) == 0)
                        || c.ignored.contains(column, Qt::CaseInsensitive))
                        continue;
                    row << column + "=" + (r.isNull(i) ? QStringLiteral("<null>") : r.value(i).toString());
                }
                table << row;
            }
            std::sort(table.begin(), table.end());
            all += table;
        }
        return all;
    }
    double sum(const QString& sql) const { return env.scalar(sql).toDouble(); }
    // What CASH was credited in all, and what the supplier is owed (credits less debits).
    double cashCredited() const { return sum("SELECT TOTAL(CREDIT) - TOTAL(DEBIT) FROM " + ytab("LEDGER") + " WHERE NAME = 'CASH'"); }
    double supplierOwed() const
    {
        return sum("SELECT TOTAL(CREDIT) - TOTAL(DEBIT) FROM " + ytab("LEDGER") + " WHERE NAME = 'ACME TRADERS'");
    }

    template <class Save> void inOneUnit(Save save)
    {
        db::Tx tx(db::data());
        const Status s = save(tx);
        ASSERT_TRUE(s.ok()) << s.error().toStdString();
        ASSERT_TRUE(tx.commit().ok());
    }

    // Purchase bill 1 of ACME TRADERS: PEN 1,000 at 9+9 %, PAD 500 at 6+6 %, FREIGHT
    // 54.56: net 1,794.56, 1,000 paid from CASH.
    void storePurchase()
    {
        testbills::TypedGstBill b;
        b.proposedNo = 1;
        b.date = QDate(2025, 6, 2);
        b.bill.taxClass = "CGST PURCHASE";
        b.bill.party = Party{"ACME TRADERS", "MAIN ROAD", "TOWN", "", "", "", "", "", "", "", ""};
        const auto line = [](ItemRow& r, const char* item, const char* amount, const char* cgst) {
            r.cell[Description] = item;
            r.cell[Qty] = "10.00";
            r.cell[Rate] = QString::number(QString(amount).remove(',').toDouble() / 10, 'f', 2);
            r.cell[Amount] = r.line.PR_EX_TX_AMT = amount;
            r.cell[Cgst] = r.cell[Sgst] = r.line.CGST_RATE = r.line.SGST_RATE = cgst;
            r.cell[Igst] = QString::number(2 * QString(cgst).toDouble());
        };
        line(b.bill.items[0], "PEN", "1,000.00", "9");
        line(b.bill.items[1], "PAD", "500.00", "6");
        sundry(b.bill.sundries[0], "FREIGHT", "54.56");
        b.payAccount = "CASH";
        b.payment = 1000;
        inOneUnit([&](db::Tx& tx) { return saveTradingBill(tx, Year, testbills::read(b, GstPurchase), {}).status(); });
    }
    static void sundry(SundryRow& s, const char* name, const char* amount)
    {
        s.cell[SundryName] = s.SUN_NAME = name;
        s.cell[SundryAmount] = s.SUN_AMT = amount;
        s.SUN_TYPE = "Additive";
        s.SUN_EF = "Absolute";
    }
    // Payment voucher 1 pays ACME TRADERS 500 against bill 1 from CASH.
    void payByVoucher(const QString& amount = QStringLiteral("500"))
    {
        const accounts::Voucher v = typedVoucher(
            accounts::paymentVoucher(),
            {"1", QDate(2025, 6, 5), {{"D", "ACME TRADERS", amount, "", "1", "", ""}, {"C", "CASH", "", amount, "", "", ""}}});
        inOneUnit([&](db::Tx& tx) {
            return accounts::saveVoucher(tx, accounts::paymentVoucher(), {Year, yearStart(), yearEnd()}, v, {}).status();
        });
    }
    QList<QStringList> purchaseTotals() const
    {
        return tableRows(env.db(), ytab("DPUR"), {"NET_AMOUNT", "PAYMENT", "DUES", "VCH_PAID"});
    }

    // IPD bill 7 opened on the edit screen's loader and saved as it came back.
    void resaveIpd()
    {
        const auto view = hospital::loadIpdEditBill(db::data(), Year, 7);
        ASSERT_TRUE(view && view->has_value());
        hospital::IpdEditBill e;
        e.bill = (*view)->bill;
        e.bill.lines = *hospital::editGridLines((*view)->grid, (*view)->kept);
        e.payment = (*view)->payment;
        e.kept = (*view)->kept;
        inOneUnit([&](db::Tx& tx) { return hospital::saveIpdEditBill(tx, Year, e, 7).status(); });
    }

    // A trading bill screen: the number typed after Up in the date box, then Enter on the
    // payment, Yes to the save and No to the print.
    template <class F> F* reloadOn(const char* number)
    {
        auto* f = showActive<F>();
        QTest::mouseClick(f->txtdt, Qt::LeftButton);
        QTest::keyClick(f->txtdt, Qt::Key_Up);
        EXPECT_TRUE(f->TXTKOT->hasFocus());
        QTest::keyClick(f->TXTKOT, Qt::Key_A, Qt::ControlModifier);
        EXPECT_TRUE(typeIntoFocus(QString::fromLatin1(number) + "\n"));
        return f;
    }
    // A VAT bill of `kind` to `party`: PAINT 2 at 500 (5 %), net 1,050, `payment` of it
    // paid from `account` (none: on credit), the rest left as dues.
    void storeVatPaidInPart(const VatKind& kind, const char* party, qint64 payment = 400, const char* account = "CASH")
    {
        const BillDocument b = testbills::paintBill(kind, party, payment, account);
        inOneUnit([&](db::Tx& tx) { return saveTradingBill(tx, Year, b, {}).status(); });
    }
    // A GST bill of `kind` to `party` left on credit: no payment account, no payment.
    void storeGstOnCredit(const TradingKind& kind, const char* taxClass, const char* party)
    {
        inOneUnit([&](db::Tx& tx) {
            return saveTradingBill(tx, Year, testbills::penBill(kind, taxClass, party, "", 0), {}).status();
        });
    }
    // The clerk's keys alone after the reload: Enter from the date box along every box,
    // past the payment account the bill was stored with, to the payment, which still
    // shows `shown`; then Enter there, Yes to the save and No to the print.
    void saveByEnterFromTheDate(QLineEdit* payment, const char* shown)
    {
        env.msgs.clear();
        env.msgs.answers = {MessageBox::Yes, MessageBox::No};
        ASSERT_TRUE(enterOnTo(payment)) << "the chain does not reach the payment";
        EXPECT_EQ(payment->text(), shown);
        pressEnter(payment);
    }
    void saveOnPayment(QLineEdit* payment)
    {
        env.msgs.clear();
        env.msgs.answers = {MessageBox::Yes, MessageBox::No};
        // A click the screen takes elsewhere (leaving a VAT bill's date box leads to the
        // party code) leaves the clerk going on by Enter along the chain to the payment.
        ASSERT_TRUE(enterAlongTo(payment)) << "the chain does not reach the payment";
        pressEnter(payment);
    }
};

// A case is named by its name in the test's output.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Reload : public Documents, public ::testing::WithParamInterface<Case>
{
};

// The purchase bill and the voucher outside the table.
class VoucherPaidBill : public Documents
{
};

TEST_P(Reload, AnUnchangedReSaveWritesTheSameRows)
{
    const Case& c = GetParam();
    c.store(*this);
    if (HasFatalFailure())
        return;
    // Saved earlier in the day: the unchanged re-save keeps the stored time too (a
    // re-save that fills columns an earlier build left empty is a change).
    const bool withTime = c.ignored.isEmpty();
    if (withTime)
        savedEarlier(c);
    const QList<QStringList> before = rows(c, withTime);
    ASSERT_FALSE(before.isEmpty());
    c.resave(*this);
    EXPECT_EQ(rows(c, withTime), before);
    // Every document's rows balance.
    EXPECT_NEAR(sum("SELECT TOTAL(DEBIT) - TOTAL(CREDIT) FROM " + ytab("LEDGER")), 0, 0.001);
}

// A bill stored on credit by `store`, reloaded on its screen and walked by Enter alone from
// the date to the payment, which shows 0.00, and saved there.
template <class F> Case onCredit(const char* name, std::function<void(Documents&)> store, QStringList tables)
{
    return {name, std::move(store),
            [](Documents& t) { t.saveByEnterFromTheDate(t.reloadOn<F>("1")->TXTPAYMENT, "0.00"); }, std::move(tables)};
}

const Case Cases[] = {
    {"PurchaseBillPaidInPartByAVoucher",
     [](Documents& t) {
         t.storePurchase();
         t.payByVoucher();
     },
     [](Documents& t) {
         auto* f = t.reloadOn<FRMPUR2>("1");
         t.saveOnPayment(f->TXTPAYMENT);
     },
     {"PUR", "PSUND", "DPUR", "PAYMENT"}},
    {"SalesReturnOfSundriesOnly",
     [](Documents& t) {
         testbills::TypedGstBill b;
         b.proposedNo = 1;
         b.date = QDate(2025, 6, 2);
         b.bill.taxClass = "CGST SALE";
         b.bill.party = Party{"ACME STORES", "MAIN ROAD", "", "", "", "", "", "", "GSTIN-ACME", "", ""};
         Documents::sundry(b.bill.sundries[0], "PACKING", "40.00");
         t.inOneUnit([&](db::Tx& tx) { return saveTradingBill(tx, Year, testbills::read(b, GstSalesReturn), {}).status(); });
     },
     [](Documents& t) {
         auto* f = t.reloadOn<FRMSRR2>("1");
         EXPECT_EQ(f->txtname->text(), "ACME STORES");
         EXPECT_EQ(f->TXTAD1->text(), "MAIN ROAD");
         EXPECT_EQ(f->txtdt->Text(), "02/06/2025");
         t.saveOnPayment(f->TXTPAYMENT);
     },
     {"SRR", "SRSUND", "DSRR"}},
    {"OlderSalesReturnWithVatAndADiscount",
     [](Documents& t) {
         // ASPIRIN 3 at 10.50 (tax 5): 31.50; 2.5 % off (0.79), 5 % VAT (1.58): net 32.
         older::OlderReturn ret;
         ret.number = 1;
         ret.date = QDate(2025, 6, 2);
         ret.party = "RAVI & SONS";
         ret.lines = {{1, "ASPIRIN", 3, money::Paise(1050), money::Paise(3150), 5}};
         ret.percents = {2.5, 5};
         ASSERT_EQ(ret.figures().footer.net, money::Paise::wholeRupees(32));
         t.inOneUnit([&](db::Tx& tx) { return older::saveReturn(tx, Year, older::salesReturn(), ret, {}).status(); });
     },
     [](Documents& t) {
         auto* f = showActive<OlderSalesReturnForm>();
         retype(f->TXTKOT, "1");
         pressEnter(f->TXTKOT);
         EXPECT_EQ(f->TXTTXP->text(), "5");
         EXPECT_EQ(f->LBLNETAMT->text(), "32.00");
         // Yes to saving the loaded return again, No to its print.
         t.env.msgs.answers = {MessageBox::Yes, MessageBox::No};
         QTest::mouseClick(f->TXTDISP, Qt::LeftButton);
         pressEnter(f->TXTDISP);
         pressEnter(f->TXTTXP);
     },
     {"=SRR", "=DSRR"}},
    {"VatBillWithABankAndAClass",
     [](Documents& t) {
         BillDocument b = testbills::vatBill();
         b.proposedNo = 1;
         b.date = QDate(2025, 6, 2);
         // The account master stores a blank for each contact box left empty; the bill
         // takes the party's row as it is, and its reload keeps the blanks.
         b.party() = Party{"ACME TRADERS", "MAIN ROAD", "TOWN", "", " ", " ", " ", " ", " ", " ", " "};
         b.setTaxClass("VAT 5");
         b.bank = "STATE BANK";
         b.narration = "MAY GOODS";
         testbills::setItems(b, vatItems({{"PAINT", "2", "500.00", "1,000.00", "5", ""}}));
         testbills::setEntry(b, testbills::VatTexts{"", "", "+", "", 400, 0});
         b.partyBill = "INV-7";
         b.payAccount = "CASH";
         t.inOneUnit([&](db::Tx& tx) { return saveTradingBill(tx, Year, b, {}).status(); });
     },
     [](Documents& t) {
         auto* f = t.reloadOn<FRMPURN>("1");
         t.saveOnPayment(f->TXTPAYMENT);
     },
     {"PUR", "DPUR"}},
    {"VatPurchasePaidInPartByAVoucher",
     [](Documents& t) {
         BillDocument b = testbills::vatBill();
         b.proposedNo = 1;
         b.date = QDate(2025, 6, 2);
         b.party() = Party{"ACME TRADERS", "MAIN ROAD", "TOWN", "", "", "", "", "", "", "", ""};
         testbills::setItems(b, vatItems({{"PAINT", "2", "500.00", "1,000.00", "5", ""}}));
         testbills::setEntry(b, testbills::VatTexts{"", "", "+", "", 400, 0});
         b.payAccount = "CASH";
         t.inOneUnit([&](db::Tx& tx) { return saveTradingBill(tx, Year, b, {}).status(); });
         t.payByVoucher();
     },
     [](Documents& t) {
         auto* f = t.reloadOn<FRMPURN>("1");
         EXPECT_EQ(f->TXTPAYMENT->text(), "400.00");
         EXPECT_EQ(f->TXTDUES->text(), "150.00");
         t.saveOnPayment(f->TXTPAYMENT);
     },
     {"PUR", "DPUR", "PAYMENT"}},
    // What a voucher paid keeps its paise through the reload and the re-save, in PAYMENT,
    // DUES and VCH_PAID.
    {"VatPurchasePaidInPaiseByAVoucher",
     [](Documents& t) {
         BillDocument b = testbills::vatBill();
         b.proposedNo = 1;
         b.date = QDate(2025, 6, 2);
         b.party() = Party{"ACME TRADERS", "MAIN ROAD", "TOWN", "", "", "", "", "", "", "", ""};
         testbills::setItems(b, vatItems({{"PAINT", "2", "500.00", "1,000.00", "5", ""}}));
         testbills::setEntry(b, testbills::VatTexts{"", "", "+", "", 400, 0});
         b.payAccount = "CASH";
         t.inOneUnit([&](db::Tx& tx) { return saveTradingBill(tx, Year, b, {}).status(); });
         t.payByVoucher(QStringLiteral("250.35"));
         EXPECT_EQ(t.purchaseTotals(), (QList<QStringList>{{"1050", "650.35", "399.65", "250.35"}}));
     },
     [](Documents& t) {
         auto* f = t.reloadOn<FRMPURN>("1");
         EXPECT_EQ(f->TXTPAYMENT->text(), "400.00");
         EXPECT_EQ(f->TXTDUES->text(), "399.65");
         t.saveOnPayment(f->TXTPAYMENT);
     },
     {"PUR", "DPUR", "PAYMENT"}},
    // Enter passing over the stored payment account keeps the stored payment: the net is
    // proposed only for an account taken anew.
    {"VatPurchasePaidInPartReSavedByEnterAlone",
     [](Documents& t) { t.storeVatPaidInPart(vatPurchase(), "ACME TRADERS"); },
     [](Documents& t) { t.saveByEnterFromTheDate(t.reloadOn<FRMPURN>("1")->TXTPAYMENT, "400.00"); },
     {"PUR", "DPUR"}},
    {"VatSalesReturnPaidInPartReSavedByEnterAlone",
     [](Documents& t) { t.storeVatPaidInPart(vatSaleReturn(), "ACME STORES"); },
     [](Documents& t) { t.saveByEnterFromTheDate(t.reloadOn<FRMSRRN>("1")->TXTPAYMENT, "400.00"); },
     {"SRR", "DSRR"}},
    // The payment list left on another account before the reload (SBI typed on the
    // screen) does not switch the CASH bill to it: Enter takes the account the box shows.
    {"VatPurchaseReloadedOverAnotherAccountReSavedByEnterAlone",
     [](Documents& t) {
         t.env.exec("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP, ADD1, ADD2) VALUES('SBI', 'Bank Accounts', '', '')");
         t.storeVatPaidInPart(vatPurchase(), "ACME TRADERS");
     },
     [](Documents& t) {
         auto* f = showActive<FRMPURN>();
         QTest::mouseClick(f->TXTPAYMOD, Qt::LeftButton);
         ASSERT_TRUE(typeIntoFocus("SB"));
         t.saveByEnterFromTheDate(t.reloadOn<FRMPURN>("1")->TXTPAYMENT, "400.00");
     },
     {"PUR", "DPUR"}},
    {"PurchaseBillPaidInPartReSavedByEnterAlone",
     [](Documents& t) { t.storePurchase(); },
     [](Documents& t) { t.saveByEnterFromTheDate(t.reloadOn<FRMPUR2>("1")->TXTPAYMENT, "1,000.00"); },
     {"PUR", "PSUND", "DPUR"}},
    // A bill left on credit stays on credit: Enter on its empty PAYMENT MODE goes on to
    // the payment with no account taken and the payment 0.
    onCredit<FRMPUR2>("GstPurchaseOnCredit", [](Documents& t) { t.storeGstOnCredit(GstPurchase, "CGST PURCHASE", "ACME TRADERS"); },
                      {"PUR", "PSUND", "DPUR"}),
    onCredit<FRMPRR2>("GstPurchaseReturnOnCredit",
                      [](Documents& t) { t.storeGstOnCredit(GstPurchaseReturn, "CGST PURCHASE", "ACME TRADERS"); },
                      {"PRR", "PRSUND", "DPRR"}),
    onCredit<FRMSRR2>("GstSalesReturnOnCredit", [](Documents& t) { t.storeGstOnCredit(GstSalesReturn, "CGST SALE", "ACME STORES"); },
                      {"SRR", "SRSUND", "DSRR"}),
    onCredit<FRMPURN>("VatPurchaseOnCredit", [](Documents& t) { t.storeVatPaidInPart(vatPurchase(), "ACME TRADERS", 0, ""); },
                      {"PUR", "DPUR"}),
    onCredit<FRMSRRN>("VatSalesReturnOnCredit", [](Documents& t) { t.storeVatPaidInPart(vatSaleReturn(), "ACME STORES", 0, ""); },
                      {"SRR", "DSRR"}),
    onCredit<FRMPRRN>("VatPurchaseReturnOnCredit",
                      [](Documents& t) { t.storeVatPaidInPart(vatPurchaseReturn(), "ACME TRADERS", 0, ""); }, {"PRR", "DPRR"}),
    {"PurchaseBillPaidInPaiseByAVoucher",
     [](Documents& t) {
         t.storePurchase();
         t.payByVoucher(QStringLiteral("250.35"));
     },
     [](Documents& t) {
         // The dues are worked out from the bill: 1,795 less 1,000 less 250.35.
         auto* f = t.reloadOn<FRMPUR2>("1");
         EXPECT_EQ(f->TXTPAYMENT->text(), "1,000.00");
         EXPECT_EQ(f->TXTDUES->text(), "544.65");
         t.saveOnPayment(f->TXTPAYMENT);
     },
     {"PUR", "PSUND", "DPUR", "PAYMENT"}},
    {"PurchaseLinePricedInThePricePopUpAtAPricePastThePaisa",
     [](Documents& t) {
         // SALT 3 KG at 12.345 less 7.5 %, as the price pop-up works it out: 11.42 a KG
         // after the discount, 34.26 the line, 2.78 off. The price keeps its three decimals.
         testbills::TypedGstBill b;
         b.proposedNo = 1;
         b.date = QDate(2025, 6, 2);
         b.bill.taxClass = "CGST PURCHASE";
         b.bill.party = Party{"ACME TRADERS", "MAIN ROAD", "TOWN", "", "", "", "", "", "", "", ""};
         ItemRow& r = b.bill.items[0];
         r.cell[Description] = r.line.ITEM = "SALT";
         r.cell[Qty] = r.line.QTY = "3.00";
         r.cell[Unit] = r.line.IST_UNIT = r.line.UNIT_2ND = "KG";
         r.cell[Cgst] = r.cell[Sgst] = r.line.CGST_RATE = r.line.SGST_RATE = "2.5";
         r.cell[Igst] = r.line.TAXP = "5";
         r.line.BFD_RATE = "12.345";
         const PricedCells cells = priceDiscount(r.line, "12.345", "7.5", b.bill.taxClass, "0.00").value();
         r.cell[Rate] = cells.rate;
         r.cell[Amount] = cells.amount;
         b.payAccount = "CASH";
         b.payment = 20;
         t.inOneUnit([&](db::Tx& tx) { return saveTradingBill(tx, Year, testbills::read(b, GstPurchase), {}).status(); });
         EXPECT_EQ(tableRows(t.env.db(), ytab("PUR"), {"RATE", "AMOUNT", "Dbfd_rate", "DAfd_rate", "DDIS_AMT", "dpr_ex_tx",
                                                       "RAFD_2ND_UN", "D_CGST_AMT"}),
                   (QList<QStringList>{{"11.42", "34.26", "12.345", "11.42", "2.78", "11.42", "11.42", "0.86"}}));
     },
     [](Documents& t) {
         auto* f = t.reloadOn<FRMPUR2>("1");
         EXPECT_EQ(f->TXTDUES->text(), "16.00");
         t.saveOnPayment(f->TXTPAYMENT);
     },
     {"PUR", "PSUND", "DPUR"}},
    {"PurchaseLineWithARateTypedIntoRate",
     [](Documents& t) {
         // PEN 1,250 at "1,250" typed straight into RATE, as the grid leaves the line: its
         // amount 15,62,500.00 worked out from the two.
         testbills::TypedGstBill b;
         b.proposedNo = 1;
         b.date = QDate(2025, 6, 2);
         b.bill.taxClass = "CGST PURCHASE";
         b.bill.party = Party{"ACME TRADERS", "MAIN ROAD", "TOWN", "", "", "", "", "", "", "", ""};
         ItemRow& r = b.bill.items[0];
         r.cell[Description] = r.line.ITEM = "PEN";
         r.cell[Qty] = r.line.QTY = "1,250.00";
         r.cell[Unit] = "999";
         r.cell[Rate] = "1,250";
         r.line.BFD_RATE = r.line.AFD_RATE = r.line.PR_EX_TX = "1,250.00";
         r.line.SDISP = r.line.DIS_AMT = "0";
         r.cell[Cgst] = r.cell[Sgst] = r.line.CGST_RATE = r.line.SGST_RATE = "9";
         r.cell[Igst] = "18";
         EXPECT_TRUE(amountFollows(r).ok());
         b.payAccount = "CASH";
         b.payment = 1000000;
         t.inOneUnit([&](db::Tx& tx) { return saveTradingBill(tx, Year, testbills::read(b, GstPurchase), {}).status(); });
         EXPECT_EQ(tableRows(t.env.db(), ytab("PUR"), {"QTY", "RATE", "AMOUNT", "D_CGST_AMT"}),
                   (QList<QStringList>{{"1250", "1250", "1562500", "140625"}}));
     },
     [](Documents& t) {
         auto* f = t.reloadOn<FRMPUR2>("1");
         EXPECT_EQ(f->MF2->text(0, Amount - 1), "15,62,500.00");
         t.saveOnPayment(f->TXTPAYMENT);
     },
     {"PUR", "PSUND", "DPUR"}},
    {"IpdBillStoredBeforeItKeptWhatItTookThenAReceiptOfTheStay",
     [](Documents& t) {
         // Bill 7 took its 8,000 in cash itself; BILL_PAID is empty as an earlier build
         // left it. Then a receipt of 3,000 for the stay.
         t.env.exec("INSERT INTO " + ytab("NFEE") + " (BILL_NO, BLDate, ADNO, NAME, FEENAME, FEEF, FEETO, FEEMOD, "
                    "FEEPM, MONTHNO, AMOUNT, BREMARK, adate, SLNO) VALUES (7, '2025-05-02', '31', 'SITA', "
                    "'ROOM RENT', '2025-04-15', '30/04/2025', ' ', 9000, 1, 9000, ' ', '2025-04-15', 1)");
         t.env.exec("INSERT INTO " + ytab("FEESALE") + " (BILL_NO, BILL_DT, TBL_NO, gross, discp, discount, sv_amt, "
                    "net_amount, noteS, PAY_MODE, payment, dues, BREMARK, ADNO) VALUES (7, '2025-05-02', '1', 9000, "
                    "0, 0, 0, 9000, ' ', 'CASH', 8000, 1000, ' ', '31')");
         t.env.exec("INSERT INTO " + ytab("LEDGER") + " (BILL_NO, LRDATE, NAME, DEBIT, CREDIT, m_group, etype, "
                    "FEE_BILL) VALUES (7, '2025-05-02', 'ROOM RENT', 0, 9000, 'Income', 'INDOR', 7), (7, "
                    "'2025-05-02', 'CASH', 8000, 0, 'Cash in Hands', 'IPD', 7), (7, '2025-05-02', 'SITA', 1000, 0, "
                    "'Sundry Debtors', 'IPD', 7)");
         // Saved once by this build, then BILL_PAID emptied again: the rows as this build
         // writes them, with the column an earlier build did not have.
         // The first save after the receipt counts it as paid (dues 9,000 - 8,000 - 3,000).
         t.resaveIpd();
         t.env.exec("INSERT INTO " + ytab("DREC") + " (BILL_NO, BILL_DT, payment, PAY_MODE, ADNO) VALUES "
                    "(1, '2025-05-03', 3000, 'CASH', '31')");
         t.resaveIpd();
         t.env.exec("UPDATE " + ytab("FEESALE") + " SET BILL_PAID = NULL");
     },
     [](Documents& t) {
         t.resaveIpd();
         EXPECT_EQ(tableRows(t.env.db(), ytab("FEESALE"), {"payment", "dues", "BILL_PAID"}),
                   (QList<QStringList>{{"11000", "-2000", "8000"}}));
         t.resaveIpd();
     },
     {"NFEE", "FEESALE", "DREC"},
     {"BILL_PAID"}},
    {"OpdBill",
     [](Documents& t) {
         hospital::OpdBill b;
         b.billNo = 1;
         b.date = QDate(2025, 6, 2);
         b.name = "RAM O'NEIL";
         b.ageSex = "40/M";
         b.address1 = "MAIN ROAD";
         b.mobile = "98300";
         b.doctor = "DR SEN";
         b.lines = {{"CONSULTATION", "1", "300", "300.00", ""}, {"X-RAY", "2", "412.25", "824.50", ""}};
         b.discountPercent = 10;
         b.payMode = "CASH";
         b.paid = money::Paise::wholeRupees(1000);
         t.inOneUnit([&](db::Tx& tx) { return hospital::saveOpdBill(tx, Year, b, {}).status(); });
     },
     [](Documents& t) {
         const auto loaded = hospital::loadOpdBill(db::data(), Year, 1);
         ASSERT_TRUE(loaded && loaded->found());
         t.inOneUnit([&](db::Tx& tx) {
             return hospital::saveOpdBill(tx, Year, loaded->bill, billnumber::LoadedFrom(1)).status();
         });
     },
     {"SALES", "DSALE"}},
    {"PaymentVoucher",
     [](Documents& t) {
         const accounts::Voucher v = typedVoucher(accounts::paymentVoucher(),
                                                  {"1", QDate(2025, 6, 5),
                                                   {{"D", "ACME TRADERS", "1,234.56", "", "", "MAY", ""},
                                                    {"C", "CASH", "", "1234.56", "", "PAID", ""}}});
         t.inOneUnit([&](db::Tx& tx) {
             return accounts::saveVoucher(tx, accounts::paymentVoucher(), {Year, yearStart(), yearEnd()}, v, {}).status();
         });
     },
     [](Documents& t) {
         const auto loaded = accounts::loadVoucher(db::data(), accounts::paymentVoucher(), Year, 1);
         ASSERT_TRUE(loaded && loaded->has_value());
         t.inOneUnit([&](db::Tx& tx) {
             return accounts::saveVoucher(tx, accounts::paymentVoucher(), {Year, yearStart(), yearEnd()},
                                          (*loaded)->voucher, billnumber::LoadedFrom(1))
                 .status();
         });
     },
     {"PAYMENT"}},
    {"GstPurchaseReturn",
     [](Documents& t) {
         testbills::TypedGstBill b;
         b.proposedNo = 1;
         b.date = QDate(2025, 6, 2);
         b.bill.taxClass = "CGST PURCHASE";
         b.bill.party = Party{"ACME TRADERS", "MAIN ROAD", "TOWN", "", "", "", "98", "", "GSTIN-ACME", "", ""};
         ItemRow& r = b.bill.items[0];
         r.cell[Description] = "PEN";
         r.cell[Qty] = "3.00";
         r.cell[Rate] = "100.00";
         r.cell[Amount] = r.line.PR_EX_TX_AMT = "300.00";
         r.cell[Cgst] = r.cell[Sgst] = r.line.CGST_RATE = r.line.SGST_RATE = "9";
         r.cell[Igst] = "18";
         b.payAccount = "CASH";
         b.payment = 200;
         t.inOneUnit([&](db::Tx& tx) { return saveTradingBill(tx, Year, testbills::read(b, GstPurchaseReturn), {}).status(); });
     },
     [](Documents& t) {
         auto* f = t.reloadOn<FRMPRR2>("1");
         EXPECT_EQ(f->TXTPAYMENT->text(), "200.00");
         t.saveOnPayment(f->TXTPAYMENT);
     },
     {"PRR", "PRSUND", "DPRR"}},
    {"VatSaleReturn",
     [](Documents& t) {
         BillDocument b = testbills::vatBill();
         b.proposedNo = 1;
         b.date = QDate(2025, 6, 2);
         b.party() = Party{"ACME STORES", "MAIN ROAD", "", "", "", "", "", "", "", "", "TIN-1"};
         b.bank = "STATE BANK";
         testbills::setItems(b, vatItems({{"PAINT", "3", "125.50", "376.50", "5", ""}, {"BRUSH", "1", "40.00", "40.00", "0", ""}}));
         testbills::setEntry(b, testbills::VatTexts{"2", "1", "-", "10", 100, 2});
         b.partyBill = "CHQ-9";
         b.payAccount = "CASH";
         t.inOneUnit([&](db::Tx& tx) { return saveTradingBill(tx, Year, testbills::ofKind(b, vatSaleReturn()), {}).status(); });
     },
     [](Documents& t) {
         auto* f = t.reloadOn<FRMSRRN>("1");
         t.saveOnPayment(f->TXTPAYMENT);
     },
     {"SRR", "DSRR"}},
    {"ReceiptAgainstAnOpdBill",
     [](Documents& t) {
         hospital::OpdBill b;
         b.billNo = 1;
         b.date = QDate(2025, 6, 2);
         b.name = "RAM O'NEIL";
         b.lines = {{"CONSULTATION", "1", "1755", "1,755.00", ""}};
         b.payMode = "CASH";
         b.paid = money::Paise::wholeRupees(1000);
         t.inOneUnit([&](db::Tx& tx) { return hospital::saveOpdBill(tx, Year, b, {}).status(); });
         hospital::Receipt r;
         r.receiptNo = 1;
         r.date = QDate(2025, 6, 5);
         r.name = "RAM O'NEIL";
         r.address1 = "MAIN ROAD";
         r.lines = {{"CASH", "500.00", "1"}, {"UPI", "255.50", "1"}};
         r.payMode = "CASH";
         r.payment = money::Paise::fromRupees(755.5);
         t.inOneUnit([&](db::Tx& tx) { return hospital::saveReceipt(tx, Year, r, {}).status(); });
     },
     [](Documents& t) {
         const auto loaded = hospital::loadReceipt(db::data(), Year, 1);
         ASSERT_TRUE(loaded && loaded->found);
         t.inOneUnit([&](db::Tx& tx) {
             return hospital::saveReceipt(tx, Year, loaded->receipt, billnumber::LoadedFrom(1)).status();
         });
     },
     {"SALES", "DSALE", "RECEIVE", "DREC"}},
    // A receipt of 100.50 against the OPD bill raises its payment by the paise: the bill
    // reloaded and saved again keeps them, and posts only what it took itself.
    {"OpdBillPaidInPaiseByAReceipt",
     [](Documents& t) {
         hospital::OpdBill b;
         b.billNo = 1;
         b.date = QDate(2025, 6, 2);
         b.name = "RAM O'NEIL";
         b.lines = {{"CONSULTATION", "1", "1755", "1,755.00", ""}};
         b.payMode = "CASH";
         b.paid = money::Paise::wholeRupees(1000);
         t.inOneUnit([&](db::Tx& tx) { return hospital::saveOpdBill(tx, Year, b, {}).status(); });
         hospital::Receipt r;
         r.receiptNo = 1;
         r.date = QDate(2025, 6, 5);
         r.name = "RAM O'NEIL";
         r.lines = {{"CASH", "100.50", "1"}};
         r.payMode = "CASH";
         r.payment = money::Paise::fromRupees(100.5);
         t.inOneUnit([&](db::Tx& tx) { return hospital::saveReceipt(tx, Year, r, {}).status(); });
         EXPECT_EQ(tableRows(t.env.db(), ytab("DSALE"), {"payment", "dues"}), (QList<QStringList>{{"1100.5", "654.5"}}));
     },
     [](Documents& t) {
         const auto loaded = hospital::loadOpdBill(db::data(), Year, 1);
         ASSERT_TRUE(loaded && loaded->found());
         t.inOneUnit([&](db::Tx& tx) {
             return hospital::saveOpdBill(tx, Year, loaded->bill, billnumber::LoadedFrom(1)).status();
         });
     },
     {"SALES", "DSALE", "RECEIVE", "DREC"}},
    {"JournalVoucher",
     [](Documents& t) {
         const accounts::Voucher v = typedVoucher(accounts::journalVoucher(),
                                                  {"1", QDate(2025, 6, 5),
                                                   {{"D", "ACME STORES", "250.75", "", "", "SHORT", ""},
                                                    {"C", "ACME TRADERS", "", "250.75", "", "", ""}}});
         t.inOneUnit([&](db::Tx& tx) {
             return accounts::saveVoucher(tx, accounts::journalVoucher(), {Year, yearStart(), yearEnd()}, v, {}).status();
         });
     },
     [](Documents& t) {
         const auto loaded = accounts::loadVoucher(db::data(), accounts::journalVoucher(), Year, 1);
         ASSERT_TRUE(loaded && loaded->has_value());
         t.inOneUnit([&](db::Tx& tx) {
             return accounts::saveVoucher(tx, accounts::journalVoucher(), {Year, yearStart(), yearEnd()},
                                          (*loaded)->voucher, billnumber::LoadedFrom(1))
                 .status();
         });
     },
     {"JOURNAL"}},
    {"PaymentVoucherPayingAPurchaseBill",
     [](Documents& t) {
         t.storePurchase();
         t.payByVoucher("400.50");
     },
     [](Documents& t) {
         const auto loaded = accounts::loadVoucher(db::data(), accounts::paymentVoucher(), Year, 1);
         ASSERT_TRUE(loaded && loaded->has_value());
         ASSERT_EQ((*loaded)->voucher.lines.value(0).bill, 1);
         t.inOneUnit([&](db::Tx& tx) {
             return accounts::saveVoucher(tx, accounts::paymentVoucher(), {Year, yearStart(), yearEnd()},
                                          (*loaded)->voucher, billnumber::LoadedFrom(1))
                 .status();
         });
     },
     {"PUR", "PSUND", "DPUR", "PAYMENT"}},
    {"ContraVoucherWithAChequeAndClearingDates",
     [](Documents& t) {
         const accounts::Voucher v = typedVoucher(accounts::contraVoucher(),
                                                  {"1", QDate(2025, 6, 5),
                                                   {{"D", "STATE BANK", "900.10", "", "CHQ 11", "DEPOSIT", "08/06/2025"},
                                                    {"C", "CASH", "", "900.10", "", "", ""}}});
         t.inOneUnit([&](db::Tx& tx) {
             return accounts::saveVoucher(tx, accounts::contraVoucher(), {Year, yearStart(), yearEnd()}, v, {}).status();
         });
     },
     [](Documents& t) {
         const auto loaded = accounts::loadVoucher(db::data(), accounts::contraVoucher(), Year, 1);
         ASSERT_TRUE(loaded && loaded->has_value());
         ASSERT_EQ((*loaded)->voucher.lines.value(0).clearing, QDate(2025, 6, 8));
         t.inOneUnit([&](db::Tx& tx) {
             return accounts::saveVoucher(tx, accounts::contraVoucher(), {Year, yearStart(), yearEnd()},
                                          (*loaded)->voucher, billnumber::LoadedFrom(1))
                 .status();
         });
     },
     {"CONTRA"}},
    {"OlderPurchaseReturn",
     [](Documents& t) {
         older::OlderReturn ret;
         ret.number = 1;
         ret.date = QDate(2025, 6, 2);
         ret.party = "ACME STORES";
         // 400.50 less 10 % with 5 % VAT on 100.50 is 365.48: 365, ROUND OFF 0.48.
         ret.lines = {{1, "SOAP", 2, money::Paise(5025), money::Paise(10050), 5},
                      {2, "OIL", 3, money::Paise(10000), money::Paise(30000), 0}};
         ret.percents = {10, 5};
         t.inOneUnit([&](db::Tx& tx) { return older::saveReturn(tx, Year, older::purchaseReturn(), ret, {}).status(); });
     },
     [](Documents& t) {
         auto* f = showActive<FRMPRRAD>();
         retype(f->TXTKOT, "1");
         pressEnter(f->TXTKOT);
         EXPECT_EQ(f->LBLNETAMT->text(), "365.00");
         t.env.msgs.answers = {MessageBox::Yes, MessageBox::No};
         QTest::mouseClick(f->TXTDISP, Qt::LeftButton);
         pressEnter(f->TXTDISP);
         pressEnter(f->TXTTXP);
     },
     {"=PRR", "=DPRR"}},
    {"CounterSaleAtAVatPercentOtherThanTodaysDefault",
     [](Documents& t) {
         // TEA 2 at 1,250 and BUN 1 at 12.35, 10 % off, VAT 5 %; the default is 4 % by now.
         counter::CounterBill b{0, QDate(2025, 6, 2), "10:00:00", 0, "ACME STORES", {}, {}};
         b.lines = counter::linesOf({{"TEA", 2, money::Paise(125000), money::Paise(250000), 5},
                                     {"BUN", 1, money::Paise(1235), money::Paise(1235), 0}});
         b.percents = {10, 5};
         t.inOneUnit([&](db::Tx& tx) { return counter::saveCounterBill(tx, b, {}).status(); });
         t.env.exec("UPDATE RPT SET VATP = 4");
     },
     [](Documents& t) {
         auto* f = showActive<fmsale>();
         retype(f->TXTKOT, "1");
         pressEnter(f->TXTKOT);
         EXPECT_EQ(f->TXTTXP->text(), "5");
         EXPECT_EQ(f->LBLNETAMT->text(), "2,386.00");
         // Yes to saving the loaded bill again, No to its print.
         t.env.msgs.answers = {MessageBox::Yes, MessageBox::No};
         QTest::mouseClick(f->TXTDISP, Qt::LeftButton);
         pressEnter(f->TXTDISP);
         pressEnter(f->TXTTXP);
     },
     {"=COUNTER_SALES", "=COUNTER_DSALE"}},
    {"VatPurchaseReturn",
     [](Documents& t) {
         BillDocument b = testbills::vatBill();
         b.proposedNo = 1;
         b.date = QDate(2025, 6, 2);
         b.party() = Party{"ACME TRADERS", "MAIN ROAD", "TOWN", "", "", "", "", "", "", "", "TIN-9"};
         b.narration = "DAMAGED";
         testbills::setItems(b, vatItems(
             {{"PAINT", "2", "500.00", "1,000.00", "5", ""}, {"BRUSH", "4", "12.25", "49.00", "12.5", "SN-1"}}));
         testbills::setEntry(b, testbills::VatTexts{"", "2", "+", "15", 500, 0});
         b.payAccount = "CASH";
         t.inOneUnit([&](db::Tx& tx) { return saveTradingBill(tx, Year, testbills::ofKind(b, vatPurchaseReturn()), {}).status(); });
     },
     [](Documents& t) {
         auto* f = t.reloadOn<FRMPRRN>("1");
         t.saveOnPayment(f->TXTPAYMENT);
     },
     {"PRR", "DPRR"}},
    {"ReceiptVoucher",
     [](Documents& t) {
         accounts::ReceiptVoucher v;
         v.voucher = typedVoucher(accounts::receiptVoucher(),
                                  {"1", QDate(2025, 6, 5),
                                   {{"D", "CASH", "600.25", "", "", "", ""},
                                    {"C", "ACME STORES", "", "600.25", "", "MAY DUES", ""}}});
         v.bank = "STATE BANK";
         v.bankDate = "05/06/2025";
         v.address1 = "MAIN ROAD";
         t.inOneUnit([&](db::Tx& tx) {
             return accounts::saveReceiptVoucher(tx, {Year, yearStart(), yearEnd()}, v, {}).status();
         });
     },
     [](Documents& t) {
         const auto loaded = accounts::loadReceiptVoucher(db::data(), Year, 1);
         ASSERT_TRUE(loaded && loaded->has_value());
         t.inOneUnit([&](db::Tx& tx) {
             return accounts::saveReceiptVoucher(tx, {Year, yearStart(), yearEnd()}, (*loaded)->voucher,
                                                 billnumber::LoadedFrom(1))
                 .status();
         });
     },
     {"RECEIVE"}},
    {"KitchenOrder",
     [](Documents& t) {
         // Table 5, RAVI: TEA 2 at 412.35 and BUN 3 at 12.5; the prices every digit.
         t.env.exec("INSERT INTO TBL(TBL_NO, TBL_NAME, BNR) VALUES(5, 'T5', 0)");
         t.env.exec("INSERT INTO WTM(WT_NO, WT_NAME) VALUES(1, 'RAVI')");
         t.env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, TAX) VALUES('11', 'TEA', 412.35, 5), "
                    "(' ', 'BUN', 12.5, 0)");
         const kot::KotOrder o{1, QDate(2025, 6, 2), 5, "RAVI", "10:30:00",
                               {{1, 11, "TEA", 2, money::Paise(41235), money::Paise(82470), 5},
                                {2, 0, "BUN", 3, money::Paise(1250), money::Paise(3750), 0}}};
         t.inOneUnit([&](db::Tx& tx) { return kot::saveKot(tx, o, {}).status(); });
     },
     [](Documents& t) {
         // Typed over the proposed number; Enter shows the order and the keyboard goes to
         // its lines, Tab to SAVE; No to the print.
         auto* f = showActive<FRMKOT>();
         ASSERT_TRUE(f->txtkot->hasFocus());
         QTest::keyClick(f->txtkot, Qt::Key_A, Qt::ControlModifier);
         ASSERT_TRUE(typeIntoFocus("1\n"));
         EXPECT_EQ(f->tcombo->text(), "T5");
         EXPECT_EQ(f->lines().value(0, "RATE").toDouble(), 412.35);
         ASSERT_TRUE(f->DataGrid1->hasFocus());
         QTest::keyClick(f->DataGrid1, Qt::Key_Tab);
         ASSERT_TRUE(f->Command1->hasFocus());
         t.env.msgs.clear();
         t.env.answer(MessageBox::No);
         pressEnter(f->Command1);
         EXPECT_EQ(t.env.msgs.texts(), QStringList{"PRINT INVOICE"});
     },
     {"=KOT", "=TBL"}},
};

INSTANTIATE_TEST_SUITE_P(EveryDocumentKind, Reload, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The voucher's 500 is posted once: by the voucher. The bill reloads with what it took
// itself in the payment box and the dues net of both, posts only its own 1,000 when
// saved again, and the voucher's delete puts the dues back without touching the bill.
TEST_F(VoucherPaidBill, CashIsCreditedWhatWasPaidThroughReloadReSaveAndTheVouchersDelete)
{
    storePurchase();
    payByVoucher();
    EXPECT_EQ(purchaseTotals(), (QList<QStringList>{{"1794.56", "1500", "295", "500"}}));
    EXPECT_EQ(cashCredited(), 1500);
    EXPECT_EQ(supplierOwed(), 295);
    const QList<QStringList> billRows =
        tableRows(env.db(), ytab("LEDGER"), {"NAME", "DEBIT", "CREDIT"}, "WHERE PBILL_NO = 1 AND etype = 'PURCHASE'");

    auto* f = reloadOn<FRMPUR2>("1");
    EXPECT_EQ(f->TXTPAYMENT->text(), "1,000.00");
    EXPECT_EQ(f->TXTDUES->text(), "295.00");
    saveOnPayment(f->TXTPAYMENT);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", "PURCHASE BILL NO. 1 SAVED: NET AMOUNT 1,795.00"}));
    EXPECT_EQ(purchaseTotals(), (QList<QStringList>{{"1794.56", "1500", "295", "500"}}));
    EXPECT_EQ(cashCredited(), 1500);
    EXPECT_EQ(supplierOwed(), 295);

    // A payment typed anew on the reloaded bill is what the bill itself takes.
    f = reloadOn<FRMPUR2>("1");
    retype(f->TXTPAYMENT, "1200");
    saveOnPayment(f->TXTPAYMENT);
    EXPECT_EQ(purchaseTotals(), (QList<QStringList>{{"1794.56", "1700", "95", "500"}}));
    EXPECT_EQ(cashCredited(), 1700);
    EXPECT_EQ(supplierOwed(), 95);
    f = reloadOn<FRMPUR2>("1");
    retype(f->TXTPAYMENT, "1000");
    saveOnPayment(f->TXTPAYMENT);
    EXPECT_EQ(tableRows(env.db(), ytab("LEDGER"), {"NAME", "DEBIT", "CREDIT"}, "WHERE PBILL_NO = 1 AND etype = 'PURCHASE'"),
              billRows);

    inOneUnit([&](db::Tx& tx) {
        return accounts::deleteVoucher(tx, accounts::paymentVoucher(), Year, 1, env.db(), QStringLiteral("ADMIN"));
    });
    EXPECT_EQ(purchaseTotals(), (QList<QStringList>{{"1794.56", "1000", "795", "0"}}));
    EXPECT_EQ(tableRows(env.db(), ytab("LEDGER"), {"NAME", "DEBIT", "CREDIT"}, "WHERE PBILL_NO = 1 AND etype = 'PURCHASE'"),
              billRows);
    EXPECT_EQ(cashCredited(), 1000);
    EXPECT_EQ(supplierOwed(), 795);
}

} // namespace reload_test
