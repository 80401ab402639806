// Every date balances: for each kind of document that has a cancel or a delete, a
// document dated early in the year and taken out on a later day leaves the books of
// every day before the act as they were (its rows on its day untouched, the trial
// balance and the profit and loss to the day before the act the same and balanced) and
// nets to nothing from the act's day on, the cash book equal to the drawer on each day.
// A deleted document's number is not given out again.
#include "accounts/books/final_accounts.h"
#include "accounts/books/item_moves.h"
#include "accounts/posting/ledger_sums_query.h"
#include "accounts/books/trial_balance.h"
#include "accounts/posting/income_account.h"
#include "accounts/posting/posting.h"
#include "accounts/vouchers/receipt_voucher.h"
#include "accounts/vouchers/voucher_store.h"
#include "common/document/billnumber.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/tx.h"
#include "db/upgrade.h"
#include "hospital/ipd/ipd_edit.h"
#include "hospital/ipd/ipd_save.h"
#include "hospital/opd/opd_cancel.h"
#include "hospital/opd/opd_save.h"
#include "hospital/opd/other_charges.h"
#include "hospital/receipts/receipt_save.h"
#include "hospital/registers/bill_register.h"
#include "trading/registers/cancelled_bills.h"
#include "trading/registers/gst_register.h"
#include "trading/registers/gst_register_bills.h"
#include "trading/registers/frmbltax.h"
#include "trading/registers/frmreg.h"
#include "trading/tradingforms.h"
#include "formdriver.h"
#include "trading/registers/register_reports.h"
#include "trading/registers/sales_chart.h"
#include "accounts/posting/document_story.h"
#include "ledgercheck.h"
#include "trading/counter/older_return_store.h"
#include "trading/bill/bill_store.h"
#include "typedgstbill.h"
#include "typedvatbill.h"
#include "workingyear.h"
#include "yearenv.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QRadioButton>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace everydate_test {

using namespace trading;

constexpr int Year = 4;
const QDate BillDay(2025, 6, 2);
// The year runs past today (keepYearFourOpen), so a cancel, delete or change made today
// is posted today.
const QDate ActDay = QDate::currentDate();
// The act's day as the registers show it.
const QString actDayShown = ActDay.toString(QStringLiteral("dd/MM/yyyy"));

QString money(double amount) { return QString::number(amount, 'f', 2); }
Status status(const auto& result) { return result.status(); }

const accounts::VoucherYear VoucherYear{Year, yearStart(), yearEnd()};

accounts::Voucher voucher(const char* debit, const char* credit, double amount)
{
    const money::Paise a = money::Paise::fromRupees(amount);
    return {1, BillDay, {{.side = "D", .account = debit, .debit = a}, {.side = "C", .account = credit, .credit = a}}};
}

hospital::OpdBill opdBill()
{
    hospital::OpdBill b;
    b.billNo = 1;
    b.date = BillDay;
    b.name = "RAM O'NEIL";
    // PEN is a stock item: its stock follows the bill's days too.
    b.lines = {{"CONSULTATION", "1", "700.00", "700.00", ""}, {"PEN", "2", "125.00", "250.00", ""}};
    b.paid = money::Paise::wholeRupees(450);
    b.payMode = "CASH";
    return b;
}

hospital::IpdBill ipdBill()
{
    hospital::IpdBill b;
    b.billNo = "1";
    b.date = b.admissionDate = b.dischargeDate = BillDay;
    b.ipdNo = "17";
    b.ward = "GENERAL";
    b.name = "SITA O'BRIEN";
    b.lines = {{BillDay, "09:00", "BED CHARGE", 1, money::Paise::wholeRupees(900), money::Paise::wholeRupees(900), "3", "WARD"}};
    b.payMode = "CASH";
    return b;
}

testbills::TypedGstBill gstBill(const char* party)
{
    testbills::TypedGstBill b;
    b.proposedNo = 1;
    b.date = BillDay;
    b.bill.taxClass = "CGST PURCHASE";
    b.bill.party = Party{party, "MAIN ROAD", "TOWN", "", "", "", "", "", "", "", ""};
    ItemRow& r = b.bill.items[0];
    r.cell[Description] = "PEN";
    r.cell[Qty] = "1.00";
    r.cell[Rate] = r.cell[Amount] = r.line.PR_EX_TX_AMT = money(250);
    return b;
}

older::OlderReturn olderReturn()
{
    older::OlderReturn ret;
    ret.number = 1;
    ret.date = BillDay;
    ret.party = "ACME STORES";
    ret.lines = {{1, "SOAP", 1, money::Paise::wholeRupees(300), money::Paise::wholeRupees(300), 0}};
    return ret;
}

BillDocument vatChange(bool changed, qint64 number, const char* party = "ACME TRADERS");

