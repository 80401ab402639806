// The other charge master: an item typed and saved from the keyboard with its group
// picked, the hand-back to a bill grid, and an UPDATE that rewrites only the item the
// screen loaded and keeps its tax and opening stock.
#include "masters/hospital/frmcla.h"
#include "masters/frmfind.h"
#include "masters/trading/frmpdlist.h"
#include "masters/trading/frmsc.h"
#include "masters/mastersforms.h"
#include "db/tx.h"
#include "../mastersenv.h"
#include "platform/forms/events.h"
#include "platform/forms/simplecombo.h"
#include "looks.h"
#include "moneyshown.h"

#include <QLineEdit>
#include <QScreen>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <tuple>

#include "common/form/keys/pickback.h"

namespace {

// A bill grid as its F3 opens the master: a pick-back waiting for the name the master
// saves, cleared at each F3.
struct GridF3
{
    FRMSC* press()
    {
        pick.expect();
        auto* f = forms().show<FRMSC>(HandOver{.picked = pick.receiver(&grid)});
        activate(f);
        return f;
    }
    QObject grid;
    PickBack pick;
};

} // namespace

namespace {

class OtherChargeMaster : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerMastersForms();
        for (const char* d : {"ANAESTHESIA", "CARDIOLOGY", "SURGERY"})
            env.exec("INSERT INTO WTM (WT_NAME) VALUES (?)", {QLatin1String(d)});
    }
    // Enter on the item's row of the product list, as the clerk opens an item from it;
    // the master, open or not, shows that item.
    static FRMSC* fromProductList(const QString& name)
    {
        auto* list = showActive<FRMPDLIST>();
        const QList<QStringList> rows = gridTexts(list->MF2);
        for (int r = 0; r < rows.size(); ++r) {
            if (rows[r].value(0) != name)
                continue;
            clickCell(list->MF2, r, 0);
            QTest::keyClick(list->MF2, Qt::Key_Return);
            auto* f = static_cast<FRMSC*>(forms().loaded("FRMSC"));
            if (f)
                activate(f);
            return f;
        }
        ADD_FAILURE() << "no row of " << name.toStdString();
        return nullptr;
    }
    void addItem(const char* name, double price, double tax, double opBal)
    {
        env.exec("INSERT INTO " + YearEnv::yt("SCHEEM")
                     + " (SG_CODE, SG_NAME, GR_NAME, PRICE, TAX, OP_BAL) VALUES ('7', ?, 'CARDIOLOGY', ?, ?, ?)",
                 {QLatin1String(name), price, tax, opBal});
    }
    QVariantList item(const char* name) const
    {
        QSqlQuery q(env.db());
        q.prepare("SELECT SG_CODE, SG_NAME, GR_NAME, PRICE, TAX, OP_BAL, RPT_V FROM " + YearEnv::yt("SCHEEM")
                  + " WHERE SG_NAME = ?");
        q.addBindValue(QLatin1String(name));
        QVariantList out;
        if (q.exec() && q.next())
            for (int i = 0; i < q.record().count(); ++i)
                out << q.value(i);
        return out;
    }
    YearEnv env;
};

