// A month's salaries from the menu, by keys: the employee master, the salary entry and
// the salary sheet, as a clerk goes through a month's pay on a first day.
#include "app/frmmm.h"
#include "common/grid/datagrid.h"
#include "db/database.h"
#include "db/sql.h"
#include "formdriver.h"
#include "payroll/employees/frmempmu.h"
#include "payroll/salary/frmmsl.h"
#include "payroll/salary/salary_row.h"
#include "payroll/sheet/ssheet.h"
#include "platform/forms/formregistry.h"
#include "program.h"
#include "realmessageboxes.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SalaryDay : public ::testing::Test
{
protected:
    SalaryDay()
    {
        p.start();
        mm = p.logIn("ADMIN", Program::Password);
    }
    // Chooses the menu item; the menu closes and the main window is active again.
    template <class F> F* open(const char* item, const char* name)
    {
        EXPECT_TRUE(p.choose({"PAYR", item}));
        Program::activate(mm);
        return static_cast<F*>(forms().loaded(QLatin1String(name)));
    }

    // One employee on the employee master, typed from the focus the form gives and
    // added with Enter down the boxes to ADD NEW.
    void addEmployee(const QString& name, const QString& basic, const QString& hra, const QString& gpf,
                     const QString& cla = {})
    {
        QWidget* at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr);
        // code (as proposed), name, the type as proposed, basic; 50 % follows the basic
        // and the total, which Enter passes by, both of them
        QString keys = "\n" + name + "\n\n" + basic + "\n\n";
        keys += cla + "\n" + hra + "\n"; // CLA, HRA %
        keys += QString("\n").repeated(7); // MA to PREVIOUS SALARY DUE
        keys += gpf + "\n";
        keys += QString("\n").repeated(10); // CPF to CPF/GPF LOAN
        keys += QString("\n").repeated(6); // designation, scheme, PF A/C, BANK A/C, ESI NO., ESI MEMBER
        keys += "\n";                       // ADD NEW
        ASSERT_TRUE(typeIntoFocus(keys));
        settle();
    }

    // RAJU (basic 10,000) and SUNITA (basic 12,000, CLA 10 %) on the employee master.
    void addRajuAndSunita()
    {
        open<Form>("EMPMAST", "FRMEM");
        addEmployee("RAJU", "10000", "0", "0");
        addEmployee("SUNITA", "12000", "0", "0", "10");
    }
    // The salary entry opened from the menu on their December 2026, a stored one with
    // Yes to edit it.
    FRMMSL* december(bool stored)
    {
        auto* s = open<FRMMSL>("SALENTRY", "FRMMSL");
        if (!s)
            return nullptr;
        if (stored)
            p.env.answer(MessageBox::Yes);
        EXPECT_TRUE(typeIntoFocus("2026\nDecember\n"));
        settle();
        if (stored) {
            EXPECT_EQ(p.env.msgs.last(), "Salary is alread exsist, want to EDIT ");
        }
        EXPECT_EQ(s->WorkRows.rowCount(), 2);
        return s;
    }
    // RAJU and SUNITA's new December from the menu, FIRST pressed: RAJU in the boxes.
    FRMMSL* rajuShown()
    {
        addRajuAndSunita();
        FRMMSL* s = december(false);
        if (!s)
            return nullptr;
        Program::activate(s);
        QTest::mouseClick(s->Command3, Qt::LeftButton);
        settle();
        EXPECT_EQ(s->TXTEMPNAME->text(), "RAJU");
        return s;
    }
    // SAVE clicked: the messages it shows.
    QStringList save(FRMMSL* s)
    {
        Program::activate(s);
        p.env.msgs.clear();
        QTest::mouseClick(s->Command1, Qt::LeftButton);
        settle();
        return p.env.msgs.texts();
    }
    void quit(FRMMSL* s)
    {
        QTest::mouseClick(s->CMDEXIT, Qt::LeftButton);
        settle();
    }

    Program p;
    FRMMM* mm = nullptr;
};

