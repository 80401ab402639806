// The payment voucher screen: a voucher put on it saves balanced PAYMENT and LEDGER
// rows and the screen proposes the next number; refusals keep the lines; the handed-over
// number is used once; the account pick list by its setting, the pick into a line with
// the party's unpaid bills, the account master's hand-back; DELETE, CANCEL and REPRINT.
#include "accounts/master/account_handback.h"
#include "ledgercheck.h"
#include "accounts/accountsforms.h"
#include "accounts/ledgers/ledger_open.h"
#include "accounts/vouchers/frmpay.h"
#include "accounts/vouchers/voucher_store.h"
#include "../accountsenv.h"
#include "typedvoucher.h"
#include "common/form/checks/yearcheck.h"
#include "common/form/keys/callertag.h"
#include "common/grid/entrygrid.h"
#include "formdriver.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "voucherscreens.h"
#include "workingyear.h"
#include "secondyear.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include "db/database.h"
#include "db/tx.h"

#include <QTableWidget>
#include <QTest>

namespace {

using accounts::VoucherCells;

const QList<VoucherCells> RentInCash{{"D", "Rent", "500", "", "17", "March rent", "Expence (Indirect)"},
                                    {"C", "Cash", "", "500", "", "paid", "Cash in Hands"}};

} // namespace

class PaymentScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerAccountsForms();
        setWorkingYear();
        storeInYearRecord({{"COMP_N", "CITY HOSPITAL"}});
        for (const auto& [name, group] : {std::pair{"Rent", "Expence (Indirect)"}, {"Cash", "Cash in Hands"},
                                          {"ACME", "Sundry Creditors"}, {"PATIENT", "Sundry Debtors"}})
            env.exec("INSERT INTO " + AccountsEnv::yt("ACCOUNT") + " (NAME, AC_GROUP) VALUES (?, ?)",
                     {QLatin1String(name), QLatin1String(group)});
    }
    FRMPAY* screenWith(const QList<VoucherCells>& lines)
    {
        // The date typed from the number box; the lines put on the screen as a fixture.
        auto* f = startVoucherTyping<FRMPAY>();
        f->setLines(lines);
        return f;
    }
    QList<QStringList> ledger() { return env.rows(AccountsEnv::yt("LEDGER"), {"pv_no", "NAME", "DEBIT", "CREDIT", "m_group"}); }

    AccountsEnv env;
};


TEST_F(PaymentScreen, AVoucherPutOnTheScreenSavesBalancedRowsAndTheNextNumberIsProposed)
{
    auto* f = screenWith(RentInCash);
    EXPECT_EQ(f->windowTitle(), "PAYMENT ENTRY SYSTEM");
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_EQ(f->LBLDRTOT->text(), "500.00");
    EXPECT_EQ(f->LBLCRTOT->text(), "500.00");
    env.answer(MessageBox::No);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"PRINT PAYMENT VOUCHER"});
    EXPECT_EQ(env.rows(AccountsEnv::yt("PAYMENT"), {"BILL_NO", "ac_NAME", "DEBIT", "CREDIT", "DCL_DT"}),
              (QList<QStringList>{{"1", "Rent", "500", "0", " "}, {"1", "Cash", "0", "500", " "}}))
        << "CLEARING DT. stores a clearing date alone, never the account's group";
    EXPECT_EQ(ledger(), (QList<QStringList>{{"1", "Rent", "500", "0", "Expence (Indirect)"},
                                            {"1", "Cash", "0", "500", "Cash in Hands"}}));
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_TRUE(f->MF2->rows().isEmpty() || f->MF2->text(0, VoucherForm::ACCOUNT).isEmpty());
    EXPECT_TRUE(TestEnv::launches().opened.isEmpty());
}

TEST_F(PaymentScreen, ARefusedSaveShowsWhyAndKeepsTheLines)
{
    auto* f = screenWith({{"D", "Rent", "500", "", "", "", ""}, {"C", "Cash", "", "400", "", "", ""}});
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DEBIT & CREDIT TOTAL MUST BE EQUAL"});
    EXPECT_EQ(f->MF2->text(1, VoucherForm::CREDIT), "400");
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, "PAYMENT")), 0);
}

// While another desk holds the database, SAVE says so in words and the voucher stays on
// the screen; SAVE again, once the other desk is done, stores it.
TEST_F(PaymentScreen, AnotherDeskSavingIsSaidInWordsAndTheVoucherStays)
{
    auto* f = screenWith({{"D", "Rent", "500", "", "", "", ""}, {"C", "Cash", "", "500", "", "", ""}});
    QSqlDatabase other = db::openConnection(QStringLiteral("otherdesk"), db::dataFilePath());
    {
        db::Tx holding(other);
        ASSERT_TRUE(holding.ok());
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        EXPECT_EQ(env.msgs.texts(), QStringList{db::AnotherDeskSaving});
        EXPECT_EQ(f->MF2->text(0, VoucherForm::DEBIT), "500");
        EXPECT_EQ(f->MF2->text(1, VoucherForm::CREDIT), "500");
        EXPECT_EQ(f->TXTKOT->text(), "1");
    }
    env.msgs.clear();
    env.answer(MessageBox::No);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.rows(AccountsEnv::yt("PAYMENT"), {"BILL_NO", "ac_NAME"}), (QList<QStringList>{{"1", "Rent"}, {"1", "Cash"}}));
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("otherdesk"));
}

TEST_F(PaymentScreen, AHandedOverNumberIsUsedOnce)
{
    auto* f = forms().show<FRMPAY>(HandOver{.number = 7});
    activate(f);
    EXPECT_TRUE(typeIntoFocus("\n02042025\n"));
    f->setLines(RentInCash);
    EXPECT_EQ(f->TXTKOT->text(), "7");
    env.answer(MessageBox::No);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.rows(AccountsEnv::yt("PAYMENT"), {"BILL_NO"}), (QList<QStringList>{{"7"}, {"7"}}));
    EXPECT_EQ(f->TXTKOT->text(), "8");
}

