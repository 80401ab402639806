// One voucher on the screen, one number, on every configuration of the voucher screen:
// a loaded voucher is saved only under the number it was loaded from, whatever the box
// was made to show; a declined reload, a number with no voucher and leaving the box
// put the loaded number back, while over an unchanged voucher a number none holds
// starts a new one under it; DELETE and CANCEL act on the loaded voucher and name it;
// a cancelled voucher is not saved again; a list's or a ledger's hand-over opens once.
#include "accounts/accountsforms.h"
#include "ledgercheck.h"
#include "accounts/vouchers/frmpay.h"
#include "accounts/ledgers/ledger_open.h"
#include "accounts/vouchers/receipt_voucher.h"
#include "accounts/vouchers/voucher_store.h"
#include "../accountsenv.h"
#include "typedvoucher.h"
#include "common/grid/entrygrid.h"
#include "formdriver.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "stubforms.h"
#include "workingyear.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

using accounts::VoucherCells;

struct VoucherScreen
{
    const char* form;
    const char* table;
    const char* ledgerNumber; // the LEDGER column of the voucher's number
    bool fromList;            // a list or ledger opens it for the stored voucher
    const char* deleteQuestion;
    const char* cancelQuestion;
    bool receipt = false;

    const accounts::VoucherKind& kind() const
    {
        const QString name = QLatin1String(form);
        if (name == "FRMPAY")
            return accounts::paymentVoucher();
        if (name == "FRMJVNAD")
            return accounts::journalVoucher();
        if (name == "FRMCNAD")
            return accounts::contraVoucher();
        return accounts::receiptVoucher();
    }
    // Two lines of that amount: money into Bank from Cash, or for the receipt into Cash
    // from a party.
    QList<VoucherCells> lines(const char* amount, const char* narration) const
    {
        if (receipt)
            return {{"D", "Cash", amount, "", "", narration, ""}, {"C", "P Traders", "", amount, "", "", ""}};
        return {{"D", "Bank", amount, "", "", narration, ""}, {"C", "Cash", "", amount, "", "", ""}};
    }
};

const VoucherScreen Screens[] = {
    {"FRMPAY", "PAYMENT", "pv_no", true, "DELETE PAYMENT VOUCHER NO. 1 ?", "CANCEL PAYMENT VOUCHER NO. 1 ?"},
    {"FRMJVNAD", "JOURNAL", "Jv_no", true, "DELETE JOURNAL VOUCHER NO. 1", "CANCEL JOURNAL VOUCHER NO. 1"},
    {"FRMCNAD", "CONTRA", "CRv_no", true, "DELETE CONTRA VOUCHER NO. 1", "CANCEL CONTRA VOUCHER NO. 1"},
    {"FRMREC", "RECEIVE", "Rv_no", false, "DELETE MONEY RECEIPT NO. 1", "CANCEL MONEY RECEIPT NO. 1", true},
};

} // namespace

