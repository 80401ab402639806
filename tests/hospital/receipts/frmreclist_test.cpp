// The receipt list on screen: filled once at load under the period the date dialog
// handed over; the party box by keys (a text found inside an earlier name, a letter
// moving on to a later one, a refused character, the two Enters on the empty box, the
// list entered with Down); a receipt opened from its first line and nothing from any
// other row; the workbook's cells under the list's own title and period.
#include "common/firm/appstate.h"
#include "common/form/keys/callertag.h"
#include "common/grid/picklist.h"
#include "db/schema.h"
#include "formdriver.h"
#include "hospital/receipts/frmnkotr.h"
#include "hospital/receipts/frmreclist.h"
#include "hospital/hospitalforms.h"
#include "perioddialogs.h"
#include "platform/forms/datebox.h"
#include "stubforms.h"
#include "workingyear.h"
#include "yearenv.h"
#include "xlsxreader.h"
#include "looks.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

} // namespace

class ReceiptListScreen : public YearTest
{
protected:
    ReceiptListScreen()
    {
        storeInYearRecord({{"COMP_N", "CITY HOSPITAL"}});
        registerHospitalForms();
        forms().remove(QStringLiteral("FRMACN"));
        stubs.emplace(QStringList{QStringLiteral("FRMACN")});
        stubs->add<ListPeriodDialog>();
        auto* dialog = forms().get<ListPeriodDialog>();
        dialog->txtdt1->setText("01/04/2025");
        dialog->TXTDT2->setText("31/03/2026");
        // In name order: "ra" stands inside ANAND RAO and at the start of RAMESH.
        for (const char* name : {"ANAND RAO", "CASH", "O'NEIL", "RAMESH"})
            env.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES (?, 'Sundry Debtors')")
                         .arg(YearEnv::yt("ACCOUNT")),
                     {QLatin1String(name)});
        receipt(1, "2025-04-01", "ANAND RAO", "CASH", 100, 10);
        receipt(2, "2025-05-02", "RAMESH", "CASH", 50, 11);
        receipt(2, "2025-05-02", "RAMESH", "CHEQUE", 70, 12);
        receipt(3, "2026-03-31", "O'NEIL", "CASH", 30, 13);
    }
    ~ReceiptListScreen() override
    {
        forms().unloadAll();
        stubs.reset();
    }

    void receipt(int no, const char* date, const char* payer, const char* item, double amount, int bill)
    {
        env.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, WT_NAME, ITEM, AMOUNT, D_SALE_BILL) "
                                "VALUES (?, ?, ?, ?, ?, ?)")
                     .arg(YearEnv::yt("RECEIVE")),
                 {no, QLatin1String(date), QLatin1String(payer), QLatin1String(item), amount, bill});
    }

    // Shown as the date dialog's OK shows it: handed the dialog's dates.
    static FRMRECLIST* open()
    {
        auto* f = forms().show<FRMRECLIST>(HandOver{.from = QDate(2025, 4, 1), .to = QDate(2026, 3, 31)});
        activate(f);
        return f;
    }

    static QStringList column(const FRMRECLIST* f, int c)
    {
        QStringList out;
        for (int r = 0; r < f->MF2->rowCount(); ++r)
            out << f->MF2->text(r, c);
        return out;
    }
    static QString highlighted(const FRMRECLIST* f)
    {
        return f->wlist->currentItem() ? f->wlist->currentItem()->text() : QString();
    }
    static QWidget* focused() { return QApplication::focusWidget(); }

    std::optional<StubForms> stubs;
};

TEST_F(ReceiptListScreen, TheLoadListsEveryPayerUnderTheHandedOverPeriodAndWaitsInThePartyBox)
{
    auto* f = open();
    EXPECT_EQ(f->LBLHD1->text(), "LIST OF RECEIVING");
    EXPECT_EQ(f->LBLHD2->text(), "FROM 01/04/2025 TO 31/03/2026");
    EXPECT_EQ(column(f, 1), (QStringList{"1", "2", "", "", "3", "", "", ""}));
    EXPECT_EQ(column(f, 4), (QStringList{"100.00", "50.00", "70.00", "120.00", "30.00", "", "250.00", ""}));
    // A receipt's own total in dark red, the grand total in the grid's colour.
    EXPECT_EQ(cellForeground(f->MF2, 3, 4), QColor(100, 0, 0));
    EXPECT_NE(cellForeground(f->MF2, 6, 4), QColor(100, 0, 0));
    EXPECT_TRUE(f->LBLDBTOT->text().isEmpty());
    EXPECT_EQ(f->Command1->text(), "EXPORT TO EXCEL");
    EXPECT_FALSE(f->Command2->isVisibleTo(f));
    EXPECT_EQ(f->wlist->count(), 4);
    EXPECT_FALSE(f->wlist->isVisible());
    EXPECT_EQ(focused(), f->txtname);

    // Coming back to the list does not refill it.
    receipt(4, "2025-06-01", "CASH", "CASH", 5, 14);
    activate(f);
    EXPECT_EQ(f->MF2->rowCount(), 8);
}

