// The trial balance forms: the group-wise view of a small year (a group without
// accounts left out, equal totals, the blank row before END), Enter down to a group's
// accounts and on to an account's ledger with its opening, F2 to every account with a
// difference in the openings, the letter search, the prints against their reference
// files, the workbook read back, and a fill that fails.
#include "accounts/accountsforms.h"
#include "accounts/books/frmtrial.h"
#include "accounts/books/frmtrialdet.h"
#include "accounts/books/frmtrialen.h"
#include "accounts/books/daybookform.h"
#include "accounts/books/trial_report.h"
#include "../accountsenv.h"
#include "common/form/keys/callertag.h"
#include "formdriver.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "stubforms.h"
#include "perioddialogs.h"
#include "workingyear.h"
#include "xlsxreader.h"

#include "wholetexts.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <optional>

namespace {

QList<QStringList> gridRows(const ReportForm* f)
{
    QList<QStringList> out;
    for (int r = 0; r < f->MF2->rowCount(); ++r)
        out << QStringList{f->MF2->text(r, 0), f->MF2->text(r, 1), f->MF2->text(r, 2)};
    return out;
}

QByteArray trialReference(const char* name)
{
    QFile f(QStringLiteral(":/accounts/%1").arg(QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray trailFile(const QString& folder)
{
    QFile f(folder + QStringLiteral("/TRAIL.txt"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TrialScreens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fixture writes single accounts' postings for the report to read, not whole
        // documents: its ledger does not balance.
        env.allowUnbalancedLedger();
        registerAccountsForms();
        // The ledger is a stand-in here: these tests check what the trial balance hands it.
        forms().remove(QStringLiteral("FRMOLED"));
        stubs.emplace(QStringList{QStringLiteral("FRMOLED")});
        setWorkingYear();
        storeInYearRecord({{"COMP_N", "CITY CARE HOSPITAL"}});
        stubs->add<TrialPeriodDialog>();
        setPeriod("01/04/2025", "31/03/2026");
        // Cash and the supplier open with 1,000.00 on either side; the debtor has
        // nothing, so neither it nor its group is a line; no account is in Bank Accounts.
        account("Cash", "Cash in Hands", 1000, "D");
        account("O'Brien", "Sundry Debtors", 0, "D");
        account("Consultation", "Income(Indirect)", 0, "C");
        account("ACME Supplies", "Sundry Creditors", 1000, "C");
        // An OPD bill of 500.00 taken in cash, a payment of 200.00 to the supplier.
        post("2025-05-01", "Cash", 500, 0);
        post("2025-05-01", "Consultation", 0, 500);
        post("2025-06-01", "ACME Supplies", 200, 0);
        post("2025-06-01", "Cash", 0, 200);
    }
    void TearDown() override { forms().unloadAll(); }

    void setPeriod(const QString& from, const QString& to)
    {
        auto* dt = forms().get<TrialPeriodDialog>();
        dt->txtdt1->setText(from);
        dt->TXTDT2->setText(to);
    }
    void account(const char* name, const char* group, double opening, const char* side)
    {
        env.exec("INSERT INTO " + AccountsEnv::yt("ACCOUNT") + " (NAME, AC_GROUP, OP_BAL, ADC) VALUES (?, ?, ?, ?)",
                 {QString::fromUtf8(name), QLatin1String(group), opening, QLatin1String(side)});
    }
    void post(const char* date, const char* name, double debit, double credit)
    {
        env.exec("INSERT INTO " + AccountsEnv::yt("LEDGER") + " (LRDATE, NAME, DEBIT, CREDIT, etype) VALUES (?, ?, ?, ?, 'OPD')",
                 {QLatin1String(date), QString::fromUtf8(name), debit, credit});
    }

    AccountsEnv env;
    std::optional<StubForms> stubs;
};

TEST_F(TrialScreens, EachGroupWithAccountsShowsItsBalanceAndEqualTotalsLeaveABlankRowBeforeEnd)
{
    auto* f = showActive<FRMTRIAL>();
    EXPECT_EQ(gridRows(f), (QList<QStringList>{{"Cash in Hands", "1,300.00", ""},
                                               {"Income(Indirect)", "", "500.00"},
                                               {"Sundry Creditors", "", "800.00"},
                                               {"", "", ""},
                                               {"END", "", ""}}));
    EXPECT_EQ(f->LBLDBTOT->text(), "1,300.00");
    EXPECT_EQ(f->LBLCBTOT->text(), "1,300.00");
    EXPECT_EQ(f->LBLHD1->text(), "TRAIL BALANCE");
    EXPECT_TRUE(f->LBLHD2->text().endsWith("FROM :01/04/2025 TO 31/03/2026"));
    EXPECT_TRUE(f->MF2->hasFocus());
    EXPECT_EQ(f->MF2->currentRow(), 0);
    // Every ledger row carries its account's group.
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM " + AccountsEnv::yt("LEDGER") + " l JOIN " + AccountsEnv::yt("ACCOUNT")
                         + " a ON a.NAME = l.NAME WHERE l.m_group IS NOT a.AC_GROUP")
                  .toInt(),
              0);

    // A posting after the period's end is left out; the next activation shows it.
    setPeriod("01/04/2025", "31/05/2025");
    f->fill_fields();
    EXPECT_EQ(gridRows(f).first(), (QStringList{"Cash in Hands", "1,500.00", ""}));
    EXPECT_EQ(gridRows(f).at(2), (QStringList{"Sundry Creditors", "", "1,000.00"}));
}

TEST_F(TrialScreens, AMovedAccountCountsInItsNewGroupAndARowOfNoAccountKeepsItsGroup)
{
    // A row of a name no account has counts in the group it was stamped with.
    env.exec("INSERT INTO " + AccountsEnv::yt("LEDGER") + " (LRDATE, NAME, DEBIT, CREDIT, m_group) "
             "VALUES ('2025-07-01', 'Gone', 0, 100, 'Income(Indirect)')");
    auto* f = showActive<FRMTRIAL>();
    EXPECT_EQ(gridRows(f).at(1), (QStringList{"Income(Indirect)", "", "600.00"}));

    env.exec("UPDATE " + AccountsEnv::yt("ACCOUNT") + " SET AC_GROUP = 'Bank Accounts' WHERE NAME = 'Cash'");
    f->fill_fields();
    EXPECT_EQ(gridRows(f).first(), (QStringList{"Bank Accounts", "1,300.00", ""}));
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM " + AccountsEnv::yt("LEDGER") + " WHERE m_group = 'Bank Accounts'").toInt(), 2);
    EXPECT_EQ(env.scalar("SELECT m_group FROM " + AccountsEnv::yt("LEDGER") + " WHERE NAME = 'Gone'").toString(),
              "Income(Indirect)");
}

TEST_F(TrialScreens, EnterOnAGroupListsItsAccountsAndEnterOnAnAccountOpensItsLedgerFromItsOpening)
{
    auto* f = showActive<FRMTRIAL>();
    QTest::keyClick(f->MF2, Qt::Key_Return);
    auto* en = static_cast<FRMTRIALEN*>(forms().loaded("FRMTRIALEN"));
    ASSERT_NE(en, nullptr);
    ASSERT_TRUE(en->isVisible());
    EXPECT_EQ(en->handOver(), HandOver{.name = "Cash in Hands"});
    activate(en);
    EXPECT_EQ(gridRows(en), (QList<QStringList>{{"Cash", "1,300.00", ""}, {"", "", ""}, {"END", "", ""}}));
    EXPECT_EQ(en->LBLDBTOT->text(), "1,300.00");
    EXPECT_EQ(en->LBLCBTOT->text(), "0.00");
    EXPECT_TRUE(en->LBLHD2->text().startsWith("GROUP : Cash in Hands"));

    QTest::keyClick(en->MF2, Qt::Key_Return);
    EXPECT_EQ(stubs->shown(), QStringList{"FRMOLED"});
    // Handed the account as stored, its opening and no ledger dialog: the ledger takes
    // the date dialog's period.
    EXPECT_EQ(forms().loaded("FRMOLED")->handOver(),
              (HandOver{.name = "Cash", .openDr = money::Paise::wholeRupees(1000)}));

    // The day book lists another group meanwhile; coming back, the one-group view still
    // lists the group it was handed.
    auto* dayBook = showActive<FRMDB>();
    QTest::keyClicks(dayBook->MF2, "I");
    ASSERT_EQ(dayBook->MF2->text(dayBook->MF2->currentRow(), 0), "Income(Indirect)");
    QTest::keyClick(dayBook->MF2, Qt::Key_Return);
    ASSERT_TRUE(forms().isLoaded("FRMDBEN"));
    activate(en);
    EXPECT_EQ(gridRows(en), (QList<QStringList>{{"Cash", "1,300.00", ""}, {"", "", ""}, {"END", "", ""}}));
    EXPECT_TRUE(en->LBLHD2->text().startsWith("GROUP : Cash in Hands"));
}

TEST_F(TrialScreens, F2ListsEveryAccountAndOnlyOpeningsThatDifferByAPaisaGiveADifferenceRow)
{
    // Less than a paisa apart: the totals agree (amounts count to the paisa, so the
    // opening of 0.004 counts as none, and the account with it is no line).
    account("Rounding", "Sundry Creditors", 0.004, "C");
    auto* f = showActive<FRMTRIAL>();
    QTest::keyClick(f->MF2, Qt::Key_F2);
    auto* det = static_cast<FRMTRIALDET*>(forms().loaded("FRMTRIALDET"));
    ASSERT_NE(det, nullptr);
    activate(det);
    const QList<QStringList> accounts{{"ACME Supplies", "", "800.00"},
                                      {"Cash", "1,300.00", ""},
                                      {"Consultation", "", "500.00"}};
    EXPECT_EQ(gridRows(det), (accounts + QList<QStringList>{{"", "", ""}, {"END", "", ""}}));

    // 250.00 more opening debit: the difference row, both labels the debit total.
    account("Old Stock", "Sundry Debtors", 250, "D");
    det->fill_fields();
    EXPECT_EQ(gridRows(det), (accounts + QList<QStringList>{{"Old Stock", "250.00", ""},
                                                            {"DIFFERENCE IN OB", "", "250.00"},
                                                            {"END", "", ""}}));
    EXPECT_EQ(det->LBLDBTOT->text(), "1,550.00");
    EXPECT_EQ(det->LBLCBTOT->text(), "1,550.00");

    // Enter hands the row's first column over as the group to list.
    QTest::keyClick(det->MF2, Qt::Key_Down);
    QTest::keyClick(det->MF2, Qt::Key_Return);
    EXPECT_EQ(forms().loaded("FRMTRIALEN")->handOver(), HandOver{.name = "Cash"});
}

TEST_F(TrialScreens, TheLetterSearchFindsAGroupByItsFirstLetter)
{
    auto* f = showActive<FRMTRIAL>();
    QTest::keyClicks(f->MF2, "S");
    EXPECT_EQ(f->MF2->currentRow(), 2);
    QTest::keyClicks(f->MF2, "i");
    EXPECT_EQ(f->MF2->currentRow(), 4); // no small i: the last row
    QTest::keyClick(f->MF2, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMTRIAL"));
}

TEST_F(TrialScreens, ThePrintsOfEveryAccountAndOfOneGroupMatchTheirReferencesAndKeepTheCallerWord)
{
    // Every account, with openings 250.00 apart: the difference and END rows print.
    account("Old Stock", "Sundry Debtors", 250, "D");
    // Shown as the date dialog's OK shows it; F2 shows every account.
    auto* trial = showActive<FRMTRIAL>(HandOver{.caller = CallerTag::FRMTRIAL});
    QTest::keyClick(trial->MF2, Qt::Key_F2);
    auto* det = static_cast<FRMTRIALDET*>(forms().loaded("FRMTRIALDET"));
    ASSERT_NE(det, nullptr);
    activate(det);
    QTest::mouseClick(det->Command1, Qt::LeftButton);
    EXPECT_EQ(trailFile(env.folder()), trialReference("trial_all_accounts.txt"));
    EXPECT_EQ(TestEnv::launches().opened, QStringList{env.folder() + "/TRAIL.txt"});

    // One group of 27 accounts: two pages, each headed by the group; END never prints.
    for (int i = 1; i <= 25; ++i)
        account(QStringLiteral("Patient %1").arg(i, 2, 10, QLatin1Char('0')).toUtf8().constData(), "Sundry Debtors", i,
                "D");
    // Enter on the group's row of the trial balance by group.
    activate(trial);
    QTest::keyClicks(trial->MF2, "S");
    QTest::keyClick(trial->MF2, Qt::Key_Down);
    ASSERT_EQ(trial->MF2->text(trial->MF2->currentRow(), 0), "Sundry Debtors");
    QTest::keyClick(trial->MF2, Qt::Key_Return);
    auto* en = static_cast<FRMTRIALEN*>(forms().loaded("FRMTRIALEN"));
    ASSERT_NE(en, nullptr);
    activate(en);
    QTest::mouseClick(en->Command1, Qt::LeftButton);
    EXPECT_EQ(trailFile(env.folder()), trialReference("trial_one_group.txt"));
    EXPECT_EQ(trial->handOver().caller, CallerTag::FRMTRIAL);
}

TEST_F(TrialScreens, TheExportOfOneGroupWritesItsHeadingsAndRowsUpToEnd)
{
    account("Petty Cash", "Cash in Hands", 50, "D");
    // Enter on the first group of the trial balance by group.
    auto* trial = showActive<FRMTRIAL>();
    ASSERT_EQ(trial->MF2->text(0, 0), "Cash in Hands");
    QTest::keyClick(trial->MF2, Qt::Key_Return);
    auto* en = static_cast<FRMTRIALEN*>(forms().loaded("FRMTRIALEN"));
    ASSERT_NE(en, nullptr);
    activate(en);
    QTest::mouseClick(en->Command2, Qt::LeftButton);
    ASSERT_EQ(TestEnv::launches().opened.size(), 1);
    EXPECT_TRUE(TestEnv::launches().opened.first().endsWith("/TRIAL_BALANCE.xlsx"));
    const auto cells = readFirstSheet(TestEnv::launches().opened.first());
    const QHash<QString, QString> expected{
        {"B2", "CITY CARE HOSPITAL"},
        {"A3", "TRAIL BALANCE "},
        {"B3", "FROM 01/04/2025"},
        {"C3", " TO 31/03/2026"},
        {"A4", "GROUP : Cash in Hands"},
        {"A6", " ACCOUNT NAME"},
        {"B6", "DEBIT"},
        {"C6", "CREDIT"},
        {"A7", " Cash"},
        {"B7", "1300"},
        {"C7", ""},
        {"A8", " Petty Cash"},
        {"B8", "50"}, // amounts go in as numbers the user can sum
        {"C8", ""},
        {"A9", " "},
        {"B9", ""},
        {"C9", ""},
        // The totals the screen shows under the grid close the sheet.
        {"A10", " TOTAL"},
        {"B10", "1350"},
        {"C10", "0"},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(cells.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_FALSE(cells.contains("A11"));

    // A second export never overwrites the first workbook.
    QTest::mouseClick(en->Command2, Qt::LeftButton);
    ASSERT_EQ(TestEnv::launches().opened.size(), 2);
    EXPECT_NE(TestEnv::launches().opened.at(1), TestEnv::launches().opened.at(0));
}

TEST_F(TrialScreens, AFillThatCannotReadTheLedgerSaysSoAndLeavesTheFormOpen)
{
    env.exec("DROP TABLE " + AccountsEnv::yt("LEDGER"));
    auto* f = showActive<FRMTRIAL>();
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_TRUE(env.msgs.texts().first().startsWith("THE REPORT WAS NOT READ: "));
    EXPECT_TRUE(f->isVisible());
}

// A year of large figures (the finding's 1,272,427,295.00): every row of a column and
// the totals are grouped alike, and the totals show whole in their labels.
TEST_F(TrialScreens, LargeFiguresAreGroupedAlikeAndTheTotalsShowWhole)
{
    post("2025-07-01", "Cash", 1272425995, 0);
    post("2025-07-01", "Consultation", 0, 1261290651);
    post("2025-07-01", "O'Brien", 0, 11135344);
    auto* f = showActive<FRMTRIAL>();
    EXPECT_EQ(gridRows(f).mid(0, 4), (QList<QStringList>{{"Cash in Hands", "1,27,24,27,295.00", ""},
                                                         {"Income(Indirect)", "", "1,26,12,91,151.00"},
                                                         {"Sundry Creditors", "", "800.00"},
                                                         {"Sundry Debtors", "", "1,11,35,344.00"}}));
    EXPECT_EQ(f->LBLDBTOT->text(), "1,27,24,27,295.00");
    EXPECT_EQ(f->LBLCBTOT->text(), "1,27,24,27,295.00");
    EXPECT_EQ(cutTexts(f), QStringList());
}

TEST_F(TrialScreens, AGroupOfDebitAndCreditAccountsIsOneNetRowAndTheFootersAddUpTheRows)
{
    // A purchase less its return, a supplier paid beyond his bill beside one owed.
    env.exec("INSERT INTO GP (NAME, A_GROUP) VALUES ('Purchase', 'D')");
    account("PURCHASE", "Purchase", 0, "D");
    account("PURCHASE RETURN", "Purchase", 0, "C");
    account("YAMUNA", "Sundry Creditors", 0, "C");
    post("2025-07-01", "PURCHASE", 2504.23, 0);
    post("2025-07-01", "ACME Supplies", 0, 2504.23);
    post("2025-07-02", "ACME Supplies", 503.07, 0);
    post("2025-07-02", "PURCHASE RETURN", 0, 503.07);
    post("2025-07-03", "YAMUNA", 335, 0);
    post("2025-07-03", "Cash", 0, 335);
    auto* f = showActive<FRMTRIAL>();
    EXPECT_EQ(gridRows(f), (QList<QStringList>{{"Cash in Hands", "965.00", ""},
                                               {"Income(Indirect)", "", "500.00"},
                                               {"Purchase", "2,001.16", ""},
                                               {"Sundry Creditors", "", "2,466.16"},
                                               {"", "", ""},
                                               {"END", "", ""}}));
    EXPECT_EQ(f->LBLDBTOT->text(), "2,966.16");
    EXPECT_EQ(f->LBLCBTOT->text(), "2,966.16");
}

// The rows under the list name nothing: Enter on them opens neither a group's accounts
// nor a ledger. The views of accounts head their column so.
TEST_F(TrialScreens, EnterOnTheRowsUnderTheListOpensNothing)
{
    const auto down = [](ReportForm* form, int rows) {
        for (int i = 0; i < rows; ++i)
            QTest::keyClick(form->MF2, Qt::Key_Down);
    };
    auto* f = showActive<FRMTRIAL>();
    EXPECT_EQ(f->MF2->table().headings.value(0), "ACCOUNT GROUP");
    // Three groups, the blank row, END.
    down(f, 3);
    QTest::keyClick(f->MF2, Qt::Key_Return);
    down(f, 1);
    ASSERT_EQ(f->MF2->text(f->MF2->currentRow(), 0), "END");
    QTest::keyClick(f->MF2, Qt::Key_Return);
    EXPECT_FALSE(forms().isLoaded("FRMTRIALEN"));

    auto* en = showActive<FRMTRIALEN>(HandOver{.name = "Cash in Hands"});
    EXPECT_EQ(en->MF2->table().headings.value(0), "ACCOUNT NAME");
    down(en, 2);
    ASSERT_EQ(en->MF2->text(en->MF2->currentRow(), 0), "END");
    QTest::keyClick(en->MF2, Qt::Key_Return);
    EXPECT_EQ(stubs->shown(), QStringList());
    EXPECT_EQ(showActive<FRMTRIALDET>()->MF2->table().headings.value(0), "ACCOUNT NAME");
}
