// The older journal and contra voucher screens show one voucher under one number: a
// declined open, a number left without Enter and a drill-down keep the box on the
// voucher shown; SAVE replaces only the voucher loaded, never a cancelled one; DELETE
// and CANCEL act on the loaded voucher and name it. Before a save: a date outside the
// working year is asked about, amounts a voucher cannot hold are refused; an amount
// under the other side's column is dropped; F3 opens the patient registration.
#include "accounts/accountsforms.h"
#include "ledgercheck.h"
#include "accounts/vouchers/frmcnadd.h"
#include "accounts/vouchers/frmjvadd.h"
#include "accounts/vouchers/oldervoucher_rules.h"
#include "accounts/vouchers/voucher_store.h"
#include "../accountsenv.h"
#include "typedvoucher.h"
#include "oldervoucherenv.h"
#include "common/document/billload.h"
#include "common/grid/entrygrid.h"
#include "core/money.h"
#include "formdriver.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "stubforms.h"
#include "voucherscreens.h"
#include "workingyear.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

using accounts::VoucherSheet;
using accounts::VoucherCells;

struct OlderScreen
{
    const char* name;
    const accounts::VoucherKind& kind;
    const char* table;
    const char* numberColumn;
    std::function<OlderVoucherForm*()> show;
};

QList<OlderScreen> olderScreens()
{
    return {{"journal", accounts::olderJournalVoucher(), "JOURNAL", "Jv_no",
             [] { return static_cast<OlderVoucherForm*>(showActive<FRMJVADD>()); }},
            {"contra", accounts::olderContraVoucher(), "CONTRA", "CRv_no",
             [] { return static_cast<OlderVoucherForm*>(showActive<FRMCNADD>()); }}};
}

} // namespace

