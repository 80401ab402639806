// Every voucher screen alike: a stored voucher reloaded by its number box and walked by
// Enter alone reaches SAVE at the empty line after its balanced lines, takes no account
// there, and its save writes the rows it held; F7 takes the line the cursor is on off;
// every voucher store refuses a line that names an account and moves no money.
#include "accounts/accountsforms.h"
#include "accounts/vouchers/frmpay.h"
#include "accounts/vouchers/receipt_voucher.h"
#include "accounts/vouchers/voucher_store.h"
#include "../accountsenv.h"
#include "common/grid/entrygrid.h"
#include "db/database.h"
#include "formdriver.h"
#include "platform/forms/formregistry.h"
#include "typedvoucher.h"
#include "voucherscreens.h"
#include "workingyear.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

using accounts::VoucherCells;

// A voucher screen by its form's name, the kind it stores, and a balanced voucher of two
// lines in the accounts its lists offer.
struct VoucherScreen
{
    const char* form;
    const accounts::VoucherKind& (*kind)();
    QList<VoucherCells> lines;
};
void PrintTo(const VoucherScreen& s, std::ostream* os) { *os << s.form; }

const QList<VoucherCells> RentFromBank{{"D", "Rent", "500", "", "", "april", ""}, {"C", "Bank", "", "500", "", "", ""}};
const QList<VoucherCells> BankFromCash{{"D", "Bank", "500", "", "", "deposit", ""}, {"C", "Cash", "", "500", "", "", ""}};
// The receipt voucher shows its debit line first, as its load orders the lines.
const QList<VoucherCells> TradersInCash{{"D", "Cash", "500", "", "", "", ""},
                                        {"C", "P Traders", "", "500", "", "on account", ""}};

const VoucherScreen Screens[] = {
    {"FRMPAY", accounts::paymentVoucher, RentFromBank},
    {"FRMJVNAD", accounts::journalVoucher, RentFromBank},
    {"FRMCNAD", accounts::contraVoucher, BankFromCash},
    {"FRMREC", accounts::receiptVoucher, TradersInCash},
    {"FRMJVADD", accounts::olderJournalVoucher, RentFromBank},
    {"FRMCNADD", accounts::olderContraVoucher, BankFromCash},
};

// The voucher screens' accounts and settings (VoucherScreensTest), one screen a case.
class VoucherWalk : public VoucherScreensTest, public ::testing::WithParamInterface<VoucherScreen>
{
protected:
    // The voucher stored under number 1 as its screen's SAVE stores it.
    Status store(const QList<VoucherCells>& lines)
    {
        const VoucherScreen& s = GetParam();
        db::Tx tx(db::data());
        const accounts::VoucherSheet sheet{"1", QDate(2025, 4, 2), lines};
        const accounts::VoucherYear year{AccountsEnv::Year, yearStart(), yearEnd()};
        Status saved = s.kind().table == QStringLiteral("RECEIVE")
                           ? saveReceiptSheet(tx, year, {sheet, {}, {}, {}, {}}, billnumber::LoadedFrom(0)).status()
                           : saveSheet(tx, s.kind(), year, sheet, billnumber::LoadedFrom(0)).status();
        return saved ? tx.commit() : saved;
    }
    QList<QStringList> lines()
    {
        return env.rows(AccountsEnv::yt(GetParam().kind().table.toLatin1().constData()), {"BILL_NO", "ac_NAME", "DEBIT", "CREDIT", "rem"});
    }
    QList<QStringList> ledger() { return env.rows(AccountsEnv::yt("LEDGER"), AccountsEnv::LedgerColumns); }
    // The screen as the menu opens it, its number typed over and Enter: the stored
    // voucher shows.
    VoucherForm* reloaded(const QList<VoucherCells>& stored)
    {
        auto* f = static_cast<VoucherForm*>(showForm(QLatin1String(GetParam().form)));
        activate(f);
        EXPECT_TRUE(f->TXTKOT->hasFocus());
        retype(f->TXTKOT, "1");
        pressEnter(f->TXTKOT);
        for (int row = 0; row < stored.size(); ++row)
            EXPECT_EQ(f->MF2->text(row, VoucherForm::ACCOUNT), stored.at(row).account) << row;
        return f;
    }
};