TEST_F(OtherChargeMaster, SaveFromTheKeyboardWritesItemAndAccountAndHandsTheNameBack)
{
    GridF3 grid;
    auto* f = grid.press();
    EXPECT_EQ(f->windowTitle(), "OTHER CHARGE MASTER");
    ASSERT_TRUE(f->TXTNAME->hasFocus());
    QTest::keyClicks(f->TXTNAME, "DOCTOR'S VISIT");
    EXPECT_EQ(backColor(f->TXTNAME), QColor(Qt::white));
    pressEnter(f->TXTNAME);
    ASSERT_TRUE(f->txtpr->hasFocus());
    QTest::keyClick(f->txtpr, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f->txtpr, "250.5");
    pressEnter(f->txtpr);
    ASSERT_TRUE(f->TXTGROUP->hasFocus());
    EXPECT_EQ(backColor(f->TXTGROUP), QColor(255, 100, 100));
    EXPECT_EQ(backColor(f->txtpr), QColor(Qt::white));

    // Typing the start of a department selects it; a character no department continues
    // stays, and Enter refuses it naming the text; taken off, Enter takes the department
    // and moves on to the code.
    QTest::keyClicks(f->TXTGROUP, "sX");
    EXPECT_EQ(f->TXTGROUP->text(), "sX");
    EXPECT_TRUE(f->List1->isVisible());
    pressEnter(f->TXTGROUP);
    EXPECT_EQ(env.msgs.texts(),
              QStringList{"GROUP NOT FOUND AMONG THE DEPARTMENTS OF Master > DEPARTMENT: \"sX\" IS NOT IN THE LIST"});
    EXPECT_TRUE(f->TXTGROUP->hasFocus());
    env.msgs.clear();
    QTest::keyClick(f->TXTGROUP, Qt::Key_Backspace);
    QTest::keyClicks(f->TXTGROUP, "u");
    EXPECT_EQ(f->TXTGROUP->text(), "su");
    EXPECT_EQ(f->List1->currentItem()->text(), "SURGERY");
    pressEnter(f->TXTGROUP);
    EXPECT_EQ(f->TXTGROUP->text(), "SURGERY");
    EXPECT_FALSE(f->List1->isVisible());

    // The code, the HSN code, the tax (IGST percent), then CGST and SGST, which the tax
    // proposes as its halves; the units and the factor; each reached by Enter, then SAVE.
    for (auto [box, text] : {std::pair{f->TXTCODE, "41"}, {f->TXTHSN, "9983"}, {f->txttx, "18"}, {f->TXTCGST, ""},
                             {f->TXTSGST, ""}, {f->TXTDUN, "BOX"}, {f->TXTDAUN, "PCS"}, {f->TXTDCNVF, "10"}}) {
        ASSERT_TRUE(box->hasFocus()) << text;
        ASSERT_TRUE(box->isVisible()) << text;
        if (*text) {
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, QLatin1String(text));
        }
        pressEnter(box);
        if (box == f->txttx) {
            EXPECT_EQ(f->TXTCGST->text(), "9");
            EXPECT_EQ(f->TXTSGST->text(), "9");
        }
    }
    ASSERT_TRUE(f->Command1->hasFocus());
    pressEnter(f->Command1);

    EXPECT_EQ(env.msgs.texts(), QStringList{"OTHER CHARGES SAVED: DOCTOR'S VISIT"});
    EXPECT_EQ(item("DOCTOR'S VISIT"), (QVariantList{"41", "DOCTOR'S VISIT", "SURGERY", 250.5, 18.0, 0.0, 0.0}));
    EXPECT_EQ(env.scalar("SELECT DCGSTP || '/' || DSGSTP || '/' || DIGSTP || '/' || DHSN || '/' || DUN || '/' || DAUN "
                         "|| '/' || DCNVF || '/' || DCNV_TY FROM "
                         + YearEnv::yt("SCHEEM") + " WHERE SG_NAME = 'DOCTOR''S VISIT'")
                  .toString(),
              "9.0/9.0/18.0/9983/BOX/PCS/10.0/PCS/BOX");
    EXPECT_EQ(env.scalar("SELECT AC_GROUP || '/' || ADC || '/' || ENTRY_TY FROM " + YearEnv::yt("ACCOUNT")
                         + " WHERE NAME = 'DOCTOR''S VISIT'"),
              "Income(Indirect)/C/OTHER CHARGE");
    EXPECT_EQ(grid.pick.take(), "DOCTOR'S VISIT");
    EXPECT_TRUE(f->TXTNAME->text().isEmpty());
    EXPECT_EQ(f->txtpr->text(), "0.00");
    EXPECT_TRUE(f->TXTGROUP->text().isEmpty());
    EXPECT_TRUE(f->TXTNAME->hasFocus());
    EXPECT_TRUE(forms().isLoaded("FRMSC"));
}

// CGST and SGST follow TAX by keys: TAX proposes its halves, CGST proposes the rest of
// the tax as SGST, and SGST's Enter refuses a split that does not add up to the tax,
// the keyboard kept in the box.
TEST_F(OtherChargeMaster, TheSplitFollowsTheTaxAndEnterRefusesOneThatDoesNotAddUp)
{
    auto* f = showActive<FRMSC>();
    ASSERT_TRUE(typeIntoFocus("INSULIN PEN\n845.67\n\n\n\n3004\n"));
    ASSERT_TRUE(f->txttx->hasFocus());
    ASSERT_TRUE(typeIntoFocus("\b12\n"));
    EXPECT_EQ(f->TXTCGST->text(), "6");
    EXPECT_EQ(f->TXTSGST->text(), "6");
    ASSERT_TRUE(f->TXTCGST->hasFocus());
    QTest::keyClick(f->TXTCGST, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(typeIntoFocus("2.5\n"));
    EXPECT_EQ(f->TXTSGST->text(), "9.5");
    ASSERT_TRUE(f->TXTSGST->hasFocus());
    QTest::keyClick(f->TXTSGST, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(typeIntoFocus("8\n"));
    EXPECT_EQ(env.msgs.texts(),
              QStringList{"CGST 2.5 % AND SGST 8 % DO NOT ADD UP TO THE TAX OF 12 %"});
    EXPECT_TRUE(f->TXTSGST->hasFocus());
    EXPECT_EQ(f->TXTSGST->selectedText(), "8");
    env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("9.5\n\n\n\n"));
    ASSERT_TRUE(f->Command1->hasFocus());
    pressEnter(f->Command1);
    EXPECT_EQ(env.msgs.texts(), QStringList{"OTHER CHARGES SAVED: INSULIN PEN"});
    EXPECT_EQ(env.scalar("SELECT TAX || '/' || DCGSTP || '/' || DSGSTP FROM " + YearEnv::yt("SCHEEM")).toString(),
              "12.0/2.5/9.5");
}

// A TAX or CGST the clerk clicked past without its Enter is refused in its own box at
// SGST's Enter, in its own words: a text that is no rate is never judged as a tax of 0.
TEST_F(OtherChargeMaster, SgstsEnterRefusesATaxOrCgstClickedPastThatIsNoRate)
{
    const struct
    {
        QLineEdit* FRMSC::*box;
        const char* typed;
    } cases[] = {{&FRMSC::txttx, "12x"}, {&FRMSC::TXTCGST, "6..5"}};
    for (const auto& c : cases) {
        auto* f = showActive<FRMSC>();
        ASSERT_TRUE(typeIntoFocus("INSULIN PEN\n845.67\n\n\n\n3004\n"));
        ASSERT_TRUE(f->txttx->hasFocus());
        ASSERT_TRUE(typeIntoFocus("\b12\n"));
        QLineEdit* box = f->*c.box;
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, c.typed);
        QTest::mouseClick(f->TXTSGST, Qt::LeftButton);
        env.msgs.clear();
        pressEnter(f->TXTSGST);
        ASSERT_EQ(env.msgs.texts().size(), 1) << c.typed;
        EXPECT_TRUE(env.msgs.texts()[0].contains(QLatin1String(c.typed))) << env.msgs.texts()[0].toStdString();
        EXPECT_TRUE(box->hasFocus()) << c.typed;
        EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM " + YearEnv::yt("SCHEEM")).toInt(), 0);
        forms().unload(QStringLiteral("FRMSC"));
    }
}

