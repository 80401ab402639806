// The bill sundry master: the keyboard path with its type list, the fall-through that
// stays open for the next sundry, and the hand-back to a trading bill.
#include "common/form/keys/sundrytaker.h"
#include "masters/frmfind.h"
#include "masters/trading/frmsuba.h"
#include "masters/mastersforms.h"
#include "../mastersenv.h"
#include "platform/forms/simplecombo.h"
#include "stubforms.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <optional>

namespace {

// Stands in for the GST purchase bill: records what the master hands back.
class FakePurchaseBill : public Form, public SundryTaker
{
public:
    static constexpr const char* Name = "FRMPUR2";
    FakePurchaseBill() : Form(QString::fromLatin1(Name), Kind::TopLevel) {}
    void addToSundryList(const QString& name) override { calls << "SUNDLIST " + name; }
    void DATA_FLEX_SN(const QString& name) override { calls << QStringLiteral("DATA_FLEX_SN %1").arg(name); }
    QStringList calls;
};

class SundryMaster : public ::testing::Test
{
protected:
    void SetUp() override { registerMastersForms(); }
    QVariantList sundry(int no) const
    {
        QSqlQuery q(env.db());
        q.prepare("SELECT SU_NO, SU_NAME, SU_TYPE, SU_EF, SU_AMT FROM " + YearEnv::yt("SUBM") + " WHERE SU_NO = ?");
        q.addBindValue(no);
        QVariantList out;
        if (q.exec() && q.next())
            for (int i = 0; i < q.record().count(); ++i)
                out << q.value(i);
        return out;
    }
    // Types a sundry and saves it from the keyboard, the type chosen in the list.
    void typeAndSave(FRMSUBA* f, const char* name, bool substractive, const char* amount,
                     const char* effectKeys = "")
    {
        QTest::mouseClick(f->TXTCODE, Qt::LeftButton);
        pressEnter(f->TXTCODE);
        QTest::keyClicks(f->TXTNAME, name);
        pressEnter(f->TXTNAME);
        pressEnter(f->txtsnd_ty);
        if (substractive)
            QTest::keyClick(f->LISTSUND, Qt::Key_Down);
        pressEnter(f->LISTSUND);
        // The effect: the keys typed on the chosen option, then Enter goes on to the value.
        typeIntoFocus(QLatin1String(effectKeys));
        pressEnter(QApplication::focusWidget());
        QTest::keyClicks(f->TXTSNDAMT, amount);
        pressEnter(f->TXTSNDAMT);
        pressEnter(f->Command1);
    }
    // A click into the type box and the type's first letter open the list on it; Enter
    // takes it.
    static void pickType(FRMSUBA* f, const char* letter)
    {
        QTest::mouseClick(f->txtsnd_ty, Qt::LeftButton);
        QTest::keyClicks(f->txtsnd_ty, letter);
        ASSERT_TRUE(f->LISTSUND->hasFocus());
        pressEnter(f->LISTSUND);
    }
    // Shown as a bill's F3 or the menu shows it, handed the opener's word.
    static FRMSUBA* openedBy(CallerTag word)
    {
        auto* f = forms().show<FRMSUBA>(HandOver{.caller = word});
        activate(f);
        return f;
    }
    YearEnv env;
    StubForms stubs;
};

TEST_F(SundryMaster, OnItsOwnASaveStaysOpenClearedWithTheNextNumber)
{
    auto* f = openedBy(CallerTag::SUNDRY);
    EXPECT_EQ(f->windowTitle(), "MM");
    EXPECT_EQ(f->TXTCODE->text(), "1");
    EXPECT_TRUE(f->TXTCODE->hasFocus());
    EXPECT_TRUE(f->Option2->isChecked());
    EXPECT_FALSE(f->LISTSUND->isVisible());

    pressEnter(f->TXTCODE);
    QTest::keyClicks(f->TXTNAME, "Packer's freight");
    pressEnter(f->TXTNAME);
    ASSERT_TRUE(f->txtsnd_ty->hasFocus());
    // Enter on the empty type opens the list on "Additive".
    pressEnter(f->txtsnd_ty);
    ASSERT_TRUE(f->LISTSUND->isVisible());
    EXPECT_TRUE(f->LISTSUND->hasFocus());
    EXPECT_EQ(f->LISTSUND->currentItem()->text(), "Additive");
    QTest::keyClick(f->LISTSUND, Qt::Key_Down);
    pressEnter(f->LISTSUND);
    EXPECT_EQ(f->txtsnd_ty->text(), "Substractive");
    EXPECT_FALSE(f->LISTSUND->isVisible());
    // The one Enter that took the type goes on to the effect, and Enter there to the value.
    ASSERT_TRUE(f->Option2->hasFocus());
    pressEnter(f->Option2);
    EXPECT_TRUE(f->TXTSNDAMT->hasFocus());
    QTest::keyClicks(f->TXTSNDAMT, "12.5");
    pressEnter(f->TXTSNDAMT);
    ASSERT_TRUE(f->Command1->hasFocus());
    pressEnter(f->Command1);

    EXPECT_EQ(env.msgs.texts(), QStringList{"SUNDRY NAME SAVED: Packer's freight"});
    EXPECT_EQ(sundry(1), (QVariantList{1, "Packer's freight", "Substractive", "Percentage", 12.5}));
    EXPECT_TRUE(forms().isLoaded("FRMSUBA"));
    EXPECT_EQ(f->TXTCODE->text(), "2");
    EXPECT_TRUE(f->TXTNAME->text().isEmpty());
    EXPECT_TRUE(f->txtsnd_ty->text().isEmpty());
    EXPECT_TRUE(f->TXTSNDAMT->text().isEmpty());
    EXPECT_TRUE(f->TXTNAME->hasFocus());
}

// Each new sundry starts from the master's defaults: an "Absolute" chosen for one does
// not carry over to the next. The effect is asked before the value, so a walk by Enter
// stores the value as the effect the clerk saw chosen when typing it: after Enter in the
// value comes SAVE, never the effect.
TEST_F(SundryMaster, EachNewSundryStartsAsAPercentageAndItsEffectIsAskedBeforeItsValue)
{
    auto* f = openedBy(CallerTag::SUNDRY);
    QTest::mouseClick(f->TXTCODE, Qt::LeftButton);
    pressEnter(f->TXTCODE);
    QTest::keyClicks(f->TXTNAME, "FREIGHT");
    pressEnter(f->TXTNAME);
    pressEnter(f->txtsnd_ty);
    pressEnter(f->LISTSUND);
    ASSERT_TRUE(f->Option2->hasFocus());
    QTest::keyClick(f->Option2, Qt::Key_Space);
    ASSERT_TRUE(f->Option1->hasFocus());
    pressEnter(f->Option1);
    ASSERT_TRUE(f->TXTSNDAMT->hasFocus());
    QTest::keyClicks(f->TXTSNDAMT, "112.30");
    pressEnter(f->TXTSNDAMT);
    ASSERT_TRUE(f->Command1->hasFocus());
    pressEnter(f->Command1);
    EXPECT_EQ(sundry(1), (QVariantList{1, "FREIGHT", "Additive", "Absolute", 112.3}));
    EXPECT_TRUE(f->Option2->isChecked());

    typeAndSave(f, "PACKING", false, "5");
    EXPECT_EQ(sundry(2), (QVariantList{2, "PACKING", "Additive", "Percentage", 5}));
}

// A letter typed in the type box takes the type it begins, on every sundry; a letter no
// type begins is refused with a word and the box stays empty.
TEST_F(SundryMaster, ALetterTypedInTheTypeBoxTakesTheTypeItBegins)
{
    auto* f = openedBy(CallerTag::SUNDRY);
    for (const auto& [name, letter, type] : {std::tuple{"REBATE", "S", "Substractive"},
                                             std::tuple{"CARTAGE", "a", "Additive"},
                                             std::tuple{"CASH DISCOUNT", "s", "Substractive"}}) {
        SCOPED_TRACE(name);
        QTest::mouseClick(f->TXTCODE, Qt::LeftButton);
        pressEnter(f->TXTCODE);
        QTest::keyClicks(f->TXTNAME, name);
        pressEnter(f->TXTNAME);
        ASSERT_TRUE(f->txtsnd_ty->hasFocus());
        env.msgs.clear();
        QTest::keyClicks(f->txtsnd_ty, "x");
        EXPECT_EQ(env.msgs.texts(), QStringList{"SUNDRY TYPE IS Additive OR Substractive: \"x\" WAS NOT TAKEN"});
        EXPECT_TRUE(f->txtsnd_ty->text().isEmpty());
        QTest::keyClicks(f->txtsnd_ty, letter);
        ASSERT_TRUE(f->LISTSUND->hasFocus());
        pressEnter(f->LISTSUND);
        EXPECT_EQ(f->txtsnd_ty->text(), type);
        pressEnter(f->Option2);
        QTest::keyClicks(f->TXTSNDAMT, "5");
        pressEnter(f->TXTSNDAMT);
        pressEnter(f->Command1);
    }
    for (int no : {1, 2, 3})
        EXPECT_EQ(sundry(no).value(2).toString(), QStringList({"Substractive", "Additive", "Substractive"})[no - 1]);
}

TEST_F(SundryMaster, FromAPurchaseBillTheSundryIsHandedBackAndTheMasterCloses)
{
    stubs.add<FakePurchaseBill>();
    auto* bill = forms().get<FakePurchaseBill>();
    auto* f = openedBy(CallerTag::PURCHASE);
    typeAndSave(f, "Cartage", false, "40", "a");
    settle();
    EXPECT_EQ(sundry(1), (QVariantList{1, "Cartage", "Additive", "Absolute", 40.0}));
    EXPECT_EQ(bill->calls, (QStringList{"SUNDLIST Cartage", "DATA_FLEX_SN Cartage"}));
    EXPECT_FALSE(forms().isLoaded("FRMSUBA"));
}

TEST_F(SundryMaster, WithThePurchaseBillClosedOnlyTheNameIsLeft)
{
    auto* f = openedBy(CallerTag::PURCHASE);
    typeAndSave(f, "Cartage", false, "40");
    settle();
    EXPECT_EQ(sundry(1).value(1), "Cartage");
    EXPECT_FALSE(forms().isLoaded("FRMSUBA"));
    EXPECT_FALSE(forms().isLoaded("FRMPUR2"));
}

TEST_F(SundryMaster, SalesClosesWithoutHandingBackAndFindMakesTheSaveStayOpen)
{
    stubs.add<FakePurchaseBill>();
    auto* bill = forms().get<FakePurchaseBill>();
    auto* f = openedBy(CallerTag::SALES);
    typeAndSave(f, "Cartage", false, "40");
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMSUBA"));
    EXPECT_TRUE(bill->calls.isEmpty());

    // FIND gives the master its own word: the next save falls through.
    f = openedBy(CallerTag::PURCHASE);
    QApplication::setActiveWindow(f);
    QTest::mouseClick(f->Command5, Qt::LeftButton);
    settle();
    ASSERT_TRUE(closeWindow(forms().loaded("FRMFIND")));
    activate(f);
    typeAndSave(f, "Octroi", false, "5");
    EXPECT_TRUE(forms().isLoaded("FRMSUBA"));
    EXPECT_EQ(f->TXTCODE->text(), "3");
    EXPECT_TRUE(static_cast<FakePurchaseBill*>(forms().loaded("FRMPUR2"))->calls.isEmpty());
}

TEST_F(SundryMaster, ANameTheYearHasIsRefusedInAnyLetterCase)
{
    env.exec("INSERT INTO " + YearEnv::yt("SUBM") + " VALUES (1, 'Freight', 'Additive', 'Absolute', 50)");
    stubs.add<FakePurchaseBill>();
    auto* bill = forms().get<FakePurchaseBill>();
    auto* f = openedBy(CallerTag::PURCHASE);
    typeAndSave(f, "FREIGHT", false, "60");
    EXPECT_EQ(env.msgs.texts(), QStringList{" Sundry Name is Already Exsist@"});
    EXPECT_EQ(env.count(schema::yearName(YearEnv::Year, "SUBM")), 1);
    EXPECT_TRUE(forms().isLoaded("FRMSUBA"));
    EXPECT_EQ(f->TXTNAME->text(), "FREIGHT");
    EXPECT_TRUE(bill->calls.isEmpty());
}

TEST_F(SundryMaster, TheChecksAndTheAmountRules)
{
    auto* f = showActive<FRMSUBA>();
    // An empty name: the message, and the focus goes to the code box.
    QTest::mouseClick(f->TXTNAME, Qt::LeftButton);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), "Sundry Name is Empty");
    EXPECT_TRUE(f->TXTCODE->hasFocus());
    // Leaving the code box loads the name of its number first (none here).
    QTest::mouseClick(f->TXTNAME, Qt::LeftButton);
    QTest::keyClicks(f->TXTNAME, "Discount");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), "Sundry Type is Empty");
    EXPECT_TRUE(f->txtsnd_ty->hasFocus());
    // Emptied in place: a clerk's way out of the code box runs its look-up first, which
    // refuses the empty text as no number; this check is SAVE's own.
    f->TXTCODE->clear();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), "Sundry Code is Empty");
    EXPECT_EQ(env.count(schema::yearName(YearEnv::Year, "SUBM")), 0);
    EXPECT_EQ(env.msgs.texts().size(), 3);

    // An empty amount is stored as 0; one below 0 or one that is not wholly a number is
    // refused naming the box and the text, the keyboard back in the box, nothing stored.
    struct Case
    {
        const char* amount;
        std::optional<double> stored;
    } cases[] = {{"", 0.0}, {"-5", std::nullopt}, {"12.5 kg", std::nullopt}, {"2.5 %", 2.5}};
    int no = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        env.msgs.clear();
        retype(f->TXTCODE, QString::number(++no));
        retype(f->TXTNAME, "Sundry " + QString::number(no));
        pickType(f, "a");
        retype(f->TXTSNDAMT, QLatin1String(c.amount));
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        if (c.stored) {
            EXPECT_EQ(sundry(no).value(4), *c.stored);
            continue;
        }
        ASSERT_EQ(env.msgs.texts().size(), 1);
        EXPECT_TRUE(env.msgs.last().startsWith("SUNDRY DEFAULT VALUE")) << env.msgs.last().toStdString();
        EXPECT_TRUE(env.msgs.last().contains(QLatin1String(c.amount))) << env.msgs.last().toStdString();
        EXPECT_TRUE(f->TXTSNDAMT->hasFocus());
        EXPECT_TRUE(sundry(no).isEmpty());
    }
}