TEST_F(ReceiptListScreen, TypingFindsTheTextInsideAnEarlierNameKeepsACharacterNoNameHoldsAndEnterListsThePayer)
{
    auto* f = open();
    QTest::keyClicks(f->txtname, "Ra");
    EXPECT_TRUE(f->wlist->isVisible());
    EXPECT_EQ(highlighted(f), "ANAND RAO") << "found inside the name, letter case ignored";
    QTest::keyClicks(f->txtname, "m");
    EXPECT_EQ(highlighted(f), "RAMESH");
    EXPECT_EQ(f->txtname->text(), "Ram");
    EXPECT_EQ(pickListOf(f->txtname)->typed(), "Ram");

    // A character that no name holds stays, the first name highlighted.
    QTest::keyClicks(f->txtname, "x");
    EXPECT_EQ(f->txtname->text(), "Ramx");
    EXPECT_EQ(highlighted(f), "ANAND RAO");
    // Backspace shortens the text; the highlight stays.
    QTest::keyClick(f->txtname, Qt::Key_Backspace);
    QTest::keyClick(f->txtname, Qt::Key_Backspace);
    EXPECT_EQ(f->txtname->text(), "Ra");
    EXPECT_EQ(highlighted(f), "ANAND RAO");
    QTest::keyClicks(f->txtname, "me");
    ASSERT_EQ(highlighted(f), "RAMESH");

    QTest::keyClick(f->txtname, Qt::Key_Return);
    EXPECT_EQ(f->txtname->text(), "RAMESH");
    EXPECT_EQ(pickListOf(f->txtname)->typed(), "RAMESH");
    EXPECT_EQ(column(f, 2), (QStringList{"RAMESH", "", "", "", "", ""}));
    EXPECT_EQ(column(f, 4), (QStringList{"50.00", "70.00", "120.00", "", "120.00", ""}));
    EXPECT_EQ(f->LBLHD2->text(), "FROM 01/04/2025 TO 31/03/2026") << "the heading keeps its period";
    EXPECT_FALSE(f->wlist->isVisible());
    EXPECT_EQ(focused(), f->txtname);
}

TEST_F(ReceiptListScreen, EnterOnTheEmptyBoxOffersTheListAndASecondEnterTakesTheHighlightedPayer)
{
    auto* f = open();
    QTest::keyClick(f->txtname, Qt::Key_Return);
    EXPECT_TRUE(f->wlist->isVisible());
    EXPECT_EQ(highlighted(f), "ANAND RAO");
    EXPECT_EQ(pickListOf(f->txtname)->opened(), -1);
    EXPECT_EQ(f->MF2->rowCount(), 8) << "offering the list changes nothing else";

    QTest::keyClick(f->txtname, Qt::Key_Return);
    EXPECT_EQ(f->txtname->text(), "ANAND RAO");
    EXPECT_EQ(column(f, 1), (QStringList{"1", "", "", ""}));
    EXPECT_EQ(column(f, 4), (QStringList{"100.00", "", "100.00", ""}));

    // With a name in the box after the list was offered, Enter waits for a typed
    // character, which starts a new search over the name taken; one that no name
    // continues still clears the offer.
    receipt(5, "2025-07-01", "ANAND RAO", "CASH", 1, 15);
    QTest::keyClick(f->txtname, Qt::Key_Return);
    EXPECT_EQ(f->MF2->rowCount(), 4);
    QTest::keyClicks(f->txtname, "q");
    EXPECT_EQ(pickListOf(f->txtname)->opened(), 0);
    EXPECT_EQ(f->txtname->text(), "q");
    QTest::keyClick(f->txtname, Qt::Key_Backspace);
    QTest::keyClicks(f->txtname, "anand");
    QTest::keyClick(f->txtname, Qt::Key_Return);
    EXPECT_EQ(f->MF2->rowCount(), 5);
}