// Enter on the empty group shows the departments; Enter again leaves the item without
// a group (the first department is never taken untyped); Down and Up choose one in the list.
TEST_F(OtherChargeMaster, TheFirstDepartmentIsFoundByTypingOrChosenInTheListNeverTakenUntyped)
{
    auto* f = showActive<FRMSC>();
    QTest::mouseClick(f->TXTGROUP, Qt::LeftButton);
    QTest::keyClicks(f->TXTGROUP, "an");
    EXPECT_EQ(f->TXTGROUP->text(), "an");
    EXPECT_EQ(f->List1->currentItem()->text(), "ANAESTHESIA");
    pressEnter(f->TXTGROUP);
    EXPECT_EQ(f->TXTGROUP->text(), "ANAESTHESIA");
    EXPECT_TRUE(f->TXTCODE->hasFocus());

    QTest::mouseClick(f->TXTGROUP, Qt::LeftButton);
    for (int i = 0; i < 11; ++i)
        QTest::keyClick(f->TXTGROUP, Qt::Key_Backspace);
    ASSERT_TRUE(f->TXTGROUP->text().isEmpty());
    pressEnter(f->TXTGROUP);
    EXPECT_TRUE(f->List1->isVisible());
    EXPECT_EQ(f->List1->currentItem()->text(), "ANAESTHESIA");
    pressEnter(f->TXTGROUP);
    EXPECT_TRUE(f->TXTGROUP->text().isEmpty());
    EXPECT_FALSE(f->List1->isVisible());
    EXPECT_TRUE(f->TXTCODE->hasFocus());

    QTest::mouseClick(f->TXTGROUP, Qt::LeftButton);
    ASSERT_TRUE(f->TXTGROUP->hasFocus());
    pressEnter(f->TXTGROUP);
    ASSERT_TRUE(f->List1->isVisible());
    QTest::keyClick(f->TXTGROUP, Qt::Key_Down);
    ASSERT_TRUE(f->List1->hasFocus());
    QTest::keyClick(f->List1, Qt::Key_Up);
    pressEnter(f->List1);
    EXPECT_EQ(f->TXTGROUP->text(), "ANAESTHESIA");
    EXPECT_TRUE(f->TXTCODE->hasFocus());
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join('|').toStdString();
}

// The item master opens inside the screen, and its group list, open, covers none of
// the boxes an item needs.
TEST_F(OtherChargeMaster, OpensOnTheScreenAndItsGroupListCoversNoBox)
{
    auto* f = showActive<FRMSC>();
    settle();
    const QRect screen = f->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(f->frameGeometry().topLeft()));
    if (f->frameGeometry().height() <= screen.height()) {
        EXPECT_LE(f->frameGeometry().bottom(), screen.bottom());
    }
    QTest::mouseClick(f->TXTGROUP, Qt::LeftButton);
    pressEnter(f->TXTGROUP);
    ASSERT_TRUE(f->List1->isVisible());
    for (QLineEdit* box : f->findChildren<QLineEdit*>()) {
        if (box->isVisible()) {
            EXPECT_FALSE(f->List1->geometry().intersects(box->geometry())) << box->objectName().toStdString();
        }
    }
}

TEST_F(OtherChargeMaster, SavingAnExistingNameWritesNothingButStillHandsItBack)
{
    GridF3 grid;
    addItem("ECG", 150, 5, 0);
    env.exec("INSERT INTO " + YearEnv::yt("ACCOUNT") + " (NAME, ENTRY_TY) VALUES ('X-RAY', 'SALES')");
    auto* f = grid.press();
    QTest::keyClicks(f->TXTNAME, "ecg");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"CHARGES NAME ALREADY EXSIST "});
    EXPECT_EQ(grid.pick.take(), "ecg");
    EXPECT_EQ(env.count(schema::yearName(YearEnv::Year, "SCHEEM")), 1);

    QTest::keyClicks(f->TXTNAME, "X-RAY");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts().mid(1),
              (QStringList{"CHARGES NAME ALREADY EXSIST IN ACCOUNT", "OTHER CHARGES SAVED: X-RAY"}));
    EXPECT_FALSE(item("X-RAY").isEmpty());
    EXPECT_EQ(env.count(schema::yearName(YearEnv::Year, "ACCOUNT")), 1);
}

