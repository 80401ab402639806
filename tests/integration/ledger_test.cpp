// After an OPD bill and a payment voucher, the clerk opens the cash account's ledger
// by keys from Report > Ledger: both postings and the closing balance, PRINT opens
// LEDGER.txt, and Enter on the payment's row opens the voucher.
#include "accounts/frmoled.h"
#include "accounts/frmpay.h"
#include "accounts/voucher_store.h"
#include "app/frmrpl.h"
#include "common/appstate.h"
#include "common/entrygrid.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/tx.h"
#include "hospital/opd_save.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "program.h"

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

// An OPD bill of 500 paid in cash and a payment of 300 in cash for rent.
void billAndPay(Program& p)
{
    p.env.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES ('CASH', 'Cash in Hands'), "
                              "('RENT', 'Expence (Indirect)')")
                   .arg(ledgerYearTable("ACCOUNT")));
    const QDate today = QDate::currentDate();
    hospital::OpdBill b;
    b.billNo = "1";
    b.date = today;
    b.name = "SITA DEVI";
    b.lines = {{"CONSULTANCY", "1", "500", "500", ""}};
    b.total = b.net = b.paid = 500;
    b.payMode = "CASH";
    accounts::Voucher v{"1", today, {{"D", "RENT", "300", "", "", "APRIL RENT", ""}, {"C", "CASH", "", "300", "", "", ""}}};
    db::Tx tx(db::data());
    ASSERT_TRUE(hospital::saveOpdBill(tx, app().YearCode, b, false).ok());
    const auto saved =
        accounts::saveVoucher(tx, accounts::paymentVoucher(), {app().YearCode, app().YearStart, app().YearEnd}, v, false);
    ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
    ASSERT_TRUE(tx.commit().ok());
}

} // namespace

TEST(Ledger, TheCashLedgerByKeysShowsBothPostingsPrintsAndOpensThePayment)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    billAndPay(p);

    ASSERT_TRUE(p.choose({"RPT", "rptled"}));
    auto* d = static_cast<FRMRPL*>(forms().loaded("FRMRPL"));
    ASSERT_NE(d, nullptr);
    Program::activate(d);
    d->TXTNAME->setFocus();
    QTest::keyClicks(d->TXTNAME, "CASH");
    Program::enter(d->TXTNAME);
    ASSERT_TRUE(d->txtdt1->hasFocus());
    QTest::keyClicks(d->txtdt1, app().YearStart.toString("ddMMyyyy"));
    Program::enter(d->txtdt1);
    QTest::keyClicks(d->TXTDT2, app().YearEnd.toString("ddMMyyyy"));
    Program::enter(d->TXTDT2);
    ASSERT_TRUE(d->Command1->hasFocus());
    Program::enter(d->Command1);
    EXPECT_TRUE(p.env.msgs.texts().isEmpty()) << p.env.msgs.texts().join("|").toStdString();

    auto* f = static_cast<FRMOLED*>(forms().loaded("FRMOLED"));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isVisible());
    Program::activate(f);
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
    f->MF2->setFocus();
    f->MF2->setCurrentCell(paymentRow, 1);
    QTest::keyClick(f->MF2, Qt::Key_Return);
    auto* pay = static_cast<FRMPAY*>(forms().loaded("FRMPAY"));
    ASSERT_NE(pay, nullptr);
    ASSERT_TRUE(pay->isVisible());
    Program::activate(pay);
    EXPECT_EQ(pay->TXTKOT->text(), "1");
    EXPECT_EQ(pay->MF2->text(0, FRMPAY::ACCOUNT), "RENT");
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
    dialog->findChild<QPushButton*>("Command1")->click();
    ASSERT_TRUE(forms().isLoaded("FRMBK"));
    EXPECT_TRUE(forms().loaded("FRMBK")->isVisible());
    EXPECT_TRUE(p.env.msgs.texts().isEmpty()) << p.env.msgs.texts().join("|").toStdString();
}