// Enter alone from the number box: the walk passes the voucher's lines, the empty line
// after them opens no list and puts no account on it, and Enter on it hands the keyboard
// to SAVE, whose Enter stores the rows the voucher held.
TEST_P(VoucherWalk, EnterFromTheNumberBoxEndsOnSaveAndTheSaveWritesTheSameRows)
{
    ASSERT_TRUE(store(GetParam().lines));
    const auto linesBefore = lines();
    const auto ledgerBefore = ledger();
    VoucherForm* f = reloaded(GetParam().lines);
    QStringList walked;
    bool listShown = false;
    for (int i = 0; i < 40 && !f->Command1->hasFocus(); ++i) {
        QWidget* at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr);
        walked << at->objectName() + (at == f->MF2 ? QStringLiteral("@%1,%2").arg(f->MF2->currentRow()).arg(f->MF2->currentColumn()) : QString());
        pressEnter();
        listShown = listShown || f->List1->isVisible();
    }
    ASSERT_TRUE(f->Command1->hasFocus()) << "Enter never reached SAVE: " << walked.join(' ').toStdString();
    EXPECT_FALSE(listShown) << walked.join(' ').toStdString();
    EXPECT_EQ(f->MF2->text(2, VoucherForm::ACCOUNT), QString()) << walked.join(' ').toStdString();
    EXPECT_EQ(env.msgs.texts(), QStringList());
    env.answer(MessageBox::No);
    pressEnter(f->Command1);
    EXPECT_EQ(lines(), linesBefore);
    EXPECT_EQ(ledger(), ledgerBefore);
}

// F7 on a reloaded voucher's line, from the grid and from an open cell alike, takes that
// line off; the line below moves up.
TEST_P(VoucherWalk, F7TakesTheLineTheCursorIsOnOff)
{
    QList<VoucherCells> three = GetParam().lines;
    three.insert(1, three.at(0));
    three[0].debit = three[0].credit = QString();
    (three[0].side == "D" ? three[0].debit : three[0].credit) = "200";
    (three[1].side == "D" ? three[1].debit : three[1].credit) = "300";
    ASSERT_TRUE(store(three));
    VoucherForm* f = reloaded(three);
    clickCell(f->MF2, 0, VoucherForm::NARRATION);
    QTest::keyClick(f->MF2, Qt::Key_F7);
    EXPECT_EQ(f->MF2->text(0, VoucherForm::ACCOUNT), three.at(1).account);
    EXPECT_EQ(f->MF2->text(1, VoucherForm::ACCOUNT), three.at(2).account);
    EXPECT_EQ(f->MF2->text(2, VoucherForm::ACCOUNT), QString());
    // In the narration's open editor F7 acts as on the grid.
    clickCell(f->MF2, 1, VoucherForm::NARRATION);
    QTest::keyClicks(f->MF2, "x");
    ASSERT_TRUE(f->MF2->editing());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    EXPECT_EQ(f->MF2->text(1, VoucherForm::ACCOUNT), QString());
    EXPECT_EQ(f->MF2->text(0, VoucherForm::ACCOUNT), three.at(1).account);
}

// The store is handed a line with an account and neither side nor amount after the
// balanced ones, as a walk past the last line once made it: it refuses in words, naming
// the line, and writes nothing.
TEST_P(VoucherWalk, TheStoreRefusesALineWithAnAccountAndNoAmount)
{
    QList<VoucherCells> junk = GetParam().lines;
    junk.append({"", "Bank", "", "", "", "", ""});
    const Status s = store(junk);
    EXPECT_FALSE(s.ok());
    EXPECT_EQ(s.error(), "LINE 3 (Bank) HAS NO AMOUNT: TYPE ITS SIDE AND AMOUNT, OR TAKE THE LINE OFF BY F7");
    EXPECT_EQ(lines(), QList<QStringList>());
    EXPECT_EQ(ledger(), QList<QStringList>());
}

INSTANTIATE_TEST_SUITE_P(EveryVoucherScreen, VoucherWalk, ::testing::ValuesIn(Screens),
                         [](const ::testing::TestParamInfo<VoucherScreen>& info) { return std::string(info.param.form); });

} // namespace
