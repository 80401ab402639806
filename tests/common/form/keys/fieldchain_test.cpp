/*
 * Sends key presses to boxes in and outside a chain, checking where Enter leaves the focus and
 * which actions ran.
 */
#include "common/form/keys/fieldchain.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

TEST(FieldChain, AnEnterActionReplacesMovingOnAndServesAControlOutsideTheChain)
{
    QWidget window;
    auto* a = new QLineEdit(&window);
    auto* b = new QLineEdit(&window);
    auto* c = new QLineEdit(&window);
    auto* outside = new QLineEdit(&window);
    window.show();
    // Without an active window no box reports hasFocus().
    QApplication::setActiveWindow(&window);
    FieldChain chain(&window, {a, b, c}, FieldChain::Options{true, false, false, {}});
    QStringList ran;
    chain.setEnterAction(b, [&] {
        ran << "b";
        // Going back to a, not on to c, tells the action apart from the chain's own step.
        a->setFocus();
    });
    chain.setEnterAction(outside, [&] { ran << "outside"; });
    // Captured by reference, so setting it later changes the check's answer.
    bool pass = false;
    chain.setEnterCheck(b, [&] { return pass; });

    ASSERT_TRUE(a->hasFocus()) << "the window gives its first box the focus";
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_TRUE(b->hasFocus());
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_TRUE(ran.isEmpty()) << "the check comes first";
    pass = true;
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_TRUE(a->hasFocus());
    QTest::mouseClick(outside, Qt::LeftButton);
    ASSERT_TRUE(outside->hasFocus());
    QTest::keyClicks(outside, "x");
    QTest::keyClick(outside, Qt::Key_Return);
    // Enter was pressed twice in b, but the refused press added nothing.
    EXPECT_EQ(ran, (QStringList{"b", "outside"}));
    EXPECT_EQ(outside->text(), "x");
}