TEST_F(SundryMaster, APickFillsTheBoxesAndChoosesTheOptionByItsEffect)
{
    env.exec("INSERT INTO " + YearEnv::yt("SUBM") + " VALUES (3, 'Cartage', 'Additive', 'Absolute', 40)");
    env.exec("INSERT INTO " + YearEnv::yt("SUBM") + " VALUES (4, 'Odd', 'Additive', 'Fixed', 2.5)");
    auto* f = showActive<FRMSUBA>();
    auto pick = [&](int row) {
        QApplication::setActiveWindow(f);
        QTest::mouseClick(f->Command5, Qt::LeftButton);
        settle();
        clickEntry(static_cast<FRMFIND*>(forms().loaded("FRMFIND"))->CmbFind->list(), row);
    };
    pick(0);
    EXPECT_EQ(f->TXTCODE->text(), "3");
    EXPECT_EQ(f->TXTNAME->text(), "Cartage");
    EXPECT_EQ(f->txtsnd_ty->text(), "Additive");
    EXPECT_EQ(f->TXTSNDAMT->text(), "40");
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_FALSE(f->Option2->isChecked());
    EXPECT_EQ(f->SUEF, "Absolute");

    // An effect that is neither caption leaves the options, and UPDATE writes it back.
    pick(1);
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_EQ(f->SUEF, "Fixed");
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DATA UPDATED"});
    EXPECT_EQ(sundry(4), (QVariantList{4, "Odd", "Additive", "Fixed", 2.5}));
    EXPECT_EQ(f->TXTCODE->text(), "5");
}

