// The charge name master: a charge typed from the keyboard with its department picked,
// saved with its income account; FIND, UPDATE and DELETE of a found charge; and the
// rule that one charge name is one account.
#include "common/form/keys/callertag.h"
#include "core/money.h"
#include "masters/hospital/charge_store.h"
#include "masters/frmfind.h"
#include "masters/hospital/frmfna.h"
#include "masters/mastersforms.h"
#include "../mastersenv.h"
#include "moneyshown.h"
#include "platform/forms/events.h"
#include "platform/forms/simplecombo.h"
#include "looks.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

class ChargeMaster : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerMastersForms();
        env.exec("DELETE FROM WTM");
        env.exec("INSERT INTO WTM VALUES (3, 'CARDIOLOGY', 0, 'Y', ' '), (5, 'SURGERY', 0, 'Y', ' ')");
    }
    QList<QVariantList> rows(const QString& sql) const
    {
        QList<QVariantList> out;
        QSqlQuery q(env.db());
        q.exec(sql);
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i);
            out << row;
        }
        return out;
    }
    QList<QVariantList> charges() const { return rows("SELECT * FROM " + YearEnv::yt("FEEN") + " ORDER BY rowid"); }
    QList<QVariantList> accounts() const
    {
        return rows("SELECT * FROM " + YearEnv::yt("ACCOUNT") + " ORDER BY rowid");
    }
    // The account row the master writes for a new charge, whole.
    static QVariantList incomeAccount(const QString& name)
    {
        QVariantList row{name, " ", "Income(Indirect)", 0.0, "C"};
        for (int i = 0; i < 13; ++i)
            row << " ";
        row << "FEE NAME";
        return row;
    }
    void addCharge(const char* name, int code, double price, int dpCode)
    {
        env.exec("INSERT INTO " + YearEnv::yt("FEEN") + " VALUES (?, 'N', 'CARDIOLOGY', 0, ?, 0, ?, ?)",
                 {QLatin1String(name), code, price, dpCode});
    }
    void addAccount(const char* name, const char* entry)
    {
        QVariantList row = incomeAccount(QLatin1String(name));
        row.last() = QLatin1String(entry);
        env.exec("INSERT INTO " + YearEnv::yt("ACCOUNT") + " VALUES (" + QString("?,").repeated(18) + "?)", row);
    }
    // FIND, then a click on the charge of that row of the search's list.
    void find(FRMFNA* f, int row)
    {
        QTest::mouseClick(f->Command5, Qt::LeftButton);
        auto* search = static_cast<FRMFIND*>(forms().loaded("FRMFIND"));
        ASSERT_EQ(search->handOver().caller, CallerTag::FRMFNA);
        ASSERT_GT(search->CmbFind->list()->count(), row);
        clickEntry(search->CmbFind->list(), row);
        activate(f);
    }
    YearEnv env;
};