class VoucherNumbers : public VoucherScreensTest
{
protected:
    // Stores voucher 1 (100, "v1") and voucher 2 (300) of the screen's kind.
    void storeTwo(const VoucherScreen& s)
    {
        const accounts::VoucherYear year{AccountsEnv::Year, yearStart(), yearEnd()};
        for (const auto& [number, amount, narration] : {std::tuple{"1", "100", "v1"}, {"2", "300", "v2"}}) {
            const accounts::VoucherSheet v{number, QDate(2025, 4, 2), s.lines(amount, narration)};
            db::Tx tx(env.db());
            const Status saved = s.receipt ? saveReceiptSheet(tx, year, {v, "", "", "", ""}, {}).status()
                                           : saveSheet(tx, s.kind(), year, v, {}).status();
            ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
            ASSERT_TRUE(tx.commit().ok());
        }
    }
    // The stored rows of one voucher: its lines, then its LEDGER rows.
    QList<QStringList> stored(const VoucherScreen& s, int number)
    {
        const QStringList lineColumns = s.receipt
                                            ? QStringList{"BILL_NO", "ac_NAME", "DEBIT", "CREDIT", "sh_nar", "BREMARK"}
                                            : QStringList{"BILL_NO", "ac_NAME", "DEBIT", "CREDIT", "sh_nar", "BL_REM"};
        QList<QStringList> out;
        for (const QStringList& r : env.rows(AccountsEnv::yt(s.table), lineColumns))
            if (r.first() == QString::number(number))
                out << r;
        const QStringList ledger{s.ledgerNumber, "NAME", "DESCRIPTION", "DEBIT", "CREDIT", "VCH_rem"};
        for (const QStringList& r : env.rows(AccountsEnv::yt("LEDGER"), ledger))
            if (r.first() == QString::number(number))
                out << r;
        return out;
    }
    VoucherForm* open(const VoucherScreen& s)
    {
        auto* f = static_cast<VoucherForm*>(forms().show(QLatin1String(s.form)));
        activate(f);
        return f;
    }
    // The number typed into the box and Enter pressed.
    static void typeNumber(VoucherForm* f, const char* number)
    {
        typeOver(f->TXTKOT, number);
        pressEnter(f->TXTKOT);
    }
    // "x" typed at the end of the first line's narration.
    static void changeFirstLine(VoucherForm* f)
    {
        clickCell(f->MF2, 0, VoucherForm::NARRATION);
        ASSERT_TRUE(typeIntoFocus("x\n"));
    }
    // Runs the steps on each configuration in turn: vouchers 1 and 2 stored, the screen
    // opened; then the screen is closed and the kind's rows go.
    void onEachScreen(const std::function<void(const VoucherScreen&, VoucherForm*&)>& steps)
    {
        for (const VoucherScreen& s : Screens) {
            SCOPED_TRACE(s.form);
            storeTwo(s);
            VoucherForm* f = open(s);
            steps(s, f);
            f->Unload();
            settle();
            env.exec("DELETE FROM " + AccountsEnv::yt(s.table));
            env.exec("DELETE FROM " + AccountsEnv::yt("LEDGER"));
            env.msgs.clear();
        }
    }
    static void pressButton(QPushButton* b)
    {
        QTest::mouseClick(b, Qt::LeftButton);
    }

};

TEST_F(VoucherNumbers, ChangedLinesKeptUnderAnotherNumberAreSavedUnderTheNumberTheyWereLoadedFrom)
{
    keepYearFourOpen(); // none of its days closed yet: its later acts post today
    onEachScreen([&](const VoucherScreen& s, VoucherForm*& f) {
        const auto second = stored(s, 2);
        typeNumber(f, "1");
        EXPECT_EQ(f->MF2->text(0, VoucherForm::NARRATION), "v1");
        changeFirstLine(f);
        EXPECT_EQ(f->MF2->text(0, VoucherForm::NARRATION), "v1x");

        // No to opening 2: the lines stay, and so does their number.
        env.answer(MessageBox::No);
        typeNumber(f, "2");
        EXPECT_EQ(env.msgs.texts(), QStringList{"THE VOUCHER ON THE SCREEN IS NOT SAVED. CLEAR IT AND OPEN "
                                                + s.kind().title + " NO. 2 ?"});
        EXPECT_EQ(f->TXTKOT->text(), "1");
        EXPECT_EQ(f->MF2->text(0, VoucherForm::NARRATION), "v1x");

        env.msgs.clear();
        env.answer(MessageBox::No);
        pressButton(f->Command1);
        EXPECT_EQ(env.msgs.texts(), QStringList{s.kind().printQuestion});
        EXPECT_EQ(stored(s, 2), second);
        const auto first = stored(s, 1);
        ASSERT_FALSE(first.isEmpty());
        EXPECT_TRUE(first.first()[4].startsWith("v1x")) << first.first()[4].toStdString();
        double debit = 0, credit = 0;
        for (const QStringList& r : first.mid(2)) {
            debit += r[3].toDouble();
            credit += r[4].toDouble();
        }
        EXPECT_EQ(debit, 100);
        EXPECT_EQ(credit, 100);
    });
}

