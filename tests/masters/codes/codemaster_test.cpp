// The code-and-name masters (charge categories, caste categories, payment types): one
// template configured per member, driven from the keyboard and the search.
#include "common/form/keys/callertag.h"
#include "masters/codes/codemaster.h"
#include "masters/frmfind.h"
#include "masters/mastersforms.h"
#include "../mastersenv.h"
#include "platform/forms/simplecombo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace {

// Opens each form against the working-year database that env supplies, acts on it with key presses
// and mouse clicks, then compares the boxes on screen, the message texts gathered in env.msgs and
// the rows read back by plain SQL. SetUp registers the forms before a test body shows one.
// Messages pile up across steps, so a test clears them before it compares the whole list, or looks
// only at the last one. Tests on a found row go through FRMFIND, which fills the code and name
// boxes of the master that asked.
class CodeMasters : public ::testing::Test
{
protected:
    void SetUp() override { registerMastersForms(); }
    // "code=name" of every row of the working year's table, by code.
    QStringList rows(const char* base, const char* code, const char* name) const
    {
        QStringList out;
        QSqlQuery q(env.db());
        // Table and column names cannot be bound as query values, so they are put into the text.
        // %1 stands twice: the code column is both the first field and the sort key.
        q.exec(QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %1").arg(code, name, YearEnv::yt(base)));
        while (q.next())
            out << q.value(0).toString() + "=" + q.value(1).toString();
        return out;
    }
    // GoogleTest builds a new fixture object for each test, so the gathered messages never carry
    // over from one test to the next.
    YearEnv env;
};

template <class T> T* openMaster() { return showActive<T>(); }

TEST_F(CodeMasters, EachMemberKeepsItsOwnTableCaptionLabelsAndSearchWord)
{
    struct Case
    {
        const char* form;
        const char* caption;
        const char* table;
        const char* label1;
        const char* label2;
        bool codeShown;
        CallerTag tag;
    };
    const Case cases[] = {
        {"FRMFC", "CHARGE MASTER", "FCAT", "CODE", "CHARGE CATEGORY", false, CallerTag::FRMFCAT},
        {"FRMCC", "CAST DETAILS ENTRY", "CCAT", "CAST CODE", "CAST CATEGORY", false, CallerTag::FRMCAT},
        {"frmuna", "PAYMENT TYPE MASTER", "SAMPS", "CODE", "PAYMENT TYPE", true, CallerTag::FRMUNM},
    };
    // A member added to the template without a row in cases stops the test here, before the loop
    // can pass without having tried it.
    ASSERT_EQ(CodeMaster::members().size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // Shown by name because the type changes with each row; the cast gives null for a form
        // that is not a CodeMaster, and the assertion then ends the test.
        auto* f = dynamic_cast<CodeMaster*>(forms().show(QLatin1String(c.form)));
        ASSERT_NE(f, nullptr);
        activate(f);
        EXPECT_EQ(f->windowTitle(), c.caption);
        EXPECT_EQ(f->table().base, c.table);
        EXPECT_TRUE(f->table().perYear);
        EXPECT_EQ(f->Label1->text(), c.label1);
        EXPECT_EQ(f->Label2->text(), c.label2);
        EXPECT_EQ(f->TXTCODE->isVisible(), c.codeShown);
        EXPECT_EQ(f->TXTCODE->text(), "1");
        // A hidden box cannot hold the focus, so the first box is the code where it shows and the
        // name where it does not.
        EXPECT_TRUE((c.codeShown ? f->TXTCODE : f->TXTNAME)->hasFocus());
        QTest::mouseClick(f->Command5, Qt::LeftButton);
        EXPECT_EQ(forms().loaded("FRMFIND")->handOver().caller, c.tag);
        // Closing the search in each round means that the FRMFIND found in the next round is the
        // one that member's own FIND opened.
        ASSERT_TRUE(closeWindow(forms().loaded("FRMFIND")));
        activate(f);
        // A row saved lands in that member's year table.
        retype(f->TXTNAME, QStringLiteral("ROW OF ") + c.table);
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        EXPECT_EQ(env.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + YearEnv::yt(c.table)).toInt(), 1);
        // The second label doubles as the noun of the message: for frmuna it reads "PAYMENT TYPE
        // SAVED: ROW OF SAMPS".
        EXPECT_EQ(env.msgs.texts(), QStringList{QLatin1String(c.label2) + QStringLiteral(" SAVED: ROW OF ") + c.table});
        env.msgs.clear();
    }
}

