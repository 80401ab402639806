// The department master: departments typed and saved from the keyboard, loaded by
// code, found and changed, with the hidden marks and group boxes carried along.
#include "common/form/keys/callertag.h"
#include "db/tx.h"
#include "masters/hospital/department_store.h"
#include "masters/hospital/frmexa.h"
#include "masters/frmfind.h"
#include "masters/mastersforms.h"
#include "../mastersenv.h"
#include "platform/forms/simplecombo.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

class DepartmentMaster : public ::testing::Test
{
protected:
    void SetUp() override { registerMastersForms(); }
    // Every department, whole, by code.
    QList<QVariantList> departments() const
    {
        QList<QVariantList> out;
        QSqlQuery q(env.db());
        q.exec("SELECT WT_NO, WT_NAME, DMARKS, PRIM_GP, UND_GP FROM WTM ORDER BY WT_NO, rowid");
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < 5; ++i)
                row << q.value(i);
            out << row;
        }
        return out;
    }
    YearEnv env;
};

TEST_F(DepartmentMaster, TypedAndSavedFromTheKeyboardThenLoadedByCodeAndUpdated)
{
    env.exec("DELETE FROM WTM");
    auto* f = showActive<FRMEXA>();
    EXPECT_EQ(f->windowTitle(), "DEPT. MASTER");
    EXPECT_EQ(f->TXTCODE->text(), "1");
    ASSERT_TRUE(f->TXTCODE->hasFocus());
    // TOTAL MARKS, an exam's most marks on the report card, is typed after the name.
    EXPECT_TRUE(f->TXTMARKS->isVisible());

    pressEnter(f->TXTCODE);
    ASSERT_TRUE(f->TXTNAME->hasFocus());
    QTest::keyClicks(f->TXTNAME, "CARDIOLOGY");
    pressEnter(f->TXTNAME);
    ASSERT_TRUE(f->TXTMARKS->hasFocus());
    // Marks that are no number are refused at the box; a 50-mark test is taken.
    ASSERT_TRUE(typeIntoFocus("5O\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"TOTAL MARKS \"5O\" IS NOT A NUMBER"});
    ASSERT_TRUE(f->TXTMARKS->hasFocus());
    env.msgs.clear();
    retype(f->TXTMARKS, "50");
    pressEnter(f->TXTMARKS);
    ASSERT_TRUE(f->Command1->hasFocus());
    pressEnter(f->Command1);
    EXPECT_EQ(departments(), (QList<QVariantList>{{1, "CARDIOLOGY", 50.0, "Y", " "}}));
    EXPECT_EQ(f->TXTCODE->text(), "2");
    EXPECT_TRUE(f->TXTNAME->hasFocus());
    EXPECT_EQ(env.msgs.texts(), QStringList{"DEPT NAME SAVED: CARDIOLOGY"});
    env.msgs.clear();

    // A department under another, with marks, loaded by its code: SAVE of a new code
    // takes its groups over; UPDATE writes them back unchanged.
    env.exec("INSERT INTO WTM VALUES (7, 'ECHO', 40, 'N', 'CARDIOLOGY')");
    retype(f->TXTCODE, "7");
    pressEnter(f->TXTCODE);
    EXPECT_EQ(f->TXTNAME->text(), "ECHO");
    EXPECT_EQ(f->TXTMARKS->text(), "40");
    retype(f->TXTNAME, "ECHO LAB");
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DATA UPDATED"});
    EXPECT_EQ(departments().last(), (QVariantList{7, "ECHO LAB", 40.0, "N", "CARDIOLOGY"}));
    EXPECT_EQ(f->TXTCODE->text(), "8");
    QTest::mouseClick(f->TXTNAME, Qt::LeftButton);
    QTest::keyClicks(f->TXTNAME, "TMT");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(departments().last(), (QVariantList{8, "TMT", 0.0, "N", "CARDIOLOGY"}));
    EXPECT_EQ(env.msgs.last(), "DEPT NAME SAVED: TMT");
    env.msgs.shown.pop_back();

    // A code that no department has empties the name; Enter on the empty name says so
    // and stays, it never reaches SAVE.
    retype(f->TXTCODE, "99");
    pressEnter(f->TXTCODE);
    EXPECT_TRUE(f->TXTNAME->text().isEmpty());
    EXPECT_EQ(f->TXTMARKS->text(), "0");
    ASSERT_TRUE(f->TXTNAME->hasFocus());
    pressEnter(f->TXTNAME);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"DATA UPDATED", "Waiter Name is Empty"}));
    EXPECT_TRUE(f->TXTNAME->hasFocus());
    EXPECT_EQ(departments().size(), 3);

    // Esc leaves, over typed work after the quit question (No keeps the screen).
    env.msgs.clear();
    QTest::keyClicks(f->TXTNAME, "X-RAY");
    env.answer(MessageBox::No);
    pressEsc(f->TXTNAME);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
    EXPECT_TRUE(forms().isLoaded("FRMEXA"));
    EXPECT_EQ(f->TXTNAME->text(), "X-RAY");
    ASSERT_TRUE(tabTo(f->Command2));
    env.answer(MessageBox::Yes);
    pressEsc(f->Command2);
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMEXA"));
}