TEST_F(OtherChargeMaster, AnEmptyNameOrAPriceThatIsNoNumberWritesNothing)
{
    GridF3 grid;
    auto* f = grid.press();
    for (QPushButton* b : {f->Command1, f->Command2, f->Command3}) {
        // The refused check still puts 0.00 into an emptied price box.
        retype(f->txtpr, "");
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(env.msgs.last(), "Product Name is NOT mentioned");
        EXPECT_EQ(env.msgs.shown.back().icon, MessageBox::Information);
        EXPECT_TRUE(f->TXTNAME->hasFocus());
        EXPECT_EQ(f->txtpr->text(), "0.00");
    }
    QTest::keyClicks(f->TXTNAME, "ECG");
    retype(f->txtpr, "12abc");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), "PRICE \"12abc\" IS NOT AN AMOUNT THIS PROGRAM CAN HOLD");
    EXPECT_EQ(f->TXTNAME->text(), "ECG");
    EXPECT_EQ(env.count(schema::yearName(YearEnv::Year, "SCHEEM")), 0);
    EXPECT_FALSE(grid.pick.waiting());

    // A name the year has is reported as such before the price is read, and still goes
    // back to the bill grid.
    addItem("ECG", 150, 5, 0);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), "CHARGES NAME ALREADY EXSIST ");
    EXPECT_EQ(grid.pick.take(), "ECG");
    EXPECT_TRUE(f->TXTNAME->text().isEmpty());
    EXPECT_EQ(item("ECG")[3], 150.0);
}

TEST_F(OtherChargeMaster, UpdateKeepsTaxAndOpeningStockOfTheItemLoadedByName)
{
    addItem("ECG", 150, 5, 40);
    auto* f = fromProductList("ECG");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->TXTNAME->text(), "ECG");
    EXPECT_EQ(f->txtpr->text(), "150.00");
    EXPECT_EQ(f->TXTGROUP->text(), "CARDIOLOGY");
    retype(f->txtpr, "175");
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), "DATA UPDATED");
    EXPECT_EQ(item("ECG").mid(0, 6), (QVariantList{"7", "ECG", "CARDIOLOGY", 175.0, 5.0, 40.0}));
    EXPECT_TRUE(f->TXTNAME->text().isEmpty());
}

TEST_F(OtherChargeMaster, TheGstRatesAndHsnAreShownAndAnUpdateWritesThemOnlyWhenChanged)
{
    addItem("ECG", 150, 12, 0);
    env.exec("UPDATE " + YearEnv::yt("SCHEEM") + " SET DCGSTP = 6, DSGSTP = 6, DHSN = '9018'");
    auto* f = fromProductList("ECG");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->TXTCODE->text(), "7");
    EXPECT_EQ(f->txttx->text(), "12");
    EXPECT_EQ(f->TXTCGST->text(), "6");
    EXPECT_EQ(f->TXTSGST->text(), "6");
    EXPECT_EQ(f->TXTHSN->text(), "9018");
    const QString rates = "SELECT DCGSTP || '/' || DSGSTP || '/' || DHSN FROM " + YearEnv::yt("SCHEEM");
    // A price change leaves the rates as stored (written behind the screen's back here).
    env.exec("UPDATE " + YearEnv::yt("SCHEEM") + " SET DHSN = '9019'");
    retype(f->txtpr, "175");
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(env.scalar(rates).toString(), "6.0/6.0/9019");

    ASSERT_EQ(fromProductList("ECG"), f);
    retype(f->TXTCGST, "4.5");
    retype(f->TXTSGST, "7.5");
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(env.scalar(rates).toString(), "4.5/7.5/9019");

    // A split that does not add up to the tax is refused in SGST %, nothing written.
    ASSERT_EQ(fromProductList("ECG"), f);
    retype(f->TXTCGST, "6");
    env.msgs.clear();
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(),
              QStringList{"CGST 6 % AND SGST 7.5 % DO NOT ADD UP TO THE TAX OF 12 %: THE ITEM WAS NOT SAVED"});
    EXPECT_TRUE(f->TXTSGST->hasFocus());
    EXPECT_EQ(env.scalar(rates).toString(), "4.5/7.5/9019");

    // A rate that is no percent is refused and nothing is written.
    ASSERT_EQ(fromProductList("ECG"), f);
    retype(f->TXTSGST, "250");
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(env.scalar(rates).toString(), "4.5/7.5/9019");
    EXPECT_TRUE(env.msgs.last().contains("SGST % \"250\" IS NOT A PERCENT FROM 0 TO 100")) << env.msgs.last().toStdString();
    ASSERT_EQ(fromProductList("ECG"), f);
    retype(f->TXTCGST, "-5");
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(env.scalar(rates).toString(), "4.5/7.5/9019");
    EXPECT_TRUE(env.msgs.last().contains("CGST % CANNOT BE BELOW 0")) << env.msgs.last().toStdString();
}