TEST_F(ChargeMaster, TypedFromTheKeyboardWithItsDepartmentAndSavedWithItsIncomeAccount)
{
    auto* f = showActive<FRMFNA>();
    EXPECT_EQ(f->windowTitle(), "CHARGE MASTER");
    EXPECT_EQ(f->Label3->text(), "CODE");
    EXPECT_EQ(f->Label1->text(), "CHARGE/PRICE");
    ASSERT_TRUE(f->TXTCODE->hasFocus());
    EXPECT_EQ(f->TXTCODE->text(), "1");
    EXPECT_FALSE(f->TXTEXUND->isVisible());
    EXPECT_FALSE(f->LBLUGP->isVisible());
    EXPECT_FALSE(f->List2->isVisible());

    pressEnter(f->TXTCODE);
    QTest::keyClicks(f->TXTNAME, "ECG");
    pressEnter(f->TXTNAME);
    ASSERT_TRUE(f->TXT_PR->hasFocus());
    QTest::keyClicks(f->TXT_PR, "150.5");
    pressEnter(f->TXT_PR);
    ASSERT_TRUE(f->TXTPRY->hasFocus());
    QTest::keyClicks(f->TXTPRY, "N");
    pressEnter(f->TXTPRY);
    ASSERT_TRUE(f->TXTEXUND->hasFocus());
    EXPECT_TRUE(f->LBLUGP->isVisible());
    EXPECT_TRUE(f->List2->isVisible());

    // Typing selects the department that begins with it; a key that matches none stays
    // till taken off; Enter takes the department with its code and moves to SAVE.
    QTest::keyClicks(f->TXTEXUND, "sx");
    EXPECT_EQ(f->TXTEXUND->text(), "sx");
    QTest::keyClick(f->TXTEXUND, Qt::Key_Backspace);
    EXPECT_EQ(f->List2->currentItem()->text(), "SURGERY");
    EXPECT_EQ(backColor(f->TXTEXUND), QColor(192, 192, 255));
    pressEnter(f->TXTEXUND);
    EXPECT_EQ(f->TXTEXUND->text(), "SURGERY");
    EXPECT_EQ(f->TXT_DP_CODE->text(), "5");
    EXPECT_FALSE(f->List2->isVisible());
    ASSERT_TRUE(f->Command1->hasFocus());
    pressEnter(f->Command1);

    EXPECT_EQ(env.msgs.texts(), QStringList{"CHARGE ECG SAVED"});
    EXPECT_EQ(charges(), (QList<QVariantList>{{"ECG", "N", "SURGERY", 0.0, 1, 0.0, 150.5, 5.0}}));
    EXPECT_EQ(accounts(), QList<QVariantList>{incomeAccount("ECG")});
    // The next code, the keyboard on it as for the first charge; every box of the
    // charge empty for the next one.
    EXPECT_EQ(f->TXTCODE->text(), "2");
    EXPECT_TRUE(f->TXTCODE->hasFocus());
    EXPECT_TRUE(f->TXTPRY->text().isEmpty());
    EXPECT_TRUE(f->TXTEXUND->text().isEmpty());
    EXPECT_TRUE(f->TXT_PR->text().isEmpty());
    EXPECT_TRUE(f->TXT_DP_CODE->text().isEmpty());

    // Enter on the empty department box opens the list on its first entry; a second
    // Enter takes it.
    retype(f->TXTPRY, "N");
    pressEnter(f->TXTPRY);
    pressEnter(f->TXTEXUND);
    EXPECT_EQ(f->List2->currentItem()->text(), "CARDIOLOGY");
    EXPECT_TRUE(f->TXTEXUND->text().isEmpty());
    pressEnter(f->TXTEXUND);
    EXPECT_EQ(f->TXTEXUND->text(), "CARDIOLOGY");
    EXPECT_EQ(f->TXT_DP_CODE->text(), "3");
}

TEST_F(ChargeMaster, DownMovesIntoTheDepartmentListAndEscAnsweredNoShowsItAgain)
{
    env.exec("INSERT INTO WTM VALUES (8, 'SURGICAL ICU', 0, 'Y', ' ')");
    auto* f = showActive<FRMFNA>();
    pressEnter(f->TXTCODE);
    retype(f->TXTPRY, "N");
    pressEnter(f->TXTPRY);
    ASSERT_TRUE(f->TXTEXUND->hasFocus());
    QTest::keyClicks(f->TXTEXUND, "SUR");
    EXPECT_EQ(f->List2->currentItem()->text(), "SURGERY");
    QTest::keyClick(f->TXTEXUND, Qt::Key_Down);
    EXPECT_EQ(f->List2->currentItem()->text(), "SURGICAL ICU");
    ASSERT_TRUE(f->List2->hasFocus());
    pressEnter(f->List2);
    EXPECT_EQ(f->TXTEXUND->text(), "SURGICAL ICU");
    EXPECT_EQ(f->TXT_DP_CODE->text(), "8");
    EXPECT_TRUE(f->Command1->hasFocus());

    // Esc asks to quit; No shows the list again on the department last matched.
    QTest::mouseClick(f->TXTEXUND, Qt::LeftButton);
    env.answer(MessageBox::No);
    pressEsc(f->TXTEXUND);
    EXPECT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
    EXPECT_TRUE(f->List2->isVisible());
    EXPECT_EQ(f->List2->currentItem()->text(), "SURGERY");
    EXPECT_TRUE(forms().isLoaded("FRMFNA"));
}

