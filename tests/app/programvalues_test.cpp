// The harness keeps screen tests where the clerk starts: the program-wide values come
// from the program's own steps, and a test that writes them itself fails.
#include "app/frmdt.h"
#include "common/firm/appstate.h"
#include "formdriver.h"
#include "testenv.h"
#include "workingyear.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// A key the date dialog takes without changing anything: the next event the program
// handles.
void nextKey() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_End); }

} // namespace

TEST(ProgramValues, AWriteOfTheTestsOwnFailsAtTheNextEventNamingWhatChanged)
{
    TestEnv env;
    env.signIn("ADMIN");
    setWorkingYear();
    showActive<FRMDT>();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    const struct
    {
        const char* name;
        void (*write)();
        const char* named;
    } writes[] = {
        {"company", [] { app().CompName = "WRITTEN"; }, "the firm's texts"},
        {"year", [] { app().YearCode = 9; }, "the working year"},
        {"setting", [] { app().Rpt.D_RPT_TY = 7; }, "the settings in use"},
        {"user type", [] { app().UserType = "SADM"; }, "the signed-in user"},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.name);
        w.write();
        EXPECT_NONFATAL_FAILURE(nextKey(), w.named);
    }
}

TEST(ProgramValues, TheProgramsOwnStepsPass)
{
    TestEnv env;
    env.signIn("ADMIN");
    // The year chosen, the settings taken, a form's load: the harness's entries.
    setWorkingYear();
    storeInYearRecord({{"COMP_N", "CITY HOSPITAL"}});
    env.useSettings({{"D_FY_DT", "Y"}});
    showActive<FRMDT>();
    nextKey();
    EXPECT_EQ(app().CompName, "CITY HOSPITAL");
}
