#include "app/frmlist.h"
#include "common/firm/appstate.h"
#include "common/form/keys/callertag.h"
#include "formdriver.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "stubforms.h"
#include "testenv.h"
#include "workingyear.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QStringList ListTargets{"FRMPAYLIST", "FRMRECLIST", "FRMRPD", "FRMSLLIST"};

void clearBox(DateBox* box)
{
    typeDate(box, QString());
}

} // namespace

TEST(FRMLIST, EmptyBoxesAreRefusedAtOkAndNothingIsShown)
{
    TestEnv env;
    setWorkingYear();
    StubForms stubs(ListTargets, Form::Kind::TopLevel);
    auto* f = showActive<FRMLIST>(HandOver{.caller = CallerTag::FRMPAYLIST});
    EXPECT_EQ(f->windowTitle(), "REPORT OPTION");

    clearBox(f->txtdt1);
    ASSERT_TRUE(f->txtdt1->isEmptyBox());
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"STARTING DATE IS EMPTY"});
    EXPECT_TRUE(f->txtdt1->hasFocus());

    env.msgs.clear();
    typeDate(f->txtdt1, "01/05/2025");
    clearBox(f->TXTDT2);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"ENDING DATE  IS EMPTY"});
    EXPECT_TRUE(f->TXTDT2->hasFocus());

    // Nothing is shown, so no report is handed a period.
    EXPECT_TRUE(stubs.shown().isEmpty());
}

TEST(FRMLIST, EnterChecksTheDateAndThePeriodAndOkTakesTheBoxesAsTyped)
{
    TestEnv env;
    setWorkingYear();
    StubForms stubs(ListTargets, Form::Kind::TopLevel);
    auto* f = showActive<FRMLIST>(HandOver{.caller = CallerTag::FRMRECLIST});

    // Outside the working year passes; an impossible date and an end before the start
    // are refused at Enter, the keyboard kept in the end box.
    typeDate(f->txtdt1, "10/06/2027");
    pressEnter(f->txtdt1);
    EXPECT_TRUE(f->TXTDT2->hasFocus());
    typeDate(f->TXTDT2, "31/02/2025");
    pressEnter(f->TXTDT2);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DATE IS NOT VALIED"});
    EXPECT_TRUE(f->TXTDT2->hasFocus());
    env.msgs.clear();
    typeDate(f->TXTDT2, "01/01/2024");
    pressEnter(f->TXTDT2);
    EXPECT_EQ(env.msgs.texts(), QStringList{PeriodDialog::EndBeforeStart});
    EXPECT_TRUE(f->TXTDT2->hasFocus());
    // OK refuses it as Enter does: nothing is listed.
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), (QStringList{PeriodDialog::EndBeforeStart, PeriodDialog::EndBeforeStart}));
    EXPECT_TRUE(stubs.shown().isEmpty());
    EXPECT_TRUE(f->TXTDT2->hasFocus());
    env.msgs.clear();
    typeDate(f->TXTDT2, "01/01/2028");
    pressEnter(f->TXTDT2);
    EXPECT_TRUE(f->Command1->hasFocus());

    pressEnter(f->Command1);
    EXPECT_EQ(stubs.shown(), QStringList{"FRMRECLIST"});
    EXPECT_EQ(forms().loaded("FRMRECLIST")->handOver(),
              (HandOver{.caller = CallerTag::FRMRECLIST, .from = QDate(2027, 6, 10), .to = QDate(2028, 1, 1)}));

    // Out of sight once the list shows; opened again, a second OK with other dates
    // hands those.
    EXPECT_FALSE(f->isVisible());
    f = showActive<FRMLIST>(HandOver{.caller = CallerTag::FRMRECLIST});
    typeDate(f->txtdt1, "01/04/2025");
    typeDate(f->TXTDT2, "30/04/2025");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(forms().loaded("FRMRECLIST")->handOver(),
              (HandOver{.caller = CallerTag::FRMRECLIST, .from = QDate(2025, 4, 1), .to = QDate(2025, 4, 30)}));
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

TEST(FRMLIST, OkShowsTheListOfTheTag)
{
    using T = CallerTag;
    const struct
    {
        CallerTag tag;
        const char* target;
    } cases[] = {{T::FRMJVMLIST, "FRMPAYLIST"}, {T::FRMPAYLIST, "FRMPAYLIST"}, {T::FRMCNLIST, "FRMPAYLIST"},
                 {T::FRMRECLIST, "FRMRECLIST"}, {T::FRMSTOCK, "FRMRPD"},       {T::FRMSLLIST, "FRMSLLIST"},
                 {T::FRMPULIST, "FRMSLLIST"},   {T::FRMSRLIST, "FRMSLLIST"},   {T::FRMDB, "FRMSLLIST"},
                 {T::None, "FRMSLLIST"}};
    TestEnv env;
    setWorkingYear();
    StubForms stubs(ListTargets, Form::Kind::TopLevel);
    for (const auto& c : cases) {
        SCOPED_TRACE(callertag::word(c.tag).data());
        auto* f = showActive<FRMLIST>(HandOver{.caller = c.tag});
        // Another form opened with its own tag meanwhile does not change the list.
        forms().show(QStringLiteral("FRMRPD"), HandOver{.caller = CallerTag::FRMCLA});
        stubs.unloadAll();
        activate(f);
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        EXPECT_EQ(stubs.shown(), QStringList{c.target});
        // The list is handed the tag with the period: a list shared by several tags
        // lists the kind its tag names.
        EXPECT_EQ(forms().loaded(QLatin1String(c.target))->handOver().caller, c.tag);
        // The dialog goes from sight, loaded while the list is open, and goes with it.
        EXPECT_FALSE(f->isVisible());
        EXPECT_TRUE(forms().isLoaded("FRMLIST"));
        stubs.unloadAll();
        EXPECT_FALSE(forms().isLoaded("FRMLIST"));
    }
}

TEST(FRMLIST, EscUnloadsAndALaterReadGetsTheLoadDefaults)
{
    TestEnv env;
    setWorkingYear();
    auto* f = showActive<FRMLIST>();
    typeDate(f->txtdt1, "15/05/2025");
    ASSERT_TRUE(tabTo(f->TXTDT2));
    pressEsc(f->TXTDT2);
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMLIST"));
    EXPECT_EQ(forms().get<FRMLIST>()->txtdt1->Text(), today());
}
