// A super-administrator on a new installation makes three accounts in the account
// master, then writes a journal, a contra and a payment voucher through the menus and
// the keys, types the journal's number back and cancels it: each voucher's lines and
// balanced postings are stored, the cancelled journal's at nothing.
#include "accounts/master/frmacn.h"
#include "accounts/vouchers/frmcnad.h"
#include "accounts/vouchers/frmjvnad.h"
#include "common/firm/appstate.h"
#include "common/grid/entrygrid.h"
#include "db/schema.h"
#include "formdriver.h"
#include "platform/forms/formregistry.h"
#include "program.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString voucherYearTable(const char* base) { return schema::quoted(schema::yearName(app().YearCode, QLatin1String(base))); }

// Account master > ADD: the name, the group by its first letters, Enter on to SAVE.
void makeAccount(Program& p, const QString& name, const QString& group)
{
    ASSERT_TRUE(p.choose({"MAST", "ACCA", "ACADA"}));
    auto* f = static_cast<FRMACN*>(forms().loaded("FRMACN"));
    ASSERT_NE(f, nullptr);
    Program::activate(f);
    QTest::keyClicks(f->TXTCNAME, name);
    pressEnter(f->TXTCNAME);
    pressEnter(f->TXTCODE);
    retype(f->TXTGROUP, group);
    pressEnter(f->TXTGROUP);
    for (int i = 0; i < 30 && !f->Command1->hasFocus(); ++i)
        pressEnter();
    ASSERT_TRUE(f->Command1->hasFocus());
    pressEnter(f->Command1);
    f->Unload();
    settle();
}

// Opens a voucher form from the menu and goes through its number and date boxes into
// the first cell of its grid.
VoucherForm* openVoucher(Program& p, const QStringList& path, const char* form)
{
    if (!p.choose(path))
        return nullptr;
    auto* f = static_cast<VoucherForm*>(forms().loaded(QLatin1String(form)));
    if (!f)
        return nullptr;
    Program::activate(f);
    pressEnter(f->TXTKOT);
    pressEnter(f->txtdt);
    return f;
}

// F2 from the grid, where the lines end short of SAVE, and Enter on SAVE.
void saveByKeys(VoucherForm* f)
{
    if (!f->Command1->hasFocus()) {
        QWidget* at = QApplication::focusWidget();
        ASSERT_TRUE(at == f->MF2 || f->MF2->isAncestorOf(at));
        QTest::keyClick(at, Qt::Key_F2);
    }
    ASSERT_TRUE(f->Command1->hasFocus());
    pressEnter(f->Command1);
}

} // namespace

