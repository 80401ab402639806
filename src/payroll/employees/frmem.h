#pragma once

#include "db/tx.h"
#include "payroll/employees/emp_master.h"

#include <functional>
#include "common/form/checks/readguard.h"
#include "platform/forms/form.h"

#include <QList>

class FieldChain;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "EMPLOYEE MASTER": one employee of EMPMAST by code. Leaving the code box shows the
// employee or a cleared screen for a new one; ADD NEW, UPDATE and DELETE store through
// the employee master's store, each in one unit of work; REFRESS clears the screen and
// proposes the next free code.
class FRMEM : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMEM";
    FRMEM();

    QLineEdit* TXTEMP_CODE;
    QLineEdit* TXTEMP_NAME;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QCheckBox* CHKESI;
    QLineEdit* TXTBASIC;
    QLineEdit* TXTFPB;
    QLineEdit* TXTTOTAL;
    QLineEdit* TXTCLA;
    QLineEdit* TXTHRA;
    QLineEdit* TXTMA;
    QLineEdit* TXTCA;
    QLineEdit* TXTCNV;
    QLineEdit* TXTWA;
    QLineEdit* TXTOA;
    QLineEdit* TXTIR;
    QLineEdit* TXTPDUE;
    QLineEdit* TXTGPF;
    QLineEdit* TXTCPF;
    QLineEdit* TXTGLI;
    QLineEdit* TXTHR;
    QLineEdit* TXTWT;
    QLineEdit* TXTADV;
    QLineEdit* TXTOTHER;
    QLineEdit* TXTBANK;
    QLineEdit* txtitax;
    QLineEdit* txtfe_ad;
    QLineEdit* Txtmed_ad;
    QLineEdit* TXTDESI;
    QComboBox* Combo1;
    QLineEdit* TXTPFAC;
    QLineEdit* TXTBAC;
    QLineEdit* TXTESI; // ESI NO.
    QPushButton* CMDADD;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command1;
    QPushButton* Command4;

    // The employee type the add and the update write.
    QString ett = QStringLiteral("Teaching");

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    // A caption of labelWidth twips and its box just right of it.
    QLineEdit* captionedBox(const char* name, const QString& caption, double left, double top, double labelWidth = 1500);
    void buildBoxes();
    void CLEAR_FIELDS();
    void BILLGEON();
    void basicChanged();
    void totalChanged();
    void lookup();
    payroll::EmployeeEntry entry() const;
    bool codeAndName();
    bool stored(const std::function<Status(db::Tx&)>& store, const QString& prefix);
    void addNew();
    void updateEmployee();
    void deleteEmployee();

    struct NumberBox
    {
        QLineEdit* box;
        const char* column;
        const char* caption; // which a refusal names
    };
    // False, with a message naming the box and the text, when a pay figure is no amount
    // or below 0.
    bool noFigureBelowZero();
    QList<NumberBox> m_numbers;
    FieldChain* m_chain = nullptr;
    // Something was typed or chosen since the screen was cleared, shown or saved.
    bool m_typed = false;
    // The employee of the code last left: the boxes a failed read left empty are never
    // saved over the stored row.
    ReadGuard m_read = ReadGuard::of(QStringLiteral("THE EMPLOYEE"));
};
