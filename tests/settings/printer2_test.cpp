#include "formdriver.h"
#include "settings/frmprinter.h"
#include "settings/printer2.h"
#include "testenv.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(PRINTER2, WithoutACurrentPrinterTheButtonDoesNothing)
{
    TestEnv env;
    auto* f = showActive<PRINTER2>();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    EXPECT_TRUE(env.printers.orientations.isEmpty());
    EXPECT_TRUE(env.printers.printed.isEmpty());
}

TEST(PRINTER2, TurnsTheProgramsJobsOnTheCurrentPrinterToLandscape)
{
    TestEnv env;
    env.printers.addPrinter("Front Desk Laser");
    env.printers.addPrinter("Ward PDF");
    env.printers.setDefault("Front Desk Laser");
    auto* f = showActive<PRINTER2>();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.msgs.texts(), QStringList{"2"});
    EXPECT_EQ(env.printers.orientationOf("Front Desk Laser"), 2);
    EXPECT_EQ(env.printers.orientationOf("Ward PDF"), 1);
    EXPECT_TRUE(env.printers.printed.isEmpty());
}

TEST(PRINTER2, WorksOnThePrinterPickedInThePrinterChoice)
{
    TestEnv env;
    env.printers.addPrinter("Front Desk Laser");
    env.printers.addPrinter("Ward PDF");
    env.printers.setDefault("Front Desk Laser");
    auto* choice = showActive<FRMPRINTER>();
    QTest::mouseClick(choice->List2->viewport(), Qt::LeftButton, {},
                      choice->List2->visualItemRect(choice->List2->item(1)).center());
    QTest::keyClick(choice->List2, Qt::Key_Return);

    auto* f = showActive<PRINTER2>();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_EQ(env.printers.currentPrinter(), "Ward PDF");
    EXPECT_EQ(env.printers.orientationOf("Ward PDF"), 2);
    EXPECT_EQ(env.printers.orientationOf("Front Desk Laser"), 1);
}

TEST(PRINTER2, ARefusedOrientationPrintsTheFixedLineAndShowsNoMessage)
{
    TestEnv env;
    env.printers.addPrinter("Front Desk Laser");
    env.printers.setDefault("Front Desk Laser");
    env.printers.refuseOrientation = true;
    auto* f = showActive<PRINTER2>();
    QTest::mouseClick(f->Command1, Qt::LeftButton);
    EXPECT_TRUE(env.msgs.texts().isEmpty());
    ASSERT_EQ(env.printers.printed.size(), 1);
    EXPECT_EQ(env.printers.printed[0].printer, "Front Desk Laser");
    EXPECT_EQ(env.printers.printed[0].text, PRINTER2::FailureLine);
    EXPECT_EQ(env.printers.printed[0].pointSize, 15);
}
