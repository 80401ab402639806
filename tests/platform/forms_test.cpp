#include "common/form/keys/formworking.h"
#include "platform/forms/datebox.h"
#include "platform/forms/events.h"
#include "platform/forms/form.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/questions.h"
#include "realmessageboxes.h"
#include "formdriver.h"
#include "testenv.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

class CountingForm : public Form
{
public:
    static constexpr const char* Name = "TESTFORM";
    static inline int loads = 0;
    static inline int activations = 0;
    CountingForm() : Form(QString::fromLatin1(Name), Kind::TopLevel)
    {
        auto* l = new QVBoxLayout(this);
        box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("box"));
        other = new QLineEdit(this);
        button = new QPushButton(QStringLiteral("OK"), this);
        l->addWidget(box);
        l->addWidget(other);
        l->addWidget(button);
    }
    QLineEdit* box;
    QLineEdit* other;
    QPushButton* button;

protected:
    void Form_Load() override
    {
        ++loads;
        box->setText(QStringLiteral("loaded"));
    }
    void Form_Activate() override { ++activations; }
};

} // namespace

TEST(FormRegistry, TouchingAFormLoadsItHiddenOnceAndShowDoesNotReload)
{
    TestEnv env(TestEnv::Database::None);
    CountingForm::loads = 0;
    auto* f = forms().get<CountingForm>();
    EXPECT_EQ(CountingForm::loads, 1);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->box->text(), "loaded");

    // The program fills a box of the hidden form (as an opener's hand-over does); no
    // clerk can type into a window not yet shown.
    f->box->setText(QStringLiteral("typed"));
    forms().show<CountingForm>();
    forms().show<CountingForm>();
    EXPECT_EQ(CountingForm::loads, 1);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->box->text(), "typed");
    EXPECT_GE(CountingForm::activations, 1);

    f->Unload();
    settle();
    EXPECT_FALSE(forms().isLoaded(QString::fromLatin1(CountingForm::Name)));
    auto* again = forms().get<CountingForm>();
    EXPECT_EQ(CountingForm::loads, 2);
    EXPECT_EQ(again->box->text(), "loaded");
}

namespace {

// A form that keeps the context its load saw.
class ContextForm : public Form
{
public:
    static constexpr const char* Name = "CONTEXTFORM";
    static inline int atLoad = 0;
    ContextForm() : Form(QString::fromLatin1(Name), Kind::TopLevel) {}
    int now() const { return workingHanded()->YearCode; }

protected:
    void Form_Load() override { atLoad = now(); }
};

} // namespace

TEST(FormRegistry, EveryOpeningHandsTheContextInForceThenAndALoadHasItAlready)
{
    TestEnv env(TestEnv::Database::None);
    int inForce = 7;
    forms().setContextSource([&inForce] {
        Working w;
        w.YearCode = int16_t(inForce);
        return std::make_shared<const Working>(w);
    });

    ContextForm* f = forms().get<ContextForm>();
    EXPECT_EQ(ContextForm::atLoad, 7);
    // What changes while the form is loaded reaches it at its next opening, by the
    // registry or by its own Show, or when the program tells every form.
    inForce = 8;
    EXPECT_EQ(f->now(), 7);
    forms().show<ContextForm>();
    EXPECT_EQ(f->now(), 8);
    inForce = 9;
    f->Show();
    EXPECT_EQ(f->now(), 9);
    inForce = 10;
    forms().handContextAgain();
    EXPECT_EQ(f->now(), 10);
    EXPECT_EQ(ContextForm::atLoad, 7);

    forms().unloadAll();
    formworking::handToEveryOpening();
}

TEST(FormRegistry, UnknownNameIsNotCreated)
{
    TestEnv env(TestEnv::Database::None);
    EXPECT_FALSE(forms().has(QStringLiteral("NOSUCHFORM")));
    EXPECT_EQ(forms().get(QStringLiteral("NOSUCHFORM")), nullptr);
}

