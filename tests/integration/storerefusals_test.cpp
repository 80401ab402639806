// Every document and master store refuses every figure its screen refuses, in words,
// and writes nothing: each store is handed its document as its screen hands it, one
// figure changed to a bad one, either as the clerk typed it (through the reader the
// screen reads that box or cell with) or as a number past the reader (as any caller
// that builds the document may hand it). The store's tables, the LEDGER and the bills a
// receipt pays are the same, row for row, before and after; the save is a refusal,
// never a success. Each store takes its document with its own good figures.
#include "accounts/master/account_store.h"
#include "accounts/vouchers/receipt_voucher.h"
#include "accounts/vouchers/voucher_store.h"
#include "common/grid/cellread.h"
#include "db/schema.h"
#include "db/tx.h"
#include "hospital/admission/admission_store.h"
#include "hospital/ipd/ipd_save.h"
#include "hospital/ipd/ward_rates.h"
#include "hospital/lab/lab_store.h"
#include "hospital/opd/opd_save.h"
#include "hospital/receipts/receipt_save.h"
#include "masters/hospital/charge_store.h"
#include "masters/hospital/doctor_store.h"
#include "masters/trading/item_store.h"
#include "masters/trading/sundry_store.h"
#include "payroll/employees/emp_master.h"
#include "payroll/salary/salary_save.h"
#include "trading/bill/bill_store.h"
#include "trading/counter/counter_sale.h"
#include "trading/counter/kot_store.h"
#include "trading/counter/older_return_store.h"
#include "trading/registers/register_admin.h"
#include "trading/vat/vat_bill.h"
#include "typedgstbill.h"
#include "typedvatbill.h"
#include "workingyear.h"
#include "yearenv.h"

#include <functional>
#include <gtest/gtest.h>

namespace storerefusals_test {

using cellreader::Typed;
using money::Paise;

constexpr int Year = YearEnv::Year;
const QDate InYear(2025, 6, 2);

// How the bad figure reaches the store.
enum class Hand {
    Typed,  // as the clerk typed it, read by the screen's own reader for that box
    Number, // as a number, past the reader
};

// The one figure a case changes: the box or cell (`slot`), its text, and how it is handed.
struct Handed
{
    Handed(QString s, QString t, Hand how) : slot(std::move(s)), text(std::move(t)), hand(how) {}
    // The good figures of every box.
    static Handed good() { return {QStringLiteral("none"), {}, Hand::Typed}; }
    QString slot;
    QString text;
    Hand hand = Hand::Typed;
    // The first refusal a reader gave: the screen stops there and hands the store nothing.
    mutable QString refused;

