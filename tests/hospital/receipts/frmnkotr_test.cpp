// The receipt screen driven by keys: a patient's receipt of two lines against an OPD
// bill stored whole and balanced, the bill's payment raised and the receipt printed;
// the refusals that write nothing; a reopened receipt saved again; a stale number; the
// payer taken by account name.
#include "common/firm/appstate.h"
#include "common/billfoot/billfooter.h"
#include "common/grid/entrygrid.h"
#include "common/grid/searchpanel.h"
#include "core/money.h"
#include "db/database.h"
#include "db/paths.h"
#include "db/schema.h"
#include "db/tx.h"
#include "formdriver.h"
#include "hospital/receipts/frmnkotr.h"
#include "hospital/hospitalforms.h"
#include "hospital/opd/opd_save.h"
#include "hospital/receipts/receipt_export.h"
#include "hospital/receipts/receipt_lookup.h"
#include "hospital/receipts/receipt_save.h"
#include "platform/forms/datebox.h"
#include "stubforms.h"
#include "workingyear.h"
#include "yearenv.h"
#include "xlsxreader.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QStringList RsReceiveColumns{"BILL_NO", "BILL_DT", "TIME",   "TBL_NO", "WT_NAME", "SL",   "ITEM",
                                   "AMOUNT",  "DFNAME",  "DAD1",   "DAD3",   "D_SALE_BILL", "ADNO"};
const QStringList RsDrecColumns{"BILL_NO", "BILL_DT", "WT_NAME", "gross",   "discp", "sv_amt", "net_amount",
                                "noteS",   "PAY_MODE", "payment", "dues",   "DBANK", "DBKDT",  "ADNO"};
const QStringList RsLedgerColumns{"Rv_no", "LRDATE", "NAME", "DESCRIPTION", "DEBIT", "CREDIT", "LREF",
                                  "m_group", "etype", "VOUCHER", "ac_name1"};

using RsCell = QPair<int, int>;

class ReceiptScreen : public YearTest
{
protected:
    ReceiptScreen()
    {
        env.useSettings({{"D_KOT_PRINTER", "RECEIPT PRINTER"}, {"D_RPT_TY", 1}, {"SC_V_REC_YN", "N"}});
        storeInYearRecord({{"COMP_N", "CITY HOSPITAL"}});
        env.printers.addPrinter("RECEIPT PRINTER");
        registerHospitalForms();
        for (const char* type : {"ADVANCE", "CHEQUE", "ADJUSTMENT"})
            env.exec(QStringLiteral("INSERT INTO %1 (UN_NAME) VALUES (?)").arg(YearEnv::yt("SAMPS")), {type});
        for (const auto& [name, group, add1] : {std::tuple{"CASH", "Cash in Hands", ""},
                                                {"STATE BANK", "Bank Accounts", ""},
                                                {"RAJ TRADERS", "Sundry Debtors", "NEW MARKET"},
                                                {"RAM SUPPLY", "Sundry Creditors", "OLD MARKET"}})
            env.exec(
                QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP, ADD1) VALUES (?, ?, ?)").arg(YearEnv::yt("ACCOUNT")),
                {name, group, add1});
        for (const auto& [adno, name, add1] : {std::tuple{"11", "GOPAL DAS", "HILL ROAD"}, {"12", "SITA DEVI", "LAKE ROAD"}})
            env.exec(QStringLiteral("INSERT INTO %1 (ADNO, NAME, ADD1, ADATE) VALUES (?, ?, ?, '2025-04-01')")
                         .arg(YearEnv::yt("AGEN")),
                     {adno, name, add1});
        // OPD bill 1: net 1,500 of which 200 paid at the counter.
        hospital::OpdBill bill;
        bill.billNo = 1;
        bill.date = QDate(2025, 4, 2);
        bill.name = "SITA DEVI";
        bill.lines = {{"CONSULTATION", "1", "1500", "1,500.00", ""}};
        bill.payMode = "CASH";
        bill.paid = money::Paise::wholeRupees(200);
        db::Tx tx(db::data());
        const auto saved = hospital::saveOpdBill(tx, Year, bill, billnumber::LoadedFrom());
        if (!saved || !tx.commit())
            ADD_FAILURE() << "OPD bill: " << saved.error().toStdString();
    }
    ~ReceiptScreen() override { forms().unloadAll(); }

    FRMNKOTR* open()
    {
        FRMNKOTR* f = showActive<FRMNKOTR>();
        typeDate(f->txtdt, "05/04/2025");
        return f;
    }
    // The screen opened, NEW on its search panel, and the receipt's date typed: a new
    // receipt of a payer named by hand.
    FRMNKOTR* openNew()
    {
        FRMNKOTR* f = showActive<FRMNKOTR>();
        newReceipt(f);
        typeDate(f->txtdt, "05/04/2025");
        return f;
    }
    static QWidget* focused() { return QApplication::focusWidget(); }
    static RsCell cursor(FRMNKOTR* f) { return {f->MF2->currentRow(), f->MF2->currentColumn()}; }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // NEW on the search panel: the panel goes and the payer is named by hand.
    static void newReceipt(FRMNKOTR* f) { click(f->Frame5->newButton()); }

    // The admission of IPD number 12 taken from the search panel: the patient is the
    // payer and the grid has the focus.
    static void takeAdmission(FRMNKOTR* f)
    {
        click(f->CMD_LIST);
        clickCell(f->MF4, 0, 0);
        ASSERT_EQ(f->MF4->text(0, 0), "12") << "the highest IPD number first";
        QTest::keyClick(f->MF4, Qt::Key_Down);
        QTest::keyClick(f->MF4, Qt::Key_Up);
        pressEnter(f->MF4);
    }
    // A line: the payment type by its first letters, the amount, the bill number.
    static void typeLine(FRMNKOTR* f, const QString& type, const QString& amount, const QString& bill)
    {
        ASSERT_EQ(focused(), f->MF2) << "the line is typed where the grid holds the focus";
        QTest::keyClicks(f->MF2, type.left(1));
        QTest::keyClicks(f->Text2, type.mid(1));
        QTest::keyClick(f->Text2, Qt::Key_Return);
        EXPECT_EQ(cursor(f).second, int(FRMNKOTR::AMOUNT));
        QTest::keyClicks(f->MF2, amount.left(1));
        QTest::keyClicks(f->Text2, amount.mid(1));
        QTest::keyClick(f->Text2, Qt::Key_Return);
        EXPECT_EQ(cursor(f).second, int(FRMNKOTR::BILL_NO));
        if (bill.isEmpty()) {
            QTest::keyClick(f->MF2, Qt::Key_Return);
            return;
        }
        QTest::keyClicks(f->MF2, bill.left(1));
        QTest::keyClicks(f->Text2, bill.mid(1));
        QTest::keyClick(f->Text2, Qt::Key_Return);
    }
    // F2 to the payment account, taken by type-ahead; Enter in the payment box saves.
    static void payBy(FRMNKOTR* f, const QString& typed, const QString& payment = {})
    {
        QTest::keyClick(f->MF2, Qt::Key_F2);
        EXPECT_EQ(focused(), f->footer->TXTPAYMOD);
        QTest::keyClicks(f->footer->TXTPAYMOD, typed);
        pressEnter(f->footer->TXTPAYMOD);
        if (!payment.isEmpty())
            retype(f->footer->TXTPAYMENT, payment);
        pressEnter(f->footer->TXTPAYMENT);
    }
    // Enter in the payment box saves the receipt on the screen, not printed.
    void saveByEnter(FRMNKOTR* f)
    {
        env.answer(MessageBox::Yes); // SAVE VOUCHER
        env.answer(MessageBox::No);  // PRINT VOUCHER
        click(f->footer->TXTPAYMENT);
        pressEnter(f->footer->TXTPAYMENT);
    }
    // Receipt 1 of 04/04/2025 as another screen stores it.
    static hospital::Receipt storedReceipt(const QString& name, const QString& code, const hospital::ReceiptLine& line,
                                           const QString& account)
    {
        hospital::Receipt r;
        r.receiptNo = 1;
        r.date = QDate(2025, 4, 4);
        r.name = name;
        r.payerCode = code;
        r.lines = {line};
        r.payMode = account;
        r.payment = line.amount;
        return r;
    }
    static bool store(const hospital::Receipt& r)
    {
        db::Tx tx(db::data());
        return hospital::saveReceipt(tx, Year, r, billnumber::LoadedFrom()) && tx.commit();
    }
    int count(const char* base) const
    {
        return env.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(YearEnv::yt(base))).toInt();
    }
};

