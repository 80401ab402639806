// The salary sheet's buttons: the prints, the loan update and the round-off.
#include "payroll/sheet/ssheet.h"

#include "common/form/checks/unitofwork.h"
#include "common/form/keys/formworking.h"
#include "db/database.h"
#include "payroll/payform.h"
#include "payroll/sheet/loan_update.h"
#include "payroll/sheet/pay_reports.h"
#include "payroll/sheet/roundoff.h"
#include "platform/forms/messagebox.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

// Runs the month's select for the one code typed. The label passes from the wait text to the ready
// text only when select succeeds; a failed select empties it, so a ready text is not left over.
void ssheet::employeeLeft()
{
    // A code box left empty selects nothing; Print says that the code is empty.
    if (txtempc->text().isEmpty())
        return;
    lblp->setText(QStringLiteral("Please wait Calculation is in Process"));
    lblp->show();
    if (select(payroll::employeeWhere(txtyr->text(), mcombo->currentText(), txtempc->text())))
        lblp->setText(QStringLiteral("Calculation is Completed Ready to Print"));
    else
        lblp->setText(QString());
}

void ssheet::printStatement()
{
    // Taken once, so the rows selected and the report built from them are for the same year and
    // month.
    const payroll::PaySelection s = selection();
    if (select(payroll::monthWhere(s)))
        payform::show(m_report, payroll::payReport(payroll::PayReport::Statement, PayPrintRows, s, working(*this)), this);
}

// The choice and the code are checked before select runs. A refusal drops the held report, tells
// the clerk and moves the focus to the control to fill in.
void ssheet::printPayslips()
{
    using payroll::PayReport;
    const payroll::PaySelection s = selection();
    const bool one = Option1->isChecked();
    const bool chosen = one || Option2->isChecked() || Option3->isChecked() || Option4->isChecked()
                        || Option5->isChecked() || Option6->isChecked();
    if (!chosen) {
        m_report.reset();
        MessageBox::show(QStringLiteral("CHOOSE WHAT TO PRINT: A PAYSLIP, THE BANK SCHEDULE OR A STATEMENT"));
        Option1->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Only Option1 reads the code, and a code of blanks alone counts as empty; the other options
    // take the whole month.
    if (one && txtempc->text().trimmed().isEmpty()) {
        m_report.reset();
        MessageBox::show(QStringLiteral("Employee Code is Empty"));
        txtempc->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A failed select ends the print here, before the held report is replaced.
    if (!select(one ? payroll::employeeWhere(s.year, s.month, txtempc->text()) : payroll::monthWhere(s)))
        return;
    if (one || Option2->isChecked()) {
        payform::show(m_report, payroll::payReport(PayReport::Payslip, PayPrintRows, s, working(*this)), this);
        return;
    }
    const std::pair<QRadioButton*, PayReport> statements[] = {{Option3, PayReport::BankSchedule},
                                                              {Option4, PayReport::BankLoan},
                                                              {Option5, PayReport::Deductions},
                                                              {Option6, PayReport::IncomeTax}};
    // Option1 and Option2 have returned by now, so one of these four is checked: with Option5, the
    // first two pairs are passed over and Deductions is shown.
    for (const auto& [option, report] : statements)
        if (option->isChecked()) {
            payform::show(m_report, payroll::payReport(report, PayPrintRows, s, working(*this)), this);
            return;
        }
}

void ssheet::updateLoans()
{
    // Kept outside the lambda because the unit of work gets back only a status; a failed run
    // leaves it false.
    bool employeesFound = false;
    const auto update = [&](db::Tx& tx) {
        const Result<payroll::LoanRun> run = payroll::updateLoans(tx, txtyr->text(), mcombo->currentText());
        if (run)
            employeesFound = run->employeesFound;
        return run.status();
    };
    if (!unitofwork::run(update, QStringLiteral("The loan balances were not updated: ")))
        return;
    if (!employeesFound)
        MessageBox::show(QStringLiteral("Employee not found"));
    MessageBox::show(QStringLiteral("loan is updated"));
}

void ssheet::roundOff()
{
    // A ready text left by employeeLeft goes first, so it does not stand beside figures the
    // round-off may change.
    lblp->setText(QString());
    if (!unitofwork::run([this](db::Tx& tx) { return payroll::roundOff(tx, txtyr->text(), mcombo->currentText()); },
                         QStringLiteral("The month was not rounded off: ")))
        return;
    MessageBox::show(QStringLiteral("UPDATION IS COMPLETED"));
}