    bool changes(const char* s) const { return slot == QLatin1String(s); }
    // The text the box holds: the case's where it changes this box, else the good one.
    QString textOf(const char* s, const char* good) const { return changes(s) ? text : QLatin1String(good); }
    // The figure as a number past any reader: grouping and a "%" dropped, as a caller
    // that builds the document by hand would take it.
    static double loose(QString t)
    {
        t.remove(QLatin1Char(','));
        t.remove(QLatin1Char('%'));
        return t.trimmed().toDouble();
    }
    bool past(const char* s) const { return changes(s) && hand == Hand::Number; }
    // The box's figure: read by its reader as the screen reads it, or the number.
    double figure(const char* s, const char* good, const QString& what, Typed how = Typed::Unsigned) const
    {
        const QString t = textOf(s, good);
        if (past(s))
            return loose(t);
        const cellreader::Reading r = cellreader::read(t, what, how);
        if (!r.ok() && refused.isEmpty())
            refused = r.refusal;
        // A refused figure stops the screen before the store (handedOn): it counts 0 here.
        const Result<double> f = r.figure();
        return f ? *f : 0.0;
    }
    Paise money(const char* s, const char* good, const QString& what, Typed how = Typed::Unsigned) const
    {
        return Paise::fromRupees(figure(s, good, what, how));
    }
    // A reader's refusal of a line built by a screen's own line reader.
    template <class T>
    std::optional<T> taken(const Result<T>& read) const
    {
        if (read)
            return *read;
        if (refused.isEmpty())
            refused = read.error();
        return std::nullopt;
    }
    // The store's outcome, or the reader's refusal when the screen stopped first.
    Status handedOn(const std::function<Status()>& store) const
    {
        return refused.isEmpty() ? store() : Status::refusal(refused);
    }
};

Status status(const auto& result) { return result.status(); }

// ---- the hospital's stores ----

Status opd(db::Tx& tx, const Handed& h)
{
    hospital::OpdBill b;
    b.billNo = 2;
    b.date = InYear;
    b.name = QStringLiteral("RAM O'NEIL");
    b.payMode = QStringLiteral("CASH");
    const QString qty = h.textOf("QTY", "1"), rate = h.textOf("RATE", "100"), amount = h.textOf("AMOUNT", "100");
    if (h.hand == Hand::Typed) {
        if (const auto line = h.taken(hospital::OpdLine::read("CONSULTATION", qty, rate, amount, "0")))
            b.lines = {*line};
    } else {
        b.lines = {{"CONSULTATION", Handed::loose(qty), Paise::fromRupees(Handed::loose(rate)),
                    Paise::fromRupees(Handed::loose(amount)), 0}};
    }
    b.discountPercent = h.figure("DISC", "0", "DISCOUNT %", Typed::Discount);
    b.paid = h.money("PAID", "100", "PAYMENT", Typed::Payment);
    b.extra = h.money("EXTRA", "0", "EXTRA AMOUNT");
    return h.handedOn([&] { return status(hospital::saveOpdBill(tx, Year, b, {})); });
}

Status ipd(db::Tx& tx, const Handed& h)
{
    hospital::IpdBill b;
    b.billNo = QStringLiteral("1");
    b.date = b.admissionDate = b.dischargeDate = InYear;
    b.ipdNo = QStringLiteral("17");
    b.ward = QStringLiteral("GENERAL");
    b.name = QStringLiteral("SITA O'BRIEN");
    b.payMode = QStringLiteral("CASH");
    b.lines = {{QDate(2025, 6, 1), "09:00", "BED CHARGE", h.figure("QTY", "1", "QTY/UNIT", Typed::Quantity),
                h.money("RATE", "100", "RATE"), h.money("AMOUNT", "100", "AMOUNT"), "3", "WARD"}};
    b.discountPercent = h.figure("DISC", "0", "Disc %", Typed::Discount);
    return h.handedOn([&] { return status(hospital::saveIpdBill(tx, Year, b, {})); });
}

Status lab(db::Tx& tx, const Handed& h)
{
    hospital::LabBill b;
    b.billNo = 1;
    b.date = InYear;
    b.ref = QStringLiteral("1");
    b.name = QStringLiteral("RAM O'NEIL");
    b.age = QStringLiteral("30");
    QStringList cells(hospital::LabColumns);
    cells[hospital::TEST_NAME] = QStringLiteral("CBC");
    cells[hospital::QTY] = h.textOf("QTY", "1");
    cells[hospital::RATE] = h.textOf("RATE", "200");
    cells[hospital::AMOUNT] = h.textOf("AMOUNT", "200");
    if (const auto line = h.taken(hospital::LabLine::read(cells))) {
        b.lines = {*line};
        if (h.past("QTY"))
            b.lines[0].qty = Handed::loose(cells[hospital::QTY]);
        if (h.past("RATE"))
            b.lines[0].rate = Paise::fromRupees(Handed::loose(cells[hospital::RATE]));
        if (h.past("AMOUNT"))
            b.lines[0].amount = Paise::fromRupees(Handed::loose(cells[hospital::AMOUNT]));
    }
    b.discount = h.money("DISCOUNT", "0", "DISCOUNT");
    b.charge = h.money("CHARGE", "0", "COLLECTION CHARGE");
    b.paid = h.money("PAID", "200", "AMOUNT PAID");
    return h.handedOn([&] { return status(hospital::saveLabBill(tx, b, hospital::LabNumber::Proposed)); });
}

Status receipt(db::Tx& tx, const Handed& h)
{
    hospital::Receipt r;
    r.receiptNo = 1;
    r.date = InYear;
    r.name = QStringLiteral("RAM O'NEIL");
    r.payMode = QStringLiteral("CASH");
    const QString amount = h.textOf("AMOUNT", "100");
    const QString bill = h.textOf("BILL", "");
    if (h.past("AMOUNT"))
        r.lines = {{"CASH", Paise::fromRupees(Handed::loose(amount)), bill.toLongLong()}};
    else if (const auto line = h.taken(hospital::ReceiptLine::read("CASH", amount, bill)))
        r.lines = {*line};
    // The footer's payment follows the lines, as the screen's does.
    r.payment = r.lines.isEmpty() ? Paise() : r.lines[0].amount;
    r.discountPercent = h.figure("DISC", "0", "DISCOUNT %", Typed::Discount);
    return h.handedOn([&] { return status(hospital::saveReceipt(tx, Year, r, {})); });
}

// ---- the vouchers ----

const accounts::VoucherYear VoucherYear{Year, yearStart(), yearEnd()};

accounts::Voucher voucher(const Handed& h, const char* debit, const char* credit)
{
    const Paise d = h.money("AMOUNT", "100", "DEBIT");
    const Paise c = h.money("AMOUNT", "100", "CREDIT");
    return {1, InYear, {{.side = "D", .account = debit, .debit = d}, {.side = "C", .account = credit, .credit = c}}};
}

Status paymentVoucher(db::Tx& tx, const Handed& h)
{
    const accounts::Voucher v = voucher(h, "ACME TRADERS", "CASH");
    return h.handedOn([&] { return status(accounts::saveVoucher(tx, accounts::paymentVoucher(), VoucherYear, v, {})); });
}
Status journalVoucher(db::Tx& tx, const Handed& h)
{
    const accounts::Voucher v = voucher(h, "ACME STORES", "ACME TRADERS");
    return h.handedOn([&] { return status(accounts::saveVoucher(tx, accounts::journalVoucher(), VoucherYear, v, {})); });
}
Status contraVoucher(db::Tx& tx, const Handed& h)
{
    const accounts::Voucher v = voucher(h, "STATE BANK", "CASH");
    return h.handedOn([&] { return status(accounts::saveVoucher(tx, accounts::contraVoucher(), VoucherYear, v, {})); });
}
Status receiptVoucher(db::Tx& tx, const Handed& h)
{
    accounts::ReceiptVoucher v;
    v.voucher = voucher(h, "CASH", "ACME STORES");
    return h.handedOn([&] { return status(accounts::saveReceiptVoucher(tx, VoucherYear, v, {})); });
}

// ---- the trading bills ----

using namespace trading;

// The bill as the screen's readers read its cells, its first line's figure replaced by
// the number where the case hands it past them (TAX is a VAT line's rate).
BillDocument pastTheReaders(const BillDocument& b, const Handed& h)
{
    if (h.hand != Hand::Number)
        return b;
    BillLines lines = b.lines();
    BillLine& l = lines.items.at(0);
    const double n = Handed::loose(h.text);
    if (h.past("QTY"))
        l.qty = n;
    if (h.past("RATE"))
        l.rate = Paise::fromRupees(n);
    if (h.past("AMOUNT"))
        l.amount = Paise::fromRupees(n);
    if (h.past("CGST") || h.past("TAX"))
        l.cgstRate = n;
    if (h.past("SGST"))
        l.sgstRate = n;
    if (h.past("TAX"))
        l.igstRate = n;
    return testbills::withLines(b, std::move(lines));
}

// A GST bill's line as its cells hold it.
Status gst(db::Tx& tx, const Handed& h, const TradingKind& kind, const char* taxClass, const char* party)
{
    testbills::TypedGstBill t;
    t.proposedNo = 1;
    t.date = InYear;
    t.bill.taxClass = QLatin1String(taxClass);
    t.bill.party = Party{party, "MAIN ROAD", "TOWN", "", "", "", "", "", "", "", ""};
    ItemRow& r = t.bill.items[0];
    r.cell[Description] = QStringLiteral("PEN");
    r.cell[Qty] = h.textOf("QTY", "2");
    r.cell[Rate] = h.textOf("RATE", "50.25");
    r.cell[Amount] = h.textOf("AMOUNT", "100.50");
    r.line.PR_EX_TX_AMT = r.cell[Amount];
    r.cell[Cgst] = h.textOf("CGST", "6");
    r.cell[Sgst] = h.textOf("SGST", "6");
    return status(saveTradingBill(tx, Year, pastTheReaders(testbills::read(t, kind), h), {}));
}
Status gstPurchase(db::Tx& tx, const Handed& h) { return gst(tx, h, GstPurchase, "CGST PURCHASE", "ACME TRADERS"); }
Status gstSalesReturn(db::Tx& tx, const Handed& h) { return gst(tx, h, GstSalesReturn, "CGST PURCHASE", "ACME STORES"); }

Status vat(db::Tx& tx, const Handed& h, const VatKind& kind)
{
    BillDocument b = testbills::vatBill();
    b.proposedNo = 1;
    b.date = InYear;
    b.party() = Party{"ACME TRADERS", "MAIN ROAD", "TOWN", "", "", "", "", "", "", "", ""};
    testbills::setItems(b, vatItems({{"PAINT", h.textOf("QTY", "2"), h.textOf("RATE", "50.25"),
                                      h.textOf("AMOUNT", "100.50"), h.textOf("TAX", "5"), ""}}));
    testbills::setEntry(b, {.disc = h.textOf("DISC", "0"), .cst = h.textOf("VAT", "0"), .freightSign = "+",
                            .freight = h.textOf("FREIGHT", "0")});
    return status(saveTradingBill(tx, Year, pastTheReaders(testbills::ofKind(b, kind), h), {}));
}
Status vatPurchaseBill(db::Tx& tx, const Handed& h) { return vat(tx, h, vatPurchase()); }
Status vatSaleReturnBill(db::Tx& tx, const Handed& h) { return vat(tx, h, vatSaleReturn()); }

// A counter's, a kitchen order's or an older return's one line as its grid reads it.
struct GridFigures
{
    double qty = 0;
    Paise rate, amount;
    double tax = 0;
};
GridFigures gridLine(const Handed& h)
{
    return {h.figure("QTY", "2", "QTY", Typed::Quantity), h.money("RATE", "12.50", "RATE"),
            h.money("AMOUNT", "25.00", "AMOUNT"), h.figure("TAX", "5", "TAX", Typed::Percent)};
}
older::Percents percents(const Handed& h)
{
    return {h.figure("DISC", "0", "Disc %", Typed::Discount), h.figure("VAT", "0", "Vat %", Typed::Percent)};
}

Status counterSale(db::Tx& tx, const Handed& h)
{
    const GridFigures g = gridLine(h);
    counter::CounterBill b{0, InYear, "10:00:00", 0, "ACME STORES", {}, percents(h)};
    b.lines = counter::linesOf({{"TEA", g.qty, g.rate, g.amount, g.tax}});
    return h.handedOn([&] { return status(counter::saveCounterBill(tx, b, {})); });
}

Status kitchenOrder(db::Tx& tx, const Handed& h)
{
    const GridFigures g = gridLine(h);
    const kot::KotOrder o{1, InYear, 1, "RAJU", "10:00:00", {{1, 0, "TEA", g.qty, g.rate, g.amount, g.tax}}};
    return h.handedOn([&] { return status(kot::saveKot(tx, o, {})); });
}

Status olderReturn(db::Tx& tx, const Handed& h)
{
    const GridFigures g = gridLine(h);
    older::OlderReturn r;
    r.number = 1;
    r.date = InYear;
    r.party = QStringLiteral("ACME STORES");
    r.lines = {{1, "SOAP", g.qty, g.rate, g.amount, g.tax}};
    r.percents = percents(h);
    return h.handedOn([&] { return status(older::saveReturn(tx, Year, older::purchaseReturn(), r, {})); });
}

// ---- the salary month ----

// One employee's row of the month as the salary grid's cells read it.
Status salaryRow(db::Tx& tx, const Handed& h)
{
    payroll::EmployeeMonth e;
    e.code = 1;
    e.name = QStringLiteral("SUNITA");
    e.days = 30;
    e.workDays = h.figure("WORKDAYS", "30", "WORK DAYS", Typed::Days);
    e.basic = e.totalBasic = e.monthBasic = Paise::wholeRupees(20000);
    e.hraRate = h.figure("HRA", "10", "HRA %", Typed::Percent);
    e.claRate = h.figure("CLA", "5", "CLA %", Typed::Percent);
    e.others = h.money("OTHERS", "0", "OTHER ALLOWANCE");
    e.incomeTax = h.money("INCOMETAX", "0", "INCOME TAX");
    const payroll::SalaryMonthSave month{{cellreader::Taken<qint64>::of(2025), QStringLiteral("June"), 0}, {e}};
    return h.handedOn([&] { return status(payroll::saveSalaryMonth(tx, month)); });
}

// ---- masters with figures ----

Status chargeMaster(db::Tx& tx, const Handed& h)
{
    const masters::Charge c{7, "DRESSING", "Y", " ", h.figure("PRICE", "150", "PRICE"), 0};
    return h.handedOn([&] { return status(masters::saveCharge(tx, Year, c)); });
}

Status wardRates(db::Tx& tx, const Handed& h)
{
    const QList<hospital::WardRate> grid{{"BED CHARGE", "N", h.money("AMOUNT", "500", "AMOUNT"), "DAILY", ""}};
    return h.handedOn([&] { return hospital::saveWardRates(tx, Year, QStringLiteral("GENERAL"), grid); });
}

Status itemMaster(db::Tx& tx, const Handed& h)
{
    const double cgst = h.figure("CGST", "6", "CGST %", Typed::Percent);
    const masters::Item item{" ", "PEN", "", h.figure("PRICE", "12.50", "PRICE"),
                             h.figure("TAX", "12", "TAX", Typed::Percent)};
    const masters::ItemRates rates{cgst, h.figure("SGST", "6", "SGST %", Typed::Percent), {}};
    return h.handedOn([&] { return status(masters::saveItem(tx, Year, item, rates)); });
}

Status sundryMaster(db::Tx& tx, const Handed& h)
{
    const masters::Sundry s{7, "PACKING", "Additive", "Percentage",
                            h.figure("VALUE", "5", "SUNDRY DEFAULT VALUE", Typed::PercentOrAmount)};
    return h.handedOn([&] { return status(masters::saveSundry(tx, Year, s)); });
}

// The doctor master's charge, the account master's opening balance and the employee
// master's pay figures come as the boxes' texts or their readings: the stores judge
// them, or hand a refused reading's words on.
Status doctorMaster(db::Tx& tx, const Handed& h)
{
    const QString charge = h.past("CHARGE") ? numtext::everyDigit(Handed::loose(h.text)) : h.textOf("CHARGE", "300");
    return masters::saveDoctors(tx, {{"1", "DR RAO", charge}});
}

Status accountMaster(db::Tx& tx, const Handed& h)
{
    accounts::Account a;
    a.NAME = QStringLiteral("ACME CLINIC");
    a.AC_GROUP = QStringLiteral("Sundry Debtors");
    a.ADC = QStringLiteral("D");
    a.OP_BAL = h.past("OPBAL") ? cellreader::Taken<Paise>::of(Paise::fromRupees(Handed::loose(h.text)))
                               : accounts::openingBalanceTyped(h.textOf("OPBAL", "1500"));
    return accounts::saveAccount(tx, Year, accounts::inStoredForm(a), {});
}

Status employeeMaster(db::Tx& tx, const Handed& h)
{
    payroll::EmployeeEntry e{"2", "MEENA", "Teaching",
                             payroll::typedPayFigures({{"BASIC", "20000"}, {"DA_amt", "0"}, {"TOTAL", "20000"},
                                                       {"HRA", h.textOf("HRA", "2000")}}),
                             " ", " ", "", ""};
    if (h.past("HRA"))
        e.numbers[3].second = cellreader::Taken<Paise>::of(Paise::fromRupees(Handed::loose(h.text)));
    return payroll::addEmployee(tx, e);
}

// The admission's advance as its box's reader read it, its bed as the bed box's reading
// and its marks (a hidden box a load fills) as the text.
Status admission(db::Tx& tx, const Handed& h)
{
    hospital::Admission a;
    a.ipdNo = QStringLiteral("1");
    a.date = InYear;
    a.ward = QStringLiteral("GENERAL");
    a.doctor = QStringLiteral("1 DR RAO");
    a.name = QStringLiteral("SITA O'BRIEN");
    a.bed = cellreader::read(h.textOf("BED", "3"), hospital::BedBox, Typed::Single);
    if (h.past("BED"))
        a.bed = {Handed::loose(h.text), {}, h.text};
    a.marks = h.textOf("MARKS", "");
    a.advance = h.money("ADVANCE", "500", hospital::AdvanceBox);
    return h.handedOn([&] { return status(hospital::saveAdmission(tx, Year, a, false)); });
}

// The register's settings: the report percent and the tax every item takes, each handed
// as its box holds it (the store reads the texts), or as the number past any reader.
Status registerSettings(db::Tx& tx, const Handed& h)
{
    const auto text = [&](const char* slot, const char* good) {
        return h.past(slot) ? numtext::everyDigit(Handed::loose(h.text)) : h.textOf(slot, good);
    };
    return saveRegisterSettings(tx, Year, text("PERCENT", "55"), QStringLiteral("Boss7"), text("VAT", "5"));
}

// ---- the table ----

struct Store
{
    const char* name;
    Status (*save)(db::Tx&, const Handed&);
    QStringList tables; // the rows it writes; a leading "=" names a fixed table
};

const Store Opd{"Opd", opd, {"SALES", "DSALE", "LEDGER"}};
const Store Ipd{"Ipd", ipd, {"NFEE", "FEESALE", "LEDGER"}};
const Store Lab{"Lab", lab, {"=SALES", "=DSALE"}};
const Store ReceiptStore{"Receipt", receipt, {"RECEIVE", "DREC", "DSALE", "LEDGER"}};
const Store Payment{"PaymentVoucher", paymentVoucher, {"PAYMENT", "LEDGER"}};
const Store Journal{"JournalVoucher", journalVoucher, {"JOURNAL", "LEDGER"}};
const Store Contra{"ContraVoucher", contraVoucher, {"CONTRA", "LEDGER"}};
const Store ReceiptVoucherStore{"ReceiptVoucher", receiptVoucher, {"RECEIVE", "LEDGER"}};
const Store GstBuy{"GstPurchase", gstPurchase, {"PUR", "PSUND", "DPUR", "LEDGER"}};
const Store GstReturn{"GstSalesReturn", gstSalesReturn, {"SRR", "DSRR", "LEDGER"}};
const Store VatBuy{"VatPurchase", vatPurchaseBill, {"PUR", "DPUR", "LEDGER"}};
const Store VatReturn{"VatSalesReturn", vatSaleReturnBill, {"SRR", "DSRR", "LEDGER"}};
const Store Counter{"CounterSale", counterSale, {"=COUNTER_SALES", "=COUNTER_DSALE", "LEDGER"}};
const Store Kot{"KitchenOrder", kitchenOrder, {"=KOT"}};
const Store OlderReturnStore{"OlderPurchaseReturn", olderReturn, {"=PRR", "=DPRR", "LEDGER"}};
const Store Charge{"ChargeMaster", chargeMaster, {"FEEN"}};
const Store ItemStore{"ItemMaster", itemMaster, {"SCHEEM", "ACCOUNT"}};
const Store WardStore{"WardRates", wardRates, {"FEED"}};
const Store SundryStore{"SundryMaster", sundryMaster, {"SUBM"}};
const Store Salary{"SalaryRow", salaryRow, {"=EMPMAST", "=pay"}};
const Store DoctorStore{"DoctorMaster", doctorMaster, {"=DNMK"}};
const Store AccountStore{"AccountMaster", accountMaster, {"ACCOUNT"}};
const Store EmployeeStore{"EmployeeMaster", employeeMaster, {"=EMPMAST"}};
const Store AdmissionStore{"Admission", admission, {"AGEN", "AGENO", "ACCOUNT"}};
const Store RegisterSettings{"RegisterSettings", registerSettings, {"=RPT", "SCHEEM_F"}};

const Store* const Stores[] = {&Opd,  &Ipd,    &Lab,     &ReceiptStore, &Payment,          &Journal,
                               &Contra, &ReceiptVoucherStore, &GstBuy, &GstReturn, &VatBuy, &VatReturn,
                               &Counter, &Kot, &OlderReturnStore, &Charge, &WardStore, &ItemStore, &SundryStore, &Salary,
                               &DoctorStore, &AccountStore, &EmployeeStore, &AdmissionStore, &RegisterSettings};

struct Case
{
    const Store* store;
    const char* slot;
    const char* text;
    Hand hand;
    const char* kind;  // for the name: what is wrong with the figure
    const char* words; // a part of the refusal, or none
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.store->name << " " << c.slot << " \"" << c.text << "\""; }

// The bad figures of a box by what it holds. A money box that takes 0 (a discount
// amount, a payment); one that must be above 0; a quantity; a percent; a line's amount
// that must be its quantity at its rate.
enum class Holds { Money, MoneyAbove0, Quantity, Percent, LineAmount };

QList<Case> badFigures(const Store* s, const char* slot, Holds holds)
{
    QList<Case> out;
    const auto both = [&](const char* text, const char* kind, const char* words) {
        out << Case{s, slot, text, Hand::Typed, kind, words} << Case{s, slot, text, Hand::Number, kind, words};
    };
    const auto typed = [&](const char* text, const char* kind, const char* words) {
        out << Case{s, slot, text, Hand::Typed, kind, words};
    };
    if (holds == Holds::LineAmount) {
        // 2 x 50.25 is 100.50 (1 x 100 and 2 x 12.50 likewise are no 10.00).
        both("10.00", "NotQtyTimesRate", nullptr);
        return out;
    }
    both("-50.25", "Negative", "BELOW 0");
    typed("12x", "Text", "12x");
    typed("1e3", "Exponent", "1e3");
    if (holds == Holds::Percent) {
        both("150", "PercentAbove100", "100");
        both("99,99,99,99,999.99", "Huge", nullptr);
        return out;
    }
    if (holds == Holds::Quantity) {
        both("0.001", "PastTwoDecimals", nullptr);
        both("0", "Zero", nullptr);
        both("99,99,99,99,999.99", "Huge", nullptr);
        return out;
    }
    typed("0.001", "PastThePaisa", "0.001");
    if (holds == Holds::MoneyAbove0) {
        both("0", "Zero", nullptr);
        typed("", "Empty", nullptr);
    }
    return out;
}

QList<Case> allCases()
{
    QList<Case> c;
    c << badFigures(&Opd, "QTY", Holds::Quantity) << badFigures(&Opd, "RATE", Holds::MoneyAbove0)
      << badFigures(&Opd, "AMOUNT", Holds::MoneyAbove0) << badFigures(&Opd, "AMOUNT", Holds::LineAmount)
      << badFigures(&Opd, "DISC", Holds::Percent) << badFigures(&Opd, "PAID", Holds::Money)
      << badFigures(&Opd, "EXTRA", Holds::Money);
    // The IPD bill's amount box is the clerk's own over the quantity at the rate.
    c << badFigures(&Ipd, "RATE", Holds::Money) << badFigures(&Ipd, "AMOUNT", Holds::MoneyAbove0)
      << badFigures(&Ipd, "DISC", Holds::Percent);
    for (const Case& q : badFigures(&Ipd, "QTY", Holds::Quantity))
        if (q.hand == Hand::Typed || QLatin1String(q.kind) != QLatin1String("Zero"))
            c << q;
    c << badFigures(&Lab, "QTY", Holds::Money) << badFigures(&Lab, "RATE", Holds::Money)
      << badFigures(&Lab, "AMOUNT", Holds::MoneyAbove0) << badFigures(&Lab, "DISCOUNT", Holds::Money)
      << badFigures(&Lab, "CHARGE", Holds::Money) << badFigures(&Lab, "PAID", Holds::Money);
    c << badFigures(&ReceiptStore, "AMOUNT", Holds::MoneyAbove0) << badFigures(&ReceiptStore, "DISC", Holds::Percent);
    for (const Store* v : {&Payment, &Journal, &Contra, &ReceiptVoucherStore})
        c << badFigures(v, "AMOUNT", Holds::MoneyAbove0);
    for (const Store* b : {&GstBuy, &GstReturn})
        c << badFigures(b, "QTY", Holds::Quantity) << badFigures(b, "RATE", Holds::MoneyAbove0)
          << badFigures(b, "AMOUNT", Holds::LineAmount) << badFigures(b, "CGST", Holds::Percent)
          << badFigures(b, "SGST", Holds::Percent);
    for (const Store* b : {&VatBuy, &VatReturn}) {
        c << badFigures(b, "QTY", Holds::Quantity) << badFigures(b, "RATE", Holds::MoneyAbove0)
          << badFigures(b, "AMOUNT", Holds::LineAmount) << badFigures(b, "TAX", Holds::Percent)
          << badFigures(b, "DISC", Holds::Percent) << badFigures(b, "VAT", Holds::Percent)
          << badFigures(b, "FREIGHT", Holds::Money);
    }
    for (const Store* b : {&Counter, &Kot, &OlderReturnStore})
        c << badFigures(b, "QTY", Holds::Quantity) << badFigures(b, "RATE", Holds::MoneyAbove0)
          << badFigures(b, "AMOUNT", Holds::LineAmount) << badFigures(b, "TAX", Holds::Percent);
    for (const Store* b : {&Counter, &OlderReturnStore})
        c << badFigures(b, "DISC", Holds::Percent) << badFigures(b, "VAT", Holds::Percent);
    c << badFigures(&Salary, "HRA", Holds::Percent) << badFigures(&Salary, "CLA", Holds::Percent)
      << badFigures(&Salary, "OTHERS", Holds::Money) << badFigures(&Salary, "INCOMETAX", Holds::Money)
      << Case{&Salary, "WORKDAYS", "-1", Hand::Typed, "Negative", "BELOW 0"}
      << Case{&Salary, "WORKDAYS", "-1", Hand::Number, "Negative", "BELOW 0"};
    c << badFigures(&ItemStore, "PRICE", Holds::Money) << badFigures(&ItemStore, "TAX", Holds::Percent)
      << badFigures(&ItemStore, "CGST", Holds::Percent) << badFigures(&ItemStore, "SGST", Holds::Percent);
    c << badFigures(&Charge, "PRICE", Holds::Money) << badFigures(&WardStore, "AMOUNT", Holds::Money)
      << badFigures(&SundryStore, "VALUE", Holds::Percent);
    c << badFigures(&DoctorStore, "CHARGE", Holds::Money) << badFigures(&AccountStore, "OPBAL", Holds::Money)
      << badFigures(&EmployeeStore, "HRA", Holds::Money) << badFigures(&AdmissionStore, "ADVANCE", Holds::Money);
    // A bed is a whole number its column holds in single precision; the marks box, one
    // a load fills, is read whole ("12A" is no 12).
    c << Case{&AdmissionStore, "BED", "12x", Hand::Typed, "Text", "12x"}
      << Case{&AdmissionStore, "BED", "99999999999", Hand::Number, "PastSingle", nullptr}
      << Case{&AdmissionStore, "MARKS", "12A", Hand::Typed, "Text", "12A"}
      << Case{&AdmissionStore, "MARKS", "abc", Hand::Typed, "Letters", "abc"};
    // The register's settings read their texts themselves, naming the text refused.
    for (const char* slot : {"PERCENT", "VAT"})
        for (const Case& b : badFigures(&RegisterSettings, slot, Holds::Percent))
            c << Case{b.store, b.slot, b.text, b.hand, b.kind, QLatin1String(b.kind) == QLatin1String("Negative") ? b.text : b.words};
    // A receipt's line pays a bill beyond its dues (asked on the screen), never past the
    // largest amount a document holds.
    c << Case{&ReceiptStore, "BILL+AMOUNT", "9,99,99,99,99,999.99", Hand::Typed, "BillPaidPastTheLargestAmount",
              "LARGEST AMOUNT"};
    return c;
}

class StoreTest : public YearTest
{
public:
    StoreTest()
    {
        setWorkingYear();
        env.exec("INSERT INTO \"4CCAT\"(CC_NAME) VALUES('CGST PURCHASE')");
        env.exec("INSERT INTO TBL (TBL_NO, TBL_NAME, BNR) VALUES (1, 'GARDEN', 0)");
        env.exec("INSERT INTO WTM (WT_NO, WT_NAME) VALUES (1, 'RAJU')");
        env.exec("INSERT INTO EMPMAST (EMP_CODE, EMP_NAME, basic) VALUES (1, 'SUNITA', 20000)");
        env.exec("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP) VALUES('ACME TRADERS', 'Sundry Creditors'), "
                 "('ACME STORES', 'Sundry Debtors'), ('CASH', 'Cash in Hands'), ('STATE BANK', 'Bank Accounts')");
        // The OPD bill a receipt pays.
        db::Tx tx(env.db());
        const Status s = opd(tx, Handed::good());
        EXPECT_TRUE(s.ok()) << s.error().toStdString();
        EXPECT_TRUE(tx.commit().ok());
    }