TEST_F(ReceiptScreen, APatientsReceiptTypedByKeysIsStoredWholeBalancedAndPrinted)
{
    FRMNKOTR* f = open();
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_FALSE(f->TXTKOT->isEnabled());
    EXPECT_EQ(f->footer->TXTTXP->text(), "0");
    takeAdmission(f);
    EXPECT_EQ(f->TXTCODE->text(), "12");
    EXPECT_EQ(f->txtname->text(), "SITA DEVI");
    EXPECT_EQ(f->TXTAD1->text(), "LAKE ROAD");
    EXPECT_FALSE(f->Frame5->isVisible());
    EXPECT_EQ(focused(), f->MF2);
    EXPECT_EQ(cursor(f), RsCell(0, 0));

    typeLine(f, "adv", "500", "1"); // "ad" would be ADJUSTMENT
    EXPECT_EQ(f->MF2->text(0, FRMNKOTR::DESCRIPTION), "ADVANCE");
    EXPECT_EQ(cursor(f), RsCell(1, 0));
    typeLine(f, "ch", "300", "1");
    EXPECT_EQ(f->footer->lbltot->text(), "800.00");

    env.answer(MessageBox::Yes); // SAVE VOUCHER
    env.answer(MessageBox::Yes); // PRINT VOUCHER
    payBy(f, "ca");
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE VOUCHER", "PRINT VOUCHER"}));

    const QString t = env.scalar("SELECT TIME FROM " + YearEnv::yt("DREC")).toString();
    auto line = [&](const char* sl, const char* type, const char* amount) {
        return QStringList{"1", "2025-04-05", t, "1", "SITA DEVI", sl, type, amount, "LAKE ROAD", " ", " ", "1", "12"};
    };
    EXPECT_EQ(env.rows(YearEnv::yt("RECEIVE"), RsReceiveColumns),
              (QList<QStringList>{line("1", "ADVANCE", "500"), line("2", "CHEQUE", "300")}));
    EXPECT_EQ(env.rows(YearEnv::yt("DREC"), RsDrecColumns),
              (QList<QStringList>{
                  {"1", "2025-04-05", "SITA DEVI", "800", "0", "0", "800", " ", "CASH", "800", "0", " ", " ", "12"}}));
    // A receipt without bank details names no cheque but itself and the bill it pays.
    const QString chq = QStringLiteral("RECEIPT NO. 1 AGAINST BILL NO. 1");
    auto posting = [&](const char* name, const char* debit, const char* credit, const char* group, const char* other) {
        return QStringList{"1", "2025-04-05", name, chq, debit, credit, "12", group, "RECEIVE", "1", other};
    };
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), RsLedgerColumns, "WHERE etype = 'RECEIVE'"),
              (QList<QStringList>{posting("CASH", "500", "0", "Cash in Hands", "SITA DEVI"),
                                  posting("SITA DEVI", "0", "500", "Sundry Debtors", "CASH"),
                                  posting("CASH", "300", "0", "Cash in Hands", "SITA DEVI"),
                                  posting("SITA DEVI", "0", "300", "Sundry Debtors", "CASH")}));
    EXPECT_DOUBLE_EQ(env.scalar("SELECT TOTAL(DEBIT) - TOTAL(CREDIT) FROM " + YearEnv::yt("LEDGER")).toDouble(), 0);
    EXPECT_EQ(env.rows(YearEnv::yt("DSALE"), {"BILL_NO", "net_amount", "payment", "dues"}),
              (QList<QStringList>{{"1", "1500", "1000", "500"}}));

    ASSERT_EQ(env.printers.jobs.size(), 1);
    EXPECT_EQ(env.printers.jobs[0].printer, "RECEIPT PRINTER");
    EXPECT_EQ(env.printers.jobs[0].title, "RPTRECEIPT");

    // A new receipt follows, the search panel showing the admissions again.
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_TRUE(f->MF2->text(0, FRMNKOTR::DESCRIPTION).isEmpty());
    EXPECT_TRUE(f->txtname->text().isEmpty());
    EXPECT_TRUE(f->Frame5->isVisible());
    EXPECT_EQ(focused(), f->txtdt);
}

TEST_F(ReceiptScreen, F2LeadsToThePaymentAccountAndUpThereToTheChequesBankDetails)
{
    FRMNKOTR* f = open();
    takeAdmission(f);
    typeLine(f, "ch", "300", "1");
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_EQ(focused(), f->footer->TXTPAYMOD);
    QTest::keyClick(f->footer->TXTPAYMOD, Qt::Key_Up);
    ASSERT_EQ(focused(), f->TXTBANK);
    for (const char* text : {"SBI", "4711"}) {
        QTest::keyClicks(focused(), QLatin1String(text));
        pressEnter();
    }
    // The cheque's date is a date box: a day that is none is refused there, the keyboard
    // kept, in the words the save and the store use.
    ASSERT_EQ(focused(), f->TXTBKDT);
    QTest::keyClicks(f->TXTBKDT, "30022025");
    pressEnter();
    EXPECT_EQ(env.msgs.texts(),
              QStringList{"CHEQUE DATE \"30/02/2025\" IS NOT VALIED: TYPE IT AS DD/MM/YYYY, OR LEAVE THE BOX EMPTY"});
    ASSERT_EQ(focused(), f->TXTBKDT);
    env.msgs.clear();
    typeDate(f->TXTBKDT, "06042025");
    pressEnter();
    ASSERT_EQ(focused(), f->footer->TXTPAYMOD);
    QTest::keyClicks(f->footer->TXTPAYMOD, "st");
    pressEnter(f->footer->TXTPAYMOD);
    env.answer(MessageBox::Yes); // SAVE VOUCHER
    env.answer(MessageBox::No);  // PRINT VOUCHER
    pressEnter(f->footer->TXTPAYMENT);
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"NAME", "DESCRIPTION", "DEBIT", "CREDIT"}, "WHERE etype = 'RECEIVE'"),
              (QList<QStringList>{{"STATE BANK", "SBI  CHQ. 4711 06/04/2025", "300", "0"},
                                  {"SITA DEVI", "SBI  CHQ. 4711 06/04/2025", "0", "300"}}));
}

TEST_F(ReceiptScreen, WithNoPaymentTypeStoredTheMessageSaysWhereTheyAreAddedAndOpensThatMaster)
{
    env.exec("DELETE FROM " + YearEnv::yt("SAMPS"));
    StubForms stubs({"frmuna"});
    FRMNKOTR* f = open();
    takeAdmission(f);
    ASSERT_EQ(focused(), f->MF2);
    // A bare Enter on the empty DESCRIPTION says at once where types are added, with no
    // empty list shown; the cursor stays on the line.
    pressEnter(f->MF2);
    EXPECT_EQ(env.msgs.texts(), QStringList{"NO PAYMENT TYPE YET: ADD ONE UNDER Master > PAYMENT TYPE > ADD"});
    EXPECT_FALSE(f->List1->isVisible());
    EXPECT_EQ(cursor(f), RsCell(0, FRMNKOTR::DESCRIPTION));
    env.msgs.clear();
    env.answer(MessageBox::No);
    QTest::keyClicks(f->MF2, "a");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_TRUE(env.msgs.texts()[0].startsWith("PAYMENT TYPE NOT FOUND\nPAYMENT TYPES ARE ADDED IN MASTER > "
                                               "PAYMENT TYPE > ADD"))
        << env.msgs.texts()[0].toStdString();
    EXPECT_TRUE(stubs.shown().isEmpty());

    // A name typed whole is refused as no type, and the refusal says where types are added.
    env.msgs.clear();
    clickCell(f->MF2, 0, FRMNKOTR::DESCRIPTION);
    QTest::keyClicks(f->MF2, "D");
    QTest::keyClicks(f->Text2, "UES");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    EXPECT_EQ(env.msgs.texts(), QStringList{"PAYMENT TYPE NOT FOUND: \"DUES\" IS NOT IN THE LIST\nPAYMENT TYPES ARE "
                                            "ADDED IN MASTER > PAYMENT TYPE > ADD"});
    EXPECT_EQ(cursor(f), RsCell(0, FRMNKOTR::DESCRIPTION));

    env.msgs.clear();
    env.answer(MessageBox::Yes);
    clickCell(f->MF2, 0, FRMNKOTR::DESCRIPTION);
    QTest::keyClicks(f->MF2, "a");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    EXPECT_EQ(stubs.shown(), QStringList{"frmuna"});

    // A type added there meanwhile is offered as the receipt comes back to the front.
    env.exec(QStringLiteral("INSERT INTO %1 (UN_NAME) VALUES ('ADVANCE')").arg(YearEnv::yt("SAMPS")));
    stubs.unloadAll();
    activate(f);
    // The master's EXIT comes back to the line the type was wanted for.
    EXPECT_EQ(focused(), f->MF2);
    EXPECT_EQ(cursor(f), RsCell(0, FRMNKOTR::DESCRIPTION));
    env.msgs.clear();
    typeLine(f, "adv", "500", "1");
    EXPECT_EQ(f->MF2->text(0, FRMNKOTR::DESCRIPTION), "ADVANCE");
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join("|").toStdString();
}