// The master holds each department once: neither SAVE nor a rename by UPDATE makes a
// second entry of a name (letter case ignored); the refusal writes nothing and keeps
// the screen.
TEST_F(DepartmentMaster, ANameTheListHoldsIsRefusedBySaveAndByARename)
{
    env.exec("DELETE FROM WTM");
    env.exec("INSERT INTO WTM VALUES (1, 'CARDIOLOGY', 0, 'Y', ' '), (2, 'SURGERY', 0, 'Y', ' ')");
    auto* f = showActive<FRMEXA>();
    ASSERT_TRUE(f->TXTCODE->hasFocus());
    ASSERT_TRUE(typeIntoFocus("\ncardiology\n\n\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{"DEPT NAME \"cardiology\" IS IN THE LIST ALREADY: IT WAS NOT SAVED AGAIN"});
    EXPECT_EQ(departments().size(), 2);
    EXPECT_EQ(f->TXTNAME->text(), "cardiology");

    env.msgs.clear();
    QTest::mouseClick(f->TXTCODE, Qt::LeftButton);
    QTest::keyClick(f->TXTCODE, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(typeIntoFocus("2\n"));
    ASSERT_EQ(f->TXTNAME->text(), "SURGERY");
    QTest::keyClick(f->TXTNAME, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(typeIntoFocus("Cardiology"));
    ASSERT_TRUE(tabTo(f->Command2));
    pressEnter(f->Command2);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DEPT NAME \"Cardiology\" IS IN THE LIST ALREADY: THE ENTRY WAS NOT RENAMED"});
    EXPECT_EQ(departments().value(1).value(1), "SURGERY");
    EXPECT_EQ(f->TXTCODE->text(), "2");
}

// A name typed at once, in the code box the master opens on, is told where it goes, in
// the clerk's words; the keyboard stays in the code box.
TEST_F(DepartmentMaster, ANameTypedInTheCodeBoxIsToldWhereTheNameGoes)
{
    auto* f = showActive<FRMEXA>();
    ASSERT_TRUE(f->TXTCODE->hasFocus());
    ASSERT_TRUE(typeIntoFocus("RAMU\n"));
    EXPECT_EQ(env.msgs.texts(),
              QStringList{"DEPT CODE \"RAMU\" IS NOT A CODE: A CODE IS A NUMBER, AND THE NAME GOES IN DEPT NAME"});
    EXPECT_TRUE(f->TXTCODE->hasFocus());
}

// A name of digits alone names no exam: refused at the name's Enter, by SAVE reached by
// a click and by the store.
TEST_F(DepartmentMaster, ANameOfDigitsAloneIsRefusedAtTheBoxAtSaveAndByTheStore)
{
    const QString refusal = "THE NAME \"100\" IS A NUMBER: A DEPARTMENT OR AN EXAM IS NAMED IN WORDS";
    env.exec("DELETE FROM WTM");
    auto* f = showActive<FRMEXA>();
    ASSERT_TRUE(typeIntoFocus("\n100\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{refusal});
    EXPECT_TRUE(f->TXTNAME->hasFocus());
    env.msgs.clear();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{refusal});
    EXPECT_TRUE(departments().isEmpty());
    db::Tx tx(env.db());
    EXPECT_EQ(masters::saveDepartment(tx, {1, " 1,000 ", 0, "Y", " "}).error(),
              "THE NAME \"1,000\" IS A NUMBER: A DEPARTMENT OR AN EXAM IS NAMED IN WORDS");
    EXPECT_TRUE(masters::saveDepartment(tx, {1, "UNIT TEST 1", 0, "Y", " "}).ok());
}

TEST_F(DepartmentMaster, FindHandsTheHiddenValuesBackAndDeleteRemovesTheCodesRows)
{
    env.exec("DELETE FROM WTM");
    env.exec("INSERT INTO WTM VALUES (3, 'SURGERY', -5, NULL, NULL)");
    auto* f = showActive<FRMEXA>();
    QTest::mouseClick(f->Command5, Qt::LeftButton);
    auto* find = static_cast<FRMFIND*>(forms().loaded("FRMFIND"));
    EXPECT_EQ(find->handOver().caller, CallerTag::FRMEXA);
    ASSERT_EQ(find->CmbFind->list()->count(), 1);
    clickEntry(find->CmbFind->list(), 0);
    EXPECT_EQ(f->TXTCODE->text(), "3");
    EXPECT_EQ(f->TXTMARKS->text(), "-5");
    // A negative mark and Null groups are written back as 0, "Y" and one blank.
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(departments(), (QList<QVariantList>{{3, "SURGERY", 0.0, "Y", " "}}));

    // An empty name stops every action; UPDATE and DELETE of a code no row has say so.
    for (QPushButton* b : {f->Command1, f->Command2, f->Command3})
        QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"DATA UPDATED", "Waiter Name is Empty", "Waiter Name is Empty",
                                             "Waiter Name is Empty"}));
    EXPECT_TRUE(f->TXTCODE->hasFocus());
    pressEnter(f->TXTCODE);
    QTest::keyClicks(f->TXTNAME, "X");
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), MasterForm::NothingDeleted);

    retype(f->TXTCODE, "3");
    pressEnter(f->TXTCODE);
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), "DATA DELETED");
    EXPECT_TRUE(departments().isEmpty());
    EXPECT_EQ(f->TXTCODE->text(), "1");
}

} // namespace
