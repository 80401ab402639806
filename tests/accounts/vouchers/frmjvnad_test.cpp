// The journal and contra voucher screens: the voucher screen configured by their kinds.
// Vouchers typed through the keys save their lines and every line's own posting; the
// lists and searches by form; reopening by number (line order, date, the cancelled
// message, the hand-over flag spent, unsaved lines asked about); who may delete and
// cancel on each; the print's title and number line.
#include "accounts/accountsforms.h"
#include "ledgercheck.h"
#include "accounts/ledgers/ledger_open.h"
#include "accounts/vouchers/frmcnad.h"
#include "accounts/vouchers/frmjvnad.h"
#include "accounts/vouchers/voucher_store.h"
#include "../accountsenv.h"
#include "common/form/keys/callertag.h"
#include "common/grid/entrygrid.h"
#include "formdriver.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "voucherscreens.h"
#include "workingyear.h"
#include "users/rights.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

using accounts::VoucherCells;

QStringList listed(const QListWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

} // namespace

class JournalContraScreens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerAccountsForms();
        setWorkingYear();
        storeInYearRecord({{"COMP_N", "CITY HOSPITAL"}});
        for (const auto& [name, group] : {std::pair{"Rent", "Expence (Indirect)"}, {"Bharat Repairs", "Expence (Indirect)"},
                                          {"Bank", "Bank Accounts"}, {"Cash", "Cash in Hands"},
                                          {"Petty Cash", "Cash in Hands"}})
            env.exec("INSERT INTO " + AccountsEnv::yt("ACCOUNT") + " (NAME, AC_GROUP) VALUES (?, ?)",
                     {QLatin1String(name), QLatin1String(group)});
    }
    QList<QStringList> ledger(const char* numberColumn)
    {
        return env.rows(AccountsEnv::yt("LEDGER"),
                        {numberColumn, "LRDATE", "NAME", "DESCRIPTION", "DEBIT", "CREDIT", "LREF", "m_group", "etype",
                         "VOUCHER", "ac_name1", "LCL_DT"});
    }

    AccountsEnv env;
};


