#pragma once

#include "core/record_set.h"
#include "platform/forms/form.h"
#include "platform/report/designer.h"

#include <optional>

class DataGrid;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// "FORM 3A": a month's pay register of the permanent employees, shown in a rows grid with
// a totals grid under it, and printed with or without the insurance columns.
class Form3 : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "Form3";
    Form3();

    QLineEdit* txtyr;
    QComboBox* mcombo;
    DataGrid* DataGrid1;
    DataGrid* DataGrid2;
    QCheckBox* CheCKESI;
    QPushButton* CMDPRINT;
    QPushButton* CMDEXIT;
    QPushButton* cmdref;

    RecordSet PayGridRows;
    RecordSet PayGridTotals;

    // The register last shown, for its pages.
    const std::optional<report::Designer>& shownReport() const { return m_report; }

protected:
    void Form_Load() override;

private:
    void showGrids(bool shown);
    void fillMonth();
    void print();

    std::optional<report::Designer> m_report;
};
