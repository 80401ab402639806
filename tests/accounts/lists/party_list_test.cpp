// The sundry debtor and creditor lists: the balance rule (the opening on its side, every
// ledger row of the name), the rows a list leaves out, TOTAL and END; the debtor list's
// ticks, its SEND to a gateway on 127.0.0.1 (exact bodies, a refusal midway, nothing
// ticked) and its language box; the creditor list's workbook cells.
#include "accounts/accountsforms.h"
#include "accounts/lists/frmcbt_list2.h"
#include "accounts/lists/frmdbt_list.h"
#include "accounts/lists/party_balances.h"
#include "../accountsenv.h"
#include "common/reportform/reportgrid.h"
#include "db/database.h"
#include "formdriver.h"
#include "localgateway.h"
#include "platform/forms/formregistry.h"
#include "workingyear.h"
#include "xlsxreader.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

// Seeds accounts and ledger postings into one year's tables by SQL, then checks the sundry lists
// on two levels: the table that partyList returns as a value, and the two screens driven by key
// and mouse events. PartyLists owns the environment and the seeding helpers. DebtorList builds on
// it and opens the debtor screen over a fixed set of debtors, so its tests speak of entries 0, 1
// and 2. Sends end in a LocalGateway that keeps each request, and message boxes are collected in
// env.msgs, so a test compares both with exact texts.
class PartyLists : public ::testing::Test
{
protected:
    using Party = partybalances::Party;

    void SetUp() override { registerAccountsForms(); }
    // The forms go before env does, as members are destroyed only after TearDown.
    void TearDown() override { forms().unloadAll(); }

    // An opening or mobile left out is bound as an invalid QVariant, and the side then stays an
    // empty string. All values are bound, so a quote in a name such as O'Brien needs no escaping.
    void account(const QString& name, const char* group, const QVariant& opening = {}, const char* side = "",
                 const QVariant& mobile = {})
    {
        env.exec("INSERT INTO " + AccountsEnv::yt("ACCOUNT") + " (NAME, AC_GROUP, OP_BAL, ADC, MOBILE) VALUES (?, ?, ?, ?, ?)",
                 {name, QLatin1String(group), opening, QLatin1String(side), mobile});
    }
    // A posting of the year; `date` empty: a row without a date. Its other side goes to
    // CASH, which is no party.
    void post(const QString& name, double debit, double credit, const char* date = "2025-06-01")
    {
        const QVariant day = *date ? QVariant(QLatin1String(date)) : QVariant();
        // The CASH row takes the same two figures swapped, so each posting keeps the ledger in
        // balance.
        env.exec("INSERT INTO " + AccountsEnv::yt("LEDGER")
                     + " (NAME, DEBIT, CREDIT, LRDATE) VALUES (?, ?, ?, ?), ('CASH', ?, ?, ?)",
                 {name, debit, credit, day, credit, debit, day});
    }
    // Returns a value, so a gtest ASSERT, which returns void, cannot stand here. After a failure
    // the empty list makes the caller's comparison fail as well.
    QList<QStringList> cells(Party party)
    {
        const auto list = partybalances::partyList(env.db(), AccountsEnv::Year, party);
        EXPECT_TRUE(list.ok()) << (list.ok() ? "" : list.error().toStdString());
        return list.ok() ? list->table.cells() : QList<QStringList>{};
    }

    // Debtors of every kind the rule tells apart, each named after what it shows.
    void debtorsFixture()
    {
        // 1000 opening + 500 debit - 300 credit leaves 1,200.00 Dr.
        account("A Opening D", "Sundry Debtors", 1000, "D", "98300 11111");
        post("A Opening D", 500, 300);
        // A credit opening counts against him: 500 - 200 leaves 300.00 Dr.
        account("B Opening C", "Sundry Debtors", 200, "C");
        post("B Opening C", 500, 0);
        // 400 on both sides: equal totals give no row.
        account("C Settled", "Sundry Debtors", 400, "D");
        post("C Settled", 0, 400);
        // No opening at all: 100 - 250.50 is 150.50 on the credit side.
        account("D In Credit", "Sundry Debtors");
        post("D In Credit", 100, 250.5);
        // The side is matched by case: a small d puts the 99 on neither side, so the account comes
        // out even and gets no row.
        account("E Small d side", "Sundry Debtors", 99, "d");
        // The spaces around the mobile are kept in the list but are gone from the number that is
        // sent.
        account("F O'Brien", "Sundry Debtors", {}, "", " 9000000006 ");
        post("F O'Brien", 1250.25, 0);
        // Differs in case and has no date, yet belongs to the same debtor: 1250.25 + 0.25 =
        // 1,250.50.
        post("f o'brien", 0.25, 0, "");
        // The group decides, not the balance: 5000 on the debit side still does not make him a
        // debtor.
        account("G Creditor", "Sundry Creditors", 5000, "D");
    }

