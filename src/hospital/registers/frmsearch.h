#pragma once

#include "hospital/registers/report_list.h"
#include "platform/forms/form.h"

class EntryGrid;
class QGroupBox;
class QLineEdit;
class QPushButton;

// The report list "REPORT LIST": the year's OPD bills and admissions found by OPD bill
// number, IPD number, the start of the name or the mobile number, listed in one grid
// under their section rows. The grid changes on screen only: typing opens its cell
// editor, F9 blanks a row (nothing is deleted), F10 goes to QUIT, and Enter on the
// first column hands the row's last cell over as the report kind ("HISTOPATH" opens the
// discharge summary).
class FRMSEARCH : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMSEARCH";
    static constexpr int ListRows = 999;
    FRMSEARCH();

    QGroupBox* Frame1;
    QLineEdit* TXTKOT;
    QLineEdit* TXTREF;
    QLineEdit* TXTN;
    QLineEdit* TXTMOB;
    EntryGrid* MF3;
    QPushButton* Command1; // QUIT

    // Empties the data cells; the headings and the row numbers stay.
    void CLEAR_FIELDS();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    QLineEdit* searchBox(const char* name, const char* label, double labelLeft, double left, double width);
    // A look-up by one box: the rows replace the list; a number box says when nothing is
    // found, a failed query says so.
    void lookUp(hospital::ReportKey key, const QString& text);
    bool gridEnter(int row, int column);
    void ROWDEL();
    // A cell of the list was typed over since it was last read.
    bool m_edited = false;
};
