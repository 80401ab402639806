// A voucher line's side is its own D/C cell, by keys on every voucher screen: a figure
// typed is kept in the cell it was typed into or refused with a message; a typed amount
// is read whole to the paisa or refused naming the text; a name the account list does
// not hold is refused and the next name typed goes into the account again; the payment's
// bill number is a number that reads back as typed.
#include "accounts/accountsforms.h"
#include "ledgercheck.h"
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
#include "platform/forms/datebox.h"
#include "voucherscreens.h"
#include "workingyear.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

using accounts::VoucherCells;

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, key, modifiers);
}

// The LEDGER rows of the year whole, and whether their debits and credits agree in paise.
const QStringList LedgerRow{"pv_no", "Jv_no", "CRv_no", "Rv_no", "NAME", "DEBIT", "CREDIT", "LREF", "DESCRIPTION",
                            "ac_name1", "m_group", "etype"};

} // namespace

class VoucherSides : public VoucherScreensTest
{
protected:
    QList<QStringList> ledger() { return env.rows(AccountsEnv::yt("LEDGER"), LedgerRow); }
    void expectBalanced()
    {
        qint64 debit = 0, credit = 0;
        for (const QStringList& r : env.rows(AccountsEnv::yt("LEDGER"), {"DEBIT", "CREDIT"})) {
            debit += money::paise(r[0].toDouble());
            credit += money::paise(r[1].toDouble());
        }
        EXPECT_EQ(debit, credit);
    }
    // F2, SAVE and No to the print.
    void saveByKeys(VoucherForm* f)
    {
        QTest::keyClick(f->MF2, Qt::Key_F2);
        ASSERT_TRUE(f->Command1->hasFocus()) << env.msgs.texts().join('|').toStdString();
        env.answer(MessageBox::No);
        QTest::keyClick(f->Command1, Qt::Key_Return);
    }
};

// Up onto the first line's DEBIT after a credit line was begun: a figure typed replaces
// the cell's amount and stays under DEBIT; Enter on the unchanged DEBIT leaves it; Delete
// empties it and the totals follow.
TEST_F(VoucherSides, AFigureTypedOnALinesOwnSideStaysThereHoweverTheCursorReachedIt)
{
    const struct
    {
        const char* form;
        const char* debitLine;  // from the first side cell to the reference or narration
        const char* creditLine; // from the second side cell, offered C, to its proposal
    } cases[] = {
        {"FRMPAY", "d\nre\n700\n", "\nca\n"},
        {"FRMJVNAD", "d\nre\n700\n", "\nba\n"},
        {"FRMCNAD", "d\nba\n700\n", "\nca\n"},
    };
    for (const auto& c : cases) {
        auto* f = static_cast<VoucherForm*>(forms().show(QLatin1String(c.form)));
        activate(f);
        ASSERT_TRUE(typeIntoFocus("\n02042025\n"));
        ASSERT_TRUE(typeIntoFocus(QLatin1String(c.debitLine)));
        // On to the next line, which is offered the credit side.
        while (f->MF2->currentRow() == 0)
            ASSERT_TRUE(typeIntoFocus("\n"));
        ASSERT_EQ(f->MF2->text(1, VoucherForm::DC), "C") << c.form;
        ASSERT_TRUE(typeIntoFocus(QLatin1String(c.creditLine)));
        ASSERT_EQ(f->MF2->text(1, VoucherForm::CREDIT), "700.00") << c.form;
        ASSERT_EQ(f->MF2->currentColumn(), int(VoucherForm::CREDIT)) << c.form;
        // Up and Left onto line 1's DEBIT; Enter on it as it stands.
        press(Qt::Key_Up);
        press(Qt::Key_Left);
        ASSERT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(0, VoucherForm::DEBIT)));
        ASSERT_TRUE(typeIntoFocus("\n"));
        EXPECT_EQ((QStringList{f->MF2->text(0, VoucherForm::DEBIT), f->MF2->text(0, VoucherForm::CREDIT)}),
                  (QStringList{"700.00", ""}))
            << c.form;
        // Back on it, a figure typed replaces the one it held and stays under DEBIT.
        press(Qt::Key_Left);
        ASSERT_TRUE(typeIntoFocus("7008\n"));
        EXPECT_TRUE(env.msgs.texts().isEmpty()) << c.form << env.msgs.texts().join('|').toStdString();
        EXPECT_EQ((QStringList{f->MF2->text(0, VoucherForm::DEBIT), f->MF2->text(0, VoucherForm::CREDIT)}),
                  (QStringList{"7,008.00", ""}))
            << c.form;
        EXPECT_EQ(f->LBLDRTOT->text(), "7,008.00") << c.form;
        EXPECT_EQ(f->LBLCRTOT->text(), "700.00") << c.form;
        clickCell(f->MF2, 0, VoucherForm::DEBIT);
        press(Qt::Key_Delete);
        EXPECT_EQ(f->MF2->text(0, VoucherForm::DEBIT), "") << c.form;
        EXPECT_EQ(f->LBLDRTOT->text(), "0.00") << c.form;
        EXPECT_EQ(f->MF2->currentColumn(), int(VoucherForm::DEBIT)) << c.form;
        ASSERT_TRUE(typeIntoFocus("7008\n"));
        EXPECT_EQ(f->LBLDRTOT->text(), "7,008.00") << c.form;
        // Under the credit line's DEBIT a figure is refused, named, and the cursor goes to
        // the line's own column.
        clickCell(f->MF2, 1, VoucherForm::DEBIT);
        ASSERT_TRUE(typeIntoFocus("5\n"));
        EXPECT_EQ(env.msgs.texts(), QStringList{accounts::otherSideRefusal(1, "C", "DEBIT (Rs.)", "5")}) << c.form;
        EXPECT_EQ((QStringList{f->MF2->text(1, VoucherForm::DEBIT), f->MF2->text(1, VoucherForm::CREDIT)}),
                  (QStringList{"", "700.00"}))
            << c.form;
        EXPECT_EQ(f->MF2->currentColumn(), int(VoucherForm::CREDIT)) << c.form;
        env.msgs.clear();
        f->Unload();
        settle();
    }
}

