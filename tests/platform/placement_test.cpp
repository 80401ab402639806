// Where a form shown in the main window's area stands and where its keys go: the first
// entry box takes the keyboard unless the form placed it itself, and the window lies
// inside the area whatever size or place the form asks for.
#include "platform/forms/form.h"
#include "platform/forms/formregistry.h"
#include "platform/report/preview.h"
#include "formdriver.h"
#include "testenv.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A bill-like screen: a locked number box first in the Tab order, then a button, then
// the date and a name; what it does at load and activation is the test's.
class EntryForm : public Form
{
public:
    static constexpr const char* Name = "ENTRYFORM";
    static inline std::function<void(EntryForm*)> onLoad;
    static inline std::function<void(EntryForm*)> onActivate;
    explicit EntryForm(const char* formName = Name) : Form(QString::fromLatin1(formName), Kind::MdiChild)
    {
        number = box("number", 10);
        number->setEnabled(false);
        button = new QPushButton(QStringLiteral("DELETE"), this);
        button->setGeometry(120, 10, 80, 24);
        date = box("date", 40);
        name = box("name", 70);
        name->setGeometry(10, 70, 300, 24);
    }
    QLineEdit* number;
    QPushButton* button;
    QLineEdit* date;
    QLineEdit* name;

protected:
    void Form_Load() override
    {
        if (onLoad)
            onLoad(this);
    }
    void Form_Activate() override
    {
        if (onActivate)
            onActivate(this);
    }

private:
    QLineEdit* box(const char* objectName, int top)
    {
        auto* b = new QLineEdit(this);
        b->setObjectName(QLatin1String(objectName));
        b->setGeometry(10, top, 100, 24);
        return b;
    }
};

// Two more screens of the same make, opened after it.
class PlacedNextForm : public EntryForm
{
public:
    static constexpr const char* Name = "NEXTFORM";
    PlacedNextForm() : EntryForm(Name) {}
};
class PlacedThirdForm : public EntryForm
{
public:
    static constexpr const char* Name = "THIRDFORM";
    PlacedThirdForm() : EntryForm(Name) {}
};

} // namespace

// The main window's area, 600 x 400, shown and active.
class MainArea : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EntryForm::onLoad = nullptr;
        EntryForm::onActivate = nullptr;
        window.resize(600, 400);
        area = new QMdiArea(&window);
        area->setGeometry(window.rect());
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        settle();
        forms().setMdiArea(area);
    }
    void TearDown() override
    {
        forms().setMdiArea(nullptr);
        EntryForm::onLoad = nullptr;
        EntryForm::onActivate = nullptr;
    }
    EntryForm* open()
    {
        auto* f = forms().show<EntryForm>();
        settle();
        return f;
    }
    // The form's window, in the area's visible part.
    bool inside(Form* f) const
    {
        return f->subWindow() && area->viewport()->rect().contains(f->subWindow()->geometry());
    }

    TestEnv env{TestEnv::Database::None};
    QWidget window;
    QMdiArea* area = nullptr;
};

TEST_F(MainArea, AFormThatPlacesNoFocusTakesTheKeysInItsFirstEntryBox)
{
    EntryForm* f = open();
    ASSERT_EQ(QApplication::focusWidget(), f->date);
    QTest::keyClicks(QApplication::focusWidget(), "7");
    EXPECT_EQ(f->date->text(), "7");

    // Shown again from elsewhere, it keeps the box the clerk was in.
    ASSERT_TRUE(tabTo(f->name));
    forms().show<EntryForm>();
    settle();
    EXPECT_EQ(QApplication::focusWidget(), f->name);
}

TEST_F(MainArea, AFormsOwnFirstFocusStands)
{
    const struct
    {
        const char* when;
        std::function<void(EntryForm*)> load, activate;
    } cases[] = {
        {"load", [](EntryForm* f) { f->name->setFocus(); }, nullptr},
        {"activation", nullptr, [](EntryForm* f) { f->name->setFocus(); }},
    };
    for (const auto& c : cases) {
        EntryForm::onLoad = c.load;
        EntryForm::onActivate = c.activate;
        EntryForm* f = open();
        EXPECT_EQ(QApplication::focusWidget(), f->name) << c.when;
        forms().unload(QString::fromLatin1(EntryForm::Name));
        settle();
    }
}