// A typed number shows its sundry whole, so that UPDATE writes back what the screen
// shows (the value and the effect with the name); a number no sundry has clears.
TEST_F(SundryMaster, ATypedNumberShowsItsSundryWholeAndUpdateWritesWhatIsShown)
{
    env.exec("INSERT INTO " + YearEnv::yt("SUBM") + " VALUES (3, 'LOADING', 'Additive', 'Absolute', 150)");
    auto* f = showActive<FRMSUBA>();
    ASSERT_TRUE(f->TXTCODE->hasFocus());
    QTest::keyClick(f->TXTCODE, Qt::Key_Backspace);
    QTest::keyClicks(f->TXTCODE, "3");
    pressEnter(f->TXTCODE);
    EXPECT_EQ(f->TXTNAME->text(), "LOADING");
    EXPECT_EQ(f->txtsnd_ty->text(), "Additive");
    EXPECT_EQ(f->TXTSNDAMT->text(), "150");
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_EQ(f->SUEF, "Absolute");
    ASSERT_TRUE(tabTo(f->Command2));
    pressEnter(f->Command2);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DATA UPDATED"});
    EXPECT_EQ(sundry(3), (QVariantList{3, "LOADING", "Additive", "Absolute", 150.0}));

    // The effect changed by keys alone is work the window's close asks about.
    env.msgs.clear();
    ASSERT_TRUE(tabTo(f->TXTCODE));
    QTest::keyClick(f->TXTCODE, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f->TXTCODE, "3");
    pressEnter(f->TXTCODE);
    ASSERT_TRUE(tabTo(f->Option1));
    QTest::keyClick(f->Option1, Qt::Key_Space);
    ASSERT_TRUE(f->Option2->isChecked());
    env.answer(MessageBox::No);
    EXPECT_FALSE(closeWindow(f));
    EXPECT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
    env.msgs.clear();

    // Not a number: the clerk is told a code is a number; a number no sundry
    // has empties the boxes.
    QTest::mouseClick(f->TXTCODE, Qt::LeftButton);
    QTest::keyClick(f->TXTCODE, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f->TXTCODE, "x");
    pressEnter(f->TXTCODE);
    EXPECT_TRUE(env.msgs.last().contains("\"x\" IS NOT A CODE: A CODE IS A NUMBER")) << env.msgs.last().toStdString();
    QTest::keyClick(f->TXTCODE, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f->TXTCODE, "8");
    pressEnter(f->TXTCODE);
    EXPECT_TRUE(f->TXTNAME->text().isEmpty());
    EXPECT_TRUE(f->txtsnd_ty->text().isEmpty());
    EXPECT_TRUE(f->TXTSNDAMT->text().isEmpty());
}

