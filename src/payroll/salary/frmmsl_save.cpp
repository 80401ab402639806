// The salary entry's SAVE and PRINT.
#include "common/form/keys/formworking.h"
#include "common/grid/datagrid.h"
#include "common/form/checks/unitofwork.h"
#include "db/database.h"
#include "payroll/payform.h"
#include "payroll/salary/frmmsl.h"
#include "payroll/salary/salary_row.h"
#include "payroll/salary/salary_save.h"
#include "payroll/sheet/pay_print.h"
#include "payroll/sheet/pay_reports.h"
#include "platform/forms/messagebox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

// Stores the month under the year, month and code it was loaded with, whatever the
// boxes say now, in one unit of work: all of it or, with "ERROR :", none of it.
void FRMMSL::save()
{
    if (!m_loaded) {
        MessageBox::show(QStringLiteral("ERROR :no month is loaded"));
        return;
    }
    if (WorkRows.isEmpty()) {
        MessageBox::show(QStringLiteral("No Data Found "));
        return;
    }
    // Figures typed into the shown row's boxes are part of the month on the screen: they
    // are taken into their row as ENTRY CONFIRMED takes them, or, refused, the refusal
    // names the box, the keyboard stays there and nothing is saved.
    if (typedRow() && !entryConfirmed())
        return;
    // With no employee shown the boxes belong to no row: figures typed there would be
    // dropped, so SAVE stores nothing until an employee is shown.
    if (m_shown < 0)
        for (int i = 0; i < m_rowBoxes.size(); ++i)
            if (m_rowBoxes[i]->text() != m_filledBoxes.value(i)) {
                MessageBox::show(QStringLiteral("NO EMPLOYEE IS SHOWN FOR THE FIGURES TYPED: PRESS FIRST TO SHOW "
                                                "ONE, THEN TYPE HIS FIGURES. NOTHING IS SAVED"));
                m_rowBoxes[i]->setFocus(Qt::OtherFocusReason);
                m_rowBoxes[i]->selectAll();
                return;
            }
    // The rows are read once into the month's value; the store checks and stores that.
    const Result<payroll::SalaryMonthSave> month = payroll::readSalaryMonth(WorkRows, *m_loaded);
    Result<QList<payroll::SalaryFigures>> saved = Status::failure(QString());
    const bool committed = unitofwork::run(
        [&](db::Tx& tx) {
            if (!month)
                return month.status();
            saved = payroll::saveSalaryMonth(tx, *month);
            return saved.status();
        },
        QStringLiteral("ERROR :"), MessageBox::NoIcon);
    // The rows show the figures the save worked out (their own, when it worked none out).
    if (saved)
        for (int i = 0; i < saved->size(); ++i)
            payroll::writeFigures(WorkRows, i, saved->at(i));
    else
        payroll::recalculateRows(WorkRows);
    refreshFigures();
    if (!committed)
        return;
    m_changed = false;
    MessageBox::show(QStringLiteral("Salary is Saved Successfuly"));
}

// The stored month of the boxes, all employees or the one of the code box.
void FRMMSL::print()
{
    const QString year = txtyr->text();
    const QString month = MCOMBO->currentText();
    std::optional<db::Where> where = db::Where{db::eq("syear", year), db::eq("smonth", month)};
    if (!TXT_ECODE->text().isEmpty())
        where = payroll::employeeWhere(year, month, TXT_ECODE->text());
    const Result<RecordSet> rows = payroll::payPrintRows(db::data(), where);
    if (!payform::selected(rows.status()))
        return;
    if (rows->isEmpty()) {
        MessageBox::show(QStringLiteral("No Data found to print"));
        return;
    }
    const payroll::PayReport which =
        Option2->isChecked() ? payroll::PayReport::Payslip : payroll::PayReport::Statement;
    payform::show(m_report, payroll::payReport(which, *rows, {year, month, QString(), QStringLiteral(" ")}, working(*this)), this);
}