TEST_F(PaymentScreen, ThePickListFollowsTheSettingAndAPickFillsTheLineAndListsThePartysBills)
{
    for (const auto& [setting, names] : {std::pair{"N", QStringList{"ACME", "Rent"}},
                                          {"a", QStringList{"ACME", "PATIENT", "Rent"}}, {"Y", QStringList{}}}) {
        env.useSettings({{"SD_V_PAY_YN", setting}});
        auto* f = showActive<FRMPAY>();
        QStringList shown;
        for (int i = 0; i < f->List1->count(); ++i)
            shown << f->List1->item(i)->text();
        EXPECT_EQ(shown, names) << setting;
        f->Unload();
        settle();
    }
    env.useSettings({{"SD_V_PAY_YN", "N"}});
    env.exec("INSERT INTO " + AccountsEnv::yt("DPUR")
             + " (BILL_NO, bill_dt, WT_NAME, NET_AMOUNT, PAYMENT, DUES) VALUES (7, '2025-04-01', 'ACME', 1000, 400, 600),"
               " (8, '2025-04-03', 'ACME', 500, 500, 0)");
    auto* f = screenWith({{"D", "Rent", "1500", "", "", "", ""},
                          {"C", "Cash", "", "500", "", "", ""},
                          {"D", "", "", "", "", "", ""},
                          {"C", "", "", "", "", "", ""}});
    // The line's account cell is clicked and a letter typed there opens the list; Down
    // takes the clerk into it, and Up walks back to the entry.
    auto intoList = [&](int row, const QString& letter, int entry) {
        clickCell(f->MF2, row, VoucherForm::ACCOUNT);
        ASSERT_TRUE(f->MF2->hasFocus());
        ASSERT_TRUE(typeIntoFocus(letter));
        ASSERT_TRUE(f->List1->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        ASSERT_TRUE(f->List1->hasFocus());
        while (f->List1->currentRow() > entry)
            QTest::keyClick(f->List1, Qt::Key_Up);
        ASSERT_EQ(f->List1->currentRow(), entry);
    };
    // A debit line lists the parties: the pick fills the line and lists the party's bills.
    ASSERT_EQ(f->List1->item(0)->text(), "ACME");
    intoList(2, "A", 0);
    pressEnter(f->List1);
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_EQ(f->MF2->text(2, VoucherForm::ACCOUNT), "ACME");
    EXPECT_EQ(f->MF2->text(2, VoucherForm::CLEARING), "") << "a clearing date is empty until typed";
    EXPECT_FALSE(f->List1->isVisible());
    ASSERT_TRUE(f->MF3->isVisible());
    auto cell = [&](int r, int c) { return f->MF3->item(r, c) ? f->MF3->item(r, c)->text() : QString(); };
    EXPECT_EQ((QStringList{cell(0, 1), cell(0, 2), cell(0, 3), cell(0, 4)}),
              (QStringList{"01-04-2025", "7", "1,000.00", "600.00"}));
    EXPECT_EQ(cell(1, 2), "");
    EXPECT_EQ((QStringList{cell(2, 2), cell(2, 3), cell(2, 4)}), (QStringList{"TOTAL", "1,000.00", "600.00"}));

    // An account without unpaid bills hides the list; no chosen entry is no account.
    intoList(2, "R", 1);
    pressEnter(f->List1);
    EXPECT_FALSE(f->MF3->isVisible());
    // The clerk's keys always leave an entry chosen; the list is emptied of its choice here.
    intoList(2, "A", 0);
    f->List1->setCurrentRow(-1);
    pressEnter(f->List1);
    EXPECT_EQ(env.msgs.texts(), QStringList{"ACCOUNT NOT FOUND"});
    env.msgs.clear();

    // A credit line lists the cash and bank accounts. Debits exceed credits by 1000: the
    // credit line is offered it.
    intoList(3, "C", 0);
    pressEnter(f->List1);
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_EQ(f->MF2->text(3, VoucherForm::ACCOUNT), f->List1->item(0)->text());
    EXPECT_EQ(f->MF2->text(3, VoucherForm::CREDIT), "1,000.00");
    EXPECT_EQ(f->MF2->currentColumn(), int(VoucherForm::CREDIT));
}

TEST_F(PaymentScreen, F3OpensTheAccountMasterAndTheNewAccountComesBackIntoTheLine)
{
    auto* f = screenWith({{"D", "", "", "", "", "", ""}});
    clickCell(f->MF2, 0, VoucherForm::ACCOUNT);
    QTest::keyClicks(f->MF2, "N");
    ASSERT_TRUE(f->MF2->editing());
    QTest::keyClick(f->MF2->editor(), Qt::Key_F3);
    ASSERT_TRUE(forms().isLoaded("FRMACN"));
    EXPECT_EQ(forms().loaded("FRMACN")->handOver().caller, CallerTag::PAYMENT);
    ASSERT_TRUE(accounts::handBack(CallerTag::PAYMENT, {"NEW LANDLORD", {"MG ROAD"}, ""}));
    EXPECT_EQ(f->MF2->text(0, VoucherForm::ACCOUNT), "NEW LANDLORD");
    EXPECT_EQ(f->List1->item(f->List1->count() - 1)->text(), "NEW LANDLORD");
    EXPECT_FALSE(f->MF2->editing());
}

TEST_F(PaymentScreen, DeleteIsRefusedToOthersCancelReversesTheRowsAndNothingLoadedSaysSo)
{
    keepYearFourOpen(); // none of its days closed yet: its later acts post today
    auto* f = screenWith(RentInCash);
    env.answer(MessageBox::No);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    env.msgs.clear();
    auto load = [f](const char* number) {
        typeOver(f->TXTKOT, number);
        pressEnter(f->TXTKOT);
    };

    load("1");
    env.exec("UPDATE USM SET P_TYPE = 'SADM' WHERE USER_NAME = 'ADMIN'");
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    // The screen's words, then who may, as the stores' refusals say it.
    EXPECT_EQ(env.msgs.texts(), QStringList{"YOU ARE NOT AUTHORISED: A USER OF TYPE SADM MAY NOT DELETE A PAYMENT, "
                                            "RECEIPT, JOURNAL OR CONTRA VOUCHER (ONLY SUADM MAY)"});
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, "PAYMENT")), 2);

    env.msgs.clear();
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->Command8, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"CANCEL PAYMENT VOUCHER NO. 1 ?", "PAYMENT VOUCHER NO. 1 IS CANCELLED"}));
    EXPECT_EQ(f->TXTKOT->text(), "2");
    // Its rows stay on its day; the cancel's day carries their reversal.
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), AccountsEnv::yt("LEDGER"), "pv_no = 1"));

    // "0", a blank, text or a number of no voucher loads nothing: DELETE and CANCEL say
    // so and change nothing.
    env.exec("UPDATE USM SET P_TYPE = 'SUADM' WHERE USER_NAME = 'ADMIN'");
    for (const char* text : {"0", "", "ABC", "5"}) {
        env.msgs.clear();
        load(text);
        QTest::mouseClick(f->Command7, Qt::LeftButton);
        QTest::mouseClick(f->Command8, Qt::LeftButton);
        const QString none = billload::nothingLoadedMessage("PAYMENT VOUCHER");
        // A number past the next is asked about first; No keeps the next.
        // "0" and a text with no digit name no voucher, and are said so.
        const QStringList asked = QLatin1String(text) == "5"
            ? QStringList{"PAYMENT VOUCHER NO. 5 IS NOT THE NEXT NUMBER (2). START A NEW PAYMENT VOUCHER UNDER NO. 5 ?"}
            : QLatin1String(text) == "0" || QLatin1String(text) == "ABC" ? QStringList{"PAYMENT VOUCHER NOT FOUND"}
                                                                         : QStringList{};
        EXPECT_EQ(env.msgs.texts(), (asked + QStringList{none, none})) << text;
    }
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, "LEDGER")), 4);

    load("1");
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), "PAYMENT VOUCHER NO. 1 IS DELETED");
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, "LEDGER")), 4) << "the cancel took it out before";
    EXPECT_EQ(f->TXTKOT->text(), "2") << "a deleted voucher's number is not given again";
}

