// After an OPD bill and a payment voucher, the clerk opens the cash account's ledger
// by keys from Report > Ledger: both postings and the closing balance, PRINT opens
// LEDGER.txt, and Enter on the payment's row opens the voucher.
#include "accounts/master/frmacn.h"
#include "accounts/ledgers/frmbk.h"
#include "accounts/vouchers/frmcnadd.h"
#include "accounts/ledgers/frmoled.h"
#include "accounts/vouchers/frmpay.h"
#include "accounts/vouchers/voucher_store.h"
#include "app/frmrpl.h"
#include "common/firm/appstate.h"
#include "common/form/keys/callertag.h"
#include "common/grid/entrygrid.h"
#include "common/reportform/reportform.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/tx.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "formdriver.h"
#include "program.h"
#include "qtprint.h"
#include "xlsxreader.h"
#include "typedvoucher.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString ledgerYearTable(const char* base)
{
    return schema::quoted(schema::yearName(app().YearCode, QLatin1String(base)));
}

} // namespace

namespace {

// Report > Ledger, the account and the period typed by keys, OK by Enter: the statement
// shown, or null (the test failed).
FRMOLED* openLedger(Program& p, const char* account, const QDate& from, const QDate& to)
{
    if (!p.choose({"RPT", "rptled"})) {
        ADD_FAILURE() << "Report > Ledger cannot be chosen";
        return nullptr;
    }
    auto* d = static_cast<FRMRPL*>(forms().loaded("FRMRPL"));
    if (!d) {
        ADD_FAILURE() << "no ledger dialog";
        return nullptr;
    }
    Program::activate(d);
    QTest::mouseClick(d->TXTNAME, Qt::LeftButton);
    QTest::keyClicks(d->TXTNAME, QLatin1String(account));
    Program::enter(d->TXTNAME);
    EXPECT_TRUE(d->txtdt1->hasFocus());
    QTest::keyClicks(d->txtdt1, from.toString("ddMMyyyy"));
    Program::enter(d->txtdt1);
    QTest::keyClicks(d->TXTDT2, to.toString("ddMMyyyy"));
    Program::enter(d->TXTDT2);
    EXPECT_TRUE(d->Command1->hasFocus());
    Program::enter(d->Command1);
    EXPECT_TRUE(p.env.msgs.texts().isEmpty()) << p.env.msgs.texts().join("|").toStdString();
    auto* f = static_cast<FRMOLED*>(forms().loaded("FRMOLED"));
    if (!f || !f->isVisible()) {
        ADD_FAILURE() << "no ledger statement in sight";
        return nullptr;
    }
    Program::activate(f);
    return f;
}

QStringList summaryRow(const FRMOLED* f, int row)
{
    QStringList cells;
    for (int c = 3; c < 8; ++c)
        cells << f->MF2->text(row, c);
    return cells;
}

} // namespace

TEST(Ledger, TheCashLedgerByKeysShowsBothPostingsPrintsAndOpensThePayment)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    Program::billAndRentPayment(QDate::currentDate());

    FRMOLED* f = openLedger(p, "CASH", app().YearStart, app().YearEnd);
    ASSERT_NE(f, nullptr);
    int paymentRow = -1;
    QStringList types;
    for (int r = 0; r < 2; ++r) {
        types << f->MF2->text(r, 1);
        if (f->MF2->text(r, 1) == "PAYMENT")
            paymentRow = r;
    }
    types.sort();
    EXPECT_EQ(types, QStringList({"OPD", "PAYMENT"}));
    EXPECT_EQ(f->MF2->text(3, 3), "TOTAL");
    EXPECT_EQ(f->MF2->text(4, 0), "END");
    EXPECT_EQ(f->label("LBLHD4")->text(), QString(190, ' ') + "CLOSING BALANCE 200.00 Dr.");

    QTest::mouseClick(f->Command1, Qt::LeftButton);
    ASSERT_FALSE(TestEnv::launches().opened.isEmpty());
    EXPECT_TRUE(TestEnv::launches().opened.last().endsWith("LEDGER.txt"));

    ASSERT_GE(paymentRow, 0);
    Program::activate(f);
    clickCell(f->MF2, paymentRow, 1);
    QTest::keyClick(f->MF2, Qt::Key_Return);
    auto* pay = static_cast<FRMPAY*>(forms().loaded("FRMPAY"));
    ASSERT_NE(pay, nullptr);
    ASSERT_TRUE(pay->isVisible());
    // The document comes to the front over the ledger, with the keyboard: the test
    // activates no window itself.
    settle();
    EXPECT_EQ(QApplication::activeWindow(), pay->window());
    EXPECT_TRUE(QApplication::focusWidget() && pay->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(pay->TXTKOT->text(), "1");
    EXPECT_EQ(pay->MF2->text(0, FRMPAY::ACCOUNT), "RENT");
}

