// The account list: each opening on its own side and in that side's total only (a side
// that is no exact "D" or "C" nowhere), the empty row and END, the letter search, Enter
// handing the name to the account master, and the workbook's cells read back.
#include "accounts/accountsforms.h"
#include "accounts/lists/frmaclistn.h"
#include "../accountsenv.h"
#include "formdriver.h"
#include "platform/forms/formregistry.h"
#include "stubforms.h"
#include "workingyear.h"
#include "xlsxreader.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <optional>

class AccountList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerAccountsForms();
        // The real account master has just been registered under this name. It is taken out before
        // the stub is set up, so that Enter on the list reaches the stub.
        forms().remove(QStringLiteral("FRMACN"));
        stubs.emplace(QStringList{QStringLiteral("FRMACN")});
        setWorkingYear();
        storeInYearRecord({{"COMP_N", "CITY CARE HOSPITAL"}});
        // Stored out of name order, with one opening on each side and a third whose side is a
        // small d. That third one, 99, must turn up in neither column and neither total.
        account("Cash", "C1", "Cash in Hands", 1500, "D", "98300 11111", "1 Main Road");
        account("ACME Supplies", {}, "Sundry Creditors", 250000, "C", {}, {});
        account("Odd Side", "X", "Sundry Debtors", 99, "d", {}, {});
    }
    // Runs before the fixture's members are destroyed, so the forms are gone while the database
    // and the stubs still exist.
    void TearDown() override { forms().unloadAll(); }

    // The values are bound to placeholders; an empty QVariant is stored as NULL, and the list
    // shows it as an empty cell.
    void account(const char* name, const QVariant& code, const char* group, double opening, const char* side,
                 const QVariant& mobile, const QVariant& address)
    {
        env.exec("INSERT INTO " + AccountsEnv::yt("ACCOUNT")
                     + " (NAME, CODE, AC_GROUP, OP_BAL, ADC, MOBILE, ADD1) VALUES (?, ?, ?, ?, ?, ?, ?)",
                 {QLatin1String(name), code, QLatin1String(group), opening, QLatin1String(side), mobile, address});
    }

    AccountsEnv env;
    std::optional<StubForms> stubs;
};

TEST_F(AccountList, EachOpeningStandsOnItsExactSideAndCountsInThatTotalOnly)
{
    auto* f = showActive<FRMACLISTN>();
    // Three accounts, the empty row and END. The row checks below rely on this count, so a
    // mismatch ends the test.
    ASSERT_EQ(f->MF2->rowCount(), 5);
    auto row = [f](int r) {
        QStringList out;
        for (int c = 0; c < 10; ++c)
            out << f->MF2->text(r, c);
        return out;
    };
    // The accounts come sorted by name. Column 3 holds a debit opening and column 4 a credit one.
    EXPECT_EQ(row(0), (QStringList{"ACME Supplies", "", "Sundry Creditors", "", "2,50,000.00", "", "", "", "", ""}));
    EXPECT_EQ(row(1), (QStringList{"Cash", "C1", "Cash in Hands", "1,500.00", "", "98300 11111", "", "1 Main Road", "", ""}));
    EXPECT_EQ(row(2), (QStringList{"Odd Side", "X", "Sundry Debtors", "", "", "", "", "", "", ""}));
    EXPECT_EQ(row(3), QStringList(10, QString()));
    EXPECT_EQ(row(4).first(), "END");
    EXPECT_EQ(f->LBLHD1->text(), "LIST OF ACCOUNTS");
    EXPECT_EQ(f->LBLDBTOT->text(), "1,500.00");
    EXPECT_EQ(f->LBLCBTOT->text(), "2,50,000.00");
    EXPECT_EQ(f->MF2->currentRow(), 0);

    // A changed account shows at the next fill.
    env.exec("UPDATE " + AccountsEnv::yt("ACCOUNT") + " SET OP_BAL = 2000 WHERE NAME = 'Cash'");
    // The total must start again from zero on each fill: 2,000.00 and not 3,500.00, which adding
    // to the earlier 1,500.00 would give.
    f->fill_fields();
    EXPECT_EQ(f->LBLDBTOT->text(), "2,000.00");
}

TEST_F(AccountList, ALetterFindsTheFirstNameAndEnterHandsItToTheAccountMaster)
{
    auto* f = showActive<FRMACLISTN>();
    QTest::keyClicks(f->MF2, "C");
    EXPECT_EQ(f->MF2->currentRow(), 1);
    // No account begins with this letter, and the cursor goes to the last row, END.
    QTest::keyClicks(f->MF2, "z");
    EXPECT_EQ(f->MF2->currentRow(), 4);
    QTest::keyClicks(f->MF2, "O");
    // Starts from a cell away from the name, to show that Enter works from another column and
    // moves the cursor to column 0.
    clickCell(f->MF2, 2, 4);
    QTest::keyClick(f->MF2, Qt::Key_Return);
    EXPECT_EQ(f->MF2->currentIndex().column(), 0);
    EXPECT_EQ(stubs->shown(), QStringList{"FRMACN"});
    // Opened for an edit, handed no word: the account goes to no form.
    EXPECT_EQ(forms().loaded("FRMACN")->handOver(), HandOver{.name = "Odd Side"});
}

TEST_F(AccountList, TheWorkbookHoldsTheFirmTheTitleTheHeadingsAndTheAccountsUpToEnd)
{
    auto* f = showActive<FRMACLISTN>();
    ASSERT_TRUE(f->Command2->isVisibleTo(f));
    EXPECT_FALSE(f->Command1->isVisibleTo(f));
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    // The test environment records what the form would have opened. The check has to stop the test
    // on a mismatch, since first() needs an entry.
    ASSERT_EQ(TestEnv::launches().opened.size(), 1);
    EXPECT_TRUE(TestEnv::launches().opened.first().contains("ASAC"));
    const auto cells = readFirstSheet(TestEnv::launches().opened.first());
    // The headings are in row 6, the accounts in rows 7 to 9 and the empty row in row 10. Column A
    // texts have a space in front, which is why A10 holds a lone space. Openings are written
    // ungrouped, 250000 where the screen shows 2,50,000.00.
    const QHash<QString, QString> expected{
        {"C2", "CITY CARE HOSPITAL"}, {"C3", "ACCOUNT LIST"}, {"A6", " NAME"},         {"B6", "ALIAS/CODE"},
        {"D6", "OP BAL(Dr.)"},        {"J6", "ADDRESS3"},     {"A7", " ACME Supplies"}, {"E7", "250000"},
        {"A8", " Cash"},              {"D8", "1500"},     {"F8", "98300 11111"},    {"H8", "1 Main Road"},
        {"A9", " Odd Side"},          {"D9", ""},             {"A10", " "},
    };
    // A cell missing from the sheet reads as an empty string, so D9 passes whether it was written
    // empty or left out.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(cells.value(it.key()), it.value()) << it.key().toStdString();
    // Row 11 is where END would have gone; the export stops before it.
    EXPECT_FALSE(cells.contains("A11"));
}
