// The one type-ahead pick box as the account master's group box and as the account
// and product pick list use it, driven by real keys: the first entry that begins with
// the typed text, a refused character, and the two Enters on an empty box.
#include "accounts/accountsforms.h"
#include "accounts/master/frmac_searc.h"
#include "accounts/master/frmacn.h"
#include "accounts/master/account_store.h"
#include "../accountsenv.h"
#include "common/form/keys/callertag.h"
#include "common/grid/picklist.h"
#include "formdriver.h"
#include "stubforms.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

QString selected(const QListWidget* list)
{
    const auto s = list->selectedItems();
    return s.isEmpty() ? QString() : s.first()->text();
}

class GroupBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerAccountsForms();
        f = showActive<FRMACN>();
        typeOver(f->TXTCNAME, QStringLiteral("NEW PARTY"));
        pressEnter(f->TXTCNAME);
        pressEnter(f->TXTCODE);
        ASSERT_TRUE(f->TXTGROUP->hasFocus());
    }
    AccountsEnv env;
    FRMACN* f = nullptr;
};

class PickBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerAccountsForms();
        for (const char* n : {"ALPHA", "BETA", "BRAVO"})
            env.exec("INSERT INTO " + AccountsEnv::yt("ACCOUNT") + " (NAME, AC_GROUP, ENTRY_TY) VALUES (?, 'Sundry Debtors', 'ACCOUNT')",
                     {QLatin1String(n)});
    }
    FRMAC_SEARC* open(const char* kind)
    {
        // As the menu's MODIFY opens it.
        auto* p = forms().show<FRMAC_SEARC>(HandOver{.kind = QLatin1String(kind)});
        activate(p);
        EXPECT_TRUE(p->txtname->hasFocus());
        return p;
    }
    FRMACN* master() const { return static_cast<FRMACN*>(forms().loaded(QStringLiteral("FRMACN"))); }
    AccountsEnv env;
};