// The payment voucher of the finding, saved: the supplier is debited, never credited.
TEST_F(VoucherSides, AChangedDebitIsStoredAsADebitAndTheLedgerBalances)
{
    auto* f = startVoucherTyping<FRMPAY>();
    ASSERT_TRUE(typeIntoFocus("d\np tr\n700\n\n\n\n\nca\n"));
    press(Qt::Key_Up);
    press(Qt::Key_Left);
    ASSERT_TRUE(typeIntoFocus("\b\b\b1000\n"));
    EXPECT_EQ(f->MF2->text(0, VoucherForm::DEBIT), "1,000.00");
    // Down and Left onto the credit line's amount, typed over.
    press(Qt::Key_Down);
    press(Qt::Key_Left);
    ASSERT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(1, VoucherForm::CREDIT)));
    ASSERT_TRUE(typeIntoFocus("\b\b\b1000\n\n\n"));
    saveByKeys(f);
    EXPECT_EQ(ledger(), (QList<QStringList>{
                            {"1", "0", "0", "0", "P Traders", "1000", "0", " ", "  ", "Cash", "Sundry Debtors", "PAYMENT"},
                            {"1", "0", "0", "0", "Cash", "0", "1000", " ", " ", " P Traders", "Cash in Hands",
                             "PAYMENT"}}));
    expectBalanced();
}

