// Master > WARD > ADD driven from the keyboard: a ward saved, found again through
// FIND, renamed and deleted, with the messages the clerk sees. Master > ACCOUNT >
// MODIFY's F3 making a new account for the OPD bill; the charge master's Enter chain,
// a charge made while the OPD bill is open, and a ward name refused the second time.
#include "accounts/master/frmac_searc.h"
#include "accounts/master/frmacn.h"
#include "common/form/keys/callertag.h"
#include "hospital/opd/frmnkoto.h"
#include "hospital/opd/opd_charge_grid.h"
#include "common/grid/entrygrid.h"
#include "masters/hospital/frmcla.h"
#include "masters/hospital/frmfna.h"
#include "app/frmd.h"
#include "app/picturebutton.h"
#include "common/firm/appstate.h"
#include "formdriver.h"
#include "masters/frmfind.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/simplecombo.h"
#include "program.h"
#include "realmessageboxes.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// FIND by the keyboard: Tab to the button, Enter, then Down in the search's line
// selects the first ward and Enter picks it.
void findFirstWard(FRMCLA* w)
{
    ASSERT_TRUE(tabTo(w->Command5));
    Program::enter(w->Command5);
    auto* find = static_cast<FRMFIND*>(forms().loaded("FRMFIND"));
    ASSERT_NE(find, nullptr);
    ASSERT_TRUE(find->isVisible());
    Program::activate(find);
    ASSERT_GE(find->CmbFind->list()->count(), 1);
    QTest::keyClick(find->CmbFind->edit(), Qt::Key_Down);
    EXPECT_TRUE(find->isVisible());
    Program::enter(find->CmbFind->edit());
    EXPECT_FALSE(find->isVisible());
    Program::activate(w);
}

QStringList wards(Program& p)
{
    QStringList out;
    for (int no = 1; no <= 3; ++no) {
        const QVariant v = p.env.scalar("SELECT TBL_NAME FROM TBL WHERE TBL_NO = ?", {no});
        if (v.isValid() && !v.isNull())
            out << QString::number(no) + "=" + v.toString();
    }
    return out;
}

} // namespace

TEST(WardMaster, SaveFindUpdateDeleteThroughTheKeyboard)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    ASSERT_TRUE(p.choose({"MAST", "CL", "CLAD"}));
    auto* w = static_cast<FRMCLA*>(forms().loaded("FRMCLA"));
    ASSERT_NE(w, nullptr);
    Program::activate(w);
    ASSERT_TRUE(w->TXTNAME->hasFocus());

    // SAVE: the name, Enter to SAVE, Enter on it. Saved with a word; the next number waits.
    QTest::keyClicks(w->TXTNAME, "GENERAL WARD");
    Program::enter(w->TXTNAME);
    ASSERT_TRUE(w->Command1->hasFocus());
    Program::enter(w->Command1);
    EXPECT_EQ(p.env.msgs.texts(), QStringList{"WARD SAVED: GENERAL WARD"});
    p.env.msgs.clear();
    EXPECT_EQ(wards(p), QStringList{"1=GENERAL WARD"});
    EXPECT_EQ(w->TXTCODE->text(), "2");
    EXPECT_TRUE(w->TXTNAME->text().isEmpty());
    ASSERT_TRUE(w->TXTNAME->hasFocus());

    // FIND brings it back; UPDATE renames it.
    findFirstWard(w);
    EXPECT_EQ(w->TXTCODE->text(), "1");
    EXPECT_EQ(w->TXTNAME->text(), "GENERAL WARD");
    QTest::mouseClick(w->TXTNAME, Qt::LeftButton);
    QTest::keyClick(w->TXTNAME, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w->TXTNAME, "SURGICAL WARD");
    ASSERT_TRUE(tabTo(w->Command2));
    Program::enter(w->Command2);
    EXPECT_EQ(p.env.msgs.texts(), QStringList{"DATA UPDATED"});
    EXPECT_EQ(wards(p), QStringList{"1=SURGICAL WARD"});
    EXPECT_EQ(w->TXTCODE->text(), "2");

    // FIND again; DELETE removes it without a question.
    findFirstWard(w);
    EXPECT_EQ(w->TXTNAME->text(), "SURGICAL WARD");
    ASSERT_TRUE(tabTo(w->Command3));
    Program::enter(w->Command3);
    EXPECT_EQ(p.env.msgs.texts(), (QStringList{"DATA UPDATED", "DATA DELETED"}));
    EXPECT_EQ(p.env.count("TBL"), 0);
    EXPECT_EQ(w->TXTCODE->text(), "1");

    // Esc over a typed name asks to quit: No stays, Yes closes.
    p.env.msgs.clear();
    QTest::mouseClick(w->TXTNAME, Qt::LeftButton);
    QTest::keyClicks(w->TXTNAME, "ICU");
    p.env.answer(MessageBox::No);
    QTest::keyClick(w->TXTNAME, Qt::Key_Escape);
    EXPECT_TRUE(forms().isLoaded("FRMCLA"));
    p.env.answer(MessageBox::Yes);
    QTest::keyClick(w->TXTNAME, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMCLA"));
    EXPECT_EQ(p.env.msgs.texts(), (QStringList{"DO WANT TO QUIT ", "DO WANT TO QUIT "}));
}

