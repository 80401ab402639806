// The receipt voucher: a voucher typed by keys stores its RECEIVE lines and two LEDGER
// rows per credit line, compared whole; the save's refusals; the numbers that belong
// to the receipts against bills; a failing statement keeps the stored voucher; reload,
// delete and cancel with their rights; the money receipt's rows and captions.
// The grid at load, the Tab order, the account column's Backspace and list pick, F3.
#include "core/numtext.h"
#include "ledgercheck.h"
#include "accounts/accountsforms.h"
#include "accounts/vouchers/frmrec.h"
#include "accounts/vouchers/receipt_voucher.h"
#include "accounts/vouchers/voucher_load.h"
#include "../accountsenv.h"
#include "typedvoucher.h"
#include "common/grid/entrygrid.h"
#include "formdriver.h"
#include "stubforms.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "workingyear.h"
#include "users/rights.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

using accounts::VoucherCells;

// Types into whatever holds the focus: "\n" is Enter.
void typeOnRec(const QString& keys)
{
    for (const QChar ch : keys) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        if (ch == QLatin1Char('\n'))
            QTest::keyClick(w, Qt::Key_Return);
        else
            QTest::keyClicks(w, QString(ch));
    }
}

VoucherCells recLine(const char* side, const char* account, const char* debit, const char* credit,
                    const char* narration = "")
{
    return VoucherCells{side, account, debit, credit, "", narration, ""};
}

ReceiptSheet recVoucher(const char* number, const QList<VoucherCells>& lines)
{
    ReceiptSheet r;
    r.voucher = {number, QDate(2025, 4, 2), lines};
    return r;
}

const QStringList ReceiveColumns{"BILL_NO", "BILL_DT", "ac_NAME", "DEBIT", "CREDIT", "rem", "sh_nar", "BREMARK",
                                 "DBANK", "DBKDT", "DFNAME", "DAD1", "M_VOUCHER"};
const QStringList LedgerColumns{"Rv_no", "BILL_NO", "LRDATE", "NAME", "DEBIT", "CREDIT", "m_group", "etype",
                                "VOUCHER", "ac_name1", "DESCRIPTION", "VCH_rem"};

} // namespace

class ReceiptVoucherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerAccountsForms();
        setWorkingYear();
        for (const auto& [name, group] : {std::pair{"Cash", "Cash in Hands"}, {"Bank", "Bank Accounts"},
                                          {"P Traders", "Sundry Debtors"}, {"Q Stores", "Income(Indirect)"}})
            env.exec("INSERT INTO " + AccountsEnv::yt("ACCOUNT") + " (NAME, AC_GROUP, ADD1, ADD2) VALUES (?, ?, ?, ?)",
                     {QLatin1String(name), QLatin1String(group), QString(name) + " ROAD", QStringLiteral("PUNE")});
    }
    QList<QStringList> receive() { return env.rows(AccountsEnv::yt("RECEIVE"), ReceiveColumns); }
    QList<QStringList> ledger() { return env.rows(AccountsEnv::yt("LEDGER"), LedgerColumns); }
    Result<accounts::SavedReceiptVoucher> save(const ReceiptSheet& r, bool loaded = false)
    {
        db::Tx tx(env.db());
        auto saved = saveReceiptSheet(tx, {AccountsEnv::Year, QDate(2025, 4, 1), QDate(2026, 3, 31)}, r,
                                                  billnumber::LoadedFrom(loaded ? qint64(numtext::val(r.voucher.number)) : 0));
        if (saved) {
            EXPECT_TRUE(tx.commit().ok());
        }
        return saved;
    }
    // A receipt against bills stored under that number, with its ledger rows.
    void storeBillReceipt(int number)
    {
        env.exec("INSERT INTO " + AccountsEnv::yt("RECEIVE") + " (BILL_NO, BILL_DT, WT_NAME, AMOUNT) VALUES (?, '2025-04-01', 'RAM', 300)",
                 {number});
        env.exec("INSERT INTO " + AccountsEnv::yt("LEDGER")
                     + " (Rv_no, BILL_NO, VOUCHER, NAME, DEBIT, CREDIT, etype) VALUES (?, ?, ?, 'RAM', 0, 300, 'RECEIVE'), "
                       "(?, ?, ?, 'CASH', 300, 0, 'RECEIVE')",
                 {number, number, number, number, number, number});
    }

    AccountsEnv env;
};