    AccountsEnv env;
};

namespace {

// The fifth cell, the debtor list's MESSAGE (Y) column, is empty in each row the lists return.
QStringList partyLine(const char* name, const char* mobile, const char* amount, const char* side)
{
    return {QLatin1String(name), QLatin1String(mobile), QLatin1String(amount), QLatin1String(side), QString()};
}
const QStringList PartyBlank(5, QString());

} // namespace

TEST_F(PartyLists, DebtorsOweWhenDebitsExceedCreditsAndThoseOwedBackFollowThem)
{
    debtorsFixture();
    // The total nets both parts: 1200 + 300 + 1250.50 - 150.50 = 2,600.00 Dr.
    EXPECT_EQ(cells(Party::Debtors), (QList<QStringList>{
                                         partyLine("A Opening D", "98300 11111", "1,200.00", "Dr."),
                                         partyLine("B Opening C", "", "300.00", "Dr."),
                                         partyLine("F O'Brien", " 9000000006 ", "1,250.50", "Dr."),
                                         // Owed back to him: listed after those who owe.
                                         partyLine("D In Credit", "", "150.50", "Cr."),
                                         PartyBlank,
                                         PartyBlank,
                                         // What the group owes: those who owe less the one owed back.
                                         partyLine("TOTAL", "", "2,600.00", "Dr."),
                                         partyLine("END", "", "", ""),
                                     }));
    const auto list = partybalances::partyList(env.db(), AccountsEnv::Year, Party::Debtors);
    ASSERT_TRUE(list.ok());
    // The count of those who owe leaves out the one owed back, who is counted apart. The screen
    // has as many tick entries as this first count.
    EXPECT_EQ(list->listed, 3);
    EXPECT_EQ(list->owedBack, 1);
    EXPECT_EQ(list->table.headings, (QStringList{"NAME", "MOBILE NO", "AMOUNT", "Dr./Cr.", "MESSAGE (Y)"}));
    // Three who owe, one owed back and two blanks fill rows 0 to 5, so TOTAL is row 6.
    EXPECT_EQ(list->table.rows[6].kind, reporttable::RowKind::Total);
}

TEST_F(PartyLists, CreditorsOnEitherSideNetIntoTotalAndEqualTotalsAreLeftOut)
{
    // No opening and a debit of 500: a creditor on the debit side. He stands first here, whereas
    // the debtor list moves those on the opposite side behind the others.
    account("Advance Paid", "Sundry Creditors", {}, "");
    post("Advance Paid", 500, 0);
    // 2000 opening + 500 credit - 1000 debit leaves 1,500.00 Cr.; less the 500.00 Dr. above, the
    // TOTAL is 1,000.00 Cr.
    account("Supplier", "Sundry Creditors", 2000, "C", "9000000002");
    post("Supplier", 1000, 500);
    account("Settled", "Sundry Creditors", 300, "C");
    post("Settled", 300, 0);
    account("Debtor", "Sundry Debtors", 700, "D");
    EXPECT_EQ(cells(Party::Creditors), (QList<QStringList>{
                                           partyLine("Advance Paid", "", "500.00", "Dr."),
                                           partyLine("Supplier", "9000000002", "1,500.00", "Cr."),
                                           PartyBlank,
                                           PartyBlank,
                                           partyLine("TOTAL", "", "1,000.00", "Cr."),
                                           partyLine("END", "", "", ""),
                                       }));
    const auto list = partybalances::partyList(env.db(), AccountsEnv::Year, Party::Creditors);
    ASSERT_TRUE(list.ok());
    // Compared to the letter: NAME ends in a space here, unlike the debtor heading, and the fifth
    // heading is empty.
    EXPECT_EQ(list->table.headings, (QStringList{"NAME ", "MOBILE NO", "AMOUNT", "Dr./Cr.", ""}));
}

