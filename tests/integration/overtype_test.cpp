// Once the item price and discount pop-up of a trading bill has come up in this run, the
// lab bill's age box and the discharge summary's name type over what they hold. The
// clerk types a purchase line until its pop-up shows, answers it, then goes to the
// hospital screen and types there.
#include "common/firm/appstate.h"
#include "common/grid/searchpanel.h"
#include "formdriver.h"
#include "hospital/admission/frmhist.h"
#include "hospital/hospitalforms.h"
#include "hospital/lab/frmbill.h"
#include "masters/mastersforms.h"
#include "platform/forms/formregistry.h"
#include "trading/gst/frmpur2.h"
#include "trading/tradingforms.h"
#include "workingyear.h"
#include "yearenv.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class AfterThePricePopUp : public YearTest
{
protected:
    AfterThePricePopUp()
    {
        setWorkingYear();
        registerTradingForms();
        registerMastersForms();
        registerHospitalForms();
        env.exec("INSERT INTO \"4CCAT\"(CC_NAME) VALUES('CGST PURCHASE')");
        env.exec("INSERT INTO \"4ACCOUNT\"(NAME, AC_GROUP) VALUES('ACME TRADERS', 'Sundry Creditors')");
        env.exec("INSERT INTO \"4SCHEEM\"(SG_CODE, SG_NAME, PRICE, SDISP, DUN, DAUN, TAX, DCGSTP, DSGSTP) "
                 "VALUES('P1', 'PEN', 100, 0, 'PCS', 'PCS', 18, 9, 9)");
        env.signInAs("ADM");
    }
    ~AfterThePricePopUp() override { forms().unloadAll(); }

    // A purchase as the menu opens it: the date, the tax class, the supplier and a line
    // of one PEN typed by keys up to UNIT, whose Enter brings up the pop-up; Enter on its
    // price and on its discount answer it.
    static void popUpOnAPurchase()
    {
        auto* bill = showActive<FRMPUR2>();
        QTest::mouseClick(bill->txtdt, Qt::LeftButton);
        ASSERT_TRUE(typeIntoFocus("\n\ncg\nac\npe\n1\n\n\n"));
        Form* popUp = forms().loaded("FRMDIS");
        ASSERT_NE(popUp, nullptr);
        activate(popUp);
        ASSERT_TRUE(typeIntoFocus("\n\n"));
        ASSERT_EQ(bill->MF2->text(0, 0), "PEN");
    }
};

TEST_F(AfterThePricePopUp, TheLabBillsAgeBoxTypesOver)
{
    for (const auto& [popUp, age] : {std::pair{false, "435"}, {true, "45"}}) {
        SCOPED_TRACE(popUp);
        if (popUp)
            popUpOnAPurchase();
        auto* f = showActive<FRMBILL>();
        QTest::mouseClick(f->txtage, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), f->txtage);
        QTest::keyClicks(f->txtage, "35");
        QTest::keyClick(f->txtage, Qt::Key_Home);
        QTest::keyClicks(f->txtage, "4");
        EXPECT_EQ(f->txtage->text(), age);
        forms().unloadAll();
    }
}

// A letter typed inside the name replaces the next; a blank goes in as usual.
TEST_F(AfterThePricePopUp, TheSummarysNameTypesOverALetter)
{
    struct Case
    {
        bool popUp;
        const char* typed;
        const char* name;
    } cases[] = {{false, "E", "SEITA"}, {true, "E", "SETA"}, {true, " ", "S ITA"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SCOPED_TRACE(c.popUp);
        if (c.popUp)
            popUpOnAPurchase();
        // The summary opens on its admission list; NEW puts it away to a blank summary.
        auto* f = showActive<FRMHIST>();
        QTest::mouseClick(f->Frame5->newButton(), Qt::LeftButton);
        ASSERT_FALSE(f->Frame5->isVisible());
        typeOver(f->TXTNAME, "SITA");
        ASSERT_EQ(QApplication::focusWidget(), f->TXTNAME);
        QTest::keyClick(f->TXTNAME, Qt::Key_Home);
        QTest::keyClick(f->TXTNAME, Qt::Key_Right);
        QTest::keyClicks(f->TXTNAME, c.typed);
        EXPECT_EQ(f->TXTNAME->text(), c.name);
        forms().unloadAll();
    }
}

} // namespace