TEST_F(PaymentScreen, ReprintWritesTheScreenAsItStandsAndOpensIt)
{
    auto* f = screenWith(RentInCash);
    QTest::mouseClick(f->Command9, Qt::LeftButton);
    ASSERT_EQ(TestEnv::launches().opened.size(), 1);
    QFile file(TestEnv::launches().opened.at(0));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_GT(lines.size(), 12);
    EXPECT_EQ(lines.at(6), QByteArray(10, ' ') + "COMPUTTER PAYMENT VOUCHER NO  1  DATE: 02/04/2025\r");
    EXPECT_TRUE(lines.at(10).startsWith(QByteArray(10, ' ') + "|  D   | Rent "));
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, "PAYMENT")), 0);
}

// The print offered after a save is made from the voucher as saved, under the number
// the save took: here another desk took the proposed number first, and the printout is
// the one REPRINT writes of the stored voucher typed back.
TEST_F(PaymentScreen, ThePrintAfterASaveIsTheSavedVoucherUnderTheNumberItTook)
{
    auto* f = screenWith(RentInCash);
    ASSERT_EQ(f->TXTKOT->text(), "1");
    {
        db::Tx tx(env.db());
        const accounts::VoucherSheet other{"1", QDate(2025, 4, 3), {{"D", "Rent", "70", "", "", "", ""},
                                                               {"C", "Cash", "", "70", "", "", ""}}};
        ASSERT_TRUE(saveSheet(tx, accounts::paymentVoucher(),
                                          {AccountsEnv::Year, app().YearStart, app().YearEnd}, other,
                                          billnumber::LoadedFrom::newDocument())
                        .ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    const auto printed = [] {
        EXPECT_EQ(TestEnv::launches().opened.size(), 1);
        QFile file(TestEnv::launches().opened.value(0));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        TestEnv::launches().opened.clear();
        return file.readAll();
    };
    env.answer(MessageBox::Ok);
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(),
              (QStringList{"THE PAYMENT VOUCHER WAS SAVED AS PAYMENT VOUCHER NO. 2", "PRINT PAYMENT VOUCHER"}));
    const QByteArray afterSave = printed();
    EXPECT_TRUE(afterSave.contains("COMPUTTER PAYMENT VOUCHER NO  2  DATE: 02/04/2025")) << afterSave.toStdString();
    EXPECT_EQ(f->TXTKOT->text(), "3");

    typeOver(f->TXTKOT, "2");
    pressEnter(f->TXTKOT);
    ASSERT_EQ(f->MF2->text(0, VoucherForm::NARRATION), "March rent");
    QTest::mouseClick(f->Command9, Qt::LeftButton);
    EXPECT_EQ(printed(), afterSave);
}

// The window's close is QUIT: typed lines go only on Yes, Enter alone keeps them.
TEST_F(PaymentScreen, TheWindowsCloseAsksAsQuitDoesBeforeTypedLinesGo)
{
    auto* f = screenWith(RentInCash);
    env.msgs.enterWhenOut = true;
    EXPECT_FALSE(closeWindow(f));
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE VOUCHER ON THE SCREEN IS NOT SAVED. LEAVE IT?"});
    EXPECT_TRUE(forms().isLoaded("FRMPAY"));
    EXPECT_EQ(f->sheet().lines.value(0).account, "Rent");
    env.answer(MessageBox::Yes);
    EXPECT_TRUE(closeWindow(f));
    EXPECT_FALSE(forms().isLoaded("FRMPAY"));

    // An empty screen closes at once.
    env.msgs.clear();
    f = showActive<FRMPAY>();
    EXPECT_TRUE(closeWindow(f));
    EXPECT_FALSE(forms().isLoaded("FRMPAY"));
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

TEST_F(PaymentScreen, EscOnAButtonAsksBeforeClosingAndQuitAsksOnlyForLinesNotSaved)
{
    auto* f = screenWith(RentInCash);
    env.answer(MessageBox::No);
    ASSERT_TRUE(tabTo(f->Command1));
    pressEsc(f->Command1);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
    EXPECT_TRUE(forms().isLoaded("FRMPAY"));
    env.answer(MessageBox::Yes);
    ASSERT_TRUE(tabTo(f->Command8));
    pressEsc(f->Command8);
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMPAY"));

    // QUIT on typed lines asks first; No keeps them, Yes lets them go.
    env.msgs.clear();
    f = screenWith(RentInCash);
    env.answer(MessageBox::No);
    ASSERT_TRUE(tabTo(f->Command3));
    QTest::keyClick(f->Command3, Qt::Key_Return);
    settle();
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE VOUCHER ON THE SCREEN IS NOT SAVED. LEAVE IT?"});
    EXPECT_TRUE(forms().isLoaded("FRMPAY"));
    EXPECT_EQ(f->sheet().lines.value(0).account, "Rent");
    env.answer(MessageBox::Yes);
    ASSERT_TRUE(tabTo(f->Command3));
    QTest::keyClick(f->Command3, Qt::Key_Return);
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMPAY"));

    // An empty screen closes at once.
    env.msgs.clear();
    f = showActive<FRMPAY>();
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMPAY"));
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

namespace {

// Types into whatever holds the focus, as the clerk's fingers would: "\n" is Enter.
void typeKeys(const QString& keys)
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

} // namespace

TEST_F(PaymentScreen, AVoucherTypedThroughTheKeysOffersTheBalancingSideAndSavesItsRowsWhole)
{
    env.useSettings({{"SD_V_PAY_YN", "N"}});
    auto* f = startVoucherTyping<FRMPAY>();
    // A debit line: "d" is taken as D; the account found by letters inside its name.
    typeKeys("d\nen\n");
    EXPECT_EQ(f->MF2->text(0, VoucherForm::ACCOUNT), "Rent");
    EXPECT_EQ(f->MF2->currentColumn(), int(VoucherForm::DEBIT));
    // After the amount the cursor goes on to the reference.
    typeKeys("200\n");
    EXPECT_EQ(f->MF2->currentColumn(), int(VoucherForm::REFERENCE));
    typeKeys("17\nrent for march\n");
    // The narration's Enter goes on to the clearing date, whose Enter ends the line.
    EXPECT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(0, VoucherForm::CLEARING)));
    typeKeys("\n");
    // The next line is offered the credit side and the credit list: cash and bank only.
    EXPECT_EQ(f->MF2->text(1, VoucherForm::DC), "C");
    EXPECT_EQ(f->List1->count(), 1);
    EXPECT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(1, VoucherForm::DC)));
    typeKeys("\nca\n");
    EXPECT_EQ(f->MF2->text(1, VoucherForm::ACCOUNT), "Cash");
    EXPECT_EQ(f->MF2->text(1, VoucherForm::CREDIT), "200.00");
    typeKeys("\n\npaid\n");
    EXPECT_EQ(f->LBLDRTOT->text(), "200.00");
    EXPECT_EQ(f->LBLCRTOT->text(), "200.00");
    // CLEARING DT. shows nothing till a date is typed; an impossible date, and one
    // before the voucher's date, is refused at the cell, which keeps what it held.
    EXPECT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(1, VoucherForm::CLEARING)));
    EXPECT_EQ(f->MF2->text(1, VoucherForm::CLEARING), "");
    for (const auto& [typed, said] :
         {std::pair{"31022025\n", "CLEARING DT. \"31/02/2025\" IS NOT A DATE"},
          {"01042025\n", "CLEARING DT. 01/04/2025 IS BEFORE THE VOUCHER'S DATE 02/04/2025: A CHEQUE CLEARS ON THE DAY "
                         "IT IS PAID OR LATER"}}) {
        env.msgs.clear();
        typeKeys(typed);
        EXPECT_EQ(env.msgs.texts(), QStringList{said});
        EXPECT_EQ(f->MF2->text(1, VoucherForm::CLEARING), "");
        EXPECT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())),
                  (QPair<int, int>(1, VoucherForm::CLEARING)));
    }
    env.msgs.clear();
    typeKeys("21042025\n");
    EXPECT_EQ(f->MF2->text(1, VoucherForm::CLEARING), "21/04/2025");
    // Balanced: nothing is offered to the third line.
    EXPECT_EQ(f->MF2->text(2, VoucherForm::DC), "");
    QTest::keyClick(f->MF2, Qt::Key_F2);
    EXPECT_TRUE(f->Command1->hasFocus());
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    env.answer(MessageBox::No);
    QTest::keyClick(f->Command1, Qt::Key_Return);
    // Stored as a date with the line and in its ledger row, the other line without one.
    EXPECT_EQ(env.rows(AccountsEnv::yt("LEDGER"), {"NAME", "LCL_DT"}),
              (QList<QStringList>{{"Rent", " "}, {"Cash", "2025-04-21"}}));

    EXPECT_EQ(env.rows(AccountsEnv::yt("PAYMENT"), {"BILL_NO", "BILL_DT", "ac_NAME", "DEBIT", "CREDIT", "rem", "sh_nar",
                                                     "BL_REM", "M_VOUCHER", "dsl", "DCL_DT"}),
              (QList<QStringList>{{"1", "2025-04-02", "Rent", "200", "0", "D", "rent for march", " ", "17", "1", " "},
                                  {"1", "2025-04-02", "Cash", "0", "200", "C", "paid", " ", "0", "2", "2025-04-21"}}));
    EXPECT_EQ(env.rows(AccountsEnv::yt("LEDGER"), {"pv_no", "LRDATE", "NAME", "DEBIT", "CREDIT", "LREF", "m_group",
                                                    "etype", "ac_name1"}),
              (QList<QStringList>{{"1", "2025-04-02", "Rent", "200", "0", "17", "Expence (Indirect)", "PAYMENT", "Cash"},
                                  {"1", "2025-04-02", "Cash", "0", "200", " ", "Cash in Hands", "PAYMENT", " Rent"}}));
}