TEST_F(PartyLists, AnEmptyGroupShowsTotalZeroInRowThreeAndEndInRowFour)
{
    // The two blank rows stand even with no party above them, and a total of zero carries neither
    // Dr. nor Cr.
    for (Party party : {Party::Debtors, Party::Creditors})
        EXPECT_EQ(cells(party), (QList<QStringList>{PartyBlank, PartyBlank, partyLine("TOTAL", "", "0.00", ""), partyLine("END", "", "", "")}));
}

TEST_F(PartyLists, AYearWithoutItsTablesFailsSaying)
{
    // The failure comes back in the result. An empty list instead would read as a year in which
    // nobody owes.
    const auto list = partybalances::partyList(env.db(), 9, Party::Debtors);
    EXPECT_FALSE(list.ok());
}

// The debtor list screen over the fixture: three listed debtors.
class DebtorList : public PartyLists
{
protected:
    // The order matters: the forms are registered before one is shown, and the debtors are stored
    // before the screen opens so that its lists hold them.
    void SetUp() override
    {
        PartyLists::SetUp();
        debtorsFixture();
        f = showActive<FRMDBT_LIST>();
    }
    // Sets the check state directly, without the mouse, so a test can start from any pattern of
    // ticks.
    void tick(std::initializer_list<int> entries)
    {
        for (int i : entries)
            f->List1->item(i)->setCheckState(Qt::Checked);
    }
    QStringList ticks() const
    {
        QStringList out;
        for (int i = 0; i < f->List1->count(); ++i)
            out << (f->List1->item(i)->checkState() == Qt::Checked ? "x" : "-");
        return out;
    }
    // Points to a form kept by the registry. A test that calls unloadAll must show the form again
    // and set this anew before using it.
    FRMDBT_LIST* f = nullptr;
};

TEST_F(DebtorList, EachNameEntryPairsWithItsGridRowAndSelectAllInvertsTheTicks)
{
    EXPECT_EQ(f->windowTitle(), "SUNDRY DEBTOR LIST");
    EXPECT_EQ(f->TXT_MSG->text(), "Dear Customer your Total Outstanding amount is Rs. ");
    EXPECT_EQ(f->TXT_FNT->text(), "ENGLISH");
    EXPECT_EQ(f->focusWidget(), f->Command4);
    ASSERT_EQ(f->List1->count(), 3);
    ASSERT_EQ(f->MF3->rowCount(), 8) << "the three who owe, the one owed back, two blanks, TOTAL and END";
    // Entry i is grid row i because those who owe come first. The debtor owed back has a grid row
    // but no entry, so he cannot be ticked.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f->List1->item(i)->text(), f->MF3->text(i, 0)) << i;

    QTest::keyClick(f->Command4, Qt::Key_Return);
    EXPECT_EQ(ticks(), (QStringList{"x", "x", "x"}));
    QTest::mouseClick(f->Command4, Qt::LeftButton);
    EXPECT_EQ(ticks(), (QStringList{"-", "-", "-"}));
    // One tick among three tells inverting from ticking all: - x - becomes x - x.
    tick({1});
    QTest::mouseClick(f->Command4, Qt::LeftButton);
    EXPECT_EQ(ticks(), (QStringList{"x", "-", "x"}));
}