// A receipt voucher typed back: each line's other column is empty, the first line's
// debit can be changed, and the change is stored whole.
TEST_F(VoucherSides, AReloadedReceiptVouchersDebitIsChangedByKeys)
{
    keepYearFourOpen(); // none of its days closed yet: its later acts post today
    {
        ReceiptSheet r;
        r.voucher = {"1", QDate(2025, 4, 2), {{"D", "Cash", "1500", "", "", "", ""}, {"C", "P Traders", "", "1500", "", "fees", ""}}};
        db::Tx tx(env.db());
        ASSERT_TRUE(saveReceiptSheet(tx, {AccountsEnv::Year, QDate(2025, 4, 1), QDate(2026, 3, 31)}, r,
                                                 billnumber::LoadedFrom(0))
                        .ok());
        ASSERT_TRUE(tx.commit().ok());
    }
    auto* f = showActive<FRMREC>();
    ASSERT_TRUE(f->TXTKOT->hasFocus());
    typeOver(f->TXTKOT, "1");
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(f->sheet().lines.mid(0, 2),
              (QList<VoucherCells>{{"D", "Cash", "1,500.00", "", "", " ", ""}, {"C", "P Traders", "", "1,500.00", "", "fees", ""}}));
    // The date, then an empty BANK leads to the grid.
    ASSERT_TRUE(f->txtdt->hasFocus());
    ASSERT_TRUE(typeIntoFocus("\n\n"));
    ASSERT_TRUE(f->MF2->hasFocus());
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    ASSERT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(0, VoucherForm::DEBIT)));
    ASSERT_TRUE(typeIntoFocus("\b\b\b\b2000\n"));
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
    EXPECT_EQ(f->MF2->text(0, VoucherForm::DEBIT), "2,000.00");
    press(Qt::Key_Down);
    while (f->MF2->currentColumn() > int(VoucherForm::CREDIT))
        press(Qt::Key_Left);
    ASSERT_TRUE(typeIntoFocus("\b\b\b\b2000\n"));
    EXPECT_EQ(f->LBLDRTOT->text(), "2,000.00");
    EXPECT_EQ(f->LBLCRTOT->text(), "2,000.00");
    saveByKeys(f);
    EXPECT_EQ(env.rows(AccountsEnv::yt("RECEIVE"), {"BILL_NO", "ac_NAME", "DEBIT", "CREDIT", "rem"}),
              (QList<QStringList>{{"1", "Cash", "2000", "0", "D"}, {"1", "P Traders", "0", "2000", "C"}}));
    // Changed on a later day than its own, the voucher's rows come to its new figures.
    EXPECT_EQ(ledgercheck::netByAccount(env.db(), AccountsEnv::yt("LEDGER")),
              (QList<QStringList>{{"Cash", "2000"}, {"P Traders", "-2000"}}));
    expectBalanced();
}

// What an amount cell refuses, named in the message; the cell keeps what it held and the
// cursor stays on it. A control character is no character: the cell takes nothing.
TEST_F(VoucherSides, AnAmountCellTakesAWholeAmountToThePaisaOrRefusesTheTextNamed)
{
    const struct
    {
        const char* typed;
        QString message;
    } cases[] = {
        {"500abc", money::refusal("DEBIT (Rs.)", "500abc")},
        {"abc", money::refusal("DEBIT (Rs.)", "abc")},
        {"-5", money::belowZeroRefusal("DEBIT (Rs.)", "-5")},
        {"1000.004", accounts::beyondThePaisaRefusal("DEBIT (Rs.)", "1000.004")},
        {"100000000000000", money::refusal("DEBIT (Rs.)", "100000000000000")},
    };
    auto* f = startVoucherTyping<FRMPAY>();
    ASSERT_TRUE(typeIntoFocus("d\nre\n"));
    ASSERT_EQ(f->MF2->currentColumn(), int(VoucherForm::DEBIT));
    for (const auto& c : cases) {
        env.msgs.clear();
        ASSERT_TRUE(typeIntoFocus(QLatin1String(c.typed) + "\n"));
        EXPECT_EQ(env.msgs.texts(), QStringList{c.message}) << c.typed;
        EXPECT_EQ(f->MF2->text(0, VoucherForm::DEBIT), "") << c.typed;
        EXPECT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(0, VoucherForm::DEBIT)))
            << c.typed;
        EXPECT_FALSE(f->MF2->editing()) << c.typed;
    }
    // Ctrl+A as the keyboard sends it (the character 1) selects the cell's text, as in
    // every box, and adds nothing to it.
    env.msgs.clear();
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_A, QString(QChar(1)), Qt::ControlModifier);
    EXPECT_TRUE(f->MF2->editing());
    EXPECT_EQ(f->MF2->editor()->text(), "");
    ASSERT_TRUE(typeIntoFocus("1,000.50\n"));
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
    // Shown as every amount cell shows a figure: as the proposal, a reload and the total.
    EXPECT_EQ(f->MF2->text(0, VoucherForm::DEBIT), "1,000.50");
    EXPECT_EQ(f->LBLDRTOT->text(), "1,000.50");
    // The grouped figure is the number cell's own: Backspace empties it whole, never
    // leaving "1,000.5" to be read as another amount, and a figure typed replaces it.
    const auto backToDebit = [&] {
        while (f->MF2->currentColumn() > int(VoucherForm::DEBIT))
            press(Qt::Key_Left);
    };
    backToDebit();
    ASSERT_TRUE(typeIntoFocus("\b"));
    EXPECT_EQ(f->MF2->editor()->text(), "");
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(f->MF2->text(0, VoucherForm::DEBIT), "");
    EXPECT_EQ(f->LBLDRTOT->text(), "0.00");
    backToDebit();
    ASSERT_TRUE(typeIntoFocus("99999999999\n"));
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
    EXPECT_EQ(f->MF2->text(0, VoucherForm::DEBIT), "99,99,99,99,999.00");
    EXPECT_EQ(accounts::linesShown(f->sheet().lines).value().value(0).debit, money::Paise(9999999999900));
}