TEST_F(JournalContraScreens, AJournalTypedThroughTheKeysPostsEachLineUnderItsOwnAccount)
{
    auto* f = startVoucherTyping<FRMJVNAD>();
    EXPECT_EQ(f->windowTitle(), "JOURNAL  ENTRY SYSTEM");
    EXPECT_EQ(f->MF2->column(VoucherForm::REFERENCE).title, "VOUCHER NO");
    // Letters find an account by the start of its name only, and cash is never listed.
    ASSERT_TRUE(typeIntoFocus("d\nre"));
    EXPECT_EQ(listed(f->List1), (QStringList{"Bank", "Bharat Repairs", "Rent"}));
    EXPECT_EQ(f->List1->currentItem()->text(), "Rent");
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(f->MF2->text(0, VoucherForm::ACCOUNT), "Rent");
    // CLEARING DT. holds a clearing date alone: the pick leaves it empty.
    EXPECT_EQ(f->MF2->text(0, VoucherForm::CLEARING), "");
    // From a debit line's amount the cursor goes on to the voucher number.
    ASSERT_TRUE(typeIntoFocus("100\n"));
    EXPECT_EQ(f->MF2->currentColumn(), int(VoucherForm::REFERENCE));
    // The narration's Enter goes on to the clearing date, whose Enter ends the line.
    ASSERT_TRUE(typeIntoFocus("JV7\nrent due\n"));
    EXPECT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(0, VoucherForm::CLEARING)));
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(f->MF2->text(1, VoucherForm::DC), "C");
    // The credit line is offered what the debits exceed the credits by; 60 is typed over it.
    ASSERT_TRUE(typeIntoFocus("\nba\n"));
    EXPECT_EQ(f->MF2->text(1, VoucherForm::CREDIT), "100.00");
    // The bank's line takes the day the bank cleared it.
    ASSERT_TRUE(typeIntoFocus("0\b\b\b\b60\n\n\n05042025\n"));
    EXPECT_EQ(f->MF2->text(1, VoucherForm::CLEARING), "05/04/2025");
    EXPECT_EQ(f->MF2->text(2, VoucherForm::DC), "C");
    ASSERT_TRUE(typeIntoFocus("\nba\n\n\n\n\n"));
    EXPECT_EQ(f->MF2->text(2, VoucherForm::CREDIT), "40.00");
    EXPECT_EQ(f->LBLDRTOT->text(), "100.00");
    EXPECT_EQ(f->LBLCRTOT->text(), "100.00");
    QTest::keyClick(f->MF2, Qt::Key_F2);
    EXPECT_TRUE(f->Command1->hasFocus());
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    env.answer(MessageBox::No);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"PRINT JOURNAL VOUCHER "});

    EXPECT_EQ(env.rows(AccountsEnv::yt("JOURNAL"), {"BILL_NO", "BILL_DT", "ac_NAME", "DEBIT", "CREDIT", "rem", "sh_nar",
                                                     "BL_REM", "M_VOUCHER", "dsl", "DCL_DT"}),
              (QList<QStringList>{{"1", "2025-04-02", "Rent", "100", "0", "D", "rent due", " ", "JV7", "1", " "},
                                  {"1", "2025-04-02", "Bank", "0", "60", "C", "rent due", " ", "JV7", "2", "2025-04-05"},
                                  {"1", "2025-04-02", "Bank", "0", "40", "C", "rent due", " ", "JV7", "3", " "}}));
    EXPECT_EQ(ledger("Jv_no"),
              (QList<QStringList>{
                  {"1", "2025-04-02", "Rent", "JV7 rent due", "100", "0", "JV7", "Expence (Indirect)", "JOURNAL", "1", "Bank", " "},
                  {"1", "2025-04-02", "Bank", "JV7 rent due", "0", "60", "JV7", "Bank Accounts", "JOURNAL", "1", "Rent",
                   "2025-04-05"},
                  {"1", "2025-04-02", "Bank", "JV7 rent due", "0", "40", "JV7", "Bank Accounts", "JOURNAL", "1", "Rent", " "}}));
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, "PAYMENT")), 0);
    EXPECT_EQ(f->TXTKOT->text(), "2");
    // The totals go with the lines.
    EXPECT_EQ(f->LBLDRTOT->text(), "DR");
    EXPECT_EQ(f->LBLCRTOT->text(), "CR");

    // The second voucher of the run carries nothing of the first.
    f->setLines({{"D", "Bharat Repairs", "25", "", "", "", ""}, {"C", "Rent", "", "25", "", "", ""}});
    env.answer(MessageBox::No);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.rows(AccountsEnv::yt("JOURNAL"), {"BILL_NO", "ac_NAME", "sh_nar", "M_VOUCHER"}).mid(3),
              (QList<QStringList>{{"2", "Bharat Repairs", " ", " "}, {"2", "Rent", " ", " "}}));
    EXPECT_EQ(ledger("Jv_no").mid(3),
              (QList<QStringList>{
                  {"2", "2025-04-02", "Bharat Repairs", "  ", "25", "0", " ", "Expence (Indirect)", "JOURNAL", "2", "Rent", " "},
                  {"2", "2025-04-02", "Rent", "  ", "0", "25", " ", "Expence (Indirect)", "JOURNAL", "2", "Bharat Repairs", " "}}));
}

// A narration typed on a line and left by F2 on to SAVE, or by a click on SAVE, is that
// line's own: it never gives way to the narration of the line above.
TEST_F(JournalContraScreens, ANarrationLeftByF2OrAClickOnSaveIsStoredAsTyped)
{
    for (const bool byF2 : {true, false}) {
        SCOPED_TRACE(byF2 ? "F2" : "click");
        auto* f = startVoucherTyping<FRMJVNAD>();
        ASSERT_TRUE(typeIntoFocus("d\nre\n100\nJV7\nrent due\n\n"));
        ASSERT_TRUE(typeIntoFocus("\nba\n\n\nbank adj"));
        ASSERT_EQ(f->MF2->currentColumn(), int(VoucherForm::NARRATION));
        env.answer(MessageBox::No);
        if (byF2) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
            ASSERT_TRUE(f->Command1->hasFocus());
        }
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        EXPECT_EQ(env.rows(AccountsEnv::yt("JOURNAL"), {"ac_NAME", "sh_nar"}).mid(byF2 ? 0 : 2),
                  (QList<QStringList>{{"Rent", "rent due"}, {"Bank", "bank adj"}}));
        forms().unloadAll();
        env.msgs.clear();
    }
}

