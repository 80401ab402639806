// The stocked first start: its masters and documents stored through the stores' own
// entry points, the salary month and the report card typed by keys on their screens.
#include "stocked.h"

#include "accounts/master/account_store.h"
#include "accounts/posting/posting.h"
#include "accounts/vouchers/receipt_voucher.h"
#include "accounts/vouchers/voucher_store.h"
#include "app/frmmm.h"
#include "common/firm/appstate.h"
#include "common/grid/entrygrid.h"
#include "db/database.h"
#include "db/installsettings.h"
#include "db/tx.h"
#include "formdriver.h"
#include "hospital/admission/admission_store.h"
#include "hospital/admission/discharge_store.h"
#include "hospital/ipd/ipd_save.h"
#include "hospital/lab/lab_store.h"
#include "hospital/opd/opd_save.h"
#include "hospital/receipts/receipt_save.h"
#include "masters/hospital/charge_store.h"
#include "masters/hospital/department_store.h"
#include "masters/hospital/doctor_store.h"
#include "masters/trading/item_store.h"
#include "masters/trading/sundry_store.h"
#include "masters/codes/master_store.h"
#include "masters/codes/master_tables.h"
#include "masters/hospital/ward_store.h"
#include "platform/forms/formregistry.h"
#include "sweepwalk.h"
#include "trading/bill/bill_store.h"
#include "trading/counter/counter_sale.h"
#include "trading/counter/kot_store.h"
#include "trading/counter/older_return_store.h"
#include "typedgstbill.h"
#include "typedvatbill.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

using namespace sweepwalk;
using namespace trading;

