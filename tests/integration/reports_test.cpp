// Report > Trail Balance: the clerk types the period over the dates the dialog proposes.
#include "app/frmdt.h"
#include "common/appstate.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "program.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(ReportPeriod, ThePeriodTypedOverTheProposedDatesIsTheOneTheDialogHolds)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    ASSERT_TRUE(p.choose({"RPT", "trb"}));
    auto* f = static_cast<FRMDT*>(forms().loaded("FRMDT"));
    ASSERT_NE(f, nullptr);
    Program::activate(f);
    ASSERT_TRUE(f->txtdt1->hasFocus());
    EXPECT_TRUE(f->txtdt1->date().isValid()); // a proposed date
    EXPECT_EQ(app().CallerTag, "FRMTRIAL");

    const QDate from = Program::yearStartOf(QDate::currentDate()).addMonths(1);
    const QDate to = from.addDays(30);
    QTest::keyClicks(f->txtdt1, from.toString("ddMMyyyy"));
    Program::enter(f->txtdt1);
    ASSERT_TRUE(f->TXTDT2->hasFocus());
    QTest::keyClicks(f->TXTDT2, to.toString("ddMMyyyy"));
    Program::enter(f->TXTDT2);
    ASSERT_TRUE(f->Command1->hasFocus());
    EXPECT_TRUE(p.env.msgs.texts().isEmpty()) << p.env.msgs.texts().join("|").toStdString();
    // The report reads the period from the boxes.
    EXPECT_EQ(f->txtdt1->date(), from);
    EXPECT_EQ(f->TXTDT2->date(), to);
}