TEST_F(JournalContraScreens, AContraTypedThroughTheKeysListsCashAndBankBySideAndPostsEachAccountItsAmount)
{
    auto* f = startVoucherTyping<FRMCNAD>();
    EXPECT_EQ(f->windowTitle(), "CONTRA  ENTRY SYSTEM");
    // A debit line is offered the cash and bank accounts; the first of them is found by
    // its first letter.
    ASSERT_TRUE(typeIntoFocus("d\nb"));
    EXPECT_EQ(listed(f->List1), (QStringList{"Bank", "Cash", "Petty Cash"}));
    EXPECT_EQ(f->List1->currentItem()->text(), "Bank");
    ASSERT_TRUE(typeIntoFocus("\n"));
    // The clearing-date column is the line's own: the pick leaves it alone.
    EXPECT_EQ(f->MF2->text(0, VoucherForm::CLEARING), "");
    ASSERT_TRUE(typeIntoFocus("1000\nCHQ11\ndeposit\n\n"));
    EXPECT_EQ(f->MF2->text(1, VoucherForm::DC), "C");
    // A credit line is offered the cash accounts only.
    EXPECT_EQ(listed(f->List1), (QStringList{"Cash", "Petty Cash"}));
    // Enter walks from the narration into the line's clearing date, and from there to
    // the next line.
    ASSERT_TRUE(typeIntoFocus("\nca\n0\b\b\b\b\b500\n\n\n"));
    EXPECT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(1, VoucherForm::CLEARING)));
    ASSERT_TRUE(typeIntoFocus("\n\npe\n\n\n\n\n"));
    EXPECT_EQ(f->LBLDRTOT->text(), "1,000.00");
    EXPECT_EQ(f->LBLCRTOT->text(), "1,000.00");
    // The balancing line leaves the clerk on SAVE.
    ASSERT_TRUE(f->Command1->hasFocus());
    EXPECT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(3, VoucherForm::DC)));
    // Back in the grid, F2 of agreeing totals goes on to SAVE again.
    QTest::keyClick(f->Command1, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(f->MF2->hasFocus());
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(f->Command1->hasFocus());
    env.answer(MessageBox::No);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"PRINT CONTRA VOUCHER"});

    EXPECT_EQ(env.rows(AccountsEnv::yt("CONTRA"), {"BILL_NO", "ac_NAME", "DEBIT", "CREDIT", "rem", "sh_nar", "M_VOUCHER",
                                                    "dsl", "DCL_DT"}),
              (QList<QStringList>{{"1", "Bank", "1000", "0", "D", "deposit", "CHQ11", "1", " "},
                                  {"1", "Cash", "0", "500", "C", "deposit", "CHQ11", "2", " "},
                                  {"1", "Petty Cash", "0", "500", "C", "deposit", "CHQ11", "3", " "}}));
    EXPECT_EQ(ledger("CRv_no"),
              (QList<QStringList>{
                  {"1", "2025-04-02", "Bank", "CHQ11 deposit", "1000", "0", "CHQ11", "Bank Accounts", "CONTRA", "1", "Cash", " "},
                  {"1", "2025-04-02", "Cash", "CHQ11 deposit", "0", "500", "CHQ11", "Cash in Hands", "CONTRA", "1", "Bank", " "},
                  {"1", "2025-04-02", "Petty Cash", "CHQ11 deposit", "0", "500", "CHQ11", "Cash in Hands", "CONTRA", "1",
                   "Bank", " "}}));
}

