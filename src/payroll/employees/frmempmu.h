#pragma once

#include "core/record_set.h"
#include "platform/forms/form.h"

class DataGrid;
class QPushButton;

// "EMPLOYEE MASTER UPDATE": every employee's identity and personal columns in one grid,
// edited in place; UPDATE writes every row back at once.
class frmempmu : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "frmempmu";
    frmempmu();

    DataGrid* DataGrid1;
    QPushButton* cmdupdate;
    QPushButton* cmdexit;

    RecordSet EmpGridRows;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void update();

    bool m_maximised = false;
    // Figures typed into the grid since the load or the last UPDATE.
    bool m_changed = false;
};