TEST_F(ReceiptVoucherTest, AVoucherTypedByKeysStoresItsLinesAndPostsEachCreditAgainstTheCash)
{
    auto* f = showActive<FRMREC>();
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_TRUE(f->TXTKOT->hasFocus());
    // Enter past the number, the date typed, SBI for the bank, Enter past the bank date
    // and the admission number: the cursor on the first line's side.
    typeOnRec("\n02042025\nSBI\n\n\n");
    ASSERT_TRUE(f->MF2->hasFocus());
    ASSERT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(0, VoucherForm::DC)));
    // Esc means nothing here. Small side letters are no sides; the debit line lists cash
    // and bank only.
    QTest::keyClick(f->MF2, Qt::Key_Escape);
    typeOnRec("d");
    EXPECT_FALSE(f->MF2->editing());
    typeOnRec("D\n");
    EXPECT_EQ(f->List1->count(), 2);
    typeOnRec("c\n1000\n");
    EXPECT_EQ(f->MF2->text(0, VoucherForm::ACCOUNT), "Cash");
    EXPECT_EQ(f->MF2->text(0, VoucherForm::CLEARING), "Cash in Hands");
    // After the amount the cursor goes to the narration; nothing is proposed.
    EXPECT_EQ(f->MF2->currentColumn(), int(VoucherForm::NARRATION));
    typeOnRec("\n");
    EXPECT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(1, VoucherForm::DC)));
    EXPECT_EQ(f->MF2->text(1, VoucherForm::DC), "");
    typeOnRec("C\np\n600\nsale\nC\nq\n400\n\n");
    EXPECT_EQ(f->MF2->text(2, VoucherForm::CREDIT), "400.00");
    EXPECT_EQ(f->LBLDRTOT->text(), "1,000.00");
    EXPECT_EQ(f->LBLCRTOT->text(), "1,000.00");
    EXPECT_EQ(f->partyAdd1(), "Q Stores ROAD");
    QTest::keyClick(f->MF2, Qt::Key_F2);
    EXPECT_TRUE(f->Command1->hasFocus());
    EXPECT_TRUE(env.msgs.texts().isEmpty());

    env.answer(MessageBox::No);
    QTest::keyClick(f->Command1, Qt::Key_Return);
    EXPECT_EQ(env.msgs.texts(), QStringList{"PRINT RECEIPT"});
    EXPECT_EQ(receive(), (QList<QStringList>{
                             {"1", "2025-04-02", "Cash", "1000", "0", "D", " ", " ", "SBI", " ", "Q Stores ROAD", "PUNE", "1"},
                             {"1", "2025-04-02", "P Traders", "0", "600", "C", "sale", " ", "SBI", " ", "Q Stores ROAD", "PUNE", "1"},
                             {"1", "2025-04-02", "Q Stores", "0", "400", "C", "sale", " ", "SBI", " ", "Q Stores ROAD", "PUNE", "1"}}));
    EXPECT_EQ(ledger(), (QList<QStringList>{
                            {"1", "0", "2025-04-02", "Cash", "600", "0", "Cash in Hands", "RECEIVE", "1", "P Traders", "sale", " "},
                            {"1", "0", "2025-04-02", "P Traders", "0", "600", "Sundry Debtors", "RECEIVE", "1", "Cash", "sale", " "},
                            {"1", "0", "2025-04-02", "Cash", "400", "0", "Cash in Hands", "RECEIVE", "1", "Q Stores", "sale", " "},
                            {"1", "0", "2025-04-02", "Q Stores", "0", "400", "Income(Indirect)", "RECEIVE", "1", "Cash", "sale", " "}}));
    // The screen is cleared for the next number, the bank boxes with it.
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_TRUE(f->sheet().lines.isEmpty() || f->sheet().lines.value(0) == VoucherCells{});
    EXPECT_EQ(f->TXTBANK->text(), "");
    EXPECT_TRUE(f->TXTBKDT->isEmptyBox());
    EXPECT_TRUE(f->txtdt->hasFocus());

    // Typed back, the voucher shows its debit line first, then the credits from the
    // lowest; each line's other column empty, as it was typed.
    typeOver(f->TXTKOT, "1");
    typeOnRec("\n");
    const QList<VoucherCells> lines = f->sheet().lines;
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.mid(0, 3), (QList<VoucherCells>{recLine("D", "Cash", "1,000.00", "", " "),
                                                  recLine("C", "Q Stores", "", "400.00", "sale"),
                                                  recLine("C", "P Traders", "", "600.00", "sale")}));
    EXPECT_TRUE(f->shown().isLoaded());
}

