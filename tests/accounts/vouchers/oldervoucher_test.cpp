// The older journal and contra voucher screens: a contra typed by keys stores its lines
// and two balanced postings per debit line against the one credit account; the refusals
// and a failing statement leave the stored voucher; reopening by number (line order,
// date, a cancelled voucher only reported); who may delete and cancel; a stale handed-over
// number; a re-save of a voucher the newer form stored keeps what this screen cannot show.
#include "core/numtext.h"
#include "ledgercheck.h"
#include "accounts/accountsforms.h"
#include "accounts/vouchers/frmcnadd.h"
#include "accounts/vouchers/frmjvadd.h"
#include "accounts/vouchers/voucher_store.h"
#include "../accountsenv.h"
#include "typedvoucher.h"
#include "oldervoucherenv.h"
#include "common/grid/entrygrid.h"
#include "formdriver.h"
#include "previews.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "printerrecorder.h"
#include "voucherscreens.h"
#include "workingyear.h"
#include "users/rights.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

using accounts::VoucherSheet;
using accounts::VoucherCells;

// An older contra voucher's LEDGER row from the columns it fills.
QStringList olderContraRow(const char* name, const char* description, const char* debit, const char* credit,
                           const char* group, const char* party, const char* clearing = " ")
{
    return {"0",   "0",   "0",   "0",      "0",  "0", "0",  "1", "0",   "2025-04-02", name, description, debit,
            credit, "0",  " ",   group,    " ",  " ", " ",  "CONTRA", "1", party,   " ",  "0", clearing};
}

} // namespace

class OlderVoucherScreens : public OlderVoucherEnv
{
protected:
    static VoucherSheet transfer(const QString& no, QList<VoucherCells> lines)
    {
        return VoucherSheet{no, QDate(2025, 4, 2), std::move(lines)};
    }
    static VoucherSheet threeLines(const QString& no = "1")
    {
        return transfer(no, {{"D", "Bank", "300", "", "", "to bank", ""},
                             {"D", "SBI Bank", "200", "", "", "", ""},
                             {"C", "Cash", "", "500", "", "", ""}});
    }
    Result<accounts::SavedVoucher> save(const accounts::VoucherKind& kind, const VoucherSheet& v, bool loaded = false)
    {
        db::Tx tx(db::data());
        auto saved = saveSheet(tx, kind, {AccountsEnv::Year, QDate(2025, 4, 1), QDate(2026, 3, 31)}, v,
                                           billnumber::LoadedFrom(loaded ? qint64(numtext::val(v.number)) : 0));
        if (saved)
            if (Status s = tx.commit(); !s)
                return s;
        return saved;
    }
    QList<QStringList> contra() { return env.rows(AccountsEnv::yt("CONTRA"), AccountsEnv::VoucherLineColumns); }
    QList<QStringList> ledger() { return env.rows(AccountsEnv::yt("LEDGER"), AccountsEnv::LedgerColumns); }
};

TEST_F(OlderVoucherScreens, AContraTypedByKeysPostsEachDebitLineAndItsCounterRowOnTheCash)
{
    auto* f = startVoucherTyping<FRMCNADD>();
    EXPECT_EQ(f->windowTitle(), "CONTRA ENTRY SYSTEM");
    // Only capital side letters; either side lists the cash and bank accounts.
    ASSERT_TRUE(typeIntoFocus("d"));
    EXPECT_FALSE(f->MF2->editing());
    ASSERT_TRUE(typeIntoFocus("D\n"));
    EXPECT_EQ(f->List1->count(), 4);
    ASSERT_TRUE(typeIntoFocus("b\n300\nto bank\n"));
    EXPECT_EQ(f->MF2->text(0, VoucherForm::CLEARING), "Bank Accounts");
    ASSERT_TRUE(typeIntoFocus("D\ns\n200\n\nC\nc\n500\n\n"));
    EXPECT_EQ(f->MF2->text(1, VoucherForm::ACCOUNT), "SBI Bank");
    EXPECT_EQ(f->MF2->text(2, VoucherForm::CREDIT), "500.00");
    EXPECT_EQ(f->LBLDRTOT->text(), "500.00");
    EXPECT_EQ(f->LBLCRTOT->text(), "500.00");
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(f->Command1->hasFocus());
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    // Nothing is asked: the screen clears and proposes the next number.
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
    EXPECT_EQ(f->TXTKOT->text(), "2");
    EXPECT_EQ(f->MF2->text(0, VoucherForm::ACCOUNT), "");

    EXPECT_EQ(contra(), (QList<QStringList>{{"1", "2025-04-02", "Bank", "300", "0", "D", "to bank", " ", "<null>", "1", "<null>"},
                                            {"1", "2025-04-02", "SBI Bank", "200", "0", "D", "to bank", " ", "<null>", "2", "<null>"},
                                            {"1", "2025-04-02", "Cash", "0", "500", "C", "to bank", " ", "<null>", "3", "<null>"}}));
    EXPECT_EQ(ledger(), (QList<QStringList>{olderContraRow("Bank", "to bank", "300", "0", "Bank Accounts", "Cash"),
                                            olderContraRow("Cash", "to bank", "0", "300", "Cash in Hands", "Bank"),
                                            olderContraRow("SBI Bank", "to bank", "200", "0", "Bank Accounts", "Cash"),
                                            olderContraRow("Cash", "to bank", "0", "200", "Cash in Hands", "SBI Bank")}));
}