// December of three employees, one absent day typed into the grid, SAVE with no ENTRY
// CONFIRMED on any row: every row is stored worked out, and the salary sheet's NET is
// the sum of the rows. Hand figures: RAJU basic 9000 + 4500 = 13500; SUNITA 12000 +
// 6000 = 18000, ESI 0.75 % 135 and 3.25 % 585; MOHAN 10000 + 5000 = 15000, HRA 10 %
// 1500, gross 16500, GPF 1000, net 15500.
TEST_F(SalaryDay, AMonthSavedWithoutEntryConfirmedStoresEveryRowWorkedOut)
{
    ASSERT_NE(mm, nullptr);
    open<Form>("EMPMAST", "FRMEM");
    addEmployee("RAJU", "9000", "0", "0");
    addEmployee("SUNITA", "12000", "0", "0");
    addEmployee("MOHAN", "10000", "10", "1000");
    ASSERT_EQ(tableRows(db::data(), "EMPMAST", {"EMP_NAME"}), (QList<QStringList>{{"RAJU"}, {"SUNITA"}, {"MOHAN"}}));

    auto* s = open<FRMMSL>("SALENTRY", "FRMMSL");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(typeIntoFocus("2026\nDecember\n"));
    settle();
    ASSERT_EQ(s->WorkRows.rowCount(), 3);
    // The grid has the keyboard: to RAJU's absent cell and one day typed.
    ASSERT_EQ(QApplication::focusWidget(), s->DataGrid1);
    QTest::keyClick(s->DataGrid1, Qt::Key_Home);
    for (int k = 0; k < 3; ++k)
        QTest::keyClick(s->DataGrid1, Qt::Key_Right);
    ASSERT_TRUE(typeIntoFocus("1\n"));
    settle();
    Program::activate(s);
    p.env.msgs.clear();
    QTest::mouseClick(s->Command1, Qt::LeftButton);
    settle();
    EXPECT_EQ(p.env.msgs.texts(), QStringList{"Salary is Saved Successfuly"});
    EXPECT_EQ(tableRows(db::data(), "pay",
                        {"EMP_NAME", "absent", "grand_total", "total_deduct", "net_amount", "ESI_EMPLOYEE_SHARE",
                         "ESI_EMPLOYER_SHARE"}),
              (QList<QStringList>{{"RAJU", "1", "13500", "0", "13500", "101.25", "438.75"},
                                  {"SUNITA", "0", "18000", "0", "18000", "135", "585"},
                                  {"MOHAN", "0", "16500", "1000", "15500", "123.75", "536.25"}}));
    // The grid shows what was stored, the totals row their sums.
    EXPECT_EQ(s->WorkRows.value(0, "NET_AMOUNT").toDouble(), 13500);
    EXPECT_EQ(s->WorkTotals.value(0, "absent_total").toDouble(), 1);
    EXPECT_EQ(s->WorkTotals.value(0, "GROSS").toDouble(), 48000);
    EXPECT_EQ(s->WorkTotals.value(0, "NET_TOTAL").toDouble(), 47000);

    auto* sheet = open<ssheet>("SSHEET", "ssheet");
    ASSERT_NE(sheet, nullptr);
    Program::typeOver(sheet->txtyr, "2026");
    ASSERT_TRUE(typeIntoFocus("\nDecember\n"));
    settle();
    Program::activate(sheet);
    QTest::mouseClick(sheet->CMDPRINT, Qt::LeftButton);
    settle();
    ASSERT_TRUE(sheet->shownReport());
    const report::PageModel pages = sheet->shownReport()->pages();
    EXPECT_EQ(pages.pages[0].textsOf("tx24"), (QStringList{"13,500.00", "18,000.00", "15,500.00"}));
    EXPECT_EQ(pages.pages[0].textsOf("sm24"), QStringList{"47,000.00"});
}

// A pay figure refused in the update grid: the message names the text or the sign, the
// stored basic stays, and after OK the form is still in front with the keyboard on the
// refused cell, where the clerk types again (never on a desktop button behind it).
TEST_F(SalaryDay, ARefusedGridCellKeepsTheFormInFrontAndTheKeyboardOnIt)
{
    ASSERT_NE(mm, nullptr);
    open<Form>("EMPMAST", "FRMEM");
    addEmployee("RAJU", "9000", "0", "0");
    auto* u = open<frmempmu>("EMPMU", "frmempmu");
    ASSERT_NE(u, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), u->DataGrid1);
    QTest::keyClick(u->DataGrid1, Qt::Key_Home);
    for (int k = 0; k < 5; ++k)
        QTest::keyClick(u->DataGrid1, Qt::Key_Right);
    const int basic = u->DataGrid1->columnOf("BASIC");
    ASSERT_EQ(u->DataGrid1->currentIndex().column(), basic);

    RealMessageBoxes real;
    for (const QString& typed : {QStringLiteral("12500abc"), QStringLiteral("-5000")}) {
        SCOPED_TRACE(typed.toStdString());
        real.answerNextWithEnterInFront();
        ASSERT_TRUE(typeIntoFocus(typed + "\n"));
        settle();
        EXPECT_EQ(QApplication::focusWidget(), u->DataGrid1);
        EXPECT_EQ(u->DataGrid1->currentIndex().row(), 0);
        EXPECT_EQ(u->DataGrid1->currentIndex().column(), basic);
        EXPECT_EQ(forms().mdiArea()->activeSubWindow(), u->subWindow());
        EXPECT_EQ(u->EmpGridRows.value(0, "BASIC").toDouble(), 9000);
    }
    EXPECT_EQ(real.texts, (QStringList{"BASIC \"12500abc\" IS NOT AN AMOUNT THIS PROGRAM CAN HOLD",
                                       "BASIC CANNOT BE BELOW 0: \"-5000\" WAS NOT TAKEN"}));
    // Typed again in the same cell, the basic is taken.
    ASSERT_TRUE(typeIntoFocus("12500\n"));
    settle();
    EXPECT_EQ(u->EmpGridRows.value(0, "BASIC").toDouble(), 12500);

    // The type is chosen from the list of types: the contract worker's comes third.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    ASSERT_EQ(u->DataGrid1->currentIndex().column(), u->DataGrid1->columnOf("EMPLOYEE TYPE"));
    QTest::keyClick(u->DataGrid1, Qt::Key_F2);
    auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentText(), "Teaching");
    ASSERT_TRUE(typeIntoFocus("Tem\n"));
    settle();
    EXPECT_EQ(u->EmpGridRows.value(0, "EMPLOYEE TYPE").toString(), "Temp/Casual");
    Program::activate(u);
    real.answerNextWithEnterInFront();
    QTest::mouseClick(u->cmdupdate, Qt::LeftButton);
    settle();
    EXPECT_EQ(real.texts.last(), "DATA IS UPDATED: 1 EMPLOYEES");
    // The changed basic's half and total follow it.
    EXPECT_EQ(tableRows(db::data(), "EMPMAST", {"emp_type", "BASIC", "DA_amt", "TOTAL"}),
              (QList<QStringList>{{"Temp/Casual", "12500", "6250", "18750"}}));
}