// Every master opens from a visible, enabled menu item: the charge, category,
// department and payment type masters, and the other charge and bill sundry masters
// that no other item or button reaches. The desktop's Charge Master button opens the
// charge name master.
TEST(MasterMenus, EveryMasterOpensFromAVisibleEnabledItem)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    struct Case
    {
        QStringList path;
        const char* form;
        CallerTag caller; // the word the item hands the master
    };
    const Case cases[] = {
        {{"MAST", "AFEEN", "AFADD"}, "FRMFNA", CallerTag::None},
        {{"MAST", "FEEDTLIST", "CHAD"}, "FRMFC", CallerTag::None},
        {{"MAST", "EXM", "EXAD"}, "FRMEXA", CallerTag::None},
        {{"MAST", "SUBJ", "SUA"}, "frmuna", CallerTag::None},
        {{"MAST", "FC", "FCAD"}, "FRMCC", CallerTag::None},
        {{"MAST", "CS", "CSAD"}, "FRMSC", CallerTag::None},
        {{"MAST", "SNDM", "SDMAD"}, "FRMSUBA", CallerTag::SUNDRY},
        // The ward rates, from either item that names them.
        {{"MAST", "EF"}, "FRMNM", CallerTag::None},
        {{"MAST", "och", "PDA"}, "FRMNM", CallerTag::PRODUCT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        EXPECT_TRUE(p.choose(c.path));
        ASSERT_TRUE(forms().isLoaded(QLatin1String(c.form)));
        EXPECT_TRUE(forms().loaded(QLatin1String(c.form))->isVisible());
        EXPECT_EQ(forms().loaded(QLatin1String(c.form))->handOver().caller, c.caller);
        forms().loaded(QLatin1String(c.form))->Unload();
        settle();
    }

    QTest::mouseClick(p.desk()->button("Command3"), Qt::LeftButton);
    settle();
    EXPECT_TRUE(forms().isLoaded("FRMFNA"));
}

