// Financial years as the supervisor keeps them: Financial Year > Create makes the
// next year, Financial Year > Select makes it the working year, and the desktop and
// the screens follow it.
#include "app/frmd.h"
#include "common/firm/appstate.h"
#include "masters/hospital/frmcla.h"
#include "masters/frmfind.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/simplecombo.h"
#include "program.h"
#include "years/frmcpdt.h"
#include "years/frmfncdt.h"
#include "years/frmfysl.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void typeDate(DateBox* box, const QDate& d)
{
    QTest::keyClicks(box, d.toString("ddMMyyyy"));
}

// Financial Year > Create: the two dates typed and OK, all by Enter.
FRMFNCDT* createYear(Program& p, const QDate& start)
{
    if (!p.choose({"fn", "fnc"}))
        return nullptr;
    auto* create = static_cast<FRMFNCDT*>(forms().loaded("FRMFNCDT"));
    if (!create)
        return nullptr;
    Program::activate(create);
    EXPECT_TRUE(create->txtdt1->hasFocus());
    typeDate(create->txtdt1, start);
    EXPECT_EQ(create->txtdt1->Text(), start.toString("dd/MM/yyyy")) << create->txtdt1->cursorPosition();
    Program::enter(create->txtdt1);
    EXPECT_TRUE(create->TXTDT2->hasFocus()) << p.env.msgs.texts().join("|").toStdString();
    typeDate(create->TXTDT2, start.addYears(1).addDays(-1));
    Program::enter(create->TXTDT2);
    EXPECT_TRUE(create->Command1->hasFocus());
    Program::enter(create->Command1);
    settle();
    return create;
}

// The keyboard after a window closed: on the window behind it, in sight.
void keysWentBehind(const char* closed)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
    EXPECT_FALSE(forms().isLoaded(QLatin1String(closed)));
    QWidget* behind = QApplication::focusWidget();
    ASSERT_NE(behind, nullptr) << "the keyboard is nowhere after the close";
    const Form* at = Form::of(behind);
    ASSERT_NE(at, nullptr) << behind->objectName().toStdString();
    EXPECT_NE(at->formName(), QLatin1String(closed));
    EXPECT_TRUE(behind->isVisible() && behind->isEnabled()) << behind->objectName().toStdString();
}

// Master > WARD > ADD: one ward typed and saved with Enter, then EXIT.
void addWard(Program& p, const QString& name)
{
    ASSERT_TRUE(p.choose({"MAST", "CL", "CLAD"}));
    auto* w = static_cast<FRMCLA*>(forms().loaded("FRMCLA"));
    ASSERT_NE(w, nullptr);
    Program::activate(w);
    ASSERT_TRUE(w->TXTNAME->hasFocus());
    QTest::keyClicks(w->TXTNAME, name);
    Program::enter(w->TXTNAME);
    Program::enter(w->Command1);
    EXPECT_EQ(p.env.msgs.last(), "WARD SAVED: " + name);
    p.env.msgs.clear();
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    settle();
}

} // namespace