// One day of the cash account that holds an opening of 5,000: the figures under the grid
// are that day's postings, the TOTAL row carries the opening with them (and says so), and
// the closing line is the balance they leave.
TEST(Ledger, TheTotalRowCarriesTheOpeningAndTheLabelsTheDaysPostings)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    const QDate today = QDate::currentDate();
    Program::billAndRentPayment(today);
    ASSERT_TRUE(db::exec(db::data(), QStringLiteral("UPDATE %1 SET OP_BAL = 5000, ADC = 'D' WHERE NAME = 'CASH'")
                                         .arg(ledgerYearTable("ACCOUNT")))
                    .ok());

    FRMOLED* f = openLedger(p, "CASH", today, today);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->MF2->text(2, 0), "");
    EXPECT_EQ(summaryRow(f, 3), (QStringList{"TOTAL", "5,500.00", "300.00", "", "OPENING BALANCE INCLUDED"}));
    EXPECT_EQ(f->LBLDBTOT->text(), "500.00");
    EXPECT_EQ(f->LBLCBTOT->text(), "300.00");
    EXPECT_EQ(f->MF2->text(4, 0), "END");
    EXPECT_TRUE(f->label("LBLHD3")->text().endsWith("OPENING BALANCE 5,000.00 Dr."));
    EXPECT_TRUE(f->label("LBLHD4")->text().endsWith("CLOSING BALANCE 5,200.00 Dr."));
    // Enter on the TOTAL row opens no document.
    clickCell(f->MF2, 3, 1);
    QTest::keyClick(f->MF2, Qt::Key_Return);
    EXPECT_FALSE(forms().isLoaded("FRMPAY"));
    EXPECT_FALSE(forms().isLoaded("FRMNKOTO"));
}

TEST(Ledger, ReportBankReconsillationReachesTheBankStatement)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    ASSERT_TRUE(p.choose({"RPT", "BR"}));
    Form* dialog = forms().loaded("FRMDT");
    ASSERT_NE(dialog, nullptr);
    Program::activate(dialog);
    QTest::mouseClick(dialog->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    ASSERT_TRUE(forms().isLoaded("FRMBK"));
    EXPECT_TRUE(forms().loaded("FRMBK")->isVisible());
    EXPECT_TRUE(p.env.msgs.texts().isEmpty()) << p.env.msgs.texts().join("|").toStdString();
}

namespace {

// A contra the newer form stored: 700 from the cash into the bank, with its cheque as
// reference and the bank's clearing date.
void depositByCheque()
{
    db::exec(db::data(), QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP, OP_BAL, ADC) VALUES "
                                        "('Bank', 'Bank Accounts', 1000, 'D'), ('Cash', 'Cash in Hands', 250, 'D')")
                             .arg(ledgerYearTable("ACCOUNT")));
    const QDate day = app().YearStart.addDays(20);
    const QString cleared = day.addDays(3).toString("dd/MM/yyyy");
    const accounts::Voucher v = typedVoucher(accounts::contraVoucher(),
                                             {"1", day, {{"C", "Cash", "", "700", "CHQ 11", "deposit", cleared},
                                                         {"D", "Bank", "700", "", "CHQ 11", "", cleared}}});
    db::Tx tx(db::data());
    const auto saved =
        accounts::saveVoucher(tx, accounts::contraVoucher(), {app().YearCode, app().YearStart, app().YearEnd}, v, billnumber::LoadedFrom());
    ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
    ASSERT_TRUE(tx.commit().ok());
}

} // namespace