TEST_F(ReceiptVoucherTest, TheSaveRefusesWhatCannotBeAReceiptAndWritesNothing)
{
    struct Case
    {
        const char* name;
        ReceiptSheet voucher;
        QString message;
    };
    auto withBankDate = [](ReceiptSheet r, const char* date) {
        r.bankDate = date;
        return r;
    };
    auto undated = [](ReceiptSheet r) {
        r.voucher.date = QDate();
        return r;
    };
    const QList<VoucherCells> good{recLine("D", "Cash", "100", ""), recLine("C", "P Traders", "", "100")};
    const QList<Case> cases{
        {"unequal", recVoucher("1", {recLine("D", "Cash", "100", ""), recLine("C", "P Traders", "", "90")}),
         accounts::VoucherUnbalanced},
        {"two debit accounts",
         recVoucher("1", {recLine("D", "Cash", "50", ""), recLine("D", "Bank", "50", ""), recLine("C", "P Traders", "", "100")}),
         accounts::ReceiptVoucherOneDebit},
        {"no debit account", recVoucher("1", {recLine("C", "P Traders", "", "")}), accounts::ReceiptVoucherOneDebit},
        {"same name, other case",
         recVoucher("1", {recLine("D", "Cash", "50", ""), recLine("D", "CASH", "50", ""), recLine("C", "P Traders", "", "100")}),
         accounts::ReceiptVoucherOneDebit},
        // The bank date is a date as its box shows one, or nothing.
        {"bank date impossible", withBankDate(recVoucher("1", good), "31/02/2024"),
         "CHEQUE DATE \"31/02/2024\" IS NOT VALIED: TYPE IT AS DD/MM/YYYY, OR LEAVE THE BOX EMPTY"},
        {"bank date without its strokes", withBankDate(recVoucher("1", good), "30122026"),
         "CHEQUE DATE \"30122026\" IS NOT VALIED: TYPE IT AS DD/MM/YYYY, OR LEAVE THE BOX EMPTY"},
        {"no date", undated(recVoucher("1", good)), accounts::VoucherDateNotCorrect},
        {"number", recVoucher("0", good), accounts::VoucherNumberNotCorrect},
        {"no line", recVoucher("1", {}), accounts::NoVoucherLine},
    };
    for (const Case& c : cases) {
        const auto saved = save(c.voucher);
        EXPECT_FALSE(saved.ok()) << c.name;
        if (!saved) {
            EXPECT_EQ(saved.error(), c.message) << c.name;
        }
    }
    EXPECT_TRUE(receive().isEmpty());
    EXPECT_TRUE(ledger().isEmpty());
}

TEST_F(ReceiptVoucherTest, TotalsAreExactNarrationsCarryWithinOneVoucherOnlyAndABlankBankDatePasses)
{
    // Two credits of 100.5 are 201.
    auto first = recVoucher("1", {recLine("D", "Cash", "201", "", "fees"), recLine("C", "P Traders", "", "100.5"),
                                  recLine("C", "Q Stores", "", "100.5", "rent")});
    first.bankDate = "  ";
    const auto saved = save(first);
    ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
    EXPECT_EQ(saved->credit.rupees(), 201);
    EXPECT_EQ(saved->partyName, "Q Stores");
    EXPECT_EQ(saved->debitName, "Cash");
    // A second voucher starting without a narration carries nothing of the first.
    ASSERT_TRUE(save(recVoucher("2", {recLine("D", "Cash", "5", ""), recLine("C", "P Traders", "", "5")})).ok());
    QStringList narrations, credits;
    for (const QStringList& r : env.rows(AccountsEnv::yt("RECEIVE"), {"sh_nar", "CREDIT", "DBKDT"})) {
        narrations << r[0];
        credits << r[1];
    }
    EXPECT_EQ(narrations, (QStringList{"fees", "fees", "rent", " ", " "}));
    EXPECT_EQ(credits, (QStringList{"0", "100.5", "100.5", "0", "5"}));
}