TEST_F(OtherChargeMaster, UpdateAfterAPickRenamesThePickedItemAndAStaleNameChangesNothing)
{
    addItem("ECG", 150, 5, 40);
    addItem("X-RAY", 300, 12, 0);
    auto* f = showActive<FRMSC>();
    QApplication::setActiveWindow(f);
    QTest::mouseClick(f->Command5, Qt::LeftButton);
    settle();
    auto* find = static_cast<FRMFIND*>(forms().loaded("FRMFIND"));
    ASSERT_EQ(find->CmbFind->list()->count(), 2);
    clickEntry(find->CmbFind->list(), 0);
    // The pick closes the search window: the master's comes up again.
    activate(f);
    EXPECT_EQ(f->TXTNAME->text(), "ECG");
    EXPECT_EQ(f->txttx->text(), "5");
    EXPECT_EQ(f->TXTOPBAL->text(), "40");
    retype(f->TXTNAME, "E.C.G.");
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(item("E.C.G.").mid(0, 6), (QVariantList{"7", "E.C.G.", "CARDIOLOGY", 150.0, 5.0, 40.0}));

    // The pick named ECG, but the screen was cleared: typing another name and pressing
    // UPDATE must not rename anything.
    env.exec("UPDATE " + YearEnv::yt("SCHEEM") + " SET SG_NAME = 'ECG' WHERE SG_NAME = 'E.C.G.'");
    QTest::mouseClick(f->TXTNAME, Qt::LeftButton);
    QTest::keyClicks(f->TXTNAME, "ULTRASOUND");
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"DATA UPDATED", MasterForm::NothingUpdated}));
    EXPECT_FALSE(item("ECG").isEmpty());
    EXPECT_TRUE(item("ULTRASOUND").isEmpty());
    EXPECT_EQ(item("X-RAY")[4], 12.0);
}

// A price saved by keys and found comes back in the one money text, whatever single
// precision the search hands over (123456.78 has more digits than it holds); updated
// unchanged, the row stays as it was.
TEST_F(OtherChargeMaster, AFoundPriceShowsInTheOneMoneyTextAndUpdatesUnchanged)
{
    auto* f = showActive<FRMSC>();
    const struct
    {
        const char *name, *code, *typed;
        double stored;
        const char* shown;
    } cases[] = {
        {"X-RAY 'A' <b>", "41", "123456.78", 123456.78, "1,23,456.78"},
        {"DRESSING", "42", "62.3", 62.3, "62.30"},
        {"ADVICE", "43", "1,250", 1250.0, "1,250.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        env.msgs.clear();
        QApplication::setActiveWindow(f);
        QTest::mouseClick(f->TXTNAME, Qt::LeftButton);
        QTest::keyClicks(f->TXTNAME, QLatin1String(c.name));
        pressEnter(f->TXTNAME);
        ASSERT_TRUE(f->txtpr->hasFocus());
        EXPECT_EQ(f->txtpr->selectedText(), "0.00") << "the price proposed is typed over";
        QTest::keyClicks(f->txtpr, QLatin1String(c.typed));
        pressEnter(f->txtpr);
        ASSERT_TRUE(f->TXTGROUP->hasFocus());
        QTest::keyClicks(f->TXTGROUP, "an");
        pressEnter(f->TXTGROUP);
        QTest::keyClicks(f->TXTCODE, QLatin1String(c.code));
        pressEnter(f->TXTCODE);
        pressEnter(f->TXTHSN);
        QTest::keyClick(f->txttx, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f->txttx, "12.345");
        for (int i = 0; i < 6; ++i)
            pressEnter(QApplication::focusWidget());
        ASSERT_TRUE(f->Command1->hasFocus());
        pressEnter(f->Command1);
        const QVariantList saved = item(c.name);
        ASSERT_EQ(saved.mid(0, 5), (QVariantList{c.code, c.name, "ANAESTHESIA", c.stored, 12.345}));

        QApplication::setActiveWindow(f);
        QTest::mouseClick(f->Command5, Qt::LeftButton);
        settle();
        auto* find = static_cast<FRMFIND*>(forms().loaded("FRMFIND"));
        ASSERT_NE(find, nullptr);
        const auto entries = find->CmbFind->list()->findItems(QLatin1String(c.name), Qt::MatchStartsWith);
        ASSERT_EQ(entries.size(), 1);
        clickEntry(find->CmbFind->list(), find->CmbFind->list()->row(entries.front()));
        activate(f);
        ASSERT_EQ(f->TXTNAME->text(), c.name);
        EXPECT_EQ(f->txtpr->text(), c.shown);
        EXPECT_EQ(moneyshown::faults(f), QStringList());
        EXPECT_EQ(f->txttx->text(), "12.345");
        QTest::mouseClick(f->Command2, Qt::LeftButton);
        EXPECT_EQ(env.msgs.last(), "DATA UPDATED");
        EXPECT_EQ(item(c.name), saved);
    }
}

// The kitchen order takes an item code as a number: a new item's code is none or
// digits; one with letters, a leading 0 or a sign is refused and nothing is written.
TEST_F(OtherChargeMaster, ANewItemsCodeIsNoneOrANumberAKitchenOrderCanTake)
{
    auto* f = showActive<FRMSC>();
    for (const char* code : {"MT1", "011", "-5", "1.5"}) {
        QTest::mouseClick(f->TXTNAME, Qt::LeftButton);
        QTest::keyClicks(f->TXTNAME, "TEA");
        pressEnter(f->TXTNAME);
        pressEnter(f->txtpr);
        QTest::mouseClick(f->TXTCODE, Qt::LeftButton);
        QTest::keyClicks(f->TXTCODE, QLatin1String(code));
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        EXPECT_EQ(env.msgs.last(), QStringLiteral("THE ITEM CODE \"%1\" IS NOT A NUMBER: A KITCHEN ORDER TAKES ONLY A "
                                                  "CODE OF DIGITS (OR NONE). THE ITEM WAS NOT SAVED")
                                       .arg(QLatin1String(code)));
        EXPECT_TRUE(f->TXTCODE->hasFocus()) << code;
        EXPECT_EQ(env.count(schema::yearName(YearEnv::Year, "SCHEEM")), 0) << code;
        retype(f->TXTCODE, "");
        retype(f->TXTNAME, "");
    }
    for (auto [name, code, stored] : {std::tuple{"TEA", " 12 ", "12"}, {"BUN", "", " "}}) {
        QTest::mouseClick(f->TXTNAME, Qt::LeftButton);
        QTest::keyClicks(f->TXTNAME, QLatin1String(name));
        pressEnter(f->TXTNAME);
        pressEnter(f->txtpr);
        QTest::mouseClick(f->TXTCODE, Qt::LeftButton);
        QTest::keyClicks(f->TXTCODE, QLatin1String(code));
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        EXPECT_EQ(item(name).value(0), QLatin1String(stored)) << name;
    }
    // A code another item has is refused: the kitchen order would find only one of them.
    QTest::mouseClick(f->TXTNAME, Qt::LeftButton);
    QTest::keyClicks(f->TXTNAME, "COFFEE");
    pressEnter(f->TXTNAME);
    pressEnter(f->txtpr);
    QTest::mouseClick(f->TXTCODE, Qt::LeftButton);
    QTest::keyClicks(f->TXTCODE, "12");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), "THE ITEM CODE \"12\" IS THE CODE OF TEA: THE ITEM WAS NOT SAVED");
    EXPECT_TRUE(item("COFFEE").isEmpty());
    retype(f->TXTCODE, "");
    retype(f->TXTNAME, "");
    // An item stored with a code of letters keeps it on an UPDATE.
    env.exec("UPDATE " + YearEnv::yt("SCHEEM") + " SET SG_CODE = 'p1' WHERE SG_NAME = 'BUN'");
    ASSERT_EQ(fromProductList("BUN"), f);
    retype(f->txtpr, "7");
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), "DATA UPDATED");
    EXPECT_EQ(item("BUN").mid(0, 4), (QVariantList{"p1", "BUN", "", 7.0}));
}