class OlderVoucherNumber : public OlderVoucherEnv
{
protected:
    void store(const accounts::VoucherKind& kind, const char* no, QList<VoucherCells> lines)
    {
        db::Tx tx(db::data());
        const VoucherSheet v{no, QDate(2025, 4, 2), std::move(lines)};
        ASSERT_TRUE(saveSheet(tx, kind, {AccountsEnv::Year, yearStart(), yearEnd()}, v, {}).ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    // Voucher 1 (Bank 300 from Cash, "v1") and 2 (SBI Bank 50 from Petty Cash).
    void storeOneAndTwo(const accounts::VoucherKind& kind)
    {
        store(kind, "1", {{"D", "Bank", "300", "", "", "v1", ""}, {"C", "Cash", "", "300", "", "", ""}});
        store(kind, "2", {{"D", "SBI Bank", "50", "", "", "v2", ""}, {"C", "Petty Cash", "", "50", "", "", ""}});
    }
    // The rows of one voucher number in its table and in LEDGER.
    QList<QStringList> rowsOf(const OlderScreen& s, int no)
    {
        QList<QStringList> rows;
        // The journal's lines have no clearing date.
        for (const QStringList& r : env.rows(AccountsEnv::yt(s.table), AccountsEnv::VoucherLineColumns.mid(0, 10)))
            if (r.first() == QString::number(no))
                rows << r;
        const int at = int(AccountsEnv::LedgerColumns.indexOf(QLatin1String(s.numberColumn)));
        for (const QStringList& r : env.rows(AccountsEnv::yt("LEDGER"), AccountsEnv::LedgerColumns))
            if (r.at(at) == QString::number(no))
                rows << r;
        return rows;
    }
    static void open(OlderVoucherForm* f, const char* number)
    {
        typeOver(f->TXTKOT, QLatin1String(number));
        pressEnter(f->TXTKOT);
    }
    static void pressSave(OlderVoucherForm* f)
    {
        QTest::mouseClick(f->Command1, Qt::LeftButton);
    }
};

TEST_F(OlderVoucherNumber, ADeclinedOpenKeepsTheLoadedNumberAndSaveReplacesOnlyTheVoucherLoaded)
{
    for (const OlderScreen& s : olderScreens()) {
        SCOPED_TRACE(s.name);
        storeOneAndTwo(s.kind);
        const auto two = rowsOf(s, 2);
        OlderVoucherForm* f = s.show();
        open(f, "1");
        ASSERT_EQ(f->MF2->text(0, VoucherForm::ACCOUNT), "Bank");
        EXPECT_EQ(f->shown().loaded(), 1);
        // The narration changed by keys.
        clickCell(f->MF2, 0, VoucherForm::NARRATION);
        ASSERT_TRUE(typeIntoFocus("x\n"));
        ASSERT_EQ(f->MF2->text(0, VoucherForm::NARRATION), "v1x");

        env.answer(MessageBox::No);
        open(f, "2");
        EXPECT_EQ(env.msgs.texts(), QStringList{"THE VOUCHER ON THE SCREEN IS NOT SAVED. CLEAR IT AND OPEN "
                                                + s.kind.title + " NO. 2 ?"});
        EXPECT_EQ(f->TXTKOT->text(), "1");
        EXPECT_EQ(f->MF2->text(0, VoucherForm::NARRATION), "v1x");
        // Leaving the box without Enter opens nothing and shows the voucher's number again.
        typeOver(f->TXTKOT, "2");
        QTest::keyClick(f->TXTKOT, Qt::Key_Tab);
        EXPECT_FALSE(f->TXTKOT->hasFocus());
        EXPECT_EQ(f->TXTKOT->text(), "1");
        EXPECT_EQ(env.msgs.texts().size(), 1);

        pressSave(f);
        EXPECT_EQ(env.msgs.texts().size(), 1) << env.msgs.texts().join('|').toStdString();
        EXPECT_EQ(rowsOf(s, 2), two);
        const auto one = rowsOf(s, 1);
        ASSERT_EQ(one.size(), 4);
        EXPECT_EQ(one[0].mid(2, 5), (QStringList{"Bank", "300", "0", "D", "v1x"}));
        EXPECT_EQ(one[1].mid(2, 5), (QStringList{"Cash", "0", "300", "C", "v1"}));
        EXPECT_EQ(f->TXTKOT->text(), "3");
        EXPECT_FALSE(f->shown().isLoaded());
        forms().unloadAll();
        env.msgs.clear();
        env.exec("DELETE FROM " + AccountsEnv::yt("LEDGER"));
    }
}

TEST_F(OlderVoucherNumber, DeleteAndCancelActOnTheLoadedVoucherNameItAndCancelProposesTheNextNumber)
{
    for (const OlderScreen& s : olderScreens()) {
        SCOPED_TRACE(s.name);
        storeOneAndTwo(s.kind);
        OlderVoucherForm* f = s.show();
        // Nothing loaded: said, nothing asked or changed.
        QTest::mouseClick(f->Command7, Qt::LeftButton);
        QTest::mouseClick(f->Command8, Qt::LeftButton);
        const QString nothing = billload::nothingLoadedMessage(s.kind.title);
        EXPECT_EQ(env.msgs.texts(), (QStringList{nothing, nothing}));
        env.msgs.clear();

        open(f, "2");
        // Another number typed but not opened, DELETE clicked: the box names the loaded
        // voucher again, and that is the one acted on.
        typeOver(f->TXTKOT, "1");
        env.answer(MessageBox::No);
        QTest::mouseClick(f->Command7, Qt::LeftButton);
        EXPECT_EQ(f->TXTKOT->text(), "2");
        env.answer(MessageBox::Yes);
        QTest::mouseClick(f->Command8, Qt::LeftButton);
        const QString title = s.kind.title;
        // The delete question names the voucher, its amount and each account's side.
        EXPECT_EQ(env.msgs.texts(),
                  (QStringList{"DELETE " + title + " NO. 2\n" + title + " NO. 2 FOR 50.00\nSBI Bank DR 50.00\nPetty Cash CR 50.00",
                               "CANCEL " + title + " NO. 2", title + " IS CANCEL SUCCESSFULY"}));
        EXPECT_EQ(env.rows(AccountsEnv::yt(s.table), {"BILL_NO", "BL_REM"}),
                  (QList<QStringList>{{"1", " "}, {"1", " "}, {"2", "CANCEL"}, {"2", "CANCEL"}}));
        EXPECT_EQ(f->TXTKOT->text(), "3");
        EXPECT_EQ(f->MF2->text(0, VoucherForm::ACCOUNT), "");

        env.msgs.clear();
        open(f, "1");
        env.answer(MessageBox::Yes);
        QTest::mouseClick(f->Command7, Qt::LeftButton);
        EXPECT_EQ(env.msgs.texts(),
                  (QStringList{"DELETE " + title + " NO. 1\n" + title + " NO. 1 FOR 300.00\nBank DR 300.00\nCash CR 300.00",
                               s.kind.deletedMessage}));
        // Voucher 1's lines go; its LEDGER rows stay on its day, reversed on the delete's.
        EXPECT_EQ(rowsOf(s, 1).size(), 4);
        EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), AccountsEnv::yt("LEDGER"), QString(s.numberColumn) + " = 1"));
        EXPECT_EQ(rowsOf(s, 2).size(), 6);
        forms().unloadAll();
        env.msgs.clear();
        env.exec("DELETE FROM " + AccountsEnv::yt(s.table));
        env.exec("DELETE FROM " + AccountsEnv::yt("LEDGER"));
    }
}

