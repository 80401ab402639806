// A key a date box refused is no typing, on every document screen whose date box (a
// mask of digits) counts as work its quit question asks about: each screen opened as
// the clerk opens it, the date reached by keys from the focus the screen gives. (The
// kitchen order and the counter screens take their dates in plain boxes: every key
// there is typing.)
#include "app/frmd.h"
#include "app/picturebutton.h"
#include "common/grid/searchpanel.h"
#include "formdriver.h"
#include "hospital/ipd/frmnkot.h"
#include "ipdstay.h"
#include "platform/forms/datebox.h"
#include "platform/forms/formregistry.h"
#include "program.h"

#include <QApplication>
#include <QPushButton>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The screen's date box the clerk types into, reached by keys; null when the keys did
// not get there.
using Reach = std::function<DateBox*(Form*)>;

// The date box of that name, reached by Enter along the screen's chain.
Reach dateAlongTheChain(const char* name)
{
    return [name](Form* f) -> DateBox* {
        auto* box = f->findChild<DateBox*>(QLatin1String(name));
        return box && enterOnTo(box) ? box : nullptr;
    };
}

// The date of a new document, begun by NEW on the search list the screen opens on.
Reach dateOfNew(const char* name)
{
    return [name](Form* f) -> DateBox* {
        auto* search = f->findChild<SearchPanel*>();
        auto* box = f->findChild<DateBox*>(QLatin1String(name));
        if (!search || !box || !search->isVisible())
            return nullptr;
        QTest::mouseClick(search->newButton(), Qt::LeftButton);
        return box->hasFocus() ? box : nullptr;
    };
}

// The IPD bill's entry line: the admission picked from the search list, the keyboard
// then in the line's date.
DateBox* ipdEntryDate(Form* form)
{
    auto* f = static_cast<FRMNKOT*>(form);
    EntryGrid* g = f->Frame5->grid();
    clickCell(g, 0, 2);
    pressEnter(g);
    return f->TXT_EN_DT->hasFocus() ? f->TXT_EN_DT : nullptr;
}

} // namespace

// Letters in a date's mask (refused: the box shows its date as before) leave the screen
// untouched, so Esc closes it at once; a digit that changed the date is typed work, and
// Esc asks before it goes, No keeping the screen.
TEST(RefusedKeys, ALetterADateBoxRefusedIsNoWorkOnEveryDocumentScreen)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    ASSERT_NO_FATAL_FAILURE(ipdstay::admit("ASHA RANI", 500.0));

    const auto menu = [&p](QStringList path, const char* name) {
        return [&p, path, name]() -> Form* { return p.choose(path) ? forms().loaded(QLatin1String(name)) : nullptr; };
    };
    struct Case
    {
        const char* screen;
        std::function<Form*()> open;
        Reach reach;
        const char* question;
    };
    const Case cases[] = {
        {"OPD bill", menu({"SAL", "Bill", "BLAD"}, "FRMNKOTO"), dateAlongTheChain("txtdt"),
         "THE BILL ON THE SCREEN IS NOT SAVED. CLOSE THE OPD SCREEN ?"},
        {"IPD bill's line",
         [&p]() -> Form* {
             QTest::mouseClick(p.desk()->button("Command9"), Qt::LeftButton);
             return forms().loaded(FRMNKOT::Name);
         },
         ipdEntryDate, "THE LINES ON THE SCREEN ARE NOT SAVED. CLOSE THE SCREEN ?"},
        {"admission", menu({"SAL", "PUR", "PUADD"}, "FRMAC"), dateOfNew("TXTDTA"), "DO WANT TO QUIT "},
        {"receipt", menu({"SAL", "RCV", "RCAD"}, "FRMNKOTR"), dateOfNew("txtdt"), "DO WANT TO QUIT "},
        {"payment voucher", menu({"SAL", "PAY", "PAY1"}, "FRMPAY"), dateAlongTheChain("txtdt"),
         "DO WANT TO QUIT "},
    };
    for (const Case& c : cases)
        for (const char* keys : {"Z", "Zx/", "digit"}) {
            SCOPED_TRACE(std::string(c.screen) + ": " + keys);
            Form* f = c.open();
            ASSERT_NE(f, nullptr) << "the screen did not open";
            const QString name = f->formName();
            Program::activate(f);
            DateBox* date = c.reach(f);
            ASSERT_NE(date, nullptr) << "the keys did not reach the date";
            const QString shown = date->text();
            ASSERT_TRUE(date->date().isValid()) << shown.toStdString();
            const bool typed = QLatin1String(keys) == QLatin1String("digit");
            QTest::keyClick(date, Qt::Key_Home);
            QTest::keyClicks(date, typed ? QString(shown.startsWith('1') ? "2" : "1") : QString(keys));
            EXPECT_EQ(date->text() == shown, !typed);

            p.env.msgs.clear();
            p.env.answer(MessageBox::No);
            const QPointer<Form> still(f);
            pressEsc(date);
            settle();
            if (typed) {
                EXPECT_EQ(p.env.msgs.texts(), QStringList{QLatin1String(c.question)});
                EXPECT_TRUE(still && forms().isLoaded(name)) << "No keeps the screen";
            } else {
                EXPECT_EQ(p.env.msgs.texts(), QStringList());
                EXPECT_FALSE(still && forms().isLoaded(name)) << "Esc closes the untouched screen";
            }
            p.env.msgs.answers.clear();
            if (still)
                still->Unload();
            settle();
        }
}