TEST(DateBox, EmptyBoxReadsTheMaskWithBlanks)
{
    DateBox box;
    EXPECT_EQ(box.Text(), "  /  /    ");
    EXPECT_TRUE(box.isEmptyBox());
    box.setText(QStringLiteral("01/04/2025"));
    EXPECT_EQ(box.Text(), "01/04/2025");
    EXPECT_EQ(box.date(), QDate(2025, 4, 1));
    box.setText(QStringLiteral("31/02/2025"));
    EXPECT_FALSE(box.date().isValid());
    box.clearBox();
    EXPECT_EQ(box.Text(), "  /  /    ");
}

TEST(DateBox, TypedDigitsFillThePositions)
{
    DateBox box;
    box.show();
    QApplication::setActiveWindow(&box);
    QTest::mouseClick(&box, Qt::LeftButton);
    ASSERT_TRUE(box.hasFocus());
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClicks(&box, QStringLiteral("15082025"));
    EXPECT_EQ(box.Text(), "15/08/2025");
}

TEST(DateBox, ADatePutInByTheProgramIsTypedOverFromTheFirstPlace)
{
    // A form empties its date box or proposes a date when it loads, and gives it the
    // focus while still hidden; the focus arrives when the window shows. What the user
    // then types must fill the box, not be lost past its end.
    for (const char* start : {"", "  /  /    ", "01/04/2025", "31/12"}) {
        SCOPED_TRACE(start);
        QWidget window;
        auto* box = new DateBox(&window);
        // What the form does while hidden: the focus given before the show is the subject.
        box->setText(QLatin1String(start));
        box->setFocus();
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(box->hasFocus());
        QTest::keyClicks(box, QStringLiteral("15082025"));
        EXPECT_EQ(box->Text(), "15/08/2025");
    }
}