TEST(Years, TheSupervisorCreatesAndSelectsTheNextYear)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("SUPERVISOR", Program::Password), nullptr);
    const QDate thisYear = Program::yearStartOf(QDate::currentDate());
    const QDate nextYear = thisYear.addYears(1);
    addWard(p, "GENERAL WARD");
    // Rows of the first year in a table the new year keeps and in one it starts empty.
    p.env.exec("INSERT INTO \"1CCAT\" (CC_NO, CC_NAME) VALUES (1, 'GENERAL')");
    p.env.exec("INSERT INTO \"1LEDGER\" (NAME, DEBIT, CREDIT) VALUES ('CASH', 100, 0), ('CAPITAL', 0, 100)");

    ASSERT_NE(createYear(p, nextYear), nullptr);
    EXPECT_EQ(p.env.msgs.texts(), QStringList{"FINIANCIAL YEAR CREATED SUCCESSFULLY"});
    EXPECT_EQ(p.env.count("FFYR"), 2);
    // Its work done, the window is gone and the keyboard is on the window behind.
    keysWentBehind("FRMFNCDT");
    // The same year typed again makes no third one.
    ASSERT_NE(createYear(p, nextYear), nullptr);
    ASSERT_EQ(p.env.msgs.texts().size(), 2);
    EXPECT_TRUE(p.env.msgs.last().startsWith("FINANCIAL YEAR NOT CREATED: ")) << p.env.msgs.last().toStdString();
    EXPECT_EQ(p.env.count("FFYR"), 2);
    EXPECT_TRUE(forms().isLoaded("FRMFNCDT")) << "a year not made is typed again on the screen";
    // Creating is not selecting: the desktop still shows the first year.
    EXPECT_EQ(app().YearCode, 1);
    EXPECT_EQ(p.desk()->LBLFY->text(), Program::yearLabel(thisYear));
    forms().unload("FRMFNCDT");

    // A screen left open would go on with the first year's numbers: Select closes it.
    ASSERT_TRUE(p.choose({"MAST", "CL", "CLAD"}));
    ASSERT_TRUE(forms().isLoaded("FRMCLA"));

    ASSERT_TRUE(p.choose({"fn", "fns"}));
    auto* select = static_cast<FRMFYSL*>(forms().loaded("FRMFYSL"));
    ASSERT_NE(select, nullptr);
    Program::activate(select);
    ASSERT_TRUE(select->txtfr->hasFocus());
    QTest::keyClick(select->txtfr, Qt::Key_Down); // opens the list at its first year
    ASSERT_TRUE(select->FLIST->hasFocus());
    ASSERT_EQ(select->FLIST->count(), 2);
    EXPECT_EQ(select->FLIST->item(0)->text(), Program::yearLabel(thisYear));
    QTest::keyClick(select->FLIST, Qt::Key_Down);
    EXPECT_EQ(select->FLIST->currentItem()->text(), Program::yearLabel(nextYear));
    Program::enter(select->FLIST);
    // The year taken, the window is gone and the keyboard is on the window behind.
    keysWentBehind("FRMFYSL");
    EXPECT_EQ(p.env.msgs.texts().size(), 2);

    EXPECT_EQ(app().YearCode, 2);
    EXPECT_FALSE(forms().isLoaded("FRMCLA"));
    EXPECT_TRUE(forms().isLoaded("FRMMM"));
    EXPECT_EQ(app().YearStart, nextYear);
    EXPECT_EQ(app().YearLabel, Program::yearLabel(nextYear));
    FRMD* desk = p.desk();
    EXPECT_EQ(desk->LBLFY->text(), Program::yearLabel(nextYear));
    EXPECT_EQ(desk->Label1->text(), "YOUR HOSPITAL NAME");

    // The new year kept its masters and started its books empty.
    EXPECT_EQ(p.env.scalar("SELECT CC_NAME FROM \"2CCAT\"").toString(), "GENERAL");
    EXPECT_EQ(p.env.count("2LEDGER"), 0);
    EXPECT_EQ(p.env.count("1LEDGER"), 2);
    // The wards serve every year: the ward master finds the ward in the new year.
    ASSERT_TRUE(p.choose({"MAST", "CL", "CLAD"}));
    auto* ward = static_cast<FRMCLA*>(forms().loaded("FRMCLA"));
    Program::activate(ward);
    EXPECT_EQ(ward->TXTCODE->text(), "2");
    QTest::mouseClick(ward->Command5, Qt::LeftButton);
    auto* find = static_cast<FRMFIND*>(forms().loaded("FRMFIND"));
    ASSERT_NE(find, nullptr);
    ASSERT_EQ(find->CmbFind->list()->count(), 1);
    EXPECT_EQ(find->CmbFind->itemText(0), "GENERAL WARD");

    // At the next start the program opens in the year that holds today, not in the
    // year made ahead of time.
    p.restart();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    EXPECT_EQ(app().YearCode, 1);
    EXPECT_EQ(p.desk()->LBLFY->text(), Program::yearLabel(thisYear));
}

// Financial Year > Company Details: a name or a year label emptied and SAVE pressed as a
// screen reader presses it (the button takes no focus, so no box's own check runs) is
// refused in the box's own words, the keyboard back in that box, and the record kept:
// the year's bills never print without the hospital's name.
TEST(Years, CompanyDetailsSaveRefusesAnEmptyNameOrYearHoweverItIsPressed)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("SUPERVISOR", Program::Password), nullptr);
    ASSERT_TRUE(p.choose({"fn", "cpd"}));
    auto* f = static_cast<FRMCPDT*>(forms().loaded("FRMCPDT"));
    ASSERT_NE(f, nullptr);
    Program::activate(f);
    const QList<QStringList> before = tableRows(p.env.db(), "FFYR", {"COMP_N", "REMARKS"});
    const auto pressSave = [&] {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(f->Command1);
        ASSERT_TRUE(button && button->actionInterface());
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press is drawn down and up before it acts.
        QTest::qWait(250);
        settle();
    };
    const struct
    {
        QLineEdit* FRMCPDT::*box;
        const char* said;
    } cases[] = {{&FRMCPDT::TXT_COMP, "COMPANY NAME IS BLANK"}, {&FRMCPDT::TXTAD1, "FINANCIAL YEAR IS BLANK"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        QLineEdit* box = f->*c.box;
        // Reached by the keys a clerk uses: the name holds the keyboard as the screen opens,
        // the year label is the next box by Tab.
        if (box != QApplication::focusWidget())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), box);
        const QString kept = box->text();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        ASSERT_EQ(box->text(), "");
        p.env.msgs.clear();
        pressSave();
        EXPECT_EQ(p.env.msgs.texts(), QStringList{c.said});
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(tableRows(p.env.db(), "FFYR", {"COMP_N", "REMARKS"}), before);
        QTest::keyClicks(box, kept);
    }
    // Both filled again, the same press saves.
    p.env.msgs.clear();
    pressSave();
    EXPECT_EQ(p.env.msgs.texts(), QStringList{"Data saved successfully"});
    EXPECT_EQ(tableRows(p.env.db(), "FFYR", {"COMP_N", "REMARKS"}), before);
}