TEST_F(OlderVoucherScreens, RefusalsAndAFailingStatementLeaveTheStoredVoucher)
{
    ASSERT_TRUE(save(accounts::olderContraVoucher(), threeLines()).ok());
    const auto contraBefore = contra();
    const auto ledgerBefore = ledger();
    VoucherSheet undated = threeLines();
    undated.date = QDate();
    const struct
    {
        const char* name;
        VoucherSheet voucher;
        QString message;
    } cases[] = {
        {"unequal", transfer("1", {{"D", "Bank", "300", "", "", "", ""}, {"C", "Cash", "", "200", "", "", ""}}),
         accounts::VoucherUnbalanced},
        {"two credit accounts",
         transfer("1", {{"D", "Bank", "300", "", "", "", ""}, {"C", "Cash", "", "200", "", "", ""},
                        {"C", "Petty Cash", "", "100", "", "", ""}}),
         accounts::OneCreditAccount},
        {"no credit account", transfer("1", {{"D", "Bank", "", "", "", "", ""}}), accounts::NoCreditAccount},
        // An empty grid once deleted the stored voucher.
        {"no line", transfer("1", {}), accounts::NoVoucherLine},
        {"no date", undated, accounts::VoucherDateNotCorrect},
    };
    for (const auto& c : cases) {
        auto saved = save(accounts::olderContraVoucher(), c.voucher, true);
        EXPECT_FALSE(saved.ok()) << c.name;
        EXPECT_EQ(saved.error(), c.message) << c.name;
        EXPECT_EQ(contra(), contraBefore) << c.name;
        EXPECT_EQ(ledger(), ledgerBefore) << c.name;
    }

    env.exec("CREATE TRIGGER refuse BEFORE INSERT ON " + AccountsEnv::yt("LEDGER")
             + " WHEN NEW.NAME = 'SBI Bank' BEGIN SELECT RAISE(ABORT, 'full'); END");
    // A change that posts to the refused account (saved again unchanged, nothing is written).
    const VoucherSheet changed = transfer("1", {{"D", "Bank", "300", "", "", "to bank", ""},
                                                {"D", "SBI Bank", "250", "", "", "", ""},
                                                {"C", "Cash", "", "550", "", "", ""}});
    auto saved = save(accounts::olderContraVoucher(), changed, true);
    ASSERT_FALSE(saved.ok());
    EXPECT_TRUE(saved.error().startsWith("THE CONTRA VOUCHER WAS NOT SAVED: ")) << saved.error().toStdString();
    EXPECT_EQ(contra(), contraBefore);
    EXPECT_EQ(ledger(), ledgerBefore);
}