TEST_F(PaymentScreen, TheSideColumnRefusesAGapAndF2AndF7KeepTheTotalsHonest)
{
    auto* f = screenWith({{"D", "Rent", "500", "", "", "", ""}, {"C", "Cash", "", "400", "", "", ""},
                          {"D", "ACME", "", "", "", "", ""}});
    // A line with no amount counts 0.
    EXPECT_EQ(f->LBLDRTOT->text(), "500.00");
    // The fourth line is empty: a side typed on the fifth sends the cursor up to it.
    clickCell(f->MF2, 4, VoucherForm::DC);
    QTest::keyClicks(f->MF2, "d");
    EXPECT_EQ(env.msgs.texts(), QStringList{"INVALID SL.NO3"});
    EXPECT_EQ(f->MF2->currentRow(), 3);
    EXPECT_FALSE(f->MF2->editing());

    env.msgs.clear();
    QTest::keyClick(f->MF2, Qt::Key_F2);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DEBIT & CREDIT TOTAL MUST BE EQUAL"});
    EXPECT_FALSE(f->Command1->hasFocus());

    // F7 on the second line: the third moves up whole and the totals follow.
    clickCell(f->MF2, 1, VoucherForm::ACCOUNT);
    QTest::keyClick(f->MF2, Qt::Key_F7);
    EXPECT_EQ(f->sheet().lines.value(1), (VoucherCells{"D", "ACME", "", "", "", "", ""}));
    EXPECT_EQ(f->LBLCRTOT->text(), "0.00");
}