// The code of a stored item stays: typed over, the box says so and keeps it, so an
// UPDATE never drops a typed code in silence. An item stored without a code takes the
// code typed for it, under the same rule as a new item's.
TEST_F(OtherChargeMaster, AStoredItemKeepsItsCodeAndOneWithoutACodeTakesOne)
{
    addItem("ECG", 150, 0, 0);
    env.exec("INSERT INTO " + YearEnv::yt("SCHEEM") + " (SG_CODE, SG_NAME, PRICE, TAX) VALUES (' ', 'TEA', 10, 0)");
    auto* f = fromProductList("ECG");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(tabTo(f->TXTCODE));
    QTest::keyClick(f->TXTCODE, Qt::Key_End);
    QTest::keyClicks(f->TXTCODE, "1");
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE CODE OF A STORED ITEM CANNOT CHANGE: ECG KEEPS THE CODE 7, BY WHICH THE "
                                            "KITCHEN ORDERS FIND IT"});
    EXPECT_EQ(f->TXTCODE->text(), "7");
    ASSERT_TRUE(tabTo(f->Command2));
    pressEnter(f->Command2);
    EXPECT_EQ(item("ECG").value(0), "7");

    env.msgs.clear();
    f = fromProductList("TEA");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(tabTo(f->TXTCODE));
    QTest::keyClick(f->TXTCODE, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f->TXTCODE, "7");
    ASSERT_TRUE(tabTo(f->Command2));
    pressEnter(f->Command2);
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE ITEM CODE \"7\" IS THE CODE OF ECG: THE ITEM WAS NOT SAVED"});
    EXPECT_EQ(item("TEA").value(0), " ");
    QTest::keyClick(f->TXTCODE, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f->TXTCODE, "12");
    ASSERT_TRUE(tabTo(f->Command2));
    pressEnter(f->Command2);
    EXPECT_EQ(env.msgs.last(), "DATA UPDATED");
    EXPECT_EQ(item("TEA").value(0), "12");
}

