// Money on the voucher screens: totals that agree to the paisa are equal wherever the
// grid decides; an amount no voucher can hold, one below 0 and a voucher without any
// amount are refused with a message and use up no number; a reloaded voucher saved
// again unchanged writes the rows it was stored with; the money receipt says the paise.
#include "accounts/accountsforms.h"
#include "accounts/vouchers/frmcnad.h"
#include "accounts/vouchers/frmjvnad.h"
#include "accounts/vouchers/frmrec.h"
#include "accounts/vouchers/receipt_voucher.h"
#include "accounts/vouchers/voucher_store.h"
#include "../accountsenv.h"
#include "typedvoucher.h"
#include "common/grid/entrygrid.h"
#include "core/money.h"
#include "formdriver.h"
#include "moneyshown.h"
#include "platform/forms/datebox.h"
#include "voucherscreens.h"
#include "workingyear.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using accounts::VoucherCells;

} // namespace

class VoucherMoney : public VoucherScreensTest
{
protected:
    QList<QStringList> ledger() { return env.rows(AccountsEnv::yt("LEDGER"), AccountsEnv::LedgerColumns); }
};

TEST_F(VoucherMoney, TotalsThatAgreeToThePaisaLeadToSaveAndPostBalancedRows)
{
    auto* f = startVoucherTyping<FRMJVNAD>();
    ASSERT_TRUE(typeIntoFocus("d\nre\n10.10\n\n\n\n"));
    // The next line is offered C; D is typed over it.
    ASSERT_TRUE(typeIntoFocus("d\nre\n20.20\n\n\n\n"));
    ASSERT_TRUE(typeIntoFocus("\nba\n"));
    EXPECT_EQ(f->MF2->text(2, VoucherForm::CREDIT), "30.30");
    ASSERT_TRUE(typeIntoFocus("\n\n\n\n"));
    EXPECT_EQ(f->LBLDRTOT->text(), "30.30");
    EXPECT_EQ(f->LBLCRTOT->text(), "30.30");
    // Balanced: no side is offered to a fourth line, and F2 goes on to SAVE.
    EXPECT_EQ(f->MF2->text(3, VoucherForm::DC), "");
    QTest::keyClick(f->MF2, Qt::Key_F2);
    EXPECT_TRUE(f->Command1->hasFocus());
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    env.answer(MessageBox::No);
    QTest::keyClick(f->Command1, Qt::Key_Return);
    EXPECT_EQ(env.msgs.texts(), QStringList{"PRINT JOURNAL VOUCHER "});
    qint64 debit = 0, credit = 0;
    for (const QStringList& r : env.rows(AccountsEnv::yt("LEDGER"), {"DEBIT", "CREDIT"})) {
        debit += money::paise(r[0].toDouble());
        credit += money::paise(r[1].toDouble());
    }
    EXPECT_EQ(debit, 3030);
    EXPECT_EQ(credit, 3030);
}

TEST_F(VoucherMoney, AmountsAVoucherCannotHoldOrBelowZeroAndVouchersWithoutAmountAreRefused)
{
    const accounts::VoucherYear year{AccountsEnv::Year, yearStart(), yearEnd()};
    const struct
    {
        const char* name;
        const char* debit;
        const char* credit;
        QString message;
        bool receipt;
    } cases[] = {
        {"beyond", "100000000000000000000", "50000000000000000000",
         money::refusal("DEBIT", "100000000000000000000"), false},
        {"beyond, receipt", "100", "10000000000000", money::refusal("CREDIT", "10000000000000"), true},
        {"below 0", "-500", "0-500", accounts::amountBelowZero("DEBIT", "-500"), false},
        {"below 0, receipt", "500", "-500", accounts::amountBelowZero("CREDIT", "-500"), true},
        {"zero", "0", "", accounts::VoucherWithoutAmount, false},
    };
    for (const auto& c : cases) {
        db::Tx tx(env.db());
        const QList<VoucherCells> lines{{"D", c.receipt ? "Cash" : "Rent", c.debit, "", "", "", ""},
                                       {"C", c.receipt ? "P Traders" : "Cash", "", c.credit, "", "", ""}};
        const accounts::VoucherSheet v{"1", QDate(2025, 4, 2), lines};
        const Status saved = c.receipt ? saveReceiptSheet(tx, year, {v, "", "", "", ""}, {}).status()
                                       : saveSheet(tx, accounts::paymentVoucher(), year, v, {}).status();
        EXPECT_EQ(saved.error(), c.message) << c.name;
        EXPECT_TRUE(tx.commit().ok());
    }
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, "PAYMENT")), 0);
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, "RECEIVE")), 0);
    EXPECT_TRUE(ledger().isEmpty());

    // Typed into the grid, such an amount is refused at once and the cell stays empty.
    auto* f = startVoucherTyping<FRMCNAD>();
    ASSERT_TRUE(typeIntoFocus("d\nb\n100000000000000000000\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{money::refusal("DEBIT (Rs.)", "100000000000000000000")});
    EXPECT_EQ(f->MF2->text(0, VoucherForm::DEBIT), "");
    EXPECT_EQ(f->LBLDRTOT->text(), "0.00");
    EXPECT_EQ(f->TXTKOT->text(), "1");
}

// A voucher whose lines all name one account (Dr CASH / Cr CASH) moves no money: the
// store refuses it, whichever screen hands it over.
TEST_F(VoucherMoney, AVoucherOfOneAccountOnlyIsRefused)
{
    const accounts::VoucherYear year{AccountsEnv::Year, yearStart(), yearEnd()};
    db::Tx tx(env.db());
    const QList<VoucherCells> lines{{"D", "Cash", "2000", "", "", "", ""}, {"C", "CASH", "", "2000", "", "", ""}};
    const accounts::VoucherSheet v{"1", QDate(2025, 4, 2), lines};
    EXPECT_EQ(saveSheet(tx, accounts::paymentVoucher(), year, v, {}).status().error(), accounts::VoucherOfOneAccount);
    EXPECT_TRUE(tx.commit().ok());
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, "PAYMENT")), 0);
    EXPECT_TRUE(ledger().isEmpty());
}