namespace {

// The database files of a first start.
const QStringList StockedFiles = {QStringLiteral("EMPLOYEE.db"), QStringLiteral("EMPL.db")};

// Stores one document in a unit of work of its own; a refusal fails the test, naming it.
template <class Save> void storedOnce(const char* what, Save save)
{
    db::Tx tx(db::data());
    ASSERT_TRUE(tx.ok()) << what;
    const Status s = save(tx);
    ASSERT_TRUE(s.ok()) << what << ": " << s.error().toStdString();
    ASSERT_TRUE(tx.commit().ok()) << what;
}

Status status(const auto& result) { return result.status(); }

// The masters the documents name: the parties, the cash and the bank, the tax classes, a
// dining table, a ward, a waiter, the doctors, the charges and the items.
void storeMasters(int year)
{
    storedOnce("the accounts", [&](db::Tx& tx) {
        for (const auto& [name, group] : {std::pair{"ACME TRADERS", "Sundry Creditors"}, {"ACME STORES", "Sundry Debtors"},
                                          {"CASH", "Cash in Hands"}, {"STATE BANK", "Bank Accounts"}}) {
            accounts::Account a;
            a.NAME = QLatin1String(name);
            a.AC_GROUP = QLatin1String(group);
            a.ADD1 = QStringLiteral("MAIN ROAD");
            if (const Status s = accounts::saveAccount(tx, year, a, QString()); !s)
                return s;
        }
        return Status::success();
    });
    // A code-and-name master's entries, numbered from 1 as listed.
    const auto coded = [year](const masters::MasterTable& table, const QStringList& names) {
        return [table, names, year](db::Tx& tx) {
            int code = 0;
            for (const QString& name : names)
                if (const Status s = status(masters::insertCoded(tx, table, year, ++code, masters::Numbering::AsGiven,
                                                                 {{table.nameColumn, name}}));
                    !s)
                    return s;
            return Status::success();
        };
    };
    storedOnce("the tax classes", coded(masters::casteTable(), {"CGST PURCHASE", "CGST SALE"}));
    storedOnce("the payment types", coded(masters::paymentTypeTable(), {"ADVANCE", "CASH"}));
    storedOnce("the dining table", [&](db::Tx& tx) { return status(masters::saveWard(tx, {1, QStringLiteral("GARDEN")})); });
    storedOnce("the ward", [&](db::Tx& tx) { return status(masters::saveWard(tx, {2, QStringLiteral("GENERAL")})); });
    storedOnce("the waiter", [&](db::Tx& tx) { return status(masters::saveDepartment(tx, {1, QStringLiteral("RAJU"), 0, {}, {}})); });
    storedOnce("the doctors", [&](db::Tx& tx) {
        return masters::saveDoctors(tx, {{QStringLiteral("1"), QStringLiteral("DR RAO"), QStringLiteral("300")},
                                         {QStringLiteral("2"), QStringLiteral("DR SEN"), QStringLiteral("500")}});
    });
    storedOnce("the charges", [&](db::Tx& tx) {
        qint64 code = 0;
        for (const auto& [name, price] : {std::pair{"CONSULTATION", 500.0}, {"DRESSING", 75.5}, {"BED CHARGE", 1500.0}}) {
            masters::Charge c;
            c.code = ++code;
            c.name = QLatin1String(name);
            c.primary = QStringLiteral("Y");
            c.department = QStringLiteral(" ");
            c.price = price;
            if (const Status s = status(masters::saveCharge(tx, year, c)); !s)
                return s;
        }
        return Status::success();
    });
    // The lab's one test, priced for each patient type.
    storedOnce("the lab test", [&](db::Tx& tx) {
        return db::insert(tx, db::TableRef::fixed(QStringLiteral("BNMK")),
                          {{QStringLiteral("TEST_NAME"), QStringLiteral("CBC")}, {QStringLiteral("TEST_CODE"), QStringLiteral("B100")},
                           {QStringLiteral("price"), 250.0}, {QStringLiteral("price_CGS"), 200.0},
                           {QStringLiteral("PRICE_LAB"), 150.0}, {QStringLiteral("DSHORT_DES"), QStringLiteral("CBC")},
                           {QStringLiteral("TS_CODE"), QStringLiteral("TS")}, {QStringLiteral("GS_CODE"), QStringLiteral("GS")},
                           {QStringLiteral("TS_TYPE"), QStringLiteral("TT")}, {QStringLiteral("T_CODE"), 7},
                           {QStringLiteral("dline"), 2}, {QStringLiteral("TEST_HEADING"), QStringLiteral("HEAD")},
                           {QStringLiteral("TEST_GROUP"), QStringLiteral("BLOOD")},
                           {QStringLiteral("TEST_GROUP_CODE"), QStringLiteral("3")},
                           {QStringLiteral("TEST_PLACE"), QStringLiteral("INSIDE")}});
    });
    // The items the bills name, each sold by the box of ten pieces as well as by the piece.
    storedOnce("the items", [&](db::Tx& tx) {
        int code = 0;
        for (const auto& [name, price] : {std::pair{"PEN", 12.5}, {"PAD", 40.0}, {"PAINT", 500.0}, {"BRUSH", 20.5},
                                          {"SOAP", 25.0}, {"OIL", 120.5}, {"TEA", 15.0}, {"COFFEE", 25.0}}) {
            const masters::Item item{QString::number(++code), QLatin1String(name), QString(), price, 18};
            if (const Status s = status(masters::saveItem(tx, year, item, {9, 9, QStringLiteral("9608")},
                                                          {QStringLiteral("BOX"), QStringLiteral("PCS"), 10}));
                !s)
                return s;
        }
        return Status::success();
    });
    // A bill sundry, so that an empty sundry line has an entry it could take unseen.
    storedOnce("the sundry", [&](db::Tx& tx) {
        return status(masters::saveSundry(
            tx, year, {1, QStringLiteral("PACKING"), QStringLiteral("Additive"), QStringLiteral("Percentage"), 5}));
    });
}

// One document of every kind, number 1 each, dated `day` in the working year; or only
// the kind `only` names, under `number`, in the state `state` where its maker has one.
void storeDocuments(int year, const QDate& day, const char* only = nullptr, qint64 number = 1,
                    StockedState state = StockedState::AsFirst)
{
    const auto stored = [only](const char* what, auto save) {
        if (!only || std::strcmp(only, what) == 0)
            storedOnce(what, save);
    };
    const accounts::VoucherYear vyear{year, app().YearStart, app().YearEnd};
    const auto voucher = [&](const char* debit, const char* credit, double amount) {
        const money::Paise a = money::Paise::fromRupees(amount);
        return accounts::Voucher{number, day, {{.side = "D", .account = debit, .debit = a}, {.side = "C", .account = credit, .credit = a}}};
    };
    stored("the OPD bill", [&](db::Tx& tx) {
        hospital::OpdBill b;
        b.billNo = number;
        b.date = day;
        b.name = QStringLiteral("RAM O'NEIL");
        b.lines = {{"CONSULTATION", "1", "500.00", "500.00", ""}, {"DRESSING", "2", "75.50", "151.00", ""}};
        b.paid = money::Paise::fromRupees(651);
        b.payMode = QStringLiteral("CASH");
        b.user = QStringLiteral("ADMIN");
        if (state == StockedState::OnCredit) {
            // Every optional box of the patient filled, nothing paid.
            b.ageSex = QStringLiteral("40 M");
            b.address1 = QStringLiteral("LAKE ROAD");
            b.address2 = QStringLiteral("WARD 4");
            b.address3 = QStringLiteral("TOWN");
            b.mobile = QStringLiteral("9830012345");
            b.weight = QStringLiteral("62");
            b.bloodPressure = QStringLiteral("120/80");
            // The doctor as the list shows him, serial and name; his fee is the first line.
            b.doctor = QStringLiteral("1 DR RAO");
            b.lines = {{accounts::Consultancy, "1", "300.00", "300.00", ""}, {"DRESSING", "2", "75.50", "151.00", ""}};
            b.remarks = QStringLiteral("REVIEW IN A WEEK");
            // The footer proposes the cash account: a bill on credit keeps it, and pays 0.
            b.paid = money::Paise();
        } else if (state == StockedState::ByBank) {
            b.paid = money::Paise::fromRupees(300);
            b.payMode = QStringLiteral("STATE BANK");
        }
        return status(hospital::saveOpdBill(tx, year, b, {}));
    });
    stored("the payment voucher", [&](db::Tx& tx) {
        accounts::Voucher v = voucher("ACME TRADERS", "CASH", 300);
        if (state == StockedState::SeveralLines) {
            // Two debits paid from the cash and the bank.
            const money::Paise a = money::Paise::fromRupees(200), b = money::Paise::fromRupees(100);
            v.lines = {{.side = "D", .account = "ACME TRADERS", .debit = a},
                       {.side = "D", .account = "ACME STORES", .debit = b},
                       {.side = "C", .account = "CASH", .credit = a},
                       {.side = "C", .account = "STATE BANK", .credit = b}};
        }
        return status(accounts::saveVoucher(tx, accounts::paymentVoucher(), vyear, v, {}));
    });
    stored("the journal voucher", [&](db::Tx& tx) {
        return status(accounts::saveVoucher(tx, accounts::journalVoucher(), vyear, voucher("ACME STORES", "ACME TRADERS", 120), {}));
    });
    stored("the contra voucher", [&](db::Tx& tx) {
        return status(accounts::saveVoucher(tx, accounts::contraVoucher(), vyear, voucher("STATE BANK", "CASH", 1000), {}));
    });
    stored("the receipt voucher", [&](db::Tx& tx) {
        accounts::ReceiptVoucher v;
        v.voucher = voucher("CASH", "ACME STORES", 250);
        return status(accounts::saveReceiptVoucher(tx, vyear, v, {}));
    });
    stored("the GST purchase", [&](db::Tx& tx) {
        testbills::TypedGstBill b;
        b.proposedNo = number;
        b.date = day;
        b.bill.taxClass = QStringLiteral("CGST PURCHASE");
        b.bill.party = Party{"ACME TRADERS", "MAIN ROAD", "TOWN", "", "", "", "", "", "", "", ""};
        const auto line = [](ItemRow& r, const char* item, const char* qty, const char* rate, const char* amount) {
            r.cell[Description] = item;
            r.cell[Qty] = qty;
            r.cell[Rate] = rate;
            r.cell[Amount] = r.line.PR_EX_TX_AMT = amount;
            // The rates before and after the line's discount and before tax, as the
            // screen fills them from the rate typed.
            r.line.BFD_RATE = r.line.AFD_RATE = r.line.PR_EX_TX = rate;
        };
        line(b.bill.items[0], "PEN", "10.00", "12.50", "125.00");
        line(b.bill.items[1], "PAD", "2.00", "40.00", "80.00");
        b.payAccount = QStringLiteral("CASH");
        b.payment = 205;
        if (state == StockedState::OnCredit) {
            // Bought on credit: no payment mode, nothing paid, the whole bill owed.
            b.payAccount.clear();
            b.payment = 0;
        }
        return status(saveTradingBill(tx, year, testbills::read(b, GstPurchase), {}));
    });
    const Party creditor{"ACME TRADERS", "MAIN ROAD", "TOWN", "", "", "", "", "", "", "", ""};
    const Party debtor{"ACME STORES", "MAIN ROAD", "", "", "", "", "", "", "GSTIN-ACME", "", ""};
    const auto gstBill = [&](const char* taxClass, const Party& party) {
        testbills::TypedGstBill b;
        b.proposedNo = number;
        b.date = day;
        b.bill.taxClass = QLatin1String(taxClass);
        b.bill.party = party;
        ItemRow& r = b.bill.items[0];
        r.cell[Description] = "PEN";
        r.cell[Qty] = "4.00";
        r.cell[Rate] = "12.50";
        r.cell[Amount] = r.line.PR_EX_TX_AMT = "50.00";
        r.line.BFD_RATE = r.line.AFD_RATE = r.line.PR_EX_TX = "12.50";
        b.payAccount = QStringLiteral("CASH");
        b.payment = 50;
        return b;
    };
    stored("the GST purchase return", [&](db::Tx& tx) {
        return status(saveTradingBill(tx, year, testbills::read(gstBill("CGST PURCHASE", creditor), GstPurchaseReturn), {}));
    });
    stored("the GST sales return", [&](db::Tx& tx) {
        return status(saveTradingBill(tx, year, testbills::read(gstBill("CGST SALE", debtor), GstSalesReturn), {}));
    });
    const auto vatBill = [&](const Party& party) {
        BillDocument b = testbills::vatBill();
        b.proposedNo = number;
        b.date = day;
        b.party() = party;
        testbills::setItems(b, vatItems({{"PAINT", "2", "500.00", "1,000.00", "5", ""}, {"BRUSH", "3", "20.50", "61.50", "5", ""}}));
        // Freight added: a new bill opens with the sign "-".
        testbills::setEntry(b, {QStringLiteral("0"), QString(), QStringLiteral("+"), QStringLiteral("64.85")});
        b.payAccount = QStringLiteral("CASH");
        return b;
    };
    stored("the VAT purchase", [&](db::Tx& tx) { return status(saveTradingBill(tx, year, testbills::ofKind(vatBill(creditor), vatPurchase()), {})); });
    stored("the VAT sales return", [&](db::Tx& tx) { return status(saveTradingBill(tx, year, testbills::ofKind(vatBill(debtor), vatSaleReturn()), {})); });
    stored("the VAT purchase return", [&](db::Tx& tx) { return status(saveTradingBill(tx, year, testbills::ofKind(vatBill(creditor), vatPurchaseReturn()), {})); });
    const auto olderReturn = [&](const char* party) {
        older::OlderReturn ret;
        ret.number = number;
        ret.date = day;
        ret.party = QLatin1String(party);
        ret.lines = {{1, "SOAP", 2, money::Paise(2500), money::Paise(5000), 0}, {2, "OIL", 1, money::Paise(12050), money::Paise(12050), 0}};
        return ret;
    };
    stored("the older purchase return", [&](db::Tx& tx) {
        return status(older::saveReturn(tx, year, older::purchaseReturn(), olderReturn("ACME STORES"), {}));
    });
    stored("the older sales return", [&](db::Tx& tx) {
        return status(older::saveReturn(tx, year, older::salesReturn(), olderReturn("ACME STORES"), {}));
    });
    stored("the admission", [&](db::Tx& tx) {
        hospital::Admission adm;
        adm.ipdNo = QString::number(number);
        adm.date = day;
        adm.ward = QStringLiteral("GENERAL");
        adm.doctor = QStringLiteral("1 DR RAO");
        adm.name = QStringLiteral("SITA O'BRIEN");
        adm.address1 = QStringLiteral("LAKE ROAD");
        adm.bed = cellreader::read(QStringLiteral("12"), hospital::BedBox, cellreader::Typed::Count);
        adm.maritalStatus = QStringLiteral("MARRIED");
        adm.fatherName = QStringLiteral("RAM");
        adm.motherName = QStringLiteral("GITA");
        adm.age = QStringLiteral("35");
        adm.advance = money::Paise(100000);
        return status(hospital::saveAdmission(tx, year, adm, false, {}));
    });
    stored("an admission with no bill", [&](db::Tx& tx) {
        hospital::Admission adm;
        adm.ipdNo = QString::number(only ? number : 2);
        adm.date = day;
        adm.ward = QStringLiteral("GENERAL");
        adm.doctor = QStringLiteral("1 DR RAO");
        adm.name = QStringLiteral("GITA RAO");
        return status(hospital::saveAdmission(tx, year, adm, false, {}));
    });
    stored("the IPD bill", [&](db::Tx& tx) {
        hospital::IpdBill b;
        b.billNo = QString::number(number);
        b.date = b.admissionDate = b.dischargeDate = day;
        // Another bill goes to the admission that has none.
        b.ipdNo = only ? QStringLiteral("2") : QStringLiteral("1");
        b.ward = QStringLiteral("GENERAL");
        b.name = only ? QStringLiteral("GITA RAO") : QStringLiteral("SITA O'BRIEN");
        // Each charge counts one day, the stay's only one: the IPD edit shows the end of a
        // line's period from its FROM and days, and opens and saves the bill as it stands.
        b.lines = {{day, "09:00", "BED CHARGE", 1, money::Paise(150000), money::Paise(150000), "3", "WARD"},
                   {day, "10:00", "DRESSING", 1, money::Paise(15100), money::Paise(15100), "3", "WARD"}};
        b.payMode = QStringLiteral("CASH");
        return status(hospital::saveIpdBill(tx, year, b, {}));
    });
    stored("the receipt on the IPD bill", [&](db::Tx& tx) {
        hospital::Receipt r;
        r.receiptNo = number;
        r.date = day;
        r.payerCode = QStringLiteral("1");
        r.name = QStringLiteral("SITA O'BRIEN");
        r.address1 = QStringLiteral("LAKE ROAD");
        // An advance, and a part of the IPD bill the admission's patient owes.
        r.lines = {{QStringLiteral("ADVANCE"), money::Paise(40000), 0}, {QStringLiteral("CASH"), money::Paise(25050), 1}};
        r.payMode = QStringLiteral("CASH");
        r.payment = money::Paise(65050);
        if (state == StockedState::ByBank) {
            // A debtor's payment by cheque, every bank box filled: the admissions' dues
            // stay as their discharge summary and delete hold them.
            r.payerCode.clear();
            r.name = QStringLiteral("ACME STORES");
            r.address1 = QStringLiteral("MAIN ROAD");
            r.lines = {{QStringLiteral("ADVANCE"), money::Paise(30000), 0}};
            r.payMode = QStringLiteral("STATE BANK");
            r.bank = QStringLiteral("STATE BANK");
            r.chequeNo = QStringLiteral("CHQ778899");
            r.chequeDate = day.toString(QStringLiteral("dd/MM/yyyy"));
            r.payment = money::Paise(30000);
        }
        return status(hospital::saveReceipt(tx, year, r, {}));
    });
    stored("the discharge summary", [&](db::Tx& tx) {
        hospital::DischargeSummary d;
        d.ipdNo = QStringLiteral("1");
        d.admitted = d.discharged = day;
        d.ward = QStringLiteral("GENERAL");
        d.name = QStringLiteral("SITA O'BRIEN");
        d.sections[0] = {QStringLiteral("DIAGNOSIS"), QStringLiteral("FEVER")};
        d.medicines = {{"PARACETAMOL", "500 MG", "5"}, {"ORS", "1 SACHET", "3"}};
        return hospital::saveDischargeSummary(tx, year, d, {QStringLiteral("ADMIN"), QStringLiteral("SUADM")});
    });
    stored("the lab bill", [&](db::Tx& tx) {
        hospital::LabBill b;
        b.billNo = number;
        b.date = b.medDate = day;
        b.ref = QStringLiteral("1");
        b.patientType = QStringLiteral("CASH");
        b.salutation = QStringLiteral("MR.");
        b.name = QStringLiteral("RAM O'NEIL");
        // Every box of the patient holds his own, so a new bill that keeps one shows it.
        b.mobile = QStringLiteral("9830012345");
        b.age = QStringLiteral("35");
        b.ageSex = QStringLiteral("Yrs./M");
        b.uhid = QStringLiteral("UH-7");
        hospital::LabLine l;
        l.testName = QStringLiteral("CBC");
        l.qty = 1;
        l.rate = l.amount = money::Paise(25000);
        b.lines = {l};
        b.descriptions = hospital::labDescriptions(b.lines);
        b.paid = money::Paise(25000);
        b.user = QStringLiteral("ADMIN");
        b.userType = QStringLiteral("SUADM");
        return status(hospital::saveLabBill(tx, b, hospital::LabNumber::Proposed));
    });
    stored("the counter bill", [&](db::Tx& tx) {
        // Another bill is the dining table's, covering its open kitchen order.
        counter::CounterBill b{only ? number : 0, day, "10:00:00", only ? 1 : 0, "ACME STORES", {}, {}};
        b.lines = counter::linesOf({{"TEA", 2, money::Paise(1500), money::Paise(3000), 0},
                                    {"COFFEE", 1, money::Paise(2500), money::Paise(2500), 0}});
        return status(counter::saveCounterBill(tx, b, {}));
    });
    stored("the kitchen order", [&](db::Tx& tx) {
        kot::KotOrder o{number, day, 1, "RAJU", "10:00:00",
                        {{1, 0, "TEA", 2, money::Paise(1500), money::Paise(3000), 0},
                         {2, 0, "COFFEE", 1, money::Paise(2500), money::Paise(2500), 0}}};
        return status(kot::saveKot(tx, o, {}));
    });
}

// Every database file written whole (its log folded in) and closed.
void closeFiles()
{
    for (QSqlDatabase db : {db::employee(), db::empl()})
        if (db.isOpen())
            QSqlQuery(db).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    db::closeAll();
}

} // namespace