TEST(FocusCheck, RefusedFocusLossKeepsFocusAndSwallowsTheClick)
{
    TestEnv env(TestEnv::Database::None);
    auto* f = forms().show<CountingForm>();
    f->activateWindow();
    QApplication::setActiveWindow(f);
    int clicks = 0;
    QObject::connect(f->button, &QPushButton::clicked, [&] { ++clicks; });
    bool allow = false;
    events::onLostFocusCheck(f->box, [&] {
        if (allow)
            return true;
        MessageBox::show(QStringLiteral("NOT YET"));
        f->box->setFocus();
        return false;
    });
    settle();
    ASSERT_TRUE(f->box->hasFocus()) << "the form's first box takes the focus";
    QTest::mouseClick(f->button, Qt::LeftButton);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(env.msgs.texts(), QStringList{"NOT YET"});
    EXPECT_TRUE(f->box->hasFocus());

    allow = true;
    QTest::mouseClick(f->button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST(MessageBoxScript, AnswersInOrderThenFirstButton)
{
    MessageBoxScript script;
    auto* old = setMessageBoxScript(&script);
    script.answers.push_back(MessageBox::No);
    EXPECT_EQ(MessageBox::show("want to exit", MessageBox::YesNo), MessageBox::No);
    EXPECT_EQ(MessageBox::show("want to exit", MessageBox::YesNo), MessageBox::Yes);
    EXPECT_EQ(script.texts().size(), 2);
    setMessageBoxScript(old);
}

namespace {
class SecondForm : public Form
{
public:
    static constexpr const char* Name = "SECONDFORM";
    SecondForm() : Form(QString::fromLatin1(Name), Kind::TopLevel) {}
};
} // namespace

TEST(FormRegistry, FirstShowActivatesOnceAndComingBackActivatesAgain)
{
    TestEnv env(TestEnv::Database::None);
    CountingForm::activations = 0;
    forms().show<CountingForm>();
    EXPECT_EQ(CountingForm::activations, 1);
    settle();
    EXPECT_EQ(CountingForm::activations, 1);
    forms().show<SecondForm>();
    settle();
    forms().show<CountingForm>();
    settle();
    EXPECT_EQ(CountingForm::activations, 2);
}

TEST(FocusCheck, ARefusalThatSendsTheFocusBackRunsNoCheckOfTheControlItWasMovingTo)
{
    TestEnv env(TestEnv::Database::None);
    auto* f = forms().show<CountingForm>();
    QApplication::setActiveWindow(f);
    int otherChecks = 0;
    events::onLostFocusCheck(f->box, [&] {
        f->box->setFocus();
        return false;
    });
    events::onLostFocusCheck(f->other, [&] {
        ++otherChecks;
        return true;
    });
    settle();
    ASSERT_TRUE(f->box->hasFocus()) << "the form's first box takes the focus";
    QTest::keyClick(f->box, Qt::Key_Tab);
    EXPECT_TRUE(f->box->hasFocus());
    EXPECT_EQ(otherChecks, 0);
}

TEST(FormRegistry, UnloadingTheLastWindowEndsTheProgram)
{
    TestEnv env(TestEnv::Database::None);
    forms().show<CountingForm>();
    QTimer::singleShot(0, [] { forms().unload(QString::fromLatin1(CountingForm::Name)); });
    // A program still running after its last window went is ended here with code 7.
    QTimer::singleShot(3000, [] { QCoreApplication::exit(7); });
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST(FormRegistry, ComingBackFromAWindowThatIsNoFormIsNoActivation)
{
    // A message box, or another program's window, takes the activation for a moment;
    // the form coming back to the front is not activated again by that.
    TestEnv env(TestEnv::Database::None);
    CountingForm::activations = 0;
    auto* f = forms().show<CountingForm>();
    settle();
    ASSERT_EQ(CountingForm::activations, 1);

    QWidget box;
    box.show();
    box.activateWindow();
    QApplication::setActiveWindow(&box);
    settle();
    box.close();
    f->activateWindow();
    QApplication::setActiveWindow(f);
    settle();
    EXPECT_EQ(CountingForm::activations, 1);

    forms().show<SecondForm>();
    settle();
    f->activateWindow();
    QApplication::setActiveWindow(f);
    settle();
    EXPECT_EQ(CountingForm::activations, 2);
}

TEST(FormKeys, EnterPressesTheFocusedButtonOnceAndAButtonThatTakesEnterItselfKeepsIt)
{
    TestEnv env(TestEnv::Database::None);
    auto* f = forms().show<CountingForm>();
    QApplication::setActiveWindow(f);
    int clicks = 0;
    QObject::connect(f->button, &QPushButton::clicked, [&] { ++clicks; });
    settle();
    ASSERT_TRUE(tabTo(f->button));
    QTest::keyClick(f->button, Qt::Key_Return);
    QTest::keyClick(f->button, Qt::Key_Enter);
    EXPECT_EQ(clicks, 2);

    int own = 0;
    events::onEnter(f->button, [&] { ++own; });
    QTest::keyClick(f->button, Qt::Key_Return);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(clicks, 2);

    // Enter in a text box is not a button press.
    QTest::mouseClick(f->box, Qt::LeftButton);
    ASSERT_TRUE(f->box->hasFocus());
    QTest::keyClick(f->box, Qt::Key_Return);
    EXPECT_EQ(clicks, 2);
}

// Enter and Esc steps run with the control's other key steps in the order they were
// added; a step that declines hands the key on, and a consumed key types nothing.
TEST(FormKeys, EnterAndEscStepsRunInOrderAndADecliningStepHandsTheKeyOn)
{
    TestEnv env(TestEnv::Database::None);
    auto* f = forms().show<CountingForm>();
    QApplication::setActiveWindow(f);
    settle();
    QWidget* box = QApplication::focusWidget();
    ASSERT_EQ(box, f->box);
    QStringList steps;
    bool escapeTaken = false;
    events::onEnterIf(box, [&] {
        steps << "declined enter";
        return false;
    });
    events::onEnter(box, [&] { steps << "enter"; });
    events::onEscapeIf(box, [&] {
        steps << "escape";
        return escapeTaken;
    });
    events::onKeyPress(box, [&](QKeyEvent* e) {
        steps << "later " + QString::number(e->key(), 16);
        return false;
    });

    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter);
    EXPECT_EQ(steps, QStringList({"declined enter", "enter", "declined enter", "enter"}));
    steps.clear();
    f->box->clear();
    QTest::keyClick(box, Qt::Key_A);
    EXPECT_EQ(steps, QStringList({"later 41"}));
    EXPECT_EQ(f->box->text(), "a");
    steps.clear();
    escapeTaken = true;
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(steps, QStringList({"escape"}));
    EXPECT_TRUE(forms().isLoaded(f->formName()));
    // A declined Esc goes on to the box's later steps, then to the form, which closes.
    escapeTaken = false;
    steps.clear();
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(steps, QStringList({"escape", "later 1000000"}));
    EXPECT_FALSE(forms().isLoaded(QLatin1String(CountingForm::Name)));
}

// What a typing step counts as typed: a key that carries text, Enter's and Esc's
// control characters apart.
TEST(FormKeys, EnterAndEscTypeNoText)
{
    const struct
    {
        int key;
        const char* text;
        bool typed;
    } cases[] = {{Qt::Key_A, "a", true},        {Qt::Key_Space, " ", true},    {Qt::Key_Tab, "\t", true},
                 {Qt::Key_Backspace, "\b", true}, {Qt::Key_Return, "\r", false}, {Qt::Key_Enter, "\r", false},
                 {Qt::Key_Escape, "\x1b", false}, {Qt::Key_Left, "", false}};
    for (const auto& c : cases) {
        const QKeyEvent e(QEvent::KeyPress, c.key, Qt::NoModifier, QLatin1String(c.text));
        EXPECT_EQ(events::typesText(&e), c.typed) << std::hex << c.key;
    }
}

namespace {
// While the box shown now is open: runs `during` (as a press that reaches the program
// then, a screen reader's), lets the deferred deletes run, then answers with `answer`.
void whileTheBoxIsOpen(std::function<void()> during, QMessageBox::StandardButton answer)
{
    QTimer::singleShot(0, [during = std::move(during), answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            whileTheBoxIsOpen(during, answer);
            return;
        }
        during();
        settle();
        if (QPointer<QMessageBox> still = box; still)
            still->button(answer)->click();
    });
}
} // namespace

TEST(FormRegistry, AFormIsNotUnloadedOrClosedUnderAQuestionItAskedAndIsOnceAnswered)
{
    // A top-level form asks from its focused box, the box is the form's own child. The
    // form's EXIT (Unload) and its window's close arrive while the question is open:
    // both wait for the answer. Destroying the form there took the open box with it.
    TestEnv env(TestEnv::Database::None);
    RealMessageBoxes real;
    auto* f = forms().show<CountingForm>();
    f->activateWindow();
    QApplication::setActiveWindow(f);
    settle();
    ASSERT_TRUE(f->box->hasFocus()) << "the form's first box takes the focus";
    const QString name = QString::fromLatin1(CountingForm::Name);

    bool loadedWhileAsking = false;
    bool closed = true;
    bool exitRanAfterTheAnswer = false;
    whileTheBoxIsOpen(
        [&] {
            EXPECT_TRUE(questions::openOver(f));
            EXPECT_FALSE(questions::openOver(nullptr));
            f->Unload();
            closed = f->close();
            questions::whenAnswered(f, [&] { exitRanAfterTheAnswer = true; });
            loadedWhileAsking = forms().isLoaded(name);
        },
        QMessageBox::No);
    EXPECT_EQ(MessageBox::show("DO WANT TO QUIT ", MessageBox::YesNo, MessageBox::Question), MessageBox::No);
    EXPECT_TRUE(loadedWhileAsking);
    EXPECT_FALSE(closed);
    EXPECT_EQ(forms().loaded(name), f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(questions::openOver(f));
    EXPECT_FALSE(exitRanAfterTheAnswer) << "what waits runs from the event loop";
    settle();
    EXPECT_TRUE(exitRanAfterTheAnswer);

    // Once answered, EXIT closes the form.
    f->Unload();
    settle();
    EXPECT_FALSE(forms().isLoaded(name));
}

// Enter alone on a real box: the first button of an ordinary question, No where Yes
// deletes, cancels or discards.
TEST(MessageBoxes, EnterAnswersNoToAQuestionWhoseYesDestroys)
{
    TestEnv env(TestEnv::Database::None);
    auto real = std::make_unique<RealMessageBoxes>();
    QString pressedByEnter;
    const auto enterOnTheBox = [&] {
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            pressedByEnter = box->defaultButton() ? box->defaultButton()->text() : QString();
            pressEnterOnBox(box);
        });
    };
    enterOnTheBox();
    EXPECT_EQ(MessageBox::show("PRINT INVOICE", MessageBox::YesNo, MessageBox::Question), MessageBox::Yes);
    EXPECT_EQ(pressedByEnter, QMessageBox().tr("&Yes"));
    enterOnTheBox();
    EXPECT_FALSE(MessageBox::confirm("ARE YOU SURE TO DELETE RETURN NO. 1"));
    EXPECT_EQ(pressedByEnter, QMessageBox().tr("&No"));
    real.reset();

    // The script records the button Enter presses, and answers it when told to.
    env.msgs.enterWhenOut = true;
    EXPECT_FALSE(MessageBox::confirm("DELETE PAYMENT VOUCHER NO. 1 ?"));
    EXPECT_EQ(env.msgs.shown.back().enterAnswers, MessageBox::No);
    EXPECT_EQ(MessageBox::show("PRINT INVOICE", MessageBox::YesNo), MessageBox::Yes);
}

