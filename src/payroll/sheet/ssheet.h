#pragma once

#include "core/record_set.h"
#include "payroll/sheet/pay_print.h"
#include "platform/forms/form.h"
#include "platform/report/designer.h"

#include <optional>

class DataGrid;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Salary Sheet": one month of the salary rows, chosen by year, month, scheme and
// employee type; prints the salary statement, the payslips, the bank schedule and the
// deduction statements, carries the loan balances and rounds the month's payment off.
class ssheet : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "ssheet";
    ssheet();

    QComboBox* Combo1;
    QLineEdit* txtyr;
    QComboBox* mcombo;
    QGroupBox* Frame2;
    QRadioButton* Option10;
    QRadioButton* Option7;
    QRadioButton* Option8;
    DataGrid* DataGrid1;
    DataGrid* DataGrid2;
    QCheckBox* CheCKESI;
    QPushButton* cmdref;
    QPushButton* CMDPRINT;
    QPushButton* CMDEXIT;
    QPushButton* Command2;
    QGroupBox* Frame1;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QRadioButton* Option4;
    QRadioButton* Option5;
    QRadioButton* Option6;
    QLabel* lble;
    QLineEdit* txtempc;
    QLabel* lblp;
    QPushButton* Command1;
    QPushButton* Command3;

    // The chosen employee type as the salary rows store it: " " for every type.
    QString ett = QStringLiteral(" ");
    RecordSet PayPrintRows;
    RecordSet PayGridRows;
    RecordSet PayGridTotals;

    // The print last shown, for its pages.
    const std::optional<report::Designer>& shownReport() const { return m_report; }

protected:
    void Form_Load() override;

private:
    void buildTop();
    void buildPayslipFrame();
    payroll::PaySelection selection() const;
    bool select(const std::optional<db::Where>& where);
    void employeeLeft();
    void printStatement();
    void printPayslips();
    void updateLoans();
    void roundOff();

    std::optional<report::Designer> m_report;
};
