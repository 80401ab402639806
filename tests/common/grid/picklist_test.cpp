#include "common/grid/picklist.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A window with a box, its list and a next control; counts the enter and take actions.
struct Picker
{
    explicit Picker(PickList::Options o, const QStringList& entries = {"AAA", "ABC", "ABD", "BOX"})
    {
        window = std::make_unique<QWidget>();
        box = new QLineEdit(window.get());
        list = new QListWidget(window.get());
        next = new QLineEdit(window.get());
        list->addItems(entries);
        list->hide();
        // The list opens under the box and the next box comes after it, as on a screen:
        // none covers another, so a click reaches the control it names.
        list->setGeometry(0, box->sizeHint().height() + 2, box->width(), 100);
        next->move(0, list->geometry().bottom() + 2);
        o.enter = [this] { ++enters; };
        o.take = [this] { ++takes; };
        pick = new PickList(box, list, o);
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        // The window gives its first box the focus as it comes up.
        EXPECT_TRUE(box->hasFocus());
    }

    QString current() const { return list->currentItem() ? list->currentItem()->text() : QString(); }

    std::unique_ptr<QWidget> window;
    QLineEdit* box;
    QListWidget* list;
    QLineEdit* next;
    PickList* pick;
    int enters = 0;
    int takes = 0;
};

PickList::Options groupStyle()
{
    PickList::Options o;
    o.firstMatchRow = 1;
    o.refusal = PickList::Refusal::BackToMatch;
    o.backspaceTrims = true;
    o.matchOpens = true;
    o.down = PickList::Down::FirstThenSecond;
    return o;
}

PickList::Options refusal(PickList::Refusal r)
{
    PickList::Options o;
    o.refusal = r;
    return o;
}

} // namespace

TEST(PickList, TypingSelectsTheFirstMatchAndATextNoEntryHoldsStaysAsTyped)
{
    const struct
    {
        const char* name;
        PickList::Options options;
        const char* keys;
        QString box;
        QString selected;
    } cases[] = {
        {"match, letter case ignored", {}, "ab", "ab", "ABC"},
        {"an unmatched character stays, the last match selected", {}, "abx", "abx", "ABC"},
        {"trailing blanks are not compared", {}, "abd ", "abd ", "ABD"},
        {"first entry never matched", groupStyle(), "aa", "aa", "AAA"},
        {"unmatched, the first entry selected", groupStyle(), "abx", "abx", "AAA"},
        {"match from the second entry", groupStyle(), "abd", "abd", "ABD"},
        {"unmatched, the match stays selected", refusal(PickList::Refusal::BackToMatchKeepsSelection), "abdx",
         "abdx", "ABD"},
        {"unmatched after a blank", refusal(PickList::Refusal::CutToTrimmedLength), "ab x", "ab x", "ABC"},
    };
    for (const auto& c : cases) {
        Picker p(c.options);
        QTest::keyClicks(p.box, QString::fromLatin1(c.keys));
        EXPECT_EQ(p.box->text(), c.box) << c.name;
        EXPECT_EQ(p.pick->typed(), c.box) << c.name;
        EXPECT_EQ(p.current(), c.selected) << c.name;
        EXPECT_TRUE(p.list->isVisible()) << c.name;
        EXPECT_TRUE(p.box->hasFocus()) << c.name;
    }
}

TEST(PickList, BackspaceAndTheBoxShowingOnlyTheTypedText)
{
    Picker plain({});
    QTest::keyClicks(plain.box, "ab  ");
    QTest::keyClick(plain.box, Qt::Key_Backspace);
    EXPECT_EQ(plain.pick->typed(), "ab ");
    // A change that is not typing (the program's write) goes back to the typed text.
    plain.box->setText("OTHER");
    EXPECT_EQ(plain.box->text(), "ab ");
    QTest::keyClicks(plain.box, " ");
    plain.pick->setText("  ");
    QTest::keyClick(plain.box, Qt::Key_Backspace);
    EXPECT_EQ(plain.pick->typed(), "");

    Picker trims(groupStyle());
    QTest::keyClicks(trims.box, "ab  ");
    QTest::keyClick(trims.box, Qt::Key_Backspace);
    EXPECT_EQ(trims.pick->typed(), "a");
}

TEST(PickList, EnterOnTheEmptyBoxOpensTheListOnceThenActs)
{
    Picker p({});
    QTest::keyClick(p.box, Qt::Key_Return);
    EXPECT_TRUE(p.list->isVisible());
    EXPECT_EQ(p.current(), "AAA");
    EXPECT_EQ(p.pick->opened(), -1);
    EXPECT_EQ(p.enters, 0);
    EXPECT_TRUE(p.box->hasFocus());
    QTest::keyClick(p.box, Qt::Key_Return);
    EXPECT_EQ(p.enters, 1);

    // A match counts as opened where configured: Enter in the emptied box acts at once.
    Picker g(groupStyle());
    QTest::keyClicks(g.box, "b");
    QTest::keyClick(g.box, Qt::Key_Backspace);
    QTest::keyClick(g.box, Qt::Key_Return);
    EXPECT_EQ(g.enters, 1);
}

