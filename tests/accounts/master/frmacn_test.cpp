// The account master through real keys: a new account typed box by box and saved
// into the year's ACCOUNT with its group; a name another account has refused, also
// while editing; the hand-back to the form whose F3 asked, and none after a failure;
// a rename from the screen reaching the ledger; DELETE by the stored user type.
#include "accounts/accountsforms.h"
#include "accounts/master/frmac_searc.h"
#include "accounts/master/frmacn.h"
#include "../accountsenv.h"
#include "moneyshown.h"
#include "common/form/keys/accounttaker.h"
#include "common/form/keys/callertag.h"
#include "formdriver.h"
#include "platform/forms/events.h"
#include "stubforms.h"
#include "looks.h"
#include "users/rights.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// A purchase bill that records what the master hands it.
class PurchaseStub : public Form, public AccountTaker
{
public:
    static constexpr const char* Name = "FRMPUR2";
    PurchaseStub() : Form(QString::fromLatin1(Name), Kind::TopLevel) {}
    void takeNewAccount(const QString& name, const QStringList& address, const QString& gstin) override
    {
        taken << name;
        taken += address;
        takenGstin = gstin;
    }
    QStringList taken;
    QString takenGstin;
};

class AccountMaster : public ::testing::Test
{
protected:
    void SetUp() override { registerAccountsForms(); }
    void addAccount(const char* name)
    {
        env.exec("INSERT INTO " + AccountsEnv::yt("ACCOUNT")
                     + " (NAME, CODE, AC_GROUP, OP_BAL, ADC, ADD1, ENTRY_TY) VALUES (?, ' 7 ', 'Sundry Debtors', 100, 'D', ' MG ROAD ', 'ACCOUNT')",
                 {QLatin1String(name)});
    }
    FRMACN* loaded() const { return static_cast<FRMACN*>(forms().loaded(QStringLiteral("FRMACN"))); }
    // Shown as a form's F3 shows it, handed the form's word.
    static FRMACN* openedBy(CallerTag word)
    {
        auto* f = forms().show<FRMACN>(HandOver{.caller = word});
        activate(f);
        return f;
    }
    AccountsEnv env;
};

// Types a new account into the master from the focus it gives and saves it by keys.
void typeNewAccount(const QString& name)
{
    ASSERT_TRUE(typeIntoFocus(name + QStringLiteral("\n\nsundry d\n\n\n")));
    ASSERT_TRUE(typeIntoFocus(QString(13, QLatin1Char('\n'))));
    ASSERT_TRUE(QApplication::focusWidget() && QApplication::focusWidget()->objectName() == "Command1");
    pressEnter();
    settle();
}

