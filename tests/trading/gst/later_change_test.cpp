// A GST purchase bill typed by keys on one day and changed by keys on a later one: the
// books to its own day read as they did when that day closed, the day of the change
// carries the difference, an unchanged re-save after it posts nothing more, and a delete
// takes out what every day posted of it.
#include "accounts/books/day_book.h"
#include "accounts/books/final_accounts.h"
#include "accounts/books/trial_balance.h"
#include "formdriver.h"
#include "ledgercheck.h"
#include "testenv.h"
#include "trading/gst/frmpur2.h"
#include "trading/registers/gst_register.h"
#include "tradingscreen.h"
#include "yearenv.h"

#include "common/grid/entrygrid.h"
#include "platform/forms/datebox.h"
#include "platform/forms/messagebox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace trading;
using tradingscreen::load;

constexpr int Year = 4;

struct Books
{
    accounts::TrialBalance trial, dayBook;
    accounts::ProfitAndLoss pl;
};

class GstLaterChange : public ::testing::Test
{
protected:
    GstLaterChange()
    {
        tradingscreen::seedYear(env);
        env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, DAUN, TAX, DCGSTP, DSGSTP) "
                 "VALUES('P1', 'PEN', 100, 0, 'PCS', 'PCS', 18, 9, 9)");
        env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, DAUN, TAX, DCGSTP, DSGSTP) "
                 "VALUES('K1', 'INK', 45.55, 0, 'PCS', 'PCS', 12, 6, 6)");
    }
    Books booksTo(const QDate& day) const
    {
        const accounts::LedgerPeriod period{yearStart(), day};
        const auto trial = accounts::stampAndGroupWiseTrialBalance(env.db(), Year, period);
        const auto dayBook = accounts::stampAndDayBookByGroup(env.db(), Year, {day, day});
        const auto pl = accounts::stampAndProfitAndLoss(env.db(), Year, period);
        EXPECT_TRUE(trial.ok() && dayBook.ok() && pl.ok());
        return Books{trial.valueOr({}), dayBook.valueOr({}), pl.valueOr({})};
    }
    static void expectSameBooks(const Books& now, const Books& closed)
    {
        EXPECT_FALSE(now.trial.hasDifference());
        EXPECT_EQ(now.trial.lines, closed.trial.lines);
        EXPECT_EQ(now.dayBook.lines, closed.dayBook.lines);
        EXPECT_EQ(now.pl.classes, closed.pl.classes);
        EXPECT_EQ(now.pl.netProfit, closed.pl.netProfit);
    }
    QList<QStringList> postedOn(const QDate& day) const
    {
        return env.rows(YearEnv::yt("LEDGER"), {"NAME", "DEBIT", "CREDIT"},
                        "WHERE PBILL_NO = 1 AND LRDATE = '" + day.toString(Qt::ISODate) + "'", "NAME");
    }
    // Enter on the payment box, Yes to the save; what the save said.
    QStringList saveByKeys(FRMPUR2* f)
    {
        QTest::mouseClick(f->TXTPAYMENT, Qt::LeftButton);
        env.msgs.clear();
        env.answer(MessageBox::Yes);
        EXPECT_TRUE(typeIntoFocus("\n"));
        return env.msgs.texts();
    }
    YearEnv env;
};

