// Every document form swept with a stored document loaded: the first start holds one
// stored document of each kind, made once for this test program (through the stores'
// own entry points, the salary month and the report card by keys on their screens) and
// copied in for each test. The form is opened as its opener opens it, the document
// loaded through its number box (or its search panel, or its month) by keys, and saved
// again unchanged: every row of every table is the same before and after, the ledger's
// included. Then the walk of the sweep of every form goes over the loaded document: its
// chain, the edge texts in the first two rows of its grids and in its boxes (each
// question answered No), the ways out with typed work, and nothing stored after a
// refusal. A document form neither swept so nor listed with its reason fails.
//
// Done after the commit: each document's save, cancel and delete on its screen, by keys,
// says its success only while another desk already reads what it did.
#include "accounts/master/account_store.h"
#include "accounts/vouchers/receipt_voucher.h"
#include "accounts/vouchers/voucher_store.h"
#include "app/frmmm.h"
#include "common/document/documentscreen.h"
#include "common/firm/appstate.h"
#include "common/grid/cellreader.h"
#include "common/grid/entrygrid.h"
#include "common/grid/gridpicksearch.h"
#include "common/grid/picklist.h"
#include "common/grid/searchpanel.h"
#include "db/database.h"
#include "db/tx.h"
#include "appstatewatch.h"
#include "formdriver.h"
#include "hospital/admission/admission_store.h"
#include "hospital/admission/discharge_store.h"
#include "hospital/lab/lab_store.h"
#include "hospital/ipd/ipd_save.h"
#include "hospital/opd/opd_save.h"
#include "hospital/receipts/receipt_save.h"
#include "masters/hospital/department_store.h"
#include "masters/codes/master_store.h"
#include "masters/codes/master_tables.h"
#include "masters/hospital/ward_store.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "program.h"
#include "sweepwalk.h"
#include "trading/counter/counter_sale.h"
#include "trading/counter/kot_store.h"
#include "trading/counter/older_return_store.h"
#include "trading/bill/bill_store.h"
#include "typedvatbill.h"
#include "typedgstbill.h"
#include "typedvoucher.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlField>
#include <QSqlRecord>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace sweeploaded_test {

using namespace sweepwalk;
using namespace trading;

// The database files of a first start.
const QStringList StockedFiles = {QStringLiteral("EMPLOYEE.db"), QStringLiteral("EMPL.db")};

// Stores one document in a unit of work of its own; a refusal fails the test, naming it.
template <class Save> void stored(const char* what, Save save)
{
    db::Tx tx(db::data());
    ASSERT_TRUE(tx.ok()) << what;
    const Status s = save(tx);
    ASSERT_TRUE(s.ok()) << what << ": " << s.error().toStdString();
    ASSERT_TRUE(tx.commit().ok()) << what;
}

Status status(const auto& result) { return result.status(); }