TEST_F(AccountMaster, ANewAccountTypedWithTheKeysIsStoredWithItsGroupAndTheScreenClears)
{
    auto* f = showActive<FRMACN>();
    ASSERT_TRUE(f->TXTCNAME->hasFocus());
    EXPECT_EQ(f->windowTitle(), "ACCOUNT MASTER");
    EXPECT_EQ(f->List1->count(), 5);
    QTest::keyClicks(f->TXTCNAME, "D'SOUZA & SONS");
    pressEnter(f->TXTCNAME);
    pressEnter(f->TXTCODE);
    QTest::keyClicks(f->TXTGROUP, "sundry c");
    pressEnter(f->TXTGROUP);
    ASSERT_TRUE(f->TXTOPBAL->hasFocus());
    QTest::keyClicks(f->TXTOPBAL, "2500");
    pressEnter(f->TXTOPBAL);
    ASSERT_TRUE(f->TXTDC->hasFocus());
    EXPECT_EQ(f->TXTDC->text(), "C");
    QTest::keyClicks(f->TXTDC, "xdD");
    EXPECT_EQ(f->TXTDC->text(), "D");
    pressEnter(f->TXTDC);
    QTest::keyClicks(f->TXTAD1, "MG ROAD");
    for (QLineEdit* b : {f->TXTAD1, f->TXTAD2, f->Txtad3, f->TXTAD4, f->TXTTEL, f->TXTFAX, f->TXTMOBILE, f->TXTEMAIL,
                         f->TXTCP, f->TXTIT}) {
        ASSERT_TRUE(b->hasFocus()) << b->objectName().toStdString();
        pressEnter(b);
    }
    QTest::keyClicks(f->TXTLST, "27AAAPL");
    pressEnter(f->TXTLST);
    pressEnter(f->TXTCST);
    pressEnter(f->TXTTIN);
    ASSERT_TRUE(f->Command1->hasFocus());
    pressEnter(f->Command1);

    EXPECT_EQ(env.msgs.texts(), QStringList{"ACCOUNT SAVED: D'SOUZA & SONS"});
    const QStringList all{"NAME", "CODE", "AC_GROUP", "OP_BAL", "ADC", "ADD1", "ADD2", "ADD3", "ADD4", "TEL",
                          "FAX",  "MOBILE", "EMAIL", "CP", "IT_PAN", "LST", "CST", "TIN", "ENTRY_TY"};
    EXPECT_EQ(env.rows(AccountsEnv::yt("ACCOUNT"), all),
              (QList<QStringList>{{"D'SOUZA & SONS", " ", "Sundry Creditors", "2500", "D", "MG ROAD", " ", " ", " ", " ",
                                   " ", " ", " ", " ", " ", "27AAAPL", " ", " ", "ACCOUNT"}}));
    // Cleared for the next account, the group with the rest, the keyboard in its name
    // box: the next account is typed straight on.
    EXPECT_TRUE(loaded());
    EXPECT_EQ(f->TXTCNAME->text(), "");
    EXPECT_EQ(f->TXTAD1->text(), "");
    EXPECT_EQ(f->TXTGROUP->text(), "");
    ASSERT_TRUE(f->TXTCNAME->hasFocus());
    env.msgs.clear();
    typeNewAccount(QStringLiteral("KAMALA"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"ACCOUNT SAVED: KAMALA"});
    EXPECT_EQ(env.rows(AccountsEnv::yt("ACCOUNT"), {"NAME"}),
              (QList<QStringList>{{"D'SOUZA & SONS"}, {"KAMALA"}}));
    EXPECT_TRUE(f->TXTCNAME->hasFocus());
}