// F3 in MODIFY's name box opens the account master; the account saved there goes into
// the OPD bill's party boxes, the master closes, and MODIFY lists it.
TEST(AccountMenus, ANewAccountMadeByModifysF3GoesToTheOpdBill)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    ASSERT_TRUE(p.choose({"MAST", "ACCA", "ME"}));
    auto* pick = static_cast<FRMAC_SEARC*>(forms().loaded("FRMAC_SEARC"));
    ASSERT_NE(pick, nullptr);
    Program::activate(pick);
    ASSERT_TRUE(pick->txtname->hasFocus());
    QTest::keyClick(pick->txtname, Qt::Key_F3);
    auto* f = static_cast<FRMACN*>(forms().loaded("FRMACN"));
    ASSERT_NE(f, nullptr);
    Program::activate(f);
    QTest::keyClicks(f->TXTCNAME, "NEW PATIENT PARTY");
    pressEnter(f->TXTCNAME);
    pressEnter(f->TXTCODE);
    QTest::keyClicks(f->TXTGROUP, "sundry d");
    pressEnter(f->TXTGROUP);
    QTest::keyClicks(f->TXTOPBAL, "0");
    pressEnter(f->TXTOPBAL);
    pressEnter(f->TXTDC);
    QTest::keyClicks(f->TXTAD1, "MG ROAD");
    for (int i = 0; i < 30 && !f->Command1->hasFocus(); ++i)
        pressEnter();
    ASSERT_TRUE(f->Command1->hasFocus());
    pressEnter(f->Command1);
    settle();
    EXPECT_TRUE(p.env.msgs.texts().isEmpty()) << p.env.msgs.texts().join("|").toStdString();
    EXPECT_FALSE(forms().isLoaded("FRMACN"));
    auto* opd = static_cast<FRMNKOTO*>(forms().loaded("FRMNKOTO"));
    ASSERT_NE(opd, nullptr);
    EXPECT_EQ(opd->txtname->text(), "NEW PATIENT PARTY");
    EXPECT_EQ(opd->TXTAD1->text(), "MG ROAD");

    Program::activate(pick);
    EXPECT_EQ(pick->txtname->text(), "");
    EXPECT_FALSE(pick->wlist->findItems("NEW PATIENT PARTY", Qt::MatchExactly).isEmpty());
}

// CHARGE NAME > ADD typed by Enter alone: Enter from CHARGE/PRICE lands in PRIMARY
// GROUP, and Enter there on nothing says what the group must be and stays, so the
// chain reaches SAVE only with a group typed.
TEST(ChargeMasterKeys, EnterFromThePriceReachesThePrimaryGroupBeforeSave)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    ASSERT_TRUE(p.choose({"MAST", "AFEEN", "AFADD"}));
    auto* f = static_cast<FRMFNA*>(forms().loaded("FRMFNA"));
    ASSERT_NE(f, nullptr);
    Program::activate(f);
    ASSERT_TRUE(f->TXTCODE->hasFocus());
    ASSERT_TRUE(typeIntoFocus("\nECG\n150\n"));
    ASSERT_TRUE(f->TXTPRY->hasFocus());
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(p.env.msgs.texts(), QStringList{"PRIMARY GROUP Iss Empty\nTYPE Y, OR N FOR A CHARGE OF A DEPARTMENT"});
    ASSERT_TRUE(f->TXTPRY->hasFocus());
    p.env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("Y\n"));
    ASSERT_TRUE(f->Command1->hasFocus());
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(p.env.msgs.texts(), QStringList{"CHARGE ECG SAVED"});
    EXPECT_EQ(p.env.scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1FEEN\" WHERE FEENAME = 'ECG' AND DFTY = 'Y'")
                               .arg(app().YearCode))
                  .toInt(),
              1);
}

// A master holds each name once: the ward master refuses a second "V" (the report
// card's class list is the ward list) in any letter case, with a word, and keeps the
// typed name for the clerk to change.
TEST(WardMaster, ANameTheListHoldsIsRefusedAndNotSavedAgain)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    ASSERT_TRUE(p.choose({"MAST", "CL", "CLAD"}));
    auto* w = static_cast<FRMCLA*>(forms().loaded("FRMCLA"));
    ASSERT_NE(w, nullptr);
    Program::activate(w);
    ASSERT_TRUE(typeIntoFocus("V\n\n"));
    EXPECT_EQ(p.env.msgs.texts(), QStringList{"WARD SAVED: V"});
    p.env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("v\n\n"));
    EXPECT_EQ(p.env.msgs.texts(), QStringList{"WARD \"v\" IS IN THE LIST ALREADY: IT WAS NOT SAVED AGAIN"});
    EXPECT_EQ(p.env.count("TBL"), 1);
    EXPECT_EQ(w->TXTNAME->text(), "v");
}

