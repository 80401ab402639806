// The lab bill on the stocked year, opened from the menu and typed by keys: a test added
// through the grid's F3 is billed at the price typed there and found again by typing;
// the bill a save leaves starts afresh and closes at once by Esc.
#include "common/grid/entrygrid.h"
#include "db/database.h"
#include "formdriver.h"
#include "hospital/lab/frmbill.h"
#include "hospital/lab/lab_store.h"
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
void addByF3(Stocked& s, FRMBILL* f, int row, const char* name, const char* price)
{
    clickCellInSight(f->MF2, row, hospital::TEST_NAME);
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

    s.p.env.msgs.clear();
    s.p.env.msgs.answers = {MessageBox::No}; // PRINT BILL
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    settle();
    EXPECT_EQ(s.p.env.msgs.texts(), QStringList{"PRINT BILL"});
    EXPECT_EQ(tableRows(s.p.env.db(), "SALES", {"ITEM", "RATE", "AMOUNT"}, "WHERE BILL_NO = 2"),
              (QList<QStringList>{{"LIPID PROFILE", "640", "640"}, {"LIPID PROFILE", "640", "640"},
                                  {"THYROID PROFILE", "600", "600"}}));

    // The bill the save left: nothing typed, Esc closes it at once.
    ASSERT_EQ(focused(), f->TXTRDT);
    s.p.env.msgs.clear();
    QTest::keyClick(f->TXTRDT, Qt::Key_Escape);
    settle();
    EXPECT_EQ(s.p.env.msgs.texts(), QStringList());
    EXPECT_FALSE(forms().isLoaded(QLatin1String(FRMBILL::Name)));
}

} // namespace