// The payroll year boxes from the menu: Enter on a text that is no year above 2000 is
// refused in the screen's own words with the text typed, the keyboard stays in the box
// and nothing is worked out or stored; a year goes on.
TEST_F(SalaryDay, AYearBoxRefusesAtEnterNamingTheTextTyped)
{
    ASSERT_NE(mm, nullptr);
    struct Screen
    {
        const char* item;
        const char* form;
        const char* box;
        const char* message;
        int holds; // the most characters the box takes
    } screens[] = {
        {"SSHEET", "ssheet", "txtyr", "Not valied year", 32767},
        {"FORM3A", "Form3", "txtyr", "Not valied year", 32767},
        {"PFDET", "frmpf", "txtyr", "Not valied year", 32767},
        {"FORM6", "frm6", "TXTYR", "Not a valied year", 32767},
        {"BONUS", "FRMBONUS", "TXTYR", "Not valied year", 5},
    };
    const QStringList texts = {"12x", "-5", "1,250", "0.125", "2000", "99999999999"};
    for (const Screen& sc : screens) {
        SCOPED_TRACE(sc.form);
        Form* f = open<Form>(sc.item, sc.form);
        ASSERT_NE(f, nullptr);
        auto* year = f->findChild<QLineEdit*>(QLatin1String(sc.box));
        ASSERT_NE(year, nullptr);
        const int bonusRows = int(tableRows(db::data(), "BONUS", {"emp_code"}).size());
        for (const QString& text : texts) {
            SCOPED_TRACE(text.toStdString());
            p.env.msgs.clear();
            Program::typeOver(year, text);
            pressEnter(year);
            settle();
            const QString held = text.left(sc.holds);
            const QString expected = text == "99999999999"
                                         ? QStringLiteral("\"%1\" IS NOT A YEAR: TYPE THE YEAR IN FOUR FIGURES").arg(held)
                                         : QStringLiteral("%1 \"%2\"").arg(QLatin1String(sc.message), held);
            EXPECT_EQ(p.env.msgs.texts(), QStringList{expected});
            EXPECT_EQ(QApplication::focusWidget(), year);
            EXPECT_EQ(year->text(), held);
        }
        EXPECT_EQ(int(tableRows(db::data(), "BONUS", {"emp_code"}).size()), bonusRows);
        // A year is taken and the screen goes on past the box.
        p.env.msgs.clear();
        Program::typeOver(year, "2026");
        pressEnter(year);
        settle();
        EXPECT_NE(QApplication::focusWidget(), year);
        forms().unload(QLatin1String(sc.form));
        settle();
    }
}