TEST_F(ReceiptScreen, ARefusedReceiptWritesNothingAndStaysOnTheScreen)
{
    struct Case
    {
        const char* name;
        bool patient, line, account;
        QString refusal;
    };
    const Case cases[] = {{"no line", true, false, true, hospital::NoReceiptLine},
                          {"no payer", false, true, true, hospital::ReceiptNameMissing},
                          {"no payment account", true, true, false, hospital::PaymentModeMissing}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.msgs.clear();
        FRMNKOTR* f = c.patient ? open() : openNew();
        if (c.patient)
            takeAdmission(f);
        else
            clickCell(f->MF2, 0, FRMNKOTR::DESCRIPTION);
        if (c.line)
            typeLine(f, "adv", "500", "1");
        env.answer(MessageBox::Yes); // SAVE VOUCHER
        if (c.account) {
            payBy(f, "ca");
        } else {
            click(f->footer->TXTPAYMENT);
            pressEnter(f->footer->TXTPAYMENT);
        }
        EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE VOUCHER", c.refusal}));
        EXPECT_EQ(count("RECEIVE") + count("DREC"), 0);
        EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"NAME"}, "WHERE etype = 'RECEIVE'"), QList<QStringList>());
        EXPECT_EQ(env.rows(YearEnv::yt("DSALE"), {"payment", "dues"}), (QList<QStringList>{{"200", "1300"}}));
        // The screen keeps the receipt to be mended.
        EXPECT_EQ(f->TXTKOT->text(), "1");
        EXPECT_EQ(f->MF2->text(0, FRMNKOTR::DESCRIPTION), c.line ? "ADVANCE" : "");
        forms().unloadAll();
    }
}

// A receipt dated outside the working year is refused at the save with the keyboard put
// back in the date box; nothing is stored, and the date typed again saves it.
TEST_F(ReceiptScreen, AReceiptDatedOutsideTheYearPutsTheKeyboardBackInTheDate)
{
    setWorkingYear();
    FRMNKOTR* f = open();
    typeDate(f->txtdt, "01/01/2020");
    takeAdmission(f);
    typeLine(f, "adv", "500", "1");
    env.answer(MessageBox::Yes); // SAVE VOUCHER
    payBy(f, "ca");
    EXPECT_EQ(env.msgs.texts(),
              (QStringList{"SAVE VOUCHER", "THE RECEIPT WAS NOT SAVED: THE RECEIPT IS DATED 01/01/2020, OUTSIDE THE "
                                           "WORKING YEAR 01/04/2025 TO 31/03/2026: NOTHING WAS SAVED"}));
    EXPECT_EQ(focused(), f->txtdt);
    EXPECT_EQ(count("RECEIVE") + count("DREC"), 0);
    typeDate(f->txtdt, "05/04/2025");
    saveByEnter(f);
    EXPECT_EQ(count("DREC"), 1);
}

TEST_F(ReceiptScreen, ARefusedLinePutsTheKeyboardBackOnTheCellItNames)
{
    FRMNKOTR* f = open();
    takeAdmission(f);
    typeLine(f, "adv", "500", "1");
    typeLine(f, "adv", "300", "7"); // no bill of SITA DEVI
    env.answer(MessageBox::Yes);    // SAVE VOUCHER
    payBy(f, "ca");
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE VOUCHER", hospital::notPayersBill(7, "SITA DEVI")}));
    EXPECT_EQ(focused(), f->MF2);
    EXPECT_EQ(cursor(f), RsCell(1, FRMNKOTR::BILL_NO));
    EXPECT_EQ(count("RECEIVE") + count("DREC"), 0);
}

// A cancelled bill keeps no patient: a line against it is refused with words that name
// the cancel, on its cell. An amount or a bill number that is no figure is refused where
// it is typed or at the save, never read as the number it starts with.
TEST_F(ReceiptScreen, ACancelledBillAndATextThatIsNoFigureAreRefusedOnTheirCells)
{
    env.exec(QStringLiteral("UPDATE %1 SET BREMARK = 'CANCELLED', WT_NAME = ' ' WHERE BILL_NO = 1")
                 .arg(YearEnv::yt("DSALE")));
    FRMNKOTR* f = open();
    takeAdmission(f);
    typeLine(f, "adv", "500", "1");
    env.answer(MessageBox::Yes); // SAVE VOUCHER
    payBy(f, "ca");
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE VOUCHER", "BILL NO 1 IS CANCELLED: A RECEIPT CANNOT PAY IT"}));
    EXPECT_EQ(cursor(f), RsCell(0, FRMNKOTR::BILL_NO));
    EXPECT_EQ(count("RECEIVE") + count("DREC"), 0);

    env.msgs.clear();
    clickCell(f->MF2, 0, FRMNKOTR::AMOUNT);
    QTest::keyClicks(f->MF2, "1");
    QTest::keyClicks(f->Text2, "2x");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    EXPECT_EQ(env.msgs.texts(), (QStringList{money::refusal("AMOUNT", "12x")}));
    EXPECT_EQ(f->MF2->text(0, FRMNKOTR::AMOUNT), "500.00") << "the cell keeps its amount";

    // A bill number that is no number is refused at its Enter, by the reader SAVE reads
    // the line with: the cell keeps its bill.
    env.msgs.clear();
    clickCell(f->MF2, 0, FRMNKOTR::BILL_NO);
    QTest::keyClicks(f->MF2, "1");
    QTest::keyClicks(f->Text2, "x");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"BILL NO \"1x\" IS NOT A BILL NUMBER: TYPE ITS DIGITS"}));
    EXPECT_EQ(cursor(f), RsCell(0, FRMNKOTR::BILL_NO));
    EXPECT_EQ(f->MF2->text(0, FRMNKOTR::BILL_NO), "1") << "the cell keeps its bill";
    EXPECT_EQ(count("RECEIVE") + count("DREC"), 0);
}

// A bill number refused at its Enter leaves the cell as it was; Backspace on it then
// leaves it empty, never holding the key's control character, and the receipt is saved.
TEST_F(ReceiptScreen, BackspaceOnARefusedBillNumberEmptiesItsCellAndTheReceiptIsSaved)
{
    FRMNKOTR* f = open();
    takeAdmission(f);
    typeLine(f, "adv", "500", "1x");
    ASSERT_EQ(env.msgs.texts(), (QStringList{"BILL NO \"1x\" IS NOT A BILL NUMBER: TYPE ITS DIGITS"}));
    ASSERT_EQ(cursor(f), RsCell(0, FRMNKOTR::BILL_NO));

    // The refused text never reached the cell, which keeps what it held.
    ASSERT_FALSE(f->Text2->isVisible());
    EXPECT_EQ(f->MF2->text(0, FRMNKOTR::BILL_NO), "");
    env.msgs.clear();
    QTest::keyClick(f->MF2, Qt::Key_Backspace);
    QTest::keyClick(f->Text2, Qt::Key_Return);
    EXPECT_EQ(f->MF2->text(0, FRMNKOTR::BILL_NO), "");
    env.answer(MessageBox::Yes); // SAVE VOUCHER
    payBy(f, "ca");
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE VOUCHER", "PRINT VOUCHER"}));
    EXPECT_EQ(env.rows(YearEnv::yt("RECEIVE"), {"ITEM", "AMOUNT", "D_SALE_BILL"}),
              (QList<QStringList>{{"ADVANCE", "500", "0"}}));
}