// The window's own close runs the form's quit question; the form's Unload asks nothing.
TEST(FormRegistry, TheWindowsCloseAsksTheFormsQuitQuestionAndNoKeepsTheForm)
{
    TestEnv env(TestEnv::Database::None);
    auto* f = forms().show<CountingForm>();
    int asked = 0;
    bool mayGo = false;
    f->setQuitQuestion([&] {
        ++asked;
        return mayGo;
    });
    const QString name = QString::fromLatin1(CountingForm::Name);
    EXPECT_FALSE(f->close());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(forms().loaded(name), f);
    EXPECT_TRUE(f->isVisible());
    mayGo = true;
    EXPECT_TRUE(f->close());
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(forms().isLoaded(name));
    settle();

    f = forms().show<CountingForm>();
    asked = 0;
    f->setQuitQuestion([&] {
        ++asked;
        return false;
    });
    f->Unload();
    settle();
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(forms().isLoaded(name));
}

// A refusal asked from a box of a form that another window had covered meanwhile: once
// answered, the form is in front again with the keyboard in the box.
TEST(MessageBoxes, AfterTheBoxTheAskingFormIsInFrontWithTheKeyboard)
{
    TestEnv env(TestEnv::Database::None);
    RealMessageBoxes real;
    auto* f = forms().show<CountingForm>();
    QApplication::setActiveWindow(f);
    settle();
    QTest::mouseClick(f->other, Qt::LeftButton);
    ASSERT_TRUE(f->other->hasFocus());
    QWidget desk;
    auto* deskButton = new QPushButton(QStringLiteral("Reminder"), &desk);
    desk.show();
    // The box is open when the other window comes to the front (as the desktop did).
    QTimer::singleShot(0, [&] {
        desk.activateWindow();
        QApplication::setActiveWindow(&desk);
        // The other window's own focus as it comes up: the open box keeps clicks out.
        deskButton->setFocus();
        real.answerNextWithEnter();
    });
    MessageBox::show("QTY CANNOT BE 0");
    settle();
    EXPECT_EQ(QApplication::activeWindow(), f);
    EXPECT_TRUE(f->other->hasFocus());
    f->Unload();
    settle();
}
