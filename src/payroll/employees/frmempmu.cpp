#include "payroll/employees/frmempmu.h"

#include "common/form/keys/controls.h"
#include "common/form/dialogs/quitprompt.h"
#include "common/grid/datagrid.h"
#include "common/form/checks/unitofwork.h"
#include "db/database.h"
#include "payroll/employees/emp_update.h"
#include "payroll/payform.h"
#include "platform/forms/events.h"
#include "platform/forms/messagebox.h"

#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

frmempmu::frmempmu() : Form(QString::fromLatin1(Name), Kind::MdiChild)
{
    setWindowTitle(QStringLiteral("EMPLOYEE MASTER UPDATE"));
    setBackColor(QColor(138, 255, 255));
    DataGrid1 = new DataGrid(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    cmdupdate = controls::button(this, "cmdupdate", QStringLiteral("UPDATE"), {0, 0, 1200, 400});
    cmdexit = controls::button(this, "cmdexit", QStringLiteral("EXIT"), {0, 0, 1200, 400});
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdupdate);
    buttons->addWidget(cmdexit);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DataGrid1, 1);
    layout->addLayout(buttons);
    connect(cmdupdate, &QPushButton::clicked, this, &frmempmu::update);
    // EXIT, Esc and the window's close ask before figures typed into the grid and not
    // updated go.
    setQuitQuestion([this] { return !m_changed || quitprompt::ask(); });
    connect(cmdexit, &QPushButton::clicked, this, [this] { tryQuit(); });
    events::onEscape(this, [this] { tryQuit(); });
    connect(DataGrid1->model(), &QAbstractItemModel::dataChanged, this, [this] { m_changed = true; });
}

void frmempmu::Form_Load()
{
    EmpGridRows = payroll::empGridRows();
    const Result<RecordSet> rows = payroll::loadEmpGrid(db::data());
    if (!rows) {
        MessageBox::show(QStringLiteral("The employees were not read: ") + rows.error(), MessageBox::OkOnly,
                         MessageBox::Exclamation);
        return;
    }
    if (rows->isEmpty()) {
        MessageBox::show(QStringLiteral("NO RECORS FOUND"));
        return;
    }
    EmpGridRows = *rows;
    DataGrid1->bind(&EmpGridRows);
    DataGrid1->lockColumns({QLatin1String(payroll::EmpGridCode)});
    // The basic is held in whole rupees: a cell with paise is refused as the master's box
    // refuses it.
    DataGrid1->rupeesColumns({QLatin1String(payroll::EmpGridBasic)});
    // The type decides who FORM 3A and the PF statement count as contract workers: it
    // is chosen from the types, never typed.
    DataGrid1->choiceColumn(QLatin1String(payroll::EmpGridType), payroll::employeeTypes());
    payform::fitColumns(DataGrid1);
}

void frmempmu::Form_Activate()
{
    if (m_maximised)
        return;
    if (QMdiSubWindow* sub = subWindow()) {
        m_maximised = true;
        sub->showMaximized();
    }
}

void frmempmu::update()
{
    if (!unitofwork::run([this](db::Tx& tx) { return payroll::updateEmployees(tx, EmpGridRows); }, QString()))
        return;
    m_changed = false;
    MessageBox::show(QStringLiteral("DATA IS UPDATED: %1 EMPLOYEES").arg(EmpGridRows.rowCount()));
}