TEST_F(PaymentScreen, ANumberLeftInTheBoxReloadsItsVoucherInLineOrderAndAsksBeforeDroppingUnsavedLines)
{
    // Stored out of line order, with a clearing date on one line only.
    env.exec("INSERT INTO " + AccountsEnv::yt("PAYMENT")
             + " (BILL_NO, BILL_DT, ac_NAME, DEBIT, CREDIT, rem, sh_nar, BL_REM, M_VOUCHER, dsl, DCL_DT) VALUES"
               " (4, '2025-05-03', 'Cash', 0, 750.5, 'C', 'paid', ' ', 0, 2, NULL),"
               " (4, '2025-05-03', 'Rent', 750.5, 0, 'D', 'rent', ' ', 17, 1, 'Expence (Indirect)')");
    auto* f = showActive<FRMPAY>();
    typeOver(f->TXTKOT, "4");
    pressEnter(f->TXTKOT);
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_EQ(f->txtdt->Text(), "03/05/2025");
    EXPECT_EQ(f->sheet().lines,
              (QList<VoucherCells>{{"D", "Rent", "750.50", "", "17", "rent", ""},
                                  {"C", "Cash", "", "750.50", "", "paid", ""}}));
    EXPECT_EQ(f->LBLDRTOT->text(), "750.50");
    EXPECT_TRUE(f->shown().isLoaded());

    // A changed line is not dropped without asking; No keeps it. The narration "rent"
    // typed over: a key, five Backspaces, the new text.
    clickCell(f->MF2, 0, VoucherForm::NARRATION);
    ASSERT_TRUE(typeIntoFocus("x\b\b\b\b\bchanged\n"));
    typeOver(f->TXTKOT, "4");
    env.answer(MessageBox::No);
    pressEnter(f->TXTKOT);
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE VOUCHER ON THE SCREEN IS NOT SAVED. CLEAR IT AND OPEN PAYMENT VOUCHER NO. 4 ?"});
    EXPECT_EQ(f->MF2->text(0, VoucherForm::NARRATION), "changed");

    // A number with nothing stored leaves unsaved lines alone, and the box names them again.
    env.msgs.clear();
    typeOver(f->TXTKOT, "9");
    pressEnter(f->TXTKOT);
    EXPECT_EQ(f->MF2->text(0, VoucherForm::NARRATION), "changed");
    EXPECT_EQ(env.msgs.texts(), QStringList{accounts::noVoucherMessage(accounts::paymentVoucher(), 9)});
    EXPECT_EQ(f->TXTKOT->text(), "4");
}

TEST_F(PaymentScreen, AVoucherHandedOverLoadsOnceAndACancelledOneSaysSo)
{
    env.exec("INSERT INTO " + AccountsEnv::yt("PAYMENT")
             + " (BILL_NO, BILL_DT, ac_NAME, DEBIT, CREDIT, rem, sh_nar, BL_REM, M_VOUCHER, dsl) VALUES"
               " (3, '2025-04-05', 'Rent', 0, 0, 'D', ' ', 'CANCEL', 0, 1),"
               " (3, '2025-04-05', 'Cash', 0, 0, 'C', ' ', 'CANCEL', 0, 2)");
    ASSERT_TRUE(accounts::openLedgerDocument("FRMPAY", 3, true));
    auto* f = forms().get<FRMPAY>();
    activate(f);
    EXPECT_EQ(f->TXTKOT->text(), "3");
    EXPECT_EQ(env.msgs.texts(), QStringList{"3 PAYMENT VOUCHER Is Cancelled"});
    // Day first, as saved: 5 April.
    EXPECT_EQ(f->txtdt->Text(), "05/04/2025");
    EXPECT_EQ(f->MF2->text(1, VoucherForm::ACCOUNT), "Cash");
    EXPECT_EQ(f->LBLDRTOT->text(), "0.00");
}

TEST_F(PaymentScreen, TheDateBoxKeepsTheDateInsideTheWorkingYearAndItsOwnLayout)
{
    auto* f = showActive<FRMPAY>();
    const struct { const char* typed; QStringList messages; bool stays; } cases[] = {
        {"01/04/2025", {}, false},
        {"31/03/2026", {}, false},
        {"31/03/2025", {"YOUR DATE MUST BE >01/04/2025 AND  < 31/03/2026"}, true},
        {"01/04/2026", {"YOUR DATE MUST BE >01/04/2025 AND  < 31/03/2026"}, true},
        // No date, or half a date, is refused where it is typed.
        {"31/02/2026", {"DATE IS NOT VALIED"}, true},
        {"1", {"DATE IS NOT VALIED"}, true},
    };
    for (const auto& c : cases) {
        env.msgs.clear();
        typeDate(f->txtdt, c.typed);
        pressEnter(f->txtdt);
        settle();
        EXPECT_EQ(env.msgs.texts(), c.messages) << c.typed;
        EXPECT_EQ(f->txtdt->hasFocus(), c.stays) << c.typed;
        EXPECT_EQ(f->txtdt->Text(), DateBox::layoutOf(QLatin1String(c.typed))) << c.typed;
    }
}

// SAVE refuses a half-typed date as Enter does, the keyboard back in the date box.
TEST_F(PaymentScreen, SaveRefusesAHalfTypedDateAndPutsTheKeyboardInTheDateBox)
{
    auto* f = screenWith(RentInCash);
    typeDate(f->txtdt, "1");
    env.msgs.clear();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{accounts::VoucherDateNotCorrect});
    EXPECT_TRUE(f->txtdt->hasFocus());
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, "PAYMENT")), 0);
}

