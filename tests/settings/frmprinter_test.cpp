/*
 * Drives the printer setup form with mouse clicks and key presses, then checks where a choice has
 * landed: the form's two boxes, the current printer in the test environment, the RPTSS row and the
 * settings in use. Enter on a list row changes only a box and the current printer; Command1
 * carries both boxes into the row and the settings. Each test starts from its own TestEnv, and
 * printers are installed before the form is shown, because the list is filled on loading.
 */
#include "common/firm/appstate.h"
#include "formdriver.h"
#include "settings/frmprinter.h"
#include "testenv.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The order matters: tests pick by row number, so row 2 is "O'Brien's Inkjet", whose apostrophe
// must survive being written to the database.
const QStringList kInstalled = {"Front Desk Laser", "Ward PDF", "O'Brien's Inkjet"};

void install(TestEnv& env)
{
    for (const QString& name : kInstalled)
        env.printers.addPrinter(name);
}

QStringList items(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// The click goes to the viewport, where a list view takes its mouse events, but the key goes to
// the list itself. With an empty list item(row) is null and its rectangle empty, so the click hits
// no row and Enter still arrives.
void enterOnRow(FRMPRINTER* f, int row)
{
    // A click on the printer's line, then Enter.
    QTest::mouseClick(f->List2->viewport(), Qt::LeftButton, {}, f->List2->visualItemRect(f->List2->item(row)).center());
    QTest::keyClick(f->List2, Qt::Key_Return);
}

} // namespace

TEST(FRMPRINTER, LoadListsThePrintersInOrderAndShowsTheSavedNames)
{
    TestEnv env;
    install(env);
    env.exec("UPDATE RPTSS SET D_KOT_PRINTER = 'Ward PDF', D_BILL_PRINTER = NULL");
    auto* f = showActive<FRMPRINTER>();
    EXPECT_EQ(items(f->List2), kInstalled);
    EXPECT_EQ(f->List2->currentRow(), 0);
    EXPECT_TRUE(f->Option1->isChecked());
    EXPECT_EQ(f->TXT_KOT->text(), "Ward PDF");
    EXPECT_EQ(f->TXT_BILL->text(), "");
    EXPECT_EQ(app().Rpt.D_KOT_PRINTER, "Ward PDF");
    // A NULL name is held in the settings as one space, though its box shows empty.
    EXPECT_EQ(app().Rpt.D_BILL_PRINTER, " ");
    // Loading picks no printer.
    EXPECT_TRUE(env.printers.selections.isEmpty());
}

TEST(FRMPRINTER, EnterFillsTheChosenBoxAndMakesThePrinterCurrent)
{
    TestEnv env;
    install(env);
    auto* f = showActive<FRMPRINTER>();
    const QString kotBefore = f->TXT_KOT->text();

    enterOnRow(f, 2);
    EXPECT_EQ(f->TXT_KOT->text(), "O'Brien's Inkjet");
    EXPECT_EQ(env.printers.currentPrinter(), "O'Brien's Inkjet");

    // Option1 is checked on loading, so the first pick went to TXT_KOT; Option2 sends the next to
    // TXT_BILL.
    QTest::mouseClick(f->Option2, Qt::LeftButton);
    enterOnRow(f, 1);
    EXPECT_EQ(f->TXT_BILL->text(), "Ward PDF");
    EXPECT_EQ(f->TXT_KOT->text(), "O'Brien's Inkjet");
    EXPECT_EQ(env.printers.currentPrinter(), "Ward PDF");
    // A pick alone stores nothing.
    EXPECT_EQ(env.scalar("SELECT D_BILL_PRINTER FROM RPTSS").toString(), " ");
    EXPECT_NE(kotBefore, f->TXT_KOT->text());
}

TEST(FRMPRINTER, SaveStoresTheNamesExactlyAndBlankForAnEmptyBox)
{
    TestEnv env;
    install(env);
    auto* f = showActive<FRMPRINTER>();
    enterOnRow(f, 2);
    retype(f->TXT_BILL, "");
    QTest::mouseClick(f->Command1, Qt::LeftButton);

    EXPECT_EQ(env.msgs.texts(), QStringList{"PRINTER SETUP UPDATED"});
    EXPECT_EQ(env.scalar("SELECT D_KOT_PRINTER FROM RPTSS").toString(), "O'Brien's Inkjet");
    EXPECT_EQ(env.scalar("SELECT D_BILL_PRINTER FROM RPTSS").toString(), " ");
    EXPECT_EQ(app().Rpt.D_KOT_PRINTER, "O'Brien's Inkjet");
    EXPECT_EQ(app().Rpt.D_BILL_PRINTER, " ");

    f->Unload();
    settle();
    // The form is fetched anew after unloading, so this name comes from what was saved, not from
    // the old box.
    f = forms().get<FRMPRINTER>();
    EXPECT_EQ(f->TXT_KOT->text(), "O'Brien's Inkjet");
}

TEST(FRMPRINTER, WithoutPrintersEnterEmptiesTheBoxAndChangesNoPrinter)
{
    TestEnv env;
    env.exec("UPDATE RPTSS SET D_KOT_PRINTER = 'Gone Printer'");
    auto* f = showActive<FRMPRINTER>();
    EXPECT_EQ(f->List2->count(), 0);
    EXPECT_EQ(f->TXT_KOT->text(), "Gone Printer");
    enterOnRow(f, 0);
    // With no row to pick, Enter puts an empty text over the saved name, in the box.
    EXPECT_EQ(f->TXT_KOT->text(), "");
    EXPECT_EQ(env.printers.currentPrinter(), "");
}

TEST(FRMPRINTER, NoSettingsRowLeavesTheSettingsAndSaysNothingWasSaved)
{
    TestEnv env;
    install(env);
    // This must come before the DELETE: the name has to be in use already to show that loading
    // without a row keeps it.
    env.useSettings({{"D_KOT_PRINTER", "Front Desk Laser"}});
    env.exec("DELETE FROM RPTSS");
    auto* f = showActive<FRMPRINTER>();
    EXPECT_EQ(f->TXT_KOT->text(), "");
    EXPECT_EQ(app().Rpt.D_KOT_PRINTER, "Front Desk Laser");
    enterOnRow(f, 1);
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    ASSERT_EQ(env.msgs.texts().size(), 1);
    EXPECT_TRUE(env.msgs.last().startsWith("PRINTER SETUP NOT UPDATED")) << env.msgs.last().toStdString();
    // Saving updates an existing row and never inserts one.
    EXPECT_EQ(env.count("RPTSS"), 0);
}