TEST_F(JournalContraScreens, ACreditLinesAmountTypedUnderDebitIsRefusedInTheJournalAndTheContra)
{
    auto typeUnderDebit = [this](VoucherForm* f) {
        env.msgs.clear();
        EXPECT_TRUE(typeIntoFocus("c\n"));
        clickCell(f->MF2, 0, VoucherForm::DEBIT);
        EXPECT_TRUE(typeIntoFocus("70\n"));
        EXPECT_EQ(env.msgs.texts(), QStringList{accounts::otherSideRefusal(0, "C", "DEBIT (Rs.)", "70")});
        EXPECT_EQ(f->MF2->currentColumn(), int(VoucherForm::CREDIT));
        return QStringList{f->MF2->text(0, VoucherForm::DEBIT), f->MF2->text(0, VoucherForm::CREDIT)};
    };
    EXPECT_EQ(typeUnderDebit(startVoucherTyping<FRMJVNAD>()), (QStringList{"", ""}));
    EXPECT_EQ(typeUnderDebit(startVoucherTyping<FRMCNAD>()), (QStringList{"", ""}));
}

TEST_F(JournalContraScreens, FourLinesBalancedHalfWayCountWholeAndF3NamesTheForm)
{
    auto* f = showActive<FRMJVNAD>();
    f->setLines({{"D", "Rent", "100", "", "", "", ""}, {"C", "Bank", "", "100", "", "", ""},
                 {"D", "Bharat Repairs", "50", "", "", "", ""}, {"C", "Bank", "", "50", "", "", ""}});
    EXPECT_EQ(f->LBLDRTOT->text(), "150.00");
    EXPECT_EQ(f->LBLCRTOT->text(), "150.00");
    clickCell(f->MF2, 0, VoucherForm::NARRATION);
    QTest::keyClick(f->MF2, Qt::Key_F3);
    ASSERT_TRUE(forms().isLoaded("FRMACN"));
    EXPECT_EQ(forms().loaded("FRMACN")->handOver().caller, CallerTag::JOURNAL);
}