// A voucher of an earlier day reloaded, changed and saved hands the screen on to a new
// voucher on the working year's day for today (its last day here, today lying past the
// year), which Enter takes and the save stores; the date the clerk typed for his new
// vouchers stayed with them until the stored one came.
TEST_F(PaymentScreen, ANewVoucherAfterAReloadedOneOfAnEarlierDayProposesAndSavesTheDayForToday)
{
    keepYearFourOpen(); // none of its days closed yet: its later acts post today
    env.useSettings({{"SD_V_PAY_YN", "N"}});
    const QDate today = QDate::currentDate();
    auto* f = screenWith(RentInCash);
    env.answer(MessageBox::No);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    ASSERT_EQ(f->TXTKOT->text(), "2");
    EXPECT_EQ(f->txtdt->date(), QDate(2025, 4, 2)) << "the clerk's date stays for his next new voucher";

    retype(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    ASSERT_EQ(f->MF2->text(0, VoucherForm::ACCOUNT), "Rent");
    ASSERT_EQ(f->txtdt->date(), QDate(2025, 4, 2));
    clickCellInSight(f->MF2, 0, VoucherForm::NARRATION);
    typeKeys(" changed\n");
    env.msgs.clear();
    env.answer(MessageBox::No);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    ASSERT_EQ(env.msgs.texts(), QStringList{"PRINT PAYMENT VOUCHER"});
    ASSERT_EQ(env.rows(AccountsEnv::yt("PAYMENT"), {"BILL_NO", "BILL_DT", "sh_nar"}).value(0),
              (QStringList{"1", "2025-04-02", "March rent changed"}));

    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_EQ(f->txtdt->date(), today);
    ASSERT_TRUE(f->txtdt->hasFocus());
    typeKeys("\nd\nen\n300\n\n\n\n\nca\n");
    ASSERT_EQ(f->MF2->text(1, VoucherForm::CREDIT), "300.00");
    QTest::keyClick(f->MF2, Qt::Key_F2);
    env.msgs.clear();
    env.answer(MessageBox::No);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(env.msgs.texts(), QStringList{"PRINT PAYMENT VOUCHER"});
    const QString day = today.toString("yyyy-MM-dd");
    EXPECT_EQ(env.rows(AccountsEnv::yt("PAYMENT"), {"BILL_NO", "BILL_DT"}).mid(2),
              (QList<QStringList>{{"2", day}, {"2", day}}));
}

TEST_F(PaymentScreen, TheEditorKeepsEachAmountOnItsSideAndTheCursorWhereTheRulesPutIt)
{
    env.useSettings({{"SD_V_PAY_YN", "N"}});
    env.exec("UPDATE " + AccountsEnv::yt("ACCOUNT") + " SET ADD1 = 'MG ROAD' WHERE NAME = 'Rent'");
    auto* f = startVoucherTyping<FRMPAY>();
    // A debit line's account sets the party's address; the side accepted is kept.
    typeKeys("D\nre\n");
    EXPECT_EQ(f->lineSide(), "D");
    EXPECT_EQ(f->partyAdd1(), "MG ROAD");
    typeKeys("100\n\n\n\n");
    // A credit line: its amount typed under DEBIT is refused and the cursor goes to its
    // CREDIT; typed there, the cursor, on the voucher's first credit line, goes on to
    // the reference.
    EXPECT_EQ(f->MF2->text(1, VoucherForm::DC), "C");
    typeKeys("\nca\n");
    EXPECT_EQ(f->MF2->text(1, VoucherForm::CREDIT), "100.00");
    clickCell(f->MF2, 1, VoucherForm::DEBIT);
    typeKeys("60\n");
    EXPECT_EQ(env.msgs.texts(), QStringList{accounts::otherSideRefusal(1, "C", "DEBIT (Rs.)", "60")});
    env.msgs.clear();
    EXPECT_EQ(f->MF2->text(1, VoucherForm::DEBIT), "");
    EXPECT_EQ(f->MF2->text(1, VoucherForm::CREDIT), "100.00");
    EXPECT_EQ(f->MF2->currentColumn(), int(VoucherForm::CREDIT));
    // The 100 emptied by the clerk's Backspaces, then 60.
    typeKeys("6\b\b\b\b60\n");
    EXPECT_EQ(f->MF2->text(1, VoucherForm::CREDIT), "60.00");
    EXPECT_EQ(f->MF2->currentColumn(), int(VoucherForm::REFERENCE));
    // A later credit line to the same account: the cursor lands on its debit, and the
    // totals note the repeat.
    clickCell(f->MF2, 2, VoucherForm::DC);
    typeKeys("c\nca\n");
    EXPECT_EQ(f->MF2->text(2, VoucherForm::CREDIT), "40.00");
    // The 40 emptied by the clerk's Backspaces, then typed again.
    typeKeys("4\b\b\b40\n");
    EXPECT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(2, VoucherForm::DEBIT)));
    EXPECT_TRUE(f->repeats().creditRepeated);
    EXPECT_FALSE(f->repeats().debitRepeated);
    EXPECT_EQ(f->repeats().firstDebitAccount, "Rent");
    EXPECT_EQ(f->LBLDRTOT->text(), "100.00");
    EXPECT_EQ(f->LBLCRTOT->text(), "100.00");
    EXPECT_TRUE(env.msgs.texts().isEmpty());

    // Balanced: moving into a side cell hands SAVE the focus and notes the row after it.
    clickCell(f->MF2, 3, VoucherForm::ACCOUNT);
    QTest::keyClick(f->MF2, Qt::Key_Left);
    EXPECT_TRUE(f->Command1->hasFocus());
    EXPECT_EQ(f->MF2->currentRow(), 3);

    // An account the year does not hold: the message, the cell keeps its text and the
    // cursor stays on it.
    // No key can type an account the year lacks: the line stands as a stored line of an
    // account deleted since would.
    f->MF2->setText(3, VoucherForm::DC, "D");
    f->MF2->setText(3, VoucherForm::ACCOUNT, "Gone");
    clickCell(f->MF2, 3, VoucherForm::ACCOUNT);
    f->List1->setCurrentRow(-1);
    QTest::keyClicks(f->MF2, "x");
    typeKeys("\n");
    EXPECT_EQ(env.msgs.texts(), QStringList{accounts::accountNotInList("x")});
    EXPECT_EQ(f->MF2->text(3, VoucherForm::ACCOUNT), "Gone");
    EXPECT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(3, VoucherForm::ACCOUNT)));
}