TEST_F(VoucherNumbers, ANumberWithNoVoucherOrLeavingTheBoxPutsTheLoadedNumberBack)
{
    onEachScreen([&](const VoucherScreen& s, VoucherForm*& f) {
        typeNumber(f, "1");
        changeFirstLine(f);

        typeNumber(f, "9");
        EXPECT_EQ(env.msgs.texts(), QStringList{accounts::noVoucherMessage(s.kind(), 9)});
        EXPECT_EQ(f->TXTKOT->text(), "1");
        EXPECT_EQ(f->MF2->text(0, VoucherForm::NARRATION), "v1x");

        // Typed over and left by Tab: nothing loads, nothing is asked.
        env.msgs.clear();
        typeOver(f->TXTKOT, "2");
        QTest::keyClick(f->TXTKOT, Qt::Key_Tab);
        EXPECT_FALSE(f->TXTKOT->hasFocus());
        EXPECT_EQ(f->TXTKOT->text(), "1");
        EXPECT_EQ(f->MF2->text(0, VoucherForm::NARRATION), "v1x");
        EXPECT_TRUE(env.msgs.texts().isEmpty());
        EXPECT_EQ(f->shown().loaded(), 1);

        // A new voucher takes a free number typed for it, once the clerk said Yes to
        // a number that is not the next.
        const auto notNext = [&](const char* number) {
            return QStringList{QStringLiteral("%1 NO. %2 IS NOT THE NEXT NUMBER (3). START A NEW %1 UNDER NO. %2 ?")
                                   .arg(s.kind().title, QLatin1String(number))};
        };
        f->Unload();
        settle();
        f = open(s);
        EXPECT_EQ(f->TXTKOT->text(), "3");
        // Unsaved work as a line left on the grid stands (each kind lists other accounts
        // for the keys; the number box is what is tried here).
        f->MF2->setText(0, VoucherForm::ACCOUNT, "Cash");
        env.answer(MessageBox::Yes);
        typeNumber(f, "7");
        EXPECT_EQ(f->TXTKOT->text(), "7");
        EXPECT_FALSE(f->shown().isLoaded());
        EXPECT_EQ(env.msgs.texts(), notNext("7"));
        env.msgs.clear();

        // Over a loaded voucher left as it was, a number none holds starts a new voucher
        // under it: the lines go, nothing but the number is asked about, the stored
        // voucher is untouched.
        f->Unload();
        settle();
        f = open(s);
        const auto first = stored(s, 1);
        typeNumber(f, "1");
        ASSERT_EQ(f->MF2->text(0, VoucherForm::NARRATION), "v1");
        env.answer(MessageBox::Yes);
        typeNumber(f, "9");
        EXPECT_EQ(env.msgs.texts(), notNext("9"));
        EXPECT_EQ(f->TXTKOT->text(), "9");
        EXPECT_FALSE(f->shown().isLoaded());
        EXPECT_EQ(f->MF2->text(0, VoucherForm::ACCOUNT), "");
        EXPECT_EQ(stored(s, 1), first);
        EXPECT_TRUE(stored(s, 9).isEmpty());
    });
}

TEST_F(VoucherNumbers, ATextThatIsNotWhollyANumberOpensNoVoucherAndKeepsTheLoadedOne)
{
    onEachScreen([&](const VoucherScreen& s, VoucherForm*& f) {
        typeNumber(f, "1");
        typeNumber(f, "2abc");
        EXPECT_EQ(env.msgs.texts(), QStringList{s.kind().title + " NOT FOUND"});
        EXPECT_EQ(f->TXTKOT->text(), "1");
        EXPECT_EQ(f->shown().loaded(), 1);
        EXPECT_EQ(f->MF2->text(0, VoucherForm::NARRATION), "v1");
    });
}