TEST_F(OlderVoucherNumber, AVoucherCancelledSinceItWasLoadedIsNotSavedAgain)
{
    storeOneAndTwo(accounts::olderContraVoucher());
    auto* f = showActive<FRMCNADD>();
    open(f, "1");
    // Another workstation cancels it.
    {
        db::Tx tx(db::data());
        ASSERT_TRUE(accounts::cancelVoucher(tx, accounts::olderContraVoucher(), AccountsEnv::Year, 1, db::data(),
                                            app().UserName)
                        .ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    const auto before = env.rows(AccountsEnv::yt("LEDGER"), AccountsEnv::LedgerColumns);
    pressSave(f);
    EXPECT_EQ(env.msgs.texts(), QStringList{billload::cancelledRefusal("CONTRA VOUCHER", 1)});
    EXPECT_EQ(env.rows(AccountsEnv::yt("CONTRA"), {"BILL_NO", "DEBIT", "CREDIT", "BL_REM"}).mid(0, 2),
              (QList<QStringList>{{"1", "0", "0", "CANCEL"}, {"1", "0", "0", "CANCEL"}}));
    EXPECT_EQ(env.rows(AccountsEnv::yt("LEDGER"), AccountsEnv::LedgerColumns), before);
    EXPECT_EQ(f->TXTKOT->text(), "1");
}

// A ledger's drill-down writes the number into the box of a form already open on
// another voucher: it is opened as the form comes to the front.
TEST_F(OlderVoucherNumber, ANumberWrittenIntoTheBoxFromOutsideIsOpenedWhenTheFormComesBack)
{
    storeOneAndTwo(accounts::olderContraVoucher());
    auto* f = showActive<FRMCNADD>();
    open(f, "1");
    clickCell(f->MF2, 0, VoucherForm::ACCOUNT);
    auto* other = showActive<FRMJVADD>();
    // The ledger's Enter on voucher 2's row.
    ASSERT_EQ(openFromList<FRMCNADD>(2), f);
    EXPECT_EQ(f->MF2->text(0, VoucherForm::ACCOUNT), "SBI Bank");
    EXPECT_EQ(f->shown().loaded(), 2);
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
    Q_UNUSED(other);
}

TEST_F(OlderVoucherNumber, ADateOutsideTheWorkingYearIsAskedAboutBeforeTheSave)
{
    setWorkingYear();
    auto* f = startVoucherTyping<FRMJVADD>();
    typeDate(f->txtdt, "02/04/2031");
    f->setLines({{"D", "Rent", "10", "", "", "rent", ""}, {"C", "Cash", "", "10", "", "", ""}});
    const QString question = accounts::outsideYearQuestion(QDate(2031, 4, 2), yearStart(), yearEnd());
    ASSERT_FALSE(question.isEmpty());
    env.answer(MessageBox::No);
    pressSave(f);
    EXPECT_EQ(env.msgs.texts(), QStringList{question});
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, "JOURNAL")), 0);
    EXPECT_TRUE(f->txtdt->hasFocus());

    // Yes goes on to the save, and the store keeps its year: a voucher dated outside the
    // stored year's days is refused, saying so, and nothing is written.
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    pressSave(f);
    ASSERT_EQ(env.msgs.texts().size(), 2);
    EXPECT_EQ(env.msgs.texts().first(), question);
    EXPECT_TRUE(env.msgs.last().contains("OUTSIDE THE WORKING YEAR 01/04/2025 TO 31/03/2026: NOTHING WAS SAVED"))
        << env.msgs.last().toStdString();
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, "LEDGER")), 0);
}

