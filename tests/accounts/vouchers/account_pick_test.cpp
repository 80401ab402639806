// The account list of the contra and receipt vouchers: it opens under the ACCOUNT cell,
// and its Enter keeps rules of its own beside the editor's; the receipt screen's buttons
// and boxes in their colours and fonts.
#include "accounts/vouchers/frmcnad.h"
#include "accounts/vouchers/frmrec.h"
#include "common/form/keys/controls.h"
#include "common/grid/entrygrid.h"
#include "platform/forms/events.h"
#include "platform/forms/twips.h"
#include "voucherscreens.h"
#include "looks.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

class AccountPick : public VoucherScreensTest
{
protected:
    // Where the list stands against the first line's ACCOUNT cell: its left, its width
    // and how far below the cell's top, in pixels.
    static QList<int> listPlace(VoucherForm* f)
    {
        const QRect cell = f->MF2->visualRect(f->MF2->model()->index(0, VoucherForm::ACCOUNT));
        const QPoint topLeft = f->MF2->viewport()->mapTo(f, cell.topLeft());
        return {f->List1->x() - topLeft.x(), f->List1->width() - cell.width(), f->List1->y() - topLeft.y()};
    }
};

TEST_F(AccountPick, TheListOpensUnderTheAccountCellAndFollowsTheTyping)
{
    const struct
    {
        const char* form;
        const char* side;
        int belowFromGrid, belowWhileTyping;
        // The entry "ba" finds, where the side's list holds the bank.
        const char* found;
    } cases[] = {{"FRMCNAD", "d\n", 300, 300, "Bank"},
                 {"FRMREC", "D\n", 350, 300, "Bank"},
                 {"FRMPAY", "D\n", 300, 300, nullptr},
                 {"FRMJVNAD", "D\n", 300, 300, nullptr}};
    for (const auto& c : cases) {
        auto* f = static_cast<VoucherForm*>(forms().show(QLatin1String(c.form)));
        activate(f);
        clickCell(f->MF2, 0, VoucherForm::DC);
        ASSERT_TRUE(typeIntoFocus(c.side));
        ASSERT_EQ(f->MF2->currentColumn(), int(VoucherForm::ACCOUNT)) << c.form;
        ASSERT_TRUE(typeIntoFocus("b"));
        ASSERT_TRUE(f->List1->isVisible()) << c.form;
        EXPECT_EQ(listPlace(f), (QList<int>{0, 0, twips::toPixels(c.belowFromGrid)})) << c.form;
        ASSERT_TRUE(typeIntoFocus("a"));
        EXPECT_EQ(listPlace(f), (QList<int>{0, 0, twips::toPixels(c.belowWhileTyping)})) << c.form;
        if (c.found) {
            EXPECT_EQ(f->List1->currentItem()->text(), QLatin1String(c.found)) << c.form;
        }
        f->Unload();
        settle();
    }
}

// On every voucher one Esc over the account list, opened by a letter or by Enter on the
// empty cell, closes the list alone: nothing is asked, the screen stays and the cursor
// waits on the ACCOUNT cell, which shows and holds nothing; the next Esc is the screen's
// own.
TEST_F(AccountPick, OneEscOverTheAccountListClosesTheListAlone)
{
    for (const char* form : {"FRMPAY", "FRMJVNAD", "FRMJVADD", "FRMCNAD", "FRMCNADD", "FRMREC"}) {
        SCOPED_TRACE(form);
        auto* f = static_cast<VoucherForm*>(forms().show(QLatin1String(form)));
        ASSERT_NE(f, nullptr);
        activate(f);
        clickCell(f->MF2, 0, VoucherForm::DC);
        ASSERT_TRUE(typeIntoFocus("D\n"));
        ASSERT_EQ(f->MF2->currentColumn(), int(VoucherForm::ACCOUNT));
        for (const char* opener : {"b", "\n"}) {
            SCOPED_TRACE(opener);
            ASSERT_TRUE(typeIntoFocus(QLatin1String(opener)));
            ASSERT_TRUE(f->List1->isVisible());
            env.msgs.clear();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            settle();
            EXPECT_TRUE(forms().isLoaded(QLatin1String(form)));
            EXPECT_FALSE(f->List1->isVisible());
            EXPECT_TRUE(env.msgs.texts().isEmpty()) << env.msgs.texts().join(" | ").toStdString();
            EXPECT_TRUE(f->MF2->hasFocus());
            EXPECT_FALSE(f->MF2->editing());
            EXPECT_EQ((QPair<int, int>(f->MF2->currentRow(), f->MF2->currentColumn())),
                      (QPair<int, int>(0, VoucherForm::ACCOUNT)));
            EXPECT_TRUE(f->MF2->text(0, VoucherForm::ACCOUNT).isEmpty());
            // The cell holds what it shows: the next letter starts a search of its own,
            // never one that runs on from the letters the Esc took away.
            ASSERT_TRUE(typeIntoFocus("b"));
            ASSERT_TRUE(f->MF2->editing());
            EXPECT_EQ(f->MF2->editor()->text(), "b");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            settle();
            ASSERT_FALSE(f->List1->isVisible());
        }
        f->Unload();
        settle();
    }
}