// The opening balance is read by its box's reader and handed down as a figure: a
// grouped or a large amount is stored exactly, what the box refuses stays in the box
// with the words naming it, never stored as 0 or clamped.
TEST_F(AccountMaster, TheOpeningBalanceIsStoredAsItsBoxReadsItOrRefusedAtTheBox)
{
    const struct
    {
        const char* typed;
        QString refusal; // empty: taken at Enter
        const char* stored; // after a refusal, what the clerk typed next ("1")
    } cases[] = {
        {"1,250", "", "1250"},
        {"99999999999", "", "99999999999"},
        {"12x", money::refusal("OPENING BALANCE", "12x"), "1"},
        {"-500", money::belowZeroRefusal("OPENING BALANCE", "-500"), "1"},
        {"0.125", money::beyondThePaisaRefusal("OPENING BALANCE", "0.125"), "1"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto* f = showActive<FRMACN>();
        const QString name = QStringLiteral("PARTY %1").arg(++n);
        ASSERT_TRUE(typeIntoFocus(name + QStringLiteral("\n\nsundry d\n")));
        ASSERT_TRUE(f->TXTOPBAL->hasFocus());
        env.msgs.clear();
        ASSERT_TRUE(typeIntoFocus(QLatin1String(c.typed) + QStringLiteral("\n")));
        if (!c.refusal.isEmpty()) {
            // The refused text stays selected in the box: the figure typed next replaces it.
            EXPECT_EQ(env.msgs.texts(), QStringList{c.refusal});
            ASSERT_TRUE(f->TXTOPBAL->hasFocus());
            EXPECT_EQ(f->TXTOPBAL->selectedText(), QLatin1String(c.typed));
            ASSERT_TRUE(typeIntoFocus(QStringLiteral("1\n")));
        }
        ASSERT_TRUE(typeIntoFocus(QString(14, QLatin1Char('\n'))));
        ASSERT_TRUE(QApplication::focusWidget() && QApplication::focusWidget()->objectName() == "Command1");
        pressEnter();
        settle();
        EXPECT_EQ(env.msgs.texts().value(env.msgs.texts().size() - 1), "ACCOUNT SAVED: " + name);
        EXPECT_EQ(env.rows(AccountsEnv::yt("ACCOUNT"), {"OP_BAL"}).value(n - 1), QStringList{c.stored});
    }
}

TEST_F(AccountMaster, TheNextAccountTakesTheGroupTypedForItNeverTheLastOnes)
{
    auto* f = showActive<FRMACN>();
    auto typeAccount = [&](const char* name, const char* group) {
        QTest::keyClicks(f->TXTCNAME, QLatin1String(name));
        pressEnter(f->TXTCNAME);
        pressEnter(f->TXTCODE);
        ASSERT_TRUE(f->TXTGROUP->hasFocus());
        QTest::keyClicks(f->TXTGROUP, QLatin1String(group));
        // Every letter was taken, none refused.
        EXPECT_EQ(f->TXTGROUP->text(), QLatin1String(group));
        pressEnter(f->TXTGROUP);
        ASSERT_TRUE(f->TXTOPBAL->hasFocus());
        QTest::mouseClick(f->Command1, Qt::LeftButton);
    };
    typeAccount("CASH", "cash");
    typeAccount("STATE BANK", "bank a");
    typeAccount("CAPITAL", "sundry c");
    EXPECT_EQ(env.msgs.texts(),
              (QStringList{"ACCOUNT SAVED: CASH", "ACCOUNT SAVED: STATE BANK", "ACCOUNT SAVED: CAPITAL"}));
    EXPECT_EQ(env.rows(AccountsEnv::yt("ACCOUNT"), {"NAME", "AC_GROUP", "ADC"}),
              (QList<QStringList>{{"CASH", "Cash in Hands", "D"},
                                  {"STATE BANK", "Bank Accounts", "D"},
                                  {"CAPITAL", "Sundry Creditors", "C"}}));
}

TEST_F(AccountMaster, AGroupTypedForAnOpenedAccountTakesTheMatchNotTheEntryAfterIt)
{
    env.exec(QStringLiteral("INSERT INTO GP (NAME, A_GROUP) VALUES ('Bank OD A/c', 'C')"));
    addAccount("RAMA");
    auto* f = forms().show<FRMACN>(HandOver{.name = "RAMA"});
    activate(f);
    // Enter past the name and the code.
    ASSERT_TRUE(typeIntoFocus("\n\n"));
    ASSERT_TRUE(f->TXTGROUP->hasFocus());
    // A key typed over the stored group starts a new search.
    QTest::keyClicks(f->TXTGROUP, "x");
    EXPECT_EQ(f->TXTGROUP->text(), "x");
    // Typed over the whole group selected, the letters start afresh.
    QTest::keyClick(f->TXTGROUP, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f->TXTGROUP, "bank");
    EXPECT_EQ(f->TXTGROUP->text(), "bank");
    pressEnter(f->TXTGROUP);
    ASSERT_TRUE(f->TXTOPBAL->hasFocus());
    EXPECT_EQ(f->TXTGROUP->text(), "Bank Accounts");
    EXPECT_EQ(f->TXTDC->text(), "D");

    // Leaving a shown list moves into it on the match, which Enter there takes.
    QTest::mouseClick(f->TXTGROUP, Qt::LeftButton);
    QTest::keyClick(f->TXTGROUP, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f->TXTGROUP, "bank o");
    QTest::keyClick(f->TXTGROUP, Qt::Key_Tab);
    ASSERT_TRUE(f->List1->hasFocus());
    EXPECT_EQ(f->List1->currentItem()->text(), "Bank OD A/c");
    pressEnter(f->List1);
    EXPECT_EQ(f->TXTGROUP->text(), "Bank OD A/c");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.rows(AccountsEnv::yt("ACCOUNT"), {"NAME", "AC_GROUP", "ADC"}),
              (QList<QStringList>{{"RAMA", "Bank OD A/c", "C"}}));
}