// Esc over a list the pick opened closes the list alone, from the box or from the list,
// and the keys stay in the box: the window behind sees no Esc. With no list in sight the
// Esc is the window's.
TEST(PickList, EscOverTheOpenListClosesTheListAloneAndTheKeysStayInTheBox)
{
    for (const bool fromList : {false, true}) {
        SCOPED_TRACE(fromList ? "from the list" : "from the box");
        Picker p({});
        int windowEscapes = 0;
        events::onEscape(p.window.get(), [&] { ++windowEscapes; });
        QTest::keyClick(p.box, Qt::Key_Return);
        ASSERT_TRUE(p.list->isVisible());
        if (fromList)
            p.list->setFocus();
        QTest::keyClick(fromList ? static_cast<QWidget*>(p.list) : p.box, Qt::Key_Escape);
        EXPECT_FALSE(p.list->isVisible());
        EXPECT_TRUE(p.box->hasFocus());
        EXPECT_EQ(p.box->text(), QString());
        EXPECT_EQ(windowEscapes, 0);
        QTest::keyClick(p.box, Qt::Key_Escape);
        EXPECT_EQ(windowEscapes, 1) << "with the list closed Esc is the window's";
        // Enter on the box still empty shows the list again before anything is taken.
        QTest::keyClick(p.box, Qt::Key_Return);
        EXPECT_TRUE(p.list->isVisible());
        EXPECT_EQ(p.enters, 0) << "an entry out of sight was taken";
        QTest::keyClick(p.box, Qt::Key_Return);
        EXPECT_EQ(p.enters, 1);
    }
}

// A box with an Esc of its own (a leave question) keeps it for the Esc with no list in
// sight: over the open list Esc closes the list and asks nothing.
TEST(PickList, ABoxWithItsOwnEscAsksOnlyOnceItsListIsClosed)
{
    PickList::Options o;
    int asked = 0;
    o.escape = [&] {
        ++asked;
        return true;
    };
    Picker p(o);
    QTest::keyClicks(p.box, "ab");
    ASSERT_TRUE(p.list->isVisible());
    QTest::keyClick(p.box, Qt::Key_Escape);
    EXPECT_FALSE(p.list->isVisible());
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(p.box->text(), "ab");
    QTest::keyClick(p.box, Qt::Key_Escape);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(p.list->isVisible()) << "a No shows the list again, the text kept";
    EXPECT_EQ(p.box->text(), "ab");
}

TEST(PickList, DownMovesIntoTheListAsConfigured)
{
    Picker after({});
    QTest::keyClicks(after.box, "ab");
    QTest::keyClick(after.box, Qt::Key_Down);
    EXPECT_EQ(after.current(), "ABD");
    EXPECT_TRUE(after.list->hasFocus());
    QTest::keyClick(after.list, Qt::Key_Return);
    EXPECT_EQ(after.takes, 1);

    Picker second(groupStyle());
    QTest::keyClick(second.box, Qt::Key_Down);
    EXPECT_TRUE(second.list->isVisible());
    EXPECT_EQ(second.current(), "AAA");
    EXPECT_TRUE(second.box->hasFocus());
    QTest::keyClick(second.box, Qt::Key_Down);
    EXPECT_EQ(second.current(), "ABC");
    EXPECT_TRUE(second.list->hasFocus());
}

TEST(PickList, AChosenEntryIsNeverTypedWhenTypingOpensTheList)
{
    PickList::Options o;
    o.typing = PickList::Typing::OpensList;
    o.emptyEnter = PickList::EmptyEnter::Opens;
    o.openMovesIn = true;
    Picker p(o);
    QTest::keyClick(p.box, Qt::Key_X);
    EXPECT_EQ(p.box->text(), "");
    EXPECT_TRUE(p.list->hasFocus());
    EXPECT_EQ(p.current(), "AAA");
    QTest::mouseClick(p.box, Qt::LeftButton);
    ASSERT_TRUE(p.box->hasFocus());
    QTest::keyClick(p.box, Qt::Key_Return);
    EXPECT_TRUE(p.list->hasFocus());
    EXPECT_EQ(p.enters, 0);
    // What a take writes: typing here opens the list and types nothing.
    p.box->setText("ABC");
    QTest::mouseClick(p.box, Qt::LeftButton);
    ASSERT_TRUE(p.box->hasFocus());
    QTest::keyClick(p.box, Qt::Key_Return);
    EXPECT_EQ(p.enters, 1);

    // Opening only when empty: a box with text is edited freely; an empty list keeps
    // the focus in the box.
    o.typing = PickList::Typing::OpensListWhenEmpty;
    Picker free(o);
    QTest::keyClick(free.box, Qt::Key_Down);
    EXPECT_TRUE(free.list->hasFocus());
    // What a take writes: typing in the empty box opens the list.
    free.box->setText("year");
    QTest::mouseClick(free.box, Qt::LeftButton);
    ASSERT_TRUE(free.box->hasFocus());
    QTest::keyClick(free.box, Qt::Key_End);
    QTest::keyClicks(free.box, "!");
    EXPECT_EQ(free.box->text(), "year!");
    Picker empty(o, {});
    QTest::keyClick(empty.box, Qt::Key_Down);
    EXPECT_TRUE(empty.box->hasFocus());
}