TEST_F(AccountPick, TheContraListSendsALineWithoutSideToCreditAndProposesOnlyWhileDebitsExceed)
{
    auto* f = startVoucherTyping<FRMCNAD>();
    f->setLines({{"D", "Bank", "500", "", "", "", ""}});
    // Enter on an empty ACCOUNT cell of a line without a side opens the list; the list's
    // Enter takes the account to CREDIT with the difference, the editor's to DEBIT.
    auto pick = [&](int row, bool throughList) {
        clickCell(f->MF2, row, VoucherForm::ACCOUNT);
        EXPECT_TRUE(typeIntoFocus("\n"));
        if (throughList) {
            QTest::keyClick(f->MF2->editor(), Qt::Key_Down);
            EXPECT_TRUE(f->List1->hasFocus());
            f->List1->setCurrentRow(0);
        }
        EXPECT_TRUE(typeIntoFocus("\n"));
        return QStringList{f->MF2->text(row, VoucherForm::ACCOUNT), f->MF2->text(row, VoucherForm::DEBIT),
                           f->MF2->text(row, VoucherForm::CREDIT), f->MF2->column(f->MF2->currentColumn()).title};
    };
    EXPECT_EQ(pick(1, false), (QStringList{"Bank", "", "", "DEBIT (Rs.)"}));
    f->setLines({{"D", "Bank", "500", "", "", "", ""}});
    EXPECT_EQ(pick(1, true), (QStringList{"Bank", "", "500.00", "CREDIT (Rs.)"}));
    // Credits the larger: the list proposes nothing.
    f->setLines({{"D", "Bank", "500", "", "", "", ""}, {"C", "Cash", "", "700", "", "", ""}});
    EXPECT_EQ(pick(2, true), (QStringList{"Bank", "", "", "CREDIT (Rs.)"}));
    EXPECT_TRUE(env.msgs.texts().isEmpty());

    // An entry of no account: nothing is written and the cursor stays on the account,
    // from the list and from the editor alike.
    for (const auto& [throughList, column] : {std::pair{true, VoucherForm::ACCOUNT}, {false, VoucherForm::ACCOUNT}}) {
        env.msgs.clear();
        clickCell(f->MF2, 3, VoucherForm::ACCOUNT);
        ASSERT_TRUE(typeIntoFocus("\n"));
        if (throughList)
            QTest::keyClick(f->MF2->editor(), Qt::Key_Down);
        f->List1->setCurrentRow(-1);
        ASSERT_TRUE(typeIntoFocus("\n"));
        EXPECT_EQ(env.msgs.texts(), QStringList{"ACCOUNT NOT FOUND"}) << throughList;
        EXPECT_EQ(f->MF2->text(3, VoucherForm::ACCOUNT), "") << throughList;
        EXPECT_EQ(f->MF2->currentColumn(), int(column)) << throughList;
        EXPECT_FALSE(f->List1->isVisible()) << throughList;
    }
}

TEST_F(AccountPick, TheReceiptScreensSaveAndQuitShowTheFocusColoursDeleteAndCancelKeepTheirsAndItsBoxesTheirFonts)
{
    auto* f = showActive<FRMREC>();
    const QColor deleteColour = backColor(f->Command7);
    // Tabbed to, as a click would press them.
    for (QPushButton* b : {f->Command1, f->Command3}) {
        ASSERT_TRUE(tabTo(b)) << b->objectName().toStdString();
        EXPECT_EQ(backColor(b), QColor(255, 100, 100)) << b->objectName().toStdString();
        QTest::mouseClick(f->TXTBANK, Qt::LeftButton);
        EXPECT_EQ(backColor(b), QColor(255, 255, 255)) << b->objectName().toStdString();
    }
    for (QPushButton* b : {f->Command7, f->Command8}) {
        ASSERT_TRUE(tabTo(b)) << b->objectName().toStdString();
        EXPECT_EQ(backColor(b), deleteColour) << b->objectName().toStdString();
    }
    const QFont box = controls::sansSerif(9.75);
    for (QWidget* w : {static_cast<QWidget*>(f->TXTKOT), static_cast<QWidget*>(f->txtdt), static_cast<QWidget*>(f->TXTNAME),
                       static_cast<QWidget*>(f->MF2->editor())})
        EXPECT_EQ(w->font(), box) << w->objectName().toStdString();
    EXPECT_EQ(f->txtadno->font(), controls::sansSerif(12));
}