TEST_F(JournalContraScreens, ANumberTypedBackReopensItsVoucherInLineOrderAndSaysWhenItIsCancelled)
{
    env.exec("INSERT INTO " + AccountsEnv::yt("JOURNAL")
             + " (BILL_NO, BILL_DT, ac_NAME, DEBIT, CREDIT, rem, sh_nar, BL_REM, M_VOUCHER, dsl) VALUES"
               " (4, '2025-05-03', 'Bank', 0, 250.5, 'C', 'paid', ' ', 'JV 2', 2),"
               " (4, '2025-05-03', 'Rent', 250.5, 0, 'D', 'rent', ' ', 'JV 1', 1),"
               " (5, '2025-05-04', 'Rent', 0, 0, 'D', ' ', 'CANCEL', ' ', 1)");
    auto* f = showActive<FRMJVNAD>();
    EXPECT_EQ(f->TXTKOT->text(), "6");
    typeOver(f->TXTKOT, "4");
    pressEnter(f->TXTKOT);
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_EQ(f->txtdt->Text(), "03/05/2025");
    EXPECT_EQ(f->sheet().lines, (QList<VoucherCells>{{"D", "Rent", "250.50", "", "JV 1", "rent", ""},
                                                      {"C", "Bank", "", "250.50", "JV 2", "paid", ""}}));
    EXPECT_EQ(f->LBLCRTOT->text(), "250.50");

    // Unsaved changes are not dropped without asking.
    // The second line's narration typed over: "paid" and the key typed, emptied, then
    // the new text.
    clickCell(f->MF2, 1, VoucherForm::NARRATION);
    ASSERT_TRUE(typeIntoFocus("x\b\b\b\b\bchanged\n"));
    typeOver(f->TXTKOT, "5");
    env.answer(MessageBox::No);
    pressEnter(f->TXTKOT);
    EXPECT_EQ(env.msgs.texts(),
              QStringList{"THE VOUCHER ON THE SCREEN IS NOT SAVED. CLEAR IT AND OPEN JOURNAL VOUCHER NO. 5 ?"});
    EXPECT_EQ(f->MF2->text(1, VoucherForm::NARRATION), "changed");
    env.msgs.clear();
    typeOver(f->TXTKOT, "5");
    env.answer(MessageBox::Yes);
    pressEnter(f->TXTKOT);
    EXPECT_EQ(env.msgs.last(), "5 JOURNAL VOUCHER Is Cancelled");
    EXPECT_EQ(f->txtdt->Text(), "04/05/2025");
    EXPECT_EQ(f->MF2->text(0, VoucherForm::DEBIT), "");
    EXPECT_EQ(f->MF2->text(1, VoucherForm::ACCOUNT), "");
    f->Unload();
    settle();

    // Handed over by a list: loaded once the screen is in front.
    env.msgs.clear();
    ASSERT_TRUE(accounts::openLedgerDocument("FRMJVNAD", 4, true));
    f = forms().get<FRMJVNAD>();
    activate(f);
    EXPECT_EQ(f->TXTKOT->text(), "4");
    EXPECT_EQ(f->shown().loaded(), 4);
    EXPECT_EQ(f->MF2->text(1, VoucherForm::ACCOUNT), "Bank");
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

TEST_F(JournalContraScreens, AContraOpenedFromAListShowsItsClearingDates)
{
    env.exec("INSERT INTO " + AccountsEnv::yt("CONTRA")
             + " (BILL_NO, BILL_DT, ac_NAME, DEBIT, CREDIT, rem, sh_nar, BL_REM, M_VOUCHER, dsl, DCL_DT) VALUES"
               " (2, '2025-06-01', 'Bank', 1000, 0, 'D', 'deposit', ' ', 'CHQ 11', 1, '05/06/2025'),"
               " (2, '2025-06-01', 'Cash', 0, 1000, 'C', 'deposit', ' ', 'CHQ 11', 2, NULL)");
    ASSERT_TRUE(accounts::openLedgerDocument("FRMCNAD", 2, true));
    auto* f = forms().get<FRMCNAD>();
    activate(f);
    EXPECT_EQ(f->shown().loaded(), 2);
    EXPECT_EQ(f->txtdt->Text(), "01/06/2025");
    EXPECT_EQ(f->sheet().lines, (QList<VoucherCells>{{"D", "Bank", "1,000.00", "", "CHQ 11", "deposit", "05/06/2025"},
                                                      {"C", "Cash", "", "1,000.00", "CHQ 11", "deposit", ""}}));
}

TEST_F(JournalContraScreens, TheJournalKeepsDeleteAndCancelForAdministratorsTheContraOnlyDelete)
{
    keepYearFourOpen(); // none of its days closed yet: its later acts post today
    const QList<VoucherCells> transfer{{"D", "Bank", "100", "", "", "", ""}, {"C", "Cash", "", "100", "", "", ""}};
    auto* j = showActive<FRMJVNAD>();
    typeDate(j->txtdt, "02/04/2025");
    j->setLines(transfer);
    env.answer(MessageBox::No);
    QTest::mouseClick(j->Command1, Qt::LeftButton);
    auto* c = showActive<FRMCNAD>();
    typeDate(c->txtdt, "02/04/2025");
    c->setLines(transfer);
    env.answer(MessageBox::No);
    QTest::mouseClick(c->Command1, Qt::LeftButton);
    env.msgs.clear();

    env.exec("UPDATE USM SET P_TYPE = 'SADM' WHERE USER_NAME = 'ADMIN'");
    auto load = [](VoucherForm* f, const char* number) {
        activate(f);
        typeOver(f->TXTKOT, number);
        pressEnter(f->TXTKOT);
    };
    load(j, "1");
    QTest::mouseClick(j->Command7, Qt::LeftButton);
    QTest::mouseClick(j->Command8, Qt::LeftButton);
    load(c, "1");
    QTest::mouseClick(c->Command7, Qt::LeftButton);
    const QString mayNotDelete = rights::refusalText(rights::Step::DeleteVoucher, "SADM");
    EXPECT_EQ(env.msgs.texts(),
              (QStringList{mayNotDelete, rights::refusalText(rights::Step::CancelVoucher, "SADM"), mayNotDelete}));
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, "LEDGER")), 4);

    // The question names the voucher; a cancelled one leaves the screen for the next number.
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    QTest::mouseClick(c->Command8, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"CANCEL CONTRA VOUCHER NO. 1", "CONTRA VOUCHER IS CANCEL SUCCESSFULY"}));
    EXPECT_EQ(c->TXTKOT->text(), "2");

    env.exec("UPDATE USM SET P_TYPE = 'SUADM' WHERE USER_NAME = 'ADMIN'");
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    // The journal's window is brought up again before its CANCEL is clicked.
    activate(j);
    ASSERT_EQ(QApplication::activeWindow(), j);
    QTest::mouseClick(j->Command8, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"CANCEL JOURNAL VOUCHER NO. 1", "JOURNAL VOUCHER IS CANCEL SUCCESSFULY"}));
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), AccountsEnv::yt("LEDGER"), "Jv_no = 1"));
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), AccountsEnv::yt("LEDGER"), "CRv_no = 1"));

    // A number with no voucher loads nothing (No to taking it for a new one): nothing is
    // deleted, and the screen says so.
    env.msgs.clear();
    env.answer(MessageBox::No);
    load(j, "7");
    ASSERT_EQ(env.msgs.shown.size(), 1u);
    EXPECT_TRUE(env.msgs.texts().value(0).contains("IS NOT THE NEXT NUMBER"));
    env.msgs.clear();
    QTest::mouseClick(j->Command7, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{billload::nothingLoadedMessage("JOURNAL VOUCHER")});
    load(j, "1");
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    QTest::mouseClick(j->Command7, Qt::LeftButton);
    // A cancelled voucher holds no money: its question says it is cancelled.
    EXPECT_EQ(env.msgs.texts(), (QStringList{"DELETE JOURNAL VOUCHER NO. 1\nJOURNAL VOUCHER NO. 1, CANCELLED",
                                             "JOURNAL VOUCHER IS DELETED SUCCESSFULY"}));
    EXPECT_EQ(j->TXTKOT->text(), "2") << "a deleted voucher's number is not given again";
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, "JOURNAL")), 0);
    // The cancelled journal's rows and their reversal stay; its delete takes nothing more out.
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), AccountsEnv::yt("LEDGER"), "Jv_no = 1"));
}

