// Every document store guards its own document, whatever the caller checked: for each
// kind of document, a save over a copy that another desk (a second connection to the
// same file) changed, cancelled or deleted since it was loaded, a save dated outside the
// working year and one of 1e15 are refused with their message, and nothing is written:
// the document's tables and the LEDGER are the same, row for row, before and after.
// A re-save over the document as it stands is taken.
#include "accounts/master/account_store.h"
#include "accounts/vouchers/receipt_voucher.h"
#include "accounts/vouchers/voucher_store.h"
#include "common/document/docguard.h"
#include "core/numtext.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/tx.h"
#include "hospital/admission/admission_store.h"
#include "hospital/ipd/ipd_edit.h"
#include "hospital/ipd/ipd_save.h"
#include "hospital/ipd/ward_rates.h"
#include "hospital/opd/opd_save.h"
#include "hospital/receipts/receipt_save.h"
#include "masters/codes/master_tables.h"
#include "masters/hospital/charge_store.h"
#include "masters/hospital/department_store.h"
#include "masters/hospital/doctor_store.h"
#include "masters/hospital/ward_store.h"
#include "masters/trading/item_store.h"
#include "masters/trading/sundry_store.h"
#include "payroll/employees/emp_master.h"
#include "trading/counter/counter_sale.h"
#include "trading/counter/kot_store.h"
#include "trading/counter/older_return_store.h"
#include "trading/bill/bill_store.h"
#include "typedvatbill.h"
#include "typedgstbill.h"
#include "workingyear.h"
#include "years/year_store.h"
#include "yearenv.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace storeguard_test {

using namespace trading;

constexpr int Year = 4;
const QDate InYear(2025, 6, 2);
const QString OtherDesk = QStringLiteral("otherdesk");

QString money(double amount) { return QString::number(amount, 'f', 2); }