// A sundry's record is read when its code is typed: Tab round the form through the code
// box again leaves the value typed since, and UPDATE writes it; the code typed again
// reads the record again.
TEST_F(SundryMaster, TabThroughTheCodeBoxKeepsTheValueTypedSince)
{
    env.exec("INSERT INTO " + YearEnv::yt("SUBM") + " VALUES (2, 'INSURANCE', 'Additive', 'Percentage', 0)");
    auto* f = showActive<FRMSUBA>();
    const auto retype = [](QLineEdit* box, const char* text) {
        ASSERT_TRUE(tabTo(box));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    };
    retype(f->TXTCODE, "2");
    pressEnter(f->TXTCODE);
    ASSERT_EQ(f->TXTNAME->text(), "INSURANCE");
    retype(f->TXTSNDAMT, "0.75");
    ASSERT_TRUE(tabTo(f->TXTCODE));
    ASSERT_TRUE(tabTo(f->TXTNAME));
    EXPECT_EQ(f->TXTSNDAMT->text(), "0.75");
    ASSERT_TRUE(tabTo(f->Command2));
    pressEnter(f->Command2);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DATA UPDATED"});
    EXPECT_EQ(sundry(2), (QVariantList{2, "INSURANCE", "Additive", "Percentage", 0.75}));

    // After the update the code typed again shows the record as stored, and does so
    // again over a value typed since.
    for (const char* typed : {"", "9"}) {
        SCOPED_TRACE(typed);
        if (*typed)
            retype(f->TXTSNDAMT, typed);
        retype(f->TXTCODE, "2");
        pressEnter(f->TXTCODE);
        EXPECT_EQ(f->TXTSNDAMT->text(), "0.75");
    }
}