TEST_F(CodeMasters, ChargeCategorySaveFindUpdateDeleteThroughTheKeyboard)
{
    auto* f = openMaster<FRMFC>();
    QTest::keyClicks(f->TXTNAME, "GENERAL");
    pressEnter(f->TXTNAME);
    ASSERT_TRUE(f->Command1->hasFocus());
    pressEnter(f->Command1);
    // Typed without clearing the box first: this works only because the SAVE before it emptied the
    // name and put the focus back there. The apostrophe checks that a quote in a name reaches the
    // table unharmed.
    QTest::keyClicks(f->TXTNAME, "O'BRIEN FUND");
    pressEnter(f->TXTNAME);
    pressEnter(f->Command1);
    EXPECT_EQ(rows("FCAT", "FC_no", "FC_NAME"), (QStringList{"1=GENERAL", "2=O'BRIEN FUND"}));
    EXPECT_EQ(f->TXTCODE->text(), "3");
    EXPECT_TRUE(f->TXTNAME->hasFocus());
    EXPECT_EQ(env.msgs.texts(),
              (QStringList{"CHARGE CATEGORY SAVED: GENERAL", "CHARGE CATEGORY SAVED: O'BRIEN FUND"}));
    env.msgs.clear();

    // A name the table holds, in any letter case, is refused and nothing is written.
    QTest::keyClicks(f->TXTNAME, "general");
    pressEnter(f->TXTNAME);
    pressEnter(f->Command1);
    EXPECT_EQ(env.msgs.texts(), QStringList{"BRAND NAME ALREADY EXSIST"});
    EXPECT_EQ(f->TXTNAME->text(), "general");
    // The refused SAVE used up no code: rows 1 and 2 exist, so 3 is still proposed.
    EXPECT_EQ(f->TXTCODE->text(), "3");

    // UPDATE without a FIND acts on the proposed code, which no row has.
    retype(f->TXTNAME, "PRIVATE");
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), MasterForm::NothingUpdated);

    // FIND hands a row back; UPDATE renames it, but not to another row's name: the
    // refusal writes nothing and keeps the screen.
    QTest::mouseClick(f->Command5, Qt::LeftButton);
    auto* find = static_cast<FRMFIND*>(forms().loaded("FRMFIND"));
    ASSERT_NE(find, nullptr);
    ASSERT_EQ(find->CmbFind->list()->count(), 2);
    clickEntry(find->CmbFind->list(), 1);
    EXPECT_EQ(f->TXTCODE->text(), "2");
    EXPECT_EQ(f->TXTNAME->text(), "O'BRIEN FUND");
    retype(f->TXTNAME, "GENERAL");
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), "BRAND NAME ALREADY EXSIST");
    EXPECT_EQ(rows("FCAT", "FC_no", "FC_NAME"), (QStringList{"1=GENERAL", "2=O'BRIEN FUND"}));
    EXPECT_EQ(f->TXTCODE->text(), "2");
    retype(f->TXTNAME, "O'BRIEN TRUST");
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), "DATA UPDATED");
    EXPECT_EQ(rows("FCAT", "FC_no", "FC_NAME"), (QStringList{"1=GENERAL", "2=O'BRIEN TRUST"}));
    // A successful UPDATE leaves the found row: the code goes from 2 back to the proposed 3 and
    // the name is emptied, ready for a new entry.
    EXPECT_EQ(f->TXTCODE->text(), "3");
    EXPECT_TRUE(f->TXTNAME->text().isEmpty());

    // A pick hands its row back; DELETE removes it at once.
    QTest::mouseClick(f->Command5, Qt::LeftButton);
    // The pointer from the first FIND is used again, which relies on a pick hiding the search
    // without unloading it.
    clickEntry(find->CmbFind->list(), 0);
    ASSERT_EQ(f->TXTCODE->text(), "1");
    activate(f);
    QTest::mouseClick(f->TXTNAME, Qt::LeftButton);
    // Each Tab goes to whichever widget has the focus by then, since the one before has moved it.
    // The click on the name box fixes the starting point, and the third Tab lands on DELETE.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(f->Command3->hasFocus());
    pressEnter(f->Command3);
    EXPECT_EQ(env.msgs.last(), "DATA DELETED");
    EXPECT_EQ(rows("FCAT", "FC_no", "FC_NAME"), QStringList{"2=O'BRIEN TRUST"});
    // With row 1 gone and row 2 left, the proposal is one past the highest code, 2 + 1 = 3; the
    // gap at 1 is not filled.
    EXPECT_EQ(f->TXTCODE->text(), "3");
}