struct Case
{
    const char* name;
    std::function<Status(db::Tx&)> save; // stores document 1 dated BillDay
    std::function<Status(db::Tx&)> act;  // cancels or deletes it
    // The series a delete retires the number in; none for a cancel.
    std::function<billnumber::Series()> deletedFrom = {};
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

Status voucherSave(db::Tx& tx, const accounts::VoucherKind& kind, const char* debit, const char* credit)
{
    return status(accounts::saveVoucher(tx, kind, VoucherYear, voucher(debit, credit, 100), {}));
}

Status receiptVoucherSave(db::Tx& tx)
{
    accounts::ReceiptVoucher v;
    v.voucher = voucher("CASH", "ACME STORES", 100);
    return status(accounts::saveReceiptVoucher(tx, VoucherYear, v, {}));
}

const Case Cases[] = {
    {"OpdBillCancelled", [](db::Tx& tx) { return status(hospital::saveOpdBill(tx, Year, opdBill(), {})); },
     [](db::Tx& tx) { return hospital::cancelOpdBill(tx, Year, 1, db::employee(), "SUPERVISOR"); }},
    {"OpdBillCancelledFromTheOtherChargesScreen",
     [](db::Tx& tx) { return status(hospital::saveOpdBill(tx, Year, opdBill(), {})); },
     [](db::Tx& tx) { return hospital::cancelOtherCharges(tx, Year, 1, db::employee(), "SUPERVISOR"); }},
    {"OpdBillDeleted", [](db::Tx& tx) { return status(hospital::saveOpdBill(tx, Year, opdBill(), {})); },
     [](db::Tx& tx) { return hospital::deleteOtherCharges(tx, Year, 1, db::employee(), "ADMIN"); },
     [] { return billnumber::yearSeries(Year, "SALES"); }},
    {"IpdBillCancelled", [](db::Tx& tx) { return status(hospital::saveIpdBill(tx, Year, ipdBill(), {})); },
     [](db::Tx& tx) { return hospital::cancelIpdBill(tx, Year, "ADMIN", 1); }},
    {"IpdBillDeleted", [](db::Tx& tx) { return status(hospital::saveIpdBill(tx, Year, ipdBill(), {})); },
     [](db::Tx& tx) { return hospital::deleteIpdBill(tx, Year, "ADMIN", 1); },
     [] { return hospital::ipdBillSeries(Year); }},
    {"PaymentVoucherCancelled",
     [](db::Tx& tx) { return voucherSave(tx, accounts::paymentVoucher(), "ACME TRADERS", "CASH"); },
     [](db::Tx& tx) { return accounts::cancelVoucher(tx, accounts::paymentVoucher(), Year, 1, db::employee(), "ADMIN"); }},
    {"PaymentVoucherDeleted",
     [](db::Tx& tx) { return voucherSave(tx, accounts::paymentVoucher(), "ACME TRADERS", "CASH"); },
     [](db::Tx& tx) { return accounts::deleteVoucher(tx, accounts::paymentVoucher(), Year, 1, db::employee(), "ADMIN"); },
     [] { return billnumber::yearSeries(Year, accounts::paymentVoucher().table); }},
    {"JournalCancelled",
     [](db::Tx& tx) { return voucherSave(tx, accounts::journalVoucher(), "ACME STORES", "ACME TRADERS"); },
     [](db::Tx& tx) { return accounts::cancelVoucher(tx, accounts::journalVoucher(), Year, 1, db::employee(), "ADMIN"); }},
    {"JournalDeleted",
     [](db::Tx& tx) { return voucherSave(tx, accounts::journalVoucher(), "ACME STORES", "ACME TRADERS"); },
     [](db::Tx& tx) { return accounts::deleteVoucher(tx, accounts::journalVoucher(), Year, 1, db::employee(), "ADMIN"); },
     [] { return billnumber::yearSeries(Year, accounts::journalVoucher().table); }},
    {"ContraDeleted", [](db::Tx& tx) { return voucherSave(tx, accounts::contraVoucher(), "STATE BANK", "CASH"); },
     [](db::Tx& tx) { return accounts::deleteVoucher(tx, accounts::contraVoucher(), Year, 1, db::employee(), "ADMIN"); },
     [] { return billnumber::yearSeries(Year, accounts::contraVoucher().table); }},
    {"ReceiptVoucherCancelled", receiptVoucherSave,
     [](db::Tx& tx) { return accounts::cancelReceiptVoucher(tx, Year, 1, db::employee(), "ADMIN"); }},
    {"ReceiptVoucherDeleted", receiptVoucherSave,
     [](db::Tx& tx) { return accounts::deleteReceiptVoucher(tx, Year, 1, db::employee(), "ADMIN"); },
     [] { return billnumber::yearSeries(Year, "RECEIVE"); }},
    {"GstPurchaseDeleted",
     [](db::Tx& tx) {
         return status(saveTradingBill(tx, Year, testbills::read(gstBill("ACME TRADERS"), GstPurchase), {}));
     },
     [](db::Tx& tx) { return deleteTradingBill(tx, GstPurchase, Year, 1, "MANAGER"); },
     [] { return billnumber::yearSeries(Year, GstPurchase.linesTable); }},
    {"GstPurchaseReturnDeleted",
     [](db::Tx& tx) {
         return status(saveTradingBill(tx, Year,
                                       testbills::read(gstBill("ACME TRADERS"), GstPurchaseReturn), {}));
     },
     [](db::Tx& tx) { return deleteTradingBill(tx, GstPurchaseReturn, Year, 1, "MANAGER"); },
     [] { return billnumber::yearSeries(Year, GstPurchaseReturn.linesTable); }},
    {"GstSalesReturnDeleted",
     [](db::Tx& tx) {
         return status(
             saveTradingBill(tx, Year, testbills::read(gstBill("ACME STORES"), GstSalesReturn), {}));
     },
     [](db::Tx& tx) { return deleteTradingBill(tx, GstSalesReturn, Year, 1, "MANAGER"); },
     [] { return billnumber::yearSeries(Year, GstSalesReturn.linesTable); }},
    {"VatPurchaseDeleted",
     [](db::Tx& tx) { return status(saveTradingBill(tx, Year, testbills::ofKind(vatChange(false, 1), vatPurchase()), {})); },
     [](db::Tx& tx) { return deleteTradingBill(tx, vatPurchase().store, Year, 1, "MANAGER"); },
     [] { return billnumber::yearSeries(Year, vatPurchase().store.linesTable); }},
    {"VatPurchaseReturnDeleted",
     [](db::Tx& tx) {
         return status(saveTradingBill(tx, Year, testbills::ofKind(vatChange(false, 1), vatPurchaseReturn()), {}));
     },
     [](db::Tx& tx) { return deleteTradingBill(tx, vatPurchaseReturn().store, Year, 1, "MANAGER"); },
     [] { return billnumber::yearSeries(Year, vatPurchaseReturn().store.linesTable); }},
    {"VatSaleReturnDeleted",
     [](db::Tx& tx) {
         return status(
             saveTradingBill(tx, Year, testbills::ofKind(vatChange(false, 1, "ACME STORES"), vatSaleReturn()), {}));
     },
     [](db::Tx& tx) { return deleteTradingBill(tx, vatSaleReturn().store, Year, 1, "MANAGER"); },
     [] { return billnumber::yearSeries(Year, vatSaleReturn().store.linesTable); }},
    {"OlderPurchaseReturnDeleted",
     [](db::Tx& tx) { return status(older::saveReturn(tx, Year, older::purchaseReturn(), olderReturn(), {})); },
     [](db::Tx& tx) { return older::deleteReturn(tx, Year, older::purchaseReturn(), 1); },
     [] { return billnumber::fixedSeries(older::purchaseReturn().lines, "BILL_NO"); }},
    {"OlderSalesReturnDeleted",
     [](db::Tx& tx) { return status(older::saveReturn(tx, Year, older::salesReturn(), olderReturn(), {})); },
     [](db::Tx& tx) { return older::deleteReturn(tx, Year, older::salesReturn(), 1); },
     [] { return billnumber::fixedSeries(older::salesReturn().lines, "BILL_NO"); }},
};

// The year's books around the act's day, the cash book and the drawer.
class DayBooks : public YearTest
{
public:
    DayBooks()
    {
        keepYearFourOpen();
        env.exec("INSERT INTO \"4CCAT\"(CC_NAME) VALUES('CGST PURCHASE')");
        env.exec("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP) VALUES('ACME TRADERS', 'Sundry Creditors'), "
                 "('ACME STORES', 'Sundry Debtors'), ('CASH', 'Cash in Hands'), ('STATE BANK', 'Bank Accounts'), "
                 "('CONSULTATION', 'Income(Indirect)'), ('BED CHARGE', 'Income(Indirect)')");
        // The trading bills' PEN is a stock item: its stock, and the closing stock of the
        // profit and loss, follow its lines.
        env.exec("INSERT INTO \"4SCHEEM\"(SG_NAME, OP_BAL, PRICE) VALUES('PEN', 10, 250)");
    }

    // PEN's stock moves to the end of the day: each line table's quantity.
    QList<double> penMovesTo(const QDate& day) const
    {
        QList<double> out;
        for (const char* base : {"PUR", "SALES", "PRR", "SRR"}) {
            const auto m = accounts::itemMoves(db::data(), Year, base, {yearStart(), day}, true);
            EXPECT_TRUE(m.ok());
            const accounts::ItemMoves pen = m.ok() ? m->value(accounts::nocaseKey("PEN")) : accounts::ItemMoves();
            out << pen.qtyBefore + pen.qtyWithin << pen.amountBefore + pen.amountWithin;
        }
        return out;
    }

    Status inOneUnit(const std::function<Status(db::Tx&)>& work)
    {
        db::Tx tx(db::data());
        const Status s = work(tx);
        return s ? tx.commit() : s;
    }
    // The cash book's balance at the end of the day: what the drawer holds.
    money::Paise cashOn(const QDate& day) const
    {
        QSqlQuery q(env.db());
        q.prepare("SELECT SUM(ROUND(DEBIT * 100)) - SUM(ROUND(CREDIT * 100)) FROM " + YearEnv::yt("LEDGER")
                  + " WHERE NAME = 'CASH' AND LRDATE <= ?");
        q.addBindValue(day.toString(Qt::ISODate));
        EXPECT_TRUE(q.exec() && q.next());
        return money::Paise(q.value(0).toLongLong());
    }
    // The LEDGER rows dated before the act's day, whole and in order.
    QList<QStringList> rowsBefore(const QDate& day) const
    {
        QSqlQuery q(env.db());
        q.prepare("SELECT * FROM " + YearEnv::yt("LEDGER") + " WHERE LRDATE < ? ORDER BY rowid");
        q.addBindValue(day.toString(Qt::ISODate));
        EXPECT_TRUE(q.exec());
        QList<QStringList> out;
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i).toString();
            out << row;
        }
        return out;
    }
    struct Books
    {
        accounts::TrialBalance trial;
        accounts::ProfitAndLoss pl;
    };
    Books booksTo(const QDate& day) const
    {
        const accounts::LedgerPeriod period{yearStart(), day};
        const auto trial = accounts::stampAndGroupWiseTrialBalance(db::data(), Year, period);
        const auto pl = accounts::stampAndProfitAndLoss(db::data(), Year, period);
        EXPECT_TRUE(trial.ok() && pl.ok());
        return {trial.valueOr({}), pl.valueOr({})};
    }
};