TEST_F(VoucherMoney, AReloadedVoucherSavedAgainUnchangedWritesTheRowsItWasStoredWith)
{
    auto* f = showActive<FRMPAY>();
    typeDate(f->txtdt, "02/04/2025");
    f->setLines({{"D", "Rent", "400.00", "", "", "four", ""}, {"C", "Cash", "", "400.00", "", "", ""}});
    env.answer(MessageBox::No);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    const auto lines = env.rows(AccountsEnv::yt("PAYMENT"), AccountsEnv::VoucherLineColumns);
    const auto postings = ledger();
    ASSERT_EQ(postings.size(), 2);

    typeOver(f->TXTKOT, "1");
    pressEnter(f->TXTKOT);
    EXPECT_EQ(f->sheet().lines.mid(0, 2),
              (QList<VoucherCells>{{"D", "Rent", "400.00", "", "", "four", ""}, {"C", "Cash", "", "400.00", "", "", ""}}));
    env.answer(MessageBox::No);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.rows(AccountsEnv::yt("PAYMENT"), AccountsEnv::VoucherLineColumns), lines);
    EXPECT_EQ(ledger(), postings);
}

TEST_F(VoucherMoney, TheMoneyReceiptSaysThePaiseAndNeverARupeeMore)
{
    // The program starts with the money receipt offered after a save.
    env.startProgram();
    auto* f = showActive<FRMREC>();
    QList<namedreport::Request> shown;
    f->previewer = [&](const namedreport::Request& r) { shown << r; };
    typeDate(f->txtdt, "02/04/2025");
    for (const char* amount : {"100.50", "0.75"}) {
        f->setLines({{"D", "Cash", amount, "", "", "", ""}, {"C", "P Traders", "", amount, "", "", ""}});
        env.answer(MessageBox::Yes);
        QTest::mouseClick(f->Command1, Qt::LeftButton);
    }
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].captions.value("lblnump"), "Sum of Rupees One Hundred and Fifty Paise only");
    EXPECT_EQ(shown[1].captions.value("lblnump"), "Sum of Rupees Zero and Seventy Five Paise only");
}

// A ten-digit line: the credit proposed for it shows whole in its cell, in the one money
// text, as the totals under the grid do.
TEST_F(VoucherMoney, ATenDigitAmountShowsWholeInItsCell)
{
    auto* f = startVoucherTyping<FRMJVNAD>();
    ASSERT_TRUE(typeIntoFocus("d\nre\n1234567890\n\n\n\n"));
    ASSERT_TRUE(typeIntoFocus("\nba\n"));
    EXPECT_EQ(f->MF2->text(1, VoucherForm::CREDIT), "1,23,45,67,890.00");
    EXPECT_EQ(moneyshown::faults({}, {{f->MF2, 1, VoucherForm::CREDIT}}), QStringList());
}

// A ten-digit payment: its totals under the grid keep the labels' own font, as every
// money figure below a thousand crore does.
TEST_F(VoucherMoney, ATenDigitPaymentsTotalsKeepTheirOwnFont)
{
    auto* f = startVoucherTyping<FRMPAY>();
    ASSERT_TRUE(typeIntoFocus("d\nre\n1234567890.12\n\n\n\n"));
    ASSERT_TRUE(typeIntoFocus("\nba\n"));
    EXPECT_EQ(f->LBLDRTOT->text(), "1,23,45,67,890.12");
    EXPECT_EQ(moneyshown::faults(f), QStringList());
}
