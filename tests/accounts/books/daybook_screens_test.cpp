// The day book's three screens: the group rows of one load (a group without accounts
// absent, a group whose sums cancel leaving no row, the difference placed after the
// last group), the list held until the form is closed, F2 and Enter down to the ledger
// from an account's opening, the letter search, a failing fill, and a printout of 26
// rows against its reference.
#include "accounts/books/daybookform.h"
#include "common/form/keys/callertag.h"
#include "formdriver.h"
#include "reportscreens.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

QList<QStringList> gridRows(const ReportForm* f)
{
    QList<QStringList> out;
    for (const QStringList& row : f->MF2->table().cells())
        out << row;
    return out;
}

} // namespace

class DayBookScreens : public ReportScreens
{
protected:
    void SetUp() override
    {
        ReportScreens::SetUp();
        setPeriod("01/04/2025", "30/06/2025");
        // "Sundry Creditors" has no account: the row carrying its name never lists.
        account("Cash", "Cash in Hands", 1000);
        account("Consultation", "Income(Indirect)");
        account("Bank", "Bank Accounts");
        account("Debtor A", "Sundry Debtors");
        post("2025-04-01", "Consultation", 0, 500);  // the start date counts
        post("2025-06-30", "Cash", 500, 0);          // the end date counts
        post("2025-05-01", "Bank", 300, 0);          // Bank's sums cancel
        post("2025-05-02", "Bank", 0, 300);
        post("2025-07-01", "Cash", 900, 0);          // after the end
        post("2025-05-03", "Debtor A", 250.5, 0);    // unbalanced: a difference
        env.exec("INSERT INTO " + AccountsEnv::yt("LEDGER")
                     + " (LRDATE, NAME, DEBIT, CREDIT, etype, m_group) VALUES ('2025-05-01', 'Nobody', 70, 0, 'OPD', "
                       "'Sundry Creditors')");
    }
};

TEST_F(DayBookScreens, TheGroupRowsOfALoadAreHeldUntilTheFormCloses)
{
    auto* f = showActive<FRMDB>();
    EXPECT_EQ(gridRows(f), (QList<QStringList>{{"Cash in Hands", "500.00", ""},
                                               {"Income(Indirect)", "", "500.00"},
                                               {"Sundry Debtors", "250.50", ""},
                                               {"DIFFERENCE IN TOTAL", "", "250.5"}}));
    EXPECT_EQ(f->LBLDBTOT->text(), "750.50");
    EXPECT_EQ(f->LBLCBTOT->text(), "750.50");
    EXPECT_EQ(f->LBLHD1->text().trimmed(), "DAY BOOK");
    EXPECT_TRUE(f->LBLHD2->text().endsWith("FROM :01/04/2025 TO 30/06/2025"));
    EXPECT_EQ(env.scalar("SELECT m_group FROM " + AccountsEnv::yt("LEDGER") + " WHERE NAME = 'Bank' LIMIT 1").toString(),
              "Bank Accounts");

    EXPECT_EQ(f->windowTitle(), "DAY BOOK");

    // Another period while the form stays loaded shows the same figures, and the print
    // names the period they were built for.
    setPeriod("01/04/2025", "31/07/2025");
    activate(f);
    EXPECT_EQ(f->MF2->table().text(0, 1), "500.00");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    QFile printed(env.folder() + "/TRAIL.txt");
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(printed.readAll());
    EXPECT_TRUE(text.contains("01/04/2025 to 30/06/2025")) << text.toStdString();
    EXPECT_FALSE(text.contains("31/07/2025"));
    forms().unload(QStringLiteral("FRMDB"));
    f = showActive<FRMDB>();
    EXPECT_EQ(f->MF2->table().text(0, 1), "1,400.00");
}

TEST_F(DayBookScreens, BalancedSumsGiveNoDifferenceAndAnEmptyPeriodNoRows)
{
    env.exec("DELETE FROM " + AccountsEnv::yt("LEDGER") + " WHERE NAME = 'Debtor A'");
    auto* f = showActive<FRMDB>();
    EXPECT_EQ(gridRows(f), (QList<QStringList>{{"Cash in Hands", "500.00", ""}, {"Income(Indirect)", "", "500.00"}}));
    forms().unload(QStringLiteral("FRMDB"));
    setPeriod("01/01/2026", "31/01/2026");
    f = showActive<FRMDB>();
    EXPECT_TRUE(gridRows(f).isEmpty());
    EXPECT_EQ(f->LBLDBTOT->text(), "0.00");
    EXPECT_EQ(f->LBLCBTOT->text(), "0.00");
}