TEST_F(ReceiptScreen, AReopenedReceiptSavedAgainKeepsItsNumberAndTheBillsPaymentRight)
{
    FRMNKOTR* f = open();
    takeAdmission(f);
    typeLine(f, "adv", "500", "1");
    typeLine(f, "ch", "300", "1");
    env.answer(MessageBox::Yes); // SAVE VOUCHER
    env.answer(MessageBox::No);  // PRINT VOUCHER
    payBy(f, "ca");
    ASSERT_EQ(count("DREC"), 1);

    // F2 in the date box opens the number; leaving it with another number loads that one.
    QTest::keyClick(f->txtdt, Qt::Key_F2);
    EXPECT_EQ(focused(), f->TXTKOT);
    retype(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    EXPECT_EQ(focused(), f->txtdt);
    EXPECT_EQ(f->txtname->text(), "SITA DEVI");
    EXPECT_EQ(f->TXTCODE->text(), "12");
    EXPECT_EQ(f->MF2->rows(), (EntryGrid::Rows{{"ADVANCE", "500.00", "1"}, {"CHEQUE", "300.00", "1"}}));
    EXPECT_EQ(f->footer->TXTPAYMOD->text(), "CASH");
    EXPECT_EQ(f->footer->TXTPAYMENT->text(), "800.00");
    EXPECT_EQ(f->footer->TXTTXP->text(), "0.00");
    EXPECT_EQ(f->MF3->item(1, 2)->text(), "1") << "the payer's receipts list";

    env.msgs.clear();
    saveByEnter(f);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE VOUCHER", "PRINT VOUCHER"}));
    EXPECT_EQ(env.rows(YearEnv::yt("RECEIVE"), {"BILL_NO", "SL", "AMOUNT"}),
              (QList<QStringList>{{"1", "1", "500"}, {"1", "2", "300"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("DSALE"), {"payment", "dues"}), (QList<QStringList>{{"1000", "500"}}))
        << "the re-saved amounts are counted once";
    EXPECT_EQ(count("DREC"), 1);
    EXPECT_EQ(f->TXTKOT->text(), "2");
}

TEST_F(ReceiptScreen, ANumberTakenMeanwhileIsNeverOverwritten)
{
    FRMNKOTR* f = open();
    EXPECT_EQ(f->TXTKOT->text(), "1");
    // Another workstation stores receipt 1 while this one is typed.
    hospital::Receipt other = storedReceipt("GOPAL DAS", "11", {"ADVANCE", "100", ""}, "CASH");
    ASSERT_TRUE(store(other));
    takeAdmission(f);
    typeLine(f, "adv", "500", "1");
    env.answer(MessageBox::Yes); // SAVE VOUCHER
    env.answer(MessageBox::Ok);  // saved as 2
    env.answer(MessageBox::No);  // PRINT VOUCHER
    payBy(f, "ca");
    EXPECT_EQ(env.msgs.texts(),
              (QStringList{"SAVE VOUCHER", "THE RECEIPT WAS SAVED AS RECEIPT NO. 2", "PRINT VOUCHER"}));
    EXPECT_EQ(env.rows(YearEnv::yt("DREC"), {"BILL_NO", "WT_NAME"}),
              (QList<QStringList>{{"1", "GOPAL DAS"}, {"2", "SITA DEVI"}}));
    EXPECT_EQ(f->TXTKOT->text(), "3");
}

TEST_F(ReceiptScreen, AnotherNumberAsksBeforeAnUnsavedReceiptIsDropped)
{
    ASSERT_TRUE(store(storedReceipt("GOPAL DAS", "11", {"ADVANCE", "700", ""}, "CASH")));
    FRMNKOTR* f = open();
    ASSERT_EQ(f->TXTKOT->text(), "2");
    takeAdmission(f);
    typeLine(f, "adv", "500", "1");
    click(f->txtdt);
    QTest::keyClick(f->txtdt, Qt::Key_F11);
    ASSERT_EQ(focused(), f->TXTKOT);
    env.answer(MessageBox::No);
    retype(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE RECEIPT ON THE SCREEN IS NOT SAVED. LEAVE IT?"});
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_EQ(f->MF2->text(0, FRMNKOTR::DESCRIPTION), "ADVANCE");

    // Leaving the number as it stands loads nothing and asks nothing.
    env.msgs.clear();
    click(f->txtdt);
    QTest::keyClick(f->txtdt, Qt::Key_F2);
    pressEnter(f->TXTKOT);
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_EQ(f->txtname->text(), "SITA DEVI");
}

TEST_F(ReceiptScreen, QuitAsksBeforeAnUnsavedReceiptIsDroppedAndLeavesAnEmptyScreenAtOnce)
{
    FRMNKOTR* f = open();
    takeAdmission(f);
    typeLine(f, "adv", "500", "1");
    env.answer(MessageBox::No);
    QTest::mouseClick(f->CMD_QUIT, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE RECEIPT ON THE SCREEN IS NOT SAVED. LEAVE IT?"});
    EXPECT_TRUE(forms().isLoaded(FRMNKOTR::Name));
    EXPECT_EQ(f->MF2->text(0, FRMNKOTR::DESCRIPTION), "ADVANCE");
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->CMD_QUIT, Qt::LeftButton);
    EXPECT_FALSE(forms().isLoaded(FRMNKOTR::Name));

    // A date typed on a new receipt is work: No keeps it, Yes lets it go.
    env.msgs.clear();
    f = open();
    env.answer(MessageBox::No);
    QTest::mouseClick(f->CMD_QUIT, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE RECEIPT ON THE SCREEN IS NOT SAVED. LEAVE IT?"});
    ASSERT_TRUE(forms().isLoaded(FRMNKOTR::Name));
    EXPECT_EQ(f->txtdt->Text(), "05/04/2025");
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->CMD_QUIT, Qt::LeftButton);
    EXPECT_FALSE(forms().isLoaded(FRMNKOTR::Name));

    // An untouched one goes at once.
    env.msgs.clear();
    f = showActive<FRMNKOTR>();
    QTest::mouseClick(f->CMD_QUIT, Qt::LeftButton);
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_FALSE(forms().isLoaded(FRMNKOTR::Name));
}

// The window's close is QUIT: a typed line goes only on Yes, Enter alone keeps it.
TEST_F(ReceiptScreen, TheWindowsCloseAsksAsQuitDoesBeforeATypedLineGoes)
{
    FRMNKOTR* f = open();
    takeAdmission(f);
    typeLine(f, "adv", "500", "1");
    env.msgs.enterWhenOut = true;
    EXPECT_FALSE(closeWindow(f));
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE RECEIPT ON THE SCREEN IS NOT SAVED. LEAVE IT?"});
    EXPECT_TRUE(forms().isLoaded(FRMNKOTR::Name));
    EXPECT_EQ(f->MF2->text(0, FRMNKOTR::DESCRIPTION), "ADVANCE");
    env.answer(MessageBox::Yes);
    EXPECT_TRUE(closeWindow(f));
    EXPECT_FALSE(forms().isLoaded(FRMNKOTR::Name));
}

// Receipts 1 (SITA DEVI 500) and 2 (GOPAL DAS 700) stored; 1 reopened and changed.
TEST_F(ReceiptScreen, OneReceiptOnTheScreenOneNumberADeclinedReloadSavesOnlyOverTheNumberLoaded)
{
    ASSERT_TRUE(store(storedReceipt("SITA DEVI", "12", {"ADVANCE", "500", "1"}, "CASH")));
    hospital::Receipt second = storedReceipt("GOPAL DAS", "11", {"ADVANCE", "700", ""}, "CASH");
    second.receiptNo = 2;
    ASSERT_TRUE(store(second));
    const QStringList receiveColumns{"BILL_NO", "SL", "WT_NAME", "ITEM", "AMOUNT", "D_SALE_BILL"};
    const auto secondRows = env.rows(YearEnv::yt("RECEIVE"), receiveColumns, "WHERE BILL_NO = 2");
    const auto secondPostings = env.rows(YearEnv::yt("LEDGER"), RsLedgerColumns, "WHERE Rv_no = 2");
    FRMNKOTR* f = open();
    QTest::keyClick(f->txtdt, Qt::Key_F2);
    retype(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    ASSERT_EQ(f->MF2->rows(), (EntryGrid::Rows{{"ADVANCE", "500.00", "1"}}));
    EXPECT_EQ(f->footer->TXTPAYMENT->text(), "500.00");

    // Line 1's amount becomes 900; the payment follows the lines.
    clickCell(f->MF2, 0, FRMNKOTR::AMOUNT);
    QTest::keyClicks(f->MF2, "9");
    QTest::keyClicks(f->Text2, "00");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    EXPECT_EQ(f->MF2->text(0, FRMNKOTR::AMOUNT), "900.00");
    EXPECT_EQ(f->footer->TXTPAYMENT->text(), "900.00");

    // Another number: No keeps receipt 1 under its own number.
    click(f->txtdt);
    QTest::keyClick(f->txtdt, Qt::Key_F2);
    retype(f->TXTKOT, "2");
    env.answer(MessageBox::No);
    pressEnter(f->TXTKOT);
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE RECEIPT ON THE SCREEN IS NOT SAVED. LEAVE IT?"});
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_EQ(f->txtname->text(), "SITA DEVI");
    // NEW asks as well.
    env.msgs.clear();
    QTest::mouseClick(f->CMD_LIST, Qt::LeftButton);
    click(f->TXTMOB);
    QTest::keyClick(f->TXTMOB, Qt::Key_Tab);
    ASSERT_EQ(focused(), f->Frame5->newButton());
    env.answer(MessageBox::No);
    pressEnter(f->Frame5->newButton());
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE RECEIPT ON THE SCREEN IS NOT SAVED. LEAVE IT?"});
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_EQ(f->MF2->text(0, FRMNKOTR::AMOUNT), "900.00");

    // The list still lies over the payment box: Enter in the admission box puts it away.
    click(f->TXTCODE);
    ASSERT_EQ(focused(), f->TXTCODE);
    pressEnter(f->TXTCODE);
    ASSERT_FALSE(f->Frame5->isVisible());
    env.msgs.clear();
    saveByEnter(f);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE VOUCHER", "PRINT VOUCHER"}));
    EXPECT_EQ(env.rows(YearEnv::yt("RECEIVE"), receiveColumns, "WHERE BILL_NO = 2"), secondRows);
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), RsLedgerColumns, "WHERE Rv_no = 2"), secondPostings);
    EXPECT_EQ(env.rows(YearEnv::yt("RECEIVE"), receiveColumns, "WHERE BILL_NO = 1"),
              (QList<QStringList>{{"1", "1", "SITA DEVI", "ADVANCE", "900", "1"}}));
    auto headers = env.rows(YearEnv::yt("DREC"), {"BILL_NO", "gross", "payment"});
    std::sort(headers.begin(), headers.end());
    EXPECT_EQ(headers, (QList<QStringList>{{"1", "900", "900"}, {"2", "700", "700"}}));
    // What receipt 1's rows come to, whichever day carries its change.
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"NAME", "ROUND(SUM(DEBIT) - SUM(CREDIT), 2)"},
                       "WHERE Rv_no = 1 GROUP BY NAME", "NAME"),
              (QList<QStringList>{{"CASH", "900"}, {"SITA DEVI", "-900"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("DSALE"), {"payment", "dues"}), (QList<QStringList>{{"1100", "400"}}));
    EXPECT_EQ(f->TXTKOT->text(), "3");

    // A number that holds nothing: named, and the box shows the receipt on the screen.
    env.msgs.clear();
    QTest::keyClick(f->txtdt, Qt::Key_F2);
    retype(f->TXTKOT, "9");
    pressEnter(f->TXTKOT);
    EXPECT_EQ(env.msgs.texts(), QStringList{"RECEIPT NO. 9 NOT FOUND"});
    EXPECT_EQ(f->TXTKOT->text(), "3");
    // Leaving the box without Enter loads nothing and puts the number back.
    env.msgs.clear();
    click(f->txtdt);
    QTest::keyClick(f->txtdt, Qt::Key_F2);
    retype(f->TXTKOT, "2");
    QTest::keyClick(f->TXTKOT, Qt::Key_Tab);
    EXPECT_NE(focused(), f->TXTKOT);
    EXPECT_EQ(f->TXTKOT->text(), "3");
    EXPECT_TRUE(f->txtname->text().isEmpty());
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

TEST_F(ReceiptScreen, AVouchersNumberIsRefusedAndACancelledReceiptIsNamedThenTheNextNumberProposed)
{
    // Receipt voucher 1 (CASH Dr 700 / RAJ TRADERS Cr 700) and receipt 2, cancelled.
    env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, ac_NAME, DEBIT, CREDIT) VALUES "
                            "(1, '2025-04-04', 'CASH', 700, 0), (1, '2025-04-04', 'RAJ TRADERS', 0, 700)")
                 .arg(YearEnv::yt("RECEIVE")));
    hospital::Receipt cancelled = storedReceipt("GOPAL DAS", "11", {"ADVANCE", "300", ""}, "CASH");
    cancelled.receiptNo = 2;
    ASSERT_TRUE(store(cancelled));
    env.exec(QStringLiteral("UPDATE %1 SET BREMARK = 'CANCEL' WHERE BILL_NO = 2").arg(YearEnv::yt("RECEIVE")));
    const auto voucherRows =
        env.rows(YearEnv::yt("RECEIVE"), {"BILL_NO", "ac_NAME", "DEBIT", "CREDIT", "ITEM"}, "WHERE BILL_NO = 1");

    FRMNKOTR* f = open();
    ASSERT_EQ(f->TXTKOT->text(), "3");
    takeAdmission(f);
    typeLine(f, "adv", "50", "");
    click(f->txtdt);
    QTest::keyClick(f->txtdt, Qt::Key_F2);
    retype(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    EXPECT_EQ(env.msgs.texts(), QStringList{hospital::voucherOwnNumber(1)});
    EXPECT_EQ(f->TXTKOT->text(), "3");
    EXPECT_EQ(f->MF2->rows(), (EntryGrid::Rows{{"ADVANCE", "50.00", ""}})) << "the receipt typed stays";

    env.msgs.clear();
    click(f->txtdt);
    QTest::keyClick(f->txtdt, Qt::Key_F2);
    retype(f->TXTKOT, "2");
    env.answer(MessageBox::Yes); // leave the receipt typed
    pressEnter(f->TXTKOT);
    EXPECT_EQ(env.msgs.texts(),
              (QStringList{"THE RECEIPT ON THE SCREEN IS NOT SAVED. LEAVE IT?", "2 Bill Is Cancelled"}));
    EXPECT_EQ(f->TXTKOT->text(), "3");
    EXPECT_FALSE(f->TXTKOT->isEnabled());
    EXPECT_TRUE(f->MF2->text(0, FRMNKOTR::DESCRIPTION).isEmpty());
    EXPECT_TRUE(f->txtname->text().isEmpty());

    // A new receipt saved now takes the next free number; the voucher stays whole.
    takeAdmission(f);
    typeLine(f, "adv", "50", "");
    env.msgs.clear();
    env.answer(MessageBox::Yes); // SAVE VOUCHER
    env.answer(MessageBox::No);  // PRINT VOUCHER
    payBy(f, "ca");
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE VOUCHER", "PRINT VOUCHER"}));
    EXPECT_EQ(env.rows(YearEnv::yt("DREC"), {"BILL_NO", "WT_NAME"}, "WHERE BILL_NO = 3"),
              (QList<QStringList>{{"3", "SITA DEVI"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("RECEIVE"), {"BILL_NO", "ac_NAME", "DEBIT", "CREDIT", "ITEM"}, "WHERE BILL_NO = 1"),
              voucherRows);
}

TEST_F(ReceiptScreen, AHandOverLeftBehindOpensNothing)
{
    ASSERT_TRUE(store(storedReceipt("SITA DEVI", "12", {"ADVANCE", "500", "1"}, "CASH")));
    // Opened for a stored receipt with no number handed, and a number in the box that no
    // list handed over.
    FRMNKOTR* f = forms().get<FRMNKOTR>();
    f->TXTKOT->setText("1");
    activate(forms().show<FRMNKOTR>(HandOver{.fromList = true}));
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_TRUE(f->txtname->text().isEmpty());
    EXPECT_TRUE(f->MF2->text(0, FRMNKOTR::DESCRIPTION).isEmpty());
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

TEST_F(ReceiptScreen, ThePaymentFollowsTheLinesUntilTypedAndMustBeWhatTheyComeTo)
{
    FRMNKOTR* f = open();
    takeAdmission(f);
    typeLine(f, "adv", "500", "");
    QTest::keyClick(f->MF2, Qt::Key_F2);
    QTest::keyClicks(f->footer->TXTPAYMOD, "ca");
    pressEnter(f->footer->TXTPAYMOD);
    EXPECT_EQ(f->footer->TXTPAYMENT->text(), "500.00");
    // Back in the grid, a second line: the proposal follows the total.
    clickCell(f->MF2, 1, FRMNKOTR::DESCRIPTION);
    typeLine(f, "ch", "300", "");
    EXPECT_EQ(f->footer->TXTPAYMENT->text(), "800.00");

    // A typed payment that is no amount is refused where it is typed, naming the text.
    retype(f->footer->TXTPAYMENT, "12a");
    pressEnter(f->footer->TXTPAYMENT);
    EXPECT_EQ(env.msgs.texts(), (QStringList{money::refusal("PAYMENT", "12a")}));
    env.msgs.clear();
    // A typed payment stands; one the lines do not come to is refused.
    retype(f->footer->TXTPAYMENT, "1000");
    env.answer(MessageBox::Yes); // SAVE VOUCHER
    pressEnter(f->footer->TXTPAYMENT);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE VOUCHER", hospital::paymentNotTotal(1000, 800)}));
    EXPECT_EQ(count("DREC") + count("RECEIVE"), 0);
    clickCell(f->MF2, 2, FRMNKOTR::DESCRIPTION);
    typeLine(f, "adj", "200", "");
    EXPECT_EQ(f->footer->TXTPAYMENT->text(), "1,000.00") << "a typed payment no longer follows";

    env.msgs.clear();
    saveByEnter(f);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE VOUCHER", "PRINT VOUCHER"}));
    EXPECT_EQ(env.rows(YearEnv::yt("DREC"), {"gross", "payment", "dues"}), (QList<QStringList>{{"1000", "1000", "0"}}));
    EXPECT_DOUBLE_EQ(
        env.scalar("SELECT TOTAL(DEBIT) FROM " + YearEnv::yt("LEDGER") + " WHERE etype = 'RECEIVE'").toDouble(), 1000);
}

TEST_F(ReceiptScreen, PaiseArePrintedInFigureAndWordsAndMoveTheBillsPaymentAsPosted)
{
    FRMNKOTR* f = open();
    takeAdmission(f);
    typeLine(f, "adv", "1500.75", "1");
    EXPECT_EQ(f->TOT(), money::Paise(150075));
    EXPECT_EQ(f->footer->lbltot->text(), "1,500.75");
    EXPECT_EQ(f->footer->TXTPAYMENT->text(), "1,500.75");
    // Bill 1 owes 1,300: a receipt that pays it more is asked about, and No keeps the
    // receipt on the screen, the keyboard on the line, nothing stored.
    const QString beyond = "BILL NO 1 OWES 1,300.00: THE RECEIPT PAYS IT 1,500.75. TAKE MORE THAN ITS DUES?";
    env.answer(MessageBox::Yes); // SAVE VOUCHER
    env.answer(MessageBox::No);
    payBy(f, "ca");
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE VOUCHER", beyond}));
    EXPECT_EQ(env.msgs.shown.back().enterAnswers, MessageBox::No) << "Enter alone takes nothing more";
    EXPECT_EQ(count("DREC") + count("RECEIVE"), 0);
    EXPECT_EQ(QApplication::focusWidget(), f->MF2);
    EXPECT_EQ(f->MF2->currentColumn(), FRMNKOTR::AMOUNT);
    env.msgs.clear();
    env.answer(MessageBox::Yes); // SAVE VOUCHER
    env.answer(MessageBox::Yes); // more than its dues, as an advance on it
    env.answer(MessageBox::Yes); // PRINT VOUCHER
    payBy(f, "ca");
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE VOUCHER", beyond, "PRINT VOUCHER"}));
    EXPECT_EQ(env.rows(YearEnv::yt("DREC"), {"gross", "payment", "dues"}),
              (QList<QStringList>{{"1500.75", "1500.75", "0"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"NAME", "DEBIT", "CREDIT"}, "WHERE etype = 'RECEIVE'"),
              (QList<QStringList>{{"CASH", "1500.75", "0"}, {"SITA DEVI", "0", "1500.75"}}));
    EXPECT_EQ(env.rows(YearEnv::yt("DSALE"), {"payment", "dues"}), (QList<QStringList>{{"1700.75", "-200.75"}}));
    const auto words = tableRows(db::print(), "temp_rece", {"AMT_WORDS"});
    ASSERT_EQ(words.size(), 1);
    EXPECT_EQ(words[0][0], "Rs.1,500.75/=( Rupees One Thousand Five Hundred and Seventy Five Paise only )");
}

TEST_F(ReceiptScreen, TheDuesAreThePatientsBalanceAndTheAccountListPaymentTypesAndLinesHoldNoBlanks)
{
    FRMNKOTR* f = open();
    takeAdmission(f);
    // OPD bill 1 left SITA DEVI owing 1,300.
    EXPECT_EQ(f->TXTDUE_AMT->text(), "1,300.00");
    EXPECT_EQ(f->TXTDRCR->text(), "Dr.");

    // A payment type added in its master while the screen is open is found.
    env.exec(QStringLiteral("INSERT INTO %1 (UN_NAME) VALUES ('UPI')").arg(YearEnv::yt("SAMPS")));
    click(f->txtname);
    clickCell(f->MF2, 0, FRMNKOTR::DESCRIPTION);
    typeLine(f, "upi", "300", "");
    EXPECT_EQ(f->MF2->text(0, FRMNKOTR::DESCRIPTION), "UPI");
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    // A line with an amount and no payment type.
    clickCell(f->MF2, 1, FRMNKOTR::AMOUNT);
    QTest::keyClicks(f->MF2, "2");
    QTest::keyClicks(f->Text2, "00");
    QTest::keyClick(f->Text2, Qt::Key_Return);

    // Enter, Enter on the empty payment-mode box takes the first account.
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_EQ(focused(), f->footer->TXTPAYMOD);
    pressEnter(f->footer->TXTPAYMOD);
    pressEnter();
    EXPECT_EQ(f->footer->TXTPAYMOD->text(), "CASH");
    EXPECT_EQ(focused(), f->footer->TXTPAYMENT);
    env.answer(MessageBox::Yes); // SAVE VOUCHER
    pressEnter(f->footer->TXTPAYMENT);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE VOUCHER", hospital::paymentTypeMissing(2)}));
    EXPECT_EQ(count("DREC") + count("RECEIVE"), 0);
}

TEST_F(ReceiptScreen, APayerByAccountNameIsTypedAheadAndTheMastersAccountComesBack)
{
    FRMNKOTR* f = openNew();
    // Sundry creditors are left out of the list by the setting, cash and bank accounts
    // always: they take the money, they pay no receipt.
    QStringList listed;
    for (int i = 0; i < f->wlist->count(); ++i)
        listed << f->wlist->item(i)->text();
    // (CONSULTATION is the income account an OPD bill of the fixture brought into the year.)
    EXPECT_EQ(listed, (QStringList{"CONSULTATION", "RAJ TRADERS", "SITA DEVI"}));

    click(f->txtname);
    // No listed account begins with "ram": refused at Enter, never swapped for the
    // highlighted RAJ TRADERS.
    QTest::keyClicks(f->txtname, "ram");
    EXPECT_EQ(f->txtname->text(), "ram");
    EXPECT_EQ(f->wlist->currentItem()->text(), "RAJ TRADERS");
    pressEnter(f->txtname);
    EXPECT_EQ(env.msgs.texts(), QStringList{"ACCOUNT NOT FOUND: \"ram\" IS NOT IN THE LIST"});
    EXPECT_EQ(focused(), f->txtname);
    env.msgs.clear();
    QTest::keyClick(f->txtname, Qt::Key_Backspace);
    pressEnter(f->txtname);
    EXPECT_EQ(f->txtname->text(), "RAJ TRADERS");
    EXPECT_EQ(f->TXTAD1->text(), "NEW MARKET");
    EXPECT_FALSE(f->wlist->isVisible());
    EXPECT_EQ(focused(), f->MF2);
    EXPECT_TRUE(f->TXTCODE->text().isEmpty());

    // An account the master saves comes back as the payer, last in the list.
    static_cast<AccountTaker*>(f)->takeNewAccount("RAM SUPPLY", {"OLD MARKET", "", ""}, {});
    EXPECT_EQ(f->txtname->text(), "RAM SUPPLY");
    EXPECT_EQ(f->TXTAD1->text(), "OLD MARKET");
    EXPECT_EQ(f->wlist->item(f->wlist->count() - 1)->text(), "RAM SUPPLY");
    EXPECT_EQ(focused(), f->TXTAD1);
}

// A cash or bank account typed as the payer is named for what it is, in the save's own
// words, at the box: money moved between them is a contra voucher.
TEST_F(ReceiptScreen, ACashOrBankAccountTypedAsThePayerIsReferredToTheContraVoucher)
{
    for (const char* typed : {"STATE BANK", "cash"}) {
        SCOPED_TRACE(typed);
        FRMNKOTR* f = openNew();
        click(f->txtname);
        env.msgs.clear();
        QTest::keyClicks(f->txtname, typed);
        pressEnter(f->txtname);
        EXPECT_EQ(env.msgs.texts(), QStringList{hospital::payerIsPaymentAccount(typed)});
        EXPECT_EQ(focused(), f->txtname);
        forms().unloadAll();
    }
    EXPECT_TRUE(env.rows(YearEnv::yt("RECEIVE")).isEmpty());
}

TEST_F(ReceiptScreen, ANamePickedInTheMasterIsTakenOnceWhenTheGridHasTheFocusAgain)
{
    FRMNKOTR* f = openNew();
    {
        StubForms master({"FRMSC"});
        clickCell(f->MF2, 0, FRMNKOTR::DESCRIPTION);
        QTest::keyClick(f->MF2, Qt::Key_F3);
        ASSERT_TRUE(masterSaves("FRMSC", "ADVANCE"));
    }
    // Away to the address and back by Tab: the grid has the focus again where it was.
    click(f->Txtad3);
    QTest::keyClick(f->Txtad3, Qt::Key_Tab);
    EXPECT_EQ(f->MF2->text(0, FRMNKOTR::DESCRIPTION), "ADVANCE");
    EXPECT_EQ(cursor(f), RsCell(0, int(FRMNKOTR::AMOUNT)));

    // F7 takes the line out again: nothing waits to come back into it.
    QTest::keyClick(f->MF2, Qt::Key_F7);
    click(f->txtname);
    clickCell(f->MF2, 0, FRMNKOTR::DESCRIPTION);
    EXPECT_TRUE(f->MF2->text(0, FRMNKOTR::DESCRIPTION).isEmpty());
}

TEST_F(ReceiptScreen, F3ToTheMasterClosedWithoutASaveChangesNoLine)
{
    FRMNKOTR* f = open();
    takeAdmission(f);
    typeLine(f, "adv", "500", "");
    StubForms master({"FRMSC"});
    // A name an earlier F3's master save handed back, not taken yet.
    clickCell(f->MF2, 0, FRMNKOTR::DESCRIPTION);
    QTest::keyClick(f->MF2, Qt::Key_F3);
    ASSERT_TRUE(masterSaves("FRMSC", "X-RAY CHEST"));
    // This F3: the master closed without a save.
    QTest::keyClick(f->MF2, Qt::Key_F3);
    forms().unload(QStringLiteral("FRMSC"));
    click(f->txtname);
    clickCell(f->MF2, 0, FRMNKOTR::DESCRIPTION);
    EXPECT_EQ(f->MF2->rows(), (EntryGrid::Rows{{"ADVANCE", "500.00", ""}}));

    // A name the master saves for this F3 is taken.
    QTest::keyClick(f->MF2, Qt::Key_F3);
    ASSERT_TRUE(masterSaves("FRMSC", "CHEQUE"));
    forms().unload(QStringLiteral("FRMSC"));
    click(f->txtname);
    clickCell(f->MF2, 0, FRMNKOTR::DESCRIPTION);
    EXPECT_EQ(f->MF2->text(0, FRMNKOTR::DESCRIPTION), "CHEQUE");
}

// The sale register as the receipt screen sees it: its two period boxes.
class SalesRegisterStandIn : public Form
{
public:
    static constexpr const char* Name = "frmreg";
    SalesRegisterStandIn() : Form(QString::fromLatin1(Name), Kind::MdiChild)
    {
        for (const char* name : {"txtdt1", "TXTDT2"})
            (new DateBox(this))->setObjectName(QLatin1String(name));
    }
};

TEST_F(ReceiptScreen, AReceiptHandedOverByAListOpensAsTheScreenComesUpAndItsPayersReceiptsGoToANewWorkbook)
{
    hospital::Receipt stored = storedReceipt("SITA DEVI", "12", {"ADVANCE", "1500", "1"}, "STATE BANK");
    stored.bank = "SBI";
    stored.chequeNo = "4711";
    ASSERT_TRUE(store(stored));
    // A workbook the user saved under the template's name in the program folder.
    const QString kept = paths::inProgramFolder("ASREC.xlsx");
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    // As the receipts list does: the number into the box, then the screen opened for
    // it, which opens the receipt once as it comes up.
    FRMNKOTR* f = openFromList<FRMNKOTR>(1);
    EXPECT_TRUE(f->TXTKOT->isEnabled());
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_EQ(f->txtname->text(), "SITA DEVI");
    EXPECT_EQ(f->txtdt->Text(), "04/04/2025");
    EXPECT_EQ(f->MF2->rows(), (EntryGrid::Rows{{"ADVANCE", "1,500.00", "1"}}));
    EXPECT_EQ(f->footer->TXTPAYMOD->text(), "STATE BANK");
    EXPECT_EQ(f->TXTBANK->text(), "SBI");
    EXPECT_EQ(f->TXTCHQDD->text(), "4711");
    // The patient's own account: the OPD bill left 1,300 due, the receipt paid 1,500.
    EXPECT_EQ(f->TXTDUE_AMT->text(), "200.00");
    EXPECT_EQ(f->TXTDRCR->text(), "Cr.");

    // The clerk's click on the button; Enter on it again makes the next workbook.
    click(f->PRINT_DET);
    ASSERT_EQ(TestEnv::launches().opened.size(), 1);
    const QString written = TestEnv::launches().opened[0];
    EXPECT_TRUE(written.endsWith("/ASREC (2).xlsx")) << written.toStdString();
    QFile keptFile(kept);
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptFile.readAll(), "kept") << "a saved workbook is never written over";
    const auto cells = readFirstSheet(written);
    EXPECT_TRUE(cells.value("C4").contains("NAME : SITA DEVI")) << cells.value("C4").toStdString();
    EXPECT_TRUE(cells.value("C4").endsWith("Reg./IPD No. 12"));
    EXPECT_EQ(cells.value("B7"), "1");
    EXPECT_EQ(cells.value("C7"), "1500") << "an amount is a number a user can sum";
    const QString today = QDate::currentDate().toString("dd/MM/yyyy");
    EXPECT_EQ(cells.value("C3"), "   PAYMENT RECEIVING DETAILS FROM  " + today + " TO " + today)
        << "without the sale register, today to today";

    // With the sale register open, its period as its boxes hold it.
    StubForms stubs;
    stubs.add<SalesRegisterStandIn>();
    auto* reg = forms().get("frmreg");
    reg->findChild<DateBox*>("txtdt1")->setText("01/04/2025");
    reg->findChild<DateBox*>("TXTDT2")->setText("30/04/2025");
    pressEnter(f->PRINT_DET);
    ASSERT_EQ(TestEnv::launches().opened.size(), 2);
    EXPECT_EQ(readFirstSheet(TestEnv::launches().opened[1]).value("C3"),
              "   PAYMENT RECEIVING DETAILS FROM  01/04/2025 TO 30/04/2025");
}

TEST_F(ReceiptScreen, AFailingSaveLeavesNothingBehindAndKeepsTheScreen)
{
    // The header table is gone: the lines, postings and the bill's payment written before
    // it must go back too.
    env.exec("DROP TABLE " + YearEnv::yt("DREC"));
    FRMNKOTR* f = open();
    takeAdmission(f);
    typeLine(f, "adv", "500", "1");
    env.answer(MessageBox::Yes); // SAVE VOUCHER
    payBy(f, "ca");
    ASSERT_EQ(env.msgs.texts().size(), 2);
    EXPECT_TRUE(env.msgs.texts()[1].startsWith("THE RECEIPT WAS NOT SAVED")) << env.msgs.texts()[1].toStdString();
    EXPECT_EQ(count("RECEIVE"), 0);
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"NAME"}, "WHERE etype = 'RECEIVE'"), QList<QStringList>());
    EXPECT_EQ(env.rows(YearEnv::yt("DSALE"), {"payment", "dues"}), (QList<QStringList>{{"200", "1300"}}));
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_EQ(f->txtname->text(), "SITA DEVI");
    EXPECT_EQ(f->MF2->rows(), (EntryGrid::Rows{{"ADVANCE", "500.00", "1"}}));
}