TEST_F(OlderVoucherScreens, ANumberLeftReopensItsLinesInOrderAndACancelledOneIsOnlyReported)
{
    env.exec("INSERT INTO " + AccountsEnv::yt("JOURNAL")
             + " (BILL_NO, BILL_DT, ac_NAME, DEBIT, CREDIT, rem, sh_nar, BL_REM, M_VOUCHER, dsl) VALUES"
               " (4, '2025-05-03', 'Bank', 0, 250.5, 'C', 'paid', ' ', NULL, 2),"
               " (4, '2025-05-03', 'Rent', 250.5, 0, 'D', 'rent', ' ', NULL, 1),"
               " (5, '2025-05-04', 'Rent', 0, 0, 'D', ' ', 'CANCEL', NULL, 1)");
    auto* f = showActive<FRMJVADD>();
    EXPECT_EQ(f->windowTitle(), "JOURNAL ENTRY SYSTEM");
    EXPECT_EQ(f->TXTKOT->text(), "6");
    // Every account, cash included, in name order.
    EXPECT_EQ(f->List1->count(), 5);
    typeOver(f->TXTKOT, "4");
    pressEnter(f->TXTKOT);
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_EQ(f->txtdt->Text(), "03/05/2025");
    EXPECT_EQ(f->MF2->text(0, VoucherForm::ACCOUNT), "Rent");
    EXPECT_EQ(f->MF2->text(1, VoucherForm::ACCOUNT), "Bank");
    EXPECT_EQ(f->LBLCRTOT->text(), "250.50");

    QTest::mouseClick(f->txtdt, Qt::LeftButton);
    typeOver(f->TXTKOT, "5");
    pressEnter(f->TXTKOT);
    EXPECT_EQ(env.msgs.texts(), QStringList{"5 JOURNAL VOUCHER Is Cancelled"});
    EXPECT_EQ(f->TXTKOT->text(), "6");
    EXPECT_EQ(f->MF2->text(0, VoucherForm::ACCOUNT), "");
}

TEST_F(OlderVoucherScreens, DeleteAndCancelAreForSuadmExactly)
{
    ASSERT_TRUE(save(accounts::olderContraVoucher(), threeLines()).ok());
    ASSERT_TRUE(save(accounts::olderContraVoucher(), threeLines("2")).ok());
    auto* f = showActive<FRMCNADD>();
    auto load = [f](const char* number) {
        typeOver(f->TXTKOT, number);
        pressEnter(f->TXTKOT);
    };
    load("1");
    env.msgs.clear();
    for (const char* type : {"suadm", "SADM", ""}) {
        env.exec("UPDATE USM SET P_TYPE = ? WHERE USER_NAME = 'ADMIN'", {QLatin1String(type)});
        QTest::mouseClick(f->Command7, Qt::LeftButton);
        QTest::mouseClick(f->Command8, Qt::LeftButton);
        EXPECT_EQ(env.msgs.texts(), (QStringList{rights::refusalText(rights::Step::DeleteVoucher, QLatin1String(type)),
                                                 rights::refusalText(rights::Step::CancelVoucher, QLatin1String(type))}))
            << type;
        env.msgs.clear();
    }
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, "LEDGER")), 8);

    // A blank box, or a number of no voucher (No to taking it for a new one): nothing is
    // loaded, nothing is asked.
    env.exec("UPDATE USM SET P_TYPE = 'SUADM' WHERE USER_NAME = 'ADMIN'");
    load("");
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    env.answer(MessageBox::No);
    load("9");
    ASSERT_FALSE(env.msgs.shown.empty());
    EXPECT_TRUE(env.msgs.texts().last().contains("IS NOT THE NEXT NUMBER"));
    env.msgs.shown.pop_back();
    QTest::mouseClick(f->Command8, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), (QStringList{billload::nothingLoadedMessage("CONTRA VOUCHER"),
                                             billload::nothingLoadedMessage("CONTRA VOUCHER")}));
    env.msgs.clear();
    load("1");
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->Command8, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"CANCEL CONTRA VOUCHER NO. 1", "CONTRA VOUCHER IS CANCEL SUCCESSFULY"}));
    EXPECT_EQ(env.rows(AccountsEnv::yt("CONTRA"), {"DEBIT", "CREDIT", "BL_REM"}).value(2),
              (QStringList{"0", "0", "CANCEL"}));
    env.msgs.clear();
    load("2");
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    EXPECT_TRUE(env.msgs.texts().value(0).startsWith("DELETE CONTRA VOUCHER NO. 2\nCONTRA VOUCHER NO. 2 FOR 500.00\n"))
        << env.msgs.texts().value(0).toStdString();
    EXPECT_EQ(env.msgs.texts().value(1), "CONTRA VOUCHER DELETED SUCCESSFULLY");
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, "CONTRA")), 3);
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), AccountsEnv::yt("LEDGER"), "CRv_no = 2"));
    EXPECT_FALSE(ledgercheck::netsToNothing(env.db(), AccountsEnv::yt("LEDGER"), "CRv_no = 3"));
}