TEST_F(AccountMaster, ATypedOpeningBalanceIsReadWholeOrRefusedNamingWhatWasTyped)
{
    auto* f = showActive<FRMACN>();
    const struct
    {
        const char* typed;
        const char* stored; // nullptr: refused with `refusal`
        const char* refusal;
    } cases[] = {
        {"1,500", "1500", nullptr},
        {"1,50,000", "150000", nullptr},
        // Refused as Enter in the box refuses it, never stored as 0.
        {"-5", nullptr, "OPENING BALANCE CANNOT BE BELOW 0: \"-5\" WAS NOT TAKEN"},
        {"1e40", nullptr, "OPENING BALANCE \"1e40\" IS NOT AN AMOUNT THIS PROGRAM CAN HOLD"},
        {"12abc", nullptr, "OPENING BALANCE \"12abc\" IS NOT AN AMOUNT THIS PROGRAM CAN HOLD"},
    };
    int n = 0;
    for (const auto& c : cases) {
        env.msgs.clear();
        const QString name = QStringLiteral("ACCOUNT %1").arg(++n);
        typeOver(f->TXTCNAME, name);
        pressEnter(f->TXTCNAME);
        pressEnter(f->TXTCODE);
        QTest::keyClicks(f->TXTGROUP, "cash");
        pressEnter(f->TXTGROUP);
        QTest::keyClicks(f->TXTOPBAL, QLatin1String(c.typed));
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        const QString table = AccountsEnv::yt("ACCOUNT");
        const int rows = env.scalar("SELECT COUNT(*) FROM " + table + " WHERE NAME = ?", {name}).toInt();
        if (c.stored) {
            EXPECT_EQ(env.msgs.texts(), QStringList{"ACCOUNT SAVED: " + name}) << c.typed;
            ASSERT_EQ(rows, 1) << c.typed;
            EXPECT_EQ(env.scalar("SELECT OP_BAL FROM " + table + " WHERE NAME = ?", {name}).toString(),
                      QLatin1String(c.stored))
                << c.typed;
        } else {
            EXPECT_EQ(env.msgs.texts(), QStringList{QLatin1String(c.refusal)});
            EXPECT_EQ(rows, 0) << c.typed;
            EXPECT_TRUE(f->TXTOPBAL->hasFocus());
            f->CLEAR_FIELDS();
        }
    }
}

TEST_F(AccountMaster, OnlyASaveAfterAnF3HandsBackNeverAnEditOrAWordLeftByAClosedMaster)
{
    StubForms stubs;
    stubs.add<PurchaseStub>();
    addAccount("RAMA TRADERS");
    // F3 from the search box, then Esc: the master closes and the F3 is over; the
    // asking form comes back to the front with the keyboard, its list read afresh.
    auto* pick = forms().show<FRMAC_SEARC>(HandOver{.kind = masterkind::ACCOUNT});
    activate(pick);
    QTest::keyClicks(pick->txtname, "ram");
    QTest::keyClick(pick->txtname, Qt::Key_F3);
    auto* f = loaded();
    ASSERT_TRUE(f);
    activate(f);
    pressEsc(f->TXTCNAME);
    settle();
    // Nothing typed: it closes without a question, and the empty name box is not checked.
    EXPECT_EQ(env.msgs.texts(), QStringList());
    EXPECT_FALSE(loaded());
    EXPECT_TRUE(pick->isAncestorOf(QApplication::focusWidget()));
    // QUIT as well (its question taken with Yes).
    f = openedBy(CallerTag::PURCHASE);
    QTest::keyClicks(f->TXTCNAME, "NEW");
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    settle();
    EXPECT_FALSE(loaded());
    // Opened again from the menu, its new account goes to no form: it stays, cleared.
    env.msgs.clear();
    f = showActive<FRMACN>();
    typeNewAccount(QStringLiteral("WALK IN"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"ACCOUNT SAVED: WALK IN"});
    EXPECT_FALSE(forms().isLoaded(QStringLiteral("FRMPUR2")));
    EXPECT_EQ(loaded(), f);
    EXPECT_EQ(f->TXTCNAME->text(), "");
    f->Unload();
    settle();

    // The bill's F3 opened the master; MODIFY then opens it for an edit: the account goes
    // to no form.
    f = openedBy(CallerTag::PURCHASE);
    activate(pick);
    QTest::keyClicks(pick->txtname, "rama");
    pressEnter(pick->txtname);
    activate(f);
    ASSERT_EQ(f->openedName(), "RAMA TRADERS");
    // (Leaving the master's empty name box for MODIFY said so.)
    env.msgs.clear();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    settle();
    EXPECT_EQ(env.msgs.texts(), QStringList{"ACCOUNT SAVED: RAMA TRADERS"});
    EXPECT_FALSE(forms().isLoaded(QStringLiteral("FRMPUR2")));
    EXPECT_TRUE(loaded());
    EXPECT_EQ(f->TXTCNAME->text(), "");
}