// Enter on an empty DESCRIPTION shows the payment types with the first current; the next
// Enter takes that type and waits on the amount. Esc over the shown list puts it away
// alone, the line left empty.
TEST_F(ReceiptScreen, TheSecondEnterOnAnEmptyLineTakesThePaymentTypeShown)
{
    FRMNKOTR* f = open();
    takeAdmission(f);
    ASSERT_EQ(focused(), f->MF2);
    pressEnter(f->MF2);
    ASSERT_TRUE(f->List1->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(f->List1->isVisible());
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
    EXPECT_EQ(focused(), f->MF2);
    EXPECT_EQ(cursor(f), RsCell(0, FRMNKOTR::DESCRIPTION));
    EXPECT_EQ(f->MF2->text(0, FRMNKOTR::DESCRIPTION), "");

    pressEnter(f->MF2);
    ASSERT_TRUE(f->List1->isVisible());
    ASSERT_EQ(f->List1->currentRow(), 0);
    EXPECT_EQ(f->List1->currentItem()->text(), "ADJUSTMENT") << "the types in name order";
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_FALSE(f->List1->isVisible());
    EXPECT_EQ(f->MF2->text(0, FRMNKOTR::DESCRIPTION), "ADJUSTMENT");
    EXPECT_EQ(cursor(f), RsCell(0, FRMNKOTR::AMOUNT));
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
}

TEST_F(ReceiptScreen, EscClosesAnOpenListFirstAndAsksBeforeLeaving)
{
    FRMNKOTR* f = openNew();
    click(f->txtname);
    QTest::keyClicks(f->txtname, "r");
    ASSERT_TRUE(f->wlist->isVisible());
    QTest::keyClick(f->txtname, Qt::Key_Down);
    ASSERT_EQ(focused(), f->wlist);
    // The first Esc closes the list alone, the keys back in the name box.
    QTest::keyClick(f->wlist, Qt::Key_Escape);
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
    EXPECT_FALSE(f->wlist->isVisible());
    EXPECT_EQ(focused(), f->txtname);
    EXPECT_EQ(f->txtname->text(), "r");
    // The next asks; No keeps the screen and the text.
    env.answer(MessageBox::No);
    QTest::keyClick(f->txtname, Qt::Key_Escape);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->txtname->text(), "r");

    env.answer(MessageBox::Yes);
    click(f->txtdt);
    QTest::keyClick(f->txtdt, Qt::Key_Escape);
    EXPECT_FALSE(forms().isLoaded(FRMNKOTR::Name));
}