struct Case
{
    const char* name;
    docguard::Kind (*kind)();
    // The document of that main amount stored on the unit of work's connection: new, or
    // over the one it was loaded from.
    std::function<Status(db::Tx&, billnumber::LoadedFrom, const QDate&, double)> save;
    QStringList tables; // the document's tables; a leading "=" names a fixed one
    bool yearly = true;  // whether the working year holds its date
    // Another desk's step that closes the document for good (the SQL), and the word the
    // refusal of a save over it holds; none for the kinds closed only by a cancel mark.
    const char* closedAtOtherDesk = nullptr;
    const char* closedWord = nullptr;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

hospital::OpdBill opdBill(const QDate& date, double amount)
{
    hospital::OpdBill b;
    b.billNo = 1;
    b.date = date;
    b.name = "RAM O'NEIL";
    b.lines = {{"CONSULTATION", 1, money::Paise::fromRupees(amount), money::Paise::fromRupees(amount), 0}};
    b.paid = money::Paise::fromRupees(amount);
    b.payMode = "CASH";
    return b;
}

hospital::IpdBill ipdBill(const QDate& date, double amount)
{
    hospital::IpdBill b;
    b.billNo = "1";
    b.date = date;
    b.admissionDate = b.dischargeDate = date;
    b.ipdNo = "17";
    b.ward = "GENERAL";
    b.name = "SITA O'BRIEN";
    const money::Paise a = money::Paise::fromRupees(amount);
    b.lines = {{QDate(2025, 6, 1), "09:00", "BED CHARGE", 1, a, a, "3", "WARD"}};
    b.payMode = "CASH";
    return b;
}

// The voucher as the store takes it, past the screen's reading: the store guards it alone.
accounts::Voucher voucher(const QDate& date, const char* debit, const char* credit, double amount)
{
    const money::Paise a = money::Paise::fromRupees(amount);
    return {1, date, {{.side = "D", .account = debit, .debit = a}, {.side = "C", .account = credit, .credit = a}}};
}

Status status(const auto& result) { return result.status(); }

const accounts::VoucherYear VoucherYear{Year, yearStart(), yearEnd()};

// The first day after year 4 as keepYearFourOpen stretches it past today.
QDate dayAfterTheYear() { return years::financialYearOf(QDate::currentDate()).end.addDays(1); }

const Case Cases[] = {
    {"OpdBill", [] { return hospital::opdBillKind(Year); },
     [](db::Tx& tx, billnumber::LoadedFrom from, const QDate& d, double a) {
         return status(hospital::saveOpdBill(tx, Year, opdBill(d, a), from));
     },
     {"SALES", "DSALE"}},
    {"IpdBill", [] { return hospital::ipdBillKind(Year); },
     [](db::Tx& tx, billnumber::LoadedFrom from, const QDate& d, double a) {
         return status(hospital::saveIpdBill(tx, Year, ipdBill(d, a), from));
     },
     {"NFEE", "FEESALE"}},
    {"IpdBillEdit", [] { return hospital::ipdBillKind(Year); },
     [](db::Tx& tx, billnumber::LoadedFrom from, const QDate& d, double a) {
         if (!from.any())
             return status(hospital::saveIpdBill(tx, Year, ipdBill(d, a), from));
         return status(hospital::saveIpdEditBill(tx, Year, hospital::IpdEditBill{ipdBill(d, a), {}}, from));
     },
     {"NFEE", "FEESALE"}},
    {"Receipt", [] { return hospital::receiptKind(Year); },
     [](db::Tx& tx, billnumber::LoadedFrom from, const QDate& d, double a) {
         hospital::Receipt r;
         r.receiptNo = 1;
         r.date = d;
         r.name = "RAM O'NEIL";
         r.lines = {{"CASH", money::Paise::fromRupees(a), 0}};
         r.payMode = "CASH";
         r.payment = money::Paise::fromRupees(a);
         return status(hospital::saveReceipt(tx, Year, r, from));
     },
     {"RECEIVE", "DREC"}},
    {"PaymentVoucher", [] { return accounts::voucherGuardKind(accounts::paymentVoucher(), Year); },
     [](db::Tx& tx, billnumber::LoadedFrom from, const QDate& d, double a) {
         return status(accounts::saveVoucher(tx, accounts::paymentVoucher(), VoucherYear,
                                             voucher(d, "ACME TRADERS", "CASH", a), from));
     },
     {"PAYMENT"}},
    {"JournalVoucher", [] { return accounts::voucherGuardKind(accounts::journalVoucher(), Year); },
     [](db::Tx& tx, billnumber::LoadedFrom from, const QDate& d, double a) {
         return status(accounts::saveVoucher(tx, accounts::journalVoucher(), VoucherYear,
                                             voucher(d, "ACME STORES", "ACME TRADERS", a), from));
     },
     {"JOURNAL"}},
    {"ContraVoucher", [] { return accounts::voucherGuardKind(accounts::contraVoucher(), Year); },
     [](db::Tx& tx, billnumber::LoadedFrom from, const QDate& d, double a) {
         return status(accounts::saveVoucher(tx, accounts::contraVoucher(), VoucherYear,
                                             voucher(d, "STATE BANK", "CASH", a), from));
     },
     {"CONTRA"}},
    {"ReceiptVoucher", [] { return accounts::receiptVoucherGuardKind(Year); },
     [](db::Tx& tx, billnumber::LoadedFrom from, const QDate& d, double a) {
         accounts::ReceiptVoucher v;
         v.voucher = voucher(d, "CASH", "ACME STORES", a);
         return status(accounts::saveReceiptVoucher(tx, VoucherYear, v, from));
     },
     {"RECEIVE"}},
    {"GstPurchase", [] { return tradingGuardKind(GstPurchase, Year); },
     [](db::Tx& tx, billnumber::LoadedFrom from, const QDate& d, double a) {
         testbills::TypedGstBill b;
         b.proposedNo = 1;
         b.date = d;
         b.bill.taxClass = "CGST PURCHASE";
         b.bill.party = Party{"ACME TRADERS", "MAIN ROAD", "TOWN", "", "", "", "", "", "", "", ""};
         ItemRow& r = b.bill.items[0];
         r.cell[Description] = "PEN";
         r.cell[Qty] = "1.00";
         r.cell[Rate] = r.cell[Amount] = r.line.PR_EX_TX_AMT = money(a);
         return status(saveTradingBill(tx, Year, testbills::read(b, GstPurchase), from));
     },
     {"PUR", "PSUND", "DPUR"}},
    {"VatPurchase", [] { return tradingGuardKind(vatPurchase().store, Year); },
     [](db::Tx& tx, billnumber::LoadedFrom from, const QDate& d, double a) {
         BillDocument b = testbills::vatBill();
         b.proposedNo = 1;
         b.date = d;
         b.party() = Party{"ACME TRADERS", "MAIN ROAD", "TOWN", "", "", "", "", "", "", "", ""};
         testbills::setItems(b, vatItems({{"PAINT", "1", money(a), money(a), "0", ""}}));
         return status(saveTradingBill(tx, Year, b, from));
     },
     {"PUR", "DPUR"}},
    {"OlderPurchaseReturn", [] { return older::returnGuardKind(older::purchaseReturn()); },
     [](db::Tx& tx, billnumber::LoadedFrom from, const QDate& d, double a) {
         older::OlderReturn ret;
         ret.number = 1;
         ret.date = d;
         ret.party = "ACME STORES";
         ret.lines = {{1, "SOAP", 1, money::Paise::fromRupees(a), money::Paise::fromRupees(a), 0}};
         return status(older::saveReturn(tx, Year, older::purchaseReturn(), ret, from));
     },
     {"=PRR", "=DPRR"}},
    {"Admission", [] { return hospital::admissionKind(Year); },
     [](db::Tx& tx, billnumber::LoadedFrom from, const QDate& d, double a) {
         hospital::Admission adm;
         adm.ipdNo = "1";
         adm.date = d;
         adm.ward = "GENERAL";
         adm.doctor = "1 DR RAO";
         adm.name = "SITA O'BRIEN";
         adm.advance = money::Paise::fromRupees(a); // the advance
         return status(hospital::saveAdmission(tx, Year, adm, from.any(), from.mark()));
     },
     {"AGEN", "AGENO", "ACCOUNT"}},
};

// The kitchen's orders run across the years too; the counter bills them.
const Case KotCase{"Kot", [] { return kot::kotGuardKind(); },
                   [](db::Tx& tx, billnumber::LoadedFrom from, const QDate& d, double a) {
                       kot::KotOrder o{1, d, 1, "RAJU", "10:00:00", {{1, 0, "TEA", 1, money::Paise::fromRupees(a), money::Paise::fromRupees(a), 0}}};
                       return status(kot::saveKot(tx, o, from));
                   },
                   {"=KOT", "=TBL"},
                   false,
                   "UPDATE KOT SET BLR = 1, BILL_NO = 7 WHERE KOT_NO = 1",
                   "BILLED"};

// The counter's bills run across the years (no year holds their date): the other
// checks only.
const Case CounterCase{"CounterSale", [] { return counter::counterGuardKind(); },
                       [](db::Tx& tx, billnumber::LoadedFrom from, const QDate& d, double a) {
                           counter::CounterBill b{0, d, "10:00:00", 0, "ACME STORES", {}, {}};
                           b.lines = counter::linesOf({{"TEA", 1, money::Paise::fromRupees(a), money::Paise::fromRupees(a), 0}});
                           return status(counter::saveCounterBill(tx, b, from));
                       },
                       {"=COUNTER_SALES", "=COUNTER_DSALE"},
                       false};

class StoreGuard : public YearTest, public ::testing::WithParamInterface<Case>
{
public:
    StoreGuard()
    {
        keepYearFourOpen();
        env.exec("INSERT INTO \"4CCAT\"(CC_NAME) VALUES('CGST PURCHASE')");
        env.exec("INSERT INTO TBL (TBL_NO, TBL_NAME, BNR) VALUES (1, 'GARDEN', 0)");
        env.exec("INSERT INTO WTM (WT_NO, WT_NAME) VALUES (1, 'RAJU')");
        env.exec("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP) VALUES('ACME TRADERS', 'Sundry Creditors'), "
                 "('ACME STORES', 'Sundry Debtors'), ('CASH', 'Cash in Hands'), ('STATE BANK', 'Bank Accounts')");
        other = db::openConnection(OtherDesk, db::dataFilePath());
    }
    ~StoreGuard() override
    {
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(OtherDesk);
    }