    // Every row of the tables, every column, in the order written.
    QList<QStringList> rows(const QStringList& tables) const
    {
        QList<QStringList> all;
        for (const QString& t : tables)
            all += env.rows(t.startsWith('=') ? schema::quoted(t.mid(1)) : YearEnv::yt(t.toLatin1().constData()));
        return all;
    }

    // The save in a unit of work of its own, committed when the store took it.
    Status save(const Store& s, const Handed& h)
    {
        db::Tx tx(env.db());
        if (!tx.ok())
            return tx.status();
        const Status saved = s.save(tx, h);
        return saved ? tx.commit() : saved;
    }
};

class StoreRefusals : public StoreTest, public ::testing::WithParamInterface<Case>
{};

TEST_P(StoreRefusals, EveryBadFigureIsRefusedInWordsAndWritesNothing)
{
    const Case& c = GetParam();
    const Handed h{QLatin1String(c.slot), QLatin1String(c.text), c.hand};
    const QList<QStringList> before = rows(c.store->tables);
    // The bill a receipt of the largest amount pays is the stored OPD bill 2.
    Status s = QLatin1String(c.slot) == QLatin1String("BILL+AMOUNT")
                   ? [&] {
                         db::Tx tx(env.db());
                         hospital::Receipt r;
                         r.receiptNo = 1;
                         r.date = InYear;
                         r.name = QStringLiteral("RAM O'NEIL");
                         r.payMode = QStringLiteral("CASH");
                         const auto line = hospital::ReceiptLine::read("CASH", c.text, "2");
                         if (!line)
                             return line.status();
                         r.lines = {*line};
                         r.payment = line->amount;
                         const Status saved = status(hospital::saveReceipt(tx, Year, r, {}));
                         return saved ? tx.commit() : saved;
                     }()
                   : save(*c.store, h);
    EXPECT_TRUE(s.isRefusal()) << c.store->name << " took " << c.slot << " \"" << c.text << "\": "
                               << (s.ok() ? "saved" : s.error().toStdString());
    EXPECT_FALSE(s.error().trimmed().isEmpty());
    if (c.words) {
        EXPECT_TRUE(s.error().contains(QLatin1String(c.words))) << s.error().toStdString();
    }
    EXPECT_EQ(rows(c.store->tables), before);
}

INSTANTIATE_TEST_SUITE_P(EveryStoreEveryBadFigure, StoreRefusals, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             QString n = QLatin1String(info.param.store->name) + QLatin1Char('_')
                                         + QString::fromLatin1(info.param.slot).remove(QLatin1Char('+'))
                                         + QLatin1Char('_') + QLatin1String(info.param.kind)
                                         + (info.param.hand == Hand::Typed ? "_Typed" : "_Number");
                             return n.toStdString();
                         });

// The table's refusals are the bad figure's: each store takes its document with its
// own good figures, and writes its rows.
class StoreTakes : public StoreTest, public ::testing::WithParamInterface<const Store*>
{};

TEST_P(StoreTakes, TheGoodFiguresOfTheTable)
{
    const Store& s = *GetParam();
    const QList<QStringList> before = rows(s.tables);
    const Status saved = save(s, Handed::good());
    ASSERT_TRUE(saved.ok()) << s.name << ": " << saved.error().toStdString();
    EXPECT_NE(rows(s.tables), before);
}

INSTANTIATE_TEST_SUITE_P(EveryStore, StoreTakes, ::testing::ValuesIn(Stores),
                         [](const ::testing::TestParamInfo<const Store*>& info) { return std::string(info.param->name); });

} // namespace storerefusals_test
