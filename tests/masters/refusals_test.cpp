// One check on every path through the masters: a value Enter refuses in a box, typed
// again and left for a click on SAVE, is refused by SAVE with the same words, and
// nothing is stored.
#include "masters/hospital/frmexa.h"
#include "masters/hospital/frmfna.h"
#include "masters/trading/frmsc.h"
#include "masters/trading/frmsuba.h"
#include "masters/mastersforms.h"
#include "mastersenv.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <functional>

namespace {

struct Case
{
    const char* what;
    // Opens the master as the menu does, and gives its SAVE button.
    std::function<MasterForm*()> open;
    // From the focus the master gives, up to the refused value typed, without its Enter.
    const char* keys;
    const char* table;
};

class MasterRefusals : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerMastersForms();
        env.exec("DELETE FROM WTM");
        env.exec("INSERT INTO WTM VALUES (3, 'CARDIOLOGY', 0, 'Y', ' '), (5, 'SURGERY', 0, 'Y', ' ')");
    }
    int count(const char* table) const { return env.count(QStringLiteral("4") + QLatin1String(table)); }
    // Esc leaves the master, Yes to the question over the typed work.
    void leave(MasterForm* form)
    {
        // The registry deletes a closed master later: held by a guarded pointer, a form
        // that is gone reads as null, never as freed memory.
        const QPointer<MasterForm> f(form);
        env.answer(MessageBox::Yes);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        settle();
        if (f && f->isVisible()) {
            env.answer(MessageBox::Yes);
            QTest::mouseClick(f->Command4, Qt::LeftButton);
            settle();
        }
    }
    YearEnv env;
};

TEST_F(MasterRefusals, WhatEnterRefusesSaveRefusesWithTheSameWordsAndStoresNothing)
{
    const Case cases[] = {
        {"item group", [] { return showActive<FRMSC>(); }, "GLUCOSE\n50\nCANTEEN", "SCHEEM"},
        {"item price", [] { return showActive<FRMSC>(); }, "GLUCOSE\n12x", "SCHEEM"},
        {"item tax", [] { return showActive<FRMSC>(); }, "GLUCOSE\n50\n\n\n\n\n101", "SCHEEM"},
        {"charge price", [] { return showActive<FRMFNA>(); }, "\nECG\n1,2,50x", "FEEN"},
        {"charge department", [] { return showActive<FRMFNA>(); }, "\nECG\n250\nN\nCANTEEN", "FEEN"},
        {"sundry value", [] { return showActive<FRMSUBA>(); }, "\nFREIGHT\na\n12.5 kg", "SUBM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MasterForm* f = c.open();
        ASSERT_TRUE(typeIntoFocus(QLatin1String(c.keys)));
        QWidget* box = QApplication::focusWidget();
        env.msgs.clear();
        pressEnter(box);
        const QStringList atEnter = env.msgs.texts();
        ASSERT_EQ(atEnter.size(), 1);
        EXPECT_EQ(QApplication::focusWidget(), box);
        const QPointer<MasterForm> left(f);
        leave(f);
        ASSERT_TRUE(!left || !left->isVisible());

        f = c.open();
        ASSERT_TRUE(typeIntoFocus(QLatin1String(c.keys)));
        env.msgs.clear();
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        EXPECT_EQ(env.msgs.texts(), atEnter) << env.msgs.texts().join('|').toStdString() << " / "
                                             << atEnter.join('|').toStdString();
        EXPECT_EQ(count(c.table), 0);
        leave(f);
    }
}

// The caption the clerk reads beside a box: the label on its line, nearest to its left.
QString captionOf(const QWidget* box)
{
    const QLabel* caption = nullptr;
    const QRect at = box->geometry();
    for (const QLabel* l : box->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = l->geometry();
        if (!l->isVisible() || g.right() > at.left() || g.bottom() < at.top() || g.top() > at.bottom())
            continue;
        if (!caption || g.right() > caption->geometry().right())
            caption = l;
    }
    return caption ? caption->text().trimmed() : QString();
}

// "12x" typed over the proposed code in the code box each master opens on, then Enter:
// the refusal names the box by the caption beside it, whatever box the template's first
// label captions on that master.
TEST_F(MasterRefusals, ACodeThatIsNoNumberIsRefusedNamingTheCaptionBesideTheCodeBox)
{
    const std::pair<const char*, std::function<MasterForm*()>> masters[] = {
        {"charge", [] { return showActive<FRMFNA>(); }},
        {"department", [] { return showActive<FRMEXA>(); }},
        {"sundry", [] { return showActive<FRMSUBA>(); }},
    };
    for (const auto& [what, open] : masters) {
        SCOPED_TRACE(what);
        MasterForm* f = open();
        ASSERT_EQ(QApplication::focusWidget(), f->TXTCODE);
        const QString caption = captionOf(f->TXTCODE);
        ASSERT_FALSE(caption.isEmpty());
        QTest::keyClick(f->TXTCODE, Qt::Key_A, Qt::ControlModifier);
        env.msgs.clear();
        ASSERT_TRUE(typeIntoFocus(QStringLiteral("12x\n")));
        ASSERT_EQ(env.msgs.texts().size(), 1);
        EXPECT_TRUE(env.msgs.last().startsWith(caption + QStringLiteral(" \"12x\" IS NOT A CODE")))
            << env.msgs.last().toStdString() << " / " << caption.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), f->TXTCODE);
        leave(f);
    }
}

} // namespace