TEST_F(OlderVoucherScreens, AStaleHandedOverNumberOpensItsVoucherOnceAndNeverTakesItAgain)
{
    ASSERT_TRUE(save(accounts::olderContraVoucher(), threeLines()).ok());
    const auto before = contra();
    auto* f = forms().show<FRMCNADD>(HandOver{.number = 1});
    activate(f);
    EXPECT_EQ(f->TXTKOT->text(), "1");
    // Typed over before the box is left: a new voucher, proposed under the stored number.
    f->setLines({{"D", "Bank", "50", "", "", "new", ""}, {"C", "Petty Cash", "", "50", "", "", ""}});
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(contra().mid(0, 3), before);
    EXPECT_EQ(env.rows(AccountsEnv::yt("CONTRA"), {"BILL_NO", "ac_NAME"}).mid(3),
              (QList<QStringList>{{"2", "Bank"}, {"2", "Petty Cash"}}));
    EXPECT_EQ(f->TXTKOT->text(), "3");
}

// Each line keeps its own reference and clearing date, found by its account, side and
// reference, also after a line above it was deleted; the credit account's rows carry
// the credit line's.
TEST_F(OlderVoucherScreens, AReSavedVoucherOfTheNewerFormKeepsEachLinesReferenceAndClearingDate)
{
    ASSERT_TRUE(save(accounts::contraVoucher(),
                     transfer("3", {{"C", "Cash", "", "700", "CHQ 11", "deposit", "05/06/2025"},
                                    {"D", "Bank", "700", "", "CHQ 11", "", "09/06/2025"}}))
                    .ok());
    ASSERT_TRUE(save(accounts::contraVoucher(),
                     transfer("4", {{"D", "Bank", "500", "", "CHQ 11", "two", "09/06/2025"},
                                    {"D", "SBI Bank", "200", "", "CHQ 12", "", "10/06/2025"},
                                    {"C", "Cash", "", "700", "", "", ""}}))
                    .ok());
    auto* f = showActive<FRMCNADD>();
    typeOver(f->TXTKOT, "3");
    pressEnter(f->TXTKOT);
    // The narration "deposit" typed over: a key, eight Backspaces, the new text.
    clickCell(f->MF2, 0, VoucherForm::NARRATION);
    ASSERT_TRUE(typeIntoFocus("x\b\b\b\b\b\b\b\bmoved\n"));
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
    const QStringList lineColumns{"BILL_NO", "ac_NAME", "sh_nar", "M_VOUCHER", "dsl", "DCL_DT"};
    const QStringList ledgerColumns{"CRv_no", "NAME", "DESCRIPTION", "DEBIT", "CREDIT", "m_group", "ac_name1", "LREF", "LCL_DT"};
    EXPECT_EQ(env.rows(AccountsEnv::yt("CONTRA"), lineColumns).mid(3),
              (QList<QStringList>{{"3", "Cash", "moved", "CHQ 11", "1", "2025-06-05"},
                                  {"3", "Bank", "deposit", "CHQ 11", "2", "2025-06-09"}}));
    EXPECT_EQ(env.rows(AccountsEnv::yt("LEDGER"), ledgerColumns).mid(3),
              (QList<QStringList>{{"3", "Bank", "deposit", "700", "0", "Bank Accounts", "Cash", "CHQ 11", "2025-06-09"},
                                  {"3", "Cash", "deposit", "0", "700", "Cash in Hands", "Bank", "CHQ 11", "2025-06-05"}}));

    // Voucher 4: its first line goes by F7, the cash credit becomes 200 by keys.
    typeOver(f->TXTKOT, "4");
    pressEnter(f->TXTKOT);
    ASSERT_EQ(f->MF2->text(0, VoucherForm::ACCOUNT), "Bank");
    clickCell(f->MF2, 0, VoucherForm::DC);
    QTest::keyClick(f->MF2, Qt::Key_F7);
    ASSERT_EQ(f->MF2->text(0, VoucherForm::ACCOUNT), "SBI Bank");
    // Enter on the side and the account reaches the credit, typed anew.
    // A figure typed replaces the stored 700 (the Backspaces take the 2 off again).
    clickCell(f->MF2, 1, VoucherForm::DC);
    ASSERT_TRUE(typeIntoFocus("\n\n2\b\b\b\b200\n"));
    ASSERT_EQ(f->MF2->text(1, VoucherForm::CREDIT), "200.00");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
    EXPECT_EQ(env.rows(AccountsEnv::yt("CONTRA"), lineColumns).mid(2),
              (QList<QStringList>{{"4", "SBI Bank", "two", "CHQ 12", "1", "2025-06-10"},
                                  {"4", "Cash", "two", "CHQ 12", "2", " "}}));
    // Changed on a later day than its own: the voucher's rows come to its new figures,
    // the day of the change carrying the difference.
    EXPECT_EQ(ledgercheck::netByAccount(env.db(), AccountsEnv::yt("LEDGER"), "CRv_no = 4"),
              (QList<QStringList>{{"Cash", "-200"}, {"SBI Bank", "200"}}));
}