TEST_F(PaymentScreen, ALineThatBalancesTheVoucherPassesSaveTheFocusAndGivesItBackToTheGrid)
{
    auto* f = screenWith({{"D", "Rent", "500", "", "", "", ""}, {"C", "Cash", "", "500", "", "", ""}});
    clickCell(f->MF2, 1, VoucherForm::NARRATION);
    // The grid's row each time SAVE takes the focus.
    QList<int> rowsAtSave;
    // Disconnected before the list goes: the focus still moves when the fixture unloads.
    const QMetaObject::Connection watch =
        QObject::connect(qApp, &QApplication::focusChanged, f, [&](QWidget*, QWidget* now) {
            if (now == f->Command1)
                rowsAtSave << f->MF2->currentRow();
        });
    typeKeys("paid\n\n");
    QObject::disconnect(watch);
    EXPECT_EQ(rowsAtSave, QList<int>{2});
    EXPECT_TRUE(f->MF2->hasFocus());
    EXPECT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(2, VoucherForm::DC)));
    EXPECT_EQ(f->MF2->text(2, VoucherForm::DC), "");

    // Esc on the grid and in the editor asks before quitting; No keeps the screen.
    env.answer(MessageBox::No);
    QTest::keyClick(f->MF2, Qt::Key_Escape);
    QTest::keyClicks(f->MF2, "D");
    ASSERT_TRUE(f->MF2->editing());
    env.answer(MessageBox::No);
    QTest::keyClick(f->MF2->editor(), Qt::Key_Escape);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"DO WANT TO QUIT ", "DO WANT TO QUIT "}));
    EXPECT_TRUE(forms().isLoaded("FRMPAY"));
}

TEST_F(PaymentScreen, AProposedCreditCountsAsShownAndTypingReplacesIt)
{
    env.useSettings({{"SD_V_PAY_YN", "A"}});
    auto* f = startVoucherTyping<FRMPAY>();
    typeKeys("D\nACME\n700\n\n\n\n");
    // The credit line is offered the balancing side; its account brings the proposal.
    typeKeys("\nCash\n");
    EXPECT_EQ(f->MF2->text(1, VoucherForm::CREDIT), "700.00");
    EXPECT_EQ(f->LBLCRTOT->text(), "700.00");
    QTest::keyClick(f->MF2, Qt::Key_F2);
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
    EXPECT_TRUE(f->Command1->hasFocus());

    // Typed over, the proposal goes whole: 650, not 700650.
    clickCell(f->MF2, 1, VoucherForm::CREDIT);
    typeKeys("650\n");
    EXPECT_EQ(f->MF2->text(1, VoucherForm::CREDIT), "650.00");
    EXPECT_EQ(f->LBLCRTOT->text(), "650.00");
}

TEST_F(PaymentScreen, AnAmountBelowZeroIsRefusedAtItsCellAndTheCellKeepsWhatItHeld)
{
    env.useSettings({{"SD_V_PAY_YN", "A"}});
    auto* f = startVoucherTyping<FRMPAY>();
    typeKeys("D\nRent\n-500\n");
    EXPECT_EQ(env.msgs.texts(), QStringList{"DEBIT (Rs.) CANNOT BE BELOW 0: \"-500\" WAS NOT TAKEN"});
    EXPECT_EQ(f->MF2->text(0, VoucherForm::DEBIT), "");
    EXPECT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(0, VoucherForm::DEBIT)));
    env.msgs.clear();
    typeKeys("500\n\n\n\n\nCash\n");
    // Over the proposal, -500 is refused as typed and the proposal stays.
    clickCell(f->MF2, 1, VoucherForm::CREDIT);
    typeKeys("-500\n");
    EXPECT_EQ(env.msgs.texts(), QStringList{"CREDIT (Rs.) CANNOT BE BELOW 0: \"-500\" WAS NOT TAKEN"});
    EXPECT_EQ(f->MF2->text(1, VoucherForm::CREDIT), "500.00");
}

// VOUCHER / BILL NO is a number cell: a key typed on it replaces the number it holds, a
// cheque number typed on a fresh line is taken and Enter moves on, and a text that is no
// bill number is refused with what the cell holds. A refused save puts the keyboard
// back on the cell its refusal names.
TEST_F(PaymentScreen, TheBillNumberCellReplacesOnAKeyTakesAChequeNumberAndARefusedBillKeepsTheKeyboard)
{
    env.useSettings({{"SD_V_PAY_YN", "A"}});
    env.exec("INSERT INTO " + AccountsEnv::yt("DPUR")
             + " (BILL_NO, bill_dt, WT_NAME, NET_AMOUNT, PAYMENT, DUES) VALUES (1, '2025-04-01', 'ACME', 1000, 0, 1000),"
               " (15, '2025-04-01', 'ACME', 700, 0, 700)");
    auto* f = startVoucherTyping<FRMPAY>();
    typeKeys("D\nACME\n700\n99\n");
    EXPECT_EQ(f->MF2->text(0, VoucherForm::REFERENCE), "99");
    EXPECT_EQ(f->MF2->currentColumn(), int(VoucherForm::NARRATION));
    // Back on the cell, "1" is bill 1, not 991; and "5" over it is 5, not 15.
    for (const char* typed : {"1\n", "5\n"}) {
        QTest::keyClick(f->MF2, Qt::Key_Left);
        typeKeys(typed);
        EXPECT_EQ(f->MF2->text(0, VoucherForm::REFERENCE), QString(QLatin1String(typed)).trimmed());
        EXPECT_EQ(f->MF2->currentColumn(), int(VoucherForm::NARRATION));
    }
    // The credit line: its fresh reference takes the cheque's number and Enter goes on;
    // a cheque reference with letters is refused, the rule said, the cell kept.
    typeKeys("\n\n\nCash\n\n");
    EXPECT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(1, VoucherForm::REFERENCE)));
    typeKeys("100234\n");
    EXPECT_EQ(f->MF2->text(1, VoucherForm::REFERENCE), "100234");
    EXPECT_EQ(f->MF2->currentColumn(), int(VoucherForm::NARRATION));
    QTest::keyClick(f->MF2, Qt::Key_Left);
    typeKeys("CHQ 100234\n");
    EXPECT_EQ(env.msgs.texts(), QStringList{accounts::billReferenceRefusal("VOUCHER / BILL NO", "CHQ 100234")});
    EXPECT_TRUE(env.msgs.texts().value(0).contains("A CHEQUE OR OTHER REFERENCE GOES IN THE NARRATION"));
    EXPECT_EQ(f->MF2->text(1, VoucherForm::REFERENCE), "100234");
    EXPECT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(1, VoucherForm::REFERENCE)));
    EXPECT_TRUE(f->MF2->hasFocus());
    env.msgs.clear();

    // ACME has no bill 5: SAVE is refused and the keyboard is on line 1's bill number.
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(f->Command1->hasFocus());
    QTest::keyClick(f->Command1, Qt::Key_Return);
    EXPECT_EQ(env.msgs.texts(), QStringList{accounts::noSuchBill(5, "ACME")});
    EXPECT_TRUE(f->MF2->hasFocus());
    EXPECT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(0, VoucherForm::REFERENCE)));
    env.msgs.clear();
    typeKeys("15\n");
    QTest::keyClick(f->MF2, Qt::Key_F2);
    env.answer(MessageBox::No);
    QTest::keyClick(f->Command1, Qt::Key_Return);
    EXPECT_EQ(env.msgs.texts(), QStringList{"PRINT PAYMENT VOUCHER"});
    EXPECT_EQ(env.rows(AccountsEnv::yt("PAYMENT"), {"ac_NAME", "M_VOUCHER"}),
              (QList<QStringList>{{"ACME", "15"}, {"Cash", "100234"}}));
    EXPECT_EQ(env.rows(AccountsEnv::yt("DPUR"), {"BILL_NO", "DUES"}), (QList<QStringList>{{"1", "1000"}, {"15", "0"}}));
}