TEST(Vouchers, AJournalAContraAndAPaymentByKeysThenTheJournalCancelled)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    ASSERT_EQ(app().UserType, "SUADM");
    makeAccount(p, "Rent", "expence (i");
    makeAccount(p, "Bank", "bank a");
    makeAccount(p, "Cash", "cash");
    EXPECT_EQ(tableRows(p.env.db(), voucherYearTable("ACCOUNT"), {"NAME", "AC_GROUP"}),
              (QList<QStringList>{{"Rent", "Expence (Indirect)"}, {"Bank", "Bank Accounts"}, {"Cash", "Cash in Hands"}}));
    p.env.msgs.clear();

    // Journal: D Rent 500 with a narration, C Bank 500; No to the print.
    VoucherForm* j = openVoucher(p, {"SAL", "rcjr", "RCJAD"}, "FRMJVNAD");
    ASSERT_NE(j, nullptr);
    ASSERT_TRUE(typeIntoFocus("d\nre\n500\n\nrent for april\n\nba\n\n\n\n"));
    p.env.answer(MessageBox::No);
    saveByKeys(j);

    // Contra: D Bank 1000, C Cash 1000; Yes to the print opens TRAIL.txt.
    VoucherForm* c = openVoucher(p, {"SAL", "CN", "CNAD"}, "FRMCNAD");
    ASSERT_NE(c, nullptr);
    // Enter on the grid walks through each line's clearing date; the balancing line
    // leaves the clerk on SAVE.
    ASSERT_TRUE(typeIntoFocus("d\nb\n1000\n\n\n\n\nc\n\n\n\n\n"));
    EXPECT_TRUE(c->Command1->hasFocus());
    p.env.answer(MessageBox::Yes);
    saveByKeys(c);
    ASSERT_EQ(TestEnv::launches().opened.size(), 1);
    EXPECT_TRUE(TestEnv::launches().opened.at(0).endsWith("TRAIL.txt"));

    // Payment: D Rent 200, C Cash 200.
    VoucherForm* pay = openVoucher(p, {"SAL", "PAY", "PAY1"}, "FRMPAY");
    ASSERT_NE(pay, nullptr);
    ASSERT_TRUE(typeIntoFocus("d\nre\n200\n\n\n\n\nca\n\n\n\n"));
    p.env.answer(MessageBox::No);
    saveByKeys(pay);
    EXPECT_EQ(p.env.msgs.texts(), (QStringList{"PRINT JOURNAL VOUCHER ", "PRINT CONTRA VOUCHER", "PRINT PAYMENT VOUCHER"}));

    // The journal's number typed back shows its lines; CANCEL.
    Program::activate(j);
    Program::typeOver(j->TXTKOT, "1");
    pressEnter(j->TXTKOT);
    EXPECT_EQ(j->MF2->text(0, VoucherForm::ACCOUNT), "Rent");
    EXPECT_EQ(j->MF2->text(0, VoucherForm::NARRATION), "rent for april");
    EXPECT_EQ(j->MF2->text(1, VoucherForm::ACCOUNT), "Bank");
    p.env.msgs.clear();
    p.env.answer(MessageBox::Yes);
    QTest::mouseClick(j->Command8, Qt::LeftButton);
    EXPECT_EQ(p.env.msgs.texts(), (QStringList{"CANCEL JOURNAL VOUCHER NO. 1", "JOURNAL VOUCHER IS CANCEL SUCCESSFULY"}));

    EXPECT_EQ(tableRows(p.env.db(), voucherYearTable("JOURNAL"), {"ac_NAME", "DEBIT", "CREDIT", "BL_REM"}),
              (QList<QStringList>{{"Rent", "0", "0", "CANCEL"}, {"Bank", "0", "0", "CANCEL"}}));
    EXPECT_EQ(tableRows(p.env.db(), voucherYearTable("CONTRA"), {"ac_NAME", "DEBIT", "CREDIT"}),
              (QList<QStringList>{{"Bank", "1000", "0"}, {"Cash", "0", "1000"}}));
    EXPECT_EQ(tableRows(p.env.db(), voucherYearTable("PAYMENT"), {"ac_NAME", "DEBIT", "CREDIT"}),
              (QList<QStringList>{{"Rent", "200", "0"}, {"Cash", "0", "200"}}));
    EXPECT_EQ(tableRows(p.env.db(), voucherYearTable("LEDGER"), {"etype", "NAME", "DEBIT", "CREDIT", "m_group", "ac_name1", "VCH_rem"}),
              (QList<QStringList>{{"JOURNAL", "Rent", "500", "0", "Expence (Indirect)", "Bank", " "},
                                  {"JOURNAL", "Bank", "0", "500", "Bank Accounts", "Rent", " "},
                                  {"CONTRA", "Bank", "1000", "0", "Bank Accounts", "Cash", " "},
                                  {"CONTRA", "Cash", "0", "1000", "Cash in Hands", "Bank", " "},
                                  {"PAYMENT", "Rent", "200", "0", "Expence (Indirect)", "Cash", " "},
                                  {"PAYMENT", "Cash", "0", "200", "Cash in Hands", " Rent", " "},
                                  // The cancel's day takes the journal out; its own day keeps it.
                                  {"JOURNAL", "Rent", "0", "500", "Expence (Indirect)", "Bank", "CANCELLED"},
                                  {"JOURNAL", "Bank", "500", "0", "Bank Accounts", "Rent", "CANCELLED"}}));
}