// What each register of the document's kind totals on a day and what that day's books
// hold for it: the OPD and IPD registers, the sale register's bill-wise copy and the
// month chart against the income (the chart by the day's month), the GST and VAT
// registers' taxable amounts (line wise and bill wise) against the kind's own account,
// an older return's story against its party. None for a kind without a register.
struct RegisterAndBooks
{
    const char* name;
    double reg = 0, books = 0;
};

QString isoOf(const QDate& d) { return d.toString(Qt::ISODate); }

double ledgerNet(const QString& condition, const QDate& from, const QDate& to)
{
    QSqlQuery q(db::data());
    q.prepare("SELECT TOTAL(CREDIT) - TOTAL(DEBIT) FROM " + YearEnv::yt("LEDGER") + " WHERE LRDATE BETWEEN ? AND ? AND "
              + condition);
    q.addBindValue(isoOf(from));
    q.addBindValue(isoOf(to));
    EXPECT_TRUE(q.exec() && q.next());
    return money::Paise::fromRupees(q.value(0).toDouble()).rupees();
}

const QString IncomeAccounts = "NAME IN (SELECT NAME FROM " + YearEnv::yt("ACCOUNT") + " WHERE AC_GROUP = '"
                               + accounts::IncomeGroup + "')";

// The sale register's bill-wise copy of a day: the sum of its gross.
double billWiseGross(const QDate& day)
{
    db::Tx tx(db::data());
    const auto rows = billWiseRows(tx, Year, {numtext::boxText(day), numtext::boxText(day), {}, {}, "100", 0, {}});
    EXPECT_TRUE(rows.ok()) << rows.error().toStdString();
    money::Paise gross;
    for (int r = 0; rows.ok() && r < rows->rowCount(); ++r)
        gross += money::Paise::fromRupees(rows->value(r, "GROSS").toDouble());
    return gross.rupees();
}

// The month chart's figure for the day's month, and that month's income less its
// rounding: the chart adds the bills' nets.
RegisterAndBooks chartMonth(bool opd, const QDate& day)
{
    const auto chart = salesChart(db::data(), Year, opd, {}, {});
    EXPECT_TRUE(chart.ok()) << chart.error().toStdString();
    const int at = (day.month() + 8) % 12; // April first
    const QDate first(day.year(), day.month(), 1);
    return {"the month chart", chart.ok() ? money::Paise::fromRupees(chart->months[size_t(at)].drawn()).rupees() : 0,
            ledgerNet("(" + IncomeAccounts + " OR NAME = 'ROUND OFF')", first, first.addMonths(1).addDays(-1))};
}

// The TOTAL row's first taxable column of a register of the GST kind (the bill's one
// item stands under one rate), with its tax for a VAT bill: its purchase account takes
// the VAT too.
double gstTaxable(RegisterKind kind, const QDate& day, bool withTax)
{
    RegisterFilter filter;
    filter.from = filter.to = day;
    filter.kind = kind;
    const auto reg = gstRegister(db::data(), Year, filter);
    EXPECT_TRUE(reg.ok()) << reg.error().toStdString();
    const int total = reg.ok() ? reg->rowCount() - 2 : 0;
    return reg.ok() ? reg->text(total, 6).remove(QLatin1Char(',')).toDouble() + (withTax ? reg->text(total, 7).remove(QLatin1Char(',')).toDouble() : 0) : 0;
}

// The bill-wise tax register's gross (or net) over the bills of the day.
double billTaxGross(RegisterKind kind, const QDate& day, bool net)
{
    RegisterFilter filter;
    filter.from = filter.to = day;
    filter.kind = kind;
    const auto reg = billTaxRegister(db::data(), Year, filter, {5, 12, 18, 28});
    EXPECT_TRUE(reg.ok()) << reg.error().toStdString();
    money::Paise gross;
    if (reg.ok())
        for (const reporttable::Row& r : reg->table.rows)
            if (r.kind == reporttable::RowKind::Line && !r.cells.value(1).isEmpty())
                gross += money::Paise::fromRupees(r.cells.value(net ? 10 : 3).remove(',').toDouble());
    return gross.rupees();
}

// An older return's story of a day: the nets of its acts on that day.
double olderReturnNet(const older::ReturnKind& kind, const QDate& day)
{
    const story::Kind told = story::olderReturnKind(kind.lines, kind.totals);
    const auto sql = story::readSql(Year, told,
                                    {kind.totals, {"BILL_NO", "BILL_DT", "NET_AMOUNT"}, "BILL_DT", {"NET_AMOUNT"}, {},
                                     "(SELECT BILL_NO, BILL_DT, NET_AMOUNT, rowid AS RID, 0 AS ACT, NULL AS ACTW FROM "
                                         + schema::quoted(kind.totals) + ")",
                                     true},
                                    day, day);
    EXPECT_TRUE(sql.ok()) << sql.error().toStdString();
    QSqlQuery q(db::data());
    EXPECT_TRUE(q.exec("SELECT TOTAL(NET_AMOUNT) FROM " + sql.valueOr({}) + " AS t") && q.next())
        << q.lastError().text().toStdString();
    return money::Paise::fromRupees(q.value(0).toDouble()).rupees();
}

QList<RegisterAndBooks> registersAndBooks(const QString& kind, const QDate& day)
{
    const hospital::RegisterPeriod period{day, day, numtext::boxText(day), numtext::boxText(day)};
    const double income = ledgerNet(IncomeAccounts, day, day);
    if (kind.startsWith("Opd") || kind.startsWith("Ipd")) {
        const bool opd = kind.startsWith("Opd");
        db::Tx tx(db::data());
        const auto reg = opd ? hospital::opdRegister(tx, Year, period) : hospital::ipdRegister(tx, Year, period);
        EXPECT_TRUE(reg.ok()) << reg.error().toStdString();
        QList<RegisterAndBooks> out{{opd ? "the OPD register" : "the IPD register", reg.ok() ? reg->grandTotal : 0, income},
                                    chartMonth(opd, day)};
        if (opd)
            out.append({"the sale register's bill-wise copy", billWiseGross(day), income});
        return out;
    }
    const std::pair<const char*, std::pair<RegisterKind, const TradingKind*>> gst[] = {
        {"GstPurchaseReturn", {RegisterKind::PurchaseReturn, &GstPurchaseReturn}},
        {"GstPurchase", {RegisterKind::Purchase, &GstPurchase}},
        {"GstSalesReturn", {RegisterKind::SaleReturn, &GstSalesReturn}},
        {"VatPurchaseReturn", {RegisterKind::PurchaseReturn, &vatPurchaseReturn().store}},
        {"VatPurchase", {RegisterKind::Purchase, &vatPurchase().store}},
        {"VatSaleReturn", {RegisterKind::SaleReturn, &vatSaleReturn().store}}};
    for (const auto& [name, what] : gst) {
        if (!kind.startsWith(QLatin1String(name)))
            continue;
        const double credited = ledgerNet("NAME = '" + what.second->account + "'", day, day);
        const double books = what.second->accountSide == Side::Debit ? -credited : credited;
        const bool vat = QLatin1String(name).startsWith(QLatin1String("Vat"));
        return {{"the item wise register", gstTaxable(what.first, day, vat), books},
                {"the bill wise tax register", billTaxGross(what.first, day, vat), books}};
    }
    for (const older::ReturnKind* k : {&older::purchaseReturn(), &older::salesReturn()}) {
        if (!kind.startsWith(k->formName == "r" ? "OlderSalesReturn" : "OlderPurchaseReturn"))
            continue;
        // The party takes the return's whole-rupee net.
        const double credited = ledgerNet("NAME = '" + olderReturn().party + "'", day, day);
        return {{"the older return's story", olderReturnNet(*k, day), k->partyDebited ? -credited : credited}};
    }
    return {};
}

// Each day's registers of the kind equal that day's books.
void expectRegistersAsTheBooks(const QString& kind, const QList<QDate>& days)
{
    for (const QDate& day : days) {
        SCOPED_TRACE(isoOf(day).toStdString());
        for (const RegisterAndBooks& r : registersAndBooks(kind, day))
            EXPECT_DOUBLE_EQ(r.reg, r.books) << r.name;
    }
}

// The registers' totals of a day, in the order registersAndBooks gives them.
QList<double> registerTotals(const QString& kind, const QDate& day)
{
    QList<double> out;
    for (const RegisterAndBooks& r : registersAndBooks(kind, day))
        out << r.reg;
    return out;
}