TEST_F(OlderVoucherScreens, ReprintPrintsTheBillReportOrPreviewsItWithoutAPrinter)
{
    PrinterRecorder recorder;
    ScopedPrinters scoped(&recorder);
    auto* f = showActive<FRMCNADD>();
    QTest::mouseClick(f->txtdt, Qt::LeftButton);
    f->setLines(threeLines().lines);
    // No printer: the voucher opens in the print preview, which says so; nothing reaches a
    // printer, and the screen goes on as after a print.
    QTest::mouseClick(f->Command9, Qt::LeftButton);
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_TRUE(recorder.jobs.isEmpty());
    ASSERT_EQ(openPreviews().size(), 1);
    EXPECT_EQ(missingPrinterNote(openPreviews()[0]), "NO PRINTER IS INSTALLED: PRINT OR SAVE AS PDF FROM HERE");
    EXPECT_EQ(f->MF2->text(0, VoucherForm::ACCOUNT), "");
    closePreviews();

    recorder.addPrinter("Counter");
    recorder.setDefault("Counter");
    QTest::mouseClick(f->txtdt, Qt::LeftButton);
    f->setLines(threeLines().lines);
    QTest::mouseClick(f->Command9, Qt::LeftButton);
    EXPECT_TRUE(openPreviews().isEmpty());
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    ASSERT_EQ(recorder.jobs.size(), 1);
    EXPECT_EQ(recorder.jobs[0].printer, "Counter");
    EXPECT_EQ(f->MF2->text(0, VoucherForm::ACCOUNT), "");
    EXPECT_EQ(f->TXTKOT->text(), "1");
    // A reprint stores and deletes nothing.
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, "CONTRA")), 0);
}

TEST_F(OlderVoucherScreens, ASecondCreditAccountIsNamedByTheTotalsAndRefusedBySave)
{
    auto* f = showActive<FRMJVADD>();
    typeDate(f->txtdt, "02/04/2025");
    f->setLines({{"D", "Rent", "300", "", "", "rent", ""}, {"C", "Cash", "", "200", "", "", ""},
                 {"C", "Bank", "", "100", "", "", ""}});
    EXPECT_EQ(env.msgs.texts(), QStringList{accounts::OneCreditAccount});
    env.msgs.clear();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{accounts::OneCreditAccount});
    EXPECT_EQ(f->MF2->text(2, VoucherForm::ACCOUNT), "Bank");
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, "JOURNAL")), 0);
}

// The journal's list never changes, so the account matched last stays the search's
// starting point on later lines: Down goes to the entry after it, and a first character
// that matches nothing falls back to it.
TEST_F(OlderVoucherScreens, TheJournalKeepsTheAccountMatchedLastAcrossLines)
{
    auto* f = startVoucherTyping<FRMJVADD>();
    // Bank, Cash, Petty Cash, Rent, SBI Bank.
    ASSERT_TRUE(typeIntoFocus("D\nr\n100\n\nC\n"));
    EXPECT_EQ(f->MF2->text(0, VoucherForm::ACCOUNT), "Rent");
    ASSERT_EQ(f->MF2->currentRow(), 1);
    ASSERT_EQ(f->MF2->currentColumn(), VoucherForm::ACCOUNT);

    ASSERT_TRUE(typeIntoFocus("z"));
    EXPECT_EQ(f->List1->currentRow(), 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(f->List1->hasFocus());
    EXPECT_EQ(f->List1->currentRow(), 4);
    QTest::keyClick(f->List1, Qt::Key_Return);
    EXPECT_EQ(f->MF2->text(1, VoucherForm::ACCOUNT), "SBI Bank");
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
}
