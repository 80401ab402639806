#pragma once

#include "common/reportform/reportgrid.h"
#include "common/reportform/reportprintout.h"
#include "common/reportform/sheetexport.h"
#include "core/result.h"
#include "platform/forms/form.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;

// Copies a report table into a new workbook in the template's layout under the heading
// texts, from sheet row 6 down to the row before "END" (the headings first, the row
// numbers left out, the first column as one blank and its text), and opens it; a
// workbook that cannot be written or opened is said. Columns take the given widths in
// characters, else 45 for the first and 18 for the others.
void exportReportTable(const reporttable::Table& table, const QString& templateName,
                       const QList<sheetexport::HeadingText>& headings, QList<double> widths = {});

// The report form: heading labels over a report grid, the two total labels under it and
// the PRINT and EXPORT TO EXCEL buttons. Each report form is its own form class (opened
// by name) made from this one: it names its places, columns and keys, and gives the
// fill, the drill-down of Enter and what its two buttons print and export.
//
// Every activation places the form, paints it and its labels RGB(230,230,249), then
// fills it (or only its load does, for a form configured so): the fill's heading texts
// go into the labels, its table (or a long report's rows) into the grid, its totals
// under the grid; the cursor stands on the first cell and the grid has the focus
// (unless the form keeps it where it is). A fill that fails says why and leaves the form open as it was. Esc in the
// grid closes the form.
class ReportForm : public Form
{
    Q_OBJECT
public:
    static inline const QColor BackColour{230, 230, 249};

    struct LabelPlace
    {
        QRectF rect;
        QFont font;
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
        QColor text; // invalid: the form's text colour
    };

    struct Config
    {
        QString caption;
        // The firm's line (LBLHD3), when the report has one.
        std::optional<LabelPlace> firm;
        LabelPlace title;  // LBLHD1
        LabelPlace period; // LBLHD2
        QRectF grid;
        ReportGrid::Options gridOptions;
        LabelPlace debitTotal, creditTotal; // LBLDBTOT, LBLCBTOT
        QRectF print, exportButton;         // Command1, Command2; hidden when left empty
        // Command1's caption: a form whose first button exports names it so.
        QString printCaption = QStringLiteral("PRINT");
        // The form's place and size at each activation, in twips.
        std::function<QRectF()> place;
        // Filled once when the form loads and held while it stays loaded; an activation
        // then only places and paints it.
        bool fillOnLoad = false;
        // A fill gives the grid the focus; false leaves the focus where it is (a form
        // refilled from a box of its own keeps the focus in that box).
        bool fillFocusesGrid = true;
        // A window of its own, or a child of the main window (as the registers opened
        // from another child open, so that a click on the main window leaves them over it).
        Form::Kind kind = Form::Kind::TopLevel;
    };

    QLabel* LBLHD3 = nullptr; // none unless configured
    QLabel* LBLHD1;
    QLabel* LBLHD2;
    ReportGrid* MF2;
    QLabel* LBLDBTOT;
    QLabel* LBLCBTOT;
    QPushButton* Command1; // PRINT, unless the form names it otherwise
    QPushButton* Command2; // EXPORT TO EXCEL

    // The fill on its own (the activation runs it after placing the form).
    void fill_fields();

protected:
    ReportForm(const char* name, Config config);

    void Form_Load() override;
    void Form_Activate() override;

    // What the form shows: heading texts, table and totals.
    virtual Result<reporttable::Report> fill() = 0;
    // Enter on a grid row; -1 when the grid has none.
    virtual void rowEnter(int row) {}
    virtual void Command1_Click() {}
    virtual void Command2_Click() {}

    // Writes the printout to TRAIL.txt and opens it; a file that cannot be written is
    // said. The rows, the headings and the closing totals are the grid's and the total
    // labels' as shown (debit, then credit, unless the caller gives the closing line);
    // the rest is the caller's.
    void printGrid(reportprintout::Print print);
    // Copies the grid into a new workbook in the template's layout under the heading
    // texts, from sheet row 6 down to the row before "END", and opens it; a workbook
    // that cannot be written or opened is said. Column widths in characters from
    // column A; none given: the first column wide, the others narrower.
    void exportGrid(const QString& templateName, const QList<sheetexport::HeadingText>& headings,
                    QList<double> widths = {});

private:
    Config m_config;
};