// The salary entry's row boxes from the menu read every figure as the program does: an
// edge text is refused at Enter naming the box and the text, the keyboard kept; a
// third decimal is refused by ENTRY CONFIRMED too, with nothing of the row written;
// "1,250" is 1250.
TEST_F(SalaryDay, TheSalaryRowBoxesReadEveryFigureExactlyOrRefuseIt)
{
    ASSERT_NE(mm, nullptr);
    open<Form>("EMPMAST", "FRMEM");
    addEmployee("MOHAN", "10000", "10", "1000");
    auto* s = open<FRMMSL>("SALENTRY", "FRMMSL");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(typeIntoFocus("2026\nDecember\n"));
    settle();
    ASSERT_EQ(s->WorkRows.rowCount(), 1);
    Program::activate(s);
    QTest::mouseClick(s->Command3, Qt::LeftButton);
    settle();
    ASSERT_EQ(s->TXTGPF->text(), "1,000.00");

    const struct
    {
        const char* typed;
        const char* refusal; // empty: taken
    } cases[] = {
        {"12x", "GPF \"12x\" IS NOT AN AMOUNT THIS PROGRAM CAN HOLD"},
        {"-5", "GPF CANNOT BE BELOW 0: \"-5\" WAS NOT TAKEN"},
        {"0.125", "GPF \"0.125\" GOES BEYOND THE PAISA: TYPE AT MOST TWO DECIMALS"},
        {"1,250", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        p.env.msgs.clear();
        Program::typeOver(s->TXTGPF, c.typed);
        pressEnter(s->TXTGPF);
        settle();
        EXPECT_EQ(p.env.msgs.texts(), *c.refusal ? QStringList{c.refusal} : QStringList());
        if (*c.refusal) {
            EXPECT_EQ(QApplication::focusWidget(), s->TXTGPF);
        }
        EXPECT_EQ(s->TXTGPF->text(), c.typed);
    }
    // ENTRY CONFIRMED reads the boxes the same way: a third decimal in the leave box, a
    // count of days and no amount, writes nothing of the row, GPF included.
    Program::typeOver(s->TXTEL, "0.125");
    p.env.msgs.clear();
    QTest::mouseClick(s->Command8, Qt::LeftButton);
    settle();
    EXPECT_EQ(p.env.msgs.texts(), QStringList{"EL \"0.125\" HAS MORE THAN TWO DECIMALS: TYPE AT MOST TWO DECIMALS"});
    EXPECT_EQ(QApplication::focusWidget(), s->TXTEL);
    EXPECT_EQ(s->WorkRows.value(0, "GPF").toDouble(), 1000);
    EXPECT_EQ(s->WorkRows.value(0, "el").toDouble(), 0);
    Program::typeOver(s->TXTWORK, "25");
    Program::typeOver(s->TXTEL, "1");
    QTest::mouseClick(s->Command8, Qt::LeftButton);
    settle();
    EXPECT_EQ(s->WorkRows.value(0, "GPF").toDouble(), 1250);
    EXPECT_EQ(s->WorkRows.value(0, "TOTAL_DEDUCT").toDouble(), 1250);
    EXPECT_EQ(s->WorkRows.value(0, "NET_AMOUNT").toDouble(), 16500 - 1250);

    // The grid's house-rent rate is a percent: "12.5%" is 12.5 and a third decimal is
    // kept; the row is worked out at once from the rate typed.
    QTest::mouseClick(s->DataGrid1->viewport(), Qt::LeftButton, {},
                      s->DataGrid1->visualRect(s->DataGrid1->model()->index(0, 0)).center());
    const int hra = s->DataGrid1->columnOf("HRA");
    for (int k = 0; k < 80 && s->DataGrid1->currentIndex().column() < hra; ++k)
        QTest::keyClick(s->DataGrid1, Qt::Key_Right);
    ASSERT_EQ(s->DataGrid1->currentIndex().column(), hra);
    const struct
    {
        const char* typed;
        double rate;
        double amount;
    } rates[] = {{"12.5%", 12.5, 1875}, {"8.333", 8.333, 1250}};
    for (const auto& r : rates) {
        SCOPED_TRACE(r.typed);
        p.env.msgs.clear();
        ASSERT_TRUE(typeIntoFocus(QString::fromLatin1(r.typed) + "\n"));
        settle();
        EXPECT_EQ(p.env.msgs.texts(), QStringList());
        EXPECT_EQ(s->WorkRows.value(0, "HRA").toDouble(), r.rate);
        EXPECT_EQ(s->WorkRows.value(0, "HRA_AMT").toDouble(), r.amount);
        QTest::mouseClick(s->DataGrid1->viewport(), Qt::LeftButton, {},
                          s->DataGrid1->visualRect(s->DataGrid1->model()->index(0, hra)).center());
    }
    ASSERT_TRUE(typeIntoFocus("-5\n"));
    settle();
    EXPECT_EQ(p.env.msgs.last(), "HRA % CANNOT BE BELOW 0: \"-5\" WAS NOT TAKEN");
    EXPECT_EQ(s->WorkRows.value(0, "HRA").toDouble(), 8.333);
}

// Figures typed into a row's boxes and SAVE pressed without ENTRY CONFIRMED: the month
// stored is the one the screen shows. The row is taken as ENTRY CONFIRMED takes it
// ("1,250" is 1250), and afterwards nothing typed is left to lose. Hand figures: RAJU
// 10000 + 5000 = 15000, OTHERS 500, gross 15500, GPF 1250, net 14250; SUNITA as loaded.
TEST_F(SalaryDay, SaveTakesTheRowBoxesTypedAndNotConfirmedIntoTheMonth)
{
    ASSERT_NE(mm, nullptr);
    FRMMSL* s = rajuShown();
    ASSERT_NE(s, nullptr);
    Program::typeOver(s->TXTOTHERS, "500");
    Program::typeOver(s->TXTGPF, "1,250");
    EXPECT_EQ(save(s), QStringList{"Salary is Saved Successfuly"});
    EXPECT_EQ(tableRows(db::data(), "pay", {"EMP_NAME", "other_alowance", "grand_total", "epf_contri", "net_amount"}),
              (QList<QStringList>{{"RAJU", "500", "15500", "1250", "14250"}, {"SUNITA", "0", "19800", "0", "19800"}}));
    EXPECT_EQ(s->WorkRows.value(0, "NET_AMOUNT").toDouble(), 14250);
    EXPECT_EQ(s->TXTGPF->text(), "1,250");
    // The screen holds nothing that was not stored: EXIT leaves without a question.
    p.env.msgs.clear();
    quit(s);
    EXPECT_TRUE(p.env.msgs.texts().isEmpty()) << p.env.msgs.last().toStdString();
    EXPECT_FALSE(forms().isLoaded("FRMMSL"));
}

// A typed row SAVE cannot take as it stands is refused as ENTRY CONFIRMED refuses it:
// the message names the box and the text (or the employee's days), the keyboard is on
// the box, and neither the row nor the stored month changes. Corrected, the row saves.
TEST_F(SalaryDay, SaveRefusesATypedRowItCannotTakeAndStoresNothing)
{
    ASSERT_NE(mm, nullptr);
    FRMMSL* s = rajuShown();
    ASSERT_NE(s, nullptr);
    const struct
    {
        QLineEdit* box;
        const char* typed;
        const char* refusal;
        QLineEdit* keyboard;
    } cases[] = {
        {s->TXTGPF, "12x", "GPF \"12x\" IS NOT AN AMOUNT THIS PROGRAM CAN HOLD", s->TXTGPF},
        {s->TXTOTHERS, "-500", "OTHERS CANNOT BE BELOW 0: \"-500\" WAS NOT TAKEN", s->TXTOTHERS},
        {s->TXTITAX, "0.125", "INCOME TAX \"0.125\" GOES BEYOND THE PAISA: TYPE AT MOST TWO DECIMALS", s->TXTITAX},
        {s->TXTEL, "2", payroll::WorkDaysMessage, s->TXTWORK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Program::typeOver(c.box, QLatin1String(c.typed));
        EXPECT_EQ(save(s), QStringList{QLatin1String(c.refusal)});
        EXPECT_EQ(QApplication::focusWidget(), c.keyboard);
        EXPECT_EQ(c.box->text(), QLatin1String(c.typed));
        EXPECT_EQ(s->WorkRows.value(0, "OTHERS").toDouble(), 0);
        EXPECT_EQ(s->WorkRows.value(0, "el").toDouble(), 0);
        EXPECT_EQ(s->WorkRows.value(0, "NET_AMOUNT").toDouble(), 15000);
        EXPECT_TRUE(tableRows(db::data(), "pay", {"EMP_NAME"}).isEmpty());
        Program::typeOver(c.box, QStringLiteral("0"));
    }
    // A figure within the largest amount is taken to the rupee, eleven digits and all.
    Program::typeOver(s->TXTOTHERS, "99999999999");
    EXPECT_EQ(save(s), QStringList{"Salary is Saved Successfuly"});
    EXPECT_EQ(tableRows(db::data(), "pay", {"EMP_NAME", "other_alowance", "net_amount"}),
              (QList<QStringList>{{"RAJU", "99999999999", "100000014999"}, {"SUNITA", "0", "19800"}}));
}

// Figures typed into the boxes before any employee is shown belong to no row: SAVE says
// so and stores nothing, also after an ENTRY CONFIRMED that had no row to write them
// into; once an employee is shown his typed figures are saved.
TEST_F(SalaryDay, SaveRefusesFiguresTypedWithNoEmployeeShown)
{
    ASSERT_NE(mm, nullptr);
    addRajuAndSunita();
    FRMMSL* s = december(false);
    ASSERT_NE(s, nullptr);
    // The zeros ENTRY CONFIRMED puts into the empty boxes are no typing of the clerk's.
    Program::activate(s);
    QTest::mouseClick(s->Command8, Qt::LeftButton);
    settle();
    ASSERT_EQ(s->TXTGPF->text(), "0");
    EXPECT_EQ(save(s), QStringList{"Salary is Saved Successfuly"});
    const QList<QStringList> asLoaded{{"RAJU", "0"}, {"SUNITA", "0"}};
    ASSERT_EQ(tableRows(db::data(), "pay", {"EMP_NAME", "other_alowance"}), asLoaded);

    const QStringList refused{"NO EMPLOYEE IS SHOWN FOR THE FIGURES TYPED: PRESS FIRST TO SHOW ONE, THEN TYPE HIS "
                              "FIGURES. NOTHING IS SAVED"};
    Program::typeOver(s->TXTOTHERS, "500");
    EXPECT_EQ(save(s), refused);
    EXPECT_EQ(QApplication::focusWidget(), s->TXTOTHERS);
    Program::typeOver(s->TXTGPF, "");
    QTest::mouseClick(s->Command8, Qt::LeftButton);
    settle();
    EXPECT_EQ(save(s), refused);
    EXPECT_EQ(tableRows(db::data(), "pay", {"EMP_NAME", "other_alowance"}), asLoaded);
    // FIRST shows RAJU in the boxes, and his figures typed there are saved.
    QTest::mouseClick(s->Command3, Qt::LeftButton);
    settle();
    ASSERT_EQ(s->TXTEMPNAME->text(), "RAJU");
    Program::typeOver(s->TXTOTHERS, "500");
    EXPECT_EQ(save(s), QStringList{"Salary is Saved Successfuly"});
    EXPECT_EQ(tableRows(db::data(), "pay", {"EMP_NAME", "other_alowance"}),
              (QList<QStringList>{{"RAJU", "500"}, {"SUNITA", "0"}}));
}

// Going to another employee over figures typed and not confirmed asks the way-out
// question: No keeps the employee and his boxes as typed, Yes shows the next one and
// the typed figures never reach the row. Confirmed figures move on without a word.
TEST_F(SalaryDay, AnotherEmployeeOverATypedRowAsksFirst)
{
    ASSERT_NE(mm, nullptr);
    FRMMSL* s = rajuShown();
    ASSERT_NE(s, nullptr);
    Program::typeOver(s->TXTOTHERS, "500");
    for (QPushButton* to : {s->Command4, s->Command6, s->Command3}) {
        SCOPED_TRACE(to->text().toStdString());
        p.env.msgs.clear();
        p.env.answer(MessageBox::No);
        Program::activate(s);
        QTest::mouseClick(to, Qt::LeftButton);
        settle();
        ASSERT_EQ(p.env.msgs.texts(), QStringList{"DO WANT TO QUIT "});
        EXPECT_EQ(p.env.msgs.shown.back().enterAnswers, MessageBox::No);
        EXPECT_EQ(s->TXTEMPNAME->text(), "RAJU");
        EXPECT_EQ(s->TXTOTHERS->text(), "500");
    }
    p.env.answer(MessageBox::Yes);
    QTest::mouseClick(s->Command4, Qt::LeftButton);
    settle();
    EXPECT_EQ(s->TXTEMPNAME->text(), "SUNITA");
    EXPECT_EQ(s->WorkRows.value(0, "OTHERS").toDouble(), 0);
    Program::typeOver(s->TXTOTHERS, "700");
    QTest::mouseClick(s->Command8, Qt::LeftButton);
    settle();
    p.env.msgs.clear();
    QTest::mouseClick(s->Command3, Qt::LeftButton);
    settle();
    EXPECT_TRUE(p.env.msgs.texts().isEmpty()) << p.env.msgs.last().toStdString();
    EXPECT_EQ(s->TXTEMPNAME->text(), "RAJU");
    EXPECT_EQ(s->WorkRows.value(1, "OTHERS").toDouble(), 700);
}

// A stored month loaded as the clerk loads it (its year and month, Yes to edit it): every
// figure typed into the grid's cells is read exactly or refused naming the column and the
// text, the cell keeping what it held. A rate keeps every digit and shows it; an amount
// the row works out from its rate is refused, not replaced; the totals row, the sum of
// the rows, takes no typing. SAVE stores the amounts the cells show.
TEST_F(SalaryDay, AStoredMonthsGridCellsReadEveryFigureExactlyOrRefuseItByName)
{
    ASSERT_NE(mm, nullptr);
    addRajuAndSunita();
    auto* s = december(false);
    ASSERT_TRUE(s && s->WorkRows.rowCount() == 2);
    ASSERT_EQ(save(s), QStringList{"Salary is Saved Successfuly"});
    quit(s);

    s = december(true);
    ASSERT_TRUE(s && s->WorkRows.rowCount() == 2);
    ASSERT_EQ(s->WorkRows.value(1, "CLA_AMT").toDouble(), 1800);
    DataGrid* g = s->DataGrid1;
    const auto cellText = [g](int row, const char* field) {
        return g->model()->index(row, g->columnOf(QLatin1String(field))).data().toString();
    };

    const struct
    {
        int row;
        const char* field;
        const char* typed;
        const char* refusal; // empty: taken
        const char* shown;   // what the cell shows after
    } cases[] = {
        {0, "CLA_AMT", "1,2,,00", "CLA \"1,2,,00\" IS NOT AN AMOUNT THIS PROGRAM CAN HOLD", "0.00"},
        {0, "CLA_AMT", "77777777777777777777",
         "CLA \"77777777777777777777\" IS NOT AN AMOUNT THIS PROGRAM CAN HOLD", "0.00"},
        {0, "CLA_AMT", "0.125", "CLA \"0.125\" GOES BEYOND THE PAISA: TYPE AT MOST TWO DECIMALS", "0.00"},
        {0, "CLA_AMT", "99999999999", "", "99,99,99,99,999.00"}, // no rate: the amount typed is the row's
        {0, "CLA_AMT", "500", "", "500.00"},
        {1, "CLA_AMT", "500", "CLA IS WORKED OUT FROM CLA %: \"500\" WAS NOT TAKEN (MAKE CLA % 0 TO TYPE THE AMOUNT)",
         "1,800.00"},
        {1, "CLA", "1,2,,00", "CLA % \"1,2,,00\" IS NOT A PERCENT THIS PROGRAM CAN HOLD", "10"},
        {1, "CLA", "0.125", "", "0.125"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        const int column = g->columnOf(QLatin1String(c.field));
        clickCellInSight(g, c.row, column);
        settle();
        ASSERT_EQ(QApplication::focusWidget(), g);
        p.env.msgs.clear();
        ASSERT_TRUE(typeIntoFocus(QString::fromLatin1(c.typed) + "\n"));
        settle();
        EXPECT_EQ(p.env.msgs.texts(), *c.refusal ? QStringList{c.refusal} : QStringList());
        EXPECT_EQ(cellText(c.row, c.field), c.shown);
        if (*c.refusal) {
            EXPECT_EQ(QApplication::focusWidget(), g);
            EXPECT_EQ(g->currentIndex(), g->model()->index(c.row, column));
        }
    }
    // The rate of 0.125 % of 18,000 works SUNITA's CLA out to 22.50, kept to the rupee.
    EXPECT_EQ(cellText(1, "CLA_AMT"), "22.00");

    // The totals row takes no typing: a key opens no editor and the sums stay.
    const double gross = s->WorkTotals.value(0, "GROSS").toDouble();
    EXPECT_EQ(gross, 10000 + 5000 + 500 + 18000 + 22);
    clickCellInSight(s->DataGrid2, 0, s->DataGrid2->columnOf("GROSS"));
    settle();
    p.env.msgs.clear();
    ASSERT_TRUE(typeIntoFocus("5\n"));
    settle();
    EXPECT_EQ(s->WorkTotals.value(0, "GROSS").toDouble(), gross);
    EXPECT_EQ(p.env.msgs.texts(), QStringList());

    Program::activate(s);
    QTest::mouseClick(s->Command1, Qt::LeftButton);
    settle();
    EXPECT_EQ(p.env.msgs.last(), "Salary is Saved Successfuly");
    EXPECT_EQ(tableRows(db::data(), "pay", {"EMP_NAME", "daar_amt", "grand_total"}),
              (QList<QStringList>{{"RAJU", "500", "15500"}, {"SUNITA", "22", "18022"}}));
}

// Rates typed into a new month's grid are the month's own: SUNITA's CLA % made 0 and
// her CLA typed as 22 (her master's rate is 10 %), RAJU's HRA % typed as 12.5, with a
// day of earned leave (the hours, neither paid nor stored, take no typing). The saved
// month reloads with those rates, amounts and leave, and SAVE of it unchanged writes the
// same rows; the master keeps its rates, so the next new month starts from them again.
TEST_F(SalaryDay, RatesTypedIntoAMonthAreKeptWithItAndAnUnchangedReSaveWritesTheSameRows)
{
    ASSERT_NE(mm, nullptr);
    addRajuAndSunita();
    auto* s = december(false);
    ASSERT_TRUE(s && s->WorkRows.rowCount() == 2);
    DataGrid* g = s->DataGrid1;
    const auto type = [&](int row, const char* field, const char* text) {
        clickCellInSight(g, row, g->columnOf(QLatin1String(field)));
        settle();
        ASSERT_EQ(QApplication::focusWidget(), g);
        ASSERT_TRUE(typeIntoFocus(QString::fromLatin1(text) + "\n"));
        settle();
    };
    // The hours and the overtime amount, which SAVE neither pays nor stores, take no typing.
    for (const char* field : {"Hrs", "Ot_Hrs", "Otm"}) {
        SCOPED_TRACE(field);
        const double before = s->WorkRows.value(0, field).toDouble();
        clickCellInSight(g, 0, g->columnOf(QLatin1String(field)));
        settle();
        ASSERT_TRUE(typeIntoFocus("5\n"));
        settle();
        EXPECT_EQ(s->WorkRows.value(0, field).toDouble(), before);
    }
    p.env.msgs.clear();
    type(1, "CLA", "0");
    type(1, "CLA_AMT", "22");
    type(0, "HRA", "12.5");
    type(0, "work_day", "30");
    type(0, "el", "1");
    ASSERT_EQ(p.env.msgs.texts(), QStringList());
    ASSERT_EQ(s->WorkRows.value(1, "CLA_AMT").toDouble(), 22);
    ASSERT_EQ(s->WorkRows.value(0, "HRA_AMT").toDouble(), 1875); // 12.5 % of 15,000
    ASSERT_EQ(save(s), QStringList{"Salary is Saved Successfuly"});
    const QStringList figures{"EMP_NAME", "work_day", "el", "daar", "daar_amt", "hra", "hra_amt", "grand_total"};
    const QList<QStringList> saved{{"RAJU", "30", "1", "0", "0", "12.5", "1875", "16875"},
                                   {"SUNITA", "31", "0", "0", "22", "0", "0", "18022"}};
    EXPECT_EQ(tableRows(db::data(), "pay", figures, {}, "EMP_CODE"), saved);
    const QList<QStringList> firstSave = tableRows(db::data(), "pay", {}, {}, "EMP_CODE");
    // The master keeps the rates typed on it.
    EXPECT_EQ(tableRows(db::data(), "EMPMAST", {"EMP_NAME", "daar", "hra"}, {}, "EMP_CODE"),
              (QList<QStringList>{{"RAJU", "0", "0"}, {"SUNITA", "10", "0"}}));
    quit(s);

    s = december(true);
    ASSERT_TRUE(s && s->WorkRows.rowCount() == 2);
    EXPECT_EQ(s->WorkRows.value(1, "CLA").toDouble(), 0);
    EXPECT_EQ(s->WorkRows.value(1, "CLA_AMT").toDouble(), 22);
    EXPECT_EQ(s->WorkRows.value(0, "HRA").toDouble(), 12.5);
    EXPECT_EQ(s->WorkRows.value(0, "HRA_AMT").toDouble(), 1875);
    EXPECT_EQ(s->WorkRows.value(0, "el").toDouble(), 1);
    EXPECT_EQ(save(s), QStringList{"Salary is Saved Successfuly"});
    EXPECT_EQ(tableRows(db::data(), "pay", {}, {}, "EMP_CODE"), firstSave);
    quit(s);

    // A new month is built from the master: SUNITA's CLA is 10 % of 18,000 again.
    s = open<FRMMSL>("SALENTRY", "FRMMSL");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(typeIntoFocus("2027\nJanuary\n"));
    settle();
    ASSERT_EQ(s->WorkRows.rowCount(), 2);
    EXPECT_EQ(s->WorkRows.value(1, "CLA").toDouble(), 10);
    EXPECT_EQ(s->WorkRows.value(1, "CLA_AMT").toDouble(), 1800);
    EXPECT_EQ(s->WorkRows.value(0, "HRA_AMT").toDouble(), 0);
}

// The total basic is the basic and its half: SUNITA's half typed as 0 (Enter) and RAJU's
// basic typed as 9000 (left by Tab) work their totals out again at once, and the CLA, the
// gross and the totals row with them; the total takes no typing. SAVE stores the sums and
// the ESI shares of the gross they give. A stored month whose total is not its parts
// (kept from before the total followed them) loads with the total worked out again.
// Hand figures: RAJU 9000 + 5000 = 14000, ESI 0.75 % 105 and 3.25 % 455; SUNITA 12000
// + 0 = 12000, CLA 10 % 1200, gross 13200, ESI 99 and 429.
TEST_F(SalaryDay, TheTotalBasicFollowsTheBasicAndItsHalfAndIsStoredAsTheirSum)
{
    ASSERT_NE(mm, nullptr);
    addRajuAndSunita();
    auto* s = december(false);
    ASSERT_TRUE(s && s->WorkRows.rowCount() == 2);
    // The grid of the salary entry open now (it is opened again further down).
    const auto cellText = [&s](int row, const char* field) {
        DataGrid* g = s->DataGrid1;
        return g->model()->index(row, g->columnOf(QLatin1String(field))).data().toString();
    };
    const auto type = [&](int row, const char* field, const QString& keys) {
        DataGrid* g = s->DataGrid1;
        clickCellInSight(g, row, g->columnOf(QLatin1String(field)));
        settle();
        ASSERT_EQ(QApplication::focusWidget(), g);
        ASSERT_TRUE(typeIntoFocus(keys));
        settle();
    };
    p.env.msgs.clear();
    type(1, "BASIC_50%", "0\n");
    EXPECT_EQ(cellText(1, "TOTAL_BASIC"), "12,000.00");
    EXPECT_EQ(cellText(1, "CLA_AMT"), "1,200.00");
    EXPECT_EQ(cellText(1, "GROSS"), "13,200.00");
    type(0, "basic", "9000\t");
    EXPECT_EQ(cellText(0, "TOTAL_BASIC"), "14,000.00");
    EXPECT_EQ(cellText(0, "GROSS"), "14,000.00");
    EXPECT_EQ(s->WorkTotals.value(0, "GROSS").toDouble(), 14000 + 13200);
    // The total is worked out, never typed: a key opens no editor and the figure stays.
    type(0, "TOTAL_BASIC", "5");
    EXPECT_EQ(QApplication::focusWidget(), s->DataGrid1);
    ASSERT_TRUE(typeIntoFocus("\n"));
    settle();
    EXPECT_EQ(cellText(0, "TOTAL_BASIC"), "14,000.00");
    EXPECT_EQ(p.env.msgs.texts(), QStringList());

    ASSERT_EQ(save(s), QStringList{"Salary is Saved Successfuly"});
    const QStringList figures{"EMP_NAME", "basic", "da_amt", "total", "daar_amt", "grand_total",
                              "ESI_EMPLOYEE_SHARE", "ESI_EMPLOYER_SHARE"};
    const QList<QStringList> saved{{"RAJU", "9000", "5000", "14000", "0", "14000", "105", "455"},
                                   {"SUNITA", "12000", "0", "12000", "1200", "13200", "99", "429"}};
    EXPECT_EQ(tableRows(db::data(), "pay", figures, {}, "EMP_CODE"), saved);
    EXPECT_EQ(tableRows(db::data(), "EMPMAST", {"EMP_NAME", "TOTAL"}, {}, "EMP_CODE"),
              (QList<QStringList>{{"RAJU", "14000"}, {"SUNITA", "12000"}}));
    quit(s);

    // SUNITA's stored month as one saved before the total followed its parts.
    {
        db::Tx tx(db::data());
        ASSERT_TRUE(db::update(tx, db::TableRef::fixed(QStringLiteral("pay")), {{QStringLiteral("total"), 18000}},
                               {db::eq("EMP_NAME", QStringLiteral("SUNITA"))}));
        ASSERT_TRUE(tx.commit());
    }
    s = december(true);
    ASSERT_TRUE(s && s->WorkRows.rowCount() == 2);
    EXPECT_EQ(cellText(1, "TOTAL_BASIC"), "12,000.00");
    EXPECT_EQ(cellText(1, "GROSS"), "13,200.00");
    ASSERT_EQ(save(s), QStringList{"Salary is Saved Successfuly"});
    EXPECT_EQ(tableRows(db::data(), "pay", figures, {}, "EMP_CODE"), saved);
}

} // namespace