// QUIT with a name typed asks as Esc does, and No keeps what was typed.
TEST_F(AccountMaster, QuitWithTypedWorkAsksAndNoKeepsIt)
{
    auto* f = showActive<FRMACN>();
    ASSERT_TRUE(typeIntoFocus("RAMA TRADERS"));
    env.answer(MessageBox::No);
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    settle();
    EXPECT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
    ASSERT_EQ(loaded(), f);
    EXPECT_EQ(f->TXTCNAME->text(), "RAMA TRADERS");
}

TEST_F(AccountMaster, ShownAgainForAnotherAccountWhileOpenItShowsThatAccount)
{
    addAccount("RAMA");
    addAccount("KAMALA");
    auto* f = showActive<FRMACN>();
    // MODIFY picks RAMA while the master stands open on an empty screen.
    auto* pick = forms().show<FRMAC_SEARC>(HandOver{.kind = masterkind::ACCOUNT});
    activate(pick);
    QTest::keyClicks(pick->txtname, "ram");
    pressEnter(pick->txtname);
    settle();
    ASSERT_EQ(forms().loaded(QStringLiteral("FRMACN")), f);
    EXPECT_EQ(f->TXTCNAME->text(), "RAMA");
    EXPECT_EQ(f->TXTAD1->text(), "MG ROAD");
    EXPECT_EQ(f->openedName(), "RAMA");

    // Unsaved changes are dropped only when the clerk says so.
    retype(f->TXTAD2, QStringLiteral("NEAR TEMPLE"));
    env.answer(MessageBox::No);
    activate(pick);
    forms().show(QStringLiteral("FRMACN"), HandOver{.name = "KAMALA"});
    settle();
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE ACCOUNT ON THE SCREEN IS NOT SAVED. OPEN KAMALA ?"});
    EXPECT_EQ(f->TXTCNAME->text(), "RAMA");
    EXPECT_EQ(f->TXTAD2->text(), "NEAR TEMPLE");
    EXPECT_EQ(f->openedName(), "RAMA");
}

TEST_F(AccountMaster, ANameAnotherAccountHasIsRefusedForANewAccountAndWhileEditing)
{
    addAccount("KAMALA");
    addAccount("RAMA");
    auto* f = showActive<FRMACN>();
    QTest::keyClicks(f->TXTCNAME, "kamala");
    pressEnter(f->TXTCNAME);
    EXPECT_EQ(env.msgs.texts(), QStringList{"NAME ALREADY EXIST"});
    EXPECT_TRUE(f->TXTCNAME->hasFocus());
    f->Unload();
    settle();

    env.msgs.clear();
    f = forms().show<FRMACN>(HandOver{.name = "RAMA"});
    activate(f);
    EXPECT_EQ(f->TXTCODE->text(), "7");
    EXPECT_EQ(f->TXTAD1->text(), "MG ROAD");
    EXPECT_EQ(f->TXTGROUP->text(), "Sundry Debtors");
    // Its own name passes; another account's would merge the two.
    pressEnter(f->TXTCNAME);
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    retype(f->TXTCNAME, QStringLiteral("KAMALA"));
    pressEnter(f->TXTCNAME);
    EXPECT_EQ(env.msgs.texts(), QStringList{"NAME ALREADY EXIST"});
}