// With no department at all, Enter in GROUP says where departments are made: on an
// empty box it moves on (the item goes without a group), a typed group is refused and
// kept in the box, never dropped in silence.
TEST_F(OtherChargeMaster, AGroupWithNoDepartmentSaysWhereDepartmentsAreMade)
{
    env.exec("DELETE FROM WTM");
    auto* f = showActive<FRMSC>();
    ASSERT_TRUE(typeIntoFocus("CANTEEN TEA\n\n"));
    ASSERT_TRUE(f->TXTGROUP->hasFocus());
    ASSERT_TRUE(typeIntoFocus("CANTEEN\n"));
    const QString none = "THERE IS NO DEPARTMENT YET: AN ITEM'S GROUP IS ONE OF THE DEPARTMENTS, ADDED UNDER Master > "
                         "DEPARTMENT (DEPT. MASTER)";
    EXPECT_EQ(env.msgs.texts(), QStringList{"THE GROUP \"CANTEEN\" WAS NOT TAKEN: " + none});
    EXPECT_TRUE(f->TXTGROUP->hasFocus());
    EXPECT_EQ(f->TXTGROUP->text(), "CANTEEN");
    env.msgs.clear();
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(f->TXTGROUP, Qt::Key_Backspace);
    ASSERT_TRUE(f->TXTGROUP->text().isEmpty());
    ASSERT_TRUE(typeIntoFocus("\n"));
    EXPECT_EQ(env.msgs.texts(), QStringList{none + "; THE ITEM GOES WITHOUT A GROUP"});
    EXPECT_TRUE(f->TXTHSN->hasFocus());
}

// The second unit's factor is refused at its Enter when SAVE would refuse it, in the
// same words, the keyboard kept there; a factor taken goes on to SAVE. A TAX that is
// no figure is called a percent.
TEST_F(OtherChargeMaster, AFactorOfNothingForASecondUnitIsRefusedAtItsEnter)
{
    auto* f = showActive<FRMSC>();
    ASSERT_TRUE(typeIntoFocus("COUGH SYRUP\n"));
    env.msgs.clear();
    retype(f->txttx, "12x");
    pressEnter(f->txttx);
    EXPECT_EQ(env.msgs.texts(), QStringList{"TAX \"12x\" IS NOT A PERCENT THIS PROGRAM CAN HOLD"});
    EXPECT_TRUE(f->txttx->hasFocus());
    retype(f->TXTDUN, "STRIP");
    pressEnter(f->TXTDUN);
    retype(f->TXTDAUN, "TABLET");
    pressEnter(f->TXTDAUN);
    ASSERT_TRUE(f->TXTDCNVF->hasFocus());
    env.msgs.clear();
    retype(f->TXTDCNVF, "0");
    pressEnter(f->TXTDCNVF);
    EXPECT_EQ(env.msgs.texts(),
              QStringList{"THE ALT. UNIT TABLET NEEDS ITS FACTOR, HOW MANY TABLET MAKE ONE STRIP"});
    EXPECT_TRUE(f->TXTDCNVF->hasFocus());
    env.msgs.clear();
    retype(f->TXTDCNVF, "15");
    pressEnter(f->TXTDCNVF);
    EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join(" | ").toStdString();
    EXPECT_TRUE(f->Command1->hasFocus());
}

// One check on every way out of GROUP: what Enter refuses, Tab, a click on another box
// and a click on SAVE refuse too, with the same words, the keyboard back in GROUP and
// no item stored; with and without departments.
TEST_F(OtherChargeMaster, AGroupEnterRefusesIsRefusedByTabAClickAndSave)
{
    const QString none = "THE GROUP \"CANTEEN\" WAS NOT TAKEN: THERE IS NO DEPARTMENT YET: AN ITEM'S GROUP IS ONE OF "
                         "THE DEPARTMENTS, ADDED UNDER Master > DEPARTMENT (DEPT. MASTER)";
    const QString notListed =
        "GROUP NOT FOUND AMONG THE DEPARTMENTS OF Master > DEPARTMENT: \"CANTEEN\" IS NOT IN THE LIST";
    enum class Way { Enter, Tab, ClickBox, ClickSave };
    for (const bool departments : {true, false}) {
        if (!departments)
            env.exec("DELETE FROM WTM");
        for (const Way way : {Way::Enter, Way::Tab, Way::ClickBox, Way::ClickSave}) {
            SCOPED_TRACE(testing::Message() << "departments " << departments << ", way " << int(way));
            auto* f = showActive<FRMSC>();
            ASSERT_TRUE(typeIntoFocus("GLUCOSE\n50\n"));
            ASSERT_TRUE(f->TXTGROUP->hasFocus());
            ASSERT_TRUE(typeIntoFocus("CANTEEN"));
            env.msgs.clear();
            switch (way) {
            case Way::Enter: pressEnter(f->TXTGROUP); break;
            case Way::Tab: QTest::keyClick(f->TXTGROUP, Qt::Key_Tab); break;
            case Way::ClickBox: QTest::mouseClick(f->TXTHSN, Qt::LeftButton); break;
            case Way::ClickSave: QTest::mouseClick(f->Command1, Qt::LeftButton); break;
            }
            EXPECT_EQ(env.msgs.texts(), QStringList{departments ? notListed : none});
            EXPECT_TRUE(f->TXTGROUP->hasFocus());
            EXPECT_EQ(f->TXTGROUP->text(), "CANTEEN");
            // SAVE after the refusal refuses again; nothing is stored either way.
            env.msgs.clear();
            QTest::mouseClick(f->Command1, Qt::LeftButton);
            EXPECT_EQ(env.msgs.texts(), QStringList{departments ? notListed : none});
            EXPECT_TRUE(item("GLUCOSE").isEmpty());
            env.answer(MessageBox::Yes);
            QTest::keyClick(f->TXTGROUP, Qt::Key_Escape);
            settle();
            ASSERT_FALSE(forms().isLoaded("FRMSC"));
        }
    }
}