    // The save in a unit of work of its own on that desk's connection, committed when taken.
    Status saveAt(QSqlDatabase desk, billnumber::LoadedFrom from, const QDate& date, double amount)
    {
        db::Tx tx(desk);
        if (!tx.ok())
            return tx.status();
        const Status s = GetParam().save(tx, from, date, amount);
        return s ? tx.commit() : s;
    }
    QByteArray mark() const { return docguard::storedMark(env.db(), GetParam().kind(), 1).valueOr({}); }
    // Another desk's change of the stored rows of document 1 by SQL, in every part.
    void atOtherDesk(const QString& sqlOfPart)
    {
        for (const docguard::Part& p : GetParam().kind().parts) {
            QSqlQuery q(other);
            const QString sql = sqlOfPart.arg(p.table.sqlName(), p.numberColumn);
            if (sql.contains(QLatin1String("SET")) && !db::columnsOf(other, p.table.name()).valueOr({}).contains("BREMARK", Qt::CaseInsensitive)
                && !db::columnsOf(other, p.table.name()).valueOr({}).contains("BL_REM", Qt::CaseInsensitive))
                continue;
            EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        }
    }

    // Every row of the document's tables and the LEDGER, in a stable order.
    QList<QStringList> rows() const
    {
        QList<QStringList> all;
        for (const QString& t : GetParam().tables + QStringList{"LEDGER", "DPUR"}) {
            const QString name = t.startsWith('=') ? schema::quoted(t.mid(1)) : YearEnv::yt(t.toLatin1().constData());
            QSqlQuery q(env.db());
            EXPECT_TRUE(q.exec("SELECT * FROM " + name)) << t.toStdString();
            QList<QStringList> table;
            while (q.next()) {
                QStringList row{t};
                const QSqlRecord r = q.record();
                for (int i = 0; i < r.count(); ++i)
                    row << r.fieldName(i) + "=" + (r.isNull(i) ? QStringLiteral("<null>") : r.value(i).toString());
                table << row;
            }
            std::sort(table.begin(), table.end());
            all += table;
        }
        return all;
    }