// A serial number typed that is not the next is asked about before a voucher takes it,
// No the default: No keeps the next number, Yes takes the typed one.
TEST_F(PaymentScreen, ASerialNumberOtherThanTheNextIsAskedAboutBeforeItIsUsed)
{
    env.useSettings({{"SD_V_PAY_YN", "N"}});
    auto* f = startVoucherTyping<FRMPAY>();
    typeKeys("D\nRent\n500\n\n\n\n\nCash\n\n\n\n\n");
    env.answer(MessageBox::No);
    QTest::keyClick(f->MF2, Qt::Key_F2);
    QTest::keyClick(f->Command1, Qt::Key_Return);
    ASSERT_EQ(f->TXTKOT->text(), "2") << env.msgs.texts().join('|').toStdString();
    env.msgs.clear();

    const QString question = "PAYMENT VOUCHER NO. 121122026 IS NOT THE NEXT NUMBER (2). START A NEW PAYMENT VOUCHER "
                             "UNDER NO. 121122026 ?";
    env.answer(MessageBox::No);
    typeOver(f->TXTKOT, "121122026");
    pressEnter(f->TXTKOT);
    ASSERT_EQ(env.msgs.texts(), QStringList{question});
    EXPECT_EQ(env.msgs.shown.back().enterAnswers, MessageBox::No);
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_TRUE(f->TXTKOT->hasFocus());
    // The next number and the number of the stored voucher are taken without a word.
    env.msgs.clear();
    for (const char* number : {"2", "1"}) {
        typeOver(f->TXTKOT, number);
        pressEnter(f->TXTKOT);
        EXPECT_EQ(f->TXTKOT->text(), number);
    }
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();

    env.answer(MessageBox::Yes);
    typeOver(f->TXTKOT, "121122026");
    pressEnter(f->TXTKOT);
    EXPECT_EQ(env.msgs.texts(), QStringList{question});
    EXPECT_EQ(f->TXTKOT->text(), "121122026");
    EXPECT_TRUE(f->txtdt->hasFocus());
    EXPECT_TRUE(f->MF2->text(0, VoucherForm::ACCOUNT).isEmpty());
}

// Financial Year > Select with typed lines on the voucher: the voucher's own question
// first; No keeps the voucher and the year, Yes closes it and takes the other year, in
// which the next voucher is dated and looks up its accounts.
TEST_F(PaymentScreen, AnotherYearIsTakenOnlyOnceTheVoucherMayGoAndTheNextVoucherWorksInIt)
{
    secondyear::make(env);
    env.exec("INSERT INTO \"5ACCOUNT\" (NAME, AC_GROUP) VALUES ('Five Cash', 'Cash in Hands')");
    auto* f = screenWith(RentInCash);

    // Financial Year > Select from the menu, each time.
    FRMFYSL* years = nullptr;
    const auto chooseSecondYear = [&years] { years = secondyear::choose(); };
    env.answer(MessageBox::No);
    chooseSecondYear();
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE VOUCHER ON THE SCREEN IS NOT SAVED. LEAVE IT?"});
    EXPECT_EQ(forms().loaded("FRMPAY"), f);
    EXPECT_EQ(app().YearCode, 4);

    env.msgs.clear();
    env.answer(MessageBox::Yes);
    chooseSecondYear();
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE VOUCHER ON THE SCREEN IS NOT SAVED. LEAVE IT?"});
    EXPECT_FALSE(forms().isLoaded("FRMPAY"));
    ASSERT_EQ(app().YearCode, 5);
    EXPECT_EQ(years, nullptr) << "the year window closes once the year is taken";

    env.msgs.clear();
    f = showActive<FRMPAY>();
    typeDate(f->txtdt, "02/04/2025");
    pressEnter(f->txtdt);
    settle();
    EXPECT_EQ(env.msgs.texts(), QStringList{"YOUR DATE MUST BE >01/04/2026 AND  < 31/03/2027"});
    env.msgs.clear();
    typeDate(f->txtdt, "02/04/2026");
    pressEnter(f->txtdt);
    settle();
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    ASSERT_TRUE(f->MF2->hasFocus());
    EXPECT_TRUE(typeIntoFocus("D\nRent\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"ACCOUNT NOT FOUND: \"Rent\" IS NOT IN THE LIST"});
}