void storeAnother(const char* kind, qint64 number, StockedState state)
{
    storeDocuments(app().YearCode, Stocked::earlierDay(), kind, number, state);
}

const std::vector<StockedDocument>& stockedStates()
{
    static const std::vector<StockedDocument> states = {
        {"the OPD bill", "2", StockedState::OnCredit, "FRMNKOTO", "credit"},
        {"the OPD bill", "3", StockedState::ByBank, "FRMNKOTO", "bank"},
        {"the receipt on the IPD bill", "3", StockedState::ByBank, "FRMNKOTR", "bank"},
        {"the payment voucher", "2", StockedState::SeveralLines, "FRMPAY", "lines"},
        // The GST purchase's second number is the VAT purchase's.
        {"the GST purchase", "3", StockedState::OnCredit, "FRMPUR2", "credit"},
    };
    return states;
}

QDate Stocked::earlierDay() { return std::max(QDate::currentDate().addDays(-7), app().YearStart); }

QPushButton* buttonOf(QWidget* f, const char* caption)
{
    for (QPushButton* b : f->findChildren<QPushButton*>())
        if (b->isVisible() && b->isEnabled()
            && b->text().remove(QLatin1Char('&')).trimmed().compare(QLatin1String(caption), Qt::CaseInsensitive) == 0)
            return b;
    return nullptr;
}

