// Leaving with typed work, and questions from behind: the main window's close is the
// program's Exit (it asks, then each open form asks its own question, and No anywhere
// keeps everything); QUIT asks as Esc does; a form's lost-focus check stays quiet while
// the clerk opens another screen.
#include "accounts/vouchers/frmpay.h"
#include "app/frmd.h"
#include "app/picturebutton.h"
#include "common/grid/searchpanel.h"
#include "app/frmmm.h"
#include "common/firm/appstate.h"
#include "common/grid/entrygrid.h"
#include "db/database.h"
#include "db/schema.h"
#include "formdriver.h"
#include "hospital/admission/frmhist.h"
#include "hospital/opd/frmnkoto.h"
#include "platform/forms/formregistry.h"
#include "program.h"
#include "qtprint.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

QString closingYearTable(const char* base) { return schema::quoted(schema::yearName(app().YearCode, QLatin1String(base))); }

const QString ExitQuestion = QStringLiteral("want to exit");
const QString VoucherQuestion = QStringLiteral("THE VOUCHER ON THE SCREEN IS NOT SAVED. LEAVE IT?");

// Transaction > Payment > ADD, Enter, Enter; D, Enter, "REN", Enter, 50, Enter: the line
// D RENT 50 on the screen, nothing saved.
FRMPAY* voucherWithATypedLine(Program& p)
{
    if (!p.choose({"SAL", "PAY", "PAY1"}))
        return nullptr;
    auto* f = static_cast<FRMPAY*>(forms().loaded(FRMPAY::Name));
    if (!f)
        return nullptr;
    Program::activate(f);
    if (!typeIntoFocus("\n\nd\nren\n50\n"))
        return nullptr;
    return f;
}

} // namespace

TEST(MainWindowClose, AsksExitThenTheVoucherAndNoAnywhereKeepsTheTypedLine)
{
    Program p;
    p.start();
    FRMMM* mm = p.logIn("ADMIN", Program::Password);
    ASSERT_NE(mm, nullptr);
    Program::billAndRentPayment(QDate::currentDate());
    const int payments = p.env.scalar("SELECT COUNT(*) FROM " + closingYearTable("PAYMENT")).toInt();

    // The close button and Alt+F4 both send the main window the window system's close;
    // the menu's Exit takes the same way.
    const std::function<void()> closes[] = {[&] { closeWindow(mm); }, [&] { ASSERT_TRUE(p.choose({"EX"})); }};
    for (const auto& close : closes) {
        FRMPAY* f = voucherWithATypedLine(p);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->MF2->text(0, VoucherForm::ACCOUNT), "RENT");
        const QString amount = f->MF2->text(0, VoucherForm::DEBIT);
        ASSERT_FALSE(amount.isEmpty());

        struct Step
        {
            std::vector<MessageBox::Answer> answers;
            QStringList asked;
        };
        const Step keeps[] = {{{MessageBox::No}, {ExitQuestion}},
                              {{MessageBox::Yes, MessageBox::No}, {ExitQuestion, VoucherQuestion}}};
        for (const Step& s : keeps) {
            p.env.msgs.clear();
            for (MessageBox::Answer a : s.answers)
                p.env.answer(a);
            close();
            settle();
            EXPECT_EQ(p.env.msgs.texts(), s.asked);
            for (const auto& shown : p.env.msgs.shown)
                EXPECT_EQ(shown.enterAnswers, MessageBox::No) << shown.text.toStdString();
            ASSERT_EQ(p.main(), mm) << "the main window closed";
            ASSERT_EQ(forms().loaded(FRMPAY::Name), f);
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(f->MF2->text(0, VoucherForm::ACCOUNT), "RENT");
            EXPECT_EQ(f->MF2->text(0, VoucherForm::DEBIT), amount);
        }
        f->Unload();
        settle();
    }

    // Yes to both: the program ends, the voucher unsaved.
    FRMPAY* f = voucherWithATypedLine(p);
    ASSERT_NE(f, nullptr);
    p.env.msgs.clear();
    p.env.answer(MessageBox::Yes);
    p.env.answer(MessageBox::Yes);
    closeWindow(mm);
    settle();
    EXPECT_EQ(p.env.msgs.texts(), (QStringList{ExitQuestion, VoucherQuestion}));
    EXPECT_EQ(p.main(), nullptr);
    EXPECT_FALSE(forms().isLoaded(FRMPAY::Name));
    EXPECT_EQ(p.env.scalar("SELECT COUNT(*) FROM " + closingYearTable("PAYMENT")).toInt(), payments);
}