TEST_F(VoucherNumbers, DeleteAndCancelActOnTheLoadedVoucherNameItAndACancelledOneIsNotSavedAgain)
{
    keepYearFourOpen(); // none of its days closed yet: its later acts post today
    onEachScreen([&](const VoucherScreen& s, VoucherForm*& f) {
        // Nothing loaded: the proposed number is no voucher to delete or cancel.
        pressButton(f->Command7);
        pressButton(f->Command8);
        const QString none = billload::nothingLoadedMessage(s.kind().title);
        EXPECT_EQ(env.msgs.texts(), (QStringList{none, none}));

        env.msgs.clear();
        typeNumber(f, "1");
        typeOver(f->TXTKOT, "2");
        env.answer(MessageBox::No);
        env.answer(MessageBox::Yes);
        pressButton(f->Command7);
        pressButton(f->Command8);
        const QStringList asked = env.msgs.texts();
        ASSERT_EQ(asked.size(), 3);
        // The delete question names the voucher, its amount and each account's side.
        const QString named = QStringLiteral("\n%1 NO. 1 FOR 100.00\n%2 DR 100.00\n%3 CR 100.00")
                                  .arg(s.kind().title, s.receipt ? "Cash" : "Bank", s.receipt ? "P Traders" : "Cash");
        EXPECT_EQ(asked[0], s.deleteQuestion + named);
        EXPECT_EQ(asked[1], s.cancelQuestion);
        const auto cancelled = stored(s, 1);
        for (const QStringList& r : env.rows(AccountsEnv::yt(s.table), {"BILL_NO", s.receipt ? "BREMARK" : "BL_REM"}))
            if (r.first() == "1") {
                EXPECT_EQ(r.last(), "CANCEL");
            }
        // Its LEDGER rows stay on its day, reversed on the cancel's.
        EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), AccountsEnv::yt("LEDGER"), QString(s.ledgerNumber) + " = 1"));
        EXPECT_EQ(stored(s, 2).first().last(), " ");

        // The journal, contra and payment screens propose the next number; brought back
        // by its number, the cancelled voucher is shown and refused by SAVE. The receipt
        // screen keeps the cancelled voucher, refused alike.
        if (!s.receipt) {
            EXPECT_EQ(f->TXTKOT->text(), "3");
            typeNumber(f, "1");
        }
        env.msgs.clear();
        pressButton(f->Command1);
        EXPECT_EQ(env.msgs.texts(), QStringList{billload::cancelledRefusal(s.kind().title, 1)});
        EXPECT_EQ(stored(s, 1), cancelled);
    });
}

TEST_F(VoucherNumbers, ADrillDownLoadsItsNumberAskingFirstAndAListsHandOverIsSpent)
{
    StubForms ledger({"FRMSTUB"});
    onEachScreen([&](const VoucherScreen& s, VoucherForm*& f) {
        const auto second = stored(s, 2);
        typeNumber(f, "1");
        changeFirstLine(f);

        // A ledger, in front, opens voucher 2: No keeps voucher 1 under its own number.
        activate(forms().show("FRMSTUB"));
        env.answer(MessageBox::No);
        accounts::openLedgerDocument(s.form, 2, s.fromList);
        activate(f);
        EXPECT_EQ(env.msgs.texts().value(0), "THE VOUCHER ON THE SCREEN IS NOT SAVED. CLEAR IT AND OPEN "
                                                 + s.kind().title + " NO. 2 ?");
        EXPECT_EQ(f->TXTKOT->text(), "1");
        EXPECT_EQ(f->MF2->text(0, VoucherForm::NARRATION), "v1x");
        env.answer(MessageBox::No);
        pressButton(f->Command1);
        EXPECT_EQ(stored(s, 2), second);

        // Yes: voucher 2 shows under its number.
        changeFirstLine(f);
        activate(forms().show("FRMSTUB"));
        env.answer(MessageBox::Yes);
        accounts::openLedgerDocument(s.form, 2, s.fromList);
        activate(f);
        EXPECT_EQ(f->TXTKOT->text(), "2");
        EXPECT_EQ(f->MF2->text(0, VoucherForm::NARRATION), "v2");
        EXPECT_EQ(f->shown().loaded(), 2);

        // A list's hand-over to the open screen: taken once, and gone with the next
        // opening.
        if (s.fromList) {
            activate(forms().show("FRMSTUB"));
            accounts::openLedgerDocument(s.form, 1, true);
            activate(f);
            EXPECT_EQ(f->shown().loaded(), 1);
            activate(forms().show("FRMSTUB"));
            open(s);
            EXPECT_EQ(f->handOver(), HandOver{});
            EXPECT_EQ(f->shown().loaded(), 1);
        }
    });
}