// Spaces typed around a name do not make it another name: the ward master (the dining
// tables and the classes) and the department master (the items' groups and the waiters)
// store the name without them, and refuse it again with a space after it, as a second
// entry would look the same in every list that offers it.
TEST(NamesHeldOnce, SpacesTypedAroundTheNameAreNotPartOfIt)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    struct Case
    {
        QStringList path;
        const char* form;
        const char* before; // the keys from the focus the master gives to its name box
        const char* save;   // the keys from the name box to SAVE, and SAVE
        const char* label;
        const char* table;
        const char* column;
    };
    const Case cases[] = {
        {{"MAST", "CL", "CLAD"}, "FRMCLA", "", "\n\n", "WARD", "TBL", "TBL_NAME"},
        // past TOTAL MARKS
        {{"MAST", "EXM", "EXAD"}, "FRMEXA", "\n", "\n\n\n", "DEPT NAME", "WTM", "WT_NAME"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        p.env.msgs.clear();
        ASSERT_TRUE(p.choose(c.path));
        Form* f = forms().loaded(QLatin1String(c.form));
        ASSERT_NE(f, nullptr);
        Program::activate(f);
        ASSERT_TRUE(typeIntoFocus(QLatin1String(c.before) + "  TABLE 1" + QLatin1String(c.save)));
        ASSERT_TRUE(typeIntoFocus("table 1 " + QLatin1String(c.save)));
        EXPECT_EQ(p.env.msgs.texts(),
                  (QStringList{QStringLiteral("%1 SAVED: TABLE 1").arg(c.label),
                               QStringLiteral("%1 \"table 1\" IS IN THE LIST ALREADY: IT WAS NOT SAVED AGAIN")
                                   .arg(c.label)}));
        const QString names = QStringLiteral("SELECT group_concat('[' || %1 || ']') FROM %2").arg(c.column, c.table);
        EXPECT_EQ(p.env.scalar(names).toString(), "[TABLE 1]");
        f->Unload();
        settle();
    }
}

// A new database holds no charge. The OPD bill's line refuses a typed charge with words
// that say where charges are made; the clerk makes one in the charge master while the
// bill stays open, comes back to the bill, and the line takes it at its price.
TEST(ChargeMasterKeys, AChargeMadeWhileTheOpdBillIsOpenIsTakenOnItsLine)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("SUPERVISOR", Program::Password), nullptr);
    ASSERT_TRUE(p.choose({"SAL", "Bill", "BLAD"}));
    auto* opd = static_cast<FRMNKOTO*>(forms().loaded("FRMNKOTO"));
    ASSERT_NE(opd, nullptr);
    Program::activate(opd);
    ASSERT_TRUE(opd->txtdt->hasFocus());
    ASSERT_TRUE(typeIntoFocus("\nDR KAPOOR\n9876512345\nRAMESH KUMAR\n12 MG ROAD\n"));
    for (int i = 0; i < 10 && !opd->MF2->hasFocus(); ++i)
        pressEnter();
    ASSERT_TRUE(opd->MF2->hasFocus()) << p.env.msgs.texts().join("|").toStdString();
    p.env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("ECG\n"));
    EXPECT_EQ(p.env.msgs.texts(),
              QStringList{"CHARGES NOT FOUND: \"ECG\" IS NOT IN THE LIST\nCHARGES ARE ADDED IN MASTER > CHARGE NAME > ADD"});

    ASSERT_TRUE(p.choose({"MAST", "AFEEN", "AFADD"}));
    auto* charges = static_cast<FRMFNA*>(forms().loaded("FRMFNA"));
    ASSERT_NE(charges, nullptr);
    Program::activate(charges);
    ASSERT_TRUE(charges->TXTCODE->hasFocus());
    p.env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("\nECG\n350.25\nY\n\n"));
    EXPECT_EQ(p.env.msgs.texts(), QStringList{"CHARGE ECG SAVED"});

    Program::activate(opd);
    p.env.msgs.clear();
    clickCell(opd->MF2, 0, OpdChargeGrid::DESCRIPTION);
    ASSERT_TRUE(typeIntoFocus("ECG\n"));
    EXPECT_TRUE(p.env.msgs.texts().isEmpty()) << p.env.msgs.texts().join("|").toStdString();
    EXPECT_EQ(opd->MF2->text(0, OpdChargeGrid::DESCRIPTION), "ECG");
    EXPECT_EQ(opd->MF2->text(0, OpdChargeGrid::AMOUNT), "350.25");

    // The rate raised to just under the one limit; the same charge on the next line would
    // take the bill past it. The real refusal is answered with Enter, and the keyboard is
    // then on that line again, never on the payment, where a second Enter would save.
    ASSERT_TRUE(typeIntoFocus("\n999999999999\n"));
    ASSERT_EQ(opd->MF2->text(0, OpdChargeGrid::AMOUNT), "9,99,99,99,99,999.00");
    clickCell(opd->MF2, 1, OpdChargeGrid::DESCRIPTION);
    ASSERT_EQ(opd->MF2->currentRow(), 1);
    RealMessageBoxes real;
    real.answerNextWithEnter();
    ASSERT_TRUE(typeIntoFocus("ECG\n"));
    settle();
    EXPECT_EQ(real.texts, QStringList{"LINE 2: THE BILL WOULD COME TO 10,00,00,00,00,349.25, TOO LARGE FOR ONE BILL"});
    EXPECT_TRUE(opd->MF2->hasFocus() || opd->MF2->isAncestorOf(QApplication::focusWidget()))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
    EXPECT_EQ(opd->MF2->currentRow(), 1);
    EXPECT_EQ(opd->MF2->currentColumn(), OpdChargeGrid::DESCRIPTION);
    EXPECT_EQ(opd->MF2->text(1, OpdChargeGrid::DESCRIPTION), "");
}