// A cheque paid from the bank for the telephone, then the day's cash put into the bank:
// Report > BANK RECONSILLATION runs the rows in the order of the day, whatever their
// numbers, the payment's row names the telephone alone, and Enter on it opens the payment
// loaded, its lines on the screen.
TEST(Ledger, TheBankBookRunsInTheDaysOrderAndOpensAPaymentLoaded)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    db::exec(db::data(), QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP, OP_BAL, ADC) VALUES "
                                        "('SBI CURRENT', 'Bank Accounts', 5000, 'D'), ('Cash', 'Cash in Hands', 0, 'D'), "
                                        "('TELEPHONE', 'Expence (Indirect)', 0, 'D')")
                             .arg(ledgerYearTable("ACCOUNT")));
    const QDate day = app().YearStart.addDays(10);
    const accounts::VoucherYear year{app().YearCode, app().YearStart, app().YearEnd};
    for (const auto& [kind, sheet] :
         {std::pair{&accounts::paymentVoucher(),
                    accounts::VoucherSheet{"5", day, {{"D", "TELEPHONE", "250.75", "", "", "phone bill", ""},
                                                      {"C", "SBI CURRENT", "", "250.75", "", "CHQ 100234", ""}}}},
          {&accounts::contraVoucher(),
           accounts::VoucherSheet{"1", day, {{"D", "SBI CURRENT", "700", "", "", "takings", ""},
                                             {"C", "Cash", "", "700", "", "", ""}}}}}) {
        db::Tx tx(db::data());
        const auto saved = accounts::saveVoucher(tx, *kind, year, typedVoucher(*kind, sheet), billnumber::LoadedFrom());
        ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
        ASSERT_TRUE(tx.commit().ok());
    }

    ASSERT_NO_FATAL_FAILURE(p.chooseOverTheYear({"RPT", "BR"}, "FRMDT"));
    auto* bank = static_cast<FRMBK*>(forms().loaded("FRMBK"));
    ASSERT_NE(bank, nullptr);
    Program::activate(bank);
    const auto row = [&](int r) {
        QStringList cells;
        for (int c = 1; c <= 6; ++c)
            cells << bank->MF2->text(r, c);
        return cells;
    };
    EXPECT_EQ(row(0), (QStringList{"PAYMENT", "5", " TELEPHONE", "0.00", "250.75", "4,749.25 Dr."}));
    EXPECT_EQ(row(1), (QStringList{"CONTRA", "1", "Cash", "700.00", "0.00", "5,449.25 Dr."}));

    clickCell(bank->MF2, 0, 1);
    QTest::keyClick(bank->MF2, Qt::Key_Return);
    auto* pay = static_cast<FRMPAY*>(forms().loaded("FRMPAY"));
    ASSERT_NE(pay, nullptr);
    ASSERT_TRUE(pay->isVisible());
    settle();
    EXPECT_EQ(pay->TXTKOT->text(), "5");
    EXPECT_EQ(pay->shown().loaded(), 5);
    EXPECT_EQ(pay->MF2->text(0, VoucherForm::ACCOUNT), "TELEPHONE");
    EXPECT_EQ(pay->MF2->text(1, VoucherForm::ACCOUNT), "SBI CURRENT");
    EXPECT_EQ(pay->MF2->text(1, VoucherForm::NARRATION), "CHQ 100234");
    EXPECT_EQ(pay->LBLDRTOT->text(), "250.75");
    EXPECT_TRUE(p.env.msgs.texts().isEmpty()) << p.env.msgs.texts().join("|").toStdString();
}