TEST_F(ChargeMaster, EscAsksInEveryBoxTheEnterChainReachesAndNoKeepsTheTyping)
{
    auto* f = showActive<FRMFNA>();
    pressEnter(f->TXTCODE);
    for (QLineEdit* box : {f->TXTNAME, f->TXT_PR, f->TXTPRY}) {
        SCOPED_TRACE(box->objectName().toStdString());
        ASSERT_TRUE(box->hasFocus());
        QTest::keyClicks(box, box == f->TXTPRY ? "Y" : box == f->TXT_PR ? "250" : "ECG");
        env.msgs.clear();
        env.answer(MessageBox::No);
        pressEsc(box);
        EXPECT_EQ(env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
        EXPECT_TRUE(forms().isLoaded("FRMFNA"));
        EXPECT_FALSE(box->text().isEmpty());
        pressEnter(box);
    }
}

TEST_F(ChargeMaster, ANameTakenOrAnAccountOfThatNameMakesNoSecondRow)
{
    addCharge("X-RAY", 1, 300, 3);
    addAccount("DRESSING", "ACCOUNT");
    auto* f = showActive<FRMFNA>();
    pressEnter(f->TXTCODE); // the code box's look-up runs as the focus leaves it
    retype(f->TXTNAME, "x-ray");
    retype(f->TXTPRY, "Y");
    retype(f->TXT_DP_CODE, "0");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"CHARGES ALREADY EXSIST"});
    EXPECT_EQ(charges().size(), 1);
    EXPECT_EQ(f->TXTNAME->text(), "x-ray");

    // An account of the name (of any kind) serves the new charge: no second account.
    retype(f->TXTNAME, "DRESSING");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(charges().size(), 2);
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM " + YearEnv::yt("ACCOUNT") + " WHERE NAME = 'DRESSING'").toInt(), 1);
    // An empty department is one blank; an empty price 0.
    EXPECT_EQ(charges().last(), (QVariantList{"DRESSING", "Y", " ", 0.0, 2, 0.0, 0.0, 0.0}));
}

TEST_F(ChargeMaster, TheChecksStopInTheirOrderEachInTheBoxItNames)
{
    auto* f = showActive<FRMFNA>();
    pressEnter(f->TXTCODE);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_TRUE(f->TXTNAME->hasFocus());
    QTest::keyClicks(f->TXTNAME, "ECG");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    // The primary group is refused with a word on what it wants.
    EXPECT_TRUE(f->TXTPRY->hasFocus());
    QTest::keyClicks(f->TXTPRY, "N");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), (QStringList{"Waiter Name is Empty",
                                             "PRIMARY GROUP Iss Empty\nTYPE Y, OR N FOR A CHARGE OF A DEPARTMENT",
                                             "DP CODE IS BLANK"}));
    // A charge under a department is sent to the department box, whose list fills the
    // code.
    EXPECT_TRUE(f->TXTEXUND->hasFocus());
    EXPECT_TRUE(f->List2->isVisible());
    EXPECT_TRUE(charges().isEmpty());
}

// A price is read whole or refused at Enter in its box, naming the text, with the keyboard
// kept there and its text selected; nothing is written.
TEST_F(ChargeMaster, APriceThatIsNoAmountIsBelowZeroOrTooLargeIsRefusedInItsBox)
{
    const struct
    {
        const char* typed;
        bool belowZero;
    } cases[] = {{"12A", false}, {"12.3.4", false}, {"-5", true}, {"99999999999999", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto* f = showActive<FRMFNA>();
        pressEnter(f->TXTCODE);
        QTest::keyClicks(f->TXTNAME, "ECG");
        pressEnter(f->TXTNAME);
        QTest::keyClicks(f->TXT_PR, c.typed);
        env.msgs.clear();
        pressEnter(f->TXT_PR);
        const QString refusal = c.belowZero ? money::belowZeroRefusal("CHARGE/PRICE", c.typed)
                                            : money::refusal("CHARGE/PRICE", c.typed);
        ASSERT_EQ(env.msgs.texts(), QStringList{refusal});
        EXPECT_TRUE(f->TXT_PR->hasFocus());
        EXPECT_EQ(f->TXT_PR->selectedText(), QLatin1String(c.typed));
        EXPECT_TRUE(charges().isEmpty());
        EXPECT_TRUE(accounts().isEmpty());
        forms().unload("FRMFNA");
    }
}

// Charges typed one after another by keys, each from its code as the first one: each
// price is its own, grouped digits read whole; the price box is empty for every new
// charge.
TEST_F(ChargeMaster, EachNewChargeStartsAtItsCodeWithAnEmptyPriceSoTypedPricesNeverJoin)
{
    auto* f = showActive<FRMFNA>();
    const QStringList typed{"250", "300", "1,200.50"};
    const QStringList names{"DRESSING", "ECG", "ULTRASOUND"};
    for (int i = 0; i < typed.size(); ++i) {
        ASSERT_TRUE(f->TXTCODE->hasFocus());
        EXPECT_EQ(f->TXTCODE->text(), QString::number(i + 1));
        ASSERT_TRUE(typeIntoFocus("\n" + names[i] + "\n" + typed[i] + "\nY\n\n"));
    }
    EXPECT_EQ(env.msgs.texts(), (QStringList{"CHARGE DRESSING SAVED", "CHARGE ECG SAVED", "CHARGE ULTRASOUND SAVED"}));
    const QList<QVariantList> stored = charges();
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored[0].value(6), 250.0);
    EXPECT_EQ(stored[1].value(6), 300.0);
    EXPECT_EQ(stored[2].value(6), 1200.5);
    EXPECT_TRUE(f->TXT_PR->text().isEmpty());
}