// A department typed in part is completed on every path, SAVE too; the store itself
// takes only a department's whole name or none.
TEST_F(OtherChargeMaster, APartOfADepartmentIsCompletedAtSaveAndTheStoreTakesOnlyAWholeOne)
{
    auto* f = showActive<FRMSC>();
    ASSERT_TRUE(typeIntoFocus("GLUCOSE\n50\ncar"));
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"OTHER CHARGES SAVED: GLUCOSE"});
    EXPECT_EQ(item("GLUCOSE").value(2), "CARDIOLOGY");

    db::Tx tx(env.db());
    const auto saved = masters::saveItem(tx, 4, {" ", "SALINE", "CAR", 10, 0});
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error(), "GROUP NOT FOUND AMONG THE DEPARTMENTS OF Master > DEPARTMENT: \"CAR\" IS NOT IN THE LIST");
    masters::ItemChange change;
    change.name = "GLUCOSE";
    change.group = "CANTEEN";
    change.price = 50;
    EXPECT_EQ(masters::updateItem(tx, 4, "GLUCOSE", change).error(),
              "GROUP NOT FOUND AMONG THE DEPARTMENTS OF Master > DEPARTMENT: \"CANTEEN\" IS NOT IN THE LIST");
    // The group an item is stored with stays, even once its department has gone.
    env.exec("DELETE FROM WTM WHERE WT_NAME = 'CARDIOLOGY'");
    change.group = "CARDIOLOGY";
    EXPECT_TRUE(masters::updateItem(tx, 4, "GLUCOSE", change));
}

TEST_F(OtherChargeMaster, DeleteRemovesItemAndItsAccountAndSaysWhenNothingWasThere)
{
    auto* f = showActive<FRMSC>();
    QTest::keyClicks(f->TXTNAME, "ECG");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"OTHER CHARGES SAVED: ECG"});
    env.msgs.clear();
    QTest::keyClicks(f->TXTNAME, "ECG");
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    QTest::mouseClick(f->TXTNAME, Qt::LeftButton);
    QTest::keyClicks(f->TXTNAME, "ECG");
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"DATA DELETED", MasterForm::NothingDeleted}));
    EXPECT_EQ(env.count(schema::yearName(YearEnv::Year, "SCHEEM")), 0);
    EXPECT_EQ(env.count(schema::yearName(YearEnv::Year, "ACCOUNT")), 0);
}

// Esc leaves the master, and neither Esc nor EXIT drops a half-typed item without the
// quit question, whose No keeps it.
TEST_F(OtherChargeMaster, EscAndExitLeaveAskingOverAHalfTypedItem)
{
    auto* f = showActive<FRMSC>();
    ASSERT_TRUE(f->TXTNAME->hasFocus());
    QTest::keyClicks(f->TXTNAME, "ECG");
    env.answer(MessageBox::No);
    QTest::keyClick(f->TXTNAME, Qt::Key_Escape);
    ASSERT_TRUE(tabTo(f->Command4));
    env.answer(MessageBox::No);
    pressEnter(f->Command4);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"DO WANT TO QUIT ", "DO WANT TO QUIT "}));
    EXPECT_TRUE(forms().isLoaded("FRMSC"));
    EXPECT_EQ(f->TXTNAME->text(), "ECG");
    env.answer(MessageBox::Yes);
    QTest::keyClick(f->Command4, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMSC"));

    // Nothing typed: Esc leaves at once.
    env.msgs.clear();
    f = showActive<FRMSC>();
    QTest::keyClick(f->TXTNAME, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMSC"));
    EXPECT_TRUE(env.msgs.texts().isEmpty());
}

TEST_F(OtherChargeMaster, AGridsF3TakesANameOnlyWhenTheMasterSavedOne)
{
    // F3 in a bill grid: a name an earlier save handed back is not this F3's.
    GridF3 grid;
    grid.pick.receiver(&grid.grid)("X-RAY CHEST");
    auto* f = grid.press();
    EXPECT_FALSE(grid.pick.waiting());
    f->Unload();
    settle();
    // Closed without a save: the grid has nothing to take.
    EXPECT_FALSE(grid.pick.waiting());

    f = grid.press();
    QTest::keyClicks(f->TXTNAME, "DRESSING");
    pressEnter(f->TXTNAME);
    pressEnter(f->txtpr);
    ASSERT_TRUE(f->TXTGROUP->hasFocus());
    pressEnter(f->TXTGROUP);
    pressEnter(f->TXTGROUP);
    for (int i = 0; i < 8 && !f->Command1->hasFocus(); ++i)
        pressEnter();
    ASSERT_TRUE(f->Command1->hasFocus());
    pressEnter(f->Command1);
    ASSERT_TRUE(grid.pick.waiting());
    EXPECT_EQ(grid.pick.take(), "DRESSING");

    // The grid took it; a later F3 finds the master still open: the name saved for
    // the first F3 is not handed to the second.
    auto* other = showActive<FRMCLA>();
    grid.press();
    EXPECT_FALSE(grid.pick.waiting());
    other->Unload();
}

} // namespace