// QUIT with typed work asks the question Esc asks, and No keeps what was typed; with
// nothing typed it closes at once.
TEST(QuitButton, AsksLikeEscWhenTypedWorkIsUnsaved)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    ASSERT_TRUE(putRow(db::data(), db::TableRef::fixed("DNMK"), {"DR SEN", "D1", "", "", "", "10:00:00", 300.0, 1, "VISIT"}));

    // Each screen's typing as the clerk does it from the focus it gives: the OPD bill's
    // date leads on to the doctor; the summary's NEW leaves a blank summary whose name box
    // is clicked into.
    struct Case
    {
        const char* name;
        std::function<Form*()> open;
        std::function<QLineEdit*(Form*)> type;
        const char* question;
    };
    const Case cases[] = {
        {"OPD bill",
         [&]() -> Form* {
             p.choose({"SAL", "Bill", "BLAD"});
             return forms().loaded(FRMNKOTO::Name);
         },
         [](Form* f) -> QLineEdit* {
             auto* bill = static_cast<FRMNKOTO*>(f);
             if (!typeIntoFocus("\n") || !bill->txtclp->hasFocus())
                 return nullptr;
             typeIntoFocus("DR");
             return bill->txtclp;
         },
         "THE BILL ON THE SCREEN IS NOT SAVED. CLOSE THE OPD SCREEN ?"},
        {"discharge summary",
         [&]() -> Form* {
             QTest::mouseClick(p.desk()->button("Command12"), Qt::LeftButton);
             auto* f = static_cast<FRMHIST*>(forms().loaded(FRMHIST::Name));
             if (f)
                 QTest::mouseClick(f->Frame5->newButton(), Qt::LeftButton);
             return f;
         },
         [](Form* f) -> QLineEdit* {
             QLineEdit* box = static_cast<FRMHIST*>(f)->TXTNAME;
             typeOver(box, "SITA DEVI");
             return box->hasFocus() ? box : nullptr;
         },
         "DO WANT TO QUIT "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool typed : {false, true}) {
            Form* f = c.open();
            ASSERT_NE(f, nullptr);
            const QString name = f->formName();
            Program::activate(f);
            QLineEdit* box = nullptr;
            QString kept;
            if (typed) {
                box = c.type(f);
                ASSERT_NE(box, nullptr) << "the keys did not reach the box";
                kept = box->text();
                ASSERT_FALSE(kept.isEmpty());
            }
            p.env.msgs.clear();
            p.env.msgs.enterWhenOut = true;
            auto* quit = f->findChild<QPushButton*>(QStringLiteral("CMD_QUIT"));
            ASSERT_NE(quit, nullptr);
            QTest::mouseClick(quit, Qt::LeftButton);
            settle();
            if (!typed) {
                EXPECT_EQ(p.env.msgs.texts(), QStringList());
                EXPECT_FALSE(forms().isLoaded(name));
                continue;
            }
            ASSERT_EQ(p.env.msgs.texts(), QStringList{c.question});
            EXPECT_EQ(p.env.msgs.shown.front().enterAnswers, MessageBox::No);
            ASSERT_TRUE(forms().isLoaded(name));
            EXPECT_EQ(box->text(), kept);
            f->Unload();
            settle();
        }
    }
}

// With the report card open, its admission number empty, the clerk opens the kitchen
// orders from the menu: no word from the card behind. Back on the card, a move to
// another of its boxes still runs the check.
TEST(LostFocusChecks, StayQuietWhileTheClerkOpensAnotherScreen)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    ASSERT_TRUE(p.choose({"SAL", "MS", "SLAD"}));
    Form* card = forms().loaded("FRMRESULT");
    ASSERT_NE(card, nullptr);
    Program::activate(card);
    auto* number = card->findChild<QLineEdit*>(QStringLiteral("TXTCODE"));
    ASSERT_NE(number, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), number);

    p.env.msgs.clear();
    ASSERT_TRUE(p.choose({"SAL", "KOTE"}));
    Form* kot = forms().loaded("FRMKOT");
    ASSERT_NE(kot, nullptr);
    Program::activate(p.main());
    settle();
    EXPECT_EQ(p.env.msgs.texts(), QStringList());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(Form::of(QApplication::focusWidget()), kot);

    // The clerk clicks the card's date box: the number box is left for another of its own.
    auto* date = card->findChild<QWidget*>(QStringLiteral("TXTDTA"));
    ASSERT_NE(date, nullptr);
    QTest::mouseClick(date, Qt::LeftButton);
    settle();
    EXPECT_EQ(p.env.msgs.texts(), QStringList{"ADMISSION NO IS BLANK"});
    EXPECT_EQ(QApplication::focusWidget(), number);
}