// Master > ACCOUNT > ADD: a group typed whole that no group holds is refused in words
// naming the text, and the box keeps it; one the list holds, in other case, is taken
// exactly, its side with it. Never another group in silence.
TEST(AccountMenus, ATypedGroupIsTakenExactlyOrRefusedInWords)
{
    struct Case {
        const char* typed;
        QString group; // the group the box holds after Enter
        bool refused;
    };
    const Case cases[] = {
        {"Indirect Expenses", "Indirect Expenses", true},
        {"Indirect Income", "Indirect Income", true},
        {"expence (indirect)", "Expence (Indirect)", false},
        {"Capital Account", "Capital Account", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Program p;
        p.start();
        ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
        ASSERT_TRUE(p.choose({"MAST", "ACCA", "ACADA"}));
        auto* f = static_cast<FRMACN*>(forms().loaded("FRMACN"));
        ASSERT_NE(f, nullptr);
        Program::activate(f);
        ASSERT_TRUE(f->TXTCNAME->hasFocus());
        QTest::keyClicks(f->TXTCNAME, "OFFICE RENT");
        pressEnter(f->TXTCNAME);
        pressEnter(f->TXTCODE);
        ASSERT_TRUE(f->TXTGROUP->hasFocus());
        // The refusal is a real box, answered with Enter; a second Enter then is
        // refused again, never a group taken in the text's place.
        RealMessageBoxes real;
        if (c.refused)
            real.answerNextWithEnter();
        ASSERT_TRUE(typeIntoFocus(QString::fromLatin1(c.typed)));
        ASSERT_TRUE(typeIntoFocus("\n"));
        settle();
        EXPECT_EQ(f->TXTGROUP->text(), c.group);
        if (c.refused) {
            ASSERT_EQ(real.texts.size(), 1) << real.texts.join("|").toStdString();
            EXPECT_TRUE(real.texts.first().contains("GROUP")) << real.texts.first().toStdString();
            EXPECT_TRUE(real.texts.first().contains(c.typed)) << real.texts.first().toStdString();
            EXPECT_TRUE(f->TXTGROUP->hasFocus());
            real.answerNextWithEnter();
            ASSERT_TRUE(typeIntoFocus("\n"));
            settle();
            EXPECT_EQ(real.texts.size(), 2) << real.texts.join("|").toStdString();
            EXPECT_EQ(f->TXTGROUP->text(), c.group);
            EXPECT_EQ(f->TXTDC->text(), "");
            EXPECT_TRUE(f->TXTGROUP->hasFocus());
        } else {
            EXPECT_TRUE(real.texts.isEmpty()) << real.texts.join("|").toStdString();
            EXPECT_TRUE(f->TXTOPBAL->hasFocus());
        }
    }
}