// A name typed that the list offered does not hold is refused with its text; the
// highlighted entry is not taken, and the next name typed goes into the account again,
// never into an amount or a box above the grid.
TEST_F(VoucherSides, ANameTheListDoesNotHoldIsRefusedAndTheNextNameGoesIntoTheAccount)
{
    const struct
    {
        const char* form;
        const char* side;
        const char* unknown;
        const char* known;
        const char* account;
    } cases[] = {
        // The payment's debit list holds no cash account.
        {"FRMPAY", "d\n", "CASH", "re", "Rent"},
        {"FRMREC", "D\n", "DONATION", "Cash", "Cash"},
    };
    for (const auto& c : cases) {
        auto* f = static_cast<VoucherForm*>(forms().show(QLatin1String(c.form)));
        activate(f);
        typeDate(f->txtdt, "02/04/2025");
        clickCell(f->MF2, 0, VoucherForm::DC);
        ASSERT_TRUE(typeIntoFocus(QLatin1String(c.side)));
        ASSERT_EQ(f->MF2->currentColumn(), int(VoucherForm::ACCOUNT)) << c.form;
        const QString dateBefore = f->txtdt->Text();
        ASSERT_TRUE(typeIntoFocus(QLatin1String(c.unknown)));
        // Every letter shows.
        EXPECT_EQ(f->MF2->editor()->text(), QLatin1String(c.unknown)) << c.form;
        ASSERT_TRUE(typeIntoFocus("\n"));
        EXPECT_EQ(env.msgs.texts(), QStringList{accounts::accountNotInList(QLatin1String(c.unknown))}) << c.form;
        EXPECT_EQ(f->MF2->text(0, VoucherForm::ACCOUNT), "") << c.form;
        EXPECT_TRUE(f->MF2->hasFocus()) << c.form;
        EXPECT_EQ(f->MF2->currentColumn(), int(VoucherForm::ACCOUNT)) << c.form;
        env.msgs.clear();
        ASSERT_TRUE(typeIntoFocus(QLatin1String(c.known) + "\n5000\n"));
        EXPECT_TRUE(env.msgs.texts().isEmpty()) << c.form << env.msgs.texts().join('|').toStdString();
        EXPECT_EQ((QStringList{f->MF2->text(0, VoucherForm::ACCOUNT), f->MF2->text(0, VoucherForm::DEBIT)}),
                  (QStringList{QLatin1String(c.account), "5,000.00"}))
            << c.form;
        EXPECT_EQ(f->txtdt->Text(), dateBefore) << c.form;
        if (auto* rec = qobject_cast<FRMREC*>(f)) {
            EXPECT_TRUE(rec->TXTBKDT->isEmptyBox());
            EXPECT_EQ(rec->TXTBANK->text(), "");
        }
        f->Unload();
        settle();
        env.msgs.clear();
    }
}