TEST_F(ReceiptVoucherTest, ANumberOfTheReceiptsAgainstBillsIsNeverLoadedReplacedCancelledOrDeleted)
{
    storeBillReceipt(1);
    const auto before = receive();
    const auto ledgerBefore = ledger();
    const auto loaded = accounts::loadReceiptVoucher(env.db(), AccountsEnv::Year, 1);
    ASSERT_TRUE(loaded.ok());
    EXPECT_FALSE(loaded->has_value());
    for (auto act : {accounts::deleteReceiptVoucher, accounts::cancelReceiptVoucher}) {
        db::Tx tx(env.db());
        const Status s = act(tx, AccountsEnv::Year, 1, env.db(), "ADMIN");
        EXPECT_EQ(s.error(), accounts::receiptsOwnNumber(1));
    }
    // Even when the screen thinks it was loaded, the save is refused; a new voucher
    // takes the next free number.
    const auto voucher = recVoucher("1", {recLine("D", "Cash", "10", ""), recLine("C", "P Traders", "", "10")});
    EXPECT_EQ(save(voucher, true).error(), accounts::receiptsOwnNumber(1));
    const auto saved = save(voucher);
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved->number, 2);
    EXPECT_EQ(receive().mid(0, before.size()), before);
    EXPECT_EQ(ledger().mid(0, ledgerBefore.size()), ledgerBefore);

    // The screen says so and leaves the number's rows alone.
    auto* f = showActive<FRMREC>();
    typeOver(f->TXTKOT, "1");
    typeOnRec("\n");
    EXPECT_EQ(env.msgs.texts(), QStringList{accounts::receiptsOwnNumber(1)});
    EXPECT_TRUE(f->sheet().lines.isEmpty());
}