// Enter goes on from a line's empty BILL NO, for a receipt may pay no bill (a part
// payment of a stay); the screen says plainly which lines pay none and what goes on the
// patient's account, and says nothing once each line names its bill.
TEST_F(ReceiptScreen, ALineWithNoBillNumberIsMarkedAsPayingNoBill)
{
    FRMNKOTR* f = open();
    takeAdmission(f);
    EXPECT_EQ(f->LBLNOBILL->text(), "");
    typeLine(f, "adv", "88.88", "");
    EXPECT_EQ(cursor(f), RsCell(1, 0)) << "Enter goes on to the next line";
    EXPECT_EQ(f->LBLNOBILL->text(), "LINE 1 PAYS NO BILL: 88.88 GOES ON THE PATIENT'S ACCOUNT");
    typeLine(f, "ch", "100", "1");
    EXPECT_EQ(f->LBLNOBILL->text(), "LINE 1 PAYS NO BILL: 88.88 GOES ON THE PATIENT'S ACCOUNT");
    typeLine(f, "adv", "11.12", "");
    EXPECT_EQ(f->LBLNOBILL->text(), "LINES 1, 3 PAY NO BILL: 100.00 GOES ON THE PATIENT'S ACCOUNT");

    // The bill numbers typed into lines 1 and 3: no line pays no bill.
    for (const int row : {0, 2}) {
        clickCell(f->MF2, row, FRMNKOTR::BILL_NO);
        QTest::keyClicks(f->MF2, "1");
        QTest::keyClick(f->Text2, Qt::Key_Return);
    }
    EXPECT_EQ(f->LBLNOBILL->text(), "");
}

} // namespace

