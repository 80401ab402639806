#pragma once

#include "common/grid/cellread.h"
#include "core/record_set.h"
#include "payroll/salary/salary_month.h"
#include "platform/forms/form.h"
#include "platform/report/designer.h"

#include <QList>
#include <QSet>
#include <optional>

class DataGrid;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "SALARY ENTRY": a year and a month load one working row per employee (from
// the month's stored pay rows, or for a new month from the employee master) and the
// totals row; FIRST to LAST show a row in the row boxes, ENTRY CONFIRMED writes them
// back into that row and works it out again, SAVE stores the month under the year,
// month and code it was loaded with (a shown row typed and not confirmed taken first, as
// ENTRY CONFIRMED takes it), PRINT shows the stored month's statement or payslips.
class FRMMSL : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMMSL";
    FRMMSL();

    QLineEdit* txtyr;
    QComboBox* MCOMBO;
    QLineEdit* TXTEMP_CODE;
    QLineEdit* TXTEMPNAME;
    QLineEdit* TXTWORK;
    QLineEdit* TXTEL;
    QLineEdit* TXTCL;
    QLineEdit* TXTSPC;
    QLineEdit* TXTMED;
    QLineEdit* TXTBASIC;
    QLineEdit* TXTFPB;
    QLineEdit* TXTTOTAL;
    QLineEdit* TXTOTHERS;
    QLineEdit* TXTPDUE;
    QLineEdit* TXTGPF;
    QLineEdit* TXTCPF;
    QLineEdit* TXTGLI;
    QLineEdit* TXTHR;
    QLineEdit* Text6;
    QLineEdit* TXTWT;
    QLineEdit* TXTADVANCE;
    QLineEdit* TXTFE_AD;
    QLineEdit* TXTMED_AD;
    QLineEdit* TXTITAX;
    QLineEdit* TXTOTHER;
    QLineEdit* TXTBANK;
    DataGrid* DataGrid1;
    DataGrid* DataGrid2;
    QPushButton* Command1;
    QPushButton* CMDEXIT;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QLineEdit* TXT_ECODE;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* Command5;
    QPushButton* Command6;
    QPushButton* Command8;

    RecordSet WorkRows;
    RecordSet WorkTotals;

    // The row the boxes show (and ENTRY CONFIRMED writes into); -1 for none.
    int shownRow() const { return m_shown; }
    // The print last shown, for its pages.
    const std::optional<report::Designer>& shownReport() const { return m_report; }

protected:
    void Form_Load() override;

private:
    // A caption labelWidth twips wide, its box just right of it; a caption of two lines
    // (wraps) stands a little higher, beside its box.
    QLineEdit* rowBox(const char* name, const QString& caption, double left, double top, double labelWidth = 1100,
                      bool wraps = false, cellreader::Typed how = cellreader::Typed::Unsigned);
    void buildTop();
    void buildRowBoxes();
    void buildBottom();
    void monthChosen();
    bool dropChanges();
    // Rows changed since the load or the save, or the boxes of a shown row typed since
    // they were filled (with no row shown, ENTRY CONFIRMED has nowhere to write them).
    bool typedWork() const { return (m_changed && !WorkRows.isEmpty()) || typedRow(); }
    // The boxes of a shown row typed since they were filled or confirmed.
    bool typedRow() const { return m_shown >= 0 && boxTexts() != m_filledBoxes; }
    QStringList boxTexts() const;
    // The row boxes as they were last filled or confirmed: typed work is a difference.
    void boxesFilled() { m_filledBoxes = boxTexts(); }
    void acceptFigures();
    void showGrids();
    void move(int to);
    void DT1();
    // False when a box or the row was refused: the message named it and the keyboard is
    // on it, and nothing of the row changed.
    bool entryConfirmed();
    void refreshFigures();
    void save();
    void print();

    QList<QLineEdit*> m_rowBoxes;
    std::optional<payroll::SalaryMonth> m_loaded;
    // The codes whose work days the new month proposed short of its days (joiners):
    // their first ENTRY CONFIRMED asks whether the month pays the days worked.
    QSet<qint64> m_proposedShort;
    // The codes whose month pays the days worked: their month's basic follows the days.
    QSet<qint64> m_paysDaysWorked;
    int m_cursor = 0;
    int m_shown = -1;
    bool m_changed = false;
    QStringList m_filledBoxes;
    std::optional<report::Designer> m_report;
};