    QSqlDatabase other;
};

TEST_P(StoreGuard, WhatAnotherDeskChangedCancelledOrDeletedAndWhatLiesOutsideTheYearOrTheLimitIsRefused)
{
    const Case& c = GetParam();
    const QString what = c.kind().what;
    const bool yearly = c.yearly;
    ASSERT_TRUE(saveAt(env.db(), {}, InYear, 100).ok());
    const QByteArray loaded = mark();
    ASSERT_FALSE(loaded.isEmpty());

    // The other desk saves its own change first; this desk's copy is refused.
    const Status theirs = saveAt(other, billnumber::LoadedFrom(1), InYear, 150);
    ASSERT_TRUE(theirs.ok()) << theirs.error().toStdString();
    QList<QStringList> before = rows();
    Status s = saveAt(env.db(), billnumber::LoadedFrom(1, loaded), InYear, 100);
    EXPECT_TRUE(s.isRefusal());
    EXPECT_TRUE(s.error().contains(docguard::changedRefusal(what, 1))) << s.error().toStdString();
    EXPECT_EQ(rows(), before);
    // Loaded again, the document as it stands is saved.
    ASSERT_NE(mark(), loaded);
    s = saveAt(env.db(), billnumber::LoadedFrom(1, mark()), InYear, 150);
    ASSERT_TRUE(s.ok()) << s.error().toStdString();
    before = rows();

    // Dates outside the year and a figure beyond the limit, new and over the stored one.
    for (const billnumber::LoadedFrom& from : {billnumber::LoadedFrom(), billnumber::LoadedFrom(1, mark())}) {
        if (yearly)
            for (const QDate& d : {QDate(1900, 1, 1), QDate(9999, 12, 31), QDate(100, 1, 1), dayAfterTheYear()}) {
                s = saveAt(env.db(), from, d, 150);
                EXPECT_TRUE(s.isRefusal()) << d.toString(Qt::ISODate).toStdString() << " " << s.error().toStdString();
                EXPECT_TRUE(s.error().contains("DATE")) << s.error().toStdString();
                EXPECT_EQ(rows(), before) << d.toString(Qt::ISODate).toStdString();
            }
        s = saveAt(env.db(), from, InYear, 1e15);
        EXPECT_TRUE(s.isRefusal()) << s.error().toStdString();
        EXPECT_FALSE(s.error().isEmpty());
        // A refusal that quotes the figure quotes it as given, to the paisa.
        if (s.error().contains(QStringLiteral("BEYOND THE LARGEST AMOUNT"))) {
            EXPECT_TRUE(s.error().contains(" " + numtext::moneyText(money::Paise(100000000000000000LL)) + ","))
                << s.error().toStdString();
        }
        EXPECT_EQ(rows(), before);
    }

    // Cancelled at the other desk.
    const QByteArray standing = mark();
    if (!c.kind().cancelColumn.isEmpty()) {
        atOtherDesk("UPDATE %1 SET " + c.kind().cancelColumn + " = 'CANCEL' WHERE %2 = 1");
        before = rows();
        s = saveAt(env.db(), billnumber::LoadedFrom(1, standing), InYear, 150);
        EXPECT_TRUE(s.isRefusal());
        EXPECT_TRUE(s.error().contains("CANCELLED")) << s.error().toStdString();
        EXPECT_EQ(rows(), before);
    }
    // Closed for good at the other desk (billed).
    if (c.closedAtOtherDesk) {
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec(QLatin1String(c.closedAtOtherDesk)));
        before = rows();
        s = saveAt(env.db(), billnumber::LoadedFrom(1, standing), InYear, 150);
        EXPECT_TRUE(s.isRefusal());
        EXPECT_TRUE(s.error().contains(QLatin1String(c.closedWord))) << s.error().toStdString();
        EXPECT_EQ(rows(), before);
    }
    // Deleted at the other desk: the number is not filled again from the old copy.
    atOtherDesk("DELETE FROM %1 WHERE %2 = 1");
    before = rows();
    s = saveAt(env.db(), billnumber::LoadedFrom(1, standing), InYear, 150);
    EXPECT_TRUE(s.isRefusal());
    EXPECT_TRUE(s.error().contains("NO LONGER")) << s.error().toStdString();
    EXPECT_EQ(rows(), before);
}