TEST_F(ChargeMaster, AFailingAccountWriteTakesTheChargeBackToo)
{
    auto* f = showActive<FRMFNA>();
    pressEnter(f->TXTCODE); // the code box's look-up runs as the focus leaves it
    env.exec("DROP TABLE " + YearEnv::yt("ACCOUNT"));
    retype(f->TXTNAME, "ECG");
    retype(f->TXTPRY, "Y");
    retype(f->TXT_DP_CODE, "0");
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_TRUE(env.msgs.last().startsWith("ERROR"));
    EXPECT_GT(env.msgs.last().size(), 5);
    EXPECT_TRUE(charges().isEmpty());
    EXPECT_EQ(f->TXTNAME->text(), "ECG");
}

TEST_F(ChargeMaster, FindThenRenameMovesTheOneAccountAlong)
{
    addCharge("ECG", 4, 1250.5, 3);
    addAccount("ECG", "FEE NAME");
    addCharge("X-RAY", 6, 300, 3);
    addAccount("X-RAY", "FEE NAME");
    auto* f = showActive<FRMFNA>();
    find(f, 0);
    EXPECT_EQ(f->TXTNAME->text(), "ECG");
    EXPECT_EQ(f->TXTCODE->text(), "4");
    EXPECT_EQ(f->TXT_PR->text(), "1,250.50");
    EXPECT_EQ(f->TXT_DP_CODE->text(), "3");
    EXPECT_EQ(f->TXTEXUND->text(), "CARDIOLOGY");
    EXPECT_TRUE(f->TXTEXUND->isVisible());
    EXPECT_FALSE(f->LBLUGP->isVisible());

    // Only the price: the charge changes, its account does not, the screen stays.
    retype(f->TXT_PR, "1300");
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"GROUP UPDATED SUCCESSFULLY"});
    EXPECT_EQ(charges().first(), (QVariantList{"ECG", "N", "CARDIOLOGY", 0.0, 4, 0.0, 1300.0, 3.0}));
    EXPECT_EQ(f->TXTNAME->text(), "ECG");

    // Another charge's name is refused.
    retype(f->TXTNAME, "x-ray");
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), "FEE NAME ALREADY EXSIST");

    // A new name: the charge keeps its code, its one account takes the name.
    retype(f->TXTNAME, "ECG 12 LEAD");
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), "DATA UPDATED");
    EXPECT_EQ(charges().first(), (QVariantList{"ECG 12 LEAD", "N", "CARDIOLOGY", 0.0, 4, 0.0, 1300.0, 3.0}));
    QVariantList moved = incomeAccount("ECG 12 LEAD");
    moved[1] = "";
    EXPECT_EQ(accounts(), (QList<QVariantList>{moved, incomeAccount("X-RAY")}));
    EXPECT_TRUE(f->TXTNAME->text().isEmpty());
    EXPECT_EQ(f->TXTCODE->text(), "4");

    // DELETE of a name no charge has says nothing; of a charge, removes it and keeps
    // its account.
    retype(f->TXTNAME, "NOTHING");
    retype(f->TXTPRY, "Y");
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts().size(), 3);
    retype(f->TXTNAME, "X-RAY");
    retype(f->TXTPRY, "Y");
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    EXPECT_EQ(env.msgs.last(), "DATA DELETED");
    EXPECT_EQ(charges().size(), 1);
    EXPECT_EQ(accounts().size(), 2);
}

