// CONFIGURATION as the clerk uses it: a value changed and saved with UPDATE is the
// program's value at once and after the next start.
#include "common/firm/appstate.h"
#include "platform/forms/formregistry.h"
#include "program.h"
#include "settings/frm_confo.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Opens the configuration form through the menu, for a test that changes two values, saves them
// and looks for them in the program's state and on the form, before and after a restart. Null
// means the menu path or the form was not reached, so callers check it first.
FRM_CONFO* openConfiguration(Program& p)
{
    if (!p.choose({"MAST", "CNFG"}))
        return nullptr;
    auto* f = static_cast<FRM_CONFO*>(forms().loaded("FRM_CONFO"));
    if (f)
        Program::activate(f);
    return f;
}

} // namespace

TEST(Configuration, AChangedMarginAndHeadingOutliveARestart)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    FRM_CONFO* f = openConfiguration(p);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->box("TXT_TP_M")->text(), "400");

    Program::typeOver(f->box("TXT_TP_M"), "550.5");
    // Enter commits the typed margin and moves on to TXT_BT_M, which the focus check confirms.
    Program::enter(f->box("TXT_TP_M"));
    EXPECT_TRUE(f->box("TXT_BT_M")->hasFocus());
    Program::typeOver(f->box("TXT_DISCH_HD1"), "DISCHARGE SUMMARY");
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    EXPECT_EQ(p.env.msgs.texts(), QStringList{"DATA UPDATED SUCESSFULLY"});
    EXPECT_FLOAT_EQ(app().Rpt.DTPM, 550.5f);

    p.restart();
    // Zero before the login proves the 550.5 seen afterwards was loaded again, not left in memory.
    EXPECT_EQ(app().Rpt.DTPM, 0.0f);
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    EXPECT_FLOAT_EQ(app().Rpt.DTPM, 550.5f);
    EXPECT_EQ(app().Rpt.D_DISCH_HD1, "DISCHARGE SUMMARY");
    f = openConfiguration(p);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->box("TXT_TP_M")->text(), "550.5");
    EXPECT_EQ(f->box("TXT_DISCH_HD1")->text(), "DISCHARGE SUMMARY");
}