// A group's net under a rupee reads with its nought, on the screen and on the print.
TEST_F(DayBookScreens, AnAmountUnderARupeeReadsWithItsNought)
{
    post("2025-05-04", "Bank", 0.18, 0);
    post("2025-05-04", "Consultation", 0, 0.18);
    auto* f = showActive<FRMDB>();
    ASSERT_FALSE(gridRows(f).isEmpty());
    EXPECT_EQ(gridRows(f).first(), (QStringList{"Bank Accounts", "0.18", ""}));
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    QFile printed(env.folder() + "/TRAIL.txt");
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(printed.readAll());
    EXPECT_TRUE(text.contains(" 0.18")) << text.toStdString();
    EXPECT_FALSE(text.contains(" .18"));
}

TEST_F(DayBookScreens, F2AndEnterDrillDownToTheLedgerFromTheAccountsOpening)
{
    auto* f = showActive<FRMDB>();
    QTest::keyClicks(f->MF2, "I"); // the letter search
    EXPECT_EQ(f->MF2->currentRow(), 1);
    QTest::keyClicks(f->MF2, "c"); // a small letter finds no capital
    EXPECT_EQ(f->MF2->currentRow(), 3);
    QTest::keyClicks(f->MF2, "C");
    EXPECT_EQ(f->MF2->currentRow(), 0);
    QTest::keyClick(f->MF2, Qt::Key_Return);
    auto* en = static_cast<FRMDBEN*>(forms().loaded("FRMDBEN"));
    ASSERT_NE(en, nullptr);
    EXPECT_EQ(en->handOver(), HandOver{.name = "Cash in Hands"});
    activate(en);
    // The opening enters the one-group list; the posting after the end does not.
    // Its figures are grouped as the day book's, and the lines say which figure each is.
    EXPECT_EQ(gridRows(en), (QList<QStringList>{{"Cash", "1,500.00", ""}}));
    EXPECT_TRUE(en->LBLHD2->text().startsWith("GROUP : Cash in Hands : BALANCES WITH OPENING "));
    EXPECT_TRUE(f->LBLHD2->text().startsWith(" ALL GROUP : POSTINGS OF THE PERIOD "));
    QTest::keyClick(en->MF2, Qt::Key_Return);
    EXPECT_EQ(stubs->shown(), QStringList{"FRMOLED"});
    EXPECT_EQ(forms().loaded("FRMOLED")->handOver(),
              (HandOver{.name = "Cash", .openDr = money::Paise::wholeRupees(1000)}));

    // Back to the day book's window, whose grid takes the F2.
    activate(f);
    ASSERT_TRUE(f->MF2->hasFocus());
    QTest::keyClick(f->MF2, Qt::Key_F2);
    auto* det = forms().get<FRMDBDET>();
    ASSERT_NE(det, nullptr);
    activate(det);
    EXPECT_EQ(det->windowTitle(), "TRIAL BALANCE");
    EXPECT_EQ(gridRows(det), (QList<QStringList>{{"Cash", "1,500.00", ""},
                                                 {"Consultation", "", "500.00"},
                                                 {"Debtor A", "250.50", ""},
                                                 {"DIFFERENCE IN TOTAL", "", "1250.5"}}));
    QTest::keyClick(det->MF2, Qt::Key_Return);
    EXPECT_EQ(forms().loaded("FRMTRIALEN")->handOver(), HandOver{.name = "Cash"});
    QTest::keyClick(det->MF2, Qt::Key_F2);
    EXPECT_EQ(stubs->shown(), (QStringList{"FRMTRIALDET", "FRMTRIALEN", "FRMOLED"}));
}

TEST_F(DayBookScreens, AFillThatCannotReadTheLedgerSaysSoAndLeavesTheFormOpen)
{
    env.exec("DROP TABLE " + AccountsEnv::yt("LEDGER"));
    auto* f = showActive<FRMDB>();
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_TRUE(env.msgs.texts().first().startsWith("THE REPORT WAS NOT READ: "));
    EXPECT_TRUE(f->isVisible());
}

TEST_F(DayBookScreens, ThePrintOfTwentySixGroupsBreaksThePageAndKeepsTheCallerWord)
{
    env.exec("DELETE FROM GP");
    env.exec("DELETE FROM " + AccountsEnv::yt("ACCOUNT"));
    env.exec("DELETE FROM " + AccountsEnv::yt("LEDGER"));
    for (int i = 1; i <= 26; ++i) {
        const QString group = QStringLiteral("Group %1").arg(i, 2, 10, QLatin1Char('0'));
        env.exec("INSERT INTO GP (NAME, A_GROUP) VALUES (?, 'D')", {group});
        account(QStringLiteral("Account %1").arg(i), group);
        post("2025-05-01", QStringLiteral("Account %1").arg(i), i * 10, 0);
    }
    // Shown as the date dialog's OK shows it.
    auto* f = showActive<FRMDB>(HandOver{.caller = CallerTag::FRMDB});
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    QFile written(env.folder() + "/TRAIL.txt");
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    QFile reference(":/accounts/day_book_26.txt");
    ASSERT_TRUE(reference.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), reference.readAll());
    EXPECT_EQ(f->handOver().caller, CallerTag::FRMDB);
}