TEST_F(JournalContraScreens, ReprintWritesTheScreenUnderTheFormsOwnTitle)
{
    for (const auto& [form, title, numberLine] :
         {std::tuple{"FRMJVNAD", "JOURNAL VOUCHER", "COMPUTTER JOURNAL VOUCHER NO  1  DATE: 02/04/2025"},
          {"FRMCNAD", "CONTRA VOUCHER", "COMPUTTER CONTRA VOUCHER NO  1  DATE: 02/04/2025"}}) {
        auto* f = static_cast<VoucherForm*>(forms().show(QLatin1String(form)));
        activate(f);
        typeDate(f->txtdt, "02/04/2025");
        f->setLines({{"D", "Bank", "100", "", "", "", ""}, {"C", "Cash", "", "100", "", "", ""}});
        TestEnv::launches().opened.clear();
        QTest::mouseClick(f->Command9, Qt::LeftButton);
        ASSERT_EQ(TestEnv::launches().opened.size(), 1);
        QFile file(TestEnv::launches().opened.at(0));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        ASSERT_GT(lines.size(), 12);
        EXPECT_EQ(lines.at(2).trimmed(), QByteArray(title)) << form;
        EXPECT_EQ(lines.at(6), QByteArray(10, ' ') + numberLine + "\r") << form;
        // The narration column is as wide as the widest account (7 here).
        EXPECT_TRUE(lines.at(8).endsWith("| NARRATION | \r")) << form;
        EXPECT_EQ(lines.at(7).trimmed().size(), 94 + 7) << form;
    }
}