TEST_F(ReceiptVoucherTest, AFailingStatementMidSaveKeepsTheStoredVoucher)
{
    keepYearFourOpen(); // none of its days closed yet: its later acts post today
    ASSERT_TRUE(save(recVoucher("1", {recLine("D", "Cash", "100", ""), recLine("C", "P Traders", "", "100")})).ok());
    const auto rows = receive();
    const auto postings = ledger();
    env.exec("CREATE TRIGGER refuse BEFORE INSERT ON " + AccountsEnv::yt("LEDGER") + " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const auto again = save(recVoucher("1", {recLine("D", "Bank", "70", ""), recLine("C", "Q Stores", "", "70")}), true);
    ASSERT_FALSE(again.ok());
    EXPECT_TRUE(again.error().startsWith("THE RECEIVE VOUCHER WAS NOT SAVED: ")) << again.error().toStdString();
    EXPECT_EQ(receive(), rows);
    EXPECT_EQ(ledger(), postings);
}

TEST_F(ReceiptVoucherTest, DeleteAndCancelAreForTheSuperAdministratorAndSayWhenThereIsNoVoucher)
{
    keepYearFourOpen(); // none of its days closed yet: its later acts post today
    const auto voucher = recVoucher("1", {recLine("D", "Cash", "100", ""), recLine("C", "P Traders", "", "100")});
    ASSERT_TRUE(save(voucher).ok());
    auto* f = showActive<FRMREC>();
    auto load = [&](const char* number) {
        typeOver(f->TXTKOT, number);
        typeOnRec("\n");
    };
    load("1");

    env.exec("UPDATE USM SET P_TYPE = 'SADM' WHERE USER_NAME = 'ADMIN'");
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    QTest::mouseClick(f->Command8, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), (QStringList{rights::refusalText(rights::Step::DeleteVoucher, "SADM", accounts::VoucherNotAuthorised),
                                             rights::refusalText(rights::Step::CancelVoucher, "SADM", accounts::VoucherNotAuthorised)}));
    EXPECT_EQ(receive().size(), 2);

    env.exec("UPDATE USM SET P_TYPE = 'SUADM' WHERE USER_NAME = 'ADMIN'");
    env.msgs.clear();
    env.answer(MessageBox::No);
    QTest::mouseClick(f->Command8, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"CANCEL MONEY RECEIPT NO. 1"});
    EXPECT_EQ(ledger().value(0).value(4), "100");

    env.msgs.clear();
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->Command8, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"CANCEL MONEY RECEIPT NO. 1", "RECEIVE VOUCHER IS CANCEL SUCCESSFULY"}));
    for (const QStringList& r : env.rows(AccountsEnv::yt("RECEIVE"), {"DEBIT", "CREDIT", "BREMARK"}))
        EXPECT_EQ(r, (QStringList{"0", "0", "CANCEL"}));
    // Its LEDGER rows stay on its day; the cancel's day carries their reversal.
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), AccountsEnv::yt("LEDGER"), "Rv_no = 1"));
    const int posted = int(ledger().size());

    // The cancelled voucher stays on the screen, from where it is deleted.
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"DELETE MONEY RECEIPT NO. 1\nRECEIVE VOUCHER NO. 1, CANCELLED",
                                             "MONEY RECEIPT IS DELETED SUCCESSFULY"}));
    EXPECT_TRUE(receive().isEmpty());
    EXPECT_EQ(ledger().size(), posted) << "a cancelled voucher's delete has nothing more to take out";

    // Nothing of it is loaded now.
    env.msgs.clear();
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{billload::nothingLoadedMessage("RECEIVE VOUCHER")});

    // The deleted voucher's number is not given again; a cancelled voucher typed back
    // says so and offers the next number.
    const auto again = save(voucher);
    ASSERT_TRUE(again.ok());
    ASSERT_EQ(again->number, 2);
    {
        db::Tx tx(env.db());
        ASSERT_TRUE(accounts::cancelReceiptVoucher(tx, AccountsEnv::Year, 2, env.db(), "ADMIN").ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    env.msgs.clear();
    load("2");
    EXPECT_EQ(env.msgs.texts(), QStringList{accounts::cancelledVoucherMessage(accounts::receiptVoucher(), "2")});
    EXPECT_EQ(f->TXTKOT->text(), "3");
}

TEST_F(ReceiptVoucherTest, TheMoneyReceiptShowsTheCreditTotalInWordsOnItsRowAndThirteenEmptyOnes)
{
    // The program starts with the money receipt offered after a save.
    env.startProgram();
    auto* f = showActive<FRMREC>();
    QList<namedreport::Request> shown;
    f->previewer = [&](const namedreport::Request& r) { shown << r; };
    typeOnRec("\n02042025\nSBI\n03042025\n\n");
    // The receipt prints the address of the account of its last credit line.
    env.exec("UPDATE " + AccountsEnv::yt("ACCOUNT") + " SET ADD1 = 'MG ROAD' WHERE NAME = 'Q Stores'");
    ASSERT_TRUE(f->MF2->hasFocus());
    typeOnRec("D\nc\n1500\ncash paid\nC\np\n1000.5\n\nC\nq\n499.5\n\n");
    ASSERT_EQ(f->MF2->text(2, VoucherForm::ACCOUNT), "Q Stores");
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    ASSERT_EQ(shown.size(), 1);
    const namedreport::Request& r = shown.first();
    EXPECT_EQ(r.name, "RPTTRT");
    ASSERT_EQ(r.rows.rowCount(), 14);
    EXPECT_EQ(r.rows.value(0, "NAME").toString(), "Q Stores");
    EXPECT_EQ(r.rows.value(0, "NRP").toDouble(), 1500);
    EXPECT_TRUE(r.rows.value(13, "NAME").toString().isEmpty());
    EXPECT_EQ(r.captions.value("lblkot"), "1");
    EXPECT_EQ(r.captions.value("lbldt"), "02/04/2025");
    EXPECT_EQ(r.captions.value("lbLN"), "Q Stores");
    EXPECT_EQ(r.captions.value("lblpaymod"), "Cash");
    EXPECT_EQ(r.captions.value("lbltot"), "1500");
    EXPECT_EQ(r.captions.value("lblpayment"), "1500");
    EXPECT_EQ(r.captions.value("lblnump"), "Sum of Rupees One Thousand Five Hundred only");
    EXPECT_EQ(r.captions.value("lblchqdd"), "cash paid");
    EXPECT_EQ(r.captions.value("LBLFN"), "MG ROAD");
    EXPECT_EQ(r.captions.value("lblad1"), "PUNE");
    EXPECT_EQ(r.captions.value("LBLBANK"), "SBI");
    EXPECT_EQ(r.captions.value("LBLBKDT"), "03/04/2025");

    // The layout puts the row and the captions on one page.
    const auto pages = namedreport::pages(r, app().Rpt);
    ASSERT_TRUE(pages.ok()) << pages.error().toStdString();
    EXPECT_EQ(pages->pages.size(), 1);

    // A few rupees have their words too: the next voucher typed from the date the save
    // left the cursor in; its bank starts empty, so Enter there goes on to the lines.
    ASSERT_TRUE(f->txtdt->hasFocus());
    typeOnRec("\n");
    EXPECT_TRUE(f->TXTBANK->hasFocus());
    EXPECT_EQ(f->TXTBANK->text(), "");
    EXPECT_TRUE(f->TXTBKDT->isEmptyBox());
    typeOnRec("\n");
    ASSERT_TRUE(f->MF2->hasFocus());
    ASSERT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(0, VoucherForm::DC)));
    typeOnRec("D\nc\n7\n\nC\np\n7\n\n");
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown.last().captions.value("lblnump"), "Sum of Rupees Seven only");
    EXPECT_EQ(shown.last().captions.value("lblkot"), "2");
}