QList<double> negated(QList<double> figures)
{
    for (double& f : figures)
        f = -f;
    return figures;
}

class EveryDate : public DayBooks, public ::testing::WithParamInterface<Case>
{
protected:
    // The bill numbers the cancelled bills list of a period shows.
    QStringList cancelledOn(const QDate& from, const QDate& to)
    {
        const auto list = trading::cancelledBills(env.db(), Year, from, to, {});
        EXPECT_TRUE(list.ok()) << list.error().toStdString();
        QStringList numbers;
        for (const reporttable::Row& r : list.valueOr({}).table.rows)
            if (r.kind == reporttable::RowKind::Line && !r.cells.value(3).isEmpty())
                numbers << r.cells.value(3);
        return numbers;
    }
};

TEST_P(EveryDate, ALaterCancelOrDeleteLeavesEveryEarlierDayAsItWasAndNetsToNothingFromItsOwnDay)
{
    const Case& c = GetParam();
    const Status saved = inOneUnit(c.save);
    ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
    const QDate dayBefore = ActDay.addDays(-1);
    const Books before = booksTo(dayBefore);
    const QList<QStringList> earlierRows = rowsBefore(ActDay);
    const money::Paise drawerBefore = cashOn(dayBefore);
    const QList<double> stockBefore = penMovesTo(dayBefore);
    ASSERT_FALSE(earlierRows.isEmpty());

    const QList<double> registerBefore = registerTotals(c.name, BillDay);
    const Status acted = inOneUnit(c.act);
    ASSERT_TRUE(acted.ok()) << acted.error().toStdString();
    // The registers of the document's day read as they did; the act's day shows the act.
    EXPECT_FALSE(registerBefore.contains(0.0));
    EXPECT_EQ(registerTotals(c.name, BillDay), registerBefore);
    EXPECT_EQ(registerTotals(c.name, ActDay), negated(registerBefore));
    expectRegistersAsTheBooks(c.name, {BillDay, ActDay});
    // The cancelled bills list holds an OPD bill's cancel or delete on the act's day only.
    const bool listed = QString::fromLatin1(c.name).startsWith(QLatin1String("OpdBill"));
    EXPECT_EQ(cancelledOn(BillDay, dayBefore), QStringList());
    EXPECT_EQ(cancelledOn(ActDay, ActDay), listed ? QStringList{"1"} : QStringList());

    // Nothing of an earlier day moved: its rows, its trial balance, its profit and loss,
    // the money in the drawer.
    EXPECT_EQ(rowsBefore(ActDay), earlierRows);
    const Books after = booksTo(dayBefore);
    EXPECT_FALSE(after.trial.hasDifference()) << after.trial.difference();
    EXPECT_EQ(after.trial.lines, before.trial.lines);
    EXPECT_EQ(after.pl.classes, before.pl.classes);
    EXPECT_EQ(after.pl.netProfit, before.pl.netProfit);
    EXPECT_EQ(after.pl.netLoss, before.pl.netLoss);
    EXPECT_EQ(cashOn(dayBefore), drawerBefore);
    EXPECT_EQ(cashOn(BillDay.addDays(-1)), money::Paise());
    EXPECT_EQ(penMovesTo(dayBefore), stockBefore) << "the stock of an earlier day stays";
    EXPECT_EQ(penMovesTo(ActDay), QList<double>(8, 0)) << "from the act's day the bill moves no stock";

    // From the act's day on the document nets to nothing: what it took is given back.
    const Books onTheDay = booksTo(ActDay);
    EXPECT_FALSE(onTheDay.trial.hasDifference()) << onTheDay.trial.difference();
    EXPECT_EQ(onTheDay.pl.netProfit, 0);
    EXPECT_EQ(onTheDay.pl.netLoss, 0);
    EXPECT_EQ(cashOn(ActDay), money::Paise());
    QSqlQuery q(env.db());
    ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM " + YearEnv::yt("LEDGER") + " WHERE LRDATE = '" + ActDay.toString(Qt::ISODate)
                       + "' AND DESCRIPTION NOT LIKE '" + (c.deletedFrom ? "DELETED" : "CANCELLED") + " % NO. 1'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0) << "the act's rows say what was done to which document";

    // A second act finds nothing left to take out.
    (void)inOneUnit(c.act);
    EXPECT_EQ(cashOn(ActDay), money::Paise());
    EXPECT_FALSE(booksTo(ActDay).trial.hasDifference());

    // A deleted document's number is not given out again.
    if (c.deletedFrom) {
        db::Tx tx(db::data());
        EXPECT_EQ(billnumber::BILLGEON(tx, c.deletedFrom()).valueOr(0), 2);
        EXPECT_EQ(billnumber::numberAtSave(tx, c.deletedFrom(), 1, {}).valueOr(0), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDocumentKind, EveryDate, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A purchase bill changed on a later day keeps the stock of the days before the change:
// to them PEN stands as first bought, from the change's day as changed. Saved again
// unchanged, the bill leaves the stock of every day as it was.
class LaterChange : public EveryDate
{
};

TEST_F(LaterChange, StockBeforeTheChangeIsTheBillAsItStoodAndFromItsDayAsChanged)
{
    const auto save = [&](const char* qty, billnumber::LoadedFrom loaded) {
        testbills::TypedGstBill b = gstBill("ACME TRADERS");
        ItemRow& r = b.bill.items[0];
        r.cell[Qty] = qty;
        r.cell[Amount] = r.line.PR_EX_TX_AMT = money(250 * QString::fromLatin1(qty).toDouble());
        return inOneUnit([&](db::Tx& tx) { return status(saveTradingBill(tx, Year, testbills::read(b, GstPurchase), loaded)); });
    };
    ASSERT_TRUE(save("1.00", {}));
    const QDate dayBefore = ActDay.addDays(-1);
    const QList<double> bought{1, 250, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(penMovesTo(dayBefore), bought);

    ASSERT_TRUE(save("1.00", billnumber::LoadedFrom(1)));
    EXPECT_EQ(env.count(schema::yearName(Year, "LINES_GONE")), 0) << "an unchanged re-save leaves no trace";

    ASSERT_TRUE(save("3.00", billnumber::LoadedFrom(1)));
    EXPECT_EQ(penMovesTo(dayBefore), bought);
    EXPECT_EQ(penMovesTo(ActDay), (QList<double>{3, 750, 0, 0, 0, 0, 0, 0}));
    // Changed back on the same later day: the first figures from that day on too.
    ASSERT_TRUE(save("1.00", billnumber::LoadedFrom(1)));
    EXPECT_EQ(penMovesTo(dayBefore), bought);
    EXPECT_EQ(penMovesTo(ActDay), bought);
}

// A change on a later day: each kind that posts, saved on BillDay and changed on the act's
// day (the year is over: its last day).
struct Change
{
    const char* name;
    // Stores document `number` as first saved or, `changed`, as changed; `loaded` re-saves
    // the stored one.
    std::function<Status(db::Tx&, bool changed, qint64 number, bool loaded)> save;
    // The document's rows of that number, as SQL over LEDGER's columns.
    std::function<QString(qint64 number)> rowsOf;
    // What the changed document's rows come to (netByAccount); empty: what the changed
    // document posts when it is first saved on its own day, as number 2.
    QList<QStringList> figures = {};
};
void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

billnumber::LoadedFrom from(qint64 number, bool loaded) { return billnumber::LoadedFrom(loaded ? number : 0); }

hospital::OpdBill opdBill(bool changed, qint64 number)
{
    hospital::OpdBill b = opdBill();
    b.billNo = number;
    if (changed)
        b.lines.append({"DRESSING", "1", "110.25", "110.25", ""});
    return b;
}

hospital::IpdBill ipdBill(bool changed, qint64 number)
{
    hospital::IpdBill b = ipdBill();
    b.billNo = QString::number(number);
    if (changed)
        b.lines.append({BillDay, "10:00", "NURSING", 1, money::Paise::wholeRupees(300), money::Paise::wholeRupees(300), "", ""});
    return b;
}

hospital::Receipt receipt(bool changed, qint64 number)
{
    hospital::Receipt r;
    r.receiptNo = number;
    r.date = BillDay;
    r.name = "ACME STORES";
    r.lines = {{"CASH", changed ? "640.50" : "500.00", ""}};
    r.payMode = "CASH";
    r.payment = money::Paise::fromRupees(changed ? 640.50 : 500);
    return r;
}

Status voucherChange(db::Tx& tx, const accounts::VoucherKind& kind, const char* debit, const char* credit, bool changed,
                     qint64 number, bool loaded)
{
    accounts::Voucher v = voucher(debit, credit, changed ? 175.5 : 100);
    v.number = number;
    return status(accounts::saveVoucher(tx, kind, VoucherYear, v, from(number, loaded)));
}

BillDocument gstChange(const TradingKind& kind, const char* party, bool changed, qint64 number)
{
    testbills::TypedGstBill t = gstBill(party);
    t.proposedNo = number;
    if (changed) {
        ItemRow& r = t.bill.items[0];
        r.cell[Qty] = "2.00";
        r.cell[Amount] = r.line.PR_EX_TX_AMT = money(500);
    }
    return testbills::read(t, kind);
}

BillDocument vatChange(bool changed, qint64 number, const char* party)
{
    BillDocument b = testbills::vatBill();
    b.proposedNo = number;
    b.date = BillDay;
    b.party() = Party{party, "MAIN ROAD", "TOWN", "", "", "", "", "", "", "", ""};
    testbills::setItems(b, vatItems({{"PAINT", changed ? "3" : "2", "500.00", changed ? "1,500.00" : "1,000.00", "5", ""}}));
    return b;
}

older::OlderReturn olderChange(bool changed, qint64 number)
{
    older::OlderReturn r = olderReturn();
    r.number = number;
    if (changed)
        r.lines.append({2, "TOWEL", 2, money::Paise::fromRupees(75.25), money::Paise::fromRupees(150.5), 0});
    return r;
}

QString byNumber(const QString& column, const QString& type, qint64 n)
{
    return QStringLiteral("%1 = %2 AND etype = '%3'").arg(column).arg(n).arg(type);
}
QString byNumber(const char* column, const char* type, qint64 n)
{
    return byNumber(QLatin1String(column), QLatin1String(type), n);
}

const Change Changes[] = {
    {"OpdBill",
     [](db::Tx& tx, bool c, qint64 n, bool l) { return status(hospital::saveOpdBill(tx, Year, opdBill(c, n), from(n, l))); },
     [](qint64 n) { return byNumber("BILL_NO", "OPD", n); }},
    {"IpdBill",
     [](db::Tx& tx, bool c, qint64 n, bool l) { return status(hospital::saveIpdBill(tx, Year, ipdBill(c, n), from(n, l))); },
     [](qint64 n) { return QStringLiteral("FEE_BILL = %1").arg(n); }},
    {"IpdEdit",
     [](db::Tx& tx, bool c, qint64 n, bool l) {
         if (!c || !l)
             return status(hospital::saveIpdBill(tx, Year, ipdBill(false, n), from(n, l)));
         return status(hospital::saveIpdEditBill(tx, Year, hospital::IpdEditBill{ipdBill(true, n), {}}, n));
     },
     [](qint64 n) { return QStringLiteral("FEE_BILL = %1").arg(n); },
     {{"BED CHARGE", "-900"}, {"NURSING", "-300"}, {"SITA O'BRIEN", "1200"}}},
    {"Receipt",
     [](db::Tx& tx, bool c, qint64 n, bool l) { return status(hospital::saveReceipt(tx, Year, receipt(c, n), from(n, l))); },
     [](qint64 n) { return byNumber("BILL_NO", "RECEIVE", n); }},
    {"PaymentVoucher",
     [](db::Tx& tx, bool c, qint64 n, bool l) {
         return voucherChange(tx, accounts::paymentVoucher(), "ACME TRADERS", "CASH", c, n, l);
     },
     [](qint64 n) { return byNumber("pv_no", "PAYMENT", n); }},
    {"Journal",
     [](db::Tx& tx, bool c, qint64 n, bool l) {
         return voucherChange(tx, accounts::journalVoucher(), "ACME STORES", "ACME TRADERS", c, n, l);
     },
     [](qint64 n) { return byNumber("Jv_no", "JOURNAL", n); }},
    {"Contra",
     [](db::Tx& tx, bool c, qint64 n, bool l) {
         return voucherChange(tx, accounts::contraVoucher(), "STATE BANK", "CASH", c, n, l);
     },
     [](qint64 n) { return byNumber("CRv_no", "CONTRA", n); }},
    {"ReceiptVoucher",
     [](db::Tx& tx, bool c, qint64 n, bool l) {
         accounts::ReceiptVoucher v;
         v.voucher = voucher("CASH", "ACME STORES", c ? 175.5 : 100);
         v.voucher.number = n;
         return status(accounts::saveReceiptVoucher(tx, VoucherYear, v, from(n, l)));
     },
     [](qint64 n) { return byNumber("Rv_no", "RECEIVE", n); }},
    {"GstPurchase",
     [](db::Tx& tx, bool c, qint64 n, bool l) {
         return status(saveTradingBill(tx, Year, gstChange(GstPurchase, "ACME TRADERS", c, n), from(n, l)));
     },
     [](qint64 n) { return byNumber("PBILL_NO", "PURCHASE", n); }},
    {"GstPurchaseReturn",
     [](db::Tx& tx, bool c, qint64 n, bool l) {
         return status(saveTradingBill(tx, Year, gstChange(GstPurchaseReturn, "ACME TRADERS", c, n), from(n, l)));
     },
     [](qint64 n) { return byNumber("PRBILL_NO", "PUR. RET.", n); }},
    {"GstSalesReturn",
     [](db::Tx& tx, bool c, qint64 n, bool l) {
         return status(saveTradingBill(tx, Year, gstChange(GstSalesReturn, "ACME STORES", c, n), from(n, l)));
     },
     [](qint64 n) { return byNumber("SRBILL_NO", "SALE RET", n); }},
    {"VatPurchase",
     [](db::Tx& tx, bool c, qint64 n, bool l) {
         return status(saveTradingBill(tx, Year, testbills::ofKind(vatChange(c, n), vatPurchase()), from(n, l)));
     },
     [](qint64 n) { return byNumber("PBILL_NO", "PURCHASE", n); }},
    {"VatPurchaseReturn",
     [](db::Tx& tx, bool c, qint64 n, bool l) {
         return status(saveTradingBill(tx, Year, testbills::ofKind(vatChange(c, n), vatPurchaseReturn()), from(n, l)));
     },
     [](qint64 n) { return byNumber(vatPurchaseReturn().store.numberColumn, vatPurchaseReturn().store.typeWord, n); }},
    {"VatSaleReturn",
     [](db::Tx& tx, bool c, qint64 n, bool l) {
         return status(saveTradingBill(tx, Year, testbills::ofKind(vatChange(c, n, "ACME STORES"), vatSaleReturn()),
                                       from(n, l)));
     },
     [](qint64 n) { return byNumber(vatSaleReturn().store.numberColumn, vatSaleReturn().store.typeWord, n); }},
    {"OlderPurchaseReturn",
     [](db::Tx& tx, bool c, qint64 n, bool l) {
         return status(older::saveReturn(tx, Year, older::purchaseReturn(), olderChange(c, n), from(n, l)));
     },
     [](qint64 n) { return byNumber(older::purchaseReturn().numberColumn, older::purchaseReturn().typeWord, n); }},
    {"OlderSalesReturn",
     [](db::Tx& tx, bool c, qint64 n, bool l) {
         return status(older::saveReturn(tx, Year, older::salesReturn(), olderChange(c, n), from(n, l)));
     },
     [](qint64 n) { return byNumber(older::salesReturn().numberColumn, older::salesReturn().typeWord, n); }},
};

class ChangeDay : public DayBooks, public ::testing::WithParamInterface<Change>
{
};

TEST_P(ChangeDay, ALaterChangeLeavesEveryEarlierDayAndPostsItsDifferenceOnItsOwnDay)
{
    const Change& c = GetParam();
    const auto save = [&](bool changed, qint64 number, bool loaded) {
        const Status s = inOneUnit([&](db::Tx& tx) { return c.save(tx, changed, number, loaded); });
        EXPECT_TRUE(s.ok()) << s.error().toStdString();
    };
    const QString ledger = YearEnv::yt("LEDGER");
    save(false, 1, false);
    const QList<QStringList> first = ledgercheck::netByAccount(env.db(), ledger, c.rowsOf(1));
    ASSERT_FALSE(first.isEmpty());
    const QDate dayBefore = ActDay.addDays(-1);
    const Books before = booksTo(dayBefore);
    const QList<QStringList> earlierRows = rowsBefore(ActDay);

    const QList<double> registerBefore = registerTotals(c.name, BillDay);
    save(true, 1, true);
    EXPECT_EQ(registerTotals(c.name, BillDay), registerBefore);
    expectRegistersAsTheBooks(c.name, {BillDay, ActDay});

    // Every earlier day reads as it did: its rows, its trial balance and profit and loss.
    EXPECT_EQ(rowsBefore(ActDay), earlierRows);
    const Books after = booksTo(dayBefore);
    EXPECT_FALSE(after.trial.hasDifference()) << after.trial.difference();
    EXPECT_EQ(after.trial.lines, before.trial.lines);
    EXPECT_EQ(after.pl.classes, before.pl.classes);
    EXPECT_EQ(after.pl.netProfit, before.pl.netProfit);
    EXPECT_EQ(after.pl.netLoss, before.pl.netLoss);

    // The day of the change carries the difference, balanced: the document's rows come to
    // its new figures, what it posts when first saved as it is now.
    const QList<QStringList> now = ledgercheck::netByAccount(env.db(), ledger, c.rowsOf(1));
    EXPECT_NE(now, first);
    QList<QStringList> figures = c.figures;
    if (figures.isEmpty()) {
        save(true, 2, false);
        figures = ledgercheck::netByAccount(env.db(), ledger, c.rowsOf(2));
    }
    EXPECT_EQ(now, figures);
    EXPECT_FALSE(booksTo(ActDay).trial.hasDifference());
    EXPECT_GT(env.count(schema::yearName(Year, "LEDGER")), earlierRows.size());

    // Saved again unchanged: nothing more is posted.
    const int rows = env.count(schema::yearName(Year, "LEDGER"));
    save(true, 1, true);
    EXPECT_EQ(env.count(schema::yearName(Year, "LEDGER")), rows);
    EXPECT_EQ(ledgercheck::netByAccount(env.db(), ledger, c.rowsOf(1)), now);
}

INSTANTIATE_TEST_SUITE_P(EveryPostingKind, ChangeDay, ::testing::ValuesIn(Changes),
                         [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

// The sale register's department-wise report reads the OPD lines by their story: a bill
// changed on a later day leaves its own day's quantities as they stood and lists by how
// much the change moved them on the change's day.
TEST_F(DayBooks, TheDepartmentReportOfEachDayCountsWhatThatDayMoved)
{
    env.exec("INSERT INTO WTM (WT_NAME) VALUES ('STORE')");
    env.exec("UPDATE \"4SCHEEM\" SET GR_NAME = 'STORE', SG_CODE = '7' WHERE SG_NAME = 'PEN'");
    const auto save = [&](const char* qty, const char* amount, bool loaded) {
        hospital::OpdBill b = opdBill();
        b.lines[1] = {"PEN", qty, "125.00", amount, ""};
        const Status s = inOneUnit([&](db::Tx& tx) { return status(hospital::saveOpdBill(tx, Year, b, from(1, loaded))); });
        ASSERT_TRUE(s) << s.error().toStdString();
    };
    const auto penOn = [](const QDate& day) {
        const DepartmentRows d =
            departmentRows(db::data(), Year, {numtext::boxText(day), numtext::boxText(day), {}, {}, "100", 0, {}});
        for (int r = 0; r < d.rows.rowCount(); ++r)
            if (d.rows.value(r, "ITEM").toString() == "PEN")
                return QStringList{d.rows.value(r, "QTY").toString(), d.rows.value(r, "AMOUNT").toString()};
        return QStringList();
    };
    save("2", "250.00", false);
    EXPECT_EQ(penOn(BillDay), (QStringList{"2", "250"}));
    save("5", "625.00", true);
    EXPECT_EQ(penOn(BillDay), (QStringList{"2", "250"})) << "the bill's own day as it closed";
    EXPECT_EQ(penOn(ActDay), (QStringList{"3", "375"})) << "the change on its day";
}

// A GST purchase of its own day changed and then deleted on a later day: the register of
// its day keeps it as it stood; the act's day lists the change (what moved, the party
// after "CHANGED") and the delete (the bill as it stood, taken off) as bills of their own.
TEST_F(DayBooks, AGstPurchaseChangedAndDeletedLaterIsInTheRegisterOfEachDayAsTheBooksHoldIt)
{
    const auto save = [&](bool changed, bool loaded) {
        const Status s = inOneUnit([&](db::Tx& tx) {
            return status(saveTradingBill(tx, Year, gstChange(GstPurchase, "ACME TRADERS", changed, 1), from(1, loaded)));
        });
        ASSERT_TRUE(s) << s.error().toStdString();
    };
    const auto registerOf = [](const QDate& day) {
        RegisterFilter filter;
        filter.from = filter.to = day;
        filter.kind = RegisterKind::Purchase;
        const auto reg = gstRegister(db::data(), Year, filter);
        EXPECT_TRUE(reg.ok()) << reg.error().toStdString();
        QList<QStringList> rows;
        if (reg.ok())
            for (int r = 1; r < reg->rowCount() - 3; ++r)
                rows << reg->rowTexts(r).mid(0, 7);
        return rows;
    };
    save(false, false);
    // The bill's number column shows the supplier's bill number, none here.
    const QList<QStringList> ownDay = registerOf(BillDay);
    ASSERT_EQ(ownDay, (QList<QStringList>{{"02/06/2025", "", "ACME TRADERS", "", "PEN", "", "250.00"}}));

    save(true, true);
    const Status deleted = inOneUnit([](db::Tx& tx) { return deleteTradingBill(tx, GstPurchase, Year, 1, "MANAGER"); });
    ASSERT_TRUE(deleted) << deleted.error().toStdString();

    EXPECT_EQ(registerOf(BillDay), ownDay);
    EXPECT_EQ(registerOf(ActDay), (QList<QStringList>{{actDayShown, "", "CHANGED ACME TRADERS", "", "PEN", "", "250.00"},
                                                      {actDayShown, "", "DELETED ACME TRADERS", "", "PEN", "", "-500.00"}}));
    expectRegistersAsTheBooks("GstPurchase", {BillDay, ActDay});

    // The bill-wise register tells the same: party, gross and net of each act.
    const auto billWise = [](const QDate& day) {
        RegisterFilter filter;
        filter.from = filter.to = day;
        filter.kind = RegisterKind::Purchase;
        const auto reg = billTaxRegister(db::data(), Year, filter, {5, 12, 18, 28});
        EXPECT_TRUE(reg.ok()) << reg.error().toStdString();
        QList<QStringList> rows;
        if (reg.ok())
            for (const reporttable::Row& r : reg->table.rows)
                if (r.kind == reporttable::RowKind::Line && !r.cells.value(2).isEmpty())
                    rows << QStringList{r.cells[0], r.cells[1], r.cells[3], r.cells[10]};
        return rows;
    };
    EXPECT_EQ(billWise(BillDay), (QList<QStringList>{{"02/06/2025", "ACME TRADERS", "250.00", "250.00"}}));
    EXPECT_EQ(billWise(ActDay), (QList<QStringList>{{actDayShown, "CHANGED ACME TRADERS", "250.00", "250.00"},
                                                    {actDayShown, "DELETED ACME TRADERS", "-500.00", "-500.00"}}));
}

// The rows of the bill-wise purchase tax register of a period, at the four rates.
QList<reporttable::Row> billWisePurchases(const QDate& from, const QDate& to)
{
    RegisterFilter filter;
    filter.from = from;
    filter.to = to;
    filter.kind = RegisterKind::Purchase;
    const auto reg = billTaxRegister(db::data(), Year, filter, {5, 12, 18, 28});
    EXPECT_TRUE(reg.ok()) << reg.error().toStdString();
    return reg.valueOr({}).table.rows;
}

// A GST purchase line moved on a later day from 5 % to 12 %, its 18 % line kept: the
// bill-wise register of the change's day takes the 5 % tax off its own column and puts
// the 12 % tax under its column, whichever slot either rate sits in, leaves the gross
// and the 18 % pair that did not move blank, and its net is what the books moved; the
// register's screen, opened from the sale register, shows the same rows.
TEST_F(DayBooks, ABillWiseRowOfALaterRateChangeMovesEachRatesOwnColumn)
{
    const auto save = [&](const char* half, const char* whole, bool loaded) {
        testbills::TypedGstBill t = gstBill("ACME TRADERS");
        ItemRow& r = t.bill.items[0];
        r.cell[Cgst] = r.cell[Sgst] = r.line.CGST_RATE = r.line.SGST_RATE = half;
        r.cell[Igst] = r.line.TAXP = whole;
        ItemRow& kept = t.bill.items[1];
        kept = t.bill.items[0];
        kept.cell[Qty] = "1.00";
        kept.cell[Rate] = kept.cell[Amount] = kept.line.PR_EX_TX_AMT = money(100);
        kept.cell[Cgst] = kept.cell[Sgst] = kept.line.CGST_RATE = kept.line.SGST_RATE = "9";
        kept.cell[Igst] = kept.line.TAXP = "18";
        const Status s = inOneUnit([&](db::Tx& tx) {
            return status(saveTradingBill(tx, Year, testbills::read(t, GstPurchase), from(1, loaded)));
        });
        ASSERT_TRUE(s) << s.error().toStdString();
    };
    // The bills' rows and the TOTAL row, up to NET AMOUNT.
    const auto billWise = [](const QDate& day) {
        QList<QStringList> rows;
        for (const reporttable::Row& r : billWisePurchases(day, day))
            if (r.kind != reporttable::RowKind::Line || !r.cells.value(2).isEmpty())
                rows << r.cells.mid(0, 11);
        return rows;
    };
    const auto purchasesMoved = [&](const QDate& day) {
        QSqlQuery q(db::data());
        q.prepare("SELECT TOTAL(DEBIT) - TOTAL(CREDIT) FROM " + YearEnv::yt("LEDGER") + " WHERE LRDATE = ? AND NAME = ?");
        q.addBindValue(day.toString(Qt::ISODate));
        q.addBindValue(GstPurchase.account);
        EXPECT_TRUE(q.exec() && q.next());
        return money(q.value(0).toDouble());
    };
    save("2.5", "5", false);
    save("6", "12", true);
    // PEN 250: 12.50 at 5 %, 30.00 at 12 %; PEN 100: 18.00 at 18 %.
    const QList<QStringList> ownDay = billWise(BillDay);
    ASSERT_EQ(ownDay.size(), 2);
    EXPECT_EQ(ownDay[0],
              (QStringList{"02/06/2025", "ACME TRADERS", "1", "350.00", "5", "12.50", "", "", "18", "18.00", "380.50"}));
    const QList<QStringList> changeDay = billWise(ActDay);
    ASSERT_EQ(changeDay.size(), 2);
    EXPECT_EQ(changeDay[0], (QStringList{actDayShown, "CHANGED ACME TRADERS", "1", "", "5", "-12.50", "12", "30.00", "", "",
                                         "17.50"}));
    EXPECT_EQ(changeDay[1], (QStringList{"TOTAL", "", "", "0.00", "", "-12.50", "", "30.00", "", "0.00", "17.50"}));
    for (const QDate& day : {BillDay, ActDay}) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        const QList<QStringList> rows = billWise(day);
        EXPECT_EQ(money(rows.last().value(10).toDouble()), purchasesMoved(day));
    }

    // The sale register: the change's day typed, PURCHASE, BILL WISE TAX.
    registerTradingForms();
    auto* sale = showActive<FRMREG>();
    typeDate(sale->txtdt1, ActDay.toString("ddMMyyyy"));
    pressEnter(sale->txtdt1);
    typeDate(sale->TXTDT2, ActDay.toString("ddMMyyyy"));
    for (QWidget* button : {static_cast<QWidget*>(sale->Option7), static_cast<QWidget*>(sale->CMD_BL_TAX)}) {
        activate(sale);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    }
    auto* shown = static_cast<FRMBLTAX*>(forms().loaded(FRMBLTAX::Name));
    ASSERT_TRUE(shown && shown->isVisible());
    QStringList changedRow;
    for (int c = 0; c < 15; ++c)
        changedRow << shown->MF2->text(1, c);
    EXPECT_EQ(changedRow, (QStringList{actDayShown, "CHANGED ACME TRADERS", "1", "", "5", "-12.50", "12", "30.00", "", "",
                                       "17.50", "", "", "", ""}));
    forms().unloadAll();
}

// A year stored by version 17 kept each act's rows as JSON in DOC_STORY itself. The
// upgrade carries every snapshot into the story tables in one unit of work: one that
// fails after the carry leaves the year as it was, and the year it upgrades reads every
// register as before, its re-saves compared with the carried rows as with their own.
class StoriesOfVersion17 : public DayBooks
{
protected:
    // The year's stories as version 17 kept them: each act's counted lines as a JSON
    // array of objects and its totals row as an object (none without one), in their
    // stored order; a text none when blank. An object was made 40 columns at a time.
    void keepStoriesAsVersion17()
    {
        const QString story = YearEnv::yt("DOC_STORY");
        env.exec("ALTER TABLE " + story + " ADD COLUMN LINES TEXT");
        env.exec("ALTER TABLE " + story + " ADD COLUMN HEAD TEXT");
        const auto object = [](const QString& base, bool fixed) {
            const schema::Table* t = schema::yearTable(schema::storyTableName(base, fixed));
            QStringList parts, pairs;
            for (qsizetype i = schema::StoryKeyColumns; i < t->columns.size(); ++i) {
                pairs << QStringLiteral("'%1', %2").arg(t->columns[i].name, schema::quoted(t->columns[i].name));
                if (pairs.size() == 40 || i + 1 == t->columns.size()) {
                    parts << "json_object(" + pairs.join(", ") + ")";
                    pairs.clear();
                }
            }
            QString merged = parts.first();
            for (qsizetype i = 1; i < parts.size(); ++i)
                merged = QStringLiteral("json_patch(%1, %2)").arg(merged, parts[i]);
            return merged;
        };
        for (const schema::StoryKind& k : schema::storyKinds()) {
            const QString lines = schema::quoted(schema::yearName(Year, schema::storyTableName(k.lines, k.fixed)));
            const QString head = schema::quoted(schema::yearName(Year, schema::storyTableName(k.totals, k.fixed)));
            env.exec(QStringLiteral("UPDATE %1 SET LINES = (SELECT json_group_array(json(J)) FROM (SELECT %2 AS J FROM %3 "
                                    "WHERE ACT_ID = %1.rowid ORDER BY SEQ)), HEAD = (SELECT %4 FROM %5 WHERE ACT_ID = "
                                    "%1.rowid) WHERE KIND = '%6'")
                         .arg(story, object(k.lines, k.fixed), lines, object(k.totals, k.fixed), head, k.name()));
            env.exec("DROP TABLE " + lines);
            env.exec("DROP TABLE " + head);
        }
        env.exec("ALTER TABLE " + story + " DROP COLUMN PREV_ID");
        env.exec("PRAGMA user_version = 17");
    }

    // Every register of the bill's day, the act's day and both, row by row.
    QStringList registersRead()
    {
        QStringList out;
        for (const auto& [from, to] : {std::pair{BillDay, BillDay}, {ActDay, ActDay}, {BillDay, ActDay}}) {
            const hospital::RegisterPeriod period{from, to, numtext::boxText(from), numtext::boxText(to)};
            for (const bool opd : {true, false}) {
                db::Tx tx(db::data());
                const auto reg = opd ? hospital::opdRegister(tx, Year, period) : hospital::ipdRegister(tx, Year, period);
                EXPECT_TRUE(reg.ok()) << reg.error().toStdString();
                for (const hospital::RegisterBill& b : reg.valueOr({}).bills) {
                    QStringList row = b.cells;
                    for (qsizetype h = 0; h < b.amounts.size(); ++h)
                        if (b.amounts[h])
                            row << reg->heads[h] + "=" + hospital::registerAmountText(*b.amounts[h]);
                    for (const auto& after : b.afterTotal)
                        if (after)
                            row << hospital::registerAmountText(*after);
                    out << (opd ? "OPD " : "IPD ") + row.join(" | ") + " = " + hospital::registerAmountText(b.total);
                }
            }
            RegisterFilter filter;
            filter.from = from;
            filter.to = to;
            filter.kind = RegisterKind::Purchase;
            const auto gst = gstRegister(db::data(), Year, filter);
            EXPECT_TRUE(gst.ok()) << gst.error().toStdString();
            for (int r = 0; gst.ok() && r < gst->rowCount(); ++r)
                out << "GST " + gst->rowTexts(r).join(" | ");
            for (const reporttable::Row& r : billWisePurchases(from, to))
                out << "BILL " + r.cells.join(" | ");
        }
        return out;
    }
};

TEST_F(StoriesOfVersion17, EveryRegisterReadsTheSameRowsAfterTheUpgrade)
{
    const auto act = [&](const std::function<Status(db::Tx&)>& step) {
        const Status s = inOneUnit(step);
        ASSERT_TRUE(s) << s.error().toStdString();
    };
    const auto saveGst = [&](bool changed, qint64 n, bool loaded) {
        act([&](db::Tx& tx) {
            return status(saveTradingBill(tx, Year, gstChange(GstPurchase, "ACME TRADERS", changed, n), from(n, loaded)));
        });
    };
    // Each of the day's bills, then on the year's last day a change, a cancel and a delete.
    act([](db::Tx& tx) { return status(hospital::saveOpdBill(tx, Year, opdBill(false, 1), {})); });
    act([](db::Tx& tx) { return status(hospital::saveOpdBill(tx, Year, opdBill(false, 2), {})); });
    act([](db::Tx& tx) { return status(hospital::saveIpdBill(tx, Year, ipdBill(false, 1), {})); });
    saveGst(false, 1, false);
    saveGst(false, 2, false);
    act([](db::Tx& tx) { return status(hospital::saveOpdBill(tx, Year, opdBill(true, 1), from(1, true))); });
    act([](db::Tx& tx) { return hospital::cancelOpdBill(tx, Year, 2, db::employee(), "SUPERVISOR"); });
    act([](db::Tx& tx) { return hospital::cancelIpdBill(tx, Year, "ADMIN", 1); });
    saveGst(true, 1, true);
    act([](db::Tx& tx) { return deleteTradingBill(tx, GstPurchase, Year, 2, "MANAGER"); });
    const QStringList before = registersRead();
    for (const char* mark : {"CHANGED RAM", "CANCELLED RAM", "CANCEL SITA", "CHANGED ACME", "DELETED ACME"})
        EXPECT_TRUE(before.join("\n").contains(QLatin1String(mark))) << mark;
    const QString story = YearEnv::yt("DOC_STORY");
    const int acts = env.count(schema::yearName(Year, "DOC_STORY"));

    keepStoriesAsVersion17();
    const QList<QStringList> kept = env.rows(story);
    ASSERT_EQ(kept.size(), acts);
    EXPECT_TRUE(kept.first().join(" ").contains("\"ITEM\":\"CONSULTATION\""));

    // An upgrade that fails after the carry (a later step refused) leaves every snapshot
    // where version 17 kept it.
    upgrade::Target failing = upgrade::thisBuild();
    failing.version = upgrade::Version + 1;
    failing.steps.append({failing.version, [](db::Tx&) { return Status::failure("refused"); }});
    EXPECT_FALSE(upgrade::run(db::data(), failing).ok());
    EXPECT_EQ(upgrade::versionOf(db::data()).valueOr(0), 17);
    EXPECT_EQ(env.rows(story), kept);
    EXPECT_FALSE(db::tableExists(db::data(), schema::yearName(Year, "STORY_SALES")).valueOr(true));

    const Status upgraded = upgrade::run(db::data());
    ASSERT_TRUE(upgraded) << upgraded.error().toStdString();
    EXPECT_EQ(upgrade::versionOf(db::data()).valueOr(0), upgrade::Version);
    EXPECT_FALSE(db::columnsOf(db::data(), schema::yearName(Year, "DOC_STORY")).valueOr({}).contains("LINES"));
    EXPECT_EQ(registersRead(), before);

    // A bill saved again as it stands matches its carried snapshot: no act is added.
    saveGst(true, 1, true);
    act([](db::Tx& tx) { return status(hospital::saveOpdBill(tx, Year, opdBill(true, 1), from(1, true))); });
    EXPECT_EQ(env.count(schema::yearName(Year, "DOC_STORY")), acts);
    EXPECT_EQ(registersRead(), before);
}

// An act version 17 kept that the upgrade cannot carry (of a kind this build keeps no
// story of, a figure that is a text, or a snapshot that is no JSON) refuses the upgrade
// naming the act in words: its kind, the document, the act and its day, its row (and the
// column, the text and the line); the file stays at 17 as it was.
TEST_F(StoriesOfVersion17, AnActTheUpgradeCannotCarryIsNamedAndTheFileIsKept)
{
    const Status saved = inOneUnit([](db::Tx& tx) { return status(hospital::saveOpdBill(tx, Year, opdBill(false, 1), {})); });
    ASSERT_TRUE(saved) << saved.error().toStdString();
    keepStoriesAsVersion17();
    const QString story = YearEnv::yt("DOC_STORY");
    const QString table = schema::yearName(Year, "DOC_STORY");
    const QString kind = env.scalar("SELECT KIND FROM " + story + " WHERE rowid = 1").toString();
    const QString act = env.scalar("SELECT ACT FROM " + story + " WHERE rowid = 1").toString().trimmed();
    const QString day = numtext::boxText(BillDay);
    const QString lead = QStringLiteral("THE UPGRADE TO VERSION 18 WAS NOT MADE, THE FILE IS KEPT AS IT WAS: ");
    const QString named = "KIND \"" + kind + "\", DOCUMENT NO. 1, ACT \"" + act + "\" OF " + day + " (ROW 1 OF " + table + ")";
    const QString textWhere = lead + "THE SNAPSHOT OF %1 HOLDS A TEXT WHERE A NUMBER BELONGS: %2: " + named;
    const struct
    {
        QString change;
        QString refusal;
    } cases[] = {
        {"KIND = 'XRAY'", lead + table + " HOLDS THE STORY OF A DOCUMENT KIND THIS BUILD DOES NOT KNOW: KIND \"XRAY\", "
                              "DOCUMENT NO. 1, ACT \"" + act + "\" OF " + day + " (ROW 1 OF " + table + ")"},
        // A blank and a number written as a text pass: the text after them is named.
        {"LINES = json_set(LINES, '$[0].QTY', ' ', '$[0].RATE', ' 5.5 ', '$[1].QTY', '2', '$[1].TAX', '12x')",
         textWhere.arg("THE LINES (LINES)", "TAX \"12x\" IN LINE 2")},
        {"LINES = json_set(LINES, '$[1].TAX', 0), HEAD = json_set(HEAD, '$.gross', '1,500')",
         textWhere.arg("THE TOTALS (HEAD)", "gross \"1,500\"")},
        {"LINES = '[{\"ITEM\":'", lead + "THE SNAPSHOT OF THE LINES (LINES) IS NO JSON: KIND \"" + kind +
                                      "\", DOCUMENT NO. 1, ACT \"" + act + "\" OF " + day + " (ROW 1 OF " + table + ")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change.toStdString());
        env.exec("UPDATE " + story + " SET " + c.change + " WHERE rowid = 1");
        const QList<QStringList> kept = env.rows(story);
        const Status upgraded = upgrade::run(db::data());
        EXPECT_EQ(upgraded.error(), c.refusal);
        EXPECT_EQ(upgrade::versionOf(db::data()).valueOr(0), 17);
        EXPECT_EQ(env.rows(story), kept);
        // The kind put back for the next case.
        env.exec("UPDATE " + story + " SET KIND = '" + kind + "' WHERE rowid = 1");
    }
}

} // namespace everydate_test