// The salary entry's month: this year and month typed from the focus the form gives,
// Yes to editing the month stored.
void thisMonth(Program& p, Form*)
{
    const QDate today = QDate::currentDate();
    p.env.msgs.answers = {MessageBox::Yes};
    typeIntoFocus(QString::number(today.year()) + QLatin1Char('\n') + QLocale(QLocale::English).monthName(today.month())
                  + QLatin1Char('\n'));
    settle();
    p.env.msgs.answers.clear();
}


Stocked::Stocked(const QString& user, Dated dated, bool serviceCode)
{
    const QString home = qEnvironmentVariable("HOSPITALDESK_HOME");
    const QString kept = Program::keptFolder(dated == Dated::Today ? QStringLiteral("stocked-first-start")
                                                                   : QStringLiteral("stocked-earlier-first-start"));
    const bool haveKept = std::all_of(StockedFiles.begin(), StockedFiles.end(),
                                      [&](const QString& f) { return QFile::exists(kept + QLatin1Char('/') + f); });
    if (haveKept) {
        closeFiles();
        for (const QString& f : StockedFiles) {
            for (const QString& side : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
                QFile::remove(home + QLatin1Char('/') + f + side);
            const QString to = home + QLatin1Char('/') + f;
            EXPECT_TRUE(QFile::copy(kept + QLatin1Char('/') + f, to)) << f.toStdString();
            QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
    }
    // The service panel's own steps follow the installation's service code, which the
    // administrator sets.
    if (serviceCode && !installsettings::setServiceCode(QLatin1String(sweepwalk::ServiceCode)).ok())
        ADD_FAILURE() << "the service code is not set";
    p.start();
    const QString admin = QStringLiteral("ADMIN");
    mm = p.logIn(haveKept ? user : admin, Program::Password);
    if (!mm || haveKept)
        return;
    storeMasters(app().YearCode);
    const QDate day = dated == Dated::Today ? QDate::currentDate() : earlierDay();
    storeDocuments(app().YearCode, day);
    for (const StockedDocument& d : stockedStates())
        storeDocuments(app().YearCode, day, d.kind, QByteArray(d.number).toLongLong(), d.state);
    typeSalaryMonth();
    typeReportCard();
    if (::testing::Test::HasFailure())
        return;
    closeFiles();
    const QString making = kept + QStringLiteral(".making-") + QString::number(QCoreApplication::applicationPid());
    if (QDir().mkpath(making)) {
        bool copied = true;
        for (const QString& f : StockedFiles)
            copied = copied && QFile::copy(home + QLatin1Char('/') + f, making + QLatin1Char('/') + f);
        if (!copied || !QDir().rename(making, kept))
            QDir(making).removeRecursively();
    }
    // The stock was made as the administrator; the test works as its own user.
    if (user != admin) {
        p.restart();
        mm = p.logIn(user, Program::Password);
    }
}

// The report card of admission 1, by keys: its admission number, Enter down the
// particulars to the first marks, 78 there, SAVE.
void Stocked::typeReportCard()
{
    const QStringList path = menuPathTo(p, QStringLiteral("FRMRESULT"));
    ASSERT_TRUE(!path.isEmpty() && p.choose(path));
    Program::activate(mm);
    ASSERT_TRUE(typeIntoFocus(QStringLiteral("1\n")));
    Form* card = forms().loaded(QStringLiteral("FRMRESULT"));
    ASSERT_NE(card, nullptr);
    auto* marks = card->findChild<EntryGrid*>(QStringLiteral("MF2"));
    ASSERT_NE(marks, nullptr);
    for (int i = 0; i < 20 && QApplication::focusWidget() != marks; ++i)
        pressEnter();
    ASSERT_EQ(QApplication::focusWidget(), marks) << describe(QApplication::focusWidget());
    ASSERT_TRUE(typeIntoFocus(QStringLiteral("78\n")));
    settle();
    saveAndClose(card, QStringLiteral("Data saved successfully"));
}

// SAVE clicked on the form, which says `said`, then the form closed.
void Stocked::saveAndClose(Form* f, const QString& said)
{
    Program::activate(f->subWindow() ? static_cast<QWidget*>(mm) : f);
    p.env.msgs.clear();
    QPushButton* save = buttonOf(f, "SAVE");
    ASSERT_NE(save, nullptr);
    QTest::mouseClick(save, Qt::LeftButton);
    settle();
    ASSERT_EQ(p.env.msgs.texts(), QStringList{said});
    ASSERT_TRUE(closeWindow(f));
    p.env.msgs.clear();
}

// This month's salary of two employees, by keys: each added on the employee master
// from the focus it gives, Enter down its boxes to ADD NEW; then the salary entry's
// year and month, one absent day in the first row, SAVE.
void Stocked::typeSalaryMonth()
{
    ASSERT_TRUE(p.choose({"PAYR", "EMPMAST"}));
    Program::activate(mm);
    for (const char* name : {"RAJU", "SUNITA"}) {
        QString keys = QStringLiteral("\n") + QLatin1String(name) + QStringLiteral("\n\n9000\n\n\n0\n");
        keys += QStringLiteral("\n").repeated(7) + QStringLiteral("0\n") + QStringLiteral("\n").repeated(17);
        ASSERT_TRUE(typeIntoFocus(keys));
        settle();
    }
    ASSERT_TRUE(closeWindow(forms().loaded(QStringLiteral("FRMEM"))));
    ASSERT_TRUE(p.choose({"PAYR", "SALENTRY"}));
    Program::activate(mm);
    thisMonth(p, nullptr);
    Form* entry = forms().loaded(QStringLiteral("FRMMSL"));
    ASSERT_NE(entry, nullptr);
    QWidget* grid = QApplication::focusWidget();
    ASSERT_TRUE(grid && grid->objectName() == QLatin1String("DataGrid1")) << describe(grid);
    QTest::keyClick(grid, Qt::Key_Home);
    for (int k = 0; k < 3; ++k)
        QTest::keyClick(grid, Qt::Key_Right);
    ASSERT_TRUE(typeIntoFocus(QStringLiteral("1\n")));
    settle();
    saveAndClose(entry, QStringLiteral("Salary is Saved Successfuly"));
}

