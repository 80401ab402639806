// The lab bill on the stocked year, opened from the menu and typed by keys: a test added
// through the grid's F3 is billed at the price typed there and found again by typing;
// the bill a save leaves starts afresh and closes at once by Esc.
#include "common/grid/entrygrid.h"
#include "db/database.h"
#include "formdriver.h"
#include "hospital/lab/frmbill.h"
#include "hospital/lab/lab_store.h"
#include "core/passwordhash.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/formregistry.h"
#include "stocked.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QWidget* focused() { return QApplication::focusWidget(); }

FRMBILL* labBill(Stocked& s)
{
    EXPECT_TRUE(s.p.choose({"SAL", "LABBILL"}));
    settle();
    auto* f = static_cast<FRMBILL*>(forms().loaded(QLatin1String(FRMBILL::Name)));
    if (f)
        Program::activate(f);
    settle();
    return f;
}

// F3 on the grid's current line; in the other charge master it opens, the name and price
// typed and SAVE; its EXIT; the bill in front again, its grid with the keys.
void addByF3(Stocked& s, FRMBILL* f, int row, const char* name, const char* price, int column = hospital::TEST_NAME)
{
    clickCellInSight(f->MF2, row, column);
    ASSERT_EQ(focused(), f->MF2);
    QTest::keyClick(f->MF2, Qt::Key_F3);
    settle();
    Form* master = forms().loaded(QStringLiteral("FRMSC"));
    ASSERT_TRUE(master && master->isVisible());
    auto* nameBox = master->findChild<QLineEdit*>(QStringLiteral("TXTNAME"));
    auto* priceBox = master->findChild<QLineEdit*>(QStringLiteral("txtpr"));
    ASSERT_TRUE(nameBox && priceBox);
    ASSERT_TRUE(tabTo(nameBox));
    typeOver(nameBox, QLatin1String(name));
    typeOver(priceBox, QLatin1String(price));
    s.p.env.msgs.clear();
    QTest::mouseClick(master->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    settle();
    EXPECT_EQ(s.p.env.msgs.texts(), QStringList{QStringLiteral("OTHER CHARGES SAVED: ") + QLatin1String(name)});
    s.p.env.msgs.clear();
    QTest::mouseClick(master->findChild<QPushButton*>(QStringLiteral("Command4")), Qt::LeftButton);
    settle();
    Program::activate(f);
    settle();
}

TEST(StockedLabBill, ATestAddedByF3IsBilledAtThePriceTypedAndFoundAgainByTyping)
{
    Stocked s;
    ASSERT_NE(s.mm, nullptr);
    FRMBILL* f = labBill(s);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(focused(), f->TXTRDT);
    for (QWidget* box : std::initializer_list<QWidget*>{f->TXTRDT, f->TXTREF, f->TXTMOB, f->TXTSAMP})
        pressEnter(box);
    ASSERT_EQ(f->TXTSAMP->text(), "GENERAL");
    QTest::mouseClick(f->txtname, Qt::LeftButton);
    QTest::keyClicks(f->txtname, "RAVI");

    // A new test: on the line at the price typed, then found by typing on the next line.
    addByF3(s, f, 0, "LIPID PROFILE", "640");
    EXPECT_EQ(s.p.env.msgs.texts(), QStringList());
    EXPECT_EQ(f->MF2->rows().value(0).mid(0, 4), (QStringList{"LIPID PROFILE", "1", "640.00", "640.00"}));
    clickCellInSight(f->MF2, 1, hospital::TEST_NAME);
    QTest::keyClicks(f->MF2, "L");
    QTest::keyClicks(f->Text2, "IPID");
    ASSERT_TRUE(f->List1->currentItem());
    EXPECT_EQ(f->List1->currentItem()->text(), "LIPID PROFILE");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    EXPECT_EQ(s.p.env.msgs.texts(), QStringList());
    EXPECT_EQ(f->MF2->rows().value(1).mid(0, 4), (QStringList{"LIPID PROFILE", "1", "640.00", "640.00"}));

    // A lab test already listed keeps its lab price, and the clerk is told so.
    addByF3(s, f, 2, "THYROID PROFILE", "875.50");
    EXPECT_EQ(s.p.env.msgs.texts(),
              QStringList{hospital::labTestPriceStands("THYROID PROFILE", money::Paise(60000), money::Paise(87550))});
    EXPECT_EQ(f->MF2->rows().value(2).mid(0, 4), (QStringList{"THYROID PROFILE", "1", "600.00", "600.00"}));
    EXPECT_EQ(f->LBLTOT->text(), "1,880.00");
    // The line handed back is filled as the typed name fills it: type, heading, group,
    // short name and place, and its short name is in the investigation text.
    clickCellInSight(f->MF2, 3, hospital::TEST_NAME);
    QTest::keyClicks(f->MF2, "T");
    QTest::keyClicks(f->Text2, "HYROID");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    ASSERT_EQ(f->MF2->rows().value(3).value(hospital::TEST_NAME), "THYROID PROFILE");
    EXPECT_EQ(f->MF2->rows().value(2), f->MF2->rows().value(3));
    const QString thyroid = f->MF2->rows().value(3).value(hospital::SHORT_DES);
    EXPECT_FALSE(thyroid.trimmed().isEmpty());
    EXPECT_EQ(f->TXTINVD->text().count(thyroid + ","), 2) << f->TXTINVD->text().toStdString();

    s.p.env.msgs.clear();
    s.p.env.msgs.answers = {MessageBox::No}; // PRINT BILL
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    settle();
    EXPECT_EQ(s.p.env.msgs.texts(), QStringList{"PRINT BILL"});
    EXPECT_EQ(tableRows(s.p.env.db(), "SALES", {"ITEM", "RATE", "AMOUNT"}, "WHERE BILL_NO = 2"),
              (QList<QStringList>{{"LIPID PROFILE", "640", "640"}, {"LIPID PROFILE", "640", "640"},
                                  {"THYROID PROFILE", "600", "600"}, {"THYROID PROFILE", "600", "600"}}));
    const QStringList master{"TS_TYPE", "DLINE", "TEST_HEADING", "TEST_GROUP", "DSHORT_DES", "TEST_PLACE"};
    const QList<QStringList> thyroidRows =
        tableRows(s.p.env.db(), "SALES", master, "WHERE BILL_NO = 2 AND ITEM = 'THYROID PROFILE'");
    ASSERT_EQ(thyroidRows.size(), 2);
    EXPECT_EQ(thyroidRows[0], thyroidRows[1]);
    EXPECT_EQ(thyroidRows[0],
              tableRows(s.p.env.db(), "BNMK", {"TS_TYPE", "dline", "TEST_HEADING", "TEST_GROUP", "DSHORT_DES", "TEST_PLACE"},
                        "WHERE TEST_NAME = 'THYROID PROFILE'")
                  .value(0));

    // The bill the save left: nothing typed, Esc closes it at once.
    ASSERT_EQ(focused(), f->TXTRDT);
    s.p.env.msgs.clear();
    QTest::keyClick(f->TXTRDT, Qt::Key_Escape);
    settle();
    EXPECT_EQ(s.p.env.msgs.texts(), QStringList());
    EXPECT_FALSE(forms().isLoaded(QLatin1String(FRMBILL::Name)));
}

// The bill from the menu down to its patient type (GENERAL) by Enter, the name typed.
FRMBILL* labBillFor(Stocked& s, const char* name)
{
    FRMBILL* f = labBill(s);
    if (!f)
        return nullptr;
    for (QWidget* box : std::initializer_list<QWidget*>{f->TXTRDT, f->TXTREF, f->TXTMOB, f->TXTSAMP})
        pressEnter(box);
    QTest::mouseClick(f->txtname, Qt::LeftButton);
    QTest::keyClicks(f->txtname, name);
    return f;
}

// CBC typed onto a line by part of its name.
void typeCbc(FRMBILL* f, int row)
{
    clickCellInSight(f->MF2, row, hospital::TEST_NAME);
    QTest::keyClicks(f->MF2, "C");
    QTest::keyClicks(f->Text2, "BC");
    QTest::keyClick(f->Text2, Qt::Key_Return);
    settle();
}

// A figure typed over a line's cell and taken with Enter.
void typeCell(FRMBILL* f, int row, int column, const char* text)
{
    clickCellInSight(f->MF2, row, column);
    QTest::keyClicks(f->MF2, QString(QLatin1String(text)).left(1));
    QTest::keyClicks(f->Text2, QString(QLatin1String(text)).mid(1));
    QTest::keyClick(f->Text2, Qt::Key_Return);
    settle();
}

// The bill's figures in paise from the keys to the store: a line past the one limit is
// refused quoting the bill to the paisa; the payment box is bound by the one limit at its
// Enter; a payment above the net is the refund the bill gives; every line keeps the
// bill's total with its paise.
TEST(StockedLabBill, TheBillsFiguresKeepTheirPaiseFromTheKeysToTheStore)
{
    Stocked s;
    ASSERT_NE(s.mm, nullptr);
    FRMBILL* f = labBillFor(s, "MEERA");
    ASSERT_NE(f, nullptr);
    typeCbc(f, 0);
    ASSERT_EQ(f->MF2->text(0, hospital::TEST_NAME), "CBC");
    typeCell(f, 0, hospital::RATE, "100");
    EXPECT_EQ(f->MF2->text(0, hospital::AMOUNT), "100.00");
    s.p.env.msgs.clear();
    typeCell(f, 0, hospital::QTY, "99999999999");
    EXPECT_EQ(s.p.env.msgs.texts(),
              QStringList{"LINE 1: THE BILL WOULD COME TO 99,99,99,99,99,900.00, TOO LARGE FOR ONE BILL"});
    EXPECT_EQ(f->MF2->text(0, hospital::QTY), "1");
    s.p.env.msgs.clear();
    typeCell(f, 0, hospital::AMOUNT, "975.50");
    EXPECT_EQ(s.p.env.msgs.texts(), QStringList());
    EXPECT_EQ(f->LBLTOT->text(), "975.50");

    QTest::keyClick(f->MF2, Qt::Key_F2);
    ASSERT_EQ(focused(), f->TXTDISP);
    Program::typeOver(f->TXTDISP, "50.25");
    pressEnter(f->TXTDISP);
    ASSERT_EQ(focused(), f->TXTCOL_CH);
    QTest::keyClicks(f->TXTCOL_CH, "30");
    pressEnter(f->TXTCOL_CH);
    ASSERT_EQ(focused(), f->txtpay);
    EXPECT_EQ(f->LBLDISTOT->text(), "955.25");
    // Past the largest amount a document holds: refused at Enter, the keys kept there.
    s.p.env.msgs.clear();
    Program::typeOver(f->txtpay, "10,00,00,00,00,001");
    pressEnter(f->txtpay);
    settle();
    EXPECT_EQ(s.p.env.msgs.texts().size(), 1) << s.p.env.msgs.texts().join(" | ").toStdString();
    EXPECT_EQ(focused(), f->txtpay);
    // Within it, more than the net is the refund the bill gives back.
    s.p.env.msgs.clear();
    Program::typeOver(f->txtpay, "99999999999");
    pressEnter(f->txtpay);
    settle();
    EXPECT_EQ(s.p.env.msgs.texts(), QStringList());
    EXPECT_EQ(f->lblrefund->text(), "99,99,99,99,043.75");
    ASSERT_EQ(focused(), f->Command6);
    s.p.env.msgs.answers = {MessageBox::No}; // PRINT BILL
    pressEnter(f->Command6);
    settle();
    EXPECT_EQ(s.p.env.msgs.texts(), QStringList{"PRINT BILL"});
    EXPECT_EQ(tableRows(s.p.env.db(), "DSALE", {"TOTAL", "NET_AMOUNT", "PAID", "REFUND"}, "WHERE PAT_NAME = 'MEERA'"),
              (QList<QStringList>{{"975.5", "955.25", "99999999999", "99999999043.75"}}));
    EXPECT_EQ(tableRows(s.p.env.db(), "SALES", {"ITEM", "AMOUNT", "BILL_TOTAL"}, "WHERE PAT_NAME = 'MEERA'"),
              (QList<QStringList>{{"CBC", "975.5", "975.5"}}));
}

// F3 in any cell of a filled line: the test saved in the other charge master becomes a
// lab test and comes onto the next empty line, the filled one kept; typing finds it.
TEST(StockedLabBill, F3OverAFilledLinePutsTheNewTestOnTheNextEmptyLine)
{
    Stocked s;
    ASSERT_NE(s.mm, nullptr);
    FRMBILL* f = labBillFor(s, "MEERA");
    ASSERT_NE(f, nullptr);
    typeCbc(f, 0);
    for (const int column : {hospital::RATE, hospital::TEST_NAME}) {
        SCOPED_TRACE(column);
        const char* name = column == hospital::RATE ? "VITAMIN D" : "FERRITIN";
        addByF3(s, f, 0, name, "1450.50", column);
        EXPECT_EQ(s.p.env.msgs.texts(), QStringList());
        EXPECT_EQ(f->MF2->rows().value(0).mid(0, 4), (QStringList{"CBC", "1", "250.00", "250.00"}));
        const int row = column == hospital::RATE ? 1 : 2;
        EXPECT_EQ(f->MF2->rows().value(row).mid(0, 4), (QStringList{name, "1", "1,450.50", "1,450.50"}));
        const auto stored = hospital::findLabTest(s.p.env.db(), hospital::LabKey::Name, QLatin1String(name));
        ASSERT_TRUE(stored);
        EXPECT_TRUE(stored->has_value()) << name << " is no lab test";
    }
    clickCellInSight(f->MF2, 3, hospital::TEST_NAME);
    QTest::keyClicks(f->MF2, "V");
    QTest::keyClicks(f->Text2, "ITAMIN");
    ASSERT_TRUE(f->List1->currentItem());
    EXPECT_EQ(f->List1->currentItem()->text(), "VITAMIN D");
    EXPECT_EQ(s.p.env.msgs.texts(), QStringList());
}

// Each header list of the bill, shown by the keys of its box: it opens on no blank entry,
// one Esc closes it alone with the keys back in its box, and the next Esc asks to quit.
TEST(StockedLabBill, OneEscOverAShownHeaderListClosesItAlone)
{
    Stocked s;
    ASSERT_NE(s.mm, nullptr);
    FRMBILL* f = labBillFor(s, "MEERA");
    ASSERT_NE(f, nullptr);
    struct Case
    {
        const char* what;
        QLineEdit* box;
        QListWidget* list;
        Qt::Key key;
    };
    for (const Case& c : {Case{"salutation", f->txtmr, f->LIST4, Qt::Key_Down},
                          Case{"patient type", f->TXTSAMP, f->SAMPLIST, Qt::Key_Down},
                          Case{"age unit", f->txtage, f->List2, Qt::Key_Return}}) {
        SCOPED_TRACE(c.what);
        QTest::mouseClick(c.box, Qt::LeftButton);
        settle();
        ASSERT_EQ(focused(), c.box);
        QTest::keyClick(c.box, c.key);
        settle();
        ASSERT_TRUE(c.list->isVisible());
        ASSERT_TRUE(c.list->currentItem());
        EXPECT_FALSE(c.list->currentItem()->text().trimmed().isEmpty()) << "the list opens on a blank entry";
        s.p.env.msgs.clear();
        QTest::keyClick(focused(), Qt::Key_Escape);
        settle();
        EXPECT_EQ(s.p.env.msgs.texts(), QStringList());
        EXPECT_FALSE(c.list->isVisible());
        EXPECT_EQ(focused(), c.box);
        s.p.env.msgs.answers = {MessageBox::No};
        QTest::keyClick(focused(), Qt::Key_Escape);
        settle();
        EXPECT_EQ(s.p.env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
        ASSERT_TRUE(forms().isLoaded(QLatin1String(FRMBILL::Name)));
    }
}

// The lab bill opened with the supervisor password set to "Boss1".
FRMBILL* labBillGuarded(Stocked& s)
{
    s.p.env.exec("UPDATE RPT SET DPASS = ?", {passwordhash::hash("Boss1")});
    return labBill(s);
}

// F10 from the patient's name and the supervisor password: the bill number box opens,
// the keyboard in it.
void unlockNumber(FRMBILL* f)
{
    QTest::mouseClick(f->txtname, Qt::LeftButton);
    QTest::keyClick(f->txtname, Qt::Key_F10);
    ASSERT_EQ(focused(), f->TXTPASS);
    QTest::keyClicks(f->TXTPASS, "Boss1");
    pressEnter(f->TXTPASS);
}

// After F10 and the supervisor password the bill number box holds the proposed number
// selected: the number typed replaces it and reopens that bill.
TEST(StockedLabBill, TheUnlockedBillNumberIsTypedOverTheProposedOne)
{
    Stocked s;
    ASSERT_NE(s.mm, nullptr);
    FRMBILL* f = labBillGuarded(s);
    ASSERT_NE(f, nullptr);
    const QString proposed = f->TXTKOT->text();
    ASSERT_NE(proposed, "1");
    unlockNumber(f);
    ASSERT_EQ(focused(), f->TXTKOT);
    EXPECT_EQ(f->TXTKOT->selectedText(), proposed);
    QTest::keyClicks(f->TXTKOT, "1");
    EXPECT_EQ(f->TXTKOT->text(), "1");
    pressEnter(f->TXTKOT);
    settle();
    EXPECT_EQ(f->TXTKOT->text(), "1");
    EXPECT_FALSE(f->txtname->text().isEmpty()) << "bill 1 was not reopened";
}

// A number past the next one typed into the unlocked box is asked about once, No the
// default: No shows the proposed number again, Yes makes it the new bill's.
TEST(StockedLabBill, AnUnlockedNumberPastTheNextIsAskedAboutBeforeANewBillTakesIt)
{
    Stocked s;
    ASSERT_NE(s.mm, nullptr);
    FRMBILL* f = labBillGuarded(s);
    ASSERT_NE(f, nullptr);
    const QString proposed = f->TXTKOT->text();
    const QString past = QString::number(proposed.toLongLong() + 2498);
    const QString question =
        QStringLiteral("BILL NO. %1 IS NOT THE NEXT NUMBER (%2). START A NEW BILL UNDER NO. %1 ?").arg(past, proposed);
    for (const MessageBox::Answer answer : {MessageBox::No, MessageBox::Yes}) {
        unlockNumber(f);
        ASSERT_EQ(focused(), f->TXTKOT);
        QTest::keyClicks(f->TXTKOT, past);
        s.p.env.msgs.clear();
        s.p.env.msgs.enterWhenOut = answer == MessageBox::No;
        if (answer == MessageBox::Yes)
            s.p.env.answer(MessageBox::Yes);
        pressEnter(f->TXTKOT);
        settle();
        s.p.env.msgs.enterWhenOut = false;
        ASSERT_EQ(s.p.env.msgs.shown.size(), 1u) << s.p.env.msgs.texts().join(" | ").toStdString();
        EXPECT_EQ(s.p.env.msgs.shown.front().text, question);
        EXPECT_EQ(s.p.env.msgs.shown.front().enterAnswers, MessageBox::No);
        EXPECT_EQ(f->TXTKOT->text(), answer == MessageBox::No ? proposed : past);
    }
}

} // namespace