TEST_F(AccountMaster, TheSaveHandsTheAccountToTheFormThatAskedOnlyWhenItWasStored)
{
    StubForms stubs;
    stubs.add<PurchaseStub>();
    auto* f = openedBy(CallerTag::PURCHASE);
    typeOver(f->TXTCNAME, QStringLiteral("NEW SUPPLIER"));
    typeOver(f->TXTLST, QStringLiteral("27XYZ"));
    typeOver(f->TXTAD2, QStringLiteral("PUNE"));
    // The year's account table cannot be written: nothing is handed back.
    env.exec("ALTER TABLE " + AccountsEnv::yt("ACCOUNT") + " RENAME TO GONE");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    ASSERT_EQ(env.msgs.shown.size(), 1u);
    EXPECT_TRUE(env.msgs.last().startsWith("ACCOUNT NOT SAVED: "));
    EXPECT_FALSE(forms().isLoaded(QStringLiteral("FRMPUR2")));
    EXPECT_TRUE(loaded());

    env.exec("ALTER TABLE GONE RENAME TO " + AccountsEnv::yt("ACCOUNT"));
    env.msgs.clear();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    settle();
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    auto* bill = static_cast<PurchaseStub*>(forms().loaded(QStringLiteral("FRMPUR2")));
    ASSERT_TRUE(bill);
    EXPECT_EQ(bill->taken, (QStringList{"NEW SUPPLIER", " ", "PUNE", " "}));
    EXPECT_EQ(bill->takenGstin, "27XYZ");
    EXPECT_FALSE(loaded());
    EXPECT_EQ(env.rows(AccountsEnv::yt("ACCOUNT"), {"NAME"}), (QList<QStringList>{{"NEW SUPPLIER"}}));
}

TEST_F(AccountMaster, ARenameFromTheScreenReachesTheLedgerAndAWordNoFormTakesHandsNothingBack)
{
    addAccount("RAMA");
    env.exec("INSERT INTO " + AccountsEnv::yt("LEDGER") + " (BILL_NO, NAME, ac_name1) VALUES (3, 'RAMA', 'CASH')");
    auto* f = forms().show<FRMACN>(HandOver{.name = "RAMA"});
    activate(f);
    retype(f->TXTCNAME, QStringLiteral("RAMA & CO"));
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"ACCOUNT SAVED: RAMA & CO"});
    EXPECT_EQ(env.rows(AccountsEnv::yt("LEDGER"), {"BILL_NO", "NAME", "ac_name1"}),
              (QList<QStringList>{{"3", "RAMA & CO", "CASH"}}));
    EXPECT_EQ(env.rows(AccountsEnv::yt("ACCOUNT"), {"NAME", "CODE", "ADD1"}),
              (QList<QStringList>{{"RAMA & CO", "7", "MG ROAD"}}));
    // Stays open as a new account.
    EXPECT_TRUE(loaded());
    EXPECT_EQ(f->openedName(), "");
    f->Unload();
    settle();

    // A word no form takes back by, the purchase bill's payment box's: no form gets it.
    StubForms stubs;
    stubs.add<PurchaseStub>();
    env.msgs.clear();
    f = openedBy(CallerTag::PUURCHASE_PAY);
    typeNewAccount(QStringLiteral("NEW SUPPLIER"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"ACCOUNT SAVED: NEW SUPPLIER"});
    EXPECT_FALSE(forms().isLoaded(QStringLiteral("FRMPUR2")));
    EXPECT_EQ(loaded(), f);
}