namespace {

// A receipt reloaded after another payer's receipt and gone through by Enter, box by
// box, keeps its own payer and payment account: saved again, its rows stay as they were.
TEST_F(ReceiptScreen, AReloadedReceiptWalkedByEnterAfterAnotherKeepsItsPayerAndAccount)
{
    FRMNKOTR* f = open();
    takeAdmission(f);
    typeLine(f, "adv", "500", "1");
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    payBy(f, "ca");
    const auto ledger = [&] {
        return env.rows(YearEnv::yt("LEDGER"), RsLedgerColumns, "WHERE Rv_no = 1");
    };
    const auto receive = env.rows(YearEnv::yt("RECEIVE"), {"BILL_NO", "SL", "AMOUNT"}, "WHERE BILL_NO = 1");
    const auto drec = env.rows(YearEnv::yt("DREC"), {"BILL_NO", "WT_NAME", "PAY_MODE", "payment", "dues", "ADNO"},
                               QStringLiteral("WHERE BILL_NO = 1"));
    const auto posted = ledger();
    ASSERT_FALSE(posted.isEmpty());

    // Receipt 2: another payer, by the bank; the lists are left on RAJ TRADERS and STATE BANK.
    newReceipt(f);
    click(f->txtname);
    QTest::keyClicks(f->txtname, "raj");
    pressEnter(f->txtname);
    ASSERT_EQ(f->txtname->text(), "RAJ TRADERS");
    typeLine(f, "ch", "300", "");
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    payBy(f, "st");
    ASSERT_EQ(count("DREC"), 2);

    QTest::keyClick(f->txtdt, Qt::Key_F2);
    retype(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    ASSERT_EQ(focused(), f->txtdt);
    for (int i = 0; i < 20 && focused() != f->MF2; ++i)
        pressEnter();
    ASSERT_EQ(focused(), f->MF2);
    EXPECT_EQ(f->txtname->text(), "SITA DEVI");
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_EQ(focused(), f->footer->TXTPAYMOD);
    pressEnter(f->footer->TXTPAYMOD);
    EXPECT_EQ(f->footer->TXTPAYMOD->text(), "CASH");
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    env.answer(MessageBox::No);
    pressEnter(f->footer->TXTPAYMENT);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE VOUCHER", "PRINT VOUCHER"}));
    EXPECT_EQ(env.rows(YearEnv::yt("RECEIVE"), {"BILL_NO", "SL", "AMOUNT"}, "WHERE BILL_NO = 1"), receive);
    EXPECT_EQ(env.rows(YearEnv::yt("DREC"), {"BILL_NO", "WT_NAME", "PAY_MODE", "payment", "dues", "ADNO"},
                       QStringLiteral("WHERE BILL_NO = 1")),
              drec);
    EXPECT_EQ(ledger(), posted);
}

// NEW reached by keys from the admission list the screen opens on: the clerk's typing
// lands in the new receipt's date, and Enter leads on to the IPD number and, left blank,
// to the payer's name, where a name typed ahead is taken.
TEST_F(ReceiptScreen, NewByKeysPutsTheKeyboardOnTheNewReceiptsDateAndEnterLeadsToThePayer)
{
    FRMNKOTR* f = showActive<FRMNKOTR>();
    ASSERT_EQ(focused(), f->MF4);
    while (focused() != f->Frame5->newButton()) {
        ASSERT_TRUE(f->Frame5->isAncestorOf(focused())) << "Tab walks the search panel to NEW";
        QTest::keyClick(focused(), Qt::Key_Tab);
    }
    QTest::keyClick(focused(), Qt::Key_Space);
    EXPECT_FALSE(f->Frame5->isVisible());
    ASSERT_EQ(focused(), f->txtdt);
    typeDate(f->txtdt, "05/04/2025");
    pressEnter(f->txtdt);
    ASSERT_EQ(focused(), f->TXTCODE);
    pressEnter(f->TXTCODE);
    ASSERT_EQ(focused(), f->txtname);
    QTest::keyClicks(f->txtname, "raj");
    pressEnter(f->txtname);
    EXPECT_EQ(f->txtname->text(), "RAJ TRADERS");
    EXPECT_EQ(f->TXTCODE->text(), "");
    EXPECT_EQ(f->txtdt->text(), "05/04/2025");
}

} // namespace