// The effect is on the Enter chain after the value, set by keys alone: Space and the
// arrows choose the other option, a letter the option it begins; any other letter is
// refused with a word and the effect stays.
TEST_F(SundryMaster, TheEffectIsChosenByKeysOnTheEnterChain)
{
    struct Case
    {
        const char* name;
        QList<int> keys;
        const char* letters;
        const char* effect;
        const char* refusal;
    } cases[] = {
        {"SPACE", {Qt::Key_Space}, "", "Absolute", nullptr},
        {"SPACE TWICE", {Qt::Key_Space, Qt::Key_Space}, "", "Percentage", nullptr},
        {"RIGHT", {Qt::Key_Right}, "", "Absolute", nullptr},
        {"DOWN UP", {Qt::Key_Down, Qt::Key_Up}, "", "Percentage", nullptr},
        {"LETTER A", {}, "A", "Absolute", nullptr},
        {"LETTER P", {}, "ap", "Percentage", nullptr},
        {"OTHER", {}, "x", "Percentage", "BILL SUNDRY TYPE IS Absolute OR Percentage: \"x\" WAS NOT TAKEN"},
    };
    auto* f = openedBy(CallerTag::SUNDRY);
    int no = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.msgs.clear();
        ++no;
        if (f->TXTCODE->hasFocus())
            pressEnter(f->TXTCODE);
        ASSERT_TRUE(f->TXTNAME->hasFocus());
        QTest::keyClicks(f->TXTNAME, c.name);
        pressEnter(f->TXTNAME);
        QTest::keyClicks(f->txtsnd_ty, "a");
        pressEnter(f->LISTSUND);
        ASSERT_TRUE(f->Option2->hasFocus());
        for (int k : c.keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(k));
        typeIntoFocus(QLatin1String(c.letters));
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.effect == QLatin1String("Absolute") ? "Option1" : "Option2");
        pressEnter(QApplication::focusWidget());
        ASSERT_TRUE(f->TXTSNDAMT->hasFocus());
        QTest::keyClicks(f->TXTSNDAMT, "15");
        pressEnter(f->TXTSNDAMT);
        ASSERT_TRUE(f->Command1->hasFocus());
        pressEnter(f->Command1);
        EXPECT_EQ(sundry(no).value(3).toString(), c.effect);
        EXPECT_EQ(env.msgs.texts().first(), c.refusal ? QString(c.refusal) : QString("SUNDRY NAME SAVED: ") + c.name);
    }
}