// Report > BANK RECONSILLATION over the year, Enter on the contra's row opens it in the
// older contra screen; a new narration, F2 and SAVE store it again with its cheque
// reference and clearing date kept and its postings balanced. Master > ACCOUNT > LIST
// then shows both accounts with their openings and exports them.
TEST(Ledger, AContraOpenedFromTheBankReconciliationIsReSavedWithItsReferencesKept)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    depositByCheque();

    ASSERT_NO_FATAL_FAILURE(p.chooseOverTheYear({"RPT", "BR"}, "FRMDT"));

    auto* bank = static_cast<FRMBK*>(forms().loaded("FRMBK"));
    ASSERT_NE(bank, nullptr);
    ASSERT_TRUE(bank->isVisible());
    Program::activate(bank);
    int contraRow = -1;
    for (int r = 0; r < bank->MF2->rowCount() && contraRow < 0; ++r)
        if (bank->MF2->text(r, 1) == "CONTRA")
            contraRow = r;
    ASSERT_GE(contraRow, 0);
    clickCell(bank->MF2, contraRow, 1);
    QTest::keyClick(bank->MF2, Qt::Key_Return);

    auto* c = static_cast<FRMCNADD*>(forms().loaded("FRMCNADD"));
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->isVisible());
    settle();
    EXPECT_EQ(QApplication::activeWindow(), c->window());
    // The contra opens loaded: its lines show without a key in its number box.
    EXPECT_EQ(c->TXTKOT->text(), "1");
    ASSERT_EQ(c->MF2->text(0, VoucherForm::ACCOUNT), "Cash");
    ASSERT_EQ(c->MF2->text(1, VoucherForm::ACCOUNT), "Bank");

    // The first line's narration carried on, then F2 and SAVE.
    clickCell(c->MF2, 0, VoucherForm::NARRATION);
    ASSERT_TRUE(typeIntoFocus(" by cheque\n"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_TRUE(c->Command1->hasFocus());
    Program::enter(c->Command1);
    EXPECT_TRUE(p.env.msgs.texts().isEmpty()) << p.env.msgs.texts().join("|").toStdString();

    const QString cleared = app().YearStart.addDays(23).toString(Qt::ISODate);
    EXPECT_EQ(tableRows(p.env.db(), ledgerYearTable("CONTRA"), {"ac_NAME", "DEBIT", "CREDIT", "sh_nar", "M_VOUCHER", "DCL_DT"}),
              (QList<QStringList>{{"Cash", "0", "700", "deposit by cheque", "CHQ 11", cleared},
                                  {"Bank", "700", "0", "deposit", "CHQ 11", cleared}}));
    EXPECT_EQ(tableRows(p.env.db(), ledgerYearTable("LEDGER"), {"CRv_no", "etype", "NAME", "DEBIT", "CREDIT", "m_group"}),
              (QList<QStringList>{{"1", "CONTRA", "Bank", "700", "0", "Bank Accounts"},
                                  {"1", "CONTRA", "Cash", "0", "700", "Cash in Hands"}}));

    ASSERT_TRUE(p.choose({"MAST", "ACCA", "ACLISTA"}));
    auto* list = static_cast<ReportForm*>(forms().loaded("FRMACLISTN"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    Program::activate(list);
    EXPECT_EQ(list->MF2->text(0, 0), "Bank");
    EXPECT_EQ(list->MF2->text(1, 0), "Cash");
    EXPECT_EQ(list->LBLDBTOT->text(), "1,250.00");
    QTest::mouseClick(list->Command2, Qt::LeftButton);
    ASSERT_FALSE(TestEnv::launches().opened.isEmpty());
    const QString book = TestEnv::launches().opened.last();
    EXPECT_TRUE(book.endsWith(".xlsx", Qt::CaseInsensitive)) << book.toStdString();
    EXPECT_EQ(readFirstSheet(book).value("A7").trimmed(), "Bank");

    // Enter opens the account master on the account for an edit, in front with the
    // keyboard, handed no word: the account goes to no form.
    Program::activate(list);
    clickCell(list->MF2, 1, 0);
    QTest::keyClick(list->MF2, Qt::Key_Return);
    settle();
    auto* master = static_cast<FRMACN*>(forms().loaded("FRMACN"));
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->TXTCNAME->text(), "Cash");
    EXPECT_EQ(master->handOver().caller, CallerTag::None);
    EXPECT_EQ(QApplication::activeWindow(), master->window());
    EXPECT_TRUE(QApplication::focusWidget() && master->isAncestorOf(QApplication::focusWidget()));
    EXPECT_TRUE(p.env.msgs.texts().isEmpty()) << p.env.msgs.texts().join("|").toStdString();
}