TEST_F(CodeMasters, AnEmptyNameIsOneBlankForChargeCategoriesAndRefusedByTheOthers)
{
    auto* fc = openMaster<FRMFC>();
    QTest::mouseClick(fc->Command1, Qt::LeftButton);
    // The stored name is a single blank, not an empty string, hence the space after the equals
    // sign.
    EXPECT_EQ(rows("FCAT", "FC_no", "FC_NAME"), QStringList{"1= "});
    QTest::mouseClick(fc->Command1, Qt::LeftButton);
    // The second SAVE fails because the blank from the first now counts as a name the table holds.
    // The saved message ends after its colon and space, as nothing was typed.
    EXPECT_EQ(env.msgs.texts(), (QStringList{"CHARGE CATEGORY SAVED: ", "BRAND NAME ALREADY EXSIST"}));

    env.msgs.clear();
    // One row is put in beforehand so that the last check can tell whether a refused SAVE, UPDATE
    // or DELETE touched the table.
    env.exec("INSERT INTO " + YearEnv::yt("CCAT") + " VALUES (1, 'OBC')");
    auto* cc = openMaster<FRMCC>();
    for (QPushButton* b : {cc->Command1, cc->Command2, cc->Command3})
        QTest::mouseClick(b, Qt::LeftButton);
    // Three equal texts, one for each button pressed.
    EXPECT_EQ(env.msgs.texts(), QStringList(3, "Waiter Name is Empty"));
    EXPECT_EQ(rows("CCAT", "CC_NO", "CC_NAME"), QStringList{"1=OBC"});
}

TEST_F(CodeMasters, PaymentTypeCodeBoxLoadsByCodeAndSaysErrorForNoNumber)
{
    env.exec("INSERT INTO " + YearEnv::yt("SAMPS") + " VALUES (4, 'CASH')");
    auto* f = openMaster<frmuna>();
    // The only row has code 4, so 5 is proposed.
    EXPECT_EQ(f->TXTCODE->text(), "5");
    ASSERT_TRUE(f->TXTCODE->hasFocus());
    EXPECT_EQ(f->TXTCODE->selectedText(), "5") << "a code typed replaces the proposed one";
    retype(f->TXTCODE, "4");
    pressEnter(f->TXTCODE);
    EXPECT_EQ(f->TXTNAME->text(), "CASH");
    retype(f->TXTCODE, "9");
    pressEnter(f->TXTCODE);
    // No row has code 9, so the name CASH left by the lookup of 4 is cleared. This happens
    // silently: the message list compared below holds nothing but the refusal of "4a".
    EXPECT_TRUE(f->TXTNAME->text().isEmpty());

    retype(f->TXTCODE, "4a");
    pressEnter(f->TXTCODE);
    // The refusal names its box and keeps the keyboard there.
    EXPECT_EQ(env.msgs.texts(), QStringList{"CODE \"4a\" IS NOT A CODE: A CODE IS A NUMBER, AND THE NAME GOES IN PAYMENT TYPE"});
    EXPECT_TRUE(f->TXTCODE->hasFocus());
    // A click on the name box leaves the keyboard on the refused code; SAVE refuses it too.
    QTest::mouseClick(f->TXTNAME, Qt::LeftButton);
    EXPECT_TRUE(f->TXTCODE->hasFocus());
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), "CODE \"4a\" IS NOT A CODE: A CODE IS A NUMBER, AND THE NAME GOES IN PAYMENT TYPE");
    // Still only CASH: the refused SAVE wrote nothing.
    EXPECT_EQ(env.count(schema::yearName(YearEnv::Year, "SAMPS")), 1);

    // A typed code another row has is the user's: a second row with that code.
    retype(f->TXTCODE, "4");
    pressEnter(f->TXTCODE);
    retype(f->TXTNAME, "CARD");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    // CASH and CARD now share code 4: SAVE keeps a typed code as given and does not move it to a
    // free number.
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM " + YearEnv::yt("SAMPS") + " WHERE UN_NO = 4").toInt(), 2);
}

} // namespace