TEST_F(GstLaterChange, ABillChangedOnALaterDayLeavesItsDayAsItClosedAndPostsTheDifferenceOnTheDayOfTheChange)
{
    const QDate day1(2025, 5, 6);
    const QDate today = QDate::currentDate();
    auto* f = showActive<FRMPUR2>();
    ASSERT_TRUE(f->txtdt->hasFocus());
    // 6 May: PEN 10 at 100 (CGST 9 + 9) and INK 10 at 45.55 (6 + 6), 1,000 from CASH.
    QTest::keyClick(f->txtdt, Qt::Key_Home);
    ASSERT_TRUE(typeIntoFocus("06052025\n\ncg\nac\npe\n10\n\n"));
    ASSERT_NE(tradingscreen::typeOverPrice("\n\n"), nullptr);
    activate(f);
    clickCell(f->MF2, 1, Description - 1);
    ASSERT_TRUE(typeIntoFocus("in\n10\n\n"));
    ASSERT_NE(tradingscreen::typeOverPrice("\n\n"), nullptr);
    activate(f);
    ASSERT_EQ(gst(f)->LBLSBNETTOT->text(), "1,690.16");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("INV-7\nca\n"));
    retype(f->TXTPAYMENT, "1000");
    ASSERT_EQ(saveByKeys(f), (QStringList{"SAVE INVOICE", "PURCHASE BILL NO. 1 SAVED: NET AMOUNT 1,690.00"}));
    const Books closed = booksTo(day1);
    ASSERT_FALSE(closed.trial.lines.isEmpty());
    const QList<QStringList> day1Rows = postedOn(day1);

    // Today: reloaded, PEN's rate and quantity changed, INK taken off by F7 and put back
    // as 5 of it, the payment raised to 1,500.
    load(f, "1");
    ASSERT_EQ(f->txtdt->date(), day1);
    clickCell(f->MF2, 0, Rate - 1);
    ASSERT_TRUE(typeIntoFocus("120\n"));
    clickCell(f->MF2, 0, Qty - 1);
    ASSERT_TRUE(typeIntoFocus("12\n"));
    clickCell(f->MF2, 1, Description - 1);
    QTest::keyClick(f->MF2, Qt::Key_F7);
    ASSERT_EQ(f->MF2->text(1, 0), "");
    ASSERT_TRUE(typeIntoFocus("in\n5\n\n"));
    ASSERT_NE(tradingscreen::typeOverPrice("\n\n"), nullptr);
    activate(f);
    EXPECT_EQ(gst(f)->LBLSBNETTOT->text(), QString("1,954.29"));
    retype(f->TXTPAYMENT, "1500");
    EXPECT_EQ(saveByKeys(f), (QStringList{"SAVE INVOICE", "PURCHASE BILL NO. 1 SAVED: NET AMOUNT 1,954.00"}));

    expectSameBooks(booksTo(day1), closed);
    EXPECT_EQ(postedOn(day1), day1Rows);
    // The bill keeps its own date; today carries 264.13 more purchase, 500 more paid from
    // CASH, 236 less owed to ACME TRADERS and 0.13 more round off.
    EXPECT_EQ(env.rows(YearEnv::yt("DPUR"), {"BILL_DT", "NET_AMOUNT", "PAYMENT", "DUES"}),
              (QList<QStringList>{{"2025-05-06", "1954.29", "1500", "454"}}));
    EXPECT_EQ(postedOn(today), (QList<QStringList>{{"ACME TRADERS", "236", "0"},
                                                   {"CASH", "0", "500"},
                                                   {"Purchase Account", "264.13", "0"},
                                                   {"ROUND OFF", "0", "0.13"}}));
    const QList<QStringList> changed = ledgercheck::netByAccount(env.db(), YearEnv::yt("LEDGER"), "PBILL_NO = 1");
    EXPECT_EQ(changed, (QList<QStringList>{{"ACME TRADERS", "-454"},
                                           {"CASH", "-1500"},
                                           {"Purchase Account", "1954.29"},
                                           {"ROUND OFF", "-0.29"}}));
    const Books changedToday = booksTo(today);

    // Saved again unchanged, later still: nothing more is posted on any day.
    load(f, "1");
    const QList<QStringList> allRows =
        env.rows(YearEnv::yt("LEDGER"), {"LRDATE", "NAME", "DEBIT", "CREDIT"}, "WHERE PBILL_NO = 1", "LRDATE, NAME");
    ASSERT_EQ(saveByKeys(f).value(1), "PURCHASE BILL NO. 1 SAVED: NET AMOUNT 1,954.00");
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER"), {"LRDATE", "NAME", "DEBIT", "CREDIT"},
                       "WHERE PBILL_NO = 1", "LRDATE, NAME"),
              allRows);
    expectSameBooks(booksTo(today), changedToday);

    // Deleted by an "ADM" user: every day's rows of it net to nothing, 6 May's unchanged.
    forms().unload("FRMPUR2");
    env.signInAs("ADM");
    f = showActive<FRMPUR2>();
    load(f, "1");
    env.msgs.clear();
    env.answer(MessageBox::Yes);
    QTest::mouseClick(gst(f)->Command5, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts().value(1), "PURCHASE INVOICE HASBEEN DELETED SUCCESSFULLY");
    EXPECT_TRUE(ledgercheck::netsToNothing(env.db(), YearEnv::yt("LEDGER"), "PBILL_NO = 1"));
    expectSameBooks(booksTo(day1), closed);
    // The item wise register of 6 May still shows the bill as it stood, paid from CASH.
    RegisterFilter onDay1;
    onDay1.from = onDay1.to = day1;
    onDay1.kind = RegisterKind::Purchase;
    const auto reg = gstRegister(env.db(), Year, onDay1);
    ASSERT_TRUE(reg.ok()) << reg.error().toStdString();
    EXPECT_EQ(reg->rowTexts(1).mid(0, 3), (QStringList{"06/05/2025", "INV-7", "ACME TRADERS"}));
    EXPECT_EQ(reg->rowTexts(1).last(), "CASH");
    EXPECT_EQ(reg->rowTexts(2).last(), "CASH");
}

} // namespace

namespace {

// A name the party box's Enter refused, left there by Tab on a reloaded bill: SAVE
// refuses it in Enter's words and writes nothing, so no account of that name is made
// and the bill's dues stay with its supplier.
TEST_F(GstLaterChange, SaveRefusesAPartyNameTheNameBoxRefused)
{
    auto* f = showActive<FRMPUR2>();
    ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\npe\n10\n\n"));
    ASSERT_NE(tradingscreen::typeOverPrice("\n\n"), nullptr);
    activate(f);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_TRUE(typeIntoFocus("INV-7\nca\n"));
    retype(f->TXTPAYMENT, "300");
    ASSERT_EQ(saveByKeys(f).value(1), "PURCHASE BILL NO. 1 SAVED: NET AMOUNT 1,180.00");
    const QList<QStringList> stored = env.rows(YearEnv::yt("PUR"));
    const QList<QStringList> posted = env.rows(YearEnv::yt("LEDGER"));

    load(f, "1");
    QTest::mouseClick(f->txtname, Qt::LeftButton);
    QTest::keyClick(f->txtname, Qt::Key_A, Qt::ControlModifier);
    env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("24\n"));
    const QString refused = "ACCOUNT NOT FOUND: \"24\" IS NOT IN THE LIST";
    ASSERT_EQ(env.msgs.texts(), QStringList{refused});
    ASSERT_TRUE(f->txtname->hasFocus());
    QTest::keyClick(f->txtname, Qt::Key_Tab);
    EXPECT_FALSE(f->txtname->hasFocus());
    EXPECT_EQ(saveByKeys(f), (QStringList{"SAVE INVOICE", refused}));
    EXPECT_EQ(env.rows(YearEnv::yt("PUR")), stored);
    EXPECT_EQ(env.rows(YearEnv::yt("LEDGER")), posted);
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM \"4ACCOUNT\" WHERE NAME = '24'").toInt(), 0);
}

} // namespace