// The receipt voucher's account list is filled by a side. Enter on the first line's
// empty D/C goes on to its account; a name typed there, or Enter on the empty account,
// sends the clerk back to the D/C saying the line has no side, never that an account on
// the books is not in the list. With the side typed, the same letters take the account.
TEST_F(VoucherSides, TheReceiptsAccountBeforeAnySideSendsTheClerkBackToTheSide)
{
    auto* f = showActive<FRMREC>();
    ASSERT_TRUE(typeIntoFocus("\n02042025\n\n")); // the empty bank leads to the lines
    ASSERT_TRUE(f->MF2->hasFocus());
    const auto cursor = [f] { return QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn()); };
    ASSERT_EQ(cursor(), (QPair<int, int>(0, VoucherForm::DC)));
    const QStringList refused{accounts::noSideRefusal(0)};

    ASSERT_TRUE(typeIntoFocus("\n"));
    ASSERT_EQ(cursor(), (QPair<int, int>(0, VoucherForm::ACCOUNT)));
    ASSERT_TRUE(typeIntoFocus("re"));
    EXPECT_EQ(env.msgs.texts(), refused);
    EXPECT_EQ(cursor(), (QPair<int, int>(0, VoucherForm::DC)));
    EXPECT_TRUE(f->MF2->hasFocus());
    EXPECT_FALSE(f->List1->isVisible());
    EXPECT_EQ(f->MF2->text(0, VoucherForm::ACCOUNT), "");
    env.msgs.clear();

    ASSERT_TRUE(typeIntoFocus("\n\n"));
    EXPECT_EQ(env.msgs.texts(), refused);
    EXPECT_EQ(cursor(), (QPair<int, int>(0, VoucherForm::DC)));
    env.msgs.clear();

    ASSERT_TRUE(typeIntoFocus("C\nre\n"));
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
    EXPECT_EQ(f->MF2->text(0, VoucherForm::ACCOUNT), "Rent");
    EXPECT_EQ(cursor(), (QPair<int, int>(0, VoucherForm::CREDIT)));
}

// The payment's VOUCHER / BILL NO is the number of the bill paid: another text is
// refused naming it; a number reloads as typed, so an unchanged re-save writes the same
// LEDGER rows.
TEST_F(VoucherSides, ThePaymentsBillNumberReadsBackAsTypedAndAnotherTextIsRefused)
{
    auto* f = startVoucherTyping<FRMPAY>();
    ASSERT_TRUE(typeIntoFocus("d\nre\n1000.50\n"));
    ASSERT_EQ(f->MF2->currentColumn(), int(VoucherForm::REFERENCE));
    for (const char* typed : {"CHQ 100234", "17A"}) {
        env.msgs.clear();
        ASSERT_TRUE(typeIntoFocus(QLatin1String(typed) + "\n"));
        EXPECT_EQ(env.msgs.texts(), QStringList{accounts::billReferenceRefusal("VOUCHER / BILL NO", typed)}) << typed;
        EXPECT_EQ(f->MF2->text(0, VoucherForm::REFERENCE), "") << typed;
        EXPECT_EQ(f->MF2->currentColumn(), int(VoucherForm::REFERENCE)) << typed;
    }
    env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("017\nMarch rent\n\nca\n\n\npaid\n"));
    EXPECT_EQ(f->MF2->text(0, VoucherForm::REFERENCE), "17");
    saveByKeys(f);
    const auto stored = ledger();
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0][7], "17");
    EXPECT_EQ(stored[0][8], "17 March rent");
    expectBalanced();

    typeOver(f->TXTKOT, "1");
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(f->MF2->text(0, VoucherForm::REFERENCE), "17");
    ASSERT_TRUE(typeIntoFocus("\n"));
    saveByKeys(f);
    EXPECT_EQ(ledger(), stored);
}

// After a save the cleared grid keeps nothing of the saved lines, their groups included.
TEST_F(VoucherSides, TheClearedGridAfterASaveKeepsNoGroupsOfTheSavedLines)
{
    for (const char* form : {"FRMPAY", "FRMJVNAD"}) {
        auto* f = static_cast<VoucherForm*>(forms().show(QLatin1String(form)));
        activate(f);
        ASSERT_TRUE(typeIntoFocus("\n02042025\n"));
        ASSERT_TRUE(typeIntoFocus(QString("d\nre\n100\n\n\n\n") + (QString(form) == "FRMPAY" ? "ca" : "ba") + "\n\n\n"));
        saveByKeys(f);
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(f->MF2->text(row, VoucherForm::CLEARING), "") << form << row;
        f->Unload();
        settle();
        env.msgs.clear();
    }
}