TEST_F(AccountMaster, DeleteGoesByTheStoredUserTypeAsksAndRefusesAnAccountWithPostings)
{
    addAccount("RAMA");
    addAccount("KAMALA");
    env.exec("INSERT INTO " + AccountsEnv::yt("LEDGER") + " (NAME) VALUES ('RAMA')");
    auto* f = forms().show<FRMACN>(HandOver{.name = "RAMA"});
    activate(f);
    // Signed in as an administrator whose type is no longer the super-administrator's.
    env.exec("UPDATE USM SET P_TYPE = 'ADM' WHERE USER_NAME = 'ADMIN'");
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{rights::refusalText(rights::Step::DeleteAccount, "ADM")});
    env.exec("UPDATE USM SET P_TYPE = 'SUADM' WHERE USER_NAME = 'ADMIN'");

    env.msgs.clear();
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(),
              (QStringList{"DELETE FEE RECEIPT\nACCOUNT RAMA\nGROUP Sundry Debtors\nOPENING BALANCE 100.00 DR",
                           "YOU CAN NOT DELETE ACCOUNT FIRST DELETE ALL TRANSACTION BY THIS ACCOUNT"}));

    env.msgs.clear();
    // KAMALA picked in MODIFY's search, which opens it for an edit.
    auto* pick = forms().show<FRMAC_SEARC>(HandOver{.kind = masterkind::ACCOUNT});
    activate(pick);
    QTest::keyClicks(pick->txtname, "kam");
    pressEnter(pick->txtname);
    settle();
    ASSERT_EQ(forms().loaded(QStringLiteral("FRMACN")), f);
    activate(f);
    ASSERT_EQ(f->TXTCNAME->text(), "KAMALA");
    env.answer(MessageBox::No);
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), "DELETE FEE RECEIPT\nACCOUNT KAMALA\nGROUP Sundry Debtors\nOPENING BALANCE 100.00 DR")
        << "the question names the account picked, not the one shown before";
    EXPECT_EQ(env.rows(AccountsEnv::yt("ACCOUNT"), {"NAME"}).size(), 2);
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), "ACCOUNT DELETED SUCCESSFULY");
    EXPECT_EQ(env.rows(AccountsEnv::yt("ACCOUNT"), {"NAME"}), (QList<QStringList>{{"RAMA"}}));
    env.answer(MessageBox::Yes);
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), "NOTHING DELETED: NO SUCH ACCOUNT");
}

TEST_F(AccountMaster, TheChainMovesOnWithEnterAndDownAndOnePressOfUpGoesBackTwoBoxes)
{
    auto* f = showActive<FRMACN>();
    // Up acts when it goes down in a box and again when it comes up in the box that
    // then holds the focus.
    auto up = [](QLineEdit* box) {
        QTest::keyPress(box, Qt::Key_Up);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Up);
    };
    QTest::keyClicks(f->TXTCNAME, "X");
    EXPECT_EQ(backColor(f->TXTCNAME), QColor(Qt::white));
    QTest::keyClick(f->TXTCNAME, Qt::Key_Down);
    EXPECT_EQ(backColor(f->TXTCODE), QColor(255, 100, 100));
    pressEnter(f->TXTCODE);
    ASSERT_TRUE(f->TXTGROUP->hasFocus());
    EXPECT_EQ(backColor(f->TXTGROUP), QColor(Qt::white));
    // Left empty while its list is hidden, the group box asks for a group.
    QTest::keyClick(f->TXTGROUP, Qt::Key_Tab);
    EXPECT_EQ(env.msgs.texts(), QStringList{"GROUP NAME IS BLANK"});
    EXPECT_TRUE(f->TXTGROUP->hasFocus());
    // Down on the hidden group list shows it where it stands, on its first group.
    QTest::keyClick(f->TXTGROUP, Qt::Key_Down);
    EXPECT_TRUE(f->List1->isVisible());
    EXPECT_EQ(f->List1->currentItem()->text(), "Bank Accounts");
    EXPECT_TRUE(f->TXTGROUP->hasFocus());
    pressEnter(f->TXTGROUP);
    pressEnter(f->TXTGROUP);
    ASSERT_TRUE(f->TXTOPBAL->hasFocus());
    for (QLineEdit* b : {f->TXTOPBAL, f->TXTDC, f->TXTAD1, f->TXTAD2})
        QTest::keyClick(b, Qt::Key_Down);
    ASSERT_TRUE(f->Txtad3->hasFocus());
    up(f->Txtad3);
    EXPECT_TRUE(f->TXTAD1->hasFocus());
    QTest::mouseClick(f->TXTOPBAL, Qt::LeftButton);
    up(f->TXTOPBAL);
    EXPECT_TRUE(f->TXTCNAME->hasFocus());
}

} // namespace

