#pragma once

#include "core/record_set.h"
#include "payroll/returns/pf_statement.h"
#include "platform/forms/form.h"
#include "platform/report/designer.h"

#include <optional>

class DataGrid;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "PF_Details": a month's PF statement. Choosing a month works it out (statement rows,
// totals row, challan boxes and captions, the challan record); PRINT prints the
// month's statement, the three challan buttons the challan record. A month of ESI
// members with no PF member who worked has its ESI challan alone.
class frmpf : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "frmpf";
    frmpf();

    QLineEdit* txtyr;
    QComboBox* mcombo;
    QCheckBox* Checkesi;
    QLineEdit* txtstatu;
    DataGrid* DataGrid1;
    DataGrid* DataGrid2;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* cmdref;
    QPushButton* CMDEXIT;

    RecordSet PfRows;
    RecordSet PfTotals;
    RecordSet PfChallan;

    const std::optional<report::Designer>& shownReport() const { return m_report; }

protected:
    void Form_Load() override;

private:
    void buildChallanBoxes();
    void yearLeft();
    void calculate();
    void printStatement();
    // Prints the challan or form of that layout in a preview of that title.
    void printChallan(const QString& layout, const QString& title);

    // The ESI challan's layout, which a month of ESI members alone still prints.
    static inline const QString EsiChallanLayout = QStringLiteral("ESIRPT");

    payroll::PfCompany m_company;
    // Whether the month chosen last lists a PF member; before any month the challans
    // print blank.
    bool m_pfMembers = true;
    std::optional<report::Designer> m_report;
};