// The receipt voucher: an empty BANK goes on to the grid, a bank to its date; QUIT with
// only the header boxes typed asks before they go.
TEST_F(VoucherSides, TheReceiptsEmptyBankLeadsToTheGridAndQuitAsksForTypedHeaderBoxes)
{
    auto* f = showActive<FRMREC>();
    ASSERT_TRUE(typeIntoFocus("\n\n"));
    ASSERT_TRUE(f->TXTBANK->hasFocus());
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_TRUE(f->MF2->hasFocus());
    EXPECT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())), (QPair<int, int>(0, VoucherForm::DC)));

    typeOver(f->TXTBANK, "SBI");
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_TRUE(f->TXTBKDT->hasFocus());
    env.answer(MessageBox::No);
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE VOUCHER ON THE SCREEN IS NOT SAVED. LEAVE IT?"});
    EXPECT_TRUE(forms().isLoaded("FRMREC"));
}

// A line paying a purchase bill more than it owes: SAVE says so and nothing is stored;
// the screen keeps the lines.
TEST_F(VoucherSides, PayingABillMoreThanItsDuesIsRefusedAtSave)
{
    env.exec("INSERT INTO " + AccountsEnv::yt("DPUR")
             + " (BILL_NO, bill_dt, WT_NAME, NET_AMOUNT, PAYMENT, DUES) VALUES (5, '2025-04-01', 'P Traders', 1000, 400, 600)");
    auto* f = startVoucherTyping<FRMPAY>();
    ASSERT_TRUE(typeIntoFocus("d\np tr\n1000\n5\n\n\nca\n\n\n\n"));
    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_TRUE(f->Command1->hasFocus()) << env.msgs.texts().join('|').toStdString();
    QTest::keyClick(f->Command1, Qt::Key_Return);
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_TRUE(env.msgs.texts().first().startsWith("PURCHASE BILL NO. 5 OF P Traders OWES 600.00: A PAYMENT OF 1,000.00"))
        << env.msgs.texts().first().toStdString();
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, "PAYMENT")), 0);
    EXPECT_EQ(env.count(schema::yearName(AccountsEnv::Year, "LEDGER")), 0);
    EXPECT_EQ(env.rows(AccountsEnv::yt("DPUR"), {"PAYMENT", "DUES"}), (QList<QStringList>{{"400", "600"}}));
    EXPECT_EQ(f->MF2->text(0, VoucherForm::DEBIT), "1,000.00");
}

// Payments to the paisa on a purchase bill of 3,709.65 (3,710 whole): each 0.49 moves its
// payment and dues by 0.49, and a payment of a paisa more than the dues left is refused.
TEST_F(VoucherSides, PaisePaidOnAPurchaseBillMoveItsPaymentAndDuesToThePaisa)
{
    env.exec("INSERT INTO " + AccountsEnv::yt("DPUR")
             + " (BILL_NO, bill_dt, WT_NAME, NET_AMOUNT, PAYMENT, DUES) VALUES (5, '2025-04-01', 'P Traders', 3709.65, 0, 3710)");
    const auto pay = [&](const QString& amount, bool saved) {
        auto* f = startVoucherTyping<FRMPAY>();
        ASSERT_TRUE(typeIntoFocus("d\np tr\n" + amount + "\n5\n\n\nca\n\n\n\n"));
        QTest::keyClick(f->MF2, Qt::Key_F2);
        ASSERT_TRUE(f->Command1->hasFocus()) << env.msgs.texts().join('|').toStdString();
        env.msgs.clear();
        if (saved)
            env.answer(MessageBox::No);
        QTest::keyClick(f->Command1, Qt::Key_Return);
        forms().unloadAll();
    };
    const auto bill = [&] { return env.rows(AccountsEnv::yt("DPUR"), {"PAYMENT", "DUES", "VCH_PAID"}); };
    const QList<QStringList> after[] = {{{"0.49", "3709.51", "0.49"}}, {{"0.98", "3709.02", "0.98"}},
                                        {{"1.47", "3708.53", "1.47"}}};
    for (const QList<QStringList>& expected : after) {
        pay("0.49", true);
        EXPECT_EQ(bill(), expected);
    }
    pay("3708.54", false);
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_TRUE(env.msgs.texts().first().startsWith("PURCHASE BILL NO. 5 OF P Traders OWES 3,708.53: A PAYMENT OF 3,708.54"))
        << env.msgs.texts().first().toStdString();
    EXPECT_EQ(bill(), after[2]);
    pay("3708.53", true);
    EXPECT_EQ(bill(), (QList<QStringList>{{"3710", "0", "3710"}}));
    expectBalanced();
}