namespace {

// The OPD bill, which takes the new account of an F3 in a party name box.
class OpdStub : public Form, public AccountTaker
{
public:
    static constexpr const char* Name = "FRMNKOTO";
    OpdStub() : Form(QString::fromLatin1(Name), Kind::TopLevel) {}
    void takeNewAccount(const QString& name, const QStringList&, const QString&) override { taken << name; }
    QStringList taken;
};

// F3 in MODIFY's name box: the new account goes to the OPD bill and the master closes;
// back in the search box the list is read again (the new account in it) and the typing
// starts afresh.
TEST_F(AccountMaster, ANewAccountFromTheSearchBoxGoesToTheOpdBillAndTheListHasIt)
{
    StubForms stubs;
    stubs.add<OpdStub>();
    addAccount("RAMA");
    auto* pick = forms().show<FRMAC_SEARC>(HandOver{.kind = masterkind::ACCOUNT});
    activate(pick);
    ASSERT_TRUE(pick->txtname->hasFocus());
    ASSERT_TRUE(typeIntoFocus("ra"));
    QTest::keyClick(pick->txtname, Qt::Key_F3);
    FRMACN* f = loaded();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->handOver().caller, CallerTag::SALES);
    activate(f);
    typeNewAccount(QStringLiteral("NEW PATIENT"));
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join(", ").toStdString();
    EXPECT_FALSE(loaded());
    auto* opd = static_cast<OpdStub*>(forms().loaded(QStringLiteral("FRMNKOTO")));
    ASSERT_TRUE(opd);
    EXPECT_EQ(opd->taken, QStringList{"NEW PATIENT"});

    activate(pick);
    EXPECT_TRUE(pick->txtname->hasFocus());
    EXPECT_EQ(pick->txtname->text(), "");
    ASSERT_EQ(pick->wlist->count(), 2);
    EXPECT_EQ(pick->wlist->item(0)->text(), "NEW PATIENT");
    ASSERT_TRUE(typeIntoFocus("ne\n"));
    EXPECT_EQ(loaded()->openedName(), "NEW PATIENT");
}

// A stored opening balance of ten digits opens in the one money text, whole in its box.
TEST_F(AccountMaster, AStoredOpeningBalanceShowsInTheOneMoneyTextWhole)
{
    env.exec("INSERT INTO " + AccountsEnv::yt("ACCOUNT")
                 + " (NAME, CODE, AC_GROUP, OP_BAL, ADC, ENTRY_TY) VALUES ('RAMA', ' 7 ', 'Sundry Debtors', "
                   "1234567890.12, 'D', 'ACCOUNT')");
    showActive<FRMACN>();
    auto* pick = forms().show<FRMAC_SEARC>(HandOver{.kind = masterkind::ACCOUNT});
    activate(pick);
    QTest::keyClicks(pick->txtname, "ram");
    pressEnter(pick->txtname);
    settle();
    FRMACN* f = loaded();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->TXTOPBAL->text(), "1,23,45,67,890.12");
    EXPECT_TRUE(moneyshown::marked(f).contains("TXTOPBAL"));
    EXPECT_EQ(moneyshown::faults(f), QStringList());
}

} // namespace