TEST_F(ReceiptListScreen, DownEntersTheListOnItsSecondNameAndEnterThereTakesAQuotedNameUnderANewPeriod)
{
    auto* f = open();
    QTest::keyClick(f->txtname, Qt::Key_Down);
    EXPECT_TRUE(f->wlist->isVisible());
    EXPECT_EQ(highlighted(f), "CASH");
    EXPECT_EQ(focused(), f->wlist);
    QTest::keyClick(f->wlist, Qt::Key_Down);
    ASSERT_EQ(highlighted(f), "O'NEIL");

    // A second OK in the date dialog: a new period for the heading and in the boxes,
    // which leaves out O'NEIL's receipt of December.
    receipt(4, "2025-12-01", "O'NEIL", "CASH", 9, 14);
    forms().get<ListPeriodDialog>()->txtdt1->setText("01/01/2026");
    forms().show<FRMRECLIST>(HandOver{.from = QDate(2026, 1, 1), .to = QDate(2026, 3, 31)});
    QTest::keyClick(f->wlist, Qt::Key_Return);
    EXPECT_TRUE(pickListOf(f->txtname)->takenFromList());
    EXPECT_EQ(f->txtname->text(), "O'NEIL");
    EXPECT_EQ(column(f, 1), (QStringList{"3", "", "", ""}));
    EXPECT_EQ(column(f, 2), (QStringList{"O'NEIL", "", "", ""}));
    EXPECT_EQ(f->LBLHD2->text(), "FROM 01/01/2026 TO 31/03/2026");
    EXPECT_FALSE(f->wlist->isVisible());
    EXPECT_EQ(focused(), f->txtname);
}

TEST_F(ReceiptListScreen, EscClosesTheListF2GoesToTheGridAndF3OpensTheAccountMaster)
{
    auto* f = open();
    QTest::keyClicks(f->txtname, "cas");
    ASSERT_TRUE(f->wlist->isVisible());
    // Esc closes the open list first; the typed text and the keyboard stay in the box.
    QTest::keyClick(f->txtname, Qt::Key_Escape);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->txtname->text(), "cas");
    EXPECT_FALSE(f->wlist->isVisible());
    EXPECT_EQ(focused(), f->txtname);
    QTest::keyClicks(f->txtname, "h");
    EXPECT_TRUE(f->wlist->isVisible());

    QTest::keyClick(f->txtname, Qt::Key_F2);
    EXPECT_EQ(focused(), f->MF2);
    EXPECT_EQ(f->MF2->currentRow(), 0);
    EXPECT_FALSE(f->wlist->isVisible());

    QTest::mouseClick(f->txtname, Qt::LeftButton);
    QTest::keyClick(f->txtname, Qt::Key_F3);
    EXPECT_EQ(stubs->shown(), QStringList{"FRMACN"});
    EXPECT_EQ(forms().loaded("FRMACN")->handOver().caller, CallerTag::SALES);
    EXPECT_EQ(f->wlist->count(), 4);
}

TEST_F(ReceiptListScreen, EnterOnAReceiptsFirstLineOpensItInTheReceiptScreenAndOnAnyOtherRowNothing)
{
    auto* f = open();
    clickCellInSight(f->MF2, 1, 5);
    QTest::keyClick(f->MF2, Qt::Key_Return);
    EXPECT_EQ(f->MF2->currentIndex().column(), 1) << "the cursor goes to the number";
    auto* receipt = static_cast<FRMNKOTR*>(forms().loaded("FRMNKOTR"));
    ASSERT_NE(receipt, nullptr);
    EXPECT_TRUE(receipt->isVisible());
    // The receipt screen opens the number handed over once, as it comes up.
    activate(receipt);
    EXPECT_EQ(receipt->TXTKOT->text(), "2");
    EXPECT_EQ(receipt->txtname->text(), "RAMESH");
    EXPECT_EQ(receipt->handOver(), (HandOver{.number = 2, .fromList = true}));

    // A further line, the receipt's total, the empty row, the grand total and END.
    for (int row : {2, 3, 5, 6, 7}) {
        SCOPED_TRACE(row);
        activate(f);
        clickCellInSight(f->MF2, row, 3);
        QTest::keyClick(f->MF2, Qt::Key_Return);
        EXPECT_EQ(receipt->TXTKOT->text(), "2");
        EXPECT_EQ(receipt->handOver(), (HandOver{.number = 2, .fromList = true}));
    }
}

TEST_F(ReceiptListScreen, TheWorkbookHoldsTheFirmTheListsTitleAndPeriodTheHeadingsAndTheRowsUpToEnd)
{
    auto* f = open();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    ASSERT_EQ(TestEnv::launches().opened.size(), 1);
    EXPECT_TRUE(TestEnv::launches().opened.first().contains("ASSLR4"));
    const auto cells = readFirstSheet(TestEnv::launches().opened.first());
    const QHash<QString, QString> expected{
        {"C2", "CITY HOSPITAL"},  {"C3", "LIST OF RECEIVING FROM 01/04/2025 TO 31/03/2026"},
        {"A6", " DATE"},          {"B6", "RECV. VCH NO"},
        {"F6", "AGAINST BILL "},  {"G6", "NARRATION "},
        {"A7", " 01-04-2025"},    {"C7", "ANAND RAO"},
        {"A9", " "},              {"D9", "CHEQUE"},
        {"D10", "TOTAL"},         {"A12", " "},
        {"D13", "TOTAL"},
        // An amount without grouping goes in as the number the spreadsheet takes it for.
        {"E7", "100"},            {"E13", "250"},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(cells.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_FALSE(cells.contains("A14")) << "END is not exported";
}