// The whole word typed in the type box takes the type and closes the list: Enter then
// moves on to the effect, where the value's digits typed straight away go into its box.
TEST_F(SundryMaster, TheWholeTypeTypedClosesTheListAndTheNextKeysGoOn)
{
    auto* f = openedBy(CallerTag::SUNDRY);
    pressEnter(f->TXTCODE);
    QTest::keyClicks(f->TXTNAME, "LOADING");
    pressEnter(f->TXTNAME);
    typeIntoFocus("Additive");
    EXPECT_FALSE(f->LISTSUND->isVisible());
    EXPECT_EQ(f->txtsnd_ty->text(), "Additive");
    ASSERT_TRUE(f->txtsnd_ty->hasFocus());
    pressEnter(f->txtsnd_ty);
    ASSERT_TRUE(f->Option2->hasFocus());
    typeIntoFocus("a");
    ASSERT_TRUE(f->Option1->hasFocus());
    typeIntoFocus("150");
    ASSERT_TRUE(f->TXTSNDAMT->hasFocus());
    EXPECT_EQ(f->TXTSNDAMT->text(), "150");
    pressEnter(f->TXTSNDAMT);
    pressEnter(f->Command1);
    EXPECT_EQ(env.msgs.texts(), QStringList{"SUNDRY NAME SAVED: LOADING"});
    EXPECT_EQ(sundry(1), (QVariantList{1, "LOADING", "Additive", "Absolute", 150.0}));

    // A letter that goes on no type is refused in the list, the letters before it kept.
    env.msgs.clear();
    QTest::keyClicks(f->TXTNAME, "REBATE");
    pressEnter(f->TXTNAME);
    typeIntoFocus("Subx");
    EXPECT_EQ(env.msgs.texts(), QStringList{"SUNDRY TYPE IS Additive OR Substractive: \"x\" WAS NOT TAKEN"});
    ASSERT_TRUE(f->LISTSUND->isVisible());
    typeIntoFocus("stractive");
    EXPECT_EQ(f->txtsnd_ty->text(), "Substractive");
    EXPECT_FALSE(f->LISTSUND->isVisible());
}

