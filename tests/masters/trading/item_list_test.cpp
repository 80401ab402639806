// The item list: the items in name order with a null opening stock as 0 and a price of
// 0 as .00, the empty row and END, a refill of an emptied master, Enter opening the
// other charge master on the line's item, and the workbook's cells read back.
#include "masters/trading/frmpdlist.h"
#include "masters/trading/frmsc.h"
#include "masters/mastersforms.h"
#include "../mastersenv.h"
#include "workingyear.h"
#include "xlsxreader.h"
#include "looks.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class ItemList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerMastersForms();
        storeInYearRecord({{"COMP_N", "CITY CARE HOSPITAL"}});
        item("X-RAY", "9018", "X1", 25, 450, 5);
        item("dressing", {}, "D7", {}, 0, 0.5);
        item("ECG", "9018", "E2", 2.5, 1234567.5, 0);
    }
    void TearDown() override { forms().unloadAll(); }

    void item(const char* name, const QVariant& hsn, const char* code, const QVariant& stock, double price,
              double tax)
    {
        env.exec("INSERT INTO " + YearEnv::yt("SCHEEM")
                     + " (SG_NAME, DHSN, SG_CODE, OP_BAL, PRICE, TAX, GR_NAME) VALUES (?, ?, ?, ?, ?, ?, 'RADIOLOGY')",
                 {QLatin1String(name), hsn, QLatin1String(code), stock, price, tax});
    }

    YearEnv env;
};

TEST_F(ItemList, TheItemsStandInNameOrderWithTheirStockPriceInTheMoneyTextAndTaxThenAnEmptyRowAndEnd)
{
    auto* f = showActive<FRMPDLIST>();
    EXPECT_EQ(f->windowTitle(), "REPORT");
    EXPECT_EQ(f->LBLHD1->text(), "List of Items");
    EXPECT_FALSE(f->LBLHD2->isVisibleTo(f));
    EXPECT_FALSE(f->LBLDBTOT->isVisibleTo(f));
    EXPECT_FALSE(f->Command1->isVisibleTo(f));
    EXPECT_EQ(gridTexts(f->MF2), (QList<QStringList>{
                                   {"dressing", "", "D7", "0", "0.00", ".50"},
                                   {"ECG", "9018", "E2", "2.5", "12,34,567.50", ".00"},
                                   {"X-RAY", "9018", "X1", "25", "450.00", "5.00"},
                                   {"", "", "", "", "", ""},
                                   {"END", "", "", "", "", ""},
                               }));
    EXPECT_EQ(f->MF2->currentRow(), 0);
    EXPECT_EQ(cellBackground(f->MF2, 0, 0), QColor(125, 125, 255));

    // An emptied master, at the next fill: the empty row and END alone.
    env.exec("DELETE FROM " + YearEnv::yt("SCHEEM"));
    f->fill_fields();
    EXPECT_EQ(gridTexts(f->MF2), (QList<QStringList>{QStringList(6, QString()), {"END", "", "", "", "", ""}}));
}

TEST_F(ItemList, EnterOpensTheOtherChargeMasterOnTheLinesItemAlsoWhenItIsOpen)
{
    auto* f = showActive<FRMPDLIST>();
    // Typing looks for nothing here.
    QTest::keyClicks(f->MF2, "X");
    EXPECT_EQ(f->MF2->currentRow(), 0);
    clickCell(f->MF2, 2, 4);
    QTest::keyClick(f->MF2, Qt::Key_Return);
    EXPECT_EQ(f->MF2->currentIndex().column(), 1);
    auto* master = static_cast<FRMSC*>(forms().loaded("FRMSC"));
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->handOver(), HandOver{.name = "X-RAY"});
    EXPECT_TRUE(master->isVisible());
    EXPECT_EQ(master->TXTNAME->text(), "X-RAY");
    EXPECT_EQ(master->TXTCODE->text(), "X1");
    EXPECT_EQ(master->txtpr->text(), "450.00");

    // Back to the list, Enter on another item while the master is still open: that item.
    activate(f);
    clickCell(f->MF2, 1, 0);
    QTest::keyClick(f->MF2, Qt::Key_Return);
    EXPECT_EQ(master->handOver(), HandOver{.name = "ECG"});
    EXPECT_EQ(master->TXTNAME->text(), "ECG");
    EXPECT_EQ(master->TXTCODE->text(), "E2");
}

TEST_F(ItemList, TheWorkbookHoldsTheFirmTheTitleTheHeadingsAndTheItemsUpToEnd)
{
    auto* f = showActive<FRMPDLIST>();
    ASSERT_TRUE(f->Command2->isVisibleTo(f));
    EXPECT_EQ(f->Command2->text(), "EXPORT TO EXCEL");
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    ASSERT_EQ(TestEnv::launches().opened.size(), 1);
    EXPECT_TRUE(TestEnv::launches().opened.first().contains("ASPD"));
    const auto cells = readFirstSheet(TestEnv::launches().opened.first());
    const QHash<QString, QString> expected{
        {"C2", "CITY CARE HOSPITAL"}, {"C3", "PRODUCT LIST"}, {"A6", " NAME"},     {"B6", "HSN CODE"},
        {"C6", "ALIAS/CODE"},         {"D6", "OP_STOCK"},     {"F6", "TAX"},       {"A7", " dressing"},
        {"D7", "0"},                  {"E7", "0"},          {"A8", " ECG"},      {"E8", "1234567.5"},
        {"A9", " X-RAY"},             {"C9", "X1"},           {"D9", "25"},        {"A10", " "},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(cells.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_FALSE(cells.contains("A11"));

    // An empty master exports its headings and the empty row's single blank.
    env.exec("DELETE FROM " + YearEnv::yt("SCHEEM"));
    f->fill_fields();
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    ASSERT_EQ(TestEnv::launches().opened.size(), 2);
    const auto empty = readFirstSheet(TestEnv::launches().opened.last());
    EXPECT_EQ(empty.value("A6"), " NAME");
    EXPECT_EQ(empty.value("A7"), " ");
    EXPECT_FALSE(empty.contains("A8"));
}