TEST_F(ReceiptVoucherTest, AnAdmissionNumberPutsThePatientOnTheFirstLineAsItsCredit)
{
    env.exec("INSERT INTO " + AccountsEnv::yt("AGEN") + " (ADNO, NAME) VALUES ('12''A', 'RAM KUMAR')");
    auto* f = showActive<FRMREC>();
    typeOnRec("\n\n\n");
    ASSERT_TRUE(f->MF2->hasFocus());
    typeOnRec("D\nc\n500\nx\n");
    typeOver(f->txtadno, "12'A");
    typeOnRec("\n");
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_EQ(f->TXTNAME->text(), "RAM KUMAR");
    EXPECT_EQ(f->sheet().lines.value(0), (VoucherCells{"C", "RAM KUMAR", "500.00", "", "", "x", "Sundry Debtors"}));
    EXPECT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(0, VoucherForm::CREDIT)));
    EXPECT_EQ(f->sideLetter(), "C");

    typeOver(f->txtadno, "99");
    typeOnRec("\n");
    EXPECT_EQ(env.msgs.texts(), QStringList{"ADMISSION NO NOT FOUND"});
    EXPECT_EQ(f->TXTNAME->text(), "RAM KUMAR");
    // The refused number keeps the keyboard; emptied, Enter goes on to the lines.
    EXPECT_EQ(QApplication::focusWidget(), f->txtadno);
    EXPECT_EQ(f->txtadno->selectedText(), "99");
    typeOnRec("\b\n");
    EXPECT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(0, VoucherForm::DC)));
}

// The patient ADMISSION NO puts on the first line is saved as the hospital's receipts
// save him: his account is made on the save, from the admission; the cheque's date is a
// date box whose Enter refuses a day that is none; the next voucher starts with every
// header box empty.
TEST_F(ReceiptVoucherTest, TheAdmissionsPatientIsSavedWithHisAccountAndTheNextVoucherStartsEmpty)
{
    env.exec("INSERT INTO " + AccountsEnv::yt("AGEN") + " (ADNO, NAME, ADD1, ADD2, DMBN) "
             "VALUES ('102', 'PATIENT TWO', 'MG ROAD', 'PUNE', '9800000002')");
    auto* f = showActive<FRMREC>();
    typeOnRec("\n02042025\nCITY BANK CHQ 9911\n31022025\n");
    EXPECT_EQ(env.msgs.texts(),
              QStringList{"CHEQUE DATE \"31/02/2025\" IS NOT VALIED: TYPE IT AS DD/MM/YYYY, OR LEAVE THE BOX EMPTY"});
    ASSERT_TRUE(f->TXTBKDT->hasFocus());
    typeDate(f->TXTBKDT, "30032026");
    typeOnRec("\n102\n");
    ASSERT_EQ(f->MF2->text(0, VoucherForm::ACCOUNT), "PATIENT TWO");
    typeOnRec("1200.75\nadvance\nD\nb\n1200.75\n");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_TRUE(f->Command1->hasFocus());
    env.msgs.clear();
    env.answer(MessageBox::No);
    pressEnter(f->Command1);
    EXPECT_EQ(env.msgs.texts(), QStringList{"PRINT RECEIPT"});
    EXPECT_EQ(tableRows(env.db(), AccountsEnv::yt("ACCOUNT"), {"NAME", "AC_GROUP", "ADD1", "ADD2", "MOBILE"},
                        "WHERE NAME = 'PATIENT TWO'"),
              (QList<QStringList>{{"PATIENT TWO", "Sundry Debtors", "MG ROAD", "PUNE", "9800000002"}}));
    EXPECT_EQ(env.rows(AccountsEnv::yt("RECEIVE"), {"ac_NAME", "DEBIT", "CREDIT", "DBANK", "DBKDT"}),
              (QList<QStringList>{{"PATIENT TWO", "0", "1200.75", "CITY BANK CHQ 9911", "30/03/2026"},
                                  {"Bank", "1200.75", "0", "CITY BANK CHQ 9911", "30/03/2026"}}));
    EXPECT_EQ(env.rows(AccountsEnv::yt("LEDGER"), {"NAME", "DEBIT", "CREDIT", "m_group"}),
              (QList<QStringList>{{"Bank", "1200.75", "0", "Bank Accounts"},
                                  {"PATIENT TWO", "0", "1200.75", "Sundry Debtors"}}));
    // A cash receipt typed next carries nothing of the cheque or the patient.
    EXPECT_EQ((QStringList{f->TXTBANK->text(), f->txtadno->text(), f->TXTNAME->text()}), (QStringList{"", "", ""}));
    EXPECT_TRUE(f->TXTBKDT->isEmptyBox());
    typeOnRec("\n\nC\np\n10\n\nD\nc\n10\n");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    env.answer(MessageBox::No);
    pressEnter(f->Command1);
    EXPECT_EQ(tableRows(env.db(), AccountsEnv::yt("RECEIVE"), {"ac_NAME", "DBANK", "DBKDT"}, "WHERE BILL_NO = 2"),
              (QList<QStringList>{{"P Traders", " ", " "}, {"Cash", " ", " "}}));
}