TEST_F(MainArea, TheWindowStandsInsideTheAreaWhateverTheFormAsks)
{
    const struct
    {
        const char* what;
        std::function<void(EntryForm*)> load, activate;
        QRect expected; // the window's place and size in the area
    } cases[] = {
        // 1 twip is no pixel; the size asked is the window's.
        {"place and size at activation", nullptr, [](EntryForm* f) { f->setTwipsGeometry(1, 1, 6000, 4500); },
         {0, 0, 400, 300}},
        {"too large at activation", nullptr, [](EntryForm* f) { f->setTwipsGeometry(1, 1, 19000, 11000); },
         {0, 0, 600, 400}},
        {"standing out at the right and bottom", nullptr,
         [](EntryForm* f) { f->setTwipsGeometry(7500, 4500, 3000, 3000); }, {400, 200, 200, 200}},
        {"size set at load only", [](EntryForm* f) { f->setTwipsSize(6000, 4500); }, nullptr, {0, 0, 400, 300}},
        {"place and size set at load", [](EntryForm* f) { f->setTwipsGeometry(1500, 750, 6000, 4500); }, nullptr,
         {100, 50, 400, 300}},
    };
    for (const auto& c : cases) {
        EntryForm::onLoad = c.load;
        EntryForm::onActivate = c.activate;
        EntryForm* f = open();
        ASSERT_NE(f->subWindow(), nullptr) << c.what;
        EXPECT_EQ(f->subWindow()->geometry(), c.expected) << c.what;
        forms().unload(QString::fromLatin1(EntryForm::Name));
        settle();
    }
}

TEST_F(MainArea, AFormThatSetsNoSizeShowsAllItsControlsAtTheTopLeft)
{
    EntryForm* f = open();
    ASSERT_TRUE(inside(f));
    EXPECT_EQ(f->subWindow()->pos(), QPoint(0, 0));
    const QRect controls = f->childrenRect();
    EXPECT_TRUE(f->rect().contains(controls)) << f->width() << "x" << f->height();
}

TEST_F(MainArea, APreviewGoesWithTheFormItWasAskedFrom)
{
    EntryForm* f = open();
    ASSERT_TRUE(f->date->hasFocus());
    report::PageModel pages;
    pages.paper = QSize(11906, 16838);
    pages.pages.append(report::Page{});
    QPointer<QWidget> preview = report::showPreview(pages, QStringLiteral("TEST"), f);
    ASSERT_FALSE(preview.isNull());
    EXPECT_TRUE(qobject_cast<QPrintPreviewDialog*>(preview.data()));
    preview->close();
    settle();
    EXPECT_TRUE(preview.isNull());

    window.activateWindow();
    QApplication::setActiveWindow(&window);
    settle();
    ASSERT_TRUE(f->date->hasFocus());
    preview = report::showPreview(pages, QStringLiteral("TEST"), f);
    forms().unload(QString::fromLatin1(EntryForm::Name));
    settle();
    EXPECT_TRUE(preview.isNull());
}

// A preview opens tall enough to read its page, inside the screen: the page is what the
// clerk checks before printing or saving it as PDF.
TEST_F(MainArea, APreviewOpensTallEnoughToReadItsPageInsideTheScreen)
{
    EntryForm* f = open();
    report::PageModel pages;
    pages.paper = QSize(11906, 16838);
    pages.pages.append(report::Page{});
    QPointer<QWidget> preview = report::showPreview(pages, QStringLiteral("TEST"), f);
    ASSERT_FALSE(preview.isNull());
    settle();
    const QRect screen = preview->screen()->availableGeometry();
    EXPECT_GE(preview->height(), screen.height() / 2) << preview->width() << "x" << preview->height();
    EXPECT_TRUE(screen.contains(preview->frameGeometry())) << screen.height() << " " << preview->frameGeometry().bottom();
    preview->close();
    settle();
}

// A form that closes hands the front and the keyboard to the form that was in front
// before it, in the box the clerk left there; not to the first form made (the desktop).
TEST_F(MainArea, AClosedFormHandsTheKeyboardToTheFormInFrontBeforeIt)
{
    open(); // the desktop's place: the first child made
    auto* second = forms().show<PlacedNextForm>();
    settle();
    ASSERT_TRUE(tabTo(second->name));
    auto* third = forms().show<PlacedThirdForm>();
    settle();
    ASSERT_EQ(QApplication::focusWidget(), third->date);

    forms().unload(QString::fromLatin1(PlacedThirdForm::Name));
    settle();
    EXPECT_EQ(area->activeSubWindow(), second->subWindow());
    EXPECT_EQ(QApplication::focusWidget(), second->name);
}