TEST_F(DebtorList, SendEncodesEveryFieldAndPraisesOnlyWhenEveryTickedDebtorWent)
{
    LocalGateway gateway(200, "3561726b");
    LocalGateway::install(gateway.address(), "K3y0fTheGatewayAccount0001");
    retype(f->TXT_MSG, "A&B 100% +tax ");
    // No key renames a list row: the send must read the stored debtor, not the row's text.
    f->List1->item(0)->setText("renamed in the list only");
    // Entries 0 and 2 are A Opening D and F O'Brien, so two requests are expected, in list order.
    tick({0, 2});
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    // In the fields & becomes %26, % becomes %25, + becomes %2B and a space becomes +. The number
    // gets 91 in front and a comma behind; its outer spaces go, an inner one stays. The amount
    // follows the message without grouping or closing zeros and ends in /=, so 1,250.50 is sent as
    // 1250%2E5%2F%3D.
    EXPECT_EQ(gateway.bodies(),
              (QList<QByteArray>{"authkey=K3y0fTheGatewayAccount0001&mobiles=9198300+11111%2C"
                                 "&message=A%26B+100%25+%2Btax+1200%2F%3D&sender=&route=4",
                                 "authkey=K3y0fTheGatewayAccount0001&mobiles=919000000006%2C"
                                 "&message=A%26B+100%25+%2Btax+1250%2E5%2F%3D&sender=&route=4"}));
    EXPECT_EQ(gateway.last().requestLine, "POST /api/sendhttp.php? HTTP/1.1");
    // One message for the whole run, not one for each debtor.
    EXPECT_EQ(env.msgs.texts(), QStringList{" MESSAGE SEND SUCCESSFULLY"});
}

TEST_F(DebtorList, AnAmpersandInAMobileStaysInsideTheMobilesField)
{
    // Sent raw, this text would end the mobiles field at the & and add a second route field to the
    // body.
    env.exec("UPDATE " + AccountsEnv::yt("ACCOUNT") + " SET MOBILE = '98&route=9' WHERE NAME = 'B Opening C'");
    // SetUp opened the screen before the mobile was changed, so it is closed and opened again over
    // the new value.
    forms().unloadAll();
    f = showActive<FRMDBT_LIST>();
    LocalGateway gateway;
    LocalGateway::install(gateway.address(), "KEY");
    tick({1});
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(gateway.bodies(),
              (QList<QByteArray>{"authkey=KEY&mobiles=9198%26route%3D9%2C&message=Dear+Customer+your+Total+"
                                 "Outstanding+amount+is+Rs%2E+300%2F%3D&sender=&route=4"}));
}

TEST_F(DebtorList, ARefusalMidwayStopsTheRunAndSaysWhyWithoutPraise)
{
    LocalGateway gateway;
    // Replies are given in order: the first debtor is accepted, the second refused. All three are
    // ticked, so two requests in the end show that the third was not tried.
    gateway.script = {{200, "id-1"}, {403, "no credits left"}};
    LocalGateway::install(gateway.address(), "KEY");
    QTest::mouseClick(f->Command4, Qt::LeftButton);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    ASSERT_EQ(gateway.requests.size(), 2);
    // The second debtor, B Opening C, has no mobile, so his field holds just the prefix and the
    // comma. That tells his request from the others.
    EXPECT_TRUE(gateway.requests[1].body.contains("mobiles=91%2C&")) << gateway.requests[1].body.toStdString();
    EXPECT_EQ(env.msgs.texts(), QStringList{"ERROR the gateway refused the message (HTTP 403): no credits left"});
}

TEST_F(DebtorList, AMessageInAScriptTheGatewayCannotCarryIsRefusedBeforeAnyDebtorGetsIt)
{
    LocalGateway gateway;
    LocalGateway::install(gateway.address(), "KEY");
    // Devanagari comes through the input method, as a clerk's keyboard gives it.
    retype(f->TXT_MSG, "");
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("बकाया Rs. "));
    QApplication::sendEvent(f->TXT_MSG, &typed);
    // Makes sure the text really reached the box; without this the refusal below could be about
    // something else.
    ASSERT_EQ(f->TXT_MSG->text(), QStringLiteral("बकाया Rs. "));
    tick({0, 2});
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_TRUE(gateway.requests.isEmpty());
    // Names each such character once, in the order typed: the vowel sign that occurs twice in the
    // word appears a single time, and the Latin "Rs. " is not named.
    EXPECT_EQ(env.msgs.texts(),
              QStringList{"ERROR the message holds characters the SMS gateway cannot carry (बकाय): nothing was sent"});
}

TEST_F(DebtorList, NothingTickedSendsNothingAndSaysSo)
{
    LocalGateway gateway;
    // The gateway is installed although nothing should reach it: a request sent by mistake would
    // be recorded and fail the test.
    LocalGateway::install(gateway.address(), "KEY");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_TRUE(gateway.requests.isEmpty());
    EXPECT_EQ(env.msgs.texts(), QStringList{"NO DEBTOR SELECTED"});
}