TEST_F(GroupBox, TypingSelectsTheFirstGroupBeginningWithItAndKeepsAnUnmatchedCharacter)
{
    const struct
    {
        const char* keys;
        const char* box;
        const char* selected;
    } steps[] = {
        {"b", "b", "Bank Accounts"},
        {"ankx", "bankx", "Bank Accounts"},          // x continues no group: it stays, the match selected
        {"\b ", "bank ", "Bank Accounts"},           // trailing blanks are not compared
    };
    for (const auto& s : steps) {
        for (QChar c : QString::fromLatin1(s.keys))
            c == QLatin1Char('\b') ? QTest::keyClick(f->TXTGROUP, Qt::Key_Backspace)
                                   : QTest::keyClicks(f->TXTGROUP, QString(c));
        EXPECT_EQ(f->TXTGROUP->text(), QLatin1String(s.box)) << s.keys;
        EXPECT_EQ(selected(f->List1), QLatin1String(s.selected)) << s.keys;
        EXPECT_TRUE(f->List1->isVisible()) << s.keys;
    }
    // Letter case is ignored; Backspace cuts without moving the selection.
    QTest::keyClick(f->TXTGROUP, Qt::Key_Backspace);
    QTest::keyClick(f->TXTGROUP, Qt::Key_Backspace);
    QTest::keyClick(f->TXTGROUP, Qt::Key_Backspace);
    QTest::keyClick(f->TXTGROUP, Qt::Key_Backspace);
    QTest::keyClick(f->TXTGROUP, Qt::Key_Backspace);
    EXPECT_EQ(f->TXTGROUP->text(), "");
    QTest::keyClicks(f->TXTGROUP, "SUNDRY D");
    EXPECT_EQ(selected(f->List1), "Sundry Debtors");
    // Enter takes the selected group, its side letter with it, and goes on.
    pressEnter(f->TXTGROUP);
    EXPECT_EQ(f->TXTGROUP->text(), "Sundry Debtors");
    EXPECT_EQ(f->TXTDC->text(), "D");
    EXPECT_FALSE(f->List1->isVisible());
    EXPECT_TRUE(f->TXTOPBAL->hasFocus());
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

TEST_F(GroupBox, TwoEntersOnTheEmptyBoxOpenTheListThenTakeItsFirstGroup)
{
    pressEnter(f->TXTGROUP);
    EXPECT_TRUE(f->List1->isVisible());
    EXPECT_EQ(selected(f->List1), "Bank Accounts");
    EXPECT_EQ(pickListOf(f->TXTGROUP)->opened(), -1);
    EXPECT_TRUE(f->TXTGROUP->hasFocus());
    pressEnter(f->TXTGROUP);
    EXPECT_EQ(f->TXTGROUP->text(), "Bank Accounts");
    EXPECT_EQ(f->TXTDC->text(), "D");
    EXPECT_EQ(pickListOf(f->TXTGROUP)->opened(), 0);
    EXPECT_TRUE(f->TXTOPBAL->hasFocus());
}

TEST_F(PickBox, TypingSelectsAnAccountAnUnmatchedTextIsRefusedAndEnterOpensTheMaster)
{
    auto* p = open("ACCOUNT");
    EXPECT_EQ(p->LBLSHD->text(), "SELECT ACCOUNT TO MODIFY");
    QTest::keyClicks(p->txtname, "b");
    EXPECT_EQ(selected(p->wlist), "BETA");
    QTest::keyClicks(p->txtname, "rx");
    EXPECT_EQ(p->txtname->text(), "brx");
    EXPECT_EQ(selected(p->wlist), "BRAVO");
    // Enter on a text no account begins with is refused, naming it.
    pressEnter(p->txtname);
    EXPECT_EQ(env.msgs.texts(), QStringList{"NOT FOUND: \"brx\" IS NOT IN THE LIST"});
    EXPECT_FALSE(master());
    // The typing goes on once the character is taken off.
    QTest::keyClick(p->txtname, Qt::Key_Backspace);
    QTest::keyClicks(p->txtname, "a");
    EXPECT_EQ(p->txtname->text(), "bra");
    EXPECT_EQ(selected(p->wlist), "BRAVO");
    pressEnter(p->txtname);
    ASSERT_TRUE(master());
    EXPECT_TRUE(master()->isVisible());
    EXPECT_EQ(master()->TXTCNAME->text(), "BRAVO");
    EXPECT_EQ(master()->openedName(), "BRAVO");
    // Opened to edit, handed no word: no form is waiting for the account.
    EXPECT_EQ(master()->handOver(), HandOver{.name = "BRAVO"});
}

TEST_F(PickBox, ALeadingBlankMatchesTheFirstLineAndAnUnmatchedCharacterStays)
{
    auto* p = open("ACCOUNT");
    QTest::keyClicks(p->txtname, " ");
    EXPECT_EQ(p->txtname->text(), " ");
    EXPECT_EQ(selected(p->wlist), "ALPHA");
    QTest::keyClicks(p->txtname, "x");
    EXPECT_EQ(p->txtname->text(), " x");
    EXPECT_EQ(selected(p->wlist), "ALPHA");
}

TEST_F(PickBox, TwoEntersOnTheEmptyBoxOpenTheFirstAccount)
{
    auto* p = open("ACCOUNT");
    pressEnter(p->txtname);
    EXPECT_EQ(selected(p->wlist), "ALPHA");
    EXPECT_EQ(pickListOf(p->txtname)->opened(), -1);
    EXPECT_FALSE(master());
    pressEnter(p->txtname);
    ASSERT_TRUE(master());
    EXPECT_EQ(master()->TXTCNAME->text(), "ALPHA");
    EXPECT_EQ(master()->handOver(), HandOver{.name = "ALPHA"});
}

TEST_F(PickBox, TheSearchsOpenedListLeavesTheMastersGroupBoxItsOwnTwoEnters)
{
    auto* p = open("ACCOUNT");
    pressEnter(p->txtname);
    ASSERT_TRUE(p->wlist->isVisible());
    // With the search still open, the clerk starts a new account in the master.
    auto* f = showActive<FRMACN>();
    typeOver(f->TXTCNAME, QStringLiteral("NEW PARTY"));
    pressEnter(f->TXTCNAME);
    pressEnter(f->TXTCODE);
    ASSERT_TRUE(f->TXTGROUP->hasFocus());
    pressEnter(f->TXTGROUP);
    EXPECT_TRUE(f->List1->isVisible());
    EXPECT_EQ(selected(f->List1), "Bank Accounts");
    EXPECT_TRUE(f->TXTGROUP->hasFocus());
    pressEnter(f->TXTGROUP);
    EXPECT_EQ(f->TXTGROUP->text(), "Bank Accounts");
    EXPECT_EQ(f->TXTDC->text(), "D");
    EXPECT_TRUE(f->TXTOPBAL->hasFocus());
    // The search keeps its own: its next Enter takes the account.
    EXPECT_EQ(pickListOf(p->txtname)->opened(), -1);
}

TEST_F(PickBox, AnItemIsFoundByItsCodeLineFromTheBoxButOnlyByItsNameFromTheList)
{
    StubForms stubs({QStringLiteral("FRMSC")}, Form::Kind::TopLevel);
    env.exec("INSERT INTO " + AccountsEnv::yt("SCHEEM") + " (SG_CODE, SG_NAME) VALUES ('17', 'ALPHA')");
    auto* p = open("PRODUCT");
    EXPECT_EQ(p->LBLSHD->text(), "SELECT PRODUCT TO MODIFY");
    ASSERT_EQ(p->wlist->count(), 2);
    EXPECT_EQ(p->wlist->item(0)->text(), "17");
    EXPECT_EQ(p->wlist->item(1)->text(), "ALPHA");

    // Enter in the list on the code line: no item is named 17 or 1.
    QTest::keyClicks(p->txtname, "1");
    EXPECT_EQ(selected(p->wlist), "17");
    // A click on the selected line, then Enter.
    QTest::mouseClick(p->wlist->viewport(), Qt::LeftButton, {}, p->wlist->visualItemRect(p->wlist->currentItem()).center());
    pressEnter(p->wlist);
    EXPECT_TRUE(pickListOf(p->txtname)->takenFromList());
    EXPECT_TRUE(stubs.shown().isEmpty());

    // Enter in the box takes the code line as a code.
    QTest::mouseClick(p->txtname, Qt::LeftButton);
    pressEnter(p->txtname);
    EXPECT_EQ(stubs.shown(), QStringList{"FRMSC"});
    EXPECT_EQ(forms().loaded("FRMSC")->handOver(), HandOver{.name = "ALPHA"});
}

// Esc over the open list closes the list alone; the next Esc asks, and No shows the list
// again with the typed text.
TEST_F(GroupBox, EscAnsweredNoShowsTheListAgainWithTheTypedTextAndYesCloses)
{
    // A matched text, then a letter past the match, which No keeps too.
    for (const char* typed : {"ca", "cax"}) {
        SCOPED_TRACE(typed);
        QTest::keyClicks(f->TXTGROUP, QLatin1String(typed).mid(f->TXTGROUP->text().size()));
        ASSERT_TRUE(f->List1->isVisible());
        env.msgs.clear();
        QTest::keyClick(f->TXTGROUP, Qt::Key_Escape);
        EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
        EXPECT_FALSE(f->List1->isVisible());
        EXPECT_EQ(f->TXTGROUP->text(), QLatin1String(typed));
        EXPECT_TRUE(f->TXTGROUP->hasFocus());
        env.answer(MessageBox::No);
        QTest::keyClick(f->TXTGROUP, Qt::Key_Escape);
        EXPECT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
        EXPECT_TRUE(f->List1->isVisible());
        EXPECT_EQ(f->TXTGROUP->text(), QLatin1String(typed));
        EXPECT_EQ(selected(f->List1), "Cash in Hands");
        EXPECT_TRUE(f->TXTGROUP->hasFocus());
    }

    QTest::keyClick(f->TXTGROUP, Qt::Key_Escape);
    EXPECT_TRUE(forms().isLoaded(QStringLiteral("FRMACN")));
    env.answer(MessageBox::Yes);
    QTest::keyClick(f->TXTGROUP, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(forms().isLoaded(QStringLiteral("FRMACN")));
}

} // namespace