// A unit of work refused at its start (another desk held the file past the wait) is
// handed to the store as a bench or a careless caller would: the store refuses at once
// in the unit's words (led by its own "NOT SAVED" where it leads every refusal) and
// writes nothing, new or over a stored document, even though
// the other desk has let go meanwhile and a unit of the store's own would go through.
TEST_P(StoreGuard, AUnitOfWorkThatDidNotBeginIsRefusedInItsWordsAndWritesNothing)
{
    const Case& c = GetParam();
    ASSERT_TRUE(saveAt(env.db(), {}, InYear, 100).ok());
    const QList<QStringList> before = rows();
    for (const billnumber::LoadedFrom& from : {billnumber::LoadedFrom(), billnumber::LoadedFrom(1, mark())}) {
        std::optional<db::Tx> holding(std::in_place, other);
        ASSERT_TRUE(holding->ok());
        db::Tx tx(env.db(), 50);
        ASSERT_FALSE(tx.ok());
        holding.reset();
        const Status s = c.save(tx, from, InYear, 150);
        EXPECT_TRUE(s.isRefusal()) << s.error().toStdString();
        EXPECT_EQ(s.reason(), db::RefusedBusy);
        EXPECT_TRUE(s.error().endsWith(db::AnotherDeskSaving)) << s.error().toStdString();
        EXPECT_EQ(tx.commit().error(), db::AnotherDeskSaving);
        EXPECT_EQ(rows(), before) << (from.any() ? "over the stored document" : "a new document");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDocumentKind, StoreGuard,
                         ::testing::Values(Cases[0], Cases[1], Cases[2], Cases[3], Cases[4], Cases[5], Cases[6],
                                           Cases[7], Cases[8], Cases[9], Cases[10], Cases[11], CounterCase,
                                           KotCase),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// ---- the masters ----

// Every write of a master's store, handed a unit of work that did not begin, refuses in
// the unit's words and writes nothing: a new entry, and a change or removal of the one
// stored first. A statement run past the database library's functions would land in
// autocommit here and leave half an entry.
struct MasterWrite
{
    const char* what;
    std::function<Status(db::Tx&)> write;
};
struct MasterCase
{
    const char* name;
    std::function<Status(db::Tx&)> seed; // the entry stored first, in a unit that began
    QList<MasterWrite> writes;
    QStringList tables; // the master's tables; a leading "=" names a fixed one
};
void PrintTo(const MasterCase& c, std::ostream* os) { *os << c.name; }

payroll::EmployeeEntry employee(const char* code, const char* name, const char* basic)
{
    return {code, name, "Teaching",
            payroll::typedPayFigures({{"BASIC", basic}, {"DA_amt", "0"}, {"TOTAL", basic}, {"HRA", "10"}}),
            " ", " ", "", ""};
}

accounts::Account account(const char* name, qint64 openingPaise)
{
    accounts::Account a;
    a.NAME = QLatin1String(name);
    a.AC_GROUP = QStringLiteral("Sundry Debtors");
    a.ADC = QStringLiteral("D");
    a.OP_BAL = cellreader::Taken<money::Paise>::of(money::Paise(openingPaise));
    return accounts::inStoredForm(a);
}

const MasterCase MasterCases[] = {
    {"ItemMaster",
     [](db::Tx& tx) { return status(masters::saveItem(tx, Year, {" ", "PEN", "", 12.5, 12}, {6, 6, {}})); },
     {{"a new item", [](db::Tx& tx) { return status(masters::saveItem(tx, Year, {" ", "INK", "", 20, 12}, {6, 6, {}})); }},
      {"a change",
       [](db::Tx& tx) {
           masters::ItemChange change;
           change.name = QStringLiteral("PEN");
           change.price = 15;
           return masters::updateItem(tx, Year, "PEN", change);
       }},
      {"a removal", [](db::Tx& tx) { return masters::deleteItem(tx, Year, "PEN"); }}},
     {"SCHEEM", "ACCOUNT"}},
    {"ChargeMaster", [](db::Tx& tx) { return status(masters::saveCharge(tx, Year, {7, "DRESSING", "Y", " ", 150, 0})); },
     {{"a new charge", [](db::Tx& tx) { return status(masters::saveCharge(tx, Year, {8, "PLASTER", "Y", " ", 90, 0})); }},
      {"a change",
       [](db::Tx& tx) { return status(masters::updateCharge(tx, Year, "DRESSING", "7", {7, "DRESSING", "Y", " ", 175, 0})); }},
      {"a removal", [](db::Tx& tx) { return masters::deleteCharge(tx, Year, "DRESSING"); }}},
     {"FEEN", "ACCOUNT"}},
    {"WardMaster", [](db::Tx& tx) { return status(masters::saveWard(tx, {5, "GENERAL"})); },
     {{"a new ward", [](db::Tx& tx) { return status(masters::saveWard(tx, {6, "PRIVATE"})); }},
      {"a rename", [](db::Tx& tx) { return masters::renameWard(tx, {5, "GENERAL WARD"}); }},
      {"a removal", [](db::Tx& tx) { return masters::deleteWard(tx, 5); }}},
     {"=TBL"}},
    {"WardRates",
     [](db::Tx& tx) {
         return hospital::saveWardRates(tx, Year, "GENERAL", {{"BED CHARGE", "N", money::Paise(50000), "DAILY", ""}});
     },
     {{"a new grid", [](db::Tx& tx) {
           return hospital::saveWardRates(tx, Year, "GENERAL", {{"BED CHARGE", "N", money::Paise(60000), "DAILY", ""}});
       }}},
     {"FEED"}},
    {"DepartmentMaster", [](db::Tx& tx) { return status(masters::saveDepartment(tx, {3, "KITCHEN", 0, "", ""})); },
     {{"a new department", [](db::Tx& tx) { return status(masters::saveDepartment(tx, {4, "LAUNDRY", 0, "", ""})); }},
      {"a change", [](db::Tx& tx) { return masters::updateDepartment(tx, {3, "KITCHENS", 0, "", ""}); }},
      {"a removal", [](db::Tx& tx) { return masters::deleteDepartment(tx, 3); }}},
     {"=WTM"}},
    {"SundryMaster", [](db::Tx& tx) { return status(masters::saveSundry(tx, Year, {7, "PACKING", "Additive", "Percentage", 5})); },
     {{"a new sundry",
       [](db::Tx& tx) { return status(masters::saveSundry(tx, Year, {8, "CARTAGE", "Additive", "Absolute", 50})); }},
      {"a change", [](db::Tx& tx) { return masters::updateSundry(tx, Year, {7, "PACKING", "Additive", "Percentage", 6}); }},
      {"a removal", [](db::Tx& tx) { return masters::deleteSundry(tx, Year, 7); }}},
     {"SUBM"}},
    {"CodedMaster",
     [](db::Tx& tx) {
         return status(masters::insertCoded(tx, masters::casteTable(), Year, 2, masters::Numbering::AsGiven,
                                            {{"CC_NAME", "GENERAL"}}));
     },
     {{"a new entry",
       [](db::Tx& tx) {
           return status(masters::insertCoded(tx, masters::casteTable(), Year, 3, masters::Numbering::AsGiven,
                                              {{"CC_NAME", "OTHER"}}));
       }},
      {"a change",
       [](db::Tx& tx) { return masters::updateByCode(tx, masters::casteTable(), Year, 2, {{"CC_NAME", "OPEN"}}); }},
      {"a removal", [](db::Tx& tx) { return masters::deleteByCode(tx, masters::casteTable(), Year, 2); }}},
     {"CCAT"}},
    {"DoctorMaster", [](db::Tx& tx) { return masters::saveDoctors(tx, {{"1", "DR RAO", "300"}}); },
     {{"the list written anew",
       [](db::Tx& tx) { return masters::saveDoctors(tx, {{"1", "DR RAO", "300"}, {"2", "DR IYER", "250"}}); }}},
     {"=DNMK"}},
    {"AccountMaster", [](db::Tx& tx) { return accounts::saveAccount(tx, Year, account("ACME CLINIC", 0), {}); },
     {{"a new account", [](db::Tx& tx) { return accounts::saveAccount(tx, Year, account("ACME LABS", 0), {}); }},
      {"a change and rename",
       [](db::Tx& tx) { return accounts::saveAccount(tx, Year, account("ACME CLINICS", 150000), "ACME CLINIC"); }}},
     {"ACCOUNT", "LEDGER"}},
    {"EmployeeMaster", [](db::Tx& tx) { return payroll::addEmployee(tx, employee("1", "SUNITA", "20000")); },
     {{"a new employee", [](db::Tx& tx) { return payroll::addEmployee(tx, employee("2", "MEENA", "18000")); }},
      {"a change", [](db::Tx& tx) { return payroll::updateEmployee(tx, employee("1", "SUNITA", "21000")); }},
      {"a removal", [](db::Tx& tx) { return payroll::deleteEmployee(tx, 1); }}},
     {"=EMPMAST", "=EMPMSAT"}},
};

class MasterGuard : public YearTest, public ::testing::WithParamInterface<MasterCase>
{
public:
    MasterGuard()
    {
        setWorkingYear();
        other = db::openConnection(OtherDesk, db::dataFilePath());
    }
    ~MasterGuard() override
    {
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(OtherDesk);
    }
    QList<QStringList> rows() const
    {
        QList<QStringList> all;
        for (const QString& t : GetParam().tables)
            all += env.rows(t.startsWith('=') ? schema::quoted(t.mid(1)) : YearEnv::yt(t.toLatin1().constData()));
        return all;
    }
    QSqlDatabase other;
};

TEST_P(MasterGuard, AUnitOfWorkThatDidNotBeginIsRefusedInItsWordsAndWritesNothing)
{
    const MasterCase& c = GetParam();
    {
        db::Tx tx(env.db());
        ASSERT_TRUE(tx.ok());
        const Status seeded = c.seed(tx);
        ASSERT_TRUE(seeded.ok()) << seeded.error().toStdString();
        ASSERT_TRUE(tx.commit().ok());
    }
    const QList<QStringList> before = rows();
    ASSERT_FALSE(before.isEmpty());
    for (const MasterWrite& w : c.writes) {
        std::optional<db::Tx> holding(std::in_place, other);
        ASSERT_TRUE(holding->ok());
        db::Tx tx(env.db(), 50);
        ASSERT_FALSE(tx.ok());
        holding.reset();
        const Status s = w.write(tx);
        EXPECT_TRUE(s.isRefusal()) << w.what << ": " << (s.ok() ? "written" : s.error().toStdString());
        EXPECT_EQ(s.reason(), db::RefusedBusy) << w.what;
        EXPECT_TRUE(s.error().endsWith(db::AnotherDeskSaving)) << w.what << ": " << s.error().toStdString();
        EXPECT_EQ(tx.commit().error(), db::AnotherDeskSaving) << w.what;
        EXPECT_EQ(rows(), before) << w.what;
    }
    // The same writes in a unit that began are taken: the refusals above are the unit's.
    for (const MasterWrite& w : c.writes) {
        db::Tx tx(env.db());
        const Status s = w.write(tx);
        EXPECT_TRUE(s.ok()) << w.what << ": " << s.error().toStdString();
        tx.rollback();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMaster, MasterGuard, ::testing::ValuesIn(MasterCases),
                         [](const ::testing::TestParamInfo<MasterCase>& info) { return std::string(info.param.name); });

} // namespace storeguard_test