TEST_F(OlderVoucherNumber, AmountsAVoucherCannotHoldAreRefusedAndNothingIsStored)
{
    const struct
    {
        const char* name;
        QList<VoucherCells> lines;
        QString message;
    } cases[] = {
        {"too large",
         {{"D", "Bank", "100000000000000000000", "", "", "", ""}, {"C", "Cash", "", "50000000000000000000", "", "", ""}},
         money::refusal("DEBIT", "100000000000000000000")},
        {"negative", {{"D", "Bank", "-500", "", "", "", ""}, {"C", "Cash", "", "-500", "", "", ""}},
         accounts::amountBelowZero("DEBIT", "-500")},
        {"no amount", {{"D", "Bank", "300", "", "", "", ""}, {"D", "SBI Bank", "", "", "", "", ""},
                       {"C", "Cash", "", "300", "", "", ""}},
         "LINE 2 (SBI Bank) HAS NO AMOUNT ABOVE 0"},
        {"not a number", {{"D", "Bank", "12a", "", "", "", ""}, {"C", "Cash", "", "12", "", "", ""}},
         money::refusal("LINE 1 DEBIT", "12a")},
    };
    auto* f = startVoucherTyping<FRMCNADD>();
    for (const auto& c : cases) {
        f->setLines(c.lines);
        env.msgs.clear();
        pressSave(f);
        EXPECT_EQ(env.msgs.texts().value(0), c.message) << c.name;
        EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, "CONTRA")), 0) << c.name;
        EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, "LEDGER")), 0) << c.name;
    }
    // Grouped amounts are read whole.
    f->setLines({{"D", "Bank", "1,50,000", "", "", "", ""}, {"C", "Cash", "", "150,000.00", "", "", ""}});
    env.msgs.clear();
    pressSave(f);
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
    EXPECT_EQ(env.rows(AccountsEnv::yt("LEDGER"), {"NAME", "DEBIT", "CREDIT"}),
              (QList<QStringList>{{"Bank", "150000", "0"}, {"Cash", "0", "150000"}}));
}

TEST_F(OlderVoucherNumber, AnAmountUnderTheOtherSidesColumnIsRefusedAndF3OpensThePatientRegistration)
{
    StubForms stubs({"FRMAC"});
    auto* f = startVoucherTyping<FRMCNADD>();
    ASSERT_TRUE(typeIntoFocus("D\nb\n"));
    ASSERT_EQ(f->MF2->currentColumn(), VoucherForm::DEBIT);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    ASSERT_EQ(f->MF2->currentColumn(), VoucherForm::CREDIT);
    ASSERT_TRUE(typeIntoFocus("300\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{accounts::otherSideRefusal(0, "D", "CREDIT (Rs.)", "300")});
    EXPECT_EQ(f->MF2->text(0, VoucherForm::CREDIT), "");
    EXPECT_EQ(f->MF2->text(0, VoucherForm::DEBIT), "");
    // The cell keeps what it held, and so do the totals.
    EXPECT_EQ(f->LBLDRTOT->text(), "DR");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    EXPECT_EQ(stubs.shown(), QStringList{"FRMAC"});
    EXPECT_FALSE(forms().isLoaded("FRMACN"));
    // Handed nothing: the registration opens on a new patient.
    EXPECT_EQ(forms().loaded("FRMAC")->handOver(), HandOver{});
}

TEST(OlderVoucherPrint, TheWordsSayThePaiseAndTheVatLineComesFromTheReportOptions)
{
    AccountsEnv env;
    const struct
    {
        double total;
        const char* words;
    } cases[] = {
        {100, "Rupees One Hundred only."},
        {100.5, "Rupees One Hundred and Fifty Paise only."},
        {0.75, "Rupees Zero and Seventy Five Paise only."},
        {123456.01, "Rupees One lakh Twenty Three Thousand Four Hundred Fifty Six and One Paise only."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(accounts::printedAmountWords(db::data(), c.total), c.words) << c.total;

    env.exec("DELETE FROM RPT");
    EXPECT_EQ(accounts::printedVatLine(db::data()), "");
    env.exec("INSERT INTO RPT (VATP) VALUES (5)");
    EXPECT_EQ(accounts::printedVatLine(db::data()), " Vat 5 %");
}