TEST(PickList, ABoxTypedFreelyKeepsEveryCharacterAndEnterStillActs)
{
    bool freely = true;
    PickList::Options o;
    o.typesFreely = [&freely] { return freely; };
    Picker p(o);
    QTest::keyClicks(p.box, "xyz");
    EXPECT_EQ(p.box->text(), "xyz");
    EXPECT_EQ(p.pick->typed(), "xyz");
    EXPECT_FALSE(p.list->isVisible());
    QTest::keyClick(p.box, Qt::Key_Return);
    EXPECT_EQ(p.enters, 1);
    // Picking again: a text no entry holds is refused at Enter.
    freely = false;
    p.pick->clear();
    QTest::keyClicks(p.box, "ax");
    EXPECT_EQ(p.box->text(), "ax");
}

TEST(PickList, EnterTakesOnlyAnEntryTheTypedTextMatches)
{
    MessageBoxScript script;
    MessageBoxScript* before = setMessageBoxScript(&script);
    PickList::Options o;
    o.notFound = QStringLiteral("ACCOUNT NOT FOUND");
    o.refusal = PickList::Refusal::CutToTrimmedLength;
    Picker p(o, {"CASH", "GUEST"});

    // No entry holds the text: refused naming it, the keyboard stays, nothing is taken.
    QTest::keyClicks(p.box, "ACME");
    EXPECT_EQ(p.box->text(), "ACME");
    QTest::keyClick(p.box, Qt::Key_Return);
    EXPECT_EQ(script.texts(), QStringList{"ACCOUNT NOT FOUND: \"ACME\" IS NOT IN THE LIST"});
    EXPECT_EQ(p.enters, 0);
    EXPECT_TRUE(p.box->hasFocus());

    // Corrected by Backspace to a text an entry begins with: that entry, not the
    // highlighted one, is taken.
    p.list->setCurrentRow(0);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(p.box, Qt::Key_Backspace);
    QTest::keyClicks(p.box, "gu");
    p.list->setCurrentRow(0);
    QTest::keyClick(p.box, Qt::Key_Return);
    EXPECT_EQ(p.enters, 1);
    EXPECT_EQ(p.current(), "GUEST");

    // An entry the program shows is replaced by the next letter typed.
    p.pick->setText("GUEST");
    QTest::keyClicks(p.box, "c");
    EXPECT_EQ(p.box->text(), "c");
    EXPECT_EQ(p.current(), "CASH");
    QTest::keyClick(p.box, Qt::Key_Return);
    EXPECT_EQ(p.enters, 2);
    EXPECT_EQ(script.shown.size(), 1u);
    setMessageBoxScript(before);
}

TEST(PickList, AResetStartsTheSearchTheFlagAndTheLastMatchAfresh)
{
    Picker p(refusal(PickList::Refusal::CutToTrimmedLength));
    QTest::keyClick(p.box, Qt::Key_Return);
    QTest::keyClicks(p.box, "abd");
    ASSERT_EQ(p.pick->opened(), -1);
    ASSERT_EQ(p.pick->lastMatch(), 2);
    ASSERT_EQ(p.pick->matched(), "abd");

    p.pick->reset();
    EXPECT_EQ(p.box->text(), "");
    EXPECT_EQ(p.pick->typed(), "");
    EXPECT_EQ(p.pick->matched(), "");
    EXPECT_EQ(p.pick->lastMatch(), 0);
    // Enter on the emptied box opens the list again, on its first entry.
    QTest::keyClick(p.box, Qt::Key_Return);
    EXPECT_EQ(p.enters, 0);
    EXPECT_EQ(p.current(), "AAA");
    // Down goes on from the first entry, not from the last bill's match.
    QTest::keyClick(p.box, Qt::Key_Down);
    EXPECT_EQ(p.current(), "ABC");
}

TEST(PickList, WhatAPickHoldsGoesOutAfterEveryChangeAndComesBackWhole)
{
    PickList::Held kept;
    PickList::Options o;
    o.changed = [&](const PickList& pick) { kept = pick.held(); };
    Picker p(o);
    QTest::keyClick(p.box, Qt::Key_Return);
    QTest::keyClicks(p.box, "ab");
    QTest::keyClick(p.box, Qt::Key_Backspace);
    EXPECT_EQ(kept.typed, "a");
    EXPECT_EQ(kept.matched, "a");
    EXPECT_EQ(kept.opened, -1);

    // Another box of the same kind takes it over, as the doctor boxes do.
    Picker other({});
    other.pick->hold(kept);
    EXPECT_EQ(other.box->text(), "a");
    EXPECT_EQ(other.pick->matched(), "a");
    EXPECT_EQ(other.pick->opened(), -1);
}