// By arrow keys: Down in the type box opens the list there, Down and Up choose, and the
// Enter that takes the type goes on to the effect, the next to the value.
TEST_F(SundryMaster, ArrowKeysChooseTheTypeAndItsEnterMovesOn)
{
    auto* f = openedBy(CallerTag::SUNDRY);
    pressEnter(f->TXTCODE);
    QTest::keyClicks(f->TXTNAME, "OCTROI");
    pressEnter(f->TXTNAME);
    ASSERT_TRUE(f->txtsnd_ty->hasFocus());
    QTest::keyClick(f->txtsnd_ty, Qt::Key_Down);
    ASSERT_TRUE(f->LISTSUND->hasFocus());
    QTest::keyClick(f->LISTSUND, Qt::Key_Down);
    QTest::keyClick(f->LISTSUND, Qt::Key_Up);
    QTest::keyClick(f->LISTSUND, Qt::Key_Down);
    pressEnter(f->LISTSUND);
    EXPECT_EQ(f->txtsnd_ty->text(), "Substractive");
    ASSERT_TRUE(f->Option2->hasFocus());
    pressEnter(f->Option2);
    ASSERT_TRUE(f->TXTSNDAMT->hasFocus());
    QTest::keyClicks(f->TXTSNDAMT, "2");
    pressEnter(f->TXTSNDAMT);
    pressEnter(f->Command1);
    EXPECT_EQ(sundry(1), (QVariantList{1, "OCTROI", "Substractive", "Percentage", 2.0}));
}

TEST_F(SundryMaster, UpdateAndDeleteOfANumberNoSundryHasSayNothingChanged)
{
    auto* f = showActive<FRMSUBA>();
    retype(f->TXTNAME, "Cartage");
    pickType(f, "a");
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    retype(f->TXTNAME, "Cartage");
    pickType(f, "a");
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), (QStringList{MasterForm::NothingUpdated, MasterForm::NothingDeleted}));
}

TEST_F(SundryMaster, EscInTheTypeBoxAnsweredNoOpensTheTypeList)
{
    auto* f = showActive<FRMSUBA>();
    // A typed name is the work the question guards.
    QTest::mouseClick(f->TXTNAME, Qt::LeftButton);
    QTest::keyClicks(f->TXTNAME, "Cartage");
    QTest::mouseClick(f->txtsnd_ty, Qt::LeftButton);
    env.answer(MessageBox::No);
    QTest::keyClick(f->txtsnd_ty, Qt::Key_Escape);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
    EXPECT_TRUE(f->LISTSUND->isVisible());
    EXPECT_EQ(f->LISTSUND->currentItem()->text(), "Additive");

    // One Esc over the open list closes the list alone; the next asks again.
    env.msgs.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(f->LISTSUND->isVisible());
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_TRUE(f->txtsnd_ty->hasFocus());
    env.answer(MessageBox::Yes);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(forms().isLoaded("FRMSUBA"));
}

TEST_F(SundryMaster, TabReachesTheAbsoluteOptionBeforeTheButtons)
{
    auto* f = showActive<FRMSUBA>();
    QTest::mouseClick(f->TXTSNDAMT, Qt::LeftButton);
    QTest::keyClick(f->TXTSNDAMT, Qt::Key_Tab);
    ASSERT_TRUE(f->Option1->hasFocus());
    QTest::keyClick(f->Option1, Qt::Key_Space);
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_FALSE(f->Option2->isChecked());
    EXPECT_EQ(f->SUEF, "Absolute");
    QTest::keyClick(f->Option1, Qt::Key_Tab);
    EXPECT_TRUE(f->Command1->hasFocus());
}

} // namespace