// The masters the documents name: the parties, the cash and the bank, a tax class, a
// dining table and a waiter.
void storeMasters(int year)
{
    stored("the accounts", [&](db::Tx& tx) {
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
    stored("the tax classes", [&](db::Tx& tx) {
        for (const auto& [code, name] : {std::pair{1, "CGST PURCHASE"}, {2, "CGST SALE"}})
            if (const Status s = status(masters::insertCoded(tx, masters::casteTable(), year, code, masters::Numbering::AsGiven,
                                                             {{QStringLiteral("CC_NAME"), QLatin1String(name)}}));
                !s)
                return s;
        return Status::success();
    });
    stored("the dining table", [&](db::Tx& tx) { return status(masters::saveWard(tx, {1, QStringLiteral("GARDEN")})); });
    stored("the ward", [&](db::Tx& tx) { return status(masters::saveWard(tx, {2, QStringLiteral("GENERAL")})); });
    stored("the waiter", [&](db::Tx& tx) { return status(masters::saveDepartment(tx, {1, QStringLiteral("RAJU"), 0, {}, {}})); });
}

// One document of every kind, number 1 each, dated `day` in the working year.
void storeDocuments(int year, const QDate& day)
{
    const accounts::VoucherYear vyear{year, app().YearStart, app().YearEnd};
    const auto voucher = [&](const char* debit, const char* credit, double amount) {
        const money::Paise a = money::Paise::fromRupees(amount);
        return accounts::Voucher{1, day, {{.side = "D", .account = debit, .debit = a}, {.side = "C", .account = credit, .credit = a}}};
    };
    stored("the OPD bill", [&](db::Tx& tx) {
        hospital::OpdBill b;
        b.billNo = 1;
        b.date = day;
        b.name = QStringLiteral("RAM O'NEIL");
        b.lines = {{"CONSULTATION", "1", "500.00", "500.00", ""}, {"DRESSING", "2", "75.50", "151.00", ""}};
        b.paid = money::Paise::fromRupees(651);
        b.payMode = QStringLiteral("CASH");
        b.user = QStringLiteral("ADMIN");
        return status(hospital::saveOpdBill(tx, year, b, {}));
    });
    stored("the payment voucher", [&](db::Tx& tx) {
        return status(accounts::saveVoucher(tx, accounts::paymentVoucher(), vyear, voucher("ACME TRADERS", "CASH", 300), {}));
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
        b.proposedNo = 1;
        b.date = day;
        b.bill.taxClass = QStringLiteral("CGST PURCHASE");
        b.bill.party = Party{"ACME TRADERS", "MAIN ROAD", "TOWN", "", "", "", "", "", "", "", ""};
        const auto line = [](ItemRow& r, const char* item, const char* qty, const char* rate, const char* amount) {
            r.cell[Description] = item;
            r.cell[Qty] = qty;
            r.cell[Rate] = rate;
            r.cell[Amount] = r.line.PR_EX_TX_AMT = amount;
        };
        line(b.bill.items[0], "PEN", "10.00", "12.50", "125.00");
        line(b.bill.items[1], "PAD", "2.00", "40.00", "80.00");
        b.payAccount = QStringLiteral("CASH");
        b.payment = 205;
        return status(saveTradingBill(tx, year, testbills::read(b, GstPurchase), {}));
    });
    const Party creditor{"ACME TRADERS", "MAIN ROAD", "TOWN", "", "", "", "", "", "", "", ""};
    const Party debtor{"ACME STORES", "MAIN ROAD", "", "", "", "", "", "", "GSTIN-ACME", "", ""};
    const auto gstBill = [&](const char* taxClass, const Party& party) {
        testbills::TypedGstBill b;
        b.proposedNo = 1;
        b.date = day;
        b.bill.taxClass = QLatin1String(taxClass);
        b.bill.party = party;
        ItemRow& r = b.bill.items[0];
        r.cell[Description] = "PEN";
        r.cell[Qty] = "4.00";
        r.cell[Rate] = "12.50";
        r.cell[Amount] = r.line.PR_EX_TX_AMT = "50.00";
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
        b.proposedNo = 1;
        b.date = day;
        b.party() = party;
        b.setItems(vatItems({{"PAINT", "2", "500.00", "1,000.00", "5", ""}, {"BRUSH", "3", "20.50", "61.50", "5", ""}}));
        b.payAccount = QStringLiteral("CASH");
        return b;
    };
    stored("the VAT purchase", [&](db::Tx& tx) { return status(saveTradingBill(tx, year, testbills::ofKind(vatBill(creditor), vatPurchase()), {})); });
    stored("the VAT sales return", [&](db::Tx& tx) { return status(saveTradingBill(tx, year, testbills::ofKind(vatBill(debtor), vatSaleReturn()), {})); });
    stored("the VAT purchase return", [&](db::Tx& tx) { return status(saveTradingBill(tx, year, testbills::ofKind(vatBill(creditor), vatPurchaseReturn()), {})); });
    const auto olderReturn = [&](const char* party) {
        older::OlderReturn ret;
        ret.number = 1;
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
        adm.ipdNo = QStringLiteral("1");
        adm.date = day;
        adm.ward = QStringLiteral("GENERAL");
        adm.doctor = QStringLiteral("1 DR RAO");
        adm.name = QStringLiteral("SITA O'BRIEN");
        adm.address1 = QStringLiteral("LAKE ROAD");
        adm.bed = QStringLiteral("12");
        adm.maritalStatus = QStringLiteral("MARRIED");
        adm.fatherName = QStringLiteral("RAM");
        adm.motherName = QStringLiteral("GITA");
        adm.age = QStringLiteral("35");
        adm.advance = money::Paise(100000);
        return status(hospital::saveAdmission(tx, year, adm, false, {}));
    });
    stored("an admission with no bill", [&](db::Tx& tx) {
        hospital::Admission adm;
        adm.ipdNo = QStringLiteral("2");
        adm.date = day;
        adm.ward = QStringLiteral("GENERAL");
        adm.doctor = QStringLiteral("1 DR RAO");
        adm.name = QStringLiteral("GITA RAO");
        return status(hospital::saveAdmission(tx, year, adm, false, {}));
    });
    stored("the IPD bill", [&](db::Tx& tx) {
        hospital::IpdBill b;
        b.billNo = QStringLiteral("1");
        b.date = b.admissionDate = b.dischargeDate = day;
        b.ipdNo = QStringLiteral("1");
        b.ward = QStringLiteral("GENERAL");
        b.name = QStringLiteral("SITA O'BRIEN");
        b.lines = {{day, "09:00", "BED CHARGE", 1, money::Paise(150000), money::Paise(150000), "3", "WARD"},
                   {day, "10:00", "DRESSING", 2, money::Paise(7550), money::Paise(15100), "3", "WARD"}};
        b.payMode = QStringLiteral("CASH");
        return status(hospital::saveIpdBill(tx, year, b, {}));
    });
    stored("the receipt on the IPD bill", [&](db::Tx& tx) {
        hospital::Receipt r;
        r.receiptNo = 1;
        r.date = day;
        r.payerCode = QStringLiteral("1");
        r.name = QStringLiteral("SITA O'BRIEN");
        // An advance, and a part of the IPD bill the admission's patient owes.
        r.lines = {{QStringLiteral("ADVANCE"), money::Paise(40000), 0}, {QStringLiteral("CASH"), money::Paise(25050), 1}};
        r.payMode = QStringLiteral("CASH");
        r.payment = money::Paise(65050);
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
        b.billNo = 1;
        b.date = b.medDate = day;
        b.ref = QStringLiteral("1");
        b.patientType = QStringLiteral("CASH");
        b.salutation = QStringLiteral("MR.");
        b.name = QStringLiteral("RAM O'NEIL");
        hospital::LabLine l;
        l.testName = QStringLiteral("CBC");
        l.qty = 1;
        l.rate = l.amount = money::Paise(25000);
        b.lines = {l};
        b.paid = money::Paise(25000);
        b.user = QStringLiteral("ADMIN");
        b.userType = QStringLiteral("SUADM");
        return status(hospital::saveLabBill(tx, b, hospital::LabNumber::Proposed));
    });
    stored("the counter bill", [&](db::Tx& tx) {
        counter::CounterBill b{0, day, "10:00:00", 0, "ACME STORES", {}, {}};
        b.lines = counter::linesOf({{"TEA", 2, money::Paise(1500), money::Paise(3000), 0},
                                    {"COFFEE", 1, money::Paise(2500), money::Paise(2500), 0}});
        return status(counter::saveCounterBill(tx, b, {}));
    });
    stored("the kitchen order", [&](db::Tx& tx) {
        kot::KotOrder o{1, day, 1, "RAJU", "10:00:00",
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

// The document flow of a form: the number box's own.
DocumentFlow* flowOf(Form* f)
{
    for (QObject* o : f->findChildren<QObject*>())
        if (auto* flow = dynamic_cast<DocumentFlow*>(o))
            return flow;
    return nullptr;
}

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

// The program on a first start that holds one stored document of every kind, signed in
// (as ADMIN unless told): the stocked files of an earlier test of this program copied
// in, else the documents made now and the files kept for the next test. The documents
// are dated today, or a week earlier (the working year's first day at the latest).
class Stocked
{
public:
    enum class Dated { Today, Earlier };
    explicit Stocked(const QString& user = QStringLiteral("ADMIN"), Dated dated = Dated::Today)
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
        p.start();
        mm = p.logIn(user, Program::Password);
        if (!mm || haveKept)
            return;
        storeMasters(app().YearCode);
        storeDocuments(app().YearCode, dated == Dated::Today ? QDate::currentDate() : earlierDay());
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
    }

    Program p{{}, Program::FirstStart::Kept};
    FRMMM* mm = nullptr;

    // The earlier day the documents of Dated::Earlier are dated: a week before today,
    // inside the working year.
    static QDate earlierDay() { return std::max(QDate::currentDate().addDays(-7), app().YearStart); }

private:
    // The report card of admission 1, by keys: its admission number, Enter down the
    // particulars to the first marks, 78 there, SAVE.
    void typeReportCard()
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
    void saveAndClose(Form* f, const QString& said)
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
    void typeSalaryMonth()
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
};

// Every row of every table of the program's files, table by table, each row's columns
// named but the time of day a save stamps (TIME: an order's, a bill's time of saving).
// A blank text reads alike whether Null, empty or blanks: the fixture's stores are
// handed empty texts where the screens hand a blank, and no reader tells them apart.
QMap<QString, QList<QStringList>> everyRow(const QList<QSqlDatabase>& connections)
{
    QMap<QString, QList<QStringList>> all;
    QSet<QString> files;
    for (QSqlDatabase db : connections) {
        if (!db.isOpen() || files.contains(db.databaseName()))
            continue;
        files.insert(db.databaseName());
        for (const QString& table : db.tables()) {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table)))
                continue;
            QList<QStringList> rows;
            while (q.next()) {
                QStringList row;
                const QSqlRecord r = q.record();
                for (int i = 0; i < r.count(); ++i)
                    if (r.fieldName(i).compare(QLatin1String("TIME"), Qt::CaseInsensitive) != 0)
                        row << r.fieldName(i) + QLatin1Char('=') + r.value(i).toString().trimmed();
                rows << row;
            }
            std::sort(rows.begin(), rows.end());
            all.insert(QFileInfo(db.databaseName()).fileName() + QLatin1Char(':') + table, rows);
        }
    }
    return all;
}

// Every row as this desk reads it.
QMap<QString, QList<QStringList>> everyRow() { return everyRow({db::employee(), db::data(), db::empl()}); }

// What changed between two readings of every row: each table whose rows differ, with
// the rows only one side has.
QStringList differences(const QMap<QString, QList<QStringList>>& before, const QMap<QString, QList<QStringList>>& after)
{
    QStringList out;
    QSet<QString> tables;
    for (const QString& t : before.keys() + after.keys())
        tables.insert(t);
    for (const QString& t : tables) {
        const QList<QStringList> a = before.value(t), b = after.value(t);
        if (a == b)
            continue;
        for (const QStringList& row : a)
            if (!b.contains(row))
                out << t + QStringLiteral(" lost: ") + row.join(QLatin1Char(' '));
        for (const QStringList& row : b)
            if (!a.contains(row))
                out << t + QStringLiteral(" got: ") + row.join(QLatin1Char(' '));
    }
    out.sort();
    return out;
}

// A document form and its stored document.
struct Case
{
    const char* form;
    // The clerk's way to the loaded document from the focus the form gives; unset: a click
    // into the number box, its text selected and "1" typed over it, Enter.
    std::function<void(Program&, Form*)> load = nullptr;
    // The clerk's unchanged save of the loaded document, with the answers to its
    // questions; unset: SAVE clicked, No to the print it offers.
    std::function<void(Program&, Form*)> resave = nullptr;
    // The stored document's number: the VAT bills share their number series with the GST
    // bills of their kind, the hospital receipts theirs with the receipt vouchers, so that
    // they stand second.
    const char* number = "1";
    // Why the form saves no loaded document again (its save makes a document of another
    // kind); unset: it does.
    const char* noResave = nullptr;
    // A text the loaded document shows in a box or a grid cell, for a form whose own
    // loaders show a stored document the flow does not number; unset: the flow shows
    // the document loaded.
    const char* shows = nullptr;
    // For such a form, the boxes whose texts name the document to open (no work),
    // blank-separated.
    const char* numberBox = nullptr;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.form; }

// The keyboard brought to the number box as the clerk brings it there: a click into
// it, else Up or F2 from the date box (below the number, or opening it), else back along
// the chain; false when none of them reaches it.
bool reachNumberBox(QLineEdit* box)
{
    // A list the save left open is put away first, as the clerk's Esc does.
    for (int i = 0; i < 3 && QApplication::activePopupWidget(); ++i)
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    const auto held = [box] { return QApplication::focusWidget() == box; };
    if (box->isEnabled() && !held())
        QTest::mouseClick(box, Qt::LeftButton);
    if (!held()) {
        // The document's date box: the one named so, else the first in sight.
        DateBox* date = nullptr;
        for (DateBox* d : box->window()->findChildren<DateBox*>())
            if (d->isVisible() && d->isEnabled() && Form::of(d) == Form::of(box)
                && (!date || d->objectName().compare(QLatin1String("txtdt"), Qt::CaseInsensitive) == 0))
                date = d;
        if (date) {
            QTest::mouseClick(date, Qt::LeftButton);
            for (Qt::Key key : {Qt::Key_Up, Qt::Key_F2})
                if (!held() && QApplication::focusWidget() == date)
                    QTest::keyClick(date, key);
        }
    }
    for (int i = 0; i < 20 && QApplication::focusWidget() && !held(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    return held();
}

// The number typed over the number box's text, reached as reachNumberBox reaches it;
// then Enter.
void typeNumber(QLineEdit* box, const QString& number)
{
    ASSERT_TRUE(reachNumberBox(box)) << "the number box is out of reach: the keyboard is on "
                                     << describe(QApplication::focusWidget());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    typeIntoFocus(number);
    pressEnter(box);
    settle();
}

// The report card of admission 1: its number typed from the focus the form gives.
void firstCard(Program&, Form*)
{
    typeIntoFocus(QStringLiteral("1\n"));
    settle();
}

// SAVE clicked with these answers to the questions it asks.
std::function<void(Program&, Form*)> saveClicked(std::deque<MessageBox::Answer> answers, const char* caption = "SAVE")
{
    return [answers, caption](Program& p, Form* f) {
        QPushButton* save = buttonOf(f, caption);
        ASSERT_NE(save, nullptr) << "no " << caption << " button in sight";
        p.env.msgs.answers = answers;
        QTest::mouseClick(save, Qt::LeftButton);
        settle();
    };
}

// Enter in the box that saves (a bill's payment, the counter's last percent), reached
// by Enter from `from` where that is given, else as enterAlongTo reaches it, with these
// answers to the questions it asks.
std::function<void(Program&, Form*)> enterIn(const char* name, std::deque<MessageBox::Answer> answers,
                                              const char* from = nullptr)
{
    return [name, answers, from](Program& p, Form* f) {
        auto* box = f->findChild<QLineEdit*>(QLatin1String(name));
        ASSERT_NE(box, nullptr) << name;
        // Where the box takes no click (the payment follows its account), from that box on.
        if (from) {
            auto* start = f->findChild<QLineEdit*>(QLatin1String(from));
            ASSERT_NE(start, nullptr) << from;
            // Leaving a date box goes on to the next box whatever the click: the clerk
            // clicks again.
            for (int click = 0; click < 3 && !start->hasFocus(); ++click)
                QTest::mouseClick(start, Qt::LeftButton);
            for (int i = 0; i < 8 && !box->hasFocus() && QApplication::focusWidget(); ++i)
                pressEnter();
        }
        ASSERT_TRUE(box->hasFocus() || enterAlongTo(box)) << "the chain does not reach " << name;
        p.env.msgs.answers = answers;
        pressEnter(box);
        settle();
    };
}

// Whether a box or a grid's cell of the form shows the text.
bool showsText(Form* f, const QString& text)
{
    for (QLineEdit* box : f->findChildren<QLineEdit*>())
        if (box->isVisible() && box->text() == text)
            return true;
    for (QAbstractItemView* grid : f->findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* m = grid->model();
        for (int r = 0; grid->isVisible() && m && r < m->rowCount(); ++r)
            for (int col = 0; col < m->columnCount(); ++col)
                if (m->index(r, col).data().toString().trimmed() == text)
                    return true;
    }
    return false;
}

// Whether the form shows the case's stored document.
bool showsStored(const Case& c, Form* f)
{
    DocumentFlow* flow = flowOf(f);
    if (c.shows)
        return showsText(f, QLatin1String(c.shows));
    return flow && flow->shown().isLoaded() && flow->shown().names(QLatin1String(c.number));
}

// The stored document onto the form by the case's keys.
void loadStored(Program& p, const Case& c, Form* f)
{
    DocumentFlow* flow = flowOf(f);
    ASSERT_TRUE(flow || (c.load && c.shows)) << "no document flow";
    if (c.load) {
        c.load(p, f);
    } else {
        // A form that opens on its search panel shows the document's boxes by NEW.
        for (SearchPanel* panel : f->findChildren<SearchPanel*>())
            if (QPushButton* fresh = panel->isVisible() && QApplication::focusWidget() != flow->parent() ? buttonOf(panel, "NEW") : nullptr) {
                QTest::mouseClick(fresh, Qt::LeftButton);
                settle();
                break;
            }
        auto* box = qobject_cast<QLineEdit*>(flow->parent());
        ASSERT_NE(box, nullptr);
        typeNumber(box, QLatin1String(c.number));
    }
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(showsStored(c, f)) << "not loaded: " << p.env.msgs.texts().join(" | ").toStdString();
}

const Case Cases[] = {
    {"FRMNKOTO", nullptr, enterIn("TXTPAYMENT", {MessageBox::Yes, MessageBox::No, MessageBox::No})},
    {"FRMPAY"},
    {"FRMJVNAD"},
    {"FRMCNAD"},
    {"FRMREC"},
    {"FRMPUR2", nullptr, enterIn("TXTPAYMENT", {MessageBox::Yes, MessageBox::No})},
    {"fmsale", nullptr, enterIn("TXTTXP", {MessageBox::No})},
    {"FRMKOT"},
    {"FRMNKOTOE", nullptr, nullptr, "1", "its save stores the other charges typed as a bill of their own: the loaded bill is cancelled or deleted here"},
    {"FRMNKOTR", nullptr, enterIn("TXTPAYMENT", {MessageBox::Yes, MessageBox::No}), "2"},
    {"FRMAC"},
    {"FRMNKOT", nullptr, enterIn("TXTBKDT", {MessageBox::Yes, MessageBox::No, MessageBox::No}, "TXTDISP")},
    {"FRMNKOTE", nullptr, enterIn("TXTPAYMENT", {MessageBox::Yes, MessageBox::No, MessageBox::No}, "TXTPAYMOD")},
    {"FRMHIST", nullptr, nullptr, "1", nullptr, "PARACETAMOL"},
    {"FRMMSL", thisMonth, nullptr, "1", nullptr, "RAJU", "txtyr TXT_ECODE"},
    {"FRMRESULT", firstCard, nullptr, "1", nullptr, "78", "TXTCODE"},
    {"FRMPRR2", nullptr, enterIn("TXTPAYMENT", {MessageBox::Yes, MessageBox::No})},
    {"FRMSRR2", nullptr, enterIn("TXTPAYMENT", {MessageBox::Yes, MessageBox::No})},
    {"FRMPURN", nullptr, enterIn("TXTPAYMENT", {MessageBox::Yes, MessageBox::No}), "2"},
    {"FRMSRRN", nullptr, enterIn("TXTPAYMENT", {MessageBox::Yes, MessageBox::No}), "2"},
    {"FRMPRRN", nullptr, enterIn("TXTPAYMENT", {MessageBox::Yes, MessageBox::No}), "2"},
    {"FRMPRRAD", nullptr, enterIn("TXTTXP", {MessageBox::No})},
    {"r", nullptr, enterIn("TXTTXP", {MessageBox::No})},
    {"FRMJVADD"},
    {"FRMCNADD"},
};

// A finding of the loaded sweep left open: the form, a part of the finding's text, the
// reason.
struct Known
{
    const char* form;
    const char* finding;
    const char* reason;
};
const Known knownFindings[] = {
    {"FRMMSL", "SAVE stored what Enter refused",
     "the salary row's boxes edit one grid row, which ENTRY CONFIRMED refuses to take; SAVE stores the month's grid "
     "again while a row box holds the refused text: left to the payroll lane, whose screen this is"},
};

class SweepLoaded : public ::testing::TestWithParam<Case>, protected SweepWalk
{
protected:
    QString form() const override { return QLatin1String(GetParam().form); }
    // The text typed into the number box names a document to open: it is no work.
    bool closesQuietly() const override
    {
        return !m_typedBox.isEmpty() && m_numberBox.split(QLatin1Char(' ')).contains(m_typedBox);
    }
    bool known(const QString& finding) const
    {
        return std::any_of(std::begin(knownFindings), std::end(knownFindings), [&](const Known& k) {
            return k.form && form() == QLatin1String(k.form) && finding.contains(QLatin1String(k.finding));
        });
    }
    QString m_numberBox;

    // Opened as its opener opens it, in front, with the stored document loaded by keys;
    // null after a failure that says why.
    Form* openLoaded(Stocked& s)
    {
        settle();
        s.p.env.msgs.clear();
        s.p.env.msgs.questionsAnswerNo = true;
        Form* f = openForm(s);
        if (!f || !f->isVisible()) {
            ADD_FAILURE() << "does not open: " << s.p.env.msgs.texts().join(" | ").toStdString();
            return nullptr;
        }
        m_numberBox = flowOf(f) ? flowOf(f)->parent()->objectName() : QLatin1String(GetParam().numberBox);
        loadStored(s.p, GetParam(), f);
        return ::testing::Test::HasFatalFailure() ? nullptr : f;
    }
    // Opened as its opener opens it, in front.
    Form* openForm(Stocked& s)
    {
        open(s.p);
        settle();
        Form* opened = forms().loaded(form());
        if (opened && opened->isVisible() && (opened->subWindow() || opened->isWindow()))
            Program::activate(opened->subWindow() ? static_cast<QWidget*>(s.mm) : opened);
        settle();
        return opened;
    }
};

TEST_P(SweepLoaded, AStoredDocumentLoadedSavesAgainAsItWasAndRefusesAtTheBox)
{
    const Case& c = GetParam();
    Stocked s;
    Program& p = s.p;
    ASSERT_NE(s.mm, nullptr);
    ASSERT_FALSE(HasFatalFailure());
    settle();
    for (const QString& name : forms().factories().keys())
        if (forms().isLoaded(name))
            m_before.insert(name);
    p.env.msgs.clear();
    p.env.msgs.questionsAnswerNo = true;

    Form* f = openForm(s);
    ASSERT_TRUE(f && f->isVisible()) << "does not open: " << p.env.msgs.texts().join(" | ").toStdString();
    m_before.remove(form());

    // The stored document, loaded by keys.
    DocumentFlow* flow = flowOf(f);
    ASSERT_TRUE(flow || (c.load && c.shows)) << "no document flow";
    m_numberBox = flow ? flow->parent()->objectName() : QLatin1String(c.numberBox);
    loadStored(p, c, f);
    ASSERT_FALSE(HasFatalFailure());
    const QStringList saidOnLoad = p.env.msgs.texts();

    // Saved again unchanged: every row as it was.
    QStringList saidOnSave;
    if (!c.noResave) {
        const QMap<QString, QList<QStringList>> before = everyRow();
        const qint64 written = changesMade();
        p.env.msgs.clear();
        (c.resave ? c.resave : saveClicked({MessageBox::No}))(p, f);
        ASSERT_FALSE(HasFatalFailure());
        saidOnSave = p.env.msgs.texts();
        EXPECT_NE(changesMade(), written) << "the save wrote nothing: " << saidOnSave.join(" | ").toStdString();
        EXPECT_EQ(differences(before, everyRow()), QStringList()) << "said: " << saidOnSave.join(" | ").toStdString();
    }
    std::fprintf(stderr, "LOADED %s: said on load: %s; on save: %s\n", qPrintable(form()),
                 qPrintable(saidOnLoad.join(QStringLiteral(" | "))), qPrintable(saidOnSave.join(QStringLiteral(" | "))));

    // The walk over the loaded document (where the save went on to a new one, loaded
    // again, after the form is closed and opened again where its number box is out of
    // reach), every question answered No.
    p.env.msgs.clear();
    p.env.msgs.answers.clear();
    if (forms().isLoaded(form()) && !showsStored(c, f)) {
        if (!c.load && !reachNumberBox(qobject_cast<QLineEdit*>(flowOf(f)->parent()))) {
            ASSERT_TRUE(closeWindow(f)) << "the form does not close after its save";
            settle();
            f = openForm(s);
            ASSERT_TRUE(f && f->isVisible());
        }
        loadStored(p, c, f);
        ASSERT_FALSE(HasFatalFailure());
        p.env.msgs.clear();
    }
    if (Form* front = forms().loaded(form()); front && front->isVisible()) {
        m_stored = rowCounts();
        m_changes = changesMade();
        typeEverywhere(p, front);
    } else {
        finding(QStringLiteral("the form is gone after its save"));
    }
    if (!p.main())
        finding(QStringLiteral("the program ended"));
    checkNothingStored();
    for (const QString& stopText : m_stops)
        std::fprintf(stderr, "STOP %s: %s\n", qPrintable(form()), qPrintable(stopText));
    std::fprintf(stderr, "SWEPT %s loaded: %d controls, %d cells typed, %d boxes (%d number), typed into %s, %d questions\n",
                 qPrintable(form()), m_reached, m_cells, m_boxes, m_numberBoxes,
                 m_typedBox.isEmpty() ? "no box" : qPrintable(m_typedBox), m_questions);
    if (qEnvironmentVariableIsSet("HD_SWEEP_MESSAGES"))
        for (const auto& m : p.env.msgs.shown)
            std::fprintf(stderr, "SAID %s: %s\n", qPrintable(m.front), qPrintable(m.text));
    QStringList open;
    for (const QString& fnd : m_findings) {
        std::fprintf(stderr, "SWEEP %s loaded: %s\n", qPrintable(form()), qPrintable(fnd));
        if (!known(fnd))
            open << fnd;
    }
    EXPECT_EQ(open, QStringList()) << open.join(QLatin1Char('\n')).toStdString();
}

// Loaded document forms whose grid lines, typed over, may go without a question, each
// with the reason (an entry without a form stands for none); a row no way out needs fails.
const Known gridQuietLoaded[] = {
    {nullptr, nullptr, nullptr},
};

// The stored document loaded by keys, then "7" typed into the first line of its grid in
// sight (a text column, else a number column) and every way out answered as keeps the
// work: each asks before the typed line goes, and No keeps it.
TEST_P(SweepLoaded, EveryWayOutAsksOverATypedGridCellOfTheLoadedDocument)
{
    Stocked s;
    ASSERT_NE(s.mm, nullptr);
    Form* f = openLoaded(s);
    ASSERT_NE(f, nullptr);
    s.p.env.msgs.clear();
    const bool quietOk = std::any_of(std::begin(gridQuietLoaded), std::end(gridQuietLoaded),
                                     [&](const Known& k) { return k.form && form() == QLatin1String(k.form); });
    const QStringList cells = cellsInSight(f);
    const std::function<QString()> cell = typeGridCell(s.p, f, true);
    if (!cell && !cells.isEmpty())
        finding(QStringLiteral("no grid cell in sight keeps a typed \"7\", so no way out is tried over a line: ")
                + cells.join(QStringLiteral(", ")));
    if (cell)
        waysOut(s.p, f, cell, quietOk);
    if (quietOk && !m_closedQuietly)
        finding(QStringLiteral("its row in gridQuietLoaded is stale: no way out closed it quietly"));
    std::fprintf(stderr, "GRID WAYS OUT %s loaded: %s, %d questions\n", qPrintable(form()),
                 cell ? qPrintable(m_typedBox) : "no grid cell in sight", m_questions);
    QStringList open;
    for (const QString& fnd : m_findings)
        if (!known(fnd))
            open << fnd;
    EXPECT_EQ(open, QStringList()) << open.join(QLatin1Char('\n')).toStdString();
}

// Where a figure stands in a number column of any file: "file:table.column" for each
// cell that holds `value` as a number.
QStringList numberCellsHolding(qint64 value)
{
    QStringList out;
    QSet<QString> files;
    for (QSqlDatabase db : {db::employee(), db::data(), db::empl()}) {
        if (!db.isOpen() || files.contains(db.databaseName()))
            continue;
        files.insert(db.databaseName());
        for (const QString& table : db.tables()) {
            const QSqlRecord columns = db.record(table);
            for (int i = 0; i < columns.count(); ++i) {
                QSqlQuery q(db);
                q.prepare(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE typeof(\"%2\") IN ('integer', 'real') "
                                         "AND \"%2\" = ?")
                              .arg(table, columns.fieldName(i)));
                q.addBindValue(value);
                if (q.exec() && q.next() && q.value(0).toInt() > 0)
                    out << QFileInfo(db.databaseName()).fileName() + QLatin1Char(':') + table + QLatin1Char('.')
                               + columns.fieldName(i);
            }
        }
    }
    return out;
}

// Loaded forms whose text, code or choice boxes feed a number column, each with the
// reason (an entry without a form stands for none): the form, the box, the reason.
const Known textIntoNumbers[] = {
    {nullptr, nullptr, nullptr},
};

// The stored document loaded by keys, then each box in sight that declares a text, a
// code or a choice given a figure of its own by keys, and SAVE clicked with Yes to its
// questions: a box whose text the save writes into a number column is a figure box,
// whatever it declares.
TEST_P(SweepLoaded, NoTextBoxFeedsANumberColumn)
{
    Stocked s;
    ASSERT_NE(s.mm, nullptr);
    Form* f = openLoaded(s);
    ASSERT_NE(f, nullptr);
    const QString numberBox = m_numberBox;
    qint64 marker = 987601;
    int tried = 0;
    for (const QString& name : boxesInSight(f)) {
        auto* box = f->findChild<QLineEdit*>(name);
        const QString kind = box ? cellreader::declaredKind(box) : QString();
        if (!box || name == numberBox || !(kind == "text" || kind == "code" || kind == "choice"))
            continue;
        if (!forms().isLoaded(form()) || !box->isVisible() || !box->isEnabled() || box->isReadOnly())
            break;
        ++marker;
        if (!clickInto(box) || QApplication::focusWidget() != box || !clearByKeys(box)
            || !typeIntoFocus(QString::number(marker)))
            continue;
        settle();
        QPushButton* save = saveButton(f);
        if (!save || !forms().isLoaded(form()))
            break;
        ++tried;
        s.p.env.msgs.questionsAnswerNo = false;
        QTest::mouseClick(save, Qt::LeftButton);
        settle();
        s.p.env.msgs.questionsAnswerNo = true;
        closePreviews();
        settle();
        const QStringList columns = numberCellsHolding(marker);
        const bool listed = std::any_of(std::begin(textIntoNumbers), std::end(textIntoNumbers), [&](const Known& k) {
            return k.form && form() == QLatin1String(k.form) && name == QLatin1String(k.finding);
        });
        if (!columns.isEmpty() && !listed)
            finding(QStringLiteral("%1 declares %2, yet the save writes its \"%3\" into the number column %4")
                        .arg(name, kind, QString::number(marker), columns.join(QStringLiteral(", "))));
        if (!forms().isLoaded(form()))
            break;
        f = forms().loaded(form());
    }
    std::fprintf(stderr, "TEXT INTO NUMBERS %s loaded: %d boxes saved\n", qPrintable(form()), tried);
    QStringList open;
    for (const QString& fnd : m_findings)
        if (!known(fnd))
            open << fnd;
    EXPECT_EQ(open, QStringList()) << open.join(QLatin1Char('\n')).toStdString();
}

// Document forms not swept loaded, each with the reason.
const Known notSweptLoaded[] = {
    {"FRMBILL", "",
     "the lab bill loads no stored bill: its number box, opened by the supervisor password, numbers the next "
     "bill, and a stored one of that number is replaced only after a question"},
};

// Every registered form that keeps a document flow is swept loaded, or its row above
// says why not.
TEST(SweepLoadedTables, EveryDocumentFormIsSweptLoadedOrListedWithItsReason)
{
    Stocked s;
    ASSERT_NE(s.mm, nullptr);
    s.p.env.msgs.questionsAnswerNo = true;
    QStringList unswept;
    QStringList names = forms().factories().keys();
    names.sort();
    for (const QString& name : names) {
        const bool swept = std::any_of(std::begin(Cases), std::end(Cases), [&](const Case& c) { return name == QLatin1String(c.form); });
        const bool listed = std::any_of(std::begin(notSweptLoaded), std::end(notSweptLoaded),
                                        [&](const Known& k) { return name == QLatin1String(k.form); });
        EXPECT_FALSE(swept && listed) << name.toStdString() << " is swept and listed";
        if (swept || listed || forms().isLoaded(name))
            continue;
        Form* f = nullptr;
        {
            // A form's own load, as its opener's show runs it: what it takes is the program's.
            appstatewatch::ProgramStep step;
            f = forms().get(name);
        }
        if (f && flowOf(f))
            unswept << name;
        forms().unload(name);
        settle();
    }
    EXPECT_EQ(unswept, QStringList());
    for (const Known& k : notSweptLoaded)
        EXPECT_GT(std::strlen(k.reason), 20u) << k.form;
    for (const Known& k : gridQuietLoaded)
        if (k.form) {
            EXPECT_GT(std::strlen(k.reason), 20u) << k.form;
        }
    for (const Known& k : knownFindings)
        if (k.form) {
            EXPECT_TRUE(forms().has(QLatin1String(k.form))) << k.form;
            EXPECT_GT(std::strlen(k.reason), 20u) << k.form;
        }
}

INSTANTIATE_TEST_SUITE_P(EveryDocumentForm, SweepLoaded, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.form); });

// Another desk: connections of its own to the program's files, each read seeing only
// what is committed.
class AnotherDesk
{
public:
    AnotherDesk()
    {
        for (const QString& path : {db::dataFilePath(), db::empl().databaseName()}) {
            const QString name = QStringLiteral("sweeploaded-desk-%1").arg(m_names.size());
            m_names << name;
            db::openConnection(name, path);
        }
    }
    ~AnotherDesk()
    {
        for (const QString& name : m_names) {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
    }
    QMap<QString, QList<QStringList>> reads() const
    {
        QList<QSqlDatabase> connections;
        for (const QString& name : m_names)
            connections << QSqlDatabase::database(name, false);
        return everyRow(connections);
    }

private:
    QStringList m_names;
};

// A step of a loaded document on its screen and the word that says it is done.
struct Step
{
    const char* name;
    Case document;
    // The clerk's step: a button pressed, or Enter in the box that saves, with the
    // answers to its questions.
    std::function<void(Program&, Form*)> take;
    // A part of the first message shown once the work is done: its success, or the
    // question that follows it (a print); none for a step that says nothing once done,
    // whose every message is then shown before it or after it.
    const char* done;
    // Whether the step changes what is stored (a cancel, a delete); an unchanged re-save
    // changes nothing.
    bool changes;
    const char* user = "ADMIN";
    // The document acted on, where it is not the case's.
    const char* number = nullptr;
};
void PrintTo(const Step& st, std::ostream* os) { *os << st.name; }

// The case of a form.
const Case& caseOf(const char* form)
{
    for (const Case& c : Cases)
        if (std::strcmp(c.form, form) == 0)
            return c;
    ADD_FAILURE() << "no case for " << form;
    return Cases[0];
}

// Its own save, as the loaded sweep saves it.
Step saved(const char* name, const char* form, const char* done, bool changes = false)
{
    const Case& c = caseOf(form);
    return {name, c, c.resave ? c.resave : saveClicked({MessageBox::No}), done, changes};
}
// A button whose question is answered Yes, the print after it No.
Step pressed(const char* name, const char* form, const char* caption, const char* done, const char* user = "ADMIN",
             const char* number = nullptr)
{
    return {name, caseOf(form), saveClicked({MessageBox::Yes, MessageBox::No}, caption), done, true, user, number};
}

const Step Steps[] = {
    saved("OpdBillSave", "FRMNKOTO", "PRINT INVOICE"),
    pressed("OpdBillCancelOnTheBill", "FRMNKOTO", "CANCELLED", "CANCEL SUCCESSFULY", "SUPERVISOR"),
    pressed("OpdBillCancel", "FRMNKOTOE", "CANCELLED", nullptr, "SUPERVISOR"),
    pressed("OpdBillDelete", "FRMNKOTOE", "DELETE", nullptr),
    saved("PaymentSave", "FRMPAY", "PRINT PAYMENT VOUCHER"),
    pressed("PaymentDelete", "FRMPAY", "DELETE", "IS DELETED"),
    pressed("PaymentCancel", "FRMPAY", "CANCEL", "IS CANCELLED"),
    pressed("JournalDelete", "FRMJVNAD", "DELETE", "DELETED SUCCESSFULY"),
    pressed("JournalCancel", "FRMJVNAD", "CANCEL", "CANCEL SUCCESSFULY"),
    pressed("ContraDelete", "FRMCNAD", "DELETE", "DELETED SUCCESSFULY"),
    pressed("ContraCancel", "FRMCNAD", "CANCEL", "CANCEL SUCCESSFULY"),
    pressed("ReceiptVoucherDelete", "FRMREC", "DELETE", "DELETED SUCCESSFULY"),
    pressed("ReceiptVoucherCancel", "FRMREC", "CANCEL", "CANCEL SUCCESSFULY"),
    saved("GstPurchaseSave", "FRMPUR2", "SAVED"),
    pressed("GstPurchaseDelete", "FRMPUR2", "DELETE", "HASBEEN DELETED", "MANAGER"),
    saved("GstPurchaseReturnSave", "FRMPRR2", "PRINT INVOICE"),
    pressed("GstPurchaseReturnDelete", "FRMPRR2", "DELETE", "DELETED", "MANAGER"),
    saved("GstSalesReturnSave", "FRMSRR2", "PRINT INVOICE"),
    pressed("GstSalesReturnDelete", "FRMSRR2", "DELETE", "DELETED", "MANAGER"),
    saved("VatPurchaseSave", "FRMPURN", "PRINT INVOICE"),
    saved("VatSalesReturnSave", "FRMSRRN", "PRINT"),
    saved("VatPurchaseReturnSave", "FRMPRRN", "PRINT"),
    saved("OlderSalesReturnSave", "r", "PRINT"),
    pressed("OlderSalesReturnDelete", "r", "DELETE", "DELETED"),
    saved("CounterBillSave", "fmsale", "PRINT INVOICE"),
    pressed("CounterBillDelete", "fmsale", "DELETE", "HASBEEN DELETED"),
    saved("KitchenOrderSave", "FRMKOT", "PRINT INVOICE"),
    {"KitchenOrderCancel", caseOf("FRMKOT"), saveClicked({MessageBox::No}, "CANCEL"), "CANCELLED SUCCESFULLY", true},
    saved("AdmissionSave", "FRMAC", "ADMISSION SAVED"),
    pressed("AdmissionDelete", "FRMAC", "DELETE", "DELETED", "ADMIN", "2"),
    saved("IpdBillSave", "FRMNKOT", "PRINT INVOICE"),
    saved("IpdBillReprintSave", "FRMNKOTE", "PRINT INVOICE"),
    pressed("IpdBillCancel", "FRMNKOTE", "CANCELLED", "SUCCESSFULLY"),
    pressed("IpdBillDelete", "FRMNKOTE", "DELETE", "DELETED"),
    saved("ReceiptSave", "FRMNKOTR", "PRINT VOUCHER"),
    saved("DischargeSummarySave", "FRMHIST", "DISCHARGE SUMMARY SAVED"),
    saved("SalaryMonthSave", "FRMMSL", "Salary is Saved Successfuly"),
    saved("ReportCardSave", "FRMRESULT", "Data saved successfully"),
};

// Opens one form as its opener does, as the loaded sweep opens each.
struct FormOpener : SweepWalk
{
    explicit FormOpener(const char* f) : name(QLatin1String(f)) {}
    QString form() const override { return name; }
    using SweepWalk::open;
    QString name;
};

// The form opened as its opener opens it, in front; null when it did not open.
Form* openedAsItsOpenerOpensIt(Stocked& s, const char* name)
{
    FormOpener opener(name);
    opener.open(s.p);
    settle();
    Form* f = forms().loaded(QLatin1String(name));
    if (!f || !f->isVisible())
        return nullptr;
    if (f->subWindow() || f->isWindow())
        Program::activate(f->subWindow() ? static_cast<QWidget*>(s.mm) : f);
    return f;
}

class DoneAfterTheCommit : public ::testing::TestWithParam<Step>
{
};

// Each step's success is said while another desk already reads what it did: every row
// that desk reads while the word is on the screen is the row the step left.
TEST_P(DoneAfterTheCommit, EachSuccessIsSaidWhileAnotherDeskReadsWhatItDid)
{
    const Step& st = GetParam();
    Stocked s(QLatin1String(st.user));
    Program& p = s.p;
    ASSERT_NE(s.mm, nullptr);
    ASSERT_FALSE(HasFatalFailure());
    settle();
    // The form opened as its opener does and the document loaded by keys, as the loaded
    // sweep opens and loads it.
    FormOpener opener(st.document.form);
    opener.open(p);
    settle();
    Form* f = forms().loaded(QLatin1String(st.document.form));
    ASSERT_TRUE(f && f->isVisible()) << "does not open: " << p.env.msgs.texts().join(" | ").toStdString();
    if (f->subWindow() || f->isWindow())
        Program::activate(f->subWindow() ? static_cast<QWidget*>(s.mm) : f);
    Case document = st.document;
    if (st.number)
        document.number = st.number;
    loadStored(p, document, f);
    ASSERT_FALSE(HasFatalFailure());

    const AnotherDesk desk;
    const QMap<QString, QList<QStringList>> before = desk.reads();
    struct Seen
    {
        QString text;
        QMap<QString, QList<QStringList>> rows;
    };
    QList<Seen> seen;
    const auto harnessCheck = p.env.msgs.whileShown;
    p.env.msgs.whileShown = [&](const MessageBoxScript::Shown& m) {
        if (harnessCheck)
            harnessCheck(m);
        seen << Seen{m.text, desk.reads()};
    };
    p.env.msgs.clear();
    st.take(p, f);
    ASSERT_FALSE(HasFatalFailure());
    p.env.msgs.whileShown = harnessCheck;
    const QMap<QString, QList<QStringList>> after = everyRow();
    std::fprintf(stderr, "DONE %s: %s\n", st.name, qPrintable(p.env.msgs.texts().join(QStringLiteral(" | "))));

    if (!st.done) {
        for (const Seen& m : seen)
            EXPECT_TRUE(differences(m.rows, before).isEmpty() || differences(m.rows, after).isEmpty())
                << "\"" << m.text.toStdString() << "\" was said while the step was half done";
        EXPECT_NE(differences(before, after), QStringList()) << "the step changed nothing";
        return;
    }
    const auto done = std::find_if(seen.begin(), seen.end(), [&](const Seen& m) { return m.text.contains(QLatin1String(st.done)); });
    ASSERT_NE(done, seen.end()) << "no \"" << st.done << "\" among: " << p.env.msgs.texts().join(" | ").toStdString();
    EXPECT_EQ(differences(done->rows, after), QStringList()) << "\"" << done->text.toStdString()
                                                             << "\" was said before another desk read the step";
    if (st.changes) {
        EXPECT_NE(differences(before, after), QStringList()) << "the step changed nothing: "
                                                             << p.env.msgs.texts().join(" | ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDocumentKind, DoneAfterTheCommit, ::testing::ValuesIn(Steps),
                         [](const ::testing::TestParamInfo<Step>& info) { return std::string(info.param.name); });

// A form showing a new document under the number it proposed, and the kind of document
// its number box opens.
struct Proposed
{
    const char* form;
    docguard::Kind (*kind)(int yearCode);
};
void PrintTo(const Proposed& c, std::ostream* os) { *os << c.form; }

const Proposed ProposingForms[] = {
    {"FRMNKOTO", [](int y) { return hospital::opdBillKind(y); }},
    {"FRMPAY", [](int y) { return accounts::voucherGuardKind(accounts::paymentVoucher(), y); }},
    {"FRMJVNAD", [](int y) { return accounts::voucherGuardKind(accounts::journalVoucher(), y); }},
    {"FRMCNAD", [](int y) { return accounts::voucherGuardKind(accounts::contraVoucher(), y); }},
    {"FRMJVADD", [](int y) { return accounts::voucherGuardKind(accounts::olderJournalVoucher(), y); }},
    {"FRMCNADD", [](int y) { return accounts::voucherGuardKind(accounts::olderContraVoucher(), y); }},
    {"FRMREC", [](int y) { return accounts::receiptVoucherGuardKind(y); }},
    {"FRMPUR2", [](int y) { return tradingGuardKind(GstPurchase, y); }},
    {"FRMPRR2", [](int y) { return tradingGuardKind(GstPurchaseReturn, y); }},
    {"FRMSRR2", [](int y) { return tradingGuardKind(GstSalesReturn, y); }},
    {"FRMPURN", [](int y) { return tradingGuardKind(vatPurchase().store, y); }},
    {"FRMSRRN", [](int y) { return tradingGuardKind(vatSaleReturn().store, y); }},
    {"FRMPRRN", [](int y) { return tradingGuardKind(vatPurchaseReturn().store, y); }},
    {"fmsale", [](int) { return counter::counterGuardKind(); }},
    {"FRMKOT", [](int) { return kot::kotGuardKind(); }},
    {"FRMPRRAD", [](int) { return older::returnGuardKind(older::purchaseReturn()); }},
    {"r", [](int) { return older::returnGuardKind(older::salesReturn()); }},
    {"FRMNKOTR", [](int y) { return hospital::receiptKind(y); }},
    {"FRMAC", [](int y) { return hospital::admissionKind(y); }},
    {"FRMNKOT", [](int y) { return hospital::ipdBillKind(y); }},
};

// Another desk stores a document of the kind under `to`: the stored document `from`, its
// own rows in every part copied under the new number, in one unit of work on a connection
// of its own (its postings are no rows of its own, and are not copied).
void copiedAtAnotherDesk(const docguard::Kind& kind, const QString& from, qint64 to)
{
    const QString name = QStringLiteral("sweeploaded-other-desk");
    {
        QSqlDatabase other = db::openConnection(name, db::dataFilePath());
        db::Tx tx(other);
        ASSERT_TRUE(tx.ok());
        int copied = 0;
        for (const docguard::Part& part : kind.parts) {
            db::Where mine = part.where;
            mine.append(db::eq(part.numberColumn, from));
            const auto rows = db::select(other, part.table, {{}, mine});
            ASSERT_TRUE(rows) << rows.error().toStdString();
            const QSqlRecord layout = other.record(part.table.name());
            for (const QSqlRecord& r : *rows) {
                db::Values values;
                for (int i = 0; i < r.count(); ++i) {
                    const QString column = r.fieldName(i);
                    if (layout.field(column).isAutoValue())
                        continue;
                    const QVariant v = r.value(i);
                    const bool number = column.compare(part.numberColumn, Qt::CaseInsensitive) == 0;
                    values.append({column, !number ? v
                                           : v.typeId() == QMetaType::QString ? QVariant(QString::number(to))
                                                                              : QVariant(to)});
                }
                const Status s = db::insert(tx, part.table, values);
                ASSERT_TRUE(s) << s.error().toStdString();
                ++copied;
            }
        }
        ASSERT_GT(copied, 0) << "no stored rows of " << kind.what.toStdString() << " " << from.toStdString();
        ASSERT_TRUE(tx.commit());
    }
    QSqlDatabase::removeDatabase(name);
}

class TakenNumber : public ::testing::TestWithParam<Proposed>
{
};

// The form opened fresh proposes the next number for a new document; another desk then
// stores a document under it. That number typed into the number box opens the other
// desk's document, as any stored number does.
TEST_P(TakenNumber, TheNumberProposedTypedAfterAnotherDeskStoredUnderItOpensTheirDocument)
{
    const Proposed& c = GetParam();
    Stocked s;
    Program& p = s.p;
    ASSERT_NE(s.mm, nullptr);
    ASSERT_FALSE(HasFatalFailure());
    settle();
    p.env.msgs.questionsAnswerNo = true;
    Form* f = openedAsItsOpenerOpensIt(s, c.form);
    ASSERT_NE(f, nullptr) << "does not open: " << p.env.msgs.texts().join(" | ").toStdString();
    DocumentFlow* flow = flowOf(f);
    ASSERT_NE(flow, nullptr);
    const QString proposed = flow->shown().boxText();
    ASSERT_FALSE(flow->shown().isLoaded());
    ASSERT_GT(proposed.toLongLong(), 0) << "proposed: \"" << proposed.toStdString() << "\"";

    Case typed = caseOf(c.form);
    copiedAtAnotherDesk(c.kind(app().YearCode), QLatin1String(typed.number), proposed.toLongLong());
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray number = proposed.toLatin1();
    typed.number = number.constData();
    p.env.msgs.clear();
    loadStored(p, typed, f);
    EXPECT_EQ(flow->shown().boxText(), proposed);
}

INSTANTIATE_TEST_SUITE_P(EveryProposingForm, TakenNumber, ::testing::ValuesIn(ProposingForms),
                         [](const ::testing::TestParamInfo<Proposed>& info) { return std::string(info.param.form); });

// The date a document screen shows: its date box (the admission's TXTDTA), a masked
// box or a counter's text box.
QDate shownDate(Form* f)
{
    for (const char* name : {"txtdt", "TXTDTA"}) {
        if (auto* masked = f->findChild<DateBox*>(QLatin1String(name)))
            return masked->date();
        if (auto* box = f->findChild<QLineEdit*>(QLatin1String(name)))
            return QDate::fromString(box->text().trimmed(), QStringLiteral("dd-MM-yyyy"));
    }
    ADD_FAILURE() << "no date box on " << f->objectName().toStdString();
    return {};
}

// The pick boxes and item searches that still hold a text typed or taken.
QStringList heldPicks(Form* f)
{
    QStringList held;
    // Neither declares its own meta-object: each is told by its type.
    for (QObject* o : f->findChildren<QObject*>()) {
        if (const auto* pick = dynamic_cast<const PickList*>(o);
            pick && (!pick->typed().trimmed().isEmpty() || !pick->matched().trimmed().isEmpty()))
            held << o->parent()->objectName() + QStringLiteral(" \"") + pick->typed() + QLatin1Char('"');
        if (const auto* search = dynamic_cast<const GridPickSearch*>(o); search && !search->typed().trimmed().isEmpty())
            held << QStringLiteral("item search \"") + search->typed() + QLatin1Char('"');
    }
    return held;
}

class StartsAfresh : public ::testing::TestWithParam<Proposed>
{
};

// A stored document of an earlier day loaded by keys and saved again: the screen then
// shows a new document dated today, every pick box and type-ahead empty, never the
// stored document's day or names.
TEST_P(StartsAfresh, ANewDocumentAfterOneOfAnEarlierDaySavedIsDatedTodayWithEmptyPicks)
{
    const Proposed& c = GetParam();
    Stocked s(QStringLiteral("ADMIN"), Stocked::Dated::Earlier);
    Program& p = s.p;
    ASSERT_NE(s.mm, nullptr);
    ASSERT_FALSE(HasFatalFailure());
    const QDate earlier = Stocked::earlierDay();
    if (earlier == QDate::currentDate())
        GTEST_SKIP() << "today is the working year's first day: no earlier day to store on";
    settle();
    Form* f = openedAsItsOpenerOpensIt(s, c.form);
    ASSERT_NE(f, nullptr) << "does not open: " << p.env.msgs.texts().join(" | ").toStdString();
    const Case& stored = caseOf(c.form);
    loadStored(p, stored, f);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(shownDate(f), earlier);

    p.env.msgs.clear();
    (stored.resave ? stored.resave : saveClicked({MessageBox::No}))(p, f);
    ASSERT_FALSE(HasFatalFailure());
    DocumentFlow* flow = flowOf(f);
    ASSERT_NE(flow, nullptr);
    const std::string said = p.env.msgs.texts().join(" | ").toStdString();
    ASSERT_FALSE(flow->shown().isLoaded()) << "the stored document stays after its save: " << said;
    EXPECT_EQ(shownDate(f), QDate::currentDate()) << said;
    EXPECT_EQ(heldPicks(f), QStringList()) << said;
}

INSTANTIATE_TEST_SUITE_P(EveryProposingForm, StartsAfresh, ::testing::ValuesIn(ProposingForms),
                         [](const ::testing::TestParamInfo<Proposed>& info) { return std::string(info.param.form); });

} // namespace sweeploaded_test