TEST_F(DebtorList, TheLanguageBoxChangesOnlyTheMessageFont)
{
    // With the box empty, Enter opens the language list on its first line but leaves the keyboard
    // in the box.
    retype(f->TXT_FNT, "");
    pressEnter(f->TXT_FNT);
    ASSERT_TRUE(f->FN_LIST->isVisible());
    EXPECT_EQ(f->FN_LIST->currentRow(), 0);
    EXPECT_EQ(f->focusWidget(), f->TXT_FNT);
    // A click on the list's first line, then Down.
    QTest::mouseClick(f->FN_LIST->viewport(), Qt::LeftButton, {}, f->FN_LIST->visualItemRect(f->FN_LIST->item(0)).center());
    QTest::keyClick(f->FN_LIST, Qt::Key_Down);
    pressEnter(f->FN_LIST);
    EXPECT_FALSE(f->FN_LIST->isVisible());
    EXPECT_EQ(f->TXT_FNT->text(), "HINDI");
    EXPECT_EQ(f->focusWidget(), f->TXT_FNT);

    struct Case
    {
        const char* typed;
        const char* font;
    };
    // Only the exact word ENGLISH gives TIMES NEW ROMAN; the same word in small letters gets
    // KUNDLI, as HINDI does. family() returns the name that was asked for, so the fonts need not
    // be installed.
    for (const Case& c : {Case{"HINDI", "KUNDLI"}, Case{"ENGLISH", "TIMES NEW ROMAN"}, Case{"english", "KUNDLI"}}) {
        retype(f->TXT_FNT, c.typed);
        pressEnter(f->TXT_FNT);
        EXPECT_EQ(f->TXT_MSG->font().family(), c.font) << c.typed;
        EXPECT_EQ(f->focusWidget(), f->TXT_MSG) << c.typed;
    }
    // Changing the font has left the words of the message alone.
    EXPECT_EQ(f->TXT_MSG->text(), FRMDBT_LIST::DefaultMessage);

    // Enter in the message moves on to SEND; CLEAR MESSAGE BOX empties it and goes back.
    pressEnter(f->TXT_MSG);
    EXPECT_EQ(f->focusWidget(), f->Command1);
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    EXPECT_TRUE(f->TXT_MSG->text().isEmpty());
    EXPECT_EQ(f->focusWidget(), f->TXT_MSG);
}

TEST_F(PartyLists, TheCreditorWorkbookHoldsTheFirmTheTitleAndTheGridUpToEnd)
{
    // The firm's name in cell C2 comes from the year record, so it is stored before the workbook
    // is made.
    storeInYearRecord({{"COMP_N", "CITY CARE HOSPITAL"}});
    // The padding is trimmed and one space put in front, so cell A7 reads " Padded Supplier".
    account("  Padded Supplier ", "Sundry Creditors", 2000, "C", "9000000002");
    auto* f = showActive<FRMCBT_LIST2>();
    EXPECT_EQ(f->windowTitle(), "SUNDRY CREDITOR LIST");
    EXPECT_EQ(f->Label1->text(), "SUNDRY CREDITORS");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    ASSERT_EQ(TestEnv::launches().opened.size(), 1);
    EXPECT_TRUE(TestEnv::launches().opened.first().contains("AS21"));
    const auto sheet = readFirstSheet(TestEnv::launches().opened.first());
    // The headings stand in sheet row 6 and the first grid row in row 7, so the two blanks are
    // rows 8 and 9 and TOTAL is row 10. Amounts are read back as 2000, without the grid's comma
    // and decimals.
    const QHash<QString, QString> expected{
        {"C2", "CITY CARE HOSPITAL"}, {"C3", "LIST OF SUNDRY CREDITORS "}, {"A6", " NAME"}, {"B6", "MOBILE NO"},
        {"C6", "AMOUNT"},             {"D6", "Dr./Cr."},                    {"A7", " Padded Supplier"},
        {"B7", "9000000002"},         {"C7", "2000"},                       {"D7", "Cr."},
        {"A8", " "},                  {"A9", " "},                          {"A10", " TOTAL"},
        {"C10", "2000"},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(sheet.value(it.key()), it.value()) << it.key().toStdString();
    // END would be row 11; the export stops before it.
    EXPECT_FALSE(sheet.contains("A11"));
}
