// A clerk with stored documents on the screen presses DELETE or CANCEL and then Enter
// alone, as a key pressed once in passing: every such question is answered No by
// Enter, and the documents and their postings stay as they were.
#include "accounts/vouchers/frmpay.h"
#include "common/firm/appstate.h"
#include "db/schema.h"
#include "formdriver.h"
#include "hospital/admission/frmac.h"
#include "hospital/opd/frmnkotoe.h"
#include "platform/forms/formregistry.h"
#include "program.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Reads the year code on each call, so the name follows the working year in force at that moment.
QString yearTable(const char* base) { return schema::quoted(schema::yearName(app().YearCode, QLatin1String(base))); }

// A result that is no number, such as a null one, turns into 0 here, which still fails a check for
// 2 rows.
int rowsOf(Program& p, const char* base) { return p.env.scalar("SELECT COUNT(*) FROM " + yearTable(base)).toInt(); }

} // namespace

TEST(Questions, EnterAloneDeletesOrCancelsNothing)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    Program::billAndRentPayment(QDate::currentDate());
    // The ledger and the bill are copied before any button is pressed, and each case compares the
    // tables with these copies. The ledger must not be empty, or the later comparison could pass
    // with nothing posted at all.
    const QList<QStringList> ledger = tableRows(p.env.db(), yearTable("LEDGER"), {"NAME", "DEBIT", "CREDIT"});
    ASSERT_FALSE(ledger.isEmpty());
    const QList<QStringList> bill = tableRows(p.env.db(), yearTable("DSALE"), {"gross", "payment", "dues"});
    ASSERT_EQ(bill.size(), 1);
    // Set only after the documents are stored. No answer is queued in this test, so the questions
    // below get what Enter alone gives.
    p.env.msgs.enterWhenOut = true;

    struct Case
    {
        QStringList menu;
        const char* form;
        const char* button;
        // Null where the wording is not checked; the buttons and the default answer still are.
        const char* question;
        const char* user; // who may take the step
    };
    // All cases work on the same stored documents, numbered 1. This holds only because a No
    // changes nothing: a case that did delete or cancel would also upset the cases after it.
    const Case cases[] = {
        {{"SAL", "PAY", "PAY1"}, FRMPAY::Name, "Command7",
         "DELETE PAYMENT VOUCHER NO. 1 ?\nPAYMENT VOUCHER NO. 1 FOR 300.00\nRENT DR 300.00\nCASH CR 300.00", "ADMIN"},
        {{"SAL", "PAY", "PAY1"}, FRMPAY::Name, "Command8", "CANCEL PAYMENT VOUCHER NO. 1 ?", "ADMIN"},
        // Cancelling this bill is cancelling the OPD bill.
        {{"SAL", "Bill", "BLLIST"}, FRMNKOTOE::Name, "Command1", nullptr, "SUPERVISOR"},
        {{"SAL", "Bill", "BLLIST"}, FRMNKOTOE::Name, "Command7", nullptr, "ADMIN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.button);
        p.env.signIn(c.user);
        ASSERT_TRUE(p.choose(c.menu));
        auto* f = forms().loaded(QLatin1String(c.form));
        ASSERT_NE(f, nullptr);
        Program::activate(f);
        auto* number = f->findChild<QLineEdit*>(QStringLiteral("TXTKOT"));
        ASSERT_NE(number, nullptr);
        retype(number, "1");
        pressEnter(number);
        // Drops whatever opening the form and loading the document showed, so that the first
        // message and the count of 1 below belong to the button alone.
        p.env.msgs.clear();
        auto* button = f->findChild<QPushButton*>(QLatin1String(c.button));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        // Has to stop the test here, because front() on an empty container is undefined.
        ASSERT_FALSE(p.env.msgs.shown.empty());
        const auto& asked = p.env.msgs.shown.front();
        // A null pointer would make an empty QLatin1String, and the check would then demand a
        // question without text.
        if (c.question) {
            EXPECT_EQ(asked.text, QLatin1String(c.question));
        }
        EXPECT_EQ(asked.buttons, MessageBox::YesNo);
        EXPECT_EQ(asked.enterAnswers, MessageBox::No);
        // Exactly one message: after No there is neither a second question nor a notice that
        // something was done.
        EXPECT_EQ(p.env.msgs.shown.size(), 1u) << p.env.msgs.texts().join("|").toStdString();
        EXPECT_EQ(rowsOf(p, "PAYMENT"), 2);
        EXPECT_EQ(tableRows(p.env.db(), yearTable("DSALE"), {"gross", "payment", "dues"}), bill);
        EXPECT_EQ(tableRows(p.env.db(), yearTable("LEDGER"), {"NAME", "DEBIT", "CREDIT"}), ledger);
        // The next case may use the same form, as both FRMPAY cases do, and has to find it newly
        // opened rather than with this document on it.
        f->Unload();
        settle();
    }
}

// The registration as the clerk leaves it: an untouched screen closes at QUIT, a typed
// patient is kept until the clerk says Yes, by Esc as by QUIT.
TEST(Questions, TheRegistrationAsksBeforeATypedPatientGoes)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    ASSERT_TRUE(p.choose({"MAST", "AGR", "ACAD"}));
    auto* f = static_cast<FRMAC*>(forms().loaded("FRMAC"));
    ASSERT_NE(f, nullptr);
    Program::activate(f);
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    settle();
    EXPECT_TRUE(p.env.msgs.texts().isEmpty()) << p.env.msgs.texts().join("|").toStdString();
    EXPECT_FALSE(forms().isLoaded("FRMAC"));

    ASSERT_TRUE(p.choose({"MAST", "AGR", "ACAD"}));
    // The first form is gone, so the pointer is fetched again; the old one must not be used.
    f = static_cast<FRMAC*>(forms().loaded("FRMAC"));
    ASSERT_NE(f, nullptr);
    Program::activate(f);
    ASSERT_TRUE(tabTo(f->txtname));
    QTest::keyClicks(f->txtname, "LATA MEHRA");
    const QString question = "DO WANT TO QUIT ";
    // One answer is queued for each question expected, here No for the Esc that follows.
    p.env.answer(MessageBox::No);
    QTest::keyClick(f->txtname, Qt::Key_Escape);
    settle();
    EXPECT_EQ(p.env.msgs.texts(), QStringList{question});
    // Stops the test if the form closed, since the next line reads the name through f.
    ASSERT_TRUE(forms().isLoaded("FRMAC"));
    EXPECT_EQ(f->txtname->text(), "LATA MEHRA");

    // Without this the list would still hold the question asked by Esc, and the check for a single
    // question would fail.
    p.env.msgs.clear();
    p.env.answer(MessageBox::No);
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    settle();
    EXPECT_EQ(p.env.msgs.texts(), QStringList{question});
    ASSERT_TRUE(forms().isLoaded("FRMAC"));

    p.env.msgs.clear();
    p.env.answer(MessageBox::Yes);
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    settle();
    EXPECT_EQ(p.env.msgs.texts(), QStringList{question});
    EXPECT_FALSE(forms().isLoaded("FRMAC"));
}