TEST_F(ReceiptVoucherTest, TheGridStartsOnTheFirstSideCellAndTabFollowsTheScreenOrder)
{
    auto* f = showActive<FRMREC>();
    EXPECT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(0, VoucherForm::DC)));
    // The cursor's cell is red only while the grid has the focus.
    EXPECT_NE(f->MF2->item(0, VoucherForm::DC) ? f->MF2->item(0, VoucherForm::DC)->background().color() : QColor(),
              QColor(255, 100, 100));
    QStringList order;
    for (int i = 0; i < 11; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, (QStringList{"TXTKOT", "MF2", "TXTBANK", "TXTBKDT", "Command1", "Command3", "txtdt", "Command7",
                                  "Command8", "txtadno", "TXTNAME"}));
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    clickCell(f->MF2, 0, VoucherForm::DC);
    EXPECT_EQ(f->MF2->item(0, VoucherForm::DC)->background().color(), QColor(255, 100, 100));
    QTest::mouseClick(f->TXTBANK, Qt::LeftButton);
    EXPECT_EQ(f->MF2->item(0, VoucherForm::DC)->background().color(), QColor(255, 255, 200));
}

TEST_F(ReceiptVoucherTest, BackspaceOpensTheListF3ActsOnTheGridOnlyAndAListPickWithoutSideGoesToCredit)
{
    StubForms stubs({"FRMAC"}, Form::Kind::TopLevel);
    auto* f = showActive<FRMREC>();
    clickCell(f->MF2, 0, VoucherForm::DC);
    typeOnRec("D\n");
    ASSERT_EQ(f->MF2->currentColumn(), int(VoucherForm::ACCOUNT));
    // Backspace on the account cell opens the list and the editor with the search as it
    // stands; the editor's Backspace keeps an empty search empty.
    QTest::keyClick(f->MF2, Qt::Key_Backspace);
    EXPECT_TRUE(f->List1->isVisible());
    EXPECT_TRUE(f->MF2->editing());
    EXPECT_EQ(f->MF2->editor()->text(), "");
    QTest::keyClick(f->MF2->editor(), Qt::Key_Backspace);
    EXPECT_EQ(f->MF2->editor()->text(), "");

    // F3 means nothing in the editor and the list; on the grid it opens the registration.
    QTest::keyClick(f->MF2->editor(), Qt::Key_F3);
    QTest::keyClick(f->MF2->editor(), Qt::Key_Down);
    ASSERT_TRUE(f->List1->hasFocus());
    QTest::keyClick(f->List1, Qt::Key_F3);
    EXPECT_TRUE(stubs.shown().isEmpty());
    typeOnRec("\n");
    EXPECT_EQ(f->MF2->text(0, VoucherForm::ACCOUNT), "Bank");
    EXPECT_EQ(f->MF2->currentColumn(), int(VoucherForm::DEBIT));
    QTest::keyClick(f->MF2, Qt::Key_F3);
    EXPECT_EQ(stubs.shown(), QStringList{"FRMAC"});
    stubs.unloadAll();
    showActive<FRMREC>();

    // A line with an account and no side makes the side none; then, its account cell
    // emptied, the list's pick goes to CREDIT, the editor's Enter to DEBIT.
    struct Case
    {
        const char* name;
        bool throughList;
        int column;
    };
    for (const Case& c : {Case{"list", true, VoucherForm::CREDIT}, Case{"editor", false, VoucherForm::DEBIT}}) {
        // Keys cannot type an account before its side: the line is put on the grid as a
        // stored line without a side would stand.
        f->MF2->moveTo(0, VoucherForm::ACCOUNT);
        f->MF2->setText(1, VoucherForm::ACCOUNT, "Q Stores");
        f->MF2->moveTo(1, VoucherForm::ACCOUNT);
        ASSERT_EQ(f->sideLetter(), "") << c.name;
        f->MF2->setText(1, VoucherForm::ACCOUNT, QString());
        clickCell(f->MF2, 1, VoucherForm::ACCOUNT);
        typeOnRec("\n");
        ASSERT_TRUE(f->MF2->editing()) << c.name;
        if (c.throughList) {
            QTest::keyClick(f->MF2->editor(), Qt::Key_Down);
            ASSERT_TRUE(f->List1->hasFocus()) << c.name;
        }
        typeOnRec("\n");
        EXPECT_FALSE(f->MF2->text(1, VoucherForm::ACCOUNT).isEmpty()) << c.name;
        EXPECT_EQ(f->MF2->currentColumn(), c.column) << c.name;
    }
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

TEST_F(ReceiptVoucherTest, ACreditTypedIntoACellReachedByTheArrowKeysIsKeptAndTheListCloses)
{
    auto* f = showActive<FRMREC>();
    // No bank: Enter on its empty box goes to the lines.
    typeOnRec("\n02042025\n\n");
    ASSERT_TRUE(f->MF2->hasFocus());
    typeOnRec("D\nc\n1500\n\n");
    // The credit line's account, Enter on its empty amount: the cursor goes on.
    typeOnRec("C\nq\n\n");
    EXPECT_FALSE(f->List1->isVisible());
    // Back onto the line's credit by the arrow keys, the amount typed there.
    while (f->MF2->currentColumn() > int(VoucherForm::CREDIT))
        QTest::keyClick(f->MF2, Qt::Key_Left);
    ASSERT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(1, VoucherForm::CREDIT)));
    typeOnRec("1500\n");
    EXPECT_EQ(f->MF2->text(1, VoucherForm::CREDIT), "1,500.00");
    EXPECT_FALSE(f->List1->isVisible());
    EXPECT_EQ(f->LBLCRTOT->text(), "1,500.00");
    QTest::keyClick(f->MF2, Qt::Key_F2);
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
    EXPECT_TRUE(f->Command1->hasFocus());
}

TEST_F(ReceiptVoucherTest, EnterFromTheDateRunsThroughTheBankBoxesAndAnEmptyAdmissionNumberToTheGrid)
{
    auto* f = showActive<FRMREC>();
    ASSERT_TRUE(f->TXTKOT->hasFocus());
    typeOnRec("\n");
    ASSERT_TRUE(f->txtdt->hasFocus());
    typeOnRec("\nSBI\n\n");
    EXPECT_EQ(f->TXTBANK->text(), "SBI");
    EXPECT_TRUE(f->txtadno->hasFocus());
    typeOnRec("\n");
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
    EXPECT_TRUE(f->MF2->hasFocus());
    EXPECT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(0, VoucherForm::DC)));
    // The first line typed lands in the grid.
    typeOnRec("D\nc\n1500\n");
    EXPECT_EQ(f->MF2->text(0, VoucherForm::ACCOUNT), "Cash");
    EXPECT_EQ(f->MF2->text(0, VoucherForm::DEBIT), "1,500.00");
    EXPECT_TRUE(f->TXTNAME->text().isEmpty());
}