TEST_F(ChargeMaster, APriceOfMoreThanSevenDigitsSurvivesAFindAndAnUpdate)
{
    addCharge("MRI", 2, 123456.78, 3);
    addAccount("MRI", "FEE NAME");
    auto* f = showActive<FRMFNA>();
    find(f, 0);
    EXPECT_EQ(f->TXT_PR->text(), QString("1,23,456.78"));
    EXPECT_EQ(moneyshown::faults(f), QStringList());
    retype(f->TXTPRY, "Y");
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"GROUP UPDATED SUCCESSFULLY"});
    EXPECT_EQ(charges(), (QList<QVariantList>{{"MRI", "Y", "CARDIOLOGY", 0.0, 2, 0.0, 123456.78, 3.0}}));
}

TEST_F(ChargeMaster, ARenameOntoAnExistingAccountOrOfAChargeWithoutOneLeavesOneAccountPerName)
{
    const int year = YearEnv::Year;
    addCharge("ECG", 4, 100, 3);
    addAccount("ECG", "FEE NAME");
    addAccount("CARDIAC TEST", "ACCOUNT");
    addCharge("MRI", 7, 900, 3); // no account
    const auto update = [&](const QString& found, const QString& code, const char* name) {
        db::Tx tx(env.db());
        const auto u = masters::updateCharge(tx, year, found, code, {0, QLatin1String(name), "N", "CARDIOLOGY", 1, 3});
        EXPECT_TRUE(u.ok()) << u.error().toStdString();
        EXPECT_TRUE(tx.commit().ok());
        return u ? u->outcome : masters::ChargeUpdate::NotFound;
    };
    const auto named = [&](const char* name) {
        return env.scalar("SELECT COUNT(*) FROM " + YearEnv::yt("ACCOUNT") + " WHERE NAME = ?", {QLatin1String(name)})
            .toInt();
    };
    EXPECT_EQ(update("ECG", "4", "CARDIAC TEST"), masters::ChargeUpdate::Renamed);
    EXPECT_EQ(named("CARDIAC TEST"), 1);
    EXPECT_EQ(update("MRI", "7", "MRI"), masters::ChargeUpdate::Changed);
    EXPECT_EQ(named("MRI"), 1);
    EXPECT_EQ(update("MRI", "7", "MRI BRAIN"), masters::ChargeUpdate::Renamed);
    EXPECT_EQ(named("MRI BRAIN"), 1);
    EXPECT_EQ(named("MRI"), 0);
    // Hand-over values of no charge change nothing.
    EXPECT_EQ(update("2", "ICU", "NEW"), masters::ChargeUpdate::NotFound);
    EXPECT_EQ(named("NEW"), 0);
    EXPECT_EQ(env.scalar("SELECT COUNT(*) FROM " + YearEnv::yt("FEEN") + " WHERE FEENAME = 'NEW'").toInt(), 0);
}

TEST_F(ChargeMaster, AChargeTypedByKeysIsSavedAfterGoingBackThroughTheCodeBox)
{
    auto* f = showActive<FRMFNA>();
    ASSERT_TRUE(f->TXTCODE->hasFocus());
    pressEnter(f->TXTCODE);
    QTest::keyClicks(f->TXTNAME, "ECG");
    pressEnter(f->TXTNAME);
    QTest::keyClick(f->TXT_PR, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f->TXT_PR, "50");
    pressEnter(f->TXT_PR);
    QTest::keyClicks(f->TXTPRY, "Y");
    pressEnter(f->TXTPRY);
    ASSERT_TRUE(f->Command1->hasFocus());
    // Back to the code box and on with Enter: the typed charge stays.
    QTest::mouseClick(f->TXTCODE, Qt::LeftButton);
    ASSERT_TRUE(f->TXTCODE->hasFocus());
    pressEnter(f->TXTCODE);
    EXPECT_EQ(f->TXTNAME->text(), "ECG");
    EXPECT_EQ(f->TXTPRY->text(), "Y");
    // A charge under no department is saved with department code 0.
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"CHARGE ECG SAVED"}) << env.msgs.texts().join("|").toStdString();
    EXPECT_EQ(charges(), (QList<QVariantList>{{"ECG", "Y", " ", 0.0, 1, 0.0, 50.0, 0.0}}));
    EXPECT_EQ(accounts(), (QList<QVariantList>{incomeAccount("ECG")}));
}

} // namespace
