// Payroll from the main menu, by keys: Salary Sheet over a month of salary rows prints
// the statement and the bank schedule, LOAN UPDATE and ROUNDOFF settle the month; FORM 3A
// shows the month's rows and totals.
#include "common/grid/datagrid.h"
#include "db/database.h"
#include "db/sql.h"
#include "formdriver.h"
#include "payroll/sheet/form3.h"
#include "payroll/sheet/ssheet.h"
#include "platform/forms/formregistry.h"
#include "program.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The same values go into the month's sheet (pay) and the employee master (EMPMAST), in one
// transaction, so a failed insert leaves neither row behind. The rows are dated March 2024, the
// month payrollMonth types, and the balance starts at 0, so whatever op_bal holds later comes from
// the buttons pressed. A failed ASSERT here ends only this helper; the calling test runs on.
void payrollRow(qint64 code, double net)
{
    db::Tx tx(db::data());
    const db::Values v{{"EMP_CODE", code},      {"emp_name", QString("E%1").arg(code)}, {"emp_type", "Permanent"},
                       {"syear", "2024"},       {"smonth", "March"},                    {"nm", 3},
                       {"NET_AMOUNT", net},     {"net_amount", net},                    {"OTAMT", 0},
                       {"op_bal", 0},           {"loan_balance", 500},                  {"loan_grant", 0},
                       {"loan_deduct", 100},    {"current_basic", net}};
    ASSERT_TRUE(db::insert(tx, db::TableRef::fixed("pay"), v));
    db::Values m = v;
    ASSERT_TRUE(db::insert(tx, db::TableRef::fixed("EMPMAST"), m));
    ASSERT_TRUE(tx.commit());
}

// Activates the form first because a report or message shown by an earlier button may have taken
// the active window, and settles afterwards so that what the click set off is done before the
// caller looks.
void payrollPress(Form* f, QPushButton* b)
{
    Program::activate(f);
    QTest::mouseClick(b, Qt::LeftButton);
    settle();
}

// The first Enter leaves the year box for the month, so March is typed into whatever box has the
// keyboard by then; the order of the boxes on the form matters. The last Enter takes the month.
void payrollMonth(Form* f, QLineEdit* year)
{
    Program::activate(f);
    typeOver(year, "2024");
    ASSERT_TRUE(typeIntoFocus("\nMarch\n"));
    settle();
}

} // namespace

// The steps build on each other: both rows must be stored before a form reads the month, and the
// settlement figures are checked before FORM 3A is opened on the same rows.
TEST(PayrollMenu, SalarySheetAndForm3ByKeys)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    payrollRow(1, 1234.56);
    payrollRow(2, 2000);

    ASSERT_TRUE(p.choose({"PAYR", "SSHEET"}));
    auto* s = static_cast<ssheet*>(forms().loaded("ssheet"));
    ASSERT_NE(s, nullptr);
    payrollMonth(s, s->txtyr);
    EXPECT_EQ(s->mcombo->currentText(), "March");
    payrollPress(s, s->CMDPRINT);
    ASSERT_TRUE(s->shownReport());
    const report::PageModel statement = s->shownReport()->pages();
    // The statement's total is 1,234.56 + 2,000 = 3,234.56, shown with grouping.
    EXPECT_EQ(statement.pages[0].textsOf("sm24"), QStringList{"3,234.56"});

    // Command1 prints by the option chosen, so the radio button is clicked and checked before the
    // button is pressed.
    Program::activate(s);
    QTest::mouseClick(s->Option3, Qt::LeftButton);
    ASSERT_TRUE(s->Option3->isChecked());
    payrollPress(s, s->Command1);
    ASSERT_TRUE(s->shownReport());
    EXPECT_EQ(s->shownReport()->pages().pages[0].textsOf("tx0"), (QStringList{"1", "2"}));

    payrollPress(s, s->Command2);
    EXPECT_EQ(p.env.msgs.last(), "loan is updated");
    payrollPress(s, s->Command3);
    EXPECT_EQ(p.env.msgs.last(), "UPDATION IS COMPLETED");
    // Net 1,234.56 is paid as 1,250, which is 15.44 more than earned, so the balance closes at
    // -15.44. Net 2,000 is paid as 2,050 and closes at -50.
    EXPECT_EQ(tableRows(db::data(), "pay", {"amount_paid", "closing_balance"}),
              (QList<QStringList>{{"1250", "-15.44"}, {"2050", "-50"}}));
    // The closing balance of the month is carried to the employee master as the next opening
    // balance.
    EXPECT_EQ(tableRows(db::data(), "EMPMAST", {"op_bal"}), (QList<QStringList>{{"-15.44"}, {"-50"}}));

    ASSERT_TRUE(p.choose({"PAYR", "FORM3A"}));
    auto* f = static_cast<Form3*>(forms().loaded("Form3"));
    ASSERT_NE(f, nullptr);
    payrollMonth(f, f->txtyr);
    ASSERT_EQ(f->PayGridRows.rowCount(), 2);
    // Still the sum of the two nets: the settlement changed the amounts paid and the balances, not
    // the net.
    EXPECT_EQ(f->PayGridTotals.value(0, "net_total").toDouble(), 3234.56);
    EXPECT_TRUE(f->DataGrid2->isVisible());

    ASSERT_TRUE(p.choose({"PAYR", "EMPMU"}));
    EXPECT_TRUE(forms().isLoaded("frmempmu"));
}

// FORM 6 from the menu leaves by Esc and by Ctrl+F4, from the empty year box the clerk
// Enters down to and from the first box alike.
TEST(PayrollMenu, Form6LeavesByEscAndCtrlF4)
{
    Program p;
    p.start();
    ASSERT_NE(p.logIn("ADMIN", Program::Password), nullptr);
    for (bool byEsc : {true, false})
        for (bool inYear : {false, true}) {
            SCOPED_TRACE(std::string(byEsc ? "Esc" : "Ctrl+F4") + (inYear ? " in the year" : " in the first box"));
            // Messages of an earlier round must not count, since the round ends by checking that
            // none was shown.
            p.env.msgs.clear();
            ASSERT_TRUE(p.choose({"PAYR", "FORM6"}));
            Form* f = forms().loaded("frm6");
            ASSERT_NE(f, nullptr);
            Program::activate(f);
            QWidget* at = QApplication::focusWidget();
            ASSERT_NE(at, nullptr);
            if (inYear) {
                // Twelve Enters are sent without looking where each one lands; the check on TXTYR
                // below is what proves where the keyboard ended.
                for (int k = 0; k < 12; ++k) // the half year stands before the year
                    ASSERT_TRUE(typeIntoFocus("\n"));
                at = QApplication::focusWidget();
                ASSERT_EQ(at->objectName(), "TXTYR");
            }
            // The key goes to the box that has the keyboard, not to the form, so the test also
            // covers how the key gets from the box to the form.
            if (byEsc)
                QTest::keyClick(at, Qt::Key_Escape);
            else
                QTest::keyClick(at, Qt::Key_F4, Qt::ControlModifier);
            settle();
            EXPECT_FALSE(forms().isLoaded("frm6"));
            EXPECT_TRUE(p.env.msgs.texts().isEmpty()) << p.env.msgs.last().toStdString();
        }
}
